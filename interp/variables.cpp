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
Lstr varidx{};
const Lstr* varname = nullptr;
Lstr stemvaluenotfound{};

namespace {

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

inline int TailHash(const Lstr* tail) {
  uint32_t n = tail->len < kTailHashBytes ? tail->len : kTailHashBytes;
  uint32_t sum = 0;
  for (uint32_t i = 0; i < n; i++) sum += static_cast<unsigned char>(tail->buf[i]);
  return static_cast<int>(sum % SCOPE_TREES);
}
inline BinTree* TailTree(Scope* s, const Lstr* tail) { return &s->tree[TailHash(tail)]; }

// Appends bytes to a string value kept as a reusable buffer.
inline void Append(Lstr* v, const char* p, uint32_t n) {
  if (static_cast<uint64_t>(v->len) + n > v->maxlen || !v->buf)
    Lfx(v, static_cast<uint64_t>(v->len) + n);
  if (n) std::memcpy(v->buf + v->len, p, n);
  v->len += n;
}
inline void AppendValue(Lstr* v, const Lstr* value) {
  if (value->type == LSTRING) {
    Append(v, value->buf, value->len);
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

// Where the last lookup of an element ended without finding it, so that creating that
// element next does not search its tree again.
BinSpot lastmiss;

// Adds the record under a copy of key (at the last miss's spot when that is still where key
// goes); a record the tree did not take is released.
BinLeaf* AddRecord(BinTree* tree, const Lstr* key, Variable* v) {
  BinLeaf* leaf;
  try {
    leaf = BinAddSpot(tree, key, v, &lastmiss);
  } catch (...) {
    RxVarFree(v);
    throw;
  }
  if (leaf->value != v) RxVarFree(v);
  return leaf;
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
void ResolveTail(LookupCache* c, Scope* tails, int32_t id) {
  Reset(&varidx);
  BinLeaf** slot = c->slot();
  for (int32_t k = 1; k < c->parts; k++) {
    if (k > 1) Append(&varidx, ".", 1);
    BinLeaf* comp = slot[k];
    if (!comp) continue;
    LookupCache* cc = CacheOf(comp);
    if (!cc) {
      AppendValue(&varidx, &comp->key);
      continue;
    }
    BinLeaf* var = CachedLeaf(cc, id);
    if (!var) {
      var = BinFind(NameTree(tails, &comp->key), &comp->key);
      if (var) FillCache(cc, id, var);
    }
    AppendValue(&varidx, var ? &VarOf(var)->value : &comp->key);
  }
}

// Steps shared by both lookups once the stem (leaf or null) and the tail are known.
BinLeaf* FindElement(BinLeaf* stemleaf, int* found) {
  if (!stemleaf) {
    StemAndTail(&stemvaluenotfound, varname, &varidx);
    *found = 0;
    return nullptr;
  }
  Variable* stem = VarOf(stemleaf);
  if (stem->stem) {
    if (BinLeaf* el = BinFindSpot(TailTree(stem->stem, &varidx), &varidx, &lastmiss)) {
      *found = 1;
      return el;
    }
  }
  if (stem->value.buf)
    Lstrcpy(&stemvaluenotfound, &stem->value);
  else
    StemAndTail(&stemvaluenotfound, varname, &varidx);
  *found = 0;
  return stemleaf;
}

void TraceCompound() {
  if (!_trace || _rx_proc < 0 || _Proc[_rx_proc].trace != TRACE_I) return;
  Lview stem(varname);
  std::fprintf(stderr, "       >C>  %*s\"%.*s%.*s\"\n", _nesting, "", static_cast<int>(stem.n),
               stem.p, static_cast<int>(varidx.len), varidx.buf ? varidx.buf : "");
}

// The stem of a compound symbol (its leaf, or null when there is none yet), with varname set
// to its name and its tail resolved into varidx.
BinLeaf* ResolveCompound(Scope* scope, LookupCache* c, int32_t id, Scope* tails) {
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
  ResolveTail(c, tails, id);
  TraceCompound();
  return stemleaf;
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
  return FindElement(ResolveCompound(scope, c, id, tails), found);
}

// The element of a compound symbol to be assigned: found, or made, in one walk of its tree.
BinLeaf* ElementToSet(Scope* scope, LookupCache* c, int32_t id, Scope* tails) {
  Variable* stem = StemRecord(scope, varname, ResolveCompound(scope, c, id, tails));
  Scope* elements = StemScope(stem);
  BinTree* tree = TailTree(elements, &varidx);
  bool added;
  BinLeaf* leaf = BinFindAdd(tree, &varidx, &added);
  if (added) {
    try {
      Variable* el = NewVariable(stem->value.len == 0);
      leaf->value = el;
      if (stem->value.len) Lstrcpy(&el->value, &stem->value);
    } catch (...) {
      BinDel(tree, &varidx, RxVarFree);
      throw;
    }
  }
  return leaf;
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

void RxInitVariables() {
  for (int i = 0; i < 255; i++) hashchar[i] = i % SCOPE_TREES;
  hashchar[255] = 0;
  Reset(&int_varname);
  Lfx(&varidx, 250);
  Reset(&varidx);
  Reset(&stemvaluenotfound);
  varname = &int_varname;
  PoolTree = BinTree{};
  RxRegPool("SYSTEM", SystemPoolGet, SystemPoolSet);
}

void RxDoneVariables() {
  Lfreebuf(&int_varname);
  Lfreebuf(&varidx);
  Lfreebuf(&stemvaluenotfound);
  BinSpotFree(&lastmiss);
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
  for (BinTree& t : scope->tree)
    if (t.root) BinDisposeLeaf(&t, t.root, RxVarFree);
}

void RxVarFree(void* variable) {
  auto* v = static_cast<Variable*>(variable);
  if (v->exposed == -1) {
    if (v->stem) {
      RxScopeFree(v->stem);
      delete v->stem;
    }
    Lfreebuf(&v->value);
    GiveVariable(v);
  } else if (_rx_proc == v->exposed + 1) {
    v->exposed = -1;  // the procedure that shared it is ending: its owner frees it later
  }
}

// ---- lookup and creation --------------------------------------------------------------------

BinLeaf* RxVarFind(Scope* scope, BinLeaf* symbol, int* found) {
  return FindSymbol(scope, symbol, found, CurrentId(), CurrentScope(scope));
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
  Reset(&varidx);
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
    Ltemp text;
    if (name->type != LSTRING) {
      AppendValue(text, name);
      name = text;
    }
    return AddRecord(NameTree(scope, name), name, NewVariable(true));
  }
  Variable* stem = StemRecord(scope, varname, stemleaf);
  Scope* elements = StemScope(stem);
  Variable* el = NewVariable(stem->value.len == 0);
  if (stem->value.len) {
    try {
      Lstrcpy(&el->value, &stem->value);
    } catch (...) {
      RxVarFree(el);
      throw;
    }
  }
  return AddRecord(TailTree(elements, &varidx), &varidx, el);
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
  Variable* v = VarOf(RxVarCreate(scope, symbol));
  if (&v->value != value) Lstrcpy(&v->value, value);
}

BinLeaf* RxVarCreate(Scope* scope, BinLeaf* symbol) {
  LookupCache* c = CacheOf(symbol);
  bool simple = !c || c->parts == 0;
  int32_t id = CurrentId();
  BinLeaf* leaf;
  if (simple) {
    leaf = CachedLeaf(c, id);
  } else {
    leaf = ElementToSet(scope, c, id, CurrentScope(scope));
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
  Ltemp v;
  Licpy(v, n);
  RxVarSet(VarScope, which == SPECIAL_SIGL ? SiglStr : RCStr, v);
}

// ---- DROP -----------------------------------------------------------------------------------

void RxVarDel(Scope* scope, BinLeaf* symbol, BinLeaf* variable) {
  LookupCache* c = CacheOf(symbol);
  if (c && c->parts > 0) {
    // An element stays in its tree and reads like an unset one (no NOVALUE).
    Ltemp text;
    StemAndTail(text, varname, &varidx);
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
    StemAndTail(text, varname, &varidx);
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
  BinLeaf* theirs = BinFind(TailTree(celements, &varidx), &varidx);
  if (!theirs) {
    // A stem with a default keeps it for this element; otherwise the element reads as its name.
    Variable* el = NewVariable(true);
    try {
      if (cstem->value.buf)
        Lstrcpy(&el->value, &cstem->value);
      else
        StemAndTail(&el->value, stemname, &varidx);
    } catch (...) {
      RxVarFree(el);
      throw;
    }
    theirs = AddRecord(TailTree(celements, &varidx), &varidx, el);
  }
  Variable* rec = VarOf(theirs);
  Scope* elements = StemScope(StemRecord(scope, stemname, mystem));
  Ltemp key;
  Lstrcpy(key, &varidx);
  BinAdd(TailTree(elements, key), key, rec);
  if (rec->exposed == -1) rec->exposed = owner;
}

// ---- stem assignment ------------------------------------------------------------------------

namespace {

void VarTreeAssign(BinLeaf* leaf, const Lstr* value) {
  while (leaf) {
    VarTreeAssign(leaf->left, value);
    Variable* el = VarOf(leaf);
    // An element much larger than the new value gives its buffer back first.
    if (el->value.buf && el->value.maxlen > (value->len | 15u) + 1) {
      Lfreebuf(&el->value);
      Lfx(&el->value, value->len);
    }
    Lstrcpy(&el->value, value);
    leaf = leaf->right;
  }
}

}  // namespace

void RxScopeAssign(BinLeaf* stemleaf) {
  Variable* stem = VarOf(stemleaf);
  if (!stem->stem) return;
  for (BinTree& t : stem->stem->tree) VarTreeAssign(t.root, &stem->value);
}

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
  for (BinTree& t : scope->tree) RxScanVarTree(out, t.root, prefix, 0, mode);
}
