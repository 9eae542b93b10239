// A failed append of the tokenized image leaves the program file as it was.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "older/image.h"
#include "older/tokenizer.h"

namespace {

namespace fs = std::filesystem;

// Checks that appending the image either completes or leaves no trace, by making the write fail in
// a forked child and examining the file from the parent. The child tokenizes, lowers its file-size
// limit and calls metaOut; the parent then compares text and time and asks metaIn for an image.
std::string readAll(const fs::path& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ImageAppend, AFailedWriteIsTakenBackAndTheTimeKept) {
  fs::path file = fs::path(::testing::TempDir()) /
                  ("galliard_img_" + std::to_string(getpid()) + ".BAT");
  const std::string text =
      "/* a program long enough to need a few bytes of image */\nsay 'one' 'two' 'three'\n";
  std::ofstream(file, std::ios::binary) << text;
  struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
  utimensat(AT_FDCWD, file.c_str(), old, 0);

  // A child whose file-size limit lets only a few bytes of the image through.
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // With the signal ignored, a write past the limit returns an error and does not kill the
    // child.
    std::signal(SIGXFSZ, SIG_IGN);
    tokenize(file.string(), false);
    struct rlimit limit {};
    limit.rlim_cur = limit.rlim_max = text.size() + 4;
    setrlimit(RLIMIT_FSIZE, &limit);
    metaOut(file.string(), false, true);
    // Leaves at once, so the child does not go on to run the parent's remaining tests.
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(readAll(file), text);
  struct stat st {};
  stat(file.c_str(), &st);
  EXPECT_EQ(st.st_mtime, 1000000000);
  bool needCtrlZ = false;
  EXPECT_FALSE(metaIn(file.string(), needCtrlZ, true));
  EXPECT_TRUE(needCtrlZ);
  fs::remove(file);
}

}  // namespace
