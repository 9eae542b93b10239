// Reading and writing values on the standard library's buffered streams: whole texts, lines,
// characters, counts of what remains. The stream table itself belongs to the function library.
#pragma once

#include <cstdint>
#include <cstdio>

#include "values/lstr.h"

// count > 0: up to count bytes; count = 0: one line (its LF, and a CR before it, not stored);
// count < 0: everything to the end. A Ctrl-Z that is the last byte of the stream ends the text
// (line and whole reads only). The result is a string.
void Lread(FILE* f, Lstr* r, int64_t count);

// LINEIN: line >= 1 positions at that line first (counted in *curline), line < 1 reads at the
// current position; count lines are read (0: only positioned), joined by LF.
void Llinein(FILE* f, Lstr* r, int64_t* curline, int64_t line, int64_t count);
// CHARIN: start >= 1 positions at byte start - 1; then count bytes.
void Lcharin(FILE* f, Lstr* r, int64_t start, int64_t count);
// LINEOUT: line >= 1 positions at that line (extending the file with empty lines), then writes
// the value and a LF; returns 0.
int Llineout(FILE* f, const Lstr* v, int64_t* curline, int64_t line);
// CHAROUT: position >= 0 is the byte offset from the start; the value is written without LF.
void Lcharout(FILE* f, const Lstr* v, int64_t position);
// The value's string form, then a LF when newline is set.
void Lwrite(FILE* f, const Lstr* v, bool newline);
// SAY and trace output: "<NULL>" for null, an integer "%d", a real with lFormatStringToReal.
void Lprint(FILE* f, const Lstr* v);
// SAY: Lprint, then a LF.
void Lsay(FILE* f, const Lstr* v);

// A console that follows the cursor sees every byte written to standard output here (p null:
// n printable bytes); null while nobody watches.
extern void (*LStdoutWatch)(const char* p, size_t n);
// Called before standard input is read here, so that a console holding the terminal in
// key-by-key mode gives it back its line mode first; null when there is none.
extern void (*LTerminalLineMode)();

// Lines and bytes left from the current position (restored). On a pipe or terminal nothing is
// consumed: the answer is 1 while input may follow and 0 at its end.
int64_t Llines(FILE* f);
int64_t Lchars(FILE* f);
