// The simulated DOS kernel: INT 21h dispatch, memory blocks, PSPs and environments, EXEC,
// termination and keep-resident, console input and output, clock and version.
#include "platform/dos.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstring>
#include <filesystem>

#include "platform/bios.h"

namespace pc {

// Fixed places of the kernel in low memory.
static constexpr uint16_t kCodeSeg = 0x0100;  // handler entry points
static constexpr uint16_t kScratchSeg = 0x0180;  // dos_write's transfer buffer (2 KiB)
static constexpr uint16_t kEnvParas = 0x80;  // master environment: 2 KiB

// ---- program table -------------------------------------------------------------------------

std::vector<ProgramEntry>& program_table() {
  static std::vector<ProgramEntry> table = {{"command", command_main, 0x40}};
  return table;
}

// The name must be given in lower case: find_program lowers only the name it is asked for, so an
// entry with capitals would not be found.
ProgramRegistrar::ProgramRegistrar(const char* name, ProgramMain main, uint16_t paragraphs) {
  program_table().push_back({name, main, paragraphs});
}

static std::string lower(std::string s) {
  // The cast keeps bytes above 127 from reaching tolower as negative values, for which its
  // behaviour is undefined.
  for (auto& c : s) c = char(tolower(uint8_t(c)));
  return s;
}

// The first entry with the name wins. The pointer leads into the table's vector, so registering
// another program may invalidate it.
const ProgramEntry* find_program(const std::string& name) {
  for (auto& e : program_table())
    if (e.name == lower(name)) return &e;
  return nullptr;
}

// ---- memory-control blocks ------------------------------------------------------------------

static FarPtr mcb(uint16_t seg) { return FarPtr(seg, 0); }

// Walks the chain from the first header to the "Z" block. A header takes one paragraph, with the
// signature at offset 0, the owner at 1, the size at 3 and the name at 8; the body follows. Any
// break in the chain throws MachineHalt, so callers never get a partial list.
std::vector<McbInfo> mcb_chain(Machine& m) {
  std::vector<McbInfo> out;
  // Kept in 32 bits so that a corrupt size cannot wrap the sum around to low memory and send the
  // walk in circles.
  uint32_t seg = m.dos->first_mcb;
  for (;;) {
    char sig = char(rd8(m, mcb(uint16_t(seg))));
    if ((sig != 'M' && sig != 'Z') || seg >= m.dos->memory_top)
      throw MachineHalt("memory control blocks destroyed");
    McbInfo i{uint16_t(seg), rd16(m, FarPtr(uint16_t(seg), 1)), rd16(m, FarPtr(uint16_t(seg), 3)),
              sig, far_string(m, FarPtr(uint16_t(seg), 8), 8)};
    out.push_back(i);
    // The size leaves out the header: a block at 1000h with 10h paragraphs is followed by one at
    // 1011h.
    uint32_t next = seg + 1 + i.size;
    if (sig == 'Z') {
      // The last block must end exactly at the top of memory; a gap or an overrun counts as
      // destruction too.
      if (next != m.dos->memory_top) throw MachineHalt("memory control blocks destroyed");
      return out;
    }
    if (next >= m.dos->memory_top) throw MachineHalt("memory control blocks destroyed");
    seg = next;
  }
}

// Changes only the first five bytes of the header, so the name at offset 8 survives.
static void write_mcb(Machine& m, uint16_t seg, char sig, uint16_t owner, uint16_t size) {
  wr8(m, mcb(seg), uint8_t(sig));
  wr16(m, FarPtr(seg, 1), owner);
  wr16(m, FarPtr(seg, 3), size);
}

// Joins free blocks that follow one another, so that the allocator sees whole holes.
static void coalesce(Machine& m) {
  auto chain = mcb_chain(m);
  for (size_t i = 0; i + 1 < chain.size();) {
    // The header between two free blocks becomes usable space: 5 and 8 paragraphs join to 14. The
    // index stays put after a join, so a third free neighbour is taken in as well. The second
    // block's signature is carried over, which keeps "Z" at the end of the chain.
    if (chain[i].owner == 0 && chain[i + 1].owner == 0) {
      chain[i].size = uint16_t(chain[i].size + 1 + chain[i + 1].size);
      chain[i].sig = chain[i + 1].sig;
      write_mcb(m, chain[i].seg, chain[i].sig, 0, chain[i].size);
      chain.erase(chain.begin() + long(i) + 1);
    } else {
      ++i;
    }
  }
}

// Cuts a block to the given size, the rest becoming a free block behind it.
static void split(Machine& m, const McbInfo& b, uint16_t paragraphs) {
  // Nothing is split off when the size already fits. Otherwise one paragraph goes to the new
  // header: cutting 20 to 12 leaves a free block of 7. A difference of a single paragraph gives a
  // free block of size 0.
  if (b.size <= paragraphs) return;
  uint16_t rest = uint16_t(b.size - paragraphs - 1);
  uint16_t next = uint16_t(b.seg + 1 + paragraphs);
  // The rear part inherits the old signature and the front part always gets "M", since it now has
  // a successor.
  write_mcb(m, next, b.sig, 0, rest);
  write_mcb(m, b.seg, 'M', b.owner, paragraphs);
}

static int chain_checked(Machine& m, std::vector<McbInfo>& chain) {
  try {
    coalesce(m);
    chain = mcb_chain(m);
    return 0;
  } catch (const MachineHalt&) { return 7; }
}

// First fit: the lowest free block that is large enough is used, and seg returns its body, one
// paragraph above the header. On error 8, largest holds the biggest free block, because the whole
// chain has then been searched; after a success it covers only the blocks seen so far.
int dos_alloc(Machine& m, uint16_t paragraphs, uint16_t owner, uint16_t& seg, uint16_t& largest) {
  std::vector<McbInfo> chain;
  if (int e = chain_checked(m, chain)) return e;
  largest = 0;
  for (auto& b : chain) {
    if (b.owner != 0) continue;
    largest = std::max(largest, b.size);
    if (b.size >= paragraphs) {
      McbInfo mine = b;
      mine.owner = owner;
      // The owner is written here because split is skipped when the block fits exactly.
      write_mcb(m, b.seg, b.sig, owner, b.size);
      // A one-paragraph remainder cannot hold a block header and a body: keep it.
      if (b.size > paragraphs) split(m, mine, paragraphs);
      // Clears the name left in the header by an earlier owner.
      far_fill(m, FarPtr(b.seg, 8), 0, 8);
      seg = uint16_t(b.seg + 1);
      return 0;
    }
  }
  return 8;
}

// Callers hold the segment of the body, so one is added to each header before comparing. The
// pointer is valid only as long as the chain passed in.
static const McbInfo* find_block(const std::vector<McbInfo>& chain, uint16_t seg) {
  for (auto& b : chain)
    if (uint16_t(b.seg + 1) == seg) return &b;
  return nullptr;
}

int dos_free(Machine& m, uint16_t seg) {
  std::vector<McbInfo> chain;
  if (int e = chain_checked(m, chain)) return e;
  const McbInfo* b = find_block(chain, seg);
  if (!b || b->owner == 0) return 9;
  write_mcb(m, b->seg, b->sig, 0, b->size);
  // Code and program state that lived in the block are gone with it; the objects go last, when
  // the chain is whole again, since their clean-up may call DOS.
  auto dropped = release_range(m, uint32_t(seg) * 16, uint32_t(seg + b->size) * 16);
  coalesce(m);
  return 0;
}

int dos_resize(Machine& m, uint16_t seg, uint16_t paragraphs, uint16_t& largest) {
  std::vector<McbInfo> chain;
  if (int e = chain_checked(m, chain)) return e;
  const McbInfo* b = find_block(chain, seg);
  if (!b || b->owner == 0) return 9;
  McbInfo cur = *b;
  size_t idx = size_t(b - chain.data());
  uint32_t room = cur.size;
  char sig = cur.sig;
  if (idx + 1 < chain.size() && chain[idx + 1].owner == 0) {
    room += 1u + chain[idx + 1].size;
    sig = chain[idx + 1].sig;
  }
  if (paragraphs > room) {
    largest = uint16_t(std::min<uint32_t>(room, 0xFFFF));
    return 8;
  }
  if (room != cur.size) {  // take the free neighbour, then give back what is not needed
    cur.size = uint16_t(room);
    cur.sig = sig;
    write_mcb(m, cur.seg, sig, cur.owner, cur.size);
  }
  std::vector<std::shared_ptr<void>> dropped;
  if (paragraphs < cur.size) {
    dropped = release_range(m, uint32_t(seg + paragraphs) * 16, uint32_t(seg + cur.size) * 16);
    split(m, cur, paragraphs);
  }
  coalesce(m);
  return 0;
}

static void set_mcb_name(Machine& m, uint16_t block_seg, const std::string& name) {
  // The name field sits in the header, one paragraph below the body. A name of eight characters
  // fills it without a terminating zero.
  FarPtr n(uint16_t(block_seg - 1), 8);
  far_fill(m, n, 0, 8);
  std::string u = name.substr(0, 8);
  for (auto& c : u) c = char(toupper(uint8_t(c)));
  far_write(m, n, u);
}

// ---- environment and PSP --------------------------------------------------------------------

static std::vector<std::string> env_strings(Machine& m, uint16_t env_seg) {
  std::vector<std::string> out;
  // Segment 0 stands for no environment and gives an empty list.
  if (!env_seg) return out;
  uint32_t off = 0;
  // Strings follow one another and an empty one ends the list. The limit of 32 KiB stops the scan
  // when that end mark has been overwritten.
  while (off < 0x8000) {
    std::string s = far_string(m, FarPtr(env_seg, uint16_t(off)), 0x8000 - off);
    if (s.empty()) break;
    out.push_back(s);
    off += uint32_t(s.size()) + 1;
  }
  return out;
}

std::vector<std::string> environment_of(Machine& m, uint16_t psp_seg) {
  return env_strings(m, rd16(m, FarPtr(psp_seg, psp::env)));
}

// Lays out an environment block: each string with its zero, then one more zero as the end mark.
// "A=1" alone becomes A=1 and two zeros, and an empty environment is two zeros as well. With a
// path, a word of 1 and the program's path follow, where a program looks for its own name.
static std::string env_image(const std::vector<std::string>& vars, const std::string* path) {
  std::string img;
  for (auto& v : vars) img += v + '\0';
  if (vars.empty()) img += '\0';
  img += '\0';
  if (path) {
    img += '\x01';
    img += '\0';
    img += *path + '\0';
  }
  return img;
}

// Edits the root process's environment. Programs already running have their own copies and do not
// see the change. An empty value removes the variable.
void set_master_env(Machine& m, const std::string& name, const std::string& value) {
  uint16_t env = rd16(m, FarPtr(m.dos->root_psp, psp::env));
  auto vars = env_strings(m, env);
  // The equals sign belongs to the key, so that setting PATH does not hit a variable whose name
  // merely begins with PATH.
  std::string key = name + "=";
  auto it = std::find_if(vars.begin(), vars.end(), [&](auto& v) { return v.rfind(key, 0) == 0; });
  if (value.empty()) {
    if (it != vars.end()) vars.erase(it);
  } else if (it != vars.end()) {
    *it = key + value;
  } else {
    vars.push_back(key + value);
  }
  std::string img = env_image(vars, nullptr);
  // Checked before memory is touched, so an overfull environment leaves the old one whole.
  if (img.size() > kEnvParas * 16u) throw MachineHalt("out of environment space");
  // The block is zeroed first because a shorter image would leave the ends of old strings behind
  // it.
  far_fill(m, FarPtr(env, 0), 0, kEnvParas * 16u);
  far_write(m, FarPtr(env, 0), img);
}

std::vector<std::string> tail_words(Machine& m, uint16_t psp_seg) {
  uint8_t n = rd8(m, FarPtr(psp_seg, psp::tail));
  // The tail area is 128 bytes including its count byte, so a larger count is cut to 127. The text
  // is cut again at a carriage return.
  std::string t = far_read(m, FarPtr(psp_seg, psp::tail + 1), std::min<uint8_t>(n, 127));
  if (auto cr = t.find('\r'); cr != std::string::npos) t.resize(cr);
  std::vector<std::string> words;
  std::string w;
  for (char c : t) {
    // Runs of blanks and tabs count as one separator, so no empty words arise. Quotes have no
    // special meaning.
    if (c == ' ' || c == '\t') {
      if (!w.empty()) words.push_back(w);
      w.clear();
    } else {
      w += c;
    }
  }
  if (!w.empty()) words.push_back(w);
  return words;
}

// Fills the 256-byte prefix. A parent equal to seg marks the root process, which has nobody to
// inherit from.
static void build_psp(Machine& m, uint16_t seg, uint16_t paras, uint16_t parent, uint16_t env,
                      const std::string& tail) {
  FarPtr p(seg, 0);
  far_fill(m, p, 0, 0x100);
  wr16(m, p, 0x20CD);  // INT 20h
  wr16(m, p + psp::top, uint16_t(seg + paras));
  // The current vectors 22h to 24h are saved here, and end_process puts them back, so handlers a
  // program installs for these end with it.
  wrfar(m, p + psp::int22, get_vector(m, 0x22));
  wrfar(m, p + psp::int23, get_vector(m, 0x23));
  wrfar(m, p + psp::int24, get_vector(m, 0x24));
  wr16(m, p + psp::parent, parent);
  // Handles are inherited: the child's table starts as a copy of the parent's.
  for (int h = 0; h < 20; ++h) {
    // The root gets handles 0 to 4 on the open-file entries of the same numbers. Other processes
    // copy their parent's table, and FFh marks a closed handle.
    uint8_t e = parent && parent != seg ? rd8(m, FarPtr(parent, uint16_t(psp::jft + h))) : 0xFF;
    if (parent == seg) e = h < 5 ? uint8_t(h) : 0xFF;
    wr8(m, p + uint16_t(psp::jft + h), e);
    // Each inherited handle counts as a further reference, so a child closing its files does not
    // close them for the parent.
    if (e != 0xFF && e < m.dos->sft.size()) ++m.dos->sft[e].refs;
  }
  wr16(m, p + psp::env, env);
  wr16(m, p + psp::jft_size, 20);
  wrfar(m, p + psp::jft_ptr, FarPtr(seg, psp::jft));
  // Stored low byte first, this gives CD 21 CB, an INT 21h followed by a far return, which
  // programs may call as an entry to DOS.
  wr16(m, p + 0x50, 0x21CD);
  wr8(m, p + 0x52, 0xCB);
  // The file names in both control blocks start as 11 blanks, 8 for the name and 3 for the
  // extension.
  far_fill(m, p + psp::fcb1 + 1, ' ', 11);
  far_fill(m, p + psp::fcb2 + 1, ' ', 11);
  // The count byte, 126 characters and the carriage return add up to exactly the 128 bytes of the
  // tail area.
  std::string t = tail.substr(0, 126);
  wr8(m, p + psp::tail, uint8_t(t.size()));
  far_write(m, p + psp::tail + 1, t);
  wr8(m, p + uint16_t(psp::tail + 1 + t.size()), '\r');
}

FarPtr psp_alloc(Machine& m, uint32_t bytes) {
  uint16_t seg = m.dos->current_psp;
  uint16_t top = rd16(m, FarPtr(seg, psp::top));
  uint16_t& next = m.dos->data_next[seg];
  if (next == 0) next = 0x10;  // paragraphs after the PSP (and the start-up stack)
  uint32_t paras = (bytes + 15) / 16;
  uint32_t limit = uint16_t(top - seg);
  if (next + paras > limit) throw MachineHalt("program data area full");
  FarPtr p(uint16_t(seg + next), 0);
  next = uint16_t(next + paras);
  far_fill(m, p, 0, bytes);
  return p;
}

NearHeap near_heap(Machine& m, uint32_t bytes) {
  if (bytes == 0 || bytes > 0x10000) throw MachineHalt("a data segment holds 1 to 65536 bytes");
  NearHeap h;
  h.seg = psp_alloc(m, bytes).seg;
  h.size = bytes;
  h.next = 0x10;  // offset 0 stays unused: a near null means none
  return h;
}

uint16_t near_alloc(Machine& m, NearHeap& h, uint32_t bytes) {
  uint32_t at = (h.next + 1) & ~1u;
  if (bytes > h.size || at > h.size - bytes) return 0;
  h.next = at + bytes;
  far_fill(m, FarPtr(h.seg, uint16_t(at)), 0, bytes);
  return uint16_t(at);
}

// ---- output -------------------------------------------------------------------------------

void dos_write(Machine& m, int handle, const std::string& text) {
  // Output goes through simulated memory and INT 21h function 40h, so a program that has hooked
  // INT 21h sees it. The buffer sets the piece size: 5000 bytes go out as 2048, 2048 and 904.
  // Empty text makes no call, and write errors are not reported.
  for (size_t at = 0; at < text.size(); at += 0x800) {
    std::string chunk = text.substr(at, 0x800);
    far_write(m, FarPtr(kScratchSeg, 0), chunk);
    Regs r;
    r.ax = 0x4000;
    r.bx = uint16_t(handle);
    r.cx = uint16_t(chunk.size());
    r.ds = kScratchSeg;
    r.dx = 0;
    int_call(m, 0x21, r);
  }
}

void dos_printf(Machine& m, const char* fmt, ...) {
  va_list ap, ap2;
  va_start(ap, fmt);
  va_copy(ap2, ap);
  // The first call only measures. It uses up ap, so the real formatting needs the copy made before
  // it. A negative result, a format error, writes nothing.
  int n = vsnprintf(nullptr, 0, fmt, ap);
  va_end(ap);
  std::string s(size_t(n > 0 ? n : 0), '\0');
  if (n > 0) vsnprintf(s.data(), s.size() + 1, fmt, ap2);
  va_end(ap2);
  dos_write(m, 1, s);
}

// ---- console input --------------------------------------------------------------------------

int console_read_byte(Machine& m) {
  if (m.dos->host_stdin) {
    // A wait for a key, with interrupts enabled meanwhile as the BIOS's wait has them.
    bool was = set_interrupt_flag(m, true);
    m.interrupts = was;
    fflush(stdout);
    unsigned char c;
    if (read(0, &c, 1) != 1) return 0x1A;
    return c == '\n' ? '\r' : c;
  }
  if (m.dos->pending_scan >= 0) {
    int s = m.dos->pending_scan;
    m.dos->pending_scan = -1;
    return s;
  }
  Regs r;
  r.ax = 0x0000;
  unsigned long dead = m.dead_calls;
  int_call(m, 0x16, r);
  // A keyboard vector that leads to no code never delivers a key: waiting would never end.
  if (m.dead_calls != dead)
    throw MachineHalt("a program waits for a key and INT 16h leads to no code");
  if (r.al() == 0 || r.al() == 0xE0) {
    m.dos->pending_scan = r.ah();
    return 0;
  }
  return r.al();
}

// Keys one console line may take before it ends: a line holds 127 characters, so a keyboard
// vector turned to other code that hands out keys without end (never the Enter that ends the
// line) would otherwise keep the read going for ever.
constexpr int kLineKeyLimit = 4096;

int console_line_key(Machine& m, int& keys) {
  if (!m.dos->host_stdin && ++keys > kLineKeyLimit)
    throw MachineHalt("a program reads a line and the keyboard never ends it");
  return console_read_byte(m);
}

static bool console_ready(Machine& m) {
  // The second half of an extended key counts as waiting input; otherwise a program that polls
  // could stop between the two halves.
  if (m.dos->pending_scan >= 0) return true;
  if (m.dos->host_stdin) {
    pollfd p{0, POLLIN, 0};
    return poll(&p, 1, 0) > 0;
  }
  Regs r;
  // INT 16h function 01h only looks, so the key is still there for the next read.
  r.ax = 0x0100;
  int_call(m, 0x16, r);
  return !r.zero();
}

static void echo(Machine& m, char c) {
  if (!m.dos->host_stdin) host_write(m, 1, std::string(1, c));
}

static void buffered_input(Machine& m, FarPtr buf) {
  int max = rd8(m, buf);
  if (max == 0) return;
  std::string line;
  int keys = 0;
  for (;;) {
    int c = console_line_key(m, keys);
    if (c == '\r' || c == 0x1A) break;
    if (c == 0) {  // extended key: its scan code follows and is dropped
      console_line_key(m, keys);
      continue;
    }
    if (c == 8) {
      if (!line.empty()) {
        line.pop_back();
        if (!m.dos->host_stdin) host_write(m, 1, "\b \b");
      }
      continue;
    }
    if (int(line.size()) < max - 1) {
      line += char(c);
      echo(m, char(c));
    }
  }
  echo(m, '\r');  // DOS echoes the Enter as a carriage return only
  wr8(m, buf + 1, uint8_t(line.size()));
  far_write(m, buf + 2, line);
  wr8(m, buf + uint16_t(2 + line.size()), '\r');
}

// ---- programs -----------------------------------------------------------------------------

std::string program_name(const std::string& path) {
  std::string b = path;
  if (auto s = b.find_last_of("\\/:"); s != std::string::npos) b = b.substr(s + 1);
  if (auto d = b.find('.'); d != std::string::npos) b = b.substr(0, d);
  return lower(b);
}

static void end_process(Machine& m, uint16_t child, uint16_t parent, bool resident) {
  FarPtr p(child, 0);
  set_vector(m, 0x22, rdfar(m, p + psp::int22));
  set_vector(m, 0x23, rdfar(m, p + psp::int23));
  set_vector(m, 0x24, rdfar(m, p + psp::int24));
  if (!resident) {
    close_process_files(m, child);
    std::vector<McbInfo> chain;
    try {
      chain = mcb_chain(m);
    } catch (const MachineHalt&) { chain.clear(); }
    for (auto& b : chain)
      if (b.owner == child) dos_free(m, uint16_t(b.seg + 1));
    m.dos->data_next.erase(child);
  }
  m.dos->current_psp = parent;
}

static int exec_internal(Machine& m, const std::string& path, const std::string& tail,
                         uint16_t env_src, const std::function<void(uint16_t)>& before_run) {
  std::string name = program_name(path);
  auto parent_env = env_strings(m,
                                env_src ? env_src : rd16(m, FarPtr(m.dos->current_psp, psp::env)));
  std::string comspec;
  for (auto& v : parent_env)
    if (v.rfind("COMSPEC=", 0) == 0) comspec = v.substr(8);
  // COMSPEC names the command processor, whatever it is called (a Unix shell, say).
  if (!comspec.empty() && name == program_name(comspec)) name = "command";
  const ProgramEntry* e = find_program(name);
  if (!e) {
    std::string host, dev;
    return map_path(m, path, true, host, dev) == 0 ? 11 : 2;
  }
  if (m.dos->exec_depth >= 16) return 8;
  std::string dos_path = "C:\\" + name;
  for (auto& c : dos_path) c = char(toupper(uint8_t(c)));
  dos_path += ".EXE";
  std::string img = env_image(parent_env, &dos_path);
  uint16_t env_seg = 0, prog_seg = 0, largest = 0;
  if (int err = dos_alloc(m, uint16_t((img.size() + 15) / 16), 0x0008, env_seg, largest))
    return err;
  if (int err = dos_alloc(m, e->paragraphs, 0x0008, prog_seg, largest)) {
    dos_free(m, env_seg);
    return err;
  }
  far_write(m, FarPtr(env_seg, 0), img);
  wr16(m, FarPtr(uint16_t(env_seg - 1), 1), prog_seg);
  wr16(m, FarPtr(uint16_t(prog_seg - 1), 1), prog_seg);
  set_mcb_name(m, prog_seg, name);
  uint16_t parent = m.dos->current_psp;
  build_psp(m, prog_seg, e->paragraphs, parent, env_seg, tail);

  FarPtr saved_dta = m.dos->dta, saved_stack = m.sys_stack;
  m.dos->current_psp = prog_seg;
  m.dos->dta = FarPtr(prog_seg, 0x80);
  // The start-up stack lies right above the PSP (4 KiB, or half the rest of a small block), so
  // that a program keeping resident keeps it with the first paragraphs; psp_alloc's data
  // follows it.
  uint16_t stack_paras = std::min<uint16_t>(0x100, uint16_t((e->paragraphs - 0x10) / 2));
  m.sys_stack = FarPtr(uint16_t(prog_seg + 0x10), uint16_t(stack_paras * 16));
  m.dos->data_next[prog_seg] = uint16_t(0x10 + stack_paras);
  ++m.dos->exec_depth;
  ProgramEnd end;
  auto restore = [&](bool resident) {
    --m.dos->exec_depth;
    end_process(m, prog_seg, parent, resident);
    m.dos->dta = saved_dta;
    m.sys_stack = saved_stack;
  };
  try {
    if (before_run) before_run(prog_seg);
    int rc = e->main(m);
    // The start-up code ends a program through INT 21h, so hooks on it see the exit.
    Regs r;
    r.ax = uint16_t(0x4C00 | (rc & 0xFF));
    int_call(m, 0x21, r);
    end.code = uint8_t(rc);  // only when a hook swallowed the exit
    end.type = m.dos->break_end ? 1 : 0;
    m.dos->break_end = false;
  } catch (const ProgramEnd& pe) { end = pe; } catch (...) {
    restore(false);
    throw;
  }
  restore(end.type == 3);
  m.dos->child_code = end.code;
  m.dos->child_type = end.type;
  return 0;
}

int exec_program(Machine& m, const std::string& path, const std::string& tail,
                 const std::function<void(uint16_t)>& before_run) {
  // Environment segment 0 makes the program inherit from the current process. before_run gets the
  // new PSP after it is built and before the program starts.
  return exec_internal(m, path, tail, 0, before_run);
}

static void terminate(Machine& m, uint8_t code, bool resident, uint16_t keep_paras) {
  if (m.dos->exec_depth == 0) {
    m.faults.push_back("termination requested with no program running");
    return;
  }
  if (resident) {
    uint16_t largest = 0;
    if (keep_paras < 6) keep_paras = 6;
    dos_resize(m, m.dos->current_psp, keep_paras, largest);
  }
  bool ctrl_c = m.dos->break_end;
  m.dos->break_end = false;
  throw ProgramEnd{code, uint8_t(resident ? 3 : ctrl_c ? 1 : 0)};
}

// ---- INT 21h ------------------------------------------------------------------------------

static void fail(Regs& r, uint16_t err) {
  r.ax = err;
  r.set_carry(true);
}

static void int21(Machine& m, Regs& r);

static void k_terminate(Machine& m, Regs&) { terminate(m, 0, false, 0); }

static void k_read_echo(Machine& m, Regs& r) {
  int c = console_read_byte(m);
  r.set_al(uint8_t(c));
  if (c) echo(m, char(c));
}

static void k_write_char(Machine& m, Regs& r) { host_write(m, 1, std::string(1, char(r.dl()))); }

static void k_print_char(Machine& m, Regs& r) {
  DosState& d = *m.dos;
  d.printer += char(r.dl());
}

static void k_direct_io(Machine& m, Regs& r) {
  if (r.dl() == 0xFF) {
    bool ready = console_ready(m);
    r.set_zero(!ready);
    r.set_al(ready ? uint8_t(console_read_byte(m)) : 0);
  } else {
    host_write(m, 1, std::string(1, char(r.dl())));
  }
}

static void k_read_raw(Machine& m, Regs& r) { r.set_al(uint8_t(console_read_byte(m))); }

static void k_write_string(Machine& m, Regs& r) {
  FarPtr p(r.ds, r.dx);
  uint32_t n = 0;
  while (n < 0xFFFF && rd8(m, p + n) != '$') ++n;
  host_write(m, 1, far_read(m, p, n));
  r.set_al('$');
}

static void k_read_line(Machine& m, Regs& r) { buffered_input(m, FarPtr(r.ds, r.dx)); }

static void k_input_status(Machine& m, Regs& r) { r.set_al(console_ready(m) ? 0xFF : 0x00); }

static void k_flush_and_read(Machine& m, Regs& r) {
  DosState& d = *m.dos;
  if (!d.host_stdin) m.bios->keys.clear();
  d.pending_scan = -1;
  uint8_t f = r.al();
  if (f == 0x01 || f == 0x06 || f == 0x07 || f == 0x08 || f == 0x0A) {
    r.set_ah(f);
    int21(m, r);
  }
}

static void k_select_drive(Machine&, Regs& r) { r.set_al(3); }

static void k_current_drive(Machine&, Regs& r) { r.set_al(2); }

static void k_set_dta(Machine& m, Regs& r) {
  DosState& d = *m.dos;
  d.dta = FarPtr(r.ds, r.dx);
}

static void k_set_vector(Machine& m, Regs& r) { set_vector(m, r.al(), FarPtr(r.ds, r.dx)); }

static void k_get_date(Machine& m, Regs& r) {
  std::tm tm{};
  int hs;
  machine_time(m, tm, hs);
  r.cx = uint16_t(tm.tm_year + 1900);
  r.set_dh(uint8_t(tm.tm_mon + 1));
  r.set_dl(uint8_t(tm.tm_mday));
  r.set_al(uint8_t(tm.tm_wday));
}

static void k_get_time(Machine& m, Regs& r) {
  std::tm tm{};
  int hs;
  machine_time(m, tm, hs);
  r.set_ch(uint8_t(tm.tm_hour));
  r.set_cl(uint8_t(tm.tm_min));
  r.set_dh(uint8_t(tm.tm_sec));
  r.set_dl(uint8_t(hs));
}

static void k_set_clock(Machine&, Regs& r) {
  r.set_al(0xFF);  // the clock is the host's
}

static void k_get_dta(Machine& m, Regs& r) {
  DosState& d = *m.dos;
  r.es = d.dta.seg;
  r.bx = d.dta.off;
}

static void k_version(Machine& m, Regs& r) {
  DosState& d = *m.dos;
  r.set_al(d.version_major);
  r.set_ah(d.version_minor);
  r.bx = 0;
  r.cx = 0;
}

static void k_keep(Machine& m, Regs& r) { terminate(m, r.al(), true, r.dx); }

static void k_break_flag(Machine& m, Regs& r) {
  if (r.al() == 0x00)
    r.set_dl(rd8(m, FarPtr(0x0050, 0x0010)));
  else if (r.al() == 0x01)
    wr8(m, FarPtr(0x0050, 0x0010), r.dl() ? 1 : 0);
  else if (r.al() == 0x05)
    r.set_dl(3);
}

static void k_get_vector(Machine& m, Regs& r) {
  FarPtr v = get_vector(m, r.al());
  r.es = v.seg;
  r.bx = v.off;
}

static void k_switch_char(Machine&, Regs& r) {
  if (r.al() == 0x00) {
    r.set_dl('-');
    r.set_al(0);
  } else
    r.set_al(0xFF);
}

static void k_alloc(Machine& m, Regs& r) {
  DosState& d = *m.dos;
  uint16_t seg = 0, largest = 0;
  if (int e = dos_alloc(m, r.bx, d.current_psp, seg, largest)) {
    fail(r, uint16_t(e));
    r.bx = largest;
  } else {
    r.ax = seg;
  }
}

static void k_free(Machine& m, Regs& r) {
  if (int e = dos_free(m, r.es)) fail(r, uint16_t(e));
}

static void k_resize(Machine& m, Regs& r) {
  uint16_t largest = 0;
  if (int e = dos_resize(m, r.es, r.bx, largest)) {
    fail(r, uint16_t(e));
    r.bx = largest;
  }
}

static void k_exec(Machine& m, Regs& r) {
  if (r.al() != 0x00) {
    fail(r, 1);
    return;
  }
  std::string path = far_string(m, FarPtr(r.ds, r.dx), 128);
  FarPtr blk(r.es, r.bx);
  uint16_t env = rd16(m, blk);
  FarPtr tailp = rdfar(m, blk + 2);
  uint8_t n = std::min<uint8_t>(rd8(m, tailp), 126);
  std::string tail = far_read(m, tailp + 1, n);
  Regs saved = r;
  int e = exec_internal(m, path, tail, env, nullptr);
  r = saved;
  r.set_carry(false);
  if (e) fail(r, uint16_t(e));
}

static void k_exit(Machine& m, Regs& r) { terminate(m, r.al(), false, 0); }

static void k_child_code(Machine& m, Regs& r) {
  DosState& d = *m.dos;
  r.set_al(d.child_code);
  r.set_ah(d.child_type);
}

static void k_set_psp(Machine& m, Regs& r) {
  DosState& d = *m.dos;
  d.current_psp = r.bx;
}

static void k_get_psp(Machine& m, Regs& r) {
  DosState& d = *m.dos;
  r.bx = d.current_psp;
}

// The kernel's functions of INT 21h, one row each, in the order of their numbers.
static const DosFunction kKernelFunctions[] = {{0x00, k_terminate, "terminate"},
                                               {0x01, k_read_echo, "read_echo"},
                                               {0x02, k_write_char, "write_char"},
                                               {0x05, k_print_char, "print_char"},
                                               {0x06, k_direct_io, "direct_io"},
                                               {0x07, k_read_raw, "read_raw"},
                                               {0x08, k_read_raw, "read_raw"},
                                               {0x09, k_write_string, "write_string"},
                                               {0x0A, k_read_line, "read_line"},
                                               {0x0B, k_input_status, "input_status"},
                                               {0x0C, k_flush_and_read, "flush_and_read"},
                                               {0x0E, k_select_drive, "select_drive"},
                                               {0x19, k_current_drive, "current_drive"},
                                               {0x1A, k_set_dta, "set_dta"},
                                               {0x25, k_set_vector, "set_vector"},
                                               {0x2A, k_get_date, "get_date"},
                                               {0x2B, k_set_clock, "set_clock"},
                                               {0x2C, k_get_time, "get_time"},
                                               {0x2D, k_set_clock, "set_clock"},
                                               {0x2F, k_get_dta, "get_dta"},
                                               {0x30, k_version, "version"},
                                               {0x31, k_keep, "keep"},
                                               {0x33, k_break_flag, "break_flag"},
                                               {0x35, k_get_vector, "get_vector"},
                                               {0x37, k_switch_char, "switch_char"},
                                               {0x48, k_alloc, "alloc"},
                                               {0x49, k_free, "free"},
                                               {0x4A, k_resize, "resize"},
                                               {0x4B, k_exec, "exec"},
                                               {0x4C, k_exit, "exit"},
                                               {0x4D, k_child_code, "child_code"},
                                               {0x50, k_set_psp, "set_psp"},
                                               {0x51, k_get_psp, "get_psp"},
                                               {0x62, k_get_psp, "get_psp"}};

std::span<const DosFunction> dos_kernel_functions() { return kKernelFunctions; }

static void int21(Machine& m, Regs& r) {
  static const auto table = [] {
    std::array<DosHandler, 256> t{};
    for (auto& f : dos_kernel_functions()) t[f.ah] = f.handler;
    for (auto& f : dos_file_functions()) t[f.ah] = f.handler;
    return t;
  }();
  r.set_carry(false);
  if (DosHandler h = table[r.ah()])
    h(m, r);
  else
    fail(r, 1);
}

// ---- set-up -------------------------------------------------------------------------------

void dos_init(Machine& m) {
  m.dos = std::make_unique<DosState>();
  DosState& d = *m.dos;
  std::error_code ec;
  d.drive_root = std::filesystem::current_path(ec).string();
  d.sft = {{OpenFile::con_in, 0, 0, "CON"},
           {OpenFile::con_out, 1, 0, "CON"},
           {OpenFile::con_err, 2, 0, "CON"},
           {OpenFile::aux, -1, 0, "AUX"},
           {OpenFile::prn, -1, 0, "PRN"}};
  auto install = [&](int n, HostRoutine fn) {
    FarPtr at(kCodeSeg, uint16_t(n * 0x10));
    wr8(m, at, 0xCF);
    register_routine(m, at, std::move(fn));
    set_vector(m, n, at);
  };
  install(0x21, int21);
  install(0x20, [](Machine& mm, Regs&) { terminate(mm, 0, false, 0); });
  install(0x27, [](Machine& mm, Regs& r) {
    terminate(mm, 0, true, uint16_t((uint32_t(r.dx) + 15) / 16));
  });
  install(0x22, [](Machine&, Regs&) {});
  install(0x23, [](Machine&, Regs&) {});  // Ctrl-C: carry on
  install(0x24, [](Machine&, Regs& r) { r.set_al(3); });  // critical error: fail the call
  install(0x29, [](Machine& mm, Regs& r) { host_write(mm, 1, std::string(1, char(r.al()))); });
  install(0x28, [](Machine&, Regs&) {});
  // INT 2Eh: DS:SI is a command line (count, text, CR) for the resident command processor;
  // the resident one runs it as COMMAND -c would, all 126 characters of it, and its status
  // is not reported.
  install(0x2E, [](Machine& mm, Regs& r) {
    FarPtr p(r.ds, r.si);
    std::string cmd = far_read(mm, p + 1, std::min<uint8_t>(rd8(mm, p), 126));
    if (auto cr = cmd.find('\r'); cr != std::string::npos) cmd.resize(cr);
    uint8_t code = mm.dos->child_code, type = mm.dos->child_type;
    bool ctrl_c = false;
    command_line(mm, mm.dos->current_psp, cmd, ctrl_c);
    mm.dos->child_code = code;
    mm.dos->child_type = type;
  });
  install(0x2F, [](Machine&, Regs&) {});  // multiplex: nobody answers

  write_mcb(m, d.first_mcb, 'Z', 0, uint16_t(d.memory_top - d.first_mcb - 1));
  // The master environment follows the root's block, where programs that free or measure it
  // look for it.
  uint16_t env = 0, root = 0, largest = 0;
  dos_alloc(m, 0x10, 0x0008, root, largest);
  dos_alloc(m, kEnvParas, 0x0008, env, largest);
  wr16(m, FarPtr(uint16_t(env - 1), 1), root);
  wr16(m, FarPtr(uint16_t(root - 1), 1), root);
  set_mcb_name(m, root, "COMMAND");
  d.root_psp = d.current_psp = root;
  build_psp(m, root, 0x10, root, env, "");
  d.dta = FarPtr(root, 0x80);
  set_master_env(m, "COMSPEC", "C:\\COMMAND.COM");
  set_master_env(m, "PATH", "C:\\");
  for (const char* name : {"RXINT", "PANELKIT"})
    if (const char* v = getenv(name)) set_master_env(m, name, v);
}

}  // namespace pc
