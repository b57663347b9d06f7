#pragma once
// What the foundation services read of the game flow, the network core and the game strings
// above them: values the owners set, and seams the client's wiring fills (tests install their
// own to stage a case).

#include <functional>
#include <string>

#include "runtime/base/date_time.h"
#include "runtime/base/seam.h"
#include "runtime/base/time_span.h"

using QmRequestNamesSource = std::function<std::string()>;
rt::Seam<QmRequestNamesSource>& RequestNamesSeam();
using QmDailyResetHourSource = std::function<int()>;
rt::Seam<QmDailyResetHourSource>& DailyResetHourSeam();
using QmGameStringSource = std::function<std::string(int row)>;
rt::Seam<QmGameStringSource>& GameStringSeam();

class QmNeighbourServices {
 public:
  // The process-wide flag that the game status manager records once, at its creation, from
  // whether the application is playing; critical reports are dropped until it is true.
  static void RecordApplicationPlaying(bool playing);
  static bool IsApplicationPlayingRecorded();

  // The names of the requests waiting for their responses ("request is zero" when none, else
  // the type names joined by ", "), from the network core.
  static std::string CurrentRequestNames();

  // The network core's server clock, a stand-in until that lands: the device UTC clock
  // (rt::Clock) plus the offset between the server time of the last response and the device
  // clock at its arrival. KST is 9 hours ahead of it.
  static rt::DateTime CalculateServerUtcNow();
  static rt::DateTime CalculateServerKstNow();
  static void SetServerTimeOffset(rt::TimeSpan offset);
  static rt::TimeSpan ServerTimeOffset();
  // The game clock's UTC now (no debug time here): the device UTC clock.
  static rt::DateTime TimeSystemUtcNow();
  // The hour of the daily reset on the server's day (the server constants'; 5 until the login
  // response sets it).
  static int DAILY_RESET_TIME();

  // The text of a game-string row (the game strings' lookup; empty when the row has none).
  static std::string GameString(int row);

  // Every value back to its default.
  static void Reset();
};
