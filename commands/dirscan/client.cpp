// The utility commands' requests to the resident REXX, through the interrupt the locator
// finds, and DIRSCAN's checks and messages on top of them.
#include "commands/dirscan/client.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/dos.h"
#include "rxint/rxint.h"

namespace cmdclient {

// Blanks separate words, each parenthesis is a word of its own, and a carriage return ends the
// text. For "a (b)" the words are a, (, b and ), with offsets 0, 2, 3 and 4 in at. On false the
// outputs hold only part of the split.
bool split_words(const std::string& tail, std::vector<std::string>& words,
                 std::vector<size_t>* at) {
  words.clear();
  if (at) at->clear();
  size_t used = 0, start = 0;
  std::string word;
  auto flush = [&] {
    if (word.empty()) return true;
    if (at) at->push_back(start);
    // Each word costs its length plus one, so the four words of "a (b)" use 8 of kWordBuffer.
    used += word.size() + 1;
    if (used > kWordBuffer || words.size() >= kMaxWords) return false;
    words.push_back(word);
    word.clear();
    return true;
  };
  for (size_t i = 0; i < tail.size(); i++) {
    const char c = tail[i];
    if (c == '\r') break;
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (!flush()) return false;
    } else if (c == '(' || c == ')') {
      if (!flush()) return false;
      word = std::string(1, c);
      start = i;
      if (!flush()) return false;
    } else {
      if (word.empty()) start = i;
      word += c;
    }
  }
  // A last word with no blank after it is still pending here, and may be the one that breaks a
  // limit.
  return flush();
}

// Only word is upper-cased, so name must be given in capitals. With name "SORT" and min 2, "so"
// matches, "s" is too short and "sorts" too long.
bool abbrev(const std::string& word, const char* name, size_t min) {
  const size_t n = std::strlen(name);
  if (word.size() < min || word.size() > n) return false;
  for (size_t i = 0; i < word.size(); i++)
    if (std::toupper(static_cast<unsigned char>(word[i])) != name[i]) return false;
  return true;
}

std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return s;
}

// Repeat calls return at once, so the first successful call fixes value_room. A failed call leaves
// located unset and the next one searches again.
uint8_t locate(Link& l, uint32_t value_room) {
  if (l.located) return rxint::RX_PRESENT;
  uint8_t status = 0;
  l.number = rxint::rxint_locate(l.m, status);
  if (status != rxint::RX_PRESENT) return status;
  l.located = true;
  // One allocation holds the request followed by the name; var_request relies on that layout.
  l.block = pc::psp_alloc(l.m, kRequestBytes + kNameRoom);
  l.value = pc::psp_alloc(l.m, value_room);
  l.value_room = value_room;
  return status;
}

std::string rxint_report(const char* program, uint8_t status, int& number) {
  rxint::RxError e = rxint::rxint_error(status);
  number = e.number;
  return std::string(program) + " Error " + std::to_string(e.number) + ": " + e.text;
}

uint16_t request(Link& l, pc::Regs& r, Via via) {
  if (via == Via::intr) return pc::int_call(l.m, l.number, r);
  // The same block serves as input and output, and is copied back so that callers find the answer
  // in r whichever way was taken.
  pc::RegBlock b{r.ax, r.bx, r.cx, r.dx, r.si, r.di, r.ds, r.es};
  uint16_t flags = rxint::int_call(l.m, l.number, b, b);
  r.ax = b.ax, r.bx = b.bx, r.cx = b.cx, r.dx = b.dx;
  r.si = b.si, r.di = b.di, r.ds = b.ds, r.es = b.es;
  return flags;
}

uint16_t stack_present(Link& l, Via via) {
  pc::Regs r;
  r.ax = 0x7800;
  request(l, r, via);
  return r.ax;
}

// Sends one character per request and stops at the first nonzero AX, which it returns; characters
// already sent are not taken back.
int stack_put_line(Link& l, const std::string& line, bool lifo, Via via) {
  // The explicit length 2 keeps the NUL in the search set; without it only a newline would cut the
  // line.
  const std::string text = line.substr(0, line.find_first_of(std::string("\n\0", 2)));
  auto put = [&](char c) {
    pc::Regs r;
    r.ax = lifo ? 0x7001 : 0x7000;
    r.dx = static_cast<unsigned char>(c);
    request(l, r, via);
    return int(r.ax);
  };
  // Last in, first out needs the line backwards: "AB" goes as carriage return, B, A, so that it
  // reads back as A, B, carriage return.
  if (lifo) {
    if (int rc = put('\r')) return rc;
    for (size_t i = text.size(); i-- > 0;)
      if (int rc = put(text[i])) return rc;
  } else {
    for (char c : text)
      if (int rc = put(c)) return rc;
    if (int rc = put('\r')) return rc;
  }
  return 0;
}

// Fills the request block for a name and issues it; the value part is the caller's.
static VarAnswer var_request(Link& l, char code, const std::string& name, uint32_t value_len,
                             uint32_t fetch_size) {
  const pc::FarPtr req = l.block, namep = l.block + kRequestBytes;
  // A name longer than the room could never be a variable's: the pool is given it cut, which
  // it refuses as well.
  const std::string n = name.substr(0, kNameRoom);
  // The block is reused by every request, so clearing it keeps an earlier answer's flags and
  // lengths out of this one.
  pc::far_fill(l.m, req, 0, kRequestBytes);
  pc::wr8(l.m, req + 8, uint8_t(code));
  pc::wr32(l.m, req + 12, fetch_size);
  pc::far_write(l.m, namep, n);
  pc::wrfar(l.m, req + 16, namep);
  pc::wr32(l.m, req + 20, uint32_t(n.size()));
  pc::wrfar(l.m, req + 24, l.value);
  pc::wr32(l.m, req + 28, value_len);
  pc::Regs r;
  r.ax = 0x0100;
  r.bx = req.seg;
  r.dx = req.off;
  request(l, r);
  VarAnswer a;
  a.ax = r.ax;
  a.flags = pc::rd8(l.m, req + 9);
  return a;
}

// The value must be in the buffer before the request is issued. One longer than value_room is cut,
// and the cut length is what gets sent.
VarAnswer set_var(Link& l, char code, const std::string& name, const std::string& value) {
  const std::string v = value.substr(0, l.value_room);
  pc::far_write(l.m, l.value, v);
  return var_request(l, code, name, uint32_t(v.size()), 0);
}

VarAnswer fetch_var(Link& l, char code, const std::string& name, uint32_t size) {
  if (size > l.value_room) size = l.value_room;
  VarAnswer a = var_request(l, code, name, 0, size);
  // Only a fetch that worked delivers a value, and never more than the buffer holds.
  if (!fetch_failed(a) && a.ax != kNoMemory && a.ax != kNoPool) {
    // Offset 28 went out as 0 and is read again as the length delivered. With size 512 and a
    // reported 700, 512 bytes are read.
    uint32_t got = std::min(pc::rd32(l.m, l.block + 28), size);
    a.value = pc::far_read(l.m, l.value, got);
  }
  return a;
}

}  // namespace cmdclient

namespace dirscan {

namespace {
constexpr uint32_t kValueBytes = 512;
}  // namespace

// Leaves by exception, so the checks below need no return after calling it.
void Client::quit(const std::string& text, int code) {
  pc::dos_write(m, 2, text + "\n");
  throw ClientQuit{code};
}

void Client::check_rxint() {
  uint8_t status = cmdclient::locate(link, kValueBytes);
  int number = 0;
  if (status) quit(cmdclient::rxint_report("DIRSCAN", status, number), 36);
}

// The interrupt number comes from locate, so check_rxint has to succeed before this.
void Client::check_rexx_active() {
  pc::Regs r;
  r.ax = 0x0500;
  cmdclient::request(link, r);
  if (r.al() == 0) quit("DIRSCAN Error 112: REXX not active", 99);
}

void Client::check_stack_manager() {
  check_rxint();
  uint16_t ax = cmdclient::stack_present(link);
  if (ax != 0 && ax != 1) quit("DIRSCAN Error 109: Stack Manager not loaded", 36);
}

int Client::stack_put_line(const std::string& line, bool lifo) {
  return cmdclient::stack_put_line(link, line, lifo);
}

// Needs a located link, since the request block and value buffer are allocated there. AX is tested
// before the flags, so a missing pool or lack of memory is reported ahead of a bad name.
void Client::rexx_set_var(const std::string& name, const std::string& value) {
  cmdclient::VarAnswer a = cmdclient::set_var(link, 's', name, value);
  if (a.ax == cmdclient::kNoPool) quit("DIRSCAN Error 114: Missing or invalid option", 24);
  if (a.ax == cmdclient::kNoMemory) quit("DIRSCAN Error 167: Out of memory", 36);
  // The flags are read by their bits, so that an answer with more of them set still counts.
  if (a.flags & cmdclient::kBadName) quit("DIRSCAN Error 116: Invalid REXX variable name used", 24);
}

}  // namespace dirscan
