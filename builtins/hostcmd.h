// Host commands of quill: the environments, the command processor, and the data queue as a
// command's input and output (also for external functions, whose output is their value).
#pragma once

#include "values/lstr.h"

// Runs a host command in an environment (null: the default). Sets RC, traces a failing
// command and raises ERROR when it is trapped; returns the return code.
int RxExecuteCmd(const Lstr *command, const Lstr *environment);

// Finds and removes the queue markers of a command: *input 1 for a leading "STACK>", *output
// 1 (FIFO) or 2 (LIFO) for a trailing "(FIFO", ">FIFO", "(LIFO", ">LIFO", "(STACK" or
// ">STACK". Commands shorter than 7 characters are left alone.
void chkcmd4stack(Lstr *command, int *input, int *output);

// Runs a command through the command processor: with input, the top queue buffer becomes its
// standard input; with output, its standard output goes to the queue (1 FIFO, 2 LIFO), or
// into result as one text less one final line feed when result is given.
int RxRedirectCmd(Lstr *command, int input, int output, Lstr *result);
