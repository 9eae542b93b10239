// Command lines and the location of REXX program files.
#include "older/command.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include "older/decimal.h"
#include "older/driver.h"
#include "older/files.h"
#include "older/image.h"
#include "older/message.h"
#include "older/tokenizer.h"

namespace {

// Only ASCII A to Z change, whatever the locale; other bytes, such as those of UTF-8 names,
// compare as they are.
char lower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

bool sameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

// Case is ignored, so "PROG.BAT" ends with ".bat"; an empty tail matches any text.
bool endsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && sameText(text.substr(text.size() - tail.size()), tail);
}

// stat alone tells the type, not whether this process may read the file, so it is also opened
// once. The type test comes first and keeps directories out.
bool readableFile(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

}  // namespace

bool tryDir(const std::string& dir, const std::string& name, std::string& outPath) {
  // The cast is needed because char may be signed, and a negative value would never reach 0x80.
  if (!dir.empty() && static_cast<unsigned char>(dir[0]) >= 0x80) return false;
  std::string path = dir;
  // An empty dir gets no slash; otherwise the name would be looked up in the root directory.
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  if (readableFile(path)) {
    outPath = path;
    return true;
  }
  // Names are matched without regard to case, as the file system of the original did.
  size_t slash = path.rfind('/');
  // The folder keeps its slash so that an entry name can simply be appended: "bin/Prog.bat" gives
  // "bin/" and "Prog.bat". Without a slash, "." serves only to open the directory and stays out of
  // the resulting path.
  std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  DIR* d = opendir(folder.c_str());
  if (!d) return false;
  bool found = false;
  while (dirent* e = readdir(d)) {
    if (!sameText(e->d_name, base)) continue;
    std::string candidate = (slash == std::string::npos ? "" : folder) + e->d_name;
    // A directory or unreadable file whose name matches does not end the scan, since another
    // spelling may follow. Among several usable spellings, the first that readdir delivers wins.
    if (readableFile(candidate)) {
      outPath = candidate;
      found = true;
      break;
    }
  }
  closedir(d);
  return found;
}

bool searchPath(const std::string& name, std::string& outPath, bool usePath) {
  if (tryDir("", name, outPath)) return true;
  if (!usePath) return false;
  std::optional<std::string> path = hostHooks.getEnv("PATH");
  if (!path) return false;
  std::string_view rest(*path);
  while (!rest.empty()) {
    size_t end = rest.find(':');
    std::string dir(rest.substr(0, end));
    if (dir.empty()) break;  // an empty entry ends the search
    if (tryDir(dir, name, outPath)) return true;
    // This must come before the removal below: npos + 1 wraps to 0, nothing would be removed, and
    // the last entry would be tried forever.
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return false;
}

bool locateFile(std::string_view word, std::string& outPath, std::string_view extension) {
  if (!word.empty() && word[0] == '@') word.remove_prefix(1);
  if (word.empty() || extension.size() > 4) return false;
  // A period among the last characters that does not begin this very extension (and is
  // not part of a "../" step) means that the word carries another extension.
  size_t from = word.size() > extension.size() ? word.size() - extension.size() : 0;
  // With ".bat", "prog.cmd" fails at its period, while "prog.BAT" passes and "prog" has no period
  // to test.
  for (size_t i = from; i < word.size(); ++i) {
    if (word[i] != '.') continue;
    if (i + 2 < word.size() && word[i + 2] == '/') continue;
    // For a word shorter than the extension the subtraction wraps to a huge value that i cannot
    // equal, so this exemption does not apply.
    if (i == word.size() - extension.size() && endsWith(word, extension)) continue;
    return false;
  }
  std::string copy(word);
  if (!endsWith(copy, extension)) copy += extension;
  // A word with a slash already names its directory, so PATH is not searched for it.
  bool usePath = copy.find('/') == std::string::npos;
  return hostHooks.searchPath(copy, outPath, usePath);
}

bool findRexxProgram(std::string_view name, std::string& outPath) {
  size_t blank = name.find(' ');
  if (blank != std::string_view::npos) name = name.substr(0, blank);
  std::string path;
  if (!locateFile(name, path, extensionInForce())) return false;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  unsigned char head[2] = {0, 0};
  size_t n = std::fread(head, 1, 2, f);
  std::fclose(f);
  // The byte count is checked with the contents: an empty file is refused, a lone "/" is enough,
  // and ":/" needs both bytes.
  if (!(n >= 1 && head[0] == '/') && !(n == 2 && head[0] == ':' && head[1] == '/')) return false;
  // Set only after every check, so a failed search leaves the caller's string alone.
  outPath = path;
  return true;
}

namespace {

// DOS internal commands: run by the command processor.
constexpr const char* internalCommands[] = {
    "dir", "ren",    "rename", "erase", "del", "type",  "copy",  "date",  "time",
    "ver", "vol",    "cd",     "chdir", "md",  "mkdir", "rd",    "rmdir", "verify",
    "set", "prompt", "path",   "ctty",  "cls", "echo",  "pause", "break", "chcp"};

// Directories usually carry execute permission too, hence the test for a regular file.
bool executableFile(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// Splits the arguments of a started program at blanks; double quotes keep blanks in a word.
std::vector<std::string> splitArguments(std::string_view rest) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < rest.size()) {
    while (i < rest.size() && (rest[i] == ' ' || rest[i] == '\t')) ++i;
    if (i == rest.size()) break;
    std::string word;
    bool quoted = false;
    // Quotes toggle anywhere in a word and are dropped: a"b c"d becomes the one word "ab cd", and
    // "" gives an empty word. An unclosed quote runs to the end of the text.
    for (; i < rest.size() && (quoted || (rest[i] != ' ' && rest[i] != '\t')); ++i) {
      if (rest[i] == '"')
        quoted = !quoted;
      else
        word += rest[i];
    }
    words.push_back(std::move(word));
  }
  return words;
}

}  // namespace

bool isInternalCommand(std::string_view word) {
  // Or-ing 0x20 folds a capital letter to its small one: 'A' (0x41) becomes 'a' (0x61).
  if (word.size() == 2 && word[1] == ':' && ((word[0] | 0x20) >= 'a' && (word[0] | 0x20) <= 'z'))
    return true;
  for (const char* name : internalCommands)
    if (sameText(word, name)) return true;
  return false;
}

bool hasRedirection(std::string_view rest) {
  return rest.find_first_of("<>|") != std::string_view::npos;
}

int commandProcessor(std::string_view text, const std::vector<std::string>& script) {
  const char* comspec = std::getenv("COMSPEC");
  std::string shell = comspec ? comspec : "/bin/sh";
  if (!executableFile(shell)) raiseMessage(805, shell);
  std::vector<std::string> args{shell};
  // A script's words are passed separately, without "-c", so the shell does not split an argument
  // holding blanks again. The text is ignored in this case.
  if (script.empty()) {
    args.emplace_back("-c");
    args.emplace_back(text);
  } else {
    args.insert(args.end(), script.begin(), script.end());
  }
  return execProgram(shell, args);
}

// Unlike tryDir, this compares names exactly and does not try the current directory first.
bool findExecutable(std::string_view word, std::string& outPath) {
  if (word.empty()) return false;
  std::string name(word);
  if (name.find('/') != std::string::npos) {
    if (!executableFile(name)) return false;
    outPath = name;
    return true;
  }
  const char* path = std::getenv("PATH");
  std::string_view rest(path ? path : "");
  while (!rest.empty()) {
    size_t end = rest.find(':');
    std::string dir(rest.substr(0, end));
    if (dir.empty()) break;  // an empty entry ends the search
    std::string candidate = dir + (dir.back() == '/' ? "" : "/") + name;
    if (executableFile(candidate)) {
      outPath = candidate;
      return true;
    }
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return false;
}

int execFile(std::string_view word, std::string_view rest) {
  std::string path;
  if (!findExecutable(word, path)) return -2;
  std::vector<std::string> args = splitArguments(rest);
  args.insert(args.begin(), std::string(word));
  return execProgram(path, args);
}

int runRexxCommand(const std::string& path, std::string_view rest) {
  size_t start = rest.find_first_not_of(' ');
  std::vector<std::string> args;
  // A rest of blanks only gives no argument at all, not an empty one. Trailing blanks stay in the
  // argument.
  if (start != std::string_view::npos) args.emplace_back(rest.substr(start));
  std::optional<std::string> result = runProgram(path, args, "COMMAND");
  if (!result) return 0;
  int32_t rc = 0;
  if (!parseWhole(*result, rc)) raiseMessage(827, *result);
  // The return code keeps only the low 16 bits, signed: 65535 becomes -1 and 70000 becomes 4464.
  return static_cast<int16_t>(rc);
}

int tokenizeOnly(std::string_view word) {
  std::string name;
  if (!findRexxProgram(word, name)) raiseMessage(826, std::string(word));
  bool needCtrlZ = false;
  metaIn(name, needCtrlZ, false);
  tokenize(name, false);
  metaOut(name, true, needCtrlZ);
  freeTokens();
  return 0;
}

int runCommand(std::string_view word, std::string_view rest) {
  // The shell and execFile get the word without its at sign; the lookups below take the full word,
  // as locateFile skips the sign itself.
  std::string_view bare = word;
  if (!bare.empty() && bare[0] == '@') bare.remove_prefix(1);
  // The shell knows no at sign: it only kept the original command processor quiet.
  if (isInternalCommand(bare) || hasRedirection(rest))
    return commandProcessor(std::string(bare) + std::string(rest));
  std::string path;
  // This must precede the plain batch lookup, which would find the same file and hand a REXX
  // program to the shell.
  if (findRexxProgram(word, path)) return runRexxCommand(path, rest);
  if (locateFile(word, path, extensionInForce())) {
    // A batch file that is no REXX program: the command processor runs it as its script.
    std::vector<std::string> args = splitArguments(rest);
    // With the path in front the list is never empty, so commandProcessor takes its script branch
    // even without arguments.
    args.insert(args.begin(), path);
    return commandProcessor({}, args);
  }
  return execFile(bare, rest);
}

int doCommand(std::string command) {
  closeAllFiles();  // a command may use the program's files: hand them over closed
  size_t start = command.find_first_not_of(' ');
  // substr throws for a position of npos, so a blank command becomes an empty word and an empty
  // rest.
  if (start == std::string::npos) start = command.size();
  // The command word ends at a blank or a redirection; "/" separates directories here.
  size_t end = command.find_first_of(" <>|", start);
  if (end == std::string::npos) end = command.size();
  // The delimiter stays at the front of the rest: "dir>x" gives "dir" and ">x". runCommand can
  // therefore rebuild the line by plain joining.
  std::string word = command.substr(start, end - start);
  std::string rest = command.substr(end);
  command.clear();
  // A command finds no file held open by the program.
  closeAllFiles();
  return hostHooks.runCommand(word, rest);
}
