// Descriptions of the account, profile, friend, visit and timeline replies.

#include "offline/qm_local_social_messages.h"

#include "network/json/json_date_time.h"
#include "offline/qm_db_char.h"
#include "offline/qm_db_friend.h"
#include "offline/qm_db_home.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_timeline.h"
#include "offline/qm_db_trade.h"
#include "runtime/base/members.h"

// Ties each reply struct to Res_Base and lists the members it adds, so that the runtime's
// reflection can reach them by name. A member added to a struct in the header has to be listed
// here too, or it stays undescribed. The header forward-declares most of the records these replies
// point to, and the includes above supply their full definitions. The user profile reply gives its
// key apart from the member name, because "friend" is a C++ keyword and the member has to be
// called friend_. The timeline preference reply lists no member, since it adds none to the base.
RT_RECORD(RES_CHANGE_NICKNAME, Res_Base, RT_FIELD(m_DbProfile))
RT_RECORD(RES_GAMEOPTION, Res_Base, RT_FIELD(Sound_BGM_ON), RT_FIELD(Sound_FX_ON), RT_FIELD(Push_Alarm_ON),
          RT_FIELD(Push_Night_ON), RT_FIELD(Title_Show))
RT_RECORD(RES_ITEM_ADD, Res_Base, RT_FIELD(Inventory))
RT_RECORD(RES_PROFILE_UPDATE, Res_Base, RT_FIELD(dbProfile), RT_FIELD(VisitFriendInfo))
RT_RECORD(RES_GET_USER_PROFILE, Res_Base, RT_FIELD_AS("friend", friend_))
RT_RECORD(RES_PROFILE_EDIT_INFO, Res_Base, RT_FIELD(dbProfile))
RT_RECORD(RES_PROFILE_EDIT_MESSAGE, Res_Base, RT_FIELD(EditTodayMessage))
RT_RECORD(RES_SET_MAINPROFILE_IDX, Res_Base, RT_FIELD(Idx))
RT_RECORD(RES_CHANGE_PROFILE_URL, Res_Base, RT_FIELD(Url), RT_FIELD(Idx))
RT_RECORD(RES_DELETE_PROFILE_URL, Res_Base, RT_FIELD(Idx))
RT_RECORD(RES_FRIEND_LIST, Res_Base, RT_FIELD(FriendInfos), RT_FIELD(RecommandUpdateTime))
RT_RECORD(RES_FRIEND_SEARCH, Res_Base, RT_FIELD(FindFriendInfos))
RT_RECORD(RES_BLOCKFRIEND_LIST, Res_Base, RT_FIELD(BlockFriendInfos))
RT_RECORD(RES_VISIT_USER, Res_Base, RT_FIELD(VisitUserID), RT_FIELD(Profile), RT_FIELD(Char), RT_FIELD(Home),
          RT_FIELD(LevelInfo), RT_FIELD(Market), RT_FIELD(AcquireObjectUniqueKeyList), RT_FIELD(FriendInfos),
          RT_FIELD(MyVisitorInfos), RT_FIELD(EatFoodUniqueKeyList), RT_FIELD(FriendRequests),
          RT_FIELD(VisitFriendInfo))
RT_RECORD(RES_VISIT_HEART_ACQUIRE, Res_Base, RT_FIELD(bAcquireSuccess), RT_FIELD(FriendID),
          RT_FIELD(FieldObject_UniqueKey), RT_FIELD(AcquireObjectUniqueKeyList), RT_FIELD(Profile),
          RT_FIELD(InventoryModifiedInfo), RT_FIELD(RewHeartDic))
RT_RECORD(RES_TIMELINE_GET_ARTICLE_IDS, Res_Base, RT_FIELD(articleIds))
RT_RECORD(RES_TIMELINE_GET_ARTICLES, Res_Base, RT_FIELD(GFarticleIds))
RT_RECORD(RES_TIMELINE_WRITE_ARTICLE, Res_Base, RT_FIELD(GameFeedType))
RT_RECORD(RES_TIMELINE_PREFER_ARTICLE, Res_Base)
RT_RECORD(RES_TIMELINE_COMMENT_WRITE, Res_Base, RT_FIELD(ArticleComment))
RT_RECORD(RES_TIMELINE_GET_COMMENTS, Res_Base, RT_FIELD(Comments))
