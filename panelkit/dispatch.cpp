// PANELKIT's calls: the package entry with its re-entry guard and stack switch, and the
// dispatcher that copies a call in, checks it against the function table, runs the handler
// and copies the result out.
#include <cstring>

#include "panelkit/engine.h"
#include "panelkit/functions.h"
#include "panelkit/panelkit.h"
#include "platform/bios.h"

namespace panelkit {

using pc::Regs;

namespace {

constexpr uint8_t RN = K_REQUIRED | K_NUMBER, N = K_NUMBER, R = K_REQUIRED, L = K_LONG;
constexpr uint8_t kOpen[] = {RN, RN, RN, RN, N, N, N};
constexpr uint8_t kPut[] = {RN, RN, RN, L, N, N, 0};
constexpr uint8_t kGet[] = {RN, RN, RN, RN, L, N, 0, 0};
constexpr uint8_t kRead[] = {RN, 0, 0};
constexpr uint8_t kAttr[] = {RN, RN, RN, RN, RN};
constexpr uint8_t kOne[] = {RN};
constexpr uint8_t kField[] = {RN, R, RN, RN, RN, N, 0};
constexpr uint8_t kUnfield[] = {R, R};
constexpr uint8_t kBorder[] = {RN, N, N, N, N, N};
constexpr uint8_t kClear[] = {RN, N, 0, N, N, N, N};
constexpr uint8_t kKeys[] = {N, 0, 0, 0};
constexpr uint8_t kHide[] = {RN, 0};
constexpr uint8_t kScrput[] = {RN, RN, RN, R | L, 0};
constexpr uint8_t kScrread[] = {RN, RN, RN, RN, 0};
constexpr uint8_t kScrwrite[] = {RN, RN, RN, L, N, 0, N};
constexpr uint8_t kMove[] = {RN, RN, RN};

bool blank(uint8_t c) { return c == ' '; }

// Sets the busy byte for one call and gives the caller's stack back however the call ends.
struct CallGuard {
  Panelkit& pk;
  FarPtr outer_stack;
  ~CallGuard() {
    bool ints = pc::interrupts_enabled(pk.m);
    pc::disable_interrupts(pk.m);
    pk.m.sys_stack = outer_stack;
    pc::wr8(pk.m, pk.data(dseg::busy), 0);
    if (ints) pc::enable_interrupts(pk.m);
  }
};

}  // namespace

const FunctionRow kFunctions[] = {
    {"w_open", 6, 4, 7, f_open, kOpen},
    {"w_put", 5, 3, 7, f_put, kPut},
    {"w_get", 5, 4, 8, f_get, kGet},
    {"w_read", 6, 1, 3, f_read, kRead},
    {"w_scroll", 8, 1, 3, f_nothing, nullptr},
    {"w_attr", 6, 5, 5, f_attr, kAttr},
    {"w_close", 7, 1, 1, f_close, kOne},
    {"w_field", 7, 5, 7, f_field, kField},
    {"w_unfield", 9, 2, 2, f_unfield, kUnfield},
    {"w_cursor", 8, 1, 3, f_nothing, nullptr},
    {"w_border", 8, 1, 6, f_border, kBorder},
    {"w_clear", 7, 1, 7, f_clear, kClear},
    {"w_keys", 6, 1, 4, f_keys, kKeys},
    {"w_hide", 6, 1, 2, f_hide, kHide},
    {"w_unhide", 8, 1, 1, f_unhide, kOne},
    {"w_scrput", 8, 4, 5, f_scrput, kScrput},
    {"w_scrread", 9, 4, 5, f_scrread, kScrread},
    {"w_scrwrite", 10, 3, 7, f_scrwrite, kScrwrite},
    {"w_move", 6, 3, 3, f_move, kMove},
    {"w_size", 6, 1, 1, f_size, kOne},
    {nullptr, 0, 0, 0, nullptr, nullptr},
};

bool fits(FarPtr p, uint32_t n) {
  return uint32_t(p.off) + n <= 0x10000 && p.linear() + n <= pc::kImageSize;
}

void pkg_entry(Panelkit& pk, Regs& r) {
  Machine& m = pk.m;
  bool ints = pc::interrupts_enabled(m);
  pc::disable_interrupts(m);
  if (pc::rd8(m, pk.data(dseg::busy))) {
    if (ints) pc::enable_interrupts(m);
    r.ax = PK_NO_FUNCTION;
    return;
  }
  pc::wr8(m, pk.data(dseg::busy), 1);
  CallGuard guard{pk, m.sys_stack};
  FarPtr block(r.es, r.si);
  if (!fits(block, pkgblk::size)) {
    if (ints) pc::enable_interrupts(m);
    r.ax = PK_NO_FUNCTION;
    return;
  }
  // The package's own stack, as its registration block gives it.
  Regs call;
  call.ss = pc::rd16(m, block + pkgblk::stack_seg);
  call.sp = pc::rd16(m, block + pkgblk::stack_ptr);
  call.ds = r.ds;
  call.es = r.es;
  call.cs = pk.cs;
  call.ip = kEntryOffset + 1;
  m.sys_stack = FarPtr(call.ss, call.sp);
  if (ints) pc::enable_interrupts(m);
  pc::push_far(m, call, FarPtr(r.es, r.bx));
  call.ax = PK_NO_FUNCTION;
  pc::far_call(m, pc::rdfar(m, block + pkgblk::dispatcher), call);
  r.ax = call.ax;
}

int find_function(Panelkit& pk, const std::string& name) {
  for (int i = 0; pk.table[i].name; ++i) {
    const FunctionRow& row = pk.table[i];
    if (row.name_len != name.size() || strncasecmp(row.name, name.data(), name.size()) != 0)
      continue;
    if (pk.argc < row.min_args || pk.argc > row.max_args) {
      pk.code = PK_ARG_COUNT;
      return -1;
    }
    return i;
  }
  pk.code = PK_NO_FUNCTION;
  return -1;
}

bool whole_number(Machine& m, FarPtr text, uint16_t len) {
  uint16_t i = 0;
  while (i < len && blank(pc::rd8(m, text + i))) ++i;
  while (i < len && isdigit(pc::rd8(m, text + i))) ++i;
  while (i < len && blank(pc::rd8(m, text + i))) ++i;
  return i == len;
}

int check_args(Panelkit& pk, const uint8_t* kinds) {
  for (int i = 0; i < pk.argc; ++i) {
    const ArgSlot& a = pk.args[size_t(i)];
    if (a.out_of_bounds) return 0;
    if (!kinds) continue;
    uint8_t k = kinds[i];
    if (!a.present && (k & K_REQUIRED)) return 0;
    if (a.present && (k & K_NUMBER) && !whole_number(pk.m, a.text, a.len)) return 0;
    if (!(k & K_LONG) && a.len > kShortArg) return 0;
  }
  return 1;
}

void close_all_windows(Panelkit& pk) {
  for (auto& w : pk.windows)
    if (!w.null()) {
      win_close(pk, w, true);
      w = FarPtr();
    }
  pk.open_windows = 0;
}

uint16_t pkg_dispatch(Panelkit& pk, FarPtr cb, Regs& stack) {
  Machine& m = pk.m;
  pk.code = PK_DONE;
  if (!fits(cb, callblk::size)) return PK_NO_FUNCTION;
  FarPtr copy = pk.data(dseg::call_copy);
  pc::far_copy(m, copy, cb, callblk::size);

  uint16_t name_len = std::min<uint16_t>(pc::rd16(m, copy + callblk::name_len), 16);
  if (name_len == 0) {
    // The windows' saved screens are in the work area: it must be mapped to close them.
    if (pk.open_windows && ems_map_all(pk) == 0) close_all_windows(pk);
    return PK_NO_FUNCTION;
  }
  FarPtr name_at = pc::rdfar(m, copy + callblk::name);
  if (!fits(name_at, name_len)) return PK_NO_FUNCTION;
  pc::far_copy(m, pk.data(dseg::name), name_at, name_len);
  pc::wr8(m, pk.data(uint16_t(dseg::name + name_len)), 0);
  std::string name = pc::far_read(m, pk.data(dseg::name), name_len);

  pk.argc = pc::rd16(m, copy + callblk::count);
  int row = find_function(pk, name);
  if (row < 0) return pk.code;
  if (pk.argc > kMaxArgs) return PK_ARG_COUNT;  // more than the package has slots for
  const FunctionRow& fn = pk.table[row];

  // Another program may have remapped the page frame since the last call.  Without the
  // mapping the frame holds someone else's pages: the call is refused, the area untouched.
  if (ems_map_all(pk)) return PK_NO_FUNCTION;

  // The arguments: the array and the short texts are copied onto the package stack.
  uint16_t sp = stack.sp;
  auto take = [&](uint32_t bytes) {
    bytes = (bytes + 1) & ~1u;
    if (sp < dseg::stack_bottom + bytes) throw pc::MachineHalt("PANELKIT's stack overflowed");
    sp = uint16_t(sp - bytes);
    return FarPtr(stack.ss, sp);
  };
  pk.args.fill(ArgSlot());
  pk.call_args = FarPtr();
  if (pk.argc > 0) {
    FarPtr array = pc::rdfar(m, copy + callblk::args);
    uint32_t bytes = uint32_t(pk.argc) * callarg::size;
    bool array_ok = fits(array, bytes);
    pk.call_args = take(bytes);
    if (array_ok) pc::far_copy(m, pk.call_args, array, bytes);
    for (int i = 0; i < pk.argc; ++i) {
      ArgSlot& a = pk.args[size_t(i)];
      FarPtr d = pk.call_args + uint32_t(i * callarg::size);
      FarPtr t = pc::rdfar(m, d + callarg::text);
      if (!array_ok) {
        a.out_of_bounds = true;
        continue;
      }
      if (t.seg == 0 || t.off == 0) continue;  // omitted
      a.present = true;
      a.len = pc::rd16(m, d + callarg::len);
      if (!fits(t, a.len)) {
        a.out_of_bounds = true;
        continue;
      }
      a.text = t;
      uint8_t kind = fn.kinds ? fn.kinds[i] : 0;
      if (!(kind & K_LONG) && a.len <= kShortArg) {
        FarPtr c = take(a.len + 1u);
        pc::far_copy(m, c, t, a.len);
        pc::wr8(m, c + a.len, 0);
        a.text = c;
        a.copied = true;
      }
    }
  }

  pk.result_override = -1;
  pk.result_in_dos = false;
  pk.result_block = FarPtr();
  pc::wr8(m, pk.data(dseg::result), 0);

  if (!check_args(pk, fn.kinds)) {
    pk.code = PK_ARG_KIND;
  } else {
    uint8_t rows = pc::rd8(m, FarPtr(pc::bda::seg, pc::bda::rows_minus1));
    pk.rows = pk.ega ? rows + 1 : 25;
    pk.cols = pc::rd16(m, FarPtr(pc::bda::seg, pc::bda::columns));
    FarPtr outer = m.sys_stack;
    m.sys_stack = FarPtr(stack.ss, sp);  // the handler's own calls push below the copies
    struct Back {
      Machine& m;
      FarPtr s;
      ~Back() { m.sys_stack = s; }
    } back{m, outer};
    pk.code = fn.handler ? fn.handler(pk) : uint16_t(PK_NO_FUNCTION);
  }

  int32_t len = pk.result_override >= 0
                    ? pk.result_override
                    : int32_t(pc::far_strlen(m, pk.data(dseg::result), dseg::result_size - 1));
  if (pk.result_in_dos) {
    pc::wrfar(m, copy + callblk::result, pk.result_block);
    pc::wr32(m, copy + callblk::result_len, uint32_t(-len));
  } else {
    pc::wrfar(m, copy + callblk::result, pk.data(dseg::result));
    pc::wr32(m, copy + callblk::result_len, uint32_t(len));
  }
  pc::far_copy(m, cb, copy, callblk::size);
  pc::wr16(m, pk.data(dseg::status), 0);
  // DOS may have handed the block to the caller while a handler ran: it is the package's.
  pc::wr16(m, FarPtr(uint16_t(pk.psp - 1), 1), pk.psp);
  return pk.code;
}

std::string arg_text(Panelkit& pk, int i) {
  const ArgSlot& a = pk.args[size_t(i)];
  return a.present && !a.out_of_bounds ? pc::far_read(pk.m, a.text, a.len) : std::string();
}

void set_result(Panelkit& pk, const std::string& text) {
  std::string t = text.substr(0, dseg::result_size - 1);
  pc::far_write(pk.m, pk.data(dseg::result), t);
  pc::wr8(pk.m, pk.data(uint16_t(dseg::result + t.size())), 0);
  pk.result_override = -1;
}

void set_result_bytes(Panelkit& pk, const std::string& bytes) {
  std::string t = bytes.substr(0, dseg::result_size);
  pc::far_write(pk.m, pk.data(dseg::result), t);
  pk.result_override = int32_t(t.size());
}

void set_result_block(Panelkit& pk, FarPtr block, uint16_t len) {
  pk.result_in_dos = true;
  pk.result_block = block;
  pk.result_override = len;
}

}  // namespace panelkit
