// The requests that DIRSCAN, LINEPIPE and VARVAULT make of the resident REXX: locating it,
// stacking a line on the console stack, and setting or fetching a variable of the calling
// program (`cmdclient`), each answer handed back raw so that every command reports it with its
// own messages and exit codes; and DIRSCAN's own checks and messages (`dirscan::Client`).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace cmdclient {

// A command tail split into words as DIRSCAN and LINEPIPE read it: blanks separate words, "("
// and ")" are words of their own wherever they stand, the carriage return ends the text.  The
// words and their NULs fill at most 160 bytes and there are at most 80 of them; false when the
// tail holds more (the words that fit are kept).  With `at`, the position of every word in the
// tail is kept too, and on failure one more: that of the word that did not fit.
constexpr size_t kWordBuffer = 160, kMaxWords = 80;
bool split_words(const std::string& tail, std::vector<std::string>& words,
                 std::vector<size_t>* at = nullptr);

// An option word matches a name of an option table when, compared case-blind, it is a prefix
// of the name at least min characters long.
bool abbrev(const std::string& word, const char* name, size_t min);
// A to Z for a to z; nothing else changes.
std::string upper(std::string s);

// How a request reaches the interrupt: the standard library's interrupt call, or the
// eight-register caller of the REXX-interrupt client.
enum class Via { intr, int_call };

struct Link {
  explicit Link(pc::Machine& mach) : m(mach) {}
  pc::Machine& m;
  bool located = false;
  int number = 0;  // the interrupt of the resident REXX
  pc::FarPtr block;  // the request block and the name, in the program's memory
  pc::FarPtr value;  // the value or fetch buffer
  uint32_t value_room = 0;
};

constexpr uint32_t kRequestBytes = 32;
constexpr uint32_t kNameRoom = 512;

// Finds the resident REXX (once) and returns the locator's status; with status 0 the request
// block and a value buffer of value_room bytes are taken from the program's memory.
uint8_t locate(Link& l, uint32_t value_room);
// "<program> Error <n>: <text>" for a failing status, and its error number.
std::string rxint_report(const char* program, uint8_t status, int& number);

// One request to the resident REXX; returns the flags after it.
uint16_t request(Link& l, pc::Regs& r, Via via = Via::intr);

// The Stack Manager's answer to its presence test (AX).
uint16_t stack_present(Link& l, Via via = Via::intr);
// Stacks a line (up to its first NUL or newline) one character per request, FIFO or LIFO:
// FIFO sends the characters and then a carriage return, LIFO the carriage return and then
// the characters from last to first.  Returns 0, or the first nonzero answer (any nonzero AX
// means the character was not stacked).
int stack_put_line(Link& l, const std::string& line, bool lifo, Via via = Via::intr);

// The answer to a variable request: AX, the return flags and, after a fetch, the value.
struct VarAnswer {
  uint16_t ax = 0;
  uint8_t flags = 0;
  std::string value;
};
constexpr uint8_t kNotFound = 0x01, kTruncated = 0x04, kBadName = 0x08;
constexpr uint16_t kNoMemory = 0xFFFE, kNoPool = 0xFFFD;
// A fetch failed when flag 01h or 08h is set; the value is then empty, whatever the buffer held.
inline bool fetch_failed(const VarAnswer& a) { return a.flags & (kNotFound | kBadName); }

// A set ("s" or "S") or a fetch ("f" or "F", with a fetch buffer of size bytes) through a
// zeroed variable request; name and value go without a NUL.
VarAnswer set_var(Link& l, char code, const std::string& name, const std::string& value);
VarAnswer fetch_var(Link& l, char code, const std::string& name, uint32_t size);

}  // namespace cmdclient

namespace dirscan {

// A failure that ends the program with this exit code; its message is already written.
struct ClientQuit {
  int code;
};

struct Client {
  explicit Client(pc::Machine& mach) : m(mach), link(mach) {}
  // Locates the resident REXX once; statuses 1 to 3 end the program (exit code 36).
  void check_rxint();
  // 112 "REXX not active" (exit code 99) unless a REXX program is running.
  void check_rexx_active();
  // 109 "Stack Manager not loaded" (exit code 36) unless the Stack Manager answers.
  void check_stack_manager();
  // Stacks the line one character per request, FIFO or LIFO; 0, or the first nonzero answer.
  int stack_put_line(const std::string& line, bool lifo);
  // Sets a variable of the calling program; 116, 114 and 167 end the program.
  void rexx_set_var(const std::string& name, const std::string& value);

 private:
  [[noreturn]] void quit(const std::string& text, int code);
  pc::Machine& m;
  cmdclient::Link link;
};

}  // namespace dirscan
