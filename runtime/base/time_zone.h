#pragma once
// The local time zone behind DateTime::ToLocalTime/ToUniversalTime. By default it follows the
// system's rules (TZ and the zone database); tests and tools install a fixed zone so that
// results never depend on the machine.

#include <memory>
#include <string>

#include "runtime/base/date_time.h"
#include "runtime/base/time_span.h"

namespace rt {

class TimeZone {
 public:
  virtual ~TimeZone() = default;

  // Local time minus UTC at the instant `utc` (its ticks are read as UTC).
  virtual TimeSpan UtcOffsetAtUtc(DateTime utc) const = 0;
  // The offset that applies to the wall-clock time `local` (its ticks are read as local).
  // A time repeated or skipped by a daylight-saving change gets the standard offset.
  virtual TimeSpan UtcOffsetAtLocal(DateTime local) const = 0;
  virtual std::string Id() const = 0;

  // The zone in force; never null. Thread-safe.
  static std::shared_ptr<const TimeZone> Local();
  // Installs `zone` as the local zone; nullptr restores the system zone.
  static void SetLocal(std::shared_ptr<const TimeZone> zone);

  static std::shared_ptr<const TimeZone> System();
  static std::shared_ptr<const TimeZone> Utc();
  static std::shared_ptr<const TimeZone> FixedOffset(TimeSpan offset, std::string id);
  // Korea and Japan standard time: UTC + 9 h all year.
  static std::shared_ptr<const TimeZone> KoreaStandardTime();
};

// Installs a local zone for its lifetime and then puts the previous one back.
class ScopedLocalTimeZone {
 public:
  explicit ScopedLocalTimeZone(std::shared_ptr<const TimeZone> zone);
  ~ScopedLocalTimeZone();
  ScopedLocalTimeZone(const ScopedLocalTimeZone&) = delete;
  ScopedLocalTimeZone& operator=(const ScopedLocalTimeZone&) = delete;

 private:
  std::shared_ptr<const TimeZone> previous_;
};

}  // namespace rt
