// Expression compiler of quill: a recursive descent over the operator levels that emits postfix
// word code for the operand stack, with the result-slot rule that lets the outermost operation
// of an assignment write straight into its variable. Clause compilers call C_expr.
#pragma once

#include <cstddef>

#include "interp/wordcode.h"

struct BinLeaf;

// Code offset where the current expression started.
extern std::size_t exp_pos;
// Result-slot state: 0 the caller's slot is still free for the first operation that starts at
// exp_pos; 1 every operation needs its own slot and the value must end as a private copy;
// 2 every operation needs its own slot (also once the caller's slot has been taken).
extern int exp_ct;

// Code offset of the word of the last operation the current expression emitted (its trace-tag
// word follows it), or EXP_NO_OPERATION. A condition ending in a comparison fuses it with its
// jump.
constexpr std::size_t EXP_NO_OPERATION = ~std::size_t{0};
extern std::size_t exp_lastop;

// Compiles one expression from the current token. mode 0: the caller pushed a target with
// OP_CREATE; 1: the value must end as a private copy; 2: the value is left as it is. Returns 0
// when the expression ended with OP_COPY (the target is gone from the stack), else 1.
int C_expr(int mode);

// Compiles a function call; the current token is the function name. The ")" is left to the
// caller.
void C_function();

// The argument positions of a call: the last one written, how many were pushed, and a bit
// (1 << (i - 1)) for each position i present.
struct CallArgs {
  RxWord argmax = 0, pushed = 0, mask = 0;
};

// The argument list of a function call or of CALL, from the current token: each argument
// present is compiled onto the stack, an omitted one (nothing between its commas) only counted.
// It ends before a ")" and, for CALL (clause true), also at the end of the clause. More than
// ARG_MAX positions raise 40.0; an argument that compiles to no words, such as (), raises 35.0.
CallArgs C_arglist(bool clause);

// Emits the OP_CALL word of a routine or function call with its operands and trace tag, shared
// by function calls and the CALL instruction.
void C_emitCall(BinLeaf *label, const CallArgs &args, int line, RxWord calltype, int tag);

// The result-slot rule for an operation whose left operand starts at offset pos: returns 1 when
// the operation needs a slot of its own (inserting OP_PUSHTMP at pos when flag is 1), 0 when it
// may use the caller's slot (which flag 1 then marks as taken).
int InsTmp(std::size_t pos, int flag);
