// The opcode table in data form, built from the one list in wordcode.h.
#include "interp/wordcode.h"

const RxOpInfo RxOpTable[OP_COUNT] = {
#define RX_OPCODE_ROW(name, operands, stack, tag, effect) \
  {#name, operands, stack, tag != 0, effect},
    RX_ALL_OPCODES(RX_OPCODE_ROW)
#undef RX_OPCODE_ROW
};

std::size_t RxOpLength(const RxWord* code, std::size_t avail) {
  if (avail == 0 || code[0] >= OP_COUNT) return 0;
  const RxOpInfo& op = RxOpTable[code[0]];
  std::size_t len = 1;
  RxWord last = 0;
  for (const char* k = op.operands; *k; k++) {
    if (*k == '*') {
      // A count read from the code: bound it by what is there before adding.
      if (last > avail - len) return 0;
      len += last;
      continue;
    }
    if (len >= avail) return 0;
    last = code[len++];
  }
  if (op.tag) {
    if (len >= avail) return 0;
    len++;
  }
  return len;
}
