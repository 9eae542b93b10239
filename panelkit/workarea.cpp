// PANELKIT's work area: reserved once in expanded memory or in DOS memory behind the data,
// mapped again at every call, and managed by a first-fit heap of signed word headers.
#include <cstdio>

#include "panelkit/panelkit.h"
#include "platform/dos.h"
#include "rxint/rxint.h"

namespace panelkit {

using pc::Regs;

namespace {

constexpr uint32_t kPageBytes = 16384;
constexpr uint16_t kMaxFramePages = 4;
// A manager that keeps answering "busy" is given up after this many tries.
constexpr int kBusyTries = 16;
constexpr int32_t kMaxBlockWords = 32767;  // what a signed header word can hold

uint8_t status_of(const RegBlock& r) { return uint8_t(r.ax >> 8); }

void shrink_to(Panelkit& pk, uint16_t end_seg) {
  Regs r;
  r.ax = 0x4A00;
  r.es = pk.psp;
  r.bx = uint16_t(end_seg - pk.psp);
  pc::int_call(pk.m, 0x21, r);
  if (!r.carry()) pc::wr16(pk.m, FarPtr(pk.psp, 0x02), end_seg);
}

void release_pages(Panelkit& pk) {
  RegBlock in, out;
  in.dx = pk.wa.handle;
  ems_call(pk, 0x45, in, out);
  pk.wa.ems = false;
  pk.wa.handle = pk.wa.pages = 0;
  FarPtr rec = pk.data(dseg::work_record);
  pc::wr16(pk.m, rec + wrec::handle, 0);
  pc::wr16(pk.m, rec + wrec::pages, 0);
  pc::wr16(pk.m, rec + wrec::in_use, 0);
}

// Expanded memory: true when the area is there, mapped, and announced.
bool ems_work_area(Panelkit& pk, uint32_t size) {
  Machine& m = pk.m;
  FarPtr rec = pk.data(dseg::work_record);
  uint16_t pages = uint16_t((size - 1) / kPageBytes + 1);
  RegBlock in, out;
  if (ems_call(pk, 0x42, in, out)) return false;
  pages = std::min<uint16_t>({pages, out.bx, kMaxFramePages});
  if (pages == 0) return false;
  in.bx = pages;
  if (ems_call(pk, 0x43, in, out)) return false;
  pk.wa.ems = true;
  pk.wa.handle = out.dx;
  pk.wa.pages = pages;
  pc::wr16(m, rec + wrec::handle, pk.wa.handle);
  pc::wr16(m, rec + wrec::pages, pages);
  pc::wr16(m, rec + wrec::in_use, 1);
  if (pk.wa.version >= 0x40) {
    RegBlock name{0x5301, 0, 0, pk.wa.handle, uint16_t(dseg::work_record + wrec::name), 0,
                  pk.ds, pk.ds};
    rxint::int_call(m, 0x67, name, out);
  }
  // Without its page frame, or with pages that will not map, the area goes to DOS memory
  // rather than to whatever a failed call left in the registers.
  if (ems_call(pk, 0x41, in, out)) {
    release_pages(pk);
    return false;
  }
  uint16_t frame = out.bx;
  if (ems_map_all(pk)) {
    release_pages(pk);
    return false;
  }
  if (!pk.quiet) pc::dos_printf(m, "%dK work area allocated in EMS memory\n", pages * 16);
  Regs a;
  a.ax = 0x1161;
  a.ds = pk.ds;
  a.dx = dseg::work_record;
  pc::int_call(m, pk.vector, a);
  wa_init(m, pk.wa, frame, 0, uint16_t(pages * kPageBytes - 2));
  return true;
}

}  // namespace

uint8_t ems_call(Panelkit& pk, uint8_t function, const RegBlock& in, RegBlock& out) {
  RegBlock req = in;
  req.ax = uint16_t((function << 8) | (in.ax & 0xFF));
  uint8_t status = 0;
  for (int tries = 0; tries < kBusyTries; ++tries) {
    rxint::int_call(pk.m, 0x67, req, out);
    status = status_of(out);
    if (status != 0x82) break;
  }
  if (status && function != 0x40) {
    char buf[96];
    snprintf(buf, sizeof buf,
             "PANELKIT Error 169: Error accessing EMS memory - EMS error %02x function %02x\n",
             status, function);
    pc::dos_write(pk.m, 2, buf);
  }
  return status;
}

int ems_present(Panelkit& pk) {
  Machine& m = pk.m;
  Regs v;
  v.ax = 0x3567;
  pc::int_call(m, 0x21, v);
  if (pc::far_read(m, FarPtr(v.es, 0x0A), 8) != "EMMXXXX0") return 1;
  RegBlock in, out;
  if (ems_call(pk, 0x40, in, out)) return 1;
  // A version or page count that the manager fails to give is no version and no pages.
  if (ems_call(pk, 0x46, in, out) || uint8_t(out.ax) < 0x32) return 1;
  uint8_t version = uint8_t(out.ax);
  if (ems_call(pk, 0x42, in, out) || out.bx == 0) return 1;
  pk.wa.version = version;
  pc::wr8(m, pk.data(uint16_t(dseg::work_record + wrec::version)), version);
  return 0;
}

uint8_t ems_map_all(Panelkit& pk) {
  if (!pk.wa.ems) return 0;
  for (uint16_t i = 0; i < pk.wa.pages; ++i) {
    RegBlock in, out;
    in.ax = i;
    in.bx = i;
    in.dx = pk.wa.handle;
    if (uint8_t s = ems_call(pk, 0x44, in, out)) return s;
  }
  return 0;
}

void alloc_work_area(Panelkit& pk, uint32_t size, bool use_ems) {
  Machine& m = pk.m;
  if (size == 0) size = 1024;
  pc::far_write(m, pk.data(uint16_t(dseg::work_record + wrec::name)), std::string("PANELKIT"));
  const uint32_t heap_end = (dseg::near_heap_end + 1u) & ~1u;
  // What the program had at start, as an offset from the data segment.
  const uint32_t block_paras = pc::rd16(m, FarPtr(uint16_t(pk.psp - 1), 3));
  const uint32_t had = (uint32_t(pk.psp) + block_paras - pk.ds) * 16;
  if (use_ems && ems_present(pk) == 0 && ems_work_area(pk, size)) {
    // The program keeps its data up to the near heap's end, a paragraph begun counting whole.
    shrink_to(pk, uint16_t(pk.ds + (heap_end + 15) / 16));
    return;
  }
  uint32_t start = heap_end;
  uint32_t end = std::min<uint32_t>({start + size, 0xFFFF, had}) & ~15u;
  if (end < start + 2) end = start;
  shrink_to(pk, uint16_t(pk.ds + end / 16));
  wa_init(m, pk.wa, pk.ds, start, end);
  uint32_t words = (end - start) / 2;
  if (!pk.quiet) pc::dos_printf(m, "%uK work area allocated in DOS memory\n", (words + 1) / 512);
}

// ---- the heap ---------------------------------------------------------------------------------

void wa_init(Machine& m, WorkArea& wa, uint16_t seg, uint32_t start, uint32_t end) {
  wa.seg = seg;
  wa.start = wa.rover = start;
  wa.end = end;
  if (end > start) pc::wr16(m, FarPtr(seg, uint16_t(start)), uint16_t((end - start) / 2));
}

FarPtr wa_alloc(Machine& m, WorkArea& wa, uint32_t bytes) {
  // Sizes count in 32 bits: a block a header word cannot describe is refused.
  uint64_t need = (uint64_t(bytes) + 3) / 2;
  if (need > uint64_t(kMaxBlockWords)) return FarPtr();
  const int32_t n = int32_t(need);
  auto header = [&](uint32_t off) { return int16_t(pc::rd16(m, FarPtr(wa.seg, uint16_t(off)))); };
  auto set = [&](uint32_t off, int32_t v) { pc::wr16(m, FarPtr(wa.seg, uint16_t(off)), uint16_t(v)); };
  uint32_t p = wa.rover;
  int wraps = 0;
  for (;;) {
    if (p >= wa.end) {
      if (++wraps == 2) {
        wa.rover = wa.start;
        return FarPtr();
      }
      p = wa.start;
      continue;
    }
    int32_t h = header(p);
    if (h < 0) {
      p += uint32_t(-h) * 2;
      continue;
    }
    if (h == 0) {  // a damaged header would stop the walk for good
      wa.rover = wa.start;
      return FarPtr();
    }
    // The run of free blocks from here becomes one.
    int32_t sum = h;
    uint32_t q = p + uint32_t(h) * 2;
    while (q < wa.end) {
      int32_t hq = header(q);
      if (hq <= 0) break;
      sum += hq;
      q += uint32_t(hq) * 2;
    }
    if (sum < n) {
      set(p, sum);
      p = q;
      continue;
    }
    if (sum > n) set(p + uint32_t(n) * 2, sum - n);
    set(p, -n);
    wa.rover = p + uint32_t(n) * 2;
    return FarPtr(wa.seg, uint16_t(p + 2));
  }
}

void wa_free(Machine& m, WorkArea& wa, FarPtr p) {
  uint32_t at = uint32_t(p.off) - 2;
  if (p.null() || p.off < 2 || at < wa.start || at >= wa.end) return;
  FarPtr h(wa.seg, uint16_t(at));
  int16_t v = int16_t(pc::rd16(m, h));
  // Only a used block is released: freeing one twice must not mark it used again.
  if (v < 0) pc::wr16(m, h, uint16_t(-v));
}

FarPtr wa_calloc(Machine& m, WorkArea& wa, uint32_t count, uint32_t size) {
  uint64_t bytes = uint64_t(count) * size;
  if (bytes > 0xFFFF) return FarPtr();
  FarPtr p = wa_alloc(m, wa, uint32_t(bytes));
  if (!p.null()) pc::far_fill(m, p, 0, uint32_t(bytes));
  return p;
}

}  // namespace panelkit
