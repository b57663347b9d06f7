#include "src/ui/slots/social/qm_ui_layout_friend_visit_slot.h"

#include "context/field/qm_field_world.h"
#include "context/visit/cd_friend_home.h"
#include "foundation/util/qm_util_widgets.h"
#include "requests/qm_request_profile.h"
#include "requests/qm_request_visit.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "src/ui/shared/qm_ui_url_image_loader.h"
#include "src/ui/slots/common/qm_slot_photo.h"
#include "src/ui/slots/ports/qm_friend_rows_port.h"

RT_RECORD(QmUILayoutFriendVisitSlot, QmUILayoutDrawItem, RT_FIELD(NickName), RT_FIELD(Level), RT_FIELD(BookMark),
          RT_FIELD(Heart), RT_FIELD(EatFood), RT_FIELD(LateVisit), RT_FIELD(SquareShield), RT_FIELD(m_ToLloFriendWidget))
RT_COMPONENT(QmUILayoutFriendVisitSlot)

namespace {

std::string Str(const std::optional<std::string>& t) { return t.value_or(""); }

template <class Rec>
std::shared_ptr<Rec> ExactRecord(const QmUILayoutDrawItem& row) {
  auto data = row.OwnerDrawData();
  if (!data || typeid(*data) != typeid(Rec)) return nullptr;
  return std::static_pointer_cast<Rec>(data);
}

QmUIUrlImageLoader* Photo(rt::Ref<QmUIUrlImageLoader>& ref, rt::GameObject* row, const char* name) {
  if (!ref)
    if (rt::GameObject* o = row->FindChild(name)) ref = QmSlotPhoto::EnsureLoader(o);
  return ref.Get();
}

// A channel member: the channel mark, name, level and photo; none of the friend marks.
template <class Row, class TData>
void ShowChannelPlayer(Row& row, const QmChannelPlayerView<TData>& p, QmUIUrlImageLoader* photo) {
  QmUtil::SetActive(row.SquareShield.Get(), true);
  if (!p.nickname.empty()) QmUtil::SetLabelText(row.NickName.Get(), rt::ui::UIText::EscapeSymbols(p.nickname));
  if (p.PlayerData) {
    QmUtil::SetLabelText(row.Level.Get(), std::to_string(p.PlayerData->level));
    if (photo) QmSlotPhoto::ShowThumb(photo, Str(p.PlayerData->ProfileUrl));
  }
  for (auto* o : {row.BookMark.Get(), row.Heart.Get(), row.EatFood.Get(), row.LateVisit.Get(), row.m_ToLloFriendWidget.Get()})
    QmUtil::SetActive(o, false);
}

void OpenProfile(const std::string& playerId, const std::string& nickname) {
  if (playerId.empty()) return;
  QmRequestProfile::Queue("_GetUserProfile", QmRequestProfile::_GetUserProfile(playerId, nickname));
}

}  // namespace

std::shared_ptr<QmUILayoutFriendVisitSlot::FriendSlotData> QmUILayoutFriendVisitSlot::Record() const {
  return ExactRecord<FriendSlotData>(*this);
}

eQmLayoutSpawnResult QmUILayoutFriendVisitSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  QmUIUrlImageLoader* photo = Photo(UserPhoto, GetGameObject(), "UserPhoto");
  auto rec = Record();
  if (!rec) return result;
  if (rec->bSquarePlayer) {
    ShowChannelPlayer(*this, rec->Channelplayerinfo, photo);
    return result;
  }
  const std::shared_ptr<OrvikFriendInfo>& f = rec->friendInfoOrvik;
  if (!f || !f->briefProfile) return result;
  QmUtil::SetActive(SquareShield.Get(), false);
  QmUtil::SetLabelText(NickName.Get(), rt::ui::UIText::EscapeSymbols(f->nickname()));
  QmUtil::SetLabelText(Level.Get(), std::to_string(f->briefProfile->level));
  QmUtil::SetActive(BookMark.Get(), f->IsFavorite());
  QmUtil::SetActive(Heart.Get(), f->IsShowHeartIcon() && (f->IsNpc || f->IsFriend()));
  QmUtil::SetActive(EatFood.Get(), f->IsShowEatFoodIcon() && (f->IsNpc || f->IsFriend()));
  const CDVisitInfo* visit = CDVisitInfo::Get();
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
  if (FieldWorldSeam().Get().IsFriendHome()) {
    QmRequestVisit::UserVisit(f->playerId(), false);
    return;
  }
  OpenProfile(f->playerId(), f->nickname());
}
