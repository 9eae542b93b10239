// REXX error numbers and message texts: the table, lookup with insert substitution, and the
// library's default error hook. The interpreter's own error report is not here.
#pragma once

#include "values/lstr.h"

// One message: key = error number * 256 + sub-number; rows are sorted by key, each key once.
struct LerrorRow {
  uint16_t key;
  const char* text;
};
extern const LerrorRow errortext[];
extern const int errortextRows;

// The stored text of (errn, subno), markers and all; null when there is no such row, including
// every number outside 0..255 and sub-number outside 0..255.
const char* Lerrorrow(int errn, int subno);

// The message of (errn, subno) into result (emptied first; empty when there is no row).
// Without an insert list the stored text is returned as it is; with one, every "<...>" marker
// is replaced, left to right, by the next insert's string form, and markers left over by nothing.
void Lerrortext(Lstr* result, int errn, int subno);
void Lerrortext(Lstr* result, int errn, int subno, const Lstr* const* inserts, int ninserts);
void Lerrortext(Lstr* result, int errn, int subno, std::initializer_list<const Lstr*> inserts);

// Default hook: prints "Error %d.%d: %s" (or "Error %d: %s" for sub-number 0) on standard error,
// after flushing standard output, and ends the process with the error number.
[[noreturn]] void Lstderr(int errn, int subno, const Lstr* const* inserts, int ninserts);
