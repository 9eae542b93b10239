// The resident REXX stand-in: its interrupt handler with the "RXINT" signature, the console
// stack that feeds the keyboard, package registration and the package caller, the VARVAULT
// Manager's area, and the pcsim commands that drive them.
#include "platform/rxstandin.h"

#include <algorithm>
#include <cstring>

#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/rexxcaller.h"
#include "platform/standins.h"

namespace pc {

// Layout of the stand-in's own block.
namespace {
// The entry, the keyboard hook, the pool text and the 48-byte call block end at 60h. The stack
// used for package calls starts at 400h and grows down towards them, so a longer call block or a
// new field takes room from the stack.
constexpr uint16_t kEntry = 0x00, kKeyboard = 0x10, kPool = 0x20, kCall = 0x30, kStackTop = 0x400;
constexpr uint16_t kParagraphs = kStackTop / 16;

// The range must stay inside its segment and inside the memory image: 10h bytes at offset FFF0h
// fit, 11h do not. A 32-bit length read from memory has to be compared with FFFFh or clipped
// first, because the sum of offset and length could wrap.
bool fits(FarPtr p, uint32_t n) {
  return uint32_t(p.off) + n <= 0x10000 && p.linear() + n <= kImageSize;
}

// toupper is undefined for negative values, which a plain char from 80h up can have, hence the
// cast.
std::string upper(std::string s) {
  for (auto& c : s) c = char(toupper(uint8_t(c)));
  return s;
}

// A variable name the pool takes: a REXX symbol that does not begin with a digit or a
// period, of at most 250 characters.
bool valid_name(const std::string& n) {
  if (n.empty() || n.size() > 250) return false;
  // A.1 passes, while 1A and .A are refused.
  if (isdigit(uint8_t(n[0])) || n[0] == '.') return false;
  for (char c : n)
    if (!isalnum(uint8_t(c)) && !strchr("._!?$#@", c)) return false;
  return true;
}


// ---- the variable pool -----------------------------------------------------------------------

void serve_varpool(Machine& m, ResidentRexx& rx, Regs& r) {
  // Both refusals come before the chain is read, so the request blocks keep whatever the caller
  // had in them.
  if (!rx.has_pool) {
    r.ax = varreq::no_pool;
    return;
  }
  if (rx.pool_ax) {
    r.ax = rx.pool_ax;
    return;
  }
  r.ax = 0;
  FarPtr req(r.bx, r.dx);
  // The limit ends a chain that loops back on itself; after 64 requests the rest are left unserved
  // with AX as it stands.
  for (int chained = 0; !req.null() && chained < 64; ++chained) {
    // A block that does not fit ends the chain, but the requests before it have already taken
    // effect.
    if (!fits(req, varreq::size)) {
      r.ax = varreq::no_memory;
      return;
    }
    // The flags start from the forced ones, not from the byte in the request, so old flags there
    // do not survive.
    uint8_t code = rd8(m, req + varreq::code), flags = rx.pool_flags;
    FarPtr name_at = rdfar(m, req + varreq::name);
    uint32_t name_len = rd32(m, req + varreq::name_len);
    std::string name;
    if (name_len > 0xFFFF || !fits(name_at, name_len))
      flags |= varreq::bad_name;
    else
      name = far_read(m, name_at, name_len);
    // Upper-case codes name a symbol, which is folded; lower-case ones take the name as is.
    if (code == 'S' || code == 'F') name = upper(name);
    if (!valid_name(name)) flags |= varreq::bad_name;
    // Only these two bits stop the access to the pool. A forced truncated or bad-code bit is
    // reported while the set or fetch still takes place.
    bool refused = flags & (varreq::not_found | varreq::bad_name);
    FarPtr value_at = rdfar(m, req + varreq::value);
    if (code == 's' || code == 'S') {
      // A value out of range sets AX to FFFEh, yet the chain goes on, and later successes do not
      // clear AX.
      uint32_t len = rd32(m, req + varreq::value_len);
      if (len > 0xFFFF || !fits(value_at, len)) {
        r.ax = varreq::no_memory;
      } else if (!refused) {
        rx.pool->set(name, far_read(m, value_at, len));
      }
    } else if (code == 'f' || code == 'F') {
      uint32_t size = rd32(m, req + varreq::fetch_size), got = 0;
      const std::string* v = refused ? nullptr : rx.pool->get(name);
      if (!refused && !v) flags |= varreq::not_found;
      if (v) {
        // The copy is clipped to the caller's buffer: fetching HELLO with a size of 4 stores HELL,
        // a value length of 4 and the truncated flag.
        got = uint32_t(std::min<size_t>(size, v->size()));
        if (!fits(value_at, got)) {
          r.ax = varreq::no_memory;
          got = 0;
        } else {
          far_write(m, value_at, v->data(), got);
          if (got < v->size()) flags |= varreq::truncated;
        }
      }
      // Written for failed fetches too, as zero, so the caller never sees an old length.
      wr32(m, req + varreq::value_len, got);
    } else {
      flags |= varreq::bad_code;
    }
    wr8(m, req + varreq::flags, flags);
    req = rdfar(m, req + varreq::next);
  }
}

// ---- the console stack -----------------------------------------------------------------------

void serve_stack_put(ResidentRexx& rx, Regs& r) {
  // A full stack and a direction other than 0 or 1 get the same answer, AX = 1, and nothing is
  // stacked.
  if (rx.stack.size() >= rx.stack_capacity || r.al() > 1) {
    r.ax = 1;
    return;
  }
  // FIFO characters go behind everything stacked, LIFO ones in front of it: a line stacked
  // LIFO as its carriage return and then its characters from last to first reads in order.
  if (r.al() == 0)
    rx.stack.push_back(r.dl());
  else
    rx.stack.push_front(r.dl());
  r.ax = 0;
}

// An unfinished last line counts as well: AB, return, C gives 2.
uint16_t lines_waiting(const ResidentRexx& rx) {
  size_t n = stack_lines(rx).size();
  return uint16_t(std::min<size_t>(n, 0xFFFF));
}

// The Stack Manager feeds the keyboard: while characters are stacked, reads take them.
void serve_keyboard(Machine& m, ResidentRexx& rx, Regs& r) {
  uint8_t fn = r.ah();
  // Functions 00h and 10h read a key and so remove the character. With an empty stack they go on
  // to the previous handler, which then deals with the real keyboard.
  if (!rx.stack.empty() && (fn == 0x00 || fn == 0x10)) {
    uint8_t c = rx.stack.front();
    rx.stack.pop_front();
    r.ax = key_word_for(c);
    return;
  }
  // Functions 01h and 11h only look, so the character stays for the next read. A clear zero flag
  // tells the caller that a key is waiting.
  if (!rx.stack.empty() && (fn == 0x01 || fn == 0x11)) {
    r.ax = key_word_for(rx.stack.front());
    r.set_zero(false);
    return;
  }
  call_handler(m, rx.previous_keyboard, r);
}

// ---- packages --------------------------------------------------------------------------------

ResidentRexx::Package* package_with_data(ResidentRexx& rx, Machine& m, uint16_t data_seg) {
  // The match uses the data segment now in each registration block, and the first match wins. The
  // pointer leads into the vector, so it must not be kept across a registration.
  for (auto& p : rx.packages)
    if (rd16(m, p.block + pkgblk::data_seg) == data_seg) return &p;
  return nullptr;
}

void serve_register(Machine& m, ResidentRexx& rx, Regs& r) {
  FarPtr block(r.bx, r.dx);
  if (!fits(block, pkgblk::size)) {
    r.ax = 1;
    rx.log.push_back("register at " + where(block) + ": refused (the block leaves its segment)");
    return;
  }
  // The name field is 11 bytes, from offset 4 up to the entry pointer at 0Fh.
  std::string name = far_string(m, block + pkgblk::name, 11);
  for (auto& p : rx.packages)
    if (upper(p.name) == upper(name)) {
      // Duplicates are tested before the forced refusal, so loading a package twice answers 2 even
      // while "refuse" is set.
      r.ax = 2;
      rx.log.push_back("register " + name + ": 2 (already loaded)");
      return;
    }
  // The forced code takes precedence; without one, a seventeenth package is refused with 1.
  if (rx.register_ax || rx.packages.size() >= 16) {
    r.ax = rx.register_ax ? rx.register_ax : 1;
    rx.log.push_back("register " + name + ": " + std::to_string(r.ax) + " (refused)");
    return;
  }
  ResidentRexx::Package p;
  p.name = name;
  // Only the address is kept. Calls read the entry and data segment from the block again, so the
  // package must leave it in place.
  p.block = block;
  rx.packages.push_back(p);
  r.ax = 0;
  rx.log.push_back("register " + name + ": 0");
}

void serve_segments(Machine& m, ResidentRexx& rx, Regs& r) {
  FarPtr rec(r.ds, r.dx);
  std::string line = "segments";
  uint16_t w[5] = {};
  for (int i = 0; i < 5; ++i) {
    w[i] = rd16(m, rec + uint32_t(2 * i));
    line += " " + hex4(w[i]);
  }
  // The first word is the data segment that identifies the package. A record that matches none is
  // still logged, without a name in front.
  if (auto* p = package_with_data(rx, m, w[0])) {
    p->has_segments = true;
    std::copy(w, w + 5, p->segments);
    line = p->name + " " + line;
  }
  rx.log.push_back(line);
}

void serve_ems_record(Machine& m, ResidentRexx& rx, Regs& r) {
  FarPtr rec(r.ds, r.dx);
  std::string line = "EMS record at " + where(rec) + ": handle " + hex4(rd16(m, rec)) + ", " +
                     std::to_string(rd16(m, rec + 2)) + " pages";
  // Here the package is found by the DS of the caller, as the record itself holds only the handle
  // and page count.
  if (auto* p = package_with_data(rx, m, r.ds)) {
    p->has_ems = true;
    p->ems_record = rec;
    line = p->name + " " + line;
  }
  rx.log.push_back(line);
}

void serve(Machine& m, ResidentRexx& rx, Regs& r) {
  // Carry is cleared first, so only the unknown-request path at the end returns with it set.
  r.set_carry(false);
  // These two are matched on AH alone, before the switch on the whole of AX; for a stacked
  // character AL holds the direction.
  if (r.ah() == rq::varpool) return serve_varpool(m, rx, r);
  if (r.ah() == rq::stack_put) return serve_stack_put(rx, r);
  switch (r.ax) {
    case rq::rexx_active: r.set_al(rx.active ? 1 : 0); return;
    case rq::stack_status:
      // Leaving the switch, rather than returning, takes the request to the unknown-request path
      // below.
      if (rx.stack_answer < 0) break;
      r.dx = lines_waiting(rx);
      return;
    case rq::package_register: return serve_register(m, rx, r);
    case rq::package_g: return serve_segments(m, rx, r);
    case rq::package_a: return serve_ems_record(m, rx, r);
    case rq::pool_status: {
      FarPtr p = rx.has_pool ? FarPtr(rx.seg, kPool) : FarPtr();
      r.es = p.seg;
      r.bx = p.off;
      return;
    }
    case rq::vault_area:
      r.es = rx.vault.seg;
      r.bx = rx.vault.off;
      return;
    default: break;
  }
  if (r.ah() == rq::stack_present && rx.stack_answer >= 0) {
    r.ax = uint16_t(rx.stack_answer);
    return;
  }
  rx.log.push_back("unknown request AX=" + hex4(r.ax));
  r.set_carry(true);
}

}  // namespace

std::string hex4(unsigned v) {
  char b[8];
  snprintf(b, sizeof b, "%04X", v & 0xFFFF);
  return b;
}

std::string where(FarPtr p) { return hex4(p.seg) + ":" + hex4(p.off); }

// The open flag is set by a character and cleared by a return, so a final return adds no extra
// line while two in a row give an empty one: AB, return, return, C yields "AB", "" and "C".
std::vector<std::string> stack_lines(const ResidentRexx& rx) {
  std::vector<std::string> lines;
  std::string cur;
  bool open = false;
  for (uint8_t c : rx.stack) {
    if (c == '\r') {
      lines.push_back(cur);
      cur.clear();
      open = false;
    } else {
      cur += char(c);
      open = true;
    }
  }
  if (open) lines.push_back(cur);
  return lines;
}

std::shared_ptr<ResidentRexx> find_resident_rexx(Machine& m) {
  return state_named<ResidentRexx>(m, resident_rexx_key);
}

std::shared_ptr<ResidentRexx> install_resident_rexx(Machine& m, uint8_t vector) {
  if (auto rx = find_resident_rexx(m)) {
    // An install on the same interrupt returns the existing object with its faults, stack and
    // packages untouched.
    if (rx->vector != vector)
      throw StandinError("the resident REXX is already installed on interrupt " +
                         hex4(rx->vector).substr(2) + "h");
    return rx;
  }
  auto rx = std::make_shared<ResidentRexx>();
  rx->vector = vector;
  // An existing caller's pool is reused, so variables set through either interface are seen by
  // both.
  rx->pool = state_named<RexxCaller>(m, rexx_caller_key);
  if (!rx->pool) rx->pool = install_rexx_caller(m);
  uint16_t largest = 0;
  if (dos_alloc(m, kParagraphs, 0x0008, rx->seg, largest))
    throw MachineHalt("no memory for the resident REXX stand-in");
  FarPtr base(rx->seg, 0);
  far_fill(m, base, 0, kStackTop);
  // The entry jumps over the signature that clients look for three bytes into it.
  far_write(m, base + kEntry, std::string("\xEB\x06\x90RXINT\xCF", 9));
  wr8(m, base + kKeyboard, 0xCF);
  far_write(m, base + kPool, std::string("VARIABLE POOL"));
  ResidentRexx* self = rx.get();  // the routines go with the block, and the state with them
  register_routine(m, base + kEntry, [self](Machine& mm, Regs& r) { serve(mm, *self, r); });
  register_routine(m, base + kKeyboard,
                   [self](Machine& mm, Regs& r) { serve_keyboard(mm, *self, r); });
  // The old vector must be read before the next line replaces it; otherwise the hook would pass
  // unserved keyboard calls to itself.
  rx->previous_keyboard = get_vector(m, 0x16);
  set_vector(m, 0x16, base + kKeyboard);
  set_vector(m, vector, base + kEntry);
  // From here find_resident_rexx can find the object, and the attachment keeps it alive for the
  // routines, which hold only a bare pointer.
  attach_state(m, base, resident_rexx_key, rx);
  vault_load(m, *rx, vault_default_kb, false, 'C');
  return rx;
}

// ---- the VARVAULT Manager ------------------------------------------------------------------

void vault_unload(Machine& m, ResidentRexx& rx) {
  // Each resource is tested on its own, not through rx.vault, so this also cleans up a load that
  // stopped halfway. With nothing loaded it frees nothing.
  if (rx.vault_block) dos_free(m, rx.vault_block);
  if (rx.vault_memory) dos_free(m, rx.vault_memory);
  if (rx.vault_in_ems) {
    Regs r;
    // Function 45h of the expanded-memory manager releases the handle together with its pages.
    r.ax = 0x4500;
    r.dx = rx.vault_ems_handle;
    int_call(m, 0x67, r);
  }
  rx.vault = FarPtr();
  rx.vault_block = rx.vault_memory = rx.vault_ems_handle = 0;
  rx.vault_in_ems = false;
}

std::string vault_load(Machine& m, ResidentRexx& rx, unsigned kb, bool ems, char drive) {
  vault_unload(m, rx);
  // 64 KB in expanded memory is exactly the four 16 KB pages of the page frame.
  if (kb < 1 || kb > (ems ? 64u : 63u)) return ems ? "1 to 64 KB in EMS" : "1 to 63 KB";
  uint16_t largest = 0, mem_seg = 0, handle = 0, pages = 0;
  if (ems) {
    // Rounds up to whole 16 KB pages: 8 KB takes one page, 17 KB two and 64 KB four.
    pages = uint16_t((kb + 15) / 16);
    Regs r;
    r.ax = 0x4300;
    r.bx = pages;
    int_call(m, 0x67, r);
    if (r.ah()) return "the expanded-memory manager refused " + std::to_string(pages) + " pages";
    handle = r.dx;
    for (uint16_t i = 0; i < pages; ++i) {
      Regs mp;
      // Logical page i is mapped to physical page i, which makes the pages one continuous range
      // from the start of the frame.
      mp.ax = uint16_t(0x4400 | i);
      mp.bx = i;
      mp.dx = handle;
      int_call(m, 0x67, mp);
    }
    Regs f;
    f.ax = 0x4100;
    int_call(m, 0x67, f);
    mem_seg = f.bx;
    // Recorded before the area is allocated, so that vault_unload can release the handle if that
    // allocation fails.
    rx.vault_in_ems = true;
    rx.vault_ems_handle = handle;
  } else {
    // One kilobyte is 64 paragraphs, so the largest request is 63 * 64 = 4032.
    if (dos_alloc(m, uint16_t(kb * 64), 0x0008, mem_seg, largest)) return "no DOS memory";
    rx.vault_memory = mem_seg;
  }
  if (dos_alloc(m, (vault::size + 15) / 16, 0x0008, rx.vault_block, largest)) {
    vault_unload(m, rx);
    return "no DOS memory";
  }
  FarPtr a(rx.vault_block, 0);
  // The fields not written below, such as initialized and group, begin as zero.
  far_fill(m, a, 0, vault::size);
  wr16(m, a + vault::mem_seg, mem_seg);
  wr16(m, a + vault::mem_off, 0);
  wr16(m, a + vault::mem_kb, uint16_t(kb));
  wr8(m, a + vault::drive, uint8_t(toupper(uint8_t(drive))));
  wr8(m, a + vault::ems, ems ? 1 : 0);
  wr16(m, a + vault::ems_handle, handle);
  wr8(m, a + vault::ems_pages, uint8_t(pages));
  // Set last: a pointer other than 0:0 is what marks the vault as loaded for the vault request and
  // the show command.
  rx.vault = a;
  return "";
}

// ---- the package caller --------------------------------------------------------------------

namespace {

// Asks one package.  The call block lies in the stand-in's block; the package's registration
// block and the call block are both reached through ES, so ES is the lower of the two.
bool ask_package(Machine& m, ResidentRexx& rx, const ResidentRexx::Package& p,
                 const std::string& name, const std::vector<std::optional<std::string>>& args,
                 FarPtr arg_block, PackageCall& out) {
  FarPtr call(rx.seg, kCall);
  // The block is built afresh for each package, so nothing left by one that declined reaches the
  // next.
  far_fill(m, call, 0, callblk::size);
  far_fill(m, call + 6, 0xA5, 10);  // the package hands back what it does not use
  wrfar(m, call + callblk::args, arg_block);
  wr16(m, call + callblk::count, uint16_t(args.size()));
  wrfar(m, call + callblk::name, arg_block + uint32_t(args.size() * callarg::size));
  wr16(m, call + callblk::name_len, uint16_t(name.size()));
  // Rounding down to a paragraph gives a valid segment. With the package's block at 12345h and the
  // call block at 20030h, lo is 12340h, ES 1234h, SI 5 and BX DCF0h.
  uint32_t lo = std::min(p.block.linear(), call.linear()) & ~0xFu;
  uint32_t hi = std::max(p.block.linear() + pkgblk::size, call.linear() + callblk::size);
  if (hi - lo > 0x10000) {
    out.problem = "the package's block lies more than 64 KiB from the call block";
    // True ends the search although no package answered; the caller sees answered still false with
    // a problem text.
    return true;
  }
  FarPtr entry = rdfar(m, p.block + pkgblk::entry);
  Regs r;
  r.ds = rd16(m, p.block + pkgblk::data_seg);
  r.es = uint16_t(lo >> 4);
  r.si = uint16_t(p.block.linear() - lo);
  r.bx = uint16_t(call.linear() - lo);
  r.ss = rx.seg;
  r.sp = kStackTop;
  r.cs = rx.seg;
  r.ip = kEntry + 8;
  // A package that returns without touching AX or the result length thus counts as not knowing the
  // function.
  r.ax = 1;
  far_call(m, entry, r);
  uint16_t code = r.ax;
  FarPtr res = rdfar(m, call + callblk::result);
  int32_t len = int32_t(rd32(m, call + callblk::result_len));
  // Code 1 with a length other than zero is still taken as an answer.
  if (code == 1 && len == 0) return false;  // not this package's function (or it is busy)
  out.answered = true;
  out.package = p.name;
  out.code = code;
  out.length = len;
  // Negating in 64 bits keeps the most negative length from overflowing; it becomes 80000000h and
  // fails the size test.
  uint32_t n = len < 0 ? uint32_t(-int64_t(len)) : uint32_t(len);
  if (n > 0xFFFF || !fits(res, n)) {
    out.problem = "the result at " + where(res) + " of " + std::to_string(len) +
                  " bytes leaves its segment";
    return true;
  }
  // The text is copied before the block is freed, since DOS may reuse the memory afterwards.
  out.result = far_read(m, res, n);
  if (len < 0) {
    // DOS function 49h takes only a segment, so a result in a block of its own must begin at
    // offset 0.
    if (res.off != 0) {
      out.problem = "the result's DOS block does not begin at " + where(res);
      return true;
    }
    Regs f;
    f.ax = 0x4900;
    f.es = res.seg;
    int_call(m, 0x21, f);
    if (f.carry())
      out.problem = "DOS could not free the result's block (error " + std::to_string(f.ax) + ")";
    else
      out.freed = true;
  }
  return true;
}

}  // namespace

PackageCall call_package(Machine& m, ResidentRexx& rx, const std::string& name,
                         const std::vector<std::optional<std::string>>& args) {
  PackageCall out;
  if (rx.packages.empty()) return out;
  // At 8 bytes each, up to 8191 descriptors keep the offsets within 16 bits.
  if (args.size() > 0xFFFF / callarg::size) {
    out.problem = "too many arguments";
    return out;
  }
  // The argument descriptors, the name and the texts, in one DOS block for the call.  A text
  // never starts at offset 0, so a present argument's pointer has no zero half.
  uint32_t bytes = uint32_t(args.size() * callarg::size + name.size() + 1);
  for (auto& a : args) bytes += a ? uint32_t(a->size()) : 0;
  uint16_t seg = 0, largest = 0;
  // For the name ABC with the arguments X, omitted and YZ, 24 bytes of descriptors, 3 of name, 1
  // spare and 3 of text make 31, or two paragraphs. The limit keeps everything in one segment.
  if (bytes > 0xFFF0 || dos_alloc(m, uint16_t((bytes + 15) / 16), 0x0008, seg, largest)) {
    out.problem = "no memory for the call's arguments";
    return out;
  }
  // Declared only once the allocation has succeeded, it frees the block on every way out from
  // here, exceptions included.
  struct Release {
    Machine& m;
    uint16_t seg;
    ~Release() { dos_free(m, seg); }
  } release{m, seg};
  FarPtr block(seg, 0), text = block + uint32_t(args.size() * callarg::size);
  far_write(m, text, name);
  text = text + uint32_t(name.size() + 1);
  for (size_t i = 0; i < args.size(); ++i) {
    FarPtr d = block + uint32_t(i * callarg::size);
    // An omitted argument gets the pointer 0:0, while an empty string gets a real pointer with
    // length 0, which lets the package tell them apart.
    if (!args[i]) {
      wrfar(m, d + callarg::text, FarPtr());
      wr16(m, d + callarg::len, 0);
    } else {
      far_write(m, text, *args[i]);
      wrfar(m, d + callarg::text, text);
      wr16(m, d + callarg::len, uint16_t(args[i]->size()));
      text = text + uint32_t(args[i]->size());
    }
    wr16(m, d + 6, 0);
  }
  auto packages = rx.packages;  // a call may register another package
  // Packages are asked in order of registration, and the first answer or problem ends the search.
  // If all decline, out keeps its defaults: not answered, code 1.
  for (auto& p : packages)
    if (ask_package(m, rx, p, name, args, block, out)) return out;
  return out;
}

}  // namespace pc
