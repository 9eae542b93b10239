// The interrupt flag through handlers, and injected interrupts at the poll points.
#include <gtest/gtest.h>

#include "platform/bios.h"
#include "platform/machine.h"

using namespace pc;

// Tries both states of the caller's flag with and without an STI in the handler. The handler finds
// the machine's flag clear each time, while the flags in its registers show the caller's state.
TEST(InterruptFlag, HandlersRunWithItClearAndReturnRestoresIt) {
  struct {
    bool caller_if, handler_sti;
    bool saw_flag_bit, after;
  } cases[] = {{true, false, true, true},
               {true, true, true, true},
               {false, false, false, false},
               {false, true, false, false}};  // an STI inside does not reach the caller
  for (auto& c : cases) {
    auto m = boot();
    bool seen_machine = true, seen_bit = false;
    register_routine(*m, FarPtr(0x5000, 0), [&](Machine& mm, Regs& r) {
      seen_machine = interrupts_enabled(mm);
      seen_bit = r.flags & kIF;
      if (c.handler_sti) enable_interrupts(mm);
    });
    set_vector(*m, 0x60, FarPtr(0x5000, 0));
    set_interrupt_flag(*m, c.caller_if);
    Regs r;
    // The bit passed in is the opposite of the machine's flag: 0x0202 has IF set while the machine
    // has it clear. A call that trusted the register would fail the checks below.
    r.flags = c.caller_if ? 0x0002 : 0x0202;  // the machine's flag counts, not this bit
    int_call(*m, 0x60, r);
    EXPECT_FALSE(seen_machine);
    EXPECT_EQ(seen_bit, c.saw_flag_bit);
    EXPECT_EQ(interrupts_enabled(*m), c.after);
    EXPECT_EQ(bool(r.flags & kIF), c.after);
    // A far call leaves the flag alone and shows it.
    Regs f;
    f.flags = 0;
    far_call(*m, FarPtr(0x5000, 0), f);
    // Compared with the machine's flag after the call, not with c.after: a far return restores
    // nothing, so an STI in the routine stays in force.
    EXPECT_EQ(bool(f.flags & kIF), interrupts_enabled(*m));
  }
}

// A machine with an interrupt 61h whose handler logs its AX and what it finds at 3000:0000.
struct Injected {
  // The routines and callbacks registered below capture this, so an Injected must stay at its
  // address while its machine can still run them.
  std::unique_ptr<Machine> m = boot();
  std::string log;
  Injected() {
    register_routine(*m, FarPtr(0x5000, 0), [this](Machine& mm, Regs& r) {
      log += "irq ax=" + std::to_string(r.ax) + " text=" + far_string(mm, FarPtr(0x3000, 0)) + ";";
      // These values reach done, which logs 0x00AA as 170, but must not leak into the registers of
      // the interrupted caller.
      r.ax = 0x00AA;
      r.bx = 0x00BB;
    });
    set_vector(*m, 0x61, FarPtr(0x5000, 0));
    register_routine(*m, FarPtr(0x5100, 0), [](Machine&, Regs&) {});  // a plain handler
    set_vector(*m, 0x62, FarPtr(0x5100, 0));
  }
  // Queues one int 61h. The bytes are placed at 3000:0000 with a closing zero so that far_string
  // knows where to stop; without text, nothing is written there. The done callback sees the
  // registers as the handler left them.
  void schedule(uint16_t ax, const std::string& text = "") {
    InjectedInterrupt irq;
    irq.vector = 0x61;
    irq.regs.ax = ax;
    if (!text.empty()) irq.bytes.push_back({FarPtr(0x3000, 0), text + '\0'});
    irq.done = [this](Machine&, const Regs& r) {
      log += "done ax=" + std::to_string(r.ax) + ";";
    };
    inject_interrupt(*m, irq);
  }
};

TEST(Injected, FireAtPollPointsWhileInterruptsAreEnabled) {
  struct {
    const char* what;
    void (*act)(Machine&);
    bool fires;
  } cases[] = {
      {"no poll point", [](Machine&) {}, false},
      {"a poll call", [](Machine& m) { poll_interrupts(m); }, true},
      {"a poll call with IF clear",
       [](Machine& m) {
         disable_interrupts(m);
         poll_interrupts(m);
       },
       false},
      {"STI after CLI",
       [](Machine& m) {
         disable_interrupts(m);
         poll_interrupts(m);
         // Setting the flag is itself a poll point: the poll before it fires nothing, and the
         // waiting interrupt goes off here.
         enable_interrupts(m);
       },
       true},
      {"a handler returning",
       [](Machine& m) {
         Regs r;
         // The handler of 62h does nothing, so the firing comes from its return, once the caller's
         // flag is back on.
         int_call(m, 0x62, r);
       },
       true},
      {"a far-called routine returning",
       [](Machine& m) {
         Regs r;
         far_call(m, FarPtr(0x5100, 0), r);
       },
       true},
      {"a port read", [](Machine& m) { port_in(m, 0x3DA); }, true},
      {"a key wait of the BIOS, even with the caller's IF clear",
       [](Machine& m) {
         // With a key queued the read can finish, and the interrupt must still fire on the way.
         m.bios->keys.push_back(0x1E61);
         disable_interrupts(m);
         Regs r;
         int_call(m, 0x16, r);
       },
       true},
  };
  for (auto& c : cases) {
    Injected t;
    t.schedule(6, "line");
    c.act(*t.m);
    EXPECT_EQ(t.log, c.fires ? "irq ax=6 text=line;done ax=170;" : "") << c.what;
    // An interrupt that did not fire must still be pending; being held back must not lose it.
    EXPECT_EQ(t.m->pending_irqs.empty(), c.fires) << c.what;
  }
}

TEST(Injected, HandlerInsideHoldsThemUntilItReturns) {
  Injected t;
  register_routine(*t.m, FarPtr(0x5200, 0), [&](Machine& mm, Regs&) {
    // A port read is a poll point, but here it must leave the interrupt queued. It fires when int
    // 63h returns and the flag is set again.
    port_in(mm, 0x61);  // IF is clear inside an interrupt handler
    t.log += mm.pending_irqs.empty() ? "fired inside;" : "pending inside;";
  });
  set_vector(*t.m, 0x63, FarPtr(0x5200, 0));
  t.schedule(1);
  Regs r;
  int_call(*t.m, 0x63, r);
  EXPECT_EQ(t.log, "pending inside;irq ax=1 text=;done ax=170;");
}

TEST(Injected, InOrderOneAtATimeAndTheCallerKeepsItsRegisters) {
  Injected t;
  t.schedule(1, "first");
  t.schedule(2, "second");
  Regs caller;
  caller.ax = 0x1234;
  caller.bx = 0x5678;
  int_call(*t.m, 0x62, caller);
  // Both are queued before either runs, yet the first handler reads "first". The text is therefore
  // written when its interrupt is delivered; writing it at injection would let "second" overwrite
  // it.
  EXPECT_EQ(t.log, "irq ax=1 text=first;done ax=170;irq ax=2 text=second;done ax=170;");
  EXPECT_EQ(caller.ax, 0x1234);
  EXPECT_EQ(caller.bx, 0x5678);
  // An injected handler that polls again does not fire the next one inside itself.
  Injected u;
  // Registering at the same address replaces the routine set by the constructor, and vector 61h
  // already points there.
  register_routine(*u.m, FarPtr(0x5000, 0), [&](Machine& mm, Regs& r) {
    u.log += "in " + std::to_string(r.ax) + ";";
    enable_interrupts(mm);
    // Even with interrupts enabled this nested poll must return without firing, so the log shows
    // "out 1" and its done before "in 2". AX is left unchanged, hence done ax=1.
    poll_interrupts(mm);
    u.log += "out " + std::to_string(r.ax) + ";";
  });
  u.schedule(1);
  u.schedule(2);
  poll_interrupts(*u.m);
  EXPECT_EQ(u.log, "in 1;out 1;done ax=1;in 2;out 2;done ax=2;");
}

TEST(Injected, CtrlBreakIsInt1BhThenInt23h) {
  auto m = boot();
  std::string order;
  for (int n : {0x1B, 0x23}) {
    FarPtr at(0x5000, uint16_t(n * 16));
    // Each handler gets its own offset, 0x1B0 and 0x230. The loop variable n is captured by value
    // because it is gone by the time the handlers run.
    register_routine(*m, at, [&order, n](Machine& mm, Regs&) {
      order += (n == 0x1B ? "1B" : "23");
      // Bit 7 of 0040:0071 is the BIOS break flag, and it must already be set when either handler
      // runs.
      order += rd8(mm, FarPtr(0x0040, 0x0071)) & 0x80 ? " flagged;" : ";";
    });
    set_vector(*m, n, at);
  }
  // Injecting only queues the break; neither handler runs before the poll.
  inject_break(*m);
  EXPECT_EQ(order, "");
  poll_interrupts(*m);
  EXPECT_EQ(order, "1B flagged;23 flagged;");
}

TEST(Injected, HandlersThatInjectForeverHaltTheMachine) {
  auto m = boot();
  register_routine(*m, FarPtr(0x5000, 0), [](Machine& mm, Regs&) {
    InjectedInterrupt again;
    again.vector = 0x61;
    // Each run queues its successor, so the pending list would never drain by itself and the poll
    // has to end by throwing.
    inject_interrupt(mm, again);
  });
  set_vector(*m, 0x61, FarPtr(0x5000, 0));
  InjectedInterrupt first;
  first.vector = 0x61;
  inject_interrupt(*m, first);
  EXPECT_THROW(poll_interrupts(*m), MachineHalt);
  // Leaving through the exception must also empty the queue and reset the polling mark.
  EXPECT_TRUE(m->pending_irqs.empty());
  EXPECT_FALSE(m->polling);
}
