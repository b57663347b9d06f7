/*
 * Runs coroutines from the frame loop: each started routine gets a reference-counted state that
 * owns its coroutine frame and is linked into its host's list. A body runs until it awaits
 * something; the awaiter fills in the state and calls Suspend, which files it in the queue or heap
 * for that kind of wait. The frame passes, BeginFrame, then RunAfterUpdate, then RunEndOfFrame,
 * take due entries out and resume them. Each ending goes through Finish, which destroys the frame
 * and queues the waiting routines. Queue entries of a stopped routine are left in place and
 * skipped later by the checks on status and wait.
 */
#include "runtime/engine/routine.h"

#include <algorithm>
#include <string>

#include "runtime/engine/component.h"
#include "runtime/engine/engine_state.h"
#include "runtime/engine/log.h"

namespace rt {
namespace routine_detail {

void AddRef(RoutineState* s) { ++s->refs; }

void Release(RoutineState* s) {
  if (--s->refs == 0) {
    if (s->handle) s->handle.destroy();
    delete s;
  }
}

namespace {

// The host's list holds one counted reference, given back in Finish after the unlinking. New
// routines go to the front, so StopAll meets the newest first.
void LinkToHost(RoutineState* s, Component* host, RoutineState*& head) {
  s->host = host;
  s->next = head;
  if (head) head->prev = s;
  head = s;
  AddRef(s);
}

void UnlinkFromHost(RoutineState* s, RoutineState*& head) {
  if (s->prev) s->prev->next = s->next;
  if (s->next) s->next->prev = s->prev;
  if (head == s) head = s->next;
  s->prev = s->next = nullptr;
}

}  // namespace

RoutineHandle Scheduler::Start(Component* host, Routine routine) {
  auto* s = new RoutineState();
  // The state takes over the coroutine frame, so the routine must not be empty. The promise needs
  // its state before the first resume, because awaiters find the scheduler through it.
  s->handle = routine.Release();
  s->handle.promise().state = s;
  s->scheduler = this;
  LinkToHost(s, host, host->routines_);
  ++running;
  // Taken before Resume because the body may run to its end right there, and Finish then drops the
  // host's reference.
  RoutineHandle handle(s);
  Resume(s);
  return handle;
}

void Scheduler::Resume(RoutineState* s) {
  if (s->status != Status::Running || s->executing) return;
  // Finish may give up the last other reference while this function still uses the state.
  Ptr keep(s);
  // Cleared before the body runs, since its next await sets a new wait during resume().
  s->wait = Wait::None;
  s->executing = true;
  s->handle.resume();
  s->executing = false;
  // Checked before stopRequested: a routine that stops itself and then returns without another
  // wait ends as Done, not Stopped.
  if (s->handle.done()) {
    std::exception_ptr error = s->handle.promise().error;
    if (error) {
      std::string what = "unknown exception";
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        what = e.what();
      } catch (...) {
      }
      Debug::LogException("A routine failed: " + what, s->host);
      Finish(s, Status::Failed);
    } else {
      Finish(s, Status::Done);
    }
  } else if (s->stopRequested) {
    Finish(s, Status::Stopped);
  }
}

void Scheduler::Stop(RoutineState* s) {
  if (s->status != Status::Running) return;
  if (s->executing) {
    s->stopRequested = true;  // ends at its next wait
    return;
  }
  Finish(s, Status::Stopped);
}

void Scheduler::StopAll(Component* host) {
  // Counted copies, because Stop unlinks each routine and clears its next pointer, which would
  // break a walk over the live list.
  std::vector<Ptr> list;
  for (RoutineState* r = host->routines_; r; r = r->next) list.emplace_back(r);
  for (auto& r : list) Stop(r.get());
}

// Ends a routine exactly once, and only while its body is not executing. The status changes first,
// so a destructor in the frame that calls Stop on this routine finds it no longer running and
// returns.
void Scheduler::Finish(RoutineState* s, Status status) {
  Ptr keep(s);
  s->status = status;
  // The wait tells which heap holds the state, so this must come before the wait is reset.
  if (s->heapIndex >= 0) (s->wait == Wait::ScaledTime ? scaledWaits : realWaits).Remove(s);
  s->wait = Wait::None;
  --running;
  // The frame's locals are destroyed here; their destructors may call back into the engine.
  if (s->handle) std::exchange(s->handle, {}).destroy();
  s->predicate = nullptr;
  s->op.reset();
  if (s->host) {
    UnlinkFromHost(s, s->host->routines_);
    s->host = nullptr;
    Release(s);
  }
  // Waiters are queued rather than resumed here, so ending a routine never runs another body in
  // the middle of a Stop. Release pays back the reference taken in RoutineHandle::await_suspend.
  std::vector<RoutineState*> waiters = std::move(s->waiters);
  s->waiters.clear();
  for (RoutineState* w : waiters) {
    if (w->status == Status::Running && w->wait == Wait::Routine) ready.emplace_back(w);
    Release(w);
  }
}

void Scheduler::Suspend(RoutineState* s, Wait wait) {
  if (s->stopRequested) return;  // Resume finishes it as soon as it returns
  s->wait = wait;
  s->waitFrame = engine->time.frameCount;
  // One counter across all waits, so RunAfterUpdate can merge timed and polled waits in the order
  // they began.
  s->seq = ++nextSeq;
  switch (wait) {
    case Wait::NextFrame: nextFrame.emplace_back(s); break;
    case Wait::EndOfFrame: endOfFrame.emplace_back(s); break;
    case Wait::Routine: break;  // queued by the routine it waits for
    case Wait::ScaledTime: scaledWaits.Push(s); break;
    case Wait::RealTime: realWaits.Push(s); break;
    default: polling.emplace_back(s); break;
  }
}

// RunAfterUpdate must have emptied dueThisFrame since the last call: the swap puts its old content
// in nextFrame, and the clear drops it.
void Scheduler::BeginFrame() {
  dueThisFrame.swap(nextFrame);
  nextFrame.clear();
}

bool Scheduler::PollDue(RoutineState* s) {
  switch (s->wait) {
    case Wait::Until: return s->predicate();
    case Wait::While: return !s->predicate();
    case Wait::Async: return !s->op || s->op->IsDone();
    default: return false;
  }
}

// Moves the waits whose deadline has passed out of the heap; a wait begun this frame stays for
// the next, whatever its deadline.
void Scheduler::TakeDue(DeadlineHeap& heap, double now, int64_t frame, std::vector<Ptr>& due) {
  std::vector<Ptr> young;
  // A zero-second wait begun in frame 10 is due by its deadline, but its waitFrame of 10 is not
  // below 10, so it goes to young and resumes in frame 11.
  while (!heap.Empty() && heap.Top()->deadline <= now) {
    Ptr p = heap.Pop();
    (p->waitFrame >= frame ? young : due).push_back(std::move(p));
  }
  // Put back only after the loop; pushed inside it, the same entry would return to the top and the
  // loop would not end.
  for (auto& p : young) heap.Push(p.get());
}

void Scheduler::ResumePolled(Ptr& p, std::vector<Ptr>& keep) {
  RoutineState* s = p.get();
  if (s->status != Status::Running) return;
  if (s->waitFrame >= engine->time.frameCount) {
    keep.push_back(std::move(p));
    return;
  }
  bool due = false;
  try {
    due = PollDue(s);
  } catch (const std::exception& e) {
    // A condition that throws while polled ends the routine as Stopped, not Failed, since the
    // exception never enters its body.
    Debug::LogException(std::string("A routine's wait condition failed: ") + e.what(), s->host);
    Stop(s);
    return;
  } catch (...) {
    Debug::LogException("A routine's wait condition failed", s->host);
    Stop(s);
    return;
  }
  if (due) {
    // Released before resuming, so captured objects are let go and the body can set a new
    // condition.
    s->predicate = nullptr;
    s->op.reset();
    Resume(s);
  } else {
    keep.push_back(std::move(p));
  }
}

void Scheduler::RunAfterUpdate() {
  std::vector<Ptr> due = std::move(dueThisFrame);
  dueThisFrame.clear();
  for (auto& p : due) {
    RoutineState* s = p.get();
    if (s->status == Status::Running && s->wait == Wait::NextFrame) Resume(s);
  }
  due.clear();
  dueThisFrame.swap(due);  // keep the capacity for next frame

  // Timed waits: only those due leave their heaps. They resume together with the polled waits
  // in the order the waits began, as one pass over every wait would.
  const int64_t frame = engine->time.frameCount;
  std::vector<Ptr>& timed = dueTimed;  // only the engine's frame runs this pass
  TakeDue(scaledWaits, engine->time.time, frame, timed);
  TakeDue(realWaits, engine->RealNow(), frame, timed);
  // The two heaps deliver by deadline; sorting by seq restores the order in which the waits began.
  if (timed.size() > 1)
    std::sort(timed.begin(), timed.end(),
              [](const Ptr& a, const Ptr& b) { return a->seq < b->seq; });

  if (!timed.empty() || !polling.empty()) {
    std::vector<Ptr> waiting = std::move(polling);  // in suspension order
    polling = std::move(sparePolling);  // waits begun during the pass
    polling.clear();
    std::vector<Ptr> keep = std::move(spareKeep);
    keep.clear();
    size_t t = 0, w = 0;
    while (t < timed.size() || w < waiting.size()) {
      // Merges two runs sorted by seq: timed 4 and 9 with polled 5 and 7 resume as 4, 5, 7, 9.
      if (w == waiting.size() || (t < timed.size() && timed[t]->seq < waiting[w]->seq)) {
        RoutineState* s = timed[t++].get();
        // A routine resumed earlier in this pass may have stopped it.
        if (s->status == Status::Running &&
            (s->wait == Wait::ScaledTime || s->wait == Wait::RealTime))
          Resume(s);
      } else {
        ResumePolled(waiting[w++], keep);
      }
    }
    // Waits begun during the pass have higher seq values than the kept ones, so appending them
    // keeps polling sorted for the next merge.
    keep.insert(keep.end(), std::make_move_iterator(polling.begin()),
                std::make_move_iterator(polling.end()));
    polling.clear();
    sparePolling = std::move(polling);
    polling = std::move(keep);
    waiting.clear();  // the routines resumed or stopped in the pass are let go here, as before
    spareKeep = std::move(waiting);
  }
  DrainReady();
  timed.clear();
}

void Scheduler::RunEndOfFrame() {
  // Runs before endOfFrame is taken, so a waiter resumed here that awaits the end of the frame
  // still gets this one.
  DrainReady();
  if (endOfFrame.empty()) return;  // most frames: no buffers to trade
  std::vector<Ptr> due = std::move(endOfFrame);
  endOfFrame = std::move(spareEndOfFrame);  // waits begun now belong to the next frame's end
  endOfFrame.clear();
  for (auto& p : due) {
    RoutineState* s = p.get();
    if (s->status == Status::Running && s->wait == Wait::EndOfFrame) Resume(s);
  }
  DrainReady();
  due.clear();
  spareEndOfFrame = std::move(due);
}

void Scheduler::DrainReady() {
  // Repeats because a resumed routine may end and queue its own waiters: if A waits for B and B
  // for C, the end of C can carry through B to A in one call.
  while (!ready.empty()) {
    std::vector<Ptr> batch = std::move(ready);
    ready.clear();
    for (auto& p : batch)
      if (p->status == Status::Running && p->wait == Wait::Routine) Resume(p.get());
  }
}

void Scheduler::Clear() {
  // Stop the routines still in the queues; hosts stop their own as they are destroyed.
  for (auto* list : {&dueThisFrame, &nextFrame, &endOfFrame, &polling, &ready}) {
    // Moved out first, since stopping runs destructors and may add to the queues. The ready list
    // comes last, so waiters queued while the earlier lists are stopped are met too.
    std::vector<Ptr> items = std::move(*list);
    list->clear();
    for (auto& p : items) Stop(p.get());
  }
  for (auto* heap : {&scaledWaits, &realWaits})
    for (auto& p : heap->Snapshot()) Stop(p.get());  // each leaves its heap as it ends
}

void DeadlineHeap::Push(RoutineState* s) {
  AddRef(s);
  items_.push_back(s);
  s->heapIndex = static_cast<int>(items_.size() - 1);
  SiftUp(items_.size() - 1);
}

Ptr DeadlineHeap::Pop() {
  RoutineState* top = items_.front();
  // Takes its own reference before Remove gives back the heap's. The heap must not be empty.
  Ptr p(top);
  Remove(top);
  return p;
}

// Fills the hole with the last entry, which may come from another branch and so need to move
// either way. With deadlines 1, 10, 2, 11, 12, 3, 4, removing 11 puts 4 beneath 10, and it must
// rise.
void DeadlineHeap::Remove(RoutineState* s) {
  const size_t i = static_cast<size_t>(s->heapIndex);
  RoutineState* last = items_.back();
  items_.pop_back();
  // Finish reads a negative index as being in no heap.
  s->heapIndex = -1;
  if (last != s) {
    Place(i, last);
    if (i > 0 && Before(last, items_[(i - 1) / 2])) {
      SiftUp(i);
    } else {
      SiftDown(i);
    }
  }
  Release(s);
}

std::vector<Ptr> DeadlineHeap::Snapshot() const {
  std::vector<Ptr> copy;
  copy.reserve(items_.size());
  for (RoutineState* s : items_) copy.emplace_back(s);
  return copy;
}

void DeadlineHeap::SiftUp(size_t i) {
  RoutineState* s = items_[i];
  while (i > 0) {
    size_t parent = (i - 1) / 2;
    if (!Before(s, items_[parent])) break;
    Place(i, items_[parent]);
    i = parent;
  }
  Place(i, s);
}

void DeadlineHeap::SiftDown(size_t i) {
  RoutineState* s = items_[i];
  const size_t n = items_.size();
  for (;;) {
    size_t child = 2 * i + 1;
    if (child >= n) break;
    // The earlier child must be the one to rise, or it would end up below its later sibling.
    if (child + 1 < n && Before(items_[child + 1], items_[child])) ++child;
    if (!Before(items_[child], s)) break;
    Place(i, items_[child]);
    i = child;
  }
  Place(i, s);
}

}  // namespace routine_detail

using routine_detail::RoutineState;
using routine_detail::Wait;

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(o.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// Both forms move the frame out, leaving a named Routine empty after one await.
Routine::Awaiter Routine::operator co_await() & { return Awaiter{std::move(*this), {}}; }
Routine::Awaiter Routine::operator co_await() && { return Awaiter{std::move(*this), {}}; }

// Returning false lets the waiter carry on at once, as when the started routine already ended
// during StartRoutine.
bool Routine::Awaiter::await_suspend(Routine::Handle waiter) {
  RoutineState* self = waiter.promise().state;
  Component* host = self->host;
  if (!host) return false;
  started = host->StartRoutine(std::move(routine));
  if (started.IsDone()) return false;
  return started.await_suspend(waiter);
}

RoutineHandle::RoutineHandle(RoutineState* s) : s_(s) {
  if (s_) routine_detail::AddRef(s_);
}
RoutineHandle::RoutineHandle(const RoutineHandle& o) : RoutineHandle(o.s_) {}
// The parameter is already a copy, so the swap handles self-assignment and the old reference is
// released when the parameter dies.
RoutineHandle& RoutineHandle::operator=(RoutineHandle o) noexcept {
  std::swap(s_, o.s_);
  return *this;
}
RoutineHandle::~RoutineHandle() {
  if (s_) routine_detail::Release(s_);
}

bool RoutineHandle::IsRunning() const {
  return s_ && s_->status == routine_detail::Status::Running;
}
bool RoutineHandle::Failed() const { return s_ && s_->status == routine_detail::Status::Failed; }
bool RoutineHandle::Stopped() const { return s_ && s_->status == routine_detail::Status::Stopped; }

void RoutineHandle::Stop() {
  // Only a running routine still has a scheduler (the handle may outlive its engine).
  if (IsRunning()) s_->scheduler->Stop(s_);
}

bool RoutineHandle::await_suspend(Routine::Handle waiter) {
  RoutineState* self = waiter.promise().state;
  if (IsDone() || self->stopRequested) return false;
  // Keeps the waiter's state alive while it is listed; no queue holds it until Finish moves it to
  // ready.
  routine_detail::AddRef(self);
  s_->waiters.push_back(self);
  self->scheduler->Suspend(self, Wait::Routine);
  return true;
}

void NextFrame::await_suspend(Routine::Handle h) {
  RoutineState* s = h.promise().state;
  s->scheduler->Suspend(s, Wait::NextFrame);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) {
  RoutineState* s = h.promise().state;
  s->scheduler->Suspend(s, Wait::EndOfFrame);
}

void WaitForSeconds::await_suspend(Routine::Handle h) {
  RoutineState* s = h.promise().state;
  // Set before Suspend, which orders the heap by it: at time 12 a wait of 0.5 is due at 12.5 on
  // the scaled clock.
  s->deadline = s->scheduler->engine->time.time + seconds;
  s->scheduler->Suspend(s, Wait::ScaledTime);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) {
  RoutineState* s = h.promise().state;
  s->deadline = s->scheduler->engine->RealNow() + seconds;
  s->scheduler->Suspend(s, Wait::RealTime);
}

// An empty predicate does not wait. One that throws here does so inside the body, so unless caught
// there the routine ends as Failed.
bool WaitUntil::await_ready() { return !predicate || predicate(); }
void WaitUntil::await_suspend(Routine::Handle h) {
  RoutineState* s = h.promise().state;
  // Polling reads the state's copy, not the awaiter's.
  s->predicate = predicate;
  s->scheduler->Suspend(s, Wait::Until);
}

bool WaitWhile::await_ready() { return !predicate || !predicate(); }
void WaitWhile::await_suspend(Routine::Handle h) {
  RoutineState* s = h.promise().state;
  s->predicate = predicate;
  s->scheduler->Suspend(s, Wait::While);
}

void AsyncOperationAwaiter::await_suspend(Routine::Handle h) {
  RoutineState* s = h.promise().state;
  s->op = op;
  s->scheduler->Suspend(s, Wait::Async);
}

}  // namespace rt
