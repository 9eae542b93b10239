// DOS of the simulated PC: the memory allocator, name matching, find first and next, EXEC
// and termination through the vector table, keep-resident.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/dos.h"

using namespace pc;

namespace {

// Asks for FFFFh paragraphs, more than the machine can have, so the call must fail with error 8
// and leave the size of the largest free block in BX. Nothing is allocated by asking, so tests can
// call it before and after a step and compare.
int largest_free(Machine& m) {
  Regs r;
  r.ax = 0x4800;
  r.bx = 0xFFFF;
  int_call(m, 0x21, r);
  EXPECT_TRUE(r.carry());
  EXPECT_EQ(r.ax, 8);
  return r.bx;
}

}  // namespace

TEST(Memory, AllocateResizeFreeAndLargestBlock) {
  auto m = boot();
  int start = largest_free(*m);
  uint16_t a, b, c, big;
  ASSERT_EQ(dos_alloc(*m, 0x100, 0x1234, a, big), 0);
  ASSERT_EQ(dos_alloc(*m, 0x200, 0x1234, b, big), 0);
  ASSERT_EQ(dos_alloc(*m, 0x10, 0x1234, c, big), 0);
  // A one-paragraph header stands in front of each block, so the next block begins 100h + 1
  // paragraphs on. The three headers also explain the 3 taken off in the next check.
  EXPECT_EQ(b, a + 0x101);
  EXPECT_EQ(largest_free(*m), start - 0x100 - 0x200 - 0x10 - 3);
  // Freeing the middle block leaves a hole that a fitting request reuses.
  ASSERT_EQ(dos_free(*m, b), 0);
  uint16_t d;
  // The hole has 200h paragraphs. Taking 180h from its start leaves one paragraph for a new header
  // and 7Fh free, which together are what the resize to 200h takes back.
  ASSERT_EQ(dos_alloc(*m, 0x180, 0x1234, d, big), 0);
  EXPECT_EQ(d, b);
  // Growing into the free rest of the hole works; growing over the next block does not.
  EXPECT_EQ(dos_resize(*m, d, 0x200, big), 0);
  // One paragraph more would run into the header of c, which is still allocated. The call fails
  // with error 8 and reports in big how far the block could grow.
  EXPECT_EQ(dos_resize(*m, d, 0x201, big), 8);
  EXPECT_EQ(big, 0x200);
  EXPECT_EQ(dos_resize(*m, d, 0x20, big), 0);
  EXPECT_EQ(dos_alloc(*m, 0x100, 0x1234, b, big), 0);
  // Shrinking d to 20h puts a new header at d + 20h, so the free space behind it starts at d + 21h
  // and is the first that fits.
  EXPECT_EQ(b, d + 0x21);
  // Bad blocks.
  EXPECT_EQ(dos_free(*m, uint16_t(a + 1)), 9);
  EXPECT_EQ(dos_free(*m, a), 0);
  // A second free of the same block is an error, not a silent success: 9 means that the segment
  // names no allocated block.
  EXPECT_EQ(dos_free(*m, a), 9);
  // The chain stays well formed and ends at the top of memory.
  auto chain = mcb_chain(*m);
  EXPECT_EQ(chain.back().sig, 'Z');
  // A header's seg is its own paragraph, so its data starts at seg + 1. For the last block, start
  // plus size must be A000h, where conventional memory ends and video memory begins.
  EXPECT_EQ(chain.back().seg + 1 + chain.back().size, 0xA000);
}

TEST(Memory, ThroughInt21AndDamagedChain) {
  auto m = boot();
  Regs r;
  r.ax = 0x4800;
  r.bx = 0x40;
  int_call(*m, 0x21, r);
  ASSERT_FALSE(r.carry());
  uint16_t seg = r.ax;
  r = Regs{};
  r.ax = 0x4A00;
  r.es = seg;
  r.bx = 0x10;
  int_call(*m, 0x21, r);
  EXPECT_FALSE(r.carry());
  r = Regs{};
  r.ax = 0x4900;
  r.es = seg;
  int_call(*m, 0x21, r);
  EXPECT_FALSE(r.carry());
  // The header lies one paragraph below the segment the program was given, and its first byte must
  // be 'M' or, in the last block, 'Z'. With anything else there the allocator can't walk on and
  // answers error 7.
  wr8(*m, FarPtr(uint16_t(seg - 1), 0), 'Q');  // a program overwrote a block header
  r = Regs{};
  r.ax = 0x4800;
  r.bx = 1;
  int_call(*m, 0x21, r);
  EXPECT_TRUE(r.carry());
  EXPECT_EQ(r.ax, 7);
}

TEST(Names, FcbFormAndMatching) {
  // The form is eight characters of name and three of extension, in capitals, padded with blanks
  // and without the dot. A star fills the rest of its own field only with question marks, so "*"
  // leaves the extension blank and will match only names without one.
  EXPECT_EQ(fcb_name("prog.rex"), "PROG    REX");
  EXPECT_EQ(fcb_name("*.*"), "???????????");
  EXPECT_EQ(fcb_name("A*.T*"), "A???????T??");
  EXPECT_EQ(fcb_name("*"), "????????   ");
  EXPECT_EQ(fcb_name("LONGERNAME.TEXT"), "LONGERNATEX");
  struct {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {{"*.*", "README", true},      {"*.*", "PROG.REX", true}, {"PROG.*", "PROG", true},
               {"PROG.*", "PROG.REX", true}, {"*", "PROG.REX", false},  {"*", "README", true},
               {"?.*", "A", true},           {"?.*", "AB", false},      {"*.REX", "PROG.REX", true},
               {"*.REX", "PROG.RE", false},  {"A?C", "ABC", true},      {"A?C", "AC", false}};
  // A question mark also matches the blank that pads a short name, which is why "PROG.*" takes
  // "PROG". Elsewhere the positions must agree: for "A?C" against "AC", the question mark takes
  // the C and then C meets a blank, so there is no match.
  for (auto& c : cases)
    EXPECT_EQ(fcb_match(fcb_name(c.pattern), fcb_name(c.name)), c.match)
        << c.pattern << " " << c.name;
}

// Gives each test a fresh host directory that serves as drive C, with names in mixed case, one
// name too long for DOS and one subdirectory. The directory is removed again after the test.
class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the six X characters, so this has to be a writable array
    // and not a pointer to a literal.
    char tmpl[] = "/tmp/dostest.XXXXXX";
    dir = mkdtemp(tmpl);
    for (const char* f : {"README.TXT", "prog.rex", "Makefile", "CMakeLists.txt", "a", "b.c"})
      std::ofstream(dir + "/" + f) << "12345";
    std::filesystem::create_directory(dir + "/Sub");
    std::ofstream(dir + "/Sub/inner.dat") << "x";
    m = boot();
    m->dos->drive_root = dir;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Runs a whole search through INT 21h: sets the transfer area to 4000:0100, finds the first
  // match, then asks for the next until carry is set. Find next gets no pattern; it goes on from
  // the record that the call before left in the transfer area, so nothing may overwrite that
  // between calls.
  std::vector<std::string> find(const std::string& spec, uint16_t attrs = 0) {
    far_write(*m, FarPtr(0x4000, 0), spec + '\0');
    Regs r;
    r.ax = 0x1A00;
    r.ds = 0x4000;
    r.dx = 0x100;
    int_call(*m, 0x21, r);
    std::vector<std::string> names;
    r = Regs{};
    r.ax = 0x4E00;
    r.cx = attrs;
    r.ds = 0x4000;
    int_call(*m, 0x21, r);
    // Only the first call's error is kept. The error that ends every successful search is not
    // recorded, so last_error stays 0 when something was found.
    last_error = r.carry() ? r.ax : 0;
    while (!r.carry()) {
      // The name sits at offset 1Eh of the record and needs at most 13 bytes: eight, a dot, three
      // and the closing zero.
      names.push_back(far_string(*m, FarPtr(0x4000, 0x100 + 0x1E), 13));
      r = Regs{};
      r.ax = 0x4F00;
      int_call(*m, 0x21, r);
    }
    return names;
  }

  std::string dir;
  std::unique_ptr<Machine> m;
  int last_error = 0;
};

using V = std::vector<std::string>;

TEST_F(Files, FindFirstAndNextWithDosNameRules) {
  EXPECT_EQ(find("*.*"), (V{"A", "B.C", "MAKEFILE", "PROG.REX", "README.TXT"}));  // no long names
  EXPECT_EQ(find("*"), (V{"A", "MAKEFILE"}));
  // Attribute 10h adds directories to the ordinary files; it doesn't select directories alone.
  EXPECT_EQ(find("*.*", 0x10), (V{"A", "B.C", "MAKEFILE", "PROG.REX", "README.TXT", "SUB"}));
  EXPECT_EQ(find("C:\\PROG.*"), (V{"PROG.REX"}));
  EXPECT_EQ(find("?.*"), (V{"A", "B.C"}));
  // A subdirectory lists "." and ".." like a DOS one, while the searches in the root above show
  // neither.
  EXPECT_EQ(find("sub\\*.*", 0x10), (V{".", "..", "INNER.DAT"}));
  EXPECT_EQ(find("*.XYZ"), V{});
  // The two failures differ: 12h means that the directory exists but holds no match, 3 that the
  // directory itself is missing.
  EXPECT_EQ(last_error, 0x12);
  EXPECT_EQ(find("NOWHERE\\*.*"), V{});
  EXPECT_EQ(last_error, 3);
}

TEST_F(Files, DtaRecordLayout) {
  ASSERT_EQ(find("README.TXT"), V{"README.TXT"});
  FarPtr dta(0x4000, 0x100);
  EXPECT_EQ(rd8(*m, dta + 0x15), 0x20);
  EXPECT_EQ(rd32(*m, dta + 0x1A), 5u);
  // A DOS date keeps the year since 1980 from bit 9 upwards, with month and day below it. The
  // bound is 20 << 9 = 10240, so any date in 2000 or later passes.
  EXPECT_GT(rd16(*m, dta + 0x18), (2000 - 1980) << 9);  // written recently
}

TEST_F(Files, PathsAreCaseBlindAndDevicesAreNotFiles) {
  std::string host, dev;
  EXPECT_EQ(map_path(*m, "c:\\SUB\\Inner.Dat", true, host, dev), 0);
  EXPECT_EQ(host, dir + "/Sub/inner.dat");
  EXPECT_EQ(map_path(*m, "sub/../PROG.REX", true, host, dev), 0);
  EXPECT_EQ(host, dir + "/prog.rex");
  EXPECT_EQ(map_path(*m, "\\sub\\nul.txt", true, host, dev), 0);
  EXPECT_EQ(dev, "NUL");
  // Error 3 stands for a directory on the way that is missing, error 2 for a last part that is
  // missing or not a valid DOS name.
  EXPECT_EQ(map_path(*m, "missing\\x", false, host, dev), 3);
  EXPECT_EQ(map_path(*m, "missing", true, host, dev), 2);
  EXPECT_EQ(map_path(*m, "CMakeLists.txt", true, host, dev), 2);  // "CMAKELIS.TXT" is not it
  EXPECT_EQ(map_path(*m, "D:\\x", true, host, dev), 3);
  EXPECT_EQ(map_path(*m, "bad|name", false, host, dev), 2);
}

TEST_F(Files, CreateWriteReadThroughHandles) {
  far_write(*m, FarPtr(0x4000, 0), std::string("NEW.TXT\0", 8));
  Regs r;
  r.ax = 0x3C00;
  r.ds = 0x4000;
  int_call(*m, 0x21, r);
  ASSERT_FALSE(r.carry());
  uint16_t h = r.ax;
  far_write(*m, FarPtr(0x4000, 0x20), std::string("line\r\n"));
  r = Regs{};
  r.ax = 0x4000;
  r.bx = h;
  r.cx = 6;
  r.ds = 0x4000;
  r.dx = 0x20;
  int_call(*m, 0x21, r);
  EXPECT_EQ(r.ax, 6);
  r = Regs{};
  r.ax = 0x3E00;
  r.bx = h;
  int_call(*m, 0x21, r);
  EXPECT_FALSE(r.carry());
  r = Regs{};
  // The handle was given back by the first close, so closing it again must answer error 6, invalid
  // handle.
  r.ax = 0x3E00;
  r.bx = h;
  int_call(*m, 0x21, r);
  EXPECT_TRUE(r.carry());
  EXPECT_EQ(r.ax, 6);
  std::ifstream in(dir + "/NEW.TXT");
  std::string got((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(got, "line\r\n");
}

// Programs for the EXEC tests.
static int seven(Machine& m) {
  // Ends through INT 21h 4Ch with code 7 in AL. The call doesn't come back, so the 99 below would
  // show up as the exit code only if it did.
  Regs r;
  r.ax = 0x4C07;
  int_call(m, 0x21, r);
  return 99;  // never reached
}
static int three(Machine&) { return 3; }
static uint16_t resident_psp = 0;
// Ends resident: it puts a routine at offset 100h of its own segment, points INT 66h at it, then
// keeps 20h paragraphs with exit code 5. The PSP is noted in a static because the test needs it
// once the program is gone.
static int stays(Machine& m) {
  Regs r;
  r.ax = 0x5100;
  int_call(m, 0x21, r);
  resident_psp = r.bx;
  register_routine(m, FarPtr(r.bx, 0x100), [](Machine&, Regs& rr) { rr.ax = 0x5A5A; });
  set_vector(m, 0x66, FarPtr(r.bx, 0x100));
  r.ax = 0x3105;
  r.dx = 0x20;
  int_call(m, 0x21, r);
  return 0;
}
static ProgramRegistrar reg_seven("seven", seven, 0x100), reg_three("three", three, 0x100),
    reg_stays("stays", stays, 0x100);

TEST(Exec, ExitCodesAndTerminationThroughTheVectorTable) {
  auto m = boot();
  // The result says only whether the program could be started; its exit code is read from
  // child_code. The name is found without regard to the directory, the extension or the case.
  EXPECT_EQ(exec_program(*m, "C:\\BIN\\SEVEN.EXE", ""), 0);
  EXPECT_EQ(m->dos->child_code, 7);
  // A hook on INT 21h sees the exit of a program that just returns.
  int exits = 0;
  // The old vector must be read before the hook replaces it, since the hook hands every call on to
  // it. Without that, DOS would stop answering, including the 4Ch call that ends the program.
  FarPtr old = get_vector(*m, 0x21);
  register_routine(*m, FarPtr(0x5000, 0), [&](Machine& mm, Regs& r) {
    if (r.ah() == 0x4C) exits += r.al();
    call_handler(mm, old, r);
  });
  set_vector(*m, 0x21, FarPtr(0x5000, 0));
  int before = largest_free(*m);
  EXPECT_EQ(exec_program(*m, "three", ""), 0);
  EXPECT_EQ(exits, 3);
  EXPECT_EQ(largest_free(*m), before);  // its memory is back
  EXPECT_EQ(exec_program(*m, "nosuch", ""), 2);
}

TEST(Exec, KeepResidentKeepsMemoryAndCode) {
  auto m = boot();
  int before = largest_free(*m);
  EXPECT_EQ(exec_program(*m, "stays", ""), 0);
  EXPECT_EQ(m->dos->child_code, 5);
  EXPECT_EQ(m->dos->child_type, 3);
  Regs r;
  int_call(*m, 0x66, r);
  EXPECT_EQ(r.ax, 0x5A5A);
  EXPECT_LT(largest_free(*m), before);
  bool kept = false;
  // The chain gives header segments, so the program's block is the one whose seg + 1 is its PSP.
  // It was loaded with 100h paragraphs and must now have just the 20h it asked to keep.
  for (auto& b : mcb_chain(*m))
    if (b.seg + 1 == resident_psp) kept = b.size == 0x20 && b.owner == resident_psp;
  EXPECT_TRUE(kept);
  // Freeing its block removes its code too.
  EXPECT_EQ(dos_free(*m, resident_psp), 0);
  // The vector for INT 66h still points into the freed block. As the routine there went with the
  // memory, the call comes back with carry set.
  r = Regs{};
  EXPECT_TRUE(int_call(*m, 0x66, r) & kCF);
}

TEST(Exec, PspTailAndEnvironment) {
  auto m = boot();
  set_master_env(*m, "RXINT", "7C");
  uint16_t psp = 0;
  // The PSP segment is known only while the program is being run, so the callback stores it for
  // the checks that follow.
  exec_program(*m, "three", " -v  /a", [&](uint16_t seg) { psp = seg; });
  ASSERT_NE(psp, 0);
  // The PSP is freed by now, but its bytes are still there to inspect.
  EXPECT_EQ(tail_words(*m, psp), (std::vector<std::string>{"-v", "/a"}));
  uint16_t env = rd16(*m, FarPtr(psp, 0x2C));
  auto vars = environment_of(*m, psp);
  EXPECT_EQ(vars.back(), "RXINT=7C");
  // Adding up each string with its closing zero leads to the empty string that ends the list.
  // Behind that zero byte come a word with the count 1 and then the program's full path, hence the
  // offsets off, off + 1 and off + 3.
  uint32_t off = 0;
  for (auto& v : vars) off += uint32_t(v.size() + 1);
  EXPECT_EQ(rd8(*m, FarPtr(env, uint16_t(off))), 0);
  EXPECT_EQ(rd16(*m, FarPtr(env, uint16_t(off + 1))), 1);
  EXPECT_EQ(far_string(*m, FarPtr(env, uint16_t(off + 3))), "C:\\THREE.EXE");
}

// EXEC by INT 21h 4B00h of the path at 4000:0000, with the block at 4000:0020.
static Regs exec_via_int21(Machine& m, const std::string& path) {
  far_write(m, FarPtr(0x4000, 0), path + '\0');
  Regs r;
  r.ax = 0x4B00;
  r.ds = 0x4000;
  r.es = 0x4000;
  r.bx = 0x20;
  int_call(m, 0x21, r);
  return r;
}

TEST(Exec, ThroughInt21WithParameterBlockAnd4Dh) {
  auto m = boot();
  // A command tail starts with its length, 3 for " -x", and ends with a carriage return that the
  // length leaves out.
  far_write(*m, FarPtr(0x4000, 0x40), std::string("\x03 -x\r", 5));
  FarPtr blk(0x4000, 0x20);
  // Word 0 as the environment segment lets the child inherit its parent's. The far pointer to the
  // command tail follows at offset 2.
  wr16(*m, blk, 0);
  wrfar(*m, blk + 2, FarPtr(0x4000, 0x40));
  EXPECT_FALSE(exec_via_int21(*m, "C:\\THREE.COM").carry());
  Regs r;
  r.ax = 0x4D00;
  int_call(*m, 0x21, r);
  // Function 4Dh returns the kind of ending in AH, 0 for a normal one, and the exit code in AL,
  // here the 3 that the program returned.
  EXPECT_EQ(r.ax, 0x0003);
  r = exec_via_int21(*m, "NOSUCH.EXE");
  EXPECT_TRUE(r.carry());
  EXPECT_EQ(r.ax, 2);
}

TEST_F(Files, DevicesSeekInformationAndHandleLimit) {
  auto call = [&](uint16_t ax, uint16_t bx, uint16_t cx, uint16_t dx) {
    Regs r;
    r.ax = ax;
    r.bx = bx;
    r.cx = cx;
    r.dx = dx;
    r.ds = 0x4000;
    int_call(*m, 0x21, r);
    return r;
  };
  auto open_name = [&](const std::string& name, uint16_t ax) {
    far_write(*m, FarPtr(0x4000, 0), name + '\0');
    return call(ax, 0, 0, 0);
  };
  // PRN collects what is written; NUL swallows it.
  Regs prn = open_name("LPT1", 0x3D01);
  ASSERT_FALSE(prn.carry());
  // The data goes to offset 80h, clear of the names that open_name writes at offset 0, so the same
  // four bytes can still be written to NUL further down.
  far_write(*m, FarPtr(0x4000, 0x80), std::string("page"));
  EXPECT_EQ(call(0x4000, prn.ax, 4, 0x80).ax, 4);
  EXPECT_EQ(m->dos->printer, "page");
  Regs nul = open_name("C:\\SUB\\NUL.TXT", 0x3D01);
  EXPECT_EQ(call(0x4000, nul.ax, 4, 0x80).ax, 4);
  // Device information: the console is a device, a file is on drive C.
  EXPECT_EQ(call(0x4400, 1, 0, 0).dx & 0x80, 0x80);
  Regs f = open_name("readme.txt", 0x3D00);
  ASSERT_FALSE(f.carry());
  // Bit 7 is clear for a file, and the low bits hold the drive counted from A as 0, so 2 is drive
  // C.
  EXPECT_EQ(call(0x4400, f.ax, 0, 0).dx, 0x0002);
  EXPECT_TRUE(call(0x4401, f.ax, 0, 0x20).carry());
  // Seek to the end gives the size; a directory cannot be opened.
  Regs end = call(0x4202, f.ax, 0, 0);
  EXPECT_EQ(end.ax, 5);
  EXPECT_EQ(end.dx, 0);
  EXPECT_EQ(open_name("SUB", 0x3D00).ax, 5);
  EXPECT_EQ(open_name("NOFILE", 0x3D00).ax, 2);
  // Twenty handles per process; the root starts with five.
  int opened = 0;
  Regs r;
  while (!(r = open_name("A", 0x3D00)).carry()) ++opened;
  EXPECT_EQ(r.ax, 4);
  // Besides the five standard handles, those for the printer, NUL and readme.txt are still open,
  // which leaves 12. Closing one of them earlier would change this count.
  EXPECT_EQ(opened, 20 - 5 - 3);
}

// Records the exit codes that go through INT 21h 4Ch, as a resident hook would.
struct ExitHook {
  std::vector<int> codes;
  FarPtr old;
  // The routine registered here captures this, so the hook must stay where it is for as long as
  // programs run on the machine. The code is noted before the call is passed on, because a 4Ch
  // call that ends a program doesn't return here.
  void install(Machine& m) {
    old = get_vector(m, 0x21);
    register_routine(m, FarPtr(0x5000, 0), [this](Machine& mm, Regs& r) {
      if (r.ah() == 0x4C) codes.push_back(r.al());
      call_handler(mm, old, r);
    });
    set_vector(m, 0x21, FarPtr(0x5000, 0));
  }
};

TEST(CommandProcessor, RunsMachineProgramsAndTheHostShell) {
  // A registered program ends once itself and the command processor then ends with the same code,
  // so two exits are seen. A line run by the host shell shows only the command processor's own.
  // Codes follow the shell: 127 for an unknown command, and 128 + 15 = 143 for one ended by
  // SIGTERM.
  struct {
    const char* path;
    const char* tail;
    std::vector<int> exits;  // every 4Ch, innermost first
    uint8_t code, type;
  } cases[] = {
      {"C:\\COMMAND.COM", " -c seven", {7, 7}, 7, 0},
      {"COMMAND", " /C three 1 2", {3, 3}, 3, 0},
      {"COMMAND", " -c exit 4", {4}, 4, 0},
      {"COMMAND", " -c ", {0}, 0, 0},
      {"COMMAND", " -c kill -INT $$", {0}, 0, 1},  // ended by Ctrl-C
      {"COMMAND", " -c kill -TERM $$", {143}, 143, 0},
      {"COMMAND", " -c nosuchcommand_x 2>/dev/null", {127}, 127, 0},
  };
  for (auto& c : cases) {
    auto m = boot();
    ExitHook hook;
    hook.install(*m);
    EXPECT_EQ(exec_program(*m, c.path, c.tail), 0) << c.tail;
    EXPECT_EQ(hook.codes, c.exits) << c.tail;
    EXPECT_EQ(m->dos->child_code, c.code) << c.tail;
    EXPECT_EQ(m->dos->child_type, c.type) << c.tail;
  }
}

TEST(CommandProcessor, ComspecNamingAUnixShellGetsDashC) {
  auto m = boot();
  set_master_env(*m, "COMSPEC", "/bin/sh");
  ExitHook hook;
  hook.install(*m);
  EXPECT_EQ(exec_program(*m, "/bin/sh", " -c exit 6"), 0);
  EXPECT_EQ(m->dos->child_code, 6);
  EXPECT_EQ(hook.codes, std::vector<int>{6});
  Regs r;
  r.ax = 0x3700;
  int_call(*m, 0x21, r);
  EXPECT_EQ(r.dl(), '-');
}

TEST(CommandProcessor, Int2EhRunsTheLineAndKeepsTheLastStatus) {
  auto m = boot();
  // Leaves 7 as the last status, so that the check at the end can tell it from the 3 with which
  // the line's program ends.
  ASSERT_EQ(exec_program(*m, "seven", ""), 0);
  ExitHook hook;
  hook.install(*m);
  far_write(*m, FarPtr(0x4000, 0), std::string("\x05three\r", 7));
  Regs r;
  r.ds = 0x4000;
  r.si = 0;
  int_call(*m, 0x2E, r);
  // The resident command processor runs the line itself: only the program it starts ends.
  EXPECT_EQ(hook.codes, (std::vector<int>{3}));
  EXPECT_EQ(m->dos->child_code, 7);
}

TEST(CommandProcessor, Int2EhRunsAllOfALineOf126Characters) {
  auto m = boot();
  char tmpl[] = "/tmp/int2e-XXXXXX";
  const std::string dir = mkdtemp(tmpl);
  const std::string out = dir + "/o";
  const std::string head = "printf %s ", tail = " > " + out;
  // The filler brings the command to exactly 126 characters: 10 for the printf part, 22 for the
  // redirection, so 94 times x. The redirection stands last, so a line cut by even one character
  // would no longer write to the file that is read below.
  const std::string xs(126 - head.size() - tail.size(), 'x');
  const std::string cmd = head + xs + tail;
  far_write(*m, FarPtr(0x4000, 0), std::string(1, char(126)) + cmd + "\r");
  Regs r;
  r.ds = 0x4000;
  r.si = 0;
  int_call(*m, 0x2E, r);
  std::ifstream in(out);
  std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(got, xs);
  std::filesystem::remove_all(dir);
}

TEST(DosServices, ParseFileNameIntoFcb) {
  // The bits of how: 1 skips leading separators, while 2, 4 and 8 leave the drive, name or
  // extension in the FCB alone if the text gives none. For "new" with 0Ah, drive 5 and extension
  // OLD stay and only the name changes. In al, 1 reports wildcards and FFh a drive that doesn't
  // exist.
  struct {
    const char* text;
    uint8_t how;
    uint8_t al;
    const char* fcb;  // drive byte as a digit, then name and extension
    int used;  // characters of the text consumed
  } cases[] = {
      {"file.txt", 1, 0x00, "0FILE    TXT", 8},
      {"  c:*.b? rest", 1, 0x01, "3????????B? ", 8},
      {"a:x", 1, 0xFF, "1X          ", 3},
      {" ,name", 1, 0x00, "0NAME       ", 6},
      {" ,name", 0, 0x00, "0           ", 1},  // the comma ends an empty name
      {"verylongname.text rest", 0, 0x00, "0VERYLONGTEX", 17},
      {"lower.c/x", 0, 0x00, "0LOWER   C  ", 7},
      {"", 0x0E, 0x00, "5OLDNAME OLD", 0},  // drive, name and extension left
      {".ext", 0x04, 0x00, "0OLDNAME EXT", 4},
      {"new", 0x0A, 0x00, "5NEW     OLD", 3},
  };
  for (auto& c : cases) {
    auto m = boot();
    far_write(*m, FarPtr(0x4000, 0), std::string(c.text) + '\0');
    far_write(*m, FarPtr(0x4100, 0), std::string("\x05OLDNAME OLD", 12));
    Regs r;
    r.ax = uint16_t(0x2900 | c.how);
    r.ds = 0x4000;
    r.si = 0;
    r.es = 0x4100;
    r.di = 0;
    int_call(*m, 0x21, r);
    std::string fcb = far_read(*m, FarPtr(0x4100, 0), 12);
    // The drive is a small binary number, so it is turned into a digit to let the whole FCB be
    // compared as text.
    fcb[0] = char('0' + fcb[0]);
    EXPECT_EQ(r.al(), c.al) << c.text;
    EXPECT_EQ(fcb, c.fcb) << c.text;
    EXPECT_EQ(r.si, c.used) << c.text;
  }
}

TEST(DosServices, PrinterOutputByCharacter) {
  auto m = boot();
  for (char c : std::string("ok\r\n")) {
    Regs r;
    r.ax = 0x0500;
    r.set_dl(uint8_t(c));
    int_call(*m, 0x21, r);
    EXPECT_FALSE(r.carry());
  }
  EXPECT_EQ(m->dos->printer, "ok\r\n");
}

TEST(Layout, MasterEnvironmentFollowsTheRootBlock) {
  auto m = boot();
  uint16_t root = m->dos->root_psp;
  // In a block's header the owner is the word at offset 1 and the size in paragraphs the word at
  // offset 3. The environment starts after the root's last paragraph and one more for its own
  // header.
  uint16_t size = rd16(*m, FarPtr(uint16_t(root - 1), 3));
  uint16_t env = rd16(*m, FarPtr(root, 0x2C));
  EXPECT_EQ(env, root + size + 1);
  EXPECT_EQ(rd16(*m, FarPtr(uint16_t(env - 1), 1)), root);  // owned by the root
  EXPECT_EQ(environment_of(*m, root).front(), "COMSPEC=C:\\COMMAND.COM");
}

// Builds a block on its start-up stack, keeps only its PSP and that stack resident, and
// serves far calls made on the recorded stack.
static FarPtr recorded_stack;
static uint16_t stacker_psp = 0;
static int stacker(Machine& m) {
  Regs r;
  r.ax = 0x5100;
  int_call(m, 0x21, r);
  stacker_psp = r.bx;
  recorded_stack = m.sys_stack;
  // Sixteen bytes below the top of the stack, room for the 14 characters and their closing zero.
  // The routine below finds the text again from SS:SP alone.
  far_write(m, recorded_stack + uint32_t(-16), std::string("built on stack\0", 15));
  register_routine(m, FarPtr(stacker_psp, 0x5C), [](Machine& mm, Regs& rr) {
    // The test calls with SP 40 below the recorded top, and the far call pushes 4 bytes of return
    // address. From a top of 1000h, SP is FD4h here; adding 44 gives the top again, and 16 less is
    // the text at FF0h.
    rr.ax = uint16_t(far_string(mm, FarPtr(rr.ss, uint16_t(rr.sp + 4 + 40 - 16))).size());
  });
  r.ax = 0x3100;
  // The size kept is counted from the PSP: its own 10h paragraphs plus 1000h / 16 = 100h of stack,
  // so 110h.
  r.dx = uint16_t(0x10 + recorded_stack.off / 16);
  int_call(m, 0x21, r);
  return 0;
}
// Takes what memory it is given and fills it.
static int filler(Machine& m) {
  // Each block has 100h paragraphs, which is 1000h bytes, and all of them are overwritten. If any
  // memory of the resident program had been handed out again, its text would be lost here.
  for (;;) {
    uint16_t seg = 0, largest = 0;
    if (dos_alloc(m, 0x100, m.dos->current_psp, seg, largest)) break;
    far_fill(m, FarPtr(seg, 0), 0xEE, 0x1000);
  }
  far_fill(m, psp_alloc(m, 0x100), 0xEE, 0x100);
  return 0;
}
static ProgramRegistrar reg_stacker("stacker", stacker, 0x400), reg_filler("filler", filler, 0x40);

TEST(Layout, StartUpStackStaysWithWhatAProgramKeeps) {
  auto m = boot();
  ASSERT_EQ(exec_program(*m, "stacker", ""), 0);
  EXPECT_EQ(m->dos->child_type, 3);
  EXPECT_EQ(recorded_stack, FarPtr(uint16_t(stacker_psp + 0x10), 0x1000));
  // Memory the program gave back is used again by another, which fills all of it.
  ASSERT_EQ(exec_program(*m, "filler", ""), 0);
  // The filler wrote up to the edge of its blocks, so a block given out too large would have
  // destroyed the header behind it, and the walk would fail.
  EXPECT_NO_THROW(mcb_chain(*m));
  Regs r;
  r.ss = recorded_stack.seg;
  r.sp = uint16_t(recorded_stack.off - 40);
  far_call(*m, FarPtr(stacker_psp, 0x5C), r);
  EXPECT_FALSE(r.carry());
  EXPECT_EQ(r.ax, 14);  // "built on stack" is still there
  EXPECT_EQ(r.sp, recorded_stack.off - 40);
  for (auto& b : mcb_chain(*m))
    if (b.seg + 1 == stacker_psp) {
      EXPECT_EQ(b.size, 0x110);
    }
}

// Data after the stack, and a near heap in one data segment.
static FarPtr first_data;
static NearHeap heap;
static std::vector<uint16_t> near_offsets;
static int data_user(Machine& m) {
  first_data = psp_alloc(m, 32);
  heap = near_heap(m, 64);
  // Sizes are rounded up to even: 3 bytes take 10h to 14h, 8 reach 1Ch and 1 reaches 1Eh. The next
  // 40 would end at 46h, past the limit of 40h, which counts from the start of the segment. Offset
  // 0 can mean failure because no allocation starts below 10h.
  for (uint32_t n : {3u, 8u, 1u, 40u, 1u}) near_offsets.push_back(near_alloc(m, heap, n));
  return 0;
}
static ProgramRegistrar reg_data_user("datauser", data_user, 0x60);

TEST(Layout, ProgramDataFollowsTheStackAndNearHeapsStayInOneSegment) {
  auto m = boot();
  uint16_t psp = 0;
  ASSERT_EQ(exec_program(*m, "datauser", "", [&](uint16_t seg) { psp = seg; }), 0);
  // A block of 60h paragraphs: half of the 50h after the PSP is stack.
  EXPECT_EQ(first_data, FarPtr(uint16_t(psp + 0x10 + 0x28), 0));
  // The 32 bytes taken first fill two paragraphs, and the heap's segment comes right behind them.
  EXPECT_EQ(heap.seg, first_data.seg + 2);
  // Offsets from 10h, word-aligned; 40 bytes no longer fit the 64, one more byte does.
  EXPECT_EQ(near_offsets, (std::vector<uint16_t>{0x10, 0x14, 0x1C, 0, 0x1E}));
}

TEST(DosServices, Int21TableRows) {
  struct Row {
    uint8_t ah;
    const char* name;
  };
  const Row kernel[] = {
      {0x00, "terminate"},    {0x01, "read_echo"},     {0x02, "write_char"},
      {0x05, "print_char"},   {0x06, "direct_io"},     {0x07, "read_raw"},
      {0x08, "read_raw"},     {0x09, "write_string"},  {0x0A, "read_line"},
      {0x0B, "input_status"}, {0x0C, "flush_and_read"}, {0x0E, "select_drive"},
      {0x19, "current_drive"}, {0x1A, "set_dta"},      {0x25, "set_vector"},
      {0x2A, "get_date"},     {0x2B, "set_clock"},     {0x2C, "get_time"},
      {0x2D, "set_clock"},    {0x2F, "get_dta"},       {0x30, "version"},
      {0x31, "keep"},         {0x33, "break_flag"},    {0x35, "get_vector"},
      {0x37, "switch_char"},  {0x48, "alloc"},         {0x49, "free"},
      {0x4A, "resize"},       {0x4B, "exec"},          {0x4C, "exit"},
      {0x4D, "child_code"},   {0x50, "set_psp"},       {0x51, "get_psp"},
      {0x62, "get_psp"}};
  const Row files[] = {{0x29, "parse_name"}, {0x39, "mkdir_rmdir"}, {0x3A, "mkdir_rmdir"},
                       {0x3B, "chdir"},      {0x3C, "create_open"}, {0x3D, "create_open"},
                       {0x3E, "close"},      {0x3F, "read_write"},  {0x40, "read_write"},
                       {0x41, "delete"},     {0x42, "seek"},        {0x43, "attributes"},
                       {0x44, "ioctl"},      {0x45, "dup"},         {0x46, "dup"},
                       {0x47, "get_cwd"},    {0x4E, "find_first"},  {0x4F, "find_next"},
                       {0x56, "rename"},     {0x57, "file_time"}};
  // Compares the rows in order, so moving a row fails as well as changing one. The size check has
  // to come first: it leaves the lambda on a mismatch, before the loop can index past the end of
  // the shorter table.
  auto pin = [](std::span<const DosFunction> got, const Row* want, size_t n) {
    ASSERT_EQ(got.size(), n);
    for (size_t i = 0; i < n; ++i) {
      EXPECT_EQ(got[i].ah, want[i].ah) << want[i].name;
      EXPECT_STREQ(got[i].name, want[i].name);
      EXPECT_NE(got[i].handler, nullptr);
    }
  };
  pin(dos_kernel_functions(), kernel, std::size(kernel));
  pin(dos_file_functions(), files, std::size(files));
  // No function is in both lists; one in neither answers carry set, AX 1.
  for (auto& k : dos_kernel_functions())
    for (auto& f : dos_file_functions()) EXPECT_NE(k.ah, f.ah);
  auto m = boot();
  for (uint16_t ah : {0x03, 0x5F, 0x6C, 0xFF}) {
    Regs r;
    r.ax = uint16_t(ah << 8);
    int_call(*m, 0x21, r);
    EXPECT_TRUE(r.carry()) << ah;
    EXPECT_EQ(r.ax, 1) << ah;
  }
}

TEST(DosServices, ParseFileNameStopsInASegmentWithoutAnEnd) {
  // A segment of letters (or of blanks) holds no end of a name: the scan ends all the same.
  for (uint8_t fill : {uint8_t('A'), uint8_t(' ')}) {
    auto m = boot();
    // Fills the whole 64 KB segment, so an offset that wraps round meets the same bytes again. The
    // FCB is put at 6000h, outside the filled range.
    far_fill(*m, FarPtr(0x4000, 0), fill, 0x10000);
    Regs r;
    r.ax = 0x2901;
    r.ds = 0x4000;
    r.es = 0x6000;
    int_call(*m, 0x21, r);
    EXPECT_FALSE(r.carry());
    EXPECT_EQ(far_read(*m, FarPtr(0x6000, 1), 8), fill == 'A' ? "AAAAAAAA" : "        ");
  }
}

TEST_F(Files, APathLongerThanDosTakesIsRefusedNotCut) {
  // More than 127 characters is "path not found" for every call, never a file made or found
  // under the name cut to the limit (here it would be AAAAAAAA in the drive's root).
  const std::string over = "SUB\\" + std::string(200, 'A');
  for (uint8_t ah : {0x3C, 0x3D, 0x41, 0x43, 0x4E}) {
    far_write(*m, FarPtr(0x4000, 0), over + '\0');
    Regs r;
    r.ax = uint16_t(ah << 8);
    r.ds = 0x4000;
    r.dx = 0;
    int_call(*m, 0x21, r);
    EXPECT_TRUE(r.carry()) << std::hex << int(ah);
    EXPECT_EQ(r.ax, 3) << std::hex << int(ah);
  }
  // Six files in the root and one in SUB make seven. A call that worked on a shortened name could
  // have made a file, and the count would then be higher.
  int files = 0;
  for (auto& e : std::filesystem::recursive_directory_iterator(dir)) files += e.is_regular_file();
  EXPECT_EQ(files, 7);
}
