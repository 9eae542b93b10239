// The simulated PC: memory image, far pointers, registers, host routines and the vector table.
// DOS, the BIOS and EMS live in dos.h, bios.h and ems.h; this file knows nothing of them.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace pc {

// 1 MiB plus the 64 KiB that FFFF:FFFF can reach: every segment:offset pair lies inside.
constexpr uint32_t kImageSize = 0x110000;

// A real-mode far pointer.  Arithmetic on it moves the offset only and wraps at 64 KiB,
// as far pointers do; the linear address is seg * 16 + off.
struct FarPtr {
  uint16_t off = 0;
  uint16_t seg = 0;
  constexpr FarPtr() = default;
  constexpr FarPtr(uint16_t s, uint16_t o) : off(o), seg(s) {}
  constexpr uint32_t linear() const { return uint32_t(seg) * 16u + off; }
  constexpr bool null() const { return seg == 0 && off == 0; }
  constexpr FarPtr operator+(uint32_t n) const { return FarPtr(seg, uint16_t(off + n)); }
  constexpr bool operator==(const FarPtr&) const = default;
  // The 32-bit form stored in memory: offset in the low word, segment in the high word.
  constexpr uint32_t packed() const { return (uint32_t(seg) << 16) | off; }
  static constexpr FarPtr unpack(uint32_t v) { return FarPtr(uint16_t(v >> 16), uint16_t(v)); }
};

// The eight registers that a program loads for a software interrupt, in this order.
struct RegBlock {
  uint16_t ax = 0, bx = 0, cx = 0, dx = 0, si = 0, di = 0, ds = 0, es = 0;
};

constexpr uint16_t kCF = 0x0001, kZF = 0x0040, kIF = 0x0200, kDF = 0x0400;

// The full register set of the machine.
struct Regs {
  uint16_t ax = 0, bx = 0, cx = 0, dx = 0, si = 0, di = 0, bp = 0, sp = 0;
  uint16_t ds = 0, es = 0, ss = 0, cs = 0, ip = 0;
  uint16_t flags = 0x0202;  // bit 1 is always set; interrupts enabled
  // Bytes of stack arguments a far-called routine removes on return (RETF n).
  uint16_t retf_pop = 0;

  static uint8_t lo(uint16_t r) { return uint8_t(r); }
  static uint8_t hi(uint16_t r) { return uint8_t(r >> 8); }
  static void set_lo(uint16_t& r, uint8_t v) { r = uint16_t((r & 0xFF00) | v); }
  static void set_hi(uint16_t& r, uint8_t v) { r = uint16_t((r & 0x00FF) | (v << 8)); }
  uint8_t al() const { return lo(ax); }
  uint8_t ah() const { return hi(ax); }
  uint8_t bl() const { return lo(bx); }
  uint8_t bh() const { return hi(bx); }
  uint8_t cl() const { return lo(cx); }
  uint8_t ch() const { return hi(cx); }
  uint8_t dl() const { return lo(dx); }
  uint8_t dh() const { return hi(dx); }
  void set_al(uint8_t v) { set_lo(ax, v); }
  void set_ah(uint8_t v) { set_hi(ax, v); }
  void set_bl(uint8_t v) { set_lo(bx, v); }
  void set_bh(uint8_t v) { set_hi(bx, v); }
  void set_cl(uint8_t v) { set_lo(cx, v); }
  void set_ch(uint8_t v) { set_hi(cx, v); }
  void set_dl(uint8_t v) { set_lo(dx, v); }
  void set_dh(uint8_t v) { set_hi(dx, v); }
  bool carry() const { return flags & kCF; }
  void set_carry(bool on) { flags = uint16_t(on ? (flags | kCF) : (flags & ~kCF)); }
  bool zero() const { return flags & kZF; }
  void set_zero(bool on) { flags = uint16_t(on ? (flags | kZF) : (flags & ~kZF)); }
  RegBlock block() const { return {ax, bx, cx, dx, si, di, ds, es}; }
  void load(const RegBlock& b) {
    ax = b.ax;
    bx = b.bx;
    cx = b.cx;
    dx = b.dx;
    si = b.si;
    di = b.di;
    ds = b.ds;
    es = b.es;
  }
};

struct Machine;
using HostRoutine = std::function<void(Machine&, Regs&)>;

// Raised when the session cannot go on (a program waits for a key that no script queued,
// the machine state is damaged).  pcsim reports it and stops the command.
struct MachineHalt : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// See inject_interrupt.
struct InjectedInterrupt {
  int vector = 0;
  Regs regs;  // SS:SP 0:0 uses the machine's stack
  std::vector<std::pair<FarPtr, std::string>> bytes;
  std::function<void(Machine&, const Regs&)> done;
};

struct DosState;
struct BiosState;
struct EmsState;

// Memory-mapped region that intercepts accesses (the EMS page frame).
struct MemoryHook {
  uint32_t base = 0, size = 0;
  std::function<uint8_t(uint32_t lin)> read;
  std::function<void(uint32_t lin, uint8_t v)> write;
};

// Bytes of a host-served address range (see addr_map), by offset from its start.
using HostRead = std::function<uint8_t(uint32_t offset)>;
using HostWrite = std::function<void(uint32_t offset, uint8_t v)>;
// Host-served ranges lie above the image and below 2^31, so that their addresses stay
// positive 32-bit numbers.
constexpr uint32_t kHostBase = 0x110000, kHostLimit = 0x80000000;

struct Machine {
  std::vector<uint8_t> image = std::vector<uint8_t>(kImageSize, 0);
  struct HostRange {
    uint32_t size = 0;
    HostRead read;
    HostWrite write;
  };
  std::map<uint32_t, HostRange> host_ranges;  // by linear base address
  // Host routines by the linear address of their entry point.
  std::map<uint32_t, HostRoutine> routines;
  std::vector<MemoryHook> hooks;
  // Port space (bios.cpp): the chips' ports, latches holding what was written to the others.
  std::map<uint16_t, uint8_t> port_latch;
  uint32_t crt_status_reads = 0, sysctl_reads = 0;
  uint8_t cmos_index = 0;
  std::array<uint8_t, 128> cmos{};  // the CMOS RAM outside the clock's registers
  uint8_t kbd_data = 0x9C;  // port 60h: the last key's release code (Enter, at start)
  // Host output for DOS handles 1 and 2 (console).  Defaults write to stdout and stderr.
  std::function<void(int handle, const char* data, size_t n)> console_out;
  // Clock: when fixed, DOS and the BIOS report this local time (seconds since the epoch).
  bool clock_fixed = false;
  int64_t clock_value = 0;
  int clock_hundredths = 0;
  std::unique_ptr<DosState> dos;
  std::unique_ptr<BiosState> bios;
  std::unique_ptr<EmsState> ems;
  // Messages about misbehaviour the machine survived (a jump to no code, and so on).
  std::vector<std::string> faults;
  int call_depth = 0;  // nested interrupts and far calls now running
  unsigned long dead_calls = 0;  // calls that found no code at their target, ever
  bool interrupts = true;  // the processor's interrupt flag (CLI clears it, STI sets it)
  std::deque<InjectedInterrupt> pending_irqs;  // injected, waiting for a poll point
  bool polling = false;  // firing them now: a poll point inside waits for the outer one
  // Stack used when a caller's registers name none (SS:SP = 0:0).
  FarPtr sys_stack{0x0080, 0x0800};
  // Run first when the machine is destroyed, newest first: coroutines end here, while DOS,
  // the BIOS and EMS still work for the code that unwinds.
  std::map<uint64_t, std::function<void()>> shutdown;
  uint64_t next_shutdown = 1;
  // Objects of programs attached to memory (see attach_state), by linear address.
  struct Attached {
    std::string key;
    std::shared_ptr<void> obj;
  };
  std::multimap<uint32_t, Attached> states;

  Machine();
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;
};

// Fresh machine with the vector table, the BIOS, DOS and its root process set up: the bare PC
// that pcsim scripts start from.
std::unique_ptr<Machine> boot();
// The PC that the machine programs find when run alone: a healthy LIM 4.0 expanded-memory
// manager installed, and no resident REXX.
std::unique_ptr<Machine> boot_configured();

// ---- lifetime -------------------------------------------------------------------------------
// A function run when the machine is destroyed, before anything else goes; the id drops it.
uint64_t on_shutdown(Machine& m, std::function<void()> fn);
void drop_shutdown(Machine& m, uint64_t id);

// State of a program hangs off the memory it owns, never in statics, so that two copies of a
// program and two machines never share it.  An object attached at an address (a resident
// program's PSP, a block of its own) is released when DOS frees that memory or cuts it off in
// a resize, and when the machine shuts down.
void attach_state(Machine& m, FarPtr at, const std::string& key, std::shared_ptr<void> obj);
std::shared_ptr<void> find_state(Machine& m, FarPtr at, const std::string& key);
// The first object attached anywhere under the key (a stand-in that exists once per machine).
std::shared_ptr<void> find_state(Machine& m, const std::string& key);
template <class T>
std::shared_ptr<T> state_at(Machine& m, FarPtr at, const std::string& key) {
  return std::static_pointer_cast<T>(find_state(m, at, key));
}
template <class T>
std::shared_ptr<T> state_named(Machine& m, const std::string& key) {
  return std::static_pointer_cast<T>(find_state(m, key));
}
// Drops the routines and takes the objects attached in [from, to); the caller lets the
// objects go once its own bookkeeping is consistent again (their destructors may call DOS).
std::vector<std::shared_ptr<void>> release_range(Machine& m, uint32_t lin_from, uint32_t lin_to);

// ---- memory ----------------------------------------------------------------------------
uint8_t rd8(Machine& m, uint32_t lin);
void wr8(Machine& m, uint32_t lin, uint8_t v);
inline uint8_t rd8(Machine& m, FarPtr p) { return rd8(m, p.linear()); }
inline void wr8(Machine& m, FarPtr p, uint8_t v) { wr8(m, p.linear(), v); }
// Words and double words are little-endian; a word at offset FFFFh takes its high byte
// from offset 0 of the same segment.
uint16_t rd16(Machine& m, FarPtr p);
void wr16(Machine& m, FarPtr p, uint16_t v);
uint32_t rd32(Machine& m, FarPtr p);
void wr32(Machine& m, FarPtr p, uint32_t v);
inline FarPtr rdfar(Machine& m, FarPtr p) { return FarPtr::unpack(rd32(m, p)); }
inline void wrfar(Machine& m, FarPtr p, FarPtr v) { wr32(m, p, v.packed()); }

void far_fill(Machine& m, FarPtr dst, uint8_t v, uint32_t n);
void far_copy(Machine& m, FarPtr dst, FarPtr src, uint32_t n);
int far_compare(Machine& m, FarPtr a, FarPtr b, uint32_t n);  // first difference, 0 if equal
void far_write(Machine& m, FarPtr dst, const void* src, uint32_t n);
void far_write(Machine& m, FarPtr dst, const std::string& s);
std::string far_read(Machine& m, FarPtr src, uint32_t n);
// Length of a NUL-terminated string, at most limit (the string may not end before it).
uint32_t far_strlen(Machine& m, FarPtr p, uint32_t limit = 0xFFFF);
std::string far_string(Machine& m, FarPtr p, uint32_t limit = 0xFFFF);

// ---- host-served addresses ----------------------------------------------------------------
// A range of linear addresses outside the image whose bytes a host callback serves, for data
// that lives on the host side and that a program reads back by address (rd8 and wr8 with a
// linear address; far pointers cannot reach it).  Returns the base, 16-aligned, or 0 when no
// room is left; a write without a callback is ignored, and an unmapped address reads FFh.
uint32_t addr_map(Machine& m, uint32_t size, HostRead read, HostWrite write = nullptr);
bool addr_unmap(Machine& m, uint32_t base);  // false when no range starts there

// ---- stack -------------------------------------------------------------------------------
void push16(Machine& m, Regs& r, uint16_t v);
uint16_t pop16(Machine& m, Regs& r);
void push_far(Machine& m, Regs& r, FarPtr p);  // segment first, so the offset is on top

// ---- host routines, vectors and calls -----------------------------------------------------
// Puts a host routine at an address in the image.  The bytes there stay what they are: a
// caller writes any header, jump or signature there itself, for other programs to read.
void register_routine(Machine& m, FarPtr at, HostRoutine fn);
// Drops the routines and the attached objects in [from, to).
void unregister_range(Machine& m, uint32_t lin_from, uint32_t lin_to);
bool has_routine(Machine& m, FarPtr at);

FarPtr get_vector(Machine& m, int n);
void set_vector(Machine& m, int n, FarPtr p);

// Software interrupt n through the vector table; returns the flags as the handler left them.
uint16_t int_call(Machine& m, int n, Regs& r);
// The same with the eight-register block (input and output may be the same block).
uint16_t int_call(Machine& m, int n, const RegBlock& in, RegBlock& out);
// Calls whatever sits at a far address (a previous handler when chaining, a service entry).
// The routine sees the return address on the stack at SS:SP and removes r.retf_pop more bytes.
void far_call(Machine& m, FarPtr target, Regs& r);
// Runs the handler at an address as an interrupt handler would be entered.
uint16_t call_handler(Machine& m, FarPtr target, Regs& r);

// ---- interrupt flag: what CLI, STI and PUSHF see ------------------------------------------
// One flag for the machine: int_call and call_handler give the handler's Regs the machine's IF
// in FLAGS, clear it while the handler runs (a handler that runs long enables interrupts, as
// real ones do) and put the caller's back on return, in the machine and in FLAGS; after a far
// call FLAGS shows the machine's flag too.
inline void disable_interrupts(Machine& m) { m.interrupts = false; }
void enable_interrupts(Machine& m);  // STI: a poll point for injected interrupts
inline bool interrupts_enabled(const Machine& m) { return m.interrupts; }
// POPF after PUSHF/CLI: sets the flag as it was and returns the previous one.
bool set_interrupt_flag(Machine& m, bool on);

// ---- injected ("hardware") interrupts ----------------------------------------------------
// An interrupt that fires at the next poll point while IF is set: at STI, when a host routine
// (interrupt handler or far-called routine) returns, in port reads and key waits, and when
// long-running resident code calls poll_interrupts.  The bytes are placed in the image just
// before it fires (a line that DS:SI points to, say); done sees the registers afterwards.
void inject_interrupt(Machine& m, InjectedInterrupt irq);
// Ctrl-Break as the keyboard gives it: bit 7 of 0040:0071 set, INT 1Bh, then DOS's INT 23h.
void inject_break(Machine& m);
// A poll point: fires what is pending, in order, while IF is set.
void poll_interrupts(Machine& m);

// ---- ports (bios.cpp) -----------------------------------------------------------------------
// 3DAh/3BAh: CRT status, retrace toggling with every read.  60h: keyboard data, the scan code
// of the last key the BIOS took, released.  61h: system control, the low four bits as written,
// bit 4 (refresh) toggling with every read, bit 5 (timer 2) set.  70h/71h: CMOS index and data;
// the clock's registers in BCD from the machine clock (24-hour, status A 26h, B 02h, D 80h),
// the rest RAM.  The CRTC ports read back what was written; every other port reads FFh.
uint8_t port_in(Machine& m, uint16_t port);
void port_out(Machine& m, uint16_t port, uint8_t v);

// ---- host output --------------------------------------------------------------------------
void host_write(Machine& m, int handle, const std::string& s);

}  // namespace pc
