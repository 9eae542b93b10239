// Test fixture of the tests that run word code assembled by hand: a fresh run with frame 0
// set up, helpers that emit words and define labels, and a run that captures the output.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "interp/compiler.h"
#include "interp/driver.h"
#include "interp/error.h"
#include "interp/frames.h"
#include "interp/interpret.h"
#include "interp/literals.h"
#include "interp/wordcode.h"

class WordCodeTest : public ::testing::Test {
 protected:
  std::vector<RxWord> code;

  void SetUp() override {
    RxInitialize("quill");
    CompileInterpret = 0;  // labels may be defined (the last compile may have been a string)
    _rx_proc = 0;
    ProcFrame &f = _Proc[0];
    f = ProcFrame{};
    f.id = _procidcnt++;
    f.scope = RxScopeMalloc();
    f.env = Lalloc();
    f.stackbase = f.rettop = -1;
    BinLeaf *const labels[COND_COUNT] = {ErrorStr, HaltStr, NoValueStr, NotReadyStr, SyntaxStr};
    for (int i = 0; i < COND_COUNT; i++) f.labels[i] = &labels[i]->key;
    f.digits = NUMERIC_DIGITS;
    f.trace = TRACE_N;
  }
  void TearDown() override {
    while (_rx_proc > 0) _rx_proc--;
    RxScopeFree(_Proc[0].scope);
    delete _Proc[0].scope;
    _Lfree(_Proc[0].env);
    _rx_proc = -1;
    RxHaltPending = 0;
    RxDoneCompile();
    RxFinalize();
  }

  static RxWord Lit(const char *text) {
    Ltemp v;
    Lscpy(v, text);
    return reinterpret_cast<RxWord>(_Add2Lits(v, 0));
  }
  static RxWord Sym(const char *name) {
    Ltemp v;
    Lscpy(v, name);
    const char *dot = std::strchr(name, '.');
    return reinterpret_cast<RxWord>(_Add2Lits(v, dot ? static_cast<int>(dot - name) + 1 : 0));
  }
  // Byte offset of the next word.
  RxWord Here() const { return code.size() * RxWordSize; }
  void Emit(std::initializer_list<RxWord> words) { code.insert(code.end(), words); }
  // Defines the label name at the current offset, with the clause word it starts with.
  void Label(const char *name) {
    Ltemp v;
    Lscpy(v, name);
    RxAddLabel(v, LABEL_DEFINED, static_cast<int32_t>(Here()));
    Emit({OP_NEWCLAUSE});
  }

  struct Result {
    int rc;
    std::string out, err;
  };
  Result Run() {
    Lbcpy(_code, reinterpret_cast<const char *>(code.data()), code.size() * RxWordSize);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int rc;
    try {
      rc = RxInterpret();
    } catch (const RxJump &j) {
      EXPECT_EQ(j.code, JUMP_EXIT);
      rc = RxReturnCode;
    }
    std::fflush(stdout);
    return {rc, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
  }
};
