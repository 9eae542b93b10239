// LINEPIPE: DISKR reads lines of a file (all, a count, or up to one that matches a target)
// onto the console stack or into REXX variables; DISKW appends lines from the console or from
// REXX variables to a file; PRINT sends them to the printer with carriage control.
#include "commands/linepipe/linepipe.h"

#include <cctype>

#include "commands/dirscan/client.h"
#include "commands/linepipe/dosfile.h"
#include "platform/dos.h"

namespace linepipe {

namespace {

using cmdclient::abbrev;
using cmdclient::upper;
using cmdclient::Via;
using pc::FarPtr;
using pc::Machine;
using pc::Regs;

constexpr size_t kReadLine = 1025;  // DISKR's longest line; longer ones come in pieces
constexpr uint32_t kFetchSize = 256;  // a line fetched from a variable for DISKW and PRINT
constexpr size_t kConsoleLine = 256;
constexpr int kColumns = 1024;  // the last column ZONE and MARGINS may name ("*")
constexpr long kAll = 0x7FFFFFFF;

// ---- errors --------------------------------------------------------------------------------

struct ErrorRow {
  int number, exit_code;
  const char* text;
};
const ErrorRow error_table[] = {
    {118, 24, "Required parameter omitted"},
    {119, 24, "Unsupported LINEPIPE request: %s"},
    {120, 24, "Invalid parameter: %s\n"},
    {121, 28, "Unable to open input file: %s"},
    {122, 36, "Error using console stack"},
    {123, 28, "Unable to open output file: %s"},
    {124, 24, "Unsupported LINEPIPE option: %s"},
    {125, 24, "Invalid LINEPIPE option: %s"},
    {126, 36, "Error positioning at end of file: %s"},
    {127, 36, "Input error on file: %s"},
    {128, 36, "Output error %d on file: %s"},
    {129, 24, "Value missing after %s option"},
    {130, 24, "Conflicting options"},
    {131, 24, "VAR option with lines >1 is invalid"},
    {132, 1, "Truncated"},
    {133, 36, "Invalid variable name"},
    {134, 24, "Value not valid for %s option"},
    {150, 36, "Error setting REXX variable"},
};

// Ends the program with this exit code, after any message.
struct Quit {
  int code;
};

enum Search { SEARCH_NONE, SEARCH_FIND, SEARCH_LOCATE, SEARCH_AVOID };

struct Options {
  long count = 0;
  bool all = false;
  long start = 1;
  std::string target;
  Search search = SEARCH_NONE;
  // Without ZONE or MARGINS the zone and the kept columns are the whole line, the 1025th
  // character of the longest ones included.
  int zone_first = 1, zone_last = int(kReadLine), left = 1, right = int(kReadLine);
  std::string zone_word;  // the ZONE option as typed, for its message
  bool lifo = false, fifo_given = false, order_given = false;
  int cc = -1;  // -1 no carriage control; 0 each line's first character; else the character
  std::string var, stem, string_text;
  bool has_var = false, has_stem = false, has_string = false;
  bool upper = false, strip = false, notype = false;
};

struct Run {
  explicit Run(Machine& mach) : m(mach), link(mach), file(mach) {}
  Machine& m;
  cmdclient::Link link;
  dosfile::File file;
  std::string tail, file_name;
  std::vector<std::string> w;
  std::vector<size_t> at;  // where each word stands in the tail
  Options o;
  uint32_t counter = 0;  // the last stem variable's number
  int exit_code = 0;
  FarPtr console;  // the buffer of DOS buffered input
};

std::string format(const char* text, const std::vector<std::string>& inserts) {
  std::string out;
  size_t k = 0;
  for (const char* p = text; *p; p++) {
    if (p[0] == '%' && (p[1] == 's' || p[1] == 'd')) {
      if (k < inserts.size()) out += inserts[k++];
      p++;
    } else {
      out += *p;
    }
  }
  return out;
}

[[noreturn]] void print_error(Run& r, int number, const std::vector<std::string>& inserts = {}) {
  for (const ErrorRow& e : error_table)
    if (e.number == number) {
      pc::dos_write(r.m, 2,
                    "LINEPIPE Error " + std::to_string(number) + ": " + format(e.text, inserts) + "\n");
      throw Quit{e.exit_code};
    }
  throw Quit{36};
}

[[noreturn]] void client_error(Run& r, const std::string& text) {
  pc::dos_write(r.m, 2, text + "\n");
  throw Quit{36};
}

// A decimal number of digits only, within 0..limit; leading zeros count for nothing.
bool decimal(const std::string& s, long limit, long& v) {
  if (s.empty()) return false;
  long long n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
    if (n > limit) return false;
  }
  v = long(n);
  return true;
}

// ---- the resident REXX ---------------------------------------------------------------------

void check_rxint(Run& r) {
  uint8_t status = cmdclient::locate(r.link, kReadLine + 64);
  int number = 0;
  if (status) client_error(r, cmdclient::rxint_report("LINEPIPE", status, number));
}

void check_rexx_active(Run& r) {
  Regs g;
  g.ax = 0x0500;
  cmdclient::request(r.link, g);
  if (g.al() == 0) client_error(r, "LINEPIPE Error 112: REXX not active");
}

void check_stack_manager(Run& r) {
  uint16_t ax = cmdclient::stack_present(r.link, Via::int_call);
  if (ax != 0 && ax != 1) client_error(r, "LINEPIPE Error 109: Stack Manager not loaded");
}

bool stack_has_lines(Run& r) {
  if (cmdclient::stack_present(r.link, Via::int_call) != 0) return false;
  Regs g;
  g.ax = 0x7500;
  g.dx = 0;
  cmdclient::request(r.link, g, Via::int_call);
  return g.dx != 0;
}

std::string var_name(Run& r) {
  if (r.o.has_var) return r.o.var;
  return r.o.stem + std::to_string(++r.counter);
}

// The errors every variable request shares: flags by their bits, then AX.
void check_answer(Run& r, const cmdclient::VarAnswer& a) {
  if (a.flags & cmdclient::kBadName) print_error(r, 133);
  if (a.flags & cmdclient::kTruncated) print_error(r, 132);
  if (a.ax != 0 && a.ax != 1) print_error(r, 150);
}

// Sets the next variable to the line; the return flags.
uint8_t set_line(Run& r, const std::string& line) {
  std::string value = line.substr(0, line.find_first_of(std::string("\n\0", 2)));
  cmdclient::VarAnswer a = cmdclient::set_var(r.link, 's', var_name(r), value);
  check_answer(r, a);
  return a.flags;
}

// Fetches the next variable.  A fetch that failed (the variable not set) gives an empty line,
// never what the buffer held before.
std::string fetch_line(Run& r) {
  cmdclient::VarAnswer a = cmdclient::fetch_var(r.link, 'f', var_name(r), kFetchSize);
  check_answer(r, a);
  return a.value;
}

// ---- console -------------------------------------------------------------------------------

uint8_t dos_char(Run& r, uint8_t fn, uint8_t dl = 0) {
  Regs g;
  g.ax = uint16_t(fn << 8);
  g.dx = dl;
  pc::int_call(r.m, 0x21, g);
  return g.al();
}

std::string read_console_line(Run& r, size_t size) {
  std::string line;
  if (stack_has_lines(r)) {
    while (line.size() < size - 1) {
      uint8_t c = dos_char(r, 0x08);
      if (c == 0) {
        dos_char(r, 0x08);  // the second half of an extended key
        continue;
      }
      if (c == '\r' || c == '\n') break;
      line += char(c);
    }
    return line;
  }
  dos_char(r, 0x02, '>');
  const uint8_t max = uint8_t(std::min<size_t>(size, 255));
  pc::wr8(r.m, r.console, max);
  pc::wr8(r.m, r.console + 1, 0);
  Regs g;
  g.ax = 0x0A00;
  g.ds = r.console.seg;
  g.dx = r.console.off;
  pc::int_call(r.m, 0x21, g);
  uint8_t n = std::min<uint8_t>(pc::rd8(r.m, r.console + 1), uint8_t(max - 1));
  line = pc::far_read(r.m, r.console + 2, n);
  dos_char(r, 0x02, '\n');
  return line;
}

std::string cut_margins(const Options& o, const std::string& line) {
  if (line.size() < size_t(o.left)) return "";
  return line.substr(size_t(o.left - 1), size_t(o.right - o.left + 1));
}

std::string strip(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string next_input_line(Run& r) {
  std::string line = (r.o.has_var || r.o.has_stem) ? fetch_line(r) : read_console_line(r, kConsoleLine);
  if (r.o.upper) line = upper(line);
  line = cut_margins(r.o, line);
  if (r.o.strip) line = strip(line);
  return line;
}

// ---- options -------------------------------------------------------------------------------

using Handler = size_t (*)(Run& r, size_t i);
struct OptionRow {
  const char* name;
  size_t min;
  Handler handler;
};

// The option word needs one more word (n more).
void need(Run& r, size_t i, size_t n) {
  if (i + n >= r.w.size()) print_error(r, 129, {r.w[i]});
}

// A delimited target: the next word's first character is the delimiter; the target runs up
// to the next delimiter or the end of the tail, and every word that begins inside is consumed.
size_t get_delimited(Run& r, size_t i, Search kind) {
  need(r, i, 1);
  if (r.o.search != SEARCH_NONE && r.o.search != kind) print_error(r, 130);
  const size_t from = r.at[i + 1];
  const char delimiter = r.tail[from];
  size_t end = r.tail.find(delimiter, from + 1);
  if (end == std::string::npos) end = r.tail.size();
  r.o.target = r.tail.substr(from + 1, end - from - 1).substr(0, 127);
  r.o.search = kind;
  size_t last = i + 1;
  while (last + 1 < r.w.size() && r.at[last + 1] <= end) last++;
  return last;
}

// ZONE and MARGINS: two columns, "*" as the second meaning the last column.
size_t get_columns(Run& r, size_t i, int& first, int& last) {
  need(r, i, 2);
  long a = 0, b = 0;
  bool ok = decimal(r.w[i + 1], kColumns, a);
  if (r.w[i + 2] == "*")
    b = kColumns;
  else
    ok = ok && decimal(r.w[i + 2], kColumns, b);
  if (!ok || a < 1 || b < 1 || a > b) print_error(r, 134, {r.w[i]});
  first = int(a);
  last = int(b);
  return i + 2;
}

size_t set_order(Run& r, size_t i, bool lifo) {
  r.o.lifo = lifo;
  r.o.fifo_given = !lifo;
  r.o.order_given = true;
  return i;
}

const OptionRow option_table[] = {
    {"FINIS", 4, [](Run&, size_t i) { return i; }},
    {"FIND", 2, [](Run& r, size_t i) { return get_delimited(r, i, SEARCH_FIND); }},
    {"LOCATE", 2, [](Run& r, size_t i) { return get_delimited(r, i, SEARCH_LOCATE); }},
    {"AVOID", 1, [](Run& r, size_t i) { return get_delimited(r, i, SEARCH_AVOID); }},
    {"ZONE", 1,
     [](Run& r, size_t i) {
       r.o.zone_word = r.w[i];
       return get_columns(r, i, r.o.zone_first, r.o.zone_last);
     }},
    {"LIFO", 4, [](Run& r, size_t i) { return set_order(r, i, true); }},
    {"FIFO", 4, [](Run& r, size_t i) { return set_order(r, i, false); }},
    {"SKIP", 2, [](Run& r, size_t i) -> size_t { print_error(r, 124, {r.w[i]}); }},
    {"MARGINS", 1, [](Run& r, size_t i) { return get_columns(r, i, r.o.left, r.o.right); }},
    {"STRIP", 5, [](Run& r, size_t i) { r.o.strip = true; return i; }},
    {"NOTYPE", 6, [](Run& r, size_t i) { r.o.notype = true; return i; }},
    {"CASE", 2,
     [](Run& r, size_t i) {
       need(r, i, 1);
       std::string v = upper(r.w[i + 1]);
       if (v != "U" && v != "M") print_error(r, 134, {r.w[i]});
       r.o.upper = v == "U";
       return i + 1;
     }},
    {"STRING", 2,
     [](Run& r, size_t i) {
       // The rest of the line after the word and one blank, exactly as typed.
       size_t from = r.at[i] + r.w[i].size() + 1;
       r.o.string_text = from < r.tail.size() ? r.tail.substr(from) : "";
       r.o.has_string = true;
       return r.w.size() - 1;
     }},
    {"CC", 2,
     [](Run& r, size_t i) {
       if (i + 1 >= r.w.size() || upper(r.w[i + 1]) == "DATA")
         r.o.cc = 0;
       else
         r.o.cc = static_cast<unsigned char>(r.w[i + 1][0]);
       return std::min(i + 1, r.w.size() - 1);
     }},
    {"VAR", 3,
     [](Run& r, size_t i) {
       need(r, i, 1);
       r.o.var = r.w[i + 1];
       r.o.has_var = true;
       return i + 1;
     }},
    {"STEM", 3,
     [](Run& r, size_t i) {
       need(r, i, 1);
       r.o.stem = r.w[i + 1];
       r.o.has_stem = true;
       return i + 1;
     }},
};

// Operands from word `from` on: up to three positional words (the first is the start line),
// then "(" and the options.
void read_operands(Run& r, size_t from, bool start_line) {
  size_t i = from, positional = 0;
  for (; i < r.w.size() && r.w[i] != "("; i++, positional++) {
    if (positional == 3) print_error(r, 120, {r.w[i]});
    if (positional == 0 && start_line) {
      long v = 0;
      if (!decimal(r.w[i], kAll, v)) print_error(r, 120, {r.w[i]});
      r.o.start = v == 0 ? 1 : v;
    }
  }
  for (i++; i < r.w.size(); i++) {
    const OptionRow* row = nullptr;
    for (const OptionRow& o : option_table)
      if (abbrev(r.w[i], o.name, o.min)) {
        row = &o;
        break;
      }
    if (!row) print_error(r, 125, {r.w[i]});
    i = row->handler(r, i);
  }
  const Options& o = r.o;
  if ((o.has_var || o.has_stem) && o.order_given) print_error(r, 130);
  if (o.has_var && o.search != SEARCH_NONE) print_error(r, 130);
  if (o.has_stem && o.has_string) print_error(r, 130);
  if (o.has_var && (o.all || o.count > 1)) print_error(r, 131);
}

// ---- DISKR ---------------------------------------------------------------------------------

// Whether a line is taken by the search (every line is taken without one).
bool taken(const Run& r, const std::string& line, const std::vector<uint16_t>& skip) {
  const Options& o = r.o;
  if (o.search == SEARCH_NONE) return true;
  const size_t f = size_t(o.zone_first), n = o.target.size();
  const bool long_enough = line.size() >= f + n - 1;
  auto found = [&] {
    size_t last = std::min(line.size(), size_t(o.zone_last));
    if (last < f) return false;
    return bm_search(line.substr(f - 1, last - f + 1), o.target, skip) >= 0;
  };
  switch (o.search) {
    case SEARCH_FIND: return long_enough && line.compare(f - 1, n, o.target) == 0;
    case SEARCH_LOCATE: return long_enough && found();
    default: return !(long_enough && found());
  }
}

void send(Run& r, const std::string& line) {
  if (r.o.has_var || r.o.has_stem) {
    if (set_line(r, line) != 0) print_error(r, 122);
  } else if (cmdclient::stack_put_line(r.link, line, r.o.lifo, Via::int_call) != 0) {
    print_error(r, 122);
  }
}

int do_diskr(Run& r) {
  if (r.w.size() < 3 || r.w[2][0] == '(') print_error(r, 118);
  r.file_name = r.w[2];
  read_operands(r, 3, true);
  Options& o = r.o;
  if (!o.all && o.count == 0) return 0;
  if (o.has_var || o.has_stem)
    check_rexx_active(r);
  else
    check_stack_manager(r);
  std::vector<uint16_t> skip;
  if (o.search != SEARCH_NONE) {
    if (!o.fifo_given) o.lifo = true;
    // A target that cannot fit in the zone could never be found (or begin there): the zone
    // is reported, rather than a search that ends at once as if it had succeeded.
    if (long(o.target.size()) > o.zone_last - o.zone_first + 1 && o.search != SEARCH_AVOID)
      print_error(r, 134, {o.zone_word.empty() ? "ZONE" : o.zone_word});
    skip = bm_table(o.target);
  }
  if (dosfile::open(r.file, r.file_name, 0)) {
    if (o.notype) throw Quit{28};
    print_error(r, 121, {r.file_name});
  }
  bool found = false;
  std::string line;
  for (long long l = 1;; l++) {
    if (l - o.start >= o.count) break;
    bool read_error = false;
    if (!dosfile::read_line(r.file, line, kReadLine, read_error)) {
      if (read_error) print_error(r, 127, {r.file_name});
      r.exit_code = o.all ? 0 : 2;
      break;
    }
    if (l < o.start) continue;
    // The line ends at a NUL as well: what is searched is what would be sent.
    line.resize(std::min(line.size(), line.find('\0')));
    if (!taken(r, line, skip)) continue;
    line = cut_margins(o, line);
    if (o.strip) line = strip(line);
    send(r, line);
    if (o.search != SEARCH_NONE) {
      send(r, std::to_string(l - o.start + 1) + " " + std::to_string(l));
      found = true;
      break;
    }
  }
  if (o.has_stem && !o.has_var) {
    const uint32_t n = r.counter;
    cmdclient::VarAnswer a = cmdclient::set_var(r.link, 's', o.stem + "0", std::to_string(n));
    check_answer(r, a);
  }
  dosfile::close(r.file);
  if (o.search != SEARCH_NONE && !found && r.exit_code == 0) r.exit_code = 3;
  return r.exit_code;
}

// ---- DISKW and PRINT -----------------------------------------------------------------------

// The lines DISKW and PRINT put out: the STRING text first (it counts as one line), then up
// to the count from the console or the variables; an empty one ends them when stop_at_empty.
template <typename Out>
void each_output_line(Run& r, bool stop_at_empty, Out out) {
  long count = r.o.all ? kAll : r.o.count;
  if (r.o.has_string && count > 0) {
    out(r.o.string_text);
    count--;
  }
  for (long k = 0; k < count; k++) {
    std::string line = next_input_line(r);
    if (stop_at_empty && line.empty()) break;
    out(line);
  }
}

void write_line(Run& r, const std::string& text) {
  if (int e = dosfile::write(r.file, text + "\r\n"))
    print_error(r, 128, {std::to_string(e), r.file_name});
}

int do_diskw(Run& r) {
  if (r.w.size() < 3 || r.w[2][0] == '(') print_error(r, 118);
  r.file_name = r.w[2];
  read_operands(r, 3, false);
  Options& o = r.o;
  int err = 0;
  switch (dosfile::open_append(r.file, r.file_name, err)) {
    case dosfile::APPEND_OPEN: print_error(r, 123, {r.file_name});
    case dosfile::APPEND_SEEK: print_error(r, 126, {r.file_name});
    case dosfile::APPEND_OK: break;
  }
  each_output_line(r, o.all, [&](const std::string& line) { write_line(r, line); });
  dosfile::close(r.file);
  return 0;
}

void print_line(Run& r, const std::string& line) {
  int control = -1;
  std::string text = line;
  if (r.o.cc > 0) {
    control = r.o.cc;
  } else if (r.o.cc == 0) {
    control = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
    if (!text.empty()) text.erase(0, 1);
  }
  auto out = [&](const char* bytes) {
    for (const char* p = bytes; *p; p++) dos_char(r, 0x05, uint8_t(*p));
  };
  switch (control) {
    case '+': break;
    case '-': out("\n\r\n\r\n"); break;
    case '0': out("\n\r\n"); break;
    case '1': out("\f"); break;
    default: out("\n"); break;
  }
  size_t column = 0;
  for (char c : text) {
    if (c == '\t') {
      do {
        dos_char(r, 0x05, ' ');
        column++;
      } while (column % 8);
    } else {
      dos_char(r, 0x05, uint8_t(c));
      column++;
    }
  }
  out("\r");
}

int do_print(Run& r) {
  read_operands(r, 2, false);
  each_output_line(r, true, [&](const std::string& line) { print_line(r, line); });
  return 0;
}

int run(Run& r) {
  check_rxint(r);
  Regs g;
  g.ax = 0x5100;
  pc::int_call(r.m, 0x21, g);
  const FarPtr tail(g.bx, pc::psp::tail);
  r.tail = pc::far_read(r.m, tail + 1, std::min<uint32_t>(pc::rd8(r.m, tail), 127));
  r.tail = r.tail.substr(0, r.tail.find('\r'));
  r.console = pc::psp_alloc(r.m, 260);
  if (!cmdclient::split_words(r.tail, r.w, &r.at)) {
    // The words would not fit the command's buffer: the first that does not is refused.
    size_t from = r.at.back(), end = r.tail.find_first_of(" \t()", from + 1);
    print_error(r, 120, {r.tail.substr(from, end == std::string::npos ? end : end - from)});
  }
  if (r.w.size() < 2) print_error(r, 118);
  if (r.w[0] == "*") {
    r.o.all = true;
    r.o.count = kAll;
  } else if (!decimal(r.w[0], kAll, r.o.count)) {
    print_error(r, 120, {r.w[0]});
  }
  const std::string op = upper(r.w[1]);
  if (op == "DISKR") return do_diskr(r);
  if (op == "DISKW") return do_diskw(r);
  if (op == "PRINT") return do_print(r);
  print_error(r, 119, {r.w[1]});
}

}  // namespace

std::vector<uint16_t> bm_table(const std::string& target) {
  const size_t m = target.size();
  std::vector<uint16_t> skip(256, uint16_t(m));
  for (size_t i = 0; i < m; i++) skip[static_cast<unsigned char>(target[i])] = uint16_t(m - i - 1);
  return skip;
}

long bm_search(const std::string& text, const std::string& target,
               const std::vector<uint16_t>& skip) {
  const long t = long(text.size()), m = long(target.size());
  if (m == 0) return 0;
  for (long s = 0; s <= t - m;) {
    long j = m - 1;
    while (j >= 0 && target[size_t(j)] == text[size_t(s + j)]) j--;
    if (j < 0) return s;
    const long c = static_cast<unsigned char>(text[size_t(s + j)]), k = m - 1 - j;
    s += skip[size_t(c)] > k ? skip[size_t(c)] - k : 1;
  }
  return -1;
}

int linepipe_main(Machine& m) {
  Run r(m);
  try {
    return run(r);
  } catch (const Quit& q) {
    return q.code;
  }
}

}  // namespace linepipe

static pc::ProgramRegistrar linepipe_program("linepipe", linepipe::linepipe_main);
