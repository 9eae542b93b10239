// The numbered REXX error messages, their lookup with insert substitution, and the default
// error hook of the value library.
#include "values/errors.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Markers "<...>" are replaced from left to right by the inserts a caller supplies.
const LerrorRow errortext[] = {
    {0 * 256 + 1, "Error <value> running <source>, line <linenumber>:"},
    {0 * 256 + 2, "Error <value> in interactive trace:"},
    {0 * 256 + 3, "Interactive trace.  \"Trace Off\" to end debug.  ENTER to continue."},
    {2 * 256 + 0, "Failure during finalization"},
    {2 * 256 + 1, "Failure during finalization: <description>"},
    {3 * 256 + 0, "Failure during initialization"},
    {3 * 256 + 1, "Failure during initialization: <description>"},
    {4 * 256 + 0, "Program interrupted"},
    {4 * 256 + 1, "Program interrupted with HALT condition: <description>"},
    {5 * 256 + 0, "System resources exhausted"},
    {5 * 256 + 1, "System resources exhausted: <description>"},
    {6 * 256 + 0, "Unmatched \"/*\" or quote"},
    {6 * 256 + 1, "Unmatched comment delimiter (\"/*\")"},
    {6 * 256 + 2, "Unmatched single quote (')"},
    {6 * 256 + 3, "Unmatched double quote (\")"},
    {7 * 256 + 0, "WHEN or OTHERWISE expected"},
    {7 * 256 + 1, "SELECT requires WHEN; found \"<token>\""},
    {7 * 256 + 2, "SELECT requires WHEN, OTHERWISE, or END; found \"<token>\""},
    {7 * 256 + 3, "All WHEN expressions of SELECT are false; OTHERWISE expected"},
    {8 * 256 + 0, "Unexpected THEN or ELSE"},
    {8 * 256 + 1, "THEN has no corresponding IF or WHEN clause"},
    {8 * 256 + 2, "ELSE has no corresponding THEN clause"},
    {9 * 256 + 0, "Unexpected WHEN or OTHERWISE"},
    {9 * 256 + 1, "WHEN has no corresponding SELECT"},
    {9 * 256 + 2, "OTHERWISE has no corresponding SELECT"},
    {10 * 256 + 0, "Unexpected or unmatched END"},
    {10 * 256 + 1, "END has no corresponding DO or SELECT"},
    {10 * 256 + 2,
     "END corresponding to DO must have a symbol following that matches the control variable (or no symbol); found \"<token>\""},
    {10 * 256 + 3,
     "END corresponding to DO must not have a symbol following it because there is no control variable; found \"<token>\""},
    {10 * 256 + 4,
     "END corresponding to SELECT must not have a symbol following; found \"<token>\""},
    {10 * 256 + 5, "END must not immediately follow THEN"},
    {10 * 256 + 6, "END must not immediately follow ELSE"},
    {13 * 256 + 0, "Invalid character in program"},
    {13 * 256 + 1, "Invalid character in program \"<char>\" ('<hex-encoding>'X)"},
    {14 * 256 + 0, "Incomplete DO/SELECT/IF"},
    {14 * 256 + 1, "DO instruction requires a matching END"},
    {14 * 256 + 2, "SELECT instruction requires a matching END"},
    {14 * 256 + 3, "THEN requires a following instruction"},
    {14 * 256 + 4, "ELSE requires a following instruction"},
    {15 * 256 + 0, "Invalid hexadecimal or binary string"},
    {15 * 256 + 1, "Invalid location of blank in position <position> in hexadecimal string"},
    {15 * 256 + 2, "Invalid location of blank in position <position> in binary string"},
    {15 * 256 + 3,
     "Only 0-9, a-f, A-F, and blank are valid in a hexadecimal string; found \"<char>\""},
    {15 * 256 + 4, "Only 0, 1, and blank are valid in a binary string; found \"<char>\""},
    {16 * 256 + 0, "Label not found"},
    {16 * 256 + 1, "Label \"<name>\" not found"},
    {16 * 256 + 2,
     "Cannot SIGNAL to label \"<name>\" because it is inside an IF, SELECT or DO group"},
    {16 * 256 + 3, "Cannot invoke label \"<name>\" because it is inside an IF, SELECT or DO group"},
    {17 * 256 + 0, "Unexpected PROCEDURE"},
    {17 * 256 + 1,
     "PROCEDURE is valid only when it is the first instruction executed after an internal CALL or function invocation"},
    {18 * 256 + 0, "THEN expected"},
    {18 * 256 + 1, "IF keyword requires matching THEN clause; found \"<token>\""},
    {18 * 256 + 2, "WHEN keyword requires matching THEN clause; found \"<token>\""},
    {19 * 256 + 0, "String or symbol expected"},
    {19 * 256 + 1, "String or symbol expected after ADDRESS keyword; found \"<token>\""},
    {19 * 256 + 2, "String or symbol expected after CALL keyword; found \"<token>\""},
    {19 * 256 + 3, "String or symbol expected after NAME keyword; found \"<token>\""},
    {19 * 256 + 4, "String or symbol expected after SIGNAL keyword; found \"<token>\""},
    {19 * 256 + 6, "String or symbol expected after TRACE keyword; found \"<token>\""},
    {19 * 256 + 7, "Symbol expected in parsing pattern; found \"<token>\""},
    {20 * 256 + 0, "Name expected"},
    {20 * 256 + 1, "Name required; found \"<token>\""},
    {20 * 256 + 2, "Found \"<token>\" where only a name is valid"},
    {21 * 256 + 0, "Invalid data on end of clause"},
    {21 * 256 + 1, "The clause ended at an unexpected token; found \"<token>\""},
    {22 * 256 + 0, "Invalid character string"},
    {22 * 256 + 1, "Invalid character string '<hex-encoding>'X"},
    {23 * 256 + 0, "Invalid data string"},
    {23 * 256 + 1, "Invalid data string '<hex-encoding>'X"},
    {24 * 256 + 0, "Invalid TRACE request"},
    {24 * 256 + 1, "TRACE request letter must be one of \"ACEFILNOR\"; found \"<value>\""},
    {25 * 256 + 0, "Invalid sub-keyword found"},
    {25 * 256 + 1,
     "CALL ON must be followed by one of the keywords ERROR, HALT, NOVALUE, NOTREADY or SYNTAX; found \"<token>\""},
    {25 * 256 + 2,
     "CALL OFF must be followed by one of the keywords ERROR, HALT, NOVALUE, NOTREADY or SYNTAX; found \"<token>\""},
    {25 * 256 + 3,
     "SIGNAL ON must be followed by one of the keywords ERROR, HALT, NOVALUE, NOTREADY or SYNTAX; found \"<token>\""},
    {25 * 256 + 4,
     "SIGNAL OFF must be followed by one of the keywords ERROR, HALT, NOVALUE, NOTREADY or SYNTAX; found \"<token>\""},
    {25 * 256 + 5,
     "ADDRESS WITH must be followed by one of the keywords <keywords>; found \"<token>\""},
    {25 * 256 + 6, "INPUT must be followed by one of the keywords <keywords>; found \"<token>\""},
    {25 * 256 + 7, "OUTPUT must be followed by one of the keywords <keywords>; found \"<token>\""},
    {25 * 256 + 8, "APPEND must be followed by one of the keywords <keywords>; found \"<token>\""},
    {25 * 256 + 9, "REPLACE must be followed by one of the keywords <keywords>; found \"<token>\""},
    {25 * 256 + 11,
     "NUMERIC FORM must be followed by one of the keywords SCIENTIFIC or ENGINEERING; found \"<token>\""},
    {25 * 256 + 12,
     "PARSE must be followed by one of the keywords UPPER, ARG, AUTHOR, EXTERNAL, LINEIN, NUMERIC, PULL, SOURCE, VALUE, VAR or VERSION; found \"<token>\""},
    {25 * 256 + 13,
     "UPPER must be followed by one of the keywords ARG, AUTHOR, EXTERNAL, LINEIN, NUMERIC, PULL, SOURCE, VALUE, VAR or VERSION; found \"<token>\""},
    {25 * 256 + 14, "ERROR must be followed by one of the keywords <keywords>; found \"<token>\""},
    {25 * 256 + 15,
     "NUMERIC must be followed by one of the keywords DIGITS, FORM or FUZZ; found \"<token>\""},
    {25 * 256 + 16,
     "FOREVER must be followed by one of the keywords WHILE, UNTIL or nothing; found \"<token>\""},
    {25 * 256 + 17,
     "PROCEDURE must be followed by the keyword EXPOSE or nothing; found \"<token>\""},
    {26 * 256 + 0, "Invalid whole number"},
    {26 * 256 + 1,
     "Whole numbers must fit within current DIGITS setting(<value>); found \"<value>\""},
    {26 * 256 + 2,
     "Value of repetition count expression in DO instruction must be zero or a positive whole number; found \"<value>\""},
    {26 * 256 + 3,
     "Value of FOR expression in DO instruction must be zero or a positive whole number; found \"<value>\""},
    {26 * 256 + 4,
     "Positional pattern of parsing template must be a whole number; found \"<value>\""},
    {26 * 256 + 5, "NUMERIC DIGITS value must be a positive whole number; found \"<value>\""},
    {26 * 256 + 6, "NUMERIC FUZZ value must be zero or a positive whole number; found \"<value>\""},
    {26 * 256 + 7, "Number used in TRACE setting must be a whole number; found \"<value>\""},
    {26 * 256 + 8,
     "Operand to right of the power operator (\"**\") must be a whole number; found \"<value>\""},
    {26 * 256 + 11,
     "Result of <value> % <value> operation would need exponential notation at current NUMERIC DIGITS <value>"},
    {26 * 256 + 12,
     "Result of % operation used for <value> // <value> operation would need exponential notation at current NUMERIC DIGITS <value>"},
    {27 * 256 + 0, "Invalid DO syntax"},
    {27 * 256 + 1, "Invalid use of keyword \"<token>\" in DO clause"},
    {28 * 256 + 0, "Invalid LEAVE or ITERATE"},
    {28 * 256 + 1, "LEAVE is valid only within a repetitive DO loop"},
    {28 * 256 + 2, "ITERATE is valid only within a repetitive DO loop"},
    {28 * 256 + 3,
     "Symbol following LEAVE (\"<token>\") must either match control variable of a current DO loop or be omitted"},
    {28 * 256 + 4,
     "Symbol following ITERATE (\"<token>\") must either match control variable of a current DO loop or be omitted"},
    {29 * 256 + 0, "Environment name too long"},
    {29 * 256 + 1, "Environment name exceeds #Limit_EnvironmentName 'characters; found \"<name>\""},
    {30 * 256 + 0, "Name or string too long"},
    {30 * 256 + 1, "Name exceeds' #Limit_Name 'characters"},
    {30 * 256 + 2, "Literal string exceeds' #Limit_Literal 'characters"},
    {31 * 256 + 0, "Name starts with number or \".\""},
    {31 * 256 + 1, "A value cannot be assigned to a number; found \"<token>\""},
    {31 * 256 + 2, "Variable symbol must not start with a number; found \"<token>\""},
    {31 * 256 + 3, "Variable symbol must not start with a \".\"; found \"<token>\""},
    {33 * 256 + 0, "Invalid expression result"},
    {33 * 256 + 1, "Value of NUMERIC DIGITS must exceed value of NUMERIC FUZZ"},
    {33 * 256 + 2, "Value of NUMERIC DIGITS must not exceed LIMIT_DIGITS"},
    {33 * 256 + 3,
     "Result of expression following NUMERIC FORM must start with \"E\" or \"S\"; found \"<value>\""},
    {34 * 256 + 0, "Logical value not \"0\" or \"1\""},
    {34 * 256 + 1,
     "Value of expression following IF keyword must be exactly \"0\" or \"1\"; found \"<value>\""},
    {34 * 256 + 2,
     "Value of expression following WHEN keyword must be exactly \"0\" or \"1\"; found \"<value>\""},
    {34 * 256 + 3,
     "Value of expression following WHILE keyword must be exactly \"0\" or \"1\"; found \"<value>\""},
    {34 * 256 + 4,
     "Value of expression following UNTIL keyword must be exactly \"0\" or \"1\"; found \"<value>\""},
    {34 * 256 + 5,
     "Value of expression to left of logical operator \"<operator>\" must be exactly \"0\" or \"1\"; found \"<value>\""},
    {34 * 256 + 6,
     "Value of expression to right of logical operator \"<operator>\" must be exactly \"0\" or \"1\"; found \"<value>\""},
    {35 * 256 + 0, "Invalid expression"},
    {35 * 256 + 1, "Invalid expression detected at \"<token>\""},
    {36 * 256 + 0, "Unmatched \"(\" in expression"},
    {37 * 256 + 0, "Unexpected \",\" or \")\""},
    {37 * 256 + 1, "Unexpected \",\""},
    {37 * 256 + 2, "Unmatched \")\" in expression"},
    {38 * 256 + 0, "Invalid template or pattern"},
    {38 * 256 + 1, "Invalid parsing template detected at \"<token>\""},
    {38 * 256 + 2, "Invalid parsing position detected at \"<token>\""},
    {38 * 256 + 3, "PARSE VALUE instruction requires WITH keyword"},
    {40 * 256 + 0, "Incorrect call to routine"},
    {40 * 256 + 1, "External routine \"<name>\" failed"},
    {40 * 256 + 3, "Not enough arguments in invocation of <bif>; minimum expected is <argnumber>"},
    {40 * 256 + 4, "Too many arguments in invocation of <bif>; maximum expected is <argnumber>"},
    {40 * 256 + 5, "Missing argument in invocation of <bif>; argument <argnumber> is required"},
    {40 * 256 + 9,
     "argument <argnumber> exponent exceeds Exponent Digits limit; found \"<value>\""},
    {40 * 256 + 11, "argument <argnumber> must be a number; found \"<value>\""},
    {40 * 256 + 12, "argument <argnumber> must be a whole number; found \"<value>\""},
    {40 * 256 + 13, "argument <argnumber> must be zero or positive; found \"<value>\""},
    {40 * 256 + 14, "argument <argnumber> must be positive; found \"<value>\""},
    {40 * 256 + 15, "argument <argnumber> must fit in <value> digits; found \"<value>\""},
    {40 * 256 + 16,
     "argument 1 requires a whole number fitting within DIGITS(<value>); found \"<value>\""},
    {40 * 256 + 17,
     "argument 1 must have an integer part in the range 0:90 and a decimal part no larger than .9; found \"<value>\""},
    {40 * 256 + 18, "conversion must have a year in the range 0001 to 9999"},
    {40 * 256 + 19,
     "argument 2, \"<value>\", is not in the format described by argument 3, \"<value>\""},
    {40 * 256 + 21, "argument <argnumber> must not be null"},
    {40 * 256 + 23, "argument <argnumber> must be a single character; found \"<value>\""},
    {40 * 256 + 24, "argument 1 must be a binary string; found \"<value>\""},
    {40 * 256 + 25, "argument 1 must be a hexadecimal string; found \"<value>\""},
    {40 * 256 + 26, "argument 1 must be a valid symbol; found \"<value>\""},
    {40 * 256 + 27, "argument 1 must be a valid stream name; found \"<value>\""},
    {40 * 256 + 28,
     "argument <argnumber>, option must start with one of \"<optionslist>\"; found \"<value>\""},
    {40 * 256 + 29, "conversion to format \"<value>\" is not allowed"},
    {40 * 256 + 31, "argument 1 (\"<value>\") must not exceed 100000"},
    {40 * 256 + 32,
     "the difference between argument 1 (\"<value>\") and argument 2 (\"<value>\") must not exceed 100000"},
    {40 * 256 + 33,
     "argument 1 (\"<value>\") must be less than or equal to argument 2 (\"<value>\")"},
    {40 * 256 + 34,
     "argument 1 (\"<value>\") must be less than or equal to the number of lines in the program (<sourceline()>)"},
    {40 * 256 + 35, "argument 1 cannot be expressed as a whole number; found \"<value>\""},
    {40 * 256 + 36, "argument 1 must be the name of a variable in the pool; found \"<value>\""},
    {40 * 256 + 37, "argument 3 must be the name of a pool; found \"<value>\""},
    {40 * 256 + 38, "argument <argnumber> is not large enough to format \"<value>\""},
    {40 * 256 + 39, "argument 3 is not zero or one; found \"<value>\""},
    {40 * 256 + 41,
     "argument <argnumber> must be within the bounds of the stream; found \"<value>\""},
    {40 * 256 + 42, "argument 1; cannot position on this stream; found \"<value>\""},
    {41 * 256 + 0, "Bad arithmetic conversion"},
    {41 * 256 + 1,
     "Non-numeric value (\"<value>\") to left of arithmetic operation \"<operator>\""},
    {41 * 256 + 2,
     "Non-numeric value (\"<value>\") to right of arithmetic operation \"<operator>\""},
    {41 * 256 + 3, "Non-numeric value (\"<value>\") used with prefix operator \"<operator>\""},
    {41 * 256 + 4, "Value of TO expression in DO instruction must be numeric; found \"<value>\""},
    {41 * 256 + 5, "Value of BY expression in DO instruction must be numeric; found \"<value>\""},
    {41 * 256 + 6,
     "Value of control variable expression of DO instruction must be numeric; found \"<value>\""},
    {41 * 256 + 7, "Exponent exceeds Exponent Digits limit; found \"<value>\""},
    {42 * 256 + 0, "Arithmetic overflow/underflow"},
    {42 * 256 + 1,
     "Arithmetic overflow detected at \"<value> <operation> <value>\"; exponent of result requires more than #Limit_ExponentDigits 'digits"},
    {42 * 256 + 2,
     "Arithmetic underflow detected at \"<value> <operation> <value>\"; exponent of result requires more than #Limit_ExponentDigits 'digits"},
    {42 * 256 + 3, "Arithmetic overflow; divisor must not be zero"},
    {43 * 256 + 0, "Routine not found"},
    {43 * 256 + 1, "Could not find routine \"<name>\""},
    {44 * 256 + 0, "Function did not return data"},
    {44 * 256 + 1, "No data returned from function \"<name>\""},
    {45 * 256 + 0, "No data specified on function RETURN"},
    {45 * 256 + 1,
     "Data expected on RETURN instruction because routine \"<name>\" was called as a function"},
    {46 * 256 + 0, "Invalid variable reference"},
    {46 * 256 + 1, "Extra token (\"<token>\") found in variable reference; \")\" expected"},
    {47 * 256 + 0, "Unexpected label"},
    {47 * 256 + 1, "INTERPRET data must not contain labels; found \"<name>\""},
    {48 * 256 + 0, "Failure in system service"},
    {48 * 256 + 1, "Failure in system service: <description>"},
    {49 * 256 + 0, "Interpretation Error"},
    {49 * 256 + 1, "Interpretation Error: <description>"},
    {50 * 256 + 0, "Unrecognized reserved symbol"},
    {50 * 256 + 1, "Unrecognized reserved symbol \"<token>\""},
    {51 * 256 + 0, "Invalid function name"},
    {51 * 256 + 1, "Unquoted function names must not end with a period; found \"<token>\""},
    {52 * 256 + 0, "Result returned by \"<name>\" is longer than #Limit_String 'characters"},
    {53 * 256 + 0, "Invalid option"},
    {53 * 256 + 1, "Variable reference expected after STREAM keyword; found \"<token>\""},
    {53 * 256 + 2, "Variable reference expected after STEM keyword; found \"<token>\""},
    {53 * 256 + 3,
     "Argument to STEM must have one period, as its last character; found \"<name>\""},
    {54 * 256 + 0, "Invalid STEM value"},
    {54 * 256 + 1,
     "For this STEM APPEND, the value of \"<name>\" must be a count of lines; found: \"<value>\""},
    {55 * 256 + 0, "DB Error"},
    {55 * 256 + 1, "Database is not openned"},
    {55 * 256 + 2, "Field not found"},
    {57 * 256 + 0, "Cannot open file"},
    {58 * 256 + 0, "File not found"},
    {59 * 256 + 0, "File not opened"},
};
// The count is taken from the array itself, so a new row needs no second edit. It has to be
// computed here, where the array's size is known, because the header declares errortext without a
// bound and sizeof cannot be applied to it there.
const int errortextRows = (int)(sizeof errortext / sizeof errortext[0]);

// Finds the row by binary search, which works only while errortext stays in ascending key order: a
// row added out of order may be missed, or may hide its neighbours. The sub-numbers have gaps, so
// a number in range can still have no row; 40.1 is followed by 40.3, and asking for 40.2 gives
// null. The pointer returned is to a string literal, which stays valid for the whole run and must
// not be freed or written to.
const char* Lerrorrow(int errn, int subno) {
  // keys are 16 bits: other numbers must find nothing rather than wrap into another row
  if (errn < 0 || errn > 255 || subno < 0 || subno > 255) return nullptr;
  // The same formula as in the rows: 40.11 becomes 40 * 256 + 11 = 10251. With both parts limited
  // to 255 the largest key is 65535, which still fits the 16-bit key field, and no two pairs share
  // a key.
  unsigned key = (unsigned)errn * 256 + (unsigned)subno;
  // Both bounds are inclusive. They are signed because high can reach -1: for 0.0 the key is 0,
  // below the first row's key of 1, so the search narrows to row 0 and then sets high to -1, which
  // ends the loop. An unsigned high would wrap round to a huge index instead.
  int low = 0, high = errortextRows - 1;
  while (low <= high) {
    int mid = (low + high) / 2;
    // Widened from 16 bits, so that the comparisons below are between two unsigned values of the
    // same width.
    unsigned k = errortext[mid].key;
    if (k == key) return errortext[mid].text;
    // Row mid has been ruled out by now, so both branches leave it out of the next range. That
    // makes the range shrink on each pass and guarantees that the loop ends.
    if (k < key)
      low = mid + 1;
    else
      high = mid - 1;
  }
  // The numbers were in range but the table has no such row, as with 40.2 or with error 11, which
  // has no rows at all. Callers test for null, so this is an ordinary outcome and not an error of
  // its own.
  return nullptr;
}

// This form does no substitution: 16.1 comes back as Label "<name>" not found, with the marker
// still in it. Use one of the overloads with inserts for text that is meant to be read by a user.
void Lerrortext(Lstr* result, int errn, int subno) {
  // Emptying first means that an unknown number leaves an empty string and not the previous
  // contents. Lscpy with null also gives the record a buffer if it had none and sets its type to
  // string.
  Lscpy(result, nullptr);
  if (const char* t = Lerrorrow(errn, subno)) Lscpy(result, t);
}

void Lerrortext(Lstr* result, int errn, int subno, const Lstr* const* inserts, int ninserts) {
  const char* t = Lerrorrow(errn, subno);
  if (!t) {
    // The result is emptied here too, since the caller may be reusing a record. Lstderr depends on
    // this: it takes a length of zero to mean that the number is unknown.
    Lscpy(result, nullptr);
    return;
  }
  Ltemp out;  // built apart, so that the result may also be one of the inserts
  Lstr* msg = out;
  // Puts the scratch record into a known state, an empty string with a buffer, before the first
  // append. The final copy can then read msg->buf even if nothing has been added to it.
  Lscpy(msg, nullptr);
  // Counts the markers passed, not the inserts used; the two differ when the list is short or
  // holds a null.
  int next = 0;
  for (;;) {
    const char* lt = std::strchr(t, '<');
    // The closing bracket is looked for only from the opening one onwards, so a ">" standing
    // earlier in the text is kept as ordinary text.
    const char* gt = lt ? std::strchr(lt, '>') : nullptr;
    // Texts without markers leave on the first pass, and the append after the loop then copies
    // them whole. A "<" that is never closed is kept in the same way.
    if (!gt) break;  // no complete marker left
    // The literal piece runs from t up to, but not including, the "<". Its length may be zero,
    // which Lbcat accepts.
    Lbcat(msg, t, (uint64_t)(lt - t));
    // This test keeps the read within the list when there are more markers than inserts; the
    // marker is then dropped and nothing put in its place. With ninserts 0 the array is never
    // read, so inserts may be null in that case.
    if (next < ninserts) {
      const Lstr* v = inserts[next];
      // A null entry leaves its marker blank but still uses up that position, so a caller can skip
      // one value without shifting the ones after it.
      if (v) {
        // The view supplies the text of a number without changing the insert, which is only read.
        // For a number, text.p points into the view's own storage, so the view has to live until
        // Lbcat has copied the bytes.
        Lview text(v);
        Lbcat(msg, text.p, text.n);
      }
    }
    // Advances for each marker, whether or not anything was inserted, which keeps later inserts
    // lined up with their own markers.
    next++;
    // Scanning goes on in the stored text and never in the inserted bytes, so an insert that
    // itself contains "<x>" appears as it is and uses up no further insert.
    t = gt + 1;
  }
  // Adds what follows the last marker. For 16.1 with the insert FOO the pieces are: Label ", then
  // FOO, then " not found. The tail is empty when the text ends in a marker, as in 2.1.
  Lbcat(msg, t, std::strlen(t));
  // The first write to result on this path, made once the last insert has been read. Lbcpy also
  // makes it a string, whatever type it held before, but adds no terminating zero, so the text
  // must be read by its length.
  Lbcpy(result, msg->buf, msg->len);
}

// An empty list here is not the same as giving no list: with {} the text of 16.1 becomes Label ""
// not found, while the overload without inserts keeps the marker.
void Lerrortext(Lstr* result, int errn, int subno, std::initializer_list<const Lstr*> inserts) {
  // The array behind the initializer list lasts only until the caller's full expression ends. That
  // is enough, because the function called here uses the pointers during the call and does not
  // store them.
  Lerrortext(result, errn, subno, inserts.begin(), (int)inserts.size());
}

// Serves as the hook from the start and whenever Linit is given null, and is reached through
// Lraisev. As it ends the process, the abort that follows the hook call in Lraisev is not reached
// when this hook is in place.
void Lstderr(int errn, int subno, const Lstr* const* inserts, int ninserts) {
  std::fflush(stdout);  // what the program printed comes before the message
  {
    // The inner block ends the life of msg before std::exit is called, since std::exit does not
    // unwind the stack and destructors of locals still in scope would not run.
    Ltemp msg;
    Lerrortext(msg, errn, subno, inserts, ninserts);
    // Zero length can only mean a missing row: each stored text has words outside its markers, so
    // a known message is never empty, even when no inserts were given.
    if (msg->len) {
      // Appending nothing leaves the length as it is but makes Lbcat write a zero byte after the
      // last character. The %s below needs that byte, and the Lbcpy that filled msg does not
      // supply it.
      Lbcat(msg, "", 0);  // terminated
      // Sub-number 0 is the general message of an error and is shown without a sub-number, as in
      // "Error 5: System resources exhausted"; a specific one reads "Error 42.3: Arithmetic
      // overflow; divisor must not be zero".
      if (subno)
        std::fprintf(stderr, "Error %d.%d: %s\n", errn, subno, msg->buf);
      else
        std::fprintf(stderr, "Error %d: %s\n", errn, msg->buf);
    } else {
      // Both numbers are printed just as they were passed, including ones outside 0..255, because
      // here they are the only clue to what was raised.
      std::fprintf(stderr, "Ooops unknown error %d.%d!!!\n", errn, subno);
    }
  }
  // Pushes the message out before std::exit starts running exit handlers and static destructors.
  std::fflush(stderr);
  // The error number becomes the exit status, so error 40 ends with status 40. POSIX systems hand
  // only the low 8 bits to the parent process, which is enough for the table's own numbers, 0 to
  // 59. The call does not return, as the [[noreturn]] in the header promises.
  std::exit(errn);
}
