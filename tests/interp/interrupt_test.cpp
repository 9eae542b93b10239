// A real interrupt (SIGINT) sent to a running program: HALT takes it when trapped, otherwise
// the run ends with error 4, whatever other traps are set (a SYNTAX handler that loops back
// must not keep the program from stopping).
#include <gtest/gtest.h>

#include <string>

#include "childrun.h"

namespace {

// Runs the program in a child process, which gets SIGINT each time it writes "ready", the
// given number of times.
ChildOutcome Interrupt(const std::string &source, int interrupts) {
  return RunInChild(source, nullptr, [interrupts](pid_t pid, int out, std::string &text) {
    char c;
    for (int i = 0; i < interrupts; i++) {
      size_t seen = text.size();
      while (text.find("ready\n", seen) == std::string::npos && read(out, &c, 1) == 1) text += c;
      kill(pid, SIGINT);
    }
  });
}

// The last line of the report: which error ended the run (its line varies with where the
// interrupt came).
bool EndsWithError4(const std::string &err) {
  const std::string tail = ": Program interrupted\n";
  return err.find("Error 4 running <STDIN>, line ") != std::string::npos &&
         err.size() >= tail.size() && err.compare(err.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(Interrupt, EndsTheRunUnlessHaltIsTrapped) {
  struct Case {
    const char *what, *program;
    int rc;
    const char *out;  // null: the run ends with error 4
    int interrupts = 1;
  } cases[] = {
      {"a plain loop", "say 'ready'\ndo forever\nnop\nend\n", 4, nullptr},
      {"a loop that sets the SYNTAX trap and passes through its label",
       "say 'ready'\nry: signal on syntax\nsyntax: signal ry\n", 4, nullptr},
      {"a retry loop through a SYNTAX handler",
       "signal on syntax\nsay 'ready'\nry: x = 1 + 'a'\nsyntax: signal ry\n", 4, nullptr},
      {"a SYNTAX handler retrying a failing INTERPRET",
       "signal on syntax\nsay 'ready'\nry: interpret 'x = 1 +'\nsyntax: signal ry\n", 4,
       nullptr},
      {"HALT trapped beside SYNTAX",
       "signal on syntax\nsignal on halt\nsay 'ready'\nry: x = 1 + 'a'\nsyntax: signal ry\n"
       "halt: say 'halted'\nexit 7\n",
       7, "ready\nhalted\n"},
      {"HALT trapped in a plain loop",
       "signal on halt\nsay 'ready'\ndo forever\nnop\nend\nhalt: say 'halted at' (sigl >= 3 & sigl <= 5)\n"
       "exit 3\n",
       3, "ready\nhalted at 1\n"},
      {"a second interrupt after the HALT handler turned HALT off",
       "signal on syntax\nsignal on halt\nsay 'ready'\nry: x = 1 + 'a'\nsyntax: signal ry\n"
       "halt: signal off halt\nsay 'ready'\nsignal ry\n",
       4, nullptr, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    ChildOutcome o = Interrupt(c.program, c.interrupts);
    EXPECT_EQ(o.rc, c.rc) << o.err;
    if (c.out) {
      EXPECT_EQ(o.out, c.out) << o.err;
      EXPECT_EQ(o.err, "");
    } else {
      std::string readies;
      for (int i = 0; i < c.interrupts; i++) readies += "ready\n";
      EXPECT_EQ(o.out, readies);
      EXPECT_TRUE(EndsWithError4(o.err)) << o.err;
    }
  }
}

}  // namespace
