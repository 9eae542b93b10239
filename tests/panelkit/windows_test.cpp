// PANELKIT's windows and reads on a machine with the resident REXX stand-in: the three write
// modes, w_scrread's result forms at their boundaries, key names and folding, the cursor
// kept across a read, and the editing keys of a read under each setting.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "panelkit/panelkit.h"
#include "panelkit/screen.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/rexxcaller.h"
#include "platform/rxstandin.h"

using namespace panelkit;
using pc::FarPtr;

namespace {

using Args = std::vector<std::optional<std::string>>;

// A booted machine with the package installed under the given options. The adapter is set before
// the program runs because the package settles its display at installation. The console handler
// captures this, so the object must not be moved.
struct Pc {
  std::unique_ptr<Machine> m = pc::boot();
  std::shared_ptr<pc::ResidentRexx> rx;
  std::shared_ptr<Panelkit> pk;
  std::string out;
  explicit Pc(const std::string& tail = " /q", pc::Adapter adapter = pc::Adapter::vga) {
    m->console_out = [this](int, const char* d, size_t n) { out.append(d, n); };
    pc::set_adapter(*m, adapter);
    rx = pc::install_resident_rexx(*m);
    EXPECT_EQ(pc::exec_program(*m, "panelkit", tail), 0);
    pk = pc::state_named<Panelkit>(*m, panelkit_key);
  }
  pc::PackageCall call(const std::string& name, const Args& args) {
    return pc::call_package(*m, *rx, name, args);
  }
  std::string var(const std::string& name) {
    // A variable that was never set gives a null pointer here; the marker text keeps it apart from
    // one that is set but empty.
    const std::string* v = rx->pool->get(name);
    return v ? *v : "<unset>";
  }
  // The whole 80 by 25 text screen: 2000 cells of a character byte and an attribute byte each.
  std::string video() { return pc::far_read(*m, FarPtr(0xB800, 0), 4000); }
};

// A null pointer stands for an omitted argument, "" for one that is present but empty.
Args A(std::initializer_list<const char*> a) {
  Args v;
  for (auto* s : a) v.push_back(s ? std::optional<std::string>(s) : std::nullopt);
  return v;
}

// A keyboard handler in front of the BIOS that calls `note` each time a key is asked for.
void before_each_key(Pc& t, std::function<void(Machine&)> note) {
  uint16_t seg = 0, largest = 0;
  // A failed assertion leaves only this helper, not the test that called it, and can be used here
  // because the function returns void.
  ASSERT_EQ(pc::dos_alloc(*t.m, 1, 0x0008, seg, largest), 0);
  FarPtr bios = pc::get_vector(*t.m, 0x16);
  // The note runs before the request is passed on, so it sees the screen and the cursor as they
  // stand while the read waits. The call to the old handler is needed for the key to be delivered
  // at all. The old vector and the note are copied into the routine, as it outlives this function.
  pc::register_routine(*t.m, FarPtr(seg, 0), [note, bios](Machine& mm, pc::Regs& r) {
    note(mm);
    pc::call_handler(mm, bios, r);
  });
  // 0xCF is the IRET instruction, so memory at the vector looks like an interrupt handler.
  pc::wr8(*t.m, FarPtr(seg, 0), 0xCF);
  pc::set_vector(*t.m, 0x16, FarPtr(seg, 0));
}

}  // namespace

TEST(WriteModes, LeaveTheSameScreen) {
  std::string screens[3];
  const char* modes[] = {" /q /B", " /q /R", " /q /D"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(modes[i]);
    Pc t(modes[i]);
    // Fills characters and attributes alike with a known byte. Cells that no window covers then
    // compare equal between the runs, and a stray write would stand out.
    pc::far_fill(*t.m, FarPtr(0xB800, 0), '.', 4000);
    unsigned reads_before = t.m->crt_status_reads;
    t.call("w_open", A({"2", "75", "4", "10", "31"}));  // runs past the right edge: 6 visible
    t.call("w_border", A({"1"}));
    t.call("w_put", A({"1", "2", "2", "edge of the screen"}));
    t.call("w_open", A({"1", "1", "3", "10", "112"}));
    // The text starts at column 8 of a ten-column window, so a, b and c take the row's last three
    // cells. The read further down finds them there after the window has been moved.
    t.call("w_scrput", A({"2", "1", "8", "abcdef"}));
    t.call("w_attr", A({"2", "2", "1", "5", "23"}));
    t.call("w_move", A({"2", "10", "30"}));
    // Hiding and showing window 1 while window 2 is open makes the package repaint the screen, so
    // that path is compared between the modes too.
    t.call("w_hide", A({"1"}));
    t.call("w_unhide", A({"1"}));
    EXPECT_EQ(t.call("w_scrread", A({"2", "1", "8", "3"})).result, "abc");
    screens[i] = t.video();
    if (i == 1) {
      // Retrace waits read the status port, a bounded number of times per byte.
      EXPECT_GT(t.m->crt_status_reads, reads_before);
    }
  }
  // Two comparisons are enough: if the first equals the second and the second the third, all three
  // agree.
  EXPECT_EQ(screens[0], screens[1]);
  EXPECT_EQ(screens[1], screens[2]);
}

// The display found or named at installation: where the cells go, whether they wait for the
// retrace, and the cursor shapes of a read in overwrite and in insert mode.
TEST(Display, AdapterAndOptions) {
  using pc::Adapter;
  struct Case {
    Adapter adapter;
    const char* tail;
    uint16_t video;  // the segment the window's text lands in
    bool retrace;
    uint16_t normal, insert;
  };
  // The first four rows let the package find the adapter; the rest override it. On a VGA /M moves
  // the output to B000 and takes the monochrome cursor shapes, and on an MDA /C does the reverse
  // and turns the retrace wait on. /D switches the wait off on a CGA, and /R switches it on for a
  // VGA. A shape holds the first scan line in its high byte and the last in its low byte, so
  // 0x0207 is a taller cursor than 0x0607.
  const Case cases[] = {
      {Adapter::vga, " /q", 0xB800, false, 0x0607, 0x0207},
      {Adapter::ega, " /q", 0xB800, false, 0x0607, 0x0207},
      {Adapter::cga, " /q", 0xB800, true, 0x0607, 0x0207},
      {Adapter::mda, " /q", 0xB000, false, 0x0B0C, 0x050C},
      {Adapter::vga, " /q /M", 0xB000, false, 0x0B0C, 0x050C},
      {Adapter::mda, " /q /C", 0xB800, true, 0x0607, 0x0207},
      {Adapter::cga, " /q /D", 0xB800, false, 0x0607, 0x0207},
      {Adapter::vga, " /q /R", 0xB800, true, 0x0607, 0x0207},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.adapter)) + c.tail);
    Pc t(c.tail, c.adapter);
    t.call("w_open", A({"1", "1", "1", "5"}));
    // Counted after the window is open, so a change in the counter comes from the w_put alone.
    unsigned before = t.m->crt_status_reads;
    t.call("w_put", A({"1", "1", "1", "abc"}));
    EXPECT_EQ(t.m->crt_status_reads > before, c.retrace);
    EXPECT_EQ(pc::rd8(*t.m, FarPtr(c.video, 0)), 'a');
    std::vector<uint16_t> shapes;  // at each key asked for
    before_each_key(t, [&](Machine& mm) {
      shapes.push_back(pc::rd16(mm, FarPtr(pc::bda::seg, pc::bda::cursor_shape)));
    });
    // A read asks for a key twice here: the first time in overwrite mode, the second after Ins has
    // switched to insert mode. Each request records one shape, so comparing the whole vector also
    // proves that there were exactly two.
    t.m->bios->keys = {0x5200, 0x1C0D};  // Ins, then Enter
    t.call("w_get", A({"1", "1", "1", "3"}));
    EXPECT_EQ(shapes, (std::vector<uint16_t>{c.normal, c.insert}));
  }
}

TEST(Scrread, ResultBufferOrDosBlock) {
  struct Case {
    const char* count;
    const char* kind;
    int32_t length;  // negative: in a DOS block
  };
  // Up to 256 bytes come back directly, and one more cell moves the result to a DOS block. Kind b
  // gives two bytes a cell, character and attribute, so 128 cells make 256 bytes and 129 make 258.
  // Kinds t and a give one byte a cell and cross the boundary at 257. The kind may be in either
  // case. The window has 10 * 40 = 400 cells, which is where the huge count ends up, although it
  // does not fit in 32 bits.
  const Case cases[] = {
      {"100", "b", 200},  {"128", "b", 256},  {"129", "b", -258}, {"200", "B", -400},
      {"256", "t", 256},  {"257", "t", -257}, {"256", "a", 256},  {"257", "A", -257},
      {"999999999999", "t", -400},  // no more than the window holds
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.count) + c.kind);
    Pc t;
    t.call("w_open", A({"1", "1", "10", "40", "31"}));
    auto r = t.call("w_scrread", A({"1", "1", "1", c.count, c.kind}));
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.length, c.length);
    EXPECT_EQ(r.result.size(), size_t(std::abs(c.length)));
    if (c.length < 0) {
      EXPECT_TRUE(r.freed);
    }
    if (std::string(c.kind) == "b" || std::string(c.kind) == "B") {
      // The first cell of the empty window: a blank followed by its attribute, 0x1F, which is the
      // 31 given to w_open.
      EXPECT_EQ(r.result.substr(0, 2), " \x1f");
    }
  }
}

TEST(Keys, Names) {
  struct Case {
    uint16_t key;
    const char* name;
  };
  // The high byte is the scan code and the low byte the character. F1 to F10 follow one another
  // from 0x3B, and their shifted, Ctrl and Alt forms from 0x54, 0x5E and 0x68, while F11 and F12
  // have codes of their own from 0x85. The character decides first for Esc: 0x3B1B is ESC although
  // its scan code is that of F1. 0x3A00, just below F1, guards the lower end of the range.
  const Case cases[] = {
      {0x3B00, "F1"},     {0x4300, "F9"},      {0x4400, "F10"},     {0x8500, "F11"},
      {0x8600, "F12"},    {0x5400, "S-F1"},    {0x5C00, "S-F9"},    {0x5D00, "S-F10"},
      {0x8700, "S-F11"},  {0x8800, "S-F12"},   {0x5E00, "C-F1"},    {0x6600, "C-F9"},
      {0x6700, "C-F10"},  {0x8900, "C-F11"},   {0x8A00, "C-F12"},   {0x6800, "A-F1"},
      {0x7000, "A-F9"},   {0x7100, "A-F10"},   {0x8B00, "A-F11"},   {0x8C00, "A-F12"},
      {0x4900, "PGUP"},   {0x5100, "PGDN"},    {0x8400, "C-PGUP"},  {0x7600, "C-PGDN"},
      {0x011B, "ESC"},    {0x3B1B, "ESC"},     {0x1C0D, "ENTER"},   {0x0041, "OTHER"},
      {0x1E61, "OTHER"},  {0x4800, "OTHER"},   {0x3A00, "OTHER"},
  };
  for (auto& c : cases) EXPECT_EQ(key_name(c.key), c.name) << std::hex << c.key;
}

TEST(Keys, FoldingByMode) {
  struct Case {
    uint8_t mode;
    uint16_t typed, read;
  };
  // Enhanced keyboards mark their extra keys with E0. In mode 0 such a key is folded into its
  // older twin: 0x48E0 becomes 0x4800, and 0xE00D becomes 0x1C0D, so the editing code needs to
  // know just one word for each. 0x00E0 has no scan code and is left alone, since it is the
  // character E0 itself. Mode 2 returns the word as typed.
  const Case cases[] = {
      {0, 0x48E0, 0x4800}, {0, 0x53E0, 0x5300}, {0, 0xE00D, 0x1C0D}, {0, 0xE00A, 0x1C0A},
      {0, 0xE02F, 0x352F}, {0, 0x1E61, 0x1E61}, {0, 0x00E0, 0x00E0}, {2, 0x48E0, 0x48E0},
      {2, 0xE00D, 0xE00D},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Pc t;
    t.m->bios->keys.push_back(c.typed);
    EXPECT_EQ(read_key(*t.pk, c.mode), c.read);
  }
}

TEST(Cursor, AShapeOf0067IsGivenBackAs0607) {
  Pc t;
  t.call("w_open", A({"1", "1", "3", "20"}));
  // The shape and the place are set after w_open and just before the read, so what is found
  // afterwards is what w_get put back. 0x0A05 is row 10, column 5, counted from zero.
  pc::wr16(*t.m, FarPtr(pc::bda::seg, pc::bda::cursor_shape), 0x0067);
  pc::wr16(*t.m, FarPtr(pc::bda::seg, pc::bda::cursor_pos), 0x0A05);
  pc::queue_keys(*t.m, "ok\r");
  EXPECT_EQ(t.call("w_get", A({"1", "2", "2", "5"})).result, "ok");
  EXPECT_EQ(pc::rd16(*t.m, FarPtr(pc::bda::seg, pc::bda::cursor_shape)), 0x0607);
  EXPECT_EQ(pc::rd16(*t.m, FarPtr(pc::bda::seg, pc::bda::cursor_pos)), 0x0A05);
}

// Where the cursor stands when a read asks for its first key: on the field's place on the
// screen, inside the window or not; a place off the screen leaves the cursor as it was.
TEST(Cursor, OnTheFieldWhereverItLiesOnTheScreen) {
  struct Case {
    const char* what;
    const char *row, *col, *height, *width, *brows, *bcols;  // the window
    const char *frow, *fcol;  // the field
    uint16_t cursor;  // row high, column low
  };
  // Rows and columns are given from 1, but the cursor counts from 0, so each part is window plus
  // field less 2. In the first case the row is 3 + 2 - 2 = 3 and the column 5 + 3 - 2 = 6, which
  // gives 0x0306. In the last case the row is 23 + 6 - 2 = 27, beyond the last row 24, so the
  // 0x0A05 set before the read must still be there.
  const Case cases[] = {
      {"inside the window", "3", "5", "4", "20", "4", "20", "2", "3", 0x0306},
      {"in a buffer row below the visible ones", "2", "1", "3", "10", "10", "10", "6", "2", 0x0601},
      {"in a buffer column right of the visible ones", "1", "1", "2", "5", "2", "30", "1", "9", 0x0008},
      {"below the screen's last row", "23", "1", "3", "10", "10", "10", "6", "1", 0x0A05},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    Pc t;
    t.call("w_open", A({c.row, c.col, c.height, c.width, "7", c.brows, c.bcols}));
    ASSERT_EQ(t.call("w_field", A({"1", "f", c.frow, c.fcol, "3"})).result, "1");
    pc::wr16(*t.m, FarPtr(pc::bda::seg, pc::bda::cursor_pos), 0x0A05);
    int asked = 0;
    uint16_t seen = 0;  // at the first key asked for
    before_each_key(t, [&](Machine& mm) {
      // Only the first request counts; a later one must not replace the place seen then.
      if (asked++ == 0) seen = pc::rd16(mm, FarPtr(pc::bda::seg, pc::bda::cursor_pos));
    });
    pc::queue_keys(*t.m, "\r");
    EXPECT_EQ(t.call("w_read", A({"1"})).result, "1");
    EXPECT_EQ(seen, c.cursor);
  }
}

namespace {

// Keys of the editing table.
constexpr uint16_t HOME = 0x4700, END_ = 0x4F00, LEFT = 0x4B00, RIGHT = 0x4D00, UP = 0x4800,
                   DOWN = 0x5000, INS = 0x5200, DEL = 0x5300, CLEFT = 0x7300, CRIGHT = 0x7400,
                   CEND = 0x7500, CHOME = 0x7700, TAB = 0x0F09, STAB = 0x0F00, BS = 0x0E08,
                   ENTER = 0x1C0D, ESC = 0x011B, F5 = 0x3F00, F10 = 0x4400;

// One step of typing. Both constructors are implicit on purpose, so that a list can mix key words
// and text: {"xy", ENTER} becomes two steps that hold three words in all.
struct Key {
  std::vector<uint16_t> words;
  Key(uint16_t w) : words{w} {}
  Key(const char* text) {
    for (const char* p = text; *p; ++p) words.push_back(pc::key_word_for(uint8_t(*p)));
  }
};

// Place and width of a field in window 1, with the value its variable has before the read.
struct FieldDef {
  const char* name;
  int row, col, width;
  const char* value;  // nullptr: the variable is not set
};

// A whole read as data: the fields, the settings of w_keys and w_read, the keys typed and what
// must be found afterwards. The two members at the end default to null, which means they are not
// checked, so a row can leave them out.
struct ReadCase {
  const char* what;
  std::vector<FieldDef> fields;
  const char* chain;  // w_keys' second argument: "J" chained fields
  const char* enter;  // third: "L" Enter moves on
  const char* start;  // the field to start in, or nullptr for the first
  bool activation;
  std::vector<Key> keys;
  std::string result;  // "1" ended, "0" cancelled
  std::map<std::string, std::string> vars;
  const char* ended_in = nullptr;  // $activation_field
  const char* key_name = nullptr;  // $activation_keyname
};

void run(const ReadCase& c) {
  SCOPED_TRACE(c.what);
  Pc t;
  t.call("w_open", A({"1", "1", "10", "40"}));
  for (auto& f : c.fields) {
    // A null value leaves the variable unset, which differs from setting it to an empty text.
    if (f.value) t.rx->pool->set(f.name, f.value);
    std::string r = std::to_string(f.row), col = std::to_string(f.col), w = std::to_string(f.width);
    ASSERT_EQ(t.call("w_field", A({"1", f.name, r.c_str(), col.c_str(), w.c_str()})).result, "1");
  }
  t.call("w_keys", A({"1", c.chain, c.enter}));
  for (auto& k : c.keys)
    for (uint16_t w : k.words) t.m->bios->keys.push_back(w);
  // A null start is passed on as an omitted argument, and the read then begins in the first field.
  auto r = t.call("w_read", A({"1", c.start, c.activation ? "F" : "N"}));
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.result, c.result);
  for (auto& [name, value] : c.vars) EXPECT_EQ(t.var(name), value) << name;
  if (c.ended_in) {
    EXPECT_EQ(t.var("$activation_field"), c.ended_in);
  }
  if (c.key_name) {
    EXPECT_EQ(t.var("$activation_keyname"), c.key_name);
  }
  // The read must end on the last key of the case and no earlier. Without this check a read that
  // ended too soon could pass unnoticed when the variables happen to be right.
  EXPECT_TRUE(t.m->bios->keys.empty()) << "keys left over";
}

}  // namespace

// Each case is typed on a fresh machine, so neither insert mode nor a field's position carries
// over from the case before.
TEST(Read, EditingKeys) {
  // Four characters in eight cells: there is room to insert, and End has an empty cell behind the
  // text to go to.
  const std::vector<FieldDef> one = {{"A", 1, 1, 8, "abcd"}};
  // Two fields in different rows, for the keys that move from one field to the other.
  const std::vector<FieldDef> two = {{"A", 1, 1, 8, "ab"}, {"B", 2, 1, 8, "cd"}};
  // Some rows need tracing. Insert in a full field: from abcd, Right and X give aXbc, and d is
  // pushed out. Tab and Shift-Tab: 1 goes into B, Tab wraps to A and 2 goes into its first cell;
  // two Shift-Tabs come back to A behind the 2, so 3 makes 23. Down and Up: the first Down picks C
  // in column 1, not B in column 5, then D, then A again. Two Ups return to C at its first cell,
  // so 4 replaces the 1.
  const ReadCase cases[] = {
      {"overwrite", one, "N", "A", nullptr, false, {"xy", ENTER}, "1", {{"A", "xycd"}}},
      {"the ninth character replaces the eighth", {{"A", 1, 1, 8, nullptr}}, "N", "A", nullptr,
       false, {"abcdefghi", ENTER}, "1", {{"A", "abcdefgi"}}},
      {"chained: the ninth goes on to the next field", {{"A", 1, 1, 8, nullptr}, {"B", 2, 1, 8, nullptr}},
       "J", "A", nullptr, false, {"abcdefghi", ENTER}, "1", {{"A", "abcdefgh"}, {"B", "i"}}, "B"},
      {"chained: past the last field it stays", {{"A", 1, 1, 2, nullptr}, {"B", 2, 1, 2, nullptr}},
       "J", "A", "B", false, {"xyz", ENTER}, "1", {{"B", "xz"}}, "B"},
      {"insert mode", one, "N", "A", nullptr, false, {INS, "X", ENTER}, "1", {{"A", "Xabcd"}}},
      {"insert into a full field loses the last", {{"A", 1, 1, 4, "abcd"}}, "N", "A", nullptr,
       false, {INS, RIGHT, "X", ENTER}, "1", {{"A", "aXbc"}}},
      {"insert toggled twice is overwrite", one, "N", "A", nullptr, false, {INS, INS, "X", ENTER},
       "1", {{"A", "Xbcd"}}},
      {"backspace", one, "N", "A", nullptr, false, {END_, BS, BS, ENTER}, "1", {{"A", "ab"}}},
      {"backspace at the start does nothing", one, "N", "A", nullptr, false, {BS, "Z", ENTER}, "1",
       {{"A", "Zbcd"}}},
      {"delete", one, "N", "A", nullptr, false, {RIGHT, DEL, ENTER}, "1", {{"A", "acd"}}},
      {"ctrl-end clears to the end", one, "N", "A", nullptr, false, {RIGHT, RIGHT, CEND, ENTER},
       "1", {{"A", "ab"}}},
      {"ctrl-home clears the field", one, "N", "A", nullptr, false, {RIGHT, CHOME, "z", ENTER}, "1",
       {{"A", "z"}}},
      {"end goes behind the text", {{"A", 1, 1, 8, "ab"}}, "N", "A", nullptr, false,
       {END_, "X", ENTER}, "1", {{"A", "abX"}}},
      {"end of a full field is its last cell", {{"A", 1, 1, 4, "abcd"}}, "N", "A", nullptr, false,
       {END_, "X", ENTER}, "1", {{"A", "abcX"}}},
      {"home", one, "N", "A", nullptr, false, {END_, HOME, "X", ENTER}, "1", {{"A", "Xbcd"}}},
      {"right stops at the last cell", {{"A", 1, 1, 3, "abc"}}, "N", "A", nullptr, false,
       {RIGHT, RIGHT, RIGHT, RIGHT, "X", ENTER}, "1", {{"A", "abX"}}},
      {"chained: right past the end goes on", {{"A", 1, 1, 2, "ab"}, {"B", 2, 1, 2, "cd"}}, "J", "A",
       nullptr, false, {RIGHT, RIGHT, "X", ENTER}, "1", {{"A", "ab"}, {"B", "Xd"}}, "B"},
      {"chained: right past the last wraps to the first", {{"A", 1, 1, 2, "ab"}, {"B", 2, 1, 2, "cd"}},
       "J", "A", "B", false, {RIGHT, RIGHT, "X", ENTER}, "1", {{"A", "Xb"}, {"B", "cd"}}, "A"},
      {"left at the start stays", one, "N", "A", nullptr, false, {LEFT, "X", ENTER}, "1",
       {{"A", "Xbcd"}}},
      {"chained: left at the start goes back", two, "J", "A", "B", false, {LEFT, "X", ENTER}, "1",
       {{"A", "Xb"}, {"B", "cd"}}, "A"},
      // Shift-Tab returns to a field at the position it had.
      {"tab and shift-tab, wrapping", two, "N", "A", nullptr, false,
       {TAB, "1", TAB, "2", STAB, STAB, "3", ENTER}, "1", {{"A", "23"}, {"B", "1d"}}, "A"},
      {"enter moves on with L, ends on the last field", two, "N", "L", nullptr, false,
       {"x", ENTER, "y", ENTER}, "1", {{"A", "xb"}, {"B", "yd"}}, "B"},
      {"enter ends at once with A", two, "N", "A", nullptr, false, {"x", ENTER}, "1",
       {{"A", "xb"}, {"B", "cd"}}, "A"},
      {"esc without activation cancels and stores nothing", one, "N", "A", nullptr, false,
       {"zz", ESC}, "0", {{"A", "abcd"}}},
      {"esc with activation ends and stores", one, "N", "A", nullptr, true, {"zz", ESC}, "1",
       {{"A", "zzcd"}}, "A", "ESC"},
      {"another extended key ends with activation", one, "N", "A", nullptr, true, {"q", F10}, "1",
       {{"A", "qbcd"}}, "A", "F10"},
      {"and is ignored without it", one, "N", "A", nullptr, false, {F5, "q", ENTER}, "1",
       {{"A", "qbcd"}}},
      {"up with one field and activation ends the read", one, "N", "A", nullptr, true, {UP}, "1",
       {{"A", "abcd"}}, "A", "OTHER"},
      {"up with one field and no activation does nothing", one, "N", "A", nullptr, false,
       {UP, "Q", ENTER}, "1", {{"A", "Qbcd"}}},
      {"down and up choose rows, wrapping", {{"A", 1, 1, 4, ""}, {"B", 2, 5, 4, ""}, {"C", 2, 1, 4, ""},
                                             {"D", 4, 1, 4, ""}},
       "N", "A", nullptr, false, {DOWN, "1", DOWN, "2", DOWN, "3", UP, UP, "4", ENTER}, "1",
       {{"A", "3"}, {"B", ""}, {"C", "4"}, {"D", "2"}}, "C"},
      {"insert and chained: typing in the last cell goes on, still inserting",
       {{"A", 1, 1, 3, "abc"}, {"B", 2, 1, 3, "de"}}, "J", "A", nullptr, false,
       {INS, END_, "XY", ENTER}, "1", {{"A", "abX"}, {"B", "Yde"}}, "B"},
      {"chained: left at the start of the first field wraps to the last at its place",
       {{"A", 1, 1, 4, "ab"}, {"B", 2, 1, 4, "cd"}}, "J", "A", nullptr, false,
       {TAB, RIGHT, STAB, LEFT, "X", ENTER}, "1", {{"A", "ab"}, {"B", "cX"}}, "B"},
      {"chained: backspace at the start stays in its field",
       {{"A", 1, 1, 4, "ab"}, {"B", 2, 1, 4, "cd"}}, "J", "A", "B", false, {BS, "X", ENTER}, "1",
       {{"A", "ab"}, {"B", "Xd"}}, "B"},
      {"delete on the last cell leaves the pad there", {{"A", 1, 1, 4, "abcd"}}, "N", "A", nullptr,
       false, {END_, DEL, ENTER}, "1", {{"A", "abc"}}},
  };
  // run() names the case in its failure messages, so a broken row can be told from the others in
  // the table.
  for (auto& c : cases) run(c);
}

TEST(Read, WordMotion) {
  // With no next word, Ctrl-Right leaves one blank behind the last: in "ab cd" the second press
  // lands on cell 7, which gives "ab cd X". A word that begins in the field's last cell is not
  // gone to. In "ab  c" with five cells the position is instead cell 3, directly behind ab, so Z
  // gives "abZ c". With chaining the same key goes on to the next field and its first word, past
  // leading blanks, so "  xy" becomes "  Zy".
  const ReadCase cases[] = {
      {"ctrl-right to the next word", {{"A", 1, 1, 20, "ab cd  ef"}}, "N", "A", nullptr, false,
       {CRIGHT, "X", ENTER}, "1", {{"A", "ab Xd  ef"}}},
      {"ctrl-right twice", {{"A", 1, 1, 20, "ab cd  ef"}}, "N", "A", nullptr, false,
       {CRIGHT, CRIGHT, "X", ENTER}, "1", {{"A", "ab cd  Xf"}}},
      {"ctrl-right after the last word: the second cell behind it", {{"A", 1, 1, 20, "ab cd"}},
       "N", "A", nullptr, false, {CRIGHT, CRIGHT, "X", ENTER}, "1", {{"A", "ab cd X"}}},
      {"ctrl-right on trailing blanks stays", {{"A", 1, 1, 20, "ab"}}, "N", "A", nullptr, false,
       {END_, RIGHT, CRIGHT, "X", ENTER}, "1", {{"A", "ab X"}}},
      {"ctrl-left to the word's start", {{"A", 1, 1, 20, "ab cd  ef"}}, "N", "A", nullptr, false,
       {END_, CLEFT, "X", ENTER}, "1", {{"A", "ab cd  Xf"}}},
      {"ctrl-left twice", {{"A", 1, 1, 20, "ab cd  ef"}}, "N", "A", nullptr, false,
       {END_, CLEFT, CLEFT, "X", ENTER}, "1", {{"A", "ab Xd  ef"}}},
      {"ctrl-left from inside a word", {{"A", 1, 1, 20, "abc def"}}, "N", "A", nullptr, false,
       {END_, LEFT, CLEFT, "X", ENTER}, "1", {{"A", "abc Xef"}}},
      {"chained: ctrl-left at the start lands behind the previous field's last word",
       {{"A", 1, 1, 16, "hello world"}, {"B", 2, 1, 8, "x"}}, "J", "A", "B", false,
       {CLEFT, "Z", ENTER}, "1", {{"A", "hello world Z"}, {"B", "x"}}, "A"},
      {"chained: ctrl-right from trailing blanks goes to the next field's first word",
       {{"A", 1, 1, 8, "ab"}, {"B", 2, 1, 8, "  cd"}}, "J", "A", nullptr, false,
       {END_, RIGHT, CRIGHT, "X", ENTER}, "1", {{"A", "ab"}, {"B", "  Xd"}}, "B"},
      {"ctrl-right when the next word begins in the last cell: behind the word",
       {{"A", 1, 1, 5, "ab  c"}}, "N", "A", nullptr, false, {CRIGHT, "Z", ENTER}, "1",
       {{"A", "abZ c"}}},
      {"chained: the same goes on to the next field's first word",
       {{"A", 1, 1, 5, "ab  c"}, {"B", 2, 1, 4, "  xy"}}, "J", "A", nullptr, false,
       {CRIGHT, "Z", ENTER}, "1", {{"A", "ab  c"}, {"B", "  Zy"}}, "B"},
      {"ctrl-left at the start without chaining stays", {{"A", 1, 1, 8, "aa"}}, "N", "A", nullptr,
       false, {CLEFT, "Z", ENTER}, "1", {{"A", "Za"}}},
      {"chained: ctrl-left at the start of the first field wraps to behind the last's last word",
       {{"A", 1, 1, 8, "aa"}, {"B", 2, 1, 8, "bb cc"}}, "J", "A", nullptr, false,
       {CLEFT, "Z", ENTER}, "1", {{"A", "aa"}, {"B", "bb cc Z"}}, "B"},
  };
  // The letter typed after the motion marks where the position ended up, since the read does not
  // report it.
  for (auto& c : cases) run(c);
}

// A field wider than its window: the view follows the position, one column for a step and as
// far as needed for End and the word keys; Home and Ctrl-Home bring it back.  The window shows
// ten of the buffer's thirty columns on the screen's top row.
TEST(Read, TheViewFollowsThePosition) {
  struct Case {
    const char* what;
    const char* value;
    std::vector<Key> keys;
    std::string shown;  // the window's ten cells after the read
    std::string stored;
  };
  const char* abc = "abcdefghijklmnopqrstuvwxyz";
  const char* words = "one two three four five six";
  // Builds a key list with ten presses of one key between two shorter lists. Ten is the width of
  // the window, so from the first cell shown the last press is the one that crosses the edge. The
  // lists are taken by value because the first is extended and returned.
  auto ten = [](uint16_t k, std::vector<Key> before, std::vector<Key> after) {
    before.insert(before.end(), 10, Key(k));
    before.insert(before.end(), after.begin(), after.end());
    return before;
  };
  // The position has to stay among the ten cells shown. Twelve characters typed leave it at column
  // 13, so columns 4 to 13 are shown. End goes to column 27, behind z, and shows 18 to 27, the
  // last one blank. Ten Lefts from there reach column 17, and the view moves back by one.
  // Backspace then deletes p, moves to column 16 and takes the view along. Four Ctrl-Rights reach
  // five at column 20 and show 11 to 20.
  const Case cases[] = {
      {"typing past the edge scrolls one column a character", abc, {"0123456789AB", ENTER},
       "3456789ABm", "0123456789ABmnopqrstuvwxyz"},
      {"right past the edge scrolls one column", abc, ten(RIGHT, {}, {ENTER}), "bcdefghijk", abc},
      {"end scrolls as far as needed", abc, {END_, ENTER}, "rstuvwxyz ", abc},
      {"home brings the view back", abc, {END_, HOME, ENTER}, "abcdefghij", abc},
      {"left past the edge scrolls one column back", abc, ten(LEFT, {END_}, {ENTER}),
       "qrstuvwxyz", abc},
      {"backspace past the edge scrolls back and deletes", abc, ten(LEFT, {END_}, {BS, ENTER}),
       "qrstuvwxyz", "abcdefghijklmnoqrstuvwxyz"},
      {"ctrl-right scrolls as far as needed", words, {CRIGHT, CRIGHT, CRIGHT, CRIGHT, ENTER},
       "ree four f", words},
      {"ctrl-home brings the view back and clears", abc, {END_, CHOME, ENTER}, "          ", ""},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    Pc t;
    // One visible row of ten columns over a buffer of one row and thirty columns, the width of the
    // field.
    t.call("w_open", A({"1", "1", "1", "10", "7", "1", "30"}));
    // The variable is set as F while the field is defined as f: the name reaches the pool in upper
    // case.
    t.rx->pool->set("F", c.value);
    ASSERT_EQ(t.call("w_field", A({"1", "f", "1", "1", "30"})).result, "1");
    for (auto& k : c.keys)
      for (uint16_t w : k.words) t.m->bios->keys.push_back(w);
    EXPECT_EQ(t.call("w_read", A({"1"})).result, "1");
    std::string row;
    // Character bytes are at even offsets on the screen; the attributes between them are skipped.
    for (int i = 0; i < 10; ++i) row += char(pc::rd8(*t.m, FarPtr(0xB800, uint16_t(2 * i))));
    EXPECT_EQ(row, c.shown);
    // The stored value is the whole field, not the part that was in view when the read ended.
    EXPECT_EQ(t.var("F"), c.stored);
  }
}
