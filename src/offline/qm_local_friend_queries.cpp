// The local rules' queries across stored users (friend lists, recommendations, visitors, name
// search, visits) and the post box's receipt.

#include <algorithm>

#include "gamedata/derived/res_level_up_info.h"
#include "gamedata/world/world_enums.h"
#include "network/qm_net_random.h"
#include "network/qm_time_system.h"
#include "offline/qm_db_friend.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_postbox.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_quest.h"
#include "offline/qm_db_user.h"
#include "offline/qm_local_user_store.h"
#include "offline/qm_net_function_local.h"

using namespace Quenmar::GameData;
using Quenmar::Network::QmNetRandom;

namespace {

// Chances are compared with a draw from CreateRandomNumber(0, 100), and the slot opens when the
// draw is below the value: 20 opens for draws of 0 to 19.
constexpr int32_t kRecommendFollowerChance = 20;
constexpr int32_t kRecommendRankChance = 100;
// Inclusive: rank 1000 still qualifies for the rank slot, 1001 does not.
constexpr int32_t kRecommendRankLimit = 1000;
constexpr double kRecommendRecentDays = 3;

// Empty when the user has no profile, so callers need not test Profile first.
std::string MyId(const QmDBUser& user) { return user.Profile ? user.Profile->UserID : std::string(); }

// Keeps the order of the ids. An id whose user can't be found is dropped, so the result can be
// shorter than the list and must not be matched to it by index.
QmNetFunction::FriendInfos Entries(QmDBUser& me, const std::vector<std::string>& ids) {
  QmNetFunction::FriendInfos entries;
  for (const std::string& id : ids)
    if (auto entry = QmNetFunction::GetFriendInfo(me, id)) entries.push_back(entry);
  return entries;
}

// The other stored users, in store order, with no block between them and me.
template <class Keep>
QmNetFunction::FriendInfos OtherUsers(QmDBUser& me, Keep keep) {
  QmNetFunction::FriendInfos entries;
  const QmLocalUserStore* store = QmNetFunction::LocalUserStore();
  // The block tests below go through my friend record, so without one the answer is empty rather
  // than an unfiltered list.
  if (!store || !me.Friend) return entries;
  const std::string myId = MyId(me);
  for (const auto& [id, other] : store->All()) {
    // Blocks count in both directions, and the null test comes first, so keep is handed a real
    // user that is neither me nor blocked.
    if (!other || id == myId || me.Friend->IsBlockFriend(id) || me.Friend->IsBlockMeFriend(id)) continue;
    if (!keep(*other)) continue;
    entries.push_back(std::make_shared<QmFriendInfo>(me, *other, false, false));
  }
  return entries;
}

}  // namespace

// Null when the user isn't found. Blocks are not looked at here; a caller that has to hide blocked
// users filters the ids itself, as GetRecommandFriendInfo does.
std::shared_ptr<QmFriendInfo> QmNetFunction::GetFriendInfo(QmDBUser& myUser, const std::string& FriendId) {
  auto other = GetUserInfo(FriendId, false);
  if (!other) return nullptr;
  return std::make_shared<QmFriendInfo>(myUser, *other, false, false);
}

// The same lookup, but the caller's recommendation flag is passed on to the entry; the shorter
// overload passes false.
std::shared_ptr<QmFriendInfo> QmNetFunction::GetFriendInfo(QmDBUser& myUser, const std::string& FriendId,
                                                          bool IsRecommand) {
  auto other = GetUserInfo(FriendId, false);
  return other ? std::make_shared<QmFriendInfo>(myUser, *other, IsRecommand, false) : nullptr;
}

// Recommendations come first, then the friends in the order of their id list. With the flag set,
// this call can also redraw the recommendations kept in the user's friend record, so it is not a
// pure read.
QmNetFunction::FriendInfos QmNetFunction::GetFriendProfiles(QmDBUser& MydbUser, bool IsRecommandFriend) {
  FriendInfos entries = IsRecommandFriend ? GetRecommandFriendInfo(MydbUser) : FriendInfos{};
  if (!MydbUser.Friend) return entries;
  for (auto& entry : Entries(MydbUser, MydbUser.Friend->FriendIDList)) entries.push_back(std::move(entry));
  return entries;
}

QmNetFunction::FriendInfos QmNetFunction::GetBlockFriendProfiles(QmDBUser& MydbUser) {
  return MydbUser.Friend ? Entries(MydbUser, MydbUser.Friend->BlockFriendIDList) : FriendInfos{};
}

QmNetFunction::FriendInfos QmNetFunction::GetVisitFriendInfo(QmDBUser& MydbUser) {
  return MydbUser.Friend ? Entries(MydbUser, MydbUser.Friend->GetVisitIDList()) : FriendInfos{};
}

// Answers from the kept ids until the update time is due, then draws a new list of at most two
// users, one for each slot. The new ids and the next update time are written to the passed user
// only; nothing is stored here, so they last only if the caller saves that user.
QmNetFunction::FriendInfos QmNetFunction::GetRecommandFriendInfo(QmDBUser& MydbUser) {
  FriendInfos entries;
  if (!MydbUser.Friend) return entries;
  QmDBFriend& friends = *MydbUser.Friend;
  if (!friends.CheckRecommandUpdateTime()) {
    // The kept ids may be older than a block, so blocks by this user are tested again. A blocked
    // id is skipped in the answer but stays in the kept list.
    for (const std::string& id : friends.RecommandFriendIDList)
      if (!friends.IsBlockFriend(id))
        if (auto entry = GetFriendInfo(MydbUser, id, true)) entries.push_back(entry);
    return entries;
  }
  friends.RecommandFriendIDList.clear();
  // The two draws are independent, so a renewal can open both slots, one or none.
  bool followerSlot = QmNetRandom::CreateRandomNumber(0, 100) < kRecommendFollowerChance;
  bool rankSlot = QmNetRandom::CreateRandomNumber(0, 100) < kRecommendRankChance;
  // The last play must be later than this moment; a user who last played exactly three days ago is
  // left out.
  const rt::DateTime cutoff = QmTimeSystem::UtcNow().AddDays(-kRecommendRecentDays);
  const std::string myId = MyId(MydbUser);
  if (const QmLocalUserStore* store = LocalUserStore()) {
    for (const auto& [id, other] : store->All()) {
      // Each slot closes once it is filled, so the walk ends as soon as neither is open instead of
      // going through the rest of the store.
      if (!followerSlot && !rankSlot) break;
      if (!other || id == myId || friends.IsFollowFriend(id) || friends.IsBlockFriend(id) ||
          friends.IsBlockMeFriend(id) || !other->Profile || other->Profile->LastPlayTime <= cutoff)
        continue;
      const bool followsMe = other->Friend && other->Friend->IsFollowFriend(myId);
      bool chosen = false;
      // A follower tries the follower slot first and falls through to the rank slot when that one
      // is closed. With both slots open and two followers of rank 50 and 60, the first in store
      // order takes the follower slot and the second the rank slot. One user never takes both.
      if (followsMe && followerSlot) {
        followerSlot = false;
        chosen = true;
      } else if (rankSlot && other->Profile->Rank <= kRecommendRankLimit) {
        rankSlot = false;
        chosen = true;
      }
      if (!chosen) continue;
      friends.RecommandFriendIDList.push_back(id);
      entries.push_back(std::make_shared<QmFriendInfo>(MydbUser, *other, true, false));
    }
  }
  // Set even when nobody was chosen, so an empty draw is kept like any other until the next
  // renewal.
  friends.SetNextRecommandUpdateTime();
  return entries;
}

// Takes each user that OtherUsers lets through, with no further test and without reading the visit
// list; GetVisitFriendInfo is the query that goes by that list.
QmNetFunction::FriendInfos QmNetFunction::GetMyVisitor(QmDBUser& MydbUser) {
  return OtherUsers(MydbUser, [](const QmDBUser&) { return true; });
}

// Finds the text anywhere in the nickname, with upper and lower case kept apart. An empty text is
// found in each nickname, so it lists the other users that have a profile and no block.
QmNetFunction::FriendInfos QmNetFunction::GetSearchFriendProfiles(QmDBUser& dbUser, const std::string& text) {
  return OtherUsers(dbUser, [&](const QmDBUser& other) {
    return other.Profile && other.Profile->NickName.find(text) != std::string::npos;
  });
}

// The nickname must match exactly. When several users share it, the first in store order wins;
// null when there is none or a block stands between them.
std::shared_ptr<QmFriendInfo> QmNetFunction::GetFriendProfile(QmDBUser& dbUser, const std::string& UserName) {
  auto found = OtherUsers(dbUser, [&](const QmDBUser& other) { return other.Profile && other.Profile->NickName == UserName; });
  return found.empty() ? nullptr : found.front();
}

// The visited user comes first and the visitor second. Both changes are made to the visited user's
// record, which is not the acting user the command frame saves, so it is saved here. A false
// answer means that nothing was changed.
bool QmNetFunction::AddVisitID(const std::string& VisitUserID, const std::string& MyUserID) {
  auto visited = GetUserInfo(VisitUserID, false);
  if (!visited || !visited->Profile || !visited->Friend) return false;
  visited->Profile->AddTodayVisited();
  visited->Friend->AddVisitUser(MyUserID);
  SaveUserInfo(*visited, false);
  return true;
}

// Pays on each call and keeps no mark of having paid, so call it once for one level-up result. A
// value of zero or less pays nothing.
void QmNetFunction::GetLevelUpResultReward(QmDBUser& dbUser, const ResLevelUpInfo& levelUpInfo) {
  if (dbUser.Profile && levelUpInfo.LevelUpRewardValue > 0) dbUser.Profile->AddCashfree(levelUpInfo.LevelUpRewardValue);
}

// Gives the post's content first and removes the post last, so each false answer leaves the post
// in the box. The user is changed in memory only; storing it is left to the caller.
bool QmNetFunction::ReceivePost(QmDBUser& dbUser, int64_t Post_UniqueKey, ResLevelUpInfo* levelUpInfo,
                                std::map<int32_t, std::shared_ptr<QmDBQuestInfo>>& ChangeQuestDict) {
  if (!dbUser.PostBox) return false;
  auto found = dbUser.PostBox->PostDict.find(Post_UniqueKey);
  if (found == dbUser.PostBox->PostDict.end() || !found->second) return false;
  // A reference into the map's entry, so it must not be used after the erase at the end.
  const QmDBPost& post = *found->second;
  const int32_t amount = post.Post_SubValue;
  switch (post.Post_ValueKind) {
    case Ref_RewardType::EXP:
      if (!dbUser.LevelInfo) return false;
      dbUser.LevelInfo->AddUserExp(amount, dbUser.Home.get(), levelUpInfo);
      // Checked after the experience was added, so a level-up quest is judged by the new level.
      // The quests it changes are reported through ChangeQuestDict.
      if (dbUser.Quest)
        dbUser.Quest->CheckQuest(0, 0, ChangeQuestDict, dbUser, {static_cast<int32_t>(Ref_StepType::LEVELUP)});
      break;
    case Ref_RewardType::GOLD:
    case Ref_RewardType::HEART:
    case Ref_RewardType::CASH:
      if (!dbUser.Profile) return false;
      // A post with an amount of zero or less adds nothing but still counts as received and is
      // removed.
      if (amount > 0) {
        if (post.Post_ValueKind == Ref_RewardType::GOLD) dbUser.Profile->AddGold(amount);
        if (post.Post_ValueKind == Ref_RewardType::HEART) dbUser.Profile->AddHeart(amount);
        if (post.Post_ValueKind == Ref_RewardType::CASH) dbUser.Profile->AddCashfree(amount);
      }
      break;
    case Ref_RewardType::ITEM:
      if (!dbUser.Inventory || !dbUser.Profile) return false;
      // A unique item is tried before a stack, so a post that holds both gives only the unique
      // one.
      if (post.m_UniqItem) {
        // Copied, so the inventory's item is a separate object from the one in the post. It keeps
        // its unique key and would take the place of an inventory item with the same key.
        auto item = std::make_shared<QmDBUniqItem>(*post.m_UniqItem);
        dbUser.Inventory->m_InventoryBuffItemDict[item->Item_UniqueKey] = item;
        // The change log exists only when the caller installed one, as the command frame does. The
        // direct write to the dictionary above has to be logged by hand, or the reply would not
        // show the new item.
        if (dbUser.Inventory->ModifiedInfo) dbUser.Inventory->ModifiedInfo->AddUniqItemList.push_back(item);
      } else if (post.m_Stackitem) {
        // The count comes from the stack item itself; Post_SubValue is not used for items.
        dbUser.Inventory->AddItemToInventory(dbUser.Profile->UserID, "ReceivePost", post.m_Stackitem->Item_ID,
                                             post.m_Stackitem->ItemStackCount, dbUser, levelUpInfo);
      } else {
        return false;
      }
      break;
    default:
      return false;
  }
  // Reached only after one of the known kinds was handled; this ends the life of the entry that
  // post refers to.
  dbUser.PostBox->PostDict.erase(found);
  return true;
}
