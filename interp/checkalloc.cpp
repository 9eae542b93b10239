// The checking allocator's block list, guard-word checks and listing.
#include "interp/checkalloc.h"

#include <cstdio>
#include <cstring>
#include <unordered_set>

MemBlock* mem_head = nullptr;
int64_t total_mem = 0;

// The live blocks by address. A pointer is checked against this set before its header is read,
// so that freeing a block twice, or a pointer that never came from here, is reported without
// touching memory that is no longer ours.
static std::unordered_set<const MemBlock*>& LiveBlocks() {
  static auto* live = new std::unordered_set<const MemBlock*>;  // outlives every static user
  return *live;
}

static MemBlock* BlockOf(void* data) {
  return reinterpret_cast<MemBlock*>(static_cast<char*>(data) - sizeof(MemBlock));
}
static unsigned char* DataOf(MemBlock* b) { return reinterpret_cast<unsigned char*>(b + 1); }

static void PutTrailer(MemBlock* b) {
  std::memcpy(DataOf(b) + b->size, &MEM_MAGIC, sizeof MEM_MAGIC);
}
static bool TrailerIntact(MemBlock* b) {
  uint32_t t;
  std::memcpy(&t, DataOf(b) + b->size, sizeof t);
  return t == MEM_MAGIC;
}
static bool HeaderIntact(MemBlock* b) { return LiveBlocks().count(b) && b->magic == MEM_MAGIC; }

static bool SizeFits(size_t size) { return size <= size_t(INT32_MAX) - sizeof(MemBlock) - 4; }

// One line of the listing: state, number, size, address, description and the first data bytes,
// as text and in hexadecimal. Only the bytes the block has are shown.
static void MemLine(int i, MemBlock* b) {
  unsigned char* d = DataOf(b);
  int n = b->size < 10 ? b->size : 10;
  std::fprintf(stderr, "%s%3d %5d %p %s\t\"", b->magic == MEM_MAGIC ? "  " : "??", i, b->size,
               static_cast<void*>(d), b->desc ? b->desc : "");
  for (int k = 0; k < n; k++) std::fputc(d[k] >= 32 && d[k] < 127 ? d[k] : '.', stderr);
  std::fputs("\" ", stderr);
  for (int k = 0; k < n; k++) std::fprintf(stderr, "%02X ", d[k]);
  std::fputc('\n', stderr);
}

// The listing, pausing for a key after every 15 lines; "q" ends the process with quitcode
// (0 for a plain listing, 99 inside a corruption report, which must not look like success).
static void MemListing(int quitcode) {
  std::fputs("\nMemory list:\n", stderr);
  int i = 0;
  bool canwait = true;
  for (MemBlock* b = mem_head; b; b = b->next, i++) {
    MemLine(i, b);
    if ((i + 1) % 15 == 0 && canwait) {
      std::fflush(stderr);
      int c = std::getchar();
      if (c == 'q') std::exit(quitcode);
      if (c == EOF) canwait = false;  // nothing more to wait for
    }
  }
  std::fputc('\n', stderr);
}

void mem_list() { MemListing(0); }

// A damaged block met by mem_realloc or mem_free: the message, the listing, and the end.
[[noreturn]] static void MemFault(const char* who, const char* where, void* data) {
  if (data)
    std::fprintf(stderr, "%s: %s Magic number doesn't match of object %p!\n", who, where, data);
  else
    std::fprintf(stderr, "%s: %s Magic number doesn't match!\n", who, where);
  MemListing(99);
  std::exit(99);
}

static void MemCheck(const char* who, void* data) {
  MemBlock* b = BlockOf(data);
  if (!HeaderIntact(b)) MemFault(who, "PREFIX", data);
  // mem_free's trailer message names no object.
  if (!TrailerIntact(b)) MemFault(who, "SUFFIX", std::strcmp(who, "mem_free") ? data : nullptr);
}

void* mem_malloc(size_t size, const char* desc) {
  void* raw = SizeFits(size) ? std::malloc(sizeof(MemBlock) + size + 4) : nullptr;
  if (!raw) {
    std::fprintf(stderr, "Not enough memory to allocate object %s size=%lld\n", desc ? desc : "",
                 static_cast<long long>(size));
    return nullptr;
  }
  auto* b = static_cast<MemBlock*>(raw);
  b->magic = MEM_MAGIC;
  b->desc = desc;
  b->size = static_cast<int32_t>(size);
  b->prev = nullptr;
  b->next = mem_head;
  if (mem_head) mem_head->prev = b;
  mem_head = b;
  PutTrailer(b);
  LiveBlocks().insert(b);
  total_mem += b->size;
  return DataOf(b);
}

void* mem_realloc(void* data, size_t size) {
  if (!data) return mem_malloc(size, "mem_realloc");
  MemCheck("mem_realloc", data);
  MemBlock* old = BlockOf(data);
  void* raw = SizeFits(size) ? std::realloc(old, sizeof(MemBlock) + size + 4) : nullptr;
  if (!raw) {
    std::fprintf(stderr, "Not enough memory to allocate object %s size=%lld\n",
                 old->desc ? old->desc : "", static_cast<long long>(size));
    return nullptr;
  }
  auto* b = static_cast<MemBlock*>(raw);
  if (b != old) {
    LiveBlocks().erase(old);
    LiveBlocks().insert(b);
    if (b->prev)
      b->prev->next = b;
    else
      mem_head = b;
    if (b->next) b->next->prev = b;
  }
  total_mem += static_cast<int64_t>(size) - b->size;
  b->size = static_cast<int32_t>(size);
  PutTrailer(b);
  return DataOf(b);
}

void mem_free(void* data) {
  if (!data) return;
  MemCheck("mem_free", data);
  MemBlock* b = BlockOf(data);
  b->magic = 0;
  total_mem -= b->size;
  if (b->prev)
    b->prev->next = b->next;
  else
    mem_head = b->next;
  if (b->next) b->next->prev = b->prev;
  LiveBlocks().erase(b);
  std::free(b);
}

int mem_chk() {
  int i = 0;
  for (MemBlock* b = mem_head; b; b = b->next, i++) {
    const char* which = b->magic != MEM_MAGIC ? "PREFIX" : !TrailerIntact(b) ? "SUFFIX" : nullptr;
    if (!which) continue;
    std::fprintf(stderr, "%s Magic number doesn't match! ID=%d\n", which, i);
    MemLine(i, b);
    MemListing(99);
  }
  return 0;
}

int64_t mem_allocated() { return total_mem; }
