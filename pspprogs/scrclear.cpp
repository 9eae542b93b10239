// scrclear: clears a rectangle of the screen with an attribute, for a calling REXX program
// that passes attribute, top, left, bottom and right in the PSP "REXX" block.
#include "platform/dos.h"
#include "pspprogs/pspblock.h"

using namespace psp_rexx;

static int scrclear_main(pc::Machine& m) {
  PspRexxBlock b = read_block(m);
  if (!b.present) return 255;
  if (b.argc != 0 && b.argc != 1 && b.argc != 5) return 1;
  unsigned attr = 7;
  if (!number_arg(m, b, 1, 256, attr)) return 1;
  Screen s;
  screen_init(m, s);
  unsigned rows = unsigned(s.rows), cols = unsigned(screen_columns(m, s));
  unsigned top = 0, left = 0, bottom = rows - 1, right = cols - 1;
  if (b.argc == 5) {
    if (!number_arg(m, b, 2, rows, top) || !number_arg(m, b, 3, cols, left) ||
        !number_arg(m, b, 4, rows, bottom) || !number_arg(m, b, 5, cols, right))
      return 1;
  }
  if (right < left || bottom < top) return 1;
  clear_region(m, uint8_t(attr), int(left), int(top), int(bottom), int(right));
  set_cursor(m, s, int(left), int(top));
  return 0;
}

static pc::ProgramRegistrar reg("scrclear", scrclear_main, 0x0400);
