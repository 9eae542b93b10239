// Arithmetic, comparison, truth values and DATATYPE on values of every form.
#include "values/arith.h"

#include <gtest/gtest.h>

#include "tests/values/lstr_test.h"

#include <cstring>
#include <string>

#include "values/number.h"

namespace {

using ArithTest = valuetest::Fixture;
using valuetest::Raised;
using valuetest::text;

// An operand written as "i:5" (integer), "r:2.5" (real) or plain text (a string).
void make(Lstr* v, const char* spec) {
  // The two-character prefix chooses the stored type, and anything else stays a string. "3" and
  // "i:3" therefore hold the same number but are read as operands in different ways. A text that
  // itself begins with i: or r: cannot be given as a string here.
  if (!std::strncmp(spec, "i:", 2))
    Licpy(v, (int32_t)std::strtol(spec + 2, nullptr, 10));
  else if (!std::strncmp(spec, "r:", 2))
    Lrcpy(v, std::strtod(spec + 2, nullptr));
  else
    Lscpy(v, spec);
}

using Binary = void (*)(Lstr*, const Lstr*, const Lstr*);

// Result as "i:text", "r:text" or "E41" for an error.
std::string run(Binary op, const char* a, const char* b) {
  Ltemp x, y, r;
  make(x, a);
  make(y, b);
  // Texts and types are copied before the call, because an operator could convert a string operand
  // to a number in place. Without these copies such a change would go unseen.
  std::string before_a = text(x), before_b = text(y);
  int16_t ta = x->type, tb = y->type;
  std::string out;
  try {
    op(r, x, y);
    // The prefix makes the result type part of the expected value: "3" + "4" must give "i:7",
    // while "3.0" + 4 must give "r:7", although both print as 7.
    out = (r->type == LINTEGER ? "i:" : r->type == LREAL ? "r:" : "s:") + text(r);
  } catch (const Raised& e) {
    // The subcode is appended only when it is not zero, so a plain "E41" in a table also demands
    // subcode 0; error 42 with subcode 3 would read "E42.3" and fail.
    out = "E" + std::to_string(e.errn) + (e.subno ? "." + std::to_string(e.subno) : "");
  }
  // operands are never changed by being read
  EXPECT_EQ(x->type, ta);
  // These checks come after the catch, so an operation that raises must leave its operands as they
  // were too.
  EXPECT_EQ(y->type, tb);
  EXPECT_EQ(text(x), before_a);
  EXPECT_EQ(text(y), before_b);
  return out;
}

// Whole results stay integers while they fit 32 bits and become reals beyond: 46340 * 46340 =
// 2147395600 is "i:", 46341 * 46341 = 2147488281 is "r:". Ldiv gives a real even for 6 / 3, and so
// does Lexpose for 2 ** 3. Remainders take the sign of the left operand, so -7 // 2 is -1 and 7 //
// -2 is 1.
TEST_F(ArithTest, OperatorTable) {
  struct Case {
    Binary op;
    const char* name;
    const char* a;
    const char* b;
    const char* want;
  } cases[] = {
      {Ladd, "+", "3", "4", "i:7"},
      {Ladd, "+", "3.0", "i:4", "r:7"},
      {Ladd, "+", " 1 ", "r:.5", "r:1.5"},
      {Ladd, "+", "i:2147483647", "i:1", "r:2147483648"},
      {Ladd, "+", "-2147483647", "-2", "r:-2147483649"},
      {Ladd, "+", "x", "1", "E41"},
      {Ladd, "+", "1", "", "E41"},
      {Ladd, "+", "1e308", "1e308", "E42"},
      {Lsub, "-", "10", "i:15", "i:-5"},
      {Lsub, "-", "i:-2147483647", "i:2", "r:-2147483649"},
      {Lsub, "-", "1.5", "1", "r:.5"},
      {Lsub, "-", "a", "b", "E41"},
      {Lmult, "*", "6", "7", "i:42"},
      {Lmult, "*", "65536", "65536", "r:4294967296"},
      {Lmult, "*", "-2147483648", "-1", "r:2147483648"},
      {Lmult, "*", "2.5", "i:2", "r:5"},
      {Lmult, "*", "1e200", "1e200", "E42"},
      {Lmult, "*", "?", "2", "E41"},
      {Ldiv, "/", "7", "2", "r:3.5"},
      {Ldiv, "/", "6", "3", "r:2"},
      {Ldiv, "/", "1", "3", "r:.33333333333333"},
      {Ldiv, "/", "1", "0", "E42"},
      {Ldiv, "/", "x", "0", "E42"},  // the divisor is tested first
      {Ldiv, "/", "x", "1", "E41"},
      {Ldiv, "/", "1", "0.0", "E42"},
      {Ldiv, "/", "1e300", "1e-300", "E42"},
      {Lintdiv, "%", "7", "2", "i:3"},
      {Lintdiv, "%", "-7", "2", "i:-3"},
      {Lintdiv, "%", "7.9", "r:2", "i:3"},
      {Lintdiv, "%", "-2147483648", "-1", "r:2147483648"},
      {Lintdiv, "%", "1e12", "3", "r:333333333333"},
      {Lintdiv, "%", "5", "0", "E42"},
      {Lmod, "//", "-7", "2", "i:-1"},
      {Lmod, "//", "7", "-2", "i:1"},
      {Lmod, "//", "123456789", "1000000000", "i:123456789"},
      {Lmod, "//", "i:-2147483648", "i:-1", "i:0"},
      {Lmod, "//", "7.5", "2", "r:1.5"},
      {Lmod, "//", "-7.5", "2", "r:-1.5"},
      {Lmod, "//", "1e15", "7", "r:6"},
      {Lmod, "//", "5", "0", "E42"},
      {Lmod, "//", "x", "0", "E41"},  // both operands are read before the zero test
      {Lmod, "//", "i:5", "i:0", "E42"},
      // At the edges of the short integer texts read without the full scan
      {Ladd, "+", "999999999", "1", "i:1000000000"},
      {Ladd, "+", "1234567890", "i:1", "i:1234567891"},
      {Ladd, "+", "0000000005", "-0", "i:5"},
      {Ladd, "+", "+5", "i:-7", "i:-2"},
      {Ladd, "+", "-", "1", "E41"},
      {Ladd, "+", "1", "+", "E41"},
      {Ladd, "+", "5 ", "1", "i:6"},
      {Ladd, "+", "1e3", "1", "r:1001"},
      {Lsub, "-", "-999999999", "999999999", "i:-1999999998"},
      {Lsub, "-", "i:-2147483648", "1", "r:-2147483649"},
      {Lmult, "*", "46341", "46341", "r:2147488281"},
      {Lmult, "*", "-46340", "i:46340", "i:-2147395600"},
      {Lmod, "//", "-2147483648", "i:7", "r:-2"},
      {Lexpose, "**", "2", "3", "r:8"},
      {Lexpose, "**", "2", "-1", "r:.5"},
      {Lexpose, "**", "-2", "3", "r:-8"},
      {Lexpose, "**", "-2", "2", "r:4"},
      {Lexpose, "**", "0", "0", "r:1"},
      {Lexpose, "**", "2", "1.5", "E26"},
      {Lexpose, "**", "2", "x", "E26"},
      {Lexpose, "**", "x", "2", "E41"},
      {Lexpose, "**", "10", "400", "E42"},
      {Lexpose, "**", "0", "-1", "E42"},
      {Lexpose, "**", "2", "-2147483648", "r:.0"},
      {Lexpose, "**", "1", "2147483647", "r:1"},
      {Lexpose, "**", "-1", "-2147483647", "r:-1"},
      {Lexpose, "**", "10", "-400", "r:.0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(run(c.op, c.a, c.b), c.want) << "'" << c.a << "' " << c.name << " '" << c.b << "'";
}

// Callers may pass the result as an operand, so an operator has to read both inputs before it
// writes. The values run 5 * 2 = 10, then 10 / 2 = 5, then 10 + 10 = 20.
TEST_F(ArithTest, ResultMayBeAnOperand) {
  Ltemp a, b;
  Licpy(a, 5);
  Lscpy(b, "2");
  Lmult(a, a, b);
  EXPECT_EQ(text(a), "10");
  // b enters as the string "2" and leaves as the quotient, so its type changes while it is also
  // the divisor.
  Ldiv(b, a, b);
  EXPECT_EQ(text(b), "5");
  Ladd(a, a, a);
  EXPECT_EQ(text(a), "20");
}

// The rows sit at the ends of the 32-bit range: -2147483648 has no integer negation and 2147483647
// no integer successor, so both results move to a real. A real stays real even when whole, as
// "1.0" plus one gives "r:2".
TEST_F(ArithTest, NegationAndSteps) {
  struct Case {
    const char* a;
    const char* neg;
    const char* inc;
    const char* dec;
  } cases[] = {
      {"5", "i:-5", "i:6", "i:4"},
      {"i:-2147483648", "r:2147483648", "i:-2147483647", "r:-2147483649"},
      {"i:2147483647", "i:-2147483647", "r:2147483648", "i:2147483646"},
      {"1.0", "r:-1", "r:2", "r:0"},
      {"r:0", "r:0", "r:1", "r:-1"},
      {"abc", "E41", "E41", "E41"},
  };
  for (const auto& c : cases) {
    // Turns a raised error into text such as "E41", so that one table column can hold either a
    // value or an error. Both returns must have the same type for the lambda to compile, hence op
    // has to return std::string.
    auto one = [&](auto op) {
      try {
        return op();
      } catch (const Raised& e) { return std::string("E") + std::to_string(e.errn); }
    };
    auto show = [](const Lstr* v) {
      // A value still held as a string gets "s:", which no row expects, so an operation that left
      // its operand unconverted would fail here.
      if (v->type == LSTRING) return "s:" + text(v);
      // zero is shown without its sign and kept as ".0" by the real text form
      std::string t = text(v);
      if (t == ".0") t = "0";
      return (v->type == LINTEGER ? "i:" : "r:") + t;
    };
    EXPECT_EQ(one([&] {
                Ltemp a, r;
                make(a, c.a);
                Lneg(r, a);
                return show(r);
              }),
              c.neg)
        << c.a;
    // Linc and Ldec change their argument in place, unlike Lneg, which writes to a separate
    // result. Each check builds its own value, so the decrement does not start from the
    // incremented one.
    EXPECT_EQ(one([&] {
                Ltemp a;
                make(a, c.a);
                Linc(a);
                return show(a);
              }),
              c.inc)
        << c.a;
    EXPECT_EQ(one([&] {
                Ltemp a;
                make(a, c.a);
                Ldec(a);
                return show(a);
              }),
              c.dec)
        << c.a;
  }
}

// Two numbers compare with a small tolerance: 1 and 1.000000000000001 are equal, 100000 and
// 100000.0001 are not. Otherwise the texts are compared without the white space at their ends, tab
// and carriage return included. Bytes count as unsigned, which puts \xE9 after "z".
TEST_F(ArithTest, NormalComparison) {
  struct Case {
    const char* a;
    const char* b;
    // The exact values -1, 0 and 1 are required, not just the sign.
    int want;
  } cases[] = {
      {"1", "1.000000000000001", 0},
      {"100000", "100000.0001", -1},
      {"r:2.5", "2.50", 0},
      {" 3 ", "i:3", 0},
      {"10", "9", 1},
      {"-1", "1", -1},
      {"1e0", "1", 0},
      {" abc ", "abc", 0},
      {"abc", "abd", -1},
      {"abd", "abc", 1},
      {"ab", "abc", -1},
      {"abc", "ab", 1},
      {"\tab\r", "ab", 0},
      {"", "   ", 0},
      {"", "a", -1},
      {"a b", "a  b", 1},
      {"a  b", "a b", 1},
      {"\xE9", "z", 1},
      {"10", "abc", -1},  // a number against a text compares as text
      {"i:12", "12a", -1},
      {"1e400", "1e400", 0},  // not numbers: equal texts
      {"999999999", "1000000000", -1},
      {"+5", "i:5", 0},
      {"-0", "0", 0},
      {"-5", "5", -1},
      {"5", "5.0", 0},
      {"i:7", "i:-7", 1},
      {"-", "+", 1},  // signs alone are texts
  };
  for (const auto& c : cases) {
    Ltemp a, b;
    make(a, c.a);
    make(b, c.b);
    // Comparing a string with a number needs a numeric reading of the string, which must not be
    // stored back into the operand.
    int16_t ta = a->type, tb = b->type;
    EXPECT_EQ(Lequal(a, b), c.want) << "'" << c.a << "' vs '" << c.b << "'";
    EXPECT_EQ(a->type, ta);
    EXPECT_EQ(b->type, tb);
  }
}

// Nothing is stripped and nothing is read as a number: "1.0" differs from "1" and " abc" sorts
// before "abc". Numbers take part by their text, so the real .5 equals the string ".5".
TEST_F(ArithTest, StrictComparison) {
  struct Case {
    const char* a;
    const char* b;
    int want;
  } cases[] = {
      {" abc", "abc", -1}, {"abc", "abc", 0}, {"1", "i:1", 0},  {"1.0", "1", 1},
      {"r:.5", ".5", 0},   {"ab", "abc", -1}, {"\xE9", "z", 1}, {"abc ", "abc", 1},
  };
  for (const auto& c : cases) {
    Ltemp a, b;
    make(a, c.a);
    make(b, c.b);
    EXPECT_EQ(Lstrcmp(a, b), c.want) << "'" << c.a << "' vs '" << c.b << "'";
  }
}

// The numeric value decides, not the spelling: "01", "+1" and "1.0" are true and "-0" is false. A
// number other than 0 or 1, a word or an empty text raises error 34.
TEST_F(ArithTest, TruthValues) {
  struct Case {
    const char* v;
    int want;  // -1: error 34
  } cases[] = {{"1", 1},     {"0", 0},      {" 1 ", 1}, {"1.0", 1},  {"+1", 1},   {"i:0", 0},
               {"r:1", 1},   {"-0", 0},     {"2", -1},  {"yes", -1}, {"", -1},    {"0.5", -1},
               {"i:-1", -1}, {"r:1.5", -1}, {"+0", 0},  {"01", 1},   {"i:2", -1}, {"-1", -1}};
  for (const auto& c : cases) {
    Ltemp v;
    make(v, c.v);
    int got;
    try {
      got = Lbool(v);
    } catch (const Raised& e) {
      // The number is checked inside the handler, so that -1 in the table stands for error 34 and
      // no other.
      EXPECT_EQ(e.errn, 34);
      got = -1;
    }
    EXPECT_EQ(got, c.want) << c.v;
  }
}

TEST_F(ArithTest, CaseFolding) {
  Ltemp v;
  // A hex escape swallows each hex digit that follows it, so the letter after \xE9 must not be one
  // of them; r ends the escape.
  Lscpy(v, "Hello, W\xE9rld!");
  Lupper(v);
  EXPECT_EQ(text(v), "HELLO, W\xE9RLD!");
  Llower(v);
  EXPECT_EQ(text(v), "hello, w\xE9rld!");
  // Folding works on text, so a real is turned into a string first and stays one afterwards.
  Lrcpy(v, 1e20);
  Llower(v);
  EXPECT_EQ(v->type, LSTRING);
  EXPECT_EQ(text(v), "1.0000000000000e+20");
}

// For B and X, blanks may separate groups but not stand at the ends. Only the first group may be
// short; later ones need four binary or two hex digits: "1 0101" passes, "10 101" fails. Empty
// text passes for B and X but not for A or N.
TEST_F(ArithTest, Datatype) {
  struct Case {
    const char* v;
    char opt;
    // Mostly 1 for yes and 0 for no. Option T reports the stored type instead, 0 for a string, 1
    // for an integer and 2 for a real, and an unknown letter gives -1.
    int want;
  } cases[] = {
      {"1 0101", 'B', 1},
      {"10 101", 'B', 0},
      {"1010 0101", 'b', 1},
      {"11110000", 'B', 1},
      {"0101  1111", 'B', 1},
      {" 0101", 'B', 0},
      {"0101 ", 'B', 0},
      {"0102", 'B', 0},
      {"", 'X', 1},
      {"", 'B', 1},
      {"", 'A', 0},
      {"", 'N', 0},
      {" 1", 'X', 0},
      {"ab c", 'X', 0},
      {"1 ab", 'X', 1},
      {"01 ab", 'X', 1},
      {"abcdefABCDEF09", 'x', 1},
      {"a bc", 'X', 1},
      {"fg", 'X', 0},
      {"abc123", 'A', 1},
      {"abc 123", 'A', 0},
      {"abc", 'L', 1},
      {"aBc", 'L', 0},
      {"aBc", 'M', 1},
      {"a1", 'M', 0},
      {"ABC", 'U', 1},
      {"ABc", 'U', 0},
      {"0123", 'W', 1},
      {"12.3", 'W', 0},
      {"i:-12", 'W', 0},
      {"a.b?!@#$_1", 'S', 1},
      {"a-b", 'S', 0},
      {" 12 ", 'N', 1},
      {"1e400", 'N', 0},
      {"r:2.5", 'N', 1},
      {"i:12", 'T', 1},
      {"12", 'T', 0},
      {"r:1", 't', 2},
      {"abc", 'Q', -1},
      {"", 'Q', -1},
      {"\xE9", 'A', 0},
      {"i:12", 'W', 1},
      {"r:.5", 'S', 1},
  };
  for (const auto& c : cases) {
    Ltemp v;
    make(v, c.v);
    int16_t t = v->type;
    EXPECT_EQ(Ldatatype(v, c.opt), c.want) << "'" << c.v << "' " << c.opt;
    EXPECT_EQ(v->type, t);
  }
}

TEST_F(ArithTest, NoLeakWhenAnErrorUnwinds) {
  // The temporaries of a failing operation are owned; ASan reports any leak here.
  for (int k = 0; k < 3; k++) {
    try {
      Ltemp a, b, r;
      Lscpy(a, "12");
      Lscpy(b, "twelve");
      // "twelve" is no number, so this raises 41 and the exception leaves the block past three
      // live temporaries, whose destructors must free their buffers. FAIL is reached only if
      // nothing was thrown.
      Ladd(r, a, b);
      FAIL();
    } catch (const Raised& e) { EXPECT_EQ(e.errn, 41); }
  }
}

}  // namespace

namespace {

// Positions count from 1, and 0 means not found. A start below 1 searches from the beginning. An
// empty needle is found at the start position itself, even past the end (10 in "abc"), but not in
// an empty text.
TEST_F(ArithTest, Index) {
  struct Case {
    const char* needle;
    const char* hay;
    int32_t start;
    int32_t want;
  } cases[] = {
      {"", "abc", 10, 10},     {"", "", 1, 0},        {"c", "abc", 0, 3},
      {"c", "abc", -5, 3},     {"bc", "abc", 1, 2},   {"bc", "abc", 3, 0},
      {"abcd", "abc", 1, 0},   {"a", "banana", 3, 4}, {"ana", "banana", 3, 4},
      {"nab", "banana", 1, 0}, {"a", "", 1, 0},       {"x", "abc", 99, 0},
      {"i:2", "1234", 1, 2},
  };
  for (const auto& c : cases) {
    Ltemp n, h;
    make(n, c.needle);
    make(h, c.hay);
    // The text searched comes first and the needle second, the reverse of the column order.
    EXPECT_EQ(Lindex(h, n, c.start), c.want) << c.needle << " in " << c.hay << " from " << c.start;
  }
}

}  // namespace
