// The built-in function table of quill: one row per function (name, handler, code), the
// lookup that the compiler asks for every function-call name, functions registered while the
// interpreter runs, and the argument checks that every handler makes first.
#pragma once

#include <cstdint>

#include "interp/frames.h"
#include "interp/hooks.h"
#include "values/lstr.h"

constexpr int32_t BUILTIN_COUNT = 109;
// The table in ascending byte order of name, followed by one all-zero row.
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
// of the same name stays and the new one is discarded), 1 when no memory could be had.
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
// one byte is read inline.
char RxArgCharOf(const Lstr *a);
inline char RxArgChar(int i, char deflt) {
  const Lstr *a = RxArgOpt(i);
  if (!a) return deflt;
  if (a->type == LSTRING && a->len == 1) return a->buf[0];
  return RxArgCharOf(a);
}
// Sets the result to the empty string.
void RxResultEmpty();

// Handlers of the table (their families are named after their argument signatures).
void R_arg(int32_t code);
// The handler of the rows whose family is not built yet: error 49.1 "Interpretation Error:
// built-in function NAME is not available" (the name as called, else the table's).
void R_unavailable(int32_t code);
