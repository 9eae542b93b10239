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
std::optional<std::string> resolveCall(const std::string& name, const ArgList& args, bool isTop,
                                       bool quoted, const char* kind, VarSlot* site = nullptr);
std::optional<std::string> callInternal(long start, bool isTop);
void collectLabels();

[[noreturn]] void notLogical();
[[noreturn]] void divisionByZero();


// Whether text is a number (at the current DIGITS).
bool isNumber(std::string_view text);
