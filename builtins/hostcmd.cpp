// Host commands, queue redirection and external functions.
//
// The command processor is COMSPEC when set, else /bin/sh, run with -c. Redirection goes
// through temporary files made with mkstemp in the directory named by TEMP (else TMPDIR, else
// /tmp), removed after use. Standard output is flushed before a child runs.
#include "builtins/hostcmd.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "builtins/handlers.h"
#include "builtins/table.h"
#include "interp/conditions.h"
#include "interp/dataqueue.h"
#include "interp/driver.h"
#include "interp/frames.h"
#include "interp/literals.h"
#include "interp/trace.h"
#include "interp/variables.h"
#include "values/arith.h"
#include "values/number.h"
#include "values/stream.h"

namespace {

std::string Text(const Lstr *v) {
  Lview t(v);
  return std::string(t.p, t.n);
}

// A unique temporary file, created by make() and open for reading and writing; removed when
// the record ends.
struct TempFile {
  std::string path;
  int fd = -1;
  bool make() {
    const char *dir = std::getenv("TEMP");
    if (!dir || !*dir) dir = std::getenv("TMPDIR");
    if (!dir || !*dir) dir = "/tmp";
    path = dir;
    if (path.back() != '/') path += '/';
    path += "OXXXXXX";
    std::vector<char> name(path.begin(), path.end());
    name.push_back('\0');
    fd = mkstemp(name.data());
    if (fd >= 0) path = name.data();
    return fd >= 0;
  }
  ~TempFile() {
    if (fd >= 0) {
      close(fd);
      unlink(path.c_str());
    }
  }
  TempFile() = default;
  TempFile(const TempFile &) = delete;
  TempFile &operator=(const TempFile &) = delete;
};

// One standard descriptor pointed at another file while a command runs, restored after.
struct Redirect {
  int target;
  int saved = -1;
  Redirect(int to, int fd) : target(to) {
    saved = dup(target);
    if (saved >= 0 && dup2(fd, target) < 0) {
      close(saved);
      saved = -1;
    }
  }
  bool ok() const { return saved >= 0; }
  void restore() {
    if (saved < 0) return;
    dup2(saved, target);
    close(saved);
    saved = -1;
  }
  ~Redirect() { restore(); }
  Redirect(const Redirect &) = delete;
  Redirect &operator=(const Redirect &) = delete;
};

// Runs the text through the command processor; its exit code, 128 + the signal that ended
// it, or -1 when no process could be started.
int RunCommand(const std::string &command) {
#ifdef QUILL16
  return systemx(command.c_str());  // the real-mode build's own launcher
#else
  std::fflush(stdout);
  std::fflush(stderr);
  if (LTerminalLineMode) LTerminalLineMode();  // the command gets the terminal as it was
  const char *shell = std::getenv("COMSPEC");
  if (!shell || !*shell) shell = "/bin/sh";
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    execl(shell, shell, "-c", command.c_str(), static_cast<char *>(nullptr));
    _exit(127);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
#endif
}

bool EndsWith(const std::string &s, size_t from, const char *word) {
  const std::string w(word);
  return s.size() - from >= w.size() && s.compare(s.size() - w.size(), w.size(), w) == 0;
}

}  // namespace

void chkcmd4stack(Lstr *command, int *input, int *output) {
  *input = 0;
  *output = 0;
  if (command->type != LSTRING) L2str(command);
  if (command->len < 7) return;
  std::string upper = Text(command);
  for (char &c : upper) c = static_cast<char>(l2u[static_cast<unsigned char>(c)]);
  size_t from = 0;
  if (upper.compare(0, 6, "STACK>") == 0) {
    *input = 1;
    from = 6;
  }
  // The output marker must lie wholly behind the input marker: "STACK>FIFO" is the command
  // FIFO with queue input, never a cut past the text's start.
  size_t cut = 0;
  if (EndsWith(upper, from, "STACK")) {
    *output = 1;
    cut = 6;
  } else if (EndsWith(upper, from, "FIFO")) {
    *output = 1;
    cut = 5;
  } else if (EndsWith(upper, from, "LIFO")) {
    *output = 2;
    cut = 5;
  }
  if (*output) {
    if (upper.size() - from < cut) {
      *output = 0;
    } else {
      const char before = upper[upper.size() - cut];
      if (before != '(' && before != '>') *output = 0;
    }
  }
  std::string text = Text(command);
  if (*output) text.resize(text.size() - cut);
  if (*input) text.erase(0, 6);
  Lbcpy(command, text.data(), text.size());
}

int RxRedirectCmd(Lstr *command, int input, int output, Lstr *result) {
  TempFile in, out;
  Redirect *stdinRedirect = nullptr;
  Redirect *stdoutRedirect = nullptr;
  struct Holder {
    Redirect *&a, *&b;
    ~Holder() {
      delete a;
      delete b;
    }
  } holder{stdinRedirect, stdoutRedirect};
  // Everything buffered goes out before a descriptor is redirected, so that no earlier output
  // lands in a command's capture file.
  std::fflush(nullptr);
  if (input && in.make()) {
    const int fd = dup(in.fd);
    FILE *f = fd >= 0 ? fdopen(fd, "w") : nullptr;
    if (!f && fd >= 0) close(fd);
    if (f) {
      // The top buffer's lines, in the order PULL would take them.
      for (int32_t n = StackQueued(); n > 0; n--) {
        Lstr *line = PullFromStack();
        if (!line) break;
        Lwrite(f, line, true);
        _Lfree(line);
      }
      std::fclose(f);
      lseek(in.fd, 0, SEEK_SET);
      stdinRedirect = new Redirect(0, in.fd);
    }
  }
  if (output && out.make()) stdoutRedirect = new Redirect(1, out.fd);
  const int rc = RunCommand(Text(command));
  RxReturnCode = rc;
  if (stdinRedirect) stdinRedirect->restore();
  if (!stdoutRedirect || !stdoutRedirect->ok()) return rc;
  stdoutRedirect->restore();
  const int fd = dup(out.fd);
  FILE *f = fd >= 0 ? fdopen(fd, "r") : nullptr;
  if (!f) {
    if (fd >= 0) close(fd);
    return rc;
  }
  struct Closer {
    FILE *f;
    ~Closer() { std::fclose(f); }
  } closer{f};
  std::rewind(f);
  if (result) {
    Lread(f, result, -1);
    if (result->len && result->buf[result->len - 1] == '\n') result->len--;
    return rc;
  }
  for (;;) {
    Ltemp line;
    Lread(f, line, 0);
    if (line->len == 0 && std::feof(f)) break;
    Lstr *queued = QueueLineCopy(line);
    if (output == 2)
      Push2Stack(queued);
    else
      Queue2Stack(queued);
  }
  return rc;
}

int RxExecuteCmd(const Lstr *command, const Lstr *environment) {
  Ltemp copy;
  Lstrcpy(copy, command);
  L2str(copy);
  if (!environment || Lcmp(environment, "COMMAND") == 0 || Lcmp(environment, "DOS") == 0 ||
      Lcmp(environment, "CMS") == 0 || Lstrcmp(environment, &SystemStr->key) == 0) {
    int input, output;
    chkcmd4stack(copy, &input, &output);
    RxReturnCode = RxRedirectCmd(copy, input, output, nullptr);
#ifdef QUILL16
  } else if (Lcmp(environment, "INT2E") == 0) {
    // The resident command processor takes the line as it stands and reports nothing.
    int2e(copy->buf ? copy->buf : "", copy->len);
#endif
  } else if (Lcmp(environment, "EXEC") != 0) {
    RxReturnCode = -3;
  }
  const int rc = RxReturnCode;
  RxSetSpecialVar(SPECIAL_RC, rc);
  if (rc == 0) return 0;
  const ProcFrame &f = _Proc[_rx_proc];
  if (f.trace & (TRACE_E | TRACE_N)) {
    std::fflush(stdout);
    TraceCurline(nullptr, 1);
    std::fprintf(stderr, "       +++ RC(%d) +++\n", rc);
    if (f.interactive) TraceInteractive(0);
  }
  // A trapped ERROR is raised under every trace setting, TRACE O included.
  if (_Proc[_rx_proc].traps & COND_ERROR) RxSignalCondition(COND_ERROR);
  return rc;
}
