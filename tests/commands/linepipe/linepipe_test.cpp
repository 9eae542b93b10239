// LINEPIPE's search on its own, and the file failures that only a host file can bring about:
// a disk that is full (128), a file that cannot be positioned (126) and one that cannot be read
// (127).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "commands/linepipe/linepipe.h"
#include "platform/dos.h"
#include "platform/rxstandin.h"

namespace fs = std::filesystem;

namespace {

TEST(Linepipe, SearchFindsTheFirstPlaceOfTheTarget) {
  struct Row {
    const char* text;
    const char* target;
    long at;
  } rows[] = {
      {"zabcz", "abc", 1},     {"abc", "abc", 0},          {"ab", "abc", -1},
      {"xxabcabc", "abc", 2},  {"ABC abc", "abc", 4},      {"aaaab", "aab", 2},
      {"abcabd", "abd", 3},    {"hello world", "o w", 4},  {"", "a", -1},
      {"anything", "", 0},     {"a\xff" "b", "\xff" "b", 1}, {"mississippi", "issip", 4},
  };
  for (const Row& r : rows) {
    std::string target = r.target;
    EXPECT_EQ(linepipe::bm_search(r.text, target, linepipe::bm_table(target)), r.at)
        << r.text << " / " << r.target;
  }
}

TEST(Linepipe, SkipTableCountsFromTheTargetsEnd) {
  std::vector<uint16_t> t = linepipe::bm_table("abca");
  EXPECT_EQ(t['a'], 0);
  EXPECT_EQ(t['b'], 2);
  EXPECT_EQ(t['c'], 1);
  EXPECT_EQ(t['z'], 4);
}

struct Result {
  std::string err;
  int rc;
};

class HostFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/linepipe-XXXXXX";
    root_ = mkdtemp(tmpl);
  }
  void TearDown() override { fs::remove_all(root_); }

  // With fail_read_after n, DOS fails every read of a file after its first n.
  Result run(const std::string& tail, int fail_read_after = -1) {
    auto m = pc::boot();
    m->dos->drive_root = root_.string();
    pc::install_resident_rexx(*m);
    if (fail_read_after >= 0) {
      const pc::FarPtr at(0xF000, 0x8000), dos = pc::get_vector(*m, 0x21);
      auto left = std::make_shared<int>(fail_read_after);
      pc::register_routine(*m, at, [dos, left](pc::Machine& mm, pc::Regs& g) {
        if (g.ah() == 0x3F && g.bx > 4 && (*left)-- <= 0) {
          g.ax = 5;
          g.set_carry(true);
          return;
        }
        g.flags = pc::call_handler(mm, dos, g);
      });
      pc::set_vector(*m, 0x21, at);
    }
    Result r;
    m->console_out = [&](int handle, const char* data, size_t n) {
      if (handle == 2) r.err.append(data, n);
    };
    EXPECT_EQ(pc::exec_program(*m, "linepipe", tail), 0);
    r.rc = m->dos->child_code;
    return r;
  }
  fs::path root_;
};

TEST_F(HostFiles, FailuresOfTheFileAreReportedWithTheirExitCodes) {
  fs::create_symlink("/dev/full", root_ / "FULL.TXT");
  fs::create_symlink("/proc/self/mem", root_ / "MEM.TXT");
  ASSERT_EQ(mkfifo((root_ / "PIPE.TXT").c_str(), 0600), 0);
  struct Row {
    const char* tail;
    const char* err;
    int rc;
  } rows[] = {
      // A write that DOS fails: its error number.
      {" 1 DISKW FULL.TXT ( STRING hello", "LINEPIPE Error 128: Output error 5 on file: FULL.TXT\n", 36},
      {" 1 DISKW PIPE.TXT ( STRING hello",
       "LINEPIPE Error 126: Error positioning at end of file: PIPE.TXT\n", 36},
      {" 1 DISKR MEM.TXT", "LINEPIPE Error 127: Input error on file: MEM.TXT\n", 36},
  };
  for (const Row& row : rows) {
    Result r = run(row.tail);
    EXPECT_EQ(r.err, row.err) << row.tail;
    EXPECT_EQ(r.rc, row.rc) << row.tail;
  }
}

// A read that fails after lines were read is an input error, not the end of the file.
TEST_F(HostFiles, AReadThatFailsPartWayIsAnInputError) {
  {
    std::ofstream out(root_ / "BIG.TXT", std::ios::binary);
    for (int i = 0; i < 1000; i++) out << "line " << i << "\r\n";
  }
  for (const char* tail : {" * DISKR BIG.TXT ( STEM L.", " 2000 DISKR BIG.TXT ( STEM L."}) {
    Result r = run(tail, 1);
    EXPECT_EQ(r.err, "LINEPIPE Error 127: Input error on file: BIG.TXT\n") << tail;
    EXPECT_EQ(r.rc, 36) << tail;
  }
}

}  // namespace
