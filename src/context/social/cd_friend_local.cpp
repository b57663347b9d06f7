// The offline mode's friend lists: plain ids filled from the local user record, the recommended
// list's refresh time, and the order of local friend entries.

#include <algorithm>

#include "context/social/qm_social_neighbours.h"
#include "context/social/cd_friend.h"
#include "context/timer/cd_timer.h"
#include "network/qm_server_constants.h"
#include "offline/qm_db_friend.h"


bool CDFriend::HasId(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Refuses a duplicate and reports false, so the result tells whether the list changed.
bool CDFriend::AddId(std::vector<std::string>& list, const std::string& id) {
  if (HasId(list, id)) return false;
  list.push_back(id);
  return true;
}

// Erases the first match and keeps the order of the rest; false means the id was not there.
bool CDFriend::RemoveId(std::vector<std::string>& list, const std::string& id) {
  auto it = std::find(list.begin(), list.end(), id);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

void CDFriend::SetUpdateTime(rt::DateTime value) {
  // An unchanged time leaves the timer as it is, so loading the same record again does not restart
  // it.
  if (value == updateTime_) return;
  updateTime_ = value;
  if (!UpdateTimer) UpdateTimer = std::make_shared<CDUpdateTimer>();
  // When the time arrives, the friend list is requested again. The callback captures nothing and
  // so does not depend on this object's lifetime.
  UpdateTimer->SetUpdateTimer(
      value, [] { SocialRequestsSeam().Get().RequestFriendListAgain(); }, eStandardTime::Utc);
}

// Replaces the four lists whole, dropping ids held only in memory. A null record changes nothing.
void CDFriend::SetByDB(const QmDBFriend* record) {
  if (!record) return;
  FriendIDList = record->FriendIDList;
  FavoriteFriendIDList = record->FavoriteFriendIDList;
  BlockFriendIDList = record->BlockFriendIDList;
  BlockMeFriendIDList = record->BlockMeFriendIDList;
  SetUpdateTime(record->RecommandUpdateTime);
}

bool CDFriend::UpdateByEditFriend(const std::string& id, int32_t editState) {
  // Each step handles one pair of bits. The add bit wins if both are set, and a pair with neither
  // bit counts as success so that the chain goes on.
  const auto step = [&](int32_t addBit, int32_t removeBit, bool (CDFriend::*add)(const std::string&),
                        bool (CDFriend::*remove)(const std::string&)) {
    if (editState & addBit) return (this->*add)(id);
    if (editState & removeBit) return (this->*remove)(id);
    return true;
  };
  // The order is favourite, friend, block, and the first false ends the chain while earlier
  // changes stay. For AddFriend together with RemoveBlock, the favourite step passes idle,
  // AddFriend runs, and RemoveBlockFriend runs only if that returned true.
  return step(eEditState::AddFavorite, eEditState::RemoveFavorite, &CDFriend::AddFavoriteFriend, &CDFriend::RemoveFavoriteFriend) &&
         step(eEditState::AddFriend, eEditState::RemoveFriend, &CDFriend::AddFriend, &CDFriend::RemoveFriend) &&
         step(eEditState::AddBlock, eEditState::RemoveBlock, &CDFriend::AddBlockFriend, &CDFriend::RemoveBlockFriend);
}

// True while there is room for one more: with a maximum of 50, 49 friends pass and 50 do not.
bool CDFriend::IsEnoughFriendCount() const {
  return static_cast<int32_t>(FriendIDList.size()) < QmServerConstants::Get()->USER_FOLLOW_MAX();
}

bool CDFriend::IsEnoughBlockFriendCount() const {
  return static_cast<int32_t>(BlockFriendIDList.size()) < QmServerConstants::Get()->USER_BLOCK_MAX();
}

std::vector<std::shared_ptr<QmFriendInfo>>& CDFriend::SortFriend(std::vector<std::shared_ptr<QmFriendInfo>>& list,
                                                                 bool byHeart) {
  // Missing entries go last so the order stays strict.
  std::sort(list.begin(), list.end(), [byHeart](const auto& a, const auto& b) {
    if (!a || !b) return a && !b;
    if (byHeart) {
      // Only having a heart left matters, not how many: 1 and 5 tie and fall through to favourite
      // and level. With byHeart, a level 3 friend with a heart precedes a level 90 favourite
      // without one.
      const bool ha = a->RemainHeartCount >= 1, hb = b->RemainHeartCount >= 1;
      if (ha != hb) return ha;
    }
    if (a->IsFavorite != b->IsFavorite) return a->IsFavorite;
    return a->Level > b->Level;
  });
  return list;
}
