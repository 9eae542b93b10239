// Stand-ins for the modules not written yet (see pending.h): each does nothing.
#include "interp/pending.h"

#include "interp/driver.h"
#include "interp/frames.h"

int RxInterpret() { return RxReturnCode; }
void RxInitInterpret() {}
void RxDoneInterpret() {}

void RxInitFiles() {}
void RxDoneFiles() {}

BuiltinEntry *C_isBuiltin(const Lstr *) { return nullptr; }
void RxRegFunctionDone() {}
void RxConIOInitialize() {}

// Without clause records no clause can be located: the report names the main file, line -1.
int TraceCurline(RxFile **file, int) {
  if (file) *file = rxfile;
  return -1;
}
