// The document viewer: title row, 23 text rows and a status row over the two-page cache;
// scrolling, going to a page, searching, recolouring and writing the document out.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "docformat.h"
#include "screen.h"

// Key codes: characters are positive, extended keys negative scan codes.
enum Key : int {
  kKeyBackspace = 8,
  kKeyEnter = 13,
  kKeyEsc = 27,
  kKeySpace = 32,
  kKeyF2 = -60,
  kKeyF3 = -61,
  kKeyF4 = -62,
  kKeyF10 = -68,
  kKeyHome = -71,
  kKeyUp = -72,
  kKeyPgUp = -73,
  kKeyLeft = -75,
  kKeyRight = -77,
  kKeyEnd = -79,
  kKeyDown = -80,
  kKeyPgDn = -81,
  kKeyIns = -82,
  kKeyDel = -83,
  kKeyShiftF3 = -86,
};

// Reads a key: with wait false it answers 0 when none is waiting.
using KeyReader = std::function<int(bool wait)>;

struct Viewer {
  const DocFile& doc;
  Screen& scr;
  KeyReader key;
  int adapter = 3;  // display type: 0 MDA, 1 CGA, 2 Hercules, 3 and above colour

  // Document facts.
  int N = 0, P = 0, S = 0;
  int64_t last_line = 0, Z = 2;
  // View state.
  int64_t top = 1, drawn_top = -999;
  int offset = 1;
  uint8_t text_attr = 0x07, title_attr = 0x70;
  int shown_page = -999;  // the page number shown on the title row
  // The two-page cache: slot[0] holds cache_page, slot[1] the page after it.
  PageLines slot[2];
  int cache_page = -999;
  int64_t cache_start = -999;
  std::vector<std::string> messages;  // message k at index k
  // Search state.
  std::string search_text;
  int direction = 1;
  int64_t last_match = 0;  // the line after the last match; 0: none
  int64_t match_line = 0;
  int match_col = 0;
  bool match_found = false, match_shown = false;
  // What the viewer restores when it ends.
  Screen saved;

  Viewer(const DocFile& d, Screen& s, KeyReader k) : doc(d), scr(s), key(std::move(k)) {}
};

// Sets the viewer up for the command line and draws the first screen.
void ViewerStart(Viewer& v, const std::string& command_line);
// Runs the key loop until the user leaves; restores the screen and returns the exit code.
int KeyLoop(Viewer& v);

// The pieces the key loop uses, open for tests.
std::string GetMessage(const Viewer& v, int k, const std::string& insert = "");
void WritePages(Viewer& v, int first, int last, const std::string& destination);
std::string VisibleText(const std::string& line);
