// The real terminal behind the cell model: ANSI rendering on the alternate screen, keys
// decoded from escape sequences, and a terminal restored on every way out.
#pragma once

#include <functional>
#include <string>

#include "screen.h"

// The UTF-8 form of a character of the display's character set (code page 437).
const char* Cp437ToUtf8(unsigned char c);

// Appends to `out` what turns the terminal showing `shown` into `now`; `shown` becomes `now`.
// With `full` every cell is written.
void RenderDiff(const Screen& now, Screen& shown, bool full, std::string& out);

// Decodes one key from bytes: `next(timeout_ms)` gives the next byte, or -1 when none comes
// in time (timeout -1 waits). Extended keys are negative scan codes; 0 is an unknown sequence.
int DecodeKey(const std::function<int(int timeout_ms)>& next);

// A signal that asked the viewer to end; the terminal is restored before it takes effect.
struct TermSignal {
  int signo;
};

// Raw keyboard, alternate screen and hidden cursor; restored by TermClose.
void TermOpen();
void TermClose();
// The errno of the first write to standard output that failed, or 0.
int TermOutputError();
// Draws the screen and reads a key (0 when none waits and `wait` is false); throws TermSignal.
int TermKey(const Screen& s, bool wait);
