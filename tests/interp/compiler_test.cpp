// Compiler driver: the words of assignments, labels, PROCEDURE, host commands and the end of
// the source, the clause table, and the compile errors of the clause loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interp/compiler.h"
#include "interp/driver.h"
#include "interp/error.h"
#include "interp/literals.h"
#include "interp/scanner.h"
#include "tests/interp/disasm.h"

namespace {

struct Raised {
  int errnum = 0, subnum = 0;
  std::string insert;
};
Raised raised;

// Records the error and ends the compile the way an error report does.
void recordingHook(int errn, int subno, const Lstr* const* inserts, int ninserts) {
  raised = {errn, subno, {}};
  if (ninserts > 0 && inserts[0]) {
    Lview v(inserts[0]);
    raised.insert.assign(v.p, v.n);
  }
  RxReturnCode = errn;
  throw RxJump{JUMP_EXIT};
}

class Compiler : public ::testing::Test {
 protected:
  RxFile file{};
  Lstr interp{};

  void SetUp() override {
    RxInitialize("quill");
    Lerror = recordingHook;
    raised = {};
  }
  void TearDown() override {
    Lfreebuf(&file.name);
    Lfreebuf(&file.text);
    Lfreebuf(&interp);
    RxDoneCompile();
    RxFinalize();
  }

  // Compiles source as the main program; returns the return code (the error number after an
  // error, with raised holding it).
  int compile(const std::string& source) {
    Lscpy(&file.name, "test.rex");
    Lbcpy(&file.text, source.data(), source.size());
    RxInitCompile(&file, nullptr);
    try {
      return RxCompile();
    } catch (const RxJump&) { return RxReturnCode; }
  }

  // Compiles source and lists all its words.
  std::string words(const std::string& source, bool offsets = false) {
    std::size_t from = _code->len;
    EXPECT_EQ(compile(source), 0) << source << ": error " << raised.errnum << "." << raised.subnum;
    return Disassemble(_code, from, _code->len, offsets);
  }

  const LabelRec* label(const char* name) {
    Ltemp key;
    Lscpy(key, name);
    BinLeaf* leaf = BinFind(&_labels, key);
    return leaf ? static_cast<const LabelRec*>(leaf->value) : nullptr;
  }
};

const char* const kEnd = "PUSHLIT 0 tag0\nEXIT\n";

TEST_F(Compiler, EmptyProgramIsTheImplicitExit) {
  for (const char* source : {"", "/* only a comment */", "\n\n;;\n", "#!/usr/bin/quill\n"}) {
    EXPECT_EQ(words(source), kEnd) << source;
    EXPECT_EQ(CompileCurClause, 0) << source;
  }
}

TEST_F(Compiler, Assignments) {
  struct Case {
    const char* source;
    const char* words;
  } cases[] = {
      {"x = 1", "NEWCLAUSE\nSETLIT X 1 tag2\n"},
      {"x=y", "NEWCLAUSE\nCREATE X\nLOAD Y tag3\nCOPY\n"},
      {"x = 'it''s'", "NEWCLAUSE\nSETLIT X 'it's' tag2\n"},
      {"x =", "NEWCLAUSE\nSETLIT X '' tag0\n"},
      {"x /* c */ = 1.50", "NEWCLAUSE\nSETLIT X '1.50' tag2\n"},
      {"say = 1", "NEWCLAUSE\nSETLIT SAY 1 tag2\n"},
      {"a. = 0", "NEWCLAUSE\nSETLIT A. 0 tag2\nSTEMASSIGN A.\n"},
      {"a.b = c.d", "NEWCLAUSE\nCREATE A.B\nLOAD C.D tag3\nCOPY\n"},
      {"a.b. = 0", "NEWCLAUSE\nSETLIT A.B. 0 tag2\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(words(c.source), std::string(c.words) + kEnd) << c.source;
}

TEST_F(Compiler, HostCommands) {
  EXPECT_EQ(words("'ls -l'"),
            std::string("NEWCLAUSE\nLOADOPT 0\nPUSHLIT 'ls -l' tag2\nHOSTCMD\n") + kEnd);
  EXPECT_EQ(words("dir"), std::string("NEWCLAUSE\nLOADOPT 0\nLOAD DIR tag3\nHOSTCMD\n") + kEnd);
}

TEST_F(Compiler, LabelsShareTheirClause) {
  // A clause behind one that emitted nothing but its NEWCLAUSE word (a label) shares that
  // record and word, on the label's line or a later one; two labels in a row share one offset.
  EXPECT_EQ(words("a: b:\nx = 1; c: y = 2", true),
            "0 NEWCLAUSE\n8 SETLIT X 1 tag2\n"
            "40 NEWCLAUSE\n48 SETLIT Y 2 tag2\n"
            "80 PUSHLIT 0 tag0\n104 EXIT\n");
  ASSERT_TRUE(label("A") && label("B") && label("C"));
  EXPECT_EQ(label("A")->offset, 0);
  EXPECT_EQ(label("B")->offset, 0);
  EXPECT_EQ(label("C")->offset, 40);
  EXPECT_EQ(label("A")->type, 0);
  ASSERT_EQ(CompileCurClause, 2);
  EXPECT_EQ(CompileClause[0].line, 1);
  EXPECT_EQ(CompileClause[1].line, 2);
  EXPECT_EQ(CompileClause[1].code, 40u);
}

TEST_F(Compiler, FirstDefinitionOfALabelWins) {
  words("l: x = 1\nl: y = 2");
  EXPECT_EQ(label("L")->offset, 0);
}

TEST_F(Compiler, Procedure) {
  const std::string exposed = "NEWCLAUSE\nPROCEDURE 3 A B.C D.\n" + std::string(kEnd);
  EXPECT_EQ(words("f: procedure expose a b.c d."), exposed);
  // Only PROCEDURE as the token right after the label belongs to it; on the next line it is
  // a misplaced PROCEDURE.
  EXPECT_EQ(compile("g:\n  procedure expose a b.c d.\n"), 17);
  EXPECT_EQ(raised.subnum, 0);
  EXPECT_EQ(words("h: procedure"), std::string("NEWCLAUSE\nPROCEDURE 0\n") + kEnd);
}

TEST_F(Compiler, LongExposeListKeepsItsCount) {
  std::string source = "f: procedure expose";
  for (int i = 0; i < 300; i++) source += " v" + std::to_string(i);
  std::size_t from = _code->len;
  ASSERT_EQ(compile(source), 0);
  const RxWord* w = reinterpret_cast<const RxWord*>(_code->buf + from);
  EXPECT_EQ(w[1], static_cast<RxWord>(OP_PROCEDURE));
  EXPECT_EQ(w[2], 300u);
  EXPECT_EQ(DisasmKey(reinterpret_cast<const BinLeaf*>(w[2 + 300]), false), "V299");
  EXPECT_EQ(w[3 + 300], static_cast<RxWord>(OP_PUSHLIT));
}

TEST_F(Compiler, InterpretStringEndsWithInterend) {
  ASSERT_EQ(compile("x = 1"), 0);
  const std::size_t mainEnd = _code->len;
  const int mainClauses = CompileCurClause;
  Lscpy(&interp, "y = 2");
  RxInitCompile(&file, &interp);
  ASSERT_EQ(RxCompile(), 0);
  EXPECT_EQ(Disassemble(_code, mainEnd, _code->len, true),
            std::to_string(mainEnd) + " NEWCLAUSE\n" + std::to_string(mainEnd + 8) +
                " SETLIT Y 2 tag2\n" + std::to_string(mainEnd + 40) + " INTEREND\n");
  EXPECT_EQ(CompileCurClause, mainClauses + 1);
  EXPECT_EQ(CompileClause[mainClauses].code, mainEnd);
}

TEST_F(Compiler, LabelInInterpretStringIsAnError) {
  ASSERT_EQ(compile("x = 1"), 0);
  Lscpy(&interp, "lab: y = 2");
  RxInitCompile(&file, &interp);
  EXPECT_THROW(RxCompile(), RxJump);
  EXPECT_EQ(raised.errnum, 47);
  EXPECT_EQ(raised.subnum, 1);
  EXPECT_EQ(raised.insert, "LAB");
  EXPECT_EQ(symbolptr, nullptr);
}

TEST_F(Compiler, ClauseTable) {
  // "v = 5" shares the record of the label before it.
  ASSERT_EQ(compile("x = 1\n\n  y = 2; z = 3\n/* c\n */ w = 4\nlab:\n v = 5"), 0);
  const int lines[] = {1, 3, 3, 5, 6};
  ASSERT_EQ(CompileCurClause, 5);
  for (int i = 0; i < 5; i++) {
    EXPECT_EQ(CompileClause[i].line, lines[i]) << "record " << i;
    EXPECT_EQ(CompileClause[i].nesting, 1) << "record " << i;
    EXPECT_EQ(CompileClause[i].file, &file);
    EXPECT_EQ(_CodeWord(CompileClause[i].code), static_cast<RxWord>(OP_NEWCLAUSE));
  }
  EXPECT_EQ(std::string(CompileClause[1].ptr, 5), "y = 2");
  EXPECT_EQ(std::string(CompileClause[2].ptr, 5), "z = 3");
  EXPECT_EQ(std::string(CompileClause[4].ptr, 4), "lab:");
  EXPECT_EQ(CompileClause[5].ptr, nullptr);
  EXPECT_EQ(CompileClause[5].code, 0u);
  EXPECT_EQ(symbolptr, nullptr);
  EXPECT_EQ(CompileCodePtr, nullptr);
}

TEST_F(Compiler, ManyClausesGrowTableAndCode) {
  std::string source;
  for (int i = 1; i <= 250; i++)
    source += "v" + std::to_string(i) + " = " + std::to_string(i) + "\n";
  ASSERT_EQ(compile(source), 0);
  ASSERT_EQ(CompileCurClause, 250);
  for (int i = 0; i < 250; i++) {
    ASSERT_EQ(CompileClause[i].line, i + 1);
    ASSERT_EQ(CompileClause[i].code, static_cast<std::size_t>(i) * 5 * RxWordSize);
  }
  EXPECT_EQ(Disassemble(_code, CompileClause[249].code, _code->len),
            std::string("NEWCLAUSE\nSETLIT V250 250 tag2\n") + kEnd);
}

TEST_F(Compiler, Errors) {
  struct Case {
    const char* source;
    int errnum, subnum;
    const char* insert;
  } cases[] = {
      {"x == 1", 35, 0, ""},
      {"5 = 1", 31, 1, "5"},
      {"5a = 1", 31, 2, "5A"},
      {".x = 1", 31, 3, ".X"},
      {"'a b'=1", 20, 1, "a b"},
      {"''=1", 20, 1, ""},
      {"*=2", 20, 1, "*"},
      {"end", 10, 0, ""},
      {"x = 1 )", 21, 1, ")"},
      {"f: procedure x", 21, 1, "X"},
      {"f: procedure expose a (b)", 21, 1, "("},
      {"x = 'open", 6, 2, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(compile(c.source), c.errnum) << c.source;
    EXPECT_EQ(raised.errnum, c.errnum) << c.source;
    EXPECT_EQ(raised.subnum, c.subnum) << c.source;
    EXPECT_EQ(raised.insert, c.insert) << c.source;
    EXPECT_EQ(symbolptr, nullptr) << c.source;
  }
}

TEST_F(Compiler, EndOfSourceInsideABodyIsAnError) {
  // A body's clause loop (as DO and SELECT run it) that meets the end of the source reports
  // the missing END instead of closing the program with jumps left unpatched.
  Lscpy(&file.text, "x = 1");
  RxInitCompile(&file, nullptr);
  nextsymbol();
  CompileNesting = 1;
  EXPECT_EQ(C_instr(1), 0);
  EXPECT_THROW(C_instr(1), RxJump);
  EXPECT_EQ(raised.errnum, 14);
}

TEST_F(Compiler, InstructionAfterElseMayEndTheSource) {
  // The instruction of an ELSE is compiled while an instruction is still expected; the end of
  // the source right behind it is a plain end.
  Lscpy(&file.text, "x = 1");
  RxInitCompile(&file, nullptr);
  nextsymbol();
  symbolstat = STAT_INSTRUCTION;
  CompileNesting = 1;
  EXPECT_EQ(C_instr(0), 0);
  EXPECT_EQ(symbol, SYM_EOS);
  EXPECT_EQ(symbolstat, STAT_INSTRUCTION);
}

TEST_F(Compiler, TheClauseBehindEndSharesItsRecord) {
  // As a body's loop meets END: the END clause emits only its NEWCLAUSE word, so the clause
  // after it, on the same line or the next, shares END's record; the one after that does not.
  Lscpy(&file.text, "end; x = 1\ny = 2");
  RxInitCompile(&file, nullptr);
  nextsymbol();
  EXPECT_EQ(C_instr(1), 1);
  nextsymbol();  // past END, as the body's compiler does
  nextsymbol();  // past ";"
  EXPECT_EQ(C_instr(0), 0);
  EXPECT_EQ(C_instr(0), 0);
  ASSERT_EQ(CompileCurClause, 2);
  EXPECT_EQ(CompileClause[0].line, 1);
  EXPECT_EQ(std::string(CompileClause[0].ptr, 3), "end");
  EXPECT_EQ(CompileClause[1].line, 2);
  EXPECT_EQ(std::string(CompileClause[1].ptr, 5), "y = 2");
}

TEST_F(Compiler, KeywordClauseIsSharedAlsoFromALaterLine) {
  // The record that a THEN or ELSE gets is shared by its instruction, on its line or a later
  // one.
  Lscpy(&file.text, "then x = 1\nthen\ny = 2");
  RxInitCompile(&file, nullptr);
  nextsymbol();
  _NewClause();  // as the IF compiler does for its THEN
  nextsymbol();
  EXPECT_EQ(C_instr(0), 0);
  ASSERT_EQ(CompileCurClause, 1);
  _NewClause();
  nextsymbol();
  nextsymbol();
  EXPECT_EQ(C_instr(0), 0);
  ASSERT_EQ(CompileCurClause, 2);
  EXPECT_EQ(CompileClause[1].line, 2);
  EXPECT_EQ(std::string(CompileClause[1].ptr, 4), "then");
}

TEST_F(Compiler, StatementTableIsSorted) {
  for (int i = 1; i < STATEMENTS; i++)
    EXPECT_LT(std::strcmp(statements_list[i - 1].keyword, statements_list[i].keyword), 0);
  Ltemp name;
  for (const char* kw : {"ADDRESS", "DO", "NOP", "WHEN"}) {
    Lscpy(name, kw);
    const StatementRow* row = RxFindStatement(name);
    ASSERT_NE(row, nullptr) << kw;
    EXPECT_STREQ(row->keyword, kw);
  }
  Lscpy(name, "END");
  EXPECT_EQ(RxFindStatement(name), nullptr);
  Lscpy(name, "ZZZ");
  EXPECT_EQ(RxFindStatement(name), nullptr);
}

// The read-back of emitted words: well-formed code passes, each kind of malformed instruction
// is reported by name.
struct WordsCase {
  const char* what;
  std::vector<RxWord> words;  // kLeaf stands for a pool leaf
  const char* report;  // null: the words pass
};
constexpr RxWord kLeaf = ~RxWord{0};

class CheckWords : public Compiler, public ::testing::WithParamInterface<WordsCase> {};

TEST_P(CheckWords, ReportsMalformedInstructions) {
  const WordsCase& c = GetParam();
  Lscpy(&file.name, "test.rex");
  Lscpy(&file.text, "");
  RxInitCompile(&file, nullptr);
  const std::size_t start = CompileCodeLen;
  for (RxWord w : c.words) _CodeAddDWord(w == kLeaf ? reinterpret_cast<RxWord>(ZeroStr) : w);
  if (!c.report) {
    RxCheckWords(start, CompileCodeLen);
  } else {
    EXPECT_DEATH(RxCheckWords(start, CompileCodeLen), c.report) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Words, CheckWords,
    ::testing::Values(
        WordsCase{"a literal, a pop and a jump to the end",
                  {OP_PUSHLIT, kLeaf, RxTagWord(TAG_NONE), OP_POP, 1, OP_JMP, 6 * RxWordSize},
                  nullptr},
        WordsCase{"an EXPOSE list", {OP_PROCEDURE, 2, kLeaf, kLeaf, OP_NOP}, nullptr},
        WordsCase{"a literal without its tag word followed by an opcode",
                  {OP_PUSHLIT, kLeaf, OP_SAY},
                  "a missing trace-tag word"},
        WordsCase{"an operand missing at the end", {OP_NOP, OP_POP}, "runs past the end"},
        WordsCase{"an empty leaf", {OP_LOAD, 0, RxTagWord(TAG_VARIABLE)}, "an empty leaf operand"},
        WordsCase{"a jump beyond the code", {OP_JMP, 4096}, "a jump outside the code"},
        WordsCase{"a word that is no opcode", {OP_COUNT}, "is no opcode"}));

}  // namespace
