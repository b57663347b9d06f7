/*
 * Lets a countdown carry one stored callback, run after the base timer's own completion.
 */
#include "context/expedition/cd_season_timer.h"

#include "network/qm_network.h"
#include "runtime/base/members.h"

RT_RECORD(QmEndCallbackTimer, CDTimer)
RT_RECORD(CDExpeditionTimer, QmEndCallbackTimer)
RT_RECORD(CDSeasonTimer, QmEndCallbackTimer)
RT_RECORD(CDSeasonRewardWaitingTimer, QmEndCallbackTimer)
RT_RECORD(CDSeasonRewardTimer, QmEndCallbackTimer)
RT_RECORD(CDVoyExpeditionTimer, QmEndCallbackTimer)
RT_RECORD(CDVoySeasonRewardWaitingTimer, QmEndCallbackTimer)
RT_RECORD(CDVoySeasonRewardTimer, QmEndCallbackTimer)

void QmEndCallbackTimer::InitTimer(rt::DateTime endTime, Callback callback) {
  // Stored before the base set-up, since an end already passed completes inside that call and must
  // find the new callback, not the previous one.
  callback_ = std::move(callback);
  CDTimer::InitTimer(QmNetwork::PacketRecvServerTime, endTime);
}

void QmEndCallbackTimer::OnCompleteTimer() {
  CDTimer::OnCompleteTimer();
  if (callback_) {
    Callback keep = callback_;  // the callback may start this timer again
    keep();
  }
}
