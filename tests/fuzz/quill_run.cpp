// quill compiles and runs the input as a program: standard input empty, host commands taken
// by the process stand-in, streams in the scratch directory. A run that goes on too long is
// stopped by the interpreter's own interrupt flag; should the program keep trapping HALT, the
// trap is then taken as already active, so the next interrupt ends the run with error 4.
//
// Built a second time with QUILL_COMPILE_ONLY: the flag is raised before the run, so the first
// clause ends it with error 4 (no trap can be set yet) and only the compiler works on the input.
#include <cstdint>
#include <cstdio>

#include "builtins/table.h"
#include "interp/conditions.h"
#include "interp/driver.h"
#include "interp/error.h"
#include "interp/frames.h"
#include "support.h"

namespace {

void Tick(int count) {
  if (count > 3) RxCondActive |= COND_HALT;
  RxHaltPending = 1;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
  FuzzSetUp(argc, argv);
  RxOpenBuiltins();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  try {
    RxInitialize("quill");
  } catch (const RxJump &) {
    return 0;
  }
  RxFreeMainScope = true;
  {
    Ltemp program;
    Lbcpy(program, reinterpret_cast<const char *>(data), size);
#ifdef QUILL_COMPILE_ONLY
    RxHaltPending = 1;
    RxRun(nullptr, program, nullptr, nullptr, nullptr);
#else
    FuzzBudget budget(Tick, 40, 10);
    RxRun(nullptr, program, nullptr, nullptr, nullptr);
#endif
  }
  RxHaltPending = 0;
  RxFinalize();
  std::fflush(stdout);
  FuzzCleanUp();
  return 0;
}
