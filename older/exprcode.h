// The parsed form of an expression, kept beside the tokens once the expression has run: its
// terms and operators in the order the token walk would meet and apply them (postfix), with
// the texts of its constants made once. It gives the same values, the same intermediate trace
// lines and the same messages as walking the tokens; an expression the walk would reject is
// never given one (the walk then runs every time and raises its message).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum : uint8_t {
  XS_LIT,  // push texts[a] (traced as a literal when flag is set)
  XS_EMPTY,  // push an empty value (an omitted argument, a missing prefix operand)
  XS_VAR,  // push the variable of the token at pos (name texts[a], its literal texts[a + 1])
  XS_PREFIX,  // apply the prefix operator op to the top value
  XS_BINOP,  // apply op to the two top values
  XS_BINLIT,  // apply op to the top value and texts[a]
  XS_BINVAR,  // apply op to the top value and the variable of XS_VAR's fields
  XS_CALL,  // call texts[a] on the count top values (pos: the name's token, -1 for a string)
  XS_COUNT,  // an argument's expression begins (the expression counter steps); a call whose
             // arguments call nothing takes these steps itself, just before it runs
};

struct ExprStep {
  uint8_t code = 0;
  uint8_t op = 0;  // the operator code
  uint8_t count = 0;  // a call's arguments
  uint8_t flag = 0;  // XS_LIT: traced; XS_VAR, XS_BINVAR: a compound symbol; XS_CALL: quoted
  uint32_t a = 0;  // index into texts
  int32_t pos = -1;  // the token of a variable or of a routine's name
  int32_t at = -1;  // XS_CALL: the position the walk is at while the routine runs
  uint8_t counts = 0;  // XS_CALL: expression-counter steps of its arguments, taken at the call
  const void* builtin = nullptr;  // XS_CALL: a built-in that may be called directly
};

struct ExprCode {
  uint32_t terminator = 0;
  long start = 0;  // the position the expression is evaluated from
  long end = 0;  // the position the walk leaves behind
  int depth = 0;  // values held at once, at most
  std::vector<ExprStep> steps;
  std::vector<std::string> texts;
};
// Marks a position whose expression the walk evaluates (its terminator matches none), and one
// whose expression has run once: its parsed form is made when it runs again (a string run
// once by INTERPRET never needs one).
inline const ExprCode kWalkExpr{0xFFFFFFFFu};
inline const ExprCode kSeenExpr{0xFFFFFFFEu};
