// One run of galliard inside a fuzz target: the program file F.BAT of the scratch directory
// run as galliard's main does it, every way out coming back as its exception; the run state
// reset whole before and after. A run that goes on too long is stopped by galliard's own break
// flag; should the program keep trapping HALT, the trap is cleared so the next break ends it.
#pragma once

#include <cstdio>
#include <new>

#include "older/driver.h"
#include "older/executor.h"
#include "older/message.h"
#include "older/state.h"
#include "support.h"

inline void GalliardTick(int count) {
  if (count > 3) conditionTraps &= static_cast<uint8_t>(~TRAP_HALT);
  breakPending = 1;
}

inline void GalliardRun() {
  RunEndCatch catching;
  resetRunState();
  {
    FuzzBudget budget(GalliardTick, 40, 10);
    try {
      try {
        runMain("F");
      } catch (const JevRaise &raised) {
        reportFatal(raised);
      } catch (const std::bad_alloc &) { reportFatal(JevRaise{825, " "}); }
    } catch (const RunEnd &) {
    }
  }
  resetBreakVectors();
  resetRunState();
  std::fflush(stdout);
}
