/*
 * Copies the client's player state into the records used for network messages. The overloads for
 * UserInfo and UserFieldData are the entry points for a whole user: they create missing records,
 * empty the tables they refill, and call the narrower overloads for the parts of CDUser that
 * exist. Those overloads walk the inventory or the home and fill one record per entry. They add to
 * the containers they are given and skip absent ones, so preparing the containers is the caller's
 * job.
 */
#include "context/conversions/qm_net_entity.h"

#include <memory>
#include <optional>

#include "context/character/cd_char.h"
#include "context/home/cd_home.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/quest/cd_tutorial.h"
#include "context/trade/cd_market.h"
#include "context/user/cd_user.h"
#include "foundation/util/qm_util_time.h"
#include "network/messages/home_records.h"
#include "network/messages/login_messages.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_records.h"

namespace net_entity_detail {

// Values of completedAllTutorial, which holds three states and not a yes or no.
constexpr int32_t TUTORIAL_STATE_PROGRESSING = 0;
constexpr int32_t TUTORIAL_STATE_COMPLETE_STEP_1 = 1;
constexpr int32_t TUTORIAL_STATE_COMPLETE_ALL = 2;

// Emptied when present, made empty when absent.
template <class Container>
void MakeEmpty(std::optional<Container>& value) {
  if (value) value->clear();
  else value.emplace();
}

// Unlike MakeEmpty, leaves the contents of a present container alone.
template <class Container>
void MakeIfAbsent(std::optional<Container>& value) {
  if (!value) value.emplace();
}

// An existing record is reused, so fields that are not written afterwards keep their old values,
// and other holders of the same pointer see the changes.
template <class Record>
void MakeIfNull(proto::Obj<Record>& record) {
  if (!record) record = std::make_shared<Record>();
}

// Ids and amounts of an item table as two parallel lists, in the table's order.
void FillItemLists(const rt::OrderedMap<int32_t, int32_t>& items, proto::List<int32_t>& ids,
                   proto::List<int32_t>& amounts) {
  // Both lists are emptied first, since a reused record would otherwise grow with each call. A
  // table of 101 with 2 and 205 with 1 gives ids 101, 205 and amounts 2, 1, so the same index
  // belongs together in both.
  MakeEmpty(ids);
  MakeEmpty(amounts);
  for (const auto& [itemId, amount] : items) {
    ids->push_back(itemId);
    amounts->push_back(amount);
  }
}

}  // namespace net_entity_detail

using namespace net_entity_detail;

void QmNetEntity::FromCD(proto::Obj<UserInfo>& userInfo, const CDUser& cdUser) {
  MakeIfNull(userInfo);
  MakeIfNull(userInfo->profile);
  MakeIfNull(userInfo->gameData);
  // The stack table must start empty because the inventory overload adds to counts it finds: a
  // stack of 3 converted twice into the same table would read 6.
  MakeEmpty(userInfo->stackItemInventory);
  MakeEmpty(userInfo->dressroomItems);
  MakeEmpty(userInfo->npcGoodFeelExps);
  // These two keep whatever the record already held; they are just made present.
  MakeIfAbsent(userInfo->quests);
  MakeIfAbsent(userInfo->equipedDressroomItems);

  // A new DecoInfo replaces the old one on every call, so without a home the record carries a
  // freshly constructed one and not stale points.
  auto decoInfo = std::make_shared<DecoInfo>();
  if (cdUser.Home) {  // both calculations read the home
    cdUser.GetCalculateDecoPoint(0, decoInfo.get(), nullptr, nullptr);
    cdUser.GetCalculateDecoPenalty(0, decoInfo.get(), nullptr, nullptr);
  }
  userInfo->decoInfo = decoInfo;

  // All three parts are needed together. If one is missing, the profile record stays as it was,
  // which for a newly made one means its initial values.
  if (cdUser.Profile && cdUser.LevelInfo && cdUser.Char)
    FromCD(*userInfo->profile, *cdUser.Profile, *cdUser.LevelInfo, *cdUser.Char);
  if (cdUser.Profile && cdUser.LevelInfo && cdUser.Inventory && cdUser.Tutorial)
    FromCD(*userInfo->gameData, *cdUser.Profile, *cdUser.LevelInfo, *cdUser.Inventory,
           *cdUser.Tutorial);
  if (cdUser.Inventory) {
    FromCD(userInfo->stackItemInventory, *cdUser.Inventory);
    FromCD(userInfo->dressroomItems, *cdUser.Inventory);
  }
}

// Without a profile a reused record keeps its earlier playerId, and without a home the three lists
// stay empty.
void QmNetEntity::FromCD(proto::Obj<UserFieldData>& userFieldData, const CDUser& cdUser) {
  MakeIfNull(userFieldData);
  MakeEmpty(userFieldData->fields);
  MakeEmpty(userFieldData->zones);
  MakeEmpty(userFieldData->dovrelFieldObjects);
  if (cdUser.Profile) userFieldData->playerId = cdUser.Profile->UserID();
  if (cdUser.Home)
    FromCD(userFieldData->fields, userFieldData->zones, userFieldData->dovrelFieldObjects,
           *cdUser.Home);
}

// The cast picks the overload for the base class. Without it the call would resolve to this same
// function and recurse without end.
void QmNetEntity::FromCD(UserDressroomItem& userEquipItem, const CDEquipItem& cdEquipItem) {
  FromCD(userEquipItem, static_cast<const CDInventoryUniqItem&>(cdEquipItem));
}

void QmNetEntity::FromCD(UserMoney& userMoney, const CDProfile& cdProfile) {
  userMoney.gold = cdProfile.Gold();
  userMoney.heart = cdProfile.Heart();
  userMoney.cashFree = cdProfile.Cash_Free();
  userMoney.cashPay = cdProfile.Cash_Pay();
}

void QmNetEntity::FromCD(UserProfile& userProfile, const CDProfile& cdProfile,
                         const CDLevelInfo& cdLevel, const CDChar& cdChar) {
  userProfile.playerId = cdProfile.UserID();
  userProfile.nickname = cdProfile.NickName();
  userProfile.level = cdLevel.UserLevel();
  userProfile.todayWord = cdProfile.TodayMessage();
  userProfile.profileUrl = cdProfile.ProfileUrl();
  userProfile.profile2Url = cdProfile.Profile2Url();
  userProfile.profile3Url = cdProfile.Profile3Url();
  userProfile.profile4Url = cdProfile.Profile4Url();
  userProfile.profile5Url = cdProfile.Profile5Url();
  userProfile.characterId = cdChar.Char_ID();
  userProfile.eyeColorId = cdChar.EyeColorDataID();
  userProfile.hairSkinId = cdChar.HairSkinDataID();
  userProfile.hairColorId = cdChar.HairColorDataID();
  userProfile.clothSkinId = cdChar.ClothSkinDataID();
  userProfile.bodyColorId = cdChar.BodyColorDataID();
  userProfile.faceSkinId = cdChar.FaceSkinDataID();
  userProfile.starTree = cdProfile.StarTreeID();
  userProfile.gender = cdProfile.Gender();
  // The record holds times as Unix timestamps, so the date values of the context are converted
  // here and for lastLoginTime.
  userProfile.birthday = QmUtil::DateTimeToUnixTimeStamp(cdProfile.Birthday);
  userProfile.titleId = cdProfile.TitleID();
  userProfile.lastLoginTime = QmUtil::DateTimeToUnixTimeStamp(cdProfile.LastPlayTime);
}

void QmNetEntity::FromCD(UserGameData& userGameData, const CDProfile& cdProfile,
                         const CDLevelInfo& cdLevel, const CDInventory& cdInventory,
                         const CDTutorial& cdTutorial) {
  userGameData.playerId = cdProfile.UserID();
  userGameData.level = cdLevel.UserLevel();
  userGameData.exp = cdLevel.UserExp();
  userGameData.gold = cdProfile.Gold();
  userGameData.heart = cdProfile.Heart();
  userGameData.cashFree = cdProfile.Cash_Free();
  userGameData.cashPay = cdProfile.Cash_Pay();
  userGameData.retentionType = cdProfile.RetentionType();
  userGameData.inventoryId = cdInventory.InventorySlotExpandID();
  userGameData.dressroomId = cdInventory.DressRoomExpandDataID();
  // Read from the shared CDMarket instance and not from a parameter, so this value does not follow
  // the user being converted.
  userGameData.userMarketId = CDMarket::Get()->CurrentMarketExpandId;
  userGameData.foodCount = cdProfile.TodayFoodCount();
  userGameData.heartCount = cdProfile.TodayHeartCount();
  // Copied as it stands, without the timestamp conversion that the profile's dates go through.
  userGameData.dailyResetTime = cdProfile.dailyResetTime;
  // The flag for the whole tutorial is tested first and wins: with it set the result is 2 whatever
  // the main-room flag says, with just the main-room flag set it is 1, and with neither it is 0.
  userGameData.completedAllTutorial = cdTutorial.isCompletedAllTutorial ? TUTORIAL_STATE_COMPLETE_ALL
                                      : cdTutorial.isTutorialComplete_MainRoom
                                          ? TUTORIAL_STATE_COMPLETE_STEP_1
                                          : TUTORIAL_STATE_PROGRESSING;
}

// The record has one entry per item id, while the inventory may hold several stacks of the same
// item. Stacks of 99 and 12 of item 40 become one entry with count 111.
void QmNetEntity::FromCD(proto::Map<int32_t, proto::Obj<UserStackItem>>& inventoryItems,
                         const CDInventory& cdInventory) {
  if (!inventoryItems) return;
  for (const auto& stack : cdInventory.StackItemList) {
    if (!stack) continue;
    // Looking up a new id inserts a null record, which is how the first stack of an item is told
    // from later ones. The reference lets the branch below fill that entry in place.
    auto& slot = (*inventoryItems)[stack->Item_ID()];
    if (slot) {
      slot->count += stack->Item_Count();
    } else {
      slot = std::make_shared<UserStackItem>();
      FromCD(*slot, *stack);
    }
  }
}

// Unique items are keyed by their own key and not by item id, so two pieces of the same item stay
// separate. Should two share a key, the later one replaces the earlier.
void QmNetEntity::FromCD(proto::Map<int64_t, proto::Obj<UserDressroomItem>>& dressroomItems,
                         const CDInventory& cdInventory) {
  if (!dressroomItems) return;
  for (const auto& unique : cdInventory.UniqueItemList) {
    if (!unique) continue;
    auto record = std::make_shared<UserDressroomItem>();
    // Has to run before the insertion, because the map key is the id that this call writes.
    FromCD(*record, *unique);
    (*dressroomItems)[record->id] = record;
  }
}

void QmNetEntity::FromCD(UserStackItem& userStackItem, const CDInventoryStackItem& cdItem) {
  userStackItem.itemId = cdItem.Item_ID();
  userStackItem.count = cdItem.Item_Count();
}

void QmNetEntity::FromCD(UserDressroomItem& userDressroomItem,
                         const CDInventoryUniqItem& cdUniqItem) {
  userDressroomItem.id = cdUniqItem.Item_UniqueKey;
  userDressroomItem.itemId = cdUniqItem.Item_ID();
  userDressroomItem.skinColorIdA = cdUniqItem.SkinColorIdA();
  userDressroomItem.skinColorIdB = cdUniqItem.SkinColorIdB();
}

// The home's tree is flattened into three lists. A zone record points back to its field through
// fieldSeq, and an object record names its zone through zoneSeq and its parent through parentId.
// Each list is filled if present and skipped if absent, so a caller can ask for just some of them.
// New records go behind existing ones, hence the emptying in the UserFieldData overload.
void QmNetEntity::FromCD(proto::List<proto::Obj<UserField>>& fieldVOList,
                         proto::List<proto::Obj<UserZone>>& zoneVOList,
                         proto::List<proto::Obj<UserFieldObject>>& fieldObjectVOList,
                         const CDHome& cdHome) {
  for (const auto& [fieldKey, field] : cdHome.FieldDic) {
    if (!field) continue;
    if (fieldVOList) {
      auto record = std::make_shared<UserField>();
      FromCD(*record, *field);
      fieldVOList->push_back(record);
    }
    if (zoneVOList) {
      for (const auto& zone : field->ZoneList()) {
        if (!zone) continue;
        auto record = std::make_shared<UserZone>();
        FromCD(*record, *zone);
        zoneVOList->push_back(record);
      }
    }
    if (fieldObjectVOList) {
      for (const auto& [objectKey, object] : field->FieldObjectDic) {
        if (!object) continue;
        auto record = std::make_shared<UserFieldObject>();
        FromCD(*record, *object);
        fieldObjectVOList->push_back(record);
      }
    }
  }
}

void QmNetEntity::FromCD(UserField& userField, const CDField& cdField) {
  userField.fieldSeq = cdField.Field_UniqueKey;
  userField.fieldId = cdField.Field_ID;
}

void QmNetEntity::FromCD(UserZone& userZone, const CDZone& cdZone) {
  userZone.zoneId = cdZone.Zone_ID;
  userZone.zoneSeq = cdZone.Zone_UniqueKey;
  userZone.fieldSeq = cdZone.Field_UniqueKey;
  // A zone without a floor or wall skin is written as item id 0.
  userZone.floorSkinItemId = cdZone.Skin_Floor ? cdZone.Skin_Floor->Item_ID() : 0;
  userZone.wallSkinItemId = cdZone.Skin_Wall ? cdZone.Skin_Wall->Item_ID() : 0;
}

void QmNetEntity::FromCD(UserFieldObject& userFieldObject, const CDFieldObject& cdFieldObject) {
  userFieldObject.id = cdFieldObject.FieldObject_UniqueKey;
  userFieldObject.parentId = cdFieldObject.Parent_UniqueKey;
  userFieldObject.zoneSeq = cdFieldObject.Zone_UniqueKey;
  userFieldObject.itemId = cdFieldObject.Item_ID;
  userFieldObject.upgradeTime = QmUtil::DateTimeToUnixTimeStamp(cdFieldObject.UpgradeTime);
  userFieldObject.isFlip = cdFieldObject.isFlip;
  userFieldObject.posX = cdFieldObject.baseTileCoord_X;
  userFieldObject.posY = cdFieldObject.baseTileCoord_Y;

  const CDFarm* farm = cdFieldObject.HeldFarm().get();
  // An object without a farm gets its farming fields reset explicitly, since a reused record could
  // still carry the values of an earlier farm.
  if (!farm) {
    userFieldObject.farmingDataId = 0;
    userFieldObject.seedTime = 0;
    userFieldObject.harvestTime = 0;
    // Absent, as opposed to empty: an object whose farm has no rare items gets lists that are
    // present with no entries.
    userFieldObject.gachaRareItemIdList.reset();
    userFieldObject.gachaRareItemAmountList.reset();
    return;
  }
  userFieldObject.farmingDataId = farm->Farm_ID();
  userFieldObject.seedTime = QmUtil::DateTimeToUnixTimeStamp(farm->StartTime);
  userFieldObject.harvestTime = QmUtil::DateTimeToUnixTimeStamp(farm->CompleteTime);
  // Ids and amounts are written in one pass over the farm's table, so the two lists have equal
  // length and pair up by index.
  FillItemLists(farm->RareItemDic, userFieldObject.gachaRareItemIdList,
                userFieldObject.gachaRareItemAmountList);
  FillItemLists(farm->QuestItemDic, userFieldObject.questItemIdList,
                userFieldObject.questItemAmountList);
}
