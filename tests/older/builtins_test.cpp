// galliard's built-in functions called through the table, as the call resolver calls them:
// tables of arguments and the exact value (or message) expected.
#include "older/builtins.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "older/decimal.h"
#include "older/dictionary.h"
#include "older/driver.h"
#include "older/message.h"

namespace {

// The value of a call, or "JEVnnn" (with the insert after a blank when there is one).
std::string call(const std::string& name, const std::vector<std::string>& args) {
  std::string result;
  try {
    if (!findBuiltin(name, static_cast<int>(args.size()), args.data(), result, false))
      return "<none>";
  } catch (const JevRaise& raised) {
    std::string text = "JEV" + std::to_string(raised.number);
    if (!raised.detail.empty()) text += " " + raised.detail;
    return text;
  }
  return result;
}

struct Case {
  const char* name;
  std::vector<std::string> args;
  std::string expected;
};

void runCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    std::string shown = c.name;
    shown += "(";
    for (size_t k = 0; k < c.args.size(); ++k) shown += (k ? "," : "") + ("'" + c.args[k] + "'");
    shown += ")";
    EXPECT_EQ(call(c.name, c.args), c.expected) << shown;
  }
}

TEST(BuiltinTable, HasSixtyRowsInTableOrder) {
  EXPECT_STREQ(builtinTable[0].name, "LENGTH");
  EXPECT_STREQ(builtinTable[29].name, "VALUE");
  EXPECT_STREQ(builtinTable[59].name, "GALRES");
  for (int k = 0; k < BUILTIN_COUNT; ++k) {
    EXPECT_NE(builtinTable[k].handler, nullptr) << builtinTable[k].name;
    EXPECT_EQ(lookupBuiltin(builtinTable[k].name, true), &builtinTable[k]);
  }
}

TEST(BuiltinTable, PlainNamesIgnoreCaseQuotedNamesDoNot) {
  EXPECT_EQ(lookupBuiltin("length", false), &builtinTable[0]);
  EXPECT_EQ(lookupBuiltin("LeNgTh", false), &builtinTable[0]);
  EXPECT_EQ(lookupBuiltin("LENGTH", true), &builtinTable[0]);
  EXPECT_EQ(lookupBuiltin("length", true), nullptr);
  EXPECT_EQ(lookupBuiltin("LENGTHS", false), nullptr);
  EXPECT_EQ(lookupBuiltin("", false), nullptr);
  EXPECT_EQ(call("nosuch", {}), "<none>");
}

TEST(StringBuiltins, Values) {
  runCases({
      {"length", {"abc"}, "3"},
      {"length", {""}, "0"},
      {"length", {std::string("a\0b", 3)}, "3"},
      {"substr", {"abc", "2"}, "bc"},
      {"substr", {"abc", "5", "2", "*"}, "**"},
      {"substr", {"abc", "2", "1"}, "b"},
      {"substr", {"abc", "2", "4", "."}, "bc.."},
      {"substr", {"abc", "4"}, ""},
      {"substr", {"abc", "1", "0"}, ""},
      {"substr", {"abc", "1", "", "", "extra"}, "abc"},
      {"reverse", {"abc"}, "cba"},
      {"reverse", {""}, ""},
      {"strip", {"  a b  "}, "a b"},
      {"strip", {"  a b  ", "L"}, "a b  "},
      {"strip", {"  a b  ", "trailing"}, "  a b"},
      {"strip", {"  a b  ", "x"}, "a b"},
      {"strip", {"xxaxx", "l", "x"}, "axx"},
      {"strip", {"xxxx", "b", "x"}, ""},
      {"strip", {"  a  ", "b", ""}, "  a  "},
      {"space", {"  a   b  ", "1", "-"}, "a-b"},
      {"space", {"a b", "0"}, "ab"},
      {"space", {"  a   b c "}, "a b c"},
      {"space", {"a  b", "", "+"}, "a+b"},
      {"space", {"a b", "3"}, "a   b"},
      {"space", {"   "}, ""},
      {"left", {"abc", "2"}, "ab"},
      {"left", {"abc", "5", "*"}, "abc**"},
      {"left", {"abc", "0"}, ""},
      {"right", {"abc", "2"}, "bc"},
      {"right", {"abc", "5", "*"}, "**abc"},
      {"center", {"ab", "6", "*"}, "**ab**"},
      {"centre", {"ab", "5", "*"}, "*ab**"},
      {"center", {"abcdef", "2"}, "cd"},
      {"center", {"abcde", "2"}, "bc"},
      {"copies", {"ab", "3"}, "ababab"},
      {"copies", {"ab", "0"}, ""},
      {"pos", {"an", "banana"}, "2"},
      {"pos", {"an", "banana", "3"}, "4"},
      {"pos", {"x", "banana"}, "0"},
      {"pos", {"", "banana"}, "0"},
      {"pos", {"a", ""}, "0"},
      {"pos", {"bananas", "banana"}, "0"},
      {"pos", {"a", "banana", "9"}, "0"},
      {"index", {"banana", "n"}, "3"},
      {"index", {"banana", "n", "4"}, "5"},
      {"lastpos", {"a", "banana"}, "6"},
      {"lastpos", {"a", "banana", "3"}, "2"},
      {"lastpos", {"a", "banana", "99"}, "6"},
      {"lastpos", {"an", "banana", "4"}, "4"},
      {"lastpos", {"x", "banana"}, "0"},
      {"abbrev", {"information", "info"}, "1"},
      {"abbrev", {"information", "info", "5"}, "0"},
      {"abbrev", {"information", "inx"}, "0"},
      {"abbrev", {"information", ""}, "1"},
      {"abbrev", {"information", "", "0"}, "1"},
      {"abbrev", {"information", "", "1"}, "0"},
      {"abbrev", {"in", "info"}, "0"},
      {"compare", {"abc", "abd"}, "3"},
      {"compare", {"ab", "abx"}, "3"},
      {"compare", {"ab ", "ab"}, "0"},
      {"compare", {"abcx", "abd"}, "3"},
      {"compare", {"ab--", "ab", "-"}, "0"},
      {"compare", {"", ""}, "0"},
      {"insert", {"123", "abc"}, "123abc"},
      {"insert", {"123", "abc", "1"}, "a123bc"},
      {"insert", {"123", "abc", "5", "4", "*"}, "abc**123*"},
      {"insert", {"123", "abc", "2", "2"}, "ab12c"},
      {"overlay", {"12", "abcde"}, "12cde"},
      {"overlay", {"12", "abcde", "2"}, "a12de"},
      {"overlay", {"12", "abc", "3"}, "ab12"},
      {"overlay", {"12", "ab", "5", "3", "."}, "ab..12."},
      {"delstr", {"abcde", "2"}, "a"},
      {"delstr", {"abcde", "2", "2"}, "ade"},
      {"delstr", {"abc", "5"}, "abc"},
      {"delstr", {"abc", "3", "9"}, "ab"},
      {"translate", {"abc XYZ 1"}, "ABC XYZ 1"},
      {"translate", {"abcabc", "xy", "ab"}, "xycxyc"},
      {"translate", {"abc", "x", "abc", "-"}, "x--"},
      {"translate", {"abc", "xyz"}, "abc"},
      {"verify", {"123a5", "0123456789"}, "4"},
      {"verify", {"12345", "0123456789"}, "0"},
      {"verify", {"ab12", "0123456789", "m"}, "3"},
      {"verify", {"ab12", "0123456789", "Match", "4"}, "4"},
      {"verify", {"ab12", "0123456789", "n", "3"}, "0"},
      {"verify", {"ab", "x", "", "5"}, "0"},
  });
}

TEST(WordBuiltins, Values) {
  runCases({
      {"words", {"  one two  three "}, "3"},
      {"words", {""}, "0"},
      {"words", {"a\tb"}, "1"},  // only the blank separates words
      {"word", {"one two three", "2"}, "two"},
      {"word", {"one two", "3"}, ""},
      {"subword", {" one  two three ", "2"}, "two three"},
      {"subword", {"one  two  three", "1", "2"}, "one  two"},
      {"subword", {"one two", "5"}, ""},
      {"delword", {"one two three", "2"}, "one "},
      {"delword", {"one  two  three", "2", "1"}, "one  three"},
      {"delword", {"one two", "5"}, "one two"},
      {"delword", {"  one two", "1", "1"}, "  two"},
      {"wordindex", {"  one two", "2"}, "7"},
      {"wordindex", {"one", "2"}, "0"},
      {"wordlength", {"one three", "2"}, "5"},
      {"WordLength", {"one three", "3"}, "0"},
      {"wordpos", {"b  c", "a b c d"}, "2"},
      {"wordpos", {"b c", "a b c d b c", "3"}, "5"},
      {"wordpos", {"c b", "a b c d"}, "0"},
      {"wordpos", {"", "a b"}, "0"},
  });
}

TEST(WordBuiltins, LongPhrasesComeBackWhole) {
  std::string many;
  for (int k = 0; k < 60; ++k) many += "word" + std::to_string(k) + " ";
  std::string expected = many.substr(0, many.size() - 1);
  EXPECT_EQ(call("subword", {many, "1"}), expected);
  EXPECT_EQ(call("delword", {"keep " + many, "2"}), "keep ");
}

TEST(BuiltinArguments, CountsAndRangesAreChecked) {
  runCases({
      {"substr", {"abc", "0"}, "JEV842"},
      {"substr", {"abc"}, "JEV842"},
      {"substr", {"abc", "x"}, "JEV827 x"},
      {"substr", {"abc", "1.5"}, "JEV827 1.5"},
      {"substr", {"abc", "1", "-1"}, "JEV842"},
      {"length", {}, "JEV842"},
      {"length", {"a", "b"}, "JEV842"},
      {"left", {"abc", "-1"}, "JEV842"},
      {"left", {"abc", "40000"}, "JEV842"},
      {"left", {"abc", "65538"}, "JEV842"},
      {"copies", {"a", "-1"}, "JEV842"},
      {"copies", {"a"}, "JEV842"},
      {"pos", {"a", "b", "0"}, "JEV842"},
      {"word", {"a b", "1", "1"}, "JEV842"},
      {"word", {"a b", "0"}, "JEV842"},
      {"subword", {"a b", "1", "0"}, "JEV842"},
      {"insert", {"a", "b", "1", "0"}, "JEV842"},
      {"overlay", {"a", "b", "0"}, "JEV842"},
      {"delstr", {"abc", "1", "0"}, "JEV842"},
      {"verify", {"abc", "a", "x"}, "JEV842"},
      {"wordindex", {"a"}, "JEV842"},
      {"translate", {}, "JEV842"},
      {"strip", {"a", "b", "c", "d"}, "JEV842"},
  });
}

TEST(BuiltinArguments, HugeResultsAreStorageErrors) {
  std::string big(1 << 20, 'x');
  EXPECT_EQ(call("copies", {big, "32767"}), "JEV825  ");
}

}  // namespace
