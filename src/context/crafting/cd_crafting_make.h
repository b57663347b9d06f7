#pragma once
// The make screen of one recipe: count limits, price with its multi-count curve and buff
// saving, the experience preview, the material rows and the goal counts of a crafting chain.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "context/context_macros.h"
#include "context/crafting/cd_item_material_slot.h"
#include "context/property_types.h"
#include "runtime/binding/context.h"

class CDCraftingDetailSlot;
namespace Quenmar::GameData {
class DBC_CraftingData;
class DBC_ItemData;
}  // namespace Quenmar::GameData

class CDCraftingMake : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDCraftingMake);
  static CDCraftingMake* Get();

  CDItemMaterialSlot::List ItemMaterialSlotList;
  CDItemMaterialSlot::List CraftingRareSlotList;
  const Quenmar::GameData::DBC_CraftingData* m_CurrentCraftingData = nullptr;
  int32_t CurrentMakeCount = 0;
  int32_t GetItemValuePerOnce = 1;
  int32_t MainTargetItemId = 0;

  QM_BINDABLE(PropertyBool, bool, IsShowDyeingColorWidget)
  QM_BINDABLE(PropertyBool, bool, IsHaveDyeingColor)
  QM_BINDABLE(PropertyBool, bool, IsShowRareItemInfo)
  QM_BINDABLE(PropertyInt, int32_t, CraftingMaxMakeCount)
  QM_BINDABLE(PropertyInt, int32_t, CraftingSetMakeCount)
  QM_BINDABLE(PropertyInt, int32_t, TotalPriceValue)
  QM_BINDABLE(PropertyInt, int32_t, ReducePriceValue)
  QM_BINDABLE(PropertyBool, bool, IsShowReducePrice)
  QM_BINDABLE(PropertyBool, bool, EnoughPrice)
  QM_BINDABLE(PropertyString, std::optional<std::string>, SmallIconName)
  QM_BINDABLE(PropertyInt, int32_t, GetUserExpValue)
  QM_BINDABLE(PropertyInt, int32_t, GetUserBuffExpValue)
  QM_BINDABLE(PropertyBool, bool, IsShowGetExp)
  QM_BINDABLE(PropertyBool, bool, IsReduceGetExp)
  QM_BINDABLE(PropertyBool, bool, IsShowBuffExp)
  QM_BINDABLE(PropertyBool, bool, IsShowTooltipExp)
  QM_BINDABLE(PropertyBool, bool, IsShowTooltipDotLine)
  QM_BINDABLE(PropertyBool, bool, IsShowBuffCraftCount)
  QM_BINDABLE(PropertyBool, bool, IsMakePossibleUseMaterial)
  QM_BINDABLE(PropertyBool, bool, IsMinCount)
  QM_BINDABLE(PropertyBool, bool, IsMaxCount)
  QM_BINDABLE(PropertyBool, bool, IsShowLargeSlotBG)
  QM_BINDABLE(PropertyBool, bool, IsShowSmallSlotBG)
  QM_BINDABLE(PropertyString, std::optional<std::string>, CraftingObjectName)
  QM_BINDABLE(PropertyInt, int32_t, CraftingObjectLevel)
  QM_BINDABLE_CUSTOM(PropertyBool, bool, IsRecipeCrafting)
  QM_BINDABLE(PropertyBool, bool, IsShowCraftingObjectTitle)
  QM_BINDABLE(PropertyBool, bool, IsShowCraftingSelectButton)
  QM_BINDABLE(PropertyBool, bool, IsFavoriteCrafting)
  QM_BINDABLE(PropertyBool, bool, IsShowRequestIcon)
  QM_BINDABLE(PropertyBool, bool, IsShowZoneOpenIcon)
  QM_BINDABLE(PropertyBool, bool, IsShowQuestIcon)
  QM_BINDABLE(PropertyBool, bool, IsShowUpgradeIcon)
  QM_BINDABLE(PropertyBool, bool, IsShowMainTargetCountInfo)
  QM_BINDABLE(PropertyInt, int32_t, MainCurrentTargetCount)
  QM_BINDABLE(PropertyInt, int32_t, MainRequireTargetCount)
  QM_BINDABLE(PropertyBool, bool, IsShowPrevCountInfo)
  QM_BINDABLE(PropertyInt, int32_t, PrevCurrentCount)
  QM_BINDABLE(PropertyInt, int32_t, PrevRequireCount)
  QM_BINDABLE(PropertyBool, bool, IsShowSubCountInfo)
  QM_BINDABLE(PropertyInt, int32_t, SubCurrentCount)
  QM_BINDABLE(PropertyInt, int32_t, SubRequireCount)
  QM_BINDABLE(rt::binding::Property<Type_EnoughMaterial>, Type_EnoughMaterial, SubEnoughMaterialType)
  QM_BINDABLE(PropertyBool, bool, IsShowPrevWidget)
  QM_BINDABLE(PropertyBool, bool, IsShowNextWidget)

  // Fills materials, rare extras and favourite for the recipe (the window has materialWidgets
  // material row widgets and rareWidgets rare row widgets).
  void SetCraftingMakeWindow(int32_t materialWidgets, int32_t rareWidgets,
                             const Quenmar::GameData::DBC_CraftingData* recipe);
  void SetCraftingObjectInfo(const Quenmar::GameData::DBC_ItemData* row);
  void UpdateContextData(const CDCraftingDetailSlot& slot, int32_t possible, int32_t makeCount, int32_t added);
  void ChangedCurrentSetMakeCount(int32_t n);
  int32_t GetCurrentItemId() const;
  // The count the craft request carries: the chosen crafts clamped to 1..the makeable crafts
  // (0 when nothing can be made).
  int32_t RequestMakeCount() const;

  void SetActiveTargetCount(bool setting, bool main, bool previous, bool sub);
  void SetMainTargetCount(int32_t current, int32_t required);
  void SetPrevTargetCount(int32_t current, int32_t required);
  void SetSubTargetCount(int32_t current, int32_t required);
  void SetActiveTargetMoveButton(bool previous, bool next);

  // Experience of one craft at the player's level.
  static int32_t GetUserExp(const Quenmar::GameData::DBC_CraftingData& recipe);

 protected:
  // The slot backgrounds for `materials` materials, and the recipe's rare items and favourite mark.
  void ShowRecipeSlots(size_t materials, int32_t rareWidgets, const Quenmar::GameData::DBC_CraftingData* recipe);

 private:
  int32_t possibleCrafts_ = 0;
};
