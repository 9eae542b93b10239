// Expressions, routine calls and program runs of galliard.
#include "older/evaluator.h"

#include <cstring>
#include <memory>
#include <new>

#include "older/command.h"
#include "older/decimal.h"
#include "older/dictionary.h"
#include "older/driver.h"
#include "older/executor.h"
#include "older/image.h"
#include "older/message.h"
#include "older/report.h"
#include "older/tokenizer.h"

void notLogical() { raiseMessage(821); }

namespace {

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The digits of n written backwards from p, two at a time; the new start.
template <typename U>
inline char* digitsBefore(char* p, U n) {
  while (n >= 100) {
    U q = n / 100;
    auto r = static_cast<unsigned>(n - q * 100);
    p -= 2;
    std::memcpy(p, kPairs + 2 * r, 2);
    n = q;
  }
  if (n >= 10) {
    p -= 2;
    std::memcpy(p, kPairs + 2 * static_cast<unsigned>(n), 2);
  } else {
    *--p = static_cast<char>('0' + n);
  }
  return p;
}

}  // namespace

void writeWhole(std::string& out, int64_t v) {
  static constexpr uint64_t kTens[] = {1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull,
                                       1000000ull, 10000000ull, 100000000ull, 1000000000ull,
                                       10000000000ull, 100000000000ull, 1000000000000ull,
                                       10000000000000ull, 100000000000000ull,
                                       1000000000000000ull, 10000000000000000ull,
                                       100000000000000000ull, 1000000000000000000ull,
                                       10000000000000000000ull};
  uint64_t m = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  // The digit count from the bit length; the text sized first (usually to the length it has:
  // a counter's next value), then the digits written straight into it.
  uint64_t w = m | 1;  // 0 has one digit, as 1 has
  int bits = 64 - __builtin_clzll(w);
  int t = (bits * 1233) >> 12;
  size_t digits = static_cast<size_t>(t) + (w >= kTens[t] ? 1 : 0);
  const size_t length = digits + (v < 0 ? 1 : 0);
  out.resize(length);
  char* end = out.data() + length;
  // Whole results at DIGITS 9 and below fit 32 bits, where the division is cheaper.
  if (m <= 0xFFFFFFFFu)
    digitsBefore(end, static_cast<uint32_t>(m));
  else
    digitsBefore(end, m);
  if (v < 0) out[0] = '-';
}
void divisionByZero() { raiseMessage(846); }

bool isNumber(std::string_view text) {
  NumRecord record;
  return parseNum(text, numericSettings.digits, record);
}

namespace {

int precedence(uint32_t op) {
  switch (op) {
    case OP_OR:
    case OP_XOR: return 1;
    case OP_AND: return 2;
    case OP_STRICT_EQ:
    case OP_STRICT_NE:
    case OP_EQ:
    case OP_NE:
    case OP_LT:
    case OP_LE:
    case OP_GT:
    case OP_GE:
    case OP_STRICT_GT:
    case OP_STRICT_LT:
    case OP_STRICT_GE:
    case OP_STRICT_LE: return 3;
    case OP_CONCAT:
    case OP_BLANK: return 4;
    case OP_PLUS:
    case OP_MINUS: return 5;
    case OP_TIMES:
    case OP_DIVIDE:
    case OP_INTDIV:
    case OP_REMAINDER: return 6;
    case OP_POWER: return 7;
    case OP_NOT: return 8;
    default: return 0;
  }
}

// A logical operand: a whole number equal to 0 or 1.
bool logical(std::string_view text) {
  int32_t v;
  if (!parseWhole(text, v) || (v != 0 && v != 1)) notLogical();
  return v == 1;
}

const char* truth(bool b) { return b ? "1" : "0"; }

bool isSpecialToken(uint16_t flags) { return (flags & TK_SPECIAL) != 0 && !(flags & TK_STRING); }

}  // namespace

namespace {

void putNumber(std::string& out, const NumText& text) {
  out.assign(text.text, static_cast<size_t>(text.length));
}

// The operators on plain whole numbers, worked in binary: the arithmetic's own shortcut for
// them (the same operands, the same results), without its general entry.
bool arithmeticOfWholes(uint32_t op, std::string& left, const std::string& right) {
  const NumSettings& ns = numericSettings;
  if (ns.digits < 1 || ns.digits > kMaxDigits || ns.fuzz < 0 || ns.fuzz >= ns.digits) return false;
  int64_t x, y, v;
  if (op >= OP_EQ && op <= OP_GE) {
    int precision = ns.digits - ns.fuzz;
    if (!plainInteger(left, precision, x) || !plainInteger(right, precision, y)) return false;
    int c = (x > y) - (x < y);
    bool holds = op == OP_EQ ? c == 0 : op == OP_NE ? c != 0 : op == OP_LT ? c < 0
               : op == OP_LE ? c <= 0 : op == OP_GT ? c > 0 : c >= 0;
    left.assign(1, holds ? '1' : '0');
    return true;
  }
  if (!plainInteger(left, ns.digits, x) || !plainInteger(right, ns.digits, y)) return false;
  switch (op) {
    case OP_PLUS: v = x + y; break;
    case OP_MINUS: v = x - y; break;
    case OP_TIMES: v = x * y; break;
    case OP_INTDIV:
      if (y == 0) return false;
      writeWhole(left, x / y);
      return true;
    case OP_REMAINDER:
      if (y == 0) return false;
      writeWhole(left, x % y);
      return true;
    case OP_DIVIDE:
      if (y == 0 || x % y != 0) return false;
      writeWhole(left, x / y);
      return true;
    default: return false;
  }
  if (!wholeFits(v, ns.digits)) return false;
  writeWhole(left, v);
  return true;
}

// Applies one operator: the result replaces left (which keeps the left operand until the
// operation has succeeded, for the message of a failure).
void applyInto(uint32_t op, std::string& left, const std::string& right, bool traceIt) {
  if (!executing) {
    left.clear();
    return;
  }
  const NumSettings& ns = numericSettings;
  if (((op >= OP_PLUS && op <= OP_GE && op != OP_STRICT_EQ && op != OP_STRICT_NE) ||
       op == OP_DIVIDE) &&
      arithmeticOfWholes(op, left, right)) {
    if (traceIt && (traceBits & TRACE_INTERMEDIATES)) traceValue(">O>", left);
    return;
  }
  try {
    switch (op) {
      case OP_CONCAT: left += right; break;
      case OP_BLANK:
        left += ' ';
        left += right;
        break;
      case OP_PLUS: putNumber(left, addNum(ns, left, right, numAdd)); break;
      case OP_MINUS: putNumber(left, addNum(ns, left, right, numSubtract)); break;
      case OP_TIMES: putNumber(left, mulNum(ns, left, right)); break;
      case OP_DIVIDE: putNumber(left, divNum(ns, left, right, numDivide)); break;
      case OP_INTDIV: putNumber(left, divNum(ns, left, right, numIntDivide)); break;
      case OP_REMAINDER: putNumber(left, divNum(ns, left, right, numRemainder)); break;
      case OP_POWER: putNumber(left, powNum(ns, left, right)); break;
      case OP_STRICT_EQ: left = truth(left == right); break;
      case OP_STRICT_NE: left = truth(left != right); break;
      case OP_STRICT_GT: left = truth(compareStrict(left, right) > 0); break;
      case OP_STRICT_LT: left = truth(compareStrict(left, right) < 0); break;
      case OP_STRICT_GE: left = truth(compareStrict(left, right) >= 0); break;
      case OP_STRICT_LE: left = truth(compareStrict(left, right) <= 0); break;
      case OP_EQ: left = truth(compareNormal(left, right) == 0); break;
      case OP_NE: left = truth(compareNormal(left, right) != 0); break;
      case OP_LT: left = truth(compareNormal(left, right) < 0); break;
      case OP_LE: left = truth(compareNormal(left, right) <= 0); break;
      case OP_GT: left = truth(compareNormal(left, right) > 0); break;
      case OP_GE: left = truth(compareNormal(left, right) >= 0); break;
      case OP_OR: {
        bool a = logical(left), b = logical(right);
        left = truth(a || b);
        break;
      }
      case OP_AND: {
        bool a = logical(left), b = logical(right);
        left = truth(a && b);
        break;
      }
      case OP_XOR: {
        bool a = logical(left), b = logical(right);
        left = truth(a != b);
        break;
      }
      case OP_NOT: left = truth(!logical(right)); break;
      default: internalError("evaluate");
    }
  } catch (JevRaise& raised) {
    // The arithmetic does not say which operand failed: the message names it.
    if (raised.number == 827 && raised.detail.empty())
      raised.detail = isNumber(left) || op == OP_NOT ? right : left;
    throw;
  }
  if (traceIt && (traceBits & TRACE_INTERMEDIATES)) traceValue(">O>", left);
}

}  // namespace

std::string evaluate(uint32_t op, std::string left, std::string right, bool traceIt) {
  applyInto(op, left, right, traceIt);
  return left;
}

// Two numbers compare by value; 99 from compNum sends the pair on to a text comparison. There
// leading blanks are dropped and the shorter side is padded with blanks, so " ab" equals "ab  ",
// and "ab" sorts before "abc" because 32 - 99 is negative.
int compareNormal(std::string_view a, std::string_view b) {
  int numeric = compNum(numericSettings, a, b);
  if (numeric != 99) return numeric;
  size_t i = a.find_first_not_of(' '), j = b.find_first_not_of(' ');
  a.remove_prefix(i == std::string_view::npos ? a.size() : i);
  b.remove_prefix(j == std::string_view::npos ? b.size() : j);
  size_t n = a.size() > b.size() ? a.size() : b.size();
  for (size_t k = 0; k < n; ++k) {
    int x = k < a.size() ? static_cast<unsigned char>(a[k]) : ' ';
    int y = k < b.size() ? static_cast<unsigned char>(b[k]) : ' ';
    if (x != y) return x - y;
  }
  return 0;
}

int compareStrict(std::string_view a, std::string_view b) {
  // Bytes compare unsigned, as the normal comparison does, so that both orders agree.
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t k = 0; k < n; ++k) {
    int x = static_cast<unsigned char>(a[k]), y = static_cast<unsigned char>(b[k]);
    if (x != y) return x - y;
  }
  // With a common prefix the shorter string is the lesser: "ab" comes before "ab ", which the
  // normal comparison calls equal.
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

namespace {

bool termInto(std::string& out);

// Moves src's text into dst: a short text is copied (cheaper than exchanging two strings
// held in place), a long one changes hands with its buffer.
inline void takeString(std::string& dst, std::string& src) {
  if (src.size() < 16)
    dst = src;  // a copy into the room dst has
  else
    dst.swap(src);
}

// Operand values of one expression, each reused for every term evaluated at its depth; only
// the entries reached are constructed.
struct OperandStack {
  static constexpr int kDepth = 16;
  alignas(std::string) unsigned char raw[(kDepth + 1) * sizeof(std::string)];
  uint32_t ops[kDepth];
  int built = 0;
  std::string& at(int k) {
    while (built <= k) new (reinterpret_cast<std::string*>(raw) + built++) std::string();
    return *std::launder(reinterpret_cast<std::string*>(raw) + k);
  }
  OperandStack() = default;
  OperandStack(const OperandStack&) = delete;
  OperandStack& operator=(const OperandStack&) = delete;
  ~OperandStack() {
    while (built > 0) std::launder(reinterpret_cast<std::string*>(raw) + --built)->~basic_string();
  }
};

// The value of the expression at the next token, into out.
void exprInto(uint32_t terminator, std::string& out) {
  OperandStack stack;
  int top = 0;  // operators pending; the value being built is at(top)
  std::string* value = &stack.at(0);
  bool haveTerm = termInto(*value);
  for (;;) {
    uint16_t flags = nextToken();
    uint32_t code = curValue;
    uint32_t op = 0;
    if (flags == TK_KEYWORD ||
        (flags & (TK_IF_MARK | TK_ELSE_MARK | TK_DO_MARK | TK_SELECT_MARK | TK_WHEN_MARK))) {
      backToken();
      if (terminator != EXPR_TO_KEYWORD) raiseMessage(818);
      break;
    }
    if (isSpecialToken(flags) && code != SP_LPAREN) {
      if (terminator == EXPR_TO_KEYWORD) {
        backToken();
        break;
      }
      if (code == terminator) break;
      raiseMessage(845, tokenName(terminator), tokenName(code));
    }
    if (!haveTerm) raiseMessage(818);
    if (flags & TK_OPERATOR) {
      op = code;
    } else {
      backToken();
      op = OP_CONCAT;  // two terms written together
    }
    int prec = precedence(op);
    while (top > 0 && precedence(stack.ops[top - 1]) >= prec) {
      --top;
      applyInto(stack.ops[top], stack.at(top), *value, true);
      value = &stack.at(top);
    }
    if (top >= OperandStack::kDepth) raiseMessage(807);
    stack.ops[top++] = op;
    value = &stack.at(top);
    if (!termInto(*value)) raiseMessage(834, tokenName(op));
  }
  while (top > 0) {
    --top;
    applyInto(stack.ops[top], stack.at(top), *value, true);
    value = &stack.at(top);
  }
  takeString(out, *value);
}

// One term into out; false (out untouched, the token left in place) when the next token
// starts none.
bool termInto(std::string& out) {
  uint16_t flags = nextToken();
  uint32_t value = curValue;
  if (flags == TK_OPERATOR && (value == OP_MINUS || value == OP_PLUS || value == OP_NOT)) {
    std::string right;
    if (!termInto(right)) right.clear();
    if (value == OP_NOT) {
      out.clear();
      applyInto(OP_NOT, out, right, false);
    } else {
      out.assign(1, '0');
      applyInto(value == OP_MINUS ? OP_MINUS : OP_PLUS, out, right, false);
    }
    if (traceBits & TRACE_INTERMEDIATES) traceValue(">P>", out);
    return true;
  }
  if (isSpecialToken(flags) && value == SP_LPAREN) {
    exprInto(SP_RPAREN, out);
    return true;
  }
  if (flags == TK_SYMBOL || flags == TOK_COMPOUND || flags == TOK_FUNCNAME) {
    const long at = curPos;
    const std::string& text = tokenText(Token{flags, value});
    // A "(" right behind the name makes a call; the tokens are looked at without moving.
    const std::vector<Token>& tokens = curProgram.tokens;
    const size_t after = static_cast<size_t>(at) + 1;
    if (after < tokens.size() && (tokens[after].flags & TK_SPECIAL) &&
        tokens[after].value == SP_LPAREN) {
      nextToken();
      bool quoted = flags == TOK_FUNCNAME;
      VarSlot* site = flags == TK_SYMBOL ? &slotAt(at) : nullptr;
      std::string name = quoted ? text : site ? upperNameAt(*site, text) : upperName(text);
      if (flags == TOK_COMPOUND) {
        bool substituted;
        name = substTail(text, &substituted);
      }
      std::optional<std::string> result = callRoutine(name, true, quoted, "FUNCTION", site);
      if (!executing) {
        out.clear();
        return true;
      }
      if (!result) raiseMessage(809, name);
      if (traceBits & TRACE_INTERMEDIATES) traceValue(">F>", *result);
      takeString(out, *result);
      return true;
    }
    if (flags == TOK_FUNCNAME) {  // a string after all
      out = text;
      return true;
    }
    const std::string* v = executing ? getVarAt(slotAt(at), text) : varValueAt(slotAt(at), text);
    if (v) {
      out = *v;
      if (traceBits & TRACE_INTERMEDIATES) traceValue(flags == TOK_COMPOUND ? ">C>" : ">V>", out);
      return true;
    }
    bool substituted;
    out = flags == TOK_COMPOUND ? substTail(text, &substituted) : upperName(text);
    if (traceBits & TRACE_INTERMEDIATES) traceValue(">L>", out);
    return true;
  }
  if (flags == TOK_NUMBER) {
    const std::string& text = tokenText(Token{flags, value});
    out = text;
    for (char& ch : out)
      if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    if (traceBits & TRACE_INTERMEDIATES) traceValue(">L>", out);
    return true;
  }
  if (flags == TK_STRING) {
    out = tokenText(Token{flags, value});
    if (traceBits & TRACE_INTERMEDIATES) traceValue(">L>", out);
    return true;
  }
  backToken();
  return false;
}

}  // namespace

std::optional<std::string> evalTerm() {
  std::string out;
  if (!termInto(out)) return std::nullopt;
  return out;
}

std::string parseExpr(uint32_t terminator) {
  std::string out;
  exprInto(terminator, out);
  return out;
}

namespace {

// The value of the expression behind the current token (the parsed form when it can run).
void evalExprInto(uint32_t terminator, std::string& out);

}  // namespace

std::string evalExpr(uint32_t terminator) {
  std::string out;
  evalExprInto(terminator, out);
  return out;
}

int parseArgs(ArgList& list, bool inParentheses) {
  list.clear();
  uint16_t flags = nextToken();
  if (isSpecialToken(flags) && (curValue == SP_SEMICOLON || curValue == SP_RPAREN)) {
    if (curValue == SP_SEMICOLON) {
      backToken();
      if (inParentheses) raiseMessage(831);
    }
    return 0;
  }
  backToken();
  for (;;) {
    if (static_cast<int>(list.size()) >= MAX_ARGS) raiseMessage(835, "10");
    list.emplace_back();
    evalExprInto(EXPR_TO_KEYWORD, list.back());
    flags = nextToken();
    if (isSpecialToken(flags) && curValue == SP_SEMICOLON) {
      backToken();
      if (inParentheses) raiseMessage(831);
      break;
    }
    if (isSpecialToken(flags) && curValue == SP_RPAREN) break;
    if (!(isSpecialToken(flags) && curValue == SP_COMMA)) raiseMessage(814);
  }
  return static_cast<int>(list.size());
}

namespace {

// An argument list taken from the run's pool of spare lists and given back when the call
// ends, so that a call needs no new list.
struct PooledArgs {
  ArgList list;
  PooledArgs() {
    std::vector<ArgList>& pool = runState.spareArgLists;
    if (!pool.empty()) {
      list = std::move(pool.back());
      pool.pop_back();
    }
  }
  ~PooledArgs() {
    list.clear();
    if (list.capacity() != 0 && runState.spareArgLists.size() < CALL_LEVELS) {
      try {
        runState.spareArgLists.push_back(std::move(list));
      } catch (...) {}  // no room to keep it: it is simply freed
    }
  }
};

}  // namespace

std::optional<std::string> callRoutine(const std::string& name, bool inParentheses, bool quoted,
                                       const char* kind, VarSlot* site) {
  PooledArgs args;
  parseArgs(args.list, inParentheses);
  if (!executing) return std::string();
  return resolveCall(name, args.list, false, quoted, kind, site, &args.list);
}

namespace {

// ---- Parsed expressions ----

bool sameCaseless(std::string_view a, const char* b);

constexpr uint16_t kEndMarks = TK_IF_MARK | TK_ELSE_MARK | TK_DO_MARK | TK_SELECT_MARK |
                               TK_WHEN_MARK;

// The built-ins that read and change nothing but their arguments and result: a parsed call of
// one of them needs none of the state a routine call saves and puts back.
bool plainBuiltin(const BuiltinRow* row) {
  static constexpr const char* kPlain[] = {
      "LENGTH",  "SUBSTR",  "REVERSE", "STRIP",     "SPACE",   "LEFT",    "RIGHT",
      "POS",     "INDEX",   "LASTPOS", "COPIES",    "CENTER",  "CENTRE",  "WORDS",
      "WORDLENGTH", "SUBWORD", "WORD", "WORDINDEX", "ABBREV",  "COMPARE", "INSERT",
      "OVERLAY", "DELSTR",  "DATATYPE", "VERIFY",   "DELWORD", "WORDPOS", "TRANSLATE",
      "C2D",     "FORMAT",  "MIN",     "MAX",       "SIGN",    "ABS",     "TRUNC"};
  if (!row) return false;
  for (const char* name : kPlain)
    if (std::strcmp(row->name, name) == 0) return true;
  return false;
}

// Builds the parsed form by reading the tokens exactly as the walk reads them (with the same
// token functions), without evaluating anything. Any token sequence the walk would reject
// fails the build.
struct ExprBuilder {
  ExprCode& code;
  int depth = 0;

  explicit ExprBuilder(ExprCode& c) : code(c) {}

  void pushed() {
    if (++depth > code.depth) code.depth = depth;
  }
  uint32_t text(std::string s) {
    code.texts.push_back(std::move(s));
    return static_cast<uint32_t>(code.texts.size() - 1);
  }
  void emit(uint8_t kind, uint8_t op = 0) {
    ExprStep step;
    step.code = kind;
    step.op = op;
    code.steps.push_back(step);
  }
  // An operator on the two top values; a constant or variable right operand is folded in.
  void binary(uint32_t op) {
    ExprStep& last = code.steps.back();
    if (last.code == XS_LIT) {
      last.code = XS_BINLIT;
      last.op = static_cast<uint8_t>(op);
    } else if (last.code == XS_VAR) {
      last.code = XS_BINVAR;
      last.op = static_cast<uint8_t>(op);
    } else {
      emit(XS_BINOP, static_cast<uint8_t>(op));
    }
    --depth;
  }

  bool expr(uint32_t terminator) {
    uint32_t ops[16];
    int top = 0;
    int first = term();
    if (first < 0) return false;
    bool haveTerm = first == 1;
    for (;;) {
      uint16_t flags = nextToken();
      uint32_t value = curValue;
      uint32_t op;
      if (flags == TK_KEYWORD || (flags & kEndMarks)) {
        backToken();
        if (terminator != EXPR_TO_KEYWORD) return false;
        break;
      }
      if (isSpecialToken(flags) && value != SP_LPAREN) {
        if (terminator == EXPR_TO_KEYWORD) {
          backToken();
          break;
        }
        if (value == terminator) break;
        return false;
      }
      if (!haveTerm) return false;
      if (flags & TK_OPERATOR) {
        op = value;
      } else {
        backToken();
        op = OP_CONCAT;
      }
      int prec = precedence(op);
      while (top > 0 && precedence(ops[top - 1]) >= prec) binary(ops[--top]);
      if (top >= 16) return false;
      ops[top++] = op;
      if (term() != 1) return false;
    }
    while (top > 0) binary(ops[--top]);
    if (!haveTerm) {
      emit(XS_EMPTY);
      pushed();
    }
    return true;
  }

  // 1 a term, 0 none (the token left in place), -1 a failure.
  int term() {
    uint16_t flags = nextToken();
    uint32_t value = curValue;
    if (flags == TK_OPERATOR && (value == OP_MINUS || value == OP_PLUS || value == OP_NOT)) {
      int r = term();
      if (r < 0) return -1;
      if (r == 0) {
        emit(XS_EMPTY);
        pushed();
      }
      emit(XS_PREFIX, static_cast<uint8_t>(value));
      return 1;
    }
    if (isSpecialToken(flags) && value == SP_LPAREN) return expr(SP_RPAREN) ? 1 : -1;
    if (flags == TK_SYMBOL || flags == TOK_COMPOUND || flags == TOK_FUNCNAME) {
      const long at = curPos;
      const std::string& name = tokenText(Token{flags, value});
      const std::vector<Token>& tokens = curProgram.tokens;
      const size_t after = static_cast<size_t>(at) + 1;
      if (after < tokens.size() && (tokens[after].flags & TK_SPECIAL) &&
          tokens[after].value == SP_LPAREN) {
        if (flags == TOK_COMPOUND) return -1;  // its name is worked out as it runs
        nextToken();
        bool quoted = flags == TOK_FUNCNAME;
        std::string called = quoted ? name : upperNameAt(slotAt(at), name);
        const size_t begin = code.steps.size();
        int count = arguments();
        if (count < 0) return -1;
        ExprStep step;
        // Arguments that call nothing cannot see the expression counter: the call steps it.
        bool calls = false;
        for (size_t k = begin; k < code.steps.size(); ++k) calls = calls || code.steps[k].code == XS_CALL;
        if (!calls) {
          size_t kept = begin;
          for (size_t k = begin; k < code.steps.size(); ++k)
            if (code.steps[k].code != XS_COUNT) code.steps[kept++] = code.steps[k];
          code.steps.resize(kept);
          step.counts = static_cast<uint8_t>(count);
        }
        step.code = XS_CALL;
        step.count = static_cast<uint8_t>(count);
        step.flag = quoted ? 1 : 0;
        step.pos = quoted ? -1 : static_cast<int32_t>(at);
        step.at = static_cast<int32_t>(curPos);
        const BuiltinRow* row = sameCaseless(called, "ARG") ? nullptr : lookupBuiltin(called, quoted);
        if (plainBuiltin(row)) step.builtin = row;
        step.a = text(std::move(called));
        code.steps.push_back(step);
        depth -= count;
        pushed();
        return 1;
      }
      if (flags == TOK_FUNCNAME) {
        ExprStep step;
        step.code = XS_LIT;
        step.a = text(name);
        code.steps.push_back(step);
        pushed();
        return 1;
      }
      ExprStep step;
      step.code = XS_VAR;
      step.flag = flags == TOK_COMPOUND ? 1 : 0;
      step.pos = static_cast<int32_t>(at);
      step.a = text(name);
      text(flags == TOK_COMPOUND ? std::string() : upperName(name));
      code.steps.push_back(step);
      pushed();
      return 1;
    }
    if (flags == TOK_NUMBER || flags == TK_STRING) {
      std::string literal = tokenText(Token{flags, value});
      if (flags == TOK_NUMBER)
        for (char& ch : literal)
          if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
      ExprStep step;
      step.code = XS_LIT;
      step.flag = 1;
      step.a = text(std::move(literal));
      code.steps.push_back(step);
      pushed();
      return 1;
    }
    backToken();
    return 0;
  }

  // The arguments of a call in parentheses, read as parseArgs reads them: their count, or -1.
  int arguments() {
    uint16_t flags = nextToken();
    if (isSpecialToken(flags) && (curValue == SP_SEMICOLON || curValue == SP_RPAREN))
      return curValue == SP_RPAREN ? 0 : -1;
    backToken();
    int count = 0;
    for (;;) {
      if (count >= MAX_ARGS) return -1;
      ++count;
      emit(XS_COUNT);
      if (nextToken() != TOK_BLANK_OP) backToken();
      if (!expr(EXPR_TO_KEYWORD)) return -1;
      flags = nextToken();
      if (isSpecialToken(flags) && curValue == SP_SEMICOLON) return -1;
      if (isSpecialToken(flags) && curValue == SP_RPAREN) break;
      if (!(isSpecialToken(flags) && curValue == SP_COMMA)) return -1;
    }
    return count;
  }
};

// The parsed form of the expression evaluated from the current position up to terminator,
// built the first time; null when the walk must run.
__attribute__((noinline)) const ExprCode* buildExprCode(uint32_t terminator) {
  TokenProgram& program = curProgram;
  const long start = curPos;
  const size_t key = static_cast<size_t>(start + 1);
  if (program.exprAt.size() <= program.tokens.size())
    program.exprAt.resize(program.tokens.size() + 1, nullptr);
  if (key >= program.exprAt.size()) return nullptr;
  if (!program.exprAt[key]) {
    program.exprAt[key] = &kSeenExpr;  // the first run walks
    return nullptr;
  }
  if (program.exprAt[key] != &kSeenExpr) return nullptr;  // another terminator's, or the walk's
  auto code = std::make_shared<ExprCode>();
  code->terminator = terminator;
  code->start = start;
  const uint16_t flags = curFlags;
  const uint32_t value = curValue;
  bool built;
  {
    ExprBuilder builder(*code);
    if (nextToken() != TOK_BLANK_OP) backToken();
    built = builder.expr(terminator) && builder.depth == 1;
    code->end = curPos;
  }
  curPos = start;
  curFlags = flags;
  curValue = value;
  if (!built || code->steps.size() > 0xFFFF) {
    program.exprAt[key] = &kWalkExpr;
    return nullptr;
  }
  program.exprCodes.push_back(std::move(code));
  program.exprAt[key] = program.exprCodes.back().get();
  return program.exprAt[key];
}

inline const ExprCode* exprCodeHere(uint32_t terminator) {
  const std::vector<const ExprCode*>& known = curProgram.exprAt;
  const size_t key = static_cast<size_t>(curPos + 1);
  if (key < known.size()) {
    const ExprCode* code = known[key];
    if (code && code->terminator == terminator) return code;
    if (code && code != &kSeenExpr) return nullptr;
  }
  return buildExprCode(terminator);
}

inline void traceIf(const char* tag, const std::string& value) {
  if (traceBits & TRACE_INTERMEDIATES) traceValue(tag, value);
}

// A variable's value for the step, or null with the literal value written to fallback.
inline const std::string* stepVariable(const ExprCode& code, const ExprStep& step,
                                       VarSlot* slots, std::string& fallback) {
  const std::string& name = code.texts[step.a];
  VarSlot& slot = slots[step.pos];
  const std::string* v = knownValueAt(slot);
  if (!v) v = executing ? getVarAt(slot, name) : varValueAt(slot, name);
  if (v) {
    traceIf(step.flag ? ">C>" : ">V>", *v);
    return v;
  }
  if (step.flag) {
    bool substituted;
    fallback = substTail(name, &substituted);
  } else {
    fallback = code.texts[step.a + 1];
  }
  traceIf(">L>", fallback);
  return nullptr;
}

// Whether the call of the step finds no label of its name (the search looks at labels
// first), as its token's slot remembers it for the running program.
inline bool noLabel(const ExprStep& step, const VarSlot* slots) {
  if (step.pos < 0) return true;  // a quoted name is never a label's
  const VarSlot& site = slots[step.pos];
  return runState.labelSerial != 0 && site.serial == runState.labelSerial &&
         site.labelPosition == NO_LABEL;
}

// The slots of the running program's tokens, one for every token.
inline VarSlot* slotTable() {
  std::vector<VarSlot>& slots = curProgram.slots;
  if (slots.size() < curProgram.tokens.size()) slots.resize(curProgram.tokens.size());
  return slots.data();
}

struct ExprTopGuard {
  size_t base;
  ~ExprTopGuard() { runState.exprTop = base; }
};

// Runs the parsed form; its value is left in the first entry it took (exprValues[base]).
void runExprCode(const ExprCode& code) {
  RunState& rs = runState;
  const size_t base = rs.exprTop;
  const size_t need = base + static_cast<size_t>(code.depth) + 1;
  if (rs.exprValues.size() < need) rs.exprValues.resize(need + 8);
  ExprTopGuard guard{base};
  rs.exprTop = need;
  std::string* v = rs.exprValues.data() + base;
  VarSlot* slots = slotTable();
  const size_t scratch = static_cast<size_t>(code.depth);
  size_t n = 0;
  curPos = code.end;  // messages list the clause from any position inside the expression
  for (const ExprStep& step : code.steps) {
    switch (step.code) {
      case XS_LIT:
        v[n].assign(code.texts[step.a]);
        if (step.flag) traceIf(">L>", v[n]);
        ++n;
        break;
      case XS_EMPTY: v[n++].clear(); break;
      case XS_VAR: {
        const std::string* value = stepVariable(code, step, slots, v[n]);
        if (value) v[n].assign(*value);
        ++n;
        break;
      }
      case XS_PREFIX: {
        std::string& out = v[scratch];
        if (step.op == OP_NOT)
          out.clear();
        else
          out.assign(1, '0');
        applyInto(step.op, out, v[n - 1], false);
        takeString(v[n - 1], out);
        traceIf(">P>", v[n - 1]);
        break;
      }
      case XS_BINOP:
        applyInto(step.op, v[n - 2], v[n - 1], true);
        --n;
        break;
      case XS_BINLIT: {
        const std::string& right = code.texts[step.a];
        if (step.flag) traceIf(">L>", right);
        applyInto(step.op, v[n - 1], right, true);
        break;
      }
      case XS_BINVAR: {
        const std::string* value = stepVariable(code, step, slots, v[scratch]);
        applyInto(step.op, v[n - 1], value ? *value : v[scratch], true);
        break;
      }
      case XS_CALL: {
        const std::string& name = code.texts[step.a];
        const size_t first = n - step.count;
        evalCounter += step.counts;
        curPos = step.at;
        if (!executing) {
          v[first].clear();
        } else if (step.builtin && !(traceBits & TRACE_RESULTS) && noLabel(step, slots)) {
          const auto* row = static_cast<const BuiltinRow*>(step.builtin);
          std::string& result = v[scratch];
          row->handler(name, step.count, v + first, result);
          takeString(v[first], result);
        } else {
          std::optional<std::string> result;
          {
            PooledArgs args;
            for (size_t k = first; k < n; ++k) args.list.emplace_back(std::move(v[k]));
            VarSlot* site = step.pos >= 0 ? &slots[step.pos] : nullptr;
            result = resolveCall(name, args.list, false, step.flag != 0, "FUNCTION", site,
                                 &args.list);
          }
          v = rs.exprValues.data() + base;  // the routine may have made room for more
          slots = slotTable();
          if (!executing) {
            v[first].clear();
          } else {
            if (!result) raiseMessage(809, name);
            takeString(v[first], *result);
          }
        }
        curPos = code.end;
        n = first + 1;
        if (executing) traceIf(">F>", v[first]);
        break;
      }
      case XS_COUNT: ++evalCounter; break;
      default: internalError("expression");
    }
  }
}

// Leaves the cursor where the walk of the expression would have left it.
void placeAtEnd(const ExprCode& code) {
  curPos = code.end;
  const std::vector<Token>& tokens = curProgram.tokens;
  if (curPos >= 0 && curPos < static_cast<long>(tokens.size())) {
    curFlags = tokens[static_cast<size_t>(curPos)].flags;
    curValue = tokens[static_cast<size_t>(curPos)].value;
  } else {
    curFlags = 0;
    curValue = 0;
  }
}

// The parsed form to run for the expression here, or null for the walk: the walk also runs
// while results are traced in detail or the expression is only being skipped.
inline const ExprCode* usableCode(uint32_t terminator) {
  if (!executing || (traceBits & TRACE_INTERMEDIATES)) return nullptr;
  return exprCodeHere(terminator);
}

void evalExprInto(uint32_t terminator, std::string& out) {
  ++evalCounter;
  if (const ExprCode* code = usableCode(terminator)) {
    runExprCode(*code);
    placeAtEnd(*code);
    takeString(out, runState.exprValues[runState.exprTop]);
    return;
  }
  if (nextToken() != TOK_BLANK_OP) backToken();
  exprInto(terminator, out);
}

}  // namespace

const std::string& evalExprValue(uint32_t terminator) {
  ++evalCounter;
  RunState& rs = runState;
  if (const ExprCode* code = usableCode(terminator)) {
    runExprCode(*code);
    placeAtEnd(*code);
    return rs.exprValues[rs.exprTop];
  }
  std::string value;
  if (nextToken() != TOK_BLANK_OP) backToken();
  exprInto(terminator, value);
  if (rs.exprValues.size() <= rs.exprTop) rs.exprValues.resize(rs.exprTop + 8);
  rs.exprValues[rs.exprTop].swap(value);
  return rs.exprValues[rs.exprTop];
}

namespace {

// a equals b (upper case) when a's letters are upper-cased.
bool sameCaseless(std::string_view a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i) {
    char c = a[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != b[i]) return false;
  }
  return i == a.size() && !b[i];
}

// ARG() on the arguments of the routine that called it.
std::string argFunction(const ArgList& args, const ArgList& callerArgs) {
  auto count = static_cast<int32_t>(callerArgs.size());
  if (args.empty()) return std::to_string(count);
  if (args.size() > 2) badArguments();
  int32_t n;
  if (!parseWhole(args[0], n)) badArguments();
  bool inRange = n >= 1 && n <= count;
  if (args.size() == 1) return inRange ? callerArgs[n - 1] : std::string();
  // Only the first letter of the option counts. An argument passed as an empty string counts as
  // omitted, so with the arguments x and "" ARG(2, "E") gives 0 and ARG(2, "O") gives 1; a number
  // out of range answers the same way.
  char option = args[1].empty() ? '\0' : args[1][0];
  if (option >= 'a' && option <= 'z') option = static_cast<char>(option - 'a' + 'A');
  if (option != 'E' && option != 'O') badArguments();
  if (!inRange) return option == 'E' ? "0" : "1";
  bool empty = callerArgs[n - 1].empty();
  return option == 'E' ? truth(!empty) : truth(empty);
}

// Everything a routine call changes, put back when it ends however it ends.
struct CallState {
  std::string name;
  ArgList args;
  int traceDepth, dictLevel, doDepth;
  uint16_t traceBits;
  bool traceFunction;
  NumSettings numeric;
  bool interpretFlag;
  CallState()
      : name(std::move(routineName)),
        args(std::move(routineArgs)),
        traceDepth(::traceDepth),
        dictLevel(::dictLevel),
        doDepth(::doDepth),
        traceBits(::traceBits),
        traceFunction(traceBuiltinUsed),
        numeric(numericSettings),
        interpretFlag(::interpretFlag) {}
  ~CallState() {
    while (::dictLevel > dictLevel) dropLevel();
    routineName = std::move(name);
    // The called routine's argument list is kept for the next call.
    std::vector<ArgList>& pool = runState.spareArgLists;
    if (routineArgs.capacity() != 0 && pool.size() < CALL_LEVELS) {
      routineArgs.clear();
      try {
        pool.push_back(std::move(routineArgs));
      } catch (...) {}  // no room to keep it: it is simply freed
    }
    routineArgs = std::move(args);
    ::traceDepth = traceDepth;
    ::doDepth = doDepth;
    // A setting made by the TRACE function stays in force; that it was made is passed on to
    // the caller (the function's own call ends here too), so the caller keeps it as well.
    if (!traceBuiltinUsed) ::traceBits = traceBits;
    traceBuiltinUsed = traceFunction || traceBuiltinUsed;
    numericSettings = numeric;
    ::interpretFlag = interpretFlag;
  }
};

std::optional<std::string> externalCall(const std::string& name, const ArgList& args,
                                        const char* kind, bool* found) {
  std::optional<std::string> result = hostHooks.callExtension(name, args, found);
  if (*found) return result;
  *found = true;
  std::string path;
  if (!findRexxProgram(name, path)) {
    *found = false;
    return std::nullopt;
  }
  return runProgram(path, args, kind);
}

}  // namespace

namespace {

// The label of that name, remembered in the call's slot while the program's labels last.
std::optional<int32_t> labelAt(const std::string& name, VarSlot* site) {
  if (!site || runState.labelSerial == 0) return findLabel(name);
  if (site->serial != runState.labelSerial) {
    std::optional<int32_t> label = findLabel(name);
    site->serial = runState.labelSerial;
    site->node = nullptr;
    site->labelPosition = label ? *label : NO_LABEL;
  }
  if (site->labelPosition == NO_LABEL) return std::nullopt;
  return site->labelPosition;
}

}  // namespace

std::optional<std::string> resolveCall(const std::string& name, const ArgList& args, bool isTop,
                                       bool quoted, const char* kind, VarSlot* site,
                                       ArgList* spent) {
  CallState saved;
  const ArgList& callerArgs = saved.args;
  interpretFlag = false;
  doDepth = 0;
  routineName = name;
  ++traceDepth;
  traceBuiltinUsed = false;
  std::optional<std::string> result;
  bool found = true;
  if (isTop) {
    routineArgs = args;
    result = callInternal(-1, true);
  } else if (auto label = quoted ? std::nullopt : labelAt(name, site)) {
    if (spent)
      routineArgs.swap(*spent);
    else
      routineArgs = args;
    result = callInternal(*label, false);
  } else if (sameCaseless(name, "ARG")) {
    result = argFunction(args, callerArgs);
  } else {
    // The built-in of a call site is looked up once: the table never changes.
    const BuiltinRow* row;
    if (site && site->builtin) {
      row = site->builtin;
    } else {
      row = lookupBuiltin(name, quoted);
      if (site) site->builtin = row;
    }
    if (row) {
      result.emplace();
      row->handler(name, static_cast<int>(args.size()), args.data(), *result);
    } else {
      routineArgs = args;
      result = externalCall(name, args, kind, &found);
    }
  }
  if (traceBits & TRACE_RESULTS) traceValue("result", result ? *result : "NIL");
  if (!found) raiseMessage(838, name);
  return result;
}

namespace {

// What callInternal puts back when its routine ends.
struct LevelState {
  uint8_t traps;
  long position;
  ElapsedClock clock;
  int level, program, nesting;
  TokenProgram* home;
  explicit LevelState(bool isTop)
      : traps(conditionTraps),
        position(curPos),
        clock(elapsedClock),
        level(callLevel),
        program(programLevel),
        nesting(runState.routineNesting),
        home(labelProgram) {
    // A routine called from an INTERPRET string runs in the program's own tokens.
    if (home && !isTop) {
      std::swap(curProgram, *home);
      labelProgram = nullptr;
    }
  }
  ~LevelState() {
    if (home && !labelProgram) std::swap(curProgram, *home);
    labelProgram = home;
    popjmp(2, {}, level + 1);
    conditionTraps = traps;
    curPos = position;
    elapsedClock = clock;
    callLevel = level;
    programLevel = program;
    runState.routineNesting = nesting;
    runState.routineEnded = false;
  }
};

}  // namespace

std::optional<std::string> callInternal(long start, bool isTop) {
  if (callLevel + 1 >= CALL_LEVELS) raiseMessage(812);
  hostHooks.checkStack();
  LevelState saved(isTop);
  GroupLevel groups;
  ++callLevel;
  if (isTop) programLevel = callLevel;
  resultValue.reset();
  int code = 0;
  for (;;) {
    try {
      try {
        if (code == 0) {
          curPos = start;
          signalTarget = NO_TARGET;
        } else if (code == JUMP_SIGNAL || code == JUMP_CONDITION) {
          curPos = signalTarget;
          signalTarget = NO_TARGET;
          executing = true;
          traceDepth = code == JUMP_SIGNAL ? traceDepth + 1 : 1;
        } else {
          break;
        }
        runState.routineNesting = runState.executeNesting + 1;
        bool ended = false;
        while (!ended) {
          execute();
          ended = runState.routineEnded;
        }
        break;
      } catch (JevRaise& raised) {
        reportError(raised);  // returns only by a jump to a trap
      }
    } catch (LevelJump& jump) {
      if (jump.level != callLevel) throw;
      code = jump.code;
    }
  }
  std::optional<std::string> result = std::move(resultValue);
  resultValue.reset();
  return result;
}

// A label is a name or string at the start of a clause with a colon behind it. The stored position
// is one before its token: a label at token 12 is stored as 11, and the next token read is the
// label itself.
void collectLabels() {
  const std::vector<Token>& tokens = curProgram.tokens;
  bool clauseBegins = true;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if (clauseBegins && (t.flags == TK_SYMBOL || t.flags == TOK_COMPOUND || t.flags == TK_STRING) &&
        i + 1 < tokens.size() && tokens[i + 1].flags == TK_SPECIAL &&
        tokens[i + 1].value == SP_COLON)
      addLabel(tokenText(t), static_cast<int32_t>(i) - 1);
    clauseBegins = t.flags == TOK_CLAUSE_END;
  }
}

namespace {

void raiseNovalue(std::string_view) {
  if (executing && (conditionTraps & TRAP_NOVALUE)) raiseCondition(KW_NOVALUE);
}

// The running program's pieces that a program run replaces.
struct ProgramState {
  TokenProgram program;
  TokenProgram* home = labelProgram;
  long position;
  DictNode* labels;
  uint64_t labelSerial = runState.labelSerial;
  int level, dict;
  uint8_t traps;
  std::string kind;
  ProgramState()
      : program(std::move(curProgram)),
        position(curPos),
        labels(labelDictionary),
        level(programLevel),
        dict(dictLevel),
        traps(conditionTraps),
        kind(programKind) {}
  ~ProgramState() {
    labelProgram = home;
    while (dictLevel > dict) dropLevel();
    curProgram = std::move(program);
    curPos = position;
    labelDictionary = labels;
    runState.labelSerial = labelSerial;
    programLevel = level;
    conditionTraps = traps;
    programKind = kind;
  }
};

}  // namespace

std::optional<std::string> runProgram(const std::string& file, const ArgList& args,
                                      const char* kind) {
  ProgramState saved;
  programRan = true;
  labelProgram = nullptr;
  conditionTraps = 0;
  novalueHook = raiseNovalue;
  bool needCtrlZ = false;
  curProgram = TokenProgram{};
  if (!metaIn(file, needCtrlZ, true)) {
    try {
      tokenize(file, false);
    } catch (const JevRaise& raised) {
      // Reported here, while the traps are the new program's (none): the caller's SIGNAL ON
      // SYNTAX comes back only with the caller's state, after the report.
      reportError(raised);
    }
    metaOut(file, false, needCtrlZ);  // silently: a file that cannot take it still runs
  }
  curProgram.fileName = file;
  labelDictionary = crDictionary();
  runState.labelSerial = levelSerial[dictLevel];
  crDictionary();
  collectLabels();
  programKind = kind;
  return resolveCall("top level", args, true, false, kind);
}
