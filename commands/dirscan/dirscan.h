// DIRSCAN: the directory listing command of the resident REXX. It lists the files that match
// its specifications to the console, to the console stack or into compound variables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "commands/dirscan/client.h"
#include "platform/machine.h"

namespace dirscan {

// The tail split into words (shared with LINEPIPE).
using cmdclient::split_words;

// m/d/y as a DOS date word (day + 32 * month + 512 * year + 6000h in 16 bits, so a year reads
// as the listing prints it); false when the text is not such a date.
bool parse_date(const std::string& text, uint16_t& date);

// The six letters of a running sum over a file's 32-bit words.
std::string checksum_letters(int32_t sum);
// One step of that sum: rotated left by 7 bits, plus the next little-endian word.
inline uint32_t checksum_step(uint32_t sum, uint32_t word) {
  return ((sum << 7) | (sum >> 25)) + word;
}

int dirscan_main(pc::Machine& m);

}  // namespace dirscan
