#pragma once
// Stand-in of the home contexts: fields with their zones and placed objects, merged from the
// server's records, and the queries the player model asks of them. The response-specific home
// updates (edit, zone opening, farming, rooms) only record that they were asked for.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "network/messages/protocol_types.h"
#include "runtime/base/date_time.h"
#include "runtime/base/ordered_map.h"
#include "runtime/binding/context.h"

struct UserFieldData;
struct UserFieldObject;
struct UserZone;
struct UserGameData;
struct UserInfo;
struct UserPetInfo;
struct UserInviteNpcFood;
struct FieldEditRes;
struct OpenZoneRes;
struct CompleteFarmingObjectRes;
struct BuyFieldRes;
struct FieldUpgradeRes;
struct SwapZoneRes;
template <class K, class V>
struct ModifiedInfo;
class CDField;
class CDProfile;
namespace Quenmar::GameData {
class DBC_ItemData;
class DBC_ZoneList;
enum class Type_FieldType : int32_t;
}

using FieldObjectMap = proto::Map<int64_t, proto::Obj<UserFieldObject>>;

// The crop growing on a placed farm object: what was sown, when, and the extra items the
// harvest carries (item id to amount, in the order the server listed them).
class CDFarm : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDFarm);
  int32_t Farm_ID = 0;
  rt::DateTime StartTime;
  rt::DateTime CompleteTime;
  rt::OrderedMap<int32_t, int32_t> RareItemDic;
  rt::OrderedMap<int32_t, int32_t> QuestItemDic;
};

class CDFieldObject : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDFieldObject);
  int64_t UniqueKey = 0;
  int64_t Parent_UniqueKey = 0;
  int32_t ItemId = 0;
  int32_t ZoneSeq = 0;
  int64_t UpgradeTime = 0;  // unix milliseconds, as the server sends it
  bool isFlip = false;
  int32_t baseTileCoord_X = 0;
  int32_t baseTileCoord_Y = 0;
  std::shared_ptr<CDFarm> CurrentFarm;  // none while nothing grows
  bool IsWrongPosition = false;
  const Quenmar::GameData::DBC_ItemData* ItemData() const;
  void SetByDB(const UserFieldObject& record, bool initCollectFarmPos, int32_t option);
};

class CDZone : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDZone);
  int32_t ZoneID = 0;
  int32_t ZoneSeq = 0;
  int64_t Field_UniqueKey = 0;  // fieldSeq of the field holding the zone
  bool IsOpen = false;
  int32_t Skin_Floor = 0;
  int32_t Skin_Wall = 0;
  void SetByDB(CDField* field, const UserZone& zone);
};

class CDRoomInfo : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDRoomInfo);
  int32_t FieldType = 0;  // Type_FieldType: Field 0, Square 1, Room 2, Association 3
  int32_t m_TotalDeco = 0;
  int32_t MaxDeco = 0;
};

class CDField : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDField);
  int64_t FieldUniqueKey = 0;  // fieldSeq
  int32_t FieldID = 0;
  int32_t FieldType = 0;  // of its field table row; 0 (Field) without one
  int32_t FilledTileCount = 0;
  int32_t TotalTileCount = 0;
  rt::OrderedMap<int64_t, std::shared_ptr<CDFieldObject>> FieldObjectDic;
  std::vector<std::shared_ptr<CDZone>> ZoneList;
  std::shared_ptr<CDRoomInfo> RoomInfo = std::make_shared<CDRoomInfo>();

  std::vector<std::shared_ptr<CDFieldObject>> GetFieldObjectsByItemGroupId(int32_t groupId) const;
  std::vector<std::shared_ptr<CDFieldObject>> GetFieldObjectsByItemId(int32_t itemId) const;
  std::shared_ptr<CDZone> GetZone(int32_t zoneID, bool bMake);
  std::shared_ptr<CDFieldObject> GetFieldObjectByFieldObjectUniqueKey(int64_t key) const;
  void SetByModifiedInfo(const FieldObjectMap* added, const FieldObjectMap* updated,
                         const proto::List<int64_t>* removed, int32_t option);
};

class CDHome : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDHome);
  rt::OrderedMap<int64_t, std::shared_ptr<CDField>> FieldDic;
  int64_t CurrentFieldUniqueKey = 0;

  std::vector<std::shared_ptr<CDField>> GetFieldList() const;
  std::shared_ptr<CDField> CurrentField() const { return GetFieldByUniqueKey(CurrentFieldUniqueKey); }
  std::shared_ptr<CDField> GetFieldByFieldID(int32_t id) const;
  std::shared_ptr<CDField> GetFieldByUniqueKey(int64_t key) const;
  std::shared_ptr<CDField> GetFieldByZoneID(int32_t zoneId) const;
  std::shared_ptr<CDFieldObject> GetFieldObjectByFieldObjectUniqueKey(int64_t key) const;
  std::shared_ptr<CDRoomInfo> GetRoomInfoByUniqueKey(int64_t key) const;
  int32_t FieldCount() const { return FieldDic.Count(); }
  bool IsCheckPlacementObject(int32_t itemGroupId, int32_t gradeValue) const;
  bool IsCheckZoneOpen(int32_t zoneId) const;

  void SetByDB(const UserFieldData* userFieldData, const void* foodInfos, bool ignoreCollectObject);
  void LateUpdateOpenCondition();
  void SetByModifiedInfo(const ModifiedInfo<int64_t, UserFieldObject>* info, int32_t option);
  void SetByModifiedInfo(const FieldObjectMap* added, const FieldObjectMap* updated,
                         const proto::List<int64_t>* removed, int32_t option);
  void UpdateByFieldEdit(const FieldEditRes& res);
  void UpdateByOpenZone(const OpenZoneRes& res);
  void UpdateByFarmingComplete(const CompleteFarmingObjectRes& res);
  void AddRoomInfo(const BuyFieldRes& res);
  void UpdateByRoomUpgrade(const FieldUpgradeRes& res);
  void UpdateByRoomSwap(const SwapZoneRes& res);

  // Deco sums of the current field (objects of unlocked zones and the zone skins; a room's plus
  // capped at its MaxDeco) and the tile counts of the fields of type Field, leaving out the
  // listed fields and objects.
  void CalculateDecoPoint(int32_t& plus, int32_t& minus, int32_t& wrongPos,
                          const std::vector<int32_t>* ignoreFieldIDs,
                          const std::vector<int64_t>* ignoreFieldObjectClientKeys) const;
  void CalculateDecoPenalty(int32_t& currentTileCount, int32_t& totalTileCount,
                            const std::vector<int32_t>* ignoreFieldIDs,
                            const std::vector<int64_t>* ignoreFieldObjectClientKeys) const;
};

// Every singleton of the home stand-ins back to a new one.
void ResetHomeSingletons();

class CDPet : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDPet);
  int64_t PetUid = 0;
  int32_t PetId = 0;
  int32_t BuffId = 0;
  int32_t BuffType = 0;
  int32_t GetPetBuffType() const { return BuffType; }
  int32_t GetPetBuffPresetId(int32_t index) const { return index == 0 ? BuffId : 0; }
  // Affection at or below the anger threshold (the pet context keeps it).
  bool Angry = false;
  bool IsAngry() const { return Angry; }
};

class CDPetHouse : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDPetHouse);
  std::vector<std::shared_ptr<CDPet>> Pets;
  std::shared_ptr<CDPet> EquipPet;
  void SetByDB(const UserInfo* userInfo, const UserGameData* gameData);
  void AddPet(const UserPetInfo& pet);
  void GetEffectBuffPresetDataIDList(std::vector<int32_t>& list) const;
};

class CDInviteNPC : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDInviteNPC);
  static CDInviteNPC* Get();
  int32_t NpcId = 0;
  int64_t ReleaseCoolTime = 0;
  void SetByDB(const UserInviteNpcFood* food);
};

class CDEditMode : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDEditMode);
  static CDEditMode* Get();
  CDEditMode();
  std::shared_ptr<CDProfile> EditProfile;
};

class CDUIZoneOpen : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDUIZoneOpen);
  static CDUIZoneOpen* Get();
  int32_t Zone_ID = 0;
  void InitZoneOpen(const Quenmar::GameData::DBC_ZoneList* zone);
};
