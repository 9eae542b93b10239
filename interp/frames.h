// Procedure frames: one record per activation (main program, routine, INTERPRET string),
// kept in the growable array _Proc and indexed by the current level _rx_proc.
#pragma once

#include <cstddef>
#include <cstdint>

#include "interp/bintree.h"
#include "values/lstr.h"

// The variables of one procedure level (or of one stem): seven trees chosen by a hash of
// the name. Made with new, released with RxScopeFree and then delete; the records come from
// a pool, since every call of a procedure makes one.
constexpr int SCOPE_TREES = 7;
struct ScopeIndex;  // the variable store's own index of a stem's elements
struct Scope {
  BinTree tree[SCOPE_TREES];
  ScopeIndex *index = nullptr;  // a stem's elements only; the trees may lag behind it
  static void *operator new(std::size_t size);  // throws std::bad_alloc
  static void operator delete(void *scope);
};

constexpr int ARG_MAX = 15;  // argument positions of a call

struct ArgBlock {
  int32_t n;  // number of argument positions
  Lstr *r;  // the result slot
  Lstr *a[ARG_MAX];  // argument i+1 at a[i]; null when omitted
};

// Kinds of activation.
enum : int32_t {
  CALL_MAIN = 0,
  CALL_ROUTINE = 1,
  CALL_FUNCTION = 2,
  CALL_INTERPRET = 3,
  CALL_TRACELINE = 4,  // INTERPRET of a line typed at an interactive-trace pause
};

// Condition bits of a frame's traps, in the order of its labels.
enum : int32_t {
  COND_ERROR = 1,
  COND_HALT = 2,
  COND_NOVALUE = 4,
  COND_NOTREADY = 8,
  COND_SYNTAX = 16,
};
constexpr int COND_COUNT = 5;

// TRACE settings: exactly one bit in a frame's trace field.
enum : int32_t {
  TRACE_A = 1,
  TRACE_C = 2,
  TRACE_E = 4,
  TRACE_I = 8,
  TRACE_L = 16,
  TRACE_N = 32,
  TRACE_O = 64,
  TRACE_R = 128,
  TRACE_S = 256,
};

constexpr int32_t NUMERIC_DIGITS = 14;  // NUMERIC DIGITS of the main program

struct ProcFrame {
  int32_t id;  // activation id; lookup caches are valid only for it
  int32_t calltype;  // CALL_...
  int32_t retpos;  // code offset where execution continues when the frame ends
  int32_t rettop;  // operand stack top restored when the frame ends
  int32_t stackbase;  // operand stack top when the frame began
  Scope *scope;  // the variables
  ArgBlock args;
  Lstr *env;  // ADDRESS environment (shared with the caller until set)
  int32_t digits;  // NUMERIC DIGITS
  int32_t fuzz;  // NUMERIC FUZZ
  int32_t form;  // NUMERIC FORM: 0 scientific, 1 engineering
  int32_t traps;  // COND_... bits of the trapped conditions
  Lstr *labels[COND_COUNT];  // trap label names: ERROR, HALT, NOVALUE, NOTREADY, SYNTAX
  int32_t codelen;  // INTERPRET: length of the code buffer before the string compiled
  int32_t clausecount;  // INTERPRET: clause records before the string compiled
  int32_t trace;  // TRACE_... setting
  int32_t interactive;  // interactive trace on (1) or off (0)
};

constexpr int32_t PROC_GROWTH = 10;  // frames added each time the array fills

extern ProcFrame *_Proc;  // the frame array
extern int32_t _Proc_size;  // frames allocated
extern int32_t _rx_proc;  // index of the current frame; -1 outside a run
extern int32_t _procidcnt;  // activation id counter

// Grows the frame array by PROC_GROWTH zeroed frames; returns 0.
int RxProcResize();
