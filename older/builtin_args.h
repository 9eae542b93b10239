// Argument helpers shared by the built-in handlers (builtins.cpp, builtins2.cpp): argument
// counts, whole-number arguments, pads and option letters.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace bi {

// JEV842 unless min <= count <= max.
void needArgs(int count, int min, int max);

// The argument at index, or an empty string beyond the count.
const std::string& argAt(int count, const std::string* args, int index);

// True when the argument exists and is not empty (an empty argument counts as omitted).
bool given(int count, const std::string* args, int index);

// A count, position or length: a whole number (JEV827 otherwise) of the 16-bit range, at least
// min (JEV842 otherwise).
int wholeArg(const std::string& text, int min);

// The same for the arguments that use all 32 bits (RANDOM).
int32_t whole32(const std::string& text);

// The first character of a pad argument, a blank when it is omitted or empty.
char padArg(int count, const std::string* args, int index);

// The first letter of an option, folded to lower case; 0 for an empty one.
char optionLetter(std::string_view text);

// Case-blind comparison of a called name with a lower-case one.
bool nameIs(std::string_view called, std::string_view lower);

// JEV825 with a blank insert when a result of this many bytes cannot be made.
void checkResultSize(uint64_t bytes);

// Decimal text of a signed value.
std::string number(int64_t value);
// The same, written into out.
void putNumber(std::string& out, int64_t value);

}  // namespace bi
