// The interpreter loop on word code assembled by hand: condition traps and their handlers,
// the interrupt, the stack limit, unknown words, template and loop words, and the order of
// output and error reports in one file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "interp/compiler.h"
#include "interp/conditions.h"
#include "interp/driver.h"
#include "interp/error.h"
#include "interp/frames.h"
#include "interp/interpret.h"
#include "interp/literals.h"
#include "interp/variables.h"
#include "interp/wordcode.h"
#include "tests/interp/wordfixture.h"

namespace {

class Interp : public WordCodeTest {
 protected:
  void Say(const char *text) { Emit({OP_PUSHLIT, Lit(text), RxTagWord(0), OP_SAY}); }
  void SayVar(const char *name) { Emit({OP_LOAD, Sym(name), RxTagWord(0), OP_SAY}); }
  void Exit(const char *rc) { Emit({OP_PUSHLIT, Lit(rc), RxTagWord(0), OP_EXIT}); }
  void SignalOn(const char *cond) { Emit({OP_PUSHLIT, Lit(cond), RxTagWord(0), OP_STOREOPT, 12}); }
  // The words of 1 + 'a' into a temporary, error 41.
  void BadSum() {
    Emit({OP_PUSHTMP, OP_PUSHLIT, Lit("1"), RxTagWord(0), OP_PUSHLIT, Lit("a"), RxTagWord(0),
          OP_ADD, RxTagWord(0), OP_POP, 1});
  }
};

TEST_F(Interp, SyntaxTrapCatchesARunTimeErrorWithRcAndTheStackAtItsBase) {
  SignalOn("SYNTAX");
  Emit({OP_NEWCLAUSE, OP_PUSHTMP, OP_PUSHTMP});  // left on the stack when the error strikes
  BadSum();
  Say("not reached");
  Label("SYNTAX");
  SayVar("RC");
  Exit("3");
  Result r = Run();
  EXPECT_EQ(r.rc, 3);
  EXPECT_EQ(r.out, "41\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(RxStckTop, -1);
}

TEST_F(Interp, AnErrorInsideTheSyntaxHandlerIsReportedNotTrappedAgain) {
  SignalOn("SYNTAX");
  BadSum();
  Label("SYNTAX");
  Say("handler");
  BadSum();
  Exit("0");
  Result r = Run();
  EXPECT_EQ(r.rc, 41);
  EXPECT_EQ(r.out, "handler\n");
  EXPECT_NE(r.err.find("Error 41 running"), std::string::npos) << r.err;
}

TEST_F(Interp, ASignalOutOfTheHandlerArmsTheTrapAgain) {
  // syntax: n = n + 1; if more then signal back: each error is caught again.
  SignalOn("SYNTAX");
  Emit({OP_CREATE, Sym("N"), OP_PUSHLIT, Lit("0"), RxTagWord(0), OP_COPY});
  Label("AGAIN");
  BadSum();
  Label("SYNTAX");
  Emit({OP_LOAD, Sym("N"), RxTagWord(0), OP_INC, RxTagWord(0)});
  Emit({OP_PUSHTMP, OP_LOAD, Sym("N"), RxTagWord(0), OP_PUSHLIT, Lit("3"), RxTagWord(0), OP_LT,
        RxTagWord(0), OP_JF});
  const std::size_t patch = code.size();
  Emit({0});
  Ltemp again;
  Lscpy(again, "AGAIN");
  Emit({OP_SIGNAL, reinterpret_cast<RxWord>(RxAddLabel(again, LABEL_DEFINED, LABEL_UNDEFINED))});
  code[patch] = Here();
  SayVar("N");
  Exit("0");
  Result r = Run();
  EXPECT_EQ(r.rc, 0) << r.err;
  EXPECT_EQ(r.out, "3\n");
}

TEST_F(Interp, MissingTrapLabelsAreError16) {
  struct Case {
    const char *cond;
    bool novalue;
    const char *err;
  } cases[] = {
      {"SYNTAX", false, "Error 16.1 running , line -1: Label \"SYNTAX\" not found\n"},
      {"NOVALUE", true, "Error 16.1 running , line -1: Label \"NOVALUE\" not found\n"},
  };
  for (const Case &c : cases) {
    code.clear();
    SignalOn(c.cond);
    if (c.novalue)
      SayVar("UNSET");
    else
      BadSum();
    Exit("0");
    Result r = Run();
    EXPECT_EQ(r.rc, 16) << c.cond;
    EXPECT_EQ(r.err, c.err) << c.cond;
    _Proc[0].traps = 0;
  }
}

TEST_F(Interp, NovalueTrapAndAReadInsideItsHandler) {
  SayVar("X");  // unset and untrapped: its own name
  SignalOn("NOVALUE");
  SayVar("Y");
  Say("not reached");
  Label("NOVALUE");
  SayVar("SIGL");
  SayVar("Z");  // inside the handler: not trapped again, read as its name
  Exit("0");
  Result r = Run();
  EXPECT_EQ(r.rc, 0) << r.err;
  EXPECT_EQ(r.out, "X\n-1\nZ\n");
}

TEST_F(Interp, StemDefaultsAndUnsetElementsRaiseNoNovalue) {
  // A. = 'x' gives every unset element that value; B.7 = 5 makes B.8 read as its name.
  SignalOn("NOVALUE");
  Emit({OP_CREATE, Sym("A."), OP_PUSHLIT, Lit("x"), RxTagWord(0), OP_COPY, OP_STEMASSIGN,
        Sym("A.")});
  SayVar("A.7");
  Emit({OP_CREATE, Sym("B.7"), OP_PUSHLIT, Lit("5"), RxTagWord(0), OP_COPY});
  SayVar("B.8");
  SayVar("C.1");
  Say("not reached");
  Label("NOVALUE");
  Say("novalue");
  Exit("0");
  Result r = Run();
  EXPECT_EQ(r.out, "x\nB.8\nnovalue\n") << r.err;
}

TEST_F(Interp, InterruptIsHaltOrError4) {
  for (bool trapped : {true, false}) {  // (a label keeps its first definition)
    code.clear();
    if (trapped) SignalOn("HALT");
    Emit({OP_NEWCLAUSE});
    Say("after");
    Exit("0");
    Label("HALT");
    Say("halted");
    Exit("9");
    RxHaltPending = 1;  // as if Ctrl-C came before the first clause
    Result r = Run();
    if (trapped) {
      EXPECT_EQ(r.rc, 9);
      EXPECT_EQ(r.out, "halted\n");
    } else {
      EXPECT_EQ(r.rc, 4);
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(r.err, "Error 4 running , line -1: Program interrupted\n");
    }
    EXPECT_EQ(RxHaltPending, 0);
    _Proc[0].traps = 0;
  }
}

TEST_F(Interp, PushingPastTheStackLimitIsError5) {
  for (int i = 0; i < 300; i++) Emit({OP_PUSHTMP});
  Result r = Run();
  EXPECT_EQ(r.rc, 5);
  EXPECT_EQ(r.err, "Error 5 running , line -1: System resources exhausted\n");
  EXPECT_EQ(RxStckTop, RX_STACK_LIMIT - 1);
}

TEST_F(Interp, UnknownWordIsReportedAndError49) {
  Emit({OP_NOP, 0x99});
  Result r = Run();
  EXPECT_EQ(r.rc, 49);
  EXPECT_EQ(r.err, "Opcode found=153 (0x99)\nError 49 running , line -1: Interpretation Error\n");
  EXPECT_EQ(reinterpret_cast<char *>(Rxcip), nullptr);  // the run is over
}

TEST_F(Interp, TemplateWords) {
  // parse value v with the words of a template, each variable said afterwards.
  struct Case {
    const char *value;
    std::vector<std::vector<RxWord>> steps;  // one word list per template step
    const char *out;
  };
  const RxWord X = Sym("X"), Y = Sym("Y"), Z = Sym("Z");
  auto var = [](RxWord s) { return std::vector<RxWord>{OP_CREATE, s, OP_PVAR, RxTagWord(3)}; };
  auto lit = [](const char *p) {
    return std::vector<RxWord>{OP_PUSHLIT, Lit(p), RxTagWord(0), OP_PLIT};
  };
  auto pos = [](const char *n, RxWord op) {
    return std::vector<RxWord>{OP_PUSHLIT, Lit(n), RxTagWord(0), OP_TOINT, op};
  };
  const std::vector<RxWord> word{OP_PWORD}, end{OP_PEND};
  Case cases[] = {
      {"a  b c", {word, var(X), end, var(Y)}, "[a] [b c] []"},
      {"a  b c", {word, var(X), word, var(Y), end, var(Z)}, "[a] [b] [c]"},
      {"a,b", {lit(","), var(X), end, var(Y)}, "[a] [b] []"},
      {"a,b", {lit(";"), var(X), end, var(Y)}, "[a,b] [] []"},  // not found: the rest
      {"abcdef", {pos("3", OP_PABS), var(X), end, var(Y)}, "[ab] [cdef] []"},
      // A position at or before the current one: the rest, and the next piece starts there.
      {"abcdef", {pos("-5", OP_PABS), var(X), end, var(Y)}, "[abcdef] [abcdef] []"},
      {"abcdef", {pos("99", OP_PABS), var(X), end, var(Y)}, "[abcdef] [] []"},
      {"abcdef", {pos("2", OP_PABS), pos("2", OP_PREL), var(X), end, var(Y)}, "[bc] [def] []"},
  };
  for (const Case &c : cases) {
    code.clear();
    for (RxWord s : {X, Y, Z}) Emit({OP_CREATE, s, OP_PUSHLIT, Lit(""), RxTagWord(0), OP_COPY});
    Emit({OP_PUSHLIT, Lit(c.value), RxTagWord(0), OP_PARSE});
    for (const auto &step : c.steps) code.insert(code.end(), step.begin(), step.end());
    Emit({OP_POP, 1});
    // say '['x'] ['y'] ['z']'
    // (each part appended to a temporary that is its own left operand)
    Emit({OP_PUSHTMP, OP_DUP, 0, OP_PUSHLIT, Lit("["), RxTagWord(0), OP_CONCAT, RxTagWord(0)});
    const char *close[] = {"] [", "] [", "]"};
    const RxWord vars[] = {X, Y, Z};
    for (int i = 0; i < 3; i++) {
      Emit({OP_DUP, 0, OP_LOAD, vars[i], RxTagWord(0), OP_CONCAT, RxTagWord(0)});
      Emit({OP_DUP, 0, OP_PUSHLIT, Lit(close[i]), RxTagWord(0), OP_CONCAT, RxTagWord(0)});
    }
    Emit({OP_SAY});
    Exit("0");
    Result r = Run();
    EXPECT_EQ(r.out, std::string(c.out) + "\n") << c.value << r.err;
  }
}

TEST_F(Interp, ByWordRewritesTheLoopTestAndForCountsDown) {
  // BYSIGN writes LE_IP for a negative step, GE_IP otherwise, into the word it names.
  for (const char *by : {"-2", "3", "0"}) {
    code.clear();
    Emit({OP_PUSHLIT, Lit(by), RxTagWord(0), OP_BYSIGN});
    const std::size_t operand = code.size();
    Emit({0, OP_POP, 1});
    Exit("0");
    const std::size_t at = code.size();  // the rewritten word, behind the end
    Emit({OP_NOP});
    code[operand] = at * RxWordSize;
    Run();
    RxWord w;
    std::memcpy(&w, _code->buf + at * RxWordSize, sizeof w);
    EXPECT_EQ(w, by[0] == '-' ? OP_LE_IP : OP_GE_IP) << by;
  }
  // FOR 3: the body runs three times.
  code.clear();
  Emit({OP_PUSHLIT, Lit("3"), RxTagWord(0), OP_FORCHK});
  const RxWord top = Here();
  Emit({OP_FORDEC, 0});
  const std::size_t target = code.size();
  Emit({0});
  Say("body");
  Emit({OP_JMP, top});
  code[target] = Here();
  Emit({OP_POP, 1});
  Exit("0");
  Result r = Run();
  EXPECT_EQ(r.out, "body\nbody\nbody\n");
  // A negative count is 26.3.
  code.clear();
  Emit({OP_PUSHLIT, Lit("-1"), RxTagWord(0), OP_FORCHK});
  r = Run();
  EXPECT_EQ(r.rc, 26);
  EXPECT_NE(r.err.find("Error 26.3 running"), std::string::npos) << r.err;
}

TEST_F(Interp, TrapInsideInterpretEndsItsFramesAndCode) {
  SignalOn("SYNTAX");
  Emit({OP_PUSHLIT, Lit("interpret 'y = 1 + \"a\"'"), RxTagWord(0), OP_INTERPRET, OP_POP, 1});
  Say("not reached");
  Label("SYNTAX");
  SayVar("RC");
  Exit("0");
  const uint32_t length = static_cast<uint32_t>(code.size() * RxWordSize);
  Result r = Run();
  EXPECT_EQ(r.out, "41\n") << r.err;
  EXPECT_EQ(_rx_proc, 0);
  EXPECT_EQ(_code->len, length);
}

TEST_F(Interp, CompileErrorInInterpretIsTrappedAsSyntax) {
  SignalOn("SYNTAX");
  Emit({OP_PUSHLIT, Lit("x = ("), RxTagWord(0), OP_INTERPRET, OP_POP, 1});
  Say("not reached");
  Label("SYNTAX");
  SayVar("RC");
  Exit("0");
  Result r = Run();
  EXPECT_EQ(r.out, "36\n") << r.err;
  EXPECT_EQ(_rx_proc, 0);
}

TEST(InterpRun, OutputAndReportsKeepTheirOrderInOneFile) {
  // stdout and stderr into one file: the SAY line comes before the report of the error after it.
  char name[] = "/tmp/interpXXXXXX";
  int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  std::fflush(stdout);
  std::fflush(stderr);
  int saved_out = dup(1), saved_err = dup(2);
  dup2(fd, 1);
  dup2(fd, 2);
  RxInitialize("quill");
  Ltemp program;
  Lscpy(program, "say 'first'\nsay 1 + 'a'\n");
  int rc = RxRun(nullptr, program, nullptr, nullptr, nullptr);
  RxFinalize();
  std::fflush(stdout);
  std::fflush(stderr);
  dup2(saved_out, 1);
  dup2(saved_err, 2);
  close(saved_out);
  close(saved_err);
  std::string text;
  if (std::FILE *f = std::fopen(name, "r")) {
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    std::fclose(f);
  }
  close(fd);
  unlink(name);
  EXPECT_EQ(rc, 41);
  EXPECT_EQ(text,
            "first\n     2 *-* say 1 + 'a'\nError 41 running <STDIN>, line 2: Bad arithmetic "
            "conversion\n");
}

}  // namespace
