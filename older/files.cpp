// galliard's streams: the file table, the screen and keyboard pseudo-streams, and READ,
// WRITE, SEEK and FINISH. Files are plain POSIX descriptors; the screen is a cell model that
// also drives a terminal on standard output.
#include "older/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "older/builtins.h"
#include "older/console.h"
#include "older/dictionary.h"
#include "older/driver.h"
#include "older/message.h"


namespace {

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k) {
    char x = a[k], y = b[k];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

bool isScreen(std::string_view name) { return sameName(name, "screen"); }
bool isKeyboard(std::string_view name) { return sameName(name, "keyboard"); }

void closeHandle(FileEntry& f) {
  if (f.handle >= 0) ::close(f.handle);
  f.handle = -1;
  f.mode = 0;
}

void freeSlot(FileEntry& f) {
  closeHandle(f);
  f = FileEntry{};
}

// The console device reads the process's standard input and writes its standard output.
bool isConsole(std::string_view name) {
  if (name.size() >= 2 && name[1] == ':') name.remove_prefix(2);
  return sameName(name, "con");
}

int openForReading(std::string_view name) {
  if (isConsole(name)) return ::dup(STDIN_FILENO);
  std::string path = hostPath(name);
  int fd = ::open(path.c_str(), O_RDONLY);
  struct stat st;
  if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    fd = -1;
  }
  return fd;
}

void setRc(int rc) { setVar("RC", rc < 0 ? "-1" : "0"); }

// ---- The screen ----

bool screenIsTerminal() { return ::isatty(STDOUT_FILENO) == 1; }

void moveCursor(int64_t position) {
  int64_t cells = int64_t{SCREEN_ROWS} * SCREEN_COLUMNS;
  int64_t p = std::clamp<int64_t>(position, 0, cells - 1);
  textScreen.row = static_cast<int>(p / SCREEN_COLUMNS);
  textScreen.column = static_cast<int>(p % SCREEN_COLUMNS);
  if (screenIsTerminal()) {
    std::printf("\x1b[%d;%dH", textScreen.row + 1, textScreen.column + 1);
    std::fflush(stdout);
  }
}

// One cell written with its attribute; the cursor does not move. Positions off the screen are
// not written.
void putCell(int64_t position, char ch, uint8_t attr) {
  if (position < 0 || position >= int64_t{SCREEN_ROWS} * SCREEN_COLUMNS) return;
  textScreen.cell[position] = {ch, attr};
  if (screenIsTerminal()) {
    static const int ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // text-mode colour order to ANSI
    std::printf("\x1b[%d;%dH\x1b[0;%s%d;%dm%c\x1b[0m",
                static_cast<int>(position / SCREEN_COLUMNS) + 1,
                static_cast<int>(position % SCREEN_COLUMNS) + 1, (attr & 8) ? "1;" : "",
                30 + ansi[attr & 7], 40 + ansi[(attr >> 4) & 7], ch);
  }
}

std::string readScreen(FileEntry& f, int64_t position) {
  if (position >= 0) f.position = position;
  int64_t n = SCREEN_COLUMNS - (f.position % SCREEN_COLUMNS);
  std::string out;
  for (int64_t k = 0; k < n; ++k) {
    int64_t p = f.position + k;
    bool on = p >= 0 && p < int64_t{SCREEN_ROWS} * SCREEN_COLUMNS;
    out += on ? textScreen.cell[p].ch : ' ';
  }
  f.position += n;
  moveCursor(f.position - 1);
  return out;
}

std::string writeScreen(FileEntry& f, std::string_view text, std::string_view end) {
  int attr = 7;
  if (!end.empty()) {
    int32_t v = wholeNumber(end);
    if (v < 0 || v > 255) badArguments();
    attr = v;
  }
  for (size_t k = 0; k < text.size(); ++k)
    putCell(f.position + static_cast<int64_t>(k), text[k], static_cast<uint8_t>(attr));
  f.position += static_cast<int64_t>(text.size());
  moveCursor(f.position);
  return std::string(text);
}

// ---- Files ----

// One line from the handle at the slot's position, at most the line-buffer length of bytes
// (readLine takes LF or CR LF as the line end and a leading Ctrl-Z as the end of the data).
// False at the end of the data or on a read error.
bool readFileLine(FileEntry& f, std::string& line) {
  int maximum = std::max(settings.lineBufferLength, 132);
  bool console = f.name && isConsole(*f.name);
  bool seekable = !console && ::lseek(f.handle, f.position, SEEK_SET) >= 0;
  std::vector<char> buffer(static_cast<size_t>(maximum));
  int n = readLine(f.handle, buffer.data(), maximum);
  if (seekable) {
    off_t at = ::lseek(f.handle, 0, SEEK_CUR);
    if (at >= 0) f.position = at;
  } else if (n >= 0) {
    f.position += n + 1;
  }
  if (n < 0) return false;
  line.assign(buffer.data(), static_cast<size_t>(n));
  return true;
}

bool writeAll(FileEntry& f, std::string_view bytes) {
  if (bytes.empty()) return true;
  if (!(f.name && isConsole(*f.name)))
    ::lseek(f.handle, f.position, SEEK_SET);  // fails harmlessly on a device
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t put = ::write(f.handle, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) break;
    done += static_cast<size_t>(put);
  }
  f.position += static_cast<int64_t>(done);
  return done == bytes.size();
}

}  // namespace

// ---- Names ----

std::string hostPath(std::string_view name) {
  std::string path(name);
  std::replace(path.begin(), path.end(), '\\', '/');
  if (path.size() >= 2 && path[1] == ':' &&
      ((path[0] >= 'a' && path[0] <= 'z') || (path[0] >= 'A' && path[0] <= 'Z')))
    path.erase(0, 2);
  if (sameName(path, "nul")) return "/dev/null";
  if (path.empty()) return path;
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) return path;
  // Not found as written: look for the last part without regard to case.
  size_t slash = path.rfind('/');
  std::string dir = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  DIR* d = ::opendir(dir.c_str());
  if (!d) return path;
  std::string found;
  while (dirent* e = ::readdir(d)) {
    if (sameName(e->d_name, base)) {
      found = e->d_name;
      break;
    }
  }
  ::closedir(d);
  if (found.empty()) return path;
  return slash == std::string::npos ? found : path.substr(0, slash + 1) + found;
}

// ---- The table ----

void initFiles() {
  for (FileEntry& f : fileTable) closeHandle(f);
  fileTable.assign(static_cast<size_t>(std::max(settings.fileTableSize, 1)), FileEntry{});
}

FileEntry& findFile(std::string_view name) {
  if (fileTable.empty()) initFiles();
  for (FileEntry& f : fileTable)
    if (f.name && sameName(*f.name, name)) return f;
  for (FileEntry& f : fileTable) {
    if (!f.name) {
      f = FileEntry{};
      f.name = std::string(name);
      return f;
    }
  }
  raiseMessage(836, std::to_string(fileTable.size()));
}

void closeAllFiles() {
  for (FileEntry& f : fileTable) closeHandle(f);
}

int64_t fileSize(std::string_view name) {
  std::string path = hostPath(name);
  int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return -1;
  struct stat st;
  int64_t size = -1;
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    size = -1;
  } else {
    off_t end = ::lseek(fd, 0, SEEK_END);
    size = end < 0 ? 0 : static_cast<int64_t>(end);
  }
  ::close(fd);
  return size;
}

int64_t seekFile(std::string_view name, int64_t position) {
  FileEntry& f = findFile(name);
  if (position >= 0) {
    f.position = position;
    f.positioned = true;
    if (isScreen(name)) moveCursor(position);
  }
  return f.position;
}

int setRawMode(int handle) {
  struct stat st;
  if (::fstat(handle, &st) != 0 || !S_ISCHR(st.st_mode)) return 0;
  if (::isatty(handle) != 1) return 0;
  // The terminal the program talks to stays as it is.
  struct stat console;
  for (int fd : {STDIN_FILENO, STDOUT_FILENO})
    if (::fstat(fd, &console) == 0 && console.st_rdev == st.st_rdev) return 0;
  termios mode;
  if (::tcgetattr(handle, &mode) != 0) return 1;
  termios raw = mode;
  ::cfmakeraw(&raw);
  if (std::memcmp(&raw, &mode, sizeof mode) != 0) ::tcsetattr(handle, TCSANOW, &raw);
  return 1;
}

std::string readFile(std::string_view name, int64_t position) {
  FileEntry& f = findFile(name);
  if (isScreen(name)) return readScreen(f, position);
  if (isKeyboard(name)) {
    int key = builtinServices.readKey();
    f.position += 1;
    if (key < 0) return std::string();  // the input has ended
    return std::string(1, static_cast<char>(key));
  }
  if (f.mode & FILE_WRITING) {
    // The stream is open for writing: reading it is an error, not an empty line.
    setRc(-1);
    return std::string();
  }
  if (f.handle < 0) {
    int fd = openForReading(name);
    if (fd < 0) {
      setRc(-1);
      freeSlot(f);
      return std::string();
    }
    f.handle = fd;
    setRawMode(fd);
    f.mode = FILE_READING;
    off_t end = ::lseek(fd, 0, SEEK_END);
    f.size = end < 0 ? 0 : static_cast<int64_t>(end);
  }
  if (position >= 0) seekFile(name, position);
  f.positioned = true;
  std::string line;
  bool got = readFileLine(f, line);
  setRc(0);
  if (!got) return std::string();
  std::replace(line.begin(), line.end(), '\0', ' ');
  return line;
}

std::string writeFile(std::string_view name, std::string_view text, std::string_view end) {
  FileEntry& f = findFile(name);
  if (isScreen(name)) return writeScreen(f, text, end);
  if (f.mode & FILE_READING) closeHandle(f);
  if (f.handle < 0) {
    std::string path = hostPath(name);
    std::fflush(stdout);
    int fd = isConsole(name) ? ::dup(STDOUT_FILENO) : ::open(path.c_str(), O_WRONLY);
    if (fd >= 0) {
      // A stream first opened for writing continues at the end of an existing file, so that
      // a WRITE never overwrites data it was not pointed at; SEEK chooses another place.
      if (!f.positioned) {
        off_t size = ::lseek(fd, 0, SEEK_END);
        f.position = size < 0 ? 0 : static_cast<int64_t>(size);
      }
    } else {
      fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0666);
      if (fd < 0) {
        freeSlot(f);
        return std::string();
      }
      f.position = 0;
    }
    f.handle = fd;
    setRawMode(fd);
    f.mode = FILE_WRITING;
  }
  f.positioned = true;
  if (!writeAll(f, text)) return std::string();
  // Native text files end their lines with LF.
  if (sameName(end, "eol"))
    writeAll(f, "\n");
  else if (sameName(end, "eof"))
    writeAll(f, "\x1a");
  return std::string(text);
}

std::string finishFile(std::string_view name) {
  for (FileEntry& f : fileTable)
    if (f.name && sameName(*f.name, name)) freeSlot(f);
  return std::string();
}

void clearTextScreen() { textScreen = TextScreen{}; }
