// The PSP-block caller stand-in: builds the argument descriptors and result buffer, fills the
// "REXX" block of the started program, and serves its variable requests from a pool.
#include "platform/rexxcaller.h"

#include <algorithm>

#include "platform/dos.h"

namespace pc {

// The pool keeps its order in vars and finds names through the index, so that a program
// setting many variables (a stem of a whole file) is not slowed by the pool's size.
void RexxCaller::set(const std::string& name, const std::string& value) {
  if (auto it = where.find(name); it != where.end()) {
    vars[it->second].second = value;
    return;
  }
  where[name] = vars.size();
  vars.emplace_back(name, value);
}

bool RexxCaller::drop(const std::string& name) {
  auto it = where.find(name);
  if (it == where.end()) return false;
  vars.erase(vars.begin() + long(it->second));
  where.clear();
  for (size_t i = 0; i < vars.size(); i++) where[vars[i].first] = i;
  return true;
}

const std::string* RexxCaller::get(const std::string& name) const {
  auto it = where.find(name);
  return it == where.end() ? nullptr : &vars[it->second].second;
}

// Copies as much as the caller's buffer holds and reports the whole length, as the
// interpreter's protocol does: the program must not trust the length to fit its buffer.
static void give(Machine& m, FarPtr req, uint16_t buf_field, uint16_t ptr_field, uint16_t len_field,
                 const std::string& text) {
  uint16_t room = rd16(m, req + buf_field);
  FarPtr dst = rdfar(m, req + ptr_field);
  size_t n = std::min<size_t>(room, text.size());
  if (!dst.null()) far_write(m, dst, text.data(), uint32_t(n));
  wr16(m, req + len_field, uint16_t(std::min<size_t>(text.size(), 0xFFFF)));
}

static void serve(Machine& m, RexxCaller& rx, Regs& r) {
  // One far pointer argument above the return address; the entry removes it.
  FarPtr req = rdfar(m, FarPtr(r.ss, uint16_t(r.sp + 4)));
  r.retf_pop = 4;
  if (rx.mute) return;
  for (int guard = 0; !req.null() && guard < 1000; ++guard) {
    ++rx.requests;
    uint8_t code = rd8(m, req + shv::code);
    uint8_t rc = shv::ok;
    if (auto f = rx.failing.find(code); f != rx.failing.end()) {
      rc = f->second;
      wr16(m, req + shv::value_len, 0xFFFF);  // what a failing service leaves behind
    } else if (code == shv::fetch_private) {
      std::string name = far_read(m, rdfar(m, req + shv::name), rd16(m, req + shv::name_buf));
      for (auto& c : name) c = char(toupper(uint8_t(c)));
      const std::string* value = name == "SOURCE"    ? &rx.source
                                 : name == "VERSION" ? &rx.version
                                                     : nullptr;
      if (value)
        give(m, req, shv::value_buf, shv::value, shv::value_len, *value);
      else {
        rc = shv::bad_name;
        wr16(m, req + shv::value_len, 0);
      }
      rx.cursor = 0;
    } else if (code == shv::fetch_next) {
      if (rx.cursor >= rx.vars.size()) {
        rc = shv::last;
        wr16(m, req + shv::name_len, 0);
        wr16(m, req + shv::value_len, 0);
        rx.cursor = 0;
      } else {
        auto& v = rx.vars[rx.cursor++];
        give(m, req, shv::name_buf, shv::name, shv::name_len, v.first);
        give(m, req, shv::value_buf, shv::value, shv::value_len, v.second);
      }
    } else {
      rc = shv::bad_code;
    }
    wr8(m, req + shv::rc, rc);
    r.ax = rc;
    req = rdfar(m, req + shv::next);
  }
}

std::shared_ptr<RexxCaller> install_rexx_caller(Machine& m) {
  auto rx = std::make_shared<RexxCaller>();
  uint16_t seg = 0, largest = 0;
  if (dos_alloc(m, 2, 0x0008, seg, largest)) throw MachineHalt("no memory for the REXX stand-in");
  far_write(m, FarPtr(seg, 0), std::string("REXXSVC\0", 8));
  FarPtr entry(seg, 0x10);
  wr8(m, entry, 0xCB);
  register_routine(m, entry, [rx](Machine& mm, Regs& r) { serve(mm, *rx, r); });
  rx->entry_seg = seg;
  attach_state(m, FarPtr(seg, 0), rexx_caller_key, rx);
  return rx;
}

CallResult rexx_call(Machine& m, RexxCaller& rx, const std::string& program,
                     const std::vector<std::optional<std::string>>& args) {
  CallResult res;
  if (args.size() > 255) {
    res.dos_error = 1;
    return res;
  }
  size_t text = 0;
  for (auto& a : args) text += a ? std::min<size_t>(a->size(), 0xFFFF) : 0;
  constexpr uint32_t kResult = 256;
  // Arguments of 3 and 5 characters need 12 + 256 + 8 + 16 = 292 bytes, which round up to 19
  // paragraphs. The limit below keeps all offsets within one segment.
  uint32_t bytes = uint32_t(args.size() * rexxblk::arg_size + kResult + text + 16);
  uint16_t seg = 0, largest = 0;
  if (bytes > 0xFFF0 || dos_alloc(m, uint16_t((bytes + 15) / 16), 0x0008, seg, largest)) {
    res.dos_error = 8;
    return res;
  }
  FarPtr descs(seg, 0), result(seg, uint16_t(args.size() * rexxblk::arg_size));
  // Zeroed so that a program that writes no result leaves an empty string behind.
  far_fill(m, result, 0, kResult);
  FarPtr texts = result + kResult;
  for (size_t i = 0; i < args.size(); ++i) {
    FarPtr d = descs + uint32_t(i * rexxblk::arg_size);
    if (!args[i]) {
      // An omitted argument has a null text pointer; an empty one also has length 0 but keeps a
      // pointer.
      wr16(m, d, 0);
      wrfar(m, d + 2, FarPtr());
      continue;
    }
    uint16_t len = uint16_t(std::min<size_t>(args[i]->size(), 0xFFFF));
    far_write(m, texts, args[i]->data(), len);
    wr16(m, d, len);
    wrfar(m, d + 2, texts);
    texts = texts + len;
  }
  rx.cursor = 0;
  struct Release {  // the block goes back to DOS also when the machine halts
    Machine& m;
    uint16_t seg;
    ~Release() { dos_free(m, seg); }
  } release{m, seg};
  int err = exec_program(m, program, "", [&](uint16_t psp_seg) {
    FarPtr blk(psp_seg, rexxblk::at);
    // 54h + 38h = 8Ch, the first byte after the result pointer at 88h.
    far_fill(m, blk, 0, 0x38);
    far_write(m, blk, std::string("REXX"));
    wrfar(m, FarPtr(psp_seg, rexxblk::service), FarPtr(rx.entry_seg, 0x10));
    wr16(m, FarPtr(psp_seg, rexxblk::argc), uint16_t(args.size()));
    wrfar(m, FarPtr(psp_seg, rexxblk::argv), descs);
    wrfar(m, FarPtr(psp_seg, rexxblk::result), result);
  });
  res.dos_error = err;
  if (!err) {
    res.exit_code = m.dos->child_code;
    // Copied out before release frees the block on return. An empty result counts as none.
    res.result = far_string(m, result, kResult - 1);
    res.has_result = !res.result.empty();
  }
  return res;
}

}  // namespace pc
