/*
 * Answers what offset from UTC applies at an instant or a wall-clock time, either as a constant or
 * from the C library's zone rules. One process-wide slot, guarded by a mutex, holds the local
 * zone; it is filled with the system zone on first use and replaced through SetLocal. The DateTime
 * conversions read that slot on each call, so a ScopedLocalTimeZone changes their results on every
 * thread while it lives.
 */
#include "runtime/base/time_zone.h"

#include <time.h>

#include <cstdlib>
#include <mutex>
#include <utility>

namespace rt {
namespace {

class FixedZone final : public TimeZone {
 public:
  FixedZone(TimeSpan offset, std::string id) : offset_(offset), id_(std::move(id)) {}
  TimeSpan UtcOffsetAtUtc(DateTime) const override { return offset_; }
  TimeSpan UtcOffsetAtLocal(DateTime) const override { return offset_; }
  std::string Id() const override { return id_; }

 private:
  TimeSpan offset_;
  std::string id_;
};

// The C library's rules (TZ, /etc/localtime). Whole-second offsets, looked up per instant.
class SystemZone final : public TimeZone {
 public:
  // POSIX does not require localtime_r to read TZ by itself, so the rules are loaded here.
  SystemZone() { tzset(); }

  TimeSpan UtcOffsetAtUtc(DateTime utc) const override { return Lookup(SecondsOf(utc)).offset; }

  TimeSpan UtcOffsetAtLocal(DateTime local) const override {
    int64_t wall = SecondsOf(local);
    // The offsets a day either side cover any single transition near this wall time.
    Info before = Lookup(wall - 86'400);
    Info after = Lookup(wall + 86'400);
    // An offset fits if the instant it implies really has that offset. Take a change from -5 h to
    // -4 h that skips 02:00 to 03:00: 02:30 read at -5 h lands after the change and at -4 h before
    // it, so neither fits.
    bool beforeFits = Lookup(wall - before.offset.Ticks() / TimeSpan::TicksPerSecond).offset ==
                      before.offset;
    bool afterFits =
        Lookup(wall - after.offset.Ticks() / TimeSpan::TicksPerSecond).offset == after.offset;
    if (before.offset == after.offset || (beforeFits && !afterFits)) return before.offset;
    if (afterFits && !beforeFits) return after.offset;
    // Repeated (both fit) or skipped (neither fits) wall time: the standard offset.
    if (before.daylight != after.daylight) return before.daylight ? after.offset : before.offset;
    return before.offset < after.offset ? before.offset : after.offset;
  }

  std::string Id() const override {
    const char* name = getenv("TZ");
    return name != nullptr && *name != '\0' ? name : "system";
  }

 private:
  struct Info {
    TimeSpan offset;
    bool daylight;
  };

  static int64_t SecondsOf(DateTime value) {
    // Floor division: ticks before the epoch still map to the second that contains them.
    int64_t ticks = value.Ticks() - DateTime::UnixEpochTicks;
    int64_t seconds = ticks / TimeSpan::TicksPerSecond;
    // Division truncates toward zero: 1.5 s before the epoch gives -1 with a negative remainder,
    // corrected to -2.
    if (ticks % TimeSpan::TicksPerSecond < 0) --seconds;
    return seconds;
  }

  static Info Lookup(int64_t unixSeconds) {
    time_t t = static_cast<time_t>(unixSeconds);
    struct tm parts {};
    // An instant the C library cannot convert counts as UTC without daylight saving.
    if (localtime_r(&t, &parts) == nullptr) return {TimeSpan::Zero, false};
    return {TimeSpan(static_cast<int64_t>(parts.tm_gmtoff) * TimeSpan::TicksPerSecond),
            parts.tm_isdst > 0};
  }
};

std::mutex& LocalMutex() {
  static std::mutex mutex;
  return mutex;
}

// Use the reference only while holding LocalMutex.
std::shared_ptr<const TimeZone>& LocalSlot() {
  static std::shared_ptr<const TimeZone> slot;
  return slot;
}

}  // namespace

std::shared_ptr<const TimeZone> TimeZone::Local() {
  std::lock_guard lock(LocalMutex());
  auto& slot = LocalSlot();
  // Runs under the lock, so System() must not call back into Local() or SetLocal(): the mutex is
  // not recursive.
  if (!slot) slot = System();
  // Returns a shared copy, so the caller's zone stays alive if another thread replaces the slot.
  return slot;
}

void TimeZone::SetLocal(std::shared_ptr<const TimeZone> zone) {
  std::lock_guard lock(LocalMutex());
  LocalSlot() = zone ? std::move(zone) : System();
}

std::shared_ptr<const TimeZone> TimeZone::System() {
  static const auto zone = std::make_shared<const SystemZone>();
  return zone;
}

std::shared_ptr<const TimeZone> TimeZone::Utc() {
  static const auto zone = std::make_shared<const FixedZone>(TimeSpan::Zero, "UTC");
  return zone;
}

std::shared_ptr<const TimeZone> TimeZone::FixedOffset(TimeSpan offset, std::string id) {
  return std::make_shared<const FixedZone>(offset, std::move(id));
}

std::shared_ptr<const TimeZone> TimeZone::KoreaStandardTime() {
  static const auto zone = std::make_shared<const FixedZone>(TimeSpan(9, 0, 0), "UTC+09:00");
  return zone;
}

// The previous zone is read before the new one is installed. Nested scopes must end in reverse
// order, or an older zone is put back too early.
ScopedLocalTimeZone::ScopedLocalTimeZone(std::shared_ptr<const TimeZone> zone)
    : previous_(TimeZone::Local()) {
  TimeZone::SetLocal(std::move(zone));
}

ScopedLocalTimeZone::~ScopedLocalTimeZone() { TimeZone::SetLocal(std::move(previous_)); }

// The date type's zone conversions live with the zones, so dates stand below them.
DateTime DateTime::ToUniversalTime() const {
  // A value of any other kind is read as local time. Marking the result Utc makes a second call
  // return it unchanged.
  if (kind_ == DateTimeKind::Utc) return *this;
  TimeSpan offset = TimeZone::Local()->UtcOffsetAtLocal(*this);
  return SpecifyKind(Subtract(offset), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  // Mirror case: whatever is not marked Local is read as UTC.
  if (kind_ == DateTimeKind::Local) return *this;
  TimeSpan offset = TimeZone::Local()->UtcOffsetAtUtc(*this);
  return SpecifyKind(Add(offset), DateTimeKind::Local);
}

}  // namespace rt
