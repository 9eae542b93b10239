// DIRSCAN on a fresh machine whose drive C: is a scratch directory: listings, options, the
// checksum, sorting and every message with its exit code.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "commands/dirscan/dirscan.h"
#include "platform/dos.h"

namespace fs = std::filesystem;

namespace {

struct File {
  std::string name;  // relative to the drive's root; a trailing "/" makes a directory
  std::string content;
  const char* stamp;  // local time "YYYY-MM-DD hh:mm:ss"
};

struct Result {
  std::string out, err;
  int rc;
};

// A scratch drive with the files, and DIRSCAN run on it with a command tail.
class Drive {
 public:
  explicit Drive(const std::vector<File>& files) {
    char tmpl[] = "/tmp/dirscan-XXXXXX";
    root_ = mkdtemp(tmpl);
    for (const File& f : files) {
      fs::path p = root_ / f.name;
      if (f.name.back() == '/') {
        fs::create_directories(p);
      } else {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << f.content;
      }
      std::tm tm{};
      strptime(f.stamp, "%Y-%m-%d %H:%M:%S", &tm);
      tm.tm_isdst = -1;
      timeval tv[2] = {{mktime(&tm), 0}, {mktime(&tm), 0}};
      utimes(p.c_str(), tv);
    }
  }
  ~Drive() { fs::remove_all(root_); }

  // Runs on the machine before DIRSCAN starts (environment, clock, current directory).
  std::function<void(pc::Machine&)> setup;

  // With leave_paragraphs, all free memory but that much is taken before DIRSCAN starts.
  Result run(const std::string& tail, int leave_paragraphs = -1) {
    auto m = pc::boot();
    m->dos->drive_root = root_.string();
    if (setup) setup(*m);
    Result r;
    m->console_out = [&](int handle, const char* data, size_t n) {
      (handle == 2 ? r.err : r.out).append(data, n);
    };
    auto squeeze = [&](uint16_t psp) {
      if (leave_paragraphs < 0) return;
      pc::Regs g;
      g.ax = 0x4800;
      g.bx = 0xFFFF;
      pc::int_call(*m, 0x21, g);
      uint16_t seg, largest;
      pc::dos_alloc(*m, uint16_t(g.bx - leave_paragraphs - 1), psp, seg, largest);
    };
    EXPECT_EQ(pc::exec_program(*m, "dirscan", tail, squeeze), 0);
    r.rc = m->dos->child_code;
    return r;
  }

 fs::path path(const std::string& name) const { return root_ / name; }

 private:
  fs::path root_;
};

const std::vector<File> kFiles = {
    {"EMPTY.DAT", "", "2000-01-01 00:00:00"},
    {"A", "A", "1999-12-31 23:59:58"},
    {"ABCD", "ABCD", "2001-02-03 04:05:06"},
    {"ABCDE.TXT", "ABCDE", "2001-02-03 04:05:08"},
    {"PROG.C", "int main;", "2010-06-15 12:00:00"},
    {"PROG.EXE", "MZ", "2010-06-15 12:00:02"},
    {"SUB/", "", "2005-05-05 05:05:04"},
    {"SUB/INNER.TXT", "inner", "2005-05-05 05:05:06"},
    {"SUB/DEEP/", "", "2005-05-05 05:05:04"},
    {"SUB/DEEP/LOW.TXT", "low", "2006-06-06 06:06:06"},
};

struct Case {
  const char* tail;
  const char* out;
  const char* err;
  int rc;
};

class Listing : public ::testing::TestWithParam<Case> {};

TEST_P(Listing, PrintsWhatTheOptionsAsk) {
  Drive d(kFiles);
  const Case& c = GetParam();
  Result r = d.run(c.tail);
  EXPECT_EQ(r.out, c.out) << c.tail;
  EXPECT_EQ(r.err, c.err) << c.tail;
  EXPECT_EQ(r.rc, c.rc) << c.tail;
}

INSTANTIATE_TEST_SUITE_P(
    Dirscan, Listing,
    ::testing::Values(
        // The checksum of an empty file, and the year 2000 printed as 100.
        Case{" EMPTY.DAT ( CHECKSUM", "EMPTY    DAT        0  01/01/100  00:00:00  BABBAB\n", "", 0},
        // One to three bytes are padded with zeros to a word; a fifth byte starts another.
        Case{" A* ( CHECKSUM",
             "A                   1  12/31/99  23:59:58  CIBBAB\n"
             "ABCD                4  02/03/101  04:05:06  COVJUR\n"
             "ABCDE    TXT        5  02/03/101  04:05:08  KILDEV\n",
             "", 0},
        // No specification lists *.* of the current directory; directories only with DIRECTORY.
        Case{" ( FNAME", "A\nABCD\nABCDE\nEMPTY\nPROG\nPROG\n", "", 0},
        Case{"",
             "A                   1  12/31/99  23:59:58\n"
             "ABCD                4  02/03/101  04:05:06\n"
             "ABCDE    TXT        5  02/03/101  04:05:08\n"
             "EMPTY    DAT        0  01/01/100  00:00:00\n"
             "PROG     C          9  06/15/110  12:00:00\n"
             "PROG     EXE        2  06/15/110  12:00:02\n",
             "", 0},
        // A name without an extension lists it with any extension; a directory lists its files.
        Case{" PROG ( FTYPE", "PROG     C\nPROG     EXE\n", "", 0},
        Case{" SUB ( S", "INNER    TXT        5\n", "", 0},
        Case{" ( DIR FNAME", "SUB\n", "", 0},
        // Abbreviations: S is SIZE, H is HEADER, NOH is NOHEADER, SORT is SORTA, AR is ARCHIVE.
        Case{" PROG.* ( H S", "Name     Ext     Size\nPROG     C          9\nPROG     EXE        2\n", "", 0},
        Case{" PROG.* ( H NOH FT", "PROG     C\nPROG     EXE\n", "", 0},
        Case{" ( SORT SIZE FN", "EMPTY\nA\nPROG\nABCD\nABCDE\nPROG\n", "", 0},
        Case{" ( AR FN", "A\nABCD\nABCDE\nEMPTY\nPROG\nPROG\n", "", 0},
        // D is DATE, not DIRECTORY; of several column levels the widest wins, in any order.
        Case{" PROG.* ( FN D",
             "PROG     C          9  06/15/110  12:00:00\nPROG     EXE        2  06/15/110  12:00:02\n",
             "", 0},
        Case{" PROG.C ( S FN", "PROG     C          9\n", "", 0},
        Case{" PROG.C ( FE FN", "PROG     C\n", "", 0},
        Case{" ( NO", "", "DIRSCAN Error 120: Invalid parameter: 'NO'\n", 24},
        Case{" ( SIN", "", "DIRSCAN Error 120: Invalid parameter: 'SIN'\n", 24},
        // After SORTA, S is the sort key SIZE; SYSTEM is no key and selects system files.
        Case{" ( SORTA NAME S FN", "A\nABCD\nABCDE\nEMPTY\nPROG\nPROG\n", "", 0},
        Case{" ( SORTA NAME SYSTEM", "", "DIRSCAN Error 135: File(s) not found\n", 28},
        Case{" ( SORTD DATE FN", "PROG\nPROG\nABCDE\nABCD\nEMPTY\nA\n", "", 0},
        Case{" ( SORTA TYPE NAME FT",
             "A\nABCD\nPROG     C\nEMPTY    DAT\nPROG     EXE\nABCDE    TXT\n", "", 0},
        // SINCE and BEFORE read years as the listing prints them; a bad date is read as an option.
        Case{" ( SINCE 1/1/101 FN", "ABCD\nABCDE\nPROG\nPROG\n", "", 0},
        Case{" ( SINCE 1/1/100 BEFORE 2/3/101 FN", "EMPTY\n", "", 0},
        Case{" ( BEFORE 1/1/100 FN", "A\n", "", 0},
        Case{" ( SINCE 1/1/00 FN", "", "DIRSCAN Error 135: File(s) not found\n", 28},
        Case{" ( SINCE 1/1/208", "", "DIRSCAN Error 120: Invalid parameter: '1/1/208'\n", 24},
        Case{" ( SINCE 13/1/99", "", "DIRSCAN Error 120: Invalid parameter: '13/1/99'\n", 24},
        Case{" NOSUCH.XYZ", "", "DIRSCAN Error 135: File(s) not found\n", 28},
        Case{" NOSUCH.XYZ ( NOTYPE", "", "", 28},
        // FILEID: the full name, with no period for a name without extension.
        Case{" A* ( FILEID", "C:\\A\nC:\\ABCD\nC:\\ABCDE.TXT\n", "", 0},
        Case{" ( FILEID SIZE", "", "DIRSCAN Error 114: Missing or invalid option\n", 24},
        Case{" ( STEM", "", "DIRSCAN Error 114: Missing or invalid option\n", 24},
        Case{" ( DIR CHECKSUM", "", "DIRSCAN Error 114: Missing or invalid option\n", 24},
        Case{" ( ENVVAR", "", "DIRSCAN Error 114: Missing or invalid option\n", 24},
        // Stem or stack output needs the resident REXX: its check comes before the conflict.
        Case{" ( STEM FILES. FIFO", "",
             "DIRSCAN Error 103: REXX Interrupt Manager not loaded\nUse SWITCHBOX command to load it\n",
             36},
        // TREE adds the path column and descends into every plain directory.
        Case{" *.TXT ( TREE",
             "ABCDE    TXT        5  02/03/101  04:05:08  C:\\\n"
             "INNER    TXT        5  05/05/105  05:05:06  C:\\SUB\\\n"
             "LOW      TXT        3  06/06/106  06:06:06  C:\\SUB\\DEEP\\\n",
             "", 0},
        Case{" \\SUB\\*.* ( FILEID", "C:\\SUB\\INNER.TXT\n", "", 0},
        // Words after ")" are ignored; "(" needs no blank before it.
        Case{" PROG.C(FN) NOSUCH", "PROG\n", "", 0},
        Case{" PROG.C ( FN ) ENVVAR", "PROG\n", "", 0},
        // ")" ends the options: ENVVAR finds no name there and takes nothing from after it.
        Case{" ( ENVVAR ) SIZE", "", "DIRSCAN Error 114: Missing or invalid option\n", 24},
        Case{" ( ENVVAR ) JUNK", "", "DIRSCAN Error 114: Missing or invalid option\n", 24},
        Case{" ( STEM ) F.", "", "DIRSCAN Error 114: Missing or invalid option\n", 24},
        Case{" ( STEM F. STEM", "", "DIRSCAN Error 114: Missing or invalid option\n", 24},
        // FILEID takes no column option, no header and no checksum.
        Case{" ( FILEID CHECKSUM", "", "DIRSCAN Error 114: Missing or invalid option\n", 24},
        Case{" ( HEADER FILEID", "", "DIRSCAN Error 114: Missing or invalid option\n", 24},
        Case{" ( FILEID FNAME", "", "DIRSCAN Error 114: Missing or invalid option\n", 24},
        // DIRECTORY lists only directories, never "." and "..", and no files beside them.
        Case{" SUB ( DIR FN", "DEEP\n", "", 0},
        Case{" \\SUB\\*.* ( DI FILEID", "C:\\SUB\\DEEP\n", "", 0},
        // Only the date word is compared: both files of that day, whatever their times.
        Case{" ( SINCE 6/15/110 FN", "PROG\nPROG\n", "", 0},
        Case{" ( BEFORE 6/15/110 SINCE 2/3/101 FN", "ABCD\nABCDE\n", "", 0},
        // TREE drops ENVVAR: every file once, found by the descent alone.
        Case{" *.TXT ( TREE ENVVAR PATH FILEID",
             "C:\\ABCDE.TXT\nC:\\SUB\\INNER.TXT\nC:\\SUB\\DEEP\\LOW.TXT\n", "", 0},
        // "/" separates directories as "\\" does: the file is named and read where it was found.
        Case{" SUB/INNER.TXT ( CHECKSUM", "INNER    TXT        5  05/05/105  05:05:06  GURSUK\n", "", 0},
        Case{" /SUB/DEEP/*.* ( FILEID", "C:\\SUB\\DEEP\\LOW.TXT\n", "", 0},
        // Several specifications are listed in their order, each with its own directory.
        Case{" PROG.EXE SUB\\*.TXT ( FILEID", "C:\\PROG.EXE\nC:\\SUB\\INNER.TXT\n", "", 0}));

}  // namespace

TEST(Dirscan, ChecksumOfALargerFileCoversItsLastPartialBlock) {
  std::string content(4097, '\0');
  for (size_t i = 0; i < content.size(); i++) content[i] = char(i * 7 + 3);
  Drive d({{"BIG.BIN", content, "2020-01-01 00:00:00"}});
  uint32_t sum = 0;
  std::string padded = content + std::string(3, '\0');
  for (size_t k = 0; k < content.size(); k += 4) {
    uint32_t w = uint8_t(padded[k]) | uint8_t(padded[k + 1]) << 8 | uint8_t(padded[k + 2]) << 16 |
                 uint32_t(uint8_t(padded[k + 3])) << 24;
    sum = dirscan::checksum_step(sum, w);
  }
  Result r = d.run(" BIG.BIN ( CHECKSUM");
  EXPECT_EQ(r.out, "BIG      BIN     4097  01/01/120  00:00:00  " +
                       dirscan::checksum_letters(int32_t(sum)) + "\n");
}

TEST(Dirscan, SplitWordsKeepsParenthesesApartAndStopsAtCarriageReturn) {
  std::vector<std::string> w;
  ASSERT_TRUE(dirscan::split_words(" a(b )c\t d\r e", w));
  EXPECT_EQ(w, (std::vector<std::string>{"a", "(", "b", ")", "c", "d"}));
  // More words than the buffer holds are refused rather than cut.
  ASSERT_FALSE(dirscan::split_words(std::string(100, '('), w));
}

TEST(Dirscan, ParseDateTable) {
  struct Row {
    const char* text;
    bool ok;
    uint16_t date;
  } rows[] = {{"1/1/80", true, 0x0021}, {"12/31/99", true, uint16_t(31 + 32 * 12 + 512 * 19)},
              {"1/1/00", true, uint16_t(1 + 32 + 0x6000)}, {"13/1/90", false, 0},
              {"1/32/90", false, 0}, {"1/1/208", false, 0},
              {"1/1/100", true, uint16_t(1 + 32 + 20 * 512)}, {"1/1/0", true, uint16_t(1 + 32 + 0x6000)}, {"1-1-90", false, 0},
              {"", true, 0x6000}, {"2//", true, uint16_t(64 + 0x6000)}};
  for (const Row& row : rows) {
    uint16_t date = 0xFFFF;
    EXPECT_EQ(dirscan::parse_date(row.text, date), row.ok) << row.text;
    if (row.ok) {
      EXPECT_EQ(date, row.date) << row.text;
    }
  }
}

TEST(Dirscan, ListsWhatFitsWhenMemoryRunsOut) {
  std::vector<File> files;
  for (int i = 0; i < 60; i++) files.push_back({"F" + std::to_string(100 + i), "", "2020-01-01 00:00:00"});
  Drive d(files);
  // One block of the far heap holds the directory and 37 entries; the rest are not listed.
  Result r = d.run(" ( FNAME", 64);
  EXPECT_EQ(r.rc, 0);
  ASSERT_EQ(r.out.rfind("Insufficient storage for complete list.\n", 0), 0u) << r.out;
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1 + 37);
  // Without room for even the directory's text the listing ends with 99.
  r = d.run(" ( FNAME", 0);
  EXPECT_EQ(r.out, "Insufficient storage for complete list.\n");
  EXPECT_EQ(r.rc, 99);
}

TEST(Dirscan, AFileLargerThanTheSizeFieldShowsItsLargestValue) {
  Drive d({{"HUGE.DAT", "", "2020-01-01 00:00:00"}});
  // A sparse file of 3 GiB takes no room on the disk.
  fs::resize_file(d.path("HUGE.DAT"), 3ull << 30);
  Result r = d.run(" ( S");
  EXPECT_EQ(r.out, "HUGE     DAT 2147483647\n");
}

TEST(Dirscan, SymbolicLinksAndSpecialFilesAreNotSeenAndDirectoriesHaveNoSize) {
  Drive d({{"REAL.TXT", "real", "2020-01-01 00:00:00"}, {"SUB/", "", "2020-01-01 00:00:00"}});
  fs::create_symlink(d.path("REAL.TXT"), d.path("LINK.TXT"));
  fs::create_directory_symlink(d.path("SUB"), d.path("LINKDIR"));
  // A named pipe would block the checksum's read for ever: DOS has no such file.
  ASSERT_EQ(mkfifo(d.path("PIPE.DAT").c_str(), 0644), 0);
  EXPECT_EQ(d.run(" ( S").out, "REAL     TXT        4\n");
  EXPECT_EQ(d.run(" PIPE.DAT ( CHECKSUM").rc, 28);
  EXPECT_EQ(d.run(" ( DIR S").out, "SUB                 0\n");
  EXPECT_EQ(d.run(" ( TREE FILEID").out, "C:\\REAL.TXT\n");
}

namespace {

// Cases whose fixture is set up by a routine of their own: each row is a tail with what it
// prints and its exit code.
struct Row {
  const char* tail;
  const char* out;
  const char* err;
  int rc;
};

void expect_rows(Drive& d, const std::vector<Row>& rows, const std::string& where) {
  for (const Row& row : rows) {
    Result r = d.run(row.tail);
    EXPECT_EQ(r.out, row.out) << where << ":" << row.tail;
    EXPECT_EQ(r.err, row.err) << where << ":" << row.tail;
    EXPECT_EQ(r.rc, row.rc) << where << ":" << row.tail;
  }
}

// DOS with what this host cannot give a file: hidden and system attributes, an archived
// directory, opens and reads that fail. It lies over the machine's own INT 21h.
struct FakeDos {
  std::map<std::string, uint8_t> extra;  // attribute bits added to a name, found or asked for
  bool fail_open = false, fail_read = false;

  void install(pc::Machine& m) {
    const pc::FarPtr at(0xF000, 0x8000), dos = pc::get_vector(m, 0x21);
    pc::register_routine(m, at, [this, dos](pc::Machine& mm, pc::Regs& r) {
      const uint16_t fn = r.ax;
      if ((fn >> 8 == 0x3D && fail_open) || (fn >> 8 == 0x3F && fail_read)) {
        r.ax = 5;  // access denied
        r.set_carry(true);
        return;
      }
      std::string asked;
      if (fn == 0x4300) asked = pc::far_string(mm, pc::FarPtr(r.ds, r.dx), 128);
      r.flags = pc::call_handler(mm, dos, r);
      if (r.carry()) return;
      if (fn >> 8 == 0x4E || fn >> 8 == 0x4F) {
        auto it = extra.find(pc::far_string(mm, mm.dos->dta + 0x1E, 13));
        if (it != extra.end()) pc::wr8(mm, mm.dos->dta + 0x15, pc::rd8(mm, mm.dos->dta + 0x15) | it->second);
      } else if (fn == 0x4300) {
        auto it = extra.find(asked.substr(asked.find_last_of("\\:") + 1));
        if (it != extra.end()) r.cx |= it->second;
      }
    });
    pc::set_vector(m, 0x21, at);
  }
};

}  // namespace

TEST(Dirscan, EnvironmentDirectoriesAreSearchedAfterTheSpecificationsOwn) {
  Drive d({{"ROOT.TXT", "r", "2020-01-01 00:00:00"},
           {"BIN/TOOL.TXT", "t", "2020-01-01 00:00:00"},
           {"SUB/INNER.TXT", "i", "2020-01-01 00:00:00"},
           {"SUB/BIN/SB.TXT", "s", "2020-01-01 00:00:00"},
           {"SUB/DEEP/LOW.TXT", "l", "2020-01-01 00:00:00"}});
  std::string cwd;
  d.setup = [&](pc::Machine& m) {
    // A relative item, an empty one, an absolute one with its backslash (and a "/" for one), a
    // drive with a relative path: the relative ones are taken from the file pattern's current
    // directory.
    pc::set_master_env(m, "MYP", "bin;;/SUB\\DEEP\\;C:BIN");
    m.dos->cwd = cwd;
  };
  expect_rows(d,
              {{" *.TXT ( ENVVAR MYP FILEID",
                "C:\\ROOT.TXT\nC:\\BIN\\TOOL.TXT\nC:\\SUB\\DEEP\\LOW.TXT\nC:\\BIN\\TOOL.TXT\n", "", 0},
               // The variable's name is upper-cased; its list is read again for each spec.
               {" ROOT.TXT TOOL.TXT ( ENVVAR myp FILEID",
                "C:\\ROOT.TXT\nC:\\BIN\\TOOL.TXT\nC:\\BIN\\TOOL.TXT\n", "", 0},
               // A drive or an absolute directory in the file pattern: its own directory only.
               {" C:*.TXT ( ENVVAR MYP FILEID", "C:\\ROOT.TXT\n", "", 0},
               {" \\*.TXT ( ENVVAR MYP FILEID", "C:\\ROOT.TXT\n", "", 0},
               // An unset variable is an empty list.
               {" *.TXT ( ENVVAR NOSUCH FILEID", "C:\\ROOT.TXT\n", "", 0},
               // ENVVAR forces every column and the path, in the header too.
               {" TOOL.TXT ( ENVVAR MYP H FN",
                "Name     Ext     Size  Date      Time      Path\n"
                "TOOL     TXT        1  01/01/120  00:00:00  C:\\BIN\\\n"
                "TOOL     TXT        1  01/01/120  00:00:00  C:\\BIN\\\n",
                "", 0},
               {" NONE.TXT ( ENVVAR MYP", "", "DIRSCAN Error 135: File(s) not found\n", 28}},
              "root");
  cwd = "\\SUB";
  expect_rows(d,
              {{" *.TXT ( ENVVAR MYP FILEID",
                "C:\\SUB\\INNER.TXT\nC:\\SUB\\BIN\\SB.TXT\nC:\\SUB\\DEEP\\LOW.TXT\nC:\\SUB\\BIN\\SB.TXT\n",
                "", 0}},
              "\\SUB");
}

TEST(Dirscan, TodayListsTheFilesOfTheMachinesDateOnwards) {
  Drive d(kFiles);
  std::string today;
  d.setup = [&](pc::Machine& m) {
    std::tm tm{};
    strptime(today.c_str(), "%Y-%m-%d %H:%M:%S", &tm);
    m.clock_fixed = true;
    m.clock_value = timegm(&tm);
  };
  for (auto [date, out, rc] : {std::tuple{"2010-06-15 23:59:00", "PROG\nPROG\n", 0},
                               std::tuple{"2001-02-03 00:00:00", "ABCD\nABCDE\nPROG\nPROG\n", 0},
                               std::tuple{"2010-06-16 00:00:00", "", 28}}) {
    today = date;
    Result r = d.run(" ( TOD FN");
    EXPECT_EQ(r.out, out) << date;
    EXPECT_EQ(r.rc, rc) << date;
  }
}

TEST(Dirscan, AttributeOptionsSelectByAnyBitAndTreeEntersOnlyPlainDirectories) {
  Drive d({{"HID.TXT", "h", "2020-01-01 00:00:00"},
           {"PLAIN.TXT", "p", "2020-01-01 00:00:00"},
           {"RO.TXT", "r", "2020-01-01 00:00:00"},
           {"SYS.TXT", "s", "2020-01-01 00:00:00"},
           {"ARCDIR/IN1.TXT", "1", "2020-01-01 00:00:00"},
           {"PLAIN/IN2.TXT", "2", "2020-01-01 00:00:00"},
           {"RODIR/IN3.TXT", "3", "2020-01-01 00:00:00"}});
  fs::permissions(d.path("RO.TXT"), fs::perms::owner_read);
  fs::permissions(d.path("RODIR"), fs::perms::owner_read | fs::perms::owner_exec);
  FakeDos fake;
  fake.extra = {{"HID.TXT", 0x02}, {"SYS.TXT", 0x04}, {"ARCDIR", 0x20}};
  d.setup = [&](pc::Machine& m) { fake.install(m); };
  expect_rows(d,
              {// Without attribute options hidden and system files are listed too.
               {" ( FN", "HID\nPLAIN\nRO\nSYS\n", "", 0},
               {" ( HIDDEN FN", "HID\n", "", 0},
               {" ( SY FN", "SYS\n", "", 0},
               {" ( HI SY FN", "HID\nSYS\n", "", 0},
               {" ( RE FN", "RO\n", "", 0},
               {" ( AR FN", "HID\nPLAIN\nRO\nSYS\n", "", 0},
               // Any directory has its bit, whatever else it has.
               {" ( DIR FN", "ARCDIR\nPLAIN\nRODIR\n", "", 0},
               // A named directory that is not a plain one is not entered: its entry is listed.
               {" RODIR ( DIR FN", "RODIR\n", "", 0},
               // The read-only and the archived directory are not descended into.
               {" *.TXT ( TREE FILEID",
                "C:\\HID.TXT\nC:\\PLAIN.TXT\nC:\\RO.TXT\nC:\\SYS.TXT\nC:\\PLAIN\\IN2.TXT\n", "", 0}},
              "attributes");
  fs::permissions(d.path("RODIR"), fs::perms::owner_all);
}

TEST(Dirscan, ChecksumFilesThatCannotBeOpenedOrReadEndTheListing) {
  Drive d(kFiles);
  FakeDos fake;
  d.setup = [&](pc::Machine& m) { fake.install(m); };
  fake.fail_open = true;
  // The checksum's file name always has its period.
  expect_rows(d,
              {{" A ( CHECKSUM", "", "DIRSCAN Error 136: Error 5 opening file 'C:\\A.'.\n", 36},
               {" A ( FN", "A\n", "", 0}},
              "open");
  fake.fail_open = false;
  fake.fail_read = true;
  expect_rows(d,
              {{" \\SUB\\*.TXT ( CHECKSUM", "",
                "DIRSCAN Error 137: Error 5 reading file 'C:\\SUB\\INNER.TXT'.\n", 36}},
              "read");
}

TEST(Dirscan, SortingLeavesEqualKeysWhereItsQuicksortPutsThem) {
  // Files A to F of the sizes in a row, all of one date, found in name order.
  auto sized = [](const std::string& sizes) {
    std::vector<File> files;
    for (size_t k = 0; k < sizes.size(); k++)
      files.push_back({std::string(1, char('A' + k)), std::string(size_t(sizes[k] - '0'), 'x'),
                       "2020-01-01 00:00:00"});
    return files;
  };
  struct SortRow {
    const char* sizes;
    const char* tail;
    const char* out;
  } rows[] = {
      {"313231", " ( SORTA SIZE FN", "F\nB\nD\nC\nE\nA\n"},
      {"313231", " ( SORTD SIZE FN", "A\nE\nC\nD\nB\nF\n"},
      {"5551", " ( SORTA S FN", "D\nB\nC\nA\n"},
      {"33344", " ( SORTD SIZE FN", "E\nD\nC\nB\nA\n"},
      // An ordered list keeps its order exactly, equal keys included.
      {"12223", " ( SORTA SIZE FN", "A\nB\nC\nD\nE\n"},
      {"32221", " ( SORTD SIZE FN", "A\nB\nC\nD\nE\n"},
      // A second key decides between equal first keys.
      {"313231", " ( SORTA SIZE SORTD NAME FN", "F\nB\nD\nE\nC\nA\n"},
  };
  for (const SortRow& row : rows) {
    Drive d(sized(row.sizes));
    EXPECT_EQ(d.run(row.tail).out, row.out) << row.sizes << row.tail;
  }
}

TEST(Dirscan, NoRoomForTheSortArrayIsError167) {
  std::vector<File> files;
  for (int i = 0; i < 37; i++) files.push_back({"F" + std::to_string(100 + i), "", "2020-01-01 00:00:00"});
  Drive d(files);
  // One block of the far heap holds the directory and the 37 entries, not their sort array.
  Result r = d.run(" ( FNAME SORTA NAME", 64);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "DIRSCAN Error 167: Out of memory\n");
  EXPECT_EQ(r.rc, 36);
  std::string all;
  for (int i = 0; i < 37; i++) all += "F" + std::to_string(100 + i) + "\n";
  EXPECT_EQ(d.run(" ( FNAME", 64).out, all);
}

TEST(Dirscan, ATreeDeeperThanADosPathListsWhatDosCanReach) {
  // Fifteen levels of nine characters each: the search paths of the two deepest do not fit
  // the 128 bytes DOS reads of a path, so they are not searched (nor searched somewhere else).
  std::vector<File> files;
  std::string rel, dos_rel, fileids, sums;
  const std::string x_sum = dirscan::checksum_letters('x');
  for (int k = 1; k <= 15; k++) {
    const std::string name = "DIRNAME" + std::to_string(k % 10), file = "F" + std::to_string(k);
    rel += name + "/";
    dos_rel += name + "\\";
    files.push_back({rel + file + ".TXT", "x", "2020-01-01 00:00:00"});
    if (k > 13) continue;
    fileids += "C:\\" + dos_rel + file + ".TXT\n";
    sums += file + std::string(9 - file.size(), ' ') + "TXT        1  01/01/120  00:00:00  " + x_sum +
            "  C:\\" + dos_rel + "\n";
  }
  // At the last level searched, a file whose whole name is too long for a DOS path.
  files.push_back({rel.substr(0, 13 * 9) + "LONGNAME.TXT", "x", "2020-01-01 00:00:00"});
  const std::string longname = "C:\\" + dos_rel.substr(0, 13 * 9) + "LONGNAME.TXT";
  Drive d(files);
  expect_rows(d,
              {{" F*.TXT ( TREE FILEID", fileids.c_str(), "", 0},
               {" *.TXT ( TREE CHECKSUM", sums.c_str(),
                ("DIRSCAN Error 136: Error 3 opening file '" + longname + "'.\n").c_str(), 36}},
              "deep");
}
