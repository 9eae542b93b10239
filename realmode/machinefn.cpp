// The simulated PC of the real-mode build and the built-ins INTR, PORT and STORAGE.
#include "realmode/machinefn.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "builtins/handlers.h"
#include "builtins/table.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/machine.h"
#include "values/arith.h"
#include "values/number.h"
#include "values/strings.h"

namespace {

std::unique_ptr<pc::Machine> machine;

// The register names of the block, in its order; FLAGS is the tenth word.
const char *const kRegisters[9] = {"AX=", "BX=", "CX=", "DX=", "BP=", "SI=", "DI=", "DS=", "ES="};
const char kFlagLetters[] = "C-P-A-ZSTIDO";

// What the machine reports when it cannot go on is a failure of the system service.
[[noreturn]] void MachineFailed(const char *what) {
  Ltemp text;
  Lscpy(text, what);
  Lraise(48, 1, {text.get()});
}

}  // namespace

pc::Machine &RxMachine() {
  if (!machine) {
    // The configured PC of a program run alone; its console is this process's standard input
    // and, on a terminal, its keyboard.
    machine = pc::boot_configured();
    machine->dos->host_stdin = true;
    machine->bios->live = isatty(0);
    // Its resident command processor hands lines to the shell that commands go to.
    if (const char *comspec = std::getenv("COMSPEC"); comspec && *comspec)
      pc::set_master_env(*machine, "COMSPEC", comspec);
  }
  return *machine;
}

void RxRegisterBlock(const char *text, uint16_t block[10]) {
  for (int i = 0; i < 10; i++) block[i] = 0;
  for (int i = 0; i < 9; i++) {
    const char *at = std::strstr(text, kRegisters[i]);
    if (!at) continue;
    char *end = nullptr;
    const unsigned long v = std::strtoul(at + 3, &end, 16);
    if (end != at + 3) block[i] = static_cast<uint16_t>(v);
  }
}

int RxRegisterText(const uint16_t block[10], char *out) {
  int n = 0;
  for (int i = 0; i < 9; i++)
    n += std::snprintf(out + n, 96 - n, "%s%04X ", kRegisters[i], static_cast<unsigned>(block[i]));
  n += std::snprintf(out + n, 96 - n, "FLAGS=");
  for (int bit = 0; bit < 12; bit++)
    if (block[9] & (1u << bit)) out[n++] = kFlagLetters[bit];
  out[n] = '\0';
  return n;
}

void R_intr(int32_t code) {
  if (code != 87) RxBadCode();
  RxArgCount(2, 2);
  const Lstr *number = RxArgNeed(1);
  const Lstr *registers = RxArgNeed(2);
  const int32_t n = Lrdint(number);
  if (n < 0 || n > 255) RxBadCall();
  Ltemp text;
  Lspace(text, registers, 1, ' ');
  Lupper(text);
  L2str(text);
  const std::string t(text->buf ? text->buf : "", text->len);
  uint16_t block[10];
  RxRegisterBlock(t.c_str(), block);
  pc::Regs r;
  r.ax = block[0];
  r.bx = block[1];
  r.cx = block[2];
  r.dx = block[3];
  r.bp = block[4];
  r.si = block[5];
  r.di = block[6];
  r.ds = block[7];
  r.es = block[8];
  pc::Machine &m = RxMachine();
  const size_t faults = m.faults.size();
  try {
    r.flags = pc::int_call(m, n, r);
  } catch (const pc::ProgramEnd &) {
    MachineFailed("the interrupt ended the program");
  } catch (const std::exception &e) {
    MachineFailed(e.what());
  }
  // A request to end the program (INT 20h, INT 21h functions 00h, 31h and 4Ch, INT 27h) reaches
  // no program of the machine's own: the machine notes it and returns, and the REXX program
  // must not go on as if it had been served.
  for (size_t i = faults; i < m.faults.size(); i++)
    if (m.faults[i].rfind("termination requested", 0) == 0)
      MachineFailed("the interrupt ended the program");
  const uint16_t after[10] = {r.ax, r.bx, r.cx, r.dx, r.bp, r.si, r.di, r.ds, r.es, r.flags};
  char out[96];
  const int len = RxRegisterText(after, out);
  Lbcpy(Rxarg.r, out, static_cast<uint64_t>(len));
}

void R_port(int32_t code) {
  if (code != 88) RxBadCode();
  RxArgCount(1, 2);
  const int32_t port = Lrdint(RxArgNeed(1));
  if (port <= 0) RxBadCall();
  pc::Machine &m = RxMachine();
  const auto p = static_cast<uint16_t>(port);
  if (const Lstr *byte = RxArgOpt(2)) {
    pc::port_out(m, p, static_cast<uint8_t>(Lrdint(byte)));
    RxResultEmpty();
    return;
  }
  Licpy(Rxarg.r, pc::port_in(m, p));
}

void R_storage(int32_t code) {
  if (code != 55) RxBadCode();
  RxArgCount(0, 3);
  Lstr *r = Rxarg.r;
  pc::Machine &m = RxMachine();
  if (Rxarg.n == 0) {
    // The free conventional memory: every free block of the machine's memory chain.
    int64_t bytes = 0;
    try {
      for (const pc::McbInfo &b : pc::mcb_chain(m))
        if (b.owner == 0) bytes += int64_t{b.size} * 16;
    } catch (const std::exception &e) {
      MachineFailed(e.what());
    }
    Licpy(r, static_cast<int32_t>(bytes));
    return;
  }
  RxArgNeed(1);
  const int32_t address = RxArgInt(1, 0, 0);
  // The length is a 16-bit count: a value holds at most one segment.
  const uint32_t length = static_cast<uint32_t>(RxArgInt(2, 1, 1)) & 0xFFFF;
  const Lstr *data = RxArgOpt(3);
  Ltemp text;
  if (data) {
    Lstrcpy(text, data);
    L2str(text);
  }
  const uint32_t datalen = data ? text->len : 0;
  if (static_cast<uint32_t>(address) < pc::kImageSize) {
    // Every byte read or written lies inside the machine's memory.
    const uint32_t lin = static_cast<uint32_t>(address);
    if (length > pc::kImageSize - lin || datalen > pc::kImageSize - lin) RxBadCall();
    std::string bytes(length, '\0');
    for (uint32_t i = 0; i < length; i++) bytes[i] = static_cast<char>(pc::rd8(m, lin + i));
    Lbcpy(r, bytes.data(), length);
    for (uint32_t i = 0; i < datalen; i++)
      pc::wr8(m, lin + i, static_cast<uint8_t>(text->buf[i]));
    return;
  }
  const RxAddrSpan s = RxAddrResolve(address);
  if (length > s.n) RxBadCall();
  if (data && (!s.writable || datalen > s.n)) RxBadCall();
  Lbcpy(r, reinterpret_cast<const char *>(s.p), length);
  if (datalen) std::memmove(s.p, text->buf, datalen);
}
