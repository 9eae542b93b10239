// Compiler driver of quill: starting a compilation, the clause loop with labels and PROCEDURE,
// the dispatch of a clause to an assignment, a keyword instruction or a host command, the clause
// table that maps code back to source lines, and the word emitters every clause compiler uses.
// The expression compiler and the keyword instruction compilers plug in through C_expr and
// statements_list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "interp/wordcode.h"
#include "values/lstr.h"

struct RxFile;
struct BinLeaf;

// One clause that emitted code: where its NEWCLAUSE word is, its line, nesting, text and file.
// The record behind the last one has no source text and ends the table for its readers.
struct ClauseRec {
  std::size_t code;  // byte offset of the clause's NEWCLAUSE word
  int32_t line;  // line of the clause's first token
  int32_t nesting;  // CompileNesting of the clause
  const char* ptr;  // start of the clause's text; null in the terminating record
  RxFile* file;  // the program file it came from
};

// One open repetitive DO loop, for ITERATE, LEAVE and the END that closes it.
struct LoopRec {
  std::size_t iterate;  // where ITERATE jumps
  std::size_t leave;  // the jump word that LEAVE jumps to, patched to the loop's exit
  int32_t depth;  // values the loop keeps on the operand stack (0 to 3)
  BinLeaf* var;  // the control variable's pool leaf, or none
};

extern Lstr* CompileCode;  // the buffer being written (always _code)
extern std::size_t CompileCodeLen;  // bytes in use: the offset of the next word
extern char* CompileCodePtr;  // write position; none outside a compilation
extern RxFile* CompileRxFile;  // the file whose text is compiled
extern ClauseRec* CompileClause;  // clause table (malloc'd, kept across a run's compiles)
extern int CompileCurClause;  // records in use
extern int CompileClauseItems;  // capacity of the table
extern int CompileNesting;  // nesting of the clause being compiled
extern int CompileInterpret;  // set while an INTERPRET string compiles
extern std::vector<LoopRec> Loop;  // open DO loops of this compilation, innermost last
extern int checked_semicolon;  // the clause compiler already consumed its clause end

// Starts compiling file's text, or the INTERPRET string when one is given, onto the end of
// the code buffer.
void RxInitCompile(RxFile* file, Lstr* interpret);
// Compiles to the end of the source; returns RxReturnCode (0 after a clean compile).
int RxCompile();

// Compiles one clause. acceptEnd: the caller is a DO or SELECT body and takes END, in which
// case 1 is returned when END was met; otherwise 0.
int C_instr(int acceptEnd);
// The current clause is an assignment (checks the targets that cannot be assigned to).
bool C_chk4assign();
// Compiles the assignment whose target is the current token.
void C_assign();
// Compiles an expression: mode 0 assigns into the target its caller pushed (returns 0 when
// it ended with OP_COPY), 1 leaves a private copy, 2 leaves the value as it is (both return 1).
int C_expr(int mode);

// When symbol is token, reads on; otherwise raises errnum.subnum with the token text.
void _mustbe(int token, int errnum, int subnum);

// Keyword instructions, sorted by keyword. A row without a compiler is an instruction whose
// compiler is not part of this build yet; a misplaced-keyword row (ELSE, THEN, ...) keeps the
// keyword as the current token for its compiler.
struct StatementRow {
  const char* keyword;
  void (*compile)();
  bool keepkeyword;
};
constexpr int STATEMENTS = 28;
extern const StatementRow statements_list[STATEMENTS];
// Row of keyword (upper case), or null.
const StatementRow* RxFindStatement(const Lstr* keyword);

// Emitters. Every word goes to the end of the code buffer unless stated otherwise; offsets
// are byte offsets from the start of the buffer.
std::size_t _CodeAddDWord(RxWord word);  // returns the word's offset
std::size_t _CodeAddPtr(const void* leaf);  // a pool or label leaf as a word
void _CodeInsByte(std::size_t offset, RxWord word);  // inserts a whole word, moving the rest up
void _CodePatch(std::size_t offset, RxWord word);  // rewrites the word at offset
RxWord _CodeWord(std::size_t offset);  // the word at offset
void TraceByte(int n);  // appends the trace-tag word for n

// The word emitters of the clause compilers, over the ones above.
void emit(RxOpcode op);
void emit(RxOpcode op, RxWord operand);
// op, a pool leaf, and the trace-tag word of the value it leaves (PUSHLIT, LOAD, PVARTO, ...).
void emitLeaf(RxOpcode op, const BinLeaf* leaf, int tag);
inline void pushLiteral(const BinLeaf* leaf, int tag = TAG_NONE) {
  emitLeaf(OP_PUSHLIT, leaf, tag);
}
inline void loadOption(int kind) { emit(OP_LOADOPT, static_cast<RxWord>(kind)); }
inline void storeOption(int kind) { emit(OP_STOREOPT, static_cast<RxWord>(kind)); }

// The current token is the plain symbol word (given in upper case), such as a keyword of the
// clause.
bool isKeyword(const char* word);
// The current token as an error insert; the end of a clause shows as nothing, not as its line
// end.
const Lstr* tokenText();

// Makes a clause record for the current token and emits its NEWCLAUSE word (THEN, ELSE, WHEN
// and OTHERWISE get one of their own). The instruction that follows on the same line shares it.
void _NewClause();

// Reads back the instructions between two byte offsets of the code buffer and aborts with a
// report when one is malformed: an opcode with fewer or more operand words than the opcode table
// gives it, a missing trace-tag word, an empty leaf, a jump outside the code. Debug builds run
// it over every compilation.
void RxCheckWords(std::size_t from, std::size_t to);

// Cuts the clause table back to n records and writes the terminating record behind them
// (the end of a compilation, and the end of an INTERPRET string's code).
void RxClauseTruncate(int n);
// Releases the clause table.
void RxDoneCompile();
