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

}  // namespace
