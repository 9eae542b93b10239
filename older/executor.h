// The clause executor of galliard: carries out one clause of the token array at a time.
// Skipped code (an IF branch not taken, the rest of a SELECT, a loop after its last pass)
// is walked by the same code with the executing flag cleared; the positions behind skipped
// parts are cached in the value words of the IF, ELSE, DO and SELECT tokens.
// Control transfers are exceptions: LevelJump to a call level, LoopJump to a running loop.
#pragma once
#include "older/state.h"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "older/tokenizer.h"

// Jump codes.
enum : int {
  JUMP_END = 1,  // a routine, program or INTERPRET string ends normally
  JUMP_SIGNAL = 3,  // SIGNAL (at a call level) or LEAVE (at a loop)
  JUMP_RETURN_STR = 6,  // RETURN inside an INTERPRET string
  JUMP_EXIT_STR = 18,  // EXIT inside an INTERPRET string
  JUMP_ITERATE = 28,
  JUMP_CONDITION = 36,  // a trapped condition
};

// Condition trap bits.
enum : uint8_t { TRAP_SYNTAX = 0x04, TRAP_NOVALUE = 0x08, TRAP_HALT = 0x10 };

// TRACE bits, set by the TRACE instruction.
enum : uint16_t {
  TRACE_RESULTS = 0x01,
  TRACE_COMMANDS = 0x02,
  TRACE_ALL = 0x04,
  TRACE_LABELS = 0x08,
  TRACE_INTERMEDIATES = 0x10,
  TRACE_NEGATIVE = 0x20,
  TRACE_ERRORS = 0x40,
};
constexpr uint16_t TRACE_INTERACTIVE = 0x8000;  // pause after traced clauses

constexpr int CALL_LEVELS = 70;

struct LevelJump {
  int level;
  int code;
};
struct LoopJump {
  const JmpRecord* record;
  int code;
};

struct GroupGuard {
  GroupGuard() { ++groupDepth; }
  ~GroupGuard() { --groupDepth; }
};
// A new call level starts with no open groups of its own.
struct GroupLevel {
  int saved = groupDepth;
  GroupLevel() { groupDepth = 0; }
  ~GroupLevel() { groupDepth = saved; }
};

void execute();
void pushjmp(JmpRecord& record, std::string name, std::string byValue, std::string toValue);
// Pops every record of level or deeper (mode 2) or the top one (mode 3); mode 1 finds the
// loop for LEAVE or ITERATE (name empty: the innermost of the current routine).
const JmpRecord* popjmp(int mode, std::string_view name, int level);
void expectClauseEnd(const char* instruction);
// The head line of queue 0, or a keyboard line after the three-line prompt ("" when not
// executing).
std::string pullLine();
// Clears the executor's state for a new run.
void resetExecutor();

// Where PARSE plugs in (set in older/parse.cpp). parseHook runs a PARSE instruction (other
// than PARSE ARG) from its PARSE token; templateHook matches value against the template
// behind the current token, up to the clause end, which it leaves in place (assigning only
// when executing). ARG, PULL and PARSE ARG use it too.
extern void (*parseHook)();
extern void (*templateHook)(const std::string& value);

// Trace points, written by the trace output (older/trace.cpp).
void traceClause(long start);
void traceSkip();  // the branch not taken
void traceValue(const char* tag, std::string_view value);
void traceCommandRc(std::string_view command, int rc);  // a negative return code
void applyTrace(const std::string& setting);

// The keyword row of a token, also of one that carries a cache mark; 0 for other tokens.
int keywordRow(const Token& token);
