// PARSE, ARG and PULL of quill: the words that push the string to be parsed, and the template
// compiler that turns a template into the parsing words the interpreter loop matches.
#pragma once

// PARSE [UPPER] source template; the keyword PARSE is already consumed.
void C_parse();
// ARG template [, template ...]: PARSE UPPER ARG, except that a comma directly after ARG is
// skipped.
void C_arg();
// PULL [template]: PARSE UPPER PULL.
void C_pull();
// One template, from the current token up to a comma or the end of the clause, on the string
// that the words before it left on top of the stack; the string is popped at its end.
void C_template();
