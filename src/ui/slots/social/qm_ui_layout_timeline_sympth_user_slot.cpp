/*
 * Fills one row of a player list from its SlotData record and turns a tap into a request for that
 * player's profile. Both steps fetch the record again, so the row holds no copy of the player;
 * when no record comes back, the texts stay untouched and the tap does nothing.
 */
#include "ui/slots/common/qm_slot_record.h"
#include "ui/slots/social/qm_ui_layout_timeline_sympth_user_slot.h"

#include "foundation/util/qm_util_widgets.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/common/qm_slot_photo.h"
#include "ui/slots/social/qm_post_row_fill.h"

RT_RECORD(QmUILayoutTimelineSympthUserSlot, QmUILayoutDrawItem, RT_FIELD(nickname), RT_FIELD(level))
RT_COMPONENT(QmUILayoutTimelineSympthUserSlot)



eQmLayoutSpawnResult QmUILayoutTimelineSympthUserSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  // Comes before the record is read, because ShowThumb below is handed this loader.
  QmSlotPhoto::ChildLoader(photo, *GetGameObject(), "photo");
  if (auto rec = QmSlotRecord::Exact<SlotData>(*this)) {
    // Symbols are escaped so that a nickname holding markup characters shows as plain text; the
    // level is digits and needs none.
    QmUtil::SetLabelText(nickname.Get(), rt::ui::UIText::EscapeSymbols(rec->nickname));
    QmUtil::SetLabelText(level.Get(), std::to_string(rec->level));
    QmSlotPhoto::ShowThumb(photo.Get(), rec->profileUrl);
  }
  return eQmLayoutSpawnResult::None;
}


void QmUILayoutTimelineSympthUserSlot::OnClick() {
  auto rec = QmSlotRecord::Exact<SlotData>(*this);
  // SlotData turns a missing id into "", so such a player is listed but opens no profile.
  if (!rec || rec->playerId.empty()) return;
  QmPostRowFill::OpenAuthorProfile(rec->playerId, rec->nickname);
}
