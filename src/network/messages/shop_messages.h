/*
 * Declares plain data types for the shop, lucky box, message box and promotion calls, with no
 * logic of their own. A request derives from Req_Orvik and ties its type to one dovrel_game
 * address through QM_REQUEST; its answer derives from Res_Orvik and shares the request's name
 * stem, with a few exceptions. The records at the top are the parts that requests and answers
 * carry, held through proto::Obj, proto::List and proto::Map. Purchases usually answer with the
 * wallet plus the items that changed, so a caller can update its state from the answer. Numbers
 * start at zero and flags at false, so an unset field looks the same as one set to that value.
 */
#pragma once
// Messages of the shops, the lucky box, the post box and promotions.

#include <cstdint>

#include "network/messages/catalogue_pattern.h"

// Declarations are enough here because the members only hold these types through proto wrappers.
// Code that reaches into such a member needs the header with the full definition. The list also
// lets records of this header refer to one another in any order: PromotionMaster holds
// PromotionReward, which is defined after it.
struct AddingUserItemResult;
struct AttachedBenefit;
struct ContinuousBuyGoods;
struct DecoInfo;
struct GmDailyLuckyBoxRewardCount;
struct GmPopUpPromotion;
struct LuckyBox;
struct PromotionCondition;
struct PromotionMaster;
struct PromotionReward;
struct SeasonShopSet;
struct UserBriefProfile;
struct UserDressroomItem;
struct UserField;
struct UserFieldObject;
struct UserLuckyBoxInfo;
struct UserMoney;
struct UserNpcShopItem;
struct UserPetInfo;
struct UserPresentHistory;
struct UserPromotionHistory;
struct UserShopSetInfo;
struct UserShopSetItem;
struct UserStackItem;
struct UserZone;

// The enum entries are kept as a list macro that takes another macro X, so the enum and its name
// table can be produced from the same pairs. The numbers are written out rather than counted, so
// inserting an entry does not renumber the others. The spelling of an entry is part of the list
// and has to be used as it stands.
#define ATTACHED_BENEFIT_STATE_MEMBERS(X) X(success, 0) X(notEnoughSace, 1) X(fail, 2)
struct AttachedBenefit {
  QM_RECORD(AttachedBenefit);
  RT_NESTED_ENUM(State, int32_t, ATTACHED_BENEFIT_STATE_MEMBERS);
  proto::String messageId;
  int32_t itemId = 0;
  int32_t itemAmount = 0;
  // The empty braces give the value 0, which is success here. A default-made record therefore
  // already reads as success, and the state means something only once it has been filled in from
  // an answer.
  AttachedBenefit::State state{};
  proto::Obj<AddingUserItemResult> addingUserItemResult;
};

// One entry of ContinuousBuyGoodsReq. It repeats the item, price and placement fields of
// BuyGoodsReq, but has no shop id, set id or popup promotion id, so those cannot be given for a
// purchase made through the continuous call. The price is 64 bits wide while the item value is 32,
// as in the single purchase.
struct ContinuousBuyGoods {
  QM_RECORD(ContinuousBuyGoods);
  int32_t itemId = 0;
  int32_t itemValue = 0;
  int64_t totalItemPrice = 0;
  int32_t zoneSeq = 0;
  int64_t parentId = 0;
  int32_t posX = 0;
  int32_t posY = 0;
  bool isFlip = false;
};

struct GmDailyLuckyBoxRewardCount {
  QM_RECORD(GmDailyLuckyBoxRewardCount);
  int32_t id = 0;
  int32_t count = 0;
};

// Carried in a list by the answer to the popup promotion check. The level limits, the time span
// and isShow are separate fields, and nothing in this type combines them into one answer on
// whether to display the popup. A default-made record has isShow false and both times at zero.
struct GmPopUpPromotion {
  QM_RECORD(GmPopUpPromotion);
  int32_t id = 0;
  proto::String imageUrl;
  proto::String bannerUrl;
  proto::String linkUrl;
  int32_t viewPoint = 0;
  int32_t purchaseType = 0;
  int32_t displayTime = 0;
  int32_t productItemId = 0;
  int32_t criteriaRate = 0;
  int32_t criteriaLevel = 0;
  int32_t minLevel = 0;
  int32_t maxLevel = 0;
  int32_t connectType = 0;
  int32_t connectTypeValue = 0;
  int32_t maxBuyCount = 0;
  int64_t startTime = 0;
  int64_t endTime = 0;
  int32_t orderNum = 0;
  int32_t paymentPeriod = 0;
  int32_t usedPayment = 0;
  int32_t paymentCheck = 0;
  bool isShow = false;
  int64_t regTime = 0;
  int64_t modTime = 0;
};

// clang-format off
#define PROMOTION_CONDITION_CONDITION_ID_MEMBERS(X)                           \
  X(NONE, 0) X(onePer1Day, 1) X(onlyOne, 2) X(completeTutorial, 3) X(dDay, 4) \
  X(dailyLoginLoop, 5) X(inviteCount, 6) X(level, 7)
// clang-format on
#define PROMOTION_CONDITION_CONDITION_TYPE_MEMBERS(X) X(promoCond, 0) X(rewardCond, 1)
// One condition of a promotion, held in PromotionMaster's promotionConditions and carrying the
// promotionSeq of its owner. conditionType separates promoCond (0) from rewardCond (1), with
// promoCond as the default. The value is text whichever conditionId is set, so a reader has to
// convert it to suit the condition, for instance to a number for level.
struct PromotionCondition {
  QM_RECORD(PromotionCondition);
  RT_NESTED_ENUM(ConditionId, int32_t, PROMOTION_CONDITION_CONDITION_ID_MEMBERS);
  RT_NESTED_ENUM(ConditionType, int32_t, PROMOTION_CONDITION_CONDITION_TYPE_MEMBERS);
  int32_t promotionSeq = 0;
  PromotionCondition::ConditionId conditionId{};
  PromotionCondition::ConditionType conditionType{};
  proto::String value;
  int64_t regTime = 0;
  int64_t modTime = 0;
  proto::String adminId;
};

// The three lists below number their entries independently, so a value must not be carried from
// one enum to another: dDay is 4 as a ConditionId but 0 as a PromotionType. The ConditionId list
// has the same eight pairs as the one for PromotionCondition, yet makes a separate nested type. A
// new condition has to be added to both lists with the same number to keep them interchangeable.
#define PROMOTION_MASTER_CHECKING_TYPE_MEMBERS(X) X(login, 0) X(count, 1) X(levelUp, 2) X(client, 3)
// clang-format off
#define PROMOTION_MASTER_CONDITION_ID_MEMBERS(X)                              \
  X(NONE, 0) X(onePer1Day, 1) X(onlyOne, 2) X(completeTutorial, 3) X(dDay, 4) \
  X(dailyLoginLoop, 5) X(inviteCount, 6) X(level, 7)
// clang-format on
// clang-format off
#define PROMOTION_MASTER_PROMOTION_TYPE_MEMBERS(X)                                               \
  X(dDay, 0) X(inviteFriend, 1) X(daily, 2) X(tolloEmoticon, 3) X(tolloFeed, 4) X(tolloBadge, 5) \
  X(tolloShare, 6) X(monthly, 7) X(monthlyExtra, 8)
// clang-format on
struct PromotionMaster {
  QM_RECORD(PromotionMaster);
  RT_NESTED_ENUM(CheckingType, int32_t, PROMOTION_MASTER_CHECKING_TYPE_MEMBERS);
  RT_NESTED_ENUM(ConditionId, int32_t, PROMOTION_MASTER_CONDITION_ID_MEMBERS);
  RT_NESTED_ENUM(PromotionType, int32_t, PROMOTION_MASTER_PROMOTION_TYPE_MEMBERS);
  int32_t promotionSeq = 0;
  proto::String title_kor;
  proto::String title_eng;
  proto::String title_jpn;
  proto::String description;
  PromotionMaster::CheckingType checkingType{};
  PromotionMaster::PromotionType promotionType{};
  int64_t startTime = 0;
  int64_t endTime = 0;
  // Defaults to NONE, since that entry is 0. The other two enums of this record have no neutral
  // entry: their zero values are login and dDay, so an unset checkingType or promotionType looks
  // like a real choice.
  PromotionMaster::ConditionId rewardConditionId{};
  int32_t countInfo = 0;
  int64_t regTime = 0;
  int64_t modTime = 0;
  proto::String adminId;
  proto::List<proto::Obj<PromotionCondition>> promotionConditions;
  proto::List<proto::Obj<PromotionReward>> promotionRewards;
  // Holds the same record type as the list above, but reached by a text key. The type does not
  // keep the two in step, so code that changes one has to consider the other.
  proto::Map<std::string, proto::Obj<PromotionReward>> promotionRewardMap;
};

// A reward is described in two forms: the single rewardItemId and rewardAmount are numbers, while
// the plural item, character and amount fields are text. The plural fields are not lists, so they
// must be parsed before use, and nothing here checks that the ids and amounts hold the same number
// of entries. promotionSeq leads back to the PromotionMaster.
struct PromotionReward {
  QM_RECORD(PromotionReward);
  int32_t seq = 0;
  int32_t promotionSeq = 0;
  proto::String rewardCondition;
  proto::String senderId;
  proto::String mailText;
  int32_t rewardItemId = 0;
  int32_t rewardAmount = 0;
  proto::String rewardItemIds;
  proto::String rewardAmounts;
  proto::String rewardCharIds;
  proto::String rewardCharItemIds;
  proto::String rewardCharAmounts;
  proto::String imageUrl;
  proto::String title_kor;
  proto::String title_eng;
  proto::String title_jpn;
  int64_t regTime = 0;
  int64_t modTime = 0;
  proto::String adminId;
  proto::String tolloAdminKey;
  proto::String tolloEventCode;
  bool effect = false;
};

struct SeasonShopSet {
  QM_RECORD(SeasonShopSet);
  int32_t seasonSetId = 0;
  int32_t setItemType = 0;
  int32_t saleRate = 0;
  int32_t iconTag = 0;
  int32_t sortIndex = 0;
};

struct UserNpcShopItem {
  QM_RECORD(UserNpcShopItem);
  int32_t shopId = 0;
  int64_t prevBuyTime = 0;
};

struct UserPresentHistory {
  QM_RECORD(UserPresentHistory);
  int64_t seq = 0;
  int32_t presentShopId = 0;
  proto::String senderId;
  proto::String receiverId;
  proto::String presentMessageId;
  proto::String bonusMessageId;
  proto::String message;
  int64_t regTime = 0;
  int64_t paymentTxId = 0;
};

// A row of what a player received, with the item and amount copied into it, so it can be shown
// without looking up the PromotionReward. promotionType is text here but an enum in
// PromotionMaster, so comparing the two needs the enum's name rather than its number.
struct UserPromotionHistory {
  QM_RECORD(UserPromotionHistory);
  int64_t seq = 0;
  proto::String playerId;
  int32_t promotionSeq = 0;
  int32_t rewardItemId = 0;
  int32_t rewardAmount = 0;
  proto::String rewardCondition;
  proto::String resultText;
  proto::String promotionType;
  int64_t regTime = 0;
};

// The description of a shop set, without its contents. The contents are separate UserShopSetItem
// rows that carry the same shopSetId, and GetSetGoodsRes delivers both as two flat lists, so a
// caller joins them by that id. showSalesDay is off by default, independently of the two sales day
// texts.
struct UserShopSetInfo {
  QM_RECORD(UserShopSetInfo);
  int32_t shopSetId = 0;
  proto::String bannerResName;
  proto::String iconResName;
  proto::String previewResName;
  proto::String name_Kor;
  proto::String name_Eng;
  proto::String name_Jpn;
  proto::String desc_Kor;
  proto::String desc_Eng;
  proto::String desc_Jpn;
  int32_t buyPriceType = 0;
  int32_t buyPriceValue = 0;
  int32_t saleRate = 0;
  int32_t iconTag = 0;
  int32_t sortIndex = 0;
  int64_t startDate = 0;
  int64_t endDate = 0;
  bool showSalesDay = false;
  proto::String salesDayUpperRow;
  proto::String salesDayUnderRow;
};

struct UserShopSetItem {
  QM_RECORD(UserShopSetItem);
  int32_t shopSetItemIndex = 0;
  int32_t shopSetId = 0;
  int32_t itemId = 0;
  int32_t itemValue = 0;
};

// Unlike the money and ticket purchases, this one has no count, and its answer holds a single
// rewardId rather than a list. adBuy has to be set explicitly, as it is false by default.
struct BuyFreeLuckyBoxReq : Req_Orvik {
  QM_REQUEST(BuyFreeLuckyBoxReq, "dovrel_game://v1/luckyBox/buyFree");
  int32_t luckyBoxId = 0;
  int64_t channelNumber = 0;
  int32_t luckyBoxGroupId = 0;
  int32_t fieldId = 0;
  bool adBuy = false;
};

// Names the wanted reward in luckyBoxRewardId, where the other lucky box purchases leave it to the
// answer to tell which reward came out. That is why BuyLuckyBoxGoodsRes has no reward id: the
// caller has to remember the one it asked for.
struct BuyLuckyBoxGoodsReq : Req_Orvik {
  QM_REQUEST(BuyLuckyBoxGoodsReq, "dovrel_game://v1/luckyBox/buyLuckyBoxGoods");
  int32_t luckyBoxId = 0;
  int32_t luckyBoxRewardId = 0;
  int64_t channelNumber = 0;
  int32_t luckyBoxGroupId = 0;
  int32_t fieldId = 0;
};

struct BuyLuckyBoxMoneyReq : Req_Orvik {
  QM_REQUEST(BuyLuckyBoxMoneyReq, "dovrel_game://v1/luckyBox/buyWithMoney");
  int32_t luckyBoxId = 0;
  int32_t count = 0;
  int64_t channelNumber = 0;
  int32_t luckyBoxGroupId = 0;
  int32_t fieldId = 0;
};

// Differs from BuyLuckyBoxMoneyReq by ticketItemId, the item that pays. In both, count starts at 0
// and has to be filled in by the caller; the rewards come back as a list of ids.
struct BuyLuckyBoxTicketReq : Req_Orvik {
  QM_REQUEST(BuyLuckyBoxTicketReq, "dovrel_game://v1/luckyBox/buyWithTicket");
  int32_t ticketItemId = 0;
  int32_t luckyBoxId = 0;
  int32_t count = 0;
  int64_t channelNumber = 0;
  int32_t luckyBoxGroupId = 0;
  int32_t fieldId = 0;
};

struct GetDailyLuckyBoxRewardCountReq : Req_Orvik {
  QM_REQUEST(GetDailyLuckyBoxRewardCountReq, "dovrel_game://v1/luckyBox/dailyRewardCount/get");
  int32_t luckyBoxId = 0;
};

struct GetLuckyBoxReq : Req_Orvik {
  QM_REQUEST(GetLuckyBoxReq, "dovrel_game://v1/luckyBox/get/luckybox");
};

struct GetAttachedBenefitReq : Req_Orvik {
  QM_REQUEST(GetAttachedBenefitReq, "dovrel_game://v1/messageBox/getAttachedBenefit");
  proto::String messageId;
  int32_t itemId = 0;
  int32_t amount = 0;
};

// The batch form of GetAttachedBenefitReq, with the three single values turned into three separate
// lists. Nothing in the type ties their lengths together, so the caller has to fill them side by
// side: two messages need two entries in each list if item and amount are given for both.
struct GetAttachedBenefitsReq : Req_Orvik {
  QM_REQUEST(GetAttachedBenefitsReq, "dovrel_game://v1/messageBox/getAttachedBenefits");
  proto::List<proto::String> messageIds;
  proto::List<int32_t> itemIds;
  proto::List<int32_t> amounts;
};

struct CheckInGamePromotionReq : Req_Orvik {
  QM_REQUEST(CheckInGamePromotionReq, "dovrel_game://v1/promotion/checkInGamePromotion");
};

struct CheckInGamePopupPromotionReq : Req_Orvik {
  QM_REQUEST(CheckInGamePopupPromotionReq, "dovrel_game://v1/promotion/checkInPopupPromotion");
};

struct CheckWelcomeEventPromotionReq : Req_Orvik {
  QM_REQUEST(CheckWelcomeEventPromotionReq,
             "dovrel_game://v1/promotion/checkWelcomeEventPromotion");
};

struct GetInviteFriendPromotionReq : Req_Orvik {
  QM_REQUEST(GetInviteFriendPromotionReq, "dovrel_game://v1/promotion/getInviteFriendPromotion");
};

// clang-format off
#define GET_TODAY_IN_GAME_PROMOTIONS_REQ_TYPE_MEMBERS(X)                \
  X(tolloBadge, 0) X(tolloFeed, 1) X(tolloShare, 2) X(tolloEmoticon, 3)
// clang-format on
struct GetTodayInGamePromotionsReq : Req_Orvik {
  QM_REQUEST(GetTodayInGamePromotionsReq, "dovrel_game://v1/promotion/getTodayInGamePromotions");
  RT_NESTED_ENUM(Type, int32_t, GET_TODAY_IN_GAME_PROMOTIONS_REQ_TYPE_MEMBERS);
  // The entries are text, although the enum above lists the kinds. The distinction matters because
  // the numbers differ from those of PromotionMaster::PromotionType: tolloBadge is 0 here and 5
  // there, and tolloFeed is 1 here and 4 there, while tolloEmoticon happens to be 3 in both. Match
  // the returned promotions by name, not by number.
  proto::List<proto::String> types;
};

struct GetWelcomeEventPromotionReq : Req_Orvik {
  QM_REQUEST(GetWelcomeEventPromotionReq, "dovrel_game://v1/promotion/getWelcomeEventPromotion");
};

struct BuyCashGoodsReq : Req_Orvik {
  QM_REQUEST(BuyCashGoodsReq, "dovrel_game://v1/shop/buy/cashGoods");
  int32_t shopId = 0;
  int32_t itemValue = 0;
  int64_t totalItemPrice = 0;
};

// A purchase made in the device's store, handed to the server with the store's receipt. The
// server checks the receipt before it delivers, and answers as for a cash-shop purchase
// (VerifyStoreReceiptRes): the wallet and the items the product brought. Delivering a transaction
// twice leaves the wallet as the first delivery did.
struct VerifyStoreReceiptReq : Req_Orvik {
  QM_REQUEST(VerifyStoreReceiptReq, "dovrel_game://v1/shop/buy/storeReceipt");
  int32_t cashId = 0;
  proto::String productId;
  proto::String transactionId;
  proto::String receipt;
};

struct ContinuousBuyGoodsReq : Req_Orvik {
  QM_REQUEST(ContinuousBuyGoodsReq, "dovrel_game://v1/shop/buy/continuous");
  proto::List<proto::Obj<ContinuousBuyGoods>> continuousBuyGoodsList;
};

struct BuyFieldReq : Req_Orvik {
  QM_REQUEST(BuyFieldReq, "dovrel_game://v1/shop/buy/field");
  int32_t shopId = 0;
  int32_t fieldId = 0;
  int64_t totalFieldPrice = 0;
};

// One request serves both plain purchases and items placed directly on a field, so the zone,
// parent, position and flip fields are present in either case and stay zero or false when left
// alone. Zero is also an ordinary coordinate, so posX and posY alone do not tell whether a
// placement was meant.
struct BuyGoodsReq : Req_Orvik {
  QM_REQUEST(BuyGoodsReq, "dovrel_game://v1/shop/buy/goods2");
  int32_t shopId = 0;
  int32_t itemId = 0;
  int32_t itemValue = 0;
  int64_t totalItemPrice = 0;
  int32_t zoneSeq = 0;
  int64_t parentId = 0;
  int32_t posX = 0;
  int32_t posY = 0;
  bool isFlip = false;
  int32_t buyPlaceType = 0;
  int32_t shopSetId = 0;
  int32_t popupPromotionId = 0;
};

struct BuyPresentGoodsReq : Req_Orvik {
  QM_REQUEST(BuyPresentGoodsReq, "dovrel_game://v1/shop/buy/present");
  int32_t presentShopId = 0;
  proto::String receiverId;
  proto::String presentMessage;
};

// Sends the chosen entries together with one price type and one price for the whole list, not a
// price per entry. BuySetGoodsReq, by contrast, sends just the set id and no price.
struct BuySeasonShopSetItemsReq : Req_Orvik {
  QM_REQUEST(BuySeasonShopSetItemsReq, "dovrel_game://v1/shop/buy/seasonshopSetItems");
  proto::List<int32_t> setItemIdList;
  int32_t priceType = 0;
  int64_t priceValue = 0;
};

struct BuySetGoodsReq : Req_Orvik {
  QM_REQUEST(BuySetGoodsReq, "dovrel_game://v1/shop/buy/setgoods");
  int32_t shopSetId = 0;
};

struct GetGoodsDiscountRateReq : Req_Orvik {
  QM_REQUEST(GetGoodsDiscountRateReq, "dovrel_game://v1/shop/get/goodsDiscountRate");
};

struct GetNpcShopGoodsReq : Req_Orvik {
  QM_REQUEST(GetNpcShopGoodsReq, "dovrel_game://v1/shop/get/npcshopgoods");
  bool isForceUpdate = false;
};

struct GetPresentHistoryReq : Req_Orvik {
  QM_REQUEST(GetPresentHistoryReq, "dovrel_game://v1/shop/get/presentHistories");
  int32_t offset = 0;
  int32_t limit = 0;
};

struct GetSaleGroupReq : Req_Orvik {
  QM_REQUEST(GetSaleGroupReq, "dovrel_game://v1/shop/get/salegroup");
};

struct GetSeasonShopSetReq : Req_Orvik {
  QM_REQUEST(GetSeasonShopSetReq, "dovrel_game://v1/shop/get/seasonshopset");
};

struct GetSetGoodsReq : Req_Orvik {
  QM_REQUEST(GetSetGoodsReq, "dovrel_game://v1/shop/get/setgoods");
};

// Items are sold in two forms. Unique ones are listed by a 64-bit id, one entry per piece; stacked
// ones are a map from a 32-bit key to an amount, so three pieces of item 12 are the one entry 12
// to 3 and a key cannot appear twice. The answer has the same two members, so the caller can take
// the sold items from it.
struct SellItemReq : Req_Orvik {
  QM_REQUEST(SellItemReq, "dovrel_game://v1/shop/sell/item");
  proto::List<int64_t> sellUniqItems;
  proto::Map<int32_t, int32_t> sellStackItems;
};

struct SetStockTimeOfNpcShopReq : Req_Orvik {
  QM_REQUEST(SetStockTimeOfNpcShopReq, "dovrel_game://v1/shop/set/stocktime");
  int32_t shopId = 0;
};

struct BuyCashGoodsRes : Res_Orvik {
  QM_RESPONSE(BuyCashGoodsRes);
  int32_t shopId = 0;
  int32_t itemId = 0;
  proto::Obj<UserMoney> userMoney;
  // ModifiedInfo is keyed by 32 bits for stacked items and by 64 bits for dressroom items, the
  // same split as in SellItemReq. Keep the widths apart, as a dressroom key need not fit in 32
  // bits.
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> modifiedStackItems;
  proto::Obj<ModifiedInfo<int64_t, UserDressroomItem>> modifiedDressroomItems;
};

// The delivery of a store purchase: what a cash-shop purchase answers.
struct VerifyStoreReceiptRes : BuyCashGoodsRes {
  // The wallet and both item changes come from the base, so code that takes a BuyCashGoodsRes can
  // handle this answer too. The base must stay defined above this type, and a member added there
  // also becomes part of this answer.
  QM_RESPONSE(VerifyStoreReceiptRes);
};

struct BuyFieldRes : Res_Orvik {
  QM_RESPONSE(BuyFieldRes);
  int32_t shopId = 0;
  int32_t fieldId = 0;
  proto::Obj<UserMoney> userMoney;
  proto::Obj<UserField> field;
  proto::List<proto::Obj<UserZone>> zones;
};

struct BuyFreeLuckyBoxRes : Res_Orvik {
  QM_RESPONSE(BuyFreeLuckyBoxRes);
  proto::Obj<UserLuckyBoxInfo> userLuckyBoxInfo;
  proto::Obj<UserMoney> money;
  int32_t rewardId = 0;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> stackItemInventory;
  proto::Obj<ModifiedInfo<int64_t, UserDressroomItem>> dressroomItem;
};

// A single purchase answers with at most one record of each kind, as plain objects rather than the
// ModifiedInfo used by the cash and lucky box answers. Which of them is filled depends on what was
// bought, so check each one before use.
struct BuyGoodsRes : Res_Orvik {
  QM_RESPONSE(BuyGoodsRes);
  int32_t shopId = 0;
  proto::Obj<UserMoney> money;
  proto::Obj<DecoInfo> decoInfo;
  proto::Obj<UserNpcShopItem> npcShopItem;
  proto::Obj<UserStackItem> stackItemInventory;
  proto::Obj<UserDressroomItem> dressroomItem;
  proto::Obj<UserFieldObject> fieldObject;
  proto::String reason;
  proto::Obj<UserPetInfo> addedUserPetInfo;
};

struct BuyLuckyBoxGoodsRes : Res_Orvik {
  QM_RESPONSE(BuyLuckyBoxGoodsRes);
  proto::Obj<UserMoney> money;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> stackItemInventory;
  proto::Obj<ModifiedInfo<int64_t, UserDressroomItem>> dressroomItem;
};

struct BuyLuckyBoxMoneyRes : Res_Orvik {
  QM_RESPONSE(BuyLuckyBoxMoneyRes);
  proto::Obj<UserMoney> money;
  proto::List<int32_t> rewardIds;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> stackItemInventory;
  proto::Obj<ModifiedInfo<int64_t, UserDressroomItem>> dressroomItem;
};

// Has the same members as BuyLuckyBoxMoneyRes but is an unrelated type, so a change to one answer
// does not reach the other. The list of reward ids allows for a request with a count above one.
struct BuyLuckyBoxTicketRes : Res_Orvik {
  QM_RESPONSE(BuyLuckyBoxTicketRes);
  proto::Obj<UserMoney> money;
  proto::List<int32_t> rewardIds;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> stackItemInventory;
  proto::Obj<ModifiedInfo<int64_t, UserDressroomItem>> dressroomItem;
};

struct BuyPresentGoodsRes : Res_Orvik {
  QM_RESPONSE(BuyPresentGoodsRes);
  int32_t presentShopId = 0;
  proto::Obj<UserMoney> userMoney;
};

struct BuySeasonShopSetItemsRes : Res_Orvik {
  QM_RESPONSE(BuySeasonShopSetItemsRes);
  proto::List<proto::Obj<UserStackItem>> userStackItems;
  proto::List<proto::Obj<UserDressroomItem>> userDressroomItems;
  proto::Obj<UserMoney> money;
};

struct BuySetGoodsRes : Res_Orvik {
  QM_RESPONSE(BuySetGoodsRes);
  proto::List<proto::Obj<UserStackItem>> inventoryItems;
  proto::List<proto::Obj<UserDressroomItem>> dressroomItems;
  proto::Obj<UserMoney> money;
};

// The name is spelled differently from that of CheckInGamePopupPromotionReq, so a search for the
// request's stem does not find this answer.
struct CheckInGamePoupPromotionRes : Res_Orvik {
  QM_RESPONSE(CheckInGamePoupPromotionRes);
  proto::List<proto::Obj<GmPopUpPromotion>> promotions;
};

struct CheckInGamePromotionRes : Res_Orvik {
  QM_RESPONSE(CheckInGamePromotionRes);
  int32_t month = 0;
  proto::List<proto::Obj<UserPromotionHistory>> rewards;
  proto::List<proto::Obj<UserPromotionHistory>> dailyRewardHistory;
  // The value is a list, so one key can stand for several rewards. It describes what can be
  // received, while the two lists above hold UserPromotionHistory rows of what was received; keep
  // the two apart when building a calendar.
  proto::Map<int32_t, proto::List<proto::Obj<PromotionReward>>> dailyRewardMaster;
};

struct CheckWelcomeEventPromotionRes : Res_Orvik {
  QM_RESPONSE(CheckWelcomeEventPromotionRes);
  proto::List<proto::Obj<UserPromotionHistory>> rewards;
};

struct ContinuousBuyGoodsRes : Res_Orvik {
  QM_RESPONSE(ContinuousBuyGoodsRes);
  proto::Obj<UserMoney> money;
  proto::Obj<DecoInfo> decoInfo;
  proto::List<proto::Obj<UserFieldObject>> fieldObjectList;
};

struct GetAttachedBenefitRes : Res_Orvik {
  QM_RESPONSE(GetAttachedBenefitRes);
  proto::Obj<AttachedBenefit> attachedBenefit;
  proto::Obj<UserMoney> userMoney;
  int64_t userExp = 0;
  int32_t userLevel = 0;
  proto::Map<int32_t, proto::Obj<UserStackItem>> additionalUserStackItem;
  proto::Map<int64_t, proto::Obj<UserDressroomItem>> additionalUserDressroomItem;
};

// One message can fail while others succeed, so the outcome is per message: each AttachedBenefit
// carries its own state, and failedMessageIds lists failures apart from them. The wallet,
// experience and level appear once for the whole batch, as do the added items, which are maps by
// item key.
struct GetAttachedBenefitsRes : Res_Orvik {
  QM_RESPONSE(GetAttachedBenefitsRes);
  proto::List<proto::Obj<AttachedBenefit>> attachedBenefits;
  proto::List<proto::String> failedMessageIds;
  proto::Obj<UserMoney> userMoney;
  int64_t userExp = 0;
  int32_t userLevel = 0;
  proto::Map<int32_t, proto::Obj<UserStackItem>> additionalUserStackItem;
  proto::Map<int64_t, proto::Obj<UserDressroomItem>> additionalUserDressroomItem;
};

struct GetDailyLuckyBoxRewardCountRes : Res_Orvik {
  QM_RESPONSE(GetDailyLuckyBoxRewardCountRes);
  proto::Map<int32_t, proto::Obj<GmDailyLuckyBoxRewardCount>> rewardCounts;
};

struct GetGoodsDiscountRateRes : Res_Orvik {
  QM_RESPONSE(GetGoodsDiscountRateRes);
  proto::Map<int32_t, int32_t> goodsDiscountRateInfo;
};

struct GetInviteFriendPromotionRes : Res_Orvik {
  QM_RESPONSE(GetInviteFriendPromotionRes);
  proto::List<proto::Obj<PromotionReward>> inviteFriendRewardMaster;
  int64_t invitingCount = 0;
};

// The boxes and the player's own state for them arrive separately: the boxes as a list, the state
// as a map with a 32-bit key. A box may have no entry in the map, so look the key up before using
// the result.
struct GetLuckyBoxRes : Res_Orvik {
  QM_RESPONSE(GetLuckyBoxRes);
  proto::List<proto::Obj<LuckyBox>> luckyBoxes;
  proto::Map<int32_t, proto::Obj<UserLuckyBoxInfo>> userLuckyBoxInfos;
};

struct GetNpcShopGoodsRes : Res_Orvik {
  QM_RESPONSE(GetNpcShopGoodsRes);
  proto::Obj<UserMoney> money;
  proto::List<proto::Obj<UserNpcShopItem>> npcShopItems;
};

// The rows carry player ids only; the profiles to show beside them travel in a map, so a receiver
// found in several rows needs just one profile. The offset and limit of the request are not
// repeated, so the caller has to remember which page it asked for.
struct GetPresentHistoryRes : Res_Orvik {
  QM_RESPONSE(GetPresentHistoryRes);
  proto::List<proto::Obj<UserPresentHistory>> histories;
  proto::Map<std::string, proto::Obj<UserBriefProfile>> receiverProfileInfo;
};

struct GetSaleGroupRes : Res_Orvik {
  QM_RESPONSE(GetSaleGroupRes);
  int32_t cashGoodsSaleGroup = 0;
  int32_t presentShopSaleGroup = 0;
};

struct GetSeasonShopSetRes : Res_Orvik {
  QM_RESPONSE(GetSeasonShopSetRes);
  proto::List<proto::Obj<SeasonShopSet>> seasonShopSetList;
};

struct GetSetGoodsRes : Res_Orvik {
  QM_RESPONSE(GetSetGoodsRes);
  proto::List<proto::Obj<UserShopSetItem>> shopSetItems;
  proto::List<proto::Obj<UserShopSetInfo>> shopSetInfos;
};

struct GetTodayInGamePromotionsRes : Res_Orvik {
  QM_RESPONSE(GetTodayInGamePromotionsRes);
  proto::List<proto::Obj<PromotionMaster>> promotionMasters;
  proto::List<proto::Obj<UserPromotionHistory>> userPromotionHistories;
};

// lastRewardCondition is text, like rewardCondition in the reward and history records, so it can
// be compared with them directly. As text it does not order like a number: "10" sorts before "9".
struct GetWelcomeEventPromotionRes : Res_Orvik {
  QM_RESPONSE(GetWelcomeEventPromotionRes);
  proto::List<proto::Obj<UserPromotionHistory>> dailyRewardHistory;
  proto::String lastRewardCondition;
  proto::List<proto::Obj<PromotionReward>> promotionRewards;
};

struct SellItemRes : Res_Orvik {
  QM_RESPONSE(SellItemRes);
  proto::Obj<UserMoney> money;
  proto::List<int64_t> sellUniqItems;
  proto::Map<int32_t, int32_t> sellStackItems;
};

struct SetStockTimeOfNpcShopRes : Res_Orvik {
  QM_RESPONSE(SetStockTimeOfNpcShopRes);
  proto::Obj<UserMoney> money;
  // The request calls this value shopId. The buyTime below has the same 64-bit form as prevBuyTime
  // in UserNpcShopItem, the record kept per shop.
  int32_t npcShopId = 0;
  int64_t buyTime = 0;
};
