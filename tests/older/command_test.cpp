// Command dispatch: the internal names, redirection, and the search for executables along
// PATH entries of any length.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "older/command.h"
#include "older/message.h"

namespace {

namespace fs = std::filesystem;

TEST(InternalCommands, AreKnownWithoutRegardToCase) {
  for (const char* word :
       {"dir",    "DIR",  "Ren",  "rename", "erase", "del",   "type",  "copy",  "date",   "time",
        "ver",    "vol",  "cd",   "chdir",  "md",    "mkdir", "rd",    "rmdir", "verify", "set",
        "prompt", "path", "ctty", "cls",    "echo",  "pause", "break", "chcp",  "a:",     "C:"})
    EXPECT_TRUE(isInternalCommand(word)) << word;
  for (const char* word : {"dirs", "ls", "", "1:", "c:x", "echo.", "@echo"})
    EXPECT_FALSE(isInternalCommand(word)) << word;
}

TEST(Redirection, AnyOfTheThreeCharactersAnywhere) {
  EXPECT_TRUE(hasRedirection(" >out"));
  EXPECT_TRUE(hasRedirection(" a b <in"));
  EXPECT_TRUE(hasRedirection("|sort"));
  EXPECT_FALSE(hasRedirection(" /w a.b"));
  EXPECT_FALSE(hasRedirection(""));
}

// PATH, COMSPEC and the working directory belong to the whole process, so each test gets an empty
// directory and TearDown puts the state back for the next one.
class Scratch : public ::testing::Test {
 protected:
  void SetUp() override {
    before = fs::current_path();
    dir = fs::path(::testing::TempDir()) / ("galliard_cmd_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::current_path(dir);
    // The value is copied because setenv may invalidate the pointer getenv gave; a null pointer
    // cannot initialise a std::string.
    const char* p = std::getenv("PATH");
    savedPath = p ? p : "";
  }
  void TearDown() override {
    setenv("PATH", savedPath.c_str(), 1);
    unsetenv("COMSPEC");
    // The process leaves the directory before it is removed, or the next fs::current_path() would
    // have nothing to name.
    fs::current_path(before);
    fs::remove_all(dir);
  }
  // The script's exit code marks which program ran: 9, 4 and 6 each belong to one stub.
  static void stub(const fs::path& name, int code) {
    fs::create_directories(name.parent_path());
    // The temporary stream closes at the semicolon; a script still open for writing could not be
    // started.
    std::ofstream(name) << "#!/bin/sh\nexit " << code << "\n";
    chmod(name.c_str(), 0755);
  }
  fs::path before, dir;
  std::string savedPath;
};

TEST_F(Scratch, ExecutablesAreFoundAlongLongPathEntries) {
  // A directory of 200 characters and a PATH of far more than 127.
  fs::path deep = dir / std::string(200, 'd');
  stub(deep / "tool", 9);
  std::string path = (dir / "none").string() + ":" + std::string(150, 'x') + ":" + deep.string() +
                     ":/usr/bin:/bin";
  setenv("PATH", path.c_str(), 1);
  std::string found;
  ASSERT_TRUE(findExecutable("tool", found));
  EXPECT_EQ(found, (deep / "tool").string());
  EXPECT_EQ(runCommand("tool", " a b"), 9);
  EXPECT_EQ(doCommand("  tool arg"), 9);
  // An empty entry ends the search.
  setenv("PATH", (":" + deep.string()).c_str(), 1);
  EXPECT_FALSE(findExecutable("tool", found));
  EXPECT_EQ(doCommand("tool"), -2);
}

TEST_F(Scratch, AFileThatIsNotExecutableIsNotStarted) {
  // A newly created stream file has no execute bit.
  std::ofstream("plain") << "data\n";
  setenv("PATH", dir.c_str(), 1);
  std::string found;
  EXPECT_FALSE(findExecutable("plain", found));
  EXPECT_FALSE(findExecutable("./plain", found));
  stub(dir / "sub" / "run", 4);
  EXPECT_EQ(doCommand("sub/run"), 4);
}

TEST_F(Scratch, AMissingCommandProcessorIsJev805) {
  setenv("COMSPEC", (dir / "no-shell").c_str(), 1);
  try {
    doCommand("echo x");
    // Reached only when doCommand returns instead of raising.
    FAIL();
  } catch (const JevRaise& raised) {
    EXPECT_EQ(raised.number, 805);
    EXPECT_EQ(raised.detail, (dir / "no-shell").string());
  }
  stub(dir / "shell", 6);
  setenv("COMSPEC", (dir / "shell").c_str(), 1);
  // The stub ignores its arguments, so 6 proves that the program named by COMSPEC was started.
  EXPECT_EQ(doCommand("echo x >y"), 6);
}

}  // namespace
