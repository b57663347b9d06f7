/*
 * Fills a guild-square member row when the layout spawns it and releases the photo when the row is
 * despawned. Spawning and clicking both accept only a record that is exactly GuildSlotData with
 * bSquarePlayer set, so a row made from a local friend record gets no member data and opens no
 * profile.
 */
#include "ui/slots/common/qm_slot_record.h"
#include "ui/slots/social/qm_ui_layout_guild_visit_slot.h"

#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/common/qm_slot_photo.h"
#include "ui/slots/social/qm_visit_row_fill.h"

RT_RECORD(QmUILayoutGuildVisitSlot, QmUILayoutDrawItem, RT_FIELD(NickName), RT_FIELD(Level), RT_FIELD(BookMark),
          RT_FIELD(Heart), RT_FIELD(EatFood), RT_FIELD(LateVisit), RT_FIELD(SquareShield), RT_FIELD(m_ToLloFriendWidget),
          RT_FIELD(m_GuildMaster))
RT_COMPONENT(QmUILayoutGuildVisitSlot)

using namespace QmVisitRowFill;

eQmLayoutSpawnResult QmUILayoutGuildVisitSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  QmUIUrlImageLoader* photo = Photo(UserPhoto, GetGameObject(), "UserPhoto");
  auto rec = QmSlotRecord::Exact<GuildSlotData>(*this);
  if (!rec || !rec->bSquarePlayer) return result;
  ShowChannelPlayer(*this, rec->Channelplayerinfo, photo);
  const auto& data = rec->Channelplayerinfo.PlayerData;
  // PlayerData may be null; the mark is then switched off, not left as the pooled row last had it.
  // Only the value 1 turns it on.
  QmUtil::SetActive(m_GuildMaster.Get(), data && data->GuildMaster == 1);
  return result;
}

void QmUILayoutGuildVisitSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  QmSlotPhoto::Release(UserPhoto.Get());
}

void QmUILayoutGuildVisitSlot::OnClick() {
  if (auto rec = QmSlotRecord::Exact<GuildSlotData>(*this); rec && rec->bSquarePlayer)
    OpenProfile(rec->Channelplayerinfo.playerId, rec->Channelplayerinfo.nickname);
}
