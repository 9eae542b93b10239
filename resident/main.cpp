// galres's start: the first run of a loaded copy sizes its memory and stays resident; every
// later run is one client start on the interpreter's coroutine; "((/u" removes a resident
// copy instead.
#include <new>
#include <set>

#include "older/command.h"
#include "older/console.h"
#include "older/files.h"
#include "older/image.h"
#include "older/messages.h"
#include "older/tokenizer.h"
#include "platform/dos.h"
#include "resident/galres.h"

namespace galres {

using pc::FarPtr;
using pc::Regs;

namespace {

// The copy whose interpreter state the record holds, and every copy that exists.
Galres* activeCopy = nullptr;
std::set<const Galres*> liveCopies;

// The top of the data segment: the larger of the start-up stack plus its reserve and the k
// option, in whole paragraphs.
void sizeMemory(Galres& g) {
  uint32_t startupSp = uint32_t(g.heapBase) + kStartupStack;
  uint32_t top = std::max<uint32_t>(startupSp + 12087, uint32_t(g.options.residentHeapBytes));
  top = std::min<uint32_t>((top + 15) & ~15u, 0xFFF0);
  g.top = static_cast<uint16_t>(top);
  g.keptParas = static_cast<uint16_t>(kDataParas + top / 16);
}

void chain(Galres& g, int vector, uint16_t slot, pc::Regs& r) {
  FarPtr before = pc::rdfar(*g.m, FarPtr(g.cs, slot) + 2);
  if (!before.null()) pc::call_handler(*g.m, before, r);
  (void)vector;
}

void registerHandlers(const std::shared_ptr<Galres>& owner) {
  Galres& g = *owner;
  std::weak_ptr<Galres> weak = owner;
  auto put = [&](uint16_t slot, void (*fn)(Galres&, Regs&)) {
    writeHeader(g, FarPtr(g.cs, slot));
    pc::register_routine(*g.m, FarPtr(g.cs, slot), [weak, fn](pc::Machine&, Regs& r) {
      // The copy stays alive until its handler returns, even when it removes itself.
      if (std::shared_ptr<Galres> self = weak.lock()) fn(*self, r);
    });
  };
  put(SLOT_7C, int7cEntry);
  put(SLOT_00, [](Galres& g, Regs& r) {
    if (g.co && pc::current_coroutine() == g.co.get()) {
      // The run ends as after a stack overflow, and its report runs without further checks:
      // another divide error meanwhile changes nothing.
      if (g.stackFailed) return;
      g.stackFailed = true;
      pc::dos_write(*g.m, 2, "Divide error\r\n");
      raiseMessage(825, "Stack Overflow");
    }
    chain(g, 0x00, SLOT_00, r);
  });
  put(SLOT_21, [](Galres& g, Regs& r) {
    // Every program that ends leaves its exit code for the command handed back.
    if (r.ah() == 0x00) g.rcWord = 0;
    if (r.ah() == 0x4C || r.ah() == 0x31) g.rcWord = r.al();
    chain(g, 0x21, SLOT_21, r);
  });
  put(SLOT_20, [](Galres& g, Regs& r) {
    g.rcWord = 0;
    chain(g, 0x20, SLOT_20, r);
  });
  put(SLOT_27, [](Galres& g, Regs& r) {
    g.rcWord = 0;
    chain(g, 0x27, SLOT_27, r);
  });
  put(SLOT_29, [](Galres& g, Regs& r) { chain(g, 0x29, SLOT_29, r); });
  auto brk = [](Galres& g, Regs&) {
    pc::wr8(*g.m, FarPtr(0x40, 0x71), 0);
    if (active() == &g) breakPending = 1;
  };
  put(SLOT_1B, brk);
  put(SLOT_23, brk);
  put(SLOT_24, [](Galres&, Regs& r) { r.set_al(3); });  // the failing call fails
}

// A message from outside any program (no program found, a tail too long, no storage for the
// line buffer): written as the console lines of a program are, so that a client that takes
// the output gets it as well. The run ends with 1.
int reportOutside(const JevRaise& raised) {
  try {
    sayLine("", true);
    sayLine(formatMessage(raised), false);
    sayLine(raised.line >= 0 ? " in line " + std::to_string(raised.line) + " of " + raised.file
                             : std::string(),
            true);
  } catch (const JevRaise&) {  // a stop from the client's callback cuts the message short
  } catch (const std::bad_alloc&) {}
  return 1;
}

std::string commandLineOf(pc::Machine& m, uint16_t psp) {
  std::string line;
  for (const std::string& w : pc::tail_words(m, psp)) {
    if (!line.empty()) line += ' ';
    line += w;
  }
  return line;
}

}  // namespace

Galres* active() { return activeCopy; }

void activate(Galres& g) {
  if (activeCopy == &g) return;
  if (activeCopy) {
    *activeCopy->parked = std::move(runState);
    activeCopy->options = settings;
  } else {
    resetRunState();
  }
  runState = std::move(*g.parked);
  settings = g.options;
  activeCopy = &g;
}

ActiveScope::ActiveScope(Galres& g) : before(activeCopy) { activate(g); }

ActiveScope::~ActiveScope() {
  if (before && before != activeCopy && liveCopies.count(before)) activate(*before);
}

bool runUnderWay(const Galres& g) {
  return g.co && g.co->state == pc::Coroutine::State::running;
}

Galres::Galres() { liveCopies.insert(this); }

Galres::~Galres() {
  if (m) {
    ActiveScope scope(*this);
    dropRun(*this);
    resetRunState();
  }
  liveCopies.erase(this);
  if (activeCopy == this) activeCopy = nullptr;
}

int runClientStart(Galres& g) {
  RunEndCatch catching;
  int rc = 0;
  uint16_t readbuf = 0;
  try {
    try {
      runState.hostPresent = g.block.callback;  // messages go to the client's callback too
      takePending(g);  // a stop that came before the program began
      if (g.tailRefused) raiseMessage(801, "125");
      std::string line = g.command;
      // Collapse the tail's blanks as the start-up code's word split does.
      std::string joined;
      for (size_t i = 0; i < line.size();) {
        size_t s = line.find_first_not_of(" \t", i);
        if (s == std::string::npos) break;
        size_t e = line.find_first_of(" \t", s);
        if (!joined.empty()) joined += ' ';
        joined += line.substr(s, e == std::string::npos ? std::string::npos : e - s);
        i = e == std::string::npos ? line.size() : e;
      }
      line = joined;
      bool uninstall = false;
      parseOptions('(', line, &uninstall);
      g.options = settings;
      if (uninstall) {
        uninstallResident(*g.m);
        return 255;
      }
      if (settings.tokenizeOnly) return tokenizeOnly(line.substr(0, line.find(' ')));
      if (g.block.signature) {
        currentEnvironment = g.block.environment;
        currentExtension = g.block.extension;
      }
      defaultEnvironment = "DOS";
      defaultExtension = ".BAT";
      readbuf = resMalloc(g, uint32_t(settings.lineBufferLength) + 2);
      if (!readbuf) raiseMessage(825, "Readbuf");
      initFiles();
      rc = doCommand(line);
      closeAllFiles();
      if (rc == -2 && !programRan) raiseMessage(826, line);
    } catch (const JevRaise& raised) {
      rc = reportOutside(raised);
    } catch (const std::bad_alloc&) { rc = reportOutside(JevRaise{825, " "}); }
  } catch (const RunEnd& end) { rc = end.code; }
  closeAllFiles();
  return rc;
}

void uninstallResident(pc::Machine& m) {
  Galres* g = active();
  if (g && g->haveSavedDivide && !g->installed) pc::set_vector(m, 0, g->savedDivide);
  FarPtr v = pc::get_vector(m, 0x7C);
  if (v.null()) return;
  Regs r;
  r.ax = 9;
  pc::int_call(m, 0x7C, r);
  if (r.ax != kInstallWord || r.carry()) return;
  r = Regs();
  r.ax = 0x0A;
  r.bx = kInstallWord;
  pc::int_call(m, 0x7C, r);
  if (r.ax == 0 && !r.carry()) return;
  if (r.ax == 0xFFFF)
    pc::dos_write(m, 1, "JEV999 Resident version does not support uninstall\n");
  else
    pc::dos_write(m, 1, "JEV998 Can't uninstall resident version\n");
}

int galresMain(pc::Machine& m) {
  uint16_t psp = m.dos->current_psp;
  auto owner = std::make_shared<Galres>();
  Galres& g = *owner;
  g.m = &m;
  g.psp = psp;
  g.cs = static_cast<uint16_t>(psp + kCodeParas);
  g.ds = static_cast<uint16_t>(psp + kDataParas);
  g.savedDivide = pc::get_vector(m, 0);
  g.haveSavedDivide = true;
  pc::far_write(m, dataPtr(g, kEndText), std::string("\x1A\0", 2));
  pc::far_write(m, dataPtr(g, kZeroText), std::string("0\0", 2));
  installHooks();
  // A copy loaded from inside another copy's run gives that run its state back when it ends.
  ActiveScope scope(g);
  std::string line = commandLineOf(m, psp);
  bool uninstall = false;
  parseOptions('(', line, &uninstall);
  g.options = settings;
  if (uninstall) {
    uninstallResident(m);
    return 255;
  }
  sizeMemory(g);
  pc::attach_state(m, FarPtr(psp, 0), "galres", owner);
  registerHandlers(owner);
  // Alone on a fresh machine, or asked to run a program, it says what it is for: it only
  // installs, and serves programs that call it.
  if (!line.empty() || m.dos->host_stdin)
    pc::dos_write(m, 2,
                  "usage: galres [((options)] stays resident and runs REXX programs for clients "
                  "through INT 7Ch; with no client on the machine it installs and does nothing\n");
  installResident(g);
  return 0;
}

static pc::ProgramRegistrar registrar("galres", galresMain, kDataParas + 0x1000);

}  // namespace galres
