// Arithmetic in 32-bit integers and extended-precision reals, comparison, truth values and
// the DATATYPE tests.
#include "values/arith.h"

#include <cmath>
#include <cstring>

#include "values/number.h"

namespace {

// An operand's class (1 integer, 2 real) with its value; class 0 is error 41.0.
struct Num {
  int cls;
  int32_t i;
  long double x;
};

Num operand(const Lstr* v) {
  int cls = _Lisnum(v);
  if (cls == 0) Lraise(41, 0);
  Num n{cls, 0, lLastScannedNumber};
  if (cls == 1) n.i = (int32_t)lLastScannedNumber;
  return n;
}

// A real result; beyond the range of a double it is an overflow, not a value.
void storeReal(Lstr* r, long double x) {
  double d = (double)x;
  if (!std::isfinite(d)) Lraise(42, 0);
  Lrcpy(r, d);
}

// An integer result computed in 64 bits: kept as an integer when it fits, else a real.
inline void storeWide(Lstr* r, int64_t w) { Lstorewide(r, w); }

// A whole real (a truncated quotient): an integer when it fits in 32 bits.
void storeWhole(Lstr* r, long double q) {
  if (q >= -2147483648.0L && q <= 2147483647.0L)
    Licpy(r, (int32_t)q);
  else
    storeReal(r, q);
}

// The value of an operand that _Lisnum would class as an integer, read without the full scan:
// a value in integer form, or a text of at most nine digits with an optional sign (so it can
// neither overflow nor be a real). Anything else (blanks, longer texts, reals) answers false
// and takes the full path, which gives the same result for the texts accepted here.
inline bool quickInt(const Lstr* v, int32_t& out) {
  if (v->type == LINTEGER) {
    std::memcpy(&out, v->buf, sizeof out);
    return true;
  }
  if (v->type != LSTRING || v->len == 0 || v->len > 10) return false;
  const unsigned char* p = (const unsigned char*)v->buf;
  const unsigned char* e = p + v->len;
  const bool neg = *p == '-';
  if (neg || *p == '+') p++;
  if (p == e || e - p > 9) return false;
  int32_t m = 0;
  for (; p < e; p++) {
    const unsigned d = (unsigned)(*p - '0');
    if (d > 9) return false;
    m = m * 10 + (int32_t)d;
  }
  out = neg ? -m : m;
  return true;
}

// Divisor first: a zero divisor is reported before the dividend is looked at.
void readDivision(const Lstr* a, const Lstr* b, long double& x, long double& y) {
  y = Lrdreal(b);
  if (y == 0) Lraise(42, 0);
  x = Lrdreal(a);
}

}  // namespace

void Ladd(Lstr* r, const Lstr* a, const Lstr* b) {
  int32_t i, j;
  if (quickInt(a, i) && quickInt(b, j)) {
    storeWide(r, (int64_t)i + j);
    return;
  }
  Num x = operand(a), y = operand(b);
  if (x.cls == 1 && y.cls == 1)
    storeWide(r, (int64_t)x.i + y.i);
  else
    storeReal(r, x.x + y.x);
}

void Lsub(Lstr* r, const Lstr* a, const Lstr* b) {
  int32_t i, j;
  if (quickInt(a, i) && quickInt(b, j)) {
    storeWide(r, (int64_t)i - j);
    return;
  }
  Num x = operand(a), y = operand(b);
  if (x.cls == 1 && y.cls == 1)
    storeWide(r, (int64_t)x.i - y.i);
  else
    storeReal(r, x.x - y.x);
}

void Lmult(Lstr* r, const Lstr* a, const Lstr* b) {
  int32_t i, j;
  if (quickInt(a, i) && quickInt(b, j)) {
    storeWide(r, (int64_t)i * j);
    return;
  }
  Num x = operand(a), y = operand(b);
  if (x.cls == 1 && y.cls == 1)
    storeWide(r, (int64_t)x.i * y.i);
  else
    storeReal(r, x.x * y.x);
}

void Ldiv(Lstr* r, const Lstr* a, const Lstr* b) {
  long double x, y;
  readDivision(a, b, x, y);
  storeReal(r, x / y);
}

void Lintdiv(Lstr* r, const Lstr* a, const Lstr* b) {
  long double x, y;
  readDivision(a, b, x, y);
  long double q = x / y;
  if (!std::isfinite(q)) Lraise(42, 0);
  storeWhole(r, std::truncl(q));
}

void Lmod(Lstr* r, const Lstr* a, const Lstr* b) {
  int32_t i, j;
  if (quickInt(a, i) && quickInt(b, j)) {
    if (j == 0) Lraise(42, 0);
    storeWide(r, (int64_t)i % (int64_t)j);
    return;
  }
  Num x = operand(a), y = operand(b);
  if (y.x == 0) Lraise(42, 0);
  if (x.cls == 1 && y.cls == 1) {
    storeWide(r, (int64_t)x.i % (int64_t)y.i);  // 64 bits: -2147483648 // -1 is defined
    return;
  }
  // a - b * trunc(a / b), computed exactly; the sign follows a
  storeReal(r, std::fmod(x.x, y.x));
}

void Lexpose(Lstr* r, const Lstr* a, const Lstr* b) {
  long double x = Lrdreal(a);
  int64_t n = Lrdint(b);  // 64 bits, so that the magnitude of -2147483648 exists
  bool negate = false, reciprocal = false;
  if (x < 0) {
    x = -x;
    negate = (n & 1) != 0;
  }
  if (n < 0) {
    n = -n;
    reciprocal = true;
  }
  long double result = 1, power = x;
  while (n != 0) {
    if (n & 1) result *= power;
    power *= power;
    n /= 2;
  }
  if (negate) result = -result;
  if (reciprocal) result = 1 / result;  // 0 ** -1 is infinite: an overflow
  storeReal(r, result);
}

void Lneg(Lstr* r, const Lstr* a) {
  Num x = operand(a);
  if (x.cls == 1)
    storeWide(r, -(int64_t)x.i);
  else
    storeReal(r, -x.x);
}

static void step(Lstr* v, int by) {
  if (v->type == LINTEGER) {  // a loop counter: an integer already
    int32_t i;
    std::memcpy(&i, v->buf, sizeof i);
    storeWide(v, (int64_t)i + by);
    return;
  }
  L2num(v);
  if (v->type == LINTEGER) {
    int32_t i;
    std::memcpy(&i, v->buf, sizeof i);
    storeWide(v, (int64_t)i + by);
  } else {
    double d;
    std::memcpy(&d, v->buf, sizeof d);
    storeReal(v, (long double)d + by);
  }
}

void Linc(Lstr* v) { step(v, 1); }
void Ldec(Lstr* v) { step(v, -1); }

int Lequal(const Lstr* a, const Lstr* b) {
  int32_t i, j;
  if (quickInt(a, i) && quickInt(b, j))
    return i == j ? 0 : i > j ? 1 : -1;  // no fuzz between integers
  if (_Lisnum(a)) {
    double x = lLastScannedNumber;
    if (_Lisnum(b)) {
      double y = lLastScannedNumber;
      if (std::fabs(x - y) <= 1E-14) return 0;
      return x > y ? 1 : -1;
    }
  }
  Lview va(a), vb(b);
  const unsigned char* p = (const unsigned char*)va.p;
  const unsigned char* pe = p + va.n;
  const unsigned char* q = (const unsigned char*)vb.p;
  const unsigned char* qe = q + vb.n;
  while (p < pe && Lisblank(*p)) p++;
  while (q < qe && Lisblank(*q)) q++;
  while (p < pe && q < qe && *p == *q) p++, q++;
  while (p < pe && Lisblank(*p)) p++;
  while (q < qe && Lisblank(*q)) q++;
  if (p == pe && q == qe) return 0;
  if (p == pe) return -1;
  if (q == qe) return 1;
  return *p < *q ? -1 : 1;
}

int Lbool(const Lstr* v) {
  int32_t i;
  if (quickInt(v, i) && (i == 0 || i == 1)) return i;
  if (_Lisnum(v)) {
    if (lLastScannedNumber == 0) return 0;
    if (lLastScannedNumber == 1) return 1;
  }
  Lraise(34, 0);
}

static void fold(Lstr* v, const unsigned char* table) {
  L2str(v);
  for (uint32_t k = 0; k < v->len; k++) v->buf[k] = (char)table[(unsigned char)v->buf[k]];
}

void Llower(Lstr* v) { fold(v, u2l); }
void Lupper(Lstr* v) { fold(v, l2u); }

int32_t Lindex(const Lstr* haystack, const Lstr* needle, int32_t start) {
  Lview h(haystack), n(needle);
  uint32_t p = start < 1 ? 0 : (uint32_t)start - 1;
  if (n.n == 0) return h.n ? (int32_t)p + 1 : 0;
  if (n.n > h.n || p > h.n - n.n) return 0;
  const char* end = h.p + h.n - n.n + 1;  // last candidate start + 1
  for (const char* c = h.p + p; c < end; c++) {
    c = (const char*)std::memchr(c, n.p[0], (size_t)(end - c));
    if (!c) return 0;
    if (n.n == 1 || std::memcmp(c + 1, n.p + 1, n.n - 1) == 0) return (int32_t)(c - h.p) + 1;
  }
  return 0;
}

namespace {

bool isLower(unsigned char c) { return c >= 'a' && c <= 'z'; }
bool isUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isLetter(unsigned char c) { return isLower(c) || isUpper(c); }
bool isAlnum(unsigned char c) { return isLetter(c) || isDigit(c); }
bool isSymbol(unsigned char c) { return isAlnum(c) || (c && std::strchr(crxsymb, c)); }
bool isHex(unsigned char c) { return c && std::strchr(chex, c); }
bool isBit(unsigned char c) { return c == '0' || c == '1'; }

bool allOf(const Lview& t, bool (*in)(unsigned char)) {
  for (uint32_t k = 0; k < t.n; k++)
    if (!in((unsigned char)t.p[k])) return false;
  return true;
}

// Binary (group 4) or hexadecimal (group 2) text: read from the right, a blank run may stand
// only after a whole number of groups; the leftmost group may be shorter; no blank at the ends.
bool groupedDigits(const Lview& t, bool (*digit)(unsigned char), int group) {
  const unsigned char* s = (const unsigned char*)t.p;
  if (Lisblank(s[0]) || Lisblank(s[t.n - 1])) return false;
  int count = 0;
  for (uint32_t k = t.n; k-- > 0;) {
    if (Lisblank(s[k])) {
      if (count % group) return false;
      count = 0;
      while (k > 0 && Lisblank(s[k - 1])) k--;
    } else if (digit(s[k])) {
      count++;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int Ldatatype(const Lstr* v, char option) {
  unsigned char opt = l2u[(unsigned char)option];
  if (opt == 'T') return v->type;
  if (opt == 'N') return _Lisnum(v) != 0;
  if (!opt || !std::strchr("ABLMSUWX", opt)) return -1;  // also for an empty value
  Lview t(v);
  if (t.n == 0) return opt == 'X' || opt == 'B';
  switch (opt) {
    case 'A': return allOf(t, isAlnum);
    case 'B': return groupedDigits(t, isBit, 4);
    case 'L': return allOf(t, isLower);
    case 'M': return allOf(t, isLetter);
    case 'S': return allOf(t, isSymbol);
    case 'U': return allOf(t, isUpper);
    case 'W': return allOf(t, isDigit);
    default: return groupedDigits(t, isHex, 2);
  }
}
