#pragma once
// Messages of quests, achievements, daily missions and expeditions.

#include <cstdint>

#include "network/messages/catalogue_pattern.h"
#include "network/messages/social_records.h"

struct GivenReward;
struct GmHabSeasonRecord;
struct GmVoySeasonRecord;
struct RankedUserInfo;
struct UserAchievementInfo;
struct UserDailyMissionInfo;
struct UserDressroomItem;
struct UserHabExpedition;
struct UserHabSeasonRecord;
struct UserMoney;
struct UserPetInfo;
struct UserQuest;
struct UserStackItem;
struct UserVoyExpedition;
struct UserVoySeasonRecord;

struct RankedUserInfo : UserBriefProfile {
  QM_RECORD(RankedUserInfo);
  int32_t ecount = 0;
  int64_t epoint = 0;
  int64_t rank = 0;
};

struct FinishAchievementReq : Req_Orvik {
  QM_REQUEST(FinishAchievementReq, "dovrel_game://v1/achievement/finish");
  int32_t achieveId = 0;
};

struct GetAchievementReq : Req_Orvik {
  QM_REQUEST(GetAchievementReq, "dovrel_game://v1/achievement/get");
};

struct CompleteHabExpeditionReq : Req_Orvik {
  QM_REQUEST(CompleteHabExpeditionReq, "dovrel_game://v1/hab/expedition/complete");
  bool forced = false;
};

struct GoHabExpeditionReq : Req_Orvik {
  QM_REQUEST(GoHabExpeditionReq, "dovrel_game://v1/hab/expedition/go");
  proto::List<int64_t> members;
};

struct GetHabEPointRankReq : Req_Orvik {
  QM_REQUEST(GetHabEPointRankReq, "dovrel_game://v1/hab/ranking/get");
};

struct GetGmHabSeasonRecordReq : Req_Orvik {
  QM_REQUEST(GetGmHabSeasonRecordReq, "dovrel_game://v1/hab/season/gm/record/get");
};

struct GiveHabSeasonRewardReq : Req_Orvik {
  QM_REQUEST(GiveHabSeasonRewardReq, "dovrel_game://v1/hab/season/reward/give");
  int32_t criteriaType = 0;
};

struct GetTodayMissionReq : Req_Orvik {
  QM_REQUEST(GetTodayMissionReq, "dovrel_game://v1/mission/get");
};

struct ReceiveCompleteMissionRewardReq : Req_Orvik {
  QM_REQUEST(ReceiveCompleteMissionRewardReq, "dovrel_game://v1/mission/receiveCompleteReward");
  int64_t missionTime = 0;
};

struct ReceiveEachMissionRewardReq : Req_Orvik {
  QM_REQUEST(ReceiveEachMissionRewardReq, "dovrel_game://v1/mission/receiveEachReward");
  int64_t missionTime = 0;
  int32_t missionId = 0;
};

struct CompleteQuestRewardextraReq : Req_Orvik {
  QM_REQUEST(CompleteQuestRewardextraReq, "dovrel_game://v1/quest/completeQuestRewardextra");
  int32_t rewExtraGroupId = 0;
  proto::List<int32_t> questId;
};

struct CompleteQuestStepUsingMoneyReq : Req_Orvik {
  QM_REQUEST(CompleteQuestStepUsingMoneyReq, "dovrel_game://v1/quest/completeQuestStepUsingMoney");
  int32_t questId = 0;
  int32_t questStepId = 0;
};

#define DO_QUEST_REQ_TYPE_MEMBERS(X) X(openLink, 0) X(showCutscene, 1)
struct DoQuestReq : Req_Orvik {
  QM_REQUEST(DoQuestReq, "dovrel_game://v1/quest/doQuest");
  RT_NESTED_ENUM(Type, int32_t, DO_QUEST_REQ_TYPE_MEMBERS);
  int32_t stepId = 0;
  DoQuestReq::Type type{};
};

struct FinishQuestReq : Req_Orvik {
  QM_REQUEST(FinishQuestReq, "dovrel_game://v1/quest/finish");
  int32_t questId = 0;
};

struct ReadQuestReq : Req_Orvik {
  QM_REQUEST(ReadQuestReq, "dovrel_game://v1/quest/readQuest");
  int32_t questId = 0;
};

struct ResetQuestReq : Req_Orvik {
  QM_REQUEST(ResetQuestReq, "dovrel_game://v1/quest/resetQuest");
  int32_t questId = 0;
};

struct CompleteVoyExpeditionReq : Req_Orvik {
  QM_REQUEST(CompleteVoyExpeditionReq, "dovrel_game://v1/voy/expedition/complete");
  bool forced = false;
};

struct GoVoyExpeditionReq : Req_Orvik {
  QM_REQUEST(GoVoyExpeditionReq, "dovrel_game://v1/voy/expedition/go");
  proto::List<int32_t> members;
  int32_t leaderAvata = 0;
};

struct GetVoyEPointRankReq : Req_Orvik {
  QM_REQUEST(GetVoyEPointRankReq, "dovrel_game://v1/voy/ranking/get");
  bool useRank = false;
};

struct GetGmVoySeasonRecordReq : Req_Orvik {
  QM_REQUEST(GetGmVoySeasonRecordReq, "dovrel_game://v1/voy/season/gm/record/get");
};

struct GiveVoySeasonRewardReq : Req_Orvik {
  QM_REQUEST(GiveVoySeasonRewardReq, "dovrel_game://v1/voy/season/reward/give");
  int32_t criteriaType = 0;
};

struct CompleteHabExpeditionRes : Res_Orvik {
  QM_RESPONSE(CompleteHabExpeditionRes);
  bool forced = false;
  proto::Obj<UserMoney> money;
  int64_t developPoint = 0;
  proto::Obj<UserHabSeasonRecord> userHabSeasonRecord;
  proto::List<proto::Obj<UserPetInfo>> members;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> stackItemInventory;
  proto::Obj<ModifiedInfo<int64_t, UserDressroomItem>> dressroomItemInventory;
};

struct CompleteQuestRewardExtraRes : Res_Orvik {
  QM_RESPONSE(CompleteQuestRewardExtraRes);
  int64_t userExp = 0;
  int32_t userLevel = 0;
  proto::List<proto::Obj<GivenReward>> givenRewards;
};

struct CompleteQuestStepUsingMoneyRes : Res_Orvik {
  QM_RESPONSE(CompleteQuestStepUsingMoneyRes);
  proto::Obj<UserQuest> userQuest;
  int32_t priceType = 0;
  int64_t feeAmount = 0;
  proto::List<int64_t> deletedDressroomItems;
  proto::Map<int32_t, int32_t> subratedUserStackItems;
};

struct CompleteVoyExpeditionRes : Res_Orvik {
  QM_RESPONSE(CompleteVoyExpeditionRes);
  bool forced = false;
  proto::Obj<UserMoney> money;
  int64_t developPoint = 0;
  proto::Obj<UserVoySeasonRecord> userVoySeasonRecord;
  proto::List<int32_t> members;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> stackItemInventory;
  proto::Obj<ModifiedInfo<int64_t, UserDressroomItem>> dressroomItemInventory;
};

struct DoQuestRes : Res_Orvik {
  QM_RESPONSE(DoQuestRes);
  int32_t stepId = 0;
};

struct FinishAchievementRes : Res_Orvik {
  QM_RESPONSE(FinishAchievementRes);
  int64_t userExp = 0;
  int32_t userLevel = 0;
  proto::Obj<GivenReward> givenReward;
};

struct FinishQuestRes : Res_Orvik {
  QM_RESPONSE(FinishQuestRes);
  int32_t finishedQuestId = 0;
  int64_t userExp = 0;
  int32_t userLevel = 0;
  proto::List<proto::Obj<GivenReward>> givenRewards;
  proto::List<int64_t> deletedDressroomItems;
  proto::Map<int32_t, int32_t> subratedUserStackItems;
  proto::List<int32_t> finishedQuestIdByQuestGroupId;
  int32_t questGroupId = 0;
};

struct GetAchievementRes : Res_Orvik {
  QM_RESPONSE(GetAchievementRes);
  proto::Obj<UserAchievementInfo> userAchievementInfo;
};

struct GetGmHabSeasonRecordRes : Res_Orvik {
  QM_RESPONSE(GetGmHabSeasonRecordRes);
  proto::Obj<GmHabSeasonRecord> gmHabSeasonRecord;
};

struct GetGmVoySeasonRecordRes : Res_Orvik {
  QM_RESPONSE(GetGmVoySeasonRecordRes);
  proto::Obj<GmVoySeasonRecord> gmVoySeasonRecord;
};

struct GetHabEPointRankRes : Res_Orvik {
  QM_RESPONSE(GetHabEPointRankRes);
  int64_t myRank = 0;
  int64_t total = 0;
  int32_t habSeasonRewardId = 0;
  proto::List<proto::Obj<RankedUserInfo>> rankers;
};

struct GetTodayMissionRes : Res_Orvik {
  QM_RESPONSE(GetTodayMissionRes);
  proto::Obj<UserDailyMissionInfo> userDailyMissionInfo;
};

struct GetVoyEPointRankRes : Res_Orvik {
  QM_RESPONSE(GetVoyEPointRankRes);
  int64_t myRank = 0;
  int64_t total = 0;
  int32_t voySeasonRewardId = 0;
  bool useRank = false;
  proto::List<proto::Obj<RankedUserInfo>> rankers;
};

struct GiveHabSeasonRewardRes : Res_Orvik {
  QM_RESPONSE(GiveHabSeasonRewardRes);
  proto::Obj<UserHabSeasonRecord> userHabSeasonRecord;
  proto::Obj<UserMoney> money;
  int32_t habSeasonRewardId = 0;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> stackItemInventory;
  proto::Obj<ModifiedInfo<int64_t, UserDressroomItem>> dressroomItemInventory;
};

struct GiveVoySeasonRewardRes : Res_Orvik {
  QM_RESPONSE(GiveVoySeasonRewardRes);
  proto::Obj<UserVoySeasonRecord> userVoySeasonRecord;
  proto::Obj<UserMoney> money;
  int32_t voySeasonRewardId = 0;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> stackItemInventory;
  proto::Obj<ModifiedInfo<int64_t, UserDressroomItem>> dressroomItemInventory;
};

struct GoHabExpeditionRes : Res_Orvik {
  QM_RESPONSE(GoHabExpeditionRes);
  proto::Obj<UserMoney> money;
  proto::Obj<UserHabExpedition> expedition;
};

struct GoVoyExpeditionRes : Res_Orvik {
  QM_RESPONSE(GoVoyExpeditionRes);
  proto::Obj<UserMoney> money;
  proto::Obj<UserVoyExpedition> expedition;
};

struct ReadQuestRes : Res_Orvik {
  QM_RESPONSE(ReadQuestRes);
  int32_t questId = 0;
};

struct ReceiveCompleteMissionRewardRes : Res_Orvik {
  QM_RESPONSE(ReceiveCompleteMissionRewardRes);
  int64_t userExp = 0;
  int32_t userLevel = 0;
  proto::List<proto::Obj<GivenReward>> givenRewards;
  int64_t missionTime = 0;
};

struct ReceiveEachMissionRewardRes : Res_Orvik {
  QM_RESPONSE(ReceiveEachMissionRewardRes);
  int64_t userExp = 0;
  int32_t userLevel = 0;
  proto::List<proto::Obj<GivenReward>> givenRewards;
  int64_t missionTime = 0;
  int32_t missionId = 0;
  proto::List<int64_t> deletedDressroomItems;
  proto::Map<int32_t, int32_t> subratedUserStackItems;
};

struct ResetQuestRes : Res_Orvik {
  QM_RESPONSE(ResetQuestRes);
  int32_t questId = 0;
};
