// The expression evaluator on token arrays made from one line: values, precedence,
// comparisons, and the message each bad expression raises.
#include <gtest/gtest.h>

#include <string>

#include "older/decimal.h"
#include "older/dictionary.h"
#include "older/driver.h"
#include "older/evaluator.h"
#include "older/executor.h"
#include "older/message.h"
#include "older/tokenizer.h"

namespace {

// Sets up the globals the evaluator reads: a label level, a variable level, default numeric
// settings and three variables. A is 1, B is 2, and S is an x with two blanks on each side, for
// the comparison that ignores them.
class Expressions : public ::testing::Test {
 protected:
  void SetUp() override {
    resetDictionary();
    labelDictionary = crDictionary();
    crDictionary();
    executing = true;
    numericSettings = NumSettings{};
    setVar("A", "1");
    setVar("B", "2");
    setVar("S", "  x  ");
  }
  void TearDown() override {
    freeTokens();
    resetDictionary();
  }
};

// Turns a raised message into text, so "1 / 0" comes back as "JEV846" and values and failures
// compare alike. Only the evaluation is inside the try; a message raised while tokenizing leaves
// the function.
std::string valueOf(const std::string& text) {
  tokenize(text, true);
  try {
    return evalExpr(SP_SEMICOLON);
  } catch (const JevRaise& raised) { return "JEV" + std::to_string(raised.number); }
}

// Gives 0 when the expression had a value. A value that itself starts with JEV would be taken for
// a message, and stoi throws when no digits follow, so such texts do not fit here.
int messageOf(const std::string& text) {
  std::string value = valueOf(text);
  return value.rfind("JEV", 0) == 0 ? std::stoi(value.substr(3)) : 0;
}

struct ValueCase {
  const char* text;
  const char* value;
};

// Powers group from the left, so 2**3**2 is 8**2 = 64, and a sign binds tighter than a power, so
// -2**2 is 4. A blank between terms joins them with one blank, while terms that touch join
// without: a (b) gives "1 2" and (a)(b) gives "12". And goes before or: 3 > 2 & 2 > 3 | 1 is 0 |
// 1.
TEST_F(Expressions, Values) {
  const ValueCase cases[] = {
      {"2+3*4", "14"},
      {"(2+3)*4", "20"},
      {"2**3**2", "64"},
      {"-2**2", "4"},
      {"10-4-3", "3"},
      {"7//3 7%2 1/4", "1 3 0.25"},
      {"a b", "1 2"},
      {"a (b)", "1 2"},
      {"a||b", "12"},
      {"(a)(b)", "12"},
      {"'x'a", "x1"},
      {"abc", "ABC"},
      {"1e5", "1E5"},
      {"'abc' = 'abc  '", "1"},
      {"'abc' == 'abc  '", "0"},
      {"1 = 1.0", "1"},
      {"1 == 1.0", "0"},
      {"s = 'x'", "1"},
      {"'ab' < 'abc'", "1"},
      {"'10' > '9'", "1"},
      {"'a' << 'a '", "1"},
      {"'80'x >> 'a'", "1"},
      {"3 > 2 & 2 > 3 | 1", "1"},
      {"1 && 1", "0"},
      {"\\0", "1"},
      {"-a", "-1"},
      {"+'3'", "3"},
      {";", ""},
      {"()", ""},
  };
  for (const ValueCase& c : cases) EXPECT_EQ(valueOf(c.text), c.value) << c.text;
}

struct MessageCase {
  const char* text;
  int number;
};

// The order of the checks shows in the calls: f is no known function, yet a missing parenthesis
// gives 831 and an eleventh argument 835, not the 838 that nosuch() gets.
TEST_F(Expressions, Messages) {
  const MessageCase cases[] = {
      {"1 & 2", 821},
      {"\\'x'", 821},
      {"1 / 0", 846},
      {"'a' + 1", 827},
      {"1 +", 834},
      {"(1", 845},
      {"1)", 845},
      {"f(1,2", 831},
      {"1e999999999 * 10", 852},
      {"nosuch()", 838},
      {"arg(1,'x')", 842},
      {"arg(1,2,3)", 842},
      {"f(1,2,3,4,5,6,7,8,9,10,11)", 835},
  };
  for (const MessageCase& c : cases) EXPECT_EQ(messageOf(c.text), c.number) << c.text;
}

TEST_F(Expressions, NothingHappensWhenNotExecuting) {
  executing = false;
  EXPECT_EQ(valueOf("1 / 0"), "");
  EXPECT_EQ(valueOf("nosuch(1)"), "");
  EXPECT_EQ(valueOf("1 & 2"), "");
  // executing is a global, and CounterGrowsWithEveryExpression evaluates without setting it.
  executing = true;
}

// Only the sign of a result counts. The normal order ignores outer blanks and compares two numbers
// by value; the strict one goes byte by byte, and a text that is the start of another sorts first.
TEST(Comparisons, NormalAndStrict) {
  numericSettings = NumSettings{};
  EXPECT_EQ(compareNormal("abc", "abc  "), 0);
  EXPECT_EQ(compareNormal("  abc", "abc"), 0);
  EXPECT_LT(compareNormal("ab", "abc"), 0);
  EXPECT_GT(compareNormal("b", "a"), 0);
  EXPECT_EQ(compareNormal("1", "1.0"), 0);
  // As text this would come out the other way, since the character 9 is above 1.
  EXPECT_LT(compareNormal("9", "10"), 0);
  EXPECT_GT(compareNormal("\x80", "a"), 0);
  EXPECT_LT(compareStrict("a", "a "), 0);
  EXPECT_EQ(compareStrict("a", "a"), 0);
  // The first differing byte decides before the length does, so b is above the longer abc.
  EXPECT_GT(compareStrict("b", "abc"), 0);
  EXPECT_GT(compareStrict("\x80", "a"), 0);  // bytes are unsigned in both orders
  EXPECT_EQ(compareStrict(std::string("a\0", 2), std::string("a\0", 2)), 0);
}

TEST(Evaluation, CounterGrowsWithEveryExpression) {
  resetDictionary();
  labelDictionary = crDictionary();
  crDictionary();
  auto before = evalCounter;
  tokenize("1+1", true);
  evalExpr(SP_SEMICOLON);
  // Only a change is asked for here; CounterStepsForEveryArgumentOnEveryRun checks the exact
  // steps.
  EXPECT_NE(evalCounter, before);
  freeTokens();
  resetDictionary();
}

// The operators' shortcut for plain whole numbers gives the arithmetic module's own text (and
// its message) for every pair of operands, at every DIGITS and FUZZ, also where the shortcut
// must step aside (too many digits, results past DIGITS, signs, leading zeros, non-numbers).
TEST(Evaluation, WholeNumberShortcutMatchesTheArithmetic) {
  // The lengths straddle the DIGITS values used below: 99999 fits DIGITS 5, but 99999 + 1 = 100000
  // needs six digits, so there the plain whole-number text may not be what the arithmetic writes.
  const char* operands[] = {"0",       "1",        "-1",        "7",        "-7",  "+5",
                            "007",     "-0",       "0000",      "99",       "100", "999",
                            "12345",   "99999",    "-99999",    "123456789", "999999999",
                            "-999999999", "1000000000", "12345678901", "2.5", "1e3", " 5",
                            "5 ",      "",         "-",         "+",        "abc", "3.0"};
  const uint32_t ops[] = {OP_PLUS, OP_MINUS, OP_TIMES, OP_DIVIDE, OP_INTDIV, OP_REMAINDER,
                          OP_EQ,   OP_NE,    OP_LT,    OP_LE,     OP_GT,     OP_GE};
  // Calls the arithmetic directly for the six calculations and derives the six comparisons from
  // the sign of compareNormal. A raised message becomes text here as it does for evaluate, so both
  // sides must fail with the same number.
  auto reference = [](uint32_t op, const std::string& a, const std::string& b) -> std::string {
    const NumSettings& ns = numericSettings;
    try {
      switch (op) {
        case OP_PLUS: return addNumByDigits(ns, a, b, numAdd).str();
        case OP_MINUS: return addNumByDigits(ns, a, b, numSubtract).str();
        case OP_TIMES: return mulNum(ns, a, b).str();
        case OP_DIVIDE: return divNum(ns, a, b, numDivide).str();
        case OP_INTDIV: return divNum(ns, a, b, numIntDivide).str();
        case OP_REMAINDER: return divNum(ns, a, b, numRemainder).str();
        default: break;
      }
      int c = compareNormal(a, b);
      bool holds = op == OP_EQ ? c == 0 : op == OP_NE ? c != 0 : op == OP_LT ? c < 0
                 : op == OP_LE ? c <= 0 : op == OP_GT ? c > 0 : c >= 0;
      return holds ? "1" : "0";
    } catch (const JevRaise& raised) { return "JEV" + std::to_string(raised.number); }
  };
  for (int digits : {1, 2, 3, 5, 8, 9}) {
    for (int fuzz : {0, 1}) {
      // FUZZ has to stay below DIGITS, so DIGITS 1 runs with FUZZ 0 only.
      if (fuzz >= digits) continue;
      numericSettings = NumSettings{};
      numericSettings.digits = digits;
      numericSettings.fuzz = fuzz;
      for (const char* a : operands)
        for (const char* b : operands)
          for (uint32_t op : ops) {
            std::string got;
            try {
              got = evaluate(op, a, b, false);
            } catch (const JevRaise& raised) { got = "JEV" + std::to_string(raised.number); }
            EXPECT_EQ(got, reference(op, a, b))
                << "'" << a << "' op " << op << " '" << b << "' at DIGITS " << digits
                << " FUZZ " << fuzz;
          }
    }
  }
  // The loops leave DIGITS 9 and FUZZ 1 behind, which later tests would otherwise inherit.
  numericSettings = NumSettings{};
}

// Every argument of a call steps the expression counter, as the walk of the tokens steps it,
// also when the expression runs again from its parsed form.
TEST(Evaluation, CounterStepsForEveryArgumentOnEveryRun) {
  resetDictionary();
  labelDictionary = crDictionary();
  crDictionary();
  executing = true;
  traceBits = 0;
  // The steps are one for the whole expression and one for each argument, an omitted one included.
  // The substr row counts 1 + 3 + 1 + 3 = 8: the expression, three arguments with the last left
  // empty, the one of the inner length, and three of the second substr.
  struct Case {
    const char* text;
    uint32_t steps;
  } cases[] = {{"1+1", 1},
               {"length(1) length(2)", 3},
               {"substr(length(1) 2, 1, ) substr('abc', 1, 2)", 8},
               {"copies('a', length(3))", 4},
               {"time('e') - time('e') || reverse('ab')", 4}};
  for (const Case& c : cases) {
    tokenize(c.text, true);
    for (int run = 0; run < 3; ++run) {
      auto before = evalCounter;
      // Goes back to before the first token, so each run evaluates the same tokens again without
      // tokenizing anew.
      curPos = -1;
      try {
        evalExpr(SP_SEMICOLON);
      } catch (const JevRaise& raised) { ADD_FAILURE() << c.text << ": JEV" << raised.number; }
      EXPECT_EQ(evalCounter - before, c.steps) << c.text << " run " << run;
    }
    freeTokens();
  }
  resetDictionary();
}

TEST(Evaluation, WholeNumbersAreWrittenAsTheArithmeticWritesThem) {
  const int64_t values[] = {0,         1,          -1,         9,          10,          -10,
                            99,        100,        101,        -999,       12345,       -123456,
                            999999999, -999999999, 1000000000, 4294967295, 4294967296,
                            -4294967297, 999999999999999999};
  // The same string is reused for every value, so characters left over from a longer text before
  // it would show up in the comparison.
  std::string out = "a long text that the number replaces";
  for (int64_t v : values) {
    writeWhole(out, v);
    EXPECT_EQ(out, std::to_string(v));
  }
  // Every digit count, at its edges: the text is sized from the count before it is written.
  int64_t ten = 1;
  // At step k, ten is 10 to the power k - 1; for k = 3 the values are 99, 100, 101, -100 and 199.
  // The last step uses 10 to the 17th, and the multiplication after it still fits in 64 bits.
  for (int k = 1; k <= 18; ++k, ten *= 10) {
    for (int64_t v : {ten - 1, ten, ten + 1, -ten, 2 * ten - 1}) {
      writeWhole(out, v);
      EXPECT_EQ(out, std::to_string(v));
    }
  }
  // INT64_MIN has no positive counterpart in 64 bits, so it cannot simply be negated; INT64_MIN +
  // 1 is the lowest value that can. All three have 19 digits, one more than the loop above
  // reaches.
  for (int64_t v : {INT64_MAX, INT64_MIN, INT64_MIN + 1}) {
    writeWhole(out, v);
    EXPECT_EQ(out, std::to_string(v));
  }
}

}  // namespace
