// The registry of stand-ins, with the two that the platform itself provides.
#include "platform/standins.h"

#include "platform/ems.h"
#include "platform/rexxcaller.h"

namespace pc {

// Keeps the name-to-installer table that install_standin searches before it runs the installer on
// the machine. An unknown name comes back as false, while an installer's refusal arrives as a
// StandinError.
static void install_rexx(Machine& m, const std::string& args) {
  if (!args.empty()) throw StandinError("rexx takes no arguments");
  if (!state_named<RexxCaller>(m, rexx_caller_key)) install_rexx_caller(m);
}

static void install_ems(Machine& m, const std::string& args) {
  if (!args.empty()) throw StandinError("ems takes no arguments (see the ems command)");
  ems_install(m);
}

std::vector<StandinEntry>& standin_table() {
  // Built on first call, so a registrar running during static initialisation finds it ready
  // whatever the link order. A later push_back may move the entries, so a pointer from
  // find_standin should not be kept.
  static std::vector<StandinEntry> table = {
      {"rexx", "the REXX interpreter that calls PSP-block programs", install_rexx},
      {"ems", "the expanded-memory manager as configured", install_ems}};
  return table;
}

const StandinEntry* find_standin(const std::string& name) {
  for (auto& e : standin_table())
    if (e.name == name) return &e;
  return nullptr;
}

StandinRegistrar::StandinRegistrar(const char* name, StandinInstall install, const char* help) {
  standin_table().push_back({name, help, install});
}

bool install_standin(Machine& m, const std::string& name, const std::string& args) {
  const StandinEntry* e = find_standin(name);
  if (!e) return false;
  e->install(m, args);
  return true;
}

}  // namespace pc
