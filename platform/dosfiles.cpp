// DOS files on the host file system: name rules, handles, find first and next.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <ctime>

#include "platform/bios.h"
#include "platform/dos.h"

namespace pc {

// The longest path DOS takes, its closing NUL not counted.
constexpr size_t kPathLimit = 127;

// Case folding works byte by byte, so host names and DOS names compare the same wherever both
// sides go through here. Digits and punctuation pass unchanged.
static std::string upper(std::string s) {
  for (auto& c : s) c = char(toupper(uint8_t(c)));
  return s;
}

// The control-character test has to come first: strchr also matches the terminating NUL of its
// set, so a zero byte is settled before it gets there. A space is allowed.
static bool bad_char(unsigned char c) { return c < 0x20 || strchr("\"*+,/:;<=>?[\\]|", c); }

// A component in DOS form: upper case, name cut to 8 and extension to 3.  Empty when the text
// cannot be a DOS name at all.
static std::string dos_component(const std::string& comp) {
  if (comp == "." || comp == "..") return comp;
  auto dot = comp.find('.');
  std::string name = comp.substr(0, dot),
              ext = dot == std::string::npos ? "" : comp.substr(dot + 1);
  // A leading dot leaves no name, and a second dot ends up in the extension; both make the text
  // unusable. "A." passes and becomes "A", because an empty extension drops its dot.
  if (name.empty() || ext.find('.') != std::string::npos) return "";
  for (unsigned char c : name + ext)
    if (bad_char(c)) return "";
  // The cut comes after the character check, so a bad character past the limit still refuses the
  // name. "readmefile.text" gives "README" plus "FI" as the name and "TEX" as the extension:
  // "READMEFI.TEX".
  name = name.substr(0, 8);
  ext = ext.substr(0, 3);
  return upper(ext.empty() ? name : name + "." + ext);
}

// A host file name that a DOS program can see: it must already be a DOS name (case aside).
static bool visible(const std::string& host) {
  // Comparing with the cut form hides long host names instead of shortening them:
  // "longfilename.txt" would become "LONGFILE.TXT", which differs, so it is not shown. Two long
  // names therefore cannot collapse into one DOS name.
  std::string d = dos_component(host);
  return !d.empty() && d != "." && d != ".." && d == upper(host);
}

// A directory that cannot be opened gives an empty list, the same as one without entries. On most
// hosts the list does include "." and "..", which callers filter out or handle themselves.
static std::vector<std::string> list_dir(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* dp = opendir(dir.c_str())) {
    while (dirent* e = readdir(dp)) names.push_back(e->d_name);
    closedir(dp);
  }
  // Directory order on the host is arbitrary: sort case-blind, so listings are repeatable.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    // The second comparison settles names that differ only in case. "README" sorts before
    // "readme", so map_path, which takes the first match, picks the same file each time.
    return upper(a) < upper(b) || (upper(a) == upper(b) && a < b);
  });
  return names;
}

static bool is_dir(const std::string& p) {
  struct stat st;
  return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Turns a path into components from the drive root, with "." and ".." already worked out. With cwd
// "\SUB", the path "..\a\.\b" gives "a", "b". The components keep the program's case and length;
// cutting to DOS form is left to dos_component. When ok comes back false the list means nothing.
static std::vector<std::string> split_path(Machine& m, std::string path, bool& ok) {
  ok = true;
  std::replace(path.begin(), path.end(), '/', '\\');
  if (path.size() >= 2 && path[1] == ':') {
    if (toupper(uint8_t(path[0])) != 'C') ok = false;
    // Only the drive prefix goes, so "C:name" without a backslash is still relative to the current
    // directory.
    path = path.substr(2);
  }
  std::vector<std::string> comps;
  std::string full = (!path.empty() && path[0] == '\\') ? path : m.dos->cwd + "\\" + path;
  size_t i = 0;
  // The bound includes full.size() so that a last component, even an empty one after a closing
  // backslash, is passed through once; j + 1 then ends the loop.
  while (i <= full.size()) {
    size_t j = full.find('\\', i);
    if (j == std::string::npos) j = full.size();
    std::string c = full.substr(i, j - i);
    if (c == "..") {
      // A ".." at the root is dropped, so the component list cannot climb above drive_root.
      if (!comps.empty()) comps.pop_back();
    } else if (!c.empty() && c != ".") {
      comps.push_back(c);
    }
    i = j + 1;
  }
  return comps;
}

static bool device_name(const std::string& comp, std::string& device) {
  // Only the part before the first dot counts, so "con.txt" names the console just as "CON" does.
  std::string base = upper(comp.substr(0, comp.find('.')));
  static const char* names[] = {"CON",  "NUL",  "PRN",  "AUX",  "COM1", "COM2",
                                "COM3", "COM4", "LPT1", "LPT2", "LPT3", "CLOCK$"};
  for (const char* n : names)
    if (base == n) {
      // The first printer and first serial port share one name with PRN and AUX, so callers need
      // to test just that one.
      device = base == "LPT1" ? "PRN" : base == "COM1" ? "AUX" : base;
      return true;
    }
  return false;
}

// Walks down from drive_root one component at a time, finding the real host spelling of each by a
// case-blind search of its directory. On success host is usable only while device is empty; for a
// device it holds just the directory reached so far. A path with no components, such as "\", gives
// drive_root unchanged, which find_first relies on to recognize the root.
int map_path(Machine& m, const std::string& dos_path, bool must_exist, std::string& host,
             std::string& device) {
  device.clear();
  if (dos_path.size() > kPathLimit) return 3;  // DOS has no such path
  bool ok;
  auto comps = split_path(m, dos_path, ok);
  if (!ok) return 3;
  host = m.dos->drive_root;
  for (size_t i = 0; i < comps.size(); ++i) {
    bool last = i + 1 == comps.size();
    // The device test comes before the directory search, so a host file called "con" cannot be
    // reached by that name. Device names in earlier components are treated as ordinary
    // directories.
    if (last && device_name(comps[i], device)) return 0;
    std::string want = dos_component(comps[i]);
    // Error 2 means the last component is at fault, 3 that something on the way to it is. The same
    // split is used when a name is not found.
    if (want.empty()) return last ? 2 : 3;
    std::string found;
    for (auto& n : list_dir(host))
      if (visible(n) && upper(n) == want) {
        found = n;
        break;
      }
    if (found.empty()) {
      // Only the last component may be missing. If the file does exist, the branch is not taken
      // and the caller gets the existing host name, so creating "FOO.TXT" reuses "foo.txt" rather
      // than making a second file.
      if (last && !must_exist) {
        // A new file keeps the case the program wrote, cut to DOS lengths.
        const std::string& w = comps[i];
        auto dot = w.find('.');
        // Without a dot, find gives npos and min leaves 8. "Longfilename.Text" becomes
        // "Longfile.Tex".
        std::string nm = w.substr(0, std::min<size_t>(dot, 8));
        std::string ex = dot == std::string::npos ? "" : w.substr(dot + 1, 3);
        host += "/" + (ex.empty() ? nm : nm + "." + ex);
        return 0;
      }
      return last ? 2 : 3;
    }
    host += "/" + found;
    if (!last && !is_dir(host)) return 3;
  }
  return 0;
}

std::string fcb_name(const std::string& name) {
  if (name == ".") return ".          ";
  if (name == "..") return "..         ";
  std::string out(11, ' ');
  auto dot = name.find('.');
  std::string n = name.substr(0, dot), e = dot == std::string::npos ? "" : name.substr(dot + 1);
  auto fill = [&](const std::string& part, size_t at, size_t width) {
    for (size_t i = 0; i < part.size() && i < width; ++i) {
      if (part[i] == '*') {
        // Whatever follows a "*" in the same field is ignored, so "A*B" means the same as "A*".
        for (size_t k = i; k < width; ++k) out[at + k] = '?';
        return;
      }
      out[at + i] = char(toupper(uint8_t(part[i])));
    }
  };
  fill(n, 0, 8);
  fill(e, 8, 3);
  return out;
}

// Both strings must be in the 11-character form of fcb_name. A "?" also matches the blank padding,
// so "A?.TXT" finds "A.TXT".
bool fcb_match(const std::string& p, const std::string& n) {
  for (size_t i = 0; i < 11; ++i)
    if (p[i] != '?' && p[i] != n[i]) return false;
  return true;
}

// Packs local time into the two DOS words. The date has 7 bits of years from 1980, 4 of month and
// 5 of day; the time has 5 bits of hour, 6 of minute and 5 of seconds halved. 15 March 2024,
// 13:45:30 gives date (44 << 9) | (3 << 5) | 15 = 586Fh and time (13 << 11) | (45 << 5) | 15 =
// 6DAFh. Years outside 1980 to 2107 do not fit the 7 bits and are pinned to the nearest end.
static void dos_stamp(time_t t, uint16_t& date, uint16_t& tim) {
  std::tm tm{};
  localtime_r(&t, &tm);
  int y = tm.tm_year + 1900;
  if (y < 1980) {
    date = (0 << 9) | (1 << 5) | 1;
    tim = 0;
    return;
  }
  if (y > 2107) {
    date = uint16_t((127 << 9) | (12 << 5) | 31);
    tim = uint16_t((23 << 11) | (59 << 5) | 29);
    return;
  }
  date = uint16_t(((y - 1980) << 9) | ((tm.tm_mon + 1) << 5) | tm.tm_mday);
  tim = uint16_t((tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2));
}

// ---- handles ------------------------------------------------------------------------------

static FarPtr jft(Machine& m, uint16_t& size) {
  // The table is reached through the pointer in the PSP, not at a fixed offset, so a table that a
  // program has moved or enlarged is followed. Handles past the first 255 are ignored.
  FarPtr p(m.dos->current_psp, 0);
  size = std::min<uint16_t>(rd16(m, p + psp::jft_size), 255);
  return rdfar(m, p + psp::jft_ptr);
}

// Goes from process handle to table byte to system file entry. The pointer returned points into
// the sft vector, so it goes stale once new_handle appends an entry; do not keep it across an
// open. Callers that need to change the reference count or the table take the index instead.
static OpenFile* handle_file(Machine& m, uint16_t h, int* index = nullptr) {
  uint16_t size;
  FarPtr t = jft(m, size);
  if (h >= size) return nullptr;
  uint8_t e = rd8(m, t + h);
  if (e == 0xFF || e >= m.dos->sft.size() || m.dos->sft[e].refs <= 0) return nullptr;
  if (index) *index = e;
  return &m.dos->sft[e];
}

// Drops one reference; the host file closes with the last one. The table byte that named the entry
// is not touched here, so the caller must clear or overwrite it.
static void release(Machine& m, uint8_t e) {
  if (e >= m.dos->sft.size()) return;
  OpenFile& f = m.dos->sft[e];
  if (--f.refs <= 0) {
    f.refs = 0;
    // Descriptors 0 to 2 are the host's own standard streams and stay open even when no handle
    // names them.
    if (f.kind == OpenFile::file && f.fd > 2) close(f.fd);
    f.fd = -1;
  }
}

// A new handle for an open file; -4 when the process or the system table is full.
static int new_handle(Machine& m, OpenFile f) {
  uint16_t size;
  FarPtr t = jft(m, size);
  int h = -1;
  for (uint16_t i = 0; i < size; ++i)
    if (rd8(m, t + i) == 0xFF) {
      h = i;
      break;
    }
  // On failure nothing has been stored, so the descriptor still belongs to the caller, who must
  // close it.
  if (h < 0) return -4;
  // The search for a free system entry starts at 5, leaving the first five alone even when their
  // count is zero.
  size_t e = 5;
  while (e < m.dos->sft.size() && m.dos->sft[e].refs > 0) ++e;
  // Entry numbers must fit a byte, and FFh marks a free handle, so 254 is the highest entry that
  // can be used.
  if (e >= 255) return -4;
  if (e == m.dos->sft.size()) m.dos->sft.push_back({});
  f.refs = 1;
  m.dos->sft[e] = f;
  wr8(m, t + uint16_t(h), uint8_t(e));
  return h;
}

// Takes the PSP as an argument, because the process being closed need not be the current one. Each
// used handle gives up one reference, so a file that another process's table also names stays
// open. Writing FFh makes a second call harmless to the counts.
void close_process_files(Machine& m, uint16_t psp_seg) {
  FarPtr p(psp_seg, 0);
  uint16_t size = std::min<uint16_t>(rd16(m, p + psp::jft_size), 255);
  FarPtr t = rdfar(m, p + psp::jft_ptr);
  for (uint16_t i = 0; i < size; ++i) {
    uint8_t e = rd8(m, t + i);
    if (e != 0xFF) release(m, e);
    wr8(m, t + i, 0xFF);
  }
}

// Must run straight after the host call that failed, before another call can change errno. Errors
// without a DOS counterpart here become 5, access denied.
static int errno_code() {
  switch (errno) {
    case ENOENT: return 2;
    case ENOTDIR: return 3;
    case EMFILE:
    case ENFILE: return 4;
    case EISDIR:
    case EACCES:
    case EPERM:
    case EEXIST:
    case ENOTEMPTY: return 5;
    default: return 5;
  }
}

// CON starts out as the output side; f_open switches it to input for a read-only open. No
// reference is counted yet; new_handle does that.
static OpenFile device_file(const std::string& dev) {
  OpenFile f;
  if (dev == "CON") {
    f.kind = OpenFile::con_out;
    f.fd = 1;
  } else if (dev == "PRN" || dev == "LPT2" || dev == "LPT3")
    f.kind = OpenFile::prn;
  else if (dev == "NUL" || dev == "CLOCK$")
    f.kind = OpenFile::nul;
  else
    f.kind = OpenFile::aux;
  f.name = dev;
  return f;
}

// A line from the console as DOS reads one for a handle: at most 127 characters (others are
// refused, as the line editor refuses them), ended by Enter.
static std::string con_line(Machine& m) {
  constexpr size_t kLineChars = 127;
  std::string line;
  // Counts every key of this line, including those refused or erased, so that console_line_key can
  // halt a line that never ends.
  int keys = 0;
  for (;;) {
    int c = console_line_key(m, keys);
    // Ctrl-Z ends the input without a line end. Pressed first, it returns an empty string, which
    // the reader sees as 0 bytes, the end of the file.
    if (c == 0x1A) return line;
    if (c == 0) {
      // A zero byte announces an extended key; its second byte is read and dropped, or it would
      // enter the line as text.
      console_line_key(m, keys);
      continue;
    }
    if (c == 8) {
      if (!line.empty()) line.pop_back();
      continue;
    }
    if (c == '\r') break;
    if (line.size() >= kLineChars) continue;
    line += char(c);
    // Keys are echoed only when they come from the machine's keyboard; input taken from the host's
    // standard input is not repeated.
    if (!m.dos->host_stdin) host_write(m, 1, std::string(1, char(c)));
  }
  if (!m.dos->host_stdin) host_write(m, 1, "\n");
  return line + "\r\n";
}

// ---- find first and next ------------------------------------------------------------------

static uint8_t host_attrs(const std::string& path, const std::string& name, struct stat& st) {
  // FFh marks failure and cannot be a real result, since only bits 10h, 20h, 01h and 02h are set
  // below. The caller's st is filled on the way, and callers go on to use its time, size or mode.
  if (stat(path.c_str(), &st) != 0) return 0xFF;
  uint8_t a = S_ISDIR(st.st_mode) ? 0x10 : 0x20;
  if (!(st.st_mode & S_IWUSR)) a |= 0x01;
  // Host names with a leading dot count as hidden, except the entries "." and "..".
  if (name.size() > 1 && name[0] == '.' && name != "..") a |= 0x02;
  return a;
}

// Resumes a search where it stopped and writes the next match into the current DTA. The names were
// listed when the search began, so a file deleted since then fails lstat and is passed over, and a
// new one does not appear.
static bool find_next(Machine& m, uint32_t id) {
  auto it = m.dos->searches.find(id);
  if (it == m.dos->searches.end()) return false;
  Search& s = it->second;
  FarPtr dta = m.dos->dta;
  while (s.next < s.names.size()) {
    // The position moves on before any test, so neither a skipped name nor a returned one is
    // looked at again.
    std::string n = s.names[s.next++];
    bool dots = n == "." || n == "..";
    if (!dots && !visible(n)) continue;
    if (!fcb_match(s.pattern, fcb_name(upper(n)))) continue;
    struct stat st;
    // DOS has no symbolic links, pipes, sockets or devices on a disk: a search shows only
    // plain files and directories (and never follows a link).
    if (!dots && (lstat((s.dir + "/" + n).c_str(), &st) != 0 ||
                  !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))))
      continue;
    uint8_t a = host_attrs(s.dir + "/" + n, n, st);
    // Hidden (02h), system (04h) and directory (10h) entries show only if the search asked for
    // them; read-only and archive bits exclude nothing. A directory with search attributes 0
    // leaves 10h and is skipped; with 10h it leaves 0 and is shown.
    if (a == 0xFF || (a & 0x16 & ~s.attrs)) continue;
    uint16_t date, tim;
    dos_stamp(st.st_mtime, date, tim);
    wr8(m, dta + 0x15, a);
    wr16(m, dta + 0x16, tim);
    wr16(m, dta + 0x18, date);
    // A directory's entry has no size; a file's is cut to the 32 bits of the field.
    const off_t size = (a & 0x10) ? 0 : std::min<off_t>(st.st_size, 0xFFFFFFFF);
    wr32(m, dta + 0x1A, uint32_t(size));
    // Thirteen zero bytes go first, then at most 12 characters (8 + dot + 3), so the name ends in
    // a NUL and nothing of a longer earlier name remains.
    far_fill(m, dta + 0x1E, 0, 13);
    far_write(m, dta + 0x1E, upper(n).substr(0, 12));
    return true;
  }
  // An exhausted search is forgotten, so asking again with the same id simply fails.
  m.dos->searches.erase(it);
  return false;
}

static int find_first(Machine& m, const std::string& wanted, uint8_t attrs) {
  if (wanted.size() > kPathLimit) return 3;
  std::string s = wanted;
  std::replace(s.begin(), s.end(), '/', '\\');
  // Splits at the last backslash or colon, keeping it with the directory: "C:*.TXT" gives "C:" and
  // "*.TXT", and a bare "*.TXT" gives an empty directory, meaning the current one.
  size_t cut = s.find_last_of("\\:");
  std::string dir = cut == std::string::npos ? "" : s.substr(0, cut + 1);
  std::string pat = cut == std::string::npos ? s : s.substr(cut + 1);
  if (pat.empty()) return 3;
  for (unsigned char c : pat)
    if (c < 0x20 || strchr("\"+,/:;<=>[\\]|", c)) return 2;
  std::string host, dev;
  // "SUB\" and "C:" name directories: their "." is what map_path resolves.
  if (map_path(m, dir + ".", true, host, dev) || !dev.empty() || !is_dir(host)) return 3;
  // Only a request for the volume label alone ends here; bit 08h combined with others goes on as a
  // normal search.
  if (attrs == 0x08) return 0x12;  // no volume labels on these drives
  Search srch;
  srch.dir = host;
  srch.pattern = fcb_name(pat);
  srch.attrs = attrs;
  srch.names = list_dir(host);
  if (host == m.dos->drive_root) {  // the root has no "." and ".."
    std::erase(srch.names, std::string("."));
    std::erase(srch.names, std::string(".."));
  }
  uint32_t id = m.dos->next_search++;
  // Programs seldom run a search to its end, so the table is capped. Ids grow, and the map is
  // ordered by id, so begin() is the oldest search.
  if (m.dos->searches.size() >= 128) m.dos->searches.erase(m.dos->searches.begin());
  m.dos->searches[id] = std::move(srch);
  // The first 21 bytes of the DTA carry the search: drive at 0, pattern at 1 to 11, attributes at
  // 12, id at 13 to 16. Only the id is read back, by f_find_next, so a program can alternate
  // between searches by switching DTAs.
  FarPtr dta = m.dos->dta;
  far_fill(m, dta, 0, 0x15);
  wr8(m, dta, 3);
  far_write(m, dta + 1, fcb_name(pat));
  wr8(m, dta + 12, attrs);
  wr32(m, dta + 13, id);
  return find_next(m, id) ? 0 : 0x12;
}

// ---- parse a file name into an FCB (29h) ---------------------------------------------------

static bool name_end(uint8_t c) { return c <= 0x20 || strchr(".\"/\\[]|<>+=;,:", c); }

// Fills a field of the FCB from the text at p: up to width characters, "*" filling the rest
// with "?", characters past the width skipped.  False when the text holds no character for it.
static bool fcb_field(Machine& m, FarPtr& p, FarPtr field, int width, bool& wild,
                      uint32_t& budget) {
  std::string out;
  while (budget && !name_end(rd8(m, p))) {
    uint8_t c = rd8(m, p);
    p = p + 1;
    --budget;
    // Characters that do not fit are still consumed, so that p ends up at the end of the name and
    // not in its middle.
    if (int(out.size()) >= width) continue;
    if (c == '*') {
      // This fills the field to its width, so the check above skips whatever follows the "*".
      out.append(size_t(width) - out.size(), '?');
      wild = true;
      continue;
    }
    if (c == '?') wild = true;
    out += char(toupper(c));
  }
  if (out.empty()) return false;
  out.resize(size_t(width), ' ');
  far_write(m, field, out);
  return true;
}

// DS:SI is the text, ES:DI the FCB; AL bit 0 skips leading separators, bits 1 to 3 leave the
// drive, name or extension as they are when the text has none.  AL returns 01h when the name
// holds wildcards, FFh for a drive that does not exist; DS:SI ends after the name.
static void parse_fcb_name(Machine& m, Regs& r) {
  uint8_t how = r.al();
  FarPtr p(r.ds, r.si), fcb(r.es, r.di);
  // The scan stops after one segment's worth of text, which a name never needs.
  uint32_t budget = 0xFFFF;
  auto at = [&] { return rd8(m, p); };
  auto step = [&] {
    p = p + 1;
    --budget;
  };
  auto skip_blanks = [&] {
    while (budget && (at() == ' ' || at() == '\t')) step();
  };
  skip_blanks();
  if (how & 1) {
    // The test for a nonzero byte matters: strchr would find the NUL ending its set, and the scan
    // would step past the end of the text.
    if (budget && at() && strchr(":.;,=+", at())) step();
    skip_blanks();
  }
  uint8_t result = 0;
  uint8_t c0 = at(), c1 = rd8(m, p + 1);
  if (budget > 1 && c1 == ':' && isalpha(c0)) {
    uint8_t drive = uint8_t(toupper(c0) - 'A' + 1);
    // Parsing goes on after an unknown drive, so the FCB is still filled and SI still ends after
    // the name.
    if (drive != 3) result = 0xFF;  // only C: exists
    wr8(m, fcb, drive);
    step();
    step();
  } else if (!(how & 2)) {
    // Drive 0 stands for the default drive.
    wr8(m, fcb, 0);
  }
  bool wild = false;
  if (!fcb_field(m, p, fcb + 1, 8, wild, budget) && !(how & 4)) far_fill(m, fcb + 1, ' ', 8);
  bool ext = false;
  if (budget && at() == '.') {
    step();
    ext = fcb_field(m, p, fcb + 9, 3, wild, budget);
  }
  if (!ext && !(how & 8)) far_fill(m, fcb + 9, ' ', 3);
  // An unknown drive outranks wildcards: FFh is kept even when the name holds some.
  if (result == 0 && wild) result = 1;
  r.set_al(result);
  r.si = p.off;
}

// ---- INT 21h file functions ---------------------------------------------------------------

static void fail(Regs& r, int err) {
  // Handlers in this file set carry only here, and none clears it on success, so they rely on
  // carry being clear on entry.
  r.ax = uint16_t(err);
  r.set_carry(true);
}

// A path as a program passed it, one byte longer than DOS takes, so that map_path and
// find_first can refuse an overlong one instead of using a name cut to the limit.
static std::string path_at(Machine& m, uint16_t seg, uint16_t off) {
  return far_string(m, FarPtr(seg, off), kPathLimit + 1);
}

static void f_parse_name(Machine& m, Regs& r) { parse_fcb_name(m, r); }

// Serves create (3Ch) and open (3Dh). Creating an existing file empties it, and the host file
// keeps its own spelling.
static void f_open(Machine& m, Regs& r) {
  std::string host, dev;
  bool create = r.ah() == 0x3C;
  int e = map_path(m, path_at(m, r.ds, r.dx), !create, host, dev);
  if (e) {
    fail(r, e);
    return;
  }
  OpenFile f;
  if (!dev.empty()) {
    f = device_file(dev);
    if (dev == "CON" && !create && (r.al() & 7) == 0) {
      f.kind = OpenFile::con_in;
      f.fd = 0;
    }
  } else {
    // The host would open a directory for reading without complaint, so it has to be refused here.
    if (is_dir(host)) {
      fail(r, 5);
      return;
    }
    int mode = create              ? O_RDWR | O_CREAT | O_TRUNC
               : (r.al() & 7) == 0 ? O_RDONLY
               : (r.al() & 7) == 1 ? O_WRONLY
                                   : O_RDWR;
    // The read-only attribute of a create becomes mode 0444, which does not limit this descriptor,
    // only later opens. O_CLOEXEC keeps the file from leaking into host programs started later.
    int fd = open(host.c_str(), mode | O_CLOEXEC, (create && (r.cx & 1)) ? 0444 : 0666);
    if (fd < 0) {
      fail(r, errno_code());
      return;
    }
    f.kind = OpenFile::file;
    f.fd = fd;
    f.name = host;
  }
  int h = new_handle(m, f);
  if (h < 0) {
    // No handle took the descriptor over, so it is closed here. Devices opened nothing.
    if (f.kind == OpenFile::file) close(f.fd);
    fail(r, 4);
  } else {
    r.ax = uint16_t(h);
  }
}

static void f_close(Machine& m, Regs& r) {
  int e;
  uint16_t size;
  if (!handle_file(m, r.bx, &e)) {
    fail(r, 6);
    return;
  }
  FarPtr t = jft(m, size);
  // Only this handle goes. Duplicates made by f_dup keep the entry, and with it the host file,
  // open.
  wr8(m, t + r.bx, 0xFF);
  release(m, uint8_t(e));
}

static void f_read_write(Machine& m, Regs& r) {
  DosState& d = *m.dos;
  OpenFile* f = handle_file(m, r.bx);
  if (!f) {
    fail(r, 6);
    return;
  }
  FarPtr buf(r.ds, r.dx);
  if (r.ah() == 0x3F) {
    std::string data;
    if (f->kind == OpenFile::con_in || f->kind == OpenFile::con_out ||
        f->kind == OpenFile::con_err) {
      // A new line is read only when the last one is used up. After "dir" and Enter, a read of 3
      // bytes gives "dir" and the next read gives the CR and LF without waiting for a key.
      if (d.con_line.empty()) d.con_line = con_line(m);
      data = d.con_line.substr(0, r.cx);
      d.con_line.erase(0, data.size());
    } else if (f->kind == OpenFile::file) {
      data.resize(r.cx);
      ssize_t n = read(f->fd, data.data(), r.cx);
      if (n < 0) {
        fail(r, 5);
        return;
      }
      // A short count is normal, and 0 means the end of the file. Devices other than the console
      // leave data empty and so also read as ended.
      data.resize(size_t(n));
    }
    far_write(m, buf, data);
    r.ax = uint16_t(data.size());
  } else {
    std::string data = far_read(m, buf, r.cx);
    switch (f->kind) {
      case OpenFile::con_out:
      case OpenFile::con_in: host_write(m, 1, data); break;
      case OpenFile::con_err: host_write(m, 2, data); break;
      case OpenFile::prn: d.printer += data; break;
      case OpenFile::nul:
      case OpenFile::aux: break;
      case OpenFile::file:
        // A write of zero bytes sets the file's length to the current position, cutting it or
        // extending it.
        if (data.empty()) {
          off_t at = lseek(f->fd, 0, SEEK_CUR);
          if (at < 0 || ftruncate(f->fd, at) != 0) {
            fail(r, 5);
            return;
          }
        } else {
          ssize_t n = write(f->fd, data.data(), data.size());
          if (n < 0) {
            fail(r, 5);
            return;
          }
          // Reports what the host really took, which can be less than CX when the disk fills up.
          r.ax = uint16_t(n);
          return;
        }
        break;
    }
    r.ax = uint16_t(data.size());
  }
}

static void f_delete(Machine& m, Regs& r) {
  std::string host, dev;
  int e = map_path(m, path_at(m, r.ds, r.dx), true, host, dev);
  if (!e && !dev.empty()) e = 5;
  if (!e && (is_dir(host) || unlink(host.c_str()) != 0)) e = is_dir(host) ? 5 : errno_code();
  if (e) fail(r, e);
}

static void f_seek(Machine& m, Regs& r) {
  OpenFile* f = handle_file(m, r.bx);
  if (!f) {
    fail(r, 6);
    return;
  }
  if (r.al() > 2) {
    fail(r, 1);
    return;
  }
  if (f->kind != OpenFile::file) {
    r.ax = r.dx = 0;
    return;
  }
  int32_t dist = int32_t((uint32_t(r.cx) << 16) | r.dx);
  // From the start the distance is unsigned, so FFFFFFFFh reaches almost 4 GiB; from the current
  // position or the end it is signed, and the same value means one byte back.
  off_t at = lseek(f->fd, r.al() == 0 ? off_t(uint32_t(dist)) : off_t(dist),
                   r.al() == 0   ? SEEK_SET
                   : r.al() == 1 ? SEEK_CUR
                                 : SEEK_END);
  // The host refuses a position before the start of the file, which becomes the DOS seek error
  // 19h.
  if (at < 0) {
    fail(r, 0x19);
    return;
  }
  r.dx = uint16_t(uint32_t(at) >> 16);
  r.ax = uint16_t(at);
}

static void f_attributes(Machine& m, Regs& r) {
  std::string host, dev;
  int e = map_path(m, path_at(m, r.ds, r.dx), true, host, dev);
  if (e || !dev.empty()) {
    fail(r, e ? e : 2);
    return;
  }
  struct stat st;
  uint8_t a = host_attrs(host, host.substr(host.rfind('/') + 1), st);
  if (a == 0xFF) {
    fail(r, 2);
    return;
  }
  if (r.al() == 0) {
    r.cx = a;
  } else if (r.al() == 1) {
    // Setting read-only removes write permission for everybody, while clearing it gives it back to
    // the owner alone. The other attribute bits in CX are ignored.
    mode_t mode = (r.cx & 1) ? (st.st_mode & ~mode_t(0222)) : (st.st_mode | S_IWUSR);
    if (chmod(host.c_str(), mode) != 0) fail(r, 5);
  } else {
    fail(r, 1);
  }
}

static void f_ioctl(Machine& m, Regs& r) {
  DosState& d = *m.dos;
  if (r.al() > 1 && r.al() != 6 && r.al() != 7) {
    fail(r, 1);
    return;
  }
  OpenFile* f = handle_file(m, r.bx);
  if (!f) {
    fail(r, 6);
    return;
  }
  bool device = f->kind != OpenFile::file;
  if (r.al() == 0) {
    // Bit 7 of the information word separates devices from files: it is clear here and set in each
    // device value below.
    uint16_t info = 0x0002;  // drive C, not written
    if (f->kind == OpenFile::con_in || f->kind == OpenFile::con_out || f->kind == OpenFile::con_err)
      info = 0x80D3;
    else if (f->kind == OpenFile::nul)
      info = 0x8084;
    else if (device)
      info = 0x80C0;
    r.dx = info;
    r.ax = info;
  } else if (r.al() == 1) {
    // Setting device information is accepted for a device with DH 0, but nothing is stored.
    if (!device || r.dh() != 0) fail(r, 1);
  } else {
    r.set_al(r.al() == 7 || f->kind != OpenFile::con_in || !d.host_stdin ? 0xFF : 0x00);
  }
}

static void f_dup(Machine& m, Regs& r) {
  DosState& d = *m.dos;
  int e;
  if (!handle_file(m, r.bx, &e)) {
    fail(r, 6);
    return;
  }
  uint16_t size;
  FarPtr t = jft(m, size);
  int target = -1;
  if (r.ah() == 0x46) {
    // Function 46h names its target in CX, which must lie within the handle table; it may be free
    // or in use.
    if (r.cx >= size) {
      fail(r, 6);
      return;
    }
    if (uint8_t old = rd8(m, t + r.cx); old != 0xFF) {
      // Closing the handle first would close the very file it is to name.
      if (old == e) return;
      // The old file gives up this handle's reference before the byte that names it is overwritten
      // below.
      release(m, old);
    }
    target = r.cx;
  } else {
    for (uint16_t i = 0; i < size; ++i)
      if (rd8(m, t + i) == 0xFF) {
        target = i;
        break;
      }
    if (target < 0) {
      fail(r, 4);
      return;
    }
  }
  wr8(m, t + uint16_t(target), uint8_t(e));
  // Both handles now share one system entry, and so one file position; the count keeps the file
  // open until both are closed.
  ++d.sft[size_t(e)].refs;
  if (r.ah() == 0x45) r.ax = uint16_t(target);
}

static void f_cwd(Machine& m, Regs& r) {
  DosState& d = *m.dos;
  if (r.dl() != 0 && r.dl() != 3) {
    fail(r, 0x0F);
    return;
  }
  // DOS returns the directory without its leading backslash, so the root is an empty string. The
  // 64-byte buffer takes at most 63 characters and a NUL.
  std::string cwd = upper(d.cwd);
  if (!cwd.empty() && cwd[0] == '\\') cwd.erase(0, 1);
  far_fill(m, FarPtr(r.ds, r.si), 0, 64);
  far_write(m, FarPtr(r.ds, r.si), cwd.substr(0, 63));
}

static void f_chdir(Machine& m, Regs& r) {
  DosState& d = *m.dos;
  std::string host, dev;
  std::string p = path_at(m, r.ds, r.dx);
  bool ok;
  auto comps = split_path(m, p, ok);
  int e = ok ? map_path(m, p, true, host, dev) : 3;
  if (e || !dev.empty() || !is_dir(host)) {
    fail(r, 3);
    return;
  }
  std::string cwd;
  // The directory is rebuilt from resolved components, not copied from the text: from the root,
  // "sub\..\docs" is stored as "\DOCS". No component can come out empty, as map_path has accepted
  // them all.
  for (auto& c : comps) cwd += "\\" + dos_component(c);
  d.cwd = cwd;
}

static void f_mkdir_rmdir(Machine& m, Regs& r) {
  std::string host, dev;
  const std::string p = path_at(m, r.ds, r.dx);
  // Only rmdir needs an existing name. For mkdir an existing name maps to its host path, and mkdir
  // then fails with EEXIST, giving 5.
  int e = map_path(m, p, r.ah() == 0x3A, host, dev);
  if (!e && !dev.empty()) e = 5;
  if (!e && r.ah() == 0x3A) {
    // The root cannot go, nor the current directory (the drive's host folder with them).
    bool ok;
    std::string named;
    // Built the same way as in f_chdir, so the two strings compare equal however the program
    // spelled the path.
    for (auto& c : split_path(m, p, ok)) named += "\\" + dos_component(c);
    if (named.empty())
      e = 5;
    else if (named == upper(m.dos->cwd))
      e = 0x10;
  }
  if (!e && (r.ah() == 0x39 ? mkdir(host.c_str(), 0777) : rmdir(host.c_str())) != 0)
    e = errno == ENOENT ? 3 : 5;
  if (e) fail(r, e);
}

static void f_rename(Machine& m, Regs& r) {
  std::string host, dev;
  std::string to, dev2;
  int e = map_path(m, path_at(m, r.ds, r.dx), true, host, dev);
  if (!e) e = map_path(m, path_at(m, r.es, r.di), false, to, dev2);
  // The host's rename would silently replace an existing target, so that is refused first. As
  // names are matched case-blind, a rename that changes only the case is refused too.
  if (!e && (!dev.empty() || !dev2.empty() || access(to.c_str(), F_OK) == 0)) e = 5;
  if (!e && rename(host.c_str(), to.c_str()) != 0) e = errno_code();
  if (e) fail(r, e);
}

static void f_file_time(Machine& m, Regs& r) {
  OpenFile* f = handle_file(m, r.bx);
  if (!f) {
    fail(r, 6);
    return;
  }
  if (r.al() > 1) {
    fail(r, 1);
    return;
  }
  if (f->kind != OpenFile::file) {
    r.cx = r.dx = 0;
    return;
  }
  if (r.al() == 0) {
    struct stat st;
    fstat(f->fd, &st);
    dos_stamp(st.st_mtime, r.dx, r.cx);
  } else {
    std::tm tm{};
    // Reverses dos_stamp: tm_year counts from 1900, so the 1980 base becomes 80, and the month
    // goes back to counting from 0.
    tm.tm_year = (r.dx >> 9) + 80;
    tm.tm_mon = ((r.dx >> 5) & 15) - 1;
    tm.tm_mday = r.dx & 31;
    tm.tm_hour = r.cx >> 11;
    tm.tm_min = (r.cx >> 5) & 63;
    tm.tm_sec = (r.cx & 31) * 2;
    // Lets mktime work out whether daylight saving time applies on that date, matching the local
    // time dos_stamp reads.
    tm.tm_isdst = -1;
    timespec ts[2];
    ts[0].tv_sec = ts[1].tv_sec = mktime(&tm);
    ts[0].tv_nsec = ts[1].tv_nsec = 0;
    if (futimens(f->fd, ts) != 0) fail(r, 5);
  }
}

static void f_find_first(Machine& m, Regs& r) {
  int e = find_first(m, path_at(m, r.ds, r.dx), uint8_t(r.cx));
  if (e) fail(r, e);
}

static void f_find_next(Machine& m, Regs& r) {
  DosState& d = *m.dos;
  // The id comes from the current DTA, where find_first left it. One that is finished, dropped or
  // overwritten matches no search and gives 12h, no more files.
  if (!find_next(m, rd32(m, d.dta + 13))) fail(r, 0x12);
}

// The file functions of INT 21h, one row each, in the order of their numbers.
static const DosFunction kFileFunctions[] = {{0x29, f_parse_name, "parse_name"},
                                             {0x39, f_mkdir_rmdir, "mkdir_rmdir"},
                                             {0x3A, f_mkdir_rmdir, "mkdir_rmdir"},
                                             {0x3B, f_chdir, "chdir"},
                                             {0x3C, f_open, "create_open"},
                                             {0x3D, f_open, "create_open"},
                                             {0x3E, f_close, "close"},
                                             {0x3F, f_read_write, "read_write"},
                                             {0x40, f_read_write, "read_write"},
                                             {0x41, f_delete, "delete"},
                                             {0x42, f_seek, "seek"},
                                             {0x43, f_attributes, "attributes"},
                                             {0x44, f_ioctl, "ioctl"},
                                             {0x45, f_dup, "dup"},
                                             {0x46, f_dup, "dup"},
                                             {0x47, f_cwd, "get_cwd"},
                                             {0x4E, f_find_first, "find_first"},
                                             {0x4F, f_find_next, "find_next"},
                                             {0x56, f_rename, "rename"},
                                             {0x57, f_file_time, "file_time"}};

// The span refers to a static table, so it stays valid for the whole run. Where two rows share a
// handler, the handler reads AH to tell them apart.
std::span<const DosFunction> dos_file_functions() { return kFileFunctions; }

}  // namespace pc
