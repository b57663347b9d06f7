#pragma once
// What the make windows ask of the crafting list and of the multi-step crafting guide, beside
// them: one function each, so the make windows include neither.

#include <cstdint>
#include <memory>

namespace Quenmar::GameData {
class DBC_ItemData;
}
class CDCraftingDetailSlot;
class CDReformDetailSlot;
class CDFieldObject;

namespace QmCraftingLinks {

// ---- The crafting list (mode Craft_Select); nothing while the list was never made.
// The item row of the list's current crafting object; none without one.
const Quenmar::GameData::DBC_ItemData* ItemDataByCraftingObjectItemId();
void OffCurrentSlot();
void SetCraftingDetail(int32_t craftType, int32_t itemId, const std::shared_ptr<CDFieldObject>& object,
                       bool onlyUpdate, bool onlyFocus);
void SetFocusCraftId(int32_t craftId);
void UpdateCraftingDetailList();
void UpdateByCrafting(const CDCraftingDetailSlot& recipe);
void UpdateByReform(const CDReformDetailSlot& reform);
// The list reopens after the make window ends (it hides the field characters again).
bool IsMoveAterEnd();
void SetMoveAterEnd(bool on);
// The camera's crafting zoom is rolled back when it is on.
void RollBackCraftingCamera();
// ---- The multi-step crafting guide
void SettingStep(const std::shared_ptr<CDCraftingDetailSlot>& recipe, const std::shared_ptr<CDFieldObject>& object,
                 bool setFirstTarget, bool isRecipeCrafting);
void MoveStep(bool forward);
void ClearStep();

}  // namespace QmCraftingLinks
