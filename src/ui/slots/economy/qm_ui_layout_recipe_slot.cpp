/*
 * Gives recipe rows their common behaviour: product picture, selection toggle, indicator and drag
 * and drop. What a row shows comes from Fill and RecipeData, and the selection is kept in the
 * entry, so it survives the reuse of the row. The row being dragged is held in the static
 * msDragSlot, which is set when a drag starts and cleared on release, by EndDrag or by the UI
 * reset.
 */
#include "ui/slots/economy/qm_ui_layout_recipe_slot.h"

#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "assets/qm_reset_stage.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_drag_drop_item.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/qm_ui_swipe_toggle.h"
#include "ui/slots/common/qm_slot_drag_copy.h"
#include "ui/slots/common/qm_slot_indicator.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/economy/qm_recipe_row_drag.h"

rt::Ref<QmUILayoutRecipeSlot> QmUILayoutRecipeSlot::msDragSlot;
// A static outlives the rows, so the reset drops the reference along with the rest of the UI
// state.
RT_GLOBAL_RESET(kQmResetStageUi, "QmUILayoutRecipeSlot::msDragSlot", [] { QmUILayoutRecipeSlot::msDragSlot = nullptr; })

namespace {

// Changes the alpha alone; the widget keeps its red, green and blue.
void SetWidgetAlpha(rt::ui::UIWidget* w, float alpha) {
  if (!w) return;
  rt::Color c = w->color();
  c.a = alpha;
  w->SetColor(c);
}

}  // namespace

eQmLayoutSpawnResult QmUILayoutRecipeSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  UpdateIndicator(nullptr);
  // The update event is raised only if Fill reports that it filled the row.
  if (Fill(QmSlotItemPicture::ListClipRect(*this))) EventExecuteUpdateInfo();
  return result;
}

// Handles the model part of the picture only: a product without a model just has any earlier model
// removed. The dimming applies with or without a product, provided IsChangeAlpha is set.
void QmUILayoutRecipeSlot::ShowProduct(const Quenmar::GameData::DBC_ItemData* product, rt::ui::UIPanel* clip, bool open) {
  QmSlotItemPictureWidgets w;
  w.objectHandler = m_ObjectHandler.Get();
  w.icon = m_ItemIconSprite.Get();
  w.clip = clip;
  w.sortAfter = m_ItemIconSprite.Get();
  if (product) {
    if (QmSlotItemPicture::IsModelItem(product))
      QmSlotItemPicture::Show(w, product);
    else
      QmSlotItemPicture::Remove(m_ObjectHandler.Get());
  }
  if (IsChangeAlpha) SetAlpha(open);
}

// Sets the toggle and its object to the same state. With store the choice is also written to the
// entry; without it only the display changes.
void QmUILayoutRecipeSlot::SetToggle(bool on, bool store) {
  if (m_Toggle) m_Toggle->Set(on, true);
  if (m_ToggledObject) m_ToggledObject->SetActive(on, true);
  if (store)
    if (auto data = RecipeData(); data && data->HasEntry()) data->SetIsToggle(on);
}

void QmUILayoutRecipeSlot::SetToggleSelf() {
  auto data = RecipeData();
  // The value comes from the entry, so there is no need to store it back.
  if (data && data->HasEntry()) SetToggle(data->IsToggle(), false);
}

// An open recipe is drawn at full alpha, one that is not at half, on the icon and both skin colour
// layers.
void QmUILayoutRecipeSlot::SetAlpha(bool open) {
  const float alpha = open ? 1.0f : 0.5f;
  SetWidgetAlpha(m_ItemIconSprite.Get(), alpha);
  if (m_BaseItemInfo) {
    SetWidgetAlpha(m_BaseItemInfo->m_SkinColorBGLayerA.Get(), alpha);
    SetWidgetAlpha(m_BaseItemInfo->m_SkinColorBGLayerB.Get(), alpha);
  }
}

void QmUILayoutRecipeSlot::UpdateIndicator(const TIndicatorOption* tutorialOption) {
  auto data = RecipeData();
  if (data && data->IndicatorOption() != eQmIndicatorOption::None) {
    // Takes the answer of Show, so the flag can be false even though the entry has an indicator
    // option.
    isShowIndicator = QmSlotIndicator::Show(m_ItemIconSprite.Get(), data->IndicatorOption(), tutorialOption);
  } else {
    QmSlotIndicator::Clear(m_ItemIconSprite.Get());
    isShowIndicator = false;
  }
}

void QmUILayoutRecipeSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  QmSlotItemPicture::Remove(m_ObjectHandler.Get());
  // The selection stays in the entry, so the row shows it again when it comes back.
  if (m_Toggle) m_Toggle->Set(false, true);
  if (m_ToggledObject) m_ToggledObject->SetActive(false, true);
  QmSlotIndicator::Clear(m_ItemIconSprite.Get());
  isShowIndicator = false;
}

// A recipe that is not open cannot be dragged, nor can a row without data.
bool QmUILayoutRecipeSlot::IsCanDragDrop() {
  auto data = RecipeData();
  return data && data->IsOpen();
}

void QmUILayoutRecipeSlot::OnDragDropClone(rt::GameObject* original) {
  QmUILayoutDrawItem::OnDragDropClone(original);
  // Applied after the base call, so this scale has the last word over any the base sets on the
  // copy.
  GetTransform()->SetLocalScale(m_DragDropCloneLocalScale);
  QmSlotDragCopy::HideParts(DragDropInvisibleList);
}

void QmUILayoutRecipeSlot::OnDragDropStart() {
  // Set before the base call, so code that runs during the start already finds the dragged row.
  msDragSlot = this;
  QmUILayoutDrawItem::OnDragDropStart();
  QmRecipeRowDrag::ClipModelsToDragRoot(GetGameObject());
}

void QmUILayoutRecipeSlot::OnDragDropMove(rt::Vector2 delta) {
  QmUILayoutDrawItem::OnDragDropMove(delta);
  if (auto data = RecipeData()) data->Dragging(*this);
}

void QmUILayoutRecipeSlot::OnDragDropEvent(eDragDropEvent evt) {
  // Parts hidden by OnDragDropClone come back once the copy leaves the clip rectangle; other
  // events change nothing.
  if (evt != eDragDropEvent::ClipRectOut) return;
  QmSlotDragCopy::ShowAllParts(*GetTransform());
}

void QmUILayoutRecipeSlot::OnDragDropRelease(rt::GameObject* surface, bool cloneOnDrag) {
  QmUILayoutDrawItem::OnDragDropRelease(surface, cloneOnDrag);
  // Cleared only if it still names this row, so a late release cannot wipe the drag of another
  // one.
  if (msDragSlot.Get() == this) msDragSlot = nullptr;
}

void QmUILayoutRecipeSlot::CloseItemUpgrade() {
  // The mode is ended only while its window is shown; otherwise the call does nothing.
  if (QmUiServices::IsWindowShown(eQmWindowType::Item_Upgrade_popup))
    QmUIMode::End(eQmUIMode::Upgrade_Ready, QmUIMode::useWindowTask);
}

void QmUILayoutRecipeSlot::EndDrag(QmUILayoutRecipeSlot& dragged) {
  // Stops a drag still in progress. The static is then cleared even if none was running and,
  // unlike on release, whichever row it names.
  if (auto* drag = dragged.GetGameObject()->GetComponent<rt::ui::UIDragDropItem>(); drag && drag->isDragging())
    drag->StopDragging();
  msDragSlot = nullptr;
}
