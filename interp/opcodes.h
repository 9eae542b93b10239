// The longer opcodes of the interpreter loop: calls and returns with their frames, INTERPRET,
// and the per-frame settings read and set by OP_LOADOPT and OP_STOREOPT.
#pragma once

#include "values/lstr.h"

// OP_CALL with Rxcip at its first operand: 1 when the call completed at once (the loop then
// handles the trace-tag word), 0 when an internal routine was entered.
int I_CallFunction();
// Pushes a routine frame for a call of calltype with n argument positions of which mask
// marks the present ones; Rxcip already points behind the whole call instruction.
void I_MakeArgs(int calltype, int n, int mask);
// Ends the current routine frame (RETURN; with value for RETURN expr) and resumes its caller.
void RxReturnFrame(Lstr *value);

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
