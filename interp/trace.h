// Trace output of a run: the clause being executed (also for error reports and SIGL), and the
// intermediate results that TRACE I shows.
#pragma once

#include <cstdint>

#include "interp/wordcode.h"

struct Lstr;
struct RxFile;

extern int _nesting;  // indentation of the last clause located
// Tag characters, indexed by the low three bits of a tag word.
extern const char TraceChar[TAG_COUNT + 1];

// Applies a TRACE setting ("?R", "I", "O", "!A", ...) to the current frame: "?" toggles
// interactive trace (printing the banner when it comes on); a bad letter is 24.1.
void TraceSet(const Lstr *value);

// A text is being compiled: the scanner has a position in it, and the compiler a place to
// write its code and its clause table.
bool RxCompiling();

// The source line of the current clause; its file through file (when given); with print,
// writes the clause to standard error as "%6d *-* " and the clause text. -1 when no clause
// can be located.
int TraceCurline(RxFile **file, int print);

// The line of the file that an error report names for a clause at line: inside INTERPRET code
// (or a line typed at a pause) the string's lines are not the file's, so the report names the
// file's line of the instruction that ran the string; elsewhere line itself. Sets file to the
// file of that line.
int TraceFileLine(int line, RxFile **file);

// The per-clause hook of OP_NEWCLAUSE while clause tracing is on: prints the clause, or,
// under interactive trace, first reads a line and runs it when it is not empty (the clause
// then comes again, pausing again).
void TraceClause();

// The interactive pause: reads a line from standard input; an empty one gives 0, any other
// starts as INTERPRET code (1). With flag the pause comes again when that code ends.
int TraceInteractive(int flag);

// One intermediate-result line for the top stack entry, under TRACE I, for a tag byte.
void TraceInstruction(int tag);
