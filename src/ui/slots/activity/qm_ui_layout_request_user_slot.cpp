/*
 * Fills a request row for either the player's own request or the free place, choosing by the
 * userState of the record. Records arrive as the base RequestSlotData, so the state-dependent
 * overrides cast to RequestUserSlotData first and ignore another kind. Taps leave through two
 * file-level signals that the static sinks expose, so the row holds no pointer to its board.
 */
#include "ui/slots/activity/qm_ui_layout_request_user_slot.h"

#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/trade/cd_request.h"
#include "context/user/cd_user.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/qm_util_profile_image.h"

RT_RECORD(QmUILayoutRequestUserSlot, QmUILayoutRequestBaseSlot, RT_FIELD(m_SignUpWidget), RT_FIELD(m_RequestInfoWidget),
          RT_FIELD(m_ProgressWidget), RT_FIELD(m_AcceptDoneWidget),
          RT_FIELD(m_UrlLoader), RT_FIELD(m_DefaultProfileSprite))
RT_COMPONENT(QmUILayoutRequestUserSlot)

namespace {
void SetActive(const rt::Ref<rt::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

bool QmUILayoutRequestUserSlot::IsSignUpRecord(RequestSlotData& data) {
  auto* own = dynamic_cast<RequestUserSlotData*>(&data);
  return own && own->userState == eUserRequestState::SignUp;
}

void QmUILayoutRequestUserSlot::SetRequestSlot(RequestSlotData& data) {
  auto* own = dynamic_cast<RequestUserSlotData*>(&data);
  if (!own) return;
  // A sign-up record is built with a null request, so the base fill runs for Normal records only.
  if (own->userState == eUserRequestState::Normal) QmUILayoutRequestBaseSlot::SetRequestSlot(data);
  SetActive(m_SignUpWidget, own->userState == eUserRequestState::SignUp);
  SetActive(m_RequestInfoWidget, own->userState == eUserRequestState::Normal);
  // A sign-up record skips this block and leaves both widgets as they were.
  if (const std::shared_ptr<CDRequestItem>& request = own->cdRequestItem) {
    const bool filled = request->RequestState == eOtherRequestState::AlreadyDone;
    SetActive(m_ProgressWidget, !filled);
    SetActive(m_AcceptDoneWidget, filled);
  }
  if (!m_UrlLoader) return;
  const CDUser* user = ClientData::MyUser();
  // A missing user, profile or address does not skip the call below, so a reused row is still
  // handed its default sprite.
  const std::string url = user && user->Profile ? user->Profile->MainProfileUrl().value_or("") : std::string();
  QmUtil::SetProfileImage(url, m_UrlLoader.Get(), m_DefaultProfileSprite.Get(), true, true, nullptr, false);
}

void QmUILayoutRequestUserSlot::SetRequestCountInfo(RequestSlotData& data) {
  if (m_RequestItemCountLabel && data.cdRequestItem) {
    m_RequestItemCountLabel->SetText(rt::Format("{0}{1}[-]", {std::string(kColorShortNeeded), data.cdRequestItem->ItemCount()}));
    // Must follow SetText, so that the anchors are worked out from the new text.
    RefreshAnchors(m_RequestItemCountLabel.Get());
  }
  QmUILayoutRequestBaseSlot::SetIsDoneSprite(data);
}

namespace {
rt::Signal<void(const std::shared_ptr<CDRequestItem>&)> g_OpenOwnRequest;
rt::Signal<void()> g_SignUp;
}  // namespace

rt::Sink<void(const std::shared_ptr<CDRequestItem>&)> QmUILayoutRequestUserSlot::OnOpenOwnRequest() {
  return g_OpenOwnRequest.GetSink();
}
rt::Sink<void()> QmUILayoutRequestUserSlot::OnSignUp() { return g_SignUp.GetSink(); }

// The states None and Max raise nothing. The own request is passed on by shared pointer, so
// listeners may keep it.
void QmUILayoutRequestUserSlot::OnClickRequestSlot(RequestSlotData& data) {
  auto* own = dynamic_cast<RequestUserSlotData*>(&data);
  if (!own) return;
  if (own->userState == eUserRequestState::Normal)
    g_OpenOwnRequest.Raise(own->cdRequestItem);
  else if (own->userState == eUserRequestState::SignUp)
    g_SignUp.Raise();
}
