// Word code of quill: the opcode list with each opcode's operand words, stack effect, trace tag
// and effect. The compiler, the interpreter loop, the disassembler and the tests all read it.
#pragma once

#include <cstddef>
#include <cstdint>

// One code word. Words are pointer-sized so that a pool or label leaf fits in one; jump targets
// and saved positions are byte offsets from the start of the code buffer, never addresses.
using RxWord = std::uintptr_t;
constexpr std::size_t RxWordSize = sizeof(RxWord);

// Operand kinds, one character per operand word that follows the opcode:
//   p  pool leaf (literal or variable symbol)      l  label leaf
//   n  immediate number (count, depth, kind, ...)  j  jump target (byte offset)
//   o  byte offset of a code word to rewrite       v  value stored by OP_PATCH
//   *  as many pool leaves as the preceding n says (PROCEDURE EXPOSE list)
// Stack effects read "before / after", top on the right. Tag 1: a trace-tag word follows.
// clang-format off
#define RX_OPCODES(X) \
  X(NEWCLAUSE,   "",       "unchanged",              0, "start of a clause: trace it when clause tracing is on") \
  X(NOP,         "",       "unchanged",              0, "nothing") \
  X(PUSHLIT,     "p",      "... / ... v",            1, "push the leaf's key, the literal value") \
  X(PUSHTMP,     "",       "... / ... t",            0, "push the new slot's temporary, a target") \
  X(POP,         "n",      "pops n",                 0, "discard n entries") \
  X(DUP,         "n",      "... x / ... x x",        0, "push again the entry n below the top (0 = the top)") \
  X(COPY,        "",       "... target v / ...",     0, "copy v into target (assignment); pop both") \
  X(COPY2TMP,    "",       "... v / ... v'",         0, "make the top private") \
  X(PATCH,       "ov",     "unchanged",              0, "store value into the code word at the byte offset") \
  X(RAISE,       "nn",     "... v / never returns",  0, "raise error errno.subno with the top value as insert") \
  X(LOADARG,     "n",      "... / ... a",            0, "push argument k of the frame; omitted: the slot's temporary, emptied") \
  X(LOADOPT,     "n",      "... / ... t",            0, "push the slot's temporary filled with the option of that kind") \
  X(STOREOPT,    "n",      "... v / ...",            0, "set the option of that kind from v; pop") \
  X(LOAD,        "p",      "... / ... v",            1, "push a variable's value for reading (unset: its name or the stem's default)") \
  X(CREATE,      "p",      "... / ... var",          0, "push a variable's value as a target, creating it empty when missing") \
  X(DROP,        "p",      "unchanged",              1, "drop the variable and empty the symbol's cache") \
  X(DROPIND,     "",       "... list / ...",         1, "drop every variable named by a word of the top value; pop") \
  X(STEMASSIGN,  "p",      "unchanged",              0, "when the stem exists, give all its elements the stem's value") \
  X(BYSIGN,      "o",      "... by / ... by'",       0, "make BY private; the compiler gives offset 0: code is never rewritten at run time") \
  X(FORCHK,      "",       "... n / ... n'",         0, "make the FOR count a private integer; negative raises 26.3") \
  X(FORDEC,      "nj",     "unchanged",              0, "counter n below the top: 0 jumps to target; then count it down") \
  X(TOINT,       "",       "... v / ... v",          0, "convert the top to an integer in place") \
  X(LOWERTOP,    "",       "unchanged",              0, "lower-case the top value in place") \
  X(UPPERTOP,    "",       "unchanged",              0, "upper-case the top value in place") \
  X(SIGNAL,      "l",      "reset to the frame's base", 0, "jump to the label; 16.1 when it is not defined") \
  X(SIGNALVAL,   "",       "... name / frame's base", 0, "jump to the label named by the top value; 16.1 when absent") \
  X(JMP,         "j",      "unchanged",              0, "jump") \
  X(JF,          "j",      "... b / ...",            0, "pop; jump when false") \
  X(JT,          "j",      "... b / ...",            0, "pop; jump when true") \
  X(CALL,        "lnnnnn", "... r a1 .. ak / r",     1, "call label leaf with argmax, pushed, mask, line, calltype (1 CALL, 2 function)") \
  X(RETURN,      "",       "frame's return top",     0, "return without a value") \
  X(RETURNV,     "",       "... v / frame's return top", 0, "return with a value") \
  X(INTERPRET,   "",       "... s / ... s (new frame)", 0, "make the top private and run it as INTERPRET code") \
  X(INTEREND,    "",       "frame's return top",     0, "end of INTERPRET code") \
  X(PROCEDURE,   "n*",     "unchanged",              0, "n exposed names follow; reached by plain execution it raises 17.1") \
  X(SAY,         "",       "... v / ...",            0, "write the value and a newline to standard output; pop") \
  X(HOSTCMD,     "",       "... env cmd / ...",      0, "run cmd as a host command in environment env; pop both") \
  X(EXIT,        "",       "... v / empty",          0, "return code := whole-number value of v; end the run") \
  X(PARSE,       "",       "unchanged",              0, "start a template on the top value") \
  X(PVAR,        "",       "... target / ...",       1, "assign the current piece to the target; pop") \
  X(PDOT,        "",       "unchanged",              1, "the placeholder \".\": only traced") \
  X(PWORD,       "",       "unchanged",              0, "delimit the next blank-separated word") \
  X(PLIT,        "",       "... pat / ...",          0, "search the literal pattern; pop") \
  X(PABS,        "",       "... n / ...",            0, "absolute position n; pop") \
  X(PREL,        "",       "... n / ...",            0, "relative position n; pop") \
  X(PEND,        "",       "unchanged",              0, "end of template: the rest of the value") \
  X(QUEUE,       "",       "... v / ...",            0, "add a copy of v at the FIFO end of the data queue; pop") \
  X(PUSHQ,       "",       "... v / ...",            0, "add a copy of v at the LIFO end of the data queue; pop") \
  X(PULL,        "",       "... / ... t",            0, "push the next queued line, or a line of standard input") \
  X(LINEIN,      "",       "... / ... t",            0, "push a line read from standard input") \
  X(EQ,          "",       "target a b / target",    1, "target := a = b") \
  X(NE,          "",       "target a b / target",    1, "target := a \\= b") \
  X(GT,          "",       "target a b / target",    1, "target := a > b") \
  X(GE,          "",       "target a b / target",    1, "target := a >= b") \
  X(LT,          "",       "target a b / target",    1, "target := a < b") \
  X(LE,          "",       "target a b / target",    1, "target := a <= b") \
  X(SEQ,         "",       "target a b / target",    1, "target := a == b (strict)") \
  X(SNE,         "",       "target a b / target",    1, "target := a \\== b (strict)") \
  X(SGT,         "",       "target a b / target",    1, "target := a >> b (strict)") \
  X(SGE,         "",       "target a b / target",    1, "target := a >>= b (strict)") \
  X(SLT,         "",       "target a b / target",    1, "target := a << b (strict)") \
  X(SLE,         "",       "target a b / target",    1, "target := a <<= b (strict)") \
  X(EQ_IP,       "",       "... a b / ... t",        1, "temporary of top-1 := a = b; pop one") \
  X(NE_IP,       "",       "... a b / ... t",        1, "temporary of top-1 := a \\= b; pop one") \
  X(SEQ_IP,      "",       "... a b / ... t",        1, "temporary of top-1 := a == b; pop one") \
  X(SNE_IP,      "",       "... a b / ... t",        1, "temporary of top-1 := a \\== b; pop one") \
  X(GT_IP,       "",       "... a b / ... t",        1, "temporary of top-1 := a > b; pop one") \
  X(GE_IP,       "",       "... a b / ... t",        1, "temporary of top-1 := a >= b; pop one (DO's TO test)") \
  X(LT_IP,       "",       "... a b / ... t",        1, "temporary of top-1 := a < b; pop one") \
  X(LE_IP,       "",       "... a b / ... t",        1, "temporary of top-1 := a <= b; pop one (DO's TO test, BY < 0)") \
  X(NOT,         "",       "target v / target",      1, "target := 1 - logical value of v") \
  X(AND,         "",       "target a b / target",    1, "target := a & b (both always converted)") \
  X(OR,          "",       "target a b / target",    1, "target := a | b") \
  X(XOR,         "",       "target a b / target",    1, "target := a && b") \
  X(CONCAT,      "",       "target a b / target",    1, "target := a || b") \
  X(BCONCAT,     "",       "target a b / target",    1, "target := a, a blank, b") \
  X(NEG,         "",       "target v / target",      1, "target := -v") \
  X(INC,         "",       "... v / ...",            1, "add 1 to v in place; pop") \
  X(DEC,         "",       "... v / ...",            1, "subtract 1 from v in place; pop") \
  X(ADD,         "",       "target a b / target",    1, "target := a + b") \
  X(SUB,         "",       "target a b / target",    1, "target := a - b") \
  X(MUL,         "",       "target a b / target",    1, "target := a * b") \
  X(DIV,         "",       "target a b / target",    1, "target := a / b") \
  X(IDIV,        "",       "target a b / target",    1, "target := a % b") \
  X(MOD,         "",       "target a b / target",    1, "target := a // b") \
  X(POW,         "",       "target a b / target",    1, "target := a ** b")

// Fused words: each does in one dispatch what a run of the words above did, on the paths that
// run most often (loop tests and steps, conditions, templates). Numbered after the plain words.
//   UPTO n p j, DOWNTO n p j   for DUP n, LOAD p, GE_IP (LE_IP), JF j: 4 words out of 9, one
//                              dispatch instead of four, no temporary, per loop pass
//   INCVAR p                   for CREATE p, INC: one dispatch instead of two per loop step
//   JFEQ j .. JFSLE j          for a comparison followed by JF j: one dispatch instead of two
//                              per IF, WHEN or WHILE test that ends in a comparison
//   PVARTO p                   for CREATE p, PVAR: one dispatch instead of two per target
//   PABSN n, PRELN n           for PUSHLIT p, TOINT, PABS (PREL): 2 words out of 5, one
//                              dispatch instead of three and no conversion at run time
//   PARSEVAR                   for PARSE on the value of a simple variable that no target
//                              names: the string is read in place instead of copied (the
//                              compiler now emits PARSELOAD, which also does the LOAD)
//   PASSCLAUSE                 for the NEWCLAUSE of a DO's pass when the NEWCLAUSE of its
//                              body's first clause follows: with clause tracing off, one
//                              dispatch instead of two per loop pass (the second word stays)
//   POPCLAUSE n                for POP n when the next clause's NEWCLAUSE follows: with clause
//                              tracing off, one dispatch instead of two (the second word stays)
//   SETLIT p p                 for CREATE p, PUSHLIT p, COPY: 4 words out of 6, one dispatch
//                              instead of three per assignment of a literal
//   INCJMP p j                 for INCVAR p, JMP j: 4 words out of 5, one dispatch instead of
//                              two per loop step
//   STEPJMP p n j              for CREATE p, DUP 0, DUP n+2, ADD, POP 1, JMP j: 5 words out of
//                              12, one dispatch instead of six per step by a BY value
//   JTDUP n j                  for DUP n, JT j: one dispatch instead of two per pass of a loop
//                              whose BY value's sign is tested at run time
//   PLITP p                    for PUSHLIT p (untraced), PLIT: 2 words out of 4, one dispatch
//                              instead of two per literal pattern of a template
//   PWORDTO p                  for PWORD, PVARTO p: one dispatch instead of two per target
//                              that takes a blank-delimited word
//   PARSELOAD p                for LOAD p, PARSEVAR: one dispatch instead of two per PARSE VAR
//                              on a simple variable that no target names
//   PARSELOADC p               for LOAD p, PARSE: one dispatch instead of two per PARSE VAR
//                              on any other variable
//   CATTO, BCATTO              for the second and later joins of a chain a || b || c ...
//                              (CONCAT, BCONCAT into a slot of their own): the chain's slot
//                              takes each further operand in place, one PUSHTMP and one copy
//                              of the text so far fewer per join
#define RX_FUSED_OPCODES(X) \
  X(UPTO,        "npj",    "unchanged",              0, "DO's TO test: jump when variable p is above the TO value n below the top") \
  X(DOWNTO,      "npj",    "unchanged",              0, "DO's TO test, BY < 0: jump when variable p is below the TO value n below the top") \
  X(INCVAR,      "p",      "unchanged",              1, "DO's step: add 1 to the variable in place, created empty when missing") \
  X(JFEQ,        "j",      "target a b / ...",       1, "condition: target := a = b; pop all three; jump when false") \
  X(JFNE,        "j",      "target a b / ...",       1, "condition: target := a \\= b; pop all three; jump when false") \
  X(JFGT,        "j",      "target a b / ...",       1, "condition: target := a > b; pop all three; jump when false") \
  X(JFGE,        "j",      "target a b / ...",       1, "condition: target := a >= b; pop all three; jump when false") \
  X(JFLT,        "j",      "target a b / ...",       1, "condition: target := a < b; pop all three; jump when false") \
  X(JFLE,        "j",      "target a b / ...",       1, "condition: target := a <= b; pop all three; jump when false") \
  X(JFSEQ,       "j",      "target a b / ...",       1, "condition: target := a == b; pop all three; jump when false") \
  X(JFSNE,       "j",      "target a b / ...",       1, "condition: target := a \\== b; pop all three; jump when false") \
  X(JFSGT,       "j",      "target a b / ...",       1, "condition: target := a >> b; pop all three; jump when false") \
  X(JFSGE,       "j",      "target a b / ...",       1, "condition: target := a >>= b; pop all three; jump when false") \
  X(JFSLT,       "j",      "target a b / ...",       1, "condition: target := a << b; pop all three; jump when false") \
  X(JFSLE,       "j",      "target a b / ...",       1, "condition: target := a <<= b; pop all three; jump when false") \
  X(PVARTO,      "p",      "unchanged",              1, "assign the current piece to the variable, created empty when missing (CREATE PVAR)") \
  X(PABSN,       "n",      "unchanged",              0, "absolute position n, a whole number of the template (PUSHLIT TOINT PABS)") \
  X(PRELN,       "n",      "unchanged",              0, "relative position n, a whole number of the template (PUSHLIT TOINT PREL)") \
  X(PARSEVAR,    "",       "unchanged",              0, "PARSE on a simple variable that no target names: a string value is read in place") \
  X(PASSCLAUSE,  "",       "unchanged",              0, "NEWCLAUSE of a DO's pass; untraced, it also does the NEWCLAUSE word that follows") \
  X(POPCLAUSE,   "n",      "pops n",                 0, "discard n entries; untraced, also the NEWCLAUSE word that follows (POP NEWCLAUSE)") \
  X(SETLIT,      "pp",     "unchanged",              1, "assignment of a literal: variable p := the second leaf's key (CREATE PUSHLIT COPY)") \
  X(INCJMP,      "pj",     "unchanged",              1, "DO's step and the jump back to the test (INCVAR JMP)") \
  X(STEPJMP,     "pnj",    "unchanged",              1, "DO's step by the BY value n below the top, then the jump back (CREATE DUP DUP ADD POP JMP)") \
  X(JTDUP,       "nj",     "unchanged",              0, "jump when the entry n below the top is true; nothing popped (DUP JT)") \
  X(PLITP,       "p",      "unchanged",              0, "search the literal pattern, the leaf's key (PUSHLIT PLIT)") \
  X(PWORDTO,     "p",      "unchanged",              1, "delimit the next word and assign it to the variable (PWORD PVARTO)") \
  X(PARSELOAD,   "p",      "... / ... v",            1, "push the variable's value as LOAD does and start a template on it in place (LOAD PARSEVAR)") \
  X(PARSELOADC,  "p",      "... / ... v'",           1, "push the variable's value as LOAD does and start a template on a private copy (LOAD PARSE)") \
  X(CATTO,       "",       "... t v / ... t",        1, "join of a chain: t := t || v in place (PUSHTMP at the chain's start, CONCAT)") \
  X(BCATTO,      "",       "... t v / ... t",        1, "join of a chain: t := t, a blank, v in place (PUSHTMP at the chain's start, BCONCAT)")
// clang-format on

// Every opcode in numbering order: the plain words, then the fused ones.
#define RX_ALL_OPCODES(X) RX_OPCODES(X) RX_FUSED_OPCODES(X)

enum RxOpcode : RxWord {
#define RX_OPCODE_ENUM(name, operands, stack, tag, effect) OP_##name,
  RX_ALL_OPCODES(RX_OPCODE_ENUM)
#undef RX_OPCODE_ENUM
      OP_COUNT
};

struct RxOpInfo {
  const char* name;  // without the OP_ prefix
  const char* operands;  // operand kinds, see above
  const char* stack;  // stack effect, before / after
  bool tag;  // a trace-tag word follows the operands
  const char* effect;  // one line on what it does
};

extern const RxOpInfo RxOpTable[OP_COUNT];

// The settings and facts that OP_LOADOPT pushes and OP_STOREOPT sets, by kind: name, and what
// it is (load: LOADOPT pushes it; store: STOREOPT sets it).
// clang-format off
#define RX_OPTIONS(X) \
  X(ADDRESS,    "the ADDRESS environment (load, store)") \
  X(TRACE,      "the TRACE setting (store)") \
  X(DIGITS,     "NUMERIC DIGITS (load, store)") \
  X(FUZZ,       "NUMERIC FUZZ (load, store)") \
  X(FORM,       "NUMERIC FORM: its name (load); 0 scientific, 1 engineering (store)") \
  X(AUTHOR,     "the text of PARSE AUTHOR (load)") \
  X(VERSION,    "the text of PARSE VERSION (load)") \
  X(SYSTEM,     "PARSE SOURCE: the system (load)") \
  X(CALLTYPE,   "PARSE SOURCE: how the routine was called (load)") \
  X(SOURCEFILE, "PARSE SOURCE: the program file (load)") \
  X(PROGRAM,    "PARSE SOURCE: the interpreter's name (load)") \
  X(SHELL,      "PARSE SOURCE: the command processor (load)") \
  X(TRAP,       "SIGNAL ON condition, to the condition's own label (store)") \
  X(TRAP_NAMED, "SIGNAL ON condition NAME label, the label's name below the top (store)") \
  X(UNTRAP,     "SIGNAL OFF condition (store)")
// clang-format on

enum RxOption : int {
#define RX_OPTION_ENUM(name, what) OPT_##name,
  RX_OPTIONS(RX_OPTION_ENUM)
#undef RX_OPTION_ENUM
      OPT_COUNT
};

// The trace tags: which intermediate line TRACE I shows for the value an instruction leaves,
// by the character between the angle brackets of its prefix (">>>", ">L>", ...).
// clang-format off
#define RX_TRACE_TAGS(X) \
  X(NONE,      ' ', "no line") \
  X(RESULT,    '>', "a result") \
  X(LITERAL,   'L', "a literal") \
  X(VARIABLE,  'V', "a variable's value") \
  X(COMPOUND,  'C', "a compound variable's value") \
  X(OPERATION, 'O', "the result of an operation") \
  X(FUNCTION,  'F', "the value of a function call") \
  X(DOT,       '.', "the placeholder of a template")
// clang-format on

enum RxTraceTag : int {
#define RX_TRACE_TAG_ENUM(name, character, what) TAG_##name,
  RX_TRACE_TAGS(RX_TRACE_TAG_ENUM)
#undef RX_TRACE_TAG_ENUM
      TAG_COUNT
};

static_assert(TAG_COUNT == 8, "a tag fits the three low bits of its word");

// The trace-tag word for tag n: its low three bits are the tag.
constexpr RxWord RxTagWord(int n) { return static_cast<RxWord>((n & 7) | 0x80); }

// Number of words of the instruction at code[0] (opcode, operands, EXPOSE leaves, tag word);
// 0 when code[0] is not an opcode. avail bounds the read; a list running past it gives 0.
std::size_t RxOpLength(const RxWord* code, std::size_t avail);
