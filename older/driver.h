// The start of galliard and its small system layer: the interpreter options after "((",
// the set-up of one run, break handling, running a program as a child process, the
// host-callback point and the two fatal-error wrappers.
#pragma once
#include "older/state.h"
#include <csignal>
#include <string>
#include <string_view>
#include <vector>

#include "older/decimal.h"
#include "older/message.h"

// Run-wide settings taken by parseOptions.
struct Settings {
  int fileTableSize = 5;  // f: FileEntry slots of the file table
  int residentHeapBytes = 24576;  // k: read only by the resident build
  int lineBufferLength = 256;  // r: length of the read buffer "Readbuf"
  bool tokenizeOnly = false;  // c: tokenize, append the image and stop
};
extern Settings settings;

extern const char versionText[];

// Cuts the options behind two marker characters off commandLine and takes them; a bad
// item leaves the whole text, options included, in the command.
void parseOptions(char marker, std::string& commandLine);
// Sets up one run and runs the command; -2 means that no program was found.
int runMain(std::string commandLine);

void setBreakVectors();
void resetBreakVectors();

// Runs a program as a child process with the given arguments (args[0] is its name) and
// waits for it: its exit code 0-255, or the negated DOS error code when it cannot start
// (-2 file not found, -5 access denied, -8 not enough memory).
int execProgram(const std::string& path, const std::vector<std::string>& args);

// The interrupt flag the queue routines save and restore: always enabled in galliard.
int intsEnabled();
void enableInts();
void disableInts();

// The host-callback point: galliard has no host, so a command (request 1) is left to
// galliard (1) and every other request is not handled (-1).
int hostCall(int request, std::string_view text, int argument);
// Whether an extension is loaded (the EXTLOADED built-in): none in galliard.
int extQuery(std::string_view name);

// Ends the run with an exit code: throws RunEnd to the caller that runs the program (one that
// holds a RunEndCatch); with none (a routine called on its own) the process ends instead.
[[noreturn]] void endRun(int code);
struct RunEndCatch {
  RunEndCatch();
  ~RunEndCatch();
  RunEndCatch(const RunEndCatch&) = delete;
  RunEndCatch& operator=(const RunEndCatch&) = delete;
};

[[noreturn]] void noMemory(const char* what);
[[noreturn]] void internalError(const char* what);

// Ends the run after a message raised outside a running program: prints the report, takes
// the break handling down and ends the run with code 1.
[[noreturn]] void reportFatal(const JevRaise& raised);
