// Double-ended queue operations. Elements come from the interpreter's heap routines, so a
// build with the checking allocator tracks them too.
#include "interp/dqueue.h"

#include "interp/checkalloc.h"
#include "values/lstr.h"

static DQueueElem* DQNewElem(void* data) {
  auto* e = static_cast<DQueueElem*>(RxMalloc(sizeof(DQueueElem), "DQueueElem"));
  if (!e) Lraise(5, 0);
  e->data = data;
  e->prev = e->next = nullptr;
  return e;
}

void DQAdd2Head(DQueue* q, void* data) {
  DQueueElem* e = DQNewElem(data);
  e->next = q->head;
  if (q->head)
    q->head->prev = e;
  else
    q->tail = e;
  q->head = e;
  q->items++;
}

void DQAdd2Tail(DQueue* q, void* data) {
  DQueueElem* e = DQNewElem(data);
  e->prev = q->tail;
  if (q->tail)
    q->tail->next = e;
  else
    q->head = e;
  q->tail = e;
  q->items++;
}

void DQDel(DQueue* q, DQueueElem* e) {
  if (!e) return;
  if (e->prev)
    e->prev->next = e->next;
  else
    q->head = e->next;
  if (e->next)
    e->next->prev = e->prev;
  else
    q->tail = e->prev;
  q->items--;
  RxFree(e);
}

void* DQPop(DQueue* q) {
  DQueueElem* e = q->tail;
  if (!e) return nullptr;
  void* data = e->data;
  DQDel(q, e);
  return data;
}

void DQFlush(DQueue* q, DQRelease release) {
  DQueueElem* e = q->head;
  // Detach first, so that a release routine that raises leaves an empty queue, not freed links.
  q->head = q->tail = nullptr;
  q->items = 0;
  while (e) {
    DQueueElem* next = e->next;
    void* data = e->data;
    RxFree(e);
    release(data);
    e = next;
  }
}
