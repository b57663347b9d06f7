#pragma once
// Records that several groups carry: wallet, items, rewards and progression.

#include <cstdint>

#include "network/messages/catalogue_pattern.h"
#include "network/messages/game_data_enums.h"

struct AddingUserItemResult;
struct ChangingMoneyInfo;
struct Reason;
struct ResourceResult;
struct Reward;
struct UserAchievement;
struct UserDailyMission;
struct UserDailyMissionStep;
struct UserFieldObject;
struct UserMoney;
struct UserPetInfo;
struct UserPopupPromotion;
struct UserQuestRewardExtra;
struct UserQuestStep;
struct UserZoneEx;

struct AddingUserItemResult {
  QM_RECORD(AddingUserItemResult);
  int32_t itemId = 0;
  int32_t itemCnt = 0;
  proto::List<int64_t> ids;
  proto::Obj<ResourceResult> resourceResult;
};

struct ChangingMoneyInfo {
  QM_RECORD(ChangingMoneyInfo);
  Quenmar::GameData::Ref_PriceType priceType{};
  int64_t delta = 0;
  proto::Obj<Reason> reason;
  int32_t targetNpcId = 0;
};

struct CommonUserRequest {
  QM_RECORD(CommonUserRequest);
  proto::String playerId;
  int32_t state = 0;
  int64_t regTime = 0;
  int64_t modTime = 0;
};

struct GivenReward {
  QM_RECORD(GivenReward);
  proto::Obj<Reward> reward;
  proto::Obj<AddingUserItemResult> addingUserItemResult;
  proto::Obj<UserZoneEx> userZoneEx;
  proto::Obj<UserPetInfo> addedUserPetInfo;
};

struct GmHabSeasonRecord {
  QM_RECORD(GmHabSeasonRecord);
  int32_t seasonId = 0;
  int64_t developPoint = 0;
  int64_t startTime = 0;
  int64_t endTime = 0;
  int64_t rewardEndTime = 0;
  int64_t regTime = 0;
  int64_t modTime = 0;
};

struct GmVoySeasonRecord {
  QM_RECORD(GmVoySeasonRecord);
  int32_t seasonId = 0;
  int32_t regionId = 0;
  int64_t developPoint = 0;
  int64_t startTime = 0;
  int64_t endTime = 0;
  int64_t rewardEndTime = 0;
  int64_t regTime = 0;
  int64_t modTime = 0;
};

struct LevelUpInfo {
  QM_RECORD(LevelUpInfo);
  int32_t level = 0;
  int64_t exp = 0;
  proto::Obj<Reward> reward;
  proto::Obj<UserMoney> userMoney;
  proto::List<proto::Obj<UserFieldObject>> addedCollectFieldObjects;
  proto::List<proto::Obj<UserPopupPromotion>> userPopupPromotions;
};

struct LuckyBox {
  QM_RECORD(LuckyBox);
  int32_t id = 0;
  int32_t sortIndex = 0;
  int32_t saleRate = 0;
  int32_t iconTag = 0;
  bool show = false;
  bool useDate = false;
  int64_t startTime = 0;
  int64_t endTime = 0;
};

// clang-format off
#define REASON_CODE_MEMBERS(X)                                                                  \
  X(changeCharPart, 0) X(changeColor, 1) X(questReward, 2) X(achievementReward, 3)              \
  X(finishQuest, 4) X(finishAchievement, 5) X(endUserMarketSale, 6) X(cancelUserMarketSale, 7)  \
  X(buyUserMarketSale, 8) X(completeUserMarketSale, 9) X(expandUserMarketSale, 10)              \
  X(openZone, 11) X(deployFieldObject, 12) X(sellFieldObject, 13) X(storeFieldObject, 14)       \
  X(sellUserStackInventoryItem, 15) X(changeZoneSkin, 16) X(sellZoneSkin, 17)                   \
  X(storeZoneSkin, 18) X(selectFarmingObject, 19) X(harvestFarmingObject, 20)                   \
  X(completeFarmingObject, 21) X(craftItem, 22) X(publicCraft, 23) X(upgradeFieldObject, 24)    \
  X(eatFood, 25) X(putAwayPlate, 26) X(harvestHeart, 27) X(buyItemNormalShop, 28)               \
  X(buyItemNpcShop, 29) X(buySetShopItem, 30) X(buyItemAdditionalItem, 31)                      \
  X(buyCashShopItem, 32) X(buyPresent, 33) X(buyPopupShop, 34) X(sellItem, 35)                  \
  X(forcedUpdateNpcShop, 36) X(setStockTime, 37) X(registerUserRequest, 38)                     \
  X(cancelUserRequest, 39) X(registerSale, 40) X(buySale, 41) X(cancelSale, 42)                 \
  X(accomplishUserPlayerRequest, 43) X(accomplishSquarePlayerRequest, 44)                       \
  X(accomplishUserNpcRequest, 45) X(cashResetUserPlayerRequest, 46)                             \
  X(cashResetUserNpcRequest, 47) X(openMessage, 48) X(writeGameFeed, 49) X(competeTutorial, 50) \
  X(levelUp, 51) X(completeQuestStepUsingMoney, 52) X(inGamePromotion, 53)                      \
  X(expandUserStackItemInventory, 54) X(expandUserDressroom, 55) X(gacha, 56) X(buyGift, 57)    \
  X(buyGiftBonus, 58) X(getGift, 59) X(tolloInviteReward, 60) X(exchangeItem, 61)               \
  X(changeName, 62) X(dailyMission, 63) X(login, 64) X(visit, 65) X(joinSquare, 66)             \
  X(InviteNpcFood, 67) X(InviteNpcFoodPass, 68) X(buffer, 69) X(buyRoom, 70) X(upgradeRoom, 71) \
  X(forceRemoveItem, 72) X(forceRemoveFieldObject, 73) X(petEvolution, 74) X(petExpansion, 75)  \
  X(petChangeName, 76) X(petResetFeeding, 77) X(petGet, 78) X(petFree, 79) X(petFail, 80)       \
  X(petGetEvolution, 81) X(petUseEvolution, 82) X(petFeeding, 83) X(petGetItem, 84)             \
  X(petGetUseItem, 85) X(petLevelUp, 86) X(buyHairdyeShop, 87) X(buyAvatarRoom, 88)             \
  X(changeGender, 89) X(UseChangeGender, 90) X(GetChangeGender, 91) X(farming, 92)              \
  X(getTreasureBox, 93) X(buySeasonShopSetItem, 94) X(buySeasonShopItem, 95) X(buyItem, 96)     \
  X(buyFarmingSlot, 97) X(founding, 98) X(donation, 99) X(attend, 100) X(reform, 101)           \
  X(hotAirBalloon, 102) X(junitTest, 103)
// clang-format on
struct Reason {
  QM_RECORD(Reason);
  RT_NESTED_ENUM(Code, int32_t, REASON_CODE_MEMBERS);
  Reason::Code code{};
  proto::String reasonId;
  proto::String description;
  proto::String attr1;
  proto::String attr2;
  proto::String classification;
  proto::String costCurrency;
  int64_t cost = 0;
};

struct RequestBoardHotTime {
  QM_RECORD(RequestBoardHotTime);
  int64_t startTime = 0;
  int64_t endTime = 0;
  float coolTimeBuffRate = 0;
  float rewardGoldBuffRate = 0;
  float rewardExpBuffRate = 0;
  float rewardNpcGfBuffRate = 0;
  float requestCountBuffRate = 0;
};

struct ResourceResult {
  QM_RECORD(ResourceResult);
  proto::Map<Quenmar::GameData::Ref_PriceType, proto::Obj<ChangingMoneyInfo>> changingMoneyInfoMap;
  int32_t deltaExp = 0;
  int32_t deltaNpcGF = 0;
  int32_t npcId = 0;
};

struct Reward {
  QM_RECORD(Reward);
  int32_t rewardType = 0;
  int32_t statusValue = 0;
  int32_t itemId = 0;
  int32_t itemCnt = 0;
  int32_t gfNpcId = 0;
  int32_t gfValue = 0;
  int32_t zoneSeq = 0;
  int32_t zoneId = 0;
  int32_t itemIdForMale = 0;
  bool genderCheck = false;
  int32_t buffedValue = 0;
};

struct UserAchievement {
  QM_RECORD(UserAchievement);
  int32_t achieveId = 0;
  int32_t state = 0;
  int32_t stepType = 0;
  int32_t progressId = 0;
  int64_t progressValue = 0;
  int64_t targetValue = 0;
};

struct UserAchievementInfo {
  QM_RECORD(UserAchievementInfo);
  proto::Map<int32_t, proto::Obj<UserAchievement>> processingUserAchievementMap;
  proto::Map<int32_t, proto::Obj<UserAchievement>> completedUserAchievementMap;
  proto::Map<int32_t, proto::Obj<UserAchievement>> rewardedUserAchievementMap;
  proto::Map<int32_t, proto::Obj<UserAchievement>> endedUserAchievementMap;
};

struct UserCollectionBookItem {
  QM_RECORD(UserCollectionBookItem);
  int32_t itemId = 0;
  int64_t regTime = 0;
};

struct UserDailyMission {
  QM_RECORD(UserDailyMission);
  int64_t missionTime = 0;
  int32_t openLevel = 0;
  int32_t state = 0;
};

struct UserDailyMissionInfo {
  QM_RECORD(UserDailyMissionInfo);
  proto::Obj<UserDailyMission> userDailyMission;
  proto::Map<int32_t, proto::Obj<UserDailyMissionStep>> userDailyMissionSteps;
};

struct UserDailyMissionStep {
  QM_RECORD(UserDailyMissionStep);
  int64_t missionTime = 0;
  int32_t boardId = 0;
  int32_t missionId = 0;
  int32_t missionType = 0;
  int32_t stepType = 0;
  int32_t state = 0;
  int64_t val = 0;
};

struct UserItem {
  QM_RECORD(UserItem);
  int64_t id = 0;
  int32_t itemId = 0;
};

struct UserDressroomItem : UserItem {
  QM_RECORD(UserDressroomItem);
  int32_t skinColorIdA = 0;
  int32_t skinColorIdB = 0;
  bool isEquip = false;
  int32_t avatarId = 0;
  int32_t equipType = 0;
  int32_t slot = 0;
};

struct UserHabExpedition {
  QM_RECORD(UserHabExpedition);
  int64_t id = 0;
  int32_t seasonId = 0;
  proto::String playerId;
  int32_t state = 0;
  int32_t expectEPoint = 0;
  int32_t epoint = 0;
  proto::List<int64_t> memberList;
  int64_t startTime = 0;
  int64_t endTime = 0;
  int32_t habSeasonRewardId = 0;
  proto::List<int32_t> rewardItemIdList;
  proto::List<int32_t> rewardItemCountList;
};

struct UserHabSeasonRecord {
  QM_RECORD(UserHabSeasonRecord);
  int32_t seasonId = 0;
  proto::String playerId;
  int64_t epoint = 0;
  int32_t ecount = 0;
  int32_t forcedCompleteEcount = 0;
  int32_t todayECount = 0;
  int64_t epRanking = 0;
  int32_t countRewardPoint = 0;
  int64_t developRewardPoint = 0;
  bool isTakeRankReward = false;
  int64_t regTime = 0;
  int64_t modTime = 0;
};

struct UserItemConsumingBuff {
  QM_RECORD(UserItemConsumingBuff);
  int32_t MAX_ITEM_CONSUMING_BUFF_COUNT = 0;
  proto::String playerId;
  int32_t itemGroupId = 0;
  int32_t itemId = 0;
  int64_t startTime = 0;
  int64_t endTime = 0;
  bool isDisplayExpired = false;
  int64_t regTime = 0;
  int64_t modTime = 0;
};

struct UserLuckyBoxInfo {
  QM_RECORD(UserLuckyBoxInfo);
  int32_t freeBuyCountOnToday = 0;
  int32_t adBuyCountOnToday = 0;
  int64_t releaseCoolTime = 0;
};

struct UserMarketSale {
  QM_RECORD(UserMarketSale);
  proto::String saleId;
  proto::String sellerId;
  int32_t state = 0;
  int32_t itemId = 0;
  int64_t itemPrice = 0;
  int32_t itemCount = 0;
  proto::String buyerId;
  int64_t dressroomItemId = 0;
  int32_t skinColorIdA = 0;
  int32_t skinColorIdB = 0;
};

struct UserMoney {
  QM_RECORD(UserMoney);
  int64_t gold = 0;
  int32_t heart = 0;
  int32_t cashFree = 0;
  int32_t cashPay = 0;
  int64_t mPoint = 0;
  int32_t dBadge = 0;
};

struct UserNpcRequest : CommonUserRequest {
  QM_RECORD(UserNpcRequest);
  int64_t id = 0;
  int32_t requestDataId = 0;
};

struct UserPlayerRequest : CommonUserRequest {
  QM_RECORD(UserPlayerRequest);
  proto::String id;
  proto::String requester;
  proto::String completer;
  int32_t itemId = 0;
  int32_t itemCount = 0;
  int64_t unitPrice = 0;
  int64_t fee = 0;
  int64_t shareTime = 0;
};

struct UserPopupPromotion {
  QM_RECORD(UserPopupPromotion);
  int32_t id = 0;
  proto::String imageUrl;
  proto::String bannerUrl;
  proto::String linkUrl;
  int32_t viewPoint = 0;
  int32_t purchaseType = 0;
  int32_t productItemId = 0;
  int32_t criteriaRate = 0;
  int64_t endTime = 0;
  int32_t orderNum = 0;
  int32_t buyCount = 0;
  int32_t maxBuyCount = 0;
};

struct UserQuest {
  QM_RECORD(UserQuest);
  int32_t questId = 0;
  int32_t state = 0;
  proto::List<proto::Obj<UserQuestStep>> userQuestSteps;
  proto::List<proto::Obj<UserQuestRewardExtra>> userQuestRewardExtras;
  int32_t readState = 0;
};

struct UserQuestRewardExtra {
  QM_RECORD(UserQuestRewardExtra);
  proto::String playerId;
  int32_t questId = 0;
  int32_t rewExtraGroupId = 0;
  int32_t state = 0;
  int64_t regTime = 0;
  int64_t modTime = 0;
};

struct UserQuestStep {
  QM_RECORD(UserQuestStep);
  int32_t questId = 0;
  int32_t stepId = 0;
  int32_t stepType = 0;
  int32_t state = 0;
  int64_t val = 0;
  int64_t modTime = 0;
};

struct UserStackItem : UserItem {
  QM_RECORD(UserStackItem);
  int32_t grade = 0;
  int32_t count = 0;
};

struct UserVoyExpedition {
  QM_RECORD(UserVoyExpedition);
  int64_t id = 0;
  int32_t seasonId = 0;
  proto::String playerId;
  int32_t state = 0;
  int32_t expectEPoint = 0;
  int32_t epoint = 0;
  proto::List<int32_t> memberList;
  int32_t leader = 0;
  int64_t startTime = 0;
  int64_t endTime = 0;
  int32_t seasonRewardId = 0;
  proto::List<int32_t> rewardItemIdList;
  proto::List<int32_t> rewardItemCountList;
};

struct UserVoySeasonRecord {
  QM_RECORD(UserVoySeasonRecord);
  int32_t seasonId = 0;
  proto::String playerId;
  int64_t epoint = 0;
  int32_t ecount = 0;
  int32_t forcedCompleteEcount = 0;
  int32_t todayECount = 0;
  int64_t epRanking = 0;
  int32_t countRewardPoint = 0;
  int64_t developRewardPoint = 0;
  bool isTakeRankReward = false;
  int64_t regTime = 0;
  int64_t modTime = 0;
};
