// Stand-in for the resident REXX (not part of the system) that serves its interrupt, found
// through "RXINT": the variable pool, the console stack of the Stack Manager, function-package
// registration and calls, the variable-pool status and the VARVAULT Manager's area.  Test
// support only: it answers each request the way its callers rely on, nothing more.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace pc {

struct RexxCaller;

// The requests, by the code in AX (or AH where only AH counts).
namespace rq {
constexpr uint8_t varpool = 0x01, stack_present = 0x78, stack_put = 0x70;  // in AH
constexpr uint16_t rexx_active = 0x0500, stack_status = 0x7500, package_register = 0x0201,
                   package_g = 0x1167, package_a = 0x1161, pool_status = 0x1001,
                   vault_area = 0x2000;
}  // namespace rq

// A variable request: 32 bytes.
namespace varreq {
constexpr uint16_t next = 0, code = 8, flags = 9, fetch_size = 12, name = 16, name_len = 20,
                   value = 24, value_len = 28, size = 32;
constexpr uint8_t not_found = 0x01, truncated = 0x04, bad_name = 0x08, bad_code = 0x80;
constexpr uint16_t no_memory = 0xFFFE, no_pool = 0xFFFD;
}  // namespace varreq

// The package's registration block, the block of one call and one argument of it.
namespace pkgblk {
constexpr uint16_t name = 4, entry = 0x0F, dispatcher = 0x13, data_seg = 0x17, size = 53;
}
namespace callblk {
constexpr uint16_t args = 0, count = 4, result = 16, result_len = 20, name = 24, name_len = 28,
                   size = 48;
}
namespace callarg {
constexpr uint16_t text = 0, len = 4, size = 8;
}

// The VARVAULT Manager's area, in the manager's memory.
namespace vault {
constexpr uint16_t mem_seg = 0, mem_off = 2, mem_kb = 6, drive = 8, initialized = 9, group = 10,
                   groups = 74, rover = 78, base = 82, ems = 88, ems_handle = 89, ems_pages = 91,
                   size = 92;
}

struct ResidentRexx {
  uint8_t vector = 0x60;
  uint16_t seg = 0;  // its block: the handler, the keyboard hook, the call block, a stack
  FarPtr previous_keyboard;
  std::shared_ptr<RexxCaller> pool;  // the variables, shared with the PSP-block caller

  // Faults that a test injects.
  uint16_t pool_ax = 0;  // FFFDh or FFFEh answered to every variable request; 0 none
  uint8_t pool_flags = 0;  // return flags forced on every variable request
  bool active = true;  // a REXX program is running
  bool has_pool = true;
  size_t stack_capacity = 2048;  // characters the console stack holds
  int stack_answer = 0;  // AX of the Stack Manager's presence test; -1: not loaded
  uint16_t register_ax = 0;  // forced answer to every package registration; 0 none

  // The console stack: the characters stacked, read in order by the keyboard.
  std::deque<uint8_t> stack;

  struct Package {
    std::string name;
    FarPtr block;  // its registration block
    bool has_segments = false, has_ems = false;
    uint16_t segments[5] = {};  // data segment, ES, CS, SS, DS as the package reported them
    FarPtr ems_record;  // its EMS record (handle, page count)
  };
  std::vector<Package> packages;
  std::vector<std::string> log;  // package requests and requests the stand-in does not know

  // The VARVAULT Manager: its area (0:0 when not loaded) and the memory behind it.
  FarPtr vault;
  uint16_t vault_block = 0, vault_memory = 0, vault_ems_handle = 0;
  bool vault_in_ems = false;
};

constexpr const char* resident_rexx_key = "resident rexx";

// Installs the stand-in on the interrupt, with the variables of the PSP-block caller (which
// is installed too when it is not there).  Throws MachineHalt when memory is short.
std::shared_ptr<ResidentRexx> install_resident_rexx(Machine& m, uint8_t vector = 0x60);
std::shared_ptr<ResidentRexx> find_resident_rexx(Machine& m);

// The console stack as lines: every carriage return ends one; the rest is an open line.
std::vector<std::string> stack_lines(const ResidentRexx& rx);

// Four hexadecimal digits, and a far pointer as segment:offset, as the stand-in shows them.
std::string hex4(unsigned v);
std::string where(FarPtr p);

constexpr unsigned vault_default_kb = 8;
// Loads the VARVAULT Manager with kb kilobytes of variable memory in DOS or expanded memory;
// unloading gives the memory back.  The texts of failures are returned ("" when loaded).
std::string vault_load(Machine& m, ResidentRexx& rx, unsigned kb, bool ems, char drive);
void vault_unload(Machine& m, ResidentRexx& rx);

// One call of an external function as a REXX program makes it: each registered package is
// asked in turn until one knows the function (any code but 1).
struct PackageCall {
  bool answered = false;  // a package took the call
  std::string package;
  uint16_t code = 1;
  std::string result;
  int32_t length = 0;  // as the package set it: negative for a result in a DOS block
  bool freed = false;  // the result's DOS block went back to DOS
  std::string problem;  // what was wrong with the result the package gave
};
PackageCall call_package(Machine& m, ResidentRexx& rx, const std::string& name,
                         const std::vector<std::optional<std::string>>& args);

}  // namespace pc
