// The variable dictionary: tree order, stored names of compounds, stems, EXPOSE, DROP,
// labels and the listing of all variables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "older/dictionary.h"
#include "older/message.h"

namespace {

// A program's two levels (labels, then variables), as a run creates them.
class Dictionary : public ::testing::Test {
 protected:
  void SetUp() override {
    // Levels left by an earlier test would shift the numbering; after the reset the labels are
    // level 0 and the variables level 1, the numbers the listing tests expect.
    resetDictionary();
    labelDictionary = crDictionary();
    crDictionary();
  }
  void TearDown() override { resetDictionary(); }
};

// Maps the null of varValue to a marker, so a test can tell an unset variable from one holding an
// empty string. It avoids getVar, which would call novalueHook.
std::string value(std::string_view name) {
  const std::string* v = varValue(name);
  return v ? *v : "<unset>";
}

// Counts the nodes on the longest path down: 0 for an empty tree, 1 for a single node.
int depth(const DictNode* n) {
  if (!n) return 0;
  return 1 + std::max(depth(n->left), depth(n->right));
}

TEST_F(Dictionary, InsertionRotatesAndOrdersByLengthThenSignedBytes) {
  setVar("a", "1");
  setVar("bb", "2");
  setVar("ccc", "3");
  DictNode* root = dictLevels[dictLevel]->left;
  ASSERT_EQ(root->name.view(), "BB");
  EXPECT_EQ(root->left->name.view(), "A");
  EXPECT_EQ(root->right->name.view(), "CCC");
  EXPECT_EQ(root->parent, dictLevels[dictLevel]);

  setVar("\xE9", "x");  // a byte E9h sorts before 41h
  EXPECT_EQ(root->left->left->name.view(), "\xE9");
}

TEST_F(Dictionary, StaysShallowForAscendingAndMixedNames) {
  // Ascending numbers are the worst order for an unbalanced tree; these names fill the tree of
  // tails under the one stem A.
  for (int i = 1; i <= 20000; ++i) setVar("a." + std::to_string(i), "v");
  // 20011 is prime, so i * 7919 gives a different nonzero remainder for each i: V7919, V15838,
  // V3746 and so on. That makes 20000 distinct names in scattered order.
  for (int i = 1; i <= 20000; ++i) setVar("v" + std::to_string((i * 7919) % 20011), "v");
  DictNode* tails;
  // findEntry takes the name in its stored, upper-case form. It returns 1 when the entry exists
  // and hands it back through the pointer; the stem's tails then hang from its left.
  ASSERT_EQ(findEntry(false, "A.", dictLevels[dictLevel], &tails, false), 1);
  // A perfectly balanced tree of 20000 nodes is 15 deep, so 40 allows a looser balance but fails
  // for anything like a chain.
  EXPECT_LT(depth(tails->left), 40);
  EXPECT_LT(depth(dictLevels[dictLevel]->left), 40);
  EXPECT_EQ(value("a.19999"), "v");
}

// The shape of a tree: names in pre-order, "-" for an empty child.
std::string shape(const DictNode* n) {
  if (!n) return "-";
  return "(" + std::string(n->name.view()) + " " + shape(n->left) + " " + shape(n->right) + ")";
}

// A stem's compounds whose tails are whole numbers find their place through the stem's index:
// the tree must come out as a walk from the root would build it, for every order of
// insertion, since listings follow the tree.
TEST_F(Dictionary, IndexedTailsBuildTheTreeAWalkBuilds) {
  std::vector<std::vector<int>> orders;
  orders.push_back({});
  for (int i = 1; i <= 300; ++i) orders.back().push_back(i);  // ascending
  orders.push_back({});
  for (int i = 300; i >= 0; --i) orders.back().push_back(i);  // descending, to zero
  orders.push_back({});
  for (int step = 2; step <= 7; ++step)  // a sieve's strides
    for (int j = step * step; j <= 400; j += step) orders.back().push_back(j);
  orders.push_back({});
  for (int i = 0; i < 500; ++i) orders.back().push_back((i * 7919) % 1009);  // scattered
  for (const std::vector<int>& order : orders) {
    resetDictionary();
    labelDictionary = crDictionary();
    crDictionary();
    // The reference: the same names put in by a walk from the root.
    DictNode reference;
    reference.flags = DICT_HEADER;
    for (int v : order) {
      std::string name = "A." + std::to_string(v);
      setVar("a." + std::to_string(v), "x");
      DictNode* parent = &reference;
      DictNode** place = &reference.left;
      bool known = false;
      while (*place) {
        std::string_view other = (*place)->name.view();
        if (other == name) {
          known = true;
          break;
        }
        bool before = name.size() != other.size() ? name.size() < other.size() : name < other;
        parent = *place;
        place = before ? &parent->left : &parent->right;
      }
      if (known) continue;
      auto* n = new DictNode;
      n->name = name;
      n->parent = parent;
      *place = n;
      updateHeights(n);
    }
    DictNode* tails;
    ASSERT_EQ(findEntry(false, "A.", dictLevels[dictLevel], &tails, false), 1);
    EXPECT_EQ(shape(tails->left), shape(reference.left)) << "order " << &order - orders.data();
    freeTree(&reference);
  }
}

// Puts name into the reference tree as a walk from the root does; false when it is there.
bool walkInsert(DictNode& reference, const std::string& name) {
  DictNode* parent = &reference;
  DictNode** place = &reference.left;
  while (*place) {
    std::string_view other = (*place)->name.view();
    if (other == name) return false;
    bool before = name.size() != other.size() ? name.size() < other.size() : name < other;
    parent = *place;
    place = before ? &parent->left : &parent->right;
  }
  auto* n = new DictNode;
  n->name = name;
  n->parent = parent;
  *place = n;
  updateHeights(n);
  return true;
}

// New compounds of whole-number tails wait beside the index until something needs the tree;
// however their waits are cut (a listing, a tail the index does not hold, one far beyond it),
// the tree must be the one hanging them one by one builds. Steps: a tail, or "list".
TEST_F(Dictionary, QueuedTailsHangAsTheyCame) {
  std::vector<std::vector<std::string>> runs;
  runs.push_back({});
  for (int i = 1; i <= 200; ++i) {
    runs.back().push_back(std::to_string(i));
    if (i == 50 || i == 51 || i == 120) runs.back().push_back("list");
  }
  runs.back().push_back("X");  // from here on every compound is hung at once
  for (int i = 260; i > 200; --i) runs.back().push_back(std::to_string(i));
  runs.push_back({});
  for (int step = 2; step <= 9; ++step)
    for (int j = step * step, k = 0; j <= 600; j += step, ++k) {
      runs.back().push_back(std::to_string(j));
      if (k % 37 == 36) runs.back().push_back("list");
    }
  runs.push_back({});
  for (int i = 0; i < 300; ++i) runs.back().push_back(std::to_string((i * 7919) % 1009));
  runs.back().push_back("100000");  // too far for the index: it stops growing
  for (int i = 300; i < 400; ++i) runs.back().push_back(std::to_string((i * 7919) % 1009));
  runs.push_back({});
  for (int i = 90; i >= 10; --i) runs.back().push_back(std::to_string(i));
  runs.back().push_back("007");  // digits, but no plain whole number
  for (int i = 9; i >= 0; --i) runs.back().push_back(std::to_string(i));
  for (const std::vector<std::string>& run : runs) {
    resetDictionary();
    labelDictionary = crDictionary();
    crDictionary();
    DictNode reference;
    reference.flags = DICT_HEADER;
    std::string listed;
    for (const std::string& step : run) {
      if (step == "list") {
        listed = listVars();
        continue;
      }
      setVar("a." + step, step);
      walkInsert(reference, "A." + step);
    }
    DictNode* tails;
    ASSERT_EQ(findEntry(false, "A.", dictLevels[dictLevel], &tails, false), 1);
    EXPECT_EQ(shape(tails->left), shape(reference.left)) << "run " << &run - runs.data();
    for (const std::string& step : run)
      if (step != "list") { EXPECT_EQ(value("a." + step), step); }
    freeTree(&reference);
  }
}

// Compounds still waiting for the tree go with their stem: DROP, a stem assignment through
// exposed compounds, EXPOSE of a stem over a local one, a level's end.
TEST_F(Dictionary, QueuedCompoundsGoWithTheirStem) {
  setVar("a.1", "one");
  setVar("a.2", "two");
  setVar("a.3", "three");
  dropVar("a.");
  EXPECT_EQ(value("a.1"), "<unset>");
  setVar("a.2", "again");
  EXPECT_EQ(value("a.2"), "again");
  EXPECT_EQ(value("a.3"), "<unset>");

  setVar("b.1", "caller");
  crDictionary();
  setVar("b.1", "local");
  setVar("b.7", "local7");
  exposeVar("b.");  // the local compounds go; the caller's show through
  EXPECT_EQ(value("b.1"), "caller");
  EXPECT_EQ(value("b.7"), "<unset>");
  setVar("b.8", "made");
  dropLevel();
  EXPECT_EQ(value("b.8"), "made");

  crDictionary();
  exposeVar("a.2");
  setVar("a.5", "local5");
  setVar("a.", "all");  // reaches the caller's A.2 through its link
  EXPECT_EQ(value("a.5"), "all");
  dropLevel();
  EXPECT_EQ(value("a.2"), "all");
  EXPECT_EQ(listVars(),
            "-------------------------\n"
            "1: B.8              'made'\n"
            "1: B.1              'caller'\n"
            "1: A.2              'all'\n"
            "-------------------------\n"
            "-------------------------\n");
}

// Nodes of a dropped stem serve the next ones; many of them fill several blocks of the pool.
TEST_F(Dictionary, NodesGivenBackServeAgain) {
  for (int i = 1; i <= 25000; ++i) setVar("a." + std::to_string(i), std::to_string(i));
  dropVar("a.");
  for (int i = 1; i <= 30000; ++i) setVar("b." + std::to_string(i), "b" + std::to_string(i));
  EXPECT_EQ(value("a.7"), "<unset>");
  EXPECT_EQ(value("b.1"), "b1");
  EXPECT_EQ(value("b.25000"), "b25000");
  EXPECT_EQ(value("b.30000"), "b30000");
  setVar("a.3", "again");
  EXPECT_EQ(value("a.3"), "again");
}

struct TailCase {
  const char* setup;  // variables set first, "NAME=value;..."
  const char* name;
  const char* stored;
  // Expected flag: true once a variable's value replaced a part of the tail, even when that value
  // is empty, as in the last case.
  bool substituted;
};

class SubstTail : public Dictionary, public ::testing::WithParamInterface<TailCase> {};

TEST_P(SubstTail, BuildsTheStoredName) {
  const TailCase& c = GetParam();
  std::string setup = c.setup;
  // Splits at semicolons; an empty setup runs no pass. For "i=1;j=2" the first item is "i=1", the
  // next starts at 4, and at = 8 then ends the loop.
  for (size_t at = 0; at < setup.size();) {
    size_t end = setup.find(';', at);
    if (end == std::string::npos) end = setup.size();
    std::string item = setup.substr(at, end - at);
    // Each item needs its '=': without one, eq + 1 wraps round to 0 and the whole item would
    // become both name and value.
    size_t eq = item.find('=');
    setVar(item.substr(0, eq), item.substr(eq + 1));
    at = end + 1;
  }
  bool substituted = false;
  EXPECT_EQ(substTail(c.name, &substituted), c.stored);
  EXPECT_EQ(substituted, c.substituted);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SubstTail,
    ::testing::Values(TailCase{"", "abc", "ABC", false},
                      TailCase{"i=x y", "a.i", "A.x y", true},  // value as it is
                      TailCase{"", "a.i", "A.I", false},
                      TailCase{"3=7", "a.3", "A.3", false},  // a digit never substitutes
                      TailCase{"b=q", "a..b", "A..q", true},  // the empty part stays
                      TailCase{"i=1;j=2", "a.i.j", "A.1.2", true},
                      TailCase{"i=", "a.i", "A.", true}));

TEST_F(Dictionary, EmptyTailIsACompoundNotTheStem) {
  setVar("a.", "1");
  setVar("i", "");
  setVar("a.i", "2");
  EXPECT_EQ(value("a.5"), "1");
  EXPECT_EQ(value("a.i"), "2");
  EXPECT_EQ(value("a."), "1");
}

TEST_F(Dictionary, StemDefaultAndDrop) {
  setVar("a.", "0");
  EXPECT_EQ(value("a.k"), "0");
  setVar("a.k", "9");
  setVar("a.", "5");  // assigning the stem resets its compounds
  EXPECT_EQ(value("a.k"), "5");
  // Dropping the stem takes away its default as well as its compounds, so A.K has nothing left to
  // fall back on.
  dropVar("a.");
  EXPECT_EQ(value("a.k"), "<unset>");
  EXPECT_EQ(value("a."), "<unset>");
  setVar("x", "1");
  dropVar("x");
  EXPECT_EQ(value("x"), "<unset>");
  dropVar("never");  // created empty
  EXPECT_EQ(value("never"), "<unset>");
}

TEST_F(Dictionary, ValuesKeepNulBytesAndPeriodNamesAreNotAssigned) {
  // The length of 3 is needed, as a string built from the bare literal would end at the NUL.
  setVar("v", std::string("a\0b", 3));
  EXPECT_EQ(value("v"), std::string("a\0b", 3));
  setVar(".x", "1");
  EXPECT_EQ(value(".x"), "<unset>");
}

// B does not exist in the caller when it is exposed, yet its later value must survive the return.
// C is not exposed and disappears with its level.
TEST_F(Dictionary, ExposeSimpleAndNewVariables) {
  setVar("a", "caller");
  crDictionary();  // PROCEDURE EXPOSE A B
  exposeVar("a");
  exposeVar("b");
  EXPECT_EQ(value("a"), "caller");
  setVar("a", "callee");
  setVar("b", "made");
  setVar("c", "local");
  dropLevel();
  EXPECT_EQ(value("a"), "callee");
  EXPECT_EQ(value("b"), "made");
  EXPECT_EQ(value("c"), "<unset>");
}

// The drop has to go through the link; removing just the callee's entry would leave the caller's 1
// in place.
TEST_F(Dictionary, ExposeOfADroppedVariableDropsTheCallers) {
  setVar("a", "1");
  crDictionary();
  exposeVar("a");
  dropVar("a");
  dropLevel();
  EXPECT_EQ(value("a"), "<unset>");
}

TEST_F(Dictionary, ExposeStemSharesAllCompounds) {
  setVar("a.1", "one");
  crDictionary();
  exposeVar("a.");
  EXPECT_EQ(value("a.1"), "one");
  // A.2 is created after the stem was exposed, so sharing must cover the whole tree of tails and
  // not just the compounds present at the time.
  setVar("a.2", "two");
  dropLevel();
  EXPECT_EQ(value("a.2"), "two");
  EXPECT_EQ(value("a.1"), "one");
}

TEST_F(Dictionary, ExposeOneCompoundThenAssignTheStem) {
  setVar("a.1", "one");
  setVar("a.2", "two");
  crDictionary();
  exposeVar("a.1");
  // The stem itself is local here. The assignment writes 5 through the linked A.1 into the caller,
  // while the caller's A.2 is out of reach and keeps "two".
  setVar("a.", "5");
  EXPECT_EQ(value("a.1"), "5");
  EXPECT_EQ(value("a.2"), "5");  // the local stem's default
  dropLevel();
  EXPECT_EQ(value("a.1"), "5");
  EXPECT_EQ(value("a.2"), "two");
}

// Exposing A.1 must not leave an empty entry that hides the caller's default of 7, neither in the
// callee nor after the return.
TEST_F(Dictionary, ExposedCompoundNeverAssignedReadsTheStemDefault) {
  setVar("a.", "7");
  crDictionary();
  exposeVar("a.1");
  EXPECT_EQ(value("a.1"), "7");
  dropLevel();
  EXPECT_EQ(value("a.1"), "7");
}

TEST_F(Dictionary, DropOfAStemWithExposedCompoundsDropsTheCallers) {
  setVar("a.1", "one");
  setVar("a.2", "two");
  crDictionary();
  exposeVar("a.1");
  // The local stem reaches the caller just through A.1, so that compound is dropped there and A.2
  // stays.
  dropVar("a.");
  dropLevel();
  EXPECT_EQ(value("a.1"), "<unset>");
  EXPECT_EQ(value("a.2"), "two");
}

// A name listed twice must neither empty the caller's stem nor make an entry link to itself.
class ExposeTwice : public Dictionary,
                    public ::testing::WithParamInterface<std::vector<const char*>> {};

TEST_P(ExposeTwice, KeepsTheCallersCompounds) {
  setVar("a.1", "one");
  setVar("a.2", "two");
  crDictionary();
  // The lists differ in order and repetition, but each contains the stem, so A.3, first set in the
  // callee, has to reach the caller in every case.
  for (const char* name : GetParam()) exposeVar(name);
  EXPECT_EQ(value("a.1"), "one");
  setVar("a.1", "new");
  setVar("a.3", "three");
  dropLevel();
  EXPECT_EQ(value("a.1"), "new");
  EXPECT_EQ(value("a.2"), "two");
  EXPECT_EQ(value("a.3"), "three");
  DictNode* e;
  // Once the callee's level is gone, the A.1 found must be the caller's own entry, holding its
  // value itself instead of linking on.
  ASSERT_EQ(findEntry(false, "A.1", dictLevels[dictLevel], &e, false), 1);
  EXPECT_NE(e->ref, e);
  EXPECT_FALSE(e->flags & DICT_LINK);
}

INSTANTIATE_TEST_SUITE_P(Lists, ExposeTwice,
                         ::testing::Values(std::vector<const char*>{"a.", "a."},
                                           std::vector<const char*>{"a.", "a.1"},
                                           std::vector<const char*>{"a.1", "a."},
                                           std::vector<const char*>{"a.1", "a.1", "a."}));

// Label names ignore case, so the second call names the same label; its 9 is discarded and 5
// stays.
TEST_F(Dictionary, LabelsFirstDefinitionWins) {
  addLabel("loop", 5);
  addLabel("LOOP", 9);
  EXPECT_EQ(findLabel("Loop"), 5);
  EXPECT_FALSE(findLabel("other").has_value());
}

// Post-order per level, from the top level down; a stem lists its compounds in its place.
TEST_F(Dictionary, ListsEveryLevelWithStemsExpanded) {
  addLabel("start", 1);
  setVar("a.1", "x");
  setVar("a.22", "y");
  setVar("longnamelongname17", "v");
  // Dropping an unknown name still creates its entry, which the listing shows as 'NIL'.
  dropVar("none");
  crDictionary();
  // Exposing an unknown variable makes an entry in both levels, so Z is listed under 2 and under
  // 1.
  exposeVar("z");
  // Names are padded or cut to 16 characters, so LONGNAMELONGNAME17 loses its "17". Tail 22 is
  // longer than tail 1 and sits to its right, and post-order therefore prints A.22 first.
  EXPECT_EQ(listVars(),
            "-------------------------\n"
            "2: Z                'NIL'\n"
            "-------------------------\n"
            "1: Z                'NIL'\n"
            "1: NONE             'NIL'\n"
            "1: LONGNAMELONGNAME 'v'\n"
            "1: A.22             'y'\n"
            "1: A.1              'x'\n"
            "-------------------------\n"
            "0: START            Label\n"
            "-------------------------\n");
}

// A node keeps a name of up to ten characters in place and a longer one apart: names on
// both sides of that limit, a name replaced by a longer and a shorter one, and compounds of a
// long stem made through the number index, all found again and listed in tree order.
TEST(NodeNames, HoldEveryLengthAndChangeSides) {
  NodeName name;
  EXPECT_EQ(name.view(), "");
  std::string text;
  for (int n = 0; n <= 40; ++n) {
    name.assign(text);
    EXPECT_EQ(name.view(), text);
    EXPECT_EQ(name.size(), text.size());
    text += static_cast<char>(n % 3 == 0 ? '\0' : 'A' + n % 26);
  }
  name.assign("SHORT");
  EXPECT_EQ(name.view(), "SHORT");
  name.assign("STEM", '.', "1234567");
  EXPECT_EQ(name.view(), "STEM.1234567");
  name.assign("AB", '.', "12345");
  EXPECT_EQ(name.view(), "AB.12345");
  name.assign(name.view().substr(3));  // from its own text
  EXPECT_EQ(name.view(), "12345");
  name.assign(std::string(30, 'x'));
  name.assign(name.view().substr(5, 20));
  EXPECT_EQ(name.view(), std::string(20, 'x'));
}

TEST_F(Dictionary, NamesOnBothSidesOfTheInPlaceLimit) {
  const std::vector<std::string> names = {"abcdefghi",   "abcdefghij", "abcdefghijk",
                                          "a23456789012", "longstem.7", "longstem.12345",
                                          "s.123456789", "s.12345678",  "x"};
  for (const std::string& n : names) setVar(n, "<" + n + ">");
  for (int i = 1; i <= 50; ++i) setVar("longstem." + std::to_string(i * 1000), "k");
  for (const std::string& n : names) EXPECT_EQ(value(n), "<" + n + ">") << n;
  EXPECT_EQ(value("longstem.50000"), "k");
  EXPECT_EQ(value("longstem.50001"), "<unset>");
  std::string listed = listVars();
  for (const char* line : {"1: ABCDEFGHI        '<abcdefghi>'\n",
                           "1: ABCDEFGHIJK      '<abcdefghijk>'\n",
                           "1: LONGSTEM.12345   '<longstem.12345>'\n",
                           "1: S.123456789      '<s.123456789>'\n",
                           "1: LONGSTEM.49000   'k'\n"})
    EXPECT_NE(listed.find(line), std::string::npos) << line;
  setVar("abcdefghijk", "again");
  EXPECT_EQ(value("abcdefghijk"), "again");
  dropVar("longstem.");
  EXPECT_EQ(value("longstem.12345"), "<unset>");
}

// One rule opens the listing and one follows each level, so three levels give four rules even when
// two of them print no entry. S. has just a default and is left out.
TEST_F(Dictionary, ListingSkipsStemsWithoutCompoundsAndEmptyLevels) {
  setVar("s.", "default");
  setVar("b", "1");
  crDictionary();
  EXPECT_EQ(listVars(),
            "-------------------------\n"
            "-------------------------\n"
            "1: B                '1'\n"
            "-------------------------\n"
            "-------------------------\n");
}

TEST_F(Dictionary, LevelTableRefusesASlotBeyondItsLast) {
  while (dictLevel < DICT_LEVELS - 1) crDictionary();
  try {
    crDictionary();
    FAIL() << "no message";
  } catch (const JevRaise& raised) { EXPECT_EQ(raised.number, 812); }
  EXPECT_EQ(dictLevel, DICT_LEVELS - 1);
}

// The hooks below are lambdas without captures, so their log has to live outside the test.
std::string hookLog;

TEST_F(Dictionary, HooksSeeAssignmentsAndUnsetReads) {
  hookLog.clear();
  assignHook = [](std::string_view name, std::string_view value) {
    hookLog += std::string(name) + "=" + std::string(value) + ";";
  };
  novalueHook = [](std::string_view name) { hookLog += "novalue " + std::string(name) + ";"; };
  setVar("a", "1");
  // Nothing is stored under a name with a leading period, yet assignHook is still told of it. The
  // hooks receive names as written, not in upper case.
  setVar(".b", "2");
  EXPECT_EQ(*getVar("a"), "1");
  EXPECT_EQ(getVar("c"), nullptr);
  EXPECT_EQ(varValue("d"), nullptr);  // varValue raises nothing
  // The hooks are global and would keep logging in the tests that follow.
  assignHook = nullptr;
  novalueHook = nullptr;
  EXPECT_EQ(hookLog, "a=1;.b=2;novalue c;");
}

TEST(HexToBytes, ConvertsPairsOrRefuses) {
  struct {
    const char* in;
    bool ok;
    const char* out;
  } cases[] = {{"4142", true, "AB"}, {"41 42", true, "AB"}, {"4 1", true, "A"}, {"", true, ""},
               {"414", false, ""},   {"4g", false, ""},     {"41 ", false, ""}};
  for (const auto& c : cases) {
    std::string text = c.in;
    EXPECT_EQ(hexToBytes(text), c.ok) << c.in;
    if (c.ok) { EXPECT_EQ(text, c.out) << c.in; }
  }
}

}  // namespace
