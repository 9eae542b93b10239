// The routines of galliard that galres replaces: the client's callback in place of the host
// point, the client's environment, extensions on the INT 7Ch chain, the stack check against
// the resident heap, the command runner that hands lines back to the client, the program
// search in the machine's file system, and the console through DOS.
#include <algorithm>
#include <exception>
#include <filesystem>
#include <new>

#include "older/command.h"
#include "older/decimal.h"
#include "older/evaluator.h"
#include "older/message.h"
#include "platform/dos.h"
#include "resident/galres.h"

namespace galres {

using pc::FarPtr;
using pc::Regs;

namespace {

bool sameCaseless(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto low = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return low(x) == low(y);
  });
}

Galres& g0() {
  Galres* g = active();
  if (!g) raiseMessage(843, "galres");
  return *g;
}

// A text for the client in the data segment; JEV825 when the heap cannot hold it.
uint16_t heapTextOrFail(Galres& g, std::string_view text, const char* what) {
  uint16_t at = heapText(g, text);
  if (!at) raiseMessage(825, what);
  return at;
}

struct HeapText {
  Galres& g;
  uint16_t at;
  HeapText(Galres& owner, std::string_view text, const char* what)
      : g(owner), at(heapTextOrFail(owner, text, what)) {}
  // A divide error taken while the block goes back ends the run from here; while the run is
  // left by an error already, a damaged heap adds no second one.
  ~HeapText() noexcept(false) {
    if (!std::uncaught_exceptions()) {
      resFree(g, at);
      return;
    }
    try {
      resFree(g, at);
    } catch (const JevRaise&) {}
  }
  HeapText(const HeapText&) = delete;
  HeapText& operator=(const HeapText&) = delete;
};

Regs interpreterRegs(Galres& g) {
  Regs r;
  r.ds = r.es = r.ss = g.ds;
  r.sp = interpreterSp(g);
  return r;
}

// ---- The hooks of the interpreter ----

int hostCallHook(int request, std::string_view text, int argument, char* buffer, int size) {
  Galres& g = g0();
  if (!g.block.callback) return -1;
  if (request == 4) {
    uint16_t ax = static_cast<uint16_t>(
        resHostCall(g, 4, kInputBuffer, static_cast<uint16_t>(argument), kInputSize));
    if (ax == 0xFFFF) return -1;
    // The count the client gives is kept within the buffer it was given.
    int n = std::clamp(static_cast<int>(static_cast<int16_t>(ax)), 0, static_cast<int>(kInputSize));
    n = std::min(n, size - 1);
    std::string line = pc::far_read(*g.m, dataPtr(g, kInputBuffer), static_cast<uint32_t>(n));
    std::copy(line.begin(), line.end(), buffer);
    return n;
  }
  uint16_t at = heapText(g, text);
  // No room to pass the line on: galres writes it itself, and the client's choice between
  // the two kinds of output request stays as it was.
  if (!at) return request == 2 ? 1 : -1;
  uint16_t ax = static_cast<uint16_t>(
      resHostCall(g, static_cast<uint16_t>(request), at, static_cast<uint16_t>(argument), 0));
  resFree(g, at);
  return static_cast<int16_t>(ax);
}

int extQueryHook(std::string_view name) {
  Galres& g = g0();
  HeapText text(g, name, " ");
  pc::wr16(*g.m, dataPtr(g, kFrame), text.at);
  Regs r = interpreterRegs(g);
  r.ax = 7;
  r.bp = kFrame;
  pc::int_call(*g.m, 0x7C, r);
  return pc::rd8(*g.m, FarPtr(r.ds, r.si)) == '0' ? 0 : 1;
}

std::optional<std::string> callExtensionHook(const std::string& name, const ArgList& args,
                                             bool* found) {
  Galres& g = g0();
  HeapText fn(g, name, " ");
  std::vector<std::unique_ptr<HeapText>> texts;
  for (size_t i = 0; i < args.size() && i < 10; ++i) {
    texts.push_back(std::make_unique<HeapText>(g, args[i], " "));
    pc::wr16(*g.m, dataPtr(g, static_cast<uint16_t>(kFrameArgs + 2 * i)), texts.back()->at);
  }
  pc::wr16(*g.m, dataPtr(g, kFrame), fn.at);
  pc::wr16(*g.m, dataPtr(g, kFrame + 2), static_cast<uint16_t>(texts.size()));
  pc::wr16(*g.m, dataPtr(g, kFrame + 4), kFrameArgs);
  Regs r = interpreterRegs(g);
  r.ax = 5;
  r.bp = kFrame;
  pc::int_call(*g.m, 0x7C, r);
  if (r.ds == 0 && r.si == 0) {
    *found = false;
    return std::nullopt;
  }
  *found = true;
  // The answer is copied at once, before anything else may change it.
  uint16_t copy = farSalloc(g, FarPtr(r.ds, r.si));
  if (!copy) raiseMessage(825, "Extension Return");
  std::string result = pc::far_string(*g.m, dataPtr(g, copy), 0xFFFF);
  resFree(g, copy);
  return result;
}

std::optional<std::string> getEnvHook(std::string_view name) { return resGetenv(g0(), name); }

// The current directory, then the directories of the client's PATH (";" between them).
bool tryMachineDir(Galres& g, const std::string& dir, const std::string& name, std::string& out) {
  if (!dir.empty() && static_cast<unsigned char>(dir[0]) >= 0x80) return false;
  if (dir.size() > 70) return false;
  std::string dosPath = dir;
  if (!dosPath.empty() && dosPath.back() != '\\') dosPath += '\\';
  dosPath += name;
  std::string host, device;
  if (pc::map_path(*g.m, dosPath, true, host, device) != 0 || !device.empty()) return false;
  FILE* f = std::fopen(host.c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  // The program's name shows in PARSE SOURCE and in messages: inside the process's own
  // directory it is given as galliard gives it, relative ("S.BAT"), not as a host path.
  std::error_code ec;
  const std::string here = std::filesystem::current_path(ec).string() + "/";
  out = !ec && host.compare(0, here.size(), here) == 0 ? host.substr(here.size()) : host;
  return true;
}

bool searchPathHook(const std::string& name, std::string& out, bool usePath) {
  Galres& g = g0();
  if (tryMachineDir(g, "", name, out)) return true;
  bool plain = name.find('\\') == std::string::npos &&
               !(name.size() >= 2 && name[1] == ':');
  if (!usePath || !plain) return false;
  std::optional<std::string> path = resGetenv(g, "PATH");
  if (!path) return false;
  std::string_view rest(*path);
  while (!rest.empty()) {
    size_t end = rest.find(';');
    std::string dir(rest.substr(0, end));
    if (dir.empty()) break;  // an empty entry ends the search
    if (tryMachineDir(g, dir, name, out)) return true;
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return false;
}

void checkStackHook() {
  Galres* g = active();
  if (!g || g->stackFailed) return;
  uint32_t sp = interpreterSp(*g, 1);
  uint32_t limit = g->installed ? uint32_t(g->heapEnd) + 512 : uint32_t(g->heapBase) + 256;
  // The machine's own stack for the coroutine is bounded too: a clean report, not a crash.
  bool hostShort = pc::current_coroutine() && pc::coroutine_stack_left() < (1u << 20);
  if (sp < uint32_t(kFrameBytes) + limit || hostShort) {
    g->stackFailed = true;  // the report itself runs without checks
    raiseMessage(825, "Stack Overflow");
  }
}

void writeOutHook(std::string_view text) {
  Galres* g = active();
  if (!g || text.empty()) return;
  pc::dos_write(*g->m, 1, std::string(text));
}

int readByteHook(bool key) {
  Galres* g = active();
  if (!g) return -1;
  int ch = pc::console_read_byte(*g->m);
  if (ch == 0x1A && !key) return -1;
  // The keyboard ends a line with CR alone.
  if (!key && ch == '\r') return '\n';
  return ch;
}

int intsEnabledHook() {
  Galres* g = active();
  return g && pc::interrupts_enabled(*g->m) ? 0x200 : 0;
}

void setInterruptsHook(bool on) {
  Galres* g = active();
  if (!g) return;
  if (on)
    pc::enable_interrupts(*g->m);
  else
    pc::disable_interrupts(*g->m);
}

// ---- The command runner's pieces ----

int handBack(Galres& g, const std::string& line) {
  uint16_t at = heapTextOrFail(g, line + "\r\n", " ");
  yieldLine(g, at);
  resFree(g, at);
  takePending(g);
  return g.rcWord;
}

// The command processor named by COMSPEC runs the line with "-c" (the switch character of
// this machine); the command tail holds at most 123 characters of it.
int commandProcessor(Galres& g, std::string line) {
  // A leading at sign only kept the command processor from echoing the line: this machine's
  // does not echo, and takes no at sign.
  if (!line.empty() && line[0] == '@') line.erase(0, 1);
  std::optional<std::string> comspec = resGetenv(g, "COMSPEC");
  if (!comspec || comspec->empty()) raiseMessage(805, comspec ? *comspec : std::string());
  if (line.size() > 123) raiseMessage(801, "123");
  if (g.block.callback) resHostCall(g, 1, 0, 0, 0);
  setClientVectors(g);
  int err = pc::exec_program(*g.m, *comspec, " -c " + line);
  setInterpreterVectors(g);
  int rc = err ? -err : g.m->dos->child_code;
  g.rcWord = static_cast<int16_t>(rc);
  return rc;
}

}  // namespace

int resHostCall(Galres& g, uint16_t ax, uint16_t dx, uint16_t bx, uint16_t cx) {
  setClientVectors(g);
  Regs r = interpreterRegs(g);
  r.ax = ax;
  r.dx = dx;
  r.bx = bx;
  r.cx = cx;
  try {
    pc::far_call(*g.m, g.block.callbackAt, r);
  } catch (...) {
    setInterpreterVectors(g);
    throw;
  }
  setInterpreterVectors(g);
  takePending(g);
  return r.ax;
}

std::optional<std::string> resGetenv(Galres& g, std::string_view name) {
  pc::Machine& m = *g.m;
  Regs r;
  r.ax = 0x5100;
  pc::int_call(m, 0x21, r);
  uint16_t env = pc::rd16(m, FarPtr(r.bx, pc::psp::env));
  if (!env) env = pc::rd16(m, FarPtr(g.psp, pc::psp::env));
  if (!env) return std::nullopt;
  std::string key = std::string(name) + "=";
  uint32_t off = 0;
  while (off < 0x8000) {
    std::string entry = pc::far_string(m, FarPtr(env, static_cast<uint16_t>(off)), 0x8000 - off);
    if (entry.empty()) break;
    if (entry.compare(0, key.size(), key) == 0) {
      std::string value = entry.substr(key.size());
      // The value goes into a buffer of its own, which nothing else shares.
      if (g.envValue) resFree(g, g.envValue);
      g.envValue = heapTextOrFail(g, value, " ");
      return value;
    }
    off += uint32_t(entry.size()) + 1;
  }
  return std::nullopt;
}

bool buildTail(Galres& g, std::string_view text1, std::string_view text2) {
  if (text1.size() + text2.size() > 125) return false;
  std::string tail = std::string(text1) + " " + std::string(text2);
  pc::wr8(*g.m, FarPtr(g.psp, 0x80), static_cast<uint8_t>(tail.size()));
  pc::far_write(*g.m, FarPtr(g.psp, 0x81), tail);
  pc::wr8(*g.m, FarPtr(g.psp, static_cast<uint16_t>(0x81 + tail.size())), 0);
  return true;
}

int resRunCommand(std::string_view word, std::string_view rest) {
  Galres& g = g0();
  std::string bare(word);
  if (!bare.empty() && bare[0] == '@') bare.erase(0, 1);
  std::string line = std::string(word) + std::string(rest);
  bool clientIsDos = !g.block.signature || sameCaseless(g.block.environment, "DOS");
  std::string path;
  if (!g.block.signature || sameCaseless(environmentInForce(), "DOS")) {
    if (isInternalCommand(bare) || !findRexxProgram(word, path)) {
      if (clientIsDos) return handBack(g, line);
      return commandProcessor(g, line);
    }
    return runRexxCommand(path, rest);
  }
  if ((!g.programRunFor || g.block.anyCommand) && findRexxProgram(word, path)) {
    g.programRunFor = true;
    return runRexxCommand(path, rest);
  }
  if (!g.programRunFor) return -2;
  if (!g.block.callback) return handBack(g, line);
  HeapText text(g, line + "\r\n", " ");
  return static_cast<int16_t>(resHostCall(g, 0, text.at, 0, 0));
}

void installHooks() {
  residentBuild = true;
  hostHooks.hostCall = hostCallHook;
  hostHooks.extQuery = extQueryHook;
  hostHooks.callExtension = callExtensionHook;
  hostHooks.runCommand = resRunCommand;
  hostHooks.getEnv = getEnvHook;
  hostHooks.searchPath = searchPathHook;
  hostHooks.checkStack = checkStackHook;
  hostHooks.writeOut = writeOutHook;
  hostHooks.readByte = readByteHook;
  hostHooks.intsEnabled = intsEnabledHook;
  hostHooks.setInterrupts = setInterruptsHook;
}

}  // namespace galres
