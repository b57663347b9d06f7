#include "context/timer/cd_timer.h"

#include <cmath>
#include <limits>

#include "context/context_neighbours.h"
#include "context/timer/daily_reset.h"
#include "foundation/util/qm_checked_number.h"
#include "foundation/util/qm_util_time.h"
#include "network/qm_network.h"
#include "network/qm_time_system.h"
#include "runtime/base/members.h"
#include "runtime/engine/time.h"
#include "assets/qm_reset_stage.h"

RT_RECORD(CDTimer, rt::binding::Context, RT_FIELD_AS("RemainSecondsProperty", _privateRemainSecondsProperty),
          RT_FIELD_AS("RemainTimeTextProperty", _privateRemainTimeTextProperty))
RT_RECORD(CDUpdateTimer, CDTimer)
RT_RECORD(CDCompleteCallbackTimer, CDTimer)
RT_RECORD(CDDailyResetTimer, CDTimer)

int64_t CDTimer::msLastKey = 0;
std::map<int64_t, CDTimer*>& CDTimer::msTimerDic = *new std::map<int64_t, CDTimer*>();
std::vector<int64_t> CDTimer::msRemoveList;

namespace {

const rt::DateTime& kMaxValue = QmTimeSystem::MaxValue;
const rt::DateTime& kMinValue = QmTimeSystem::MinValue;

// The three clocks, read once per registry pass (every timer of a pass sees the same frame).
struct Clocks {
  rt::DateTime utcNow;
  float unscaled = 0;
  float realtime = 0;
  float unscaledDelta = 0;
};
bool gInPass = false;
Clocks gPassClocks;

Clocks ReadClocks() {
  if (gInPass) return gPassClocks;
  return {QmTimeSystem::UtcNow(), rt::Time::UnscaledTime(),
          rt::Time::RealtimeSinceStartup(), rt::Time::UnscaledDeltaTime()};
}

double SecondsBetween(rt::DateTime from, rt::DateTime to) {
  return static_cast<double>((to - from).Ticks()) / rt::TimeSpan::TicksPerSecond;
}

}  // namespace

CDTimer::CDTimer()
    : TimerUniqueKey(msLastKey++),
      mTimerCompleteTime(kMaxValue),
      SetTime(kMinValue),
      lastRemainSeconds(std::numeric_limits<float>::lowest()) {}

CDTimer::~CDTimer() {
  auto it = msTimerDic.find(TimerUniqueKey);
  if (it != msTimerDic.end()) it->second = nullptr;  // dropped at the next pass or shift
}

bool CDTimer::IsRegistered() const {
  auto it = msTimerDic.find(TimerUniqueKey);
  return it != msTimerDic.end() && it->second == this;
}

void CDTimer::Register() { msTimerDic[TimerUniqueKey] = this; }

void CDTimer::TakeReferencePoints() {
  const Clocks clocks = ReadClocks();
  SetTime = clocks.utcNow;
  SetUnScaledTime = clocks.unscaled;
  SetRealtimeSinceStartUp = clocks.realtime;
}

void CDTimer::ApplyRemain(double seconds) {
  mRealRemainSeconds = seconds;
  SetRemainSeconds(static_cast<float>(seconds));
}

void CDTimer::SetRealRemainTime(double value) { ApplyRemain(value); }

void CDTimer::Start(double remainSeconds) {
  ApplyRemain(remainSeconds);
  TakeReferencePoints();
  if (remainSeconds <= 0) {
    ApplyRemain(0);
    OnCompleteTimer();
    return;
  }
  Register();
}

void CDTimer::InitTimer(double remainSeconds) { Start(remainSeconds); }

void CDTimer::InitTimer(rt::DateTime serverTime, rt::DateTime completeTime) {
  mTimerCompleteTime = completeTime;
  Start(SecondsBetween(serverTime, completeTime));
}

void CDTimer::InitTimer(rt::DateTime serverTime, rt::DateTime completeTime, double remainSeconds) {
  mTimerCompleteTime = completeTime;
  Start(std::max(SecondsBetween(serverTime, completeTime), remainSeconds));
}

void CDTimer::UpdateTimer() {
  if (mRealRemainSeconds <= 0 || IsPause) return;
  const Clocks clocks = ReadClocks();
  const double u = clocks.unscaled - SetUnScaledTime;
  const double c = SecondsBetween(SetTime, clocks.utcNow);
  const double r = clocks.realtime - SetRealtimeSinceStartUp;
  // The device clock may jump (the player moves it, or it syncs): only when all three clocks
  // agree is the calendar time trusted; otherwise the smallest elapsed time counts.
  double elapsed;
  if (std::fabs(c - u) < 0.1 && std::fabs(c - r) < 0.1)
    elapsed = c;
  else
    elapsed = std::min({u, c, r, static_cast<double>(clocks.unscaledDelta)});
  ApplyRemain(mRealRemainSeconds - elapsed);
  // Landing exactly on 0 completes too: the next pass skips a timer with nothing left.
  if (mRealRemainSeconds <= 0) {
    ApplyRemain(0);
    OnCompleteTimer();
  }
  TakeReferencePoints();
}

void CDTimer::AdjustTimer(double elapsedSeconds) {
  if (IsPause) return;
  const bool wasRunning = mRealRemainSeconds > 0;
  // Never below zero: a shift longer than the time left ends the timer at 0.
  ApplyRemain(std::max(0.0, mRealRemainSeconds - elapsedSeconds));
  TakeReferencePoints();
  if (wasRunning && mRealRemainSeconds <= 0) OnCompleteTimer();
}

void CDTimer::AdjustTimer(rt::DateTime serverTime) {
  if (IsPause) return;
  // A timer started from a plain number of seconds has no complete time to measure against.
  if (mTimerCompleteTime == kMaxValue) return;
  const bool wasRunning = mRealRemainSeconds > 0;
  ApplyRemain(std::max(0.0, SecondsBetween(serverTime, mTimerCompleteTime)));
  TakeReferencePoints();
  if (wasRunning && mRealRemainSeconds <= 0) OnCompleteTimer();
}

void CDTimer::UpdateTimeText() {
  const float shown = RemainSeconds();
  // A far end time from the server must not wrap (checked each frame, so without a log line).
  const int32_t whole = QmUtil::TryToInt32(std::ceil(shown)).value_or(shown > 0 ? INT32_MAX : 0);
  // The text shows whole seconds: it is made again only when their count moves. The count kept
  // is a float, exact below 2^24 seconds; a longer one is made every time.
  const float count = static_cast<float>(whole);
  if (count == lastRemainSeconds && whole < (1 << 24)) return;
  lastRemainSeconds = count;
  SetRemainTimeText(QmUtil::GetLabelTime(whole, IsLineAlignment));
}

const std::optional<std::string>& CDTimer::RemainTimeText() {
  UpdateTimeText();
  return _privateRemainTimeTextProperty.GetValue();
}

namespace {
// A walk of the registry is running; a clear asked for meanwhile waits for its end.
bool gWalking = false;
bool gClearAfterWalk = false;
}  // namespace

template <class F>
void CDTimer::ForEachAndPrune(F&& action) {
  msRemoveList.clear();
  gWalking = true;
  // Entries made during the walk are kept by the map's iterators and seen in this walk when
  // their key comes later.
  for (auto it = msTimerDic.begin(); it != msTimerDic.end() && !gClearAfterWalk; ++it) {
    CDTimer* timer = it->second;
    if (!timer) {
      msRemoveList.push_back(it->first);
      continue;
    }
    action(*timer);
    // The action may have destroyed the timer (its entry then reads null).
    if (!it->second || it->second->mRealRemainSeconds <= 0) msRemoveList.push_back(it->first);
  }
  gWalking = false;
  if (gClearAfterWalk) {
    gClearAfterWalk = false;
    ClearTimers();
    return;
  }
  for (int64_t key : msRemoveList) {
    auto it = msTimerDic.find(key);
    // A completion may have restarted its own timer with a positive time: keep it.
    if (it != msTimerDic.end() && (!it->second || it->second->mRealRemainSeconds <= 0))
      msTimerDic.erase(it);
  }
  msRemoveList.clear();
}

void CDTimer::UpdateTimers() {
  gPassClocks = Clocks{QmTimeSystem::UtcNow(), rt::Time::UnscaledTime(),
                       rt::Time::RealtimeSinceStartup(), rt::Time::UnscaledDeltaTime()};
  gInPass = true;
  ForEachAndPrune([](CDTimer& timer) { timer.UpdateTimer(); });
  gInPass = false;
}

void CDTimer::AdjustTimers(double elapsedSeconds) {
  ForEachAndPrune([elapsedSeconds](CDTimer& timer) { timer.AdjustTimer(elapsedSeconds); });
}

void CDTimer::AdjustTimers(rt::DateTime serverTime) {
  ForEachAndPrune([serverTime](CDTimer& timer) { timer.AdjustTimer(serverTime); });
}

void CDTimer::ClearTimers() {
  if (gWalking) {
    // A completion logged the player out: the walk stops and the registry empties after it.
    gClearAfterWalk = true;
    for (auto& [key, timer] : msTimerDic) timer = nullptr;
    return;
  }
  msTimerDic.clear();
  msRemoveList.clear();
}
RT_GLOBAL_RESET(kQmResetStageContext, "CDTimer::ClearTimers", &CDTimer::ClearTimers)

int CDTimer::RegisteredCount() { return static_cast<int>(msTimerDic.size()); }

void CDTimer::InstallPauseShift() {
  TimerAdjustersSeam().Install(QmTimerAdjusters{[](double seconds) { AdjustTimers(seconds); },
                                                [](rt::DateTime now) { AdjustTimers(now); }});
}

// ---- Update timer

rt::DateTime CDUpdateTimer::GetNowDateTime(eStandardTime standardTime) {
  const rt::DateTime utc = QmTimeSystem::UtcNow();
  return standardTime == eStandardTime::Kst ? utc + QmUtil::kstSpan : utc;
}

void CDUpdateTimer::SetUpdateTimer(rt::DateTime waitEndTime, _IsWaitEndTime func,
                                   eStandardTime standardTime) {
  // The same wait-end time while its countdown still runs keeps the armed callback; once it
  // has fired (or never armed), the same time arms again.
  if (waitEndTime == WaitEndTime && (IsRegistered() || pendingCallback_)) return;
  IsWaitEndTimeFunc = std::move(func);
  WaitEndTime = waitEndTime;
  const float seconds = std::ceil(
      static_cast<float>(SecondsBetween(GetNowDateTime(standardTime), waitEndTime)));
  InitTimer(static_cast<double>(seconds));
  if (seconds <= 0 && IsWaitEndTimeFunc) {
    // An end that has already passed still runs its callback, on the next registry pass.
    pendingCallback_ = true;
    Register();
  }
}

void CDUpdateTimer::UpdateTimer() {
  CDTimer::UpdateTimer();
  if ((pendingCallback_ || RemainSeconds() == 0.0f) && IsWaitEndTimeFunc) {
    pendingCallback_ = false;
    _IsWaitEndTime func = std::move(IsWaitEndTimeFunc);
    IsWaitEndTimeFunc = nullptr;
    func();
  }
  pendingCallback_ = false;
}

// ---- Complete-callback timer

void CDCompleteCallbackTimer::InitTimer(rt::DateTime serverTime, rt::DateTime completeTime,
                                        _OnCompleteCallback cb) {
  OnCompleteCallback = std::move(cb);
  CDTimer::InitTimer(serverTime, completeTime);
}
void CDCompleteCallbackTimer::InitTimer(double remainSeconds, _OnCompleteCallback cb) {
  OnCompleteCallback = std::move(cb);
  CDTimer::InitTimer(remainSeconds);
}
void CDCompleteCallbackTimer::InitTimer(rt::DateTime serverTime, rt::DateTime completeTime,
                                        double remainSeconds, _OnCompleteCallback cb) {
  OnCompleteCallback = std::move(cb);
  CDTimer::InitTimer(serverTime, completeTime, remainSeconds);
}
void CDCompleteCallbackTimer::OnCompleteTimer() {
  CDTimer::OnCompleteTimer();
  if (OnCompleteCallback) {
    _OnCompleteCallback keep = OnCompleteCallback;  // the callback may restart this timer
    keep();
  }
}

// ---- Daily reset timer

namespace {
rt::Signal<void()>& DailyReset() {
  static rt::Signal<void()> signal;
  return signal;
}
}  // namespace

rt::Sink<void()> OnDailyReset() { return DailyReset().GetSink(); }

void CDDailyResetTimer::SetDailyResetTimer(rt::DateTime currentServerTime, int64_t remainMiliseconds) {
  isUpdateTimer = true;
  InitTimer(currentServerTime, QmUtil::AddedDateTime(currentServerTime, remainMiliseconds));
}

void CDDailyResetTimer::UpdateTimer() {
  if (isUpdateTimer) CDTimer::UpdateTimer();
}

void CDDailyResetTimer::OnCompleteTimer() {
  CDTimer::OnCompleteTimer();
  isUpdateTimer = false;
  if (const QmContextRequest& reset = ResetDailyGameDataSeam().Get()) reset();
  if (const QmContextRequest& refresh = RefreshDailyMissionSeam().Get()) refresh();
  DailyReset().Raise();
}
