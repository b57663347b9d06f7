/*
 * Forwards requests from the make windows to the crafting list window and to the step guide. Calls
 * about the list go through MadeList() and turn into nothing, null or false while there is no
 * list; SetCraftingDetail is the exception and may make it. The step calls at the end go straight
 * to QmCraftingStepMgr and do not depend on the list.
 */
#include "ui/windows/crafting/qm_crafting_links.h"

#include "field/camera/camera_ctrl.h"
#include "gamedata/items/ref_item_kinds.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/crafting/qm_crafting_step_mgr.h"
#include "ui/windows/crafting/qm_ui_window_crafting_detail.h"

namespace QmCraftingLinks {

namespace {
// The list only when it was made already: questions about it must not make it.
QmUIWindowCraftingDetail* MadeList() {
  // Both tests come before the getter because WindowCraftingDetail() would make the list just to
  // answer a question.
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  return mgr && mgr->IsHaveWindow(eQmWindowType::Craft_Select) ? QmUIMode::WindowCraftingDetail() : nullptr;
}
}  // namespace

const Quenmar::GameData::DBC_ItemData* ItemDataByCraftingObjectItemId() {
  QmUIWindowCraftingDetail* w = MadeList();
  return w ? w->ItemDataByCraftingObjectItemId() : nullptr;
}

void OffCurrentSlot() {
  if (QmUIWindowCraftingDetail* w = MadeList()) w->OffCurrentSlot();
}

void SetCraftingDetail(int32_t craftType, int32_t itemId, const std::shared_ptr<CDFieldObject>& object,
                       bool onlyUpdate, bool onlyFocus) {
  // Bypasses MadeList() because this call is meant to bring the list up. Calls that need an
  // existing list, such as SetFocusCraftId, therefore belong after it.
  if (QmUIWindowCraftingDetail* w = QmUIMode::WindowCraftingDetail())
    w->SetCraftingDetail(static_cast<Quenmar::GameData::Ref_CraftType>(craftType), itemId, object, onlyUpdate,
                         onlyFocus);
}

void SetFocusCraftId(int32_t craftId) {
  if (QmUIWindowCraftingDetail* w = MadeList()) w->FocusSlotByItemId(craftId);
}

void UpdateCraftingDetailList() {
  if (QmUIWindowCraftingDetail* w = MadeList()) w->UpdateCraftingDetailList();
}

void UpdateByCrafting(const CDCraftingDetailSlot& recipe) {
  if (QmUIWindowCraftingDetail* w = MadeList()) w->UpdateByCrafting(recipe);
}

void UpdateByReform(const CDReformDetailSlot& reform) {
  if (QmUIWindowCraftingDetail* w = MadeList()) w->UpdateByReform(reform);
}

bool IsMoveAterEnd() {
  QmUIWindowCraftingDetail* w = MadeList();
  return w && w->IsMoveAterEnd;
}

void SetMoveAterEnd(bool on) {
  // Without a list the value is dropped, and IsMoveAterEnd() goes on returning false.
  if (QmUIWindowCraftingDetail* w = MadeList()) w->IsMoveAterEnd = on;
}

void RollBackCraftingCamera() {
  QmUIWindowCraftingDetail* w = MadeList();
  // isCraftingMode makes the rollback happen once: the first call clears it and a second one
  // returns here.
  if (!w || !w->isCraftingMode) return;
  if (CameraCtrl* camera = CameraCtrl::instance()) {
    camera->isStartFocusConer = false;
    camera->RollBackCamera_Carft();
  }
  // Cleared even when there was no camera to roll back, so the list no longer counts as zoomed in.
  w->isCraftingMode = false;
}

void SettingStep(const std::shared_ptr<CDCraftingDetailSlot>& recipe, const std::shared_ptr<CDFieldObject>& object,
                 bool setFirstTarget, bool isRecipeCrafting) {
  QmCraftingStepMgr::Get()->SettingStep(recipe, object, setFirstTarget, isRecipeCrafting);
}

void MoveStep(bool forward) { QmCraftingStepMgr::Get()->MoveStep(forward); }

void ClearStep() { QmCraftingStepMgr::Get()->ClearStep(); }

}  // namespace QmCraftingLinks
