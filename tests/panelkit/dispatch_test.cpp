// PANELKIT's call dispatch, installed on a machine with the resident REXX stand-in: the
// function table's names, counts and argument kinds, the three forms of a result, the
// re-entry guard, pointers that leave their segment, and the work area's mapping at each call.
#include <gtest/gtest.h>

#include <vector>

#include "panelkit/panelkit.h"
#include "platform/dos.h"
#include "platform/ems.h"
#include "platform/rxstandin.h"

using namespace panelkit;
using pc::FarPtr;
using pc::Regs;

namespace {

using Args = std::vector<std::optional<std::string>>;

// Each argument as the handler sees it: "-" omitted, "c" copied or "p" read in place, then
// its text; after them the screen size the dispatcher recorded.
uint16_t echo(Panelkit& pk) {
  std::string out;
  for (int i = 0; i < pk.argc; ++i) {
    const ArgSlot& a = pk.args[size_t(i)];
    // The bar closes each slot, so an empty text ("c|") stays distinct from an omitted argument
    // ("-|"). Arguments 1, omitted and 6 come out as "c1|-|c6|".
    out += a.present ? (a.copied ? "c" : "p") + arg_text(pk, i) : "-";
    out += "|";
  }
  set_result(pk, out);
  return 0;
}

// A booted machine with the package installed and its function table replaced by a copy the tests
// can change. The order in the constructor matters: expanded memory and the resident REXX must be
// there before the program runs, and the package's state can be looked up only after it has
// installed itself. The console handler captures this, so the object must stay where it was built.
struct Machine1 {
  std::unique_ptr<Machine> m = pc::boot();
  std::shared_ptr<pc::ResidentRexx> rx;
  std::shared_ptr<Panelkit> pk;
  std::vector<FunctionRow> rows;
  std::string out, err;

  explicit Machine1(bool ems = true, const std::string& tail = " /q") {
    // Handle 2 is standard error. It is kept apart in err so that a test can look for an error
    // message there.
    m->console_out = [this](int h, const char* d, size_t n) { (h == 2 ? err : out).append(d, n); };
    if (ems) pc::ems_install(*m);
    rx = pc::install_resident_rexx(*m);
    EXPECT_EQ(pc::exec_program(*m, "panelkit", tail), 0);
    // Type 3 is how DOS reports a child that ended but stayed resident, which the calls made later
    // depend on.
    EXPECT_EQ(m->dos->child_type, 3);
    pk = pc::state_named<Panelkit>(*m, panelkit_key);
    // The real table with a handler in every row that shows its arguments.
    for (int i = 0; kFunctions[i].name; ++i) {
      rows.push_back(kFunctions[i]);
      rows.back().handler = echo;
    }
    // The loop stops before the first row without a name. Row 20 is then added by its fixed index
    // to close the copy, so a table with another number of functions needs another index here.
    rows.push_back(kFunctions[20]);
    // The package now holds a plain pointer into rows. Nothing may be added to the vector after
    // this, since growing it could move the elements; handle() changes them in place.
    pk->table = rows.data();
  }
  // Replaces the handler of a row while its name, argument counts and kinds stay in force, so a
  // test must still call with arguments that the row accepts. The name is compared exactly as the
  // table spells it, and a name that is not found changes nothing.
  void handle(const char* name, Handler h) {
    for (auto& r : rows)
      if (r.name && std::string(r.name) == name) r.handler = h;
  }
  pc::PackageCall call(const std::string& name, const Args& args) {
    return pc::call_package(*m, *rx, name, args);
  }
  uint16_t code(const std::string& name, const Args& args) {
    auto c = call(name, args);
    return c.code;
  }
  // A call with a call block of our own at cb, reached through the data segment as ES.
  uint16_t raw_call(FarPtr cb) {
    Regs r;
    r.ds = pk->ds;
    r.es = pk->ds;
    r.si = pk->block.off;
    // The entry finds the call block at ES:BX, so its place is turned into an offset from the data
    // segment: the block's linear address less DS times 16. The result is cut to 16 bits, which
    // means cb must lie within 64K above DS.
    r.bx = uint16_t(cb.linear() - pk->ds * 16u);
    r.ss = 0x0800;
    r.sp = 0x0100;
    far_call(*m, FarPtr(pk->cs, kEntryOffset), r);
    return r.ax;
  }
};

// A null pointer becomes an omitted argument, while "" is an argument that is present and empty.
// The dispatcher treats the two differently.
Args args_of(std::initializer_list<const char*> a) {
  Args v;
  for (auto* s : a) v.push_back(s ? std::optional<std::string>(s) : std::nullopt);
  return v;
}

}  // namespace

TEST(Dispatch, NamesAndCounts) {
  Machine1 t;
  struct Case {
    const char* name;
    Args args;
    uint16_t code;
  };
  // Seventeen characters that begin with a valid name. The expected code 1 shows that an overlong
  // name is not taken for its first part.
  const std::string s17 = "w_openxxxxxxxxxxx";
  // Code 1 means the name is not known and code 2 that the number of arguments is wrong. Names
  // match in either case but must match whole: w_ope and w_opens both fail. For w_open, four and
  // five arguments pass while three and eight are refused.
  const Case cases[] = {
      {"w_open", args_of({"1", "1", "10", "40"}), 0},
      {"W_OPEN", args_of({"1", "1", "10", "40", "31"}), 0},
      {"W_Size", args_of({"1"}), 0},
      {"w_scrwrite", args_of({"1", "1", "1"}), 0},
      {"", args_of({"1"}), 1},
      {s17.c_str(), args_of({"1", "1", "10", "40"}), 1},
      {"w_opens", args_of({"1", "1", "10", "40"}), 1},
      {"w_ope", args_of({"1", "1", "10", "40"}), 1},
      {"w_nothing", args_of({}), 1},
      {"w_close", args_of({"1", "2"}), 2},
      {"w_close", args_of({}), 2},
      {"w_open", args_of({"1", "1", "10"}), 2},
      {"w_open", args_of({"1", "1", "10", "40", "1", "1", "1", "1"}), 2},
      {"w_get", args_of({"1", "1", "1", "1", "", "", "", ""}), 0},
      {"w_attr", args_of({"1", "1", "1", "1"}), 2},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(t.code(c.name, c.args), c.code);
  }
}

TEST(Dispatch, ArgumentKinds) {
  Machine1 t;
  // One text on each side of the 80-character limit for an argument that is copied.
  const std::string s80(80, 'x'), s81(81, 'y');
  struct Case {
    const char* what;
    const char* name;
    Args args;
    uint16_t code;
    // May be null for code 0 as well; then only the code is checked in the loop. The results of
    // w_put, w_field and w_cursor with long texts are built at run time and compared after it.
    const char* result;  // for code 0
  };
  // Code 3 means that an argument does not fit its kind. A number may have blanks around it and
  // may even be all blanks, but a sign, a decimal point or a second number makes it fail. In an
  // expected result, "c 2|" is a copied argument that kept its leading blank.
  const Case cases[] = {
      {"whole numbers with blanks around", "w_open", args_of({"1", " 2", "3 ", " 40 "}), 0,
       "c1|c 2|c3 |c 40 |"},
      {"an empty text is a whole number", "w_open", args_of({"", "1", "1", "1"}), 0, "c|c1|c1|c1|"},
      {"all blanks too", "w_open", args_of({"   ", "1", "1", "1"}), 0, "c   |c1|c1|c1|"},
      {"omitted optional arguments", "w_open", args_of({"1", "1", "1", "1", nullptr, "6"}), 0,
       "c1|c1|c1|c1|-|c6|"},
      {"not a number", "w_attr", args_of({"1", "1", "x", "1", "7"}), 3, nullptr},
      {"a sign", "w_attr", args_of({"1", "1", "+1", "1", "7"}), 3, nullptr},
      {"a minus sign", "w_attr", args_of({"1", "1", "-1", "1", "7"}), 3, nullptr},
      {"two numbers", "w_attr", args_of({"1", "1", "1 2", "1", "7"}), 3, nullptr},
      {"a decimal point", "w_attr", args_of({"1", "1", "1.5", "1", "7"}), 3, nullptr},
      {"a required argument omitted", "w_attr", args_of({"1", nullptr, "1", "1", "7"}), 3,
       nullptr},
      {"80 characters are copied", "w_field", args_of({"1", s80.c_str(), "1", "1", "5"}), 0,
       nullptr},
      {"81 characters where 80 are the most", "w_field", args_of({"1", s81.c_str(), "1", "1", "5"}),
       3, nullptr},
      {"81 characters in a long argument are read in place", "w_put",
       args_of({"1", "1", "1", s81.c_str()}), 0, nullptr},
      {"a short long argument is read in place too", "w_put", args_of({"1", "1", "1", "abc"}), 0,
       "c1|c1|c1|pabc|"},
      {"no kinds: anything goes, short texts copied", "w_scroll", args_of({"1", "-1", "x"}), 0,
       "c1|c-1|cx|"},
      {"no kinds: a long text is not copied", "w_cursor", args_of({"1", s81.c_str()}), 0, nullptr},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = t.call(c.name, c.args);
    EXPECT_EQ(r.code, c.code);
    if (c.code == 0 && c.result) {
      EXPECT_EQ(r.result, c.result);
    }
  }
  // The letter in front of the long text is the point here: w_put reads 81 characters in place,
  // w_field copies 80, and w_cursor, whose arguments have no kinds, leaves 81 characters uncopied.
  EXPECT_EQ(t.call("w_put", args_of({"1", "1", "1", s81.c_str()})).result, "c1|c1|c1|p" + s81 + "|");
  EXPECT_EQ(t.call("w_field", args_of({"1", s80.c_str(), "1", "1", "5"})).result,
            "c1|c" + s80 + "|c1|c1|c5|");
  EXPECT_EQ(t.call("w_cursor", args_of({"1", s81.c_str()})).result, "c1|p" + s81 + "|");
}

namespace {

uint16_t text_result(Panelkit& pk) {
  set_result(pk, "hello");
  return 0;
}
uint16_t bytes_result(Panelkit& pk) {
  // The length 4 is given because a string built from the literal alone would end at the first
  // zero byte.
  set_result_bytes(pk, std::string("a\0b\0", 4));
  return 0;
}
uint16_t long_text(Panelkit& pk) {
  // Longer than the result can hold, so the caller is expected to get the first 257 characters.
  set_result(pk, std::string(300, 'z'));
  return 0;
}
// Takes its result from DOS: function 48h allocates 400 / 16 = 25 paragraphs and returns the
// segment in AX, or sets carry on failure. Once the block is handed to set_result_block, this
// handler does not free it. Each byte holds the low eight bits of its index, so a shifted copy
// would show.
uint16_t block_result(Panelkit& pk) {
  Regs r;
  r.ax = 0x4800;
  r.bx = 400 / 16;
  pc::int_call(pk.m, 0x21, r);
  if (r.carry()) return 9;
  FarPtr b(r.ax, 0);
  for (uint32_t i = 0; i < 400; ++i) pc::wr8(pk.m, b + i, uint8_t(i));
  set_result_block(pk, b, 400);
  return 0;
}
uint16_t code_four(Panelkit&) { return 4; }

}  // namespace

TEST(Dispatch, TheThreeFormsOfAResult) {
  Machine1 t;
  t.handle("w_size", text_result);
  t.handle("w_move", bytes_result);
  t.handle("w_scrread", block_result);
  t.handle("w_unhide", long_text);
  t.handle("w_hide", code_four);
  auto text = t.call("w_size", args_of({"1"}));
  EXPECT_EQ(text.code, 0);
  EXPECT_EQ(text.result, "hello");
  EXPECT_EQ(text.length, 5);

  auto bytes = t.call("w_move", args_of({"1", "1", "1"}));
  EXPECT_EQ(bytes.result, std::string("a\0b\0", 4));
  EXPECT_EQ(bytes.length, 4);

  EXPECT_EQ(t.call("w_unhide", args_of({"1"})).result, std::string(257, 'z'));

  // The size of the last block in the DOS memory chain is noted before the call. It can be the
  // same afterwards only if the 25 paragraphs were given back.
  auto free_before = pc::mcb_chain(*t.m).back().size;
  auto block = t.call("w_scrread", args_of({"1", "1", "1", "200"}));
  EXPECT_EQ(block.code, 0);
  // A negative length marks a result that lies in a DOS block; its magnitude is the number of
  // bytes.
  EXPECT_EQ(block.length, -400);
  ASSERT_EQ(block.result.size(), 400u);
  // 399 & 0xFF is 143. The cast is needed because char may be signed, and the byte would then
  // compare as a negative number.
  EXPECT_EQ(uint8_t(block.result[399]), 399 & 0xFF);
  EXPECT_TRUE(block.freed);
  EXPECT_EQ(block.problem, "");
  EXPECT_EQ(pc::mcb_chain(*t.m).back().size, free_before);  // the block went back to DOS

  auto four = t.call("w_hide", args_of({"1"}));
  EXPECT_EQ(four.code, 4);
}

TEST(Dispatch, TheCallBlockAndTheProgramAfterACall) {
  Machine1 t;
  // A value the call must replace: finding 0 later shows that the status word was written and had
  // not just been 0 all along.
  pc::wr16(*t.m, t.pk->data(dseg::status), 0x5555);
  // The paragraph before the PSP is the program's memory control block, and the word at offset 1
  // names its owner. It is spoiled here, and the call is expected to put the program's own PSP
  // back.
  pc::wr16(*t.m, FarPtr(uint16_t(t.pk->psp - 1), 1), 0x1234);
  EXPECT_EQ(t.code("w_size", args_of({"1"})), 0);
  EXPECT_EQ(pc::rd16(*t.m, t.pk->data(dseg::status)), 0);
  EXPECT_EQ(pc::rd16(*t.m, FarPtr(uint16_t(t.pk->psp - 1), 1)), t.pk->psp);
  // The stand-in filled bytes 6 to 15 of its call block; the package hands them back.
  FarPtr cb(t.rx->seg, 0x30);
  EXPECT_EQ(pc::far_read(*t.m, cb + 6, 10), std::string(10, '\xA5'));
  EXPECT_EQ(pc::rd8(*t.m, t.pk->data(dseg::busy)), 0);
}

namespace {

// A handler receives only the Panelkit, so calls_again reaches the machine and hands back its code
// through these two globals. The pointer must be set before the call and is cleared when the test
// ends, as the machine is a local there.
Machine1* nested_machine = nullptr;
uint16_t nested_result = 0;

// Calls the package again while it runs, as an interrupt-time caller might.
uint16_t calls_again(Panelkit& pk) {
  // The stand-in's call block, sound as it is: only the busy byte can refuse it.
  uint16_t es = nested_machine->rx->seg;
  Regs r;
  r.ds = pk.ds;
  r.es = es;
  r.si = uint16_t(pk.block.linear() - es * 16u);
  r.bx = 0x30;
  far_call(pk.m, FarPtr(pk.cs, kEntryOffset), r);
  nested_result = r.ax;
  // The result is set after the inner call, and the outer call must still deliver it: a refused
  // call may not clear the busy state or spoil the work of the one in progress.
  set_result(pk, "outer");
  return 0;
}

}  // namespace

TEST(Dispatch, ACallWhileBusyGetsOne) {
  Machine1 t;
  nested_machine = &t;
  t.handle("w_size", calls_again);
  auto c = t.call("w_size", args_of({"1"}));
  EXPECT_EQ(c.code, 0);
  EXPECT_EQ(c.result, "outer");
  EXPECT_EQ(nested_result, 1);
  // The busy byte is clear again, and a byte left set refuses at once.
  EXPECT_EQ(t.code("w_unhide", args_of({"1"})), 0);
  // Set by hand with no call running, to show that the byte alone decides.
  pc::wr8(*t.m, t.pk->data(dseg::busy), 1);
  EXPECT_EQ(t.code("w_unhide", args_of({"1"})), 1);
  nested_machine = nullptr;
}

TEST(Dispatch, PointersThatLeaveTheirSegment) {
  Machine1 t;
  uint16_t seg = 0, largest = 0;
  // 0x100 paragraphs are 4096 bytes, room for the call block at 0x100, the argument array at 0x200
  // and the texts at 0x300 without overlap.
  ASSERT_EQ(pc::dos_alloc(*t.m, 0x100, 8, seg, largest), 0);
  FarPtr cb(seg, 0x100), args(seg, 0x200), text(seg, 0x300);
  // One string serves twice: its first six characters are the name and the seventh, at text + 6,
  // is the argument "1".
  pc::far_write(*t.m, text, std::string("w_size1"));
  auto make = [&](FarPtr name, uint16_t name_len, FarPtr array, uint16_t count) {
    // All 48 bytes are cleared first, so no result or pointer from the case before is left in the
    // block.
    pc::far_fill(*t.m, cb, 0, 48);
    pc::wrfar(*t.m, cb + callblk::args, array);
    pc::wr16(*t.m, cb + callblk::count, count);
    pc::wrfar(*t.m, cb + callblk::name, name);
    pc::wr16(*t.m, cb + callblk::name_len, name_len);
  };
  auto arg = [&](FarPtr a, uint16_t len) {
    // An entry of the argument array is a far pointer followed by the length at offset 4; entries
    // are eight bytes apart.
    pc::wrfar(*t.m, args, a);
    pc::wr16(*t.m, args + 4, len);
  };
  // A sound call first.
  make(text, 6, args, 1);
  arg(text + 6, 1);
  EXPECT_EQ(t.raw_call(cb), 0);
  EXPECT_EQ(pc::far_read(*t.m, pc::rdfar(*t.m, cb + callblk::result), 3), "c1|");

  struct Case {
    const char* what;
    FarPtr name;
    uint16_t name_len;
    FarPtr array;
    FarPtr arg;
    uint16_t arg_len;
    uint16_t code;
  };
  // Each bad pointer starts inside its segment and ends beyond 0x10000. The name at 0xFFFC with 6
  // characters ends at 0x10002, the eight-byte entry at 0xFFFC at 0x10004, the argument at 0xFFFF
  // with 2 at 0x10001, and the long one at 0xFF00 with 0x200 at 0x10100. A bad name gives 1, a bad
  // array or argument 3.
  const Case cases[] = {
      {"a name running past its segment", FarPtr(seg, 0xFFFC), 6, args, text + 6, 1, 1},
      {"an argument array running past its segment", text, 6, FarPtr(seg, 0xFFFC), text, 1, 3},
      {"an argument running past its segment", text, 6, args, FarPtr(seg, 0xFFFF), 2, 3},
      {"a long argument running past its segment", FarPtr(), 0, args, FarPtr(seg, 0xFF00), 0x200,
       3},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A null name marks the case that needs w_put, whose fourth argument is a long one. The first
    // three are sound, so the refusal can come only from the fourth, whose pointer is at 3 * 8 =
    // 24 and whose length is at 28.
    if (c.name.null()) {
      pc::far_write(*t.m, text + 0x40, std::string("w_put"));
      make(text + 0x40, 5, args, 4);
      for (int i = 0; i < 3; ++i) {
        pc::wrfar(*t.m, args + uint32_t(8 * i), text + 6);
        pc::wr16(*t.m, args + uint32_t(8 * i + 4), 1);
      }
      pc::wrfar(*t.m, args + 24, c.arg);
      pc::wr16(*t.m, args + 28, c.arg_len);
    } else {
      make(c.name, c.name_len, c.array, 1);
      arg(c.arg, c.arg_len);
    }
    EXPECT_EQ(t.raw_call(cb), c.code);
  }
  // A call block that itself runs past the segment is refused without being touched.
  FarPtr edge(uint16_t(t.pk->ds + 0x0FFF), 0);  // 48 bytes from ES:FFF0
  // The block starts at offset 0xFFF0 from ES and its 48 bytes would end at 0x10020. This gives 1,
  // the code of a refused call, not the 3 of a bad argument.
  EXPECT_EQ(t.raw_call(edge), 1);
}

namespace {

// Kept between two separate calls: store() puts a text in the work area, and load() reads it
// through the same pointer, which is good only while the package's own pages are mapped.
FarPtr stored;
uint16_t store(Panelkit& pk) {
  stored = wa_alloc(pk.m, pk.wa, 16);
  if (stored.null()) return 9;
  pc::far_write(pk.m, stored, std::string("remember me"));
  return 0;
}
uint16_t load(Panelkit& pk) {
  set_result(pk, pc::far_string(pk.m, stored, 16));
  return 0;
}
bool loaded = false;
uint16_t load_flag(Panelkit& pk) {
  loaded = true;
  return load(pk);
}

}  // namespace

TEST(Dispatch, TheWorkAreaIsMappedAgainAtEveryCall) {
  Machine1 t;
  // Without expanded memory the work area would not lie in the page frame, and the overwriting
  // below would prove nothing.
  ASSERT_TRUE(t.pk->wa.ems);
  t.handle("w_size", store);
  t.handle("w_unhide", load);
  t.handle("w_close", load_flag);
  ASSERT_EQ(t.code("w_size", args_of({"1"})), 0);
  // Another program maps its own pages into the frame and writes over them.
  Regs a;
  // Function 43h allocates two pages and returns their handle in DX. Function 44h then maps
  // logical page BX of that handle to the physical page in AL. Two pages of 16K cover the 0x8000
  // bytes filled afterwards.
  a.ax = 0x4300;
  a.bx = 2;
  pc::int_call(*t.m, 0x67, a);
  ASSERT_EQ(a.ah(), 0);
  for (uint16_t i = 0; i < 2; ++i) {
    Regs mp;
    mp.ax = uint16_t(0x4400 | i);
    mp.bx = i;
    mp.dx = a.dx;
    pc::int_call(*t.m, 0x67, mp);
    ASSERT_EQ(mp.ah(), 0);
  }
  pc::far_fill(*t.m, FarPtr(t.pk->wa.seg, 0), 'X', 0x8000);
  // The text can come back only if the call mapped the package's pages in again; otherwise the
  // handler would read the X bytes of the other program.
  EXPECT_EQ(t.call("w_unhide", args_of({"1"})).result, "remember me");

  // With a mapping that fails, the call is refused and the handler never runs.
  pc::far_fill(*t.m, FarPtr(t.pk->wa.seg, 0), 'X', 0x8000);  // (the package's page again)
  // Makes function 44h, the mapping, fail with status 80h. The same two numbers are expected in
  // the message on standard error.
  t.m->ems->faults.push_back({0x44, 0x80, 0, 0});
  auto c = t.call("w_close", args_of({"1"}));
  EXPECT_EQ(c.code, 1);
  EXPECT_FALSE(loaded);
  EXPECT_NE(t.err.find("PANELKIT Error 169: Error accessing EMS memory - EMS error 80 function 44\n"),
            std::string::npos);
}

namespace {

// Counts the expanded-memory functions that reach the manager.
struct EmsLog {
  std::vector<uint16_t> calls;
};
// Puts a recorder in front of the expanded-memory manager and passes each request on to it, so the
// manager still does the work. The log is held by reference and must live as long as interrupt 67h
// is being called.
void log_ems(Machine& m, EmsLog& log) {
  FarPtr old = pc::get_vector(m, 0x67);
  // The hook sits in the driver's free bytes, so the driver's name is still found at 0Ah.
  FarPtr at(old.seg, 0x0030);
  pc::register_routine(m, at, [&log, old](Machine& mm, Regs& r) {
    log.calls.push_back(r.ax);
    pc::call_handler(mm, old, r);
  });
  pc::set_vector(m, 0x67, at);
}

}  // namespace

TEST(Install, TheHandleIsNamedOnlyByA40Manager) {
  struct Case {
    uint8_t version;
    bool named;
  };
  // The version is in BCD, 3.2 and 4.0. It must be set before the driver is installed, and the log
  // hooked in before the program runs, since the calls of interest are made while the package
  // installs itself.
  for (Case c : {Case{0x32, false}, Case{0x40, true}}) {
    SCOPED_TRACE(c.version);
    auto m = pc::boot();
    std::string out;
    m->console_out = [&](int, const char* d, size_t n) { out.append(d, n); };
    m->ems->config.version = c.version;
    pc::ems_install(*m);
    EmsLog log;
    log_ems(*m, log);
    pc::install_resident_rexx(*m);
    pc::exec_program(*m, "panelkit", "");
    EXPECT_NE(out.find("32K work area allocated in EMS memory"), std::string::npos);
    // 5301h is the request that gives a handle a name. It came with version 4.0 of the
    // expanded-memory specification, so an older manager must not be sent it, though the work area
    // is allocated under both.
    bool named = std::find(log.calls.begin(), log.calls.end(), 0x5301) != log.calls.end();
    EXPECT_EQ(named, c.named);
  }
}
