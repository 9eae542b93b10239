// The expanded-memory manager: windows alias mapped pages, a copying manager does not,
// save and restore, and the manager's error statuses.
#include <gtest/gtest.h>

#include "platform/ems.h"

using namespace pc;

namespace {

// Issues one int 67h with the given registers and returns AH, the status the tests compare; 0
// means success. Pass out to get the whole register set, as when 43h returns a new handle in DX.
uint8_t ems(Machine& m, uint16_t ax, uint16_t bx, uint16_t dx, Regs* out = nullptr) {
  Regs r;
  r.ax = ax;
  r.bx = bx;
  r.dx = dx;
  int_call(m, 0x67, r);
  if (out) *out = r;
  return r.ah();
}

// A step of 0x400 paragraphs is 16 KB, one page, so window(3) lies at DC00:0000.
FarPtr window(int p) { return FarPtr(uint16_t(0xD000 + p * 0x400), 0); }

}  // namespace

TEST(Ems, WindowsAliasTheMappedPage) {
  auto m = boot();
  ems_install(*m);
  EXPECT_EQ(far_read(*m, FarPtr(get_vector(*m, 0x67).seg, 0x0A), 8), "EMMXXXX0");
  Regs r;
  ASSERT_EQ(ems(*m, 0x4300, 2, 0, &r), 0);
  uint16_t h = r.dx;
  EXPECT_EQ(rd8(*m, window(1)), 0xFF);  // nothing mapped
  // AL picks the window and BX the page. Page 0 now shows in windows 0 and 3 at once, so a write
  // through one must be read through the other.
  ASSERT_EQ(ems(*m, 0x4400, 0, h), 0);
  ASSERT_EQ(ems(*m, 0x4403, 0, h), 0);
  wr8(*m, window(0) + 5, 'A');
  EXPECT_EQ(rd8(*m, window(3) + 5), 'A');
  ASSERT_EQ(ems(*m, 0x4403, 1, h), 0);
  EXPECT_EQ(rd8(*m, window(3) + 5), 0);
  wr8(*m, window(3) + 5, 'B');
  ASSERT_EQ(ems(*m, 0x4400, 1, h), 0);
  EXPECT_EQ(rd8(*m, window(0) + 5), 'B');
  // Save, change, restore.
  ASSERT_EQ(ems(*m, 0x4700, 0, h), 0);
  // A handle holds one saved map, so a second save is refused. The restore below still brings back
  // page 1, which shows that the first save survived.
  EXPECT_EQ(ems(*m, 0x4700, 0, h), 0x8D);
  ASSERT_EQ(ems(*m, 0x4400, 0, h), 0);
  EXPECT_EQ(rd8(*m, window(0) + 5), 'A');
  EXPECT_EQ(ems(*m, 0x4500, 0, h), 0x86);  // a saved map holds the handle
  ASSERT_EQ(ems(*m, 0x4800, 0, h), 0);
  EXPECT_EQ(rd8(*m, window(0) + 5), 'B');
  // Restoring used up the saved map, so a second restore finds none and the handle can now be
  // released.
  EXPECT_EQ(ems(*m, 0x4800, 0, h), 0x8E);
  EXPECT_EQ(ems(*m, 0x4500, 0, h), 0);
  EXPECT_EQ(rd8(*m, window(0) + 5), 0xFF);
}

TEST(Ems, CopyingManagerKeepsSeparateWindows) {
  auto m = boot();
  m->ems->copying = true;
  ems_install(*m);
  Regs r;
  ASSERT_EQ(ems(*m, 0x4300, 1, 0, &r), 0);
  ems(*m, 0x4400, 0, r.dx);
  ems(*m, 0x4401, 0, r.dx);
  wr8(*m, window(0), 'x');
  EXPECT_NE(rd8(*m, window(1)), 'x');
  // The order of these two calls matters: mapping window 1 first would load it before 'x' had
  // reached the page.
  ems(*m, 0x4400, 0, r.dx);  // window 0's bytes go back to the page
  ems(*m, 0x4401, 0, r.dx);  // and window 1 is loaded from it afresh
  EXPECT_EQ(rd8(*m, window(1)), 'x');
}

TEST(Ems, StatusesForBadRequests) {
  auto m = boot();
  // Small limits put each refusal within reach: 9 pages exceed the total of 8 (87h), while 3 pages
  // after 6 are taken exceed only the 2 still free (88h).
  m->ems->config.total_pages = 8;
  m->ems->config.handles = 3;
  ems_install(*m);
  Regs r;
  struct {
    uint16_t ax, bx, dx;
    uint8_t status;
  } cases[] = {{0x4300, 0, 0, 0x89}, {0x4300, 9, 0, 0x87}, {0x4400, 0, 7, 0x83},
               {0x4404, 0, 0, 0x8B}, {0x4500, 0, 9, 0x83}, {0x4800, 0, 0, 0x8E},
               {0x5302, 0, 0, 0x8F}, {0x6000, 0, 0, 0x84}};
  for (auto& c : cases) EXPECT_EQ(ems(*m, c.ax, c.bx, c.dx), c.status) << std::hex << c.ax;
  ASSERT_EQ(ems(*m, 0x4300, 6, 0, &r), 0);
  uint16_t a = r.dx;
  // Pages count from 0, so page 6 is the first one past the end of a six-page handle.
  EXPECT_EQ(ems(*m, 0x4400, 6, a), 0x8A);
  EXPECT_EQ(ems(*m, 0x4300, 3, 0), 0x88);
  ASSERT_EQ(ems(*m, 0x4300, 1, 0), 0);
  // One page is still free here, so it is the handles that have run out: two allocations used up
  // the limit of three, one being taken beforehand.
  EXPECT_EQ(ems(*m, 0x4300, 1, 0), 0x85);
  ems(*m, 0x4200, 0, 0, &r);
  EXPECT_EQ(r.bx, 1);
  EXPECT_EQ(r.dx, 8);
  m->ems->config.version = 0x32;
  ems_install(*m);
  EXPECT_EQ(ems(*m, 0x5301, 0, 0), 0x84);
}

TEST(Ems, InjectedFaultOnTheNthCall) {
  auto m = boot();
  m->ems->faults.push_back({0x42, 0x80, 2});
  ems_install(*m);
  EXPECT_EQ(ems(*m, 0x4200, 0, 0), 0);
  EXPECT_EQ(ems(*m, 0x4200, 0, 0), 0x80);
  EXPECT_EQ(ems(*m, 0x4200, 0, 0), 0);
  ems_remove(*m);
  EXPECT_TRUE(get_vector(*m, 0x67).null());
}

TEST(Ems, FaultRunsAndSeveralFaultsOfOneFunction) {
  struct {
    const char* what;
    std::vector<EmsFault> faults;
    std::vector<int> statuses;  // of six calls of 42h in a row
  } cases[] = {
      {"every call", {{0x42, 0x80}}, {0x80, 0x80, 0x80, 0x80, 0x80, 0x80}},
      {"the second only", {{0x42, 0x80, 2}}, {0, 0x80, 0, 0, 0, 0}},
      {"a run of three from the second", {{0x42, 0x82, 2, 3}}, {0, 0x82, 0x82, 0x82, 0, 0}},
      // Each fault counts every call, also while another one fires.
      {"two faults, both counted", {{0x42, 0x80, 1}, {0x42, 0x81, 2}}, {0x80, 0x81, 0, 0, 0, 0}},
      {"overlapping: the first set wins", {{0x42, 0x82, 2, 2}, {0x42, 0x81, 3, 2}},
       {0, 0x82, 0x82, 0x81, 0, 0}},
      {"another function's fault does not count", {{0x41, 0x80, 1}, {0x42, 0x84, 6}},
       {0, 0, 0, 0, 0, 0x84}},
  };
  // Each case boots its own machine, so call counts start afresh. In the overlapping case the
  // faults cover calls 2 to 3 and 3 to 4; call 3 matches both and returns 82h, and call 4 returns
  // 81h.
  for (auto& c : cases) {
    auto m = boot();
    m->ems->faults = c.faults;
    ems_install(*m);
    std::vector<int> got;
    for (int i = 0; i < 6; ++i) got.push_back(ems(*m, 0x4200, 0, 0));
    EXPECT_EQ(got, c.statuses) << c.what;
  }
}
