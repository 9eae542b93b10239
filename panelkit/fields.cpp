// Field reading: the keyboard loop over a window's input fields with its editing keys, the
// one-line read behind w_get, and the variable-pool requests that fill and store the fields.
#include "panelkit/fields.h"

#include <algorithm>
#include <cstring>

#include "panelkit/engine.h"
#include "panelkit/screen.h"
#include "rxint/rxint.h"

namespace panelkit {

namespace {

// Runs the keyboard dialogue over a window's fields and exchanges their text with REXX variables.
// win_read_fields fills each field from its variable or the caller's text, hands keys to Reader
// until one ends or cancels the read, then stores the fields. While editing, a field's text exists
// only in the window's cell buffer; the field record holds just place, look and cursor position.
// win_get_input builds a one-field read from the same parts by swapping the window's field list
// for a temporary one. Names, values and request blocks sit on the package stack through
// StackBytes, whose scopes must nest.
constexpr uint32_t kFetchSize = 250;

// Bytes taken from the package stack for the length of a scope.
struct StackBytes {
  // saved is the stack pointer to go back to, at the lowest byte of the piece taken.
  Machine& m;
  FarPtr saved;
  FarPtr at;
  StackBytes(Machine& mm, uint32_t n) : m(mm), saved(mm.sys_stack) {
    // Sizes are rounded up to even, so 5 bytes take 6 and the stack offset keeps its parity.
    n = (n + 1) & ~1u;
    // Tested before the subtraction, which would otherwise wrap the 16-bit offset. On a throw the
    // stack pointer is still unchanged.
    if (m.sys_stack.off < n + dseg::stack_bottom) throw pc::MachineHalt("PANELKIT's stack overflowed");
    m.sys_stack.off = uint16_t(m.sys_stack.off - n);
    at = m.sys_stack;
  }
  // Resets the pointer rather than adding n back, so a scope that ended out of order would release
  // or revive another's bytes.
  ~StackBytes() { m.sys_stack = saved; }
};

// Builds one variable request as a 32-byte block followed by the name, and passes its address in
// registers to the interrupt. The name is counted, not zero-terminated. The caller judges success
// from two results: ax and the returned flag byte.
uint8_t pool_request(Panelkit& pk, char code, const std::string& name, FarPtr value,
                     uint32_t len, uint32_t fetch_size, uint32_t& delivered, uint16_t& ax) {
  Machine& m = pk.m;
  StackBytes req(m, 32 + name.size());
  FarPtr name_at = req.at + 32;
  // Clears the bytes that are not set below, among them offset 9, where the flags are read back.
  pc::far_fill(m, req.at, 0, 32);
  pc::far_write(m, name_at, name);
  pc::wr8(m, req.at + 8, uint8_t(code));
  pc::wr32(m, req.at + 12, fetch_size);
  pc::wrfar(m, req.at + 16, name_at);
  pc::wr32(m, req.at + 20, uint32_t(name.size()));
  pc::wrfar(m, req.at + 24, value);
  pc::wr32(m, req.at + 28, len);
  RegBlock in{0x0100, req.at.seg, 0, req.at.off, 0, 0, pk.ds, pk.ds}, out;
  rxint::int_call(m, pk.vector, in, out);
  ax = out.ax;
  // Offset 28 serves both ways: the value's length going in, the length reported for it coming
  // out.
  delivered = pc::rd32(m, req.at + 28);
  return pc::rd8(m, req.at + 9);
}

// ---- the fields ------------------------------------------------------------------------------

struct Field {
  FarPtr f;
  int row, col, width;
  uint8_t attr, pad;
};

// The cursor position is left out because it changes while a Field copy is in use; pos_of reads it
// fresh.
Field field_of(Panelkit& pk, FarPtr f) {
  return {f, get16(pk, f, fld::row), get16(pk, f, fld::col), get16(pk, f, fld::width),
          get8(pk, f, fld::attr), get8(pk, f, fld::pad)};
}

// Reads the window's buffer and not the screen, so a field can be edited and stored even where it
// is scrolled out of view.
uint8_t char_at(Panelkit& pk, FarPtr w, const Field& fd, int i) {
  FarPtr cells = getfar(pk, w, win::cells);
  int bcols = get16(pk, w, win::bcols);
  return pc::rd8(pk.m, cells + uint32_t((fd.row * bcols + fd.col + i) * 2));
}

void put_char(Panelkit& pk, FarPtr w, const Field& fd, int i, uint8_t ch) {
  // win_put_text takes its text from the machine's memory, so the character passes through this
  // shared one-byte place. Width 1 updates a single cell, in the buffer and, if visible, on the
  // screen.
  FarPtr cell = pk.data(dseg::cell);
  pc::wr8(pk.m, cell, ch);
  win_put_text(pk, w, cell, 1, fd.row, fd.col + i, 1, fd.attr, fd.pad);
}

int pos_of(Panelkit& pk, FarPtr f) { return get16(pk, f, fld::pos); }
// A negative position becomes 0, where the cast alone would turn -1 into 65535. The upper end is
// not checked: callers keep p below the field's width.
void set_pos(Panelkit& pk, FarPtr f, int p) { set16(pk, f, fld::pos, uint16_t(std::max(p, 0))); }

// Goes round: after the last field comes the first, so a single field is its own neighbour.
FarPtr next_in_list(Panelkit& pk, FarPtr w, FarPtr f) {
  FarPtr n = getfar(pk, f, fld::next);
  return n.null() ? getfar(pk, w, win::first) : n;
}
FarPtr prev_in_list(Panelkit& pk, FarPtr w, FarPtr f) {
  FarPtr p = getfar(pk, f, fld::prev);
  return p.null() ? getfar(pk, w, win::last) : p;
}

bool blank(uint8_t c) { return c == ' '; }

// The loop's state.
struct Reader {
  Panelkit& pk;
  FarPtr w;
  FarPtr cur;
  // A reference to the caller's value. Nonzero on entry means that keys without an editing meaning
  // end the read; the key is handed back through it.
  uint16_t& activation;
  // several permits moving between fields by key, and count is the number of fields the window
  // really has.
  bool several;
  int count = 0;

  uint8_t flags() { return get8(pk, w, win::flags); }
  bool chained() { return flags() & win::F_CHAINED; }
  Field field() { return field_of(pk, cur); }

  // The hardware cursor on the field's position, wherever on the screen that lies; off the
  // screen it is left where it was.
  void cursor() {
    Field fd = field();
    // Buffer row to screen row: with srow 5, field row 3 and vrow 1, the cursor goes to row 7. The
    // column works alike, with the position added.
    int r = get16(pk, w, win::srow) + fd.row - get16(pk, w, win::vrow);
    int c = get16(pk, w, win::scol) + fd.col + pos_of(pk, cur) - get16(pk, w, win::vcol);
    if (r < 0 || r >= pk.rows || c < 0 || c >= pk.cols) return;
    set_cursor(pk, r, c);
  }
  // Scrolls the view so that the position shows: one column, or as far as needed.
  void show(bool by_needed) {
    Field fd = field();
    // The position's column within the viewport; 0 to cols - 1 is visible. With cols 20 and at 25,
    // scrolling as needed moves 25 - 20 + 1 = 6 columns and puts the position on the last one.
    int at = fd.col + pos_of(pk, cur) - get16(pk, w, win::vcol), cols = get16(pk, w, win::cols);
    if (at < 0) win_scroll_view(pk, w, 0, by_needed ? at : -1);
    if (at >= cols) win_scroll_view(pk, w, 0, by_needed ? at - cols + 1 : 1);
  }
  void go(FarPtr f, int p) {
    cur = f;
    set_pos(pk, f, p);
  }
  void next_field() { go(next_in_list(pk, w, cur), 0); }
  // Keeps the position stored in the field it goes to, whereas next_field starts at 0.
  void prev_field() {
    FarPtr p = prev_in_list(pk, w, cur);
    go(p, pos_of(pk, p));
  }

  void delete_char() {
    Field fd = field();
    // Runs left to right so that each character is read before it is overwritten. Deleting at 1
    // turns "abcd" into "acd" and a pad.
    for (int i = pos_of(pk, cur); i < fd.width - 1; ++i) put_char(pk, w, fd, i, char_at(pk, w, fd, i + 1));
    put_char(pk, w, fd, fd.width - 1, fd.pad);
  }
  void clear_to_end(int from) {
    Field fd = field();
    for (int i = from; i < fd.width; ++i) put_char(pk, w, fd, i, fd.pad);
    set_pos(pk, cur, from);
  }
  void type_char(uint8_t c) {
    Field fd = field();
    int p = pos_of(pk, cur);
    // In insert mode the tail moves right first, from the end backwards, and the last character
    // drops out: typing x at 1 turns "abcd" into "axbc".
    if (get8(pk, w, win::insert))
      for (int i = fd.width - 1; i > p; --i) put_char(pk, w, fd, i, char_at(pk, w, fd, i - 1));
    put_char(pk, w, fd, p, c);
    if (++p >= fd.width) {
      // Past the last column a chained window goes on in the next field. It does not wrap: in the
      // last field the position stays on the last column and further typing replaces that
      // character.
      if (chained() && !getfar(pk, cur, fld::next).null()) {
        go(getfar(pk, cur, fld::next), 0);
        return;
      }
      p = fd.width - 1;
    }
    set_pos(pk, cur, p);
    show(false);
  }

  // The word start at or before p in the field, as Ctrl-Left finds it.
  int word_start(const Field& fd, int p) {
    // Leaves the start of the present word, if p is on it, so that a repeated key moves on. In "ab
    // cd", 4 leads to 3, and 3 leads to 0.
    if (p > 0 && blank(char_at(pk, w, fd, p - 1))) --p;
    while (p > 0 && blank(char_at(pk, w, fd, p))) --p;
    while (p > 0 && !blank(char_at(pk, w, fd, p))) --p;
    // The loop above stops on the blank before the word, unless the word starts at 0; this steps
    // onto its first character.
    if (blank(char_at(pk, w, fd, p)) && p + 1 < fd.width && !blank(char_at(pk, w, fd, p + 1))) ++p;
    return p;
  }
  void word_left() {
    Field fd = field();
    int p = pos_of(pk, cur);
    // At the front of a chained field the search goes on from the end of the previous one. If that
    // holds "ab cd" padded with spaces to width 8, word_start gives 3 and word_right then moves to
    // 6, behind the last word.
    if (p == 0 && chained()) {
      FarPtr prev = prev_in_list(pk, w, cur);
      Field pf = field_of(pk, prev);
      go(prev, word_start(pf, pf.width - 1));
      word_right();
      return;
    }
    set_pos(pk, cur, word_start(fd, p));
  }
  void word_right() {
    Field fd = field();
    const int last = fd.width - 1;
    int p = pos_of(pk, cur), q = p, skipped = 0;
    while (q < last && !blank(char_at(pk, w, fd, q))) ++q, ++skipped;
    int word_end = q;
    while (q < last && blank(char_at(pk, w, fd, q))) ++q;
    if (q < last && !blank(char_at(pk, w, fd, q))) {
      set_pos(pk, cur, q);
      return;
    }
    // No further word, but blanks follow this one: the position lands one column past its end
    // blank, ready for a new word, or on the last column if that is nearer.
    if (blank(char_at(pk, w, fd, last)) && skipped > 0) {
      set_pos(pk, cur, std::min(word_end + 1, last));
      return;
    }
    if (chained()) {
      FarPtr n = next_in_list(pk, w, cur);
      Field nf = field_of(pk, n);
      int s = 0;
      while (s < nf.width - 1 && blank(char_at(pk, w, nf, s))) ++s;
      // Lands on the first non-blank character of the next field, or at its start when the scan
      // reaches the last column.
      go(n, s < nf.width - 1 ? s : 0);
      return;
    }
    if (skipped > 0) set_pos(pk, cur, word_end);
  }

  // Up and Down: the nearest row above or below, wrapping to the far end; the smallest
  // column on that row.
  void above_below(bool up) {
    int row = field().row;
    FarPtr best;
    int best_row = 0, best_col = 0;
    auto consider = [&](bool pass_up) {
      for (FarPtr f = getfar(pk, w, win::first); !f.null(); f = getfar(pk, f, fld::next)) {
        Field fd = field_of(pk, f);
        // Fields on the present row are no candidates. If all fields share it, best stays null and
        // the cursor does not move.
        if (fd.row == row) continue;
        bool side = pass_up ? fd.row < row : fd.row > row;
        if (!side) continue;
        bool want_large = up;  // up: the largest smaller row, or the largest row below
        bool better = best.null() || (want_large ? fd.row > best_row : fd.row < best_row) ||
                      (fd.row == best_row && fd.col < best_col);
        if (better) {
          best = f;
          best_row = fd.row;
          best_col = fd.col;
        }
      }
    };
    consider(up);
    // The second pass looks on the other side but still ranks by up, which gives the wrap. With
    // rows 2, 5 and 9, up from 5 goes to 2, and up from 2 goes to 9.
    if (best.null()) consider(!up);
    if (!best.null()) go(best, 0);
  }

  void cursor_shape() {
    bool ins = get8(pk, w, win::insert);
    const uint8_t* s = ins ? pk.cursor_insert : pk.cursor_normal;
    set_cursor_shape(pk, s[0], s[1]);
  }

  // One key: false ends the read (end: normally; cancelled: Esc without activation).
  enum Step { GO_ON, END, CANCEL };
  Step key(uint16_t k) {
    // The low byte is the character and the high byte the key's scan code. Editing keys without a
    // character arrive with low byte 0, or with 0xE0 and a nonzero high byte.
    uint8_t al = uint8_t(k), ah = uint8_t(k >> 8);
    Field fd = field();
    switch (al) {
      case 0x08:
        // Steps back first and then deletes at the new position; at 0 there is nothing before the
        // cursor and the key is ignored.
        if (pos_of(pk, cur) > 0) {
          set_pos(pk, cur, pos_of(pk, cur) - 1);
          show(false);
          delete_char();
        }
        return GO_ON;
      case 0x09:
        if (several) next_field();
        return GO_ON;
      case 0x0D:
        // With F_ENTER_NEXT, Enter walks down the list and ends the read only in the last field;
        // fld::next is read directly because next_in_list would wrap for ever.
        if ((flags() & win::F_ENTER_NEXT) && !getfar(pk, cur, fld::next).null()) {
          go(getfar(pk, cur, fld::next), 0);
          return GO_ON;
        }
        return END;
      // Esc cancels only a read without activation. Otherwise it ends the read like another key,
      // and the fields are stored.
      case 0x1B: return activation == 0 ? CANCEL : END;
      default: break;
    }
    // 0xE0 with a zero high byte is the character itself and is typed.
    if (!(al == 0 || (al == 0xE0 && ah != 0))) {
      type_char(al);
      return GO_ON;
    }
    switch (ah) {
      case 0x0F:
        if (several) prev_field();
        return GO_ON;
      case 0x47:
        set_pos(pk, cur, 0);
        win_scroll_view(pk, w, 0, -int(get16(pk, w, win::vcol)));
        return GO_ON;
      case 0x48:
      case 0x50:
        // With one field there is no other row to go to, so under activation these keys end the
        // read and are reported to the caller.
        if ((count == 1 || !several) && activation != 0) return END;
        if (several) above_below(ah == 0x48);
        return GO_ON;
      case 0x4B:
        if (pos_of(pk, cur) > 0)
          set_pos(pk, cur, pos_of(pk, cur) - 1);
        else if (chained())
          prev_field();
        show(false);
        return GO_ON;
      case 0x4D:
        if (pos_of(pk, cur) + 1 >= fd.width) {
          if (chained())
            go(next_in_list(pk, w, cur), 0);
          else
            set_pos(pk, cur, fd.width - 1);
        } else {
          set_pos(pk, cur, pos_of(pk, cur) + 1);
        }
        show(false);
        return GO_ON;
      case 0x4F: {
        int e = fd.width;
        while (e > 0 && char_at(pk, w, fd, e - 1) == fd.pad) --e;
        // Goes just behind the last character that is not the pad: 3 for "abc" in width 10. In a
        // full field that would be outside, hence the limit to the last column.
        set_pos(pk, cur, std::min(e, fd.width - 1));
        show(true);
        return GO_ON;
      }
      case 0x52:
        set8(pk, w, win::insert, get8(pk, w, win::insert) ? 0 : 1);
        cursor_shape();
        return GO_ON;
      case 0x53: delete_char(); return GO_ON;
      case 0x73:
        word_left();
        show(true);
        return GO_ON;
      case 0x74:
        word_right();
        show(true);
        return GO_ON;
      case 0x75: clear_to_end(pos_of(pk, cur)); return GO_ON;
      case 0x77:
        win_scroll_view(pk, w, 0, -int(get16(pk, w, win::vcol)));
        clear_to_end(0);
        return GO_ON;
      default: return activation != 0 ? END : GO_ON;
    }
  }
};

std::string fetch(Panelkit& pk, const std::string& name) {
  StackBytes buf(pk.m, kFetchSize);
  // The buffer is given back on return, so the value is copied into a string first. A failed fetch
  // has length 0 and leaves the field empty.
  uint32_t n = rexx_fetch_var(pk, name, buf.at, kFetchSize);
  return pc::far_read(pk.m, buf.at, n);
}

}  // namespace

bool valid_variable_name(const std::string& n) {
  // The casts to uint8_t matter: a char above 0x7F may be negative, which isdigit and isalnum do
  // not accept.
  if (n.empty() || n.size() > 250 || isdigit(uint8_t(n[0])) || n[0] == '.') return false;
  for (char c : n)
    if (!isalnum(uint8_t(c)) && !strchr("._!?$#@", c)) return false;
  return true;
}

bool rexx_set_var(Panelkit& pk, const std::string& name, const std::string& value) {
  StackBytes v(pk.m, uint32_t(value.size()));
  pc::far_write(pk.m, v.at, value);
  uint32_t delivered = 0;
  uint16_t ax = 0;
  uint8_t flags = pool_request(pk, 's', name, v.at, uint32_t(value.size()), 0, delivered, ax);
  // Both results must agree: ax is 0 and bits 0x01 and 0x08 are clear. Other flag bits do not
  // count as failure.
  return ax == 0 && !(flags & 0x09);
}

uint32_t rexx_fetch_var(Panelkit& pk, const std::string& name, FarPtr buf, uint32_t size) {
  uint32_t delivered = 0;
  uint16_t ax = 0;
  uint8_t flags = pool_request(pk, 'f', name, buf, 0, size, delivered, ax);
  // A failure gives 0, which the caller cannot tell from an empty value.
  if (ax != 0 || (flags & 0x09)) return 0;
  // The reported length may exceed the buffer; the limit keeps callers from reading past it.
  return std::min(delivered, size);
}

std::string field_text(Panelkit& pk, FarPtr w, FarPtr f) {
  Field fd = field_of(pk, f);
  std::string t;
  // Trailing pad characters are dropped even if they were typed: with pad '_', "a_b__" gives
  // "a_b". Blanks stay unless the pad is a blank.
  for (int i = 0; i < fd.width; ++i) t += char(char_at(pk, w, fd, i));
  while (!t.empty() && uint8_t(t.back()) == fd.pad) t.pop_back();
  return t;
}

int win_read_fields(Panelkit& pk, FarPtr w, FarPtr start, uint16_t& activation, bool several,
                    FarPtr text) {
  Machine& m = pk.m;
  Reader rd{pk, w, start, activation, several};
  for (FarPtr f = getfar(pk, w, win::first); !f.null(); f = getfar(pk, f, fld::next)) {
    Field fd = field_of(pk, f);
    std::string shown;
    // For the start field a caller's text takes the place of its variable, here and when storing.
    // The buffer must hold the field's width plus a closing zero.
    if (f == start && !text.null())
      shown = pc::far_string(m, text, 256);
    else
      shown = fetch(pk, pc::far_string(m, f + fld::name, 256));
    StackBytes t(m, uint32_t(shown.size()));
    pc::far_write(m, t.at, shown);
    win_put_text(pk, w, t.at, uint32_t(shown.size()), fd.row, fd.col, fd.width, fd.attr, fd.pad);
    ++rd.count;
  }
  uint16_t last_key = 0;
  for (;;) {
    rd.cursor();
    rd.cursor_shape();
    last_key = read_key(pk, get8(pk, w, win::keymode));
    Reader::Step s = rd.key(last_key);
    // Leaves before the storing loop, so the variables, the caller's text, activation and the
    // window's current field keep their old values.
    if (s == Reader::CANCEL) return READ_CANCELLED;
    if (s == Reader::END) break;
  }
  bool stored = true;
  for (FarPtr f = getfar(pk, w, win::first); !f.null(); f = getfar(pk, f, fld::next)) {
    std::string t = field_text(pk, w, f);
    if (f == start && !text.null()) {
      pc::far_write(m, text, t);
      pc::wr8(m, text + uint32_t(t.size()), 0);
    } else if (!rexx_set_var(pk, pc::far_string(m, f + fld::name, 256), t)) {
      // One failed variable does not stop the loop; the other fields are still stored and the
      // result becomes READ_FAILED.
      stored = false;
    }
  }
  if (activation != 0) activation = last_key;
  setfar(pk, w, win::current, rd.cur);
  return stored ? READ_DONE : READ_FAILED;
}

int win_get_input(Panelkit& pk, FarPtr w, const std::string& prompt, FarPtr answer, int maxlen,
                  int row, int col, uint8_t attr, uint8_t pad, uint16_t& activation) {
  Machine& m = pk.m;
  // The real list is set aside so that the read fills and stores the temporary field alone.
  // current is kept too, because win_read_fields points it at that field.
  FarPtr first = getfar(pk, w, win::first), last = getfar(pk, w, win::last),
         current = getfar(pk, w, win::current);
  setfar(pk, w, win::first, FarPtr());
  setfar(pk, w, win::last, FarPtr());
  struct Reattach {
    Panelkit& pk;
    FarPtr w, first, last, current;
    // Runs on each way out, the failed field_add included, so the window gets its own fields back.
    ~Reattach() {
      setfar(pk, w, win::first, first);
      setfar(pk, w, win::last, last);
      setfar(pk, w, win::current, current);
    }
  } reattach{pk, w, first, last, current};
  StackBytes p(m, uint32_t(prompt.size()));
  pc::far_write(m, p.at, prompt);
  const int plen = int(prompt.size());
  win_put_text(pk, w, p.at, uint32_t(plen), row, col, plen, attr, ' ');
  // The answer starts right behind the prompt. If the prompt reaches the buffer's edge, field_add
  // gives null and the read fails.
  FarPtr f = field_add(pk, w, "$ans", row, col + plen, maxlen, attr, pad);
  if (f.null()) return READ_FAILED;
  uint8_t flags = get8(pk, w, win::flags);
  // Switches off both field-moving flags for this read; the whole byte is put back afterwards.
  set8(pk, w, win::flags, uint8_t(flags & ~(win::F_ENTER_NEXT | win::F_CHAINED)));
  int r = win_read_fields(pk, w, f, activation, false, answer);
  set8(pk, w, win::flags, flags);
  win_put_text(pk, w, FarPtr(), 0, row, col, plen + maxlen, attr, ' ');
  // Has to run while the temporary list is still attached: field_remove looks the field up there,
  // and after the reattachment it would not find it or free it.
  field_remove(pk, w, f);
  return r;
}

}  // namespace panelkit
