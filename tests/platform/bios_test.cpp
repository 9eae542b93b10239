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
  // The arguments are page, row and column. Row 1, column 2 lies 82 cells into an 80-column page,
  // at two bytes a cell, so at offset 164.
  FarPtr cell = cell_address(*m, 0, 1, 2);
  EXPECT_EQ(cell, FarPtr(0xB800, (80 + 2) * 2));
  // The low byte is the character and the high byte the attribute: background in the upper digit,
  // foreground in the lower. ANSI numbers its colours in another order, so background 1 (blue)
  // turns into 44 and foreground 14 (yellow) into 93.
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
  // Fifty rows take 50 * 160 = 8000 bytes, which rounds up to a page of 2000h; four of those fill
  // the 32 KB of text memory.
  EXPECT_EQ(video_pages(*m), 4);
  EXPECT_EQ(cell_address(*m, 1, 0, 0), FarPtr(0xB800, 0x2000));
}

TEST(Keyboard, TerminalSequencesBecomeKeys) {
  // The sequence is what follows the Esc byte, so an empty one is the Esc key alone. A key holds
  // the scan code in its high byte and the character in its low byte.
  struct {
    const char* seq;
    uint16_t key;
  } cases[] = {
      {"", 0x011B},        {"[A", 0x4800},      {"OB", 0x5000},      {"[1;2C", 0x4D00},
      {"[1;5A", 0x8D00},   {"[1;5B", 0x9100},   {"[1;5C", 0x7400},   {"[1;5D", 0x7300},
      {"[1;5H", 0x7700},   {"[1;5F", 0x7500},   {"[1;3A", 0x9800},   {"[Z", 0x0F00},
      {"OP", 0x3B00},      {"[1;2P", 0x5400},   {"[1;5Q", 0x5F00},   {"[1;3S", 0x6B00},
      {"[15~", 0x3F00},    {"[15;2~", 0x5800},  {"[21;5~", 0x6700},  {"[23~", 0x8500},
      {"[24;2~", 0x8800},  {"[24;5~", 0x8A00},  {"[23;3~", 0x8B00},  {"[3~", 0x5300},
      {"OM", 0xE00D},
      // No key sends these: the reader drops them instead of taking them for Esc.
      {"[99~", 0},         {"[1;7A", 0},        {"[1;5Z", 0},        {"x", 0},
      {"[200~", 0},        {"[15;x~", 0},       {"[?1;2c", 0}};
  for (auto& c : cases) EXPECT_EQ(escape_key(c.seq), c.key) << c.seq;
}

TEST(Keyboard, ClassicFunctionsFoldTheGreyAndKeypadKeys) {
  struct {
    uint16_t queued, classic, enhanced;
  } cases[] = {{0xE00D, 0x1C0D, 0xE00D},   // keypad Enter
               {0xE00A, 0x1C0A, 0xE00A},   // Ctrl with keypad Enter
               {0xE02F, 0x352F, 0xE02F},   // keypad "/"
               {0x48E0, 0x4800, 0x48E0},   // grey Up
               {0x1C0D, 0x1C0D, 0x1C0D}};  // main Enter
  // Three copies are queued so that each of the three calls finds one, whether or not the call
  // before it took its key away. Function 01h only looks, while 00h and 10h remove what they
  // return.
  for (auto& c : cases) {
    auto m = boot();
    m->bios->keys = {c.queued, c.queued, c.queued};
    Regs r;
    r.ax = 0x0100;
    int_call(*m, 0x16, r);
    EXPECT_EQ(r.ax, c.classic) << std::hex << c.queued;
    r.ax = 0x0000;
    int_call(*m, 0x16, r);
    EXPECT_EQ(r.ax, c.classic) << std::hex << c.queued;
    r.ax = 0x1000;
    int_call(*m, 0x16, r);
    EXPECT_EQ(r.ax, c.enhanced) << std::hex << c.queued;
  }
}

TEST(Bios, DivideErrorAndCtrlBreakVectorsReturn) {
  auto m = boot();
  for (int n : {0x00, 0x1B}) {
    FarPtr v = get_vector(*m, n);
    EXPECT_EQ(rd8(*m, v), 0xCF) << n;  // an IRET
    Regs r;
    r.ax = 0x1234;
    int_call(*m, n, r);
    EXPECT_EQ(r.ax, 0x1234);
    EXPECT_FALSE(r.carry());
  }
  EXPECT_TRUE(m->faults.empty());
}
