// Compiler driver of quill: the clause loop, labels and PROCEDURE, assignments, host commands,
// the keyword dispatch, the clause table and the word emitters.
#include "interp/compiler.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "interp/control.h"
#include "interp/driver.h"
#include "interp/error.h"
#include "interp/instructions.h"
#include "interp/literals.h"
#include "interp/parse.h"
#include "interp/scanner.h"
#include "values/number.h"

Lstr* CompileCode;
std::size_t CompileCodeLen;
char* CompileCodePtr;
RxFile* CompileRxFile;
ClauseRec* CompileClause;
int CompileCurClause;
int CompileClauseItems;
int CompileNesting;
int CompileInterpret;
std::vector<LoopRec> Loop;
int checked_semicolon;

// Where the current compilation's code starts in the code buffer.
static std::size_t compileStart;

// ---- Emitters

static void reserve(std::size_t words) {
  if (CompileCodeLen + words * RxWordSize >= CompileCode->maxlen) {
#ifdef QUILL16
    // The real-mode code buffer is one value of 32-bit words; this build's words are wider, so
    // the buffer's limit counts them as 32-bit words.
    constexpr uint64_t kWords = LMAXLEN / 4;
    if (CompileCodeLen / RxWordSize + words > kWords) Lraise(5, 0);
    LfxGrowTo(CompileCode, CompileCodeLen + words * RxWordSize + 256, (kWords + 64) * RxWordSize);
#else
    Lfx(CompileCode, CompileCodeLen + words * RxWordSize + 256);
#endif
  }
}

std::size_t _CodeAddDWord(RxWord word) {
  reserve(1);
  std::size_t at = CompileCodeLen;
  std::memcpy(CompileCode->buf + at, &word, RxWordSize);
  CompileCodeLen += RxWordSize;
  CompileCodePtr = CompileCode->buf + CompileCodeLen;
  return at;
}

std::size_t _CodeAddPtr(const void* leaf) { return _CodeAddDWord(reinterpret_cast<RxWord>(leaf)); }

void _CodeInsByte(std::size_t offset, RxWord word) {
  reserve(1);
  char* at = CompileCode->buf + offset;
  std::memmove(at + RxWordSize, at, CompileCodeLen - offset);
  std::memcpy(at, &word, RxWordSize);
  CompileCodeLen += RxWordSize;
  CompileCodePtr = CompileCode->buf + CompileCodeLen;
}

void _CodePatch(std::size_t offset, RxWord word) {
  std::memcpy(CompileCode->buf + offset, &word, RxWordSize);
}

RxWord _CodeWord(std::size_t offset) {
  RxWord word;
  std::memcpy(&word, CompileCode->buf + offset, RxWordSize);
  return word;
}

void TraceByte(int n) { _CodeAddDWord(RxTagWord(n)); }

void emit(RxOpcode op) { _CodeAddDWord(op); }

void emit(RxOpcode op, RxWord operand) {
  _CodeAddDWord(op);
  _CodeAddDWord(operand);
}

void emitLeaf(RxOpcode op, const BinLeaf* leaf, int tag) {
  _CodeAddDWord(op);
  _CodeAddPtr(leaf);
  TraceByte(tag);
}

bool isKeyword(const char* word) { return symbol == SYM_NAME && Lcmp(&symbolstr, word) == 0; }

const Lstr* tokenText() {
  static Lstr none;
  return symbol == SYM_EOC ? &none : &symbolstr;
}

// ---- Clause table

// The POP that ended the last assignment, while nothing came after it.
static std::size_t assignPop = 0;

static void addrecord() {
  // A POP directly before this clause's NEWCLAUSE does both words while tracing is off.
  if (assignPop && assignPop + 2 * RxWordSize == CompileCodeLen && assignPop >= compileStart &&
      _CodeWord(assignPop) == OP_POP)
    _CodePatch(assignPop, OP_POPCLAUSE);
  assignPop = 0;
  if (CompileCurClause + 1 >= CompileClauseItems) {
    int items = CompileClauseItems + 100;
    void* grown = std::realloc(CompileClause, sizeof(ClauseRec) * items);
    if (!grown) RxCompileError(5, 0);
    CompileClause = static_cast<ClauseRec*>(grown);
    CompileClauseItems = items;
  }
  CompileClause[CompileCurClause++] = {CompileCodeLen, symbolprevline, CompileNesting,
                                       symbolprevptr, CompileRxFile};
  emit(OP_NEWCLAUSE);
}

// The last word of the code is the NEWCLAUSE word of clause record rec, of this compilation.
static bool endsWithClause(int rec) {
  if (rec < 0 || rec != CompileCurClause - 1 || CompileCodeLen < RxWordSize) return false;
  if (CompileClause[rec].code < compileStart) return false;
  std::size_t last = CompileCodeLen - RxWordSize;
  return CompileClause[rec].code == last && _CodeWord(last) == OP_NEWCLAUSE;
}

void _NewClause() { addrecord(); }

void RxClauseTruncate(int n) {
  if (n + 1 > CompileClauseItems) {
    void* grown = std::realloc(CompileClause, sizeof(ClauseRec) * (n + 1));
    if (!grown) RxCompileError(5, 0);
    CompileClause = static_cast<ClauseRec*>(grown);
    CompileClauseItems = n + 1;
  }
  CompileCurClause = n;
  CompileClause[n] = {0, 0, 0, nullptr, nullptr};
}

void RxDoneCompile() {
  std::free(CompileClause);
  CompileClause = nullptr;
  CompileCurClause = 0;
  CompileClauseItems = 0;
}

// ---- Keyword instructions

// The keyword instructions and their compilers, in ascending order of keyword.
const StatementRow statements_list[STATEMENTS] = {
    {"ADDRESS", C_address, false}, {"ARG", C_arg, false},         {"CALL", C_call, false},
    {"DO", C_do, false},           {"DROP", C_drop, false},       {"ELSE", C_error, true},
    {"EXIT", C_exit, false},       {"IF", C_if, false},           {"INTERPRET", C_interpret, false},
    {"ITERATE", C_iterate, false}, {"LEAVE", C_leave, false},     {"LOWER", C_lower, false},
    {"NOP", C_nop, false},         {"NUMERIC", C_numeric, false}, {"OTHERWISE", C_error, true},
    {"PARSE", C_parse, false},     {"PROCEDURE", C_error, true},  {"PULL", C_pull, false},
    {"PUSH", C_push, false},       {"QUEUE", C_queue, false},     {"RETURN", C_return, false},
    {"SAY", C_say, false},         {"SELECT", C_select, false},   {"SIGNAL", C_signal, false},
    {"THEN", C_error, true},       {"TRACE", C_trace, false},     {"UPPER", C_upper, false},
    {"WHEN", C_error, true},
};

const StatementRow* RxFindStatement(const Lstr* keyword) {
  int low = 0, high = STATEMENTS - 1;
  while (low <= high) {
    int mid = (low + high) / 2;
    int c = Lcmp(keyword, statements_list[mid].keyword);
    if (c == 0) return &statements_list[mid];
    if (c < 0)
      high = mid - 1;
    else
      low = mid + 1;
  }
  return nullptr;
}

void _mustbe(int token, int errnum, int subnum) {
  if (symbol != token) RxCompileError(errnum, subnum, &symbolstr);
  nextsymbol();
}

// ---- Assignments

bool C_chk4assign() {
  if (!symbolptr || *symbolptr != '=') return false;
  if (symbol == SYM_NAME) return true;
  // A function name's "(" is already behind it: what follows belongs to its arguments.
  if (symbol == SYM_FUNCTION) return false;
  if (symbol == SYM_CONST && !symbolisstr && symbolstr.len > 0) {
    unsigned char first = static_cast<unsigned char>(symbolstr.buf[0]);
    if (first >= '0' && first <= '9') RxCompileError(31, _Lisnum(&symbolstr) ? 1 : 2, &symbolstr);
    if (first == '.') RxCompileError(31, 3, &symbolstr);
  }
  // Only a symbol that can name a variable receives a value: a string or an operator before
  // "=" never becomes a variable without a lookup record.
  RxCompileError(20, 1, &symbolstr);
}

void C_assign() {
  BinLeaf* target = _Add2Lits(&symbolstr, symbolhasdot);
  const bool stem = symbolhasdot == 0 && symbolstr.len > 0 &&
                    symbolstr.buf[symbolstr.len - 1] == '.';
  nextsymbol();
  const std::size_t start = _CodeAddDWord(OP_CREATE);
  _CodeAddPtr(target);
  if (symbol != SYM_EQ) RxCompileError(35, 0);
  nextsymbol();
  // The value went straight into the target (no final COPY): the target is still on the stack.
  if (C_expr(0) != 0) {
    assignPop = CompileCodeLen;
    emit(OP_POP, 1);
  } else if (CompileCodeLen == start + 6 * RxWordSize &&
             _CodeWord(start + 2 * RxWordSize) == OP_PUSHLIT) {
    // CREATE p, PUSHLIT q tag, COPY: one word with both leaves and the literal's tag.
    const RxWord lit = _CodeWord(start + 3 * RxWordSize);
    const RxWord tag = _CodeWord(start + 4 * RxWordSize);
    _CodePatch(start, OP_SETLIT);
    _CodePatch(start + 2 * RxWordSize, lit);
    _CodePatch(start + 3 * RxWordSize, tag);
    CompileCodeLen = start + 4 * RxWordSize;
    CompileCodePtr = CompileCode->buf + CompileCodeLen;
  }
  if (stem) {
    emit(OP_STEMASSIGN);
    _CodeAddPtr(target);
  }
}

// ---- Clauses

// Consumes the end of a clause. After the instruction of a THEN or ELSE an instruction no longer
// has to follow, so the end of the source behind it is read as a plain end (an IF with ELSE as
// the last clause of a program compiles); the constructs still open catch it themselves.
static void endclause() {
  if (symbol != SYM_EOC) RxCompileError(21, 1, &symbolstr);
  if (symbolstat == STAT_INSTRUCTION) {
    symbolstat = STAT_NONE;
    nextsymbol();
    symbolstat = STAT_INSTRUCTION;
  } else {
    nextsymbol();
  }
}

int C_instr(int acceptEnd) {
  CompileNesting++;
  checked_semicolon = 0;
  if (symbol == SYM_EOS) {
    // The end of the source is the end of the program only outside every DO, SELECT and IF:
    // inside one it would leave the construct's jumps unpatched.
    if (CompileNesting > 1) RxCompileError(14, 0);
    if (CompileInterpret) {
      emit(OP_INTEREND);
    } else {
      pushLiteral(ZeroStr, TAG_NONE);
      emit(OP_EXIT);
    }
    CompileNesting--;
    throw RxJump{JUMP_COMPILED};
  }
  // A clause behind one that emitted nothing (a label without PROCEDURE, THEN, ELSE) shares
  // that clause's record and NEWCLAUSE word, on its line or on a later one.
  if (!endsWithClause(CompileCurClause - 1)) addrecord();
  if (symbol == SYM_LABEL) RxCompileError(47, 0);
  if (C_chk4assign()) {
    C_assign();
  } else if (symbol == SYM_NAME && Lcmp(&symbolstr, "END") == 0) {
    CompileNesting--;
    if (acceptEnd) return 1;
    RxCompileError(10, 0);
  } else if (const StatementRow* row = symbol == SYM_NAME ? RxFindStatement(&symbolstr) : nullptr) {
    if (!row->compile) {
      Ltemp what;
      Lscpy(what, row->keyword);
      Lcat(what, " instruction is not available");
      RxCompileError(49, 1, what);
    }
    if (!row->keepkeyword) nextsymbol();
    row->compile();
  } else {
    // A host command: the whole clause is an expression, run in the current environment.
    emit(OP_LOADOPT, OPT_ADDRESS);
    C_expr(2);
    emit(OP_HOSTCMD);
  }
  if (!checked_semicolon) endclause();
  CompileNesting--;
  return 0;
}

// A label clause, and PROCEDURE [EXPOSE names] directly behind it.
static void labelclause() {
  CompileNesting++;
  if (endsWithClause(CompileCurClause - 1)) {
    _AddLabel(0, static_cast<int32_t>(CompileClause[CompileCurClause - 1].code));
  } else {
    _AddLabel(0, static_cast<int32_t>(CompileCodeLen));
    _NewClause();
  }
  nextsymbol();
  // Only PROCEDURE as the very next token belongs to the label (on its line); on a later line
  // it is a clause of its own, and there it is error 17.0.
  if (symbol == SYM_NAME && Lcmp(&symbolstr, "PROCEDURE") == 0) {
    nextsymbol();
    emit(OP_PROCEDURE);
    const std::size_t count = _CodeAddDWord(0);
    if (symbol == SYM_NAME && Lcmp(&symbolstr, "EXPOSE") == 0) {
      nextsymbol();
      RxWord n = 0;
      while (symbol == SYM_NAME) {
        _CodeAddPtr(_Add2Lits(&symbolstr, symbolhasdot));
        n++;
        nextsymbol();
      }
      _CodePatch(count, n);
    }
    if (symbol != SYM_EOC) RxCompileError(21, 1, &symbolstr);
    nextsymbol();
  }
  CompileNesting--;
}

void RxInitCompile(RxFile* file, Lstr* interpret) {
  CompileCode = _code;
  CompileInterpret = interpret != nullptr;
  CompileRxFile = file;
  Loop.clear();
  Lfx(CompileCode, 256);
  CompileCodeLen = CompileCode->len;
  CompileCodePtr = CompileCode->buf + CompileCodeLen;
  compileStart = CompileCodeLen;
  assignPop = 0;
  if (!CompileClause) {
    CompileClause = static_cast<ClauseRec*>(std::calloc(100, sizeof(ClauseRec)));
    if (!CompileClause) RxCompileError(5, 0);
    CompileClauseItems = 100;
    CompileCurClause = 0;
  }
  CompileNesting = 0;
  checked_semicolon = 0;
#ifdef QUILL16
  // Every compiled file can be called by its name: a label at its first clause.
  if (!interpret && file->filepart) {
    Ltemp name;
    RxFileLabel(file, name);
    if (name->len > 0) RxAddLabel(name, LABEL_DEFINED, static_cast<int32_t>(CompileCodeLen));
  }
#endif
  InitNextsymbol(interpret ? interpret : &file->text);
}

int RxCompile() {
  int arrival = 0;
  try {
    for (;;) {
      while (symbol == SYM_EOC) nextsymbol();
      if (symbol == SYM_LABEL)
        labelclause();
      else
        C_instr(0);
    }
  } catch (const RxJump& jump) {
    arrival = jump.code;
    CompileCode->len = static_cast<uint32_t>(CompileCodeLen);
    Loop.clear();
    RxClauseTruncate(CompileCurClause);
    CompileCodePtr = nullptr;
    symbolptr = nullptr;
    _in_nextsymbol = 0;
    if (arrival != JUMP_COMPILED && arrival != JUMP_COMPILE_TRAPPED) throw;
  }
  if (arrival == JUMP_COMPILED) {
#ifndef NDEBUG
    RxCheckWords(compileStart, CompileCodeLen);
#endif
    RxReturnCode = 0;
  }
  return RxReturnCode;
}

void RxCheckWords(std::size_t from, std::size_t to) {
  std::vector<RxWord> code((to - from) / RxWordSize);
  std::memcpy(code.data(), CompileCode->buf + from, code.size() * RxWordSize);
  std::size_t at = 0;
  auto fail = [&](const char* what) {
    const RxWord op = at < code.size() ? code[at] : 0;
    std::fprintf(stderr, "word code check: %s at byte %zu (%s)\n", what, from + at * RxWordSize,
                 op < OP_COUNT ? RxOpTable[op].name : "no opcode");
    std::abort();
  };
  if ((to - from) % RxWordSize != 0) fail("code that is not whole words");
  while (at < code.size()) {
    const std::size_t length = RxOpLength(code.data() + at, code.size() - at);
    if (length == 0) fail("an instruction that is no opcode or runs past the end");
    const RxOpInfo& info = RxOpTable[code[at]];
    std::size_t k = at + 1;
    for (const char* kind = info.operands; *kind; kind++) {
      if (*kind == '*') {
        for (RxWord n = code[k - 1]; n > 0; n--, k++)
          if (code[k] == 0) fail("an empty leaf in a name list");
        continue;
      }
      const RxWord w = code[k++];
      if ((*kind == 'p' || *kind == 'l') && w == 0) fail("an empty leaf operand");
      if (*kind == 'j' && (w > to || w % RxWordSize != 0)) fail("a jump outside the code");
    }
    if (info.tag && (code[k] & ~RxWord{7}) != RxTagWord(0)) fail("a missing trace-tag word");
    at += length;
  }
}
