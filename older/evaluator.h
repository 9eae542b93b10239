// The expression evaluator of galliard, routine calls and the run of a program file.
// Expressions are evaluated straight from the token array; every routine call (function,
// CALL, a program run) goes through resolveCall's search: internal labels, ARG, the
// built-in functions, the external-function hook, then REXX program files.
#pragma once
#include "older/state.h"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "older/builtins.h"
#include "older/dictionary.h"

// The special code that must end an expression (taken), or EXPR_TO_KEYWORD: up to the next
// keyword or special character, which is left in place.
constexpr uint32_t EXPR_TO_KEYWORD = 1;

std::string evalExpr(uint32_t terminator);
// The same, as a value held for the caller until the next expression is evaluated.
const std::string& evalExprValue(uint32_t terminator);
std::string parseExpr(uint32_t terminator);
std::optional<std::string> evalTerm();
std::string evaluate(uint32_t op, std::string left, std::string right, bool traceIt);
int compareNormal(std::string_view a, std::string_view b);
int compareStrict(std::string_view a, std::string_view b);

constexpr int MAX_ARGS = 10;

// site: the slot of the token that names the routine, where the search remembers what it
// found (null when there is none).
std::optional<std::string> callRoutine(const std::string& name, bool inParentheses, bool quoted,
                                       const char* kind, VarSlot* site = nullptr);
int parseArgs(ArgList& list, bool inParentheses);
// spent: the caller's own copy of args, which an internal routine may take over instead of a
// copy (null when args must stay as they are).
std::optional<std::string> resolveCall(const std::string& name, const ArgList& args, bool isTop,
                                       bool quoted, const char* kind, VarSlot* site = nullptr,
                                       ArgList* spent = nullptr);
std::optional<std::string> callInternal(long start, bool isTop);
void collectLabels();

[[noreturn]] void notLogical();
[[noreturn]] void divisionByZero();

// |v| below 10 to the digits.
inline bool wholeFits(int64_t v, int digits) {
  static constexpr int64_t kPower[] = {1,      10,      100,      1000,      10000,
                                       100000, 1000000, 10000000, 100000000, 1000000000};
  return v < kPower[digits] && v > -kPower[digits];
}
// The decimal text of v (as the arithmetic writes a whole result) into out.
void writeWhole(std::string& out, int64_t v);

// The value of a simple variable whose slot already holds its node in the current level
// (what the dictionary's look-up through the slot returns then); null when the slot cannot
// tell, and the look-up must run.
inline const std::string* knownValueAt(const VarSlot& slot) {
  if (slot.kind != 1 || dictLevel < 0 || slot.serial != levelSerial[dictLevel]) return nullptr;
  DictNode* e = slot.node;
  if (!e) return nullptr;
  while ((e->flags & DICT_LINK) && e->ref) e = e->ref;
  return (e->flags & DICT_VALUE) ? &e->value : nullptr;
}

// Whether text is a number (at the current DIGITS).
bool isNumber(std::string_view text);
