#pragma once
// One field (the main home field, a room, the plaza or a guild square): its placed objects by
// client key, its zones with their floor and wall skins, and the skins registered for the deco
// sums. Filled from the server's records and kept current by the change sets of later replies.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "context/context_macros.h"
#include "context/home/cd_field_object.h"
#include "context/inventory/cd_inventory.h"
#include "context/property_types.h"
#include "network/messages/protocol_types.h"
#include "runtime/base/ordered_map.h"
#include "runtime/binding/context.h"

struct UserField;
struct UserZone;
struct UserFoodTableEx;
struct ZoneSkinInfo;
struct OpenZoneRes;
struct QmDBField;
struct QmDBZone;
struct QmDBSkinItem;
struct QmPacketFieldModifiedInfo;
template <class K, class V>
struct ModifiedInfo;
class CDRoomInfo;
namespace Quenmar::GameData {
class DBC_FieldList;
class DBC_ZoneList;
enum class Ref_UiLinkType : int32_t;
}

using FieldObjectMap = proto::Map<int64_t, proto::Obj<UserFieldObject>>;
using FieldObjectRecords = std::vector<std::shared_ptr<UserFieldObject>>;
using ZoneRecords = std::vector<std::shared_ptr<UserZone>>;
using FoodRows = std::vector<std::shared_ptr<UserFoodTableEx>>;

enum class eQmZoneState : int32_t { None = 0, Closed = 1, Build = 2, Opened = 4 };

// A zone's floor or wall skin.
class CDSkinItem : public CDInventoryItem {
 public:
  RT_DESCRIBED_VIRTUAL(CDSkinItem);
  CDSkinItem();
  explicit CDSkinItem(int32_t placeSkinType);
  CDSkinItem(int32_t zoneId, const ZoneSkinInfo& info);

  int64_t Item_ClientKey = 0;
  int32_t Zone_UniqueKey = 0;
  int64_t FieldObject_UniqueKey = 0;
  int64_t Item_UniqueKey = 0;
  int32_t placeSkinType = 3;  // Type_ItemPlaceSkinType: floor 1, wall 2, Max 3

  void Clear();
  void SetItem(const CDSkinItem& other);
  int32_t GetItemPlaceSkinType() const;
  void SetByDB(int32_t zoneid, int32_t uniqueKey, int32_t itemid);
  void SetByDB(const QmDBSkinItem& d);  // local record: members by name
  std::shared_ptr<CDInventoryItem> Clone() const override;
  std::shared_ptr<CDSkinItem> CloneSkin() const { return std::static_pointer_cast<CDSkinItem>(Clone()); }
  // Every member of the other skin, its client key and skin type included.
  void CopyFrom(const CDSkinItem& other);
  std::string ToString() const;
};

// Skins by key, with the list of them.
class CDEnviroment : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDEnviroment);
  std::map<int64_t, std::shared_ptr<CDSkinItem>> SkinItemDic;
  // A new list of the map's skins, in key order.
  std::vector<std::shared_ptr<CDSkinItem>> SkinItemList() const;
};

class CDZone : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDZone);
  CDZone();
  int32_t Field_UniqueKey = 0;
  int32_t Zone_UniqueKey = 0;
  int32_t Zone_ID = 0;
  eQmZoneState ZoneState = eQmZoneState::None;
  std::shared_ptr<CDSkinItem> Skin_Wall;
  std::shared_ptr<CDSkinItem> Skin_Floor;
  QM_BINDABLE(PropertyBool, bool, IsAllConditionOk)

  const Quenmar::GameData::DBC_ZoneList* ZoneListData() const;
  bool IsOpened() const { return ZoneState == eQmZoneState::Opened; }
  // A local zone record: local zones exist only once open.
  void SetByDB(const QmDBZone& d);
  virtual void CopyTo(CDZone& dest) const;
  virtual std::shared_ptr<CDZone> Clone() const;

 private:
  mutable const Quenmar::GameData::DBC_ZoneList* m_dbcZoneList = nullptr;
};

class CDField : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDField);
  CDField() = default;

  int32_t Field_UniqueKey = 0;
  int32_t Field_ID = 0;
  // Visited homes keep no food password digits.
  bool KeepsFoodPassword = true;
  rt::OrderedMap<int64_t, std::shared_ptr<CDFieldObject>> FieldObjectDic;
  rt::OrderedMap<int64_t, std::shared_ptr<CDSkinItem>> SkinObjectDic;
  rt::OrderedMap<int32_t, std::shared_ptr<CDZone>> ZoneDic;

  const Quenmar::GameData::DBC_FieldList* FieldData() const;
  int32_t FieldType() const;  // Type_FieldType
  std::vector<std::shared_ptr<CDFieldObject>> FieldObjectList() const;
  std::vector<std::shared_ptr<CDZone>> ZoneList() const;
  virtual void Clear();

  // Filling.
  void SetByDB(const UserField& fieldVO, const ZoneRecords* zones, const FieldObjectRecords* objects,
               bool ignoreCollectObject);
  void SetByDB(const CDRoomInfo& roominfo, const ZoneRecords* zones, const FieldObjectRecords* objects);
  void SetZoneList(const ZoneRecords* zones);
  // The local record (offline mode): objects, collect spots, zones, then the parents.
  void SetByDB(const QmDBField& d);
  // A local field change: objects and collect spots added or refreshed, removed, skins.
  void SetByModifiedInfo(const QmPacketFieldModifiedInfo& info, int32_t option);
  // Replaces the zones by local zone records (the table's other zones closed).
  void SetZoneList(const std::vector<std::shared_ptr<QmDBZone>>& zones);
  // Opens the zone and adds or refreshes the objects the opening unlocked (local records).
  void UpdateByOpenZone(int32_t zoneId, const std::vector<std::shared_ptr<QmDBFieldObject>>& unlocked);
  void MakePresetFieldObjects(int32_t fieldID);
  void SetGuildUniqueKey(int32_t key) { Field_UniqueKey = key; }
  void SetByModifiedInfo(const ModifiedInfo<int64_t, UserFieldObject>* info, int32_t option);
  void SetByModifiedInfo(const FieldObjectMap* added, const FieldObjectMap* updated,
                         const proto::List<int64_t>* removed, int32_t option);
  void UpdateByOpenZone(const OpenZoneRes& res);
  // Opens the zone (made first when missing) and adds the unlocked objects.
  void UpdateByOpenZone(int32_t zoneId, const FieldObjectMap* unlocked);
  // Refills a zone from a server zone record (it becomes Opened).
  void SetZoneByDB(CDZone& zone, const UserZone& record) const;
  // Applies the rows naming objects held here and takes them out of the list.
  std::vector<std::shared_ptr<CDFieldObject>> SetFoodInfo(FoodRows* rows, bool isClearAll);
  void ClearFoodInfo();

  // Objects.
  std::shared_ptr<CDFieldObject> AddFieldObject(int32_t Item_ID, int64_t myClientKey, int64_t parentClientKey,
                                                bool isFlip, int32_t tileCoordX, int32_t tileCoordY);
  std::shared_ptr<CDFieldObject> AddFieldObject(int32_t Item_ID, int64_t parentClientKey, bool isFlip,
                                                int32_t tileCoordX, int32_t tileCoordY);
  bool AddFieldObject(const std::shared_ptr<UserFieldObject>& vo, bool ignoreCollectObject);
  bool RemoveFieldObject(const std::shared_ptr<CDFieldObject>& object);
  bool RemoveFieldObjectByFieldObjectUniqueKey(int64_t key, bool isLogError = false);
  void SettingParent();
  std::shared_ptr<CDFieldObject> GetFieldObjectByClientKey(int64_t key) const;
  bool IsHaveFieldObjectByClientKey(int64_t key) const { return FieldObjectDic.ContainsKey(key); }
  std::shared_ptr<CDFieldObject> GetFieldObjectByFieldObjectUniqueKey(int64_t key) const;
  bool IsHaveFieldObjectByFieldObjectUniqueKey(int64_t key) const {
    return GetFieldObjectByFieldObjectUniqueKey(key) != nullptr;
  }
  std::vector<std::shared_ptr<CDFieldObject>> GetFieldObjectsByItemId(int32_t itemId) const;
  std::vector<std::shared_ptr<CDFieldObject>> GetFieldObjectsByItemGroupId(int32_t groupId) const;
  void FindFieldObjectsByItemID(int32_t itemID, std::vector<std::shared_ptr<CDFieldObject>>& list) const;
  std::shared_ptr<CDFieldObject> GetFieldObjectsByUILinkeType(int32_t uiLinkType) const;
  // Something on the field opens the link: a field object whose item has it, or for the request
  // board, the market and the NPC shop a placed object or template spot that begins its mode
  // (the shown field's; `field` may be none).
  static bool OpensUILink(const CDField* field, Quenmar::GameData::Ref_UiLinkType link);
  std::vector<std::shared_ptr<CDFieldObject>> GetChildFieldObject(const CDFieldObject& parent) const;

  // Zones.
  std::shared_ptr<CDZone> GetZone(int32_t zoneID, bool bMake);
  std::shared_ptr<CDZone> GetZoneByUniqueKey(int32_t uniqueKey) const;
  std::shared_ptr<CDZone> GetZoneByGroupID(int32_t groupId) const;
  int32_t GetZoneUniqueKeyByID(int32_t zoneid) const;
  bool IsLockZoneID(int32_t zoneID) const;
  void SetClosedZoneList();
  void LateUpdateZoneOpenCondition();
  void LateUpdateUpgradeObjectCondition();

  // Skins. A skin is keyed by its (zone unique key, item id) pair, packed into 64 bits without
  // loss: two different pairs never share a key.
  static int64_t GetSkinItemKey(int32_t zoneKey, int32_t itemId);
  void AddSkinItemToSkinDic(const std::shared_ptr<CDSkinItem>& item);
  bool AddSkinItem(const ZoneSkinInfo& info);
  bool AddSkinItem(const std::shared_ptr<CDSkinItem>& item);
  bool RemoveSkinItem(const std::shared_ptr<CDSkinItem>& item);
  bool RemoveSkinItem(int32_t uniqueKey, int32_t placeType, int64_t Item_ClientKey, int32_t itemId);
  bool GetSkinItem(int32_t uniqueKey, int32_t skinType, std::shared_ptr<CDSkinItem>& item) const;
  void UpdateZoneData();
  bool IsZoneSkinLoadComplete() const;

  // Deco sums; the arguments are accumulators.
  void CalculateDecoPoint(int32_t& plus, int32_t& minus, int32_t& wrongPos,
                          const std::vector<int64_t>* ignoreFieldObjectClientKeys) const;
  void CalculateSkinDecoPoint(int32_t& plus, int32_t& minus,
                              const std::vector<int64_t>* ignoreFieldObjectClientKeys) const;
  void CalculateDecoPenalty(int32_t& currentTileCount, int32_t& totalTileCount,
                            const std::vector<int64_t>* ignoreFieldObjectClientKeys) const;

 protected:
  // The records of the list this field holds, in the fill order (main field's zone-less first).
  std::vector<std::shared_ptr<UserFieldObject>> FilterRecords(const FieldObjectRecords* objects) const;
  void AddFilteredObjects(const FieldObjectRecords* objects, bool ignoreCollectObject);

  mutable const Quenmar::GameData::DBC_FieldList* m_dbcFieldList = nullptr;
};
