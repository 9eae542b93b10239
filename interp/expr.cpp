// Expression compiler of quill: the operator levels from OR down to terms, function calls, and
// the result-slot rule. Clause compilers and the compiler driver call C_expr; nothing here
// looks at clause keywords.
#include "interp/expr.h"

#include "interp/compiler.h"
#include "interp/frames.h"
#include "interp/literals.h"
#include "interp/scanner.h"

std::size_t exp_pos;
int exp_ct;
std::size_t exp_lastop = EXP_NO_OPERATION;

namespace {

struct OpRow {
  int token;
  RxOpcode op;
};

constexpr OpRow orOps[] = {{SYM_OR, OP_OR}, {SYM_XOR, OP_XOR}};
constexpr OpRow andOps[] = {{SYM_AND, OP_AND}};
constexpr OpRow compareOps[] = {
    {SYM_EQ, OP_EQ},   {SYM_SEQ, OP_SEQ}, {SYM_NE, OP_NE},   {SYM_SNE, OP_SNE},
    {SYM_LE, OP_LE},   {SYM_GE, OP_GE},   {SYM_LT, OP_LT},   {SYM_GT, OP_GT},
    {SYM_SLE, OP_SLE}, {SYM_SGE, OP_SGE}, {SYM_SLT, OP_SLT}, {SYM_SGT, OP_SGT},
};
constexpr OpRow addOps[] = {{SYM_PLUS, OP_ADD}, {SYM_MINUS, OP_SUB}};
constexpr OpRow mulOps[] = {
    {SYM_MUL, OP_MUL}, {SYM_DIV, OP_DIV}, {SYM_MOD, OP_MOD}, {SYM_IDIV, OP_IDIV}};
constexpr OpRow powOps[] = {{SYM_POW, OP_POW}};

template <std::size_t N>
bool lookup(const OpRow (&rows)[N], int token, RxOpcode* op) {
  for (const OpRow& row : rows) {
    if (row.token == token) {
      *op = row.op;
      return true;
    }
  }
  return false;
}

// Parentheses and function calls nest by recursion; a nesting deeper than any program needs
// is refused as resources exhausted before it can exhaust the machine's stack.
constexpr int EXPR_NESTING = 500;
int nesting;

struct Nested {
  Nested() {
    if (++nesting > EXPR_NESTING) RxCompileError(5, 0);
  }
  ~Nested() { nesting--; }
  Nested(const Nested&) = delete;
  Nested& operator=(const Nested&) = delete;
};

void orLevel();
void Exp1();
void Exp2();
void Exp3();
void Exp4();
void Exp5();
void Exp6();
void Exp7();
void Exp8();

// An operand that compiled to no words: an operator without its operand.
void needWords(std::size_t start) {
  if (CompileCodeLen == start) RxCompileError(35, 0);
}

// Emits operation op behind its operands, the left one starting at offset left.
void emitOperation(std::size_t left, RxOpcode op) {
  InsTmp(left, 1);
  exp_lastop = _CodeAddDWord(op);
  TraceByte(TAG_OPERATION);
}

// One binary level: operands from next, operators of rows, associating to the left; a level
// with once set takes at most one operator (a second comparison is left to the caller).
template <std::size_t N>
void binaryLevel(void (*next)(), const OpRow (&rows)[N], bool once) {
  const std::size_t left = CompileCodeLen;
  next();
  RxOpcode op;
  while (lookup(rows, symbol, &op)) {
    needWords(left);
    nextsymbol();
    const std::size_t right = CompileCodeLen;
    next();
    needWords(right);
    emitOperation(left, op);
    if (once) return;
  }
}

// The OR level without resetting the expression state: C_expr's body, a parenthesised
// expression and a function argument.
void orLevel() { binaryLevel(Exp1, orOps, false); }
void Exp1() { binaryLevel(Exp2, andOps, false); }
void Exp2() { binaryLevel(Exp3, compareOps, true); }

// A token that can start a term: abutted or blank-separated, it is concatenated.
bool startsTerm(int token) {
  return token == SYM_NAME || token == SYM_FUNCTION || token == SYM_CONST || token == SYM_LPAREN ||
         token == SYM_NOT;
}

// The join that takes the next operand into the chain's slot in place.
RxOpcode inPlace(RxWord op) { return op == OP_BCONCAT ? OP_BCATTO : OP_CATTO; }

// Concatenation: "||", or a term that follows directly (abuttal) or behind blanks. A chain of
// joins builds its text in one slot: the first join into a slot of its own, each later one
// appends its operand there (CATTO). When the chain starts the expression of an assignment,
// its first join goes into the assignment's variable (the left operand, a call say, may have
// taken the temporary inserted for it), which a later operand may read: then the text is built
// in a temporary and only the last join goes into the variable.
void Exp3() {
  const std::size_t left = CompileCodeLen;
  const bool target = exp_ct == 0 && left == exp_pos;  // the first join takes the target
  Exp4();
  int joins = 0;
  std::size_t last = 0;  // the word of the chain's last join
  for (;;) {
    RxOpcode op;
    if (symbol == SYM_CONCAT) {
      needWords(left);
      nextsymbol();
      op = OP_CONCAT;
    } else if (startsTerm(symbol)) {
      needWords(left);
      op = symbolPrevBlank ? OP_BCONCAT : OP_CONCAT;
    } else {
      return;
    }
    const std::size_t right = CompileCodeLen;
    Exp4();
    needWords(right);
    if (joins == 0) {
      emitOperation(left, op);
    } else if (!target) {
      exp_lastop = _CodeAddDWord(inPlace(op));
      TraceByte(TAG_OPERATION);
    } else if (joins == 1) {
      emitOperation(left, op);  // the first join moves to a temporary, this one to the target
    } else {
      _CodePatch(last, inPlace(_CodeWord(last)));
      exp_lastop = _CodeAddDWord(op);
      TraceByte(TAG_OPERATION);
    }
    last = exp_lastop;
    joins++;
  }
}

void Exp4() { binaryLevel(Exp5, addOps, false); }
void Exp5() { binaryLevel(Exp6, mulOps, false); }
void Exp6() { binaryLevel(Exp7, powOps, false); }

// At most one prefix operator; it binds tighter than "**", so -2**2 is 4.
void Exp7() {
  if (symbol != SYM_MINUS && symbol != SYM_NOT && symbol != SYM_PLUS) {
    Exp8();
    return;
  }
  const int prefix = symbol;
  nextsymbol();
  const std::size_t operand = CompileCodeLen;
  Exp8();
  needWords(operand);
  if (prefix == SYM_PLUS) return;
  emitOperation(operand, prefix == SYM_MINUS ? OP_NEG : OP_NOT);
}

// Terms: a variable, a literal, a function call or a parenthesised expression. Anything else
// produces no words and is left to the caller.
void Exp8() {
  switch (symbol) {
    case SYM_NAME:
      emitLeaf(OP_LOAD, _Add2Lits(&symbolstr, symbolhasdot), TAG_VARIABLE);
      nextsymbol();
      break;
    case SYM_CONST:
      pushLiteral(_Add2Lits(&symbolstr, 0), TAG_LITERAL);
      nextsymbol();
      break;
    case SYM_FUNCTION:
      C_function();
      _mustbe(SYM_RPAREN, 36, 0);
      break;
    case SYM_LPAREN: {
      Nested nested;
      nextsymbol();
      orLevel();
      _mustbe(SYM_RPAREN, 36, 0);
      break;
    }
    default: break;
  }
}

}  // namespace

int InsTmp(std::size_t pos, int flag) {
  if (exp_ct != 0 || pos != exp_pos) {
    if (flag) _CodeInsByte(pos, OP_PUSHTMP);
    return 1;
  }
  if (flag) exp_ct = 2;
  return 0;
}

void C_function() {
  Nested nested;
  const int line = symbolprevline;
  BinLeaf* label = _AddLabel(LABEL_CALLED, LABEL_UNDEFINED);
  // The result slot: the caller's own when this call is the expression's first operation.
  if (exp_ct != 0 || CompileCodeLen != exp_pos)
    emit(OP_PUSHTMP);
  else
    exp_ct = 2;
  nextsymbol();
  const CallArgs args = C_arglist(false);
  C_emitCall(label, args, line, CALL_FUNCTION, TAG_FUNCTION);
}

CallArgs C_arglist(bool clause) {
  CallArgs args;
  for (RxWord position = 1;; position++) {
    if (position > ARG_MAX) RxCompileError(40, 0);
    if (symbol != SYM_COMMA && symbol != SYM_RPAREN && !(clause && symbol == SYM_EOC)) {
      if (clause) {
        // Each argument of CALL is an expression of its own, as C_expr starts one.
        nesting = 0;
        exp_pos = CompileCodeLen;
        exp_ct = 2;
        exp_lastop = EXP_NO_OPERATION;
      }
      // An argument that compiles to no words, such as (), would be counted as pushed without
      // pushing anything and leave the stack unbalanced: it is an invalid expression.
      const std::size_t start = CompileCodeLen;
      orLevel();
      needWords(start);
      args.pushed++;
      args.argmax = position;
      args.mask |= RxWord{1} << (position - 1);
    }
    if (symbol != SYM_COMMA) break;
    nextsymbol();
  }
  return args;
}

void C_emitCall(BinLeaf* label, const CallArgs& args, int line, RxWord calltype, int tag) {
  emit(OP_CALL);
  _CodeAddPtr(label);
  _CodeAddDWord(args.argmax);
  _CodeAddDWord(args.pushed);
  _CodeAddDWord(args.mask);
  _CodeAddDWord(static_cast<RxWord>(line));
  _CodeAddDWord(calltype);
  TraceByte(tag);
}

int C_expr(int mode) {
  nesting = 0;  // an expression that ended in an error may have left it raised
  exp_pos = CompileCodeLen;
  exp_ct = mode;
  exp_lastop = EXP_NO_OPERATION;
  orLevel();
  if (CompileCodeLen == exp_pos) { pushLiteral(NullStr, TAG_NONE); }
  switch (exp_ct) {
    case 0: _CodeAddDWord(OP_COPY); return 0;
    case 1: _CodeAddDWord(OP_COPY2TMP); return 1;
    default: return 1;
  }
}
