// The clause executor: one clause per call of execute, with the instructions' handlers.
#include "older/executor.h"

#include <cstdio>

#include "older/builtins.h"
#include "older/command.h"
#include "older/console.h"
#include "older/decimal.h"
#include "older/dictionary.h"
#include "older/driver.h"
#include "older/evaluator.h"
#include "older/message.h"
#include "older/report.h"
#include "older/tokenizer.h"

// jmpTop is simply cleared, because the records live in the stack frames of their loops and are
// not owned here.
void resetExecutor() {
  executing = true;
  clauseStart = -1;
  callLevel = -1;
  programLevel = -1;
  jmpTop = nullptr;
  resultValue.reset();
  conditionTraps = 0;
  signalTarget = interpretTarget = NO_TARGET;
  traceBits = 0;
  traceDepth = doDepth = 0;
  groupDepth = 0;
  alternateEnvironment = parseArgFlag = interpretFlag = false;
  labelProgram = nullptr;
}

// The marks come first because a marked token no longer holds its keyword code: value is then a
// cached position. 0 means that the token is no keyword.
int keywordRow(const Token& t) {
  if (!(t.flags & TK_KEYWORD)) return 0;
  if (t.flags & TK_DO_MARK) return KW_DO;
  if (t.flags & TK_IF_MARK) return KW_IF;
  if (t.flags & TK_ELSE_MARK) return KW_ELSE;
  if (t.flags & TK_SELECT_MARK) return KW_SELECT;
  if (t.flags & TK_WHEN_MARK) return KW_WHEN;
  return static_cast<int>(t.value);
}

void pushjmp(JmpRecord& record, std::string name, std::string byValue, std::string toValue) {
  record.level = callLevel;
  record.name = std::move(name);
  record.byValue = std::move(byValue);
  record.toValue = std::move(toValue);
  record.next = jmpTop;
  jmpTop = &record;
}

// Mode 2 drops the records of the given level and deeper, mode 3 at most the top one. Any other
// mode just searches, newest first, and stops at another level, so a routine cannot leave its
// caller's loop. An empty name finds the innermost loop; with loop j nested in loop i, the name i
// finds the outer one.
const JmpRecord* popjmp(int mode, std::string_view name, int level) {
  if (mode == 2) {
    while (jmpTop && jmpTop->level >= level) jmpTop = jmpTop->next;
    return nullptr;
  }
  if (mode == 3) {
    if (jmpTop && jmpTop->level >= level) jmpTop = jmpTop->next;
    return nullptr;
  }
  std::string wanted = upperName(name);
  for (JmpRecord* r = jmpTop; r && r->level == level; r = r->next)
    if (name.empty() || upperName(r->name) == wanted) return r;
  return nullptr;
}

namespace {

// The loop's record leaves the stack with the loop's frame, however the loop ends.
struct LoopGuard {
  JmpRecord record;
  ~LoopGuard() {
    // SIGNAL or a level's end may have removed the record already through popjmp, so the chain is
    // searched first and left alone when the record is not there.
    for (JmpRecord* r = jmpTop; r; r = r->next)
      if (r == &record) {
        jmpTop = record.next;
        return;
      }
  }
};

// Nesting of clauses inside clauses (groups, IF branches), bounded so that a program of
// thousands of nested groups gets a message instead of exhausting the stack.
int& executeNesting = runState.executeNesting;
constexpr int MAX_NESTING = 1500;
struct NestingGuard {
  NestingGuard() {
    // The destructor does not run when the constructor throws, so the count is taken back by hand.
    if (++executeNesting > MAX_NESTING) {
      --executeNesting;
      raiseMessage(807);
    }
  }
  ~NestingGuard() { --executeNesting; }
};

struct ExecutingGuard {
  bool saved = executing;
  ~ExecutingGuard() { executing = saved; }
};

Token& tokenAt(long pos) { return curProgram.tokens[static_cast<size_t>(pos)]; }

constexpr uint16_t ALL_MARKS = TK_IF_MARK | TK_ELSE_MARK | TK_DO_MARK | TK_SELECT_MARK |
                               TK_WHEN_MARK;

// 0 means that no position is known yet; a real one lies behind at least the governing token.
long cached(long pos) {
  const Token& t = tokenAt(pos);
  return (t.flags & ALL_MARKS) ? static_cast<long>(t.value) : 0;
}
// The first marking replaces the keyword code by 0, and later ones leave a position already
// cached.
void markToken(long pos, uint16_t mark) {
  Token& t = tokenAt(pos);
  if (!(t.flags & mark)) {
    t.flags |= mark;
    t.value = 0;
  }
}
void storeCache(long pos, uint16_t mark, long behind) {
  Token& t = tokenAt(pos);
  t.flags |= mark;
  t.value = static_cast<uint32_t>(behind);
}

bool isName(uint16_t flags) { return flags == TK_SYMBOL || flags == TOK_COMPOUND; }
bool isClauseEnd(uint16_t flags) { return flags == TOK_CLAUSE_END; }
bool isSpecial(uint16_t flags, uint32_t code) {
  return (flags & TK_SPECIAL) && !(flags & TK_STRING) && curValue == code;
}
int currentRow() { return keywordRow(Token{curFlags, curValue}); }
std::string currentText() { return tokenText(Token{curFlags, curValue}); }

void skipClauseEnds() {
  while (isClauseEnd(nextToken())) {}
  backToken();
}

void skipToClauseEnd() {
  for (;;) {
    uint16_t f = nextToken();
    if (isClauseEnd(f)) return;
    if (f == TOK_EOF) {
      backToken();
      return;
    }
  }
}

void setRc(int rc) { setVar("RC", std::to_string(rc)); }

void runCommandText(const std::string& command) {
  if ((traceBits & (TRACE_ALL | TRACE_COMMANDS)) == TRACE_COMMANDS) traceClause(clauseStart);
  if (traceBits & TRACE_COMMANDS) traceValue(">>>", command);
  int rc = doCommand(command);
  setRc(rc);
  if ((traceBits & (TRACE_NEGATIVE | TRACE_ERRORS)) && rc < 0) traceCommandRc(command, rc);
}

// The instruction after THEN, ELSE or OTHERWISE: null clauses before it are skipped.
void executeNext() {
  skipClauseEnds();
  GroupGuard open;
  execute();
}

// Walks one instruction with the executing flag cleared, or jumps behind it when the
// position is cached in the governing token.
void skipInstruction(long governing, uint16_t mark, bool useCache) {
  // Repeated passes of a loop thus jump over an untaken branch at once; the first walk finds where
  // it ends.
  long known = useCache ? cached(governing) : 0;
  if (known) {
    curPos = known;
    return;
  }
  {
    ExecutingGuard guard;
    executing = false;
    executeNext();
  }
  if (useCache) storeCache(governing, mark, curPos);
}

bool ifInstruction(long pos, bool isWhen) {
  if (isWhen)
    markToken(pos, TK_WHEN_MARK);
  else
    markToken(pos, TK_IF_MARK);
  const std::string& condition = evalExprValue(EXPR_TO_KEYWORD);
  bool holds = false;
  if (executing) {
    if (condition.size() != 1 || (condition[0] != '0' && condition[0] != '1')) notLogical();
    holds = condition[0] == '1';
  }
  skipClauseEnds();
  nextToken();
  if (currentRow() != KW_THEN) raiseMessage(823, isWhen ? "WHEN" : "IF");
  if (holds) {
    executeNext();
    if (!isWhen) storeCache(pos, TK_IF_MARK, curPos);
  } else {
    if (executing && (traceBits & TRACE_ALL)) traceSkip();
    skipInstruction(pos, TK_IF_MARK, !isWhen);
  }
  if (isWhen) return holds;
  // ELSE part.
  long before = curPos;
  skipClauseEnds();
  nextToken();
  if (currentRow() != KW_ELSE) {
    curPos = before;
    nextToken();
    backToken();
    return holds;
  }
  long elsePos = curPos;
  markToken(elsePos, TK_ELSE_MARK);
  if (executing && !holds) {
    executeNext();
    storeCache(elsePos, TK_ELSE_MARK, curPos);
  } else {
    skipInstruction(elsePos, TK_ELSE_MARK, true);
  }
  return holds;
}

// Runs (or, when not executing, walks) the clauses of a group up to its END.
void doBody(long start, long doPos, const std::string& controlName) {
  if (!executing && cached(doPos)) {
    curPos = cached(doPos);
    return;
  }
  curPos = start;
  {
    GroupGuard open;
    for (;;) {
      uint16_t f = nextToken();
      if (isClauseEnd(f)) continue;
      if (f == TK_KEYWORD && curValue == KW_END) break;
      backToken();
      execute();
    }
  }
  long endPos = curPos;
  uint16_t f = nextToken();
  if (isName(f)) {
    // The name behind END must be the control variable, in either case; without one controlName is
    // empty and any name raises 841.
    if (upperName(currentText()) != upperName(controlName)) raiseMessage(841);
  } else {
    backToken();
  }
  expectClauseEnd("END");
  if (executing && (traceBits & TRACE_ALL)) traceClause(endPos);
  storeCache(doPos, TK_DO_MARK, curPos);
}

// A whole number in any of its forms (3, 3.0, 3E0) as a 32-bit value.
bool wholeValue(const std::string& text, int32_t& out) {
  if (checkWhole(text, numericSettings.digits) != 0) return false;
  // Dividing by 1 turns 3E0 into the plain 3 that parseWhole reads; out is meaningful only when
  // the result is true.
  return parseWhole(divNum(numericSettings, text, "1", numIntDivide).view(), out);
}

bool wholeCount(const std::string& text, int32_t& out) { return wholeValue(text, out) && out >= 0; }

// The WHILE or UNTIL expression at pos, as a whole number: true unless it is 0.
bool testCondition(long pos) {
  long saved = curPos;
  curPos = pos;
  const std::string& value = evalExprValue(EXPR_TO_KEYWORD);
  curPos = saved;
  if (value.size() == 1 && value[0] >= '0' && value[0] <= '9') return value[0] != '0';
  int32_t n;
  if (!parseWhole(value, n)) notLogical();
  return n != 0;
}

// Records where a WHILE or UNTIL expression starts and walks it without effect.
long readCondition() {
  long pos = curPos;
  ExecutingGuard guard;
  executing = false;
  // Walking finds the end of the expression; evaluation waits until the loop's variables are set.
  evalExpr(EXPR_TO_KEYWORD);
  return pos;
}

// Ctrl-C seen: HALT when it is trapped, else the run ends as canceled, naming the clause at
// clausePos when one is given (the DO of a loop between two passes).
void actOnBreak(long clausePos = -1) {
  if (!executing || !breakPending) return;
  if (conditionTraps & TRAP_HALT) raiseCondition(KW_HALT);
  // Cleared first, so the same break is not acted on twice.
  breakPending = 0;
  if (clausePos >= 0) curPos = clausePos;
  raiseMessage(803);
}

void doInstruction(long doPos) {
  markToken(doPos, TK_DO_MARK);
  ++doDepth;
  struct DepthGuard {
    ~DepthGuard() { --doDepth; }
  } depthGuard;
  enum { SIMPLE, FOREVER, CONTROLLED, COUNT } form = SIMPLE;
  std::string name, start, to, by = "1";
  bool hasTo = false, hasFor = false;
  int32_t forCount = 0, count = 0;
  long whilePos = -1, untilPos = -1;
  long namePos = -1;  // the control variable's token when it is a simple symbol
  const char* what = "DO";

  uint16_t f = nextToken();
  int row = currentRow();
  if (row == KW_FOREVER) {
    form = FOREVER;
    what = "DO FOREVER";
  } else if (row == KW_WHILE || row == KW_UNTIL) {
    form = FOREVER;
    what = "DO FOREVER";
    backToken();
  } else if (isName(f) && (nextToken(), curFlags == TK_OPERATOR && curValue == OP_EQ)) {
    form = CONTROLLED;
    what = "DO repetitor";
    name = tokenText(tokenAt(curPos - 1));
    if (tokenAt(curPos - 1).flags == TK_SYMBOL) namePos = curPos - 1;
    start = evalExpr(EXPR_TO_KEYWORD);
    if (executing && !isNumber(start)) raiseMessage(815);
    for (;;) {
      nextToken();
      int r = currentRow();
      if (r == KW_TO) {
        to = evalExpr(EXPR_TO_KEYWORD);
        hasTo = true;
        if (executing && !isNumber(to)) raiseMessage(833);
      } else if (r == KW_BY) {
        by = evalExpr(EXPR_TO_KEYWORD);
        if (executing && !isNumber(by)) raiseMessage(810);
      } else if (r == KW_FOR) {
        std::string w = evalExpr(EXPR_TO_KEYWORD);
        hasFor = true;
        if (executing && !wholeCount(w, forCount)) raiseMessage(811);
      } else {
        backToken();
        break;
      }
    }
  } else if (isClauseEnd(f)) {
    backToken();
  } else {
    if (isName(f)) backToken();  // the token after the name was read
    backToken();
    form = COUNT;
    what = "DO expression";
    std::string n = evalExpr(EXPR_TO_KEYWORD);
    if (executing && !wholeCount(n, count)) raiseMessage(820);
  }
  nextToken();
  row = currentRow();
  if (row == KW_WHILE)
    whilePos = readCondition();
  else if (row == KW_UNTIL)
    untilPos = readCondition();
  else
    backToken();
  expectClauseEnd(what);
  long bodyStart = curPos;

  if (form == SIMPLE || !executing) {
    doBody(bodyStart, doPos, name);
    return;
  }
  const NumSettings& ns = numericSettings;
  int bySign = 0;
  // The control variable's value as the loop last stored it: a number, so that while the body
  // leaves it unchanged it needs no new check.
  std::string last;
  // Whether the variable holds what the loop left in it (a few bytes: compared in place).
  auto unchanged = [&](const std::string& v) {
    if (v.size() != last.size()) return false;
    for (size_t k = 0; k < v.size(); ++k)
      if (v[k] != last[k]) return false;
    return true;
  };
  auto control = [&]() -> const std::string* {
    if (namePos < 0) return getVar(name);
    VarSlot& slot = slotAt(namePos);
    const std::string* known = knownValueAt(slot);
    return known ? known : getVarAt(slot, name);
  };
  auto storeControl = [&](const std::string& value) {
    if (namePos >= 0)
      setVarAt(slotAt(namePos), name, value);
    else
      storeVar(name, value);
  };
  // While the control variable, TO and BY are plain whole numbers that fit the settings the
  // loop began with, the loop counts and compares in binary; the variable still gets the
  // text the arithmetic would give it.
  struct Counting {
    bool on = false;
    int digits = 0, fuzz = 0;
    int64_t last = 0, to = 0, by = 0;
    bool valid(const NumSettings& s) const {
      return on && s.digits == digits && s.fuzz == fuzz;
    }
  } counting;
  auto startCounting = [&]() {
    counting.on = false;
    if (ns.digits < 1 || ns.digits > kMaxDigits || ns.fuzz < 0 || ns.fuzz >= ns.digits) return;
    int precision = ns.digits - ns.fuzz;
    counting.digits = ns.digits;
    counting.fuzz = ns.fuzz;
    counting.on = plainInteger(last, precision, counting.last) &&
                  plainInteger(to, precision, counting.to) &&
                  plainInteger(by, ns.digits, counting.by);
  };
  if (form == CONTROLLED) {
    bySign = compNum(ns, by, "0");
    // Without TO the loop ends when the variable passes the largest number in the
    // direction it counts.
    if (!hasTo) to = bySign < 0 ? "-999999999" : "999999999";
    last = addNum(ns, start, "0", numAdd).str();
    storeControl(last);
    startCounting();
  }
  LoopGuard loop;
  pushjmp(loop.record, name, by, to);
  int savedTrace = traceDepth, savedDo = doDepth;
  for (;;) {
    // A body without clauses never reaches the check before a clause.
    actOnBreak(doPos);
    if (form == CONTROLLED) {
      const std::string* v = control();
      bool same = v && unchanged(*v);
      if (!v || (!same && !isNumber(*v))) raiseMessage(822);
      int c;
      if (counting.valid(ns) && same)
        c = (counting.last > counting.to) - (counting.last < counting.to);
      else
        c = compNum(ns, *v, to);
      if ((bySign > 0 && c > 0) || (bySign < 0 && c < 0)) break;
      if (hasFor && forCount-- == 0) break;
    } else if (form == COUNT) {
      if (count-- == 0) break;
    }
    try {
      if (whilePos >= 0 && !testCondition(whilePos)) break;
      doBody(bodyStart, doPos, name);
    } catch (LoopJump& jump) {
      if (jump.record != &loop.record) throw;
      if (jump.code == JUMP_SIGNAL) break;
    }
    traceDepth = savedTrace;
    doDepth = savedDo;
    if (untilPos >= 0 && testCondition(untilPos)) break;
    if (form == CONTROLLED) {
      const std::string* v = control();
      bool same = v && unchanged(*v);
      if (!v || (!same && !isNumber(*v))) raiseMessage(822);
      int64_t stepped = counting.last + counting.by;
      if (counting.valid(ns) && same && wholeFits(stepped, ns.digits - ns.fuzz)) {
        counting.last = stepped;
        writeWhole(last, stepped);
      } else {
        NumText next = addNum(ns, *v, by, numAdd);
        last.assign(next.text, static_cast<size_t>(next.length));
        startCounting();
      }
      storeControl(last);
    }
    if (traceBits & TRACE_ALL) traceClause(doPos);
  }
  traceDepth = savedTrace;
  doDepth = savedDo;
  // Continue behind END.
  ExecutingGuard guard;
  executing = false;
  doBody(bodyStart, doPos, name);
}

void selectInstruction(long pos) {
  markToken(pos, TK_SELECT_MARK);
  if (!executing && cached(pos)) {
    curPos = cached(pos);
    return;
  }
  expectClauseEnd("SELECT");
  skipClauseEnds();
  nextToken();
  if (currentRow() != KW_WHEN) raiseMessage(850);
  backToken();
  ExecutingGuard guard;
  // executing is cleared once a WHEN has matched, so its value at the start is needed for the
  // checks and the trace at END.
  bool wasExecuting = executing;
  bool matched = false;
  for (;;) {
    skipClauseEnds();
    nextToken();
    int row = currentRow();
    if (row == KW_WHEN) {
      bool held = ifInstruction(curPos, true);
      if (held && executing) {
        matched = true;
        // A known END is jumped to directly; otherwise the remaining WHEN clauses are walked
        // without effect until END is found and cached.
        if (long known = cached(pos)) {
          curPos = known;
          return;
        }
        executing = false;
      }
    } else if (row == KW_OTHERWISE) {
      if (matched) executing = false;
      GroupGuard open;
      for (;;) {
        uint16_t f = nextToken();
        if (isClauseEnd(f)) continue;
        if (f == TK_KEYWORD && curValue == KW_END) break;
        backToken();
        execute();
      }
      break;
    } else if (row == KW_END) {
      if (!matched && wasExecuting) raiseMessage(851);
      break;
    } else {
      raiseMessage(850);
    }
  }
  long endPos = curPos;
  expectClauseEnd("END");
  executing = wasExecuting;
  if (executing && (traceBits & TRACE_ALL)) traceClause(endPos);
  storeCache(pos, TK_SELECT_MARK, curPos);
}

void callInstruction() {
  uint16_t f = nextToken();
  if (!(isName(f) || f == TK_STRING || f == TOK_FUNCNAME)) raiseMessage(829);
  bool quoted = !isName(f);
  std::string name = quoted ? currentText() : upperName(currentText());
  if (f == TOK_FUNCNAME) {
    // 'name'(...) after CALL: the parenthesis opens the arguments.
    nextToken();
  }
  std::optional<std::string> result = callRoutine(name, f == TOK_FUNCNAME, quoted, "SUBROUTINE");
  if (executing) {
    if (result) {
      // Tracing is off while RESULT is set, so this assignment does not show up as one of the
      // program's own.
      uint16_t bits = traceBits;
      traceBits = 0;
      setVar("RESULT", *result);
      traceBits = bits;
    } else {
      // No value was returned: an older RESULT must not be mistaken for this call's.
      dropVar("RESULT");
    }
  }
  expectClauseEnd("PROCEDURE-CALL");
}

void returnInstruction(int row) {
  std::optional<std::string> value;
  if (!isClauseEnd(nextToken())) {
    backToken();
    value = evalExpr(SP_SEMICOLON);
  }
  if (!executing) return;
  resultValue = std::move(value);
  if (interpretFlag) throw LevelJump{callLevel, row == KW_EXIT ? JUMP_EXIT_STR : JUMP_RETURN_STR};
  int target = row == KW_EXIT ? programLevel : callLevel;
  popjmp(2, {}, target);
  if (target == callLevel && executeNesting == runState.routineNesting) {
    // A clause of the routine's own loop: the loop ends the routine.
    runState.routineEnded = true;
    return;
  }
  throw LevelJump{target, JUMP_END};
}

void leaveInstruction(int row) {
  std::string name;
  if (isName(nextToken()))
    name = currentText();
  else
    backToken();
  expectClauseEnd(row == KW_LEAVE ? "LEAVE" : "ITERATE");
  if (!executing) return;
  if (!popjmp(1, {}, callLevel)) raiseMessage(824);
  const JmpRecord* loop = popjmp(1, name, callLevel);
  if (!loop) raiseMessage(847, row == KW_LEAVE ? "LEAVE" : "ITERATE", name);
  throw LoopJump{loop, row == KW_LEAVE ? JUMP_SIGNAL : JUMP_ITERATE};
}

void signalInstruction() {
  uint16_t f = nextToken();
  int row = currentRow();
  std::string name;
  if (row == KW_ON || row == KW_OFF) {
    nextToken();
    int cond = currentRow();
    uint8_t bit = cond == KW_SYNTAX    ? TRAP_SYNTAX
                  : cond == KW_NOVALUE ? TRAP_NOVALUE
                  : cond == KW_HALT    ? TRAP_HALT
                                       : 0;
    if (!bit) raiseMessage(848);
    expectClauseEnd("LABEL-NAME");
    if (!executing) return;
    if (row == KW_ON)
      conditionTraps |= bit;
    else
      conditionTraps &= static_cast<uint8_t>(~bit);
    return;
  }
  if (row == KW_VALUE) {
    name = evalExpr(EXPR_TO_KEYWORD);
  } else if (isName(f) || f == TK_STRING || f == TOK_NUMBER) {
    name = currentText();
  } else {
    raiseMessage(848);
  }
  expectClauseEnd("LABEL-NAME");
  if (!executing) return;
  std::optional<int32_t> label = findLabel(name);
  if (!label) raiseMessage(849, name);
  signalTarget = *label;
  if (interpretFlag) {
    interpretTarget = *label;
  } else {
    doDepth = 0;
    curPos = *label;
  }
  popjmp(2, {}, callLevel);
  throw LevelJump{callLevel, JUMP_SIGNAL};
}

// The tokens of the template that starts behind the current token, up to the next comma
// or clause end: the position of that token.
long templateEnd() {
  long p = curPos + 1;
  const auto size = static_cast<long>(curProgram.tokens.size());
  while (p < size) {
    const Token& t = tokenAt(p);
    if (t.flags == TOK_CLAUSE_END || t.flags == TOK_EOF) break;
    if (t.flags == TK_SPECIAL && t.value == SP_COMMA) break;
    ++p;
  }
  return p;
}

void runTemplate(const std::string& value) { templateHook(value); }

void argInstruction(bool upper) {
  parseArgFlag = true;
  const ArgList& args = routineArgs;  // nothing a template does changes the arguments
  for (const std::string& arg : args) {
    long end = templateEnd();
    if (end == curPos + 1) break;  // an empty template ends the matching
    Token& at = tokenAt(end);
    bool comma = at.flags == TK_SPECIAL;
    Token saved = at;
    if (comma) at = Token{TOK_CLAUSE_END, SP_SEMICOLON};
    try {
      runTemplate(upper ? upperName(arg) : arg);
    } catch (...) {
      tokenAt(end) = saved;
      throw;
    }
    tokenAt(end) = saved;
    curPos = end;
    if (!comma) {
      curPos = end - 1;
      break;
    }
  }
  // Variables of the templates left over are set to the empty string.
  for (;;) {
    uint16_t f = nextToken();
    if (isClauseEnd(f) || f == TOK_EOF) break;
    if (!isName(f)) continue;
    std::string name = currentText();
    if (isSpecial(nextToken(), SP_RPAREN)) continue;
    backToken();
    if (executing) setVar(name, "");
  }
  if (curFlags == TOK_EOF) backToken();
  parseArgFlag = false;
}

void parseInstruction(long pos) {
  nextToken();
  bool upper = false;
  if (currentRow() == KW_UPPER) {
    upper = true;
    nextToken();
  }
  if (currentRow() == KW_ARG) {
    argInstruction(upper);
    return;
  }
  // parseHook reads the instruction from the keyword on, so the lookahead is undone.
  curPos = pos;
  parseHook();
}

void numericInstruction() {
  nextToken();
  int row = currentRow();
  auto operand = [](const char* fallback) {
    if (isClauseEnd(nextToken())) {
      backToken();
      return std::string(fallback);
    }
    backToken();
    return evalExpr(EXPR_TO_KEYWORD);
  };
  if (row == KW_DIGITS) {
    std::string v = operand("9");
    if (!executing) return;
    int32_t d;
    if (!wholeValue(v, d)) raiseMessage(827, v);
    if (d < 1 || d > kMaxDigits || d <= numericSettings.fuzz) raiseMessage(855, std::to_string(d));
    numInit(numericSettings, d);
  } else if (row == KW_FUZZ) {
    std::string v = operand("0");
    if (!executing) return;
    int32_t z;
    if (!wholeValue(v, z)) raiseMessage(827, v);
    if (z < 0 || z > 8 || z >= numericSettings.digits) raiseMessage(856, std::to_string(z));
    numericSettings.fuzz = z;
  } else if (row == KW_FORM) {
    uint16_t f = nextToken();
    int r = currentRow();
    if (isClauseEnd(f) || r == KW_SCIENTIFIC) {
      if (isClauseEnd(f)) backToken();
      if (executing) numericSettings.form = numScientific;
    } else if (r == KW_ENGINEERING) {
      if (executing) numericSettings.form = numEngineering;
    } else {
      if (r != KW_VALUE) backToken();
      std::string v = evalExpr(EXPR_TO_KEYWORD);
      if (!executing) return;
      std::string u = upperName(v);
      if (u == "SCIENTIFIC")
        numericSettings.form = numScientific;
      else if (u == "ENGINEERING")
        numericSettings.form = numEngineering;
      else
        raiseMessage(857, v);
    }
  } else {
    backToken();
    skipToClauseEnd();
    backToken();
  }
}

void addressInstruction() {
  uint16_t f = nextToken();
  if (isClauseEnd(f)) {
    if (executing) alternateEnvironment = !alternateEnvironment;
    return;
  }
  std::string env;
  if (isName(f) || f == TK_STRING || f == TOK_NUMBER) {
    env = currentText();
  } else if (currentRow() == KW_VALUE) {
    env = evalExpr(EXPR_TO_KEYWORD);
  } else if (f & (TK_SPECIAL | TK_OPERATOR)) {
    backToken();
    env = evalExpr(EXPR_TO_KEYWORD);
  } else {
    raiseMessage(840);
  }
  bool before = alternateEnvironment;
  if (executing) {
    std::string u = upperName(env);
    if (u == "DOS") {
      // Only a resident build with a client has a second environment to choose.
      if (residentBuild && (currentEnvironment != defaultEnvironment ||
                            currentExtension != defaultExtension))
        alternateEnvironment = true;
    } else if (u == upperName(currentEnvironment)) {
      alternateEnvironment = false;
    } else {
      raiseMessage(837, env);
    }
  }
  if (isClauseEnd(nextToken())) return;
  backToken();
  std::string command = evalExpr(SP_SEMICOLON);
  if (executing && !command.empty()) {
    runCommandText(command);
    alternateEnvironment = before;
  }
}

void traceInstruction() {
  uint16_t f = nextToken();
  std::string setting;
  if (isClauseEnd(f)) {
    setting = "o";
  } else if (currentRow() == KW_VALUE) {
    setting = evalExpr(SP_SEMICOLON);
  } else if ((isName(f) || f == TK_STRING || f == TOK_NUMBER) && isClauseEnd(nextToken())) {
    setting = tokenText(tokenAt(curPos - 1));
  } else {
    // Not a single constant: reading starts again behind TRACE and takes the whole expression.
    curPos = clauseStart;
    setting = evalExpr(SP_SEMICOLON);
  }
  if (executing) applyTrace(setting);
}

// Symbols up to the clause end, each handed to act when executing (EXPOSE, DROP).
void nameList(void (*act)(std::string_view)) {
  for (;;) {
    uint16_t f = nextToken();
    if (isClauseEnd(f)) return;
    if (f == TOK_BLANK_OP) continue;
    if (!isName(f)) raiseMessage(841);
    if (executing) act(currentText());
  }
}

void procedureInstruction() {
  // The new variable level must exist before exposeVar is called for the names behind EXPOSE.
  if (executing) crDictionary();
  nextToken();
  if (currentRow() == KW_EXPOSE) {
    nameList(exposeVar);
    return;
  }
  backToken();
  expectClauseEnd("PROCEDURE");
}

void keywordInstruction(int row, long pos) {
  switch (row) {
    case KW_NOP: expectClauseEnd("NOP"); break;
    case KW_SAY: {
      const std::string& v = evalExprValue(SP_SEMICOLON);
      if (executing) sayLine(v, true);
      break;
    }
    case KW_OPTIONS: evalExpr(SP_SEMICOLON); break;
    case KW_CALL: callInstruction(); break;
    case KW_RETURN:
    case KW_EXIT: returnInstruction(row); break;
    case KW_LEAVE:
    case KW_ITERATE: leaveInstruction(row); break;
    case KW_SIGNAL: signalInstruction(); break;
    case KW_PARSE: parseInstruction(pos); break;
    case KW_ARG: argInstruction(true); break;
    case KW_PULL: {
      std::string line = upperName(pullLine());
      runTemplate(line);
      expectClauseEnd("PULL");
      break;
    }
    case KW_PUSH:
    case KW_QUEUE: {
      std::string v = evalExpr(SP_SEMICOLON);
      if (executing) Add_que(std::move(v), row == KW_PUSH ? 1 : 0, 0);
      break;
    }
    case KW_INTERPRET: {
      std::string v = evalExpr(EXPR_TO_KEYWORD);
      skipToClauseEnd();
      if (executing) interpret(std::move(v));
      break;
    }
    case KW_TRACE: traceInstruction(); break;
    case KW_PROCEDURE: procedureInstruction(); break;
    case KW_DROP: nameList(dropVar); break;
    case KW_NUMERIC: numericInstruction(); break;
    case KW_ADDRESS: addressInstruction(); break;
    case KW_SELECT: selectInstruction(pos); break;
    case KW_IF: ifInstruction(pos, false); break;
    case KW_DO: doInstruction(pos); break;
    default: raiseMessage(816, keywordName(row));
  }
}

}  // namespace

std::string pullLine() {
  if (!executing) return {};
  // A waiting queue line is taken before the console is asked; a walk returns above and takes
  // neither.
  if (queueCount(0) > 0) return Pull_que(0);
  sayLine("", true);
  sayLine("?", true);
  sayLine("", true);
  char buffer[133];
  readInput(buffer, true);
  return buffer;
}

void expectClauseEnd(const char* instruction) {
  if (!isClauseEnd(nextToken())) raiseMessage(832, instruction);
}

void execute() {
  NestingGuard nesting;
  parseArgFlag = false;
  actOnBreak();
  if (executing && (traceBits & TRACE_ALL)) traceClause(curPos + 1);
  uint16_t f = nextToken();
  if (f == TOK_EOF) {
    // Inside an INTERPRET string the end comes only inside an open group; so it does in a
    // program whose DO, SELECT or IF lacks its END or its instruction.
    if (!executing || interpretFlag || groupDepth > 0) raiseMessage(839);
    resultValue.reset();
    popjmp(2, {}, programLevel);
    throw LevelJump{programLevel, JUMP_END};
  }
  if (isClauseEnd(f)) return;
  long pos = curPos;
  clauseStart = pos;
  if (int row = currentRow()) {
    keywordInstruction(row, pos);
    return;
  }
  if (isName(f) || f == TK_STRING || f == TOK_FUNCNAME) {
    uint16_t g = nextToken();
    if (isName(f) && g == TK_OPERATOR && curValue == OP_EQ) {
      const std::string& v = evalExprValue(SP_SEMICOLON);
      if (executing) setVarAt(slotAt(pos), tokenText(tokenAt(pos)), v);
      return;
    }
    if (isSpecial(g, SP_COLON)) {
      expectClauseEnd("LABEL");
      if (executing && (traceBits & TRACE_LABELS)) traceClause(pos);
      return;
    }
  }
  curPos = pos - 1;
  std::string command = evalExpr(SP_SEMICOLON);
  if (executing && !command.empty()) runCommandText(command);
}
