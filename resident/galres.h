// galres: galliard kept resident on the machine, running REXX programs for other programs
// (clients) through INT 7Ch. The interpreter runs as a coroutine of the client: a start
// prepares a run, every run request continues it until it hands a command line back or ends.
//
// Memory of one copy, from its program segment prefix P:
//   P:0000      the prefix
//   P+10h:0000  the handlers, each behind an interrupt-sharing header (code segment)
//   P+30h:0000  the data segment: fixed texts and buffers, then the resident heap growing up
//               from the heap base, the interpreter's stack growing down from top - 512, the
//               queue service's stack (top - 512 to top - 384) and the other services' stack
//               (top - 384 to top).
// Everything a client reaches by far pointer (the texts yielded, fetched values, the name
// buffer, the buffers of callback requests) lives in that data segment.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "older/driver.h"
#include "older/state.h"
#include "platform/coroutine.h"
#include "platform/machine.h"

namespace galres {

// The installation word: the answer of AX=9, the BX that AX=0Ah requires, the test of /u.
constexpr uint16_t kInstallWord = 0x4752;

// Layout of the code segment: one 32-byte slot per handler.
constexpr uint16_t kCodeParas = 0x10;  // the code segment follows the prefix
constexpr uint16_t kDataParas = 0x30;  // the data segment follows the code segment
// No handler sits at offset 0: a copy installed later tells an earlier one by its handler's
// nonzero offset.
enum Slot : uint16_t {
  SLOT_7C = 0x020,
  SLOT_00 = 0x040,
  SLOT_21 = 0x060,
  SLOT_20 = 0x080,
  SLOT_27 = 0x0A0,
  SLOT_29 = 0x0C0,
  SLOT_1B = 0x0E0,
  SLOT_23 = 0x100,
  SLOT_24 = 0x120,
};
constexpr uint16_t kHeaderSize = 19;

// Layout of the data segment's fixed part.
constexpr uint16_t kEndText = 0x0000;  // "\x1A", the end marker
constexpr uint16_t kZeroText = 0x0002;  // "0", the answer of AX=7 when nobody answers
constexpr uint16_t kEnvName = 0x0004;  // the client's environment name, 32 characters
constexpr uint16_t kExtension = 0x0026;  // its extension with the period, 4 characters
constexpr uint16_t kNameBuffer = 0x0030;  // 128 bytes: fetch and store names
constexpr uint16_t kInputBuffer = 0x00B0;  // 134 bytes: a keyboard line from the callback
constexpr uint16_t kInputSize = 130;
constexpr uint16_t kFrame = 0x01D0;  // the external-function frame: name, count, arguments
constexpr uint16_t kFrameArgs = 0x01D6;  // argument offsets (10 words)
constexpr uint16_t kStaticEnd = 0x0200;  // the heap base
constexpr uint16_t kStartupStack = 0x0800;  // the start-up stack above the static data

// Bytes of the interpreter's stack that one routine level takes.
constexpr uint16_t kFrameBytes = 200;

// Heap block headers: {self, size} while allocated, {next, size} while free.
constexpr uint16_t kMaxBlock = 65512;

// What a client's start block gave, kept until the next start.
struct StartBlock {
  bool signature = false;  // the block began with a pointer to "REXX"
  std::string environment = "DOS";
  std::string extension = ".BAT";
  bool anyCommand = false;  // the +6 flag
  bool callback = false;
  pc::FarPtr callbackAt;
};

// A service found that the interpreter must act when it next runs: a stop, a trapped NOVALUE
// from a fetch, a store that ran out of storage.
struct Pending {
  enum Kind { none, stop, novalue, message } kind = none;
  std::string text;
  int number = 0;
};

struct Galres {
  pc::Machine* m = nullptr;
  uint16_t psp = 0, cs = 0, ds = 0;
  bool installed = false;
  uint16_t top = 0;  // the data segment's kept size in bytes
  uint16_t keptParas = 0;

  // The heap.
  uint16_t heapBase = kStaticEnd;
  uint16_t heapEnd = kStaticEnd;
  uint16_t freeList = 0;
  uint16_t stackLimit = kStaticEnd;  // before installation: the start-up stack's limit
  uint16_t stackTop = 0;  // the interpreter's stack top (top - 512)

  // Hooked vectors.
  int hooks = 0;  // vectors now hooked
  bool holds29 = false;
  pc::FarPtr savedDivide;  // the divide-error vector before the program started
  bool haveSavedDivide = false;

  // The run.
  bool busy = false;
  int16_t rcWord = -1;  // the return code of the command handed back
  StartBlock block;
  bool programRunFor = false;  // a REXX program ran for the client's environment this run
  bool stackFailed = false;  // a stack check failed: the report runs without checks
  std::string command;  // the command line of the start
  bool tailRefused = false;  // the start's name and arguments did not fit the command tail
  std::shared_ptr<pc::Coroutine> co;
  uint64_t shutdownId = 0;  // unwinds the run when the machine goes
  Pending pending;
  uint16_t fetched = 0;  // the heap copy of the last fetched value
  uint16_t envValue = 0;  // resGetenv's own buffer
  // Break and critical-error vectors of the client, while the interpreter's are in.
  pc::FarPtr clientVectors[3];
  bool interpreterVectors = false;

  // The interpreter's state while another copy's is in the record, and the options.
  std::unique_ptr<RunState> parked = std::make_unique<RunState>();
  Settings options;

  Galres();
  ~Galres();
};

// The copy whose interpreter state is in the record (the one running a program now, or the
// last one that did); the replaced routines of the interpreter work for it.
Galres* active();
// Puts g's interpreter state and options into the record, parking the other copy's.
void activate(Galres& g);
// Gives the record to g for its lifetime and then back to the copy that held it: a request to
// one copy may come from inside another copy's run, which must find its own state again.
class ActiveScope {
 public:
  explicit ActiveScope(Galres& g);
  ~ActiveScope();
  ActiveScope(const ActiveScope&) = delete;
  ActiveScope& operator=(const ActiveScope&) = delete;

 private:
  Galres* before;
};
// True while g's run is under way: its interpreter runs now, or waits inside a request that
// it made itself (a callback, a program it started through DOS).
bool runUnderWay(const Galres& g);

pc::FarPtr dataPtr(const Galres& g, uint16_t offset);

// ---- The heap ----
uint16_t resMalloc(Galres& g, uint32_t size);  // the data offset, or 0
void resFree(Galres& g, uint16_t address);  // JEV853 or JEV854 for a bad address
uint16_t growHeap(Galres& g, uint32_t size);  // the old heap end, or 0
void resetHeap(Galres& g);
// Copies a NUL-terminated string from any segment into a new heap block; 0 when the heap
// cannot hold it (nothing is copied).
uint16_t farSalloc(Galres& g, pc::FarPtr text);
// The same for a host text (with a NUL added).
uint16_t heapText(Galres& g, std::string_view text);
// The interpreter's stack pointer as it stands, or would stand one routine deeper.
uint16_t interpreterSp(const Galres& g, int extraLevels = 0);

// ---- Vectors and residency ----
void writeHeader(Galres& g, pc::FarPtr at);  // an interrupt-sharing header at at
void hookVector(Galres& g, int vector, uint16_t slot);
bool checkVector(Galres& g, int vector);
void unhookVector(Galres& g, int vector);
void installResident(Galres& g);  // the first resExit
bool svcUninstall(Galres& g);
void freeEnvironment(Galres& g);
void setInterpreterVectors(Galres& g);
void setClientVectors(Galres& g);

// ---- The service interface ----
void int7cEntry(Galres& g, pc::Regs& r);
// The run's coroutine body hands a command line to the client (the text is in the heap) and
// returns when the client next asks to run.
void yieldLine(Galres& g, uint16_t text);
// Unwinds the run's coroutine, with its own state in the record.
void dropRun(Galres& g);
// Acts on what a service left for the interpreter (a stop, a trapped NOVALUE).
void takePending(Galres& g);

// ---- The replaced routines ----
void installHooks();
int resHostCall(Galres& g, uint16_t ax, uint16_t dx, uint16_t bx, uint16_t cx);
std::optional<std::string> resGetenv(Galres& g, std::string_view name);
// The command tail: text1, a blank, text2 at PSP 81h with its count at 80h; false (nothing
// written) when it cannot hold them.
bool buildTail(Galres& g, std::string_view text1, std::string_view text2);
int resRunCommand(std::string_view word, std::string_view rest);

// ---- The program ----
int galresMain(pc::Machine& m);
// The run of one client start, on the interpreter's coroutine: its return code.
int runClientStart(Galres& g);
void uninstallResident(pc::Machine& m);

}  // namespace galres
