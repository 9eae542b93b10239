// The run state as one record: a run that ends in any way (normally, by an untrapped message,
// in the middle of loops, calls and INTERPRET) leaves nothing behind once the state is reset,
// and every end of a run reaches the runner as RunEnd instead of ending the process.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "older/command.h"
#include "older/console.h"
#include "older/dictionary.h"
#include "older/driver.h"
#include "older/evaluator.h"
#include "older/executor.h"
#include "older/files.h"
#include "older/state.h"
#include "older/tokenizer.h"

namespace {

// Runs small programs that end in different ways, resets the run state and checks that its fields
// are back at their starting values and that no descriptor stays open. Each case writes its
// program and data file, runs it under a RunEndCatch, resets, and then runs a second program whose
// result would show leftovers of the first. Standard input and output are swapped for the null
// device meanwhile, so reports neither wait nor print. The last test checks endRun alone.
int openDescriptors() {
  // The count includes the descriptor of the directory being read and the entries for "." and
  // "..", so it has meaning only when compared with another call.
  int n = 0;
  if (DIR* d = opendir("/proc/self/fd")) {
    while (readdir(d)) ++n;
    closedir(d);
  }
  return n;
}

// The name also goes into the file names and the test's own name. DATA in the program text stands
// for the path of the data file.
struct EndCase {
  const char* name;
  const char* program;
  bool endsByMessage;  // RunEnd 1 after a report; otherwise the program returns
};

class StateReset : public ::testing::TestWithParam<EndCase> {
 protected:
  void SetUp() override {
    // The report waits for a key: it finds the end of the input at once.
    savedIn = dup(0);
    int null = open("/dev/null", O_RDONLY);
    dup2(null, 0);
    close(null);
    savedOut = dup(1);
    int out = open("/dev/null", O_WRONLY);
    dup2(out, 1);
    close(out);
    resetRunState();
  }
  void TearDown() override {
    // Text still in the stdio buffer would otherwise reach the real output once descriptor 1 is
    // put back.
    std::fflush(stdout);
    dup2(savedIn, 0);
    close(savedIn);
    dup2(savedOut, 1);
    close(savedOut);
    resetRunState();
  }
  int savedIn = -1, savedOut = -1;
};

TEST_P(StateReset, LeavesNothingOfTheRunBehind) {
  const EndCase& c = GetParam();
  std::string dir = ::testing::TempDir();
  std::string path = dir + "state_" + c.name + ".BAT";
  std::string data = dir + "state_" + c.name + ".dat";
  std::ofstream(data) << "one\ntwo\n";
  std::string text = std::string(c.program);
  // The search starts again from the beginning after each replacement, so the path put in must not
  // contain DATA itself or the loop would not end; the file's own suffix is lower case for that
  // reason.
  for (size_t at; (at = text.find("DATA")) != std::string::npos;) text.replace(at, 4, data);
  std::ofstream(path, std::ios::binary) << text;

  // Counted before the run opens anything and compared after the reset, so a stream left open by
  // CALL READ shows as a difference.
  int before = openDescriptors();
  initFiles();
  bool ended = false;
  {
    // The catcher has to be alive while the program runs, since it makes the end of a run arrive
    // as an exception. The block ends it before the state is checked.
    RunEndCatch catching;
    try {
      runProgram(path, {}, "COMMAND");
    } catch (const RunEnd& end) {
      ended = true;
      EXPECT_EQ(end.code, 1);
    }
  }
  EXPECT_EQ(ended, c.endsByMessage);
  resetRunState();

  EXPECT_EQ(openDescriptors(), before) << "files of the run stay open";
  EXPECT_EQ(queueCount(0), 0);
  EXPECT_EQ(queueCount(1), 0);
  // A level of -1 means that none exists; the first one made is 0.
  EXPECT_EQ(dictLevel, -1);
  EXPECT_EQ(callLevel, -1);
  EXPECT_EQ(programLevel, -1);
  EXPECT_EQ(jmpTop, nullptr);
  EXPECT_EQ(labelProgram, nullptr);
  EXPECT_TRUE(curProgram.tokens.empty());
  EXPECT_EQ(curPos, -1);
  EXPECT_EQ(traceBits, 0);
  EXPECT_EQ(conditionTraps, 0);
  // The "plain" case leaves DIGITS at 5 and "message" at 4, so 9 shows that the reset took effect.
  EXPECT_EQ(numericSettings.digits, 9);
  EXPECT_EQ(currentEnvironment, "DOS");
  EXPECT_EQ(currentExtension, ".BAT");
  EXPECT_FALSE(alternateEnvironment);
  EXPECT_FALSE(programRan);
  EXPECT_TRUE(executing);
  EXPECT_TRUE(fileTable.empty());
  EXPECT_FALSE(randomState.seeded);
  EXPECT_EQ(sayState, 1);
  // What the look-ups remember goes with the run.
  EXPECT_EQ(runState.levelsMade, 0u);
  EXPECT_EQ(runState.labelSerial, 0u);
  EXPECT_TRUE(curProgram.slots.empty());
  EXPECT_TRUE(curProgram.compounds.empty());
  EXPECT_TRUE(curProgram.templates.empty());
  EXPECT_TRUE(runState.parseSource.empty());
  EXPECT_TRUE(curProgram.exprAt.empty());
  EXPECT_TRUE(curProgram.exprCodes.empty());
  EXPECT_TRUE(runState.exprValues.empty());
  EXPECT_EQ(runState.exprTop, 0u);
  EXPECT_TRUE(runState.spareArgLists.empty());
  EXPECT_EQ(runState.routineNesting, -1);
  EXPECT_FALSE(runState.routineEnded);
  EXPECT_TRUE(runState.nodePool.blocks.empty()) << "the dictionary's memory stays mapped";
  EXPECT_EQ(runState.lastSum.length, 0);

  // The next run starts as the first did.
  std::string next = dir + "state_next.BAT";
  // Each word exposes one kind of leftover: a queued line would change the 0, an old x would give
  // VAR, and an old DIGITS would replace the 9. With k = 3 the last name is a.3, which the "stems"
  // case had set.
  std::ofstream(next, std::ios::binary) << "/* n */\nk = 3\nreturn queued() symbol('x') digits() symbol('a.k')\n";
  initFiles();
  EXPECT_EQ(runProgram(next, {}, "COMMAND"), std::optional<std::string>("0 LIT 9 LIT"));
}

// The failing cases stop at different depths: "message" divides by zero in a routine called from a
// loop, "interpret" fails in a routine called from a loop inside INTERPRET, and "stems" fails with
// an exposed stem in use.
INSTANTIATE_TEST_SUITE_P(
    Ends, StateReset,
    ::testing::Values(
        EndCase{"plain",
                "/* p */\nx = 1; push a; queue b\nnumeric digits 5; trace r\n"
                "call read 'DATA'\ny = random(1, 9)\nreturn 1\n",
                false},
        EndCase{"message",
                "/* m */\nx = 1; push a; address\ncall read 'DATA'\nnumeric digits 4\n"
                "do i = 1 to 3\n  call sub i\nend\nsub: procedure\n  y.1 = 2\n  say 1 / 0\n",
                true},
        EndCase{"interpret",
                "/* i */\nqueue q\nsignal on novalue\ncall read 'DATA'\n"
                "interpret 'do j = 1 to 2; call deeper; end'\ndeeper: say substr()\n",
                true},
        EndCase{"stems",
                "/* s */\ndo k = 1 to 50\n  a.k = k\nend\ncall sub\nsub: procedure expose a.\n"
                "  do k = 40 to 60; a.k = -k; end\n  say a.3 / 0\n",
                true},
        EndCase{"parse",
                "/* p */\nline = 'a b,c'\ndo k = 1 to 3\n  parse var line x y ',' z\n"
                "  parse value k with n\nend\ncall sub 'q r', 's'\nsub: parse arg u v, w\n"
                "  parse var line x +'b' y\n",
                true},
        EndCase{"sums", "/* t */\ns = 999999999\ndo k = 1 to 3; s = s + 0.5; end\nreturn s\n",
                false},
        EndCase{"unknown", "/* u */\ntrace i\ncall read 'DATA'\nx = 1\ncall 'NOSUCH'\n", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunEnd, ReachesTheRunnerInsteadOfEndingTheProcess) {
  RunEndCatch catching;
  // Code 0 is included, so a successful end is thrown too, and one catcher serves several ends in
  // a row.
  for (int code : {0, 1, 7, 255}) {
    try {
      endRun(code);
      ADD_FAILURE() << "endRun returned";
    } catch (const RunEnd& end) { EXPECT_EQ(end.code, code); }
  }
}

}  // namespace
