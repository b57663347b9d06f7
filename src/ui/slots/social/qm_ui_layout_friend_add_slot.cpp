/*
 * Draws and handles a row that holds either a player's profile or a messenger friend. Record() and
 * Messenger() read the same draw data and never both answer, and spawning, tapping and the profile
 * button each ask Messenger() first and Record() second. A profile row toggles between add and
 * remove, while a messenger row takes its buttons and its tap from SocialFriendState(). The two
 * update methods change the shared friend record first and then redraw the buttons from it.
 */
#include "ui/slots/social/qm_ui_layout_friend_add_slot.h"

#include "foundation/ui_services/qm_player_text.h"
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
#include "ui_base/shared/qm_util_profile_image.h"
#include "ui/slots/common/qm_slot_photo.h"
#include "ui/slots/social/qm_messenger_wake_up.h"
#include "ui/slots/social/qm_wake_up_controls.h"


// m_UrlLoader is not in this list; Loader() finds it by its child name when the row spawns.
RT_RECORD(QmUILayoutFriendAddSlot, QmUILayoutDrawItem, RT_FIELD(m_FriendNickNameLabel), RT_FIELD(m_FriendLevelLabel),
          RT_FIELD(m_AddFriendWidget), RT_FIELD(m_RemoveFriendWidget), RT_FIELD(m_InviteFriendWidget),
          RT_FIELD(m_FollowDisableWidget), RT_FIELD(m_InviteDisableWidget), RT_FIELD(m_DefaultProfileSprite),
          RT_FIELD(m_ToLloFriendWidget), RT_FIELD(m_VisitLatelyWidget), RT_FIELD(m_WakeUpIconWidget),
          RT_FIELD(m_WakeUpButtonWidget), RT_FIELD(m_WakeUpDisableButtonWidget))
RT_COMPONENT(QmUILayoutFriendAddSlot)

#define QM_FRIEND_ADD_METHODS(X) X(OnButton_ShowProfilePopup)
RT_MESSAGE_NAMES(QmFriendAddMessages, QM_FRIEND_ADD_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_FRIEND_ADD_METHODS)

namespace {

std::string Str(const std::optional<std::string>& t) { return t.value_or(""); }
std::string Plain(const std::string& t) { return rt::ui::UIText::EscapeSymbols(t); }

// Returns the row's data only when its dynamic type is exactly Rec, which is what makes the static
// cast valid. Missing data or any other type gives null.
template <class Rec>
std::shared_ptr<Rec> ExactRecord(const QmUILayoutDrawItem& row) {
  auto data = row.OwnerDrawData();
  if (!data || typeid(*data) != typeid(Rec)) return nullptr;
  return std::static_pointer_cast<Rec>(data);
}

// The child is looked up only while the reference is empty, so a reused row keeps the loader it
// found before. Without a child of that name the reference stays empty and null is returned.
QmUIUrlImageLoader* Loader(rt::Ref<QmUIUrlImageLoader>& ref, rt::GameObject* row) {
  if (!ref)
    if (rt::GameObject* o = row->FindChild("m_UrlLoader")) ref = QmSlotPhoto::EnsureLoader(o);
  return ref.Get();
}

}  // namespace


// Answers only when the record carries a profile, so callers dereference userProfile without
// testing it again.
std::shared_ptr<QmUILayoutFriendAddSlot::FriendSlotData> QmUILayoutFriendAddSlot::Record() const {
  auto rec = ExactRecord<FriendSlotData>(*this);
  return rec && rec->userProfile ? rec : nullptr;
}

// The counterpart of Record(): a record with a profile gives null here. A local offline record has
// neither pointer, so both methods return null and the row draws nothing and ignores taps.
std::shared_ptr<SocialFriendInfo> QmUILayoutFriendAddSlot::Messenger() const {
  auto rec = ExactRecord<FriendSlotData>(*this);
  return rec && !rec->userProfile ? rec->socialFriendInfo : nullptr;
}


bool QmUILayoutFriendAddSlot::HandlesMessage(std::string_view name) const {
  return name == QmFriendAddMessages::OnButton_ShowProfilePopup || QmUILayoutDrawItem::HandlesMessage(name);
}


// Names taken here must match those HandlesMessage() accepts; everything else goes to the base.
bool QmUILayoutFriendAddSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmFriendAddMessages::OnButton_ShowProfilePopup) {
    OnButton_ShowProfilePopup();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}


eQmLayoutSpawnResult QmUILayoutFriendAddSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  // Must run before FillMessenger(), which reads m_UrlLoader directly and does no lookup of its
  // own.
  QmUIUrlImageLoader* loader = Loader(m_UrlLoader, GetGameObject());
  if (std::shared_ptr<SocialFriendInfo> f = Messenger()) {
    FillMessenger(*f);
    EventExecuteUpdateInfo();
    return result;
  }
  auto rec = Record();
  if (!rec) return result;
  const UserProfile& p = *rec->userProfile;
  // A messenger friend without the app hides the level label, so a profile row reusing this widget
  // has to switch it on again.
  QmUtil::SetActive(static_cast<rt::Component*>(m_FriendLevelLabel.Get()), true);
  QmUtil::SetLabelText(m_FriendLevelLabel.Get(), std::to_string(p.level));
  QmUtil::SetLabelText(m_FriendNickNameLabel.Get(), Plain(Str(p.nickname)));
  // Exactly one of the add and remove widgets is on, chosen by IsFriend.
  QmUtil::SetActive(m_AddFriendWidget.Get(), !rec->IsFriend);
  QmUtil::SetActive(m_RemoveFriendWidget.Get(), rec->IsFriend);
  // A pooled row may have shown a messenger friend's offers and away mark before.
  for (auto* w : {m_InviteFriendWidget.Get(), m_FollowDisableWidget.Get(), m_InviteDisableWidget.Get(),
                  m_WakeUpIconWidget.Get(), m_WakeUpButtonWidget.Get(), m_WakeUpDisableButtonWidget.Get(),
                  m_VisitLatelyWidget.Get()})
    QmUtil::SetActive(w, false);
  QmUtil::SetActive(m_ToLloFriendWidget.Get(), rec->IsToLloFriend);
  QmSlotPhoto::ShowThumb(loader, Str(p.profileUrl), m_DefaultProfileSprite.Get());
  EventExecuteUpdateInfo();
  return result;
}


void QmUILayoutFriendAddSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  QmSlotPhoto::Release(m_UrlLoader.Get());
}


void QmUILayoutFriendAddSlot::OnClick() {
  if (std::shared_ptr<SocialFriendInfo> f = Messenger()) {
    OnMessengerClick(*f);
    return;
  }
  auto rec = Record();
  if (!rec) return;
  const UserProfile& p = *rec->userProfile;
  // Asks for the opposite of the present relation: a friend is removed, anyone else is added. The
  // record's IsFriend and the buttons are not changed here.
  QmRequestFriend::QueueEditFriend(Str(p.playerId), rec->IsFriend ? eEditState::RemoveFriend : eEditState::AddFriend,
                                    Str(p.nickname));
}


void QmUILayoutFriendAddSlot::OnButton_ShowProfilePopup() {
  if (std::shared_ptr<SocialFriendInfo> f = Messenger()) {
    // Only a friend who plays has a profile here.
    if (!f->socialBriefProfile) return;
    const UserBriefProfile& b = *f->socialBriefProfile;
    QmRequestProfile::Queue("_GetUserProfile", QmRequestProfile::_GetUserProfile(Str(b.playerId), Str(b.nickname)));
    return;
  }
  auto rec = Record();
  if (!rec) return;
  QmRequestProfile::Queue("_GetUserProfile",
                          QmRequestProfile::_GetUserProfile(Str(rec->userProfile->playerId), Str(rec->userProfile->nickname)));
}


// ---- A messenger friend

void QmUILayoutFriendAddSlot::FillMessenger(const SocialFriendInfo& f) {
  // The remove widget is always off on a messenger row, and the messenger mark always on. The
  // level and the thumbnail path are for registered friends only; the others keep the level label
  // hidden.
  QmUIUrlImageLoader* loader = m_UrlLoader.Get();
  QmUtil::SetActive(m_RemoveFriendWidget.Get(), false);
  QmUtil::SetActive(m_ToLloFriendWidget.Get(), true);
  const bool registered = f.IsAppRegistered();
  QmUtil::SetActive(static_cast<rt::Component*>(m_FriendLevelLabel.Get()), registered);
  if (registered) {
    QmUtil::SetLabelText(m_FriendLevelLabel.Get(), std::to_string(f.socialBriefProfile->level));
    QmSlotPhoto::ShowThumb(loader, f.SocialProfileUrl(), m_DefaultProfileSprite.Get());
  } else {
    // The messenger's own picture address, as it is.
    QmUtil::SetProfileImage(f.SocialProfileUrl(), loader, m_DefaultProfileSprite.Get(), false, false, nullptr, false);
  }
  QmUtil::SetLabelText(m_FriendNickNameLabel.Get(), Plain(f.SocialNickname()));
  ShowMessengerButtons(f);
}

// Turns on at most one of the follow and invite widgets, as each is compared with a different
// state. In the WakeUp state all four are off and only the wake-up controls can offer something.
// It is called again after a reply, so it sets each widget both ways.
void QmUILayoutFriendAddSlot::ShowMessengerButtons(const SocialFriendInfo& f) {
  using State = SocialFriendInfo::state;
  const State state = f.SocialFriendState();
  QmUtil::SetActive(m_FollowDisableWidget.Get(), state == State::Follow_Disable);
  QmUtil::SetActive(m_InviteDisableWidget.Get(), state == State::Invite_Disable);
  QmUtil::SetActive(m_InviteFriendWidget.Get(), state == State::Invite);
  QmUtil::SetActive(m_AddFriendWidget.Get(), state == State::Follow);
  const bool applies = QmWakeUpControls::IsPromotion() && f.IsSleep();
  QmWakeUpControls::Show({m_VisitLatelyWidget.Get(), m_WakeUpIconWidget.Get(), m_WakeUpButtonWidget.Get(),
                          m_WakeUpDisableButtonWidget.Get(), nullptr},
                         applies, f.IsCheckWakeUpTime(), f.IsAllowMsg());
  // Comes after Show(), which is handed the same widget. With no promotion running, a sleeping
  // friend has applies false but still gets the away mark from this line.
  if (!applies) QmUtil::SetActive(m_VisitLatelyWidget.Get(), f.IsSleep());
}

void QmUILayoutFriendAddSlot::OnMessengerClick(const SocialFriendInfo& f) {
  using State = SocialFriendInfo::state;
  const QmPlayerText nickname{f.SocialNickname()};
  // Shows a message with no answer callback, for the cases where the tap ends there.
  auto box = [](int32_t id, std::vector<std::string> inserts = {}) {
    QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, id, {}, std::move(inserts));
  };
  switch (f.SocialFriendState()) {
    case State::Follow_Disable:
      return;
    // The order decides which message is seen: a friend on an unsupported system who has also
    // reached the daily limit gets only the system message. When none of the tests explains the
    // state, the tap ends silently.
    case State::Invite_Disable:
      // The first reason that holds.
      if (!f.IsSupportOS()) return box(kTollo_Invite_Failed_OS);
      if (!f.IsAllowMsg() || !f.IsInvite) return box(kFriend_Invite_Failed, {nickname});
      if (!f.IsPossibleTodayInviteCount()) return box(kFriend_Invite_Failed_DailyLimit);
      if (!f.IsCheckInviteTime())
        return box(kFriend_Invite_Failed_Waiting,
                   {std::to_string(QmServerConstants::Get()->TOLLO_INVITE_WAIT_TIME_DAY())});
      return;
    case State::Invite: {
      // This limit is asked of CDFriendAdd, whereas the disabled case above asks the friend's own
      // record.
      if (!CDFriendAdd::Get()->IsPossibleTodayInvite()) return box(kFriend_Invite_Failed_DailyLimit);
      // The answer comes through a callback, when the row may already be gone. The callback
      // therefore holds a reference and tests it instead of keeping a raw this.
      rt::Ref<QmUILayoutFriendAddSlot> self(this);
      QmUiServices::MsgBox(
          QmMsgBoxSource::MessageBox, kFriend_Invite_Ask,
          [self](QmMsgBox& b, QmMsgBoxAnswer answer) {
            if (QmUILayoutFriendAddSlot* row = self.Get()) row->Res_SendToLloMessage(b, answer);
          },
          {nickname});
      return;
    }
    case State::Follow:
      QmRequestFriend::QueueFollowSocilFriend(f.playerId);
      return;
    case State::WakeUp:
      // The button can be tapped while the friend does not accept messages; the tap then explains
      // the refusal and the hook is not called.
      if (!f.IsAllowMsg()) return box(QmWakeUpControls::kFriend_Wakeup_Failed, {QmPlayerText{f.Nickname()}});
      QmMessengerWakeUpHook::Call(f.playerId, f.uuid, f.Nickname());
      return;
  }
}

void QmUILayoutFriendAddSlot::Res_SendToLloMessage(QmMsgBox&, QmMsgBoxAnswer) {}

// Does nothing when the row no longer holds a messenger friend. The flag is written to the shared
// record, so other holders of that record see it too; name, level and photo are not redrawn.
void QmUILayoutFriendAddSlot::UpdateSlotAfterFollow() {
  std::shared_ptr<SocialFriendInfo> f = Messenger();
  if (!f) return;
  f->SetIsFollow(true);
  ShowMessengerButtons(*f);
}

void QmUILayoutFriendAddSlot::UpdateSlotAfterMessage(int32_t code) {
  std::shared_ptr<SocialFriendInfo> f = Messenger();
  if (!f) return;
  f->code = code;
  if (code == 0) {
    f->SetIsCheckInviteTime(false);
    f->SetIsCheckWakeUpTime(false);
  }
  // Runs for failures as well as for 0, because the state is worked out again from the record that
  // now holds the new code.
  ShowMessengerButtons(*f);
}
