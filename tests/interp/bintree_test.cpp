// Binary search trees: insertion, lookup, deletion, disposal and the rebuilds that keep them
// shallow, also for keys that arrive in ascending or descending order.
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "interp/bintree.h"

namespace {

std::string Text(const Lstr &s) { return std::string(s.buf, s.len); }

// Inserts a string key; returns the leaf. The key record is left to the tree.
BinLeaf *Add(BinTree *t, const std::string &k, void *value = nullptr) {
  Ltemp key;
  Lbcpy(key, k.data(), k.size());
  return BinAdd(t, key, value);
}

BinLeaf *Find(const BinTree *t, const std::string &k) {
  Ltemp key;
  Lbcpy(key, k.data(), k.size());
  return BinFind(t, key);
}

void Del(BinTree *t, const std::string &k, BinRelease release = nullptr) {
  Ltemp key;
  Lbcpy(key, k.data(), k.size());
  BinDel(t, key, release);
}

void InOrder(const BinLeaf *leaf, std::vector<std::string> &out) {
  if (!leaf) return;
  InOrder(leaf->left, out);
  out.push_back(Text(leaf->key));
  InOrder(leaf->right, out);
}

// The keys in tree order; fails the test when the order or the item count is broken.
std::vector<std::string> Keys(const BinTree &t) {
  std::vector<std::string> keys;
  InOrder(t.root, keys);
  for (size_t i = 1; i < keys.size(); i++) EXPECT_LT(keys[i - 1], keys[i]);
  EXPECT_EQ(static_cast<size_t>(t.items), keys.size());
  return keys;
}

std::string Padded(int i) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%07d", i);
  return buf;
}

int released = 0;
void CountRelease(void *) { released++; }

TEST(BinTree, NewTreeHeader) {
  BinTree t;
  EXPECT_EQ(t.root, nullptr);
  EXPECT_EQ(t.items, 0);
  EXPECT_EQ(t.maxdepth, 0);
  EXPECT_EQ(t.balancedepth, 7);
}

TEST(BinTree, NinthAscendingKeyRebuildsIntoFourLevels) {
  BinTree t;
  for (char c = '1'; c <= '8'; c++) Add(&t, std::string(1, c));
  // Eight keys in a chain: the eighth has 7 ancestors, not more than the limit.
  EXPECT_EQ(BinHeight(&t), 8);
  EXPECT_EQ(t.maxdepth, 7);
  EXPECT_EQ(t.balancedepth, 7);
  Add(&t, "9");
  EXPECT_EQ(BinHeight(&t), 4);
  EXPECT_EQ(t.maxdepth, 4);
  EXPECT_EQ(t.balancedepth, 12);
  EXPECT_EQ(Text(t.root->key), "5");
  EXPECT_EQ(Keys(t), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
  BinDisposeLeaf(&t, t.root, nullptr);
}

TEST(BinTree, BalanceShapes) {
  // Of two leaves the first is the root; of n >= 3, leaf n/2 + 1.
  struct Case {
    int n;
    const char *root;
    int height;
  } cases[] = {{1, "a", 1}, {2, "a", 2}, {3, "b", 2}, {4, "c", 3}, {7, "d", 3}, {8, "e", 4}};
  for (const Case &c : cases) {
    BinTree t;
    for (int i = 0; i < c.n; i++) Add(&t, std::string(1, static_cast<char>('a' + i)));
    BinBalance(&t);
    EXPECT_EQ(Text(t.root->key), c.root) << c.n;
    EXPECT_EQ(BinHeight(&t), c.height) << c.n;
    EXPECT_EQ(t.maxdepth, c.height) << c.n;
    EXPECT_EQ(t.balancedepth, c.height + 8) << c.n;
    EXPECT_EQ(Keys(t).size(), static_cast<size_t>(c.n));
    BinDisposeLeaf(&t, t.root, nullptr);
  }
}

TEST(BinTree, ExistingKeyIsReturnedAndCallerKeepsItsKey) {
  BinTree t;
  int first = 1, second = 2;
  BinLeaf *leaf = Add(&t, "x", &first);
  Ltemp key;
  Lscpy(key, "x");
  EXPECT_EQ(BinAdd(&t, key, &second), leaf);
  EXPECT_EQ(leaf->value, &first);
  ASSERT_NE(key->buf, nullptr);
  EXPECT_EQ(Text(key.s), "x");
  EXPECT_EQ(t.items, 1);
  // A new leaf takes the key over and leaves the record empty.
  Lscpy(key, "y");
  Add(&t, "a");
  BinLeaf *y = BinAdd(&t, key, nullptr);
  EXPECT_EQ(key->buf, nullptr);
  EXPECT_EQ(key->len, 0u);
  EXPECT_EQ(Text(y->key), "y");
  BinDisposeLeaf(&t, t.root, nullptr);
}

TEST(BinTree, KeysDifferingOnlyInTypeAreDistinct) {
  BinTree t;
  Ltemp text, number;
  Lbcpy(text, "\x01\0\0\0", 4);  // the same four bytes as the integer 1
  Licpy(number, 1);
  BinLeaf *a = BinAdd(&t, text, nullptr);
  BinLeaf *b = BinAdd(&t, number, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(t.items, 2);
  Ltemp one;
  Licpy(one, 1);
  EXPECT_EQ(BinFind(&t, one), b);
  Lscpy(one, "1");
  EXPECT_EQ(BinFind(&t, one), nullptr);
  BinDisposeLeaf(&t, t.root, nullptr);
}

TEST(BinTree, DeletingDownToEmpty) {
  BinTree t;
  Add(&t, "m");
  Add(&t, "z");
  Del(&t, "m");
  ASSERT_NE(t.root, nullptr);
  EXPECT_EQ(Text(t.root->key), "z");
  EXPECT_EQ(t.items, 1);
  Del(&t, "nosuch");
  EXPECT_EQ(t.items, 1);
  Del(&t, "z");
  EXPECT_EQ(t.root, nullptr);
  EXPECT_EQ(t.items, 0);
  EXPECT_EQ(t.balancedepth, 7);
}

TEST(BinTree, DeletingLeavesWithTwoChildren) {
  // d is replaced by c, the rightmost leaf of its left subtree (whose left child b moves up).
  BinTree t;
  for (const char *k : {"d", "a", "f", "c", "e", "g", "b"}) Add(&t, k);
  Del(&t, "d");
  EXPECT_EQ(Text(t.root->key), "c");
  EXPECT_EQ(Text(t.root->left->key), "a");
  EXPECT_EQ(Text(t.root->left->right->key), "b");
  EXPECT_EQ(Keys(t), (std::vector<std::string>{"a", "b", "c", "e", "f", "g"}));
  // The replacement is the left child itself: it takes over the right subtree only.
  Del(&t, "f");
  EXPECT_EQ(Text(t.root->right->key), "e");
  EXPECT_EQ(Text(t.root->right->right->key), "g");
  EXPECT_EQ(Keys(t), (std::vector<std::string>{"a", "b", "c", "e", "g"}));
  BinDisposeLeaf(&t, t.root, nullptr);
}

TEST(BinTree, DeleteReleasesTheValue) {
  BinTree t;
  int v;
  Add(&t, "k", &v);
  released = 0;
  Del(&t, "k", CountRelease);
  EXPECT_EQ(released, 1);
}

TEST(BinTree, DisposingTheRootKeepsTheHeaderUsable) {
  BinTree t;
  int v;
  for (int i = 0; i < 50; i++) Add(&t, Padded(i), &v);
  released = 0;
  EXPECT_EQ(BinDisposeLeaf(&t, t.root, CountRelease), 0);
  EXPECT_EQ(released, 50);
  EXPECT_EQ(t.root, nullptr);
  EXPECT_EQ(t.items, 0);
  Add(&t, "again");
  EXPECT_EQ(Keys(t), std::vector<std::string>{"again"});
  BinDisposeLeaf(&t, t.root, nullptr);
}

TEST(BinTree, DisposingASubtreeUnhooksIt) {
  BinTree t;
  for (const char *k : {"d", "b", "f", "a", "c"}) Add(&t, k);
  EXPECT_EQ(BinDisposeLeaf(&t, t.root->left, nullptr), 2);
  EXPECT_EQ(t.root->left, nullptr);
  EXPECT_EQ(Keys(t), (std::vector<std::string>{"d", "f"}));
  BinDisposeLeaf(&t, t.root, nullptr);
}

TEST(BinTree, DisposeTreeFreesTheHeader) {
  auto *t = new BinTree;
  int v;
  Add(t, "a", &v);
  Add(t, "b", &v);
  released = 0;
  BinDisposeTree(t, CountRelease);
  EXPECT_EQ(released, 2);
  BinDisposeTree(nullptr, CountRelease);
}

// Keys arriving in order must not degrade the tree into a list.
// The shape of a tree: its keys in post-order, each with its depth.
void Shape(const BinLeaf *leaf, int depth, std::string &out) {
  if (!leaf) return;
  Shape(leaf->left, depth + 1, out);
  Shape(leaf->right, depth + 1, out);
  out += std::to_string(depth) + ":" + Text(leaf->key) + " ";
}

// Leaves made apart and hung later, in some order, give the tree that BinAdd in that order
// gives: the same shapes, rebuilds, counts and limits, for ascending, descending, gap-filling
// and random keys, short and long.
TEST(BinTree, LeavesHungLaterShapeTheTreeAsAddingThemWould) {
  struct Case {
    const char *name;
    int keys;
  } cases[] = {{"ascending", 3000}, {"descending", 3000}, {"unpadded", 20000}, {"random", 20000}};
  for (const Case &c : cases) {
    std::vector<std::string> keys;
    std::mt19937 rnd(7);
    for (int i = 0; i < c.keys; i++) {
      const std::string name = c.name;
      if (name == "ascending") keys.push_back(Padded(i));
      if (name == "descending") keys.push_back(Padded(c.keys - i));
      if (name == "unpadded") keys.push_back(std::to_string(i));
      if (name == "random") keys.push_back("key of some length " + std::to_string(rnd() % 100000));
    }
    BinTree added, hung;
    std::vector<BinLeaf *> made;
    for (const std::string &k : keys) {
      if (Find(&added, k)) continue;  // each key once, as an index keeps them
      Add(&added, k);
      Ltemp key;
      Lbcpy(key, k.data(), k.size());
      BinLeaf *leaf = BinNewLeaf(key, nullptr);
      EXPECT_EQ(Text(*key.get()), k) << "the caller keeps its key";
      EXPECT_EQ(leaf->left, nullptr);
      EXPECT_EQ(reinterpret_cast<uintptr_t>(leaf) % BIN_LEAF_ALIGN, 0u);
      made.push_back(leaf);
    }
    for (BinLeaf *leaf : made) BinHang(&hung, leaf);
    std::string a, b;
    Shape(added.root, 0, a);
    Shape(hung.root, 0, b);
    EXPECT_EQ(a, b) << c.name;
    EXPECT_EQ(added.items, hung.items) << c.name;
    EXPECT_EQ(added.maxdepth, hung.maxdepth) << c.name;
    EXPECT_EQ(added.balancedepth, hung.balancedepth) << c.name;
    BinDisposeLeaf(&added, added.root, nullptr);
    BinDisposeLeaf(&hung, hung.root, nullptr);
  }
  // A leaf never hung is freed on its own.
  Ltemp key;
  Lscpy(key, "a key longer than a leaf holds in itself");
  BinFreeLeaf(BinNewLeaf(key, nullptr));
}

TEST(BinTree, OrderedInsertionsStayShallow) {
  constexpr int kKeys = 1000000;
  for (bool ascending : {true, false}) {
    BinTree t;
    for (int i = 0; i < kKeys; i++) Add(&t, Padded(ascending ? i : kKeys - 1 - i));
    EXPECT_EQ(t.items, kKeys);
    EXPECT_LE(BinHeight(&t), 40) << (ascending ? "ascending" : "descending");
    for (int i = 0; i < kKeys; i += 9973) ASSERT_NE(Find(&t, Padded(i)), nullptr);
    EXPECT_EQ(Find(&t, "x"), nullptr);
    EXPECT_EQ(Keys(t).size(), static_cast<size_t>(kKeys));
    BinDisposeLeaf(&t, t.root, nullptr);
  }
}

// Numbers as unpadded strings, as the tails of a stem filled in a loop: each new key lands
// between keys already there, so runs of keys fill the gaps and subtrees are rebuilt often.
// The leaves gathered for a rebuild, from both sides of the path, must all come back, in order.
TEST(BinTree, GapFillingInsertionsKeepEveryKey) {
  for (int kKeys : {9, 100, 5000, 200000}) {
    BinTree t;
    for (int i = 1; i <= kKeys; i++) Add(&t, std::to_string(i));
    std::vector<std::string> keys = Keys(t);
    ASSERT_EQ(keys.size(), static_cast<size_t>(kKeys)) << kKeys;
    for (int i = kKeys; i >= 1; i -= 7) ASSERT_NE(Find(&t, std::to_string(i)), nullptr) << i;
    EXPECT_LE(BinHeight(&t), 2 * std::bit_width(static_cast<unsigned>(kKeys)) + 8) << kKeys;
    BinDisposeLeaf(&t, t.root, nullptr);
  }
}

// A miss's spot lets the key be added without a second walk, but only while it still holds:
// for the same key in the same tree with no change to any tree since. Otherwise the add walks.
TEST(BinTree, SpotsOfMissesAreUsedOnlyWhileTheyHold) {
  struct Case {
    const char *name;
    const char *searched, *added;
    bool changeBetween, otherTree;
    bool empty = false;  // the tree searched is empty (its first leaf is its root)
  };
  const Case cases[] = {
      {"fresh spot", "m", "m", false, false},
      {"other key", "m", "b", false, false},
      {"tree changed", "m", "m", true, false},
      {"other tree", "m", "m", false, true},
      {"fresh spot in an empty tree", "m", "m", false, false, true},
      {"empty tree given its root", "m", "m", true, false, true},
  };
  for (const Case &c : cases) {
    BinTree t, other;
    if (!c.empty)
      for (const char *k : {"d", "h", "a", "x", "k"}) Add(&t, k);
    BinSpot spot;
    Ltemp key;
    Lscpy(key, c.searched);
    ASSERT_EQ(BinFindSpot(&t, key, &spot), nullptr) << c.name;
    if (c.changeBetween) Add(&t, "n");  // the spot of "m" now lies under "n"
    Lscpy(key, c.added);
    int v = 1;
    BinTree *into = c.otherTree ? &other : &t;
    BinLeaf *leaf = BinAddSpot(into, key, &v, &spot);
    EXPECT_EQ(Text(leaf->key), c.added) << c.name;
    EXPECT_EQ(leaf->value, &v) << c.name;
    EXPECT_EQ(Find(into, c.added), leaf) << c.name;
    ASSERT_NE(key->buf, nullptr) << c.name << ": the caller keeps its key";
    EXPECT_EQ(Keys(t).size(), (c.empty ? 0u : 5u) + (c.changeBetween ? 1u : 0u) +
                                  (c.otherTree ? 0u : 1u))
        << c.name;
    Keys(other);
    // A hit clears the spot, and an existing key is returned as BinAdd does.
    EXPECT_EQ(BinFindSpot(into, key, &spot), leaf) << c.name;
    EXPECT_EQ(BinAddSpot(into, key, nullptr, &spot), leaf) << c.name;
    EXPECT_EQ(leaf->value, &v) << c.name;
    BinSpotFree(&spot);
    BinDisposeLeaf(&t, t.root, nullptr);
    BinDisposeLeaf(&other, other.root, nullptr);
  }
}

// Random inserts and deletes against a reference set.
TEST(BinTree, MixedOperationsKeepOrderAndCount) {
  std::mt19937 rng(12345);
  BinTree t;
  std::set<std::string> ref;
  for (int step = 0; step < 40000; step++) {
    std::string k = Padded(static_cast<int>(rng() % 3000));
    if (rng() % 3 == 0) {
      Del(&t, k);
      ref.erase(k);
    } else {
      BinLeaf *leaf = Add(&t, k);
      ASSERT_EQ(Text(leaf->key), k);
      ref.insert(k);
    }
    if (step % 5000 == 0) {
      std::vector<std::string> keys = Keys(t);
      ASSERT_EQ(keys, std::vector<std::string>(ref.begin(), ref.end()));
    }
  }
  EXPECT_EQ(Keys(t), std::vector<std::string>(ref.begin(), ref.end()));
  EXPECT_LE(BinHeight(&t), 40);
  BinDisposeLeaf(&t, t.root, nullptr);
}

// Keys of every length around the eight bytes compared as one word, with bytes on both sides
// of 0x80: the trees keep unsigned byte order with a proper prefix first (the order of
// std::string), and a key in a buffer too short to be read as a word is found all the same.
TEST(BinTree, ShortAndLongKeysKeepUnsignedByteOrder) {
  const char alphabet[] = {'\0', '1', 'a', '\x7f', '\x80', '\xff'};
  std::mt19937 rng(777);
  BinTree t;
  std::set<std::string> ref;
  auto key = [&] {
    std::string k(rng() % 13, ' ');
    for (char &c : k) c = alphabet[rng() % sizeof alphabet];
    return k;
  };
  for (int step = 0; step < 20000; step++) {
    std::string k = key();
    if (rng() % 4 == 0) {
      Del(&t, k);
      ref.erase(k);
    } else {
      Add(&t, k);
      ref.insert(k);
    }
  }
  ASSERT_EQ(Keys(t), std::vector<std::string>(ref.begin(), ref.end()));
  for (int probe = 0; probe < 5000; probe++) {
    std::string k = key();
    bool present = ref.count(k) > 0;
    EXPECT_EQ(Find(&t, k) != nullptr, present);
    std::string copy = k;  // a record whose buffer is exactly the key's bytes and a final NUL
    Lstr tight{copy.data(), static_cast<uint32_t>(copy.size()), static_cast<uint32_t>(copy.size()),
               LSTRING};
    BinLeaf *leaf = BinFind(&t, &tight);
    EXPECT_EQ(leaf != nullptr, present);
    if (leaf) { EXPECT_EQ(Text(leaf->key), k); }
  }
  BinDisposeLeaf(&t, t.root, nullptr);
}

}  // namespace
