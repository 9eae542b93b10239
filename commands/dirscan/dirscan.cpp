// DIRSCAN: lists the files that match its specifications, with their sizes, dates and an
// optional checksum, to the console, the resident REXX's console stack, or REXX variables.
// The REXX-interrupt requests it makes are in client.cpp.
#include "commands/dirscan/dirscan.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "commands/dirscan/client.h"
#include "platform/dos.h"

namespace dirscan {

namespace {

using cmdclient::abbrev;
using cmdclient::upper;
using pc::FarPtr;
using pc::Machine;
using pc::Regs;

constexpr size_t kMaxKeys = 10;
// The 80 bytes cover the stem, up to four digits and the closing NUL, which is why read_options
// refuses a stem longer than 75 characters (76 + 5 = 81).
constexpr size_t kVarName = 80;  // the stem name with its number
// The size of the DOS find-first transfer area. It holds the search position that find-next
// continues from as well as the file found, so scan_tree saves and restores all of it.
constexpr uint16_t kDtaSize = 43;
// The entries themselves live in Run::entries; this figure is only what each one is charged
// against the DOS memory of the program.
constexpr uint32_t kEntryBytes = 27;  // one listed file in the far heap
// 64 paragraphs are 1024 bytes, enough for 37 entries of 27 bytes; the 25 bytes left over count
// towards the next request.
constexpr uint16_t kHeapChunk = 64;  // paragraphs the far heap takes from DOS at a time

// The order matters: each level shows its own column and those of the levels before it, so
// set_level keeps the highest and the shows_ functions compare with >=.
enum Level { LEVEL_NONE, LEVEL_FNAME, LEVEL_FTYPE, LEVEL_SIZE, LEVEL_DATE };
// Codes start at 1 because take_keys uses 0 for "no such key" and stores a descending key as the
// negated code.
enum SortKey { KEY_NAME = 1, KEY_DATE = 2, KEY_SIZE = 3, KEY_TYPE = 4, KEY_PATH = 5 };

struct Options {
  bool header = false, fifo = false, lifo = false, checksum = false, notype = false;
  bool tree = false, directory = false, stem = false, fileid = false, envvar = false;
  bool since = false, before = false, level_given = false, stem_pending = false;
  int level = LEVEL_NONE;
  uint8_t attr_mask = 0;
  // Packed DOS dates (year since 1980, month, day from the high bits down), so a plain integer
  // comparison orders them in time.
  uint16_t since_date = 0, before_date = 0;
  std::vector<int> keys;  // codes; a descending key is negative
  std::string stem_name;
  std::string env_name;
};

struct ListEntry {
  int32_t size;
  uint16_t date, time;
  std::string name, ext;
  // An index and not a pointer, because dir_texts may move its strings as it grows.
  size_t dir;  // index of the directory text
};

struct Spec {
  std::string prefix;  // drive and directory with a trailing backslash
  std::string pattern;
  bool drive_named = false, absolute = false;
};

// Ends the program with an exit code, after any message.
struct Quit {
  int code;
};

struct Run {
  Machine& m;
  Options o;
  std::vector<std::string> dir_texts;  // every directory searched, kept to the end
  // Indexes into dir_texts. The list is emptied for each specification while dir_texts is not, so
  // the index held in a ListEntry stays valid until the output is done.
  std::vector<size_t> path_nodes;  // the directories of the current specification
  std::vector<ListEntry> entries;
  bool incomplete = false;
  // The far heap that entries and directory texts come from: DOS blocks taken as needed.
  uint32_t heap_left = 0;
  // All three are allocated at the start of run. The scratch area is shared by asciiz and
  // current_directory, so a path placed there lasts only until the next use of either.
  FarPtr dta, scratch, buffer;
  Client client;
  Run(Machine& mach) : m(mach), client(mach) {}
};

[[noreturn]] void fail(Run& r, const std::string& text, int code) {
  pc::dos_write(r.m, 2, text + "\n");
  throw Quit{code};
}

[[noreturn]] void invalid_option(Run& r) { fail(r, "DIRSCAN Error 114: Missing or invalid option", 24); }

// Accounts for bytes without handing out an address. With 10 bytes left, a request for 27 takes
// one chunk, making 1034, and leaves 1007. False means that DOS refused another block; chunks
// obtained before that stay in heap_left.
bool far_heap_take(Run& r, uint32_t bytes) {
  while (r.heap_left < bytes) {
    Regs g;
    g.ax = 0x4800;
    g.bx = kHeapChunk;
    if (pc::int_call(r.m, 0x21, g) & pc::kCF) return false;
    r.heap_left += kHeapChunk * 16u;
  }
  r.heap_left -= bytes;
  return true;
}

// The registers are updated in place and the flags returned, so a caller tests carry on the result
// and then reads the answer, or the DOS error code in AX, from g.
uint16_t dos(Run& r, Regs& g) { return pc::int_call(r.m, 0x21, g); }

// A path as ASCIIZ in the scratch area, for DOS calls that take DS:DX. DOS reads at most 128
// bytes of a path: a longer one (deep in a tree) cannot be given to it, and cutting it would
// name another file or directory, so it is refused.
constexpr size_t kDosPath = 127;
bool asciiz(Run& r, const std::string& text, FarPtr& at) {
  if (text.size() > kDosPath) return false;
  // The length includes the NUL that c_str supplies, at most 128 bytes in the 256-byte scratch
  // area.
  pc::far_write(r.m, r.scratch, text.c_str(), uint32_t(text.size() + 1));
  at = r.scratch;
  return true;
}

// The attribute of a path (INT 21h AX=4300h); -1 when DOS reports an error.
int attribute_of(Run& r, const std::string& path) {
  FarPtr p;
  if (!asciiz(r, path, p)) return -1;
  Regs g;
  g.ax = 0x4300;
  g.ds = p.seg;
  g.dx = p.off;
  if (dos(r, g) & pc::kCF) return -1;
  // CL alone gives 0 to 255, so an attribute can never be mistaken for the -1 of a failure.
  return g.cx & 0xFF;
}


bool has_wildcards(const std::string& s) { return s.find_first_of("*?") != std::string::npos; }


// ---- options --------------------------------------------------------------------------------

using Handler = size_t (*)(Run& r, size_t i, const std::vector<std::string>& w);
// A handler gets the index of its option word and returns the index of the last word it used, its
// own if it took no operand; the loop in read_options then steps past that.
struct OptionRow {
  const char* name;
  size_t min;
  Handler handler;
};

// The level is only ever raised, so "DATE FNAME" and "FNAME DATE" both give LEVEL_DATE.
size_t set_level(Run& r, size_t i, int level) {
  if (level > r.o.level) r.o.level = level;
  r.o.level_given = true;
  return i;
}

// Bits add up, and scan_tree keeps a file that has at least one of them: HIDDEN with SYSTEM lists
// files that are either.
size_t select_attr(Run& r, size_t i, uint8_t bit) {
  r.o.attr_mask |= bit;
  return i;
}

struct KeyRow {
  const char* name;
  int code;
};
const KeyRow sort_keys[] = {{"NAME", KEY_NAME}, {"DATE", KEY_DATE}, {"SIZE", KEY_SIZE},
                            {"TYPE", KEY_TYPE}, {"EXT", KEY_TYPE},  {"PATH", KEY_PATH}};

// Takes words for as long as they name sort keys. "SORTA NAME SIZE HEADER" stores 1 and 3 and
// stops at HEADER, and SIZE there is a key, not the level option. Without any key the listing
// stays in the order found. An eleventh key ends the program with error 114.
size_t take_keys(Run& r, size_t i, const std::vector<std::string>& w, int sign) {
  while (i + 1 < w.size()) {
    int code = 0;
    for (const KeyRow& k : sort_keys)
      if (abbrev(w[i + 1], k.name, 1)) {
        code = k.code;
        break;
      }
    if (!code) break;
    if (r.o.keys.size() >= kMaxKeys) invalid_option(r);
    r.o.keys.push_back(sign * code);
    i++;
  }
  return i;
}

// A word that does not parse is not consumed and leaves the flag alone; read_options then reads it
// as an option of its own, and reports error 120 if it is none.
size_t take_date(const std::vector<std::string>& w, size_t i, bool& flag, uint16_t& date) {
  if (i + 1 < w.size() && parse_date(w[i + 1], date)) {
    flag = true;
    return i + 1;
  }
  return i;
}

// Searched from the top with the first match winning, so order and minimum lengths together settle
// abbreviations: "D" is DATE and "DI" DIRECTORY, "A" is ALLOC and "AR" ARCHIVE, and "SORT" reaches
// SORTA because SORTD needs all five letters.
const OptionRow option_table[] = {
    {"HEADER", 1, [](Run& r, size_t i, auto&) { r.o.header = true; return i; }},
    {"NOHEADER", 3, [](Run& r, size_t i, auto&) { r.o.header = false; return i; }},
    {"STACK", 5, [](Run& r, size_t i, auto&) { r.o.fifo = true; return i; }},
    {"FIFO", 4, [](Run& r, size_t i, auto&) { r.o.fifo = true, r.o.lifo = false; return i; }},
    {"LIFO", 4, [](Run& r, size_t i, auto&) { r.o.lifo = true, r.o.fifo = false; return i; }},
    {"FNAME", 2, [](Run& r, size_t i, auto&) { return set_level(r, i, LEVEL_FNAME); }},
    {"FTYPE", 2, [](Run& r, size_t i, auto&) { return set_level(r, i, LEVEL_FTYPE); }},
    {"FEXT", 2, [](Run& r, size_t i, auto&) { return set_level(r, i, LEVEL_FTYPE); }},
    {"ALLOC", 1, [](Run& r, size_t i, auto&) { return set_level(r, i, LEVEL_SIZE); }},
    {"SIZE", 1, [](Run& r, size_t i, auto&) { return set_level(r, i, LEVEL_SIZE); }},
    {"DATE", 1, [](Run& r, size_t i, auto&) { return set_level(r, i, LEVEL_DATE); }},
    {"LABEL", 5, [](Run&, size_t i, auto&) { return i; }},
    {"CHECKSUM", 2, [](Run& r, size_t i, auto&) { r.o.checksum = true; return i; }},
    {"CRC", 3, [](Run&, size_t i, auto&) { return i; }},
    {"ATTR", 4, [](Run&, size_t i, auto&) { return i; }},
    {"SORTA", 4, [](Run& r, size_t i, auto& w) { return take_keys(r, i, w, 1); }},
    {"SORTD", 5, [](Run& r, size_t i, auto& w) { return take_keys(r, i, w, -1); }},
    {"SINCE", 5, [](Run& r, size_t i, auto& w) { return take_date(w, i, r.o.since, r.o.since_date); }},
    {"BEFORE", 6,
     [](Run& r, size_t i, auto& w) { return take_date(w, i, r.o.before, r.o.before_date); }},
    {"NOTYPE", 3, [](Run& r, size_t i, auto&) { r.o.notype = true; return i; }},
    {"TODAY", 3,
     [](Run& r, size_t i, auto&) {
       Regs g;
       g.ax = 0x2A00;
       dos(r, g);
       r.o.since = true;
       // Packs the date as the directory entry does: day, month times 32, years since 1980 times
       // 512. 15 March 2024 gives 15 + 96 + 22528 = 22639. The year comes from DOS in full, hence
       // the 1980.
       r.o.since_date = uint16_t(g.dl() + 32 * g.dh() + 512 * (g.cx - 1980));
       return i;
     }},
    {"TREE", 2, [](Run& r, size_t i, auto&) { r.o.tree = true; return i; }},
    {"DIRECTORY", 2,
     [](Run& r, size_t i, auto&) {
       r.o.directory = true;
       // The directory flag makes the search return directories as well; this bit then filters out
       // the ordinary files that DOS still reports with them.
       return select_attr(r, i, 0x10);
     }},
    {"HIDDEN", 2, [](Run& r, size_t i, auto&) { return select_attr(r, i, 0x02); }},
    {"SYSTEM", 2, [](Run& r, size_t i, auto&) { return select_attr(r, i, 0x04); }},
    {"READ-ONLY", 2, [](Run& r, size_t i, auto&) { return select_attr(r, i, 0x01); }},
    {"ARCHIVE", 2, [](Run& r, size_t i, auto&) { return select_attr(r, i, 0x20); }},
    {"STEM", 3, [](Run& r, size_t i, auto&) { r.o.stem = true; return i; }},
    {"FILEID", 4, [](Run& r, size_t i, auto&) { r.o.fileid = true; return i; }},
    {"ENVVAR", 3,
     [](Run& r, size_t i, auto& w) {
       if (i + 1 >= w.size()) invalid_option(r);
       r.o.envvar = true;
       // Upper case because env_value compares the name exactly.
       r.o.env_name = upper(w[i + 1]);
       return i + 1;
     }},
};

void read_options(Run& r, const std::vector<std::string>& words, size_t from) {
  // The option list ends at ")": the words after it are ignored, and no option that takes the
  // next word (ENVVAR, SINCE, a sort key) reaches past it.
  const auto close = std::find(words.begin() + std::min(from, words.size()), words.end(), ")");
  // The words before from are kept so that indexes match those of the whole list. Without a "("
  // from is one past the size, which the min above allows for, and the loop below does not run.
  const std::vector<std::string> w(words.begin(), close);
  bool after_stem = false;
  for (size_t i = from; i < w.size(); i++) {
    const OptionRow* row = nullptr;
    for (const OptionRow& o : option_table)
      if (abbrev(w[i], o.name, o.min)) {
        row = &o;
        break;
      }
    if (row) {
      i = row->handler(r, i, w);
      // Every recognised option resets this, so a stem name counts only directly after STEM.
      // Options are tried first: "STEM D" selects DATE and still lacks a name, while "STEM D."
      // names the stem, as no option begins with "D.".
      after_stem = std::strcmp(row->name, "STEM") == 0;
      continue;
    }
    if (after_stem) {
      if (w[i].size() + 5 > kVarName) invalid_option(r);  // room for the number and its NUL
      r.o.stem_name = w[i];
      after_stem = false;
      continue;
    }
    fail(r, "DIRSCAN Error 120: Invalid parameter: '" + w[i] + "'", 24);
  }
  r.o.stem_pending = after_stem;
}

// The order of the checks decides which message appears: STEM with FIFO reports a missing Stack
// Manager or an inactive REXX before the conflict between the two options. It must run before the
// scan and the output, which rely on the level and ENVVAR settings fixed here.
void validate(Run& r) {
  Options& o = r.o;
  // STEM as the last option word wants a name after it, even when an earlier STEM had one.
  if (o.stem && (o.stem_name.empty() || o.stem_pending)) invalid_option(r);
  // Tests level_given and not the level, which has not had its default yet.
  if (o.fileid && (o.checksum || o.header || o.level_given)) invalid_option(r);
  if (o.fifo || o.lifo) r.client.check_stack_manager();
  if (o.stem) {
    r.client.check_rxint();
    r.client.check_rexx_active();
  }
  if (o.stem && (o.fifo || o.lifo)) invalid_option(r);
  // Each listed directory would otherwise be opened for its checksum, and a failed open ends the
  // program.
  if (o.directory && o.checksum) invalid_option(r);
  if (!o.level_given) o.level = LEVEL_DATE;
  // TREE wins over ENVVAR; the path column stays, since TREE shows it too.
  if (o.tree && o.envvar) o.envvar = false;
}

// ---- searching --------------------------------------------------------------------------

std::string current_directory(Run& r, char drive) {
  Regs g;
  g.ax = 0x4700;
  // DOS counts drives from 1 for A here, so C is 3; the drive letter must be in upper case, which
  // run ensures by upper-casing the specifications.
  g.set_dl(uint8_t(drive - 'A' + 1));
  g.ds = r.scratch.seg;
  g.si = r.scratch.off;
  if (dos(r, g) & pc::kCF) return "\\";
  std::string dir = pc::far_string(r.m, r.scratch, 64);
  // DOS returns the directory without its leading backslash, and nothing for the root. The result
  // begins and ends with one in either case, "WORK\SRC" giving "\WORK\SRC\", so callers can append
  // a name directly.
  return dir.empty() ? "\\" : "\\" + dir + "\\";
}

char current_drive(Run& r) {
  Regs g;
  g.ax = 0x1900;
  dos(r, g);
  return char('A' + g.al());
}

// With C: current and \WORK as its directory, "SRC\*.C" gives the prefix "C:\WORK\SRC\" and the
// pattern "*.C"; a bare "D:" gives the current directory of D: and "*.*".
Spec split_spec(Run& r, std::string spec) {
  // DOS takes "/" for "\" in a path: the directory part must be split off at either, or the
  // files found in one directory would be named (and checksummed) in another.
  std::replace(spec.begin(), spec.end(), '/', '\\');
  Spec s;
  size_t start = 0;
  char drive;
  if (spec.size() >= 2 && std::isalpha(static_cast<unsigned char>(spec[0])) && spec[1] == ':') {
    drive = spec[0];
    s.drive_named = true;
    start = 2;
  } else {
    drive = current_drive(r);
  }
  s.prefix = std::string(1, drive) + ":";
  std::string rest = spec.substr(start);
  size_t last = rest.rfind('\\');
  std::string dirpart = last == std::string::npos ? "" : rest.substr(0, last + 1);
  if (!rest.empty() && rest[0] == '\\') {
    s.absolute = true;
    s.prefix += dirpart;
  } else {
    s.prefix += current_directory(r, drive) + dirpart;
  }
  s.pattern = last == std::string::npos ? rest : rest.substr(last + 1);
  // 12 characters are a full 8.3 name with its dot.
  if (s.pattern.size() > 12) s.pattern.resize(12);
  if (s.pattern.empty()) s.pattern = "*.*";
  // A name that is a directory stands for its contents. The attribute must be exactly 10h: a
  // hidden directory (12h) remains a pattern.
  if (!has_wildcards(s.pattern) && attribute_of(r, s.prefix + s.pattern) == 0x10) {
    s.prefix += s.pattern + "\\";
    s.pattern = "*.*";
  }
  return s;
}

// A pattern whose last part has no "." lists the name with any extension.
std::string widen_name(const std::string& pattern) {
  return pattern.find('.') == std::string::npos ? pattern + ".*" : pattern;
}

// Returns the existing index when this specification has already searched the same directory. The
// charge is the text, its NUL and 4 bytes more. Running out of memory here ends the program with
// code 99, whereas scan_tree, when it cannot store an entry, keeps what it has and lets run print
// it.
size_t add_path_node(Run& r, const std::string& text) {
  for (size_t node : r.path_nodes)
    if (r.dir_texts[node] == text) return node;
  if (!far_heap_take(r, uint32_t(text.size() + 1 + 4))) {
    pc::dos_write(r.m, 1, "Insufficient storage for complete list.\n");
    throw Quit{99};
  }
  r.dir_texts.push_back(text);
  r.path_nodes.push_back(r.dir_texts.size() - 1);
  return r.dir_texts.size() - 1;
}

// Find-first (or find-next when first is false) into the program's transfer area.
bool find(Run& r, bool first, const std::string& path, uint16_t attrs) {
  Regs g;
  if (first) {
    FarPtr p;
    // A path too long for DOS counts as "nothing found", so a very deep branch of a tree is passed
    // over without ending the listing.
    if (!asciiz(r, path, p)) return false;
    g.ax = 0x4E00;
    g.cx = attrs;
    g.ds = p.seg;
    g.dx = p.off;
  } else {
    // Find-next takes no path: DOS continues from the state in the transfer area, which must be
    // untouched since the previous call.
    g.ax = 0x4F00;
  }
  return !(dos(r, g) & pc::kCF);
}

std::string found_name(Run& r) { return pc::far_string(r.m, r.dta + 0x1E, 13); }

// Lists the matches in one directory, then with TREE calls itself for each subdirectory,
// lengthening rel by one name and its backslash. The original pattern is handed down, not the
// widened one, because each directory decides anew whether the name is a file or a directory
// there.
void scan_tree(Run& r, const std::string& prefix, const std::string& rel,
               const std::string& pattern) {
  std::string search = prefix + rel;
  std::string dirtext = search;
  std::string pat = pattern;
  if (has_wildcards(pat)) {
    pat = widen_name(pat);
  } else {
    // A name without wildcards is looked up first. A plain directory is replaced by its contents.
    // A file with no attribute or only the archive bit, or a name not found, is widened, so README
    // also lists README.TXT. Other attributes leave the name as given.
    int a = attribute_of(r, search + pat);
    if (a == 0x10) {
      dirtext += pat + "\\";
      pat += "\\*.*";
    } else if (a == 0x00 || a == 0x20 || a < 0) {
      pat = widen_name(pat);
    }
  }
  size_t dir = add_path_node(r, dirtext);
  const Options& o = r.o;
  // 27h admits read-only, hidden, system and archive files, and 37h adds directories. These bits
  // widen the search and do not restrict it, so the selection by attribute is made below.
  for (bool more = find(r, true, search + pat, o.directory ? 0x37 : 0x27); more;
       more = find(r, false, "", 0)) {
    uint8_t attr = pc::rd8(r.m, r.dta + 0x15);
    uint16_t time = pc::rd16(r.m, r.dta + 0x16);
    uint16_t date = pc::rd16(r.m, r.dta + 0x18);
    uint32_t size = pc::rd32(r.m, r.dta + 0x1A);
    std::string name = found_name(r);
    // SINCE includes its own day and BEFORE excludes it, so the same date in both selects nothing.
    if (o.since && date < o.since_date) continue;
    if (o.before && date >= o.before_date) continue;
    if (o.attr_mask && !(attr & o.attr_mask)) continue;
    if (o.directory && (name == "." || name == "..")) continue;
    if (!far_heap_take(r, kEntryBytes)) {
      pc::dos_write(r.m, 1, "Insufficient storage for complete list.\n");
      r.incomplete = true;
      return;
    }
    ListEntry e;
    // The size field is signed: a file larger than it can show gives its largest value.
    e.size = size > 0x7FFFFFFFu ? 0x7FFFFFFF : int32_t(size);
    e.date = date;
    e.time = time;
    size_t dot = name.find('.');
    // Without a dot, find gives npos and the min leaves 8, so the whole name is taken.
    e.name = name.substr(0, std::min<size_t>(dot, 8));
    e.ext = dot == std::string::npos ? "" : name.substr(dot + 1, 3);
    e.dir = dir;
    r.entries.push_back(std::move(e));
  }
  if (!o.tree) return;
  // DOS returns ordinary files with this attribute too, hence the test for exactly 10h in the
  // loop; a directory with further attribute bits is not entered.
  for (bool more = find(r, true, search + "*.*", 0x10); more && !r.incomplete;
       more = find(r, false, "", 0)) {
    std::string name = found_name(r);
    if (name == "." || name == ".." || pc::rd8(r.m, r.dta + 0x15) != 0x10) continue;
    // The inner call runs its own searches in the same transfer area. Without the copy put back
    // afterwards, the next find-next would continue the finished inner search and the remaining
    // subdirectories would be lost.
    std::string saved = pc::far_read(r.m, r.dta, kDtaSize);
    scan_tree(r, prefix, rel + name + "\\", pattern);
    pc::far_write(r.m, r.dta, saved);
  }
}

// The next directory of the ENVVAR list, made absolute on the file pattern's drive.
bool search_env_path(const Spec& s, const std::string& list, size_t& cursor, std::string& out,
                     const std::string& cwd) {
  // The cursor ends one past the list size after the last item, which stops the next call; a list
  // with no text has one blank item, which is skipped.
  while (cursor <= list.size()) {
    size_t end = list.find(';', cursor);
    if (end == std::string::npos) end = list.size();
    std::string item = list.substr(cursor, end - cursor);
    cursor = end + 1;
    if (item.empty()) continue;
    std::string drive;
    if (item.size() >= 2 && item[1] == ':') {
      drive = item.substr(0, 2);
      item = item.substr(2);
    } else {
      drive = s.prefix.substr(0, 2);
    }
    std::replace(item.begin(), item.end(), '/', '\\');
    if (item.empty() || item[0] != '\\') item = cwd + item;
    // Upper case lets add_path_node recognise a directory already searched, as it compares the
    // texts exactly.
    out = upper(drive + item);
    if (out.back() != '\\') out += '\\';
    return true;
  }
  return false;
}

std::string env_value(Run& r, const std::string& name) {
  Regs g;
  // Function 51h returns the segment of the running program's PSP in BX, from which its
  // environment is found.
  g.ax = 0x5100;
  dos(r, g);
  for (const std::string& e : pc::environment_of(r.m, g.bx))
    if (e.size() > name.size() && e.compare(0, name.size(), name) == 0 && e[name.size()] == '=')
      return e.substr(name.size() + 1);
  return "";
}

// ---- output -------------------------------------------------------------------------------

std::string file_checksum(Run& r, const std::string& path) {
  FarPtr p;
  Regs g;
  bool opened = false;
  if (asciiz(r, path, p)) {
    g.ax = 0x3D00;
    g.ds = p.seg;
    g.dx = p.off;
    opened = !(dos(r, g) & pc::kCF);
  } else {
    // No DOS call was made, so the code DOS uses for a bad path is supplied for the message below.
    g.ax = 3;  // path not found
  }
  if (!opened) {
    fail(r, "DIRSCAN Error 136: Error " + std::to_string(g.ax) + " opening file '" + path + "'.",
         36);
  }
  uint16_t handle = g.ax;
  uint32_t sum = 0;
  for (;;) {
    Regs rd;
    rd.ax = 0x3F00;
    rd.bx = handle;
    rd.cx = 4096;
    rd.ds = r.buffer.seg;
    rd.dx = r.buffer.off;
    if (dos(r, rd) & pc::kCF) {
      fail(r, "DIRSCAN Error 137: Error " + std::to_string(rd.ax) + " reading file '" + path + "'.",
           36);
    }
    uint32_t n = rd.ax;
    if (n == 0) break;
    // The sum works on 32-bit words, so a last partial word is filled with zeros; otherwise bytes
    // left from the previous block would enter it. With 5 bytes read, bytes 5 to 7 are cleared and
    // two words are summed.
    for (uint32_t k = n; k < n + 3 && k < 4096; k++) pc::wr8(r.m, r.buffer + k, 0);
    for (uint32_t k = 0; k < n; k += 4) sum = checksum_step(sum, pc::rd32(r.m, r.buffer + k));
    // A short block is the last one. A file of exactly 4096 bytes takes a second read, which
    // returns 0 and ends the loop above.
    if (n < 4096) break;
  }
  Regs c;
  c.ax = 0x3E00;
  c.bx = handle;
  // Each listed file opens a handle of its own, so leaving them open would exhaust the program's
  // handles on a long listing.
  dos(r, c);
  return checksum_letters(int32_t(sum));
}

// CHECKSUM, TREE and ENVVAR bring in every column whatever the level. header_line and format_entry
// both ask these functions, which keeps headings and rows in step.
bool shows_ext(const Options& o) {
  return o.level >= LEVEL_FTYPE || o.checksum || o.tree || o.envvar;
}
bool shows_size(const Options& o) {
  return o.level >= LEVEL_SIZE || o.checksum || o.tree || o.envvar;
}
bool shows_date(const Options& o) {
  return o.level >= LEVEL_DATE || o.checksum || o.tree || o.envvar;
}

void trim(std::string& s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
}

std::string format_entry(Run& r, const ListEntry& e) {
  const Options& o = r.o;
  std::string path;
  if (o.tree || o.envvar || o.fileid) {
    path = r.dir_texts[e.dir];
    if (path.empty() || path.back() != '\\') path += '\\';
  }
  // FILEID gives a bare file name that can be used as it stands, so the dot is left out when there
  // is no extension.
  if (o.fileid) return path + e.name + (e.ext.empty() ? "" : "." + e.ext);
  char buf[128];
  std::string line;
  std::snprintf(buf, sizeof buf, "%-8s", e.name.c_str());
  line += buf;
  if (shows_ext(o)) {
    std::snprintf(buf, sizeof buf, " %-3s", e.ext.c_str());
    line += buf;
  }
  if (shows_size(o)) {
    std::snprintf(buf, sizeof buf, " %8ld", long(e.size));
    line += buf;
  }
  if (shows_date(o)) {
    // Years print as the DOS year plus 80: 1999 is 99 and 2024 is 124. Seconds are stored in units
    // of two, hence the doubling.
    std::snprintf(buf, sizeof buf, "  %02d/%02d/%02d  %02d:%02d:%02d", (e.date >> 5) & 15,
                  e.date & 31, (e.date >> 9) + 80, e.time >> 11, (e.time >> 5) & 63,
                  (e.time & 31) * 2);
    line += buf;
  }
  if (o.checksum) {
    line += "  " + file_checksum(r, r.dir_texts[e.dir] + e.name + "." + e.ext);
  }
  if (o.tree || o.envvar) line += "  " + path;
  trim(line);
  return line;
}

std::string header_line(const Options& o) {
  std::string h = "Name     ";
  if (shows_ext(o)) h += "Ext     ";
  if (shows_size(o)) h += "Size  ";
  if (shows_date(o)) h += "Date      Time      ";
  if (o.checksum) h += "Cksum   ";
  if (o.tree || o.envvar) h += "Path";
  trim(h);
  return h;
}

// Writes one line to its one place; number is its stem variable's number.
void put_line(Run& r, const std::string& line, int number, bool header) {
  const Options& o = r.o;
  // The stack comes before the stem and the console, and NOTYPE silences only the console. A
  // header that does not fit on the stack is dropped, while a file line that does not fit ends the
  // program.
  if (o.fifo || o.lifo) {
    if (r.client.stack_put_line(line, o.lifo) != 0 && !header)
      fail(r, "DIRSCAN Error 117: Stack full", 36);
  } else if (o.stem) {
    r.client.rexx_set_var(o.stem_name + std::to_string(number), line);
  } else if (!o.notype) {
    pc::dos_write(r.m, 1, line + "\n");
  }
}

// The first key on which the entries differ decides; 0 means equal on all keys. With keys 3 and
// -1, equal sizes are ordered by name from Z to A.
int compare_entries(const Run& r, const ListEntry& a, const ListEntry& b) {
  for (int key : r.o.keys) {
    int c = 0;
    switch (key < 0 ? -key : key) {
      case KEY_NAME: c = a.name.compare(b.name); break;
      case KEY_TYPE: c = a.ext.compare(b.ext); break;
      case KEY_PATH: c = r.dir_texts[a.dir].compare(r.dir_texts[b.dir]); break;
      case KEY_DATE:
        c = a.date != b.date ? (a.date < b.date ? -1 : 1)
                             : (a.time != b.time ? (a.time < b.time ? -1 : 1) : 0);
        break;
      case KEY_SIZE: c = a.size != b.size ? (a.size < b.size ? -1 : 1) : 0; break;
    }
    // A string comparison may return any int, and the most negative one could not be negated for a
    // descending key.
    c = c < 0 ? -1 : c > 0 ? 1 : 0;
    if (c) return key < 0 ? -c : c;
  }
  return 0;
}

// The quicksort of the listing: an ordered list is left as it is, equal entries end up where
// this partitioning leaves them.
void quicksort(const Run& r, std::vector<const ListEntry*>& p, long lo, long hi) {
  while (lo < hi) {
    // The indexes are signed because hi becomes -1 when the pivot ends up at position 0. With 2,
    // 3, 1 the pivot is 2: the scans stop at 3 and 1 and swap them, then cross, and the last swap
    // puts 2 in the middle.
    long i = lo, j = hi + 1;
    const ListEntry* pivot = p[lo];
    for (;;) {
      while (i < hi && compare_entries(r, *p[i], *pivot) <= 0) i++;
      do j--;
      while (j > lo && compare_entries(r, *p[j], *pivot) >= 0);
      if (j > i) {
        std::swap(p[i], p[j]);
      } else {
        std::swap(p[lo], p[j]);
        break;
      }
    }
    // Recursing into the smaller part and looping on the larger keeps the recursion depth to about
    // log2 of the number of entries, even for unfavourable input.
    if (j - lo < hi - j) {
      quicksort(r, p, lo, j - 1);
      lo = j + 1;
    } else {
      quicksort(r, p, j + 1, hi);
      hi = j - 1;
    }
  }
}

// The check comes first because the quicksort can reorder equal entries; a listing already in
// order keeps the order in which the files were found. Lists of no or one entry never reach the
// quicksort.
void sort_entries(const Run& r, std::vector<const ListEntry*>& p) {
  bool ordered = true;
  for (size_t k = 1; k < p.size() && ordered; k++)
    if (compare_entries(r, *p[k - 1], *p[k]) > 0) ordered = false;
  if (!ordered) quicksort(r, p, 0, long(p.size()) - 1);
}

int run(Run& r) {
  Regs g;
  g.ax = 0x5100;
  dos(r, g);
  const uint16_t psp = g.bx;
  // The byte before the text holds its length; 127 is all the room there is after it in the PSP.
  std::string tail = pc::far_read(r.m, FarPtr(psp, pc::psp::tail + 1),
                                  std::min<uint32_t>(pc::rd8(r.m, FarPtr(psp, pc::psp::tail)), 127));
  std::vector<std::string> words;
  r.dta = pc::psp_alloc(r.m, kDtaSize + 1);
  r.scratch = pc::psp_alloc(r.m, 256);
  r.buffer = pc::psp_alloc(r.m, 4096 + 4);
  if (!split_words(tail, words)) invalid_option(r);

  std::vector<std::string> specs;
  size_t i = 0;
  for (; i < words.size() && words[i] != "("; i++) specs.push_back(upper(words[i]));
  if (specs.empty()) specs.push_back("*.*");
  read_options(r, words, i + 1);
  validate(r);
  Regs d;
  // The default transfer area overlays the command tail in the PSP, so the program's own is set
  // before the first search; find and found_name rely on it.
  d.ax = 0x1A00;
  d.ds = r.dta.seg;
  d.dx = r.dta.off;
  dos(r, d);

  const Options& o = r.o;
  const std::string env_list = o.envvar ? env_value(r, o.env_name) : "";
  for (const std::string& text : specs) {
    r.path_nodes.clear();
    Spec s = split_spec(r, text);
    scan_tree(r, s.prefix, "", s.pattern);
    // ENVVAR adds its directories after the current one, and only for a specification with neither
    // a drive nor a leading backslash.
    if (o.envvar && !r.incomplete && !s.drive_named && !s.absolute) {
      std::string cwd = current_directory(r, s.prefix[0]);
      size_t cursor = 0;
      std::string dir;
      while (!r.incomplete && search_env_path(s, env_list, cursor, dir, cwd))
        scan_tree(r, dir, "", s.pattern);
    }
    if (r.incomplete) break;
  }

  // Finding nothing gives exit code 28 in every mode. The message appears only when the listing
  // would have gone to the console; a stem gets 0 as its count instead.
  if (r.entries.empty()) {
    if (!o.fifo && !o.lifo && !o.stem && !o.notype)
      pc::dos_write(r.m, 2, "DIRSCAN Error 135: File(s) not found\n");
    if (o.stem) r.client.rexx_set_var(o.stem_name + "0", "0");
    return 28;
  }
  int number = 1;
  // The header takes number 1, so the files then start at 2.
  if (o.header) put_line(r, header_line(o), number++, true);
  std::vector<const ListEntry*> order;
  if (!o.keys.empty() && !far_heap_take(r, uint32_t(4 * r.entries.size())))
    fail(r, "DIRSCAN Error 167: Out of memory", 36);
  // The pointers stay valid because no entry is added after the scan; sorting moves these pointers
  // and not the entries.
  for (const ListEntry& e : r.entries) order.push_back(&e);
  if (!o.keys.empty()) sort_entries(r, order);
  for (const ListEntry* e : order) put_line(r, format_entry(r, *e), number++, false);
  // The count includes the header: with a header and three files, number ends at 5 and the
  // variable is set to 4.
  if (o.stem) r.client.rexx_set_var(o.stem_name + "0", std::to_string(number - 1));
  return 0;
}

}  // namespace

// Reads month/day/year. Parts left out count as 0, and date is written only on success. Testing
// the limit after every digit also keeps a long run of digits from overflowing.
bool parse_date(const std::string& text, uint16_t& date) {
  unsigned part[3] = {0, 0, 0};
  // Years are read as the listing prints them, the DOS year plus 80: 100 is 2000, 207 is 2107,
  // so that every date the field holds can be given; 0 to 79 stay 2028 to 2107.
  const unsigned limit[3] = {12, 31, 207};
  int k = 0;
  for (char c : text) {
    if (c == '/' && k < 2) {
      k++;
    } else if (c >= '0' && c <= '9') {
      part[k] = part[k] * 10 + unsigned(c - '0');
      if (part[k] > limit[k]) return false;
    } else {
      return false;
    }
  }
  // 6000h adds 48 years, which in the 7-bit year field equals subtracting 80, the carry being cut
  // off by the 16-bit cast. 12/31/99 gives 31 + 384 + 50688 + 24576 = 75679, cut to 10143, which
  // is year 19, or 1999.
  date = uint16_t(part[1] + 32 * part[0] + 512 * part[2] + 0x6000);
  return true;
}

// Turns the sum into six letters, consonants with vowels in second and fifth place, from the low
// bits up. Five groups of 5 bits and a last one of 7 use all 32 bits, but the remainders let
// different sums share letters. A sum of 1 gives CABBAB.
std::string checksum_letters(int32_t sum) {
  static const char vowels[] = "AEIOU";
  static const char consonants[] = "BCDFGHJKLMNPQRSTVWXYZ";
  std::string out;
  for (int k = 0; k < 6; k++) {
    int v = sum & (k == 5 ? 0x7F : 0x1F);
    out += (k == 1 || k == 4) ? vowels[v % 5] : consonants[v % 21];
    // Copies of the sign bit shifted in from the left do no harm: after five shifts the last mask
    // takes exactly the seven original top bits.
    sum >>= 5;
  }
  return out;
}

// The one place where both kinds of early end become an exit code; whoever threw has already
// written the message, so nothing is printed here.
int dirscan_main(Machine& m) {
  Run r(m);
  try {
    return run(r);
  } catch (const Quit& q) {
    return q.code;
  } catch (const ClientQuit& q) {
    return q.code;
  }
}

}  // namespace dirscan

static pc::ProgramRegistrar dirscan_program("dirscan", dirscan::dirscan_main);
