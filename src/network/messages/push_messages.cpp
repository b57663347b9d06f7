#include "network/messages/push_messages.h"

#include "network/messages/home_records.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_records.h"
#include "runtime/base/members.h"

using Quenmar::Network::Gsm_Orvik;

RT_ENUM_NAMES(KickUserGsm::KickReason, KICK_USER_GSM_KICK_REASON_MEMBERS)

RT_ROOT_RECORD(LoginInfo, RT_FIELD(playerNoticeCount), RT_FIELD(timelineUnreadCount),
               RT_FIELD(guestBookNoticeCount), RT_FIELD(guestBookUnreadCount),
               RT_FIELD(guildBoardUnreadCount))
RT_ROOT_RECORD(UserRequestResult, RT_FIELD(myRequests), RT_FIELD(friendRequests),
               RT_FIELD(npcRequests))
RT_ROOT_RECORD(UserTutorial, RT_FIELD(playerId), RT_FIELD(savePointId), RT_FIELD(tutorialId),
               RT_FIELD(rewardId), RT_FIELD(regTime))

RT_RECORD(GoodsDiscountRateInfoGsm, Gsm_Orvik, RT_FIELD(goodsDiscountRateInfo))
RT_RECORD(FriendInfosGsm, Gsm_Orvik, RT_FIELD(npcs), RT_FIELD(friendInfos))
RT_RECORD(BlockingIdsGsm, Gsm_Orvik, RT_FIELD(blockingIds))
RT_RECORD(BlockerIdsGsm, Gsm_Orvik, RT_FIELD(blockerIds))
RT_RECORD(UserRequestResultGsm, Gsm_Orvik, RT_FIELD(userRequestResult))
RT_RECORD(UserMarketSalesGsm, Gsm_Orvik, RT_FIELD(sales))
RT_RECORD(FoodInfosGsm, Gsm_Orvik, RT_FIELD(foodInfos))
RT_RECORD(UserAchievementInfoGsm, Gsm_Orvik, RT_FIELD(userAchievementInfo))
RT_RECORD(UserTutorialsGsm, Gsm_Orvik, RT_FIELD(userTutorials))
RT_RECORD(TimelineInfoGsm, Gsm_Orvik, RT_FIELD(loginInfo))
RT_RECORD(GuestBookInfoGsm, Gsm_Orvik, RT_FIELD(recentGuestBooks))
RT_RECORD(KickUserGsm, Gsm_Orvik, RT_FIELD(playerId), RT_FIELD(reason), RT_FIELD(deviceId))
RT_RECORD(AddedUserQuestGsm, Gsm_Orvik, RT_FIELD(addedUserQuests))
RT_RECORD(GuildMemberInfosGsm, Gsm_Orvik, RT_FIELD(guildMembers))
