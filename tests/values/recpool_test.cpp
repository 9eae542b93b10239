// The record pool: records are aligned, distinct and reusable, also across many blocks.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "values/recpool.h"

namespace {

TEST(RecordPool, RecordsAreAlignedDistinctAndReused) {
  struct Case {
    size_t size, align;
  };
  for (Case c : {Case{40, 8}, Case{64, 64}, Case{24, 16}}) {
    RecordPool pool(c.size, c.align);
    std::vector<unsigned char *> taken;
    for (int i = 0; i < 100000; i++) {  // several blocks' worth
      auto *p = static_cast<unsigned char *>(pool.Take());
      ASSERT_EQ(reinterpret_cast<uintptr_t>(p) % c.align, 0u) << c.size;
      std::memset(p, i & 0xFF, c.size);
      taken.push_back(p);
    }
    for (size_t i = 0; i < taken.size(); i++)  // no record overlaps another
      for (size_t b = 0; b < c.size; b++) ASSERT_EQ(taken[i][b], i & 0xFF) << c.size << " " << i;
    for (size_t i = 0; i < taken.size(); i += 2) pool.Give(taken[i]);
    for (size_t i = 0; i < taken.size(); i += 2) {
      auto *p = static_cast<unsigned char *>(pool.Take());
      std::memset(p, 0xAB, c.size);
      taken[i] = p;
    }
    for (size_t i = 1; i < taken.size(); i += 2)  // the records kept are untouched
      for (size_t b = 0; b < c.size; b++) ASSERT_EQ(taken[i][b], i & 0xFF) << c.size << " " << i;
    for (unsigned char *p : taken) pool.Give(p);
  }
}

// Pools take their new records from blocks they share: records of several pools taken in turn
// are aligned and never overlap, also across blocks, and each pool reuses only its own.
TEST(RecordPool, PoolsTakingInTurnGetDistinctRecords) {
  RecordPool a(40, 8), b(16, 8), c(64, 8), d(24, 16);
  RecordPool *pools[] = {&a, &b, &c, &d};
  const size_t sizes[] = {40, 16, 64, 24}, aligns[] = {8, 8, 8, 16};
  std::vector<std::pair<unsigned char *, size_t>> taken;
  for (int i = 0; i < 40000; i++) {  // several blocks' worth
    const size_t k = static_cast<size_t>(i) % 4;
    auto *p = static_cast<unsigned char *>(pools[k]->Take());
    ASSERT_EQ(reinterpret_cast<uintptr_t>(p) % aligns[k], 0u) << k;
    std::memset(p, i & 0xFF, sizes[k]);
    taken.push_back({p, k});
  }
  for (size_t i = 0; i < taken.size(); i++)
    for (size_t n = 0; n < sizes[taken[i].second]; n++) ASSERT_EQ(taken[i].first[n], i & 0xFF) << i;
  b.Give(taken[1].first);
  void *again = b.Take();
  void *other = a.Take();
  if (!kRecordsFromHeap) EXPECT_EQ(again, taken[1].first) << "a given-back record is reused";
  EXPECT_NE(other, taken[1].first) << "by its own pool only";
  taken[1].first = static_cast<unsigned char *>(again);
  a.Give(other);
  for (auto &[p, k] : taken) pools[k]->Give(p);
}

}  // namespace
