// mapprobe: tests the expanded-memory manager with a fixed sequence of calls and reports the
// first failure with its probable cause.
#include <cstdarg>
#include <string>
#include <vector>

#include "platform/dos.h"

using pc::FarPtr;
using pc::Machine;
using pc::Regs;

namespace {

constexpr uint32_t kPageBytes = 16384;

struct Failed {
  int code;
};

struct Probe {
  explicit Probe(Machine& machine) : m(machine) {}
  Machine& m;
  bool verbose = false, all_pages = false;
  Regs ems;  // the register block of every EMS call
  uint16_t frame = 0;
  uint8_t version = 0;
  bool software = false;
  FarPtr banner;
  // Handles this run holds, so that a failure can give their pages back.
  struct Held {
    uint16_t handle;
    bool saved;
  };
  std::vector<Held> held;

  void say(const char* fmt, ...) __attribute__((format(printf, 2, 3))) {
    va_list ap;
    va_start(ap, fmt);
    char buf[512];
    vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    pc::dos_write(m, 1, buf);
  }
  void progress(const char* fmt, ...) __attribute__((format(printf, 2, 3))) {
    if (!verbose) {
      pc::dos_write(m, 1, ".");
      return;
    }
    va_list ap;
    va_start(ap, fmt);
    char buf[512];
    vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    pc::dos_write(m, 1, buf);
  }

  [[noreturn]] void fail_test(const char* text) {
    say("\nERROR: %s\n\nMAPPROBE failed\n", text);
    if (!verbose) say("Use the -V (Verbose) switch for progress messages\n");
    throw Failed{1};
  }
  [[noreturn]] void fail_ems(const char* text) {
    uint8_t status = ems.ah();
    say("\nERROR: %s.\nEMS error code %X\n", text, status);
    if (status == 0x80) say("EMM detected a malfunction in the memory manager software\n");
    if (status == 0x81) {
      say("EMM detected a malfunction in then expanded memory hardware\n");
      say("Diagnostics should be run on the expanded memory system to\n");
      say("determine the source of the problem\n");
    }
    if (status == 0x85) say("No handles are current available - all assignable handles are in use");
    say("\nMAPPROBE failed\n");
    if (!verbose) say("Use the -V (Verbose) switch for progress messages\n");
    throw Failed{2};
  }

  uint8_t ems_function(uint8_t fn) {
    ems.set_ah(fn);
    pc::int_call(m, 0x67, ems);
    return ems.ah();
  }
  void call(uint8_t fn, const char* failure) {
    if (ems_function(fn)) fail_ems(failure);
  }

  FarPtr window(int p) const { return FarPtr(uint16_t(frame + p * 0x400), 0); }

  bool fill_page(FarPtr w, uint8_t byte) {
    for (uint32_t i = 0; i < kPageBytes; ++i) {
      pc::wr8(m, w + i, byte);
      if (pc::rd8(m, w + i) != byte) {
        say("\nERROR: Could not write to EMS page ");
        return true;
      }
    }
    return false;
  }

  uint16_t allocate(uint16_t pages, const char* failure) {
    ems.bx = pages;
    call(0x43, failure);
    held.push_back({ems.dx, false});
    return ems.dx;
  }
  void release(uint16_t h, const char* failure) {
    ems.dx = h;
    call(0x45, failure);
    std::erase_if(held, [h](const Held& x) { return x.handle == h; });
  }
  void map(uint8_t physical, uint16_t logical, uint16_t h) {
    ems.set_al(physical);
    ems.bx = logical;
    ems.dx = h;
    call(0x44, "Map handle page failed");
  }
  void mark_saved(uint16_t h, bool saved) {
    for (auto& x : held)
      if (x.handle == h) x.saved = saved;
  }

  // After a failure: restore what is still saved and release every handle still held.
  void give_back() {
    for (auto& x : held) {
      Regs r;
      if (x.saved) {
        r.ax = 0x4800;
        r.dx = x.handle;
        pc::int_call(m, 0x67, r);
      }
      r = Regs{};
      r.ax = 0x4500;
      r.dx = x.handle;
      pc::int_call(m, 0x67, r);
    }
    held.clear();
  }

  int run();
};

int Probe::run() {
  uint16_t psp;
  {
    Regs r;
    r.ax = 0x5100;
    pc::int_call(m, 0x21, r);
    psp = r.bx;
  }
  banner = pc::psp_alloc(m, 32);
  pc::far_write(m, banner, std::string("MAPPROBE Version 2.1\n"));
  // 1. Banner and options.
  say("MAPPROBE Version 2.1\n");
  for (auto& a : pc::tail_words(m, psp)) {
    std::string w = a;
    for (auto& c : w) c = char(tolower(uint8_t(c)));
    if (w == "-v" || w == "/v")
      verbose = true;
    else if (w == "-a" || w == "/a")
      all_pages = true;
    else
      fail_test("Invalid argument");
  }
  ems.ds = psp;
  ems.es = psp;
  // 2. Is there a manager behind INT 67h?
  Regs v;
  v.ax = 0x3567;
  pc::int_call(m, 0x21, v);
  if (pc::far_read(m, FarPtr(v.es, 0x0A), 8) != "EMMXXXX0")
    fail_test(
        "EMM not found\nProbable cause: CONFIG.SYS entry for Expanded Memory Manager is incorrect");
  say("Found Expanded Memory Manager ");
  // 3. Status and version.
  call(0x40, "EMM Not functional");
  call(0x46, "Could not get EMS version");
  version = ems.al();
  say("version %x.%x\n", version >> 4, version & 0x0F);
  if (version < 0x32) fail_test("EMS version is prior to 3.2");
  // 4. Page frame.
  call(0x41,
       "Could not get EMS page frame\nPossible cause: discontiguous page frames specified in "
       "CONFIG.SYS\n This configuration is not supported by Larkspur,\n or by most other EMS "
       "applications.\n It may work with Scrivel 4.00D2 (May 1989) or later.\n MAPPROBE cannot "
       "fully test this configuration.\n");
  frame = ems.bx;
  say("Page frame segment: %X\n", frame);
  // The windows are written in full: a frame below the adapter area would overwrite DOS and
  // the vector table, one above F000h would run past 1 MB.
  if (frame < 0xA000 || frame > 0xF000)
    fail_test(
        "Page frame is not in the adapter area\nProbable cause: the Expanded Memory Manager "
        "returned an invalid page frame segment");
  // 5. Page counts.
  call(0x42, "Could not get unallocated page count");
  say("Unallocated pages: %d Total pages: %d\n", ems.bx, ems.dx);
  if (!verbose) say("Working ");
  // 6. Handles A and B.
  uint16_t a = allocate(
      4, "Could not allocate 4 pages\nProbable cause: insufficient free expanded memory");
  progress("Allocated 4 pages to handle %u\n", a);
  uint16_t b = allocate(
      1, "Could not allocate 1 page\nProbable cause: insufficient free expanded memory");
  progress("Allocated 1 page to handle %u\n", b);
  // 7. A's four pages into the four windows, each written and read back.
  progress("Processing handle %u: ", a);
  for (int p = 0; p < 4; ++p) {
    map(uint8_t(p), uint16_t(p), a);
    progress("page %d ... ", p);
    if (fill_page(window(p), uint8_t('0' + p))) {
      say("at segment %X", window(p).seg);
      fail_test("Possible cause: EMS was configured to overlay ROM");
    }
  }
  progress("Writes OK\n");
  // 8. Save the map.
  ems.dx = b;
  call(0x47, "Could not save page map");
  mark_saved(b, true);
  progress("Saved page map using handle %u\n", b);
  // 9. B's only page into every window.
  progress("Processing handle %u: ", b);
  for (int p = 0; p < 4; ++p) {
    map(uint8_t(p), 0, b);
    progress("Page %d ... ", p);
    if (fill_page(window(p), uint8_t('a' + p))) fail_test("Possible cause: defective memory chip");
  }
  progress("Writes OK\n");
  // 10. One page seen through four windows shows the last value everywhere, unless the
  // manager copies pages instead of mapping them.
  for (int p = 0; p < 4; ++p)
    if (pc::rd8(m, window(p)) != 'd') software = true;
  // 11. Restore the map.
  ems.dx = b;
  call(0x48, "Could not restore page map");
  mark_saved(b, false);
  progress("Restored page map using handle %u\nChecking data ...", b);
  // 12. A's pages must be back.
  for (int p = 0; p < 4; ++p)
    for (uint32_t i = 0; i < kPageBytes; ++i)
      if (pc::rd8(m, window(p) + i) != uint8_t('0' + p))
        fail_test("Data does not match\nPossible cause: EMS was configured to overlay ROM");
  progress("data is intact\n");
  // 13. Name handle A (LIM 4.0 and later).
  if (version > 0x3F) {
    ems.set_al(0x01);
    ems.dx = a;
    ems.ds = banner.seg;
    ems.si = banner.off;
    call(0x53, "Could not set handle name");
    progress("Set handle name\n");
  }
  // 14. Release A.
  release(a, "Could not release EMS handle");
  progress("Released handle %u\n", a);
  // 15. Every free page, written with 00h and FFh.
  if (!software || all_pages) {
    call(0x42, "Could not get unallocated page count");
    uint16_t n = ems.bx;
    uint16_t t = allocate(n, "Could not allocate memory");
    progress("Writing to %d pages for handle %u\n", n, t);
    for (uint16_t j = 0; j < n; ++j) {
      map(0, j, t);
      progress("%3d ", j);
      if (fill_page(window(0), 0x00) || fill_page(window(0), 0xFF))
        fail_test("Possible cause: bad memory chip");
    }
    progress("\nWrites OK\n");
    release(t, "Could not release EMS handle");
    progress("Released handle %u\n", t);
  } else {
    say("Software implementation of EMS detected\nAll free expanded memory pages will NOT be "
        "tested\nUse the -A option to test all expanded memory pages\n");
  }
  // 16. One more page, mapped and released.
  ems.bx = 1;
  if (ems_function(0x43)) fail_test("Could not allocate 1 page");
  uint16_t d = ems.dx;
  held.push_back({d, false});
  progress("Allocated 1 page to handle %u\n", d);
  progress("Mapping in page for handle %u\n", d);
  map(0, 0, d);
  release(d, "Could not release EMS handle");
  progress("Released handle %u\n", d);
  // 17. Save and restore once more.
  ems.dx = b;
  call(0x47, "Could not save page map");
  mark_saved(b, true);
  progress("Saved page map using handle %u\n", b);
  ems.dx = b;
  call(
      0x48,
      "Could not restore page map\nProbable cause: errors in the Korvex 4.00 or 4.01 QUANDRV.SYS driver");
  mark_saved(b, false);
  progress("Restored page map using handle %u\n", b);
  // 18. Release B.
  release(b, "Could not release EMS handle");
  progress("Released handle %u\n", b);
  // 19.
  say("\nMAPPROBE tests completed successfully\n");
  return 0;
}

int mapprobe_main(Machine& m) {
  Probe p(m);
  try {
    return p.run();
  } catch (const Failed& f) {
    p.give_back();
    return f.code;
  }
}

pc::ProgramRegistrar reg("mapprobe", mapprobe_main, 0x0400);

}  // namespace
