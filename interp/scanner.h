// Scanner of quill: turns a program text or INTERPRET string into tokens, one per nextsymbol
// call, into the global look-ahead token. Knows nothing of clauses beyond the context keywords
// the compiler switches on through symbolstat.
#pragma once

#include "values/lstr.h"

// Token codes (the value of symbol). 4, 5, 7, 9, 28, 29, 31 and 37 are never produced.
enum RxToken : int {
  SYM_NAME = 0,  // variable or keyword symbol
  SYM_FUNCTION = 1,  // symbol or string directly followed by "(" (consumed)
  SYM_CONST = 2,  // number, constant symbol or quoted string
  SYM_LPAREN = 3,
  SYM_PLUS = 6,
  SYM_MINUS = 8,
  SYM_NOT = 10,
  SYM_EQ = 11,  // =
  SYM_SEQ = 12,  // ==
  SYM_NE = 13,  // <> >< /= \=
  SYM_SNE = 14,  // /== \==
  SYM_LE = 15,  // <= =< \>
  SYM_GE = 16,  // >= => \<
  SYM_LT = 17,
  SYM_GT = 18,
  SYM_SLE = 19,  // <<= =<< \>>
  SYM_SGE = 20,  // >>= =>> \<<
  SYM_SLT = 21,  // <<
  SYM_SGT = 22,  // >>
  SYM_MUL = 23,
  SYM_DIV = 24,
  SYM_MOD = 25,  // //
  SYM_IDIV = 26,  // %
  SYM_RPAREN = 27,
  SYM_DOT = 30,  // a lone period
  SYM_POW = 32,  // **
  SYM_AND = 33,
  SYM_OR = 34,
  SYM_XOR = 35,  // &&
  SYM_CONCAT = 36,  // ||
  SYM_COMMA = 38,
  SYM_EOC = 39,  // ";" or a line end
  SYM_TO = 40,  // TO BY FOR UNTIL WHILE: only in a DO header (symbolstat 2)
  SYM_BY = 41,
  SYM_FOR = 42,
  SYM_UNTIL = 43,
  SYM_WHILE = 44,
  SYM_THEN = 45,  // only in an IF or WHEN condition (symbolstat 3)
  SYM_WITH = 46,  // only in PARSE VALUE (symbolstat 5)
  SYM_LABEL = 47,  // symbol followed by ":" (consumed)
  SYM_EOS = 48,  // end of source
};

// Contexts of symbolstat, set by the clause compilers.
enum RxScanContext : int {
  STAT_NONE = 0,
  STAT_BODY = 1,  // inside a DO or SELECT body
  STAT_DOHEADER = 2,  // in a DO header
  STAT_CONDITION = 3,  // in an IF or WHEN condition, THEN expected
  STAT_INSTRUCTION = 4,  // after THEN or ELSE, an instruction must follow
  STAT_PARSEVALUE = 5,  // in PARSE VALUE, WITH expected
};

// Longest symbol (and longest string less one) a token may hold.
constexpr unsigned SYMBOL_CAPACITY = 255;

extern int symbol;  // code of the current token
extern Lstr symbolstr;  // its text: name upper-cased, string value, operator characters
extern int symbolisstr;  // 1 when the token came from a quoted string
extern int symbolhasdot;  // variable with a tail: 1-based position of its first "."
extern int symbolPrevBlank;  // blanks separated this token from the previous one
extern int NextBlank;  // the character behind the token is a blank, tab or comma
extern const char* symbolptr;  // scan position; none when no text is being compiled
extern const char* symbolprevptr;  // start of the current token
extern int symboline;  // line of the scan position, from 1
extern int symbolprevline;  // line of the current token's first character
extern int symbolstat;  // context, see RxScanContext
extern int commentfound;  // the last scanner step skipped a comment
extern Lstr* ProgStr;  // the text being scanned
extern int InitNextch;  // 0 until the first nextsymbol on a new text
extern int _in_nextsymbol;  // 1 while nextsymbol runs (error reports locate the token)

// Starts scanning text: appends a newline (the text grows by one character), NUL-terminates
// it and resets the scanner. A first line starting with "#!" is skipped up to its line end.
void InitNextsymbol(Lstr* text);

// Reads the next token into symbol, symbolstr and the flags.
void nextsymbol();

// The one way the scanner and the compiler raise an error: through the error hook, with the
// error number, sub-number and an optional insert (usually the token text). Never returns.
[[noreturn]] void RxCompileError(int errnum, int subnum, const Lstr* insert = nullptr);
