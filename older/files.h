// galliard's named streams: the file table (f slots), the "screen" pseudo-stream addressed by
// character position on an 80 by 25 text screen, the "keyboard" pseudo-stream of single keys,
// and the READ, WRITE, SEEK and FINISH operations behind the built-ins of the same names.
#pragma once
#include "older/state.h"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum : uint16_t {
  FILE_READING = 0x8000,  // the handle is open for reading
  FILE_WRITING = 0x4000,  // the handle is open for writing
};


// Allocates the table of f free slots (settings.fileTableSize); closes what the old one held.
void initFiles();
// The slot of name (any case), else the first free slot, which takes the name at position 0;
// JEV836 with the table size when no slot is free.
FileEntry& findFile(std::string_view name);
// Closes every open handle; names and positions stay, so the next use reopens and continues.
void closeAllFiles();
// The size of a file opened for the purpose, or -1 when it cannot be opened.
int64_t fileSize(std::string_view name);
// Stores a position of 0 or more (for "screen" also moving the cursor); returns the position.
int64_t seekFile(std::string_view name, int64_t position);
// One READ: a line of a file, the rest of a screen row, or one key. position -1: not given.
std::string readFile(std::string_view name, int64_t position);
// One WRITE: text to a file (end "eol" adds a line end, "eof" a Ctrl-Z) or to the screen (end
// the attribute). Returns text, or "" when the file cannot be opened or written.
std::string writeFile(std::string_view name, std::string_view text, std::string_view end);
// Closes the stream and frees its slot; "" in every case.
std::string finishFile(std::string_view name);
// Puts a character device other than the terminal into raw mode; 1 for such a device, else 0.
int setRawMode(int handle);

// The host path of a DOS-style file name: "\" becomes "/", a drive prefix is dropped, CON and
// NUL name the devices, and a name that does not exist as written is matched without regard
// to case in its directory.
std::string hostPath(std::string_view name);

void clearTextScreen();
