// The simulated DOS: INT 21h and its friends, the memory-control-block chain, program
// segment prefixes, environments, EXEC and keep-resident, and files on the host file system.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace pc {

// A program of the system that runs on the machine.  Its main reads what it needs from its
// PSP (INT 21h 51h) and returns its exit code, which goes out through INT 21h 4Ch.
using ProgramMain = int (*)(Machine& m);
struct ProgramEntry {
  std::string name;  // lower case, no extension: "cursay"
  ProgramMain main = nullptr;
  uint16_t paragraphs = 0x1000;  // memory given at start, PSP included
};
std::vector<ProgramEntry>& program_table();  // COMMAND first, then the registered programs
const ProgramEntry* find_program(const std::string& name);
// The name a path runs under: "C:\\BIN\\CURSAY.EXE" is "cursay".
std::string program_name(const std::string& path);
// The simulated command processor: "-c word rest" runs the program registered as word, or
// gives the line to the host shell (COMSPEC when it names a Unix shell, else /bin/sh); no
// "-c" starts the host shell itself.  Its status ends it through INT 21h 4Ch (a shell killed
// by an interrupt ends it as Ctrl-C does; another signal gives 128 + its number).
int command_main(Machine& m);
// One command line as COMMAND runs it, the environment taken from env_psp: a program of the
// machine, or the host shell. Returns the status; ctrl_c tells that an interrupt ended it.
int command_line(Machine& m, uint16_t env_psp, const std::string& line, bool& ctrl_c);
struct ProgramRegistrar {
  ProgramRegistrar(const char* name, ProgramMain main, uint16_t paragraphs = 0x1000);
};

// How a program ended; thrown by the termination services, caught by EXEC.
struct ProgramEnd {
  uint8_t code = 0;
  uint8_t type = 0;  // 0 normal, 1 Ctrl-C, 2 critical error, 3 stayed resident
};

// PSP offsets.
namespace psp {
constexpr uint16_t top = 0x02, int22 = 0x0A, int23 = 0x0E, int24 = 0x12, parent = 0x16, jft = 0x18,
                   env = 0x2C, ss_sp = 0x2E, jft_size = 0x32, jft_ptr = 0x34, fcb1 = 0x5C,
                   fcb2 = 0x6C, tail = 0x80;
}

struct OpenFile {
  enum Kind { file, con_in, con_out, con_err, nul, prn, aux } kind = file;
  int fd = -1;
  int refs = 0;
  std::string name;
};

struct Search {
  std::string dir;  // host directory
  std::string pattern;  // 11 characters, FCB style
  uint8_t attrs = 0;
  std::vector<std::string> names;  // host names of the directory, in read order
  size_t next = 0;
};

struct DosState {
  uint16_t root_psp = 0, current_psp = 0;
  uint16_t first_mcb = 0x0200;
  uint16_t memory_top = 0xA000;
  FarPtr dta;
  uint8_t version_major = 5, version_minor = 0;
  uint8_t child_code = 0, child_type = 0;
  bool break_end = false;  // the next termination is one by Ctrl-C (type 1)
  int exec_depth = 0;
  std::vector<OpenFile> sft;
  std::map<uint32_t, Search> searches;
  uint32_t next_search = 1;
  std::string drive_root;  // host directory that is C:\ .
  std::string cwd;  // current directory of C:, without drive, "" for the root
  bool host_stdin = false;  // console input from the host's standard input, not the keyboard
  std::string printer;  // bytes written to PRN
  std::string con_line;  // rest of a console line read through a handle
  int pending_scan = -1;  // second byte of an extended key read through DOS
  std::map<uint16_t, uint16_t> data_next;  // per PSP: next free offset of psp_alloc
};

void dos_init(Machine& m);

// Memory.  Each returns 0 or a DOS error (7 chain damaged, 8 not enough memory, 9 bad block).
int dos_alloc(Machine& m, uint16_t paragraphs, uint16_t owner, uint16_t& seg, uint16_t& largest);
int dos_free(Machine& m, uint16_t seg);
int dos_resize(Machine& m, uint16_t seg, uint16_t paragraphs, uint16_t& largest);
struct McbInfo {
  uint16_t seg, owner, size;
  char sig;
  std::string name;
};
std::vector<McbInfo> mcb_chain(Machine& m);  // throws MachineHalt when the chain is damaged

// A program starts with SS:SP (m.sys_stack) on a stack right above its PSP: SS is PSP + 10h
// and SP the stack's size, 4 KiB (half of what follows the PSP in a block under 8 KiB + 256).
// A program that keeps resident with at least 10h + SP / 16 paragraphs keeps that stack, and
// what it built there (far-called later on the recorded SS:SP, it is still in place).

// Memory for a program's own data that other programs reach by far pointer: paragraphs in
// the running program's block after its PSP and start-up stack.  Throws MachineHalt when the
// block is full.
FarPtr psp_alloc(Machine& m, uint32_t bytes);

// DS-relative data: a data segment of psp_alloc memory whose near pointers (offsets in seg)
// near_alloc hands out upward, word-aligned and zeroed.  Offset 0 is never handed out, so a
// near null can mean none.  near_alloc gives 0 when the segment is full.
struct NearHeap {
  uint16_t seg = 0;
  uint32_t next = 0, size = 0;
};
NearHeap near_heap(Machine& m, uint32_t bytes);  // 1 to 65536 bytes; MachineHalt when no room
uint16_t near_alloc(Machine& m, NearHeap& h, uint32_t bytes);

// Environment of a PSP as strings, in order.
std::vector<std::string> environment_of(Machine& m, uint16_t psp_seg);
void set_master_env(Machine& m, const std::string& name, const std::string& value);
// Command-tail words of a PSP (split at blanks and tabs, up to the carriage return).
std::vector<std::string> tail_words(Machine& m, uint16_t psp_seg);

// Runs a program of the system, or the host shell when the path names COMSPEC.  The callback
// sees the new PSP before the program starts (a caller fills in blocks there).  Returns 0 or
// the DOS error; the program's exit code and type are in m.dos->child_code and child_type.
int exec_program(Machine& m, const std::string& path, const std::string& tail,
                 const std::function<void(uint16_t psp)>& before_run = nullptr);

// DOS name rules on the host file system: a DOS path to a host path.  Returns 0 or the DOS
// error (2 file, 3 path); device is set for CON, NUL, PRN, AUX, COMn, LPTn.
int map_path(Machine& m, const std::string& dos_path, bool must_exist, std::string& host,
             std::string& device);
// FCB form of a name or pattern: 11 characters, blank padded, "*" filled with "?".
std::string fcb_name(const std::string& name);
bool fcb_match(const std::string& pattern11, const std::string& name11);

// Formatted text to a DOS handle through INT 21h AH=40h (so redirections and hooks apply).
void dos_write(Machine& m, int handle, const std::string& text);
void dos_printf(Machine& m, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// INT 21h, one row per function (AH) and its handler: the kernel's (dos.cpp) and the file
// functions (dosfiles.cpp), each in the order of their numbers.  A function in neither
// answers carry set, AX 1.
using DosHandler = void (*)(Machine& m, Regs& r);
struct DosFunction {
  uint8_t ah;
  DosHandler handler;
  const char* name;
};
std::span<const DosFunction> dos_kernel_functions();
std::span<const DosFunction> dos_file_functions();
void close_process_files(Machine& m, uint16_t psp_seg);
int console_read_byte(Machine& m);
// One key of a console line being read, keys counting those the line has taken: a line that
// never ends halts the machine.
int console_line_key(Machine& m, int& keys);

}  // namespace pc
