#pragma once
// The season and expedition countdowns of the air-balloon and voyage expeditions: each runs to
// an end time from the server time of the last response and calls its one callback when it
// runs out (at once, inside the set-up, for an end already passed).

#include <functional>

#include "context/timer/cd_timer.h"
#include "runtime/base/date_time.h"

class QmEndCallbackTimer : public CDTimer {
 public:
  RT_DESCRIBED_VIRTUAL(QmEndCallbackTimer);
  using Callback = std::function<void()>;
  using CDTimer::InitTimer;
  void InitTimer(rt::DateTime endTime, Callback callback);
  void OnCompleteTimer() override;
  bool HasTimeLeft() const { return RealRemainSeconds() > 0; }

 private:
  Callback callback_;
};

#define QM_EXPEDITION_TIMER_(Name, CallbackName)  \
  class Name : public QmEndCallbackTimer {        \
   public:                                        \
    RT_DESCRIBED_VIRTUAL(Name);                   \
    using CallbackName = Callback;                \
  };

QM_EXPEDITION_TIMER_(CDExpeditionTimer, _OnCompleteCallBack)
QM_EXPEDITION_TIMER_(CDSeasonTimer, _OnSeasonEndCallBack)
QM_EXPEDITION_TIMER_(CDSeasonRewardWaitingTimer, _OnSeasonRewardWaitingCallback)
QM_EXPEDITION_TIMER_(CDSeasonRewardTimer, _OnSeasonRewardEndCallBack)
QM_EXPEDITION_TIMER_(CDVoyExpeditionTimer, _OnCompleteCallBack)
QM_EXPEDITION_TIMER_(CDVoySeasonRewardWaitingTimer, _OnSeasonRewardWaitingCallback)
QM_EXPEDITION_TIMER_(CDVoySeasonRewardTimer, _OnSeasonRewardEndCallBack)
#undef QM_EXPEDITION_TIMER_
