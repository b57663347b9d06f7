#pragma once
// Open and buy conditions evaluated against the player, with the condition panel that explains
// why something is locked, and the member catalogue of context classes.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/context_class_info.h"
#include "context/context_macros.h"
#include "context/property_types.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "runtime/binding/collection.h"
#include "runtime/binding/context.h"

class CDUser;
namespace Quenmar::GameData {
class DBC_ItemData;
class DBC_OpenData;
enum class Type_BuyMethodType : int32_t;
}

class CDUIOpenConditionItem : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDUIOpenConditionItem);
  using Type_AtlasType = Quenmar::GameData::Type_AtlasType;
  CDUIOpenConditionItem() = default;
  CDUIOpenConditionItem(bool isOk, std::optional<std::string> desc,
                        const Quenmar::GameData::DBC_OpenData* dbcOpenData, int32_t openValue);

  QM_BINDABLE(PropertyBool, bool, IsConditionOk)
  QM_BINDABLE(PropertyString, std::optional<std::string>, Description)
  QM_BINDABLE(rt::binding::Property<Type_AtlasType>, Type_AtlasType, IconAtlas)
  QM_BINDABLE(PropertyString, std::optional<std::string>, IconName)
  QM_BINDABLE(PropertyBool, bool, IsShowIconSprite)
  QM_BINDABLE(PropertyInt, int32_t, Item_ID)
};

class CDUIOpenConditionRoot : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDUIOpenConditionRoot);
  using Type_AtlasType = Quenmar::GameData::Type_AtlasType;

  QM_BINDABLE(PropertySafeBool, bool, IsOpenConditionOk)
  QM_BINDABLE(PropertyString, std::optional<std::string>, IconName)
  QM_BINDABLE(rt::binding::Property<Type_AtlasType>, Type_AtlasType, AtlasType)
  QM_BINDABLE(PropertyString, std::optional<std::string>, OpenDesc)
  rt::binding::Collection& OpenConditionItemCollection() { return _privateOpenConditionItemCollection; }

 private:
  rt::binding::Collection _privateOpenConditionItemCollection;
};

class ContextUtills {
 public:
  // One condition of an open-data row against a player: the one rule that the checks, the
  // panels and CDUser::IsOpenCondition share. A missing row is met. It reads every part it names,
  // so its body stands above them (session/open_condition_met.cpp).
  static bool IsOpenConditionMet(const CDUser& user, const Quenmar::GameData::DBC_OpenData* row,
                                 int32_t openValue, bool isopenLevel);

  static bool IsCheckOpenCondition(const std::vector<int32_t>& openDataIDs,
                                   const std::vector<int32_t>& openValues,
                                   CDUIOpenConditionRoot* openCondition, bool isopenLevel);
  static bool IsCheckBuyCondition(const Quenmar::GameData::DBC_ItemData* ItemData,
                                  int32_t CurrentCount, int32_t AddCount, int32_t LimitCount,
                                  int32_t DecoPoint, Quenmar::GameData::Type_BuyMethodType BuyMethodType,
                                  CDUIOpenConditionRoot* openCondition);

  static const ContextClassInfo* GetContextInfo(const rt::TypeInfo& type);
  static std::unique_ptr<ContextClassInfo> MakeContextInfo(const rt::TypeInfo& type);
  static void ResetForTests();
};
