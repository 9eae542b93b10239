// The appended document format: LZW expansion, packed lines, and the checks on open.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>

#include "docfixture.h"
#include "docformat.h"

namespace {

std::string decode(const std::string& stream, size_t expanded, bool* ok = nullptr) {
  std::string out;
  bool good = LzwDecode(reinterpret_cast<const uint8_t*>(stream.data()), stream.size(), expanded,
                        out);
  if (ok) *ok = good;
  return good ? out : "<invalid>";
}

std::string bytes(std::initializer_list<int> b) {
  std::string s;
  for (int x : b) s += static_cast<char>(x);
  return s;
}

// Codes written with the decoder's width schedule, starting at entry `n`.
std::string pack_codes(const std::vector<int>& codes) {
  BitWriter w;
  int n = 256;
  for (size_t i = 0; i < codes.size(); i += 256) {
    int width = n < 512 ? 9 : n < 1024 ? 10 : n < 2048 ? 11 : n < 4096 ? 12 : 13;
    for (size_t j = i; j < codes.size() && j < i + 256; ++j) {
      w.put(static_cast<uint32_t>(codes[j]), width);
      if (++n > 8191) n = 256;
    }
  }
  w.flush();
  return w.bytes;
}

TEST(Lzw, HandBuiltStreamWithTheCodeOfTheEntryBeingCompleted) {
  // A B, then entry 256 (AB), then 258: the entry the same code completes (ABA).
  EXPECT_EQ(decode(bytes({0x41, 0x84, 0x00, 0x14, 0x08}), 7), "ABABABA");
}

TEST(Lzw, StopsWhereTheExpandedLengthEndsInsideABlock) {
  // The same stream cut after its third code: the bytes of the fourth are not needed.
  EXPECT_EQ(decode(bytes({0x41, 0x84, 0x00, 0x04}), 4), "ABAB");
  EXPECT_EQ(decode(bytes({0x41, 0x84, 0x00, 0x14, 0x08}), 5), "ABABA");
  EXPECT_EQ(decode("", 0), "");
}

TEST(Lzw, RefusesUndefinedCodesAndShortStreams) {
  struct Row {
    const char* what;
    std::vector<int> codes;
    size_t expanded;
  };
  const Row rows[] = {
      {"first code names an entry", {256}, 2},
      {"code of the entry being defined", {65, 257}, 3},
      {"code beyond the entry being defined", {65, 66, 300}, 5},
      {"the stream ends before the page", {65, 66}, 3},
  };
  for (const Row& r : rows) {
    bool ok = true;
    decode(pack_codes(r.codes), r.expanded, &ok);
    EXPECT_FALSE(ok) << r.what;
  }
}

TEST(Lzw, WidthGrowsWithEachBlockAndStartsAgainAfterTheTableWraps) {
  // 7936 single-byte codes fill entries 256 to 8191 (31 blocks of 9 to 13 bits); the 32nd block
  // is 9 bits wide again and entry 256 is redefined: Q R, then 256 is now "QR".
  std::vector<int> codes;
  std::string expect;
  for (int i = 0; i < 7936; ++i) {
    codes.push_back('a' + i % 26);
    expect += static_cast<char>('a' + i % 26);
  }
  std::string stream = pack_codes(codes);
  ASSERT_EQ(stream.size(), 288u + 2 * 320 + 4 * 352 + 8 * 384 + 16 * 416);
  stream += pack_codes({'Q', 'R', 256});  // a fresh 9-bit block
  expect += "QRQR";
  EXPECT_EQ(decode(stream, expect.size()), expect);
}

TEST(Lzw, RefusesTheUnfinishedLastEntryAndCircularRedefinitions) {
  std::vector<int> codes = {'A', 'B', 256};  // entry 258 gets prefix 256
  while (codes.size() < 7936) codes.push_back('c');
  size_t expanded = 4 + 7933;
  bool ok = true;
  // Entry 256 redefined through 258, whose prefix is 256: a circle, not a hang.
  decode(pack_codes(codes) + pack_codes({258}), expanded + 3, &ok);
  EXPECT_FALSE(ok);
  // Entry 8191 never receives its last byte; in the next round a 13-bit block can name it.
  std::vector<int> more = codes;
  while (more.size() < 7936 + 3840) more.push_back('d');
  more.push_back(8191);
  decode(pack_codes(more), expanded + 3840 + 2, &ok);
  EXPECT_FALSE(ok);
  more.back() = 8190;  // an entry of the previous round is still defined
  EXPECT_EQ(decode(pack_codes(more), expanded + 3840 + 2).substr(expanded + 3840), "cc");
}

TEST(Lzw, RoundTripsTextAndNoiseAcrossEveryWidthAndTheWrap) {
  std::mt19937 rng(7);
  std::string text, noise;
  for (int i = 0; i < 60000; ++i)
    text += "the quick brown fox jumps over the lazy dog "[rng() % 44];
  for (int i = 0; i < 30000; ++i) noise += static_cast<char>(rng() & 0xFF);
  for (const std::string* s : {&text, &noise}) {
    std::string record = LzwEncode(*s), out;
    ASSERT_TRUE(LzwExpand(record, out));
    EXPECT_EQ(out, *s);
  }
  std::string out;
  EXPECT_FALSE(LzwExpand("\x01", out));
}

TEST(UnpackLine, RunsEscapesAndBlankPairs) {
  struct Row {
    std::string packed, plain;
  };
  const Row rows[] = {
      {"\xC1\x42", " AB"},
      {std::string("\xFF\x03", 2), "   "},
      {"\xFD\x04\x2D", "----"},
      {"\xFE\x02x", "xx"},
      {"\xFC\xFF", "\xFF"},
      {"a\xFD\x03", "a"},  // a run cut off at the end
      {"\xFF", ""},
  };
  for (const Row& r : rows) EXPECT_EQ(UnpackLine(r.packed), r.plain) << r.plain;
  std::string line = "x    y ---------- \xB0\xB1  | end";
  EXPECT_EQ(UnpackLine(PackLine(line)), line);
}

TEST(DocOpen, ReadsTheTrailerIndexAndPages) {
  TempDoc t(PresetDocument("manual", kStandInImage));
  DocFile doc;
  DocOpen(doc, t.path);
  EXPECT_EQ(doc.trailer.pages, 6);
  EXPECT_EQ(doc.trailer.lines_per_page, 22);
  EXPECT_EQ(doc.trailer.title.substr(0, 18), "The Fixture Manual");
  EXPECT_TRUE(doc.trailer.separator && doc.trailer.compressed && doc.trailer.form_feed);
  EXPECT_EQ(doc.index[3].lines, -22);  // the raw page's count is stored negated
  EXPECT_EQ(PageLineCount(doc, 3), 22);
  PageLines page;
  LoadPage(doc, 3, page);
  EXPECT_EQ(PageLine(doc, page, 3), "a raw page with a needle here");
  LoadPage(doc, 1, page);
  EXPECT_EQ(PageLine(doc, page, 5), "needle at column one");
  EXPECT_EQ(PageLine(doc, page, 23), "");
  LoadPage(doc, 0, page);
  EXPECT_EQ(PageLine(doc, page, 7), "Enter Page Number:");
}

TEST(DocOpen, ReadsUncompressedAndPackedLines) {
  TempDoc t(PresetDocument("plain", kStandInImage));
  DocFile doc;
  DocOpen(doc, t.path);
  PageLines page;
  LoadPage(doc, 2, page);
  EXPECT_LT(page.len[0], 0);
  EXPECT_EQ(PageLine(doc, page, 1), "packed:     many blanks ---------- and dashes");
  EXPECT_EQ(PageLine(doc, page, 2), "");
  EXPECT_EQ(PageLine(doc, page, 3), FixtureLine(2, 3));
  LoadPage(doc, 3, page);
  EXPECT_EQ(PageLine(doc, page, 22), "the very last line");
}

TEST(DocOpen, ExpandsALargePageWhoseCodesWrapTheTable) {
  FixtureDoc d = Preset("manual");
  std::mt19937 rng(3);
  FixturePage& p = d.pages[4];
  for (std::string& l : p.lines) {
    l.clear();
    for (int i = 0; i < 250; ++i) l += static_cast<char>(0x20 + rng() % 0x5F);
  }
  TempDoc t(BuildDocument(d, kStandInImage));
  DocFile doc;
  DocOpen(doc, t.path);
  PageLines page;
  LoadPage(doc, 5, page);
  for (int k = 1; k <= 22; ++k)
    EXPECT_EQ(PageLine(doc, page, k), p.lines[static_cast<size_t>(k - 1)]);
}

TEST(DocOpen, AnEmptyPageInEitherKindOfDocument) {
  for (bool compressed : {true, false}) {
    FixtureDoc d = Preset("manual");
    d.compressed = compressed;
    d.pages[1].lines.clear();
    d.pages[2].raw = false;
    TempDoc t(BuildDocument(d, kStandInImage));
    DocFile doc;
    DocOpen(doc, t.path);
    EXPECT_EQ(doc.index[2].lines, 0);
    PageLines page;
    LoadPage(doc, 2, page);
    EXPECT_TRUE(page.len.empty());
    EXPECT_EQ(PageLine(doc, page, 1), "");
    LoadPage(doc, 3, page);
    EXPECT_EQ(PageLine(doc, page, 3), "a raw page with a needle here");
  }
}

TEST(DocOpen, RefusesMissingAndDamagedDocuments) {
  struct Row {
    const char* preset;
    bool no_document;
  };
  const Row rows[] = {{"nosig", true},      {"badindex", false},    {"badlzw", false},
                      {"badcount", false},  {"shortpages", false},  {"zeropages", false},
                      {"badlength", false}, {"badlinetable", false}};
  for (const Row& r : rows) {
    TempDoc t(PresetDocument(r.preset, kStandInImage));
    DocFile doc;
    try {
      DocOpen(doc, t.path);
      ADD_FAILURE() << r.preset << " was accepted";
    } catch (const DocError& e) {
      EXPECT_EQ(e.no_document, r.no_document) << r.preset << ": " << e.what();
    }
  }
  TempDoc tiny(std::string("\xEE\xFF"));
  DocFile doc;
  EXPECT_THROW(DocOpen(doc, tiny.path), DocError);
  DocFile none;
  EXPECT_THROW(DocOpen(none, "/nonexistent/docshow"), DocError);
}

}  // namespace
