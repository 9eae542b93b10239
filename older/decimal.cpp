// galliard's decimal arithmetic: number parsing, the operators on digit strings, rounding and
// the formatter behind arithmetic results, FORMAT and TRUNC; whole-number helpers.
// Operands are (pointer, length) views; every work buffer is a NumRecord on the stack.
#include "older/decimal.h"

#include <algorithm>
#include <cstring>

#include "older/message.h"
#include "older/state.h"

namespace {

constexpr int kJevNotEnoughStorage = 825;
constexpr int kJevNonNumeric = 827;
constexpr int kJevInternal = 843;
constexpr int kJevDivisionByZero = 846;
constexpr int kJevOverflow = 852;

// The longest text numFormat will build; a layout asking for more is refused.
constexpr int64_t kMaxFormatLength = 1 << 20;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' '; }

int clampPrecision(int precision) { return std::clamp(precision, 1, kMaxDigits); }

void setZero(NumRecord& r) {
  r.count = 1;
  r.sign = 0;
  r.exponent = 0;
  r.digit[0] = '0';
}

// Removes leading zeros; a record left with no nonzero digit becomes the value zero.
void stripLeading(NumRecord& r) {
  int z = 0;
  while (z < r.count - 1 && r.digit[z] == '0') ++z;
  if (z > 0) {
    std::memmove(r.digit, r.digit + z, static_cast<size_t>(r.count - z));
    r.count -= z;
  }
  if (r.count == 1 && r.digit[0] == '0') setZero(r);
}

// Keeps the first keep digits (keep >= 1): half up on the first dropped digit unless
// truncating; a carry out of the first digit gives "1" and zeros, one power of ten higher.
void roundAt(NumRecord& r, int keep, bool truncate) {
  if (r.count <= keep) return;
  char next = r.digit[keep];
  r.exponent += r.count - keep;
  r.count = keep;
  if (truncate || next < '5') return;
  int i = keep - 1;
  while (i >= 0 && r.digit[i] == '9') r.digit[i--] = '0';
  if (i >= 0) {
    ++r.digit[i];
    return;
  }
  r.digit[0] = '1';
  r.exponent += 1;
}

// Writes the decimal digits of v (no sign) at out; returns their number.
int unsignedDigits(uint64_t v, char* out) {
  char tmp[24];
  int n = 0;
  do {
    tmp[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  for (int i = 0; i < n; ++i) out[i] = tmp[n - 1 - i];
  return n;
}

// Where the formatter writes: the fixed text of an arithmetic result, or a growing string for
// FORMAT and TRUNC. Lengths are checked before writing, so the fixed text cannot overrun.
struct TextOut {
  NumText* fixed = nullptr;
  std::string* grow = nullptr;

  void append(const char* p, int64_t n) {
    if (n <= 0) return;
    if (grow) {
      grow->append(p, static_cast<size_t>(n));
      return;
    }
    if (fixed->length + n > NumText::kCapacity) raiseMessage(kJevInternal, "numResult");
    std::memcpy(fixed->text + fixed->length, p, static_cast<size_t>(n));
    fixed->length += static_cast<int>(n);
  }
  void put(char c) { append(&c, 1); }
  void fill(char c, int64_t n) {
    if (n <= 0) return;
    if (grow) {
      grow->append(static_cast<size_t>(n), c);
      return;
    }
    if (fixed->length + n > NumText::kCapacity) raiseMessage(kJevInternal, "numResult");
    std::memset(fixed->text + fixed->length, c, static_cast<size_t>(n));
    fixed->length += static_cast<int>(n);
  }
};

// The formatter's settings for one call (after and expp: 0 not given, -1 an explicit 0).
struct Layout {
  int64_t before = 0;
  int64_t after = 0;
  int64_t expp = 0;
  int64_t expt = 9;
  bool truncate = false;
  bool afterDivide = false;  // "/": trailing zeros of the quotient go
};

// Formats r by the layout; false when the layout cannot hold the number (FORMAT only: the
// layout of an arithmetic result always fits).
bool formatRecord(const NumSettings& s, NumRecord r, const Layout& lay, TextOut& out) {
  if (r.sign == 0) setZero(r);
  if (r.count > s.digits) roundAt(r, s.digits, false);
  if (lay.afterDivide) {
    while (r.count > 1 && r.digit[r.count - 1] == '0') {
      --r.count;
      ++r.exponent;
    }
  }

  // Exponential notation when the number is too large for expt digits or too small to show.
  int64_t printed = 0;
  if (lay.expp != -1) {
    int64_t ae = r.count + r.exponent - 1;
    int64_t magnitude = r.exponent < 0 ? -r.exponent : r.exponent;
    if (ae >= lay.expt || magnitude > 2 * lay.expt) {
      if (s.form == numEngineering) {
        if (ae < 0) ae -= 2;
        ae = ae / 3 * 3;
      }
      if (ae > kMaxExponent || ae < -kMaxExponent) raiseMessage(kJevOverflow);
      printed = ae;
      r.exponent -= ae;
    }
  }

  // Fraction digits: as many as the number has, or as many as asked for.
  int64_t fraction = r.exponent < 0 ? -r.exponent : 0;
  int64_t after = fraction;
  if (lay.after != 0) {
    after = lay.after == -1 ? 0 : lay.after;
    if (fraction > after) {
      int64_t drop = fraction - after;
      if (drop < r.count) {
        roundAt(r, static_cast<int>(r.count - drop), lay.truncate);
      } else {
        // No digit is kept: the value becomes one unit of the last kept place, or zero.
        char first = drop == r.count ? r.digit[0] : '0';
        r.count = 1;
        r.exponent = -after;
        if (!lay.truncate && first >= '5') {
          r.digit[0] = '1';
        } else {
          r.digit[0] = '0';
          r.sign = 0;
        }
      }
    }
  }

  bool negative = r.sign < 0;
  int64_t intDigits = r.count + r.exponent;
  int64_t intWidth = std::max<int64_t>(intDigits, 1);
  int64_t width = intWidth;
  if (lay.before != 0) {
    width = lay.before - (negative ? 1 : 0);
    if (width < intWidth) return false;
  }
  int64_t bound = width + 1 + (after > 0 ? after + 1 : 0) + std::max<int64_t>(lay.expp, 10) + 4;
  if (bound > kMaxFormatLength) return false;

  out.fill(' ', width - intWidth);
  if (negative) out.put('-');
  if (intDigits > 0) {
    int64_t lead = std::min<int64_t>(intDigits, r.count);
    out.append(r.digit, lead);
    if (r.exponent > 0) out.fill('0', r.exponent);
    if (after > 0) {
      out.put('.');
      out.append(r.digit + lead, r.count - lead);
      out.fill('0', after - (r.count - lead));
    }
  } else {
    out.put('0');
    if (after > 0) {
      out.put('.');
      int64_t zeros = std::min<int64_t>(-intDigits, after);
      out.fill('0', zeros);
      int64_t shown = std::min<int64_t>(r.count, after - zeros);
      out.append(r.digit, shown);
      out.fill('0', after - zeros - shown);
    }
  }

  if (printed != 0) {
    char digits[24];
    int n = unsignedDigits(static_cast<uint64_t>(printed < 0 ? -printed : printed), digits);
    out.put('E');
    out.put(printed < 0 ? '-' : '+');
    if (lay.expp > n) out.fill('0', lay.expp - n);
    out.append(digits, n);
  } else if (lay.expp > 0 && lay.expt == 0) {
    out.fill(' ', lay.expp + 2);
  }
  return true;
}

NumText resultText(const NumSettings& s, const NumRecord& r, bool afterDivide) {
  NumText text;
  TextOut out;
  out.fixed = &text;
  Layout lay;
  lay.expt = s.digits;
  lay.afterDivide = afterDivide;
  if (!formatRecord(s, r, lay, out)) raiseMessage(kJevInternal, "numResult");
  return text;
}


bool fitsDigits(int64_t v, int digits) {
  static constexpr int64_t kPower[] = {1,      10,      100,      1000,      10000,
                                       100000, 1000000, 10000000, 100000000, 1000000000};
  int64_t limit = kPower[digits];
  return v < limit && v > -limit;
}

// The settings as the operations rely on them, whatever a caller left in them.
inline NumSettings sane(const NumSettings& s) {
  if (s.digits >= 1 && s.digits <= kMaxDigits && s.fuzz >= 0 && s.fuzz < s.digits) return s;
  NumSettings r = s;
  r.digits = clampPrecision(s.digits);
  r.fuzz = std::clamp(s.fuzz, 0, r.digits - 1);
  return r;
}

// The pairs "00" to "99", for writing numbers two digits at a time.
constexpr char kPairs[] =
    "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243"
    "4445464748495051525354555657585960616263646566676869707172737475767778798081828384858687"
    "888990919293949596979899";

// Writes the n decimal digits of v (n its exact digit count) ending just before end.
inline void writeDigits(uint64_t v, char* end) {
  while (v >= 100) {
    const char* pair = kPairs + 2 * (v % 100);
    v /= 100;
    *--end = pair[1];
    *--end = pair[0];
  }
  if (v >= 10) {
    *--end = kPairs[2 * v + 1];
    *--end = kPairs[2 * v];
  } else {
    *--end = static_cast<char>('0' + v);
  }
}

int digitCount(uint64_t v);

// The text of an integer of at most 18 digits.
inline NumText integerText(int64_t v) {
  NumText text;
  uint64_t m = static_cast<uint64_t>(v < 0 ? -v : v);
  int n = digitCount(m);
  char* p = text.text;
  if (v < 0) *p++ = '-';
  writeDigits(m, p + n);
  text.length = static_cast<int>(p + n - text.text);
  return text;
}

// Parses b then a (the order of the original work area) at the precision; JEV827 for a
// non-number.
void loadOperands(std::string_view a, std::string_view b, int precision, NumRecord& ra,
                  NumRecord& rb) {
  if (!parseNum(b, precision, rb) || !parseNum(a, precision, ra)) raiseMessage(kJevNonNumeric);
}

// a + b (or a - b) at precision digits. widthRounding rounds the difference at the width of
// the aligned operands before leading zeros go, so that a comparison under FUZZ ignores what
// lies beyond DIGITS - FUZZ digits of the larger operand; arithmetic strips leading zeros
// first and rounds the true result (100 - 1 is 99 at DIGITS 2, not 1.0E+2).
NumRecord addRecords(NumRecord a, NumRecord b, bool subtract, int precision, bool widthRounding) {
  if (subtract) b.sign = -b.sign;
  if (b.sign == 0) return a;
  if (a.sign == 0) return b;
  int64_t m = std::min(a.exponent, b.exponent);
  int64_t relA = a.exponent - m;
  int64_t relB = b.exponent - m;
  if (relA + a.count - b.count > precision) return a;
  if (relB + b.count - a.count > precision) return b;

  // Both aligned to the same width: at most precision + 1 + kMaxDigits + 1 digits.
  int lenA = a.count + static_cast<int>(relA);
  int lenB = b.count + static_cast<int>(relB);
  int width = std::max(lenA, lenB);
  if (width + 1 > kNumBuffer) raiseMessage(kJevInternal, "addNum");
  char x[kNumBuffer];
  char y[kNumBuffer];
  std::memset(x, 0, sizeof x);
  std::memset(y, 0, sizeof y);
  for (int k = 0; k < a.count; ++k) x[width - lenA + k] = static_cast<char>(a.digit[k] - '0');
  for (int k = 0; k < b.count; ++k) y[width - lenB + k] = static_cast<char>(b.digit[k] - '0');

  NumRecord r;
  r.exponent = m;
  if (a.sign == b.sign) {
    r.sign = a.sign;
    int carry = 0;
    for (int k = width - 1; k >= 0; --k) {
      int sum = x[k] + y[k] + carry;
      r.digit[k + 1] = static_cast<char>('0' + sum % 10);
      carry = sum / 10;
    }
    r.digit[0] = static_cast<char>('0' + carry);
    r.count = width + 1;
  } else {
    int cmp = std::memcmp(x, y, static_cast<size_t>(width));
    if (cmp == 0) {
      setZero(r);
      return r;
    }
    const char* big = cmp > 0 ? x : y;
    const char* small = cmp > 0 ? y : x;
    r.sign = cmp > 0 ? a.sign : b.sign;
    int borrow = 0;
    for (int k = width - 1; k >= 0; --k) {
      int d = big[k] - small[k] - borrow;
      borrow = d < 0;
      r.digit[k] = static_cast<char>('0' + (d < 0 ? d + 10 : d));
    }
    r.count = width;
  }
  if (widthRounding) {
    roundAt(r, precision, false);
    stripLeading(r);
  } else {
    stripLeading(r);
    roundAt(r, precision, false);
  }
  return r;
}

NumRecord mulRecords(const NumRecord& a, const NumRecord& b) {
  NumRecord r;
  if (a.sign == 0 || b.sign == 0) return r;
  int width = a.count + b.count;
  if (width > kNumBuffer) raiseMessage(kJevInternal, "mulNum");
  int acc[kNumBuffer] = {};
  for (int i = a.count - 1; i >= 0; --i) {
    int da = a.digit[i] - '0';
    if (da == 0) continue;
    for (int k = b.count - 1; k >= 0; --k) acc[i + k + 1] += da * (b.digit[k] - '0');
  }
  int carry = 0;
  for (int k = width - 1; k >= 0; --k) {
    int v = acc[k] + carry;
    r.digit[k] = static_cast<char>('0' + v % 10);
    carry = v / 10;
  }
  r.count = width;
  r.sign = a.sign * b.sign;
  r.exponent = a.exponent + b.exponent;
  stripLeading(r);
  return r;
}

uint64_t mulMod(uint64_t x, uint64_t y, uint64_t mod) {
  return static_cast<uint64_t>(static_cast<unsigned __int128>(x) * y % mod);
}

uint64_t pow10Mod(int64_t e, uint64_t mod) {
  uint64_t result = 1 % mod;
  uint64_t base = 10 % mod;
  while (e > 0) {
    if (e & 1) result = mulMod(result, base, mod);
    base = mulMod(base, base, mod);
    e >>= 1;
  }
  return result;
}

// Long division, one quotient digit per place of the dividend, as many as DIGITS + 1 for "/"
// and down to the units digit for "%" and "//". The divisor is not zero.
NumRecord divRecords(const NumRecord& a, const NumRecord& b, int op, int digits) {
  NumRecord q;
  if (a.sign == 0) return q;
  int64_t leadA = a.exponent + a.count - 1;
  int64_t leadB = b.exponent + b.count - 1;
  if (op != numDivide && leadA < leadB) return op == numIntDivide ? q : a;

  uint64_t divisor = 0;
  for (int k = 0; k < b.count; ++k)
    divisor = divisor * 10 + static_cast<uint64_t>(b.digit[k] - '0');
  // The quotient ends when nothing is left of the dividend: its trailing zeros bring down
  // nothing ("%" of 10 and of 1E1 give the same digits). The remainder keeps them.
  int dividendDigits = a.count;
  if (op != numRemainder)
    while (dividendDigits > 1 && a.digit[dividendDigits - 1] == '0') --dividendDigits;
  uint64_t rem = 0;
  int taken = 0;
  int produced = 0;
  int64_t lastExp = 0;
  int64_t placeExp = 0;
  bool atUnits = false;
  for (;;) {
    int d = taken < a.count ? a.digit[taken] - '0' : 0;
    ++taken;
    placeExp = a.exponent + a.count - taken;
    int64_t qExp = placeExp - b.exponent;
    rem = rem * 10 + static_cast<uint64_t>(d);
    uint64_t qd = rem / divisor;
    rem -= qd * divisor;
    if (qd != 0 || produced > 0) {
      q.digit[produced++] = static_cast<char>('0' + qd);
      lastExp = qExp;
    }
    if (op != numDivide && qExp == 0) {
      atUnits = true;
      break;
    }
    if (produced == digits + 1) break;
    if (rem == 0 && taken >= dividendDigits) break;
  }

  if (op != numRemainder) {
    if (produced == 0) return q;
    q.count = produced;
    q.exponent = lastExp;
    q.sign = a.sign * b.sign;
    return q;
  }

  NumRecord r;
  r.sign = a.sign;
  if (atUnits || (rem == 0 && taken >= a.count)) {
    // What is left: the running remainder, then the dividend's digits not yet brought down.
    int n = unsignedDigits(rem, r.digit);
    int rest = taken < a.count ? a.count - taken : 0;
    std::memcpy(r.digit + n, a.digit + taken, static_cast<size_t>(rest));
    r.count = n + rest;
    r.exponent = rest > 0 ? a.exponent : placeExp;
  } else {
    // The quotient has more integer digits than DIGITS + 1: the true remainder still follows
    // from the operands, in units of the divisor's last digit (here a.exponent >= b.exponent).
    if (a.exponent < b.exponent) raiseMessage(kJevInternal, "divNum");
    uint64_t restMod = 0;
    for (int k = taken; k < a.count; ++k)
      restMod = (restMod * 10 + static_cast<uint64_t>(a.digit[k] - '0')) % divisor;
    uint64_t x = (mulMod(rem, pow10Mod(placeExp - b.exponent, divisor), divisor) +
                  mulMod(restMod, pow10Mod(a.exponent - b.exponent, divisor), divisor)) %
                 divisor;
    r.count = unsignedDigits(x, r.digit);
    r.exponent = b.exponent;
  }
  stripLeading(r);
  return r;
}

}  // namespace

bool numInit(NumSettings& settings, long digits) {
  if (digits < 1 || digits > kMaxDigits) return false;
  settings.digits = static_cast<int>(digits);
  return true;
}

bool parseNum(std::string_view text, int precision, NumRecord& out) {
  size_t i = 0;
  size_t n = text.size();
  int allowed = clampPrecision(precision) + 1;
  while (i < n && isBlank(text[i])) ++i;
  int sign = 1;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') sign = -1;
    ++i;
    while (i < n && isBlank(text[i])) ++i;
  }
  if (i == n || !(isDigit(text[i]) || text[i] == '.')) return false;

  NumRecord r;
  r.count = 0;
  bool point = false;
  bool zeroSeen = false;
  bool significant = false;
  for (; i < n; ++i) {
    char c = text[i];
    if (c == '.') {
      if (point) return false;
      point = true;
      continue;
    }
    if (!isDigit(c)) break;
    if (c == '0' && !significant) {
      zeroSeen = true;
      if (point) --r.exponent;
      continue;
    }
    significant = true;
    if (r.count < allowed) {
      r.digit[r.count++] = c;
      if (point) --r.exponent;
    } else if (!point) {
      ++r.exponent;  // integer digits beyond the precision scale the number
    }
  }

  int64_t written = 0;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    int64_t esign = 1;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      if (text[i] == '-') esign = -1;
      ++i;
    }
    if (i == n || !isDigit(text[i])) return false;
    for (; i < n && isDigit(text[i]); ++i) {
      written = written * 10 + (text[i] - '0');
      if (written > kMaxExponent + 1) written = kMaxExponent + 1;  // stays out of range
    }
    written *= esign;
  }
  while (i < n && isBlank(text[i])) ++i;
  if (i != n) return false;
  if (written > kMaxExponent || written < -kMaxExponent) raiseMessage(kJevOverflow);

  if (r.count == 0) {
    if (!zeroSeen) return false;
    setZero(out);
    return true;
  }
  r.sign = sign;
  r.exponent += written;
  out = r;
  return true;
}

NumText numResult(const NumSettings& settings, NumRecord value) {
  return resultText(sane(settings), value, false);
}

namespace {

constexpr uint64_t kTen[] = {1ull,
                             10ull,
                             100ull,
                             1000ull,
                             10000ull,
                             100000ull,
                             1000000ull,
                             10000000ull,
                             100000000ull,
                             1000000000ull,
                             10000000000ull,
                             100000000000ull,
                             1000000000000ull,
                             10000000000000ull,
                             100000000000000ull,
                             1000000000000000ull,
                             10000000000000000ull,
                             100000000000000000ull,
                             1000000000000000000ull};

// The number of decimal digits of v (1 for 0): from its bit length, one comparison.
int digitCount(uint64_t v) {
  uint64_t w = v | 1;
  int bits = 64 - __builtin_clzll(w);
  if (bits == 64) return 20;
  int t = (bits * 1233) >> 12;  // bits times log10(2), the digits but for one comparison
  return t + (w >= kTen[t] ? 1 : 0);
}

// A number as parseNum would hold it, read in binary: value = sign x coefficient x
// 10^exponent, with count the digits parseNum keeps (trailing zeros included).
struct Scaled {
  int sign = 0;
  int count = 1;
  uint64_t coefficient = 0;
  int64_t exponent = 0;
};

// Reads a number without blanks whose significant digits parseNum would keep whole (at most
// allowed of them) and whose exponent is well inside the limits; false for anything else,
// which the digit path then handles (errors included).
bool scaledNumber(std::string_view t, int allowed, Scaled& out) {
  const char* p = t.data();
  const char* end = p + t.size();
  if (p == end) return false;
  int sign = 1;
  if (*p == '-' || *p == '+') {
    if (*p == '-') sign = -1;
    ++p;
  }
  // The integer digits, then the fraction's; zeros before the first nonzero digit do not count.
  const char* first = p;
  while (p < end && *p == '0') ++p;
  const char* significant = p;
  uint64_t c = 0;
  for (unsigned d; p < end && (d = static_cast<unsigned>(static_cast<unsigned char>(*p) - '0')) <= 9;
       ++p)
    c = c * 10 + d;
  int64_t count = p - significant;
  bool digits = p > first;
  int64_t e = 0;
  if (p < end && *p == '.') {
    const char* fraction = ++p;
    if (count == 0)
      while (p < end && *p == '0') ++p;
    significant = p;
    for (unsigned d;
         p < end && (d = static_cast<unsigned>(static_cast<unsigned char>(*p) - '0')) <= 9; ++p)
      c = c * 10 + d;
    count += p - significant;
    e = fraction - p;
    digits = digits || p > fraction;
  }
  if (!digits || count > allowed) return false;
  if (p < end) {
    if (*p != 'E' && *p != 'e') return false;
    if (++p == end) return false;
    int64_t esign = 1;
    if (*p == '+' || *p == '-') {
      if (*p == '-') esign = -1;
      if (++p == end) return false;
    }
    int64_t written = 0;
    for (; p < end; ++p) {
      auto d = static_cast<unsigned>(static_cast<unsigned char>(*p) - '0');
      if (d > 9 || written > 99999999) return false;
      written = written * 10 + d;
    }
    e += esign * written;
  }
  // Far from the exponent limit, so the result's exponent cannot reach it either.
  if (e > 900000000 || e < -900000000) return false;
  if (count == 0) {
    out = Scaled{};  // zero, as parseNum holds it
    return true;
  }
  out.sign = sign;
  out.count = count;
  out.coefficient = c;
  out.exponent = e;
  return true;
}

NumRecord recordOf(int sign, uint64_t coefficient, int64_t exponent) {
  NumRecord r;
  r.sign = sign;
  r.exponent = exponent;
  r.count = unsignedDigits(coefficient, r.digit);
  return r;
}


// v without its last drop digits (1 to 17): each divisor a constant, so no division runs.
inline uint64_t dropDigits(uint64_t v, int drop) {
  switch (drop) {
    case 1: return v / 10;
    case 2: return v / 100;
    case 3: return v / 1000;
    case 4: return v / 10000;
    case 5: return v / 100000;
    case 6: return v / 1000000;
    case 7: return v / 10000000;
    case 8: return v / 100000000;
    case 9: return v / 1000000000;
    case 10: return v / 10000000000;
    case 11: return v / 100000000000;
    case 12: return v / 1000000000000;
    case 13: return v / 10000000000000;
    case 14: return v / 100000000000000;
    case 15: return v / 1000000000000000;
    case 16: return v / 10000000000000000;
    case 17: return v / 100000000000000000;
    default: return v / kTen[drop];
  }
}

// addRecords on two scaled numbers, in binary: the same early returns, the exact sum and the
// same rounding to precision digits (into r: sign, coefficient, exponent and its digit count).
// False when the aligned operands are too wide for 64 bits.
bool addScaled(Scaled a, Scaled b, bool subtract, int precision, Scaled& r) {
  if (subtract) b.sign = -b.sign;
  if (b.sign == 0 || a.sign == 0) {
    r = b.sign == 0 ? a : b;  // kept as parsed, trailing zeros and all
    return true;
  }
  int64_t m = std::min(a.exponent, b.exponent);
  int64_t relA = a.exponent - m;
  int64_t relB = b.exponent - m;
  if (relA + a.count - b.count > precision || relB + b.count - a.count > precision) return false;
  if (a.count + relA > 18 || b.count + relB > 18) return false;
  uint64_t x = a.coefficient * kTen[relA];
  uint64_t y = b.coefficient * kTen[relB];
  uint64_t v;
  int sign;
  if (a.sign == b.sign) {
    v = x + y;
    sign = a.sign;
  } else if (x == y) {
    r = Scaled{};
    return true;
  } else {
    v = x > y ? x - y : y - x;
    sign = x > y ? a.sign : b.sign;
  }
  int n = digitCount(v);
  if (n > precision) {
    int drop = n - precision;
    uint64_t q = dropDigits(v, drop);
    // The first digit dropped is 5 or more exactly when what is dropped reaches half a unit.
    bool up = v - q * kTen[drop] >= 5 * kTen[drop - 1];
    m += drop;
    n = precision;
    if (up && ++q == kTen[precision]) {
      q = kTen[precision - 1];
      ++m;
    }
    v = q;
  }
  r.sign = sign;
  r.count = n;
  r.coefficient = v;
  r.exponent = m;
  return true;
}

// The arithmetic result of a scaled number of at most DIGITS digits, as formatRecord writes it
// (scientific or engineering notation past DIGITS integer digits or twice DIGITS places), in
// one pass. False where formatRecord has more to do (an exponent out of range: JEV852).
// zeros receives the zeros written after the digits (a reading of the text counts them as
// digits of the number).
bool scaledText(const NumSettings& s, const Scaled& r, NumText& text, int64_t& zeros) {
  char* o = text.text;
  zeros = 0;
  if (r.sign == 0) {
    *o = '0';
    text.length = 1;
    return true;
  }
  int64_t e = r.exponent;
  int64_t ae = r.count + e - 1;
  int64_t printed = 0;
  if (ae >= s.digits || (e < 0 ? -e : e) > 2 * s.digits) {
    if (s.form == numEngineering) {
      if (ae < 0) ae -= 2;
      ae = ae / 3 * 3;
    }
    if (ae > kMaxExponent || ae < -kMaxExponent) return false;
    printed = ae;
    e -= ae;
  }
  if (r.sign < 0) *o++ = '-';
  int64_t intDigits = r.count + e;
  if (intDigits >= r.count) {  // a whole number, zeros after the digits
    writeDigits(r.coefficient, o + r.count);
    o += r.count;
    for (int64_t k = 0; k < e; ++k) *o++ = '0';
    zeros = e > 0 ? e : 0;
  } else if (intDigits > 0) {  // the point among the digits: the ones before it move left
    writeDigits(r.coefficient, o + 1 + r.count);
    for (int64_t k = 0; k < intDigits; ++k) o[k] = o[k + 1];
    o[intDigits] = '.';
    o += r.count + 1;
  } else {
    *o++ = '0';
    *o++ = '.';
    for (int64_t k = 0; k < -intDigits; ++k) *o++ = '0';
    writeDigits(r.coefficient, o + r.count);
    o += r.count;
  }
  if (printed != 0) {
    *o++ = 'E';
    *o++ = printed < 0 ? '-' : '+';
    uint64_t m = static_cast<uint64_t>(printed < 0 ? -printed : printed);
    int n = digitCount(m);
    writeDigits(m, o + n);
    o += n;
  }
  text.length = static_cast<int>(o - text.text);
  return true;
}

// The last binary sum written out, held as a reading of its text gives it (runState.lastSum):
// a running total, read again by the next sum, is not read digit by digit.
void rememberSum(const NumText& text, const Scaled& r, int64_t zeros) {
  SumMemo& m = runState.lastSum;
  m.length = 0;
  if (r.exponent - zeros > 900000000 || r.exponent - zeros < -900000000) return;
  std::memcpy(m.text, text.text, sizeof m.text);  // the whole room: a copy of fixed size
  m.length = text.length;
  m.sign = r.sign;
  m.count = static_cast<int>(r.count + zeros);
  m.coefficient = r.sign == 0 ? 0 : r.coefficient * kTen[zeros];
  m.exponent = r.sign == 0 ? 0 : r.exponent - zeros;
  if (r.sign == 0) m.count = 1;
}

// A plain integer's value as scaledNumber reads its text (leading zeros are not digits).
inline Scaled scaledWhole(int64_t v) {
  Scaled out;  // zero
  if (v == 0) return out;
  uint64_t m = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  out.sign = v < 0 ? -1 : 1;
  out.count = digitCount(m);
  out.coefficient = m;
  out.exponent = 0;
  return out;
}

// Whether two short texts of n bytes are the same (inline: the texts are a few bytes long).
inline uint64_t eightBytes(const char* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline bool sameBytes(const char* a, const char* b, size_t n) {
  if (n >= 8) {  // eight at a time, the last eight overlapping the ones before
    for (size_t i = 0; i + 8 < n; i += 8)
      if (eightBytes(a + i) != eightBytes(b + i)) return false;
    return eightBytes(a + n - 8) == eightBytes(b + n - 8);
  }
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// scaledNumber, answered from the last sum when the text is that sum's.
bool scaledOperand(std::string_view t, int allowed, Scaled& out) {
  const SumMemo& m = runState.lastSum;
  if (m.length != 0 && t.size() == static_cast<size_t>(m.length) && sameBytes(t.data(), m.text, t.size())) {
    if (m.count > allowed) return false;
    out.sign = m.sign;
    out.count = m.count;
    out.coefficient = m.coefficient;
    out.exponent = m.exponent;
    return true;
  }
  return scaledNumber(t, allowed, out);
}

}  // namespace

NumText addNum(const NumSettings& settings, std::string_view a, std::string_view b, int op) {
  const NumSettings s = sane(settings);
  bool subtract = op != numAdd;
  int64_t x;
  int64_t y;
  bool wholeB = plainInteger(b, s.digits, y);
  if (wholeB && plainInteger(a, s.digits, x)) {
    int64_t v = subtract ? x - y : x + y;
    if (fitsDigits(v, s.digits)) return integerText(v);
  }
  Scaled sa;
  Scaled sb;
  Scaled r;
  // A plain integer (a running total's next term) is read already.
  if (wholeB)
    sb = scaledWhole(y);
  else if (!scaledOperand(b, s.digits + 1, sb))
    return addNumByDigits(s, a, b, op);
  if (scaledOperand(a, s.digits + 1, sa) && addScaled(sa, sb, subtract, s.digits, r)) {
    NumText text;
    int64_t zeros;
    if (r.count <= s.digits && scaledText(s, r, text, zeros)) {
      rememberSum(text, r, zeros);
      return text;
    }
    if (r.sign == 0) return resultText(s, NumRecord{}, false);
    return resultText(s, recordOf(r.sign, r.coefficient, r.exponent), false);
  }
  return addNumByDigits(s, a, b, op);
}

NumText addNumByDigits(const NumSettings& settings, std::string_view a, std::string_view b,
                       int op) {
  const NumSettings s = sane(settings);
  bool subtract = op != numAdd;
  NumRecord ra;
  NumRecord rb;
  loadOperands(a, b, s.digits, ra, rb);
  return resultText(s, addRecords(ra, rb, subtract, s.digits, false), false);
}

NumText mulNum(const NumSettings& settings, std::string_view a, std::string_view b) {
  const NumSettings s = sane(settings);
  int64_t x;
  int64_t y;
  if (plainInteger(a, s.digits, x) && plainInteger(b, s.digits, y)) {
    int64_t v = x * y;  // both below 10^9 in magnitude
    if (fitsDigits(v, s.digits)) return integerText(v);
  }
  NumRecord ra;
  NumRecord rb;
  loadOperands(a, b, s.digits, ra, rb);
  return resultText(s, mulRecords(ra, rb), false);
}

NumText divNum(const NumSettings& settings, std::string_view a, std::string_view b, int op) {
  const NumSettings s = sane(settings);
  int64_t x;
  int64_t y;
  if (plainInteger(a, s.digits, x) && plainInteger(b, s.digits, y) && y != 0) {
    if (op == numIntDivide) return integerText(x / y);
    if (op == numRemainder) return integerText(x % y);
    if (x % y == 0) return integerText(x / y);
  }
  NumRecord ra;
  NumRecord rb;
  loadOperands(a, b, s.digits, ra, rb);
  if (rb.sign == 0) raiseMessage(kJevDivisionByZero);
  return resultText(s, divRecords(ra, rb, op, s.digits), op == numDivide);
}

NumText powNum(const NumSettings& settings, std::string_view base, std::string_view exponent) {
  const NumSettings s = sane(settings);
  int32_t n = wholeNumber(exponent);
  // The base must be a number even when the power is 0 ('abc' ** 0 is no 1).
  NumRecord check;
  if (!parseNum(base, s.digits, check)) raiseMessage(kJevNonNumeric);
  uint32_t magnitude = n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
  NumText result = integerText(1);
  if (magnitude == 0) return result;
  int bit = 31;
  while (((magnitude >> bit) & 1u) == 0) --bit;
  // Left to right over the bits; every product is rounded to DIGITS as a mulNum result.
  for (; bit >= 0; --bit) {
    if ((magnitude >> bit) & 1u) result = mulNum(s, result.view(), base);
    if (bit > 0) result = mulNum(s, result.view(), result.view());
  }
  if (n < 0) return divNum(s, "1", result.view(), numDivide);
  return divNum(s, result.view(), "1", numDivide);
}

int compNum(const NumSettings& settings, std::string_view a, std::string_view b) {
  const NumSettings s = sane(settings);
  int precision = clampPrecision(s.digits - s.fuzz);
  int64_t x;
  int64_t y;
  if (plainInteger(a, precision, x) && plainInteger(b, precision, y)) return (x > y) - (x < y);
  NumRecord ra;
  NumRecord rb;
  if (!parseNum(b, precision, rb) || !parseNum(a, precision, ra)) return 99;
  if (ra.sign != rb.sign) return ra.sign < rb.sign ? -1 : 1;
  // Under FUZZ the difference is rounded at the width of the aligned operands, so that what
  // lies beyond DIGITS - FUZZ digits of the larger one does not count. Without FUZZ it is
  // rounded as the arithmetic rounds it: a = b exactly when a - b is 0, so that 0.999999999
  // is below 1 and a loop counting past 999999999 ends.
  return addRecords(ra, rb, true, precision, s.fuzz > 0).sign;
}

bool numFormat(const NumSettings& settings, std::string_view number, const NumFormatSpec& spec,
               std::string& out) {
  const NumSettings s = sane(settings);
  if (spec.before < 0 || spec.after < -1 || spec.expp < -1 || spec.expt < 0) return false;
  NumRecord r;
  if (!parseNum(number, s.digits, r)) return false;
  Layout lay;
  lay.before = spec.before;
  lay.after = spec.after;
  lay.expp = spec.expp;
  lay.expt = spec.expt;
  lay.truncate = spec.truncate;
  std::string text;
  TextOut sink;
  sink.grow = &text;
  try {
    if (!formatRecord(s, r, lay, sink)) return false;
  } catch (const std::bad_alloc&) { raiseMessage(kJevNotEnoughStorage, " "); }
  out = std::move(text);
  return true;
}

bool numNormalize(const NumSettings& settings, std::string_view number, bool absolute,
                  NumText& out) {
  const NumSettings s = sane(settings);
  NumRecord r;
  if (!parseNum(number, s.digits, r)) return false;
  if (absolute && r.sign < 0) r.sign = 1;
  out = resultText(s, r, false);
  return true;
}

int numSign(const NumSettings& settings, std::string_view number) {
  const NumSettings s = sane(settings);
  NumRecord r;
  if (!parseNum(number, s.digits, r)) return 99;
  return r.sign;
}

int checkWhole(std::string_view text, int digits) {
  int precision = clampPrecision(digits);
  NumRecord r;
  if (!parseNum(text, precision, r)) return 3;
  roundAt(r, precision, false);
  if (r.sign == 0 || r.exponent == 0) return 0;
  if (r.exponent < 0) {
    int64_t places = std::min<int64_t>(-r.exponent, r.count);
    for (int64_t k = r.count - places; k < r.count; ++k)
      if (r.digit[k] != '0') return 2;
    return 0;
  }
  return r.count + r.exponent <= precision ? 0 : 2;
}

bool parseWhole(std::string_view text, int32_t& out) {
  size_t i = 0;
  size_t n = text.size();
  while (i < n && isBlank(text[i])) ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
    while (i < n && isBlank(text[i])) ++i;
  }
  if (i == n || !isDigit(text[i])) return false;
  int64_t v = 0;
  for (; i < n && isDigit(text[i]); ++i) {
    v = v * 10 + (text[i] - '0');
    if (v > 2147483648LL) return false;
  }
  while (i < n && isBlank(text[i])) ++i;
  if (i != n) return false;
  if (negative) v = -v;
  if (v > 2147483647LL) return false;
  out = static_cast<int32_t>(v);
  return true;
}

int32_t wholeNumber(std::string_view text) {
  int32_t v;
  if (!parseWhole(text, v)) raiseMessage(kJevNonNumeric, std::string(text));
  return v;
}

char* longToText(int32_t value, char* buffer) {
  char* p = buffer;
  int64_t v = value;
  if (v < 0) {
    *p++ = '-';
    v = -v;
  }
  p += unsignedDigits(static_cast<uint64_t>(v), p);
  *p = '\0';
  return p;
}
