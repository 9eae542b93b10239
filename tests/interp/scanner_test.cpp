// Scanner: source texts and the tokens they give, with their lines and flags, and the texts
// that are scanner errors.
#include <gtest/gtest.h>

#include <string>

#include "interp/scanner.h"
#include "values/lstr.h"

namespace {

// Carries the two error numbers from the hook to the test that catches them.
struct ScanFailure {
  int errnum, subnum;
};

// Throwing takes control straight out of nextsymbol, so the scanner never goes on after an error.
// The message arguments are ignored.
void throwingHook(int errn, int subno, const Lstr* const*, int) { throw ScanFailure{errn, subno}; }

// The scanner keeps its state in globals (symbol, symbolstr, symbolstat and others), so a test
// calls start, then nextsymbol for each token, and reads the globals before the next call
// overwrites them.
class Scanner : public ::testing::Test {
 protected:
  void SetUp() override { Linit(throwingHook); }
  void TearDown() override {
    Lfreebuf(&text);
    Lfreebuf(&symbolstr);
  }
  // Must outlive the scan, because the scanner's pointers lead into this buffer. It starts zeroed,
  // and every start reuses it.
  Lstr text{};

  // The source is copied by length, so a zero byte inside it reaches the scanner. symbolstat is
  // set on every start, so no case inherits the context of the one before.
  void start(const std::string& source, int stat) {
    Lbcpy(&text, source.data(), source.size());
    InitNextsymbol(&text);
    symbolstat = stat;
  }
};

// One token: "~" when blanks came before it, "@line" when its line differs from the previous
// token's, the code, then the text ([symbol] or "string", bytes outside ' '..'~' as \xHH) and
// ".n" for the position of a tail's first dot.
std::string describe(int& line) {
  std::string out;
  // line is both input and output: it remembers the last line printed, so a mark appears only on a
  // change. A caller that begins with 1 gets no mark for tokens on the first line.
  if (symbolprevline != line) {
    out += "@" + std::to_string(symbolprevline) + " ";
    line = symbolprevline;
  }
  // The flag belongs to the token just read and tells of blanks before it: in "abc (" it is the
  // parenthesis that gets the mark, giving "0[ABC] ~3[(]".
  if (symbolPrevBlank) out += "~";
  out += std::to_string(symbol);
  // The ends of a clause and of the source print as a bare code, without symbolstr.
  if (symbol != SYM_EOC && symbol != SYM_EOS) {
    std::string t;
    for (uint32_t i = 0; i < symbolstr.len; i++) {
      // As unsigned, a byte from 0x80 up prints as two hex digits; a negative char would be
      // widened to eight.
      unsigned char c = static_cast<unsigned char>(symbolstr.buf[i]);
      if (c < ' ' || c > '~') {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        t += hex;
      } else {
        t += static_cast<char>(c);
      }
    }
    // The quotes matter because strings and constant symbols share a code: '41'x gives 2"A" while
    // 12abc gives 2[12ABC].
    out += symbolisstr ? "\"" + t + "\"" : "[" + t + "]";
  }
  // Counted from 1, so ABC.DEF.1 shows .4. Symbols that start with a digit or a dot, such as 1A.B,
  // show none.
  if (symbolhasdot) out += "." + std::to_string(symbolhasdot);
  return out;
}

struct TokenCase {
  const char* source;
  int stat;
  const char* tokens;
};

// Codes are plain numbers, so renumbering the symbols breaks these cases. The usual tail "39 @2
// 48" is the clause end at the line end, then the end of the source on the following line.
const TokenCase tokenCases[] = {
    // Symbols, tails and stems.
    {"a.b.", 0, "0[A.B.].2 39 @2 48"},
    {"a.", 0, "0[A.] 39 @2 48"},
    {"abc.def.1", 0, "0[ABC.DEF.1].4 39 @2 48"},
    {"Hello_World!?#$@", 0, "0[HELLO_WORLD!?#$@] 39 @2 48"},
    // Numbers and constant symbols.
    {".5 1.5e+3", 0, "2[.5] ~2[1.5E+3] 39 @2 48"},
    {"3+4", 0, "2[3] 6[+] 2[4] 39 @2 48"},
    {"1e5e 12abc", 0, "2[1E5E] ~2[12ABC] 39 @2 48"},
    {"1e-5 1.5e+3+1", 0, "2[1E-5] ~2[1.5E+3] 6[+] 2[1] 39 @2 48"},
    {"12.3.4 .x", 0, "2[12.3.4] ~2[.X] 39 @2 48"},
    {"a-5 e+5", 0, "0[A] 8[-] 2[5] ~0[E] 6[+] 2[5] 39 @2 48"},
    {"1a.b", 0, "2[1A.B] 39 @2 48"},
    // Labels and function names.
    {"abc:", 0, "47[ABC] 39 @2 48"},
    {"abc   :", 0, "47[ABC] ~39 @2 48"},
    {"abc /* c */ :", 0, "47[ABC] ~39 @2 48"},
    {"abc(", 0, "1[ABC] 39 @2 48"},
    {"abc (", 0, "0[ABC] ~3[(] 39 @2 48"},
    {"abc/* c */(", 0, "1[ABC] 39 @2 48"},
    {"to: for(", 2, "47[TO] ~1[FOR] 39"},
    // Strings and their suffixes.
    {"'it''s'", 0, "2\"it's\" 39 @2 48"},
    {"\"say \"\"hi\"\"\"", 0, "2\"say \"hi\"\" 39 @2 48"},
    {"'a\nb' c", 0, "2\"a b\" @2 ~0[C] 39 @3 48"},
    {"'0101'b '1 0101'B", 0, "2\"\\x05\" ~2\"\\x15\" 39 @2 48"},
    {"'41'x '4142 43'X ''x", 0, "2\"A\" ~2\"ABC\" ~2\"\" 39 @2 48"},
    {"'ff'h 'FFFFFFFF'h '100'H", 0, "2\"255\" ~2\"-1\" ~2\"256\" 39 @2 48"},
    {"'ab'xyz '41'x.", 0, "2\"ab\" 0[XYZ] ~2\"41\" 0[X.] 39 @2 48"},
    {"'41'/* c */x", 0, "2\"41\" 0[X] 39 @2 48"},
    {"'Abc'( 'Abc'/* c */(", 0, "1\"Abc\" ~1\"Abc\" 39 @2 48"},
    // Comments.
    {"/* one /* two */ three */ x", 0, "0[X] 39 @2 48"},
    {"x/* note */y", 0, "0[X] 0[Y] 39 @2 48"},
    {"/* a\nb */ x /* c\n\nd */ y", 0, "@2 0[X] @4 ~0[Y] 39 @5 48"},
    {"", 0, "39 @2 48"},
    // Context keywords.
    {"to by for until while then with", 0,
     "0[TO] ~0[BY] ~0[FOR] ~0[UNTIL] ~0[WHILE] ~0[THEN] ~0[WITH] 39 @2 48"},
    {"to by for until while then with", 2,
     "40[TO] ~41[BY] ~42[FOR] ~43[UNTIL] ~44[WHILE] ~0[THEN] ~0[WITH] 39"},
    {"a then", 3, "0[A] ~45[THEN] 39"},
    {"a with", 5, "0[A] ~46[WITH] 39"},
    // Operators, matched greedily.
    {"= == \\= \\== <> >< /= /==", 0,
     "11[=] ~12[==] ~13[\\=] ~14[\\==] ~13[<>] ~13[><] ~13[/=] ~14[/==] 39 @2 48"},
    {"<= =< ^> >= => ~< < >", 0,
     "15[<=] ~15[=<] ~15[^>] ~16[>=] ~16[=>] ~16[~<] ~17[<] ~18[>] 39 @2 48"},
    {"<<= =<< \\>> >>= =>> \\<< << >>", 0,
     "19[<<=] ~19[=<<] ~19[\\>>] ~20[>>=] ~20[=>>] ~20[\\<<] ~21[<<] ~22[>>] 39 @2 48"},
    {"* / // % ** \\ & | && || ( ) ;", 0,
     "23[*] ~24[/] ~25[//] ~26[%] ~32[**] ~10[\\] ~33[&] ~34[|] ~35[&&] ~36[||] ~3[(] ~27[)] ~39 39 @2 48"},
    {"=/**/=", 0, "11[=] 11[=] 39 @2 48"},
    {". x .", 0, "30[.] ~0[X] ~30[.] 39 @2 48"},
    // The comma: a token of its own, or a continuation at the end of a line.
    {"f(1,,2)", 0, "1[F] 2[1] ~38[,] ~38[,] 2[2] 27[)] 39 @2 48"},
    {"a ,b", 0, "0[A] ~38[,] 0[B] 39 @2 48"},
    {"say a,\n  b", 0, "0[SAY] ~0[A] @2 ~0[B] 39 @3 48"},
    {"say a, /* c */\nb", 0, "0[SAY] ~0[A] @2 ~0[B] 39 @3 48"},
    {"a, ;", 0, "0[A] ~38[,] ~39 39 @2 48"},
    {"a,\n\nb", 0, "0[A] @2 ~39 @3 0[B] 39 @4 48"},
    {"f(1, /* c\n */ 2)\nx", 0, "1[F] 2[1] ~38[,] @2 ~2[2] 27[)] 39 @3 0[X] 39 @4 48"},
    // A "#!" first line.
    {"#!/usr/bin/quill -x\nsay", 0, "39 @2 0[SAY] 39 @3 48"},
};

TEST_F(Scanner, TextsGiveTokens) {
  for (const TokenCase& c : tokenCases) {
    start(c.source, c.stat);
    std::string got;
    int line = 1;
    try {
      // The bound keeps a scanner that never reaches SYM_EOS from hanging the test.
      for (int n = 0; n < 100; n++) {
        nextsymbol();
        if (!got.empty()) got += " ";
        got += describe(line);
        if (symbol == SYM_EOS) break;
      }
    } catch (const ScanFailure&) {
      // Contexts that forbid the end of the source stop the case there.
    }
    // Compared after an error too: describe runs only once nextsymbol has returned, so got holds
    // the tokens before the failure. An unexpected error therefore shows up as a list that breaks
    // off early.
    EXPECT_EQ(got, c.tokens) << "source: " << c.source;
  }
}

// The source is a std::string because one case holds a zero byte, which a plain C string would end
// at, and others are built by repeating a character.
struct ErrorCase {
  std::string source;
  int stat;
  int errnum, subnum;
};

TEST_F(Scanner, TextsGiveErrors) {
  const ErrorCase cases[] = {
      {"x /* open", 0, 6, 1},
      {"x /* a /* b */", 0, 6, 1},
      {"'open", 0, 6, 2},
      {"\"open", 0, 6, 3},
      {"a [b]", 0, 13, 0},
      {"a\rb", 0, 13, 0},
      {std::string("a \0 b", 5), 0, 13, 0},
      {"a \x80", 0, 13, 0},
      {"x = 1 */", 0, 35, 0},
      {": x", 0, 20, 0},
      {"'gg'x", 0, 15, 0},
      {"'12 3'x", 0, 15, 0},
      {"' 1'x", 0, 15, 0},
      {"'10 101'b", 0, 15, 0},
      {"'012'b", 0, 15, 0},
      {std::string(256, 'a'), 0, 30, 0},
      {"'" + std::string(255, 'a') + "'", 0, 30, 0},
      {"nop", STAT_BODY, 14, 0},
      {"nop", STAT_INSTRUCTION, 14, 0},
      {"a", STAT_CONDITION, 18, 0},
      {"i = 1 to", STAT_DOHEADER, 20, 0},
      {"a", STAT_PARSEVALUE, 20, 0},
  };
  for (const ErrorCase& c : cases) {
    start(c.source, c.stat);
    // Without this flag, a source that scans to its end with no error would pass, since the checks
    // on the numbers stand in the handler.
    bool failed = false;
    try {
      for (int n = 0; n < 1000 && symbol != SYM_EOS; n++) nextsymbol();
    } catch (const ScanFailure& f) {
      failed = true;
      EXPECT_EQ(f.errnum, c.errnum) << "source: " << c.source;
      EXPECT_EQ(f.subnum, c.subnum) << "source: " << c.source;
    }
    EXPECT_TRUE(failed) << "source: " << c.source;
  }
}

// These are the largest sizes accepted: a name of 255 bytes and a string of 254, quotes not
// counted. One byte more of either is error 30 in TextsGiveErrors.
TEST_F(Scanner, LongestTokensFit) {
  start(std::string(255, 'a') + " '" + std::string(254, 'b') + "'", 0);
  nextsymbol();
  EXPECT_EQ(symbol, SYM_NAME);
  EXPECT_EQ(symbolstr.len, 255u);
  nextsymbol();
  EXPECT_EQ(symbol, SYM_CONST);
  EXPECT_EQ(symbolstr.len, 254u);
}

TEST_F(Scanner, TextGetsLineEndAndPositions) {
  start("say x", 0);
  // Five bytes plus the line end that InitNextsymbol appends to the caller's own text.
  EXPECT_EQ(text.len, 6u);
  EXPECT_EQ(text.buf[5], '\n');
  nextsymbol();
  // After a token, symbolprevptr marks where that token began, here the first byte of the text
  // itself and not of a copy.
  EXPECT_EQ(symbolprevptr, text.buf);
  // A symbol's scan position lies behind the blanks that follow it: the compiler's
  // assignment test looks there for "=".
  start("x  = 1", 0);
  nextsymbol();
  EXPECT_EQ(*symbolptr, '=');
}

}  // namespace
