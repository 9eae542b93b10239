// Double-ended queue: a doubly linked list of untyped pointers with an element count. The queue
// owns its elements, never the data they point to (DQFlush hands the data to the caller's routine).
#pragma once

#include <cstdint>

struct DQueueElem {
  void* data;
  DQueueElem* prev;  // toward the head
  DQueueElem* next;  // toward the tail
};

// A zeroed DQueue is an empty queue.
struct DQueue {
  int32_t items;
  DQueueElem* head;
  DQueueElem* tail;
};

using DQRelease = void (*)(void* data);

void DQAdd2Head(DQueue* q, void* data);
void DQAdd2Tail(DQueue* q, void* data);
void DQDel(DQueue* q, DQueueElem* e);  // unlinks and frees the element; null is ignored
void* DQPop(DQueue* q);  // removes the tail element; null when empty
void DQFlush(DQueue* q, DQRelease release);  // head to tail: release(data), free the element
