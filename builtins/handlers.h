// The handlers of the built-in table, by family (argument signature or function), and the
// clock source that DATE and TIME read.
#pragma once

#include <cstddef>
#include <cstdint>

#include "values/datetime.h"
#include "values/lstr.h"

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

// Shortcuts of the string handlers for their usual calls (BuiltinFast): SUBSTR, LEFT, RIGHT,
// POS, LENGTH, REVERSE, TRANSLATE, INDEX, WORDS, WORD, STRIP of blanks, COPIES, WORDPOS,
// LASTPOS and VERIFY of two strings, with whole-number arguments held as integers or written
// as plain digits and a pad of one character.
bool RxFastSubstr(Lstr *r, Lstr *const *args, int n);
bool RxFastLeft(Lstr *r, Lstr *const *args, int n);
bool RxFastRight(Lstr *r, Lstr *const *args, int n);
bool RxFastPos(Lstr *r, Lstr *const *args, int n);
bool RxFastLength(Lstr *r, Lstr *const *args, int n);
bool RxFastReverse(Lstr *r, Lstr *const *args, int n);
bool RxFastTranslate(Lstr *r, Lstr *const *args, int n);
bool RxFastIndex(Lstr *r, Lstr *const *args, int n);
bool RxFastWords(Lstr *r, Lstr *const *args, int n);
bool RxFastWord(Lstr *r, Lstr *const *args, int n);
bool RxFastStrip(Lstr *r, Lstr *const *args, int n);
bool RxFastCopies(Lstr *r, Lstr *const *args, int n);
bool RxFastWordpos(Lstr *r, Lstr *const *args, int n);
bool RxFastLastpos(Lstr *r, Lstr *const *args, int n);
bool RxFastVerify(Lstr *r, Lstr *const *args, int n);
// And of ABS and SIGN of numbers held as numbers, DATATYPE, and MAX and MIN of integers.
bool RxFastAbs(Lstr *r, Lstr *const *args, int n);
bool RxFastSign(Lstr *r, Lstr *const *args, int n);
bool RxFastDatatype(Lstr *r, Lstr *const *args, int n);
bool RxFastMax(Lstr *r, Lstr *const *args, int n);
bool RxFastMin(Lstr *r, Lstr *const *args, int n);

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
// Compiles a program file onto the end of the code while the program runs (LOAD, and the
// libraries of the real-mode build). When the compile fails under a SYNTAX trap, everything
// the file compiled is dropped again (code, clause records, labels), dropped(file) runs when
// given, and SYNTAX is raised; otherwise it returns with the file's code and labels in place.
struct RxFile;
void RxCompileRunning(RxFile *file, void (*dropped)(RxFile *));
void R_random(int32_t code);
void R_storage(int32_t code);  // in the real-mode build: realmode/
// The bytes that an address given by ADDR reaches: start, count up to the end of the part,
// and whether they may be written (a variable's data). An address that names no variable of
// a frame still running, or lies beyond its part, is error 40.0.
struct RxAddrSpan {
  unsigned char *p;
  uint32_t n;
  bool writable;
};
RxAddrSpan RxAddrResolve(int32_t address);

#ifdef QUILL16
// What the real-mode build adds to this library, in realmode/: the handlers of INTR and PORT
// (and of its STORAGE, above), the library loading behind LOAD, IMPORT and the calls of
// unknown routines, and its command launcher with INT 2Eh.
struct BinLeaf;
void R_intr(int32_t code);
void R_port(int32_t code);
int RxLoadLibrary(const Lstr *name, int flag);
void RxLibraryTrials(BinLeaf *label);
int systemx(const char *command);
void int2e(const char *command, size_t length);
#endif
void R_sourceline(int32_t code);
void R_errortext(int32_t code);
void R_max(int32_t code);
void R_min(int32_t code);

// The clock that DATE and TIME read: the system clock unless a test sets its own reading.
using RxClockFn = LClock (*)();
extern RxClockFn RxClock;
