// PANELKIT's lowest layer: runs of screen cells in the three write modes, the BIOS scroll and
// cursor services, keys with the enhanced-keyboard folding and their names, DOS blocks.
#pragma once

#include <string>

#include "panelkit/panelkit.h"

namespace panelkit {

// Selectors of a cell run: character and attribute, characters only, attributes only.
constexpr char SEL_BOTH = 'B', SEL_TEXT = 'T', SEL_ATTR = 'A';

void write_cells(Panelkit& pk, int row, int col, FarPtr buf, uint32_t count, char sel);
void read_cells(Panelkit& pk, int row, int col, FarPtr buf, uint32_t count, char sel);
// One cell at (row modulo rows, column modulo columns).
void put_cell(Panelkit& pk, int row, int col, uint8_t ch, uint8_t attr);
void clear_rect(Panelkit& pk, uint8_t lines, int top, int left, int bottom, int right,
                uint8_t attr);

struct CursorState {
  uint16_t pos = 0, shape = 0;
};
void set_cursor(Panelkit& pk, int row, int col);
void set_cursor_shape(Panelkit& pk, uint8_t start, uint8_t end);
CursorState get_cursor(Panelkit& pk);
void restore_cursor(Panelkit& pk, const CursorState& c);

uint16_t read_key(Panelkit& pk, uint8_t mode);
std::string key_name(uint16_t key);
FarPtr alloc_dos_block(Panelkit& pk, uint32_t bytes);

int imod(int a, int b);  // a remainder that is never negative

}  // namespace panelkit
