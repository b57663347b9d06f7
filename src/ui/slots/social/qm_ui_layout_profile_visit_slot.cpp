#include "src/ui/slots/social/qm_ui_layout_profile_visit_slot.h"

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


RT_RECORD(QmUILayoutProfileVisitSlot, QmUILayoutDrawItem, RT_FIELD(m_DefaultProfileSprite), RT_FIELD(m_ToLloFriendWidget))
RT_COMPONENT(QmUILayoutProfileVisitSlot)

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


eQmLayoutSpawnResult QmUILayoutProfileVisitSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  QmUIUrlImageLoader* photo = Photo(m_UrlLoader, GetGameObject(), "m_UrlLoader");
  auto rec = ExactRecord<FriendSlotData>(*this);
  if (!rec || !rec->UserVisit) return result;
  QmSlotPhoto::ShowThumb(photo, Str(rec->UserVisit->profileUrl), m_DefaultProfileSprite.Get());
  // The messenger friend test answers no for every player.
  QmUtil::SetActive(m_ToLloFriendWidget.Get(), false);
  EventExecuteUpdateInfo();
  return result;
}


void QmUILayoutProfileVisitSlot::OnClick() {
  auto rec = ExactRecord<FriendSlotData>(*this);
  if (!rec || !rec->UserVisit) return;
  const std::string id = Str(rec->UserVisit->playerId);
  if (id.empty() || QmSlotPhoto::IsOwnPlayer(id)) return;
  FriendRowWindowsSeam().Get().SetFriendProfileIsMyVisitor(true);
  OpenProfile(id, Str(rec->UserVisit->nickname));
}
