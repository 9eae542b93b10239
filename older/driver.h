// The start of galliard and its small system layer: the interpreter options after "((",
// the set-up of one run, break handling, running a program as a child process, the
// host-callback point and the two fatal-error wrappers.
#pragma once
#include "older/state.h"
#include <csignal>
#include <optional>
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
// item leaves the whole text, options included, in the command. The resident build passes
// uninstall, which a last item "/u" sets.
void parseOptions(char marker, std::string& commandLine, bool* uninstall = nullptr);
// Sets up one run and runs the command; -2 means that no program was found.
int runMain(std::string commandLine);

void setBreakVectors();
void resetBreakVectors();

// Runs a program as a child process with the given arguments (args[0] is its name) and
// waits for it: its exit code 0-255, or the negated DOS error code when it cannot start
// (-2 file not found, -5 access denied, -8 not enough memory).
int execProgram(const std::string& path, const std::vector<std::string>& args);

// The interrupt flag the queue routines save and restore: always enabled in galliard; the
// resident build's is the machine's.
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

// ---- The points where the resident build puts its own routines ----
// galliard's own routines are the defaults. The resident build installs its replacements once
// at start-up; like the options they outlive runs.
struct HostHooks {
  // A console line for a host (requests 2 and 3, argument the line-end flag), or a keyboard
  // line from one (request 4, argument the echo flag, into buffer of size bytes): galliard has
  // no host.
  int (*hostCall)(int request, std::string_view text, int argument, char* buffer, int size);
  int (*extQuery)(std::string_view name);
  // An external function of an extension: its result, or found cleared when none knows it.
  std::optional<std::string> (*callExtension)(const std::string& name, const ArgList& args,
                                              bool* found);
  int (*runCommand)(std::string_view word, std::string_view rest);
  // The environment lookup of GETENV and of the program search: the value, or none.
  std::optional<std::string> (*getEnv)(std::string_view name);
  // The file search of the program locator (see command.h).
  bool (*searchPath)(const std::string& name, std::string& outPath, bool usePath);
  void (*checkStack)();  // at the entry of every routine
  void (*writeOut)(std::string_view text);  // console output
  int (*readByte)(bool key);  // a console byte (key: one key, at once and unseen); -1 at the end
  int (*intsEnabled)();  // the interrupt flag the queue routines save (200h when enabled)
  void (*setInterrupts)(bool on);
};
extern HostHooks hostHooks;

[[noreturn]] void noMemory(const char* what);
[[noreturn]] void internalError(const char* what);

// Ends the run after a message raised outside a running program: prints the report, takes
// the break handling down and ends the run with code 1.
[[noreturn]] void reportFatal(const JevRaise& raised);
