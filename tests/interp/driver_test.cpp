// The driver's pieces that a run cannot show on its own: reading program text, the program
// built from command-line words, file names and types, and TRACE settings of the first frame.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "interp/dataqueue.h"
#include "interp/driver.h"
#include "interp/error.h"
#include "interp/frames.h"
#include "interp/literals.h"

namespace {

std::string Text(const Lstr &s) { return std::string(s.buf ? s.buf : "", s.len); }

std::string ReadFrom(const std::string &bytes) {
  std::FILE *f = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::rewind(f);
  Ltemp text;
  EXPECT_TRUE(RxReadSource(f, text) == RxSource::Read);
  std::fclose(f);
  return Text(text.s);
}

TEST(Driver, ProgramTextLineEndsAndCtrlZ) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"say 1\nsay 2\n", "say 1\nsay 2\n"},
      {"say 1\r\nsay 2\r\n", "say 1\nsay 2\n"},
      {"say 1\r\nsay 2", "say 1\nsay 2"},
      {"a\rb\n", "a\rb\n"},  // a lone CR is not a line end
      {"a\r", "a\r"},
      {"say 1\r\n\x1a", "say 1\n"},
      {"say 1\n\x1a\x01\x02 appended", "say 1\n"},
      {"", ""},
      {std::string("a\0b\n", 4), std::string("a\0b\n", 4)},
  };
  for (const Case &c : cases) EXPECT_EQ(ReadFrom(c.in), c.out);
  // Text longer than one read of the stream, with a CR LF across the boundary.
  std::string big(65535, 'x');
  EXPECT_EQ(ReadFrom(big + "\r\n" + big), big + "\n" + big);
}

// Reading stops at a Ctrl-Z, and a text that passes the limit is refused without reading on.
TEST(Driver, ProgramTextLimit) {
  struct Case {
    std::string in;
    uint64_t limit;
    RxSource result;
    std::string out;
  } cases[] = {
      {"say 1\n", 6, RxSource::Read, "say 1\n"},
      {"say 1\n", 5, RxSource::TooLarge, "kept"},
      {"say 1\n\x1a" + std::string(200000, 'x'), 6, RxSource::Read, "say 1\n"},
      {std::string(200000, 'x'), 100000, RxSource::TooLarge, "kept"},
  };
  for (const Case &c : cases) {
    std::FILE *f = std::tmpfile();
    std::fwrite(c.in.data(), 1, c.in.size(), f);
    std::rewind(f);
    Ltemp text;
    Lscpy(text, "kept");
    EXPECT_TRUE(RxReadSource(f, text, c.limit) == c.result) << c.limit;
    EXPECT_EQ(Text(text.s), c.out) << c.limit;
    std::fclose(f);
  }
}

#if !defined(__SANITIZE_ADDRESS__)
// An endless stream read under a memory limit below the size limit: the memory runs out first,
// and that is a text too large, not an abort. Run in a child, whose address space is limited.
TEST(Driver, ProgramTextOutOfMemory) {
  std::fflush(nullptr);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    struct rlimit limit = {192u << 20, 192u << 20};
    setrlimit(RLIMIT_AS, &limit);
    std::FILE *zero = std::fopen("/dev/zero", "rb");
    if (!zero) _exit(2);
    Ltemp text;
    _exit(RxReadSource(zero, text, uint64_t(1) << 40) == RxSource::TooLarge ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}
#endif

TEST(Driver, ProgramFromWords) {
  char say[] = "say", linein[] = "linein", expr[] = "1+1";
  char *words[] = {say, linein, expr};
  Ltemp text;
  RxWordsProgram(text, words, 3, false);
  EXPECT_EQ(Text(text.s), "say linein 1+1");
  RxWordsProgram(text, words, 2, true);
  // The loop still runs for a last line without a line feed: it ends only when a read meets
  // the end of input with nothing read.
  EXPECT_EQ(Text(text.s),
            "do forever;linein=read();if eof(0) & linein=='' then exit;say linein;end");
  RxWordsProgram(text, words, 1, false);
  EXPECT_EQ(Text(text.s), "say");
}

TEST(Driver, FileNamesAndTypes) {
  struct Case {
    const char *name;
    const char *type;  // null: none
  } cases[] = {
      {"prog.rex", "rex"}, {"prog", nullptr}, {"dir.d/prog", "d/prog"},
      {"a.b.c", "c"},      {"prog.", ""},     {"<STDIN>", nullptr},
  };
  for (const Case &c : cases) {
    RxFile file{};
    RxSetFileName(&file, c.name);
    EXPECT_EQ(Text(file.name), c.name);
    EXPECT_EQ(file.name.buf[file.name.len], '\0');
    if (c.type) {
      ASSERT_NE(file.filetype, nullptr) << c.name;
      EXPECT_STREQ(file.filetype, c.type);
    } else {
      EXPECT_EQ(file.filetype, nullptr) << c.name;
    }
    Lfreebuf(&file.name);
  }
}

TEST(Driver, LoadFile) {
  char path[] = "/tmp/quill_loadXXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  std::FILE *f = fdopen(fd, "wb");
  std::fputs("say 'x'\r\nexit\r\n", f);
  std::fclose(f);
  RxFile file{};
  Lscpy(&file.text, "untouched");
  Lscpy(&file.name, "/nonexistent/quill/file");
  EXPECT_EQ(RxLoadFile(&file), 0);
  EXPECT_EQ(Text(file.text), "untouched");
  Lscpy(&file.name, "/tmp");  // a directory cannot be read as a program
  EXPECT_EQ(RxLoadFile(&file), 0);
  EXPECT_EQ(Text(file.text), "untouched");
  Lscpy(&file.name, path);
  EXPECT_EQ(RxLoadFile(&file), 1);
  EXPECT_EQ(Text(file.text), "say 'x'\nexit\n");
  std::remove(path);
  Lfreebuf(&file.name);
  Lfreebuf(&file.text);
}

TEST(Driver, GlobalStateOfARun) {
  RxInitialize("quill");
  EXPECT_EQ(_rx_proc, -1);
  EXPECT_EQ(_Proc_size, 10);
  EXPECT_EQ(StackList.items, 1);  // the data queue starts with one buffer
  CreateStack();
  ASSERT_NE(_code, nullptr);
  RxFinalize();
  EXPECT_EQ(StackList.items, 0);  // every buffer is gone, however many there were
  EXPECT_EQ(_code, nullptr);
  EXPECT_EQ(_Proc, nullptr);
  EXPECT_EQ(Litterals.items, 0);
  EXPECT_EQ(OneStr, nullptr);
}

TEST(Driver, ErrorReports) {
  RxInitialize("quill");
  RxFile file{};
  RxSetFileName(&file, "prog.rex");
  rxfile = &file;
  struct Case {
    int errn, subno;
    std::vector<const char *> inserts;
    const char *report;
  } cases[] = {
      {41,
       1,
       {"x", "+"},
       "Error 41.1 running prog.rex, line -1: Non-numeric value (\"x\") to left of arithmetic "
       "operation \"+\"\n"},
      {4, 0, {}, "Error 4 running prog.rex, line -1: Program interrupted\n"},
      {39, 0, {}, " +++ Ooops unknown error 39.0 +++\n"},
      {300, 2, {}, " +++ Ooops unknown error 300.2 +++\n"},
  };
  for (const Case &c : cases) {
    std::vector<Ltemp> values(c.inserts.size());
    std::vector<const Lstr *> inserts;
    for (size_t i = 0; i < c.inserts.size(); i++) {
      Lscpy(values[i], c.inserts[i]);
      inserts.push_back(values[i].get());
    }
    testing::internal::CaptureStderr();
    int code = 0;
    try {
      Lraisev(c.errn, c.subno, inserts.data(), static_cast<int>(inserts.size()));
    } catch (const RxJump &j) { code = j.code; }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.report);
    EXPECT_EQ(code, JUMP_EXIT);
    EXPECT_EQ(RxReturnCode, c.errn);
  }
  rxfile = nullptr;
  Lfreebuf(&file.name);
  RxFinalize();
}

class Trace : public ::testing::Test {
 protected:
  void SetUp() override {
    RxInitialize("quill");
    _rx_proc = 0;
    _Proc[0].trace = TRACE_N;
    _Proc[0].interactive = 0;
  }
  void TearDown() override {
    _rx_proc = -1;
    RxFinalize();
  }
  // Applies a setting; returns the error number it raised, or 0.
  static int Set(const char *setting, std::string *err = nullptr) {
    Ltemp v;
    Lscpy(v, setting);
    testing::internal::CaptureStderr();
    int rc = 0;
    try {
      TraceSet(v);
    } catch (const RxJump &j) {
      EXPECT_EQ(j.code, JUMP_EXIT);
      rc = RxReturnCode;
    }
    std::string out = testing::internal::GetCapturedStderr();
    if (err) *err = out;
    return rc;
  }
};

TEST_F(Trace, Settings) {
  struct Case {
    const char *setting;
    int32_t trace;
    int32_t interactive;
  } cases[] = {
      {"A", TRACE_A, 0},       {"c", TRACE_C, 0},  {"E", TRACE_E, 0},  {"i", TRACE_I, 0},
      {"L", TRACE_L, 0},       {"N", TRACE_N, 0},  {"R", TRACE_R, 0},  {"s", TRACE_S, 0},
      {"Results", TRACE_R, 0}, {"!I", TRACE_I, 0}, {"?R", TRACE_R, 1}, {"!?A", TRACE_A, 1},
  };
  for (const Case &c : cases) {
    _Proc[0].trace = TRACE_N;
    _Proc[0].interactive = 0;
    EXPECT_EQ(Set(c.setting), 0) << c.setting;
    EXPECT_EQ(_Proc[0].trace, c.trace) << c.setting;
    EXPECT_EQ(_Proc[0].interactive, c.interactive) << c.setting;
  }
}

TEST_F(Trace, InteractiveToggleAndOff) {
  std::string err;
  EXPECT_EQ(Set("?R", &err), 0);
  EXPECT_EQ(err,
            "       +++ Interactive trace.  \"Trace Off\" to end debug.  ENTER to continue. +++\n");
  EXPECT_EQ(_Proc[0].interactive, 1);
  EXPECT_EQ(Set("?R", &err), 0);  // a second ?R turns it off, without the banner
  EXPECT_EQ(err, "");
  EXPECT_EQ(_Proc[0].interactive, 0);
  Set("?I");
  EXPECT_EQ(Set("O"), 0);  // O ends interactive trace too
  EXPECT_EQ(_Proc[0].trace, TRACE_O);
  EXPECT_EQ(_Proc[0].interactive, 0);
}

TEST_F(Trace, BadSettingsAreError24) {
  for (const char *bad : {"F", "X", "", "?", "!", "5", "?!R"}) {
    std::string err;
    EXPECT_EQ(Set(bad, &err), 24) << bad;
    EXPECT_NE(err.find("Error 24.1 running"), std::string::npos) << err;
  }
  std::string err;
  Set("xyz", &err);
  EXPECT_NE(err.find("TRACE request letter must be one of \"ACEFILNOR\"; found \"XYZ\""),
            std::string::npos)
      << err;
  // The "?" toggle has taken effect before the bad letter is found.
  _Proc[0].interactive = 0;
  Set("?Z");
  EXPECT_EQ(_Proc[0].interactive, 1);
}

}  // namespace
