#pragma once
// Messages the game server pushes without a request: the player's state at login (keys
// "login/..."), quests added during play, the guild's members and the kick notice. The push
// router takes the class from the last segment of the push key.

#include <cstdint>

#include "network/messages/catalogue_pattern.h"

// Records of network/messages/shared_records.h, home_records.h and social_records.h.
struct FriendInfo;
struct GuestBook;
struct GuildMember;
struct UserAchievementInfo;
struct UserFoodTableEx;
struct UserMarketSale;
struct UserNpcRequest;
struct UserPlayerRequest;
struct UserQuest;

// ---- Records ----

// Unread counts of the timeline, guest book and guild board.
struct LoginInfo {
  QM_RECORD(LoginInfo);
  int32_t playerNoticeCount = 0;
  int32_t timelineUnreadCount = 0;
  int32_t guestBookNoticeCount = 0;
  int32_t guestBookUnreadCount = 0;
  int32_t guildBoardUnreadCount = 0;
};

// The player's request-board requests: own, friends' and NPCs'.
struct UserRequestResult {
  QM_RECORD(UserRequestResult);
  proto::List<proto::Obj<UserPlayerRequest>> myRequests;
  proto::List<proto::Obj<UserPlayerRequest>> friendRequests;
  proto::List<proto::Obj<UserNpcRequest>> npcRequests;
};

// A tutorial step the player reached.
struct UserTutorial {
  QM_RECORD(UserTutorial);
  proto::String playerId;
  int32_t savePointId = 0;
  int32_t tutorialId = 0;
  int32_t rewardId = 0;
  int64_t regTime = 0;
};

// ---- Pushes ----

// Item ids to discount rates; an item without an entry has the rate 0.
struct GoodsDiscountRateInfoGsm : Quenmar::Network::Gsm_Orvik {
  QM_PUSH(GoodsDiscountRateInfoGsm);
  proto::Map<int32_t, int32_t> goodsDiscountRateInfo;
};

struct FriendInfosGsm : Quenmar::Network::Gsm_Orvik {
  QM_PUSH(FriendInfosGsm);
  proto::List<proto::Obj<FriendInfo>> npcs;
  proto::List<proto::Obj<FriendInfo>> friendInfos;
};

// The players whom the player blocks.
struct BlockingIdsGsm : Quenmar::Network::Gsm_Orvik {
  QM_PUSH(BlockingIdsGsm);
  proto::List<proto::String> blockingIds;
};

// The players who block the player.
struct BlockerIdsGsm : Quenmar::Network::Gsm_Orvik {
  QM_PUSH(BlockerIdsGsm);
  proto::List<proto::String> blockerIds;
};

struct UserRequestResultGsm : Quenmar::Network::Gsm_Orvik {
  QM_PUSH(UserRequestResultGsm);
  proto::Obj<UserRequestResult> userRequestResult;
};

struct UserMarketSalesGsm : Quenmar::Network::Gsm_Orvik {
  QM_PUSH(UserMarketSalesGsm);
  proto::List<proto::Obj<UserMarketSale>> sales;
};

// Servings eaten from the player's food, with the eaters' nicknames and pictures.
struct FoodInfosGsm : Quenmar::Network::Gsm_Orvik {
  QM_PUSH(FoodInfosGsm);
  proto::List<proto::Obj<UserFoodTableEx>> foodInfos;
};

struct UserAchievementInfoGsm : Quenmar::Network::Gsm_Orvik {
  QM_PUSH(UserAchievementInfoGsm);
  proto::Obj<UserAchievementInfo> userAchievementInfo;
};

struct UserTutorialsGsm : Quenmar::Network::Gsm_Orvik {
  QM_PUSH(UserTutorialsGsm);
  proto::List<proto::Obj<UserTutorial>> userTutorials;
};

struct TimelineInfoGsm : Quenmar::Network::Gsm_Orvik {
  QM_PUSH(TimelineInfoGsm);
  proto::Obj<LoginInfo> loginInfo;
};

struct GuestBookInfoGsm : Quenmar::Network::Gsm_Orvik {
  QM_PUSH(GuestBookInfoGsm);
  proto::List<proto::Obj<GuestBook>> recentGuestBooks;
};

#define KICK_USER_GSM_KICK_REASON_MEMBERS(X) \
  X(duplicatedConnection, 0) X(onCsProcessing, 1) X(leaving, 2)

// The server disconnects the player.
struct KickUserGsm : Quenmar::Network::Gsm_Orvik {
  QM_PUSH(KickUserGsm);
  RT_NESTED_ENUM(KickReason, int32_t, KICK_USER_GSM_KICK_REASON_MEMBERS);
  proto::String playerId;
  KickReason reason{};
  proto::String deviceId;
};

struct AddedUserQuestGsm : Quenmar::Network::Gsm_Orvik {
  QM_PUSH(AddedUserQuestGsm);
  proto::Map<int32_t, proto::Obj<UserQuest>> addedUserQuests;
};

struct GuildMemberInfosGsm : Quenmar::Network::Gsm_Orvik {
  QM_PUSH(GuildMemberInfosGsm);
  proto::List<proto::Obj<GuildMember>> guildMembers;
};
