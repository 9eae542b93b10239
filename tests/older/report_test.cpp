// The message reporter, the conditions and the run of a program file in-process: which
// messages SIGNAL ON SYNTAX catches, HALT from the break flag, and the listing of a clause.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "older/command.h"
#include "older/dictionary.h"
#include "older/driver.h"
#include "older/evaluator.h"
#include "older/executor.h"
#include "older/message.h"
#include "older/messages.h"
#include "older/report.h"
#include "older/tokenizer.h"

namespace {

// Names carry a mark of this test program's own path, so that builds whose tests run side by
// side never share a file, while a death test's child (the same program started again) still
// finds its parent's files.
std::string tempFile(const std::string& name) {
  static const std::string mark = [] {
    char path[4096];
    // readlink adds no closing NUL, so the string is built from the returned length; a failure
    // counts as an empty path.
    ssize_t n = readlink("/proc/self/exe", path, sizeof path);
    return std::to_string(
        std::hash<std::string>{}(std::string(path, n > 0 ? static_cast<size_t>(n) : 0)));
  }();
  return ::testing::TempDir() + "report_test_" + mark + "_" + name;
}

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string writeProgram(const std::string& name, const std::string& text) {
  std::string path = tempFile(name + ".BAT");
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

class Reporter : public ::testing::Test {
 protected:
  void SetUp() override {
    // In this style the child of a death test starts the program afresh and runs only that test,
    // which matters because another test here starts a thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    resetDictionary();
    resetExecutor();
    // addLabel needs the label dictionary, so it is made first; the second dictionary is the level
    // for variables.
    labelDictionary = crDictionary();
    crDictionary();
  }
  void TearDown() override {
    resetExecutor();
    resetDictionary();
  }
};

TEST_F(Reporter, TrappableMessagesBecomeTheSyntaxCondition) {
  // 7 is the position stored with the label, and it has to come back in signalTarget.
  addLabel("SYNTAX", 7);
  for (int number : {801, 804, 821, 827, 838, 846, 849, 857}) {
    // Set again for each number, because the message before it has cleared the trap.
    conditionTraps = TRAP_SYNTAX;
    callLevel = 0;
    try {
      reportError(JevRaise{number, "x"});
    } catch (const LevelJump& jump) {
      EXPECT_EQ(jump.code, JUMP_CONDITION) << number;
      EXPECT_EQ(jump.level, 0) << number;
      EXPECT_EQ(signalTarget, 7) << number;
      EXPECT_EQ(conditionTraps & TRAP_SYNTAX, 0) << "the trap fires once";
    }
  }
}

TEST_F(Reporter, ResourceFailuresAreNeverCaught) {
  for (int number : {803, 805, 825, 830}) {
    std::string out = tempFile("resource.txt");
    // The label and trap are in place here as well, yet the process has to end with code 1.
    // EXPECT_EXIT matches only stderr, so the child sends stdout to a file that the parent reads
    // afterwards.
    EXPECT_EXIT(
        {
          std::freopen(out.c_str(), "w", stdout);
          addLabel("SYNTAX", 7);
          conditionTraps = TRAP_SYNTAX;
          reportError(JevRaise{number, "what"});
        },
        ::testing::ExitedWithCode(1), "")
        << number;
    JevRaise raised{number, "what"};
    EXPECT_EQ(readAll(out), "\n" + formatMessage(raised) + "\n") << number;
  }
}

TEST_F(Reporter, HaltTrappedContinuesAtTheLabel) {
  std::string path = writeProgram("HALT",
                                  "/* h */\nsignal on halt\ndo forever\n  nop\nend\n"
                                  "halt: return 'halted' (4 = 4)\n");
  std::thread breaker([] {
    // The pause gives the program time to pass SIGNAL ON HALT before the flag is raised; the
    // endless loop keeps it running until then.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    breakPending = 1;
  });
  std::optional<std::string> result = runProgram(path, {}, "COMMAND");
  // Joined before the first ASSERT, since leaving the test with a joinable thread would terminate
  // the process.
  breaker.join();
  ASSERT_TRUE(result.has_value());
  // The blank before the bracket concatenates, and 4 = 4 gives 1, hence "halted 1".
  EXPECT_EQ(*result, "halted 1");
  EXPECT_EQ(breakPending, 0);
}

TEST_F(Reporter, HaltWithoutTrapIsUserCanceled) {
  std::string path = writeProgram("CANCEL", "/* h */\ndo forever\n  nop\nend\n");
  std::string out = tempFile("cancel.txt");
  EXPECT_EXIT(
      {
        std::freopen(out.c_str(), "w", stdout);
        std::freopen("/dev/null", "r", stdin);
        breakPending = 1;
        runProgram(path, {}, "COMMAND");
      },
      ::testing::ExitedWithCode(1), "");
  std::string text = readAll(out);
  // rfind from position 0 tests only the start of the output, so whatever the report adds after
  // the path does not matter.
  EXPECT_EQ(text.rfind("\nJEV803 User Canceled in top level of " + path, 0), 0u) << text;
}

TEST_F(Reporter, ListsTheClauseOfAPosition) {
  curProgram.fileName = "X.BAT";
  // Counting from 0, the tokens are a = 1 and the clause end at 3, IF at 4, SAY at 9 and the
  // argument 2 at 14. The text is rebuilt from tokens, so quotes are doubled again.
  tokenize("a = 1; if a = 1 then say 'it''s' a(2, 3); do i = 1 to 2", true);
  // Every token is followed by one blank.
  EXPECT_EQ(listClause(0), "a = 1 ");
  EXPECT_EQ(listClause(2), "a = 1 ");
  EXPECT_EQ(listClause(3), "a = 1 ");  // its clause end
  EXPECT_EQ(listClause(5), "if a = 1 then say 'it''s' a ( 2 , 3 ) ");
  // The instruction after THEN is a clause of its own.
  EXPECT_EQ(listClause(14), "say 'it''s' a ( 2 , 3 ) ");
  // The last token is the end of the file, which still lists the clause before it.
  EXPECT_EQ(listClause(static_cast<long>(curProgram.tokens.size()) - 1), "do i = 1 to 2 ");
  freeTokens();
}

TEST_F(Reporter, ARunFromTheAppendedImageGivesTheSameResult) {
  std::string path = writeProgram("MARKS",
                                  "/* m */\ndo i = 1 to 2\n  if i = 2 then nop\n"
                                  "  else do; nop; end\nend\nreturn i\n");
  size_t textSize = readAll(path).size();
  // The loop variable is raised once more before the loop ends, so it returns 3. This run also
  // appends the image, which the next one reads without making the file grow again.
  EXPECT_EQ(runProgram(path, {}, "COMMAND"), std::optional<std::string>("3"));
  size_t withImage = readAll(path).size();
  EXPECT_GT(withImage, textSize);
  EXPECT_EQ(runProgram(path, {}, "COMMAND"), std::optional<std::string>("3"));
  EXPECT_EQ(readAll(path).size(), withImage);
}

TEST_F(Reporter, ProgramReturnCodeMinusTwoIsItsOwn) {
  std::string path = writeProgram("MINUS", "/* m */\nexit -2\n");
  // Cleared first, so the flag found afterwards was set by this run and tells that -2 came from
  // the program itself.
  programRan = false;
  EXPECT_EQ(runProgram(path, {}, "COMMAND"), std::optional<std::string>("-2"));
  EXPECT_TRUE(programRan);
}

}  // namespace
