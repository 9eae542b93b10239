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
  // Filled in by findBuiltin and returned only when the name was found and nothing was raised.
  std::string result;
  try {
    // A false return means that no such built-in exists, which is kept apart from a raised
    // message. The final false asks for a plain name, so the tables can spell names in lower or
    // mixed case.
    if (!findBuiltin(name, static_cast<int>(args.size()), args.data(), result, false))
      return "<none>";
  } catch (const JevRaise& raised) {
    // The insert is added only when there is one: a bad number 'x' gives "JEV827 x", a wrong count
    // just "JEV842".
    std::string text = "JEV" + std::to_string(raised.number);
    if (!raised.detail.empty()) text += " " + raised.detail;
    return text;
  }
  return result;
}

// One row of a table. The expected text is compared with what call() returns, so a row can ask for
// a value or for a message in the same way. Arguments are std::string so that one may hold a zero
// byte, provided it is built with its length.
struct Case {
  const char* name;
  std::vector<std::string> args;
  std::string expected;
};

// Rows run in order within one test and a failed row does not stop the later ones. Order matters
// where a built-in keeps state between calls, as random does.
void runCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // Builds the call as readable text for the failure message, for example substr('abc','2').
    std::string shown = c.name;
    shown += "(";
    for (size_t k = 0; k < c.args.size(); ++k) shown += (k ? "," : "") + ("'" + c.args[k] + "'");
    shown += ")";
    EXPECT_EQ(call(c.name, c.args), c.expected) << shown;
  }
}

TEST(BuiltinTable, HasSixtyRowsInTableOrder) {
  // The first, the thirtieth and the last row are pinned by index, so a row added or moved between
  // them shows up even if the lookups still work.
  EXPECT_STREQ(builtinTable[0].name, "LENGTH");
  EXPECT_STREQ(builtinTable[29].name, "VALUE");
  EXPECT_STREQ(builtinTable[59].name, "GALRES");
  for (int k = 0; k < BUILTIN_COUNT; ++k) {
    // Looking up each row by its own name must give back that very row. Two rows with the same
    // name would fail, since the lookup could return only one of them for both.
    EXPECT_NE(builtinTable[k].handler, nullptr) << builtinTable[k].name;
    EXPECT_EQ(lookupBuiltin(builtinTable[k].name, true), &builtinTable[k]);
  }
}

TEST(BuiltinTable, PlainNamesIgnoreCaseQuotedNamesDoNot) {
  EXPECT_EQ(lookupBuiltin("length", false), &builtinTable[0]);
  EXPECT_EQ(lookupBuiltin("LeNgTh", false), &builtinTable[0]);
  EXPECT_EQ(lookupBuiltin("LENGTH", true), &builtinTable[0]);
  EXPECT_EQ(lookupBuiltin("length", true), nullptr);
  // A longer name that begins with a table name must not match, and neither must the empty name.
  EXPECT_EQ(lookupBuiltin("LENGTHS", false), nullptr);
  EXPECT_EQ(lookupBuiltin("", false), nullptr);
  EXPECT_EQ(call("nosuch", {}), "<none>");
}

// An empty argument often stands for an omitted one: substr('abc','1','','','extra') takes the
// default length and pad, and the fifth argument is let through. The strip character is an
// exception, since an empty one strips nothing. An unknown strip option falls back to both sides.
TEST(StringBuiltins, Values) {
  // Some rows settle a choice. Centring 'ab' in 5 puts the odd pad on the right, and cutting
  // 'abcde' to 2 drops one character on the left and two on the right. insert pads both strings:
  // 'abc' grows to 'abc**' for position 5 and '123' to '123*' for length 4. The start given to
  // lastpos limits where a match begins, not where it ends, so 'an' from 4 in 'banana' is found at
  // 4.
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
  // Blanks between chosen words are kept, while those around a subword result go. delword removes
  // a word together with the blanks after it and leaves the ones before it, so 'one  two  three'
  // without word 2 is 'one  three'. wordpos compares word by word, so 'b  c' matches 'b c' in
  // spite of the extra blank.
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
  // Ten words of 6 characters and fifty of 7, blanks included, make 410 characters, long enough to
  // show a result cut at a small fixed size.
  for (int k = 0; k < 60; ++k) many += "word" + std::to_string(k) + " ";
  // The last blank is dropped because subword returns no blanks after its final word.
  std::string expected = many.substr(0, many.size() - 1);
  EXPECT_EQ(call("subword", {many, "1"}), expected);
  EXPECT_EQ(call("delword", {"keep " + many, "2"}), "keep ");
}

// Two messages are told apart: JEV842 for a wrong count or a value out of range, and JEV827 with
// the offending text for an argument that is not a whole number. The range must be checked before
// the value is narrowed: 65538 is 65536 + 2, so its low 16 bits would pass as a length of 2. A
// zero length is accepted by substr and left but refused by subword, insert and delstr.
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

// One call with too few or too many arguments for every built-in that checks its count.
TEST(BuiltinArguments, EveryCountIsChecked) {
  const std::vector<std::string> none, one{"1"}, two{"1", "1"}, three{"1", "1", "1"}, four(4, "1"),
      five(5, "1"), six(6, "1"), eleven(11, "1");
  runCases({
      {"length", two, "JEV842"},       {"substr", one, "JEV842"},   {"size", none, "JEV842"},
      {"seek", three, "JEV842"},       {"read", none, "JEV842"},    {"write", one, "JEV842"},
      {"write", four, "JEV842"},       {"finish", two, "JEV842"},   {"queued", one, "JEV842"},
      {"dirscan", four, "JEV842"},     {"date", two, "JEV842"},     {"time", two, "JEV842"},
      {"reverse", none, "JEV842"},     {"strip", four, "JEV842"},   {"space", four, "JEV842"},
      {"left", one, "JEV842"},         {"right", four, "JEV842"},   {"pos", one, "JEV842"},
      {"index", one, "JEV842"},        {"lastpos", one, "JEV842"},  {"copies", three, "JEV842"},
      {"center", one, "JEV842"},       {"centre", four, "JEV842"},  {"words", none, "JEV842"},
      {"wordlength", three, "JEV842"}, {"subword", four, "JEV842"}, {"word", one, "JEV842"},
      {"wordindex", one, "JEV842"},    {"value", two, "JEV842"},    {"abbrev", one, "JEV842"},
      {"abbrev", four, "JEV842"},      {"compare", four, "JEV842"}, {"insert", six, "JEV842"},
      {"overlay", one, "JEV842"},      {"delstr", four, "JEV842"},  {"getenv", none, "JEV842"},
      {"linein", two, "JEV842"},       {"lines", two, "JEV842"},    {"symbol", none, "JEV842"},
      {"datatype", three, "JEV842"},   {"verify", five, "JEV842"},  {"trace", two, "JEV842"},
      {"delword", one, "JEV842"},      {"wordpos", four, "JEV842"}, {"translate", five, "JEV842"},
      {"c2d", none, "JEV842"},         {"fuzz", one, "JEV842"},     {"form", one, "JEV842"},
      {"format", six, "JEV842"},       {"min", eleven, "JEV842"},   {"sign", two, "JEV842"},
      {"abs", none, "JEV842"},         {"trunc", three, "JEV842"},  {"random", four, "JEV842"},
      {"address", one, "JEV842"},      {"ver", one, "JEV842"},      {"extloaded", none, "JEV842"},
  });
}

TEST(BuiltinArguments, HugeResultsAreStorageErrors) {
  // The count 32767 is itself accepted, but 1048576 * 32767 is about 34 thousand million bytes,
  // more than 32 bits can hold. The insert of this message is a single blank, and call() puts
  // another before it, hence the two blanks at the end of the expected text.
  std::string big(1 << 20, 'x');
  EXPECT_EQ(call("copies", {big, "32767"}), "JEV825  ");
}

// A program's variable levels and numeric settings for the functions that read them.
class RunState : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes first so that nothing is left from an earlier test. Of the two dictionaries
    // made next, the first is kept as the label dictionary, and the second is there for the
    // variables a test sets.
    resetDictionary();
    labelDictionary = crDictionary();
    crDictionary();
    numericSettings = NumSettings{};
    // Copied before the test body runs, because tests put their own functions into this table and
    // TearDown has to put the old ones back.
    saved = builtinServices;
  }
  // Restores the globals that the tests built on this fixture change, so that they can run in any
  // order. novalueHook is not among them: a test that sets it must clear it itself. evalCounter is
  // not put back either and simply goes on counting.
  void TearDown() override {
    resetDictionary();
    numericSettings = NumSettings{};
    builtinServices = saved;
    clockSource = localClock;
    elapsedClock = ElapsedClock{};
    randomState = RandomState{};
  }
  BuiltinServices saved{};
};

using NumberBuiltins = RunState;

TEST_F(NumberBuiltins, Values) {
  // format rounds where trunc cuts: -12.5 with no decimals becomes -13, padded to width 4 with the
  // sign counted, while trunc of 12.78 to one place is 12.7. Ten digits exceed DIGITS of 9, so
  // 1234567890 turns to exponential form, and a last argument of 3 does the same for the five
  // digits of 12345. For c2d, 16706 is 65 * 256 + 66, which gives the bytes 'AB', and 65601 is
  // 65536 + 65.
  runCases({
      {"digits", {}, "9"},
      {"fuzz", {}, "0"},
      {"form", {}, "SCIENTIFIC"},
      {"format", {"3.14159", "2", "2"}, " 3.14"},
      {"format", {"12.5"}, "12.5"},
      {"format", {"-12.5", "4", "0"}, " -13"},
      {"format", {"1.5", "", "3"}, "1.500"},
      {"format", {"1234567890"}, "1.23456789E+9"},
      {"format", {"12345", "", "", "", "3"}, "1.2345E+4"},
      {"trunc", {"12.78"}, "12"},
      {"trunc", {"12.78", "1"}, "12.7"},
      {"trunc", {"-1.5"}, "-1"},
      {"sign", {"-3.5"}, "-1"},
      {"sign", {"0.000"}, "0"},
      {"Sign", {"+7"}, "1"},
      {"abs", {"-5.0"}, "5.0"},
      {"abs", {" 12 "}, "12"},
      {"min", {"3", "1.0", "2"}, "1.0"},
      {"max", {"3", "10", "-2"}, "10"},
      {"MaX", {"1e2", "99"}, "100"},
      {"c2d", {"65"}, "A"},
      {"c2d", {"16706"}, "AB"},
      {"c2d", {"-1"}, "\xff"},
      {"c2d", {"65601"}, "A"},  // the low 16 bits
      {"c2d", {"65", "ignored"}, "A"},
  });
}

TEST_F(NumberBuiltins, BadArguments) {
  // The message depends on which argument is bad: a non-number as the value to work on is JEV842,
  // while a width or code that is not a whole number is JEV827 with its text. format('123','1')
  // fails because three integer digits do not fit a width of 1. min and max take from 2 to 10
  // numbers.
  runCases({
      {"digits", {"1"}, "JEV842"},
      {"format", {"abc"}, "JEV842"},
      {"format", {"1", "-1"}, "JEV842"},
      {"format", {"1", "1", "-1"}, "JEV842"},
      {"format", {"123", "1"}, "JEV842"},
      {"format", {"1", "x"}, "JEV827 x"},
      {"format", {}, "JEV842"},
      {"trunc", {"1", "-1"}, "JEV842"},
      {"trunc", {"x"}, "JEV842"},
      {"sign", {"x"}, "JEV842"},
      {"abs", {""}, "JEV842"},
      {"min", {"1"}, "JEV842"},
      {"max", {"1", "x"}, "JEV842"},
      {"max", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}, "JEV842"},
      {"c2d", {}, "JEV842"},
      {"c2d", {"1.5"}, "JEV827 1.5"},
  });
}

TEST_F(NumberBuiltins, ReadTheRunningSettings) {
  numericSettings.digits = 4;
  numericSettings.fuzz = 1;
  numericSettings.form = numEngineering;
  // abs rounds to the running DIGITS: -123456 becomes 1.235E+5 at four digits, written 123.5E+3
  // because engineering form keeps the exponent a multiple of 3.
  runCases({
      {"digits", {}, "4"},
      {"fuzz", {}, "1"},
      {"form", {}, "ENGINEERING"},
      {"abs", {"-123456"}, "123.5E+3"},
      {"max", {"1000", "1001"}, "1000"},  // equal at DIGITS - FUZZ: the first stays
  });
}

using VariableBuiltins = RunState;

TEST_F(VariableBuiltins, ValueSymbolAndDatatype) {
  // The variables are stored under upper-case names and asked for in lower case, so the built-ins
  // have to fold the name before looking it up.
  setVar("A", "one");
  setVar("S.1", "x");
  // An unset name gives its own upper-case form from value and LIT from symbol, and text that
  // cannot be a symbol at all gives BAD. With one argument datatype answers NUM or CHAR; with two
  // it answers 1 or 0, going by the first letter of the option in either case. An empty string
  // counts as hexadecimal but two blanks do not, and 1.0 is whole because its fraction is zero.
  runCases({
      {"value", {"a"}, "one"},
      {"value", {"b"}, "B"},
      {"value", {"s.1"}, "x"},
      {"symbol", {"a"}, "VAR"},
      {"symbol", {"b"}, "LIT"},
      {"symbol", {"3x"}, "LIT"},
      {"symbol", {"a+b"}, "BAD"},
      {"symbol", {""}, "BAD"},
      {"datatype", {""}, "CHAR"},
      {"datatype", {"12"}, "NUM"},
      {"datatype", {" 1.5e3 "}, "NUM"},
      {"datatype", {"1x"}, "CHAR"},
      {"datatype", {"", "x"}, "1"},
      {"datatype", {"", "a"}, "0"},
      {"datatype", {"12", "w"}, "1"},
      {"datatype", {"1.5", "W"}, "0"},
      {"datatype", {"1.0", "w"}, "1"},
      {"datatype", {"1.5", "n"}, "1"},
      {"datatype", {"ab12", "a"}, "1"},
      {"datatype", {"ab-12", "Alnum"}, "0"},
      {"datatype", {"0110", "b"}, "1"},
      {"datatype", {"012", "b"}, "0"},
      {"datatype", {"abc", "l"}, "1"},
      {"datatype", {"aBc", "l"}, "0"},
      {"datatype", {"aBc", "m"}, "1"},
      {"datatype", {"ABC", "u"}, "1"},
      {"datatype", {"a.b_$@#1", "s"}, "1"},
      {"datatype", {"a-b", "s"}, "0"},
      {"datatype", {"1F a0", "x"}, "1"},
      {"datatype", {"  ", "x"}, "0"},
      {"datatype", {"1g", "x"}, "0"},
      {"datatype", {"1", "q"}, "JEV842"},
      {"datatype", {}, "JEV842"},
      {"value", {}, "JEV842"},
  });
}

TEST_F(VariableBuiltins, SymbolAndValueRaiseNovalueThroughTheHook) {
  // Static, so the lambda below can write to it without a capture. It keeps its value if the test
  // is repeated in one process, hence the clear.
  static std::string seen;
  seen.clear();
  novalueHook = [](std::string_view name) { seen = std::string(name); };
  EXPECT_EQ(call("symbol", {"unset"}), "LIT");
  // The hook receives the name as the caller wrote it, not folded to upper case.
  EXPECT_EQ(seen, "unset");
  // TearDown leaves this hook alone, and a later test that reads an unset variable would still
  // call it.
  novalueHook = nullptr;
}

TEST_F(VariableBuiltins, SettingsAndEnvironment) {
  ::setenv("GALLIARD_TEST_VALUE", "here", 1);
  // The variable was set under an upper-case name, so the first row passes only if getenv folds
  // its argument. An unset variable gives an empty string and no message.
  runCases({
      {"getenv", {"galliard_test_value"}, "here"},
      {"getenv", {"GALLIARD_NO_SUCH_VALUE"}, ""},
      {"address", {}, currentEnvironment},
      {"ver", {}, "5.00"},
      {"extloaded", {"anything"}, "0"},
      {"galres", {}, "0"},
      {"galres", {"1"}, "JEV842"},
  });
}

TEST_F(VariableBuiltins, TraceReportsTheOldSettingAndAppliesTheNew) {
  static uint16_t word = 0;
  // The initialiser of a static runs once, so a repeated run needs this assignment to start from
  // 0.
  word = 0;
  builtinServices.traceBits = [] { return word; };
  // Stands in for the option parser with just two outcomes, the bit patterns that the calls below
  // expect to read back as ?R and E.
  builtinServices.traceOption = [](std::string_view text) { word = text == "?r" ? 0x8007 : 0x60; };
  traceBuiltinUsed = false;
  EXPECT_EQ(call("trace", {}), "o");
  EXPECT_TRUE(traceBuiltinUsed);
  // A call with an option returns the setting in force before it. The new one shows only in the
  // next call, which is why each change is followed by a call without arguments.
  EXPECT_EQ(call("trace", {"?r"}), "o");
  EXPECT_EQ(call("trace", {}), "?R");
  EXPECT_EQ(call("trace", {"e"}), "?R");
  EXPECT_EQ(call("trace", {}), "E");
  EXPECT_EQ(call("trace", {"a", "b"}), "JEV842");
}

// 21 December 2026, a Monday, 14:05:09.37.
ClockReading december() { return ClockReading{2026, 12, 21, 1, 14, 5, 9, 37}; }

// Kept at file level so that a plain function can return it as the clock. Tests change its fields
// between calls to move time by an exact amount.
ClockReading fixedClock;
ClockReading readFixedClock() { return fixedClock; }

using DateTime = RunState;

TEST_F(DateTime, EveryOption) {
  fixedClock = december();
  clockSource = readFixedClock;
  ++evalCounter;
  runCases({
      {"date", {}, "21 December 2026"},
      {"date", {"Normal"}, "21 December 2026"},
      {"date", {"c"}, "46376"},
      {"date", {"d"}, "355"},
      {"date", {"e"}, "21/12/126"},
      {"date", {"f"}, "126/12/21"},
      {"date", {"o"}, "126/12/21"},
      {"date", {"j"}, "126355"},
      {"date", {"m"}, "December"},
      {"date", {"s"}, "20261221"},
      {"date", {"u"}, "12/21/126"},
      {"date", {"W"}, "Monday"},
      {"date", {"x"}, "JEV842"},
      {"date", {"n", "n"}, "JEV842"},
      {"time", {}, "14:05:09"},
      {"time", {"c"}, "2:05pm"},
      {"time", {"h"}, "14"},
      {"time", {"L"}, "14:05:09.370000"},
      {"time", {"m"}, "845"},
      {"time", {"s"}, "50709"},
      {"time", {"q"}, "JEV842"},
  });
}

TEST_F(DateTime, LeapDaysAndTwelveHourClock) {
  clockSource = readFixedClock;
  fixedClock = december();
  // In a leap year 1 March is day 31 + 29 + 1 = 61. The hour 0 must show as 12 with am, and the
  // hour 12 below as 12 with pm.
  fixedClock.year = 2024;
  fixedClock.month = 3;
  fixedClock.day = 1;
  fixedClock.hour = 0;
  fixedClock.minute = 30;
  ++evalCounter;
  EXPECT_EQ(call("date", {"d"}), "61");
  EXPECT_EQ(call("time", {"c"}), "12:30am");
  fixedClock.hour = 12;
  fixedClock.minute = 0;
  ++evalCounter;
  EXPECT_EQ(call("time", {"c"}), "12:00pm");
}

TEST_F(DateTime, OneReadingServesAWholeExpression) {
  clockSource = readFixedClock;
  fixedClock = december();
  ++evalCounter;
  EXPECT_EQ(call("time", {}), "14:05:09");
  // The clock moves but the counter does not, so the second call must still give the old second.
  fixedClock.second = 10;
  EXPECT_EQ(call("time", {}), "14:05:09");
  ++evalCounter;
  EXPECT_EQ(call("time", {}), "14:05:10");
  fixedClock.second = 11;
  evalCounter += 256;  // the counter does not come round after a byte's worth of expressions
  EXPECT_EQ(call("time", {}), "14:05:11");
}

TEST_F(DateTime, ElapsedClockStartsRestartsAndCrossesTheYearEnd) {
  clockSource = readFixedClock;
  fixedClock = december();
  ++evalCounter;
  // The first use starts the elapsed clock and returns a plain 0, without the six decimals of
  // later results.
  EXPECT_EQ(call("time", {"e"}), "0");
  fixedClock.second = 10;
  fixedClock.hundredths = 87;
  ++evalCounter;
  EXPECT_EQ(call("time", {"e"}), "1.500000");
  // A restart returns the time so far and then counts from this reading, 10.87, so the reading at
  // 10.99 gives 0.12.
  EXPECT_EQ(call("time", {"r"}), "1.500000");
  fixedClock.hundredths = 99;
  ++evalCounter;
  EXPECT_EQ(call("time", {"e"}), "0.120000");

  ElapsedClock callers = elapsedClock;  // a called routine restarts its own copy
  EXPECT_EQ(call("time", {"r"}), "0.120000");
  // Putting the copy back returns the start to 10.87. Without it the restart just made would count
  // from 10.99 and the next call would give no elapsed time.
  elapsedClock = callers;
  EXPECT_EQ(call("time", {"e"}), "0.120000");

  elapsedClock = ElapsedClock{};
  fixedClock = ClockReading{2026, 12, 31, 4, 23, 59, 59, 0};
  ++evalCounter;
  EXPECT_EQ(call("time", {"e"}), "0");
  // Two seconds later by the clock, but day, month and year have all changed, so a difference of
  // times of day alone would come out negative.
  fixedClock = ClockReading{2027, 1, 1, 5, 0, 0, 1, 0};
  ++evalCounter;
  EXPECT_EQ(call("time", {"e"}), "2.000000");
}

using RandomBuiltin = RunState;

// The rows form one sequence: a row without a seed continues from the state the row before it
// left. A seed of 0 is a real seed and not an omitted one. The last row seeds with 12345 again and
// must give the first value again, whatever was drawn in between.
TEST_F(RandomBuiltin, SeededSequence) {
  // Seed 12345: low bit inverted, 13 steps of state * 1664525 + 1, then one step per value
  // with the bits of the state reversed.
  runCases({
      {"random", {"1", "100", "12345"}, "43"},
      {"random", {"1", "100"}, "62"},
      {"random", {"1", "100"}, "80"},
      {"random", {"1", "100"}, "67"},
      {"random", {"1", "100"}, "46"},
      {"random", {}, "235"},
      {"random", {"0", "999", "0"}, "124"},
      {"random", {"1", "100", "12345"}, "43"},
  });
}

TEST_F(RandomBuiltin, EqualBoundsDoNotStepTheGenerator) {
  EXPECT_EQ(call("random", {"1", "100", "12345"}), "43");
  // With equal bounds there is nothing to choose, so the state stays put and the next call gives
  // 62, the second value of the sequence seeded with 12345.
  EXPECT_EQ(call("random", {"5", "5"}), "5");
  EXPECT_EQ(call("random", {"1", "100"}), "62");
}

TEST_F(RandomBuiltin, RangesAndTheClockSeed) {
  clockSource = readFixedClock;
  fixedClock = december();
  for (int k = 0; k < 50; ++k) {
    int v = std::stoi(call("random", {"10"}));
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 10);
  }
  EXPECT_LE(std::stoi(call("random", {"200000"})), 200000);  // one bound: no upper limit
  // The state after 51 draws: fifty in the loop and one with the larger bound.
  uint32_t first = randomState.state;
  // A cleared state makes the next call take its seed from the clock again.
  randomState = RandomState{};
  // The same number of draws as before. The bound differs for one of them, but it shapes only the
  // value returned, not the step of the state.
  for (int k = 0; k < 51; ++k) call("random", {"10"});
  EXPECT_EQ(randomState.state, first);  // the same clock gives the same seed
  // With two bounds the distance between them is limited, and 1 to 100001 is already too far,
  // though a single bound of 200000 was accepted above. Negative bounds, reversed bounds and seeds
  // that are negative or too large fail in the same way.
  runCases({
      {"random", {"1", "100001"}, "JEV842"},
      {"random", {"5", "4"}, "JEV842"},
      {"random", {"-1", "4"}, "JEV842"},
      {"random", {"-1"}, "JEV842"},
      {"random", {"1", "2", "1000000000"}, "JEV842"},
      {"random", {"1", "2", "-1"}, "JEV842"},
      {"random", {"x"}, "JEV827 x"},
      {"random", {"1", "2", "3", "4"}, "JEV842"},
  });
}

// Console and queue services as a script: lines and keys to give, lines said.
struct FakeConsole {
  // Taken from the front, one for each read, so a test has to supply at least as many lines as it
  // reads.
  std::vector<std::string> lines;
  std::string keys;
  std::vector<std::string> said;
  // The echo flag of each read in order, which shows whether an option reached the service.
  std::vector<bool> echoes;
};
// At file level so that the service lambdas can use it without a capture; each test that uses it
// assigns a new one first.
FakeConsole fake;

using ConsoleBuiltins = RunState;

TEST_F(ConsoleBuiltins, AskLineinLinesAndQueued) {
  fake = FakeConsole{};
  fake.lines = {"first", "second", "third"};
  // Only this service and keyReady are replaced. The queue calls further down go to the functions
  // that were already in the table.
  builtinServices.readInput = [](bool echo) {
    fake.echoes.push_back(echo);
    std::string line = fake.lines.front();
    fake.lines.erase(fake.lines.begin());
    return line;
  };
  builtinServices.keyReady = [] { return !fake.keys.empty(); };
  EXPECT_EQ(call("ask", {}), "first");
  EXPECT_EQ(call("ask", {"NoEcho"}), "second");
  EXPECT_EQ(call("linein", {"KEYBOARD"}), "third");
  // Only the NoEcho read turns echo off; linein from the keyboard echoes as a plain ask does.
  EXPECT_EQ(fake.echoes, (std::vector<bool>{true, false, true}));
  // Without an argument lines asks about the keyboard, and it reports 1 or 0 for a waiting key,
  // not a number of lines.
  EXPECT_EQ(call("lines", {}), "0");
  fake.keys = "x";
  EXPECT_EQ(call("lines", {"keyboard"}), "1");

  // The last argument decides which queue an entry belongs to: the two added with 1 are seen
  // through exque, and the one added with 0 is counted by queued.
  builtinServices.addQueue(std::string("q1"), 0, 1);
  builtinServices.addQueue(std::string("q2"), 0, 1);
  builtinServices.addQueue(std::string("data"), 0, 0);
  EXPECT_EQ(call("lines", {"exque"}), "2");
  EXPECT_EQ(call("linein", {"Exque"}), "q1");
  EXPECT_EQ(call("queued", {}), "1");
  EXPECT_EQ(call("linein", {"exque"}), "q2");
  // Reading the empty exque gives an empty string; it neither falls back to the keyboard nor takes
  // the entry of the other queue, which the pull below still finds.
  EXPECT_EQ(call("linein", {"exque"}), "");
  EXPECT_EQ(builtinServices.pullQueue(0), "data");
  runCases({
      {"queued", {"x"}, "JEV842"},
      {"linein", {"printer"}, "JEV842"},
      {"lines", {"printer"}, "JEV842"},
      {"lines", {"keyboard", "x"}, "JEV842"},
  });
}

}  // namespace
