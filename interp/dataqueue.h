// The external data queue: a list of buffers, each a queue of heap lines. PUSH, QUEUE, PULL,
// the buffer built-ins and host-command redirection work on the newest buffer.
#pragma once

#include <cstdint>

#include "interp/dqueue.h"
#include "values/lstr.h"

// The buffers, newest at the tail. Each element's data is a DQueue* whose elements' data are
// heap Lstr lines owned by the buffer until pulled. At least one buffer exists while a program
// runs: start-up creates it and nothing but the final clean-up deletes the last one.
extern DQueue StackList;

void CreateStack();  // appends a new empty buffer (the new current one)
void DeleteStack();  // removes the newest buffer with all its lines
void Queue2Stack(Lstr* line);  // FIFO end (head) of the current buffer; takes the line
void Push2Stack(Lstr* line);  // LIFO end (tail) of the current buffer; takes the line
Lstr* PullFromStack();  // from the tail of the current buffer; null when empty
int32_t StackQueued();  // lines of the current buffer only
int32_t StackQueuedAll();  // lines of all buffers

// A new heap line holding a copy of the value, for Queue2Stack and Push2Stack.
Lstr* QueueLineCopy(const Lstr* value);
// Release routine for the lines of a buffer (DQFlush).
void QueueLineFree(void* line);

// PULL's use of the queue: empty buffers above the first are discarded; then, when a line is
// waiting, it is copied into out, freed, an emptied buffer above the first is discarded at once,
// and the answer is true. False means the queue is empty: the caller reads standard input.
bool PullQueuedLine(Lstr* out);
