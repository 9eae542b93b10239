// The built-in function table of quill: one row per function (name, handler, code), the
// lookup that the compiler asks for every function-call name, functions registered while the
// interpreter runs, and the argument checks that every handler makes first.
#pragma once

#include <cstdint>

#include "interp/frames.h"
#include "interp/hooks.h"
#include "values/lstr.h"

// The built-in functions, in ascending byte order of name: name, handler, and the function code
// that tells the handler which of its family is meant. The two names of one function share its
// code (CENTER, CENTRE); INOT's 0 is its handler's own, apart from ABBREV's; 86 and 87 are not
// used. The real-mode build (QUILL16) has three rows
// more, IMPORT with code 75, INTR and PORT with 87 and 88, so that every code from 75 up is one
// higher there (RX_UP); its LOAD and IMPORT are one-string functions of R_S.
#ifdef QUILL16
#define RX_UP(code) ((code) + 1)
#define RX_REALMODE(row) row
#define RX_LOAD_HANDLER R_S
#else
#define RX_UP(code) code
#define RX_REALMODE(row)
#define RX_LOAD_HANDLER R_load
#endif
// clang-format off
#define RX_BUILTINS(X) \
  X(ABBREV,     R_SSoI,        0) \
  X(ABS,        R_abs_sign,    RX_UP(88)) \
  X(ACOS,       R_math,        RX_UP(89)) \
  X(ADDR,       R_SoSoS,       1) \
  X(ADDRESS,    R_O,           2) \
  X(ARG,        R_arg,         3) \
  X(ASIN,       R_math,        RX_UP(90)) \
  X(ATAN,       R_math,        RX_UP(91)) \
  X(ATAN2,      R_atanpow,     RX_UP(92)) \
  X(B2X,        R_S,           RX_UP(77)) \
  X(BITAND,     R_SoSoC,       4) \
  X(BITOR,      R_SoSoC,       5) \
  X(BITXOR,     R_SoSoC,       6) \
  X(C2D,        R_SoI,         11) \
  X(C2X,        R_S,           12) \
  X(CENTER,     R_SIoC,        9) \
  X(CENTRE,     R_SIoC,        9) \
  X(CHANGESTR,  R_changestr,   RX_UP(75)) \
  X(CHARIN,     R_charlinein,  RX_UP(79)) \
  X(CHAROUT,    R_charlineout, RX_UP(80)) \
  X(CHARS,      R_charslines,  RX_UP(83)) \
  X(CLOSE,      R_close,       10) \
  X(COMPARE,    R_compare,     7) \
  X(COPIES,     R_copies,      8) \
  X(COS,        R_math,        RX_UP(93)) \
  X(COSH,       R_math,        RX_UP(94)) \
  X(COUNTSTR,   R_SS,          RX_UP(76)) \
  X(D2C,        R_IoI,         17) \
  X(D2X,        R_IoI,         18) \
  X(DATATYPE,   R_datatype,    14) \
  X(DATE,       R_C,           13) \
  X(DELSTR,     R_SIoI,        15) \
  X(DELWORD,    R_SIoI,        16) \
  X(DESBUF,     R_O,           71) \
  X(DIGITS,     R_O,           19) \
  X(DROPBUF,    R_dropbuf,     73) \
  X(EOF,        R_eof,         21) \
  X(ERRORTEXT,  R_errortext,   20) \
  X(EXP,        R_math,        RX_UP(95)) \
  X(FIND,       R_SSoI,        23) \
  X(FLUSH,      R_flush,       24) \
  X(FORM,       R_O,           25) \
  X(FORMAT,     R_format,      26) \
  X(FUZZ,       R_O,           27) \
  X(GETENV,     R_S,           22) \
  X(HASHVALUE,  R_S,           74) \
  X(IAND,       R_bitwise,     RX_UP(106)) \
  RX_REALMODE(X(IMPORT, R_S, 75)) \
  X(INDEX,      R_SSoI,        29) \
  X(INOT,       R_not,         0) \
  X(INSERT,     R_SSoIoIoC,    30) \
  RX_REALMODE(X(INTR, R_intr, 87)) \
  X(IOR,        R_bitwise,     RX_UP(107)) \
  X(IXOR,       R_bitwise,     RX_UP(108)) \
  X(JUSTIFY,    R_SIoC,        28) \
  X(LASTPOS,    R_SSoI,        31) \
  X(LEFT,       R_SIoC,        32) \
  X(LENGTH,     R_S,           33) \
  X(LINEIN,     R_charlinein,  RX_UP(81)) \
  X(LINEOUT,    R_charlineout, RX_UP(82)) \
  X(LINES,      R_charslines,  RX_UP(84)) \
  X(LOAD,       RX_LOAD_HANDLER, 34) \
  X(LOG,        R_math,        RX_UP(96)) \
  X(LOG10,      R_math,        RX_UP(97)) \
  X(MAKEBUF,    R_O,           36) \
  X(MAX,        R_max,         35) \
  X(MIN,        R_min,         37) \
  X(OPEN,       R_open,        38) \
  X(OVERLAY,    R_SSoIoIoC,    39) \
  RX_REALMODE(X(PORT, R_port, 88)) \
  X(POS,        R_SSoI,        41) \
  X(POW,        R_atanpow,     RX_UP(98)) \
  X(POW10,      R_math,        RX_UP(99)) \
  X(PUTENV,     R_SS,          42) \
  X(QUEUED,     R_C,           43) \
  X(RANDOM,     R_random,      44) \
  X(READ,       R_read,        45) \
  X(REVERSE,    R_S,           46) \
  X(RIGHT,      R_SIoC,        47) \
  X(SEEK,       R_seek,        52) \
  X(SIGN,       R_abs_sign,    RX_UP(102)) \
  X(SIN,        R_math,        RX_UP(100)) \
  X(SINH,       R_math,        RX_UP(101)) \
  X(SOUNDEX,    R_S,           72) \
  X(SOURCELINE, R_sourceline,  53) \
  X(SPACE,      R_space,       54) \
  X(SQRT,       R_math,        RX_UP(103)) \
  X(STORAGE,    R_storage,     55) \
  X(STREAM,     R_stream,      RX_UP(85)) \
  X(STRIP,      R_strip,       56) \
  X(SUBSTR,     R_substr,      58) \
  X(SUBWORD,    R_SIoI,        57) \
  X(SYMBOL,     R_S,           59) \
  X(TAN,        R_math,        RX_UP(104)) \
  X(TANH,       R_math,        RX_UP(105)) \
  X(TIME,       R_C,           48) \
  X(TRACE,      R_C,           49) \
  X(TRANSLATE,  R_translate,   50) \
  X(TRUNC,      R_trunc,       51) \
  X(VALUE,      R_SoSoS,       40) \
  X(VARDUMP,    R_oSoS,        60) \
  X(VERIFY,     R_verify,      61) \
  X(WORD,       R_SI,          62) \
  X(WORDINDEX,  R_SI,          63) \
  X(WORDLENGTH, R_SI,          64) \
  X(WORDPOS,    R_SSoI,        65) \
  X(WORDS,      R_S,           66) \
  X(WRITE,      R_write,       67) \
  X(X2B,        R_S,           RX_UP(78)) \
  X(X2C,        R_S,           68) \
  X(X2D,        R_SoI,         69) \
  X(XRANGE,     R_xrange,      70)
// clang-format on

// The function codes: F_LEFT is the code of LEFT.
enum : int32_t {
#define RX_BUILTIN_CODE(name, handler, code) F_##name = code,
  RX_BUILTINS(RX_BUILTIN_CODE)
#undef RX_BUILTIN_CODE
};

#define RX_BUILTIN_ONE(name, handler, code) +1
constexpr int32_t BUILTIN_COUNT = 0 RX_BUILTINS(RX_BUILTIN_ONE);
#undef RX_BUILTIN_ONE
// The table of those rows, followed by one all-zero row.
extern const BuiltinEntry rexx_routine[BUILTIN_COUNT + 1];

// Registered functions: upper-case name keys, heap BuiltinEntry values; null until the first
// registration.
struct BinTree;
extern BinTree *ExtraFuncs;

// The table row or registered entry of a function name as the compiler has it (symbols upper
// case, quoted names as written), or null. The comparison is exact.
BuiltinEntry *C_isBuiltin(const Lstr *name);

// Fills the interpreter's service hooks with this library: the table above, the host commands,
// the stream table and the registered functions. A program calls it once before its first run.
void RxOpenBuiltins();

// Registers a function under its name upper-cased: 0 when registered (an earlier registration
// of the same name stays and the new one is discarded), 1 when no memory could be had. The
// real-mode build refuses (1) a name that C_isBuiltin finds, and binds calls of the name that
// were compiled before.
int RxRegFunction(const char *name, BuiltinHandler handler, int32_t code);
// Frees every registered entry and the tree.
void RxRegFunctionDone();

// Argument checks of the handlers. Positions are 1-based. Every failed check is error 40.0,
// raised through Lerror (which does not return), unless noted.
[[noreturn]] void RxBadCall();  // 40.0 "Incorrect call to routine"
[[noreturn]] void RxBadCode();  // 49.0: a code outside the handler's family
// The count of argument positions must lie within min .. max.
inline void RxArgCount(int min, int max) {
  if (Rxarg.n < min || Rxarg.n > max) RxBadCall();
}
// Argument i, or null when omitted or beyond the count.
inline Lstr *RxArgOpt(int i) {
  return i >= 1 && i <= Rxarg.n && i <= ARG_MAX ? Rxarg.a[i - 1] : nullptr;
}
// Argument i, which must be present.
inline Lstr *RxArgNeed(int i) {
  Lstr *a = RxArgOpt(i);
  if (!a) RxBadCall();
  return a;
}
// Whole-number argument i (26.0 when not whole), at least minimum; deflt when omitted. An
// argument already in integer form is read inline.
int32_t RxArgIntOf(const Lstr *a, int32_t minimum);
inline int32_t RxArgInt(int i, int32_t minimum, int32_t deflt) {
  const Lstr *a = RxArgOpt(i);
  if (!a) return deflt;
  if (a->type != LINTEGER) return RxArgIntOf(a, minimum);
  int32_t n;
  __builtin_memcpy(&n, a->buf, sizeof n);
  if (n < minimum) RxBadCall();
  return n;
}
// Option argument i: its first character upper-cased; deflt when omitted, 0 when empty.
int RxArgOption(int i, int deflt);
// Single-character argument i (a pad): exactly one character; deflt when omitted. A string of
// one byte is read inline, and so is a digit held as a whole number (the pad '0').
char RxArgCharOf(const Lstr *a);
inline char RxArgChar(int i, char deflt) {
  const Lstr *a = RxArgOpt(i);
  if (!a) return deflt;
  if (a->type == LSTRING && a->len == 1) return a->buf[0];
  if (a->type == LINTEGER) {
    int32_t n;
    __builtin_memcpy(&n, a->buf, sizeof n);
    if (static_cast<uint32_t>(n) < 10u) return static_cast<char>('0' + n);
  }
  return RxArgCharOf(a);
}
// Sets the result to the empty string.
void RxResultEmpty();

// Handlers of the table (their families are named after their argument signatures).
void R_arg(int32_t code);
// The handler of the rows whose family is not built yet: error 49.1 "Interpretation Error:
// built-in function NAME is not available" (the name as called, else the table's).
void R_unavailable(int32_t code);
