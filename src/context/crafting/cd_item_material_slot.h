#pragma once
// One material row of the upgrade, crafting and reform screens: an item an action needs, how
// many it needs and how many the player holds. The window binds one row widget per row; the
// rows are filled without the widgets (the widget count is all the fill needs of them). Also
// the row that tells where a material can be got: a recipe or a minigame that yields it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "runtime/base/enum_names.h"
#include "runtime/binding/context.h"

namespace Quenmar::GameData {
class DBC_ItemData;
class DBC_CraftingData;
class DBC_MinigameData;
}  // namespace Quenmar::GameData

#define QM_ENUM_Type_EnoughMaterial(X) X(EnoughMaterial, 0) X(LackMaterial, 1)
RT_ENUM(Type_EnoughMaterial, int32_t, QM_ENUM_Type_EnoughMaterial);

class CDItemMaterialSlot : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDItemMaterialSlot);
  using List = std::vector<std::shared_ptr<CDItemMaterialSlot>>;
  CDItemMaterialSlot() = default;
  // A stand-alone row (zone opening).
  CDItemMaterialSlot(int32_t itemId, int32_t count);

  int32_t ItemID() const { return itemId_; }
  int32_t ItemRequireCount = 0;
  int32_t ItemHaveCount = 0;
  const Quenmar::GameData::DBC_ItemData* ItemData() const;
  QM_BINDABLE(PropertyString, std::optional<std::string>, RequireCountText)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ItemIconName)
  QM_BINDABLE(PropertyBool, bool, IsShowItemIcon)
  QM_BINDABLE(PropertyBool, bool, IsEmptyMaterialSlot)
  QM_BINDABLE(PropertyBool, bool, IsShowMaterialSlot)
  QM_BINDABLE(rt::binding::Property<Type_EnoughMaterial>, Type_EnoughMaterial, EnoughMaterialType)

  // Fills the row (hasWidget: a row widget exists for it; without one only id and flags are kept).
  void SetCraftingRecipeDetail(bool hasWidget, bool isEmpty, int32_t itemId, int32_t count, bool isActive);
  // "{held}/{makeCount x needed}"; the held count is not counted again.
  void UpdateSelectedCount(int32_t makeCount);

  // One row per widget, materials first, then empty hidden rows; arrays of different lengths
  // or no list leave the list as it was.
  static void SetItemMaterialSlot(int32_t widgetCount, const std::vector<int32_t>& reqItemIds,
                                  const std::vector<int32_t>& reqItemValues, List* list);
  // The shown rare extras of a recipe, at most two rows; when fewer than two are shown, empty
  // hidden rows follow up to widgetCount.
  static void SetCraftingRareSlot(int32_t widgetCount, const Quenmar::GameData::DBC_CraftingData& recipe,
                                  List* list);

 private:
  void FillCounts(int32_t count);
  int32_t itemId_ = 0;
};

// Where a material can be got: the recipe or the minigame it was made from, its name, level and
// icon, and whether the player has unlocked it (every open condition met; none listed: locked).
class CDGetMaterialSlot : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDGetMaterialSlot);
  CDGetMaterialSlot() = default;
  explicit CDGetMaterialSlot(const Quenmar::GameData::DBC_CraftingData& recipe);
  // A minigame without its world row keeps only the unlock state.
  explicit CDGetMaterialSlot(const Quenmar::GameData::DBC_MinigameData& minigame);

  QM_BINDABLE(PropertyBool, bool, IsOpenGetPlace)
  QM_BINDABLE(PropertyString, std::optional<std::string>, GetPlaceName)
  QM_BINDABLE(PropertyInt, int32_t, GetPlaceLevel)
  QM_BINDABLE(PropertyString, std::optional<std::string>, GetPlaceIconName)
  QM_BINDABLE(rt::binding::Property<Quenmar::GameData::Type_AtlasType>, Quenmar::GameData::Type_AtlasType,
              IconAtlasType)

  const Quenmar::GameData::DBC_CraftingData* m_dbcCraftingData = nullptr;
  const Quenmar::GameData::DBC_MinigameData* m_dbcMinigameData = nullptr;
};

// Units of an item the current player holds in the inventory (placed objects not counted).
int32_t QmHeldMaterialCount(int32_t itemId);
