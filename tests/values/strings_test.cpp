// String and word operations: tables of calls with the text they give or the error they raise,
// plus the cases where a number operand must stay as it is and the result aliases an operand.
// The small case runner here also serves the conversion and date tests.
#include "values/strings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "values/number.h"

namespace lcase {

struct Raised {
  int errn, subno;
};

// Throwing leaves the operation at the point of the error, so Check can catch it and go on with
// the next case.
void hook(int errn, int subno, const Lstr* const*, int) { throw Raised{errn, subno}; }

// Operand values of one case; released when the case ends.
static std::vector<std::unique_ptr<Ltemp>> pool;

// Each operand sits behind its own pointer, so its address holds while the pool grows and several
// operands can be made in one expression. It is valid until the pool is cleared. The text is
// copied by length and may hold any byte.
Lstr* S(std::string_view text) {
  pool.push_back(std::make_unique<Ltemp>());
  Lbcpy(pool.back()->get(), text.data(), text.size());
  return pool.back()->get();
}

// The operand keeps its integer form, so the operation under test has to make the text itself.
Lstr* I(int32_t i) {
  pool.push_back(std::make_unique<Ltemp>());
  Licpy(pool.back()->get(), i);
  return pool.back()->get();
}

Lstr* R(double d) {
  pool.push_back(std::make_unique<Ltemp>());
  Lrcpy(pool.back()->get(), d);
  return pool.back()->get();
}

std::string Rep(std::string_view piece, int n) {
  std::string s;
  while (n-- > 0) s += piece;
  return s;
}

std::string Text(const Lstr* v) {
  Lview view(v);
  // A view may have no buffer; the literal keeps a null pointer away from the string constructor.
  return std::string(view.p ? view.p : "", view.n);
}

// One call: the operation writes into r; want is the text of r, or err the error number raised.
struct Case {
  const char* what;
  // A plain function pointer, so the lambdas made by the macros capture nothing and must build
  // their operands inside the expression.
  void (*run)(Lstr* r);
  std::string want;
  // 0 means that the call must not raise.
  int err;
};

void Check(const std::vector<Case>& cases) {
  // These tests do not use the fixture, so the hook is installed here.
  Lerror = hook;
  for (const Case& c : cases) {
    // A fresh record for each case keeps a result from leaking into the next one.
    Ltemp r;
    try {
      c.run(r);
      if (c.err)
        ADD_FAILURE() << c.what << ": expected error " << c.err << ", got '" << Text(r) << "'";
      else
        EXPECT_EQ(Text(r), c.want) << c.what;
    } catch (const Raised& e) {
      // This also catches an error nobody expected: err is then 0 and differs from the number
      // raised.
      EXPECT_EQ(e.errn, c.err) << c.what << ": raised " << e.errn << "." << e.subno;
      EXPECT_EQ(e.subno, 0) << c.what;
    }
    // Reached after a normal return and after a caught error alike, so operands never pile up
    // across cases.
    pool.clear();
  }
}

}  // namespace lcase

using namespace lcase;

// The expression's own source text becomes the label shown on failure. An expression with a comma
// outside parentheses needs a pair around it, or the preprocessor splits it into more arguments.
#define OK(expr, want) \
  { \
#expr, [](Lstr* r) { (void)r; expr; }, want, 0 \
  }
// The number goes into r as an integer and is compared as text, so the wanted value is written as
// a string.
#define N(expr, want) \
  { \
#expr, [](Lstr * r) { Licpy(r, int32_t(expr)); }, want, 0 \
  }
// The wanted text is left empty because Check does not look at it when an error is raised.
#define ERR(expr, err) \
  { \
#expr, [](Lstr* r) { (void)r; expr; }, "", err \
  }

// For Lsubstr a length of -1 means the rest and 0 means nothing, whereas _Lsubstr takes 0 as the
// rest. Lcenter puts the odd byte on the right both ways: ab in 5 gets one pad before and two
// after, and abcde cut to 2 loses one byte before and two after. Ljustify first reduces each gap
// to one pad and then spreads the shortage: the three words in 15 take 10 letters and 2 gaps, and
// the other 3 bytes go 2 to the first gap and 1 to the second.
TEST(Strings, PaddingAndCutting) {
  // Loverlay counts its start from 1, while Linsert names the byte after which the new text goes,
  // so 0 puts it in front. Both fill a target that is too short: inserting after byte 5 of abc
  // adds two pads first. With a length of 0 neither changes the target, not even by padding.
  Check({
      OK(Lsubstr(r, S("abc"), 2, 5, '.'), "bc..."),
      OK(Lsubstr(r, S("abc"), 5, 2, '.'), ".."),
      OK(Lsubstr(r, S("abc"), 2, -1, ' '), "bc"),
      OK(Lsubstr(r, S("abc"), 4, -1, ' '), ""),
      OK(Lsubstr(r, S("abc"), 2, 0, ' '), ""),
      OK(Lsubstr(r, S("abc"), 0, 2, ' '), "ab"),
      OK(Lsubstr(r, S("ab"), 1, 4, '*'), "ab**"),  // LEFT
      OK(Lsubstr(r, I(12345), 2, 3, ' '), "234"),
      OK(Lsubstr(r, R(2.5), 1, 5, '_'), "2.5__"),
      OK(Lright(r, S("abc"), 2, ' '), "bc"),
      OK(Lright(r, S("abc"), 5, '0'), "00abc"),
      OK(Lright(r, S("abc"), 0, ' '), ""),
      OK(Lright(r, S("abc"), -3, ' '), ""),
      OK(Lcenter(r, S("abcde"), 2, ' '), "bc"),
      OK(Lcenter(r, S("abcd"), 1, ' '), "b"),
      OK(Lcenter(r, S("ab"), 5, '*'), "*ab**"),
      OK(Lcenter(r, S("abc"), 3, '*'), "abc"),
      OK(Lcenter(r, S("abc"), -1, '*'), ""),
      OK(Ljustify(r, S("The  blue sky"), 14, ' '), "The  blue  sky"),
      OK(Ljustify(r, S("The  blue sky"), 15, ' '), "The   blue  sky"),
      OK(Ljustify(r, S("a b c d"), 10, '+'), "a++b++c++d"),
      OK(Ljustify(r, S("a b c d"), 9, '+'), "a++b++c+d"),
      OK(Ljustify(r, S("a b c d e f"), 14, '+'), "a++b+c++d++e+f"),
      OK(Ljustify(r, S(" The blue sky "), 8, '+'), "The+blue"),
      OK(Ljustify(r, S("word"), 6, '.'), "word.."),
      OK(Ljustify(r, S("   "), 3, '.'), "..."),
      OK(Ljustify(r, S("a b"), 0, '.'), ""),
      OK(Ljustify(r, S("a  b"), 3, '-'), "a-b"),
      OK(Lcopies(r, S("ab"), 3), "ababab"),
      OK(Lcopies(r, S("ab"), 0), ""),
      OK(Lcopies(r, S("ab"), -2), ""),
      OK(Lcopies(r, S(""), 5), ""),
      OK(Lcopies(r, S("x"), 7), "xxxxxxx"),
      OK(Lcopies(r, I(12), 2), "1212"),
      OK(Loverlay(r, S("xy"), S("abc"), 5, -1, ' '), "abc xy"),
      OK(Loverlay(r, S("xy"), S("abcdef"), 2, -1, ' '), "axydef"),
      OK(Loverlay(r, S("xy"), S("abcdef"), 2, 4, '.'), "axy..f"),
      OK(Loverlay(r, S("wxyz"), S("abcdef"), 0, 2, '.'), "wxcdef"),
      OK(Loverlay(r, S("xy"), S("abc"), 5, 0, ' '), "abc"),
      OK(Linsert(r, S("xy"), S("abc"), 5, -1, ' '), "abc  xy"),
      OK(Linsert(r, S("xy"), S("abc"), 0, -1, ' '), "xyabc"),
      OK(Linsert(r, S("xy"), S("abc"), 1, 4, '.'), "axy..bc"),
      OK(Linsert(r, S("wxyz"), S("abc"), 2, 2, '.'), "abwxc"),
      OK(Linsert(r, S("xy"), S("abc"), -4, -1, ' '), "xyabc"),
      OK(Linsert(r, S("xy"), S("abc"), 2, 0, ' '), "abc"),
      OK(Ldelstr(r, S("abcdef"), 3, 2), "abef"),
      OK(Ldelstr(r, S("abcdef"), 3, -1), "ab"),
      OK(Ldelstr(r, S("abcdef"), 3, 0), "abcdef"),
      OK(Ldelstr(r, S("abcdef"), 5, 9), "abcd"),
      OK(Ldelstr(r, S("abcdef"), 7, 1), "abcdef"),
      OK(Lreverse((Lbcpy(r, "abc", 3), r)), "cba"),
      OK(Lreverse((Licpy(r, -120), r)), "021-"),
      // Results too large for any value are error 5.0, never a wrapped size.
      ERR(Lcopies(r, S("abc"), 2147483647), 5),
      ERR(Lspace(r, S("a b c"), 2147483647, ' '), 5),
  });
}

// Positions count from 1 and 0 means none. Lcompare pads the shorter text, so ab and ab-- are
// equal under a dash. Lverify looks for the first byte outside the set with flag 0 and inside it
// with flag 1. For Llastpos the match must end within the first start bytes: in abab, ab is found
// at 1 with start 3, since the later match ends at byte 4.
TEST(Strings, SearchingAndComparing) {
  // Counting and changing go from left to right without overlaps, so aaaaa with aa changed to b
  // gives bba. An empty search text counts 0 and changes nothing. Labbrev needs the whole
  // abbreviation to match in the same case and to reach the minimum length, so an empty one passes
  // only with minimum 0.
  Check({
      N(Lcompare(S("abc"), S("abd"), ' '), "3"),
      N(Lcompare(S("ab "), S("ab"), ' '), "0"),
      N(Lcompare(S("ab"), S("ab--"), '-'), "0"),
      N(Lcompare(S("ab"), S("abc"), ' '), "3"),
      N(Lcompare(S(""), S(""), ' '), "0"),
      N(Lcompare(I(10), S("10"), ' '), "0"),
      N(Lverify(S("abc"), S("ab"), 0, 0), "3"),
      N(Lverify(S("abc"), S("abc"), 0, 1), "0"),
      N(Lverify(S("abcab"), S("c"), 1, 0), "3"),
      N(Lverify(S("abcab"), S("ab"), 0, 4), "0"),
      N(Lverify(S("abcab"), S("ab"), 1, 4), "4"),
      N(Lverify(S("abc"), S(""), 0, 2), "2"),
      N(Lverify(S("abc"), S("a"), 0, 9), "0"),
      N(Lverify(S("\xE9z"), S("z"), 0, 1), "1"),
      N(Llastpos(S("a"), S("abcabc"), 0), "4"),
      N(Llastpos(S("a"), S("abcabc"), 3), "1"),
      N(Llastpos(S("ab"), S("abab"), 3), "1"),
      N(Llastpos(S("ab"), S("abab"), 4), "3"),
      N(Llastpos(S("ab"), S("abab"), 99), "3"),
      N(Llastpos(S("ab"), S("abab"), -5), "3"),
      N(Llastpos(S("x"), S("abab"), 0), "0"),
      N(Llastpos(S("abc"), S("ab"), 0), "0"),
      N(Llastpos(S(""), S("abc"), 2), "2"),
      N(Llastpos(S(""), S("abc"), 0), "1"),
      N(Llastpos(S(""), S(""), 0), "0"),
      N(Lcountstr(S("aa"), S("aaaa")), "2"),
      N(Lcountstr(S("aa"), S("aaa")), "1"),
      N(Lcountstr(S("x"), S("abc")), "0"),
      N(Lcountstr(S(""), S("abc")), "0"),
      N(Lcountstr(I(1), I(1101)), "3"),
      OK(Lchangestr(r, S("a"), S("banana"), S("o")), "bonono"),
      OK(Lchangestr(r, S("an"), S("banana"), S("")), "ba"),
      OK(Lchangestr(r, S("aa"), S("aaaaa"), S("b")), "bba"),
      OK(Lchangestr(r, S("x"), S("abc"), S("yy")), "abc"),
      OK(Lchangestr(r, S(""), S("abc"), S("yy")), "abc"),
      OK(Lchangestr(r, S("b"), S("abc"), S("123")), "a123c"),
      N(Labbrev(S("PRINT"), S("PRI"), 0), "1"),
      N(Labbrev(S("PRINT"), S("PRAX"), 2), "0"),
      N(Labbrev(S("PRINT"), S(""), 0), "1"),
      N(Labbrev(S("PRINT"), S(""), 1), "0"),
      N(Labbrev(S("PRINT"), S("PR"), 3), "0"),
      N(Labbrev(S("PRINT"), S("PRINTER"), 0), "0"),
      N(Labbrev(S("PRINT"), S("pri"), 0), "0"),
  });
}

// When a byte is listed twice in the input table the first entry wins, and an output table that is
// too short is filled with the pad. Without an input table the byte's code is the index: code 1
// picks B from AB, and codes past the end give the pad. Lstrip removes only the byte given, so
// tabs stay when it strips spaces, while Lspace treats a tab as a gap between words.
TEST(Strings, TranslateStripSpace) {
  Check({
      OK(Ltranslate(r, S("abca"), S("xy"), S("ab"), ' '), "xycx"),
      OK(Ltranslate(r, S("abca"), S("xy"), S("aa"), ' '), "xbcx"),
      OK(Ltranslate(r, S("abcd"), S("x"), S("abc"), '*'), "x**d"),
      OK(Ltranslate(r, S("abc"), nullptr, S("b"), '-'), "a-c"),
      OK(Ltranslate(r, S("abc"), nullptr, nullptr, '-'), "abc"),
      OK(Ltranslate(r, S("\x01\x02z"), S("AB"), nullptr, '.'), "B.."),
      OK(Ltranslate(r, I(123), S("xyz"), S("123"), ' '), "xyz"),
      OK(Lstrip(r, S("  a  "), 'L', ' '), "a  "),
      OK(Lstrip(r, S("  a  "), 'T', ' '), "  a"),
      OK(Lstrip(r, S("  a  "), 'B', ' '), "a"),
      OK(Lstrip(r, S("  a  "), 'b', ' '), "a"),
      OK(Lstrip(r, S("xxaxx"), 'B', 'x'), "a"),
      OK(Lstrip(r, S("\ta\t"), 'B', ' '), "\ta\t"),
      OK(Lstrip(r, S("  a  "), 'X', ' '), "  a  "),
      OK(Lstrip(r, S("xxxx"), 'B', 'x'), ""),
      OK(Lstrip(r, I(100), 'T', '0'), "1"),
      OK(Lstrip(r, I(-5), 'L', '-'), "5"),
      OK(Lspace(r, S("  a  b\tc "), 1, ' '), "a b c"),
      OK(Lspace(r, S("a b c"), 2, '-'), "a--b--c"),
      OK(Lspace(r, S(" a b "), 0, ' '), "ab"),
      OK(Lspace(r, S(" a b "), -3, ' '), "ab"),
      OK(Lspace(r, S("   "), 1, ' '), ""),
      OK(Lspace(r, R(1.5), 3, ' '), "1.5"),
  });
}

// Ldelword removes the blanks after the deleted words and keeps those before, so deleting the last
// word of a b c leaves a blank at the end. Lwordpos compares whole words and ignores how many
// blanks separate them: b with two blanks and c is found at word 2 of a b c d, but b is not found
// in bc.
TEST(Strings, Words) {
  // Some literals are split after a hex escape because the escape takes in every hex digit that
  // follows, and the letters b, c and d are hex digits.
  Check({
      N(Lwords(S("  a  b ")), "2"),
      N(Lwords(S("")), "0"),
      N(Lwords(S(" \t\r\n")), "0"),
      N(Lwords(S("a\tb\x0b"
                 "c\x0c"
                 "d\re\nf")),
        "6"),
      N(Lwords(S("a\xA0"
                 "b")),
        "1"),
      N(Lwords(I(-12)), "1"),
      N(Lwordindex(S("  a  b "), 2), "6"),
      N(Lwordindex(S("  a  b "), 3), "0"),
      N(Lwordindex(S("  a  b "), 0), "0"),
      N(Lwordlength(S("ab  cde f"), 2), "3"),
      N(Lwordlength(S("ab  cde f"), 4), "0"),
      OK(Lword(r, S(" one two  three "), 3), "three"),
      OK(Lword(r, S(" one two  three "), 4), ""),
      OK(Lword(r, S(" one two  three "), -1), ""),
      OK(Lsubword(r, S(" a  b  c "), 2, -1), "b  c"),
      OK(Lsubword(r, S("a b c"), 2, 0), ""),
      OK(Lsubword(r, S("a b c"), 1, 2), "a b"),
      OK(Lsubword(r, S("a b c"), 2, 9), "b c"),
      OK(Lsubword(r, S("a b c"), 4, 1), ""),
      OK(Ldelword(r, S("a b c"), 2, 1), "a c"),
      OK(Ldelword(r, S("a b c"), 2, -1), "a "),
      OK(Ldelword(r, S("a b c"), 2, 0), "a b c"),
      OK(Ldelword(r, S("a b c"), 4, 1), "a b c"),
      OK(Ldelword(r, S("a  b  c  d"), 2, 2), "a  d"),
      OK(Ldelword(r, S("a b c"), 3, 1), "a b "),
      OK(Ldelword(r, S(" a b"), 1, 1), " b"),
      N(Lwordpos(S("b  c"), S("a b c d"), 0), "2"),
      N(Lwordpos(S("b"), S("a bc"), 0), "0"),
      N(Lwordpos(S("b c"), S("b c a b c"), 2), "4"),
      N(Lwordpos(S("b c"), S("a b c"), 5), "0"),
      N(Lwordpos(S("   "), S("a b c"), 0), "0"),
      N(Lwordpos(S("c d"), S("a b c"), 0), "0"),
      N(Lwordpos(S("ab"), S("abc ab"), 0), "2"),
  });
}

// With many gaps the evenly spaced extra bytes must still add up to the length asked for.
TEST(Strings, JustifyManyGaps) {
  // This test calls the operation without Check, so it installs the hook and clears the pool
  // itself.
  Lerror = hook;
  std::string words;
  for (int i = 0; i < 100000; i++) words += "a ";
  words += "a";
  for (int32_t extra : {50000, 99999, 33340, 1}) {
    // 100001 letters, one pad for each of the 100000 gaps, and the extra bytes to spread: 250001
    // for the first value.
    int32_t want = 100001 + 100000 + extra;
    Ltemp r;
    Ljustify(r, S(words), want, '.');
    std::string got = Text(r);
    // Must stop the test on failure, since front and back below need a text that is not empty.
    ASSERT_EQ(got.size(), size_t(want)) << extra;
    EXPECT_EQ(got.front(), 'a');
    EXPECT_EQ(got.back(), 'a');
    size_t runs = 0;
    // Counts each run of pads at its last byte, where a letter follows. A gap left without a pad
    // would lower the total.
    for (size_t i = 0; i + 1 < got.size(); i++) runs += got[i] == '.' && got[i + 1] != '.';
    EXPECT_EQ(runs, 100000u) << extra;
  }
  pool.clear();
}

// The result record may be one of the operands.
TEST(Strings, ResultAliasesOperand) {
  // The comma operator fills r before the operation starts, and the result may not overwrite bytes
  // still to be read. Overlaying abc on itself at 2 must give aabc, and changing each a in banana
  // to banana must use the old text all three times.
  Check({
      OK((Lbcpy(r, "abc", 3), Lsubstr(r, r, 2, 5, '.')), "bc..."),
      OK((Lbcpy(r, "abc", 3), Lright(r, r, 6, '-')), "---abc"),
      OK((Lbcpy(r, "abc", 3), Lcenter(r, r, 7, '-')), "--abc--"),
      OK((Lbcpy(r, "ab", 2), Lcopies(r, r, 40)), Rep("ab", 40)),
      OK((Lbcpy(r, "abc", 3), Loverlay(r, r, r, 2, -1, '.')), "aabc"),
      OK((Lbcpy(r, "abc", 3), Linsert(r, r, r, 1, -1, '.')), "aabcbc"),
      OK((Lbcpy(r, "banana", 6), Lchangestr(r, S("a"), r, r)), "bbanananbanananbanana"),
      OK((Lbcpy(r, "abc", 3), Ltranslate(r, r, S("xyz"), r, ' ')), "xyz"),
      OK((Lbcpy(r, " a  b ", 6), Lspace(r, r, 1, ' ')), "a b"),
      OK((Lbcpy(r, " a  b ", 6), Ljustify(r, r, 6, ' ')), "a    b"),
      OK((Lbcpy(r, "a b c", 5), Lsubword(r, r, 2, -1)), "b c"),
      OK((Lbcpy(r, "a b c", 5), Ldelword(r, r, 2, 1)), "a c"),
      OK((Lbcpy(r, "xxaxx", 5), Lstrip(r, r, 'B', 'x')), "a"),
      OK((Licpy(r, 12345), Lsubstr(r, r, 2, 3, ' ')), "234"),
  });
}

// Reading an operand never changes it: a number stays a number, and a result that is the
// operand's own unchanged text keeps the number form.
TEST(Strings, NumberOperandsStayAsTheyAre) {
  Lerror = hook;
  Ltemp r, n;
  Licpy(n, 100);
  // The results of these calls do not matter; they only have to read n without turning it into a
  // string.
  Lsubstr(r, n, 1, 2, ' ');
  Lright(r, n, 5, ' ');
  Lwords(n);
  Lstrip(r, n, 'B', '0');
  EXPECT_EQ(n->type, LINTEGER);
  EXPECT_EQ(Lrdint(n), 100);

  Lstrip(r, n, 'L', '0');  // nothing to strip: the number is copied as it is
  EXPECT_EQ(r->type, LINTEGER);
  // One copy is the operand's own text, so the number form carries over. The same holds for
  // spacing a single word and for deleting past the end of its three digits.
  Lcopies(r, n, 1);
  EXPECT_EQ(r->type, LINTEGER);
  Lspace(r, n, 2, '-');
  EXPECT_EQ(r->type, LINTEGER);
  Ldelstr(r, n, 9, 1);
  EXPECT_EQ(r->type, LINTEGER);
  // Two copies make a new text, which is a string even though 100100 looks like a number.
  Lcopies(r, n, 2);
  EXPECT_EQ(r->type, LSTRING);
  EXPECT_EQ(Text(r), "100100");
}
