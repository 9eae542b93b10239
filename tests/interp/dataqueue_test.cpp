// Data queue: PUSH and QUEUE order, buffers, PULL's discarding of emptied buffers.
#include <gtest/gtest.h>

#include <string>

#include "interp/dataqueue.h"
#include "values/number.h"

namespace {

// Exercises the data queue through the global StackList, so the tests share state and rely on
// cleanup. The fixture makes one buffer before each of its tests and deletes buffers until none
// are left afterwards. Lines go in through push and queue, which hand over a copy of a temporary,
// and come back as text from pull, where "<stdin>" means no buffer had a line left.
struct DataQueue : ::testing::Test {
  void SetUp() override { CreateStack(); }
  void TearDown() override {
    while (StackList.items) DeleteStack();
  }
  static void push(const char* t) {
    Ltemp v;
    Lscpy(v, t);
    Push2Stack(QueueLineCopy(v));
  }
  static void queue(const char* t) {
    Ltemp v;
    Lscpy(v, t);
    Queue2Stack(QueueLineCopy(v));
  }
  // The next line PULL would take, or "<stdin>" when it would read standard input.
  static std::string pull() {
    Ltemp out;
    if (!PullQueuedLine(out)) return "<stdin>";
    return std::string(out->buf, out->len);
  }
};

TEST_F(DataQueue, PushIsLastInFirstOutAndQueueFirstInFirstOut) {
  push("a");
  push("b");
  EXPECT_EQ(pull(), "b");
  EXPECT_EQ(pull(), "a");
  queue("a");
  queue("b");
  EXPECT_EQ(pull(), "a");
  EXPECT_EQ(pull(), "b");
  // Queued lines go behind everything, pushed lines in front of everything.
  queue("q1");
  push("p1");
  queue("q2");
  push("p2");
  for (const char* want : {"p2", "p1", "q1", "q2", "<stdin>"}) EXPECT_EQ(pull(), want);
}

TEST_F(DataQueue, BuffersHoldTheirOwnLines) {
  push("old");
  CreateStack();
  push("new1");
  queue("new2");
  EXPECT_EQ(StackList.items, 2);
  EXPECT_EQ(StackQueued(), 2);
  // Counts across both buffers: "old" below plus the two new lines, while StackQueued sees just
  // the current buffer's 2.
  EXPECT_EQ(StackQueuedAll(), 3);
  EXPECT_EQ(pull(), "new1");
  EXPECT_EQ(pull(), "new2");
  // The emptied buffer was discarded with the pull that emptied it.
  EXPECT_EQ(StackList.items, 1);
  EXPECT_EQ(StackQueued(), 1);
  EXPECT_EQ(pull(), "old");
  EXPECT_EQ(pull(), "<stdin>");
  // The last buffer stays even when a pull finds it empty.
  EXPECT_EQ(StackList.items, 1);
}

TEST_F(DataQueue, EmptyBuffersAreDiscardedDownToTheFirst) {
  push("bottom");
  CreateStack();
  CreateStack();
  EXPECT_EQ(StackQueued(), 0);
  EXPECT_EQ(pull(), "bottom");
  EXPECT_EQ(StackList.items, 1);
  CreateStack();
  CreateStack();
  // Three empty buffers are stacked here; the pull drops two before it reports standard input.
  EXPECT_EQ(pull(), "<stdin>");
  EXPECT_EQ(StackList.items, 1);
}

TEST_F(DataQueue, DeleteStackFreesItsLinesAndPullFromEmptyIsNull) {
  CreateStack();
  push("x");
  push("y");
  DeleteStack();
  EXPECT_EQ(StackList.items, 1);
  EXPECT_EQ(StackQueuedAll(), 0);
  EXPECT_EQ(PullFromStack(), nullptr);
}

// Uses no fixture, because SetUp would already have made the buffer whose creation on first use is
// checked here.
TEST(DataQueueStart, FirstUseBeforeAnyBufferMakesOne) {
  ASSERT_EQ(StackList.items, 0);
  EXPECT_EQ(StackQueued(), 0);
  EXPECT_EQ(StackList.items, 1);
  DeleteStack();
  EXPECT_EQ(PullFromStack(), nullptr);
  while (StackList.items) DeleteStack();
}

TEST_F(DataQueue, LinesAreCopiesInTheirOwnForm) {
  Ltemp v;
  Licpy(v, 42);
  Push2Stack(QueueLineCopy(v));
  // Reusing v after the push shows the queued line is independent: a shared value would read 7,
  // not 42.
  Licpy(v, 7);
  Lstr* line = PullFromStack();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->type, LINTEGER);
  EXPECT_EQ(Lrdint(line), 42);
  // The pulled line is the caller's to free.
  _Lfree(line);
}

}  // namespace
