// PARSE and the matching of templates: the source string of every PARSE form, then its
// split into the template's targets by blanks, string patterns, absolute and relative
// positions and variable patterns. A template is taken apart from its tokens at its first
// match and kept with them (TokenProgram::templates); a PARSE VAR that ran whole runs again
// from there. ARG, PULL and PARSE ARG share the matcher through templateHook.
#pragma once
#include <string>

// Runs a PARSE instruction other than PARSE ARG; the PARSE token is the current one.
// Consumes the clause up to and including its end.
void parseInstruction();
// Matches value against the template behind the current token up to the clause end, which
// it leaves to be read next; assigns only when executing.
void parseTemplate(const std::string& value);
