// String and word built-ins: each handler checks its arguments and hands them to one
// value-library operation. Arguments are read, never converted in place.
#include <cstdlib>
#include <cstring>

#include "builtins/handlers.h"
#include "builtins/table.h"
#include "interp/frames.h"
#include "interp/variables.h"
#include "values/arith.h"
#include "values/convert.h"
#include "values/number.h"
#include "values/strings.h"

namespace {

// Copies the text of v into buf as a NUL-terminated string; false when it does not fit or
// holds a NUL byte (no such name can be in the environment).
bool CText(const Lstr *v, char *buf, size_t size) {
  Lview t(v);
  if (t.n >= size || memchr(t.p, 0, t.n)) return false;
  memcpy(buf, t.p, t.n);
  buf[t.n] = 0;
  return true;
}

}  // namespace

void R_SSoI(int32_t code) {
  RxArgCount(2, 3);
  const Lstr *a = RxArgNeed(1), *b = RxArgNeed(2);
  const int32_t n = RxArgInt(3, 0, 0);
  int32_t v;
  switch (code) {
    case F_ABBREV: v = Labbrev(a, b, n); break;
    case F_FIND: v = Lwordpos(b, a, n); break;
    case F_INDEX: v = Lindex(a, b, n); break;
    case F_LASTPOS: v = Llastpos(a, b, n); break;
    case F_POS: v = Lindex(b, a, n); break;
    case F_WORDPOS: v = Lwordpos(a, b, n); break;
    default: RxBadCode();
  }
  Licpy(Rxarg.r, v);
}

void R_SIoC(int32_t code) {
  RxArgCount(2, 3);
  const Lstr *s = RxArgNeed(1);
  RxArgNeed(2);
  const int32_t n = RxArgInt(2, 0, 0);
  const unsigned char pad = static_cast<unsigned char>(RxArgChar(3, ' '));
  switch (code) {
    case F_CENTER: Lcenter(Rxarg.r, s, n, pad); break;
    case F_JUSTIFY: Ljustify(Rxarg.r, s, n, pad); break;
    case F_LEFT: Lsubstr(Rxarg.r, s, 1, n, pad); break;
    case F_RIGHT: Lright(Rxarg.r, s, n, pad); break;
    default: RxBadCode();
  }
}

void R_SIoI(int32_t code) {
  RxArgCount(2, 3);
  const Lstr *s = RxArgNeed(1);
  RxArgNeed(2);
  const int32_t n = RxArgInt(2, 1, 1);
  const int32_t length = RxArgInt(3, 0, -1);
  switch (code) {
    case F_DELSTR: Ldelstr(Rxarg.r, s, n, length); break;
    case F_DELWORD: Ldelword(Rxarg.r, s, n, length); break;
    case F_SUBWORD: Lsubword(Rxarg.r, s, n, length); break;
    default: RxBadCode();
  }
}

void R_SSoIoIoC(int32_t code) {
  RxArgCount(2, 5);
  const Lstr *nw = RxArgNeed(1), *target = RxArgNeed(2);
  const int32_t n = RxArgInt(3, 0, 0);
  const int32_t length = RxArgInt(4, 0, -1);
  const unsigned char pad = static_cast<unsigned char>(RxArgChar(5, ' '));
  switch (code) {
    case F_INSERT: Linsert(Rxarg.r, nw, target, n, length, pad); break;
    case F_OVERLAY: Loverlay(Rxarg.r, nw, target, n, length, pad); break;
    default: RxBadCode();
  }
}

void R_substr(int32_t code) {
  if (code != F_SUBSTR) RxBadCode();
  RxArgCount(2, 4);
  const Lstr *s = RxArgNeed(1);
  RxArgNeed(2);
  const int32_t n = RxArgInt(2, 1, 1);
  const int32_t length = RxArgInt(3, 0, -1);
  const unsigned char pad = static_cast<unsigned char>(RxArgChar(4, ' '));
  Lsubstr(Rxarg.r, s, n, length, pad);
}

void R_translate(int32_t code) {
  if (code != F_TRANSLATE) RxBadCode();
  RxArgCount(1, 4);
  const Lstr *s = RxArgNeed(1);
  if (Rxarg.n == 1) {
    LText t(s, Rxarg.r);
    Lsetbytes(Rxarg.r, t.p, t.n);
    Lupper(Rxarg.r);
    return;
  }
  const unsigned char pad = static_cast<unsigned char>(RxArgChar(4, ' '));
  Ltranslate(Rxarg.r, s, RxArgOpt(2), RxArgOpt(3), pad);
}

void R_SS(int32_t code) {
  RxArgCount(2, 2);
  const Lstr *a = RxArgNeed(1), *b = RxArgNeed(2);
  switch (code) {
    case F_COUNTSTR: Licpy(Rxarg.r, Lcountstr(a, b)); break;
    case F_PUTENV: {
      // The environment keeps its own copies of name and value (setenv), so nothing the
      // program frees later is ever left in it.
      Ltemp name, value;
      Lview n(a), v(b);
      Lbcpy(name, n.p, n.n);
      Lbcat(name, "", 1);
      Lbcpy(value, v.p, v.n);
      Lbcat(value, "", 1);
      const bool bad = n.n == 0 || memchr(n.p, '=', n.n) || memchr(n.p, 0, n.n) ||
                       memchr(v.p, 0, v.n);
      Licpy(Rxarg.r, bad ? -1 : setenv(name->buf, value->buf, 1) == 0 ? 0 : -1);
      break;
    }
    default: RxBadCode();
  }
}

void R_changestr(int32_t code) {
  if (code != F_CHANGESTR) RxBadCode();
  RxArgCount(3, 3);
  Lchangestr(Rxarg.r, RxArgNeed(1), RxArgNeed(2), RxArgNeed(3));
}

void R_compare(int32_t code) {
  if (code != F_COMPARE) RxBadCode();
  RxArgCount(2, 3);
  const Lstr *a = RxArgNeed(1), *b = RxArgNeed(2);
  Licpy(Rxarg.r, Lcompare(a, b, static_cast<unsigned char>(RxArgChar(3, ' '))));
}

void R_copies(int32_t code) {
  if (code != F_COPIES) RxBadCode();
  RxArgCount(2, 2);
  const Lstr *s = RxArgNeed(1);
  RxArgNeed(2);
  Lcopies(Rxarg.r, s, RxArgInt(2, 0, 0));
}

void R_strip(int32_t code) {
  if (code != F_STRIP) RxBadCode();
  RxArgCount(1, 3);
  const Lstr *s = RxArgNeed(1);
  const int option = RxArgOption(2, 'B');
  if (option != 'B' && option != 'L' && option != 'T') RxBadCall();
  const unsigned char c = static_cast<unsigned char>(RxArgChar(3, ' '));
  Lstrip(Rxarg.r, s, static_cast<unsigned char>(option), c);
}

void R_verify(int32_t code) {
  if (code != F_VERIFY) RxBadCode();
  RxArgCount(2, 4);
  const Lstr *s = RxArgNeed(1), *ref = RxArgNeed(2);
  const int match = RxArgOption(3, 'N') == 'M' ? 1 : 0;
  const int32_t start = RxArgInt(4, 1, 0);
  Licpy(Rxarg.r, Lverify(s, ref, match, start));
}

void R_space(int32_t code) {
  if (code != F_SPACE) RxBadCode();
  RxArgCount(1, 3);
  const Lstr *s = RxArgNeed(1);
  const int32_t n = RxArgInt(2, 0, 1);
  Lspace(Rxarg.r, s, n, static_cast<unsigned char>(RxArgChar(3, ' ')));
}

void R_SI(int32_t code) {
  RxArgCount(2, 2);
  const Lstr *s = RxArgNeed(1);
  RxArgNeed(2);
  const int32_t n = RxArgInt(2, 1, 1);
  switch (code) {
    case F_WORD: Lword(Rxarg.r, s, n); break;
    case F_WORDINDEX: Licpy(Rxarg.r, Lwordindex(s, n)); break;
    case F_WORDLENGTH: Licpy(Rxarg.r, Lwordlength(s, n)); break;
    default: RxBadCode();
  }
}

void R_S(int32_t code) {
  RxArgCount(1, 1);
  const Lstr *s = RxArgNeed(1);
  Lstr *r = Rxarg.r;
  switch (code) {
    case F_C2X: Lc2x(r, s); break;
    case F_X2C: Lx2c(r, s); break;
    case F_B2X: Lb2x(r, s); break;
    case F_X2B: Lx2b(r, s); break;
    case F_REVERSE: {
      LText t(s, r);
      Lsetbytes(r, t.p, t.n);
      Lreverse(r);
      break;
    }
    case F_LENGTH: {
      Lview t(s);
      Licpy(r, static_cast<int32_t>(t.n));
      break;
    }
    case F_WORDS: Licpy(r, Lwords(s)); break;
#ifdef QUILL16
    case F_LOAD:
    case F_IMPORT: Licpy(r, RxLoadLibrary(s, code == F_IMPORT)); break;
#endif
    case F_SOUNDEX: Lsoundex(r, s); break;
    case F_HASHVALUE: Licpy(r, static_cast<int32_t>(Lhashvalue(s))); break;
    case F_GETENV: {
      char name[4096];
      const char *value = CText(s, name, sizeof name) ? getenv(name) : nullptr;
      Lscpy(r, value);
      break;
    }
    case F_SYMBOL: {
      if (!Ldatatype(s, 'S')) {
        Lscpy(r, "BAD");
        break;
      }
      Ltemp name;
      Lstrcpy(name, s);
      L2str(name);
      Lupper(name);
      int found = 0;
      RxVarFindOld(_Proc[_rx_proc].scope, name, &found);
      Lscpy(r, found ? "VAR" : "LIT");
      break;
    }
    default: RxBadCode();
  }
}
