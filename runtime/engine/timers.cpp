#include "runtime/engine/timers.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>
#include <string>

#include "runtime/engine/log.h"

namespace rt {
namespace {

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

TimerId TimerQueue::Add(int64_t dueMs, int64_t periodMs, std::function<void()> callback) {
  std::lock_guard<std::mutex> lock(mutex_);
  TimerId id = nextId_++;
  Key key{dueMs, nextSequence_++};
  byDue_.emplace(key, Entry{id, std::max<int64_t>(0, periodMs),
                            std::make_shared<std::function<void()>>(std::move(callback))});
  byId_.emplace(id, key);
  return id;
}

bool TimerQueue::Cancel(TimerId id) {
  std::shared_ptr<std::function<void()>> callback;  // destroyed after the lock is released
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = byId_.find(id);
  if (it == byId_.end()) return false;
  auto entry = byDue_.find(it->second);
  callback = std::move(entry->second.callback);
  byDue_.erase(entry);
  byId_.erase(it);
  return true;
}

std::optional<int64_t> TimerQueue::NextDueMs() const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (byDue_.empty()) return std::nullopt;
  return byDue_.begin()->first.first;
}

bool TimerQueue::RunOneDue(int64_t nowMs) {
  std::shared_ptr<std::function<void()>> callback;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (byDue_.empty() || byDue_.begin()->first.first > nowMs) return false;
    auto node = byDue_.extract(byDue_.begin());
    Entry& entry = node.mapped();
    callback = entry.callback;
    if (entry.periodMs > 0) {
      // Put back before running, so the callback can cancel its own next turn.
      node.key() = Key{SaturatingAdd(node.key().first, entry.periodMs), nextSequence_++};
      byId_[entry.id] = node.key();
      byDue_.insert(std::move(node));
    } else {
      byId_.erase(entry.id);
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
  std::map<Key, Entry> dropped;
  std::lock_guard<std::mutex> lock(mutex_);
  dropped.swap(byDue_);
  byId_.clear();
}

size_t TimerQueue::Count() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return byDue_.size();
}

// --- ManualTimers ---

int64_t ManualTimers::NowMs() const {
  std::lock_guard<std::mutex> lock(nowMutex_);
  return now_;
}

TimerId ManualTimers::ScheduleOnce(int64_t delayMs, std::function<void()> callback) {
  return queue_.Add(SaturatingAdd(NowMs(), std::max<int64_t>(0, delayMs)), 0, std::move(callback));
}

TimerId ManualTimers::SchedulePeriodic(int64_t firstDelayMs, int64_t periodMs,
                                       std::function<void()> callback) {
  return queue_.Add(SaturatingAdd(NowMs(), std::max<int64_t>(0, firstDelayMs)),
                    std::max<int64_t>(1, periodMs), std::move(callback));
}

bool ManualTimers::Cancel(TimerId id) { return queue_.Cancel(id); }
size_t ManualTimers::PendingCount() const { return queue_.Count(); }

size_t ManualTimers::AdvanceBy(int64_t ms) {
  const int64_t target = SaturatingAdd(NowMs(), std::max<int64_t>(0, ms));
  size_t ran = 0;
  for (;;) {
    std::optional<int64_t> next = queue_.NextDueMs();
    if (!next || *next > target) break;
    int64_t now;
    {
      std::lock_guard<std::mutex> lock(nowMutex_);
      now_ = std::max(now_, *next);
      now = now_;
    }
    if (queue_.RunOneDue(now)) ++ran;
  }
  std::lock_guard<std::mutex> lock(nowMutex_);
  now_ = std::max(now_, target);
  return ran;
}

// --- RealTimeTimers ---

RealTimeTimers::RealTimeTimers() : startNs_(SteadyNs()) {
  thread_ = std::thread([this] { Loop(); });
}

RealTimeTimers::~RealTimeTimers() {
  {
    std::lock_guard<std::mutex> lock(wakeMutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
  queue_.Clear();
}

int64_t RealTimeTimers::NowMs() const { return (SteadyNs() - startNs_) / 1000000; }

TimerId RealTimeTimers::ScheduleOnce(int64_t delayMs, std::function<void()> callback) {
  TimerId id =
      queue_.Add(SaturatingAdd(NowMs(), std::max<int64_t>(0, delayMs)), 0, std::move(callback));
  Wake();
  return id;
}

TimerId RealTimeTimers::SchedulePeriodic(int64_t firstDelayMs, int64_t periodMs,
                                         std::function<void()> callback) {
  TimerId id = queue_.Add(SaturatingAdd(NowMs(), std::max<int64_t>(0, firstDelayMs)),
                          std::max<int64_t>(1, periodMs), std::move(callback));
  Wake();
  return id;
}

bool RealTimeTimers::Cancel(TimerId id) {
  // The thread needs no wake-up: at worst it wakes for a timer that is gone and sleeps again.
  return queue_.Cancel(id);
}

size_t RealTimeTimers::PendingCount() const { return queue_.Count(); }

void RealTimeTimers::Wake() {
  {
    std::lock_guard<std::mutex> lock(wakeMutex_);
    ++changes_;
  }
  wake_.notify_all();
}

void RealTimeTimers::Loop() {
  constexpr int64_t kLongestWaitMs = 60 * 60 * 1000;
  std::unique_lock<std::mutex> lock(wakeMutex_);
  while (!stopping_) {
    uint64_t seen = changes_;
    std::optional<int64_t> next = queue_.NextDueMs();
    int64_t now = NowMs();
    if (next && *next <= now) {
      lock.unlock();
      queue_.RunOneDue(now);
      lock.lock();
      continue;
    }
    auto changed = [&] { return stopping_ || changes_ != seen; };
    if (next)
      wake_.wait_for(lock, std::chrono::milliseconds(std::min(*next - now, kLongestWaitMs)),
                     changed);
    else
      wake_.wait(lock, changed);
  }
}

}  // namespace rt
