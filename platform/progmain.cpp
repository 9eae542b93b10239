// Start-up of a machine program as a Linux executable: boots the configured PC (a healthy
// expanded-memory manager, no resident REXX) and runs just that program, its command tail made
// of the arguments, its console the real one.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/bios.h"
#include "platform/dos.h"

#ifndef MACHINE_PROGRAM
#error "MACHINE_PROGRAM names the program to run"
#endif

int main(int argc, char** argv) {
  using namespace pc;
  std::string tail;
  for (int i = 1; i < argc; ++i) tail += std::string(" ") + argv[i];
  if (tail.size() > 126) {
    fprintf(stderr, "%s: command line longer than 126 characters\n", MACHINE_PROGRAM);
    return 255;
  }
  try {
    auto m = boot_configured();
    m->dos->host_stdin = true;
    m->bios->live = isatty(0);
    if (int err = exec_program(*m, MACHINE_PROGRAM, tail)) {
      fprintf(stderr, "%s: cannot start: DOS error %d\n", MACHINE_PROGRAM, err);
      return 255;
    }
    // Output that could not be written is a failure, even of a program that ended well.
    errno = 0;
    if (fflush(stdout) != 0 || ferror(stdout)) {
      fprintf(stderr, "%s: standard output: %s\n", MACHINE_PROGRAM, strerror(errno ? errno : EIO));
      return m->dos->child_code ? m->dos->child_code : 255;
    }
    return m->dos->child_code;
  } catch (const MachineHalt& e) {
    fflush(stdout);
    fprintf(stderr, "%s: machine halted: %s\n", MACHINE_PROGRAM, e.what());
    return 255;
  }
}
