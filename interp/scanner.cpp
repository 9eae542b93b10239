// Scanner of quill: blanks, nested comments, line counting, symbols, numbers, strings with their
// radix suffixes, operators, labels, function names and the continuation comma.
#include "interp/scanner.h"

#include "values/arith.h"
#include "values/convert.h"

int symbol = SYM_EOC;
Lstr symbolstr;
int symbolisstr;
int symbolhasdot;
int symbolPrevBlank;
int NextBlank;
const char* symbolptr;
const char* symbolprevptr;
int symboline;
int symbolprevline;
int symbolstat;
int commentfound;
Lstr* ProgStr;
int InitNextch;
int _in_nextsymbol;

// End of the text being scanned: the position of its terminating NUL. A NUL byte before it
// is an invalid character, not the end of the program.
static const char* textend;

void RxCompileError(int errnum, int subnum, const Lstr* insert) {
  if (insert) Lraise(errnum, subnum, {insert});
  Lraise(errnum, subnum);
}

static bool atend() { return symbolptr >= textend; }

static unsigned char cur() { return static_cast<unsigned char>(*symbolptr); }
static unsigned char ahead(int n) {
  // The text is NUL-terminated, so looking one past the end reads the NUL, never beyond it.
  return symbolptr + n <= textend ? static_cast<unsigned char>(symbolptr[n]) : 0;
}

static bool isblank_(unsigned char c) { return c == ' ' || c == '\t'; }
static bool isletter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
static bool isdigit_(unsigned char c) { return c >= '0' && c <= '9'; }
static bool isnamestart(unsigned char c) {
  return isletter(c) || c == '!' || c == '#' || c == '$' || c == '?' || c == '@' || c == '_';
}
static bool isnotsign(unsigned char c) { return c == '\\' || c == '^' || c == '~'; }

// Skips the comments that start at the scan position, nested ones included.
static void skipcomments() {
  commentfound = 0;
  while (!atend() && symbolptr[0] == '/' && ahead(1) == '*') {
    const char *opening = symbolptr;
    const int openingline = symboline;
    int depth = 1;
    symbolptr += 2;
    while (depth > 0) {
      if (atend()) {
        // The report names the line where the comment opens, and shows it from there.
        symbolptr = symbolprevptr = opening;
        symboline = openingline;
        RxCompileError(6, 1);
      }
      if (symbolptr[0] == '/' && ahead(1) == '*') {
        depth++;
        symbolptr += 2;
      } else if (symbolptr[0] == '*' && ahead(1) == '/') {
        depth--;
        symbolptr += 2;
      } else {
        if (*symbolptr == '\n') symboline++;
        symbolptr++;
      }
    }
    commentfound = 1;
  }
}

// Moves the scan position. Mode -1: stays, then skips comments; 0: one character, then skips
// comments; 1: one character only (inside strings). Every line end passed is counted, also
// inside a string, so the lines behind a string that spans lines keep their numbers.
static void nextchar(int mode) {
  if (mode >= 0 && !atend()) {
    if (*symbolptr == '\n') symboline++;
    symbolptr++;
  }
  if (mode <= 0) skipcomments();
}

static void store(unsigned char c) {
  if (symbolstr.len >= SYMBOL_CAPACITY) RxCompileError(30, 0);
  Lfx(&symbolstr, symbolstr.len + 1);
  symbolstr.buf[symbolstr.len++] = static_cast<char>(c);
  symbolstr.buf[symbolstr.len] = '\0';
}

static void settext(const char* s) {
  symbolstr.len = 0;
  symbolstr.type = 0;
  while (*s) store(static_cast<unsigned char>(*s++));
}

// Reads a symbol. In number mode the number flag decides whether a sign after "E" belongs to
// the symbol (an exponent) and whether the symbol's "." marks a tail.
static void identifier(bool numbermode) {
  symbolisstr = 0;
  symbolhasdot = 0;
  commentfound = 0;
  bool num = numbermode, sawE = false, sawdot = false;
  for (;;) {
    unsigned char c = cur();
    if (atend()) break;
    if (commentfound && c != '(' && c != ':') break;
    unsigned char u = l2u[c];
    if (isnamestart(c)) {
      if (num) {
        if (u == 'E' && !sawE)
          sawE = true;
        else
          num = false;
      }
      store(u);
      nextchar(0);
    } else if (isdigit_(c)) {
      store(c);
      nextchar(0);
    } else if (c == '+' || c == '-') {
      if (!num || symbolstr.len == 0 || symbolstr.buf[symbolstr.len - 1] != 'E') break;
      store(c);
      nextchar(0);
    } else if (c == '.') {
      store(c);
      bool first = !sawdot;
      sawdot = true;
      if (first) symbolhasdot = static_cast<int>(symbolstr.len);
      if (num) {
        symbolhasdot = 0;
        if (!first) num = false;
      }
      nextchar(0);
    } else if (c == '(') {
      nextchar(0);
      symbol = SYM_FUNCTION;
      break;
    } else if (c == ':') {
      nextchar(0);
      symbol = SYM_LABEL;
      break;
    } else if (isblank_(c)) {
      NextBlank = 1;
      while (!atend() && isblank_(cur())) nextchar(0);
      if (!atend() && cur() == ':') {
        nextchar(0);
        symbol = SYM_LABEL;
      }
      break;
    } else {
      break;
    }
  }
  if (symbol != SYM_NAME) {
    symbolhasdot = 0;
    return;
  }
  // A stem name (its only "." is its last character) has no tail.
  if (symbolhasdot == static_cast<int>(symbolstr.len)) symbolhasdot = 0;
  struct Keyword {
    int stat;
    const char* text;
    int code;
  };
  static const Keyword keywords[] = {
      {STAT_DOHEADER, "TO", SYM_TO},       {STAT_DOHEADER, "BY", SYM_BY},
      {STAT_DOHEADER, "FOR", SYM_FOR},     {STAT_DOHEADER, "UNTIL", SYM_UNTIL},
      {STAT_DOHEADER, "WHILE", SYM_WHILE}, {STAT_CONDITION, "THEN", SYM_THEN},
      {STAT_PARSEVALUE, "WITH", SYM_WITH},
  };
  for (const Keyword& k : keywords)
    if (symbolstat == k.stat && Lcmp(&symbolstr, k.text) == 0) symbol = k.code;
}

// Applies the radix suffix letter (upper case) to the string value in symbolstr: a binary or
// hexadecimal string (blanks only between groups) becomes its characters, "H" its number.
static void radix(unsigned char letter) {
  if (Ldatatype(&symbolstr, letter == 'B' ? 'B' : 'X') != 1) RxCompileError(15, 0);
  Ltemp value, hex;
  if (letter == 'B') {
    Lb2x(hex, &symbolstr);
    Lx2c(value, hex);
  } else if (letter == 'X') {
    Lx2c(value, &symbolstr);
  } else {
    Lx2d(hex, &symbolstr, 0);
    Lview text(hex);
    Lbcpy(value, text.p, text.n);
  }
  Lstrcpy(&symbolstr, value);
  Lfx(&symbolstr, symbolstr.len);
  symbolstr.buf[symbolstr.len] = '\0';
}

static bool issymbolchar(unsigned char c) { return isnamestart(c) || isdigit_(c) || c == '.'; }

// Reads a quoted string; the opening quote is the current character.
static void literal() {
  const unsigned char quote = cur();
  symbol = SYM_CONST;
  symbolisstr = 1;
  symbolhasdot = 0;
  nextchar(1);
  for (;;) {
    if (symbolstr.len >= SYMBOL_CAPACITY) RxCompileError(30, 0);
    if (atend()) RxCompileError(6, quote == '\'' ? 2 : 3);
    unsigned char c = cur();
    if (c != quote) {
      store(c == '\n' ? ' ' : c);
      nextchar(1);
      continue;
    }
    nextchar(0);
    if (atend()) break;
    c = cur();
    if (c == '(') {
      nextchar(0);
      symbol = SYM_FUNCTION;
      return;
    }
    if (commentfound) break;
    unsigned char u = l2u[c];
    if ((u == 'B' || u == 'X' || u == 'H') && !issymbolchar(ahead(1))) {
      radix(u);
      nextchar(0);
      break;
    }
    if (c == quote) {
      store(c);
      nextchar(1);
      continue;
    }
    break;
  }
}

// Stores an operator of n characters and moves past it; only the move past its last character
// skips a comment, so a comment never joins two operator characters.
static void operatorsym(int code, int n) {
  symbol = code;
  for (int i = 0; i < n; i++) {
    store(cur());
    nextchar(i + 1 < n ? 1 : 0);
  }
}

// Reads one token without the comma rule.
static void scantoken() {
  symbolstr.len = 0;
  symbolstr.type = 0;
  if (symbolstr.buf) symbolstr.buf[0] = '\0';
  symbolPrevBlank = NextBlank;
  NextBlank = 0;
  symbolisstr = 0;
  symbolhasdot = 0;
  while (!atend() && isblank_(cur())) nextchar(0);
  symbolprevptr = symbolptr;
  symbolprevline = symboline;
  if (atend()) {
    switch (symbolstat) {
      case STAT_BODY:
      case STAT_INSTRUCTION: RxCompileError(14, 0);
      case STAT_CONDITION: RxCompileError(18, 0);
      case STAT_DOHEADER:
      case STAT_PARSEVALUE: RxCompileError(20, 0);
      default: break;
    }
    symbol = SYM_EOS;
    return;
  }
  const unsigned char c = cur();
  const unsigned char c1 = ahead(1), c2 = ahead(2);
  symbol = SYM_NAME;
  if (isnamestart(c)) {
    identifier(false);
  } else if (isdigit_(c)) {
    symbol = SYM_CONST;
    identifier(true);
  } else {
    switch (c) {
      case ';':
      case '\n': operatorsym(SYM_EOC, 1); break;
      case '.':
        if (isblank_(c1) || c1 == ',' || c1 == ';' || c1 == '\r' || c1 == '\n') {
          operatorsym(SYM_DOT, 1);
        } else {
          symbol = SYM_CONST;
          identifier(true);
        }
        break;
      case '\'':
      case '"': literal(); break;
      case ',': operatorsym(SYM_COMMA, 1); break;
      case '(': operatorsym(SYM_LPAREN, 1); break;
      case ')': operatorsym(SYM_RPAREN, 1); break;
      case '+': operatorsym(SYM_PLUS, 1); break;
      case '-': operatorsym(SYM_MINUS, 1); break;
      case '%': operatorsym(SYM_IDIV, 1); break;
      case '*':
        if (c1 == '/') RxCompileError(35, 0);
        if (c1 == '*')
          operatorsym(SYM_POW, 2);
        else
          operatorsym(SYM_MUL, 1);
        break;
      case ':': RxCompileError(20, 0);
      case '=':
        if (c1 == '=')
          operatorsym(SYM_SEQ, 2);
        else if (c1 == '<')
          c2 == '<' ? operatorsym(SYM_SLE, 3) : operatorsym(SYM_LE, 2);
        else if (c1 == '>')
          c2 == '>' ? operatorsym(SYM_SGE, 3) : operatorsym(SYM_GE, 2);
        else
          operatorsym(SYM_EQ, 1);
        break;
      case '<':
        if (c1 == '<')
          c2 == '=' ? operatorsym(SYM_SLE, 3) : operatorsym(SYM_SLT, 2);
        else if (c1 == '=')
          operatorsym(SYM_LE, 2);
        else if (c1 == '>')
          operatorsym(SYM_NE, 2);
        else
          operatorsym(SYM_LT, 1);
        break;
      case '>':
        if (c1 == '>')
          c2 == '=' ? operatorsym(SYM_SGE, 3) : operatorsym(SYM_SGT, 2);
        else if (c1 == '=')
          operatorsym(SYM_GE, 2);
        else if (c1 == '<')
          operatorsym(SYM_NE, 2);
        else
          operatorsym(SYM_GT, 1);
        break;
      case '/':
        if (c1 == '=')
          c2 == '=' ? operatorsym(SYM_SNE, 3) : operatorsym(SYM_NE, 2);
        else if (c1 == '/')
          operatorsym(SYM_MOD, 2);
        else
          operatorsym(SYM_DIV, 1);
        break;
      case '&': c1 == '&' ? operatorsym(SYM_XOR, 2) : operatorsym(SYM_AND, 1); break;
      case '|': c1 == '|' ? operatorsym(SYM_CONCAT, 2) : operatorsym(SYM_OR, 1); break;
      default:
        if (!isnotsign(c)) RxCompileError(13, 0);
        if (c1 == '=')
          c2 == '=' ? operatorsym(SYM_SNE, 3) : operatorsym(SYM_NE, 2);
        else if (c1 == '>')
          c2 == '>' ? operatorsym(SYM_SLE, 3) : operatorsym(SYM_LE, 2);
        else if (c1 == '<')
          c2 == '<' ? operatorsym(SYM_SGE, 3) : operatorsym(SYM_GE, 2);
        else
          operatorsym(SYM_NOT, 1);
        break;
    }
  }
  if (!atend()) {
    unsigned char b = cur();
    if (isblank_(b) || b == ',') NextBlank = 1;
  }
}

// Everything the comma's look-ahead may change, so that backing up restores all of it.
struct ScanState {
  const char* ptr;
  const char* prevptr;
  int line, prevline, prevblank, nextblank, comment, isstr, hasdot;
};

static ScanState savestate() {
  return {symbolptr, symbolprevptr, symboline,   symbolprevline, symbolPrevBlank,
          NextBlank, commentfound,  symbolisstr, symbolhasdot};
}

static void restorestate(const ScanState& s) {
  symbolptr = s.ptr;
  symbolprevptr = s.prevptr;
  symboline = s.line;
  symbolprevline = s.prevline;
  symbolPrevBlank = s.prevblank;
  NextBlank = s.nextblank;
  commentfound = s.comment;
  symbolisstr = s.isstr;
  symbolhasdot = s.hasdot;
}

void nextsymbol() {
  if (!InitNextch) {
    nextchar(-1);
    commentfound = 0;
    InitNextch = 1;
  }
  _in_nextsymbol = 1;
  bool continued = false;
  for (;;) {
    scantoken();
    if (symbol != SYM_COMMA) break;
    // The comma rule: a comma that ends a line (behind blanks and comments) continues the
    // clause on the next line; any other comma is a token of its own.
    const ScanState atcomma = savestate();
    scantoken();
    if (symbol == SYM_EOC && *symbolprevptr == '\n') {
      continued = true;
      continue;
    }
    restorestate(atcomma);
    symbol = SYM_COMMA;
    settext(",");
    symbolPrevBlank = 1;
    commentfound = 0;
    break;
  }
  if (continued) symbolPrevBlank = 1;
  _in_nextsymbol = 0;
}

void InitNextsymbol(Lstr* text) {
  Lcat(text, "\n");
  Lfx(&symbolstr, SYMBOL_CAPACITY);
  symbolstr.len = 0;
  symbolstr.type = 0;
  symbolstr.buf[0] = '\0';
  ProgStr = text;
  symbolptr = text->buf;
  textend = text->buf + text->len;
  text->buf[text->len] = '\0';
  symbolprevptr = symbolptr;
  symbol = SYM_EOC;
  symboline = 1;
  symbolprevline = 1;
  InitNextch = 0;
  NextBlank = 0;
  symbolstat = STAT_NONE;
  symbolPrevBlank = 0;
  commentfound = 0;
  _in_nextsymbol = 0;
  if (text->len >= 2 && text->buf[0] == '#' && text->buf[1] == '!')
    while (*symbolptr != '\n') symbolptr++;
}
