/*
 * Gives the client's time from one shared clock: the device's UTC time, or in custom mode the
 * chosen start plus the scaled device time since SetCustomTime.
 */
#include "network/qm_time_system.h"

#include <cmath>

#include "runtime/base/clock.h"

const rt::DateTime QmTimeSystem::MinValue = rt::DateTime::UnixEpoch;
const rt::DateTime QmTimeSystem::MaxValue(3000, 1, 1, rt::DateTimeKind::Utc);
const rt::TimeSpan QmTimeSystem::kstSpan(9, 0, 0);

namespace {

rt::DateTime DeviceUtcNow() { return rt::Clock::Current()->UtcNow(); }

}  // namespace

QmTimeSystem& QmTimeSystem::Instance() {
  static QmTimeSystem instance;
  return instance;
}

rt::DateTime QmTimeSystem::CurrentTime() const {
  const rt::DateTime now = DeviceUtcNow();
  if (!_custom) return now;
  const double elapsedMs = (now - _realTime).TotalMilliseconds() * _frequent;
  // Fractions of a millisecond are dropped: 1001 ms at rate 1.5 is 1501.5 and adds 1501.
  return _dateTime + rt::TimeSpan::FromMilliseconds(std::trunc(elapsedMs));
}

void QmTimeSystem::SetCustomTime(rt::DateTime time, double rate) {
  _custom = true;
  _dateTime = time;
  _realTime = DeviceUtcNow();
  _frequent = rate;
}
