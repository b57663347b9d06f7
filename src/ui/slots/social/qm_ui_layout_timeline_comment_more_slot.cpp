/*
 * Loads more comments when the row is tapped, by running the callback that its record carries. The
 * row holds no paging state: which page comes next is left to that callback. Spawning adds nothing
 * to the base class's work, so the row looks as its template and the base leave it.
 */
#include "ui/slots/common/qm_slot_record.h"
#include "ui/slots/social/qm_ui_layout_timeline_comment_more_slot.h"

#include "foundation/util/qm_util_widgets.h"
#include "requests/qm_request_profile.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/common/qm_slot_photo.h"

RT_RECORD(QmUILayoutTimelineCommentMoreSlot, QmUILayoutDrawItem, RT_FIELD(Loading))
RT_COMPONENT(QmUILayoutTimelineCommentMoreSlot)



eQmLayoutSpawnResult QmUILayoutTimelineCommentMoreSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  return eQmLayoutSpawnResult::None;
}


void QmUILayoutTimelineCommentMoreSlot::OnClick() {
  const auto data = QmSlotRecord::Exact<CommentMoretSlotData>(*this);
  if (data && data->nextPage) data->nextPage();
}
