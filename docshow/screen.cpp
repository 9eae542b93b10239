// The cell model of the text screen.
#include "screen.h"

namespace {
// Changes the cell grid in memory only; nothing here reaches the terminal. Rows and columns come
// in 1-based and are lowered by one to index the array. Writing and painting skip single cells
// that lie off the screen, scrolling ignores an unusable row range as a whole, and ScrRowText
// relies on a valid row.
bool on_screen(int row, int col) { return row >= 1 && row <= kRows && col >= 1 && col <= kCols; }
}  // namespace

void ScrPut(Screen& s, int row, int col, std::string_view text, uint8_t attr) {
  for (size_t i = 0; i < text.size(); ++i) {
    int c = col + static_cast<int>(i);
    if (on_screen(row, c)) s.cells[row - 1][c - 1] = {static_cast<uint8_t>(text[i]), attr};
  }
}

void ScrWrite(Screen& s, int row, int col, std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    int c = col + static_cast<int>(i);
    if (on_screen(row, c)) s.cells[row - 1][c - 1].ch = static_cast<uint8_t>(text[i]);
  }
}

void ScrPaint(Screen& s, int row, int col1, int col2, uint8_t attr) {
  for (int c = col1; c <= col2; ++c)
    if (on_screen(row, c)) s.cells[row - 1][c - 1].attr = attr;
}

void ScrScroll(Screen& s, int row1, int row2, bool up, uint8_t attr) {
  if (row1 < 1 || row2 > kRows || row1 >= row2) return;
  if (up) {
    for (int r = row1; r < row2; ++r)
      for (int c = 0; c < kCols; ++c) s.cells[r - 1][c] = s.cells[r][c];
  } else {
    // Copying starts at the bottom: for rows 3 to 5, row 4 goes to 5, then 3 to 4. The other order
    // would repeat row 3.
    for (int r = row2; r > row1; --r)
      for (int c = 0; c < kCols; ++c) s.cells[r - 1][c] = s.cells[r - 2][c];
  }
  int blank = up ? row2 : row1;
  for (int c = 0; c < kCols; ++c) s.cells[blank - 1][c] = {' ', attr};
}

std::string ScrRowText(const Screen& s, int row) {
  std::string out;
  for (int c = 0; c < kCols; ++c) out += static_cast<char>(s.cells[row - 1][c].ch);
  return out;
}
