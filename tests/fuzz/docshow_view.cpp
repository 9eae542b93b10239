// docshow opens the input as its own program file with a document appended, and when the
// document checks out, the viewer runs a fixed script of keys over it: paging and scrolling,
// both ends, sideways, going to pages, searches forward and back, colours; then it leaves.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "docformat.h"
#include "screen.h"
#include "support.h"
#include "viewer.h"

namespace {

const std::vector<int> &Script() {
  static const std::vector<int> keys = [] {
    std::vector<int> k = {kKeyPgDn, kKeyPgDn, kKeyDown, kKeyDown, kKeyEnd,   kKeyPgUp,
                          kKeyUp,   kKeyHome, kKeyRight, kKeyRight, kKeyLeft, kKeyF4, '2',
                          kKeyEnter, kKeyF4,  '-',       '1',       kKeyEnter, kKeyF4, '9',
                          '9',       '9',     kKeyEnter, kKeyF3,    'e',      kKeyEnter,
                          kKeySpace, kKeySpace, kKeyShiftF3, 'a', kKeyBackspace, 't',
                          kKeyEnter, kKeySpace, kKeyEsc, 'f', 'b', kKeyPgDn, kKeyEnd, kKeyDown};
    return k;
  }();
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
  FuzzSetUp(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  FuzzWriteFile("DOC.EXE", data, size);
  try {
    DocFile doc;
    DocOpen(doc, "DOC.EXE");
    Screen scr;
    size_t next = 0;
    const std::vector<int> &keys = Script();
    Viewer v(doc, scr, [&](bool wait) -> int {
      if (!wait) return 0;
      return next < keys.size() ? keys[next++] : kKeyF10;
    });
    ViewerStart(v, "");
    KeyLoop(v);
  } catch (const DocError &) {
  }
  FuzzCleanUp();
  return 0;
}
