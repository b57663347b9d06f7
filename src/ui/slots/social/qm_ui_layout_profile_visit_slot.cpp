/*
 * Fills a visitor row from its record when the row is spawned, and on a tap reads the same record
 * again to open that visitor's profile.
 */
#include "ui/slots/common/qm_slot_record.h"
#include "ui/slots/social/qm_ui_layout_profile_visit_slot.h"

#include "integration/qm_tollo_friend_info.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/common/qm_slot_photo.h"
#include "ui/slots/social/qm_visit_row_fill.h"

RT_RECORD(QmUILayoutProfileVisitSlot, QmUILayoutDrawItem, RT_FIELD(m_DefaultProfileSprite), RT_FIELD(m_ToLloFriendWidget))
RT_COMPONENT(QmUILayoutProfileVisitSlot)

using namespace QmVisitRowFill;

eQmLayoutSpawnResult QmUILayoutProfileVisitSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  QmUIUrlImageLoader* photo = Photo(m_UrlLoader, GetGameObject(), "m_UrlLoader");
  // A record built from the local friend has a null UserVisit: the row then stops here with the
  // base class's result, and OnClick likewise does nothing.
  auto rec = QmSlotRecord::Exact<FriendSlotData>(*this);
  if (!rec || !rec->UserVisit) return result;
  QmSlotPhoto::ShowThumb(photo, Str(rec->UserVisit->profileUrl), m_DefaultProfileSprite.Get());
  QmUtil::SetActive(m_ToLloFriendWidget.Get(), QmToLloFriendInfo::IsToLloFriend(Str(rec->UserVisit->playerId)));
  EventExecuteUpdateInfo();
  return result;
}

void QmUILayoutProfileVisitSlot::OnClick() {
  auto rec = QmSlotRecord::Exact<FriendSlotData>(*this);
  if (!rec || !rec->UserVisit) return;
  const std::string id = Str(rec->UserVisit->playerId);
  if (id.empty() || QmSlotPhoto::IsOwnPlayer(id)) return;
  // The hook is optional. It runs only after the id has proved non-empty and not the player's own,
  // so a tap that opens nothing does not trigger it.
  if (rec->beforeOpen) rec->beforeOpen();
  OpenProfile(id, Str(rec->UserVisit->nickname));
}
