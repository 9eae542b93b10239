// Coroutines of the machine: a body that runs on a stack of its own and hands control back and
// forth with the code that resumes it (a resident interpreter suspended between the requests
// of its client).  Each coroutine is a thread that passes a baton: exactly one side runs at a
// time, so the machine stays single-threaded as DOS is.
#pragma once

#include <pthread.h>

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

namespace pc {

struct Machine;
struct Coroutine;

// Thrown at the yield point of a cancelled coroutine so that its C++ stack unwinds.  It is no
// std::exception: a handler of those lets it pass, and a catch-all in the body must rethrow it.
struct CoroutineCancelled {};

// What a resume gives back: the value the body yielded, or, once the body has returned,
// finished with the body's result.
struct CoStep {
  bool finished = false;
  int64_t value = 0;
};

// The body receives the value of the first resume and returns its result.
using CoroutineBody = std::function<int64_t(Coroutine& co, int64_t first)>;

struct Coroutine : std::enable_shared_from_this<Coroutine> {
  enum class State { fresh, running, suspended, finished };
  Machine* m = nullptr;  // null once the machine has shut down
  CoroutineBody body;
  size_t stack_bytes = 0;
  State state = State::fresh;
  // The baton: true while the body runs, false while the resumer does.
  bool body_turn = false;
  bool cancelling = false;
  bool has_thread = false;
  int64_t value_in = 0, value_out = 0;
  std::exception_ptr error;  // raised in the body, rethrown by resume
  int call_depth = 0;  // the machine's nesting of calls inside the coroutine
  uint64_t shutdown_id = 0;
  uintptr_t stack_top = 0;  // where the body's stack began, for coroutine_stack_left
  pthread_t thread{};
  std::mutex mu;
  std::condition_variable cv;

  Coroutine() = default;
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine();  // cancels a suspended body and joins it
};

// A coroutine that starts suspended: the first resume enters the body.  The stack budget is
// the size of its own stack (at least 256 KiB).  It is cancelled when the machine shuts down.
// Dropping the last owner cancels it; a resume keeps it alive while the body runs, so code in
// the body may drop it (freeing the block its state hangs off): it ends when the body yields.
std::shared_ptr<Coroutine> coroutine_start(Machine& m, CoroutineBody body, size_t stack_bytes);
// Runs the body until it yields or returns.  An exception that ended the body (a machine halt,
// a program's end) is rethrown here; afterwards every resume answers finished.
CoStep coroutine_resume(Coroutine& co, int64_t value = 0);
// From inside the body: hands the value to the resumer and waits for the next resume, whose
// value it returns.  Throws CoroutineCancelled when the coroutine is cancelled meanwhile.
int64_t coroutine_yield(Coroutine& co, int64_t value = 0);
// Unwinds a suspended body from its yield point and joins its thread; a body that never ran
// is dropped.  An exception raised while unwinding is discarded.
void coroutine_cancel(Coroutine& co);
inline bool coroutine_finished(const Coroutine& co) { return co.state == Coroutine::State::finished; }
// The coroutine whose body is running on this thread, or null.
Coroutine* current_coroutine();
// Bytes left on the running coroutine's stack (SIZE_MAX outside any), so that deep recursion
// can fail cleanly before the stack runs out.
size_t coroutine_stack_left();

}  // namespace pc
