// Descriptions of the older messages' shared records, and the reward slots.

#include "offline/qm_local_packet_records.h"

#include "gamedata/world/achieve_info_table.h"
#include "gamedata/world/quest_info_table.h"
#include "network/json/json_date_time.h"
#include "runtime/base/members.h"

using Quenmar::GameData::Ref_RewardType;

// Each slot's columns are handed over whole and AddReward picks those its type needs. The slots
// run in order, so with GOLD 100 in slot 1 and GOLD 50 in slot 2 the record ends with Gold 50.
QmPacketQuestRewardInfo::QmPacketQuestRewardInfo(const Quenmar::GameData::DBC_QuestInfoTable& q, bool IsGenderGirl) {
  // The gender check is a flag of each slot, so one row can mix both kinds. A girl gets the plain
  // item in every case, a boy the male one only where the flag is set.
  auto item = [&](bool genderCheck, int32_t plain, int32_t male) { return !IsGenderGirl && genderCheck ? male : plain; };
  AddReward(q.RewType1, q.RewStatusValue1(), item(q.IsGenderCheck1(), q.RewItemId1(), q.RewItemId1_Male()),
            q.RewItemCnt1(), q.RewGfNpcId1(), q.RewGfValue1(), q.RewZoneId1());
  AddReward(q.RewType2, q.RewStatusValue2(), item(q.IsGenderCheck2(), q.RewItemId2(), q.RewItemId2_Male()),
            q.RewItemCnt2(), q.RewGfNpcId2(), q.RewGfValue2(), q.RewZoneId2());
  AddReward(q.RewType3, q.RewStatusValue3(), item(q.IsGenderCheck3(), q.RewItemId3(), q.RewItemId3_Male()),
            q.RewItemCnt3(), q.RewGfNpcId3(), q.RewGfValue3(), q.RewZoneId3());
}

// An achievement row has one slot and passes no affinity or zone values, hence the zeros; ZoneID
// therefore stays 0, which opens no zone when the reward is granted.
QmPacketAchieveRewardInfo::QmPacketAchieveRewardInfo(const Quenmar::GameData::DBC_AchieveInfoTable& a) {
  AddReward(a.RewType, a.RewStatusValue(), a.RewItemId(), a.RewItemCnt(), 0, 0, 0);
}

// Only the arguments that belong to the type are read, the rest are ignored, so callers may pass
// unused columns as they are. BuffExp and BuffGold are not touched here.
void QmPacketQuestRewardInfo::AddReward(Ref_RewardType RewardType, int32_t StatusValue, int32_t ItemID,
                                        int32_t ItemCnt, int32_t GfNpcID, int32_t GfNpcValue, int32_t GfZoneID) {
  switch (RewardType) {
    case Ref_RewardType::EXP: Exp = StatusValue; break;
    case Ref_RewardType::GOLD: Gold = StatusValue; break;
    case Ref_RewardType::HEART: Heart = StatusValue; break;
    case Ref_RewardType::CASH: Cash = StatusValue; break;
    case Ref_RewardType::ITEM: ItemList[ItemID] = ItemCnt; break;
    case Ref_RewardType::GOODFEELING: NpcGfList[GfNpcID] = GfNpcValue; break;
    case Ref_RewardType::ZONE: ZoneID = GfZoneID; break;
    // A type with no field in this record, such as NONE, changes nothing, so an unused slot simply
    // drops out.
    default: break;
  }
}

// Root records stand alone; the others name their base and list only the fields they add, so the
// two zone skin records list none and QmPacketInvenToSellSkinItem just Count. A field added to a
// struct in the header must be added to its list here too, or the description does not know it.
RT_ROOT_RECORD(QmPacketFieldObjectKeyPair, RT_FIELD(FieldObject_ClientKey), RT_FIELD(FieldObject_UniqueKey))
RT_ROOT_RECORD(QmPacketInvenToFieldObject, RT_FIELD(Item_UniqueKey), RT_FIELD(Item_ID), RT_FIELD(FieldObject_ClientKey),
               RT_FIELD(Parent_ClientKey), RT_FIELD(Zone_UniqueKey), RT_FIELD(isFlip), RT_FIELD(baseTileCoord_X),
               RT_FIELD(baseTileCoord_Y))
RT_ROOT_RECORD(QmPacketFieldObjectToInven, RT_FIELD(FieldObject_ClientKey), RT_FIELD(FieldObject_UniqueKey),
               RT_FIELD(Item_ID))
RT_ROOT_RECORD(QmPacketInvenStackItemSell, RT_FIELD(Item_ID), RT_FIELD(Item_Count))
RT_ROOT_RECORD(QmPacketInvenUniqItemSell, RT_FIELD(Item_UniqueKey), RT_FIELD(Item_ID))
RT_ROOT_RECORD(QmPacketFieldObjectSell, RT_FIELD(FieldObject_UniqueKey), RT_FIELD(Item_ID))
RT_ROOT_RECORD(QmPacketFieldObjectMove, RT_FIELD(FieldObject_UniqueKey), RT_FIELD(Item_ID), RT_FIELD(Parent_UniqueKey),
               RT_FIELD(isFlip), RT_FIELD(baseTileCoord_X), RT_FIELD(baseTileCoord_Y), RT_FIELD(Zone_UniqueKey),
               RT_FIELD(FieldObject_ClientKey), RT_FIELD(Parent_ClientKey))
RT_ROOT_RECORD(QmPacketInvenToZoneSkinItem, RT_FIELD(SkinItem_ZoneUniqueKey), RT_FIELD(Item_ID), RT_FIELD(SkinType),
               RT_FIELD(ClientKey), RT_FIELD(ItemPrice))
RT_RECORD(QmPacketZoneToInvenSkinItem, QmPacketInvenToZoneSkinItem)
RT_RECORD(QmPacketZoneToSellSkinItem, QmPacketInvenToZoneSkinItem)
RT_RECORD(QmPacketInvenToSellSkinItem, QmPacketInvenToZoneSkinItem, RT_FIELD(Count))
RT_ROOT_RECORD(QmPacketHarvestInfo, RT_FIELD(FieldObject_UniqueKey), RT_FIELD(CollectFarm_UniqueKey), RT_FIELD(isFlip),
               RT_FIELD(baseTileCoord_X), RT_FIELD(baseTileCoord_Y), RT_FIELD(offsetSeconds))
RT_ROOT_RECORD(QmRequestFarmingSelectEntity, RT_FIELD(FieldObject_UniqueKey), RT_FIELD(Select_FarmID),
               RT_FIELD(ClientSelectTime))
RT_ROOT_RECORD(QmRequestUseAmpouleEntity, RT_FIELD(FieldObject_UniqueKey), RT_FIELD(ClientSelectTime))
RT_ROOT_RECORD(QmPacketQuestRewardInfo, RT_FIELD(Exp), RT_FIELD(Gold), RT_FIELD(Heart), RT_FIELD(Cash), RT_FIELD(ZoneID),
               RT_FIELD(BuffExp), RT_FIELD(BuffGold), RT_FIELD(ItemList), RT_FIELD(NpcGfList))
RT_RECORD(QmPacketAchieveRewardInfo, QmPacketQuestRewardInfo)
RT_ROOT_RECORD(QuestRewardInfo_Old, RT_FIELD(exp), RT_FIELD(gold), RT_FIELD(heart), RT_FIELD(cash), RT_FIELD(zoneId),
               RT_FIELD(items), RT_FIELD(npcGFs))
