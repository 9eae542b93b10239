// Stream reading and writing of values.
#include "values/stream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstring>

#include "values/number.h"

namespace {

constexpr int kCtrlZ = 0x1A;

enum class Kind { File, Pipe, Terminal };

Kind kindOf(FILE* f) {
  int fd = fileno(f);
  struct stat st;
  if (fd >= 0 && fstat(fd, &st) == 0 && (S_ISREG(st.st_mode) || S_ISBLK(st.st_mode)))
    return Kind::File;
  if (fd >= 0 && isatty(fd)) return Kind::Terminal;
  return Kind::Pipe;
}

// Room for at least one more byte, growing geometrically.
void grow(Lstr* r, uint64_t need) {
  if (r->buf && need <= r->maxlen) return;
  uint64_t more = (uint64_t)r->len * 2;
  Lfx(r, need > more ? need : more < 32 ? 32 : more);
}

void put(Lstr* r, int c) {
  grow(r, (uint64_t)r->len + 1);
  r->buf[r->len++] = (char)c;
}

// One line into r (appended); false when the stream was already at its end.
bool readLine(FILE* f, Lstr* r) {
  int c = getc(f);
  if (c == EOF) return false;
  uint32_t start = r->len;
  while (c != EOF && c != '\n') {
    put(r, c);
    c = getc(f);
  }
  if (c == '\n') {
    if (r->len > start && r->buf[r->len - 1] == '\r') r->len--;  // CR LF line end
  } else if (r->len > start && (unsigned char)r->buf[r->len - 1] == kCtrlZ) {
    r->len--;  // a Ctrl-Z at the end of the text ends it
  }
  return true;
}

// Moves forward to the start of line `line`, counting in *curline; false when the stream ends
// first (a last line without LF still counts).
bool skipToLine(FILE* f, int64_t* curline, int64_t line) {
  if (line < *curline) {
    rewind(f);
    *curline = 1;
  } else {
    std::fseek(f, 0, SEEK_CUR);  // makes reading legal after a write
  }
  int last = '\n';
  while (*curline < line) {
    int c = getc(f);
    if (c == EOF) {
      if (last != '\n') ++*curline;
      return *curline >= line;
    }
    if (c == '\n') ++*curline;
    last = c;
  }
  return true;
}

// Is a byte waiting on a pipe? Peeks and puts it back, so nothing is consumed.
int64_t pending(FILE* f) {
  int c = getc(f);
  if (c == EOF) return 0;
  ungetc(c, f);
  return 1;
}

void writeBytes(FILE* f, const char* p, size_t n) {
  if (f == stderr) std::fflush(stdout);
  if (n) std::fwrite(p, 1, n, f);
  if (f == stdout && LStdoutWatch) LStdoutWatch(p, n);
}

void beforeRead(FILE* f) {
  if (f == stdin && LTerminalLineMode) LTerminalLineMode();
}

}  // namespace

void (*LStdoutWatch)(const char* p, size_t n) = nullptr;
void (*LTerminalLineMode)() = nullptr;

void Lread(FILE* f, Lstr* r, int64_t count) {
  Lscpy(r, nullptr);
  beforeRead(f);
  if (count == 0) {
    readLine(f, r);
    return;
  }
  if (count > 0) {
    // grown as bytes arrive, so a huge count costs only what the stream holds
    while ((int64_t)r->len < count) {
      uint64_t want = (uint64_t)count - r->len;
      uint64_t room = r->len < 65536 ? 65536 : r->len;
      if (want > room) want = room;
      Lfx(r, r->len + want);
      size_t got = std::fread(r->buf + r->len, 1, (size_t)want, f);
      r->len += (uint32_t)got;
      if (got < want) break;
    }
    return;
  }
  if (kindOf(f) == Kind::File) {
    long pos = std::ftell(f);
    struct stat st;
    if (pos >= 0 && fstat(fileno(f), &st) == 0 && st.st_size > pos)
      Lfx(r, (uint64_t)(st.st_size - pos) + 1);
  }
  for (;;) {
    grow(r, (uint64_t)r->len + 4096);
    size_t room = r->maxlen - r->len;
    size_t got = std::fread(r->buf + r->len, 1, room, f);
    r->len += (uint32_t)got;
    if (got < room) break;
  }
  if (r->len && (unsigned char)r->buf[r->len - 1] == kCtrlZ) r->len--;
}

void Llinein(FILE* f, Lstr* r, int64_t* curline, int64_t line, int64_t count) {
  Lscpy(r, nullptr);
  beforeRead(f);
  if (line >= 1 && !skipToLine(f, curline, line)) return;
  for (int64_t k = 0; k < count; k++) {
    if (k > 0) put(r, '\n');
    bool any = readLine(f, r);
    if (!any) {
      // Nothing was there to read: the position, and so the line, stays where it is.
      if (k > 0) r->len--;  // no separator before a line that is not there
      break;  // at the end: no further (empty) lines to join
    }
    ++*curline;
  }
}

void Lcharin(FILE* f, Lstr* r, int64_t start, int64_t count) {
  if (start > 0) std::fseek(f, (long)(start - 1), SEEK_SET);
  if (count > 0)
    Lread(f, r, count);
  else
    Lscpy(r, nullptr);
}

int Llineout(FILE* f, const Lstr* v, int64_t* curline, int64_t line) {
  if (line >= 1) {
    if (line < *curline) {
      rewind(f);
      *curline = 1;
    } else {
      std::fseek(f, 0, SEEK_CUR);
    }
    int last = '\n';
    int c = 0;
    while (*curline < line && (c = getc(f)) != EOF) {
      if (c == '\n') ++*curline;
      last = c;
    }
    std::fseek(f, 0, SEEK_CUR);  // from reading to writing
    if (*curline < line) {
      // A last line without LF is ended first, so the new line is not glued onto it.
      if (last != '\n') {
        putc('\n', f);
        ++*curline;
      }
      while (*curline < line) {
        putc('\n', f);
        ++*curline;
      }
    }
  }
  Lwrite(f, v, true);
  ++*curline;
  return 0;
}

void Lcharout(FILE* f, const Lstr* v, int64_t position) {
  if (position >= 0) std::fseek(f, (long)position, SEEK_SET);
  Lwrite(f, v, false);
}

void Lwrite(FILE* f, const Lstr* v, bool newline) {
  Lview t(v);
  writeBytes(f, t.p, t.n);
  if (newline) {
    putc('\n', f);
    if (f == stdout && LStdoutWatch) LStdoutWatch("\n", 1);
  }
}

void Lprint(FILE* f, const Lstr* v) {
  if (f == stderr) std::fflush(stdout);
  int printed = 0;  // bytes of a number's text, all printable
  if (!v) {
    std::fputs("<NULL>", f);
    printed = 6;
  } else if (v->type == LINTEGER) {
    int32_t i;
    std::memcpy(&i, v->buf, sizeof i);
    printed = std::fprintf(f, "%d", i);
  } else if (v->type == LREAL) {
    double d;
    std::memcpy(&d, v->buf, sizeof d);
    if (d == 0) d = 0.0;  // negative zero prints as zero
    printed = std::fprintf(f, lFormatStringToReal, d);
  } else if (v->len) {
    std::fwrite(v->buf, 1, v->len, f);
    if (f == stdout && LStdoutWatch) LStdoutWatch(v->buf, v->len);
  }
  if (printed > 0 && f == stdout && LStdoutWatch) LStdoutWatch(nullptr, (size_t)printed);
}

void Lsay(FILE* f, const Lstr* v) {
  Lprint(f, v);
  std::fputc('\n', f);
  if (f == stdout && LStdoutWatch) LStdoutWatch("\n", 1);
}

int64_t Llines(FILE* f) {
  Kind k = kindOf(f);
  if (k == Kind::Terminal) return std::feof(f) ? 0 : 1;
  if (k == Kind::Pipe) return pending(f);
  long pos = std::ftell(f);
  if (pos < 0) return pending(f);
  std::fseek(f, pos, SEEK_SET);
  int64_t lines = 0;
  int last = '\n', before = '\n';
  char chunk[8192];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
    for (size_t i = 0; i < got; i++)
      if (chunk[i] == '\n') lines++;
    before = got > 1 ? (unsigned char)chunk[got - 2] : last;
    last = (unsigned char)chunk[got - 1];
  }
  // bytes after the last LF make one more line, unless they are only the closing Ctrl-Z
  if (last != '\n' && !(last == kCtrlZ && before == '\n')) lines++;
  std::clearerr(f);
  std::fseek(f, pos, SEEK_SET);
  return lines;
}

int64_t Lchars(FILE* f) {
  Kind k = kindOf(f);
  if (k == Kind::Terminal) return std::feof(f) ? 0 : 1;
  if (k == Kind::Pipe) return pending(f);
  long pos = std::ftell(f);
  if (pos < 0 || std::fseek(f, 0, SEEK_END) != 0) return pending(f);
  long end = std::ftell(f);
  std::fseek(f, pos, SEEK_SET);
  return end > pos ? end - pos : 0;
}
