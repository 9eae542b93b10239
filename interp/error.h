// Error reports of a run and the non-local jumps that leave deep call chains; the interrupt
// (Ctrl-C) handler. The condition traps (SIGNAL ON) are in conditions.h.
#pragma once

#include <csignal>

#include "values/lstr.h"

// Codes of the non-local jumps of a run.
enum : int {
  JUMP_COMPILED = 1,  // a compile reached the end of its source
  JUMP_TRAP = 2,  // resume the interpreter at a trap label
  JUMP_COMPILE_TRAPPED = 98,  // a compile failed under a SYNTAX trap
  JUMP_EXIT = 99,  // end the run after an error report
};

// A non-local jump, thrown to the trap points, each of which catches the codes it owns: the
// compiler's and the interpreter's _error_trap take 1, 2 and 98, RxRun's _exit_trap takes 99.
struct RxJump {
  int code;
};
[[noreturn]] void RxJumpTo(int code);

// The message text being built by an error report.
extern Lstr errmsg;

// The error hook of the run (Lerror): reports the error with the clause it happened in, sets
// RxReturnCode to the error number and jumps to the end of the run.
[[noreturn]] void Rerror(int errn, int subno, const Lstr *const *inserts, int ninserts);
// Reports the error and ends the run, whatever the traps: for the interrupt, which SIGNAL ON
// SYNTAX must not catch (a retry loop under it could otherwise never be stopped).
[[noreturn]] void RxReportError(int errn, int subno, const Lstr *const *inserts, int ninserts);

// The interrupt only sets RxHaltPending; the interpreter polls it at each new clause.
extern volatile std::sig_atomic_t RxHaltPending;
void RxHaltTrap(int sig);
void RxHaltInstall();  // while the program runs
void RxHaltIgnore();  // while a string compiles and after the run
