// Straight-line instruction compilers: the words of each instruction form, the targets and pops
// of ITERATE and LEAVE in nested loops, and the errors of each instruction's syntax.
#include <gtest/gtest.h>

#include <string>

#include "interp/compiler.h"
#include "interp/literals.h"
#include "tests/interp/exprcompile.h"
#include "values/lstr.h"

namespace {

using exprtest::Case;
using exprtest::CompileProgram;
using exprtest::Err;
using exprtest::ExpectError;
using exprtest::ExpectErrors;
using exprtest::ExpectWords;
using exprtest::Words;

TEST(Instructions, Address) {
  const Case cases[] = {
      {"address", "PUSHLIT 'SYSTEM' tag1\nSTOREOPT 0\n"},
      {"address value e", "LOAD E tag3\nCOPY2TMP\nUPPERTOP\nSTOREOPT 0\n"},
      {"address (e)", "LOAD E tag3\nCOPY2TMP\nUPPERTOP\nSTOREOPT 0\n"},
      {"address value", "PUSHLIT '' tag0\nCOPY2TMP\nUPPERTOP\nSTOREOPT 0\n"},
      // The environment is a constant, never a variable's value.
      {"address dos", "PUSHLIT 'DOS' tag1\nCOPY2TMP\nUPPERTOP\nSTOREOPT 0\n"},
      {"address 'value'", "PUSHLIT 'value' tag1\nCOPY2TMP\nUPPERTOP\nSTOREOPT 0\n"},
      // With a command the environment holds for that command only.
      {"address dos 'dir'",
       "PUSHLIT 'DOS' tag1\nCOPY2TMP\nUPPERTOP\nPUSHLIT 'dir' tag2\nHOSTCMD\n"},
      {"address cmd 'ls' x",
       "PUSHLIT 'CMD' tag1\nCOPY2TMP\nUPPERTOP\nPUSHTMP\nPUSHLIT 'ls' tag2\nLOAD X tag3\nBCONCAT "
       "tag5\nHOSTCMD\n"},
  };
  ExpectWords(cases);
  const Err errors[] = {{"address + 1", 35, 0}, {"address , x", 35, 0}, {"address f(1)", 35, 0}};
  ExpectErrors(errors);
}

TEST(Instructions, Drop) {
  const Case cases[] = {
      {"drop a", "DROP A tag3\n"},
      {"drop a b. c.d (e) f",
       "DROP A tag3\nDROP B. tag3\nDROP C.D tag3\nLOAD E tag3\nCOPY2TMP\nUPPERTOP\nDROPIND tag3\n"
       "DROP F tag3\n"},
      {"drop", ""},
  };
  ExpectWords(cases);
  const Err errors[] = {
      {"drop (1)", 20, 1},   {"drop ()", 20, 1},  {"drop (a", 36, 0},
      {"drop (a b)", 36, 0}, {"drop a 1", 21, 1}, {"drop 'a'", 21, 1},
  };
  ExpectErrors(errors);
}

TEST(Instructions, ValueInstructions) {
  const Case cases[] = {
      {"exit", "PUSHLIT 0 tag0\nEXIT\n"},
      {"exit 3", "PUSHLIT 3 tag2\nEXIT\n"},
      {"exit a + 1", "PUSHTMP\nLOAD A tag3\nPUSHLIT 1 tag2\nADD tag5\nEXIT\n"},
      {"interpret 'say' x", "PUSHTMP\nPUSHLIT 'say' tag2\nLOAD X tag3\nBCONCAT tag5\nINTERPRET\n"},
      {"interpret", "PUSHLIT '' tag0\nINTERPRET\n"},
      {"push", "PUSHLIT '' tag0\nPUSHQ\n"},
      {"push a", "LOAD A tag3\nPUSHQ\n"},
      {"queue", "PUSHLIT '' tag0\nQUEUE\n"},
      {"queue 'x'", "PUSHLIT 'x' tag2\nQUEUE\n"},
      {"return", "RETURN\n"},
      {"return 5", "PUSHLIT 5 tag2\nRETURNV\n"},
      {"say", "PUSHLIT '' tag0\nSAY\n"},
      {"say 'hello'", "PUSHLIT 'hello' tag2\nSAY\n"},
      {"nop", "NOP\n"},
  };
  ExpectWords(cases);
  const Err errors[] = {{"nop 1", 21, 1}, {"exit 1)", 21, 1}};
  ExpectErrors(errors);
}

TEST(Instructions, UpperAndLower) {
  const Case cases[] = {
      {"upper a b. z",
       "LOAD A tag3\nUPPERTOP\nPOP 1\nLOAD B. tag3\nUPPERTOP\nPOP 1\nLOAD Z tag3\nUPPERTOP\nPOP 1\n"},
      {"lower x.1", "LOAD X.1 tag3\nLOWERTOP\nPOP 1\n"},
      {"upper", ""},
  };
  ExpectWords(cases);
  const Err errors[] = {{"upper a 1", 21, 1}, {"lower 'a'", 21, 1}};
  ExpectErrors(errors);
}

TEST(Instructions, Numeric) {
  const Case cases[] = {
      {"numeric digits 20", "PUSHLIT 20 tag2\nSTOREOPT 2\n"},
      {"numeric digits", "PUSHLIT '' tag0\nSTOREOPT 2\n"},
      {"numeric fuzz d - 1", "PUSHTMP\nLOAD D tag3\nPUSHLIT 1 tag2\nSUB tag5\nSTOREOPT 3\n"},
      {"numeric form", "PUSHLIT 0 tag0\nSTOREOPT 4\n"},
      {"numeric form scientific", "PUSHLIT 0 tag0\nSTOREOPT 4\n"},
      {"numeric form engineering", "PUSHLIT 1 tag0\nSTOREOPT 4\n"},
  };
  ExpectWords(cases);
  const Err errors[] = {
      {"numeric", 25, 15},
      {"numeric size 5", 25, 15},
      {"numeric 'digits' 5", 25, 15},
      {"numeric form x", 25, 11},
      {"numeric form 'scientific'", 25, 11},
      {"numeric form engineering x", 21, 1},
  };
  ExpectErrors(errors);
  // The insert is the offending token; the end of the clause shows as nothing.
  EXPECT_EQ(CompileProgram("numeric form eng").insert, "ENG");
  EXPECT_EQ(CompileProgram("numeric fuzzy").insert, "FUZZY");
  EXPECT_EQ(CompileProgram("numeric").insert, "");
}

TEST(Instructions, Trace) {
  const Case cases[] = {
      {"trace ?R", "PUSHLIT '?R' tag0\nSTOREOPT 1\n"},
      {"trace r", "PUSHLIT 'R' tag0\nSTOREOPT 1\n"},
      {"trace 'i'", "PUSHLIT 'i' tag0\nSTOREOPT 1\n"},
      {"trace 0", "PUSHLIT 0 tag0\nSTOREOPT 1\n"},
      {"trace value x", "LOAD X tag3\nCOPY2TMP\nSTOREOPT 1\n"},
  };
  ExpectWords(cases);
  const Err errors[] = {{"trace", 19, 6}, {"trace -1", 19, 6}, {"trace r x", 21, 1}};
  ExpectErrors(errors);
  EXPECT_EQ(CompileProgram("trace").insert, "");
  EXPECT_EQ(CompileProgram("trace;").insert, "");
  EXPECT_EQ(CompileProgram("trace *").insert, "*");
}

TEST(Instructions, MisplacedKeywords) {
  const Err errors[] = {
      {"else", 8, 2},      {"then say 1", 8, 1},        {"when 1", 9, 0},
      {"otherwise", 9, 0}, {"say 1; procedure", 17, 0},
  };
  ExpectErrors(errors);
}

// Open loops as the DO compiler leaves them: outer DO i = ... TO ... (one value kept), a DO 2
// inside it (one value), and DO FOREVER innermost (none). Their jump targets lie inside the
// little code compiled, as real ones do.
void OpenLoops() {
  Ltemp name;
  Lscpy(name, "I");
  Loop.push_back({0, 8, 1, _Add2Lits(name, 0)});
  Loop.push_back({16, 24, 1, nullptr});
  Loop.push_back({32, 40, 0, nullptr});
}

std::string LoopWords(const std::string& source) {
  exprtest::Compiled c = CompileProgram(source, OpenLoops);
  EXPECT_EQ(c.rc, 0) << source << ": error " << c.errnum << "." << c.subnum;
  return c.words;
}

TEST(Instructions, IterateAndLeave) {
  // Without a name: the innermost loop, no pop.
  EXPECT_EQ(LoopWords("iterate"), "JMP @32\n");
  EXPECT_EQ(LoopWords("leave"), "JMP @40\n");
  // With the outer loop's control variable: the inner loops' values are popped first.
  EXPECT_EQ(LoopWords("leave i"), "POP 1\nJMP @8\n");
  EXPECT_EQ(LoopWords("iterate i"), "POP 1\nJMP @0\n");

  auto loopError = [](const char* source, int errnum, int subnum) {
    exprtest::Compiled c = CompileProgram(source, OpenLoops);
    EXPECT_EQ(c.errnum, errnum) << source;
    EXPECT_EQ(c.subnum, subnum) << source;
  };
  loopError("leave j", 28, 0);
  loopError("iterate 1", 20, 2);
  loopError("leave 'i'", 20, 2);
  loopError("leave i j", 21, 1);
  // No loop open at all.
  const Err errors[] = {{"leave", 28, 0}, {"iterate i", 28, 0}};
  ExpectErrors(errors);
  // A loop whose depth is 0 adds nothing to the pop count.
  exprtest::Compiled c = CompileProgram("leave i", [] {
    Ltemp name;
    Lscpy(name, "I");
    Loop.push_back({0, 8, 0, _Add2Lits(name, 0)});
    Loop.push_back({32, 40, 0, nullptr});
  });
  EXPECT_EQ(c.words, "JMP @8\n");
}

}  // namespace
