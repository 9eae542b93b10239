// The variable store: simple and compound variables, stems with and without defaults, DROP,
// PROCEDURE EXPOSE in every order, stem assignment, the special variables, pools and listing.
// The helpers below do what the interpreter loop does with a symbol's pool leaf.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "interp/driver.h"
#include "interp/error.h"
#include "interp/frames.h"
#include "interp/interpret.h"
#include "interp/literals.h"
#include "interp/variables.h"
#include "values/number.h"

#include "childrun.h"

namespace {

std::string Text(const Lstr* v) {
  Lview t(v);
  return std::string(t.p, t.n);
}

class Store : public ::testing::Test {
 protected:
  void SetUp() override {
    RxInitialize("quill");
    _rx_proc = 0;
    _Proc[0] = ProcFrame{};
    _Proc[0].id = _procidcnt++;
    _Proc[0].scope = RxScopeMalloc();
    _Proc[0].trace = TRACE_N;
    Current();
  }
  void TearDown() override {
    while (_rx_proc >= 0) Leave();
    RxFinalize();
  }

  // The loop's copies of the current frame's id and scope.
  static void Current() {
    if (_rx_proc < 0) {
      Rx_id = -1;
      VarScope = nullptr;
      return;
    }
    Rx_id = _Proc[_rx_proc].id;
    VarScope = _Proc[_rx_proc].scope;
  }

  // The pool leaf of a symbol, as the compiler interns it.
  static BinLeaf* Sym(const std::string& name) {
    Ltemp v;
    Lbcpy(v, name.data(), name.size());
    size_t dot = name.find('.');
    return _Add2Lits(v, dot == std::string::npos ? 0 : static_cast<int>(dot) + 1);
  }
  static LookupCache* Cache(BinLeaf* sym) { return static_cast<LookupCache*>(sym->value); }
  static Scope* Here() { return _Proc[_rx_proc].scope; }

  // Assignment, with the stem assignment that follows when the target is a stem.
  static void Set(const std::string& name, const std::string& value) {
    Ltemp v;
    Lbcpy(v, value.data(), value.size());
    BinLeaf* sym = Sym(name);
    RxVarSet(Here(), sym, v);
    if (name.back() == '.' && name.find('.') == name.size() - 1) {
      int found;
      BinLeaf* leaf = RxVarFind(Here(), sym, &found);
      if (found) RxScopeAssign(leaf);
    }
  }
  static void SetInt(const std::string& name, int32_t n) {
    Ltemp v;
    Licpy(v, n);
    RxVarSet(Here(), Sym(name), v);
  }

  // A read as OP_LOAD does it; novalue tells whether NOVALUE would be raised. The loop reads
  // through the value alone (byvalue), which makes no leaf for an element of the array; the
  // lookups by leaf make one.
  static std::string Get(const std::string& name, bool* novalue = nullptr, bool byvalue = false) {
    BinLeaf* sym = Sym(name);
    LookupCache* c = Cache(sym);
    if (novalue) *novalue = false;
    if (BinLeaf* hit = RxCacheHit(sym, _Proc[_rx_proc].id))
      return Text(&static_cast<Variable*>(hit->value)->value);
    BinLeaf* stem = nullptr;
    if (byvalue) {
      if (const Lstr* v = RxVarValue(Here(), sym, &stem)) return Text(v);
    } else {
      int found;
      stem = RxVarFind(Here(), sym, &found);
      if (found) return Text(&static_cast<Variable*>(stem->value)->value);
    }
    if (novalue) *novalue = c->parts == 0 || !stem;
    return c->parts == 0 ? Text(&sym->key) : Text(&stemvaluenotfound);
  }
  static bool NoValue(const std::string& name) {
    bool nv;
    Get(name, &nv);
    return nv;
  }

  static void Drop(const std::string& name) {
    BinLeaf* sym = Sym(name);
    int found;
    BinLeaf* leaf = RxVarFind(Here(), sym, &found);
    if (found) RxVarDel(Here(), sym, leaf);
    Cache(sym)->id = -1;
  }

  // A routine call: a new frame, and with PROCEDURE a new scope with the names exposed.
  static void Call() {
    int n = ++_rx_proc;
    ASSERT_LT(n, _Proc_size);
    _Proc[n] = _Proc[n - 1];
  }
  static void Procedure(const std::vector<std::string>& exposed) {
    _Proc[_rx_proc].id = ++_procidcnt;
    _Proc[_rx_proc].scope = RxScopeMalloc();
    Current();
    for (const std::string& name : exposed) RxVarExpose(Here(), Sym(name));
  }
  static void Leave() {
    ProcFrame& f = _Proc[_rx_proc];
    if (_rx_proc == 0 || f.scope != _Proc[_rx_proc - 1].scope) {
      RxScopeFree(f.scope);
      delete f.scope;
    }
    f.scope = nullptr;
    _rx_proc--;
    Current();
  }

  static std::string Listing(int mode, Scope* scope = nullptr) {
    Ltemp out;
    RxReadVarTree(out, scope ? scope : Here(), nullptr, mode);
    return Text(out);
  }
  // VARDUMP of the stem S., with depths.
  static std::string StemListing() {
    Ltemp out, name;
    Lscpy(name, "S.");
    int found;
    BinLeaf* stem = RxVarFindOld(Here(), name, &found);
    if (!found || !static_cast<Variable*>(stem->value)->stem) return "";
    RxReadVarTree(out, static_cast<Variable*>(stem->value)->stem, stem, VARLIST_DEPTH);
    return Text(out);
  }
};

TEST_F(Store, SimpleVariablesAndTheirCache) {
  EXPECT_EQ(Get("X"), "X");
  EXPECT_TRUE(NoValue("X"));
  Set("X", "hello");
  EXPECT_EQ(Get("X"), "hello");
  EXPECT_FALSE(NoValue("X"));
  LookupCache* c = Cache(Sym("X"));
  EXPECT_EQ(c->id, _Proc[0].id);
  EXPECT_NE(RxCacheHit(Sym("X"), _Proc[0].id), nullptr);
  EXPECT_EQ(RxCacheHit(Sym("X"), _Proc[0].id + 1), nullptr) << "another activation";
  Set("S.1", "s");
  EXPECT_EQ(Get("S.1"), "s");
  EXPECT_EQ(RxCacheHit(Sym("S.1"), _Proc[0].id), nullptr) << "compound symbols are never cached";
  EXPECT_NE(RxCacheHit(Sym("S."), _Proc[0].id), nullptr) << "their stems are";
  Set("X", "again");  // through the cache
  EXPECT_EQ(Get("X"), "again");
  SetInt("N", 42);
  int found;
  BinLeaf* leaf = RxVarFind(Here(), Sym("N"), &found);
  ASSERT_EQ(found, 1);
  EXPECT_EQ(static_cast<Variable*>(leaf->value)->value.type, LINTEGER);
  EXPECT_EQ(static_cast<Variable*>(leaf->value)->exposed, -1);
  // A value passed in is copied: changing the source afterwards changes nothing.
  Ltemp v;
  Lscpy(v, "one");
  RxVarSet(Here(), Sym("Y"), v);
  Lscpy(v, "two");
  EXPECT_EQ(Get("Y"), "one");
}

TEST_F(Store, CompoundTailsAreResolved) {
  struct Case {
    const char* setup_name;  // a variable set before the element
    const char* setup_value;
    const char* symbol;  // element assigned
    const char* by_name;  // the same element found by its resolved name
  } cases[] = {
      {"", "", "A.I", "A.I"},  // an unset component is used by its name
      {"I", "1.0", "B.I", "B.1.0"},  // a component's value is used as its text
      {"J", "7", "C.J.2", "C.7.2"},  // several components, constant ones by their text
      {"", "", "D..X", "D..X"},  // an empty component adds nothing between the dots
      {"", "", "E.X.", "E.X."},  // nor at the end
      {"K", "\xE9\x80", "F.K", "F.\xE9\x80"},  // bytes above 127
      {"", "", "G.12", "G.12"},
  };
  for (const Case& c : cases) {
    if (*c.setup_name) Set(c.setup_name, c.setup_value);
    Set(c.symbol, "v");
    EXPECT_EQ(Get(c.symbol), "v") << c.symbol;
    Ltemp name;
    Lscpy(name, c.by_name);
    int found;
    BinLeaf* leaf = RxVarFindOld(Here(), name, &found);
    EXPECT_EQ(found, 1) << c.by_name;
    if (found) { EXPECT_EQ(Text(&static_cast<Variable*>(leaf->value)->value), "v"); }
  }
  // The element's key is the tail as text.
  Set("I", "1.0");
  EXPECT_EQ(Get("B.I"), "v");
  SetInt("I", 2);
  EXPECT_EQ(Get("B.I"), "B.2");
}

TEST_F(Store, StemsWithAndWithoutDefaults) {
  Set("A.", "0");
  EXPECT_EQ(Get("A.7"), "0");
  EXPECT_FALSE(NoValue("A.7"));
  Set("B.7", "5");
  EXPECT_EQ(Get("B.8"), "B.8");
  EXPECT_FALSE(NoValue("B.8"));
  EXPECT_EQ(Get("C.1"), "C.1");
  EXPECT_TRUE(NoValue("C.1"));
  // A new element takes the default; a stem assignment gives every element the new value.
  Set("A.1", std::string(200, 'x'));
  Set("A.2", "two");
  Set("A.", "new");
  EXPECT_EQ(Get("A.1"), "new");
  EXPECT_EQ(Get("A.2"), "new");
  EXPECT_EQ(Get("A.99"), "new");
  int found;
  BinLeaf* leaf = RxVarFind(Here(), Sym("A.1"), &found);
  ASSERT_EQ(found, 1);
  EXPECT_LT(static_cast<Variable*>(leaf->value)->value.maxlen, 32u)
      << "an outsized buffer is given back";
}

// An assignment finds or makes its element in one walk: a second assignment changes the same
// record, a new element starts from the stem's default, and a value that the lookup itself
// rewrites (the text of an unset element) is assigned as it was.
TEST_F(Store, AssignmentFindsOrMakesTheElement) {
  Set("S.1", "a");
  int found;
  BinLeaf* first = RxVarFind(Here(), Sym("S.1"), &found);
  ASSERT_EQ(found, 1);
  Set("S.1", "b");
  EXPECT_EQ(RxVarFind(Here(), Sym("S.1"), &found), first);
  EXPECT_EQ(Get("S.1"), "b");
  BinLeaf* stem = RxVarFind(Here(), Sym("S."), &found);
  ASSERT_EQ(found, 1);
  int32_t items = 0;
  for (BinTree& t : static_cast<Variable*>(stem->value)->stem->tree) items += t.items;
  EXPECT_EQ(items, 1);
  Set("S.", "d");
  Set("S.2", "x");
  EXPECT_EQ(Get("S.2"), "x");
  EXPECT_EQ(Get("S.3"), "d");
  EXPECT_EQ(Get("T.5"), "T.5");
  RxVarSet(Here(), Sym("T.6"), &stemvaluenotfound);
  EXPECT_EQ(Get("T.6"), "T.5");
  SetInt("K", 7);
  Set("U.K", "seven");
  EXPECT_EQ(Get("U.7"), "seven");
}

TEST_F(Store, DropOfSimpleCompoundAndStem) {
  Set("X", "1");
  EXPECT_EQ(Get("X"), "1");  // cache filled
  Drop("X");
  EXPECT_EQ(Get("X"), "X");
  EXPECT_TRUE(NoValue("X"));

  Set("A.5", "five");
  Set("A.6", "six");
  Drop("A.5");
  EXPECT_EQ(Get("A.5"), "A.5");
  EXPECT_FALSE(NoValue("A.5"));
  EXPECT_EQ(Get("A.6"), "six");
  Drop("A.");
  EXPECT_EQ(Get("A.6"), "A.6");
  EXPECT_TRUE(NoValue("A.6"));

  // By a list of names; the symbols' caches must not keep the dropped leaves.
  Set("P", "p");
  Set("Q", "q");
  Set("S.1", "s");
  EXPECT_EQ(Get("P"), "p");
  Ltemp list;
  Lscpy(list, " P  S.1 NOTSET S. ");
  RxVarDelInd(Here(), list);
  EXPECT_EQ(Get("P"), "P");
  EXPECT_EQ(Get("Q"), "q");
  EXPECT_EQ(Get("S.1"), "S.1");
  EXPECT_TRUE(NoValue("S.1"));
  Set("P", "back");
  EXPECT_EQ(Get("P"), "back");
}

TEST_F(Store, ExposeOfNames) {
  Set("X", "caller");
  Set("HIDDEN", "h");
  Call();
  Procedure({"X", "NEW"});
  EXPECT_EQ(Get("X"), "caller");
  EXPECT_EQ(Get("HIDDEN"), "HIDDEN");
  EXPECT_EQ(Get("NEW"), "NEW");  // created in the caller, reading as its name
  EXPECT_FALSE(NoValue("NEW"));
  Set("X", "routine");
  Set("NEW", "made");
  Set("LOCAL", "l");
  Leave();
  EXPECT_EQ(Get("X"), "routine");
  EXPECT_EQ(Get("NEW"), "made");
  EXPECT_EQ(Get("LOCAL"), "LOCAL");
  // The shared records are the caller's own again: a second call works on them as well.
  Call();
  Procedure({"X"});
  Drop("X");
  EXPECT_EQ(Get("X"), "X");
  Leave();
  EXPECT_EQ(Get("X"), "X");
  EXPECT_FALSE(NoValue("X"));
  Set("X", "fine");
  EXPECT_EQ(Get("X"), "fine");
}

// Every order of stem and element names exposes the stem itself.
TEST_F(Store, ExposeOfStemsAndElementsInEveryOrder) {
  const std::vector<std::vector<std::string>> orders = {
      {"A."},
      {"A.1", "A."},
      {"A.", "A.1"},
      {"A.1", "A.", "A.1"},
  };
  for (const auto& order : orders) {
    std::string what = order[0] + (order.size() > 1 ? " " + order[1] : "");
    Drop("A.");
    Set("A.1", "one");
    Set("A.3", "three");
    Call();
    Procedure(order);
    EXPECT_EQ(Get("A.1"), "one") << what;
    EXPECT_EQ(Get("A.3"), "three") << what;
    EXPECT_EQ(Get("A.9"), "A.9") << what;
    Set("A.2", "two");
    Set("A.1", "uno");
    Leave();
    EXPECT_EQ(Get("A.1"), "uno") << what;
    EXPECT_EQ(Get("A.2"), "two") << what;
  }
}

TEST_F(Store, ExposeOfElementsOnly) {
  Set("A.", "dflt");
  Set("A.XY", "xy");
  Set("I", "3");
  Call();
  // XY and Z were never used in the routine: their caches are empty.
  Procedure({"A.XY", "I", "A.I", "A.Z"});
  EXPECT_EQ(Get("A.XY"), "xy");
  EXPECT_EQ(Get("A.I"), "dflt");  // A.3, which takes the caller's default
  EXPECT_EQ(Get("A.Z"), "dflt");
  EXPECT_EQ(Get("A.OTHER"), "A.OTHER");  // not exposed: the routine's stem has no default
  Set("A.XY", "changed");
  Set("A.I", "three");
  Set("A.OTHER", "local");
  Leave();
  EXPECT_EQ(Get("A.XY"), "changed");
  EXPECT_EQ(Get("A.3"), "three");
  EXPECT_EQ(Get("A.OTHER"), "dflt");
  EXPECT_EQ(Get("A.Z"), "dflt");
}

TEST_F(Store, ExposedStemsThatDidNotExistOrWereDropped) {
  Call();
  Procedure({"S."});
  EXPECT_EQ(Get("S.TAIL"), "S.TAIL");
  Set("S.1", "x");
  Leave();
  EXPECT_EQ(Get("S.1"), "x");
  EXPECT_EQ(Get("S.TAIL"), "S.TAIL");

  Set("T.", "d");
  Set("T.1", "one");
  Call();
  Procedure({"T."});
  Drop("T.");
  EXPECT_EQ(Get("T.1"), "T.1");
  EXPECT_EQ(Get("T.TAIL"), "T.TAIL");
  Leave();
  EXPECT_EQ(Get("T.1"), "T.1");
  EXPECT_EQ(Get("T.TAIL"), "T.TAIL");
}

TEST_F(Store, NestedExposeHandsRecordsBackLevelByLevel) {
  Set("X", "0");
  Call();
  Procedure({"X"});
  Call();
  Procedure({"X"});
  Set("X", "2");
  Leave();
  EXPECT_EQ(Get("X"), "2");
  Set("X", "1");
  Leave();
  EXPECT_EQ(Get("X"), "1");
  int found;
  BinLeaf* leaf = RxVarFind(Here(), Sym("X"), &found);
  EXPECT_EQ(static_cast<Variable*>(leaf->value)->exposed, -1);
}

TEST_F(Store, SpecialVariables) {
  RxSetSpecialVar(SPECIAL_RC, -3);
  RxSetSpecialVar(SPECIAL_SIGL, 12);
  EXPECT_EQ(Get("RC"), "-3");
  EXPECT_EQ(Get("SIGL"), "12");
  RxSetSpecialVar(SPECIAL_RC, 0);
  EXPECT_EQ(Get("RC"), "0");
}

TEST_F(Store, ListingFormats) {
  Set("B", "2");
  Set("A", "1");
  Set("C", "3");
  Set("S.X", "ex");
  Set("S.Y", "why");
  std::string plain = Listing(VARLIST_PLAIN);
  // Trees 0 to 6 by the first byte: A (65) is tree 2, B 3, C 4, S (83) 6.
  EXPECT_EQ(plain, "A=\"1\"\nB=\"2\"\nC=\"3\"\nS.=\"\"\nS.X=\"ex\"\nS.Y=\"why\"\n");
  EXPECT_EQ(Listing(VARLIST_HEX),
            "A=\"31\"x\nB=\"32\"x\nC=\"33\"x\nS.=\"\"x\nS.X=\"6578\"x\nS.Y=\"776879\"x\n");
  std::string depth = Listing(VARLIST_DEPTH);
  EXPECT_EQ(depth, "0 A=\"1\"\n0 B=\"2\"\n0 C=\"3\"\n0 S.=\"\"\n0 S.X=\"ex\"\n0 S.Y=\"why\"\n");
  // Post-order within a tree: H (72) and O (79) hang right of A (65) in tree 2.
  Set("H", "h");
  Set("O", "o");
  EXPECT_EQ(Listing(VARLIST_DEPTH).substr(0, 24), "2 O=\"o\"\n1 H=\"h\"\n0 A=\"1\"\n");
  // The elements of one stem alone, as VARDUMP of a stem name gives them.
  Ltemp out, name;
  Lscpy(name, "S.");
  int found;
  BinLeaf* stem = RxVarFindOld(Here(), name, &found);
  ASSERT_EQ(found, 1);
  RxReadVarTree(out, static_cast<Variable*>(stem->value)->stem, stem, VARLIST_PLAIN);
  EXPECT_EQ(Text(out), "S.X=\"ex\"\nS.Y=\"why\"\n");
}

TEST_F(Store, LevelPools) {
  Set("X", "main");
  Set("A.", "d");
  Call();
  Procedure({});
  Set("X", "inner");
  struct Case {
    const char* pool;
    const char* name;
    int rc;
    const char* out;
  } cases[] = {
      {"1", "x", POOL_OK, "inner"},       {"0", "X", POOL_OK, "main"},
      {"-1", "x", POOL_OK, "main"},       {"2", "x", POOL_NOPOOL, ""},
      {"-2", "x", POOL_NOPOOL, ""},       {"0", "a b", POOL_NOTFOUND, "a b"},
      {"0", "y", POOL_NOTFOUND, "Y"},     {"0", "a.5", POOL_NOTFOUND, "d"},
      {"1", "a.5", POOL_NOTFOUND, "A.5"}, {"nosuch", "x", POOL_NOPOOL, ""},
  };
  for (const Case& c : cases) {
    Ltemp pool, name, out;
    Lscpy(pool, c.pool);
    Lscpy(name, c.name);
    Lscpy(out, "");
    EXPECT_EQ(RxPoolGet(pool, name, out), c.rc) << c.pool << " " << c.name;
    EXPECT_EQ(Text(out), c.out) << c.pool << " " << c.name;
  }
  Ltemp pool, name, value;
  Licpy(pool, -1);
  Lscpy(name, "z.k");
  Lscpy(value, "set");
  EXPECT_EQ(RxPoolSet(pool, name, value), POOL_OK);
  Lscpy(name, "bad name");
  EXPECT_EQ(RxPoolSet(pool, name, value), POOL_NOTFOUND);
  Leave();
  EXPECT_EQ(Get("Z.K"), "set");
  Lscpy(name, "");
  EXPECT_THROW(RxPoolSet(pool, name, value), RxJump);
  EXPECT_EQ(RxReturnCode, 40);
}

TEST_F(Store, SystemPoolIsTheEnvironment) {
  Ltemp pool, name, value, out;
  Lscpy(pool, "system");
  Lscpy(name, "QUILL_STORE_TEST");
  Lscpy(value, "a value");
  unsetenv("QUILL_STORE_TEST");
  EXPECT_EQ(RxPoolGet(pool, name, out), POOL_NOTFOUND);
  EXPECT_EQ(Text(out), "");
  EXPECT_EQ(RxPoolSet(pool, name, value), POOL_OK);
  Lscpy(value, "overwritten");  // the environment holds its own copy
  ASSERT_NE(std::getenv("QUILL_STORE_TEST"), nullptr);
  EXPECT_STREQ(std::getenv("QUILL_STORE_TEST"), "a value");
  EXPECT_EQ(RxPoolGet(pool, name, out), POOL_OK);
  EXPECT_EQ(Text(out), "a value");
  Lscpy(value, "");
  EXPECT_EQ(RxPoolSet(pool, name, value), POOL_OK);
  EXPECT_EQ(std::getenv("QUILL_STORE_TEST"), nullptr);
  Lscpy(name, "A=B");
  Lscpy(value, "x");
  EXPECT_EQ(RxPoolSet(pool, name, value), POOL_NOTFOUND);
}

int customGets = 0;
int CustomGet(const Lstr* name, Lstr* out) {
  customGets++;
  Lstrcpy(out, name);
  return name->len == 1 ? 0 : 1;
}
int CustomSet(const Lstr*, const Lstr*) { return 0; }

TEST_F(Store, RegisteredPools) {
  RxRegPool("Mine", CustomGet, CustomSet);
  RxRegPool("MINE", nullptr, nullptr);  // a second registration leaves the first
  Ltemp pool, name, out;
  Lscpy(pool, "mine");
  Lscpy(name, "k");
  EXPECT_EQ(RxPoolGet(pool, name, out), POOL_OK);
  Lscpy(name, "kk");
  EXPECT_EQ(RxPoolGet(pool, name, out), POOL_NOTFOUND);
  EXPECT_EQ(customGets, 2);
  EXPECT_EQ(RxPoolSet(pool, name, out), POOL_OK);
}

// Filling and summing a large stem the way a.i loops do.
TEST_F(Store, LargeStems) {
  const int n = 300000;
  BinLeaf* a_i = Sym("A.I");
  BinLeaf* i = Sym("I");
  for (int k = 1; k <= n; k++) {
    SetInt("I", k);
    Ltemp v;
    Licpy(v, k);
    RxVarSet(Here(), a_i, v);
  }
  int64_t sum = 0;
  for (int k = 1; k <= n; k++) {
    SetInt("I", k);
    int found;
    BinLeaf* leaf = RxVarFind(Here(), a_i, &found);
    ASSERT_EQ(found, 1);
    sum += Lrdint(&static_cast<Variable*>(leaf->value)->value);
  }
  EXPECT_EQ(sum, int64_t(n) * (n + 1) / 2);
  (void)i;
}

// The trees of a stem's elements as adding each element at once would build them: one tree per
// tail hash (the sum of the first ten bytes, modulo 7), leaves added in the order the elements
// were made, and the listing with depths that VARDUMP gives of them.
class EagerStem {
 public:
  ~EagerStem() { Clear(); }
  void Clear() {
    for (BinTree& t : trees_) BinDisposeLeaf(&t, t.root, nullptr);
    values_.clear();
    hasdefault_ = false;
  }
  bool Has(const std::string& tail) const { return values_.count(tail) != 0; }
  void Make(const std::string& tail, const std::string& value) {
    Ltemp key;
    Lbcpy(key, tail.data(), tail.size());
    BinAdd(&trees_[Hash(tail)], key, nullptr);
    values_[tail] = value;
  }
  void Set(const std::string& tail, const std::string& value) {
    if (!Has(tail)) Make(tail, value);
    values_[tail] = value;
  }
  void SetAll(const std::string& value) {
    for (auto& [tail, v] : values_) v = value;
    default_ = value;
    hasdefault_ = true;
  }
  // An element made for sharing takes the default, else reads as its name.
  std::string Fresh(const std::string& tail) const { return hasdefault_ ? default_ : "S." + tail; }
  std::string Read(const std::string& tail) const {
    auto it = values_.find(tail);
    return it != values_.end() ? it->second : Fresh(tail);
  }
  std::string Listing() const {
    std::string out;
    for (const BinTree& t : trees_) Scan(t.root, 0, out);
    return out;
  }

 private:
  static int Hash(const std::string& tail) {
    unsigned sum = 0;
    for (size_t i = 0; i < tail.size() && i < 10; i++) sum += static_cast<unsigned char>(tail[i]);
    return static_cast<int>(sum % SCOPE_TREES);
  }
  void Scan(const BinLeaf* leaf, int depth, std::string& out) const {
    if (!leaf) return;
    Scan(leaf->left, depth + 1, out);
    Scan(leaf->right, depth + 1, out);
    std::string tail(leaf->key.buf, leaf->key.len);
    out += std::to_string(depth) + " S." + tail + "=\"" + values_.at(tail) + "\"\n";
  }
  BinTree trees_[SCOPE_TREES];
  std::map<std::string, std::string> values_;
  bool hasdefault_ = false;
  std::string default_;
};

// A stem's elements are found through an index and their trees are built only when a listing
// needs them; whatever the sequence of assignments, drops, stem assignments, exposes and
// listings, every read and every listing (with depths, so the trees' shapes too) is the one
// that trees built at each assignment give. Tails are whole numbers (in order, scattered, and
// numbers far beyond the others that later ones catch up with), numbers with leading zeros,
// words, dotted and empty tails, and bytes above 127. A whole number is held as a number or as
// text; reads go through the leaf lookup, the value lookup (which makes no leaf for an element
// of the array) or a search by tail text (which does, before the trees are built).
TEST_F(Store, ElementsListAsTreesBuiltAtOnceWould) {
  struct Case {
    unsigned seed;
    int ops;
    int spread;  // tails are drawn from about this many
    unsigned every_list;  // about one operation in so many compares a listing,
    unsigned every_assign;  // assigns the stem,
    unsigned every_drop;  // drops the whole stem
  } cases[] = {
      {1, 2000, 50, 50, 40, 400},
      {2, 20000, 3000, 1000, 200, 5000},
      {3, 30000, 300000, 5000, 2000, 15000},
      {4, 200000, 120000, 60000, 50000, 150000},
  };
  auto text_of = [](std::mt19937& rnd, int spread) -> std::string {
    const int n = static_cast<int>(rnd() % static_cast<unsigned>(spread));
    switch (rnd() % 8) {
      case 0: return std::to_string(n % 64 * 997);  // far beyond the rest at first
      case 1: return "0" + std::to_string(n % 50);
      case 2: return "W" + std::to_string(n) + "X";
      case 3: return std::to_string(n % 7) + "." + std::to_string(n);
      case 4: return n % 40 == 0 ? "" : std::string(1, static_cast<char>(0x80 + n % 100));
      case 5: return "a much longer tail of words " + std::to_string(n);
      default: return std::to_string(n);
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    std::mt19937 rnd(c.seed);
    EagerStem model;
    int sequential = 0;
    for (int op = 0; op < c.ops; op++) {
      std::string tail = rnd() % 3 == 0 ? std::to_string(++sequential % (c.spread + 1))
                                        : text_of(rnd, c.spread);
      if (!tail.empty() && tail.size() < 10 && tail.find_first_not_of("0123456789") ==
                                                   std::string::npos &&
          std::to_string(std::stol(tail)) == tail && rnd() % 2)
        SetInt("T", static_cast<int32_t>(std::stol(tail)));
      else
        Set("T", tail);
      const std::string value = "v" + std::to_string(op);
      if (rnd() % c.every_list == 0) {
        ASSERT_EQ(StemListing(), model.Listing()) << "after " << op << " operations";
      } else if (rnd() % c.every_assign == 0) {
        Set("S.", value);
        model.SetAll(value);
      } else if (rnd() % c.every_drop == 0) {
        Drop("S.");
        model.Clear();
      } else if (const unsigned what = rnd() % 100; what < 55) {
        Set("S.T", value);
        model.Set(tail, value);
      } else if (what < 66) {
        ASSERT_EQ(Get("S.T"), model.Read(tail)) << tail;
      } else if (what < 76) {
        bool novalue;
        ASSERT_EQ(Get("S.T", &novalue, true), model.Read(tail)) << tail;
        if (!model.Has(tail)) {  // a read of an unset element makes nothing
          ASSERT_EQ(novalue, NoValue("S.T")) << tail;
        } else {
          ASSERT_FALSE(novalue) << tail;
        }
      } else if (what < 78) {
        // NAME-like searches by tail text hand out the element's leaf with its key.
        int found;
        BinLeaf* stem = RxVarFind(Here(), Sym("S."), &found);
        Scope* elements = found ? static_cast<Variable*>(stem->value)->stem : nullptr;
        Ltemp text;
        Lbcpy(text, tail.data(), tail.size());
        BinLeaf* el = elements ? RxElementFind(elements, text) : nullptr;
        ASSERT_EQ(el != nullptr, model.Has(tail)) << tail;
        if (el) {
          ASSERT_EQ(Text(&el->key), tail);
          ASSERT_EQ(Text(&static_cast<Variable*>(el->value)->value), model.Read(tail));
        }
      } else if (what < 92) {
        Drop("S.T");
        if (model.Has(tail)) model.Set(tail, "S." + tail);
      } else {
        // A routine exposing the element (making it, when missing, as the caller's) sets it.
        if (!model.Has(tail)) model.Make(tail, model.Fresh(tail));
        Call();
        Procedure({"T", "S.T"});
        Set("S.T", value);
        Leave();
        model.Set(tail, value);
      }
    }
    ASSERT_EQ(StemListing(), model.Listing());
    Drop("S.");
  }
}

TEST_F(Store, TraceOfCompoundNames) {
  Set("J", "4");
  _Proc[0].trace = TRACE_R;
  _trace = 1;
  testing::internal::CaptureStderr();
  Get("A.J.X");
  _Proc[0].trace = TRACE_I;
  Get("A.J.X");
  _trace = 0;
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "       >C>  \"A.4.X\"\n");
}

// A stem whose listing needs more memory than is left: the elements are made, and the trees
// the listing needs end with error 5 instead of ending the process.
TEST(StemMemory, ListingBeyondTheMemoryLeftIsError5) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "a memory limit cannot hold the sanitizer's shadow";
#endif
  auto limit = [] { LimitAddressSpaceAbove(rlim_t{160} << 20); };
  ChildOutcome o = RunInChild(
      "do i = 1 to 1500000\n  a.i = i\nend\nsay 'made' a.1500000\nx = vardump('A.')\nsay 'listed'\n",
      limit, nullptr);
  EXPECT_EQ(o.rc, 5) << o.err;
  EXPECT_EQ(o.out, "made 1500000\n");
  EXPECT_NE(o.err.find("Error 5"), std::string::npos) << o.err;
}

}  // namespace
