/*
 * Keeps the followed, NPC, recommended and blocked players and answers questions about them by
 * player id. Server replies fill the lists through the Set methods; a confirmed edit goes through
 * UpdateByEditOrvikFriend, which changes the lists, refreshes the bound counts and then tells the
 * listeners. The signals are raised after the new state is stored, so a listener can read the
 * lists at once. AddOrvikFriend and RemoveOrvikFriend do neither of the last two steps, so a
 * direct call leaves the counts as they were.
 */
#include "context/social/cd_friend.h"

#include <algorithm>

#include "context/social/qm_social_neighbours.h"
#include "context/client_data.h"
#include "context/context_singleton.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "foundation/neighbour_services.h"
#include "foundation/util/qm_util_time.h"
#include "network/messages/home_records.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "runtime/base/collation.h"
#include "runtime/base/members.h"

RT_RECORD(CDFriend, rt::binding::Context, QM_BIND_FIELD(IsExistFriend), QM_BIND_FIELD(FriendCount),
          QM_BIND_FIELD(FriendMaxCount), QM_BIND_FIELD(IsFriendPromotion))


namespace {
using RelationKind = OrvikSocialEntity::RelationType;
constexpr int kVisitToday = 1209, kVisitOtherDay = 1210, kVisitDaysLater = 1212;

std::string Text(const proto::String& s) { return s.value_or(std::string()); }

// Matches on the brief profile alone, so an entry that carries just a full profile is not found by
// the id lookups built on this.
bool SameId(const OrvikFriendInfoPtr& entry, const std::string& playerId) {
  return entry && entry->briefProfile && Text(entry->briefProfile->playerId) == playerId;
}
}  // namespace

// ---- One entry

OrvikFriendInfo::OrvikFriendInfo(const FriendInfo& info, bool isRecommand) : FriendInfo(info) {
  IsRecommand = isRecommand;
  IsNpc = npc;
  MessengerSteps();
}

OrvikFriendInfo::OrvikFriendInfo(proto::Obj<UserBriefProfile> brief, bool isRecommand, RelationKind relation,
                                 bool isFavorite) {
  briefProfile = std::move(brief);
  socialInfo = std::make_shared<OrvikSocialEntity>();
  socialInfo->relationType = relation;
  socialInfo->contents = std::make_shared<OrvikSocialContents>();
  socialInfo->contents->favorite = isFavorite;
  IsRecommand = isRecommand;
  IsNpc = false;
  MessengerSteps();
}

void OrvikFriendInfo::MessengerSteps() {
  // No player of this game is a messenger friend: the messenger data stays empty.
  IsToLloFriend = false;
}

// The full profile wins as soon as it is there: if its id is absent the result is empty, with no
// second try on the brief one.
std::string OrvikFriendInfo::playerId() const {
  if (profile) return Text(profile->playerId);
  return briefProfile ? Text(briefProfile->playerId) : std::string();
}

std::string OrvikFriendInfo::nickname() const {
  if (profile) return Text(profile->nickname);
  return briefProfile ? Text(briefProfile->nickname) : std::string();
}

bool OrvikFriendInfo::IsFavorite() const { return socialInfo && socialInfo->contents && socialInfo->contents->favorite; }

bool OrvikFriendInfo::IsFriend() const {
  return HasRelation(RelationKind::FOLLOW) || HasRelation(RelationKind::FRIEND);
}

// Two limits apply: the player's total for today, then what this friend still has left. With a
// limit of 3 per friend, a count of 2 leaves 1 and passes, a count of 3 leaves 0 and fails. With
// no relation contents there is no count to subtract, so the second limit passes.
bool OrvikFriendInfo::IsCanHarvestHeart() const {
  const auto* constants = QmServerConstants::Get();
  const CDUser* user = ClientData::MyUser();
  if (user && user->Profile->TodayHeartCount() >= constants->DAILY_HEART_BALLOON_MAX_TOTAL()) return false;
  if (!socialInfo || !socialInfo->contents) return true;
  return constants->DAILY_HEART_BALLOON_MAX_PER_FRIEND() - socialInfo->contents->todayHeartCount > 0;
}

bool OrvikFriendInfo::IsEatFood() const { return CDFriend::Get()->IsUserEatFood(playerId()); }

// Judged by the last login, not by a visit. With a limit of 7 days, a login on the 1st at 10:00
// counts up to and including the 8th at 10:00. Recommended and NPC entries pass without a time,
// and another entry with no brief profile fails.
bool OrvikFriendInfo::IsLatelyVisit() const {
  if (IsRecommand || IsNpc) return true;
  if (!briefProfile) return false;
  const rt::DateTime last = QmUtil::UnixTimeStampToDateTime(briefProfile->lastLoginTime);
  return last.AddDays(QmServerConstants::Get()->USER_SLEEPING_TIME_DAY()) >= QmNeighbourServices::CalculateServerUtcNow();
}

bool OrvikFriendInfo::IsShowLastVisitDovrelTime() const {
  return IsLatelyVisit() && socialInfo && socialInfo->contents && socialInfo->contents->visitTime != 0;
}

// The first result is kept for the life of the entry, so a later change of visitTime does not
// show. A 0 can mean no recorded visit as well as one today; IsShowLastVisitDovrelTime tests
// visitTime itself.
int32_t OrvikFriendInfo::LastVisitDovrelDate() const {
  if (visitDovrelDate_) return *visitDovrelDate_;
  int32_t days = 0;
  if (socialInfo && socialInfo->contents && socialInfo->contents->visitTime != 0) {
    days = QmUtil::GameDaysAgo(socialInfo->contents->visitTime);
  }
  visitDovrelDate_ = days;
  return days;
}

std::string OrvikFriendInfo::LastVisitDovrelString() const {
  const int32_t days = LastVisitDovrelDate();
  return QmNeighbourServices::GameString(days < 1 ? kVisitToday : days <= 14 ? kVisitOtherDay : kVisitDaysLater);
}

// ---- The lists

CDFriend* CDFriend::Get() { return QmContextSingleton<CDFriend>::Get(); }

// The counts are stored copies, not computed from the list on reading, so this has to run after
// OrvikFriends changes.
void CDFriend::UpdateCounts() {
  const auto* constants = QmServerConstants::Get();
  SetIsExistFriend(!OrvikFriends.empty());
  SetFriendCount(static_cast<int32_t>(OrvikFriends.size()));
  SetFriendMaxCount(constants->USER_FOLLOW_MAX());
  SetIsFriendPromotion(constants->WAKEUP_PROMOTION());
}

// A null list empties the friends, and null records are dropped. The entries are new objects, so
// one held from before is no longer part of the list.
void CDFriend::SetOrvikFriend(const proto::List<proto::Obj<FriendInfo>>& infos) {
  std::vector<OrvikFriendInfoPtr> list;
  if (infos)
    for (const auto& info : *infos)
      if (info) list.push_back(std::make_shared<OrvikFriendInfo>(*info, false));
  OrvikFriends = std::move(list);
  UpdateCounts();
}

void CDFriend::SetNpcFriends(const proto::List<proto::Obj<FriendInfo>>& infos) {
  OrvikNpcFriends.clear();
  if (infos)
    for (const auto& info : *infos)
      if (info) OrvikNpcFriends.push_back(std::make_shared<OrvikFriendInfo>(*info, false));
}

// Clears first, so a rejected player leaves no recommendation. The player's own id, a followed
// player and a blocked one are rejected.
void CDFriend::SetRecommendFriends(const proto::Obj<FriendInfo>& info) {
  OrvikRecommendFriends.clear();
  if (!info || !info->briefProfile) return;
  const std::string id = Text(info->briefProfile->playerId);
  const auto* network = QmNetwork::IsInstancing() ? QmNetwork::Get() : nullptr;
  if (network && id == network->UserID()) return;
  if (IsOrvikFriend(id) || IsBlockOrvikFriend(id)) return;
  OrvikRecommendFriends.push_back(std::make_shared<OrvikFriendInfo>(*info, true));
}

void CDFriend::SetRelations(const proto::List<proto::Obj<FriendInfo>>& npcs, const proto::Obj<FriendInfo>& recommended,
                            const proto::List<proto::Obj<FriendInfo>>& followed) {
  SetNpcFriends(npcs);
  SetRecommendFriends(recommended);
  SetOrvikFriend(followed);
  SortFriend(OrvikFriends, false);
  m_Relations.Raise();
}

void CDFriend::SetBlockedProfiles(std::vector<std::shared_ptr<UserBriefProfile>> profiles) {
  std::erase(profiles, nullptr);
  // Level 30 comes before level 12; on equal levels the ids compare as text, so "10" comes before
  // "9".
  std::stable_sort(profiles.begin(), profiles.end(), [](const auto& a, const auto& b) {
    if (a->level != b->level) return a->level > b->level;
    return Text(a->playerId) < Text(b->playerId);
  });
  BlockOrvikPlayerIds.clear();
  for (const auto& p : profiles) BlockOrvikPlayerIds.push_back(Text(p->playerId));
  // Moved after the loop above has read the ids; the other way round the id list would come out
  // empty.
  BlockedProfiles = std::move(profiles);
  m_BlockedProfiles.Raise();
}

std::vector<OrvikFriendInfoPtr> CDFriend::SortedFriends(bool byHeart) const {
  std::vector<OrvikFriendInfoPtr> list = OrvikFriends;
  return SortFriend(list, byHeart);
}

namespace {
// A null list keeps the old ids, while an empty list clears them.
void CopyIds(std::vector<std::string>& to, const proto::List<proto::String>& ids) {
  if (!ids) return;
  to.clear();
  for (const auto& id : *ids) to.push_back(Text(id));
}
}  // namespace

void CDFriend::SetBlockOrvikPlayerIds(const proto::List<proto::String>& ids) { CopyIds(BlockOrvikPlayerIds, ids); }
void CDFriend::SetBlockerOrvikPlayerIds(const proto::List<proto::String>& ids) { CopyIds(BlockerOrvikPlayerIds, ids); }

void CDFriend::SetUserFoodTable(const proto::Map<std::string, proto::List<proto::Obj<UserFoodTable>>>& foods) {
  todayEatenFoods = foods;
}

OrvikFriendInfoPtr CDFriend::GetOrvikFriendInfo(const std::string& playerId) const {
  for (const auto& entry : OrvikFriends)
    if (SameId(entry, playerId)) return entry;
  return nullptr;
}

bool CDFriend::IsBlockOrvikFriend(const std::string& playerId) const {
  return std::find(BlockOrvikPlayerIds.begin(), BlockOrvikPlayerIds.end(), playerId) != BlockOrvikPlayerIds.end();
}

bool CDFriend::IsBlockerOrvikFriend(const std::string& playerId) const {
  return std::find(BlockerOrvikPlayerIds.begin(), BlockerOrvikPlayerIds.end(), playerId) != BlockerOrvikPlayerIds.end();
}

bool CDFriend::IsRecommandFriend(const std::string& playerId) const {
  return std::any_of(OrvikRecommendFriends.begin(), OrvikRecommendFriends.end(),
                     [&](const auto& e) { return SameId(e, playerId); });
}

bool CDFriend::IsVisitableNPC(const std::string& npcId) const {
  return std::any_of(OrvikNpcFriends.begin(), OrvikNpcFriends.end(), [&](const auto& e) {
    return e->IsNpc && e->profile && Text(e->profile->playerId) == npcId;
  });
}

bool CDFriend::IsUserEatFood(const std::string& playerId) const {
  if (!todayEatenFoods) return false;
  const auto found = todayEatenFoods->find(playerId);
  return found != todayEatenFoods->end() && found->second && !found->second->empty();
}

// True while there is room for one more: at a limit of 50, 49 friends give true and 50 give false.
bool CDFriend::IsEnoughOrvikFriendCount() const {
  return static_cast<int32_t>(OrvikFriends.size()) < QmServerConstants::Get()->USER_FOLLOW_MAX();
}

// The bits fall into favourite, friend and block pairs, and in a pair the add bit wins over the
// remove bit. Later steps run even after one failed, because the calls stand before && result. An
// edit of 20 is RemoveFavorite plus RemoveFriend: the favourite has to go first, as it is looked
// up in the list the second step removes the player from.
bool CDFriend::UpdateByEditOrvikFriend(const std::string& playerId, int32_t editState,
                                       const proto::Obj<FriendInfo>& added) {
  bool result = true;
  if (editState & eEditState::AddFavorite)
    result = AddFavoriteOrvikFriend(playerId);
  else if (editState & eEditState::RemoveFavorite)
    result = RemoveFavoriteOrvikFriend(playerId);
  if (editState & eEditState::AddFriend)
    result = AddOrvikFriend(added) && result;
  else if (editState & eEditState::RemoveFriend)
    result = RemoveOrvikFriend(playerId) && result;
  if (editState & eEditState::AddBlock) {
    // A block succeeds when it changed something: the friend left the list or the id was added.
    const bool removed = RemoveOrvikFriend(playerId);
    if (const QmBlockedPlayerRemoved& removedFromPlaza = BlockedPlayerRemovedSeam().Get()) removedFromPlaza(playerId);
    // Both calls run before their results are joined, as removed || AddBlockOrvikFriend(playerId)
    // would skip the block for a removed friend.
    const bool blocked = AddBlockOrvikFriend(playerId);
    result = (removed || blocked) && result;
  } else if (editState & eEditState::RemoveBlock) {
    const bool unblocked = RemoveBlockOrvikFriend(playerId);
    // Unblock-then-follow comes here from its unblock reply and again from its follow reply, which
    // finds the block already lifted: what that reply did is the follow.
    if (!(editState & eEditState::AddFriend)) result = unblocked && result;
  }
  UpdateCounts();
  // Raised for a failed edit too, with the result in it, and after the counts are refreshed.
  m_Edited.Raise(QmFriendEdit{playerId, editState, added, result});
  return result;
}

bool CDFriend::AddOrvikFriend(const proto::Obj<FriendInfo>& info) {
  if (!info) return false;
  const std::string id = info->briefProfile ? Text(info->briefProfile->playerId) : std::string();
  if (info->briefProfile && IsOrvikFriend(id)) return false;
  OrvikFriends.push_back(std::make_shared<OrvikFriendInfo>(*info, false));
  return true;
}

bool CDFriend::RemoveOrvikFriend(const std::string& playerId) {
  auto it = std::find_if(OrvikFriends.begin(), OrvikFriends.end(), [&](const auto& e) { return SameId(e, playerId); });
  if (it == OrvikFriends.end()) return false;
  OrvikFriends.erase(it);
  return true;
}

// True means the entry was found, even if the value was already set. Contents are made on demand,
// but an entry without a relation record is passed over.
bool CDFriend::SetFavourite(const std::string& playerId, bool value) {
  for (const auto& entry : OrvikFriends) {
    if (!SameId(entry, playerId) || !entry->socialInfo) continue;
    if (!entry->socialInfo->contents) entry->socialInfo->contents = std::make_shared<OrvikSocialContents>();
    entry->socialInfo->contents->favorite = value;
    return true;
  }
  return false;
}

bool CDFriend::AddBlockOrvikFriend(const std::string& id) { return AddId(BlockOrvikPlayerIds, id); }
bool CDFriend::AddBlockerOrvikFriend(const std::string& id) { return AddId(BlockerOrvikPlayerIds, id); }
bool CDFriend::RemoveBlockOrvikFriend(const std::string& id) { return RemoveId(BlockOrvikPlayerIds, id); }
bool CDFriend::RemoveBlockerOrvikFriend(const std::string& id) { return RemoveId(BlockerOrvikPlayerIds, id); }

// Moves between one-way and mutual: add turns FOLLOW into FRIEND, remove turns FRIEND back into
// FOLLOW. Other relations stay as they are, so a repeated call changes nothing.
void CDFriend::UpdateFriendRelation(const std::string& playerId, bool add) {
  for (const auto& entry : OrvikFriends) {
    if (!SameId(entry, playerId) || !entry->socialInfo) continue;
    auto& type = entry->socialInfo->relationType;
    if (add && type == RelationKind::FOLLOW) type = RelationKind::FRIEND;
    else if (!add && type == RelationKind::FRIEND) type = RelationKind::FOLLOW;
  }
}

// Like UpdateFriendRelation, but add also lifts FOLLOWED to FRIEND.
void CDFriend::UpdateFriendRelationUpdate(const std::string& playerId, bool add) {
  for (const auto& entry : OrvikFriends) {
    if (!SameId(entry, playerId) || !entry->socialInfo) continue;
    auto& type = entry->socialInfo->relationType;
    if (add && (type == RelationKind::FOLLOW || type == RelationKind::FOLLOWED)) type = RelationKind::FRIEND;
    else if (!add && type == RelationKind::FRIEND) type = RelationKind::FOLLOW;
  }
}

bool CDFriend::AddUserEatFood(const std::string& playerId) {
  if (!todayEatenFoods) todayEatenFoods.emplace();
  auto meal = std::make_shared<UserFoodTable>();
  meal->ownerId = playerId;
  auto found = todayEatenFoods->find(playerId);
  if (found == todayEatenFoods->end()) {
    (*todayEatenFoods)[playerId] = std::vector<proto::Obj<UserFoodTable>>{meal};
    return true;
  }
  // A key with no list, or an empty one, records the meal too.
  auto& foods = found->second;
  if (!foods) foods.emplace();
  if (!foods->empty()) return false;
  foods->push_back(meal);
  return true;
}

// Orders by hearts left (with byHeart), favourite, messenger, level from high to low, then id.
// With a limit of 3, a plain friend with 1 taken has 2 left and comes before a favourite with none
// left when byHeart is set, and after that favourite otherwise. Entries must not be null, and the
// list is sorted in place.
std::vector<OrvikFriendInfoPtr>& CDFriend::SortFriend(std::vector<OrvikFriendInfoPtr>& list, bool byHeart) {
  const int32_t perFriend = QmServerConstants::Get()->DAILY_HEART_BALLOON_MAX_PER_FRIEND();
  // Each entry's keys are read once; the collator is fixed for the whole sort.
  struct Key {
    int32_t hearts;
    bool favourite;
    bool messenger;
    int32_t level;
    std::string_view id;
    OrvikFriendInfoPtr entry;
  };
  static const std::string kNoId;
  std::vector<Key> keys;
  keys.reserve(list.size());
  for (auto& e : list) {
    const bool contents = e->socialInfo && e->socialInfo->contents;
    // The id is a view, not a copy: its text lives in the profile that the key's entry keeps
    // alive, or in the static kNoId.
    const std::string* id = e->briefProfile && e->briefProfile->playerId ? &*e->briefProfile->playerId : &kNoId;
    // Braced values are evaluated left to right, so e is still whole for the reads and is moved
    // out last.
    keys.push_back({contents ? perFriend - e->socialInfo->contents->todayHeartCount : perFriend, e->IsFavorite(),
                    e->IsToLloFriend, e->briefProfile ? e->briefProfile->level : 0, *id, std::move(e)});
  }
  const rt::CultureLess byText;
  std::sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
    if (byHeart && a.hearts != b.hearts) return a.hearts > b.hearts;
    if (a.favourite != b.favourite) return a.favourite;
    if (a.messenger != b.messenger) return a.messenger;
    if (a.level != b.level) return a.level > b.level;
    return byText(a.id, b.id);
  });
  for (size_t i = 0; i < keys.size(); ++i) list[i] = std::move(keys[i].entry);
  return list;
}
