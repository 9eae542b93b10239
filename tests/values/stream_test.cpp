// Reading and writing values on streams: files, lines, characters, counts, pipes.
#include "values/stream.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "tests/values/lstr_test.h"

namespace {

using StreamTest = valuetest::Fixture;
using valuetest::text;

// A temporary file holding the given bytes, positioned at its start.
struct File {
  FILE* f;
  explicit File(const std::string& bytes) {
    f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    // Besides going to the start, the rewind is what allows reading after writing: C requires a
    // flush or a repositioning between the two on one stream.
    std::rewind(f);
  }
  ~File() { std::fclose(f); }
  // Reads the whole file from the start and leaves the position at its end, so a later operation
  // must set its own position.
  std::string all() {
    std::fflush(f);
    std::rewind(f);
    std::string s;
    // An int keeps EOF apart from a data byte of 0xFF.
    int c;
    while ((c = getc(f)) != EOF) s += (char)c;
    return s;
  }
  operator FILE*() { return f; }
};

// A count of 0 reads one line without its line end, a positive count reads up to that many bytes,
// and -1 reads all that remains, final LF included.
std::string readWith(const std::string& bytes, int64_t count) {
  File f(bytes);
  Ltemp r;
  Lread(f, r, count);
  EXPECT_EQ(r->type, LSTRING);
  return text(r);
}

TEST_F(StreamTest, ReadCounts) {
  EXPECT_EQ(readWith("abc", 0), "abc");
  EXPECT_EQ(readWith("", 0), "");
  EXPECT_EQ(readWith("ab\ncd\n", 0), "ab");
  EXPECT_EQ(readWith("ab\r\ncd", 0), "ab");  // CR LF line ends
  EXPECT_EQ(readWith("a\rb\n", 0), "a\rb");  // a lone CR is data
  EXPECT_EQ(readWith("ab\x1a", 0), "ab");  // Ctrl-Z at the end ends the text
  EXPECT_EQ(readWith("abcdef", 4), "abcd");
  EXPECT_EQ(readWith("ab", 4), "ab");
  EXPECT_EQ(readWith("ab", int64_t(1) << 40), "ab");  // a huge count costs only what is there
  EXPECT_EQ(readWith("a\x1a", 2), "a\x1a");  // character reads are exact
  EXPECT_EQ(readWith("x\ny\n", -1), "x\ny\n");
  EXPECT_EQ(readWith("say 1\n\x1a", -1), "say 1\n");
  std::string big(100000, 'q');
  EXPECT_EQ(readWith(big + "\n", 0), big);
  EXPECT_EQ(readWith(big, -1), big);
}

// A pipe cannot be rewound, so the counts only tell whether anything is left: 1 for the 5000
// waiting bytes, 0 once they are read.
TEST_F(StreamTest, ReadWholeFromPipe) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::string data(5000, 'p');
  ASSERT_EQ(write(fds[1], data.data(), data.size()), (ssize_t)data.size());
  // Without this close the read to the end would wait for more data for ever.
  close(fds[1]);
  FILE* in = fdopen(fds[0], "r");
  EXPECT_EQ(Llines(in), 1);
  EXPECT_EQ(Lchars(in), 1);
  Ltemp r;
  Lread(in, r, -1);  // nothing was consumed by the counts
  EXPECT_EQ(text(r), data);
  EXPECT_EQ(Llines(in), 0);
  EXPECT_EQ(Lchars(in), 0);
  std::fclose(in);
}

// A last line without LF still counts as a line. A final Ctrl-Z starts no line but is counted as a
// character, hence 1 line and 3 characters for the sixth case.
TEST_F(StreamTest, LinesAndChars) {
  struct Case {
    const char* bytes;
    int64_t lines, chars;
  } cases[] = {
      {"a\nb", 2, 3},       {"a\nb\n", 2, 4},  {"", 0, 0},  {"\n\n", 2, 2},
      {"a\r\nb\r\n", 2, 6}, {"a\n\x1a", 1, 3}, {"x", 1, 1},
  };
  for (const auto& c : cases) {
    File f(c.bytes);
    EXPECT_EQ(Llines(f), c.lines) << c.bytes;
    EXPECT_EQ(Lchars(f), c.chars) << c.bytes;
    EXPECT_EQ(std::ftell(f), 0);  // position restored
  }
  // Counting starts at the current position: once the first line is read, b, LF and c remain,
  // which is 2 lines and 3 characters.
  File f("a\nb\nc");
  Ltemp r;
  Lread(f, r, 0);
  EXPECT_EQ(Llines(f), 2);
  EXPECT_EQ(Lchars(f), 3);
  Lread(f, r, -1);
  EXPECT_EQ(Llines(f), 0);
  EXPECT_EQ(Lchars(f), 0);
}

TEST_F(StreamTest, Linein) {
  File f("one\ntwo\nthree\n");
  int64_t cur = 1;
  Ltemp r;
  Llinein(f, r, &cur, 2, 1);
  EXPECT_EQ(text(r), "two");
  EXPECT_EQ(cur, 3);
  Llinein(f, r, &cur, -1, 1);
  EXPECT_EQ(text(r), "three");
  EXPECT_EQ(cur, 4);
  Llinein(f, r, &cur, 1, 2);  // before the current line: rewinds
  EXPECT_EQ(text(r), "one\ntwo");
  EXPECT_EQ(cur, 3);
  Llinein(f, r, &cur, 1, 0);  // only positioned
  EXPECT_EQ(text(r), "");
  EXPECT_EQ(cur, 1);
  Llinein(f, r, &cur, 2, 5);  // stops at the end
  EXPECT_EQ(text(r), "two\nthree");

  File two("a\nb");
  cur = 1;
  Llinein(two, r, &cur, 3, 1);
  EXPECT_EQ(text(r), "");
  Llinein(two, r, &cur, 9, 1);
  EXPECT_EQ(text(r), "");
  Llinein(two, r, &cur, 2, 1);
  EXPECT_EQ(text(r), "b");
}

TEST_F(StreamTest, Charin) {
  File f("abcdef");
  Ltemp r;
  Lcharin(f, r, 1, 2);
  EXPECT_EQ(text(r), "ab");
  Lcharin(f, r, -1, 2);
  EXPECT_EQ(text(r), "cd");
  // A count of 0 only moves: the next read from the current position starts at byte 5, counted
  // from 1, and stops short at the end with ef.
  Lcharin(f, r, 5, 0);
  EXPECT_EQ(text(r), "");
  Lcharin(f, r, -1, 9);
  EXPECT_EQ(text(r), "ef");
}

TEST_F(StreamTest, Lineout) {
  File f("a\nb\n");
  int64_t cur = 1;
  Ltemp v;
  Lscpy(v, "five");
  EXPECT_EQ(Llineout(f, v, &cur, 5), 0);
  EXPECT_EQ(cur, 6);
  EXPECT_EQ(f.all(), "a\nb\n\n\nfive\n");

  File g("a\nb");  // last line without LF: ended before new lines are added
  cur = 1;
  Llineout(g, v, &cur, 3);
  EXPECT_EQ(g.all(), "a\nb\nfive\n");

  File h("one\ntwo\nsix\n");
  cur = 1;
  Lscpy(v, "TWO");
  // The new text has the length of the old one, so the line after it stays whole.
  Llineout(h, v, &cur, 2);  // overwrites in place
  EXPECT_EQ(cur, 3);
  EXPECT_EQ(h.all(), "one\nTWO\nsix\n");

  File e("");
  cur = 1;
  Licpy(v, 42);
  Llineout(e, v, &cur, -1);
  Lrcpy(v, 0.5);
  Llineout(e, v, &cur, -1);
  EXPECT_EQ(e.all(), "42\n.5\n");
  EXPECT_EQ(cur, 3);
  EXPECT_EQ(v->type, LREAL);
}

TEST_F(StreamTest, CharoutAndWrite) {
  File f("abcdef");
  Ltemp v;
  Lscpy(v, "XY");
  Lcharout(f, v, 1);  // a byte offset from the start
  EXPECT_EQ(f.all(), "aXYdef");
  Lcharout(f, v, 0);
  EXPECT_EQ(f.all(), "XYYdef");
  File g("");
  Lwrite(g, v, true);
  Lwrite(g, v, false);
  Lstr none{};
  // A zeroed record writes no bytes, but the flag still adds the LF that ends the second XY.
  Lwrite(g, &none, true);
  EXPECT_EQ(g.all(), "XY\nXY\n");
}

// Printing adds no separators and formats reals in its own way: a third keeps the zero before its
// point, 1e20 shows as 1E+20 and minus zero as 0.
TEST_F(StreamTest, Print) {
  File f("");
  Ltemp v;
  Lprint(f, nullptr);
  Lscpy(v, " a");
  Lprint(f, v);
  Licpy(v, -12);
  Lprint(f, v);
  Lrcpy(v, 1.0 / 3);
  Lprint(f, v);
  Lrcpy(v, 1e20);
  Lprint(f, v);
  Lrcpy(v, -0.0);
  Lprint(f, v);
  EXPECT_EQ(f.all(), "<NULL> a-120.333333331E+200");
  EXPECT_EQ(v->type, LREAL);
}

}  // namespace
