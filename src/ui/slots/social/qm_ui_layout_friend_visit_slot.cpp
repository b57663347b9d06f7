/*
 * Draws a row for either a plaza channel member or a friend, with bSquarePlayer choosing the path
 * both when spawning and on a tap. A channel member is filled by the shared visit row helper, a
 * friend by the code here. CDVisitInfo tells which friend's home is being visited; that row is
 * marked and its tap does nothing.
 */
#include "ui/slots/common/qm_slot_record.h"
#include "ui/slots/social/qm_ui_layout_friend_visit_slot.h"

#include "context/field/qm_field_world.h"
#include "context/visit/cd_friend_home.h"
#include "foundation/util/qm_util_widgets.h"
#include "requests/qm_request_visit.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/common/qm_slot_photo.h"
#include "ui/slots/social/qm_visit_row_fill.h"

// UserPhoto is not listed here; spawning looks it up by its child name.
RT_RECORD(QmUILayoutFriendVisitSlot, QmUILayoutDrawItem, RT_FIELD(NickName), RT_FIELD(Level), RT_FIELD(BookMark),
          RT_FIELD(Heart), RT_FIELD(EatFood), RT_FIELD(LateVisit), RT_FIELD(SquareShield), RT_FIELD(m_ToLloFriendWidget))
RT_COMPONENT(QmUILayoutFriendVisitSlot)

using namespace QmVisitRowFill;

std::shared_ptr<QmUILayoutFriendVisitSlot::FriendSlotData> QmUILayoutFriendVisitSlot::Record() const {
  return QmSlotRecord::Exact<FriendSlotData>(*this);
}

eQmLayoutSpawnResult QmUILayoutFriendVisitSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  QmUIUrlImageLoader* photo = Photo(UserPhoto, GetGameObject(), "UserPhoto");
  auto rec = Record();
  if (!rec) return result;
  // Tested before the friend pointer, which is empty in a channel member's record.
  if (rec->bSquarePlayer) {
    ShowChannelPlayer(*this, rec->Channelplayerinfo, photo);
    return result;
  }
  const std::shared_ptr<OrvikFriendInfo>& f = rec->friendInfoOrvik;
  if (!f || !f->briefProfile) return result;
  // A reused row may still show the shield, so a friend's row switches it off.
  QmUtil::SetActive(SquareShield.Get(), false);
  QmUtil::SetLabelText(NickName.Get(), rt::ui::UIText::EscapeSymbols(f->nickname()));
  QmUtil::SetLabelText(Level.Get(), std::to_string(f->briefProfile->level));
  QmUtil::SetActive(BookMark.Get(), f->IsFavorite());
  // The icon flag alone is not enough: for a player who is neither an NPC nor a friend, the heart
  // and the food mark both stay off.
  QmUtil::SetActive(Heart.Get(), f->IsShowHeartIcon() && (f->IsNpc || f->IsFriend()));
  QmUtil::SetActive(EatFood.Get(), f->IsShowEatFoodIcon() && (f->IsNpc || f->IsFriend()));
  const CDVisitInfo* visit = CDVisitInfo::Get();
  // Marks the friend whose home is being visited now, found by comparing player ids; it does not
  // look at visit times.
  QmUtil::SetActive(LateVisit.Get(), visit && visit->VisitUserOrvik && visit->VisitUserOrvik->playerId() == f->playerId());
  if (photo) QmSlotPhoto::ShowThumb(photo, Str(f->briefProfile->profileUrl));
  QmUtil::SetActive(m_ToLloFriendWidget.Get(), f->IsToLloFriend);
  return result;
}

void QmUILayoutFriendVisitSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  QmSlotPhoto::Release(UserPhoto.Get());
}

void QmUILayoutFriendVisitSlot::OnClick() {
  auto rec = Record();
  if (!rec) return;
  if (rec->bSquarePlayer) {
    OpenProfile(rec->Channelplayerinfo.playerId, rec->Channelplayerinfo.nickname);
    return;
  }
  const std::shared_ptr<OrvikFriendInfo>& f = rec->friendInfoOrvik;
  if (!f) return;
  const CDVisitInfo* visit = CDVisitInfo::Get();
  if (visit && visit->VisitUserOrvik && visit->VisitUserOrvik->playerId() == f->playerId()) return;
  // Inside a friend's home a tap goes straight on to this friend's home. Anywhere else the same
  // tap opens the profile.
  if (FieldWorldSeam().Get().IsFriendHome()) {
    QmRequestVisit::UserVisit(f->playerId(), false);
    return;
  }
  OpenProfile(f->playerId(), f->nickname());
}
