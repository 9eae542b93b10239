#include "values/recpool.h"

#include <sys/mman.h>
#include <cstdint>
#include <cstring>
#include <new>

namespace {

// Blocks are mapped from the system directly: a request this large from the heap would make it
// merge all its small free chunks first, each time.
constexpr size_t kBlockBytes = size_t{1} << 20;

void *MapBlock() {
  void *m = mmap(nullptr, kBlockBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED) throw std::bad_alloc();
  return m;
}

}  // namespace

#ifdef RECPOOL_HEAP

RecordPool::~RecordPool() = default;

void *RecordPool::Take() {
  void *record = ::operator new (size_, std::align_val_t{align_});
  live_++;
  return record;
}

void RecordPool::Give(void *record) {
  ::operator delete (record, std::align_val_t{align_});
  live_--;
}

#else

RecordPool::~RecordPool() {
  if (live_) return;  // still in use somewhere: left to the process's end
  while (Block *b = blocks_) {
    blocks_ = b->next;
    munmap(b, kBlockBytes);
  }
  next_ = end_ = nullptr;  // a record taken during the rest of the exit gets a new block
  free_ = nullptr;
}

void *RecordPool::Take() {
  void *record = free_;
  if (record) {
    std::memcpy(&free_, record, sizeof free_);
  } else {
    if (static_cast<size_t>(end_ - next_) < size_) {
      auto *b = static_cast<Block *>(MapBlock());
      b->next = blocks_;
      blocks_ = b;
      size_t header = (sizeof(Block) + align_ - 1) & ~(align_ - 1);
      next_ = reinterpret_cast<char *>(b) + header;
      end_ = reinterpret_cast<char *>(b) + kBlockBytes;
    }
    record = next_;
    next_ += size_;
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
