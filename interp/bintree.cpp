// Binary search trees keyed by Lstr in _Lstrcmp order, with rebuilds that keep them shallow.
// A tree carries no balance data per leaf: an insertion deeper than the tree's limit rebuilds
// one ancestor subtree on its path that is out of weight balance, perfectly balanced (for a
// chain, the whole tree), which keeps the tree logarithmic also for keys arriving in order.
#include "interp/bintree.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace {

// Deeper paths than this are not followed leaf by leaf: the whole tree is rebuilt instead.
constexpr int kPathMax = 256;

// A subtree is out of weight balance when one child holds more than two thirds of it.
bool OutOfBalance(size_t child, size_t whole) { return 3 * child > 2 * whole; }

// Adds the leaves of a subtree to n, giving up (true) as soon as n passes limit.
bool CountOver(const BinLeaf *leaf, size_t &n, size_t limit) {
  for (; leaf; leaf = leaf->right) {
    if (++n > limit) return true;
    if (CountOver(leaf->left, n, limit)) return true;
  }
  return false;
}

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
    case 0:
      return nullptr;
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
    default:
      break;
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

// After an insertion below too many ancestors: path[0..depth] runs from the root to the new
// leaf. The search climbs from the leaf to the first ancestor out of weight balance and on
// through the ancestors above it that are out of balance too, and rebuilds the highest of
// them: for a chain that is the whole tree. Above the first ancestor found, a subtree beside
// the path is counted only as far as needed to tell that its parent is in balance, so the
// search costs about as much as the rebuild it leads to. When the path has no ancestor out of
// balance it is deep only because the tree is large, and the limit rises to its depth instead.
void Rebalance(BinTree *tree, BinLeaf *const *path, int depth) {
  size_t size = 1;  // leaves under path[j + 1]
  int best = -1;
  size_t bestsize = 0;
  for (int j = depth - 1; j >= 0; --j) {
    const BinLeaf *a = path[j];
    const BinLeaf *other = a->left == path[j + 1] ? a->right : a->left;
    // a is out of balance when the path side holds more than two thirds of it, that is when
    // the other side has fewer than about half as many leaves.
    size_t limit = best >= 0 ? (size + 1) / 2 : SIZE_MAX;
    size_t n = 0;
    if (CountOver(other, n, limit)) break;
    size_t whole = size + 1 + n;
    if (OutOfBalance(size, whole)) {
      best = j;
      bestsize = whole;
    } else if (best >= 0) {
      break;
    }
    size = whole;
  }
  if (best < 0) {
    tree->balancedepth = depth;
  } else if (best == 0) {
    BinBalance(tree);
  } else {
    BinLeaf *parent = path[best - 1];
    BinLeaf *sub = Rebuild(path[best], bestsize);
    (parent->left == path[best] ? parent->left : parent->right) = sub;
  }
}

void DisposeSubtree(BinTree *tree, BinLeaf *leaf, BinRelease release) {
  while (leaf) {
    DisposeSubtree(tree, leaf->left, release);
    BinLeaf *right = leaf->right;
    Lfreebuf(&leaf->key);
    if (release && leaf->value) release(leaf->value);
    delete leaf;
    tree->items--;
    leaf = right;
  }
}

int32_t Levels(const BinLeaf *leaf) {
  return leaf ? 1 + std::max(Levels(leaf->left), Levels(leaf->right)) : 0;
}

}  // namespace

BinLeaf *BinAdd(BinTree *tree, Lstr *key, void *value) {
  BinLeaf *path[kPathMax + 1];
  int depth = 0;  // ancestors of the new leaf
  BinLeaf **link = &tree->root;
  while (BinLeaf *leaf = *link) {
    int c = _Lstrcmp(key, &leaf->key);
    if (c == 0) return leaf;
    if (depth < kPathMax) path[depth] = leaf;
    depth++;
    link = c < 0 ? &leaf->left : &leaf->right;
  }
  BinLeaf *leaf = new BinLeaf{*key, nullptr, nullptr, value};
  *key = Lstr{};
  *link = leaf;
  tree->items++;
  if (depth > tree->maxdepth) tree->maxdepth = depth;
  if (depth > tree->balancedepth) {
    if (depth >= kPathMax) {
      BinBalance(tree);
    } else {
      path[depth] = leaf;
      Rebalance(tree, path, depth);
    }
  }
  return leaf;
}

BinLeaf *BinFind(const BinTree *tree, const Lstr *key) {
  BinLeaf *leaf = tree->root;
  while (leaf) {
    int c = _Lstrcmp(key, &leaf->key);
    if (c == 0) return leaf;
    leaf = c < 0 ? leaf->left : leaf->right;
  }
  return nullptr;
}

void BinDel(BinTree *tree, const Lstr *key, BinRelease release) {
  BinLeaf **link = &tree->root;
  BinLeaf *leaf;
  while ((leaf = *link)) {
    int c = _Lstrcmp(key, &leaf->key);
    if (c == 0) break;
    link = c < 0 ? &leaf->left : &leaf->right;
  }
  if (!leaf) return;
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
  Lfreebuf(&leaf->key);
  if (release && leaf->value) release(leaf->value);
  delete leaf;
  if (--tree->items == 0) ResetEmpty(tree);
}

void BinBalance(BinTree *tree) {
  if (!tree->root) {
    ResetEmpty(tree);
    return;
  }
  tree->root = Rebuild(tree->root, static_cast<size_t>(tree->items));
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
