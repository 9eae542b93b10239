// Trace output of a run: the clause being executed (also for error reports and SIGL), and the
// intermediate results that TRACE I shows.
#pragma once

struct RxFile;

extern int _nesting;             // indentation of the last clause located
extern const char TraceChar[9];  // tag characters, indexed by the low three bits of a tag word

// A text is being compiled: the scanner has a position in it, and the compiler a place to
// write its code and its clause table.
bool RxCompiling();

// The source line of the current clause; its file through file (when given); with print,
// writes the clause to standard error as "%6d *-* " and the clause text. -1 when no clause
// can be located.
int TraceCurline(RxFile **file, int print);

// The per-clause hook of OP_NEWCLAUSE while clause tracing is on: prints the clause.
void TraceClause();

// One intermediate-result line for the top stack entry, under TRACE I, for a tag byte.
void TraceInstruction(int tag);
