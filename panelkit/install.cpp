// PANELKIT's start: finding the resident REXX, the options, the display, registration as a
// function package, the work area and residency.  Calls arrive later at dispatch.cpp.
#include <cstring>
#include <optional>

#include "panelkit/panelkit.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "rxint/rxint.h"

namespace panelkit {

using pc::Regs;

namespace {

// A start-up failure: main ends with the error number as exit code.
struct Fatal {
  int code;
};

constexpr char kBanner[] = "PANELKIT 3.00\n";
constexpr uint16_t kStartParagraphs = 0x2000;

// The options, compared ignoring case in this order; "/NX" over three characters.
enum Opt { O_B, O_R, O_D, O_M, O_C, O_Q, O_X, O_NX, O_S };
struct OptionRow {
  const char* text;
  Opt opt;
};
const OptionRow kOptions[] = {{"/B", O_B}, {"/R", O_R}, {"/D", O_D},   {"/M", O_M}, {"/C", O_C},
                              {"/Q", O_Q}, {"/X", O_X}, {"/NX", O_NX}, {"/S", O_S}};

bool starts_with_nocase(const std::string& s, size_t at, const char* word) {
  size_t n = strlen(word);
  if (s.size() - at < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (toupper(uint8_t(s[at + i])) != uint8_t(word[i])) return false;
  return true;
}

}  // namespace

void fatal_error(Panelkit& pk, int number, const std::string& text) {
  pc::dos_write(pk.m, 2, "PANELKIT Error " + std::to_string(number) + ": " + text + "\n");
  throw Fatal{number};
}

void parse_options(Panelkit& pk, const std::string& text) {
  size_t i = 0;
  while (i < text.size() && isspace(uint8_t(text[i]))) ++i;
  while (i < text.size()) {
    const OptionRow* hit = nullptr;
    for (auto& o : kOptions)
      if (starts_with_nocase(text, i, o.text)) {
        hit = &o;
        break;
      }
    if (!hit) fatal_error(pk, 120, "Invalid parameter: " + text.substr(i, 10));
    switch (hit->opt) {
      case O_B: pk.write_mode = 'B'; break;
      case O_R: pk.write_mode = 'R'; break;
      case O_D: pk.write_mode = 'D'; break;
      case O_M: pk.display_mode = 3; break;
      case O_C: pk.display_mode = 2; break;
      case O_Q: pk.quiet = true; break;
      case O_X: pk.use_ems = true; break;
      case O_NX: pk.use_ems = false; break;
      case O_S: {
        unsigned kb = 0;
        size_t d = i + 2;
        for (int n = 0; n < 2 && d < text.size() && isdigit(uint8_t(text[d])); ++n, ++d)
          kb = kb * 10 + unsigned(text[d] - '0');
        pk.work_size = std::min(kb, 63u) * 1024;
        break;
      }
    }
    // Whatever follows a recognised option up to the next slash is ignored.
    i = text.find('/', i + 1);
    if (i == std::string::npos) break;
  }
}

bool ega_present(Panelkit& pk) {
  Regs r;
  r.ax = 0x1200;
  r.bx = 0xFF10;
  r.cx = 0x000F;
  pc::int_call(pk.m, 0x10, r);
  uint8_t info = pc::rd8(pk.m, FarPtr(pc::bda::seg, pc::bda::ega_info));
  return r.cl() < 0x0C && r.bh() <= 1 && r.bl() <= 3 && !(info & 0x08);
}

void display_setup(Panelkit& pk) {
  pk.ega = ega_present(pk);
  if (pk.display_mode < 0) {
    Regs r;
    pc::int_call(pk.m, 0x11, r);
    pk.display_mode = (r.ax >> 4) & 3;
  }
  const bool mono = pk.display_mode == 3;
  pk.video_seg = mono ? 0xB000 : 0xB800;
  const uint8_t normal[2] = {uint8_t(mono ? 0x0B : 0x06), uint8_t(mono ? 0x0C : 0x07)};
  const uint8_t insert[2] = {uint8_t(mono ? 0x05 : 0x02), uint8_t(mono ? 0x0C : 0x07)};
  std::copy(normal, normal + 2, pk.cursor_normal);
  std::copy(insert, insert + 2, pk.cursor_insert);
  Regs c;
  c.ax = 0x0100;
  c.set_ch(normal[0]);
  c.set_cl(normal[1]);
  pc::int_call(pk.m, 0x10, c);
  if (!pk.write_mode) pk.write_mode = (mono || pk.ega) ? 'D' : 'R';
}

void go_resident(Panelkit& pk) {
  for (uint16_t h = 0; h <= 4; ++h) {
    Regs r;
    r.ax = 0x3E00;
    r.bx = h;
    pc::int_call(pk.m, 0x21, r);
  }
  Regs r;
  r.ax = 0x3100;
  r.dx = uint16_t(pc::rd16(pk.m, FarPtr(pk.psp, 0x02)) - pk.psp);
  pc::int_call(pk.m, 0x21, r);
}

static std::optional<std::string> env_value(Panelkit& pk, const char* name) {
  std::string prefix = std::string(name) + "=";
  for (auto& s : pc::environment_of(pk.m, pk.psp))
    if (s.compare(0, prefix.size(), prefix) == 0) return s.substr(prefix.size());
  return std::nullopt;
}

static void build_block(Panelkit& pk, uint16_t call_sp) {
  Machine& m = pk.m;
  FarPtr b = pk.block;
  pc::far_fill(m, b, 0, pkgblk::size);
  pc::far_write(m, b + pkgblk::name, std::string("PANELKIT\0", 9));
  pc::wrfar(m, b + pkgblk::entry, FarPtr(pk.cs, kEntryOffset));
  pc::wrfar(m, b + pkgblk::dispatcher, FarPtr(pk.cs, kDispatchOffset));
  pc::wr16(m, b + pkgblk::data_seg, pk.ds);
  pc::wr16(m, b + pkgblk::stack_seg, pk.ds);
  pc::wr16(m, b + pkgblk::stack_ptr, call_sp);
  pc::wrfar(m, b + pkgblk::status_ptr, pk.data(dseg::status));
}

int panelkit_main(Machine& m) {
  Regs r;
  r.ax = 0x5100;
  pc::int_call(m, 0x21, r);
  auto pkp = std::make_shared<Panelkit>(m, r.bx);
  Panelkit& pk = *pkp;
  pk.cs = uint16_t(pk.psp + 0x10);
  pk.ds = uint16_t(pk.cs + kCodeParagraphs);
  // The state hangs off the program's PSP: it goes when DOS frees the program's memory.
  pc::attach_state(m, FarPtr(pk.psp, 0), panelkit_key, pkp);
  try {
    uint8_t status = 0;
    pk.vector = uint8_t(rxint::rxint_locate(m, status));
    if (status != rxint::RX_PRESENT) {
      rxint::RxError e = rxint::rxint_error(status);
      fatal_error(pk, e.number, e.text);
    }
    // The start-up code's stack lies in the data segment below the near heap, so that what
    // the program keeps when it stays resident holds it.
    m.sys_stack = pk.data(uint16_t(dseg::stack_top - dseg::startup_frame));
    pc::far_fill(m, pk.data(0), 0, dseg::stack_bottom);
    const uint16_t saved[5] = {pk.ds, pk.psp, pk.cs, pk.ds, pk.ds};
    for (int i = 0; i < 5; ++i) pc::wr16(m, pk.data(uint16_t(dseg::saved + 2 * i)), saved[i]);
    pk.work_size = 25600;

    if (auto opts = env_value(pk, "PANELKIT")) parse_options(pk, *opts);
    uint8_t tail_len = std::min<uint8_t>(pc::rd8(m, FarPtr(pk.psp, 0x80)), 127);
    std::string tail = pc::far_read(m, FarPtr(pk.psp, 0x81), tail_len);
    if (auto nul = tail.find('\0'); nul != std::string::npos) tail.resize(nul);
    parse_options(pk, tail);

    display_setup(pk);

    // The registration block lies in the start-up code's frame; calls run 40 bytes below it.
    pk.block = m.sys_stack;
    build_block(pk, uint16_t(m.sys_stack.off - 40));
    register_routine(m, FarPtr(pk.cs, kEntryOffset),
                     [p = &pk](Machine&, Regs& rr) { pkg_entry(*p, rr); });
    register_routine(m, FarPtr(pk.cs, kDispatchOffset), [p = &pk](Machine& mm, Regs& rr) {
      FarPtr cb = pc::rdfar(mm, FarPtr(rr.ss, uint16_t(rr.sp + 4)));
      rr.ax = pkg_dispatch(*p, cb, rr);
    });
    pc::wr8(m, FarPtr(pk.cs, kEntryOffset), 0xCB);
    pc::wr8(m, FarPtr(pk.cs, kDispatchOffset), 0xCB);
    RegBlock reg{0x0201, pk.ds, 0, pk.block.off, 0, 0, pk.ds, pk.ds}, out;
    rxint::int_call(m, pk.vector, reg, out);
    if (out.ax == 2) fatal_error(pk, 160, "Function package already loaded");
    if (out.ax != 0) fatal_error(pk, 161, "Unable to install function package");

    RegBlock g{0x1167, 0, 0, dseg::saved, 0, 0, pk.ds, pk.ds};
    rxint::int_call(m, pk.vector, g, out);

    if (!pk.quiet) pc::dos_write(m, 1, kBanner);
    alloc_work_area(pk, pk.work_size, pk.use_ems);
    pk.enhanced_keyboard = pc::rd8(m, FarPtr(pc::bda::seg, pc::bda::kbd_enhanced)) & 0x10;
    go_resident(pk);
  } catch (const Fatal& f) { return f.code; }
  return 0;
}

static pc::ProgramRegistrar registrar("panelkit", panelkit_main, kStartParagraphs);

}  // namespace panelkit
