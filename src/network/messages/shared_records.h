#pragma once
// Records that several groups carry: wallet, items, rewards and progression.

#include <cstdint>

#include "network/messages/catalogue_pattern.h"

struct UserFieldObject;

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

struct UserMoney {
  QM_RECORD(UserMoney);
  int64_t gold = 0;
  int32_t heart = 0;
  int32_t cashFree = 0;
  int32_t cashPay = 0;
  int64_t mPoint = 0;
  int32_t dBadge = 0;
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

struct UserQuestStep {
  QM_RECORD(UserQuestStep);
  int32_t questId = 0;
  int32_t stepId = 0;
  int32_t stepType = 0;
  int32_t state = 0;
  int64_t val = 0;
  int64_t modTime = 0;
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

struct UserQuest {
  QM_RECORD(UserQuest);
  int32_t questId = 0;
  int32_t state = 0;
  proto::List<proto::Obj<UserQuestStep>> userQuestSteps;
  proto::List<proto::Obj<UserQuestRewardExtra>> userQuestRewardExtras;
  int32_t readState = 0;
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

struct UserDailyMission {
  QM_RECORD(UserDailyMission);
  int64_t missionTime = 0;
  int32_t openLevel = 0;
  int32_t state = 0;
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

struct UserDailyMissionInfo {
  QM_RECORD(UserDailyMissionInfo);
  proto::Obj<UserDailyMission> userDailyMission;
  proto::Map<int32_t, proto::Obj<UserDailyMissionStep>> userDailyMissionSteps;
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
