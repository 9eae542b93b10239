// The trace setting word and the bounds of the trace lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "older/executor.h"
#include "older/message.h"
#include "older/trace.h"

namespace {

// One row of the table: the trace word before the call, the setting given to traceOption, and the
// word expected afterwards.
struct OptionCase {
  uint16_t before;
  const char* text;
  uint16_t after;
};

class TraceOption : public ::testing::TestWithParam<OptionCase> {};

TEST_P(TraceOption, SetsTheWord) {
  const OptionCase& c = GetParam();
  // traceBits is global and outlives a test, so each case sets its own starting word and puts 0
  // back at the end for the tests that follow.
  traceBits = c.before;
  traceOption(c.text);
  EXPECT_EQ(traceBits, c.after) << c.text;
  traceBits = 0;
}

// Letters count in either case. From 0x8007, "?r" first flips 0x8000 off and then r sets 0x07,
// which leaves 0x07. A lone "?" from 0x8002 gives 0, because the letter's bits are dropped along
// with the pause.
INSTANTIATE_TEST_SUITE_P(
    Letters, TraceOption,
    ::testing::Values(OptionCase{0, "a", 0x06}, OptionCase{0, "*", 0x06}, OptionCase{0, "C", 0x02},
                      OptionCase{0, "e", 0x60}, OptionCase{0, "F", 0x40}, OptionCase{0, "n", 0x40},
                      OptionCase{0, "I", 0x17}, OptionCase{0, "l", 0x08}, OptionCase{0, "R", 0x07},
                      OptionCase{0x07, "o", 0}, OptionCase{0x8007, "O", 0},
                      // Only the first letter counts; "?" toggles the pause and the scan goes on.
                      OptionCase{0, "RL", 0x07}, OptionCase{0, "?r", 0x8007},
                      OptionCase{0x8007, "?r", 0x07}, OptionCase{0, "??c", 0x02},
                      OptionCase{0x8002, "?", 0},
                      // An empty setting keeps only the interactive bit.
                      OptionCase{0x8017, "", 0x8000}, OptionCase{0x17, "", 0}));

TEST(TraceOptionErrors, ABadLetterIsJev844WithTheLetter) {
  for (const char* text : {"x", "?z", "1"}) {
    traceBits = 0;
    try {
      traceOption(text);
      FAIL() << text;
    } catch (const JevRaise& raised) {
      EXPECT_EQ(raised.number, 844);
      // The detail is compared with the last character of the text, so for "?z" it must be "z" and
      // not the question mark scanned before it.
      EXPECT_EQ(raised.detail, std::string(1, text[std::string(text).size() - 1]));
    }
  }
  traceBits = 0;
}

// A plain function pointer is enough because the lambdas passed here capture nothing. The first
// flush keeps earlier buffered output out of the capture, and the second pushes the written line
// into it.
std::string captured(void (*write)()) {
  std::fflush(stdout);
  ::testing::internal::CaptureStdout();
  write();
  std::fflush(stdout);
  return ::testing::internal::GetCapturedStdout();
}

TEST(TraceLines, HaveTheirFixedLayouts) {
  traceDepth = 1;
  doDepth = 0;
  EXPECT_EQ(captured([] { traceAssign("A", "1"); }), ">>>       [A = '1']\n");
  EXPECT_EQ(captured([] { traceAssign(".", "x"); }), ">.>       [. = 'x']\n");
  EXPECT_EQ(captured([] { traceIntermediate(">O>", "6"); }), ">O>       \"6\"\n");
  EXPECT_EQ(captured([] { traceCommand("dir /w"); }), ">>>     [command = 'dir /w']\n");
  EXPECT_EQ(captured([] { traceCommandRc("x y", -2); }),
            ">>>     [command = 'x y']\n+++     [rc = -2]\n");
  // One level of doDepth moves the bracket two columns to the right: seven blanks after the tag
  // become nine.
  doDepth = 1;
  EXPECT_EQ(captured([] { traceAssign("A", "1"); }), ">>>         [A = '1']\n");
  doDepth = 0;
  traceDepth = 0;
}

TEST(TraceLines, TheLeadingPartStaysInsideTheWorkArea) {
  // Deep nesting and a long name: the part before the value is cut at 133 characters, the
  // value itself is written whole.
  traceDepth = 200;
  std::string line = captured([] { traceAssign(std::string(300, 'N'), "value"); });
  // The value part is eight characters, newline included, so the line is 133 + 8 = 141 long.
  EXPECT_EQ(line.size(), 133u + std::string("value']\n").size());
  EXPECT_EQ(line.substr(0, 3), ">>>");
  EXPECT_EQ(line.substr(133), "value']\n");
  line = captured([] { traceIntermediate(">L>", "v"); });
  // The three characters after the cut are v, the closing quote and the newline.
  EXPECT_EQ(line.size(), 133u + 3);
  traceDepth = 0;
}

}  // namespace
