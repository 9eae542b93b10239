// The document viewer's key loop and drawing over the two-page cache.
#include "viewer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

// `offset` is the 1-based text column shown in screen column 1, so at 56 the last visible text
// column is 56 + 79 = 135.
constexpr int kMaxOffset = 56;
// One column more than the furthest scroll can reach, so a separator line fills the row at every
// offset.
constexpr int kSeparatorWidth = 136;
constexpr int kTitleRow = 1, kStatusRow = 25, kFirstTextRow = 2, kLastTextRow = 24;
// Line numbers within page 0, counted from 1, as GetMessage takes them.
constexpr int kMsgPagePrompt = 7, kMsgSearchPrompt = 8, kMsgSearching = 9, kMsgNoMatch = 10,
              kMsgMatchShown = 11, kMsgDestination = 16, kMsgPrinting = 24, kMsgWriteError = 26,
              kMsgStatus = 59, kMsgPageOf = 63;

int64_t page_span(const Viewer& v) { return v.P + v.S; }
int64_t page_start(const Viewer& v, int64_t page) { return (page - 1) * page_span(v) + 1; }
int64_t page_of_line(const Viewer& v, int64_t line) { return (line - 1) / page_span(v) + 1; }

std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// With `nuls` false only blanks are cut, and NUL bytes at the end stay.
std::string trim_right(std::string s, bool nuls = true) {
  while (!s.empty() && (s.back() == ' ' || (nuls && s.back() == '\0'))) s.pop_back();
  return s;
}

// The page that starts the cache for a line: its own page, limited to N - 1 and at least 1.
int cache_page_for(const Viewer& v, int64_t line) {
  // The limit N - 1 keeps both slots in use at the end of the document: a line on page N gives the
  // pair N - 1 and N. A one-page document gives page 1, and MovePages leaves the second slot
  // empty.
  int64_t p = page_of_line(v, std::max<int64_t>(line, 1));
  p = std::min<int64_t>(p, v.N - 1);
  return static_cast<int>(std::max<int64_t>(p, 1));
}

bool in_cache(const Viewer& v, int64_t line) {
  // This tests line numbers only. The range spans two full pages even if the second does not exist
  // or is short; GetLine and PageLine then return an empty line.
  return v.cache_page != -999 && line >= v.cache_start && line < v.cache_start + 2 * page_span(v);
}

// Cache index i of a line: with a separator, indices 0, P+1 and 2P+2 are separator lines.
bool is_separator(const Viewer& v, int64_t line) {
  return v.S && line >= 1 && line <= v.N * page_span(v) && line % page_span(v) == 0;
}

// The text of a document line from the cache; empty for lines the cache does not hold.
std::string GetLine(const Viewer& v, int64_t line) {
  // Separators are computed, not stored, so they are answered before the cache is consulted.
  if (is_separator(v, line)) return std::string(kSeparatorWidth, '=');
  if (!in_cache(v, line)) return "";
  int64_t i = line - v.cache_start + 1;
  int s = i <= page_span(v) ? 0 : 1;
  int k = static_cast<int>(s ? i - page_span(v) : i);
  const PageLines& slot = v.slot[s];
  if (slot.page != v.cache_page + s) return "";
  return PageLine(v.doc, slot, k);
}

// Makes pages p and p + 1 the cached pair. A step of one page reuses the slot that is already
// loaded: going from pair 3, 4 to 4, 5 moves slot 1 into slot 0 and reads only page 5.
void MovePages(Viewer& v, int p) {
  if (v.slot[1].page == p) {
    v.slot[0] = std::move(v.slot[1]);
    // Moving a PageLines merely copies its `page` number, so the source slot is reset; otherwise
    // it would still claim a page whose lines have gone.
    v.slot[1] = PageLines{};
  } else if (v.slot[0].page == p + 1) {
    v.slot[1] = std::move(v.slot[0]);
    v.slot[0] = PageLines{};
  }
  if (v.slot[0].page != p) LoadPage(v.doc, p, v.slot[0]);
  if (p + 1 <= v.N) {
    if (v.slot[1].page != p + 1) LoadPage(v.doc, p + 1, v.slot[1]);
  } else {
    v.slot[1] = PageLines{};
  }
  v.cache_page = p;
  v.cache_start = page_start(v, p);
}

void forget_cache(Viewer& v) {
  v.slot[0] = PageLines{};
  v.slot[1] = PageLines{};
  v.cache_page = -999;
  v.cache_start = -999;
  // KeyLoop sees that -999 differs from `top` and so reloads the pair and redraws the whole
  // window.
  v.drawn_top = -999;
}

// Splits a line at its colour markup (00h, foreground, background) into visible characters
// and the attribute of each; `end_attr` is the attribute in force after the last character.
void split_markup(const std::string& line, uint8_t text_attr, std::string& chars,
                  std::vector<uint8_t>& attrs, uint8_t& end_attr) {
  uint8_t attr = text_attr;
  for (size_t i = 0; i < line.size(); ++i) {
    // Markup needs two bytes after the NUL; a NUL nearer the end is kept as a character.
    if (line[i] == '\0' && i + 2 < line.size()) {
      auto f = static_cast<uint8_t>(line[i + 1]), b = static_cast<uint8_t>(line[i + 2]);
      // A blank code takes that half from `text_attr`. Otherwise only the low bits count, four for
      // the foreground and three for the background: 00h, '4', '1' gives foreground 4 on
      // background 1, attribute 14h.
      int fg = f == ' ' ? (text_attr & 0x0F) : (f & 0x0F);
      int bg = b == ' ' ? (text_attr >> 4) : (b & 0x07);
      attr = static_cast<uint8_t>(bg * 16 + fg);
      i += 2;
      continue;
    }
    chars += line[i];
    attrs.push_back(attr);
  }
  end_attr = attr;
}

}  // namespace

// Index i of the result is text column i + 1, the numbering that `match_col` and `offset` use. The
// attributes are thrown away, so the 0x07 passed in has no effect.
std::string VisibleText(const std::string& line) {
  std::string chars;
  std::vector<uint8_t> attrs;
  uint8_t end = 0;
  split_markup(line, 0x07, chars, attrs, end);
  return chars;
}

// A number outside the table gives an empty message. Only the first "&&" is replaced, and an empty
// `insert` simply removes it.
std::string GetMessage(const Viewer& v, int k, const std::string& insert) {
  std::string m = k >= 1 && k < static_cast<int>(v.messages.size())
                      ? v.messages[static_cast<size_t>(k)]
                      : "";
  size_t at = m.find("&&");
  if (at != std::string::npos) m.replace(at, 2, insert);
  return m;
}

namespace {

// Status messages fill row 25 in the title attribute, the text from column 2.
int ShowMessage(Viewer& v, int k, const std::string& insert = "") {
  std::string m = GetMessage(v, k, insert);
  // Blanking the whole row first removes the tail of a longer earlier message.
  ScrPut(v.scr, kStatusRow, 1, std::string(kCols, ' '), v.title_attr);
  ScrPut(v.scr, kStatusRow, 2, m, v.title_attr);
  // This is the full length, which may exceed the row, so callers limit the columns they derive
  // from it.
  return static_cast<int>(m.size());
}

// A one-line input field at the cursor: Home, End, Left, Right, Backspace and Del edit it,
// characters are inserted; Enter or Esc ends it.
std::string EditField(Viewer& v, const std::string& initial, int w, uint8_t attr, int& ended) {
  int row = v.scr.cursor_row, col = v.scr.cursor_col;
  // From here on `field` has exactly `w` characters and `cur` stays within 1 to w; each edit below
  // pads or cuts the field to keep that true.
  std::string field = initial.substr(0, static_cast<size_t>(w));
  field.resize(static_cast<size_t>(w), ' ');
  int cur = 1;
  v.scr.cursor_visible = true;
  for (;;) {
    ScrPut(v.scr, row, col, field, attr);
    v.scr.cursor_row = row;
    v.scr.cursor_col = col + cur - 1;
    int k = v.key(true);
    if (k == kKeyEnter || k == kKeyEsc) {
      ended = k;
      break;
    }
    if (k == kKeyHome) {
      cur = 1;
    } else if (k == kKeyEnd) {
      // End goes just past the last non-blank character: in a field of 6 holding "12" that is
      // position 3, and in a full field position 6.
      cur = std::min(w, static_cast<int>(trim_right(field, false).size()) + 1);
    } else if (k == kKeyLeft) {
      cur = std::max(1, cur - 1);
    } else if (k == kKeyRight) {
      cur = std::min(w, cur + 1);
    } else if (k == kKeyBackspace) {
      if (cur > 1) {
        field.erase(static_cast<size_t>(cur - 2), 1);
        field += ' ';
        --cur;
      }
    } else if (k == kKeyDel) {
      field.erase(static_cast<size_t>(cur - 1), 1);
      field += ' ';
    } else if (k > 0) {
      field.insert(static_cast<size_t>(cur - 1), 1, static_cast<char>(k));
      field.resize(static_cast<size_t>(w));
      cur = std::min(w, cur + 1);
    }
  }
  v.scr.cursor_visible = false;
  // The text is returned after Esc as well; the caller must look at `ended` to tell the two apart.
  return trim_right(field, false);
}

// A prompt: the message on the status row, the field two columns after its end.
std::string Prompt(Viewer& v, int k, int w, const std::string& initial, int& ended) {
  int len = ShowMessage(v, k);
  // The second limit is the last column where the whole field fits: a field of 32 starts at column
  // 49 at the latest, covering the end of a long message.
  int col = std::min(len + 3, kCols - w + 1);
  v.scr.cursor_row = kStatusRow;
  v.scr.cursor_col = std::max(1, col);
  return EditField(v, initial, std::min(w, kCols), v.title_attr, ended);
}

void DrawLine(Viewer& v, int r) {
  int row = r + kFirstTextRow - 1;
  std::string chars;
  std::vector<uint8_t> attrs;
  uint8_t end_attr = v.text_attr;
  // The added blanks complete markup cut short by the end of the line: a final NUL reads as 00h,
  // blank, blank and brings back `text_attr`.
  split_markup(GetLine(v, v.top + r - 1) + "   ", v.text_attr, chars, attrs, end_attr);
  for (int c = 1; c <= kCols; ++c) {
    size_t pos = static_cast<size_t>(v.offset + c - 2);  // 0-based text position
    bool inside = pos < chars.size();
    v.scr.cells[row - 1][c - 1] = {
        inside ? static_cast<uint8_t>(chars[pos]) : static_cast<uint8_t>(' '),
        inside ? attrs[pos] : end_attr};
  }
  // The markers « and » replace a character but keep its attribute. ShowMatch picks its offset
  // with these two columns in mind.
  if (v.offset > 1) v.scr.cells[row - 1][0].ch = 0xAE;
  if (static_cast<int64_t>(trim_right(chars).size()) > v.offset + 82)
    v.scr.cells[row - 1][kCols - 1].ch = 0xAF;
}

void Redraw(Viewer& v) {
  if (v.top == v.drawn_top + 1) {
    ScrScroll(v.scr, kFirstTextRow, kLastTextRow, true, v.text_attr);
    DrawLine(v, kScreenTextRows);
  } else if (v.top == v.drawn_top - 1) {
    ScrScroll(v.scr, kFirstTextRow, kLastTextRow, false, v.text_attr);
    DrawLine(v, 1);
  } else {
    for (int r = 1; r <= kScreenTextRows; ++r) DrawLine(v, r);
  }
  v.drawn_top = v.top;
}

void full_redraw(Viewer& v) {
  v.drawn_top = -999;
  Redraw(v);
}

// "Page n of N", right-aligned to column 78 of the title row.
void ShowPageNumber(Viewer& v, int page) {
  // The leading blanks wipe the start of a longer previous text, as when page 100 is followed by
  // page 99.
  std::string text = "     " + GetMessage(v, kMsgPageOf, " " + std::to_string(page)) + " " +
                     std::to_string(v.N);
  int col = 78 - static_cast<int>(text.size()) + 1;
  if (col < 1) {
    // Text too long for 78 columns loses its left end, so the numbers stay: 80 characters give
    // column -1, two are cut and 78 start at column 1.
    text.erase(0, static_cast<size_t>(1 - col));
    col = 1;
  }
  ScrPut(v.scr, kTitleRow, col, text, v.title_attr);
  v.shown_page = page;
}

void restore_after_search(Viewer& v, int saved_page, int64_t saved_top) {
  // The pair must be back before the redraw, because DrawLine takes its text from the cache.
  if (saved_page != -999 && saved_page != v.cache_page) MovePages(v, saved_page);
  v.top = saved_top;
  v.last_match = 0;
  full_redraw(v);
  ShowMessage(v, kMsgStatus);
}

// Searches line by line through the cached pair, moving the pair two pages at a time.
void FindText(Viewer& v) {
  if (v.search_text.empty()) {
    ShowMessage(v, kMsgStatus);
    return;
  }
  int saved_page = v.cache_page;
  int64_t saved_top = v.top;
  int d = v.direction;
  int64_t line = v.last_match ? (d > 0 ? v.last_match : v.last_match - 2)
                              : (d > 0 ? v.top : v.top - 2);
  if (line >= 1 && line <= v.last_line && !in_cache(v, line)) MovePages(v, cache_page_for(v, line));
  ShowMessage(v, kMsgSearching, std::to_string(v.cache_page));
  for (;; line += d) {
    if (line < 1 || line > v.last_line) break;  // the last pair in this direction is done
    if (!in_cache(v, line)) {
      // The pair already touches the end of the document in this direction, so there is nothing
      // more to load.
      if (d > 0 ? v.cache_page >= v.N - 1 : v.cache_page <= 1) break;
      int p = std::clamp(v.cache_page + 2 * d, 1, std::max(1, v.N - 1));
      if (line < page_start(v, p) || line >= page_start(v, p) + 2 * page_span(v))
        p = cache_page_for(v, line);
      MovePages(v, p);
      ShowMessage(v, kMsgSearching, std::to_string(v.cache_page));
    }
    // Polled once per line so that a long search can be stopped; any other key pressed meanwhile
    // is read and dropped.
    if (v.key(false) == kKeyEsc) {
      restore_after_search(v, saved_page, saved_top);
      return;
    }
    if (is_separator(v, line)) continue;
    std::string text = GetLine(v, line);
    std::string hay = v.doc.trailer.case_blind ? upper(text) : text;
    // The raw line has to contain the text too, so a word with a colour change inside it is no
    // match. The visible text then supplies the column as it appears on screen.
    if (hay.find(v.search_text) == std::string::npos) continue;
    std::string vis = VisibleText(text);
    if (v.doc.trailer.case_blind) vis = upper(vis);
    size_t col = vis.find(v.search_text);
    if (col == std::string::npos) continue;  // the match ran through colour markup
    v.last_match = line + 1;  // the next search starts after this line, whatever the column
    v.match_line = line;
    v.match_col = static_cast<int>(col) + 1;
    v.match_found = true;
    v.top = line - 1;
    return;
  }
  int len = ShowMessage(v, kMsgNoMatch);
  v.scr.cursor_row = kStatusRow;
  v.scr.cursor_col = std::min(kCols, len + 2);
  v.scr.cursor_visible = true;
  v.key(true);
  v.scr.cursor_visible = false;
  restore_after_search(v, saved_page, saved_top);
}

// Shows the match found by the last search: brings it into the window and highlights it.
void ShowMatch(Viewer& v) {
  int len = static_cast<int>(v.search_text.size());
  int old = v.offset;
  while (v.offset > 1 && v.offset >= v.match_col) v.offset = std::max(1, v.offset - 10);
  // Scrolls until the match ends before column 80. For a match of 5 characters at column 100, the
  // offset goes 1, 11, 21, 31, and the match is drawn from screen column 70.
  while (v.offset < kMaxOffset && v.offset + 79 < v.match_col + len)
    v.offset = std::min(kMaxOffset, v.offset + 10);
  if (v.offset != old) full_redraw(v);
  // The clamp of top can keep the match off the second text row: use the row it is on.
  int64_t row = v.match_line - v.top + kFirstTextRow;
  std::string vis = VisibleText(GetLine(v, v.match_line));
  if (row >= kFirstTextRow && row <= kLastTextRow &&
      vis.size() >= static_cast<size_t>(v.match_col - 1 + len)) {
    // On a text background of 7, or with the top attribute bit set, the highlight is bright white
    // on black instead of the title attribute.
    uint8_t hi = v.text_attr < 0x70 ? v.title_attr : 0x0F;
    int col = v.match_col - v.offset + 1;
    std::string text = vis.substr(static_cast<size_t>(v.match_col - 1), static_cast<size_t>(len));
    for (int i = 0; i < len; ++i)
      if (col + i >= 1 && col + i <= kCols)
        v.scr.cells[row - 1][col + i - 1] = {static_cast<uint8_t>(text[static_cast<size_t>(i)]),
                                             hi};
  }
  ShowMessage(v, kMsgMatchShown);
}

// Opens a destination: NUL is the null device, any other name a file.
int open_destination(const std::string& dest) {
  // The copy serves the comparison alone, so "nul:" matches too, while a file name is opened
  // exactly as typed. An existing file is emptied.
  std::string d = upper(dest);
  if (!d.empty() && d.back() == ':') d.pop_back();
  const char* path = d == "NUL" ? "/dev/null" : dest.c_str();
  return open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
}

bool write_all(int fd, const std::string& s) {
  size_t done = 0;
  while (done < s.size()) {
    ssize_t n = write(fd, s.data() + done, s.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as failure, since repeating it might never end.
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Writes one piece of output, offering retry or cancel on failure; false when cancelled.
bool write_or_cancel(Viewer& v, int fd, const std::string& s, int page) {
  while (!write_all(fd, s)) {
    ShowMessage(v, kMsgWriteError);
    if (v.key(true) == kKeyEsc) return false;
    ShowMessage(v, kMsgPrinting, std::to_string(page));
  }
  return true;
}

// Returns true when the viewer is to end.
bool OtherKeys(Viewer& v, int k) {
  switch (k) {
    case kKeyF2: {
      int ended = 0;
      std::string dest = Prompt(v, kMsgDestination, 32, trim_right(v.doc.trailer.destination),
                                ended);
      if (ended == kKeyEnter) WritePages(v, 1, v.N, dest);
      ShowMessage(v, kMsgStatus);
      return false;
    }
    case 'F':
    case 'f':
      // The foreground wraps within its four bits, 1Fh to 10h, without touching the background.
      // The background below wraps within three, 71h to 01h, and leaves the top bit alone.
      v.text_attr = static_cast<uint8_t>((v.text_attr & 0xF0) | ((v.text_attr + 1) & 0x0F));
      full_redraw(v);
      return false;
    case 'B':
    case 'b':
      v.text_attr = static_cast<uint8_t>((v.text_attr & 0x8F) |
                                         ((((v.text_attr >> 4) + 1) & 0x07) << 4));
      full_redraw(v);
      return false;
    case kKeyEsc: return !v.match_shown;  // while a match is shown Esc only ends its display
    case kKeyF10: return true;
    default: return false;
  }
}

// The decimal value after "/PAGE:"; text that is not a number gives 0.
int64_t page_option(const std::string& text) {
  // Reading stops at the first character that is no digit: "12abc" gives 12 and "-5" gives -5. The
  // cap is applied at each digit, so a long number cannot overflow.
  size_t i = 0;
  bool neg = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) neg = text[i++] == '-';
  int64_t n = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    n = std::min<int64_t>(n * 10 + (text[i] - '0'), 1000000000);
  return neg ? -n : n;
}

}  // namespace

void WritePages(Viewer& v, int first, int last, const std::string& destination) {
  if (last < first || first <= 0 || last > v.N) return;
  int fd;
  // A destination that cannot be opened gets the write-error choice: retry or cancel.
  while ((fd = open_destination(destination)) < 0) {
    ShowMessage(v, kMsgWriteError);
    if (v.key(true) == kKeyEsc) return;
  }
  bool cancelled = false;
  for (int p = first; p <= last && !cancelled; ++p) {
    // Pages are read straight into slot 0, past MovePages, so `cache_page` no longer describes the
    // slots until forget_cache runs at the end.
    LoadPage(v.doc, p, v.slot[0]);
    ShowMessage(v, kMsgPrinting, std::to_string(p));
    int lines = PageLineCount(v.doc, p);
    for (int k = 1; k <= lines && !cancelled; ++k) {
      if (v.key(false) == kKeyEsc) {
        cancelled = true;
        break;
      }
      cancelled = !write_or_cancel(v, fd, trim_right(PageLine(v.doc, v.slot[0], k)) + "\r\n", p);
    }
    if (!cancelled && v.doc.trailer.form_feed) cancelled = !write_or_cancel(v, fd, "\f", p);
  }
  close(fd);
  forget_cache(v);
}

void ViewerStart(Viewer& v, const std::string& command_line) {
  const DocTrailer& t = v.doc.trailer;
  v.N = t.pages;
  v.P = t.lines_per_page;
  v.S = t.separator ? 1 : 0;
  PageLines page0;
  LoadPage(v.doc, 0, page0);
  v.messages.assign(kMessageCount + 1, "");
  for (int k = 1; k <= kMessageCount; ++k)
    v.messages[static_cast<size_t>(k)] = PageLine(v.doc, page0, k);
  // Pages before the last count in full, the last by its own lines: 3 pages of 50 with separators
  // and 20 lines on the last give 2 * 51 + 20 = 122.
  v.last_line = (v.N - 1) * page_span(v) + PageLineCount(v.doc, v.N);

  std::string cmd = upper(command_line);
  size_t opt = cmd.find("/PAGE:");
  v.top = 1;
  if (opt != std::string::npos) {
    int64_t n = page_option(cmd.substr(opt + 6));
    // Values outside the document are kept as -1 or N + 1; they put `top` before the start or past
    // the end, and KeyLoop brings it back into range.
    n = std::clamp<int64_t>(n, -1, static_cast<int64_t>(v.N) + 1);
    v.top = n != 0 ? page_start(v, n) : t.first_line;
  }

  v.saved = v.scr;
  v.scr.cursor_visible = false;
  v.text_attr = static_cast<uint8_t>(v.adapter > 2 ? t.colour_attr : t.mono_attr);
  v.title_attr = static_cast<uint8_t>(t.title_attr);
  v.Z = std::max<int64_t>(v.last_line - 20, 2);
  forget_cache(v);

  std::string title = trim_right(t.title);
  ScrPut(v.scr, kTitleRow, 1, std::string(kCols, ' '), v.title_attr);
  // A title of 20 characters is centred from column 30. With page numbers it moves to the left
  // edge, as ShowPageNumber uses the right.
  int col = t.page_numbers ? 2 : 40 - static_cast<int>(title.size()) / 2;
  ScrPut(v.scr, kTitleRow, col, title, v.title_attr);
  ShowMessage(v, kMsgStatus);
  for (int r = kFirstTextRow; r <= kLastTextRow; ++r)
    ScrPut(v.scr, r, 1, std::string(kCols, ' '), v.text_attr);
}

int KeyLoop(Viewer& v) {
  for (;;) {
    // The key cases below may set `top` to any value; it is limited, loaded and drawn here on the
    // next turn.
    if (v.top < 1) v.top = 1;
    if (v.top >= v.Z) v.top = v.Z - 1;
    if (v.top != v.drawn_top) {
      if (v.cache_page == -999 || v.top < v.cache_start ||
          v.top + kScreenTextRows > v.cache_start + 2 * page_span(v))
        MovePages(v, cache_page_for(v, v.top));
      if (v.doc.trailer.page_numbers) {
        // The number shown is the page of the bottom row, line top + 22, and at most N.
        int page = static_cast<int>(std::min<int64_t>((v.top + 21) / page_span(v) + 1, v.N));
        if (page != v.shown_page) ShowPageNumber(v, page);
      }
      Redraw(v);
    }
    // The flag lasts until the turn after the key, so OtherKeys can still see that a match is
    // displayed. Clearing the old highlight comes before ShowMatch, which would otherwise have its
    // new one overwritten.
    if (v.match_shown) {
      v.match_shown = false;
      full_redraw(v);
      ShowMessage(v, kMsgStatus);
    }
    if (v.match_found) {
      v.match_found = false;
      ShowMatch(v);
      v.match_shown = true;
    }
    int k;
    while ((k = v.key(true)) == 0) {}
    switch (k) {
      case kKeyUp: --v.top; break;
      case kKeyDown: ++v.top; break;
      case kKeyPgUp: v.top -= 22; break;
      case kKeyPgDn: v.top += 22; break;
      case kKeyHome:
        v.top = 1;
        if (v.offset != 1) {
          v.offset = 1;
          // `top` may already be 1, and then only this makes the loop redraw with the new offset.
          v.drawn_top = -999;
        }
        break;
      case kKeyEnd: v.top = v.Z; break;
      case kKeyLeft:
        if (v.offset > 1) --v.offset;
        full_redraw(v);
        break;
      case kKeyRight:
        if (v.offset < kMaxOffset) ++v.offset;
        full_redraw(v);
        break;
      case kKeyF4: {
        int ended = 0;
        std::string text = Prompt(v, kMsgPagePrompt, 6, "", ended);
        int64_t n = ended == kKeyEnter ? page_option(text) : 0;
        if (n != 0)
          v.top = page_start(v, std::clamp<int64_t>(n, -1, static_cast<int64_t>(v.N) + 1));
        ShowMessage(v, kMsgStatus);
        break;
      }
      case kKeyF3:
      case kKeyShiftF3: {
        int ended = 0;
        std::string text = Prompt(v, kMsgSearchPrompt, 25, v.search_text, ended);
        // Esc clears the text, so FindText merely restores the status line. Upper case here
        // matches the upper-cased lines FindText compares with.
        v.search_text = ended == kKeyEsc ? "" : (v.doc.trailer.case_blind ? upper(text) : text);
        v.direction = k == kKeyF3 ? 1 : -1;
        v.last_match = 0;
        FindText(v);
        break;
      }
      case kKeySpace: FindText(v); break;
      default:
        if (OtherKeys(v, k)) {
          v.scr = v.saved;
          return 0;
        }
    }
  }
}
