// PANELKIT: a window function package that stays resident in the resident REXX.  This header
// holds the package's state, the layout of its data segment, the function table and the
// routines of installation, call dispatch and the work area.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/machine.h"

namespace panelkit {

using pc::FarPtr;
using pc::Machine;
using pc::RegBlock;

// The program's memory: PSP, then the code segment with the two far entries, then the data
// segment.  Offsets in the data segment:
constexpr uint16_t kCodeParagraphs = 0x10;  // code segment = PSP + 10h, data segment = PSP + 20h
constexpr uint16_t kEntryOffset = 0x0000, kDispatchOffset = 0x0010;
namespace dseg {
constexpr uint16_t saved = 0x10;  // saved data segment, then ES, CS, SS and DS at start
constexpr uint16_t status = 0x1A;  // the call-status word handed to the resident REXX
constexpr uint16_t busy = 0x1C;  // set while a call runs
constexpr uint16_t work_record = 0x20;  // EMS handle, page count, in-use flag, version, name
constexpr uint16_t call_copy = 0x30;  // the copy of the caller's call block
constexpr uint16_t name = 0x60;  // the function name, NUL-terminated
constexpr uint16_t result = 0x80;  // the result text buffer
constexpr uint16_t result_size = 258;
constexpr uint16_t cell = 0x184;  // one screen cell on its way out
constexpr uint16_t answer = 0x188;  // the answer of a one-line read, 257 bytes
constexpr uint16_t stack_bottom = 0x400;  // the stack lies in the data segment, below the heap
constexpr uint16_t stack_top = 0x1200;
constexpr uint16_t startup_frame = 0x40;  // what the start-up code holds on the stack
constexpr uint16_t near_heap_end = 0x1A01;  // the run-time library's near heap ends here
}  // namespace dseg
namespace wrec {
constexpr uint16_t handle = 0, pages = 2, in_use = 4, version = 6, name = 7, size = 15;
}

// The registration block, the caller's call block and one argument of a call.
namespace pkgblk {
constexpr uint16_t name = 4, entry = 0x0F, dispatcher = 0x13, data_seg = 0x17, stack_seg = 0x19,
                   stack_ptr = 0x1B, status_ptr = 0x25, size = 53;
}
namespace callblk {
constexpr uint16_t args = 0, count = 4, result = 16, result_len = 20, name = 24, name_len = 28,
                   size = 48;
}
namespace callarg {
constexpr uint16_t text = 0, len = 4, size = 8;
}

// Argument kinds.
constexpr uint8_t K_REQUIRED = 0x80, K_NUMBER = 0x40, K_LONG = 0x20;
constexpr int kMaxArgs = 10;
constexpr uint16_t kShortArg = 80;  // longer arguments are never copied

// Result codes of a call.
enum : uint16_t { PK_DONE = 0, PK_NO_FUNCTION = 1, PK_ARG_COUNT = 2, PK_ARG_KIND = 3 };

struct Panelkit;
using Handler = uint16_t (*)(Panelkit& pk);

struct FunctionRow {
  const char* name;  // nullptr ends the table
  uint8_t name_len, min_args, max_args;
  Handler handler;
  const uint8_t* kinds;  // one per possible argument; none for w_scroll and w_cursor
};
extern const FunctionRow kFunctions[];

// One argument of the running call.
struct ArgSlot {
  bool present = false;  // not omitted
  bool copied = false;  // text points to a copy on the package stack, NUL-terminated
  bool out_of_bounds = false;  // the caller's pointer and length leave their segment
  FarPtr text;
  uint16_t len = 0;
};

// The work area: its record lives in the data segment; the heap's bounds are here.
struct WorkArea {
  bool ems = false;
  uint16_t handle = 0, pages = 0;
  uint8_t version = 0;
  uint16_t seg = 0;  // the page frame, or the data segment
  uint32_t start = 0, end = 0, rover = 0;  // offsets in seg; end <= 65534
};

struct Panelkit {
  Machine& m;
  uint16_t psp = 0, cs = 0, ds = 0;
  uint8_t vector = 0;  // the resident REXX's interrupt
  FarPtr block;  // the registration block, on the start-up stack

  // Settings from the options, kept while resident.
  char write_mode = 0;  // 'B', 'R' or 'D'; 0 until chosen
  int display_mode = -1;  // 3 monochrome, 2 colour; -1 from the equipment list
  bool quiet = false;
  bool use_ems = true;
  uint32_t work_size = 25600;

  // The display and keyboard as found at start.
  bool ega = false, enhanced_keyboard = false;
  uint16_t video_seg = 0xB800;
  uint8_t cursor_normal[2] = {6, 7}, cursor_insert[2] = {2, 7};

  WorkArea wa;
  const FunctionRow* table = kFunctions;

  // Per call, cleared at its start.
  std::array<ArgSlot, kMaxArgs> args{};
  int argc = 0;
  FarPtr call_args;  // the copy of the caller's argument array on the package stack
  int32_t result_override = -1;  // an explicit result length, or -1
  bool result_in_dos = false;
  FarPtr result_block;
  uint16_t code = 0;
  int rows = 25, cols = 80;

  // The window table (handles 1 to 50).
  std::array<FarPtr, 50> windows{};
  int open_windows = 0;

  Panelkit(Machine& mm, uint16_t p) : m(mm), psp(p) {}
  FarPtr data(uint16_t off) const { return FarPtr(ds, off); }
};

constexpr const char* panelkit_key = "panelkit";

// ---- installation (install.cpp) ---------------------------------------------------------------
int panelkit_main(Machine& m);
void parse_options(Panelkit& pk, const std::string& text);
[[noreturn]] void fatal_error(Panelkit& pk, int number, const std::string& text);
void go_resident(Panelkit& pk);
void display_setup(Panelkit& pk);
bool ega_present(Panelkit& pk);

// ---- calls (dispatch.cpp) ---------------------------------------------------------------------
void pkg_entry(Panelkit& pk, pc::Regs& r);
uint16_t pkg_dispatch(Panelkit& pk, FarPtr call_block, pc::Regs& stack);
int find_function(Panelkit& pk, const std::string& name);
int check_args(Panelkit& pk, const uint8_t* kinds);
bool whole_number(Machine& m, FarPtr text, uint16_t len);
void close_all_windows(Panelkit& pk);
// True when n bytes from p stay inside p's segment and the memory image.
bool fits(FarPtr p, uint32_t n);
// The handler's view of its call.
std::string arg_text(Panelkit& pk, int i);
void set_result(Panelkit& pk, const std::string& text);  // into the result buffer
void set_result_bytes(Panelkit& pk, const std::string& bytes);  // with an explicit length
void set_result_block(Panelkit& pk, FarPtr block, uint16_t len);  // a DOS block of its own

// ---- the work area (workarea.cpp) -------------------------------------------------------------
int ems_present(Panelkit& pk);
uint8_t ems_call(Panelkit& pk, uint8_t function, const RegBlock& in, RegBlock& out);
uint8_t ems_map_all(Panelkit& pk);
void alloc_work_area(Panelkit& pk, uint32_t size, bool use_ems);
// The heap, on any area: first fit from the rover, coalescing free runs as it passes.
FarPtr wa_alloc(Machine& m, WorkArea& wa, uint32_t bytes);
void wa_free(Machine& m, WorkArea& wa, FarPtr p);
FarPtr wa_calloc(Machine& m, WorkArea& wa, uint32_t count, uint32_t size);
// Sets up one free block over [start, end).
void wa_init(Machine& m, WorkArea& wa, uint16_t seg, uint32_t start, uint32_t end);

}  // namespace panelkit
