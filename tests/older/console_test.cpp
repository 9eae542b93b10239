// Console lines, keyboard reading, line reading from a handle, and the line queues.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "older/console.h"

namespace {

const std::string lineFile = ::testing::TempDir() + "console_test_lines_" +
                             std::to_string(getpid()) + ".txt";

// Every line readLine gives for the file, with "<end>" for the end of the data.
std::vector<std::string> linesOf(const std::string& data, int maximum) {
  // Binary mode keeps the CR bytes as given, and the temporary stream is closed before the file is
  // opened for reading.
  std::ofstream(lineFile, std::ios::binary) << data;
  int fd = open(lineFile.c_str(), O_RDONLY);
  std::vector<std::string> out;
  std::vector<char> buffer(static_cast<size_t>(maximum));
  // If readLine never reported the end, the loop would stop after 50 reads without "<end>", and
  // the comparison would fail instead of hanging.
  for (int guard = 0; guard < 50; ++guard) {
    int n = readLine(fd, buffer.data(), maximum);
    if (n < 0) {
      out.push_back("<end>");
      break;
    }
    // The length comes from the returned count. The buffer has exactly maximum bytes, so a full
    // line leaves no room for a terminator.
    out.emplace_back(buffer.data(), static_cast<size_t>(n));
  }
  close(fd);
  return out;
}

struct LineCase {
  const char* what;
  std::string data;
  int maximum;
  std::vector<std::string> lines;
};

TEST(ReadLine, SplitsAtLineEnds) {
  const LineCase cases[] = {
      {"CR LF and LF end lines", "ab\r\ncd\nef\r\n", 10, {"ab", "cd", "ef", "<end>"}},
      {"a last line without a line end", "ab\ncd", 10, {"ab", "cd", "<end>"}},
      {"a line of exactly the buffer length is not split",
       "abcd\r\nef\n",
       4,
       {"abcd", "ef", "<end>"}},
      {"a longer line comes in pieces", "abcdefg\n", 4, {"abcd", "efg", "<end>"}},
      {"a CR as the last byte of the data ends the line", "ab\r", 10, {"ab", "<end>"}},
      {"a CR LF right behind a full buffer", "abcd\r\nx", 4, {"abcd", "x", "<end>"}},
      {"a Ctrl-Z at the start of a read ends the data", "ab\n\x1azz\n", 10, {"ab", "<end>"}},
      {"an empty line", "\n\nx\n", 10, {"", "", "x", "<end>"}},
      {"an empty file", "", 10, {"<end>"}},
  };
  for (const LineCase& c : cases) EXPECT_EQ(linesOf(c.data, c.maximum), c.lines) << c.what;
}

TEST(ReadLine, CtrlZSkipsOnlyItself) {
  std::ofstream(lineFile, std::ios::binary) << "\x1a"
                                            << "next\n";
  int fd = open(lineFile.c_str(), O_RDONLY);
  char buffer[10];
  EXPECT_EQ(readLine(fd, buffer, 10), -1);
  EXPECT_EQ(lseek(fd, 0, SEEK_CUR), 1);
  close(fd);
}

// The queues outlive a single test, so they are emptied on both sides of it.
class Queues : public ::testing::Test {
 protected:
  void SetUp() override { clearQueues(); }
  void TearDown() override { clearQueues(); }
};

// The second argument chooses the end: 1 puts a line at the head, 0 at the tail. With c and d
// appended and e pushed, the order is e, c, d.
TEST_F(Queues, PushIsLifoAndQueueIsFifo) {
  Add_que("a", 1, 0);
  Add_que("b", 1, 0);
  EXPECT_EQ(queueCount(0), 2);
  EXPECT_EQ(Pull_que(0), "b");
  EXPECT_EQ(Pull_que(0), "a");
  Add_que("c", 0, 0);
  Add_que("d", 0, 0);
  Add_que("e", 1, 0);
  EXPECT_EQ(Pull_que(0), "e");
  EXPECT_EQ(Pull_que(0), "c");
  EXPECT_EQ(Pull_que(0), "d");
  EXPECT_EQ(queueCount(0), 0);
}

TEST_F(Queues, EmptyQueueGivesEmptyStringAndKeepsCountZero) {
  EXPECT_EQ(Pull_que(0), "");
  EXPECT_EQ(queueCount(0), 0);
  Add_que("x", 0, 0);
  EXPECT_EQ(Pull_que(0), "x");
  EXPECT_EQ(Pull_que(0), "");
  EXPECT_EQ(queueCount(0), 0);
  Add_que("after", 0, 0);  // the tail was reset with the last line
  EXPECT_EQ(Pull_que(0), "after");
}

TEST_F(Queues, TheTwoQueuesAreSeparateAndLinesMayHoldNul) {
  // The explicit length is needed because a string built from the bare literal would stop at the
  // NUL.
  Add_que(std::string("a\0b", 3), 0, 1);
  Add_que("zero", 0, 0);
  EXPECT_EQ(queueCount(1), 1);
  EXPECT_EQ(Pull_que(1), std::string("a\0b", 3));
  EXPECT_EQ(Pull_que(0), "zero");
}

// Runs readInput on the given keys as standard input and returns the line and what it wrote.
std::pair<std::string, std::string> keyboard(const std::string& keys, bool echo) {
  int pipeFds[2];
  EXPECT_EQ(pipe(pipeFds), 0);
  // Nobody reads yet, so the keys must fit in the pipe's buffer, or this write would block.
  EXPECT_EQ(write(pipeFds[1], keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  // With the last write end closed, a read past the keys gives end of file instead of waiting.
  close(pipeFds[1]);
  // Descriptor 0 is swapped for the pipe and put back from this copy after the read.
  int savedIn = dup(0);
  dup2(pipeFds[0], 0);
  close(pipeFds[0]);
  char buffer[133];
  ::testing::internal::CaptureStdout();
  readInput(buffer, echo);
  std::string shown = ::testing::internal::GetCapturedStdout();
  dup2(savedIn, 0);
  close(savedIn);
  // The line is taken up to its NUL, so readInput has to terminate it.
  return {buffer, shown};
}

TEST(Keyboard, WithoutEchoEveryKeyShowsAsABlank) {
  auto [line, shown] = keyboard("abc\r", false);
  EXPECT_EQ(line, "abc");
  EXPECT_EQ(shown, "   \r\n");
}

// Traced: the first backspace rings, "ab" shows two blanks, the next backspace writes "\b \b",
// then c and the tab show a blank each. The tab is also stored as a blank.
TEST(Keyboard, BackspaceRemovesAndRingsOnAnEmptyLine) {
  auto [line, shown] = keyboard("\bab\bc\t\n", false);
  EXPECT_EQ(line, "ac ");
  EXPECT_EQ(shown, "\a  \b \b  \r\n");
}

TEST(Keyboard, WithEchoALineStopsAt129Characters) {
  auto [line, shown] = keyboard(std::string(140, 'x') + "\nnext\n", true);
  EXPECT_EQ(line, std::string(129, 'x'));
  EXPECT_EQ(shown, "");
}

TEST(Keyboard, EndOfInputGivesAnEmptyLine) {
  auto [line, shown] = keyboard("", true);
  EXPECT_EQ(line, "");
}

TEST(Console, SayLineWritesToStandardOutput) {
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(sayLine("one", true), 1);
  EXPECT_EQ(sayLine("two", false), 1);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "one\ntwo");
  EXPECT_TRUE(outputWritten);
}

}  // namespace

namespace {

TEST(ReadLine, FromADeviceOneByteAtATime) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const std::string data =
      "ab\r\ncd\nlonger line\x1a"
      "after";
  ASSERT_EQ(write(fds[1], data.data(), data.size()), static_cast<ssize_t>(data.size()));
  close(fds[1]);
  char buffer[6];
  std::vector<std::string> lines;
  for (int n; (n = readLine(fds[0], buffer, 6)) >= 0;)
    lines.emplace_back(buffer, static_cast<size_t>(n));
  close(fds[0]);
  // A Ctrl-Z ends the line typed before it; a console goes on being read after it.
  EXPECT_EQ(lines, (std::vector<std::string>{"ab", "cd", "longer", " line", "after"}));
}

}  // namespace
