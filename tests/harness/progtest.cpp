// Table driver for program tests: runs each case of a .t file and compares its output.
//
// A table holds cases. A case starts with "=== <name>"; the lines up to the first
// "--- " line are the program text, written to a file in a fresh directory. Sections:
//   --- args <shell words>    command-line words after the executable (default: the file name)
//   --- name <file>           file name of the program (default from --file)
//   --- env NAME=value        environment for the run (repeatable)
//   --- rc <n>                expected exit code, 0 to 255 (default 0)
//   --- timeout <seconds>     a run longer than this fails, 1 to 3600 (default 30)
//   --- stdin [flags]         standard input (default: empty)
//   --- stdout [flags]        expected standard output (default: empty)
//   --- stderr [flags]        expected standard error (default: empty)
//   --- file <name> [flags]   a fixture file written before the run
//   --- expect <name> [flags] a file whose contents are checked after the run
//   --- append <file>         the text of a file beside the table, added to the end of the program
//                             (a fixture that several cases share)
//   --- repeat <n> <line>     n copies of the line, added to the block being written (a program
//                             too long to read is written by its pattern)
// Block flags: "nonl" drops the last line feed; "esc" reads \xHH, \r, \t, \n and \\ escapes.
// The program text itself takes "--- program [flags]" when it needs flags.
// Row form: a program line may carry its expected output beside it in a comment
// "/* expect: <line> */" (one comment per output line, in the order the lines are written); a
// case with such comments has no "--- stdout" block, and a mismatch names the table line.
// In expected text, "$DIR" stands for the case's directory.  Lines before the first case
// are comments; blank lines at the end of a case separate it from the next and are dropped.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "escapes.h"

namespace fs = std::filesystem;

namespace {

struct Block {
  std::string name;  // file name for file/expect blocks
  std::string text;
  bool present = false;
};

// An expected output line written beside the program line that writes it.
struct Row {
  int line;  // of the table
  std::string text;
};

struct Case {
  std::string title;
  int line = 0;
  std::vector<Row> rows;
  Block program, stdin_, stdout_, stderr_;
  std::vector<Block> files, expects;
  std::string args;
  bool has_args = false;
  std::string progname;
  std::vector<std::string> env;
  int rc = 0;
  int timeout = 30;
};

std::vector<std::string> words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> w;
  std::string x;
  while (in >> x) w.push_back(x);
  return w;
}

// Reads the table into cases; a block's lines are collected until the next marker line.
std::vector<Case> parse(const std::string& path, const std::string& default_name) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "progtest: cannot open " << path << "\n";
    std::exit(2);
  }
  std::vector<Case> cases;
  std::string line;
  int lineno = 0;
  Block* cur = nullptr;
  bool nonl = false, esc = false;
  // Blank lines that separate one case from the next belong to neither; a block that must
  // end in an empty line is followed by another section line.
  auto close_block = [&](bool case_end = false) {
    if (!cur) return;
    if (case_end)
      while (cur->text.size() >= 2 && cur->text.compare(cur->text.size() - 2, 2, "\n\n") == 0)
        cur->text.pop_back();
    if (case_end && cur->text == "\n") cur->text.clear();
    if (nonl && !cur->text.empty() && cur->text.back() == '\n') cur->text.pop_back();
    if (esc) cur->text = unescape(cur->text);
    cur = nullptr;
  };
  while (std::getline(in, line)) {
    ++lineno;
    if (line.rfind("=== ", 0) == 0 || line == "===") {
      close_block(true);
      cases.emplace_back();
      Case& c = cases.back();
      c.title = line.size() > 4 ? line.substr(4) : "";
      c.line = lineno;
      c.progname = default_name;
      cur = &c.program;
      cur->present = true;
      nonl = esc = false;
      continue;
    }
    if (cases.empty()) continue;
    Case& c = cases.back();
    if (line.rfind("--- ", 0) == 0) {
      std::vector<std::string> w = words(line.substr(4));
      if (w.empty()) {
        close_block();
        continue;
      }
      std::string kind = w[0];
      std::string rest = line.substr(4 + line.substr(4).find(kind) + kind.size());
      if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
      // These two add to the text being written and leave it open.
      if (kind == "append") {
        const fs::path fixture = fs::path(path).parent_path() / rest;
        std::ifstream f(fixture, std::ios::binary);
        if (!f) {
          std::cerr << path << ":" << lineno << ": cannot read " << fixture.string() << "\n";
          std::exit(2);
        }
        std::ostringstream text;
        text << f.rdbuf();
        c.program.text += text.str();
        continue;
      }
      if (kind == "repeat") {
        std::istringstream r(rest);
        int n = -1;
        r >> n;
        if (!cur || n < 0) {
          std::cerr << path << ":" << lineno << ": repeat needs a count inside a block\n";
          std::exit(2);
        }
        std::string text;
        std::getline(r >> std::ws, text);
        for (int i = 0; i < n; i++) cur->text += text + "\n";
        continue;
      }
      close_block();
      nonl = esc = false;
      size_t first_flag = 1;
      Block* b = nullptr;
      if (kind == "args") {
        c.args = rest;
        c.has_args = true;
        continue;
      }
      if (kind == "name") {
        c.progname = rest;
        continue;
      }
      if (kind == "env") {
        c.env.push_back(rest);
        continue;
      }
      // A whole number from lo to hi, or the table is refused: a typo must not pass or crash.
      auto whole = [&](int lo, int hi) {
        std::istringstream in(rest);
        long n = 0;
        std::string more;
        if (!(in >> n) || (in >> more) || n < lo || n > hi) {
          std::cerr << path << ":" << lineno << ": " << kind << " needs a whole number from " << lo
                    << " to " << hi << ", not '" << rest << "'\n";
          std::exit(2);
        }
        return static_cast<int>(n);
      };
      if (kind == "rc") {
        c.rc = whole(0, 255);
        continue;
      }
      if (kind == "timeout") {
        c.timeout = whole(1, 3600);
        continue;
      }
      if (kind == "program") {
        c.program.text.clear();
        b = &c.program;
      } else if (kind == "stdin")
        b = &c.stdin_;
      else if (kind == "stdout")
        b = &c.stdout_;
      else if (kind == "stderr")
        b = &c.stderr_;
      else if (kind == "file" || kind == "expect") {
        if (w.size() < 2) {
          std::cerr << path << ":" << lineno << ": " << kind << " needs a file name\n";
          std::exit(2);
        }
        auto& list = kind == "file" ? c.files : c.expects;
        list.emplace_back();
        list.back().name = w[1];
        b = &list.back();
        first_flag = 2;
      } else {
        std::cerr << path << ":" << lineno << ": unknown section '" << kind << "'\n";
        std::exit(2);
      }
      for (size_t i = first_flag; i < w.size(); ++i) {
        if (w[i] == "nonl")
          nonl = true;
        else if (w[i] == "esc")
          esc = true;
      }
      b->present = true;
      cur = b;
      continue;
    }
    if (cur == &c.program) {
      static const std::string mark = "/* expect: ";
      for (size_t at = line.find(mark); at != std::string::npos; at = line.find(mark, at)) {
        at += mark.size();
        size_t end = line.find("*/", at);
        if (end == std::string::npos) break;
        std::string text = line.substr(at, end - at);
        if (!text.empty() && text.back() == ' ') text.pop_back();
        c.rows.push_back({lineno, text});
      }
    }
    if (cur) cur->text += line + "\n";
  }
  close_block(true);
  for (const Case& c : cases) {
    if (!c.rows.empty() && c.stdout_.present) {
      std::cerr << path << ":" << c.line << ": a case with expect comments has no stdout block\n";
      std::exit(2);
    }
  }
  return cases;
}

bool write_file(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string replace_all(std::string s, const std::string& from, const std::string& to) {
  if (from.empty()) return s;
  size_t pos = 0;
  while ((pos = s.find(from, pos)) != std::string::npos) {
    s.replace(pos, from.size(), to);
    pos += to.size();
  }
  return s;
}

// Shows both texts with visible line ends so that a missing newline or a CR is seen.
void show_diff(const std::string& what, const std::string& want, const std::string& got) {
  auto visible = [](const std::string& s) {
    std::string o;
    for (unsigned char ch : s) {
      if (ch == '\n')
        o += "$\n";
      else if (ch == '\r')
        o += "\\r";
      else if (ch < 32 && ch != '\t') {
        char b[8];
        snprintf(b, sizeof b, "\\x%02X", ch);
        o += b;
      } else
        o += static_cast<char>(ch);
    }
    if (!s.empty() && s.back() != '\n') o += "\n";
    return o;
  };
  std::cerr << "  " << what << " expected:\n"
            << visible(want) << "  " << what << " got:\n"
            << visible(got);
}

struct Options {
  std::string exe;
  std::string default_name = "prog.rex";
  std::vector<std::string> env;
  std::string only;
  std::vector<std::string> skip;  // cases left out by title
};

bool run_case(const Options& opt, const std::string& table, const Case& c) {
  char tmpl[] = "/tmp/progtest.XXXXXX";
  char* d = mkdtemp(tmpl);
  if (!d) {
    perror("mkdtemp");
    return false;
  }
  fs::path dir = fs::canonical(d);
  write_file(dir / c.progname, c.program.text);
  for (const Block& f : c.files) {
    fs::create_directories((dir / f.name).parent_path());
    write_file(dir / f.name, f.text);
  }
  write_file(dir / ".stdin", c.stdin_.text);

  std::string args = c.has_args ? c.args : c.progname;
  std::string cmd = "exec \"$EXE\" " + args + " <.stdin >.stdout 2>.stderr";
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    setenv("EXE", opt.exe.c_str(), 1);
    setenv("BINDIR", fs::path(opt.exe).parent_path().c_str(), 1);
    for (const auto& e : opt.env) putenv(strdup(e.c_str()));
    for (const auto& e : c.env) putenv(strdup(e.c_str()));
    setpgid(0, 0);
    execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  bool timed_out = false;
  auto start = std::chrono::steady_clock::now();
  for (;;) {
    pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) break;
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(c.timeout)) {
      kill(-pid, SIGKILL);
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      timed_out = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  int rc = WIFEXITED(status) ? WEXITSTATUS(status)
                             : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);

  std::string where = table + ":" + std::to_string(c.line) + " [" + c.title + "]";
  bool ok = true;
  auto fail_head = [&]() {
    if (ok) std::cerr << "FAIL " << where << "\n";
    ok = false;
  };
  std::string dirs = dir.string();
  auto check = [&](const std::string& what, const std::string& want, const std::string& got_raw) {
    std::string got = replace_all(got_raw, dirs, "$DIR");
    if (want != got) {
      fail_head();
      show_diff(what, want, got);
    }
  };
  if (timed_out) {
    fail_head();
    std::cerr << "  timed out after " << c.timeout << " s\n";
  }
  if (c.rows.empty()) {
    check("stdout", c.stdout_.text, read_file(dir / ".stdout"));
  } else {
    // Each output line against the expectation beside its program line.
    std::istringstream out(replace_all(read_file(dir / ".stdout"), dirs, "$DIR"));
    std::string got;
    int shown = 0;
    for (const Row& row : c.rows) {
      const bool have = static_cast<bool>(std::getline(out, got));
      if (have && got == row.text) continue;
      fail_head();
      if (++shown <= 10)
        std::cerr << "  line " << row.line << ": expected \"" << row.text << "\", "
                  << (have ? "got \"" + got + "\"" : std::string("no more output")) << "\n";
    }
    while (std::getline(out, got)) {
      fail_head();
      if (++shown <= 10) std::cerr << "  output beyond the expectations: \"" << got << "\"\n";
    }
    if (shown > 10) std::cerr << "  (" << shown - 10 << " more)\n";
  }
  check("stderr", c.stderr_.text, read_file(dir / ".stderr"));
  if (rc != c.rc) {
    fail_head();
    std::cerr << "  exit code expected " << c.rc << ", got " << rc << "\n";
  }
  for (const Block& e : c.expects) {
    if (!fs::exists(dir / e.name)) {
      fail_head();
      std::cerr << "  file " << e.name << " was not written\n";
      continue;
    }
    check("file " + e.name, e.text, read_file(dir / e.name));
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  std::vector<std::string> tables;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--exe" && i + 1 < argc)
      opt.exe = fs::absolute(argv[++i]).string();
    else if (a == "--file" && i + 1 < argc)
      opt.default_name = argv[++i];
    else if (a == "--env" && i + 1 < argc)
      opt.env.push_back(argv[++i]);
    else if (a == "--case" && i + 1 < argc)
      opt.only = argv[++i];
    else if (a == "--skip" && i + 1 < argc)
      opt.skip.push_back(argv[++i]);
    else
      tables.push_back(a);
  }
  if (opt.exe.empty() || tables.empty()) {
    std::cerr
        << "usage: progtest --exe <program> [--file <name>] [--env K=V] [--case <title>]"
           " [--skip <title>] <table>...\n";
    return 2;
  }
  int failed = 0, total = 0;
  for (const auto& t : tables) {
    for (const Case& c : parse(t, opt.default_name)) {
      if (!opt.only.empty() && c.title != opt.only) continue;
      if (std::find(opt.skip.begin(), opt.skip.end(), c.title) != opt.skip.end()) continue;
      ++total;
      if (!run_case(opt, t, c)) ++failed;
    }
  }
  std::cout << total - failed << " of " << total << " cases passed\n";
  return failed == 0 && total > 0 ? 0 : 1;
}
