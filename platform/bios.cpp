// The simulated BIOS: INT 10h video, 11h equipment, 12h memory size, 16h keyboard, 1Ah clock,
// the data area those services keep, and the text dump and terminal view of video memory.
#include "platform/bios.h"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <optional>

namespace pc {

// Simulates the BIOS services on state held mostly in the BIOS data area of simulated memory, with
// the adapter kind, key queue and beep count kept beside it in m.bios. bios_init creates that
// state, installs the interrupt handlers, then selects an adapter, which sets a mode and so fills
// in the columns, page size and cursors that the later address arithmetic depends on. Screen
// output and both screen views find their cells through cell_address, so they see the same video
// memory. Keys enter one queue, from injected text or the terminal, and leave it through INT 16h.
static FarPtr B(uint16_t off) { return FarPtr(bda::seg, off); }

// Mode 7 is the monochrome text mode, with its buffer at B000h; the others use B800h. The mode
// byte must therefore be stored before video memory is addressed.
uint16_t video_segment(Machine& m) { return rd8(m, B(bda::video_mode)) == 7 ? 0xB000 : 0xB800; }
// CGA and MDA are fixed at 25 rows whatever the data area holds. For EGA and VGA the stored byte
// is one less than the count, so 24 reads as 25.
int video_rows(Machine& m) {
  if (m.bios->adapter == Adapter::cga || m.bios->adapter == Adapter::mda) return 25;
  return rd8(m, B(bda::rows_minus1)) + 1;
}
int video_columns(Machine& m) { return rd16(m, B(bda::columns)); }
// Divides the 32 KiB of text memory by the page size: 80x25 takes 4096 bytes and gives 8 pages,
// 80x50 takes 8192 and gives 4. The zero test prevents a division by zero, and the cap of 8
// matches the number of cursor slots.
int video_pages(Machine& m) {
  int size = rd16(m, B(bda::page_size));
  if (size <= 0) return 1;
  int pages = 0x8000 / size;
  if (rd8(m, B(bda::video_mode)) == 7) pages = 1;  // the monochrome adapter has 4 KiB
  return pages > 8 ? 8 : pages;
}

// A cell is two bytes, character first, then attribute. With 4096-byte pages and 80 columns, page
// 1, row 2, column 5 lies at 4096 + (2 * 80 + 5) * 2 = 4426. Nothing is clipped here, and an
// offset beyond 64 KiB wraps in the 16-bit conversion.
FarPtr cell_address(Machine& m, int page, int row, int col) {
  uint32_t off = uint32_t(page) * rd16(m, B(bda::page_size)) +
                 (uint32_t(row) * video_columns(m) + col) * 2;
  return FarPtr(video_segment(m), uint16_t(off));
}

// Fills the 32 KiB with spaces in attribute 07h, not just the active page. The segment comes from
// the current mode, so a mode change has to be recorded first.
static void clear_pages(Machine& m) {
  FarPtr base(video_segment(m), 0);
  for (uint32_t i = 0; i < 0x8000; i += 2) wr16(m, base + i, 0x0720);
}

// Takes the column count from the data area, so that must be current before the call. The page
// size is rounded up to a 4 KiB boundary: 80x43 needs 6880 bytes and gets 8192. Page 0 becomes
// active and the eight cursors go home, since old positions may not fit the new layout.
static void set_geometry(Machine& m, int rows) {
  int cols = video_columns(m);
  uint16_t size = uint16_t(((rows * cols * 2) + 0xFFF) & ~0xFFF);
  wr16(m, B(bda::page_size), size);
  wr8(m, B(bda::rows_minus1), uint8_t(rows - 1));
  wr16(m, B(bda::page_start), 0);
  wr8(m, B(bda::active_page), 0);
  for (int p = 0; p < 8; ++p) wr16(m, B(uint16_t(bda::cursor_pos + 2 * p)), 0);
}

// The adapter overrides the request: MDA gets mode 7 whatever is asked, and another adapter asked
// for mode 7 gets mode 3. Mode and columns are written before set_geometry and clear_pages, which
// read them back.
void set_video_mode(Machine& m, int mode) {
  bool mono = m.bios->adapter == Adapter::mda;
  if (mono)
    mode = 7;
  else if (mode == 7)
    mode = 3;
  wr8(m, B(bda::video_mode), uint8_t(mode));
  wr16(m, B(bda::columns), mode <= 1 ? 40 : 80);
  wr16(m, B(bda::crtc_port), mode == 7 ? 0x3B4 : 0x3D4);
  wr16(m, B(bda::cursor_shape), mode == 7 ? 0x0B0C : 0x0607);
  set_geometry(m, 25);
  clear_pages(m);
}

// Changes the row count without changing the mode, but still clears the screen and homes the
// cursors. An unsupported count becomes 25, and 50 on an EGA becomes 43.
void set_video_rows(Machine& m, int rows) {
  if (m.bios->adapter == Adapter::cga || m.bios->adapter == Adapter::mda) rows = 25;
  if (rows != 25 && rows != 43 && rows != 50) rows = 25;
  if (m.bios->adapter == Adapter::ega && rows == 50) rows = 43;
  set_geometry(m, rows);
  clear_pages(m);
}

void set_adapter(Machine& m, Adapter a) {
  // Stored first because set_video_mode, called at the end, reads it to decide which modes are
  // possible.
  m.bios->adapter = a;
  bool ega = a == Adapter::vga || a == Adapter::ega;
  uint16_t equip = rd16(m, B(bda::equipment)) & ~0x30;
  // Bits 4 and 5 of the equipment word give the initial video mode: both set for monochrome, bit 5
  // alone for 80-column colour. The old bits are cleared above so that a change of adapter cannot
  // leave a mixture.
  equip |= a == Adapter::mda ? 0x30 : 0x20;
  wr16(m, B(bda::equipment), equip);
  wr8(m, B(bda::ega_info), ega ? 0x60 : 0x00);
  wr8(m, B(bda::ega_switches), ega ? 0x09 : 0x00);
  wr16(m, B(bda::char_height), ega ? 16 : 0);
  wr8(m, B(bda::rows_minus1), ega ? 24 : 0);
  set_video_mode(m, a == Adapter::mda ? 7 : 3);
}

// ---- clock ------------------------------------------------------------------------------

void machine_time(Machine& m, std::tm& tm, int& hundredths) {
  // Fills in broken-down local time. The fixed clock makes runs repeatable, and passing it through
  // gmtime_r keeps the host's time zone from shifting it.
  time_t t;
  if (m.clock_fixed) {
    t = time_t(m.clock_value);
    hundredths = m.clock_hundredths;
    gmtime_r(&t, &tm);  // a fixed clock is given as local time already
    return;
  }
  auto now = std::chrono::system_clock::now();
  auto us = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
  t = time_t(us / 1000000);
  // The microseconds within the second, cut down to hundredths: 250000 gives 25.
  hundredths = int((us % 1000000) / 10000);
  localtime_r(&t, &tm);
}

// Packs two decimal digits into one byte, so 59 becomes 59h. The value must lie between 0 and 99.
static uint8_t bcd(int v) { return uint8_t(((v / 10) << 4) | (v % 10)); }

// ---- video services ------------------------------------------------------------------------

static FarPtr cursor_slot(int page) { return B(uint16_t(bda::cursor_pos + 2 * (page & 7))); }

// Moves a window of cells by whole rows and fills the vacated rows with spaces in the given
// attribute. Both edges are included, and the lower and right ones are clipped to the screen.
// Scrolling rows 5 to 9 up by 2 copies 7, 8 and 9 to 5, 6 and 7, then blanks 8 and 9.
static void scroll(Machine& m, int page, int lines, uint8_t attr, int top, int left, int bottom,
                   int right, bool up) {
  int rows = video_rows(m), cols = video_columns(m);
  if (bottom >= rows) bottom = rows - 1;
  if (right >= cols) right = cols - 1;
  if (top > bottom || left > right) return;
  int height = bottom - top + 1;
  // Zero means clear the window. Using the full height puts each source row outside it, so the
  // loop below writes blanks throughout.
  if (lines == 0 || lines > height) lines = height;
  uint16_t blank = uint16_t((attr << 8) | ' ');
  // Rows are visited in the direction that reads a source before it is overwritten: top down when
  // scrolling up, bottom up when scrolling down. The opposite order would smear one row over the
  // window.
  for (int i = 0; i < height; ++i) {
    int row = up ? top + i : bottom - i;
    int src = up ? row + lines : row - lines;
    bool from = up ? src <= bottom : src >= top;
    for (int c = left; c <= right; ++c)
      wr16(m, cell_address(m, page, row, c), from ? rd16(m, cell_address(m, page, src, c)) : blank);
  }
}

// Writes one character at the page's cursor and advances it, handling bell, backspace, line feed
// and carriage return as controls. Backspace moves without erasing and stops at column 0. A
// printed character replaces the character byte alone, so the cell keeps its colour.
static void teletype(Machine& m, int page, uint8_t ch) {
  uint16_t pos = rd16(m, cursor_slot(page));
  int col = pos & 0xFF, row = pos >> 8;
  int rows = video_rows(m), cols = video_columns(m);
  switch (ch) {
    // Bell returns at once, leaving the cursor and screen as they were; the count is its only
    // trace here.
    case 7: ++m.bios->beeps; return;
    case 8:
      if (col > 0) --col;
      break;
    case 10: ++row; break;
    case 13: col = 0; break;
    default:
      wr8(m, cell_address(m, page, row, col), ch);
      if (++col >= cols) {
        col = 0;
        ++row;
      }
  }
  if (row >= rows) {
    // The new bottom line takes its attribute from the old one, at the column the cursor has just
    // reached. It must be read before the scroll moves that line. After a wrap the column is 0.
    uint8_t attr = rd8(m, cell_address(m, page, rows - 1, col) + 1);
    scroll(m, page, 1, attr, 0, 0, rows - 1, cols - 1, true);
    row = rows - 1;
  }
  wr16(m, cursor_slot(page), uint16_t((row << 8) | col));
}

// Repeats a character from the cursor onwards without moving the cursor. The run continues on
// following rows and stops at the end of the screen rather than scrolling. A negative attr keeps
// the colours already there.
static void write_run(Machine& m, int page, uint8_t ch, int attr, int count) {
  uint16_t pos = rd16(m, cursor_slot(page));
  int col = pos & 0xFF, row = pos >> 8;
  int rows = video_rows(m), cols = video_columns(m);
  for (int i = 0; i < count && row < rows; ++i) {
    FarPtr cell = cell_address(m, page, row, col);
    wr8(m, cell, ch);
    if (attr >= 0) wr8(m, cell + 1, uint8_t(attr));
    if (++col >= cols) {
      col = 0;
      ++row;
    }
  }
}

// Dispatches on AH and answers in the caller's registers. Functions not handled leave the
// registers unchanged, which is how a program can tell that a service is absent.
static void int10(Machine& m, Regs& r) {
  int pages = video_pages(m);
  // Writes and cursor queries naming a page that does not exist fall back to the active page.
  // Setting the cursor or selecting a page ignores such a number instead.
  auto page_of = [&](uint8_t bh) { return bh < pages ? bh : rd8(m, B(bda::active_page)); };
  bool ega = m.bios->adapter == Adapter::vga || m.bios->adapter == Adapter::ega;
  switch (r.ah()) {
    case 0x00: {
      // Bit 7 of the mode number is dropped, so 83h selects mode 3 and still clears the screen.
      // Mode numbers other than 0 to 3 and 7 are ignored.
      int mode = r.al() & 0x7F;
      if (mode <= 3 || mode == 7) set_video_mode(m, mode);
      break;
    }
    case 0x01: wr16(m, B(bda::cursor_shape), uint16_t((r.ch() << 8) | r.cl())); break;
    case 0x02:
      if (r.bh() < pages) wr16(m, cursor_slot(r.bh()), r.dx);
      break;
    case 0x03:
      r.dx = rd16(m, cursor_slot(page_of(r.bh())));
      r.cx = rd16(m, B(bda::cursor_shape));
      break;
    case 0x05:
      if (r.al() < pages) {
        wr8(m, B(bda::active_page), r.al());
        // Keeps the display start in step with the page: page 2 with 4096-byte pages starts at
        // 2000h.
        wr16(m, B(bda::page_start), uint16_t(r.al() * rd16(m, B(bda::page_size))));
      }
      break;
    case 0x06:
    case 0x07:
      // These functions carry no page number, because BH holds the fill attribute, so they act on
      // the active page.
      scroll(m, rd8(m, B(bda::active_page)), r.al(), r.bh(), r.ch(), r.cl(), r.dh(), r.dl(),
             r.ah() == 0x06);
      break;
    case 0x08: {
      uint16_t pos = rd16(m, cursor_slot(page_of(r.bh())));
      FarPtr cell = cell_address(m, page_of(r.bh()), pos >> 8, pos & 0xFF);
      // The word read from memory is already in the order the caller expects: character in AL,
      // attribute in AH.
      r.ax = rd16(m, cell);
      break;
    }
    case 0x09: write_run(m, page_of(r.bh()), r.al(), r.bl(), r.cx); break;
    case 0x0A: write_run(m, page_of(r.bh()), r.al(), -1, r.cx); break;
    case 0x0E: teletype(m, page_of(r.bh()), r.al()); break;
    case 0x0F:
      r.set_al(rd8(m, B(bda::video_mode)));
      r.set_ah(uint8_t(video_columns(m)));
      r.set_bh(rd8(m, B(bda::active_page)));
      break;
    case 0x11:
      // A font load is modelled by its effect on the row count, which also clears the screen.
      // Older adapters ignore it.
      if (ega && r.al() == 0x12)
        set_video_rows(m, m.bios->adapter == Adapter::vga ? 50 : 43);
      else if (ega && (r.al() == 0x14 || r.al() == 0x11))
        set_video_rows(m, 25);
      break;
    case 0x12:
      // On CGA and MDA, BL keeps the 10h the caller passed in, the usual sign that no EGA or VGA
      // is present.
      if (ega && r.bl() == 0x10) {
        r.set_bh(rd8(m, B(bda::video_mode)) == 7 ? 1 : 0);
        r.set_bl(3);
        r.set_ch(0);
        r.set_cl(rd8(m, B(bda::ega_switches)) & 0x0F);
      }
      break;
    case 0x1A:
      // AL returns 1Ah as proof that the function exists. Other adapters leave AL at 0, so a
      // program probing for a VGA sees the difference.
      if (m.bios->adapter == Adapter::vga && r.al() == 0) {
        r.set_al(0x1A);
        r.set_bl(rd8(m, B(bda::video_mode)) == 7 ? 7 : 8);
        r.set_bh(0);
      }
      break;
    default: break;
  }
}

// ---- keyboard ------------------------------------------------------------------------------

uint16_t key_word_for(unsigned char c) {
  // Each string is a stretch of neighbouring keys, and first holds the scan code of its first key,
  // so the position gives the rest. For 'w', row 10h plus position 1 gives 11h and the result
  // 1177h. The shifted strings line up with the plain ones, so both characters of a key share its
  // scan code.
  static const char* rows[] = {"1234567890-=", "qwertyuiop[]", "asdfghjkl;'`", "\\zxcvbnm,./"};
  static const char* shifted[] = {"!@#$%^&*()_+", "QWERTYUIOP{}", "ASDFGHJKL:\"~", "|ZXCVBNM<>?"};
  static const int first[] = {0x02, 0x10, 0x1E, 0x2B};
  switch (c) {
    // Carriage return and line feed both become Enter, so a newline in queued text works as the
    // key does.
    case 13:
    case 10: return 0x1C0D;
    case 8:
    case 127: return 0x0E08;
    case 9: return 0x0F09;
    case 27: return 0x011B;
    case ' ': return 0x3920;
  }
  for (int i = 0; i < 4; ++i) {
    const char* p = strchr(rows[i], c);
    // strchr also finds the terminating zero, so character 0 has to be excluded or it would match
    // a position past the last key.
    if (!p || !c) p = nullptr;
    const char* q = c ? strchr(shifted[i], c) : nullptr;
    if (p) return uint16_t(((first[i] + (p - rows[i])) << 8) | c);
    if (q) return uint16_t(((first[i] + (q - shifted[i])) << 8) | c);
  }
  // Control characters borrow the scan code of their letter: 3 looks up 'c', takes 2Eh from it and
  // gives 2E03h. Backspace, Tab, line feed and Enter never get here because the switch has already
  // answered them.
  if (c >= 1 && c <= 26) return uint16_t((key_word_for(uint8_t('a' + c - 1)) & 0xFF00) | c);
  return c;  // no key of its own: an Alt+keypad character
}

void queue_keys(Machine& m, const std::string& text) {
  for (unsigned char c : text) m.bios->keys.push_back(key_word_for(c));
}

// The key word of a terminal's escape sequence (the text after ESC): 011Bh for a lone Esc, 0
// for a sequence that no key sends.  Modifiers come as ";2" (Shift), ";3" (Alt), ";5" (Ctrl).
uint16_t escape_key(const std::string& seq) {
  // Nothing after ESC means the Esc key itself was pressed.
  if (seq.empty()) return 0x011B;
  static const struct {
    const char* seq;
    uint16_t key;
  } plain[] = {{"[A", 0x4800},   {"[B", 0x5000},   {"[C", 0x4D00},   {"[D", 0x4B00},
               {"[H", 0x4700},   {"[F", 0x4F00},   {"OH", 0x4700},   {"OF", 0x4F00},
               {"[1~", 0x4700},  {"[4~", 0x4F00},  {"[5~", 0x4900},  {"[6~", 0x5100},
               {"[2~", 0x5200},  {"[3~", 0x5300},  {"[Z", 0x0F00},   {"OA", 0x4800},
               {"OB", 0x5000},   {"OC", 0x4D00},   {"OD", 0x4B00},   {"OM", 0xE00D}};
  for (auto& e : plain)
    if (seq == e.seq) return e.key;
  // Function keys F1 to F12: the final character or number of each, then its scan codes
  // plain, with Shift, Ctrl and Alt.
  static const struct {
    const char* id;
    uint8_t plain, shift, ctrl, alt;
  } fkeys[] = {{"P", 0x3B, 0x54, 0x5E, 0x68},  {"Q", 0x3C, 0x55, 0x5F, 0x69},
               {"R", 0x3D, 0x56, 0x60, 0x6A},  {"S", 0x3E, 0x57, 0x61, 0x6B},
               {"15", 0x3F, 0x58, 0x62, 0x6C}, {"17", 0x40, 0x59, 0x63, 0x6D},
               {"18", 0x41, 0x5A, 0x64, 0x6E}, {"19", 0x42, 0x5B, 0x65, 0x6F},
               {"20", 0x43, 0x5C, 0x66, 0x70}, {"21", 0x44, 0x5D, 0x67, 0x71},
               {"23", 0x85, 0x87, 0x89, 0x8B}, {"24", 0x86, 0x88, 0x8A, 0x8C}};
  // Cursor keys by final character, with their modified forms.
  static const struct {
    char fin;
    uint8_t plain, ctrl, alt;  // with Shift the plain key
  } cursor[] = {{'A', 0x48, 0x8D, 0x98}, {'B', 0x50, 0x91, 0xA0}, {'C', 0x4D, 0x74, 0x9D},
                {'D', 0x4B, 0x73, 0x9B}, {'H', 0x47, 0x77, 0x97}, {'F', 0x4F, 0x75, 0x9F}};
  auto pick = [](int mod, uint8_t plain, uint8_t shift, uint8_t ctrl, uint8_t alt) -> uint16_t {
    // Modifiers other than none, Shift, Ctrl or Alt yield scan code 0. The result is then 0, which
    // the caller treats as no key.
    uint8_t sc = mod == 1 ? plain : mod == 2 ? shift : mod == 5 ? ctrl : mod == 3 ? alt : 0;
    return uint16_t(sc << 8);
  };
  if (seq.size() == 2 && seq[0] == 'O')  // F1 to F4 unmodified
    for (auto& f : fkeys)
      if (f.id[0] == seq[1] && !f.id[1]) return pick(1, f.plain, 0, 0, 0);
  if (seq.size() < 3 || seq[0] != '[') return 0;
  // "[n~", "[n;m~", "[1;mX": n the key's number, m the modifier.
  std::string body = seq.substr(1, seq.size() - 2);
  // The final character is split off and the rest parted at the semicolon. "[15;2~" gives number
  // 15 and modifier 2, so Shift+F5, 5800h; "[1;5A" gives number 1, modifier 5 and final A, so
  // Ctrl+Up, 8D00h.
  char fin = seq.back();
  std::string num = body, modtext = "1";
  if (auto semi = body.find(';'); semi != std::string::npos) {
    num = body.substr(0, semi);
    modtext = body.substr(semi + 1);
  }
  // Checks before std::stoi, which throws on text without a leading number or on overflow. One or
  // two characters beginning with a digit can do neither.
  if (modtext.empty() || modtext.size() > 2 || !isdigit(uint8_t(modtext[0]))) return 0;
  int mod = std::stoi(modtext);
  if (fin == '~') {
    for (auto& f : fkeys)
      if (num == f.id) return pick(mod, f.plain, f.shift, f.ctrl, f.alt);
    return 0;
  }
  // Sequences ending in a letter carry a fixed 1 as their number; the letter identifies the key,
  // first among F1 to F4, then among the cursor keys.
  if (num != "1") return 0;
  for (auto& f : fkeys)
    if (f.id[0] == fin && !f.id[1]) return pick(mod, f.plain, f.shift, f.ctrl, f.alt);
  for (auto& c : cursor)
    if (c.fin == fin) return pick(mod, c.plain, c.plain, c.ctrl, c.alt);
  return 0;
}

// While a key is read the terminal is in key mode (no line editing, no echo). A signal that
// ends pcsim meanwhile (Ctrl-C, a kill) gives the terminal its settings back first, then ends
// it as it would have.
static termios key_mode_saved;
// Shared with a signal handler, hence volatile sig_atomic_t. It is nonzero while the saved
// settings are the ones to restore.
static volatile sig_atomic_t in_key_mode = 0;
static constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// The default action is put back before the signal is raised again, so the process ends with the
// status its parent expects from that signal.
static void end_in_key_mode(int sig) {
  if (in_key_mode) tcsetattr(0, TCSANOW, &key_mode_saved);
  in_key_mode = 0;
  signal(sig, SIG_DFL);
  raise(sig);  // delivered once the handler returns
}

// Holds the signal handlers for the time the terminal is in key mode and puts the earlier ones
// back on destruction. The settings are stored before a handler is installed, so the handler
// cannot restore an empty structure.
struct KeyModeSignals {
  struct sigaction before[sizeof kEndingSignals / sizeof kEndingSignals[0]];
  // Marks the signals actually taken over; the others must not be touched on the way out.
  bool set[sizeof kEndingSignals / sizeof kEndingSignals[0]] = {};
  explicit KeyModeSignals(const termios& saved) {
    key_mode_saved = saved;
    struct sigaction sa{};
    sa.sa_handler = end_in_key_mode;
    sigemptyset(&sa.sa_mask);
    for (size_t i = 0; i < sizeof kEndingSignals / sizeof kEndingSignals[0]; ++i) {
      // A signal the session was told to ignore stays ignored; one a handler took stays its.
      if (sigaction(kEndingSignals[i], nullptr, &before[i]) != 0) continue;
      // SA_SIGINFO is tested as well because such a handler is stored in another member, so
      // sa_handler alone does not tell whether one is present.
      if (before[i].sa_handler != SIG_DFL || (before[i].sa_flags & SA_SIGINFO)) continue;
      set[i] = sigaction(kEndingSignals[i], &sa, nullptr) == 0;
    }
    in_key_mode = 1;
  }
  ~KeyModeSignals() {
    in_key_mode = 0;
    for (size_t i = 0; i < sizeof kEndingSignals / sizeof kEndingSignals[0]; ++i)
      if (set[i]) sigaction(kEndingSignals[i], &before[i], nullptr);
  }
  // A copy would restore the handlers a second time, possibly over newer ones.
  KeyModeSignals(const KeyModeSignals&) = delete;
  KeyModeSignals& operator=(const KeyModeSignals&) = delete;
};

// Live sessions: one key from the terminal, escape sequences turned into scan codes.
static uint16_t terminal_key() {
  termios saved{}, raw{};
  // Fails when input is a pipe or a file; keys are then read the same way, but no terminal
  // settings or signals are changed.
  bool tty = tcgetattr(0, &saved) == 0;
  std::optional<KeyModeSignals> guard;
  if (tty) {
    raw = saved;
    // ISIG stays as it was, so Ctrl-C can still arrive as a signal, which is why the guard is
    // needed.
    raw.c_lflag &= ~(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    // Installed before the terminal changes, so that a signal arriving right after the switch
    // already finds the handler.
    guard.emplace(saved);
    tcsetattr(0, TCSANOW, &raw);
  }
  // Pushes out pending output, such as a prompt, before the wait for a key begins.
  fflush(stdout);
  // Returns one byte, or -1 on timeout, error or end of input; a negative wait blocks. It reads
  // the descriptor directly because stdio could buffer bytes where poll would not see them.
  auto byte = [](int wait_ms) -> int {
    pollfd p{0, POLLIN, 0};
    if (wait_ms >= 0 && poll(&p, 1, wait_ms) <= 0) return -1;
    unsigned char c;
    return read(0, &c, 1) == 1 ? c : -1;
  };
  uint16_t key = 0;
  while (key == 0) {
    int c = byte(-1);
    if (c < 0) {
      key = 0x011B;  // end of input reads as Esc, so a program waiting for keys can leave
    } else if (c != 27) {
      key = key_word_for(uint8_t(c));
    } else {
      // A control sequence runs to its final byte (40h to 7Eh); "O" takes one more byte.
      std::string seq;
      // A terminal sends the rest of a sequence at once, so 50 ms of silence tells a pressed Esc
      // from the start of a function key.
      int d = byte(50);
      if (d >= 0) {
        seq += char(d);
        if (d == '[') {
          // The size limit keeps a stream without a final byte from growing the sequence without
          // end.
          while (seq.size() < 16 && (d = byte(50)) >= 0) {
            seq += char(d);
            if (d >= 0x40 && d <= 0x7E) break;
          }
        } else if (d == 'O' && (d = byte(50)) >= 0) {
          seq += char(d);
        }
      }
      key = escape_key(seq);  // 0: no key sends it, so it is dropped and the next key read
    }
  }
  // The terminal is restored while the handlers are still in place; the other order would leave a
  // moment in which a signal ends the process in key mode.
  if (tty) tcsetattr(0, TCSANOW, &saved);
  guard.reset();
  return key;
}

static uint16_t next_key(Machine& m) {
  // The BIOS waits for a key with interrupts enabled: injected ones fire here (and may queue
  // keys); the return from INT 16h puts the caller's flag back.
  enable_interrupts(m);
  // Tested after interrupts are enabled, since one of them may have supplied the key. With an
  // empty queue and no live terminal, waiting could never end, so the machine halts.
  if (m.bios->keys.empty()) {
    if (!m.bios->live) throw MachineHalt("a program waits for a key and none is queued");
    m.bios->keys.push_back(terminal_key());
  }
  uint16_t k = m.bios->keys.front();
  m.bios->keys.pop_front();
  uint8_t scan = uint8_t(k >> 8);
  // Port 60h then shows the key's release code, the scan code with bit 7 set: 1Eh leaves 9Eh. E0h
  // is a prefix and 0 means no scan code, so neither is stored.
  if (scan && scan != 0xE0) m.kbd_data = uint8_t(scan | 0x80);
  return k;
}

// The classic functions hide the grey keys' E0h prefix, and give the keypad's Enter and "/"
// (E0h in the scan byte) the codes of the main keys.
static uint16_t classic(uint16_t k) {
  // Grey Up, 48E0h, becomes 4800h. The test on the high byte spares 00E0h, which is a real
  // character typed without a scan code.
  if ((k & 0xFF) == 0xE0 && (k >> 8)) return uint16_t(k & 0xFF00);
  if ((k >> 8) == 0xE0) {
    uint8_t c = uint8_t(k);
    if (c == 0x0D || c == 0x0A) return uint16_t(0x1C00 | c);
    if (c == '/') return 0x352F;
  }
  return k;
}

static void int16(Machine& m, Regs& r) {
  switch (r.ah()) {
    case 0x00: r.ax = classic(next_key(m)); break;
    case 0x10: r.ax = next_key(m); break;
    case 0x01:
    case 0x11:
      // These two functions only look: the key stays queued for a later read. The zero flag
      // reports an empty queue, and AX is then left alone.
      if (m.bios->keys.empty()) {
        r.set_zero(true);
      } else {
        r.set_zero(false);
        r.ax = r.ah() == 0x01 ? classic(m.bios->keys.front()) : m.bios->keys.front();
      }
      break;
    case 0x02: r.set_al(rd8(m, B(bda::kbd_flags))); break;
    case 0x12: r.ax = rd8(m, B(bda::kbd_flags)); break;
    default: break;
  }
}

static void int1a(Machine& m, Regs& r) {
  std::tm tm{};
  int hs = 0;
  machine_time(m, tm, hs);
  switch (r.ah()) {
    case 0x00: {
      double secs = tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec + hs / 100.0;
      // Scales the time of day to 1573040 ticks per day. Noon is 43200 seconds, or 786520 ticks,
      // returned as CX = 12 and DX = 88.
      uint32_t ticks = uint32_t(secs * 1573040.0 / 86400.0);
      r.cx = uint16_t(ticks >> 16);
      r.dx = uint16_t(ticks);
      r.set_al(0);
      break;
    }
    case 0x02:
      r.set_ch(bcd(tm.tm_hour));
      r.set_cl(bcd(tm.tm_min));
      r.set_dh(bcd(tm.tm_sec));
      r.set_dl(0);
      r.set_carry(false);
      break;
    case 0x04:
      // Century and year travel as separate BCD bytes: 2024 gives 20h in CH and 24h in CL. The
      // month gains 1 because std::tm counts from 0.
      r.set_ch(bcd((tm.tm_year + 1900) / 100));
      r.set_cl(bcd(tm.tm_year % 100));
      r.set_dh(bcd(tm.tm_mon + 1));
      r.set_dl(bcd(tm.tm_mday));
      r.set_carry(false);
      break;
    default: break;
  }
}

// ---- ports ---------------------------------------------------------------------------------

static uint8_t cmos_read(Machine& m, uint8_t index) {
  // Clock registers are computed from machine_time at each read, so they agree with INT 1Ah; other
  // indexes return the stored bytes.
  std::tm tm{};
  int hs = 0;
  machine_time(m, tm, hs);
  switch (index) {
    case 0x00: return bcd(tm.tm_sec);
    case 0x02: return bcd(tm.tm_min);
    case 0x04: return bcd(tm.tm_hour);
    case 0x06: return bcd(tm.tm_wday + 1);
    case 0x07: return bcd(tm.tm_mday);
    case 0x08: return bcd(tm.tm_mon + 1);
    case 0x09: return bcd(tm.tm_year % 100);
    case 0x32: return bcd((tm.tm_year + 1900) / 100);
    case 0x0A: return 0x26;  // no update in progress
    case 0x0B: return 0x02;  // 24-hour, BCD
    case 0x0C: return 0x00;
    case 0x0D: return 0x80;  // the battery is good
    default: return m.cmos[index & 0x7F];
  }
}

uint8_t port_in(Machine& m, uint16_t port) {
  // Gives pending interrupts a chance on each port read, so a program that loops on a port still
  // gets them.
  poll_interrupts(m);
  switch (port) {
    case 0x3DA:
    case 0x3BA:
      // Status register: bit 0 (display disabled) and bit 3 (vertical retrace) change with
      // every read, so a program waiting for either edge always finds it.
      ++m.crt_status_reads;
      return (m.crt_status_reads & 1) ? 0x09 : 0x00;
    case 0x60: return m.kbd_data;
    case 0x61: {
      ++m.sysctl_reads;
      auto it = m.port_latch.find(0x61);
      uint8_t low = it == m.port_latch.end() ? 0 : uint8_t(it->second & 0x0F);
      // The low four bits read back as last written, bit 5 is constantly set, and bit 4 flips with
      // each read, so a delay loop counting its changes makes progress.
      return uint8_t(0x20 | ((m.sysctl_reads & 1) ? 0x10 : 0) | low);
    }
    case 0x71: return cmos_read(m, m.cmos_index);
    // The CRT controller ports return the byte last written to that same port, or FFh, like an
    // absent device, if there was none.
    case 0x3D4:
    case 0x3B4:
    case 0x3D5:
    case 0x3B5: {
      auto it = m.port_latch.find(port);
      return it == m.port_latch.end() ? 0xFF : it->second;
    }
    default: return 0xFF;
  }
}

void port_out(Machine& m, uint16_t port, uint8_t v) {
  // The write is remembered for whatever port it names, which is what later reads of 61h and the
  // CRT controller rely on.
  m.port_latch[port] = v;
  // Selects the register for the next access to port 71h, so the index must be written first.
  // Writing 8Fh selects 0Fh.
  if (port == 0x70) m.cmos_index = v & 0x7F;  // bit 7 masks the NMI
  if (port == 0x71) {
    uint8_t i = m.cmos_index;
    bool clock = i <= 0x0D || i == 0x32;  // the clock is the host's: not set from here
    if (!clock) m.cmos[i] = v;
  }
}

// ---- set-up -------------------------------------------------------------------------------

void bios_init(Machine& m) {
  // Must come first: the handlers and set_adapter use this state.
  m.bios = std::make_unique<BiosState>();
  // Every handler sits in the ROM segment and starts with IRET, as a do-nothing would.
  auto install = [&](int n, HostRoutine fn) {
    // Handlers stand 16 bytes apart by interrupt number, so INT 10h is at F000:1100 and INT 1Ah at
    // F000:11A0, and no two share an address.
    FarPtr at(0xF000, uint16_t(0x1000 + n * 0x10));
    wr8(m, at, 0xCF);
    register_routine(m, at, std::move(fn));
    set_vector(m, n, at);
  };
  install(0x10, int10);
  install(0x11, [](Machine& mm, Regs& r) { r.ax = rd16(mm, B(bda::equipment)); });
  install(0x12, [](Machine& mm, Regs& r) { r.ax = rd16(mm, B(bda::memory_kb)); });
  install(0x16, int16);
  install(0x1A, int1a);
  // Divide error and Ctrl-Break: the ROM's handlers return at once.
  install(0x00, [](Machine&, Regs&) {});
  install(0x1B, [](Machine&, Regs&) {});
  wr16(m, B(bda::memory_kb), 640);
  wr8(m, B(bda::kbd_enhanced), 0x10);
  // Comes last because it sets the equipment word, mode, geometry and screen contents in one go,
  // leaving an 80x25 colour screen.
  set_adapter(m, Adapter::vga);
}

// ---- views ---------------------------------------------------------------------------------

std::string cp437_utf8(uint8_t c) {
  // Codes below 32 are drawn as symbols in video memory, not obeyed as controls, so they need
  // printable equivalents; otherwise they would disturb the host terminal.
  static const char16_t low[32] = {0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
                                   0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
                                   0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
                                   0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
  // Starts at code 127, which has a glyph too, hence 129 entries for 127 to 255.
  static const char16_t high[129] = {
      0x2302, 0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB,
      0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6,
      0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
      0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC,
      0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561,
      0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
      0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566,
      0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553,
      0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF,
      0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E,
      0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
      0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};
  // Codes 32 to 126 are plain ASCII and need no table. The full block DBh is entry 92, U+2588,
  // encoded below as E2 96 88. Three bytes are enough because table entries are 16 bits wide.
  char32_t u = c < 32 ? low[c] : c < 127 ? c : high[c - 127];
  std::string s;
  if (u < 0x80) {
    s += char(u);
  } else if (u < 0x800) {
    s += char(0xC0 | (u >> 6));
    s += char(0x80 | (u & 0x3F));
  } else {
    s += char(0xE0 | (u >> 12));
    s += char(0x80 | ((u >> 6) & 0x3F));
    s += char(0x80 | (u & 0x3F));
  }
  return s;
}

// Returns one UTF-8 string per row, with colours left out. Trailing spaces and zero bytes are cut
// while a cell is still one byte, so a blank row becomes an empty string but keeps its place.
std::vector<std::string> screen_text(Machine& m, int page) {
  std::vector<std::string> out;
  int rows = video_rows(m), cols = video_columns(m);
  for (int r = 0; r < rows; ++r) {
    std::string raw;
    for (int c = 0; c < cols; ++c) raw += char(rd8(m, cell_address(m, page, r, c)));
    while (!raw.empty() && (raw.back() == ' ' || raw.back() == 0)) raw.pop_back();
    std::string line;
    for (unsigned char ch : raw) line += cp437_utf8(ch);
    out.push_back(line);
  }
  return out;
}

std::string render_ansi(Machine& m) {
  // PC colours have blue in bit 0 and red in bit 2, ANSI colours the reverse; the table swaps
  // them, so 1 becomes 4.
  static const int ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  int page = rd8(m, B(bda::active_page));
  int rows = video_rows(m), cols = video_columns(m);
  std::string s = "\x1b[H";
  // No attribute equals -1, so the first cell is sure to send its colours.
  int last = -1;
  for (int r = 0; r < rows; ++r) {
    // Each row is addressed explicitly, so the picture does not depend on how the terminal wraps a
    // full line.
    s += "\x1b[" + std::to_string(r + 1) + ";1H";
    for (int c = 0; c < cols; ++c) {
      FarPtr cell = cell_address(m, page, r, c);
      int attr = rd8(m, cell + 1);
      // Colours are sent when they change, not per cell, which keeps the output short.
      if (attr != last) {
        int fg = attr & 7, bg = (attr >> 4) & 7;
        // Attribute 1Eh has foreground 6 with the bright bit and background 1, giving codes 93 and
        // 44. The leading 0 clears what went before, or blinking would carry over into later
        // cells.
        s += "\x1b[0;" + std::to_string((attr & 8 ? 90 : 30) + ansi[fg]) + ";" +
             std::to_string(40 + ansi[bg]) + (attr & 0x80 ? ";5m" : "m");
        last = attr;
      }
      s += cp437_utf8(rd8(m, cell));
    }
  }
  // Leaves the terminal's cursor where the simulated one stands; terminal coordinates count from
  // 1, the stored ones from 0.
  uint16_t pos = rd16(m, cursor_slot(page));
  s += "\x1b[0m\x1b[" + std::to_string((pos >> 8) + 1) + ";" + std::to_string((pos & 0xFF) + 1) +
       "H";
  return s;
}

}  // namespace pc
