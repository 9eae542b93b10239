// The CALL instruction's paths on word code assembled by hand: RESULT from built-ins and
// routines, a RETURN without a value leaving RESULT alone, omitted arguments, registered
// functions reached through the call step, and a routine frame released on return.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "builtins/table.h"
#include "interp/calls.h"
#include "interp/driver.h"
#include "interp/error.h"
#include "interp/frames.h"
#include "interp/interpret.h"
#include "interp/literals.h"
#include "interp/variables.h"
#include "interp/wordcode.h"
#include "tests/interp/wordfixture.h"
#include "values/number.h"

namespace {

// Tests assemble the main line first, end it with OP_EXIT and put the routine bodies behind it, so
// that control reaches a body only through a call.
class Calls : public WordCodeTest {
 protected:
  static RxWord Called(const char *name) {
    Ltemp v;
    Lscpy(v, name);
    // The entry starts without an offset because a test emits the call before it places the label.
    return reinterpret_cast<RxWord>(RxAddLabel(v, LABEL_CALLED, LABEL_UNDEFINED));
  }
  void Push(const char *text) { Emit({OP_PUSHLIT, Lit(text), RxTagWord(0)}); }
  // A call of name: the result slot, the present arguments (null: omitted), then OP_CALL.
  void Call(const char *name, std::vector<const char *> args, int calltype) {
    // The result slot has to lie below the arguments, so it is pushed first.
    Emit({OP_PUSHTMP});
    RxWord argmax = 0, pushed = 0, mask = 0;
    // An omitted argument pushes nothing and shows only in the counts and the mask: {"1", nullptr,
    // "3"} gives argmax 3, pushed 2 and mask 5 (binary 101).
    for (size_t i = 0; i < args.size(); i++) {
      if (!args[i]) continue;
      Push(args[i]);
      pushed++;
      argmax = i + 1;
      mask |= RxWord{1} << i;
    }
    Emit({OP_CALL, Called(name), argmax, pushed, mask, 1, static_cast<RxWord>(calltype),
          RxTagWord(0)});
  }
  void SayResult() { Emit({OP_LOAD, reinterpret_cast<RxWord>(ResultStr), RxTagWord(0), OP_SAY}); }
};

TEST_F(Calls, CallOfABuiltinSetsResult) {
  Call("ARG", {}, CALL_ROUTINE);
  SayResult();
  Push("0");
  Emit({OP_EXIT});
  Result r = Run();
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "0\n");
  // An index of -1 means an empty stack: neither the result slot nor the exit value is left
  // behind.
  EXPECT_EQ(RxStckTop, -1);
}

TEST_F(Calls, CallWithOmittedArgumentsThenResultAndAReturnWithoutValue) {
  Call("F", {"1", nullptr, "3"}, CALL_ROUTINE);
  Emit({OP_POP, 0});
  SayResult();
  Call("G", {}, CALL_ROUTINE);  // returns without a value: RESULT stays
  SayResult();
  Push("0");
  Emit({OP_EXIT});
  Label("F");
  // ARG() gives the highest position, 3, although only two values were pushed; ARG(2, "O") then
  // gives 1 because the second argument is omitted.
  Call("ARG", {}, CALL_FUNCTION);
  Emit({OP_SAY});
  Call("ARG", {"2", "O"}, CALL_FUNCTION);
  Emit({OP_SAY});
  Push("from f");
  Emit({OP_RETURNV});
  Label("G");
  Emit({OP_RETURN});
  Result r = Run();
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "3\n1\nfrom f\nfrom f\n");
  // Level 0 is the main program, so both routine frames are gone.
  EXPECT_EQ(_rx_proc, 0);
}

TEST_F(Calls, RoutineScopeIsFreedAndTheCallersSettingsComeBack) {
  Call("P", {"x"}, CALL_ROUTINE);
  SayResult();
  Push("0");
  Emit({OP_EXIT});
  Label("P");
  Emit({OP_PROCEDURE, 0});
  Push("12");
  Emit({OP_STOREOPT, 2});  // NUMERIC DIGITS 12 in the routine only
  Call("ARG", {"1"}, CALL_FUNCTION);
  Emit({OP_RETURNV});
  // Emit only stores words, so these settings are in place before the routine runs. The live value
  // and frame 0's copy are set alike, and the 12 set inside P must not outlast its return.
  lNumericDigits = 9;
  _Proc[0].digits = 9;
  Result r = Run();
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "x\n");
  EXPECT_EQ(lNumericDigits, 9);
}

// The handler below captures nothing and so leaves its code here; -1 can't be mistaken for the
// registered 120.
int registeredCode = -1;

TEST_F(Calls, ARegisteredFunctionIsReachedWithItsCode) {
  ASSERT_EQ(RxRegFunction(
                "twice",
                [](int32_t code) {
                  registeredCode = code;
                  Lstrcpy(Rxarg.r, Rxarg.a[0]);
                  Lstrcat(Rxarg.r, Rxarg.a[0]);
                },
                120),
            0);
  // The function was registered in lower case and is called in upper case.
  Call("TWICE", {"ab"}, CALL_FUNCTION);
  Emit({OP_SAY});
  Push("0");
  Emit({OP_EXIT});
  Result r = Run();
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "abab\n");
  EXPECT_EQ(registeredCode, 120);
}

TEST_F(Calls, AFunctionThatIsNeitherBuiltinNorLabelRunsAsACommand) {
  Call("echo", {"a"}, CALL_FUNCTION);
  Emit({OP_SAY});
  Push("0");
  Emit({OP_EXIT});
  Result r = Run();
  EXPECT_EQ(r.rc, 0) << r.err;
  // The command's own line end is not part of the function value; otherwise SAY would print an
  // empty line after "a".
  EXPECT_EQ(r.out, "a\n");
}

// Each argument is wrapped in double quotes, with a backslash before any dollar sign, backquote,
// double quote or backslash in it. An empty argument still appears as a pair of quotes, so later
// ones keep their position.
TEST(ExternalText, ArgumentsAreQuotedSoThatTheShellRunsNoneOfThem) {
  struct Case {
    std::vector<const char *> args;
    const char *text;
  } cases[] = {
      {{}, "CMD"},
      {{"a b", ""}, "CMD \"a b\" \"\""},
      {{"$(rm x)", "`id`", "say \"hi\"", "back\\slash"},
       "CMD \"\\$(rm x)\" \"\\`id\\`\" \"say \\\"hi\\\"\" \"back\\\\slash\""},
  };
  for (const Case &c : cases) {
    // Sized up front, since args holds pointers to these strings and growth could move them.
    std::vector<Ltemp> values(c.args.size());
    std::vector<Lstr *> args;
    for (size_t i = 0; i < c.args.size(); i++) {
      Lscpy(values[i], c.args[i]);
      args.push_back(values[i].get());
    }
    Ltemp name, out;
    Lscpy(name, "CMD");
    RxExternalText(out, name, args.data(), static_cast<int32_t>(args.size()));
    EXPECT_EQ(std::string(out->buf, out->len), c.text);
  }
}

}  // namespace
