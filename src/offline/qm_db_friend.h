#pragma once
// The local user's follow, favourite and block lists, and one other user as the player sees
// them (the local friend messages carry such entries).

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "offline/qm_db_version.h"
#include "network/local/qm_local_mode.h"
#include "runtime/base/date_time.h"

struct QmDBUser;
struct RES_PROFILE_EDIT_FRIEND;

struct QmDBFriend : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBFriend);
  enum class eEatFoodResult : int32_t { Success = 0, AlreadyEat = 1 };
  rt::DateTime RecommandUpdateTime;  // when the recommended users are drawn again (UTC)
  rt::DateTime VisitUpdateTime;      // when the visitor list is cleared next (UTC)
  std::vector<std::string> FriendIDList;
  std::vector<std::string> FavoriteFriendIDList;
  std::vector<std::string> BlockFriendIDList;
  std::vector<std::string> BlockMeFriendIDList;
  std::vector<std::string> RecommandFriendIDList;
  std::vector<std::string> VisitFriendIDList;
  // Other user's id -> keys of that user's objects whose heart this user took since the clearing.
  std::optional<std::map<std::string, std::vector<int64_t>>> HeartAcquireInfoDic;
  std::map<int64_t, std::map<int32_t, int32_t>> RewHeartInfoDic;
  std::map<std::string, std::vector<int64_t>> EatFoodInfoDic;
  rt::DateTime ToDay;  // the game clock's time (UTC) of the last clearing of the daily maps

  void InitByServer() {}
  // Due when the stored time is at or before the game clock's now.
  bool CheckRecommandUpdateTime() const;
  bool CheckVisitUpdateTime() const;
  // The next daily reset of the Korean clock, stored as UTC.
  void SetNextRecommandUpdateTime();
  void SetNextVisitUpdateTime();
  // The visitors since the clearing (cleared first when due).
  const std::vector<std::string>& GetVisitIDList();
  void AddVisitUser(const std::string& id);
  // Empties the hearts taken and foods eaten once a daily reset has passed since the last clearing.
  void CheckDailyInit();
  bool IsAcquireHeartObj(const std::string& FriendID, int64_t key) const;
  const std::vector<int64_t>* GetAcquireHeartInfo(const std::string& FriendID);
  bool AddAcquireHeartInfo(const std::string& FriendID, int64_t key, std::vector<int64_t>& list);
  int32_t GetEatFoodCount(const std::string& FriendID) const;
  bool IsAlreadyEatFood(const std::string& FriendID, int64_t key) const;
  eEatFoodResult AddEatFoodInfo(const std::string& FriendID, int64_t key);
  const std::vector<int64_t>* GetEatFoodInfo(const std::string& FriendID);
  // Applies a friend edit of dbUser (this record's user) with FriendId: block or unblock, then
  // follow or unfollow, then the favourite mark; the other user's side is stored. False when a
  // step fails.
  bool EditFriend(QmDBUser& dbUser, const std::string& FriendId, int32_t EditState,
                  RES_PROFILE_EDIT_FRIEND& sendData);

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

struct QmDBChar;

struct QmFriendInfo {
  RT_DESCRIBED(QmFriendInfo);
  enum class eFollowState : int32_t { None = 0, Only_User_Follow = 1, Only_Friend_Follow = 2, Both_Follow = 3 };
  enum class eGender : int32_t { None = 0, Male = 1, FeMale = 2 };

  QmFriendInfo() = default;
  // frienddbUser as MydbUser sees it (the viewer's daily maps are cleared first when due).
  QmFriendInfo(QmDBUser& MydbUser, const QmDBUser& frienddbUser, bool IsRecommand, bool IsNpc);
  static int32_t GetFollowState(bool UserFollow, bool FriendFollow) {
    return (UserFollow ? 1 : 0) + (FriendFollow ? 2 : 0);
  }
  // The hearts the viewer may still take from that user before the next clearing.
  static int32_t GetRemainHeartCount(QmDBUser& MydbUser, const std::string& FriendID);
  const std::string& GetMainProfileUrl() const;
  static eGender GetGender(int32_t Gender) {
    return Gender == 1 ? eGender::Male : Gender == 2 ? eGender::FeMale : eGender::None;
  }

  std::string UserId;
  int32_t StarTree = 0;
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
  int32_t FollowState = 0;  // eFollowState
  bool IsRecommand = false;
  bool IsFavorite = false;
  bool IsCanGetHeart = false;
  bool IsLatelyVisit = false;
  bool IsFriend = false;
  bool IsBlock = false;
  bool IsNpc = false;
  std::shared_ptr<QmDBChar> FriendChar;  // the other user's look itself
  int32_t Followers = 0;
  int32_t Following = 0;
  int32_t TodayVisited = 0;
  int32_t RemainHeartCount = 0;
};

struct RES_PROFILE_EDIT_FRIEND : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_PROFILE_EDIT_FRIEND);
  int32_t EditState = 0;
  std::string FriendId;
  std::shared_ptr<QmFriendInfo> AddFriendInfo;
  std::shared_ptr<QmFriendInfo> UpdateFriendInfo;
  std::string FriendNickName;
  bool IsSuccess = true;
};
