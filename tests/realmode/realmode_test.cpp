// The real-mode pieces on their own: the 112-row built-in table with its codes, registration
// that refuses known names and binds compiled calls, the name parts of program files, the
// environment block of the launcher, and the register text of INTR.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "builtins/table.h"
#include "interp/driver.h"
#include "realmode/files.h"
#include "realmode/launch.h"
#include "realmode/machinefn.h"

namespace {

struct Row {
  const char *name;
  int32_t code;
};
// Every function with its code in the real-mode build, in table order.
const Row kRows[] = {
    {"ABBREV", 0},     {"ABS", 89},        {"ACOS", 90},      {"ADDR", 1},       {"ADDRESS", 2},
    {"ARG", 3},        {"ASIN", 91},       {"ATAN", 92},      {"ATAN2", 93},     {"B2X", 78},
    {"BITAND", 4},     {"BITOR", 5},       {"BITXOR", 6},     {"C2D", 11},       {"C2X", 12},
    {"CENTER", 9},     {"CENTRE", 9},      {"CHANGESTR", 76}, {"CHARIN", 80},    {"CHAROUT", 81},
    {"CHARS", 84},     {"CLOSE", 10},      {"COMPARE", 7},    {"COPIES", 8},     {"COS", 94},
    {"COSH", 95},      {"COUNTSTR", 77},   {"D2C", 17},       {"D2X", 18},       {"DATATYPE", 14},
    {"DATE", 13},      {"DELSTR", 15},     {"DELWORD", 16},   {"DESBUF", 71},    {"DIGITS", 19},
    {"DROPBUF", 73},   {"EOF", 21},        {"ERRORTEXT", 20}, {"EXP", 96},       {"FIND", 23},
    {"FLUSH", 24},     {"FORM", 25},       {"FORMAT", 26},    {"FUZZ", 27},      {"GETENV", 22},
    {"HASHVALUE", 74}, {"IAND", 107},      {"IMPORT", 75},    {"INDEX", 29},     {"INOT", 0},
    {"INSERT", 30},    {"INTR", 87},       {"IOR", 108},      {"IXOR", 109},     {"JUSTIFY", 28},
    {"LASTPOS", 31},   {"LEFT", 32},       {"LENGTH", 33},    {"LINEIN", 82},    {"LINEOUT", 83},
    {"LINES", 85},     {"LOAD", 34},       {"LOG", 97},       {"LOG10", 98},     {"MAKEBUF", 36},
    {"MAX", 35},       {"MIN", 37},        {"OPEN", 38},      {"OVERLAY", 39},   {"PORT", 88},
    {"POS", 41},       {"POW", 99},        {"POW10", 100},    {"PUTENV", 42},    {"QUEUED", 43},
    {"RANDOM", 44},    {"READ", 45},       {"REVERSE", 46},   {"RIGHT", 47},     {"SEEK", 52},
    {"SIGN", 103},     {"SIN", 101},       {"SINH", 102},     {"SOUNDEX", 72},   {"SOURCELINE", 53},
    {"SPACE", 54},     {"SQRT", 104},      {"STORAGE", 55},   {"STREAM", 86},    {"STRIP", 56},
    {"SUBSTR", 58},    {"SUBWORD", 57},    {"SYMBOL", 59},    {"TAN", 105},      {"TANH", 106},
    {"TIME", 48},      {"TRACE", 49},      {"TRANSLATE", 50}, {"TRUNC", 51},     {"VALUE", 40},
    {"VARDUMP", 60},   {"VERIFY", 61},     {"WORD", 62},      {"WORDINDEX", 63}, {"WORDLENGTH", 64},
    {"WORDPOS", 65},   {"WORDS", 66},      {"WRITE", 67},     {"X2B", 79},       {"X2C", 68},
    {"X2D", 69},       {"XRANGE", 70},
};

class Table : public ::testing::Test {
 protected:
  void SetUp() override {
    RxOpenBuiltins();
    RxInitialize("quill16");
  }
  void TearDown() override { RxFinalize(); }

  BuiltinEntry *Find(const char *name) {
    Ltemp n;
    Lscpy(n, name);
    return C_isBuiltin(n);
  }
};

TEST_F(Table, RowsInByteOrderWithTheShiftedCodes) {
  ASSERT_EQ(sizeof kRows / sizeof kRows[0], static_cast<size_t>(BUILTIN_COUNT));
  for (int i = 0; i < BUILTIN_COUNT; i++) {
    SCOPED_TRACE(kRows[i].name);
    ASSERT_NE(rexx_routine[i].name, nullptr);
    EXPECT_STREQ(rexx_routine[i].name, kRows[i].name);
    EXPECT_EQ(rexx_routine[i].code, kRows[i].code);
    if (i > 0) { EXPECT_LT(std::strcmp(rexx_routine[i - 1].name, rexx_routine[i].name), 0); }
    EXPECT_EQ(Find(kRows[i].name), &rexx_routine[i]);
  }
  EXPECT_EQ(rexx_routine[BUILTIN_COUNT].name, nullptr);
  // LOAD and IMPORT share the one-string handler; the machine built-ins have their own.
  EXPECT_EQ(Find("LOAD")->handler, Find("IMPORT")->handler);
  EXPECT_EQ(Find("LOAD")->handler, Find("LENGTH")->handler);
  EXPECT_EQ(Find("INTR")->handler, &R_intr);
  EXPECT_EQ(Find("PORT")->handler, &R_port);
  EXPECT_EQ(Find("STORAGE")->handler, &R_storage);
  for (const char *name : {"CLS", "GOTOXY", "intr", "PORTS"}) EXPECT_EQ(Find(name), nullptr);
}

int32_t lastcode = -1;
void Remember(int32_t code) {
  lastcode = code;
  Licpy(Rxarg.r, code);
}
// A function that registers LATE while the program runs, after its calls were compiled.
void RegisterLate(int32_t) {
  EXPECT_EQ(RxRegFunction("late", Remember, 7), 0);
  Licpy(Rxarg.r, 0);
}

TEST_F(Table, RegistrationRefusesKnownNames) {
  EXPECT_EQ(RxRegFunction("substr", Remember, 1), 1);
  ASSERT_NE(Find("SUBSTR"), nullptr);
  EXPECT_STREQ(Find("SUBSTR")->name, "SUBSTR");
  EXPECT_NE(Find("SUBSTR")->handler, &Remember);
  EXPECT_EQ(RxRegFunction("MyFunc", Remember, 2), 0);
  EXPECT_EQ(RxRegFunction("myfunc", Remember, 3), 1);
  EXPECT_EQ(Find("MYFUNC")->code, 2);
}

// Calls compiled before the registration reach the new function; a label that the program
// defines itself stays its own routine.
TEST_F(Table, RegistrationBindsCallsCompiledBefore) {
  struct Case {
    const char *program;
    int rc;
    int32_t reached;
  } cases[] = {
      {"call reg; x = late(); exit x + 1", 8, 7},
      {"call reg; exit late()\nlate: return 42", 42, -1},
  };
  ASSERT_EQ(RxRegFunction("reg", RegisterLate, 6), 0);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.program);
    Ltemp program, args;
    Lscpy(program, c.program);
    lastcode = -1;
    EXPECT_EQ(RxRun(nullptr, program, args, nullptr, nullptr), c.rc);
    EXPECT_EQ(lastcode, c.reached);
    RxFinalize();
    RxInitialize("quill16");
    ASSERT_EQ(RxRegFunction("reg", RegisterLate, 6), 0);
  }
}

TEST(ProgramFiles, NameParts) {
  struct Case {
    const char *name, *part, *type, *label;
  } cases[] = {
      {"C:\\LIB\\UTIL.R", "UTIL.R", ".R", "UTIL"},
      {"C:\\V1.0\\PROG", "V1.0\\PROG", ".0\\PROG", "V1"},
      {"v1.0/prog", "v1.0/prog", ".0/prog", "V1"},
      {"/home/u/lib/util.rex", "util.rex", ".rex", "UTIL"},
      {"prog.rex", "prog.rex", ".rex", "PROG"},
      {"lib/sub/prog", "prog", nullptr, "PROG"},
      {"prog", "prog", nullptr, "PROG"},
      {"a.b.c", "a.b.c", ".c", "A"},
      {"dir/.hidden", ".hidden", ".hidden", ""},
      {"<STDIN>", "<STDIN>", nullptr, "<STDIN>"},
      {"mixed\\dir/name.t", "name.t", ".t", "NAME"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    RxFile *file = RxFileAlloc(c.name);
    ASSERT_NE(file, nullptr);
    EXPECT_STREQ(file->filepart, c.part);
    if (c.type)
      EXPECT_STREQ(file->filetype, c.type);
    else
      EXPECT_EQ(file->filetype, nullptr);
    Ltemp label;
    RxFileLabel(file, label);
    EXPECT_EQ(std::string(label->buf ? label->buf : "", label->len), c.label);
    RxFileFree(file);
  }
}

// The block's strings, the word after them and the path, as one text with NULs shown as "|".
std::string Shown(const char *block, size_t n) {
  std::string s(block, n);
  for (char &c : s) c = c == '\0' ? '|' : c == 1 ? '#' : c;
  return s;
}

TEST(Launcher, EnvironmentBlockLayoutAndLimit) {
  char a[] = "A=1", b[] = "BB=22", empty[] = "";
  char *two[] = {a, b, nullptr};
  char *none[] = {nullptr};
  char *stop[] = {a, empty, b, nullptr};
  struct Case {
    char **strings;
    const char *path;
    const char *shown;
  } cases[] = {
      {two, "/bin/sh", "A=1|BB=22||#|/bin/sh|"},
      {two, nullptr, "A=1|BB=22||"},
      {none, "/x", "||#|/x|"},
      {nullptr, nullptr, "||"},
      {stop, nullptr, "A=1||"},
  };
  for (const Case &c : cases) {
    char *allocation = nullptr;
    const char *block = build_envblock(c.strings, c.path, &allocation);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 16, 0u);
    EXPECT_EQ(Shown(block, std::strlen(c.shown)), c.shown);
    std::free(allocation);
  }
  // 8192 bytes or more: no block. The size counts every string with its NUL, the ending NUL
  // and the path with its word and NUL.
  for (size_t total : {size_t{8191}, size_t{8192}}) {
    std::string big = "X=" + std::string(total - 2 - 1 - 1, 'x');
    char *strings[] = {big.data(), nullptr};
    char *allocation = nullptr;
    const char *block = build_envblock(strings, nullptr, &allocation);
    EXPECT_EQ(block != nullptr, total < 8192) << total;
    std::free(allocation);
  }
}

TEST(Launcher, CommandTailLimit) {
  const std::string ok = "exit " + std::string(1, '7') + std::string(117, ' ');
  ASSERT_EQ(ok.size(), 123u);
  EXPECT_EQ(systemx(ok.c_str()), 7);
  const std::string toolong = ok + " ";
  RxLaunchError = 0;
  EXPECT_EQ(systemx(toolong.c_str()), -1);
  EXPECT_EQ(RxLaunchError, 20);
}

TEST(Machine, RegisterTextInAndOut) {
  struct Case {
    const char *in;
    uint16_t block[10];
  } cases[] = {
      {"AX=3000", {0x3000}},
      {"AX=1 BX=2 CX=3 DX=4 BP=5 SI=6 DI=7 DS=8 ES=9 FLAGS=FFFF", {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}},
      {"ES=12345 AX=ZZ", {0, 0, 0, 0, 0, 0, 0, 0, 0x2345}},
      {"XAX=1 AX=2", {1}},
      {"", {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.in);
    uint16_t block[10];
    RxRegisterBlock(c.in, block);
    for (int i = 0; i < 10; i++) EXPECT_EQ(block[i], c.block[i]) << i;
  }
  const uint16_t after[10] = {0x1234, 0xFFFF, 0, 0, 0, 0, 0, 0, 0, 0x0FFF};
  char out[96];
  RxRegisterText(after, out);
  EXPECT_STREQ(out,
               "AX=1234 BX=FFFF CX=0000 DX=0000 BP=0000 SI=0000 DI=0000 DS=0000 ES=0000 "
               "FLAGS=C-P-A-ZSTIDO");
  const uint16_t flags[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF041};
  RxRegisterText(flags, out);
  EXPECT_STREQ(out + 72, "FLAGS=CZ");
}

}  // namespace
