#pragma once
// Internal to the engine: the state of running routines and the queues that resume them.

#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/engine/routine.h"

namespace rt {
namespace engine_detail {
struct EngineState;
}

namespace routine_detail {

enum class Status : uint8_t { Running, Done, Failed, Stopped };
enum class Wait : uint8_t { None, NextFrame, EndOfFrame, ScaledTime, RealTime, Until, While, Async, Routine };

struct Scheduler;

struct RoutineState {
  int refs = 0;
  Routine::Handle handle;
  Scheduler* scheduler = nullptr;
  Component* host = nullptr;
  RoutineState* prev = nullptr;  // the host's list
  RoutineState* next = nullptr;
  Status status = Status::Running;
  Wait wait = Wait::None;
  bool executing = false;
  bool stopRequested = false;
  int64_t waitFrame = 0;
  double deadline = 0;
  std::function<bool()> predicate;
  AsyncOperationPtr op;
  std::vector<RoutineState*> waiters;  // each holds a reference
};

// An owning pointer with a plain (main-thread) count.
class Ptr {
 public:
  Ptr() = default;
  explicit Ptr(RoutineState* s) : s_(s) { if (s_) ++s_->refs; }
  Ptr(const Ptr& o) : Ptr(o.s_) {}
  Ptr(Ptr&& o) noexcept : s_(o.s_) { o.s_ = nullptr; }
  Ptr& operator=(Ptr o) noexcept { std::swap(s_, o.s_); return *this; }
  ~Ptr() { if (s_) Release(s_); }
  RoutineState* operator->() const { return s_; }
  RoutineState* get() const { return s_; }

 private:
  RoutineState* s_ = nullptr;
};

struct Scheduler {
  engine_detail::EngineState* engine = nullptr;
  std::vector<Ptr> nextFrame;     // waits made this frame, resumed next frame
  std::vector<Ptr> dueThisFrame;  // waits of the previous frame, resumed after Update
  std::vector<Ptr> endOfFrame;
  std::vector<Ptr> polling;       // timed, condition and operation waits
  std::vector<Ptr> ready;         // waiters whose routine ended
  int running = 0;

  RoutineHandle Start(Component* host, Routine routine);
  void Resume(RoutineState* s);
  void Stop(RoutineState* s);
  void StopAll(Component* host);
  void BeginFrame();
  void RunAfterUpdate();
  void RunEndOfFrame();
  void DrainReady();
  void Clear();  // ends every routine (engine teardown)

  // Called by the awaitables; they queue the routine unless it was stopped meanwhile.
  void Suspend(RoutineState* s, Wait wait);

 private:
  void Finish(RoutineState* s, Status status);
  bool Due(RoutineState* s, double scaledNow, double realNow, int64_t frame);
};

}  // namespace routine_detail
}  // namespace rt
