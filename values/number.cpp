// Number recognition (_Lisnum), conversions between the three forms of a value, and the
// string form of integers and reals.
#include "values/number.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

// Recognizes numbers in text, converts values between string, integer and real form, and writes
// numbers out as text. A text operand goes through _Lisnum, which returns a class and leaves the
// number itself in the shared lLastScannedNumber, where the converters pick it up. Each scan
// overwrites that variable, so it must be read before the next one. The Lrd functions leave their
// operand alone, while the L2 functions rewrite it in place.
double lLastScannedNumber = 0;
int lNumericDigits = 14;
const char* lFormatStringToReal = "%.8lG";

// Exponents beyond this give infinity or zero anyway; larger ones saturate here.
static constexpr int kExpLimit = 1000000;
// Significant digits kept exactly in 64 bits; further digits only scale the value.
static constexpr int kMaxDigits = 19;

static const long double kPow10[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                     1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                     1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L,
                                     1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

static long double pow10l(int e) {
  if (e >= 0 && e < 28) return kPow10[e];
  return powl(10.0L, (long double)e);
}

int _Lisnum(const Lstr* v) {
  lLastScannedNumber = 0;
  if (v->type == LINTEGER) {
    int32_t i;
    std::memcpy(&i, v->buf, sizeof i);
    lLastScannedNumber = i;
    return 1;
  }
  if (v->type == LREAL) {
    double d;
    std::memcpy(&d, v->buf, sizeof d);
    if (!std::isfinite(d)) return 0;
    lLastScannedNumber = d;
    return 2;
  }
  if (!v->buf) return 0;
  const unsigned char* p = (const unsigned char*)v->buf;
  const unsigned char* e = p + v->len;

  while (p < e && Lisblank(*p)) p++;
  bool neg = false;
  if (p < e && (*p == '-' || *p == '+')) {
    neg = *p == '-';
    p++;
    while (p < e && Lisblank(*p)) p++;
  }
  uint64_t m = 0;  // significant digits
  int sig = 0;  // how many of them
  int shift = 0;  // power of ten: dropped integer digits minus kept fraction digits
  bool digits = false, real = false;
  while (p < e && *p >= '0' && *p <= '9') {
    digits = true;
    if (sig < kMaxDigits) {
      m = m * 10 + (*p - '0');
      if (m) sig++;
    } else {
      shift++;
    }
    p++;
  }
  if (p < e && *p == '.') {
    real = true;
    p++;
    while (p < e && *p >= '0' && *p <= '9') {
      digits = true;
      if (sig < kMaxDigits) {
        m = m * 10 + (*p - '0');
        if (m) sig++;
        shift--;
      }
      p++;
    }
  }
  if (!digits) return 0;
  if (p < e && (*p == 'e' || *p == 'E')) {
    real = true;
    p++;
    bool eneg = false;
    if (p < e && (*p == '-' || *p == '+')) eneg = *p++ == '-';
    if (p == e || *p < '0' || *p > '9') return 0;
    int x = 0;
    while (p < e && *p >= '0' && *p <= '9') {
      if (x < kExpLimit) x = x * 10 + (*p - '0');
      p++;
    }
    shift += eneg ? -x : x;
  }
  while (p < e && Lisblank(*p)) p++;
  if (p != e) return 0;

  long double val;
  if (m == 0) {
    val = 0;
  } else if (shift == 0) {
    val = (long double)m;
  } else if (shift > 0) {
    val = (long double)m * pow10l(shift);
  } else {
    val = (long double)m / pow10l(-shift);  // dividing by an exact power keeps 0.1 exact
  }
  if (!(val <= (long double)DBL_MAX)) return 0;  // '1e400' is not a number
  int cls = (real || val > 2147483647.0L) ? 2 : 1;
  if (neg) val = -val;
  lLastScannedNumber = (double)val;
  return cls;
}

bool Lisint32(double d) {
  if (!(d >= -2147483648.0 && d <= 2147483647.0)) return false;
  return (double)(int32_t)d == d;
}

void _L2num(Lstr* v, int cls) {
  double d = lLastScannedNumber;
  if (cls == 1) {
    Licpy(v, (int32_t)d);
  } else if (cls == 2) {
    if (Lisint32(d))
      Licpy(v, (int32_t)d);
    else
      Lrcpy(v, d);
  } else {
    Lraise(41, 0);
  }
}

static int32_t intOf(const Lstr* v) {
  int32_t i;
  std::memcpy(&i, v->buf, sizeof i);
  return i;
}

static double realOf(const Lstr* v) {
  double d;
  std::memcpy(&d, v->buf, sizeof d);
  return d;
}

void L2num(Lstr* v) {
  if (v->type != LSTRING) return;
  int cls = _Lisnum(v);
  if (cls == 1)
    Licpy(v, (int32_t)lLastScannedNumber);
  else if (cls == 2)
    Lrcpy(v, lLastScannedNumber);
  else
    Lraise(41, 0);
}

int32_t Lrdint(const Lstr* v) {
  if (v->type == LINTEGER) return intOf(v);
  double d;
  if (v->type == LREAL) {
    d = realOf(v);
  } else {
    if (_Lisnum(v) == 0) Lraise(26, 0);
    d = lLastScannedNumber;
  }
  if (!Lisint32(d)) Lraise(26, 0);
  return (int32_t)d;
}

double Lrdreal(const Lstr* v) {
  if (v->type == LREAL) return realOf(v);
  if (v->type == LINTEGER) return intOf(v);
  if (_Lisnum(v) == 0) Lraise(41, 0);
  return lLastScannedNumber;
}

void L2int(Lstr* v) {
  if (v->type == LINTEGER) return;
  Licpy(v, Lrdint(v));
}

void L2real(Lstr* v) {
  if (v->type == LREAL) return;
  Lrcpy(v, Lrdreal(v));
}

void L2str(Lstr* v) {
  if (v->type == LSTRING) return;
  if (v->type == LINTEGER && v->buf && v->maxlen >= 11) {
    // The longest text, "-2147483648", and its terminator fit where the integer lies.
    v->len = (uint32_t)Lint2text(intOf(v), v->buf);
    v->type = LSTRING;
    return;
  }
  char t[LNUMTEXT + 8];
  int n = v->type == LINTEGER ? Lint2text(intOf(v), t) : Lreal2text(realOf(v), t);
  Lbcpy(v, t, (uint64_t)n);
}

int Lint2text(int32_t i, char* out) {
  // the digits are counted first, then written from the last one back, two at a step;
  // the magnitude is unsigned so that -2147483648 has one
  static const char pairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  uint32_t m = i < 0 ? 0u - (uint32_t)i : (uint32_t)i;
  // a few comparisons instead of a multiplication per digit
  const int digits = m < 100000u ? (m < 100u     ? (m < 10u ? 1 : 2)
                                    : m < 1000u  ? 3
                                    : m < 10000u ? 4
                                                 : 5)
                                 : (m < 10000000u     ? (m < 1000000u ? 6 : 7)
                                    : m < 100000000u  ? 8
                                    : m < 1000000000u ? 9
                                                      : 10);
  int k = 0;
  if (i < 0) out[k++] = '-';
  k += digits;
  out[k] = '\0';
  char* q = out + k;
  while (m >= 100) {
    const uint32_t r = m % 100;
    m /= 100;
    q -= 2;
    q[0] = pairs[2 * r];
    q[1] = pairs[2 * r + 1];
  }
  if (m >= 10) {
    q[-2] = pairs[2 * m];
    q[-1] = pairs[2 * m + 1];
  } else {
    q[-1] = (char)('0' + m);
  }
  return k;
}

int Lreal2text(double d, char* out) {
  if (d == 0) d = 0.0;  // negative zero prints as zero does, not as "-"
  int digits = lNumericDigits < 1 ? 1 : lNumericDigits > 17 ? 17 : lNumericDigits;
  int n = std::snprintf(out, LNUMTEXT, "%-#.*g", digits, d);
  if (n < 0 || n >= LNUMTEXT) n = (int)std::strlen(out);
  if (!std::isfinite(d)) return n;
  // "0.5" -> ".5", "-0.25" -> "-.25"
  int s = out[0] == '-' ? 1 : 0;
  if (out[s] == '0' && out[s + 1] == '.') {
    std::memmove(out + s, out + s + 1, (size_t)(n - s));  // includes the NUL
    n--;
  }
  char* ex = std::strchr(out, 'e');
  if (!ex) {
    while (n > 2 && out[n - 1] == '0') out[--n] = '\0';
    if (out[n - 1] == '.') out[--n] = '\0';
    if (n == 0) {  // zero with one digit would otherwise have no text at all
      out[n++] = '0';
      out[n] = '\0';
    }
  } else if (ex > out && ex[-1] == '.') {
    std::memmove(ex - 1, ex, std::strlen(ex) + 1);
    n--;
  }
  return n;
}
