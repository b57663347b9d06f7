#include "network/messages/quest_messages.h"

#include "network/messages/home_records.h"
#include "network/messages/shared_records.h"
#include "runtime/base/members.h"

RT_RECORD(RankedUserInfo, UserBriefProfile, RT_FIELD(ecount), RT_FIELD(epoint), RT_FIELD(rank))
RT_RECORD(FinishAchievementReq, Req_Orvik, RT_FIELD(achieveId))
RT_RECORD(GetAchievementReq, Req_Orvik)
RT_RECORD(CompleteHabExpeditionReq, Req_Orvik, RT_FIELD(forced))
RT_RECORD(GoHabExpeditionReq, Req_Orvik, RT_FIELD(members))
RT_RECORD(GetHabEPointRankReq, Req_Orvik)
RT_RECORD(GetGmHabSeasonRecordReq, Req_Orvik)
RT_RECORD(GiveHabSeasonRewardReq, Req_Orvik, RT_FIELD(criteriaType))
RT_RECORD(GetTodayMissionReq, Req_Orvik)
RT_RECORD(ReceiveCompleteMissionRewardReq, Req_Orvik, RT_FIELD(missionTime))
RT_RECORD(ReceiveEachMissionRewardReq, Req_Orvik, RT_FIELD(missionTime), RT_FIELD(missionId))
RT_RECORD(CompleteQuestRewardextraReq, Req_Orvik, RT_FIELD(rewExtraGroupId), RT_FIELD(questId))
RT_RECORD(CompleteQuestStepUsingMoneyReq, Req_Orvik, RT_FIELD(questId), RT_FIELD(questStepId))
RT_ENUM_NAMES(DoQuestReq::Type, DO_QUEST_REQ_TYPE_MEMBERS)
RT_RECORD(DoQuestReq, Req_Orvik, RT_FIELD(stepId), RT_FIELD(type))
RT_RECORD(FinishQuestReq, Req_Orvik, RT_FIELD(questId))
RT_RECORD(ReadQuestReq, Req_Orvik, RT_FIELD(questId))
RT_RECORD(ResetQuestReq, Req_Orvik, RT_FIELD(questId))
RT_RECORD(CompleteVoyExpeditionReq, Req_Orvik, RT_FIELD(forced))
RT_RECORD(GoVoyExpeditionReq, Req_Orvik, RT_FIELD(members), RT_FIELD(leaderAvata))
RT_RECORD(GetVoyEPointRankReq, Req_Orvik, RT_FIELD(useRank))
RT_RECORD(GetGmVoySeasonRecordReq, Req_Orvik)
RT_RECORD(GiveVoySeasonRewardReq, Req_Orvik, RT_FIELD(criteriaType))
RT_RECORD(CompleteHabExpeditionRes, Res_Orvik, RT_FIELD(forced), RT_FIELD(money),
          RT_FIELD(developPoint), RT_FIELD(userHabSeasonRecord), RT_FIELD(members),
          RT_FIELD(stackItemInventory), RT_FIELD(dressroomItemInventory))
RT_RECORD(CompleteQuestRewardExtraRes, Res_Orvik, RT_FIELD(userExp), RT_FIELD(userLevel),
          RT_FIELD(givenRewards))
RT_RECORD(CompleteQuestStepUsingMoneyRes, Res_Orvik, RT_FIELD(userQuest), RT_FIELD(priceType),
          RT_FIELD(feeAmount), RT_FIELD(deletedDressroomItems), RT_FIELD(subratedUserStackItems))
RT_RECORD(CompleteVoyExpeditionRes, Res_Orvik, RT_FIELD(forced), RT_FIELD(money),
          RT_FIELD(developPoint), RT_FIELD(userVoySeasonRecord), RT_FIELD(members),
          RT_FIELD(stackItemInventory), RT_FIELD(dressroomItemInventory))
RT_RECORD(DoQuestRes, Res_Orvik, RT_FIELD(stepId))
RT_RECORD(FinishAchievementRes, Res_Orvik, RT_FIELD(userExp), RT_FIELD(userLevel),
          RT_FIELD(givenReward))
RT_RECORD(FinishQuestRes, Res_Orvik, RT_FIELD(finishedQuestId), RT_FIELD(userExp),
          RT_FIELD(userLevel), RT_FIELD(givenRewards), RT_FIELD(deletedDressroomItems),
          RT_FIELD(subratedUserStackItems), RT_FIELD(finishedQuestIdByQuestGroupId),
          RT_FIELD(questGroupId))
RT_RECORD(GetAchievementRes, Res_Orvik, RT_FIELD(userAchievementInfo))
RT_RECORD(GetGmHabSeasonRecordRes, Res_Orvik, RT_FIELD(gmHabSeasonRecord))
RT_RECORD(GetGmVoySeasonRecordRes, Res_Orvik, RT_FIELD(gmVoySeasonRecord))
RT_RECORD(GetHabEPointRankRes, Res_Orvik, RT_FIELD(myRank), RT_FIELD(total),
          RT_FIELD(habSeasonRewardId), RT_FIELD(rankers))
RT_RECORD(GetTodayMissionRes, Res_Orvik, RT_FIELD(userDailyMissionInfo))
RT_RECORD(GetVoyEPointRankRes, Res_Orvik, RT_FIELD(myRank), RT_FIELD(total),
          RT_FIELD(voySeasonRewardId), RT_FIELD(useRank), RT_FIELD(rankers))
RT_RECORD(GiveHabSeasonRewardRes, Res_Orvik, RT_FIELD(userHabSeasonRecord), RT_FIELD(money),
          RT_FIELD(habSeasonRewardId), RT_FIELD(stackItemInventory),
          RT_FIELD(dressroomItemInventory))
RT_RECORD(GiveVoySeasonRewardRes, Res_Orvik, RT_FIELD(userVoySeasonRecord), RT_FIELD(money),
          RT_FIELD(voySeasonRewardId), RT_FIELD(stackItemInventory),
          RT_FIELD(dressroomItemInventory))
RT_RECORD(GoHabExpeditionRes, Res_Orvik, RT_FIELD(money), RT_FIELD(expedition))
RT_RECORD(GoVoyExpeditionRes, Res_Orvik, RT_FIELD(money), RT_FIELD(expedition))
RT_RECORD(ReadQuestRes, Res_Orvik, RT_FIELD(questId))
RT_RECORD(ReceiveCompleteMissionRewardRes, Res_Orvik, RT_FIELD(userExp), RT_FIELD(userLevel),
          RT_FIELD(givenRewards), RT_FIELD(missionTime))
RT_RECORD(ReceiveEachMissionRewardRes, Res_Orvik, RT_FIELD(userExp), RT_FIELD(userLevel),
          RT_FIELD(givenRewards), RT_FIELD(missionTime), RT_FIELD(missionId),
          RT_FIELD(deletedDressroomItems), RT_FIELD(subratedUserStackItems))
RT_RECORD(ResetQuestRes, Res_Orvik, RT_FIELD(questId))
