// galliard tokenizes the input as a program file and appends its image; the image must load
// back to the very tokens and literals the tokenizer made.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "older/driver.h"
#include "older/image.h"
#include "older/message.h"
#include "older/state.h"
#include "older/tokenizer.h"
#include "support.h"

namespace {

bool SameTokens(const TokenProgram &a, const TokenProgram &b) {
  // Equal sizes are settled first, so the loop can index b with a's range.
  if (a.tokens.size() != b.tokens.size() || a.literals != b.literals) return false;
  for (size_t i = 0; i < a.tokens.size(); i++)
    if (a.tokens[i].flags != b.tokens[i].flags || a.tokens[i].value != b.tokens[i].value)
      return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
  FuzzSetUp(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  FuzzWriteFile("F.BAT", data, size);
  RunEndCatch catching;
  resetRunState();
  try {
    bool needCtrlZ = false;
    // An input that already carries a loadable image skips the round trip. Otherwise needCtrlZ
    // goes on from this call to metaOut.
    if (!metaIn("F.BAT", needCtrlZ, false)) {
      tokenize("F.BAT", false);
      // A copy, because the reload below puts its result in curProgram too.
      TokenProgram made = curProgram;
      metaOut("F.BAT", true, needCtrlZ);
      freeTokens();
      bool again = false;
      if (!metaIn("F.BAT", again, true)) {
        std::fprintf(stderr, "the image appended to the program does not load\n");
        // abort throws nothing, so the handlers below, which drop a program's ordinary errors,
        // cannot swallow a mismatch.
        std::abort();
      }
      if (!SameTokens(made, curProgram)) {
        std::fprintf(stderr, "the image loads other tokens than the tokenizer made\n");
        std::abort();
      }
    }
  } catch (const JevRaise &) {
  } catch (const RunEnd &) {
  }
  // Reached after a caught exception as well, so tokens from a half-finished input do not carry
  // over to the next.
  resetRunState();
  FuzzCleanUp();
  return 0;
}
