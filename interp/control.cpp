// Control instructions of quill: DO loops, IF, SELECT, CALL and SIGNAL.
#include "interp/control.h"

#include <cstring>

#include "interp/compiler.h"
#include "interp/expr.h"
#include "interp/frames.h"
#include "interp/literals.h"
#include "interp/scanner.h"

namespace {

// Parts of a DO header, as bits.
enum : int {
  DO_VAR = 1,
  DO_TO = 2,
  DO_BY = 4,
  DO_FOR = 8,
};

void skipClauseEnds() {
  while (symbol == SYM_EOC) nextsymbol();
}

// Emits op with a placeholder target; returns the offset of the op word (a jump to a jump
// jumps to that word).
std::size_t jump(RxOpcode op, std::size_t target = 0) {
  const std::size_t at = _CodeAddDWord(op);
  _CodeAddDWord(static_cast<RxWord>(target));
  return at;
}

// The jump of a condition (IF, WHEN, WHILE) that is taken when it is false. A condition that
// ends in a comparison takes the jump in that comparison's word ("a > b" with JF is JFGT):
// the word becomes the fused opcode, the jump target takes the tag's place, the tag follows.
std::size_t jumpUnless(std::size_t target = 0) {
  static_assert(OP_SLE - OP_EQ == OP_JFSLE - OP_JFEQ && OP_GT - OP_EQ == OP_JFGT - OP_JFEQ &&
                    OP_SEQ - OP_EQ == OP_JFSEQ - OP_JFEQ,
                "comparisons and their jumps in one order");
  const std::size_t at = exp_lastop;
  if (at != EXP_NO_OPERATION && at + 2 * RxWordSize == CompileCodeLen) {
    const RxWord op = _CodeWord(at);
    if (op >= OP_EQ && op <= OP_SLE) {
      const RxWord tag = _CodeWord(at + RxWordSize);
      _CodePatch(at, OP_JFEQ + (op - OP_EQ));
      _CodePatch(at + RxWordSize, static_cast<RxWord>(target));
      _CodeAddDWord(tag);
      exp_lastop = EXP_NO_OPERATION;
      return at;
    }
  }
  return jump(OP_JF, target);
}

// Points the jump whose op word is at `at` to the current end of the code.
void patchHere(std::size_t at) { _CodePatch(at + RxWordSize, static_cast<RxWord>(CompileCodeLen)); }

// Compiles the clauses of a DO or SELECT body up to its END, which stays the current token.
void bodyToEnd() {
  for (;;) {
    skipClauseEnds();
    if (C_instr(1)) return;
  }
}

// The sign of a BY expression that is an integer literal, possibly negated, from its words
// between start and the end of the code: -1 or 1, or 0 when only the run can tell. Only whole
// numbers are decided here: a fraction's comparison with zero depends on NUMERIC FUZZ.
int literalSign(std::size_t start) {
  const std::size_t words = (CompileCodeLen - start) / RxWordSize;
  std::size_t lit = start;
  int negate = 1;
  if (words == 6 && _CodeWord(start) == OP_PUSHTMP && _CodeWord(start + 4 * RxWordSize) == OP_NEG) {
    lit = start + RxWordSize;
    negate = -1;
  } else if (words != 3) {
    return 0;
  }
  if (_CodeWord(lit) != OP_PUSHLIT) return 0;
  const auto* leaf = reinterpret_cast<const BinLeaf*>(_CodeWord(lit + RxWordSize));
  if (leaf->key.type != LINTEGER) return 0;
  int32_t value;
  std::memcpy(&value, leaf->key.buf, sizeof value);
  if (value == 0) return 1;  // -0 is not below zero either
  return value < 0 ? -negate : negate;
}

// The TO test: the TO value (distance `to` below the top) against the control variable; op
// (OP_UPTO or OP_DOWNTO) jumps to exit once the variable has passed it.
void toTest(RxWord to, const BinLeaf* var, RxOpcode op, std::size_t exit) {
  emit(op, to);
  _CodeAddPtr(var);
  _CodeAddDWord(static_cast<RxWord>(exit));
}

// SIGNAL ON and OFF (and CALL ON and OFF): the current token is ON or OFF.
void trapSetting() {
  const bool on = isKeyword("ON");
  nextsymbol();
  static const char* const conditions[] = {"ERROR", "HALT", "NOVALUE", "NOTREADY", "SYNTAX"};
  bool known = false;
  for (const char* name : conditions) known = known || isKeyword(name);
  if (!known) RxCompileError(25, on ? 3 : 4, tokenText());
  // The condition's default trap label is its own name.
  _AddLabel(LABEL_DEFINED, LABEL_UNDEFINED);
  const BinLeaf* condition = _Add2Lits(&symbolstr, 0);
  nextsymbol();
  int option = on ? OPT_TRAP : OPT_UNTRAP;
  if (isKeyword("NAME")) {
    nextsymbol();
    if (symbol != SYM_NAME && symbol != SYM_CONST) RxCompileError(19, 3, tokenText());
    if (on) {
      pushLiteral(_Add2Lits(&symbolstr, symbol == SYM_NAME ? symbolhasdot : 0));
      option = OPT_TRAP_NAMED;
    }
    nextsymbol();
  }
  pushLiteral(condition);
  emit(OP_STOREOPT, static_cast<RxWord>(option));
  if (option == OPT_TRAP_NAMED) emit(OP_POP, 1);
}

}  // namespace

void C_do() {
  const int saved = symbolstat;
  if (symbol == SYM_EOC) {
    // A simple group: its clauses, no words of its own. A name after its END is left to the
    // clause's end check.
    symbolstat = STAT_BODY;
    bodyToEnd();
    symbolstat = saved;
    nextsymbol();
    return;
  }
  symbolstat = STAT_DOHEADER;
  int flags = 0;
  RxWord depth = 0, topos = 0, bypos = 0, forpos = 0;
  int bysign = 0;
  RxWord signpos = 0;  // stack position of the BY-below-zero flag, when the run decides
  BinLeaf* var = nullptr;
  if (C_chk4assign()) {
    // DO name = start, then TO, BY and FOR in any order, each at most once; their values stay
    // on the stack for the whole loop, evaluated once in the order written.
    var = _Add2Lits(&symbolstr, symbolhasdot);
    C_assign();
    flags |= DO_VAR;
    for (;;) {
      int part;
      if (symbol == SYM_TO)
        part = DO_TO;
      else if (symbol == SYM_BY)
        part = DO_BY;
      else if (symbol == SYM_FOR)
        part = DO_FOR;
      else
        break;
      if (flags & part) RxCompileError(27, 0, &symbolstr);
      flags |= part;
      nextsymbol();
      depth++;
      if (part == DO_TO) {
        topos = depth;
        C_expr(1);
      } else if (part == DO_BY) {
        bypos = depth;
        const std::size_t start = CompileCodeLen;
        C_expr(2);
        bysign = literalSign(start);
        emit(OP_BYSIGN, 0);
      } else {
        forpos = depth;
        C_expr(2);
        emit(OP_FORCHK);
      }
    }
    if ((flags & DO_TO) && (flags & DO_BY) && bysign == 0) {
      // The loop runs while TO >= the variable, or while TO <= it when BY is below zero. A BY
      // that is not a literal gets its sign tested once here, into a flag kept with the loop's
      // values: the code is never rewritten, so activations that run the same loop at once (a
      // recursive routine) each count in their own direction.
      emit(OP_DUP, depth - bypos);
      pushLiteral(ZeroStr);
      emit(OP_LT_IP);
      TraceByte(TAG_NONE);
      signpos = ++depth;
    }
  } else if (isKeyword("FOREVER")) {
    nextsymbol();
  } else if (isKeyword("WHILE")) {
    // Read before the header context began: the keyword came as a plain name.
    symbol = SYM_WHILE;
  } else if (isKeyword("UNTIL")) {
    symbol = SYM_UNTIL;
  } else {
    // A repetition count, kept like a FOR value.
    if (isKeyword("FOR")) nextsymbol();
    flags |= DO_FOR;
    depth = forpos = 1;
    C_expr(2);
    emit(OP_FORCHK);
  }

  // Loop frame: a jump to the top, the jump that LEAVE targets (patched to the exit) and, with
  // a control variable, the jump to the step (ITERATE's target).
  const std::size_t entry = jump(OP_JMP);
  const std::size_t exit = jump(OP_JMP);
  const std::size_t step = var ? jump(OP_JMP) : 0;
  const std::size_t top = CompileCodeLen;
  patchHere(entry);
  Loop.push_back({var ? step : top, exit, static_cast<int32_t>(depth), var});

  std::size_t untiltest = 0, untilend = 0;
  if (symbol == SYM_WHILE) {
    nextsymbol();
    C_expr(2);
    jumpUnless(exit);
  } else if (symbol == SYM_UNTIL) {
    // The first pass skips the test; later passes reach it from the END (and from ITERATE).
    nextsymbol();
    const std::size_t skip = jump(OP_JMP);
    untiltest = CompileCodeLen;
    Loop.back().iterate = untiltest;
    C_expr(2);
    jump(OP_JT, exit);
    untilend = jump(OP_JMP);
    patchHere(skip);
  }
  // TO test. With a flag, the count-down comparison lies out of line behind the loop and
  // comes back here.
  std::size_t down = 0, tested = 0;
  if (flags & DO_TO) {
    if (signpos) {
      down = _CodeAddDWord(OP_JTDUP);
      _CodeAddDWord(depth - signpos);
      _CodeAddDWord(0);
    }
    toTest(depth - topos, var, bysign < 0 ? OP_DOWNTO : OP_UPTO, exit);
    tested = CompileCodeLen;
  }
  if (flags & DO_FOR) {
    emit(OP_FORDEC, depth - forpos);
    _CodeAddDWord(static_cast<RxWord>(exit));
  }
  // Every pass starts the DO clause again for tracing.
  const std::size_t pass = CompileCodeLen;
  emit(OP_NEWCLAUSE);
  if (symbol != SYM_EOC) RxCompileError(27, 0, &symbolstr);

  symbolstat = STAT_BODY;
  const int body = CompileCurClause;
  bodyToEnd();
  // Directly behind it the NEWCLAUSE of the body's first clause (or of the END).
  if (body < CompileCurClause && CompileClause[body].code == pass + RxWordSize &&
      _CodeWord(pass + RxWordSize) == OP_NEWCLAUSE)
    _CodePatch(pass, OP_PASSCLAUSE);
  symbolstat = saved;
  nextsymbol();
  if (var) {
    if (symbol == SYM_NAME) {
      if (Lstrcmp(&var->key, &symbolstr) != 0) RxCompileError(10, 2, &symbolstr);
      nextsymbol();
    } else if (symbol != SYM_EOC) {
      RxCompileError(20, 1, &symbolstr);
    }
  } else if (symbol == SYM_NAME) {
    RxCompileError(10, 3, &symbolstr);
  }

  if (untiltest) {
    jump(OP_JMP, untiltest);
    patchHere(untilend);
  }
  if (var) {
    // The step writes into the variable itself, created again when the body dropped it, so
    // that it never lands in a temporary or in the literal pool.
    patchHere(step);
    if (flags & DO_BY) {
      emit(OP_STEPJMP);
      _CodeAddPtr(var);
      _CodeAddDWord(depth - bypos);
    } else {
      emit(OP_INCJMP);
      _CodeAddPtr(var);
    }
    _CodeAddDWord(static_cast<RxWord>(top));
    TraceByte(TAG_RESULT);
  } else {
    jump(OP_JMP, top);
  }
  if (down) {
    _CodePatch(down + 2 * RxWordSize, static_cast<RxWord>(CompileCodeLen));
    toTest(depth - topos, var, OP_DOWNTO, exit);
    jump(OP_JMP, tested);
  }
  patchHere(exit);
  Loop.pop_back();
  if (depth) emit(OP_POP, depth);
}

void C_if() {
  const int saved = symbolstat;
  symbolstat = STAT_CONDITION;
  C_expr(2);
  skipClauseEnds();
  const std::size_t otherwise = jumpUnless();
  _NewClause();
  if (symbol != SYM_THEN) RxCompileError(18, 1, &symbolstr);
  symbolstat = STAT_INSTRUCTION;
  nextsymbol();
  skipClauseEnds();
  symbolstat = STAT_NONE;
  C_instr(0);
  skipClauseEnds();
  std::size_t pending = otherwise;
  if (isKeyword("ELSE")) {
    symbolstat = STAT_INSTRUCTION;
    pending = jump(OP_JMP);
    patchHere(otherwise);
    _NewClause();
    nextsymbol();
    skipClauseEnds();
    C_instr(0);
  }
  // The clause ends were consumed here.
  checked_semicolon = 1;
  patchHere(pending);
  symbolstat = saved;
}

void C_select() {
  if (symbol != SYM_EOC) RxCompileError(21, 1, &symbolstr);
  const int saved = symbolstat;
  symbolstat = STAT_BODY;
  nextsymbol();
  std::size_t pending = jump(OP_JMP);
  const std::size_t exit = jump(OP_JMP);
  CompileNesting++;
  bool when = false, otherwise = false;
  for (;;) {
    symbolstat = STAT_BODY;
    skipClauseEnds();
    // The end of the source inside the body is a SELECT without its END.
    if (symbol == SYM_EOS) RxCompileError(14, 0);
    if (symbol != SYM_NAME) RxCompileError(7, 1, &symbolstr);
    if (isKeyword("WHEN")) {
      when = true;
      symbolstat = STAT_CONDITION;
      patchHere(pending);
      _NewClause();
      nextsymbol();
      C_expr(2);
      skipClauseEnds();
      pending = jumpUnless();
      _NewClause();
      if (symbol != SYM_THEN) RxCompileError(18, 0, &symbolstr);
      symbolstat = STAT_INSTRUCTION;
      nextsymbol();
      skipClauseEnds();
      C_instr(0);
      jump(OP_JMP, exit);
    } else if (isKeyword("OTHERWISE")) {
      if (!when) RxCompileError(7, 1, &symbolstr);
      patchHere(pending);
      otherwise = true;
      _NewClause();
      nextsymbol();
      bodyToEnd();
      break;
    } else if (isKeyword("END")) {
      if (!when) RxCompileError(7, 1, &symbolstr);
      C_instr(1);  // the END clause's own record
      break;
    } else {
      RxCompileError(7, when ? 2 : 1, &symbolstr);
    }
  }
  // Without OTHERWISE, when every WHEN is false control continues after the END.
  if (!otherwise) patchHere(pending);
  CompileNesting--;
  symbolstat = saved;
  nextsymbol();
  if (symbol == SYM_NAME) RxCompileError(10, 4, &symbolstr);
  patchHere(exit);
}

void C_call() {
  const int line = symbolprevline;
  const bool function = symbol == SYM_FUNCTION;
  if (symbol != SYM_NAME && symbol != SYM_CONST && !function) RxCompileError(19, 0, &symbolstr);
  if (symbol == SYM_NAME && (isKeyword("ON") || isKeyword("OFF"))) {
    trapSetting();
    return;
  }
  BinLeaf* label = _AddLabel(LABEL_CALLED, LABEL_UNDEFINED);
  emit(OP_PUSHTMP);  // the result slot
  nextsymbol();
  const CallArgs args = C_arglist(true);
  C_emitCall(label, args, line, CALL_ROUTINE, TAG_NONE);
  if (function) _mustbe(SYM_RPAREN, 36, 0);
}

void C_signal() {
  if (symbol != SYM_NAME) RxCompileError(19, 4, tokenText());
  if (isKeyword("VALUE")) {
    nextsymbol();
    C_expr(2);
    emit(OP_SIGNALVAL);
  } else if (isKeyword("ON") || isKeyword("OFF")) {
    trapSetting();
  } else {
    emit(OP_SIGNAL);
    _CodeAddPtr(_AddLabel(LABEL_DEFINED, LABEL_UNDEFINED));
    nextsymbol();
  }
}
