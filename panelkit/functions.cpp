// The window functions that REXX programs call: each converts its arguments (rows and columns
// 1-based), runs the window engine and leaves a result text and a result code.
#include <algorithm>
#include <cstring>

#include "panelkit/engine.h"
#include "panelkit/functions.h"
#include "panelkit/fields.h"
#include "panelkit/screen.h"

namespace panelkit {

namespace {

constexpr int kMaxWindows = 50;
constexpr int kMaxFieldWidth = 250;
enum : uint16_t { PK_BAD_WINDOW = 4, PK_NO_FIELD = 6 };

bool given(Panelkit& pk, int i) { return i < pk.argc && pk.args[size_t(i)].present; }

// A whole number as the standard library's decimal conversion reads it, kept within 32 bits.
long num(Panelkit& pk, int i, long def) {
  if (!given(pk, i)) return def;
  std::string t = arg_text(pk, i);
  size_t p = 0;
  while (p < t.size() && t[p] == ' ') ++p;
  long v = 0;
  while (p < t.size() && isdigit(uint8_t(t[p])) && v < 1000000000L) v = v * 10 + (t[p++] - '0');
  return v;
}

// The first letter of an option, upper-cased; def when omitted or empty.
char letter(Panelkit& pk, int i, char def) {
  std::string t = given(pk, i) ? arg_text(pk, i) : "";
  return t.empty() ? def : char(toupper(uint8_t(t[0])));
}

uint8_t pad_char(Panelkit& pk, int i) {
  std::string t = given(pk, i) ? arg_text(pk, i) : "";
  return t.empty() ? ' ' : uint8_t(t[0]);
}

FarPtr handle_window(Panelkit& pk) {
  long h = num(pk, 0, 0);
  if (h < 1 || h > kMaxWindows) return FarPtr();
  return pk.windows[size_t(h - 1)];
}

void set_result_number(Panelkit& pk, long n) { set_result(pk, std::to_string(n)); }

struct Text {
  FarPtr at;
  uint32_t len = 0;
};
Text text_arg(Panelkit& pk, int i) {
  if (!given(pk, i)) return {};
  return {pk.args[size_t(i)].text, pk.args[size_t(i)].len};
}

int to_int(long v) { return int(std::clamp<long>(v, -1000000000L, 1000000000L)); }

char kind_letter(Panelkit& pk, int i) {
  char k = letter(pk, i, 'T');
  return k == 'T' || k == 'A' || k == 'B' ? char(tolower(uint8_t(k))) : 0;
}

FarPtr find_field(Panelkit& pk, FarPtr w, const std::string& name) {
  for (FarPtr f = getfar(pk, w, win::first); !f.null(); f = getfar(pk, f, fld::next))
    if (strcasecmp(pc::far_string(pk.m, f + fld::name, 256).c_str(), name.c_str()) == 0) return f;
  return FarPtr();
}

// The key that ended a read, and the field that was current, as REXX variables.
void report_activation(Panelkit& pk, uint16_t key) {
  if (key == 0) return;
  uint8_t ch = uint8_t(key), scan = uint8_t(key >> 8);
  std::string raw(1, char(ch));
  if (ch == 0 || (ch > 0x80 && scan)) raw += char(scan);
  std::string name = key_name(key);
  for (const char* v : {"$activation_key", "_activation_key"}) rexx_set_var(pk, v, raw);
  for (const char* v : {"$activation_keyname", "_activation_keyname"}) rexx_set_var(pk, v, name);
}

void report_field(Panelkit& pk, FarPtr w) {
  FarPtr f = getfar(pk, w, win::current);
  std::string name = f.null() ? "" : pc::far_string(pk.m, f + fld::name, 256);
  for (auto& c : name) c = char(toupper(uint8_t(c)));
  for (const char* v : {"$activation_field", "_activation_field"}) rexx_set_var(pk, v, name);
}

uint16_t put_or_write(Panelkit& pk, bool wrapped);

}  // namespace

uint16_t f_open(Panelkit& pk) {
  if (pk.open_windows >= kMaxWindows) return PK_DONE;
  int row = to_int(num(pk, 0, 0) - 1), col = to_int(num(pk, 1, 0) - 1);
  if (row < 0 || col < 0) return PK_BAD_WINDOW;
  int height = to_int(num(pk, 2, 0)), width = to_int(num(pk, 3, 0));
  uint8_t attr = uint8_t(num(pk, 4, 7));
  long brows = num(pk, 5, height), bcols = num(pk, 6, width);
  // A buffer that one block of the work area cannot hold is refused outright.
  if (row < pk.rows && col < pk.cols) {
    long rows = std::min<long>(height, pk.rows - row), cols = std::min<long>(width, pk.cols - col);
    uint64_t cells = uint64_t(std::max(brows, rows)) * uint64_t(std::max(bcols, cols));
    if (cells * 2 > kMaxBlockBytes) return PK_BAD_WINDOW;
  }
  size_t slot = 0;
  while (slot < pk.windows.size() && !pk.windows[slot].null()) ++slot;
  FarPtr w = win_create(pk, row, col, height, width, to_int(brows), to_int(bcols), attr);
  if (w.null()) return PK_DONE;
  pk.windows[slot] = w;
  ++pk.open_windows;
  set_result_number(pk, long(slot + 1));
  return PK_DONE;
}

namespace {
uint16_t put_or_write(Panelkit& pk, bool wrapped) {
  FarPtr w = handle_window(pk);
  if (w.null()) return PK_BAD_WINDOW;
  Text t = text_arg(pk, 3);
  int width = to_int(num(pk, 4, long(t.len)));
  uint8_t attr = get8(pk, w, win::attr), pad = ' ';
  if (wrapped) {
    pad = pad_char(pk, 5);
    attr = uint8_t(num(pk, 6, attr));
  } else {
    attr = uint8_t(num(pk, 5, attr));
    pad = pad_char(pk, 6);
  }
  int row = to_int(num(pk, 1, 0) - 1), col = to_int(num(pk, 2, 0) - 1);
  if (wrapped)
    win_write_wrapped(pk, w, t.at, t.len, row, col, width, attr, pad);
  else
    win_put_text(pk, w, t.at, t.len, row, col, width, attr, pad);
  set_result(pk, "1");
  return PK_DONE;
}
}  // namespace

uint16_t f_put(Panelkit& pk) { return put_or_write(pk, false); }
uint16_t f_scrwrite(Panelkit& pk) { return put_or_write(pk, true); }

uint16_t f_scrput(Panelkit& pk) {
  FarPtr w = handle_window(pk);
  char kind = kind_letter(pk, 4);
  if (w.null() || !kind) return PK_BAD_WINDOW;
  Text t = text_arg(pk, 3);
  uint32_t count = kind == 'b' ? t.len / 2 : t.len;
  win_put_cells(pk, w, to_int(num(pk, 1, 0) - 1), to_int(num(pk, 2, 0) - 1), t.at, count, kind);
  set_result(pk, "1");
  return PK_DONE;
}

uint16_t f_scrread(Panelkit& pk) {
  FarPtr w = handle_window(pk);
  char kind = kind_letter(pk, 4);
  long count = num(pk, 3, 0);
  if (w.null() || !kind || count < 0) return PK_BAD_WINDOW;
  int row = to_int(num(pk, 1, 0) - 1), col = to_int(num(pk, 2, 0) - 1);
  int brows = get16(pk, w, win::brows), bcols = get16(pk, w, win::bcols);
  if (row < 0 || col < 0 || row >= brows || col >= bcols) {
    set_result_bytes(pk, "");
    return PK_DONE;
  }
  // Counted in 32 bits and never more than the window holds from there.
  uint64_t cells = std::min<uint64_t>(uint64_t(count), uint64_t(brows) * bcols - (uint64_t(row) * bcols + col));
  uint32_t bytes = uint32_t(kind == 'b' ? cells * 2 : cells);
  if (bytes <= 256) {
    uint32_t got = win_get_cells(pk, w, row, col, pk.data(dseg::result), uint32_t(cells), kind);
    set_result_bytes(pk, pc::far_read(pk.m, pk.data(dseg::result), got));
    return PK_DONE;
  }
  FarPtr block = alloc_dos_block(pk, bytes);
  if (block.null()) return PK_DONE;
  uint32_t got = win_get_cells(pk, w, row, col, block, uint32_t(cells), kind);
  set_result_block(pk, block, uint16_t(got));
  return PK_DONE;
}

uint16_t f_attr(Panelkit& pk) {
  FarPtr w = handle_window(pk);
  if (w.null()) return PK_BAD_WINDOW;
  win_set_attr(pk, w, to_int(num(pk, 1, 0) - 1), to_int(num(pk, 2, 0) - 1), to_int(num(pk, 3, 0)),
               uint8_t(num(pk, 4, 0)));
  set_result(pk, "1");
  return PK_DONE;
}

uint16_t f_clear(Panelkit& pk) {
  FarPtr w = handle_window(pk);
  if (w.null()) return PK_BAD_WINDOW;
  uint8_t attr = uint8_t(num(pk, 1, get8(pk, w, win::attr))), pad = pad_char(pk, 2);
  long row = num(pk, 3, 1), col = num(pk, 4, 1);
  long rows = num(pk, 5, get16(pk, w, win::rows) - row + 1);
  long cols = num(pk, 6, get16(pk, w, win::cols) - col + 1);
  win_clear(pk, w, attr, pad, to_int(row - 1), to_int(col - 1), to_int(rows), to_int(cols));
  set_result(pk, "1");
  return PK_DONE;
}

uint16_t f_border(Panelkit& pk) {
  FarPtr w = handle_window(pk);
  if (w.null()) return PK_BAD_WINDOW;
  long s[4];
  for (int i = 0; i < 4; ++i) {
    s[i] = num(pk, i + 1, 2);
    if (s[i] > 2) return PK_NO_FIELD;
  }
  win_border(pk, w, int(s[0]), int(s[1]), int(s[2]), int(s[3]),
             uint8_t(num(pk, 5, get8(pk, w, win::attr))));
  set_result(pk, "1");
  return PK_DONE;
}

uint16_t f_move(Panelkit& pk) {
  FarPtr w = handle_window(pk);
  long row = num(pk, 1, 0), col = num(pk, 2, 0);
  if (w.null() || row < 1 || col < 1) return PK_BAD_WINDOW;
  set_result(pk, win_move(pk, w, to_int(row - 1), to_int(col - 1)) ? "1" : "0");
  return PK_DONE;
}

uint16_t f_size(Panelkit& pk) {
  FarPtr w = handle_window(pk);
  if (w.null()) return PK_BAD_WINDOW;
  set_result(pk, std::to_string(get16(pk, w, win::rows)) + " " +
                     std::to_string(get16(pk, w, win::cols)));
  return PK_DONE;
}

uint16_t f_hide(Panelkit& pk) {
  FarPtr w = handle_window(pk);
  char how = letter(pk, 1, 'A');
  if (w.null() || (how != 'A' && how != 'N')) return PK_BAD_WINDOW;
  win_hide(pk, w, how == 'A');
  set_result(pk, "1");
  return PK_DONE;
}

uint16_t f_unhide(Panelkit& pk) {
  FarPtr w = handle_window(pk);
  if (w.null()) return PK_BAD_WINDOW;
  win_show(pk, w);
  set_result(pk, "1");
  return PK_DONE;
}

uint16_t f_close(Panelkit& pk) {
  FarPtr w = handle_window(pk);
  if (w.null()) return PK_BAD_WINDOW;
  win_close(pk, w, true);
  pk.windows[size_t(num(pk, 0, 0) - 1)] = FarPtr();
  --pk.open_windows;
  set_result(pk, "1");
  return PK_DONE;
}

uint16_t f_field(Panelkit& pk) {
  FarPtr w = handle_window(pk);
  if (w.null()) return PK_BAD_WINDOW;
  std::string name = arg_text(pk, 1);
  for (auto& c : name) c = char(toupper(uint8_t(c)));
  long width = num(pk, 4, 0);
  // A field's name is the REXX variable its text goes to, so it must be one; a field of no
  // width would write in front of its place.
  if (!valid_variable_name(name) || width < 1 || width > kMaxFieldWidth) return PK_BAD_WINDOW;
  FarPtr f = field_add(pk, w, name, to_int(num(pk, 2, 0) - 1), to_int(num(pk, 3, 0) - 1), int(width),
                       uint8_t(num(pk, 5, get8(pk, w, win::attr))), pad_char(pk, 6));
  set_result(pk, f.null() ? "0" : "1");
  return PK_DONE;
}

uint16_t f_unfield(Panelkit& pk) {
  FarPtr w = handle_window(pk);
  if (w.null()) return PK_BAD_WINDOW;
  FarPtr f = find_field(pk, w, arg_text(pk, 1));
  if (f.null()) return PK_NO_FIELD;
  field_remove(pk, w, f);
  set_result(pk, "1");
  return PK_DONE;
}

uint16_t f_keys(Panelkit& pk) {
  set_result(pk, "1");
  FarPtr w = handle_window(pk);
  if (w.null()) return PK_BAD_WINDOW;
  struct Setting {
    char off, on;
    uint8_t flag;
  };
  const Setting settings[] = {{'N', 'J', win::F_CHAINED}, {'A', 'L', win::F_ENTER_NEXT}};
  for (int i = 0; i < 2; ++i) {
    char c = letter(pk, i + 1, 0);
    if (!c) continue;
    uint8_t flags = get8(pk, w, win::flags);
    if (c == settings[i].off)
      flags &= uint8_t(~settings[i].flag);
    else if (c == settings[i].on)
      flags |= settings[i].flag;
    else
      return PK_BAD_WINDOW;
    set8(pk, w, win::flags, flags);
  }
  char mode = letter(pk, 3, 0);
  if (mode) {
    const char* modes = "FOE";  // key-reading modes 0, 1 and 2
    const char* hit = strchr(modes, mode);
    if (!hit) return PK_BAD_WINDOW;
    set8(pk, w, win::keymode, uint8_t(hit - modes));
  }
  return PK_DONE;
}

uint16_t f_get(Panelkit& pk) {
  FarPtr w = handle_window(pk);
  if (w.null()) return PK_BAD_WINDOW;
  long length = std::min(num(pk, 3, 0), 256L);
  if (length < 1) return PK_BAD_WINDOW;  // a field of no width would write in front of it
  Text def = text_arg(pk, 4);
  FarPtr answer = pk.data(dseg::answer);
  uint32_t n = std::min<uint32_t>(def.len, uint32_t(length));
  pc::far_copy(pk.m, answer, def.at, n);
  pc::wr8(pk.m, answer + n, 0);
  uint8_t attr = uint8_t(num(pk, 5, get8(pk, w, win::attr)));
  uint16_t activation = letter(pk, 7, 'N') == 'F' ? 1 : 0;
  CursorState c = get_cursor(pk);
  int r = win_get_input(pk, w, "", answer, int(length), to_int(num(pk, 1, 0) - 1),
                        to_int(num(pk, 2, 0) - 1), attr, pad_char(pk, 6), activation);
  restore_cursor(pk, c);
  if (r == READ_FAILED) return PK_BAD_WINDOW;
  if (r == READ_CANCELLED) return PK_DONE;
  set_result(pk, pc::far_string(pk.m, answer, 256));
  if (letter(pk, 7, 'N') == 'F') report_activation(pk, activation);
  return PK_DONE;
}

uint16_t f_read(Panelkit& pk) {
  FarPtr w = handle_window(pk);
  if (w.null()) return PK_BAD_WINDOW;
  FarPtr start = given(pk, 1) ? find_field(pk, w, arg_text(pk, 1)) : getfar(pk, w, win::first);
  if (start.null()) return PK_NO_FIELD;
  for (FarPtr f = getfar(pk, w, win::first); !f.null(); f = getfar(pk, f, fld::next))
    set16(pk, f, fld::pos, 0);
  bool on = letter(pk, 2, 'N') == 'F';
  uint16_t activation = on ? 1 : 0;
  CursorState c = get_cursor(pk);
  int r = win_read_fields(pk, w, start, activation, true, FarPtr());
  restore_cursor(pk, c);
  if (r == READ_CANCELLED) {
    set_result(pk, "0");
    return PK_DONE;
  }
  if (r == READ_FAILED) return PK_BAD_WINDOW;
  set_result(pk, "1");
  if (on) report_activation(pk, activation);
  report_field(pk, w);
  return PK_DONE;
}

uint16_t f_nothing(Panelkit&) { return PK_DONE; }

}  // namespace panelkit
