// The data queue's buffers and lines.
#include "interp/dataqueue.h"

#include "interp/checkalloc.h"

DQueue StackList = {0, nullptr, nullptr};

// The newest buffer. Start-up creates the first one; should a caller come before it, the
// buffer is made then, so that no operation ever meets an empty list.
static DQueue* CurrentBuffer() {
  if (!StackList.tail) CreateStack();
  return static_cast<DQueue*>(StackList.tail->data);
}

void QueueLineFree(void* line) { _Lfree(static_cast<Lstr*>(line)); }

Lstr* QueueLineCopy(const Lstr* value) {
  Lstr* line = Lalloc();
  try {
    Lfx(line, 1);
    Lstrcpy(line, value);
  } catch (...) {
    _Lfree(line);
    throw;
  }
  return line;
}

void CreateStack() {
  auto* buffer = static_cast<DQueue*>(RxMalloc(sizeof(DQueue), "DQueue buffer"));
  if (!buffer) Lraise(5, 0);
  *buffer = DQueue{0, nullptr, nullptr};
  try {
    DQAdd2Tail(&StackList, buffer);
  } catch (...) {
    RxFree(buffer);
    throw;
  }
}

void DeleteStack() {
  auto* buffer = static_cast<DQueue*>(DQPop(&StackList));
  if (!buffer) return;
  DQFlush(buffer, QueueLineFree);
  RxFree(buffer);
}

// A line whose buffer cannot take it is freed, so that an error while queueing loses nothing
// else and leaks nothing.
static void AddLine(Lstr* line, void (*add)(DQueue*, void*)) {
  try {
    add(CurrentBuffer(), line);
  } catch (...) {
    _Lfree(line);
    throw;
  }
}

void Queue2Stack(Lstr* line) { AddLine(line, DQAdd2Head); }
void Push2Stack(Lstr* line) { AddLine(line, DQAdd2Tail); }

Lstr* PullFromStack() { return static_cast<Lstr*>(DQPop(CurrentBuffer())); }

int32_t StackQueued() { return CurrentBuffer()->items; }

int32_t StackQueuedAll() {
  int32_t n = 0;
  for (DQueueElem* e = StackList.head; e; e = e->next) n += static_cast<DQueue*>(e->data)->items;
  return n;
}

static void DiscardEmptyBuffers() {
  while (StackList.items > 1 && StackQueued() == 0) DeleteStack();
}

bool PullQueuedLine(Lstr* out) {
  DiscardEmptyBuffers();
  if (StackQueued() == 0) return false;
  Lstr* line = PullFromStack();
  try {
    Lstrcpy(out, line);
  } catch (...) {
    _Lfree(line);
    throw;
  }
  _Lfree(line);
  DiscardEmptyBuffers();
  return true;
}
