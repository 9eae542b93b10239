// Number recognition and the conversions between the string, integer and real forms of a value,
// with the exact text a real becomes. Arithmetic itself is in arith.h.
#pragma once

#include "values/lstr.h"

// Value of the text most recently classified by _Lisnum (0 when it was not a number).
extern double lLastScannedNumber;
// Significant digits of the text of a real; the interpreter keeps it at min(NUMERIC DIGITS, 14).
extern int lNumericDigits;
// Format of a real printed directly to a stream.
extern const char* lFormatStringToReal;

// Classifies a value: 0 not a number, 1 integer, 2 real, and leaves its value in
// lLastScannedNumber. One pass, no allocation, the value is not changed. A value held as an
// integer or real answers its own type (a non-finite real is class 0). Texts whose value is not
// finite as a double ('1e400') are not numbers.
int _Lisnum(const Lstr* v);

// Stores lLastScannedNumber in v as class 1 or 2 (an integral real within 32 bits becomes an
// integer); any other class is error 41.0.
void _L2num(Lstr* v, int cls);

// In-place conversions of a value that is itself the result being prepared.
void L2num(Lstr* v);  // string -> integer or real (41.0)
void L2int(Lstr* v);  // -> integer (26.0 unless integral and within 32 bits)
void L2real(Lstr* v);  // -> real (41.0)
void L2str(Lstr* v);  // -> string form

// Read-only conversions: the value is left as it is.
int32_t Lrdint(const Lstr* v);  // 26.0 unless a whole number within 32 bits
double Lrdreal(const Lstr* v);  // 41.0 unless a number

// True when d truncated to a 32-bit integer and widened again equals d.
bool Lisint32(double d);

// String form of a number: an integer as "%d", a real in the real string form with
// lNumericDigits significant digits. Writes at most LNUMTEXT bytes and a NUL; returns the length.
inline constexpr int LNUMTEXT = 40;
int Lint2text(int32_t i, char* out);
int Lreal2text(double d, char* out);
