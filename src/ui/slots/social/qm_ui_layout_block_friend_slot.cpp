/*
 * Shows a blocked player in a list row and lets a tap lift the block. Spawning fills level, name
 * and photo from the record's brief profile, and despawning releases the photo. A tap asks through
 * a message box, whose answer queues the friend edit.
 */
#include "ui/slots/social/qm_ui_layout_block_friend_slot.h"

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
#include "ui/slots/common/qm_slot_photo.h"


RT_RECORD(QmUILayoutBlockFriendSlot, QmUILayoutDrawItem, RT_FIELD(m_FriendNickNameLabel), RT_FIELD(m_FriendLevelLabel),
          RT_FIELD(m_DefaultProfileSprite))
RT_COMPONENT(QmUILayoutBlockFriendSlot)

namespace {

std::string Str(const std::optional<std::string>& t) { return t.value_or(""); }
std::string Plain(const std::string& t) { return rt::ui::UIText::EscapeSymbols(t); }

// Returns the row's record only when its type is exactly Rec, which the static cast relies on;
// null for no record or another kind.
template <class Rec>
std::shared_ptr<Rec> ExactRecord(const QmUILayoutDrawItem& row) {
  auto data = row.OwnerDrawData();
  if (!data || typeid(*data) != typeid(Rec)) return nullptr;
  return std::static_pointer_cast<Rec>(data);
}

// m_UrlLoader is not among the described fields above, so it is found by child name on first use
// and then kept in the reference.
QmUIUrlImageLoader* Loader(rt::Ref<QmUIUrlImageLoader>& ref, rt::GameObject* row) {
  if (!ref)
    if (rt::GameObject* o = row->FindChild("m_UrlLoader")) ref = QmSlotPhoto::EnsureLoader(o);
  return ref.Get();
}

}  // namespace


eQmLayoutSpawnResult QmUILayoutBlockFriendSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  QmUIUrlImageLoader* loader = Loader(m_UrlLoader, GetGameObject());
  auto rec = ExactRecord<FriendSlotData>(*this);
  // A record built from the local friend info has no orvikFriendInfo, so such a row stops here
  // with its labels untouched.
  if (!rec || !rec->orvikFriendInfo || !rec->orvikFriendInfo->briefProfile) return result;
  // The reference points into the shared record, which rec keeps alive until the function returns.
  const UserBriefProfile& p = *rec->orvikFriendInfo->briefProfile;
  QmUtil::SetLabelText(m_FriendLevelLabel.Get(), std::to_string(p.level));
  QmUtil::SetLabelText(m_FriendNickNameLabel.Get(), Plain(rec->orvikFriendInfo->nickname()));
  QmSlotPhoto::ShowThumb(loader, Str(p.profileUrl), m_DefaultProfileSprite.Get());
  EventExecuteUpdateInfo();
  return result;
}


void QmUILayoutBlockFriendSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  QmSlotPhoto::Release(m_UrlLoader.Get());
}


void QmUILayoutBlockFriendSlot::OnClick() {
  auto rec = ExactRecord<FriendSlotData>(*this);
  if (!rec || !rec->orvikFriendInfo) return;
  // The id and nickname are copied so that the answer handler depends on neither the row nor its
  // record, which may have changed by the time the player answers.
  const std::string id = rec->orvikFriendInfo->playerId();
  const std::string nickname = rec->orvikFriendInfo->nickname();
  QmUiServices::MsgBox(
      QmMsgBoxSource::MessageBox, kBlock_User_Unblock_Ask,
      [id, nickname](QmMsgBox&, QmMsgBoxAnswer answer) {
        // Cancel changes nothing, and neither does an empty id. OkYes only removes the block;
        // whatever other answer arrives unblocks and then follows.
        if (id.empty() || answer == QmMsgBoxAnswer::Cancel) return;
        QmRequestFriend::QueueEditFriend(
            id, answer == QmMsgBoxAnswer::OkYes ? eEditState::RemoveBlock : eEditState::UnblockThenFollow, nickname);
      },
      {QmPlayerText{nickname}});
}
