#pragma once
// The older command replies of the account, the profile, friends and visits, and the timeline:
// each answers its request of the same stem (qm_local_requests.h) with the records it changed
// or asked for.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "network/local/qm_local_mode.h"
#include "offline/qm_db_inventory.h"

struct QmDBArticleComment;
struct QmDBChar;
struct QmDBGameFeedArticle;
struct QmDBHome;
struct QmDBLevelInfo;
struct QmDBMarket;
struct QmDBProfile;
struct QmDBRequestItem;
struct QmFriendInfo;

using QmLocalFriendInfos = std::vector<std::shared_ptr<QmFriendInfo>>;

// ---- Account and options ----

struct RES_CHANGE_NICKNAME : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_CHANGE_NICKNAME);
  std::shared_ptr<QmDBProfile> m_DbProfile;
};

// The options as stored, echoed.
struct RES_GAMEOPTION : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_GAMEOPTION);
  bool Sound_BGM_ON = false;
  bool Sound_FX_ON = false;
  bool Push_Alarm_ON = false;
  bool Push_Night_ON = false;
  bool Title_Show = false;
};

struct RES_ITEM_ADD : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_ITEM_ADD);
  std::shared_ptr<QmDBInventory> Inventory;  // the whole inventory after the add
};

// ---- Profile ----

struct RES_PROFILE_UPDATE : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_PROFILE_UPDATE);
  std::shared_ptr<QmDBProfile> dbProfile;
  QmLocalFriendInfos VisitFriendInfo;  // the users who visited
};

// Another user's profile, as that user's friend entry. The wire key is "friend".
struct RES_GET_USER_PROFILE : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_GET_USER_PROFILE);
  std::shared_ptr<QmFriendInfo> friend_;
};

struct RES_PROFILE_EDIT_INFO : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_PROFILE_EDIT_INFO);
  std::shared_ptr<QmDBProfile> dbProfile;
};

struct RES_PROFILE_EDIT_MESSAGE : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_PROFILE_EDIT_MESSAGE);
  std::string EditTodayMessage;
};

// Which profile image slot (1 to 3) is the main one.
struct RES_SET_MAINPROFILE_IDX : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_SET_MAINPROFILE_IDX);
  int32_t Idx = 0;
};

struct RES_CHANGE_PROFILE_URL : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_CHANGE_PROFILE_URL);
  std::string Url;  // the slot's new image address
  int32_t Idx = 0;
};

struct RES_DELETE_PROFILE_URL : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_DELETE_PROFILE_URL);
  int32_t Idx = 0;
};

// ---- Friends and visits ----

struct RES_FRIEND_LIST : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_FRIEND_LIST);
  QmLocalFriendInfos FriendInfos;
  rt::DateTime RecommandUpdateTime;  // when the recommended users are drawn again
};

struct RES_FRIEND_SEARCH : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_FRIEND_SEARCH);
  QmLocalFriendInfos FindFriendInfos;
};

struct RES_BLOCKFRIEND_LIST : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_BLOCKFRIEND_LIST);
  QmLocalFriendInfos BlockFriendInfos;
};

// The visited home and its owner, with what the visitor already took there today.
struct RES_VISIT_USER : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_VISIT_USER);
  std::string VisitUserID;
  std::shared_ptr<QmDBProfile> Profile;
  std::shared_ptr<QmDBChar> Char;
  std::shared_ptr<QmDBHome> Home;
  std::shared_ptr<QmDBLevelInfo> LevelInfo;
  std::shared_ptr<QmDBMarket> Market;
  std::vector<int64_t> AcquireObjectUniqueKeyList;  // objects whose hearts the visitor took today
  QmLocalFriendInfos FriendInfos;                   // the visitor's own friend entries
  QmLocalFriendInfos MyVisitorInfos;                // the host's visitors
  std::vector<int64_t> EatFoodUniqueKeyList;        // foods the visitor ate today
  std::map<int64_t, std::shared_ptr<QmDBRequestItem>> FriendRequests;  // the host's, by unique key
  std::shared_ptr<QmFriendInfo> VisitFriendInfo;                       // the host's own entry
};

// A heart balloon taken in a friend's home. RewHeartDic: item id -> count, kHeartRewardKey for
// hearts.
struct RES_VISIT_HEART_ACQUIRE : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_VISIT_HEART_ACQUIRE);
  static constexpr int32_t kHeartRewardKey = -99;
  bool bAcquireSuccess = false;
  std::string FriendID;
  int64_t FieldObject_UniqueKey = 0;
  std::vector<int64_t> AcquireObjectUniqueKeyList;  // every object taken from that friend today
  std::shared_ptr<QmDBProfile> Profile;
  QmPacketInventoryModifiedInfo InventoryModifiedInfo;
  std::map<int32_t, int32_t> RewHeartDic;
};

// ---- Timeline ----

struct RES_TIMELINE_GET_ARTICLE_IDS : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_TIMELINE_GET_ARTICLE_IDS);
  std::vector<std::string> articleIds;
};

// The articles asked for, each with the reader's preference and its love count.
struct RES_TIMELINE_GET_ARTICLES : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_TIMELINE_GET_ARTICLES);
  std::vector<std::shared_ptr<QmDBGameFeedArticle>> GFarticleIds;
};

struct RES_TIMELINE_WRITE_ARTICLE : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_TIMELINE_WRITE_ARTICLE);
  int32_t GameFeedType = 0;
};

// The common fields only.
struct RES_TIMELINE_PREFER_ARTICLE : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_TIMELINE_PREFER_ARTICLE);
};

struct RES_TIMELINE_COMMENT_WRITE : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_TIMELINE_COMMENT_WRITE);
  std::shared_ptr<QmDBArticleComment> ArticleComment;
};

struct RES_TIMELINE_GET_COMMENTS : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_TIMELINE_GET_COMMENTS);
  std::vector<std::shared_ptr<QmDBArticleComment>> Comments;
};
