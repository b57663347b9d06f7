/*
 * Fills a board row from the state of its request and answers a tap by that same state.
 * SetRequestSlot first switches the waiting, info and denied parts, then writes count and reward,
 * and last the name and picture, which need friend data. OnClickRequestSlot reads the state from
 * the shared request again, so a tap follows the request as it stands then and not as it was
 * drawn.
 */
#include "ui/slots/activity/qm_ui_layout_request_friend_slot.h"

#include "context/social/cd_friend.h"
#include "context/trade/cd_request.h"
#include "network/messages/social_records.h"
#include "foundation/task/qm_task_group.h"
#include "requests/qm_request.h"
#include "requests/qm_request_board.h"
#include "runtime/base/members.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/qm_util_profile_image.h"

RT_RECORD(QmUILayoutRequestFriendSlot, QmUILayoutRequestBaseSlot, RT_FIELD(m_WaitWidget), RT_FIELD(m_RequestInfoWidget),
          RT_FIELD(m_UrlLoader), RT_FIELD(m_DefaultProfileSprite), RT_FIELD(m_DeniedSprite), RT_FIELD(m_NickNameLabel),
          RT_FIELD(m_SquareBgWidgets))
RT_COMPONENT(QmUILayoutRequestFriendSlot)

namespace {
void SetActive(const rt::Ref<rt::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

void QmUILayoutRequestFriendSlot::SetRequestSlot(RequestSlotData& data) {
  const std::shared_ptr<CDRequestItem>& request = data.cdRequestItem;
  if (!request) return;
  for (const rt::Ref<rt::GameObject>& bg : m_SquareBgWidgets)
    SetActive(bg, request->RequestPlaceType == eRequestPlaceType::Square);
  const eOtherRequestState state = request->RequestState;
  otherState = static_cast<int32_t>(state);
  SetActive(m_WaitWidget, state == eOtherRequestState::Wait);
  // AlreadyDone keeps the info on screen and lays the denied mark over it, so two of the three
  // parts show at once.
  SetActive(m_RequestInfoWidget, state == eOtherRequestState::Normal || state == eOtherRequestState::AlreadyDone);
  SetActive(m_DeniedSprite, state == eOtherRequestState::AlreadyDone);
  // A waiting row hides its info part, so count and reward are not written for it.
  if (state != eOtherRequestState::Wait) {
    SetRequestCountInfo(data);
    SetRewardValue(data);
  }
  // Plain base data ends here, and the row's name and picture stay untouched.
  if (!dynamic_cast<RequestFriendSlotData*>(&data)) return;
  const std::string nickname = request->NickName();
  if (m_NickNameLabel) {
    // Another player's name prints as typed: it cannot open markup in the label.
    m_NickNameLabel->SetText(rt::ui::UIText::EscapeSymbols(nickname));
    m_NickNameLabel->GetGameObject()->SetActive(!nickname.empty());
  }
  if (!m_UrlLoader) return;
  // The address stays empty when the friend record or its profile is absent. The loader is called
  // all the same, with the default sprite at hand.
  std::string url;
  if (request->orvikFriendInfo && request->orvikFriendInfo->briefProfile)
    url = request->orvikFriendInfo->briefProfile->profileUrl.value_or("");
  QmUtil::SetProfileImage(url, m_UrlLoader.Get(), m_DefaultProfileSprite.Get(), true, true, nullptr, false);
}

void QmUILayoutRequestFriendSlot::OnClickRequestSlot(RequestSlotData& data) {
  const std::shared_ptr<CDRequestItem>& request = data.cdRequestItem;
  if (!request) return;
  switch (request->RequestState) {
    // Clearing a request that someone else filled costs nothing: the false says that no cash is
    // used.
    case eOtherRequestState::AlreadyDone: QueueResetRequest(request, false); return;
    case eOtherRequestState::Normal:
      if (dynamic_cast<RequestFriendSlotData*>(&data)) {
        QmRequest::Request("QmRequest._GetProfile_RequestInfo", QmRequestBoard::_GetProfile_RequestInfo(request));
      }
      return;
    case eOtherRequestState::Wait: PassWaitTimeRequest(); return;
    default: return;
  }
}
