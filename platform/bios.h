// The simulated BIOS: data area at 0040h, video services and memory, keyboard, clock.
#pragma once

#include <ctime>
#include <deque>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace pc {

enum class Adapter { vga, ega, cga, mda };

struct BiosState {
  Adapter adapter = Adapter::vga;
  std::deque<uint16_t> keys;  // key words: scan code high, character low
  bool live = false;  // an empty key queue reads the terminal instead of halting
  int beeps = 0;
};

// BIOS data-area offsets in segment 0040h.
namespace bda {
constexpr uint16_t seg = 0x0040;
constexpr uint16_t equipment = 0x10, memory_kb = 0x13, kbd_flags = 0x17, video_mode = 0x49,
                   columns = 0x4A, page_size = 0x4C, page_start = 0x4E, cursor_pos = 0x50,
                   cursor_shape = 0x60, active_page = 0x62, crtc_port = 0x63, ticks = 0x6C,
                   break_flag = 0x71, rows_minus1 = 0x84, char_height = 0x85, ega_info = 0x87,
                   ega_switches = 0x88, kbd_enhanced = 0x96;
}  // namespace bda

void bios_init(Machine& m);

// Video model.  Rows are 25, 43 or 50 (the last two only on EGA and VGA).
uint16_t video_segment(Machine& m);
int video_rows(Machine& m);
int video_columns(Machine& m);
int video_pages(Machine& m);
void set_video_rows(Machine& m, int rows);
void set_adapter(Machine& m, Adapter a);
void set_video_mode(Machine& m, int mode);
FarPtr cell_address(Machine& m, int page, int row, int col);

// Keyboard queue.  Characters get the scan codes of a US keyboard.
uint16_t key_word_for(unsigned char c);
void queue_keys(Machine& m, const std::string& text);
// The key word a terminal's escape sequence stands for (the bytes after ESC): Esc itself for
// none, 0 for a sequence that no key sends (the terminal reader drops it).
uint16_t escape_key(const std::string& seq);

// The screen as text (code page 437 shown as UTF-8), one string per row, trailing blanks cut.
std::vector<std::string> screen_text(Machine& m, int page);
// The whole screen for a terminal: cursor home, ANSI colours, UTF-8.
std::string render_ansi(Machine& m);
std::string cp437_utf8(uint8_t c);

// Local time as DOS and the BIOS report it (the fixed clock when one is set).
void machine_time(Machine& m, std::tm& tm, int& hundredths);

}  // namespace pc
