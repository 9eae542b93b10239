// DIRSCAN's requests to the resident REXX: locating it, the active-program and Stack Manager
// checks, stacking a line and setting a variable, each failure with DIRSCAN's message.
#pragma once

#include <string>

#include "platform/machine.h"

namespace dirscan {

// A failure that ends the program with this exit code; its message is already written.
struct ClientQuit {
  int code;
};

struct Client {
  explicit Client(pc::Machine& mach) : m(mach) {}
  // Locates the resident REXX once; statuses 1 to 3 end the program (exit code 36).
  void check_rxint();
  // 112 "REXX not active" (exit code 99) unless a REXX program is running.
  void check_rexx_active();
  // 109 "Stack Manager not loaded" (exit code 36) unless the Stack Manager answers.
  void check_stack_manager();
  // Stacks the line one character per request, FIFO or LIFO; 0, or the first nonzero answer.
  int stack_put_line(const std::string& line, bool lifo);
  // Sets a variable of the calling program; 116, 114 and 167 end the program.
  void rexx_set_var(const std::string& name, const std::string& value);

 private:
  uint16_t request(pc::Regs& r);
  [[noreturn]] void quit(const std::string& text, int code);
  pc::Machine& m;
  bool located = false;
  int number = 0;  // the interrupt of the resident REXX
  pc::FarPtr block;  // the request block, the name and the value, in the program's memory
};

}  // namespace dirscan
