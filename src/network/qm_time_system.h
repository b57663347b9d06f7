#pragma once
// QmTimeSystem: the client's own clock: the device's UTC time (rt::Clock), Korea standard time
// (UTC + 9 h) and local time derived from it, and a developer mode that starts the clock from a
// chosen time and runs it at a chosen rate. Server times add QmNetwork's offset to it
// (QmNetwork::CalculateServerUtcNow and its siblings).

#include "runtime/base/date_time.h"
#include "runtime/base/time_span.h"

class QmTimeSystem {
 public:
  static const rt::DateTime MinValue;  // 1970-01-01 00:00:00 UTC: no time set
  static const rt::DateTime MaxValue;  // 3000-01-01 00:00:00 UTC: no end
  static const rt::TimeSpan kstSpan;   // 9 hours

  static QmTimeSystem& Instance();

  rt::DateTime CurrentTime() const;
  static rt::DateTime UtcNow() { return Instance().CurrentTime(); }
  static rt::DateTime KstNow() { return UtcNow() + kstSpan; }
  static rt::DateTime Now() { return UtcNow().ToLocalTime(); }

  void SetCustomTime(rt::DateTime time, double rate = 1.0);
  void SetRealTime() { _custom = false; }

 private:
  bool _custom = false;
  double _frequent = 1.0;
  rt::DateTime _dateTime;
  rt::DateTime _realTime;
};
