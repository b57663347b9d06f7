/*
 * Turns a character's use of a crafting spot into an open crafting list, an upgrade result or
 * plain standing. The remembered tool is cleared first; then a shared spot is served by its item
 * id, and a placed tool by its upgrade state. Only an idle placed tool is handed to the make
 * window again. The spot's result callback comes last on the paths that call it.
 */
#include "ui/windows/crafting/qm_crafting_spot_action.h"

#include <string>

#include "runtime/engine/game_object.h"
#include "context/home/cd_field_object.h"
#include "field/depth/qm_field_depth_trigger.h"
#include "field/objects/qm_field_object.h"
#include "field/placement/qm_placement_object.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "gamedata/items/ref_item_kinds.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui/windows/crafting/qm_ui_window_crafting_detail.h"
#include "ui/windows/crafting/qm_ui_window_crafting_make.h"
#include "ui/windows/crafting/qm_ui_window_item_upgrade.h"
#include "ui/windows/crafting/qm_ui_window_reform_make.h"

using Quenmar::GameData::Ref_CraftType;

namespace QmCraftingSpotAction {

namespace {

// Reform crafting keeps its tool in its own window, every other type in the make window; a null
// tool clears the one kept there.
void SetTool(int32_t craftType, std::shared_ptr<CDFieldObject> tool) {
  if (static_cast<Ref_CraftType>(craftType) == Ref_CraftType::REFORM) {
    if (QmUIWindowReformMake* w = QmUIMode::WindowReformMake()) w->CraftingObject = std::move(tool);
  } else if (QmUIWindowCraftingMake* w = QmUIMode::WindowCraftingMake()) {
    w->CraftingObject = std::move(tool);
  }
}

void TurnTo(IQmSpotCharacter& character, QmFieldObject* object) {
  if (object) character.FaceFront(object->FrontSide() == eQmFrontSide::LEFT);
}

void Stand(IQmSpotCharacter* character) {
  if (!character) return;
  if (QmFieldDepthTrigger* body = character->Body()) body->SetCurrentStatus(QmFieldDepthTrigger::eStatus::Stand);
}

}  // namespace

void StartCrafting(QmFieldActionCtrl& spot, IQmSpotCharacter* character, int32_t craftType) {
  if (craftType == QmFieldActionCtrl::kNoCrafting) return;
  // Cleared before any branch, so a shared spot or a tool under upgrade does not leave the tool of
  // an earlier visit in the window.
  SetTool(craftType, nullptr);
  auto* placed = dynamic_cast<QmPlacementObject*>(spot.ParentFieldObject());
  // Null when the spot's parent is not a placed object; the shared branch can work without it, the
  // branches below cannot.
  const std::shared_ptr<CDFieldObject> record = placed ? placed->contextData() : nullptr;
  QmUIWindowCraftingDetail* list = QmUIMode::WindowCraftingDetail();
  const auto type = static_cast<Ref_CraftType>(craftType);

  if (spot.CraftObjItemId != 0) {
    // A shared spot: the list is for the spot's object item.
    if (character && character->Body()) {
      TurnTo(*character, placed);
      character->PlayAnimation(spot.animStateName, IQmSpotCharacter::ePlayType::CompleteNext);
    }
    if (list) {
      // The clear comes first, as it would otherwise follow the public object and the details set
      // here.
      list->ClearCraftDetail();
      list->SetPublicObject(spot.GetGameObject());
      list->SetCraftingDetail(type, spot.CraftObjItemId, record, false, false);
    }
    spot.CallResultFunc(record);
    return;
  }
  if (!record) return;
  const int32_t upgrade = record->UpgradeState();
  // The state is tested bit by bit and the finish bit first, so a state with both bits set counts
  // as finished.
  if (upgrade & UpgradeFinish) {
    if (QmUIWindowItemUpgradeResult* w = QmUIMode::WindowItemUpgradeResult()) w->Request_ItemUpgradeResult(record, type, false);
  } else if (!(upgrade & UpgradeProgress)) {
    if (character) {
      TurnTo(*character, placed);
      Stand(character);
      character->PlayAnimation(spot.animStateName, IQmSpotCharacter::ePlayType::CompleteNext);
    }
    SetTool(craftType, record);
    if (list) {
      list->ClearCraftDetail();
      list->SetCraftingDetail(type, record->Item_ID, record, false, false);
    }
    spot.CallResultFunc(record);
    return;
  }
  // Reached with an upgrade finished or still running: the character goes back to standing instead
  // of starting the crafting animation.
  Stand(character);
  if (character) character->PlayAnimation("stand01", IQmSpotCharacter::ePlayType::AutoSetting);
  spot.CallResultFunc(record);
}

}  // namespace QmCraftingSpotAction
