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
  uint64_t seq = 0;     // order of suspension: routines due in one pass resume in this order
  int heapIndex = -1;   // place in its clock's deadline heap while a timed wait is queued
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

// Timed waits of one clock, earliest deadline first (ties by suspension order). Each entry holds
// a reference; a routine that ends leaves at once, so the heap holds only live waits.
class DeadlineHeap {
 public:
  bool Empty() const { return items_.empty(); }
  size_t Size() const { return items_.size(); }
  RoutineState* Top() const { return items_.front(); }
  void Push(RoutineState* s);
  Ptr Pop();
  void Remove(RoutineState* s);
  std::vector<Ptr> Snapshot() const;

 private:
  static bool Before(const RoutineState* a, const RoutineState* b) {
    return a->deadline < b->deadline || (a->deadline == b->deadline && a->seq < b->seq);
  }
  void Place(size_t i, RoutineState* s) { items_[i] = s; s->heapIndex = static_cast<int>(i); }
  void SiftUp(size_t i);
  void SiftDown(size_t i);
  std::vector<RoutineState*> items_;
};

struct Scheduler {
  engine_detail::EngineState* engine = nullptr;
  std::vector<Ptr> nextFrame;     // waits made this frame, resumed next frame
  std::vector<Ptr> dueThisFrame;  // waits of the previous frame, resumed after Update
  std::vector<Ptr> endOfFrame;
  std::vector<Ptr> polling;       // condition and operation waits, in suspension order
  DeadlineHeap scaledWaits;       // WaitForSeconds: the scaled clock
  DeadlineHeap realWaits;         // WaitForSecondsRealtime: real time since start-up
  std::vector<Ptr> ready;         // waiters whose routine ended
  int running = 0;
  uint64_t nextSeq = 0;
  // Emptied buffers kept for the next frame's pass, so a frame with waits allocates nothing.
  std::vector<Ptr> spareKeep;
  std::vector<Ptr> sparePolling;
  std::vector<Ptr> spareEndOfFrame;
  std::vector<Ptr> dueTimed;  // the timed waits due in this frame's pass, empty between passes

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
  bool PollDue(RoutineState* s);
  void TakeDue(DeadlineHeap& heap, double now, int64_t frame, std::vector<Ptr>& due);
  void ResumePolled(Ptr& p, std::vector<Ptr>& keep);
};

}  // namespace routine_detail
}  // namespace rt
