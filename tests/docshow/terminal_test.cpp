// Keys decoded from the terminal's byte sequences, and the ANSI rendering of the cell model.
#include <gtest/gtest.h>

#include "terminal.h"

namespace {

// Decodes the first key of `bytes`; the bytes run out as a timeout would.
int key_of(const std::string& bytes, size_t* used = nullptr) {
  size_t at = 0;
  int k = DecodeKey(
      [&](int) { return at < bytes.size() ? static_cast<unsigned char>(bytes[at++]) : -1; });
  if (used) *used = at;
  return k;
}

TEST(DecodeKey, EscapeSequencesBecomeScanCodes) {
  struct Row {
    const char* bytes;
    int key;
  };
  const Row rows[] = {
      {"\033[A", -72},
      {"\033[B", -80},
      {"\033[C", -77},
      {"\033[D", -75},
      {"\033OA", -72},
      {"\033[H", -71},
      {"\033[F", -79},
      {"\033[1~", -71},
      {"\033[4~", -79},
      {"\033OH", -71},
      {"\033OF", -79},
      {"\033[5~", -73},
      {"\033[6~", -81},
      {"\033[3~", -83},
      {"\033[2~", -82},
      {"\033OQ", -60},
      {"\033OR", -61},
      {"\033OS", -62},
      {"\033[12~", -60},
      {"\033[13~", -61},
      {"\033[[B", -60},
      {"\033[21~", -68},
      {"\033[1;2R", -86},
      {"\033[13;2~", -86},
      {"\033[25~", -86},
      {"\033", 27},
      {"\r", 13},
      {"\n", 13},
      {"\x7f", 8},
      {"\b", 8},
      {" ", 32},
      {"f", 'f'},
      {"\xC2\xAB", 0xAE},
      {"\xC3\xA9", 0x82},
      {"\xE2\x96\x88", 0xDB},
      {"\033[1;5A", 0},
      {"\033[99~", 0},
      {"\033x", 0},
      {"\xE2\x82\xAC", 0},
  };
  for (const Row& r : rows)
    EXPECT_EQ(key_of(r.bytes), r.key) << testing::PrintToString(std::string(r.bytes));
}

TEST(DecodeKey, ReadsOneKeyAtATime) {
  size_t used = 0;
  EXPECT_EQ(key_of("\033[Bx", &used), -80);
  EXPECT_EQ(used, 3u);
  EXPECT_EQ(key_of("ab", &used), 'a');
  EXPECT_EQ(used, 1u);
}

TEST(RenderDiff, WritesChangedCellsInColourAndTheCursor) {
  Screen now, shown;
  std::string out;
  RenderDiff(now, shown, true, out);
  EXPECT_NE(out.find("\033[1;1H\033[0;37;40m "), std::string::npos);
  ScrPut(now, 3, 5, "A\xAE", 0x1E);  // yellow on blue, and a left guillemet
  now.cursor_visible = false;
  out.clear();
  RenderDiff(now, shown, false, out);
  EXPECT_EQ(out, "\033[3;5H\033[0;93;44mA«\033[1;1H\033[?25l");
  out.clear();
  RenderDiff(now, shown, false, out);
  EXPECT_EQ(out, "");
  EXPECT_STREQ(Cp437ToUtf8(0xAF), "»");
  EXPECT_STREQ(Cp437ToUtf8(0), " ");
}

}  // namespace
