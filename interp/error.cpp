// Error reports of a run, the non-local jumps, and the interrupt handler.
#include "interp/error.h"

#include <csignal>
#include <cstdio>

#include "interp/conditions.h"
#include "interp/driver.h"
#include "interp/frames.h"
#include "interp/interpret.h"
#include "interp/trace.h"
#include "interp/variables.h"
#include "values/errors.h"

Lstr errmsg;
volatile std::sig_atomic_t RxHaltPending = 0;

void RxJumpTo(int code) { throw RxJump{code}; }

// An error while a report is being built (no memory for the text) must not recurse.
static bool reporting = false;

void Rerror(int errn, int subno, const Lstr *const *inserts, int ninserts) {
  // Trapped by SIGNAL ON SYNTAX: RC := the error number, and the trap label takes over; an
  // error in a text being compiled ends that compile first, whose caller then takes the trap.
  if (!reporting && RxTrapped(COND_SYNTAX)) {
    RxSetSpecialVar(SPECIAL_RC, errn);
    if (!RxCompiling()) RxSignalCondition(COND_SYNTAX);
    RxReturnCode = errn;
    RxJumpTo(JUMP_COMPILE_TRAPPED);
  }
  RxReportError(errn, subno, inserts, ninserts);
}

void RxReportError(int errn, int subno, const Lstr *const *inserts, int ninserts) {
  struct Guard {
    Guard() { reporting = true; }
    ~Guard() { reporting = false; }
  };
  std::fflush(stdout);
  if (reporting) {
    std::fprintf(stderr, "Error %d.%d while reporting an error\n", errn, subno);
  } else {
    Guard guard;
    RxFile *file = rxfile;
    int line = TraceCurline(&file, 1);
    if (!RxCompiling() && Rxcodestart && line >= 0) RxSetSpecialVar(SPECIAL_SIGL, line);
    Lerrortext(&errmsg, errn, subno, inserts, ninserts);
    const int fileline = TraceFileLine(line, &file);
    const char *name = file && file->name.buf ? file->name.buf : "";
    if (errmsg.len == 0) {
      std::fprintf(stderr, " +++ Ooops unknown error %d.%d +++\n", errn, subno);
    } else {
      if (subno == 0) {
        std::fprintf(stderr, "Error %d running %s, line %d: ", errn, name, fileline);
      } else {
        std::fprintf(stderr, "Error %d.%d running %s, line %d: ", errn, subno, name, fileline);
      }
      std::fwrite(errmsg.buf, 1, errmsg.len, stderr);
      std::fputc('\n', stderr);
    }
  }
  RxReturnCode = errn;
  RxJumpTo(JUMP_EXIT);
}

void RxHaltTrap(int) { RxHaltPending = 1; }

static void SetInterrupt(void (*handler)(int)) {
  struct sigaction sa = {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;  // reads in progress carry on; the flag is seen at the next clause
  sigaction(SIGINT, &sa, nullptr);
}

void RxHaltInstall() { SetInterrupt(RxHaltTrap); }
void RxHaltIgnore() { SetInterrupt(SIG_IGN); }
