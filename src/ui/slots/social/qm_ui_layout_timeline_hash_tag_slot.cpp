/*
 * Fills a hashtag row from its record when the layout spawns it. The base class runs first, then
 * the stored tag goes into the label unchanged, and EventExecuteUpdateInfo follows once the text
 * is set. Without a TagSlotData record the label keeps its text and that call is skipped.
 */
#include "ui/slots/common/qm_slot_record.h"
#include "ui/slots/social/qm_ui_layout_timeline_hash_tag_slot.h"

#include "foundation/util/qm_util_widgets.h"
#include "requests/qm_request_profile.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/common/qm_slot_photo.h"

RT_RECORD(QmUILayoutTimelineHashTagSlot, QmUILayoutDrawItem, RT_FIELD(Tag))
RT_COMPONENT(QmUILayoutTimelineHashTagSlot)



eQmLayoutSpawnResult QmUILayoutTimelineHashTagSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  if (auto rec = QmSlotRecord::Exact<TagSlotData>(*this)) {
    QmUtil::SetLabelText(Tag.Get(), rec->strTag);
    EventExecuteUpdateInfo();
  }
  return eQmLayoutSpawnResult::None;
}
