// Error message table, lookup, insert substitution and the default hook.
#include "values/errors.h"

#include <gtest/gtest.h>

#include "tests/values/lstr_test.h"

#include <cstring>
#include <string>

#include "values/number.h"

namespace {

using valuetest::text;

// Passes an insert list even when it is empty, which removes the markers. The helper stored passes
// none and gets the table text with its markers still in it.
std::string message(int e, int s, std::initializer_list<const Lstr*> ins) {
  Ltemp r;
  Lerrortext(r, e, s, ins);
  return text(r);
}

std::string stored(int e, int s) {
  Ltemp r;
  Lerrortext(r, e, s);
  return text(r);
}

// Owns the value and converts to the pointer that an insert list takes. The pointer is good only
// while the object lives, so the tests keep these in named variables.
struct Val {
  Ltemp v;
  explicit Val(const char* s) { Lscpy(v, s); }
  explicit Val(int i) { Licpy(v, i); }
  explicit Val(double d) { Lrcpy(v, d); }
  operator const Lstr*() { return v.get(); }
};

TEST(Errors, TableIsSortedUniqueAndComplete) {
  // The exact row count is pinned; adding or removing a message means changing this number as
  // well.
  ASSERT_EQ(errortextRows, 213);
  // Strictly rising keys rule out duplicates as well as disorder. A key is the number times 256
  // plus the subcode: 40.5 is 10245, which the next loop splits back into 40 and 5.
  for (int i = 1; i < errortextRows; i++) EXPECT_LT(errortext[i - 1].key, errortext[i].key);
  for (int i = 0; i < errortextRows; i++) {
    int e = errortext[i].key / 256, s = errortext[i].key % 256;
    // Compares pointers, so the lookup must return the text of this very row and not merely an
    // equal one.
    EXPECT_EQ(Lerrorrow(e, s), errortext[i].text) << e << "." << s;
    EXPECT_EQ(stored(e, s), errortext[i].text);
    EXPECT_GT(std::strlen(errortext[i].text), 0u);
  }
}

TEST(Errors, EveryMarkerIsReplaced) {
  Val a("A"), b("B"), c("C"), d("D");
  for (int i = 0; i < errortextRows; i++) {
    int e = errortext[i].key / 256, s = errortext[i].key % 256;
    std::string m = message(e, s, {a, b, c, d});
    EXPECT_EQ(m.find('<'), std::string::npos) << m;
    EXPECT_EQ(m.find('>'), std::string::npos) << m;
    // With no inserts the markers must vanish as well, not stay visible in the message.
    std::string none = message(e, s, {});
    EXPECT_EQ(none.find('<'), std::string::npos) << none;
  }
}

TEST(Errors, SpotTexts) {
  struct Case {
    int e, s;
    const char* want;
  } cases[] = {
      {0, 3, "Interactive trace.  \"Trace Off\" to end debug.  ENTER to continue."},
      {5, 0, "System resources exhausted"},
      {6, 2, "Unmatched single quote (')"},
      {26, 0, "Invalid whole number"},
      {29, 1, "Environment name exceeds #Limit_EnvironmentName 'characters; found \"<name>\""},
      {30, 1, "Name exceeds' #Limit_Name 'characters"},
      {40, 0, "Incorrect call to routine"},
      {40, 5, "Missing argument in invocation of <bif>; argument <argnumber> is required"},
      {41, 0, "Bad arithmetic conversion"},
      {42, 0, "Arithmetic overflow/underflow"},
      {42, 3, "Arithmetic overflow; divisor must not be zero"},
      {55, 1, "Database is not openned"},
      {59, 0, "File not opened"},
  };
  // The texts are compared letter for letter, markers and quotes included, so any edit to one of
  // these messages must be repeated here.
  for (const auto& c : cases) EXPECT_EQ(stored(c.e, c.s), c.want) << c.e << "." << c.s;
}

TEST(Errors, Inserts) {
  Val sub("SUBSTR"), two("2"), seven(7), file("x.rex"), twelve(12), quarter(0.25);
  // Inserts go in by position, the first to the first marker, whatever name the marker has. A
  // missing one leaves nothing, hence the two blanks in the later case, and a surplus one is
  // ignored.
  EXPECT_EQ(message(40, 5, {sub, two}),
            "Missing argument in invocation of SUBSTR; argument 2 is required");
  EXPECT_EQ(message(0, 1, {seven, file, twelve}), "Error 7 running x.rex, line 12:");
  EXPECT_EQ(message(41, 1, {quarter, sub}),
            "Non-numeric value (\".25\") to left of arithmetic operation \"SUBSTR\"");
  EXPECT_EQ(message(40, 5, {sub}),
            "Missing argument in invocation of SUBSTR; argument  is required");
  EXPECT_EQ(message(26, 0, {sub}), "Invalid whole number");
  EXPECT_EQ(seven.v->type, LINTEGER);  // inserts are only read
  EXPECT_EQ(quarter.v->type, LREAL);
}

TEST(Errors, LongMessageIsWhole) {
  std::string tok(400, 'T');
  Val t(tok.c_str());
  std::string m = message(25, 12, {t});
  // The template loses the seven characters of the marker and gains 400, so any cut shows in the
  // length.
  EXPECT_EQ(m.size(), std::strlen(Lerrorrow(25, 12)) - std::strlen("<token>") + 400);
  EXPECT_NE(m.find(tok + "\""), std::string::npos);
}

TEST(Errors, ResultMayBeAnInsert) {
  Ltemp r;
  Lscpy(r, "LEFT");
  // r is the result and both inserts at once, so its old text must survive until the second marker
  // has been filled.
  Lerrortext(r, 40, 3, {r.get(), r.get()});
  EXPECT_EQ(text(r), "Not enough arguments in invocation of LEFT; minimum expected is LEFT");
}

TEST(Errors, UnknownNumbersFindNothing) {
  struct Case {
    int e, s;
  } cases[] = {{39, 0}, {1, 0}, {0, 0}, {256 + 40, 0}, {40, 256}, {-216, 0}, {40, -1}, {99999, 5}};
  for (const auto& c : cases) {
    EXPECT_EQ(Lerrorrow(c.e, c.s), nullptr) << c.e << "." << c.s;
    Ltemp r;
    // Old content makes it visible that an unknown number empties the result.
    Lscpy(r, "old");
    Lerrortext(r, c.e, c.s, {});
    EXPECT_EQ(r->len, 0u);
  }
}

TEST(ErrorsDeathTest, DefaultHookPrintsAndExits) {
  // Lraise at the end goes through the installed hook, so the default one has to be in place here.
  Linit(nullptr);
  Val sub("SUBSTR"), two("2");
  const Lstr* ins[] = {sub, two};
  // The call runs in a child process, so its exit does not end the test run. The exit code is the
  // error number.
  EXPECT_EXIT(Lstderr(40, 5, ins, 2), ::testing::ExitedWithCode(40),
              "^Error 40\\.5: Missing argument in invocation of SUBSTR; argument 2 is required\n$");
  // Subcode 0 is left out of a known message, but the unknown one below prints it as 39.0.
  EXPECT_EXIT(Lstderr(41, 0, nullptr, 0), ::testing::ExitedWithCode(41),
              "^Error 41: Bad arithmetic conversion\n$");
  EXPECT_EXIT(Lstderr(39, 0, nullptr, 0), ::testing::ExitedWithCode(39),
              "^Ooops unknown error 39\\.0!!!\n$");
  EXPECT_EXIT(Lraise(42, 0), ::testing::ExitedWithCode(42), "Arithmetic overflow/underflow");
}

}  // namespace
