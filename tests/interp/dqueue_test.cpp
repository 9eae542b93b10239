// Double-ended queue: order from both ends, removal of any element, flushing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interp/dqueue.h"

namespace {

// Checks the double-ended queue by storing the addresses of three character constants as data and
// reading the links back as text. The helper walks from head to tail and from tail to head, so a
// broken link in either direction fails the test using it.
std::string order(const DQueue& q) {
  std::string s;
  for (DQueueElem* e = q.head; e; e = e->next) s += *static_cast<const char*>(e->data);
  std::string back;
  for (DQueueElem* e = q.tail; e; e = e->prev)
    back.insert(back.begin(), *static_cast<const char*>(e->data));
  EXPECT_EQ(s, back) << "links forward and backward disagree";
  return s;
}

const char A = 'A', B = 'B', C = 'C';

TEST(DQueue, AddsAtBothEndsAndPopsFromTheTail) {
  DQueue q{};
  DQAdd2Tail(&q, (void*)&A);
  DQAdd2Tail(&q, (void*)&B);
  DQAdd2Head(&q, (void*)&C);
  EXPECT_EQ(q.items, 3);
  EXPECT_EQ(order(q), "CAB");
  // Compares addresses, so the very pointer that was added must come back.
  EXPECT_EQ(DQPop(&q), &B);
  EXPECT_EQ(DQPop(&q), &A);
  EXPECT_EQ(DQPop(&q), &C);
  EXPECT_EQ(q.items, 0);
  EXPECT_EQ(q.head, nullptr);
  EXPECT_EQ(q.tail, nullptr);
  EXPECT_EQ(DQPop(&q), nullptr);
  EXPECT_EQ(q.items, 0);
}

TEST(DQueue, DeletesAnyElement) {
  struct Case {
    int which;  // 0 head, 1 middle, 2 tail
    const char* left;
  } cases[] = {{0, "BC"}, {1, "AC"}, {2, "AB"}};
  for (const Case& c : cases) {
    DQueue q{};
    for (const char* p : {&A, &B, &C}) DQAdd2Tail(&q, (void*)p);
    DQueueElem* e = q.head;
    for (int i = 0; i < c.which; i++) e = e->next;
    DQDel(&q, e);
    EXPECT_EQ(order(q), c.left);
    EXPECT_EQ(q.items, 2);
    DQDel(&q, nullptr);
    EXPECT_EQ(q.items, 2);
    // Pop returns null once the queue is empty, which ends the loop; no null datum was added here.
    while (DQPop(&q)) {}
  }
  // A sole element is head and tail at once, so deleting it must clear both ends.
  DQueue one{};
  DQAdd2Head(&one, (void*)&A);
  DQDel(&one, one.head);
  EXPECT_EQ(one.head, nullptr);
  EXPECT_EQ(one.tail, nullptr);
  EXPECT_EQ(one.items, 0);
}

// Global because the release callback receives nothing but the datum.
std::vector<void*> released;
void keep(void* d) { released.push_back(d); }

TEST(DQueue, FlushReleasesEveryDatumHeadToTail) {
  released.clear();
  DQueue q{};
  DQFlush(&q, keep);
  EXPECT_TRUE(released.empty());
  DQAdd2Tail(&q, (void*)&A);
  // A null datum still counts as an element, and flushing passes it to the callback like the
  // others.
  DQAdd2Tail(&q, nullptr);
  DQAdd2Head(&q, (void*)&B);
  DQFlush(&q, keep);
  EXPECT_EQ(released, (std::vector<void*>{(void*)&B, (void*)&A, nullptr}));
  EXPECT_EQ(q.items, 0);
  EXPECT_EQ(q.head, nullptr);
  EXPECT_EQ(q.tail, nullptr);
}

}  // namespace
