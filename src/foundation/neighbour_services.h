#pragma once
// What the foundation services read of the game flow and of the network core before those
// subsystems exist: each is a value or a hook with the documented default, which the owning
// subsystem sets once it is built (and tests set to stage a case).

#include <functional>
#include <string>

#include "runtime/base/date_time.h"
#include "runtime/base/time_span.h"

class QmNeighbourServices {
 public:
  // The process-wide flag that the game status manager records once, at its creation, from
  // whether the application is playing; critical reports are dropped until it is true.
  static void RecordApplicationPlaying(bool playing);
  static bool IsApplicationPlayingRecorded();

  // The names of the requests waiting for their responses ("request is zero" when none, else
  // the type names joined by ", "). The network core installs the source.
  static std::string CurrentRequestNames();
  static void SetCurrentRequestNamesSource(std::function<std::string()> source);

  // The network core's server clock, a stand-in until that lands: the device UTC clock
  // (rt::Clock) plus the offset between the server time of the last response and the device
  // clock at its arrival. KST is 9 hours ahead of it.
  static rt::DateTime CalculateServerUtcNow();
  static rt::DateTime CalculateServerKstNow();
  static void SetServerTimeOffset(rt::TimeSpan offset);
  static rt::TimeSpan ServerTimeOffset();
  // The game clock's UTC now (no debug time here): the device UTC clock.
  static rt::DateTime TimeSystemUtcNow();
  // The hour of the daily reset on the server's day; 5 until the login response sets it.
  static int DAILY_RESET_TIME();
  static void SetDAILY_RESET_TIME(int hour);

  // The text of a game-string row (text lookup by typed key), until that lookup lands; the
  // empty text when no source is installed.
  static std::string GameString(int row);
  static void SetGameStringSource(std::function<std::string(int)> source);

  // Every value back to its default.
  static void Reset();
};
