// Stand-ins for the modules not written yet (see pending.h): each does nothing.
#include "interp/pending.h"

#include "interp/driver.h"
#include "interp/frames.h"

void RxConIOInitialize() {}
