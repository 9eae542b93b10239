// Helpers shared by the value-library tests: a hook that throws the raised error, and the
// text of any value.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "values/lstr.h"
#include "values/number.h"

namespace valuetest {

struct Raised {
  int errn, subno;
};

inline void throwingHook(int errn, int subno, const Lstr* const*, int) {
  throw Raised{errn, subno};
}

inline std::string text(const Lstr* v) {
  Lview t(v);
  return std::string(t.p, t.n);
}

// errn * 100 + subno of the error the operation raises, or -1 when it raises none.
inline int raisedBy(auto&& op) {
  try {
    op();
  } catch (const Raised& r) { return r.errn * 100 + r.subno; }
  return -1;
}

// Every test starts with the throwing hook and the default digits.
struct Fixture : ::testing::Test {
  void SetUp() override {
    Linit(throwingHook);
    lNumericDigits = 14;
  }
  void TearDown() override { lNumericDigits = 14; }
};

}  // namespace valuetest
