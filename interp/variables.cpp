// The variable store of quill. Frames and the literal pool (with its per-symbol caches) are
// their own modules; this one keeps the variables themselves.
#include "interp/variables.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "interp/checkalloc.h"
#include "interp/interpret.h"
#include "interp/literals.h"
#include "interp/trace.h"
#include "values/arith.h"
#include "values/convert.h"
#include "values/number.h"
#include "values/recpool.h"

int32_t hashchar[256];
const Lstr* varname = nullptr;
Lstr stemvaluenotfound{};

namespace {

// The tail of the last compound lookup. A tail of one whole-number component (a.i) is first
// kept as its number alone (tailNumber, else -1), with varidx empty: a lookup that finds the
// element in the index's array needs no text. TailText() writes the digits for other readers.
Lstr varidx{};
int64_t tailNumber = -1;

Lstr* TailText() {
  if (tailNumber >= 0) {
    if (!varidx.buf || varidx.maxlen < LNUMTEXT) Lfx(&varidx, LNUMTEXT);
    varidx.len = static_cast<uint32_t>(Lint2text(static_cast<int32_t>(tailNumber), varidx.buf));
    tailNumber = -1;
  }
  return &varidx;
}

// Empties the tail (and forgets a number kept for it).
inline void ResetTail() {
  tailNumber = -1;
  varidx.len = 0;
  varidx.type = LSTRING;
}

Lstr int_varname{};  // the stem of a name looked up as a string
BinTree PoolTree;  // registered pools by upper-case name

struct RxPool {
  RxPoolGetFn get;
  RxPoolSetFn set;
};

constexpr int kTailHashBytes = 10;

// The activation whose caches are valid (Rx_id), and the scope tails are resolved in: the
// current frame's. Lookups outside a run (no scope yet) resolve tails in the scope searched.
inline int32_t CurrentId() { return Rx_id; }
inline Scope* CurrentScope(Scope* fallback) { return VarScope ? VarScope : fallback; }

inline LookupCache* CacheOf(BinLeaf* symbol) { return static_cast<LookupCache*>(symbol->value); }
inline Variable* VarOf(BinLeaf* leaf) { return static_cast<Variable*>(leaf->value); }

// A cache entry is used only for a live activation: an empty entry (id -1) never matches,
// also while a lookup runs with caching turned off.
inline BinLeaf* CachedLeaf(LookupCache* c, int32_t id) {
  return c && id != -1 && c->id == id ? c->slot()[0] : nullptr;
}
inline void FillCache(LookupCache* c, int32_t id, BinLeaf* leaf) {
  if (c && id != -1) {
    c->id = id;
    c->slot()[0] = leaf;
  }
}

// Names of variables are strings; the tree of a name is chosen by its first byte.
inline BinTree* NameTree(Scope* s, const Lstr* name) {
  return &s->tree[name->len ? hashchar[static_cast<unsigned char>(name->buf[0])] : 0];
}

// The tree of a tail: the sum of its first ten bytes modulo 7. A buffer of eight bytes or more
// has its first eight summed as one word.
inline int TailHash(const Lstr* tail) {
  const uint32_t n = tail->len < kTailHashBytes ? tail->len : kTailHashBytes;
  uint32_t sum = 0, i = 0;
  if (n && tail->maxlen >= 7) {
    i = n < 8 ? n : 8;
    uint64_t w;
    std::memcpy(&w, tail->buf, 8);
    if (i < 8) w &= (uint64_t{1} << (8 * i)) - 1;
    uint64_t pairs = (w & 0x00ff00ff00ff00ff) + ((w >> 8) & 0x00ff00ff00ff00ff);
    pairs += pairs >> 16;
    pairs += pairs >> 32;
    sum = static_cast<uint32_t>(pairs & 0xffff);
  }
  for (; i < n; i++) sum += static_cast<unsigned char>(tail->buf[i]);
  return static_cast<int>(sum % SCOPE_TREES);
}
inline BinTree* TailTree(Scope* s, const Lstr* tail) { return &s->tree[TailHash(tail)]; }

// Appends bytes to a string value kept as a reusable buffer.
inline void Append(Lstr* v, const char* p, uint32_t n) {
  if (static_cast<uint64_t>(v->len) + n > v->maxlen || !v->buf)
    Lfx(v, static_cast<uint64_t>(v->len) + n);
  Lcopybytes(v->buf + v->len, p, n);
  v->len += n;
}
inline void AppendValue(Lstr* v, const Lstr* value) {
  if (value->type == LSTRING) {
    Append(v, value->buf, value->len);
  } else if (value->type == LINTEGER) {  // its digits, written in place
    if (static_cast<uint64_t>(v->len) + LNUMTEXT > v->maxlen || !v->buf)
      Lfx(v, static_cast<uint64_t>(v->len) + LNUMTEXT);
    int32_t i;
    std::memcpy(&i, value->buf, sizeof i);
    v->len += static_cast<uint32_t>(Lint2text(i, v->buf + v->len));
  } else {
    Lview t(value);
    Append(v, t.p, t.n);
  }
}
inline void Reset(Lstr* v) {
  v->len = 0;
  v->type = LSTRING;
}

// stem name followed by the tail: what an unset element reads as.
void StemAndTail(Lstr* out, const Lstr* stem, const Lstr* tail) {
  Reset(out);
  AppendValue(out, stem);
  Append(out, tail->buf, tail->len);
}

// A string copy of any value (not out itself), upper-cased.
void UpperName(Lstr* out, const Lstr* name) {
  Reset(out);
  AppendValue(out, name);
  for (uint32_t i = 0; i < out->len; i++)
    out->buf[i] = static_cast<char>(l2u[static_cast<unsigned char>(out->buf[i])]);
}

// The position of the stem's dot of a compound name (a "." before the last byte), or -1.
int StemDot(const char* p, uint32_t n) {
  const void* dot = n > 1 ? std::memchr(p, '.', n - 1) : nullptr;
  return dot ? static_cast<int>(static_cast<const char*>(dot) - p) : -1;
}

// Variable records: from a pool of records (a stem may hold millions), or through the checking
// allocator when it is built in, so that it still lists them.
#ifdef QUILL_CHECKALLOC
void* TakeVariable() { return RxMalloc(sizeof(Variable), "Variable"); }
void GiveVariable(Variable* v) { RxFree(v); }
#else
constinit RecordPool variables(sizeof(Variable), alignof(Variable));
void* TakeVariable() {
  try {
    return variables.Take();
  } catch (const std::bad_alloc&) { return nullptr; }
}
void GiveVariable(Variable* v) { variables.Give(v); }
#endif

Variable* NewVariable(bool withbuffer) {
  void* storage = TakeVariable();
  if (!storage) Lraise(5, 0);
  auto* v = new (storage) Variable{Lstr{}, nullptr, -1};
  if (withbuffer) {
    try {
      Lfx(&v->value, 0);
    } catch (...) {
      GiveVariable(v);
      throw;
    }
  }
  return v;
}

// Adds the record under a copy of key to a tree of names; a record the tree did not take (the
// name was there already) is released.
BinLeaf* AddRecord(BinTree* tree, const Lstr* key, Variable* v) {
  BinLeaf* leaf;
  bool added;
  try {
    leaf = BinFindAdd(tree, key, &added);
  } catch (...) {
    RxVarFree(v);
    throw;
  }
  if (added)
    leaf->value = v;
  else
    RxVarFree(v);
  return leaf;
}

}  // namespace

// ---- the elements' index --------------------------------------------------------------------

// A stem's elements are found through an index by tail rather than by walking the seven trees:
// tails that are plain whole numbers (the usual a.i) in an array by number, as long as the
// numbers lie densely enough, the others in a hash table of their leaves. An element of the
// array gets no leaf until one is needed (a lookup that hands out leaves, or the trees): the
// array holds its variable record alone, which is all that reading and assigning it touch. The
// trees are what listings show; they are brought up to date only when one is needed, by
// hanging the elements added since then in the order they were added, so that each tree has
// exactly the shape that adding them one by one would have given it. Elements leave a stem's
// scope only all at once, so the index never deletes a single entry.
struct ScopeIndex {
  uintptr_t* slots;  // leaf pointer with the top bits of its hash in the low bits; 0 empty
  uint32_t mask;  // slots - 1 (a power of two minus one)
  uint32_t used;  // leaves in the hash table
  uint32_t numbers;  // of them, with a whole number as tail
  uint32_t densesize;  // the array holds the tails 0 .. densesize - 1
  uint32_t densecount;  // elements in the array
  uint32_t owed;  // elements not yet in their trees (counted in the first tree's items)
  uint32_t owedsize;
  uintptr_t* dense;  // per number: 0, the element's leaf, or its variable (kNoLeaf set)
  uintptr_t* order;  // the elements owed to the trees, oldest first: a leaf of the hash table,
      // or the number of an element of the array shifted left once, with kNoLeaf set
};

namespace {

constexpr uintptr_t kTagBits = BIN_LEAF_ALIGN - 1;
constexpr uintptr_t kNoLeaf = 1;  // marks a variable or a number in the array and the order
constexpr int kTagShift = 61;  // the hash's top three bits tag its slot
static_assert((kTagBits >> (64 - kTagShift)) == 0);
constexpr uint32_t kFirstSlots = 8;
// A number joins the array when it lies below twice the array's count and this much more.
constexpr uint32_t kDenseSlack = 1024;

// The low n bytes of a word (n <= 8).
inline uint64_t LowBytes(uint64_t w, uint32_t n) {
  return n >= 8 ? w : w & ((uint64_t{1} << (8 * n)) - 1);
}

inline uint64_t Mix(uint64_t h) {
  h *= 0xbf58476d1ce4e5b9;
  h ^= h >> 31;
  h *= 0x94d049bb133111eb;
  h ^= h >> 29;
  return h;
}

// The hash of a tail's bytes and length. A buffer of eight or more bytes is read a word at a
// time (leaf keys always have one; so has varidx); a shorter one byte by byte.
uint64_t KeyHash(const Lstr* key) {
  const uint32_t n = key->len;
  const char* p = key->buf;
  uint64_t h = n * 0x9e3779b97f4a7c15;
  if (n == 0) return Mix(h);
  uint64_t w = 0;
  if (n <= 8) {
    if (key->maxlen >= 7) {
      std::memcpy(&w, p, 8);
      w = LowBytes(w, n);
    } else {
      std::memcpy(&w, p, n);
    }
    return Mix(h ^ w);
  }
  uint32_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::memcpy(&w, p + i, 8);
    h = Mix(h ^ w);
  }
  if (i < n) {
    w = 0;
    std::memcpy(&w, p + i, n - i);
    h = Mix(h ^ w);
  }
  return h;
}

// The number a tail is written as when it is a plain whole number below 10^9 ("0", or digits
// without a leading zero), else -1. Such a tail is the one text of its number.
inline int64_t TailNumber(const Lstr* tail) {
  const uint32_t n = tail->len;
  if (n == 0 || n > 9 || tail->type != LSTRING) return -1;
  const auto* p = reinterpret_cast<const unsigned char*>(tail->buf);
  if (p[0] == '0') return n == 1 ? 0 : -1;
  uint32_t v = 0;
  for (uint32_t i = 0; i < n; i++) {
    const uint32_t d = p[i] - uint32_t{'0'};
    if (d > 9) return -1;
    v = v * 10 + d;
  }
  return v;
}

// A tail being looked up: its text, its number (or -1) and its hash, made when first needed.
// The number is read from the text unless the caller knows it.
constexpr int64_t kReadNumber = -2;
class Tail {
 public:
  explicit Tail(const Lstr* text, int64_t number = kReadNumber)
      : text_(text), number_(number != kReadNumber            ? number
                             : text == &varidx && tailNumber >= 0 ? tailNumber
                                                                 : TailNumber(text)) {}
  // The last lookup's tail gets its digits here when it was kept as a number.
  const Lstr* text() const { return text_ == &varidx ? TailText() : text_; }
  int64_t number() const { return number_; }
  uint64_t hash() {
    if (!hashed_) {
      hash_ = KeyHash(text());
      hashed_ = true;
    }
    return hash_;
  }

 private:
  const Lstr* text_;
  int64_t number_;
  uint64_t hash_ = 0;
  bool hashed_ = false;
};

// Whether a leaf's key equals key (as _Lstrcmp finds it: bytes, length and type).
inline bool SameKey(const BinLeaf* leaf, const Lstr* key) {
  const Lstr& k = leaf->key;
  if (k.len != key->len || k.type != key->type) return false;
  if (k.len <= 8 && key->maxlen >= 7) {  // a leaf's key buffer holds sixteen bytes or more
    uint64_t a, b;
    std::memcpy(&a, k.buf, 8);
    std::memcpy(&b, key->buf, 8);
    return LowBytes(a ^ b, k.len) == 0;
  }
  return k.len == 0 || std::memcmp(k.buf, key->buf, k.len) == 0;
}

inline BinLeaf* LeafIn(uintptr_t slot) { return reinterpret_cast<BinLeaf*>(slot & ~kTagBits); }

BinLeaf* HashFind(const ScopeIndex* x, const Lstr* key, uint64_t h) {
  const uintptr_t tag = static_cast<uintptr_t>(h >> kTagShift);
  for (uint32_t i = static_cast<uint32_t>(h) & x->mask;; i = (i + 1) & x->mask) {
    const uintptr_t s = x->slots[i];
    if (!s) return nullptr;
    if ((s & kTagBits) == tag && SameKey(LeafIn(s), key)) return LeafIn(s);
  }
}

// An element as the index holds it: its leaf, or (kNoLeaf set) its variable alone.
using Entry = uintptr_t;
inline Variable* EntryVar(Entry e) {
  return e & kNoLeaf ? reinterpret_cast<Variable*>(e & ~kNoLeaf)
                     : VarOf(reinterpret_cast<BinLeaf*>(e));
}
inline Entry LeafEntry(BinLeaf* leaf) { return reinterpret_cast<Entry>(leaf); }

// The element of a tail in a stem's scope, or 0. The array's hit stays inline.
__attribute__((noinline)) Entry ElementInTable(const ScopeIndex* x, Tail& tail) {
  if (!x->used) return 0;
  return LeafEntry(HashFind(x, tail.text(), tail.hash()));
}
inline Entry ElementOf(Scope* elements, Tail& tail) {
  const ScopeIndex* x = elements->index;
  if (!x) return 0;
  const int64_t n = tail.number();
  if (n >= 0 && n < x->densesize) {
    if (Entry e = x->dense[n]) return e;
    if (!x->numbers) return 0;
  }
  return ElementInTable(x, tail);
}

// The leaf of an element of the array, made (with its tail's text as key) when it has none.
BinLeaf* DenseLeaf(ScopeIndex* x, uint32_t n) {
  const Entry e = x->dense[n];
  if (!(e & kNoLeaf)) return reinterpret_cast<BinLeaf*>(e);
  BinLeaf* leaf = BinNewNumberLeaf(n, EntryVar(e));
  x->dense[n] = LeafEntry(leaf);
  return leaf;
}

// The leaf of the element e of tail, found by ElementOf in elements.
BinLeaf* LeafOf(Scope* elements, Tail& tail, Entry e) {
  if (!(e & kNoLeaf)) return reinterpret_cast<BinLeaf*>(e);
  return DenseLeaf(elements->index, static_cast<uint32_t>(tail.number()));
}

void Put(uintptr_t* slots, uint32_t mask, BinLeaf* leaf, uint64_t h) {
  uint32_t i = static_cast<uint32_t>(h) & mask;
  while (slots[i]) i = (i + 1) & mask;
  slots[i] = reinterpret_cast<uintptr_t>(leaf) | static_cast<uintptr_t>(h >> kTagShift);
}

uintptr_t* NewSlots(uint64_t n) {
  if (n > (uint64_t{1} << 31)) Lraise(5, 0);
  auto* slots = static_cast<uintptr_t*>(RxMalloc(n * sizeof(uintptr_t), "ScopeIndex"));
  if (!slots) Lraise(5, 0);
  std::memset(slots, 0, n * sizeof(uintptr_t));
  return slots;
}

ScopeIndex* IndexOf(Scope* elements) {
  if (ScopeIndex* x = elements->index) return x;
  auto* x = static_cast<ScopeIndex*>(RxMalloc(sizeof(ScopeIndex), "ScopeIndex"));
  if (!x) Lraise(5, 0);
  try {
    *x = ScopeIndex{NewSlots(kFirstSlots), kFirstSlots - 1, 0, 0, 0, 0, 0, 0, nullptr, nullptr};
  } catch (...) {
    RxFree(x);
    throw;
  }
  elements->index = x;
  return x;
}

// Makes room for the new element of tail: in the array when its number lies there or close
// enough to it (the array grows), else in the hash table, kept at most half full so that a
// probe meets an empty slot soon. True when it goes into the array.
bool RoomFor(ScopeIndex* x, Tail& tail) {
  if (x->owed == x->owedsize) {  // the order grows first
    const uint64_t size = x->owedsize ? 2 * uint64_t{x->owedsize} : 64;
    if (size > (uint64_t{1} << 31)) Lraise(5, 0);
    auto* order = static_cast<uintptr_t*>(RxRealloc(x->order, size * sizeof(uintptr_t), "ScopeIndex"));
    if (!order) Lraise(5, 0);
    x->order = order;
    x->owedsize = static_cast<uint32_t>(size);
  }
  const int64_t n = tail.number();
  if (n >= 0 && n < x->densesize) return true;
  if (n >= 0 && n < 2 * int64_t{x->densecount} + kDenseSlack) {
    uint64_t size = x->densesize ? 2 * uint64_t{x->densesize} : 64;
    while (size <= static_cast<uint64_t>(n)) size *= 2;
    auto* dense = static_cast<uintptr_t*>(
        RxRealloc(x->dense, size * sizeof(uintptr_t), "ScopeIndex"));
    if (!dense) Lraise(5, 0);
    std::memset(dense + x->densesize, 0, (size - x->densesize) * sizeof(uintptr_t));
    x->dense = dense;
    x->densesize = static_cast<uint32_t>(size);
    return true;
  }
  const uint64_t size = uint64_t{x->mask} + 1;
  if (2 * (uint64_t{x->used} + 1) <= size) return false;
  const uint64_t bigger = 2 * size;
  uintptr_t* slots = NewSlots(bigger);
  const auto mask = static_cast<uint32_t>(bigger - 1);
  for (uint64_t i = 0; i < size; i++)
    if (uintptr_t s = x->slots[i]) Put(slots, mask, LeafIn(s), KeyHash(&LeafIn(s)->key));
  RxFree(x->slots);
  x->slots = slots;
  x->mask = mask;
  return false;
}

// Whether the new element of tail goes into the array (RoomFor, inline for a number inside it
// while the order has room).
inline bool DenseRoomFor(ScopeIndex* x, Tail& tail) {
  const int64_t n = tail.number();
  return (n >= 0 && n < x->densesize && x->owed < x->owedsize) || RoomFor(x, tail);
}

// Puts a new element of tail holding v into the index, where RoomFor made room: into the array
// (without a leaf) when dense, else into the hash table under a new leaf; and at the end of the
// elements the trees are owed. Which tree it joins is found when it is hung. Returns its entry.
inline Entry Place(Scope* elements, ScopeIndex* x, Tail& tail, Variable* v, bool dense) {
  Entry e;
  if (dense) {
    const auto n = static_cast<uint32_t>(tail.number());
    e = reinterpret_cast<Entry>(v) | kNoLeaf;
    x->dense[n] = e;
    x->densecount++;
    x->order[x->owed] = (uintptr_t{n} << 1) | kNoLeaf;
  } else {
    BinLeaf* leaf = BinNewLeaf(tail.text(), v);
    Put(x->slots, x->mask, leaf, tail.hash());
    x->used++;
    if (tail.number() >= 0) x->numbers++;
    e = LeafEntry(leaf);
    x->order[x->owed] = e;
  }
  x->owed++;
  elements->tree[0].items++;
  return e;
}

// Adds a new element of tail (not in the scope yet) holding v, and returns its entry; it joins
// its tree when the trees are next needed. When the element cannot be made, v is released
// (unless it is another scope's record, shared).
Entry AddElement(Scope* elements, Tail& tail, Variable* v, bool own = true) {
  try {
    ScopeIndex* x = IndexOf(elements);
    return Place(elements, x, tail, v, DenseRoomFor(x, tail));
  } catch (...) {
    if (own) RxVarFree(v);
    throw;
  }
}

// Every element's variable, in no particular order.
template <class Visit>
void EachElement(const ScopeIndex* x, Visit visit) {
  for (uint32_t i = 0; i < x->densesize; i++)
    if (Entry e = x->dense[i]) visit(EntryVar(e));
  for (uint64_t i = 0; i <= x->mask; i++)
    if (uintptr_t s = x->slots[i]) visit(VarOf(LeafIn(s)));
}

// The leaf of the element at a place in the order (made for an element of the array).
inline BinLeaf* OwedLeaf(ScopeIndex* x, uintptr_t owed) {
  if (owed & kNoLeaf) return DenseLeaf(x, static_cast<uint32_t>(owed >> 1));
  return reinterpret_cast<BinLeaf*>(owed);
}

// Hangs the elements added since the trees were last brought up to date into them, in the
// order they were added. Every element then has its leaf.
void BuildTrees(Scope* elements) {
  ScopeIndex* x = elements->index;
  if (!x || !x->owed) return;
  // The leaves are all made before any is hung, so that running out of memory on the way
  // leaves the index and the trees as they were.
  for (uint32_t i = 0; i < x->owed; i++) OwedLeaf(x, x->order[i]);
  elements->tree[0].items -= static_cast<int32_t>(x->owed);
  for (uint32_t i = 0; i < x->owed; i++) {
    BinLeaf* leaf = OwedLeaf(x, x->order[i]);
    BinHang(TailTree(elements, &leaf->key), leaf);
  }
  x->owed = 0;
}

// Releases every element of a stem's scope and its index; the trees are left empty.
void FreeElements(Scope* elements) {
  ScopeIndex* x = elements->index;
  for (BinTree& t : elements->tree) {
    if (t.root) BinDisposeLeaf(&t, t.root, RxVarFree);
    t = BinTree{};
  }
  if (!x) return;
  elements->index = nullptr;
  for (uint32_t i = 0; i < x->owed; i++) {  // the elements in no tree
    const uintptr_t owed = x->order[i];
    const Entry e = owed & kNoLeaf ? x->dense[owed >> 1] : owed;
    if (Variable* v = EntryVar(e)) RxVarFree(v);
    if (!(e & kNoLeaf)) BinFreeLeaf(reinterpret_cast<BinLeaf*>(e));
  }
  RxFree(x->order);
  RxFree(x->dense);
  RxFree(x->slots);
  RxFree(x);
}

// The stem record under name in scope: the found leaf's, or a new one without default.
Variable* StemRecord(Scope* scope, const Lstr* name, BinLeaf* found) {
  if (found) return VarOf(found);
  return VarOf(AddRecord(NameTree(scope, name), name, NewVariable(false)));
}

Scope* StemScope(Variable* stem) {
  if (!stem->stem) stem->stem = RxScopeMalloc();
  return stem->stem;
}

// Resolves the tail of a compound symbol into varidx. Components that are variable symbols
// give their values (found through their caches when caching), unset ones their names.
// Returns the tail's number for Tail: known at once for a single whole-number component, -1 for
// a tail of several (they have dots), else kReadNumber.
int64_t ResolveTail(LookupCache* c, Scope* tails, int32_t id) {
  ResetTail();
  BinLeaf** slot = c->slot();
  if (c->parts == 2 && slot[1]) {  // one component (a.i), the usual case: no loop, no dots
    BinLeaf* comp = slot[1];
    const Lstr* value = &comp->key;
    if (LookupCache* cc = CacheOf(comp)) {
      BinLeaf* var = CachedLeaf(cc, id);
      if (!var) {
        var = BinFind(NameTree(tails, &comp->key), &comp->key);
        if (var) FillCache(cc, id, var);
      }
      if (var) value = &VarOf(var)->value;
    }
    if (value->type == LINTEGER) {
      int32_t i;
      std::memcpy(&i, value->buf, sizeof i);
      if (i >= 0 && i < 1000000000) {
        tailNumber = i;  // its digits are written when they are read
        return i;
      }
    }
    AppendValue(&varidx, value);
    return value->type == LINTEGER ? -1 : kReadNumber;
  }
  const Lstr* last = nullptr;
  for (int32_t k = 1; k < c->parts; k++) {
    if (k > 1) Append(&varidx, ".", 1);
    BinLeaf* comp = slot[k];
    if (!comp) continue;
    LookupCache* cc = CacheOf(comp);
    if (!cc) {
      AppendValue(&varidx, last = &comp->key);
      continue;
    }
    BinLeaf* var = CachedLeaf(cc, id);
    if (!var) {
      var = BinFind(NameTree(tails, &comp->key), &comp->key);
      if (var) FillCache(cc, id, var);
    }
    AppendValue(&varidx, last = var ? &VarOf(var)->value : &comp->key);
  }
  if (c->parts != 2 || !last) return -1;
  if (last->type != LINTEGER) return kReadNumber;
  int32_t i;
  std::memcpy(&i, last->buf, sizeof i);
  return i >= 0 && i < 1000000000 ? i : -1;
}

// Steps shared by the lookups once the stem (leaf or null) and the tail are known. Found: *found
// 1 and the element's entry. Not found: *found 0, 0, and stemvaluenotfound holds what the
// element reads as.
__attribute__((always_inline)) inline Entry LookElement(BinLeaf* stemleaf, int* found,
                                                      Tail& tail) {
  if (!stemleaf) {
    StemAndTail(&stemvaluenotfound, varname, TailText());
    *found = 0;
    return 0;
  }
  Variable* stem = VarOf(stemleaf);
  if (stem->stem) {
    if (Entry e = ElementOf(stem->stem, tail)) {
      *found = 1;
      return e;
    }
  }
  if (stem->value.buf)
    Lstrcpy(&stemvaluenotfound, &stem->value);
  else
    StemAndTail(&stemvaluenotfound, varname, TailText());
  *found = 0;
  return 0;
}

// The same for the lookups that answer with leaves: the element's leaf (made when it had none),
// else the stem's leaf or null.
inline BinLeaf* FindElement(BinLeaf* stemleaf, int* found, int64_t number = kReadNumber) {
  Tail tail(&varidx, number);
  const Entry e = LookElement(stemleaf, found, tail);
  return *found ? LeafOf(VarOf(stemleaf)->stem, tail, e) : stemleaf;
}

__attribute__((noinline)) void TraceCompoundName() {
  if (_rx_proc < 0 || _Proc[_rx_proc].trace != TRACE_I) return;
  Lview stem(varname);
  const Lstr* tail = TailText();
  std::fprintf(stderr, "       >C>  %*s\"%.*s%.*s\"\n", _nesting, "", static_cast<int>(stem.n),
               stem.p, static_cast<int>(tail->len), tail->buf ? tail->buf : "");
}

// The stem of a compound symbol (its leaf, or null when there is none yet), with varname set
// to its name and its tail resolved into varidx (*number as ResolveTail gives it).
__attribute__((noinline)) BinLeaf* ResolveAnyCompound(Scope* scope, LookupCache* c, int32_t id,
                                                      Scope* tails, int64_t* number) {
  BinLeaf* stemsym = c->slot()[0];
  varname = &stemsym->key;
  LookupCache* sc = CacheOf(stemsym);
  BinLeaf* stemleaf = CachedLeaf(sc, id);
  if (!stemleaf) {
    stemleaf = BinFind(NameTree(scope, varname), varname);
    if (sc && id != -1) {
      if (stemleaf)
        FillCache(sc, id, stemleaf);
      else
        sc->id = -1;
    }
  }
  *number = ResolveTail(c, tails, id);
  if (_trace) TraceCompoundName();
  return stemleaf;
}

// The same, inline for the usual symbol (a.i): its stem and its one component cached for
// activation id, the component's value a whole number, no tracing. Anything else takes the
// whole resolution, which leaves the same state.
inline BinLeaf* ResolveCompound(Scope* scope, LookupCache* c, int32_t id, Scope* tails,
                                int64_t* number) {
  BinLeaf** slot = c->slot();
  BinLeaf* stemleaf = CachedLeaf(CacheOf(slot[0]), id);
  if (stemleaf && c->parts == 2 && !_trace && slot[1]) {
    if (BinLeaf* var = CachedLeaf(CacheOf(slot[1]), id)) {
      const Lstr* value = &VarOf(var)->value;
      int32_t i = -1;
      if (value->type == LINTEGER) std::memcpy(&i, value->buf, sizeof i);
      if (i >= 0 && i < 1000000000) {
        varname = &slot[0]->key;
        ResetTail();
        tailNumber = i;
        *number = i;
        return stemleaf;
      }
    }
  }
  return ResolveAnyCompound(scope, c, id, tails, number);
}

// The element of the usual compound symbol (a.i) when it is in its stem's array: the stem and
// the component cached for activation id, the component's value a whole number, no tracing.
// Leaves the state that the whole lookup leaves (varname, the tail kept as its number) and
// returns the element's variable; null, having changed nothing, in every other case.
inline Variable* DenseElement(LookupCache* c, int32_t id) {
  BinLeaf** slot = c->slot();
  if (c->parts != 2 || _trace || !slot[1]) return nullptr;
  BinLeaf* stemleaf = CachedLeaf(CacheOf(slot[0]), id);
  BinLeaf* var = CachedLeaf(CacheOf(slot[1]), id);
  if (!stemleaf || !var) return nullptr;
  const Lstr* value = &VarOf(var)->value;
  if (value->type != LINTEGER) return nullptr;
  int32_t i;
  std::memcpy(&i, value->buf, sizeof i);
  const Scope* elements = VarOf(stemleaf)->stem;
  const ScopeIndex* x = elements ? elements->index : nullptr;
  if (!x || i < 0 || static_cast<uint32_t>(i) >= x->densesize) return nullptr;
  const Entry e = x->dense[i];
  if (!e) return nullptr;
  varname = &slot[0]->key;
  ResetTail();
  tailNumber = i;
  return EntryVar(e);
}

// The lookup behind RxVarFind; id -1 reads and writes no cache.
BinLeaf* FindSymbol(Scope* scope, BinLeaf* symbol, int* found, int32_t id, Scope* tails) {
  LookupCache* c = CacheOf(symbol);
  if (!c || c->parts == 0) {
    BinLeaf* leaf = CachedLeaf(c, id);
    if (!leaf) {
      leaf = BinFind(NameTree(scope, &symbol->key), &symbol->key);
      if (leaf) FillCache(c, id, leaf);
    }
    *found = leaf != nullptr;
    return leaf;
  }
  int64_t number;
  BinLeaf* stemleaf = ResolveCompound(scope, c, id, tails, &number);
  return FindElement(stemleaf, found, number);
}

// A new element's record: a copy of the stem's value when that is not empty, else an empty
// value with a buffer.
Variable* NewElement(const Variable* stem) {
  void* storage = TakeVariable();
  if (!storage) Lraise(5, 0);
  auto* el = new (storage) Variable{Lstr{}, nullptr, -1};
  const Lstr& from = stem->value;
  try {
    Lfx(&el->value, from.len);
  } catch (...) {
    GiveVariable(el);
    throw;
  }
  Lcopybytes(el->value.buf, from.buf, from.len);
  el->value.len = from.len;
  el->value.type = from.len ? from.type : int16_t{LSTRING};
  return el;
}

// Adds a new element of tail to a stem's scope, with a record made from the stem's value
// (NewElement). Returns its entry.
inline Entry AddNewElement(Scope* elements, Tail& tail, const Variable* stem) {
  return AddElement(elements, tail, NewElement(stem));
}

// The element of a compound symbol to be assigned, found or made: its variable, or (leaf) its
// leaf, made when it had none.
template <bool leaf>
auto ElementToSet(Scope* scope, LookupCache* c, int32_t id, Scope* tails) {
  int64_t number;
  BinLeaf* found = ResolveCompound(scope, c, id, tails, &number);  // sets varname
  Variable* stem = StemRecord(scope, varname, found);
  Scope* elements = StemScope(stem);
  Tail tail(&varidx, number);
  Entry e = ElementOf(elements, tail);
  if (!e) e = AddNewElement(elements, tail, stem);
  if constexpr (leaf)
    return LeafOf(elements, tail, e);
  else
    return EntryVar(e);
}

// The value a dropped variable reads as, in place of its old one.
void DropValue(Variable* v, const Lstr* text) {
  if (v->value.buf) Lstrcpy(&v->value, text);
}

// DROP of a simple variable or a stem found at leaf of scope.
void DropRecord(Scope* scope, BinLeaf* leaf) {
  Variable* v = VarOf(leaf);
  if (v->exposed == -1) {
    Ltemp key;  // the leaf's own key goes with it
    Lstrcpy(key, &leaf->key);
    BinDel(NameTree(scope, key), key, RxVarFree);
    return;
  }
  // Shared with its owner: it stays in both scopes and reads as unset there too. A stem loses
  // its elements and its default, so that its elements read as their own names again.
  if (v->stem) RxScopeFree(v->stem);
  if (leaf->key.len && leaf->key.buf[leaf->key.len - 1] == '.')
    Lfreebuf(&v->value);
  else
    DropValue(v, &leaf->key);
}

bool IsStemName(const Lstr* name) { return name->len && name->buf[name->len - 1] == '.'; }

// The frame level a pool names, or -1 for a named pool; -2 for a level out of range.
int PoolLevel(const Lstr* pool) {
  double b;
  if (pool->type == LINTEGER) {
    b = Lrdint(pool);
  } else if (pool->type == LSTRING && _Lisnum(pool) == 1) {
    b = lLastScannedNumber;
  } else {
    return -1;
  }
  if (b < 0) b += _rx_proc;
  if (!(b >= 0 && b <= _rx_proc)) return -2;
  return static_cast<int>(b);
}

RxPool* FindPool(const Lstr* pool) {
  Ltemp key;
  UpperName(key, pool);
  BinLeaf* leaf = BinFind(&PoolTree, key);
  return leaf ? static_cast<RxPool*>(leaf->value) : nullptr;
}

void FreePool(void* pool) { RxFree(pool); }

// Text of a value as a NUL-terminated string in a temporary; false when it holds a NUL byte.
bool CString(Lstr* out, const Lstr* v) {
  Reset(out);
  AppendValue(out, v);
  Append(out, "", 0);
  out->buf[out->len] = '\0';
  return std::memchr(out->buf, '\0', out->len) == nullptr;
}

// Makes a value a string, so that text can be appended to it.
void ToText(Lstr* v) {
  if (v->type == LSTRING) return;
  Lview t(v);
  Lbcpy(v, t.p, t.n);
}

}  // namespace

// ---- lifecycle ------------------------------------------------------------------------------

Lstr* RxTailText() { return TailText(); }

void RxInitVariables() {
  for (int i = 0; i < 255; i++) hashchar[i] = i % SCOPE_TREES;
  hashchar[255] = 0;
  Reset(&int_varname);
  Lfx(&varidx, 250);
  ResetTail();
  Reset(&stemvaluenotfound);
  varname = &int_varname;
  PoolTree = BinTree{};
  RxRegPool("SYSTEM", SystemPoolGet, SystemPoolSet);
}

void RxDoneVariables() {
  Lfreebuf(&int_varname);
  Lfreebuf(&varidx);
  tailNumber = -1;
  Lfreebuf(&stemvaluenotfound);
  varname = nullptr;
  BinDisposeLeaf(&PoolTree, PoolTree.root, FreePool);
}

namespace {
constinit RecordPool scopes(sizeof(Scope), alignof(Scope));
}  // namespace

void* Scope::operator new(std::size_t) { return scopes.Take(); }
void Scope::operator delete(void* scope) { scopes.Give(scope); }

Scope* RxScopeMalloc() {
  try {
    return new Scope();
  } catch (const std::bad_alloc&) { Lraise(5, 0); }
}

void RxScopeFree(Scope* scope) {
  if (scope->index) {
    FreeElements(scope);
    return;
  }
  for (BinTree& t : scope->tree)
    if (t.root) BinDisposeLeaf(&t, t.root, RxVarFree);
}

void RxVarFree(void* variable) {
  auto* v = static_cast<Variable*>(variable);
  if (v->exposed == -1 || _rx_proc <= v->exposed) {
    // Its own, or its owner's let go of with no procedure left that shares it.
    if (v->stem) {
      RxScopeFree(v->stem);
      delete v->stem;
    }
    Lfreebuf(&v->value);
    GiveVariable(v);
  } else if (_Proc[_rx_proc].scope == _Proc[v->exposed + 1].scope) {
    // The procedure that shared it lets go, at its end or by a DROP, also one run from a routine
    // or an INTERPRET string that shares its variables: its owner frees it later.
    v->exposed = -1;
  }
}

// ---- lookup and creation --------------------------------------------------------------------

BinLeaf* RxVarFind(Scope* scope, BinLeaf* symbol, int* found) {
  return FindSymbol(scope, symbol, found, CurrentId(), CurrentScope(scope));
}

Lstr* RxVarValue(Scope* scope, BinLeaf* symbol, BinLeaf** stem) {
  LookupCache* c = CacheOf(symbol);
  const int32_t id = CurrentId();
  int found;
  if (!c || c->parts == 0) {
    BinLeaf* leaf = FindSymbol(scope, symbol, &found, id, CurrentScope(scope));
    *stem = nullptr;
    return found ? &VarOf(leaf)->value : nullptr;
  }
  if (Variable* v = DenseElement(c, id)) return &v->value;
  int64_t number;
  BinLeaf* stemleaf = ResolveCompound(scope, c, id, CurrentScope(scope), &number);
  Tail tail(&varidx, number);
  const Entry e = LookElement(stemleaf, &found, tail);
  if (found) return &EntryVar(e)->value;
  *stem = stemleaf;
  return nullptr;
}

BinLeaf* RxVarFindOld(Scope* scope, const Lstr* name, int* found) {
  Lview nv(name);
  int dot = StemDot(nv.p, nv.n);
  if (dot < 0) {
    BinLeaf* leaf;
    if (name->type == LSTRING) {
      leaf = BinFind(NameTree(scope, name), name);
    } else {
      Ltemp text;
      Lbcpy(text, nv.p, nv.n);
      leaf = BinFind(NameTree(scope, text), text);
    }
    *found = leaf != nullptr;
    return leaf;
  }
  Reset(&int_varname);
  Append(&int_varname, nv.p, static_cast<uint32_t>(dot) + 1);
  varname = &int_varname;
  ResetTail();
  Ltemp comp;
  const char* end = nv.p + nv.n;
  for (const char* p = nv.p + dot + 1; p <= end;) {
    const char* q = static_cast<const char*>(std::memchr(p, '.', static_cast<size_t>(end - p)));
    if (!q) q = end;
    if (q > p) {
      Lbcpy(comp, p, static_cast<uint64_t>(q - p));
      BinLeaf* var = BinFind(NameTree(scope, comp), comp);
      AppendValue(&varidx, var ? &VarOf(var)->value : comp.get());
    }
    if (q == end) break;
    Append(&varidx, ".", 1);
    p = q + 1;
  }
  BinLeaf* stemleaf = BinFind(NameTree(scope, &int_varname), &int_varname);
  return FindElement(stemleaf, found);
}

BinLeaf* RxVarAddName(Scope* scope, const Lstr* name, int compound, BinLeaf* stemleaf) {
  if (!compound) {
    if (name->type == LSTRING) return AddRecord(NameTree(scope, name), name, NewVariable(true));
    Ltemp text;
    AppendValue(text, name);
    return AddRecord(NameTree(scope, text), text, NewVariable(true));
  }
  Variable* stem = StemRecord(scope, varname, stemleaf);
  Scope* elements = StemScope(stem);
  Tail tail(&varidx);
  Entry e = ElementOf(elements, tail);
  if (!e) e = AddNewElement(elements, tail, stem);
  return LeafOf(elements, tail, e);
}

BinLeaf* RxVarAdd(Scope* scope, BinLeaf* name, int compound, BinLeaf* stem) {
  return RxVarAddName(scope, &name->key, compound, stem);
}

void RxVarSet(Scope* scope, BinLeaf* symbol, const Lstr* value) {
  Ltemp held;
  if (value == &stemvaluenotfound || value == &varidx) {  // the lookup below rewrites them
    Lstrcpy(held, value);
    value = held;
  }
  Lstr* target = RxVarTarget(scope, symbol);
  if (target != value) Lstrcpy(target, value);
}

Lstr* RxVarTarget(Scope* scope, BinLeaf* symbol) {
  LookupCache* c = CacheOf(symbol);
  if (c && c->parts) {
    return &ElementToSet<false>(scope, c, CurrentId(), CurrentScope(scope))->value;
  }
  return &VarOf(RxVarCreate(scope, symbol))->value;
}

BinLeaf* RxVarCreate(Scope* scope, BinLeaf* symbol) {
  LookupCache* c = CacheOf(symbol);
  bool simple = !c || c->parts == 0;
  int32_t id = CurrentId();
  BinLeaf* leaf;
  if (simple) {
    leaf = CachedLeaf(c, id);
  } else {
    leaf = ElementToSet<true>(scope, c, id, CurrentScope(scope));
  }
  if (!leaf) {
    int found;
    leaf = RxVarFind(scope, symbol, &found);
    if (!found) {
      leaf = RxVarAdd(scope, symbol, !simple, leaf);
      if (simple) FillCache(c, id, leaf);
    }
  }
  return leaf;
}

void RxSetSpecialVar(int which, int32_t n) {
  if (!VarScope) return;
  char text[16];  // the integer's own record, without a buffer from the heap (every call sets SIGL)
  Lstr v{text, 0, sizeof text - 1, LSTRING};
  Licpy(&v, n);
  RxVarSet(VarScope, which == SPECIAL_SIGL ? SiglStr : RCStr, &v);
}

// ---- DROP -----------------------------------------------------------------------------------

void RxVarDel(Scope* scope, BinLeaf* symbol, BinLeaf* variable) {
  LookupCache* c = CacheOf(symbol);
  if (c && c->parts > 0) {
    // An element stays in its tree and reads like an unset one (no NOVALUE).
    Ltemp text;
    StemAndTail(text, varname, TailText());
    DropValue(VarOf(variable), text);
    return;
  }
  if (c) c->id = -1;
  DropRecord(scope, variable);
}

void RxVarDelOld(Scope* scope, const Lstr* name, BinLeaf* variable) {
  Lview nv(name);
  if (StemDot(nv.p, nv.n) >= 0) {
    Ltemp text;
    StemAndTail(text, varname, TailText());
    DropValue(VarOf(variable), text);
    return;
  }
  // The symbol of the same name may have this leaf cached.
  Ltemp key;
  Lbcpy(key, nv.p, nv.n);
  if (BinLeaf* lit = BinFind(&Litterals, key))
    if (LookupCache* c = CacheOf(lit)) c->id = -1;
  DropRecord(scope, variable);
}

void RxVarDelInd(Scope* scope, const Lstr* list) {
  Ltemp words;
  Lstrcpy(words, list);  // the list may be a variable that a drop frees
  Ltemp word;
  Lview lv(words);
  const char* p = lv.p;
  const char* end = lv.p + lv.n;
  while (p < end) {
    while (p < end && Lisblank(static_cast<unsigned char>(*p))) p++;
    const char* q = p;
    while (q < end && !Lisblank(static_cast<unsigned char>(*q))) q++;
    if (q > p) {
      Lbcpy(word, p, static_cast<uint64_t>(q - p));
      int found;
      BinLeaf* leaf = RxVarFindOld(scope, word, &found);
      if (found) RxVarDelOld(scope, word, leaf);
    }
    p = q;
  }
}

// ---- EXPOSE ---------------------------------------------------------------------------------

void RxVarExpose(Scope* scope, BinLeaf* symbol) {
  if (_rx_proc < 1) return;
  Scope* caller = _Proc[_rx_proc - 1].scope;
  if (!caller || caller == scope) return;
  const int32_t owner = _rx_proc - 1;
  LookupCache* c = CacheOf(symbol);

  if (!c || c->parts == 0) {
    const Lstr* name = &symbol->key;
    bool stemname = IsStemName(name);
    BinLeaf* mine = BinFind(NameTree(scope, name), name);
    // A stem made here by exposing some of its elements gives way to the caller's stem.
    if (mine && (!stemname || VarOf(mine)->exposed != -1)) return;
    BinLeaf* theirs = BinFind(NameTree(caller, name), name);
    if (!theirs) {
      theirs = RxVarAddName(caller, name, 0, nullptr);
      // A stem made for sharing has no default: its unset elements read as their names.
      if (stemname)
        Lfreebuf(&VarOf(theirs)->value);
      else
        Lstrcpy(&VarOf(theirs)->value, name);
    }
    Variable* rec = VarOf(theirs);
    if (mine) {
      Variable* old = VarOf(mine);
      mine->value = rec;
      RxVarFree(old);  // its shared elements are the caller's and go back to it
    } else {
      Ltemp key;
      Lstrcpy(key, name);
      BinAdd(NameTree(scope, key), key, rec);
    }
    if (rec->exposed == -1) rec->exposed = owner;
    return;
  }

  // A compound name: its tail is resolved here, in the routine's scope, without caches.
  int found;
  BinLeaf* mystem = FindSymbol(scope, symbol, &found, -1, scope);
  if (found || (mystem && VarOf(mystem)->exposed != -1)) return;
  const Lstr* stemname = varname;
  Variable* cstem = StemRecord(caller, stemname, BinFind(NameTree(caller, stemname), stemname));
  Scope* celements = StemScope(cstem);
  Tail tail(&varidx);
  Entry theirs = ElementOf(celements, tail);
  if (!theirs) {
    // A stem with a default keeps it for this element; otherwise the element reads as its name.
    Variable* el = NewVariable(true);
    try {
      if (cstem->value.buf)
        Lstrcpy(&el->value, &cstem->value);
      else
        StemAndTail(&el->value, stemname, TailText());
    } catch (...) {
      RxVarFree(el);
      throw;
    }
    theirs = AddElement(celements, tail, el);
  }
  Variable* rec = EntryVar(theirs);
  Scope* elements = StemScope(StemRecord(scope, stemname, mystem));
  // The routine's leaf shares the caller's record, which stays the caller's alone should the
  // leaf not be made.
  if (!ElementOf(elements, tail)) AddElement(elements, tail, rec, false);
  if (rec->exposed == -1) rec->exposed = owner;
}

// ---- stem assignment ------------------------------------------------------------------------

namespace {

void ElementAssign(Variable* el, const Lstr* value) {
  // An element much larger than the new value gives its buffer back first.
  if (el->value.buf && el->value.maxlen > (value->len | 15u) + 1) {
    Lfreebuf(&el->value);
    Lfx(&el->value, value->len);
  }
  Lstrcpy(&el->value, value);
}

}  // namespace

void RxScopeAssign(BinLeaf* stemleaf) {
  Variable* stem = VarOf(stemleaf);
  if (!stem->stem || !stem->stem->index) return;
  EachElement(stem->stem->index, [stem](Variable* el) { ElementAssign(el, &stem->value); });
}

BinLeaf* RxElementFind(Scope* elements, const Lstr* tail) {
  Tail t(tail);
  const Entry e = ElementOf(elements, t);
  return e ? LeafOf(elements, t, e) : nullptr;
}

void RxScopeBuild(Scope* scope) { BuildTrees(scope); }

// ---- pools ----------------------------------------------------------------------------------

int RxRegPool(const char* name, RxPoolGetFn get, RxPoolSetFn set) {
  auto* pool = static_cast<RxPool*>(RxMalloc(sizeof(RxPool), "RxPool"));
  if (!pool) Lraise(5, 0);
  *pool = RxPool{get, set};
  BinLeaf* leaf;
  try {
    Ltemp text, key;
    Lscpy(text, name);
    UpperName(key, text);
    leaf = BinAdd(&PoolTree, key, pool);
  } catch (...) {
    RxFree(pool);
    throw;
  }
  if (leaf->value != pool) RxFree(pool);  // the first registration of a name stays
  return 0;
}

int RxPoolGet(const Lstr* pool, const Lstr* name, Lstr* out) {
  int level = PoolLevel(pool);
  if (level == -2) return POOL_NOPOOL;
  if (level == -1) {
    RxPool* p = FindPool(pool);
    if (!p) return POOL_NOPOOL;
    return p->get(name, out) ? POOL_NOTFOUND : POOL_OK;
  }
  if (Ldatatype(name, 'S') != 1) {
    Lstrcpy(out, name);
    return POOL_NOTFOUND;
  }
  Ltemp upper;
  UpperName(upper, name);
  int found;
  BinLeaf* leaf = RxVarFindOld(_Proc[level].scope, upper, &found);
  if (found) {
    Lstrcpy(out, &VarOf(leaf)->value);
    return POOL_OK;
  }
  Lstrcpy(out, StemDot(upper->buf, upper->len) >= 0 ? &stemvaluenotfound : upper.get());
  return POOL_NOTFOUND;
}

int RxPoolSet(const Lstr* pool, const Lstr* name, const Lstr* value) {
  if (name->len == 0) Lraise(40, 0);
  int level = PoolLevel(pool);
  if (level == -2) return POOL_NOPOOL;
  if (level == -1) {
    RxPool* p = FindPool(pool);
    if (!p) return POOL_NOPOOL;
    return p->set(name, value) ? POOL_NOTFOUND : POOL_OK;
  }
  // A text that is no symbol could never be read back as a variable: refused.
  if (Ldatatype(name, 'S') != 1) return POOL_NOTFOUND;
  Ltemp held, upper;
  Lstrcpy(held, value);  // the value may be the variable about to be created or changed
  UpperName(upper, name);
  Scope* scope = _Proc[level].scope;
  int found;
  BinLeaf* leaf = RxVarFindOld(scope, upper, &found);
  if (!found) leaf = RxVarAddName(scope, upper, StemDot(upper->buf, upper->len) >= 0, leaf);
  Lstrcpy(&VarOf(leaf)->value, held);
  return POOL_OK;
}

int SystemPoolGet(const Lstr* name, Lstr* out) {
  Ltemp cname;
  const char* v = CString(cname, name) ? std::getenv(cname->buf) : nullptr;
  if (!v) {
    Lscpy(out, nullptr);
    return 1;
  }
  Lscpy(out, v);
  return 0;
}

// setenv copies both texts, so the environment never points into storage freed later.
int SystemPoolSet(const Lstr* name, const Lstr* value) {
  Ltemp cname, cvalue;
  if (!CString(cname, name) || !CString(cvalue, value) || cname->len == 0 ||
      std::strchr(cname->buf, '='))
    return 1;
  int rc = cvalue->len ? setenv(cname->buf, cvalue->buf, 1) : unsetenv(cname->buf);
  return rc ? 1 : 0;
}

// ---- listing --------------------------------------------------------------------------------

void RxVar2Str(Lstr* out, BinLeaf* variable, int mode) {
  ToText(out);
  Variable* v = VarOf(variable);
  AppendValue(out, &variable->key);
  Append(out, "=\"", 2);
  if (mode == VARLIST_HEX) {
    Ltemp hex;
    if (v->value.buf) Lc2x(hex, &v->value);
    AppendValue(out, hex);
    Append(out, "\"x", 2);
  } else {
    if (v->value.buf) AppendValue(out, &v->value);
    Append(out, "\"", 1);
  }
}

void RxScanVarTree(Lstr* out, BinLeaf* leaf, BinLeaf* prefix, int depth, int mode) {
  if (!leaf) return;
  ToText(out);
  RxScanVarTree(out, leaf->left, prefix, depth + 1, mode);
  RxScanVarTree(out, leaf->right, prefix, depth + 1, mode);
  if (mode == VARLIST_DEPTH) {
    char n[16];
    int k = std::snprintf(n, sizeof n, "%d ", depth);
    Append(out, n, static_cast<uint32_t>(k));
  }
  if (prefix) AppendValue(out, &prefix->key);
  RxVar2Str(out, leaf, mode);
  Append(out, "\n", 1);
  Variable* v = VarOf(leaf);
  if (v->stem) RxReadVarTree(out, v->stem, leaf, mode);
}

void RxReadVarTree(Lstr* out, Scope* scope, BinLeaf* prefix, int mode) {
  ToText(out);
  BuildTrees(scope);
  for (BinTree& t : scope->tree) RxScanVarTree(out, t.root, prefix, 0, mode);
}
