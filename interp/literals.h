// The literal pool (every literal and symbol the code refers to, interned once) and the label
// table (label records that calls and SIGNAL resolve through). Both live for the whole run.
#pragma once

#include <cstdint>

#include "interp/bintree.h"
#include "values/lstr.h"

struct BuiltinEntry;

// Per-symbol record hung on a pool leaf: lets the interpreter find a variable again without
// a tree search while the same activation runs. A simple symbol has one slot (the cached
// variable leaf); a compound symbol has parts slots: the stem's pool leaf, then the pool
// leaf of each tail component (none for an empty one). The slots follow the header.
struct LookupCache {
  int32_t id;  // activation the cached slot belongs to; -1 empty
  int32_t parts;  // 0 simple symbol (or a lone stem); else 1 + the dots of the name
  BinLeaf **slot() { return reinterpret_cast<BinLeaf **>(this + 1); }
};

// Label record, the value of a label-table leaf.
enum : int32_t {
  LABEL_DEFINED = 0,  // a label clause, SIGNAL target or condition name
  LABEL_CALLED = 1,  // entered by a call, not a built-in
  LABEL_BUILTIN = 2,  // entered by a call and found among the built-ins
  LABEL_OVERRIDDEN = 3,  // was a built-in, then a label of that name was defined
  LABEL_NOLIBRARY = 5,  // real-mode build: no library is to be tried for this routine
};
constexpr int32_t LABEL_UNDEFINED = 0xFFFF;  // offset of a label not defined yet

struct LabelRec {
  int32_t type;
  BuiltinEntry *builtin;  // built-in row for types 2 and 3
  int32_t offset;  // code offset of the label's clause, or LABEL_UNDEFINED
};

extern BinTree Litterals;  // the literal pool
extern BinTree _labels;  // the label table

// Fixed names and values that the compiler and interpreter use, interned at start-up.
extern BinLeaf *HaltStr, *OneStr, *NullStr, *ZeroStr, *ErrorStr, *ResultStr, *NoValueStr,
    *NotReadyStr, *SiglStr, *RCStr, *SyntaxStr, *SystemStr;

// Returns the pool leaf of value, interning a copy when absent (value itself is untouched).
// dotpos is the 1-based position of the first "." of a variable symbol, else 0. An integer
// that prints back exactly as written is keyed as an integer; every other text stays text.
BinLeaf *_Add2Lits(const Lstr *value, int dotpos);

// Enters the current token text into the label table: type 0 with a code offset defines a
// label (the first definition wins), type 1 with LABEL_UNDEFINED references a routine, and
// type 0 with LABEL_UNDEFINED names a SIGNAL target or condition label. Returns the leaf.
BinLeaf *_AddLabel(int32_t type, int32_t offset);

// The same for a given name rather than the current token.
BinLeaf *RxAddLabel(const Lstr *name, int32_t type, int32_t offset);

// Release routine of both trees' values (lookup caches and label records).
void RxLitFree(void *value);
