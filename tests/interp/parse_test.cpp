// PARSE, ARG and PULL compilers: the words of every source and every template element, the
// lazily assigned targets, and the syntax errors of templates.
#include <gtest/gtest.h>

#include "tests/interp/exprcompile.h"

namespace {

using exprtest::Case;
using exprtest::Err;
using exprtest::ExpectError;
using exprtest::ExpectWords;
using exprtest::Words;

TEST(Parse, Sources) {
  const Case cases[] = {
      {"parse var x a", "PARSELOAD X tag3\nPEND\nPVARTO A tag1\nPOP 1\n"},
      {"parse upper var x a",
       "LOAD X tag3\nCOPY2TMP\nUPPERTOP\nPARSE\nPEND\nPVARTO A tag1\nPOP 1\n"},
      {"parse var s.i a", "PARSELOADC S.I tag3\nPEND\nPVARTO A tag1\nPOP 1\n"},
      {"parse pull a", "PULL\nPARSE\nPEND\nPVARTO A tag1\nPOP 1\n"},
      {"parse upper pull a", "PULL\nUPPERTOP\nPARSE\nPEND\nPVARTO A tag1\nPOP 1\n"},
      // WITH after any source but VALUE is skipped.
      {"parse pull with a", "PULL\nPARSE\nPEND\nPVARTO A tag1\nPOP 1\n"},
      {"parse linein a", "LINEIN\nPARSE\nPEND\nPVARTO A tag1\nPOP 1\n"},
      {"parse external a", "LINEIN\nPARSE\nPEND\nPVARTO A tag1\nPOP 1\n"},
      {"parse author a", "LOADOPT 5\nPARSE\nPEND\nPVARTO A tag1\nPOP 1\n"},
      {"parse version a", "LOADOPT 6\nPARSE\nPEND\nPVARTO A tag1\nPOP 1\n"},
      {"parse numeric a",
       "PUSHTMP\nPUSHTMP\nLOADOPT 2\nLOADOPT 3\nBCONCAT tag0\nLOADOPT 4\nBCONCAT tag0\n"
       "PARSE\nPEND\nPVARTO A tag1\nPOP 1\n"},
      {"parse source a",
       "PUSHTMP\nPUSHTMP\nPUSHTMP\nPUSHTMP\nLOADOPT 7\nLOADOPT 8\nBCONCAT tag0\n"
       "LOADOPT 9\nBCONCAT tag0\nLOADOPT 10\nBCONCAT tag0\nLOADOPT 11\nBCONCAT tag0\n"
       "PARSE\nPEND\nPVARTO A tag1\nPOP 1\n"},
      // PARSE copies the value; after WITH, a name WITH is a target like any other.
      {"parse value 'a b' with with rest",
       "PUSHLIT 'a b' tag2\nPARSE\nPWORDTO WITH tag1\nPEND\nPVARTO REST tag1\n"
       "POP 1\n"},
      {"parse value with a", "PUSHLIT '' tag0\nPARSE\nPEND\nPVARTO A tag1\nPOP 1\n"},
      {"parse upper value x || y with a",
       "PUSHTMP\nLOAD X tag3\nLOAD Y tag3\nCONCAT tag5\nCOPY2TMP\nUPPERTOP\nPARSE\n"
       "PEND\nPVARTO A tag1\nPOP 1\n"},
      {"parse var x", "PARSELOAD X tag3\nPOP 1\n"},
      // The value is read in place only when no target is the variable itself.
      {"parse var x a x", "PARSELOADC X tag3\nPWORDTO A tag1\nPEND\nPVARTO X tag1\nPOP 1\n"},
      {"parse var x a.x", "PARSELOAD X tag3\nPEND\nPVARTO A.X tag1\nPOP 1\n"},
      {"parse var x. a", "PARSELOADC X. tag3\nPEND\nPVARTO A tag1\nPOP 1\n"},
  };
  ExpectWords(cases);
}

TEST(Parse, ArgTemplates) {
  const Case cases[] = {
      {"parse arg a , b",
       "LOADARG 0\nPARSE\nPEND\nPVARTO A tag1\nPOP 1\nLOADARG 1\n"
       "PARSE\nPEND\nPVARTO B tag1\nPOP 1\n"},
      // A leading comma leaves the first template empty ...
      {"parse upper arg , b",
       "LOADARG 0\nCOPY2TMP\nUPPERTOP\nPARSE\nPOP 1\nLOADARG 1\nCOPY2TMP\nUPPERTOP\n"
       "PARSE\nPEND\nPVARTO B tag1\nPOP 1\n"},
      // ... but after ARG it is skipped and the first template takes argument 1.
      {"arg , b", "LOADARG 0\nCOPY2TMP\nUPPERTOP\nPARSE\nPEND\nPVARTO B tag1\nPOP 1\n"},
      {"arg a b",
       "LOADARG 0\nCOPY2TMP\nUPPERTOP\nPARSE\nPWORDTO A tag1\nPEND\nPVARTO B tag1\n"
       "POP 1\n"},
      {"parse arg", "LOADARG 0\nPARSE\nPOP 1\n"},
      // (A comma at the end of the line would continue the clause.)
      {"parse arg a,;",
       "LOADARG 0\nPARSE\nPEND\nPVARTO A tag1\nPOP 1\nLOADARG 1\n"
       "PARSE\nPOP 1\n"},
      {"pull a", "PULL\nUPPERTOP\nPARSE\nPEND\nPVARTO A tag1\nPOP 1\n"},
      {"pull", "PULL\nUPPERTOP\nPARSE\nPOP 1\n"},
  };
  ExpectWords(cases);
}

TEST(Parse, TemplateElements) {
  const Case cases[] = {
      // The example of the template compiler: literal, words, placeholder.
      {"parse var x a ',' b .",
       "PARSELOAD X tag3\nPLITP ','\nPVARTO A tag1\nPWORDTO B tag1\nPEND\n"
       "PDOT tag7\nPOP 1\n"},
      {"parse var x . a", "PARSELOAD X tag3\nPWORD\nPDOT tag7\nPEND\nPVARTO A tag1\nPOP 1\n"},
      // Absolute positions, plain and with "="; the literal 05 keeps its text.
      {"parse var x a 05 b =7 c",
       "PARSELOAD X tag3\nPABSN 5\nPVARTO A tag1\nPABSN 7\n"
       "PVARTO B tag1\nPEND\nPVARTO C tag1\nPOP 1\n"},
      {"parse var x 1 a +3", "PARSELOAD X tag3\nPABSN 1\nPRELN 3\nPVARTO A tag1\nPOP 1\n"},
      // A minus sign negates into a slot of its own, above the parse source.
      {"parse var x a -2 b",
       "PARSELOAD X tag3\nPUSHTMP\nPUSHLIT 2 tag0\nTOINT\nNEG tag0\nPREL\n"
       "PVARTO A tag1\nPEND\nPVARTO B tag1\nPOP 1\n"},
      {"parse var x a -(n) b",
       "PARSELOAD X tag3\nPUSHTMP\nLOAD N tag0\nTOINT\nNEG tag0\nPREL\n"
       "PVARTO A tag1\nPEND\nPVARTO B tag1\nPOP 1\n"},
      {"parse var x a +(n) b =(m.i) c",
       "PARSELOAD X tag3\nLOAD N tag0\nTOINT\nPREL\nPVARTO A tag1\nLOAD M.I tag0\n"
       "TOINT\nPABS\nPVARTO B tag1\nPEND\nPVARTO C tag1\nPOP 1\n"},
      // A variable pattern is matched as a literal.
      {"parse var x a (d) b",
       "PARSELOAD X tag3\nLOAD D tag0\nPLIT\nPVARTO A tag1\nPEND\nPVARTO B tag1\n"
       "POP 1\n"},
      // Elements written against a "(": a name, a string and a number before a variable pattern.
      {"parse var x a(d)b",
       "PARSELOAD X tag3\nLOAD D tag0\nPLIT\nPVARTO A tag1\nPEND\nPVARTO B tag1\n"
       "POP 1\n"},
      {"parse var x ':'(d)b",
       "PARSELOAD X tag3\nPLITP ':'\nLOAD D tag0\nPLIT\nPEND\nPVARTO B tag1\n"
       "POP 1\n"},
      {"parse var x 3(d)", "PARSELOAD X tag3\nPABSN 3\nLOAD D tag0\nPLIT\nPOP 1\n"},
      {"parse var x a b c",
       "PARSELOAD X tag3\nPWORDTO A tag1\nPWORDTO B tag1\nPEND\nPVARTO C tag1\n"
       "POP 1\n"},
      // A stem target gives its piece to the elements it has, as an assignment does.
      {"parse var x s. t.1",
       "PARSELOAD X tag3\nPWORD\nPVARTO S. tag1\nSTEMASSIGN S.\nPEND\n"
       "PVARTO T.1 tag1\nPOP 1\n"},
      // Whole numbers written as reals are positions too.
      {"parse var x 2.0 a",
       "PARSELOAD X tag3\nPABSN 2\nPEND\nPVARTO A tag1\n"
       "POP 1\n"},
  };
  ExpectWords(cases);
}

TEST(Parse, Errors) {
  const Err errors[] = {
      {"parse", 25, 12},
      {"parse foo a", 25, 12},
      {"parse 'var' a", 25, 12},
      {"parse upper", 25, 13},
      {"parse upper upper var x", 25, 13},
      {"parse var", 38, 0},
      {"parse var 'x' a", 38, 0},
      {"parse value 'x'", 38, 3},
      {"parse value 'x' a", 38, 3},
      {"parse var x a 1.5", 26, 4},
      {"parse var x a 1e-1", 26, 4},
      {"parse var x a 3x", 38, 1},
      {"parse var x a +1.5", 26, 4},
      {"parse var x a + b", 38, 2},
      {"parse var x a - 'b'", 38, 2},
      {"parse var x a = ,", 38, 2},
      {"parse var x a +", 38, 2},
      {"parse var x a ( 'b' )", 19, 7},
      {"parse var x a ()", 19, 7},
      {"parse var x a (b c)", 46, 1},
      {"parse var x a (b", 46, 1},
      {"parse var x a =(b", 46, 1},
      {"parse var x a * b", 38, 0},
      {"parse var x a )", 38, 0},
      // Only ARG takes more than one template.
      {"parse var x a, b", 21, 1},
      {"pull a, b", 21, 1},
  };
  for (const Err& e : errors) ExpectError(e.source, e.errnum, e.subnum);
}

}  // namespace
