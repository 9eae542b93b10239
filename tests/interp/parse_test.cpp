// PARSE, ARG and PULL compilers: the words of every source and every template element, the
// lazily assigned targets, and the syntax errors of templates.
#include <gtest/gtest.h>

#include "tests/interp/exprcompile.h"

namespace {

using exprtest::ExpectError;
using exprtest::Case;
using exprtest::Err;
using exprtest::ExpectWords;
using exprtest::Words;

TEST(Parse, Sources) {
  const Case cases[] = {
      {"parse var x a", "LOAD X tag3\nCOPY2TMP\nPARSE\nPEND\nCREATE A\nPVAR tag1\nPOP 1\n"},
      {"parse upper var x a",
       "LOAD X tag3\nCOPY2TMP\nUPPERTOP\nPARSE\nPEND\nCREATE A\nPVAR tag1\nPOP 1\n"},
      {"parse var s.i a", "LOAD S.I tag3\nCOPY2TMP\nPARSE\nPEND\nCREATE A\nPVAR tag1\nPOP 1\n"},
      {"parse pull a", "PULL\nPARSE\nPEND\nCREATE A\nPVAR tag1\nPOP 1\n"},
      {"parse upper pull a", "PULL\nUPPERTOP\nPARSE\nPEND\nCREATE A\nPVAR tag1\nPOP 1\n"},
      // WITH after any source but VALUE is skipped.
      {"parse pull with a", "PULL\nPARSE\nPEND\nCREATE A\nPVAR tag1\nPOP 1\n"},
      {"parse linein a", "LINEIN\nPARSE\nPEND\nCREATE A\nPVAR tag1\nPOP 1\n"},
      {"parse external a", "LINEIN\nPARSE\nPEND\nCREATE A\nPVAR tag1\nPOP 1\n"},
      {"parse author a", "LOADOPT 5\nPARSE\nPEND\nCREATE A\nPVAR tag1\nPOP 1\n"},
      {"parse version a", "LOADOPT 6\nPARSE\nPEND\nCREATE A\nPVAR tag1\nPOP 1\n"},
      {"parse numeric a",
       "PUSHTMP\nPUSHTMP\nLOADOPT 2\nLOADOPT 3\nBCONCAT tag0\nLOADOPT 4\nBCONCAT tag0\nPARSE\n"
       "PEND\nCREATE A\nPVAR tag1\nPOP 1\n"},
      {"parse source a",
       "PUSHTMP\nPUSHTMP\nPUSHTMP\nPUSHTMP\nLOADOPT 7\nLOADOPT 8\nBCONCAT tag0\nLOADOPT 9\n"
       "BCONCAT tag0\nLOADOPT 10\nBCONCAT tag0\nLOADOPT 11\nBCONCAT tag0\nPARSE\nPEND\nCREATE A\n"
       "PVAR tag1\nPOP 1\n"},
      // The value is a private copy; after WITH, a name WITH is a target like any other.
      {"parse value 'a b' with with rest",
       "PUSHLIT 'a b' tag2\nCOPY2TMP\nPARSE\nPWORD\nCREATE WITH\nPVAR tag1\nPEND\nCREATE REST\n"
       "PVAR tag1\nPOP 1\n"},
      {"parse value with a", "PUSHLIT '' tag0\nCOPY2TMP\nPARSE\nPEND\nCREATE A\nPVAR tag1\nPOP 1\n"},
      {"parse upper value x || y with a",
       "PUSHTMP\nLOAD X tag3\nLOAD Y tag3\nCONCAT tag5\nCOPY2TMP\nUPPERTOP\nPARSE\nPEND\nCREATE A\n"
       "PVAR tag1\nPOP 1\n"},
      {"parse var x", "LOAD X tag3\nCOPY2TMP\nPARSE\nPOP 1\n"},
  };
  ExpectWords(cases);
}

TEST(Parse, ArgTemplates) {
  const Case cases[] = {
      {"parse arg a , b",
       "LOADARG 0\nCOPY2TMP\nPARSE\nPEND\nCREATE A\nPVAR tag1\nPOP 1\nLOADARG 1\nCOPY2TMP\n"
       "PARSE\nPEND\nCREATE B\nPVAR tag1\nPOP 1\n"},
      // A leading comma leaves the first template empty ...
      {"parse upper arg , b",
       "LOADARG 0\nCOPY2TMP\nUPPERTOP\nPARSE\nPOP 1\nLOADARG 1\nCOPY2TMP\nUPPERTOP\nPARSE\n"
       "PEND\nCREATE B\nPVAR tag1\nPOP 1\n"},
      // ... but after ARG it is skipped and the first template takes argument 1.
      {"arg , b", "LOADARG 0\nCOPY2TMP\nUPPERTOP\nPARSE\nPEND\nCREATE B\nPVAR tag1\nPOP 1\n"},
      {"arg a b",
       "LOADARG 0\nCOPY2TMP\nUPPERTOP\nPARSE\nPWORD\nCREATE A\nPVAR tag1\nPEND\nCREATE B\n"
       "PVAR tag1\nPOP 1\n"},
      {"parse arg", "LOADARG 0\nCOPY2TMP\nPARSE\nPOP 1\n"},
      // (A comma at the end of the line would continue the clause.)
      {"parse arg a,;",
       "LOADARG 0\nCOPY2TMP\nPARSE\nPEND\nCREATE A\nPVAR tag1\nPOP 1\nLOADARG 1\nCOPY2TMP\n"
       "PARSE\nPOP 1\n"},
      {"pull a", "PULL\nUPPERTOP\nPARSE\nPEND\nCREATE A\nPVAR tag1\nPOP 1\n"},
      {"pull", "PULL\nUPPERTOP\nPARSE\nPOP 1\n"},
  };
  ExpectWords(cases);
}

TEST(Parse, TemplateElements) {
  const Case cases[] = {
      // The example of the template compiler: literal, words, placeholder.
      {"parse var x a ',' b .",
       "LOAD X tag3\nCOPY2TMP\nPARSE\nPUSHLIT ',' tag0\nPLIT\nCREATE A\nPVAR tag1\nPWORD\n"
       "CREATE B\nPVAR tag1\nPEND\nPDOT tag7\nPOP 1\n"},
      {"parse var x . a",
       "LOAD X tag3\nCOPY2TMP\nPARSE\nPWORD\nPDOT tag7\nPEND\nCREATE A\nPVAR tag1\nPOP 1\n"},
      // Absolute positions, plain and with "="; the literal 05 keeps its text.
      {"parse var x a 05 b =7 c",
       "LOAD X tag3\nCOPY2TMP\nPARSE\nPUSHLIT '05' tag0\nTOINT\nPABS\nCREATE A\nPVAR tag1\n"
       "PUSHLIT 7 tag0\nTOINT\nPABS\nCREATE B\nPVAR tag1\nPEND\nCREATE C\nPVAR tag1\nPOP 1\n"},
      {"parse var x 1 a +3",
       "LOAD X tag3\nCOPY2TMP\nPARSE\nPUSHLIT 1 tag0\nTOINT\nPABS\nPUSHLIT 3 tag0\nTOINT\nPREL\n"
       "CREATE A\nPVAR tag1\nPOP 1\n"},
      // A minus sign negates into a slot of its own, above the parse source.
      {"parse var x a -2 b",
       "LOAD X tag3\nCOPY2TMP\nPARSE\nPUSHTMP\nPUSHLIT 2 tag0\nTOINT\nNEG tag0\nPREL\nCREATE A\n"
       "PVAR tag1\nPEND\nCREATE B\nPVAR tag1\nPOP 1\n"},
      {"parse var x a -(n) b",
       "LOAD X tag3\nCOPY2TMP\nPARSE\nPUSHTMP\nLOAD N tag0\nTOINT\nNEG tag0\nPREL\nCREATE A\n"
       "PVAR tag1\nPEND\nCREATE B\nPVAR tag1\nPOP 1\n"},
      {"parse var x a +(n) b =(m.i) c",
       "LOAD X tag3\nCOPY2TMP\nPARSE\nLOAD N tag0\nTOINT\nPREL\nCREATE A\nPVAR tag1\n"
       "LOAD M.I tag0\nTOINT\nPABS\nCREATE B\nPVAR tag1\nPEND\nCREATE C\nPVAR tag1\nPOP 1\n"},
      // A variable pattern is matched as a literal.
      {"parse var x a (d) b",
       "LOAD X tag3\nCOPY2TMP\nPARSE\nLOAD D tag0\nPLIT\nCREATE A\nPVAR tag1\nPEND\nCREATE B\n"
       "PVAR tag1\nPOP 1\n"},
      // Elements written against a "(": a name, a string and a number before a variable pattern.
      {"parse var x a(d)b",
       "LOAD X tag3\nCOPY2TMP\nPARSE\nLOAD D tag0\nPLIT\nCREATE A\nPVAR tag1\nPEND\nCREATE B\n"
       "PVAR tag1\nPOP 1\n"},
      {"parse var x ':'(d)b",
       "LOAD X tag3\nCOPY2TMP\nPARSE\nPUSHLIT ':' tag0\nPLIT\nLOAD D tag0\nPLIT\nPEND\n"
       "CREATE B\nPVAR tag1\nPOP 1\n"},
      {"parse var x 3(d)",
       "LOAD X tag3\nCOPY2TMP\nPARSE\nPUSHLIT 3 tag0\nTOINT\nPABS\nLOAD D tag0\nPLIT\nPOP 1\n"},
      {"parse var x a b c",
       "LOAD X tag3\nCOPY2TMP\nPARSE\nPWORD\nCREATE A\nPVAR tag1\nPWORD\nCREATE B\nPVAR tag1\n"
       "PEND\nCREATE C\nPVAR tag1\nPOP 1\n"},
      // A stem target gives its piece to the elements it has, as an assignment does.
      {"parse var x s. t.1",
       "LOAD X tag3\nCOPY2TMP\nPARSE\nPWORD\nCREATE S.\nPVAR tag1\nSTEMASSIGN S.\nPEND\n"
       "CREATE T.1\nPVAR tag1\nPOP 1\n"},
      // Whole numbers written as reals are positions too.
      {"parse var x 2.0 a",
       "LOAD X tag3\nCOPY2TMP\nPARSE\nPUSHLIT '2.0' tag0\nTOINT\nPABS\nPEND\nCREATE A\n"
       "PVAR tag1\nPOP 1\n"},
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
