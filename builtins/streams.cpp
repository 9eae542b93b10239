// The stream table and the stream built-ins. The value library does the reading and writing;
// this module finds or opens the stream, keeps each stream's line number right across
// character reads, writes and seeks, and caches a file's line count for LINES.
#include "builtins/streams.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "builtins/table.h"
#include "values/arith.h"
#include "values/number.h"
#include "values/stream.h"

StreamEntry *file = nullptr;
int32_t file_size = 0;

namespace {

constexpr int32_t kGrowth = 10;
constexpr int32_t kStandard = 5;
const char *const kStandardNames[kStandard] = {"<STDIN>", "<STDOUT>", "<STDERR>", "<STDAUX>",
                                               "<STDPRN>"};

void Clear(StreamEntry &e) {
  e.name = nullptr;
  e.stream = nullptr;
  e.line = 1;
  e.lines = -1;
  e.size = -1;
  e.mtime = 0;
  e.linestart = true;
  e.seekable = false;
  e.dir = 0;
  e.linepos = 0;
  e.tailpos = -1;
}

bool IsRegular(FILE *f) {
  struct stat st;
  return fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode);
}

void Attach(StreamEntry &e, Lstr *name, FILE *f) {
  Clear(e);
  e.name = name;
  e.stream = f;
  e.seekable = IsRegular(f);
}

bool IsStandard(const StreamEntry &e) { return e.name && e.name->len && e.name->buf[0] == '<'; }

std::string Text(const Lstr *v) {
  Lview t(v);
  return std::string(t.p, t.n);
}

void SetNumber(Lstr *r, int64_t n) {
  if (n >= INT32_MIN && n <= INT32_MAX)
    Licpy(r, static_cast<int32_t>(n));
  else
    Lrcpy(r, static_cast<double>(n));
}

// Stdio needs a positioning call between reading and writing on one stream.
void ToRead(StreamEntry &e) {
  if (e.seekable && e.dir == 2) std::fseek(e.stream, 0, SEEK_CUR);
  e.dir = 1;
}

// Before a read: the end of a file found earlier is looked for again, since another program
// may have added to the file since (the C library keeps the end once found).
void ReadAgain(StreamEntry &e) {
  if (e.seekable) std::clearerr(e.stream);
}

void ToWrite(StreamEntry &e) {
  if (e.seekable && e.dir == 1) std::fseek(e.stream, 0, SEEK_CUR);
  e.dir = 2;
  e.lines = -1;
  e.tailpos = -1;
}

// After a transfer that may have left the position inside a line.
void LineLost(StreamEntry &e) {
  if (e.seekable) e.line = 0;
  e.linestart = false;
}

// Notes the end of the file as the place where LINEOUT must first end the last line, when the
// file's last byte is not a line end. Read without moving the stream or clearing its state.
void NoteTail(StreamEntry &e) {
  e.tailpos = -1;
  struct stat st;
  unsigned char last = '\n';
  std::fflush(e.stream);
  if (fstat(fileno(e.stream), &st) == 0 && st.st_size > 0 &&
      pread(fileno(e.stream), &last, 1, st.st_size - 1) == 1 && last != '\n')
    e.tailpos = static_cast<long>(st.st_size);
}

// The standard streams are also read and written outside the table (PULL, PARSE LINEIN, SAY):
// a position other than the one the entry last left means its line number no longer holds.
void Sync(StreamEntry &e) {
  if (!e.seekable || e.line <= 0) return;
  if (std::ftell(e.stream) != e.linepos) {
    e.line = 0;
    e.lines = -1;
    e.linestart = false;
  }
}

// Notes the position after an operation of the entry itself.
void Mark(StreamEntry &e) {
  if (e.seekable) e.linepos = std::ftell(e.stream);
}

// After n bytes were read or written at the current position: the line number moves on by
// the line ends among them, so that no count from the start of the file is needed later.
void Passed(StreamEntry &e, const char *p, size_t n) {
  if (n == 0) return;
  if (e.line <= 0) {
    LineLost(e);
    return;
  }
  for (const char *q = p, *end = p + n; (q = static_cast<const char *>(memchr(q, '\n', end - q)));
       q++)
    e.line++;
  e.linestart = p[n - 1] == '\n';
  Mark(e);
}

// A read that stopped at the end of a last line without a line end has read that line: the
// line number moves past it, as LINEIN's does, and LINEOUT will end the line before writing.
void FinishAtEnd(StreamEntry &e) {
  if (e.linestart || !e.seekable || e.line <= 0) return;
  struct stat st;
  const long pos = std::ftell(e.stream);
  if (fstat(fileno(e.stream), &st) != 0 || pos < st.st_size) return;
  e.line++;
  e.linestart = true;
  e.tailpos = pos;
  Mark(e);
}

// The line that holds the current position, counted from the start when it was lost.
void EnsureLine(StreamEntry &e) {
  if (e.line > 0) return;
  if (!e.seekable) {
    e.line = 1;
    return;
  }
  FILE *f = e.stream;
  const long pos = std::ftell(f);
  int64_t line = 1;
  char last = '\n';
  if (pos > 0 && std::fseek(f, 0, SEEK_SET) == 0) {
    char chunk[8192];
    long left = pos;
    while (left > 0) {
      const size_t want = left < static_cast<long>(sizeof chunk) ? static_cast<size_t>(left)
                                                                 : sizeof chunk;
      const size_t got = std::fread(chunk, 1, want, f);
      for (size_t i = 0; i < got; i++)
        if (chunk[i] == '\n') line++;
      if (got > 0) last = chunk[got - 1];
      if (got < want) break;
      left -= static_cast<long>(got);
    }
    std::clearerr(f);
  }
  std::fseek(f, pos < 0 ? 0 : pos, SEEK_SET);
  e.dir = 0;
  e.line = line;
  e.linestart = last == '\n';
}

// The number a stream reference gives, or -1.
int32_t ReferenceNumber(const Lstr *ref) {
  if (ref->type == LINTEGER || ref->type == LREAL) return Lrdint(ref);
  if (_Lisnum(ref) == 1 && lLastScannedNumber >= INT32_MIN && lLastScannedNumber <= INT32_MAX)
    return static_cast<int32_t>(lLastScannedNumber);
  return -1;
}

[[noreturn]] void CannotOpen() { Lraise(57, 0); }
[[noreturn]] void NotOpened() { Lraise(59, 0); }

// Opening on demand for reading: update access, else read-only (a file that may not be
// written can still be read).
int32_t OpenForReading(Lstr *ref) {
  int32_t i = open_file(ref, "r+");
  if (i < 0) i = open_file(ref, "r");
  if (i < 0) CannotOpen();
  return i;
}

// Opening on demand for writing: an existing file is updated at its end, never overwritten
// from its start; only a file that does not exist is created.
int32_t OpenForWriting(Lstr *ref) {
  int32_t i = open_file(ref, "r+");
  if (i >= 0) {
    StreamEntry &e = file[i];
    if (e.seekable) {
      std::fseek(e.stream, 0, SEEK_END);
      // A last line without a line end is ended before LINEOUT adds one after it.
      NoteTail(e);
      e.line = 0;
      e.linestart = false;
    }
    return i;
  }
  if (errno == ENOENT) i = open_file(ref, "w+");
  if (i < 0) CannotOpen();
  return i;
}

// The entry of argument 1 of a stream built-in: the default entry when omitted or empty,
// else the entry it names, opened on demand by opener.
StreamEntry &Resolve(int32_t deflt, int32_t (*opener)(Lstr *)) {
  Lstr *ref = RxArgOpt(1);
  if (!ref || (ref->type == LSTRING && ref->len == 0)) {
    Sync(file[deflt]);
    return file[deflt];
  }
  int32_t i = find_file(ref);
  if (i < 0) i = opener(ref);
  Sync(file[i]);
  return file[i];
}

// The entry that argument 1 (required) names, or -1; nothing is opened.
int32_t Named() { return find_file(RxArgNeed(1)); }

void FreeEntry(StreamEntry &e) {
  _Lfree(e.name);
  Clear(e);
}

// Closes an entry: a standard stream is only flushed and stays in the table, so that the
// default streams remain usable; another is closed and its entry freed.
int CloseEntry(StreamEntry &e) {
  if (IsStandard(e)) {
    const int rc = std::fflush(e.stream);
    e.line = 1;
    e.lines = -1;
    e.linestart = true;
    return rc == 0 ? 0 : -1;
  }
  const int rc = std::fclose(e.stream);
  FreeEntry(e);
  return rc == 0 ? 0 : -1;
}

bool AtEnd(const StreamEntry &e) { return std::feof(e.stream) != 0; }

}  // namespace

void RxInitFiles() {
  if (file) RxDoneFiles();
  file = new StreamEntry[kGrowth];
  file_size = kGrowth;
  for (int32_t i = 0; i < file_size; i++) Clear(file[i]);
  FILE *standard[kStandard] = {stdin, stdout, stderr, nullptr, nullptr};
  // The auxiliary device and the printer are the null device here.
  for (int i = 3; i < kStandard; i++) standard[i] = std::fopen("/dev/null", "r+");
  for (int i = 0; i < kStandard; i++) {
    if (!standard[i]) continue;
    Lstr *name = Lalloc();
    Lscpy(name, kStandardNames[i]);
    Attach(file[i], name, standard[i]);
  }
}

void RxDoneFiles() {
  if (!file) return;
  std::fflush(stdout);
  for (int32_t i = 0; i < file_size; i++) {
    StreamEntry &e = file[i];
    if (!e.name) continue;
    const bool own = !IsStandard(e) ||
                     (e.stream != stdin && e.stream != stdout && e.stream != stderr);
    if (own && e.stream) std::fclose(e.stream);
    _Lfree(e.name);
  }
  delete[] file;
  file = nullptr;
  file_size = 0;
}

int32_t find_file(Lstr *reference) {
  const int32_t n = ReferenceNumber(reference);
  if (n >= 0 && n < file_size && file[n].name) return n;
  Ltemp name;
  Lstrcpy(name, reference);
  L2str(name);
  Lupper(name);
  for (int32_t i = 0; i < file_size; i++)
    if (file[i].name && Lstrcmp(file[i].name, name) == 0) return i;
  return -1;
}

int32_t open_file(const Lstr *name, const char *mode) {
  int32_t i = 0;
  while (i < file_size && file[i].name) i++;
  const std::string path = Text(name);
  // A name holding a zero byte would open a different file than the one named.
  if (path.empty() || path.find('\0') != std::string::npos) {
    errno = EINVAL;
    return -1;
  }
  FILE *f = std::fopen(path.c_str(), mode);
  if (!f) return -1;
  // A directory opens for reading here but holds no bytes: it is no file to read or write.
  struct stat st;
  if (fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
    std::fclose(f);
    errno = EISDIR;
    return -1;
  }
  if (i == file_size) {
    auto *grown = new StreamEntry[file_size + kGrowth];
    for (int32_t k = 0; k < file_size; k++) grown[k] = file[k];
    for (int32_t k = file_size; k < file_size + kGrowth; k++) Clear(grown[k]);
    delete[] file;
    file = grown;
    file_size += kGrowth;
  }
  Lstr *upper = Lalloc();
  Lscpy(upper, nullptr);
  Lbcpy(upper, path.data(), path.size());
  Lupper(upper);
  Attach(file[i], upper, f);
  return i;
}

// CHARIN (79) and LINEIN (81).
void R_charlinein(int32_t code) {
  if (code != F_CHARIN && code != F_LINEIN) RxBadCode();
  RxArgCount(1, 3);
  // LINEIN counts lines from 1: line 0 is no line at all.
  const int32_t start = RxArgInt(2, code == F_LINEIN ? 1 : 0, -1);
  const int32_t count = RxArgInt(3, 0, 1);
  StreamEntry &e = Resolve(0, OpenForReading);
  if (code == F_CHARIN) {
    ToRead(e);
    ReadAgain(e);
    Lcharin(e.stream, Rxarg.r, start, count);
    if (start > 0) {
      LineLost(e);
    } else {
      Passed(e, Rxarg.r->buf, Rxarg.r->len);
      FinishAtEnd(e);
    }
    return;
  }
  EnsureLine(e);
  FinishAtEnd(e);
  // A stream that cannot be positioned is only read forward.
  const int64_t line = !e.seekable && start < e.line ? -1 : start;
  ToRead(e);
  ReadAgain(e);
  Llinein(e.stream, Rxarg.r, &e.line, line, count);
  e.linestart = true;
  Mark(e);
  // Read to the end: a last line without a line end is ended before LINEOUT writes after it.
  if (e.seekable && std::feof(e.stream)) NoteTail(e);
}

// CHAROUT (80) and LINEOUT (82).
void R_charlineout(int32_t code) {
  if (code != F_CHAROUT && code != F_LINEOUT) RxBadCode();
  RxArgCount(1, 3);
  const Lstr *text = RxArgOpt(2);
  const int32_t start = RxArgInt(3, code == F_LINEOUT ? 1 : 0, -1);
  StreamEntry &e = Resolve(1, OpenForWriting);
  Ltemp empty;
  Lscpy(empty, nullptr);
  if (!text) text = empty.get();
  if (code == F_CHAROUT) {
    ToWrite(e);
    // Positions count from 1, as CHARIN's do.
    Lcharout(e.stream, text, e.seekable && start > 0 ? start - 1 : -1);
    std::fflush(e.stream);
    Lview t(text);
    if (start > 0)
      LineLost(e);
    else
      Passed(e, t.p, t.n);
    SetNumber(Rxarg.r, t.n);
    return;
  }
  EnsureLine(e);
  // At the end of a last line without a line end, a line written here or further on starts a
  // line of its own: the last line is ended first, and the line number counted again.
  const bool endtail = e.tailpos >= 0 && std::ftell(e.stream) == e.tailpos &&
                       (start < 0 || start >= e.line);
  ToWrite(e);
  if (endtail) {
    std::putc('\n', e.stream);
    e.line = 0;
    EnsureLine(e);
  }
  int rc = Llineout(e.stream, text, &e.line, e.seekable ? start : -1);
  // A line that could not be written (a full disk, a stream not open for writing) is not
  // reported as written: the value is 1, the line still to write.
  if (std::fflush(e.stream) != 0 || std::ferror(e.stream)) {
    std::clearerr(e.stream);
    rc = 1;
  }
  e.linestart = true;
  e.lines = -1;
  Mark(e);
  Licpy(Rxarg.r, rc);
}

// CHARS (83) and LINES (84).
void R_charslines(int32_t code) {
  if (code != F_CHARS && code != F_LINES) RxBadCode();
  RxArgCount(0, 1);
  StreamEntry &e = Resolve(0, OpenForReading);
  ToRead(e);
  if (code == F_CHARS) {
    SetNumber(Rxarg.r, Lchars(e.stream));
    return;
  }
  // The count holds while the file is as it was; another program may have written to it.
  struct stat st;
  if (!e.seekable || e.line <= 0 || fstat(fileno(e.stream), &st) != 0) {
    SetNumber(Rxarg.r, Llines(e.stream));
    return;
  }
  const int64_t mtime = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  if (e.lines >= 0 && (e.size != st.st_size || e.mtime != mtime)) e.lines = -1;
  e.size = st.st_size;
  e.mtime = mtime;
  // Inside a line the same count holds, unless at most a byte is left: then the rest of the
  // last line (nothing, or only a closing Ctrl-Z) is counted as it stands.
  if (!e.linestart && st.st_size - std::ftell(e.stream) <= 1) {
    SetNumber(Rxarg.r, Llines(e.stream));
    return;
  }
  if (e.lines < 0) {
    // The whole file's count once; the lines left follow from the current line number.
    FILE *f = e.stream;
    const long pos = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    e.lines = Llines(f);
    std::fseek(f, pos, SEEK_SET);
    e.dir = 0;
  }
  const int64_t left = e.lines - (e.line - 1);
  SetNumber(Rxarg.r, left > 0 ? left : 0);
}

// READ (45).
void R_read(int32_t code) {
  if (code != F_READ) RxBadCode();
  RxArgCount(0, 2);
  int64_t count = 0;
  if (const Lstr *amount = RxArgOpt(2)) {
    if (amount->type == LINTEGER || amount->type == LREAL) {
      count = static_cast<int64_t>(Lrdreal(amount));
    } else if (_Lisnum(amount) == 1) {
      count = static_cast<int64_t>(lLastScannedNumber);
    } else {
      switch (RxArgOption(2, 'L')) {
        case 'C': count = 1; break;
        case 'F': count = -1; break;
        case 'L': count = 0; break;
        default: RxBadCall();
      }
    }
  }
  StreamEntry &e = Resolve(0, OpenForReading);
  ToRead(e);
  ReadAgain(e);
  Lread(e.stream, Rxarg.r, count);
  LineLost(e);
}

// WRITE (67). Opened on demand like CHAROUT's stream: an existing file is written at its end.
void R_write(int32_t code) {
  if (code != F_WRITE) RxBadCode();
  RxArgCount(1, 3);
  const Lstr *text = RxArgOpt(2);
  StreamEntry &e = Resolve(1, OpenForWriting);
  ToWrite(e);
  int64_t n;
  if (text) {
    Lwrite(e.stream, text, false);
    Lview t(text);
    n = t.n;
    Passed(e, t.p, t.n);
  } else {
    std::fputc('\n', e.stream);
    n = 1;
    Passed(e, "\n", 1);
  }
  if (Rxarg.n == 3) {
    std::fputc('\n', e.stream);
    n++;
    Passed(e, "\n", 1);
  }
  SetNumber(Rxarg.r, n);
}

// SEEK (52).
void R_seek(int32_t code) {
  if (code != F_SEEK) RxBadCode();
  RxArgCount(1, 3);
  const int32_t i = Named();
  if (i < 0) NotOpened();
  StreamEntry &e = file[i];
  if (const Lstr *offset = RxArgOpt(2)) {
    const int32_t by = Lrdint(offset);
    int origin;
    switch (RxArgOption(3, 'T')) {
      case 'T': origin = SEEK_SET; break;
      case 'C': origin = SEEK_CUR; break;
      case 'E': origin = SEEK_END; break;
      default: RxBadCall();
    }
    std::fseek(e.stream, by, origin);
    e.dir = 0;
    e.lines = -1;
    LineLost(e);
  }
  SetNumber(Rxarg.r, std::ftell(e.stream));
}

// OPEN (38).
void R_open(int32_t code) {
  if (code != F_OPEN) RxBadCode();
  RxArgCount(2, 2);
  Lstr *name = RxArgNeed(1);
  std::string mode = Text(RxArgNeed(2));
  for (char &c : mode) c = static_cast<char>(u2l[static_cast<unsigned char>(c)]);
  if (mode.find('\0') != std::string::npos) {
    Licpy(Rxarg.r, -1);
    return;
  }
  Licpy(Rxarg.r, open_file(name, mode.c_str()));
}

// CLOSE (10).
void R_close(int32_t code) {
  if (code != F_CLOSE) RxBadCode();
  RxArgCount(1, 1);
  const int32_t i = Named();
  if (i < 0) NotOpened();
  Licpy(Rxarg.r, CloseEntry(file[i]));
}

// EOF (21).
void R_eof(int32_t code) {
  if (code != F_EOF) RxBadCode();
  RxArgCount(1, 1);
  const int32_t i = Named();
  Licpy(Rxarg.r, i < 0 ? -1 : AtEnd(file[i]) ? 1 : 0);
}

// FLUSH (24).
void R_flush(int32_t code) {
  if (code != F_FLUSH) RxBadCode();
  RxArgCount(1, 1);
  const int32_t i = Named();
  Licpy(Rxarg.r, i < 0 ? -1 : std::fflush(file[i].stream) == 0 ? 0 : -1);
}

namespace {

struct StreamCommand {
  const char *word;
  const char *mode;  // null: not an opening command
};

constexpr StreamCommand kCommands[] = {
    {"READ", "r"},      {"READBINARY", "rb"},    {"WRITE", "w"},     {"WRITEBINARY", "wb"},
    {"APPEND", "a+"},   {"APPENDBINARY", "ab+"}, {"UPDATE", "r+"},   {"UPDATEBINARY", "rb+"},
    {"CREATE", "w+"},   {"CREATEBINARY", "wb+"}, {"CLOSE", nullptr}, {"FLUSH", nullptr},
    {"RESET", nullptr},
};

void StreamCommandRun(Lstr *ref, int32_t i) {
  std::string word = Text(RxArgNeed(3));
  size_t b = 0, n = word.size();
  while (b < n && Lisblank(static_cast<unsigned char>(word[b]))) b++;
  while (n > b && Lisblank(static_cast<unsigned char>(word[n - 1]))) n--;
  word = word.substr(b, n - b);
  for (char &c : word) c = static_cast<char>(l2u[static_cast<unsigned char>(c)]);
  const StreamCommand *cmd = nullptr;
  for (const StreamCommand &c : kCommands)
    if (word == c.word) cmd = &c;
  if (!cmd) RxBadCall();
  if (cmd->mode) {
    if (i >= 0 && IsStandard(file[i])) return;  // a standard stream is always open
    if (i >= 0) CloseEntry(file[i]);
    if (open_file(ref, cmd->mode) < 0) CannotOpen();
    return;
  }
  if (i < 0) return;
  StreamEntry &e = file[i];
  if (word == "CLOSE") {
    CloseEntry(e);
  } else if (word == "FLUSH") {
    std::fflush(e.stream);
  } else if (e.seekable) {
    // RESET: back to the start, which is line 1.
    std::fseek(e.stream, 0, SEEK_SET);
    e.dir = 0;
    e.line = 1;
    e.linestart = true;
    e.linepos = 0;
  }
}

}  // namespace

// STREAM (85).
void R_stream(int32_t code) {
  if (code != F_STREAM) RxBadCode();
  RxArgCount(1, 3);
  Lstr *ref = RxArgNeed(1);
  const int32_t i = find_file(ref);
  const int option = RxArgOption(2, 'S');
  if (option != 'C' && RxArgOpt(3)) RxBadCall();
  if (option == 'S' || option == 'D') {
    Lscpy(Rxarg.r, i < 0 ? "UNKNOWN" : AtEnd(file[i]) ? "NOTREADY" : "READY");
    return;
  }
  if (option != 'C') RxBadCall();
  StreamCommandRun(ref, i);
  Lscpy(Rxarg.r, "READY");
}
