// Binary search trees keyed by Lstr in _Lstrcmp order, with rebuilds that keep them shallow.
// A tree carries no balance data per leaf: an insertion deeper than the tree's limit rebuilds
// one ancestor subtree on its path that is out of weight balance, perfectly balanced (for a
// chain, the whole tree), which keeps the tree logarithmic also for keys arriving in order.
#include "interp/bintree.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "values/number.h"
#include "values/recpool.h"

namespace {

// A leaf with room behind it for a short key, in one record: the search compares the key it
// meets without a second memory access. Longer keys have a buffer of their own. The record is
// cut from the same blocks as the variable and value made with it, right behind them.
struct LeafSlot {
  BinLeaf leaf;
  char key[64 - sizeof(BinLeaf)];
};
constexpr uint32_t kInlineKey = sizeof(LeafSlot::key) - 1;  // capacity, besides the final byte
static_assert(sizeof(LeafSlot) == 64 && kInlineKey >= 15);
static_assert(alignof(LeafSlot) % BIN_LEAF_ALIGN == 0);

inline char *SlotKey(BinLeaf *leaf) { return reinterpret_cast<LeafSlot *>(leaf)->key; }

// Gives a new leaf its key: copied into the slot when short (a taken buffer is then freed),
// else the taken buffer itself or a copy in a buffer of its own.
void SetKey(BinLeaf *leaf, Lstr *key, bool take) {
  if (key->len <= kInlineKey) {
    leaf->key = Lstr{SlotKey(leaf), key->len, kInlineKey, key->type};
    Lcopybytes(leaf->key.buf, key->buf, key->len);
    leaf->key.buf[key->len] = '\0';
    if (take) Lfreebuf(key);
  } else {
    std::memset(SlotKey(leaf), 0, sizeof(LeafSlot::key));  // read, though unused, by searches
    if (take) {
      leaf->key = *key;
      *key = Lstr{};
    } else {
      Lstrcpy(&leaf->key, key);
    }
  }
}

void FreeKey(BinLeaf *leaf) {
  if (leaf->key.buf != SlotKey(leaf)) Lfreebuf(&leaf->key);
}

// Leaves come from a pool of records, so that the leaves of a tree made one after another lie
// close together and making or freeing one is a few instructions.
constinit RecordPool leaves(sizeof(LeafSlot), alignof(LeafSlot));

// A new leaf's record; no memory left for one is error 5, like every value that cannot be made.
LeafSlot *NewSlot() {
  try {
    return new (leaves.Take()) LeafSlot;
  } catch (const std::bad_alloc &) { Lraise(5, 0); }
}
BinLeaf *NewLeaf() { return &NewSlot()->leaf; }
void FreeLeaf(BinLeaf *leaf) { leaves.Give(reinterpret_cast<LeafSlot *>(leaf)); }

// Scratch list of leaves in key order for rebuilds, kept between them.
thread_local std::vector<BinLeaf *> order;

// Deeper paths than this are not followed leaf by leaf: the whole tree is rebuilt instead.
constexpr int kPathMax = BIN_PATHMAX;

// Changes of the shape of any tree, which make every recorded spot stale.
uint64_t changes = 0;

// A subtree is out of weight balance when one child holds more than two thirds of it.
bool OutOfBalance(size_t child, size_t whole) { return 3 * child > 2 * whole; }

// Flattens a subtree into a list in key order linked through right, by rotations, so that
// neither memory nor deep recursion is needed. Returns the first leaf.
BinLeaf *LeafBalance(BinLeaf *subtree) {
  BinLeaf *head = subtree;
  BinLeaf **link = &head;  // the link that points at the leaf under inspection
  while (BinLeaf *leaf = *link) {
    if (BinLeaf *l = leaf->left) {  // rotate right: the left child moves up
      leaf->left = l->right;
      l->right = leaf;
      *link = l;
    } else {
      link = &leaf->right;
    }
  }
  return head;
}

// Builds a balanced subtree from the next n leaves of the list at *next: leaf n/2 + 1
// becomes the root over the first n/2 and the rest (of two leaves, the first is the root).
// Its height is the bit length of n.
BinLeaf *LeafConstruct(BinLeaf **next, size_t n) {
  BinLeaf *root;
  switch (n) {
    case 0: return nullptr;
    case 1:
      root = *next;
      *next = root->right;
      root->left = root->right = nullptr;
      return root;
    case 2:
      root = *next;
      *next = root->right->right;
      root->left = nullptr;
      root->right->left = root->right->right = nullptr;
      return root;
    default: break;
  }
  size_t b = n / 2;
  BinLeaf *left = LeafConstruct(next, b);
  root = *next;
  *next = root->right;
  root->left = left;
  root->right = LeafConstruct(next, n - b - 1);
  return root;
}

BinLeaf *Rebuild(BinLeaf *subtree, size_t n) {
  BinLeaf *list = LeafBalance(subtree);
  return LeafConstruct(&list, n);
}

void ResetEmpty(BinTree *tree) {
  tree->root = nullptr;
  tree->items = 0;
  tree->maxdepth = 0;
  tree->balancedepth = BIN_BALANCEDEPTH;
}

// Appends the leaves of a subtree to order, in key order or (backwards) in reverse key order,
// giving up (false) as soon as order holds more than limit leaves.
bool Collect(BinLeaf *leaf, size_t limit, bool backwards) {
  while (leaf) {
    if (!Collect(backwards ? leaf->right : leaf->left, limit, backwards)) return false;
    if (order.size() >= limit) return false;
    order.push_back(leaf);
    leaf = backwards ? leaf->left : leaf->right;
  }
  return true;
}

// Builds a balanced subtree from n leaves in key order, with the shapes of LeafConstruct.
BinLeaf *Construct(BinLeaf *const *list, size_t n) {
  if (n == 0) return nullptr;
  if (n == 1) {
    list[0]->left = list[0]->right = nullptr;
    return list[0];
  }
  if (n == 2) {
    list[0]->left = nullptr;
    list[0]->right = list[1];
    list[1]->left = list[1]->right = nullptr;
    return list[0];
  }
  size_t b = n / 2;
  BinLeaf *root = list[b];
  root->left = Construct(list, b);
  root->right = Construct(list + b + 1, n - b - 1);
  return root;
}

// After an insertion below too many ancestors: path[0..depth] runs from the root to the new
// leaf. The search climbs from the leaf to the first ancestor out of weight balance and on
// through the ancestors above it that are out of balance too, and rebuilds the highest of
// them: for a chain that is the whole tree. The leaves met on the way are gathered once, in
// key order: those after the path's subtree at the end of order, those before it (backwards)
// from where the path's part ends, so the count that finds the subtree to rebuild also lists
// it. Above the first ancestor found, a subtree beside the path is gathered only as far as
// needed to tell that its parent is in balance. When the path has no ancestor out of balance
// it is deep only because the tree is large, and the limit rises to its depth instead.
void Rebalance(BinTree *tree, BinLeaf *const *path, int depth) {
  // order: [before, in reverse key order][after, in key order], kept as two lists.
  thread_local std::vector<BinLeaf *> before;
  order.clear();
  before.clear();
  size_t size = 1;  // leaves under path[j + 1]
  int best = -1;
  size_t bestbefore = 0, bestafter = 0;
  try {
    order.push_back(path[depth]);
    for (int j = depth - 1; j >= 0; --j) {
      BinLeaf *a = path[j];
      bool fromleft = a->left == path[j + 1];
      // a is out of balance when the path side holds more than two thirds of it, that is when
      // the other side has fewer than about half as many leaves.
      size_t limit = best >= 0 ? (size + 1) / 2 : SIZE_MAX;
      std::vector<BinLeaf *> &side = fromleft ? order : before;
      size_t mark = side.size();
      side.push_back(a);
      order.swap(side);  // Collect appends to order
      bool in = Collect(fromleft ? a->right : a->left,
                        limit == SIZE_MAX ? SIZE_MAX : mark + 1 + limit, !fromleft);
      order.swap(side);
      if (!in) break;
      size_t n = side.size() - mark - 1;
      size_t whole = size + 1 + n;
      if (OutOfBalance(size, whole)) {
        best = j;
        bestbefore = before.size();
        bestafter = order.size();
      } else if (best >= 0) {
        break;
      }
      size = whole;
    }
  } catch (const std::bad_alloc &) {
    return;  // no room to list the leaves: the tree stays as it is, deep but sound
  }
  if (best < 0) {
    tree->balancedepth = depth;
    return;
  }
  if (best == 0 && bestbefore + bestafter != static_cast<size_t>(tree->items)) {
    BinBalance(tree);  // cannot happen: the root's subtree is the whole tree
    return;
  }
  // The subtree's leaves in key order: before (reversed), then the start of order.
  size_t n = bestbefore + bestafter;
  try {
    before.resize(bestbefore);
    std::reverse(before.begin(), before.end());
    before.insert(before.end(), order.begin(), order.begin() + static_cast<ptrdiff_t>(bestafter));
  } catch (const std::bad_alloc &) { return; }
  BinLeaf *sub = Construct(before.data(), n);
  if (best == 0) {
    tree->root = sub;
    auto levels = static_cast<int32_t>(std::bit_width(static_cast<uint32_t>(tree->items)));
    tree->maxdepth = levels;
    tree->balancedepth = levels + 8;
  } else {
    BinLeaf *parent = path[best - 1];
    (parent->left == path[best] ? parent->left : parent->right) = sub;
  }
}

void DisposeSubtree(BinTree *tree, BinLeaf *leaf, BinRelease release) {
  changes++;
  while (leaf) {
    DisposeSubtree(tree, leaf->left, release);
    BinLeaf *right = leaf->right;
    FreeKey(leaf);
    if (release && leaf->value) release(leaf->value);
    FreeLeaf(leaf);
    tree->items--;
    leaf = right;
  }
}

int32_t Levels(const BinLeaf *leaf) {
  return leaf ? 1 + std::max(Levels(leaf->left), Levels(leaf->right)) : 0;
}

}  // namespace

namespace {

// The order of one search key against the keys of the leaves on its way down: _Lstrcmp's.
class TextOrder {
 public:
  explicit TextOrder(const Lstr *key) : key_(key) {}
  int operator()(const BinLeaf *leaf) const { return _Lstrcmp(key_, &leaf->key); }

 private:
  const Lstr *key_;
};

// The same order for a key of at most eight bytes in a buffer of eight or more. Every leaf's
// key has a buffer of at least sixteen bytes (its slot, or a heap buffer of capacity 16n - 1),
// so the key is compared with any leaf's key as one word masked to the shorter length.
class WordOrder {
 public:
  static bool Fits(const Lstr *key) { return key->len <= 8 && key->maxlen >= 7; }
  explicit WordOrder(const Lstr *key) : key_(key), bytes_(Lword(key->buf)) {}
  int operator()(const BinLeaf *leaf) const {
    uint32_t len = leaf->key.len;
    uint32_t n = key_->len < len ? key_->len : len;
    uint64_t mask = kMasks[n];
    // A short key lies in the leaf's own slot: its bytes are read from there at once, in
    // parallel with the key's buffer pointer rather than after it.
    const char *slot = SlotKey(const_cast<BinLeaf *>(leaf));
    uint64_t inslot = Lword(slot);
    uint64_t x = bytes_ & mask, y = (leaf->key.buf == slot ? inslot : Lword(leaf->key.buf)) & mask;
    if (x != y) return x < y ? -1 : 1;
    if (key_->len != len) return key_->len < len ? -1 : 1;
    if (key_->type != leaf->key.type) return key_->type < leaf->key.type ? -1 : 1;
    return 0;
  }

 private:
  // The first n bytes of a word read most significant byte first.
  static constexpr uint64_t kMasks[9] = {0,
                                         0xff00000000000000,
                                         0xffff000000000000,
                                         0xffffff0000000000,
                                         0xffffffff00000000,
                                         0xffffffffff000000,
                                         0xffffffffffff0000,
                                         0xffffffffffffff00,
                                         0xffffffffffffffff};
  const Lstr *key_;
  uint64_t bytes_;
};

// Runs walk with the order that suits key, so that each walk's loop is made for one order.
template <class Walk>
auto WithOrder(const Lstr *key, Walk walk) {
  return WordOrder::Fits(key) ? walk(WordOrder(key)) : walk(TextOrder(key));
}

// Searches from the root: the leaf of an equal key, or null with *link where a leaf of the
// key would hang. The leaves passed are noted in path (the first kPathMax of them) and
// counted in *depth.
template <class Order>
BinLeaf *Descend(BinTree *tree, const Order &cmp, BinLeaf **path, int *depth, BinLeaf ***link) {
  int d = 0;
  BinLeaf **at = &tree->root;
  while (BinLeaf *leaf = *at) {
    int c = cmp(leaf);
    if (c == 0) return leaf;
    if (d < kPathMax) path[d] = leaf;
    d++;
    at = c < 0 ? &leaf->left : &leaf->right;
  }
  *depth = d;
  *link = at;
  return nullptr;
}

// A new leaf with depth ancestors in a tree of items leaves (itself included) has an ancestor
// out of weight balance for certain only when depth exceeds log base 3/2 of items, that is when
// items < 1.5^depth. Shallower insertions do not search the tree for an ancestor to rebuild.
struct Powers {
  double p[kPathMax + 1];
  Powers() {
    p[0] = 1;
    for (int d = 1; d <= kPathMax; d++) p[d] = p[d - 1] * 1.5;
  }
};
const Powers kPow15;

bool SureToRebuild(int32_t items, int depth) {
  return depth >= kPathMax || static_cast<double>(items) < kPow15.p[depth];
}

// A new leaf of key (its buffer taken over, or copied) and value, in no tree.
BinLeaf *MakeLeaf(Lstr *key, void *value, bool take) {
  BinLeaf *leaf = NewLeaf();
  *leaf = BinLeaf{Lstr{}, nullptr, nullptr, value};
  try {
    SetKey(leaf, key, take);
  } catch (...) {
    FreeLeaf(leaf);
    throw;
  }
  return leaf;
}

// Hangs leaf at link, below the depth ancestors in path, and rebuilds when it went too deep.
void Link(BinTree *tree, BinLeaf **link, BinLeaf **path, int depth, BinLeaf *leaf) {
  *link = leaf;
  changes++;
  tree->items++;
  if (depth > tree->maxdepth) tree->maxdepth = depth;
  if (depth > tree->balancedepth && SureToRebuild(tree->items, depth)) {
    if (depth >= kPathMax) {
      BinBalance(tree);
    } else {
      path[depth] = leaf;
      Rebalance(tree, path, depth);
    }
  }
}

// A new leaf of key and value hung at link (see MakeLeaf and Link).
BinLeaf *Hang(BinTree *tree, BinLeaf **link, BinLeaf **path, int depth, Lstr *key, void *value,
              bool take) {
  BinLeaf *leaf = MakeLeaf(key, value, take);
  Link(tree, link, path, depth, leaf);
  return leaf;
}

// The walk of BinAdd and BinFindAdd: the leaf of an equal key, or a new one that takes key's
// buffer over (take) or holds a copy of key, and value; *added tells which.
BinLeaf *Insert(BinTree *tree, Lstr *key, void *value, bool take, bool *added) {
  BinLeaf *path[kPathMax + 1];
  int depth = 0;  // ancestors of the new leaf
  BinLeaf **link = nullptr;
  BinLeaf *found = WithOrder(
      key, [&](const auto &cmp) { return Descend(tree, cmp, path, &depth, &link); });
  *added = !found;
  if (found) return found;
  return Hang(tree, link, path, depth, key, value, take);
}

}  // namespace

namespace {

// The first leaf of an empty tree, hung as Link hangs a leaf at depth 0. A routine's scope
// mostly holds a variable or two, each the only one of its tree: this is most insertions.
BinLeaf *AddRoot(BinTree *tree, Lstr *key, void *value, bool take) {
  BinLeaf *leaf = MakeLeaf(key, value, take);
  tree->root = leaf;
  changes++;
  tree->items++;
  return leaf;
}

}  // namespace

BinLeaf *BinAdd(BinTree *tree, Lstr *key, void *value) {
  if (!tree->root) return AddRoot(tree, key, value, true);
  bool added;
  return Insert(tree, key, value, true, &added);
}

BinLeaf *BinFindAdd(BinTree *tree, const Lstr *key, bool *added) {
  if (!tree->root) {
    *added = true;
    return AddRoot(tree, const_cast<Lstr *>(key), nullptr, false);
  }
  return Insert(tree, const_cast<Lstr *>(key), nullptr, false, added);
}

BinLeaf *BinFind(const BinTree *tree, const Lstr *key) {
  return WithOrder(key, [tree](const auto &cmp) {
    BinLeaf *leaf = tree->root;
    while (leaf) {
      int c = cmp(leaf);
      if (c == 0) return leaf;
      leaf = c < 0 ? leaf->left : leaf->right;
    }
    return leaf;
  });
}

BinLeaf *BinFindSpot(BinTree *tree, const Lstr *key, BinSpot *spot) {
  int depth = 0;
  BinLeaf **link = nullptr;
  BinLeaf *found = WithOrder(
      key, [&](const auto &cmp) { return Descend(tree, cmp, spot->path, &depth, &link); });
  spot->tree = nullptr;
  if (found) return found;
  if (depth > kPathMax) return nullptr;  // too deep to record: the add walks again
  Lstrcpy(&spot->key, key);
  spot->tree = tree;
  spot->stamp = changes;
  spot->link = link;
  spot->depth = depth;
  return nullptr;
}

BinLeaf *BinAddSpot(BinTree *tree, const Lstr *key, void *value, BinSpot *spot) {
  BinTree *at = spot->tree;
  spot->tree = nullptr;  // used once
  if (at == tree && spot->stamp == changes && _Lstrcmp(key, &spot->key) == 0)
    return Hang(tree, spot->link, spot->path, spot->depth, const_cast<Lstr *>(key), value, false);
  bool added;
  return Insert(tree, const_cast<Lstr *>(key), value, false, &added);
}

BinLeaf *BinNewLeaf(const Lstr *key, void *value) {
  return MakeLeaf(const_cast<Lstr *>(key), value, false);
}

BinLeaf *BinNewNumberLeaf(uint32_t number, void *value) {
  LeafSlot *slot = NewSlot();
  std::memset(slot->key, 0, sizeof slot->key);
  const auto n = static_cast<uint32_t>(Lint2text(static_cast<int32_t>(number), slot->key));
  slot->leaf = BinLeaf{Lstr{slot->key, n, kInlineKey, LSTRING}, nullptr, nullptr, value};
  return &slot->leaf;
}

void BinFreeLeaf(BinLeaf *leaf) {
  FreeKey(leaf);
  FreeLeaf(leaf);
}

void BinHang(BinTree *tree, BinLeaf *leaf) {
  BinLeaf *path[kPathMax + 1];
  int depth = 0;
  BinLeaf **link = nullptr;
  leaf->left = leaf->right = nullptr;
  const BinLeaf *found = WithOrder(
      &leaf->key, [&](const auto &cmp) { return Descend(tree, cmp, path, &depth, &link); });
  if (found) return;  // the key is there already: the caller broke the rule, the tree stays
  Link(tree, link, path, depth, leaf);
}

void BinSpotFree(BinSpot *spot) {
  Lfreebuf(&spot->key);
  spot->tree = nullptr;
}

void BinDel(BinTree *tree, const Lstr *key, BinRelease release) {
  BinLeaf **link = &tree->root;
  BinLeaf *leaf;
  TextOrder cmp(key);
  while ((leaf = *link)) {
    int c = cmp(leaf);
    if (c == 0) break;
    link = c < 0 ? &leaf->left : &leaf->right;
  }
  if (!leaf) return;
  changes++;
  if (leaf->left && leaf->right) {
    // The rightmost leaf of the left subtree takes the deleted leaf's place.
    BinLeaf *parent = leaf;
    BinLeaf *repl = leaf->left;
    while (repl->right) {
      parent = repl;
      repl = repl->right;
    }
    if (parent != leaf) {
      parent->right = repl->left;
      repl->left = leaf->left;
    }
    repl->right = leaf->right;
    *link = repl;
  } else {
    *link = leaf->left ? leaf->left : leaf->right;
  }
  FreeKey(leaf);
  if (release && leaf->value) release(leaf->value);
  FreeLeaf(leaf);
  if (--tree->items == 0) ResetEmpty(tree);
}

void BinBalance(BinTree *tree) {
  changes++;
  if (!tree->root) {
    ResetEmpty(tree);
    return;
  }
  bool listed = false;
  try {
    order.clear();
    order.reserve(static_cast<size_t>(tree->items));
    listed = Collect(tree->root, SIZE_MAX, false);
  } catch (const std::bad_alloc &) {}
  if (listed && order.size() == static_cast<size_t>(tree->items)) {
    tree->root = Construct(order.data(), order.size());
  } else {
    tree->root = Rebuild(tree->root, static_cast<size_t>(tree->items));  // in place, no memory
  }
  auto levels = static_cast<int32_t>(std::bit_width(static_cast<uint32_t>(tree->items)));
  tree->maxdepth = levels;
  tree->balancedepth = levels + 8;
}

int32_t BinDisposeLeaf(BinTree *tree, BinLeaf *leaf, BinRelease release) {
  if (!leaf) return tree->items;
  if (leaf == tree->root) {
    DisposeSubtree(tree, leaf, release);
    ResetEmpty(tree);
    return 0;
  }
  // Unhook the subtree from its parent first, so that no link is left dangling.
  BinLeaf **link = &tree->root;
  while (*link && *link != leaf) {
    link = _Lstrcmp(&leaf->key, &(*link)->key) < 0 ? &(*link)->left : &(*link)->right;
  }
  if (*link) *link = nullptr;
  DisposeSubtree(tree, leaf, release);
  return tree->items;
}

void BinDisposeTree(BinTree *tree, BinRelease release) {
  if (!tree) return;
  BinDisposeLeaf(tree, tree->root, release);
  delete tree;
}

int32_t BinHeight(const BinTree *tree) { return Levels(tree->root); }
