// pcsim: boots the simulated PC and runs a script of commands in it, one per line, so that
// resident programs stay resident between commands.  With no script and a terminal on
// standard input it reads commands interactively and takes keys from the terminal.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/ems.h"
#include "platform/rexxcaller.h"
#include "platform/session.h"
#include "platform/standins.h"

namespace pc {

std::shared_ptr<RexxCaller> Session::caller_ptr() {
  auto rx = state_named<RexxCaller>(*m, rexx_caller_key);
  return rx ? rx : install_rexx_caller(*m);
}

// The table is a static inside the function so that it exists as soon as the first PcsimCommand
// constructor asks for it. Those constructors run during static initialization, whose order across
// source files is not fixed, so a plain global vector might not be constructed yet.
std::vector<CommandRow>& command_table() {
  static std::vector<CommandRow> table;
  return table;
}

// Constructing the object is what registers the command; the row is appended, so the table keeps
// the order of construction.
PcsimCommand::PcsimCommand(const char* name, CommandFn fn, const char* help) {
  command_table().push_back({name, fn, help});
}

// The servers are built on first use for the same reason as command_table. cmd_call asks them in
// the order of registration, and the first one that returns true takes the call.
std::vector<FunctionServer>& function_servers() {
  static std::vector<FunctionServer> servers;
  return servers;
}

FunctionServerRegistrar::FunctionServerRegistrar(FunctionServer f) {
  function_servers().push_back(f);
}

// ---- parsing --------------------------------------------------------------------------------

std::string trim(const std::string& s) {
  // When the string is all blanks both searches fail together, so testing the first is enough. The
  // carriage return counts as a blank because std::getline removes just the line feed, and a
  // script with CR LF line ends would otherwise leave a CR on its last word.
  size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// Runs of blanks count as one separator, so no empty words come out. Quotes mean nothing here: 'a
// b' becomes two words, which is why commands that take a quoted value with blanks go back to the
// raw text and parse_value.
std::vector<std::string> split_words(const std::string& s) {
  std::vector<std::string> w;
  std::string cur;
  for (char c : s) {
    if (c == ' ' || c == '\t') {
      if (!cur.empty()) w.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) w.push_back(cur);
  return w;
}

// The whole text must be a number: strtol stops at the first character it cannot use, and anything
// left there ("12z") is an error. errno is cleared first because strtol sets it on overflow but
// never resets it, so an older error would look like a bad number.
long parse_number(const std::string& s, int base) {
  std::string t = trim(s);
  if (t.empty()) throw CommandError("a number is missing");
  char* end = nullptr;
  errno = 0;
  long v = strtol(t.c_str(), &end, base);
  if (*end || errno) throw CommandError("not a number: " + t);
  return v;
}

// The limits are inclusive and the message prints them in the base the user types: limits of 0 and
// 255 read "0 to FF" in base 16 and "0 to 255" in base 10. Callers narrow the result to a byte or
// word, which is lossless once the limits are checked.
long parse_number(const std::string& s, long lo, long hi, const std::string& what, int base) {
  long v = parse_number(s, base);
  if (v < lo || v > hi) {
    char range[64];
    if (base == 16)
      snprintf(range, sizeof range, "%lX to %lX", lo, hi);
    else
      snprintf(range, sizeof range, "%ld to %ld", lo, hi);
    throw CommandError(what + ": " + range);
  }
  return v;
}

// Both halves are hexadecimal: 3000:0010 gives segment 3000h and offset 10h. The range is tested
// on the long values, before the casts, since 10000 would otherwise wrap to 0. A second colon
// stays in the offset text and parse_number refuses it.
FarPtr parse_farptr(const std::string& s) {
  auto colon = s.find(':');
  if (colon == std::string::npos) throw CommandError("expected segment:offset, got " + s);
  long seg = parse_number(s.substr(0, colon), 16), off = parse_number(s.substr(colon + 1), 16);
  if (seg < 0 || seg > 0xFFFF || off < 0 || off > 0xFFFF) throw CommandError("bad address " + s);
  return FarPtr(uint16_t(seg), uint16_t(off));
}

// Turns the inside of a REXX-style 'xx'x string into bytes. Blanks are dropped first, and an odd
// number of digits gets a leading zero, so "D0A" becomes "0D0A" and then the two bytes 0Dh and
// 0Ah. An empty string gives no bytes.
static std::string hex_text(const std::string& h) {
  std::string digits;
  for (char c : h)
    if (c != ' ') digits += c;
  if (digits.size() % 2) digits = "0" + digits;
  std::string out;
  for (size_t i = 0; i < digits.size(); i += 2) {
    // Both digits are tested before the conversion because std::stoi stops quietly at a bad second
    // character and takes a sign: "1g" would pass as 1.
    if (!isxdigit(uint8_t(digits[i])) || !isxdigit(uint8_t(digits[i + 1])))
      throw CommandError("bad hexadecimal string '" + h + "'x");
    out += char(std::stoi(digits.substr(i, 2), nullptr, 16));
  }
  return out;
}

// Reads one value starting at i, up to a comma at the top level (when stop_at_comma).
static std::string value_at(const std::string& s, size_t& i, bool stop_at_comma) {
  // A value is either one run of bare text or quoted pieces joined by ||. On return i stands just
  // behind the value, at the comma, at the end or at text that does not belong to it; the caller
  // decides whether such a rest is an error.
  std::string out;
  bool quoted = false;
  size_t start = i;
  for (;;) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i >= s.size() || (stop_at_comma && s[i] == ',')) break;
    // A quote has this meaning only where a value or a joined piece begins. Bare text is taken as
    // it stands, so it's keeps its apostrophe.
    if (s[i] == '\'' || s[i] == '"') {
      char q = s[i++];
      std::string piece;
      for (;;) {
        if (i >= s.size()) throw CommandError("unmatched quote");
        if (s[i] == q) {
          // A doubled quote inside the string stands for one quote character: 'it''s' gives it's.
          // The other kind of quote needs no doubling.
          if (i + 1 < s.size() && s[i + 1] == q) {
            piece += q;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        piece += s[i++];
      }
      // The x makes the piece hexadecimal only when no letter or digit follows it. '41'x gives the
      // single byte 41h, while in '41'xy the x is left in place, to be reported as unexpected
      // text.
      if (i < s.size() && (s[i] == 'x' || s[i] == 'X') &&
          (i + 1 >= s.size() || !isalnum(uint8_t(s[i + 1])))) {
        ++i;
        piece = hex_text(piece);
      }
      out += piece;
      quoted = true;
      while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
      // At the end of the string i equals s.size(), which compare accepts: it then compares an
      // empty piece, finds no || and the value ends here.
      if (s.compare(i, 2, "||") == 0) {
        i += 2;
        // The check is made here because the head of the loop treats the end or a comma as a
        // normal finish, so 'a'|| would otherwise pass as a complete value.
        size_t next = s.find_first_not_of(" \t", i);
        if (next == std::string::npos || (stop_at_comma && s[next] == ','))
          throw CommandError("nothing to join after ||: " + trim(s.substr(start)));
        continue;
      }
      break;
    }
    // Bare text: as it stands, to the comma or the end.
    size_t end = stop_at_comma ? s.find(',', i) : std::string::npos;
    if (end == std::string::npos) end = s.size();
    // Arriving here with a quoted piece already read means that || was followed by bare text, as
    // in 'a'||b; only quoted pieces can be joined.
    if (quoted) throw CommandError("text after a quoted value: " + s.substr(start));
    out = trim(s.substr(i, end - i));
    i = end;
    break;
  }
  return out;
}

// Here commas are ordinary text, because the whole string is one value: a,b comes back unchanged.
// Something left after a quoted value, as in 'a' 'b', is refused, and an empty string gives an
// empty value.
std::string parse_value(const std::string& s) {
  size_t i = 0;
  std::string v = value_at(s, i, false);
  if (trim(s.substr(i)).size()) throw CommandError("unexpected text: " + s.substr(i));
  return v;
}

// Splits the arguments of a REXX call and keeps omitted ones apart from empty ones: 1,,'' gives
// "1", no value and an empty string. Blank text means no arguments at all, not one omitted
// argument.
std::vector<std::optional<std::string>> parse_args(const std::string& s) {
  std::vector<std::optional<std::string>> args;
  if (trim(s).empty()) return args;
  size_t i = 0;
  for (;;) {
    size_t before = i;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i >= s.size() || s[i] == ',') {
      // Nothing stands before the comma or the end, so the argument is omitted. This also covers a
      // trailing comma: for "1," the loop comes round once more at the end of the text and adds a
      // second, omitted argument.
      args.emplace_back(std::nullopt);
    } else {
      (void)before;
      args.emplace_back(value_at(s, i, true));
      while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
      // Bare text runs up to the comma by itself, so this catches text behind a quoted argument,
      // such as 'a' b.
      if (i < s.size() && s[i] != ',') throw CommandError("expected a comma: " + s.substr(i));
    }
    if (i >= s.size()) break;
    ++i;  // the comma
  }
  return args;
}

// The mask keeps the result to four digits, which with the terminator fit the buffer whatever
// value comes in.
static std::string hex4(unsigned v) {
  char b[8];
  snprintf(b, sizeof b, "%04X", v & 0xFFFF);
  return b;
}

static int g_output_errno = 0;  // why standard output could not be written, once known

// Flushing makes a write error show up now instead of at exit. The first error is kept, since
// later ones may name a different cause, and EIO stands in when the library left errno at 0. main
// turns the stored value into the exit code.
static void note_output_error() {
  if (fflush(stdout) != 0 && g_output_errno == 0) g_output_errno = errno ? errno : EIO;
}

// Standard error is flushed before and standard output after the write, so that messages and
// command output appear in the order they were produced. The length is passed explicitly, so NUL
// bytes in a value are written too.
static void say(const std::string& s) {
  fflush(stderr);
  fwrite(s.data(), 1, s.size(), stdout);
  note_output_error();
}

// ---- commands -------------------------------------------------------------------------------

static void cmd_echo(Session&, const std::string& rest) { say(parse_value(rest) + "\n"); }

// Takes over the exit code and termination type that DOS recorded for the program. A DOS error
// means that the program did not run; the throw comes first, so rc goes on showing the last
// program that did.
static void note_end(Session& s, int err, const std::string& what) {
  if (err) throw CommandError("cannot run " + what + ": DOS error " + std::to_string(err));
  s.last_rc = s.m->dos->child_code;
  s.last_type = s.m->dos->child_type;
}

static void cmd_run(Session& s, const std::string& rest) {
  std::string r = trim(rest);
  // Without a blank sp is npos; substr(0, npos) then takes the whole line as the program name, and
  // the tail is empty. "run prog /a" gives "prog" and " /a".
  auto sp = r.find_first_of(" \t");
  std::string prog = r.substr(0, sp);
  if (prog.empty()) throw CommandError("run: which program?");
  // The tail keeps its leading blank, as COMMAND passes it.
  std::string tail = sp == std::string::npos ? "" : r.substr(sp);
  // The command tail area of a PSP holds 128 bytes: the length byte, the text and a closing
  // carriage return, which leaves 126 for the text. The leading blank counts.
  if (tail.size() > 126) throw CommandError("command tail longer than 126 characters");
  note_end(s, exec_program(*s.m, prog, tail), prog);
}

static void cmd_rc(Session& s, const std::string&) {
  // Type 3 is what DOS reports for a program that terminated and stayed resident.
  say("rc " + std::to_string(s.last_rc) + (s.last_type == 3 ? " (resident)" : "") + "\n");
}

static void cmd_call(Session& s, const std::string& rest) {
  std::string r = trim(rest);
  auto sp = r.find_first_of(" \t");
  std::string prog = r.substr(0, sp);
  if (prog.empty()) throw CommandError("call: which program?");
  auto args = parse_args(sp == std::string::npos ? "" : r.substr(sp));
  for (FunctionServer f : function_servers())
    if (f(s, prog, args)) return;
  auto rx = s.caller_ptr();  // held: the program may free the stand-in's block
  CallResult res = rexx_call(*s.m, *rx, prog, args);
  // This throws when the program could not be started, so no rc line is printed for it.
  note_end(s, res.dos_error, prog);
  std::string line = "rc " + std::to_string(res.exit_code);
  // A program may end without setting a result, which differs from setting an empty one: the first
  // prints no result at all, the second prints result "".
  if (res.has_result) line += " result \"" + res.result + "\"";
  say(line + "\n");
}

static void cmd_install(Session& s, const std::string& rest) {
  std::string r = trim(rest);
  auto sp = r.find_first_of(" \t");
  std::string what = r.substr(0, sp), args = sp == std::string::npos ? "" : trim(r.substr(sp));
  if (what.empty()) throw CommandError("install: which stand-in?");
  // StandinError is turned into CommandError, the kind that main reports with the line number
  // before it goes on with the script.
  try {
    if (!install_standin(*s.m, what, args))
      throw CommandError("install: no stand-in called " + what + " (standins lists them)");
  } catch (const StandinError& e) { throw CommandError("install " + what + ": " + e.what()); }
}

static void cmd_standins(Session&, const std::string&) {
  for (auto& e : standin_table()) say(e.name + ": " + e.help + "\n");
}

// The cast to an unsigned byte matters because toupper is undefined for negative values, which a
// plain char above 7Fh may have.
static std::string upper(std::string v) {
  for (auto& c : v) c = char(toupper(uint8_t(c)));
  return v;
}

// The first = separates name and value, so the value may contain more of them: "var a = b=c" sets
// A to "b=c". Names are stored in upper case, as REXX does with symbols, and cmd_drop folds them
// the same way. "var a =" sets an empty string, while "var a" just shows the variable.
static void cmd_var(Session& s, const std::string& rest) {
  auto eq = rest.find('=');
  std::string name = upper(trim(rest.substr(0, eq)));
  if (name.empty()) throw CommandError("var: which variable?");
  if (eq == std::string::npos) {
    const std::string* v = s.caller().get(name);
    say(name + (v ? " = \"" + *v + "\"" : " is not set") + "\n");
  } else {
    s.caller().set(name, parse_value(rest.substr(eq + 1)));
  }
}

static void cmd_vars(Session& s, const std::string&) {
  for (auto& v : s.caller().vars) say(v.first + " = \"" + v.second + "\"\n");
}

static void cmd_drop(Session& s, const std::string& rest) {
  if (trim(rest).empty()) throw CommandError("drop: which variable?");
  if (!s.caller().drop(upper(trim(rest)))) throw CommandError("drop: no variable " + trim(rest));
}

static void cmd_source(Session& s, const std::string& rest) {
  s.caller().source = parse_value(rest);
}

// The failures set here stay in force until "rexx ok" clears both the table and the mute flag. A
// second "fail" for the same request code replaces its return code, which is read as hexadecimal:
// 28 means 28h.
static void cmd_rexx(Session& s, const std::string& rest) {
  auto w = split_words(rest);
  if (w.size() == 3 && w[0] == "fail")
    s.caller().failing[uint8_t(parse_number(w[1], 0, 255, "rexx fail: request codes"))] = uint8_t(
        parse_number(w[2], 0, 0xFF, "rexx fail: return codes", 16));
  else if (w.size() == 1 && w[0] == "mute")
    s.caller().mute = true;
  else if (w.size() == 1 && w[0] == "ok") {
    s.caller().failing.clear();
    s.caller().mute = false;
  } else {
    throw CommandError("rexx: expected 'fail <code> <hex rc>', 'mute' or 'ok'");
  }
}

static void cmd_keys(Session& s, const std::string& rest) { queue_keys(*s.m, parse_value(rest)); }

// Each word holds the scan code in the high byte and the character in the low byte, as the BIOS
// delivers keys: 1C0D is Enter. Words are queued as they are read, so those before a bad one stay
// in the queue.
static void cmd_key(Session& s, const std::string& rest) {
  for (auto& w : split_words(rest)) {
    long k = parse_number(w, 16);
    if (k < 0 || k > 0xFFFF) throw CommandError("key words are four hexadecimal digits");
    s.m->bios->keys.push_back(uint16_t(k));
  }
}

// Settings are written to the EMS state first and then applied by installing the manager again.
// Since that happens only when it is already installed, a script can also configure a removed
// manager and install it afterwards.
static void cmd_ems(Session& s, const std::string& rest) {
  auto w = split_words(rest);
  EmsState& e = *s.m->ems;
  // The count includes the operation itself, so need(1) means that no argument may follow.
  auto need = [&](size_t n) {
    if (w.size() != n)
      throw CommandError("ems " + (w.empty() ? "" : w[0]) + ": wrong number of words");
  };
  // Checks on a new setting come before this is called, so a refused value leaves the installed
  // manager as it was.
  auto reinstall = [&] {
    if (e.installed) ems_install(*s.m);
  };
  if (w.empty()) throw CommandError("ems: what?");
  const std::string& op = w[0];
  if (op == "install") {
    need(1);
    ems_install(*s.m);
  } else if (op == "remove") {
    need(1);
    ems_remove(*s.m);
  } else if (op == "version") {
    need(2);
    // The number is hexadecimal because EMS reports its version as two BCD digits in one byte: 40
    // stands for 4.0.
    e.config.version = uint8_t(parse_number(w[1], 0, 0xFF, "ems version", 16));
  } else if (op == "pages") {
    need(2);
    long n = parse_number(w[1]);
    if (n < 0 || n > 2048) throw CommandError("ems pages: 0 to 2048");
    e.config.total_pages = uint16_t(n);
    reinstall();
  } else if (op == "handles") {
    need(2);
    long n = parse_number(w[1]);
    if (n < 1 || n > 255) throw CommandError("ems handles: 1 to 255");
    e.config.handles = uint16_t(n);
    reinstall();
  } else if (op == "frame") {
    need(2);
    long f = parse_number(w[1], 16);
    // The value is a segment, and 400h paragraphs are 16 KiB: E000 passes, E100 leaves a remainder
    // of 100h and is refused. F000 is the highest start at which a 64 KiB page frame still ends
    // below 1 MiB.
    if (f < 0xA000 || f > 0xF000 || f % 0x400)
      throw CommandError("ems frame: A000 to F000, on 16 KiB");
    e.config.frame = uint16_t(f);
    reinstall();
  } else if (op == "fail") {
    // The operation counts as a word, so three words give function and status, four add nth and
    // five add the count.
    if (w.size() < 3 || w.size() > 5)
      throw CommandError("ems fail <function> <status> [nth [count]]");
    EmsFault f;
    f.function = uint8_t(parse_number(w[1], 0, 0xFF, "ems fail: functions", 16));
    f.status = uint8_t(parse_number(w[2], 0, 0xFF, "ems fail: status bytes", 16));
    f.nth = w.size() >= 4 ? unsigned(parse_number(w[3], 0, 1000000000, "ems fail: the nth call"))
                          : 0;
    if (w.size() == 5) {
      // nth is 0 when it was not given, and a 0 typed by the user reads the same, so a count is
      // accepted only with a real starting call.
      if (f.nth == 0) throw CommandError("ems fail: a count needs the nth call it starts at");
      f.count = unsigned(parse_number(w[4], 1, 1000000000, "ems fail: counts"));
    }
    // Faults add up: a further "ems fail" joins the earlier ones, and "ems healthy" removes them
    // together.
    e.faults.push_back(f);
  } else if (op == "stuck") {
    need(4);
    e.stuck_page = int(parse_number(w[1], 0, 2047, "ems stuck: pages"));
    // The offset lies inside one 16 KiB page, hence the limit of 3FFFh.
    e.stuck_offset = uint16_t(parse_number(w[2], 0, 0x3FFF, "ems stuck: offsets", 16));
    e.stuck_value = uint8_t(parse_number(w[3], 0, 0xFF, "ems stuck: bytes", 16));
  } else if (op == "rom") {
    need(2);
    // The page frame has four 16 KiB windows, numbered 0 to 3.
    e.rom_window = int(parse_number(w[1], 0, 3, "ems rom: windows"));
  } else if (op == "copying") {
    need(1);
    e.copying = true;
    reinstall();
  } else if (op == "healthy") {
    need(1);
    // Only the simulated damage is undone, with -1 meaning no stuck page and no ROM window. The
    // configured version, page count, handle count and frame keep their values.
    e.faults.clear();
    e.stuck_page = e.rom_window = -1;
    e.copying = false;
    reinstall();
  } else if (op == "status") {
    need(1);
    if (!e.installed) {
      say("ems not installed\n");
      return;
    }
    // Adding up the flags counts the pages and handles in use; with 20 of 256 pages taken the line
    // reads "236 of 256 pages free".
    int used = 0, handles = 0;
    for (bool u : e.page_used) used += u;
    for (auto& h : e.handle_table) handles += h.used;
    say("ems " + std::to_string(e.config.total_pages - used) + " of " +
        std::to_string(e.config.total_pages) + " pages free, " + std::to_string(handles) +
        " handles open\n");
  } else {
    throw CommandError("ems: unknown operation " + op);
  }
}

static void cmd_screen(Session& s, const std::string& rest) {
  std::string r = trim(rest);
  int page = r.empty() ? rd8(*s.m, FarPtr(bda::seg, bda::active_page))
                       : int(parse_number(r, 0, video_pages(*s.m) - 1, "screen: pages"));
  // A typed page has already been checked, but the active page comes from the BIOS data area,
  // which any program can overwrite.
  if (page >= video_pages(*s.m)) throw CommandError("screen: no such page");
  auto rows = screen_text(*s.m, page);
  // Empty rows at the bottom are left out, while those between lines of text are kept so that the
  // row numbers stay true. A blank screen prints nothing.
  size_t last = rows.size();
  while (last > 0 && rows[last - 1].empty()) --last;
  for (size_t i = 0; i < last; ++i) {
    char num[24];
    snprintf(num, sizeof num, "%02zu|", i);
    say(num + rows[i] + "\n");
  }
}

static void cmd_attrs(Session& s, const std::string& rest) {
  auto w = split_words(rest);
  if (w.size() != 3) throw CommandError("attrs <row> <column> <count>");
  int rows = video_rows(*s.m), cols = video_columns(*s.m);
  // The column count is a divisor in the loop below and also gives the upper limit for the column,
  // so zero has to be refused first.
  if (cols < 1) throw CommandError("attrs: the screen has no columns");
  int row = int(parse_number(w[0], 0, rows - 1, "attrs: rows"));
  int col = int(parse_number(w[1], 0, cols - 1, "attrs: columns"));
  long n = parse_number(w[2], 0, long(rows) * cols, "attrs: counts");
  int page = rd8(*s.m, FarPtr(bda::seg, bda::active_page));
  std::string line;
  // Counting goes on into the next row at the right edge. On 80 columns, starting at row 2, column
  // 78, four cells are 2/78, 2/79, 3/0 and 3/1. Past the last row the loop stops early and shows
  // fewer than asked.
  for (long i = 0; i < n; ++i) {
    long c = col + i;
    long rr = row + c / cols;
    c %= cols;
    if (rr >= rows) break;
    char b[4];
    // A text cell is two bytes, the character and then its attribute, hence the + 1.
    snprintf(b, sizeof b, "%02X", rd8(*s.m, cell_address(*s.m, page, int(rr), int(c)) + 1));
    line += (i ? " " : "") + std::string(b);
  }
  say(line + "\n");
}

static void cmd_cursor(Session& s, const std::string&) {
  int page = rd8(*s.m, FarPtr(bda::seg, bda::active_page));
  // The BIOS keeps one word per page, the row in the high byte and the column in the low byte:
  // 0C05h is row 12, column 5.
  uint16_t pos = rd16(*s.m, FarPtr(bda::seg, uint16_t(bda::cursor_pos + 2 * page)));
  say("cursor " + std::to_string(pos >> 8) + " " + std::to_string(pos & 0xFF) + "\n");
}

static void cmd_setcursor(Session& s, const std::string& rest) {
  auto w = split_words(rest);
  if (w.size() != 2) throw CommandError("setcursor <row> <column>");
  long row = parse_number(w[0]), col = parse_number(w[1]);
  if (row < 0 || row > 255 || col < 0 || col > 255) throw CommandError("setcursor: 0 to 255");
  // The request goes through INT 10h function 02h, with the page in BH, the row in DH and the
  // column in DL, so a resident program that has hooked the vector sees it. The limits above are
  // those of a byte, not of the screen.
  Regs r;
  r.ax = 0x0200;
  r.set_bh(rd8(*s.m, FarPtr(bda::seg, bda::active_page)));
  r.set_dh(uint8_t(row));
  r.set_dl(uint8_t(col));
  int_call(*s.m, 0x10, r);
}

static void cmd_put(Session& s, const std::string& rest) {
  auto w = split_words(rest);
  if (w.size() < 3) throw CommandError("put <row> <column> <value> [attribute]");
  long row = parse_number(w[0]), col = parse_number(w[1]);
  // The value is cut from the raw text, because split_words would lose the blanks inside quotes.
  // The search for the second word starts behind the first, so equal numbers are told apart: in "5
  // 5 'a b'" it finds the second 5.
  size_t at = rest.find(w[1], rest.find(w[0]) + w[0].size()) + w[1].size();
  std::string text = parse_value(rest.substr(at));
  int page = rd8(*s.m, FarPtr(bda::seg, bda::active_page));
  int rows = video_rows(*s.m), cols = video_columns(*s.m);
  if (row < 0 || row >= rows || col < 0 || col >= cols) throw CommandError("put: off the screen");
  // Text is cut off at the right edge and does not wrap: at column 78 of 80 just two characters
  // are written. Only the character bytes change; the cells keep their attributes.
  for (size_t i = 0; i < text.size() && col + long(i) < cols; ++i)
    wr8(*s.m, cell_address(*s.m, page, int(row), int(col + long(i))), uint8_t(text[i]));
}

static void cmd_fill(Session& s, const std::string& rest) {
  auto w = split_words(rest);
  if (w.size() != 2) throw CommandError("fill <character> <hex attribute>");
  // The line is split at blanks before quotes are looked at, so a quoted blank would count as two
  // words. '20'x gives a blank, and so does an empty value ''.
  uint8_t ch = uint8_t(parse_value(w[0]).empty() ? ' ' : parse_value(w[0])[0]);
  uint8_t attr = uint8_t(parse_number(w[1], 0, 0xFF, "fill: attributes", 16));
  int page = rd8(*s.m, FarPtr(bda::seg, bda::active_page));
  // Each cell is written as one word with the attribute in the high byte; being little-endian it
  // puts the character first in memory. Character A with attribute 1F is the word 1F41h.
  for (int r = 0; r < video_rows(*s.m); ++r)
    for (int c = 0; c < video_columns(*s.m); ++c)
      wr16(*s.m, cell_address(*s.m, page, r, c), uint16_t((attr << 8) | ch));
}

static void cmd_video(Session& s, const std::string& rest) {
  auto w = split_words(rest);
  if (w.size() != 2) throw CommandError("video rows <n> | adapter <vga|ega|cga|mda> | mode <n>");
  if (w[0] == "rows") {
    long n = parse_number(w[1]);
    if (n != 25 && n != 43 && n != 50) throw CommandError("video rows: 25, 43 or 50");
    set_video_rows(*s.m, int(n));
    // Whether the setting took effect is learned by reading the row count back, as not every
    // adapter can show each of the three sizes.
    if (video_rows(*s.m) != n) throw CommandError("this adapter cannot show " + w[1] + " rows");
  } else if (w[0] == "adapter") {
    static const std::map<std::string, Adapter> names = {
        {"vga", Adapter::vga}, {"ega", Adapter::ega}, {"cga", Adapter::cga}, {"mda", Adapter::mda}};
    auto it = names.find(w[1]);
    if (it == names.end()) throw CommandError("video adapter: vga, ega, cga or mda");
    set_adapter(*s.m, it->second);
  } else if (w[0] == "mode") {
    Regs r;
    // The limit of FFh keeps AH at 0, which is the BIOS function that sets the video mode, with
    // the mode itself in AL.
    r.ax = uint16_t(parse_number(w[1], 0, 0xFF, "video mode", 16));
    int_call(*s.m, 0x10, r);
  } else {
    throw CommandError("video: unknown setting " + w[0]);
  }
}

static void cmd_beeps(Session& s, const std::string&) {
  say("beeps " + std::to_string(s.m->bios->beeps) + "\n");
}

static void cmd_env(Session& s, const std::string& rest) {
  std::string r = trim(rest);
  if (r.empty()) {
    // The variables listed are those of the root process, the master environment.
    for (auto& v : environment_of(*s.m, s.m->dos->root_psp)) say(v + "\n");
    return;
  }
  auto eq = r.find('=');
  // A line that begins with = has no name and is refused. The split is at the first =, so the
  // value may contain others, and it is taken literally, quotes included.
  if (eq == std::string::npos || eq == 0) throw CommandError("env NAME=value");
  set_master_env(*s.m, r.substr(0, eq), r.substr(eq + 1));
}

static void cmd_mem(Session& s, const std::string&) {
  for (auto& b : mcb_chain(*s.m)) {
    // An owner of 0 marks a free block and 8 one that belongs to DOS; anything else is the segment
    // of the owning PSP. A free block may still carry an old name, which is not shown. The size is
    // in paragraphs of 16 bytes.
    std::string owner = b.owner == 0 ? "free" : b.owner == 8 ? "dos" : hex4(b.owner);
    say(hex4(b.seg) + " " + std::string(1, b.sig) + " " + owner + " " + hex4(b.size) +
        (b.name.empty() || b.owner == 0 ? "" : " " + b.name) + "\n");
  }
}

// Register settings "ax=3000 ds=4000 ..." from words[from] on; which of SS:SP and FLAGS were
// given, for the display.  FLAGS sets the machine's interrupt flag for the call as well.
struct RegSettings {
  bool stack = false, flags = false;
};
// The order is shared with reg_slot, and parse_regs and show_regs test positions by number: 6 is
// BP, 9 and 10 are SS and SP, 11 is FLAGS. A change here has to be made in all of them.
static const char* const kRegNames[] = {"ax", "bx", "cx", "dx", "si", "di", "bp",
                                        "ds", "es", "ss", "sp", "flags"};
static uint16_t* reg_slot(Regs& r, int k) {
  uint16_t* slots[] = {&r.ax, &r.bx, &r.cx, &r.dx, &r.si, &r.di,
                       &r.bp, &r.ds, &r.es, &r.ss, &r.sp, &r.flags};
  return slots[k];
}

static RegSettings parse_regs(const std::vector<std::string>& w, size_t from, Regs& r,
                              const std::string& cmd) {
  RegSettings got;
  for (size_t i = from; i < w.size(); ++i) {
    auto eq = w[i].find('=');
    // A word without = gets an empty name, which matches no register, so it ends in the same error
    // as an unknown one.
    std::string name = eq == std::string::npos ? "" : w[i].substr(0, eq);
    for (auto& c : name) c = char(tolower(uint8_t(c)));
    int k = 0;
    while (k < 12 && name != kRegNames[k]) ++k;
    if (k == 12) throw CommandError(cmd + ": bad register setting " + w[i]);
    long v = parse_number(w[i].substr(eq + 1), 16);
    if (v < 0 || v > 0xFFFF) throw CommandError("register values are 0 to FFFF");
    *reg_slot(r, k) = uint16_t(v);
    // The marks record that the user named SS, SP or FLAGS, whatever the value, so that show_regs
    // can print them afterwards even if they are zero.
    got.stack |= k == 9 || k == 10;
    got.flags |= k == 11;
  }
  return got;
}

static std::string show_regs(const Regs& r, bool stack, bool flags) {
  // The copy exists because reg_slot hands out a pointer for writing and needs registers that are
  // not const.
  Regs c = r;
  std::string out;
  for (int k = 0; k < 12; ++k) {
    // BP is never printed, and SS and SP only on request. FLAGS is skipped here because it goes
    // last, just before CF and ZF, which are always shown.
    if (k == 6 || (k == 9 && !stack) || (k == 10 && !stack) || k == 11) continue;
    std::string nm = kRegNames[k];
    for (auto& ch : nm) ch = char(toupper(uint8_t(ch)));
    out += nm + "=" + hex4(*reg_slot(c, k)) + " ";
  }
  if (flags) out += "FLAGS=" + hex4(r.flags) + " ";
  out += std::string("CF=") + (r.carry() ? "1" : "0") + " ZF=" + (r.zero() ? "1" : "0");
  return out;
}

static int vector_number(const std::string& w, const std::string& cmd) {
  long n = parse_number(w, 16);
  if (n < 0 || n > 0xFF) throw CommandError(cmd + ": 00 to FF");
  return int(n);
}

// "int 21 ax=3000 ds=..." issues an interrupt and shows the registers it returns.
static void cmd_int(Session& s, const std::string& rest) {
  auto w = split_words(rest);
  if (w.empty()) throw CommandError("int <hex number> [reg=hex]...");
  int n = vector_number(w[0], "int");
  // Registers that are not named stay 0, apart from FLAGS with its start value. SS:SP at 0:0 makes
  // the call use the machine's own stack.
  Regs r;
  RegSettings got = parse_regs(w, 1, r, "int");
  bool was = interrupts_enabled(*s.m);
  // Setting the register alone would have no effect on the interrupt flag, since int_call gives
  // the handler the machine's flag. With flags=0 the interrupt is issued as if after CLI.
  if (got.flags) s.m->interrupts = r.flags & kIF;  // as after CLI or STI
  // The flag has to be put back on this path too: after a MachineHalt the script goes on with the
  // same machine, and a cleared flag would hold back injected interrupts from then on.
  try {
    int_call(*s.m, n, r);
  } catch (...) {
    s.m->interrupts = was;
    throw;
  }
  s.m->interrupts = was;
  say(show_regs(r, got.stack, got.flags) + "\n");
}

// "farcall 1234:0010 ax=1 ..." calls a far entry and shows the registers after its return.
static void cmd_farcall(Session& s, const std::string& rest) {
  auto w = split_words(rest);
  if (w.empty()) throw CommandError("farcall <seg:off> [reg=hex]...");
  FarPtr target = parse_farptr(w[0]);
  Regs r;
  RegSettings got = parse_regs(w, 1, r, "farcall");
  far_call(*s.m, target, r);
  // SS and SP are shown even when they were not given, because a far routine may remove stack
  // arguments on return and so change SP.
  say(show_regs(r, true, got.flags) + "\n");
}

// "irq 7C ax=6 ds=3000 si=0 put 3000:0000 'line'||'00'x" fires at the next poll point.
static void cmd_irq(Session& s, const std::string& rest) {
  std::string text = rest, put;
  // The blank put in front lets a line that starts with "put" match as well, and shifts positions
  // by one. In "7C put 3000:0000 'x'" the match is at 3 of the padded text: the first 2 characters
  // of rest are the settings, and the data begins at 7.
  if (auto p = (" " + rest).find(" put "); p != std::string::npos) {
    text = rest.substr(0, p == 0 ? 0 : p - 1);
    put = rest.substr(p + 4);
  }
  auto w = split_words(text);
  if (w.empty()) throw CommandError("irq <hex number> [reg=hex]... [put seg:off value]");
  InjectedInterrupt irq;
  irq.vector = vector_number(w[0], "irq");
  RegSettings got = parse_regs(w, 1, irq.regs, "irq");
  if (!put.empty()) {
    std::string p = trim(put);
    auto sp = p.find_first_of(" \t");
    if (sp == std::string::npos) throw CommandError("irq: put <seg:off> <value>");
    // The address and the value are parsed now, so a mistake is reported on this line and not when
    // the interrupt fires.
    irq.bytes.push_back({parse_farptr(p.substr(0, sp)), parse_value(p.substr(sp))});
  }
  int n = irq.vector;
  // The number and the display marks are captured by value because the interrupt may fire long
  // after this command has returned, during a later one.
  irq.done = [n, got](Machine&, const Regs& r) {
    char head[16];
    snprintf(head, sizeof head, "irq %02X: ", n);
    say(head + show_regs(r, got.stack, got.flags) + "\n");
  };
  inject_interrupt(*s.m, std::move(irq));
}

static void cmd_break(Session& s, const std::string& rest) {
  if (!trim(rest).empty()) throw CommandError("break takes no arguments");
  inject_break(*s.m);
}

static void cmd_peek(Session& s, const std::string& rest) {
  auto w = split_words(rest);
  if (w.size() != 2) throw CommandError("peek <seg:off> <count>");
  FarPtr p = parse_farptr(w[0]);
  long n = parse_number(w[1]);
  if (n < 0 || n > 4096) throw CommandError("peek: 0 to 4096 bytes");
  std::string line;
  for (long i = 0; i < n; ++i) {
    char b[4];
    // Adding to a far pointer moves the offset only, so a dump that starts at 3000:FFFF goes on at
    // 3000:0000.
    snprintf(b, sizeof b, "%02X", rd8(*s.m, p + uint32_t(i)));
    line += (i ? " " : "") + std::string(b);
  }
  say(line + "\n");
}

static void cmd_poke(Session& s, const std::string& rest) {
  auto w = split_words(rest);
  if (w.size() < 2) throw CommandError("poke <seg:off> <hex byte>...");
  FarPtr p = parse_farptr(w[0]);
  // Bytes are stored one by one as they are read; when a bad one stops the command, those before
  // it have already been changed.
  for (size_t i = 1; i < w.size(); ++i) {
    long v = parse_number(w[i], 16);
    if (v < 0 || v > 255) throw CommandError("poke: bytes are 00 to FF");
    wr8(*s.m, p + uint32_t(i - 1), uint8_t(v));
  }
}

static void cmd_clock(Session& s, const std::string& rest) {
  std::tm tm{};
  int hs = 0, end = 0, hs_start = 0, hs_end = 0;
  const char* text = rest.c_str();
  // The %n items store positions and do not count in the result: 6 means a time without
  // hundredths, 7 one with them. In "12:00:00." the last number is missing, so got is 6 and end
  // stays at the point, which the test for leftover text then refuses.
  int got = sscanf(text, " %d-%d-%d %d:%d:%d%n.%n%d%n", &tm.tm_year, &tm.tm_mon, &tm.tm_mday,
                   &tm.tm_hour, &tm.tm_min, &tm.tm_sec, &end, &hs_start, &hs, &hs_end);
  if (got == 7) end = hs_end;
  // The order of the tests matters: with fewer than six numbers end was never set by the scan, and
  // the text behind it must not be judged. The two positions around the hundredths limit them to
  // two characters.
  if (got < 6 || (got == 7 && (hs_end - hs_start > 2 || hs < 0)) ||
      text[end + strspn(text + end, " \t")] != '\0')
    throw CommandError("clock YYYY-MM-DD HH:MM:SS[.hh]");
  // The machine's clock keeps what DOS can set: a real day from 1980 to 2099, a real time.
  static const int month_days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int y = tm.tm_year;
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  // The month is tested before it is used as an index into the table. The table gives February 29
  // days, and the last test takes the 29th away again in years that are not leap years.
  if (y < 1980 || y > 2099 || tm.tm_mon < 1 || tm.tm_mon > 12 || tm.tm_mday < 1 ||
      tm.tm_mday > month_days[tm.tm_mon - 1] || (tm.tm_mon == 2 && tm.tm_mday == 29 && !leap))
    throw CommandError("clock: no such day from 1980 to 2099: " + trim(rest));
  if (tm.tm_hour < 0 || tm.tm_hour > 23 || tm.tm_min < 0 || tm.tm_min > 59 || tm.tm_sec < 0 ||
      tm.tm_sec > 59)
    throw CommandError("clock: no such time of day: " + trim(rest));
  // struct tm counts years from 1900 and months from 0, so 1995-03 becomes 95 and 2. This comes
  // after the checks, which work on the numbers as typed.
  tm.tm_year -= 1900;
  tm.tm_mon -= 1;
  s.m->clock_fixed = true;
  // timegm applies no time zone, so the stored value is the same on every host, whatever its local
  // time.
  s.m->clock_value = timegm(&tm);
  s.m->clock_hundredths = hs;
}

static void cmd_show(Session& s, const std::string&) { say(render_ansi(*s.m) + "\n"); }

static void cmd_faults(Session& s, const std::string&) {
  for (auto& f : s.m->faults) say(f + "\n");
  // The list is emptied once shown, so the next "faults" reports only what happened in between.
  s.m->faults.clear();
}

static void cmd_printer(Session& s, const std::string&) {
  // The printed bytes go out as they are, with no line end added.
  say(s.m->dos->printer);
  s.m->dos->printer.clear();
}

static void cmd_help(Session&, const std::string&) {
  for (auto& c : command_table()) say(c.name + " " + c.help + "\n");
}

// Constructing this array fills command_table before main starts, and "help" lists these commands
// in the order written here. The objects themselves are not used again.
static PcsimCommand builtin_commands[] = {
    {"echo", cmd_echo, "<value>: print the value"},
    {"run", cmd_run, "<program> [tail]: run a program with a command tail"},
    {"rc", cmd_rc, ": show the exit code of the last program"},
    {"call", cmd_call, "<program> [arg, ...]: call a PSP-block program as a REXX function"},
    {"install", cmd_install, "<name> [arguments]: install a stand-in (see standins)"},
    {"standins", cmd_standins, ": list the stand-ins that install knows"},
    {"var", cmd_var, "NAME [= value]: set or show a variable of the REXX stand-in"},
    {"vars", cmd_vars, ": list the REXX stand-in's variables"},
    {"drop", cmd_drop, "NAME: drop a variable of the REXX stand-in"},
    {"source", cmd_source, "<value>: the REXX stand-in's PARSE SOURCE string"},
    {"rexx", cmd_rexx, "fail <code> <hex rc> | mute | ok: make variable requests fail"},
    {"keys", cmd_keys, "<value>: queue the characters as keys"},
    {"key", cmd_key, "<hex word>...: queue key words (scan code, character)"},
    {"ems", cmd_ems,
     "install|remove|version|pages|handles|frame|fail fn status [nth [count]]|stuck|rom|copying|"
     "healthy|status"},
    {"screen", cmd_screen, "[page]: show the screen's text"},
    {"attrs", cmd_attrs, "<row> <column> <count>: show attributes"},
    {"cursor", cmd_cursor, ": show the cursor of the active page"},
    {"setcursor", cmd_setcursor, "<row> <column>: move the cursor"},
    {"put", cmd_put, "<row> <column> <value>: write text into video memory"},
    {"fill", cmd_fill, "<character> <hex attribute>: fill the active page"},
    {"video", cmd_video, "rows <n> | adapter <name> | mode <hex>"},
    {"beeps", cmd_beeps, ": count of beeps so far"},
    {"env", cmd_env, "[NAME=value]: show or change the master environment"},
    {"mem", cmd_mem, ": list the memory control blocks"},
    {"int", cmd_int, "<hex> [reg=hex]...: issue an interrupt, show the registers"},
    {"farcall", cmd_farcall, "<seg:off> [reg=hex]...: call a far entry, show the registers"},
    {"irq", cmd_irq, "<hex> [reg=hex]... [put seg:off value]: inject a hardware interrupt"},
    {"break", cmd_break, ": press Ctrl-Break (INT 1Bh, then INT 23h, at the next poll point)"},
    {"peek", cmd_peek, "<seg:off> <count>: show bytes"},
    {"poke", cmd_poke, "<seg:off> <hex byte>...: change bytes"},
    {"clock", cmd_clock, "YYYY-MM-DD HH:MM:SS[.hh]: fix the clock (a day from 1980 to 2099)"},
    {"show", cmd_show, ": draw the screen on the terminal"},
    {"faults", cmd_faults, ": list faults the machine survived"},
    {"printer", cmd_printer, ": show and clear what was printed"},
    {"help", cmd_help, ": list the commands"},
};

// Returns 2 when the script is to end and 0 otherwise, also for empty lines and comments; failures
// are thrown. A # starts a comment only as the first character that is not blank.
int run_script_line(Session& s, const std::string& raw) {
  std::string line = trim(raw);
  if (line.empty() || line[0] == '#') return 0;
  auto sp = line.find_first_of(" \t");
  // One separating blank is removed and any further ones stay in rest, so commands trim or split
  // it themselves.
  std::string name = line.substr(0, sp), rest = sp == std::string::npos ? "" : line.substr(sp + 1);
  if (name == "quit" || name == "exit") return 2;
  // The first row with the name wins, so a command registered later under the same name would
  // never be reached.
  for (auto& c : command_table())
    if (c.name == name) {
      c.fn(s, rest);
      return 0;
    }
  throw CommandError("unknown command " + name);
}

}  // namespace pc

// The exit code is 0 when all went well, 1 when a command failed or output was lost, and 2 when
// the arguments are wrong or the script cannot be opened.
int main(int argc, char** argv) {
  using namespace pc;
  std::istream* in = &std::cin;
  std::ifstream file;
  if (argc > 2 || (argc == 2 && (!strcmp(argv[1], "-h") || !strcmp(argv[1], "--help")))) {
    fprintf(stderr, "usage: pcsim [script | -]\n");
    return 2;
  }
  if (argc == 2 && strcmp(argv[1], "-") != 0) {
    // A directory opens as a stream but reads as empty: it is no script.
    std::error_code ec;
    if (!std::filesystem::is_directory(argv[1], ec)) file.open(argv[1]);
    // This catches both a failed open and a directory, for which open was never called.
    if (!file.is_open()) {
      fprintf(stderr, "pcsim: cannot open %s\n", argv[1]);
      return 2;
    }
    in = &file;
  }
  Session s;
  s.m = boot();
  // The prompt and live keys need a call without arguments: "pcsim -" reads standard input as a
  // script even on a terminal.
  s.interactive = argc == 1 && isatty(0);
  s.m->bios->live = s.interactive;
  int failures = 0, lineno = 0;
  std::string line;
  for (;;) {
    if (s.interactive) {
      fputs("pcsim> ", stdout);
      fflush(stdout);
    }
    if (!std::getline(*in, line)) {
      // The end of input typed at the prompt: what runs next starts a line of its own.
      if (s.interactive) {
        fputs("\n", stdout);
        fflush(stdout);
      }
      break;
    }
    // Empty lines and comments are counted too, so the number in an error message is the one an
    // editor shows.
    ++lineno;
    // Both kinds of error are counted and the loop goes on with the next line, on the same
    // machine, so resident programs and memory stay as the failed command left them.
    try {
      if (run_script_line(s, line) == 2) break;
    } catch (const CommandError& e) {
      ++failures;
      // Flushing standard output first places the message behind what the failing command had
      // already printed.
      fflush(stdout);
      fprintf(stderr, "pcsim: line %d: %s\n", lineno, e.what());
    } catch (const MachineHalt& e) {
      ++failures;
      fflush(stdout);
      fprintf(stderr, "pcsim: line %d: machine halted: %s\n", lineno, e.what());
    }
  }
  // Output that could not be written is a failure, even when every command ran.
  note_output_error();
  // ferror also catches failed writes that did not go through say and so left no errno behind; EIO
  // then supplies the text.
  if (g_output_errno || ferror(stdout)) {
    fprintf(stderr, "pcsim: standard output: %s\n",
            strerror(g_output_errno ? g_output_errno : EIO));
    return 1;
  }
  return failures ? 1 : 0;
}
