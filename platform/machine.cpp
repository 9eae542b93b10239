// The simulated PC's memory, stack, host routines, vector table and ports.
#include "platform/machine.h"

#include <unistd.h>

#include <cstring>

#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/ems.h"

namespace pc {

// Provides byte-addressed memory, calls into host functions and delivery of queued interrupts for
// a simulated PC. Block and word access is built on rd8 and wr8, which choose between host-served
// ranges, hooks and the plain image. A call looks its target up by linear address in m.routines,
// and interrupts take that target from the vector table in simulated memory. When a call returns
// or interrupts are enabled, poll_interrupts delivers what was queued, provided m.interrupts is
// on. Objects attached to addresses are owned by the machine until they are replaced, released
// with their range or destroyed with it.
Machine::Machine() {
  console_out = [](int handle, const char* data, size_t n) {
    FILE* f = handle == 2 ? stderr : stdout;
    if (handle == 2) fflush(stdout);
    fwrite(data, 1, n, f);
    if (handle == 2) fflush(stderr);
  };
}
Machine::~Machine() {
  // Newest first; an entry may add or drop others while it runs.
  while (!shutdown.empty()) {
    auto it = std::prev(shutdown.end());
    auto fn = std::move(it->second);
    // The entry leaves the map before it runs, so the callback can change the map freely, and one
    // that throws is not run again.
    shutdown.erase(it);
    fn();
  }
  // Programs' objects go while the rest of the machine is still there, newest address first.
  while (!states.empty()) {
    auto it = std::prev(states.end());
    auto obj = std::move(it->second.obj);
    states.erase(it);
    obj.reset();
  }
  routines.clear();
  hooks.clear();
}

std::unique_ptr<Machine> boot() {
  auto m = std::make_unique<Machine>();
  m->ems = std::make_unique<EmsState>();
  bios_init(*m);
  dos_init(*m);
  return m;
}

// ems_install allocates its driver block from DOS and sets a vector, so it has to follow boot().
std::unique_ptr<Machine> boot_configured() {
  auto m = boot();
  m->ems->config = EmsConfig{};
  ems_install(*m);
  return m;
}

// ---- lifetime -------------------------------------------------------------------------------

uint64_t on_shutdown(Machine& m, std::function<void()> fn) {
  // Ids only grow, which lets the destructor take the highest one as the newest.
  uint64_t id = m.next_shutdown++;
  m.shutdown[id] = std::move(fn);
  return id;
}

void drop_shutdown(Machine& m, uint64_t id) { m.shutdown.erase(id); }

// Holds one object per linear address and key. Different segment:offset pairs can meet: 1000:0010
// and 1001:0000 are both 10010h.
void attach_state(Machine& m, FarPtr at, const std::string& key, std::shared_ptr<void> obj) {
  auto [from, to] = m.states.equal_range(at.linear());
  for (auto it = from; it != to; ++it)
    if (it->second.key == key) {
      std::swap(it->second.obj, obj);
      return;  // the previous object goes as obj leaves scope
    }
  m.states.insert({at.linear(), {key, std::move(obj)}});
}

std::shared_ptr<void> find_state(Machine& m, FarPtr at, const std::string& key) {
  auto [from, to] = m.states.equal_range(at.linear());
  for (auto it = from; it != to; ++it)
    if (it->second.key == key) return it->second.obj;
  return nullptr;
}

// When several addresses carry the key, the one at the lowest address is returned.
std::shared_ptr<void> find_state(Machine& m, const std::string& key) {
  for (auto& [lin, a] : m.states)
    if (a.key == key) return a.obj;
  return nullptr;
}

// Drops routines and objects in the half-open range from..to. The objects are handed to the
// caller, so their destructors run after the maps are consistent again and may call back into the
// machine.
std::vector<std::shared_ptr<void>> release_range(Machine& m, uint32_t from, uint32_t to) {
  m.routines.erase(m.routines.lower_bound(from), m.routines.lower_bound(to));
  std::vector<std::shared_ptr<void>> out;
  auto a = m.states.lower_bound(from), b = m.states.lower_bound(to);
  for (auto it = a; it != b; ++it) out.push_back(std::move(it->second.obj));
  m.states.erase(a, b);
  return out;
}

// ---- memory ----------------------------------------------------------------------------

static Machine::HostRange* host_range(Machine& m, uint32_t lin, uint32_t& offset) {
  // Steps back from the first range above lin to the last one starting at or below it. In a range
  // of 20h bytes, offset 1Fh is a hit and offset 20h returns null.
  auto it = m.host_ranges.upper_bound(lin);
  if (it == m.host_ranges.begin()) return nullptr;
  --it;
  offset = lin - it->first;
  return offset < it->second.size ? &it->second : nullptr;
}

uint8_t rd8(Machine& m, uint32_t lin) {
  if (lin >= kImageSize) {  // only host-served ranges answer outside the image
    uint32_t off;
    auto* h = host_range(m, lin, off);
    return h && h->read ? h->read(off) : 0xFF;
  }
  // One unsigned comparison tests both ends: for a hook at D0000h, address CFFFFh wraps to
  // FFFFFFFFh and fails. The first matching hook wins, and the image is then not consulted here.
  for (auto& h : m.hooks)
    if (lin - h.base < h.size) return h.read(lin);
  return m.image[lin];
}

void wr8(Machine& m, uint32_t lin, uint8_t v) {
  if (lin >= kImageSize) {
    uint32_t off;
    auto* h = host_range(m, lin, off);
    if (h && h->write) h->write(off, v);
    return;
  }
  for (auto& h : m.hooks)
    if (lin - h.base < h.size) return h.write(lin, v);
  m.image[lin] = v;
}

uint16_t rd16(Machine& m, FarPtr p) { return uint16_t(rd8(m, p) | (rd8(m, p + 1) << 8)); }
// Low byte first, so 1234h is stored as 34h, 12h. Going through wr8 for each byte lets a word
// straddle the edge of a hook.
void wr16(Machine& m, FarPtr p, uint16_t v) {
  wr8(m, p, uint8_t(v));
  wr8(m, p + 1, uint8_t(v >> 8));
}
uint32_t rd32(Machine& m, FarPtr p) { return rd16(m, p) | (uint32_t(rd16(m, p + 2)) << 16); }
void wr32(Machine& m, FarPtr p, uint32_t v) {
  wr16(m, p, uint16_t(v));
  wr16(m, p + 2, uint16_t(v >> 16));
}

void far_fill(Machine& m, FarPtr dst, uint8_t v, uint32_t n) {
  for (uint32_t i = 0; i < n; ++i) wr8(m, dst + i, v);
}

void far_copy(Machine& m, FarPtr dst, FarPtr src, uint32_t n) {
  // Through a host buffer, so overlapping ranges copy as memmove does.
  std::string tmp = far_read(m, src, n);
  far_write(m, dst, tmp);
}

// Compares bytes as unsigned: 80h against 7Fh gives 1. A count of zero compares equal.
int far_compare(Machine& m, FarPtr a, FarPtr b, uint32_t n) {
  for (uint32_t i = 0; i < n; ++i) {
    int d = int(rd8(m, a + i)) - int(rd8(m, b + i));
    if (d) return d;
  }
  return 0;
}

void far_write(Machine& m, FarPtr dst, const void* src, uint32_t n) {
  auto* s = static_cast<const uint8_t*>(src);
  for (uint32_t i = 0; i < n; ++i) wr8(m, dst + i, s[i]);
}
void far_write(Machine& m, FarPtr dst, const std::string& s) {
  far_write(m, dst, s.data(), uint32_t(s.size()));
}

std::string far_read(Machine& m, FarPtr src, uint32_t n) {
  std::string s(n, '\0');
  for (uint32_t i = 0; i < n; ++i) s[i] = char(rd8(m, src + i));
  return s;
}

// Returns limit when no zero byte comes before it, so far_string cannot run on without end.
uint32_t far_strlen(Machine& m, FarPtr p, uint32_t limit) {
  uint32_t n = 0;
  while (n < limit && rd8(m, p + n)) ++n;
  return n;
}

std::string far_string(Machine& m, FarPtr p, uint32_t limit) {
  return far_read(m, p, far_strlen(m, p, limit));
}

// ---- host-served addresses ------------------------------------------------------------------

uint32_t addr_map(Machine& m, uint32_t size, HostRead read, HostWrite write) {
  if (size == 0) size = 1;
  if (size > kHostLimit - kHostBase) return 0;
  uint32_t at = kHostBase;
  for (auto& [base, range] : m.host_ranges) {
    if (base >= at && base - at >= size) break;  // the gap before this range holds it
    // Computed in 64 bits because the sum could pass 32. Clamping to kHostLimit keeps the
    // subtraction after the loop from wrapping.
    uint64_t end = (uint64_t(base) + range.size + 15) & ~uint64_t(15);
    if (end > at) at = uint32_t(std::min<uint64_t>(end, kHostLimit));
  }
  if (kHostLimit - at < size) return 0;
  m.host_ranges[at] = {size, std::move(read), std::move(write)};
  return at;
}

bool addr_unmap(Machine& m, uint32_t base) { return m.host_ranges.erase(base) != 0; }

// ---- stack -------------------------------------------------------------------------------

static void ensure_stack(Machine& m, Regs& r) {
  // SS:SP of 0:0 counts as no stack set. Without the switch the first push would land at
  // 0000:FFFE.
  if (r.ss == 0 && r.sp == 0) {
    r.ss = m.sys_stack.seg;
    r.sp = m.sys_stack.off;
  }
}

void push16(Machine& m, Regs& r, uint16_t v) {
  ensure_stack(m, r);
  r.sp = uint16_t(r.sp - 2);
  wr16(m, FarPtr(r.ss, r.sp), v);
}

uint16_t pop16(Machine& m, Regs& r) {
  ensure_stack(m, r);
  uint16_t v = rd16(m, FarPtr(r.ss, r.sp));
  r.sp = uint16_t(r.sp + 2);
  return v;
}

void push_far(Machine& m, Regs& r, FarPtr p) {
  // Segment first, so the offset ends up at the lower address, where a far return expects it.
  push16(m, r, p.seg);
  push16(m, r, p.off);
}

// ---- routines and vectors ------------------------------------------------------------------

void register_routine(Machine& m, FarPtr at, HostRoutine fn) {
  m.routines[at.linear()] = std::move(fn);
}

void unregister_range(Machine& m, uint32_t from, uint32_t to) {
  auto dropped = release_range(m, from, to);
}

bool has_routine(Machine& m, FarPtr at) { return m.routines.count(at.linear()) != 0; }

// Vectors are four bytes each from address 0: 67h is at 19Ch. Numbers above FFh are masked.
FarPtr get_vector(Machine& m, int n) { return rdfar(m, FarPtr(0, uint16_t((n & 0xFF) * 4))); }
void set_vector(Machine& m, int n, FarPtr p) { wrfar(m, FarPtr(0, uint16_t((n & 0xFF) * 4)), p); }

static bool run_routine(Machine& m, FarPtr target, Regs& r, const char* how) {
  auto it = m.routines.find(target.linear());
  if (it == m.routines.end()) {
    char buf[80];
    snprintf(buf, sizeof buf, "%s to %04X:%04X, where no code is", how, target.seg, target.off);
    // The message list stops growing at 1000 entries, while dead_calls goes on counting. The
    // caller sees carry set.
    if (m.faults.size() < 1000) m.faults.push_back(buf);
    ++m.dead_calls;
    r.set_carry(true);
    return false;
  }
  // A handler that reaches itself again and again would overflow the host's stack; a real
  // machine would have crashed long before.
  if (m.call_depth >= 256) throw MachineHalt("interrupts and far calls nested too deeply");
  // Copy: the routine may unregister itself (a program freeing its own memory).
  HostRoutine fn = it->second;
  // Counts in a destructor so that the depth is also right after a routine throws.
  struct Depth {
    int& d;
    explicit Depth(int& x) : d(x) { ++d; }
    ~Depth() { --d; }
  } depth(m.call_depth);
  fn(m, r);
  return true;
}

// m.interrupts is the true state; the flag in r is only a copy of it, refreshed around calls. Bit
// 1 is fixed at one in x86 flags.
static void show_if(Machine& m, Regs& r) {
  r.flags = uint16_t((r.flags & ~kIF) | (m.interrupts ? kIF : 0) | 0x0002);
}

uint16_t call_handler(Machine& m, FarPtr target, Regs& r) {
  bool caller_if = m.interrupts;
  show_if(m, r);  // the flags the interrupt pushes are the machine's
  m.interrupts = false;
  struct Restore {  // the return restores the caller's flag, also when the handler throws
    Machine& m;
    bool on;
    ~Restore() { m.interrupts = on; }
  } restore{m, caller_if};
  run_routine(m, target, r, "interrupt");
  // The guard restores the flag only on leaving, but poll_interrupts below already needs the
  // caller's value, or pending interrupts would stay queued. The other flags stay as the handler
  // left them, so carry can report a result.
  m.interrupts = caller_if;
  show_if(m, r);
  poll_interrupts(m);
  return r.flags;
}

uint16_t int_call(Machine& m, int n, Regs& r) { return call_handler(m, get_vector(m, n), r); }

uint16_t int_call(Machine& m, int n, const RegBlock& in, RegBlock& out) {
  Regs r;
  r.load(in);
  uint16_t flags = int_call(m, n, r);
  out = r.block();
  return flags;
}

void far_call(Machine& m, FarPtr target, Regs& r) {
  ensure_stack(m, r);
  push_far(m, r, FarPtr(r.cs, r.ip));
  uint16_t after_push = r.sp;
  r.retf_pop = 0;
  run_routine(m, target, r, "far call");
  // SP is computed from the value after the push, whatever the routine did to it. From 100h the
  // push leaves FCh; with retf_pop 6 the result is 106h. This also drops the return address when
  // the target had no routine.
  r.sp = uint16_t(after_push + 4 + r.retf_pop);
  r.retf_pop = 0;
  show_if(m, r);
  poll_interrupts(m);
}

// ---- interrupt flag and injected interrupts ----------------------------------------------

void enable_interrupts(Machine& m) {
  m.interrupts = true;
  poll_interrupts(m);
}

bool set_interrupt_flag(Machine& m, bool on) {
  bool was = m.interrupts;
  if (on)
    enable_interrupts(m);
  else
    m.interrupts = false;
  return was;
}

// Only queues the interrupt; it runs at a later poll point with interrupts on.
void inject_interrupt(Machine& m, InjectedInterrupt irq) { m.pending_irqs.push_back(std::move(irq)); }

void inject_break(Machine& m) {
  InjectedInterrupt brk;
  brk.vector = 0x1B;
  // The keyboard's handler marks the break in the data area (bit 7, the only one of the byte)
  // before it issues INT 1Bh.
  brk.bytes.push_back({FarPtr(0x0040, 0x0071), std::string(1, char(0x80))});
  inject_interrupt(m, brk);
  InjectedInterrupt ctrl_c;
  ctrl_c.vector = 0x23;
  inject_interrupt(m, ctrl_c);
}

void poll_interrupts(Machine& m) {
  // Handlers end in call_handler, which polls again. Returning here leaves newly queued interrupts
  // to the outer loop, so they run one after another instead of nesting.
  if (m.polling) return;
  m.polling = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{m.polling};
  // Handlers that inject again and again would keep one poll point busy for ever.
  for (unsigned fired = 0; m.interrupts && !m.pending_irqs.empty(); ++fired) {
    if (fired >= 100000) {
      // Emptied before the throw, so that a later poll does not resume the same flood.
      m.pending_irqs.clear();
      throw MachineHalt("injected interrupts keep coming");
    }
    // Taken off the queue before its handler runs, since the handler may queue more.
    InjectedInterrupt irq = std::move(m.pending_irqs.front());
    m.pending_irqs.pop_front();
    for (auto& [at, bytes] : irq.bytes) far_write(m, at, bytes);
    Regs r = irq.regs;
    int_call(m, irq.vector, r);
    if (irq.done) irq.done(m, r);
  }
}

void host_write(Machine& m, int handle, const std::string& s) {
  if (!s.empty()) m.console_out(handle, s.data(), s.size());
}

}  // namespace pc
