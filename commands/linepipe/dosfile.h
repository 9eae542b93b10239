// DOS files as LINEPIPE and VARVAULT use them, through INT 21h handles: opening, appending
// where a closing Ctrl-Z stood, writing, and reading lines in text mode (CR LF is a line end,
// Ctrl-Z ends the data).
#pragma once

#include <cstdint>
#include <string>

#include "platform/machine.h"

namespace dosfile {

constexpr char kCtrlZ = 0x1A;
constexpr int kNoSpace = 28;  // the library's error number for a write that did not fit

// A file of the running program: its handle and a transfer buffer in the program's memory.
struct File {
  explicit File(pc::Machine& mach);
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  pc::Machine& m;
  int handle = -1;
  pc::FarPtr buffer;  // transfer area; its start also holds the path of open and create
  // Text-mode reading: what was read but not yet delivered, whether the data ended, and
  // whether it ended because DOS failed a read.
  std::string pending;
  bool at_end = false, read_failed = false;
};

constexpr uint32_t kBuffer = 4096;

// Each returns 0 or the DOS error.  open: mode 0 read, 1 write, 2 both.
int open(File& f, const std::string& path, int mode);
int create(File& f, const std::string& path);
void close(File& f);
int remove(pc::Machine& m, File& scratch, const std::string& path);
int rename(pc::Machine& m, File& scratch, const std::string& from, const std::string& to);

// Where appending failed: opening (or creating), or finding the end.
enum AppendStage { APPEND_OK, APPEND_OPEN, APPEND_SEEK };
// Opens for reading and writing (creating the file when DOS says it does not exist) and
// positions at the end, on the last byte when that is a Ctrl-Z so that it is overwritten.
// On failure the file is closed; err holds the DOS error.
AppendStage open_append(File& f, const std::string& path, int& err);

// Writes all of data; 0, or the library's error number (the DOS error, or kNoSpace when
// fewer bytes went out).
int write(File& f, const std::string& data);

// The next line in text mode, without its line end, of at most max characters: a longer one
// is delivered in pieces of max characters (a piece of exactly max characters that the line
// end follows takes the line end with it).  False at the end of the data; read_error then
// tells whether DOS failed a read (also one that came after lines already delivered).
bool read_line(File& f, std::string& line, size_t max, bool& read_error);

}  // namespace dosfile
