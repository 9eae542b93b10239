// The machine of the real-mode build and the built-ins that reach it: INTR (a software
// interrupt with a register text), PORT (an I/O port byte) and STORAGE (bytes at a linear
// address, or the free conventional memory). The machine is the simulated PC, booted the first
// time a program needs it; its memory holds 1 MiB + 64 KiB. Addresses above that belong to
// ADDR, which names variables there.
#pragma once

#include <cstdint>

namespace pc {
struct Machine;
}

// The machine, booted on first use.
pc::Machine &RxMachine();

void R_intr(int32_t code);
void R_port(int32_t code);
void R_storage(int32_t code);

// The value of INTR for a register block (AX BX CX DX BP SI DI DS ES FLAGS) after the
// interrupt: each register as "AX=0000 " and so on, then "FLAGS=" and the letters of
// "C-P-A-ZSTIDO" for the flag bits 0 to 11 that are set. out holds at least 96 bytes.
int RxRegisterText(const uint16_t block[10], char *out);
// Reads the register text of INTR into a block: for each of AX= ... ES= its first occurrence
// and the hexadecimal number behind it; FLAGS stays 0. text is upper case and NUL-terminated.
void RxRegisterBlock(const char *text, uint16_t block[10]);
