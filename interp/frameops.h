// Frame operations of the interpreter loop: the frames of INTERPRET code, and the per-frame
// settings and facts that OP_LOADOPT reads and OP_STOREOPT sets. Calls and RETURN are in
// calls.h.
#pragma once

#include "interp/frames.h"
#include "values/lstr.h"

// A frame of INTERPRET code or of a line typed at an interactive-trace pause: part of the
// routine that runs it, with no arguments or labels of its own.
inline bool RxStringFrame(int32_t calltype) {
  return calltype == CALL_INTERPRET || calltype == CALL_TRACELINE;
}
// The level of the routine that the current code belongs to, below its string frames.
int32_t RxRoutineLevel();
// The frame whose arguments and call type the current code sees: INTERPRET code has its own
// frame without arguments, called as a command; a line typed at a trace pause sees the paused
// routine's.
int32_t RxArgumentLevel();

// OP_INTERPRET: compiles the top entry onto the end of the code and runs it in a new frame.
void RxInitInterStr();
// Ends the current INTERPRET frame; with resume, execution continues behind its INTERPRET.
void RxEndInterpret(bool resume);
// Ends every INTERPRET frame above the current routine (RETURN inside INTERPRET code returns
// from the routine that ran it); Rxcip is untouched.
void RxEndInterpretFrames();

// OP_LOADOPT: the setting or fact of that kind (an RxOption) into out; 49.0 for a kind that
// cannot be read.
void I_LoadOption(Lstr *out, int kind);
// OP_STOREOPT: sets the setting of that kind from value, with its errors (26.5, 26.6, 29.1,
// 33.1); 49.0 for a kind that cannot be set.
void I_StoreOption(const Lstr *value, int kind);
