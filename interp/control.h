// Compilers of quill's control instructions: DO loops with their bodies and END, IF with THEN
// and ELSE, SELECT with WHEN, OTHERWISE and END, CALL (also CALL ON and OFF) and SIGNAL (to a
// label, VALUE, ON and OFF). Jumps are emitted as placeholders and patched once their targets
// are known; the open loops live in the compiler's Loop stack for ITERATE, LEAVE and END.
// Nothing here rewrites code at run time: one compiled loop serves every activation that runs
// it at once, whatever the sign of each activation's BY value.
#pragma once

void C_do();
void C_if();
void C_select();
void C_call();
void C_signal();
