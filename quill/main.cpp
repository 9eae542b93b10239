// quill (and quill16, its real-mode build): runs a REXX program from a file, from the
// command-line words or from standard input.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "builtins/conio.h"
#include "builtins/table.h"
#include "interp/driver.h"
#include "interp/error.h"
#include "values/recpool.h"

namespace {

void Usage() {
  std::puts(
      "\nsyntax: rexx [-[trace]|-F] <filename> <args>...\n"
      "\trexx -\tto use stdin\n"
      "\trexx -F\tloop over standard input\n"
      "\t\t'linein' contains each line from stdin.\n");
#ifdef QUILL16
  std::puts("quill 2.1.0 Mar 11 2003");
#else
  std::puts("REXX_QLL R2.0.8 Feb 16 2003");
  std::puts("Maintained by the quill developers <quill-bugs@example.org>");
#endif
  std::puts("Please report bugs, errors or comments to the above address.\n");
}

// Builds that check memory free every variable at the end, so that a leak still shows.
#ifdef QUILL_CHECKALLOC
constexpr bool kCheckedMemory = true;
#else
constexpr bool kCheckedMemory = kRecordsFromHeap;
#endif

const char *programname = "<STDIN>";  // for a report after the run
int outputerror = 0;  // why standard output could not be written, once known

// Writes what the program left in standard output's buffer, noting why when that fails.
void FlushOutput() {
  errno = 0;
  if (std::fflush(stdout) != 0 && outputerror == 0) outputerror = errno ? errno : EIO;
}

int Main(int argc, char **argv) {
  RxOpenBuiltins();
  RxInitialize(argv[0]);
#ifndef QUILL16
  RxConIOInitialize();  // the real-mode build has no console functions
#endif
  // The process ends after the run: a program's million variables need not be freed one by one.
  RxFreeMainScope = kCheckedMemory;
  Ltemp program, args, trace;
  bool hastrace = false, programmode = false, wrapper = false;
  int first = 1;  // the first word that is not an option
  const char *word = argv[1];
  if (word[0] == '-') {
    first = 2;
    if (word[1] == '\0') {
      programmode = true;
    } else if (word[1] == 'F') {
      programmode = wrapper = true;
    } else {
      Lscpy(trace, word + 1);
      hastrace = true;
    }
  } else if (word[0] == '?' || word[0] == '!') {
    first = 2;
    Lscpy(trace, word);
    hastrace = true;
  }
  const Lstr *traceopt = hastrace ? trace.get() : nullptr;
  int rc;
  if (first >= argc || programmode) {
    if (first < argc) {
      RxWordsProgram(program, argv + first, argc - first, wrapper);
    } else {
      if (RxReadSource(stdin, program) == RxSource::TooLarge) {
        RxRunError("<STDIN>", 5, 0);
        RxFinalize();
        return 5;
      }
    }
    rc = RxRun(nullptr, program, args, traceopt, nullptr);
  } else {
    for (int i = first + 1; i < argc; i++) {
      if (i > first + 1) Lcat(args, " ");
      Lcat(args, argv[i]);
    }
    programname = argv[first];
    rc = RxRun(argv[first], nullptr, args, traceopt, nullptr);
  }
  FlushOutput();  // before the streams are closed, so that a failure's reason is still known
  RxFinalize();
  return rc;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    Usage();
    return 0;
  }
  int rc;
  try {
    rc = Main(argc, argv);
  } catch (const RxJump &) {
    rc = RxReturnCode;  // an error outside any run (start-up ran out of memory)
  }
  // Output that could not be written is a failure even when the program ended well.
  FlushOutput();
  if (outputerror != 0 || std::ferror(stdout)) {
    int failure = outputerror ? outputerror : EIO;
    Ltemp what;
    Lscpy(what, "standard output: ");
    Lcat(what, std::strerror(failure));
    RxRunError(programname, 48, 1, {what.get()});
    if ((rc & 0xFF) == 0) rc = 48;
  }
  return rc & 0xFF;
}
