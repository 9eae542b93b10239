// The window engine: creating windows in the work area, writing their cell buffers, drawing
// what is visible, borders, moving, hiding, closing, and the input-field lists.
#include "panelkit/engine.h"

#include <algorithm>

#include "panelkit/screen.h"

namespace panelkit {

// Keeps windows as records and cell buffers inside the machine's memory and paints their visible
// part on the screen. A window owns two blocks: cells, the full brows by bcols buffer, and saved,
// the rows by cols patch of screen it covers. Text is stored in the buffer whether or not it
// shows, so a hidden window still takes writes and win_show can paint them later. F_HIDDEN and
// F_RESTORED tell win_move, win_show and win_close whether the covered patch is already back on
// the screen. Fields hang off the window record as a doubly linked list and are freed with it.
uint16_t get16(Panelkit& pk, FarPtr rec, uint16_t off) { return pc::rd16(pk.m, rec + off); }
void set16(Panelkit& pk, FarPtr rec, uint16_t off, uint16_t v) { pc::wr16(pk.m, rec + off, v); }
uint8_t get8(Panelkit& pk, FarPtr rec, uint16_t off) { return pc::rd8(pk.m, rec + off); }
void set8(Panelkit& pk, FarPtr rec, uint16_t off, uint8_t v) { pc::wr8(pk.m, rec + off, v); }
FarPtr getfar(Panelkit& pk, FarPtr rec, uint16_t off) { return pc::rdfar(pk.m, rec + off); }
void setfar(Panelkit& pk, FarPtr rec, uint16_t off, FarPtr v) { pc::wrfar(pk.m, rec + off, v); }

namespace {

// The window's numbers, read once per operation.
struct Win {
  // srow and scol place the window on the screen; vrow and vcol name the buffer cell shown at its
  // top left corner; rows by cols is the visible size, brows by bcols the buffer size.
  int srow, scol, vrow, vcol, rows, cols, brows, bcols;
  uint8_t attr, flags;
  FarPtr cells, saved;
};

// Gives a snapshot: later writes to the record do not reach a Win already loaded, so code that
// changes the record and then draws has to load again.
Win load(Panelkit& pk, FarPtr w) {
  return {get16(pk, w, win::srow),  get16(pk, w, win::scol),  get16(pk, w, win::vrow),
          get16(pk, w, win::vcol),  get16(pk, w, win::rows),  get16(pk, w, win::cols),
          get16(pk, w, win::brows), get16(pk, w, win::bcols), get8(pk, w, win::attr),
          get8(pk, w, win::flags),  getfar(pk, w, win::cells), getfar(pk, w, win::saved)};
}

// A cell takes two bytes and a buffer row is bcols cells long, not cols: with bcols 80, row 2 and
// column 5 lie at (2 * 80 + 5) * 2 = 330. Nothing is checked here; callers bound row and col
// first.
FarPtr cell_at(const Win& x, int row, int col) {
  return x.cells + uint32_t((row * x.bcols + col) * 2);
}

bool hidden(const Win& x) { return x.flags & win::F_HIDDEN; }

// Redraws one buffer row when it lies in the viewport: the buffer's cells from the viewport
// column, then blanks in the window's attribute to the window's edge.
void draw_row(Panelkit& pk, const Win& x, int brow) {
  if (hidden(x) || brow < x.vrow || brow >= x.vrow + x.rows) return;
  int sr = x.srow + brow - x.vrow;
  // The viewport may reach past the buffer's right edge. With bcols 80, vcol 70 and cols 20, ten
  // cells come from the buffer and the loop below blanks the other ten.
  int shown = std::min(x.cols, x.bcols - x.vcol);
  if (brow < x.brows && shown > 0) {
    write_cells(pk, sr, x.scol, cell_at(x, brow, x.vcol), uint32_t(shown), SEL_BOTH);
  } else {
    // A row below the buffer, or a viewport wholly to its right, has no cells to copy, so the
    // blanks start at column 0.
    shown = 0;
  }
  for (int c = shown; c < x.cols; ++c) put_cell(pk, sr, x.scol + c, ' ', x.attr);
}

// The saved block is packed by the visible width, so row r starts at r * cols * 2, unlike cells,
// whose rows are bcols wide. saved_to_screen must use the same layout.
void screen_to_saved(Panelkit& pk, const Win& x) {
  for (int r = 0; r < x.rows; ++r)
    read_cells(pk, x.srow + r, x.scol, x.saved + uint32_t(r * x.cols * 2), uint32_t(x.cols),
               SEL_BOTH);
}

void saved_to_screen(Panelkit& pk, const Win& x) {
  for (int r = 0; r < x.rows; ++r)
    write_cells(pk, x.srow + r, x.scol, x.saved + uint32_t(r * x.cols * 2), uint32_t(x.cols),
                SEL_BOTH);
}

void fill_cells(Panelkit& pk, FarPtr at, uint32_t n, uint8_t ch, uint8_t attr) {
  // The character is the low byte and the attribute the high one: a space in attribute 0x1F is
  // stored as 0x1F20.
  for (uint32_t i = 0; i < n; ++i) pc::wr16(pk.m, at + 2 * i, uint16_t((attr << 8) | ch));
}

// Writes text then pad into width cells from (row, col), running on through the buffer.
void store_text(Panelkit& pk, const Win& x, FarPtr text, uint32_t tlen, int row, int col,
                uint32_t width, uint8_t attr, uint8_t pad) {
  FarPtr at = cell_at(x, row, col);
  for (uint32_t i = 0; i < width; ++i) {
    // Text longer than width is cut and shorter text is padded. With tlen 0 the pointer is never
    // read, which lets callers pass a null text to blank cells.
    uint8_t ch = i < tlen ? pc::rd8(pk.m, text + i) : pad;
    pc::wr16(pk.m, at + 2 * i, uint16_t((attr << 8) | ch));
  }
}

}  // namespace

FarPtr win_create(Panelkit& pk, int srow, int scol, int height, int width, int brows, int bcols,
                  uint8_t attr) {
  Machine& m = pk.m;
  if (srow < 0 || scol < 0 || srow >= pk.rows || scol >= pk.cols || height <= 0 || width <= 0 ||
      brows <= 0 || bcols <= 0)
    return FarPtr();
  // The visible part is cut at the screen's edge: on 25 rows, srow 20 and height 10 leave 5 rows.
  // The buffer is then raised to at least that size, so a new window is filled by its buffer.
  int rows = std::min(height, pk.rows - srow), cols = std::min(width, pk.cols - scol);
  brows = std::max(brows, rows);
  bcols = std::max(bcols, cols);
  // Computed in 64 bits so that large arguments cannot wrap round and slip under the limit. At 80
  // columns, 409 rows take 65440 bytes and pass, while 410 take 65600 and are refused.
  uint64_t cell_bytes = uint64_t(brows) * uint64_t(bcols) * 2;
  if (cell_bytes > kMaxBlockBytes) return FarPtr();
  // The list heads, current, insert, flags and keymode are not set below, so the record has to
  // start out zeroed: no fields, not hidden, nothing restored.
  FarPtr w = wa_calloc(m, pk.wa, 1, win::size);
  if (w.null()) return w;
  FarPtr cells = wa_alloc(m, pk.wa, uint32_t(cell_bytes));
  // saved stays null when cells could not be had, so the one test that follows covers both
  // failures and gives back what was taken.
  FarPtr saved = cells.null() ? FarPtr() : wa_alloc(m, pk.wa, uint32_t(rows * cols * 2));
  if (saved.null()) {
    wa_free(m, pk.wa, cells);
    wa_free(m, pk.wa, w);
    return FarPtr();
  }
  // The order matches the record's offsets 0 to 14 in steps of two, which is what lets the loop
  // write offset 2 * i. Reordering the values or the win constants breaks it.
  const uint16_t v[] = {uint16_t(srow), uint16_t(scol), 0, 0, uint16_t(rows), uint16_t(cols),
                        uint16_t(brows), uint16_t(bcols)};
  for (int i = 0; i < 8; ++i) set16(pk, w, uint16_t(2 * i), v[i]);
  setfar(pk, w, win::cells, cells);
  setfar(pk, w, win::saved, saved);
  set8(pk, w, win::attr, attr);
  fill_cells(pk, cells, uint32_t(brows) * uint32_t(bcols), ' ', attr);
  Win x = load(pk, w);
  // The covered screen has to be copied before clear_rect paints over it; in the other order,
  // saved would hold the window's own blanks.
  screen_to_saved(pk, x);
  clear_rect(pk, 0, srow, scol, srow + rows - 1, scol + cols - 1, attr);
  return w;
}

void win_put_text(Panelkit& pk, FarPtr w, FarPtr text, uint32_t tlen, int row, int col,
                  int width, uint8_t attr, uint8_t pad) {
  if (w.null()) return;
  Win x = load(pk, w);
  if (row < 0 || col < 0 || row >= x.brows || col >= x.bcols || width <= 0) return;
  width = std::min(width, x.bcols - col);  // the text never leaves its row
  // The buffer is written before the visibility test, so text put into a hidden window or outside
  // the viewport appears once that part is shown.
  store_text(pk, x, text, tlen, row, col, uint32_t(width), attr, pad);
  if (hidden(x) || row < x.vrow || row >= x.vrow + x.rows || col < x.vcol ||
      col >= x.vcol + x.cols)
    return;
  // Cuts the drawn part at the viewport's right edge. With vcol 5, cols 10, col 12 and width 8,
  // the buffer takes 8 cells and the screen 5 + 10 - 12 = 3.
  int n = std::min(width, x.vcol + x.cols - col);
  write_cells(pk, x.srow + row - x.vrow, x.scol + col - x.vcol, cell_at(x, row, col),
              uint32_t(n), SEL_BOTH);
}

void win_write_wrapped(Panelkit& pk, FarPtr w, FarPtr text, uint32_t tlen, int row, int col,
                       int width, uint8_t attr, uint8_t pad) {
  if (w.null()) return;
  Win x = load(pk, w);
  if (row < 0 || col < 0 || row >= x.brows || col >= x.bcols || width <= 0) return;
  // The room runs from the start cell to the end of the whole buffer, since this text may continue
  // on the next rows. In a 10 by 20 buffer, row 9 and column 15 leave 5 cells.
  int64_t left = int64_t(x.brows) * x.bcols - (int64_t(row) * x.bcols + col);
  width = int(std::min<int64_t>(width, left));
  store_text(pk, x, text, tlen, row, col, uint32_t(width), attr, pad);
  win_refresh(pk, w, row, col, uint32_t(width));
}

void win_put_cells(Panelkit& pk, FarPtr w, int row, int col, FarPtr data, uint32_t count,
                   char kind) {
  if (w.null()) return;
  Win x = load(pk, w);
  if (row < 0 || col < 0 || row >= x.brows || col >= x.bcols) return;
  uint32_t left = uint32_t(x.brows * x.bcols - (row * x.bcols + col));
  // count is in cells for each kind; data holds two bytes per cell for 'b' and one for the others.
  count = std::min(count, left);
  FarPtr at = cell_at(x, row, col);
  for (uint32_t i = 0; i < count; ++i) {
    if (kind == 'b') {
      pc::wr16(pk.m, at + 2 * i, pc::rd16(pk.m, data + 2 * i));
    } else {
      // Kind 'a' replaces the attribute bytes and leaves the characters alone; a kind other than
      // 'a' or 'b' replaces the characters and keeps the attributes.
      pc::wr8(pk.m, at + 2 * i + (kind == 'a' ? 1 : 0), pc::rd8(pk.m, data + i));
    }
  }
  win_refresh(pk, w, row, col, count);
}

uint32_t win_get_cells(Panelkit& pk, FarPtr w, int row, int col, FarPtr dest, uint32_t count,
                       char kind) {
  if (w.null()) return 0;
  Win x = load(pk, w);
  if (row < 0 || col < 0 || row >= x.brows || col >= x.bcols) return 0;
  uint32_t left = uint32_t(x.brows * x.bcols - (row * x.bcols + col));
  count = std::min(count, left);
  FarPtr at = cell_at(x, row, col);
  for (uint32_t i = 0; i < count; ++i) {
    if (kind == 'b')
      pc::wr16(pk.m, dest + 2 * i, pc::rd16(pk.m, at + 2 * i));
    else
      pc::wr8(pk.m, dest + i, pc::rd8(pk.m, at + 2 * i + (kind == 'a' ? 1 : 0)));
  }
  // The result is in bytes written to dest, not cells: 10 cells give 20 for 'b' and 10 otherwise.
  return kind == 'b' ? count * 2 : count;
}

void win_refresh(Panelkit& pk, FarPtr w, int row, int col, uint32_t count) {
  if (w.null()) return;
  Win x = load(pk, w);
  if (hidden(x)) return;
  // Rounds up to the number of buffer rows the run touches, and each is redrawn whole. With bcols
  // 80, col 75 and count 10, (75 + 10 + 79) / 80 gives 2 rows.
  uint32_t touched = (uint32_t(col) + count + uint32_t(x.bcols) - 1) / uint32_t(x.bcols);
  for (uint32_t i = 0; i < touched && row + int(i) < x.brows; ++i) draw_row(pk, x, row + int(i));
}

void win_set_attr(Panelkit& pk, FarPtr w, int row, int col, int count, uint8_t attr) {
  if (w.null()) return;
  Win x = load(pk, w);
  if (row < 0 || col < 0 || row >= x.brows || col >= x.bcols || count <= 0) return;
  int n = std::min(count, x.bcols - col);
  // Only the odd byte of each cell changes, so the text stays; the visible cells are then copied
  // again from the buffer.
  for (int i = 0; i < n; ++i) pc::wr8(pk.m, cell_at(x, row, col + i) + 1, attr);
  if (hidden(x) || row < x.vrow || row >= x.vrow + x.rows || col < x.vcol ||
      col >= x.vcol + x.cols)
    return;
  n = std::min(n, x.vcol + x.cols - col);
  write_cells(pk, x.srow + row - x.vrow, x.scol + col - x.vcol, cell_at(x, row, col),
              uint32_t(n), SEL_BOTH);
}

void win_clear(Panelkit& pk, FarPtr w, uint8_t attr, uint8_t pad, int row, int col, int rows,
               int cols) {
  if (w.null()) return;
  Win x = load(pk, w);
  if (row < 0 || col < 0 || rows < 0 || cols < 0 || row >= x.srow + x.rows ||
      col >= x.scol + x.cols)
    return;
  // Rows past the buffer take no text: the count stops there.
  rows = std::min(rows, std::max(x.brows - row, 0));
  // The null text makes win_put_text write nothing but pad, and it also cuts cols at the buffer's
  // right edge.
  for (int i = 0; i < rows; ++i) win_put_text(pk, w, FarPtr(), 0, row + i, col, cols, attr, pad);
}

namespace {

// Corner pairs by horizontal style (rows) and vertical style (columns), for the top and the
// bottom line.
const uint8_t kTop[3][3][2] = {{{0x20, 0x20}, {0xB3, 0xB3}, {0xBA, 0xBA}},
                               {{0xC4, 0xC4}, {0xDA, 0xBF}, {0xD6, 0xB7}},
                               {{0xCD, 0xCD}, {0xD5, 0xB8}, {0xC9, 0xBB}}};
const uint8_t kBottom[3][3][2] = {{{0x20, 0x20}, {0xB3, 0xB3}, {0xBA, 0xBA}},
                                  {{0xC4, 0xC4}, {0xC0, 0xD9}, {0xD3, 0xBD}},
                                  {{0xCD, 0xCD}, {0xD4, 0xBE}, {0xC8, 0xBC}}};

}  // namespace

// The four styles index the tables unchecked, so each must be 0 to 2. Plain edges come from the
// same tables as the corners: a side is the entry with horizontal style 0, a top or bottom line
// the one with vertical style 0. In a window one row high the bottom corners are set last and win.
void win_border(Panelkit& pk, FarPtr w, int top, int right, int bottom, int left, uint8_t attr) {
  if (w.null()) return;
  Win x = load(pk, w);
  // The frame lies on the outermost visible cells; the buffer is taken as rows of the
  // visible width.
  auto set = [&](int r, int c, uint8_t ch) {
    pc::wr16(pk.m, x.cells + uint32_t((r * x.cols + c) * 2), uint16_t((attr << 8) | ch));
    if (!hidden(x)) put_cell(pk, x.srow + r, x.scol + c, ch, attr);
  };
  const int last_r = x.rows - 1, last_c = x.cols - 1;
  if (x.rows > 2)
    for (int r = 1; r < last_r; ++r) {
      set(r, 0, kTop[0][left][0]);
      set(r, last_c, kTop[0][right][0]);
    }
  set(0, 0, kTop[top][left][0]);
  set(0, last_c, kTop[top][right][1]);
  set(last_r, 0, kBottom[bottom][left][0]);
  set(last_r, last_c, kBottom[bottom][right][1]);
  if (x.cols > 2)
    for (int c = 1; c < last_c; ++c) {
      set(0, c, kTop[top][0][0]);
      set(last_r, c, kBottom[bottom][0][0]);
    }
}

int win_move(Panelkit& pk, FarPtr w, int srow, int scol) {
  if (w.null()) return 0;
  Win x = load(pk, w);
  // The window must fit whole at its new place; otherwise nothing changes and the result is 0.
  // win_create, by contrast, cuts the window to fit.
  if (srow < 0 || scol < 0 || srow + x.rows > pk.rows || scol + x.cols > pk.cols) return 0;
  bool was_restored = x.flags & win::F_RESTORED;
  // Hiding has to come before the new coordinates are stored, because the saved patch goes back to
  // the place the record names. win_show then saves the new surroundings and redraws. A window
  // already restored only gets new numbers here.
  if (!was_restored) win_hide(pk, w, true);
  set16(pk, w, win::srow, uint16_t(srow));
  set16(pk, w, win::scol, uint16_t(scol));
  if (!was_restored) win_show(pk, w);
  return 1;
}

void win_scroll_view(Panelkit& pk, FarPtr w, int drow, int dcol) {
  if (w.null()) return;
  Win x = load(pk, w);
  // The viewport's corner always stays on a buffer cell. It may stand so near the end that part of
  // the window lies past the buffer, which draw_row fills with blanks.
  int vr = std::clamp(x.vrow + drow, 0, x.brows - 1), vc = std::clamp(x.vcol + dcol, 0, x.bcols - 1);
  set16(pk, w, win::vrow, uint16_t(vr));
  set16(pk, w, win::vcol, uint16_t(vc));
  x = load(pk, w);
  if (hidden(x)) return;
  for (int r = 0; r < x.rows; ++r) draw_row(pk, x, x.vrow + r);
}

// Without restore the window's image stays on the screen and only later drawing stops. With
// restore the covered patch is put back, and F_RESTORED records that saved no longer matches a
// covered area.
void win_hide(Panelkit& pk, FarPtr w, bool restore) {
  if (w.null()) return;
  Win x = load(pk, w);
  uint8_t flags = x.flags | win::F_HIDDEN;
  if (restore) {
    saved_to_screen(pk, x);
    flags |= win::F_RESTORED;
  }
  set8(pk, w, win::flags, flags);
}

void win_show(Panelkit& pk, FarPtr w) {
  if (w.null()) return;
  Win x = load(pk, w);
  // After a restore the screen below may have changed, so it is saved afresh. Without F_RESTORED
  // the window's own image may still be there, and saving it would lose the covered patch.
  if (x.flags & win::F_RESTORED) screen_to_saved(pk, x);
  set8(pk, w, win::flags, uint8_t(x.flags & ~(win::F_HIDDEN | win::F_RESTORED)));
  // A scroll by nothing serves as a full redraw; the flags must be cleared first, or it would
  // return early as hidden.
  win_scroll_view(pk, w, 0, 0);
}

void win_close(Panelkit& pk, FarPtr w, bool restore) {
  if (w.null()) return;
  Machine& m = pk.m;
  for (FarPtr f = getfar(pk, w, win::first); !f.null();) {
    // The link is read before the block is freed, since the record must not be used afterwards.
    FarPtr next = getfar(pk, f, fld::next);
    wa_free(m, pk.wa, f);
    f = next;
  }
  Win x = load(pk, w);
  wa_free(m, pk.wa, x.cells);
  // Skipped when the patch is already back, as a second copy would overwrite what has been drawn
  // there since. saved and the record are freed after this use.
  if (restore && !(x.flags & win::F_RESTORED)) saved_to_screen(pk, x);
  wa_free(m, pk.wa, x.saved);
  wa_free(m, pk.wa, w);
}

FarPtr field_add(Panelkit& pk, FarPtr w, const std::string& name, int row, int col, int width,
                 uint8_t attr, uint8_t pad) {
  if (w.null()) return FarPtr();
  Win x = load(pk, w);
  if (row < 0 || col < 0 || row >= x.brows || col >= x.bcols) return FarPtr();
  // The name follows the 18 fixed bytes and ends in a zero, hence 19 more than its length: "ab"
  // takes 21 bytes, with the zero at offset 20.
  FarPtr f = wa_alloc(pk.m, pk.wa, uint32_t(name.size() + fld::fixed));
  if (f.null()) return f;
  // Fields join at the tail, so the list keeps the order in which they were added.
  FarPtr last = getfar(pk, w, win::last);
  setfar(pk, f, fld::next, FarPtr());
  setfar(pk, f, fld::prev, last);
  if (last.null())
    setfar(pk, w, win::first, f);
  else
    setfar(pk, last, fld::next, f);
  setfar(pk, w, win::last, f);
  set16(pk, f, fld::row, uint16_t(row));
  set16(pk, f, fld::col, uint16_t(col));
  // The field is cut at the buffer's right edge, because its text lives in the window's cells and
  // not in this record.
  set16(pk, f, fld::width, uint16_t(std::min(width, x.bcols - col)));
  set16(pk, f, fld::pos, 0);
  set8(pk, f, fld::attr, attr);
  set8(pk, f, fld::pad, pad);
  pc::far_write(pk.m, f + fld::name, name);
  pc::wr8(pk.m, f + uint32_t(fld::name + name.size()), 0);
  return f;
}

void field_remove(Panelkit& pk, FarPtr w, FarPtr f) {
  if (w.null() || f.null()) return;
  bool ours = false;
  // Walks the list first, so a pointer that is not one of this window's fields changes nothing.
  for (FarPtr p = getfar(pk, w, win::first); !p.null() && !ours; p = getfar(pk, p, fld::next))
    ours = p == f;
  if (!ours) return;
  FarPtr prev = getfar(pk, f, fld::prev), next = getfar(pk, f, fld::next);
  if (prev.null())
    setfar(pk, w, win::first, next);
  else
    setfar(pk, prev, fld::next, next);
  if (next.null())
    setfar(pk, w, win::last, prev);
  else
    setfar(pk, next, fld::prev, prev);
  // Keeps the window from pointing at a freed record.
  if (getfar(pk, w, win::current) == f) setfar(pk, w, win::current, FarPtr());
  // Blanks the field's cells in the window's attribute; its place and width are read from the
  // record, so this comes before the free.
  win_put_text(pk, w, FarPtr(), 0, get16(pk, f, fld::row), get16(pk, f, fld::col),
               get16(pk, f, fld::width), get8(pk, w, win::attr), ' ');
  wa_free(pk.m, pk.wa, f);
}

}  // namespace panelkit
