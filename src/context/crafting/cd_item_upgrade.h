/*
 * Declares the two binding contexts behind upgrading a placed object, one for the window before
 * the upgrade and one for the window after it. Texts, numbers and flags that widgets bind to are
 * QM_BINDABLE properties; the object, the material slots and the next item's row sit beside them
 * as ordinary members. Each class has a static Get and its own entry in
 * ResetItemContextSingletons, so neither depends on the other being reset.
 */
#pragma once
// The upgrade window of a placed object: current and next grade, price, growth time, materials
// and whether the upgrade may start; and the result window's grade and newly opened recipes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "context/context_macros.h"
#include "context/crafting/cd_crafting_detail.h"
#include "context/crafting/cd_item_material_slot.h"
#include "context/property_types.h"
#include "runtime/binding/context.h"

class CDFieldObject;
namespace Quenmar::GameData {
class DBC_ItemData;
// The fixed underlying type lets these enums be used here without their table headers; it has to
// match the full definitions or the build fails.
enum class Ref_PriceType : int32_t;
enum class Ref_CraftType : int32_t;
}  // namespace Quenmar::GameData

class CDItemUpgrade : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDItemUpgrade);
  static CDItemUpgrade* Get();

  QM_BINDABLE(PropertyString, std::optional<std::string>, ItemName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ItemDesc)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ItemGrade)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ItemNextGrade)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ItemDecoPoint)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ItemNextDecoPoint)
  QM_BINDABLE(PropertyInt, int32_t, ItemUpgradePrice)
  QM_BINDABLE(PropertyBool, bool, EnoughPrice)
  QM_BINDABLE(PropertyString, std::optional<std::string>, LargeIconName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, MediumIconName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, SmallIconName)
  QM_BINDABLE(PropertyBool, bool, IsRangeDecoPoint)
  QM_BINDABLE(PropertyInt, int32_t, RequireDecoPoint)
  QM_BINDABLE(PropertyString, std::optional<std::string>, GrowthTimeText)
  QM_BINDABLE(PropertyBool, bool, IsPossibleUpgrade)
  QM_BINDABLE(PropertyBool, bool, IsShowLargeSlotBG)
  QM_BINDABLE(PropertyBool, bool, IsShowSmallSlotBG)
  QM_BINDABLE(PropertyBool, bool, IsExistMaterial)

  std::shared_ptr<CDFieldObject> CraftingObject;
  // Null until a next row has been set, so callers check it before reading.
  const Quenmar::GameData::DBC_ItemData* NextItemData() const { return nextItemData_; }
  // A plain member, unlike EnoughPrice: assigning it goes through no bindable setter.
  bool EnoughMaterial = false;
  CDItemMaterialSlot::List ItemMaterialSlotList;

  // Fills the window for a placed object (the window has materialWidgets material widgets).
  void SetItemUpgradeUI(const std::shared_ptr<CDFieldObject>& object, int32_t materialWidgets);
  void UpdateUIByItemChange(int32_t materialWidgets);
  void SetIsPossibleUpgrade();
  void SetBuyPriceIconName(Quenmar::GameData::Ref_PriceType priceType);

 private:
  void SetMaterialLayout(const Quenmar::GameData::DBC_ItemData& row);
  // Borrowed, not owned: the row has to outlive its use here.
  const Quenmar::GameData::DBC_ItemData* nextItemData_ = nullptr;
};

// Holds the outcome separately from CDItemUpgrade. ItemGrade is a number here, while the upgrade
// window keeps its grades as optional text.
class CDItemUpgradeResult : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDItemUpgradeResult);
  static CDItemUpgradeResult* Get();
  QM_BINDABLE(PropertyInt, int32_t, ItemGrade)
  QM_BINDABLE(PropertyBool, bool, IsOpenCraftingByUpgrade)
  QM_BINDABLE(PropertyBool, bool, IsBtnShare)
  CDCraftingDetail::SlotList OpenCraftingList;

  void SetItemUpgradeResultUI(const CDFieldObject* object, Quenmar::GameData::Ref_CraftType craftingType);
  void SetOpenCraftingDataList(Quenmar::GameData::Ref_CraftType craftingType, int32_t craftObjItemId);
};
