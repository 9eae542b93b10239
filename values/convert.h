// Conversions between characters, hexadecimal, binary and decimal (C2X ... D2X), the bit
// functions, XRANGE, FORMAT, TRUNC, SIGN, ABS, SOUNDEX and HASHVALUE on values.
// As with the string operations, the result comes first and operands are only read.
#pragma once

#include <cstdint>

#include "values/lstr.h"

void Lc2x(Lstr* r, const Lstr* s);
void Lx2c(Lstr* r, const Lstr* s);
void Lb2x(Lstr* r, const Lstr* s);
void Lx2b(Lstr* r, const Lstr* s);
// n is the byte count (C2D) or digit count (X2D); 0 or less means omitted.
void Lc2d(Lstr* r, const Lstr* s, int32_t n);
void Lx2d(Lstr* r, const Lstr* s, int32_t n);
// n is the byte count (D2C) or digit count (D2X); negative means omitted.
void Ld2c(Lstr* r, const Lstr* value, int32_t n);
void Ld2x(Lstr* r, const Lstr* value, int32_t n);
void Lbitand(Lstr* r, const Lstr* a, const Lstr* b, int padflag, unsigned char pad);
void Lbitor(Lstr* r, const Lstr* a, const Lstr* b, int padflag, unsigned char pad);
void Lbitxor(Lstr* r, const Lstr* a, const Lstr* b, int padflag, unsigned char pad);
void Lxrange(Lstr* r, unsigned char start, unsigned char end);
// form (FORMAT's expp argument; its expt argument has no effect here): 0 or less fixed
// notation, 1 general, 2 or more exponential. Negative counts are 0; any width is honoured.
void Lformat(Lstr* r, const Lstr* value, int32_t before, int32_t after, int32_t form);
void Ltrunc(Lstr* r, const Lstr* value, int32_t n);
int32_t Lsign(const Lstr* value);
void Labs(Lstr* r, const Lstr* value);
void Lsoundex(Lstr* r, const Lstr* s);
uint32_t Lhashvalue(const Lstr* value);
