// Lifetime of the machine and of the state that programs attach to their memory.
#include <gtest/gtest.h>

#include "platform/dos.h"
#include "platform/machine.h"
#include "platform/rexxcaller.h"
#include "platform/standins.h"

using namespace pc;

// Counts how many of its kind are alive, and can call DOS as it goes.
struct Tracked {
  Machine* m = nullptr;
  std::string name;
  std::vector<std::string>* log = nullptr;
  ~Tracked() {
    if (!log) return;
    std::string dos;
    if (m) {  // the machine must still serve DOS while programs' objects go
      Regs r;
      r.ax = 0x3000;
      int_call(*m, 0x21, r);
      dos = " (DOS " + std::to_string(r.al()) + ")";
    }
    log->push_back(name + " released" + dos);
  }
};

static std::shared_ptr<Tracked> tracked(Machine* m, std::string name,
                                        std::vector<std::string>& log) {
  auto t = std::make_shared<Tracked>();
  t->m = m;
  t->name = std::move(name);
  t->log = &log;
  return t;
}

TEST(Lifetime, ShutdownListRunsFirstNewestFirst) {
  std::vector<std::string> log;
  {
    auto m = boot();
    Machine* mp = m.get();
    attach_state(*m, FarPtr(0x3000, 0), "thing", tracked(mp, "state", log));
    on_shutdown(*m, [&, mp] {
      Regs r;
      r.ax = 0x3000;
      int_call(*mp, 0x21, r);
      log.push_back("first registered, DOS " + std::to_string(r.al()));
    });
    uint64_t dropped = on_shutdown(*m, [&] { log.push_back("dropped"); });
    on_shutdown(*m, [&] { log.push_back("second registered"); });
    drop_shutdown(*m, dropped);
  }
  EXPECT_EQ(log, (std::vector<std::string>{"second registered", "first registered, DOS 5",
                                           "state released (DOS 5)"}));
}

TEST(Lifetime, StateGoesWithItsMemory) {
  std::vector<std::string> log;
  auto m = boot();
  uint16_t seg = 0, largest = 0;
  ASSERT_EQ(dos_alloc(*m, 0x100, 0x0008, seg, largest), 0);
  attach_state(*m, FarPtr(seg, 0), "head", tracked(m.get(), "head", log));
  attach_state(*m, FarPtr(seg, 0x0800), "middle", tracked(m.get(), "middle", log));
  attach_state(*m, FarPtr(uint16_t(seg + 0xC0), 0), "tail", tracked(m.get(), "tail", log));
  EXPECT_NE(state_at<Tracked>(*m, FarPtr(seg, 0), "head"), nullptr);
  EXPECT_EQ(state_at<Tracked>(*m, FarPtr(seg, 0), "middle"), nullptr);  // another address
  EXPECT_EQ(state_named<Tracked>(*m, "middle")->name, "middle");
  // Attaching again under the same key replaces the object.
  attach_state(*m, FarPtr(seg, 0), "head", tracked(m.get(), "new head", log));
  EXPECT_EQ(log, (std::vector<std::string>{"head released (DOS 5)"}));
  log.clear();
  // A resize that keeps the middle cuts off the tail; freeing the block takes the rest.
  ASSERT_EQ(dos_resize(*m, seg, 0x90, largest), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"tail released (DOS 5)"}));
  ASSERT_EQ(dos_resize(*m, seg, 0x100, largest), 0);  // growing back brings nothing back
  EXPECT_EQ(state_named<Tracked>(*m, "tail"), nullptr);
  ASSERT_EQ(dos_free(*m, seg), 0);
  EXPECT_EQ(log.size(), 3u);
  EXPECT_EQ(state_named<Tracked>(*m, "head"), nullptr);
  EXPECT_EQ(state_named<Tracked>(*m, "middle"), nullptr);
}

TEST(Lifetime, ReleasedStateMayUseDosMemory) {
  // An object whose clean-up frees another block runs when the chain is whole again.
  struct FreesBlock {
    Machine& m;
    uint16_t other;
    int& result;
    ~FreesBlock() { result = dos_free(m, other); }
  };
  auto m = boot();
  uint16_t a = 0, b = 0, largest = 0;
  ASSERT_EQ(dos_alloc(*m, 0x10, 0x0008, a, largest), 0);
  ASSERT_EQ(dos_alloc(*m, 0x10, 0x0008, b, largest), 0);
  int result = -1;
  attach_state(*m, FarPtr(a, 0), "frees", std::make_shared<FreesBlock>(*m, b, result));
  ASSERT_EQ(dos_free(*m, a), 0);
  EXPECT_EQ(result, 0);
  EXPECT_NO_THROW(mcb_chain(*m));
}

// A program that keeps its state on its PSP, and one at an offset it does not keep.
static int keeper(Machine& m) {
  Regs r;
  r.ax = 0x5100;
  int_call(m, 0x21, r);
  uint16_t psp = r.bx;
  auto* log = state_named<Tracked>(m, "log owner")->log;
  attach_state(m, FarPtr(psp, 0), "keeper", tracked(&m, "keeper " + std::to_string(psp), *log));
  attach_state(m, FarPtr(uint16_t(psp + 0x40), 0), "scratch", tracked(&m, "scratch", *log));
  r.ax = 0x3100;
  r.dx = 0x20;
  int_call(m, 0x21, r);
  return 0;
}
static int leaver(Machine& m) {
  Regs r;
  r.ax = 0x5100;
  int_call(m, 0x21, r);
  auto* log = state_named<Tracked>(m, "log owner")->log;
  attach_state(m, FarPtr(r.bx, 0), "leaver", tracked(&m, "leaver", *log));
  return 0;
}
static ProgramRegistrar reg_keeper("keeper", keeper, 0x100), reg_leaver("leaver", leaver, 0x100);

TEST(Lifetime, ResidentCopiesAndMachinesKeepTheirOwnState) {
  std::vector<std::string> log;
  auto one = boot(), two = boot();
  for (auto* m : {one.get(), two.get()}) {
    auto owner = tracked(nullptr, "log", log);
    owner->log = &log;
    attach_state(*m, FarPtr(0x0050, 0x0100), "log owner", owner);
  }
  ASSERT_EQ(exec_program(*one, "keeper", ""), 0);
  ASSERT_EQ(exec_program(*one, "keeper", ""), 0);
  ASSERT_EQ(exec_program(*one, "leaver", ""), 0);
  ASSERT_EQ(exec_program(*two, "keeper", ""), 0);
  // Keeping resident cut the scratch object off each copy; the program that ended lost its own.
  EXPECT_EQ(std::count(log.begin(), log.end(), "scratch released (DOS 5)"), 3);
  EXPECT_EQ(std::count(log.begin(), log.end(), "leaver released (DOS 5)"), 1);
  // Two copies in one machine: two objects on two PSPs; the other machine has its own.
  std::vector<std::string> keepers;
  for (auto& [lin, a] : one->states)
    if (a.key == "keeper") keepers.push_back(static_cast<Tracked*>(a.obj.get())->name);
  EXPECT_EQ(keepers.size(), 2u);
  EXPECT_NE(keepers[0], keepers[1]);
  EXPECT_NE(state_named<Tracked>(*two, "keeper"), state_named<Tracked>(*one, "keeper"));
  log.clear();
  one.reset();
  EXPECT_EQ(std::count(log.begin(), log.end(), "log released"), 1);
  EXPECT_EQ(log.size(), 3u);  // two keepers and the log owner
  EXPECT_NE(state_named<Tracked>(*two, "keeper"), nullptr);
}

TEST(Standins, InstalledByNameWithTheirStateInTheMachine) {
  auto m = boot();
  EXPECT_FALSE(install_standin(*m, "nosuch"));
  EXPECT_THROW(install_standin(*m, "rexx", "extra"), StandinError);
  EXPECT_TRUE(install_standin(*m, "rexx"));
  auto rx = state_named<RexxCaller>(*m, rexx_caller_key);
  ASSERT_NE(rx, nullptr);
  EXPECT_TRUE(install_standin(*m, "rexx"));  // the second finds the first
  EXPECT_EQ(state_named<RexxCaller>(*m, rexx_caller_key), rx);
  // Freeing its block takes the stand-in's state with it.
  ASSERT_EQ(dos_free(*m, rx->entry_seg), 0);
  EXPECT_EQ(state_named<RexxCaller>(*m, rexx_caller_key), nullptr);
  EXPECT_TRUE(install_standin(*m, "ems"));
  Regs r;
  r.ax = 0x4000;
  int_call(*m, 0x67, r);
  EXPECT_EQ(r.ah(), 0);
}

TEST(Standins, TheConfiguredMachineHasAHealthyManager) {
  auto bare = boot(), configured = boot_configured();
  Regs r;
  r.ax = 0x4600;
  int_call(*bare, 0x67, r);
  EXPECT_TRUE(r.carry());  // nothing on the vector
  r = Regs();
  r.ax = 0x4600;
  int_call(*configured, 0x67, r);
  EXPECT_EQ(r.ax, 0x0040);
  r = Regs();
  r.ax = 0x4200;
  int_call(*configured, 0x67, r);
  EXPECT_EQ(r.ah(), 0);
  EXPECT_EQ(r.bx, r.dx);  // every page free
  EXPECT_EQ(state_named<RexxCaller>(*configured, rexx_caller_key), nullptr);
}
