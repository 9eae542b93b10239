// galliard's named streams: the file table (f slots), the "screen" pseudo-stream addressed by
// character position on an 80 by 25 text screen, the "keyboard" pseudo-stream of single keys,
// and the READ, WRITE, SEEK and FINISH operations behind the built-ins of the same names.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum : uint16_t {
  FILE_READING = 0x8000,  // the handle is open for reading
  FILE_WRITING = 0x4000,  // the handle is open for writing
};

struct FileEntry {
  std::optional<std::string> name;  // the stream name as first used; empty marks a free slot
  int handle = -1;  // the open descriptor, -1 when not open
  uint16_t mode = 0;  // FILE_READING or FILE_WRITING while open, else 0
  int64_t position = 0;  // byte (for "screen": character) position of the next use
  int64_t size = 0;  // the file's size when it was opened for reading
  bool positioned = false;  // set by SEEK or a READ: a WRITE then keeps the position
};

// The file table, sized by the f option.
extern std::vector<FileEntry> fileTable;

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

// The text screen behind the "screen" stream: 80 by 25 cells of character and attribute, and the
// cursor. Writes also reach a terminal on standard output through escape sequences.
constexpr int SCREEN_COLUMNS = 80;
constexpr int SCREEN_ROWS = 25;
struct ScreenCell {
  char ch = ' ';
  uint8_t attr = 7;
};
struct TextScreen {
  ScreenCell cell[SCREEN_ROWS * SCREEN_COLUMNS];
  int row = 0, column = 0;
};
extern TextScreen textScreen;
void clearTextScreen();
