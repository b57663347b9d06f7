/*
 * Keeps one process-wide current clock behind a mutex and answers the date type's "now" calls from
 * it. Callers get their own shared_ptr, so the clock is read outside the lock and stays alive even
 * if another thread replaces it meanwhile.
 */
#include "runtime/base/clock.h"

#include <chrono>
#include <mutex>
#include <utility>

namespace rt {
namespace {

std::mutex& CurrentMutex() {
  static std::mutex mutex;
  return mutex;
}

std::shared_ptr<const Clock>& CurrentSlot() {
  static std::shared_ptr<const Clock> slot;
  return slot;
}

}  // namespace

DateTime Clock::LocalNow() const { return UtcNow().ToLocalTime(); }

std::shared_ptr<const Clock> Clock::Current() {
  std::lock_guard lock(CurrentMutex());
  auto& slot = CurrentSlot();
  // Filled on first use; System() does not take this mutex, so calling it under the lock cannot
  // deadlock.
  if (!slot) slot = System();
  return slot;
}

void Clock::SetCurrent(std::shared_ptr<const Clock> clock) {
  std::lock_guard lock(CurrentMutex());
  CurrentSlot() = clock ? std::move(clock) : System();
}

std::shared_ptr<const Clock> Clock::System() {
  static const auto clock = std::make_shared<const SystemClock>();
  return clock;
}

DateTime SystemClock::UtcNow() const {
  // system_clock counts from the Unix epoch; its resolution is at least 100 ns on Linux.
  auto since = std::chrono::system_clock::now().time_since_epoch();
  // A tick is a ten-millionth of a second: 1.5 s becomes 15,000,000.
  auto ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(
                   since)
                   .count();
  return DateTime(DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc);
}

DateTime ManualClock::UtcNow() const { return DateTime(ticks_.load(), DateTimeKind::Utc); }

void ManualClock::Advance(TimeSpan by) {
  int64_t current = ticks_.load();
  int64_t next;
  // A failed exchange reloads `current`, so the sum is redone from the newest value and a
  // concurrent change is not overwritten.
  do {
    next = DateTime(current, DateTimeKind::Utc).Add(by).Ticks();
  } while (!ticks_.compare_exchange_weak(current, next));
}

ScopedClock::ScopedClock(std::shared_ptr<const Clock> clock) : previous_(Clock::Current()) {
  Clock::SetCurrent(std::move(clock));
}

// Nested scopes must end in reverse order, or the wrong clock stays installed.
ScopedClock::~ScopedClock() { Clock::SetCurrent(std::move(previous_)); }

// The date type's "now" reads the clock here, so dates stand below the clock.
DateTime DateTime::UtcNow() { return Clock::Current()->UtcNow(); }
DateTime DateTime::Now() { return Clock::Current()->LocalNow(); }
DateTime DateTime::Today() { return Now().Date(); }

}  // namespace rt
