// VARVAULT: runs one command on the groups of variables in the VARVAULT Manager's memory —
// storing values from its command line or the caller's REXX variables, handing them back to
// variables, the console stack or the console — and keeps the lasting and session store files
// from which the groups are rebuilt when the manager was loaded again.
#include "commands/varvault/varvault.h"

#include <cctype>
#include <vector>

#include "commands/dirscan/client.h"
#include "commands/linepipe/dosfile.h"
#include "platform/dos.h"
#include "rxint/rxint.h"

namespace varvault {

namespace {

using cmdclient::upper;
using pc::FarPtr;
using pc::Machine;
using pc::Regs;

constexpr uint32_t kHeader = 6;  // a block's header: next far pointer, size in units
constexpr uint32_t kNode = 12;  // a group or variable node: three far pointers
constexpr uint32_t kPutBuffer = 500;
constexpr size_t kWordRoom = 501;
constexpr uint32_t kValueRoom = 0xFF00;  // any value the variable memory can hold
// A store-file line is read whole up to what could hold a value as large as the variable
// memory, written with every character escaped; a longer one could never be stored.
constexpr size_t kLineRoom = 3 * 0x10000 + 256;
constexpr int kWalkLimit = 0x10000;  // more blocks or nodes than 64 KiB can hold: a broken list

// ---- errors --------------------------------------------------------------------------------

struct ErrorRow {
  const char* text;
  int number;
};
const ErrorRow error_table[] = {
    {"RXINT environment setting invalid", 101},
    {"REXX interrupt in use by another program", 102},
    {"REXX Interrupt Manager not loaded\nUse SWITCHBOX command to load it", 103},
    {"Stack Manager not loaded", 109},
    {"REXX not active", 112},
    {"VARVAULT storage exhausted", 113},
    {"Missing or invalid option", 114},
    {"VARVAULT Manager not loaded", 115},
    {"Invalid REXX variable name used", 116},
    {"Stack full", 117},
    {"Error accessing EMS memory", 169},
    {"Truncated", 132},
    // A store file that DOS could not read to its end, or a value stored whose line could not
    // go into its store file.
    {"Input error on file: %s", 127},
    {"Output error %s on file: %s", 128},
};

// Ends the program with the error number as exit code, after its message.
struct Quit {
  int code;
};

// The commands, numbered as their table gives them.
enum Command {
  C_NONE, C_GET, C_GRPLIST, C_GRPSTACK, C_INIT, C_LIST, C_PURGE, C_PUT, C_PUTP, C_PUTS,
  C_SELECT, C_SET, C_SETL, C_SETLP, C_SETLS, C_SETP, C_SETPL, C_SETS, C_SETSL, C_STACK
};
const char* const command_table[] = {"",       "get",  "grplist", "grpstack", "init", "list",
                                     "purge",  "put",  "putp",    "puts",     "select", "set",
                                     "setl",   "setlp", "setls",  "setp",     "setpl", "sets",
                                     "setsl",  "stack"};

enum Scope { SCOPE_NONE, SCOPE_LASTING, SCOPE_SESSION };

struct Run {
  explicit Run(Machine& mach) : m(mach), link(mach), store(mach), scratch(mach) {}
  Machine& m;
  cmdclient::Link link;
  FarPtr a;  // the manager's area
  std::string lasting, backup, session;  // the store files on the manager's drive
  std::string line;  // the line being run, and the cursor into it
  size_t cursor = 0;
  bool init_ran = false, replaying = false;
  dosfile::File store, scratch;
  Scope store_scope = SCOPE_NONE;
  // A store whose line could not be written: the DOS error and the file, reported at the end.
  int store_error = 0;
  std::string store_failed;
  // A store file whose replay a failed read cut short, reported at the end.
  std::string read_failed;
};

[[noreturn]] void report_error(Run& r, int number, const std::string& a = "",
                               const std::string& b = "") {
  std::string text;
  for (const ErrorRow& e : error_table)
    if (e.number == number) text = e.text;
  std::string out;
  const std::string inserts[2] = {a, b};
  int k = 0;
  for (size_t i = 0; i < text.size(); i++) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 's' && k < 2) {
      out += inserts[k++];
      i++;
    } else {
      out += text[i];
    }
  }
  pc::dos_write(r.m, 2, "VARVAULT Error " + std::to_string(number) + ": " + out + "\n");
  throw Quit{number};
}

void say(Run& r, const std::string& text) { pc::dos_write(r.m, 1, text + "\n"); }

// ---- the manager's memory ------------------------------------------------------------------

// Strings in the variable memory end with a NUL.
std::string vault_string(Run& r, FarPtr p) {
  return p.null() ? std::string() : pc::far_string(r.m, p, kValueRoom);
}

FarPtr vault_strdup(Run& r, const std::string& s) {
  const std::string text = s.substr(0, s.find('\0'));
  FarPtr p = vault_alloc(r.m, r.a, uint32_t(text.size() + 1));
  if (!p.null()) pc::far_write(r.m, p, text.c_str(), uint32_t(text.size() + 1));
  return p;
}

FarPtr node_alloc(Run& r) {
  FarPtr p = vault_alloc(r.m, r.a, kNode);
  if (p.null()) report_error(r, 113);
  pc::far_fill(r.m, p, 0, kNode);
  return p;
}

// Node fields: a group {name, variables, next}, a variable {name, value, next}.
FarPtr field(Run& r, FarPtr node, int k) { return pc::rdfar(r.m, node + uint32_t(4 * k)); }
void set_field(Run& r, FarPtr node, int k, FarPtr v) { pc::wrfar(r.m, node + uint32_t(4 * k), v); }
constexpr int NAME = 0, VARS = 1, VALUE = 1, NEXT = 2;

std::vector<FarPtr> chain(Run& r, FarPtr first) {
  std::vector<FarPtr> out;
  for (FarPtr p = first; !p.null() && out.size() < size_t(kWalkLimit); p = field(r, p, NEXT))
    out.push_back(p);
  return out;
}

std::vector<FarPtr> groups(Run& r) { return chain(r, pc::rdfar(r.m, r.a + area::groups)); }

FarPtr find_group(Run& r, const std::string& name) {
  for (FarPtr g : groups(r))
    if (upper(vault_string(r, field(r, g, NAME))) == name) return g;
  return FarPtr();
}

FarPtr find_var(Run& r, FarPtr group, const std::string& name) {
  if (group.null()) return FarPtr();
  for (FarPtr v : chain(r, field(r, group, VARS)))
    if (vault_string(r, field(r, v, NAME)) == name) return v;
  return FarPtr();
}

// A new node at the head of a list, with its name copied.
FarPtr push_node(Run& r, FarPtr list_at, int next_field, const std::string& name) {
  FarPtr node = node_alloc(r);
  FarPtr copy = vault_strdup(r, name);
  if (copy.null()) {
    vault_free(r.m, r.a, node);
    report_error(r, 113);
  }
  set_field(r, node, NAME, copy);
  set_field(r, node, next_field, pc::rdfar(r.m, list_at));
  pc::wrfar(r.m, list_at, node);
  return node;
}

FarPtr add_group(Run& r, const std::string& name) {
  if (FarPtr g = find_group(r, name); !g.null()) return g;
  return push_node(r, r.a + area::groups, NEXT, name);
}

// The variable of that (upper-cased) name in the group, made when it is not there.
FarPtr add_var(Run& r, const std::string& group, const std::string& name) {
  FarPtr g = add_group(r, group);
  if (FarPtr v = find_var(r, g, name); !v.null()) return v;
  return push_node(r, g + uint32_t(4 * VARS), NEXT, name);
}

void free_string(Run& r, FarPtr p) {
  if (!p.null()) vault_free(r.m, r.a, p);
}

void free_vars(Run& r, FarPtr group) {
  for (FarPtr v : chain(r, field(r, group, VARS))) {
    free_string(r, field(r, v, NAME));
    free_string(r, field(r, v, VALUE));
    vault_free(r.m, r.a, v);
  }
  set_field(r, group, VARS, FarPtr());
}

void purge_all(Run& r) {
  for (FarPtr g : groups(r)) {
    free_vars(r, g);
    free_string(r, field(r, g, NAME));
    vault_free(r.m, r.a, g);
  }
  pc::wrfar(r.m, r.a + area::groups, FarPtr());
  add_group(r, "UNNAMED");
}

void set_current_group(Run& r, const std::string& name) {
  pc::far_fill(r.m, r.a + area::group, 0, area::group_room + 1);
  pc::far_write(r.m, r.a + area::group, name.substr(0, area::group_room));
}

// ---- store files ---------------------------------------------------------------------------

void close_store(Run& r) {
  if (r.store.handle < 0) return;
  dosfile::write(r.store, std::string(1, dosfile::kCtrlZ));
  dosfile::close(r.store);
}

// One line of a store file: a command that stores the value again when it is replayed.
std::string store_line(const std::string& group, const std::string& name, const std::string& value) {
  return "select " + encode_field(group) + " setl " + encode_field(name) + " " +
         encode_field(value) + "\r\n";
}

void note_store_failure(Run& r, int err, const std::string& file) {
  if (r.store_error) return;
  r.store_error = err;
  r.store_failed = file;
}

// Appends the line of a stored value to the store file of the command's scope.
void persist(Run& r, Scope scope, const std::string& group, const std::string& name,
             const std::string& value) {
  if (scope == SCOPE_NONE || r.replaying) return;
  const std::string& file = scope == SCOPE_LASTING ? r.lasting : r.session;
  if (r.store.handle >= 0 && r.store_scope != scope) close_store(r);
  if (r.store.handle < 0) {
    int err = 0;
    if (dosfile::open_append(r.store, file, err) != dosfile::APPEND_OK) {
      note_store_failure(r, err, file);
      return;
    }
    r.store_scope = scope;
  }
  if (int err = dosfile::write(r.store, store_line(group, name, value)))
    note_store_failure(r, err, file);
}

void vault_command(Run& r, const std::string& line);

// Runs every line of a store file; false when it cannot be opened or DOS failed a read of it
// (the lines read before still run).
bool replay(Run& r, const std::string& file) {
  dosfile::File in(r.m);
  if (dosfile::open(in, file, 0)) return false;
  std::string text;
  bool read_error = false;
  while (dosfile::read_line(in, text, kLineRoom, read_error)) {
    if (text.size() == kLineRoom) report_error(r, 113);
    // A blank line (a file touched by an editor) holds no command; run, it would fail every
    // command from now on, since the replay comes first.
    if (text.find_first_not_of(" \t\r\n\v\f") == std::string::npos) continue;
    vault_command(r, decode_line(text));
  }
  if (read_error && r.read_failed.empty()) r.read_failed = file;
  return !read_error;
}

// Rewrites the lasting file from memory, keeping the old one as the backup.  Groups and
// variables go out oldest first, so that replaying the file builds the lists in the order they
// had.  When the new file cannot be written whole, the old one is put back and that is
// reported.
void compact_lasting(Run& r) {
  dosfile::remove(r.m, r.scratch, r.backup);
  if (dosfile::rename(r.m, r.scratch, r.lasting, r.backup)) return;  // no backup: keep it as is
  dosfile::File out(r.m);
  int err = dosfile::create(out, r.lasting);
  std::vector<FarPtr> gs = groups(r);
  for (size_t i = gs.size(); i-- > 0 && !err;) {
    const std::string group = vault_string(r, field(r, gs[i], NAME));
    std::vector<FarPtr> vs = chain(r, field(r, gs[i], VARS));
    for (size_t k = vs.size(); k-- > 0 && !err;) {
      const std::string value = vault_string(r, field(r, vs[k], VALUE));
      if (value.empty()) continue;
      err = dosfile::write(out, store_line(group, vault_string(r, field(r, vs[k], NAME)), value));
    }
  }
  if (!err) err = dosfile::write(out, std::string(1, dosfile::kCtrlZ));
  dosfile::close(out);
  if (err) {
    dosfile::remove(r.m, r.scratch, r.lasting);
    dosfile::rename(r.m, r.scratch, r.backup, r.lasting);
    report_error(r, 128, std::to_string(err), r.lasting);
  }
}

void cmd_init(Run& r) {
  // Marked first: an init among the replayed lines does not start another.
  r.init_ran = true;
  purge_all(r);
  set_current_group(r, "UNNAMED");
  // Replayed lines store without appending to a store file.  A lasting file that could not be
  // read whole is left as it is, so that what was not read is not lost by rewriting it.
  r.replaying = true;
  if (replay(r, r.lasting)) compact_lasting(r);
  replay(r, r.session);
  r.replaying = false;
}

// ---- the resident REXX ---------------------------------------------------------------------

void check_rexx_active(Run& r) {
  Regs g;
  g.ax = 0x1001;
  cmdclient::request(r.link, g);
  if (g.es == 0 && g.bx == 0) report_error(r, 112);
}

void rexx_set_var(Run& r, const std::string& name, const std::string& value) {
  check_rexx_active(r);
  cmdclient::VarAnswer a = cmdclient::set_var(r.link, 'S', name, value);
  if (a.ax == cmdclient::kNoPool) report_error(r, 112);
  if (a.ax == cmdclient::kNoMemory) report_error(r, 113);
  if (a.flags & cmdclient::kBadName) report_error(r, 116);
}

// The value of a variable of the calling program; an unset one gives the empty string.
std::string rexx_fetch_var(Run& r, const std::string& name, bool& truncated) {
  check_rexx_active(r);
  cmdclient::VarAnswer a = cmdclient::fetch_var(r.link, 'F', name, kPutBuffer);
  if (a.ax == cmdclient::kNoPool) report_error(r, 112);
  if (a.ax == cmdclient::kNoMemory) report_error(r, 113);
  if (a.flags & cmdclient::kBadName) report_error(r, 116);
  if (a.flags & cmdclient::kTruncated) truncated = true;
  return a.value;
}

void stack_line(Run& r, const std::string& text) {
  uint16_t ax = cmdclient::stack_present(r.link);
  if (ax != 0 && ax != 1) report_error(r, 109);
  if (cmdclient::stack_put_line(r.link, text, true) != 0) report_error(r, 117);
}

// ---- commands ------------------------------------------------------------------------------

std::string next_word(Run& r) {
  const std::string& s = r.line;
  while (r.cursor < s.size() && std::isspace(static_cast<unsigned char>(s[r.cursor]))) r.cursor++;
  size_t from = r.cursor;
  while (r.cursor < s.size() && !std::isspace(static_cast<unsigned char>(s[r.cursor]))) r.cursor++;
  if (r.cursor - from > kWordRoom) report_error(r, 114);
  return s.substr(from, r.cursor - from);
}

std::vector<std::string> rest_words(Run& r) {
  std::vector<std::string> out;
  for (std::string w = next_word(r); !w.empty(); w = next_word(r)) out.push_back(w);
  return out;
}

int find_command(const std::string& word) {
  const std::string w = [&] {
    std::string s = word;
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
  }();
  for (int k = C_GET; k <= C_STACK; k++)
    if (w == command_table[k]) return k;
  return C_NONE;
}

Scope scope_of(int c) {
  switch (c) {
    case C_PUTP: case C_SETLP: case C_SETP: case C_SETPL: return SCOPE_LASTING;
    case C_PUTS: case C_SETLS: case C_SETS: case C_SETSL: return SCOPE_SESSION;
    default: return SCOPE_NONE;
  }
}

// Stores a value: the new copy is made before the old one is given back, so a full memory
// leaves the old value in place.
void store(Run& r, int c, const std::string& group, const std::string& word,
           const std::string& value) {
  const std::string name = upper(word);
  FarPtr v = add_var(r, group, name);
  FarPtr copy = vault_strdup(r, value);
  if (copy.null()) report_error(r, 113);
  free_string(r, field(r, v, VALUE));
  set_field(r, v, VALUE, copy);
  persist(r, scope_of(c), group, name, vault_string(r, copy));
}

std::string stored_value(Run& r, const std::string& group, const std::string& name) {
  FarPtr v = find_var(r, find_group(r, group), upper(name));
  return v.null() ? std::string() : vault_string(r, field(r, v, VALUE));
}

void second_level(Run& r, int c, const std::string& group) {
  bool truncated = false;
  switch (c) {
    case C_GET:
      for (const std::string& n : rest_words(r)) rexx_set_var(r, upper(n), stored_value(r, group, n));
      break;
    case C_LIST: {
      say(r, "SELECTED TABLE IS: " + group);
      FarPtr g = find_group(r, group);
      std::vector<std::string> names = rest_words(r);
      if (names.empty()) {
        if (!g.null())
          for (FarPtr v : chain(r, field(r, g, VARS)))
            say(r, " " + vault_string(r, field(r, v, NAME)) + "=" +
                       vault_string(r, field(r, v, VALUE)));
      } else {
        for (const std::string& n : names)
          if (FarPtr v = find_var(r, g, upper(n)); !v.null())
            say(r, " " + vault_string(r, field(r, v, NAME)) + "=" +
                       vault_string(r, field(r, v, VALUE)));
      }
      break;
    }
    case C_PURGE:
      if (FarPtr g = find_group(r, group); !g.null()) free_vars(r, g);
      break;
    case C_PUT: case C_PUTP: case C_PUTS: {
      // A store needs a name: without one nothing would be stored, and the command would end
      // as if it had been.
      std::vector<std::string> names = rest_words(r);
      if (names.empty()) report_error(r, 114);
      for (const std::string& n : names) {
        std::string value = rexx_fetch_var(r, upper(n), truncated);
        store(r, c, group, n, value);
      }
      break;
    }
    case C_SET: case C_SETP: case C_SETS: {
      std::vector<std::string> w = rest_words(r);
      if (w.empty()) report_error(r, 114);
      for (size_t i = 0; i < w.size(); i += 2) store(r, c, group, w[i], i + 1 < w.size() ? w[i + 1] : "");
      break;
    }
    case C_SETL: case C_SETLP: case C_SETLS: case C_SETPL: case C_SETSL: {
      std::string name = next_word(r);
      if (name.empty()) {
        if (r.replaying) break;  // a stored line without one stores nothing, as ever
        report_error(r, 114);
      }
      // The rest of the line one character after the name, exactly as typed.
      std::string value = r.cursor < r.line.size() ? r.line.substr(r.cursor + 1) : "";
      store(r, c, group, name, value);
      break;
    }
    case C_STACK: {
      std::vector<std::string> names = rest_words(r);
      for (size_t i = names.size(); i-- > 0;) stack_line(r, stored_value(r, group, names[i]));
      break;
    }
    default: report_error(r, 114);
  }
  if (r.store_error) {
    close_store(r);
    report_error(r, 128, std::to_string(r.store_error), r.store_failed);
  }
  if (truncated) report_error(r, 132);
}

void vault_command(Run& r, const std::string& line) {
  r.line = line;
  r.cursor = 0;
  int c = find_command(next_word(r));
  std::string group;
  switch (c) {
    case C_GRPLIST:
      for (FarPtr g : groups(r)) say(r, vault_string(r, field(r, g, NAME)));
      return;
    case C_GRPSTACK: {
      stack_line(r, "");
      for (FarPtr g : groups(r)) stack_line(r, vault_string(r, field(r, g, NAME)));
      return;
    }
    case C_INIT:
      if (!r.init_ran) cmd_init(r);
      return;
    case C_PURGE: purge_all(r); return;
    case C_SELECT: {
      std::string g = next_word(r);
      group = upper(g.empty() ? "UNNAMED" : g);
      if (group.size() > area::group_room) report_error(r, 114);
      std::string word = next_word(r);
      if (word.empty()) {
        set_current_group(r, group);
        return;
      }
      c = find_command(word);
      break;
    }
    default:
      group = upper(pc::far_string(r.m, r.a + area::group, area::group_room + 1));
      break;
  }
  second_level(r, c, group);
}

// ---- start -----------------------------------------------------------------------------------

int run(Run& r) {
  uint8_t status = cmdclient::locate(r.link, kValueRoom);
  if (status) {
    report_error(r, rxint::rxint_error(status).number);
  }
  Regs g;
  g.ax = 0x2000;
  cmdclient::request(r.link, g);
  r.a = FarPtr(g.es, g.bx);
  if (r.a.null()) report_error(r, 115);
  const std::string drive(1, char(pc::rd8(r.m, r.a + area::drive)));
  r.lasting = drive + ":\\lasting.vvt";
  r.backup = drive + ":\\lasting.bak";
  r.session = drive + ":\\session.vvt";
  if (pc::rd8(r.m, r.a + area::ems)) {
    const uint16_t handle = pc::rd16(r.m, r.a + area::ems_handle);
    for (int i = 0; i < pc::rd8(r.m, r.a + area::ems_pages); i++) {
      Regs e;
      e.ax = uint16_t(0x4400 | i);
      e.bx = uint16_t(i);
      e.dx = handle;
      pc::int_call(r.m, 0x67, e);
      if (e.ah()) report_error(r, 169);
    }
  }
  if (pc::rd8(r.m, r.a + area::initialized) == 0) {
    cmd_init(r);
    pc::wr8(r.m, r.a + area::initialized, 1);
  }
  g.ax = 0x5100;
  pc::int_call(r.m, 0x21, g);
  const FarPtr tail(g.bx, pc::psp::tail);
  std::string line = pc::far_read(r.m, tail + 1, std::min<uint32_t>(pc::rd8(r.m, tail), 127));
  line = line.substr(0, line.find_first_of(std::string("\r\0", 2)));
  vault_command(r, line);
  close_store(r);
  if (!r.read_failed.empty()) report_error(r, 127, r.read_failed);
  return 0;
}

}  // namespace

// ---- the allocator ---------------------------------------------------------------------------

namespace {
FarPtr next_of(Machine& m, FarPtr b) { return pc::rdfar(m, b); }
uint16_t size_of(Machine& m, FarPtr b) { return pc::rd16(m, b + 4); }
}  // namespace

FarPtr vault_alloc(Machine& m, FarPtr a, uint32_t n) {
  const uint32_t units = (n + 5) / 6 + 1;
  if (units > 0xFFFF) return FarPtr();
  const FarPtr base = a + area::base;
  FarPtr rover = pc::rdfar(m, a + area::rover);
  if (rover.null()) {
    const FarPtr mem(pc::rd16(m, a + area::mem_seg), pc::rd16(m, a + area::mem_off));
    pc::wrfar(m, base, mem);
    pc::wr16(m, base + 4, 0);
    pc::wrfar(m, mem, base);
    pc::wr16(m, mem + 4, uint16_t(uint32_t(pc::rd16(m, a + area::mem_kb)) * 1024 / kHeader));
    rover = mem;
    pc::wrfar(m, a + area::rover, rover);
  }
  FarPtr prev = rover;
  for (int steps = 0; steps < kWalkLimit; steps++) {
    FarPtr p = next_of(m, prev);
    const uint16_t size = size_of(m, p);
    if (size >= units) {
      if (size == units) {
        pc::wrfar(m, prev, next_of(m, p));
      } else {
        // The block's tail end is handed out, so the free block stays where it is.
        pc::wr16(m, p + 4, uint16_t(size - units));
        p = p + uint32_t(size - units) * kHeader;
        pc::wr16(m, p + 4, uint16_t(units));
      }
      pc::wrfar(m, a + area::rover, prev);
      return p + kHeader;
    }
    if (p == rover) break;
    prev = p;
  }
  return FarPtr();
}

void vault_free(Machine& m, FarPtr a, FarPtr p) {
  const FarPtr h(p.seg, uint16_t(p.off - kHeader));
  const uint32_t hl = h.linear();
  auto end_of = [&](FarPtr b) { return b.linear() + uint32_t(size_of(m, b)) * kHeader; };
  // The free block after which h lies, by address; at the list's wrap-around point h may also
  // lie beyond the last block or before the first.  Addresses are linear, so that the base
  // record, which lies in the area and not in the variable memory, takes its place among them
  // without ever seeming to touch a block.
  FarPtr q = pc::rdfar(m, a + area::rover);
  for (int steps = 0; steps < kWalkLimit; steps++) {
    const FarPtr nx = next_of(m, q);
    if (hl > q.linear() && hl < nx.linear()) break;
    if (q.linear() >= nx.linear() && (hl > q.linear() || hl < nx.linear())) break;
    q = nx;
  }
  const FarPtr nx = next_of(m, q);
  if (end_of(h) == nx.linear() && size_of(m, nx) != 0) {
    pc::wr16(m, h + 4, uint16_t(size_of(m, h) + size_of(m, nx)));
    pc::wrfar(m, h, next_of(m, nx));
  } else {
    pc::wrfar(m, h, nx);
  }
  if (end_of(q) == hl && size_of(m, q) != 0) {
    pc::wr16(m, q + 4, uint16_t(size_of(m, q) + size_of(m, h)));
    pc::wrfar(m, q, next_of(m, h));
  } else {
    pc::wrfar(m, q, h);
  }
  pc::wrfar(m, a + area::rover, q);
}

// ---- the store files' encoding ---------------------------------------------------------------

namespace {
struct Escape {
  char c;
  const char* code;
};
const Escape escapes[] = {{'\r', "%0D"}, {'\n', "%0A"}, {'\x1a', "%1A"}, {'%', "%25"}};
}  // namespace

std::string encode_field(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); i++) {
    const char c = s[i];
    if (c == '%') {
      // Only a "%" that would read as an escape needs one; any other stays as typed.
      bool looks_coded = false;
      for (const Escape& e : escapes) looks_coded |= s.compare(i, 3, e.code) == 0;
      out += looks_coded ? "%25" : "%";
      continue;
    }
    bool coded = false;
    for (const Escape& e : escapes)
      if (c == e.c) {
        out += e.code;
        coded = true;
      }
    if (!coded) out += c;
  }
  return out;
}

std::string decode_line(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); i++) {
    bool decoded = false;
    if (s[i] == '%')
      for (const Escape& e : escapes)
        if (s.compare(i, 3, e.code) == 0) {
          out += e.c;
          i += 2;
          decoded = true;
          break;
        }
    if (!decoded) out += s[i];
  }
  return out;
}

int varvault_main(Machine& m) {
  Run r(m);
  try {
    return run(r);
  } catch (const Quit& q) {
    return q.code;
  }
}

}  // namespace varvault

// Room for a value buffer as large as the variable memory, beside the files' buffers.
static pc::ProgramRegistrar varvault_program("varvault", varvault::varvault_main, 0x1800);
