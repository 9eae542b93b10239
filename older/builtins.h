// The 60 built-in functions of galliard: one table of name and handler pairs, the lookup the
// call resolver uses, and the few pieces of run state the handlers read (the clock, the
// per-expression counter, the elapsed-time record of a routine, RANDOM's generator).
// Stream operations live in files.h; handlers fail only through raiseMessage.
#pragma once
#include "older/state.h"
#include <cstdint>
#include <string>
#include <string_view>

// One handler call: the name as written in the call (a shared handler tells LEFT from RIGHT by
// its letters, compared without regard to case), the argument count and the arguments (an
// omitted argument is an empty string; strings carry their length and may hold NUL bytes).
// The handler stores the function's value in result.
using BuiltinHandler = void (*)(std::string_view name, int count, const std::string* args,
                                std::string& result);

struct BuiltinRow {
  const char* name;  // upper case
  BuiltinHandler handler;
};

constexpr int BUILTIN_COUNT = 60;
extern const BuiltinRow builtinTable[BUILTIN_COUNT];

// The row of a built-in name: compared without regard to case for a plain (symbol) name, exactly
// for a quoted one, so 'LENGTH'(x) finds LENGTH and 'length'(x) does not. Null when none.
const BuiltinRow* lookupBuiltin(std::string_view name, bool quoted);

// Looks the name up and, when found, calls its handler; false when the name is no built-in.
bool findBuiltin(std::string_view name, int count, const std::string* args, std::string& result,
                 bool quoted);

// JEV842 "Invalid argument or wrong number of arguments".
[[noreturn]] void badArguments();

// ---- Run state the built-ins read ----

// Where DATE, TIME and RANDOM's seed read the clock: the local time by default; tests install
// a fixed clock.
extern ClockReading (*clockSource)();
ClockReading localClock();




// True in the resident build (GALRES() gives 1 there).
extern bool residentBuild;


// ---- Services of the modules above the built-ins ----

// The trace setting, the console and the queues, as the built-ins reach them. The defaults are
// the console module's routines and a trace setting of off; the evaluator installs the trace
// module's at start-up, and tests install scripted ones.
struct BuiltinServices {
  uint16_t (*traceBits)();  // the 16-bit trace setting word
  void (*traceOption)(std::string_view text);  // applies a new TRACE setting
  std::string (*readInput)(bool echo);  // one keyboard line
  int (*readKey)();  // one key without echo (extended: bit 80h)
  bool (*keyReady)();  // a key is waiting
  void (*sayLine)(std::string_view text, bool newLine);
  void (*addQueue)(std::string line, int mode, int queue);  // mode 1 LIFO, else FIFO
  std::string (*pullQueue)(int queue);  // the head line, or "" when empty
  int (*queueCount)(int queue);
};
extern BuiltinServices builtinServices;
