// Expression compiler: the words of every operator, precedence and abuttal, the result-slot
// rule (which operation writes into an assignment's variable, where temporaries go), function
// calls with their argument masks, and the compile errors of malformed expressions.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "interp/compiler.h"
#include "interp/driver.h"
#include "interp/error.h"
#include "interp/literals.h"
#include "tests/interp/disasm.h"
#include "tests/interp/exprcompile.h"

namespace exprtest {

namespace {

Compiled* current;

// Records the error and ends the compile the way an error report does.
void recordingHook(int errn, int subno, const Lstr* const* inserts, int ninserts) {
  current->errnum = errn;
  current->subnum = subno;
  if (ninserts > 0 && inserts[0]) {
    Lview v(inserts[0]);
    current->insert.assign(v.p, v.n);
  }
  RxReturnCode = errn;
  throw RxJump{JUMP_EXIT};
}

const std::string kEnd = "PUSHLIT 0 tag0\nEXIT\n";

}  // namespace

Compiled CompileProgram(const std::string& source, const std::function<void()>& before,
                        const std::function<void()>& after) {
  Compiled result;
  current = &result;
  RxInitialize("quill");
  Lerror = recordingHook;
  RxFile file{};
  Lscpy(&file.name, "test.rex");
  Lbcpy(&file.text, source.data(), source.size());
  const std::size_t from = _code->len;
  try {
    RxInitCompile(&file, nullptr);
    if (before) before();
    result.rc = RxCompile();
  } catch (const RxJump&) { result.rc = RxReturnCode; }
  if (result.rc == 0) {
    std::string all = Disassemble(_code, from, _code->len);
    // One clause: drop its NEWCLAUSE word and the implicit end behind it.
    const std::string first = "NEWCLAUSE\n";
    if (all.compare(0, first.size(), first) == 0) all.erase(0, first.size());
    if (all.size() >= kEnd.size() && all.compare(all.size() - kEnd.size(), kEnd.size(), kEnd) == 0)
      all.erase(all.size() - kEnd.size());
    result.words = all;
  }
  if (after) after();
  Lfreebuf(&file.name);
  Lfreebuf(&file.text);
  RxDoneCompile();
  RxFinalize();
  current = nullptr;
  return result;
}

std::string Words(const std::string& source) {
  Compiled c = CompileProgram(source);
  EXPECT_EQ(c.rc, 0) << source << ": error " << c.errnum << "." << c.subnum;
  return c.words;
}

void ExpectError(const std::string& source, int errnum, int subnum) {
  Compiled c = CompileProgram(source);
  EXPECT_EQ(c.errnum, errnum) << source << " gave " << c.errnum << "." << c.subnum;
  EXPECT_EQ(c.subnum, subnum) << source;
  EXPECT_EQ(c.rc, errnum) << source;
}

}  // namespace exprtest

namespace {

using exprtest::ExpectError;
using exprtest::Words;

struct Case {
  const char* source;
  const char* words;
};

void ExpectWords(const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c) EXPECT_EQ(Words(c->source), c->words) << c->source;
}
template <std::size_t N>
void ExpectWords(const Case (&cases)[N]) {
  ExpectWords(cases, cases + N);
}

// Every binary operator between two variables, in an expression whose value is left on the
// stack: the operation gets a temporary in front of its left operand.
TEST(Expr, EveryBinaryOperator) {
  struct Op {
    const char* text;
    const char* name;
  } ops[] = {
      {"=", "EQ"},     {"==", "SEQ"},    {"\\=", "NE"},  {"<>", "NE"},    {"><", "NE"},
      {"/=", "NE"},    {"^=", "NE"},     {"~=", "NE"},   {"\\==", "SNE"}, {"/==", "SNE"},
      {"<=", "LE"},    {"=<", "LE"},     {"\\>", "LE"},  {">=", "GE"},    {"=>", "GE"},
      {"\\<", "GE"},   {"<", "LT"},      {">", "GT"},    {"<<=", "SLE"},  {"=<<", "SLE"},
      {"\\>>", "SLE"}, {">>=", "SGE"},   {"=>>", "SGE"}, {"\\<<", "SGE"}, {"<<", "SLT"},
      {">>", "SGT"},   {"*", "MUL"},     {"/", "DIV"},   {"//", "MOD"},   {"%", "IDIV"},
      {"**", "POW"},   {"+", "ADD"},     {"-", "SUB"},   {"&", "AND"},    {"|", "OR"},
      {"&&", "XOR"},   {"||", "CONCAT"},
  };
  for (const Op& op : ops) {
    const std::string source = std::string("say a ") + op.text + " b";
    EXPECT_EQ(Words(source),
              std::string("PUSHTMP\nLOAD A tag3\nLOAD B tag3\n") + op.name + " tag5\nSAY\n")
        << source;
  }
}

TEST(Expr, PrefixOperators) {
  const Case cases[] = {
      {"say -a", "PUSHTMP\nLOAD A tag3\nNEG tag5\nSAY\n"},
      {"say \\a", "PUSHTMP\nLOAD A tag3\nNOT tag5\nSAY\n"},
      {"say ^a", "PUSHTMP\nLOAD A tag3\nNOT tag5\nSAY\n"},
      {"say ~a", "PUSHTMP\nLOAD A tag3\nNOT tag5\nSAY\n"},
      // A prefix plus produces no word of its own.
      {"say +2", "PUSHLIT 2 tag2\nSAY\n"},
      // The prefix binds tighter than the power: (-2)**2.
      {"say -2**2", "PUSHTMP\nPUSHTMP\nPUSHLIT 2 tag2\nNEG tag5\nPUSHLIT 2 tag2\nPOW tag5\nSAY\n"},
      {"say 2**-1", "PUSHTMP\nPUSHLIT 2 tag2\nPUSHTMP\nPUSHLIT 1 tag2\nNEG tag5\nPOW tag5\nSAY\n"},
      // Not applies to its term only: (\a) = b.
      {"say \\a = b", "PUSHTMP\nPUSHTMP\nLOAD A tag3\nNOT tag5\nLOAD B tag3\nEQ tag5\nSAY\n"},
      {"say a - -b", "PUSHTMP\nLOAD A tag3\nPUSHTMP\nLOAD B tag3\nNEG tag5\nSUB tag5\nSAY\n"},
  };
  ExpectWords(cases);
}

TEST(Expr, Precedence) {
  const Case cases[] = {
      // * before +, ** before *, left to right within a level.
      {"say 1 + 2 * 3",
       "PUSHTMP\nPUSHLIT 1 tag2\nPUSHTMP\nPUSHLIT 2 tag2\nPUSHLIT 3 tag2\nMUL tag5\nADD tag5\nSAY\n"},
      {"say 2 * 3 ** 4",
       "PUSHTMP\nPUSHLIT 2 tag2\nPUSHTMP\nPUSHLIT 3 tag2\nPUSHLIT 4 tag2\nPOW tag5\nMUL tag5\nSAY\n"},
      {"say a - b - c",
       "PUSHTMP\nPUSHTMP\nLOAD A tag3\nLOAD B tag3\nSUB tag5\nLOAD C tag3\nSUB tag5\nSAY\n"},
      {"say 2 ** 3 ** 2",
       "PUSHTMP\nPUSHTMP\nPUSHLIT 2 tag2\nPUSHLIT 3 tag2\nPOW tag5\nPUSHLIT 2 tag2\nPOW tag5\nSAY\n"},
      // + binds tighter than concatenation, concatenation tighter than comparison.
      {"say a b + c",
       "PUSHTMP\nLOAD A tag3\nPUSHTMP\nLOAD B tag3\nLOAD C tag3\nADD tag5\nBCONCAT tag5\nSAY\n"},
      {"say a || b = c",
       "PUSHTMP\nPUSHTMP\nLOAD A tag3\nLOAD B tag3\nCONCAT tag5\nLOAD C tag3\nEQ tag5\nSAY\n"},
      // Comparison before &, & before | and &&.
      {"say a = b & c",
       "PUSHTMP\nPUSHTMP\nLOAD A tag3\nLOAD B tag3\nEQ tag5\nLOAD C tag3\nAND tag5\nSAY\n"},
      {"say a | b & c",
       "PUSHTMP\nLOAD A tag3\nPUSHTMP\nLOAD B tag3\nLOAD C tag3\nAND tag5\nOR tag5\nSAY\n"},
      {"say a && b | c",
       "PUSHTMP\nPUSHTMP\nLOAD A tag3\nLOAD B tag3\nXOR tag5\nLOAD C tag3\nOR tag5\nSAY\n"},
      // Parentheses group; empty ones produce nothing, so the expression is empty.
      {"say (a + b) * c",
       "PUSHTMP\nPUSHTMP\nLOAD A tag3\nLOAD B tag3\nADD tag5\nLOAD C tag3\nMUL tag5\nSAY\n"},
      {"say ((a))", "LOAD A tag3\nSAY\n"},
      {"say ()", "PUSHLIT '' tag0\nSAY\n"},
  };
  ExpectWords(cases);
}

TEST(Expr, Abuttal) {
  const Case cases[] = {
      {"say a b", "PUSHTMP\nLOAD A tag3\nLOAD B tag3\nBCONCAT tag5\nSAY\n"},
      {"say a||b", "PUSHTMP\nLOAD A tag3\nLOAD B tag3\nCONCAT tag5\nSAY\n"},
      {"say a'b'", "PUSHTMP\nLOAD A tag3\nPUSHLIT 'b' tag2\nCONCAT tag5\nSAY\n"},
      {"say 'x'a", "PUSHTMP\nPUSHLIT 'x' tag2\nLOAD A tag3\nCONCAT tag5\nSAY\n"},
      {"say a 'b'", "PUSHTMP\nLOAD A tag3\nPUSHLIT 'b' tag2\nBCONCAT tag5\nSAY\n"},
      {"say a (b)", "PUSHTMP\nLOAD A tag3\nLOAD B tag3\nBCONCAT tag5\nSAY\n"},
      {"say (a)b", "PUSHTMP\nLOAD A tag3\nLOAD B tag3\nCONCAT tag5\nSAY\n"},
      {"say a \\b", "PUSHTMP\nLOAD A tag3\nPUSHTMP\nLOAD B tag3\nNOT tag5\nBCONCAT tag5\nSAY\n"},
      // A chain of joins builds its text in one slot: later joins append in place.
      {"say 1 2 3",
       "PUSHTMP\nPUSHLIT 1 tag2\nPUSHLIT 2 tag2\nBCONCAT tag5\nPUSHLIT 3 tag2\nBCATTO tag5\nSAY\n"},
      {"say a || b c'd' f(e)",
       "PUSHTMP\nLOAD A tag3\nLOAD B tag3\nCONCAT tag5\nLOAD C tag3\nBCATTO tag5\nPUSHLIT 'd' "
       "tag2\nCATTO tag5\nPUSHTMP\nLOAD E tag3\nCALL F 1 1 1 1 2 tag6\nBCATTO tag5\nSAY\n"},
      // Into an assignment's variable only the last join goes: a later operand may read it.
      {"x = a b", "CREATE X\nLOAD A tag3\nLOAD B tag3\nBCONCAT tag5\nPOP 1\n"},
      {"x = a b x",
       "CREATE X\nPUSHTMP\nLOAD A tag3\nLOAD B tag3\nBCONCAT tag5\nLOAD X tag3\nBCONCAT "
       "tag5\nPOP 1\n"},
      {"x = a || b || c || x",
       "CREATE X\nPUSHTMP\nLOAD A tag3\nLOAD B tag3\nCONCAT tag5\nLOAD C tag3\nCATTO tag5\n"
       "LOAD X tag3\nCONCAT tag5\nPOP 1\n"},
      // A call that starts the chain takes the temporary; its first join goes into x.
      {"x = f(a) b || x",
       "CREATE X\nPUSHTMP\nPUSHTMP\nLOAD A tag3\nCALL F 1 1 1 1 2 tag6\nLOAD B tag3\nBCONCAT "
       "tag5\nLOAD X tag3\nCONCAT tag5\nPOP 1\n"},
      {"x = -a || b || x",
       "CREATE X\nPUSHTMP\nPUSHTMP\nLOAD A tag3\nNEG tag5\nLOAD B tag3\nCONCAT tag5\nLOAD X "
       "tag3\nCONCAT tag5\nPOP 1\n"},
      {"x = a || (b c d) || x y",
       "CREATE X\nPUSHTMP\nLOAD A tag3\nPUSHTMP\nLOAD B tag3\nLOAD C tag3\nBCONCAT tag5\nLOAD D "
       "tag3\nBCATTO tag5\nCONCAT tag5\nLOAD X tag3\nCATTO tag5\nLOAD Y tag3\nBCONCAT tag5\n"
       "POP 1\n"},
      // A function call behind a blank is concatenated with its result.
      {"say a f(1)",
       "PUSHTMP\nLOAD A tag3\nPUSHTMP\nPUSHLIT 1 tag2\nCALL F 1 1 1 1 2 tag6\nBCONCAT tag5\nSAY\n"},
  };
  ExpectWords(cases);
}

TEST(Expr, ResultSlot) {
  const Case cases[] = {
      // The sum goes straight into x, which stays on the stack until the POP.
      {"x = a + b", "CREATE X\nLOAD A tag3\nLOAD B tag3\nADD tag5\nPOP 1\n"},
      // A single term is copied.
      {"x = a", "CREATE X\nLOAD A tag3\nCOPY\n"},
      {"x = 'lit'", "SETLIT X 'lit' tag2\n"},
      // The product needs a temporary; the sum writes into x.
      {"x = a + b * c",
       "CREATE X\nLOAD A tag3\nPUSHTMP\nLOAD B tag3\nLOAD C tag3\nMUL tag5\nADD tag5\nPOP 1\n"},
      // The first operation took x; the second inserts a temporary that becomes the first's.
      {"x = a * b + c",
       "CREATE X\nPUSHTMP\nLOAD A tag3\nLOAD B tag3\nMUL tag5\nLOAD C tag3\nADD tag5\nPOP 1\n"},
      // The temporary in front of the call becomes its result slot; x receives the sum.
      {"x = f(1) + 2",
       "CREATE X\nPUSHTMP\nPUSHLIT 1 tag2\nCALL F 1 1 1 1 2 tag6\nPUSHLIT 2 tag2\nADD tag5\nPOP 1\n"},
      // A call alone writes its result into x; its argument's sum needs a temporary.
      {"x = f(a + b)",
       "CREATE X\nPUSHTMP\nLOAD A tag3\nLOAD B tag3\nADD tag5\nCALL F 1 1 1 1 2 tag6\nPOP 1\n"},
      {"x = -a", "CREATE X\nLOAD A tag3\nNEG tag5\nPOP 1\n"},
      {"x = (a b)", "CREATE X\nLOAD A tag3\nLOAD B tag3\nBCONCAT tag5\nPOP 1\n"},
      {"x =", "SETLIT X '' tag0\n"},
      // A stem assignment keeps its words behind the expression's.
      {"s. = a + 1", "CREATE S.\nLOAD A tag3\nPUSHLIT 1 tag2\nADD tag5\nPOP 1\nSTEMASSIGN S.\n"},
      // Where the value must end as a private copy, every operation has a temporary.
      {"trace value a", "LOAD A tag3\nCOPY2TMP\nSTOREOPT 1\n"},
      {"trace value a + b", "PUSHTMP\nLOAD A tag3\nLOAD B tag3\nADD tag5\nCOPY2TMP\nSTOREOPT 1\n"},
      {"trace value f()", "PUSHTMP\nCALL F 0 0 0 1 2 tag6\nCOPY2TMP\nSTOREOPT 1\n"},
  };
  ExpectWords(cases);
}

TEST(Expr, Terms) {
  const Case cases[] = {
      {"say a.b", "LOAD A.B tag3\nSAY\n"},
      {"say a.", "LOAD A. tag3\nSAY\n"},
      // Only integers that print back as written get number keys.
      {"say 12", "PUSHLIT 12 tag2\nSAY\n"},
      {"say '12'", "PUSHLIT 12 tag2\nSAY\n"},
      {"say 012", "PUSHLIT '012' tag2\nSAY\n"},
      {"say '007'", "PUSHLIT '007' tag2\nSAY\n"},
      {"say 1.5", "PUSHLIT '1.5' tag2\nSAY\n"},
      {"say 1e3", "PUSHLIT '1E3' tag2\nSAY\n"},
      {"say 'ff'x", "PUSHLIT '\xff' tag2\nSAY\n"},
      // A string used as a function name keeps its case.
      {"say 'f'(1)", "PUSHTMP\nPUSHLIT 1 tag2\nCALL f 1 1 1 1 2 tag6\nSAY\n"},
  };
  ExpectWords(cases);
}

TEST(Expr, FunctionArguments) {
  const Case cases[] = {
      {"say f()", "PUSHTMP\nCALL F 0 0 0 1 2 tag6\nSAY\n"},
      {"say f(,2)", "PUSHTMP\nPUSHLIT 2 tag2\nCALL F 2 1 2 1 2 tag6\nSAY\n"},
      {"say f(1,,3)", "PUSHTMP\nPUSHLIT 1 tag2\nPUSHLIT 3 tag2\nCALL F 3 2 5 1 2 tag6\nSAY\n"},
      {"say f(1,)", "PUSHTMP\nPUSHLIT 1 tag2\nCALL F 1 1 1 1 2 tag6\nSAY\n"},
      {"say f(,)", "PUSHTMP\nCALL F 0 0 0 1 2 tag6\nSAY\n"},
      {"say f(g(a), b c)",
       "PUSHTMP\nPUSHTMP\nLOAD A tag3\nCALL G 1 1 1 1 2 tag6\nPUSHTMP\nLOAD B tag3\nLOAD C "
       "tag3\nBCONCAT tag5\nCALL F 2 2 3 1 2 tag6\nSAY\n"},
      // Fifteen positions, the last one present.
      {"say f(,,,,,,,,,,,,,,1)", "PUSHTMP\nPUSHLIT 1 tag2\nCALL F 15 1 16384 1 2 tag6\nSAY\n"},
  };
  ExpectWords(cases);
  // The source line of the call is its own, also behind a continuation.
  EXPECT_EQ(Words("\n\nsay ,\n f()"), "PUSHTMP\nCALL F 0 0 0 4 2 tag6\nSAY\n");
}

// A call enters its name into the label table as a reference that a later label defines.
TEST(Expr, CallsReferenceLabels) {
  exprtest::Compiled c = exprtest::CompileProgram("say f(1) 'g'(2)\nf: return 1", {}, [] {
    Ltemp name;
    Lscpy(name, "F");
    BinLeaf* f = BinFind(&_labels, name);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(static_cast<const LabelRec*>(f->value)->type, LABEL_CALLED);
    EXPECT_NE(static_cast<const LabelRec*>(f->value)->offset, LABEL_UNDEFINED);
    Lscpy(name, "g");
    BinLeaf* g = BinFind(&_labels, name);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(static_cast<const LabelRec*>(g->value)->offset, LABEL_UNDEFINED);
  });
  EXPECT_EQ(c.rc, 0);
}

// Nesting is bounded: a deep but sane expression compiles, an absurd one is error 5, never a
// crash of the compiler's recursion.
TEST(Expr, NestingDepth) {
  auto nested = [](const std::string& open, int n) {
    std::string s = "say ";
    for (int i = 0; i < n; i++) s += open;
    s += "1";
    s.append(n, ')');
    return s;
  };
  EXPECT_EQ(Words(nested("(", 500)), "PUSHLIT 1 tag2\nSAY\n");
  EXPECT_EQ(exprtest::CompileProgram(nested("f(", 500)).rc, 0);
  ExpectError(nested("(", 501), 5, 0);
  ExpectError(nested("(", 100000), 5, 0);
  ExpectError(nested("f(", 100000), 5, 0);
  ExpectError(nested("(f(", 300), 5, 0);
  // The bound is per expression: the next clause starts from nothing.
  EXPECT_EQ(exprtest::CompileProgram(nested("(", 500) + "\n" + nested("(", 500)).rc, 0);
}

TEST(Expr, Errors) {
  struct Err {
    const char* source;
    int errnum, subnum;
  } cases[] = {
      {"say --2", 35, 0},  // two prefix operators in a row
      {"say -", 35, 0},  // a prefix operator without its operand
      {"say +", 35, 0},
      {"say 1 +", 35, 0},  // an operator without its right operand
      {"say * 2", 35, 0},  // and without its left one
      {"say a ()", 35, 0},  // abutted empty parentheses
      {"say () a", 35, 0},
      {"say 1 || ", 35, 0},
      {"say (a", 36, 0},
      {"say f(a", 36, 0},
      {"say f(a b", 36, 0},
      {"x = a = b = c", 21, 1},  // one comparison per level: the second ends nothing
      {"say f(())", 35, 0},  // an empty argument expression would push nothing
      {"say f(1, ())", 35, 0},
      {"say f(,,,,,,,,,,,,,,,1)", 40, 0},  // sixteen positions
      {"say f(,,,,,,,,,,,,,,,)", 40, 0},
  };
  for (const Err& e : cases) ExpectError(e.source, e.errnum, e.subnum);
}

}  // namespace
