// Runs a program in a child process, for what only a whole process can show: a real signal
// sent to it, or a limit on its memory.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "interp/driver.h"
#include "values/lstr.h"

struct ChildOutcome {
  int rc = -1;  // the exit code, or 128 + the signal that ended the child
  std::string out, err;
};

inline std::string ReadToEnd(int fd) {
  std::string text;
  char buf[4096];
  ssize_t n;
  while ((n = read(fd, buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
  return text;
}

// Limits the calling process's address space to what it has mapped now plus extra bytes, so
// that a memory test measures the program and not whatever the test process mapped before.
inline void LimitAddressSpaceAbove(rlim_t extra) {
  std::FILE *f = std::fopen("/proc/self/status", "r");
  char line[256];
  rlim_t kb = 0;
  while (f && std::fgets(line, sizeof line, f))
    if (std::sscanf(line, "VmSize: %lu", &kb) == 1) break;
  if (f) std::fclose(f);
  struct rlimit r = {(kb << 10) + extra, (kb << 10) + extra};
  if (kb) setrlimit(RLIMIT_AS, &r);
}

// The child runs source as the program after setup (in the child); the parent's watch sees
// the child's pid and its standard output while it runs, appending what it reads to out.
// Standard output is unbuffered, so that the parent sees each line as it is written. A child
// that does not end by itself is ended by SIGALRM, which its rc shows.
inline ChildOutcome RunInChild(const std::string &source, const std::function<void()> &setup,
                               const std::function<void(pid_t, int, std::string &)> &watch) {
  int out[2], err[2];
  ChildOutcome o;
  if (pipe(out) != 0 || pipe(err) != 0) return o;
  std::fflush(stdout);
  std::fflush(stderr);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    dup2(err[1], 2);
    close(out[0]);
    close(err[0]);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    alarm(120);
    if (setup) setup();
    RxInitialize("quill");
    Ltemp program;
    Lscpy(program, source.c_str());
    int rc = RxRun(nullptr, program, nullptr, nullptr, nullptr);
    std::fflush(stdout);
    _exit(rc & 0xFF);
  }
  close(out[1]);
  close(err[1]);
  if (watch) watch(pid, out[0], o.out);
  o.out += ReadToEnd(out[0]);
  o.err = ReadToEnd(err[0]);
  close(out[0]);
  close(err[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  o.rc = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return o;
}
