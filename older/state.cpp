// The one record of galliard's run state, and its reset between runs.
#include "older/state.h"

#include <new>

#include "older/console.h"
#include "older/dictionary.h"
#include "older/files.h"
#include "older/tokenizer.h"

RunState runState;

void resetRunState() {
  // What the record reaches through pointers goes first, while the fields still lead to it.
  resetDictionary();
  clearQueues();
  closeAllFiles();
  freeTokens();
  runState.~RunState();
  new (&runState) RunState();
}
