// INTERPRET strings, condition traps and the message reporter.
#include "older/report.h"

#include <cstdio>
#include <cstdlib>

#include "older/console.h"
#include "older/dictionary.h"
#include "older/driver.h"
#include "older/evaluator.h"
#include "older/executor.h"
#include "older/files.h"
#include "older/messages.h"
#include "older/tokenizer.h"

namespace {

// The running program's pieces that an INTERPRET string replaces while it runs.
struct StringState {
  TokenProgram program;
  long position;
  int level;
  bool flag;
  long target;
  TokenProgram* home;
  StringState()
      : program(std::move(curProgram)),
        position(curPos),
        level(callLevel),
        flag(interpretFlag),
        target(interpretTarget),
        home(labelProgram) {
    if (!labelProgram) labelProgram = &program;
  }
  void restore() {
    labelProgram = home;
    curProgram = std::move(program);
    curPos = position;
    popjmp(2, {}, level + 1);
    callLevel = level;
    interpretFlag = flag;
  }
};

}  // namespace

void interpret(std::string text) {
  int savedTrace = traceDepth, savedDo = doDepth;
  StringState saved;
  ++traceDepth;
  doDepth = 0;
  interpretTarget = NO_TARGET;
  interpretFlag = true;
  curProgram.fileName = saved.program.fileName;
  int code = 0;
  try {
    // A SYNTAX trap of an error found here resumes in the caller's own tokens.
    tokenize(text, true);
    text.clear();
    if (callLevel + 1 >= CALL_LEVELS) raiseMessage(812);
  } catch (...) {
    saved.restore();
    interpretTarget = saved.target;
    traceDepth = savedTrace;
    doDepth = savedDo;
    throw;
  }
  ++callLevel;
  int level = callLevel;
  try {
    try {
      try {
        curPos = -1;
        for (;;) {
          if (nextToken() == TOK_EOF) break;
          backToken();
          execute();
          if (interpretTarget != NO_TARGET) break;
        }
      } catch (JevRaise& raised) { reportError(raised); }
    } catch (LevelJump& jump) {
      if (jump.level != level) throw;
      code = jump.code;
    }
  } catch (...) {
    // A jump to an outer level: the caller's pieces come back on the way out.
    saved.restore();
    interpretTarget = saved.target;
    throw;
  }
  long target = interpretTarget;
  saved.restore();
  interpretTarget = saved.target;
  if (target != NO_TARGET) {
    // A SIGNAL or condition in the string goes on at a label of the program, ending the
    // loops of the routine that ran the string as a SIGNAL of its own would.
    signalTarget = target;
    traceDepth = 0;
    doDepth = 0;
    throw LevelJump{callLevel, code == JUMP_CONDITION ? JUMP_CONDITION : JUMP_SIGNAL};
  }
  if (code == JUMP_EXIT_STR) throw LevelJump{programLevel, JUMP_END};
  if (code == JUMP_RETURN_STR) throw LevelJump{callLevel, JUMP_END};
  traceDepth = savedTrace;
  doDepth = savedDo;
}

void raiseCondition(int row) {
  const char* name;
  switch (row) {
    case KW_HALT:
      breakPending = 0;
      conditionTraps &= static_cast<uint8_t>(~TRAP_HALT);
      name = "HALT";
      break;
    case KW_SYNTAX:
      // The trap goes off before the label is looked up, so a missing label cannot lead back here
      // through reportError().
      conditionTraps &= static_cast<uint8_t>(~TRAP_SYNTAX);
      name = "SYNTAX";
      break;
    default:
      conditionTraps &= static_cast<uint8_t>(~TRAP_NOVALUE);
      name = "NOVALUE";
      break;
  }
  std::optional<int32_t> label = findLabel(name);
  if (!label) raiseMessage(849, name);
  signalTarget = *label;
  // Inside a string the jump below is caught by interpret(), which needs the target to pass the
  // jump on to the caller's level.
  if (interpretFlag) interpretTarget = *label;
  popjmp(2, {}, callLevel);
  throw LevelJump{callLevel, JUMP_CONDITION};
}

static bool isThenOrElse(const Token& t) {
  int row = keywordRow(t);
  return row == KW_THEN || row == KW_ELSE;
}

std::string listClause(long pos) {
  const std::vector<Token>& tokens = curProgram.tokens;
  auto size = static_cast<long>(tokens.size());
  if (size == 0) return {};
  if (pos >= size) pos = size - 1;
  if (pos < 0) pos = 0;
  long p = pos;
  if (p > 0 && tokens[p].flags == TOK_EOF) --p;
  if (p >= 0 && tokens[p].flags == TOK_CLAUSE_END) --p;
  // The instruction after THEN or ELSE is listed as a clause of its own, from behind the
  // keyword, not as the whole IF clause again.
  while (p >= 0 && tokens[p].flags != TOK_CLAUSE_END &&
         !(p < pos && isThenOrElse(tokens[p]) && tokens[p + 1].flags != TOK_CLAUSE_END &&
           tokens[p + 1].flags != TOK_EOF))
    --p;
  // Each token is written followed by one blank; blank-concatenation tokens are not printed.
  std::string out;
  for (long i = p + 1; i < size; ++i) {
    const Token& t = tokens[i];
    if (t.flags == TOK_CLAUSE_END || t.flags == TOK_EOF) break;
    if (t.flags == TOK_BLANK_OP) continue;
    if (int row = keywordRow(t)) {
      out += keywordName(row);
    } else if (t.flags == TK_STRING || t.flags == TOK_FUNCNAME) {
      out += "'";
      for (char ch : tokenText(t)) out += ch == '\'' ? std::string("''") : std::string(1, ch);
      out += "'";
    } else if (t.flags & (TK_SYMBOL | TK_STRING)) {
      out += tokenText(t);
    } else {
      out += tokenName(t.value);
    }
    out += ' ';
  }
  return out;
}

void reportError(const JevRaise& raised) {
  const MsgRow* row = messageRow(raised.number);
  bool trappable = raised.number == MSG_TEXT || (row && (row->flags & MSG_SYNTAX));
  if (trappable && (conditionTraps & TRAP_SYNTAX)) {
    try {
      raiseCondition(KW_SYNTAX);
    } catch (const JevRaise& missing) {
      reportError(missing);  // no SYNTAX label: the trap is off now, so this is printed
    }
  }
  sayLine("", true);
  sayLine(formatMessage(raised), false);
  if (raised.line >= 0) {
    sayLine(" in line " + std::to_string(raised.line) + " of " + raised.file, true);
  } else if (callLevel >= 0 && !curProgram.tokens.empty()) {
    sayLine(" in " + routineName + " of " + curProgram.fileName, true);
    sayLine("Instruction was: ", false);
    sayLine(listClause(curPos), true);
    sayLine("(Press any key)", false);
    int key = readKey();
    sayLine("", true);
    if (key == 'd') {
      sayLine("", true);
      std::fflush(stdout);
      dumpVars();
    }
  } else {
    sayLine("", true);
  }
  std::fflush(stdout);
  closeAllFiles();
  resetBreakVectors();
  endRun(1);
}
