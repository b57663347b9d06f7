#pragma once
// The state behind the zone-opening window and its result window: the zone's texts and icon, its
// open conditions, the required items with the counts held, the gold and heart prices and the
// cash price that opens it at once; the result texts also report a room upgrade.

#include <cstdint>
#include <memory>
#include <vector>

#include "context/condition/context_utills.h"
#include "context/context_macros.h"
#include "context/property_types.h"
#include "runtime/binding/collection.h"

class CDRoomInfo;
namespace Quenmar::GameData {
class DBC_ZoneList;
}

// One required item of a zone: its id and the count the opening takes.
class CDZoneReqItemSlot : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDZoneReqItemSlot);
  QM_BINDABLE(PropertyInt, int32_t, Item_ID)
  QM_BINDABLE(PropertyInt, int32_t, ReqCount)
};

class CDUIZoneOpen : public CDUIOpenConditionRoot {
 public:
  RT_DESCRIBED_VIRTUAL(CDUIZoneOpen);
  static CDUIZoneOpen* Get();
  static void ResetForTests();

  QM_BINDABLE(PropertyInt, int32_t, Zone_ID)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ZoneName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ZoneDesc)
  QM_BINDABLE(rt::binding::Property<Type_AtlasType>, Type_AtlasType, ZoneIconAtlas)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ZoneIconName)
  QM_BINDABLE(PropertyBool, bool, IsReqItemAllOk)
  QM_BINDABLE(PropertyInt, int32_t, GoldValue)
  QM_BINDABLE(PropertyInt, int32_t, HeartValue)
  QM_BINDABLE(PropertyInt, int32_t, CashValue)
  QM_BINDABLE(PropertyInt, int32_t, ActionPointValue)
  // The action-point price is offered only where the wallet holds action points (it holds none
  // in this client, so the window hides that choice rather than always refusing it).
  QM_BINDABLE(PropertyBool, bool, IsActionPointPayable)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ResultTitle)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ResultDesc)
  QM_BINDABLE(PropertyBool, bool, IsBtnShare)
  QM_BINDABLE(PropertyBool, bool, IsPassCash)
  rt::binding::Collection& ReqItemCollection() { return _privateReqItemCollection; }
  bool IsRoomUpgrade = false;

  void InitZoneOpen(const Quenmar::GameData::DBC_ZoneList* row);
  void SetRoomUpgrade(const CDRoomInfo* roominfo);
  // A zone opening's or room upgrade's reply applied: the result window shows (its mode begins).
  void ShowResult();

 private:
  rt::binding::Collection _privateReqItemCollection;
};
