// The REXX-interrupt locator and the eight-register interrupt caller.
#include "rxint/rxint.h"

#include <cstring>

#include "platform/dos.h"

namespace rxint {

using pc::FarPtr;
using pc::Regs;

// An environment block of DOS holds at most 32 KiB; a block without its closing empty string
// ends the walk there, as if the strings had ended.
constexpr uint32_t kEnvironmentLimit = 0x8000;

static int hex_digit(uint8_t c) {
  if (c >= 'a' && c <= 'z') c = uint8_t(c - 'a' + 'A');
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

static uint16_t result(uint8_t status, uint8_t number) { return uint16_t((number << 8) | status); }

uint16_t rxint_scan(Machine& m, uint16_t psp_seg) {
  uint16_t env = pc::rd16(m, FarPtr(psp_seg, 0x2C));
  uint8_t number = kDefaultInterrupt;
  const size_t name_len = strlen(kSetting);
  uint32_t at = 0;
  while (at < kEnvironmentLimit) {
    FarPtr s(env, uint16_t(at));
    uint32_t len = pc::far_strlen(m, s, kEnvironmentLimit - at);
    if (len == 0) break;  // the end of the environment: the default interrupt
    if (len >= name_len && pc::far_read(m, s, uint32_t(name_len)) == kSetting) {
      // Only the first "RXINT=" counts, and its value is exactly two hexadecimal digits.
      if (len != name_len + 2) return result(RX_BAD_SETTING, 0);
      int hi = hex_digit(pc::rd8(m, s + uint32_t(name_len)));
      int lo = hex_digit(pc::rd8(m, s + uint32_t(name_len + 1)));
      if (hi < 0 || lo < 0 || hi * 16 + lo < 0x40) return result(RX_BAD_SETTING, 0);
      number = uint8_t(hi * 16 + lo);
      break;
    }
    at += len + 1;
  }
  Regs r;
  r.ax = uint16_t(0x3500 | number);
  pc::int_call(m, 0x21, r);
  FarPtr handler(r.es, r.bx);
  if (handler.null()) return result(RX_NOT_LOADED, number);
  std::string sig = pc::far_read(m, handler + kSignatureOffset, 5);
  return result(sig == std::string(kSetting, 5) ? RX_PRESENT : RX_FOREIGN, number);
}

uint16_t rxint_locate(Machine& m, uint8_t& status) {
  Regs r;
  r.ax = 0x5100;
  pc::int_call(m, 0x21, r);
  uint16_t found = rxint_scan(m, r.bx);
  status = uint8_t(found);
  return uint16_t(found >> 8);
}

RxError rxint_error(uint8_t status) {
  switch (status) {
    case RX_BAD_SETTING: return {101, "RXINT environment setting invalid"};
    case RX_FOREIGN: return {102, "REXX interrupt in use by another program"};
    default: return {103, "REXX Interrupt Manager not loaded\nUse SWITCHBOX command to load it"};
  }
}

uint16_t int_call(Machine& m, int n, const RegBlock& in, RegBlock& out) {
  n &= 0xFF;
  // The handler comes from the vector table itself, not from DOS.
  FarPtr handler = pc::rdfar(m, FarPtr(0, uint16_t(n * 4)));
  const bool flags_left = n == 0x25 || n == 0x26;
  const bool ints = pc::interrupts_enabled(m);
  const uint16_t caller_flags = uint16_t(0x0002 | (ints ? pc::kIF : 0));

  Regs r;
  r.ss = m.sys_stack.seg;
  r.sp = m.sys_stack.off;
  // The frame returns into this routine.  INT 25h and 26h return with a far return and leave
  // their flags on the stack; every other handler returns with IRET, so a spare word pushed
  // first stands where those flags would be and one pop balances the stack either way.
  if (!flags_left) pc::push16(m, r, 0);
  pc::push16(m, r, caller_flags);
  pc::push_far(m, r, FarPtr(m.dos ? m.dos->current_psp : 0, 0x0100));  // the caller's code

  r.load(in);
  r.flags = uint16_t(caller_flags & ~(pc::kIF | 0x0100));  // entered as a hardware interrupt
  const FarPtr outer_stack = m.sys_stack;
  m.sys_stack = FarPtr(r.ss, r.sp);  // code the handler runs pushes below the frame
  pc::disable_interrupts(m);
  struct Restore {
    Machine& m;
    FarPtr stack;
    bool ints;
    ~Restore() {
      m.sys_stack = stack;
      if (ints) pc::enable_interrupts(m);
      else pc::disable_interrupts(m);
    }
  } restore{m, outer_stack, ints};
  pc::call_handler(m, handler, r);
  // The return (IRET, or a far return and the flags word left over, then the one pop) brings
  // the stack back to where it stood; the registers go out as the handler left them.
  out = r.block();
  return r.flags;
}

}  // namespace rxint
