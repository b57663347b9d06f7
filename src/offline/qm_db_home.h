#pragma once
// The offline mode's records of the home: the home with its fields and room infos, the placed
// objects and their eaters, the zones and their skins, with the fields the home contexts read.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "offline/qm_db_farm.h"
#include "offline/qm_db_user.h"
#include "offline/qm_db_version.h"
#include "runtime/base/date_time.h"

struct QmPacketFieldModifiedInfo;  // offline/qm_local_home_messages.h

struct QmDBEater : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBEater);
  std::string UserID;
  std::string ProfileUrl;
};

struct QmDBFieldObject : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBFieldObject);
  int64_t FieldObject_UniqueKey = 0;
  int32_t Item_ID = 0;
  int32_t Zone_UniqueKey = 0;
  int64_t Parent_UniqueKey = 0;
  bool isFlip = false;
  int32_t baseTileCoord_X = 0;
  int32_t baseTileCoord_Y = 0;
  rt::DateTime UpgradeTime;
  int32_t FieldObjectState = 0;  // upgrade bits, as the placed-object context keeps them
  rt::DateTime PlacementTime;
  int32_t RemainCount = 0;
  bool IsHavePassword = false;
  int32_t FoodPasswordColor = 0;
  std::vector<int32_t> FoodPassword;
  std::vector<std::shared_ptr<QmDBEater>> EaterList;
  std::shared_ptr<QmDBFarm> FarmInfo;

  // A due farm becomes complete (FarmingTime); furniture and producing items other than collect
  // spots add their deco point and penalty tiles to the profile's totals (DecoPoint).
  bool UpdateUserInfo(eQmDBUpdate updateKind, QmDBUser& dbUser);
};

// A wall or floor skin. placeSkinType: background 0, floor 1, wall 2, none 3.
struct QmDBSkinItem : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBSkinItem);
  QmDBSkinItem() = default;
  explicit QmDBSkinItem(int32_t type) : placeSkinType(type) {}
  int32_t Zone_UniqueKey = 0;
  int32_t Item_ID = 0;
  int32_t placeSkinType = 3;
};

// A local zone exists only once it is open.
struct QmDBZone : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBZone);
  int32_t Field_UniqueKey = 0;
  int32_t Zone_UniqueKey = 0;
  int32_t Zone_ID = 0;
  int32_t Zone_GroupID = 0;
  std::shared_ptr<QmDBSkinItem> Skin_Wall = std::make_shared<QmDBSkinItem>(2);
  std::shared_ptr<QmDBSkinItem> Skin_Floor = std::make_shared<QmDBSkinItem>(1);
  rt::DateTime regData;
};

struct QmDBRoomInfo : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBRoomInfo);
  int32_t Field_UniqueKey = 0;
  int32_t Field_ID = 0;
  std::string RoomName;
  int32_t m_LimitedDeco = 0;
  int32_t m_TotalDeco = 0;
  int32_t m_Level = 1;
  int32_t m_UseTileCount = 0;
  std::map<int32_t, int32_t> OpenZoneGroupIds;  // zone unique key -> zone group id
};

struct QmDBField : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBField);
  std::string FieldName;
  int32_t Field_UniqueKey = 0;
  int32_t Field_ID = 0;
  std::map<int64_t, std::shared_ptr<QmDBFieldObject>> FieldObjectDic;
  std::map<int32_t, std::shared_ptr<QmDBZone>> ZoneDic;
  std::map<int64_t, std::shared_ptr<QmDBCollectFarm>> CollectFarmDic;
  // The running command's change log (not saved); none outside a command.
  std::shared_ptr<QmPacketFieldModifiedInfo> ModifiedInfo;

  // Sets the log and writes the field's key and id into it.
  void SetModifiedInfo(std::shared_ptr<QmPacketFieldModifiedInfo> log);
  void ClearModifiedInfo() { ModifiedInfo = nullptr; }
  // Its objects, due collect spots and zones (their placeable tiles count with DecoPoint).
  bool UpdateUserInfo(eQmDBUpdate updateKind, QmDBUser& dbUser);
};

struct QmDBHome : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBHome);
  int32_t CurrentFieldID = 0;
  int32_t CurrentFieldUniqueKey = 0;
  std::map<int32_t, std::shared_ptr<QmDBField>> FieldDic;
  std::map<int32_t, std::shared_ptr<QmDBRoomInfo>> RoomDic;
  int32_t LastUniqueKey_Field = 0;
  int32_t LastUniqueKey_Zone = 0;

  // Removes the change log of every field.
  void ClearModifiedInfo() {
    for (auto& [key, field] : FieldDic)
      if (field) field->ClearModifiedInfo();
  }
  // Every field (deco counted object by object only on fields of type Field), then the stored
  // capped deco of every room; true when anything changed.
  bool UpdateUserInfo(eQmDBUpdate updateKind, QmDBUser& dbUser);
  // The field table's type of the key's field when its room info has a table row, else Room (2).
  int32_t GetFieldType(int32_t fieldUniqueKey) const;
  // Whether a field holds a zone of the zone row's group (local zones exist once open).
  bool IsCheckZoneOpen(int32_t zoneId) const;
  // Whether an object of the item group with at least that grade is placed in a field.
  bool IsCheckPlacementObject(int32_t itemGroupId, int32_t grade) const;
};

// The NPC invitation cool-down: its end in Unix milliseconds (UTC); a past time means none.
struct QmDBInviteNPCFood : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBInviteNPCFood);
  int64_t ReleaseCoolTime = 0;
};
