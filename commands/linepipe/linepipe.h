// LINEPIPE: moves lines between a text file, the printer, the resident REXX's console stack
// and the calling program's variables (DISKR, DISKW, PRINT).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace linepipe {

// The skip table of a search target: every byte maps to the target's length, a byte of the
// target to its distance from the target's end (the last byte to 0).
std::vector<uint16_t> bm_table(const std::string& target);
// The first position of the target in the text (bytes compared exactly), or -1.
long bm_search(const std::string& text, const std::string& target,
               const std::vector<uint16_t>& skip);

int linepipe_main(pc::Machine& m);

}  // namespace linepipe
