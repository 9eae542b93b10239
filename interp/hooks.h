// What the interpreter calls through without knowing who carries it out: the built-in entry and
// its handler, the argument block of a built-in call, the name being called, and the table of
// service hooks that a function library fills at start (the way the value library takes its
// error hook). The interpreter never includes a library; a program fills the hooks once, before
// its first run, and a second build may fill them with its own table and command launcher.
#pragma once

#include <cstdint>

#include "interp/frames.h"
#include "values/lstr.h"

struct BinLeaf;

// A handler carries out one family of functions; the code tells it which one is meant. It
// reads its arguments from Rxarg and writes the value into Rxarg.r.
using BuiltinHandler = void (*)(int32_t code);

// A shortcut of a handler for its most common calls: every one of the n argument positions
// given (args[0..n) in order). It writes the value into r and answers true, or answers false
// having changed nothing but r when the call is not one it takes (an argument to convert or
// check, an unusual count, an argument that is r itself while r is written before that
// argument is read); the handler then runs as usual.
using BuiltinFast = bool (*)(Lstr *r, Lstr *const *args, int n);

struct BuiltinEntry {
  const char *name;  // upper case; null in a registered entry (its name is the tree key)
  BuiltinHandler handler;
  int32_t code;
  BuiltinFast fast = nullptr;  // null: the handler takes every call
};

// The arguments of the built-in being called: count of positions written in the call,
// result slot, argument pointers (null when omitted or beyond the count).
extern ArgBlock Rxarg;
// The name of the function being called, as the call wrote it (null outside a call).
extern const Lstr *RxCallName;

struct RxServices {
  // The built-in row or registered entry of a function name as the compiler has it (symbols
  // upper case, quoted names as written), or null: the call is then internal or external.
  BuiltinEntry *(*builtin)(const Lstr *name);
  // Runs a host command in an environment (null: the default); sets RC, traces a failing
  // command and raises ERROR when it is trapped; returns the return code.
  int (*command)(const Lstr *command, const Lstr *environment);
  // Runs a command with the top queue buffer as its input (input 1) and its output into the
  // queue (output 1 FIFO, 2 LIFO) or into result when result is given; the return code.
  int (*redirect)(Lstr *command, int input, int output, Lstr *result);
  // At the start of a run: the streams (and whatever else the library keeps per run).
  void (*start)();
  // At the end of a run, before the variables go: the streams are flushed and closed.
  void (*end)();
  // Last at the end of a run: functions registered during it are forgotten.
  void (*dropRegistered)();
  // The real-mode build, before a call of the routine whose label leaf is given: a routine
  // that is neither defined nor built-in may be found as a library, which the hook loads (the
  // code may move; Rxcip is kept in step).
  void (*library)(BinLeaf *label);
};

// The hooks in force. Until a library fills them, no name is a built-in, a host command is not
// run (return code -1) and the start and end of a run do nothing.
extern RxServices RxHooks;
