#pragma once
// The local user's follow, favourite and block lists, and one other user as the player sees
// them (the local friend messages carry such entries).

#include <algorithm>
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
  std::vector<std::string> RecommandFriendIDList;

  bool IsFollowFriend(const std::string& id) const { return Has(FriendIDList, id); }
  bool IsFavoriteFriend(const std::string& id) const { return Has(FavoriteFriendIDList, id); }
  bool IsBlockFriend(const std::string& id) const { return Has(BlockFriendIDList, id); }
  bool IsBlockMeFriend(const std::string& id) const { return Has(BlockMeFriendIDList, id); }
  // Follows (leaving the recommendations); false when already followed.
  bool AddFriend(const std::string& id) {
    if (Has(FriendIDList, id)) return false;
    Remove(RecommandFriendIDList, id);
    FriendIDList.push_back(id);
    return true;
  }
  // False when the list lacks the id (removals) or already holds it (additions).
  bool RemoveFriend(const std::string& id) { return Remove(FriendIDList, id); }
  bool RemoveFavoriteFriend(const std::string& id) { return Remove(FavoriteFriendIDList, id); }
  bool RemoveBlockFriend(const std::string& id) { return Remove(BlockFriendIDList, id); }
  bool RemoveBlockMeFriend(const std::string& id) { return Remove(BlockMeFriendIDList, id); }
  bool AddFavoriteFriend(const std::string& id) { return Append(FavoriteFriendIDList, id); }
  bool AddBlockFriend(const std::string& id) { return Append(BlockFriendIDList, id); }
  bool AddBlockMeFriend(const std::string& id) { return Append(BlockMeFriendIDList, id); }

 private:
  static bool Has(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
  }
  static bool Remove(std::vector<std::string>& list, const std::string& id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
  }
  static bool Append(std::vector<std::string>& list, const std::string& id) {
    if (Has(list, id)) return false;
    list.push_back(id);
    return true;
  }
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
