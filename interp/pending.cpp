// Stand-ins for the modules not written yet (see pending.h): each does nothing.
#include "interp/pending.h"

#include "interp/driver.h"
#include "interp/frames.h"

void RxInitFiles() {}
void RxDoneFiles() {}

BuiltinEntry *C_isBuiltin(const Lstr *) { return nullptr; }
void RxRegFunctionDone() {}
void RxConIOInitialize() {}

