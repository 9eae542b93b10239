// The PSP "REXX" block reader and the video and argument helpers of cursay and scrclear.
#include "pspprogs/pspblock.h"

#include "platform/bios.h"

using pc::FarPtr;
using pc::Machine;
using pc::Regs;

namespace psp_rexx {

// Reads a program's arguments from the block in its PSP and drives the screen through INT 10h and
// the BIOS data area. DOS function 51h gives the PSP segment in BX. The other fields are filled in
// even when the signature is missing, so callers test present before they use them. Screen holds
// addresses, not values, apart from rows, so screen_init must run before the helpers that take a
// Screen.
PspRexxBlock read_block(Machine& m) {
  Regs r;
  r.ax = 0x5100;
  pc::int_call(m, 0x21, r);
  PspRexxBlock b;
  b.psp = r.bx;
  FarPtr p(b.psp, 0);
  b.present = pc::far_read(m, p + kBlock, 4) == "REXX";
  b.argc = pc::rd16(m, p + kArgCount);
  b.args = pc::rdfar(m, p + kArgs);
  b.result = pc::rdfar(m, p + kResult);
  return b;
}

PspArg arg(Machine& m, const PspRexxBlock& b, int i) {
  PspArg a;
  if (i < 1 || i > b.argc || b.args.null()) return a;
  FarPtr d = b.args + uint32_t((i - 1) * kArgSize);
  a.length = pc::rd16(m, d);
  a.text = pc::rdfar(m, d + 2);
  // A null text pointer counts as an omitted argument, so callers need only test length.
  if (a.text.null()) a.length = 0;
  return a;
}

void screen_init(Machine& m, Screen& s) {
  s.cursor_pos = FarPtr(0x0040, 0x0050);
  s.active_page = FarPtr(0x0040, 0x0062);
  s.columns = FarPtr(0x0040, 0x004A);
  Regs r;
  r.ax = 0x1200;
  r.bx = 0xFF10;
  pc::int_call(m, 0x10, r);
  // BH still FFh means the BIOS lacks this EGA call, and 25 rows are assumed. Otherwise the byte
  // at 0040:0084 holds the last row's number: 24 gives 25.
  s.rows = r.bh() != 0xFF ? pc::rd8(m, FarPtr(0x0040, 0x0084)) + 1 : 25;
}

int screen_columns(Machine& m, const Screen& s) { return pc::rd16(m, s.columns); }

void get_cursor(Machine& m, const Screen& s, int& col, int& row) {
  uint8_t page = pc::rd8(m, s.active_page) & 7;
  // One word for each of eight pages, column in the low byte: 0C05h is row 12, column 5.
  uint16_t pos = pc::rd16(m, s.cursor_pos + uint32_t(page * 2));
  col = pos & 0xFF;
  row = pos >> 8;
}

void set_cursor(Machine& m, const Screen& s, int col, int row) {
  Regs r;
  r.ax = 0x0200;
  r.set_bh(pc::rd8(m, s.active_page));
  r.set_dh(uint8_t(row));
  r.set_dl(uint8_t(col));
  pc::int_call(m, 0x10, r);
}

void scroll_up(Machine& m, const Screen& s, uint8_t attr) {
  Regs r;
  r.ax = 0x0601;
  r.set_bh(attr);
  r.cx = 0;
  r.set_dh(uint8_t(s.rows - 1));
  r.set_dl(uint8_t(screen_columns(m, s) - 1));
  pc::int_call(m, 0x10, r);
}

void write_cell(Machine& m, const Screen& s, uint8_t ch, uint8_t attr) {
  Regs r;
  r.ax = uint16_t(0x0900 | ch);
  r.set_bh(pc::rd8(m, s.active_page));
  r.set_bl(attr);
  r.cx = 1;
  pc::int_call(m, 0x10, r);
}

void beep(Machine& m, const Screen& s) {
  Regs r;
  r.ax = 0x0E07;
  r.set_bh(pc::rd8(m, s.active_page));
  pc::int_call(m, 0x10, r);
}

void clear_region(Machine& m, uint8_t attr, int left, int top, int bottom, int right) {
  Regs r;
  r.set_ah(0x06);
  // Scrolling by the full height blanks the region: top 5 and bottom 9 give 5 lines.
  r.set_al(uint8_t(bottom - top + 1));
  r.set_bh(attr);
  r.set_ch(uint8_t(top));
  r.set_cl(uint8_t(left));
  r.set_dh(uint8_t(bottom));
  r.set_dl(uint8_t(right));
  pc::int_call(m, 0x10, r);
}

bool is_number(Machine& m, uint16_t len, FarPtr text) {
  bool seen = false, ended = false;
  for (uint32_t i = 0; i < len; ++i) {
    uint8_t c = pc::rd8(m, text + i);
    if (c >= '0' && c <= '9') {
      // " 12 " passes and "1 2" fails; blanks alone pass too, with the value 0.
      if (ended) return false;  // a second group of digits
      seen = true;
    } else if (c == ' ') {
      if (seen) ended = true;
    } else {
      return false;
    }
  }
  return true;
}

unsigned number_value(Machine& m, uint16_t len, FarPtr text) {
  unsigned v = 0;
  for (uint32_t i = 0; i < len; ++i) {
    uint8_t c = pc::rd8(m, text + i);
    // Held at 65535, the sum cannot wrap, so an overlong number still fails number_arg's limit.
    if (c >= '0' && c <= '9')
      v = v * 10 + unsigned(c - '0') > 0xFFFF ? 0xFFFF : v * 10 + unsigned(c - '0');
  }
  return v;
}

bool number_arg(Machine& m, const PspRexxBlock& b, int i, unsigned limit, unsigned& value) {
  PspArg a = arg(m, b, i);
  if (a.length == 0) return true;  // omitted: the default stands
  if (!is_number(m, a.length, a.text)) return false;
  unsigned v = number_value(m, a.length, a.text);
  // The limit is exclusive: with 25 rows, 24 passes and 25 does not. On failure value keeps its
  // default.
  if (v >= limit) return false;
  value = v;
  return true;
}

}  // namespace psp_rexx
