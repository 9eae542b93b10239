// galliard's streams: files read as lines and written at remembered positions, the file table
// and its limit, the screen and keyboard streams, and the built-ins that use them.
#include "older/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "older/builtins.h"
#include "older/dictionary.h"
#include "older/driver.h"
#include "older/message.h"

namespace {

// Runs the stream built-ins by name against real files in a scratch directory and compares the
// returned text, RC and the shared file table. Calls go through findBuiltin, and a raised message
// is folded into a string such as "JEV836 1", so one comparison can check either a result or an
// error. The fixture gives the dictionary, settings, services and table a known state before a
// test and puts them back afterwards. The table keeps stream positions between calls, so the calls
// inside a test depend on their order.
std::string call(const std::string& name, const std::vector<std::string>& args) {
  std::string result;
  try {
    findBuiltin(name, static_cast<int>(args.size()), args.data(), result, false);
  } catch (const JevRaise& raised) {
    std::string text = "JEV" + std::to_string(raised.number);
    if (!raised.detail.empty()) text += " " + raised.detail;
    return text;
  }
  return result;
}

// A scratch directory with a fresh file table of f slots and a variable level for RC.
class Streams : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/galliard-files-XXXXXX";
    // mkdtemp writes the chosen name over the X characters, so the pattern has to be a writable
    // array and not a string constant.
    dir = ::mkdtemp(pattern);
    resetDictionary();
    // The first dictionary made is kept for the labels; the second is the level where RC is then
    // set and looked up.
    labelDictionary = crDictionary();
    crDictionary();
    // Both copies are taken before useTable changes the table size and before a test installs its
    // own services.
    saved = settings;
    savedServices = builtinServices;
    useTable(5);
    clearTextScreen();
  }
  void TearDown() override {
    // The handles are kept in the table, so the files must be closed before the table is cleared.
    closeAllFiles();
    fileTable.clear();
    settings = saved;
    builtinServices = savedServices;
    resetDictionary();
    std::string command = "rm -rf '" + dir + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
  }
  void useTable(int slots) {
    settings.fileTableSize = slots;
    initFiles();
  }
  std::string path(const std::string& name) const { return dir + "/" + name; }
  void put(const std::string& name, const std::string& bytes) const {
    // The temporary stream is flushed and closed at the end of this statement, so a built-in
    // called next finds all the bytes.
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  std::string contents(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
  static std::string rc() {
    const std::string* v = varValue("RC");
    return v ? *v : "<unset>";
  }
  std::string dir;
  Settings saved;
  BuiltinServices savedServices{};
};

TEST_F(Streams, LinesEndWithLfOrCrLfAndTheLastNeedsNone) {
  put("a.txt", "one\r\ntwo\nthree");
  std::string f = path("a.txt");
  EXPECT_EQ(call("read", {f}), "one");
  EXPECT_EQ(rc(), "0");
  EXPECT_EQ(call("read", {f}), "two");
  EXPECT_EQ(call("read", {f}), "three");
  // Reading at the end of the data also gives an empty line, but RC stays 0; a file that cannot be
  // opened sets -1.
  EXPECT_EQ(call("read", {f}), "");
  EXPECT_EQ(rc(), "0");
  // The lines take 5, 4 and 5 bytes with their line ends, so the position is 14 and "two" starts
  // at 5.
  EXPECT_EQ(call("seek", {f}), "14");
  EXPECT_EQ(call("read", {f, "5"}), "two");  // a position re-reads from there
}

TEST_F(Streams, NulBecomesBlankAndCtrlZEndsTheData) {
  // The length is given because the NUL would otherwise end the text after "a". The first line
  // takes bytes 0 to 3 and the Ctrl-Z is byte 4.
  put("n.txt", std::string("a\0b\n\x1arest\n", 10));
  std::string f = path("n.txt");
  EXPECT_EQ(call("read", {f}), "a b");
  EXPECT_EQ(call("read", {f}), "");
  EXPECT_EQ(call("seek", {f}), "5");  // just behind the Ctrl-Z
  EXPECT_EQ(call("read", {f}), "rest");
}

TEST_F(Streams, LinesLongerThanTheBufferComeInPieces) {
  settings.lineBufferLength = 132;
  std::string longLine(300, 'x');
  put("l.txt", longLine + "\r\nend\n");
  std::string f = path("l.txt");
  // 300 characters come as 132, 132 and 36. The last piece also takes the line end, so the next
  // read gives "end" and no empty line comes between.
  EXPECT_EQ(call("read", {f}), std::string(132, 'x'));
  EXPECT_EQ(call("read", {f}), std::string(132, 'x'));
  EXPECT_EQ(call("read", {f}), std::string(36, 'x'));
  EXPECT_EQ(call("read", {f}), "end");
}

TEST_F(Streams, MissingFileSetsRcAndFreesTheSlot) {
  // With a single slot, a failed open that kept its slot would make the next stream raise JEV836.
  useTable(1);
  EXPECT_EQ(call("read", {path("none")}), "");
  EXPECT_EQ(rc(), "-1");
  EXPECT_FALSE(fileTable[0].name.has_value());
  put("b", "x\n");
  EXPECT_EQ(call("read", {path("b")}), "x");
  // FINISH gives the slot back. Without it the write below would meet a full table and not the
  // missing directory it is meant to test.
  EXPECT_EQ(call("finish", {path("b")}), "");
  EXPECT_EQ(call("write", {dir + "/no/such/dir/f", "text"}), "");
  EXPECT_FALSE(fileTable[0].name.has_value());
  EXPECT_EQ(call("size", {path("none")}), "");
  EXPECT_EQ(call("size", {path("b")}), "2");
}

TEST_F(Streams, TheTableHoldsOnlyFStreams) {
  useTable(1);
  put("a", "1\n");
  put("b", "2\n");
  EXPECT_EQ(call("read", {path("a")}), "1");
  // The detail of the message is the size of the table, here 1.
  EXPECT_EQ(call("read", {path("b")}), "JEV836 1");
  EXPECT_EQ(call("finish", {path("A")}), "");  // names match in any case
  EXPECT_EQ(call("read", {path("b")}), "2");
  EXPECT_EQ(call("finish", {"never used"}), "");
}

TEST_F(Streams, ClosedStreamsReopenAtTheirPosition) {
  put("c", "first\nsecond\n");
  std::string f = path("c");
  EXPECT_EQ(call("read", {f}), "first");
  // Closing drops the handle but keeps the slot and its position, 6 after "first" and its line
  // end, so the next read opens the file again and goes on there.
  closeAllFiles();  // as before every command
  EXPECT_EQ(fileTable[0].handle, -1);
  EXPECT_EQ(call("read", {f}), "second");
}

TEST_F(Streams, WritesGoWhereThePositionSaysAndNeverShorten) {
  std::string f = path("w");
  EXPECT_EQ(call("write", {f, "line1", "eol"}), "line1");
  EXPECT_EQ(call("write", {f, "line2", "EOL"}), "line2");
  EXPECT_EQ(call("seek", {f}), "12");
  // FINISH forgets the stream with its position 12, so the next write has to find its place anew.
  EXPECT_EQ(call("finish", {f}), "");
  EXPECT_EQ(contents("w"), "line1\nline2\n");
  // A new stream on an existing file continues at its end.
  EXPECT_EQ(call("write", {f, "line3"}), "line3");
  EXPECT_EQ(contents("w"), "line1\nline2\nline3");
  // SEEK chooses the place: overwriting leaves the rest.
  EXPECT_EQ(call("seek", {f, "0"}), "0");
  EXPECT_EQ(call("write", {f, "LINE"}), "LINE");
  // LINE covers bytes 0 to 3, then the eof option puts a Ctrl-Z over the old "1" at byte 4. The
  // position is then 5 and the later bytes stay.
  EXPECT_EQ(call("write", {f, "", "eof"}), "");
  EXPECT_EQ(contents("w"), "LINE\x1a\nline2\nline3");
  EXPECT_EQ(call("seek", {f, "-1"}), "5");  // a negative position only reads it
}

TEST_F(Streams, ReadAndWriteOnOneStream) {
  put("rw", "abc\ndef\n");
  std::string f = path("rw");
  EXPECT_EQ(call("read", {f}), "abc");
  // After "abc" and its line end the position is 4, so XY replaces "de" and leaves the "f".
  EXPECT_EQ(call("write", {f, "XY"}), "XY");  // reopened for writing at the position
  EXPECT_EQ(contents("rw"), "abc\nXYf\n");
  // Reading through a stream open for writing is an error, not an empty line.
  EXPECT_EQ(call("read", {f}), "");
  EXPECT_EQ(rc(), "-1");
  EXPECT_EQ(fileTable[0].mode, FILE_WRITING);
}

TEST_F(Streams, DosNamesFindFilesInAnyCase) {
  put("Data.TXT", "found\n");
  EXPECT_EQ(call("read", {dir + "\\data.txt"}), "found");
  // The drive letter is ignored when the file is looked up but counts in the stream's name. A
  // shared slot would already stand at the end of the data and give an empty line.
  EXPECT_EQ(call("read", {"c:" + dir + "/DATA.txt"}), "found");  // its own slot
}

TEST_F(Streams, ScreenCellsByPosition) {
  // A position counts cells in rows of 80, so 160 is row 2, column 0, and two characters later the
  // cursor is at column 2.
  EXPECT_EQ(call("seek", {"screen", "160"}), "160");
  EXPECT_EQ(call("write", {"SCREEN", "hi", "31"}), "hi");
  EXPECT_EQ(textScreen.cell[160].ch, 'h');
  EXPECT_EQ(textScreen.cell[161].ch, 'i');
  EXPECT_EQ(textScreen.cell[161].attr, 31);
  EXPECT_EQ(textScreen.row, 2);
  EXPECT_EQ(textScreen.column, 2);
  EXPECT_EQ(call("write", {"screen", "!"}), "!");
  EXPECT_EQ(textScreen.cell[162].attr, 7);
  // A read goes to the end of the row: 3 characters and 77 blanks make 80, which moves the
  // position from 160 to 240.
  EXPECT_EQ(call("read", {"screen", "160"}), "hi!" + std::string(77, ' '));
  EXPECT_EQ(call("seek", {"screen"}), "240");
  EXPECT_EQ(call("write", {"screen", "z", "", "x"}), "JEV842");
  EXPECT_EQ(call("write", {"screen", "z", "256"}), "JEV842");
  textScreen.cell[1999].ch = 'Q';
  // Cell 1999 is the last of 25 rows of 80, so only one character is left to read.
  EXPECT_EQ(call("read", {"screen", "1999"}), "Q");
  EXPECT_EQ(call("seek", {"screen", "1999"}), "1999");
  EXPECT_EQ(call("write", {"screen", "ab"}), "ab");  // the cell past the screen is dropped
  EXPECT_EQ(textScreen.cell[1999].ch, 'a');
}

TEST_F(Streams, KeyboardGivesSingleKeys) {
  // Being static, the string can be used by the lambda below without a capture.
  static std::string keys;
  keys = "yn";
  builtinServices.readKey = [] {
    int k = keys[0];
    keys.erase(0, 1);
    return k;
  };
  EXPECT_EQ(call("read", {"keyboard"}), "y");
  EXPECT_EQ(call("read", {"KEYBOARD"}), "n");
  // The position of the keyboard stream is the number of keys read so far.
  EXPECT_EQ(call("seek", {"keyboard"}), "2");
  EXPECT_EQ(call("read", {"keyboard", "1"}), "JEV842");
  EXPECT_EQ(call("read", {"con", "1"}), "JEV842");
  EXPECT_EQ(call("read", {}), "JEV842");
  EXPECT_EQ(call("write", {"f"}), "JEV842");
  EXPECT_EQ(call("seek", {"f", "x"}), "JEV827 x");
}

TEST_F(Streams, DirscanListsQueuesAndFilters) {
  put("A.TXT", "12345");
  put("B.DAT", "1");
  put(".hid", "");
  ASSERT_EQ(::mkdir(path("SUB").c_str(), 0755), 0);
  std::tm when{};
  when.tm_year = 99;
  when.tm_mon = 5;
  when.tm_mday = 15;
  when.tm_hour = 10;
  when.tm_min = 20;
  when.tm_sec = 31;
  // A value of -1 lets mktime work out daylight saving itself, so the local hour comes back as 10.
  when.tm_isdst = -1;
  utimbuf times{std::mktime(&when), std::mktime(&when)};
  // The times are set once all entries exist. The 31 seconds are listed as 30, since the listing
  // shows even seconds.
  for (const char* name : {"A.TXT", "B.DAT", ".hid", "SUB"}) ::utime(path(name).c_str(), &times);

  static std::vector<std::string> lines;
  lines.clear();
  builtinServices.sayLine = [](std::string_view text, bool) { lines.emplace_back(text); };
  EXPECT_EQ(call("dirscan", {dir + "/*.txt"}), "");
  EXPECT_EQ(lines, std::vector<std::string>{"A.TXT 5 32 6-15-99 10:20:30"});

  lines.clear();
  call("dirscan", {dir + "/*.*"});
  // The pattern *.* also matches SUB, which has no dot. The hidden file shows 34, which is 32 plus
  // 2 for hidden.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       ".hid 0 34 6-15-99 10:20:30", "A.TXT 5 32 6-15-99 10:20:30",
                       "B.DAT 1 32 6-15-99 10:20:30", "SUB 0 16 6-15-99 10:20:30 <DIR>"}));
  lines.clear();
  call("dirscan", {dir + "/*", "32"});  // no hidden or directory bit: plain files only
  EXPECT_EQ(lines.size(), 2u);
  lines.clear();
  call("dirscan", {dir + "/*", "-16"});  // only entries sharing the directory bit
  EXPECT_EQ(lines, std::vector<std::string>{"SUB 0 16 6-15-99 10:20:30 <DIR>"});

  static std::vector<std::pair<std::string, int>> queued;
  queued.clear();
  builtinServices.addQueue = [](std::string line, int mode, int queue) {
    // Mode and queue are packed into one number: LIFO gives mode 1 on queue 0, so 10, and FIFO
    // gives 0.
    queued.emplace_back(line, mode * 10 + queue);
  };
  call("dirscan", {dir + "/?.dat", "", "LIFO"});
  call("dirscan", {dir + "/a.*", "", "fifo"});
  EXPECT_EQ(queued, (std::vector<std::pair<std::string, int>>{{"B.DAT 1 32 6-15-99 10:20:30", 10},
                                                              {"A.TXT 5 32 6-15-99 10:20:30", 0}}));
  EXPECT_EQ(call("dirscan", {"*", "64"}), "JEV842");
  EXPECT_EQ(call("dirscan", {"*", "", "stack"}), "JEV842");
}

TEST_F(Streams, DirectoryChangesAndReports) {
  char here[4096];
  ASSERT_NE(::getcwd(here, sizeof here), nullptr);
  EXPECT_EQ(call("directory", {}), std::string(here));
  ::mkdir(path("d").c_str(), 0755);
  char real[4096];
  // The current directory is reported with links resolved, so the expected path is resolved too.
  ASSERT_NE(::realpath(path("d").c_str(), real), nullptr);
  EXPECT_EQ(call("directory", {"c:" + path("d")}), std::string(real));
  EXPECT_EQ(call("directory", {path("missing")}), std::string(real));  // unchanged
  // The working directory belongs to the whole process, and TearDown removes the one entered here,
  // so the test has to go back.
  EXPECT_EQ(::chdir(here), 0);
}

}  // namespace
