// The simulated expanded-memory manager on INT 67h, with faults that tests can inject.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/machine.h"

namespace pc {

struct EmsConfig {
  uint8_t version = 0x40;  // BCD: 32h is 3.2, 40h is 4.0
  uint16_t total_pages = 64;
  uint16_t frame = 0xD000;
  uint16_t handles = 64;  // handle 0 (the system's) included
};

// A function that fails: count consecutive calls from its nth call on (counted from when the
// fault is set; nth 0: every call) return the status.  Status 0 makes the call report success
// without doing anything (a restore that restores nothing).  Every fault of a function counts
// each call; when several fire, the first set wins.
struct EmsFault {
  uint8_t function = 0, status = 0;
  unsigned nth = 0, count = 1, calls = 0;
};

struct EmsState {
  EmsConfig config;
  bool installed = false;
  uint16_t driver_seg = 0;
  uint16_t frame_seg = 0;  // the page frame in use: config.frame when last installed
  FarPtr previous_vector;
  // Faults.
  std::vector<EmsFault> faults;
  bool copying = false;  // a software manager: windows are copies, not the pages
  int stuck_page = -1;  // this byte of an expanded-memory page always reads stuck_value
  uint16_t stuck_offset = 0;
  uint8_t stuck_value = 0;
  int rom_window = -1;  // this window ignores writes
  // Pages and handles.
  std::vector<std::unique_ptr<std::array<uint8_t, 0x4000>>> pages;
  std::vector<bool> page_used;
  struct Map {
    int handle = -1;
    uint16_t logical = 0;
  };
  struct Handle {
    bool used = false;
    std::vector<uint16_t> pages;  // physical page numbers
    std::array<uint8_t, 8> name{};
    bool saved = false;
    std::array<Map, 4> save;
  };
  std::vector<Handle> handle_table;
  std::array<Map, 4> windows;
  std::array<bool, 4> dirty{};  // a copying manager's window written since it was loaded
};

// Installs the manager (its driver header with "EMMXXXX0" and the INT 67h vector); again
// after a change of configuration, which starts it afresh.  Removing restores the vector.
void ems_install(Machine& m);
void ems_remove(Machine& m);

}  // namespace pc
