// cursay: writes its text at the cursor through the video BIOS, for a calling REXX program
// that passes the text, an attribute and a scroll attribute in the PSP "REXX" block.
#include <string>

#include "platform/dos.h"
#include "pspprogs/pspblock.h"

using namespace psp_rexx;

static int cursay_main(pc::Machine& m) {
  PspRexxBlock b = read_block(m);
  if (!b.present) return 255;
  if (b.argc < 1 || b.argc > 3) return 1;
  auto put_result = [&](const std::string& s) {
    if (!b.result.null()) pc::far_write(m, b.result, s.c_str(), uint32_t(s.size() + 1));
  };
  PspArg text = arg(m, b, 1);
  if (text.length == 0) {
    put_result("0");
    return 0;
  }
  unsigned attr = 7, scroll_attr = 7;
  if (!number_arg(m, b, 2, 256, attr)) return 1;
  bool scrolling = b.argc >= 3;  // even an empty third argument turns scrolling on
  if (scrolling && !number_arg(m, b, 3, 256, scroll_attr)) return 1;

  Screen s;
  screen_init(m, s);
  int col, row;
  get_cursor(m, s, col, row);
  int cols = screen_columns(m, s);
  unsigned handled = 0;
  for (uint32_t i = 0; i < text.length; ++i) {
    uint8_t c = pc::rd8(m, text.text + i);
    switch (c) {
      case 0x07: beep(m, s); break;
      case 0x08:
        if (col > 0)
          --col;
        else if (row > 0) {
          --row;
          col = cols - 1;
        }
        break;
      case 0x0A: ++row; break;
      case 0x0D: col = 0; break;
      default: write_cell(m, s, c, uint8_t(attr)); ++col;
    }
    ++handled;
    if (col >= cols) {
      col = 0;
      ++row;
    }
    if (row >= s.rows) {
      if (!scrolling) break;
      scroll_up(m, s, uint8_t(scroll_attr));
      row = s.rows - 1;
    }
    set_cursor(m, s, col, row);
  }
  put_result(std::to_string(text.length - handled));
  return 0;
}

static pc::ProgramRegistrar reg("cursay", cursay_main, 0x0400);
