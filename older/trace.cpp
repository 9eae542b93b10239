// Trace lines and interactive trace.
#include "older/trace.h"

#include <cstdio>

#include "older/builtins.h"
#include "older/console.h"
#include "older/dictionary.h"
#include "older/executor.h"
#include "older/message.h"
#include "older/report.h"
#include "older/tokenizer.h"

namespace {

// The leading part of a line (before its value) fits a work area of 133 characters.
constexpr size_t WORK_AREA = 133;

// Set while a line typed at the pause runs: -1 until a TRACE instruction chooses a setting,
// then that setting; NOT_PAUSED otherwise.
constexpr long NOT_PAUSED = -2;
long& chosenSetting = runState.chosenSetting;
uint16_t& pauseSaved = runState.pauseSaved;
long& pausedClause = runState.pausedClause;

std::string leading(std::string_view prefix, size_t blanks, std::string_view tail = {}) {
  std::string out(prefix);
  out.append(blanks, ' ');
  out += tail;
  if (out.size() > WORK_AREA) out.resize(WORK_AREA);
  return out;
}

// Assignments of the running program while results are traced.
void assignTrace(std::string_view name, std::string_view value) {
  if (executing && (traceBits & TRACE_RESULTS)) traceAssign(name, value);
}

uint16_t traceWord() { return traceBits; }

// The TRACE built-in reads and sets this setting; assignments are traced from the dictionary.
const bool installed = [] {
  builtinServices.traceBits = traceWord;
  builtinServices.traceOption = traceOption;
  assignHook = assignTrace;
  return true;
}();

bool nullClause(long start) {
  const std::vector<Token>& tokens = curProgram.tokens;
  if (start < 0 || start >= static_cast<long>(tokens.size())) return true;
  uint16_t f = tokens[static_cast<size_t>(start)].flags;
  return f == TOK_CLAUSE_END || f == TOK_EOF;
}

}  // namespace

void traceOption(std::string_view text) {
  traceBits &= TRACE_INTERACTIVE;
  for (char ch : text) {
    if (ch == '?') {
      traceBits ^= TRACE_INTERACTIVE;
      continue;
    }
    uint16_t add;
    switch (ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch) {
      case 'A':
      case '*': add = 0x06; break;
      case 'C': add = 0x02; break;
      case 'E': add = 0x60; break;
      case 'F':
      case 'N': add = 0x40; break;
      case 'I': add = 0x17; break;
      case 'L': add = 0x08; break;
      case 'R': add = 0x07; break;
      case 'O':
        traceBits = 0;
        if (chosenSetting != NOT_PAUSED) {
          pauseSaved &= static_cast<uint16_t>(~TRACE_INTERACTIVE);
          chosenSetting = 0;
        }
        return;
      default: raiseMessage(844, std::string(1, ch));
    }
    traceBits |= add;
    if (chosenSetting != NOT_PAUSED) chosenSetting = traceBits;
    return;
  }
}

void applyTrace(const std::string& setting) { traceOption(setting); }

int traceNesting() {
  int n = (traceDepth > 0 ? traceDepth - 1 : 0) + doDepth;
  return n < 0 ? 0 : n;
}

void listClause(long pos, std::string_view prefix, int width, bool newline) {
  if (!prefix.empty())
    sayLine(leading(prefix, prefix.size() + static_cast<size_t>(width < 0 ? 0 : width) + 2), false);
  sayLine(listClause(pos), newline);
}

void traceClause(long start) {
  if (nullClause(start)) return;
  listClause(start, "*-*", 2 * traceNesting(), true);
  struct Paused {
    explicit Paused(long at) { pausedClause = at; }
    ~Paused() { pausedClause = -1; }
  } paused(start);
  tracePause();
}

void traceSkip() {
  sayLine(leading("+++", 5 + 2 * static_cast<size_t>(traceNesting()), "[skip]"), true);
}

void traceIntermediate(std::string_view prefix, std::string_view value) {
  // Terms of a clause that is only walked (a branch not taken) were never evaluated.
  if (!executing) return;
  std::string line = leading(prefix, prefix.size() + 4 + 2 * static_cast<size_t>(traceNesting()),
                             "\"");
  line += value;
  line += '"';
  sayLine(line, true);
}

void traceAssign(std::string_view name, std::string_view value) {
  std::string head = "[";
  head += name;
  head += " = '";
  std::string line = leading(!name.empty() && name[0] == '.' ? ">.>" : ">>>",
                             7 + 2 * static_cast<size_t>(traceNesting()), head);
  line += value;
  line += "']";
  sayLine(line, true);
}

void traceCommand(std::string_view command) {
  std::string line = leading(">>>", 5, "[command = '");
  line += command;
  line += "']";
  sayLine(line, true);
  tracePause();
}

void traceCommandRc(std::string_view command, int rc) {
  traceCommand(command);
  sayLine(leading("+++", 5, "[rc = ") + std::to_string(rc) + "]", true);
  tracePause();
}

void traceValue(const char* tag, std::string_view value) {
  std::string_view t(tag);
  if (t == "result")
    traceAssign(t, value);
  else if (t == ">>>")
    traceCommand(value);
  else
    traceIntermediate(t, value);
}

void tracePause() {
  if (chosenSetting != NOT_PAUSED) return;  // clauses typed at the pause do not pause
  while (traceBits & TRACE_INTERACTIVE) {
    char buffer[133];
    readInput(buffer, true);
    std::string line(buffer);
    if (line.size() >= 2) {
      pauseSaved = traceBits;
      traceBits = TRACE_NEGATIVE;
      chosenSetting = -1;
      try {
        interpret(line);
      } catch (...) {
        traceBits = pauseSaved;
        chosenSetting = NOT_PAUSED;
        throw;
      }
      if (chosenSetting == -1) {
        traceBits = pauseSaved;
      } else {
        traceBits = static_cast<uint16_t>(chosenSetting);
        if (pauseSaved & TRACE_INTERACTIVE) traceBits ^= TRACE_INTERACTIVE;
      }
      chosenSetting = NOT_PAUSED;
      if (traceBits == 0) return;
      continue;
    }
    char answer = line.empty() ? '\0' : line[0];
    if (answer >= 'A' && answer <= 'Z') answer = static_cast<char>(answer - 'A' + 'a');
    if (answer == 'd') {
      std::fflush(stdout);
      dumpVars();
      continue;
    }
    if (answer == 'q') {
      // The clause just listed is the one canceled, not the one before it.
      if (pausedClause >= 0) curPos = pausedClause;
      raiseMessage(803);
    }
    if (answer == 'o') traceBits = 0;
    return;
  }
}
