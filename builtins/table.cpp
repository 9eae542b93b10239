// The built-in function table, its lookup, registered functions, and the argument checks of
// the handlers.
#include "builtins/table.h"

#include <cstring>
#include <new>

#include "builtins/handlers.h"
#include "builtins/hostcmd.h"
#include "builtins/streams.h"
#include "interp/bintree.h"
#include "values/arith.h"
#include "values/number.h"

BinTree *ExtraFuncs = nullptr;

// A function whose handler family is not part of this build yet answers every call with
// error 49.1 naming the function, never with a made-up value.
void R_unavailable(int32_t code) {
  Ltemp text;
  Lscpy(text, "built-in function ");
  if (RxCallName) {
    Lstrcat(text, RxCallName);
  } else {
    for (const BuiltinEntry *e = rexx_routine; e->name; e++)
      if (e->code == code) {
        Lcat(text, e->name);
        break;
      }
  }
  Lcat(text, " is not available");
  Lraise(49, 1, {text.get()});
}

const BuiltinEntry rexx_routine[BUILTIN_COUNT + 1] = {
    {"ABBREV", R_SSoI, 0},
    {"ABS", R_abs_sign, 88},
    {"ACOS", R_math, 89},
    {"ADDR", R_SoSoS, 1},
    {"ADDRESS", R_O, 2},
    {"ARG", R_arg, 3},
    {"ASIN", R_math, 90},
    {"ATAN", R_math, 91},
    {"ATAN2", R_atanpow, 92},
    {"B2X", R_S, 77},
    {"BITAND", R_SoSoC, 4},
    {"BITOR", R_SoSoC, 5},
    {"BITXOR", R_SoSoC, 6},
    {"C2D", R_SoI, 11},
    {"C2X", R_S, 12},
    {"CENTER", R_SIoC, 9},
    {"CENTRE", R_SIoC, 9},
    {"CHANGESTR", R_changestr, 75},
    {"CHARIN", R_charlinein, 79},
    {"CHAROUT", R_charlineout, 80},
    {"CHARS", R_charslines, 83},
    {"CLOSE", R_close, 10},
    {"COMPARE", R_compare, 7},
    {"COPIES", R_copies, 8},
    {"COS", R_math, 93},
    {"COSH", R_math, 94},
    {"COUNTSTR", R_SS, 76},
    {"D2C", R_IoI, 17},
    {"D2X", R_IoI, 18},
    {"DATATYPE", R_datatype, 14},
    {"DATE", R_C, 13},
    {"DELSTR", R_SIoI, 15},
    {"DELWORD", R_SIoI, 16},
    {"DESBUF", R_O, 71},
    {"DIGITS", R_O, 19},
    {"DROPBUF", R_dropbuf, 73},
    {"EOF", R_eof, 21},
    {"ERRORTEXT", R_errortext, 20},
    {"EXP", R_math, 95},
    {"FIND", R_SSoI, 23},
    {"FLUSH", R_flush, 24},
    {"FORM", R_O, 25},
    {"FORMAT", R_format, 26},
    {"FUZZ", R_O, 27},
    {"GETENV", R_S, 22},
    {"HASHVALUE", R_S, 74},
    {"IAND", R_bitwise, 106},
    {"INDEX", R_SSoI, 29},
    {"INOT", R_not, 0},
    {"INSERT", R_SSoIoIoC, 30},
    {"IOR", R_bitwise, 107},
    {"IXOR", R_bitwise, 108},
    {"JUSTIFY", R_SIoC, 28},
    {"LASTPOS", R_SSoI, 31},
    {"LEFT", R_SIoC, 32},
    {"LENGTH", R_S, 33},
    {"LINEIN", R_charlinein, 81},
    {"LINEOUT", R_charlineout, 82},
    {"LINES", R_charslines, 84},
    {"LOAD", R_load, 34},
    {"LOG", R_math, 96},
    {"LOG10", R_math, 97},
    {"MAKEBUF", R_O, 36},
    {"MAX", R_max, 35},
    {"MIN", R_min, 37},
    {"OPEN", R_open, 38},
    {"OVERLAY", R_SSoIoIoC, 39},
    {"POS", R_SSoI, 41},
    {"POW", R_atanpow, 98},
    {"POW10", R_math, 99},
    {"PUTENV", R_SS, 42},
    {"QUEUED", R_C, 43},
    {"RANDOM", R_random, 44},
    {"READ", R_read, 45},
    {"REVERSE", R_S, 46},
    {"RIGHT", R_SIoC, 47},
    {"SEEK", R_seek, 52},
    {"SIGN", R_abs_sign, 102},
    {"SIN", R_math, 100},
    {"SINH", R_math, 101},
    {"SOUNDEX", R_S, 72},
    {"SOURCELINE", R_sourceline, 53},
    {"SPACE", R_space, 54},
    {"SQRT", R_math, 103},
    {"STORAGE", R_storage, 55},
    {"STREAM", R_stream, 85},
    {"STRIP", R_strip, 56},
    {"SUBSTR", R_substr, 58},
    {"SUBWORD", R_SIoI, 57},
    {"SYMBOL", R_S, 59},
    {"TAN", R_math, 104},
    {"TANH", R_math, 105},
    {"TIME", R_C, 48},
    {"TRACE", R_C, 49},
    {"TRANSLATE", R_translate, 50},
    {"TRUNC", R_trunc, 51},
    {"VALUE", R_SoSoS, 40},
    {"VARDUMP", R_oSoS, 60},
    {"VERIFY", R_verify, 61},
    {"WORD", R_SI, 62},
    {"WORDINDEX", R_SI, 63},
    {"WORDLENGTH", R_SI, 64},
    {"WORDPOS", R_SSoI, 65},
    {"WORDS", R_S, 66},
    {"WRITE", R_write, 67},
    {"X2B", R_S, 78},
    {"X2C", R_S, 68},
    {"X2D", R_SoI, 69},
    {"XRANGE", R_xrange, 70},
    {nullptr, nullptr, 0},
};

BuiltinEntry *C_isBuiltin(const Lstr *name) {
  int low = 0, high = BUILTIN_COUNT - 1;
  while (low <= high) {
    const int middle = (low + high) / 2;
    const int c = Lcmp(name, rexx_routine[middle].name);
    if (c == 0) return const_cast<BuiltinEntry *>(&rexx_routine[middle]);
    if (c < 0)
      high = middle - 1;
    else
      low = middle + 1;
  }
  if (ExtraFuncs) {
    if (BinLeaf *leaf = BinFind(ExtraFuncs, name)) return static_cast<BuiltinEntry *>(leaf->value);
  }
  return nullptr;
}

namespace {

void FreeEntry(void *entry) { delete static_cast<BuiltinEntry *>(entry); }

}  // namespace

int RxRegFunction(const char *name, BuiltinHandler handler, int32_t code) {
  if (!ExtraFuncs) {
    ExtraFuncs = new (std::nothrow) BinTree{};
    if (!ExtraFuncs) return 1;
  }
  Ltemp key;
  Lscpy(key, name);
  Lupper(key);
  auto *entry = new (std::nothrow) BuiltinEntry{nullptr, handler, code};
  if (!entry) return 1;
  BinLeaf *leaf = BinAdd(ExtraFuncs, key, entry);
  // An existing name keeps its first registration; the key buffer stays with Ltemp then.
  if (leaf->value != entry) delete entry;
  return 0;
}

void RxRegFunctionDone() {
  BinDisposeTree(ExtraFuncs, FreeEntry);
  ExtraFuncs = nullptr;
}

namespace {

// The start of every run: the standard streams; a library that adds functions registers them
// here, since the end of a run forgets every registration.
void StartRun() { RxInitFiles(); }

}  // namespace

void RxOpenBuiltins() {
  RxHooks.builtin = C_isBuiltin;
  RxHooks.command = RxExecuteCmd;
  RxHooks.redirect = RxRedirectCmd;
  RxHooks.start = StartRun;
  RxHooks.end = RxDoneFiles;
  RxHooks.dropRegistered = RxRegFunctionDone;
}

// ---- Argument checks

void RxBadCall() { Lraise(40, 0); }
void RxBadCode() { Lraise(49, 0); }

int32_t RxArgIntOf(const Lstr *a, int32_t minimum) {
  const int32_t n = Lrdint(a);
  if (n < minimum) RxBadCall();
  return n;
}

int RxArgOption(int i, int deflt) {
  const Lstr *a = RxArgOpt(i);
  if (!a) return deflt;
  Lview v(a);
  return v.n > 0 ? l2u[static_cast<unsigned char>(v.p[0])] : 0;
}

char RxArgCharOf(const Lstr *a) {
  Lview v(a);
  if (v.n != 1) RxBadCall();
  return v.p[0];
}

void RxResultEmpty() {
  Rxarg.r->len = 0;
  Rxarg.r->type = LSTRING;
}
