// A pcsim session: one machine, the stand-ins installed in it, and the script commands.
// Other folders add commands with a PcsimCommand object (linked into pcsim with their program).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace pc {

struct RexxCaller;

// The session keeps no state of stand-ins or programs: that hangs off the machine's memory
// (attach_state), so a command finds it with state_named or state_at.
struct Session {
  std::unique_ptr<Machine> m;
  int last_rc = 0, last_type = 0;
  bool interactive = false;
  // The PSP-block caller stand-in, installed on first use.
  std::shared_ptr<RexxCaller> caller_ptr();
  RexxCaller& caller() { return *caller_ptr(); }
};

// A command failed: pcsim prints the message with the line number and goes on.
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using CommandFn = void (*)(Session& s, const std::string& rest);
struct PcsimCommand {
  PcsimCommand(const char* name, CommandFn fn, const char* help);
};
struct CommandRow {
  std::string name;
  CommandFn fn;
  std::string help;
};
std::vector<CommandRow>& command_table();

// Answers an external-function call before `call` looks for a PSP-block program (the resident
// REXX asks its function packages); returns true when it answered the call.
using FunctionServer = bool (*)(Session& s, const std::string& name,
                                const std::vector<std::optional<std::string>>& args);
std::vector<FunctionServer>& function_servers();
struct FunctionServerRegistrar {
  explicit FunctionServerRegistrar(FunctionServer f);
};

// Script helpers.
std::vector<std::string> split_words(const std::string& s);
std::string trim(const std::string& s);
// One value: 'text', "text", 'hex'x pieces joined by ||, or bare text taken as it stands.
std::string parse_value(const std::string& s);
// Comma-separated values; an empty item is an omitted argument.
std::vector<std::optional<std::string>> parse_args(const std::string& s);
long parse_number(const std::string& s, int base = 10);
// A number that must lie within lo..hi; outside, "<what>: lo to hi" is the error.
long parse_number(const std::string& s, long lo, long hi, const std::string& what, int base = 10);
FarPtr parse_farptr(const std::string& s);

int run_script_line(Session& s, const std::string& line);  // 0 done, 1 failed, 2 quit

}  // namespace pc
