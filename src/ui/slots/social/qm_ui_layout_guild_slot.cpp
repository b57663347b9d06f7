/*
 * Draws one guild member record in a list row and answers taps on it. Spawning sets the marks,
 * texts, photo and wake-up controls from the record that Info() reads out of the draw data. Later
 * calls refresh single parts, such as the lamps or the wake-up controls, without a new spawn. Taps
 * and the wake-up button read the record again, so they act on what the row holds at that moment.
 */
#include "ui/slots/social/qm_ui_layout_guild_slot.h"

#include "foundation/util/qm_util_widgets.h"
#include "gamedata/tables/ui_string.h"
#include "network/messages/social_records.h"
#include "requests/qm_request_guild.h"
#include "requests/qm_request_profile.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "runtime/engine/message_names.h"
#include "ui/slots/common/qm_slot_photo.h"
#include "ui/slots/social/qm_wake_up_controls.h"

RT_RECORD(QmUILayoutGuildSlot, QmUILayoutDrawItem, RT_FIELD(m_FriendNickNameLabel), RT_FIELD(m_FriendLevelLabel),
          RT_FIELD(m_GuiildPositionLabel), RT_FIELD(m_GuildMasterWidget), RT_FIELD(m_OwnUserCheckWidget),
          RT_FIELD(m_VisitGuideMark), RT_FIELD(m_GuildLampOnWidget), RT_FIELD(m_GuildLampOffWidget),
          RT_FIELD(m_GuildDailyCheck), RT_FIELD(m_BothFollowWidget), RT_FIELD(m_ToLloFriendWidget),
          RT_FIELD(m_VisitLatelyWidget), RT_FIELD(m_TodayMessageLabel), RT_FIELD(m_DefaultProfileSprite),
          RT_FIELD(m_NpcProfileSprite), RT_FIELD(m_WakeUpIconWidget), RT_FIELD(m_WakeUpButtonWidget),
          RT_FIELD(m_WakeUpDisableButtonWidget), RT_FIELD(m_LastVisitDovrelWidget), RT_FIELD(m_LastVisitDovrelDateLabel),
          RT_FIELD(m_LastVisitDovrelLabel))
RT_COMPONENT(QmUILayoutGuildSlot)

#define QM_GUILD_SLOT_METHODS(X) X(OnButton_WakeUpFriend)
RT_MESSAGE_NAMES(QmGuildSlotMessages, QM_GUILD_SLOT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_GUILD_SLOT_METHODS)

namespace {
constexpr int32_t kMasterType = 1;
std::string Str(const std::optional<std::string>& t) { return t.value_or(""); }
}  // namespace

// Returns null unless the draw data is exactly a GuildSlotData, which is what makes the static
// cast valid. Callers must test the result before use.
OrvikGuildInfoPtr QmUILayoutGuildSlot::Info() const {
  auto data = OwnerDrawData();
  if (!data || typeid(*data) != typeid(GuildSlotData)) return nullptr;
  return std::static_pointer_cast<GuildSlotData>(data)->OrvikGuildInfo;
}

eQmLayoutSpawnResult QmUILayoutGuildSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  // The loader is not among the RT_RECORD fields, so it is tied to the child of that name here,
  // before ShowThumb needs it.
  QmSlotPhoto::ChildLoader(m_UrlLoader, *GetGameObject(), "m_UrlLoader");
  OrvikGuildInfoPtr m = Info();
  if (!m) return result;
  const bool own = QmSlotPhoto::IsOwnPlayer(Str(m->playerId));
  const bool master = m->type == kMasterType;
  // Each mark is set to true or false, never just switched on, because a reused row still carries
  // the marks of the member it showed before.
  QmUtil::SetActive(m_GuildMasterWidget.Get(), master);
  QmUtil::SetActive(m_GuildLampOnWidget.Get(), m->isTodayAttend);
  QmUtil::SetActive(m_GuildLampOffWidget.Get(), !m->isTodayAttend);
  // The player's own row gets this check only when the player is not the master, so the master's
  // own row shows just the master mark of the two.
  QmUtil::SetActive(m_OwnUserCheckWidget.Get(), own && !master);
  // For the player's own row before today's attendance, the off lamp and this guide mark show
  // together. Once isTodayAttend is true, the on lamp shows and the guide mark goes.
  QmUtil::SetActive(m_VisitGuideMark.Get(), own && !m->isTodayAttend);
  QmUtil::SetActive(m_BothFollowWidget.Get(), m->BothFollower());
  QmUtil::SetActive(m_ToLloFriendWidget.Get(), m->IsTolloFriends());
  QmUtil::SetLabelText(m_GuiildPositionLabel.Get(), m->GuildPositionName());
  QmUtil::SetActive(m_VisitLatelyWidget.Get(), !m->IsLatelyVisit());
  if (m->profile) {
    QmUtil::SetLabelText(m_FriendLevelLabel.Get(), std::to_string(m->profile->level));
    QmUtil::SetLabelText(m_FriendNickNameLabel.Get(), rt::ui::UIText::EscapeSymbols(Str(m->profile->nickname)));
    QmSlotPhoto::ShowThumb(m_UrlLoader.Get(), Str(m->profile->profileUrl), m_DefaultProfileSprite.Get());
  } else {
    // A member who left the guild.
    const auto* text = Quenmar::GameData::DBC_UIString::GetData(kTitle_Guild_Withdrawal, false);
    // Both labels are written in this branch too, or a reused row would keep the previous member's
    // level and name. If the string table has no such row, the name becomes an empty string.
    QmUtil::SetLabelText(m_FriendLevelLabel.Get(), "0");
    QmUtil::SetLabelText(m_FriendNickNameLabel.Get(), text ? text->Name() : std::string());
    QmSlotPhoto::ShowThumb(m_UrlLoader.Get(), "", m_DefaultProfileSprite.Get());
  }
  // Has to follow the SetActive on m_VisitLatelyWidget above, because the wake-up controls are
  // handed the same widget.
  ShowWakeUp(*m);
  const bool lastVisit = m->IsShowLastVisitDovrelTime();
  QmUtil::SetActive(m_LastVisitDovrelWidget.Get(), lastVisit);
  if (lastVisit) {
    const int32_t days = m->LastVisitDovrelDate();
    QmUtil::SetLabelText(m_LastVisitDovrelDateLabel.Get(), std::to_string(days));
    // The day number shows only from 1 to 14: at 14 it is visible, at 0 or 15 it is hidden, while
    // the text label next to it is still filled.
    QmUtil::SetActive(static_cast<rt::Component*>(m_LastVisitDovrelDateLabel.Get()), days >= 1 && days <= 14);
    QmUtil::SetLabelText(m_LastVisitDovrelLabel.Get(), m->LastVisitDovrelString());
  }
  return result;
}

void QmUILayoutGuildSlot::ShowWakeUp(const OrvikGuildInfo& m) {
  // All three conditions must hold: the promotion is on, the member is a messenger friend, and
  // there was no recent visit. A friend who visited lately gives false, whatever the promotion
  // says.
  const bool applies = QmWakeUpControls::IsPromotion() && m.IsTolloFriends() && !m.IsLatelyVisit();
  QmWakeUpControls::Show({m_VisitLatelyWidget.Get(), m_WakeUpIconWidget.Get(), m_WakeUpButtonWidget.Get(),
                          m_WakeUpDisableButtonWidget.Get(), static_cast<rt::Component*>(m_TodayMessageLabel.Get())},
                         applies, m.IsCheckWakeUpTime(), m.IsAllowMsg());
}

// Redraws only the wake-up controls from the current record; labels, lamps and photo stay as the
// last spawn left them.
void QmUILayoutGuildSlot::UpdateSlotAfterMessage() {
  if (OrvikGuildInfoPtr m = Info()) ShowWakeUp(*m);
}

void QmUILayoutGuildSlot::OnButton_WakeUpFriend() {
  OrvikGuildInfoPtr m = Info();
  // The profile is required because its nickname is passed along with the request.
  if (!m || !m->profile) return;
  QmWakeUpControls::WakeUp(Str(m->playerId), m->Uuid(), Str(m->profile->nickname), m->IsAllowMsg());
}

// Must accept the same names as OnMessage below; a button added to one has to be added to the
// other.
bool QmUILayoutGuildSlot::HandlesMessage(std::string_view name) const {
  return name == QmGuildSlotMessages::OnButton_WakeUpFriend || QmUILayoutDrawItem::HandlesMessage(name);
}

bool QmUILayoutGuildSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmGuildSlotMessages::OnButton_WakeUpFriend) {
    OnButton_WakeUpFriend();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

void QmUILayoutGuildSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  QmSlotPhoto::Release(m_UrlLoader.Get());
}

// Another member's row queues a profile request and returns, so attendance is sent only from the
// player's own row. There it is sent only while isTodayAttend is false. A member without a profile
// can still be looked up, since the id alone is needed and the nickname falls back to an empty
// string.
void QmUILayoutGuildSlot::OnClick() {
  OrvikGuildInfoPtr m = Info();
  if (!m) return;
  const std::string id = Str(m->playerId);
  if (!QmSlotPhoto::IsOwnPlayer(id)) {
    QmRequestProfile::Queue("_GetUserProfile",
                            QmRequestProfile::_GetUserProfile(id, m->profile ? Str(m->profile->nickname) : std::string()));
    return;
  }
  if (!m->isTodayAttend) QmRequestGuild::Queue("_Attend_GuildMember", QmRequestGuild::_Attend_GuildMember());
}

// Decides the on lamp by the player id alone and does not read isTodayAttend, so the lamp can
// light before the record is updated. The off lamp is hidden in every case.
void QmUILayoutGuildSlot::UpdateUserVisitLamp() {
  OrvikGuildInfoPtr m = Info();
  QmUtil::SetActive(m_GuildLampOnWidget.Get(), m && QmSlotPhoto::IsOwnPlayer(Str(m->playerId)));
  QmUtil::SetActive(m_GuildLampOffWidget.Get(), false);
}

void QmUILayoutGuildSlot::CheckGuildDailyVisit() { QmUtil::SetActive(m_GuildDailyCheck.Get(), true); }
