// Part A of the protocol catalogue through its declarations: every class is registered under its
// name, requests carry their endpoints, each request has its response class, and every class
// filled through its description survives writing and reading back, compared member by member.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "network/json/qm_deep_copy.h"
#include "network/json/qm_net_function.h"
#include "network/messages/account_messages.h"
#include "network/messages/orvik_envelope.h"
#include "platform/ov_json.h"
#include "round_trip_check.h"
#include "runtime/base/members.h"

namespace {

using Quenmar::Network::CompareObject;
using Quenmar::Network::QmNetFunction;

// Lists protocol classes by name and checks the runtime type registry, the request endpoints and
// the JSON conversion against those lists. The lists feed two routes: AllNames flattens them
// through kGroups for the tests that look at the whole catalogue at once, while the parameterised
// fixture takes one group at a time for the write-and-read-back check. Classes are reached by
// string through rt::FindType or rt::CreateInstance, so a name here must match the registered
// spelling exactly. The suffixes Req and Res decide which family a name belongs to; any other
// ending makes it a plain record.
const std::vector<const char*> kSharedRecords = {"AddingUserItemResult",
                                                 "ChangingMoneyInfo",
                                                 "CommonUserRequest",
                                                 "GivenReward",
                                                 "GmHabSeasonRecord",
                                                 "GmVoySeasonRecord",
                                                 "LevelUpInfo",
                                                 "LuckyBox",
                                                 "Reason",
                                                 "RequestBoardHotTime",
                                                 "ResourceResult",
                                                 "Reward",
                                                 "UserAchievement",
                                                 "UserAchievementInfo",
                                                 "UserCollectionBookItem",
                                                 "UserDailyMission",
                                                 "UserDailyMissionInfo",
                                                 "UserDailyMissionStep",
                                                 "UserItem",
                                                 "UserDressroomItem",
                                                 "UserHabExpedition",
                                                 "UserHabSeasonRecord",
                                                 "UserItemConsumingBuff",
                                                 "UserLuckyBoxInfo",
                                                 "UserMarketSale",
                                                 "UserMoney",
                                                 "UserNpcRequest",
                                                 "UserPlayerRequest",
                                                 "UserPopupPromotion",
                                                 "UserQuest",
                                                 "UserQuestRewardExtra",
                                                 "UserQuestStep",
                                                 "UserStackItem",
                                                 "UserVoyExpedition",
                                                 "UserVoySeasonRecord"};

// These 16 names carry neither suffix, so the catalogue test requires that none of them derives
// from Req_Orvik or Res_Orvik. A name with an Ex ending, such as UserZoneEx beside UserZone, is a
// separate class and needs its own entry, because the lookup is by whole name and one entry does
// not cover the other.
const std::vector<const char*> kHomeRecords = {"DecoInfo",
                                               "UserAvatar",
                                               "UserFarmData",
                                               "UserFarmSlotData",
                                               "UserField",
                                               "UserFieldData",
                                               "UserFieldObject",
                                               "UserFoodTable",
                                               "UserFoodTableEx",
                                               "UserGFInfo",
                                               "UserHarvestFriendHeart",
                                               "UserInviteNpcFood",
                                               "UserPetInfo",
                                               "UserReservedFarmingData",
                                               "UserZone",
                                               "UserZoneEx"};

// Base and derived records are both listed: UserProfile derives from UserBriefProfile, and each
// gets its own round trip. The order of entries has no effect on the results, since the checks
// look classes up by name or compare sets and counts.
const std::vector<const char*> kSocialRecords = {"ReadingHistory",
                                                 "ArticleSubscription",
                                                 "Article",
                                                 "BriefPlayer",
                                                 "Comment",
                                                 "FriendInfo",
                                                 "GameFeed",
                                                 "GuestBook",
                                                 "GuildMember",
                                                 "PlayerNotice",
                                                 "SocialCounts",
                                                 "UserBriefProfile",
                                                 "UserGreeting",
                                                 "UserProfile",
                                                 "OrvikSocialContents",
                                                 "OrvikSocialEntity"};

// Eight records come first, then six requests and their six responses. The three kinds may be
// mixed in one list because the tests sort them by suffix, not by position. Adding a request here
// also means adding its response and raising the count of its prefix in kEndpointsByPrefix, or the
// totals stop agreeing.
const std::vector<const char*> kLoginMessages = {
    "GmAdminCode",        "LoadingArticle",     "LoadingImage",
    "PeriodicEvent",      "SimpleNotice",       "UserGameData",
    "UserInfo",           "UserTolloIds",       "GetImageUploadUrlReq",
    "GetLoadingImageReq", "GetSimpleNoticeReq", "GoBackgroundReq",
    "Login2Req",          "LoginExtraReq",      "GetImageUploadUrlRes",
    "GetLoadingImageRes", "GetSimpleNoticeRes", "GoBackgroundRes",
    "Login2Res",          "LoginExtraRes"};

// This group has 31 requests but 30 responses. The gap is SetPresentAllowTypeReq, which is
// answered by the base class Res_Orvik, and that class is not listed. RewardTutorialReq is the
// other special entry: it has a response class of its own but an empty endpoint, so the endpoint
// count has to allow for it separately.
const std::vector<const char*> kAccountMessages = {"UserEtcData",
                                                   "RewardTutorialReq",
                                                   "LinkTolloAccountReq",
                                                   "ChangeNicknameReq",
                                                   "CreateUserReq",
                                                   "ExpandDressroomReq",
                                                   "ResetDailyUserGameDataReq",
                                                   "GetEtcDataReq",
                                                   "GetEtcDataMapReq",
                                                   "GetEtcDatumReq",
                                                   "GetGreetingsReq",
                                                   "GetLastLoginInfoReq",
                                                   "GetUserCollectionBookItemReq",
                                                   "GetUserMarketUseLimitCountReq",
                                                   "GetGFInfosReq",
                                                   "LeaveReq",
                                                   "ChangeMainProfileImageReq",
                                                   "CheckNicknameReq",
                                                   "DeleteProfileImageReq",
                                                   "GetProfileReq",
                                                   "SetProfileReq",
                                                   "SetProfileImageReq",
                                                   "UpdateTolloAccountReq",
                                                   "RemoveEtcDataReq",
                                                   "ReplaceEtcDataReq",
                                                   "SetEtcDataReq",
                                                   "SetEtcDatumReq",
                                                   "SetGreetingReq",
                                                   "SetGreetingsReq",
                                                   "SetPresentAllowTypeReq",
                                                   "ExpandStackItemInventoryReq",
                                                   "SaveTutorialReq",
                                                   "ChangeMainProfileImageRes",
                                                   "ChangeNicknameRes",
                                                   "CheckNicknameRes",
                                                   "CreateUserRes",
                                                   "DeleteProfileImageRes",
                                                   "ExpandDressroomRes",
                                                   "ExpandStackItemInventoryRes",
                                                   "GetEtcDataMapRes",
                                                   "GetEtcDataRes",
                                                   "GetEtcDatumRes",
                                                   "GetGFInfosRes",
                                                   "GetGreetingsRes",
                                                   "GetLastLoginInfoRes",
                                                   "GetProfileRes",
                                                   "GetUserCollectionBookItemRes",
                                                   "GetUserMarketUseLimitCountRes",
                                                   "LeaveRes",
                                                   "LinkTolloAccountRes",
                                                   "RemoveEtcDataRes",
                                                   "ReplaceEtcDataRes",
                                                   "ResetDailyUserGameDataRes",
                                                   "RewardTutorialRes",
                                                   "SaveTutorialRes",
                                                   "SetEtcDataRes",
                                                   "SetEtcDatumRes",
                                                   "SetGreetingRes",
                                                   "SetGreetingsRes",
                                                   "SetProfileImageRes",
                                                   "SetProfileRes",
                                                   "UpdateTolloAccountRes"};

// Holds 13 records, 29 requests and 29 responses. CheckInGamePoupPromotionRes is spelled
// differently from its request, CheckInGamePopupPromotionReq. The string is a lookup key, so
// changing it here alone would make FindType miss the class, and the pairing test carries the same
// spelling in its table of exceptions.
const std::vector<const char*> kShopMessages = {"AttachedBenefit",
                                                "ContinuousBuyGoods",
                                                "GmDailyLuckyBoxRewardCount",
                                                "GmPopUpPromotion",
                                                "PromotionCondition",
                                                "PromotionMaster",
                                                "PromotionReward",
                                                "SeasonShopSet",
                                                "UserNpcShopItem",
                                                "UserPresentHistory",
                                                "UserPromotionHistory",
                                                "UserShopSetInfo",
                                                "UserShopSetItem",
                                                "BuyFreeLuckyBoxReq",
                                                "BuyLuckyBoxGoodsReq",
                                                "BuyLuckyBoxMoneyReq",
                                                "BuyLuckyBoxTicketReq",
                                                "GetDailyLuckyBoxRewardCountReq",
                                                "GetLuckyBoxReq",
                                                "GetAttachedBenefitReq",
                                                "GetAttachedBenefitsReq",
                                                "CheckInGamePromotionReq",
                                                "CheckInGamePopupPromotionReq",
                                                "CheckWelcomeEventPromotionReq",
                                                "GetInviteFriendPromotionReq",
                                                "GetTodayInGamePromotionsReq",
                                                "GetWelcomeEventPromotionReq",
                                                "BuyCashGoodsReq",
                                                "ContinuousBuyGoodsReq",
                                                "BuyFieldReq",
                                                "BuyGoodsReq",
                                                "BuyPresentGoodsReq",
                                                "BuySeasonShopSetItemsReq",
                                                "BuySetGoodsReq",
                                                "GetGoodsDiscountRateReq",
                                                "GetNpcShopGoodsReq",
                                                "GetPresentHistoryReq",
                                                "GetSaleGroupReq",
                                                "GetSeasonShopSetReq",
                                                "GetSetGoodsReq",
                                                "SellItemReq",
                                                "SetStockTimeOfNpcShopReq",
                                                "BuyCashGoodsRes",
                                                "BuyFieldRes",
                                                "BuyFreeLuckyBoxRes",
                                                "BuyGoodsRes",
                                                "BuyLuckyBoxGoodsRes",
                                                "BuyLuckyBoxMoneyRes",
                                                "BuyLuckyBoxTicketRes",
                                                "BuyPresentGoodsRes",
                                                "BuySeasonShopSetItemsRes",
                                                "BuySetGoodsRes",
                                                "CheckInGamePoupPromotionRes",
                                                "CheckInGamePromotionRes",
                                                "CheckWelcomeEventPromotionRes",
                                                "ContinuousBuyGoodsRes",
                                                "GetAttachedBenefitRes",
                                                "GetAttachedBenefitsRes",
                                                "GetDailyLuckyBoxRewardCountRes",
                                                "GetGoodsDiscountRateRes",
                                                "GetInviteFriendPromotionRes",
                                                "GetLuckyBoxRes",
                                                "GetNpcShopGoodsRes",
                                                "GetPresentHistoryRes",
                                                "GetSaleGroupRes",
                                                "GetSeasonShopSetRes",
                                                "GetSetGoodsRes",
                                                "GetTodayInGamePromotionsRes",
                                                "GetWelcomeEventPromotionRes",
                                                "SellItemRes",
                                                "SetStockTimeOfNpcShopRes"};

// One record, then 23 requests and 23 responses. Names such as GetMyRequestsReq contain the word
// Request in the middle, which does not matter: the family is read from the last three letters
// alone.
const std::vector<const char*> kMarketMessages = {"SaleSummaryInfo",
                                                  "BuySaleReq",
                                                  "CancelMySaleReq",
                                                  "CompleteSaleReq",
                                                  "ExpandSaleTableReq",
                                                  "GetMySalesReq",
                                                  "GetRecentMarketSaleSummaryReq",
                                                  "GetSalesByItemIdReq",
                                                  "RegisterSaleReq",
                                                  "SearchSaleSummaryReq",
                                                  "AccomplishUserNpcRequestReq",
                                                  "AccomplishUserPlayerRequestReq",
                                                  "CancelUserPlayerRequestReq",
                                                  "GetMyRequestsReq",
                                                  "GetRecentRequestSummaryReq",
                                                  "GetRequestBoardHotTimeReq",
                                                  "GetSquareRequestsReq",
                                                  "GiveUpAllRequestReq",
                                                  "GiveUpUserNpcRequestReq",
                                                  "GiveUpUserPlayerRequestReq",
                                                  "RegisterUserPlayerRequestReq",
                                                  "ResetUserNpcRequestReq",
                                                  "ResetUserPlayerRequestReq",
                                                  "SetShareTimeUserPlayerRequestReq",
                                                  "AccomplishUserNpcRequestRes",
                                                  "AccomplishUserPlayerRequestRes",
                                                  "BuySaleRes",
                                                  "CancelMySaleRes",
                                                  "CancelUserPlayerRequestRes",
                                                  "CompleteSaleRes",
                                                  "ExpandSaleTableRes",
                                                  "GetMyRequestsRes",
                                                  "GetMySalesRes",
                                                  "GetRecentMarketSaleSummaryRes",
                                                  "GetRecentRequestSummaryRes",
                                                  "GetRequestBoardHotTimeRes",
                                                  "GetSalesByItemIdRes",
                                                  "GetSquareRequestsRes",
                                                  "GiveUpAllRequestRes",
                                                  "GiveUpUserNpcRequestRes",
                                                  "GiveUpUserPlayerRequestRes",
                                                  "RegisterSaleRes",
                                                  "RegisterUserPlayerRequestRes",
                                                  "ResetUserNpcRequestRes",
                                                  "ResetUserPlayerRequestRes",
                                                  "SearchSaleSummaryRes",
                                                  "SetShareTimeUserPlayerRequestRes"};

// One record, 21 requests and 21 responses. CompleteQuestRewardextraReq has a small "e" in "extra"
// while CompleteQuestRewardExtraRes has a capital one. Name comparison is case-sensitive, so
// swapping the suffix does not lead from one to the other and the pairing test maps them by hand.
const std::vector<const char*> kQuestMessages = {"RankedUserInfo",
                                                 "FinishAchievementReq",
                                                 "GetAchievementReq",
                                                 "CompleteHabExpeditionReq",
                                                 "GoHabExpeditionReq",
                                                 "GetHabEPointRankReq",
                                                 "GetGmHabSeasonRecordReq",
                                                 "GiveHabSeasonRewardReq",
                                                 "GetTodayMissionReq",
                                                 "ReceiveCompleteMissionRewardReq",
                                                 "ReceiveEachMissionRewardReq",
                                                 "CompleteQuestRewardextraReq",
                                                 "CompleteQuestStepUsingMoneyReq",
                                                 "DoQuestReq",
                                                 "FinishQuestReq",
                                                 "ReadQuestReq",
                                                 "ResetQuestReq",
                                                 "CompleteVoyExpeditionReq",
                                                 "GoVoyExpeditionReq",
                                                 "GetVoyEPointRankReq",
                                                 "GetGmVoySeasonRecordReq",
                                                 "GiveVoySeasonRewardReq",
                                                 "CompleteHabExpeditionRes",
                                                 "CompleteQuestRewardExtraRes",
                                                 "CompleteQuestStepUsingMoneyRes",
                                                 "CompleteVoyExpeditionRes",
                                                 "DoQuestRes",
                                                 "FinishAchievementRes",
                                                 "FinishQuestRes",
                                                 "GetAchievementRes",
                                                 "GetGmHabSeasonRecordRes",
                                                 "GetGmVoySeasonRecordRes",
                                                 "GetHabEPointRankRes",
                                                 "GetTodayMissionRes",
                                                 "GetVoyEPointRankRes",
                                                 "GiveHabSeasonRewardRes",
                                                 "GiveVoySeasonRewardRes",
                                                 "GoHabExpeditionRes",
                                                 "GoVoyExpeditionRes",
                                                 "ReadQuestRes",
                                                 "ReceiveCompleteMissionRewardRes",
                                                 "ReceiveEachMissionRewardRes",
                                                 "ResetQuestRes"};

// The largest group, with seven records, 37 requests and 37 responses. Several names differ by a
// short tail, such as PutAwayEmptyPlateReq and PutAwayEmptyPlateListReq. If one were entered twice
// in place of the other, the distinct-name count would show the repeat, and the pairing test would
// notice a response left without its request.
const std::vector<const char*> kFieldMessages = {"HarvestFarmObject",
                                                 "ItemEntry",
                                                 "SelectedFarmObject",
                                                 "SetPasswordFoodObject",
                                                 "UsedAmpouleFarmObject",
                                                 "UserFieldObjectEx",
                                                 "ZoneSkinInfo",
                                                 "FieldEditReq",
                                                 "CompleteFarmingObjectReq",
                                                 "HarvestFarmedObjectReq",
                                                 "SelectFarmObjectReq",
                                                 "UseAmpouleFarmObjectReq",
                                                 "CompleteReservedFarmingObjectReq",
                                                 "HarvestFarmedObjectWithReservationReq",
                                                 "SelectFarmObjectWithReservationReq",
                                                 "ExpandFarmSlotSizeReq",
                                                 "UseAmpouleFarmObjectWithReservationReq",
                                                 "BuyInviteNpcFoodCoolTimeReq",
                                                 "EatFoodReq",
                                                 "InviteNpcFoodReq",
                                                 "ReleaseFoodPasswordReq",
                                                 "SetFoodPasswordReq",
                                                 "PutAwayEmptyPlateReq",
                                                 "PutAwayEmptyPlateListReq",
                                                 "PutAwayRemainedFoodReq",
                                                 "GetFoodInfoReq",
                                                 "GetFoodInfosReq",
                                                 "HarvestHeartReq",
                                                 "FieldNameChangeReq",
                                                 "CraftItemReq",
                                                 "BeginUpgradeFieldObjectReq",
                                                 "CompleteUpgradeFieldObjectReq",
                                                 "CraftItemVisitedReq",
                                                 "GetFieldObjectListReq",
                                                 "FieldUpgradeReq",
                                                 "OpenZoneReq",
                                                 "SwapZoneReq",
                                                 "ItemChangeColorReq",
                                                 "DisplayItemBuffExpiredReq",
                                                 "ExchangeItemReq",
                                                 "OpenRandomBoxReq",
                                                 "RemoveItemBuffReq",
                                                 "SelectBoxReq",
                                                 "UseItemBuffReq",
                                                 "BeginUpgradeFieldObjectRes",
                                                 "BuyInviteNpcFoodCoolTimeRes",
                                                 "CompleteFarmingObjectRes",
                                                 "CompleteReservedFarmingObjectRes",
                                                 "CompleteUpgradeFieldObjectRes",
                                                 "CraftItemRes",
                                                 "CraftItemVisitedRes",
                                                 "DisplayItemBuffExpiredRes",
                                                 "EatFoodRes",
                                                 "ExchangeItemRes",
                                                 "ExpandFarmSlotSizeRes",
                                                 "FieldEditRes",
                                                 "FieldNameChangeRes",
                                                 "FieldUpgradeRes",
                                                 "GetFieldObjectListRes",
                                                 "GetFoodInfoRes",
                                                 "GetFoodInfosRes",
                                                 "HarvestFarmedObjectRes",
                                                 "HarvestFarmedObjectWithReservationRes",
                                                 "HarvestHeartRes",
                                                 "InviteNpcFoodRes",
                                                 "ItemChangeColorRes",
                                                 "OpenRandomBoxRes",
                                                 "OpenZoneRes",
                                                 "PutAwayEmptyPlateListRes",
                                                 "PutAwayEmptyPlateRes",
                                                 "PutAwayRemainedFoodRes",
                                                 "ReleaseFoodPasswordRes",
                                                 "RemoveItemBuffRes",
                                                 "SelectBoxRes",
                                                 "SelectFarmObjectRes",
                                                 "SelectFarmObjectWithReservationRes",
                                                 "SetFoodPasswordRes",
                                                 "SwapZoneRes",
                                                 "UseAmpouleFarmObjectRes",
                                                 "UseAmpouleFarmObjectWithReservationRes",
                                                 "UseItemBuffRes"};

// One record, 22 requests and 22 responses. Spellings such as "Equiped" and "Expend" are part of
// the registered names and have to be kept the same in the request and the response, because the
// response name is derived from the request name by replacing the suffix.
const std::vector<const char*> kPetMessages = {"ChangingEquipmentInfo",
                                               "AvatarNameChangeReq",
                                               "AvatarSlotExpandReq",
                                               "GetAvatarListReq",
                                               "UnequipAllAvatarEquipedItemReq",
                                               "CharChangeReq",
                                               "CharChangeEquipReq",
                                               "CharChangePartReq",
                                               "CatchPetReq",
                                               "ChangePetNameReq",
                                               "ConfirmExplorePetReq",
                                               "DoDefaultActionReq",
                                               "EquipPetReq",
                                               "EvolvePetReq",
                                               "ExpendPetHouseReq",
                                               "GiveFoodReq",
                                               "GiveFoodsReq",
                                               "KeepPetReq",
                                               "LockPetReq",
                                               "PassPetFoodCoolTimeReq",
                                               "PutFoodReq",
                                               "ReleasePetReq",
                                               "UnLockPetReq",
                                               "AvatarNameChangeRes",
                                               "AvatarSlotExpandRes",
                                               "CatchPetRes",
                                               "ChangePetNameRes",
                                               "CharChangeEquipRes",
                                               "CharChangePartRes",
                                               "CharChangeRes",
                                               "ConfirmExplorePetRes",
                                               "DoDefaultActionRes",
                                               "EquipPetRes",
                                               "EvolvePetRes",
                                               "ExpendPetHouseRes",
                                               "GetAvatarListRes",
                                               "GiveFoodRes",
                                               "GiveFoodsRes",
                                               "KeepPetRes",
                                               "LockPetRes",
                                               "PassPetFoodCoolTimeRes",
                                               "PutFoodRes",
                                               "ReleasePetRes",
                                               "UnLockPetRes",
                                               "UnequipAllAvatarEquipedItemRes"};

// The endpoints of these groups by prefix.
const std::map<std::string, int> kEndpointsByPrefix = {
    {"dovrel_game://v1/session/", 3},    {"dovrel_game://v1/game/", 1},
    {"dovrel_game://v1/loading/", 1},    {"dovrel_game://v1/notice/", 1},
    {"dovrel_game://v1/user/", 29},      {"dovrel_game://v1/profile/", 1},
    {"dovrel_game://v1/shop/", 15},      {"dovrel_game://v1/luckyBox/", 6},
    {"dovrel_game://v1/messageBox/", 2}, {"dovrel_game://v1/promotion/", 6},
    {"dovrel_game://v1/market/", 9},     {"dovrel_game://v1/request/", 14},
    {"dovrel_game://v1/quest/", 6},      {"dovrel_game://v1/achievement/", 2},
    {"dovrel_game://v1/mission/", 3},    {"dovrel_game://v1/hab/", 5},
    {"dovrel_game://v1/voy/", 5},        {"dovrel_game://v1/field/", 30},
    {"dovrel_game://v1/item/", 7},       {"dovrel_game://v1/pet/", 15},
    {"dovrel_game://v1/character/", 7},
};

// The parameter of the round-trip suite, and the unit from which AllNames builds the full list. It
// is a pair of pointers, so copying it into the test framework is cheap and each copy refers to
// the same class list. That works because the lists are namespace-scope constants that last for
// the whole run.
struct Group {
  // Becomes the last part of the test's name once spaces are replaced by underscores, so it must
  // be unique among the groups and otherwise hold just letters, digits and underscores.
  const char* name;
  // Points at a list without owning it. It is dereferenced with no null check, so each group must
  // name a real list.
  const std::vector<const char*>* classes;
};

// Joins the lists to the tests. A list that is not entered here is seen by neither AllNames nor
// the parameterised suite, so its classes would go unchecked without any failure pointing at the
// list itself. The entries hold addresses of vectors defined earlier in this file, which are
// therefore filled before this table is built.
const std::vector<Group> kGroups = {
    {"shared records", &kSharedRecords}, {"home records", &kHomeRecords},
    {"social records", &kSocialRecords}, {"login", &kLoginMessages},
    {"account", &kAccountMessages},      {"shop", &kShopMessages},
    {"market", &kMarketMessages},        {"quest", &kQuestMessages},
    {"field", &kFieldMessages},          {"pet", &kPetMessages},
};

// Case-sensitive suffix test on which the split into requests, responses and records rests.
// "BuyGoodsReq" has 11 characters, so the last three start at index 8 and match "Req".
// "UserNpcRequest" ends in "est" and so counts as a record, despite the word in its name.
bool EndsWith(std::string_view text, std::string_view tail) {
  // The size comparison must come first. With a two-letter text and a three-letter tail the
  // unsigned subtraction would wrap to a huge position and substr would throw std::out_of_range;
  // the && stops before that. An empty tail matches any text.
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Flattens the groups in kGroups order and keeps repeats on purpose for its callers: the
// registration test compares this vector's size with that of a set made from it, which would prove
// nothing if duplicates were removed here. A new vector is built on each call.
std::vector<std::string> AllNames() {
  std::vector<std::string> names;
  // Appends each list at the end, so names keep the order they have within their group. An empty
  // list would add nothing.
  for (const Group& g : kGroups) names.insert(names.end(), g.classes->begin(), g.classes->end());
  return names;
}

// Filters the flattened list and keeps its order and any repeats. The result is empty when nothing
// matches, and a loop over it would then check nothing, which is why the tests also compare sizes
// or whole sets instead of relying on the loops alone.
std::vector<std::string> NamesEndingIn(std::string_view tail) {
  std::vector<std::string> out;
  // The vector returned by AllNames is a temporary, but the range-based for keeps it alive until
  // the loop ends, so the reference n stays valid.
  for (const std::string& n : AllNames()) {
    if (EndsWith(n, tail)) out.push_back(n);
  }
  return out;
}

// Returns the names of the members a class declares itself, in the order the registry reports
// them. The order is part of the result, because the caller compares it element by element with an
// expected vector.
std::vector<std::string> OwnMemberNames(const rt::TypeInfo& type) {
  std::vector<std::string> names;
  for (const rt::MemberInfo* m : type.Members()) {
    // Members can include entries owned by a base class, and these are skipped. The owner is
    // compared by address, not by name, which relies on a class being described by one TypeInfo
    // object.
    if (&m->Owner() == &type) names.emplace_back(m->Name());
  }
  return names;
}

// Creates an instance by name and asks it for its endpoint through the Req_Orvik interface. The
// name must belong to a class derived from Req_Orvik, which holds for the callers here: they pass
// names ending in Req, and the registration test checks that those derive from it.
std::string UrlOf(const std::string& name) {
  rt::Boxed made = rt::CreateInstance(name);
  // Returns a marker instead of failing, so that the caller's own check reports the name. The
  // marker does not start with the endpoint prefix and is not empty, so it fails both the prefix
  // check and the empty-endpoint check for RewardTutorialReq.
  if (!made) return "<unregistered>";
  // The instance is known just by its runtime type, so the pointer has to be moved to the
  // Req_Orvik part before the cast. Casting the raw object pointer directly would be valid only if
  // that base sat at the very start of the object.
  const auto* request = static_cast<const Req_Orvik*>(
      made.type->UpcastTo(made.object.get(), rt::TypeOf<Req_Orvik>()));
  // The text is copied into a string because the instance is destroyed when this function returns.
  return std::string(request->Url());
}

// Checks the lists against the registry, then the families against the base classes. The numbers
// tie three sources together: names by suffix, the prefix table and the registry. With the present
// tables there are 436 names: 169 requests, 168 responses and 99 records.
TEST(CatalogueA, EveryListedClassIsRegisteredOnceUnderItsOwnName) {
  const std::vector<std::string> names = AllNames();
  // A set drops repeats, so a name listed twice, even in two different groups, makes it smaller
  // than the vector. The message says what happened but not which name is repeated.
  std::set<std::string> distinct(names.begin(), names.end());
  EXPECT_EQ(distinct.size(), names.size()) << "a class is listed twice";
  std::size_t registered = 0;
  for (const std::string& name : names) {
    // The lookup result is tested twice: the expectation names a class that is missing, and the
    // condition below keeps a null pointer from being read while the loop goes on to report the
    // remaining names.
    const rt::TypeInfo* type = rt::FindType(name);
    EXPECT_NE(type, nullptr) << name;
    // Finding a type is not enough; its own name must equal the name it was found under. A class
    // registered under a second or mistaken name is left out of the count and shows up as a
    // mismatch in the total after the loop.
    if (type != nullptr && type->Name() == name) registered++;
  }
  EXPECT_EQ(registered, names.size());
  // The families by name: requests, responses and records, in the counts the groups declare.
  const auto requests = NamesEndingIn("Req");
  const auto responses = NamesEndingIn("Res");
  int endpoints = 1;  // RewardTutorialReq has none
  // Starting from 1 for the request without an endpoint, the prefix counts add 168 and give 169,
  // which must equal the number of names ending in Req. A request added to a group but not to the
  // prefix table, or the other way round, breaks this sum.
  for (const auto& [prefix, count] : kEndpointsByPrefix) endpoints += count;
  EXPECT_EQ(requests.size(), static_cast<std::size_t>(endpoints));
  // Gives 168 responses for 169 requests. A further request answered by the base response would
  // widen the gap and need a change here as well as in the pairing test's table of exceptions.
  EXPECT_EQ(responses.size(), requests.size() - 1);  // one request is answered by Res_Orvik
  for (const std::string& n : requests) {
    // The suffix is just text, so this confirms that the class really belongs to the request
    // family. UrlOf depends on it when it converts an instance to Req_Orvik.
    EXPECT_TRUE(rt::FindType(n)->DerivesFrom(rt::TypeOf<Req_Orvik>())) << n;
  }
  for (const std::string& n : responses) {
    EXPECT_TRUE(rt::FindType(n)->DerivesFrom(rt::TypeOf<Res_Orvik>())) << n;
  }
  for (const std::string& n : names) {
    // What remains are the records. Checking that they derive from neither base catches a message
    // whose name lacks the suffix, which the two suffix loops above would pass over and which
    // would also be missing from the request and response totals.
    if (EndsWith(n, "Req") || EndsWith(n, "Res")) continue;
    const rt::TypeInfo& t = *rt::FindType(n);
    EXPECT_FALSE(t.DerivesFrom(rt::TypeOf<Req_Orvik>()) || t.DerivesFrom(rt::TypeOf<Res_Orvik>()))
        << n;
  }
}

// Reads the endpoint from a live instance of each request, checks that no two are the same, and
// counts them by their first path segment. The totals are compared after the loop, so a request
// moved from one segment to another is noticed even though the overall number stays the same.
TEST(CatalogueA, EndpointsAreDistinctFixedLiteralsByPrefix) {
  std::map<std::string, int> byPrefix;
  std::set<std::string> seen;
  for (const std::string& name : NamesEndingIn("Req")) {
    const std::string url = UrlOf(name);
    // This request has an empty endpoint. It has to be handled before the checks below, because an
    // empty string would fail the prefix check and end the test, and it must stay out of the
    // tallies, which cover the 168 requests with an address.
    if (name == "RewardTutorialReq") {
      EXPECT_EQ(url, "");
      continue;
    }
    // insert reports false in second when the address is already in the set. The expectation is
    // non-fatal, so the loop continues and can report further duplicates in the same run.
    EXPECT_TRUE(seen.insert(url).second) << "duplicate endpoint " << url;
    // With a start position of 0, rfind can match just at the beginning of the string, so 0 means
    // the prefix is there and npos means it is not. The check is fatal because the slicing below
    // assumes the prefix is present.
    ASSERT_EQ(url.rfind("dovrel_game://v1/", 0), 0u) << name << " " << url;
    const std::size_t slash = url.find('/', std::string("dovrel_game://v1/").size());
    // Must stop the test when no slash is found: npos plus one wraps to 0, and the line below
    // would then count the address under an empty key.
    ASSERT_NE(slash, std::string::npos) << url;
    byPrefix[url.substr(0, slash + 1)]++;
  }
  // Comparing the maps as a whole covers both directions: a prefix missing from the classes, one
  // absent from the table, and one with a different count all fail.
  EXPECT_EQ(byPrefix, kEndpointsByPrefix);
  // A few literals as they stand, odd segments included.
  EXPECT_EQ(UrlOf("Login2Req"), "dovrel_game://v1/session/login2");
  // The small "e" in "extra" is in the request's class name and in its address, while the response
  // class is written with a capital. This pins the address as it is.
  EXPECT_EQ(UrlOf("CompleteQuestRewardextraReq"),
            "dovrel_game://v1/quest/completeQuestRewardextra");
  // This request has an ordinary address of its own; what sets it apart is that its reply is the
  // base response.
  EXPECT_EQ(UrlOf("SetPresentAllowTypeReq"), "dovrel_game://v1/user/setPresentAllowType");
}

// Derives a response name from each request name and requires that the names so reached are
// exactly the listed responses. This works as a one-to-one pairing, with Res_Orvik as the single
// name left outside it.
TEST(CatalogueA, EveryRequestHasItsResponseClass) {
  // Exceptions to the rule of replacing Req with Res: one response with two letters swapped, one
  // differing in the case of a letter, and one request that uses the base response.
  // RewardTutorialReq is not among them, since it has no endpoint but does have a response named
  // in the usual way.
  const std::map<std::string, std::string> unusual = {
      {"CheckInGamePopupPromotionReq", "CheckInGamePoupPromotionRes"},
      {"CompleteQuestRewardextraReq", "CompleteQuestRewardExtraRes"},
      {"SetPresentAllowTypeReq", "Res_Orvik"},
  };
  std::set<std::string> answered;
  for (const std::string& request : NamesEndingIn("Req")) {
    // Exceptions are looked up first, then the rule applies. "BuyGoodsReq" is cut to its first
    // eight characters and becomes "BuyGoodsRes". Cutting three characters is valid because the
    // loop visits just names that end in Req.
    auto it = unusual.find(request);
    const std::string response =
        it != unusual.end() ? it->second : request.substr(0, request.size() - 3) + "Res";
    EXPECT_NE(rt::FindType(response), nullptr) << request << " -> " << response;
    // The base response is kept out of the set because it is not among the listed names, so
    // including it would make the final comparison fail.
    if (response != "Res_Orvik") {
      // A failed insert means that two requests lead to the same response class, which would break
      // the one-to-one pairing.
      EXPECT_TRUE(answered.insert(response).second) << response;
    }
  }
  const auto responses = NamesEndingIn("Res");
  // Set equality catches what the loop cannot: a listed response that no request leads to, and a
  // response that is registered, and so found in the loop, but missing from the lists.
  EXPECT_EQ(answered, std::set<std::string>(responses.begin(), responses.end()));
}

// Keys that peers rely on as they stand, in their tables' order.
TEST(CatalogueA, WireNamesAndOrderAsDeclared) {
  // Pairs a class name with the members it declares itself. Inherited members do not belong in the
  // list, because OwnMemberNames filters them out.
  struct Case {
    const char* type;
    std::vector<std::string> own;
  };
  // A sample chosen by name, not the full catalogue. The spellings are data: "chagedEquipments"
  // and "showBirthDay" must match the registered member names letter for letter, and the position
  // in each list counts too. For UserStackItem, {"count", "grade"} would fail although it holds
  // the same two names.
  const std::vector<Case> cases = {
      {"SetProfileReq",
       {"nickname", "gender", "todayWords", "birthday", "showBirthDay", "titleId"}},
      {"CharChangeEquipReq", {"chagedEquipments", "sellDressroomItemIds"}},
      {"UserStackItem", {"grade", "count"}},
      {"UserNpcRequest", {"id", "requestDataId"}},
      {"UserFoodTableEx", {"eaterNickName", "profileUrl"}},
      {"UserHarvestFriendHeart",
       {"friendId", "friendFieldObjectId", "heartCnt", "itemIds", "itemIdList", "itemCounts",
        "itemCountList"}},
      {"ResourceResult", {"changingMoneyInfoMap", "deltaExp", "deltaNpcGF", "npcId"}},
      {"OrvikSocialEntity", {"playerId", "relationType", "contents", "regTime", "counts"}},
      {"CheckInGamePoupPromotionRes", {"promotions"}},
  };
  for (const Case& c : cases) {
    const rt::TypeInfo* type = rt::FindType(c.type);
    // Fatal, because the next line dereferences the pointer.
    ASSERT_NE(type, nullptr) << c.type;
    EXPECT_EQ(OwnMemberNames(*type), c.own) << c.type;
  }
  // A derived record carries its base's fields after its own.
  const rt::TypeInfo& profile = *rt::FindType("UserProfile");
  // Establishes the inheritance first, so that the member lookups below are made on a class known
  // to include the fields of UserBriefProfile.
  EXPECT_TRUE(profile.DerivesFrom(*rt::FindType("UserBriefProfile")));
  // The record spells this "showBirthday" and the next field "todayWord", while SetProfileReq uses
  // "showBirthDay" and "todayWords". The two classes describe similar data with different keys, so
  // a name cannot be carried over from one to the other.
  EXPECT_NE(profile.FindMember("showBirthday"), nullptr);
  EXPECT_NE(profile.FindMember("todayWord"), nullptr);
  // The negative check shows that the lookup distinguishes case and that the record does not
  // accept the request's spelling as well. Without it, having both members would go unnoticed.
  EXPECT_EQ(profile.FindMember("showBirthDay"), nullptr);
  // "equipedDressroomItems" here and "senedMail" below are looked up as spelled; changing a
  // member's registered name to the usual spelling makes the lookup return null and fails the
  // test.
  EXPECT_NE(rt::FindType("UserInfo")->FindMember("equipedDressroomItems"), nullptr);
  EXPECT_NE(rt::FindType("ExchangeItemRes")->FindMember("senedMail"), nullptr);
}

// Carries no state of its own; it just supplies the Group for a run. The test body below is run
// once per group, ten times with the present table, so a fatal failure in one group does not keep
// the others from running.
class CatalogueAGroup : public testing::TestWithParam<Group> {};

// Each class, filled through its description, is written, read back on both reply paths and
// written again to the same text; the copies read back equal the original member by member.
TEST_P(CatalogueAGroup, RoundTripsThroughItsDeclaration) {
  // Many classes share one test run, so a fatal assertion in the body ends the loop and leaves the
  // later classes of that group unchecked.
  for (const char* name : *GetParam().classes) {
    // Called before the trace is set up, so it is given the class name itself. The steps that
    // follow build a separate instance and do not use anything from this call.
    ExpectRoundTrip(name);
    // Adds the class name to failure messages from here to the end of the iteration. The
    // expectations below do not mention the class, so without this a failure would show just the
    // group.
    SCOPED_TRACE(name);
    // Needs values that differ from a fresh instance in at least one member whenever the class has
    // members; the last check of the loop depends on that. Reading back an instance with default
    // values would also hide a field that is lost on the way.
    rt::Boxed original = FilledInstance(name);
    ASSERT_TRUE(original);
    // Used by the comparisons through the end of the iteration, so original has to stay in scope
    // and unchanged until then.
    const rt::ConstRef src(original.AsRef());
    auto json = QmNetFunction::ToJson(src);
    // The result is dereferenced for both ways of reading back, so a failed write must stop here.
    ASSERT_TRUE(json);
    // First way back: the JSON text goes directly to an object. The type comes from the instance
    // itself, so the target class is the one that was written.
    rt::Boxed viaText = QmNetFunction::ToObject(*original.type, *json);
    ASSERT_TRUE(viaText);
    // Compared in both directions, here and in the next line, so the result does not depend on
    // CompareObject treating its two arguments alike. A comparison that walked just the first
    // argument's contents could miss something extra in the second.
    EXPECT_TRUE(CompareObject(src, rt::ConstRef(viaText.AsRef())));
    EXPECT_TRUE(CompareObject(rt::ConstRef(viaText.AsRef()), src));
    // Second way back: the same text is first parsed into a tree and the object is then built from
    // that tree. Using one text for both ways means that a difference between them comes from
    // reading, not from writing.
    auto tree = OVJson::Parse(*json);
    // Checked before the tree is dereferenced below, so text that does not parse ends the run for
    // this group with the class name in the trace.
    ASSERT_TRUE(tree.value);
    rt::Boxed viaDictionary = QmNetFunction::ToObjectByDic(*original.type, *tree.value);
    ASSERT_TRUE(viaDictionary);
    // Compares with the source object and not with the copy made from text, so a fault in one way
    // of reading cannot hide a fault in the other.
    EXPECT_TRUE(CompareObject(src, rt::ConstRef(viaDictionary.AsRef())));
    EXPECT_TRUE(CompareObject(rt::ConstRef(viaDictionary.AsRef()), src));
    // The compare sees a change: a fresh instance differs from a filled one with members.
    if (!original.type->Members().empty()) {
      // A comparison that answered true for any pair would pass the four checks above. This one
      // requires it to tell a filled object from an untouched one. Classes with no members are
      // left out, since their filled and fresh instances have nothing to differ in.
      rt::Boxed fresh = rt::CreateInstance(name);
      EXPECT_FALSE(CompareObject(src, rt::ConstRef(fresh.AsRef())));
    }
  }
}

// Registers one run of the suite per entry of kGroups; without it the parameterised test would
// have no cases to run. A group added to the table is picked up here without further change.
INSTANTIATE_TEST_SUITE_P(Groups, CatalogueAGroup, testing::ValuesIn(kGroups),
                         [](const testing::TestParamInfo<Group>& info) {
                           // The name is copied into a string because the parameter holds a
                           // pointer to constant text, which cannot be edited in place.
                           std::string n = info.param.name;
                           // GoogleTest accepts just letters, digits and underscores in a
                           // parameter name, so "shared records" becomes "shared_records". The
                           // full test name then ends in "/shared_records", which can be used in a
                           // filter to run that group alone.
                           std::replace(n.begin(), n.end(), ' ', '_');
                           return n;
                         });

}  // namespace
