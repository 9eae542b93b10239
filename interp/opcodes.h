// The longer opcodes of the interpreter loop: calls and returns with their frames, INTERPRET,
// and the per-frame settings read and set by OP_LOADOPT and OP_STOREOPT.
#pragma once

#include "interp/calls.h"
#include "interp/frames.h"
#include "values/lstr.h"

// Calls and RETURN (I_CallFunction, I_MakeArgs, RxReturnFrame) are in interp/calls.h.

// A frame of INTERPRET code or of a line typed at an interactive-trace pause: part of the
// routine that runs it, with no arguments or labels of its own.
inline bool RxStringFrame(int32_t calltype) {
  return calltype == CALL_INTERPRET || calltype == CALL_TRACELINE;
}
// The level of the routine that the current code belongs to, below its string frames.
int32_t RxRoutineLevel();

// OP_INTERPRET: compiles the top entry onto the end of the code and runs it in a new frame.
void RxInitInterStr();
// Ends the current INTERPRET frame; with resume, execution continues behind its INTERPRET.
void RxEndInterpret(bool resume);
// Ends every INTERPRET frame above the current routine (RETURN inside INTERPRET code returns
// from the routine that ran it); Rxcip is untouched.
void RxEndInterpretFrames();

// Error 49.1 for a service whose module is not part of this build: "<what> not available".
[[noreturn]] void RxNotAvailable(const char *what);

void I_LoadOption(Lstr *out, int kind);
void I_StoreOption(const Lstr *value, int kind);
