// PARSE, ARG and PULL of quill. The source words leave the string to be parsed on top of the
// stack; the template compiler then emits OP_PARSE and one pattern or assignment word per
// template element. A target (a name or ".") is held back until the next element shows how
// its piece ends: another target means "the next word", a pattern means "up to the pattern",
// the end of the template means "the rest".
#include "interp/parse.h"

#include "interp/compiler.h"
#include "interp/expr.h"
#include "interp/literals.h"
#include "interp/scanner.h"
#include "values/number.h"

namespace {

// OP_LOADOPT kinds whose texts PARSE NUMERIC joins: digits, fuzz, form.
constexpr int NumericKinds[] = {OPT_DIGITS, OPT_FUZZ, OPT_FORM};
// And PARSE SOURCE: system, call type, program file, interpreter, command processor.
constexpr int SourceKinds[] = {OPT_SYSTEM, OPT_CALLTYPE, OPT_SOURCEFILE, OPT_PROGRAM, OPT_SHELL};

// The texts of kinds joined by single blanks: one target slot per join, filled from the top
// down, so the first slot ends holding the whole text.
template <std::size_t N>
void joinOptions(const int (&kinds)[N]) {
  for (std::size_t i = 1; i < N; i++) emit(OP_PUSHTMP);
  loadOption(kinds[0]);
  for (std::size_t i = 1; i < N; i++) {
    loadOption(kinds[i]);
    emit(OP_BCONCAT);
    TraceByte(TAG_NONE);
  }
}

// The template scanner's view of the current token. A symbol or string directly followed by
// "(" arrives as one function-name token with the "(" consumed; the template treats it as the
// element it names followed by a "(" of its own.
class Template {
 public:
  // The template of any source but PARSE VAR: the string is on top of the stack.
  Template() = default;
  // The template of PARSE VAR var: the template's first word also loads the variable. A simple
  // variable's string value is read in place when no target names it; any other is copied.
  Template(BinLeaf* var, bool simple) : var_(var), source_(simple ? var : nullptr) {}

  void compile() {
    const std::size_t start = CompileCodeLen;
    if (var_)
      emitLeaf(OP_PARSELOAD, var_, TAG_VARIABLE);
    else
      emit(OP_PARSE);
    if (symbol == SYM_FUNCTION) split();
    while (symbol != SYM_COMMA && symbol != SYM_EOC) element();
    if (pending_) {
      emit(OP_PEND);
      flush();
    }
    emit(OP_POP, 1);
    if (var_ && !source_) _CodePatch(start, OP_PARSELOADC);
  }

 private:
  bool pending_ = false;  // a target waits for its piece's end
  BinLeaf* target_ = nullptr;  // its pool leaf; none for "."
  bool stem_ = false;  // the target is a stem
  bool lparen_ = false;  // the current token was followed by a consumed "("
  BinLeaf* var_ = nullptr;  // the variable of PARSE VAR, loaded by the template's first word
  const BinLeaf* source_ = nullptr;  // var_ while it is simple and no target names it

  // Reads on: to the "(" that the function-name token swallowed, or to the next token.
  void advance() {
    if (lparen_) {
      lparen_ = false;
      symbol = SYM_LPAREN;
      return;
    }
    nextsymbol();
    if (symbol == SYM_FUNCTION) split();
  }

  // A function-name token becomes the string, number or name it starts with.
  void split() {
    lparen_ = true;
    const char first = symbolstr.len > 0 ? symbolstr.buf[0] : '\0';
    if (symbolisstr || (first >= '0' && first <= '9') || first == '.')
      symbol = SYM_CONST;
    else
      symbol = SYM_NAME;
  }

  // The pending target takes the piece that the words before it delimited; with word, the
  // next blank-delimited word is delimited first (PWORD, in one word with a variable's PVARTO).
  void flush(bool word = false) {
    if (!pending_) return;
    if (word && (!target_ || stem_)) emit(OP_PWORD);
    if (target_) {
      if (target_ == source_) source_ = nullptr;
      emitLeaf(word && !stem_ ? OP_PWORDTO : OP_PVARTO, target_, TAG_RESULT);
      // A stem takes its piece as an assignment to it does: every element it has gets it too.
      if (stem_) {
        emit(OP_STEMASSIGN);
        _CodeAddPtr(target_);
      }
    } else {
      emit(OP_PDOT);
      TraceByte(TAG_DOT);
    }
    pending_ = false;
    target_ = nullptr;
  }

  // A number token that must be a whole number: its pool leaf. A token that is no number at
  // all raises 38.sub.
  BinLeaf* wholeNumber(int sub) {
    if (symbol != SYM_CONST || symbolisstr) RxCompileError(38, sub, tokenText());
    const int cls = _Lisnum(&symbolstr);
    if (cls == 0) RxCompileError(38, sub, &symbolstr);
    if (cls != 1 && !Lisint32(lLastScannedNumber)) RxCompileError(26, 4, &symbolstr);
    return _Add2Lits(&symbolstr, 0);
  }

  // A whole-number position: one word carrying the number when it is a 32-bit integer, else
  // the literal converted at run time, whose error is then raised there as before.
  void literalPosition(int sub, RxOpcode fused, RxOpcode op) {
    BinLeaf* leaf = wholeNumber(sub);
    const Lstr* key = &leaf->key;
    int32_t n = 0;
    bool known = false;
    if (key->type == LINTEGER) {
      n = Lrdint(key);
      known = true;
    } else if (key->type == LSTRING && _Lisnum(key) != 0 && Lisint32(lLastScannedNumber)) {
      n = static_cast<int32_t>(lLastScannedNumber);
      known = true;
    }
    if (known) {
      emit(fused);
      _CodeAddDWord(static_cast<RxWord>(static_cast<uint32_t>(n)));
    } else {
      pushLiteral(leaf, TAG_NONE);
      emit(OP_TOINT);
      emit(op);
    }
  }

  // "(" name ")": pushes the variable's value; the current token is the "(".
  void variablePattern() {
    advance();
    if (symbol != SYM_NAME) RxCompileError(19, 7, tokenText());
    emitLeaf(OP_LOAD, _Add2Lits(&symbolstr, symbolhasdot), TAG_NONE);
    advance();
    if (symbol != SYM_RPAREN) RxCompileError(46, 1, tokenText());
    advance();
  }

  // A position after "+", "-" or "=": a whole number or a variable pattern, as an integer.
  // A minus pushes a slot of its own first, so that the negation has a target and the parse
  // source below it stays untouched.
  void position(bool negate, RxOpcode op, RxOpcode fused) {
    advance();
    if (!negate && symbol != SYM_LPAREN) {
      literalPosition(2, fused, op);
      advance();
      return;
    }
    if (negate) emit(OP_PUSHTMP);
    if (symbol == SYM_LPAREN) {
      variablePattern();
    } else {
      pushLiteral(wholeNumber(2), TAG_NONE);
      advance();
    }
    emit(OP_TOINT);
    if (negate) {
      emit(OP_NEG);
      TraceByte(TAG_NONE);
    }
    emit(op);
  }

  void element() {
    switch (symbol) {
      case SYM_NAME:
      case SYM_DOT:
        if (pending_) {
          // Another target follows: the pending one takes the next word.
          flush(true);
          return;
        }
        pending_ = true;
        target_ = symbol == SYM_NAME ? _Add2Lits(&symbolstr, symbolhasdot) : nullptr;
        stem_ = symbol == SYM_NAME && symbolhasdot == 0 && symbolstr.len > 0 &&
                symbolstr.buf[symbolstr.len - 1] == '.';
        advance();
        return;
      case SYM_CONST:
        if (symbolisstr) {
          emit(OP_PLITP);
          _CodeAddPtr(_Add2Lits(&symbolstr, 0));
        } else {
          literalPosition(1, OP_PABSN, OP_PABS);
        }
        advance();
        break;
      case SYM_LPAREN:
        variablePattern();
        emit(OP_PLIT);
        break;
      case SYM_PLUS:
      case SYM_MINUS: position(symbol == SYM_MINUS, OP_PREL, OP_PRELN); break;
      case SYM_EQ: position(false, OP_PABS, OP_PABSN); break;
      default: RxCompileError(38, 0);
    }
    flush();
  }
};

// PARSE ARG and ARG: one template per argument, separated by commas.
void argTemplates(bool upper) {
  for (RxWord k = 0;; k++) {
    emit(OP_LOADARG, k);
    // PARSE makes its own private copy; UPPER changes the value first and needs one before it.
    if (upper) {
      emit(OP_COPY2TMP);
      emit(OP_UPPERTOP);
    }
    C_template();
    if (symbol != SYM_COMMA) return;
    nextsymbol();
  }
}

}  // namespace

void C_template() { Template().compile(); }

void C_parse() {
  bool upper = false;
  if (isKeyword("UPPER")) {
    upper = true;
    nextsymbol();
  }
  const int sub = upper ? 13 : 12;
  if (symbol != SYM_NAME) RxCompileError(25, sub, tokenText());
  bool value = false;
  if (isKeyword("ARG")) {
    nextsymbol();
    argTemplates(upper);
    return;
  }
  if (isKeyword("EXTERNAL") || isKeyword("LINEIN")) {
    nextsymbol();
    emit(OP_LINEIN);
  } else if (isKeyword("NUMERIC")) {
    nextsymbol();
    joinOptions(NumericKinds);
  } else if (isKeyword("PULL")) {
    nextsymbol();
    emit(OP_PULL);
  } else if (isKeyword("VAR")) {
    nextsymbol();
    if (symbol != SYM_NAME) RxCompileError(38, 0);
    BinLeaf* var = _Add2Lits(&symbolstr, symbolhasdot);
    const bool simple = symbolhasdot == 0 && symbolstr.len > 0 &&
                        symbolstr.buf[symbolstr.len - 1] != '.';
    nextsymbol();
    // PARSE makes its own private copy; only UPPER, which changes the value first, needs one
    // before it. A compound variable or a stem may be changed through a target of another name.
    if (upper) {
      emitLeaf(OP_LOAD, var, TAG_VARIABLE);
      emit(OP_COPY2TMP);
      emit(OP_UPPERTOP);
      if (isKeyword("WITH")) nextsymbol();
      Template().compile();
      return;
    }
    if (isKeyword("WITH")) nextsymbol();
    Template(var, simple).compile();
    return;
  } else if (isKeyword("SOURCE")) {
    nextsymbol();
    joinOptions(SourceKinds);
  } else if (isKeyword("VALUE")) {
    value = true;
    // WITH ends the expression only here; the template after it scans as usual.
    const int saved = symbolstat;
    symbolstat = STAT_PARSEVALUE;
    nextsymbol();
    // PARSE makes its own private copy: only UPPER, which changes the value first, needs one.
    C_expr(upper ? 1 : 2);
    if (symbol != SYM_WITH) RxCompileError(38, 3);
    symbolstat = saved;
    nextsymbol();
  } else if (isKeyword("AUTHOR")) {
    nextsymbol();
    loadOption(OPT_AUTHOR);
  } else if (isKeyword("VERSION")) {
    nextsymbol();
    loadOption(OPT_VERSION);
  } else {
    RxCompileError(25, sub, &symbolstr);
  }
  if (upper) emit(OP_UPPERTOP);
  if (!value && isKeyword("WITH")) nextsymbol();
  C_template();
}

void C_arg() {
  if (symbol == SYM_COMMA) nextsymbol();
  argTemplates(true);
}

void C_pull() {
  emit(OP_PULL);
  emit(OP_UPPERTOP);
  C_template();
}
