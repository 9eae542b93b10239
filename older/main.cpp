// galliard: runs the REXX program named by its command line.
#include <cstdio>
#include <new>
#include <string>

#include "older/command.h"
#include "older/driver.h"
#include "older/evaluator.h"
#include "older/image.h"
#include "older/messages.h"
#include "older/state.h"
#include "older/tokenizer.h"

namespace {

// Output that did not reach standard output (a full disk, a closed handle) makes the run a
// failure, not a success; the message goes to standard error, which may still be read.
int finishOutput(int rc) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return rc;
  std::string text = plainReport(JevRaise{830, "standard output"});
  std::fwrite(text.data(), 1, text.size(), stderr);
  return 1;
}

int run(const std::string& commandLine0) {
  std::string commandLine = commandLine0;
  parseOptions('(', commandLine);
  std::string word = commandLine.substr(0, commandLine.find(' '));
  if (settings.tokenizeOnly) return tokenizeOnly(word);
  int rc = runMain(commandLine);
  if (rc == -2 && !programRan) raiseMessage(826, word);
  return finishOutput(rc & 255);
}

}  // namespace

int main(int argc, char** argv) {
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  // Every way the run ends comes back here as RunEnd, after its report.
  RunEndCatch catching;
  resetRunState();
  try {
    try {
      return run(commandLine);
    } catch (const JevRaise& raised) { reportFatal(raised); } catch (const std::bad_alloc&) {
      reportFatal(JevRaise{825, " "});  // storage ran out where no routine names itself
    }
  } catch (const RunEnd& end) {
    std::fflush(stdout);
    return end.code;
  }
}
