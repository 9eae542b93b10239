// docshow: shows the document appended to its own program file on the terminal.
#include <signal.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "docformat.h"
#include "terminal.h"
#include "viewer.h"

namespace {

constexpr const char* kNoDocument = "Unable to open document.\n";
constexpr const char* kDamaged = "Unable to open document.  File may have been modified.\n";

// Ends the way the signal would have ended the viewer, now that the terminal is restored.
[[noreturn]] void end_by_signal(int signo) {
  signal(signo, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signo);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(signo);
  std::_Exit(128 + signo);
}

}  // namespace

int main(int argc, char** argv) {
  std::string command_line;
  for (int i = 1; i < argc; ++i) command_line += (i > 1 ? " " : "") + std::string(argv[i]);

  DocFile doc;
  try {
    DocOpen(doc, "/proc/self/exe");
  } catch (const DocError& e) {
    std::fputs(e.no_document ? kNoDocument : kDamaged, stderr);
    return 1;
  }

  Screen screen;
  Viewer viewer(doc, screen, [&screen](bool wait) { return TermKey(screen, wait); });
  TermOpen();
  try {
    ViewerStart(viewer, command_line);
    int rc = KeyLoop(viewer);
    TermClose();
    if (int err = TermOutputError()) {
      // What was shown never reached the screen: that is no success.
      std::fprintf(stderr, "docshow: standard output: %s\n", std::strerror(err));
      return 1;
    }
    return rc;
  } catch (const TermSignal& s) {
    TermClose();
    end_by_signal(s.signo);
  } catch (const DocError&) {
    // The program file changed while it was shown.
    TermClose();
    std::fputs(kDamaged, stderr);
    return 1;
  }
}
