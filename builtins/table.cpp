// The built-in function table, its lookup, registered functions, and the argument checks of
// the handlers.
#include "builtins/table.h"

#include <cstring>
#include <new>

#include "builtins/handlers.h"
#include "builtins/hostcmd.h"
#include "builtins/streams.h"
#include "interp/bintree.h"
#include "interp/literals.h"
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
    // Without a call name, the first row with this code supplies the name; the null name in the
    // last row ends the scan.
    for (const BuiltinEntry *e = rexx_routine; e->name; e++)
      if (e->code == code) {
        Lcat(text, e->name);
        break;
      }
  }
  Lcat(text, " is not available");
  Lraise(49, 1, {text.get()});
}

namespace {

// The shortcut of a row, if it has one.
constexpr BuiltinFast FastOf(BuiltinHandler handler, int32_t code) {
  if (handler == R_substr) return RxFastSubstr;
  if (handler == R_SIoC && code == F_LEFT) return RxFastLeft;
  if (handler == R_SIoC && code == F_RIGHT) return RxFastRight;
  if (handler == R_SSoI && code == F_POS) return RxFastPos;
  if (handler == R_S && code == F_LENGTH) return RxFastLength;
  if (handler == R_S && code == F_REVERSE) return RxFastReverse;
  if (handler == R_translate) return RxFastTranslate;
  if (handler == R_SSoI && code == F_INDEX) return RxFastIndex;
  if (handler == R_S && code == F_WORDS) return RxFastWords;
  if (handler == R_SI && code == F_WORD) return RxFastWord;
  if (handler == R_strip) return RxFastStrip;
  if (handler == R_copies) return RxFastCopies;
  if (handler == R_SSoI && code == F_WORDPOS) return RxFastWordpos;
  if (handler == R_SSoI && code == F_LASTPOS) return RxFastLastpos;
  if (handler == R_verify) return RxFastVerify;
  if (handler == R_abs_sign && code == F_ABS) return RxFastAbs;
  if (handler == R_abs_sign && code == F_SIGN) return RxFastSign;
  if (handler == R_datatype) return RxFastDatatype;
  if (handler == R_max) return RxFastMax;
  if (handler == R_min) return RxFastMin;
  return nullptr;
}

}  // namespace

const BuiltinEntry rexx_routine[BUILTIN_COUNT + 1] = {
#define RX_BUILTIN_ROW(name, handler, code) {#name, handler, F_##name, FastOf(handler, F_##name)},
    RX_BUILTINS(RX_BUILTIN_ROW)
#undef RX_BUILTIN_ROW
        {nullptr, nullptr, 0, nullptr},
};

BuiltinEntry *C_isBuiltin(const Lstr *name) {
  // The first probe is row (0 + 108) / 2 = 54, LEFT; a search for LENGTH then goes on in rows 55
  // to 108.
  int low = 0, high = BUILTIN_COUNT - 1;
  while (low <= high) {
    const int middle = (low + high) / 2;
    const int c = Lcmp(name, rexx_routine[middle].name);
    // The cast only fits the return type shared with registered entries; the row is a const object
    // and must not be written through this pointer.
    if (c == 0) return const_cast<BuiltinEntry *>(&rexx_routine[middle]);
    if (c < 0)
      high = middle - 1;
    else
      low = middle + 1;
  }
  // The tree is asked last, so a function registered under the name of a table row is not reached
  // from here.
  if (ExtraFuncs) {
    if (BinLeaf *leaf = BinFind(ExtraFuncs, name)) return static_cast<BuiltinEntry *>(leaf->value);
  }
  return nullptr;
}

namespace {

// Gives the tree's untyped value its type back, so that delete matches the new in RxRegFunction.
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
#ifdef QUILL16
  // A name that is a built-in already, or registered already, is refused.
  if (C_isBuiltin(key)) return 1;
#endif
  auto *entry = new (std::nothrow) BuiltinEntry{nullptr, handler, code};
  if (!entry) return 1;
#ifdef QUILL16
  // Calls compiled before the registration reach the new function; a label the program
  // defines itself stays its own routine.
  if (BinLeaf *label = BinFind(&_labels, key)) {
    auto *rec = static_cast<LabelRec *>(label->value);
    rec->type = rec->offset != LABEL_UNDEFINED ? LABEL_OVERRIDDEN : LABEL_BUILTIN;
    rec->builtin = entry;
  }
#endif
  BinLeaf *leaf = BinAdd(ExtraFuncs, key, entry);
  // An existing name keeps its first registration; the key buffer stays with Ltemp then.
  if (leaf->value != entry) delete entry;
  return 0;
}

void RxRegFunctionDone() {
  BinDisposeTree(ExtraFuncs, FreeEntry);
  // With null here, lookups skip the freed tree and a later registration builds a new one.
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
#ifdef QUILL16
  RxHooks.library = RxLibraryTrials;
#endif
}

// ---- Argument checks

void RxBadCall() { Lraise(40, 0); }
void RxBadCode() { Lraise(49, 0); }

int32_t RxArgIntOf(const Lstr *a, int32_t minimum) {
  const int32_t n = Lrdint(a);
  // The minimum itself is accepted: with minimum 0, 0 passes and -1 raises 40.0.
  if (n < minimum) RxBadCall();
  return n;
}

int RxArgOption(int i, int deflt) {
  const Lstr *a = RxArgOpt(i);
  if (!a) return deflt;
  Lview v(a);
  // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
  return v.n > 0 ? l2u[static_cast<unsigned char>(v.p[0])] : 0;
}

// Reached from RxArgChar for what its inline test does not take; a string of length 0 or 2 ends in
// error 40.0 here.
char RxArgCharOf(const Lstr *a) {
  Lview v(a);
  if (v.n != 1) RxBadCall();
  return v.p[0];
}

void RxResultEmpty() {
  Rxarg.r->len = 0;
  // The type is set along with the length, because a slot still marked LINTEGER would have its
  // buffer read as a number.
  Rxarg.r->type = LSTRING;
}
