#pragma once
// What an expedition context tells the main window of its kind while it shows, the same for the
// air-balloon and the voyage window (only the air-balloon window has a party tab to select).

#include <cstdint>

#include "context/expedition/cd_expedition.h"

template <class W>
void QmApplyExpeditionWindowCall(W& w, eQmExpeditionWindowCall call) {
  switch (call) {
    case eQmExpeditionWindowCall::CloseInstantCompleteMsgBox: w.CloseInstantCompleteMsgBox(); break;
    case eQmExpeditionWindowCall::UpdateExpeditionState: w.UpdateExpeditionState(); break;
    case eQmExpeditionWindowCall::CloseInstantGoBox: w.CloseInstantGoBox(); break;
    case eQmExpeditionWindowCall::UpdateNoticeRanking:
      w.UpdateNotice(static_cast<int32_t>(CDExpeditionBase::DisplayStateRewardType::Ranking_Reward));
      break;
    case eQmExpeditionWindowCall::UpdateNoticeCount:
      w.UpdateNotice(static_cast<int32_t>(CDExpeditionBase::DisplayStateRewardType::Count_Reward));
      break;
    case eQmExpeditionWindowCall::UpdateNoticeDevelop:
      w.UpdateNotice(static_cast<int32_t>(CDExpeditionBase::DisplayStateRewardType::Develop_Reward));
      break;
    case eQmExpeditionWindowCall::RefreshAfterReply: w.RefreshAfterReply(); break;
    case eQmExpeditionWindowCall::SelectPartyTab:
      if constexpr (requires { w.SelectPartyTab(); }) w.SelectPartyTab();
      break;
  }
}
