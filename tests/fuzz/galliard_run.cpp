// galliard runs the input as its program file (the first run also appends the image). Built
// twice: from program texts, and from program files with their tokenized image appended, so
// that damaged images are read (one that fails a check is ignored and the text tokenized; one
// that passes must run safely).
#include <cstdint>

#include "galliard_support.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
  FuzzSetUp(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  FuzzWriteFile("F.BAT", data, size);
  GalliardRun();
  FuzzCleanUp();
  return 0;
}
