// The simulated command processor, COMMAND: "-c word rest" runs a program of the machine when
// one is registered under the word and hands anything else to the host shell.  Either way
// the status leaves through INT 21h 4Ch, so hooks on the vector table see it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "platform/dos.h"

namespace pc {

static std::string psp_tail(Machine& m, uint16_t psp_seg) {
  uint8_t n = std::min<uint8_t>(rd8(m, FarPtr(psp_seg, psp::tail)), 127);
  std::string t = far_read(m, FarPtr(psp_seg, psp::tail + 1), n);
  if (auto cr = t.find('\r'); cr != std::string::npos) t.resize(cr);
  return t;
}

static std::string skip_blanks(const std::string& s) {
  size_t i = s.find_first_not_of(" \t");
  return i == std::string::npos ? "" : s.substr(i);
}

// The host shell: COMSPEC of the environment when it names a Unix shell, else /bin/sh.
static std::string host_shell(Machine& m, uint16_t psp_seg) {
  for (auto& v : environment_of(m, psp_seg))
    if (v.rfind("COMSPEC=", 0) == 0 && v.size() > 9 && v[8] == '/' &&
        access(v.c_str() + 8, X_OK) == 0)
      return v.substr(8);
  return "/bin/sh";
}

// Runs the host shell (interactive when cmd is null) and waits for it.  Returns the exit code
// for DOS, and sets ctrl_c when the shell died of an interrupt.
static int run_shell(const std::string& shell, const char* cmd, bool& ctrl_c) {
  ctrl_c = false;
  fflush(stdout);
  fflush(stderr);
  pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    const char* name = strrchr(shell.c_str(), '/');
    name = name ? name + 1 : shell.c_str();
    if (cmd)
      execl(shell.c_str(), name, "-c", cmd, static_cast<char*>(nullptr));
    else
      execl(shell.c_str(), name, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) {
    ctrl_c = true;
    return 0;
  }
  // Another signal ended it: the code a Unix shell reports for it.
  return WIFSIGNALED(status) ? (128 + WTERMSIG(status)) & 0xFF : 255;
}

int command_line(Machine& m, uint16_t env_psp, const std::string& line, bool& ctrl_c) {
  std::string rest = skip_blanks(line);
  ctrl_c = false;
  size_t end = rest.find_first_of(" \t");
  std::string word = rest.substr(0, end);
  if (!word.empty() && find_program(program_name(word))) {
    std::string args = end == std::string::npos ? "" : rest.substr(end);
    if (int err = exec_program(m, word, args)) {
      dos_write(m, 2, "Cannot run " + word + ": DOS error " + std::to_string(err) + "\r\n");
      return 255;
    }
    ctrl_c = m.dos->child_type == 1;
    return m.dos->child_code;
  }
  if (rest.empty()) return 0;
  int code = run_shell(host_shell(m, env_psp), rest.c_str(), ctrl_c);
  if (code < 0) {
    dos_write(m, 2, "Cannot start the host shell\r\n");
    code = 255;
  }
  return code;
}

int command_main(Machine& m) {
  uint16_t self = m.dos->current_psp;
  std::string t = skip_blanks(psp_tail(m, self));
  bool ctrl_c = false;
  int code = 0;
  if (t.size() >= 2 && (t[0] == '-' || t[0] == '/') && tolower(uint8_t(t[1])) == 'c') {
    code = command_line(m, self, t.substr(2), ctrl_c);
  } else {
    code = run_shell(host_shell(m, self), nullptr, ctrl_c);
    if (code < 0) code = 255;
  }
  if (ctrl_c) m.dos->break_end = true;  // the 4Ch below then ends it as Ctrl-C does
  return code;
}

}  // namespace pc
