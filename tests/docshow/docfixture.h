// Test support: writes documents in the viewer's appended format (the real document writer is
// a separate tool): LZW compression, packed lines, page records, page index and trailer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct FixturePage {
  std::vector<std::string> lines;
  bool raw = false;  // compressed documents: store the page text as it is (count negated)
  bool packed = false;  // uncompressed documents: store every line packed
};

struct FixtureDoc {
  std::string title = "Test Manual";
  std::string destination = "NUL";
  int lines_per_page = 22;
  int32_t first_line = 1;
  uint16_t title_attr = 0x70, mono_attr = 0x07, colour_attr = 0x1E;
  bool form_feed = false, case_blind = false, page_numbers = true, separator = false,
       compressed = true;
  std::vector<std::string> messages;  // lines of page 0; empty: the delivered messages
  std::vector<FixturePage> pages;
  int16_t signature = static_cast<int16_t>(0xFFEE);
};

// The message page as the document tool delivers it (63 lines).
std::vector<std::string> DeliveredMessages();

// Variable-width LZW as the viewer decodes it: the expanded length, then blocks of 256 codes.
std::string LzwEncode(const std::string& data);

// Packs a line with the uncompressed documents' run codes.
std::string PackLine(const std::string& line);

// Appends codes of the given widths, least significant bit first, to a bit string.
struct BitWriter {
  std::string bytes;
  uint64_t acc = 0;
  int nbits = 0;
  void put(uint32_t code, int width);
  void flush();
};

// The document bytes to append behind a program image of `image_size` bytes.
std::string BuildDocument(const FixtureDoc& doc, int64_t image_size);

// Offsets inside a built document that damage tests change.
struct DocLayout {
  int64_t index_offset = 0;  // of page-index entry 0, from the document's start
  std::vector<int64_t> record_offsets;  // per page, from the document's start
};
std::string BuildDocument(const FixtureDoc& doc, int64_t image_size, DocLayout& layout);

// Named documents shared by the unit tests and the terminal tests:
//   manual  compressed, separators, page numbers, case-blind, form feeds; 6 pages (page 2
//           short, page 3 stored raw, page 6 of 15 lines)
//   plain   uncompressed, no separators, centred title; 3 full pages, page 2 packed
std::string FixtureLine(int page, int line);
FixtureDoc Preset(const std::string& name);

// Document bytes for a preset or for a damaged one: nosig, badindex, badlzw, badcount,
// shortpages, zeropages, badlength, badlinetable. Throws std::runtime_error for other names.
std::string PresetDocument(const std::string& name, int64_t image_size);

// A document behind a stand-in program image of kStandInImage bytes, in a temporary file.
constexpr int64_t kStandInImage = 100;
struct TempDoc {
  std::string path;
  explicit TempDoc(const std::string& doc);
  ~TempDoc();
  TempDoc(const TempDoc&) = delete;
  TempDoc& operator=(const TempDoc&) = delete;
};
