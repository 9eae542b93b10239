// The straight-line keyword instructions of quill: ADDRESS, DROP, EXIT, INTERPRET, ITERATE,
// LEAVE, LOWER, NOP, NUMERIC, PUSH, QUEUE, RETURN, SAY, TRACE, UPPER, and the errors of
// keywords that stand outside their construct. Loops, conditionals, calls and PARSE live
// in their own modules.
#include "interp/instructions.h"

#include "interp/compiler.h"
#include "interp/expr.h"
#include "interp/literals.h"
#include "interp/scanner.h"

namespace {

// The pool leaf of the current token, a variable symbol keeping its tail position.
BinLeaf* tokenLeaf() { return _Add2Lits(&symbolstr, symbolhasdot); }

// An expression, or the default literal when the clause ends here, then op.
void valueThen(const BinLeaf* none, int tag, RxOpcode op) {
  if (symbol == SYM_EOC)
    pushLiteral(none, tag);
  else
    C_expr(2);
  _CodeAddDWord(op);
}

// UPPER and LOWER: every plain name that follows has its value changed in place.
void changeCase(RxOpcode op) {
  while (symbol == SYM_NAME) {
    emitLeaf(OP_LOAD, tokenLeaf(), TAG_VARIABLE);
    _CodeAddDWord(op);
    emit(OP_POP, 1);
    nextsymbol();
  }
}

// ITERATE and LEAVE: the target loop is the innermost one, or the one whose control variable
// the name after the keyword names; the values of the loops left on the way are popped.
void loopJump(bool leave) {
  if (Loop.empty()) RxCompileError(28, 0);
  const LoopRec* target = &Loop.back();
  if (symbol == SYM_NAME) {
    RxWord pop = 0;
    target = nullptr;
    for (auto loop = Loop.rbegin(); loop != Loop.rend(); ++loop) {
      if (loop->var && Lstrcmp(&loop->var->key, &symbolstr) == 0) {
        target = &*loop;
        break;
      }
      pop += static_cast<RxWord>(loop->depth);
    }
    if (!target) RxCompileError(28, 0);
    nextsymbol();
    if (pop != 0) { emit(OP_POP, pop); }
  } else if (symbol != SYM_EOC) {
    RxCompileError(20, 2, &symbolstr);
  }
  emit(OP_JMP, static_cast<RxWord>(leave ? target->leave : target->iterate));
}

}  // namespace

void C_address() {
  if (symbol == SYM_EOC) {
    pushLiteral(SystemStr, TAG_RESULT);
    storeOption(OPT_ADDRESS);
    return;
  }
  if (isKeyword("VALUE") || symbol == SYM_LPAREN) {
    if (symbol != SYM_LPAREN) nextsymbol();
    C_expr(2);
    emit(OP_COPY2TMP);
    emit(OP_UPPERTOP);
    storeOption(OPT_ADDRESS);
    return;
  }
  if (symbol != SYM_NAME && symbol != SYM_CONST) RxCompileError(35, 0);
  // The environment is named, never evaluated; it is upper-cased on a private copy.
  pushLiteral(tokenLeaf(), TAG_RESULT);
  emit(OP_COPY2TMP);
  emit(OP_UPPERTOP);
  nextsymbol();
  if (symbol == SYM_EOC) {
    storeOption(OPT_ADDRESS);
  } else {
    // A command for that environment alone: the current one stays.
    C_expr(2);
    emit(OP_HOSTCMD);
  }
}

void C_drop() {
  for (;;) {
    if (symbol == SYM_NAME) {
      emitLeaf(OP_DROP, tokenLeaf(), TAG_VARIABLE);
      nextsymbol();
    } else if (symbol == SYM_LPAREN) {
      // (name): drop every variable that the value of name lists.
      nextsymbol();
      if (symbol != SYM_NAME) RxCompileError(20, 1, tokenText());
      BinLeaf* list = tokenLeaf();
      nextsymbol();
      _mustbe(SYM_RPAREN, 36, 0);
      emitLeaf(OP_LOAD, list, TAG_VARIABLE);
      emit(OP_COPY2TMP);
      emit(OP_UPPERTOP);
      emit(OP_DROPIND);
      TraceByte(TAG_VARIABLE);
    } else {
      return;
    }
  }
}

void C_exit() { valueThen(ZeroStr, TAG_NONE, OP_EXIT); }

void C_interpret() {
  C_expr(2);
  emit(OP_INTERPRET);
}

void C_iterate() { loopJump(false); }
void C_leave() { loopJump(true); }

void C_lower() { changeCase(OP_LOWERTOP); }
void C_upper() { changeCase(OP_UPPERTOP); }

void C_nop() { _CodeAddDWord(OP_NOP); }

void C_numeric() {
  if (isKeyword("DIGITS") || isKeyword("FUZZ")) {
    const int kind = isKeyword("DIGITS") ? OPT_DIGITS : OPT_FUZZ;
    nextsymbol();
    C_expr(2);
    storeOption(kind);
    return;
  }
  if (!isKeyword("FORM")) RxCompileError(25, 15, tokenText());
  nextsymbol();
  const BinLeaf* form = ZeroStr;
  if (isKeyword("ENGINEERING")) {
    form = OneStr;
    nextsymbol();
  } else if (isKeyword("SCIENTIFIC")) {
    nextsymbol();
  } else if (symbol != SYM_EOC) {
    RxCompileError(25, 11, tokenText());
  }
  pushLiteral(form, TAG_NONE);
  storeOption(OPT_FORM);
}

void C_push() { valueThen(NullStr, TAG_NONE, OP_PUSHQ); }
void C_queue() { valueThen(NullStr, TAG_NONE, OP_QUEUE); }

void C_return() {
  if (symbol == SYM_EOC) {
    emit(OP_RETURN);
    return;
  }
  C_expr(2);
  emit(OP_RETURNV);
}

void C_say() {
  C_expr(2);
  emit(OP_SAY);
}

void C_trace() {
  if (isKeyword("VALUE")) {
    nextsymbol();
    C_expr(1);
  } else if (symbol == SYM_NAME || symbol == SYM_CONST) {
    // The setting as written: TRACE R sets R, whatever a variable R holds.
    pushLiteral(tokenLeaf(), TAG_NONE);
    nextsymbol();
  } else {
    RxCompileError(19, 6, tokenText());
  }
  storeOption(OPT_TRACE);
}

void C_error() {
  if (Lcmp(&symbolstr, "ELSE") == 0) RxCompileError(8, 2);
  if (Lcmp(&symbolstr, "THEN") == 0) RxCompileError(8, 1);
  if (Lcmp(&symbolstr, "PROCEDURE") == 0) RxCompileError(17, 0);
  RxCompileError(9, 0);  // WHEN, OTHERWISE
}
