/*
 * Declares what the client sends and receives around login: the login itself, loading pictures,
 * notices, image upload addresses and the move to the background. Login2Res is the centre; it
 * brings the server constants, the running periodic events, the player's UserInfo and the home's
 * UserFieldData in one response. UserInfo in turn gathers the profile, game data, items, quests,
 * pets, guild and season records. Requests and responses pair by stem, as with Login2Req and
 * Login2Res, and the structs themselves hold no logic.
 */
#pragma once
// Messages of the game login and the start-up screens.

#include <cstdint>
#include <optional>

#include "network/messages/catalogue_pattern.h"

// Most of these records are only wrapped in proto types here, so their headers are not included.
// Code that opens one, for example the UserAvatar inside UserInfo, has to include its definition
// itself.
struct DecoInfo;
struct GmAdminCode;
struct GmHabSeasonRecord;
struct GmVoySeasonRecord;
struct GuildMember;
struct LoadingArticle;
struct LoadingImage;
struct LuckyBox;
struct PeriodicEvent;
struct RequestBoardHotTime;
struct SimpleNotice;
struct UserAvatar;
struct UserCollectionBookItem;
struct UserDailyMissionInfo;
struct UserDressroomItem;
struct UserFieldData;
struct UserFoodTable;
struct UserGFInfo;
struct UserGameData;
struct UserHabExpedition;
struct UserHabSeasonRecord;
struct UserInfo;
struct UserInviteNpcFood;
struct UserItemConsumingBuff;
struct UserLuckyBoxInfo;
struct UserPetInfo;
struct UserPopupPromotion;
struct UserProfile;
struct UserQuest;
struct UserStackItem;
struct UserTolloIds;
struct UserVoyExpedition;
struct UserVoySeasonRecord;

// Each constant is none when the login leaves it out, so the copy can tell a missing constant
// (which keeps its value) from a sent 0.
struct GmAdminCode {
  QM_RECORD(GmAdminCode);
  std::optional<int32_t> AMPLE_SLOT_LIMIT_COUNT;
  std::optional<int32_t> CASH_GOODS_SALE_GROUP;
  // Take care with the optional<bool> constants: testing the optional itself asks whether the
  // constant was sent, not whether it is true. A sent false passes such a test, so check for
  // presence first and then read the value.
  std::optional<bool> COUPON_BTN_STATUS;
  std::optional<float> CRAFTING_PRICE_ANIMTIME_ADDRATE;
  std::optional<float> CRAFTING_PRICE_MULTIVALUE_COUNT;
  std::optional<float> CRAFTING_PRICE_MULTIVALUE_RATE;
  std::optional<float> CRAFTING_TOUCH_BONUS_TIME;
  std::optional<float> CRAFTING_TOUCH_MAX_BONUS_TIME;
  std::optional<int32_t> DAILY_FOOD_BALLOON_MAX_PER_FRIEND;
  std::optional<int32_t> DAILY_FOOD_BALLOON_MAX_TOTAL;
  std::optional<int32_t> DAILY_HEART_BALLOON_MAX_PER_FRIEND;
  std::optional<int32_t> DAILY_HEART_BALLOON_MAX_TOTAL;
  std::optional<int32_t> DAILY_RESET_TIME;
  std::optional<int32_t> DEVICE_SPARE_DISC;
  std::optional<float> DECO_PENALTY_LIMIT;
  std::optional<int32_t> FARMING_DRAG_DELAY;
  std::optional<int32_t> FOOD_BALLOON_HEART_REWARD_COUNT;
  std::optional<int32_t> FOOD_PUTAWAY_EMPTY_PLATE_ALL_RATE;
  std::optional<int32_t> FRIEND_RECOMMEND_LEVEL_MIN;
  std::optional<float> GOLD_CASH_EXCHANGE_RATE;
  std::optional<int32_t> GUESTBOOK_ALARM_KEEP_TIME_DAY;
  std::optional<int32_t> GUESTBOOK_BODY_TEXT_MAX;
  std::optional<int32_t> GUESTBOOK_LOADING_COUNT;
  std::optional<int32_t> GUESTBOOK_NOTICE_SLOT_MAX;
  std::optional<int32_t> GUESTBOOK_REPLY_SLOT_MAX;
  std::optional<int32_t> GUESTBOOK_REPLY_TEXT_MAX;
  std::optional<int32_t> GUILD_DONATE_BADGE_MAX;
  std::optional<int32_t> GUILD_DONATE_POINT_MAX;
  std::optional<float> HEART_CASH_EXCHANGE_RATE;
  std::optional<bool> JOINABLE_SQUARE_CHATTING;
  std::optional<int32_t> INVITE_NPC_FOOD_COOL_TIME;
  std::optional<int32_t> TOLLO_INVITE_DAY_MAX;
  std::optional<int32_t> TOLLO_INVITE_EVENT_MAX;
  std::optional<int32_t> TOLLO_INVITE_WAIT_TIME_DAY;
  std::optional<int32_t> TOLLO_INVITE_REWARD_TYPE;
  std::optional<int32_t> TOLLO_INVITE_REWARD_VALUE;
  // The name does not tell the type of a rate. The market rates are float, while
  // PET_GF_POINT_BAD_RATE and ZONE_OPEN_CASH_RATE are int32_t, so check the member before
  // calculating with it.
  std::optional<float> MARKET_CANCEL_RATE;
  std::optional<float> MARKET_COMMISION_RATE;
  std::optional<float> MARKET_MAX_SELL_PRICE_RATE;
  std::optional<float> MARKET_MIN_SELL_PRICE_RATE;
  std::optional<int32_t> MARKET_ITEM_LIMIT;
  std::optional<int32_t> MARKET_USE_LIMIT;
  std::optional<int32_t> MISSIONBOARD_FIRST_CREATE_LEVEL;
  std::optional<int32_t> MISSIONBOARD_NEW_RETURN_REWARD_RATE;
  // These three are 64-bit, unlike most constants around them; copying them into an int32_t could
  // cut off the value.
  std::optional<int64_t> NEW_RETURN_USER_EVAL_CRITERIA_VALUE;
  std::optional<int64_t> NEW_RETURN_USER_EVAL_START_TIME;
  std::optional<int64_t> NEW_RETURN_USER_EVAL_END_TIME;
  // The upper and lower limits are separate optionals, so one can arrive without the other. Code
  // that applies them has to handle a new maximum next to a kept minimum.
  std::optional<int32_t> NICK_MAX_COUNT;
  std::optional<int32_t> NICK_MIN_COUNT;
  std::optional<int32_t> NPC_VISIT_MAX;
  std::optional<int32_t> NPC_VISIT_WAIT_TIME_SECOND;
  std::optional<int32_t> PET_HIT_COUNTDOWN;
  std::optional<int32_t> PET_GF_POINT_BAD_RATE;
  std::optional<int32_t> PET_GF_POINT_WORSE_RATE;
  std::optional<int32_t> PET_GF_POINT_DECREASE_TIME;
  std::optional<int32_t> PET_GF_POINT_DECREASE_POINT;
  std::optional<int32_t> PET_CHANGE_NAME_CASH_PRICE;
  std::optional<int32_t> PET_START_RANDOM_EAT_FOOD_ANI_TIME;
  std::optional<int32_t> PET_END_RANDOM_EAT_FOOD_ANI_TIME;
  std::optional<int32_t> PLAYER_NOTICE_KEEP_TIME_DAY;
  std::optional<int32_t> POSTBOX_SLOT_MAX;
  std::optional<bool> PRESENT_OPTION_ISSHOW_AOS;
  std::optional<bool> PRESENT_OPTION_ISSHOW_IOS;
  std::optional<int32_t> PRESENT_SHOP_SALE_GROUP;
  std::optional<float> REQUEST_COMMISION_RATE;
  std::optional<int32_t> REQUEST_FRIEND_LIMIT_COUNT;
  std::optional<int32_t> REQUEST_MAX_COUNT;
  std::optional<int32_t> REQUEST_MIN_COUNT;
  std::optional<float> REQUEST_MAX_PRICE_RATE;
  std::optional<float> REQUEST_MIN_PRICE_RATE;
  std::optional<int32_t> REQUEST_MY_LIMIT_COUNT;
  std::optional<int32_t> REQUEST_NPC_LIMIT_COUNT;
  std::optional<int32_t> REQUEST_PASS_WAIT_TIME_CASH_PRICE;
  std::optional<int32_t> REQUEST_WAIT_TIME_SECOND;
  std::optional<int32_t> SHOPNPC_GOODSLIST_IMMEDIATELY_UPDATE_PRICE;
  std::optional<int32_t> SHOPNPC_MAX_GOODS_COUNT;
  std::optional<int32_t> SQUARE_FORTUNE_ANIM_TIME;
  std::optional<int32_t> SQUARE_FORTUNE_PRICE_TYPE;
  std::optional<int32_t> SQUARE_FORTUNE_PRICE_VALUE;
  std::optional<int32_t> SQUARE_FORTUNE_RESET_TIME;
  std::optional<int32_t> TIMELINE_ALARM_KEEP_TIME_DAY;
  std::optional<int32_t> TIMELINE_BODY_LOADING_COUNT;
  std::optional<int32_t> TIMELINE_BODY_TEXT_MAX;
  std::optional<int32_t> TIMELINE_HOT_HASHTAG_COUNT;
  std::optional<int32_t> TIMELINE_REPLY_LOADING_COUNT;
  std::optional<int32_t> TIMELINE_REPLY_TEXT_MAX;
  std::optional<int32_t> TODAY_VISITOR_LOADING_COUNT;
  std::optional<int32_t> USER_BLOCK_MAX;
  std::optional<int32_t> USER_FOLLOW_MAX;
  std::optional<int32_t> USER_FREE_CASH_MAX;
  // The width follows the balance it limits: gold is int64_t in UserGameData, while heart,
  // cashFree and cashPay are int32_t like their limits here.
  std::optional<int64_t> USER_GOLD_MAX;
  std::optional<int32_t> USER_GREETING_TEXT_MAX;
  std::optional<int32_t> USER_HEART_MAX;
  std::optional<int32_t> USER_PAY_CASH_MAX;
  std::optional<int32_t> USER_PROFILE_SLOT_MAX;
  std::optional<int32_t> USER_QUIT_AND_RETURN_WAIT_TIME_DAY;
  std::optional<int32_t> USER_SLEEPING_TIME_DAY;
  std::optional<bool> WAKEUP_PROMOTION;
  std::optional<int32_t> ZONE_OPEN_CASH_RATE;
  std::optional<int32_t> LUCKYBOX_AD_LIMIT_COUNT;
};

struct LoadingArticle {
  QM_RECORD(LoadingArticle);
  int32_t id = 0;
  // A plain number with no enum beside it in this header, so the type does not restrict its
  // values.
  int32_t loadingType = 0;
  proto::String article;
  int32_t progress = 0;
  bool isShow = false;
};

struct LoadingImage {
  QM_RECORD(LoadingImage);
  int32_t id = 0;
  proto::String imageUrl;
  bool isResource = false;
  bool isApp = false;
  bool isShow = false;
  int32_t rollingTime = 0;
};

// Login2Res uses this one type for both periodicQuests and periodicAchievements. The id does not
// show which list it came from, so keep the two lists apart.
struct PeriodicEvent {
  QM_RECORD(PeriodicEvent);
  int32_t id = 0;
  int64_t startTime = 0;
  int64_t endTime = 0;
};

// The single list of states: RT_NESTED_ENUM uses it to make the enum, and RT_ENUM_NAMES in the
// source file uses it for the names. Add a state here and both follow.
#define SIMPLE_NOTICE_STATE_MEMBERS(X) X(INACTIVE, 0) X(ACTIVE, 1)
struct SimpleNotice {
  QM_RECORD(SimpleNotice);
  RT_NESTED_ENUM(State, int32_t, SIMPLE_NOTICE_STATE_MEMBERS);
  int32_t seq = 0;
  proto::String content;
  // Stored as a plain int32_t and not as State, so a number outside the enum, such as 2, can be
  // held. The default 0 equals INACTIVE.
  int32_t state = 0;
  int64_t beginTime = 0;
  int64_t endTime = 0;
  proto::String regUserId;
  proto::String modUserId;
  int64_t regTime = 0;
  int64_t modTime = 0;
};

struct UserGameData {
  QM_RECORD(UserGameData);
  proto::String playerId;
  int32_t level = 0;
  int64_t exp = 0;
  int64_t gold = 0;
  int32_t heart = 0;
  // Free and paid cash are two 32-bit balances. Add them in 64 bits, since 1,500,000,000 plus
  // 1,500,000,000 exceeds the int32_t limit of 2,147,483,647.
  int32_t cashFree = 0;
  int32_t cashPay = 0;
  int64_t mPoint = 0;
  int32_t dBadge = 0;
  int32_t inventoryId = 0;
  int32_t dressroomId = 0;
  int32_t userMarketId = 0;
  int32_t foodCount = 0;
  int32_t heartCount = 0;
  int64_t dailyResetTime = 0;
  int64_t lastUpdateQuestTime = 0;
  int64_t lastUpdateAchieveTime = 0;
  // A number and not a bool, despite its name.
  int32_t completedAllTutorial = 0;
  int32_t petHouseId = 0;
  int32_t retentionType = 0;
  proto::String guildId;
  int32_t habSeasonId = 0;
  int32_t voySeasonId = 0;
};

struct UserInfo {
  QM_RECORD(UserInfo);
  proto::Obj<UserProfile> profile;
  proto::Obj<UserGameData> gameData;
  proto::Obj<DecoInfo> decoInfo;
  int32_t currentSlotCountOfStackItemInventory = 0;
  int32_t currentSlotCountOfDressroom = 0;
  // Stack items are keyed by int32_t and dressroom items by int64_t, the same split that the
  // ModifiedInfo members in the guild responses use.
  proto::Map<int32_t, proto::Obj<UserStackItem>> stackItemInventory;
  proto::Map<int64_t, proto::Obj<UserDressroomItem>> dressroomItems;
  proto::Map<int32_t, proto::Obj<UserGFInfo>> npcGoodFeelExps;
  proto::Map<int32_t, proto::Obj<UserQuest>> quests;
  // A map of its own beside dressroomItems, with the same key and record types. A change to one
  // map does not reach the other by itself.
  proto::Map<int64_t, proto::Obj<UserDressroomItem>> equipedDressroomItems;
  proto::Map<int32_t, proto::Obj<UserLuckyBoxInfo>> userLuckyBoxInfos;
  // The one map here with a text key, and each key leads to a list of food tables instead of a
  // single record.
  proto::Map<std::string, proto::List<proto::Obj<UserFoodTable>>> todayEatenFoods;
  proto::Map<int32_t, proto::Obj<UserItemConsumingBuff>> itemConsumingBuffs;
  proto::Obj<UserInviteNpcFood> userInviteNpcFood;
  proto::Map<int32_t, proto::Obj<UserCollectionBookItem>> userCollectionBookItems;
  int32_t marketUseLimitCount = 0;
  // This and tempPetUid have the key type of userPetInfo below. Both start at 0, so look the pet
  // up and handle a miss instead of assuming an entry.
  int64_t equippedPetUid = 0;
  int64_t tempPetUid = 0;
  proto::Map<int64_t, proto::Obj<UserPetInfo>> userPetInfo;
  proto::Obj<UserAvatar> userAvatar;
  // The member record is separate from the guildId in UserGameData, so code that changes the
  // player's guild has two places to keep in step.
  proto::Obj<GuildMember> guildMember;
  proto::Obj<UserHabSeasonRecord> userHabSeasonRecord;
  proto::Obj<UserHabExpedition> userHabExpedition;
  proto::Obj<UserVoySeasonRecord> userVoySeasonRecord;
  proto::Obj<UserVoyExpedition> userVoyExpedition;
  proto::Obj<UserTolloIds> userTolloIds;
};

// Holds several identifiers of one player, text and numeric. userId and serviceUserId have the
// same type, so the compiler will not notice if they are swapped.
struct UserTolloIds {
  QM_RECORD(UserTolloIds);
  proto::String playerId;
  int64_t userId = 0;
  int64_t serviceUserId = 0;
  proto::String uuid;
  int64_t regTime = 0;
};

struct GetImageUploadUrlReq : Req_Orvik {
  QM_REQUEST(GetImageUploadUrlReq, "dovrel_game://v1/game/getImageUploadUrl");
  // Asks for two addresses at once, one for the picture and one for its thumbnail. The response
  // returns them in the same order as uploadUrl and uploadThumbUrl.
  proto::String requestedKey;
  proto::String requestedThumbKey;
};

struct GetLoadingImageReq : Req_Orvik {
  QM_REQUEST(GetLoadingImageReq, "dovrel_game://v1/loading/getImages");
};

struct GetSimpleNoticeReq : Req_Orvik {
  QM_REQUEST(GetSimpleNoticeReq, "dovrel_game://v1/notice/simple/get");
};

// Has no fields, and its response adds none either, so the request itself is the whole message.
struct GoBackgroundReq : Req_Orvik {
  QM_REQUEST(GoBackgroundReq, "dovrel_game://v1/session/goBackground");
};

struct Login2Req : Req_Orvik {
  QM_REQUEST(Login2Req, "dovrel_game://v1/session/login2");
  proto::String gameVer;
  proto::String os;
  // Versions are text, so comparing them as strings does not follow their numbers: "10" sorts
  // before "9". Split and convert them before comparing.
  proto::String osVer;
  proto::String deviceToken;
  proto::String deviceId;
};

struct LoginExtraReq : Req_Orvik {
  QM_REQUEST(LoginExtraReq, "dovrel_game://v1/session/loginExtra");
};

struct GetImageUploadUrlRes : Res_Orvik {
  QM_RESPONSE(GetImageUploadUrlRes);
  proto::String uploadUrl;
  proto::String uploadThumbUrl;
};

struct GetLoadingImageRes : Res_Orvik {
  QM_RESPONSE(GetLoadingImageRes);
  // Pictures and articles are independent lists, each entry with its own isShow flag. Nothing here
  // ties a picture to an article by position.
  proto::List<proto::Obj<LoadingImage>> loadingImages;
  proto::List<proto::Obj<LoadingArticle>> loadingArticles;
  proto::String bannedWordUrl;
  proto::String luckyBoxGuideUrl;
  bool isTestData = false;
};

struct GetSimpleNoticeRes : Res_Orvik {
  QM_RESPONSE(GetSimpleNoticeRes);
  // Two separate places for notices, one immediate and one scheduled, both using the same record
  // with its own begin and end time.
  proto::Obj<SimpleNotice> immediatelyNotice;
  proto::Obj<SimpleNotice> scheduledNotice;
};

struct GoBackgroundRes : Res_Orvik {
  QM_RESPONSE(GoBackgroundRes);
};

struct Login2Res : Res_Orvik {
  QM_RESPONSE(Login2Res);
  // Constants missing from this record keep the value the client already has, so copy them one by
  // one and do not replace the whole set.
  proto::Obj<GmAdminCode> gmAdminCode;
  proto::List<proto::Obj<UserPopupPromotion>> userPopupPromotions;
  proto::List<proto::Obj<PeriodicEvent>> periodicQuests;
  proto::List<proto::Obj<PeriodicEvent>> periodicAchievements;
  proto::List<proto::Obj<LuckyBox>> luckyBoxes;
  proto::Obj<RequestBoardHotTime> currentHotTime;
  bool dailyReset = false;
  int64_t intervalNextDailyReset = 0;
  proto::Obj<UserInfo> userInfo;
  // The home's fields, zones and objects come here and not inside UserInfo, so taking in a login
  // means handling both records.
  proto::Obj<UserFieldData> userFieldData;
  proto::Obj<UserDailyMissionInfo> userDailyMissionInfo;
  proto::String dataVersion;
  proto::Obj<GmHabSeasonRecord> gmHabSeasonRecord;
  proto::Obj<GmVoySeasonRecord> gmVoySeasonRecord;
  bool existRequestJoin = false;
  // Also present in GetLoadingImageRes; each response has its own flag, and both default to false.
  bool isTestData = false;
};

struct LoginExtraRes : Res_Orvik {
  QM_RESPONSE(LoginExtraRes);
};
