// Control instruction compilers: the word layouts of every DO form (with the TO test for each
// BY sign, the step, the stack values and their pops), named LEAVE and ITERATE across nested
// loops, IF and ELSE over line breaks and semicolons, SELECT with and without OTHERWISE, CALL
// with omitted arguments, SIGNAL to labels, VALUE, ON and OFF, and the compile errors of each.
// Listings give every instruction's word index and jump targets as word indices.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "interp/compiler.h"
#include "interp/driver.h"
#include "interp/error.h"
#include "interp/literals.h"
#include "tests/interp/disasm.h"
#include "tests/interp/exprcompile.h"

namespace {

using exprtest::Case;
using exprtest::Err;
using exprtest::ExpectError;
using exprtest::ExpectErrors;

void failingHook(int errn, int subno, const Lstr* const*, int) {
  ADD_FAILURE() << "error " << errn << "." << subno;
  RxReturnCode = errn;
  throw RxJump{JUMP_EXIT};
}

// Byte offsets (at a line's start and after "@") as word indices.
std::string inWords(const std::string& listing) {
  static const std::regex offset(R"((^|@)(\d+))", std::regex::multiline);
  std::string out;
  auto last = listing.cbegin();
  for (std::sregex_iterator it(listing.begin(), listing.end(), offset), end; it != end; ++it) {
    out.append(last, (*it)[0].first);
    out += (*it)[1].str() + std::to_string(std::stoul((*it)[2].str()) / RxWordSize);
    last = (*it)[0].second;
  }
  out.append(last, listing.cend());
  return out;
}

// The whole code of source, which must compile, with word indices. inspect, when given, sees
// the code before the run state is released.
std::string Listing(const std::string& source,
                    const std::function<void(const Lstr*)>& inspect = {}) {
  RxInitialize("quill");
  Lerror = failingHook;
  RxFile file{};
  Lscpy(&file.name, "test.rex");
  Lbcpy(&file.text, source.data(), source.size());
  std::string out;
  try {
    RxInitCompile(&file, nullptr);
    EXPECT_EQ(RxCompile(), 0) << source;
    out = inWords(Disassemble(_code, 0, _code->len, true));
    if (inspect) inspect(_code);
  } catch (const RxJump&) {}
  Lfreebuf(&file.name);
  Lfreebuf(&file.text);
  RxDoneCompile();
  RxFinalize();
  return out;
}

template <std::size_t N>
void ExpectListings(const Case (&cases)[N]) {
  for (const Case& c : cases) EXPECT_EQ(Listing(c.source), c.words) << c.source;
}

// ---- DO

TEST(DoLoop, Layouts) {
  const Case cases[] = {
      // Every part: TO, BY and FOR stay on the stack at positions 1 to 3. BY is a variable, so
      // its sign is tested once into a flag at position 4; the count-down comparison lies out of
      // line behind the loop.
      {"do i = a to b by c for d while w\nnop\nend",
       "0 NEWCLAUSE\n1 CREATE I\n3 LOAD A tag3\n6 COPY\n7 LOAD B tag3\n10 COPY2TMP\n"
       "11 LOAD C tag3\n14 BYSIGN @0\n16 LOAD D tag3\n19 FORCHK\n20 DUP 1\n"
       "22 PUSHLIT 0 tag0\n25 LT_IP tag0\n27 JMP @33\n29 JMP @63\n31 JMP @52\n"
       "33 LOAD W tag3\n36 JF @29\n38 JTDUP 0 @57\n41 UPTO 3 I @29\n45 FORDEC 1 @29\n"
       "48 PASSCLAUSE\n49 NEWCLAUSE\n50 NOP\n51 NEWCLAUSE\n52 STEPJMP I 2 @33 tag1\n"
       "57 DOWNTO 3 I @29\n61 JMP @45\n63 POP 4\n65 PUSHLIT 0 tag0\n68 EXIT\n"},
      // A repetition count is counted down like FOR.
      {"do 3\nnop\nend",
       "0 NEWCLAUSE\n1 PUSHLIT 3 tag2\n4 FORCHK\n5 JMP @9\n7 JMP @18\n9 FORDEC 0 @7\n"
       "12 PASSCLAUSE\n13 NEWCLAUSE\n14 NOP\n15 NEWCLAUSE\n16 JMP @9\n18 POP 1\n"
       "20 PUSHLIT 0 tag0\n23 EXIT\n"},
      {"do for n\nend",
       "0 NEWCLAUSE\n1 LOAD N tag3\n4 FORCHK\n5 JMP @9\n7 JMP @16\n9 FORDEC 0 @7\n"
       "12 PASSCLAUSE\n13 NEWCLAUSE\n14 JMP @9\n16 POP 1\n18 PUSHLIT 0 tag0\n21 EXIT\n"},
      // TO as a private copy; without BY the step increments the variable in place.
      {"do i = 1 to 3\nend",
       "0 NEWCLAUSE\n1 SETLIT I 1 tag2\n5 PUSHLIT 3 tag2\n8 COPY2TMP\n9 JMP @15\n"
       "11 JMP @25\n13 JMP @21\n15 UPTO 0 I @11\n19 PASSCLAUSE\n20 NEWCLAUSE\n"
       "21 INCJMP I @15 tag1\n25 POP 1\n27 PUSHLIT 0 tag0\n30 EXIT\n"},
      // A literal BY decides the comparison when compiling.
      {"do i = 3 to 1 by -1\nend",
       "0 NEWCLAUSE\n1 SETLIT I 3 tag2\n5 PUSHLIT 1 tag2\n8 COPY2TMP\n9 PUSHTMP\n"
       "10 PUSHLIT 1 tag2\n13 NEG tag5\n15 BYSIGN @0\n17 JMP @23\n19 JMP @34\n"
       "21 JMP @29\n23 DOWNTO 1 I @19\n27 PASSCLAUSE\n28 NEWCLAUSE\n"
       "29 STEPJMP I 0 @23 tag1\n34 POP 2\n36 PUSHLIT 0 tag0\n39 EXIT\n"},
      // The parts in another order: FOR at position 1, BY at 2, TO at 3.
      {"do i=1 for 3 by 2 to 9\nend",
       "0 NEWCLAUSE\n1 SETLIT I 1 tag2\n5 PUSHLIT 3 tag2\n8 FORCHK\n9 PUSHLIT 2 tag2\n"
       "12 BYSIGN @0\n14 PUSHLIT 9 tag2\n17 COPY2TMP\n18 JMP @24\n20 JMP @38\n"
       "22 JMP @33\n24 UPTO 0 I @20\n28 FORDEC 2 @20\n31 PASSCLAUSE\n32 NEWCLAUSE\n"
       "33 STEPJMP I 1 @24 tag1\n38 POP 3\n40 PUSHLIT 0 tag0\n43 EXIT\n"},
      // BY without TO: no comparison at all, whatever the sign; UNTIL is skipped on the first
      // pass and reached from the END before the step.
      {"do i=10 by -1 until i=5\nend",
       "0 NEWCLAUSE\n1 SETLIT I 10 tag2\n5 PUSHTMP\n6 PUSHLIT 1 tag2\n9 NEG tag5\n"
       "11 BYSIGN @0\n13 JMP @19\n15 JMP @43\n17 JMP @38\n19 JMP @34\n21 PUSHTMP\n"
       "22 LOAD I tag3\n25 PUSHLIT 5 tag2\n28 EQ tag5\n30 JT @15\n32 JMP @38\n"
       "34 PASSCLAUSE\n35 NEWCLAUSE\n36 JMP @21\n38 STEPJMP I 0 @19 tag1\n43 POP 1\n"
       "45 PUSHLIT 0 tag0\n48 EXIT\n"},
      {"do forever while x\nend",
       "0 NEWCLAUSE\n1 JMP @5\n3 JMP @14\n5 LOAD X tag3\n8 JF @3\n10 PASSCLAUSE\n"
       "11 NEWCLAUSE\n12 JMP @5\n14 PUSHLIT 0 tag0\n17 EXIT\n"},
      {"do until x\nend",
       "0 NEWCLAUSE\n1 JMP @5\n3 JMP @20\n5 JMP @14\n7 LOAD X tag3\n10 JT @3\n"
       "12 JMP @18\n14 PASSCLAUSE\n15 NEWCLAUSE\n16 JMP @7\n18 JMP @5\n"
       "20 PUSHLIT 0 tag0\n23 EXIT\n"},
      // A simple group has no words of its own.
      {"do\nnop\nend", "0 NEWCLAUSE\n1 NOP\n2 NEWCLAUSE\n3 PUSHLIT 0 tag0\n6 EXIT\n"},
      // A variable named TO is a repetition count; FOREVER followed by "=" is a variable.
      {"do to\nend",
       "0 NEWCLAUSE\n1 LOAD TO tag3\n4 FORCHK\n5 JMP @9\n7 JMP @16\n9 FORDEC 0 @7\n"
       "12 PASSCLAUSE\n13 NEWCLAUSE\n14 JMP @9\n16 POP 1\n18 PUSHLIT 0 tag0\n21 EXIT\n"},
      {"do forever = 1\nend forever",
       "0 NEWCLAUSE\n1 SETLIT FOREVER 1 tag2\n5 JMP @11\n7 JMP @17\n9 JMP @13\n"
       "11 PASSCLAUSE\n12 NEWCLAUSE\n13 INCJMP FOREVER @11 tag1\n17 PUSHLIT 0 tag0\n"
       "20 EXIT\n"},
  };
  ExpectListings(cases);
}

// LEAVE and ITERATE with a name pop the values of the loops they leave behind and jump to the
// named loop's leave jump or step; alone they use the innermost loop without a pop.
TEST(DoLoop, NamedLeaveAndIterate) {
  EXPECT_EQ(Listing("do i=1 to 3\ndo j=1 by s\ndo 2\nleave i\niterate j\niterate\nend\nend\nend"),
            "0 NEWCLAUSE\n1 SETLIT I 1 tag2\n5 PUSHLIT 3 tag2\n8 COPY2TMP\n9 JMP @15\n"
            "11 JMP @81\n13 JMP @77\n15 UPTO 0 I @11\n19 PASSCLAUSE\n20 NEWCLAUSE\n"
            "21 SETLIT J 1 tag2\n25 LOAD S tag3\n28 BYSIGN @0\n30 JMP @36\n32 JMP @74\n"
            "34 JMP @69\n36 PASSCLAUSE\n37 NEWCLAUSE\n38 PUSHLIT 2 tag2\n41 FORCHK\n"
            "42 JMP @46\n44 JMP @66\n46 FORDEC 0 @44\n49 PASSCLAUSE\n50 NEWCLAUSE\n51 POP 2\n"
            "53 JMP @11\n55 NEWCLAUSE\n56 POP 1\n58 JMP @34\n60 NEWCLAUSE\n61 JMP @46\n"
            "63 NEWCLAUSE\n64 JMP @46\n66 POP 1\n68 NEWCLAUSE\n69 STEPJMP J 0 @36 tag1\n"
            "74 POP 1\n76 NEWCLAUSE\n77 INCJMP I @15 tag1\n81 POP 1\n83 PUSHLIT 0 tag0\n"
            "86 EXIT\n");
}

// ITERATE in a loop with UNTIL goes to the UNTIL test, which then falls into the step.
TEST(DoLoop, IterateReachesUntil) {
  EXPECT_EQ(Listing("do k=1 until k>2\niterate\nend k"),
            "0 NEWCLAUSE\n1 SETLIT K 1 tag2\n5 JMP @11\n7 JMP @37\n9 JMP @33\n11 JMP @26\n"
            "13 PUSHTMP\n14 LOAD K tag3\n17 PUSHLIT 2 tag2\n20 GT tag5\n22 JT @7\n"
            "24 JMP @33\n26 PASSCLAUSE\n27 NEWCLAUSE\n28 JMP @13\n30 NEWCLAUSE\n31 JMP @13\n"
            "33 INCJMP K @11 tag1\n37 PUSHLIT 0 tag0\n40 EXIT\n");
}

// The code is never rewritten when it runs: no BYSIGN names a word to change, and every TO
// comparison is in the code as compiled. A BY that is not a literal has both comparisons.
TEST(DoLoop, ByNeverRewritesCode) {
  struct Sign {
    const char* source;
    int ge, le;  // UPTO and DOWNTO words expected
  };
  const Sign cases[] = {
      {"do i = 1 to 9 by 2\nend", 1, 0},    {"do i = 9 to 1 by -2\nend", 0, 1},
      {"do i = 1 to 9 by +2\nend", 1, 0},   {"do i = 1 to 9 by 0\nend", 1, 0},
      {"do i = 1 to 9 by -0\nend", 1, 0},   {"do i = 1 to 9 by s\nend", 1, 1},
      {"do i = 1 to 9 by -s\nend", 1, 1},   {"do i = 1 to 9 by 0.5\nend", 1, 1},
      {"do i = 1 to 9 by '-1'\nend", 0, 1}, {"do i = 1 to 9 by 1-2\nend", 1, 1},
      {"do i = 1 by -1 for 3\nend", 0, 0},
  };
  for (const Sign& c : cases) {
    int ge = 0, le = 0, bysign = 0;
    Listing(c.source, [&](const Lstr* code) {
      const auto* words = reinterpret_cast<const RxWord*>(code->buf);
      const std::size_t n = code->len / RxWordSize;
      for (std::size_t at = 0; at < n;) {
        const std::size_t len = RxOpLength(words + at, n - at);
        ASSERT_NE(len, 0u);
        if (words[at] == OP_UPTO) ge++;
        if (words[at] == OP_DOWNTO) le++;
        if (words[at] == OP_BYSIGN) {
          bysign++;
          EXPECT_EQ(words[at + 1], 0u) << c.source;
        }
        EXPECT_NE(words[at], static_cast<RxWord>(OP_PATCH)) << c.source;
        at += len;
      }
    });
    EXPECT_EQ(bysign, 1) << c.source;
    EXPECT_EQ(ge, c.ge) << c.source;
    EXPECT_EQ(le, c.le) << c.source;
  }
}

TEST(DoLoop, Errors) {
  const Err errors[] = {
      {"do i = 1 to 2\nend j", 10, 2},
      {"do i = 1 to 2\nend 5", 20, 1},
      {"do i = 1 to 2\nend 'i'", 20, 1},
      {"do 3\nend i", 10, 3},
      {"do while x\nend x", 10, 3},
      {"do\nend x", 21, 1},
      {"do i = 1 to 2 to 3\nend", 27, 0},
      {"do i = 1 by 1 to 3 by 2\nend", 27, 0},
      {"do i = 1 for 1 for 2\nend", 27, 0},
      {"do while a until b\nend", 27, 0},
      {"do until a while b\nend", 27, 0},
      {"do 3 to 5\nend", 27, 0},
      {"do 3 while a until b\nend", 27, 0},
      {"do forever 3\nend", 27, 0},
      {"do i = 1 to 3 , x\nend", 27, 0},
      // The end of the source inside a body, also behind an IF without ELSE or with one.
      {"do i = 1 to 3\nsay i", 14, 0},
      {"do\n", 14, 0},
      {"do 3\nif a then say 1", 14, 0},
      {"do 3\nif a then say 1\nelse say 2", 14, 0},
      {"do 3\nif a then say 1;", 14, 0},
      {"do 2\ndo 3\nnop\nend", 14, 0},
      {"do i = 1\nleave j\nend", 28, 0},
      {"do 3\nend\nleave", 28, 0},
      {"do i = 1 to 3\nend\nend", 10, 0},
  };
  ExpectErrors(errors);
}

// ---- IF

TEST(If, Layouts) {
  const Case cases[] = {
      {"if a then say 1; else say 2",
       "0 NEWCLAUSE\n1 LOAD A tag3\n4 JF @13\n6 NEWCLAUSE\n7 PUSHLIT 1 tag2\n10 SAY\n"
       "11 JMP @18\n13 NEWCLAUSE\n14 PUSHLIT 2 tag2\n17 SAY\n18 PUSHLIT 0 tag0\n21 EXIT\n"},
      // THEN and ELSE on lines of their own: the same words, with a clause record per line.
      {"if a\nthen\nsay 1\nelse\nsay 2",
       "0 NEWCLAUSE\n1 LOAD A tag3\n4 JF @13\n6 NEWCLAUSE\n7 PUSHLIT 1 tag2\n10 SAY\n"
       "11 JMP @18\n13 NEWCLAUSE\n14 PUSHLIT 2 tag2\n17 SAY\n18 PUSHLIT 0 tag0\n21 EXIT\n"},
      // Semicolons between the parts on one line: the instruction shares its keyword's record.
      {"if a;then;say 1;;else;;say 2;",
       "0 NEWCLAUSE\n1 LOAD A tag3\n4 JF @13\n6 NEWCLAUSE\n7 PUSHLIT 1 tag2\n10 SAY\n"
       "11 JMP @18\n13 NEWCLAUSE\n14 PUSHLIT 2 tag2\n17 SAY\n18 PUSHLIT 0 tag0\n21 EXIT\n"},
      // A dangling ELSE belongs to the nearest IF.
      {"if a then if b then say 1; else say 2",
       "0 NEWCLAUSE\n1 LOAD A tag3\n4 JF @24\n6 NEWCLAUSE\n7 LOAD B tag3\n10 JF @19\n"
       "12 NEWCLAUSE\n13 PUSHLIT 1 tag2\n16 SAY\n17 JMP @24\n19 NEWCLAUSE\n"
       "20 PUSHLIT 2 tag2\n23 SAY\n24 PUSHLIT 0 tag0\n27 EXIT\n"},
      {"if a then if b then say 1; else say 2; else say 3",
       "0 NEWCLAUSE\n1 LOAD A tag3\n4 JF @26\n6 NEWCLAUSE\n7 LOAD B tag3\n10 JF @19\n"
       "12 NEWCLAUSE\n13 PUSHLIT 1 tag2\n16 SAY\n17 JMP @24\n19 NEWCLAUSE\n"
       "20 PUSHLIT 2 tag2\n23 SAY\n24 JMP @31\n26 NEWCLAUSE\n27 PUSHLIT 3 tag2\n30 SAY\n"
       "31 PUSHLIT 0 tag0\n34 EXIT\n"},
      // The last clause of the source, with and without ELSE; then a clause after it.
      {"if a then nop",
       "0 NEWCLAUSE\n1 LOAD A tag3\n4 JF @8\n6 NEWCLAUSE\n7 NOP\n8 PUSHLIT 0 tag0\n11 EXIT\n"},
      {"if a then nop\nelse nop\nsay 1",
       "0 NEWCLAUSE\n1 LOAD A tag3\n4 JF @10\n6 NEWCLAUSE\n7 NOP\n8 JMP @12\n10 NEWCLAUSE\n"
       "11 NOP\n12 NEWCLAUSE\n13 PUSHLIT 1 tag2\n16 SAY\n17 PUSHLIT 0 tag0\n20 EXIT\n"},
      // A condition that ends in a comparison takes its jump in the comparison's word; one
      // that ends in another operation keeps the JF.
      {"if a > 1 then nop",
       "0 NEWCLAUSE\n1 PUSHTMP\n2 LOAD A tag3\n5 PUSHLIT 1 tag2\n8 JFGT @13 tag5\n"
       "11 NEWCLAUSE\n12 NOP\n13 PUSHLIT 0 tag0\n16 EXIT\n"},
      {"if (a \\== b) then nop",
       "0 NEWCLAUSE\n1 PUSHTMP\n2 LOAD A tag3\n5 LOAD B tag3\n8 JFSNE @13 tag5\n11 NEWCLAUSE\n"
       "12 NOP\n13 PUSHLIT 0 tag0\n16 EXIT\n"},
      {"if a == b | c then nop",
       "0 NEWCLAUSE\n1 PUSHTMP\n2 PUSHTMP\n3 LOAD A tag3\n6 LOAD B tag3\n9 SEQ tag5\n"
       "11 LOAD C tag3\n14 OR tag5\n16 JF @20\n18 NEWCLAUSE\n19 NOP\n20 PUSHLIT 0 tag0\n"
       "23 EXIT\n"},
      {"if f(a) <<= 2 then nop; else nop",
       "0 NEWCLAUSE\n1 PUSHTMP\n2 PUSHTMP\n3 LOAD A tag3\n6 CALL F 1 1 1 1 2 tag6\n"
       "14 PUSHLIT 2 tag2\n17 JFSLE @24 tag5\n20 NEWCLAUSE\n21 NOP\n22 JMP @26\n24 NEWCLAUSE\n"
       "25 NOP\n26 PUSHLIT 0 tag0\n29 EXIT\n"},
      {"do while i < 3\nend",
       "0 NEWCLAUSE\n1 JMP @5\n3 JMP @19\n5 PUSHTMP\n6 LOAD I tag3\n9 PUSHLIT 3 tag2\n"
       "12 JFLT @3 tag5\n15 PASSCLAUSE\n16 NEWCLAUSE\n17 JMP @5\n19 PUSHLIT 0 tag0\n"
       "22 EXIT\n"},
      {"select\nwhen a = 1 then nop\nend",
       "0 NEWCLAUSE\n1 JMP @5\n3 JMP @21\n5 NEWCLAUSE\n6 PUSHTMP\n7 LOAD A tag3\n"
       "10 PUSHLIT 1 tag2\n13 JFEQ @21 tag5\n16 NEWCLAUSE\n17 NOP\n18 JMP @3\n20 NEWCLAUSE\n"
       "21 PUSHLIT 0 tag0\n24 EXIT\n"},
      // A DO group as the THEN instruction, and an IF inside a loop body.
      {"if a then do\nnop\nend\nelse nop",
       "0 NEWCLAUSE\n1 LOAD A tag3\n4 JF @11\n6 NEWCLAUSE\n7 NOP\n8 NEWCLAUSE\n9 JMP @13\n"
       "11 NEWCLAUSE\n12 NOP\n13 PUSHLIT 0 tag0\n16 EXIT\n"},
  };
  ExpectListings(cases);
}

TEST(If, Errors) {
  const Err errors[] = {
      {"if a then; else say 1", 8, 2},
      {"if a = 1\nsay 2", 18, 1},
      {"if a", 18, 0},
      {"if a then", 14, 0},
      {"if a then\n\n", 14, 0},
      {"if a then nop; else", 14, 0},
      {"if a then nop\nelse;", 14, 0},
      {"if a then end", 10, 0},
      {"if a then nop\nthen nop", 8, 1},
      {"if a then nop; else nop; else nop", 8, 2},
  };
  ExpectErrors(errors);
}

// ---- SELECT

TEST(Select, Layouts) {
  const Case cases[] = {
      // Without OTHERWISE the last false WHEN continues after the END.
      {"select\nwhen a then say 1\nwhen b then nop\nend",
       "0 NEWCLAUSE\n1 JMP @5\n3 JMP @29\n"
       "5 NEWCLAUSE\n6 LOAD A tag3\n9 JF @18\n11 NEWCLAUSE\n12 PUSHLIT 1 tag2\n15 SAY\n"
       "16 JMP @3\n"
       "18 NEWCLAUSE\n19 LOAD B tag3\n22 JF @29\n24 NEWCLAUSE\n25 NOP\n26 JMP @3\n"
       "28 NEWCLAUSE\n29 PUSHLIT 0 tag0\n32 EXIT\n"},
      {"select; when a then nop; otherwise say 1; say 2; end",
       "0 NEWCLAUSE\n1 JMP @5\n3 JMP @26\n"
       "5 NEWCLAUSE\n6 LOAD A tag3\n9 JF @15\n11 NEWCLAUSE\n12 NOP\n13 JMP @3\n"
       "15 NEWCLAUSE\n16 PUSHLIT 1 tag2\n19 SAY\n20 NEWCLAUSE\n21 PUSHLIT 2 tag2\n24 SAY\n"
       "25 NEWCLAUSE\n26 PUSHLIT 0 tag0\n29 EXIT\n"},
      // Conditions and THEN over line ends; an empty OTHERWISE.
      {"select\nwhen a\nthen\nnop\notherwise\nend",
       "0 NEWCLAUSE\n1 JMP @5\n3 JMP @16\n5 NEWCLAUSE\n6 LOAD A tag3\n9 JF @15\n"
       "11 NEWCLAUSE\n12 NOP\n13 JMP @3\n15 NEWCLAUSE\n16 PUSHLIT 0 tag0\n19 EXIT\n"},
  };
  ExpectListings(cases);
}

TEST(Select, Errors) {
  const Err errors[] = {
      {"select x\nwhen 1 then nop\nend", 21, 1},
      {"select", 14, 0},
      {"select\nwhen a then nop", 14, 0},
      {"select\nwhen a then nop\n", 14, 0},
      {"select\nwhen a then nop\notherwise nop", 14, 0},
      {"select\nwhen a then if b then nop", 14, 0},
      {"select\notherwise nop\nend", 7, 1},
      {"select\nend", 7, 1},
      {"select\nsay 1\nend", 7, 1},
      {"select\n'x'\nend", 7, 1},
      {"select\nwhen a then nop\nsay 1\nend", 7, 2},
      {"select\nwhen a then nop\n'x'\nend", 7, 1},
      {"select\nwhen a then nop\notherwise nop\nwhen b then nop\nend", 9, 0},
      {"select\nwhen a then nop\nend x", 10, 4},
      {"select\nwhen a nop\nend", 18, 0},
      {"when a then nop", 9, 0},
      {"otherwise", 9, 0},
  };
  ExpectErrors(errors);
}

// ---- CALL and SIGNAL

TEST(CallSignal, Words) {
  const Case cases[] = {
      // Omitted arguments: highest position, the number pushed, the mask of present ones.
      {"call f 1,,3",
       "0 NEWCLAUSE\n1 PUSHTMP\n2 PUSHLIT 1 tag2\n5 PUSHLIT 3 tag2\n8 CALL F 3 2 5 1 1 tag0\n"
       "16 PUSHLIT 0 tag0\n19 EXIT\n"},
      {"call f(1,2)",
       "0 NEWCLAUSE\n1 PUSHTMP\n2 PUSHLIT 1 tag2\n5 PUSHLIT 2 tag2\n8 CALL F 2 2 3 1 1 tag0\n"
       "16 PUSHLIT 0 tag0\n19 EXIT\n"},
      {"call f", "0 NEWCLAUSE\n1 PUSHTMP\n2 CALL F 0 0 0 1 1 tag0\n10 PUSHLIT 0 tag0\n13 EXIT\n"},
      {"\n\ncall f ,x",
       "0 NEWCLAUSE\n1 PUSHTMP\n2 LOAD X tag3\n5 CALL F 2 1 2 3 1 tag0\n"
       "13 PUSHLIT 0 tag0\n16 EXIT\n"},
      // A string keeps its case; each argument is a whole expression.
      {"call 'ext' a b,,;",
       "0 NEWCLAUSE\n1 PUSHTMP\n2 PUSHTMP\n3 LOAD A tag3\n6 LOAD B tag3\n9 BCONCAT tag5\n"
       "11 CALL ext 1 1 1 1 1 tag0\n19 PUSHLIT 0 tag0\n22 EXIT\n"},
      // CALL ON and SIGNAL ON compile alike.
      {"call on error",
       "0 NEWCLAUSE\n1 PUSHLIT 'ERROR' tag0\n4 STOREOPT 12\n6 PUSHLIT 0 tag0\n9 EXIT\n"},
      {"signal on error",
       "0 NEWCLAUSE\n1 PUSHLIT 'ERROR' tag0\n4 STOREOPT 12\n6 PUSHLIT 0 tag0\n9 EXIT\n"},
      {"call on error name h",
       "0 NEWCLAUSE\n1 PUSHLIT 'H' tag0\n4 PUSHLIT 'ERROR' tag0\n7 STOREOPT 13\n9 POP 1\n"
       "11 PUSHLIT 0 tag0\n14 EXIT\n"},
      {"signal on novalue name 'Trap'",
       "0 NEWCLAUSE\n1 PUSHLIT 'Trap' tag0\n4 PUSHLIT 'NOVALUE' tag0\n7 STOREOPT 13\n9 POP 1\n"
       "11 PUSHLIT 0 tag0\n14 EXIT\n"},
      {"signal off syntax name x",
       "0 NEWCLAUSE\n1 PUSHLIT 'SYNTAX' tag0\n4 STOREOPT 14\n6 PUSHLIT 0 tag0\n9 EXIT\n"},
      {"call off halt",
       "0 NEWCLAUSE\n1 PUSHLIT 'HALT' tag0\n4 STOREOPT 14\n6 PUSHLIT 0 tag0\n9 EXIT\n"},
      {"signal on notready",
       "0 NEWCLAUSE\n1 PUSHLIT 'NOTREADY' tag0\n4 STOREOPT 12\n6 PUSHLIT 0 tag0\n9 EXIT\n"},
      {"signal value 'lab'||n",
       "0 NEWCLAUSE\n1 PUSHTMP\n2 PUSHLIT 'lab' tag2\n5 LOAD N tag3\n8 CONCAT tag5\n10 SIGNALVAL\n"
       "11 PUSHLIT 0 tag0\n14 EXIT\n"},
      {"signal foo", "0 NEWCLAUSE\n1 SIGNAL FOO\n3 PUSHLIT 0 tag0\n6 EXIT\n"},
  };
  ExpectListings(cases);
}

// Call targets and SIGNAL targets enter the label table undefined, as routines or as labels;
// a trap's condition name is its default label.
TEST(CallSignal, LabelEntries) {
  struct Entry {
    const char* source;
    const char* name;
    int32_t type;
  };
  const Entry entries[] = {
      {"call sub", "SUB", LABEL_CALLED},
      {"call 'Sub' 1", "Sub", LABEL_CALLED},
      {"signal there", "THERE", LABEL_DEFINED},
      {"signal on syntax", "SYNTAX", LABEL_DEFINED},
      {"call on halt name h", "HALT", LABEL_DEFINED},
  };
  for (const Entry& e : entries) {
    Listing(e.source, [&](const Lstr*) {
      Ltemp key;
      Lscpy(key, e.name);
      const BinLeaf* leaf = BinFind(&_labels, key);
      ASSERT_NE(leaf, nullptr) << e.source;
      const auto* rec = static_cast<const LabelRec*>(leaf->value);
      EXPECT_EQ(rec->type, e.type) << e.source;
      EXPECT_EQ(rec->offset, LABEL_UNDEFINED) << e.source;
    });
  }
  // The label named after NAME gets no entry of its own.
  Listing("signal on error name handler", [](const Lstr*) {
    Ltemp key;
    Lscpy(key, "HANDLER");
    EXPECT_EQ(BinFind(&_labels, key), nullptr);
  });
}

TEST(CallSignal, Errors) {
  const Err errors[] = {
      {"call", 19, 0},
      {"call ,", 19, 0},
      {"call (f)", 19, 0},
      {"call f(1", 36, 0},
      {"call f(1,2 3", 36, 0},
      {"call f 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16", 40, 0},
      {"call f ,,,,,,,,,,,,,,,x", 40, 0},
      {"call f 1)", 21, 1},
      {"call on foo", 25, 3},
      {"call off", 25, 4},
      {"signal", 19, 4},
      {"signal 'x'", 19, 4},
      {"signal 5", 19, 4},
      {"signal on foo", 25, 3},
      {"signal on 'error'", 25, 3},
      {"signal off", 25, 4},
      {"signal on error name", 19, 3},
      {"signal on error name ,", 19, 3},
      {"signal on error x", 21, 1},
      {"signal foo bar", 21, 1},
  };
  ExpectErrors(errors);
}

// THEN, ELSE, WHEN and OTHERWISE get clause records of their own; an instruction on the same
// line shares its keyword's record.
TEST(ClauseRecords, KeywordsAndTheInstructionsBehindThem) {
  struct Rec {
    int line, nesting;
  };
  auto records = [](const char* source) {
    std::vector<Rec> out;
    Listing(source, [&](const Lstr*) {
      for (int i = 0; i < CompileCurClause; i++)
        out.push_back({CompileClause[i].line, CompileClause[i].nesting});
    });
    return out;
  };
  auto expect = [&](const char* source, std::initializer_list<Rec> want) {
    const std::vector<Rec> got = records(source);
    ASSERT_EQ(got.size(), want.size()) << source;
    std::size_t k = 0;
    for (const Rec& r : want) {
      EXPECT_EQ(got[k].line, r.line) << source << " record " << k;
      EXPECT_EQ(got[k].nesting, r.nesting) << source << " record " << k;
      k++;
    }
  };
  // An instruction shares the record of the THEN, ELSE or OTHERWISE before it.
  expect("if a\nthen say 1\nelse\nsay 2", {{1, 1}, {2, 1}, {3, 1}});
  expect("select\nwhen a\nthen say 1\notherwise\nsay 2\nend",
         {{1, 1}, {2, 2}, {3, 2}, {4, 2}, {6, 3}});
  expect("do i = 1 to 2\nsay i\nend", {{1, 1}, {2, 2}, {3, 2}});
}

}  // namespace
