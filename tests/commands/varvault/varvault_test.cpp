// The variable memory's allocator on a Manager's area of its own (splits from a block's tail
// end, exact fits unlinked, neighbours merged, exhaustion), and the store files' encoding.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <string>
#include <utility>
#include <vector>

#include "commands/varvault/varvault.h"
#include "platform/dos.h"
#include "platform/rxstandin.h"

namespace {

using pc::FarPtr;

// An area at 3000:0000 whose variable memory of 1 KiB lies at 4000:0000.
struct Area {
  std::unique_ptr<pc::Machine> m = pc::boot();
  FarPtr a{0x3000, 0};
  const FarPtr mem{0x4000, 0};
  Area() {
    pc::far_fill(*m, a, 0, 96);
    pc::wr16(*m, a + varvault::area::mem_seg, mem.seg);
    pc::wr16(*m, a + varvault::area::mem_off, mem.off);
    pc::wr16(*m, a + varvault::area::mem_kb, 1);
  }
  FarPtr alloc(uint32_t n) { return varvault::vault_alloc(*m, a, n); }
  void free(FarPtr p) { varvault::vault_free(*m, a, p); }
  // The free list from the base record: {offset in the memory, units} of each block.
  std::vector<std::pair<int, int>> free_list() {
    std::vector<std::pair<int, int>> out;
    const FarPtr base = a + varvault::area::base;
    for (FarPtr p = pc::rdfar(*m, base); !(p == base) && out.size() < 200; p = pc::rdfar(*m, p))
      out.push_back({p.off, pc::rd16(*m, p + 4)});
    return out;
  }
};

constexpr int kUnits = 1024 / 6;  // 170 units of 6 bytes

TEST(VaultAlloc, SplitsFromTheTailEndOfTheFreeBlock) {
  Area v;
  // 10 bytes take 2 units and a header: 3 units at the very end.
  FarPtr p = v.alloc(10);
  EXPECT_EQ(p.seg, 0x4000);
  EXPECT_EQ(p.off, (kUnits - 3) * 6 + 6);
  EXPECT_EQ(pc::rd16(*v.m, FarPtr(p.seg, uint16_t(p.off - 6)) + 4), 3);
  EXPECT_EQ(v.free_list(), (std::vector<std::pair<int, int>>{{0, kUnits - 3}}));
  FarPtr q = v.alloc(1);
  EXPECT_EQ(q.off, (kUnits - 5) * 6 + 6);
}

TEST(VaultAlloc, AnExactFitIsUnlinkedAndAFullMemoryGivesNull) {
  Area v;
  FarPtr p = v.alloc(100);  // 18 units
  ASSERT_FALSE(p.null());
  FarPtr rest = v.alloc(uint32_t((kUnits - 18 - 1) * 6));  // exactly what is left
  ASSERT_FALSE(rest.null());
  EXPECT_EQ(rest.off, 6);
  EXPECT_TRUE(v.free_list().empty());
  EXPECT_TRUE(v.alloc(1).null());
  // Too large for any block, or for the size field at all.
  Area w;
  EXPECT_TRUE(w.alloc(1024).null());
  EXPECT_TRUE(w.alloc(0x7FFFFFFF).null());
}

TEST(VaultFree, NeighboursMergeIntoOneBlock) {
  Area v;
  FarPtr a = v.alloc(10), b = v.alloc(10), c = v.alloc(10);  // 3 units each, c lowest
  ASSERT_FALSE(c.null());
  EXPECT_EQ(v.free_list(), (std::vector<std::pair<int, int>>{{0, kUnits - 9}}));
  // b alone: a hole between c and a.
  v.free(b);
  EXPECT_EQ(v.free_list(), (std::vector<std::pair<int, int>>{{0, kUnits - 9}, {b.off - 6, 3}}));
  // a merges with b behind it; c then joins the big block before it and b after it.
  v.free(a);
  EXPECT_EQ(v.free_list(), (std::vector<std::pair<int, int>>{{0, kUnits - 9}, {b.off - 6, 6}}));
  v.free(c);
  EXPECT_EQ(v.free_list(), (std::vector<std::pair<int, int>>{{0, kUnits}}));
  // Everything can be taken again at once.
  EXPECT_FALSE(v.alloc(uint32_t((kUnits - 1) * 6)).null());
}

TEST(StoreEncoding, OnlyWhatWouldBreakALineIsEscaped) {
  struct Row {
    std::string plain, coded;
  } rows[] = {
      {"hello world", "hello world"},
      {"C:\\WORK\\A.TXT", "C:\\WORK\\A.TXT"},
      {"50% off", "50% off"},
      {"a\r\nb", "a%0D%0Ab"},
      {std::string("end\x1a", 4), "end%1A"},
      {"%0D literally", "%250D literally"},
      {"%25 and %%1A", "%2525 and %%251A"},
      {"%", "%"},
      {"%0", "%0"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(varvault::encode_field(r.plain), r.coded) << r.plain;
    EXPECT_EQ(varvault::decode_line(r.coded), r.plain) << r.coded;
  }
}

// A store file that DOS cannot write: the value is kept in memory and the failure reported.
TEST(StoreFile, AWriteThatFailsIsReported) {
  namespace fs = std::filesystem;
  char tmpl[] = "/tmp/varvault-XXXXXX";
  const fs::path root = mkdtemp(tmpl);
  auto m = pc::boot();
  m->dos->drive_root = root.string();
  pc::install_resident_rexx(*m);
  std::string out, err;
  m->console_out = [&](int handle, const char* data, size_t n) {
    (handle == 2 ? err : out).append(data, n);
  };
  ASSERT_EQ(pc::exec_program(*m, "varvault", " list"), 0);  // the replay is behind us
  fs::create_symlink("/dev/full", root / "LASTING.VVT");
  out.clear();
  ASSERT_EQ(pc::exec_program(*m, "varvault", " setp X 1"), 0);
  EXPECT_EQ(err, "VARVAULT Error 128: Output error 5 on file: C:\\lasting.vvt\n");
  EXPECT_EQ(m->dos->child_code, 128);
  ASSERT_EQ(pc::exec_program(*m, "varvault", " list"), 0);
  EXPECT_EQ(out, "SELECTED TABLE IS: UNNAMED\n X=1\n");
  fs::remove_all(root);
}

// Without room for the backup the lasting file is replayed but not rewritten, so it is never
// left without a copy of what it held.
TEST(StoreFile, NoBackupMeansNoRewrite) {
  namespace fs = std::filesystem;
  char tmpl[] = "/tmp/varvault-XXXXXX";
  const fs::path root = mkdtemp(tmpl);
  fs::create_directory(root / "LASTING.BAK");
  const std::string held = "select G setl A \r\nselect G setl B 2\r\n\x1a";
  {
    std::ofstream(root / "lasting.vvt", std::ios::binary) << held;
  }
  auto m = pc::boot();
  m->dos->drive_root = root.string();
  pc::install_resident_rexx(*m);
  std::string out;
  m->console_out = [&](int handle, const char* data, size_t n) {
    if (handle == 1) out.append(data, n);
  };
  ASSERT_EQ(pc::exec_program(*m, "varvault", " select G list"), 0);
  EXPECT_EQ(m->dos->child_code, 0);
  EXPECT_EQ(out, "SELECTED TABLE IS: G\n B=2\n A=\n");
  std::ifstream in(root / "lasting.vvt", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), held);
  fs::remove_all(root);
}

// A lasting file that DOS fails to read to its end: the lines read are replayed, the file is
// not rewritten from them (nothing of it is lost), and the failure is reported after the command.
TEST(StoreFile, AReadThatFailsPartWayLeavesTheLastingFile) {
  namespace fs = std::filesystem;
  char tmpl[] = "/tmp/varvault-XXXXXX";
  const fs::path root = mkdtemp(tmpl);
  std::string held;
  for (int i = 0; i < 600; i++) held += "select G setl V" + std::to_string(i) + " value\r\n";
  held += "\x1a";
  {
    std::ofstream(root / "lasting.vvt", std::ios::binary) << held;
  }
  auto m = pc::boot();
  m->dos->drive_root = root.string();
  pc::install_resident_rexx(*m);
  // Every read of a file after its first fails.
  const FarPtr at(0xF000, 0x8000), dos = pc::get_vector(*m, 0x21);
  auto reads = std::make_shared<int>(0);
  pc::register_routine(*m, at, [dos, reads](pc::Machine& mm, pc::Regs& g) {
    if (g.ah() == 0x3F && g.bx > 4 && (*reads)++ > 0) {
      g.ax = 5;
      g.set_carry(true);
      return;
    }
    g.flags = pc::call_handler(mm, dos, g);
  });
  pc::set_vector(*m, 0x21, at);
  std::string out, err;
  m->console_out = [&](int handle, const char* data, size_t n) {
    (handle == 2 ? err : out).append(data, n);
  };
  ASSERT_EQ(pc::exec_program(*m, "varvault", " select G list V0"), 0);
  EXPECT_EQ(out, "SELECTED TABLE IS: G\n V0=value\n");
  EXPECT_EQ(err, "VARVAULT Error 127: Input error on file: C:\\lasting.vvt\n");
  EXPECT_EQ(m->dos->child_code, 127);
  std::ifstream in(root / "lasting.vvt", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), held);
  EXPECT_FALSE(fs::exists(root / "lasting.bak"));
  fs::remove_all(root);
}

}  // namespace
