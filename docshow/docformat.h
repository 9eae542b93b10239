// The document appended to docshow's program file: trailer, page index, page records, the LZW
// decoder and the packed-line expander. Reading is by 1-based file position; nothing here draws.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

constexpr int kTrailerSize = 370;
constexpr uint16_t kDocSignature = 0xFFEE;
constexpr int kMaxLinesPerPage = 81;
constexpr int kMessageCount = 63;
constexpr int kScreenTextRows = 23;

// The fields of the 370-byte trailer that the viewer reads.
struct DocTrailer {
  uint16_t signature = 0;
  std::string title;  // 39 bytes, blank-padded
  std::string destination;  // 18 bytes, blank-padded
  int32_t index_pos = 0;  // file position of page-index entry 0
  int16_t pages = 0;  // N: pages 1 to N; page 0 holds the messages
  int16_t lines_per_page = 0;
  int32_t first_line = 0;  // shown first when the start option has no usable page number
  uint16_t title_attr = 0, mono_attr = 0, colour_attr = 0;
  bool form_feed = false, case_blind = false, page_numbers = false, separator = false,
       compressed = false;
};

// One 6-byte entry of the page index.
struct PageIndexEntry {
  int32_t record_pos = 0;
  int16_t lines = 0;  // in compressed documents a count <= 0 marks a raw page of -lines lines
};

// An open, validated document.
struct DocFile {
  int fd = -1;
  int64_t size = 0;  // bytes in the file
  DocTrailer trailer;
  std::vector<PageIndexEntry> index;  // entries 0 to N
  DocFile() = default;
  DocFile(const DocFile&) = delete;
  DocFile& operator=(const DocFile&) = delete;
  ~DocFile();
};

// A document that cannot be shown: no trailer (or an unreadable one), or damaged contents.
struct DocError : std::runtime_error {
  bool no_document;
  DocError(bool none, const std::string& why) : std::runtime_error(why), no_document(none) {}
};

// One page's line table: a position per line (file position for uncompressed documents, offset
// in the page text for compressed ones) and its length (negative: a packed line).
struct PageLines {
  int page = -999;  // -999: the slot holds no page
  std::vector<int64_t> pos;
  std::vector<int16_t> len;
  std::string text;  // compressed documents: the page text
};

// The number of lines of a page as its index entry records it, whatever the sign.
int PageLineCount(const DocFile& doc, int page);

// Opens and checks the document behind the program image of `path`; throws DocError.
void DocOpen(DocFile& doc, const std::string& path);

// Reads page `page` into `out`; throws DocError when the file no longer reads as it did.
void LoadPage(const DocFile& doc, int page, PageLines& out);

// Line k (1-based) of a loaded page, expanded; empty beyond the page's lines.
std::string PageLine(const DocFile& doc, const PageLines& lines, int k);

// Expands an LZW stream of `n` bytes into exactly `expanded` bytes; false when the stream
// ends early or uses a code that is not defined.
bool LzwDecode(const uint8_t* in, size_t n, size_t expanded, std::string& out);

// Expands a compressed page record (expanded length, then the code stream).
bool LzwExpand(const std::string& record, std::string& out);

// Expands one packed line of an uncompressed document.
std::string UnpackLine(const std::string& packed);
