// The console built-ins and the console they drive on a Linux terminal. Key input holds the
// terminal in key-by-key mode (no echo, no line editing, interrupt keys still live) from the
// first key function to the end of the run, and gives it back before a line is read, a command
// runs, the process stops or ends, and when a signal ends it.
#include "builtins/conio.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <strings.h>
#include <string>

#include "interp/driver.h"
#include "interp/error.h"
#include "interp/frames.h"
#include "values/stream.h"

namespace conio {
namespace {

Tracker cursor;
size_t PrintableRun(const char *p, size_t n, size_t *columns);
bool outputknown = false;  // the kind of standard output has been looked at
bool outputtty = false;
bool answers = true;  // the terminal answered a cursor position request (or was never asked)
std::string typed;  // keys that arrived while the terminal was being asked

bool saved = false;  // the terminal's own settings are kept in `normal`
struct termios normal;
volatile std::sig_atomic_t keymode = 0;  // the terminal is in key-by-key mode
volatile std::sig_atomic_t shaped = 0;  // the cursor type the program set, plus 1 (0: none)
volatile std::sig_atomic_t coloured = 0;  // the program changed colours or attributes

// The screen's size: the terminal's, which may change while the program runs.
void Measure() {
  struct winsize ws;
  if (outputtty && ioctl(1, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
    cursor.width = ws.ws_col;
    cursor.height = ws.ws_row;
  }
}

bool OutputIsTerminal() {
  if (!outputknown) {
    outputknown = true;
    outputtty = isatty(1);
    Measure();
  }
  return outputtty;
}

// Bytes for the screen: in standard output's buffer after what the program wrote before.
void Put(const char *p, size_t n) {
  std::fwrite(p, 1, n, stdout);
  cursor.feed(p, n);
  if (OutputIsTerminal()) std::fflush(stdout);
}

void PutText(const char *text) { Put(text, std::strlen(text)); }

const char *const kShapes[3] = {"\33[?25l", "\33[?25h\33[1 q", "\33[?25h\33[3 q"};

// Puts the terminal right from a signal handler or at the very end, writing past standard
// output's buffer, and only what the program changed.
void Restore() {
  if (keymode) {
    tcsetattr(0, TCSANOW, &normal);
    keymode = 0;
  }
  if (!outputtty) return;
  static const char reset[] = "\33[0m";
  static const char show[] = "\33[?25h\33[0 q";
  if (coloured && write(1, reset, sizeof reset - 1) < 0) return;
  if (shaped && write(1, show, sizeof show - 1) < 0) return;
}

void AtExit() {
  std::fflush(stdout);
  Restore();
}

// A signal that ends the process: the terminal is put right first, then the signal takes its
// usual course.
void Ending(int sig) {
  Restore();
  signal(sig, SIG_DFL);
  raise(sig);
}

// Key-by-key mode: each byte as it is typed, without echo; Enter reads as CR as on the PC's
// keyboard; Ctrl-C still interrupts.
bool Raw() {
  struct termios raw = normal;
  raw.c_lflag &= ~(ICANON | ECHO | IEXTEN);
  raw.c_iflag &= ~(ICRNL | INLCR | IGNCR | IXON | ISTRIP);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  if (tcsetattr(0, TCSANOW, &raw) != 0) return false;
  keymode = 1;
  return true;
}

// Stopped (Ctrl-Z): line mode while the shell has the terminal, key mode again on return.
void Stopping(int sig) {
  const bool held = keymode;
  Restore();
  signal(sig, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
  // Continued.
  struct sigaction sa = {};
  sa.sa_handler = Stopping;
  sigemptyset(&sa.sa_mask);
  sigaction(sig, &sa, nullptr);
  if (held && saved) Raw();
  if (outputtty && shaped) {
    const char *shape = kShapes[shaped - 1];
    if (write(1, shape, std::strlen(shape)) < 0) return;
  }
}

// From the first change to the terminal on, every way out puts it right.
void Guard() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  std::atexit(AtExit);
  struct sigaction sa = {};
  sigemptyset(&sa.sa_mask);
  for (int sig : {SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) {
    struct sigaction old;
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    sa.sa_handler = Ending;
    sigaction(sig, &sa, nullptr);
  }
  struct sigaction old;
  if (sigaction(SIGTSTP, nullptr, &old) == 0 && old.sa_handler == SIG_DFL) {
    sa.sa_handler = Stopping;
    sigaction(SIGTSTP, &sa, nullptr);
  }
}

bool InputIsTerminal() { return isatty(0); }

void KeyMode() {
  if (keymode) return;
  if (!saved) {
    if (tcgetattr(0, &normal) != 0) return;
    saved = true;
  }
  Guard();
  Raw();
}

// Waits until standard input can be read or an interrupt arrives; false on the interrupt.
// The interrupt is held off between the test of its flag and the wait, so none is missed.
bool WaitInput() {
  sigset_t block, old;
  sigemptyset(&block);
  sigaddset(&block, SIGINT);
  for (;;) {
    sigprocmask(SIG_BLOCK, &block, &old);
    if (RxHaltPending) {
      sigprocmask(SIG_SETMASK, &old, nullptr);
      return false;
    }
    struct pollfd pfd = {0, POLLIN, 0};
    const int n = ppoll(&pfd, 1, nullptr, &old);
    sigprocmask(SIG_SETMASK, &old, nullptr);
    if (n > 0) return true;
    if (n < 0 && errno != EINTR) return true;  // the read reports what is wrong
  }
}

enum class Byte { Got, None, End };

// One byte of input that is not a terminal, through standard input's buffer so that it stays
// in order with LINEIN and PULL; None when a pipe has nothing yet.
Byte TryByte(int *c) {
  const int flags = fcntl(0, F_GETFL);
  if (flags >= 0 && !(flags & O_NONBLOCK)) fcntl(0, F_SETFL, flags | O_NONBLOCK);
  errno = 0;
  *c = std::getc(stdin);
  const int err = errno;
  if (flags >= 0 && !(flags & O_NONBLOCK)) fcntl(0, F_SETFL, flags);
  if (*c != EOF) return Byte::Got;
  if (std::ferror(stdin) && (err == EAGAIN || err == EWOULDBLOCK)) {
    std::clearerr(stdin);
    return Byte::None;
  }
  return Byte::End;
}

// Asks the terminal where the cursor is; false when it does not answer within a second
// (it is then not asked again). Keys typed meanwhile are kept for getch.
bool Ask(int *row, int *col) {
  if (!answers || !OutputIsTerminal() || !InputIsTerminal()) return false;
  std::fflush(stdout);
  const bool held = keymode;
  KeyMode();
  if (!keymode) return false;
  static const char request[] = "\33[6n";
  bool found = false;
  if (write(1, request, sizeof request - 1) == (ssize_t)(sizeof request - 1)) {
    std::string got;
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const int64_t deadline = now.tv_sec * 1000 + now.tv_nsec / 1000000 + 1000;
    while (!found) {
      clock_gettime(CLOCK_MONOTONIC, &now);
      const int64_t left = deadline - (now.tv_sec * 1000 + now.tv_nsec / 1000000);
      if (left <= 0) break;
      struct pollfd pfd = {0, POLLIN, 0};
      const int n = poll(&pfd, 1, (int)left);
      if (n == 0) break;
      if (n < 0) {
        if (errno == EINTR) continue;
        break;
      }
      char buf[64];
      const ssize_t k = read(0, buf, sizeof buf);
      if (k <= 0) break;
      got.append(buf, k);
      // The answer is ESC [ row ; col R; anything around it was typed.
      for (size_t at = got.find('\33'); at != std::string::npos; at = got.find('\33', at + 1)) {
        int r = 0, c = 0, used = 0;
        if (std::sscanf(got.c_str() + at, "\33[%d;%dR%n", &r, &c, &used) == 2 && used > 0) {
          *row = r;
          *col = c;
          typed += got.substr(0, at);
          typed += got.substr(at + used);
          found = true;
          break;
        }
      }
    }
    if (!found) typed += got;
  }
  if (!held) linemode();
  if (!found) answers = false;
  return found;
}

void Where() {
  if (OutputIsTerminal()) Measure();
  int row, col;
  if (Ask(&row, &col)) {
    cursor.row = row;
    cursor.col = col;
  }
}

// The 16 colours of the text screen in the order of the terminal's eight.
constexpr int kAnsiOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void Colour(int base, int colour) {
  if (colour < 0 || colour > 15) return;
  coloured = 1;
  Guard();
  cprintf("\33[%dm", (colour < 8 ? base : base + 60) + kAnsiOrder[colour & 7]);
}

// Standard output's watcher: the cursor follows what the rest of the program writes there.
// Plain text and a lone new line, what SAY writes, take the short way.
void Watch(const char *p, size_t n) {
  if (!p) {
    cursor.printable(n);
  } else if (cursor.state != 0) {
    cursor.feed(p, n);
  } else if (n == 1 && *p == '\n') {
    cursor.col = 1;
    if (cursor.row < cursor.height) cursor.row++;
  } else {
    size_t columns;
    const size_t plain = n ? PrintableRun(p, n, &columns) : 0;
    if (plain) cursor.printable(columns);
    if (plain < n) cursor.feed(p + plain, n - plain);
  }
}

// Can the program ever ask where the cursor is? Only when its text names WHEREX or WHEREY,
// or when it can run code that its text does not show: INTERPRET, LOAD, or a line typed at an
// interactive-trace pause (TRACE in the text, or a "?" trace option given on the command line).
bool MayAskPosition() {
  if (_rx_proc >= 0 && _Proc && _Proc[0].interactive) return true;
  const RxFile *main = rxfile;
  if (!main || !main->text.buf) return true;
  const char *text = main->text.buf;
  const size_t n = main->text.len;
  static const char *const kWords[] = {"WHEREX", "WHEREY", "INTERPRET", "TRACE", "LOAD"};
  for (size_t i = 0; i < n; i++) {
    const char c = text[i] & ~0x20;  // upper case for letters; nothing else matches below
    if (c != 'W' && c != 'I' && c != 'T' && c != 'L') continue;
    for (const char *word : kWords) {
      const size_t len = std::strlen(word);
      if (word[0] == c && n - i >= len && strncasecmp(text + i, word, len) == 0) return true;
    }
  }
  return false;
}

// The first output of the run decides whether the cursor is followed at all: a program that
// can never ask for it writes without the cost. Nothing has been written before, so a cursor
// followed from here on is where the screen's is.
void FirstOutput(const char *p, size_t n) {
  LStdoutWatch = MayAskPosition() ? Watch : nullptr;
  if (LStdoutWatch) Watch(p, n);
}

}  // namespace

void clrscr() { PutText("\33[2J\33[H"); }
void clreol() { PutText("\33[K"); }
void delline() { PutText("\33[M"); }
void insline() { PutText("\33[L"); }

void gotoxy(int col, int row) {
  if (OutputIsTerminal()) Measure();
  if (col < 1 || row < 1 || col > cursor.width || row > cursor.height) return;
  cprintf("\33[%d;%dH", row, col);
}

void cprintf(const char *format, ...) {
  char text[128];
  va_list ap;
  va_start(ap, format);
  const int n = std::vsnprintf(text, sizeof text, format, ap);
  va_end(ap);
  if (n > 0) Put(text, (size_t)n < sizeof text ? (size_t)n : sizeof text - 1);
}

// A terminal has one text mode, which a program cannot change.
void textmode(int) {}

void _setcursortype(int type) {
  if (type < 0 || type > 2) return;
  shaped = type + 1;
  Guard();
  PutText(kShapes[type]);
}

void textcolor(int colour) { Colour(30, colour); }
void textbackground(int colour) { Colour(40, colour); }

int getch() {
  std::fflush(stdout);
  if (!InputIsTerminal()) {
    for (;;) {
      int c;
      const Byte b = TryByte(&c);
      if (b == Byte::Got) return c;
      if (b == Byte::End) return -1;
      if (!WaitInput()) return -1;
    }
  }
  if (!typed.empty()) {
    const unsigned char c = typed[0];
    typed.erase(0, 1);
    return c;
  }
  KeyMode();
  for (;;) {
    if (!WaitInput()) return -1;
    unsigned char c;
    const ssize_t k = read(0, &c, 1);
    if (k == 1) return c;
    if (k == 0 || (errno != EINTR && errno != EAGAIN)) return -1;
  }
}

int _conio_kbhit() {
  std::fflush(stdout);
  if (!InputIsTerminal()) {
    int c;
    const Byte b = TryByte(&c);
    if (b == Byte::Got) std::ungetc(c, stdin);
    // Ended input holds no key: a loop that takes keys while KBHIT says so ends there.
    return b == Byte::Got ? 1 : 0;
  }
  if (!typed.empty()) return 1;
  KeyMode();
  struct pollfd pfd = {0, POLLIN, 0};
  return poll(&pfd, 1, 0) > 0 ? 1 : 0;
}

int wherex() {
  Where();
  return cursor.col > cursor.width ? cursor.width : cursor.col;
}

int wherey() {
  Where();
  return cursor.row;
}

void linemode() {
  if (keymode) {
    tcsetattr(0, TCSANOW, &normal);
    keymode = 0;
  }
}

// ---- The cursor followed through the output

namespace {

constexpr uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;

// Has one of the eight bytes of w a value below 20h or the value 7Fh?
inline bool HasControl(uint64_t w) {
  const uint64_t del = w ^ (0x7F * kOnes);
  return (((w - 0x20 * kOnes) & ~w) | ((del - kOnes) & ~del)) & kHigh;
}

// How many of the eight bytes continue a UTF-8 character (10xxxxxx)?
inline unsigned Continuing(uint64_t w) {
  const uint64_t high = w & kHigh;
  return high ? __builtin_popcountll(high & ~(w << 1)) : 0;
}

// The printable bytes at the start of p (n > 0), and the columns they take. Eight bytes at a
// time while none of them is a control byte: every SAY passes here.
size_t PrintableRun(const char *p, size_t n, size_t *columns) {
  size_t i = 0, count = 0;
#ifdef __SSE2__
  // Sixteen at a time where there are as many, the last few as the end of a word that
  // overlaps those counted.
  if (n >= 16) {
    const __m128i space = _mm_set1_epi8(0x20), del = _mm_set1_epi8(0x7F);
    const __m128i none = _mm_set1_epi8(-1), lead = _mm_set1_epi8((char)0xC0);
    for (;;) {
      const size_t at = i + 16 <= n ? i : n - 16;
      const unsigned skip = (unsigned)(i - at), keep = (0xFFFFu << skip) & 0xFFFFu;
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + at));
      const __m128i low = _mm_and_si128(_mm_cmplt_epi8(v, space), _mm_cmpgt_epi8(v, none));
      const unsigned ctrl = _mm_movemask_epi8(_mm_or_si128(low, _mm_cmpeq_epi8(v, del))) & keep;
      if (ctrl) break;  // the bytes before it are counted below
      const unsigned cont = _mm_movemask_epi8(_mm_cmplt_epi8(v, lead)) & keep;
      count += 16 - skip - (cont ? __builtin_popcount(cont) : 0);
      i = at + 16;
      if (i >= n) break;
    }
  }
#endif
  while (i + 8 <= n) {
    uint64_t w;
    std::memcpy(&w, p + i, 8);
    if (HasControl(w)) break;
    count += 8 - Continuing(w);
    i += 8;
  }
  // The last few bytes as the end of an eight-byte word that overlaps those counted.
  if (i < n && n >= 8 && n - i < 8) {
    const unsigned left = (unsigned)(n - i);
    const uint64_t keep = ~0ull << (8 * (8 - left));
    uint64_t w;
    std::memcpy(&w, p + n - 8, 8);
    w = (w & keep) | (0x4141414141414141ull & ~keep);
    if (!HasControl(w)) {
      count += left - Continuing(w);
      i = n;
    }
  }
  while (i < n && (unsigned char)p[i] >= 0x20 && p[i] != 0x7F) {
    count += ((unsigned char)p[i] & 0xC0) != 0x80;
    i++;
  }
  *columns = count;
  return i;
}

}  // namespace

void Tracker::newline() {
  col = 1;
  if (row < height) row++;
}

void Tracker::printable(size_t count) {
  if (count == 0) return;
  uint64_t pos = (uint64_t)col - 1;  // may equal width: a wrap is pending
  if (pos >= (uint64_t)width) {
    newline();
    pos = 0;
  }
  pos += count;
  if (pos > (uint64_t)width) {
    const uint64_t lines = (pos - 1) / width;
    row = lines >= (uint64_t)(height - row) ? height : row + (int)lines;
    pos -= lines * width;
  }
  col = (int)pos + 1;
}

void Tracker::control(int final) {
  const int a = nparam > 0 ? param[0] : 0;
  const int b = nparam > 1 ? param[1] : 0;
  const int step = a > 0 ? a : 1;
  auto clamp = [](int v, int hi) { return v < 1 ? 1 : v > hi ? hi : v; };
  if (col > width) col = width;
  switch (final) {
    case 'H':
    case 'f':
      row = clamp(a ? a : 1, height);
      col = clamp(b ? b : 1, width);
      break;
    case 'A': row = clamp(row - step, height); break;
    case 'B': row = clamp(row + step, height); break;
    case 'C': col = clamp(col + step, width); break;
    case 'D': col = clamp(col - step, width); break;
    case 'E': row = clamp(row + step, height), col = 1; break;
    case 'F': row = clamp(row - step, height), col = 1; break;
    case 'G': col = clamp(step, width); break;
    case 'd': row = clamp(step, height); break;
    case 's':
      savedrow = row;
      savedcol = col;
      break;
    case 'u':
      row = savedrow;
      col = savedcol;
      break;
    default: break;  // erasing, lines, colours and the rest leave the cursor where it is
  }
}

void Tracker::feed(const char *p, size_t n) {
  size_t i = 0;
  while (i < n) {
    const unsigned char c = p[i];
    if (state == 0) {
      if (c >= 0x20 && c != 0x7F) {
        // A run of printable bytes; a byte that continues a UTF-8 character takes no column.
        size_t count;
        i += PrintableRun(p + i, n - i, &count);
        printable(count);
        continue;
      }
      switch (c) {
        case '\n': newline(); break;
        case '\r': col = 1; break;
        case '\b':
          if (col > width) col = width;
          if (col > 1) col--;
          break;
        case '\t':
          if (col > width) col = width;
          col = ((col - 1) / 8 + 1) * 8 + 1;
          if (col > width) col = width;
          break;
        case 0x1B: state = 1; break;
        default: break;
      }
    } else if (state == 1) {
      state = 0;
      if (c == '[') {
        state = 2;
        nparam = 0;
        param[0] = param[1] = param[2] = param[3] = 0;
        plain = true;
      } else if (c == '7') {
        savedrow = row;
        savedcol = col;
      } else if (c == '8') {
        row = savedrow;
        col = savedcol;
      } else if (c == 'c') {
        row = col = 1;
      } else if (c >= 0x20 && c <= 0x2F) {
        state = 3;  // ESC, intermediates, a final byte: a character set and the like
      }
    } else if (state == 3) {
      if (c < 0x20 || c > 0x2F) state = 0;
    } else {
      if (c >= '0' && c <= '9') {
        if (nparam == 0) nparam = 1;
        int &v = param[nparam - 1];
        if (v < 100000) v = v * 10 + (c - '0');
      } else if (c == ';') {
        if (nparam == 0) nparam = 1;
        if (nparam < 4) param[nparam++] = 0;
      } else if (c >= 0x40 && c <= 0x7E) {
        state = 0;
        if (plain) control(c);
      } else if (c >= 0x20) {
        plain = false;  // private marks (?) and intermediates (the blank of "1 q")
      } else {
        state = 0;  // a control byte ends the sequence
        continue;
      }
    }
    i++;
  }
}

}  // namespace conio

// ---- The name tables

namespace {

struct NameRow {
  const char *name;
  int value;
};

template <size_t N>
int Lookup(const NameRow (&rows)[N], const char *name, size_t n, int other) {
  for (const NameRow &row : rows)
    if (std::strlen(row.name) == n && std::memcmp(row.name, name, n) == 0) return row.value;
  return other;
}

constexpr NameRow kModes[] = {{"LASTMODE", -1}, {"BW40", 0}, {"C40", 1}, {"BW80", 2},
                              {"C80", 3},       {"MONO", 7}, {"C4350", 64}, {"0", 1},
                              {"1", 0},         {"3", 3}};
constexpr NameRow kAttrs[] = {{"NORMAL", 0}, {"BOLD", 1},    {"UNDERLINED", 2},
                              {"BLINK", 3},  {"REVERSE", 4}, {"UNVISIBLE", 5}};
constexpr NameRow kCursors[] = {{"OFF", 0}, {"SOLID", 1}, {"NORMAL", 2}};
constexpr NameRow kForegrounds[] = {
    {"BLACK", 0},         {"BLUE", 1},         {"GREEN", 2},        {"CYAN", 3},
    {"RED", 4},           {"MAGENTA", 5},      {"BROWN", 6},        {"BOLDYELLOW", 6},
    {"YELLOW", 14},       {"WHITE", 15},       {"LIGHTGRAY", 7},    {"BOLDWHITE", 7},
    {"DARKGRAY", 8},      {"BOLDBLACK", 8},    {"LIGHTBLUE", 9},    {"BOLDBLUE", 9},
    {"LIGHTGREEN", 10},   {"BOLDGREEN", 10},   {"LIGHTCYAN", 11},   {"BOLDCYAN", 11},
    {"LIGHTRED", 12},     {"BOLDRED", 12},     {"LIGHTMAGENTA", 13}, {"BOLDMAGENTA", 13}};
constexpr NameRow kBackgrounds[] = {{"BLACK", 0}, {"BLUE", 1},    {"GREEN", 2},   {"CYAN", 3},
                                    {"RED", 4},   {"MAGENTA", 5}, {"YELLOW", 14}, {"WHITE", 15}};

// A value that is not needed leaves the result as the empty string, never what the slot held
// from an earlier expression.
void NoValue() { RxResultEmpty(); }

}  // namespace

int RxConModeNumber(const char *name, size_t n) { return Lookup(kModes, name, n, -1); }
int RxConAttrNumber(const char *name, size_t n) { return Lookup(kAttrs, name, n, 0); }
int RxConCursorType(const char *name, size_t n) { return Lookup(kCursors, name, n, -1); }
int RxConForeground(const char *name, size_t n) { return Lookup(kForegrounds, name, n, -1); }
int RxConBackground(const char *name, size_t n) { return Lookup(kBackgrounds, name, n, -1); }

// ---- The handlers

void R_conio_O(int32_t code) {
  switch (code) {
    case F_CLS:
    case F_ANSIERASEEOL:
    case F_ANSIDELLINE:
    case F_ANSIINSLINE:
    case F_ANSISAVECURSOR:
    case F_ANSILOADCURSOR:
    case F_GETCH:
    case F_KBHIT:
    case F_WHEREX:
    case F_WHEREY: break;
    default: RxBadCode();
  }
  RxArgCount(0, 0);
  switch (code) {
    case F_CLS: conio::clrscr(); break;
    case F_ANSIERASEEOL: conio::clreol(); break;
    case F_ANSIDELLINE: conio::delline(); break;
    case F_ANSIINSLINE: conio::insline(); break;
    case F_ANSISAVECURSOR: conio::cprintf("\033[s"); break;
    case F_ANSILOADCURSOR: conio::cprintf("\33[u"); break;
    case F_GETCH: {
      const int c = conio::getch();
      if (c < 0) {
        RxResultEmpty();
      } else {
        const char byte = (char)c;
        Lbcpy(Rxarg.r, &byte, 1);
      }
      return;
    }
    case F_KBHIT: Licpy(Rxarg.r, conio::_conio_kbhit()); return;
    case F_WHEREX: Licpy(Rxarg.r, conio::wherex()); return;
    case F_WHEREY: Licpy(Rxarg.r, conio::wherey()); return;
  }
  NoValue();
}

void R_conio_I(int32_t code) {
  static const char finals[] = "ABCD";
  if (code < F_ANSICURSORUP || code > F_ANSICURSORLEFT) RxBadCode();
  RxArgCount(1, 1);
  const int32_t count = RxArgIntOf(RxArgNeed(1), INT32_MIN);
  conio::cprintf("\33[%d%c", count, finals[code - F_ANSICURSORUP]);
  NoValue();
}

void R_conio_C(int32_t code) {
  if (code != F_ANSIMODE && code != F_ANSIATTR && code != F_SETCURSOR) RxBadCode();
  RxArgCount(1, 1);
  Lview name(RxArgNeed(1));
  switch (code) {
    case F_ANSIMODE: conio::textmode(RxConModeNumber(name.p, name.n)); break;
    case F_ANSIATTR: conio::cprintf("\33[%dm", RxConAttrNumber(name.p, name.n)); break;
    case F_SETCURSOR: {
      const int type = RxConCursorType(name.p, name.n);
      if (type >= 0) conio::_setcursortype(type);
      break;
    }
  }
  NoValue();
}

void R_conio_ansigoto(int32_t code) {
  if (code != 0) RxBadCode();
  RxArgCount(2, 2);
  const int32_t col = RxArgIntOf(RxArgNeed(1), INT32_MIN);
  const int32_t row = RxArgIntOf(RxArgNeed(2), INT32_MIN);
  conio::gotoxy(col, row);
  NoValue();
}

void R_conio_ansicolor(int32_t code) {
  if (code != 0) RxBadCode();
  RxArgCount(1, 2);
  Lview fore(RxArgNeed(1));
  int back = -1;
  if (const Lstr *a = RxArgOpt(2)) {
    Lview v(a);
    back = RxConBackground(v.p, v.n);
  }
  conio::textcolor(RxConForeground(fore.p, fore.n));
  if (back >= 0) conio::textbackground(back);
  NoValue();
}

// ---- Registration

const BuiltinEntry conio_routine[CONIO_COUNT] = {
#define RX_CONIO_ROW(name, handler, code) {#name, handler, code},
    RX_CONIO_FUNCTIONS(RX_CONIO_ROW)
#undef RX_CONIO_ROW
};

void RxConIOInitialize() {
  for (const BuiltinEntry &row : conio_routine) RxRegFunction(row.name, row.handler, row.code);
  // Standard output is followed from its first byte, so the cursor is known when a program
  // asks; a program that cannot ask is not followed.
  conio::OutputIsTerminal();
  LStdoutWatch = conio::FirstOutput;
  LTerminalLineMode = conio::linemode;
}
