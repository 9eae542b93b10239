// objstat reads the input as a program file with object code appended.
#include <cstdint>
#include <cstdio>

#include "objstat/report.h"
#include "support.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
  FuzzSetUp(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  FuzzWriteFile("PROG.REX", data, size);
  try {
    ObjstatReport("PROG.REX");
  } catch (const ObjstatFailure &) {
  }
  std::fflush(stdout);
  FuzzCleanUp();
  return 0;
}
