#pragma once
// The shared records of the older command messages: the entries of an edit-mode commit, the
// harvest and farming entries, and the quest and achievement rewards. (The inventory and field
// change records sit beside the records they log: qm_db_inventory.h, qm_local_home_messages.h.)

#include <cstdint>
#include <map>

#include "gamedata/items/item_enums.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "runtime/base/date_time.h"
#include "runtime/base/members_decl.h"

namespace Quenmar::GameData {
class DBC_QuestInfoTable;
class DBC_AchieveInfoTable;
}  // namespace Quenmar::GameData

// A client key of edit mode and the unique key now stored for it.
struct QmPacketFieldObjectKeyPair {
  RT_DESCRIBED(QmPacketFieldObjectKeyPair);
  int64_t FieldObject_ClientKey = 0;
  int64_t FieldObject_UniqueKey = 0;
};

// An inventory item placed as a new object.
struct QmPacketInvenToFieldObject {
  RT_DESCRIBED(QmPacketInvenToFieldObject);
  int64_t Item_UniqueKey = 0;
  int32_t Item_ID = 0;
  int64_t FieldObject_ClientKey = 0;
  int64_t Parent_ClientKey = 0;
  int32_t Zone_UniqueKey = 0;
  bool isFlip = false;
  int32_t baseTileCoord_X = 0;
  int32_t baseTileCoord_Y = 0;
};

struct QmPacketFieldObjectToInven {
  RT_DESCRIBED(QmPacketFieldObjectToInven);
  int64_t FieldObject_ClientKey = 0;
  int64_t FieldObject_UniqueKey = 0;
  int32_t Item_ID = 0;
};

struct QmPacketInvenStackItemSell {
  RT_DESCRIBED(QmPacketInvenStackItemSell);
  int32_t Item_ID = 0;
  int32_t Item_Count = 0;
};

struct QmPacketInvenUniqItemSell {
  RT_DESCRIBED(QmPacketInvenUniqItemSell);
  int64_t Item_UniqueKey = 0;
  int32_t Item_ID = 0;
};

struct QmPacketFieldObjectSell {
  RT_DESCRIBED(QmPacketFieldObjectSell);
  int64_t FieldObject_UniqueKey = 0;
  int32_t Item_ID = 0;
};

// A placed object moved: the new parent by unique key, or by client key when the parent is new.
struct QmPacketFieldObjectMove {
  RT_DESCRIBED(QmPacketFieldObjectMove);
  int64_t FieldObject_UniqueKey = 0;
  int32_t Item_ID = 0;
  int64_t Parent_UniqueKey = 0;
  bool isFlip = false;
  int32_t baseTileCoord_X = 0;
  int32_t baseTileCoord_Y = 0;
  int32_t Zone_UniqueKey = 0;
  int64_t FieldObject_ClientKey = 0;
  int64_t Parent_ClientKey = 0;
};

// A wall or floor skin put on a zone (and the two ways back: to the inventory, sold).
struct QmPacketInvenToZoneSkinItem {
  RT_DESCRIBED_VIRTUAL(QmPacketInvenToZoneSkinItem);
  virtual ~QmPacketInvenToZoneSkinItem() = default;
  int32_t SkinItem_ZoneUniqueKey = 0;
  int32_t Item_ID = 0;
  Quenmar::GameData::Type_ItemPlaceSkinType SkinType{};
  int64_t ClientKey = 0;
  int64_t ItemPrice = 0;
};
struct QmPacketZoneToInvenSkinItem : QmPacketInvenToZoneSkinItem {
  RT_DESCRIBED_VIRTUAL(QmPacketZoneToInvenSkinItem);
};
struct QmPacketZoneToSellSkinItem : QmPacketInvenToZoneSkinItem {
  RT_DESCRIBED_VIRTUAL(QmPacketZoneToSellSkinItem);
};
struct QmPacketInvenToSellSkinItem : QmPacketInvenToZoneSkinItem {
  RT_DESCRIBED_VIRTUAL(QmPacketInvenToSellSkinItem);
  int32_t Count = 0;
};

// One harvested farm object and its harvest record.
struct QmPacketHarvestInfo {
  RT_DESCRIBED(QmPacketHarvestInfo);
  int64_t FieldObject_UniqueKey = 0;
  int64_t CollectFarm_UniqueKey = 0;
  bool isFlip = false;
  int32_t baseTileCoord_X = 0;
  int32_t baseTileCoord_Y = 0;
  float offsetSeconds = 0;
};

// One farm object of a farming choice, and of an ampoule use.
struct QmRequestFarmingSelectEntity {
  RT_DESCRIBED(QmRequestFarmingSelectEntity);
  int64_t FieldObject_UniqueKey = 0;
  int32_t Select_FarmID = 0;
  rt::DateTime ClientSelectTime;
};
struct QmRequestUseAmpouleEntity {
  RT_DESCRIBED(QmRequestUseAmpouleEntity);
  int64_t FieldObject_UniqueKey = 0;
  rt::DateTime ClientSelectTime;
};

// The reward of a completed quest. A money slot replaces the value, it does not add.
struct QmPacketQuestRewardInfo {
  RT_DESCRIBED_VIRTUAL(QmPacketQuestRewardInfo);
  QmPacketQuestRewardInfo() = default;
  // The row's three slots in order; the male item of a slot with the gender check for a boy.
  QmPacketQuestRewardInfo(const Quenmar::GameData::DBC_QuestInfoTable& dbcQuest, bool IsGenderGirl);
  virtual ~QmPacketQuestRewardInfo() = default;
  void AddReward(Quenmar::GameData::Ref_RewardType RewardType, int32_t StatusValue, int32_t ItemID, int32_t ItemCnt,
                 int32_t GfNpcID, int32_t GfNpcValue, int32_t GfZoneID);

  int32_t Exp = 0;
  int32_t Gold = 0;
  int32_t Heart = 0;
  int32_t Cash = 0;
  int32_t ZoneID = 0;
  int32_t BuffExp = 0;
  int32_t BuffGold = 0;
  std::map<int32_t, int32_t> ItemList;
  std::map<int32_t, int32_t> NpcGfList;
};

struct QmPacketAchieveRewardInfo : QmPacketQuestRewardInfo {
  RT_DESCRIBED_VIRTUAL(QmPacketAchieveRewardInfo);
  QmPacketAchieveRewardInfo() = default;
  explicit QmPacketAchieveRewardInfo(const Quenmar::GameData::DBC_AchieveInfoTable& dbcAchieve);
};

// The older reward record: the quest reward without the buff fields.
struct QuestRewardInfo_Old {
  RT_DESCRIBED(QuestRewardInfo_Old);
  int32_t exp = 0;
  int32_t gold = 0;
  int32_t heart = 0;
  int32_t cash = 0;
  int32_t zoneId = 0;
  std::map<int32_t, int32_t> items;
  std::map<int32_t, int32_t> npcGFs;
};
