// Test helper of the expression and instruction compiler tests: compiles a program text in a
// fresh interpreter state and lists the words of its clause.
#pragma once

#include <functional>
#include <string>

namespace exprtest {

struct Compiled {
  int rc = -1;        // RxCompile's result, or the error number
  int errnum = 0;     // the error raised, if any
  int subnum = 0;
  std::string insert; // its first insert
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

}  // namespace exprtest
