#pragma once
// The crafting list of a crafting object: its recipes with open state and makeable counts,
// favourites first, and the object's upgrade state.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/itemslot/cd_crafting_detail_slot.h"
#include "context/property_types.h"
#include "runtime/binding/context.h"

class CDInventoryStackItem;
namespace Quenmar::GameData {
class DBC_CraftingData;
class DBC_ReformItemData;
enum class Ref_CraftType : int32_t;
}  // namespace Quenmar::GameData

// One furniture stack that can be reformed, with its target row and the reform recipe.
class CDReformDetailSlot : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDReformDetailSlot);
  CDReformDetailSlot() = default;
  CDReformDetailSlot(std::shared_ptr<CDInventoryStackItem> stack, const Quenmar::GameData::DBC_ReformItemData* reform,
                     const Quenmar::GameData::DBC_CraftingData* recipe) {
    SetCraftingDetailSlot(std::move(stack), reform, recipe);
  }
  std::shared_ptr<CDInventoryStackItem> ReformData;
  const Quenmar::GameData::DBC_ReformItemData* dbcReformData = nullptr;
  const Quenmar::GameData::DBC_CraftingData* dbcCraftingData = nullptr;
  QM_BINDABLE(PropertyBool, bool, IsShowCraftingSlot)
  QM_BINDABLE(PropertyBool, bool, IsOpenReform)
  QM_BINDABLE(PropertyInt, int32_t, CraftingMakePossibleCount)
  QM_BINDABLE(PropertyBool, bool, IsCraftingMakePossible)
  QM_BINDABLE(PropertyBool, bool, IsShowCount)
  QM_BINDABLE(PropertyString, std::optional<std::string>, CraftingIconName)
  QM_BINDABLE(PropertyBool, bool, IsToggle)

  void SetCraftingDetailSlot(std::shared_ptr<CDInventoryStackItem> stack,
                             const Quenmar::GameData::DBC_ReformItemData* reform,
                             const Quenmar::GameData::DBC_CraftingData* recipe);
  void SetdbcReformData(const Quenmar::GameData::DBC_ReformItemData* reform) { dbcReformData = reform; }
  void SetdbcCraftData(const Quenmar::GameData::DBC_CraftingData* recipe) { dbcCraftingData = recipe; }
  void UpdateCraftingDetailSlotInfo();
  int32_t CountMakeable() const;
};

// The id of an item's next reform grade (grade in the hundred-millions), or none when it would
// not fit an item id.
std::optional<int32_t> NextReformItemId(int32_t itemId);

class CDCraftingDetail : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDCraftingDetail);
  static CDCraftingDetail* Get();
  using SlotList = std::vector<std::shared_ptr<CDCraftingDetailSlot>>;

  QM_BINDABLE(PropertyString, std::optional<std::string>, ItemName)
  QM_BINDABLE(PropertyInt, int32_t, ObjectUpgradeLevel)
  QM_BINDABLE(PropertyBool, bool, IsShowMaxButton)
  QM_BINDABLE(PropertyBool, bool, IsShowUpgradeButton)
  QM_BINDABLE(PropertyBool, bool, IsShowUpgradeConditionButton)
  SlotList m_OrignCraftList;
  SlotList CraftingDetailSlotList;
  std::vector<std::shared_ptr<CDReformDetailSlot>> ReformDetailSlotList;
  int32_t CraftingType = 12;  // Max until the first fill
  int32_t CraftingItemId = 0;

  void UpdateCraftingDetailList(Quenmar::GameData::Ref_CraftType craftType, int32_t craftObjItemId);
  void UpdateCraftingDetailList();
  void SetUpgradeInfo(int32_t itemId);
  void UpdateCraftingDetailCollection(bool openOnly);
  void UpdateSlotAfterCrafting(const CDCraftingDetailSlot* slot);
  void UpdateSlotAfterReform(const CDReformDetailSlot* slot);


 private:
  void BuildReformList();
};
