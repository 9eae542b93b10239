// Test helper of the expression and instruction compiler tests: compiles a program text in a
// fresh interpreter state and lists the words of its clause.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>

namespace exprtest {

struct Compiled {
  int rc = -1;  // RxCompile's result, or the error number
  int errnum = 0;  // the error raised, if any
  int subnum = 0;
  std::string insert;  // its first insert
  std::string words;  // the words of a clean compile, without the first NEWCLAUSE and the
      // implicit end
};

// Compiles source as a main program; before runs after RxInitCompile (to open loops, say),
// after once the compile has ended, while the literal pool and label table still exist.
Compiled CompileProgram(const std::string& source, const std::function<void()>& before = {},
                        const std::function<void()>& after = {});
// The words of source, which must compile.
std::string Words(const std::string& source);
// source must fail to compile with errnum.subnum.
void ExpectError(const std::string& source, int errnum, int subnum);

// Table rows: a program text with the words it compiles to, or with the error it raises.
struct Case {
  const char* source;
  const char* words;
};
struct Err {
  const char* source;
  int errnum, subnum;
};

template <std::size_t N>
void ExpectWords(const Case (&cases)[N]) {
  for (const Case& c : cases) EXPECT_EQ(Words(c.source), c.words) << c.source;
}

template <std::size_t N>
void ExpectErrors(const Err (&cases)[N]) {
  for (const Err& e : cases) ExpectError(e.source, e.errnum, e.subnum);
}

}  // namespace exprtest
