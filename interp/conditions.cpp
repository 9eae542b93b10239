// Condition traps of a run: SIGNAL ON transfers, and HALT raised from the interrupt flag.
#include "interp/conditions.h"

#include "interp/error.h"
#include "interp/frames.h"
#include "interp/interpret.h"
#include "interp/literals.h"
#include "interp/trace.h"
#include "interp/variables.h"

// Routes a raised condition to the current frame's trap label, marking it active before the jump,
// or to an error when that label cannot be reached.
int32_t RxCondActive = 0;

int RxCondIndex(int32_t kind) {
  switch (kind) {
    case COND_ERROR: return 0;
    case COND_HALT: return 1;
    case COND_NOVALUE: return 2;
    case COND_NOTREADY: return 3;
    case COND_SYNTAX: return 4;
    default: return -1;
  }
}

bool RxTrapped(int32_t kind) {
  // The frame index is tested before it is used, since a negative one would read in front of
  // _Proc.
  return Rxcodestart && _rx_proc >= 0 && (_Proc[_rx_proc].traps & kind) != 0 &&
         (RxCondActive & kind) == 0;
}

// Uses the frame index unchecked, so callers ask RxTrapped first, as RxHaltRaise does.
void RxSignalCondition(int32_t kind) {
  ProcFrame &f = _Proc[_rx_proc];
  const int i = RxCondIndex(kind);
  const Lstr *name = i >= 0 ? f.labels[i] : nullptr;
  const LabelRec *rec = nullptr;
  if (name) {
    if (BinLeaf *leaf = BinFind(&_labels, name)) rec = static_cast<const LabelRec *>(leaf->value);
  }
  // Compiling SIGNAL ON HALT already enters HALT as an undefined label, so a record alone does not
  // prove a target.
  if (rec && rec->offset != LABEL_UNDEFINED) {
    RxSetSpecialVar(SPECIAL_SIGL, TraceCurline(nullptr, 0));
    // Label offsets count bytes, hence the addition before the cast.
    Rxcip = reinterpret_cast<RxWord *>(Rxcodestart + rec->offset);
    RxCondActive |= kind;
    RxJumpTo(JUMP_TRAP);
  }
  if (kind == COND_SYNTAX) f.traps &= ~COND_SYNTAX;
  if (name) Lraise(16, 1, {name});
  Lraise(16, 0);
}

void RxHaltRaise() {
  if (RxTrapped(COND_HALT)) RxSignalCondition(COND_HALT);
  RxReportError(4, 0, nullptr, 0);  // never trapped by SYNTAX
}
