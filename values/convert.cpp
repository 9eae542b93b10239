// Character, hexadecimal, binary and decimal conversions, bit functions, XRANGE, FORMAT, TRUNC,
// SIGN, ABS, SOUNDEX and HASHVALUE. Numbers are 32-bit integers here: results that do not fit
// are reported, never wrapped.
#include "values/convert.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "values/number.h"
#include "values/strings.h"

namespace {

const char kHex[] = "0123456789ABCDEF";

int hex_value(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Big-endian bytes to decimal as C2D reads them: the last min(length, n) bytes, n outside 1..4
// counting as 4; a full n bytes with the top bit set read as two's complement. When more than
// four bytes are wanted (n omitted or above 4), the bytes beyond the last four must only extend
// the sign of the 32-bit result: otherwise the number does not fit and is error 26.0, rather
// than losing its leading bytes silently.
int32_t c2d_value(const unsigned char* p, size_t len, int32_t n) {
  if (len == 0) return 0;
  size_t want = (n < 1 || n > 4) ? 4 : size_t(n);
  size_t take = std::min(len, want);
  uint32_t u = 0;
  for (size_t i = len - take; i < len; i++) u = (u << 8) | p[i];
  int32_t v;
  if (take == 4)
    v = int32_t(u);
  else if (len >= want && (p[len - want] & 0x80))
    v = int32_t(int64_t(u) - (int64_t(1) << (8 * take)));
  else
    v = int32_t(u);
  size_t wanted = n < 1 ? len : std::min(len, size_t(n));
  if (wanted > 4) {
    unsigned char ext = v < 0 ? 0xFF : 0x00;
    for (size_t i = len - wanted; i < len - 4; i++)
      if (p[i] != ext) Lraise(26, 0);
  }
  return v;
}

// X2C into a byte string: each blank-separated run of digits converted on its own, an odd run
// getting a leading zero nibble.
void x2c_bytes(std::string& out, const LText& t) {
  out.clear();
  out.reserve(t.n / 2 + 1);
  size_t i = 0;
  while (i < t.n) {
    while (i < t.n && Lisblank(t[i])) i++;
    if (i >= t.n) break;
    size_t start = i;
    while (i < t.n && hex_value(t[i]) >= 0) i++;
    if (i == start) Lraise(15, 0);
    size_t j = start;
    if ((i - start) % 2) out.push_back(char(hex_value(t[j++])));
    for (; j < i; j += 2) out.push_back(char(hex_value(t[j]) << 4 | hex_value(t[j + 1])));
  }
}

// D2C bytes, least significant first, into out[0..4); returns the count. n < 0: as few bytes as
// needed; n above 4 counts as 4; n given fills to n with the sign byte. A negative number keeps
// producing bytes until the top bit of the last one shows the sign, so that D2C(-129) reads back
// as -129 and not as 127.
size_t d2c_bytes(int32_t v, int32_t n, unsigned char out[4]) {
  if (n == 0) return 0;
  size_t limit = (n < 0 || n > 4) ? 4 : size_t(n);
  bool neg = v < 0;
  uint32_t w = neg ? ~uint32_t(v) : uint32_t(v);
  size_t count = 0;
  for (;;) {
    unsigned char b = (unsigned char)(w & 0xFF);
    out[count++] = neg ? (unsigned char)~b : b;
    if (count == limit || w < (neg ? 128u : 256u)) break;
    w >>= 8;
  }
  if (n > 0)
    while (count < limit) out[count++] = neg ? 0xFF : 0x00;
  return count;
}

void put_hex(unsigned char* out, const unsigned char* p, size_t n) {
  for (size_t i = 0; i < n; i++) {
    out[2 * i] = (unsigned char)kHex[p[i] >> 4];
    out[2 * i + 1] = (unsigned char)kHex[p[i] & 15];
  }
}

// Formats one double into r with a printf conversion of the given precision, right-aligned with
// blanks to width. A double's exact decimal expansion ends within 1100 digits, so a longer
// precision only adds zeros: those and the padding are written here rather than by printf,
// which keeps huge widths and precisions exact, fast, and within printf's int-sized results.
void format_real(Lstr* r, const char* fmt, int64_t width, int64_t precision, double x) {
  const int64_t exact = 1100;
  char text[1600];  // 309 integer digits, the point, 1100 more digits, sign and exponent fit
  int n = std::snprintf(text, sizeof text, fmt, int(std::min(precision, exact)), x);
  if (n < 0 || size_t(n) >= sizeof text) Lraise(5, 0);
  if (text[0] == '-' && std::isfinite(x)) {
    // A negative number that rounds to zero is shown as zero, without a sign.
    int i = 1;
    while (i < n && (text[i] == '0' || text[i] == '.')) i++;
    if (i == n || text[i] == 'e' || text[i] == 'E') {
      std::memmove(text, text + 1, size_t(n));
      n--;
    }
  }
  uint64_t zeros = precision > exact && std::isfinite(x) ? uint64_t(precision - exact) : 0;
  size_t at = size_t(n);  // the zeros go before an exponent, else at the end
  for (size_t i = 0; i < size_t(n); i++)
    if (text[i] == 'e' || text[i] == 'E') at = i;
  uint64_t body = uint64_t(n) + zeros;
  uint64_t total = std::max<uint64_t>(uint64_t(std::max<int64_t>(width, 0)), body);
  unsigned char* out = Lreserve(r, total);
  uint64_t pad = total - body;
  std::memset(out, ' ', pad);
  std::memcpy(out + pad, text, at);
  std::memset(out + pad + at, '0', zeros);
  std::memcpy(out + pad + at + zeros, text + at, size_t(n) - at);
  Lsetlen(r, total);
}

// A number value read as a number: class 1 integer or class 2 real, without changing the value.
struct Number {
  bool integer;
  int32_t i;
  double d;
};

Number read_number(const Lstr* value) {
  int cls = _Lisnum(value);
  if (cls == LINTEGER) return {true, Lrdint(value), 0};
  if (cls == LREAL) return {false, 0, Lrdreal(value)};
  Lraise(41, 0);
}

void bitop(Lstr* r, const Lstr* a, const Lstr* b, int padflag, unsigned char pad, int op) {
  LText x(a, r), y(b, r);
  const LText& longer = y.n > x.n ? y : x;
  const LText& other = y.n > x.n ? x : y;
  unsigned char* out = Lreserve(r, longer.n);
  for (size_t i = 0; i < longer.n; i++) {
    unsigned char c = longer[i];
    if (i < other.n || padflag) {
      unsigned char d = i < other.n ? other[i] : pad;
      c = op == 0 ? (c & d) : op == 1 ? (c | d) : (c ^ d);
    }
    out[i] = c;
  }
  Lsetlen(r, longer.n);
}

}  // namespace

void Lc2x(Lstr* r, const Lstr* s) {
  LText t(s, r);
  unsigned char* out = Lreserve(r, uint64_t(t.n) * 2);
  put_hex(out, t.p, t.n);
  Lsetlen(r, t.n * 2);
}

void Lx2c(Lstr* r, const Lstr* s) {
  std::string bytes;
  {
    LText t(s, r);
    Lsetlen(r, 0);  // a bad digit leaves the result empty
    x2c_bytes(bytes, t);
  }
  Lsetbytes(r, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

void Lb2x(Lstr* r, const Lstr* s) {
  LText t(s, r);
  uint64_t bits = 0;
  for (size_t i = 0; i < t.n; i++) {
    unsigned char c = t[i];
    if (c == '0' || c == '1')
      bits++;
    else if (!Lisblank(c))
      Lraise(15, 0);
  }
  uint64_t digits = (bits + 3) / 4;
  unsigned char* out = Lreserve(r, digits);
  // Groups of four counted from the right; a short group at the left makes one more digit.
  uint64_t o = digits;
  unsigned value = 0, have = 0;
  for (size_t i = t.n; i-- > 0;) {
    unsigned char c = t[i];
    if (Lisblank(c)) continue;
    value |= unsigned(c - '0') << have;
    if (++have == 4) {
      out[--o] = (unsigned char)kHex[value];
      value = have = 0;
    }
  }
  if (have) out[--o] = (unsigned char)kHex[value];
  Lsetlen(r, digits);
}

void Lx2b(Lstr* r, const Lstr* s) {
  LText t(s, r);
  uint64_t digits = 0;
  for (size_t i = 0; i < t.n; i++) {
    if (hex_value(t[i]) >= 0)
      digits++;
    else if (!Lisblank(t[i]))
      Lraise(15, 0);
  }
  unsigned char* out = Lreserve(r, digits * 4);
  uint64_t o = 0;
  for (size_t i = 0; i < t.n; i++) {
    int v = hex_value(t[i]);
    if (v < 0) continue;
    for (int bit = 3; bit >= 0; bit--) out[o++] = (unsigned char)('0' + ((v >> bit) & 1));
  }
  Lsetlen(r, digits * 4);
}

void Lc2d(Lstr* r, const Lstr* s, int32_t n) {
  int32_t v;
  {
    LText t(s);
    v = c2d_value(t.p, t.n, n);
  }
  Licpy(r, v);
}

void Lx2d(Lstr* r, const Lstr* s, int32_t n) {
  int32_t v;
  {
    LText t(s);
    if (n <= 0) {
      std::string bytes;
      x2c_bytes(bytes, t);
      v = c2d_value(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), 0);
    } else {
      std::string d;  // the digits without blanks
      for (size_t i = 0; i < t.n; i++) {
        if (Lisblank(t[i])) continue;
        if (hex_value(t[i]) < 0) Lraise(15, 0);
        d.push_back(char(t[i]));
      }
      // The last n digits (at most 8), zeros to the left when there are fewer.
      size_t width = std::min<size_t>(size_t(n), 8);
      uint32_t u = 0;
      int first = 0;
      for (size_t k = width; k-- > 0;) {
        int digit = k < d.size() ? hex_value((unsigned char)d[d.size() - 1 - k]) : 0;
        if (k == width - 1) first = digit;
        u = (u << 4) | unsigned(digit);
      }
      if (first >= 8 && width != 8)
        v = int32_t(int64_t(u) - (int64_t(1) << (4 * width)));
      else
        v = int32_t(u);
      // Digits beyond the eighth must only extend the sign, or the number does not fit.
      if (size_t(n) > 8) {
        bool neg = v < 0;
        if (neg && size_t(n) > d.size()) Lraise(26, 0);
        for (size_t k = 8; k < std::min<size_t>(size_t(n), d.size()); k++) {
          int digit = hex_value((unsigned char)d[d.size() - 1 - k]);
          if (digit != (neg ? 15 : 0)) Lraise(26, 0);
        }
      }
    }
  }
  Licpy(r, v);
}

void Ld2c(Lstr* r, const Lstr* value, int32_t n) {
  int32_t v = Lrdint(value);
  unsigned char bytes[4];
  size_t count = d2c_bytes(v, n, bytes);
  unsigned char* out = Lreserve(r, count);
  for (size_t i = 0; i < count; i++) out[i] = bytes[count - 1 - i];
  Lsetlen(r, count);
}

void Ld2x(Lstr* r, const Lstr* value, int32_t n) {
  int32_t v = Lrdint(value);
  unsigned char bytes[4], big[4], hex[8];
  int32_t nbytes = n < 0 ? -1 : int32_t(std::min<int64_t>(int64_t(n) / 2 + n % 2, 4));
  size_t count = d2c_bytes(v, nbytes, bytes);
  for (size_t i = 0; i < count; i++) big[i] = bytes[count - 1 - i];
  put_hex(hex, big, count);
  size_t digits = count * 2;
  if (n < 0) {
    const unsigned char* from = hex;
    if (digits && hex[0] == '0') from++, digits--;
    return Lsetbytes(r, from, digits);
  }
  // RIGHT to n characters with blanks on the left.
  size_t want = size_t(n);
  unsigned char* out = Lreserve(r, want);
  if (digits >= want) {
    std::memcpy(out, hex + (digits - want), want);
  } else {
    std::memset(out, ' ', want - digits);
    std::memcpy(out + (want - digits), hex, digits);
  }
  Lsetlen(r, want);
}

void Lbitand(Lstr* r, const Lstr* a, const Lstr* b, int padflag, unsigned char pad) {
  bitop(r, a, b, padflag, pad, 0);
}

void Lbitor(Lstr* r, const Lstr* a, const Lstr* b, int padflag, unsigned char pad) {
  bitop(r, a, b, padflag, pad, 1);
}

void Lbitxor(Lstr* r, const Lstr* a, const Lstr* b, int padflag, unsigned char pad) {
  bitop(r, a, b, padflag, pad, 2);
}

void Lxrange(Lstr* r, unsigned char start, unsigned char end) {
  size_t count = end >= start ? size_t(end - start) + 1 : 256 + size_t(end) - start + 1;
  unsigned char* out = Lreserve(r, count);
  for (size_t i = 0; i < count; i++) out[i] = (unsigned char)(start + i);
  Lsetlen(r, count);
}

void Lformat(Lstr* r, const Lstr* value, int32_t before, int32_t after, int32_t form) {
  double x = Lrdreal(value);
  int64_t b = before < 0 ? 0 : before, a = after < 0 ? 0 : after;
  int64_t width = a > 0 ? b + a + 1 : b;
  const char* fmt = form <= 0 ? "%#.*f" : form == 1 ? "%#.*G" : "%#.*E";
  format_real(r, fmt, width, a, x);
}

void Ltrunc(Lstr* r, const Lstr* value, int32_t n) {
  double x = Lrdreal(value);
  if (n >= 1) return format_real(r, "%.*f", 0, n, x);
  double t = std::trunc(x);
  // A whole number beyond 32 bits stays a real rather than wrapping.
  if (t >= -2147483648.0 && t <= 2147483647.0)
    Licpy(r, int32_t(t));
  else
    Lrcpy(r, t);
}

int32_t Lsign(const Lstr* value) {
  Number v = read_number(value);
  if (v.integer) return v.i > 0 ? 1 : v.i < 0 ? -1 : 0;
  return v.d > 0 ? 1 : v.d < 0 ? -1 : 0;
}

void Labs(Lstr* r, const Lstr* value) {
  Number v = read_number(value);
  if (!v.integer) return Lrcpy(r, std::fabs(v.d));
  // The magnitude of the most negative integer does not fit 32 bits: it becomes a real.
  if (v.i == INT32_MIN) return Lrcpy(r, 2147483648.0);
  Licpy(r, v.i < 0 ? -v.i : v.i);
}

void Lsoundex(Lstr* r, const Lstr* s) {
  static const char codes[] = "01230120022455012623010202";
  unsigned char out[4];
  size_t o = 0;
  {
    LText t(s, r);
    if (t.n == 0) return Lsetbytes(r, t.p, 0);
    size_t n = std::min<size_t>(t.n, 20);
    unsigned char first = l2u[t[0]];
    if (first == 'K')
      first = 'C';
    else if (first == 'P' && n > 1 && l2u[t[1]] == 'H')
      first = 'F';
    out[o++] = first;
    unsigned char previous = 0;
    for (size_t i = 1; i < n && o < 4; i++) {
      unsigned char c = l2u[t[i]];
      if (c < 'A' || c > 'Z' || c == previous) continue;
      previous = c;
      if (codes[c - 'A'] != '0') out[o++] = (unsigned char)codes[c - 'A'];
    }
  }
  while (o < 4) out[o++] = '0';
  Lsetbytes(r, out, 4);
}

uint32_t Lhashvalue(const Lstr* value) {
  if (!value->buf) return 0;
  size_t n = value->type == 1 ? 4 : value->type == 2 ? 8 : std::min<size_t>(value->len, 255);
  const unsigned char* p = reinterpret_cast<const unsigned char*>(value->buf);
  uint32_t h = 0;
  for (size_t i = 0; i < n; i++) h = h * 31 + uint32_t(int32_t(static_cast<signed char>(p[i])));
  return h;
}
