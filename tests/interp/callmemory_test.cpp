// Memory of call chains that pass and return long strings: a level keeps no dead temporary
// and no copy of a finished call's result, so such a chain runs under a memory limit that is a
// small multiple of its live values, and one that passes the value limit ends with error 5.
#include <gtest/gtest.h>

#include <string>

#include "childrun.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressChecked = true;  // its shadow memory cannot live under a small limit
#else
constexpr bool kAddressChecked = false;
#endif

// Address space of the child beyond what it has mapped at its start: the chains below hold
// about 16 MB of live values (strings of 8 MB and the halves below them); keeping every
// level's copies would need over 200 MB.
void LimitMemory() { LimitAddressSpaceAbove(rlim_t{160} << 20); }

TEST(CallMemory, LongStringsThroughCallChains) {
  if (kAddressChecked) GTEST_SKIP() << "a memory limit cannot hold the sanitizer's shadow";
  struct Case {
    const char *what, *program;
    int rc;
    const char *out, *err;  // err: the end of standard error
  } cases[] = {
      {"functions doubling a string down and returning it up",
       "x = f(1, 0)\nsay length(x)\nexit\nf: procedure\n"
       "if arg(2) = 22 then return arg(1)\nreturn f(arg(1) arg(1), arg(2) + 1)\n",
       0, "8388607\n", ""},
      {"routines doubling a string, each returning the RESULT of the next",
       "call g 1, 0\nsay length(result)\nexit\ng: procedure\n"
       "if arg(2) = 22 then return arg(1)\ncall g arg(1) arg(1), arg(2) + 1\nreturn result\n",
       0, "8388607\n", ""},
      {"elements a procedure shares go back to their owner when a routine it calls drops its stem",
       "do 400\n  call sub\n  drop a.\nend\nsay 'done'\nexit\nsub: procedure expose a.i\n"
       "a.i = copies('x', 1000000)\ncall dropper\nreturn\ndropper: drop a.\nreturn\n",
       0, "done\n", ""},
      {"a string doubled without end",
       "x = f(1)\nexit\nf: procedure\nreturn f(arg(1) arg(1), 'x')\n", 5, "",
       ", line 4: System resources exhausted\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    ChildOutcome o = RunInChild(c.program, LimitMemory, nullptr);
    EXPECT_EQ(o.rc, c.rc) << o.err;
    EXPECT_EQ(o.out, c.out);
    const std::string tail = c.err;
    EXPECT_TRUE(o.err.size() >= tail.size() &&
                o.err.compare(o.err.size() - tail.size(), tail.size(), tail) == 0)
        << o.err;
  }
}

}  // namespace
