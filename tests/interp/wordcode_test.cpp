// Word code: the opcode table's numbering and the lengths of instructions read from it.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "interp/trace.h"
#include "interp/wordcode.h"

namespace {

// These tests pin the encoding of word code: opcode numbers, the table row of each opcode,
// instruction lengths, option kinds and trace tags. The opcode is itself the index into RxOpTable,
// and RxOpLength is given the words left and answers 0 when no whole instruction fits in them. A
// new opcode or option therefore has to raise its pinned count here, and inserting one in the
// middle shifts the numbers after it.
TEST(WordCode, NumberingIsFixed) {
  EXPECT_EQ(OP_COUNT, 117);
  const std::pair<RxOpcode, RxWord> pinned[] = {
      {OP_NEWCLAUSE, 0x00},
      {OP_PATCH, 0x08},
      {OP_LOAD, 0x0d},
      {OP_BYSIGN, 0x12},
      {OP_SIGNAL, 0x18},
      {OP_CALL, 0x1d},
      {OP_PROCEDURE, 0x22},
      {OP_EXIT, 0x25},
      {OP_PARSE, 0x26},
      {OP_QUEUE, 0x2e},
      {OP_EQ, 0x32},
      {OP_SLE, 0x3d},
      {OP_EQ_IP, 0x3e},
      {OP_GE_IP, 0x43},
      {OP_LE_IP, 0x45},
      {OP_NOT, 0x46},
      {OP_CONCAT, 0x4a},
      {OP_NEG, 0x4c},
      {OP_ADD, 0x4f},
      {OP_POW, 0x55},
      // the fused words, after the plain ones
      {OP_UPTO, 0x56},
      {OP_INCVAR, 0x58},
      {OP_JFEQ, 0x59},
      {OP_JFSLE, 0x64},
      {OP_PVARTO, 0x65},
      {OP_PRELN, 0x67},
      {OP_PARSEVAR, 0x68},
      {OP_PASSCLAUSE, 0x69},
      {OP_POPCLAUSE, 0x6a},
      {OP_SETLIT, 0x6b},
      {OP_INCJMP, 0x6c},
      {OP_STEPJMP, 0x6d},
      {OP_JTDUP, 0x6e},
      {OP_PLITP, 0x6f},
      {OP_PWORDTO, 0x70},
      {OP_PARSELOAD, 0x71},
      {OP_PARSELOADC, 0x72},
      {OP_CATTO, 0x73},
      {OP_BCATTO, 0x74},
  };
  for (auto [op, code] : pinned) EXPECT_EQ(static_cast<RxWord>(op), code) << RxOpTable[op].name;
}

TEST(WordCode, RowsAreComplete) {
  std::set<std::string> names;
  for (int op = 0; op < static_cast<int>(OP_COUNT); op++) {
    const RxOpInfo& row = RxOpTable[op];
    // insert reports false for a name already in the set, so two rows with the same name fail
    // here.
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    EXPECT_GT(std::strlen(row.effect), 0u) << row.name;
    EXPECT_GT(std::strlen(row.stack), 0u) << row.name;
    // The two lengths agree only when each operand letter is in the accepted set; an empty operand
    // string passes as 0 == 0.
    EXPECT_EQ(std::strspn(row.operands, "plnjov*"), std::strlen(row.operands)) << row.name;
  }
  EXPECT_STREQ(RxOpTable[OP_CALL].operands, "lnnnnn");
  EXPECT_TRUE(RxOpTable[OP_CALL].tag);
  EXPECT_FALSE(RxOpTable[OP_COPY].tag);
}

TEST(WordCode, InstructionLengths) {
  const RxWord pushlit[] = {OP_PUSHLIT, 0x1234, RxTagWord(2)};
  EXPECT_EQ(RxOpLength(pushlit, 3), 3u);
  EXPECT_EQ(RxOpLength(pushlit, 2), 0u);  // cut short
  // One opcode word, six operands as in "lnnnnn" and the tag word make 8.
  const RxWord call[] = {OP_CALL, 0, 1, 1, 1, 7, 2, RxTagWord(6)};
  EXPECT_EQ(RxOpLength(call, 8), 8u);
  const RxWord fordec[] = {OP_FORDEC, 0, 64};
  EXPECT_EQ(RxOpLength(fordec, 3), 3u);
  // OP_COUNT is the first number past the table, so there is no row to read a length from.
  const RxWord bad[] = {OP_COUNT};
  EXPECT_EQ(RxOpLength(bad, 1), 0u);
  // An EXPOSE list longer than 255 names keeps its whole count.
  std::vector<RxWord> proc = {OP_PROCEDURE, 300};
  // Opcode and count take two words and the 300 names one each, 302 in all; a count cut to 8 bits
  // would be 44 and give 46.
  proc.resize(302, 0x1000);
  EXPECT_EQ(RxOpLength(proc.data(), proc.size()), 302u);
  EXPECT_EQ(RxOpLength(proc.data(), 301), 0u);
  // With this count, 2 + count in word arithmetic wraps to 1, which would seem to fit in the two
  // words given.
  const RxWord huge[] = {OP_PROCEDURE, ~RxWord{0}};
  EXPECT_EQ(RxOpLength(huge, 2), 0u);
}

// The kinds that LOADOPT and STOREOPT carry in their operand.
TEST(WordCode, OptionKindsAreFixed) {
  EXPECT_EQ(OPT_COUNT, 15);
  const std::pair<RxOption, int> pinned[] = {
      {OPT_ADDRESS, 0},  {OPT_TRACE, 1},       {OPT_DIGITS, 2},   {OPT_FUZZ, 3},
      {OPT_FORM, 4},     {OPT_AUTHOR, 5},      {OPT_VERSION, 6},  {OPT_SYSTEM, 7},
      {OPT_CALLTYPE, 8}, {OPT_SOURCEFILE, 9},  {OPT_PROGRAM, 10}, {OPT_SHELL, 11},
      {OPT_TRAP, 12},    {OPT_TRAP_NAMED, 13}, {OPT_UNTRAP, 14},
  };
  for (auto [kind, number] : pinned) EXPECT_EQ(static_cast<int>(kind), number);
}

// Each tag, its number in the tag word and the character of its trace prefix.
TEST(WordCode, TraceTagsAreFixed) {
  const std::tuple<RxTraceTag, int, char> pinned[] = {
      {TAG_NONE, 0, ' '},     {TAG_RESULT, 1, '>'},   {TAG_LITERAL, 2, 'L'},
      {TAG_VARIABLE, 3, 'V'}, {TAG_COMPOUND, 4, 'C'}, {TAG_OPERATION, 5, 'O'},
      {TAG_FUNCTION, 6, 'F'}, {TAG_DOT, 7, '.'},
  };
  for (auto [tag, number, character] : pinned) {
    EXPECT_EQ(static_cast<int>(tag), number);
    EXPECT_EQ(TraceChar[tag], character) << number;
  }
  // The table needs an entry at index TAG_COUNT too, holding a zero byte.
  EXPECT_EQ(TraceChar[TAG_COUNT], '\0');
}

TEST(WordCode, TagWords) {
  EXPECT_EQ(RxTagWord(0), 0x80u);
  EXPECT_EQ(RxTagWord(5), 0x85u);
  // Only the low three bits of the number are kept beside 0x80: 9 is 8 + 1, which leaves 1.
  EXPECT_EQ(RxTagWord(9), 0x81u);
}

}  // namespace
