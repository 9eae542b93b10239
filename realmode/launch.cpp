// The command launcher of the real-mode build.
#include "realmode/launch.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/machine.h"
#include "realmode/machinefn.h"

extern char **environ;

int RxLaunchError = 0;

namespace {

constexpr size_t kTailBytes = 128;  // count byte, text and carriage return
constexpr size_t kEnvLimit = 8192;
constexpr size_t kInt2eCommand = 126;
constexpr char kSwitchChar = '-';  // the switch character of this system

// The DOS error code for why a program could not be started.
int DosError(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR: return 2;  // file not found
    case EACCES:
    case EPERM: return 5;  // access denied
    case ENOMEM:
    case E2BIG: return 8;  // not enough memory
    case ENOEXEC: return 11;  // invalid format
    default: return 1;
  }
}

// The machine's buffer of the INT 2Eh command line, allocated once.
pc::FarPtr Int2eBuffer(pc::Machine &m) {
  static uint16_t segment = 0;
  if (!segment) {
    uint16_t largest = 0;
    if (pc::dos_alloc(m, (kTailBytes + 15) / 16, m.dos->current_psp, segment, largest) != 0)
      segment = 0;
  }
  return pc::FarPtr(segment, 0);
}

}  // namespace

char *build_envblock(char *const *strings, const char *path, char **allocation) {
  *allocation = nullptr;
  size_t size = 0;
  if (strings && strings[0] && strings[0][0]) {
    for (char *const *s = strings; *s && **s; s++) size += std::strlen(*s) + 1;
  } else {
    size = 1;
  }
  size += 1;
  if (path) size += std::strlen(path) + 3;
  if (size >= kEnvLimit) return nullptr;
  char *memory = static_cast<char *>(std::malloc(size + 15));
  if (!memory) return nullptr;
  *allocation = memory;
  auto at = reinterpret_cast<uintptr_t>(memory);
  char *block = memory + ((16 - at % 16) % 16);
  char *p = block;
  if (strings && strings[0] && strings[0][0]) {
    for (char *const *s = strings; *s && **s; s++) {
      const size_t n = std::strlen(*s) + 1;
      std::memcpy(p, *s, n);
      p += n;
    }
  } else {
    *p++ = '\0';
  }
  *p++ = '\0';
  if (path) {
    *p++ = 1;
    *p++ = 0;
    std::strcpy(p, path);
  }
  return block;
}

int _spawnx(const char *path, const unsigned char *tail, const char *envblock) {
  // The tail is the switch word and, after one blank, the command.
  const std::string text(reinterpret_cast<const char *>(tail) + 1, tail[0]);
  std::string switchword = text, command;
  if (const size_t blank = text.find(' '); blank != std::string::npos) {
    switchword = text.substr(0, blank);
    command = text.substr(blank + 1);
  }
  std::vector<char *> env;
  for (const char *s = envblock; *s; s += std::strlen(s) + 1) env.push_back(const_cast<char *>(s));
  env.push_back(nullptr);
  std::vector<char *> argv{const_cast<char *>(path)};
  if (!text.empty()) argv.push_back(switchword.data());
  if (text.find(' ') != std::string::npos) argv.push_back(command.data());
  argv.push_back(nullptr);
  pid_t pid;
  const int err = posix_spawn(&pid, path, nullptr, nullptr, argv.data(), env.data());
  if (err != 0) return DosError(err);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return DosError(errno);
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // Ctrl-C is termination type 1; any other signal counts as a critical error, type 2.
  if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGINT ? 256 : 512;
  return 512;
}

int systemx(const char *command) {
  const char *comspec = std::getenv("COMSPEC");
  if (!comspec || !*comspec) comspec = "/bin/sh";
  const size_t length = std::strlen(command);
  if (length + 5 > kTailBytes) {
    RxLaunchError = 20;
    return -1;
  }
  // An empty command keeps its switch too: the command processor runs nothing, rather than
  // start as a shell of its own that would take this program's standard input as commands.
  unsigned char tail[kTailBytes];
  tail[0] = static_cast<unsigned char>(length + 3);
  tail[1] = kSwitchChar;
  tail[2] = 'c';
  tail[3] = ' ';
  std::memcpy(tail + 4, command, length);
  tail[4 + length] = '\r';
  char *allocation = nullptr;
  const char *block = build_envblock(environ, comspec, &allocation);
  if (!block) {
    RxLaunchError = 8;
    return -1;
  }
  std::fflush(nullptr);
  const int rc = _spawnx(comspec, tail, block);
  std::free(allocation);
  return rc;
}

void int2e(const char *command, size_t length) {
  if (length > kInt2eCommand) return;
  pc::Machine &m = RxMachine();
  const pc::FarPtr line = Int2eBuffer(m);
  if (line.null()) return;
  pc::wr8(m, line, static_cast<uint8_t>(length));
  pc::far_write(m, line + 1, command, static_cast<uint32_t>(length));
  pc::wr8(m, line + 1 + static_cast<uint32_t>(length), '\r');
  std::fflush(nullptr);
  pc::Regs r;
  r.ds = line.seg;
  r.si = line.off;
  try {
    pc::int_call(m, 0x2E, r);
  } catch (const std::exception &) {
    // The resident command processor reports nothing, not even its own failure.
  }
  std::fflush(nullptr);
}
