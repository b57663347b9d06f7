#pragma once
// One field the player owns (the main home field or a bought room): its name, level and deco
// counts as the server keeps them, its open zone groups, and the checks of the next upgrade.

#include <cstdint>
#include <memory>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "runtime/base/ordered_map.h"
#include "runtime/binding/context.h"

struct UserField;
struct UserZone;
struct QmDBRoomInfo;
namespace Quenmar::GameData {
class DBC_FieldList;
}

class CDRoomInfo : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDRoomInfo);
  QM_BINDABLE(PropertyString, std::optional<std::string>, RoomName, std::string())
  int32_t Field_UniqueKey = 0;
  int32_t Field_ID = 0;
  int32_t m_LimitedDeco = 0;
  int32_t m_TotalDeco = 0;
  int32_t m_Level = 0;
  int32_t m_UseTileCount = 0;
  rt::OrderedMap<int32_t, int32_t> OpenZoneGroupIds;  // zoneSeq -> zoneGroupId

  const Quenmar::GameData::DBC_FieldList* FieldData() const;
  int32_t FieldType() const;  // Type_FieldType; Field (0) without a row
  // The deco cap of the current level; 0 without a row or for a level the table has no entry of.
  int32_t MaxDeco() const;

  void SetByDB(const UserField& field, const std::vector<std::shared_ptr<UserZone>>* zones);
  // The local record (offline mode): members by name, its own copy of the open zone groups.
  void SetByDB(const QmDBRoomInfo& room);
  bool HasUpgradeMaterial() const;
  bool HasUpgradePrice(bool bShowMsgbox) const;
  bool IsPossibleUpgrade() const;

 private:
  // Index of the current level into the per-level arrays; none when out of their range.
  std::optional<size_t> LevelIndex(size_t arraySize) const;
  mutable const Quenmar::GameData::DBC_FieldList* m_dbcFieldList = nullptr;
};
