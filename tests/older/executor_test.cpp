// The jump-record stack of running loops and the evaluator's operator table ends.
#include <gtest/gtest.h>

#include "older/dictionary.h"
#include "older/driver.h"
#include "older/evaluator.h"
#include "older/executor.h"
#include "older/message.h"

namespace {

class JumpRecords : public ::testing::Test {
 protected:
  void SetUp() override { resetExecutor(); }
  void TearDown() override { resetExecutor(); }
};

TEST_F(JumpRecords, FindsTheLoopForLeaveAndIterate) {
  JmpRecord outer, inner, deeper;
  callLevel = 0;
  pushjmp(outer, "i", "1", "10");
  pushjmp(inner, "J", "1", "10");
  EXPECT_EQ(popjmp(1, "", 0), &inner);
  EXPECT_EQ(popjmp(1, "j", 0), &inner);
  EXPECT_EQ(popjmp(1, "I", 0), &outer);
  EXPECT_EQ(popjmp(1, "k", 0), nullptr);
  // A routine at the next level sees none of its caller's loops.
  callLevel = 1;
  EXPECT_EQ(popjmp(1, "", 1), nullptr);
  pushjmp(deeper, "", "", "");
  EXPECT_EQ(popjmp(1, "", 1), &deeper);
  popjmp(3, "", 1);
  EXPECT_EQ(jmpTop, &inner);
  pushjmp(deeper, "", "", "");
  popjmp(2, "", 0);
  EXPECT_EQ(jmpTop, nullptr);
}

TEST(Evaluate, AnUnknownOperatorIsAnInternalError) {
  executing = true;
  try {
    evaluate(99, "1", "2", false);
    FAIL() << "no message";
  } catch (const JevRaise& raised) {
    EXPECT_EQ(raised.number, 843);
    EXPECT_EQ(raised.detail, "evaluate");
  }
}

}  // namespace
