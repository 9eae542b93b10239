// The REXX-interrupt locator over environments and vectors, and the eight-register
// interrupt caller: a round trip of every register, the flags, and the stack frame that
// INT 25h and 26h see.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dos.h"
#include "rxint/rxint.h"

using namespace pc;

namespace {

// A PSP whose environment holds the given strings, and three handlers to point vectors at:
// one carrying the signature, one that does not.
struct Fixture {
  std::unique_ptr<Machine> m = boot();
  uint16_t psp = 0, env = 0, code = 0;

  explicit Fixture(const std::vector<std::string>& strings, uint32_t env_bytes = 0) {
    uint16_t largest;
    std::string img;
    for (auto& s : strings) img += s + '\0';
    img += '\0';
    uint32_t size = env_bytes ? env_bytes : uint32_t(img.size());
    EXPECT_EQ(dos_alloc(*m, uint16_t((size + 15) / 16), 8, env, largest), 0);
    EXPECT_EQ(dos_alloc(*m, 0x10, 8, psp, largest), 0);
    EXPECT_EQ(dos_alloc(*m, 0x10, 8, code, largest), 0);
    if (env_bytes)
      far_fill(*m, FarPtr(env, 0), 'A', env_bytes);
    else
      far_write(*m, FarPtr(env, 0), img);
    wr16(*m, FarPtr(psp, 0x2C), env);
    // A jump over the signature, as the resident REXX's entry has it; and foreign code.
    far_write(*m, FarPtr(code, 0), std::string("\xEB\x06\x90RXINT\x90", 9));
    far_write(*m, FarPtr(code, 0x20), std::string("\xEB\x06\x90RXIN\x00\x90", 9));
  }
  FarPtr ours() const { return FarPtr(code, 0); }
  FarPtr foreign() const { return FarPtr(code, 0x20); }
};

}  // namespace

TEST(RxintScan, EnvironmentsAndVectors) {
  enum Vec { OURS, FOREIGN, EMPTY };
  struct Case {
    const char* what;
    std::vector<std::string> env;
    int vector;  // where the handler goes
    Vec kind;
    int status, number;
  };
  const Case cases[] = {
      {"no setting: 60h is tried", {"PATH=C:\\"}, 0x60, OURS, 0, 0x60},
      {"no setting, nothing at 60h", {}, 0x61, OURS, 3, 0x60},
      {"one digit", {"RXINT=7"}, 0x60, OURS, 1, 0},
      {"three digits", {"RXINT=7C0"}, 0x60, OURS, 1, 0},
      {"empty value", {"RXINT="}, 0x60, OURS, 1, 0},
      {"3F is below 40h", {"RXINT=3F"}, 0x3F, OURS, 1, 0},
      {"40 is the least", {"RXINT=40"}, 0x40, OURS, 0, 0x40},
      {"7c in lower case", {"RXINT=7c"}, 0x7C, OURS, 0, 0x7C},
      {"7C", {"A=1", "RXINT=7C", "B=2"}, 0x7C, OURS, 0, 0x7C},
      {"ff", {"RXINT=ff"}, 0xFF, OURS, 0, 0xFF},
      {"a letter past F", {"RXINT=7G"}, 0x60, OURS, 1, 0},
      {"a character between 9 and A", {"RXINT=:0"}, 0x60, OURS, 1, 0},
      {"a blank in the value", {"RXINT= 7"}, 0x60, OURS, 1, 0},
      {"name in lower case is another variable", {"rxint=7C"}, 0x60, OURS, 0, 0x60},
      {"a longer name is another variable", {"RXINTX=7C", "XRXINT=7C"}, 0x60, OURS, 0, 0x60},
      {"only the first setting counts", {"RXINT=7C", "RXINT=3F"}, 0x7C, OURS, 0, 0x7C},
      {"the first setting fails", {"RXINT=3F", "RXINT=7C"}, 0x7C, OURS, 1, 0},
      {"no signature: another program", {"RXINT=7C"}, 0x7C, FOREIGN, 2, 0x7C},
      {"empty vector: manager not loaded", {"RXINT=7C"}, 0x7C, EMPTY, 3, 0x7C},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f(c.env);
    if (c.kind != EMPTY) set_vector(*f.m, c.vector, c.kind == OURS ? f.ours() : f.foreign());
    uint16_t got = rxint::rxint_scan(*f.m, f.psp);
    EXPECT_EQ(got & 0xFF, c.status);
    if (c.status != 1) {
      EXPECT_EQ(got >> 8, c.number);
    }
  }
}

TEST(RxintScan, EnvironmentWithoutEndIsBounded) {
  Fixture f({}, 0x8000);
  set_vector(*f.m, 0x60, f.ours());
  EXPECT_EQ(rxint::rxint_scan(*f.m, f.psp), 0x6000);
}

TEST(RxintScan, ErrorsOfTheStatuses) {
  EXPECT_EQ(rxint::rxint_error(1).number, 101);
  EXPECT_STREQ(rxint::rxint_error(1).text, "RXINT environment setting invalid");
  EXPECT_EQ(rxint::rxint_error(2).number, 102);
  EXPECT_STREQ(rxint::rxint_error(2).text, "REXX interrupt in use by another program");
  EXPECT_EQ(rxint::rxint_error(3).number, 103);
  EXPECT_STREQ(rxint::rxint_error(3).text,
               "REXX Interrupt Manager not loaded\nUse SWITCHBOX command to load it");
}

TEST(RxintLocate, UsesTheRunningProgram) {
  Fixture f({"RXINT=7C"});
  set_vector(*f.m, 0x7C, f.ours());
  f.m->dos->current_psp = f.psp;
  uint8_t status = 9;
  EXPECT_EQ(rxint::rxint_locate(*f.m, status), 0x7C);
  EXPECT_EQ(status, 0);
}

namespace {

// What a handler saw when it was entered.
struct Seen {
  RegBlock regs;
  uint16_t ss = 0, sp = 0, flags = 0;
  bool ints = true;
  std::vector<uint16_t> frame;  // the words at SS:SP
};

void install_probe(Machine& m, int n, FarPtr at, Seen& seen, uint16_t out_flags) {
  set_vector(m, n, at);
  register_routine(m, at, [&seen, out_flags](Machine& mm, Regs& r) {
    seen.regs = r.block();
    seen.ss = r.ss;
    seen.sp = r.sp;
    seen.flags = r.flags;
    seen.ints = interrupts_enabled(mm);
    for (int i = 0; i < 4; ++i) seen.frame.push_back(rd16(mm, FarPtr(r.ss, uint16_t(r.sp + 2 * i))));
    r.load({0xA1A1, 0xB2B2, 0xC3C3, 0xD4D4, 0x5151, 0xD1D1, 0x0D5D, 0x0E5E});
    r.flags = out_flags;
  });
}

}  // namespace

TEST(IntCall, EveryRegisterInAndOut) {
  Fixture f({});
  Seen seen;
  install_probe(*f.m, 0x61, FarPtr(f.code, 0x40), seen, 0x0203);
  RegBlock in{0x1111, 0x2222, 0x3333, 0x4444, 0x5555, 0x6666, 0x7777, 0x8888}, out;
  uint16_t flags = rxint::int_call(*f.m, 0x61, in, out);
  EXPECT_EQ(seen.regs.ax, 0x1111);
  EXPECT_EQ(seen.regs.bx, 0x2222);
  EXPECT_EQ(seen.regs.cx, 0x3333);
  EXPECT_EQ(seen.regs.dx, 0x4444);
  EXPECT_EQ(seen.regs.si, 0x5555);
  EXPECT_EQ(seen.regs.di, 0x6666);
  EXPECT_EQ(seen.regs.ds, 0x7777);
  EXPECT_EQ(seen.regs.es, 0x8888);
  EXPECT_EQ(out.ax, 0xA1A1);
  EXPECT_EQ(out.bx, 0xB2B2);
  EXPECT_EQ(out.cx, 0xC3C3);
  EXPECT_EQ(out.dx, 0xD4D4);
  EXPECT_EQ(out.si, 0x5151);
  EXPECT_EQ(out.di, 0xD1D1);
  EXPECT_EQ(out.ds, 0x0D5D);
  EXPECT_EQ(out.es, 0x0E5E);
  EXPECT_EQ(flags & 1, 1);  // the carry the handler returned
  // Entered as a hardware interrupt enters: interrupts off; afterwards on again.
  EXPECT_FALSE(seen.ints);
  EXPECT_EQ(seen.flags & kIF, 0);
  EXPECT_TRUE(interrupts_enabled(*f.m));
  // The same block for input and output.
  RegBlock both = in;
  rxint::int_call(*f.m, 0x61, both, both);
  EXPECT_EQ(both.ds, 0x0D5D);
  EXPECT_EQ(both.ax, 0xA1A1);
}

TEST(IntCall, FrameAndBalanceFor25hAnd26h) {
  struct Case {
    int n;
    uint16_t below_frame;  // bytes between the entry SP and the stack's top
  };
  const Case cases[] = {{0x21 + 0x40, 8}, {0x25, 6}, {0x26, 6}, {0x13, 8}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.n);
    Fixture f({});
    Seen seen;
    install_probe(*f.m, c.n, FarPtr(f.code, 0x40), seen, 0x0002);
    const FarPtr top = f.m->sys_stack;
    wr16(*f.m, top, 0xBEEF);
    RegBlock in, out;
    rxint::int_call(*f.m, c.n, in, out);
    EXPECT_EQ(seen.ss, top.seg);
    EXPECT_EQ(uint16_t(top.off - seen.sp), c.below_frame);
    // The frame: return offset, segment, then the flags image with interrupts on; a spare
    // word under it for every interrupt but 25h and 26h, whose flags stay on the stack.
    EXPECT_EQ(seen.frame[2] & kIF, kIF);
    if (c.below_frame == 8) {
      EXPECT_EQ(seen.frame[3], 0);
    }
    // The stack is where it was, and nothing above it changed.
    EXPECT_EQ(f.m->sys_stack, top);
    EXPECT_EQ(rd16(*f.m, top), 0xBEEF);
  }
}

TEST(IntCall, NestedCallsPushBelowTheFrame) {
  Fixture f({});
  Seen inner;
  install_probe(*f.m, 0x62, FarPtr(f.code, 0x50), inner, 0x0002);
  FarPtr outer_at(f.code, 0x40);
  std::vector<uint16_t> frame_after;
  set_vector(*f.m, 0x61, outer_at);
  register_routine(*f.m, outer_at, [&](Machine& mm, Regs& r) {
    RegBlock b, o;
    rxint::int_call(mm, 0x62, b, o);
    for (int i = 0; i < 4; ++i)
      frame_after.push_back(rd16(mm, FarPtr(r.ss, uint16_t(r.sp + 2 * i))));
  });
  const FarPtr top = f.m->sys_stack;
  RegBlock in, out;
  rxint::int_call(*f.m, 0x61, in, out);
  EXPECT_EQ(uint16_t(top.off - inner.sp), 16);
  ASSERT_EQ(frame_after.size(), 4u);
  EXPECT_EQ(frame_after[3], 0);  // the outer frame survived the inner call
  EXPECT_EQ(frame_after[2] & kIF, kIF);
}

TEST(IntCall, EmptyVectorSetsCarry) {
  Fixture f({});
  set_vector(*f.m, 0x70, FarPtr());
  RegBlock in{0x1234}, out;
  EXPECT_EQ(rxint::int_call(*f.m, 0x70, in, out) & 1, 1);
  EXPECT_EQ(out.ax, 0x1234);
}
