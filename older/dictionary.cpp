// The variable dictionary: trees per level, stems and tails, EXPOSE links, labels, the
// listing of all variables, and the string helpers the interpreter shares.
#include "older/dictionary.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "older/driver.h"
#include "older/message.h"

void (*novalueHook)(std::string_view name) = nullptr;
void (*assignHook)(std::string_view name, std::string_view value) = nullptr;

// Iteration state shared by the listing: the node last delivered, the stem whose tail tree
// is being walked, and whether a walk is under way (findEntry ends any walk).
static DictNode*& iterStem = runState.iterStem;
static bool& iterContinuing = runState.iterContinuing;

static bool isHeader(const DictNode* n) { return n->parent == nullptr; }

// Blocks of the node pool: mapped from the system directly, ten thousand nodes at a time.
// Sanitizer builds take every node from the heap, so that each one is still checked alone.
constexpr size_t kPoolBlock = size_t{1} << 20;
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolNodes = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPoolNodes = false;
#else
constexpr bool kPoolNodes = true;
#endif
#else
constexpr bool kPoolNodes = true;
#endif

void* DictNode::operator new(size_t size) {
  if (!kPoolNodes || size != sizeof(DictNode)) return ::operator new(size);
  NodePool& pool = runState.nodePool;
  if (void* node = pool.given) {
    std::memcpy(&pool.given, node, sizeof pool.given);
    return node;
  }
  if (static_cast<size_t>(pool.end - pool.next) < sizeof(DictNode)) {
    pool.blocks.reserve(pool.blocks.size() + 1);
    // From the second block on, a program is making many nodes: the block's pages are all
    // mapped at once (one call instead of a fault per page).
    int populate = pool.blocks.empty() ? 0 : MAP_POPULATE;
    void* block = mmap(nullptr, kPoolBlock, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | populate, -1, 0);
    if (block == MAP_FAILED) throw std::bad_alloc();
    pool.blocks.push_back(block);
    pool.next = static_cast<char*>(block);
    pool.end = pool.next + kPoolBlock;
  }
  void* node = pool.next;
  pool.next += sizeof(DictNode);
  return node;
}

void DictNode::operator delete(void* node, size_t size) noexcept {
  if (!kPoolNodes || size != sizeof(DictNode)) {
    ::operator delete(node);
    return;
  }
  NodePool& pool = runState.nodePool;
  std::memcpy(node, &pool.given, sizeof pool.given);
  pool.given = node;
}

void NodePool::release() noexcept {
  for (void* block : blocks) munmap(block, kPoolBlock);
  blocks.clear();
  next = end = nullptr;
  given = nullptr;
}

DictNode* getEntry() {
  try {
    return new DictNode;
  } catch (const std::bad_alloc&) { raiseMessage(825, "getEntry"); }
}

DictNode* crDictionary() {
  // The table has 70 slots; a level beyond them is refused like a call nested too deep.
  if (dictLevel + 1 >= DICT_LEVELS) raiseMessage(812);
  DictNode* header;
  try {
    header = new DictNode;
  } catch (const std::bad_alloc&) { raiseMessage(825, "crDictionary"); }
  header->flags = DICT_HEADER;
  dictLevels[++dictLevel] = header;
  levelSerial[dictLevel] = ++runState.levelsMade;
  return header;
}

// Tree order: a shorter name lies left of a longer one; equal lengths compare their bytes
// as signed values.
static int compareKey(std::string_view key, std::string_view name) {
  if (key.size() != name.size()) return key.size() < name.size() ? -1 : 1;
  for (size_t i = 0; i < key.size(); ++i) {
    auto a = static_cast<signed char>(key[i]);
    auto b = static_cast<signed char>(name[i]);
    if (a != b) return a < b ? -1 : 1;
  }
  return 0;
}

static DictNode* searchTree(DictNode* header, std::string_view key, DictNode** parent,
                            int* lastCmp) {
  *parent = header;
  *lastCmp = -1;
  DictNode* n = header->left;
  while (n) {
    int c = compareKey(key, n->name.view());
    if (c == 0) return n;
    *parent = n;
    *lastCmp = c;
    n = c < 0 ? n->left : n->right;
  }
  return nullptr;
}

// Whether a tail is one whole number written plainly (no sign, no leading zero, at most nine
// digits), and its value.
static bool plainWhole(std::string_view tail, uint32_t* n) {
  if (tail.empty() || tail.size() > 9 || (tail[0] == '0' && tail.size() > 1)) return false;
  uint32_t v = 0;
  for (char ch : tail) {
    if (ch < '0' || ch > '9') return false;
    v = v * 10 + static_cast<uint32_t>(ch - '0');
  }
  *n = v;
  return true;
}

// Enters a compound just made in the tail tree whose header is given into the header's
// index, when its tail is a plain whole number near enough to the index's size: the index
// grows to at most four entries per compound it holds (and a thousand beyond), so that a
// sparse stem costs no more than its tree. A tail too far away caps the index instead.
static void indexTail(DictNode* tails, DictNode* node, std::string_view tail) {
  if (!(tails->flags & DICT_TAILS)) return;
  auto* h = static_cast<TailHeader*>(tails);
  uint32_t n;
  if (!plainWhole(tail, &n)) {
    ++h->others;
    return;
  }
  if (n >= h->dense.size()) {
    if (h->capped || n > 1024 + 4 * h->indexed) {
      h->capped = true;
      ++h->others;
      return;
    }
    try {
      h->dense.resize(static_cast<size_t>(n) + 1, nullptr);
    } catch (const std::bad_alloc&) {
      h->capped = true;
      ++h->others;
      return;
    }
  }
  h->dense[n] = node;
  ++h->indexed;
}

// Empties a tail-tree header's index along with its tree.
static void clearIndex(DictNode* tails) {
  if (!(tails->flags & DICT_TAILS)) return;
  auto* h = static_cast<TailHeader*>(tails);
  std::vector<DictNode*>().swap(h->dense);
  h->indexed = 0;
  h->others = 0;
  h->capped = false;
  h->lastNumber = 0;
}

// Hangs n (without children) below parent on the side a search ended at, and keeps the
// heights.
static void hangNode(DictNode* n, DictNode* parent, int lastCmp) {
  n->parent = parent;
  if (lastCmp <= 0)
    parent->left = n;
  else
    parent->right = n;
  updateHeights(n);
}

static DictNode* insertNode(DictNode* parent, int lastCmp, std::string_view key) {
  DictNode* n = getEntry();
  try {
    n->name.assign(key);
  } catch (const std::bad_alloc&) {
    delete n;
    raiseMessage(825, "salloc");
  }
  hangNode(n, parent, lastCmp);
  return n;
}

// Hangs the queued compounds of a tail-tree header in its tree, oldest first, each where a
// search from the root ends: the tree they would have made hung one by one as they came.
static void settleTails(DictNode* tails) {
  if (!(tails->flags & DICT_TAILS)) return;
  auto* h = static_cast<TailHeader*>(tails);
  // The names first (a long one may fail for want of memory: the queue is then still whole).
  for (DictNode* q = h->pendingFirst; q; q = q->right) {
    if (!q->name.holdsNumber()) continue;
    char digits[12];
    char* end = longToText(static_cast<int32_t>(q->name.number()), digits);
    try {
      q->name.assign(h->stem, '.', std::string_view(digits, static_cast<size_t>(end - digits)));
    } catch (const std::bad_alloc&) { raiseMessage(825, "salloc"); }
  }
  DictNode* n = h->pendingFirst;
  h->pendingFirst = h->pendingLast = nullptr;
  while (n) {
    DictNode* next = n->right;
    n->right = nullptr;
    DictNode* parent;
    int cmp;
    searchTree(tails, n->name.view(), &parent, &cmp);
    hangNode(n, parent, cmp);
    n = next;
  }
}

// Whether the index can take the whole number n (growing when needed) and so a compound of
// that tail can wait in the queue: while every compound is in the index, and the index may
// grow that far (the rule of indexTail).
static bool indexTakes(TailHeader* h, uint32_t n) {
  if (h->others != 0 || h->capped) return false;
  if (n < h->dense.size()) return true;
  if (n > 1024 + 4 * h->indexed) return false;
  // Up to the room the index has already (and no further than it may grow): numbers that
  // come one after another then need no growing each.
  size_t size = static_cast<size_t>(n) + 1;
  size_t room = h->dense.capacity();
  if (room > size) size = std::min(room, 1025 + 4 * h->indexed);
  try {
    h->dense.resize(size, nullptr);
  } catch (const std::bad_alloc&) { return false; }
  return true;
}

// A new compound of the whole-number tail n, entered in the index (which takes it) and queued
// for the tree: its stored name (the stem, a period and n's digits) is written when it is hung.
static DictNode* queueCompound(TailHeader* h, uint32_t n, std::string_view stem) {
  DictNode* e = getEntry();
  if (h->stem.size() != stem.size()) {
    try {
      h->stem.assign(stem.data(), stem.size());
    } catch (const std::bad_alloc&) {
      delete e;
      raiseMessage(825, "salloc");
    }
  }
  e->name.setNumber(n);  // the tail's text is n's (plain digits): written when hung
  e->parent = h;
  if (h->pendingLast)
    h->pendingLast->right = e;
  else
    h->pendingFirst = e;
  h->pendingLast = e;
  h->dense[n] = e;
  ++h->indexed;
  return e;
}

// Looks a compound up in its stem's tail tree (name the whole stored name, dot the position
// of its first period): 1 with its node, 0 when there is none, with the node made when insert
// is set, else with the header. The index answers for plain whole-number tails below its
// size, and for every tail while it holds every compound; a new compound it can hold waits
// in the queue instead of being hung in the tree at once.
static int findTail(bool insert, std::string_view name, size_t dot, DictNode* tails,
                    DictNode** out) {
  std::string_view tail = name.substr(dot + 1);
  if (tails->flags & DICT_TAILS) {
    auto* h = static_cast<TailHeader*>(tails);
    uint32_t n;
    bool whole = plainWhole(tail, &n);
    if (whole && n < h->dense.size()) {
      if (DictNode* e = h->dense[n]) {
        *out = e;
        return 1;
      }
    }
    bool complete = h->others == 0 && !h->capped;
    if (!insert && (complete || (whole && n < h->dense.size()))) {
      *out = tails;
      return 0;
    }
    if (insert && whole && indexTakes(h, n)) {
      *out = queueCompound(h, n, name.substr(0, dot));
      return 0;
    }
    settleTails(tails);
  }
  DictNode* parent;
  int cmp;
  if (DictNode* e = searchTree(tails, name, &parent, &cmp)) {
    *out = e;
    return 1;
  }
  if (!insert) {
    *out = tails;
    return 0;
  }
  *out = insertNode(parent, cmp, name);
  indexTail(tails, *out, tail);
  return 0;
}

// findEntry with the position of the name's first period (npos for none) already known.
// stemCache, when given, holds the stem's node of this level found before (or null), and
// receives it once found.
static int findEntryDot(bool insert, std::string_view name, size_t dot, DictNode* header,
                        DictNode** out, bool forcedTail, DictNode** stemCache = nullptr) {
  iterContinuing = false;
  DictNode* parent;
  int cmp;
  if (dot == std::string_view::npos) {
    if (DictNode* n = searchTree(header, name, &parent, &cmp)) {
      *out = n;
      return 1;
    }
    *out = insert ? insertNode(parent, cmp, name) : nullptr;
    return 0;
  }
  std::string_view stemKey = name.substr(0, dot + 1);
  bool hasTail = name.size() > dot + 1;
  DictNode* stem = stemCache && *stemCache ? *stemCache : searchTree(header, stemKey, &parent, &cmp);
  if (stem) {
    if (stemCache) *stemCache = stem;
    // An exposed stem's header leads on to the caller's header.
    DictNode* tails = stem->ref;
    while (tails->flags & DICT_LINK) tails = tails->ref;
    *out = tails;
    if (!hasTail && !forcedTail) return 1;
    // A compound that does not exist reads through its stem's header.
    return findTail(insert, name, dot, tails, out) || !insert;
  }
  if (!insert) {
    *out = nullptr;
    return 0;
  }
  DictNode* made = insertNode(parent, cmp, stemKey);
  made->flags |= DICT_STEM;
  DictNode* tails;
  try {
    tails = new TailHeader;
  } catch (const std::bad_alloc&) { raiseMessage(825, "getEntry"); }
  tails->flags = DICT_HEADER | DICT_TAILS;
  made->ref = tails;
  *out = tails;
  if (hasTail || forcedTail) findTail(true, name, dot, tails, out);
  return 0;
}

// A stem's header is given with its tree complete (the queue hung).
int findEntry(bool insert, std::string_view name, DictNode* header, DictNode** out,
              bool forcedTail) {
  int found = findEntryDot(insert, name, name.find('.'), header, out, forcedTail);
  if (*out) settleTails(*out);
  return found;
}

// findEntry without hanging the queue (the callers that empty the tree or only mark entries).
static int findEntryOnly(bool insert, std::string_view name, DictNode* header, DictNode** out,
                         bool forcedTail) {
  return findEntryDot(insert, name, name.find('.'), header, out, forcedTail);
}

// Walks up from a new node recording subtree heights and rotating a node whose one side
// grew two taller than the other. The heights are approximations steered only by these
// rules; the tree stays a correct search tree.
void updateHeights(DictNode* node) {
  for (int h = 1;; ++h) {
    DictNode* p = node->parent;
    if (!p || (p->left == node && isHeader(p))) return;
    // The rotations keep every height near the logarithm of the tree's size; the bound only
    // keeps the 16-bit fields whole.
    auto height = static_cast<int16_t>(h < INT16_MAX ? h : INT16_MAX);
    if (p->right == node) {
      p->rightHeight = height;
      node = p->leftHeight + 1 < h ? rotateNode(p, false) : p;
    } else {
      p->leftHeight = height;
      node = p->rightHeight + 1 < h ? rotateNode(p, true) : p;
    }
  }
}

DictNode* rotateNode(DictNode* p, bool rightRotation) {
  DictNode* c;
  if (rightRotation) {
    c = p->left;
    p->left = c->right;
    p->leftHeight = c->rightHeight;
    if (c->right) c->right->parent = p;
    c->right = p;
    if (c->rightHeight < INT16_MAX) c->rightHeight = static_cast<int16_t>(c->rightHeight + 1);
  } else {
    c = p->right;
    p->right = c->left;
    p->rightHeight = c->leftHeight;
    if (c->left) c->left->parent = p;
    c->left = p;
    if (c->leftHeight < INT16_MAX) c->leftHeight = static_cast<int16_t>(c->leftHeight + 1);
  }
  DictNode* g = p->parent;
  c->parent = g;
  p->parent = c;
  if (g->left == p)
    g->left = c;
  else
    g->right = c;
  return c;
}

std::string upperName(std::string_view name) {
  std::string out = salloc(name);
  for (char& ch : out)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return out;
}

std::string substTail(std::string_view name, bool* substituted) {
  *substituted = false;
  size_t dot = name.find('.');
  if (dot == std::string_view::npos) return upperName(name);
  std::string out = upperName(name.substr(0, dot));
  while (dot < name.size()) {
    size_t end = name.find('.', dot + 1);
    if (end == std::string_view::npos) end = name.size();
    std::string_view part = name.substr(dot + 1, end - dot - 1);
    const std::string* value = nullptr;
    if (!part.empty() && !(part[0] >= '0' && part[0] <= '9')) value = varValue(part);
    out += '.';
    if (value) {
      out += *value;  // the value as it is, not upper-cased
      *substituted = true;
    } else {
      out += upperName(part);
    }
    dot = end;
  }
  return out;
}

// The stored name of a variable reference and whether its tail is forced (a substituted
// tail makes a compound even when the result ends in the period: A.I with I = '').
static std::string storedName(std::string_view name, bool* forced) {
  *forced = false;
  if (name.find('.') == std::string_view::npos) return upperName(name);
  return substTail(name, forced);
}

static DictNode* currentLevel(const char* who) {
  if (dictLevel < 0) raiseMessage(843, who);
  return dictLevels[dictLevel];
}

static DictNode* followLinks(DictNode* n) {
  while ((n->flags & DICT_LINK) && n->ref) n = n->ref;
  return n;
}

// The compound variables of a tail tree, collected before a stem assignment or DROP walks
// them, so that the work on each one cannot disturb the walk.
static std::vector<DictNode*> tailNodes(DictNode* tails) {
  std::vector<DictNode*> nodes;
  std::vector<DictNode*> todo;
  if (tails->flags & DICT_TAILS)
    for (DictNode* n = static_cast<TailHeader*>(tails)->pendingFirst; n; n = n->right)
      nodes.push_back(n);
  if (tails->left) todo.push_back(tails->left);
  while (!todo.empty()) {
    DictNode* n = todo.back();
    todo.pop_back();
    nodes.push_back(n);
    if (n->left) todo.push_back(n->left);
    if (n->right) todo.push_back(n->right);
  }
  return nodes;
}

static void setVarKey(std::string_view name, const std::string& key, bool forced,
                      std::string_view value, size_t dot, DictNode** stemCache = nullptr);

void setVar(std::string_view name, std::string_view value) {
  if (!name.empty() && name[0] == '.') {
    if (assignHook) assignHook(name, value);
    return;
  }
  bool forced;
  std::string key = storedName(name, &forced);
  setVarKey(name, key, forced, value, key.find('.'));
}

// putValue for a value longer than the room there is.
[[gnu::noinline]] static void growValue(std::string& to, std::string_view value) {
  try {
    to.assign(value.data(), value.size());
  } catch (const std::bad_alloc&) { raiseMessage(825, "salloc"); }
}

// Stores value in e (the variable's own node); inline, as it is most of an assignment. A value
// that fits the room the old one had is copied in place (it may be that value itself).
__attribute__((always_inline)) static inline void putValue(DictNode* e, std::string_view value) {
  std::string& to = e->value;
  if (value.size() <= to.capacity()) {
    if (value.size() > to.size()) to.append(value.size() - to.size(), '\0');
    std::memmove(to.data(), value.data(), value.size());
    to.resize(value.size());
  } else {
    growValue(to, value);
  }
  e->flags = static_cast<uint8_t>((e->flags & ~DICT_EXPOSED_NEW) | DICT_VALUE);
}

// Assigns value to the entry findEntry gave (found: it existed before).
static void assignEntry(DictNode* e, bool found, std::string_view name, std::string_view value);

static void setVarKey(std::string_view name, const std::string& key, bool forced,
                      std::string_view value, size_t dot, DictNode** stemCache) {
  DictNode* e;
  bool found = findEntryDot(true, key, dot, currentLevel("setVar"), &e, forced, stemCache);
  assignEntry(e, found, name, value);
}

static void assignEntry(DictNode* e, bool found, std::string_view name, std::string_view value) {
  if (found) {
    e = followLinks(e);
    if (e->flags & DICT_HEADER) {
      e->value.clear();
      if (e->flags & DICT_HAS_LINKS) {
        // Links carry the new value on to the caller's compounds.
        for (DictNode* n : tailNodes(e)) {
          DictNode* target = followLinks(n);
          target->value = salloc(value);
          target->flags = static_cast<uint8_t>((target->flags & ~DICT_EXPOSED_NEW) | DICT_VALUE);
        }
      } else {
        freeTree(e);
      }
    }
  }
  putValue(e, value);
  if (assignHook) assignHook(name, value);
}

static const std::string* varValueKey(const std::string& key, bool forced, size_t dot,
                                      DictNode** stemCache = nullptr);

const std::string* varValue(std::string_view name) {
  if (dictLevel < 0) return nullptr;
  bool forced;
  std::string key = storedName(name, &forced);
  return varValueKey(key, forced, key.find('.'));
}

static const std::string* varValueKey(const std::string& key, bool forced, size_t dot,
                                      DictNode** stemCache) {
  DictNode* e;
  if (!findEntryDot(false, key, dot, dictLevels[dictLevel], &e, forced, stemCache)) return nullptr;
  e = followLinks(e);
  // A compound made by EXPOSE and never assigned reads its stem's default value.
  if (dot != std::string::npos && (e->flags & DICT_EXPOSED_NEW))
    while (!isHeader(e)) e = e->parent;
  return (e->flags & DICT_VALUE) ? &e->value : nullptr;
}

// The look-up behind slotNode when the slot remembers nothing for this level (kept out of
// line so that the remembered case stays a few instructions).
__attribute__((noinline)) static DictNode* slotLookup(VarSlot& slot, std::string_view name,
                                                      bool insert, uint64_t serial) {
  DictNode* e;
  if (!findEntryOnly(insert, upperName(name), dictLevels[dictLevel], &e, false) && !insert)
    return nullptr;
  slot.serial = serial;
  slot.node = e;
  return e;
}

// The node of a simple variable (a name without a period) at the current level, through
// the token's slot; with insert it is made when missing. Null when it is missing and not
// made, or when there is no level.
static inline DictNode* slotNode(VarSlot& slot, std::string_view name, bool insert) {
  if (dictLevel < 0) return nullptr;
  uint64_t serial = levelSerial[dictLevel];
  if (slot.serial == serial) return slot.node;
  return slotLookup(slot, name, insert, serial);
}

const std::string* varValueAt(VarSlot& slot, std::string_view name);

// The compound symbol of the token's slot taken apart (once per token).
[[gnu::noinline]] static void takeApart(VarSlot& slot, std::string_view name);

static inline CompoundSlot& compoundOf(VarSlot& slot, std::string_view name) {
  std::vector<CompoundSlot>& all = curProgram.compounds;
  if (slot.compound == 0 || slot.compound > all.size()) takeApart(slot, name);
  return all[slot.compound - 1];
}

// compoundOf for a token not taken apart yet: the stem and the tail's parts, kept in the
// program's table, the slot pointing at them.
static void takeApart(VarSlot& slot, std::string_view name) {
  std::vector<CompoundSlot>& all = curProgram.compounds;
  CompoundSlot c;
  size_t dot = name.find('.');
  c.stem = upperName(name.substr(0, dot));
  while (dot < name.size()) {
    size_t end = name.find('.', dot + 1);
    if (end == std::string_view::npos) end = name.size();
    std::string_view part = name.substr(dot + 1, end - dot - 1);
    TailPart t;
    t.upper = upperName(part);
    t.constant = part.empty() || (part[0] >= '0' && part[0] <= '9');
    c.parts.push_back(std::move(t));
    dot = end;
  }
  all.push_back(std::move(c));
  slot.compound = static_cast<uint32_t>(all.size());
}

const std::string& upperNameAt(VarSlot& slot, std::string_view name) {
  return compoundOf(slot, name).stem;
}

// The compound's stem node remembered for the current level (null when not known): a
// level's stem nodes live as long as the level.
static DictNode*& stemOfLevel(CompoundSlot& c) {
  uint64_t serial = levelSerial[dictLevel];
  if (c.stemSerial != serial) {
    c.stemSerial = serial;
    c.stemNode = nullptr;
  }
  return c.stemNode;
}

// substTail through the token's slot: the tail's variables are found through their slots.
static std::string compoundKey(VarSlot& slot, std::string_view name, bool* substituted) {
  *substituted = false;
  CompoundSlot& c = compoundOf(slot, name);
  std::string out = c.stem;
  for (TailPart& part : c.parts) {
    const std::string* value = part.constant ? nullptr : varValueAt(part.slot, part.upper);
    out += '.';
    if (value) {
      out += *value;
      *substituted = true;
    } else {
      out += part.upper;
    }
  }
  return out;
}

// Whether the slot's symbol has a period, found once.
static bool isCompound(VarSlot& slot, std::string_view name) {
  if (slot.kind == 0) slot.kind = name.find('.') == std::string_view::npos ? 1 : 2;
  return slot.kind == 2;
}

// A compound of one part whose tail is a plain whole number, looked up in its stem's index
// when this level's stem node is known: 1 with the compound's node, 0 with the tail-tree
// header when there is no such compound, -1 when the index cannot tell (the tree then can).
// Where a compound of a whole-number tail belongs when it is not there: its stem's header,
// the number and the tail as written.
struct IndexedTail {
  TailHeader* header = nullptr;
  uint32_t number = 0;
  std::string_view text;
};

static int indexedEntry(CompoundSlot& c, DictNode** out, IndexedTail* missing = nullptr) {
  if (c.parts.size() != 1) return -1;
  DictNode* stem = stemOfLevel(c);
  if (!stem) return -1;
  TailPart& part = c.parts[0];
  const std::string* value = nullptr;
  if (!part.constant) {
    // The tail's variable is usually one its slot remembers for this level: read it in place.
    VarSlot& ts = part.slot;
    if (ts.kind == 1 && ts.serial == levelSerial[dictLevel]) {
      DictNode* v = followLinks(ts.node);
      if (v->flags & DICT_VALUE) value = &v->value;
    } else {
      value = varValueAt(ts, part.upper);
    }
  }
  std::string_view text = value ? std::string_view(*value) : std::string_view(part.upper);
  uint32_t n;
  if (!plainWhole(text, &n)) return -1;
  DictNode* tails = stem->ref;
  while (tails->flags & DICT_LINK) tails = tails->ref;
  if (!(tails->flags & DICT_TAILS)) return -1;
  auto* h = static_cast<TailHeader*>(tails);
  if (missing) *missing = IndexedTail{h, n, text};
  size_t size = h->dense.size();
  if (n >= size) return -1;
  iterContinuing = false;
  DictNode* e = h->dense[n];
  // Loops step through a stem by a fixed amount: the element four steps on is fetched into the
  // cache now, its index entry sixteen steps on, so that neither waits for memory when reached.
  size_t step = static_cast<size_t>(n) - h->lastNumber;
  h->lastNumber = n;
  size_t ahead = n + 4 * step;
  if (ahead < size) {
    if (DictNode* next = h->dense[ahead]) {
      __builtin_prefetch(&next->value);
      __builtin_prefetch(&next->flags);
    }
    size_t far = n + 16 * step;
    if (far < size) __builtin_prefetch(&h->dense[far]);
  }
  *out = e ? e : tails;
  return e ? 1 : 0;
}

// varValueAt for a compound symbol (kept out of line: the simple case stays short).
[[gnu::noinline]] static const std::string* compoundValueAt(VarSlot& slot,
                                                            std::string_view name) {
  if (dictLevel < 0) return nullptr;
  CompoundSlot& known = compoundOf(slot, name);
  DictNode* e;
  if (indexedEntry(known, &e) >= 0) {
    e = followLinks(e);
    if (e->flags & DICT_EXPOSED_NEW)
      while (!isHeader(e)) e = e->parent;
    return (e->flags & DICT_VALUE) ? &e->value : nullptr;
  }
  bool forced;
  std::string key = compoundKey(slot, name, &forced);
  CompoundSlot& c = compoundOf(slot, name);
  return varValueKey(key, forced, c.stem.size(), &stemOfLevel(c));
}

static inline const std::string* simpleValueAt(VarSlot& slot, std::string_view name) {
  DictNode* e = slotNode(slot, name, false);
  if (!e) return nullptr;
  e = followLinks(e);
  return (e->flags & DICT_VALUE) ? &e->value : nullptr;
}

const std::string* varValueAt(VarSlot& slot, std::string_view name) {
  return isCompound(slot, name) ? compoundValueAt(slot, name) : simpleValueAt(slot, name);
}

const std::string* getVarAt(VarSlot& slot, std::string_view name) {
  const std::string* value =
      isCompound(slot, name) ? compoundValueAt(slot, name) : simpleValueAt(slot, name);
  if (!value && novalueHook) novalueHook(name);
  return value;
}

// setVarAt for a compound symbol (kept out of line: the simple case stays short).
[[gnu::noinline]] static void setCompoundAt(VarSlot& slot, std::string_view name,
                                            std::string_view value) {
  if (dictLevel < 0) currentLevel("setVar");
  DictNode* e;
  IndexedTail missing;
  CompoundSlot& known = compoundOf(slot, name);
  if (indexedEntry(known, &e, &missing) == 1) {
    assignEntry(e, true, name, value);
    return;
  }
  // A new compound the index takes is made at once, its stored name the stem and the tail.
  if (TailHeader* h = missing.header; h && indexTakes(h, missing.number)) {
    iterContinuing = false;
    e = queueCompound(h, missing.number, known.stem);
    assignEntry(e, false, name, value);
    return;
  }
  bool forced;
  std::string key = compoundKey(slot, name, &forced);
  CompoundSlot& c = compoundOf(slot, name);
  setVarKey(name, key, forced, value, c.stem.size(), &stemOfLevel(c));
}

void setVarAt(VarSlot& slot, std::string_view name, std::string_view value) {
  if (!name.empty() && name[0] == '.') {
    setVar(name, value);
    return;
  }
  if (isCompound(slot, name)) {
    setCompoundAt(slot, name, value);
    return;
  }
  if (dictLevel < 0) currentLevel("setVar");
  putValue(followLinks(slotNode(slot, name, true)), value);
  if (assignHook) assignHook(name, value);
}

const std::string* getVar(std::string_view name) {
  const std::string* value = varValue(name);
  if (!value && novalueHook) novalueHook(name);
  return value;
}

void dropVar(std::string_view name) {
  bool forced;
  std::string key = storedName(name, &forced);
  DictNode* e;
  if (findEntryOnly(true, key, currentLevel("dropVar"), &e, forced)) {
    e = followLinks(e);
    if (e->flags & DICT_HEADER) {
      if (e->flags & DICT_HAS_LINKS) {
        for (DictNode* n : tailNodes(e)) {
          DictNode* target = followLinks(n);
          target->value.clear();
          target->flags &= static_cast<uint8_t>(~(DICT_VALUE | DICT_EXPOSED_NEW));
        }
      } else {
        freeTree(e);
      }
    }
  }
  e->value.clear();
  e->flags &= static_cast<uint8_t>(~(DICT_VALUE | DICT_EXPOSED_NEW));
}

// Whether a tree header has entries (a tail-tree header also those still queued).
static bool hasCompounds(const DictNode* header) {
  return header->left ||
         ((header->flags & DICT_TAILS) && static_cast<const TailHeader*>(header)->pendingFirst);
}

void exposeVar(std::string_view name) {
  if (dictLevel < 1) raiseMessage(843, "exposeVar");
  bool forced;
  std::string key = storedName(name, &forced);
  DictNode* caller;
  if (!findEntryOnly(true, key, dictLevels[dictLevel - 1], &caller, forced))
    caller->flags |= DICT_EXPOSED_NEW;
  DictNode* here;
  int found = findEntryOnly(true, key, dictLevels[dictLevel], &here, forced);
  // A name exposed a second time (EXPOSE A. A.), or a compound of a stem already exposed
  // (EXPOSE A. A.1), reaches the caller's own entry through the link made before: it is
  // exposed already, and linking it again would empty the caller's stem and make the
  // entry link to itself.
  if (here == caller) return;
  if (found && (here->flags & DICT_HEADER) && hasCompounds(here)) {
    freeTree(here);
    here->value.clear();
    here->flags &= static_cast<uint8_t>(~DICT_VALUE);
  } else if (!found && key.find('.') != std::string::npos && !(here->flags & DICT_HEADER)) {
    DictNode* tails;
    if (findEntryOnly(false, stemOf(key), dictLevels[dictLevel], &tails, false))
      tails->flags |= DICT_HAS_LINKS;
  }
  here->flags |= DICT_LINK;
  here->ref = caller;
}

static void freeNode(DictNode* n) {
  if (n->flags & DICT_STEM) {
    DictNode* tails = n->ref;
    if (!(tails->flags & DICT_LINK)) freeTree(tails);
    delete static_cast<TailHeader*>(tails);
  }
  delete n;
}

// Frees bottom-up without recursion on the main tree: descend to a leaf, free it, and go
// on from its parent. Only a stem's tail tree is freed by a nested call.
void freeTree(DictNode* header) {
  DictNode* n = header->left;
  while (n) {
    if (n->left) {
      n = n->left;
    } else if (n->right) {
      n = n->right;
    } else {
      DictNode* p = n->parent;
      if (p->left == n)
        p->left = nullptr;
      else
        p->right = nullptr;
      freeNode(n);
      n = p == header ? nullptr : p;
    }
  }
  header->left = nullptr;
  if (header->flags & DICT_TAILS) {
    auto* h = static_cast<TailHeader*>(header);
    for (DictNode* q = h->pendingFirst; q;) {
      DictNode* next = q->right;
      freeNode(q);
      q = next;
    }
    h->pendingFirst = h->pendingLast = nullptr;
  }
  clearIndex(header);
}

void dropLevel() {
  if (dictLevel < 0) return;
  DictNode* header = dictLevels[dictLevel];
  levelSerial[dictLevel] = 0;
  dictLevels[dictLevel--] = nullptr;
  if (header == labelDictionary) labelDictionary = nullptr;
  freeTree(header);
  delete header;
}

void resetDictionary() {
  while (dictLevel >= 0) dropLevel();
  iterContinuing = false;
}

void addLabel(std::string_view name, int32_t position) {
  if (!labelDictionary) raiseMessage(843, "addLabel");
  DictNode* e;
  if (!findEntryOnly(true, upperName(name), labelDictionary, &e, false)) {
    e->position = position;
    e->flags |= DICT_LABEL;
  }
}

std::optional<int32_t> findLabel(std::string_view name) {
  if (!labelDictionary) return std::nullopt;
  DictNode* e;
  bool lower = false;
  for (char c : name) lower = lower || (c >= 'a' && c <= 'z');
  int found = lower ? findEntryOnly(false, upperName(name), labelDictionary, &e, false)
                    : findEntryOnly(false, name, labelDictionary, &e, false);
  if (!found || !(e->flags & DICT_LABEL)) return std::nullopt;
  return e->position;
}

// The first node of a post-order walk of the subtree at n: go left where possible, else
// right, until a node without children.
static DictNode* firstInOrder(DictNode* n) {
  while (n->left || n->right) n = n->left ? n->left : n->right;
  return n;
}

static DictNode* successor(DictNode* n) {
  DictNode* p = n->parent;
  if (p->right == n || !p->right) return p;
  return firstInOrder(p->right);
}

// Post-order walk (left subtree, right subtree, node) of one tree, one step per call. A
// stem node is not delivered: the walk enters its own tail tree instead and delivers the
// compounds, then continues behind the stem. Reaching the tree's header ends the walk.
int nextNode(DictNode* root) {
  DictNode* next;
  if (!iterContinuing) {
    iterContinuing = true;
    iterStem = nullptr;
    if (!root) {
      iterContinuing = false;
      return 0;
    }
    next = firstInOrder(root);
  } else {
    next = successor(iterLast);
  }
  for (;;) {
    if (isHeader(next)) {
      if (!iterStem) {
        iterContinuing = false;
        return 0;
      }
      next = successor(iterStem);
      iterStem = nullptr;
    } else if ((next->flags & DICT_STEM) && !iterStem) {
      settleTails(next->ref);
      if (next->ref->left) {
        iterStem = next;
        next = firstInOrder(next->ref->left);
      } else {
        next = successor(next);
      }
    } else {
      iterLast = next;
      return 1;
    }
  }
}

std::string listVars() {
  const std::string rule = "-------------------------\n";
  std::string out = rule;
  for (int level = dictLevel; level >= 0; --level) {
    iterContinuing = false;
    while (nextNode(dictLevels[level]->left)) {
      std::string name(iterLast->name.view().substr(0, 16));
      name.resize(16, ' ');
      out += std::to_string(level) + ": " + name;
      DictNode* target = followLinks(iterLast);
      if (target->flags & DICT_LABEL)
        out += " Label\n";
      else
        out += " '" + ((target->flags & DICT_VALUE) ? target->value : std::string("NIL")) + "'\n";
    }
    out += rule;
  }
  return out;
}

void dumpVars() {
  std::string text = listVars();
  hostHooks.writeOut(text);
  std::fflush(stdout);
}

std::string stemOf(std::string_view name) {
  size_t dot = name.find('.');
  return salloc(dot == std::string_view::npos ? name : name.substr(0, dot + 1));
}

std::string salloc(std::string_view text) {
  try {
    return std::string(text);
  } catch (const std::bad_alloc&) { raiseMessage(825, "salloc"); }
}

std::string sappend(std::string first, std::string_view second) {
  try {
    first.append(second);
    return first;
  } catch (const std::bad_alloc&) { raiseMessage(825, "sappend"); }
}

static int hexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

bool hexToBytes(std::string& text) {
  size_t in = 0, out = 0;
  for (;;) {
    if (in == text.size()) {
      text.resize(out);
      return true;
    }
    while (in < text.size() && text[in] == ' ') ++in;
    if (in == text.size()) return false;
    int high = hexDigit(text[in++]);
    while (in < text.size() && text[in] == ' ') ++in;
    if (in == text.size() || high < 0) return false;
    int low = hexDigit(text[in++]);
    if (low < 0) return false;
    text[out++] = static_cast<char>(high * 16 + low);
  }
}
