// Numbered messages of galliard: the one way any part of the interpreter fails.
// A failing routine raises the message; the message reporter catches it at the trap points.
#pragma once
#include <string>
#include <utility>

// A raised "JEV8nn" message: its number and the text that fills its insert, if any.
struct JevRaise {
  int number;
  std::string detail;
};

[[noreturn]] inline void raiseMessage(int number, std::string detail = {}) {
  throw JevRaise{number, std::move(detail)};
}
