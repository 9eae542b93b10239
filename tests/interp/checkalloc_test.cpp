// Checking allocator: guard words, the live-block list and its listing, the fault reports.
// This file is compiled with QUILL_CHECKALLOC, so RxMalloc and friends route through it here.
#define QUILL_CHECKALLOC 1
#include "interp/checkalloc.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Runs the body with standard input reading the given text (for the listing's pauses).
void withStdin(const char* text) {
  // mkstemp writes the chosen name into this buffer, so it must be a writable array and not a
  // literal.
  char name[] = "/tmp/checkallocXXXXXX";
  int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  FILE* f = fdopen(fd, "w");
  std::fputs(text, f);
  std::fclose(f);
  ASSERT_NE(std::freopen(name, "r", stdin), nullptr);
  // The open stream keeps the file readable after its name is gone, so nothing stays behind in
  // /tmp.
  std::remove(name);
}

std::string listing() {
  testing::internal::CaptureStderr();
  mem_list();
  return testing::internal::GetCapturedStderr();
}

TEST(CheckAlloc, CountsLiveBytes) {
  int64_t base = mem_allocated();
  void* a = RxMalloc(10, "ten");
  void* b = RxMalloc(20, "twenty");
  // Only the bytes asked for count, 10 + 20, without the header and guard words around each block.
  EXPECT_EQ(mem_allocated() - base, 30);
  RxFree(a);
  EXPECT_EQ(mem_allocated() - base, 20);
  b = RxRealloc(b, 100, "twenty");
  EXPECT_EQ(mem_allocated() - base, 100);
  RxFree(b);
  EXPECT_EQ(mem_allocated(), base);
  EXPECT_EQ(mem_head, nullptr);
}

TEST(CheckAlloc, ReallocKeepsPlaceContentsAndGuards) {
  char* older = static_cast<char*>(mem_malloc(8, "older"));
  char* front = static_cast<char*>(mem_malloc(5, "front"));
  std::memcpy(front, "hello", 5);
  // Growing from 5 to 4000 bytes may move the block, so the list links to it must follow the new
  // address.
  front = static_cast<char*>(mem_realloc(front, 4000));
  ASSERT_NE(front, nullptr);
  // The header sits directly before the caller's bytes, and the newest block heads the list; a
  // resized block keeps its position there.
  EXPECT_EQ(mem_head, reinterpret_cast<MemBlock*>(front) - 1);
  EXPECT_EQ(std::memcmp(front, "hello", 5), 0);
  EXPECT_EQ(mem_head->next, reinterpret_cast<MemBlock*>(older) - 1);
  std::memset(front, 'x', 4000);  // every byte asked for is usable
  testing::internal::CaptureStderr();
  EXPECT_EQ(mem_chk(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  mem_free(older);
  mem_free(front);
  // A null pointer with size 0 still yields a real block. It becomes the list head, which is how
  // the next line finds it to free it.
  EXPECT_EQ(mem_realloc(nullptr, 0) != nullptr, true);
  mem_free(mem_head + 1);
  mem_free(nullptr);
}

TEST(CheckAlloc, ListsBlocksWithOnlyTheirOwnBytes) {
  char* small = static_cast<char*>(mem_malloc(3, "small"));
  std::memcpy(small, "a\nb", 3);
  char* big = static_cast<char*>(mem_malloc(12, "big"));
  std::memcpy(big, "0123456789AB", 12);
  char want[512];
  // A row holds the index, the size, the address, the name, and the contents as text and hex. At
  // most ten bytes are shown, so "big" stops at 39 although it has 12, and "small" shows just its
  // three, with the line feed as a dot.
  std::snprintf(want, sizeof want,
                "\nMemory list:\n"
                "    0    12 %p big\t\"0123456789\" 30 31 32 33 34 35 36 37 38 39 \n"
                "    1     3 %p small\t\"a.b\" 61 0A 62 \n\n",
                static_cast<void*>(big), static_cast<void*>(small));
  EXPECT_EQ(listing(), want);
  mem_free(big);
  mem_free(small);
  EXPECT_EQ(listing(), "\nMemory list:\n\n");
}

TEST(CheckAlloc, CheckReportsDamageAndCarriesOn) {
  char* a = static_cast<char*>(mem_malloc(4, "a"));
  char* b = static_cast<char*>(mem_malloc(4, "b"));
  a[4] = 0;  // overwrites a's trailer: a is block 1
  // With empty input, a pause in the listing would meet the end of input instead of waiting for a
  // key.
  withStdin("");
  testing::internal::CaptureStderr();
  // Unlike mem_free, which exits with 99 on a bad trailer, the check reports and returns.
  EXPECT_EQ(mem_chk(), 0);
  std::string out = testing::internal::GetCapturedStderr();
  EXPECT_EQ(out.rfind("SUFFIX Magic number doesn't match! ID=1\n  ", 0), 0u) << out;
  EXPECT_NE(out.find("\nMemory list:\n"), std::string::npos);
  a[4] = char(0xEE);  // restore the trailer's first byte (little-endian 0xDECAFFEE)
  mem_free(b);
  mem_free(a);
}

using CheckAllocDeath = ::testing::Test;

TEST(CheckAllocDeath, OverrunReportedAtFree) {
  EXPECT_EXIT(
      {
        char* p = static_cast<char*>(mem_malloc(6, "victim"));
        p[6] = 'X';
        mem_free(p);
      },
      ::testing::ExitedWithCode(99),
      "mem_free: SUFFIX Magic number doesn't match!\n\nMemory list:\n.*victim");
}

TEST(CheckAllocDeath, DoubleFreeAndForeignPointersReportedAsPrefix) {
  EXPECT_EXIT(
      {
        void* p = mem_malloc(6, "twice");
        mem_free(p);
        mem_free(p);
      },
      ::testing::ExitedWithCode(99), "mem_free: PREFIX Magic number doesn't match of object 0x");
  // The pointer lies 48 bytes into the array, so the header is looked for in the zero bytes before
  // it, where no magic number stands.
  EXPECT_EXIT(
      {
        static char stray[64];
        mem_realloc(stray + 48, 10);
      },
      ::testing::ExitedWithCode(99), "mem_realloc: PREFIX Magic number doesn't match of object");
}

// p[2] is the trailer's first byte and stays intact; the changed p[3] shows that the later bytes
// are compared too.
TEST(CheckAllocDeath, ReallocOfOverrunBlock) {
  EXPECT_EXIT(
      {
        char* p = static_cast<char*>(mem_malloc(2, "r"));
        p[3] = 1;
        mem_realloc(p, 10);
      },
      ::testing::ExitedWithCode(99), "mem_realloc: SUFFIX Magic number doesn't match of object");
}

// The listing waits after every 15 lines; "q" ends it: a plain listing with 0, a fault report
// with 99, so that a damaged heap never ends as a success.
TEST(CheckAllocDeath, QuitFromTheListing) {
  // Twenty blocks pass the 15-line limit once. The blocks are never freed, but they exist only in
  // the child process of each death test.
  auto fill = [] {
    for (int i = 0; i < 20; i++) mem_malloc(1, "filler");
  };
  // Index 14 is the fifteenth row, the last before the pause; the "q" read there ends the process,
  // so exit code 5 is never reached.
  EXPECT_EXIT(
      {
        withStdin("q");
        fill();
        mem_list();
        std::fputs("not reached\n", stderr);
        std::exit(5);
      },
      ::testing::ExitedWithCode(0), "14     1 0x[0-9a-f]+ filler");
  // The damaged block is the newest and therefore has ID 0. Quitting its listing must give 99, not
  // the 0 of the exit below.
  EXPECT_EXIT(
      {
        withStdin("q");
        fill();
        char* p = static_cast<char*>(mem_malloc(1, "bad"));
        p[1] = 0;
        mem_chk();
        std::exit(0);
      },
      ::testing::ExitedWithCode(99), "SUFFIX Magic number doesn't match! ID=0");
  // Forty rows pause after 15 and after 30. The end of input at the second pause counts as going
  // on, so row 39 appears and mem_list returns to the exit with 7.
  EXPECT_EXIT(
      {
        withStdin(" ");  // one key: the first pause goes on, the second finds no more input
        fill();
        fill();
        mem_list();
        std::exit(7);
      },
      ::testing::ExitedWithCode(7), "39     1");
}

TEST(CheckAllocDeath, AllocationFailureReported) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(mem_malloc(size_t(1) << 40, "huge"), nullptr);
  void* p = mem_malloc(4, "keep");
  // mem_realloc takes no name, so the "keep" in its message comes from the block itself.
  EXPECT_EQ(mem_realloc(p, size_t(1) << 40), nullptr);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err,
            "Not enough memory to allocate object huge size=1099511627776\n"
            "Not enough memory to allocate object keep size=1099511627776\n");
  // A failed resize leaves the old block allocated and linked, so the caller still has to free it.
  EXPECT_EQ(mem_head, reinterpret_cast<MemBlock*>(p) - 1);
  mem_free(p);
}

}  // namespace
