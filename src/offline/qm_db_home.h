#pragma once
// The offline mode's records of the home: the home with its fields and room infos, the placed
// objects and their eaters, the zones and their skins, with the fields the home contexts read.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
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

  // ---- Farming ----
  bool IsFarmingObject() const;
  // A new farm for a farming object; self-starting kinds start at once.
  void InitFarming(QmDBUser& dbUser);
  QmDBFarm::eFarmResult DoHarvest(const std::string& userId, QmDBUser& dbUser,
                                  Quenmar::GameData::ResLevelUpInfo* levelUpInfo,
                                  std::vector<Quenmar::GameData::QmFarmProduct>* granted = nullptr);
  int32_t DoFarmingSelect(int32_t farmId, double elapsedSeconds, QmDBUser& dbUser);
  QmDBFarm::eFarmResult DoFarmingComplete(Quenmar::GameData::Ref_PriceType passPriceType, int32_t passPriceValue,
                                          QmDBUser& dbUser);
  int32_t DoUseAmpoule(int32_t ampouleItemId, QmDBUser& dbUser);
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

  // Key, table id and (with a table row) name from the field; the open zone groups refilled
  // from its zones. Level and deco totals stay.
  void Set(const QmDBField* field);
  bool IsOpenZoneGroupID(int32_t zoneGroupId) const;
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

  // A new field of the table row (named after it, unique key 0); none without a row.
  static std::shared_ptr<QmDBField> Create(const std::string& userid, int32_t fieldId);
  std::shared_ptr<QmDBZone> GetZoneByUniqueKey(int32_t zoneUniqueKey) const;
  // The first zone of the group (a zone stored without a group first takes its row's).
  std::shared_ptr<QmDBZone> GetZoneByGroupID(int32_t zoneGroupId);
  bool HasZoneByGroupID(int32_t zoneGroupId) { return GetZoneByGroupID(zoneGroupId) != nullptr; }
  void AddZone(const std::shared_ptr<QmDBZone>& zone);
  // The preset objects of the zone, made with new keys and added; the star tree item 3099
  // becomes starTreeItemId.
  std::vector<std::shared_ptr<QmDBFieldObject>> MakePresetFieldObjects(const std::string& userid,
                                                                        const QmDBZone* zone, QmDBUser& dbUser,
                                                                        int32_t starTreeItemId);
  // A newly placed object: refused when its key is taken or its item has no row; its eat count
  // and placement time are set, and it is logged.
  bool AddFieldObject(const std::shared_ptr<QmDBFieldObject>& object, QmDBUser& dbUser);
  // An object moved in from another field, kept as it is (a running crop keeps growing); refused
  // when its key is taken.
  bool MoveInFieldObject(const std::shared_ptr<QmDBFieldObject>& object);
  bool RemoveFieldObject(const QmDBFieldObject& object);
  std::vector<std::shared_ptr<QmDBFieldObject>> GetFieldObjectsByZone(int32_t zoneUniqueKey) const;
  // Its objects, due collect spots and zones (their placeable tiles count with DecoPoint).
  bool UpdateUserInfo(eQmDBUpdate updateKind, QmDBUser& dbUser);

  std::vector<std::shared_ptr<QmDBFieldObject>> GetFieldObjectsByItemId(int32_t itemId) const;
  std::vector<std::shared_ptr<QmDBFieldObject>> GetFieldObjectsByItemGroupId(int32_t itemGroupId) const;
  // Moves placed objects to the client's places; the parents given by client key are mapped
  // through the pairs (client key -> unique key). An object keeps its own key and item.
  void MoveFieldObject(const std::map<int64_t, int64_t>& clientKeys,
                       const std::vector<std::shared_ptr<struct QmPacketFieldObjectMove>>& moves);

  // ---- Farming (result codes of the farming replies) ----
  std::shared_ptr<QmDBCollectFarm> GetCollectFarm(int64_t key) const;
  bool AddCollectFarm(const std::string& userId, const Quenmar::GameData::DBC_FarmData* row, QmDBUser& dbUser);
  void RemoveCollectFarm(int64_t key);
  // Fills the collect spots up to the numbers the user's level allows per gather kind.
  bool UpdateCollectFarms(const std::string& userId, QmDBUser& dbUser);
  // The object's placement is taken from the client only once the harvest succeeded.
  int32_t DoHarvest(const std::string& userId, int64_t objectKey, int64_t collectFarmKey, bool flip, int32_t tileX,
                    int32_t tileY, QmDBUser& dbUser, Quenmar::GameData::ResLevelUpInfo* levelUpInfo,
                    std::vector<Quenmar::GameData::QmFarmProduct>* granted = nullptr);
  int32_t DoFarmingSelect(const std::string& userId, const struct QmRequestFarmingSelectEntity& entity,
                          rt::DateTime clientStart, rt::DateTime clientEnd, QmDBUser& dbUser);
  int32_t DoFarmingComplete(const std::string& userId, int64_t objectKey,
                            Quenmar::GameData::Ref_PriceType passPriceType, int32_t passPriceValue, QmDBUser& dbUser);
  int32_t DoUseAmpoule(const std::string& userId, const struct QmRequestUseAmpouleEntity& entity,
                       rt::DateTime clientStart, rt::DateTime clientEnd, int32_t ampouleItemId, QmDBUser& dbUser);
  // The seconds since the player acted, from the client's times checked against the game clock:
  // none when they are out of order or further than the allowed skew from it.
  static std::optional<double> ClientElapsedSeconds(rt::DateTime clientSelect, rt::DateTime clientStart,
                                                    rt::DateTime clientEnd);
  static constexpr double kMaxClientSkewSeconds = 300;

 private:
  std::shared_ptr<QmDBFieldObject> FarmObject(int64_t key) const;
  void LogUpdated(const std::shared_ptr<QmDBFieldObject>& object);
};

struct QmDBHome : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBHome);
  int32_t CurrentFieldID = 0;
  int32_t CurrentFieldUniqueKey = 0;
  std::map<int32_t, std::shared_ptr<QmDBField>> FieldDic;
  std::map<int32_t, std::shared_ptr<QmDBRoomInfo>> RoomDic;
  int32_t LastUniqueKey_Field = 0;
  int32_t LastUniqueKey_Zone = 0;

  // The home of a new local user: the default fields, the last one current.
  void InitByServer(const std::string& userid, QmDBUser& dbUser, int32_t starTreeID);
  // A field with its room info, default zones and their preset objects; not put in FieldDic.
  std::shared_ptr<QmDBField> CreateField(const std::string& userid, QmDBUser& dbUser, int32_t fieldId,
                                         int32_t starTreeID);
  // A room field (no star tree), added to the user's room table.
  std::shared_ptr<QmDBField> CreateRoomField(const std::string& userid, QmDBUser& dbUser, int32_t fieldId);
  // Opens one zone in the field: none without a field or row, or when the group is open there.
  std::shared_ptr<QmDBZone> CreateZone(const std::string& userid, QmDBUser& dbUser, QmDBField* field,
                                       int32_t zoneId);
  std::shared_ptr<QmDBField> GetFieldByFieldID(int32_t fieldId) const;
  std::shared_ptr<QmDBRoomInfo> GetRoomInfo(int32_t fieldUniqueKey) const;
  // Lookups over the fields in key order; none when nothing holds the key or id.
  std::shared_ptr<QmDBField> GetFieldByZoneUniqueKey(int32_t zoneUniqueKey) const;
  bool GetFieldByFieldObjectUniqueKey(int64_t objectKey, std::shared_ptr<QmDBField>& field,
                                      std::shared_ptr<QmDBFieldObject>& object) const;
  std::shared_ptr<QmDBFieldObject> GetFieldObjectByUniqueKey(int64_t objectKey) const;
  std::shared_ptr<QmDBRoomInfo> GetRoomInfoByFieldID(int32_t fieldId) const;
  std::shared_ptr<QmDBZone> GetZoneByID(int32_t zoneId) const;
  // Whether the main home field (table id 1) has opened the zone group.
  bool HasSameZoneGroup(int32_t zoneGroupId) const;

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
  // Placed copies of an item: for a skin item the walls and floors that carry it, else the
  // placed objects of that id; 0 without an item row.
  int32_t GetFieldItemCount(int32_t itemId) const;
  // Whether an object of the item group with at least that grade is placed in a field.
  bool IsCheckPlacementObject(int32_t itemGroupId, int32_t grade) const;
};

// The NPC invitation cool-down: its end in Unix milliseconds (UTC); a past time means none.
struct QmDBInviteNPCFood : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBInviteNPCFood);
  int64_t ReleaseCoolTime = 0;
};
