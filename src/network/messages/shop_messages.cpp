#include "network/messages/shop_messages.h"

#include "network/messages/home_records.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_records.h"
#include "runtime/base/members.h"

RT_ENUM_NAMES(AttachedBenefit::State, ATTACHED_BENEFIT_STATE_MEMBERS)
RT_ROOT_RECORD(AttachedBenefit, RT_FIELD(messageId), RT_FIELD(itemId), RT_FIELD(itemAmount),
               RT_FIELD(state), RT_FIELD(addingUserItemResult))
RT_ROOT_RECORD(ContinuousBuyGoods, RT_FIELD(itemId), RT_FIELD(itemValue), RT_FIELD(totalItemPrice),
               RT_FIELD(zoneSeq), RT_FIELD(parentId), RT_FIELD(posX), RT_FIELD(posY),
               RT_FIELD(isFlip))
RT_ROOT_RECORD(GmDailyLuckyBoxRewardCount, RT_FIELD(id), RT_FIELD(count))
RT_ROOT_RECORD(GmPopUpPromotion, RT_FIELD(id), RT_FIELD(imageUrl), RT_FIELD(bannerUrl),
               RT_FIELD(linkUrl), RT_FIELD(viewPoint), RT_FIELD(purchaseType),
               RT_FIELD(displayTime), RT_FIELD(productItemId), RT_FIELD(criteriaRate),
               RT_FIELD(criteriaLevel), RT_FIELD(minLevel), RT_FIELD(maxLevel),
               RT_FIELD(connectType), RT_FIELD(connectTypeValue), RT_FIELD(maxBuyCount),
               RT_FIELD(startTime), RT_FIELD(endTime), RT_FIELD(orderNum), RT_FIELD(paymentPeriod),
               RT_FIELD(usedPayment), RT_FIELD(paymentCheck), RT_FIELD(isShow), RT_FIELD(regTime),
               RT_FIELD(modTime))
RT_ENUM_NAMES(PromotionCondition::ConditionId, PROMOTION_CONDITION_CONDITION_ID_MEMBERS)
RT_ENUM_NAMES(PromotionCondition::ConditionType, PROMOTION_CONDITION_CONDITION_TYPE_MEMBERS)
RT_ROOT_RECORD(PromotionCondition, RT_FIELD(promotionSeq), RT_FIELD(conditionId),
               RT_FIELD(conditionType), RT_FIELD(value), RT_FIELD(regTime), RT_FIELD(modTime),
               RT_FIELD(adminId))
RT_ENUM_NAMES(PromotionMaster::CheckingType, PROMOTION_MASTER_CHECKING_TYPE_MEMBERS)
RT_ENUM_NAMES(PromotionMaster::ConditionId, PROMOTION_MASTER_CONDITION_ID_MEMBERS)
RT_ENUM_NAMES(PromotionMaster::PromotionType, PROMOTION_MASTER_PROMOTION_TYPE_MEMBERS)
RT_ROOT_RECORD(PromotionMaster, RT_FIELD(promotionSeq), RT_FIELD(title_kor), RT_FIELD(title_eng),
               RT_FIELD(title_jpn), RT_FIELD(description), RT_FIELD(checkingType),
               RT_FIELD(promotionType), RT_FIELD(startTime), RT_FIELD(endTime),
               RT_FIELD(rewardConditionId), RT_FIELD(countInfo), RT_FIELD(regTime),
               RT_FIELD(modTime), RT_FIELD(adminId), RT_FIELD(promotionConditions),
               RT_FIELD(promotionRewards), RT_FIELD(promotionRewardMap))
RT_ROOT_RECORD(PromotionReward, RT_FIELD(seq), RT_FIELD(promotionSeq), RT_FIELD(rewardCondition),
               RT_FIELD(senderId), RT_FIELD(mailText), RT_FIELD(rewardItemId),
               RT_FIELD(rewardAmount), RT_FIELD(rewardItemIds), RT_FIELD(rewardAmounts),
               RT_FIELD(rewardCharIds), RT_FIELD(rewardCharItemIds), RT_FIELD(rewardCharAmounts),
               RT_FIELD(imageUrl), RT_FIELD(title_kor), RT_FIELD(title_eng), RT_FIELD(title_jpn),
               RT_FIELD(regTime), RT_FIELD(modTime), RT_FIELD(adminId), RT_FIELD(tolloAdminKey),
               RT_FIELD(tolloEventCode), RT_FIELD(effect))
RT_ROOT_RECORD(SeasonShopSet, RT_FIELD(seasonSetId), RT_FIELD(setItemType), RT_FIELD(saleRate),
               RT_FIELD(iconTag), RT_FIELD(sortIndex))
RT_ROOT_RECORD(UserNpcShopItem, RT_FIELD(shopId), RT_FIELD(prevBuyTime))
RT_ROOT_RECORD(UserPresentHistory, RT_FIELD(seq), RT_FIELD(presentShopId), RT_FIELD(senderId),
               RT_FIELD(receiverId), RT_FIELD(presentMessageId), RT_FIELD(bonusMessageId),
               RT_FIELD(message), RT_FIELD(regTime), RT_FIELD(paymentTxId))
RT_ROOT_RECORD(UserPromotionHistory, RT_FIELD(seq), RT_FIELD(playerId), RT_FIELD(promotionSeq),
               RT_FIELD(rewardItemId), RT_FIELD(rewardAmount), RT_FIELD(rewardCondition),
               RT_FIELD(resultText), RT_FIELD(promotionType), RT_FIELD(regTime))
RT_ROOT_RECORD(UserShopSetInfo, RT_FIELD(shopSetId), RT_FIELD(bannerResName), RT_FIELD(iconResName),
               RT_FIELD(previewResName), RT_FIELD(name_Kor), RT_FIELD(name_Eng), RT_FIELD(name_Jpn),
               RT_FIELD(desc_Kor), RT_FIELD(desc_Eng), RT_FIELD(desc_Jpn), RT_FIELD(buyPriceType),
               RT_FIELD(buyPriceValue), RT_FIELD(saleRate), RT_FIELD(iconTag), RT_FIELD(sortIndex),
               RT_FIELD(startDate), RT_FIELD(endDate), RT_FIELD(showSalesDay),
               RT_FIELD(salesDayUpperRow), RT_FIELD(salesDayUnderRow))
RT_ROOT_RECORD(UserShopSetItem, RT_FIELD(shopSetItemIndex), RT_FIELD(shopSetId), RT_FIELD(itemId),
               RT_FIELD(itemValue))
RT_RECORD(BuyFreeLuckyBoxReq, Req_Orvik, RT_FIELD(luckyBoxId), RT_FIELD(channelNumber),
          RT_FIELD(luckyBoxGroupId), RT_FIELD(fieldId), RT_FIELD(adBuy))
RT_RECORD(BuyLuckyBoxGoodsReq, Req_Orvik, RT_FIELD(luckyBoxId), RT_FIELD(luckyBoxRewardId),
          RT_FIELD(channelNumber), RT_FIELD(luckyBoxGroupId), RT_FIELD(fieldId))
RT_RECORD(BuyLuckyBoxMoneyReq, Req_Orvik, RT_FIELD(luckyBoxId), RT_FIELD(count),
          RT_FIELD(channelNumber), RT_FIELD(luckyBoxGroupId), RT_FIELD(fieldId))
RT_RECORD(BuyLuckyBoxTicketReq, Req_Orvik, RT_FIELD(ticketItemId), RT_FIELD(luckyBoxId),
          RT_FIELD(count), RT_FIELD(channelNumber), RT_FIELD(luckyBoxGroupId), RT_FIELD(fieldId))
RT_RECORD(GetDailyLuckyBoxRewardCountReq, Req_Orvik, RT_FIELD(luckyBoxId))
RT_RECORD(GetLuckyBoxReq, Req_Orvik)
RT_RECORD(GetAttachedBenefitReq, Req_Orvik, RT_FIELD(messageId), RT_FIELD(itemId), RT_FIELD(amount))
RT_RECORD(GetAttachedBenefitsReq, Req_Orvik, RT_FIELD(messageIds), RT_FIELD(itemIds),
          RT_FIELD(amounts))
RT_RECORD(CheckInGamePromotionReq, Req_Orvik)
RT_RECORD(CheckInGamePopupPromotionReq, Req_Orvik)
RT_RECORD(CheckWelcomeEventPromotionReq, Req_Orvik)
RT_RECORD(GetInviteFriendPromotionReq, Req_Orvik)
RT_ENUM_NAMES(GetTodayInGamePromotionsReq::Type, GET_TODAY_IN_GAME_PROMOTIONS_REQ_TYPE_MEMBERS)
RT_RECORD(GetTodayInGamePromotionsReq, Req_Orvik, RT_FIELD(types))
RT_RECORD(GetWelcomeEventPromotionReq, Req_Orvik)
RT_RECORD(BuyCashGoodsReq, Req_Orvik, RT_FIELD(shopId), RT_FIELD(itemValue),
          RT_FIELD(totalItemPrice))
RT_RECORD(VerifyStoreReceiptReq, Req_Orvik, RT_FIELD(cashId), RT_FIELD(productId), RT_FIELD(transactionId),
          RT_FIELD(receipt))
RT_RECORD(ContinuousBuyGoodsReq, Req_Orvik, RT_FIELD(continuousBuyGoodsList))
RT_RECORD(BuyFieldReq, Req_Orvik, RT_FIELD(shopId), RT_FIELD(fieldId), RT_FIELD(totalFieldPrice))
RT_RECORD(BuyGoodsReq, Req_Orvik, RT_FIELD(shopId), RT_FIELD(itemId), RT_FIELD(itemValue),
          RT_FIELD(totalItemPrice), RT_FIELD(zoneSeq), RT_FIELD(parentId), RT_FIELD(posX),
          RT_FIELD(posY), RT_FIELD(isFlip), RT_FIELD(buyPlaceType), RT_FIELD(shopSetId),
          RT_FIELD(popupPromotionId))
RT_RECORD(BuyPresentGoodsReq, Req_Orvik, RT_FIELD(presentShopId), RT_FIELD(receiverId),
          RT_FIELD(presentMessage))
RT_RECORD(BuySeasonShopSetItemsReq, Req_Orvik, RT_FIELD(setItemIdList), RT_FIELD(priceType),
          RT_FIELD(priceValue))
RT_RECORD(BuySetGoodsReq, Req_Orvik, RT_FIELD(shopSetId))
RT_RECORD(GetGoodsDiscountRateReq, Req_Orvik)
RT_RECORD(GetNpcShopGoodsReq, Req_Orvik, RT_FIELD(isForceUpdate))
RT_RECORD(GetPresentHistoryReq, Req_Orvik, RT_FIELD(offset), RT_FIELD(limit))
RT_RECORD(GetSaleGroupReq, Req_Orvik)
RT_RECORD(GetSeasonShopSetReq, Req_Orvik)
RT_RECORD(GetSetGoodsReq, Req_Orvik)
RT_RECORD(SellItemReq, Req_Orvik, RT_FIELD(sellUniqItems), RT_FIELD(sellStackItems))
RT_RECORD(SetStockTimeOfNpcShopReq, Req_Orvik, RT_FIELD(shopId))
RT_RECORD(BuyCashGoodsRes, Res_Orvik, RT_FIELD(shopId), RT_FIELD(itemId), RT_FIELD(userMoney),
          RT_FIELD(modifiedStackItems), RT_FIELD(modifiedDressroomItems))
RT_RECORD(VerifyStoreReceiptRes, BuyCashGoodsRes)
RT_RECORD(BuyFieldRes, Res_Orvik, RT_FIELD(shopId), RT_FIELD(fieldId), RT_FIELD(userMoney),
          RT_FIELD(field), RT_FIELD(zones))
RT_RECORD(BuyFreeLuckyBoxRes, Res_Orvik, RT_FIELD(userLuckyBoxInfo), RT_FIELD(money),
          RT_FIELD(rewardId), RT_FIELD(stackItemInventory), RT_FIELD(dressroomItem))
RT_RECORD(BuyGoodsRes, Res_Orvik, RT_FIELD(shopId), RT_FIELD(money), RT_FIELD(decoInfo),
          RT_FIELD(npcShopItem), RT_FIELD(stackItemInventory), RT_FIELD(dressroomItem),
          RT_FIELD(fieldObject), RT_FIELD(reason), RT_FIELD(addedUserPetInfo))
RT_RECORD(BuyLuckyBoxGoodsRes, Res_Orvik, RT_FIELD(money), RT_FIELD(stackItemInventory),
          RT_FIELD(dressroomItem))
RT_RECORD(BuyLuckyBoxMoneyRes, Res_Orvik, RT_FIELD(money), RT_FIELD(rewardIds),
          RT_FIELD(stackItemInventory), RT_FIELD(dressroomItem))
RT_RECORD(BuyLuckyBoxTicketRes, Res_Orvik, RT_FIELD(money), RT_FIELD(rewardIds),
          RT_FIELD(stackItemInventory), RT_FIELD(dressroomItem))
RT_RECORD(BuyPresentGoodsRes, Res_Orvik, RT_FIELD(presentShopId), RT_FIELD(userMoney))
RT_RECORD(BuySeasonShopSetItemsRes, Res_Orvik, RT_FIELD(userStackItems),
          RT_FIELD(userDressroomItems), RT_FIELD(money))
RT_RECORD(BuySetGoodsRes, Res_Orvik, RT_FIELD(inventoryItems), RT_FIELD(dressroomItems),
          RT_FIELD(money))
RT_RECORD(CheckInGamePoupPromotionRes, Res_Orvik, RT_FIELD(promotions))
RT_RECORD(CheckInGamePromotionRes, Res_Orvik, RT_FIELD(month), RT_FIELD(rewards),
          RT_FIELD(dailyRewardHistory), RT_FIELD(dailyRewardMaster))
RT_RECORD(CheckWelcomeEventPromotionRes, Res_Orvik, RT_FIELD(rewards))
RT_RECORD(ContinuousBuyGoodsRes, Res_Orvik, RT_FIELD(money), RT_FIELD(decoInfo),
          RT_FIELD(fieldObjectList))
RT_RECORD(GetAttachedBenefitRes, Res_Orvik, RT_FIELD(attachedBenefit), RT_FIELD(userMoney),
          RT_FIELD(userExp), RT_FIELD(userLevel), RT_FIELD(additionalUserStackItem),
          RT_FIELD(additionalUserDressroomItem))
RT_RECORD(GetAttachedBenefitsRes, Res_Orvik, RT_FIELD(attachedBenefits), RT_FIELD(failedMessageIds),
          RT_FIELD(userMoney), RT_FIELD(userExp), RT_FIELD(userLevel),
          RT_FIELD(additionalUserStackItem), RT_FIELD(additionalUserDressroomItem))
RT_RECORD(GetDailyLuckyBoxRewardCountRes, Res_Orvik, RT_FIELD(rewardCounts))
RT_RECORD(GetGoodsDiscountRateRes, Res_Orvik, RT_FIELD(goodsDiscountRateInfo))
RT_RECORD(GetInviteFriendPromotionRes, Res_Orvik, RT_FIELD(inviteFriendRewardMaster),
          RT_FIELD(invitingCount))
RT_RECORD(GetLuckyBoxRes, Res_Orvik, RT_FIELD(luckyBoxes), RT_FIELD(userLuckyBoxInfos))
RT_RECORD(GetNpcShopGoodsRes, Res_Orvik, RT_FIELD(money), RT_FIELD(npcShopItems))
RT_RECORD(GetPresentHistoryRes, Res_Orvik, RT_FIELD(histories), RT_FIELD(receiverProfileInfo))
RT_RECORD(GetSaleGroupRes, Res_Orvik, RT_FIELD(cashGoodsSaleGroup), RT_FIELD(presentShopSaleGroup))
RT_RECORD(GetSeasonShopSetRes, Res_Orvik, RT_FIELD(seasonShopSetList))
RT_RECORD(GetSetGoodsRes, Res_Orvik, RT_FIELD(shopSetItems), RT_FIELD(shopSetInfos))
RT_RECORD(GetTodayInGamePromotionsRes, Res_Orvik, RT_FIELD(promotionMasters),
          RT_FIELD(userPromotionHistories))
RT_RECORD(GetWelcomeEventPromotionRes, Res_Orvik, RT_FIELD(dailyRewardHistory),
          RT_FIELD(lastRewardCondition), RT_FIELD(promotionRewards))
RT_RECORD(SellItemRes, Res_Orvik, RT_FIELD(money), RT_FIELD(sellUniqItems),
          RT_FIELD(sellStackItems))
RT_RECORD(SetStockTimeOfNpcShopRes, Res_Orvik, RT_FIELD(money), RT_FIELD(npcShopId),
          RT_FIELD(buyTime))
