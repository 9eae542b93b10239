// The variable store: scopes of seven trees, simple and compound variables and stems, lookup
// through the literal pool's per-symbol caches or by name, DROP, EXPOSE, stem assignment, the
// special variables RC and SIGL, the named pools (SYSTEM is the environment) and the listing.
#pragma once

#include <cstdint>

#include "interp/bintree.h"
#include "interp/frames.h"
#include "interp/literals.h"
#include "values/lstr.h"

// One variable. The value comes first, so a Variable* is also a pointer to its value.
struct Variable {
  Lstr value;
  Scope* stem;  // the elements of a stem variable (tail-hashed); null otherwise
  int32_t exposed;  // -1: belongs only to the scope that holds it; else the level of the
      // frame whose scope owns it, shared into a procedure by EXPOSE
};

// The tree of a name: hashchar of its first byte.
extern int32_t hashchar[256];

// The tail being resolved (RxTailText), the stem name it belongs to, and the value of the
// last compound variable found unset (the stem's default, or the stem name followed by the
// tail). Set by every lookup of a compound name; RxVarAdd and RxVarDel of a compound use the
// last lookup's. A tail that is one whole number gets its text only when it is read.
Lstr* RxTailText();
extern const Lstr* varname;
extern Lstr stemvaluenotfound;

void RxInitVariables();
void RxDoneVariables();

// Scopes are made with new; RxScopeFree releases every variable (the trees stay, empty), and
// the owner then deletes the scope.
Scope* RxScopeMalloc();
void RxScopeFree(Scope* scope);
// A stem's elements are found through an index of their own, and the element scope's trees are
// brought up to date only when they are needed: RxScopeBuild does that (RxReadVarTree does it
// itself); a walk of the trees must come after it. RxElementFind finds an element by its tail
// (null when there is none).
void RxScopeBuild(Scope* scope);
BinLeaf* RxElementFind(Scope* elements, const Lstr* tail);
// Release routine of scope leaves: frees an own record, hands a shared one back to its owner.
void RxVarFree(void* variable);

// Lookup through a symbol's pool leaf. Found: the variable's leaf, *found 1 (a simple symbol's
// cache is filled). Not found: *found 0 and, for a compound symbol whose stem exists, the
// stem's leaf, else null. Rx_id keys the caches and VarScope resolves the tails.
BinLeaf* RxVarFind(Scope* scope, BinLeaf* symbol, int* found);
// The loop's cache hit: the variable leaf cached on a symbol's pool leaf for the activation id
// (never -1), else null. Only simple symbols' caches are ever filled, so a compound symbol
// never hits and goes through RxVarFind.
inline BinLeaf* RxCacheHit(BinLeaf* symbol, int32_t id) {
  auto* c = static_cast<LookupCache*>(symbol->value);
  return c->id == id ? c->slot()[0] : nullptr;
}

// RxVarFind for reading the value: the variable's value, or null when there is none; then
// *stem is, for a compound symbol, its stem's leaf (null when there is none yet), else null.
// Unlike the lookups that answer with leaves, it makes no leaf for an element that has none.
Lstr* RxVarValue(Scope* scope, BinLeaf* symbol, BinLeaf** stem);

// The same for a name string (already upper case); no cache is read or written.
BinLeaf* RxVarFindOld(Scope* scope, const Lstr* name, int* found);

// Creates the variable just looked up and not found: a simple one under the symbol's name, or
// an element under the last lookup's tail (creating the stem when stem is null). Returns its
// leaf. RxVarAddName takes the name as a string (after RxVarFindOld).
BinLeaf* RxVarAdd(Scope* scope, BinLeaf* name, int compound, BinLeaf* stem);
BinLeaf* RxVarAddName(Scope* scope, const Lstr* name, int compound, BinLeaf* stem);
// The variable a symbol names, as the target of an assignment: found, or created empty (an
// element in one walk of its tree). Unlike RxVarFind it leaves stemvaluenotfound alone.
BinLeaf* RxVarCreate(Scope* scope, BinLeaf* symbol);
// The value of the variable RxVarCreate gives, without making a leaf for an element.
Lstr* RxVarTarget(Scope* scope, BinLeaf* symbol);

// Assigns a copy of value, creating the variable when missing. The store never keeps a
// reference to a value passed in, so arguments and results handed over are always copies.
void RxVarSet(Scope* scope, BinLeaf* symbol, const Lstr* value);

// DROP of a variable just found through its symbol, or by name; and of every word of a list.
void RxVarDel(Scope* scope, BinLeaf* symbol, BinLeaf* variable);
void RxVarDelOld(Scope* scope, const Lstr* name, BinLeaf* variable);
void RxVarDelInd(Scope* scope, const Lstr* list);

// PROCEDURE EXPOSE of one name into the routine's new scope, from the caller's.
void RxVarExpose(Scope* scope, BinLeaf* symbol);

// Gives every existing element of the stem the stem's value (after the stem was assigned).
void RxScopeAssign(BinLeaf* stem);

// RC (0) or SIGL (1) := n, in the current frame's scope (VarScope).
enum : int { SPECIAL_RC = 0, SPECIAL_SIGL = 1 };
void RxSetSpecialVar(int which, int32_t n);

// Named pools. A pool that is a whole number is a procedure level (negative: counted back from
// the current one). Results: 0 done, 70 not found or refused, 80 no such pool or level.
using RxPoolGetFn = int (*)(const Lstr* name, Lstr* out);
using RxPoolSetFn = int (*)(const Lstr* name, const Lstr* value);
enum : int { POOL_OK = 0, POOL_NOTFOUND = 70, POOL_NOPOOL = 80 };
int RxRegPool(const char* name, RxPoolGetFn get, RxPoolSetFn set);
int RxPoolGet(const Lstr* pool, const Lstr* name, Lstr* out);
int RxPoolSet(const Lstr* pool, const Lstr* name, const Lstr* value);  // empty name: 40.0

// The SYSTEM pool: the process environment. Get answers 0, or 1 (out emptied) when the
// variable is not set; set answers 0, or 1 when the name or value cannot be stored. Setting
// an empty value removes the variable.
int SystemPoolGet(const Lstr* name, Lstr* out);
int SystemPoolSet(const Lstr* name, const Lstr* value);

// The listing used by VARDUMP: one line per variable, name="value", in tree order; elements
// follow their stem, prefixed by the stem's name. Modes: 0 plain, 1 each line led by the
// variable's depth in its tree, 2 values in hexadecimal followed by x.
enum : int { VARLIST_PLAIN = 0, VARLIST_DEPTH = 1, VARLIST_HEX = 2 };
void RxReadVarTree(Lstr* out, Scope* scope, BinLeaf* prefix, int mode);
void RxScanVarTree(Lstr* out, BinLeaf* leaf, BinLeaf* prefix, int depth, int mode);
void RxVar2Str(Lstr* out, BinLeaf* variable, int mode);
