#pragma once
// The local user's follow, favourite and block lists, and one other user as the player sees
// them (the local friend messages carry such entries).

#include <cstdint>
#include <string>
#include <vector>

#include "offline/qm_db_version.h"
#include "runtime/base/date_time.h"

struct QmDBFriend : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBFriend);
  rt::DateTime RecommandUpdateTime;  // when the recommended users are drawn again
  std::vector<std::string> FriendIDList;
  std::vector<std::string> FavoriteFriendIDList;
  std::vector<std::string> BlockFriendIDList;
  std::vector<std::string> BlockMeFriendIDList;
};

struct QmFriendInfo {
  RT_DESCRIBED(QmFriendInfo);
  std::string UserId;
  std::string NickName;
  int32_t Level = 0;
  int32_t MainProfileURLIdx = 0;  // 1 to 3
  std::string ProfileURL;
  std::string Profile2URL;
  std::string Profile3URL;
  std::string Title;
  rt::DateTime Birthday;
  bool ShowBirthday = false;
  std::string TodayMessage;
  int32_t Gender = 0;
  bool IsRecommand = false;
  bool IsFavorite = false;
  bool IsCanGetHeart = false;
  bool IsLatelyVisit = false;
  bool IsFriend = false;
  bool IsBlock = false;
  bool IsNpc = false;
  int32_t Followers = 0;
  int32_t Following = 0;
  int32_t TodayVisited = 0;
  int32_t RemainHeartCount = 0;
};
