// The tokenized image that galliard appends to a program file, so that later runs load the
// tokens instead of tokenizing the text again: a Ctrl-Z when the text did not end with
// one, a 6-byte header, the literal block of NUL-ended texts, the token block of 16-bit
// flags and value words, and a 6-byte trailer with the magic, the version and the distance
// back to the header.
#pragma once
#include <string>

constexpr unsigned META_HEADER_WORD = 0x002F;
constexpr unsigned META_MAGIC = 0x7767;
constexpr unsigned META_VERSION = 4;

// With load, loads the image of fileName into curProgram and answers true; without an
// image (or with one that fails any check) answers false and sets needCtrlZ when the
// file's last byte is not a Ctrl-Z. Without load it only inspects the file (and answers
// false).
bool metaIn(const std::string& fileName, bool& needCtrlZ, bool load);
// Appends the image of curProgram to fileName, keeping the file's modification time.
// A failure raises JEV830 when report is set and is ignored otherwise.
void metaOut(const std::string& fileName, bool report, bool needCtrlZ);
