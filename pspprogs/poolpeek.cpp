// poolpeek: asks the calling REXX program for its PARSE SOURCE string and lists every one of
// its variables, through the service entry named in the PSP "REXX" block.
#include <algorithm>
#include <string>

#include "platform/dos.h"
#include "pspprogs/pspblock.h"

using pc::FarPtr;
using namespace psp_rexx;

namespace {

constexpr uint16_t kNameRoom = 40, kValueRoom = 200;

struct Peek {
  pc::Machine& m;
  FarPtr service, req, name, value, out;

  // One request through the service entry: a far call with the request's far pointer, which
  // the entry removes from the stack.  Returns the request's return code.
  uint8_t call(uint8_t code, uint16_t name_room, uint16_t name_len, uint16_t value_room) {
    pc::far_fill(m, req, 0, kShvSize);
    pc::wr16(m, req + kShvNameBuf, name_room);
    pc::wrfar(m, req + kShvName, name);
    pc::wr16(m, req + kShvValueBuf, value_room);
    pc::wrfar(m, req + kShvValue, value);
    pc::wr16(m, req + kShvNameLen, name_len);
    pc::wr8(m, req + kShvCode, code);
    pc::wr8(m, req + kShvRc, 0xFF);  // a service that never answers must not look like success
    pc::Regs r;
    pc::push_far(m, r, req);
    pc::far_call(m, service, r);
    return pc::rd8(m, req + kShvRc);
  }

  // The service may report a length beyond the buffer it was given: never read past it.
  uint16_t length(uint16_t field, uint16_t room) {
    return std::min<uint16_t>(pc::rd16(m, req + field), room);
  }

  void write(const std::string& s) {
    for (size_t at = 0; at < s.size(); at += 256) {
      std::string chunk = s.substr(at, 256);
      pc::far_write(m, out, chunk);
      pc::Regs r;
      r.ax = 0x4000;
      r.bx = 1;
      r.cx = uint16_t(chunk.size());
      r.ds = out.seg;
      r.dx = out.off;
      pc::int_call(m, 0x21, r);
    }
  }
};

int poolpeek_main(pc::Machine& m) {
  pc::Regs r;
  r.ax = 0x5100;
  pc::int_call(m, 0x21, r);
  FarPtr psp(r.bx, 0);
  if (pc::rd16(m, psp + kBlock) != 0x4552 || pc::rd16(m, psp + kBlock + 2) != 0x5858) return 1;
  Peek p{m,
         pc::rdfar(m, psp + kService),
         pc::psp_alloc(m, kShvSize),
         pc::psp_alloc(m, kNameRoom),
         pc::psp_alloc(m, kValueRoom),
         pc::psp_alloc(m, 256)};
  pc::far_write(m, p.name, std::string("SOURCE"));
  if (p.call(7, 6, 6, kValueRoom) != 0) return 1;
  uint16_t n = p.length(kShvValueLen, kValueRoom);
  p.write("Source info: " + pc::far_read(m, p.value, n) + "\r\n");
  for (;;) {
    uint8_t rc = p.call(6, kNameRoom, 0, kValueRoom);
    if (rc == 2) return 0;
    if (rc != 0) return 1;
    // No variable has an empty name: an answer without one names none, and taking it for a
    // variable would list it again and again.
    if (pc::rd16(m, p.req + kShvNameLen) == 0) return 1;
    std::string name = pc::far_read(m, p.name, p.length(kShvNameLen, kNameRoom));
    std::string value = pc::far_read(m, p.value, p.length(kShvValueLen, kValueRoom));
    p.write(name + "=\"" + value + "\"\r\n");
  }
}

pc::ProgramRegistrar reg("poolpeek", poolpeek_main, 0x0200);

}  // namespace
