// The console functions: their registration (names, handlers, codes, order), the name tables
// read exactly, and the cursor that follows the output when the terminal cannot be asked.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "builtins/conio.h"
#include "values/lstr.h"
#include "values/stream.h"

namespace {

struct Registered {
  const char *name;
  BuiltinHandler handler;
  int32_t code;
};

const Registered kRegistered[] = {
    {"CLS", R_conio_O, 111},           {"ANSICLS", R_conio_O, 111},
    {"ANSIERASEEOL", R_conio_O, 112},  {"ANSIDELLINE", R_conio_O, 113},
    {"ANSIINSLINE", R_conio_O, 114},   {"ANSISAVECURSOR", R_conio_O, 128},
    {"ANSILOADCURSOR", R_conio_O, 129}, {"GETCH", R_conio_O, 115},
    {"KBHIT", R_conio_O, 116},         {"WHEREX", R_conio_O, 117},
    {"WHEREY", R_conio_O, 118},        {"ANSICURSORUP", R_conio_I, 124},
    {"ANSICURSORDOWN", R_conio_I, 125}, {"ANSICURSORRIGHT", R_conio_I, 126},
    {"ANSICURSORLEFT", R_conio_I, 127}, {"ANSIMODE", R_conio_C, 119},
    {"ANSIATTR", R_conio_C, 120},      {"SETCURSOR", R_conio_C, 121},
    {"ANSISETCURSOR", R_conio_C, 121}, {"ANSIGOTO", R_conio_ansigoto, 0},
    {"ANSICOLOR", R_conio_ansicolor, 0},
};

TEST(ConioRegistration, RowsInOrderWithTheirCodes) {
  ASSERT_EQ(sizeof kRegistered / sizeof kRegistered[0], (size_t)CONIO_COUNT);
  for (int i = 0; i < CONIO_COUNT; i++) {
    SCOPED_TRACE(kRegistered[i].name);
    EXPECT_STREQ(conio_routine[i].name, kRegistered[i].name);
    EXPECT_EQ(conio_routine[i].handler, kRegistered[i].handler);
    EXPECT_EQ(conio_routine[i].code, kRegistered[i].code);
  }
}

TEST(ConioRegistration, CallsFindTheRegisteredEntries) {
  RxConIOInitialize();
  for (const Registered &r : kRegistered) {
    SCOPED_TRACE(r.name);
    Ltemp name;
    Lscpy(name, r.name);
    const BuiltinEntry *e = C_isBuiltin(name);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->handler, r.handler);
    EXPECT_EQ(e->code, r.code);
    // Only the name as registered, upper case, is a built-in.
    std::string lower(r.name);
    for (char &c : lower) c = (char)u2l[(unsigned char)c];
    Lscpy(name, lower.c_str());
    EXPECT_EQ(C_isBuiltin(name), nullptr);
  }
  RxRegFunctionDone();
  LStdoutWatch = nullptr;
  LTerminalLineMode = nullptr;
}

struct NameCase {
  const char *name;
  int mode, attr, cursor, fore, back;
};

// Every name of every table, and texts that are none of them: each column is one table.
const NameCase kNames[] = {
    {"LASTMODE", -1, 0, -1, -1, -1},   {"BW40", 0, 0, -1, -1, -1},
    {"C40", 1, 0, -1, -1, -1},         {"BW80", 2, 0, -1, -1, -1},
    {"C80", 3, 0, -1, -1, -1},         {"MONO", 7, 0, -1, -1, -1},
    {"C4350", 64, 0, -1, -1, -1},      {"0", 1, 0, -1, -1, -1},
    {"1", 0, 0, -1, -1, -1},           {"3", 3, 0, -1, -1, -1},
    {"2", -1, 0, -1, -1, -1},          {"7", -1, 0, -1, -1, -1},
    {"c80", -1, 0, -1, -1, -1},        {"C80 ", -1, 0, -1, -1, -1},
    {"", -1, 0, -1, -1, -1},           {"NORMAL", -1, 0, 2, -1, -1},
    {"BOLD", -1, 1, -1, -1, -1},       {"UNDERLINED", -1, 2, -1, -1, -1},
    {"BLINK", -1, 3, -1, -1, -1},      {"REVERSE", -1, 4, -1, -1, -1},
    {"UNVISIBLE", -1, 5, -1, -1, -1},  {"bold", -1, 0, -1, -1, -1},
    {"OFF", -1, 0, 0, -1, -1},         {"SOLID", -1, 0, 1, -1, -1},
    {"HIDDEN", -1, 0, -1, -1, -1},     {"off", -1, 0, -1, -1, -1},
    {"BLACK", -1, 0, -1, 0, 0},        {"BLUE", -1, 0, -1, 1, 1},
    {"GREEN", -1, 0, -1, 2, 2},        {"CYAN", -1, 0, -1, 3, 3},
    {"RED", -1, 0, -1, 4, 4},          {"MAGENTA", -1, 0, -1, 5, 5},
    {"BROWN", -1, 0, -1, 6, -1},       {"BOLDYELLOW", -1, 0, -1, 6, -1},
    {"LIGHTGRAY", -1, 0, -1, 7, -1},   {"BOLDWHITE", -1, 0, -1, 7, -1},
    {"DARKGRAY", -1, 0, -1, 8, -1},    {"BOLDBLACK", -1, 0, -1, 8, -1},
    {"LIGHTBLUE", -1, 0, -1, 9, -1},   {"BOLDBLUE", -1, 0, -1, 9, -1},
    {"LIGHTGREEN", -1, 0, -1, 10, -1}, {"BOLDGREEN", -1, 0, -1, 10, -1},
    {"LIGHTCYAN", -1, 0, -1, 11, -1},  {"BOLDCYAN", -1, 0, -1, 11, -1},
    {"LIGHTRED", -1, 0, -1, 12, -1},   {"BOLDRED", -1, 0, -1, 12, -1},
    {"LIGHTMAGENTA", -1, 0, -1, 13, -1}, {"BOLDMAGENTA", -1, 0, -1, 13, -1},
    {"YELLOW", -1, 0, -1, 14, 14},     {"WHITE", -1, 0, -1, 15, 15},
    {"red", -1, 0, -1, -1, -1},        {"PINK", -1, 0, -1, -1, -1},
    {"GRAY", -1, 0, -1, -1, -1},
};

TEST(ConioNames, EachTableReadsNamesExactly) {
  for (const NameCase &c : kNames) {
    SCOPED_TRACE(std::string("'") + c.name + "'");
    const size_t n = std::strlen(c.name);
    EXPECT_EQ(RxConModeNumber(c.name, n), c.mode);
    EXPECT_EQ(RxConAttrNumber(c.name, n), c.attr);
    EXPECT_EQ(RxConCursorType(c.name, n), c.cursor);
    EXPECT_EQ(RxConForeground(c.name, n), c.fore);
    EXPECT_EQ(RxConBackground(c.name, n), c.back);
  }
}

TEST(ConioNames, ANameIsItsBytesNotAPrefix) {
  EXPECT_EQ(RxConForeground("RED\0X", 5), -1);
  EXPECT_EQ(RxConForeground("RE", 2), -1);
  EXPECT_EQ(RxConModeNumber("C8", 2), -1);
}

struct TrackCase {
  const char *what;
  std::string bytes;
  int row, col;
};

// From the top left of an 80 by 25 screen.
const TrackCase kTrack[] = {
    {"nothing", "", 1, 1},
    {"text", "abc", 1, 4},
    {"new line", "abc\n", 2, 1},
    {"carriage return", "abc\r", 1, 1},
    {"last column: the wrap waits", std::string(80, 'x'), 1, 81},
    {"the next byte wraps", std::string(81, 'x'), 2, 2},
    {"two lines and a bit", std::string(165, 'x'), 3, 6},
    {"a new line after the last column", std::string(80, 'x') + "\n", 2, 1},
    {"scrolling keeps the last row", std::string(30, '\n') + "ab", 25, 3},
    {"a long text at the bottom", std::string(24, '\n') + std::string(400, 'x'), 25, 1 + 400 - 320},
    {"tabs", "a\tb\t", 1, 17},
    {"tab near the edge", std::string(78, 'x') + "\t", 1, 80},
    {"backspace", "ab\b", 1, 2},
    {"backspace at the left edge", "\b\b", 1, 1},
    {"UTF-8 takes one column a character", "\xc3\xa9\xe2\x82\xac", 1, 3},
    {"position", "\33[5;10H", 5, 10},
    {"position with f", "\33[7;3f", 7, 3},
    {"position defaults", "abc\n\33[H", 1, 1},
    {"position only the row", "\33[4H", 4, 1},
    {"position clamped", "\33[99;999H", 25, 80},
    {"up, down, right, left", "\33[10;10H\33[2A\33[3B\33[4C\33[5D", 11, 9},
    {"a move of 0 moves 1", "\33[10;10H\33[0A\33[C", 9, 11},
    {"moves stop at the edges", "\33[100A\33[100D", 1, 1},
    {"column and row alone", "\33[5G\33[7d", 7, 5},
    {"next and previous line", "\33[3;9H\33[2E", 5, 1},
    {"save and restore", "\33[3;4H\33[s\33[H\33[u", 3, 4},
    {"save and restore, the other form", "\33[3;4H\0337\33[H\0338", 3, 4},
    {"insert and delete line keep the column", "abc\33[Ldef\33[M", 1, 7},
    {"erasing and colours do not move", "abc\33[2J\33[K\33[31;44m", 1, 4},
    {"private sequences do not move", "abc\33[?25l\33[?2H", 1, 4},
    {"intermediates do not move", "abc\33[1 q", 1, 4},
    {"a long parameter", "\33[99999999999;2H", 25, 2},
    {"a control byte ends a sequence", "\33[5\n;7Hx", 2, 5},
    {"reset", "abc\33c", 1, 1},
    {"other escapes", "\33(Babc", 1, 4},
};

TEST(ConioTracker, FollowsWhatIsWritten) {
  for (const TrackCase &c : kTrack) {
    SCOPED_TRACE(c.what);
    conio::Tracker t;
    t.feed(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(t.row, c.row);
    EXPECT_EQ(t.col, c.col);
  }
}

TEST(ConioTracker, ASequenceSplitAcrossWrites) {
  conio::Tracker t;
  const char *parts[] = {"ab\33", "[1", "2;3", "4", "H"};
  for (const char *p : parts) t.feed(p, std::strlen(p));
  EXPECT_EQ(t.row, 12);
  EXPECT_EQ(t.col, 34);
}

// Whole texts take the fast ways (eight and sixteen bytes at a time, the overlapping end); a
// byte at a time takes none. Both must end at the same place, wherever a new line, an escape
// or a UTF-8 character falls in the text.
TEST(ConioTracker, WholeTextsAndSingleBytesAgree) {
  const std::string inserts[] = {"\n", "\33[3;4H", "\xc3\xa9", "\xe2\x82\xac", "\t", "\x7f", "\b"};
  for (size_t length = 0; length <= 70; length++) {
    for (const std::string &insert : inserts) {
      for (size_t at = 0; at <= length; at += 3) {
        std::string text(length, 'a');
        text.insert(at, insert);
        conio::Tracker whole, bytes;
        whole.feed(text.data(), text.size());
        for (char c : text) bytes.feed(&c, 1);
        ASSERT_EQ(whole.row, bytes.row) << length << " " << at << " " << insert.size();
        ASSERT_EQ(whole.col, bytes.col) << length << " " << at << " " << insert.size();
      }
    }
  }
}

TEST(ConioTracker, PrintableCountsAndOtherSizes) {
  conio::Tracker t;
  t.width = 10;
  t.height = 3;
  t.printable(25);
  EXPECT_EQ(t.row, 3);
  EXPECT_EQ(t.col, 6);
  t.feed("\n\n\n", 3);
  EXPECT_EQ(t.row, 3);
  EXPECT_EQ(t.col, 1);
}

}  // namespace
