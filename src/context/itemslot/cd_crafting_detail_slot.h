#pragma once
// One recipe as the crafting list and the item info window show it: open state and the count
// the player can make now.

#include <cstdint>
#include <optional>
#include <string>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "runtime/binding/context.h"

namespace Quenmar::GameData {
class DBC_CraftingData;
}  // namespace Quenmar::GameData

class CDCraftingDetailSlot : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDCraftingDetailSlot);
  CDCraftingDetailSlot() = default;
  explicit CDCraftingDetailSlot(const Quenmar::GameData::DBC_CraftingData* recipe) { SetCraftingDetailSlot(recipe); }

  const Quenmar::GameData::DBC_CraftingData* dbcCraftingData = nullptr;
  QM_BINDABLE(PropertyBool, bool, IsShowCraftingSlot)
  QM_BINDABLE(PropertyBool, bool, IsOpenCrafting)
  QM_BINDABLE(PropertyInt, int32_t, CraftingMakePossibleCount)
  QM_BINDABLE(PropertyBool, bool, IsCraftingMakePossible)
  QM_BINDABLE(PropertyBool, bool, IsShowCount)
  QM_BINDABLE(PropertyString, std::optional<std::string>, CraftingIconName)
  QM_BINDABLE(PropertyBool, bool, IsToggle)
  bool EnableAddCountBuff() const;

  void SetCraftingDetailSlot(const Quenmar::GameData::DBC_CraftingData* recipe);
  void UpdateCraftingDetailSlotInfo();
  // The makeable count of the recipe from what the player holds now.
  int32_t CountMakeable() const;
};
