// DOS files through INT 21h handles, for LINEPIPE and VARVAULT.
#include "commands/linepipe/dosfile.h"

#include "platform/dos.h"

namespace dosfile {

using pc::FarPtr;
using pc::Regs;

File::File(pc::Machine& mach) : m(mach), buffer(pc::psp_alloc(mach, kBuffer)) {}

File::~File() { close(*this); }

static uint16_t dos(pc::Machine& m, Regs& r) { return pc::int_call(m, 0x21, r); }

// The path as an ASCIIZ text at the start of the buffer, for DS:DX.
static FarPtr asciiz(File& f, const std::string& path, uint16_t at = 0) {
  std::string p = path.substr(0, 255);
  pc::far_write(f.m, f.buffer + at, p.c_str(), uint32_t(p.size() + 1));
  return f.buffer + at;
}

static int path_call(File& f, uint16_t ax, uint16_t cx, const std::string& path) {
  FarPtr p = asciiz(f, path);
  Regs r;
  r.ax = ax;
  r.cx = cx;
  r.ds = p.seg;
  r.dx = p.off;
  if (dos(f.m, r) & pc::kCF) return r.ax ? r.ax : 5;
  f.handle = r.ax;
  f.pending.clear();
  f.at_end = f.read_failed = false;
  return 0;
}

int open(File& f, const std::string& path, int mode) {
  close(f);
  return path_call(f, uint16_t(0x3D00 | (mode & 3)), 0, path);
}

int create(File& f, const std::string& path) {
  close(f);
  return path_call(f, 0x3C00, 0, path);
}

void close(File& f) {
  if (f.handle < 0) return;
  Regs r;
  r.ax = 0x3E00;
  r.bx = uint16_t(f.handle);
  dos(f.m, r);
  f.handle = -1;
}

int remove(pc::Machine& m, File& scratch, const std::string& path) {
  FarPtr p = asciiz(scratch, path, 256);
  Regs r;
  r.ax = 0x4100;
  r.ds = p.seg;
  r.dx = p.off;
  return (dos(m, r) & pc::kCF) ? r.ax : 0;
}

int rename(pc::Machine& m, File& scratch, const std::string& from, const std::string& to) {
  FarPtr a = asciiz(scratch, from, 256), b = asciiz(scratch, to, 512);
  Regs r;
  r.ax = 0x5600;
  r.ds = a.seg;
  r.dx = a.off;
  r.es = b.seg;
  r.di = b.off;
  return (dos(m, r) & pc::kCF) ? r.ax : 0;
}

// Moves the file position; -1 on failure.
static long seek(File& f, uint8_t how, long to) {
  Regs r;
  r.ax = uint16_t(0x4200 | how);
  r.bx = uint16_t(f.handle);
  r.cx = uint16_t(uint32_t(to) >> 16);
  r.dx = uint16_t(to);
  if (dos(f.m, r) & pc::kCF) return -1;
  return long(uint32_t(r.dx) << 16 | r.ax);
}

// Reads up to n bytes into the buffer; the count, or -1 on failure.
static long read_raw(File& f, uint16_t n) {
  Regs r;
  r.ax = 0x3F00;
  r.bx = uint16_t(f.handle);
  r.cx = n;
  r.ds = f.buffer.seg;
  r.dx = f.buffer.off;
  if (dos(f.m, r) & pc::kCF) return -1;
  return r.ax;
}

AppendStage open_append(File& f, const std::string& path, int& err) {
  err = open(f, path, 2);
  if (err == 2) err = create(f, path);
  if (err) return APPEND_OPEN;
  long size = seek(f, 2, 0);
  if (size < 0) {
    err = 5;
    close(f);
    return APPEND_SEEK;
  }
  if (size > 0) {
    if (seek(f, 0, size - 1) < 0 || read_raw(f, 1) != 1) {
      err = 5;
      close(f);
      return APPEND_SEEK;
    }
    if (pc::rd8(f.m, f.buffer) == uint8_t(kCtrlZ) && seek(f, 0, size - 1) < 0) {
      err = 5;
      close(f);
      return APPEND_SEEK;
    }
  }
  return APPEND_OK;
}

int write(File& f, const std::string& data) {
  for (size_t done = 0; done < data.size();) {
    const std::string part = data.substr(done, kBuffer);
    pc::far_write(f.m, f.buffer, part);
    Regs r;
    r.ax = 0x4000;
    r.bx = uint16_t(f.handle);
    r.cx = uint16_t(part.size());
    r.ds = f.buffer.seg;
    r.dx = f.buffer.off;
    if (dos(f.m, r) & pc::kCF) return r.ax ? r.ax : 5;
    if (r.ax < part.size()) return kNoSpace;
    done += part.size();
  }
  return 0;
}

// Fills `pending` with the next block in text mode; false when nothing more came.
static bool refill(File& f) {
  if (f.at_end) return false;
  long n = read_raw(f, uint16_t(kBuffer));
  if (n < 0) f.read_failed = true;
  if (n <= 0) {
    f.at_end = true;
    return false;
  }
  std::string block = pc::far_read(f.m, f.buffer, uint32_t(n));
  size_t z = block.find(kCtrlZ);
  if (z != std::string::npos) {
    block.resize(z);
    f.at_end = true;
  }
  f.pending += block;
  return !block.empty();
}

bool read_line(File& f, std::string& line, size_t max, bool& read_error) {
  line.clear();
  // Enough is read to see the line end behind a full piece: max characters, CR and LF.
  while (f.pending.find('\n') == std::string::npos && f.pending.size() < max + 2 && refill(f)) {
  }
  read_error = f.read_failed;
  if (f.pending.empty()) return false;
  size_t lf = f.pending.find('\n'), consumed;
  if (lf != std::string::npos) {
    line = f.pending.substr(0, lf);
    if (!line.empty() && line.back() == '\r') line.pop_back();  // CR LF is one line end
    consumed = lf + 1;
  } else {
    line = f.pending;  // the data ended without a line end (a lone CR is data)
    consumed = line.size();
  }
  if (line.size() > max) {
    line.resize(max);
    consumed = max;
  }
  f.pending.erase(0, consumed);
  return true;
}

}  // namespace dosfile
