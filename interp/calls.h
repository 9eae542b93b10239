// Calls of routines and functions: the three paths of OP_CALL (built-in, internal label,
// external command), the routine frame that a call pushes with PROCEDURE and EXPOSE at its
// entry, and the end of a frame by RETURN with SIGL and RESULT.
#pragma once

#include <cstdint>

#include "interp/frames.h"
#include "interp/hooks.h"
#include "values/lstr.h"

// OP_CALL with Rxcip at its first operand: 1 when the call completed at once (a built-in or
// an external command; the loop then handles the trace-tag word), 0 when an internal routine
// was entered (Rxcip is at its first instruction).
int I_CallFunction();

// Pushes a routine frame for a call of calltype with n argument positions, of which mask
// marks the present ones (bit i for position i+1); Rxcip already points behind the whole call
// instruction, where the routine returns to.
void I_MakeArgs(int calltype, int n, int mask);

// Ends the current routine frame for RETURN (value null) or RETURN with a value, and resumes
// the caller; the caller of this checks frame 0 and the function without a value (44.0).
void RxReturnFrame(Lstr *value);

// The command line of an external routine: its name, then each of the n present arguments
// after a blank in double quotes, with the characters that the command processor would
// expand inside double quotes (" $ ` \) escaped, so that an argument is never run as a command.
void RxExternalText(Lstr *out, const Lstr *name, Lstr *const *args, int32_t n);

// A new frame above the current one as a copy of it (the array grows by PROC_GROWTH frames).
ProcFrame &RxPushFrame();
// After a frame was popped: the activation globals and the value library's digits from the
// caller's frame again.
void RxResumeCaller();
