// What cursay, scrclear and poolpeek share: the "REXX" block of their PSP, its argument
// descriptors, and (for cursay and scrclear) the video and argument helpers.
#pragma once

#include <cstdint>
#include <string>

#include "platform/machine.h"

namespace psp_rexx {

// PspRexxBlock at offset 54h of the PSP (it overlays the command-tail area).
constexpr uint16_t kBlock = 0x54, kService = 0x58, kArgCount = 0x82, kArgs = 0x84, kResult = 0x88;
// PspArg: length (16 bits), far pointer to the text.  Length 0: the argument was omitted.
constexpr uint16_t kArgSize = 6;
// ShvRequest, 22 bytes.
constexpr uint16_t kShvNext = 0, kShvNameBuf = 4, kShvName = 6, kShvValueBuf = 10, kShvValue = 12,
                   kShvNameLen = 16, kShvValueLen = 18, kShvCode = 20, kShvRc = 21, kShvSize = 22;

struct PspRexxBlock {
  uint16_t psp = 0;
  bool present = false;  // "REXX" at its start
  uint16_t argc = 0;
  pc::FarPtr args, result;
};
struct PspArg {
  uint16_t length = 0;
  pc::FarPtr text;
};

PspRexxBlock read_block(pc::Machine& m);
PspArg arg(pc::Machine& m, const PspRexxBlock& b, int i);  // i from 1; omitted when i > argc

// Screen data from the BIOS.
struct Screen {
  pc::FarPtr cursor_pos, active_page, columns;
  int rows = 25;
};
void screen_init(pc::Machine& m, Screen& s);
void get_cursor(pc::Machine& m, const Screen& s, int& col, int& row);
void set_cursor(pc::Machine& m, const Screen& s, int col, int row);
void scroll_up(pc::Machine& m, const Screen& s, uint8_t attr);
void write_cell(pc::Machine& m, const Screen& s, uint8_t ch, uint8_t attr);
void beep(pc::Machine& m, const Screen& s);
void clear_region(pc::Machine& m, uint8_t attr, int left, int top, int bottom, int right);
int screen_columns(pc::Machine& m, const Screen& s);

// True when every character is a digit or a blank and the digits form at most one group.
bool is_number(pc::Machine& m, uint16_t len, pc::FarPtr text);
// The value of a text that passed is_number; large values stay large (saturating at 65535).
unsigned number_value(pc::Machine& m, uint16_t len, pc::FarPtr text);
// Argument i as a number below limit, or the default when omitted; false when unsuitable.
bool number_arg(pc::Machine& m, const PspRexxBlock& b, int i, unsigned limit, unsigned& value);

}  // namespace psp_rexx
