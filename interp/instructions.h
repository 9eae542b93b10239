// Compilers of quill's straight-line keyword instructions: each reads the rest of its clause
// (the keyword already consumed, except for C_error) and emits a short fixed run of words
// around its expressions. The compiler driver checks the end of the clause afterwards.
#pragma once

void C_address();
void C_drop();
void C_exit();
void C_interpret();
void C_iterate();
void C_leave();
void C_lower();
void C_nop();
void C_numeric();
void C_push();
void C_queue();
void C_return();
void C_say();
void C_trace();
void C_upper();
// A keyword that is valid only inside another construct (ELSE, THEN, WHEN, OTHERWISE,
// PROCEDURE) and stands where none expects it: raises the keyword's error. The keyword is
// still the current token.
void C_error();
