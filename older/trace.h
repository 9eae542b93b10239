// The trace output of galliard: the setting word with one bit per kind of event, the
// fixed-format trace lines (all written through sayLine), the clause listing and the
// interactive pause in which the user may type clauses, list the variables, switch
// tracing off or cancel the program.
#pragma once
#include <string>
#include <string_view>

// Takes a TRACE setting: "?" toggles the interactive bit, the first letter after it sets the
// rest (A or "*", C, E, F, I, L, N, R add their bits; O clears all); JEV844 for another.
void traceOption(std::string_view text);
// The nesting level of the current clause (routine calls and DO groups).
int traceNesting();
// "*-*" and the listing of the clause that starts at token position start, then the pause.
void traceClause(long start);
// "+++" and "[skip]": an instruction that does not take effect.
void traceSkip();
// A value line: prefix (">O>", ">P>", ">L>", ...), then the value in double quotes.
void traceIntermediate(std::string_view prefix, std::string_view value);
// An assignment (">.>" for a name beginning with a period) or a function result.
void traceAssign(std::string_view name, std::string_view value);
// ">>>" with the command text, then the pause.
void traceCommand(std::string_view command);
// The command line, then "+++" with its return code, then the pause.
void traceCommandRc(std::string_view command, int rc);
// Writes prefix padded to |prefix| + width + 2 columns (when prefix is not empty), then the
// clause that holds token position pos; a new line behind it with newline.
void listClause(long pos, std::string_view prefix, int width, bool newline);
// While the interactive bit is set: reads a line and runs it, or takes a one-letter answer.
void tracePause();
