// OBJSTAT: finds the trailer of REXX object code appended to a program file and prints the
// format, version and sizes recorded in the object-code header, in its old or new layout.
#include "objstat/report.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

constexpr int kTrailerSize = 9;
constexpr int kHeaderSize = 84;
constexpr uint16_t kTrailerMagic = 0x9462;
constexpr unsigned kLastOldFormat = 10;  // format numbers up to 10 use the old header layout

// The trailer that ends a file with appended object code.
struct ObjTrailer {
  uint16_t format;
  int32_t header_pos;  // from the end of the file
  uint16_t magic;
};

// Where one header field lies: offset and size (2 or 4 bytes).
struct HeaderField {
  int offset;
  int size;
};

// One header layout: the fields printed after "Object code format".
struct HeaderLayout {
  HeaderField version, code_size, literals, literal_size, symbols, symbol_size, label_size,
      instructions;
};

constexpr HeaderLayout kOldLayout = {{57, 2}, {1, 4},  {9, 2},  {15, 4},
                                     {23, 2}, {29, 4}, {39, 4}, {47, 2}};
constexpr HeaderLayout kNewLayout = {{1, 2},  {20, 4}, {28, 4}, {36, 4},
                                     {44, 4}, {52, 4}, {64, 4}, {72, 4}};

// The header bytes a layout needs: a shorter header cannot be reported.
int layout_extent(const HeaderLayout& l) {
  int end = 0;
  for (const HeaderField& f : {l.version, l.code_size, l.literals, l.literal_size, l.symbols,
                               l.symbol_size, l.label_size, l.instructions})
    if (f.offset + f.size > end) end = f.offset + f.size;
  return end;
}

uint32_t get_le(const unsigned char* p, int size) {
  uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

[[noreturn]] void fail(const char* text, const std::string& fileid = "") {
  std::fprintf(stderr, text, fileid.c_str());
  throw ObjstatFailure{255};
}

// A field is printed as a 16-bit count ("%u") or a signed 32-bit value ("%ld").
int64_t field_value(const unsigned char* hdr, HeaderField f) {
  uint32_t v = get_le(hdr + f.offset, f.size);
  return f.size == 2 ? static_cast<int64_t>(v) : static_cast<int64_t>(static_cast<int32_t>(v));
}

void print_item(const char* label, int64_t value) {
  std::printf("%-25s%lld\n", label, static_cast<long long>(value));
}

// The lines from "Object code version" on, for one layout.
void print_layout(const unsigned char* hdr, const HeaderLayout& l) {
  uint32_t version = get_le(hdr + l.version.offset, 2);
  std::printf("%-25s%u.%02u\n", "Object code version", version >> 8, version & 0xFF);
  print_item("Object code size", field_value(hdr, l.code_size));
  print_item("Number of literals", field_value(hdr, l.literals));
  print_item("Size of literals", field_value(hdr, l.literal_size));
  print_item("Number of symbols", field_value(hdr, l.symbols));
  print_item("Size of symbols", field_value(hdr, l.symbol_size));
  print_item("Label table size", field_value(hdr, l.label_size));
  int64_t instructions = field_value(hdr, l.instructions);
  print_item("Number of instructions", instructions);
  // Computed in 64 bits so that a large count cannot wrap into a negative size.
  print_item("Instruction table size", instructions * 11);
}

void print_new_layout(const unsigned char* hdr) { print_layout(hdr, kNewLayout); }
void print_old_layout(const unsigned char* hdr) { print_layout(hdr, kOldLayout); }

}  // namespace

int ObjstatReport(const char* argument) {
  std::string fileid = argument ? argument : "";
  if (fileid.empty()) fail("OBJSTAT Error 175: Fileid not specified\n");
  if (fileid.find('.') == std::string::npos) fileid += ".rex";

  // Opened without waiting, so that a named pipe with no writer cannot stop the program (it
  // cannot be positioned, so it has no trailer); a directory opens here but is no input file.
  int fd = open(fileid.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat st {};
  FILE* f = nullptr;
  if (fd >= 0 && (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode) || !(f = fdopen(fd, "rb")))) close(fd);
  if (!f) fail("OBJSTAT Error 136: Error opening input file '%s'\n", fileid);

  unsigned char raw[kTrailerSize];
  bool have_trailer = std::fseek(f, -kTrailerSize, SEEK_END) == 0 &&
                      std::fread(raw, 1, kTrailerSize, f) == kTrailerSize;
  ObjTrailer trailer{};
  if (have_trailer) {
    trailer.format = static_cast<uint16_t>(get_le(raw + 1, 2));
    trailer.header_pos = static_cast<int32_t>(get_le(raw + 3, 4));
    trailer.magic = static_cast<uint16_t>(get_le(raw + 7, 2));
  }
  if (!have_trailer || trailer.magic != kTrailerMagic) {
    std::fclose(f);
    fail("OBJSTAT Error 171: File '%s' has no appended REXX object code\n", fileid);
  }

  const HeaderLayout& layout = trailer.format > kLastOldFormat ? kNewLayout : kOldLayout;
  unsigned char hdr[kHeaderSize] = {};
  size_t got = 0;
  if (std::fseek(f, trailer.header_pos, SEEK_END) == 0) got = std::fread(hdr, 1, kHeaderSize, f);
  std::fclose(f);
  // A header cut short by the end of the file would print invented values: refuse it.
  if (got < static_cast<size_t>(layout_extent(layout)))
    fail("OBJSTAT Error 137: Error reading '%s'\n", fileid);

  std::printf("%-25s%s\n", "File", fileid.c_str());
  std::printf("%-25s%u\n", "Object code format", static_cast<unsigned>(trailer.format));
  if (trailer.format > kLastOldFormat)
    print_new_layout(hdr);
  else
    print_old_layout(hdr);
  return 0;
}
