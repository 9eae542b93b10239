// Fixed-size records handed out of large blocks mapped from the system, for the most numerous
// small records (short value buffers, tree leaves, variables): taking one or giving it back is
// a few instructions, and records made one after another, by any of the pools, lie side by
// side. The blocks stay mapped until the process ends. Sanitizer builds take every record from
// the heap instead, so that each one is still checked on its own.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define RECPOOL_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RECPOOL_HEAP 1
#endif
#endif

// True in sanitizer builds, whose records come from the heap one by one.
#ifdef RECPOOL_HEAP
inline constexpr bool kRecordsFromHeap = true;
#else
inline constexpr bool kRecordsFromHeap = false;
#endif

class RecordPool {
 public:
  // size and align of the records; align a power of two no larger than 4096.
  constexpr RecordPool(size_t size, size_t align)
      : size_((size + align - 1) & ~(align - 1)), align_(align) {}
  ~RecordPool();
  RecordPool(const RecordPool &) = delete;
  RecordPool &operator=(const RecordPool &) = delete;

  // Uninitialised storage for one record; throws std::bad_alloc. Inline while the records
  // given back or the newest block have one.
  void *Take() {
#ifndef RECPOOL_HEAP
    if (void *record = free_) {
      __builtin_memcpy(&free_, record, sizeof free_);
      live_++;
      return record;
    }
    const uintptr_t at = (reinterpret_cast<uintptr_t>(next_) + align_ - 1) & ~(align_ - 1);
    if (next_ && at + size_ <= reinterpret_cast<uintptr_t>(end_)) {
      next_ = reinterpret_cast<char *>(at + size_);
      live_++;
      return reinterpret_cast<void *>(at);
    }
#endif
    return TakeNew();
  }
  void Give(void *record);

 private:
  void *TakeNew();
  // The unused rest of the newest block, shared by all pools.
  static inline char *next_ = nullptr;
  static inline char *end_ = nullptr;
  size_t size_;
  size_t align_;
  void *free_ = nullptr;  // records given back, linked through their first word
  size_t live_ = 0;
};
