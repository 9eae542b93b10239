// galliard's decimal arithmetic: operators, comparison, the formatter and whole numbers,
// as tables of operands and the exact text expected.
#include "older/decimal.h"

#include <gtest/gtest.h>

#include <string>

#include "older/message.h"

namespace {

// Sets the three fields directly and not through numInit, so no range check runs here. With the
// defaults a test gets scientific form and FUZZ 0 and states just the setting it is about.
NumSettings at(int digits, int form = numScientific, int fuzz = 0) {
  NumSettings s;
  s.digits = digits;
  s.fuzz = fuzz;
  s.form = form;
  return s;
}

// One operator applied through the routine the evaluator calls for it.
std::string apply(const NumSettings& s, const std::string& a, const std::string& op,
                  const std::string& b) {
  // The operator text picks both the routine and its mode: sums share addNum, while the three
  // kinds of division share divNum. Note that % is integer division and // the remainder, so 7 % 2
  // gives 3 and 7 // -2 gives 1, unlike % in C++.
  if (op == "+") return addNum(s, a, b, numAdd).str();
  if (op == "-") return addNum(s, a, b, numSubtract).str();
  if (op == "*") return mulNum(s, a, b).str();
  if (op == "/") return divNum(s, a, b, numDivide).str();
  if (op == "%") return divNum(s, a, b, numIntDivide).str();
  if (op == "//") return divNum(s, a, b, numRemainder).str();
  if (op == "**") return powNum(s, a, b).str();
  // ADD_FAILURE records a failure without stopping, so a misspelt operator in a table still fails
  // its row and the loop goes on with the rows after it.
  ADD_FAILURE() << "unknown operator " << op;
  return {};
}

// The message number an operation raises, or 0 when it returns.
template <typename F>
int raised(F f) {
  // Only JevRaise is turned into a number; another exception type would pass through and fail the
  // calling test. Using 0 for "returned" works because the message numbers expected in these tests
  // are nonzero.
  try {
    f();
  } catch (const JevRaise& e) { return e.number; }
  return 0;
}

// One row of the operator table. FUZZ has no column because the test leaves it at 0. The expected
// text is compared character by character, so 5 and 5.0 are different results.
struct OpCase {
  int digits;
  int form;
  const char* a;
  const char* op;
  const char* b;
  const char* expected;
};

// Short names for the two forms keep the table rows narrow; E is also what the failure message
// tests to add the word ENGINEERING.
constexpr int S = numScientific;
constexpr int E = numEngineering;

// Worked rows: at DIGITS 9, 1E-18 has 18 places, just 2 x 9, and prints plainly, while 1.5E-18 has
// 19 and turns exponential. In ENGINEERING, 1E-19 moves down to exponent -21 and gains two zeros,
// giving 100E-21. With DIGITS 3, 12345 // 7 works on 12340 = 7 x 1762 + 6, hence 6. The remainder
// of 1E999999999 by 3 is 1 because every power of ten leaves 1, so the result must come from the
// true value and not from a rounded quotient.
const OpCase kOperatorCases[] = {
    // Plain integers (the fast path) and the same values written so the digit path runs.
    {9, S, "2", "+", "3", "5"},
    {9, S, "-7", "+", "3", "-4"},
    {9, S, "+5", "-", "5", "0"},
    {9, S, "-0", "+", "0", "0"},
    {9, S, "007", "*", "-6", "-42"},
    {9, S, " 2 ", "+", "3", "5"},
    {9, S, "- 2", "+", "3", "1"},
    {9, S, "2.0", "+", "3", "5.0"},
    {9, S, "999999999", "+", "1", "1.00000000E+9"},
    {9, S, "1E9", "+", "1", "1.00000000E+9"},
    {9, S, "123456789", "*", "10", "1.23456789E+9"},
    {9, S, "123456789", "*", "1", "123456789"},
    {9, S, "99999", "*", "99999", "9.99980000E+9"},
    // Decimal fractions keep their trailing zeros; subtraction strips leading ones.
    {9, S, "0.1", "+", "0.2", "0.3"},
    {9, S, "1.50", "+", "1", "2.50"},
    {9, S, "1.50", "*", "2", "3.00"},
    {9, S, "1", "-", "1", "0"},
    {9, S, "1.00", "-", "1", "0"},
    {9, S, "0.5", "-", "0.75", "-0.25"},
    {9, S, "1.23", "+", "-1.23", "0"},
    {2, S, "100", "-", "1", "99"},
    {2, S, "99", "+", "1", "1.0E+2"},
    {2, S, "10", "-", "0.1", "9.9"},
    {3, S, "1000", "-", "1", "999"},
    {9, S, "1.00000001", "-", "1", "0.00000001"},
    {9, S, "1.00000001E-11", "-", "1E-11", "1E-19"},
    // Rounding carries through every digit.
    {9, S, "9.9999999999", "+", "0", "10.0000000"},
    {9, S, "0.9999999999", "+", "0", "1.00000000"},
    {5, S, "99999.5", "+", "0", "1.0000E+5"},
    {9, S, "1234567891", "+", "0", "1.23456789E+9"},
    {9, S, "1234567895", "+", "0", "1.23456790E+9"},
    {1, S, "5", "+", "5", "1E+1"},
    {1, S, "4", "+", "4", "8"},
    {1, S, "0.25", "+", "0", "0.3"},
    // A negligible operand leaves the other as it is.
    {9, S, "1E10", "+", "9", "1E+10"},
    {9, S, "9", "+", "1E10", "1E+10"},
    {9, S, "1", "-", "1E12", "-1E+12"},
    // Exponential thresholds: adjusted exponent >= DIGITS, or more than 2 x DIGITS places.
    {9, S, "12345678", "+", "0", "12345678"},
    {9, S, "100000000", "+", "0", "100000000"},
    {9, S, "1000000000", "+", "0", "1.00000000E+9"},
    {4, S, "1234", "+", "0", "1234"},
    {4, S, "12345", "+", "0", "1.235E+4"},
    {4, S, "1E3", "*", "1", "1000"},
    {4, S, "1E4", "*", "1", "1E+4"},
    {9, S, "0.0000001", "+", "0", "0.0000001"},
    {9, S, "1E-18", "+", "0", "0.000000000000000001"},
    {9, S, "1E-19", "+", "0", "1E-19"},
    {9, S, "1.5E-18", "+", "0", "1.5E-18"},
    {9, S, "0.123456789E-9", "+", "0", "0.000000000123456789"},
    {3, S, "0.0000001", "+", "0", "1E-7"},
    {3, S, "0.000001", "+", "0", "0.000001"},
    {9, S, "-1.5E20", "+", "0", "-1.5E+20"},
    // ENGINEERING: the exponent a multiple of three, up to three integer digits.
    {5, E, "123456", "+", "0", "123.46E+3"},
    {9, E, "1E10", "+", "0", "10E+9"},
    {9, E, "1E9", "+", "0", "1E+9"},
    {9, E, "1.23E11", "*", "1", "123E+9"},
    {9, E, "1.23E-20", "+", "0", "12.3E-21"},
    {9, E, "1E-19", "+", "0", "100E-21"},
    {9, E, "-1E-21", "+", "0", "-1E-21"},
    {9, E, "123", "*", "1", "123"},
    {2, E, "99", "+", "1", "100"},
    {2, S, "1234", "+", "0", "1.2E+3"},
    {2, E, "1234", "+", "0", "1.2E+3"},
    {2, E, "12345", "+", "0", "12E+3"},
    // Division.
    {9, S, "1", "/", "3", "0.333333333"},
    {9, S, "2", "/", "3", "0.666666667"},
    {9, S, "10", "/", "4", "2.5"},
    {9, S, "1", "/", "8", "0.125"},
    {9, S, "1.50", "/", "1", "1.5"},
    {9, S, "1000", "/", "1", "1000"},
    {9, S, "1E9", "/", "1", "1E+9"},
    {9, S, "-1", "/", "3", "-0.333333333"},
    {9, S, "1", "/", "-0.5", "-2"},
    {9, S, "0", "/", "7", "0"},
    {9, S, "100", "/", "7", "14.2857143"},
    {9, S, "1", "/", "7E5", "0.00000142857143"},
    {9, S, "1", "/", "3E10", "3.33333333E-11"},
    {9, S, "9999999999", "/", "1", "1E+10"},
    {4, S, "2", "/", "3", "0.6667"},
    {1, S, "2", "/", "3", "0.7"},
    {9, E, "1", "/", "3E10", "33.3333333E-12"},
    // Integer division and remainder.
    {9, S, "7", "%", "2", "3"},
    {9, S, "-7", "%", "2", "-3"},
    {9, S, "7", "//", "-2", "1"},
    {9, S, "-7", "//", "2", "-1"},
    {9, S, "1", "%", "2", "0"},
    {9, S, "3", "//", "5", "3"},
    {9, S, "-007", "//", "10", "-7"},
    {9, S, "7.5", "%", "2", "3"},
    {9, S, "7.5", "//", "2", "1.5"},
    {9, S, "7.25", "//", "1", "0.25"},
    {9, S, "10.00", "//", "3", "1.00"},
    {9, S, "10", "//", "0.300", "0.100"},
    {9, S, "7", "//", "0.5", "0"},
    {9, S, "0.5", "%", "7", "0"},
    {9, S, "0.5", "//", "7", "0.5"},
    {9, S, "100", "%", "1", "100"},
    {9, S, "1E2", "%", "1", "100"},
    {9, S, "1E30", "%", "7", "1.42857143E+29"},
    // The remainder of a quotient too long for DIGITS is still the true remainder.
    {9, S, "1E30", "//", "7", "1"},
    {9, S, "-1E30", "//", "7", "-1"},
    {9, S, "123456789E20", "//", "97", "34"},
    {9, S, "1E30", "//", "0.7", "0.3"},
    {9, S, "1E999999999", "//", "3", "1"},
    // The dividend is cut to DIGITS + 1 digits first: 12340 // 7.
    {3, S, "12345", "//", "7", "6"},
    // Powers.
    {9, S, "2", "**", "3", "8"},
    {9, S, "2", "**", "0", "1"},
    {9, S, "2", "**", "-1", "0.5"},
    {9, S, "2", "**", "10", "1024"},
    {9, S, "2", "**", "32", "4.2949673E+9"},
    {9, S, "1.5", "**", "2", "2.25"},
    {9, S, "10", "**", "2", "100"},
    {9, S, "0.10", "**", "1", "0.1"},
    {9, S, "-2", "**", "3", "-8"},
    {9, S, "10", "**", "-3", "0.001"},
    {9, S, "1", "**", "2147483647", "1"},
    {9, S, "0", "**", "5", "0"},
    {4, S, "3", "**", "9", "1.968E+4"},
    {9, E, "10", "**", "10", "10E+9"},
    // Results of every length, written two digits at a time.
    {9, S, "0", "+", "7", "7"},
    {9, S, "5", "+", "5", "10"},
    {9, S, "-99999", "-", "1", "-100000"},
    {9, S, "54321", "*", "10", "543210"},
    {9, S, "12345678", "+", "1", "12345679"},
    {9, S, "-123456789", "+", "0", "-123456789"},
    {9, S, "1.00000100E+12", "-", "1.00000000E+12", "1000000"},
    // Sums past DIGITS, as a running total grows: rounded half up on the first dropped digit.
    {9, S, "1.00000100E+12", "+", "1999998", "1.00000300E+12"},
    {9, S, "999999999", "+", "1", "1.00000000E+9"},
    {9, S, "999999999", "+", "5", "1.00000000E+9"},
    {9, S, "999999999", "+", "4", "1.00000000E+9"},
    {9, S, "123456789", "+", "0.5", "123456790"},
    {9, S, "123456789", "+", "0.4", "123456789"},
    {9, S, "1.5", "-", "1.50", "0"},
    {9, S, "1.500", "+", "0", "1.500"},
    {9, S, "0.00", "-", "2.50", "-2.50"},
    {5, S, "99.99e-2", "+", "+7.10E2", "711.00"},
    {9, E, "1.00000100E+12", "+", "2", "1.00000100E+12"},
};

TEST(DecimalOperators, TableOfResults) {
  for (const OpCase& c : kOperatorCases) {
    // Fresh settings for each row keep DIGITS and FORM of one case from leaking into the next.
    NumSettings s = at(c.digits, c.form);
    std::string got;
    // A raise becomes text such as JEV846, so a row that unexpectedly fails shows its message
    // number next to the expected text instead of ending the whole table.
    try {
      got = apply(s, c.a, c.op, c.b);
    } catch (const JevRaise& e) { got = "JEV" + std::to_string(e.number); }
    EXPECT_EQ(got, c.expected) << c.a << " " << c.op << " " << c.b << " at DIGITS " << c.digits
                               << (c.form == E ? " ENGINEERING" : "");
  }
}

// One row of the error table. There is no DIGITS column, since the test runs these at 9. The
// detail is compared too, so an empty string here demands that the error carries no detail.
struct ErrorCase {
  const char* a;
  const char* op;
  const char* b;
  int number;
  const char* detail;
};

// Three groups: 827 for an operand that cannot be used, 846 for division by zero, 852 for an
// exponent out of range. The detail is filled just where the right operand of ** is not a usable
// whole number. abc ** 0 shows that the base is checked even when the power is zero, and
// 0E-1000000000 that the exponent limit holds for a zero as well. 9E999999999 added to itself
// gives 1.8E+1000000000, one past the limit, though both operands are allowed.
const ErrorCase kErrorCases[] = {
    {"abc", "+", "1", 827, ""},
    {"1", "-", "", 827, ""},
    {"1.2.3", "*", "1", 827, ""},
    {"1 2", "+", "1", 827, ""},
    {"1E", "+", "1", 827, ""},
    {"1E+", "+", "1", 827, ""},
    {".", "+", "1", 827, ""},
    {"-", "+", "1", 827, ""},
    {"1", "/", "x", 827, ""},
    {"1", "/", "0", 846, ""},
    {"1.5", "//", "0.00", 846, ""},
    {"0", "%", "-0", 846, ""},
    {"2", "**", "1.5", 827, "1.5"},
    {"2", "**", "--2", 827, "--2"},
    {"2", "**", "99999999999", 827, "99999999999"},
    {"abc", "**", "0", 827, ""},
    {"0", "**", "-1", 846, ""},
    {"1E1000000000", "+", "1", 852, ""},
    {"0E-1000000000", "+", "1", 852, ""},
    {"1E999999999", "*", "10", 852, ""},
    {"1E-999999999", "/", "10", 852, ""},
    {"9E999999999", "+", "9E999999999", 852, ""},
    {"1E999999999", "*", "1E999999999", 852, ""},
    {"10", "**", "2147483647", 852, ""},
    {"0.1", "**", "2147483647", 852, ""},
    {"10", "**", "-1000000000", 852, ""},
};

TEST(DecimalOperators, Errors) {
  for (const ErrorCase& c : kErrorCases) {
    // Both are reset for each row. An operation that returns normally leaves number at 0, which no
    // row expects, so a missing error shows up as a mismatch.
    int number = 0;
    std::string detail;
    try {
      apply(at(9), c.a, c.op, c.b);
    } catch (const JevRaise& e) {
      number = e.number;
      detail = e.detail;
    }
    EXPECT_EQ(number, c.number) << c.a << " " << c.op << " " << c.b;
    EXPECT_EQ(detail, c.detail) << c.a << " " << c.op << " " << c.b;
  }
}

// The limit is inclusive: an exponent of exactly 999999999 in either direction is read, computed
// with and printed, where one more raises 852.
TEST(DecimalOperators, ExponentLimitItselfIsAllowed) {
  EXPECT_EQ(addNum(at(9), "1E999999999", "0", numAdd).str(), "1E+999999999");
  EXPECT_EQ(addNum(at(9), "1E-999999999", "0", numAdd).str(), "1E-999999999");
  EXPECT_EQ(mulNum(at(9), "1.5E-999999999", "1").str(), "1.5E-999999999");
  // What the formatter printed can be read again.
  EXPECT_EQ(addNum(at(9), "1.5E-999999999", "1.5E-999999999", numAdd).str(), "3.0E-999999999");
  // The value is ten times 1E999999999, so scientific form would need exponent 1000000000.
  // ENGINEERING writes it with two integer digits and exponent 999999999, a multiple of three, and
  // it is this written exponent that has to stay within the limit.
  EXPECT_EQ(addNum(at(9, numEngineering), "10E+999999999", "0", numAdd).str(), "10E+999999999");
  // An exponent written with leading zeros counts by its value.
  EXPECT_EQ(addNum(at(9), "1E000000000005", "0", numAdd).str(), "100000");
}

// apply, or the message number it raises.
std::string applyOrError(const NumSettings& s, const std::string& a, const std::string& op,
                         const std::string& b) {
  // Turning the raise into text lets two paths be compared with one string check: both must fail
  // with the same number or give the same result.
  try {
    return apply(s, a, op, b);
  } catch (const JevRaise& raised) { return "JEV" + std::to_string(raised.number); }
}

// The digit-string path must give the same text as the integer fast path; writing an
// operand with a decimal point forces the digit path.
TEST(DecimalOperators, FastPathMatchesDigitPath) {
  // Besides values of nine digits and fewer, the list has ten-digit ones, leading zeros and signed
  // zeros. The last three are malformed on purpose: they stay malformed once E0 is appended, so
  // both paths must reject them with the same message.
  const char* values[] = {"0",     "1",      "-1",     "7",         "-13",        "99",       "100",
                          "12345", "-99999", "999999", "123456789", "-987654321", "500000000",
                          "+5",    "007",    "-0",     "0000",      "-000012",    "+999999999",
                          "1000000000", "1234567", "-7654321", "87654321", "000012345678",
                          "12a4", "1234567x", "-1 2"};
  const char* ops[] = {"+", "-", "*", "/", "%", "//"};
  for (int digits : {1, 2, 5, 9}) {
    NumSettings s = at(digits);
    for (const char* a : values) {
      for (const char* b : values) {
        for (const char* op : ops) {
          bool divides = std::string(op) == "/" || std::string(op) == "%" ||
                         std::string(op) == "//";
          // Skips zero divisors in the three dividing operators. A divisor that cannot be read
          // gives 99 from numSign, not 0, and so still runs and must raise alike on both paths.
          // Zero as the right operand is still compared through +, - and *.
          if (divides && numSign(s, b) == 0) continue;
          // E0 changes neither the value nor the digits. A suffix such as .0 would, because
          // trailing zeros are kept: 2.0 + 3 is 5.0 where 2 + 3 is 5. Writing only the left
          // operand this way is enough to leave the integer path.
          std::string slowA = std::string(a) + "E0";
          std::string fast = applyOrError(s, a, op, b);
          std::string slow = applyOrError(s, slowA, op, b);
          EXPECT_EQ(fast, slow) << a << " " << op << " " << b << " at DIGITS " << digits;
          // FUZZ stays below DIGITS, so DIGITS 1 is tried with FUZZ 0 alone and the larger
          // settings with 0 and 1. The copy f keeps the changed FUZZ out of the arithmetic done
          // with s.
          for (int fuzz = 0; fuzz < digits && fuzz < 2; ++fuzz) {
            NumSettings f = s;
            f.fuzz = fuzz;
            int fastCmp = compNum(f, a, b);
            int slowCmp = compNum(f, slowA, b);
            EXPECT_EQ(fastCmp, slowCmp)
                << a << " = " << b << " at DIGITS " << digits << " FUZZ " << fuzz;
          }
        }
      }
    }
  }
}

// addNum's binary shortcuts against the digit strings alone: operands with points, exponents,
// trailing zeros, ten significant digits (kept whole at DIGITS 9) and more (truncated), far
// apart and close together, at several DIGITS.
TEST(DecimalOperators, ScaledAdditionMatchesDigitPath) {
  // Each value is paired with every other and with itself, in both orders. The widest written
  // exponents, 999999990 and -999999999, lie 1999999989 apart, which still fits a signed 32-bit
  // integer; a larger range of exponents would have to consider that difference. Values ending in
  // 5 or .5 put the rounding digit exactly on the half.
  const char* values[] = {"0",          "-0.00",       "1",          "-1",         "0.5",
                          "1.500",      "-2.25",       "1E+12",      "1.00000100E+12",
                          "1999998",    "-999999999",  "9999999999", "1234567891", "12345678912",
                          "5E-3",       ".005",        "1.",         "+7.10E2",    "99.99e-2",
                          "4.99999999", "0.000000001", "3E+20",      "-6e-7",      "500000000.5",
                          "1E5",        "0E9",         "123456789E-9", "-1.5E+8", "999999999.5",
                          // results in exponential form, both forms, near and at their edges
                          "4.00003732E+10", "-1.00000000E+12", "12E17", "1E-10", "-0.0000000000001234",
                          "0.000000000000000001", "999999999E+9", "1E+899999990", "-5E-899999990",
                          "9.99999999E+999999990", "1E-999999999", "0.00001", "123.45E-20", "99999",
                          "1000", "-100.0", "99999999.9", "0.1", "9999999.99", "0.01", "-0.001",
                          "99999.9999",
                          // plain integers, read directly: signs, leading zeros, halves to round
                          "007", "-0", "+5", "-000012", "0000", "+999999999", "1000000000", "5",
                          "-5", "49", "51", "95", "150", "-250", "999999995", "2000000"};
  for (int digits : {1, 2, 3, 8, 9}) {
    for (int form : {numScientific, numEngineering}) {
      NumSettings s = at(digits, form);
      for (const char* a : values) {
        for (const char* b : values) {
          for (int op : {numAdd, numSubtract}) {
            // The two calls have separate try blocks so that a raise in the first does not keep
            // the second from running. If just one path raises, its JEV text differs from the
            // other's number and the check fails.
            std::string fast, slow;
            try {
              fast = addNum(s, a, b, op).str();
            } catch (const JevRaise& raised) { fast = "JEV" + std::to_string(raised.number); }
            try {
              slow = addNumByDigits(s, a, b, op).str();
            } catch (const JevRaise& raised) { slow = "JEV" + std::to_string(raised.number); }
            EXPECT_EQ(fast, slow) << a << (op == numAdd ? " + " : " - ") << b << " at DIGITS "
                                  << digits << (form == numEngineering ? " ENGINEERING" : "");
          }
        }
      }
    }
  }
}

// A running total: each sum is read back by the next one from what the last binary sum left
// (its text's reading), also when DIGITS or FORM changed in between; every step must give the
// digit path's text.
TEST(DecimalOperators, RunningSumsMatchDigitPath) {
  // Values are chosen to make the total jump in size, cancel and come back: 1E+9 and -1E+9, 3E+20
  // and -3E+20, 12E3 and -12000, which is the same amount written differently. Small terms next to
  // huge ones test the negligible-operand rule.
  const char* steps[] = {"123456", "0.5", "-7", "1E+9", "99999", "-1E+9", "1000", "0.001",
                         "12E3", "-12000", "1", "3E+20", "-3E+20", "0", "9.99", "100"};
  for (int start = 0; start < 4; ++start) {
    for (int form : {numScientific, numEngineering}) {
      // The four starting totals are zero, nine nines where the next unit needs a tenth digit, a
      // number in exponential notation and a negative one.
      std::string fast = start == 0 ? "0" : start == 1 ? "999999999" : start == 2 ? "1E5" : "-4";
      std::string slow = fast;
      for (int round = 0; round < 40; ++round) {
        // Since 7 and 9 share no factor, DIGITS takes each value from 1 to 9 once in nine rounds;
        // start 0 gives 1, 8, 6, 4, 2, 9, 7, 5, 3. A total written at one width is therefore read
        // back at another.
        NumSettings s = at(1 + (round * 7 + start) % 9, form);
        // A stride of 5 through sixteen entries visits every one before repeating, so 40 rounds go
        // through the list two and a half times. Adding or removing entries keeps that property
        // only while the count is not a multiple of 5.
        const char* x = steps[(round * 5 + start) % (sizeof steps / sizeof *steps)];
        int op = round % 3 == 2 ? numSubtract : numAdd;
        // Both orders: the total as the first operand and as the second.
        bool first = round % 4 != 3;
        // Each total feeds only its own path, so addNum sees text it produced itself. Replacing
        // fast by slow here would hide a reading that depends on what the previous call left.
        fast = first ? addNum(s, fast, x, op).str() : addNum(s, x, fast, op).str();
        slow = first ? addNumByDigits(s, slow, x, op).str() : addNumByDigits(s, x, slow, op).str();
        // ASSERT and not EXPECT, because after one difference the two totals would be different
        // inputs and the later rounds would say nothing about addition.
        ASSERT_EQ(fast, slow) << "start " << start << " round " << round << " DIGITS "
                              << s.digits << (form == numEngineering ? " ENGINEERING" : "");
      }
    }
  }
  // A total written with zeros after its digits reads as those digits, and one with more
  // digits than DIGITS + 1 is cut as the digit path cuts it.
  struct Step {
    int digits;
    int form;
    const char* a;
    const char* b;
  };
  // In each pair the second row uses the text of the first sum with fewer DIGITS. 12E3 + 0 prints
  // 12000, so the next reading has five digits although the first operand had two. In the third
  // pair 12340 + 9 leaves 12349; DIGITS 3 cuts it to 12340, and adding 1 gives 1.23E+4, whereas
  // the uncut 12350 would round up to 1.24E+4.
  const Step chains[][2] = {
      {{5, numScientific, "12E3", "0"}, {3, numScientific, "12000", "0"}},
      {{5, numScientific, "12E3", "0"}, {3, numScientific, "0", "12000"}},
      {{5, numScientific, "12340", "9"}, {3, numScientific, "12349", "1"}},
      {{4, numEngineering, "1E5", "0"}, {2, numEngineering, "100E+3", "0"}},
      {{9, numScientific, "1E+12", "0"}, {1, numScientific, "1E+12", "4E+11"}},
  };
  for (const auto& chain : chains) {
    // Holds the latest sum for the check only. The next operand comes from the table, where it is
    // written out as the same text, so the order of the steps within a chain matters but no string
    // is passed on.
    std::string total;
    for (const Step& step : chain) {
      NumSettings s = at(step.digits, step.form);
      total = addNum(s, step.a, step.b, numAdd).str();
      EXPECT_EQ(total, addNumByDigits(s, step.a, step.b, numAdd).str())
          << step.a << " + " << step.b << " at DIGITS " << step.digits;
    }
  }
  // The bench's running total: a sum past DIGITS digits plus plain integers, down to zero.
  for (int digits : {3, 9}) {
    NumSettings s = at(digits);
    std::string total = "0";
    // Runs j from 200000 down to 600 in 201 steps. The doubled terms, 400000 to 1200, add up to
    // 201 x 200600 = 40320600.
    for (int j = 200000; j > 0; j -= 997) {
      std::string term = std::to_string(2 * j);
      std::string next = addNum(s, total, term, numAdd).str();
      ASSERT_EQ(next, addNumByDigits(s, total, term, numAdd).str()) << total << " + " << term;
      total = next;
    }
    // Nine digits hold the exact total. At DIGITS 3 each partial sum is rounded before the next
    // term is added, and the losses pile up: the result is 3.98E+7, not the 4.03E+7 that rounding
    // the exact total once would give.
    EXPECT_EQ(total, digits == 9 ? "40320600" : "3.98E+7");
  }
  EXPECT_EQ(addNum(at(5), "11000", "1000", numAdd).str(), "12000");
  // DIGITS 2 keeps three digits of the operand, 120 with two places to go, and the added 1 is too
  // small to matter. The exponential result is then read back in the line below and must stay as
  // it is.
  EXPECT_EQ(addNum(at(2), "12000", "1", numAdd).str(), "1.2E+4");
  EXPECT_EQ(addNum(at(2), "1.2E+4", "1", numAdd).str(), "1.2E+4");
  // 100000 rounds to 1.0E+5, but the exponent has to be a multiple of three, so it is written
  // 100E+3, with one more integer digit than DIGITS. The next check reads that text back at the
  // same width.
  EXPECT_EQ(addNum(at(2, numEngineering), "99E+3", "1E+3", numAdd).str(), "100E+3");
  EXPECT_EQ(addNum(at(2, numEngineering), "100E+3", "1", numAdd).str(),
            addNumByDigits(at(2, numEngineering), "100E+3", "1", numAdd).str());
}

// Whole-number results written out two digits at a time: every length, both signs, the
// largest products and quotients of nine-digit operands.
TEST(DecimalOperators, IntegerResultsMatchDigitPath) {
  NumSettings s = at(9);
  std::string nines;
  // Both numbers grow by one digit per turn: nines is the largest of its length and one the
  // smallest. The third value in the list below has five mixed digits for each len, from 12345 at
  // 1 to 11114 at 9.
  for (int len = 1; len <= 9; ++len) {
    nines += '9';
    std::string one = "1" + std::string(static_cast<size_t>(len - 1), '0');
    for (const std::string& v : {nines, one, std::to_string(len * 12345 % 99991)}) {
      // Adding 1 to nines makes the result one digit longer, adding -1 to a power of ten makes it
      // one shorter, and using v itself doubles or squares it. At nine digits the longer results
      // no longer fit DIGITS and have to come out rounded.
      for (const std::string& w : {std::string("1"), std::string("-1"), std::string("0"), v}) {
        EXPECT_EQ(addNum(s, v, w, numAdd).str(), addNumByDigits(s, v, w, numAdd).str()) << v << w;
        EXPECT_EQ(addNum(s, "-" + v, w, numSubtract).str(),
                  addNumByDigits(s, "-" + v, w, numSubtract).str())
            << v << w;
        // The digit path of multiplication is reached through the E0 suffix, since it has no
        // separate function in these tests as addition does.
        EXPECT_EQ(mulNum(s, v, w).str(), mulNum(s, v + "E0", w).str()) << v << w;
      }
    }
  }
  // The exact product is 999999998000000001, eighteen digits, so the intermediate needs more than
  // 32 bits before it is rounded to nine.
  EXPECT_EQ(mulNum(s, "999999999", "999999999").str(), "9.99999998E+17");
  // 31622 is the largest whole number whose square stays below 1000000000, so this product still
  // prints in full with all nine digits.
  EXPECT_EQ(mulNum(s, "-31622", "31622").str(), "-999950884");
  EXPECT_EQ(divNum(s, "-999999999", "1", numIntDivide).str(), "-999999999");
  // The remainder takes the sign of the dividend; the negative divisor leaves the 9 positive.
  EXPECT_EQ(divNum(s, "999999999", "-10", numRemainder).str(), "9");
  EXPECT_EQ(addNum(s, "999999999", "1", numAdd).str(), "1.00000000E+9");
  EXPECT_EQ(addNum(s, "-999999999", "-1", numAdd).str(), "-1.00000000E+9");
  EXPECT_EQ(addNum(s, "10", "-10", numAdd).str(), "0");
}

// One comparison. The expected value is -1, 0 or 1 for the order of a and b, or 99 when either
// text is not a number, a value no ordering can produce.
struct CompareCase {
  int digits;
  int fuzz;
  const char* a;
  const char* b;
  int expected;
};

// With DIGITS 9 and FUZZ 1 eight digits count: 1.00000001 differs from 1 in the ninth and is
// equal, 1.0000001 differs in the eighth and is greater. At DIGITS 2, FUZZ 1 only the tens count:
// 15 against 12 differs by 3, which rounds to nothing, while 12 against 18 differs by 6 and rounds
// to a whole ten. The two eleven-digit numbers are equal because both are cut to 1234567890.
const CompareCase kCompareCases[] = {
    {9, 0, "1", "1.0", 0},
    {9, 0, "1", "2", -1},
    {9, 0, "-1", "-2", 1},
    {9, 0, "0", "-0.000", 0},
    {9, 0, "0", "0.001", -1},
    {9, 0, "-5", "0", -1},
    {9, 0, " 3 ", "3", 0},
    {9, 0, "1.00000001", "1", 1},
    {9, 1, "1.00000001", "1", 0},
    {9, 1, "1.0000001", "1", 1},
    {9, 0, "1000000001", "1000000000", 1},
    {9, 0, "1000000010", "1000000000", 1},
    {9, 0, "1E10", "1E10", 0},
    {9, 0, "1E10", "9", 1},
    {9, 0, "1E-5", "1E-6", 1},
    // Without FUZZ the difference is rounded as arithmetic rounds it: only equal numbers
    // compare equal (the operands keep DIGITS + 1 digits).
    {2, 0, "100", "99", 1},
    {2, 0, "100", "90", 1},
    {9, 0, "1", "0.999999999", 1},
    {9, 0, "999999999", "1E9", -1},
    {9, 0, "12345678901", "12345678902", 0},
    // Under FUZZ the difference is rounded at the width of the larger operand: what lies
    // beyond DIGITS - FUZZ of its digits does not count.
    {2, 1, "15", "12", 0},
    {2, 1, "12", "18", -1},
    {9, 0, "abc", "1", 99},
    {9, 0, "1", "", 99},
    {9, 0, "", "", 99},
};

TEST(DecimalCompare, TableOfResults) {
  for (const CompareCase& c : kCompareCases) {
    EXPECT_EQ(compNum(at(c.digits, numScientific, c.fuzz), c.a, c.b), c.expected)
        << c.a << " vs " << c.b << " at DIGITS " << c.digits << " FUZZ " << c.fuzz;
  }
}

// One layout to try. A null expected text stands for a refusal, which is a return value of false
// and not an exception.
struct FormatCase {
  int digits;
  int form;
  const char* number;
  NumFormatSpec spec;
  const char* expected;  // nullptr: refused
};

// The rows below show what the arguments select. An after of 0 keeps the places the number has and
// -1 asks for none; a before of 0 means no padding; an expp of -1 forbids an exponent and a
// positive one fixes its number of digits; expt is how many integer digits are allowed before an
// exponent is used, so 0 asks for one where it is not zero.
NumFormatSpec fmt(int before, int after, int expp = 0, int expt = 9, bool truncate = false) {
  NumFormatSpec f;
  f.before = before;
  f.after = after;
  f.expp = expp;
  f.expt = expt;
  f.truncate = truncate;
  return f;
}
NumFormatSpec trunc(int places) { return fmt(0, places == 0 ? -1 : places, 0, 9, true); }

// 0.45 with no places gives 0: it is rounded once, not first to 0.5 and then to 1. -0.004 loses
// its sign along with its digits. The sign takes one of the before positions, so -12 does not fit
// in two. 1.5 with a two-digit exponent field gets four blanks where E+nn would stand, so columns
// line up. TRUNC drops places after the number has been rounded to DIGITS, which is why
// 1.99999999999 gives 2.
const FormatCase kFormatCases[] = {
    {9, S, "3", fmt(4, 0), "   3"},
    {9, S, "-3", fmt(4, 0), "  -3"},
    {9, S, "1.73", fmt(4, -1), "   2"},
    {9, S, "1.73", fmt(4, 3), "   1.730"},
    {9, S, "-.76", fmt(4, 1), "  -0.8"},
    {9, S, "3.03", fmt(4, 0), "   3.03"},
    {9, S, " - 12.73", fmt(0, 4), "-12.7300"},
    {9, S, "0", fmt(0, 2), "0.00"},
    {9, S, "0.006", fmt(0, 2), "0.01"},
    {9, S, "0.004", fmt(0, 2), "0.00"},
    {9, S, "-0.004", fmt(0, 2), "0.00"},
    {9, S, "0.5", fmt(0, -1), "1"},
    {9, S, "0.45", fmt(0, -1), "0"},
    {9, S, "9.96", fmt(0, 1), "10.0"},
    {9, S, "99.5", fmt(3, -1), "100"},
    {9, S, "0.0012", fmt(0, 6), "0.001200"},
    {9, S, "1.23456789999", fmt(0, 0), "1.23456790"},
    {9, S, "12345.73", fmt(0, 0, 2, 2), "1.234573E+04"},
    {9, S, "12345.73", fmt(0, 3, 0, 0), "1.235E+4"},
    {9, S, "1.234573", fmt(0, 3, 0, 0), "1.235"},
    {9, S, "1.5", fmt(0, 0, 2, 0), "1.5    "},
    {9, S, "123.45", fmt(0, 0, 3, 2), "1.2345E+002"},
    {9, S, "1E20", fmt(0, 0, -1), "100000000000000000000"},
    {9, S, "1.5E-5", fmt(0, 0, -1), "0.000015"},
    {9, S, "1E20", fmt(0, 0), "1E+20"},
    {9, E, "12345.73", fmt(0, 0, 0, 2), "12.34573E+3"},
    {9, S, "1234567891", fmt(0, 0), "1.23456789E+9"},
    {4, S, "2.71828", fmt(0, 0), "2.718"},
    // Layouts that cannot hold the number.
    {9, S, "123", fmt(2, 0), nullptr},
    {9, S, "-12", fmt(2, 0), nullptr},
    {9, S, "1", fmt(-1, 0), nullptr},
    {9, S, "1", fmt(0, -2), nullptr},
    {9, S, "1", fmt(0, 0, 0, -1), nullptr},
    {9, S, "1E999999999", fmt(0, 0, -1), nullptr},
    {9, S, "abc", fmt(0, 0), nullptr},
    // TRUNC: drops places without rounding, may print an exponent.
    {9, S, "12.3", trunc(0), "12"},
    {9, S, "127.09782", trunc(3), "127.097"},
    {9, S, "127.1", trunc(3), "127.100"},
    {9, S, "127", trunc(2), "127.00"},
    {9, S, "-1.99", trunc(1), "-1.9"},
    {9, S, "-0.5", trunc(0), "0"},
    {9, S, "0.0009", trunc(2), "0.00"},
    {9, S, "1E20", trunc(0), "1E+20"},
    {9, S, "1.99999999999", trunc(0), "2"},
};

TEST(DecimalFormat, TableOfLayouts) {
  for (const FormatCase& c : kFormatCases) {
    // A marker that no layout produces. It proves that a refused call leaves the caller's string
    // untouched.
    std::string out = "unchanged";
    bool ok = numFormat(at(c.digits, c.form), c.number, c.spec, out);
    if (c.expected == nullptr) {
      EXPECT_FALSE(ok) << c.number << " gave '" << out << "'";
      EXPECT_EQ(out, "unchanged");
    } else {
      EXPECT_TRUE(ok) << c.number;
      EXPECT_EQ(out, c.expected) << c.number << " before " << c.spec.before << " after "
                                 << c.spec.after << " expp " << c.spec.expp << " expt "
                                 << c.spec.expt;
    }
  }
}

// The third argument chooses whether the sign is dropped: true turns -1.50 into 1.50, false keeps
// -7. Normalizing removes leading zeros and blanks but keeps the trailing zero.
TEST(DecimalFormat, NormalizeAndSign) {
  NumText t;
  ASSERT_TRUE(numNormalize(at(9), "-1.50", true, t));
  EXPECT_EQ(t.str(), "1.50");
  ASSERT_TRUE(numNormalize(at(9), " -007 ", false, t));
  EXPECT_EQ(t.str(), "-7");
  // The fifth digit is cut on reading, leaving 1234, which then rounds to 1.23E+4.
  ASSERT_TRUE(numNormalize(at(3), "12345", true, t));
  EXPECT_EQ(t.str(), "1.23E+4");
  EXPECT_FALSE(numNormalize(at(9), "x", true, t));
  EXPECT_EQ(numSign(at(9), "-0.001"), -1);
  EXPECT_EQ(numSign(at(9), "-0.000"), 0);
  EXPECT_EQ(numSign(at(9), "4E7"), 1);
  EXPECT_EQ(numSign(at(9), "4E"), 99);
}

// A record's value is its digits times ten to the exponent, with the sign apart. The digits are
// read together with count, so -0012.50 is 1250 with exponent -2: leading zeros go, trailing ones
// stay.
TEST(DecimalParse, RecordFields) {
  NumRecord r;
  ASSERT_TRUE(parseNum("  -0012.50  ", 9, r));
  EXPECT_EQ(std::string(r.digit, r.count), "1250");
  EXPECT_EQ(r.sign, -1);
  EXPECT_EQ(r.exponent, -2);
  // Beyond precision + 1 digits: integer digits scale, fraction digits are dropped.
  ASSERT_TRUE(parseNum("123456789012.9", 4, r));
  EXPECT_EQ(std::string(r.digit, r.count), "12345");
  EXPECT_EQ(r.exponent, 7);
  // The fraction gives six places and the written exponent adds three more, hence -9.
  ASSERT_TRUE(parseNum("0.000123e-3", 9, r));
  EXPECT_EQ(std::string(r.digit, r.count), "123");
  EXPECT_EQ(r.exponent, -9);
  // Zero has one single form, sign 0, digit 0, exponent 0, whatever sign, places or exponent it
  // was written with.
  ASSERT_TRUE(parseNum("-0.000E5", 9, r));
  EXPECT_EQ(r.sign, 0);
  EXPECT_EQ(std::string(r.digit, r.count), "0");
  EXPECT_EQ(r.exponent, 0);
  ASSERT_TRUE(parseNum("5.", 9, r));
  ASSERT_TRUE(parseNum(".5", 9, r));
  EXPECT_FALSE(parseNum("", 9, r));
  EXPECT_FALSE(parseNum("  ", 9, r));
  // Blanks are accepted around a number and, as the operator table shows with - 2, after its sign,
  // but not between the digits and the point or the exponent.
  EXPECT_FALSE(parseNum("1 .5", 9, r));
  EXPECT_FALSE(parseNum("1 E5", 9, r));
  EXPECT_FALSE(parseNum("E5", 9, r));
  EXPECT_FALSE(parseNum("1E5x", 9, r));
  EXPECT_FALSE(parseNum("++1", 9, r));
  // Text carries its length: a NUL byte is a character like any other.
  EXPECT_FALSE(parseNum(std::string_view("12\0", 3), 9, r));
  // The view ends before the 5 that follows in memory, so the reader has to stop at the given
  // length and not at the terminating NUL.
  ASSERT_TRUE(parseNum(std::string_view("125", 2), 9, r));
  EXPECT_EQ(std::string(r.digit, r.count), "12");
}

// Formatting rounds at the DIGITS of the settings, not at those used for reading: 99.96 becomes
// 100 at 3, and at 2 the carry makes it too long and gives 1.0E+2. The last check gets 99.96 from
// the same record, so numResult must not change it.
TEST(DecimalParse, ResultOfARecord) {
  NumRecord r;
  ASSERT_TRUE(parseNum("99.96", 9, r));
  EXPECT_EQ(numResult(at(3), r).str(), "100");
  EXPECT_EQ(numResult(at(2), r).str(), "1.0E+2");
  EXPECT_EQ(numResult(at(9), r).str(), "99.96");
}

// A refused value leaves the setting alone: after 10, 0 and -3 have been turned down, digits is
// still the 1 accepted earlier.
TEST(DecimalSettings, NumInitAcceptsOneToNine) {
  NumSettings s;
  EXPECT_EQ(s.digits, 9);
  EXPECT_EQ(s.fuzz, 0);
  EXPECT_EQ(s.form, numScientific);
  EXPECT_TRUE(numInit(s, 1));
  EXPECT_EQ(s.digits, 1);
  EXPECT_FALSE(numInit(s, 10));
  EXPECT_FALSE(numInit(s, 0));
  EXPECT_FALSE(numInit(s, -3));
  EXPECT_EQ(s.digits, 1);
  EXPECT_TRUE(numInit(s, 9));
  EXPECT_EQ(s.digits, 9);
}

// Settings a caller got wrong never reach past the work buffers.
TEST(DecimalSettings, OutOfRangeSettingsAreHeldToTheLimits) {
  // The fields are overwritten after construction, as a caller bypassing numInit could do. DIGITS
  // 40 acts as 9.
  NumSettings wide = at(9);
  wide.digits = 40;
  EXPECT_EQ(divNum(wide, "1", "3", numDivide).str(), "0.333333333");
  NumSettings narrow = at(9);
  narrow.digits = 0;
  narrow.fuzz = 5;
  // DIGITS 0 acts as 1 here, so 12.5 is rounded to the single digit of 1E+1.
  EXPECT_EQ(addNum(narrow, "12", "0.5", numAdd).str(), "1E+1");
  EXPECT_EQ(compNum(narrow, "12", "14"), -1);  // DIGITS 1, FUZZ 0: only equal numbers are equal
}

// The expected code is 0 for a whole number that fits in the given digits, 2 for a number that is
// not whole or too long for them, and 3 for text that is no number.
struct WholeCase {
  const char* text;
  int digits;
  int expected;
};

// The value is judged after rounding to the given digits: 12345678.95 becomes 12345679.0 at nine
// and counts as whole. How it is written does not matter, so 1.50E1 is whole and 1.55E1, being
// 15.5, is not. 1E9 needs ten digits and gets 2.
const WholeCase kWholeCases[] = {
    {"12", 9, 0},   {"-12", 9, 0},       {"1.0", 9, 0},    {"1.5", 9, 2},
    {"0.05", 9, 2}, {"0", 9, 0},         {"-0.000", 9, 0}, {"1E2", 9, 0},
    {"1E9", 9, 2},  {"123456789", 9, 0}, {"1E20", 9, 2},   {"12345678.95", 9, 0},
    {"100", 2, 2},  {"99", 2, 0},        {"1.50E1", 9, 0}, {"1.55E1", 9, 2},
    {"", 9, 3},     {"abc", 9, 3},       {"1e", 9, 3},     {" 7 ", 9, 0},
};

TEST(DecimalWhole, CheckWhole) {
  for (const WholeCase& c : kWholeCases)
    EXPECT_EQ(checkWhole(c.text, c.digits), c.expected) << "'" << c.text << "' at " << c.digits;
}

// parseWhole is stricter than checkWhole: it takes a sign, digits and blanks, and refuses 5.0 and
// 1E2 although their values are whole. The bounds are those of int32_t, tried on both sides of
// each end.
TEST(DecimalWhole, ParseWhole) {
  struct {
    const char* text;
    bool ok;
    int32_t value;
  } cases[] = {
      {"0", true, 0},
      {"  42  ", true, 42},
      {"- 17", true, -17},
      {"+5", true, 5},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999999999999", false, 0},
      {"5.0", false, 0},
      {"1E2", false, 0},
      {"", false, 0},
      {"-", false, 0},
      {"1 2", false, 0},
  };
  for (const auto& c : cases) {
    // The starting value is one that no row expects, so a call that reports success without
    // storing a result is noticed. After a refusal the variable is not examined.
    int32_t v = 12345;
    EXPECT_EQ(parseWhole(c.text, v), c.ok) << "'" << c.text << "'";
    if (c.ok) { EXPECT_EQ(v, c.value) << "'" << c.text << "'"; }
  }
  // wholeNumber returns the value directly and therefore has to raise where parseWhole returns
  // false; the message is 827 and its detail is the text as given.
  EXPECT_EQ(wholeNumber(" 12 "), 12);
  EXPECT_EQ(raised([] { wholeNumber("1.5"); }), 827);
  try {
    wholeNumber("x y");
  } catch (const JevRaise& e) { EXPECT_EQ(e.detail, "x y"); }
}

TEST(DecimalWhole, LongToText) {
  // The longest text, -2147483648, takes eleven characters and the NUL, so sixteen bytes are
  // enough for one number.
  char buf[16];
  struct {
    int32_t value;
    const char* text;
  } cases[] = {{0, "0"},
               {7, "7"},
               {-45, "-45"},
               {2147483647, "2147483647"},
               {-2147483647 - 1, "-2147483648"}};
  for (const auto& c : cases) {
    // The returned pointer is the position of the terminating NUL, which is why subtracting the
    // start gives the length of the text.
    char* end = longToText(c.value, buf);
    EXPECT_STREQ(buf, c.text);
    EXPECT_EQ(end - buf, static_cast<long>(std::string(c.text).size()));
  }
  // The end position lets a caller append.
  char* end = longToText(12, buf);
  // The second number starts on the NUL of the first and overwrites it, so the buffer reads as one
  // string, 12-3, without a separator.
  longToText(-3, end);
  EXPECT_STREQ(buf, "12-3");
}

}  // namespace
