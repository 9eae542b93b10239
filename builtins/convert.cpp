// Conversion and arithmetic built-ins. Number arguments are read into locals (Lrdint,
// Lrdreal), never converted in place, so a variable passed in keeps its text.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "builtins/handlers.h"
#include "builtins/table.h"
#include "values/convert.h"
#include "values/number.h"
#include "values/strings.h"

namespace {

// A single-character argument as a byte (a pad, or one of XRANGE's bounds); deflt when omitted.
unsigned char ByteArg(int i, unsigned char deflt) {
  return static_cast<unsigned char>(RxArgChar(i, static_cast<char>(deflt)));
}

}  // namespace

void R_SoSoC(int32_t code) {
  RxArgCount(1, 3);
  const Lstr *a = RxArgNeed(1);
  const Lstr *b = RxArgOpt(2);
  static const Lstr empty{};
  if (!b) b = &empty;
  const int padflag = RxArgOpt(3) ? 1 : 0;
  const unsigned char pad = ByteArg(3, 0);
  switch (code) {
    case F_BITAND: Lbitand(Rxarg.r, a, b, padflag, pad); break;
    case F_BITOR: Lbitor(Rxarg.r, a, b, padflag, pad); break;
    case F_BITXOR: Lbitxor(Rxarg.r, a, b, padflag, pad); break;
    default: RxBadCode();
  }
}

void R_SoI(int32_t code) {
  RxArgCount(1, 2);
  const Lstr *s = RxArgNeed(1);
  const int32_t n = RxArgInt(2, 1, 0);
  switch (code) {
    case F_C2D: Lc2d(Rxarg.r, s, n); break;
    case F_X2D: Lx2d(Rxarg.r, s, n); break;
    default: RxBadCode();
  }
}

void R_IoI(int32_t code) {
  RxArgCount(1, 2);
  const Lstr *v = RxArgNeed(1);
  const int32_t n = RxArgInt(2, 0, -1);
  switch (code) {
    case F_D2C: Ld2c(Rxarg.r, v, n); break;
    case F_D2X: Ld2x(Rxarg.r, v, n); break;
    default: RxBadCode();
  }
}

namespace {

// The digits of a number's string form with the position of its decimal point: value =
// sign * 0.d1d2... * 10^point. Leading zeros are dropped.
struct Decimal {
  bool negative = false;
  std::string digits;
  int64_t point = 0;
  bool exponent = false;
};

Decimal DecimalOf(const Lstr *value) {
  // A string is read as written (3.70 keeps its zero); a number through its string form.
  if (value->type == LSTRING && !_Lisnum(value)) Lraise(41, 0);
  Lview t(value);
  Decimal d;
  uint32_t i = 0;
  while (i < t.n && Lisblank(static_cast<unsigned char>(t.p[i]))) i++;
  if (i < t.n && (t.p[i] == '-' || t.p[i] == '+')) d.negative = t.p[i++] == '-';
  while (i < t.n && Lisblank(static_cast<unsigned char>(t.p[i]))) i++;
  int64_t point = -1;
  for (; i < t.n; i++) {
    const char c = t.p[i];
    if (c == '.') {
      point = static_cast<int64_t>(d.digits.size());
    } else if (c >= '0' && c <= '9') {
      d.digits += c;
    } else {
      break;
    }
  }
  if (point < 0) point = static_cast<int64_t>(d.digits.size());
  if (i < t.n && (t.p[i] == 'E' || t.p[i] == 'e')) {
    d.exponent = true;
    point += std::strtol(t.p + i + 1, nullptr, 10);
  }
  size_t lead = 0;
  while (lead < d.digits.size() && d.digits[lead] == '0') lead++;
  d.digits.erase(0, lead);
  d.point = point - static_cast<int64_t>(lead);
  if (d.digits.empty()) d.negative = false;
  return d;
}

}  // namespace

void R_format(int32_t code) {
  if (code != F_FORMAT) RxBadCode();
  RxArgCount(1, 5);
  const Lstr *v = RxArgNeed(1);
  const int32_t expp = RxArgInt(4, 0, 0);
  RxArgInt(5, 0, 0);  // expt: checked, no effect on the form chosen
  int32_t before = RxArgInt(2, 0, 0);
  int32_t after = RxArgInt(3, 0, 0);
  if (!RxArgOpt(2) || !RxArgOpt(3)) {
    // An omitted count keeps what the number has: FORMAT(3.7) is 3.7, never 4.
    const Decimal d = DecimalOf(v);
    // An omitted before count pads nothing: the text is as wide as it needs to be.
    if (!RxArgOpt(2)) before = 0;
    if (!RxArgOpt(3)) {
      const int64_t frac = static_cast<int64_t>(d.digits.size()) - d.point;
      after = static_cast<int32_t>(frac > 0 ? frac : 0);
    }
    if (!RxArgOpt(2) && !RxArgOpt(3) && !RxArgOpt(4) && d.exponent) {
      // Only a number written with an exponent: its string form as a number.
      Lstrcpy(Rxarg.r, v);
      L2num(Rxarg.r);
      L2str(Rxarg.r);
      return;
    }
    if (!RxArgOpt(2) && !RxArgOpt(3) && !RxArgOpt(4)) {
      // Only the number: its own digits, without blanks, plus sign or leading zeros.
      std::string text(d.negative ? "-" : "");
      const size_t whole = d.point > 0 ? static_cast<size_t>(d.point) : 0;
      if (whole == 0) text += '0';
      for (size_t i = 0; i < whole; i++) text += i < d.digits.size() ? d.digits[i] : '0';
      if (after > 0) {
        text += '.';
        for (int64_t i = d.point; i < d.point + after; i++)
          text += i >= 0 ? d.digits[static_cast<size_t>(i)] : '0';
      }
      Lbcpy(Rxarg.r, text.data(), text.size());
      return;
    }
  }
  Lformat(Rxarg.r, v, before, after, expp);
}

void R_trunc(int32_t code) {
  if (code != F_TRUNC) RxBadCode();
  RxArgCount(1, 2);
  const Lstr *v = RxArgNeed(1);
  const int32_t n = RxArgInt(2, 0, 0);
  if (n == 0) {
    Ltrunc(Rxarg.r, v, 0);
    return;
  }
  // Decimal digits are cut, never rounded: TRUNC(0.999,2) is 0.99.
  const Decimal d = DecimalOf(v);
  const int64_t have = static_cast<int64_t>(d.digits.size());
  auto digit = [&](int64_t i) {
    return i >= 0 && i < have ? d.digits[static_cast<size_t>(i)] : '0';
  };
  std::string text(d.point > 0 ? 0 : 1, '0');
  for (int64_t i = 0; i < d.point; i++) text += digit(i);
  text += '.';
  bool nonzero = text != "0.";
  // The decimals that come from the number's digits; every one after them is a zero.
  const int64_t given = std::max<int64_t>(0, std::min<int64_t>(n, have - d.point));
  for (int64_t i = d.point; i < d.point + given; i++) {
    if (digit(i) != '0') nonzero = true;
    text += digit(i);
  }
  const bool minus = d.negative && nonzero;
  const uint64_t total = (minus ? 1 : 0) + text.size() + static_cast<uint64_t>(n - given);
  unsigned char *out = Lreserve(Rxarg.r, total);
  if (minus) *out++ = '-';
  memcpy(out, text.data(), text.size());
  memset(out + text.size(), '0', static_cast<size_t>(n - given));
  Lsetlen(Rxarg.r, total);
}

void R_xrange(int32_t code) {
  if (code != F_XRANGE) RxBadCode();
  RxArgCount(0, 2);
  const unsigned char start = ByteArg(1, 0), end = ByteArg(2, 255);
  Lxrange(Rxarg.r, start, end);
}

void R_abs_sign(int32_t code) {
  RxArgCount(1, 1);
  const Lstr *v = RxArgNeed(1);
  switch (code) {
    case F_ABS: Labs(Rxarg.r, v); break;
    case F_SIGN: Licpy(Rxarg.r, Lsign(v)); break;
    default: RxBadCode();
  }
}

// ABS and SIGN of a number already held as one (a string may not be a number: the handler
// then raises the error).
bool RxFastAbs(Lstr *r, Lstr *const *a, int n) {
  if (n != 1 || a[0] == r || a[0]->type == LSTRING) return false;
  Labs(r, a[0]);
  return true;
}

bool RxFastSign(Lstr *r, Lstr *const *a, int n) {
  if (n != 1 || a[0]->type == LSTRING) return false;
  Licpy(r, Lsign(a[0]));
  return true;
}

void R_math(int32_t code) {
  RxArgCount(1, 1);
  const double x = Lrdreal(RxArgNeed(1));
  double y;
  switch (code) {
    case F_ACOS: y = std::acos(x); break;
    case F_ASIN: y = std::asin(x); break;
    case F_ATAN: y = std::atan(x); break;
    case F_COS: y = std::cos(x); break;
    case F_COSH: y = std::cosh(x); break;
    case F_EXP: y = std::exp(x); break;
    case F_LOG: y = std::log(x); break;
    case F_LOG10: y = std::log10(x); break;
    case F_POW10: y = std::pow(10.0, x); break;
    case F_SIN: y = std::sin(x); break;
    case F_SINH: y = std::sinh(x); break;
    case F_SQRT: y = std::sqrt(x); break;
    case F_TAN: y = std::tan(x); break;
    case F_TANH: y = std::tanh(x); break;
    default: RxBadCode();
  }
  Lrcpy(Rxarg.r, y);
}

void R_atanpow(int32_t code) {
  RxArgCount(2, 2);
  const double a = Lrdreal(RxArgNeed(1));
  const double b = Lrdreal(RxArgNeed(2));
  switch (code) {
    case F_ATAN2: Lrcpy(Rxarg.r, std::atan2(a, b)); break;
    case F_POW: Lrcpy(Rxarg.r, std::pow(a, b)); break;
    default: RxBadCode();
  }
}

// The real-mode build combines any number of arguments, quill exactly two.
#ifdef QUILL16
constexpr int kBitwiseArgs = ARG_MAX;
#else
constexpr int kBitwiseArgs = 2;
#endif

void R_bitwise(int32_t code) {
  RxArgCount(2, kBitwiseArgs);
  uint32_t v = static_cast<uint32_t>(Lrdint(RxArgNeed(1)));
  for (int i = 2; i <= Rxarg.n; i++) {
    const uint32_t b = static_cast<uint32_t>(Lrdint(RxArgNeed(i)));
    switch (code) {
      case F_IAND: v &= b; break;
      case F_IOR: v |= b; break;
      case F_IXOR: v ^= b; break;
      default: RxBadCode();
    }
  }
  Licpy(Rxarg.r, static_cast<int32_t>(v));
}

void R_not(int32_t) {
  RxArgCount(1, 1);
  Licpy(Rxarg.r, static_cast<int32_t>(~static_cast<uint32_t>(Lrdint(RxArgNeed(1)))));
}
