/*
 * Describes the social requests and answers to the runtime, so that their fields can be handled by
 * generic code instead of a method per message. Each RT_RECORD line gives a type, its base and the
 * type's own fields; inherited fields are left out, as UserVisitHistoryEx shows by listing
 * visitTime alone. A message without fields still has its line. A member added to a struct in the
 * header has to be added here by hand, under exactly the same spelling, such as historys or
 * equipedDressroomItems. The home and shared record headers supply full definitions of types that
 * the message header merely declares.
 */
#include "network/messages/social_messages.h"

#include "network/messages/home_records.h"
#include "network/messages/shared_records.h"
#include "runtime/base/members.h"

// The name tables use the same list macros as the enums in the header, so a reason added there
// gets its name here without further work: in FollowRes, 2 goes with alreadyBlocked. The two enums
// share the name ErrorReason but are nested in different answers, so both need the qualified name
// and the matching list. In BlockRes, 1 is exceedBlockCount, while in FollowRes it is
// exceedFollowCount.
RT_ENUM_NAMES(BlockRes::ErrorReason, BLOCK_RES_ERROR_REASON_MEMBERS)
RT_ENUM_NAMES(FollowRes::ErrorReason, FOLLOW_RES_ERROR_REASON_MEMBERS)

RT_RECORD(UserVisitHistoryEx, UserBriefProfile, RT_FIELD(visitTime))

RT_RECORD(BlockReq, Req_Orvik, RT_FIELD(objectPlayerId))
RT_RECORD(BlockedReq, Req_Orvik, RT_FIELD(byPlayerId))
RT_RECORD(FollowReq, Req_Orvik, RT_FIELD(objectPlayerId))
RT_RECORD(GetBlockInfosReq, Req_Orvik)
RT_RECORD(GetFriendInfoReq, Req_Orvik, RT_FIELD(objectPlayerId))
RT_RECORD(GetRelationsReq, Req_Orvik)
RT_RECORD(RefreshRelationsReq, Req_Orvik)
RT_RECORD(SearchFriendReq, Req_Orvik, RT_FIELD(nickname))
RT_RECORD(SetFavoriteFollowingReq, Req_Orvik, RT_FIELD(objectPlayerId), RT_FIELD(addOrSubtract))
RT_RECORD(UnblockReq, Req_Orvik, RT_FIELD(objectPlayerId))
RT_RECORD(UnblockedReq, Req_Orvik, RT_FIELD(byPlayerId))
RT_RECORD(UnfollowReq, Req_Orvik, RT_FIELD(objectPlayerId))
RT_RECORD(VisitToOtherHomeReq, Req_Orvik, RT_FIELD(targetUserId))
RT_RECORD(GetVisitHistoryReq, Req_Orvik, RT_FIELD(offset), RT_FIELD(limit), RT_FIELD(playerId))
RT_RECORD(GetChatStatusReq, Req_Orvik)
RT_RECORD(WriteGameFeedArticleReq, Req_Orvik, RT_FIELD(nickname), RT_FIELD(level),
          RT_FIELD(content), RT_FIELD(openLevel), RT_FIELD(lang), RT_FIELD(imageUrl),
          RT_FIELD(thumbnailUrl), RT_FIELD(gameFeedType), RT_FIELD(gameFeedTags),
          RT_FIELD(gameFeedValue1), RT_FIELD(gameFeedValue2))
RT_RECORD(WriteGuestBookReq, Req_Orvik, RT_FIELD(hostId), RT_FIELD(guestId), RT_FIELD(content),
          RT_FIELD(type), RT_FIELD(nickname), RT_FIELD(level))
RT_RECORD(WriteUserArticleReq, Req_Orvik, RT_FIELD(nickname), RT_FIELD(level), RT_FIELD(content),
          RT_FIELD(openLevel), RT_FIELD(lang))
RT_RECORD(BlockRes, Res_Orvik, RT_FIELD(success), RT_FIELD(reason))
RT_RECORD(BlockedRes, Res_Orvik)
RT_RECORD(FollowRes, Res_Orvik, RT_FIELD(success), RT_FIELD(reason), RT_FIELD(friendInfo))
RT_RECORD(GetBlockInfosRes, Res_Orvik, RT_FIELD(briefProfiles))
RT_RECORD(GetChatStatusRes, Res_Orvik, RT_FIELD(notice), RT_FIELD(isJoinable))
RT_RECORD(GetFriendInfoRes, Res_Orvik, RT_FIELD(friendInfo), RT_FIELD(todayVisitCount),
          RT_FIELD(equipedDressroomItems))
RT_RECORD(GetRelationsRes, Res_Orvik, RT_FIELD(npcs), RT_FIELD(followInfos), RT_FIELD(recommended))
RT_RECORD(GetVisitHistoryRes, Res_Orvik, RT_FIELD(offset), RT_FIELD(limit), RT_FIELD(historys))
RT_RECORD(RefreshRelationsRes, Res_Orvik)
RT_RECORD(SearchFriendRes, Res_Orvik, RT_FIELD(userProfiles))
RT_RECORD(SetFavoriteFollowingRes, Res_Orvik)
RT_RECORD(UnBlockedRes, Res_Orvik)
RT_RECORD(UnblockRes, Res_Orvik)
RT_RECORD(UnfollowRes, Res_Orvik)
RT_RECORD(VisitToOtherHomeRes, Res_Orvik, RT_FIELD(info), RT_FIELD(visiteeMarketId),
          RT_FIELD(todayVisitCount), RT_FIELD(userFieldData), RT_FIELD(equipments),
          RT_FIELD(harvestedFriendHeart), RT_FIELD(foodTable), RT_FIELD(playerRequests),
          RT_FIELD(sales), RT_FIELD(greetings))
RT_RECORD(WriteGameFeedArticleRes, Res_Orvik, RT_FIELD(article), RT_FIELD(sharePriceType),
          RT_FIELD(sharePriceValue))
RT_RECORD(WriteGuestBookRes, Res_Orvik, RT_FIELD(guestBook))
RT_RECORD(WriteUserArticleRes, Res_Orvik, RT_FIELD(article))
