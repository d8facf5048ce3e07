// Waiting routines: C++20 coroutines that a behaviour starts and the world resumes once per frame, after
// Update, when what they wait for has come: `co_await seconds(0.2f)` (scaled time), `co_await
// real_seconds(0.2f)` (real time, also at time scale 0), `co_await next_frame()`, `co_await until(test)`.
// A routine runs its first step at once, inside the call that starts it.
//
// Every wait is named before it is awaited (`auto wait = seconds(0.2f); co_await wait;`): g++ 12 destroys a
// temporary inside a co_await expression twice, which freed a level file's web request while the download
// thread still completed it. Awaiting a temporary wait therefore does not compile, and a routine keeps the
// state a condition looks at in its own locals, not in the condition.
#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "engine/coroutine.h"

namespace engine {

// What a suspended routine waits for; checked by the world each frame.
struct Wait {
  enum class Kind { NextFrame, ScaledUntil, RealUntil, Condition };
  Kind kind = Kind::NextFrame;
  double until = 0.0;  // seconds on the scaled or the real clock
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    Wait wait;
    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    // A routine that throws is a programmer error in the game: fail loudly.
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  const Wait& wait() const { return handle_.promise().wait; }
  void resume() { handle_.resume(); }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// The awaitables. Each records its wait in the routine's promise; the world decides when to resume.
struct WaitAwaiter {
  Wait wait;
  // Only a named wait can be awaited; it is then its own awaiter, so no temporary spans the suspension.
  WaitAwaiter& operator co_await() & noexcept { return *this; }
  WaitAwaiter& operator co_await() && = delete;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) { handle.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};

WaitAwaiter seconds(float duration);       // of scaled game time; never ends at time scale 0
WaitAwaiter real_seconds(float duration);  // of real time
WaitAwaiter next_frame();
WaitAwaiter until(std::function<bool()> condition);

}  // namespace engine
