// The resident heap: one free list in address order inside the data segment, first fit,
// blocks split and merged, the heap end lowered when the last block goes. Interrupts are off
// while the lists change, since the queue service may allocate at interrupt level.
#include <exception>

#include "older/message.h"
#include "resident/galres.h"

namespace galres {

using pc::FarPtr;

namespace {

uint16_t word(Galres& g, uint16_t at) { return pc::rd16(*g.m, dataPtr(g, at)); }
void setWord(Galres& g, uint16_t at, uint16_t v) { pc::wr16(*g.m, dataPtr(g, at), v); }

// Interrupts off for the lifetime of the guard, back as they were afterwards.  Enabling them
// again takes the interrupts that came meanwhile, and a divide error among them ends the run
// from here, so the guard lets it through; while the block is left by an error already, the
// flag goes back without taking them (the next enable does).
struct NoInterrupts {
  pc::Machine& m;
  bool was;
  explicit NoInterrupts(pc::Machine& machine) : m(machine), was(pc::interrupts_enabled(machine)) {
    pc::disable_interrupts(m);
  }
  ~NoInterrupts() noexcept(false) {
    if (!was) return;
    if (std::uncaught_exceptions())
      m.interrupts = true;
    else
      pc::enable_interrupts(m);
  }
  NoInterrupts(const NoInterrupts&) = delete;
  NoInterrupts& operator=(const NoInterrupts&) = delete;
};

int levelsOf(const Galres& g) {
  const RunState& s = active() == &g ? runState : *g.parked;
  return s.callLevel + 2;
}

}  // namespace

FarPtr dataPtr(const Galres& g, uint16_t offset) { return FarPtr(g.ds, offset); }

uint16_t interpreterSp(const Galres& g, int extraLevels) {
  long top = g.installed ? g.stackTop : g.heapBase + kStartupStack;
  long sp = top - static_cast<long>(kFrameBytes) * (levelsOf(g) + extraLevels);
  return static_cast<uint16_t>(sp < 0 ? 0 : sp);
}

void resetHeap(Galres& g) {
  g.heapEnd = g.heapBase;
  g.freeList = 0;
  g.fetched = 0;
  g.envValue = 0;
}

uint16_t growHeap(Galres& g, uint32_t size) {
  if (size > 65520) return 0;
  size = (size + 1) & ~1u;
  NoInterrupts off(*g.m);
  uint32_t end = uint32_t(g.heapEnd) + size;
  if (end > 0xFFFF) return 0;
  // The bound is the interpreter's own stack, also when a service asks for the storage.
  if (g.installed && end + 508 > interpreterSp(g)) return 0;
  uint16_t old = g.heapEnd;
  g.heapEnd = static_cast<uint16_t>(end);
  return old;
}

uint16_t resMalloc(Galres& g, uint32_t size) {
  if (size > kMaxBlock) return 0;
  size = size < 4 ? 4 : (size + 1) & ~1u;
  NoInterrupts off(*g.m);
  uint16_t prev = 0;
  for (uint16_t cur = g.freeList; cur; prev = cur, cur = word(g, cur)) {
    uint16_t have = word(g, cur + 2);
    if (have < size) continue;
    uint16_t next = word(g, cur);
    uint16_t link = next;
    if (have > size + 4) {
      // The rest stays in the list in the block's place, with a header of its own.
      uint16_t rest = static_cast<uint16_t>(cur + 4 + size);
      setWord(g, rest, next);
      setWord(g, rest + 2, static_cast<uint16_t>(have - size - 4));
      link = rest;
      have = static_cast<uint16_t>(size);
    }
    if (prev)
      setWord(g, prev, link);
    else
      g.freeList = link;
    setWord(g, cur, cur);
    setWord(g, cur + 2, have);
    return static_cast<uint16_t>(cur + 4);
  }
  uint16_t at = growHeap(g, size + 4);
  if (!at) return 0;
  setWord(g, at, at);
  setWord(g, at + 2, static_cast<uint16_t>(size));
  return static_cast<uint16_t>(at + 4);
}

void resFree(Galres& g, uint16_t address) {
  int fault = 0;  // the message to report once the interrupts are back
  {
    NoInterrupts off(*g.m);
    uint16_t block = static_cast<uint16_t>(address - 4);
    // A block freed before lies inside a free block (its own, or one it was merged into).
    for (uint16_t f = g.freeList; f && !fault; f = word(g, f))
      if (address >= 4 && block >= f && uint32_t(block) < uint32_t(f) + 4 + word(g, f + 2))
        fault = 854;
    if (!fault && (address < g.heapBase + 4 || address > g.heapEnd || word(g, block) != block ||
                   uint32_t(address) + word(g, block + 2) > g.heapEnd))
      fault = 853;
    if (!fault) {
      uint16_t size = word(g, block + 2);
      uint16_t prev = 0, next = g.freeList;
      while (next && next < block) prev = next, next = word(g, next);
      if (next && uint32_t(block) + 4 + size == next) {
        size = static_cast<uint16_t>(size + 4 + word(g, next + 2));
        next = word(g, next);
      }
      setWord(g, block, next);
      setWord(g, block + 2, size);
      if (prev && uint32_t(prev) + 4 + word(g, prev + 2) == block) {
        size = static_cast<uint16_t>(word(g, prev + 2) + 4 + size);
        setWord(g, prev, next);
        setWord(g, prev + 2, size);
        block = prev;
      } else if (prev) {
        setWord(g, prev, block);
      } else {
        g.freeList = block;
      }
      if (uint32_t(block) + 4 + size == g.heapEnd) {
        // The last block goes back: it leaves the list and the heap ends where it began.
        uint16_t before = 0;
        for (uint16_t f = g.freeList; f != block; f = word(g, f)) before = f;
        if (before)
          setWord(g, before, 0);
        else
          g.freeList = 0;
        g.heapEnd = block;
      }
    }
  }
  if (fault) raiseMessage(fault);
}

uint16_t heapText(Galres& g, std::string_view text) {
  uint16_t at = resMalloc(g, uint32_t(text.size()) + 1);
  if (!at) return 0;
  pc::far_write(*g.m, dataPtr(g, at), text.data(), uint32_t(text.size()));
  pc::wr8(*g.m, dataPtr(g, static_cast<uint16_t>(at + text.size())), 0);
  return at;
}

uint16_t farSalloc(Galres& g, FarPtr text) {
  uint32_t length = pc::far_strlen(*g.m, text, 0xFFFF);
  return heapText(g, pc::far_read(*g.m, text, length));
}

}  // namespace galres
