/*
 * Draws one collection page and keeps its countdown running. Spawning lays the row out from the
 * shared page and starts the time display, Update then ticks it each frame, and despawning clears
 * the timer state before the row is used again. A tap goes to the owning book, which must grant it
 * before the detail opens.
 */
#include "ui/slots/activity/qm_ui_layout_guide_book_collection_slot.h"

#include "foundation/util/qm_util_widgets.h"
#include "network/qm_network.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui/slots/common/qm_slot_record.h"

RT_RECORD(QmUILayoutGuideBookCollectionSlot, QmUILayoutDrawItem, RT_FIELD(SubState), RT_FIELD(Group_Item_Icon),
          RT_FIELD(Sprite_Tag), RT_FIELD(Label_tab_tag), RT_FIELD(Label_Collection_Name), RT_FIELD(Widget_Time_Count),
          RT_FIELD(Label_Time_Count), RT_FIELD(Widget_Time_Close), RT_FIELD(Label_Time_Close),
          RT_FIELD(Sprite_Amount_gauge), RT_FIELD(Sprite_Amount_gauge_fg), RT_FIELD(Label_Collection_Amount),
          RT_FIELD(Widget_Time_Close_Notice), RT_FIELD(Label_TimeCount_Notice), RT_FIELD(Sprite_icon_Time),
          RT_FIELD(Sprite_closed))
RT_COMPONENT(QmUILayoutGuideBookCollectionSlot)

using Form = QmGuideBookTimeLimit::Form;

// For example, 3 of 10 gives 0.3. The ratio is not clamped here, so 12 of 10 gives 1.2.
float QmUILayoutGuideBookCollectionSlot::Progress(int32_t progress, int32_t target) {
  if (target <= 0) return 1.0f;
  return static_cast<float>(progress) / static_cast<float>(target);
}

void QmUILayoutGuideBookCollectionSlot::Awake() {
  QmUILayoutDrawItem::Awake();
  QmUIDisplayUtil::TryParseHtmlColor(kEndColor, endColor);
}

// A light view over the row's widgets, built anew for each call. What must last between frames
// (endDate, remainWatch_, showTime, isDeadLine) lives in the slot and is passed to Show and Tick.
QmGuideBookTimeLimit QmUILayoutGuideBookCollectionSlot::TimeLimit() const {
  return {Widget_Time_Count.Get(),      Label_Time_Count.Get(), Widget_Time_Close_Notice.Get(),
          Label_TimeCount_Notice.Get(), Sprite_icon_Time.Get(), Widget_Time_Close.Get()};
}

eQmLayoutSpawnResult QmUILayoutGuideBookCollectionSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  UpdateLayout(ownerItem);
  return result;
}

void QmUILayoutGuideBookCollectionSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  // With showTime false, Update leaves Sprite_closed alone until a new layout starts a countdown.
  showTime = isDeadLine = false;
  remainWatch_.Reset();
}

void QmUILayoutGuideBookCollectionSlot::UpdateLayout(QmUILayoutItem* /*owner*/) {
  const auto rec = QmSlotRecord::Exact<ItemSlotData>(*this);
  // The page is a shared pointer and may be null even when the record is of the right type.
  if (!rec || !rec->GuideBookData) return;
  const CDGuideBookData& page = *rec->GuideBookData;
  endDate = page.endDate;
  QmShowGuideBookTag(page, Label_tab_tag.Get(), Sprite_Tag.Get(), true);

  // The record carries a widget, but the icon needs a panel to clip against, so the panel is
  // looked up on the same object. Null is passed when there is no rect or it has no panel.
  rt::ui::UIPanel* clip = rec->UIrect ? rec->UIrect->GetGameObject()->GetComponent<rt::ui::UIPanel>() : nullptr;
  if (Group_Item_Icon) Group_Item_Icon->SetItem(page.Collection_ItemId, clip);
  QmUtil::SetLabelText(Label_Collection_Name.Get(), rt::Format("{0}", {page.Collection_Name}));

  if (Sprite_Amount_gauge_fg) {
    Sprite_Amount_gauge_fg->SetValue(Progress(page.ProgressValue, page.TargetValue));
    QmUtil::SetLabelText(Label_Collection_Amount.Get(), rt::Format("{0}/{1}", {page.ProgressValue, page.TargetValue}));
    // This agrees with Progress: a page with target 0 and value 0 fills the gauge to 1 and also
    // counts as complete, since 0 < 0 is false.
    const bool gathering = page.ProgressValue < page.TargetValue;
    if (SubState)
      SubState->SetState(gathering ? eQmUISubState::Window_Show : eQmUISubState::Book_Collection_Complete, true);
    if (Label_Collection_Amount) Label_Collection_Amount->SetColor(gathering ? rt::Color(1, 1, 1, 1) : endColor);
    if (!gathering) {
      QmUtil::SetActive(Widget_Time_Count.Get(), false);
      QmUtil::SetActive(Widget_Time_Close.Get(), false);
      QmUtil::SetActive(Sprite_closed.Get(), false);
    }
  }

  // MinValue marks a page without an end date; FormAt is not asked about it.
  const Form form = endDate == rt::DateTime::MinValue ? Form::None : QmGuideBookTimeLimit::FormAt(endDate);
  TimeLimit().Show(form, endDate, remainWatch_, showTime, isDeadLine);
  QmUtil::SetActive(Sprite_closed.Get(), form == Form::Ended);
  EventExecuteUpdateInfo();
}

void QmUILayoutGuideBookCollectionSlot::Update() {
  QmUILayoutDrawItem::Update();
  // Read before Tick, which is handed showTime. A row that was not counting keeps the closed
  // sprite its layout chose.
  const bool wasCounting = showTime;
  const bool ended = TimeLimit().Tick(endDate, remainWatch_, showTime, isDeadLine);
  if (wasCounting) QmUtil::SetActive(Sprite_closed.Get(), ended);
}

void QmUILayoutGuideBookCollectionSlot::OnClick() {
  QmUILayoutDrawItem::OnClick();
  OnDrawItemClick_Open();
}

void QmUILayoutGuideBookCollectionSlot::OnDrawItemClick_Open() {
  const auto rec = QmSlotRecord::Exact<ItemSlotData>(*this);
  // TakeTap comes last, so a row lacking a record, page or owner never takes the book's tap.
  if (!rec || !rec->GuideBookData || !rec->Owner || !rec->Owner->TakeTap()) return;
  if (rec->Owner->openCollectionDetail) rec->Owner->openCollectionDetail(*rec->GuideBookData);
}
