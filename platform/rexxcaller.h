// Stand-in for the REXX interpreter (not part of the system) that starts programs with a
// "REXX" block in their PSP and answers their shared-variable requests at its service entry.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/machine.h"

namespace pc {

// Layout of the block at offset 54h of the PSP, of an argument descriptor and of a
// shared-variable request.
namespace rexxblk {
constexpr uint16_t at = 0x54, service = 0x58, argc = 0x82, argv = 0x84, result = 0x88;
constexpr uint16_t arg_size = 6;
}  // namespace rexxblk
namespace shv {
constexpr uint16_t next = 0, name_buf = 4, name = 6, value_buf = 10, value = 12, name_len = 16,
                   value_len = 18, code = 20, rc = 21, size = 22;
constexpr uint8_t fetch_next = 6, fetch_private = 7;
constexpr uint8_t ok = 0, last = 2, bad_name = 8, bad_code = 0x80;
}  // namespace shv

struct RexxCaller {
  std::vector<std::pair<std::string, std::string>> vars;  // the calling program's pool, in order
  std::unordered_map<std::string, size_t> where;  // name -> its place in vars (set and drop keep it)
  std::string source = "DOS FUNCTION C:\\TEST.REX";
  std::string version = "REXX-STANDIN 4.00 21 Dec 2026";
  std::map<uint8_t, uint8_t> failing;  // request code -> return code forced on it
  bool mute = false;  // the entry returns without touching the requests
  size_t cursor = 0;  // next variable for "fetch next"
  uint16_t entry_seg = 0;  // DOS block holding the service entry
  int requests = 0;

  void set(const std::string& name, const std::string& value);
  bool drop(const std::string& name);
  const std::string* get(const std::string& name) const;
};

struct CallResult {
  int dos_error = 0;  // EXEC failed with this error
  int exit_code = 0;
  bool has_result = false;
  std::string result;
};

// Installs the service entry in a DOS block of its own; the caller object is attached to that
// block under rexx_caller_key and lives as long as it.
constexpr const char* rexx_caller_key = "rexx caller";
std::shared_ptr<RexxCaller> install_rexx_caller(Machine& m);
// Calls a program as an external function: nullopt marks an omitted argument.
CallResult rexx_call(Machine& m, RexxCaller& rx, const std::string& program,
                     const std::vector<std::optional<std::string>>& args);

}  // namespace pc
