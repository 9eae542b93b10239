#include "values/recpool.h"

#include <sys/mman.h>
#include <cstdint>
#include <cstring>
#include <new>

namespace {

// Blocks are mapped from the system directly: a request this large from the heap would make it
// merge all its small free chunks first, each time.
constexpr size_t kBlockBytes = size_t{1} << 20;

// Once this much is mapped the program holds many records (a large stem): its further blocks
// are 2 MB, aligned so that the system may back each with one huge page, which takes one page
// fault instead of 512. Small programs never get one, so their memory stays small.
constexpr size_t kHugeAfter = 16 * kBlockBytes;
constexpr size_t kHugeBytes = size_t{2} << 20;
size_t mapped = 0;

void *Map(size_t bytes) {
  void *m = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return m == MAP_FAILED ? nullptr : m;
}

// A new block and its size.
void *MapBlock(size_t *bytes) {
  if (mapped >= kHugeAfter) {
    if (char *m = static_cast<char *>(Map(2 * kHugeBytes))) {
      const uintptr_t start = reinterpret_cast<uintptr_t>(m);
      char *a = reinterpret_cast<char *>((start + kHugeBytes - 1) & ~uintptr_t{kHugeBytes - 1});
      const size_t head = static_cast<size_t>(a - m);
      if (head) munmap(m, head);
      if (kHugeBytes - head) munmap(a + kHugeBytes, kHugeBytes - head);
      madvise(a, kHugeBytes, MADV_HUGEPAGE);  // a hint: without huge pages the block still serves
      mapped += kHugeBytes;
      *bytes = kHugeBytes;
      return a;
    }
  }
  void *m = Map(kBlockBytes);
  if (!m) throw std::bad_alloc();
  mapped += kBlockBytes;
  *bytes = kBlockBytes;
  return m;
}

}  // namespace

#ifdef RECPOOL_HEAP

RecordPool::~RecordPool() = default;

void *RecordPool::TakeNew() {
  void *record = ::operator new (size_, std::align_val_t{align_});
  live_++;
  return record;
}

void RecordPool::Give(void *record) {
  ::operator delete (record, std::align_val_t{align_});
  live_--;
}

#else

// New records of every pool are cut from one shared run of blocks, one after another, so that
// records made together (an element's variable, its value's buffer and its tree leaf) lie side
// by side, in the same few cache lines. Each pool keeps the records given back for itself.
RecordPool::~RecordPool() = default;  // the shared blocks stay to the process's end

void *RecordPool::TakeNew() {
  void *record = free_;
  if (record) {
    std::memcpy(&free_, record, sizeof free_);
  } else {
    auto at = (reinterpret_cast<uintptr_t>(next_) + align_ - 1) & ~(uintptr_t{align_} - 1);
    if (!next_ || at + size_ > reinterpret_cast<uintptr_t>(end_)) {
      size_t bytes;
      char *b = static_cast<char *>(MapBlock(&bytes));  // mapped memory is page-aligned
      next_ = b;
      end_ = b + bytes;
      at = reinterpret_cast<uintptr_t>(b);
    }
    record = reinterpret_cast<char *>(at);
    next_ = reinterpret_cast<char *>(at + size_);
  }
  live_++;
  return record;
}

void RecordPool::Give(void *record) {
  std::memcpy(record, &free_, sizeof free_);
  free_ = record;
  live_--;
}

#endif
