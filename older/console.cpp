// Console output, keyboard reading, line reading from a file handle, and the line queues.
#include "older/console.h"

#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "older/driver.h"
#include "older/message.h"


namespace {
bool& hostPresent = runState.hostPresent;  // galliard never has a host

int readByte() {
  std::fflush(stdout);
  unsigned char ch;
  for (;;) {
    ssize_t n = ::read(0, &ch, 1);
    if (n == 1) return ch;
    if (n < 0 && errno == EINTR) continue;
    return -1;
  }
}

// A key from a terminal is read with echo and line editing off, so that it arrives at once and
// is not shown; the terminal's mode comes back after the key, at exit, and on a signal that
// ends the process while the read waits.
termios savedMode;
volatile std::sig_atomic_t rawMode = 0;

void restoreMode() {
  if (rawMode) {
    ::tcsetattr(STDIN_FILENO, TCSANOW, &savedMode);
    rawMode = 0;
  }
}

void restoreAndRaise(int sig) {
  restoreMode();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

int readKeyByte() {
  if (!::isatty(STDIN_FILENO) || ::tcgetattr(STDIN_FILENO, &savedMode) != 0) return readByte();
  static const bool registered = [] { return std::atexit(restoreMode) == 0; }();
  (void)registered;
  termios keyMode = savedMode;
  keyMode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  keyMode.c_cc[VMIN] = 1;
  keyMode.c_cc[VTIME] = 0;
  struct sigaction ending = {}, oldTerm = {}, oldHup = {}, oldQuit = {};
  ending.sa_handler = restoreAndRaise;
  sigemptyset(&ending.sa_mask);
  sigaction(SIGTERM, &ending, &oldTerm);
  sigaction(SIGHUP, &ending, &oldHup);
  sigaction(SIGQUIT, &ending, &oldQuit);
  rawMode = 1;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &keyMode);
  int ch = readByte();
  restoreMode();
  sigaction(SIGTERM, &oldTerm, nullptr);
  sigaction(SIGHUP, &oldHup, nullptr);
  sigaction(SIGQUIT, &oldQuit, nullptr);
  return ch;
}

void put(std::string_view text) { hostHooks.writeOut(text); }

bool validQueue(int q) { return q >= 0 && q < QUEUE_SLOTS; }
}  // namespace

int sayLine(std::string_view text, bool newLine) {
  if (hostPresent && sayState != 0) {
    int answer = hostHooks.hostCall(sayState == 1 ? 2 : 3, text, newLine, nullptr, 0);
    if (answer == -1 && sayState == 1) {
      sayState = -1;
      answer = hostHooks.hostCall(3, text, newLine, nullptr, 0);
    } else if (answer == 0 && sayState == 1) {
      sayState = 0;
    }
    if (sayState == -1 && answer != -1) return 0;
  }
  put(text);
  if (newLine) put("\n");
  outputWritten = true;
  return 1;
}

int inputHook(bool echo, char* buffer, int maximum) {
  if (sayState != -1) return -1;
  return hostHooks.hostCall(4, {}, echo, buffer, maximum);
}

void readInput(char* buffer, bool echo) {
  int n = inputHook(echo, buffer, 130);
  if (n != -1) {
    buffer[n < 0 ? 0 : minOf(n, 129)] = '\0';
    return;
  }
  int length = 0;
  if (echo) {
    // A buffered line: at most 129 characters, the rest of a longer line is dropped.
    for (;;) {
      int ch = hostHooks.readByte(false);
      if (ch < 0 || ch == '\n') break;
      if (ch == '\r') {
        int next = hostHooks.readByte(false);
        if (next < 0 || next == '\n') break;
        ch = next;
      }
      if (length < 129) buffer[length++] = static_cast<char>(ch);
    }
    buffer[length] = '\0';
    return;
  }
  for (;;) {
    int ch = hostHooks.readByte(false);
    if (ch < 0 || ch == '\r' || ch == '\n') {
      put("\r\n");
      break;
    }
    if (ch == '\b' || ch == 0x7f) {
      if (length == 0) {
        put("\a");
      } else {
        --length;
        put("\b \b");
      }
      continue;
    }
    if (ch == '\t') ch = ' ';
    if (length >= 129) {
      put("\a");
      continue;
    }
    buffer[length++] = static_cast<char>(ch);
    put(" ");  // the typed text is not shown
  }
  buffer[length] = '\0';
}

int readKey() {
  int ch = hostHooks.readByte(true);
  if (ch == 0) {
    int next = hostHooks.readByte(true);
    return next < 0 ? -1 : (next | 0x80);
  }
  return ch;
}

int minOf(int a, int b) { return a < b ? a : b; }

int consoleByte(bool key) { return key ? readKeyByte() : readByte(); }

int readLine(int fd, char* buffer, int maximum) {
  if (maximum <= 0) return -1;
  struct stat st {};
  bool device = fstat(fd, &st) == 0 && !S_ISREG(st.st_mode);
  if (device) {
    // One byte at a time, so that nothing behind the line is taken from the device.
    int length = 0;
    bool any = false;
    bool pendingCr = false;
    while (length < maximum || pendingCr) {
      unsigned char ch;
      ssize_t n = ::read(fd, &ch, 1);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0 || ch == 0x1a) return any ? length : -1;
      any = true;
      if (ch == '\n') return length;
      if (pendingCr) {
        // A CR not followed by LF is text; with a full buffer it starts the next line
        // and is lost, as the byte cannot be given back to a device.
        if (length < maximum) buffer[length++] = '\r';
        pendingCr = false;
        if (length >= maximum) return length;
      }
      if (ch == '\r') {
        pendingCr = true;
        continue;
      }
      buffer[length++] = static_cast<char>(ch);
    }
    return length;
  }
  off_t start = lseek(fd, 0, SEEK_CUR);
  if (start < 0) return -1;
  // Two bytes more than the line may hold, so that a line of exactly maximum bytes still
  // sees its CR LF behind it and is not split from its line end.
  std::string block(static_cast<size_t>(maximum) + 2, '\0');
  ssize_t got;
  do got = ::read(fd, block.data(), block.size());
  while (got < 0 && errno == EINTR);
  if (got <= 0) return -1;
  if (block[0] == 0x1a) {
    lseek(fd, start + 1, SEEK_SET);
    return -1;
  }
  size_t n = static_cast<size_t>(got);
  size_t limit = static_cast<size_t>(maximum);
  for (size_t i = 0; i < n && i <= limit + 1; ++i) {
    if (block[i] != '\n') continue;
    size_t length = i > 0 && block[i - 1] == '\r' ? i - 1 : i;
    if (length > limit) break;
    std::memcpy(buffer, block.data(), length);
    lseek(fd, start + static_cast<off_t>(i + 1), SEEK_SET);
    return static_cast<int>(length);
  }
  size_t length = n < limit ? n : limit;
  size_t skip = length;
  // A CR as the last byte of the data ends the line too.
  if (n <= limit && block[n - 1] == '\r') length = n - 1;
  std::memcpy(buffer, block.data(), length);
  lseek(fd, start + static_cast<off_t>(skip), SEEK_SET);
  return static_cast<int>(length);
}

void Add_que(std::string line, int mode, int queue) {
  if (!validQueue(queue)) return;
  int enabled = intsEnabled();
  disableInts();
  QueNode* node = nullptr;
  try {
    // Allocate first: when that fails the queue is left as it was.
    node = new QueNode{nullptr, new std::string(std::move(line))};
  } catch (const std::bad_alloc&) {
    delete node;
    if (enabled) enableInts();
    raiseMessage(825, "Add_que");
  }
  QueueHead& q = queueTable[queue];
  if (q.count == UINT16_MAX) {
    delete node->line;
    delete node;
    if (enabled) enableInts();
    raiseMessage(825, "Add_que");
  }
  ++q.count;
  if (!q.head) {
    q.head = q.tail = node;
  } else if (mode == 1) {
    node->next = q.head;
    q.head = node;
  } else {
    q.tail->next = node;
    q.tail = node;
  }
  if (enabled) enableInts();
}

std::string Pull_que(int queue) {
  if (!validQueue(queue)) return {};
  int enabled = intsEnabled();
  disableInts();
  QueueHead& q = queueTable[queue];
  std::string line;
  if (q.count > 0 && q.head) {
    --q.count;
    QueNode* node = q.head;
    q.head = node->next;
    if (!q.head) q.tail = nullptr;
    line = std::move(*node->line);
    delete node->line;
    delete node;
  }
  if (enabled) enableInts();
  return line;
}

int queueCount(int queue) { return validQueue(queue) ? queueTable[queue].count : 0; }

void clearQueues() {
  for (int q = 0; q < QUEUE_SLOTS; ++q)
    while (queueTable[q].count > 0) Pull_que(q);
}
