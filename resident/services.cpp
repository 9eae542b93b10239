// The INT 7Ch service interface: start, run, stop, fetch, store, queue, the installation
// check and uninstall; requests that galres does not serve go on to the previous handler.
// The interpreter is a coroutine: a run request continues it until it hands a command line
// back or ends. The services that reach into a run (stop, fetch, store, queue) never jump
// into the interpreter from the client's context: what the interpreter must do about them
// (a stop, a trapped NOVALUE, a storage failure) waits until it next runs.
#include <new>

#include "older/console.h"
#include "older/dictionary.h"
#include "older/executor.h"
#include "older/messages.h"
#include "older/report.h"
#include "older/tokenizer.h"
#include "resident/galres.h"

namespace galres {

using pc::FarPtr;
using pc::Regs;

namespace {

constexpr size_t kCoroutineStack = 16u << 20;

void setCarry(Regs& r, bool on) { r.set_carry(on); }

// The previous INT 7Ch handler, or none.
FarPtr previous7c(Galres& g) { return pc::rdfar(*g.m, FarPtr(g.cs, SLOT_7C) + 2); }

void passOn(Galres& g, Regs& r) {
  FarPtr before = previous7c(g);
  if (!before.null() && pc::has_routine(*g.m, before)) {
    pc::call_handler(*g.m, before, r);
    return;
  }
  uint16_t ax = r.ax;
  r.ax = 0xFFFF;
  setCarry(r, true);
  if (ax == 5) r.ds = 0, r.si = 0;
  if (ax == 7) r.ds = g.ds, r.si = kZeroText;
}

std::string nameAt(Galres& g, FarPtr name) {
  // At most 127 characters, into the shared name buffer.
  std::string text = pc::far_string(*g.m, name, 127);
  pc::far_write(*g.m, dataPtr(g, kNameBuffer), text);
  pc::wr8(*g.m, dataPtr(g, static_cast<uint16_t>(kNameBuffer + text.size())), 0);
  return text;
}

void svcStart(Galres& g, Regs& r) {
  // Busy, or asked from inside the run itself once its busy mark was dropped.
  if (g.busy || runUnderWay(g)) {
    r.ax = 1;
    setCarry(r, true);
    return;
  }
  pc::Machine& m = *g.m;
  // A run left suspended by an earlier client is unwound first: its files close.
  dropRun(g);
  FarPtr blk(r.dx, r.di);
  FarPtr rexx(r.dx, pc::rd16(m, blk));
  StartBlock b;
  if (pc::far_read(m, rexx, 4) == "REXX") {
    b.signature = true;
    b.callback = pc::rd16(m, blk + 8) == 0xAAAA;
    if (b.callback) b.callbackAt = pc::rdfar(m, blk + 10);
    b.anyCommand = pc::rd16(m, blk + 6) != 0;
    b.environment = pc::far_string(m, FarPtr(r.dx, pc::rd16(m, blk + 2)), 32);
    std::string ext = pc::far_read(m, FarPtr(r.dx, pc::rd16(m, blk + 4)), 4);
    if (size_t nul = ext.find('\0'); nul != std::string::npos) ext.resize(nul);
    b.extension = "." + ext;
  }
  g.block = b;
  pc::far_fill(m, dataPtr(g, kEnvName), 0, 33);
  pc::far_write(m, dataPtr(g, kEnvName), b.environment);
  pc::far_fill(m, dataPtr(g, kExtension), 0, 6);
  pc::far_write(m, dataPtr(g, kExtension), b.extension);

  std::string program = pc::far_string(m, FarPtr(r.ds, r.si), 0xFFFF);
  std::string arguments = pc::far_string(m, FarPtr(r.es, r.bx), 0xFFFF);
  g.tailRefused = !buildTail(g, program, arguments);
  g.command = g.tailRefused ? std::string() : program + " " + arguments;

  // The run starts from nothing: heap, interpreter state, stack check, pending requests.
  resetHeap(g);
  resetRunState();
  g.stackFailed = false;
  g.programRunFor = false;
  g.pending = Pending{};
  g.rcWord = -1;
  Galres* self = &g;
  g.co = pc::coroutine_start(
      m, [self](pc::Coroutine&, int64_t) -> int64_t { return runClientStart(*self); },
      kCoroutineStack);
  // When the machine goes, the run unwinds with its own state in the record, before the
  // coroutine's own end (the newer entry runs first).
  g.shutdownId = pc::on_shutdown(m, [self] { dropRun(*self); });
  g.busy = true;
  setCarry(r, false);
}

void svcRun(Galres& g, Regs& r) {
  // From inside the run (a callback asking to run): the run goes on where it is.
  if (runUnderWay(g)) {
    r.ax = 1;
    setCarry(r, true);
    return;
  }
  r.ax = 0;
  r.ds = g.ds;
  r.dx = kEndText;
  if (!g.co || pc::coroutine_finished(*g.co)) {
    g.busy = false;
    return;
  }
  setInterpreterVectors(g);
  // The program runs long: with interrupts enabled, as the client's own code would.
  bool interrupts = pc::set_interrupt_flag(*g.m, true);
  pc::CoStep step;
  try {
    step = pc::coroutine_resume(*g.co);
  } catch (...) {
    pc::set_interrupt_flag(*g.m, interrupts);
    setClientVectors(g);
    g.busy = false;
    throw;
  }
  pc::set_interrupt_flag(*g.m, interrupts);
  setClientVectors(g);
  if (step.finished) {
    g.busy = false;
    return;
  }
  r.dx = static_cast<uint16_t>(step.value);
}

void svcStop(Galres& g, Regs& r) {
  if (!g.busy) {
    setCarry(r, true);
    return;
  }
  uint16_t copy = farSalloc(g, FarPtr(r.ds, r.si));
  if (!copy) {
    g.pending = Pending{Pending::message, "Stop Extension", 825};
  } else {
    g.pending = Pending{Pending::stop, pc::far_string(*g.m, dataPtr(g, copy), 0xFFFF), 0};
    resFree(g, copy);
  }
  setCarry(r, false);
}

void svcFetch(Galres& g, Regs& r) {
  if (!g.busy) {
    setCarry(r, true);
    return;
  }
  std::string name = nameAt(g, FarPtr(r.ds, r.si));
  const std::string* value = nullptr;
  try {
    value = varValue(name);
  } catch (const JevRaise&) { value = nullptr; }
  if (g.fetched) {
    resFree(g, g.fetched);
    g.fetched = 0;
  }
  r.ds = g.ds;
  r.dx = 0;
  setCarry(r, false);
  if (!value) {
    // A program that traps NOVALUE gets the condition when it next runs.
    if (executing && (conditionTraps & TRAP_NOVALUE)) g.pending = Pending{Pending::novalue, {}, 0};
    return;
  }
  g.fetched = heapText(g, *value);
  if (!g.fetched) {
    r.ax = 2;  // the heap cannot hold the value
    setCarry(r, true);
    return;
  }
  r.dx = g.fetched;
}

void svcStore(Galres& g, Regs& r) {
  if (!g.busy || dictLevel < 0) {
    setCarry(r, true);
    return;
  }
  std::string name = nameAt(g, FarPtr(r.ds, r.si));
  uint16_t copy = farSalloc(g, FarPtr(r.es, r.bx));
  if (!copy) {
    g.pending = Pending{Pending::message, "Store Variable", 825};
    r.ax = 2;
    setCarry(r, true);
    return;
  }
  std::string value = pc::far_string(*g.m, dataPtr(g, copy), 0xFFFF);
  uint16_t savedTrace = traceBits;
  uint8_t savedTraps = conditionTraps;
  traceBits = 0;
  conditionTraps = 0;
  bool stored = true;
  try {
    storeVar(name, value);
  } catch (const JevRaise&) { stored = false; } catch (const std::bad_alloc&) { stored = false; }
  traceBits = savedTrace;
  conditionTraps = savedTraps;
  resFree(g, copy);
  setCarry(r, !stored);
}

void svcQueue(Galres& g, Regs& r) {
  if (!g.busy) {
    r.ax = 1;
    return;
  }
  if (r.bl() > 1 || r.bh() > 1) {
    r.ax = 3;
    return;
  }
  // The node and the text first: without storage the queue stays as it was.
  uint16_t copy = farSalloc(g, FarPtr(r.ds, r.si));
  if (!copy) {
    r.ax = 2;
    return;
  }
  std::string line = pc::far_string(*g.m, dataPtr(g, copy), 0xFFFF);
  resFree(g, copy);
  try {
    Add_que(std::move(line), r.bl() == 1 ? 1 : 0, r.bh());
    r.ax = 0;
  } catch (const JevRaise&) { r.ax = 2; } catch (const std::bad_alloc&) { r.ax = 2; }
}

}  // namespace

void dropRun(Galres& g) {
  if (g.shutdownId) {
    pc::drop_shutdown(*g.m, g.shutdownId);
    g.shutdownId = 0;
  }
  if (!g.co) return;
  ActiveScope scope(g);
  if (!pc::coroutine_finished(*g.co)) pc::coroutine_cancel(*g.co);
  g.co.reset();
}

void yieldLine(Galres& g, uint16_t text) {
  g.rcWord = -1;
  pc::coroutine_yield(*g.co, text);
}

void takePending(Galres& g) {
  Pending p = std::move(g.pending);
  g.pending = Pending{};
  switch (p.kind) {
    case Pending::none: return;
    case Pending::stop: throw JevRaise{MSG_TEXT, std::move(p.text)};
    case Pending::message: throw JevRaise{p.number, std::move(p.text)};
    case Pending::novalue:
      if (executing && (conditionTraps & TRAP_NOVALUE)) raiseCondition(KW_NOVALUE);
      return;
  }
}

void int7cEntry(Galres& g, Regs& r) {
  // The request works on this copy's run; whatever run asked it finds its own state after.
  ActiveScope scope(g);
  switch (r.ax) {
    case 0: svcStart(g, r); return;
    case 1: svcRun(g, r); return;
    case 2: svcStop(g, r); return;
    case 3: svcFetch(g, r); return;
    case 4: svcStore(g, r); return;
    case 6: svcQueue(g, r); return;
    case 8:
      if (r.bx == 0) {
        g.busy = false;  // the flags stay as they came
        return;
      }
      break;
    case 9:
      r.ax = kInstallWord;
      setCarry(r, false);
      return;
    case 0x0A:
      if (r.bx != kInstallWord) {
        r.ax = 0xFFFF;
        setCarry(r, true);
        return;
      }
      if (svcUninstall(g)) {
        r.ax = 0;
        setCarry(r, false);
      } else {
        r.ax = 1;
        setCarry(r, true);
      }
      return;
    default: break;
  }
  passOn(g, r);
}

}  // namespace galres
