// Conversions, bit functions and numeric formatting: calls with the text they give or the error
// they raise. Uses the case runner of the string tests.
#include "values/convert.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "values/number.h"

namespace lcase {
// Check is compiled elsewhere with its own definition of this struct, so both must stay identical
// member for member; a difference would break the one-definition rule without a compile error.
struct Case {
  const char* what;
  // A plain function pointer, so the lambdas made by the macros below cannot capture: an
  // expression may use r and globals, but no local variable of the test.
  void (*run)(Lstr* r);
  std::string want;
  int err;
};
void Check(const std::vector<Case>& cases);
Lstr* S(std::string_view text);
Lstr* I(int32_t i);
Lstr* R(double d);
std::string Rep(std::string_view piece, int n);
std::string Text(const Lstr* v);
void hook(int errn, int subno, const Lstr* const*, int);
}  // namespace lcase

using namespace lcase;
using namespace std::string_literals;

// The stringized expression becomes the name of the case. An expression with a comma of its own
// outside any call, such as one that fills r first, needs parentheses around it, or the
// preprocessor would split it into two arguments.
#define OK(expr, want) \
  { \
#expr, [](Lstr* r) { (void)r; expr; }, want, 0 \
  }
// For functions that return a number instead of filling r. The value passes through a 32-bit
// signed integer, so an unsigned 4294967295 is expected as "-1".
#define N(expr, want) \
  { \
#expr, [](Lstr * r) { Licpy(r, int32_t(expr)); }, want, 0 \
  }
#define ERR(expr, err) \
  { \
#expr, [](Lstr* r) { (void)r; expr; }, "", err \
  }

// In hex input a blank ends a group, and each group is filled on the left to whole bytes: "4 1"
// gives 04 01, "41 42" gives "AB" and "123" gives 01 23. Lc2x works on the text of a number, so
// 255 gives the codes of its three digits. The s suffix keeps zero bytes that a plain literal
// would cut off. The last rows use r as both input and result.
TEST(Convert, HexBinaryCharacters) {
  Check({
      OK(Lc2x(r, S("\x0a")), "0A"),
      OK(Lc2x(r, S("abc")), "616263"),
      OK(Lc2x(r, S("")), ""),
      OK(Lc2x(r, S("\xff\x00"s)), "FF00"),
      OK(Lc2x(r, I(255)), "323535"),
      OK(Lx2c(r, S("4 1")), "\x04\x01"),
      OK(Lx2c(r, S("41 42")), "AB"),
      OK(Lx2c(r, S("123")), "\x01\x23"),
      OK(Lx2c(r, S("1 2")), "\x01\x02"),
      OK(Lx2c(r, S("616263")), "abc"),
      OK(Lx2c(r, S("a")), "\x0a"),
      OK(Lx2c(r, S("  ")), ""),
      OK(Lx2c(r, S("")), ""),
      OK(Lx2c(r, I(41)), "A"),
      ERR(Lx2c(r, S("4G")), 15),
      ERR(Lx2c(r, S("41-42")), 15),
      OK(Lb2x(r, S("11111")), "1F"),
      OK(Lb2x(r, S("1 1111")), "1F"),
      OK(Lb2x(r, S("0001 0010")), "12"),
      OK(Lb2x(r, S("10000000")), "80"),
      OK(Lb2x(r, S("0")), "0"),
      OK(Lb2x(r, S("")), ""),
      ERR(Lb2x(r, S("12")), 15),
      OK(Lx2b(r, S("1F")), "00011111"),
      OK(Lx2b(r, S("1 f")), "00011111"),
      OK(Lx2b(r, S("")), ""),
      ERR(Lx2b(r, S("G")), 15),
      OK((Lbcpy(r, "41", 2), Lx2c(r, r)), "A"),
      OK((Lbcpy(r, "A", 1), Lc2x(r, r)), "41"),
      ERR((Lbcpy(r, "4G", 2), Lx2c(r, r)), 15),
  });
}

// In Lc2d and Lx2d the last argument keeps that many bytes or hex digits from the right and reads
// them as signed; 0 reads the whole text. Thus FF 80 with length 1 keeps 80, which is 128 - 256 =
// -128, and "81" with length 1 keeps the digit 1. A length beyond the text adds zeros, so FF with
// length 5 is 255. In Ld2c and Ld2x, -1 asks for the shortest form, and -129 needs two bytes, FF
// 7F. Values outside 32 bits raise 26.
TEST(Convert, Decimal) {
  Check({
      OK(Lc2d(r, S("\xff"), 0), "255"),
      OK(Lc2d(r, S("\xff"), 1), "-1"),
      OK(Lc2d(r, S("\xff\xff\xff\xff"), 0), "-1"),
      OK(Lc2d(r, S("\x01\x00"s), 0), "256"),
      OK(Lc2d(r, S(""), 0), "0"),
      OK(Lc2d(r, S("\xff\x80"), 1), "-128"),
      OK(Lc2d(r, S("\xff\x80"), 2), "-128"),
      OK(Lc2d(r, S("\x00\x80"s), 1), "-128"),
      OK(Lc2d(r, S("\x00\x80"s), 2), "128"),
      OK(Lc2d(r, S("\xff"), 5), "255"),
      // More than four bytes: only a sign extension may stand before the last four.
      OK(Lc2d(r, S("\x00\x00\x00\x00\xff"s), 0), "255"),
      OK(Lc2d(r, S("\xff\xff\xff\xff\xfe"), 0), "-2"),
      OK(Lc2d(r, S("\x00\x00\x00\x00\x01"s), 9), "1"),
      OK(Lc2d(r, S("\x01\x00\x00\x00\x00\x01"s), 2), "1"),
      ERR(Lc2d(r, S("\x01\x00\x00\x00\x00"s), 0), 26),
      ERR(Lc2d(r, S("\x00\xff\xff\xff\xff"s), 0), 26),
      OK(Lx2d(r, S("FF"), 0), "255"),
      OK(Lx2d(r, S("FF"), 2), "-1"),
      OK(Lx2d(r, S("F"), 1), "-1"),
      OK(Lx2d(r, S("7F"), 2), "127"),
      OK(Lx2d(r, S("81"), 1), "1"),
      OK(Lx2d(r, S("FFF"), 8), "4095"),
      OK(Lx2d(r, S("FFFFFFFF"), 0), "-1"),
      OK(Lx2d(r, S("FFFFFFFF"), 8), "-1"),
      OK(Lx2d(r, S("1 23"), 0), "291"),
      OK(Lx2d(r, S("F F"), 2), "-1"),
      OK(Lx2d(r, S("FF"), 10), "255"),
      OK(Lx2d(r, S("FFFFFFFFFF"), 10), "-1"),
      OK(Lx2d(r, S(""), 0), "0"),
      ERR(Lx2d(r, S("100000000"), 0), 26),
      ERR(Lx2d(r, S("00FFFFFFFF"), 10), 26),
      ERR(Lx2d(r, S("FFFFFFFF"), 12), 26),
      ERR(Lx2d(r, S("G"), 2), 15),
      ERR(Lx2d(r, S("G1"), 1), 15),
      OK(Ld2c(r, I(65), -1), "A"),
      OK(Ld2c(r, S("65"), -1), "A"),
      OK(Ld2c(r, I(256), -1), "\x01\x00"s),
      OK(Ld2c(r, I(-1), -1), "\xff"),
      OK(Ld2c(r, I(-1), 2), "\xff\xff"),
      OK(Ld2c(r, I(1), 8), "\x00\x00\x00\x01"s),
      OK(Ld2c(r, I(0), -1), "\x00"s),
      OK(Ld2c(r, I(5), 0), ""),
      OK(Ld2c(r, I(256), 1), "\x00"s),
      OK(Ld2c(r, I(-128), -1), "\x80"),
      OK(Ld2c(r, I(-129), -1), "\xff\x7f"),
      OK(Ld2c(r, I(-256), -1), "\xff\x00"s),
      OK(Ld2c(r, I(INT32_MAX), -1), "\x7f\xff\xff\xff"),
      OK(Ld2c(r, I(INT32_MIN), -1), "\x80\x00\x00\x00"s),
      ERR(Ld2c(r, S("1.5"), -1), 26),
      ERR(Ld2c(r, S("abc"), -1), 26),
      ERR(Ld2c(r, S("3000000000"), -1), 26),
      OK(Ld2x(r, I(255), -1), "FF"),
      OK(Ld2x(r, I(15), -1), "F"),
      OK(Ld2x(r, I(256), -1), "100"),
      OK(Ld2x(r, I(4096), -1), "1000"),
      OK(Ld2x(r, I(0), -1), "0"),
      OK(Ld2x(r, I(-1), -1), "FF"),
      OK(Ld2x(r, I(255), 4), "00FF"),
      OK(Ld2x(r, I(255), 3), "0FF"),
      OK(Ld2x(r, I(-1), 2), "FF"),
      OK(Ld2x(r, I(-1), 3), "FFF"),
      OK(Ld2x(r, I(5), 0), ""),
      OK(Ld2x(r, I(255), 10), "  000000FF"),
      ERR(Ld2x(r, S("x"), -1), 26),
  });
}

// The fourth argument says whether a pad byte is used. Without it the tail of the longer text is
// copied: 73 31 and 0F give 03 31. With pad 0F the tail is combined too, 31 and 0F giving 01.
// Lxrange wraps from FF to 00 when the end lies below the start.
TEST(Convert, BitsAndRanges) {
  Check({
      OK(Lbitand(r, S("\x73\x31"), S("\x0f"), 0, 0), "\x03\x31"),
      OK(Lbitand(r, S("\x73\x31"), S("\x0f"), 1, 0x0f), "\x03\x01"),
      OK(Lbitand(r, S("\x0f"), S("\x73\x31"), 0, 0), "\x03\x31"),
      OK(Lbitor(r, S("ab"), S(""), 0, 0), "ab"),
      OK(Lbitor(r, S("a"), S("  "), 1, ' '), "a "),
      OK(Lbitor(r, S("AB"), S(""), 1, ' '), "ab"),
      OK(Lbitxor(r, S("\x01\x02"), S("\x03"), 1, 0xff), "\x02\xfd"),
      OK(Lbitxor(r, S("ab"), S("ab"), 0, 0), "\x00\x00"s),
      OK((Lbcpy(r, "AB", 2), Lbitor(r, r, S("  "), 0, 0)), "ab"),
      OK(Lxrange(r, 'a', 'e'), "abcde"),
      OK(Lxrange(r, 'x', 'x'), "x"),
      OK(Lxrange(r, 0xfe, 0x01), "\xfe\xff\x00\x01"s),
  });
  Ltemp r;
  Lxrange(r, 0, 255);
  std::string all = Text(r);
  // A fatal check, since the loop below would index past the end of a shorter result.
  ASSERT_EQ(all.size(), 256u);
  // Plain char may be signed, in which case byte 200 would compare as -56 without the cast.
  for (int i = 0; i < 256; i++) EXPECT_EQ((unsigned char)all[i], i);
  // A start one above the end gives the whole circle, 1 to 255 and then 0, and not an empty range.
  Lxrange(r, 1, 0);
  EXPECT_EQ(Text(r).size(), 256u);
}

// Lformat takes the width before the point, the decimals and the form. The point and decimals add
// to the width, so 3 and 2 give six characters, "  3.14"; with no decimals the width alone counts,
// yet the point is still printed. Form 1 moves to an exponent for small values: 0.0001 stays
// "0.00010", 0.00001 becomes "1.0E-05". Ltrunc with 0 decimals cuts, -2.7 to -2, but with decimals
// it rounds, 2.567 to 2.57.
TEST(Convert, NumericFormatting) {
  Check({
      OK(Lformat(r, R(3.14159), 3, 2, 0), "  3.14"),
      OK(Lformat(r, S("3.7"), 1, 0, 0), "4."),
      OK(Lformat(r, I(12), 5, 0, 0), "  12."),
      OK(Lformat(r, R(2.5), -3, 1, 0), "2.5"),
      OK(Lformat(r, R(1234.5), 2, 1, 1), "1.E+03"),
      OK(Lformat(r, R(1234.5), 0, 2, 2), "1.23E+03"),
      OK(Lformat(r, S("-0.5"), 0, 3, 0), "-0.500"),
      ERR(Lformat(r, S("abc"), 1, 1, 0), 41),
      OK(Lformat(r, R(-1.5), 6, 0, 1), "   -2."),
      OK(Lformat(r, R(0.0001), 1, 2, 1), "0.00010"),
      OK(Lformat(r, R(0.00001), 1, 2, 1), "1.0E-05"),
      OK(Ltrunc(r, R(2.567), 2), "2.57"),
      OK(Ltrunc(r, R(-2.7), 0), "-2"),
      OK(Ltrunc(r, S("12.345"), 1), "12.3"),
      OK(Ltrunc(r, I(7), 3), "7.000"),
      OK(Ltrunc(r, S(" 42 "), 0), "42"),
      OK(Ltrunc(r, R(3e9), 0), "3000000000"),
      OK(Ltrunc(r, R(-3e9 - 0.5), 0), "-3000000000"),
      ERR(Ltrunc(r, S("x"), 0), 41),
      ERR(Ltrunc(r, S("x"), 2), 41),
      N(Lsign(S("-5")), "-1"),
      N(Lsign(S("0.0")), "0"),
      N(Lsign(R(2.5)), "1"),
      N(Lsign(I(0)), "0"),
      N(Lsign(S(" +7 ")), "1"),
      ERR(Lsign(S("x")), 41),
      OK(Labs(r, I(-5)), "5"),
      OK(Labs(r, S("-2.5")), "2.5"),
      OK(Labs(r, S("- 7")), "7"),
      OK(Labs(r, I(INT32_MIN)), "2147483648"),
      ERR(Labs(r, S("x")), 41),
      ERR(Labs(r, S("")), 41),
  });
  // The calls below do not go through Check, so the error hook is set here for them.
  Lerror = hook;
  Ltemp r;
  Labs(r, I(-5));
  // The tables compare text only, where an integer 5 and a real 5 look alike; these checks pin the
  // type. For Labs it follows the content of the string: "-2.5" gives a real, "-2" an integer.
  EXPECT_EQ(r->type, LINTEGER);
  Labs(r, S("-2.5"));
  EXPECT_EQ(r->type, LREAL);
  Labs(r, S("-2"));
  EXPECT_EQ(r->type, LINTEGER);
  Ltrunc(r, R(3e9), 0);  // beyond 32 bits: a real, not a wrapped integer
  EXPECT_EQ(r->type, LREAL);
  Ltrunc(r, R(2.9), 0);
  EXPECT_EQ(r->type, LINTEGER);
  // Kept in a variable so that the operand can be examined after the call; it must still be the
  // same string.
  Lstr* number = S("-2.5");
  Labs(r, number);
  EXPECT_EQ(number->type, LSTRING);
  EXPECT_EQ(Text(number), "-2.5");
}

// Long precisions and widths give exactly what the C library's own formatting gives.
TEST(Convert, LongFormatsMatchTheLibrary) {
  Lerror = hook;
  // Each row pairs a form with the C conversion it must match: 0 with f, 1 with G, 2 with E. The #
  // flag keeps the decimal point, and the two stars take width and precision as arguments.
  struct {
    double x;
    int before, after, form;
    const char* fmt;
  } cases[] = {
      {0.1, 1, 1500, 0, "%#*.*f"},        {-1e300, 0, 1200, 0, "%#*.*f"},
      {1 / 3.0, 0, 1500, 2, "%#*.*E"},    {1e-7, 0, 1500, 1, "%#*.*G"},
      {123.456, 2000, 1300, 1, "%#*.*G"}, {4.9e-324, 0, 1200, 0, "%#*.*f"},
      {2.5, 3000, 0, 0, "%#*.*f"},
  };
  // Large enough for the widest row, 2000 + 1300 + 1 = 3301 characters.
  std::vector<char> want(8000);
  for (const auto& c : cases) {
    // The extra one is the decimal point, which is counted only when decimals are asked for: 1 and
    // 1500 give 1502, 3000 and 0 give 3000.
    int width = c.after > 0 ? c.before + c.after + 1 : c.before;
    int n = std::snprintf(want.data(), want.size(), c.fmt, width, c.after, c.x);
    Ltemp r;
    Lformat(r, R(c.x), c.before, c.after, c.form);
    EXPECT_EQ(Text(r), std::string(want.data(), size_t(n))) << c.fmt << " " << c.x;
  }
  Ltemp r;
  int n = std::snprintf(want.data(), want.size(), "%.*f", 2500, 2.0 / 3);
  Ltrunc(r, R(2.0 / 3), 2500);
  EXPECT_EQ(Text(r), std::string(want.data(), size_t(n)));
}

// Soundex keeps the first letter, gives doubled letters one digit and fills with zeros: R, bb as
// 1, t as 3 make "R130". Some openings are respelled first, K to C and Ph to F. The hash
// multiplies by 31 and adds the next byte as signed: "ab" is 97 * 31 + 98 = 3105. An integer is
// hashed by its stored bytes, so 1 gives 31 * 31 * 31 = 29791.
TEST(Convert, SoundexAndHash) {
  Check({
      OK(Lsoundex(r, S("Rabbit")), "R130"),
      OK(Lsoundex(r, S("Knife")), "C510"),
      OK(Lsoundex(r, S("A")), "A000"),
      OK(Lsoundex(r, S("")), ""),
      OK(Lsoundex(r, S("Phone")), "F500"),
      OK(Lsoundex(r, S("Robert")), "R163"),
      OK(Lsoundex(r, S("Tymczak")), "T522"),
      OK(Lsoundex(r, S("lee")), "L000"),
      OK(Lsoundex(r, S("x1y")), "X000"),
      OK(Lsoundex(r, S("aaaaaaaaaaaaaaaaaaaab")), "A000"),
      OK((Lbcpy(r, "Rabbit", 6), Lsoundex(r, r)), "R130"),
      N(Lhashvalue(S("1")), "49"),
      N(Lhashvalue(I(1)), "29791"),
      N(Lhashvalue(S("ab")), "3105"),
      N(Lhashvalue(S("\xff")), "-1"),
      N(Lhashvalue(S("")), "0"),
  });
  Lstr none{};
  // A zeroed value that has no buffer must hash like an empty text.
  EXPECT_EQ(Lhashvalue(&none), 0u);
  // Only the first 255 bytes count: a byte added after 255 changes nothing, while one added after
  // 254 does.
  EXPECT_EQ(Lhashvalue(S(Rep("a", 255))), Lhashvalue(S(Rep("a", 255) + "b")));
  EXPECT_NE(Lhashvalue(S(Rep("a", 254))), Lhashvalue(S(Rep("a", 254) + "b")));
  // Equal numbers of different types hash differently, so a table keyed by this hash cannot find
  // the string "1" through the real 1.
  EXPECT_NE(Lhashvalue(R(1.0)), Lhashvalue(S("1")));
}
