// The literal pool (keys of literals, lookup caches of symbols, the fixed constants) and the
// label table (references, definitions, the INTERPRET restriction).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interp/compiler.h"
#include "interp/driver.h"
#include "interp/error.h"
#include "interp/literals.h"
#include "values/number.h"

namespace {

// An empty Lstr may have a null buf, from which a std::string must not be built, so "" stands in
// for it. The length comes from len alone, so zero bytes are kept and no terminator is needed.
std::string Text(const Lstr &s) { return std::string(s.buf ? s.buf : "", s.len); }

// Each test runs between its own RxInitialize and RxFinalize, so the exact item counts checked
// below start from a freshly set up interpreter and not from what an earlier test interned.
class Pool : public ::testing::Test {
 protected:
  void SetUp() override { RxInitialize("quill"); }
  void TearDown() override {
    // This flag is global, and NoLabelsInInterpretedText sets it. Clearing it here, and not in
    // that test, also covers a test that stops early; left at 1, label definitions in the next
    // test would be rejected.
    CompileInterpret = 0;
    RxFinalize();
  }

  // dotpos is the position of the first dot counted from 1, or 0 for text without one: "A.B.C" has
  // 2, "STEM.I" has 5.
  static BinLeaf *Intern(const std::string &text, int dotpos = 0) {
    Ltemp v;
    Lbcpy(v, text.data(), text.size());
    return _Add2Lits(v, dotpos);
  }
  // With LABEL_UNDEFINED as the offset the call records a reference; with a real offset it records
  // a definition.
  static BinLeaf *Label(const std::string &name, int32_t type, int32_t offset) {
    Ltemp v;
    Lbcpy(v, name.data(), name.size());
    return RxAddLabel(v, type, offset);
  }
  // A leaf's value is untyped: label leaves hold a LabelRec, literal leaves a LookupCache or null.
  // The casts check nothing, so Rec fits only leaves from Label, and Cache only those from Intern
  // or the constants.
  static LabelRec *Rec(BinLeaf *leaf) { return static_cast<LabelRec *>(leaf->value); }
  static LookupCache *Cache(BinLeaf *leaf) { return static_cast<LookupCache *>(leaf->value); }
};

TEST_F(Pool, OnlyIntegersThatPrintBackExactlyGetNumberKeys) {
  struct Case {
    const char *text;
    int16_t type;
    int32_t integer;
  } cases[] = {
      {"12", LINTEGER, 12}, {"0", LINTEGER, 0},         {"2147483647", LINTEGER, 2147483647},
      {"012", LSTRING, 0},  {"+12", LSTRING, 0},        {" 12", LSTRING, 0},
      {"12 ", LSTRING, 0},  {"1.5", LSTRING, 0},        {"1.50", LSTRING, 0},
      {"1E3", LSTRING, 0},  {"3.14159265", LSTRING, 0}, {"2147483648", LSTRING, 0},
      {"1.0", LSTRING, 0},  {"ABC", LSTRING, 0},        {"", LSTRING, 0},
  };
  for (const Case &c : cases) {
    BinLeaf *leaf = Intern(c.text);
    EXPECT_EQ(leaf->key.type, c.type) << c.text;
    // The integer column counts only for LINTEGER. "012" would print back as 12 and 2147483648 is
    // one above the largest int32_t, so both must keep their text as the key.
    if (c.type == LINTEGER) {
      EXPECT_EQ(Lrdint(&leaf->key), c.integer) << c.text;
    } else {
      EXPECT_EQ(Text(leaf->key), c.text);
    }
  }
}

TEST_F(Pool, EqualValuesShareOneLeaf) {
  EXPECT_EQ(Intern("1"), OneStr);  // the string '1' and the number 1
  EXPECT_NE(Intern("01"), OneStr);
  EXPECT_EQ(Intern("ABC"), Intern("ABC"));
  EXPECT_NE(Intern("abc"), Intern("ABC"));
  EXPECT_EQ(Intern("1.5"), Intern("1.5"));
  // The two are equal as numbers but differ as text, so they need separate leaves for each to keep
  // its own spelling.
  EXPECT_NE(Intern("1.5"), Intern("1.50"));
}

TEST_F(Pool, InterningLeavesTheCallersValueAlone) {
  Ltemp v;
  Lscpy(v, "42");
  BinLeaf *leaf = _Add2Lits(v, 0);
  EXPECT_EQ(v->type, LSTRING);
  EXPECT_EQ(Text(v.s), "42");
  EXPECT_NE(leaf->key.buf, v->buf);
}

TEST_F(Pool, TheTwelveConstants) {
  struct Case {
    BinLeaf *leaf;
    const char *text;
    bool cache;
  } cases[] = {
      {HaltStr, "HALT", true},     {NullStr, "", false},          {ErrorStr, "ERROR", true},
      {ResultStr, "RESULT", true}, {NoValueStr, "NOVALUE", true}, {NotReadyStr, "NOTREADY", true},
      {SiglStr, "SIGL", true},     {RCStr, "RC", true},           {SyntaxStr, "SYNTAX", true},
      {SystemStr, "SYSTEM", true},
  };
  for (const Case &c : cases) {
    ASSERT_NE(c.leaf, nullptr) << c.text;
    EXPECT_EQ(c.leaf->key.type, LSTRING) << c.text;
    EXPECT_EQ(Text(c.leaf->key), c.text);
    // In this table only the empty string lacks a cache, since it cannot name a variable.
    EXPECT_EQ(c.leaf->value != nullptr, c.cache) << c.text;
    if (c.cache) {
      EXPECT_EQ(Cache(c.leaf)->id, -1);
      EXPECT_EQ(Cache(c.leaf)->parts, 0);
      EXPECT_EQ(Cache(c.leaf)->slot()[0], nullptr);
    }
  }
  for (BinLeaf *number : {OneStr, ZeroStr}) {
    EXPECT_EQ(number->key.type, LINTEGER);
    EXPECT_EQ(number->value, nullptr);
  }
  EXPECT_EQ(Lrdint(&OneStr->key), 1);
  EXPECT_EQ(Lrdint(&ZeroStr->key), 0);
  // Ten constants from the table plus OneStr and ZeroStr. Adding a fixed constant means changing
  // this count too.
  EXPECT_EQ(Litterals.items, 12);
}

TEST_F(Pool, LookupCachesOfSymbols) {
  // parts counts the stem and each tail component, empty ones included: "A.." gives the stem and
  // two null slots, so 3. A simple symbol or a bare stem has 0.
  struct Case {
    const char *name;
    int dotpos;
    int32_t parts;
    std::vector<const char *> slots;  // texts of the slot leaves, null for none
  } cases[] = {
      {"ABC", 0, 0, {nullptr}},
      {"A.", 2, 0, {nullptr}},
      {"A.B.C", 2, 3, {"A.", "B", "C"}},
      {"A..B", 2, 3, {"A.", nullptr, "B"}},
      {"A.B.", 2, 3, {"A.", "B", nullptr}},
      {"A..", 2, 3, {"A.", nullptr, nullptr}},
      {"STEM.I", 5, 2, {"STEM.", "I"}},
  };
  for (const Case &c : cases) {
    LookupCache *cache = Cache(Intern(c.name, c.dotpos));
    ASSERT_NE(cache, nullptr) << c.name;
    EXPECT_EQ(cache->id, -1) << c.name;
    EXPECT_EQ(cache->parts, c.parts) << c.name;
    // The loop runs over the expected slots and not over parts, so slot 0 is also checked, as
    // null, where parts is 0.
    for (size_t i = 0; i < c.slots.size(); i++) {
      BinLeaf *slot = cache->slot()[i];
      if (!c.slots[i]) {
        EXPECT_EQ(slot, nullptr) << c.name << " slot " << i;
      } else {
        ASSERT_NE(slot, nullptr) << c.name << " slot " << i;
        EXPECT_EQ(Text(slot->key), c.slots[i]) << c.name << " slot " << i;
        // Interning the slot's text again must find the same leaf, which shows that slots point
        // into the pool and hold no private copies.
        EXPECT_EQ(slot, Intern(c.slots[i])) << c.name << " slot " << i;
      }
    }
  }
  // Tail components are interned like any literal: digits become integer keys, names get
  // their own simple cache.
  LookupCache *cache = Cache(Intern("X.1.Y", 2));
  EXPECT_EQ(cache->slot()[1], OneStr);
  EXPECT_EQ(Cache(cache->slot()[2])->parts, 0);
  // Numbers and strings that cannot name a variable get no cache.
  EXPECT_EQ(Intern("12")->value, nullptr);
  EXPECT_EQ(Intern("a b")->value, nullptr);
  EXPECT_EQ(Intern("it's")->value, nullptr);
}

TEST_F(Pool, LabelReferencesAndDefinitions) {
  // A call before the label: the reference keeps its type and gets the offset later.
  BinLeaf *f = Label("F", LABEL_CALLED, LABEL_UNDEFINED);
  EXPECT_EQ(Rec(f)->type, LABEL_CALLED);
  EXPECT_EQ(Rec(f)->offset, LABEL_UNDEFINED);
  EXPECT_EQ(Rec(f)->builtin, nullptr);
  EXPECT_EQ(Label("F", LABEL_DEFINED, 40), f);
  EXPECT_EQ(Rec(f)->type, LABEL_CALLED);
  EXPECT_EQ(Rec(f)->offset, 40);
  // The first definition wins; later references change nothing.
  Label("F", LABEL_DEFINED, 80);
  Label("F", LABEL_CALLED, LABEL_UNDEFINED);
  EXPECT_EQ(Rec(f)->offset, 40);
  // A label defined first stays an internal routine.
  BinLeaf *g = Label("G", LABEL_DEFINED, 8);
  Label("G", LABEL_CALLED, LABEL_UNDEFINED);
  EXPECT_EQ(Rec(g)->type, LABEL_DEFINED);
  EXPECT_EQ(Rec(g)->offset, 8);
  // A built-in entry that a label of the same name then defines.
  BinLeaf *b = Label("LENGTH", LABEL_CALLED, LABEL_UNDEFINED);
  // Set by hand to act as a call already resolved to a built-in. Unlike LABEL_CALLED, which a
  // definition leaves as it is, this type must change when the label turns up.
  Rec(b)->type = LABEL_BUILTIN;
  Label("LENGTH", LABEL_DEFINED, 120);
  EXPECT_EQ(Rec(b)->type, LABEL_OVERRIDDEN);
  EXPECT_EQ(Rec(b)->offset, 120);
  // Eight calls to Label used three names, so repeated names added no entries.
  EXPECT_EQ(_labels.items, 3);
}

TEST_F(Pool, NoLabelsInInterpretedText) {
  CompileInterpret = 1;
  BinLeaf *ref = Label("X", LABEL_DEFINED, LABEL_UNDEFINED);  // a SIGNAL target is fine
  EXPECT_EQ(Rec(ref)->offset, LABEL_UNDEFINED);
  testing::internal::CaptureStderr();
  // Both calls pass LABEL_DEFINED, so it is the real offset, 16, that makes this one a forbidden
  // definition. The error text goes to stderr before the jump, hence the capture around it.
  EXPECT_THROW(Label("X", LABEL_DEFINED, 16), RxJump);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(RxReturnCode, 47);
  EXPECT_NE(err.find("INTERPRET data must not contain labels; found \"X\""), std::string::npos)
      << err;
  // The rejected definition must not have stored its offset in the entry that the reference made.
  EXPECT_EQ(Rec(ref)->offset, LABEL_UNDEFINED);
}

}  // namespace
