// The terminal side of the viewer: code page 437 to UTF-8, ANSI rendering of the cell model,
// escape-sequence key decoding, raw mode and signals. Signals only set a flag; the key reader
// turns it into TermSignal so that the terminal is restored on the way out.
#include "terminal.h"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char* const kCp437[256] = {
    " ", "☺", "☻",  "♥",      "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼", "►",  "◄",
    "↕", "‼", "¶",  "§",      "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼", " ", "!", "\"", "#",
    "$", "%", "&",  "'",      "(", ")", "*", "+", ",", "-", ".", "/", "0", "1", "2", "3", "4",  "5",
    "6", "7", "8",  "9",      ":", ";", "<", "=", ">", "?", "@", "A", "B", "C", "D", "E", "F",  "G",
    "H", "I", "J",  "K",      "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X",  "Y",
    "Z", "[", "\\", "]",      "^", "_", "`", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j",  "k",
    "l", "m", "n",  "o",      "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "{", "|",  "}",
    "~", "⌂", "Ç",  "ü",      "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä",  "Å",
    "É", "æ", "Æ",  "ô",      "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ", "á",  "í",
    "ó", "ú", "ñ",  "Ñ",      "ª", "º", "¿", "⌐", "¬", "½", "¼", "¡", "«", "»", "░", "▒", "▓",  "│",
    "┤", "╡", "╢",  "╖",      "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐", "└", "┴", "┬", "├", "─",  "┼",
    "╞", "╟", "╚",  "╔",      "╩", "╦", "╠", "═", "╬", "╧", "╨", "╤", "╥", "╙", "╘", "╒", "╓",  "╫",
    "╪", "┘", "┌",  "█",      "▄", "▌", "▐", "▀", "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ", "Φ",  "Θ",
    "Ω", "δ", "∞",  "φ",      "ε", "∩", "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·",  "√",
    "ⁿ", "²", "■",  "\u00A0",
};

// Screen colours in the adapter's order (blue is 1, red 4) to ANSI's (red 1, blue 4).
constexpr int kAnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void append_sgr(std::string& out, uint8_t attr) {
  // Attribute 0x1F splits into foreground 15 and background 1, giving codes 97 and 44. The top bit
  // is masked off and has no effect.
  int fg = attr & 0x0F, bg = (attr >> 4) & 0x07;
  out += "\033[0;";
  out += std::to_string(fg < 8 ? 30 + kAnsiColour[fg] : 90 + kAnsiColour[fg - 8]);
  out += ";";
  out += std::to_string(40 + kAnsiColour[bg]);
  out += "m";
}

void append_move(std::string& out, int row, int col) {
  out += "\033[" + std::to_string(row) + ";" + std::to_string(col) + "H";
}

// A code point back to code page 437; 0 when the character set has none.
int from_code_point(uint32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  // The search starts at 0x80, so the symbols in the first 32 places are not found. For é the
  // table bytes C3 A9 decode to 0xE9, which returns 0x82.
  for (int c = 0x80; c < 256; ++c) {
    const auto* s = reinterpret_cast<const unsigned char*>(kCp437[c]);
    uint32_t v = s[0] < 0xE0 ? ((s[0] & 0x1Fu) << 6) | (s[1] & 0x3Fu)
                             : ((s[0] & 0x0Fu) << 12) | ((s[1] & 0x3Fu) << 6) | (s[2] & 0x3Fu);
    if (v == cp) return c;
  }
  return 0;
}

int csi_key(const std::vector<int>& params, int final_byte) {
  int p1 = params.empty() ? 1 : params[0];
  int mod = params.size() > 1 ? params[1] : 1;
  if (final_byte == '~') {
    if (mod == 2) {
      if (p1 >= 11 && p1 <= 14) return -84 - (p1 - 11);  // shifted F1 to F4
      return 0;
    }
    if (mod != 1) return 0;
    switch (p1) {
      case 1:
      case 7: return -71;
      case 2: return -82;
      case 3: return -83;
      case 4:
      case 8: return -79;
      case 5: return -73;
      case 6: return -81;
      case 11:
      case 12:
      case 13:
      case 14:
      case 15: return -59 - (p1 - 11);
      case 17:
      case 18:
      case 19:
      case 20:
      case 21: return -64 - (p1 - 17);
      case 23: return -133;
      case 24: return -134;
      case 25: return -86;  // shifted F3 on consoles that number it F13
      default: return 0;
    }
  }
  if (final_byte >= 'P' && final_byte <= 'S') {
    if (mod == 2) return -84 - (final_byte - 'P');
    return mod == 1 ? -59 - (final_byte - 'P') : 0;
  }
  if (mod != 1) return 0;
  switch (final_byte) {
    case 'A': return -72;
    case 'B': return -80;
    case 'C': return -77;
    case 'D': return -75;
    case 'H': return -71;
    case 'F': return -79;
    default: return 0;
  }
}

// Tells a lone Esc from the start of a sequence: a shorter wait could split sequences on a slow
// line, a longer one delays the Esc key.
constexpr int kEscTimeoutMs = 50;

struct TermState {
  bool open = false, tty = false;
  termios saved{};
  sigset_t old_mask{};
  Screen shown;
  bool first = true;
  std::string input;  // bytes read but not yet decoded
  bool eof = false;  // the keyboard is gone: every further key is Esc, which ends the viewer
};
TermState g_term;
// Not reset once set, so later reads keep throwing until the program ends.
volatile sig_atomic_t g_signal = 0;

void on_signal(int signo) { g_signal = signo; }

// Input that is always ready (a stream of bytes that are no keys) lets ppoll return at once and
// keeps a signal that came meanwhile pending and blocked, so pending ones are looked at too.
void note_pending_signal() {
  sigset_t pending;
  if (g_signal || sigpending(&pending) != 0) return;
  for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
    if (sigismember(&pending, s)) {
      g_signal = s;
      return;
    }
}

int g_output_error = 0;  // errno of the first write to standard output that failed

void write_out(const std::string& s) {
  size_t done = 0;
  while (done < s.size()) {
    ssize_t n = write(STDOUT_FILENO, s.data() + done, s.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (!g_output_error) g_output_error = n < 0 ? errno : EIO;
      return;
    }
    done += static_cast<size_t>(n);
  }
}

// The next input byte, waiting at most timeout_ms (-1: no limit); -1 when none came.
int next_byte(int timeout_ms) {
  for (;;) {
    note_pending_signal();
    if (g_signal) throw TermSignal{g_signal};
    if (g_term.eof && g_term.input.empty()) return -1;
    if (!g_term.input.empty()) {
      int c = static_cast<unsigned char>(g_term.input[0]);
      g_term.input.erase(0, 1);
      return c;
    }
    pollfd p{STDIN_FILENO, POLLIN, 0};
    timespec ts{timeout_ms / 1000, (timeout_ms % 1000) * 1000000L};
    int r = ppoll(&p, 1, timeout_ms < 0 ? nullptr : &ts, &g_term.old_mask);
    if (r < 0) {
      if (errno == EINTR) continue;
      g_term.eof = true;
      return -1;
    }
    if (r == 0) return -1;
    char buf[64];
    ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) {
      g_term.eof = true;
      return -1;
    }
    g_term.input.append(buf, static_cast<size_t>(n));
  }
}

}  // namespace

const char* Cp437ToUtf8(unsigned char c) { return kCp437[c]; }

void RenderDiff(const Screen& now, Screen& shown, bool full, std::string& out) {
  int attr = -1, at_row = 0, at_col = 0;
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kCols; ++c) {
      const Cell& cell = now.cells[r - 1][c - 1];
      if (!full && cell == shown.cells[r - 1][c - 1]) continue;
      if (r != at_row || c != at_col) append_move(out, r, c);
      if (cell.attr != attr) {
        append_sgr(out, cell.attr);
        attr = cell.attr;
      }
      out += kCp437[cell.ch];
      shown.cells[r - 1][c - 1] = cell;
      at_row = r;
      at_col = c + 1;
    }
  }
  if (full || now.cursor_row != shown.cursor_row || now.cursor_col != shown.cursor_col ||
      attr != -1)
    append_move(out, now.cursor_row, now.cursor_col);
  if (full || now.cursor_visible != shown.cursor_visible)
    out += now.cursor_visible ? "\033[?25h" : "\033[?25l";
  shown.cursor_row = now.cursor_row;
  shown.cursor_col = now.cursor_col;
  shown.cursor_visible = now.cursor_visible;
}

int DecodeKey(const std::function<int(int)>& next) {
  int c = next(-1);
  if (c == 27) {
    int c2 = next(kEscTimeoutMs);
    if (c2 < 0) return 27;  // a lone Esc
    if (c2 == 'O') {
      int c3 = next(kEscTimeoutMs);
      return c3 < 0 ? 0 : csi_key({}, c3);
    }
    if (c2 != '[') return 0;
    int c3 = next(kEscTimeoutMs);
    if (c3 == '[') {  // the Linux console's F1 to F5
      int c4 = next(kEscTimeoutMs);
      return c4 >= 'A' && c4 <= 'E' ? -59 - (c4 - 'A') : 0;
    }
    std::vector<int> params;
    int value = -1;
    // Digits build up value, and a semicolon or the final byte stores it: "1;2P" yields {1, 2}.
    // The count limits how long a malformed sequence is followed, and a timeout ends it with 0.
    for (int count = 0; c3 >= 0 && count < 16; ++count, c3 = next(kEscTimeoutMs)) {
      if (c3 >= '0' && c3 <= '9') {
        value = (value < 0 ? 0 : value * 10) + (c3 - '0');
        // The cap keeps a long run of digits from overflowing the int.
        if (value > 9999) value = 9999;
      } else if (c3 == ';') {
        params.push_back(value < 0 ? 1 : value);
        value = -1;
      } else if (c3 >= 0x40 && c3 <= 0x7E) {
        if (value >= 0 || !params.empty()) params.push_back(value < 0 ? 1 : value);
        return csi_key(params, c3);
      } else if (c3 < 0x20 || c3 > 0x3F) {
        return 0;
      }
    }
    return 0;
  }
  if (c == 127 || c == 8) return 8;
  // With ICRNL off Enter arrives as 13; a line feed is made to count as the same key.
  if (c == 10) return 13;
  if (c >= 0xC0 && c < 0xF8) {  // a UTF-8 character: back to the display's character set
    int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
    // further bytes.
    uint32_t cp = static_cast<uint32_t>(c) & (0x3Fu >> more);
    for (int i = 0; i < more; ++i) {
      int b = next(kEscTimeoutMs);
      // This also catches the -1 of a timeout, so a cut-off character gives 0.
      if (b < 0x80 || b > 0xBF) return 0;
      cp = (cp << 6) | (static_cast<uint32_t>(b) & 0x3F);
    }
    return from_code_point(cp);
  }
  if (c >= 0x80) return 0;
  return c;
}

void TermOpen() {
  if (g_term.open) return;
  sigset_t set;
  sigemptyset(&set);
  for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    struct sigaction sa {};
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
    sigaction(s, &sa, nullptr);
    sigaddset(&set, s);
  }
  // Blocked except while waiting for a key, so that no signal is lost between a check and
  // the wait.
  sigprocmask(SIG_BLOCK, &set, &g_term.old_mask);
  g_term.tty = tcgetattr(STDIN_FILENO, &g_term.saved) == 0;
  if (g_term.tty) {
    termios raw = g_term.saved;
    // ISIG is left alone, so Ctrl+C still raises SIGINT and takes the signal path, while clearing
    // IXON lets Ctrl+S and Ctrl+Q through as keys.
    raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | ISTRIP);
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    raw.c_cc[VSUSP] = _POSIX_VDISABLE;  // a stopped viewer would leave the terminal raw
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw);
  }
  g_term.open = true;
  g_term.first = true;
  // Switches to the alternate screen, turns line wrap off so that writing the last column cannot
  // scroll, and hides the cursor.
  write_out("\033[?1049h\033[?7l\033[?25l");
}

void TermClose() {
  if (!g_term.open) return;
  // Undoes the modes set in TermOpen. The signal handlers and the blocked mask stay in force,
  // which is why main resets and unblocks a signal before raising it again.
  write_out("\033[0m\033[?7h\033[?25h\033[?1049l");
  if (g_term.tty) tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_term.saved);
  g_term.open = false;
}

int TermKey(const Screen& s, bool wait) {
  std::string out;
  RenderDiff(s, g_term.shown, g_term.first, out);
  g_term.first = false;
  write_out(out);
  if (g_term.eof) return 27;
  if (!wait) {
    note_pending_signal();
    if (g_signal) throw TermSignal{g_signal};
    if (g_term.input.empty()) {
      pollfd p{STDIN_FILENO, POLLIN, 0};
      timespec ts{0, 0};
      if (ppoll(&p, 1, &ts, &g_term.old_mask) <= 0) {
        if (g_signal) throw TermSignal{g_signal};
        return 0;
      }
    }
  }
  int k = DecodeKey(next_byte);
  return g_term.eof && k < 0 ? 27 : k;
}

int TermOutputError() { return g_output_error; }
