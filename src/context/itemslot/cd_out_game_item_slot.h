/*
 * Declares a binding context that a view reads field by field, with two ways to change it: a full
 * fill through InitItemSlot or a count refresh through UpdateItemSlotCount. The constructors are
 * shortcuts to the full fill without dyes or reform data. Between calls the object keeps pointers
 * to the table rows it was filled from, so a recount needs no new lookup.
 */
#pragma once
// One item as the item windows show it: icon with its dye overlays, count, owned total, name,
// description, reform grade, placement size and the free-slot hints.

#include <cstdint>
#include <optional>
#include <string>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "runtime/binding/color_property.h"
#include "runtime/binding/context.h"
#include "runtime/binding/property.h"
#include "runtime/engine/math/color.h"

class CDInventoryStackItem;
namespace Quenmar::GameData {
class DBC_ItemData;
class DBC_ReformItemData;
}  // namespace Quenmar::GameData

class CDOutGameItemSlot : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDOutGameItemSlot);
  using AtlasType = Quenmar::GameData::Type_AtlasType;
  CDOutGameItemSlot() = default;
  // Explicit, so a stack pointer does not silently turn into a slot. The stack is read during
  // construction and not kept.
  explicit CDOutGameItemSlot(const CDInventoryStackItem* stack);
  CDOutGameItemSlot(int32_t itemId, int32_t count);
  // For callers that already hold the row; a null row leaves the slot at its defaults.
  CDOutGameItemSlot(const Quenmar::GameData::DBC_ItemData* row, int32_t count);

  // The skin colours further down start as white, so an overlay that gets no dye is not tinted by
  // a leftover value.
  QM_BINDABLE(PropertyString, std::optional<std::string>, ItemIconName)
  QM_BINDABLE(rt::binding::Property<AtlasType>, AtlasType, ItemIconAtlas)
  QM_BINDABLE(PropertyInt, int32_t, ItemCount)
  QM_BINDABLE(PropertyBool, bool, IsShowCount)
  QM_BINDABLE(PropertyString, std::optional<std::string>, TotalHaveItemCount)
  QM_BINDABLE(PropertyBool, bool, IsShowTotalHaveCount)
  QM_BINDABLE(PropertyBool, bool, IsEmpty)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ItemName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ItemDesc)
  QM_BINDABLE(PropertyBool, bool, IsShowSizeInfo)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ItemSize)
  QM_BINDABLE(PropertyBool, bool, FreeSlot_Inven)
  QM_BINDABLE(PropertyBool, bool, FreeSlot_DressRoom)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ItemSkinA_SpriteName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ItemSkinB_SpriteName)
  QM_BINDABLE(rt::binding::Property<AtlasType>, AtlasType, ItemSkinA_AtlasType)
  QM_BINDABLE(rt::binding::Property<AtlasType>, AtlasType, ItemSkinB_AtlasType)
  QM_BINDABLE(rt::binding::ColorProperty, rt::Color, ItemSkinColorA, rt::Color::White())
  QM_BINDABLE(rt::binding::ColorProperty, rt::Color, ItemSkinColorB, rt::Color::White())
  QM_BINDABLE(PropertyBool, bool, ItemSkinA_IsShow)
  QM_BINDABLE(PropertyBool, bool, ItemSkinB_IsShow)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ItemBuildUp)

  void InitItemSlot(const Quenmar::GameData::DBC_ItemData* row, int32_t count, int32_t skinColorAId,
                    int32_t skinColorBId, const Quenmar::GameData::DBC_ReformItemData* reform, bool isReform);
  // Changes the count and the owned total alone; name, icon, dyes and grade stay from the last
  // fill. The count is shown from 2 upwards.
  void UpdateItemSlotCount(int32_t count);

 private:
  // Needs row_ to be set; both callers check that before they call it.
  void UpdateOwnedTotal();
  // Not owned: the row has to outlive the slot. Null until the first fill with a row.
  const Quenmar::GameData::DBC_ItemData* row_ = nullptr;
  // Not owned either, and may be null even when isReform_ is true, so both are tested together
  // before it is used.
  const Quenmar::GameData::DBC_ReformItemData* reform_ = nullptr;
  bool isReform_ = false;
};
