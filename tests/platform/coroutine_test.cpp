// Coroutines of the machine: the order of yields and resumes, exceptions crossing the switch,
// cancellation, the machine's call depth per context, and a machine destroyed meanwhile.
#include "platform/coroutine.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/dos.h"
#include "platform/machine.h"

using namespace pc;

TEST(Coroutine, YieldsAndResumesTakeTurns) {
  auto m = boot();
  std::string log;
  auto co = coroutine_start(*m, [&](Coroutine& c, int64_t first) -> int64_t {
    log += "start " + std::to_string(first) + ";";
    int64_t v = coroutine_yield(c, 10);
    log += "got " + std::to_string(v) + ";";
    v = coroutine_yield(c, 20);
    log += "got " + std::to_string(v) + ";";
    return 99;
  }, 0);
  EXPECT_EQ(log, "");  // starts suspended
  struct {
    int64_t send;
    bool finished;
    int64_t value;
    const char* log;
  } steps[] = {{1, false, 10, "start 1;"},
               {2, false, 20, "start 1;got 2;"},
               {3, true, 99, "start 1;got 2;got 3;"},
               {4, true, 99, "start 1;got 2;got 3;"}};  // finished stays finished
  for (auto& s : steps) {
    CoStep r = coroutine_resume(*co, s.send);
    EXPECT_EQ(r.finished, s.finished) << s.log;
    EXPECT_EQ(r.value, s.value) << s.log;
    EXPECT_EQ(log, s.log);
  }
  EXPECT_TRUE(coroutine_finished(*co));
}

TEST(Coroutine, ExceptionsCrossTheSwitch) {
  auto m = boot();
  // A machine halt and a program's end (which is no std::exception) both reach the resumer.
  auto halt = coroutine_start(*m, [](Coroutine& c, int64_t) -> int64_t {
    coroutine_yield(c, 1);
    throw MachineHalt("stopped inside");
  }, 0);
  EXPECT_EQ(coroutine_resume(*halt).value, 1);
  try {
    coroutine_resume(*halt);
    FAIL() << "no halt";
  } catch (const MachineHalt& e) { EXPECT_STREQ(e.what(), "stopped inside"); }
  EXPECT_TRUE(coroutine_resume(*halt).finished);

  auto end = coroutine_start(*m, [](Coroutine&, int64_t) -> int64_t { throw ProgramEnd{7, 0}; },
                             0);
  try {
    coroutine_resume(*end);
    FAIL() << "no program end";
  } catch (const ProgramEnd& e) { EXPECT_EQ(e.code, 7); }
}

// Records when the body's stack unwinds, and uses the machine while it does.
struct Unwound {
  Machine& m;
  std::string& log;
  ~Unwound() {
    Regs r;
    r.ax = 0x3000;
    int_call(m, 0x21, r);
    log += "unwound with DOS " + std::to_string(r.al()) + ";";
  }
};

TEST(Coroutine, CancelUnwindsFromTheYieldPoint) {
  auto m = boot();
  std::string log;
  auto co = coroutine_start(*m, [&](Coroutine& c, int64_t) -> int64_t {
    Unwound guard{*m, log};
    coroutine_yield(c, 1);
    log += "resumed;";  // never reached
    return 0;
  }, 0);
  coroutine_resume(*co);
  coroutine_cancel(*co);
  EXPECT_EQ(log, "unwound with DOS 5;");
  EXPECT_TRUE(coroutine_finished(*co));
  EXPECT_TRUE(coroutine_resume(*co).finished);

  // A body that was never entered is dropped without running.
  bool ran = false;
  auto fresh = coroutine_start(*m, [&](Coroutine&, int64_t) -> int64_t {
    ran = true;
    return 0;
  }, 0);
  coroutine_cancel(*fresh);
  EXPECT_TRUE(coroutine_resume(*fresh).finished);
  EXPECT_FALSE(ran);

  // A body that swallows the cancellation and yields again is sent back until it ends.
  int yields = 0;
  auto stubborn = coroutine_start(*m, [&](Coroutine& c, int64_t) -> int64_t {
    for (int i = 0; i < 3; ++i) try {
        ++yields;
        coroutine_yield(c, 0);
      } catch (const CoroutineCancelled&) {
      }
    return 0;
  }, 0);
  coroutine_resume(*stubborn);
  coroutine_cancel(*stubborn);
  EXPECT_TRUE(coroutine_finished(*stubborn));
  EXPECT_EQ(yields, 3);
}

TEST(Coroutine, DestroyedObjectCancelsItsBody) {
  auto m = boot();
  std::string log;
  {
    auto co = coroutine_start(*m, [&](Coroutine& c, int64_t) -> int64_t {
      Unwound guard{*m, log};
      coroutine_yield(c, 0);
      return 0;
    }, 0);
    coroutine_resume(*co);
  }
  EXPECT_EQ(log, "unwound with DOS 5;");
  EXPECT_TRUE(m->shutdown.empty());  // the coroutine took its shutdown entry with it
}

TEST(Coroutine, MachineDestroyedWithACoroutineSuspended) {
  auto m = boot();
  std::string log;
  auto co = coroutine_start(*m, [&](Coroutine& c, int64_t) -> int64_t {
    Unwound guard{*m, log};  // DOS must still answer while the body unwinds
    coroutine_yield(c, 0);
    return 0;
  }, 0);
  coroutine_resume(*co);
  m.reset();
  EXPECT_EQ(log, "unwound with DOS 5;");
  EXPECT_TRUE(coroutine_finished(*co));
  EXPECT_TRUE(coroutine_resume(*co).finished);
  co.reset();  // after the machine: touches nothing of it
}

TEST(Coroutine, CallDepthIsKeptPerContext) {
  auto m = boot();
  std::vector<int> seen;
  auto co = coroutine_start(*m, [&](Coroutine& c, int64_t) -> int64_t {
    seen.push_back(m->call_depth);  // a fresh context
    FarPtr inner(0x5000, 0);
    register_routine(*m, inner, [&](Machine& mm, Regs&) {
      seen.push_back(mm.call_depth);
      coroutine_yield(c, 0);  // suspended one call deep
      seen.push_back(mm.call_depth);
    });
    Regs r;
    far_call(*m, inner, r);
    seen.push_back(m->call_depth);
    return 0;
  }, 0);
  // The first resume comes from inside an interrupt handler, the second from the top.
  FarPtr outer(0x5100, 0);
  register_routine(*m, outer, [&](Machine& mm, Regs&) {
    coroutine_resume(*co);
    seen.push_back(mm.call_depth);
  });
  set_vector(*m, 0x61, outer);
  Regs r;
  int_call(*m, 0x61, r);
  seen.push_back(m->call_depth);
  coroutine_resume(*co);
  seen.push_back(m->call_depth);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 1, 0, 1, 0, 0}));
}

static size_t deepest_left(int depth) {
  volatile char pad[1024];
  pad[0] = char(depth);
  if (depth == 0) return coroutine_stack_left();
  size_t left = deepest_left(depth - 1);
  return left + (pad[0] & 0);  // the frame stays live across the call
}

TEST(Coroutine, StackLeftShrinksWithDepth) {
  auto m = boot();
  EXPECT_EQ(coroutine_stack_left(), SIZE_MAX);  // not inside a coroutine
  EXPECT_EQ(current_coroutine(), nullptr);
  size_t shallow = 0, deep = 0;
  Coroutine* inside = nullptr;
  auto co = coroutine_start(*m, [&](Coroutine&, int64_t) -> int64_t {
    inside = current_coroutine();
    shallow = coroutine_stack_left();
    deep = deepest_left(100);
    return 0;
  }, 1 << 20);
  coroutine_resume(*co);
  EXPECT_EQ(inside, co.get());
  EXPECT_LE(shallow, size_t(1) << 20);
  EXPECT_GT(deep, 0u);
  EXPECT_LT(deep + 100 * 1024, shallow);
}

TEST(Coroutine, BodyMayDropItsOwnCoroutine) {
  // The state that owns the coroutine goes while the body runs (its block freed from inside):
  // the coroutine lives on until the body yields, then unwinds.
  auto m = boot();
  std::string log;
  std::shared_ptr<Coroutine> owner;
  owner = coroutine_start(*m, [&](Coroutine& c, int64_t) -> int64_t {
    Unwound guard{*m, log};
    owner.reset();
    log += "dropped;";
    coroutine_yield(c, 1);
    log += "resumed;";  // never reached
    return 0;
  }, 0);
  std::weak_ptr<Coroutine> watch = owner;
  Coroutine& co = *owner;
  CoStep step = coroutine_resume(co);
  EXPECT_FALSE(step.finished);
  EXPECT_EQ(log, "dropped;unwound with DOS 5;");
  EXPECT_TRUE(watch.expired());
}
