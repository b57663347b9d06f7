#include "network/messages/shared_records.h"

#include "network/messages/home_records.h"
#include "runtime/base/members.h"

RT_ROOT_RECORD(Reward, RT_FIELD(rewardType), RT_FIELD(statusValue), RT_FIELD(itemId),
               RT_FIELD(itemCnt), RT_FIELD(gfNpcId), RT_FIELD(gfValue), RT_FIELD(zoneSeq),
               RT_FIELD(zoneId), RT_FIELD(itemIdForMale), RT_FIELD(genderCheck),
               RT_FIELD(buffedValue))
RT_ROOT_RECORD(UserMoney, RT_FIELD(gold), RT_FIELD(heart), RT_FIELD(cashFree), RT_FIELD(cashPay),
               RT_FIELD(mPoint), RT_FIELD(dBadge))
RT_ROOT_RECORD(UserPopupPromotion, RT_FIELD(id), RT_FIELD(imageUrl), RT_FIELD(bannerUrl),
               RT_FIELD(linkUrl), RT_FIELD(viewPoint), RT_FIELD(purchaseType),
               RT_FIELD(productItemId), RT_FIELD(criteriaRate), RT_FIELD(endTime),
               RT_FIELD(orderNum), RT_FIELD(buyCount), RT_FIELD(maxBuyCount))
RT_ROOT_RECORD(UserQuestStep, RT_FIELD(questId), RT_FIELD(stepId), RT_FIELD(stepType),
               RT_FIELD(state), RT_FIELD(val), RT_FIELD(modTime))
RT_ROOT_RECORD(UserQuestRewardExtra, RT_FIELD(playerId), RT_FIELD(questId),
               RT_FIELD(rewExtraGroupId), RT_FIELD(state), RT_FIELD(regTime), RT_FIELD(modTime))
RT_ROOT_RECORD(UserQuest, RT_FIELD(questId), RT_FIELD(state), RT_FIELD(userQuestSteps),
               RT_FIELD(userQuestRewardExtras), RT_FIELD(readState))
RT_ROOT_RECORD(UserAchievement, RT_FIELD(achieveId), RT_FIELD(state), RT_FIELD(stepType),
               RT_FIELD(progressId), RT_FIELD(progressValue), RT_FIELD(targetValue))
RT_ROOT_RECORD(UserDailyMission, RT_FIELD(missionTime), RT_FIELD(openLevel), RT_FIELD(state))
RT_ROOT_RECORD(UserDailyMissionStep, RT_FIELD(missionTime), RT_FIELD(boardId),
               RT_FIELD(missionId), RT_FIELD(missionType), RT_FIELD(stepType), RT_FIELD(state),
               RT_FIELD(val))
RT_ROOT_RECORD(UserDailyMissionInfo, RT_FIELD(userDailyMission), RT_FIELD(userDailyMissionSteps))
RT_ROOT_RECORD(LevelUpInfo, RT_FIELD(level), RT_FIELD(exp), RT_FIELD(reward), RT_FIELD(userMoney),
               RT_FIELD(addedCollectFieldObjects), RT_FIELD(userPopupPromotions))
