#include "values/recpool.h"

#include <sys/mman.h>
#include <cstdint>
#include <cstring>
#include <new>

namespace {

// Blocks are mapped from the system directly: a request this large from the heap would make it
// merge all its small free chunks first, each time.
constexpr size_t kBlockBytes = size_t{1} << 20;

// A new block of kBlockBytes. Blocks are not offered huge pages: finding one may stall the
// program for a long time while the system compacts its memory.
void *MapBlock() {
  void *m = mmap(nullptr, kBlockBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED) throw std::bad_alloc();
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
      char *b = static_cast<char *>(MapBlock());  // mapped memory is page-aligned
      next_ = b;
      end_ = b + kBlockBytes;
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
