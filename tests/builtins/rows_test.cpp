// Every row of the built-in table is served by its family's handler: none is left to the
// handler of functions not yet built.
#include <gtest/gtest.h>

#include "builtins/table.h"

TEST(Rows, EveryRowHasItsHandler) {
  int rows = 0;
  for (const BuiltinEntry *e = rexx_routine; e->name; e++, rows++) {
    EXPECT_NE(e->handler, nullptr) << e->name;
    EXPECT_NE(e->handler, &R_unavailable) << e->name;
  }
  EXPECT_EQ(rows, BUILTIN_COUNT);
}
