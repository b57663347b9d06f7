#pragma once
// Countdown timers of the player state. A static registry of running timers is advanced once
// per frame, shifted by the paused time on resume and emptied at log-out. The registry never
// keeps a timer alive: a timer leaves it when it is destroyed.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "foundation/util/qm_util_time.h"
#include "runtime/base/date_time.h"
#include "runtime/binding/context.h"


class CDTimer : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDTimer);
  CDTimer();
  ~CDTimer() override;
  CDTimer(const CDTimer&) = delete;
  CDTimer& operator=(const CDTimer&) = delete;

  const int64_t TimerUniqueKey;

  void InitTimer(double remainSeconds);
  void InitTimer(rt::DateTime serverTime, rt::DateTime completeTime);
  void InitTimer(rt::DateTime serverTime, rt::DateTime completeTime, double remainSeconds);
  // Shifts by the seconds the application spent paused; a timer never goes below 0.
  void AdjustTimer(double elapsedSeconds);
  // Sets the remaining time from the complete time of a timer started from server times.
  void AdjustTimer(rt::DateTime serverTime);

  virtual void UpdateTimer();
  virtual void OnCompleteTimer() {}
  void UpdateTimeText();

  float RemainSeconds() const { return _privateRemainSecondsProperty.GetValue(); }
  void SetRemainSeconds(float value) { _privateRemainSecondsProperty.SetValue(value); }
  PropertyFloat& RemainSecondsProperty() { return _privateRemainSecondsProperty; }
  double RealRemainSeconds() const { return mRealRemainSeconds; }
  void SetRealRemainSeconds(double value) { SetRealRemainTime(value); }
  void SetRealRemainTime(double value);
  const std::optional<std::string>& RemainTimeText();
  void SetRemainTimeText(std::optional<std::string> text) {
    _privateRemainTimeTextProperty.SetValue(std::move(text));
  }
  PropertyString& RemainTimeTextProperty() { return _privateRemainTimeTextProperty; }
  bool IsRegistered() const;

  rt::DateTime mTimerCompleteTime;
  rt::DateTime SetTime;
  float SetUnScaledTime = 0;
  float SetRealtimeSinceStartUp = 0;
  bool IsPause = false;
  bool IsLineAlignment = false;
  float lastRemainSeconds;

  static void UpdateTimers();
  static void AdjustTimers(rt::DateTime serverTime);
  static void AdjustTimers(double elaspedSeconds);
  static void ClearTimers();
  // Lets the network core shift every timer on resume (the client's wiring installs it).
  static void InstallPauseShift();
  static int RegisteredCount();

 protected:
  void ApplyRemain(double seconds);
  void Register();

 private:
  void Start(double remainSeconds);
  void TakeReferencePoints();
  template <class F>
  static void ForEachAndPrune(F&& action);

  double mRealRemainSeconds = 0;
  PropertyFloat _privateRemainSecondsProperty;
  PropertyString _privateRemainTimeTextProperty;

  static int64_t msLastKey;
  // Never destroyed: timers held by other statics end after it when the program exits.
  static std::map<int64_t, CDTimer*>& msTimerDic;
  static std::vector<int64_t> msRemoveList;
};

// Runs a callback once when a wait-end time is reached.
class CDUpdateTimer : public CDTimer {
 public:
  RT_DESCRIBED_VIRTUAL(CDUpdateTimer);
  using _IsWaitEndTime = std::function<void()>;
  _IsWaitEndTime IsWaitEndTimeFunc;
  rt::DateTime WaitEndTime;

  // A wait-end time that has already passed still runs its callback, on the next pass.
  void SetUpdateTimer(rt::DateTime waitEndTime, _IsWaitEndTime func, eStandardTime standardTime);
  void SetFuncWaitEndTime(_IsWaitEndTime func) { IsWaitEndTimeFunc = std::move(func); }
  static rt::DateTime GetNowDateTime(eStandardTime standardTime);
  void UpdateTimer() override;

 private:
  bool pendingCallback_ = false;
};

// Runs a callback at every completion.
class CDCompleteCallbackTimer : public CDTimer {
 public:
  RT_DESCRIBED_VIRTUAL(CDCompleteCallbackTimer);
  using _OnCompleteCallback = std::function<void()>;
  _OnCompleteCallback OnCompleteCallback;

  using CDTimer::InitTimer;
  void InitTimer(rt::DateTime serverTime, rt::DateTime completeTime, _OnCompleteCallback cb);
  void InitTimer(double remainSeconds, _OnCompleteCallback cb);
  void InitTimer(rt::DateTime serverTime, rt::DateTime completeTime, double remainSeconds,
                 _OnCompleteCallback cb);
  void OnCompleteTimer() override;
};

// Starts the daily reset of the player's data when the server's next reset time comes.
class CDDailyResetTimer : public CDTimer {
 public:
  RT_DESCRIBED_VIRTUAL(CDDailyResetTimer);
  bool isUpdateTimer = false;
  void SetDailyResetTimer(rt::DateTime currentServerTime, int64_t remainMiliseconds);
  void UpdateTimer() override;
  void OnCompleteTimer() override;
};
