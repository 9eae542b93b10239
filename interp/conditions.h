// Conditions of a run: the transfer to a trap label (SIGNAL ON), and HALT from the interrupt.
#pragma once

#include <cstdint>

// Conditions whose trap fired and whose handler is still running: the same condition raised
// again before the handler leaves (by SIGNAL, or a new SIGNAL ON or OFF) is not trapped again
// but handled as if no trap were set, so a handler that fails in its own way cannot loop.
extern int32_t RxCondActive;

// Index of a condition bit among a frame's five trap labels; -1 for any other value.
int RxCondIndex(int32_t kind);

// The program runs, and its current frame traps the condition (a COND_ bit) and is not
// already handling it.
bool RxTrapped(int32_t kind);

// Jumps to the current frame's trap label of the condition: SIGL := the current line, the
// loop resumes at the label with the stack at the frame's base. A label that does not exist
// raises 16.1 with its name (for SYNTAX after clearing the trap, so that 16.1 is reported).
[[noreturn]] void RxSignalCondition(int32_t kind);

// The interrupt seen by the loop: HALT when trapped, otherwise error 4.0 ends the run.
[[noreturn]] void RxHaltRaise();
