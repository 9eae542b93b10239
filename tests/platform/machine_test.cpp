// Memory image, far pointers, host routines, vector chaining, far calls and ports.
#include <gtest/gtest.h>

#include "platform/bios.h"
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
  // The low byte goes to offset FFFFh and the high byte wraps to offset 0 of the same segment, not
  // to the next address in the image.
  wr16(*m, FarPtr(0x3000, 0xFFFF), 0xBEEF);
  EXPECT_EQ(rd8(*m, FarPtr(0x3000, 0xFFFF)), 0xEF);
  EXPECT_EQ(rd8(*m, FarPtr(0x3000, 0x0000)), 0xBE);
  EXPECT_EQ(rd16(*m, FarPtr(0x3000, 0xFFFF)), 0xBEEF);
  wr32(*m, FarPtr(0x3000, 0xFFFE), 0x11223344);
  EXPECT_EQ(rd32(*m, FarPtr(0x3000, 0xFFFE)), 0x11223344u);
  // The low word 3344h fills the last two bytes of the segment, so the high word wraps to its
  // start.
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
  // Both failed calls are recorded in order, and the text of the second names the address its
  // vector held.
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
  // The same block serves as input and output. SI starts as 5 and DI as 6, which gives the 11
  // below, and the exchanged DS and ES show that segment registers travel both ways.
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
    // On entry SS:SP points at the four-byte return address, so the argument begins at SP + 4.
    seen = rdfar(mm, FarPtr(r.ss, uint16_t(r.sp + 4)));  // above the return address
    // Plays the part of RETF 4: the routine, not the caller, removes its four argument bytes.
    r.retf_pop = 4;
  });
  Regs r;
  r.ss = 0x7000;
  r.sp = 0x0100;
  push_far(*m, r, FarPtr(0x1234, 0x5678));
  // The stack grows downwards, so a far pointer moves SP from 100h to FCh. The call must then take
  // off both its return address and the argument to end at 100h.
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
  // System control: the written low bits come back, refresh (bit 4) toggles, timer 2 is high.
  port_out(*m, 0x61, 0xF3);
  uint8_t c = port_in(*m, 0x61), d = port_in(*m, 0x61);
  EXPECT_EQ(c & 0xEF, 0x23);
  EXPECT_EQ(d & 0xEF, 0x23);
  EXPECT_NE(c & 0x10, d & 0x10);
  // Keyboard data: Enter's release before any key, then the release of the last key read.
  EXPECT_EQ(port_in(*m, 0x60), 0x9C);
  m->bios->keys.push_back(0x1E61);
  Regs r;
  int_call(*m, 0x16, r);
  EXPECT_EQ(port_in(*m, 0x60), 0x9E);
}

TEST(Ports, CmosClockInBcd) {
  auto m = boot();
  std::tm tm{};
  tm.tm_year = 2027 - 1900;
  tm.tm_mon = 0;
  tm.tm_mday = 4;
  tm.tm_hour = 21;
  tm.tm_min = 9;
  tm.tm_sec = 58;
  m->clock_fixed = true;
  m->clock_value = timegm(&tm);
  struct {
    uint8_t index, value;
  } regs[] = {{0x00, 0x58}, {0x02, 0x09}, {0x04, 0x21}, {0x06, 0x02}, {0x07, 0x04},
              {0x08, 0x01}, {0x09, 0x27}, {0x32, 0x20}, {0x0A, 0x26}, {0x0B, 0x02},
              {0x0D, 0x80}, {0x8D, 0x80}};  // bit 7 of the index masks the NMI only
  for (auto& c : regs) {
    port_out(*m, 0x70, c.index);
    EXPECT_EQ(port_in(*m, 0x71), c.value) << int(c.index);
  }
  // The RAM keeps what is written; the clock's registers do not change.
  port_out(*m, 0x70, 0x40);
  port_out(*m, 0x71, 0xA5);
  port_out(*m, 0x70, 0x00);
  port_out(*m, 0x71, 0x11);
  port_out(*m, 0x70, 0x40);
  EXPECT_EQ(port_in(*m, 0x71), 0xA5);
  port_out(*m, 0x70, 0x00);
  EXPECT_EQ(port_in(*m, 0x71), 0x58);
}

// The handler re-enters its own vector without end, so the machine must stop it with an exception.
// A call_depth of 0 afterwards shows that unwinding took back each nested level.
TEST(Vectors, AHandlerThatCallsItselfHaltsTheMachine) {
  auto m = boot();
  register_routine(*m, FarPtr(0x5000, 0), [](Machine& mm, Regs& r) { int_call(mm, 0x63, r); });
  set_vector(*m, 0x63, FarPtr(0x5000, 0));
  Regs r;
  EXPECT_THROW(int_call(*m, 0x63, r), MachineHalt);
  EXPECT_EQ(m->call_depth, 0);
}

TEST(HostAddresses, RangesServedByCallbacks) {
  auto m = boot();
  std::string data = "host side", written(4, '.');
  uint32_t a = addr_map(*m, uint32_t(data.size()), [&](uint32_t off) { return uint8_t(data[off]); });
  uint32_t b = addr_map(
      *m, 4, [&](uint32_t off) { return uint8_t(written[off]); },
      [&](uint32_t off, uint8_t v) { written[off] = char(v); });
  EXPECT_EQ(a, kHostBase);
  EXPECT_EQ(b, kHostBase + 16);  // after a, on 16 bytes
  std::string read;
  for (uint32_t i = 0; i < data.size(); ++i) read += char(rd8(*m, a + i));
  EXPECT_EQ(read, "host side");
  EXPECT_EQ(rd8(*m, a + uint32_t(data.size())), 0xFF);  // past the range
  wr8(*m, a, 'X');  // no writer: ignored
  EXPECT_EQ(data, "host side");
  wr8(*m, b + 1, 'W');
  EXPECT_EQ(written, ".W..");
  // A removed range reads FFh and its room is handed out again.
  EXPECT_TRUE(addr_unmap(*m, a));
  EXPECT_FALSE(addr_unmap(*m, a));
  EXPECT_EQ(rd8(*m, a), 0xFF);
  uint32_t c = addr_map(*m, 16, [](uint32_t) { return uint8_t(7); });
  EXPECT_EQ(c, kHostBase);
  uint32_t d = addr_map(*m, 17, [](uint32_t) { return uint8_t(8); });
  EXPECT_EQ(d, kHostBase + 32);  // does not fit before b
  // Too large for the whole space: no address.
  EXPECT_EQ(addr_map(*m, kHostLimit, nullptr), 0u);
  EXPECT_NE(addr_map(*m, kHostLimit - kHostBase - 64, nullptr), 0u);
  EXPECT_EQ(addr_map(*m, 64, nullptr), 0u);  // the space is full
}
