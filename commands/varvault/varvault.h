// VARVAULT: named groups of string variables kept in the VARVAULT Manager's memory, so that
// they outlive the REXX programs that set them, with lasting and session store files.
#pragma once

#include <cstdint>
#include <string>

#include "platform/machine.h"

namespace varvault {

// The VARVAULT Manager's area: the fields VARVAULT works with, by offset.
namespace area {
constexpr uint16_t mem_seg = 0, mem_off = 2, mem_kb = 6, drive = 8, initialized = 9, group = 10,
                   groups = 74, rover = 78, base = 82, ems = 88, ems_handle = 89, ems_pages = 91;
constexpr size_t group_room = 63;  // characters of the current group's name
}  // namespace area

// The variable memory's allocator: a first-fit circular free list of blocks with a 6-byte
// header {next far pointer, size in 6-byte units}, anchored in the area's base record.
// vault_alloc gives n bytes (null when nothing fits); vault_free gives a block back, merged
// with its neighbours.
pc::FarPtr vault_alloc(pc::Machine& m, pc::FarPtr a, uint32_t n);
void vault_free(pc::Machine& m, pc::FarPtr a, pc::FarPtr p);

// The store files' value encoding: a CR, LF or Ctrl-Z in a field is written as %0D, %0A or
// %1A, and a "%" that would read as one of these (or as %25) as %25; nothing else changes.
std::string encode_field(const std::string& s);
std::string decode_line(const std::string& s);

int varvault_main(pc::Machine& m);

}  // namespace varvault
