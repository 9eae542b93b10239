// PANELKIT's window engine: windows of cells in the work area, larger than their visible part,
// each with a copy of the screen it covers and a list of input fields.  Rows and columns here
// are 0-based.
#pragma once

#include <string>

#include "panelkit/panelkit.h"

namespace panelkit {

// A window record, in the work area.
namespace win {
constexpr uint16_t srow = 0, scol = 2, vrow = 4, vcol = 6, rows = 8, cols = 10, brows = 12,
                   bcols = 14, first = 16, last = 20, current = 24, saved = 28, cells = 32,
                   attr = 36, insert = 37, flags = 38, keymode = 39, size = 40;
constexpr uint8_t F_ENTER_NEXT = 0x10, F_CHAINED = 0x20, F_HIDDEN = 0x40, F_RESTORED = 0x80;
}  // namespace win
// A field record: name length + 19 bytes.
namespace fld {
constexpr uint16_t next = 0, prev = 4, row = 8, col = 10, width = 12, pos = 14, attr = 16,
                   pad = 17, name = 18, fixed = 19;
}

// Fields of records, read and written in the image.
uint16_t get16(Panelkit& pk, FarPtr rec, uint16_t off);
void set16(Panelkit& pk, FarPtr rec, uint16_t off, uint16_t v);
uint8_t get8(Panelkit& pk, FarPtr rec, uint16_t off);
void set8(Panelkit& pk, FarPtr rec, uint16_t off, uint8_t v);
FarPtr getfar(Panelkit& pk, FarPtr rec, uint16_t off);
void setfar(Panelkit& pk, FarPtr rec, uint16_t off, FarPtr v);

// The most bytes one heap block gives.
constexpr uint32_t kMaxBlockBytes = 65532;

FarPtr win_create(Panelkit& pk, int srow, int scol, int height, int width, int brows, int bcols,
                  uint8_t attr);
void win_put_text(Panelkit& pk, FarPtr w, FarPtr text, uint32_t tlen, int row, int col,
                  int width, uint8_t attr, uint8_t pad);
void win_write_wrapped(Panelkit& pk, FarPtr w, FarPtr text, uint32_t tlen, int row, int col,
                       int width, uint8_t attr, uint8_t pad);
void win_put_cells(Panelkit& pk, FarPtr w, int row, int col, FarPtr data, uint32_t count,
                   char kind);
uint32_t win_get_cells(Panelkit& pk, FarPtr w, int row, int col, FarPtr dest, uint32_t count,
                       char kind);
void win_refresh(Panelkit& pk, FarPtr w, int row, int col, uint32_t count);
void win_set_attr(Panelkit& pk, FarPtr w, int row, int col, int count, uint8_t attr);
void win_clear(Panelkit& pk, FarPtr w, uint8_t attr, uint8_t pad, int row, int col, int rows,
               int cols);
void win_border(Panelkit& pk, FarPtr w, int top, int right, int bottom, int left, uint8_t attr);
int win_move(Panelkit& pk, FarPtr w, int srow, int scol);
void win_scroll_view(Panelkit& pk, FarPtr w, int drow, int dcol);
void win_hide(Panelkit& pk, FarPtr w, bool restore);
void win_show(Panelkit& pk, FarPtr w);
void win_close(Panelkit& pk, FarPtr w, bool restore);
FarPtr field_add(Panelkit& pk, FarPtr w, const std::string& name, int row, int col, int width,
                 uint8_t attr, uint8_t pad);
void field_remove(Panelkit& pk, FarPtr w, FarPtr f);

}  // namespace panelkit
