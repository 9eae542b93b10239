// The expression evaluator of galliard, routine calls and the run of a program file.
// Expressions are evaluated straight from the token array; every routine call (function,
// CALL, a program run) goes through resolveCall's search: internal labels, ARG, the
// built-in functions, the external-function hook, then REXX program files.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The special code that must end an expression (taken), or EXPR_TO_KEYWORD: up to the next
// keyword or special character, which is left in place.
constexpr uint32_t EXPR_TO_KEYWORD = 1;

std::string evalExpr(uint32_t terminator);
std::string parseExpr(uint32_t terminator);
std::optional<std::string> evalTerm();
std::string evaluate(uint32_t op, std::string left, std::string right, bool traceIt);
int compareNormal(std::string_view a, std::string_view b);
int compareStrict(std::string_view a, std::string_view b);

using ArgList = std::vector<std::string>;
constexpr int MAX_ARGS = 10;

std::optional<std::string> callRoutine(const std::string& name, bool inParentheses, bool quoted,
                                       const char* kind);
int parseArgs(ArgList& list, bool inParentheses);
std::optional<std::string> resolveCall(const std::string& name, const ArgList& args, bool isTop,
                                       bool quoted, const char* kind);
std::optional<std::string> callInternal(long start, bool isTop);
void collectLabels();

// A built-in function: its name in upper case and its handler, which receives the name,
// the arguments and where to put its value (left empty: no value).
using BuiltinHandler = void (*)(const std::string& name, const ArgList& args,
                                std::optional<std::string>& result);
struct BuiltinRow {
  const char* name;
  BuiltinHandler handler;
};
// The table of built-in functions, installed by the built-ins (none until then).
extern const BuiltinRow* builtinRows;
extern int builtinCount;
// Looks name up (quoted: case counts) and calls the handler; false when there is none.
bool findBuiltin(const std::string& name, const ArgList& args, std::optional<std::string>& result,
                 bool quoted);

[[noreturn]] void badArguments();
[[noreturn]] void notLogical();
[[noreturn]] void divisionByZero();

// Routine-call state.
extern std::string routineName;   // "top level" for the program itself
extern ArgList routineArgs;
extern std::string programKind;   // the call kind PARSE SOURCE shows
extern bool traceFunctionCalled;  // set by the TRACE built-in: its setting outlives the routine
// Counts expressions; DATE and TIME read the clock once per value of it. 64 bits never wrap.
extern uint64_t evalCounter;

// The elapsed-time clock of TIME('E') and TIME('R'): each routine starts with a copy of its
// caller's, and the caller's is put back on return.
struct ElapsedClock {
  int64_t startMicros = 0;
  bool started = false;
};
extern ElapsedClock elapsedClock;

// Whether text is a number (at the current DIGITS).
bool isNumber(std::string_view text);
