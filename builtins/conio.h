// The console built-ins of quill (clearing, lines, cursor, modes, attributes, colours, keys)
// and the console they drive: a terminal reached through ANSI sequences on standard output and
// termios key modes on standard input. quill16 registers none of them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "builtins/table.h"

// The console functions, their handlers and codes, in the order they are registered.
#define RX_CONIO_FUNCTIONS(X)                     \
  X(CLS, R_conio_O, 111)                          \
  X(ANSICLS, R_conio_O, 111)                      \
  X(ANSIERASEEOL, R_conio_O, 112)                 \
  X(ANSIDELLINE, R_conio_O, 113)                  \
  X(ANSIINSLINE, R_conio_O, 114)                  \
  X(ANSISAVECURSOR, R_conio_O, 128)               \
  X(ANSILOADCURSOR, R_conio_O, 129)               \
  X(GETCH, R_conio_O, 115)                        \
  X(KBHIT, R_conio_O, 116)                        \
  X(WHEREX, R_conio_O, 117)                       \
  X(WHEREY, R_conio_O, 118)                       \
  X(ANSICURSORUP, R_conio_I, 124)                 \
  X(ANSICURSORDOWN, R_conio_I, 125)               \
  X(ANSICURSORRIGHT, R_conio_I, 126)              \
  X(ANSICURSORLEFT, R_conio_I, 127)               \
  X(ANSIMODE, R_conio_C, 119)                     \
  X(ANSIATTR, R_conio_C, 120)                     \
  X(SETCURSOR, R_conio_C, 121)                    \
  X(ANSISETCURSOR, R_conio_C, 121)                \
  X(ANSIGOTO, R_conio_ansigoto, 0)                \
  X(ANSICOLOR, R_conio_ansicolor, 0)

// Codes of the console functions: F_CLS ... F_ANSICOLOR (ANSICLS shares CLS's code,
// ANSISETCURSOR SETCURSOR's; ANSIGOTO and ANSICOLOR, alone in their handlers, carry 0).
enum : int32_t {
#define RX_CONIO_CODE(name, handler, code) F_##name = code,
  RX_CONIO_FUNCTIONS(RX_CONIO_CODE)
#undef RX_CONIO_CODE
};

void R_conio_O(int32_t code);
void R_conio_I(int32_t code);
void R_conio_C(int32_t code);
void R_conio_ansigoto(int32_t code);
void R_conio_ansicolor(int32_t code);

constexpr int CONIO_COUNT = 21;
// The registration rows, in order; name as registered.
extern const BuiltinEntry conio_routine[CONIO_COUNT];

// Registers the console functions; quill calls it once, right after the interpreter starts.
void RxConIOInitialize();

// The name tables: a name written exactly (case included) and its number.
int RxConModeNumber(const char *name, size_t n);  // text mode; -1 for any other text
int RxConAttrNumber(const char *name, size_t n);  // "\33[%dm" number; 0 for any other text
int RxConCursorType(const char *name, size_t n);  // 0 off, 1 solid, 2 normal; -1 none
int RxConForeground(const char *name, size_t n);  // colour 0-15; -1 for any other text
int RxConBackground(const char *name, size_t n);  // colour; -1: no background

// The console: what the built-ins call. Output goes to standard output's buffer, so that it
// stays in order with everything else the program writes there; on a terminal it is written
// at once. Colours are the 16 of the text screen (0 black ... 7 light gray, 8-15 bright).
namespace conio {

void clrscr();
void clreol();
void delline();
void insline();
void gotoxy(int col, int row);  // ignored outside the screen
void cprintf(const char *format, ...) __attribute__((format(printf, 1, 2)));
void textmode(int mode);
void _setcursortype(int type);  // 0 off, 1 solid (block), 2 normal (underline)
void textcolor(int colour);  // outside 0-15: nothing changes
void textbackground(int colour);
// One key without echo; -1 at the end of input or when an interrupt arrived while waiting.
int getch();
// 1 when a key waits (or the input has ended, so that getch would not wait), else 0.
int _conio_kbhit();
int wherex();  // from 1
int wherey();

// Gives the terminal back its line mode (echo, line editing) when the key functions hold it
// in key-by-key mode; the next key function takes key mode again.
void linemode();

// The cursor followed through what is written to standard output, for when the terminal
// cannot be asked. The screen's size is the terminal's, or 80 by 25 when output goes
// elsewhere; the next byte after the last column wraps to a new line, and a new line below
// the last row scrolls.
struct Tracker {
  int width = 80, height = 25;
  int row = 1, col = 1;  // col is width + 1 while a wrap is pending
  int savedrow = 1, savedcol = 1;
  int state = 0;  // 0 text, 1 after ESC, 2 in a control sequence, 3 in another escape
  int param[4] = {};
  int nparam = 0;
  bool plain = true;  // a control sequence without private marks or intermediates
  void feed(const char *p, size_t n);
  void printable(size_t count);

 private:
  void newline();
  void control(int final);
};

}  // namespace conio
