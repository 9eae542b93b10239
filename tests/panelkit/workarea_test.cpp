// The work-area heap on areas of its own: block sizes, splitting, merging free runs, the
// rover and its wrap, exhaustion, and the sizes a header word cannot hold.
#include <gtest/gtest.h>

#include "panelkit/panelkit.h"

using namespace panelkit;
using pc::FarPtr;

namespace {

struct Heap {
  std::unique_ptr<Machine> m = pc::boot();
  WorkArea wa;
  static constexpr uint16_t kSeg = 0x3000;
  Heap(uint32_t start, uint32_t end) { wa_init(*m, wa, kSeg, start, end); }
  int16_t header(uint32_t off) { return int16_t(pc::rd16(*m, FarPtr(kSeg, uint16_t(off)))); }
  FarPtr alloc(uint32_t bytes) { return wa_alloc(*m, wa, bytes); }
  void free(FarPtr p) { wa_free(*m, wa, p); }
};

}  // namespace

TEST(Heap, BlockSizesAndSplitting) {
  struct Case {
    uint32_t bytes;
    int16_t words;  // header word included
  };
  const Case cases[] = {{0, 1}, {1, 2}, {2, 2}, {3, 3}, {10, 6}, {199, 101}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    Heap h(0x100, 0x100 + 2000);
    FarPtr p = h.alloc(c.bytes);
    ASSERT_FALSE(p.null());
    EXPECT_EQ(p, FarPtr(Heap::kSeg, 0x102));  // just behind the header
    EXPECT_EQ(h.header(0x100), -c.words);
    // The rest stays one free block behind it.
    EXPECT_EQ(h.header(0x100 + 2u * uint32_t(c.words)), 1000 - c.words);
    EXPECT_EQ(h.wa.rover, 0x100 + 2u * uint32_t(c.words));
  }
}

TEST(Heap, AnExactFitIsNotSplit) {
  Heap h(0, 20);  // ten words
  FarPtr p = h.alloc(17);  // (17 + 3) / 2 = 10 words
  ASSERT_FALSE(p.null());
  EXPECT_EQ(h.header(0), -10);
  EXPECT_TRUE(h.alloc(0).null());
}

TEST(Heap, NeighboursFreedAreTakenTogetherAtTheFirst) {
  Heap h(0, 64);  // 32 words
  FarPtr a = h.alloc(9), b = h.alloc(9), c = h.alloc(9), d = h.alloc(25);  // 6, 6, 6, 14 words
  ASSERT_FALSE(d.null());
  EXPECT_TRUE(h.alloc(0).null());
  h.free(a);
  h.free(b);
  // 12 words: neither half is large enough alone; the run merges at a.
  FarPtr ab = h.alloc(21);
  EXPECT_EQ(ab, a);
  EXPECT_EQ(h.header(0), -12);
  EXPECT_FALSE(c.null());
}

TEST(Heap, TooSmallRunsAreMergedAsTheSearchPasses) {
  Heap h(0, 40);  // 20 words
  FarPtr a = h.alloc(3), b = h.alloc(3), c = h.alloc(3);  // 3 words each
  h.free(a);
  h.free(b);
  h.free(c);
  // A request for more than is left: the search merges a, b, c and the rest, then fails.
  EXPECT_TRUE(h.alloc(60).null());
  EXPECT_EQ(h.header(0), 20);
  EXPECT_EQ(h.wa.rover, 0u);
}

TEST(Heap, TheRoverWrapsToTheStart) {
  Heap h(0, 40);  // 20 words
  FarPtr a = h.alloc(13);  // 8 words
  FarPtr b = h.alloc(13);  // 8 words
  ASSERT_FALSE(b.null());
  h.free(a);
  EXPECT_EQ(h.wa.rover, 32u);
  // Four words are free behind b; six are asked for: the search wraps and finds a's place.
  FarPtr c = h.alloc(9);
  EXPECT_EQ(c, a);
  EXPECT_EQ(h.header(12), 2);  // what is left of a's block
}

TEST(Heap, ExhaustionGivesNullAndResetsTheRover) {
  Heap h(0x10, 0x10 + 200);
  while (!h.alloc(20).null()) {
  }
  EXPECT_EQ(h.wa.rover, 0x10u);
  EXPECT_TRUE(h.alloc(1000).null());
}

TEST(Heap, SizesBeyondAHeaderWordAreRefused) {
  // A four-page area: 32767 words in one block, the most a header holds.
  Heap h(0, 65534);
  EXPECT_EQ(h.header(0), 32767);
  struct Case {
    uint32_t bytes;
    bool ok;
  };
  const Case cases[] = {{65532, true}, {65533, false}, {65534, false}, {70000, false},
                        {0xFFFFFFFF, false}, {65531, true}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    Heap fresh(0, 65534);
    EXPECT_EQ(!fresh.alloc(c.bytes).null(), c.ok);
  }
  // A product that wraps in 16 bits would be a tiny block; it is refused.
  EXPECT_TRUE(wa_calloc(*h.m, h.wa, 256, 256).null());
  EXPECT_TRUE(wa_calloc(*h.m, h.wa, 0x10001, 1).null());
  EXPECT_EQ(h.header(0), 32767);
}

TEST(Heap, CallocFillsWithZeros) {
  Heap h(0, 200);
  pc::far_fill(*h.m, FarPtr(Heap::kSeg, 0), 0xEE, 200);
  wa_init(*h.m, h.wa, Heap::kSeg, 0, 200);
  FarPtr p = wa_calloc(*h.m, h.wa, 7, 3);
  ASSERT_FALSE(p.null());
  EXPECT_EQ(pc::far_read(*h.m, p, 21), std::string(21, '\0'));
  EXPECT_EQ(h.header(0), -12);
}

TEST(Heap, FreeingTwiceOrOutsideChangesNothing) {
  Heap h(0x100, 0x200);
  FarPtr a = h.alloc(10);
  h.free(a);
  EXPECT_EQ(h.header(0x100), 6);
  h.free(a);  // a second free must not mark the block used again
  EXPECT_EQ(h.header(0x100), 6);
  h.free(FarPtr(Heap::kSeg, 0x0010));  // below the area
  h.free(FarPtr(Heap::kSeg, 0x0300));  // above it
  h.free(FarPtr());
  EXPECT_EQ(h.header(0x100), 6);
  // The segment of the area counts, whatever the pointer names.
  FarPtr b = h.alloc(10);
  ASSERT_EQ(h.header(b.off - 2u), -6);
  h.free(FarPtr(0x1234, b.off));
  EXPECT_EQ(h.header(b.off - 2u), 6);
}

TEST(Heap, AnEmptyAreaGivesNothing) {
  Heap h(0x100, 0x100);
  EXPECT_TRUE(h.alloc(0).null());
}
