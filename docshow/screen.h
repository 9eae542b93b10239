// The 80 by 25 text screen the viewer draws on: cells of a character and an attribute, with the
// cursor. The terminal renders it; tests read it directly.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

constexpr int kRows = 25;
constexpr int kCols = 80;

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

struct Screen {
  Cell cells[kRows][kCols];
  int cursor_row = 1, cursor_col = 1;  // 1-based
  bool cursor_visible = true;
};

// Positioned output with an attribute, clipped at column 80 (rows and columns are 1-based).
void ScrPut(Screen& s, int row, int col, std::string_view text, uint8_t attr);
// Characters only: the attributes of the cells stay.
void ScrWrite(Screen& s, int row, int col, std::string_view text);
// Paints an attribute over columns col1 to col2 of a row.
void ScrPaint(Screen& s, int row, int col1, int col2, uint8_t attr);
// Scrolls rows row1 to row2 up by one (up) or down by one; the new row is blank in `attr`.
void ScrScroll(Screen& s, int row1, int row2, bool up, uint8_t attr);
// The characters of a row, for tests and for the screen dump.
std::string ScrRowText(const Screen& s, int row);
