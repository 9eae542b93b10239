// Residency: the interrupt-sharing headers in front of every handler, hooking and releasing
// vectors through chains of such headers, the handlers of the exit paths and of the divide
// error, the break and critical-error vectors swapped with the client's, installation and the
// uninstall service.
#include <memory>

#include "older/message.h"
#include "platform/dos.h"
#include "resident/galres.h"

namespace galres {

using pc::FarPtr;

namespace {

constexpr uint16_t kSignature = 0x424B;  // "KB"
constexpr uint8_t kLastSharing = 0x80;

uint16_t slotOf(int vector) {
  switch (vector) {
    case 0x7C: return SLOT_7C;
    case 0x00: return SLOT_00;
    case 0x21: return SLOT_21;
    case 0x20: return SLOT_20;
    case 0x27: return SLOT_27;
    case 0x29: return SLOT_29;
    case 0x1B: return SLOT_1B;
    case 0x23: return SLOT_23;
    default: return SLOT_24;
  }
}

FarPtr header(const Galres& g, int vector) { return FarPtr(g.cs, slotOf(vector)); }

bool ownAddress(const Galres& g, FarPtr p) {
  uint32_t lin = p.linear();
  return lin >= uint32_t(g.psp) * 16 && lin < (uint32_t(g.psp) + g.keptParas) * 16;
}

bool sharing(pc::Machine& m, FarPtr p) { return !p.null() && pc::rd16(m, p + 6) == kSignature; }

}  // namespace

// The header: a short jump over it to the handler, the previous handler, the signature, the
// flags, a short jump to the far return that resets, seven reserved bytes and the far return.
void writeHeader(Galres& g, FarPtr at) {
  pc::Machine& m = *g.m;
  pc::far_fill(m, at, 0, kHeaderSize + 1);
  pc::wr8(m, at, 0xEB);
  pc::wr8(m, at + 1, kHeaderSize - 2);
  pc::wr16(m, at + 6, kSignature);
  pc::wr8(m, at + 9, 0xEB);
  pc::wr8(m, at + 10, 18 - 11);
  pc::wr8(m, at + 18, 0xCB);
  pc::wr8(m, at + kHeaderSize, 0xCF);  // the handler's own code follows the header
}

void hookVector(Galres& g, int vector, uint16_t slot) {
  pc::Machine& m = *g.m;
  FarPtr h(g.cs, slot);
  FarPtr previous = pc::get_vector(m, vector);
  pc::wrfar(m, h + 2, previous);
  uint8_t flags = pc::rd8(m, h + 8);
  if (!sharing(m, previous))
    flags |= kLastSharing;
  else
    flags &= static_cast<uint8_t>(~kLastSharing);
  pc::wr8(m, h + 8, flags);
  pc::set_vector(m, vector, h);
  ++g.hooks;
}

bool checkVector(Galres& g, int vector) {
  pc::Machine& m = *g.m;
  FarPtr at = pc::get_vector(m, vector);
  for (int step = 0; step < 256; ++step) {
    if (ownAddress(g, at)) {
      --g.hooks;
      return true;
    }
    if (!sharing(m, at)) return false;
    at = pc::rdfar(m, at + 2);
  }
  return false;
}

void unhookVector(Galres& g, int vector) {
  pc::Machine& m = *g.m;
  FarPtr own = header(g, vector);
  FarPtr mine = pc::rdfar(m, own + 2);
  FarPtr at = pc::get_vector(m, vector);
  if (ownAddress(g, at)) {
    pc::set_vector(m, vector, mine);
  } else {
    bool found = false;
    for (int step = 0; step < 256 && sharing(m, at); ++step) {
      FarPtr previous = pc::rdfar(m, at + 2);
      if (ownAddress(g, previous)) {
        pc::wrfar(m, at + 2, mine);
        if (pc::rd8(m, own + 8) & kLastSharing)
          pc::wr8(m, at + 8, static_cast<uint8_t>(pc::rd8(m, at + 8) | kLastSharing));
        found = true;
        break;
      }
      at = previous;
    }
    if (!found) return;  // a chain broken by a handler without a header: left as it is
  }
  pc::wrfar(m, own + 2, FarPtr());
  --g.hooks;
}

void setInterpreterVectors(Galres& g) {
  if (g.interpreterVectors) return;
  const int vectors[3] = {0x1B, 0x23, 0x24};
  for (int i = 0; i < 3; ++i) {
    g.clientVectors[i] = pc::get_vector(*g.m, vectors[i]);
    pc::set_vector(*g.m, vectors[i], header(g, vectors[i]));
  }
  g.interpreterVectors = true;
}

void setClientVectors(Galres& g) {
  if (!g.interpreterVectors) return;
  const int vectors[3] = {0x1B, 0x23, 0x24};
  for (int i = 0; i < 3; ++i) pc::set_vector(*g.m, vectors[i], g.clientVectors[i]);
  g.interpreterVectors = false;
}

void freeEnvironment(Galres& g) {
  pc::Machine& m = *g.m;
  FarPtr envField(g.psp, pc::psp::env);
  if (uint16_t env = pc::rd16(m, envField)) pc::dos_free(m, env);
  // The root command processor is the prefix that is its own parent; its master environment
  // is the block right after the prefix's own.
  uint16_t p = g.psp;
  for (int step = 0; step < 64; ++step) {
    uint16_t parent = pc::rd16(m, FarPtr(p, pc::psp::parent));
    if (parent == p || parent == 0) break;
    p = parent;
  }
  uint16_t size = pc::rd16(m, FarPtr(static_cast<uint16_t>(p - 1), 3));
  uint16_t master = static_cast<uint16_t>(p + size + 1);
  // A layout where the block after the root is not its environment keeps the root's own.
  FarPtr mcb(static_cast<uint16_t>(master - 1), 0);
  char sig = static_cast<char>(pc::rd8(m, mcb));
  if ((sig != 'M' && sig != 'Z') || pc::rd16(m, mcb + 1) != p)
    master = pc::rd16(m, FarPtr(p, pc::psp::env));
  pc::wr16(m, envField, master);
}

void installResident(Galres& g) {
  pc::Machine& m = *g.m;
  g.heapBase = kStaticEnd;
  resetHeap(g);
  g.stackTop = static_cast<uint16_t>(g.top - 512);

  FarPtr before7c = pc::get_vector(m, 0x7C);
  hookVector(g, 0x7C, SLOT_7C);
  if (before7c.off != 0) {
    pc::Regs r;
    r.ax = 8;
    r.bx = 1;
    pc::int_call(m, 0x7C, r);
  }
  hookVector(g, 0x00, SLOT_00);
  if (g.haveSavedDivide) pc::wrfar(m, header(g, 0x00) + 2, g.savedDivide);
  hookVector(g, 0x21, SLOT_21);
  hookVector(g, 0x20, SLOT_20);
  hookVector(g, 0x27, SLOT_27);
  hookVector(g, 0x29, SLOT_29);
  FarPtr previous29 = pc::rdfar(m, header(g, 0x29) + 2);
  FarPtr previous27 = pc::rdfar(m, header(g, 0x27) + 2);
  g.holds29 = previous29.seg > previous27.seg;
  if (!g.holds29) unhookVector(g, 0x29);

  freeEnvironment(g);
  for (uint16_t handle = 0; handle <= 4; ++handle) {
    pc::Regs r;
    r.ax = 0x3E00;
    r.bx = handle;
    pc::int_call(m, 0x21, r);
  }
  g.installed = true;
  pc::Regs r;
  r.ax = 0x3100;
  r.dx = g.keptParas;
  pc::int_call(m, 0x21, r);  // stays resident: does not come back
}

bool svcUninstall(Galres& g) {
  pc::Machine& m = *g.m;
  // Its own run cannot remove the copy that runs it.
  if (runUnderWay(g)) return false;
  const int vectors[] = {0x00, 0x7C, 0x21, 0x20, 0x27, 0x29};
  if (g.hooks > 0) {
    int count = g.hooks;
    for (int v : vectors) {
      if (v == 0x29 && !g.holds29) continue;
      if (!checkVector(g, v)) {
        g.hooks = count;  // a later attempt starts from the vectors still held
        return false;
      }
    }
    g.hooks = count;
  }
  FarPtr before7c = pc::rdfar(m, header(g, 0x7C) + 2);
  if (!before7c.null() && pc::has_routine(m, before7c)) {
    pc::Regs r;
    r.ax = 8;
    r.bx = 2;
    pc::call_handler(m, before7c, r);
  }
  for (int v : {0x00, 0x7C, 0x20, 0x21, 0x27, 0x29}) {
    if (v == 0x29 && !g.holds29) continue;
    unhookVector(g, v);
  }
  setClientVectors(g);
  pc::dos_free(m, g.psp);
  return true;
}

}  // namespace galres
