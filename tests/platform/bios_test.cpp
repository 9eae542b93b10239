// The screen's two views: the text dump and the terminal rendering with colours and CP437.
#include <gtest/gtest.h>

#include "platform/bios.h"

using namespace pc;

TEST(Screen, CodePage437AsUtf8) {
  struct {
    uint8_t c;
    const char* utf8;
  } cases[] = {{'A', "A"},       {0x00, " "},      {0x01, "\u263A"}, {0x7F, "\u2302"},
               {0x80, "\u00C7"}, {0xB3, "\u2502"}, {0xC9, "\u2554"}, {0xDB, "\u2588"},
               {0xE1, "\u00DF"}, {0xFE, "\u25A0"}, {0xFF, "\u00A0"}};
  for (auto& c : cases) EXPECT_EQ(cp437_utf8(c.c), c.utf8) << int(c.c);
}

TEST(Screen, TextDumpAndAnsiRendering) {
  auto m = boot();
  FarPtr cell = cell_address(*m, 0, 1, 2);
  EXPECT_EQ(cell, FarPtr(0xB800, (80 + 2) * 2));
  wr16(*m, cell, 0x1EC9);  // yellow on blue, a double-line corner
  wr16(*m, cell + 2, 0x0741);  // grey on black
  auto rows = screen_text(*m, 0);
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[0], "");
  EXPECT_EQ(rows[1], "  \u2554A");
  std::string ansi = render_ansi(*m);
  EXPECT_NE(ansi.find("\x1b[0;93;44m\u2554\x1b[0;37;40mA"), std::string::npos);
  // Page 1 is a different part of video memory.
  EXPECT_EQ(cell_address(*m, 1, 0, 0), FarPtr(0xB800, 0x1000));
  set_video_rows(*m, 50);
  EXPECT_EQ(video_rows(*m), 50);
  EXPECT_EQ(video_pages(*m), 4);
  EXPECT_EQ(cell_address(*m, 1, 0, 0), FarPtr(0xB800, 0x2000));
}
