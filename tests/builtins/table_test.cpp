// The built-in table: its order and rows, the lookup, registration, and the argument checks
// that handlers make (error 40.0), with ARG read through a hand-made frame.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "builtins/table.h"
#include "interp/driver.h"
#include "interp/error.h"
#include "interp/frames.h"
#include "values/number.h"

namespace {

std::string Text(const Lstr *v) {
  Lview t(v);
  return std::string(t.p, t.n);
}

// The error number and sub-number that an operation raised, -1 when none.
template <typename F>
std::pair<int, int> Raised(F f) {
  std::pair<int, int> got{-1, -1};
  LerrorFn saved = Lerror;
  // Lerror takes a plain function, so the lambda cannot capture got; this static pointer carries
  // its address instead. It is set again on each call, because got is a new local every time.
  static std::pair<int, int> *out;
  out = &got;
  Lerror = [](int errn, int subno, const Lstr *const *, int) {
    *out = {errn, subno};
    throw 0;
  };
  try {
    f();
  } catch (int) {}
  // The hook is global, so the saved one goes back before the next operation runs.
  Lerror = saved;
  return got;
}

struct Row {
  const char *name;
  int32_t code;
};
// Every function with its code, in table order.
const Row kRows[] = {
    {"ABBREV", 0},     {"ABS", 88},        {"ACOS", 89},      {"ADDR", 1},     {"ADDRESS", 2},
    {"ARG", 3},        {"ASIN", 90},       {"ATAN", 91},      {"ATAN2", 92},   {"B2X", 77},
    {"BITAND", 4},     {"BITOR", 5},       {"BITXOR", 6},     {"C2D", 11},     {"C2X", 12},
    {"CENTER", 9},     {"CENTRE", 9},      {"CHANGESTR", 75}, {"CHARIN", 79},  {"CHAROUT", 80},
    {"CHARS", 83},     {"CLOSE", 10},      {"COMPARE", 7},    {"COPIES", 8},   {"COS", 93},
    {"COSH", 94},      {"COUNTSTR", 76},   {"D2C", 17},       {"D2X", 18},     {"DATATYPE", 14},
    {"DATE", 13},      {"DELSTR", 15},     {"DELWORD", 16},   {"DESBUF", 71},  {"DIGITS", 19},
    {"DROPBUF", 73},   {"EOF", 21},        {"ERRORTEXT", 20}, {"EXP", 95},     {"FIND", 23},
    {"FLUSH", 24},     {"FORM", 25},       {"FORMAT", 26},    {"FUZZ", 27},    {"GETENV", 22},
    {"HASHVALUE", 74}, {"IAND", 106},      {"INDEX", 29},     {"INOT", 0},     {"INSERT", 30},
    {"IOR", 107},      {"IXOR", 108},      {"JUSTIFY", 28},   {"LASTPOS", 31}, {"LEFT", 32},
    {"LENGTH", 33},    {"LINEIN", 81},     {"LINEOUT", 82},   {"LINES", 84},   {"LOAD", 34},
    {"LOG", 96},       {"LOG10", 97},      {"MAKEBUF", 36},   {"MAX", 35},     {"MIN", 37},
    {"OPEN", 38},      {"OVERLAY", 39},    {"POS", 41},       {"POW", 98},     {"POW10", 99},
    {"PUTENV", 42},    {"QUEUED", 43},     {"RANDOM", 44},    {"READ", 45},    {"REVERSE", 46},
    {"RIGHT", 47},     {"SEEK", 52},       {"SIGN", 102},     {"SIN", 100},    {"SINH", 101},
    {"SOUNDEX", 72},   {"SOURCELINE", 53}, {"SPACE", 54},     {"SQRT", 103},   {"STORAGE", 55},
    {"STREAM", 85},    {"STRIP", 56},      {"SUBSTR", 58},    {"SUBWORD", 57}, {"SYMBOL", 59},
    {"TAN", 104},      {"TANH", 105},      {"TIME", 48},      {"TRACE", 49},   {"TRANSLATE", 50},
    {"TRUNC", 51},     {"VALUE", 40},      {"VARDUMP", 60},   {"VERIFY", 61},  {"WORD", 62},
    {"WORDINDEX", 63}, {"WORDLENGTH", 64}, {"WORDPOS", 65},   {"WORDS", 66},   {"WRITE", 67},
    {"X2B", 78},       {"X2C", 68},        {"X2D", 69},       {"XRANGE", 70},
};

class Table : public ::testing::Test {
 protected:
  void SetUp() override { RxInitialize("quill"); }
  void TearDown() override { RxFinalize(); }

  // Looks the name up exactly as written, with no change of case, and returns the entry itself or
  // null.
  BuiltinEntry *Find(const char *name) {
    Ltemp n;
    Lscpy(n, name);
    return C_isBuiltin(n);
  }
};

TEST_F(Table, RowsInByteOrderWithTheirCodesAndAClosingZeroRow) {
  // This has to be fatal: the loop below indexes both arrays up to BUILTIN_COUNT and would run
  // past the end of kRows if it were shorter.
  ASSERT_EQ(sizeof kRows / sizeof kRows[0], static_cast<size_t>(BUILTIN_COUNT));
  for (int i = 0; i < BUILTIN_COUNT; i++) {
    SCOPED_TRACE(kRows[i].name);
    // Also fatal, because strcmp below must not be given a null name.
    ASSERT_NE(rexx_routine[i].name, nullptr);
    EXPECT_STREQ(rexx_routine[i].name, kRows[i].name);
    EXPECT_EQ(rexx_routine[i].code, kRows[i].code);
    EXPECT_NE(rexx_routine[i].handler, nullptr);
    // Strictly less rules out duplicates as well as disorder. A name comes before its own
    // extensions, as ATAN before ATAN2 and LOG before LOG10.
    if (i > 0) { EXPECT_LT(std::strcmp(rexx_routine[i - 1].name, rexx_routine[i].name), 0); }
  }
  // The null name of the closing row is what ends a walk over the table that tests e->name instead
  // of counting.
  EXPECT_EQ(rexx_routine[BUILTIN_COUNT].name, nullptr);
  EXPECT_EQ(rexx_routine[BUILTIN_COUNT].handler, nullptr);
  EXPECT_EQ(rexx_routine[BUILTIN_COUNT].code, 0);
}

TEST_F(Table, CodesFormOneEnumerationWithTheirGaps) {
  // One counter for each code from 0 to 108, the code of IXOR.
  std::vector<int> uses(109, 0);
  for (const Row &r : kRows) uses[r.code]++;
  for (int code = 0; code < 109; code++) {
    SCOPED_TRACE(code);
    // 86 and 87 belong to no row. Code 0 is shared by ABBREV and INOT, and 9 by CENTER and CENTRE,
    // so a code alone does not identify a function. The two gaps and the two repeats cancel out,
    // which leaves 109 rows for 109 possible codes.
    const int expected = code == 86 || code == 87 ? 0 : code == 0 || code == 9 ? 2 : 1;
    EXPECT_EQ(uses[code], expected);
  }
}

TEST_F(Table, LookupFindsEveryRowAndNothingElse) {
  // Comparing addresses shows that the lookup returns the table's own row, not a copy.
  for (int i = 0; i < BUILTIN_COUNT; i++) EXPECT_EQ(Find(kRows[i].name), &rexx_routine[i]);
  // The misses cover a trailing blank, lower and mixed case, names that sort before the first row
  // ("" and "A") and after the last ("ZZZ"), a mere prefix and a name with one letter too many.
  for (const char *name : {"SUBSTR ", "substr", "Substr", "", "A", "ZZZ", "SUBST", "ABBREVX"})
    EXPECT_EQ(Find(name), nullptr) << '"' << name << '"';
}

TEST_F(Table, RegistrationUpperCasesKeepsTheFirstAndNeverShadowsTheTable) {
  auto first = [](int32_t) {};
  auto second = [](int32_t) {};
  // The return value is 0 here and also for the two later registrations that change nothing, so it
  // does not tell whether the handler was taken.
  EXPECT_EQ(RxRegFunction("myfunc", first, 111), 0);
  BuiltinEntry *e = Find("MYFUNC");
  ASSERT_NE(e, nullptr);
  // Unlike a table row, a registered entry has no name in it; code that prints e->name must allow
  // for null.
  EXPECT_EQ(e->name, nullptr);
  EXPECT_EQ(e->handler, static_cast<BuiltinHandler>(first));
  EXPECT_EQ(e->code, 111);
  EXPECT_EQ(Find("myfunc"), nullptr);  // calls by a lower-case quoted name are not built-ins

  // Upper-casing makes this the same name as before, and the first handler and code stay.
  EXPECT_EQ(RxRegFunction("MyFunc", second, 112), 0);
  EXPECT_EQ(Find("MYFUNC")->handler, static_cast<BuiltinHandler>(first));
  EXPECT_EQ(Find("MYFUNC")->code, 111);

  EXPECT_EQ(RxRegFunction("length", second, 113), 0);
  EXPECT_EQ(Find("LENGTH")->code, 33);
  EXPECT_NE(Find("LENGTH")->handler, static_cast<BuiltinHandler>(second));
}

// A frame whose arguments are given (null: omitted), and Rxarg filled as a call writes it.
class Args : public Table {
 protected:
  void SetUp() override {
    Table::SetUp();
    // Makes frame 0 the current one, whose arguments ARG reports; TearDown sets the index back to
    // -1.
    _rx_proc = 0;
    _Proc[0] = ProcFrame{};
    Lfx(&result, 0);
  }
  void TearDown() override {
    // Frees every slot, used or not, before the base class shuts the interpreter down.
    for (Lstr &v : values) Lfreebuf(&v);
    Lfreebuf(&result);
    _rx_proc = -1;
    Table::TearDown();
  }
  // Takes a fresh slot each time, so pointers handed out earlier in the test stay valid. Slots are
  // not reused: one test has room for 40 arguments that are not null, over all its Frame and Call
  // uses.
  Lstr *Value(const char *text) {
    Lstr &v = values[used++];
    Lscpy(&v, text);
    return &v;
  }
  // Sets the arguments of the running procedure, the ones ARG is asked about, while Call sets the
  // arguments of the built-in itself. n counts omitted ones too: {"1", nullptr, "three"} gives n =
  // 3 with a[1] null.
  void Frame(std::vector<const char *> args) {
    ArgBlock &b = _Proc[0].args;
    b = ArgBlock{};
    b.n = static_cast<int32_t>(args.size());
    for (size_t i = 0; i < args.size(); i++) b.a[i] = args[i] ? Value(args[i]) : nullptr;
  }
  // Successive calls share one result, so its text has to be compared before the next handler
  // runs.
  void Call(std::vector<const char *> args) {
    Rxarg = ArgBlock{};
    Rxarg.n = static_cast<int32_t>(args.size());
    Rxarg.r = &result;
    for (size_t i = 0; i < args.size(); i++) Rxarg.a[i] = args[i] ? Value(args[i]) : nullptr;
  }
  Lstr values[40]{};
  int used = 0;
  Lstr result{};
};

TEST_F(Args, ArgReadsTheCurrentFrame) {
  // With no arguments ARG gives the count, 3, which includes the omitted second. That second
  // argument and a position past the count, such as 4 or 15, both read as "" and both count as
  // omitted; only the options E and O tell them from an argument that is really empty.
  Frame({"1", nullptr, "three"});
  struct Case {
    std::vector<const char *> call;
    const char *value;
  } cases[] = {
      {{}, "3"},         {{"1"}, "1"},
      {{"2"}, ""},       {{"3"}, "three"},
      {{"4"}, ""},       {{"15"}, ""},
      {{"1", "e"}, "1"}, {{"2", "E"}, "0"},
      {{"2", "o"}, "1"}, {{"3", "Omitted"}, "0"},
      {{"9", "O"}, "1"}, {{"9", "exists"}, "0"},
      {{"02"}, ""},      {{"3", nullptr}, "three"},
  };
  for (const Case &c : cases) {
    Call(c.call);
    SCOPED_TRACE(::testing::PrintToString(c.call.size()) + " " + c.value);
    // 3 is the code of ARG in the table. A first of -1 means that no error was raised.
    EXPECT_EQ(Raised([] { R_arg(3); }).first, -1);
    EXPECT_EQ(Text(&result), c.value);
  }
}

TEST_F(Args, BadCallsOfArgAreError40) {
  // Positions run from 1 to 15, so 0, 16 and -1 are error 40, as are an unknown or empty option, a
  // third argument and an option without its position. Text that is no whole number, "1.5" or "x",
  // is error 26 instead.
  Frame({"a"});
  struct Case {
    std::vector<const char *> call;
    std::pair<int, int> error;
  } cases[] = {
      {{"0"}, {40, 0}},          {{"16"}, {40, 0}},    {{"-1"}, {40, 0}},
      {{"1", "X"}, {40, 0}},     {{"1", ""}, {40, 0}}, {{"1", "E", "x"}, {40, 0}},
      {{nullptr, "E"}, {40, 0}}, {{"1.5"}, {26, 0}},   {{"x"}, {26, 0}},
  };
  for (const Case &c : cases) {
    Call(c.call);
    EXPECT_EQ(Raised([] { R_arg(3); }), c.error);
  }
  Call({});
  // 4 is the code of BITAND, which R_arg does not serve: that is error 49, not a fault in the
  // caller's arguments.
  EXPECT_EQ(Raised([] { R_arg(4); }), std::make_pair(49, 0));
}

TEST_F(Args, ChecksOfCountPresenceNumbersAndCharacters) {
  // The checks below refer to these by position from 1: the second is omitted, the sixth is
  // present but empty, and a seventh does not exist.
  Call({"abc", nullptr, "2", "-1", "xy", ""});
  EXPECT_EQ(Raised([] { RxArgCount(1, 6); }).first, -1);
  EXPECT_EQ(Raised([] { RxArgCount(0, 5); }), std::make_pair(40, 0));
  EXPECT_EQ(Raised([] { RxArgCount(7, 9); }), std::make_pair(40, 0));
  // An omitted argument and one past the count fail alike here, and RxArgOpt gives null for both.
  EXPECT_EQ(Raised([] { RxArgNeed(2); }), std::make_pair(40, 0));
  EXPECT_EQ(Raised([] { RxArgNeed(7); }), std::make_pair(40, 0));
  EXPECT_EQ(RxArgOpt(2), nullptr);
  EXPECT_EQ(RxArgOpt(7), nullptr);
  // The second parameter is the lowest value allowed and the third is the default for an omitted
  // argument. So -1 passes with a minimum of -1 and is error 40 with a minimum of 0, while "abc"
  // is error 26.
  EXPECT_EQ(RxArgInt(3, 1, 9), 2);
  EXPECT_EQ(RxArgInt(2, 1, 9), 9);
  EXPECT_EQ(RxArgInt(4, -1, 9), -1);
  EXPECT_EQ(Raised([] { RxArgInt(4, 0, 0); }), std::make_pair(40, 0));
  EXPECT_EQ(Raised([] { RxArgInt(1, 0, 0); }), std::make_pair(26, 0));
  // The option is its first letter in upper case, so "abc" gives 'A'. Omitted gives the default,
  // but an empty one gives 0, which lets a handler refuse it.
  EXPECT_EQ(RxArgOption(1, 'N'), 'A');
  EXPECT_EQ(RxArgOption(2, 'N'), 'N');
  EXPECT_EQ(RxArgOption(6, 'N'), 0);
  EXPECT_EQ(RxArgChar(2, ' '), ' ');
  EXPECT_EQ(Raised([] { RxArgChar(5, ' '); }), std::make_pair(40, 0));
  EXPECT_EQ(Raised([] { RxArgChar(6, ' '); }), std::make_pair(40, 0));
  Call({"x"});
  EXPECT_EQ(RxArgChar(1, ' '), 'x');
  // a pad held as a whole number: a digit is its character, anything longer is error 40
  for (int32_t n : {0, 7, 9}) {
    // Licpy stores an integer, not text, and the argument is then pointed at that slot; n stays 1
    // from the call above.
    Licpy(&values[0], n);
    Rxarg.a[0] = &values[0];
    EXPECT_EQ(RxArgChar(1, ' '), static_cast<char>('0' + n)) << n;
  }
  // The length of the written number decides: -1 is two characters, so it fails as 10 does.
  for (int32_t n : {10, -1, 100}) {
    Licpy(&values[0], n);
    Rxarg.a[0] = &values[0];
    EXPECT_EQ(Raised([] { RxArgChar(1, ' '); }), std::make_pair(40, 0)) << n;
  }
}

TEST_F(Args, AFunctionWithoutItsHandlerYetIsError49Point1NamingIt) {
  // Static, so that the lambda below can write to it without a capture.
  static std::string text;
  LerrorFn saved = Lerror;
  Lerror = [](int errn, int subno, const Lstr *const *inserts, int n) {
    text = std::to_string(errn) + "." + std::to_string(subno) +
           (n == 1 ? " " + Text(inserts[0]) : "");
    throw 0;
  };
  Call({});
  Ltemp name;
  Lscpy(name, "CENTRE");
  // CENTER and CENTRE share code 9. With RxCallName set, the message uses the name as called; when
  // it is null only the code is left, and that yields CENTER, the first row that has it.
  for (const Lstr *called :
       {static_cast<const Lstr *>(name.get()), static_cast<const Lstr *>(nullptr)}) {
    RxCallName = called;
    try {
      R_unavailable(9);
    } catch (int) {}
    EXPECT_EQ(text, called ? "49.1 built-in function CENTRE is not available"
                           : "49.1 built-in function CENTER is not available");
  }
  RxCallName = nullptr;
  Lerror = saved;
}

}  // namespace
