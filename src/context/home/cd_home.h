#pragma once
// The player's home: the loaded fields (main field, squares), the owned rooms, the field being
// shown, the farm-slot records and the deco sums over the whole home. Filled from the login's
// (or a visit's) field data, then only through the response updates below.

#include <cstdint>
#include <memory>
#include <vector>

#include "context/home/cd_field.h"
#include "context/home/cd_room_info.h"
#include "context/home/cd_ui_zone_open.h"
#include "network/messages/protocol_types.h"
#include "runtime/base/ordered_map.h"
#include "runtime/binding/context.h"

struct UserFieldData;
struct UserFarmSlotData;
struct FieldEditRes;
struct OpenZoneRes;
struct CompleteFarmingObjectRes;
struct BuyFieldRes;
struct FieldUpgradeRes;
struct SwapZoneRes;
struct GetFieldObjectListRes;
struct GuildZone;
struct QmDBHome;
struct QmDBRoomInfo;
struct RES_FIELD_EDIT;
struct RES_OPEN_ZONE;
struct RES_CHEAT_COMMAND;
struct RES_FARMING_HARVEST;
struct RES_FARMING_SELECT;
struct RES_FARMING_COMPLETE;
struct RES_USE_AMPOULE;
struct RES_ROOM_UPGRADE;
struct RES_ROOM_VISIT;
struct RES_ROOM_SWAP;

class CDHome : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDHome);
  static constexpr int32_t DovrelFieldID = 1;

  rt::OrderedMap<int32_t, std::shared_ptr<CDField>> FieldDic;
  rt::OrderedMap<int32_t, std::shared_ptr<CDRoomInfo>> RoomDic;
  rt::OrderedMap<int32_t, int32_t> FieldHavCount;
  rt::OrderedMap<int64_t, std::shared_ptr<UserFarmSlotData>> UserFarmSlotDataDic;

  std::shared_ptr<CDField> CurrentField() const;
  int32_t CurrentFieldUniqueKey() const { return m_CurrentFieldUniqueKey; }
  int32_t CurrentFieldID() const { return m_CurrentFieldID; }
  std::shared_ptr<CDRoomInfo> CurrentRoominfo() const;
  bool isInRoom() const;
  bool isInSquare() const;
  bool isInAssociation() const;
  int32_t FieldCount() const { return FieldDic.Count(); }

  // The login passes its food rows and false; a visit passes none and true.
  void SetByDB(const UserFieldData* data, FoodRows* foodInfos, bool ignoreCollectObject);
  // The local record (offline mode): its fields and room infos, then the main field current.
  void SetByDB(const QmDBHome* data);
  // Guild squares: one field per guild-square row, keyed by its field id.
  void SetByGuildDB(const std::vector<std::shared_ptr<GuildZone>>* guildInfo);
  // A guild square's zones as field zone records (a null row is skipped).
  static ZoneRecords ZonesOfGuild(const std::vector<std::shared_ptr<GuildZone>>& guildInfo);
  void SettingCurrentField();
  void SetCurrentField(const std::shared_ptr<CDField>& field);
  void SetCurrentFieldID(int32_t fieldID) { SetCurrentField(GetFieldByFieldID(fieldID)); }
  void SettingRoomField(const GetFieldObjectListRes& res);
  // A local room visit: the room field from its record, made current.
  void SettingRoomField(const RES_ROOM_VISIT& res);
  void AddRoomInfo(const std::shared_ptr<CDRoomInfo>& room);
  void AddRoomInfo(const BuyFieldRes& res);
  void AddRoomInfo(const QmDBRoomInfo& room);

  std::shared_ptr<CDField> GetFieldByUniqueKey(int32_t key) const;
  std::shared_ptr<CDField> GetFieldByFieldID(int32_t id) const;
  std::shared_ptr<CDField> GetFieldByZoneID(int32_t zoneId) const;
  std::shared_ptr<CDField> GetFieldByFieldObjectUniqueKey(int64_t key) const;
  std::vector<std::shared_ptr<CDField>> GetFieldList() const { return FieldDic.Values(); }
  std::shared_ptr<CDRoomInfo> GetRoomInfoByUniqueKey(int32_t key) const;
  std::shared_ptr<CDRoomInfo> GetRoomInfoByFieldID(int32_t id) const;
  bool HasFieldByID(int32_t id) const { return GetRoomInfoByFieldID(id) != nullptr; }
  int32_t GetFieldHavCount(int32_t id) const { return FieldHavCount.GetValueOrDefault(id, 0); }
  bool HasRoom() const;
  std::shared_ptr<CDFieldObject> GetFieldObjectByFieldObjectUniqueKey(int64_t key) const;
  std::vector<std::shared_ptr<CDFieldObject>> FindFieldObjectsByItemID(int32_t itemId) const;
  std::shared_ptr<CDZone> GetZone(int32_t zoneID) const;
  std::shared_ptr<CDZone> GetZoneByUniqueKey(int32_t key) const;
  int32_t GetZoneUniqueKey(int32_t zoneID) const;
  bool IsCheckZoneOpen(int32_t zoneId) const;
  void LateUpdateOpenCondition();
  void ClearField();
  bool IsCheckPlacementObject(int32_t itemGroupId, int32_t gradeValue) const;

  void CalculateDecoPoint(int32_t& plus, int32_t& minus, int32_t& wrongPos,
                          const std::vector<int32_t>* ignoreFieldIDs,
                          const std::vector<int64_t>* ignoreFieldObjectClientKeys) const;
  void CalculateDecoPenalty(int32_t& currentTileCount, int32_t& totalTileCount,
                            const std::vector<int32_t>* ignoreFieldIDs,
                            const std::vector<int64_t>* ignoreFieldObjectClientKeys) const;

  void SetByModifiedInfo(const ModifiedInfo<int64_t, UserFieldObject>* info, int32_t option);
  void SetByModifiedInfo(const FieldObjectMap* added, const FieldObjectMap* updated,
                         const proto::List<int64_t>* removed, int32_t option);
  void UpdateByFieldEdit(const FieldEditRes& res);
  void UpdateByRoomSwap(const SwapZoneRes& res);
  void UpdateByRoomUpgrade(const FieldUpgradeRes& res);
  void UpdateByOpenZone(const OpenZoneRes& res);
  void UpdateByFarmingComplete(const CompleteFarmingObjectRes& res);
  // The same from the local command replies (offline mode).
  void UpdateByFieldEdit(const RES_FIELD_EDIT& res);
  void UpdateByOpenZone(const RES_OPEN_ZONE& res);
#if QM_DEVELOPMENT_BUILD
  // The developer command's zone opening: each zone opens with its preset objects.
  void UpdateByCheatZoneOpen(const RES_CHEAT_COMMAND& res);
#endif
  void UpdateByFarmingHarvest(const RES_FARMING_HARVEST& res);
  void UpdateByFarmingSelect(const RES_FARMING_SELECT& res);
  void UpdateByFarmingComplete(const RES_FARMING_COMPLETE& res);
  void UpdateUseAmpoule(const RES_USE_AMPOULE& res);
  void UpdateByRoomUpgrade(const RES_ROOM_UPGRADE& res);
  void UpdateByRoomSwap(const RES_ROOM_SWAP& res);
  // The room's level and deco counts from a newer local room record.
  void UpdateRoominfoDeco(const QmDBRoomInfo* record);

  // Applies the rows to every field; the list keeps only rows that matched no object.
  std::vector<std::shared_ptr<CDFieldObject>> SetFoodInfo(FoodRows* rows, bool isClearAll);
  std::vector<std::shared_ptr<CDFieldObject>> GetAllFoodList() const;
  void SetUserFarmSlotData(const std::shared_ptr<UserFarmSlotData>& record);
  std::shared_ptr<UserFarmSlotData> GetUserFarmSlotDataById(int64_t id);

 private:
  void UpdateRoomDeco(const std::shared_ptr<UserField>& record);
  void RecountFieldHav();

  int32_t m_CurrentFieldID = 0;
  int32_t m_CurrentFieldUniqueKey = 0;
  std::shared_ptr<CDField> m_CurrentField;
  mutable std::shared_ptr<CDRoomInfo> m_CurrentRoominfo;
  bool m_IsVisit = false;
};

