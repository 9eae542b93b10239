// Memory image, far pointers, host routines, vector chaining, far calls and ports.
#include <gtest/gtest.h>

#include "platform/machine.h"

using namespace pc;

TEST(FarPtr, LinearAddressAndOffsetWrap) {
  struct {
    FarPtr p;
    uint32_t lin;
  } cases[] = {{{0x0000, 0x0000}, 0x00000},
               {{0x1234, 0x0010}, 0x12350},
               {{0xB800, 0x0F9E}, 0xB8F9E},
               {{0xFFFF, 0x0010}, 0x100000},
               {{0xFFFF, 0xFFFF}, 0x10FFEF}};
  for (auto& c : cases) {
    EXPECT_EQ(c.p.linear(), c.lin);
    EXPECT_LT(c.p.linear() + 3, kImageSize);  // every far pointer is inside the image
  }
  FarPtr p(0x2000, 0xFFFE);
  EXPECT_EQ((p + 2).off, 0x0000);
  EXPECT_EQ((p + 2).seg, 0x2000);
  EXPECT_EQ((p + 3).linear(), 0x20001u);
  EXPECT_EQ(FarPtr::unpack(FarPtr(0xB800, 0x0010).packed()), FarPtr(0xB800, 0x0010));
}

TEST(Memory, WordsWrapInsideTheirSegment) {
  auto m = boot();
  wr16(*m, FarPtr(0x3000, 0xFFFF), 0xBEEF);
  EXPECT_EQ(rd8(*m, FarPtr(0x3000, 0xFFFF)), 0xEF);
  EXPECT_EQ(rd8(*m, FarPtr(0x3000, 0x0000)), 0xBE);
  EXPECT_EQ(rd16(*m, FarPtr(0x3000, 0xFFFF)), 0xBEEF);
  wr32(*m, FarPtr(0x3000, 0xFFFE), 0x11223344);
  EXPECT_EQ(rd32(*m, FarPtr(0x3000, 0xFFFE)), 0x11223344u);
  EXPECT_EQ(rd16(*m, FarPtr(0x3000, 0x0000)), 0x1122);
  // Linear addresses past the image read as FFh and ignore writes.
  wr8(*m, kImageSize + 5, 1);
  EXPECT_EQ(rd8(*m, kImageSize + 5), 0xFF);
}

TEST(Memory, FarHelpers) {
  auto m = boot();
  FarPtr a(0x4000, 0), b(0x4000, 0x100);
  far_write(*m, a, std::string("hello\0world", 11));
  EXPECT_EQ(far_strlen(*m, a), 5u);
  EXPECT_EQ(far_string(*m, a), "hello");
  EXPECT_EQ(far_strlen(*m, a, 3), 3u);
  far_copy(*m, b, a, 11);
  EXPECT_EQ(far_compare(*m, a, b, 11), 0);
  wr8(*m, b + 7, 'X');
  EXPECT_LT(far_compare(*m, b, a, 11), 0);  // 'X' below 'o'
  far_copy(*m, a + 1, a, 5);  // overlapping: as memmove
  EXPECT_EQ(far_read(*m, a, 6), "hhello");
  far_fill(*m, b, 'z', 3);
  EXPECT_EQ(far_read(*m, b, 4), "zzzl");
}

TEST(Vectors, ChainThroughHandlersWithRealHeaders) {
  auto m = boot();
  std::string order;
  FarPtr first(0x5000, 0x0010), second(0x5010, 0x0000);
  register_routine(*m, first, [&](Machine&, Regs& r) {
    order += "first;";
    r.bx = 0x1111;
  });
  set_vector(*m, 0x60, first);
  // A second handler hooks the vector: the previous one's address is kept in a header in
  // front of its entry, where other programs can find and follow it.
  wrfar(*m, FarPtr(0x5010, 0) + 2, get_vector(*m, 0x60));
  far_write(*m, FarPtr(0x5010, 6), std::string("KB"));
  register_routine(*m, second, [&](Machine& mm, Regs& r) {
    order += "second;";
    if (r.ax == 1) return;  // answered here
    call_handler(mm, rdfar(mm, FarPtr(0x5010, 2)), r);
  });
  set_vector(*m, 0x60, second);
  Regs r;
  r.ax = 2;
  int_call(*m, 0x60, r);
  EXPECT_EQ(order, "second;first;");
  EXPECT_EQ(r.bx, 0x1111);
  order.clear();
  r.ax = 1;
  r.bx = 0;
  int_call(*m, 0x60, r);
  EXPECT_EQ(order, "second;");
  EXPECT_EQ(far_read(*m, FarPtr(get_vector(*m, 0x60).seg, 6), 2), "KB");
}

TEST(Vectors, NoCodeAtTheVectorSetsCarryAndIsRecorded) {
  auto m = boot();
  Regs r;
  uint16_t flags = int_call(*m, 0x61, r);  // empty vector 0000:0000
  EXPECT_TRUE(flags & kCF);
  set_vector(*m, 0x61, FarPtr(0x6000, 0x1234));
  r = Regs{};
  EXPECT_TRUE(int_call(*m, 0x61, r) & kCF);
  ASSERT_EQ(m->faults.size(), 2u);
  EXPECT_NE(m->faults[1].find("6000:1234"), std::string::npos);
}

TEST(Vectors, RegBlockCallLoadsAndReturnsAllEight) {
  auto m = boot();
  register_routine(*m, FarPtr(0x5000, 0), [](Machine&, Regs& r) {
    std::swap(r.ds, r.es);
    r.si = uint16_t(r.si + r.di);
    r.set_carry(true);
  });
  set_vector(*m, 0x62, FarPtr(0x5000, 0));
  RegBlock b{1, 2, 3, 4, 5, 6, 0x700, 0x800};
  uint16_t flags = int_call(*m, 0x62, b, b);
  EXPECT_TRUE(flags & kCF);
  EXPECT_EQ(b.ds, 0x800);
  EXPECT_EQ(b.es, 0x700);
  EXPECT_EQ(b.si, 11);
  EXPECT_EQ(b.ax, 1);
}

TEST(FarCall, ArgumentsOnTheStackAndRetfPop) {
  auto m = boot();
  FarPtr entry(0x5000, 0x20);
  FarPtr seen;
  register_routine(*m, entry, [&](Machine& mm, Regs& r) {
    seen = rdfar(mm, FarPtr(r.ss, uint16_t(r.sp + 4)));  // above the return address
    r.retf_pop = 4;
  });
  Regs r;
  r.ss = 0x7000;
  r.sp = 0x0100;
  push_far(*m, r, FarPtr(0x1234, 0x5678));
  EXPECT_EQ(r.sp, 0x00FC);
  far_call(*m, entry, r);
  EXPECT_EQ(seen, FarPtr(0x1234, 0x5678));
  EXPECT_EQ(r.sp, 0x0100);  // the routine removed its argument
}

TEST(Ports, RetraceTogglesOthersReadFF) {
  auto m = boot();
  uint8_t a = port_in(*m, 0x3DA), b = port_in(*m, 0x3DA);
  EXPECT_NE(a & 0x01, b & 0x01);
  EXPECT_NE(a & 0x08, b & 0x08);
  EXPECT_EQ(port_in(*m, 0x1234), 0xFF);
  port_out(*m, 0x61, 0x03);
  EXPECT_EQ(port_in(*m, 0x61), 0x03);
}

TEST(Vectors, AHandlerThatCallsItselfHaltsTheMachine) {
  auto m = boot();
  register_routine(*m, FarPtr(0x5000, 0), [](Machine& mm, Regs& r) { int_call(mm, 0x63, r); });
  set_vector(*m, 0x63, FarPtr(0x5000, 0));
  Regs r;
  EXPECT_THROW(int_call(*m, 0x63, r), MachineHalt);
  EXPECT_EQ(m->call_depth, 0);
}
