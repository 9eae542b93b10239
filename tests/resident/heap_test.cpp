// The resident heap: sizes as blocks take them, first fit with splits, merges on both sides,
// the heap end going back, the bound of the interpreter's stack, and the messages for an
// address that is no block and for a block freed twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "older/message.h"
#include "older/messages.h"
#include "platform/dos.h"
#include "resident/galres.h"

namespace {

using galres::Galres;

class Heap : public ::testing::Test {
 protected:
  void SetUp() override {
    m = pc::boot();
    uint16_t seg = 0, largest = 0;
    ASSERT_EQ(pc::dos_alloc(*m, galres::kDataParas + 0x1000, m->dos->root_psp, seg, largest), 0);
    g = std::make_unique<Galres>();
    g->m = m.get();
    g->psp = seg;
    g->cs = static_cast<uint16_t>(seg + galres::kCodeParas);
    g->ds = static_cast<uint16_t>(seg + galres::kDataParas);
    galres::activate(*g);
    galres::resetHeap(*g);
  }
  void TearDown() override {
    g.reset();
    m.reset();
  }
  uint16_t word(uint16_t at) { return pc::rd16(*m, pc::FarPtr(g->ds, at)); }
  std::vector<std::pair<uint16_t, uint16_t>> freeList() {
    std::vector<std::pair<uint16_t, uint16_t>> out;
    for (uint16_t f = g->freeList; f && out.size() < 100; f = word(f)) out.emplace_back(f, word(f + 2));
    return out;
  }
  int messageOfFree(uint16_t address) {
    try {
      galres::resFree(*g, address);
    } catch (const JevRaise& raised) { return raised.number; }
    return 0;
  }
  std::unique_ptr<pc::Machine> m;
  std::unique_ptr<Galres> g;
};

struct SizeCase {
  uint16_t base;
  uint32_t asked;
  uint16_t data;  // 0: refused
  uint16_t kept;  // the size the header records
};

TEST_F(Heap, TakesEachSizeAsABlockOfEvenSizeAtLeastFour) {
  const SizeCase cases[] = {
      {0x200, 0, 0x204, 4},          {0x200, 1, 0x204, 4},    {0x200, 4, 0x204, 4},
      {0x200, 5, 0x204, 6},          {0x200, 65512, 0, 0},    {0x200, 65513, 0, 0},
      {0x010, 65512, 0x014, 65512}, {0x010, 65513, 0, 0},
  };
  for (const SizeCase& c : cases) {
    g->heapBase = c.base;
    galres::resetHeap(*g);
    uint16_t at = galres::resMalloc(*g, c.asked);
    EXPECT_EQ(at, c.data) << c.asked;
    if (!at) {
      EXPECT_EQ(g->heapEnd, c.base) << "a refused size leaves the heap as it was";
      continue;
    }
    EXPECT_EQ(word(at - 4), at - 4) << "the header holds its own offset";
    EXPECT_EQ(word(at - 2), c.kept) << c.asked;
    EXPECT_EQ(g->heapEnd, at + c.kept);
    galres::resFree(*g, at);
    EXPECT_EQ(g->heapEnd, c.base) << "freeing the last block lowers the heap end";
    EXPECT_TRUE(freeList().empty());
  }
}

TEST_F(Heap, SplitsTheFirstFitAndMergesOnBothSides) {
  uint16_t a = galres::resMalloc(*g, 10);
  uint16_t b = galres::resMalloc(*g, 20);
  uint16_t c = galres::resMalloc(*g, 30);
  EXPECT_EQ(b, a + 14);
  EXPECT_EQ(c, b + 24);
  galres::resFree(*g, b);
  using List = std::vector<std::pair<uint16_t, uint16_t>>;
  EXPECT_EQ(freeList(), (List{{b - 4, 20}}));
  // 6 of the 20 bytes: the rest keeps its place in the list with a header of its own.
  uint16_t d = galres::resMalloc(*g, 6);
  EXPECT_EQ(d, b);
  EXPECT_EQ(freeList(), (List{{b + 6, 10}}));
  // A free block no more than 4 bytes too large is taken whole.
  uint16_t e = galres::resMalloc(*g, 8);
  EXPECT_EQ(e, b + 10);
  EXPECT_EQ(word(e - 2), 10);
  EXPECT_TRUE(freeList().empty());
  galres::resFree(*g, e);
  galres::resFree(*g, a);
  EXPECT_EQ(freeList(), (List{{a - 4, 10}, {e - 4, 10}}));
  // The block between two free ones joins both.
  galres::resFree(*g, d);
  EXPECT_EQ(freeList(), (List{{a - 4, 10 + 4 + 6 + 4 + 10}}));
  uint16_t end = g->heapEnd;
  EXPECT_EQ(end, c + 30);
  // The last block ends at the heap end: with it, all goes back.
  galres::resFree(*g, c);
  EXPECT_TRUE(freeList().empty());
  EXPECT_EQ(g->heapEnd, g->heapBase);
}

TEST_F(Heap, ReportsAnAddressThatIsNoBlockAndABlockFreedTwice) {
  uint16_t a = galres::resMalloc(*g, 10);
  uint16_t b = galres::resMalloc(*g, 10);
  uint16_t c = galres::resMalloc(*g, 10);
  struct Case {
    const char* what;
    uint16_t address;
    int message;
  } cases[] = {
      {"inside a block", static_cast<uint16_t>(a + 2), 853},
      {"behind the heap end", static_cast<uint16_t>(g->heapEnd + 8), 853},
      {"below the heap", 0x0100, 853},
      {"the null address", 0, 853},
  };
  for (const Case& k : cases) EXPECT_EQ(messageOfFree(k.address), k.message) << k.what;
  galres::resFree(*g, b);
  EXPECT_EQ(messageOfFree(b), 854) << "freed twice";
  galres::resFree(*g, a);  // merged with b's block
  EXPECT_EQ(messageOfFree(b), 854) << "freed twice, merged meanwhile";
  EXPECT_EQ(messageOfFree(a), 854);
  EXPECT_EQ(messageOfFree(c), 0);
  EXPECT_EQ(formatMessage(JevRaise{853, {}}), "JEV853 Invalid block address");
  EXPECT_EQ(formatMessage(JevRaise{854, {}}), "JEV854 Storage chain damaged");
}

TEST_F(Heap, GrowsNoCloserThanTheInterpretersStackAllows) {
  g->installed = true;
  g->top = 0x2000;
  g->stackTop = 0x2000 - 512;
  uint16_t sp = galres::interpreterSp(*g);
  EXPECT_EQ(sp, g->stackTop - galres::kFrameBytes);
  uint16_t room = static_cast<uint16_t>(sp - 508 - g->heapBase);
  EXPECT_EQ(galres::growHeap(*g, room + 2), 0);
  EXPECT_EQ(galres::growHeap(*g, room), g->heapBase);
  galres::resetHeap(*g);
  // Deeper routine levels leave the heap less.
  callLevel = 9;
  EXPECT_EQ(galres::interpreterSp(*g), sp - 10 * galres::kFrameBytes);
  EXPECT_EQ(galres::growHeap(*g, room), 0);
  callLevel = -1;
  EXPECT_EQ(galres::growHeap(*g, 65522), 0);
}

TEST_F(Heap, CopiesStringsFromAnySegmentOrNothing) {
  pc::far_write(*m, pc::FarPtr(0x3000, 0x10), std::string("hello\0", 6));
  uint16_t at = galres::farSalloc(*g, pc::FarPtr(0x3000, 0x10));
  ASSERT_NE(at, 0);
  EXPECT_EQ(pc::far_string(*m, pc::FarPtr(g->ds, at)), "hello");
  g->installed = true;
  g->top = 0x0800;
  g->stackTop = 0x0800 - 512;
  uint16_t end = g->heapEnd;
  std::string big(0x400, 'x');
  big += '\0';
  pc::far_write(*m, pc::FarPtr(0x3000, 0), big);
  EXPECT_EQ(galres::farSalloc(*g, pc::FarPtr(0x3000, 0)), 0);
  EXPECT_EQ(g->heapEnd, end);
}

}  // namespace
