// The simulated LIM expanded-memory manager: handles, pages, four windows in the page frame
// that alias the mapped pages (or copy them, for a software manager), and injected faults.
#include "platform/ems.h"

#include <algorithm>
#include <cstring>

#include "platform/dos.h"

namespace pc {

// Serves INT 67h requests from tables of handles and physical pages, and answers memory access in
// the page frame through a hook. ems_install builds the tables, allocates the driver block, takes
// the vector and adds the hook; ems_remove undoes the last three. An interrupt reaches
// ems_service, which changes windows through set_window, while frame_read and frame_write turn an
// address into window, handle, logical page and physical page. The handle table, the four window
// maps and the page list in EmsState are shared by both paths. In copying mode a window's bytes
// live in m.image, so write_back has to run before its map changes.
static constexpr uint32_t kPage = 0x4000;

// Pages are created zero-filled on first use, so a large total_pages costs little until pages are
// touched. Freeing a handle resets the pointer, which gives the next owner zeros again. The caller
// must pass phys below pages.size().
static std::array<uint8_t, kPage>& page(EmsState& e, uint16_t phys) {
  if (!e.pages[phys]) {
    e.pages[phys] = std::make_unique<std::array<uint8_t, kPage>>();
    e.pages[phys]->fill(0);
  }
  return *e.pages[phys];
}

// Returns -1 for an unmapped window, a freed handle or a logical page beyond the handle's list.
// Maps saved by 47h can outlive the handle they name, so the handle is checked at each lookup.
static int physical_of(EmsState& e, int w) {
  const auto& map = e.windows[size_t(w)];
  if (map.handle < 0) return -1;
  const auto& h = e.handle_table[size_t(map.handle)];
  if (!h.used || map.logical >= h.pages.size()) return -1;
  return h.pages[map.logical];
}

// The frame the windows and the memory hooks were set up at; a changed configuration takes
// effect only when the manager is installed again.
static uint32_t frame_base(EmsState& e) { return uint32_t(e.frame_seg) * 16; }

// A software manager keeps the window bytes in ordinary memory: before a window shows
// another page, bytes written into it go back to the page they came from.
static void write_back(Machine& m, EmsState& e, int w) {
  int phys = physical_of(e, w);
  if (phys < 0 || !e.dirty[size_t(w)]) return;
  e.dirty[size_t(w)] = false;
  uint32_t base = frame_base(e) + uint32_t(w) * kPage;
  memcpy(page(e, uint16_t(phys)).data(), &m.image[base], kPage);
}

static void apply_stuck(Machine& m, EmsState& e, int w);

// Without copying, only the map changes and two windows on one page see each other's writes at
// once. With copying, each window has its own bytes and the one written back last wins.
static void set_window(Machine& m, EmsState& e, int w, EmsState::Map map) {
  if (e.copying) {
    // This must precede the new map, because write_back finds the target page through e.windows.
    write_back(m, e, w);
    e.windows[size_t(w)] = map;
    int phys = physical_of(e, w);
    if (phys >= 0)
      memcpy(&m.image[frame_base(e) + uint32_t(w) * kPage], page(e, uint16_t(phys)).data(), kPage);
    apply_stuck(m, e, w);
  } else {
    e.windows[size_t(w)] = map;
  }
}

static uint8_t frame_read(Machine& m, uint32_t lin) {
  EmsState& e = *m.ems;
  // With frame_seg D000h the base is D0000h, so address D4005h gives rel 4005h: window 1, offset
  // 5.
  uint32_t rel = lin - frame_base(e);
  int w = int(rel / kPage);
  uint16_t off = uint16_t(rel % kPage);
  if (e.copying) return m.image[lin];
  int phys = physical_of(e, w);
  if (phys >= 0 && phys == e.stuck_page && off == e.stuck_offset) return e.stuck_value;
  return phys < 0 ? 0xFF : page(e, uint16_t(phys))[off];
}

static void frame_write(Machine& m, uint32_t lin, uint8_t v) {
  EmsState& e = *m.ems;
  uint32_t rel = lin - frame_base(e);
  int w = int(rel / kPage);
  if (w == e.rom_window) return;
  if (e.copying) {
    // Stores into the image directly; wr8 would find the hook again and recurse.
    m.image[lin] = v;
    e.dirty[size_t(w)] = true;
    return;
  }
  int phys = physical_of(e, w);
  if (phys >= 0) page(e, uint16_t(phys))[rel % kPage] = v;
}

static uint16_t free_pages(EmsState& e) {
  return uint16_t(std::count(e.page_used.begin(), e.page_used.end(), false));
}

static bool valid_handle(EmsState& e, uint16_t h) {
  return h < e.handle_table.size() && e.handle_table[h].used;
}

// A page with a stuck byte keeps it also when copied into a window.
static void apply_stuck(Machine& m, EmsState& e, int w) {
  int phys = physical_of(e, w);
  if (phys >= 0 && phys == e.stuck_page)
    m.image[frame_base(e) + uint32_t(w) * kPage + e.stuck_offset] = e.stuck_value;
}

// The returned status ends up in AH through the lambda in ems_install. Real failures are detected
// before registers or tables are changed, so a refused call leaves no partial result.
static uint8_t ems_service(Machine& m, Regs& r) {
  EmsState& e = *m.ems;
  uint8_t fn = r.ah();
  const EmsFault* hit = nullptr;
  for (auto& f : e.faults) {
    if (f.function != fn) continue;
    ++f.calls;
    // With nth 3 and count 2, calls 3 and 4 fire (differences 0 and 1) and call 5 does not.
    // Testing calls >= nth first keeps the unsigned subtraction from wrapping.
    bool fires = f.nth == 0 || (f.calls >= f.nth && f.calls - f.nth < f.count);
    if (fires && !hit) hit = &f;
  }
  if (hit) {
    // A restore that claims success but leaves the windows as they are still uses up the
    // saved map, as a manager that lost it would.
    if (hit->status == 0 && fn == 0x48 && valid_handle(e, r.dx)) e.handle_table[r.dx].saved = false;
    return hit->status;
  }
  switch (fn) {
    case 0x40: return 0;
    case 0x41: r.bx = e.frame_seg; return 0;
    case 0x42:
      r.bx = free_pages(e);
      r.dx = e.config.total_pages;
      return 0;
    case 0x43: {
      uint16_t n = r.bx;
      if (n == 0) return 0x89;
      // Asking for more than the manager has in total is told apart from asking for more than is
      // free now, so this test comes first.
      if (n > e.config.total_pages) return 0x87;
      if (n > free_pages(e)) return 0x88;
      size_t h = 1;
      while (h < e.handle_table.size() && e.handle_table[h].used) ++h;
      if (h >= e.handle_table.size()) return 0x85;
      auto& hd = e.handle_table[h];
      hd = EmsState::Handle{};
      hd.used = true;
      // Takes the lowest free pages, which need not be adjacent: if only 2 and 4 are free, a
      // request for two yields {2, 4} and logical page 1 is physical page 4. The free_pages test
      // above guarantees enough.
      for (uint16_t p = 0; p < e.page_used.size() && hd.pages.size() < n; ++p)
        if (!e.page_used[p]) {
          e.page_used[p] = true;
          hd.pages.push_back(p);
        }
      r.dx = uint16_t(h);
      return 0;
    }
    case 0x44: {
      if (r.al() > 3) return 0x8B;
      if (!valid_handle(e, r.dx)) return 0x83;
      auto& hd = e.handle_table[r.dx];
      // The handle must be valid even for unmapping. Below version 40h, FFFFh falls through to the
      // range check and returns 8Ah.
      if (r.bx == 0xFFFF && e.config.version >= 0x40) {
        set_window(m, e, r.al(), {});
        return 0;
      }
      if (r.bx >= hd.pages.size()) return 0x8A;
      set_window(m, e, r.al(), {int(r.dx), r.bx});
      return 0;
    }
    case 0x45: {
      if (!valid_handle(e, r.dx)) return 0x83;
      auto& hd = e.handle_table[r.dx];
      if (hd.saved) return 0x86;
      for (int w = 0; w < 4; ++w)
        if (e.windows[size_t(w)].handle == int(r.dx)) {
          e.windows[size_t(w)] = {};
          // Bytes written to the window are dropped together with its page.
          e.dirty[size_t(w)] = false;
        }
      for (uint16_t p : hd.pages) {
        e.page_used[p] = false;
        e.pages[p].reset();
      }
      hd.pages.clear();
      // Handle 0 loses its pages but stays in use with its name; other handles become free for
      // 43h.
      if (r.dx != 0) hd = EmsState::Handle{};
      return 0;
    }
    case 0x46: r.set_al(e.config.version); return 0;
    case 0x47: {
      if (!valid_handle(e, r.dx)) return 0x83;
      auto& hd = e.handle_table[r.dx];
      if (hd.saved) return 0x8D;
      hd.saved = true;
      // Saves all four windows, including those that show other handles' pages.
      hd.save = e.windows;
      return 0;
    }
    case 0x48: {
      if (!valid_handle(e, r.dx)) return 0x83;
      auto& hd = e.handle_table[r.dx];
      if (!hd.saved) return 0x8E;
      for (int w = 0; w < 4; ++w) set_window(m, e, w, hd.save[size_t(w)]);
      hd.saved = false;
      return 0;
    }
    case 0x4B: {
      r.bx = uint16_t(std::count_if(e.handle_table.begin(), e.handle_table.end(),
                                    [](auto& h) { return h.used; }));
      return 0;
    }
    case 0x4C:
      if (!valid_handle(e, r.dx)) return 0x83;
      r.bx = uint16_t(e.handle_table[r.dx].pages.size());
      return 0;
    case 0x53: {
      if (e.config.version < 0x40) return 0x84;
      if (r.al() > 1) return 0x8F;
      if (!valid_handle(e, r.dx)) return 0x83;
      auto& hd = e.handle_table[r.dx];
      if (r.al() == 0) {
        far_write(m, FarPtr(r.es, r.di), hd.name.data(), 8);
        return 0;
      }
      std::array<uint8_t, 8> name{};
      for (int i = 0; i < 8; ++i) name[size_t(i)] = rd8(m, FarPtr(r.ds, r.si) + uint32_t(i));
      bool blank = std::all_of(name.begin(), name.end(), [](uint8_t c) { return c == 0; });
      // A name of eight zero bytes skips the duplicate check, so several handles can be unnamed. A
      // duplicate returns before the old name is replaced.
      for (size_t h = 0; h < e.handle_table.size() && !blank; ++h)
        if (h != r.dx && e.handle_table[h].used && e.handle_table[h].name == name) return 0xA1;
      hd.name = name;
      return 0;
    }
    default: return 0x84;
  }
}

void ems_remove(Machine& m) {
  EmsState& e = *m.ems;
  if (!e.installed) return;
  set_vector(m, 0x67, e.previous_vector);
  if (e.driver_seg) dos_free(m, e.driver_seg);
  std::erase_if(m.hooks, [&](auto& h) { return h.base == frame_base(e); });
  e.installed = false;
  e.driver_seg = 0;
}

void ems_install(Machine& m) {
  EmsState& e = *m.ems;
  // Must run before frame_seg and driver_seg are overwritten, since removal finds the old hook and
  // block through them.
  ems_remove(m);
  e.pages.clear();
  e.pages.resize(e.config.total_pages);
  e.page_used.assign(e.config.total_pages, false);
  // At least one entry is needed, as handle 0 is marked used right below.
  e.handle_table.assign(std::max<uint16_t>(e.config.handles, 1), {});
  e.handle_table[0].used = true;
  e.frame_seg = e.config.frame;
  e.windows = {};
  e.dirty = {};
  for (auto& f : e.faults) f.calls = 0;
  // The driver: a device header whose name, at offset 0Ah, is what programs look for.
  uint16_t seg = 0, largest = 0;
  if (dos_alloc(m, 4, 0x0008, seg, largest)) throw MachineHalt("no memory for the EMS driver");
  FarPtr d(seg, 0);
  far_fill(m, d, 0, 64);
  wr32(m, d, 0xFFFFFFFF);
  wr16(m, d + 4, 0xC000);
  far_write(m, d + 0x0A, std::string("EMMXXXX0"));
  // The entry follows the eight-byte name: 0Ah + 8 = 12h. CFh is the IRET opcode, but the work is
  // done by the host routine registered at this address.
  FarPtr entry = d + 0x12;
  wr8(m, entry, 0xCF);
  register_routine(m, entry, [](Machine& mm, Regs& r) { r.set_ah(ems_service(mm, r)); });
  // Read before set_vector, or removal would restore the manager's own entry.
  e.previous_vector = get_vector(m, 0x67);
  set_vector(m, 0x67, entry);
  e.driver_seg = seg;
  // Clear the frame so a copying manager does not start with leftovers.
  for (uint32_t i = 0; i < 4 * kPage; ++i) m.image[frame_base(e) + i] = 0xFF;
  m.hooks.push_back({frame_base(e), 4 * kPage, [&m](uint32_t lin) { return frame_read(m, lin); },
                     [&m](uint32_t lin, uint8_t v) { frame_write(m, lin, v); }});
  e.installed = true;
}

}  // namespace pc
