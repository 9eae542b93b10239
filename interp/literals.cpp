// The literal pool and the label table.
#include "interp/literals.h"

#include <cstdlib>
#include <cstring>

#include "interp/compiler.h"
#include "interp/error.h"
#include "interp/hooks.h"
#include "interp/scanner.h"
#include "values/arith.h"
#include "values/number.h"

// Interns literals, symbols and labels so that later code can refer to them by tree leaf.
// _Add2Lits normalises a copy of the value, searches the pool and, only on a miss, builds a lookup
// cache, which for a compound name interns the stem and tail pieces through _Add2Lits again.
// RxAddLabel keeps one record per name, which later definitions complete in place.
BinTree Litterals;
BinTree _labels;

BinLeaf *HaltStr, *OneStr, *NullStr, *ZeroStr, *ErrorStr, *ResultStr, *NoValueStr, *NotReadyStr,
    *SiglStr, *RCStr, *SyntaxStr, *SystemStr;

namespace {

LookupCache *NewCache(int32_t parts) {
  int32_t slots = parts > 0 ? parts : 1;
  void *mem = std::calloc(1, sizeof(LookupCache) + slots * sizeof(BinLeaf *));
  if (!mem) Lraise(5, 0);
  auto *cache = static_cast<LookupCache *>(mem);
  // No activation is cached yet; calloc has already cleared the slots.
  cache->id = -1;
  cache->parts = parts;
  return cache;
}

BinLeaf *InternBytes(const char *p, uint32_t n) {
  Ltemp part;
  Lbcpy(part, p, n);
  // Passing 0 gives the piece a simple cache, so the recursion stops one level down.
  return _Add2Lits(part, 0);
}

// The lookup cache of a symbol whose first "." is at 1-based dotpos (0: none).
LookupCache *MakeCache(const Lstr *name, int dotpos) {
  const char *text = name->buf;
  uint32_t len = name->len;
  if (dotpos <= 0 || static_cast<uint32_t>(dotpos) > len) return NewCache(0);
  int32_t dots = 0;
  for (uint32_t i = 0; i < len; i++) dots += text[i] == '.';
  if (dots == 1 && static_cast<uint32_t>(dotpos) == len) return NewCache(0);  // a lone stem
  BinLeaf *stem = InternBytes(text, dotpos);
  LookupCache *cache = NewCache(dots + 1);
  BinLeaf **slot = cache->slot();
  slot[0] = stem;
  try {
    int32_t k = 1;
    uint32_t start = dotpos;
    // Running to i == len closes the last component. With "A.B..C" and dotpos 2, the slots become
    // "A.", "B", null and "C". dotpos must be the first dot, or the slots would not match the
    // count.
    for (uint32_t i = dotpos; i <= len; i++) {
      if (i == len || text[i] == '.') {
        slot[k++] = i > start ? InternBytes(text + start, i - start) : nullptr;
        start = i + 1;
      }
    }
  } catch (...) {
    std::free(cache);
    throw;
  }
  return cache;
}

}  // namespace

BinLeaf *_Add2Lits(const Lstr *value, int dotpos) {
  Ltemp key;
  Lstrcpy(key, value);
  if (key->type == LSTRING && _Lisnum(key) == LINTEGER) {
    // Only an integer that prints back exactly as written becomes a number key; every other
    // numeric text (reals, 012, +12, ' 12') keeps its text so it prints as written.
    auto n = static_cast<int32_t>(lLastScannedNumber);
    char text[LNUMTEXT + 1];
    int tlen = Lint2text(n, text);
    if (static_cast<uint32_t>(tlen) == key->len && std::memcmp(text, key->buf, tlen) == 0) {
      Licpy(key, n);
    }
  }
  if (BinLeaf *leaf = BinFind(&Litterals, key)) {
    // A string of the same text met first made the entry of a simple name: a compound symbol
    // gets the parts it needs, else it would be looked up as one simple name.
    auto *had = static_cast<LookupCache *>(leaf->value);
    if (dotpos > 0 && (!had || had->parts == 0) && key->type == LSTRING &&
        Ldatatype(key, 'S') == 1) {
      LookupCache *cache = MakeCache(key, dotpos);
      if (cache->parts > 0) {
        leaf->value = cache;
        std::free(had);
      } else {
        std::free(cache);
      }
    }
    return leaf;
  }
  LookupCache *cache = key->type == LSTRING && Ldatatype(key, 'S') == 1 ? MakeCache(key, dotpos)
                                                                        : nullptr;
  return BinAdd(&Litterals, key, cache);
}

namespace {

// Enters name; quoted marks a routine name written as a string.
BinLeaf *AddLabel(const Lstr *name, int32_t type, int32_t offset, bool quoted) {
  if (CompileInterpret && type == LABEL_DEFINED && offset != LABEL_UNDEFINED) {
    Lraise(47, 1, {name});
  }
  if (BinLeaf *leaf = BinFind(&_labels, name)) {
    auto *rec = static_cast<LabelRec *>(leaf->value);
    if (offset != LABEL_UNDEFINED && rec->offset == LABEL_UNDEFINED) {
      rec->offset = offset;  // the first definition wins
      if (rec->type == LABEL_BUILTIN || rec->type == LABEL_NOLIBRARY) rec->type = LABEL_OVERRIDDEN;
    }
    return leaf;
  }
  Ltemp key;
  Lstrcpy(key, name);
  BuiltinEntry *builtin = type == LABEL_CALLED ? RxHooks.builtin(name) : nullptr;
  auto *rec = static_cast<LabelRec *>(std::calloc(1, sizeof(LabelRec)));
  if (!rec) Lraise(5, 0);
  rec->type = builtin ? LABEL_BUILTIN : type;
#ifdef QUILL16
  // A routine called by a quoted name is never looked for as a library.
  if (quoted && !builtin && type == LABEL_CALLED) rec->type = LABEL_NOLIBRARY;
#else
  (void)quoted;
#endif
  rec->builtin = builtin;
  rec->offset = offset;
  return BinAdd(&_labels, key, rec);
}

}  // namespace

BinLeaf *RxAddLabel(const Lstr *name, int32_t type, int32_t offset) {
  return AddLabel(name, type, offset, false);
}

BinLeaf *_AddLabel(int32_t type, int32_t offset) {
  return AddLabel(&symbolstr, type, offset, symbolisstr != 0);
}

// Frees the block alone: the leaves in its slots belong to the trees.
void RxLitFree(void *value) { std::free(value); }
