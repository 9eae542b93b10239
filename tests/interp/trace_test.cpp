// INTERPRET frames and the environment: ADDRESS set in a string belongs to the code that ran
// it, and the routine's environment stays its own.
#include <gtest/gtest.h>

#include <string>

#include "interp/calls.h"
#include "interp/compiler.h"
#include "interp/driver.h"
#include "interp/frameops.h"
#include "interp/frames.h"
#include "interp/interpret.h"

namespace {

std::string Text(const Lstr *s) { return std::string(s->buf, s->len); }

class StringFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    RxInitialize("quill");
    _rx_proc = 0;
    _Proc[0].calltype = CALL_MAIN;
    _Proc[0].env = Lalloc();
    Lscpy(_Proc[0].env, "COMMAND");
    RxStckTop = -1;
  }
  void TearDown() override {
    // Frames above the first own their environment only when it differs from the caller's.
    for (int32_t i = _rx_proc; i >= 0; i--)
      if (i == 0 || _Proc[i].env != _Proc[i - 1].env) _Lfree(_Proc[i].env);
    _rx_proc = -1;
    RxDoneCompile();  // the clause table that the ended strings truncated
    RxFinalize();
  }
  // A frame for a routine called by the current code: it shares its caller's environment.
  static void CallRoutine() {
    ProcFrame &f = RxPushFrame();
    f.calltype = CALL_ROUTINE;
  }
  // Runs "ADDRESS name" as the code of an INTERPRET string of the current frame.
  static void InterpretAddress(const char *name) {
    ProcFrame &f = RxPushFrame();
    f.calltype = CALL_INTERPRET;
    f.rettop = RxStckTop;
    f.codelen = static_cast<int32_t>(_code->len);
    f.clausecount = CompileCurClause;
    Ltemp value;
    Lscpy(value, name);
    I_StoreOption(value, 0);
    RxEndInterpret(false);
  }
};

TEST_F(StringFrames, AddressInAStringSetsItsRoutineOnly) {
  CallRoutine();
  InterpretAddress("FOO");
  ASSERT_EQ(_rx_proc, 1);
  EXPECT_EQ(Text(_Proc[1].env), "FOO");
  EXPECT_EQ(Text(_Proc[0].env), "COMMAND");
  EXPECT_NE(_Proc[1].env, _Proc[0].env);
  // The routine owns its value now: a second string changes it in place.
  InterpretAddress("BAR");
  EXPECT_EQ(Text(_Proc[1].env), "BAR");
  EXPECT_EQ(Text(_Proc[0].env), "COMMAND");
}

TEST_F(StringFrames, AddressInAStringOfTheMainProgram) {
  InterpretAddress("EDIT");
  ASSERT_EQ(_rx_proc, 0);
  EXPECT_EQ(Text(_Proc[0].env), "EDIT");
}

TEST_F(StringFrames, RoutineLevelSkipsStringFrames) {
  CallRoutine();
  ProcFrame &s = RxPushFrame();
  s.calltype = CALL_INTERPRET;
  ProcFrame &t = RxPushFrame();
  t.calltype = CALL_TRACELINE;
  EXPECT_EQ(RxRoutineLevel(), 1);
  _rx_proc = 1;
  EXPECT_EQ(RxRoutineLevel(), 1);
  _rx_proc = 0;
  EXPECT_EQ(RxRoutineLevel(), 0);
}

}  // namespace
