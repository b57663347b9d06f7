// The local friend record's daily lists (visitors, hearts taken, foods eaten) and the friend
// entry one user sees of another.

#include "offline/qm_db_friend.h"

#include "network/qm_time_system.h"
#include "offline/qm_db_char.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_user.h"
#include "offline/qm_local_daily_reset.h"
#include "offline/qm_local_requests.h"
#include "network/qm_server_constants.h"
#include "runtime/base/members.h"

// Keeps a user's daily lists of visitors, hearts taken and foods eaten, and builds the entry
// through which one user sees another. The lists are renewed on access: the methods that add to
// them, and the non-const getters, first compare a stored time with the game clock and clear what
// is out of date. Visitors follow VisitUpdateTime, while hearts and foods share ToDay and are
// cleared together. A friend entry takes its texts from the other user's profile, its follow state
// from both friend records, and its remaining hearts from the viewer's daily map.
RT_RECORD(RES_PROFILE_EDIT_FRIEND, Res_Base, RT_FIELD(EditState), RT_FIELD(FriendId), RT_FIELD(AddFriendInfo),
          RT_FIELD(UpdateFriendInfo), RT_FIELD(FriendNickName), RT_FIELD(IsSuccess))

bool QmDBFriend::CheckRecommandUpdateTime() const { return RecommandUpdateTime <= QmTimeSystem::UtcNow(); }
bool QmDBFriend::CheckVisitUpdateTime() const { return VisitUpdateTime <= QmTimeSystem::UtcNow(); }
void QmDBFriend::SetNextRecommandUpdateTime() { RecommandUpdateTime = QmLocalNextDailyResetUtc(QmTimeSystem::UtcNow()); }
void QmDBFriend::SetNextVisitUpdateTime() { VisitUpdateTime = QmLocalNextDailyResetUtc(QmTimeSystem::UtcNow()); }

// The returned reference is the live list, so a later clearing or AddVisitUser changes what the
// caller holds.
const std::vector<std::string>& QmDBFriend::GetVisitIDList() {
  if (CheckVisitUpdateTime()) {
    VisitFriendIDList.clear();
    SetNextVisitUpdateTime();
  }
  return VisitFriendIDList;
}

void QmDBFriend::AddVisitUser(const std::string& id) {
  // Called for its clearing, not its result: appending first would let an overdue clearing wipe
  // the new visitor. Append then skips an id already listed, so a repeat visit adds nothing.
  GetVisitIDList();
  Append(VisitFriendIDList, id);
}

void QmDBFriend::CheckDailyInit() {
  const rt::DateTime now = QmTimeSystem::UtcNow();
  // ToDay stores the last clearing, not the next one, so the reset that follows it is worked out
  // on each call. Until the clock reaches that reset nothing happens; the first call at or after
  // it clears both maps and moves ToDay on.
  if (QmLocalNextDailyResetUtc(ToDay) > now) return;
  if (HeartAcquireInfoDic) HeartAcquireInfoDic->clear();
  EatFoodInfoDic.clear();
  ToDay = now;
}

// Being const, this reads the map as it stands and cannot run CheckDailyInit, so the answer
// reflects the last renewal.
bool QmDBFriend::IsAcquireHeartObj(const std::string& FriendID, int64_t key) const {
  if (!HeartAcquireInfoDic) return false;
  auto found = HeartAcquireInfoDic->find(FriendID);
  return found != HeartAcquireInfoDic->end() && std::find(found->second.begin(), found->second.end(), key) != found->second.end();
}

// Null means no heart taken from this user. The pointer leads into the map, so it must not be kept
// across a call that may clear the map.
const std::vector<int64_t>* QmDBFriend::GetAcquireHeartInfo(const std::string& FriendID) {
  CheckDailyInit();
  if (!HeartAcquireInfoDic) return nullptr;
  auto found = HeartAcquireInfoDic->find(FriendID);
  return found == HeartAcquireInfoDic->end() ? nullptr : &found->second;
}

bool QmDBFriend::AddAcquireHeartInfo(const std::string& FriendID, int64_t key, std::vector<int64_t>& list) {
  // Renewed first, so a heart taken today is never cleared with yesterday's.
  CheckDailyInit();
  if (!HeartAcquireInfoDic) HeartAcquireInfoDic.emplace();
  // A missing user gets an empty entry here, in which no key can be found, so the duplicate return
  // below never leaves an empty entry behind.
  auto& keys = (*HeartAcquireInfoDic)[FriendID];
  if (std::find(keys.begin(), keys.end(), key) != keys.end()) return false;
  keys.push_back(key);
  // The caller receives a copy of all keys taken from this user, the new one included; on a
  // duplicate its list is left untouched.
  list = keys;
  return true;
}

int32_t QmDBFriend::GetEatFoodCount(const std::string& FriendID) const {
  auto found = EatFoodInfoDic.find(FriendID);
  return found == EatFoodInfoDic.end() ? 0 : static_cast<int32_t>(found->second.size());
}

bool QmDBFriend::IsAlreadyEatFood(const std::string& FriendID, int64_t key) const {
  auto found = EatFoodInfoDic.find(FriendID);
  return found != EatFoodInfoDic.end() && std::find(found->second.begin(), found->second.end(), key) != found->second.end();
}

QmDBFriend::eEatFoodResult QmDBFriend::AddEatFoodInfo(const std::string& FriendID, int64_t key) {
  CheckDailyInit();
  // The reference is taken after CheckDailyInit, since clearing the map would leave it dangling.
  auto& keys = EatFoodInfoDic[FriendID];
  if (std::find(keys.begin(), keys.end(), key) != keys.end()) return eEatFoodResult::AlreadyEat;
  keys.push_back(key);
  return eEatFoodResult::Success;
}

const std::vector<int64_t>* QmDBFriend::GetEatFoodInfo(const std::string& FriendID) {
  CheckDailyInit();
  auto found = EatFoodInfoDic.find(FriendID);
  return found == EatFoodInfoDic.end() ? nullptr : &found->second;
}

QmFriendInfo::QmFriendInfo(QmDBUser& MydbUser, const QmDBUser& frienddbUser, bool isRecommand, bool isNpc)
    : IsRecommand(isRecommand), IsNpc(isNpc) {
  if (const QmDBProfile* p = frienddbUser.Profile.get()) {
    UserId = p->UserID;
    StarTree = p->StarTreeID;
    NickName = p->NickName;
    MainProfileURLIdx = p->MainProfileUrlIdx;
    ProfileURL = p->ProfileUrl;
    Profile2URL = p->Profile2Url;
    Profile3URL = p->Profile3Url;
    Title = p->Title;
    Birthday = p->Birthday;
    ShowBirthday = p->ShowBirthday;
    TodayMessage = p->TodayMessage;
    Gender = p->Gender;
    Followers = p->Followers;
    Following = p->Following;
    TodayVisited = p->TodayVisited;
    // The seventh day still counts: last play 6 days ago gives true, exactly 7 days true, 8 days
    // false.
    IsLatelyVisit = p->LastPlayTime.AddDays(7) >= QmTimeSystem::UtcNow();
  }
  if (frienddbUser.LevelInfo) Level = frienddbUser.LevelInfo->UserLevel;
  FriendChar = frienddbUser.Char;
  const std::string myId = MydbUser.Profile ? MydbUser.Profile->UserID : std::string();
  // Uses the UserId filled from the profile above, so the profile block has to come first.
  const bool iFollow = MydbUser.Friend && MydbUser.Friend->IsFollowFriend(UserId);
  const bool theyFollow = frienddbUser.Friend && frienddbUser.Friend->IsFollowFriend(myId);
  // Adds 1 for the viewer's follow and 2 for the other's: followed only by the other user gives 0
  // + 2 = 2, Only_Friend_Follow.
  FollowState = GetFollowState(iFollow, theyFollow);
  IsFavorite = MydbUser.Friend && MydbUser.Friend->IsFavoriteFriend(UserId);
  IsBlock = MydbUser.Friend && MydbUser.Friend->IsBlockFriend(UserId);
  IsFriend = iFollow;
  RemainHeartCount = GetRemainHeartCount(MydbUser, UserId);
  // The remaining count is filled in for users the viewer does not follow too, so the follow is
  // tested separately here.
  IsCanGetHeart = RemainHeartCount > 0 && IsFriend;
}

int32_t QmFriendInfo::GetRemainHeartCount(QmDBUser& MydbUser, const std::string& FriendID) {
  const int32_t max = QmServerConstants::Get()->DAILY_HEART_BALLOON_MAX_PER_FRIEND();
  if (!MydbUser.Friend) return max;
  const auto* taken = MydbUser.Friend->GetAcquireHeartInfo(FriendID);
  // Nothing clamps the result: with a maximum of 3 and 3 keys taken it is 0, and with 4 keys it
  // would be -1, so test it with > 0.
  return max - (taken ? static_cast<int32_t>(taken->size()) : 0);
}

const std::string& QmFriendInfo::GetMainProfileUrl() const {
  // Static, because the method returns a reference that must outlive the call; an index outside 1
  // to 3, such as the initial 0, yields this empty string.
  static const std::string kNone;
  switch (MainProfileURLIdx) {
    case 1: return ProfileURL;
    case 2: return Profile2URL;
    case 3: return Profile3URL;
    default: return kNone;
  }
}
