// Queue markers of host commands, and redirection with two queue buffers and its temporary
// files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "builtins/hostcmd.h"
#include "interp/dataqueue.h"

namespace {

// Building a std::string from a null pointer is undefined, so a value without a buffer is read as
// "".
std::string Text(const Lstr *v) { return std::string(v->buf ? v->buf : "", v->len); }

// input is 1 when the command reads the queue. output is 0 for no marker, 1 for FIFO or STACK and
// 2 for LIFO.
struct Marker {
  const char *command;
  int input, output;
  const char *left;  // the command that runs
};

TEST(Chkcmd4stack, FindsAndRemovesTheMarkers) {
  // In "STACK>sort (FIFO" the leading "STACK>" goes first, then "(FIFO"; the blank before the
  // parenthesis stays, leaving "sort ".
  const Marker cases[] = {
      {"dir (fifo", 0, 1, "dir "},
      {"dir >lifo", 0, 2, "dir "},
      {"dir (stack", 0, 1, "dir "},
      {"dir >STACK", 0, 1, "dir "},
      {"x(FIFO", 0, 0, "x(FIFO"},  // shorter than 7 characters
      {"dir fifo", 0, 0, "dir fifo"},  // no "(" or ">" before the word
      {"dirxfifo", 0, 0, "dirxfifo"},
      {"STACK>sort (FIFO", 1, 1, "sort "},
      {"stack>more", 1, 0, "more"},
      {"STACK>LIFO", 1, 0, "LIFO"},  // the word overlaps the input marker
      {"STACK>FIFO", 1, 0, "FIFO"},
      {"STACK>STACK", 1, 0, "STACK"},
      {"STACK>(FIFO", 1, 1, ""},
      {"STACK>>STACK", 1, 1, ""},
  };
  for (const Marker &m : cases) {
    Ltemp cmd;
    Lscpy(cmd, m.command);
    // Starting at -1, a value no case expects, exposes a flag that the call fails to write.
    int in = -1, out = -1;
    chkcmd4stack(cmd, &in, &out);
    EXPECT_EQ(in, m.input) << m.command;
    EXPECT_EQ(out, m.output) << m.command;
    EXPECT_EQ(Text(cmd), m.left) << m.command;
  }
}

struct Redirection : ::testing::Test {
  std::filesystem::path dir;
  void SetUp() override {
    CreateStack();
    // The process id in the name keeps test processes running at the same time out of each other's
    // directory, so DirEmpty sees only this one's leftovers.
    dir = std::filesystem::temp_directory_path() / ("hostcmd_test." + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    setenv("TEMP", dir.c_str(), 1);
  }
  void TearDown() override {
    while (StackList.items) DeleteStack();
    unsetenv("TEMP");
    std::filesystem::remove_all(dir);
  }
  static void Queue(const char *t) {
    Ltemp v;
    Lscpy(v, t);
    Queue2Stack(QueueLineCopy(v));
  }
  static std::string Pull() {
    Lstr *line = PullFromStack();
    if (!line) return "<none>";
    std::string s = Text(line);
    _Lfree(line);
    return s;
  }
  bool DirEmpty() const { return std::filesystem::is_empty(dir); }
};

// The count of 2 after the command covers the top buffer alone: "low" sits in the buffer beneath
// and is counted only after DeleteStack.
TEST_F(Redirection, OnlyTheTopBufferFeedsTheCommand) {
  Queue("low");
  CreateStack();
  Queue("b");
  Queue("a");
  Ltemp cmd;
  Lscpy(cmd, "sort");
  EXPECT_EQ(RxRedirectCmd(cmd, 1, 1, nullptr), 0);
  EXPECT_TRUE(DirEmpty());
  EXPECT_EQ(StackQueued(), 2);
  EXPECT_EQ(Pull(), "a");
  EXPECT_EQ(Pull(), "b");
  DeleteStack();
  EXPECT_EQ(StackQueued(), 1);
  EXPECT_EQ(Pull(), "low");
}

TEST_F(Redirection, OutputAsOneValueLosesOnlyItsLastLineFeed) {
  Ltemp cmd, result;
  // The shell's printf turns the escapes into "a", "b" and an empty line; one line feed of the two
  // at the end is removed. The exit code 4 comes back as the return value, and with a result given
  // nothing is queued.
  Lscpy(cmd, "printf 'a\\nb\\n\\n'; exit 4");
  EXPECT_EQ(RxRedirectCmd(cmd, 0, 1, result), 4);
  EXPECT_EQ(Text(result), "a\nb\n");
  EXPECT_TRUE(DirEmpty());
  EXPECT_EQ(StackQueued(), 0);
}

TEST_F(Redirection, LifoOutputComesBackFirst) {
  Queue("old");
  Ltemp cmd;
  // The output has no final line feed, yet "y" still counts as a line. Each line goes on top of
  // the one before, so they come back as y, x and then "old".
  Lscpy(cmd, "printf 'x\\ny'");
  EXPECT_EQ(RxRedirectCmd(cmd, 0, 2, nullptr), 0);
  EXPECT_EQ(Pull(), "y");
  EXPECT_EQ(Pull(), "x");
  EXPECT_EQ(Pull(), "old");
}

}  // namespace
