// Shared pieces of the fuzz targets; see support.h.
//
// Starting a process is replaced, by the linker's --wrap, with a stand-in: fork and
// posix_spawn start nothing and give a made-up process id, whose wait reports an exit code
// 0, 1, 2, 0, ... in turn, as if a harmless command had run and written nothing. Host commands
// and external routines thus take their ordinary paths without running any program.
#include "support.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr pid_t kFakePid = 0x3FFFFFF0;
constexpr rlim_t kFileLimit = 64u << 20;  // bytes one written file may reach

std::string scratch;
int commandsRun = 0;

void (*budgetTick)(int) = nullptr;
volatile sig_atomic_t budgetTicks = 0;
timer_t budgetTimer;
bool haveTimer = false;

void OnBudget(int) {
  budgetTicks = budgetTicks + 1;
  if (budgetTick) budgetTick(budgetTicks);
}

int BudgetSignal() { return SIGRTMIN + 2; }

void RemoveTree(const std::string &dir) {
  DIR *d = opendir(dir.c_str());
  if (!d) return;
  while (dirent *e = readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    std::string path = dir + "/" + e->d_name;
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
      chmod(path.c_str(), 0700);
      RemoveTree(path);
      rmdir(path.c_str());
    } else {
      unlink(path.c_str());
    }
  }
  closedir(d);
}

void RemoveScratch() {
  if (scratch.empty()) return;
  RemoveTree(scratch);
  rmdir(scratch.c_str());
}

}  // namespace

extern "C" {
// A program may ask for values of up to 2 GB, and for many of them: here a request past 256 MB,
// or one made while the process holds 1.5 GB, fails as on a machine that has no more memory,
// and the program sees its error 5 (libFuzzer's own limit, -rss_limit_mb, stays above that).
const char *__asan_default_options() {
  return "allocator_may_return_null=1:max_allocation_size_mb=256:soft_rss_limit_mb=1536";
}

pid_t __real_waitpid(pid_t pid, int *status, int options);

pid_t __wrap_fork() { return kFakePid; }

int __wrap_posix_spawn(pid_t *pid, const char *, const posix_spawn_file_actions_t *,
                       const posix_spawnattr_t *, char *const[], char *const[]) {
  *pid = kFakePid;
  return 0;
}

pid_t __wrap_waitpid(pid_t pid, int *status, int options) {
  if (pid != kFakePid) return __real_waitpid(pid, status, options);
  if (status) *status = (commandsRun++ % 3) << 8;  // exited with 0, 1 or 2
  return kFakePid;
}
}

namespace {

// An argument naming a file or folder, made absolute; others as they are.
char *Absolute(char *arg) {
  static const char *const kPathFlags[] = {"-dict=", "-artifact_prefix=", "-exact_artifact_path=",
                                           "-features_dir=", "-merge_control_file="};
  std::string prefix, path = arg;
  if (arg[0] == '-') {
    bool names = false;
    for (const char *flag : kPathFlags) {
      if (std::strncmp(arg, flag, std::strlen(flag)) == 0) {
        prefix = flag;
        path = arg + std::strlen(flag);
        names = true;
      }
    }
    if (!names) return arg;
  }
  if (path.empty() || path[0] == '/') return arg;
  char cwd[4096];
  if (!getcwd(cwd, sizeof cwd)) return arg;
  return strdup((prefix + cwd + "/" + path).c_str());  // lives as long as the process
}

}  // namespace

void FuzzSetUp(int *argc, char ***argv) {
  for (int i = 1; argc && argv && i < *argc; i++) (*argv)[i] = Absolute((*argv)[i]);
  const char *base = std::getenv("TMPDIR");
  std::string dir = std::string(base && *base ? base : "/tmp") + "/rexxfuzz-XXXXXX";
  if (!mkdtemp(dir.data())) {
    std::perror("fuzz scratch directory");
    std::abort();
  }
  scratch = dir;
  std::atexit(RemoveScratch);
  if (chdir(scratch.c_str()) != 0) std::abort();
  setenv("TEMP", scratch.c_str(), 1);
  setenv("TMPDIR", scratch.c_str(), 1);
  int null = open("/dev/null", O_RDONLY);
  if (null >= 0) {
    dup2(null, 0);
    close(null);
  }
  struct rlimit limit = {kFileLimit, kFileLimit};
  setrlimit(RLIMIT_FSIZE, &limit);
  signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
  signal(SIGPIPE, SIG_IGN);

  struct sigaction sa = {};
  sa.sa_handler = OnBudget;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(BudgetSignal(), &sa, nullptr);
  struct sigevent ev = {};
  ev.sigev_notify = SIGEV_SIGNAL;
  ev.sigev_signo = BudgetSignal();
  haveTimer = timer_create(CLOCK_PROCESS_CPUTIME_ID, &ev, &budgetTimer) == 0;
}

void FuzzWriteFile(const std::string &name, const uint8_t *data, size_t size) {
  int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) std::abort();
  size_t done = 0;
  while (done < size) {
    ssize_t n = write(fd, data + done, size - done);
    if (n <= 0) std::abort();
    done += static_cast<size_t>(n);
  }
  close(fd);
}

void FuzzCleanUp() {
  if (chdir(scratch.c_str()) != 0) {
    std::fprintf(stderr, "the input removed the scratch directory %s\n", scratch.c_str());
    std::abort();
  }
  RemoveTree(scratch);
  commandsRun = 0;
}

FuzzBudget::FuzzBudget(void (*tick)(int), int first_ms, int every_ms) {
  budgetTicks = 0;
  budgetTick = tick;
  if (!haveTimer) return;
  struct itimerspec when = {};
  when.it_value.tv_sec = first_ms / 1000;
  when.it_value.tv_nsec = (first_ms % 1000) * 1000000L;
  when.it_interval.tv_sec = every_ms / 1000;
  when.it_interval.tv_nsec = (every_ms % 1000) * 1000000L;
  timer_settime(budgetTimer, 0, &when, nullptr);
}

FuzzBudget::~FuzzBudget() {
  if (haveTimer) {
    struct itimerspec off = {};
    timer_settime(budgetTimer, 0, &off, nullptr);
  }
  budgetTick = nullptr;
}
