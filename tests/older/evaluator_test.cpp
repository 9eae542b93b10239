// The expression evaluator on token arrays made from one line: values, precedence,
// comparisons, and the message each bad expression raises.
#include <gtest/gtest.h>

#include <string>

#include "older/dictionary.h"
#include "older/driver.h"
#include "older/evaluator.h"
#include "older/executor.h"
#include "older/message.h"
#include "older/tokenizer.h"

namespace {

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

std::string valueOf(const std::string& text) {
  tokenize(text, true);
  try {
    return evalExpr(SP_SEMICOLON);
  } catch (const JevRaise& raised) { return "JEV" + std::to_string(raised.number); }
}

int messageOf(const std::string& text) {
  std::string value = valueOf(text);
  return value.rfind("JEV", 0) == 0 ? std::stoi(value.substr(3)) : 0;
}

struct ValueCase {
  const char* text;
  const char* value;
};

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
  executing = true;
}

TEST(Comparisons, NormalAndStrict) {
  numericSettings = NumSettings{};
  EXPECT_EQ(compareNormal("abc", "abc  "), 0);
  EXPECT_EQ(compareNormal("  abc", "abc"), 0);
  EXPECT_LT(compareNormal("ab", "abc"), 0);
  EXPECT_GT(compareNormal("b", "a"), 0);
  EXPECT_EQ(compareNormal("1", "1.0"), 0);
  EXPECT_LT(compareNormal("9", "10"), 0);
  EXPECT_GT(compareNormal("\x80", "a"), 0);
  EXPECT_LT(compareStrict("a", "a "), 0);
  EXPECT_EQ(compareStrict("a", "a"), 0);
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
  EXPECT_NE(evalCounter, before);
  freeTokens();
  resetDictionary();
}

}  // namespace
