// INTERPRET, the conditions HALT, SYNTAX and NOVALUE, and the message reporter of galliard:
// the one place where a raised message either becomes a SYNTAX condition or ends the run.
#pragma once
#include <string>

#include "older/message.h"

// Runs a string as a nested program inside the current routine.
void interpret(std::string text);
// Transfers to the label of the condition of keyword row KW_HALT, KW_SYNTAX or KW_NOVALUE.
[[noreturn]] void raiseCondition(int row);
// A trappable message under SIGNAL ON SYNTAX becomes the SYNTAX condition; any other is
// printed with its place in the program, and the run ends with exit code 1.
[[noreturn]] void reportError(const JevRaise& raised);
// The text of the clause that holds token position pos, as the trace lists a clause.
std::string listClause(long pos);
