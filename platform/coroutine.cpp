// Coroutines as threads that hand a baton: the resumer waits while the body runs and the body
// waits while suspended, so exactly one of them touches the machine at any time.
#include "platform/coroutine.h"

#include <climits>

#include "platform/machine.h"

namespace pc {

static thread_local Coroutine* running_here = nullptr;

Coroutine* current_coroutine() { return running_here; }

size_t coroutine_stack_left() {
  Coroutine* co = running_here;
  if (!co) return SIZE_MAX;
  char here;
  uintptr_t used = co->stack_top - reinterpret_cast<uintptr_t>(&here);
  return used >= co->stack_bytes ? 0 : co->stack_bytes - used;
}

// Waits, with the lock held, until the baton is on the given side.
static void wait_for(Coroutine& co, std::unique_lock<std::mutex>& lk, bool body_side) {
  co.cv.wait(lk, [&] { return co.body_turn == body_side; });
}

static void* thread_main(void* arg) {
  auto& co = *static_cast<Coroutine*>(arg);
  running_here = &co;
  char top;
  co.stack_top = reinterpret_cast<uintptr_t>(&top);
  int64_t first;
  {
    std::unique_lock lk(co.mu);
    wait_for(co, lk, true);
    first = co.value_in;
  }
  int64_t result = 0;
  std::exception_ptr error;
  if (!co.cancelling) {
    try {
      result = co.body(co, first);
    } catch (const CoroutineCancelled&) {
    } catch (...) { error = std::current_exception(); }
  }
  std::unique_lock lk(co.mu);
  co.value_out = result;
  co.error = co.cancelling ? nullptr : error;
  co.state = Coroutine::State::finished;
  co.body_turn = false;
  co.cv.notify_all();
  return nullptr;
}

std::shared_ptr<Coroutine> coroutine_start(Machine& m, CoroutineBody body, size_t stack_bytes) {
  auto co = std::make_shared<Coroutine>();
  co->m = &m;
  co->body = std::move(body);
  co->stack_bytes = std::max<size_t>(stack_bytes, 256 * 1024);
  Coroutine* raw = co.get();
  co->shutdown_id = on_shutdown(m, [raw] {
    coroutine_cancel(*raw);
    raw->m = nullptr;
  });
  return co;
}

// Hands the baton to the body and waits for it back; the machine's call depth follows the
// context that runs.
static void switch_to_body(Coroutine& co) {
  Machine* m = co.m;
  int outer_depth = m ? m->call_depth : 0;
  if (m) m->call_depth = co.call_depth;
  {
    std::unique_lock lk(co.mu);
    co.body_turn = true;
    co.cv.notify_all();
    wait_for(co, lk, false);
  }
  if (m) {
    co.call_depth = m->call_depth;
    m->call_depth = outer_depth;
  }
}

static void begin_thread(Coroutine& co) {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  size_t bytes = co.stack_bytes;
#if defined(__SANITIZE_ADDRESS__)
  bytes *= 4;  // the sanitizer's frames are larger
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  bytes *= 4;
#endif
#endif
  pthread_attr_setstacksize(&attr, bytes);
  int err = pthread_create(&co.thread, &attr, thread_main, &co);
  pthread_attr_destroy(&attr);
  if (err) throw MachineHalt("no memory for a coroutine's stack");
  co.has_thread = true;
}

CoStep coroutine_resume(Coroutine& co, int64_t value) {
  if (running_here == &co) throw MachineHalt("a coroutine resumed itself");
  if (co.state == Coroutine::State::finished || !co.m) return {true, co.value_out};
  auto keep = co.shared_from_this();  // the body may drop the last other owner meanwhile
  if (co.state == Coroutine::State::fresh) begin_thread(co);
  co.value_in = value;
  co.state = Coroutine::State::running;
  switch_to_body(co);
  if (co.state == Coroutine::State::finished) {
    pthread_join(co.thread, nullptr);
    co.has_thread = false;
    if (co.error) {
      std::exception_ptr e = co.error;
      co.error = nullptr;
      std::rethrow_exception(e);
    }
    return {true, co.value_out};
  }
  return {false, co.value_out};
}

int64_t coroutine_yield(Coroutine& co, int64_t value) {
  if (running_here != &co) throw MachineHalt("a coroutine yielded from outside its body");
  std::unique_lock lk(co.mu);
  co.value_out = value;
  co.state = Coroutine::State::suspended;
  co.body_turn = false;
  co.cv.notify_all();
  wait_for(co, lk, true);
  if (co.cancelling) throw CoroutineCancelled{};
  co.state = Coroutine::State::running;
  return co.value_in;
}

void coroutine_cancel(Coroutine& co) {
  if (running_here == &co) return;  // a body cannot unwind itself from here
  if (co.state == Coroutine::State::finished) return;
  if (!co.has_thread) {
    co.state = Coroutine::State::finished;
    return;
  }
  co.cancelling = true;
  // A body that catches the cancellation and yields again is sent back until it ends.
  while (co.state != Coroutine::State::finished) switch_to_body(co);
  pthread_join(co.thread, nullptr);
  co.has_thread = false;
  co.error = nullptr;
}

Coroutine::~Coroutine() {
  coroutine_cancel(*this);
  if (has_thread) pthread_join(thread, nullptr);
  if (m) drop_shutdown(*m, shutdown_id);
}

}  // namespace pc
