// The word-code interpreter of quill: the operand stack with one temporary per index, the
// instruction pointer and the current-activation globals, and the loop that dispatches over
// the opcodes until the program ends.
#pragma once

#include <cstdint>

#include "interp/wordcode.h"
#include "values/lstr.h"

struct Scope;

constexpr int32_t RX_STACK = 256;  // pointer slots of the operand stack
constexpr int32_t RX_STACK_LIMIT = 254;  // a push reaching this index is error 5.0

extern Lstr *RxStck[RX_STACK];  // the operand stack; entries 0 .. 253 are usable
extern int32_t RxStckTop;  // index of the top entry; -1 when empty
extern Lstr _tmpstr[RX_STACK - 1];  // the temporary of each stack index
extern char *Rxcodestart;  // start of the code buffer while the program runs
extern RxWord *Rxcip;  // the next code word
extern int32_t Rx_id;  // id of the current activation (lookup-cache key)
extern Scope *VarScope;  // variables of the current activation
extern int _trace;  // clause tracing is on for the current frame

// Parsing state of the template being matched: 1-based positions in ToParse.
extern Lstr *ToParse;
extern int32_t DataStart, DataEnd, BreakStart, BreakEnd, SourceEnd;

// Creates the stack temporaries (once, at start-up) and frees them (at the end).
void RxInitInterpret();
void RxDoneInterpret();

// Runs the compiled program from the current frame's return position until EXIT, a RETURN
// from the main program or the end of the source; returns RxReturnCode. Errors that are not
// trapped leave by the error report's jump instead.
int RxInterpret();

// Clause tracing as the current frame's TRACE setting asks: none of E, N and O.
inline int RxTraceOn(int32_t setting) { return (setting & 0x64) == 0; }

// Makes stack entry i private: when it is not already temporary i, copies its value there.
inline void RxMakePrivate(int32_t i) {
  if (RxStck[i] != &_tmpstr[i]) {
    Lstrcpy(&_tmpstr[i], RxStck[i]);
    RxStck[i] = &_tmpstr[i];
  }
}
