// Numbered messages of galliard: the one way any part of the interpreter fails.
// A failing routine raises the message; the message reporter catches it at the trap points.
#pragma once
#include <string>
#include <utility>

// A raised "JEV8nn" message: its number and the texts that fill its inserts, if any.
// A message raised while a program is being tokenized also carries the source line and
// file (line -1 otherwise), which the report shows as " in line %d of %s".
struct JevRaise {
  int number;
  std::string detail;
  std::string detail2 = {};
  int line = -1;
  std::string file = {};
};

// The end of a run: the report has been written (or the program ended early) and whoever
// runs the program (galliard's main, the resident layer, a test harness) ends it with code.
struct RunEnd {
  int code;
};

[[noreturn]] inline void raiseMessage(int number, std::string detail = {}) {
  throw JevRaise{number, std::move(detail)};
}

[[noreturn]] inline void raiseMessage(int number, std::string detail, std::string detail2) {
  throw JevRaise{number, std::move(detail), std::move(detail2)};
}
