// Calls of routines and functions: the three paths of OP_CALL (built-in, internal label,
// external command), the routine frame that a call pushes with PROCEDURE and EXPOSE at its
// entry, and the end of a frame by RETURN with SIGL and RESULT.
#pragma once

#include <cstdint>

#include "interp/frames.h"
#include "interp/hooks.h"
#include "interp/interpret.h"
#include "interp/literals.h"
#include "interp/wordcode.h"
#include "values/lstr.h"

// OP_CALL of a function that is a built-in with a shortcut (BuiltinFast), cip at the call's
// first operand: when every argument is given and the shortcut takes the call, the value is in
// the result slot, the stack's top is that slot, and the answer is true. False otherwise, with
// nothing changed: I_CallFunction then makes the call. Inline: it runs for most calls of the
// string functions.
inline bool RxCallFast(const RxWord *cip) {
  const auto *rec = static_cast<const LabelRec *>(reinterpret_cast<BinLeaf *>(cip[0])->value);
  if (!rec || rec->type != LABEL_BUILTIN || !rec->builtin || !rec->builtin->fast) return false;
  // Positions written, and as many pushed: every one of them given, in order.
  const int n = static_cast<int>(cip[1]);
  if (n == 0 || cip[2] != cip[1] || cip[5] != CALL_FUNCTION) return false;
  const int32_t slot = RxStckTop - n;
  Lstr *result = &_tmpstr[slot];
  if (!rec->builtin->fast(result, &RxStck[slot + 1], n)) return false;
  // The slot's entry is the assignment's target when the call is a clause's whole expression.
  Lstr *target = RxStck[slot];
  if (target != result) Lstrcpy(target, result);
  RxStckTop = slot;
  return true;
}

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
