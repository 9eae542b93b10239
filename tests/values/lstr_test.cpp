// The value record: capacities, copy and append forms, aliasing, comparisons, substrings.
#include "values/lstr.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/values/lstr_test.h"

#include <cstring>
#include <string>

#include "values/number.h"

namespace {

using LstrTest = valuetest::Fixture;
using valuetest::Raised;
using valuetest::raisedBy;
using valuetest::text;

TEST_F(LstrTest, CapacityRule) {
  Ltemp s;
  Lfx(s, 0);
  EXPECT_EQ(s->maxlen, 15u);
  EXPECT_EQ(s->len, 0u);
  EXPECT_EQ(s->type, LSTRING);
  Lfx(s, 16);
  EXPECT_EQ(s->maxlen, 31u);
  Lfx(s, 31);
  EXPECT_EQ(s->maxlen, 31u);
  Lfx(s, 5);  // never shrinks
  EXPECT_EQ(s->maxlen, 31u);
  Lfx(s, 100);
  EXPECT_EQ(s->maxlen, 111u);
}

TEST_F(LstrTest, GrowthKeepsContentsAndType) {
  Ltemp s;
  Licpy(s, 77);
  EXPECT_EQ(s->maxlen, 15u);
  Lfx(s, 40);
  EXPECT_EQ(s->type, LINTEGER);
  EXPECT_EQ(s->len, 4u);
  EXPECT_EQ(text(s), "77");
}

// Many short values made, grown past the smallest capacity and freed in mixed order keep
// their own bytes: no two values share a buffer, and a grown one carries every byte over.
TEST_F(LstrTest, ShortBuffersAreNeverShared) {
  std::vector<Lstr> v(3000);
  auto fill = [](Lstr* s, size_t i, uint32_t n) {
    Lfx(s, n);
    for (uint32_t k = 0; k < n; k++) s->buf[k] = static_cast<char>('a' + (i + k) % 26);
    s->len = n;
  };
  auto check = [](const Lstr* s, size_t i, uint32_t n) {
    ASSERT_EQ(s->len, n);
    for (uint32_t k = 0; k < n; k++)
      ASSERT_EQ(s->buf[k], static_cast<char>('a' + (i + k) % 26)) << i;
  };
  for (size_t i = 0; i < v.size(); i++) fill(&v[i], i, 15);
  for (size_t i = 0; i < v.size(); i += 3) Lfreebuf(&v[i]);
  for (size_t i = 1; i < v.size(); i += 3) {
    Lfx(&v[i], 100);  // moves out of the smallest capacity
    check(&v[i], i, 15);
  }
  for (size_t i = 0; i < v.size(); i += 3) fill(&v[i], i, 7);
  for (size_t i = 0; i < v.size(); i++) check(&v[i], i, i % 3 == 0 ? 7 : 15);
  for (Lstr& s : v) Lfreebuf(&s);
}

TEST_F(LstrTest, ImpossibleSizeIsError5) {
  Ltemp s;
  Lscpy(s, "abc");
  EXPECT_EQ(raisedBy([&] { Lfx(s, uint64_t(1) << 33); }), 500);
  EXPECT_EQ(text(s), "abc");  // untouched by the failed growth
  EXPECT_EQ(raisedBy([&] { Lstrset(s, uint64_t(1) << 40, 'x'); }), 500);
  EXPECT_EQ(raisedBy([&] { Lbcat(s, "x", 0xFFFFFFFFu); }), 500);  // sum beyond 32 bits
  // A length must fit a positive 32-bit whole number, or LENGTH would report it negative.
  EXPECT_EQ(raisedBy([&] { Lfx(s, uint64_t(1) << 31); }), 500);
}

TEST_F(LstrTest, ZeroedRecordIsEmptyString) {
  Lstr z{};
  EXPECT_EQ(text(&z), "");
  EXPECT_EQ(Lcmp(&z, ""), 0);
  Ltemp t;
  Lstrcpy(t, &z);
  EXPECT_EQ(t->len, 0u);
  Lstrcat(t, &z);
  EXPECT_EQ(t->len, 0u);
  Ltemp u;
  _Lsubstr(u, &z, 1, 0);
  EXPECT_EQ(u->len, 0u);
}

TEST_F(LstrTest, ScpyAndCat) {
  Ltemp s;
  Lscpy(s, nullptr);
  EXPECT_NE(s->buf, nullptr);
  EXPECT_EQ(s->maxlen, 15u);
  Lcat(s, "abc");
  Lcat(s, nullptr);
  Lcat(s, "0123456789abcdef");
  EXPECT_EQ(text(s), "abc0123456789abcdef");
  EXPECT_EQ(s->buf[s->len], '\0');
  EXPECT_EQ(s->maxlen, 31u);
  Ltemp n;
  Licpy(n, -12);
  Lcat(n, "x");  // the target is the result: it takes string form
  EXPECT_EQ(n->type, LSTRING);
  EXPECT_EQ(text(n), "-12x");
}

TEST_F(LstrTest, StrcpyKeepsForm) {
  Ltemp a, b;
  Lrcpy(a, 2.5);
  Lstrcpy(b, a);
  EXPECT_EQ(b->type, LREAL);
  EXPECT_EQ(b->len, 8u);
  EXPECT_EQ(text(b), "2.5");
  Lscpy(a, "");
  Lstrcpy(b, a);
  EXPECT_EQ(b->type, LSTRING);
  EXPECT_EQ(b->len, 0u);
}

TEST_F(LstrTest, StrcatForms) {
  Ltemp t, five;
  Licpy(five, 5);
  Lstrcat(t, five);
  EXPECT_EQ(t->type, LINTEGER);  // an empty target takes the source's form
  Ltemp x, r;
  Lscpy(x, "x=");
  Lrcpy(r, 0.25);
  Lstrcat(x, r);
  EXPECT_EQ(text(x), "x=.25");
  EXPECT_EQ(r->type, LREAL);  // the source is only read
  Licpy(t, 12);
  Lstrcat(t, five);
  EXPECT_EQ(t->type, LSTRING);
  EXPECT_EQ(text(t), "125");
}

TEST_F(LstrTest, Aliasing) {
  Ltemp s;
  Lscpy(s, "abcdefghijkl");
  Lstrcat(s, s);
  EXPECT_EQ(text(s), "abcdefghijklabcdefghijkl");
  Lstrcpy(s, s);
  EXPECT_EQ(text(s), "abcdefghijklabcdefghijkl");
  _Lsubstr(s, s, 3, 4);
  EXPECT_EQ(text(s), "cdef");
  Lbcat(s, s->buf + 1, 2);
  EXPECT_EQ(text(s), "cdefde");
  Ltemp n;
  Licpy(n, 4321);
  Lstrcat(n, n);
  EXPECT_EQ(text(n), "43214321");
  Lrcpy(n, 1.5);
  _Lsubstr(n, n, 2, 0);
  EXPECT_EQ(text(n), ".5");
  EXPECT_EQ(n->type, LSTRING);
}

TEST_F(LstrTest, Substr) {
  struct Case {
    const char* s;
    uint32_t start, length;
    const char* want;
  } cases[] = {
      {"abcdef", 3, 0, "cdef"}, {"abcdef", 3, 10, "cdef"}, {"abcdef", 7, 0, ""},
      {"abcdef", 0, 3, ""},     {"abcdef", 1, 1, "a"},     {"abcdef", 6, 1, "f"},
      {"", 1, 0, ""},
  };
  for (const auto& c : cases) {
    Ltemp src, dst;
    Lscpy(src, c.s);
    Lscpy(dst, "old");
    _Lsubstr(dst, src, c.start, c.length);
    EXPECT_EQ(text(dst), c.want) << c.s << " " << c.start << " " << c.length;
    EXPECT_EQ(dst->type, LSTRING);
  }
  Ltemp i, d;
  Licpy(i, 123456);
  _Lsubstr(d, i, 2, 3);
  EXPECT_EQ(text(d), "234");
  EXPECT_EQ(i->type, LINTEGER);
}

TEST_F(LstrTest, Comparisons) {
  Ltemp a, b;
  Lscpy(a, "1");
  Licpy(b, 1);
  EXPECT_NE(_Lstrcmp(a, b), 0);  // different bytes
  EXPECT_EQ(Lstrcmp(a, b), 0);  // same string form
  Lscpy(b, "\x01");
  b->buf[0] = 1;
  Ltemp i1, s1;
  Licpy(i1, 1);
  Lbcpy(s1, i1->buf, 4);  // same bytes and length as the integer, but a string
  EXPECT_EQ(_Lstrcmp(s1, i1), -1);
  EXPECT_EQ(_Lstrcmp(i1, s1), 1);
  Lscpy(a, "\xE9");
  Lscpy(b, "z");
  EXPECT_EQ(Lstrcmp(a, b), 1);
  EXPECT_EQ(Lcmp(a, "z"), 1);
  Lscpy(a, "ab");
  EXPECT_EQ(Lcmp(a, "abc"), -1);
  EXPECT_EQ(Lcmp(a, "ab"), 0);
  EXPECT_EQ(Lcmp(a, "a"), 1);
  EXPECT_EQ(Lcmp(a, "b"), -1);
  Lrcpy(b, 0.5);
  EXPECT_EQ(Lcmp(b, ".5"), 0);
  EXPECT_EQ(b->type, LREAL);
}

TEST_F(LstrTest, StrsetAndCaseTables) {
  Ltemp s;
  Lstrset(s, 20, '*');
  EXPECT_EQ(text(s), std::string(20, '*'));
  EXPECT_EQ(s->maxlen, 31u);
  EXPECT_EQ(l2u[(unsigned char)'a'], 'A');
  EXPECT_EQ(u2l[(unsigned char)'Z'], 'z');
  EXPECT_EQ(l2u[(unsigned char)'A'], 'A');
  EXPECT_EQ(l2u[0xE9], 0xE9);
  EXPECT_EQ(u2l[(unsigned char)'@'], '@');
  for (int c = 0; c < 256; c++) {
    bool blank = c == 32 || (c >= 9 && c <= 13);
    EXPECT_EQ(Lisblank((unsigned char)c), blank) << c;
  }
}

TEST_F(LstrTest, HeapRecords) {
  Lstr* s = Lalloc();
  Lscpy(s, "heap");
  _Lfree(s);
  _Lfree(nullptr);
}

}  // namespace

namespace {

// Short copies go inline in pieces that may overlap each other: every length around the
// piece sizes copies exactly its bytes and touches nothing on either side.
TEST(LstrCopyBytes, EveryShortLengthExactly) {
  char from[64], to[64];
  for (int k = 0; k < 64; k++) from[k] = (char)('a' + k % 26);
  for (size_t n = 0; n <= 40; n++) {
    std::memset(to, '#', sizeof to);
    Lcopybytes(to + 8, from + 3, n);
    EXPECT_EQ(std::string(to, 8), std::string(8, '#')) << n;
    EXPECT_EQ(std::string(to + 8, n), std::string(from + 3, n)) << n;
    EXPECT_EQ(std::string(to + 8 + n, 64 - 8 - n), std::string(64 - 8 - n, '#')) << n;
  }
}

// A small integer's text is read without conversion and is the same as any other's.
TEST(LstrView, IntegersOfEverySize) {
  for (int32_t i : {0, 1, 9, 10, -1, -9, 99, 12345, INT32_MAX, INT32_MIN}) {
    Lstr v{};
    Licpy(&v, i);
    Lview view(&v);
    EXPECT_EQ(std::string(view.p, view.n), std::to_string(i)) << i;
    Lfreebuf(&v);
  }
}

// Views of whole numbers read in turn, repeated and alternating, each give the number's own text
// (a view keeps the last number's text to copy it when the same number comes again).
TEST(LstrView, IntegersReadInTurn) {
  for (int32_t i : {12345, 12345, 54321, 12345, 100, -100, 100, 99, 100, INT32_MIN, INT32_MIN,
                    INT32_MAX, 7, INT32_MAX, -12345}) {
    Lstr v{};
    Licpy(&v, i);
    Lview first(&v);
    Lview second(&v);
    EXPECT_EQ(std::string(first.p, first.n), std::to_string(i)) << i;
    EXPECT_EQ(std::string(second.p, second.n), std::to_string(i)) << i;
    EXPECT_EQ(second.p[second.n], '\0') << i;
    Lfreebuf(&v);
  }
}

// A counter read as text at every step (the last text counted up by one): across a carry into a
// new digit, into the largest integer, below and above a hundred, and with other numbers read
// between the steps.
TEST(LstrView, ConsecutiveIntegers) {
  auto check = [](int32_t i) {
    Lstr v{};
    Licpy(&v, i);
    Lview view(&v);
    EXPECT_EQ(std::string(view.p, view.n), std::to_string(i)) << i;
    EXPECT_EQ(view.p[view.n], '\0') << i;
    Lfreebuf(&v);
  };
  for (int32_t i = 90; i <= 1105; i++) check(i);
  for (int32_t i = 99990; i <= 100010; i++) check(i);
  for (int32_t i = INT32_MAX - 20; i < INT32_MAX; i++) check(i);
  check(INT32_MAX);
  for (int32_t i = -120; i <= -90; i++) check(i);
  for (int32_t i = 1990; i <= 2010; i++) {
    check(i);
    check(i);
    check(i + 7);
    check(i * 3);
    check(i + 1);
  }
  check(INT32_MIN);
  check(INT32_MIN + 1);
}

}  // namespace
