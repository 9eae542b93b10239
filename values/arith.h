// Arithmetic, normal comparison, truth values, case folding in place and DATATYPE tests.
// Integer arithmetic never wraps: a 32-bit result that overflows becomes a real.
#pragma once

#include "values/lstr.h"

// Binary operators: result first; the operands are only read (the result may be one of them).
// Errors: 41.0 an operand is not a number, 42.0 a zero divisor or a result beyond the range of
// a real, 26.0 a power whose exponent is not a whole number.
void Ladd(Lstr* r, const Lstr* a, const Lstr* b);  // a + b
void Lsub(Lstr* r, const Lstr* a, const Lstr* b);  // a - b
void Lmult(Lstr* r, const Lstr* a, const Lstr* b);  // a * b
void Ldiv(Lstr* r, const Lstr* a, const Lstr* b);  // a / b, always real
void Lintdiv(Lstr* r, const Lstr* a, const Lstr* b);  // a % b, truncated toward zero
void Lmod(Lstr* r, const Lstr* a, const Lstr* b);  // a // b, sign of a; integer for integers
void Lexpose(Lstr* r, const Lstr* a, const Lstr* b);  // a ** b, b whole; always real
void Lneg(Lstr* r, const Lstr* a);  // prefix -

// A 64-bit integer result as every integer operation stores it: an integer when it fits in 32
// bits, else a real. Inline, so that callers can add or subtract two integers in place.
inline void Lstorewide(Lstr* r, int64_t w) {
  if (w >= INT32_MIN && w <= INT32_MAX)
    Licpy(r, (int32_t)w);
  else
    Lrcpy(r, (double)w);
}

// In place on a value that is being updated (a loop counter): + 1 and - 1.
void Linc(Lstr* v);
void Ldec(Lstr* v);

// REXX normal comparison: -1, 0, 1. Numbers compare as numbers (equal within 1E-14), otherwise
// the texts compare with leading and trailing blanks ignored. Strict comparison is Lstrcmp.
int Lequal(const Lstr* a, const Lstr* b);

// The value as a truth value 0 or 1 (' 1 ', '1.0', '+1' are 1); anything else is error 34.0.
int Lbool(const Lstr* v);

// The value becomes its string form with every byte folded; used on results, not on operands.
void Llower(Lstr* v);
void Lupper(Lstr* v);

// POS and INDEX: 1-based position of needle in haystack at or after start (below 1 counts as
// 1), 0 when absent; an empty needle gives start itself for a non-empty haystack.
int32_t Lindex(const Lstr* haystack, const Lstr* needle, int32_t start);

// DATATYPE: 1 or 0 for the options A B L M N S U W X (either case), the value's type for T,
// -1 for any other option (the caller's error).
int Ldatatype(const Lstr* v, char option);
