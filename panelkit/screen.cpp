// Screen cells, cursor, keys and DOS blocks for PANELKIT.
#include "panelkit/screen.h"

#include "platform/bios.h"
#include "rxint/rxint.h"

namespace panelkit {

using pc::Regs;

namespace {

// A retrace that never comes is waited for this many reads at the most.
constexpr int kRetraceReads = 64;

uint16_t bios(Panelkit& pk, int n, RegBlock in) {
  RegBlock out;
  rxint::int_call(pk.m, n, in, out);
  return out.ax;
}

int screen_columns(Panelkit& pk) {
  int c = pc::rd16(pk.m, FarPtr(pc::bda::seg, pc::bda::columns));
  return c > 0 ? c : 80;
}

void wait_retrace(Panelkit& pk) {
  uint16_t port = uint16_t(pc::rd16(pk.m, FarPtr(pc::bda::seg, pc::bda::crtc_port)) + 6);
  for (int i = 0; i < kRetraceReads && (pc::port_in(pk.m, port) & 1); ++i) {
  }
  pc::disable_interrupts(pk.m);
  for (int i = 0; i < kRetraceReads && !(pc::port_in(pk.m, port) & 1); ++i) {
  }
}

// Moves cells between video memory (page 0) and a buffer, with or without retrace waits.
void direct(Panelkit& pk, int row, int col, FarPtr buf, uint32_t count, char sel, bool write) {
  Machine& m = pk.m;
  const bool retrace = pk.write_mode == 'R';
  uint32_t at = (uint32_t(row) * uint32_t(screen_columns(pk)) + uint32_t(col)) * 2;
  for (uint32_t i = 0; i < count; ++i) {
    FarPtr v(pk.video_seg, uint16_t(at + 2 * i));
    auto move = [&](uint32_t voff, uint32_t boff) {
      if (retrace) wait_retrace(pk);
      if (write)
        pc::wr8(m, v + voff, pc::rd8(m, buf + boff));
      else
        pc::wr8(m, buf + boff, pc::rd8(m, v + voff));
      if (retrace) pc::enable_interrupts(m);
    };
    if (sel == SEL_BOTH) {
      move(0, 2 * i);
      move(1, 2 * i + 1);
    } else {
      move(sel == SEL_ATTR ? 1 : 0, i);
    }
  }
}

// Through the BIOS, one call per cell on the active page, the cursor hidden meanwhile.
void through_bios(Panelkit& pk, int row, int col, FarPtr buf, uint32_t count, char sel,
                  bool write) {
  Machine& m = pk.m;
  CursorState saved = get_cursor(pk);
  set_cursor_shape(pk, 0x20, 0x20);
  uint8_t page = pc::rd8(m, FarPtr(pc::bda::seg, pc::bda::active_page));
  const int cols = screen_columns(pk);
  for (uint32_t i = 0; i < count; ++i) {
    bios(pk, 0x10, {0x0200, uint16_t(page << 8), 0, uint16_t((row << 8) | col)});
    uint16_t here = bios(pk, 0x10, {0x0800, uint16_t(page << 8)});
    if (write) {
      uint8_t ch = sel == SEL_ATTR ? uint8_t(here) : pc::rd8(m, buf + (sel == SEL_BOTH ? 2 * i : i));
      uint8_t attr = sel == SEL_BOTH   ? pc::rd8(m, buf + 2 * i + 1)
                     : sel == SEL_ATTR ? pc::rd8(m, buf + i)
                                       : 0;
      if (sel == SEL_TEXT)
        bios(pk, 0x10, {uint16_t(0x0A00 | ch), uint16_t(page << 8), 1});
      else
        bios(pk, 0x10, {uint16_t(0x0900 | ch), uint16_t((page << 8) | attr), 1});
    } else if (sel == SEL_BOTH) {
      pc::wr16(m, buf + 2 * i, here);
    } else {
      pc::wr8(m, buf + i, sel == SEL_ATTR ? uint8_t(here >> 8) : uint8_t(here));
    }
    if (++col >= cols) {
      col = 0;
      ++row;
    }
  }
  restore_cursor(pk, saved);
}

}  // namespace

int imod(int a, int b) {
  if (b <= 0) return 0;
  int r = a % b;
  return r < 0 ? r + b : r;
}

static void move_cells(Panelkit& pk, int row, int col, FarPtr buf, uint32_t count, char sel,
                       bool write) {
  if (count == 0) return;
  if (pk.write_mode == 'B')
    through_bios(pk, row, col, buf, count, sel, write);
  else
    direct(pk, row, col, buf, count, sel, write);
}

void write_cells(Panelkit& pk, int row, int col, FarPtr buf, uint32_t count, char sel) {
  move_cells(pk, row, col, buf, count, sel, true);
}

void read_cells(Panelkit& pk, int row, int col, FarPtr buf, uint32_t count, char sel) {
  move_cells(pk, row, col, buf, count, sel, false);
}

void put_cell(Panelkit& pk, int row, int col, uint8_t ch, uint8_t attr) {
  // The cell goes through a word in the data segment, as a run of one.
  FarPtr cell = pk.data(dseg::cell);
  pc::wr8(pk.m, cell, ch);
  pc::wr8(pk.m, cell + 1, attr);
  write_cells(pk, imod(row, pk.rows), imod(col, pk.cols), cell, 1, SEL_BOTH);
}

void clear_rect(Panelkit& pk, uint8_t lines, int top, int left, int bottom, int right,
                uint8_t attr) {
  bios(pk, 0x10,
       {uint16_t(0x0600 | lines), uint16_t(attr << 8), uint16_t((top << 8) | (left & 0xFF)),
        uint16_t((bottom << 8) | (right & 0xFF))});
}

void set_cursor(Panelkit& pk, int row, int col) {
  RegBlock out;
  rxint::int_call(pk.m, 0x10, {0x0F00}, out);
  uint8_t page = uint8_t(out.bx >> 8);
  bios(pk, 0x10,
       {0x0200, uint16_t(page << 8), 0,
        uint16_t((imod(row, pk.rows) << 8) | imod(col, pk.cols))});
}

void set_cursor_shape(Panelkit& pk, uint8_t start, uint8_t end) {
  bios(pk, 0x10, {0x0100, 0, uint16_t((start << 8) | end)});
}

CursorState get_cursor(Panelkit& pk) {
  Machine& m = pk.m;
  uint8_t page = pc::rd8(m, FarPtr(pc::bda::seg, pc::bda::active_page));
  RegBlock out;
  rxint::int_call(m, 0x10, {0x0300, uint16_t(page << 8)}, out);
  CursorState c{out.dx, out.cx};
  // Some adapters report the default shape in a form that does not set it back.
  if (c.shape == 0x0067) c.shape = 0x0607;
  if (c.shape == 0x0607 && pc::rd8(m, FarPtr(pc::bda::seg, pc::bda::video_mode)) == 7)
    c.shape = 0x0B0C;
  return c;
}

void restore_cursor(Panelkit& pk, const CursorState& c) {
  uint8_t page = pc::rd8(pk.m, FarPtr(pc::bda::seg, pc::bda::active_page));
  bios(pk, 0x10, {0x0200, uint16_t(page << 8), 0, c.pos});
  bios(pk, 0x10, {0x0100, 0, c.shape});
}

uint16_t read_key(Panelkit& pk, uint8_t mode) {
  if (mode == 1 || !pk.enhanced_keyboard) return bios(pk, 0x16, {0x0000});
  uint16_t k = bios(pk, 0x16, {0x1000});
  if (mode == 2) return k;
  if (k == 0xE00D) return 0x1C0D;
  if (k == 0xE00A) return 0x1C0A;
  if (k == 0xE02F) return 0x352F;
  if ((k & 0xFF) == 0xE0 && (k >> 8)) return uint16_t(k & 0xFF00);
  return k;
}

std::string key_name(uint16_t key) {
  uint8_t ch = uint8_t(key), scan = uint8_t(key >> 8);
  if (ch == 0x1B) return "ESC";
  if (ch == 0x0D) return "ENTER";
  struct Range {
    uint8_t first, tenth, eleventh, twelfth;
    const char* prefix;
  };
  static const Range ranges[] = {{0x3B, 0x44, 0x85, 0x86, "F"},
                                 {0x54, 0x5D, 0x87, 0x88, "S-F"},
                                 {0x5E, 0x67, 0x89, 0x8A, "C-F"},
                                 {0x68, 0x71, 0x8B, 0x8C, "A-F"}};
  for (auto& r : ranges) {
    if (scan >= r.first && scan < r.first + 9) return r.prefix + std::to_string(scan - r.first + 1);
    if (scan == r.tenth) return std::string(r.prefix) + "10";
    if (scan == r.eleventh) return std::string(r.prefix) + "11";
    if (scan == r.twelfth) return std::string(r.prefix) + "12";
  }
  switch (scan) {
    case 0x49: return "PGUP";
    case 0x51: return "PGDN";
    case 0x84: return "C-PGUP";
    case 0x76: return "C-PGDN";
    default: return "OTHER";
  }
}

FarPtr alloc_dos_block(Panelkit& pk, uint32_t bytes) {
  if (bytes > 0xFFFF0) return FarPtr();
  Regs r;
  r.ax = 0x4800;
  r.bx = uint16_t((bytes + 15) / 16);
  pc::int_call(pk.m, 0x21, r);
  return r.carry() ? FarPtr() : FarPtr(r.ax, 0);
}

}  // namespace panelkit
