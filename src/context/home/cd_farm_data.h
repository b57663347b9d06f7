/*
 * Declares bindable state that views observe, and the Init and Set methods that fill it from table
 * rows, plain values or a CDFarm. The farm popup and the booster popup are each reached through a
 * static Get, while product entries and mine slots are separate objects. The farm popup holds its
 * product entries by shared pointer, so a view and the popup can work on the same entry.
 */
#pragma once
// What the farming windows show of a farm row, a booster and a mine slot: the farm information
// popup (name, exp with the player's buff, growth time with the player's and the pet's buffs,
// open conditions, products with owned counts), the booster popup and one mine slot panel.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "context/condition/context_utills.h"
#include "context/context_macros.h"
#include "context/property_types.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "runtime/binding/context.h"

// Forward declarations are enough here because the methods below take these types by pointer; code
// that reads a row must include its full header.
class CDFarm;
namespace Quenmar::GameData {
class DBC_FarmData;
class DBC_ItemData;
}  // namespace Quenmar::GameData

class CDFarmGetItemInfo : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDFarmGetItemInfo);
  using Type_AtlasType = Quenmar::GameData::Type_AtlasType;
  // These four are bindable properties, while ItemId after them is a plain field, so writing
  // ItemId alone tells a bound view nothing.
  QM_BINDABLE(PropertyBool, bool, IsShow)
  QM_BINDABLE(PropertyString, std::optional<std::string>, GetItemHaveCount)
  QM_BINDABLE(rt::binding::Property<Type_AtlasType>, Type_AtlasType, IconAtlasType)
  QM_BINDABLE(PropertyString, std::optional<std::string>, IconSpriteName)
  int32_t ItemId = 0;

  void SetGetItemInfo(int32_t itemId);
  void HideInfo();
};

class CDFarmData : public CDUIOpenConditionRoot {
 public:
  RT_DESCRIBED_VIRTUAL(CDFarmData);
  static CDFarmData* Get();
  CDFarmData();

  // The texts are optional strings, so a text that was not set can be told from an empty one.
  QM_BINDABLE(PropertyString, std::optional<std::string>, FarmName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, FarmDesc)
  QM_BINDABLE(PropertyInt, int32_t, UserExp)
  QM_BINDABLE(PropertyInt, int32_t, UserBuffExp)
  QM_BINDABLE(PropertyBool, bool, IsShowUserBuffExp)
  QM_BINDABLE(PropertyString, std::optional<std::string>, GrowthTimeText)
  QM_BINDABLE(PropertyBool, bool, IsShowBuffGrowthTime)
  QM_BINDABLE(PropertyBool, bool, IsShowGetItemHaveCount)
  std::shared_ptr<CDFarmGetItemInfo> OneType;
  std::shared_ptr<CDFarmGetItemInfo> MultiType1;
  std::shared_ptr<CDFarmGetItemInfo> MultiType2;
  std::shared_ptr<CDFarmGetItemInfo> MultiType3;
  // Copies the three pointers in slot order 1 to 3, so a caller shares the entries but cannot
  // replace a slot through the array. OneType is not part of it.
  std::array<std::shared_ptr<CDFarmGetItemInfo>, 3> MultiTypes() const { return {MultiType1, MultiType2, MultiType3}; }

  void InitFarmData(const Quenmar::GameData::DBC_FarmData* row);
  // A pet food: texts and exp as given, the seconds as the growth time.
  void InitData(std::string name, std::string description, int32_t exp, int32_t seconds, int32_t count);
  void SetGetItemHaveCount(int32_t count);
  bool SetFarmItemInfos(const Quenmar::GameData::DBC_FarmData* row, bool includeRare);
  bool IsContainItemId(int32_t itemId) const;
};

class CDAmpouleData : public CDUIOpenConditionRoot {
 public:
  RT_DESCRIBED_VIRTUAL(CDAmpouleData);
  static CDAmpouleData* Get();
  QM_BINDABLE(PropertyString, std::optional<std::string>, AmpouleName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, BuffName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, BuffNameValue)
  QM_BINDABLE(PropertyInt, int32_t, ItemCurrentCount)

  void InitAmpouleData(const Quenmar::GameData::DBC_ItemData* item, int32_t count);
};

class CDMineSlot : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDMineSlot);
  using Type_AtlasType = Quenmar::GameData::Type_AtlasType;
  QM_BINDABLE(PropertyBool, bool, IsOpenedSlot)
  QM_BINDABLE(PropertyBool, bool, IsEnableButton)
  QM_BINDABLE(PropertyBool, bool, IsUsingAmpoule)
  QM_BINDABLE(PropertyString, std::optional<std::string>, SlotIconName)
  QM_BINDABLE(rt::binding::Property<Type_AtlasType>, Type_AtlasType, SlotIconAtalsType)

  bool SetMineSlotData(const Quenmar::GameData::DBC_FarmData* row);
  bool SetMinSlotFarmData(CDFarm* farm);

 private:
  // Takes the atlas and the sprite name in one call, since the two properties describe one icon
  // and should not drift apart.
  void SetIcon(Type_AtlasType atlas, std::string name);
};
