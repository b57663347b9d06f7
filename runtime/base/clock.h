#pragma once
// The source of "now" for calendar time. Everything that asks for the device's current date
// (DateTime::UtcNow, DateTime::Now, parses that default to today) reads Clock::Current(), so a
// test installs a ManualClock and never depends on the real time.

#include <atomic>
#include <cstdint>
#include <memory>

#include "runtime/base/date_time.h"
#include "runtime/base/time_span.h"

namespace rt {

class Clock {
 public:
  virtual ~Clock() = default;
  // The current time with the UTC kind. Must be safe to call from any thread.
  virtual DateTime UtcNow() const = 0;
  // UtcNow converted through TimeZone::Local(), with the local kind.
  DateTime LocalNow() const;

  // The clock in force; never null. Thread-safe.
  static std::shared_ptr<const Clock> Current();
  // Installs `clock`; nullptr restores the system clock.
  static void SetCurrent(std::shared_ptr<const Clock> clock);
  static std::shared_ptr<const Clock> System();
};

// The operating system's real-time clock.
class SystemClock final : public Clock {
 public:
  DateTime UtcNow() const override;
};

// A clock that only moves when told to. Thread-safe.
class ManualClock final : public Clock {
 public:
  // Any kind is accepted; the ticks are taken as UTC.
  explicit ManualClock(DateTime utcNow = DateTime::UnixEpoch) { Set(utcNow); }
  DateTime UtcNow() const override;
  void Set(DateTime utcNow) { ticks_.store(utcNow.Ticks()); }
  // Moves the clock; the result saturates at the ends of the DateTime range.
  void Advance(TimeSpan by);

 private:
  std::atomic<int64_t> ticks_{0};
};

// Installs a clock for its lifetime and then puts the previous one back.
class ScopedClock {
 public:
  explicit ScopedClock(std::shared_ptr<const Clock> clock);
  ~ScopedClock();
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  std::shared_ptr<const Clock> previous_;
};

}  // namespace rt
