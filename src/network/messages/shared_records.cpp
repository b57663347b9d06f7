#include "network/messages/shared_records.h"

#include "network/messages/home_records.h"
#include "network/messages/orvik_envelope.h"
#include "runtime/base/members.h"

RT_ROOT_RECORD(AddingUserItemResult, RT_FIELD(itemId), RT_FIELD(itemCnt), RT_FIELD(ids),
               RT_FIELD(resourceResult))
RT_ROOT_RECORD(ChangingMoneyInfo, RT_FIELD(priceType), RT_FIELD(delta), RT_FIELD(reason),
               RT_FIELD(targetNpcId))
RT_ROOT_RECORD(CommonUserRequest, RT_FIELD(playerId), RT_FIELD(state), RT_FIELD(regTime),
               RT_FIELD(modTime))
RT_ROOT_RECORD(GivenReward, RT_FIELD(reward), RT_FIELD(addingUserItemResult), RT_FIELD(userZoneEx),
               RT_FIELD(addedUserPetInfo))
RT_ROOT_RECORD(GmHabSeasonRecord, RT_FIELD(seasonId), RT_FIELD(developPoint), RT_FIELD(startTime),
               RT_FIELD(endTime), RT_FIELD(rewardEndTime), RT_FIELD(regTime), RT_FIELD(modTime))
RT_ROOT_RECORD(GmVoySeasonRecord, RT_FIELD(seasonId), RT_FIELD(regionId), RT_FIELD(developPoint),
               RT_FIELD(startTime), RT_FIELD(endTime), RT_FIELD(rewardEndTime), RT_FIELD(regTime),
               RT_FIELD(modTime))
RT_ROOT_RECORD(LevelUpInfo, RT_FIELD(level), RT_FIELD(exp), RT_FIELD(reward), RT_FIELD(userMoney),
               RT_FIELD(addedCollectFieldObjects), RT_FIELD(userPopupPromotions))
RT_ROOT_RECORD(LuckyBox, RT_FIELD(id), RT_FIELD(sortIndex), RT_FIELD(saleRate), RT_FIELD(iconTag),
               RT_FIELD(show), RT_FIELD(useDate), RT_FIELD(startTime), RT_FIELD(endTime))
RT_ENUM_NAMES(Reason::Code, REASON_CODE_MEMBERS)
RT_ROOT_RECORD(Reason, RT_FIELD(code), RT_FIELD(reasonId), RT_FIELD(description), RT_FIELD(attr1),
               RT_FIELD(attr2), RT_FIELD(classification), RT_FIELD(costCurrency), RT_FIELD(cost))
RT_ROOT_RECORD(RequestBoardHotTime, RT_FIELD(startTime), RT_FIELD(endTime),
               RT_FIELD(coolTimeBuffRate), RT_FIELD(rewardGoldBuffRate),
               RT_FIELD(rewardExpBuffRate), RT_FIELD(rewardNpcGfBuffRate),
               RT_FIELD(requestCountBuffRate))
RT_ROOT_RECORD(ResourceResult, RT_FIELD(changingMoneyInfoMap), RT_FIELD(deltaExp),
               RT_FIELD(deltaNpcGF), RT_FIELD(npcId))
RT_ROOT_RECORD(Reward, RT_FIELD(rewardType), RT_FIELD(statusValue), RT_FIELD(itemId),
               RT_FIELD(itemCnt), RT_FIELD(gfNpcId), RT_FIELD(gfValue), RT_FIELD(zoneSeq),
               RT_FIELD(zoneId), RT_FIELD(itemIdForMale), RT_FIELD(genderCheck),
               RT_FIELD(buffedValue))
RT_ROOT_RECORD(UserAchievement, RT_FIELD(achieveId), RT_FIELD(state), RT_FIELD(stepType),
               RT_FIELD(progressId), RT_FIELD(progressValue), RT_FIELD(targetValue))
RT_ROOT_RECORD(UserAchievementInfo, RT_FIELD(processingUserAchievementMap),
               RT_FIELD(completedUserAchievementMap), RT_FIELD(rewardedUserAchievementMap),
               RT_FIELD(endedUserAchievementMap))
RT_ROOT_RECORD(UserCollectionBookItem, RT_FIELD(itemId), RT_FIELD(regTime))
RT_ROOT_RECORD(UserDailyMission, RT_FIELD(missionTime), RT_FIELD(openLevel), RT_FIELD(state))
RT_ROOT_RECORD(UserDailyMissionInfo, RT_FIELD(userDailyMission), RT_FIELD(userDailyMissionSteps))
RT_ROOT_RECORD(UserDailyMissionStep, RT_FIELD(missionTime), RT_FIELD(boardId), RT_FIELD(missionId),
               RT_FIELD(missionType), RT_FIELD(stepType), RT_FIELD(state), RT_FIELD(val))
RT_ROOT_RECORD(UserItem, RT_FIELD(id), RT_FIELD(itemId))
RT_RECORD(UserDressroomItem, UserItem, RT_FIELD(skinColorIdA), RT_FIELD(skinColorIdB),
          RT_FIELD(isEquip), RT_FIELD(avatarId), RT_FIELD(equipType), RT_FIELD(slot))
RT_ROOT_RECORD(UserHabExpedition, RT_FIELD(id), RT_FIELD(seasonId), RT_FIELD(playerId),
               RT_FIELD(state), RT_FIELD(expectEPoint), RT_FIELD(epoint), RT_FIELD(memberList),
               RT_FIELD(startTime), RT_FIELD(endTime), RT_FIELD(habSeasonRewardId),
               RT_FIELD(rewardItemIdList), RT_FIELD(rewardItemCountList))
RT_ROOT_RECORD(UserHabSeasonRecord, RT_FIELD(seasonId), RT_FIELD(playerId), RT_FIELD(epoint),
               RT_FIELD(ecount), RT_FIELD(forcedCompleteEcount), RT_FIELD(todayECount),
               RT_FIELD(epRanking), RT_FIELD(countRewardPoint), RT_FIELD(developRewardPoint),
               RT_FIELD(isTakeRankReward), RT_FIELD(regTime), RT_FIELD(modTime))
RT_ROOT_RECORD(UserItemConsumingBuff, RT_FIELD(MAX_ITEM_CONSUMING_BUFF_COUNT), RT_FIELD(playerId),
               RT_FIELD(itemGroupId), RT_FIELD(itemId), RT_FIELD(startTime), RT_FIELD(endTime),
               RT_FIELD(isDisplayExpired), RT_FIELD(regTime), RT_FIELD(modTime))
RT_ROOT_RECORD(UserLuckyBoxInfo, RT_FIELD(freeBuyCountOnToday), RT_FIELD(adBuyCountOnToday),
               RT_FIELD(releaseCoolTime))
RT_ROOT_RECORD(UserMarketSale, RT_FIELD(saleId), RT_FIELD(sellerId), RT_FIELD(state),
               RT_FIELD(itemId), RT_FIELD(itemPrice), RT_FIELD(itemCount), RT_FIELD(buyerId),
               RT_FIELD(dressroomItemId), RT_FIELD(skinColorIdA), RT_FIELD(skinColorIdB))
RT_ROOT_RECORD(UserMoney, RT_FIELD(gold), RT_FIELD(heart), RT_FIELD(cashFree), RT_FIELD(cashPay),
               RT_FIELD(mPoint), RT_FIELD(dBadge))
RT_RECORD(UserNpcRequest, CommonUserRequest, RT_FIELD(id), RT_FIELD(requestDataId))
RT_RECORD(UserPlayerRequest, CommonUserRequest, RT_FIELD(id), RT_FIELD(requester),
          RT_FIELD(completer), RT_FIELD(itemId), RT_FIELD(itemCount), RT_FIELD(unitPrice),
          RT_FIELD(fee), RT_FIELD(shareTime))
RT_ROOT_RECORD(UserPopupPromotion, RT_FIELD(id), RT_FIELD(imageUrl), RT_FIELD(bannerUrl),
               RT_FIELD(linkUrl), RT_FIELD(viewPoint), RT_FIELD(purchaseType),
               RT_FIELD(productItemId), RT_FIELD(criteriaRate), RT_FIELD(endTime),
               RT_FIELD(orderNum), RT_FIELD(buyCount), RT_FIELD(maxBuyCount))
RT_ROOT_RECORD(UserQuest, RT_FIELD(questId), RT_FIELD(state), RT_FIELD(userQuestSteps),
               RT_FIELD(userQuestRewardExtras), RT_FIELD(readState))
RT_ROOT_RECORD(UserQuestRewardExtra, RT_FIELD(playerId), RT_FIELD(questId),
               RT_FIELD(rewExtraGroupId), RT_FIELD(state), RT_FIELD(regTime), RT_FIELD(modTime))
RT_ROOT_RECORD(UserQuestStep, RT_FIELD(questId), RT_FIELD(stepId), RT_FIELD(stepType),
               RT_FIELD(state), RT_FIELD(val), RT_FIELD(modTime))
RT_RECORD(UserStackItem, UserItem, RT_FIELD(grade), RT_FIELD(count))
RT_ROOT_RECORD(UserVoyExpedition, RT_FIELD(id), RT_FIELD(seasonId), RT_FIELD(playerId),
               RT_FIELD(state), RT_FIELD(expectEPoint), RT_FIELD(epoint), RT_FIELD(memberList),
               RT_FIELD(leader), RT_FIELD(startTime), RT_FIELD(endTime), RT_FIELD(seasonRewardId),
               RT_FIELD(rewardItemIdList), RT_FIELD(rewardItemCountList))
RT_ROOT_RECORD(UserVoySeasonRecord, RT_FIELD(seasonId), RT_FIELD(playerId), RT_FIELD(epoint),
               RT_FIELD(ecount), RT_FIELD(forcedCompleteEcount), RT_FIELD(todayECount),
               RT_FIELD(epRanking), RT_FIELD(countRewardPoint), RT_FIELD(developRewardPoint),
               RT_FIELD(isTakeRankReward), RT_FIELD(regTime), RT_FIELD(modTime))

QM_MODIFIED_INFO(int32_t, UserStackItem)
QM_MODIFIED_INFO(int64_t, UserDressroomItem)

// The envelope's sub-info is described with the records it carries, as each ModifiedInfo is with
// its values (the envelope stays below the records).
RT_ROOT_RECORD(Res_OrvikSubInfo, RT_FIELD(changeQuest), RT_FIELD(changeAchieve),
               RT_FIELD(changeDailyMissionInfo), RT_FIELD(levelUpInfos))
