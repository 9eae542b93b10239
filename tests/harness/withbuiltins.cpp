// Unit-test programs that link the interpreter with its function library open the library
// before the first test, as the quill program does before its first run.
#include <gtest/gtest.h>

#include "builtins/table.h"

namespace {

class OpenBuiltins : public testing::Environment {
 public:
  void SetUp() override { RxOpenBuiltins(); }
};

[[maybe_unused]] testing::Environment *const kOpened = testing::AddGlobalTestEnvironment(
    new OpenBuiltins);

}  // namespace
