// galliard's decimal arithmetic: numbers held as digit strings, computed at NUMERIC DIGITS
// (1 to 9) and printed in scientific or engineering notation; also whole-number parsing.
// It knows nothing of variables or tokens; it fails only through raiseMessage (message.h).
//
// How callers pass the numeric settings: the executor keeps one NumSettings per routine level
// (saved and restored around calls) and passes it by reference to every operation. Nothing
// here keeps a setting between calls, and every work buffer lives on the caller's stack and is
// sized for the largest DIGITS, so a routine that returns with another DIGITS can never leave
// a work area too small for its caller.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// A plain integer (optional sign, digits only) of at most maxDigits significant digits: the
// operands of the fast paths, which give exactly the text the digit-string path would.
inline bool plainInteger(std::string_view t, int maxDigits, int64_t& value) {
  const char* p = t.data();
  const char* end = p + t.size();
  if (p == end) return false;
  bool negative = false;
  if (*p == '-' || *p == '+') {
    negative = *p == '-';
    if (++p == end) return false;
  }
  while (p < end && *p == '0') ++p;
  if (end - p > maxDigits) return false;
  int64_t v = 0;
  for (; p < end; ++p) {
    auto d = static_cast<unsigned>(static_cast<unsigned char>(*p) - '0');
    if (d > 9) return false;
    v = v * 10 + d;
  }
  value = negative ? -v : v;
  return true;
}

constexpr int kMaxDigits = 9;  // NUMERIC DIGITS is 1 to kMaxDigits
constexpr int64_t kMaxExponent = 999999999;  // largest exponent magnitude of any number

enum NumForm { numScientific = 0, numEngineering = 1 };

// NUMERIC DIGITS, FUZZ and FORM of one routine level. The NUMERIC instruction keeps
// 1 <= digits <= 9 and 0 <= fuzz < digits.
struct NumSettings {
  int digits = 9;
  int fuzz = 0;
  int form = numScientific;
};

// Operation codes (the same numbers serve trace and dispatch in the evaluator).
enum NumOp {
  numAdd = 1,
  numSubtract = 2,
  numMultiply = 4,
  numDivide = 8,  // "/"
  numIntDivide = 16,  // "%"
  numCompare = 32,  // the subtraction behind a comparison
  numRemainder = 64,  // "//"
};

// Digit buffer of a number record: room for the widest intermediate (a sum or product of two
// operands of kMaxDigits + 1 digits, a remainder with its dividend's digits) with margin.
constexpr int kNumBuffer = 48;

// A parsed number: value = digits x 10^exponent. The exponent is kept in 64 bits so that no
// sum of exponents can overflow; results are checked against kMaxExponent when printed.
struct NumRecord {
  int count = 1;  // significant digits held (at least 1)
  int sign = 0;  // 1, -1, or 0 for the value zero
  int64_t exponent = 0;  // power of ten of the last digit
  char digit[kNumBuffer] = {'0'};  // '0'-'9', most significant first, no leading zeros
};

// The text of an arithmetic result. Every result printed at DIGITS <= 9 fits, so operators
// never touch the heap.
struct NumText {
  static constexpr int kCapacity = 32;
  char text[kCapacity];
  int length = 0;
  std::string_view view() const { return {text, static_cast<size_t>(length)}; }
  std::string str() const { return std::string(view()); }
};

// The text of the last sum worked in binary and the number that text reads as (sign, digits
// with the zeros written after them, power of ten): the run keeps it (state.h), addNum reads a
// running total from it instead of its digits. length 0: none.
struct SumMemo {
  char text[NumText::kCapacity];
  int length = 0;
  int sign = 0;
  int count = 1;
  uint64_t coefficient = 0;
  int64_t exponent = 0;
};

// Layout of FORMAT and TRUNC. before, after and expp: 0 means not given; after and expp take
// -1 for an explicit 0. expt is the exponent threshold (FORMAT passes DIGITS when omitted).
struct NumFormatSpec {
  int before = 0;
  int after = 0;
  int expp = 0;
  int expt = 9;
  bool truncate = false;  // TRUNC: drop fraction digits instead of rounding
};

// Records digits as NUMERIC DIGITS when it is 1 to kMaxDigits; false (settings unchanged)
// otherwise. The executor checks FUZZ and reports JEV855 itself.
bool numInit(NumSettings& settings, long digits);

// Parses text into out with precision + 1 significant digits kept (further digits truncate);
// false when the text is not a number. An exponent beyond kMaxExponent raises JEV852.
bool parseNum(std::string_view text, int precision, NumRecord& out);

// Formats a record as an arithmetic result at the settings' DIGITS and FORM (rounding it when
// it holds more digits). JEV852 when the printed exponent exceeds kMaxExponent.
NumText numResult(const NumSettings& settings, NumRecord value);

// The operators. Non-numbers raise JEV827, a zero divisor JEV846, a too large exponent JEV852.
// addNum takes numAdd or numSubtract; divNum takes numDivide, numIntDivide or numRemainder.
NumText addNum(const NumSettings& settings, std::string_view a, std::string_view b, int op);
// addNum by the digit strings alone, without the binary shortcuts (which must give the same).
NumText addNumByDigits(const NumSettings& settings, std::string_view a, std::string_view b,
                       int op);
NumText mulNum(const NumSettings& settings, std::string_view a, std::string_view b);
NumText divNum(const NumSettings& settings, std::string_view a, std::string_view b, int op);
NumText powNum(const NumSettings& settings, std::string_view base, std::string_view exponent);

// -1, 0 or 1 for a < b, a = b, a > b at DIGITS - FUZZ; 99 when either is not a number.
int compNum(const NumSettings& settings, std::string_view a, std::string_view b);

// The built-ins' helpers. numFormat (FORMAT, TRUNC) returns false when the text is not a
// number or the layout cannot hold it (before too small, a negative value): the caller then
// reports JEV842. numNormalize gives the number as an arithmetic result (ABS with absolute,
// MIN and MAX without); false for a non-number. numSign: -1, 0, 1, or 99 for a non-number.
bool numFormat(const NumSettings& settings, std::string_view number, const NumFormatSpec& spec,
               std::string& out);
bool numNormalize(const NumSettings& settings, std::string_view number, bool absolute,
                  NumText& out);
int numSign(const NumSettings& settings, std::string_view number);

// 0 for a whole number at the given precision, 2 for one with a nonzero fraction (or too many
// digits to be whole), 3 for a non-number (DATATYPE and DO).
int checkWhole(std::string_view text, int digits);

// Text to a signed 32-bit whole number (blanks around, an optional sign, digits only); false
// when anything else is there or the value does not fit 32 bits.
bool parseWhole(std::string_view text, int32_t& out);

// parseWhole, or JEV827 with the text as insert.
int32_t wholeNumber(std::string_view text);

// Writes value in decimal at buffer (at least 12 bytes) with a terminating NUL; returns the
// position of the NUL so that callers can append.
char* longToText(int32_t value, char* buffer);
