/*
 * Keeps callbacks ordered by due time in milliseconds and runs them when a clock reaches them.
 * TimerQueue holds the timers and is told the time by its caller. ManualTimers moves a stored
 * clock and runs callbacks inside AdvanceBy, while RealTimeTimers runs them on its own thread,
 * which sleeps until the earliest due time. Callbacks run, and cancelled ones are destroyed, with
 * the queue's mutex released, so they may schedule or cancel timers.
 */
#include "runtime/engine/timers.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <limits>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>

#include "runtime/engine/log.h"

namespace rt {
namespace {

// Signed overflow is undefined, so a sum past the top stays at the maximum. Only the upper end is
// guarded; the callers here pass a b of 0 or more.
int64_t SaturatingAdd(int64_t a, int64_t b) {
  if (b > 0 && a > std::numeric_limits<int64_t>::max() - b)
    return std::numeric_limits<int64_t>::max();
  return a + b;
}

int64_t SteadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

// --- TimerQueue ---

struct TimerQueue::State {
  struct Entry {
    TimerId id;
    int64_t periodMs;
    std::shared_ptr<std::function<void()>> callback;  // shared by a periodic timer's turns
  };
  using Key = std::pair<int64_t, uint64_t>;  // due time, scheduling sequence
  std::mutex mutex;
  // Ordered by due time, then by sequence, so timers due together run in the order they were
  // queued and no two keys are equal. byId holds each entry's current key, so both maps must
  // change under one lock.
  std::map<Key, Entry> byDue;
  std::unordered_map<TimerId, Key> byId;
  TimerId nextId = 1;
  uint64_t nextSequence = 0;
};

TimerQueue::TimerQueue() : s_(std::make_unique<State>()) {}
TimerQueue::~TimerQueue() = default;

TimerId TimerQueue::Add(int64_t dueMs, int64_t periodMs, std::function<void()> callback) {
  std::lock_guard<std::mutex> lock(s_->mutex);
  TimerId id = s_->nextId++;
  State::Key key{dueMs, s_->nextSequence++};
  s_->byDue.emplace(key,
                    State::Entry{id, std::max<int64_t>(0, periodMs),
                                 std::make_shared<std::function<void()>>(std::move(callback))});
  s_->byId.emplace(id, key);
  return id;
}

// Does not wait for a callback that is already running. A one-shot has left byId by then, so this
// returns false; a periodic timer loses its next turn and this returns true, while RunOneDue's own
// pointer keeps the running function alive.
bool TimerQueue::Cancel(TimerId id) {
  std::shared_ptr<std::function<void()>> callback;  // destroyed after the lock is released
  std::lock_guard<std::mutex> lock(s_->mutex);
  auto it = s_->byId.find(id);
  if (it == s_->byId.end()) return false;
  auto entry = s_->byDue.find(it->second);
  callback = std::move(entry->second.callback);
  s_->byDue.erase(entry);
  s_->byId.erase(it);
  return true;
}

std::optional<int64_t> TimerQueue::NextDueMs() const {
  std::lock_guard<std::mutex> lock(s_->mutex);
  if (s_->byDue.empty()) return std::nullopt;
  return s_->byDue.begin()->first.first;
}

bool TimerQueue::RunOneDue(int64_t nowMs) {
  std::shared_ptr<std::function<void()>> callback;
  {
    std::lock_guard<std::mutex> lock(s_->mutex);
    if (s_->byDue.empty() || s_->byDue.begin()->first.first > nowMs) return false;
    auto node = s_->byDue.extract(s_->byDue.begin());
    State::Entry& entry = node.mapped();
    callback = entry.callback;
    // The next turn counts from the due time, not from nowMs, so lateness does not add up and
    // missed turns are caught up one call at a time: due 100, period 50, nowMs 230 runs for 100,
    // 150 and 200, then waits for 250.
    if (entry.periodMs > 0) {
      // Put back before running, so the callback can cancel its own next turn.
      node.key() = State::Key{SaturatingAdd(node.key().first, entry.periodMs), s_->nextSequence++};
      s_->byId[entry.id] = node.key();
      s_->byDue.insert(std::move(node));
    } else {
      s_->byId.erase(entry.id);
    }
  }
  try {
    if (*callback) (*callback)();
  } catch (const std::exception& e) {
    Debug::LogException(std::string("Timer callback threw: ") + e.what());
  } catch (...) {
    Debug::LogException("Timer callback threw a non-standard exception");
  }
  return true;
}

void TimerQueue::Clear() {
  std::map<State::Key, State::Entry> dropped;
  std::lock_guard<std::mutex> lock(s_->mutex);
  dropped.swap(s_->byDue);
  s_->byId.clear();
}

size_t TimerQueue::Count() const {
  std::lock_guard<std::mutex> lock(s_->mutex);
  return s_->byDue.size();
}

// --- ManualTimers ---

int64_t ManualTimers::NowMs() const { return now_.load(); }

TimerId ManualTimers::ScheduleOnce(int64_t delayMs, std::function<void()> callback) {
  return queue_.Add(SaturatingAdd(NowMs(), std::max<int64_t>(0, delayMs)), 0, std::move(callback));
}

// A period below 1 is raised to 1, because the queue takes 0 to mean a one-shot.
TimerId ManualTimers::SchedulePeriodic(int64_t firstDelayMs, int64_t periodMs,
                                       std::function<void()> callback) {
  return queue_.Add(SaturatingAdd(NowMs(), std::max<int64_t>(0, firstDelayMs)),
                    std::max<int64_t>(1, periodMs), std::move(callback));
}

bool ManualTimers::Cancel(TimerId id) { return queue_.Cancel(id); }
size_t ManualTimers::PendingCount() const { return queue_.Count(); }

// Steps the clock to each due time in turn, so timers that a callback schedules up to the target
// run in the same call. From 0, AdvanceBy(100) with a first delay and period of 30 runs at 30, 60
// and 90, returns 3 and leaves the clock at 100.
size_t ManualTimers::AdvanceBy(int64_t ms) {
  const int64_t target = SaturatingAdd(NowMs(), std::max<int64_t>(0, ms));
  size_t ran = 0;
  for (;;) {
    std::optional<int64_t> next = queue_.NextDueMs();
    if (!next || *next > target) break;
    int64_t now = std::max(now_.load(), *next);
    now_.store(now);
    if (queue_.RunOneDue(now)) ++ran;
  }
  // A callback may itself have advanced the clock past the target, and it must not go back.
  now_.store(std::max(now_.load(), target));
  return ran;
}

// --- RealTimeTimers ---

struct RealTimeTimers::State {
  TimerQueue queue;
  std::mutex wakeMutex;
  std::condition_variable wake;
  uint64_t changes = 0;  // bumped by a schedule due before the thread's wait ends
  // The due time the thread sleeps until (the largest value when there is none, the smallest
  // while it runs callbacks and will read the queue again anyway): a timer due later needs no
  // wake-up, so the session's time-out of every request costs this thread nothing.
  int64_t sleepingUntil = std::numeric_limits<int64_t>::min();
  bool stopping = false;
  int64_t startNs = SteadyNs();
  std::thread thread;

  int64_t NowMs() const { return (SteadyNs() - startNs) / 1000000; }

  // Call this after the queue's Add. The loop holds wakeMutex from reading the queue until it
  // sleeps, so a timer added too late for that read finds sleepingUntil already set here and wakes
  // the thread if it is due sooner.
  void WakeFor(int64_t dueMs) {
    {
      std::lock_guard<std::mutex> lock(wakeMutex);
      if (dueMs >= sleepingUntil) return;
      ++changes;
    }
    wake.notify_all();
  }

  void Loop() {
    // A saturated due time would give a wait too long to count in nanoseconds; after an hour the
    // loop just reads the queue again.
    constexpr int64_t kLongestWaitMs = 60 * 60 * 1000;
    std::unique_lock<std::mutex> lock(wakeMutex);
    while (!stopping) {
      uint64_t seen = changes;
      std::optional<int64_t> next = queue.NextDueMs();
      int64_t now = NowMs();
      if (next && *next <= now) {
        sleepingUntil = std::numeric_limits<int64_t>::min();
        // Released so that the callback can schedule timers, which takes wakeMutex in WakeFor.
        lock.unlock();
        queue.RunOneDue(now);
        lock.lock();
        continue;
      }
      auto changed = [&] { return stopping || changes != seen; };
      sleepingUntil = next ? *next : std::numeric_limits<int64_t>::max();
      if (next)
        wake.wait_for(lock, std::chrono::milliseconds(std::min(*next - now, kLongestWaitMs)),
                      changed);
      else
        wake.wait(lock, changed);
    }
  }
};

RealTimeTimers::RealTimeTimers() : s_(std::make_unique<State>()) {
  State* s = s_.get();
  s_->thread = std::thread([s] { s->Loop(); });
}

RealTimeTimers::~RealTimeTimers() {
  {
    std::lock_guard<std::mutex> lock(s_->wakeMutex);
    s_->stopping = true;
  }
  s_->wake.notify_all();
  if (s_->thread.joinable()) s_->thread.join();
  // After the join no callback is running; timers still pending are dropped without a run.
  s_->queue.Clear();
}

int64_t RealTimeTimers::NowMs() const { return s_->NowMs(); }

TimerId RealTimeTimers::ScheduleOnce(int64_t delayMs, std::function<void()> callback) {
  const int64_t due = SaturatingAdd(NowMs(), std::max<int64_t>(0, delayMs));
  TimerId id = s_->queue.Add(due, 0, std::move(callback));
  s_->WakeFor(due);
  return id;
}

TimerId RealTimeTimers::SchedulePeriodic(int64_t firstDelayMs, int64_t periodMs,
                                         std::function<void()> callback) {
  const int64_t due = SaturatingAdd(NowMs(), std::max<int64_t>(0, firstDelayMs));
  TimerId id = s_->queue.Add(due, std::max<int64_t>(1, periodMs), std::move(callback));
  s_->WakeFor(due);
  return id;
}

bool RealTimeTimers::Cancel(TimerId id) {
  // The thread needs no wake-up: at worst it wakes for a timer that is gone and sleeps again.
  return s_->queue.Cancel(id);
}

size_t RealTimeTimers::PendingCount() const { return s_->queue.Count(); }

}  // namespace rt
