// Reading and appending the tokenized image of a program file.
#include "older/image.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <map>
#include <new>
#include <vector>

#include "older/message.h"
#include "older/tokenizer.h"

namespace {

unsigned word(const unsigned char* p) { return p[0] | (p[1] << 8); }
void putWord(std::string& out, unsigned w) {
  out += static_cast<char>(w & 0xFF);
  out += static_cast<char>((w >> 8) & 0xFF);
}

bool readAt(int fd, void* buf, size_t n, off_t at) {
  auto* p = static_cast<char*>(buf);
  while (n > 0) {
    ssize_t got = pread(fd, p, n, at);
    if (got <= 0) return false;
    p += got, n -= static_cast<size_t>(got), at += got;
  }
  return true;
}

bool isText(uint16_t flags) { return (flags & (TK_SYMBOL | TK_STRING)) != 0; }

// Whether a loaded token is one the tokenizer writes, with a value in range: the executor
// indexes tables by these values.
bool validToken(const Token& t) {
  switch (t.flags) {
    case TK_SYMBOL:
    case TOK_COMPOUND:
    case TK_STRING:
    case TOK_FUNCNAME:
    case TOK_NUMBER: return true;
    case TK_KEYWORD: return t.value >= 1 && t.value < KEYWORD_ROWS;
    case TK_OPERATOR: return t.value >= OP_CONCAT && t.value <= OP_POWER;
    case TOK_BLANK_OP: return t.value == OP_BLANK;
    case TK_SPECIAL: return t.value >= SP_LPAREN && t.value <= SP_PERIOD;
    case TOK_CLAUSE_END: return t.value == SP_SEMICOLON;
    case TOK_EOF: return t.value == SP_EOF;
    default: return false;
  }
}

struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) close(fd);
  }
};

// The image bytes of curProgram from the header to the trailer, or false when it cannot be
// kept in the format: a text holding a NUL byte, a value wider than 16 bits, or an image
// whose distance would not read back as a positive 16-bit number.
bool buildImage(std::string& out) {
  std::string pool;
  std::vector<uint32_t> offsets;
  for (const std::string& text : curProgram.literals) {
    if (text.find('\0') != std::string::npos) return false;
    offsets.push_back(static_cast<uint32_t>(pool.size()));
    pool += text;
    pool += '\0';
  }
  std::string tokens;
  for (const Token& t : curProgram.tokens) {
    uint32_t value = t.value;
    if (isText(t.flags)) {
      if (value >= offsets.size()) return false;
      value = offsets[value];
    }
    if (value > 0xFFFF) return false;
    putWord(tokens, t.flags);
    putWord(tokens, value);
  }
  size_t distance = 12 + pool.size() + tokens.size();
  if (distance > 0x7FFF) return false;
  putWord(out, META_HEADER_WORD);
  putWord(out, static_cast<unsigned>(pool.size()));
  putWord(out, static_cast<unsigned>(tokens.size()));
  out += pool;
  out += tokens;
  putWord(out, META_MAGIC);
  putWord(out, META_VERSION);
  putWord(out, static_cast<unsigned>(distance));
  return true;
}

}  // namespace

bool metaIn(const std::string& fileName, bool& needCtrlZ, bool load) {
  needCtrlZ = false;
  Fd f{open(fileName.c_str(), O_RDONLY)};
  if (f.fd < 0) return false;
  struct stat st {};
  if (fstat(f.fd, &st) != 0) return false;
  off_t size = st.st_size;
  unsigned char trailer[6];
  bool image = size >= 6 && readAt(f.fd, trailer, 6, size - 6) && word(trailer) == META_MAGIC &&
               word(trailer + 2) == META_VERSION;
  if (image && !load) return false;
  long distance = image ? static_cast<int16_t>(word(trailer + 4)) : 0;
  unsigned char header[6];
  unsigned literalSize = 0, tokenSize = 0;
  if (image) {
    // Every figure of the image is checked against the file before it is used.
    image = distance >= 16 && distance <= size && readAt(f.fd, header, 6, size - distance);
    if (image) {
      literalSize = word(header + 2);
      tokenSize = word(header + 4);
      image = 12L + literalSize + tokenSize == distance && tokenSize % 4 == 0;
    }
  }
  if (!image) {
    unsigned char last = 0;
    needCtrlZ = !(size > 0 && readAt(f.fd, &last, 1, size - 1) && last == 0x1A);
    return false;
  }
  std::string pool;
  std::vector<unsigned char> block;
  try {
    pool.resize(literalSize);
  } catch (const std::bad_alloc&) { raiseMessage(825, "metaIn 1"); }
  try {
    block.resize(tokenSize);
  } catch (const std::bad_alloc&) { raiseMessage(825, "metaIn 2"); }
  off_t at = size - distance + 6;
  if (!readAt(f.fd, pool.data(), literalSize, at) ||
      !readAt(f.fd, block.data(), tokenSize, at + literalSize))
    return false;

  TokenProgram program;
  program.fileName = fileName;
  std::map<unsigned, uint32_t> indexOf;
  for (size_t i = 0; i < tokenSize; i += 4) {
    Token t{static_cast<uint16_t>(word(&block[i])), word(&block[i + 2])};
    if (!validToken(t) || (t.flags == TOK_EOF) != (i + 4 == tokenSize)) return false;
    if (isText(t.flags)) {
      size_t end = t.value < pool.size() ? pool.find('\0', t.value) : std::string::npos;
      if (end == std::string::npos) return false;
      auto [it, added] = indexOf.emplace(t.value, static_cast<uint32_t>(program.literals.size()));
      if (added) program.literals.push_back(pool.substr(t.value, end - t.value));
      t.value = it->second;
    }
    program.tokens.push_back(t);
  }
  curProgram = std::move(program);
  curPos = -1;
  curFlags = 0;
  curValue = 0;
  return true;
}

void metaOut(const std::string& fileName, bool report, bool needCtrlZ) {
  std::string bytes;
  if (needCtrlZ) bytes += '\x1a';
  bool ok = buildImage(bytes);
  if (ok) {
    Fd f{open(fileName.c_str(), O_RDWR | O_CREAT, 0666)};
    struct stat st {};
    off_t end = -1;
    ok = f.fd >= 0 && fstat(f.fd, &st) == 0 && (end = lseek(f.fd, 0, SEEK_END)) >= 0;
    for (size_t done = 0; ok && done < bytes.size();) {
      ssize_t n = write(f.fd, bytes.data() + done, bytes.size() - done);
      if (n <= 0)
        ok = false;
      else
        done += static_cast<size_t>(n);
    }
    // A part of an image would be taken for text: a failed append leaves the file as it was.
    if (!ok && end >= 0) {
      int undone = ftruncate(f.fd, end);
      (void)undone;  // nothing more can be done for the file
    }
    if (f.fd >= 0 && end >= 0) {
      // Appending never changes the file's time stamp.
      struct timespec times[2] = {st.st_atim, st.st_mtim};
      futimens(f.fd, times);
    }
  }
  if (!ok && report) raiseMessage(830, fileName);
}
