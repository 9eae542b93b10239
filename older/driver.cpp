// Options, run set-up, break handling and child processes of galliard.
#include "older/driver.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "older/command.h"
#include "older/console.h"
#include "older/dictionary.h"
#include "older/files.h"
#include "older/messages.h"
#include "older/tokenizer.h"

// Prepares a run, carries it out and ends it, and stands between the interpreter and the operating
// system. parseOptions fills the global settings that runMain then reads, so options count only if
// they are parsed first. runMain resets the shared state, takes over SIGINT, runs the command and
// undoes the set-up. The handler and execProgram share one saved signal action, which has to be
// put back before a child starts and taken again afterwards. The default host hooks sit in a
// replaceable table, and endRun either throws to a registered catcher or exits the process.
extern char** environ;

Settings settings;
const char versionText[] = "GALLIARD 0.55 23 June 1987";

// True exactly while savedInterrupt holds the action to put back. Without it, a second
// setBreakVectors would save galliard's own handler as the earlier one.
static bool vectorsInstalled = false;
static struct sigaction savedInterrupt;

void parseOptions(char marker, std::string& commandLine, bool* uninstall) {
  const char pair[] = {marker, marker, '\0'};
  size_t at = commandLine.find(pair);
  settings.tokenizeOnly = false;
  if (at == std::string::npos) return;
  std::string whole = commandLine;
  std::string options = commandLine.substr(at + 2);
  commandLine.resize(at);  // the command ends before the options
  size_t i = 0;
  while (i < options.size()) {
    if (options[i] == ' ') {
      ++i;
      continue;
    }
    if (uninstall && i + 2 == options.size() && options[i] == '/' &&
        (options[i + 1] == 'u' || options[i + 1] == 'U')) {
      *uninstall = true;
      return;
    }
    // An item: an optional whole number, then one letter.
    long n = 0;
    bool number = false, tooBig = false;
    while (i < options.size() && options[i] >= '0' && options[i] <= '9') {
      n = n * 10 + (options[i++] - '0');
      number = true;
      // Clamping after each digit keeps n from overflowing however many digits follow, while
      // tooBig remembers that the item must be refused.
      if (n > 65535) tooBig = true, n = 65535;  // the settings are 16-bit words
    }
    char letter = i < options.size() ? options[i++] : '\0';
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    bool needsNumber = letter == 'f' || letter == 'k' || letter == 'r';
    // The letter c counts only as the very last character: "f8 c" is taken, but "c f8" or a blank
    // behind the c is refused.
    bool good = !tooBig && (needsNumber ? number && n != 0 : letter == 'c' && i == options.size());
    if (!good) {
      commandLine = whole;  // the options stay part of the command
      return;
    }
    switch (letter) {
      case 'c': settings.tokenizeOnly = true; break;
      case 'f': settings.fileTableSize = static_cast<int>(n); break;
      // The cap keeps the size below 64K: k100 gives 63 * 1024 = 64512 bytes.
      case 'k': settings.residentHeapBytes = static_cast<int>(n < 63 ? n : 63) * 1024; break;
      case 'r':
        // A smaller length is accepted as an item but changes nothing: r100 leaves the current
        // value.
        if (n >= 132) settings.lineBufferLength = static_cast<int>(n);
        break;
    }
  }
}

int runMain(std::string commandLine) {
  sourceLine = -1;
  resetDictionary();
  numericSettings = NumSettings{};
  numInit(numericSettings, 9);
  breakPending = 0;
  setBreakVectors();
  try {
    readBuffer.assign(static_cast<size_t>(settings.lineBufferLength) + 2, '\0');
  } catch (const std::bad_alloc&) { noMemory("Readbuf"); }
  initFiles();
  int rc = doCommand(std::move(commandLine));
  closeAllFiles();
  resetBreakVectors();
  return rc;
}

static void breakHandler(int) { breakPending = 1; }

void setBreakVectors() {
  if (vectorsInstalled) return;
  struct sigaction action {};
  action.sa_handler = breakHandler;
  sigemptyset(&action.sa_mask);
  // Restartable system calls resume after an interrupt instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  if (sigaction(SIGINT, &action, &savedInterrupt) == 0) vectorsInstalled = true;
}

void resetBreakVectors() {
  if (!vectorsInstalled) return;
  vectorsInstalled = false;
  sigaction(SIGINT, &savedInterrupt, nullptr);
}

// The results are negative so that they cannot be confused with a child's exit code of 0 to 255.
static int dosError(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG: return -2;
    case EACCES:
    case EPERM:
    case ENOEXEC:
    case EISDIR: return -5;
    case ENOMEM:
    case E2BIG: return -8;
    default: return -31;  // general failure
  }
}

int execProgram(const std::string& path, const std::vector<std::string>& args) {
  // Text still buffered here would otherwise appear after the child's output.
  std::fflush(stdout);
  resetBreakVectors();  // the child runs under the handling that was there before galliard
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  if (argv.empty()) argv.push_back(const_cast<char*>(path.c_str()));
  argv.push_back(nullptr);

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  // An ignored signal stays ignored across exec, so the child must have SIGINT set back to its
  // default explicitly.
  sigaddset(&defaults, SIGINT);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
  // While the child runs, an interrupt is the child's business.
  struct sigaction ignore {
  }, before{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &before);

  pid_t pid;
  // The path is used as given, without a PATH search, and the error comes back as the result, not
  // in errno.
  int err = posix_spawn(&pid, path.c_str(), nullptr, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  int result;
  if (err != 0) {
    result = dosError(err);
  } else {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    // A child killed by a signal yields 128 plus its number, so SIGINT (2) gives 130.
    if (WIFEXITED(status))
      result = WEXITSTATUS(status);
    else
      result = (128 + WTERMSIG(status)) & 255;
  }
  // This must precede setBreakVectors, which would otherwise save the ignoring action as the one
  // to restore later.
  sigaction(SIGINT, &before, nullptr);
  setBreakVectors();
  return result;
}

int intsEnabled() { return hostHooks.intsEnabled(); }
void enableInts() { hostHooks.setInterrupts(true); }
void disableInts() { hostHooks.setInterrupts(false); }

int hostCall(int request, std::string_view, int) { return request == 1 ? 1 : -1; }
int extQuery(std::string_view) { return 0; }

namespace {

int noHost(int request, std::string_view text, int argument, char*, int) {
  return hostCall(request, text, argument);
}
// Clearing found makes externalCall go on to search for a program file.
std::optional<std::string> noExtension(const std::string&, const ArgList&, bool* found) {
  *found = false;
  return std::nullopt;
}
std::optional<std::string> processEnvironment(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  if (!value) return std::nullopt;
  return std::string(value);
}
void noStackCheck() {}
int alwaysEnabled() { return 0x200; }
void noInterruptFlag(bool) {}
void writeStandardOutput(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

}  // namespace

// The entries are positional and must follow the member order of HostHooks.
HostHooks hostHooks = {noHost,        extQuery,     noExtension,         runCommand,
                       processEnvironment, searchPath, noStackCheck, writeStandardOutput,
                       consoleByte,   alwaysEnabled, noInterruptFlag};

void noMemory(const char* what) { raiseMessage(825, what); }
void internalError(const char* what) { raiseMessage(843, what); }

void reportFatal(const JevRaise& raised) {
  std::string text = plainReport(raised);
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
  resetBreakVectors();
  endRun(1);
}

// A count, not a flag, so that leaving an inner catcher keeps an outer one in force.
static int runEndCatchers = 0;

RunEndCatch::RunEndCatch() { ++runEndCatchers; }
RunEndCatch::~RunEndCatch() { --runEndCatchers; }

void endRun(int code) {
  if (runEndCatchers > 0) throw RunEnd{code};
  std::fflush(stdout);
  std::exit(code);
}
