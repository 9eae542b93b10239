// DIRSCAN's requests to the resident REXX, through the interrupt the locator finds.
#include "commands/dirscan/client.h"

#include "platform/dos.h"
#include "rxint/rxint.h"

namespace dirscan {

namespace {
constexpr uint32_t kRequestBytes = 32;
constexpr uint32_t kNameBytes = 80;
constexpr uint32_t kValueBytes = 512;
}  // namespace

void Client::quit(const std::string& text, int code) {
  pc::dos_write(m, 2, text + "\n");
  throw ClientQuit{code};
}

uint16_t Client::request(pc::Regs& r) { return pc::int_call(m, number, r); }

void Client::check_rxint() {
  if (located) return;
  uint8_t status = 0;
  number = rxint::rxint_locate(m, status);
  if (status != rxint::RX_PRESENT) {
    rxint::RxError e = rxint::rxint_error(status);
    quit("DIRSCAN Error " + std::to_string(e.number) + ": " + e.text, 36);
  }
  located = true;
  block = pc::psp_alloc(m, kRequestBytes + kNameBytes + kValueBytes);
}

void Client::check_rexx_active() {
  pc::Regs r;
  r.ax = 0x0500;
  request(r);
  if (r.al() == 0) quit("DIRSCAN Error 112: REXX not active", 99);
}

void Client::check_stack_manager() {
  check_rxint();
  pc::Regs r;
  r.ax = 0x7800;
  request(r);
  if (r.ax != 0 && r.ax != 1) quit("DIRSCAN Error 109: Stack Manager not loaded", 36);
}

int Client::stack_put_line(const std::string& line, bool lifo) {
  std::string text = line.substr(0, line.find_first_of(std::string("\n\0", 2)));
  auto put = [&](char c) {
    pc::Regs r;
    r.ax = lifo ? 0x7001 : 0x7000;
    r.dx = static_cast<unsigned char>(c);
    request(r);
    return int(r.ax);
  };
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

void Client::rexx_set_var(const std::string& name, const std::string& value) {
  const pc::FarPtr req = block, namep = block + kRequestBytes, valp = namep + kNameBytes;
  const std::string n = name.substr(0, kNameBytes), v = value.substr(0, kValueBytes);
  pc::far_fill(m, req, 0, kRequestBytes);
  pc::wr8(m, req + 8, 's');
  pc::far_write(m, namep, n);
  pc::far_write(m, valp, v);
  pc::wrfar(m, req + 16, namep);
  pc::wr32(m, req + 20, uint32_t(n.size()));
  pc::wrfar(m, req + 24, valp);
  pc::wr32(m, req + 28, uint32_t(v.size()));
  pc::Regs r;
  r.ax = 0x0100;
  r.bx = req.seg;
  r.dx = req.off;
  request(r);
  if (r.ax == 0xFFFD) quit("DIRSCAN Error 114: Missing or invalid option", 24);
  if (r.ax == 0xFFFE) quit("DIRSCAN Error 167: Out of memory", 36);
  // The flags are read by their bits, so that an answer with more of them set still counts.
  if (pc::rd8(m, req + 9) & 0x08) quit("DIRSCAN Error 116: Invalid REXX variable name used", 24);
}

}  // namespace dirscan
