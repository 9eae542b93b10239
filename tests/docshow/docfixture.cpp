// Test support: the document writer of docfixture.h.
#include "docfixture.h"

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace {

// Stores the low 16 bits, low byte first, over bytes that must already exist in the string. A
// negative value goes in as two's complement, so -1 becomes FF FF.
void put16(std::string& s, size_t at, int v) {
  s[at] = static_cast<char>(v & 0xFF);
  s[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
// Keeps just the low four bytes of v, low byte first, so a position has to fit in 32 bits.
void put32(std::string& s, size_t at, int64_t v) {
  for (int i = 0; i < 4; ++i)
    s[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
void append16(std::string& s, int v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}

// Bits needed for a code while entry n is being numbered: 256 to 511 fit in 9 bits, 512 to 1023 in
// 10, and 4096 to 8191 in 13.
int width_for(int n) { return n < 512 ? 9 : n < 1024 ? 10 : n < 2048 ? 11 : n < 4096 ? 12 : 13; }

// All the length bytes come first, then the text with no separators: lines "ab" and "c" give 02 01
// 'a' 'b' 'c'. A length has one byte, hence the limit of 255.
std::string page_text(const FixturePage& p) {
  std::string lengths, body;
  for (const std::string& l : p.lines) {
    if (l.size() > 255) throw std::runtime_error("line too long for a compressed page");
    lengths += static_cast<char>(l.size());
    body += l;
  }
  return lengths + body;
}

}  // namespace

std::vector<std::string> DeliveredMessages() {
  // Numbers that get no text below stay as empty lines, so each message keeps its place in the
  // page.
  std::vector<std::string> m(63);
  m[6] = "Enter Page Number:";
  m[7] = "Text to Search For:";
  m[8] = "Searching...   Page: &&";
  m[9] = "Search found no match.  Press Return.";
  m[10] = "SPACE BAR to Continue Search.   Any other key to quit.";
  m[15] = "Device or File Name:";
  m[22] = "AOE";
  m[23] = "Printing page &&.  Press ESC to Cancel.";
  m[24] = "Press a key to start printing, ESC to Cancel.";
  m[25] = "Error writing to output device.  Press RETURN to Retry.  ESC to Cancel.";
  m[26] = "Unable to open document.  File may have been modified.";
  m[58] = "Up Dn PgUp PgDn Home End   F2-Print  F3-Search  F4-Page#  F/B-Colors   ESC-Exit";
  m[62] = "Page && of";
  return m;
}

// Codes are packed from the lowest bit up, and fewer than 8 bits stay in acc between calls. Code
// 300 (0x12C) at width 9 on an empty accumulator writes 2C and leaves a 1 that becomes bit 0 of
// the next byte. A code must not exceed its width, or its high bits would be ORed into the next
// code.
void BitWriter::put(uint32_t code, int width) {
  acc |= static_cast<uint64_t>(code) << nbits;
  nbits += width;
  while (nbits >= 8) {
    bytes += static_cast<char>(acc & 0xFF);
    acc >>= 8;
    nbits -= 8;
  }
}

// Pads a partial byte with zero bits; on a byte boundary it adds nothing.
void BitWriter::flush() {
  if (nbits > 0) bytes += static_cast<char>(acc & 0xFF);
  acc = 0;
  nbits = 0;
}

// The result is the 16-bit length of the plain data followed by the packed codes; empty data gives
// the two length bytes alone. For example, "aaaa" becomes the codes 97, 256, 97, where 256 stands
// for "aa".
std::string LzwEncode(const std::string& data) {
  if (data.size() > 0xFFFF) throw std::runtime_error("page too long");
  std::string out;
  append16(out, static_cast<int>(data.size()));
  if (data.empty()) return out;
  // The decoder numbers an entry by the code that starts it; the encoder keeps the same
  // numbering, forgets the old round's entries when the numbers start again, and never
  // uses entry 8191, which the decoder leaves unfinished.
  std::map<std::pair<int, int>, int> dict;
  std::vector<int> codes;
  int next = 256;
  int w = static_cast<uint8_t>(data[0]);
  // Every code uses up a number, even the last one, which has no following byte and so defines no
  // entry. Clearing the dictionary here is harmless to the caller, which goes on with w set to a
  // single byte and so never holds an entry of the old round.
  auto emit = [&](int code, int follow) {
    codes.push_back(code);
    if (next < 8191 && follow >= 0) dict[{code, follow}] = next;
    if (++next > 8191) {
      next = 256;
      dict.clear();
    }
  };
  for (size_t i = 1; i < data.size(); ++i) {
    int k = static_cast<uint8_t>(data[i]);
    auto it = dict.find({w, k});
    if (it != dict.end()) {
      w = it->second;
    } else {
      emit(w, k);
      w = k;
    }
  }
  emit(w, -1);
  BitWriter bits;
  // n repeats the numbering of emit to find widths. The width is fixed for a block of 256 codes:
  // the first block has 9 bits, the second starts at 512 and has 10. The wrap from 8191 to 256
  // falls on a block boundary, because 8192 - 256 is a multiple of 256.
  int n = 256;
  for (size_t i = 0; i < codes.size(); i += 256) {
    int width = width_for(n);
    for (size_t j = i; j < codes.size() && j < i + 256; ++j) {
      bits.put(static_cast<uint32_t>(codes[j]), width);
      if (++n > 8191) n = 256;
    }
    if (i + 256 < codes.size()) {
      // A whole block is 32 * width bytes; only the last one may stop short.
      bits.flush();
    }
  }
  bits.flush();
  return out + bits.bytes;
}

// Runs are tested first, then a blank folded into its neighbour, then escapes. A count has one
// byte, so a run of 300 dashes is stored as 255 and 45.
std::string PackLine(const std::string& line) {
  std::string out;
  for (size_t i = 0; i < line.size();) {
    size_t run = 1;
    while (i + run < line.size() && line[i + run] == line[i] && run < 255) ++run;
    auto c = static_cast<uint8_t>(line[i]);
    if (c == ' ' && run >= 3) {
      // Blanks need no character byte, so a run pays from three on; other characters take three
      // bytes and start at four.
      out += '\xFF';
      out += static_cast<char>(run);
      i += run;
    } else if (run >= 4) {
      // The parity of the run's position picks the marker: FD at an even index, FE at an odd one.
      // The count and character follow either way.
      out += (i % 2) ? '\xFE' : '\xFD';
      out += static_cast<char>(run);
      out += line[i];
      i += run;
    } else if (c == ' ' && i + 1 < line.size() && static_cast<uint8_t>(line[i + 1]) < 0x7C &&
               line[i + 1] != ' ') {
      // A single blank and the next character share one byte: " a" becomes E1. Characters from
      // 0x7C up are excluded because with the high bit set they would collide with the markers FC
      // to FF.
      out += static_cast<char>(0x80 | static_cast<uint8_t>(line[i + 1]));
      i += 2;
    } else if (c >= 0x80) {
      // A plain byte with its high bit set would read as a folded blank or a marker, so FC goes
      // before it.
      out += '\xFC';
      out += line[i++];
    } else {
      out += line[i++];
    }
  }
  return out;
}

std::string BuildDocument(const FixtureDoc& doc, int64_t image_size) {
  DocLayout layout;
  return BuildDocument(doc, image_size, layout);
}

// Writes the page records, then a six-byte index entry for each, then the 370-byte trailer. The
// messages form record 0, so record_offsets[1] belongs to the first real page.
std::string BuildDocument(const FixtureDoc& doc, int64_t image_size, DocLayout& layout) {
  std::vector<FixturePage> pages;
  FixturePage messages;
  messages.lines = doc.messages.empty() ? DeliveredMessages() : doc.messages;
  pages.push_back(messages);
  pages.insert(pages.end(), doc.pages.begin(), doc.pages.end());

  std::string out;
  std::vector<std::pair<int64_t, int>> index;
  layout.record_offsets.clear();
  for (const FixturePage& p : pages) {
    int count = static_cast<int>(p.lines.size());
    layout.record_offsets.push_back(static_cast<int64_t>(out.size()));
    // Positions count from 1 and include the image in front: with an image of 1000 bytes the first
    // record is at 1001. record_offsets count from 0 within the document alone.
    index.emplace_back(image_size + static_cast<int64_t>(out.size()) + 1, count);
    if (doc.compressed) {
      std::string text = page_text(p);
      std::string record = p.raw ? text : LzwEncode(text);
      // A negative line count marks a page stored without compression: 22 lines are indexed as
      // -22.
      if (p.raw) index.back().second = -count;
      append16(out, static_cast<int>(record.size()));
      out += record;
    } else {
      std::string body;
      for (const std::string& l : p.lines) {
        std::string stored = p.packed ? PackLine(l) : l;
        // An uncompressed record is a table of 16-bit lengths followed by the text. A negative
        // length marks a packed line; an empty line is stored as 0 even on a packed page.
        append16(out, p.packed && !l.empty() ? -static_cast<int>(stored.size())
                                             : static_cast<int>(stored.size()));
        body += stored;
      }
      out += body;
    }
  }
  layout.index_offset = static_cast<int64_t>(out.size());
  int64_t index_pos = image_size + static_cast<int64_t>(out.size()) + 1;
  for (auto [pos, count] : index) {
    std::string e(6, '\0');
    put32(e, 0, pos);
    put16(e, 4, count);
    out += e;
  }
  std::string t(370, '\0');
  put16(t, 0, doc.signature);
  std::string title = doc.title;
  // Padding or cutting to exactly 39 keeps the trailer at 370 bytes and every later field at its
  // offset; the destination is treated likewise.
  title.resize(39, ' ');
  t.replace(14, 39, title);
  std::string dest = doc.destination;
  dest.resize(18, ' ');
  t.replace(100, 18, dest);
  put32(t, 118, index_pos);
  // The message page is not counted, though it has an index entry: six pages go with seven
  // entries.
  put16(t, 122, static_cast<int>(doc.pages.size()));
  put16(t, 124, doc.lines_per_page);
  put32(t, 334, doc.first_line);
  put16(t, 338, doc.title_attr);
  put16(t, 340, doc.mono_attr);
  put16(t, 342, doc.colour_attr);
  put16(t, 348, doc.form_feed ? -1 : 0);
  put16(t, 354, doc.case_blind ? 1 : 0);
  put16(t, 356, doc.page_numbers ? -1 : 0);
  put16(t, 366, doc.separator ? 1 : 0);
  put16(t, 368, doc.compressed ? 1 : 0);
  return out + t;
}

std::string FixtureLine(int page, int line) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "p%d.%02d text of page %d line %d", page, line, page, line);
  return buf;
}

namespace {

FixturePage numbered_page(int page, int lines) {
  FixturePage p;
  for (int k = 1; k <= lines; ++k) p.lines.push_back(FixtureLine(page, k));
  return p;
}

// Numbered marks make any cut or shift visible. The text reaches 139 characters with <37>, so the
// result ends in the "<" of <38>.
std::string long_line() {
  std::string s;
  for (int i = 1; s.size() < 140; ++i) s += "<" + std::to_string(i) + ">";
  return s.substr(0, 140);
}

}  // namespace

FixtureDoc Preset(const std::string& name) {
  FixtureDoc d;
  if (name == "manual") {
    d.title = "The Fixture Manual";
    d.destination = "NUL";
    d.separator = d.page_numbers = d.case_blind = d.form_feed = true;
    d.compressed = true;
    d.first_line = 30;
    for (int p = 1; p <= 6; ++p)
      d.pages.push_back(numbered_page(p, p == 2 ? 10 : p == 6 ? 15 : 22));
    d.pages[0].lines[0] = "Welcome to the manual";
    d.pages[0].lines[4] = "needle at column one";
    d.pages[0].lines[6] = long_line();
    // The explicit length of 29 is needed because the text contains NUL bytes, at which a plain
    // conversion would stop.
    d.pages[0].lines[8] = std::string("plain \0\x0C\x02red on green\0   back", 29);
    d.pages[0].lines[10] = std::string(83, 'y');
    d.pages[0].lines[11] = std::string(84, 'z');
    d.pages[2].raw = true;
    d.pages[2].lines[2] = "a raw page with a needle here";
    d.pages[3].lines[11] = "REXX is the language";
    d.pages[4].lines[19] = "    needle indented";
    d.pages[5].lines[14] = "last line of the manual";
    return d;
  }
  if (name == "plain") {
    d.title = "Plain";
    d.destination = "plain.out";
    d.page_numbers = d.separator = d.case_blind = d.form_feed = false;
    d.compressed = false;
    for (int p = 1; p <= 3; ++p) d.pages.push_back(numbered_page(p, 22));
    d.pages[1].packed = true;
    // Covers several packed forms: the five blanks become FF 05, and the blank before the dashes
    // folds with the first dash into AD, leaving nine dashes at odd index 25 as FE 09 '-'.
    d.pages[1].lines[0] = "packed:     many blanks ---------- and dashes";
    d.pages[1].lines[1] = "";
    d.pages[2].lines[21] = "the very last line";
    return d;
  }
  throw std::runtime_error("no preset " + name);
}

// The damaged variants start from "manual" or "plain". Some change the fixture before it is built,
// others patch the finished bytes at the offsets the layout reports.
std::string PresetDocument(const std::string& name, int64_t image_size) {
  if (name == "manual" || name == "plain") return BuildDocument(Preset(name), image_size);
  FixtureDoc d = Preset("manual");
  DocLayout at;
  if (name == "nosig") {
    d.signature = 0x1234;
  } else if (name == "shortpages") {
    d.lines_per_page = 20;  // with the separator 21 lines: two pages cannot fill 23 rows
    for (FixturePage& p : d.pages) p.lines.resize(std::min<size_t>(p.lines.size(), 20));
  } else if (name == "zeropages") {
    d.lines_per_page = 0;
    d.pages.resize(1);
    d.pages[0].lines.clear();
  } else if (name == "badcount") {
    d.pages[0].lines.push_back("one line too many");
    d.pages[0].lines.resize(23, "x");
  } else if (name == "badlinetable") {
    // Only an uncompressed record has a table of line lengths to damage.
    d = Preset("plain");
  } else if (name != "badindex" && name != "badlzw" && name != "badlength") {
    throw std::runtime_error("no preset " + name);
  }
  std::string doc = BuildDocument(d, image_size, at);
  auto byte = [&](int64_t off) -> char& { return doc[static_cast<size_t>(off)]; };
  size_t trailer = doc.size() - 370;
  if (name == "badindex") {
    put32(doc, trailer + 118, image_size + static_cast<int64_t>(doc.size()));  // inside the trailer
  } else if (name == "badlzw") {
    // Page 1's first code becomes 300, an entry not yet defined.
    int64_t rec = at.record_offsets[1] + 2 + 2;
    // The offset skips the record size and the plain length, two bytes each. The 9-bit code takes
    // this byte and bit 0 of the next; the mask FE keeps the bits of the second code.
    byte(rec) = static_cast<char>(300 & 0xFF);
    byte(rec + 1) = static_cast<char>((static_cast<uint8_t>(byte(rec + 1)) & 0xFE) | (300 >> 8));
  } else if (name == "badlength") {
    // Page 3 is raw: its first line length grows beyond the page text.
    byte(at.record_offsets[3] + 2) = static_cast<char>(250);
  } else if (name == "badlinetable") {
    // Page 1's last line of an uncompressed document reaches into the trailer.
    put16(doc, static_cast<size_t>(at.record_offsets[1] + 2 * 21), 30000);
  }
  return doc;
}

// Puts kStandInImage filler bytes before the document, so the document must be built with that
// same image size for its positions to match the file.
TempDoc::TempDoc(const std::string& doc) {
  char name[] = "/tmp/docshow-test-XXXXXX";
  int fd = mkstemp(name);
  if (fd < 0) throw std::runtime_error("cannot make a temporary file");
  path = name;
  std::string all = std::string(static_cast<size_t>(kStandInImage), 'I') + doc;
  bool ok = write(fd, all.data(), all.size()) == static_cast<ssize_t>(all.size());
  close(fd);
  if (!ok) throw std::runtime_error("cannot write " + path);
}

TempDoc::~TempDoc() { unlink(path.c_str()); }
