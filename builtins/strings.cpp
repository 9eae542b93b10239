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
  // A text of exactly size bytes is refused too, because the terminator needs a byte of its own:
  // with the 4096-byte buffer in R_S, 4095 bytes fit and 4096 do not.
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

// ---- Shortcuts for the usual calls
//
// Each takes the calls whose arguments need no conversion or check beyond a glance: whole
// numbers held as integers or written as plain digits, pads of one character. Anything else
// (a sign, blanks, a number with a point, a value below the minimum, a wrong count) goes to
// the handler, which raises the errors.

namespace {

// A whole-number argument without conversion: an integer, or one to nine plain digits.
inline bool FastInt(const Lstr *a, int32_t &out) {
  if (a->type == LINTEGER) {
    __builtin_memcpy(&out, a->buf, sizeof out);
    return true;
  }
  if (a->type != LSTRING || a->len - 1 >= 9) return false;
  int32_t v = 0;
  for (uint32_t i = 0; i < a->len; i++) {
    const uint32_t d = static_cast<unsigned char>(a->buf[i]) - uint32_t{'0'};
    if (d > 9) return false;
    v = v * 10 + static_cast<int32_t>(d);
  }
  out = v;
  return true;
}

// A pad argument: one byte, or a digit held as an integer (the pad '0').
inline bool FastPad(const Lstr *a, unsigned char &out) {
  if (a->type == LSTRING && a->len == 1) {
    out = static_cast<unsigned char>(a->buf[0]);
    return true;
  }
  if (a->type == LINTEGER) {
    int32_t v;
    __builtin_memcpy(&v, a->buf, sizeof v);
    if (static_cast<uint32_t>(v) < 10u) {
      out = static_cast<unsigned char>('0' + v);
      return true;
    }
  }
  return false;
}

// r := length bytes of s from offset on (0-based), padded with pad past its end.
inline void PutPiece(Lstr *r, const Lview &s, uint64_t offset, uint64_t length,
                     unsigned char pad) {
  Lfx(r, length);
  const uint64_t have = offset < s.n ? s.n - offset : 0;
  const uint64_t take = have < length ? have : length;
  Lcopybytes(r->buf, s.p + (take ? offset : 0), take);
  if (length > take) std::memset(r->buf + take, pad, length - take);
  r->len = static_cast<uint32_t>(length);
  r->type = LSTRING;
}

}  // namespace

bool RxFastSubstr(Lstr *r, Lstr *const *a, int n) {
  int32_t start, length = -1;
  unsigned char pad = ' ';
  if (n < 2 || n > 4 || a[0] == r || !FastInt(a[1], start) || start < 1) return false;
  if (n >= 3 && (!FastInt(a[2], length) || length < 0)) return false;
  if (n == 4 && !FastPad(a[3], pad)) return false;
  Lview s(a[0]);
  const uint64_t offset = static_cast<uint64_t>(start) - 1;
  if (length < 0) {
    PutPiece(r, s, offset, offset < s.n ? s.n - offset : 0, pad);
  } else {
    PutPiece(r, s, offset, static_cast<uint64_t>(length), pad);
  }
  return true;
}

bool RxFastLeft(Lstr *r, Lstr *const *a, int n) {
  int32_t length;
  unsigned char pad = ' ';
  if (n < 2 || n > 3 || a[0] == r || !FastInt(a[1], length) || length < 0) return false;
  if (n == 3 && !FastPad(a[2], pad)) return false;
  Lview s(a[0]);
  PutPiece(r, s, 0, static_cast<uint64_t>(length), pad);
  return true;
}

bool RxFastRight(Lstr *r, Lstr *const *a, int n) {
  int32_t length;
  unsigned char pad = ' ';
  if (n < 2 || n > 3 || a[0] == r || !FastInt(a[1], length) || length < 0) return false;
  if (n == 3 && !FastPad(a[2], pad)) return false;
  const uint32_t want = static_cast<uint32_t>(length);
  Lview s(a[0]);  // a counter's text is usually the last one written, or the one after it
  Lfx(r, want);
  char *out = r->buf;
  if (s.n >= want) {
    Lcopybytes(out, s.p + (s.n - want), want);
  } else {
    std::memset(out, pad, want - s.n);
    Lcopybytes(out + (want - s.n), s.p, s.n);
  }
  r->len = want;
  r->type = LSTRING;
  return true;
}

namespace {

// Whether the n bytes at p and q are the same.
inline bool SameBytes(const char *p, const char *q, uint32_t n) {
  for (uint32_t k = 0; k < n; k++)
    if (p[k] != q[k]) return false;
  return true;
}

// POS in a short string: the 1-based place of needle p (nn bytes, at least one) in h (hn
// bytes) at or after offset from, 0 when absent; nn <= hn and from <= hn - nn. Eight places
// at a time are looked at for the needle's first byte.
int32_t ShortFind(const char *h, uint32_t hn, const char *p, uint32_t nn, uint32_t from) {
  const uint32_t last = hn - nn;
  const char c = p[0];
  uint32_t i = from;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  constexpr uint64_t kOnes = 0x0101010101010101u;
  const uint64_t spread = kOnes * static_cast<unsigned char>(c);
  for (; i + 8 <= hn; i += 8) {
    uint64_t w;
    __builtin_memcpy(&w, h + i, sizeof w);
    w ^= spread;  // a zero byte where the first byte matches
    // A set high bit for every zero byte (and maybe for some bytes after one): each is checked.
    for (uint64_t m = (w - kOnes) & ~w & (kOnes << 7); m != 0; m &= m - 1) {
      const uint32_t at = i + static_cast<uint32_t>(__builtin_ctzll(m) >> 3);
      if (at > last) return 0;
      if (h[at] == c && SameBytes(h + at + 1, p + 1, nn - 1)) return static_cast<int32_t>(at) + 1;
    }
  }
#endif
  for (; i <= last; i++)
    if (h[i] == c && SameBytes(h + i + 1, p + 1, nn - 1)) return static_cast<int32_t>(i) + 1;
  return 0;
}

}  // namespace

namespace {

// POS and INDEX: r := the place of needle in hay at or after start (0 when absent).
bool FastFind(Lstr *r, const Lstr *needle, const Lstr *hay, Lstr *const *a, int n) {
  int32_t start = 0;
  if (n == 3) {
    if (!FastInt(a[2], start) || start < 0) return false;
  } else if (n != 2) {
    return false;
  }
  Lview nv(needle), hv(hay);
  const uint32_t nn = nv.n, hn = hv.n;
  const uint32_t from = start < 1 ? 0 : static_cast<uint32_t>(start) - 1;
  int32_t at = 0;
  if (nn == 0) {
    at = hn ? static_cast<int32_t>(from) + 1 : 0;
  } else if (nn <= hn && from <= hn - nn) {
    at = hn > 64 ? Lindex(hay, needle, start) : ShortFind(hv.p, hn, nv.p, nn, from);
  }
  Licpy(r, at);  // every argument has been read
  return true;
}

}  // namespace

bool RxFastPos(Lstr *r, Lstr *const *a, int n) { return n >= 2 && FastFind(r, a[0], a[1], a, n); }

bool RxFastIndex(Lstr *r, Lstr *const *a, int n) { return n >= 2 && FastFind(r, a[1], a[0], a, n); }

bool RxFastLength(Lstr *r, Lstr *const *a, int n) {
  if (n != 1) return false;
  Lview s(a[0]);
  Licpy(r, static_cast<int32_t>(s.n));
  return true;
}

bool RxFastReverse(Lstr *r, Lstr *const *a, int n) {
  if (n != 1 || a[0] == r) return false;
  Lview s(a[0]);
  Lfx(r, s.n);
  for (uint32_t i = 0; i < s.n; i++) r->buf[i] = s.p[s.n - 1 - i];
  r->len = s.n;
  r->type = LSTRING;
  return true;
}

bool RxFastTranslate(Lstr *r, Lstr *const *a, int n) {
  if (n == 1) {
    if (a[0] == r) return false;
    Lview s(a[0]);
    Lfx(r, s.n);
    for (uint32_t i = 0; i < s.n; i++) r->buf[i] = static_cast<char>(l2u[static_cast<unsigned char>(s.p[i])]);
    r->len = s.n;
    r->type = LSTRING;
    return true;
  }
  unsigned char pad = ' ';
  if (n < 3 || n > 4 || a[0] == r || (n == 4 && !FastPad(a[3], pad))) return false;
  // The map is made from both tables before the result is written.
  unsigned char map[256];
  for (int i = 0; i < 256; i++) map[i] = static_cast<unsigned char>(i);
  {
    Lview out(a[1]), in(a[2]);
    const unsigned char *o = reinterpret_cast<const unsigned char *>(out.p);
    const unsigned char *p = reinterpret_cast<const unsigned char *>(in.p);
    // From the last byte to the first, so that the first occurrence of a byte wins; those
    // past the end of the output table become the pad.
    uint32_t k = in.n;
    for (; k > out.n; k--) map[p[k - 1]] = pad;
    for (; k > 0; k--) map[p[k - 1]] = o[k - 1];
  }
  Lview s(a[0]);
  Lfx(r, s.n);
  unsigned char *dst = reinterpret_cast<unsigned char *>(r->buf);
  for (uint32_t i = 0; i < s.n; i++) dst[i] = map[static_cast<unsigned char>(s.p[i])];
  r->len = s.n;
  r->type = LSTRING;
  return true;
}

bool RxFastWords(Lstr *r, Lstr *const *a, int n) {
  if (n != 1) return false;
  Licpy(r, Lwords(a[0]));
  return true;
}

bool RxFastWord(Lstr *r, Lstr *const *a, int n) {
  int32_t k;
  if (n != 2 || !FastInt(a[1], k) || k < 1) return false;
  Lword(r, a[0], k);
  return true;
}

bool RxFastStrip(Lstr *r, Lstr *const *a, int n) {
  if (n != 1) return false;
  Lstrip(r, a[0], 'B', ' ');
  return true;
}

bool RxFastCopies(Lstr *r, Lstr *const *a, int n) {
  int32_t k;
  if (n != 2 || !FastInt(a[1], k) || k < 0) return false;
  Lcopies(r, a[0], k);
  return true;
}

namespace {

// WORDPOS and LASTPOS: the optional start is a whole number of at least 0.
bool FastStart(Lstr *const *a, int n, int32_t &start) {
  start = 0;
  if (n == 3) return FastInt(a[2], start) && start >= 0;
  return n == 2;
}

}  // namespace

bool RxFastWordpos(Lstr *r, Lstr *const *a, int n) {
  int32_t start;
  if (!FastStart(a, n, start)) return false;
  Licpy(r, Lwordpos(a[0], a[1], start));
  return true;
}

bool RxFastLastpos(Lstr *r, Lstr *const *a, int n) {
  int32_t start;
  if (!FastStart(a, n, start)) return false;
  Licpy(r, Llastpos(a[0], a[1], start));
  return true;
}

bool RxFastVerify(Lstr *r, Lstr *const *a, int n) {
  if (n != 2) return false;
  Licpy(r, Lverify(a[0], a[1], 0, 0));
  return true;
}
