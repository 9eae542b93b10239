// pcsim reads the input as a session script on a freshly booted machine, line by line, as its
// main does: a failing command is reported and the script goes on.
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>

#include "platform/machine.h"
#include "platform/session.h"
#include "support.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
  FuzzSetUp(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char *>(data), size));
  {
    pc::Session s;
    s.m = pc::boot();
    std::string line;
    while (std::getline(in, line)) {
      try {
        if (pc::run_script_line(s, line) == 2) break;
      } catch (const pc::CommandError &) {
      } catch (const pc::MachineHalt &) {
      }
    }
  }
  std::fflush(stdout);
  FuzzCleanUp();
  return 0;
}
