// The message table of galliard and the formatting of raised messages.
#include "older/messages.h"

#include <cstdio>

// Row i holds message MSG_FIRST + i and is found by that offset alone, so a row inserted or
// removed in the middle shifts every later number away from the one in its text. Numbers without
// wording, such as 806, still keep their row. MSG_COUNT must grow with the table: extra rows don't
// compile, while missing ones would leave null texts at the end for formatMessage to read through.
const MsgRow msgTable[MSG_COUNT] = {
    {2, "JEV800 Program '%s' is unreadable"},
    {4, "JEV801 Input line can't exceed %s characters"},
    {4, "JEV802 Invalid hex value"},
    {0, "JEV803 User Canceled"},
    {4, "JEV804 Unmatched quote"},
    {2, "JEV805 Command shell %s not found"},
    {0, "JEV806"},
    {4, "JEV807 Input line too complicated; please simplify"},
    {4, "JEV808 Unclosed comment starting in line %s, ending"},
    {4, "JEV809 %s() didn't return a value"},
    {4, "JEV810 DO n=x TO y BY z; z must evaluate to a number"},
    {4, "JEV811 DO n=x TO y BY z FOR w; w must evaluate to a whole number"},
    {4, "JEV812 Too many nested calls"},
    {0, "JEV813"},
    {4, "JEV814 Comma expected in argument list"},
    {4, "JEV815 DO n=x TO y BY z; x must evaluate to a number"},
    {4, "JEV816 Unexpected keyword (%s)"},
    {4, "JEV817 Invalid syntax for PARSE instruction"},
    {4, "JEV818 Invalid expression"},
    {4, "JEV819 Invalid PARSE template"},
    {4, "JEV820 DO n; n must evaluate to a whole number"},
    {4, "JEV821 Logical value not 0 or 1"},
    {4, "JEV822 DO n=x TO y BY z; n must evaluate to a number"},
    {4, "JEV823 Missing THEN after %s"},
    {4, "JEV824 No active loop"},
    {2, "JEV825 Not enough storage %s"},
    {4, "JEV826 Program '%s' not found"},
    {4, "JEV827 Non-numeric value (%s) found during expression evaluation"},
    {0, "JEV828"},
    {4, "JEV829 Procedure name expected"},
    {2, "JEV830 Can't write output file '%s'"},
    {4, "JEV831 Unmatched parenthesis in argument list"},
    {4, "JEV832 Semicolon expected following %s"},
    {4, "JEV833 DO n=x TO y BY z; y must evaluate to a number"},
    {4, "JEV834 Term expected after operator (%s)"},
    {4, "JEV835 Can't use more than %s arguments"},
    {4, "JEV836 Can't use more than %s files"},
    {4, "JEV837 Unknown environment name %s"},
    {4, "JEV838 Undefined routine (%s)"},
    {4, "JEV839 Incomplete DO or IF block"},
    {4, "JEV840 Unexpected token in ADDRESS instruction"},
    {4, "JEV841 Variable name expected"},
    {4, "JEV842 Invalid argument or wrong number of arguments"},
    {4, "JEV843 Internal error in '%s'"},
    {4, "JEV844 Invalid trace flag (%s)"},
    {4, "JEV845 '%s' expected instead of '%s'"},
    {4, "JEV846 Division by zero"},
    {4, "JEV847 Control variable name for \"%s %s\" not found"},
    {4, "JEV848 Label name expected"},
    {4, "JEV849 Label %s could not be found"},
    {4, "JEV850 WHEN or OTHERWISE expected"},
    {4, "JEV851 OTHERWISE expected"},
    {4, "JEV852 Numeric Overflow/Underflow during evaluation"},
    {0, "JEV853 Invalid block address"},
    {0, "JEV854 Storage chain damaged"},
    {4, "JEV855 Invalid value for NUMERIC DIGITS %d"},
    {4, "JEV856 Invalid value for NUMERIC FUZZ %d"},
    {4, "JEV857 Invalid expression for NUMERIC FORM %s"},
};

const MsgRow* messageRow(int number) {
  // Accepts 800 to 857; 858 is already one past the last row.
  if (number < MSG_FIRST || number >= MSG_FIRST + MSG_COUNT) return nullptr;
  return &msgTable[number - MSG_FIRST];
}

std::string formatMessage(const JevRaise& raised) {
  // Tested before the look-up, since 0 lies outside the table and would come out as "JEV0". The
  // host's text is returned as it is, with any percent signs in it.
  if (raised.number == MSG_TEXT) return raised.detail;
  const MsgRow* row = messageRow(raised.number);
  if (!row) {
    // Only a fault of the interpreter itself can raise a number outside the table.
    char buf[40];
    std::snprintf(buf, sizeof buf, "JEV%d", raised.number);
    return buf;
  }
  // Both inserts are already strings, so %s and %d are filled alike, by order and not by type.
  const std::string* inserts[] = {&raised.detail, &raised.detail2};
  std::string out;
  int next = 0;
  for (const char* p = row->text; *p; ++p) {
    // At the last character p[1] is the terminating NUL, so a lone % there is copied as text.
    // Inserted text goes straight to out and is not scanned for placeholders.
    if (p[0] == '%' && (p[1] == 's' || p[1] == 'd')) {
      // A placeholder beyond the second insert vanishes from the text.
      if (next < 2) out += *inserts[next++];
      ++p;
    } else {
      out += *p;
    }
  }
  return out;
}

std::string plainReport(const JevRaise& raised) {
  std::string out = "\n" + formatMessage(raised);
  if (raised.line >= 0) out += " in line " + std::to_string(raised.line) + " of " + raised.file;
  out += "\n";
  return out;
}
