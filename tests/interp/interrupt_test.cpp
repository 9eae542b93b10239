// A real interrupt (SIGINT) sent to a running program: HALT takes it when trapped, otherwise
// the run ends with error 4, whatever other traps are set (a SYNTAX handler that loops back
// must not keep the program from stopping).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "interp/driver.h"
#include "values/lstr.h"

namespace {

struct Outcome {
  int rc = -1;
  std::string out, err;
};

std::string ReadAll(int fd) {
  std::string text;
  char buf[512];
  ssize_t n;
  while ((n = read(fd, buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
  return text;
}

// Runs the program in a child process, which gets SIGINT each time it writes "ready", the
// given number of times.
Outcome Interrupt(const std::string &source, int interrupts) {
  int out[2], err[2];
  EXPECT_EQ(pipe(out), 0);
  EXPECT_EQ(pipe(err), 0);
  std::fflush(stdout);
  std::fflush(stderr);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    dup2(err[1], 2);
    close(out[0]);
    close(err[0]);
    std::setvbuf(stdout, nullptr, _IONBF, 0);  // "ready" must reach the parent at once
    alarm(120);  // a program that does not stop ends by SIGALRM, which the test reports
    RxInitialize("quill");
    Ltemp program;
    Lscpy(program, source.c_str());
    int rc = RxRun(nullptr, program, nullptr, nullptr, nullptr);
    std::fflush(stdout);
    _exit(rc & 0xFF);
  }
  close(out[1]);
  close(err[1]);
  Outcome o;
  char c;
  for (int i = 0; i < interrupts; i++) {
    size_t seen = o.out.size();
    while (o.out.find("ready\n", seen) == std::string::npos && read(out[0], &c, 1) == 1) {
      o.out += c;
    }
    kill(pid, SIGINT);
  }
  o.out += ReadAll(out[0]);
  o.err = ReadAll(err[0]);
  close(out[0]);
  close(err[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  o.rc = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return o;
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
    Outcome o = Interrupt(c.program, c.interrupts);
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
