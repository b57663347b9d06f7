/*
 * Each request ties a type to one dovrel_game address and holds only the values for that call,
 * while its answer is a separate type derived from Res_Orvik. Following and blocking report
 * refusal inside the answer, through success and a reason, whereas several other actions answer
 * with an empty type that has no result of its own. Most answers reuse the player records, above
 * all FriendInfo and UserBriefProfile, through proto wrappers. A field added here also needs its
 * entry in the record table of the matching source file.
 */
#pragma once
// Messages of the social graph and of visits: following, favourites, blocking, the friend and
// NPC lists, searching players, a friend's details, visiting a home and its visitors, the plaza
// chat status, and the game-scheme posts to the timeline and the guest book.

#include <cstdint>

#include "network/messages/catalogue_pattern.h"
// UserBriefProfile (the base of UserVisitHistoryEx) and the other player records.
#include "network/messages/social_records.h"

// Records of network/messages/shared_records.h and home_records.h.
struct UserDressroomItem;
struct UserFieldData;
struct UserFoodTable;
struct UserHarvestFriendHeart;
struct UserMarketSale;
struct UserPlayerRequest;

// The zero entry is none, so a reason that was not set reads as no error. This numbering is
// separate from that of FollowRes, where 1 has another meaning.
#define BLOCK_RES_ERROR_REASON_MEMBERS(X) X(none, 0) X(exceedBlockCount, 1)
#define FOLLOW_RES_ERROR_REASON_MEMBERS(X) \
  X(none, 0) X(exceedFollowCount, 1) X(alreadyBlocked, 2) X(notExisted, 3)

// A visitor of the player's home with the visit time.
struct UserVisitHistoryEx : UserBriefProfile {
  // The visitor's name, level and picture come from the base, which must be a complete type here;
  // that is why social_records.h is included rather than the type just declared.
  QM_RECORD(UserVisitHistoryEx);
  int64_t visitTime = 0;
};

struct BlockReq : Req_Orvik {
  QM_REQUEST(BlockReq, "dovrel_game://v1/social/block");
  proto::String objectPlayerId;
};

// Has the opposite direction to BlockReq: byPlayerId is the player who did the blocking, while
// objectPlayerId there is the player being blocked. The two calls have separate addresses, so
// swapping them would reverse the roles.
struct BlockedReq : Req_Orvik {
  QM_REQUEST(BlockedReq, "dovrel_game://v1/social/blocked");
  proto::String byPlayerId;
};

struct FollowReq : Req_Orvik {
  QM_REQUEST(FollowReq, "dovrel_game://v1/social/follow");
  proto::String objectPlayerId;
};

struct GetBlockInfosReq : Req_Orvik {
  QM_REQUEST(GetBlockInfosReq, "dovrel_game://v1/social/getBlockInfos");
};

struct GetFriendInfoReq : Req_Orvik {
  QM_REQUEST(GetFriendInfoReq, "dovrel_game://v1/social/getFriendInfo");
  proto::String objectPlayerId;
};

struct GetRelationsReq : Req_Orvik {
  QM_REQUEST(GetRelationsReq, "dovrel_game://v1/social/getRelations");
};

struct RefreshRelationsReq : Req_Orvik {
  QM_REQUEST(RefreshRelationsReq, "dovrel_game://v1/social/refreshRelations");
};

struct SearchFriendReq : Req_Orvik {
  QM_REQUEST(SearchFriendReq, "dovrel_game://v1/social/searchFriend");
  proto::String nickname;
};

// One call covers both directions. The flag's default of false is the subtract side, so adding a
// favourite requires setting it to true.
struct SetFavoriteFollowingReq : Req_Orvik {
  QM_REQUEST(SetFavoriteFollowingReq, "dovrel_game://v1/social/setFavoriteFollowing");
  proto::String objectPlayerId;
  bool addOrSubtract = false;
};

struct UnblockReq : Req_Orvik {
  QM_REQUEST(UnblockReq, "dovrel_game://v1/social/unblock");
  proto::String objectPlayerId;
};

// Answered by UnBlockedRes.
struct UnblockedReq : Req_Orvik {
  QM_REQUEST(UnblockedReq, "dovrel_game://v1/social/unblocked");
  proto::String byPlayerId;
};

struct UnfollowReq : Req_Orvik {
  QM_REQUEST(UnfollowReq, "dovrel_game://v1/social/unfollow");
  proto::String objectPlayerId;
};

struct VisitToOtherHomeReq : Req_Orvik {
  QM_REQUEST(VisitToOtherHomeReq, "dovrel_game://v1/social/visit");
  proto::String targetUserId;
};

// Asks for one page of visitors. The limit starts at 0, so the caller has to choose a page size.
struct GetVisitHistoryReq : Req_Orvik {
  QM_REQUEST(GetVisitHistoryReq, "dovrel_game://v1/social/visit/historys/get");
  int32_t offset = 0;
  int32_t limit = 0;
  proto::String playerId;
};

struct GetChatStatusReq : Req_Orvik {
  QM_REQUEST(GetChatStatusReq, "dovrel_game://v1/square/get/chatStatus");
};

struct WriteGameFeedArticleReq : Req_Orvik {
  QM_REQUEST(WriteGameFeedArticleReq, "dovrel_game://v1/timeline/writeGameFeedArticle");
  proto::String nickname;
  int32_t level = 0;
  proto::String content;
  int32_t openLevel = 0;
  proto::String lang;
  proto::String imageUrl;
  proto::String thumbnailUrl;
  int32_t gameFeedType = 0;
  proto::String gameFeedTags;
  proto::String gameFeedValue1;
  proto::String gameFeedValue2;
};

// content: the JSON text of a guest-book body record; type: the name of a GuestBook::Type
// member ("GENERAL", "PRIVATE", "NOTICE").
struct WriteGuestBookReq : Req_Orvik {
  QM_REQUEST(WriteGuestBookReq, "dovrel_game://v1/timeline/writeGuestBook");
  proto::String hostId;
  proto::String guestId;
  proto::String content;
  proto::String type;
  proto::String nickname;
  int32_t level = 0;
};

// The plain form of a timeline post: it has the first five fields of WriteGameFeedArticleReq and
// leaves out the pictures and the game feed values. The nickname and level are sent along by the
// caller.
struct WriteUserArticleReq : Req_Orvik {
  QM_REQUEST(WriteUserArticleReq, "dovrel_game://v1/timeline/writeUserArticle");
  proto::String nickname;
  int32_t level = 0;
  proto::String content;
  int32_t openLevel = 0;
  proto::String lang;
};

struct BlockRes : Res_Orvik {
  QM_RESPONSE(BlockRes);
  RT_NESTED_ENUM(ErrorReason, int32_t, BLOCK_RES_ERROR_REASON_MEMBERS);
  bool success = false;
  ErrorReason reason{};
};

struct BlockedRes : Res_Orvik {
  QM_RESPONSE(BlockedRes);
};

// success and reason both start at zero, so a default-made answer is a failure with the reason
// none. Test success first and use the reason only to explain a refusal. friendInfo is a wrapped
// object and may be absent, so check it before use.
struct FollowRes : Res_Orvik {
  QM_RESPONSE(FollowRes);
  RT_NESTED_ENUM(ErrorReason, int32_t, FOLLOW_RES_ERROR_REASON_MEMBERS);
  bool success = false;
  ErrorReason reason{};
  proto::Obj<FriendInfo> friendInfo;
};

struct GetBlockInfosRes : Res_Orvik {
  QM_RESPONSE(GetBlockInfosRes);
  proto::List<proto::Obj<UserBriefProfile>> briefProfiles;
};

struct GetChatStatusRes : Res_Orvik {
  QM_RESPONSE(GetChatStatusRes);
  proto::String notice;
  bool isJoinable = false;
};

struct GetFriendInfoRes : Res_Orvik {
  QM_RESPONSE(GetFriendInfoRes);
  proto::Obj<FriendInfo> friendInfo;
  int32_t todayVisitCount = 0;
  proto::List<proto::Obj<UserDressroomItem>> equipedDressroomItems;
};

// NPCs and followed players arrive in separate lists of the same record type, so one piece of
// display code can serve both. The recommendation is a single entry, not a list.
struct GetRelationsRes : Res_Orvik {
  QM_RESPONSE(GetRelationsRes);
  proto::List<proto::Obj<FriendInfo>> npcs;
  proto::List<proto::Obj<FriendInfo>> followInfos;
  proto::Obj<FriendInfo> recommended;
};

// Carries offset and limit as the request does, so an answer can be matched to its page without
// the caller keeping them: offset 20 with limit 10 covers rows 20 to 29 when counting from 0.
struct GetVisitHistoryRes : Res_Orvik {
  QM_RESPONSE(GetVisitHistoryRes);
  int32_t offset = 0;
  int32_t limit = 0;
  proto::List<proto::Obj<UserVisitHistoryEx>> historys;
};

struct RefreshRelationsRes : Res_Orvik {
  QM_RESPONSE(RefreshRelationsRes);
};

struct SearchFriendRes : Res_Orvik {
  QM_RESPONSE(SearchFriendRes);
  proto::List<proto::Obj<UserProfile>> userProfiles;
};

struct SetFavoriteFollowingRes : Res_Orvik {
  QM_RESPONSE(SetFavoriteFollowingRes);
};

struct UnBlockedRes : Res_Orvik {
  QM_RESPONSE(UnBlockedRes);
};

struct UnblockRes : Res_Orvik {
  QM_RESPONSE(UnblockRes);
};

struct UnfollowRes : Res_Orvik {
  QM_RESPONSE(UnfollowRes);
};

// Brings what is needed to show the other home in one answer. foodTable and harvestedFriendHeart
// are lists despite their singular names, and any of the lists may be empty.
struct VisitToOtherHomeRes : Res_Orvik {
  QM_RESPONSE(VisitToOtherHomeRes);
  proto::Obj<FriendInfo> info;
  int32_t visiteeMarketId = 0;
  int32_t todayVisitCount = 0;
  proto::Obj<UserFieldData> userFieldData;
  proto::List<proto::Obj<UserDressroomItem>> equipments;
  proto::List<proto::Obj<UserHarvestFriendHeart>> harvestedFriendHeart;
  proto::List<proto::Obj<UserFoodTable>> foodTable;
  proto::List<proto::Obj<UserPlayerRequest>> playerRequests;
  proto::List<proto::Obj<UserMarketSale>> sales;
  proto::List<proto::Obj<UserGreeting>> greetings;
};

struct WriteGameFeedArticleRes : Res_Orvik {
  QM_RESPONSE(WriteGameFeedArticleRes);
  proto::Obj<Article> article;
  int32_t sharePriceType = 0;
  int32_t sharePriceValue = 0;
};

struct WriteGuestBookRes : Res_Orvik {
  QM_RESPONSE(WriteGuestBookRes);
  proto::Obj<GuestBook> guestBook;
};

struct WriteUserArticleRes : Res_Orvik {
  QM_RESPONSE(WriteUserArticleRes);
  proto::Obj<Article> article;
};
