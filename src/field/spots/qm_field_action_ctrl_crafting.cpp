// The crafting action: the character at a crafting tool or a shared crafting spot turns to it and
// the crafting list opens for it; a tool whose upgrade finished shows the upgrade's result, one
// still upgrading only stands the character. The windows are asked by type.

#include "field/spots/qm_field_action_ctrl.h"

#include "context/crafting/cd_crafting_window_asks.h"
#include "context/home/cd_field_object.h"
#include "field/depth/qm_field_depth_trigger.h"
#include "field/objects/qm_field_object.h"
#include "gamedata/items/ref_item_kinds.h"

using Quenmar::GameData::Ref_CraftType;

namespace {

// The make window of the kind crafts at the tool (none clears it).
void SetTool(int32_t craftType, const std::shared_ptr<CDFieldObject>& tool) {
  CDCraftingWindowAsks& asks = CDCraftingWindowAsks::Get();
  if (static_cast<Ref_CraftType>(craftType) == Ref_CraftType::REFORM) {
    asks.SetReformTool.Raise(tool);
  } else {
    asks.SetCraftingTool.Raise(tool);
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

void QmFieldActionCtrl::DoCrafting(const std::shared_ptr<IQmSpotCharacter>& handler) {
  if (CraftingType == kNoCrafting) return;
  IQmSpotCharacter* character = handler.get();
  SetTool(CraftingType, nullptr);
  // The tool is a placed object with its record; a public object of the plaza has neither.
  QmFieldObject* placed = ParentFieldObject();
  if (placed && !placed->IsPlacedObject()) placed = nullptr;
  const std::shared_ptr<CDFieldObject> record = placed ? placed->PlacedRecord() : nullptr;
  CDCraftingWindowAsks& asks = CDCraftingWindowAsks::Get();

  if (CraftObjItemId != 0) {
    // A shared spot: the list is for the spot's object item.
    if (character && character->Body()) {
      TurnTo(*character, placed);
      character->PlayAnimation(animStateName, IQmSpotCharacter::ePlayType::CompleteNext);
    }
    asks.OpenAtSpot.Raise(CraftingType, CraftObjItemId, record, GetGameObject());
    CallResultFunc(record);
    return;
  }
  if (!record) return;
  const int32_t upgrade = record->UpgradeState();
  if (upgrade & UpgradeFinish) {
    asks.ShowUpgradeResult.Raise(record, CraftingType);
  } else if (!(upgrade & UpgradeProgress)) {
    if (character) {
      TurnTo(*character, placed);
      Stand(character);
      character->PlayAnimation(animStateName, IQmSpotCharacter::ePlayType::CompleteNext);
    }
    SetTool(CraftingType, record);
    asks.OpenAtSpot.Raise(CraftingType, record->Item_ID, record, nullptr);
    CallResultFunc(record);
    return;
  }
  Stand(character);
  if (character) character->PlayAnimation("stand01", IQmSpotCharacter::ePlayType::AutoSetting);
  CallResultFunc(record);
}
