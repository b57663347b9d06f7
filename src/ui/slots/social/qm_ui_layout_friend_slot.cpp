/*
 * Draws a friend's row from an OrvikFriendInfo and answers its taps. Info() is the single way to
 * the record; spawning, the row tap, the wake-up button and the refresh after a messenger result
 * all go through it and stop when it gives null. Spawning writes the labels and marks, then lets
 * ShowWakeUp() set the controls that share two of those widgets. After a result only ShowWakeUp()
 * runs again, so the record has to be up to date before that call.
 */
#include "ui/slots/common/qm_slot_record.h"
#include "ui/slots/social/qm_ui_layout_friend_slot.h"

#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_widgets.h"
#include "network/messages/social_records.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_friends.h"
#include "requests/qm_request_profile.h"
#include "runtime/base/utf16.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/common/qm_slot_photo.h"
#include "ui/slots/social/qm_wake_up_controls.h"

// m_UrlLoader is left out of this list because spawning finds it by its child name.
RT_RECORD(QmUILayoutFriendSlot, QmUILayoutDrawItem, RT_FIELD(m_FriendNickNameLabel), RT_FIELD(m_FriendLevelLabel),
          RT_FIELD(m_RecommandWidget), RT_FIELD(m_FavoriteWidget), RT_FIELD(m_BothFollowWidget), RT_FIELD(m_CanGetHeartWidget),
          RT_FIELD(m_EatFoodWidget), RT_FIELD(m_VisitLatelyWidget), RT_FIELD(m_TodayMessageLabel),
          RT_FIELD(m_DefaultProfileSprite), RT_FIELD(m_NpcProfileSprite), RT_FIELD(m_ToLloFriendWidget),
          RT_FIELD(m_WakeUpIconWidget), RT_FIELD(m_WakeUpButtonWidget), RT_FIELD(m_WakeUpDisableButtonWidget),
          RT_FIELD(m_LastVisitDovrelWidget), RT_FIELD(m_LastVisitDovrelDateLabel), RT_FIELD(m_LastVisitDovrelLabel))
RT_COMPONENT(QmUILayoutFriendSlot)

#define QM_FRIEND_SLOT_METHODS(X) X(OnButton_WakeUpFriend)
RT_MESSAGE_NAMES(QmFriendSlotMessages, QM_FRIEND_SLOT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_FRIEND_SLOT_METHODS)


namespace {

std::string Str(const std::optional<std::string>& t) { return t.value_or(""); }
std::string Plain(const std::string& t) { return rt::ui::UIText::EscapeSymbols(t); }

}  // namespace

// The length is counted in UTF-16 units, not bytes. A text of 24 units is returned whole; one of
// 25 is cut to at most 24 and gets the three dots on top, so the result can reach 27.
std::string QmUILayoutFriendSlot::TodayMessage(const std::string& todayWord) {
  if (rt::Utf16Length(todayWord) <= kTodayMessageLength) return todayWord;
  return rt::TruncateUtf16(todayWord, kTodayMessageLength) + "...";
}

// Null for a missing record, for one of another type and for a local offline record, which fills
// only friendInfo.
std::shared_ptr<OrvikFriendInfo> QmUILayoutFriendSlot::Info() const {
  auto rec = QmSlotRecord::Exact<FriendSlotData>(*this);
  return rec ? rec->orvikfriendInfo : nullptr;
}

eQmLayoutSpawnResult QmUILayoutFriendSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  QmUIUrlImageLoader* loader = QmSlotPhoto::ChildLoader(m_UrlLoader, *GetGameObject(), "m_UrlLoader");
  std::shared_ptr<OrvikFriendInfo> f = Info();
  // Without a brief profile there is no level, photo or message to show, so the row is left as the
  // base step made it.
  if (!f || !f->briefProfile) return result;
  const UserBriefProfile& p = *f->briefProfile;
  QmUtil::SetLabelText(m_FriendLevelLabel.Get(), std::to_string(p.level));
  QmUtil::SetLabelText(m_FriendNickNameLabel.Get(), Plain(f->nickname()));
  QmUtil::SetActive(m_RecommandWidget.Get(), f->IsRecommand);
  // The recommendation mark wins: a friend who is both recommended and a favorite shows only that
  // one.
  QmUtil::SetActive(m_FavoriteWidget.Get(), !f->IsRecommand && f->IsFavorite());
  QmUtil::SetActive(m_BothFollowWidget.Get(), f->IsBothFollow());
  QmUtil::SetActive(m_CanGetHeartWidget.Get(), f->IsShowHeartIcon());
  QmUtil::SetActive(m_EatFoodWidget.Get(), f->IsShowEatFoodIcon());
  // The mark stands for absence, so it is on when the friend has not visited lately.
  QmUtil::SetActive(m_VisitLatelyWidget.Get(), !f->IsLatelyVisit());
  QmUtil::SetActive(m_ToLloFriendWidget.Get(), f->IsToLloFriend);
  QmSlotPhoto::ShowThumb(loader, Str(p.profileUrl), m_DefaultProfileSprite.Get());
  // The text is cut before it is escaped. The other way round, the added escape characters would
  // count towards the limit and the cut could fall inside an escape.
  QmUtil::SetLabelText(m_TodayMessageLabel.Get(), Plain(TodayMessage(Str(p.todayWord))));
  // Has to follow the lines that set the absence mark and today's message, since both widgets are
  // handed on to the wake-up controls.
  ShowWakeUp(*f);
  const bool lastVisit = f->IsShowLastVisitDovrelTime();
  QmUtil::SetActive(m_LastVisitDovrelWidget.Get(), lastVisit);
  if (lastVisit) {
    const int32_t days = f->LastVisitDovrelDate();
    QmUtil::SetLabelText(m_LastVisitDovrelDateLabel.Get(), std::to_string(days));
    // The day number shows only from 1 to 14. For 0 or for 15 the number is hidden and the text
    // label stands alone.
    QmUtil::SetActive(static_cast<rt::Component*>(m_LastVisitDovrelDateLabel.Get()), days >= 1 && days < 15);
    QmUtil::SetLabelText(m_LastVisitDovrelLabel.Get(), f->LastVisitDovrelString());
  }
  EventExecuteUpdateInfo();
  return result;
}

// All three conditions are needed: a running promotion, a messenger friend and no recent visit. A
// messenger friend who visited lately gets applies false even during the promotion.
void QmUILayoutFriendSlot::ShowWakeUp(const OrvikFriendInfo& f) {
  const bool applies = QmWakeUpControls::IsPromotion() && f.IsToLloFriend && !f.IsLatelyVisit();
  QmWakeUpControls::Show({m_VisitLatelyWidget.Get(), m_WakeUpIconWidget.Get(), m_WakeUpButtonWidget.Get(),
                          m_WakeUpDisableButtonWidget.Get(), static_cast<rt::Component*>(m_TodayMessageLabel.Get())},
                         applies, f.IsCheckWakeUpTime, f.IsAllowMsg);
}

// The result code is not read; the controls follow whatever the record now says. The brief profile
// is tested so that only rows spawning has filled are touched.
void QmUILayoutFriendSlot::UpdateSlotAfterWakeUp(int32_t) {
  std::shared_ptr<OrvikFriendInfo> f = Info();
  if (f && f->briefProfile) ShowWakeUp(*f);
}

void QmUILayoutFriendSlot::OnButton_WakeUpFriend() {
  std::shared_ptr<OrvikFriendInfo> f = Info();
  if (!f) return;
  // IsAllowMsg is passed along and not tested here, so the button itself refuses nothing.
  QmWakeUpControls::WakeUp(f->playerId(), f->uuid, f->nickname(), f->IsAllowMsg);
}

bool QmUILayoutFriendSlot::HandlesMessage(std::string_view name) const {
  return name == QmFriendSlotMessages::OnButton_WakeUpFriend || QmUILayoutDrawItem::HandlesMessage(name);
}

bool QmUILayoutFriendSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmFriendSlotMessages::OnButton_WakeUpFriend) {
    OnButton_WakeUpFriend();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

void QmUILayoutFriendSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  QmSlotPhoto::Release(m_UrlLoader.Get());
}

// Asks for the profile only on rows that spawning could draw; on others the tap does nothing.
void QmUILayoutFriendSlot::OnClick() {
  std::shared_ptr<OrvikFriendInfo> f = Info();
  if (!f || !f->briefProfile) return;
  QmRequestProfile::Queue("_GetUserProfile", QmRequestProfile::_GetUserProfile(f->playerId(), f->nickname()));
}
