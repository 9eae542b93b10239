// Checking allocator: heap blocks with a description, guard words before and after the data and
// a list of live blocks, so that overwrites at either end and double frees are caught and the
// live blocks can be listed. Not used by the delivered builds.
//
// The interpreter's own allocations go through RxMalloc, RxRealloc and RxFree. A build compiled
// with QUILL_CHECKALLOC defined routes them through the checking routines, with the description
// given at each call; otherwise they are the ordinary heap routines. (Value buffers belong to the
// value library and always use the ordinary heap.)
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

inline constexpr uint32_t MEM_MAGIC = 0xDECAFFEEu;

// The header in front of each block's data. The data is followed directly by a 4-byte trailer
// holding MEM_MAGIC. The header is padded so that the data keeps the heap's alignment.
struct alignas(16) MemBlock {
  uint32_t magic;  // MEM_MAGIC while live, 0 once freed
  const char* desc;  // the allocator's description, kept by reference
  int32_t size;  // bytes of caller's data
  MemBlock* prev;  // the more recently allocated neighbour
  MemBlock* next;  // the older neighbour
};

extern MemBlock* mem_head;  // the most recently allocated live block
extern int64_t total_mem;  // sum of the sizes of the live blocks

// Null when the heap is exhausted or the size does not fit a block (with a message on stderr).
void* mem_malloc(size_t size, const char* desc);
// Null data allocates a new block. On failure the block stays as it was and null is returned.
void* mem_realloc(void* data, size_t size);
void mem_free(void* data);  // null is ignored
int mem_chk();  // reports every damaged block and carries on; returns 0
void mem_list();  // lists the live blocks on stderr
int64_t mem_allocated();

#ifdef QUILL_CHECKALLOC
#define RxMalloc(n, desc) mem_malloc((n), (desc))
#define RxRealloc(p, n, desc) mem_realloc((p), (n))
#define RxFree(p) mem_free(p)
#else
#define RxMalloc(n, desc) std::malloc(n)
#define RxRealloc(p, n, desc) std::realloc((p), (n))
#define RxFree(p) std::free(p)
#endif
