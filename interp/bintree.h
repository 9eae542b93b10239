// Name-keyed binary search trees of the interpreter (literal pool, labels, variables, pools).
// Plain unbalanced trees that are rebuilt into balance when an insertion goes too deep.
#pragma once

#include <cstdint>

#include "values/lstr.h"

// Limit of ancestors an insertion may have in a new tree before a rebuild is considered.
constexpr int32_t BIN_BALANCEDEPTH = 7;

struct BinLeaf {
  Lstr key;  // owned: the leaf took the key's buffer over
  BinLeaf *left;  // smaller keys
  BinLeaf *right;  // greater keys
  void *value;  // the owner's data
};

struct BinTree {
  BinLeaf *root = nullptr;
  int32_t items = 0;
  int32_t maxdepth = 0;  // deepest insertion since the last whole rebuild
  int32_t balancedepth = BIN_BALANCEDEPTH;  // deeper insertions trigger a rebuild
};

// Releases a leaf's data when the leaf is deleted or the tree disposed.
using BinRelease = void (*)(void *value);

// Inserts key with value unless an equal key exists, whose leaf is then returned unchanged
// (the caller keeps its key buffer). A new leaf takes the key's buffer over and leaves the
// caller's record an empty string without buffer.
BinLeaf *BinAdd(BinTree *tree, Lstr *key, void *value);
BinLeaf *BinFind(const BinTree *tree, const Lstr *key);
// Finds key in one walk, or adds a leaf for it holding a copy of the key and a null value,
// which the caller then sets (or deletes the leaf again); *added tells which happened.
BinLeaf *BinFindAdd(BinTree *tree, const Lstr *key, bool *added);
// Where a search for a key ended without finding it, so that the key can be added next
// without walking the tree again. It holds while no tree changes; BinAddSpot checks that.
constexpr int BIN_PATHMAX = 256;  // deeper paths are not followed leaf by leaf
struct BinSpot {
  BinTree *tree = nullptr;  // null: no spot
  uint64_t stamp = 0;  // the trees' change count when it was taken
  Lstr key{};  // a copy of the key searched (owned)
  BinLeaf **link = nullptr;  // where a leaf of the key would hang
  int depth = 0;  // its ancestors
  BinLeaf *path[BIN_PATHMAX + 1];
};
// BinFind that, on a miss, records the spot (a hit clears it).
BinLeaf *BinFindSpot(BinTree *tree, const Lstr *key, BinSpot *spot);
// BinAdd of a copy of key at the spot when it is that key's in that unchanged tree, else
// with an ordinary walk. Returns the leaf (the existing one, when the key is there).
BinLeaf *BinAddSpot(BinTree *tree, const Lstr *key, void *value, BinSpot *spot);
void BinSpotFree(BinSpot *spot);

// Leaves made apart from any tree, for an owner that keeps them in an index of its own and
// hangs them into their tree later. Every leaf is aligned to BIN_LEAF_ALIGN bytes, so the low
// bits of a leaf pointer are free for such an index's own use.
constexpr uintptr_t BIN_LEAF_ALIGN = 8;
// A leaf holding a copy of key and value, in no tree (both links null).
BinLeaf *BinNewLeaf(const Lstr *key, void *value);
// BinNewLeaf for a key that is the text of a number below 10^9.
BinLeaf *BinNewNumberLeaf(uint32_t number, void *value);
// Frees a leaf in no tree and its key; the value is the caller's.
void BinFreeLeaf(BinLeaf *leaf);
// Hangs a leaf made by BinNewLeaf, whose key the tree does not hold, exactly where BinAdd of
// its key would have put a new leaf, with the same rebuild after a deep insertion: a tree
// given its leaves this way in some order has the shape that BinAdd in that order gives.
void BinHang(BinTree *tree, BinLeaf *leaf);

// Removes the leaf of key, if any, releasing its data with release when both are present.
void BinDel(BinTree *tree, const Lstr *key, BinRelease release);
// Rebuilds the whole tree perfectly balanced.
void BinBalance(BinTree *tree);
// Disposes leaf and its subtree, children first; returns the items left. Disposing the
// root empties the tree and keeps the header.
int32_t BinDisposeLeaf(BinTree *tree, BinLeaf *leaf, BinRelease release);
// Disposes every leaf, then the header itself (made with new). A null tree is ignored.
void BinDisposeTree(BinTree *tree, BinRelease release);

// Levels of the tree (0 when empty), for checks and statistics.
int32_t BinHeight(const BinTree *tree);
