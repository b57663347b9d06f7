#pragma once
// Routines: C++20 coroutines that the frame loop advances on the main thread, each on a host
// component.
//
//   Routine Blink(Ref<Lamp> lamp, float period) {       // parameters by value
//     while (lamp) { lamp->Toggle(); WaitForSeconds w{period}; co_await w; }
//   }
//   RoutineHandle h = host->StartRoutine(Blink(lamp, 0.5f));   // runs to its first wait now
//
// Waits (await named values: g++ 12 mishandles temporaries inside co_await):
//   NextFrame                 resumes after Update of the next frame
//   WaitForSeconds{s}         scaled time (stands still while the time scale is 0); after Update
//   WaitForSecondsRealtime{s} real time since start-up; after Update
//   WaitForEndOfFrame         at the end of the current frame
//   WaitUntil{pred} / WaitWhile{pred}  predicate checked now, then after each Update
//   RoutineHandle             until that routine ends in any way (done, failed or stopped)
//   Routine                   starts it on the same host and waits for its end
//   AsyncOperationPtr         until IsDone (checked now, then after each Update)
// Timed, condition and operation waits first resume on the frame after the one they began in.
//
// A routine ends when its body returns, when it throws (the exception is logged as an exception
// with the host as context), when it is stopped, or when its host is destroyed or its object
// deactivated. Whatever the end, every routine waiting on it resumes (in the next routine pass).
// A routine that stops itself runs on until its next wait. Do not write coroutine lambdas: their
// captures do not live in the coroutine frame.

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "runtime/engine/async_operation.h"

namespace rt {

class Component;

namespace routine_detail {
struct RoutineState;
void AddRef(RoutineState* s);
void Release(RoutineState* s);
}  // namespace routine_detail

class Routine {
 public:
  struct promise_type {
    routine_detail::RoutineState* state = nullptr;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();  // a routine never started is discarded without running

  bool Valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

  // co_await on a named Routine: starts it on the awaiting routine's host, waits for its end.
  struct Awaiter;
  Awaiter operator co_await() &;
  Awaiter operator co_await() &&;

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// A started routine (the engine's coroutine object). Copyable; empty handles read as done.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(routine_detail::RoutineState* s);
  RoutineHandle(const RoutineHandle& o);
  RoutineHandle(RoutineHandle&& o) noexcept : s_(std::exchange(o.s_, nullptr)) {}
  RoutineHandle& operator=(RoutineHandle o) noexcept;
  ~RoutineHandle();

  bool Valid() const { return s_ != nullptr; }
  bool IsRunning() const;
  bool IsDone() const { return !IsRunning(); }
  bool Failed() const;   // ended by an exception
  bool Stopped() const;  // stopped, or ended with its host
  void Stop();

  bool await_ready() const noexcept { return IsDone(); }
  bool await_suspend(Routine::Handle waiter);
  void await_resume() const noexcept {}

  bool operator==(const RoutineHandle& o) const { return s_ == o.s_; }
  routine_detail::RoutineState* State() const { return s_; }

 private:
  routine_detail::RoutineState* s_ = nullptr;
};
using Coroutine = RoutineHandle;

struct Routine::Awaiter {
  Routine routine;
  RoutineHandle started;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle waiter);
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready();
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

struct WaitWhile {
  std::function<bool()> predicate;
  bool await_ready();
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

struct AsyncOperationAwaiter {
  AsyncOperationPtr op;
  bool await_ready() const noexcept { return !op || op->IsDone(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
inline AsyncOperationAwaiter operator co_await(const AsyncOperationPtr& op) { return {op}; }

}  // namespace rt
