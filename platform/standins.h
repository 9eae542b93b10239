// Stand-ins for the programs that are not part of the system (the REXX interpreter that starts
// PSP-block programs, the expanded-memory manager, the resident REXX, a client of galres),
// found by name.  The folder that provides one registers its installer with a
// StandinRegistrar in an object library (see MachineProgram.cmake): a registrar in a static
// library is dropped by the linker, since nothing refers to it.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace pc {

// The installer sets the stand-in up in the machine; args is the rest of pcsim's install line.
// Its state hangs off memory it allocates (attach_state), so installing twice in one machine
// may give two copies or find the first, as the stand-in chooses.
using StandinInstall = void (*)(Machine& m, const std::string& args);
struct StandinEntry {
  std::string name, help;
  StandinInstall install = nullptr;
};
// An installer refused its arguments or the machine's state; the text says why.
struct StandinError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::vector<StandinEntry>& standin_table();  // rexx and ems, then the registered ones
const StandinEntry* find_standin(const std::string& name);
struct StandinRegistrar {
  StandinRegistrar(const char* name, StandinInstall install, const char* help);
};
// Installs the stand-in of that name; false when none is registered under it.
bool install_standin(Machine& m, const std::string& name, const std::string& args = "");

}  // namespace pc
