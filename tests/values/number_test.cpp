// Number recognition, conversions between the forms of a value, and the text of reals.
#include "values/number.h"

#include <gtest/gtest.h>

#include "tests/values/lstr_test.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace {

using NumberTest = valuetest::Fixture;
using valuetest::Raised;
using valuetest::raisedBy;
using valuetest::text;

// Class 0 is no number, 1 a whole number and 2 a real. A point or an exponent gives class 2 even
// when the value is whole, so 7 is 1 but 7. and 7e0 are 2. Digits alone become class 2 beyond
// 2147483647 in either sign, which includes -2147483648. Overflow as in 1e400 is rejected, while
// underflow as in 1e-99999999999999 is accepted as 0.
TEST_F(NumberTest, RecogniserTable) {
  struct Case {
    const char* text;
    int cls;
    double value;
  } cases[] = {
      {"", 0, 0},
      {"   ", 0, 0},
      {".", 0, 0},
      {"-.", 0, 0},
      {"1e", 0, 0},
      {"1e+", 0, 0},
      {"e5", 0, 0},
      {"+", 0, 0},
      {"abc", 0, 0},
      {"1 2", 0, 0},
      {"1..2", 0, 0},
      {"--1", 0, 0},
      {"0x10", 0, 0},
      {"1e400", 0, 0},
      {"-1e400", 0, 0},
      {"1e99999999999999999999", 0, 0},
      {" +7 ", 1, 7},
      {"7", 1, 7},
      {"- 5", 1, -5},
      {"\t12\r\n", 1, 12},
      {"007", 1, 7},
      {"0", 1, 0},
      {"-0", 1, 0},
      {"7.", 2, 7},
      {".5", 2, 0.5},
      {"7e0", 2, 7},
      {"1.5e1", 2, 15},
      {"1.5E-1", 2, 0.15},
      {"12e+2", 2, 1200},
      {"0.1", 2, 0.1},
      {"2147483647", 1, 2147483647.0},
      {"2147483648", 2, 2147483648.0},
      {"-2147483647", 1, -2147483647.0},
      {"-2147483648", 2, -2147483648.0},
      {"123456789012345678901234567890", 2, 1.2345678901234568e29},
      {"0.000000000000000000000000000001234", 2, 1.234e-30},
      {"1e-99999999999999", 2, 0},
      {"0e99999", 2, 0},
      {"1.7976931348623157e308", 2, 1.7976931348623157e308},
  };
  for (const auto& c : cases) {
    Ltemp v;
    Lscpy(v, c.text);
    // The scan leaves its value in the global lLastScannedNumber, so that has to be read before
    // the next scan replaces it.
    EXPECT_EQ(_Lisnum(v), c.cls) << '"' << c.text << '"';
    if (c.cls)
      EXPECT_DOUBLE_EQ(lLastScannedNumber, c.value) << c.text;
    else
      EXPECT_EQ(lLastScannedNumber, 0) << c.text;
    EXPECT_EQ(v->type, LSTRING);
    EXPECT_EQ(text(v), c.text);
  }
}

TEST_F(NumberTest, RecogniserStopsAtNulAndLength) {
  Ltemp v;
  // The explicit length 3 makes the NUL a byte of the value, and a NUL after the digits is not a
  // blank to skip.
  Lbcpy(v, "12\0", 3);
  EXPECT_EQ(_Lisnum(v), 0);
  Lscpy(v, "123456");
  v->len = 2;  // only the bytes in use count
  EXPECT_EQ(_Lisnum(v), 1);
  EXPECT_EQ(lLastScannedNumber, 12);
  Lstr none{};
  EXPECT_EQ(_Lisnum(&none), 0);
}

TEST_F(NumberTest, NumberFormsClassifyAsThemselves) {
  Ltemp v;
  Licpy(v, -9);
  EXPECT_EQ(_Lisnum(v), 1);
  EXPECT_EQ(lLastScannedNumber, -9);
  Lrcpy(v, 2.5);
  EXPECT_EQ(_Lisnum(v), 2);
  // A real that is infinite or not a number has the number form but still classifies as 0.
  Lrcpy(v, std::numeric_limits<double>::infinity());
  EXPECT_EQ(_Lisnum(v), 0);
  Lrcpy(v, std::nan(""));
  EXPECT_EQ(_Lisnum(v), 0);
}

// The form stored follows the value, not the class: -2147483648 and 1.0 both scan as class 2, yet
// both end as LINTEGER because they are whole and fit 32 bits. 2147483648 is one too large and
// stays LREAL.
TEST_F(NumberTest, StoreScanned) {
  struct Case {
    const char* text;
    int16_t type;
    const char* shown;
  } cases[] = {
      {"2147483648", LREAL, "2147483648"},
      {"-2147483648", LINTEGER, "-2147483648"},
      {"1.5", LREAL, "1.5"},
      {"1.0", LINTEGER, "1"},
      {"1E3", LINTEGER, "1000"},
      {"12", LINTEGER, "12"},
  };
  for (const auto& c : cases) {
    Ltemp v;
    Lscpy(v, c.text);
    _L2num(v, _Lisnum(v));
    EXPECT_EQ(v->type, c.type) << c.text;
    EXPECT_EQ(text(v), c.shown) << c.text;
  }
  Ltemp v;
  Lscpy(v, "x");
  // raisedBy packs number and subnumber as errn * 100 + subno, so 4100 is error 41.0 and 2600 is
  // error 26.0.
  EXPECT_EQ(raisedBy([&] { _L2num(v, _Lisnum(v)); }), 4100);
}

TEST_F(NumberTest, InPlaceConversions) {
  Ltemp v;
  Lscpy(v, "1.0");
  L2num(v);
  EXPECT_EQ(v->type, LREAL);  // kept real even when integral
  Lscpy(v, " 42 ");
  L2num(v);
  EXPECT_EQ(v->type, LINTEGER);
  Lscpy(v, "4x");
  EXPECT_EQ(raisedBy([&] { L2num(v); }), 4100);
  EXPECT_EQ(text(v), "4x");  // unchanged after the error

  Lscpy(v, "3.0");
  L2int(v);
  EXPECT_EQ(v->type, LINTEGER);
  EXPECT_EQ(text(v), "3");
  Lscpy(v, "3.5");
  // L2int reports error 26.0 for a fraction, for a whole value outside 32 bits and for text that
  // is no number, where L2num and L2real raise 41.0 for bad text.
  EXPECT_EQ(raisedBy([&] { L2int(v); }), 2600);
  Lrcpy(v, 3e9);
  EXPECT_EQ(raisedBy([&] { L2int(v); }), 2600);
  Lscpy(v, "abc");
  EXPECT_EQ(raisedBy([&] { L2int(v); }), 2600);
  Lrcpy(v, -7.0);
  L2int(v);
  EXPECT_EQ(v->type, LINTEGER);

  Licpy(v, 5);
  L2real(v);
  EXPECT_EQ(v->type, LREAL);
  EXPECT_EQ(v->len, 8u);
  Lscpy(v, "2.5e0");
  L2real(v);
  EXPECT_EQ(text(v), "2.5");
  Lscpy(v, "z");
  EXPECT_EQ(raisedBy([&] { L2real(v); }), 4100);

  Licpy(v, -2147483647 - 1);
  L2str(v);
  EXPECT_EQ(v->type, LSTRING);
  EXPECT_EQ(text(v), "-2147483648");
}

// An integer turns into its text where it lies, in the smallest buffer a value has.
TEST_F(NumberTest, IntegerToStringInPlace) {
  // The lowest integer is written as a subtraction to keep each list element an int; 2147483648
  // has a wider type, and the list could not then deduce one element type. Its text is the longest
  // here, 11 characters, which fits the capacity of 15.
  for (int32_t i : {0, 7, -1, 99, 123456, 2147483647, -2147483647 - 1}) {
    Ltemp v;
    Licpy(v, i);
    ASSERT_EQ(v->maxlen, 15u);
    L2str(v);
    EXPECT_EQ(v->type, LSTRING);
    EXPECT_EQ(text(v), std::to_string(i));
  }
}

// Lrdint and Lrdreal return the number and leave the operand's form and text alone. Lrdint goes by
// the value, so 2e1 reads as 20 although it scans as a real.
TEST_F(NumberTest, ReadOnlyConversions) {
  Ltemp v;
  Lscpy(v, " 17 ");
  EXPECT_EQ(Lrdint(v), 17);
  EXPECT_EQ(v->type, LSTRING);
  EXPECT_EQ(text(v), " 17 ");
  Lscpy(v, "2e1");
  EXPECT_EQ(Lrdint(v), 20);
  Lscpy(v, "2147483648");
  EXPECT_EQ(raisedBy([&] { Lrdint(v); }), 2600);
  Lrcpy(v, 0.5);
  EXPECT_EQ(raisedBy([&] { Lrdint(v); }), 2600);
  Lrcpy(v, std::nan(""));
  EXPECT_EQ(raisedBy([&] { Lrdint(v); }), 2600);
  Licpy(v, 3);
  EXPECT_EQ(Lrdreal(v), 3.0);
  Lscpy(v, "-.25");
  EXPECT_EQ(Lrdreal(v), -0.25);
  EXPECT_EQ(v->type, LSTRING);
  Lscpy(v, "");
  EXPECT_EQ(raisedBy([&] { Lrdreal(v); }), 4100);
}

// The digits are significant digits. The exponent form takes over when the decimal exponent is
// below -4 or not below the digits: with 14 digits 1e20 changes form, and with 1 digit 10 already
// becomes 1e+01. The fixed form drops trailing zeros and the zero before the point, and minus zero
// loses its sign.
TEST_F(NumberTest, RealStringForm) {
  struct Case {
    int digits;
    double d;
    const char* want;
  } cases[] = {
      {14, 0.5, ".5"},
      {14, 2.5, "2.5"},
      {14, 100.0, "100"},
      {14, 1.0 / 3, ".33333333333333"},
      {14, 0.0001, ".0001"},
      {14, 0.00001, "1.0000000000000e-05"},
      {14, 1e20, "1.0000000000000e+20"},
      {14, 0.0, ".0"},
      {14, -0.0, ".0"},
      {14, 0.125, ".125"},
      {14, -0.5, "-.5"},
      {14, -0.25, "-.25"},
      {14, 1234567890123456.0, "1.2345678901235e+15"},
      {14, 2147483648.0, "2147483648"},
      {14, -7.0, "-7"},
      {14, 10.0, "10"},
      {1, 1e20, "1e+20"},
      {1, 10.0, "1e+01"},
      {1, 0.0, "0"},  // never an empty text
      {3, 2.0 / 3, ".667"},
      {5, 12345.678, "12346"},
  };
  for (const auto& c : cases) {
    // The setting is global and is read when the text is made, so it must be in place before the
    // first text call.
    lNumericDigits = c.digits;
    Ltemp v;
    Lrcpy(v, c.d);
    EXPECT_EQ(text(v), c.want) << c.d << " digits " << c.digits;
    L2str(v);
    EXPECT_EQ(text(v), c.want);
    EXPECT_EQ(v->type, LSTRING);
  }
}

TEST_F(NumberTest, IntegerText) {
  char t[LNUMTEXT];
  struct Case {
    int32_t i;
    const char* want;
  } cases[] = {{0, "0"}, {-1, "-1"}, {2147483647, "2147483647"}, {-2147483647 - 1, "-2147483648"}};
  for (const auto& c : cases) {
    // The returned length leaves out the terminating NUL, which the string comparison below shows
    // is written.
    EXPECT_EQ(Lint2text(c.i, t), (int)std::strlen(c.want));
    EXPECT_STREQ(t, c.want);
  }
  // Each side of every change in the number of digits, with either sign.
  for (int64_t p = 1; p <= 1000000000; p *= 10) {
    // For p = 10 this gives 9, 10, 11, -9, -10 and -11. The loop counts in 64 bits because the
    // last step takes p to 10000000000; the values tested stay within 1000000001 either way, so
    // the cast below loses nothing.
    for (int64_t n : {p - 1, p, p + 1, 1 - p, -p, -p - 1}) {
      char want[16];
      std::snprintf(want, sizeof want, "%lld", (long long)n);
      EXPECT_EQ(Lint2text((int32_t)n, t), (int)std::strlen(want)) << n;
      EXPECT_STREQ(t, want);
    }
  }
}

// Both ends of the 32-bit range are included, unlike class 1 of the recogniser, which leaves out
// -2147483648. Infinity and NaN give false, which matters because converting them to an integer is
// undefined in C++.
TEST_F(NumberTest, WholeNumberRange) {
  EXPECT_TRUE(Lisint32(-2147483648.0));
  EXPECT_TRUE(Lisint32(2147483647.0));
  EXPECT_FALSE(Lisint32(2147483648.0));
  EXPECT_FALSE(Lisint32(0.5));
  EXPECT_FALSE(Lisint32(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(Lisint32(std::nan("")));
}

}  // namespace
