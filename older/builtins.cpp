// galliard's built-in table, its lookup, the argument helpers and the string and word
// functions. Numbers, settings, date and time, console and streams are in builtins2.cpp.
#include "older/builtins.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "older/builtin_args.h"
#include "older/decimal.h"
#include "older/message.h"

// Handlers defined in builtins2.cpp.
#define BUILTIN(fn) void fn(std::string_view, int, const std::string*, std::string&)
// The declarations stand outside the unnamed namespace below, since a handler declared inside it
// would have internal linkage and could not be found in another source file. Handlers share one
// signature so that the table can hold them side by side: the name as called, the argument count,
// the arguments and the result to fill.
BUILTIN(R_Ask);
BUILTIN(R_Directory);
BUILTIN(R_Size);
BUILTIN(R_Seek);
BUILTIN(R_Read);
BUILTIN(R_Write);
BUILTIN(R_Finish);
BUILTIN(R_Queued);
BUILTIN(R_Dirscan);
BUILTIN(R_Date);
BUILTIN(R_Time);
BUILTIN(R_Value);
BUILTIN(R_Getenv);
BUILTIN(R_Linein);
BUILTIN(R_Lines);
BUILTIN(R_Symbol);
BUILTIN(R_Datatype);
BUILTIN(R_Trace);
BUILTIN(R_C2d);
BUILTIN(R_Digits);
BUILTIN(R_Fuzz);
BUILTIN(R_Form);
BUILTIN(R_Format);
BUILTIN(R_MinMax);
BUILTIN(R_SignAbs);
BUILTIN(R_Trunc);
BUILTIN(R_Random);
BUILTIN(R_Address);
BUILTIN(R_Ver);
BUILTIN(R_Extloaded);
BUILTIN(R_Galres);
#undef BUILTIN

namespace {

using bi::argAt;
using bi::given;
using bi::needArgs;
using bi::padArg;
using bi::wholeArg;

// The limit is 67108864 bytes, and a result of exactly that size still passes. The type is 64 bits
// wide, so sizes can be multiplied or added before the comparison without wrapping.
constexpr uint64_t kMaxResult = uint64_t{64} << 20;  // larger results are JEV825

void R_Length(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 1, 1);
  bi::putNumber(result, static_cast<int64_t>(args[0].size()));
}

// s from its n-th character, cut or padded to length.
std::string padded(std::string_view s, size_t from, size_t length, char pad) {
  bi::checkResultSize(length);
  std::string out;
  // substr throws when from lies beyond the end of s, so such a start leaves out empty and the
  // result is all pads. With "abc", from 1, length 5 and pad '.', the result is "bc...".
  if (from < s.size()) out = s.substr(from, length);
  out.resize(length, pad);
  return out;
}

// The same, written into out (which is not s).
void padInto(std::string& out, std::string_view s, size_t from, size_t length, char pad) {
  bi::checkResultSize(length);
  if (from < s.size()) {
    // This form of assign takes a raw pointer and checks no bounds, so the count is cut to what s
    // still holds: "abc" from 1 with length 5 takes 2 characters, and resize adds 3 pads.
    size_t taken = std::min(length, s.size() - from);
    out.assign(s.data() + from, taken);
  } else {
    out.clear();
  }
  out.resize(length, pad);
}

void R_Substr(std::string_view, int count, const std::string* args, std::string& result) {
  // The high upper bound lets extra arguments through; those after the fourth are ignored.
  needArgs(count, 2, 99);
  const std::string& s = args[0];
  size_t n = static_cast<size_t>(wholeArg(args[1], 1));
  // Without a length the rest of the string is taken: for "abcdef" and n = 3 that is 6 - 3 + 1 =
  // 4, giving "cdef". A start past the end gives 0, because the unsigned subtraction would
  // otherwise wrap.
  size_t length = n <= s.size() ? s.size() - n + 1 : 0;
  if (given(count, args, 2)) length = static_cast<size_t>(wholeArg(args[2], 0));
  padInto(result, s, n - 1, length, padArg(count, args, 3));
}

void R_Reverse(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 1, 1);
  result.assign(args[0].rbegin(), args[0].rend());
}

void R_Strip(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 1, 3);
  const std::string& s = args[0];
  char option = bi::optionLetter(argAt(count, args, 1));
  result = s;
  // A character argument given as the empty string strips nothing.
  if (count >= 3 && args[2].empty()) return;
  // The test is on count rather than given(), because here an empty argument differs from an
  // omitted one: only the omitted one means a blank.
  char c = count >= 3 ? args[2][0] : ' ';
  size_t first = 0, last = s.size();
  // Only 't' skips the leading side and only 'l' the trailing side, so any other letter, or no
  // option, strips both.
  if (option != 't')
    while (first < last && s[first] == c) ++first;
  // The bound is first, not 0: in a string made up of c alone, first has already reached the end,
  // and the two must meet there for an empty result.
  if (option != 'l')
    while (last > first && s[last - 1] == c) --last;
  result = s.substr(first, last - first);
}

// The blank-delimited words of s as {start, length} pairs.
struct Word {
  size_t start, length;
};
// Only the blank separates words; a tab counts as part of a word. The pairs are offsets, so they
// are meaningful only together with the same text: "  ab c" gives {2,2} and {5,1}.
std::vector<Word> splitWords(std::string_view s) {
  std::vector<Word> words;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && s[i] == ' ') ++i;
    // Trailing blanks end here; without this test they would add a word of length 0.
    if (i == s.size()) break;
    size_t start = i;
    while (i < s.size() && s[i] != ' ') ++i;
    words.push_back({start, i - start});
  }
  return words;
}

// Leading and trailing blanks vanish and each run between words becomes n pads: "a  bc" with n = 2
// and '-' gives "a--bc", and n = 0 joins the words.
std::string spaced(std::string_view s, size_t n, char pad) {
  std::vector<Word> words = splitWords(s);
  uint64_t size = 0;
  // A gap is counted after the last word too, so the sum is an upper bound, n above the real size.
  for (const Word& w : words) size += w.length + n;
  bi::checkResultSize(size);
  std::string out;
  for (size_t k = 0; k < words.size(); ++k) {
    if (k) out.append(n, pad);
    out.append(s.substr(words[k].start, words[k].length));
  }
  return out;
}

void R_Space(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 1, 3);
  size_t n = given(count, args, 1) ? static_cast<size_t>(wholeArg(args[1], 0)) : 1;
  result = spaced(args[0], n, padArg(count, args, 2));
}

// LEFT and RIGHT: RIGHT is LEFT of the reversed string, reversed back.
void R_LeftRight(std::string_view name, int count, const std::string* args, std::string& result) {
  needArgs(count, 2, 3);
  size_t length = static_cast<size_t>(wholeArg(args[1], 0));
  char pad = padArg(count, args, 2);
  // One handler serves both names, so the first letter of the name as called decides, in either
  // case.
  if (bi::nameIs(name.substr(0, 1), "r")) {
    // The last length characters, pads in front of a shorter string.
    bi::checkResultSize(length);
    const std::string& s = args[0];
    if (length <= s.size()) {
      result.assign(s.data() + (s.size() - length), length);
    } else {
      // RIGHT("7", 3, "0") puts 3 - 1 = 2 pads in front and gives "007".
      result.assign(length - s.size(), pad);
      result += s;
    }
  } else {
    padInto(result, args[0], 0, length, pad);
  }
}

// POS(needle, haystack), INDEX(haystack, needle) and LASTPOS(needle, haystack).
void R_Pos(std::string_view name, int count, const std::string* args, std::string& result) {
  needArgs(count, 2, 99);
  char first = bi::optionLetter(name);
  // INDEX takes its first two arguments in the opposite order from POS and LASTPOS, so they are
  // swapped here and the search below is the same for all three.
  const std::string& needle = first == 'i' ? args[1] : args[0];
  const std::string& haystack = first == 'i' ? args[0] : args[1];
  bool last = first == 'l';
  size_t start = given(count, args, 2) ? static_cast<size_t>(wholeArg(args[2], 1))
                                       : (last ? haystack.size() : 1);
  size_t found = 0;
  // An empty needle or haystack reports 0. The test also keeps the default start of LASTPOS, the
  // haystack size, at 1 or more, so that subtracting 1 below cannot wrap.
  if (!needle.empty() && !haystack.empty() && needle.size() <= haystack.size()) {
    if (last) {
      // rfind takes the last index at which a match may begin. LASTPOS("a", "banana", 3) starts at
      // index 2, finds index 1 and returns 2; a start past the end is cut to the end.
      size_t from = std::min(start, haystack.size()) - 1;
      size_t at = haystack.rfind(needle, from);
      if (at != std::string::npos) found = at + 1;
    } else if (start <= haystack.size()) {
      size_t at = haystack.find(needle, start - 1);
      if (at != std::string::npos) found = at + 1;
    }
  }
  bi::putNumber(result, static_cast<int64_t>(found));
}

void R_Copies(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 2, 2);
  int n = wholeArg(args[1], 0);
  // The product is checked before reserve asks for the memory.
  bi::checkResultSize(static_cast<uint64_t>(args[0].size()) * static_cast<uint64_t>(n));
  result.clear();
  result.reserve(args[0].size() * n);
  for (int k = 0; k < n; ++k) result += args[0];
}

void R_Center(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 2, 3);
  const std::string& s = args[0];
  size_t length = static_cast<size_t>(wholeArg(args[1], 0));
  char pad = padArg(count, args, 2);
  if (s.size() >= length) {
    // A string that is too long loses characters on both sides, the odd one on the right: "abcdef"
    // at length 3 skips (6 - 3) / 2 = 1 and gives "bcd".
    result = s.substr((s.size() - length) / 2, length);
  } else {
    // An odd pad goes to the right: "ab" at length 5 gets 1 pad before and 5 - 2 - 1 = 2 after.
    size_t left = (length - s.size()) / 2;
    result.assign(left, pad);
    result += s;
    result.append(length - s.size() - left, pad);
  }
}

void R_Words(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 1, 1);
  result = bi::number(static_cast<int64_t>(splitWords(args[0]).size()));
}

// WORDINDEX and WORDLENGTH.
void R_WordIndex(std::string_view name, int count, const std::string* args, std::string& result) {
  needArgs(count, 2, 2);
  size_t n = static_cast<size_t>(wholeArg(args[1], 1));
  std::vector<Word> words = splitWords(args[0]);
  // The value stays 0 when there is no n-th word. For "a  bc" and n = 2, WORDINDEX gives 4, the
  // position counted from 1, and WORDLENGTH gives 2.
  size_t value = 0;
  if (n <= words.size())
    value = bi::nameIs(name, "wordlength") ? words[n - 1].length : words[n - 1].start + 1;
  result = bi::number(static_cast<int64_t>(value));
}

// WORD, SUBWORD and DELWORD. The gathered words are copied whole: there is no fixed work area
// that long phrases could overrun or be cut to.
void R_Subword(std::string_view name, int count, const std::string* args, std::string& result) {
  bool isWord = bi::nameIs(name, "word");
  bool isDel = bi::nameIs(name, "delword");
  needArgs(count, 2, isWord ? 2 : 3);
  const std::string& s = args[0];
  size_t n = static_cast<size_t>(wholeArg(args[1], 1));
  std::vector<Word> words = splitWords(s);
  size_t wanted = isWord ? 1 : words.size();
  // The minimum of 1 keeps lastWord at n or above, so the last word taken never lies before the
  // first.
  if (given(count, args, 2)) wanted = static_cast<size_t>(wholeArg(args[2], 1));
  // This also covers a string without words, so words[n - 1] below always exists.
  if (n > words.size()) {
    result = isDel ? s : std::string();
    return;
  }
  // SUBWORD("a b c d", 2, 2) has lastWord = 3 and returns "b c", from the start of word 2 to the
  // end of word 3. The blanks between them are kept as they stand.
  size_t lastWord = std::min(words.size(), n - 1 + wanted);  // one past the last taken
  size_t from = words[n - 1].start;
  if (isDel) {
    // Up to the next word after the last removed, or the end of s.
    size_t to = lastWord < words.size() ? words[lastWord].start : s.size();
    // DELWORD removes the blanks after the last deleted word but keeps those before the first: "a
    // b c d" without words 2 and 3 is "a " plus "d".
    result = s.substr(0, from) + s.substr(to);
  } else {
    const Word& w = words[lastWord - 1];
    result = s.substr(from, w.start + w.length - from);
  }
}

void R_Abbrev(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 2, 3);
  const std::string& information = args[0];
  const std::string& info = args[1];
  size_t length = given(count, args, 2) ? static_cast<size_t>(wholeArg(args[2], 0)) : info.size();
  // The length is the least number of characters info must have, not the number compared:
  // ABBREV("print", "pri", 2) is 1, with 4 it is 0. An info longer than information compares
  // unequal.
  bool yes;
  if (info.empty() && length == 0)
    yes = true;
  else
    yes = info.size() >= length && information.compare(0, info.size(), info) == 0;
  result = yes ? "1" : "0";
}

void R_Compare(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 2, 3);
  const std::string& a = args[0];
  const std::string& b = args[1];
  char pad = padArg(count, args, 2);
  size_t n = std::max(a.size(), b.size());
  // The shorter string is read as if extended with pads, so "ab" and "ab  " compare equal with the
  // default blank. The result is the first differing position, counted from 1.
  for (size_t k = 0; k < n; ++k) {
    char ca = k < a.size() ? a[k] : pad;
    char cb = k < b.size() ? b[k] : pad;
    if (ca != cb) {
      result = bi::number(static_cast<int64_t>(k + 1));
      return;
    }
  }
  result = "0";
}

// INSERT and OVERLAY: new (cut or padded to length) placed after n characters of target; OVERLAY
// replaces as many characters of target as it puts in.
void placeString(int count, const std::string* args, std::string& result, bool overlay) {
  needArgs(count, 2, 5);
  const std::string& fresh = args[0];
  const std::string& target = args[1];
  size_t n = overlay ? 1 : 0;
  if (given(count, args, 2)) n = static_cast<size_t>(wholeArg(args[2], overlay ? 1 : 0));
  // OVERLAY is given a position and INSERT a count of characters to keep in front. After this step
  // n is that count for both.
  if (overlay) --n;
  size_t length = given(count, args, 3) ? static_cast<size_t>(wholeArg(args[3], 1)) : fresh.size();
  char pad = padArg(count, args, 4);
  bi::checkResultSize(static_cast<uint64_t>(target.size()) + n + length);
  std::string out = target.substr(0, std::min(n, target.size()));
  // When target is shorter than n, the gap up to the new text is filled with pads.
  out.resize(n, pad);
  out += padded(fresh, 0, length, pad);
  // INSERT("XY", "abcd", 2) resumes at 2 and gives "abXYcd"; OVERLAY with the same arguments has n
  // = 1, resumes at 1 + 2 = 3 and gives "aXYd".
  size_t rest = overlay ? n + length : n;
  if (rest < target.size()) out += target.substr(rest);
  result = std::move(out);
}

void R_Insert(std::string_view, int count, const std::string* args, std::string& result) {
  placeString(count, args, result, false);
}

void R_Overlay(std::string_view, int count, const std::string* args, std::string& result) {
  placeString(count, args, result, true);
}

void R_Delstr(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 2, 3);
  const std::string& s = args[0];
  size_t n = static_cast<size_t>(wholeArg(args[1], 1));
  size_t length = std::string::npos;
  if (given(count, args, 2)) length = static_cast<size_t>(wholeArg(args[2], 1));
  result = s;
  // erase throws for a start beyond the end, so s is then returned unchanged. A length that is
  // omitted or too large deletes to the end.
  if (n <= s.size()) result.erase(n - 1, length);
}

void R_Verify(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 2, 4);
  const std::string& s = args[0];
  const std::string& reference = args[1];
  char option = bi::optionLetter(argAt(count, args, 2));
  if (option != 0 && option != 'n' && option != 'm') badArguments();
  bool match = option == 'm';
  size_t start = given(count, args, 3) ? static_cast<size_t>(wholeArg(args[3], 1)) : 1;
  size_t found = 0;
  for (size_t k = start - 1; k < s.size(); ++k) {
    bool inReference = reference.find(s[k]) != std::string::npos;
    // With 'm' the first character found in reference ends the search, otherwise the first one
    // missing from it: VERIFY("123a", "0123456789") gives 4. If there is none, the result stays 0.
    if (inReference == match) {
      found = k + 1;
      break;
    }
  }
  bi::putNumber(result, static_cast<int64_t>(found));
}

void R_Wordpos(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 2, 3);
  size_t start = given(count, args, 2) ? static_cast<size_t>(wholeArg(args[2], 1)) : 1;
  std::string phrase = spaced(args[0], 1, ' ');
  std::string text = args[1];
  std::vector<Word> pw = splitWords(phrase);
  std::vector<Word> tw = splitWords(text);
  size_t found = 0;
  // A phrase without words would match at any start, so it is kept out and reports 0.
  if (!pw.empty()) {
    // The sum stands on the left because tw.size() - pw.size() would wrap when the phrase has more
    // words than the text. Words are compared one by one, so the number of blanks between them
    // does not matter.
    for (size_t k = start - 1; k + pw.size() <= tw.size() && !found; ++k) {
      bool same = true;
      for (size_t j = 0; j < pw.size() && same; ++j)
        same = std::string_view(phrase).substr(pw[j].start, pw[j].length) ==
               std::string_view(text).substr(tw[k + j].start, tw[k + j].length);
      if (same) found = k + 1;
    }
  }
  bi::putNumber(result, static_cast<int64_t>(found));
}

void R_Translate(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 1, 4);
  result = args[0];
  // Upper-casing depends on the count alone: a second argument, even an empty one, selects the
  // table form below.
  if (count == 1) {
    for (char& c : result)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return;
  }
  const std::string& tableo = argAt(count, args, 1);
  const std::string& tablei = argAt(count, args, 2);
  char pad = padArg(count, args, 3);
  for (char& c : result) {
    // The first occurrence in tablei counts when a character is repeated there. TRANSLATE("abc",
    // "12", "abc", ".") gives "12.", since 'c' has no partner in tableo.
    size_t k = tablei.find(c);
    if (k != std::string::npos) c = k < tableo.size() ? tableo[k] : pad;
  }
}

}  // namespace

// ---- Argument helpers ----

namespace bi {

// Handlers call this before they index args and read on right after it, so they depend on
// badArguments not returning.
void needArgs(int count, int min, int max) {
  if (count < min || count > max) badArguments();
}

const std::string& argAt(int count, const std::string* args, int index) {
  // The string is static because a reference to it is returned and must outlive the call.
  static const std::string empty;
  return index < count ? args[index] : empty;
}

bool given(int count, const std::string* args, int index) {
  return index < count && !args[index].empty();
}

// The 16-bit range is checked instead of taking the low 16 bits: a huge count is reported as a
// bad argument rather than silently wrapping to a small one.
int wholeArg(const std::string& text, int min) {
  // The usual argument, a few plain digits, is read directly.
  if (!text.empty() && text.size() <= 4) {
    // Four digits reach 9999 at most, so this path needs neither an overflow check nor the upper
    // limit. Short text with anything but digits, such as a sign, falls through to wholeNumber.
    int v = 0;
    size_t k = 0;
    for (; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k) v = v * 10 + (text[k] - '0');
    if (k == text.size()) {
      if (v < min) badArguments();
      return v;
    }
  }
  int32_t v = wholeNumber(text);
  if (v < min || v > 32767) badArguments();
  return static_cast<int>(v);
}

int32_t whole32(const std::string& text) { return wholeNumber(text); }

char padArg(int count, const std::string* args, int index) {
  return given(count, args, index) ? args[index][0] : ' ';
}

char optionLetter(std::string_view text) {
  if (text.empty()) return 0;
  char c = text[0];
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only called is folded, so lower must already be in lower case or its letters cannot match. The
// whole name is compared, which keeps "word" apart from "wordpos".
bool nameIs(std::string_view called, std::string_view lower) {
  if (called.size() != lower.size()) return false;
  for (size_t k = 0; k < called.size(); ++k) {
    char c = called[k];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lower[k]) return false;
  }
  return true;
}

void checkResultSize(uint64_t bytes) {
  if (bytes > kMaxResult) raiseMessage(825, " ");
}

std::string number(int64_t value) { return std::to_string(value); }

void putNumber(std::string& out, int64_t value) {
  // The longest value, -9223372036854775808, takes 20 characters. They are written from the end
  // backwards and need no terminator, as assign is given the length.
  char buffer[24];
  char* end = buffer + sizeof buffer;
  char* p = end;
  // The sign is removed in unsigned arithmetic, because negating the smallest int64_t would
  // overflow.
  uint64_t m = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  // The body runs at least once, so that 0 yields "0" and not an empty string.
  do {
    *--p = static_cast<char>('0' + m % 10);
    m /= 10;
  } while (m != 0);
  if (value < 0) *--p = '-';
  out.assign(p, static_cast<size_t>(end - p));
}

}  // namespace bi

// ---- The table ----

const BuiltinRow builtinTable[BUILTIN_COUNT] = {
    {"LENGTH", R_Length},
    {"SUBSTR", R_Substr},
    {"ASK", R_Ask},
    {"DIRECTORY", R_Directory},
    {"SIZE", R_Size},
    {"SEEK", R_Seek},
    {"READ", R_Read},
    {"WRITE", R_Write},
    {"FINISH", R_Finish},
    {"QUEUED", R_Queued},
    {"DIRSCAN", R_Dirscan},
    {"DATE", R_Date},
    {"TIME", R_Time},
    {"REVERSE", R_Reverse},
    {"STRIP", R_Strip},
    {"SPACE", R_Space},
    {"LEFT", R_LeftRight},
    {"RIGHT", R_LeftRight},
    {"POS", R_Pos},
    {"INDEX", R_Pos},
    {"LASTPOS", R_Pos},
    {"COPIES", R_Copies},
    {"CENTER", R_Center},
    {"CENTRE", R_Center},
    {"WORDS", R_Words},
    {"WORDLENGTH", R_WordIndex},
    {"SUBWORD", R_Subword},
    {"WORD", R_Subword},
    {"WORDINDEX", R_WordIndex},
    {"VALUE", R_Value},
    {"ABBREV", R_Abbrev},
    {"COMPARE", R_Compare},
    {"INSERT", R_Insert},
    {"OVERLAY", R_Overlay},
    {"DELSTR", R_Delstr},
    {"GETENV", R_Getenv},
    {"LINEIN", R_Linein},
    {"LINES", R_Lines},
    {"SYMBOL", R_Symbol},
    {"DATATYPE", R_Datatype},
    {"VERIFY", R_Verify},
    {"TRACE", R_Trace},
    {"DELWORD", R_Subword},
    {"WORDPOS", R_Wordpos},
    {"TRANSLATE", R_Translate},
    {"C2D", R_C2d},
    {"DIGITS", R_Digits},
    {"FUZZ", R_Fuzz},
    {"FORM", R_Form},
    {"FORMAT", R_Format},
    {"MIN", R_MinMax},
    {"MAX", R_MinMax},
    {"SIGN", R_SignAbs},
    {"ABS", R_SignAbs},
    {"TRUNC", R_Trunc},
    {"RANDOM", R_Random},
    {"ADDRESS", R_Address},
    {"VER", R_Ver},
    {"EXTLOADED", R_Extloaded},
    {"GALRES", R_Galres},
};

const BuiltinRow* lookupBuiltin(std::string_view name, bool quoted) {
  // The name lengths are worked out once, on the first call, so that most rows can be passed over
  // without comparing characters. The table must fill all BUILTIN_COUNT rows, as strlen reads the
  // name in each.
  static const auto lengths = [] {
    std::array<size_t, BUILTIN_COUNT> n{};
    for (int k = 0; k < BUILTIN_COUNT; ++k) n[k] = std::strlen(builtinTable[k].name);
    return n;
  }();
  for (int k = 0; k < BUILTIN_COUNT; ++k) {
    const BuiltinRow& row = builtinTable[k];
    size_t length = lengths[k];
    if (length != name.size()) continue;
    bool same = true;
    for (size_t i = 0; i < length && same; ++i) {
      char c = name[i];
      // An unquoted name is folded to match the upper-case table; a quoted one must match exactly,
      // so "length" in quotes is not found.
      if (!quoted && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      same = c == row.name[i];
    }
    if (same) return &row;
  }
  return nullptr;
}

// False means that no such built-in exists, and result is then untouched. Otherwise the handler
// starts with an empty result and receives the name as called, unfolded, which is why handlers
// shared by several names compare it without regard to case.
bool findBuiltin(std::string_view name, int count, const std::string* args, std::string& result,
                 bool quoted) {
  const BuiltinRow* row = lookupBuiltin(name, quoted);
  if (!row) return false;
  result.clear();
  row->handler(name, count, args, result);
  return true;
}

void badArguments() { raiseMessage(842); }
