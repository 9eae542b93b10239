// The tokenizer: program text to tokens, and program text to the message it raises.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>

#include <fstream>
#include <string>

#include "older/message.h"
#include "older/tokenizer.h"

namespace {

// Tokens as readable words: KW:say SYM:x CSYM:a.b STR:'t' FN:'t' NUM:3 OP:= BL ( ) END EOF.
std::string describe() {
  std::string out;
  for (const Token& t : curProgram.tokens) {
    // The separating blank goes before each token but the first, so the result has none at either
    // end.
    if (!out.empty()) out += ' ';
    const std::string& text = tokenText(t);
    switch (t.flags) {
      case TK_KEYWORD: out += std::string("KW:") + keywordName(static_cast<int>(t.value)); break;
      case TK_SYMBOL: out += "SYM:" + text; break;
      case TOK_COMPOUND: out += "CSYM:" + text; break;
      case TK_STRING: out += "STR:'" + text + "'"; break;
      case TOK_FUNCNAME: out += "FN:'" + text + "'"; break;
      case TOK_NUMBER: out += "NUM:" + text; break;
      case TK_OPERATOR: out += "OP:" + tokenName(t.value); break;
      case TOK_BLANK_OP: out += "BL"; break;
      case TK_SPECIAL: out += tokenName(t.value); break;
      case TOK_CLAUSE_END: out += "END"; break;
      case TOK_EOF: out += "EOF"; break;
      // Flags with no word of their own show as "?" and their number, so an unexpected token fails
      // the comparison visibly.
      default: out += "?" + std::to_string(t.flags);
    }
  }
  return out;
}

// One file per test process, so that suites running side by side do not share it.
const std::string testFile = ::testing::TempDir() + "tokenizer_test_" + std::to_string(getpid()) +
                             ".BAT";
// Static objects in one file are destroyed in reverse order, so this one, declared after testFile,
// can still use the name when it removes the file.
const struct RemoveAtExit {
  ~RemoveAtExit() { std::remove(testFile.c_str()); }
} removeAtExit;

// The stream is a temporary, closed at the end of the statement and so before tokenize opens the
// file.
void writeFile(const std::string& text) { std::ofstream(testFile, std::ios::binary) << text; }

// The tokens stay in curProgram after the return, and later tests look at them there directly.
std::string tokensOf(const std::string& text) {
  writeFile(text);
  tokenize(testFile, false);
  return describe();
}

// The expected side is written in the words of describe, so a new case needs only the program text
// and that string.
struct TextCase {
  const char* text;
  const char* tokens;
};

class Tokens : public ::testing::TestWithParam<TextCase> {};

TEST_P(Tokens, OfProgramText) {
  EXPECT_EQ(tokensOf(GetParam().text), GetParam().tokens) << GetParam().text;
  // The line counter is back at -1 once the text is done, so a message raised later is not given a
  // line of this text.
  EXPECT_EQ(sourceLine, -1);
}

// A word is a keyword only where its clause allows it: SAY before "=" is a variable, and TO is a
// keyword in DO but a symbol in SAY. In the same way "pull a say" keeps its second SAY as a
// symbol, because it belongs to the template. A blank becomes BL only where it concatenates, so
// "(a) b" has one while "a + b" has none around the plus. Negated comparisons are folded into
// their opposites: "\<" becomes ">=" and "\>>" becomes "<<=". The text "1e" has no exponent digits
// and splits into the number 1 and the symbol e.
INSTANTIATE_TEST_SUITE_P(
    Texts, Tokens,
    ::testing::Values(
        // keywords and assignments
        TextCase{"say x", "KW:say SYM:x END EOF"},
        TextCase{"say = 3", "SYM:say OP:= NUM:3 END EOF"},
        TextCase{"if a\nthen say b", "KW:if SYM:a END KW:then KW:say SYM:b END EOF"},
        TextCase{"if a; then say b", "KW:if SYM:a END KW:then KW:say SYM:b END EOF"},
        TextCase{"x = value(y)", "SYM:x OP:= SYM:value ( SYM:y ) END EOF"},
        TextCase{"parse value y with a by",
                 "KW:parse KW:value SYM:y KW:with SYM:a BL SYM:by END EOF"},
        TextCase{"parse value version with a",
                 "KW:parse KW:value SYM:version KW:with SYM:a END EOF"},
        TextCase{"pull a say", "KW:pull SYM:a BL SYM:say END EOF"},
        TextCase{"parse pull a say", "KW:parse KW:pull SYM:a BL SYM:say END EOF"},
        TextCase{"parse upper arg a", "KW:parse KW:upper KW:arg SYM:a END EOF"},
        TextCase{"arg a to", "KW:arg SYM:a BL SYM:to END EOF"},
        TextCase{"x = arg(1)", "SYM:x OP:= SYM:arg ( NUM:1 ) END EOF"},
        TextCase{
            "do i = 1 to 9 by 2 for 3 while x",
            "KW:do SYM:i OP:= NUM:1 KW:to NUM:9 KW:by NUM:2 KW:for NUM:3 KW:while SYM:x END EOF"},
        TextCase{"say to by", "KW:say SYM:to BL SYM:by END EOF"},
        TextCase{"signal on syntax", "KW:signal KW:on KW:syntax END EOF"},
        TextCase{"signal on error", "KW:signal KW:on SYM:error END EOF"},
        TextCase{"numeric digits 5", "KW:numeric KW:digits NUM:5 END EOF"},
        TextCase{"procedure expose a b.", "KW:procedure KW:expose SYM:a BL CSYM:b. END EOF"},
        TextCase{"if x then nop; else say 1",
                 "KW:if SYM:x KW:then KW:nop END KW:else KW:say NUM:1 END EOF"},
        TextCase{
            "select; when a then say 1; otherwise say 2; end",
            "KW:select END KW:when SYM:a KW:then KW:say NUM:1 END KW:otherwise KW:say NUM:2 END KW:end END EOF"},
        // labels
        TextCase{"loop:", "SYM:loop : END EOF"},
        TextCase{"do: say 1", "SYM:do : END KW:say NUM:1 END EOF"},
        // blanks that concatenate
        TextCase{"say a (b)", "KW:say SYM:a BL ( SYM:b ) END EOF"},
        TextCase{"say a(b)", "KW:say SYM:a ( SYM:b ) END EOF"},
        TextCase{"say (a) (b)", "KW:say ( SYM:a ) ( SYM:b ) END EOF"},
        TextCase{"say (a) b", "KW:say ( SYM:a ) BL SYM:b END EOF"},
        TextCase{"say a + b 'c'", "KW:say SYM:a OP:+ SYM:b BL STR:'c' END EOF"},
        TextCase{"say a/**/b", "KW:say SYM:a SYM:b END EOF"},
        // strings, numbers, names
        TextCase{"say '41 42'x \"it\"\"s\"", "KW:say STR:'AB' BL STR:'it\"s' END EOF"},
        TextCase{"say 'len'(x) 'a b'(x)",
                 "KW:say FN:'len' ( SYM:x ) BL STR:'a b' ( SYM:x ) END EOF"},
        TextCase{"x.y = 1.5e+3 .5 1e", "CSYM:x.y OP:= NUM:1.5e+3 BL NUM:.5 BL NUM:1 SYM:e END EOF"},
        TextCase{"say $a @b #c _d", "KW:say SYM:$a BL SYM:@b BL SYM:#c BL STR:'_d' END EOF"},
        TextCase{"say {x} ~", "KW:say STR:'{x}' BL STR:'~' END EOF"},
        // operators, longest spelling first
        TextCase{
            "x = a\\=b a^==b a/=b a/==b a><b",
            "SYM:x OP:= SYM:a OP:<> SYM:b BL SYM:a OP:/== SYM:b BL SYM:a OP:/ OP:= SYM:b BL SYM:a OP:/== SYM:b BL SYM:a OP:<> SYM:b END EOF"},
        TextCase{
            "x = a<<=b a>>b a**b a//b a||b a&&b \\a",
            "SYM:x OP:= SYM:a OP:<<= SYM:b BL SYM:a OP:>> SYM:b BL SYM:a OP:** SYM:b BL SYM:a OP:// SYM:b BL SYM:a OP:|| SYM:b BL SYM:a OP:&& SYM:b OP:\\ SYM:a END EOF"},
        TextCase{"x = \\<a \\>>b", "SYM:x OP:= OP:>= SYM:a OP:<<= SYM:b END EOF"},
        // lines, comments, continuation
        TextCase{"say a,\n b", "KW:say SYM:a BL SYM:b END EOF"},
        TextCase{"say a,", "KW:say SYM:a END EOF"},
        TextCase{"say a ,  /* c */\n\n b", "KW:say SYM:a BL SYM:b END EOF"},
        TextCase{"say /* a /* b */ c */ 1", "KW:say NUM:1 END EOF"},
        TextCase{"/* one\n two */ say 1\r\nsay 2\r\n", "KW:say NUM:1 END KW:say NUM:2 END EOF"},
        TextCase{":/* x */\nsay 1", "KW:say NUM:1 END EOF"},
        TextCase{"say 1\n\x1a"
                 "say 2",
                 "KW:say NUM:1 END EOF"},
        TextCase{"say 1\x1a\x2f\0\x02", "KW:say NUM:1 END EOF"}, TextCase{"", "EOF"}));

TEST(Tokens, InterpretStringIsOneLine) {
  // Text for INTERPRET has no file of its own, so the name set here has to survive the call.
  curProgram.fileName = "MAIN.BAT";
  tokenize("say 1; say 'two'", true);
  EXPECT_EQ(describe(), "KW:say NUM:1 END KW:say STR:'two' END EOF");
  EXPECT_EQ(curProgram.fileName, "MAIN.BAT");
  // Each call replaces the earlier tokens; empty text leaves only the end mark.
  tokenize("", true);
  EXPECT_EQ(describe(), "EOF");
}

TEST(Tokens, TextsAreSharedAndMayHoldNul) {
  tokensOf("say abc 'abc' abc '00'x");
  // The symbol abc and the string 'abc' share one entry, so three uses of it and the hex string
  // make two texts.
  ASSERT_EQ(curProgram.literals.size(), 2u);
  // Built with a length, since a plain "\0" constant would give an empty string.
  EXPECT_EQ(curProgram.literals[1], std::string(1, '\0'));
}

TEST(Tokens, CurrentTokenWalk) {
  tokensOf("say (a)");
  // The position starts before the first token, because nextToken moves forward first and then
  // returns the flags of the token it reached.
  EXPECT_EQ(curPos, -1);
  EXPECT_EQ(nextToken(), TK_KEYWORD);
  EXPECT_TRUE(matchSpecial(SP_LPAREN));
  // A failed match does not move the position, so the next call still finds the symbol; a
  // successful match takes the token.
  EXPECT_FALSE(matchSpecial(SP_RPAREN));
  EXPECT_EQ(nextToken(), TK_SYMBOL);
  EXPECT_EQ(tokenText(curProgram.tokens[curPos]), "a");
  EXPECT_TRUE(matchSpecial(SP_RPAREN));
  EXPECT_EQ(nextToken(), TOK_CLAUSE_END);
  EXPECT_EQ(nextToken(), TOK_EOF);
  EXPECT_EQ(nextToken(), TOK_EOF);  // the end repeats
}

// The text is a std::string because some cases are put together at run time. The line counts from
// 1.
struct ErrorCase {
  std::string text;
  int number;
  int line;
  const char* detail;
};

class TokenErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(TokenErrors, RaiseTheirMessage) {
  const ErrorCase& c = GetParam();
  writeFile(c.text);
  try {
    tokenize(testFile, false);
    FAIL() << "no message for " << c.text;
  } catch (const JevRaise& raised) {
    EXPECT_EQ(raised.number, c.number) << c.text;
    EXPECT_EQ(raised.line, c.line) << c.text;
    EXPECT_EQ(raised.detail, c.detail) << c.text;
    // The message carries the name of the file being read, besides the line and the detail.
    EXPECT_EQ(raised.file, testFile);
  }
  // The counter is also put back when tokenize leaves by an exception.
  EXPECT_EQ(sourceLine, -1);
}

// Each line ends in a comma and so continues the clause. Together with the final "z" the clause
// covers one line more than asked for: 4 gives 5, and 400 gives 401.
std::string manyTerms(int lines) {
  std::string text = "say";
  for (int i = 0; i < lines; ++i) text += " a b c d e f g h i j k l m n o p q r s t u v w x y z,\n";
  return text + "z";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TokenErrors,
    ::testing::Values(ErrorCase{"/**/\nsay 'abc", 804, 2, ""}, ErrorCase{"say '414'x", 802, 1, ""},
                      ErrorCase{"say 'ag'x", 802, 1, ""},
                      ErrorCase{"say 1\n/* open /* inner */\n\n", 808, 3, "2"},
                      ErrorCase{"say 1\nsay '" + std::string(126, 'x') + "'", 801, 2, "132"},
                      // A clause too long is reported once read to its end: at its last line.
                      ErrorCase{manyTerms(4), 807, 5, ""}, ErrorCase{manyTerms(400), 807, 401, ""}));

TEST(TokenErrors, LongestLineIsAccepted) {
  std::string line = "say '" + std::string(125, 'x') + "'";
  // 5 + 125 + 1 makes 131, the longest line taken; the CR and LF added below do not count towards
  // it.
  ASSERT_EQ(line.size(), 131u);
  EXPECT_EQ(tokensOf(line + "\r\n"), "KW:say STR:'" + std::string(125, 'x') + "' END EOF");
}

TEST(TokenErrors, MissingFileIsUnreadable) {
  try {
    tokenize("no such file.BAT", false);
    FAIL();
  } catch (const JevRaise& raised) {
    EXPECT_EQ(raised.number, 800);
    EXPECT_EQ(raised.detail, "no such file.BAT");
    // No line has been read when the open fails, so the line stays -1 and only the detail names
    // the file.
    EXPECT_EQ(raised.line, -1);
  }
}

// A code with no name gives "?" and does not fail, and an ordinary character stands for itself.
// keywordName returns a C string, so its text is compared with STREQ, where EXPECT_EQ would
// compare pointers.
TEST(TokenNames, CodesAndKeywords) {
  EXPECT_EQ(tokenName(0), "?");
  EXPECT_EQ(tokenName(OP_BLANK), " ");
  EXPECT_EQ(tokenName(OP_NOT), "\\");
  EXPECT_EQ(tokenName(SP_EOF), "[eof]");
  EXPECT_EQ(tokenName('A'), "A");
  EXPECT_STREQ(keywordName(KW_OPTIONS), "options");
  EXPECT_STREQ(keywordName(0), "?");
  // The table is indexed by the keyword's own code, so its rows must keep the order of the codes.
  // HALT lists SIGNAL as its first context, the instruction in which it counts as a keyword.
  EXPECT_EQ(keywordTable[KW_HALT].contexts[0], KW_SIGNAL);
}

}  // namespace
