// The handlers of the built-in table, by family (argument signature or function), and the
// clock source that DATE and TIME read.
#pragma once

#include <cstdint>

#include "values/datetime.h"

// String and word functions.
void R_SSoI(int32_t code);
void R_SIoC(int32_t code);
void R_SIoI(int32_t code);
void R_SSoIoIoC(int32_t code);
void R_substr(int32_t code);
void R_translate(int32_t code);
void R_SS(int32_t code);
void R_changestr(int32_t code);
void R_compare(int32_t code);
void R_copies(int32_t code);
void R_strip(int32_t code);
void R_verify(int32_t code);
void R_space(int32_t code);
void R_SI(int32_t code);
void R_S(int32_t code);

// Conversion and arithmetic functions.
void R_SoSoC(int32_t code);
void R_SoI(int32_t code);
void R_IoI(int32_t code);
void R_format(int32_t code);
void R_trunc(int32_t code);
void R_xrange(int32_t code);
void R_abs_sign(int32_t code);
void R_math(int32_t code);
void R_atanpow(int32_t code);
void R_bitwise(int32_t code);
void R_not(int32_t code);

// General functions (ARG is declared with the table).
void R_O(int32_t code);
void R_C(int32_t code);
void R_oSoS(int32_t code);
void R_SoSoS(int32_t code);
void R_datatype(int32_t code);
void R_dropbuf(int32_t code);
void R_load(int32_t code);
void R_random(int32_t code);
void R_storage(int32_t code);
void R_sourceline(int32_t code);
void R_errortext(int32_t code);
void R_max(int32_t code);
void R_min(int32_t code);

// The clock that DATE and TIME read: the system clock unless a test sets its own reading.
using RxClockFn = LClock (*)();
extern RxClockFn RxClock;
