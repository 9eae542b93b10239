// DATE and TIME answers and the elapsed clock behind TIME('E') and TIME('R').
#pragma once

#include <ctime>

#include "values/lstr.h"

// One reading of the clocks, from which one DATE or TIME answer is computed.
struct LClock {
  struct tm local;  // calendar time, broken down in local time
  int hundredths;  // of the current second, 0-99
  double running;  // seconds on the elapsed clock's steady time base
};

// The steady-clock reading when the elapsed clock was last started or reset.
extern double elapsed;

// Starts the elapsed clock; Linit calls it once.
void _Ltimeinit();

// The option byte is case-blind; an unknown option is error 40.0.
void Ldate(Lstr* r, unsigned char option);
void Ltime(Lstr* r, unsigned char option);  // E and R give a real

// The same answers for a given clock reading (TIME('R') still resets the elapsed clock to it).
LClock _Lclocknow();
void _Ldateat(Lstr* r, unsigned char option, const LClock& now);
void _Ltimeat(Lstr* r, unsigned char option, const LClock& now);
