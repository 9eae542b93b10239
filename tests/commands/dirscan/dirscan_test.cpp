// DIRSCAN on a fresh machine whose drive C: is a scratch directory: listings, options, the
// checksum, sorting and every message with its exit code.
#include <gtest/gtest.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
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

  // With leave_paragraphs, all free memory but that much is taken before DIRSCAN starts.
  Result run(const std::string& tail, int leave_paragraphs = -1) {
    auto m = pc::boot();
    m->dos->drive_root = root_.string();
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
        Case{" PROG.C(FN) NOSUCH", "PROG\n", "", 0}));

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
    if (row.ok) EXPECT_EQ(date, row.date) << row.text;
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

TEST(Dirscan, SymbolicLinksAreNotSeenAndDirectoriesHaveNoSize) {
  Drive d({{"REAL.TXT", "real", "2020-01-01 00:00:00"}, {"SUB/", "", "2020-01-01 00:00:00"}});
  fs::create_symlink(d.path("REAL.TXT"), d.path("LINK.TXT"));
  fs::create_directory_symlink(d.path("SUB"), d.path("LINKDIR"));
  EXPECT_EQ(d.run(" ( S").out, "REAL     TXT        4\n");
  EXPECT_EQ(d.run(" ( DIR S").out, "SUB                 0\n");
  EXPECT_EQ(d.run(" ( TREE FILEID").out, "C:\\REAL.TXT\n");
}
