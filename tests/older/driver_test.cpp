// The driver's options, child processes, program lookup and the tokenized image.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "older/command.h"
#include "older/driver.h"
#include "older/image.h"
#include "older/message.h"
#include "older/tokenizer.h"

namespace {

namespace fs = std::filesystem;

// One command line, what parseOptions must leave of it, and the settings it must produce. The row
// "prog ((2k 10f 300r c" leaves "prog " with its blank and gives 10 files, 2 * 1024 = 2048 heap
// bytes, a buffer of 300 and tokenizing only.
struct OptionCase {
  const char* line;
  const char* command;  // what stays of the command line
  int files, heap, buffer;
  bool tokenizeOnly;
};

class Options : public ::testing::TestWithParam<OptionCase> {};

TEST_P(Options, AreCutOffAndTaken) {
  const OptionCase& c = GetParam();
  // settings is a global, so each row starts from the defaults; otherwise the 10 files of one row
  // would still stand in the next.
  settings = Settings{};
  std::string line = c.line;
  // The line is shortened in place, which is why the row's text is first copied into a string.
  parseOptions('(', line);
  EXPECT_EQ(line, c.command);
  EXPECT_EQ(settings.fileTableSize, c.files);
  EXPECT_EQ(settings.residentHeapBytes, c.heap);
  EXPECT_EQ(settings.lineBufferLength, c.buffer);
  EXPECT_EQ(settings.tokenizeOnly, c.tokenizeOnly);
}

// A refused option leaves the line whole, but what was read before it stays in force: "((10f x"
// keeps its text and still sets 10 files. Where c is accepted it stands last; with 5f behind it
// neither takes effect. Some values are adjusted instead of refused: 100r stays at 256 and 100k
// becomes 63 * 1024 = 64512, while 0f and 99999r are refused.
INSTANTIATE_TEST_SUITE_P(
    Lines, Options,
    ::testing::Values(OptionCase{"prog a b", "prog a b", 5, 24576, 256, false},
                      OptionCase{"prog a b ((10f", "prog a b ", 10, 24576, 256, false},
                      OptionCase{"prog ((f10", "prog ((f10", 5, 24576, 256, false},
                      OptionCase{"prog ((100r", "prog ", 5, 24576, 256, false},
                      OptionCase{"prog ((300R", "prog ", 5, 24576, 300, false},
                      OptionCase{"prog ((c", "prog ", 5, 24576, 256, true},
                      OptionCase{"prog ((c 5f", "prog ((c 5f", 5, 24576, 256, false},
                      OptionCase{"prog ((100k", "prog ", 5, 64512, 256, false},
                      OptionCase{"prog ((2k 10f 300r c", "prog ", 10, 2048, 300, true},
                      OptionCase{"prog ((10f x", "prog ((10f x", 10, 24576, 256, false},
                      OptionCase{"prog ((0f", "prog ((0f", 5, 24576, 256, false},
                      OptionCase{"prog ((99999r", "prog ((99999r", 5, 24576, 256, false},
                      OptionCase{"prog (a) ((", "prog (a) ", 5, 24576, 256, false}));

// The list is the child's whole argument vector, its own name first. A failed start gives -2,
// which no exit status from 0 to 255 can be mistaken for.
TEST(ExecProgram, ReturnsTheExitCodeOrTheStartFailure) {
  EXPECT_EQ(execProgram("/bin/sh", {"sh", "-c", "exit 3"}), 3);
  EXPECT_EQ(execProgram("/bin/sh", {"sh", "-c", "exit 0"}), 0);
  EXPECT_EQ(execProgram("/no/such/program", {"x"}), -2);
}

TEST(BreakHandling, AnInterruptOnlySetsTheFlag) {
  breakPending = 0;
  setBreakVectors();
  // raise returns only after the handler has run, so the flag can be checked at once. Without
  // setBreakVectors before it, the default action of SIGINT would end the test process.
  std::raise(SIGINT);
  EXPECT_EQ(breakPending, 1);
  resetBreakVectors();
  breakPending = 0;
}

TEST(HostPoints, GalliardHasNoHost) {
  EXPECT_EQ(hostCall(1, "dir", 0), 1);
  EXPECT_EQ(hostCall(3, "line", 1), -1);
  EXPECT_EQ(extQuery("x"), 0);
}

// A fresh directory as the current one, put back afterwards.
class InDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    before = fs::current_path();
    // The process id keeps test processes running at the same time apart; remove_all clears what
    // an earlier process with the same id may have left.
    dir = fs::path(::testing::TempDir()) / ("galliard_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "bin");
    fs::current_path(dir);
    const char* p = std::getenv("PATH");
    // Copied into a string because a later setenv may invalidate the pointer from getenv. A PATH
    // that was not set comes back as an empty one.
    savedPath = p ? p : "";
  }
  // gtest runs this after a failed assertion too, so neither PATH nor the current directory leaks
  // into the next test. The process steps out of the directory before it is deleted.
  void TearDown() override {
    setenv("PATH", savedPath.c_str(), 1);
    fs::current_path(before);
    fs::remove_all(dir);
  }
  // Binary mode keeps line ends, NUL and Ctrl-Z as given. An existing file is replaced, and the
  // temporary stream closes at the end of the statement, so the file is complete when the caller
  // goes on.
  static void write(const fs::path& name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
  }
  static std::string read(const fs::path& name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path before, dir;
  std::string savedPath;
};

using Lookup = InDirectory;

TEST_F(Lookup, FindsRexxProgramsHereThenAlongThePath) {
  // The stored names differ in case: "here" must reach HERE.BAT and "@LOW args" must reach
  // low.bat, with the @ and everything behind the first word left out of the search.
  write("HERE.BAT", "/* rexx */");
  write("low.bat", ":/* rexx */");
  write("BATCH.BAT", "echo off");
  write("bin/THERE.BAT", "/**/");
  // PATH holds bin alone, so programs installed on the machine cannot answer a lookup.
  setenv("PATH", (dir / "bin").c_str(), 1);
  std::string path;
  EXPECT_TRUE(findRexxProgram("here", path));
  EXPECT_EQ(path, "HERE.BAT");
  EXPECT_TRUE(findRexxProgram("@LOW args", path));
  EXPECT_EQ(path, "low.bat");
  EXPECT_TRUE(findRexxProgram("there", path));
  EXPECT_EQ(path, (dir / "bin" / "THERE.BAT").string());
  EXPECT_TRUE(findRexxProgram("here.bat", path));
  EXPECT_FALSE(findRexxProgram("batch", path));  // not a REXX program
  EXPECT_FALSE(findRexxProgram("here.exe", path));  // another extension
  EXPECT_FALSE(findRexxProgram("./there", path));  // a directory is searched alone
  EXPECT_FALSE(findRexxProgram("none", path));
}

using Image = InDirectory;

TEST_F(Image, IsAppendedThenLoadedWithTheSameTokens) {
  const std::string text = "/* p */\r\nsay 'hi' x.y; loop:\r\n";
  write("P.BAT", text);
  // A time far in the past shows whether metaOut puts the file's time back; with the current time
  // a changed stamp could go unnoticed.
  struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
  utimensat(AT_FDCWD, "P.BAT", old, 0);

  bool needCtrlZ = false;
  // There is no image yet, so metaIn fails, but it reports through needCtrlZ that the text lacks a
  // closing Ctrl-Z. metaOut is handed that answer below.
  EXPECT_FALSE(metaIn("P.BAT", needCtrlZ, true));
  EXPECT_TRUE(needCtrlZ);
  tokenize("P.BAT", false);
  TokenProgram made = curProgram;
  std::vector<std::string> madeTexts;
  // The texts are kept as strings of their own, so they outlast freeTokens and the reload that
  // replaces curProgram.
  for (const Token& t : made.tokens) madeTexts.push_back(tokenText(t));
  metaOut("P.BAT", true, needCtrlZ);

  std::string bytes = read("P.BAT");
  // The 13 bytes are the Ctrl-Z, six bytes in front of the literals and tokens, and six behind
  // them.
  ASSERT_GT(bytes.size(), text.size() + 13);
  EXPECT_EQ(bytes.substr(0, text.size()), text);
  EXPECT_EQ(bytes[text.size()], '\x1a');
  EXPECT_EQ(bytes.substr(text.size() + 1, 2), std::string("\x2f\0", 2));
  EXPECT_EQ(bytes.substr(bytes.size() - 4, 2), std::string("\x04\0", 2));
  struct stat st {};
  stat("P.BAT", &st);
  EXPECT_EQ(st.st_mtime, 1000000000);

  // Emptied first, so the tokens compared below can come only from the file.
  freeTokens();
  EXPECT_TRUE(metaIn("P.BAT", needCtrlZ, true));
  EXPECT_FALSE(needCtrlZ);
  ASSERT_EQ(curProgram.tokens.size(), made.tokens.size());
  for (size_t i = 0; i < made.tokens.size(); ++i) {
    EXPECT_EQ(curProgram.tokens[i].flags, made.tokens[i].flags);
    EXPECT_EQ(tokenText(curProgram.tokens[i]), madeTexts[i]);
  }
  EXPECT_EQ(tokenText(curProgram.tokens[1]), "hi");
  EXPECT_EQ(tokenText(curProgram.tokens[3]), "x.y");

  // The tokenizer stops at the Ctrl-Z, so the text still tokenizes as before.
  tokenize("P.BAT", false);
  EXPECT_EQ(curProgram.tokens.size(), made.tokens.size());
}

TEST_F(Image, BadTrailersAndShortFilesHaveNone) {
  bool needCtrlZ = false;
  write("S.BAT", "/*");
  EXPECT_FALSE(metaIn("S.BAT", needCtrlZ, true));
  EXPECT_TRUE(needCtrlZ);
  write("Z.BAT", "/* */\x1a");
  EXPECT_FALSE(metaIn("Z.BAT", needCtrlZ, true));
  EXPECT_FALSE(needCtrlZ);
  // The length is given because the bytes contain NUL: 5 of text, the Ctrl-Z and 6 of trailer make
  // 12.
  write("V.BAT", std::string("/* */\x1a\x67\x77\x03\x00\x10\x00", 12));  // version 3
  EXPECT_FALSE(metaIn("V.BAT", needCtrlZ, true));
  EXPECT_TRUE(needCtrlZ);
  // The last two bytes are 7FFFh = 32767, low byte first, in a file of 12 bytes.
  write("D.BAT", std::string("/* */\x1a\x67\x77\x04\x00\xff\x7f", 12));  // distance past the start
  EXPECT_FALSE(metaIn("D.BAT", needCtrlZ, true));
  // One token behind an empty literal block: each must be a token the tokenizer writes.
  struct {
    const char* token;
    bool loads;
  } tokens[] = {{"\x08\x02\x21\x00", true},  // the end of the program
                {"\x02\x00\x09\x00", false},  // a text offset outside the literal block
                {"\x01\x00\x63\x00", false},  // keyword row 99
                {"\x80\x00\x1b\x00", false},  // operator code 27
                {"\x00\x40\x21\x00", false}};  // unknown flags
  for (const auto& t : tokens) {
    // The distance 10h = 16 covers the 6 trailer bytes, the 4 of the token and the 6 before it,
    // back to just behind the Ctrl-Z. Only the token differs between rows, so it alone decides the
    // result.
    write("N.BAT", "/* */\x1a" + std::string("\x2f\x00\x00\x00\x04\x00", 6) +
                       std::string(t.token, 4) + std::string("\x67\x77\x04\x00\x10\x00", 6));
    EXPECT_EQ(metaIn("N.BAT", needCtrlZ, true), t.loads) << t.token;
  }
  EXPECT_FALSE(metaIn("missing.BAT", needCtrlZ, true));
}

TEST_F(Image, TextsWithNulAreNotKeptAndFailuresCanBeReported) {
  write("P.BAT", "/* */ say '00'x\n");
  tokenize("P.BAT", false);
  // With false as the second argument the failure is silent and the file keeps its bytes; with
  // true the same failure raises 830 and names the file.
  metaOut("P.BAT", false, true);
  EXPECT_EQ(read("P.BAT"), "/* */ say '00'x\n");
  try {
    metaOut("P.BAT", true, true);
    FAIL();
  } catch (const JevRaise& raised) {
    EXPECT_EQ(raised.number, 830);
    EXPECT_EQ(raised.detail, "P.BAT");
  }
}

}  // namespace
