// galliard's built-in functions of numbers, settings and variables, date and time, RANDOM,
// the console, the queues, the directory and the streams; and the run state they read.
#include <dirent.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "older/builtin_args.h"
#include "older/builtins.h"
#include "older/console.h"
#include "older/decimal.h"
#include "older/dictionary.h"
#include "older/driver.h"
#include "older/files.h"
#include "older/message.h"

using bi::argAt;
using bi::given;
using bi::needArgs;
using bi::number;

// ---- Run state ----

ClockReading localClock() {
  // One clock_gettime call supplies both the second and its fraction, so the two cannot disagree,
  // as two separate reads could.
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  std::tm t{};
  ::localtime_r(&now.tv_sec, &t);
  ClockReading r;
  // The tm structure counts years from 1900 and months from 0; the reading holds the full year and
  // months 1 to 12.
  r.year = t.tm_year + 1900;
  r.month = t.tm_mon + 1;
  r.day = t.tm_mday;
  r.weekday = t.tm_wday;
  r.hour = t.tm_hour;
  r.minute = t.tm_min;
  r.second = t.tm_sec;
  // Nanoseconds to hundredths, 0 to 99: 250000000 becomes 25.
  r.hundredths = static_cast<int>(now.tv_nsec / 10000000);
  return r;
}

ClockReading (*clockSource)() = localClock;
bool residentBuild = false;

namespace {

// The trace setting word while no trace module has installed its own: tracing off.
uint16_t noTraceBits() { return 0; }
// With no trace module installed, a new setting is dropped without an error.
void noTraceOption(std::string_view) {}

std::string keyboardLine(bool echo) {
  char buffer[133];  // the longest keyboard line (129 characters) with room to spare
  // The array's size is not passed along, so the array must stay larger than the longest line plus
  // its closing NUL.
  readInput(buffer, echo);
  return std::string(buffer);
}

// Input is waiting only when a read would deliver a byte: a file redirected to standard input
// at its end, or /dev/null, is readable for poll() but has nothing left.
bool keyWaiting() {
  // Pending output is pushed out first, so a program that prints a prompt and then polls for a key
  // has its prompt on the screen.
  std::fflush(stdout);
  struct stat st {};
  if (::fstat(STDIN_FILENO, &st) == 0 && S_ISREG(st.st_mode)) {
    // Moving by 0 from the current place reads the offset without changing it. A failed call gives
    // -1, which counts as nothing waiting.
    off_t at = ::lseek(STDIN_FILENO, 0, SEEK_CUR);
    return at >= 0 && at < st.st_size;
  }
  // Terminals and pipes report how many bytes can be read at once, and asking does not consume
  // them.
  int available = 0;
  if (::ioctl(STDIN_FILENO, FIONREAD, &available) == 0) return available > 0;
  return false;  // a device that cannot tell has nothing waiting
}

void sayText(std::string_view text, bool newLine) { sayLine(text, newLine); }

}  // namespace

// Filled by position: the order must follow the fields of BuiltinServices, from traceBits to
// queueCount.
BuiltinServices builtinServices = {noTraceBits, noTraceOption, keyboardLine, readKey,   keyWaiting,
                                   sayText,     Add_que,       Pull_que,     queueCount};

namespace {

// Indexed from 0, so users of a 1 to 12 month subtract one.
const char* const kMonths[12] = {"January",   "February", "March",    "April",
                                 "May",       "June",     "July",     "August",
                                 "September", "October",  "November", "December"};
// Starts with Sunday because tm_wday counts Sunday as 0.
const char* const kWeekdays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                  "Thursday", "Friday", "Saturday"};

// Formats into a fixed buffer. snprintf returns the length it wanted, not the length it stored, so
// the count is clamped: text of 120 characters yields its first 95, and a negative error return
// yields an empty string.
std::string format(const char* pattern, auto... values) {
  char buffer[96];
  int n = std::snprintf(buffer, sizeof buffer, pattern, values...);
  return std::string(buffer,
                     static_cast<size_t>(std::clamp(n, 0, static_cast<int>(sizeof buffer) - 1)));
}

// Plain ASCII ranges, so the answer does not change with the locale.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigitChar(char c) { return c >= '0' && c <= '9'; }
bool isSymbolChar(char c) {
  return isLetter(c) || isDigitChar(c) || c == '.' || c == '_' || c == '$' || c == '@' || c == '#';
}

// The clock reading of the current expression.
const ClockReading& currentReading() {
  // These are references into runState, so the assignments below outlast the call. While
  // evalCounter is unchanged, DATE and TIME share one reading, and a date and a time taken in one
  // expression cannot fall on two sides of midnight.
  ClockReading& reading = runState.reading;
  bool& haveReading = runState.haveReading;
  uint32_t& readAt = runState.readAt;
  // The flag is needed beside the counter: before the first reading, readAt may happen to equal
  // evalCounter.
  if (!haveReading || readAt != evalCounter) {
    haveReading = true;
    reading = clockSource();
    readAt = evalCounter;
  }
  return reading;
}

// Days before the month plus the day, with one more after February in a leap year: 5 March 2027 is
// 59 + 5 = 64, and 5 March 2028 is 65.
int dayOfYear(const ClockReading& r) {
  static const int before[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  int m = std::clamp(r.month, 1, 12);
  return before[m - 1] + r.day + ((r.year % 4 == 0 && m > 2) ? 1 : 0);
}

// Days since 1 March of year 0 (proleptic Gregorian): the elapsed clock counts across year ends.
int64_t dayNumber(const ClockReading& r) {
  // The year is taken to begin in March, so January and February belong to the year before and a
  // leap day falls at the very end, where it shifts no later month.
  int64_t y = r.year - (r.month <= 2 ? 1 : 0);
  // Subtracting 399 first makes the division round down for negative years too, which keeps yoe
  // within 0 to 399.
  int64_t era = (y >= 0 ? y : y - 399) / 400;
  int64_t yoe = y - era * 400;
  int64_t mp = (r.month + 9) % 12;
  // With March as month 0, the fraction gives the days before each month: April is 155 / 5 = 31
  // and May is 308 / 5 = 61.
  int64_t doy = (153 * mp + 2) / 5 + r.day - 1;
  int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 146097 is the number of days in 400 Gregorian years.
  return era * 146097 + doe;
}

// One running count of hundredths, so that TIME can subtract two readings taken on different days.
// The 64-bit day number carries the whole product into 64 bits.
int64_t hundredthsOf(const ClockReading& r) {
  return ((dayNumber(r) * 24 + r.hour) * 60 + r.minute) * 6000 + r.second * 100 + r.hundredths;
}

// One step of a linear congruential generator. Unsigned overflow is part of it: the product wraps
// modulo 2 to the 32nd.
uint32_t stepRandom(uint32_t state) { return state * 1664525u + 1u; }

// Bit 0 changes places with bit 31, bit 1 with bit 30, and so on: 1 becomes 80000000h.
uint32_t reverseBits(uint32_t v) {
  uint32_t out = 0;
  for (int k = 0; k < 32; ++k) {
    out = (out << 1) | (v & 1u);
    v >>= 1;
  }
  return out;
}

// The BIOS time-of-day tick count (18.2 a second since midnight) from the clock.
uint32_t clockTicks() {
  // Reads the clock directly and not through currentReading, so seeding RANDOM neither uses nor
  // fixes the reading that DATE and TIME share.
  ClockReading r = clockSource();
  int64_t centis = ((r.hour * 60 + r.minute) * 60 + r.second) * int64_t{100} + r.hundredths;
  // 1193182 / 65536 is the tick rate, and the extra 100 removes the hundredths: 01:00:00 is 360000
  // hundredths and gives 65543 ticks.
  return static_cast<uint32_t>(centis * 1193182 / (int64_t{65536} * 100));
}

bool isOption(std::string_view text, std::string_view lower) { return bi::nameIs(text, lower); }

// ---- Directory listing ----

bool wildMatch(std::string_view pattern, std::string_view name) {
  // Matches without recursion by remembering only the latest star and the place in the name where
  // its match begins. For A*C against ABCC, the star first takes nothing, then B, then BC, until
  // the pattern and the name end together.
  size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
  auto fold = [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); };
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || fold(pattern[p]) == fold(name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      // On a mismatch the latest star takes one more character and matching resumes just after it.
      // Earlier stars need no second try, since the latest one can absorb whatever they could.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // The name is used up here, so it matches only if nothing but stars was left in the pattern.
  return p == pattern.size();
}

// A DOS pattern: "NAME.*" also matches NAME without an extension, so "*.*" matches everything.
bool dosMatch(std::string_view pattern, std::string_view name) {
  if (wildMatch(pattern, name)) return true;
  if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
      name.find('.') == std::string_view::npos)
    return wildMatch(pattern.substr(0, pattern.size() - 2), name);
  return false;
}

// The name is kept apart from the finished line because the list is sorted by it.
struct DirLine {
  std::string name;
  std::string text;
};

// Splits the specification into directory and pattern, then builds one line of text for each entry
// that passes the pattern and attribute tests. A directory that cannot be opened gives an empty
// list, not an error.
std::vector<DirLine> scanDirectory(const std::string& spec, int attributes, bool onlyShared) {
  std::string path = spec;
  std::replace(path.begin(), path.end(), '\\', '/');
  if (path.size() >= 2 && path[1] == ':' && isLetter(path[0])) path.erase(0, 2);
  size_t slash = path.rfind('/');
  // A slash in first position is kept, so /X* searches the root; otherwise the slash is left off,
  // and a specification without one searches the current directory.
  std::string dir = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
  std::string pattern = slash == std::string::npos ? path : path.substr(slash + 1);
  // A specification that ends in a slash lists the whole directory.
  if (pattern.empty()) pattern = "*.*";
  std::vector<DirLine> lines;
  DIR* d = ::opendir(dir.c_str());
  if (!d) return lines;
  while (dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == ".." || !dosMatch(pattern, name)) continue;
    std::string full = dir + "/" + name;
    struct stat st;
    // An entry that cannot be examined, such as a link whose target is gone, is left out.
    if (::stat(full.c_str(), &st) != 0) continue;
    // Builds a DOS attribute byte: 10h directory, 20h any other entry, 01h not writable by this
    // process, 02h a name that begins with a dot.
    int attr = 0;
    bool isDir = S_ISDIR(st.st_mode);
    if (isDir)
      attr |= 0x10;
    else
      attr |= 0x20;
    if (::access(full.c_str(), W_OK) != 0) attr |= 0x01;
    if (name[0] == '.') attr |= 0x02;
    // Hidden, system and directory entries are found only when their bit is asked for.
    if ((attr & 0x16) & ~attributes) continue;
    // In this mode an entry needs at least one of the bits asked for: with 16, directories pass
    // and an ordinary file, 20h, does not.
    if (onlyShared && !(attr & attributes)) continue;
    std::tm t{};
    ::localtime_r(&st.st_mtime, &t);
    // The range a DOS directory entry can hold: seven bits of years counted from 1980.
    int year = std::clamp(t.tm_year + 1900, 1980, 2107);
    // The fields are name, size, attributes, month-day-year and time. The year is written less
    // 1900, and seconds are rounded down to even, as DOS stores them in steps of two.
    lines.push_back(
        {name, format("%s %ld %d %d-%02d-%02d %02d:%02d:%02d%s", name.c_str(),
                      isDir ? 0L : static_cast<long>(st.st_size), attr, t.tm_mon + 1, t.tm_mday,
                      year - 1900, t.tm_hour, t.tm_min, t.tm_sec & ~1, isDir ? " <DIR>" : "")});
  }
  ::closedir(d);
  // readdir promises no order. The comparison is by byte, so upper case sorts before lower case.
  std::sort(lines.begin(), lines.end(),
            [](const DirLine& a, const DirLine& b) { return a.name < b.name; });
  return lines;
}

// ---- Numbers ----

int32_t nonNegative(const std::string& text) {
  int32_t v = bi::whole32(text);
  if (v < 0) badArguments();
  return v;
}

}  // namespace

// ---- Console, queue and directory ----

void R_Ask(std::string_view, int count, const std::string* args, std::string& result) {
  // Only the word noecho turns the echo off; any other argument is ignored.
  bool echo = !(count >= 1 && isOption(args[0], "noecho"));
  result = builtinServices.readInput(echo);
}

// Queue 1 is the one called exque here; QUEUED and DIRSCAN work with queue 0. An empty queue gives
// an empty string, the same as an empty entry, so ask LINES first where that matters.
void R_Linein(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 0, 1);
  const std::string& source = argAt(count, args, 0);
  if (source.empty() || isOption(source, "keyboard"))
    result = builtinServices.readInput(true);
  else if (isOption(source, "exque"))
    result = builtinServices.pullQueue(1);
  else
    badArguments();
}

// For the keyboard the answer is only whether input waits, 1 or 0; for exque it is the number of
// lines.
void R_Lines(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 0, 1);
  const std::string& source = argAt(count, args, 0);
  if (source.empty() || isOption(source, "keyboard"))
    result = builtinServices.keyReady() ? "1" : "0";
  else if (isOption(source, "exque"))
    result = number(builtinServices.queueCount(1));
  else
    badArguments();
}

void R_Queued(std::string_view, int count, const std::string*, std::string& result) {
  needArgs(count, 0, 0);
  result = number(builtinServices.queueCount(0));
}

void R_Directory(std::string_view, int count, const std::string* args, std::string& result) {
  // An empty argument, or none, only asks for the current directory.
  if (count == 1 && !args[0].empty()) {
    std::string path = args[0];
    std::replace(path.begin(), path.end(), '\\', '/');
    // There is one file tree: a drive letter selects nothing.
    if (path.size() >= 2 && path[1] == ':' && isLetter(path[0])) path.erase(0, 2);
    // A bare drive such as C: leaves the path empty and changes nothing. A failed change raises no
    // error; the result then names the directory still in force, which is how the caller can tell.
    if (!path.empty() && ::chdir(path.c_str()) != 0) {
      // The directory stays as it was.
    }
  }
  std::vector<char> buffer(4096);
  // getcwd fails when the path does not fit the buffer or cannot be found, and the result is then
  // a question mark.
  result = ::getcwd(buffer.data(), buffer.size()) ? std::string(buffer.data()) : "?";
}

void R_Dirscan(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 0, 3);
  std::string spec = given(count, args, 0) ? args[0] : "*.*";
  // 55 is 1 + 2 + 4 + 16 + 32, so without an argument no entry is held back for being hidden, a
  // system entry or a directory.
  int attributes = 55;
  bool onlyShared = false;
  if (given(count, args, 1)) {
    std::string text = args[1];
    size_t lead = text.find_first_not_of(' ');
    // A leading minus is a switch, not a sign: it is cut off before the number is read, so -16
    // means the value 16 with onlyShared set.
    if (lead != std::string::npos && text[lead] == '-') {
      onlyShared = true;
      text.erase(0, lead + 1);
    }
    int32_t v = bi::whole32(text);
    if (v < 0 || v >= 64) badArguments();
    attributes = v;
  }
  int mode = -1;  // print
  if (given(count, args, 2)) {
    if (isOption(args[2], "fifo"))
      mode = 0;
    else if (isOption(args[2], "lifo"))
      mode = 1;
    else
      badArguments();
  }
  // The listing is complete before the first line goes out. With lifo each line goes in front of
  // the one before, so the names are pulled in reverse order.
  for (DirLine& line : scanDirectory(spec, attributes, onlyShared)) {
    if (mode < 0)
      builtinServices.sayLine(line.text, true);
    else
      builtinServices.addQueue(std::move(line.text), mode, 0);
  }
  // The listing goes to the console or the queue; the function's own value is empty.
  result.clear();
}

// ---- Streams ----

void R_Size(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 1, 1);
  int64_t size = fileSize(args[0]);
  // An empty file gives 0, while a negative size gives an empty string, so the two can be told
  // apart.
  result = size < 0 ? std::string() : number(size);
}

void R_Seek(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 1, 2);
  // -1 stands for no position given.
  int64_t position = given(count, args, 1) ? bi::whole32(args[1]) : -1;
  result = number(seekFile(args[0], position));
}

void R_Read(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 1, 99);
  int64_t position = -1;
  if (given(count, args, 1)) {
    // A position makes no sense for the keyboard, so it is refused before the number is even read.
    if (isOption(args[0], "keyboard") || isOption(args[0], "con")) badArguments();
    position = bi::whole32(args[1]);
  }
  result = readFile(args[0], position);
}

void R_Write(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 2, 3);
  result = writeFile(args[0], args[1], argAt(count, args, 2));
}

void R_Finish(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 1, 1);
  result = finishFile(args[0]);
}

// ---- Date and time ----

void R_Date(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 0, 1);
  const ClockReading& r = currentReading();
  // Keeps the index into kMonths in range whatever an installed clock returns.
  int month = std::clamp(r.month, 1, 12);
  int doy = dayOfYear(r);
  switch (bi::optionLetter(argAt(count, args, 0))) {
    case 0:
    case 'n': result = format("%d %s %d", r.day, kMonths[month - 1], r.year); break;
    // Days since the start of the century's counting, in full: no 16-bit wrap after 2079.
    case 'c': result = number(int64_t{r.year - 1900} * 365 + (r.year - 1901) / 4 + doy); break;
    // Counted from 1, so 1 January is 1.
    case 'd': result = number(doy); break;
    // The short forms give the year as year - 1900 (127 for 2027): programs add 1900 to it.
    case 'e': result = format("%02d/%02d/%d", r.day, month, r.year - 1900); break;
    case 'f':
    case 'o': result = format("%d/%02d/%02d", r.year - 1900, month, r.day); break;
    // The day of the year always takes three digits: 5 March 2027 is 127064.
    case 'j': result = format("%d%03d", r.year - 1900, doy); break;
    case 'm': result = kMonths[month - 1]; break;
    case 's': result = format("%d%02d%02d", r.year, month, r.day); break;
    case 'u': result = format("%02d/%02d/%d", month, r.day, r.year - 1900); break;
    case 'w': result = kWeekdays[std::clamp(r.weekday, 0, 6)]; break;
    default: badArguments();
  }
}

void R_Time(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 0, 1);
  const ClockReading& r = currentReading();
  char option = bi::optionLetter(argAt(count, args, 0));
  switch (option) {
    case 0:
    case 'n': result = format("%02d:%02d:%02d", r.hour, r.minute, r.second); break;
    case 'c': {
      // Midnight and noon hours read 12, as a clock shows them.
      int hour = r.hour > 12 ? r.hour - 12 : (r.hour == 0 ? 12 : r.hour);
      result = format("%d:%02d%s", hour, r.minute, r.hour >= 12 ? "pm" : "am");
      break;
    }
    case 'h': result = number(r.hour); break;
    case 'l':
      // The clock gives only hundredths, so four fixed zeros fill the fraction to six digits.
      result = format("%d:%02d:%02d.%02d0000", r.hour, r.minute, r.second, r.hundredths);
      break;
    case 'm': result = number(r.hour * 60 + r.minute); break;
    case 's': result = number((r.hour * 60 + r.minute) * 60 + r.second); break;
    case 'e':
    case 'r': {
      int64_t now = hundredthsOf(r);
      // The first call with either option starts the clock and gives a plain 0, without decimals.
      if (!elapsedClock.started) {
        elapsedClock.started = true;
        elapsedClock.start = now;
        result = "0";
        break;
      }
      // If the clock was set back since the start, the result is zero and not negative.
      int64_t elapsed = std::max<int64_t>(now - elapsedClock.start, 0);
      // 12345 hundredths print as 123.450000.
      result = format("%lld.%02d0000", static_cast<long long>(elapsed / 100),
                      static_cast<int>(elapsed % 100));
      // Only r restarts the count, and only after its result is formed, so it reports the time up
      // to this call.
      if (option == 'r') elapsedClock.start = now;
      break;
    }
    default: badArguments();
  }
}

// ---- Variables, symbols and settings ----

void R_Value(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 1, 1);
  const std::string* value = getVar(args[0]);
  // A name without a variable stands for itself in upper case.
  result = value ? *value : upperName(args[0]);
}

void R_Symbol(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 1, 1);
  const std::string& name = args[0];
  // The empty test comes first because all_of is true for an empty string, which would then pass
  // as a symbol.
  if (name.empty() || !std::all_of(name.begin(), name.end(), isSymbolChar)) {
    result = "BAD";
    return;
  }
  result = getVar(name) ? "VAR" : "LIT";
}

void R_Datatype(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 1, 2);
  const std::string& s = args[0];
  int digits = numericSettings.digits;
  char type = bi::optionLetter(argAt(count, args, 1));
  if (type == 0) {
    // checkWhole results below 3 count as a number, and 0 alone counts as a whole number; options
    // n and w rest on the same codes.
    result = checkWhole(s, digits) < 3 ? "NUM" : "CHAR";
    return;
  }
  // The explicit empty test keeps all_of from answering yes for an empty string.
  auto all = [&](auto test) { return !s.empty() && std::all_of(s.begin(), s.end(), test); };
  bool yes = false;
  switch (type) {
    case 'a': yes = all([](char c) { return isLetter(c) || isDigitChar(c); }); break;
    case 'b': yes = all([](char c) { return c == '0' || c == '1'; }); break;
    case 'l': yes = all([](char c) { return c >= 'a' && c <= 'z'; }); break;
    case 'm': yes = all(isLetter); break;
    case 'n': yes = !s.empty() && checkWhole(s, digits) < 3; break;
    case 's': yes = all(isSymbolChar); break;
    case 'u': yes = all([](char c) { return c >= 'A' && c <= 'Z'; }); break;
    case 'w': yes = !s.empty() && checkWhole(s, digits) == 0; break;
    case 'x': {
      bool digit = false, other = false;
      for (char c : s) {
        if (std::isxdigit(static_cast<unsigned char>(c)))
          digit = true;
        else if (c != ' ')
          other = true;
      }
      // An empty string is accepted as hexadecimal, but one of blanks alone is not, since it holds
      // no digit.
      yes = s.empty() || (digit && !other);
      break;
    }
    default: badArguments();
  }
  result = yes ? "1" : "0";
}

void R_Trace(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 0, 1);
  // The old setting is read before a new one is applied, so the function returns what was in force
  // before the call.
  uint16_t bits = builtinServices.traceBits();
  traceBuiltinUsed = true;
  const char* letter;
  switch (bits & 0x7fff) {
    case 0x02: letter = "C"; break;
    case 0x06: letter = "A"; break;
    case 0x07: letter = "R"; break;
    case 0x08: letter = "L"; break;
    case 0x17: letter = "I"; break;
    case 0x40: letter = "F"; break;
    case 0x60: letter = "E"; break;
    default: letter = "o"; break;
  }
  // The top bit marks interactive tracing and is masked off before the letter is chosen: 8007h
  // gives ?R.
  result = (bits & 0x8000) ? std::string("?") + letter : std::string(letter);
  // TRACE('') is a setting too: it keeps only the interactive bit.
  if (count == 1) builtinServices.traceOption(args[0]);
}

void R_Address(std::string_view, int count, const std::string*, std::string& result) {
  needArgs(count, 0, 0);
  result = environmentInForce();
}

void R_Getenv(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 1, 1);
  // The name is put in upper case first, so asking for path looks up PATH.
  std::optional<std::string> value = hostHooks.getEnv(upperName(args[0]));
  result = value ? std::move(*value) : std::string();
}

void R_Ver(std::string_view, int count, const std::string*, std::string& result) {
  needArgs(count, 0, 0);
  result = format("%d.%02d", 5, 0);
}

void R_Extloaded(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 1, 1);
  result = hostHooks.extQuery(args[0]) ? "1" : "0";
}

void R_Galres(std::string_view, int count, const std::string*, std::string& result) {
  needArgs(count, 0, 0);
  result = residentBuild ? "1" : "0";
}

// ---- Numbers ----

void R_Digits(std::string_view, int count, const std::string*, std::string& result) {
  needArgs(count, 0, 0);
  result = number(numericSettings.digits);
}

void R_Fuzz(std::string_view, int count, const std::string*, std::string& result) {
  needArgs(count, 0, 0);
  result = number(numericSettings.fuzz);
}

void R_Form(std::string_view, int count, const std::string*, std::string& result) {
  needArgs(count, 0, 0);
  result = numericSettings.form == numEngineering ? "ENGINEERING" : "SCIENTIFIC";
}

void R_Format(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 1, 5);
  NumFormatSpec spec;
  // Starting values for what the caller omits: here the exponent threshold follows the current
  // DIGITS setting.
  spec.expt = numericSettings.digits;
  if (given(count, args, 1)) spec.before = nonNegative(args[1]);
  // An explicit 0 for after or expp is passed as -1, apart from "not given".
  if (given(count, args, 2)) spec.after = nonNegative(args[2]) == 0 ? -1 : nonNegative(args[2]);
  if (given(count, args, 3)) spec.expp = nonNegative(args[3]) == 0 ? -1 : nonNegative(args[3]);
  if (given(count, args, 4)) spec.expt = nonNegative(args[4]);
  if (!numFormat(numericSettings, args[0], spec, result)) badArguments();
}

void R_Trunc(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 1, 2);
  NumFormatSpec spec;
  spec.expt = numericSettings.digits;
  spec.truncate = true;
  int places = given(count, args, 1) ? bi::wholeArg(args[1], 0) : 0;
  // Zero places is passed as -1, the same convention as in FORMAT, because a plain 0 would mean
  // not given.
  spec.after = places == 0 ? -1 : places;
  if (!numFormat(numericSettings, args[0], spec, result)) badArguments();
}

void R_SignAbs(std::string_view name, int count, const std::string* args, std::string& result) {
  needArgs(count, 1, 1);
  // SIGN and ABS share this handler; the first letter of the name as called decides.
  if (bi::optionLetter(name) == 's') {
    int sign = numSign(numericSettings, args[0]);
    // 99 is the failure code, outside the values a sign can have.
    if (sign == 99) badArguments();
    result = number(sign);
    return;
  }
  NumText text;
  if (!numNormalize(numericSettings, args[0], true, text)) badArguments();
  result = text.str();
}

void R_MinMax(std::string_view name, int count, const std::string* args, std::string& result) {
  needArgs(count, 2, 10);
  // MAX and MIN differ in their third letter.
  bool max = name.size() >= 3 && (name[2] == 'x' || name[2] == 'X');
  int best = 0;
  for (int k = 1; k < count; ++k) {
    int c = compNum(numericSettings, args[k], args[best]);
    if (c == 99) badArguments();
    // Both comparisons are strict, so among equal arguments the earliest is kept and its form is
    // the one normalized.
    if (max ? c > 0 : c < 0) best = k;
  }
  NumText text;
  if (!numNormalize(numericSettings, args[best], false, text)) badArguments();
  result = text.str();
}

void R_C2d(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 1, 99);
  // Only the low 16 bits count, read as a signed number: 65601 is 10041h and is treated as 65.
  auto n = static_cast<int16_t>(static_cast<uint16_t>(bi::whole32(args[0]) & 0xffff));
  int q = n / 256;
  result.clear();
  // The high byte is written only when the quotient is not zero: 65 gives the one byte 41h, and
  // 321 gives 01h 41h.
  if (q != 0) result += static_cast<char>(q & 0xff);
  result += static_cast<char>(n & 0xff);
}

void R_Random(std::string_view, int count, const std::string* args, std::string& result) {
  needArgs(count, 0, 3);
  int64_t low = 0, high = 999;
  // A single argument is the upper limit, so RANDOM(6) draws from 0 to 6 and RANDOM(1,6) from 1 to
  // 6. An omitted limit keeps its default of 0 or 999.
  if (count == 1) {
    if (given(count, args, 0)) high = bi::whole32(args[0]);
  } else if (count >= 2) {
    if (given(count, args, 0)) low = bi::whole32(args[0]);
    if (given(count, args, 1)) {
      high = bi::whole32(args[1]);
      if (high > 100000) badArguments();
    }
  }
  // After this the range holds at least one value, so the span below cannot be zero.
  if (low < 0 || low > high) badArguments();
  // A third argument position reseeds even when it is left empty; the clock then supplies the
  // seed.
  if (!randomState.seeded || count == 3) {
    uint32_t seed;
    if (given(count, args, 2)) {
      int32_t s = bi::whole32(args[2]);
      if (s < 0 || s > 999999999) badArguments();
      seed = static_cast<uint32_t>(s) ^ 1u;
    } else {
      seed = clockTicks();
    }
    // The number of steps is part of what a given seed means: changing it would change every
    // sequence that programs repeat by seed.
    for (int k = 0; k < 13; ++k) seed = stepRandom(seed);
    randomState.state = seed;
    randomState.seeded = true;
  }
  // Nothing is drawn for a range of one value, so the generator stays where it was, though a seed
  // given in the call has already taken effect.
  if (low == high) {
    result = number(low);
    return;
  }
  randomState.state = stepRandom(randomState.state);
  // Both limits are included: for 1 to 6 the span is 6, the remainder runs from 0 to 5, and adding
  // low gives 1 to 6.
  uint64_t span = static_cast<uint64_t>(high - low) + 1;
  // The low bits of such a generator repeat in short cycles, and a remainder depends heavily on
  // them; reversing the bits puts the better high ones there.
  result = number(low + static_cast<int64_t>(reverseBits(randomState.state) % span));
}
