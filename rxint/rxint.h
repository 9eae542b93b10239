// The REXX-interrupt client that PANELKIT, DIRSCAN, LINEPIPE and VARVAULT share: finding the
// interrupt of the resident REXX through the "RXINT" setting, and issuing a software interrupt
// with all eight registers of a register block.  The requests themselves are the callers'.
#pragma once

#include <cstdint>

#include "platform/machine.h"

namespace rxint {

using pc::Machine;
using pc::RegBlock;

// What the locator found.
enum RxStatus : uint8_t {
  RX_PRESENT = 0,  // the resident REXX answers on the interrupt
  RX_BAD_SETTING = 1,  // the "RXINT" setting is not two hexadecimal digits of 40h or more
  RX_FOREIGN = 2,  // the interrupt belongs to another program
  RX_NOT_LOADED = 3,  // the vector is empty: the interrupt manager is not loaded
};

constexpr uint8_t kDefaultInterrupt = 0x60;
// The setting's name with its equals sign; its first five characters are also the signature
// that the resident REXX's handler carries three bytes into its code.
constexpr char kSetting[] = "RXINT=";
constexpr uint16_t kSignatureOffset = 3;

// Walks the environment of the PSP at psp_seg and checks the vector it names: the status in
// the low byte, the interrupt number in the high byte.
uint16_t rxint_scan(Machine& m, uint16_t psp_seg);
// The same for the running program: returns the interrupt number and stores the status.  The
// number means something for statuses 0, 2 and 3.
uint16_t rxint_locate(Machine& m, uint8_t& status);

// Error number (101 to 103) and text of a failing status; the text of 103 has two lines.
struct RxError {
  int number;
  const char* text;
};
RxError rxint_error(uint8_t status);

// Issues interrupt n with AX, BX, CX, DX, SI, DI, DS and ES from `in` and stores all eight
// back into `out` (which may be `in`).  Returns the flags as they stood after the interrupt.
// The handler is taken from the vector table itself, and INT 25h and 26h, which return with
// their flags left on the stack, leave the stack as balanced as every other interrupt.
uint16_t int_call(Machine& m, int n, const RegBlock& in, RegBlock& out);

}  // namespace rxint
