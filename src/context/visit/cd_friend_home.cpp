/*
 * Keeps the state of a home visit in two contexts: CDFriendHome holds the host's data, CDVisitInfo
 * what the visit bar shows. A server reply is unpacked by CDFriendHome::SetByDB and
 * CDVisitInfo::SetByVisit; the local mode fills the parts from its own records and then calls
 * SetFriendRequest, which reads the host id from the filled Profile. Both contexts consult
 * CDFriend, for the owner of the requests, the relation to the host and the neighbours. Later
 * purchases, finished requests, hearts and meals edit the stored lists without a new reply.
 */
#include "context/visit/cd_friend_home.h"

#include <algorithm>

#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "context/context_singleton.h"
#include "context/home/cd_home.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/trade/cd_market.h"
#include "context/trade/cd_request.h"
#include "context/user/cd_user.h"
#include "context/util/qm_npc_id.h"
#include "gamedata/pets_shops/market_expand_data.h"
#include "network/messages/home_records.h"
#include "network/messages/login_messages.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_messages.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "offline/qm_db_char.h"
#include "offline/qm_db_friend.h"
#include "offline/qm_db_home.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_trade.h"
#include "runtime/base/members.h"
#include "assets/qm_reset_stage.h"

using Quenmar::GameData::DBC_MarketExpandData;

RT_RECORD(CDFriendHome, rt::binding::Context, RT_FIELD(Profile), RT_FIELD(Char), RT_FIELD(Home), RT_FIELD(LevelInfo),
          RT_FIELD(Market))
RT_RECORD(CDVisitInfo, rt::binding::Context, QM_BIND_FIELD(IsFriend), QM_BIND_FIELD(PrevUserID),
          QM_BIND_FIELD(NextUserID), QM_BIND_FIELD(IsPrevUserHeart), QM_BIND_FIELD(IsNextUserHeart),
          QM_BIND_FIELD(IsPrevEatFood), QM_BIND_FIELD(IsNextEatFood), QM_BIND_FIELD(MyHeartFull),
          QM_BIND_FIELD(IsShowHeartCount), QM_BIND_FIELD(IsGift), QM_BIND_FIELD(IsGiftTag), QM_BIND_FIELD(IsListNone),
          QM_BIND_FIELD(ListNoneMsg), QM_BIND_FIELD(TodayVisited))

namespace {
// An absent protocol string reads as empty, so absent and empty ids compare equal and share one
// map key.
std::string Text(const proto::String& s) { return s.value_or(std::string()); }
}  // namespace

// The parts exist from construction on, because the methods below dereference them without a null
// check.
CDFriendHome::CDFriendHome()
    : Profile(std::make_shared<CDProfile>()),
      Char(std::make_shared<CDChar>()),
      Home(std::make_shared<CDHome>()),
      LevelInfo(std::make_shared<CDLevelInfo>()),
      Market(std::make_shared<CDMarket>()) {}

// Profile has to be filled first: the host id read from it decides how the look is built and whose
// requests are stored. The full profile is preferred to the brief one; with neither, the fresh
// Profile stays as constructed. Market is not touched here.
void CDFriendHome::SetByDB(const VisitToOtherHomeRes& res) {
  const FriendInfo* info = res.info.get();
  // A new host: nothing of the previous one may remain, whatever this response leaves out.
  Profile = std::make_shared<CDProfile>();
  Char = std::make_shared<CDChar>();
  if (info && info->profile)
    Profile->SetByDB(info->profile.get());
  else if (info && info->briefProfile)
    Profile->SetByDB(info->briefProfile.get());
  const std::string hostId = Profile->UserID().value_or(std::string());
  if (IsNpcPlayerId(hostId)) {
    Char->SetByNpcPlayerID(hostId);
  } else {
    // The map needs the emplace before it can be written to. A reply without equipment thus passes
    // an empty map, not an absent one; of two items with the same id the later one stays.
    proto::Map<int64_t, proto::Obj<UserDressroomItem>> worn;
    worn.emplace();
    if (res.equipments)
      for (const auto& item : *res.equipments)
        if (item) (*worn)[item->id] = item;
    Char->SetByDB(info ? info->profile.get() : nullptr, worn, nullptr);
  }
  // Home and LevelInfo are refilled in place, while Profile and Char are new objects after this
  // call, so a pointer to one of those kept from an earlier visit no longer shows the current
  // host.
  Home->SetByDB(res.userFieldData.get(), nullptr, true);
  // The level is read from the brief profile alone; without one it becomes 0 and not the previous
  // host's level.
  LevelInfo->SetUserLevel(info && info->briefProfile ? info->briefProfile->level : 0);
  SetOrvikFriendSales(res.sales, res.visiteeMarketId);
  SetOrvikFriendRequest(hostId, res.playerRequests);
}

// Both values are reset before anything is read, so an absent list leaves no sales and an expand
// id without a row leaves 0 slots, which GetEmptyMyMarketSlot then reports as none free.
void CDFriendHome::SetOrvikFriendSales(const proto::List<proto::Obj<UserMarketSale>>& sales, int32_t marketExpandId) {
  SignUpMaxSlotCount = 0;
  OrvikFriendSales.clear();
  if (sales) OrvikFriendSales = *sales;
  if (const DBC_MarketExpandData* row = DBC_MarketExpandData::GetData(marketExpandId, false))
    SignUpMaxSlotCount = row->MaxCnt();
}

void CDFriendHome::SetOrvikFriendRequest(const std::string& playerId,
                                         const proto::List<proto::Obj<UserPlayerRequest>>& requests) {
  // Cleared before the early returns, so the previous host's requests go even when there is no
  // list or CDFriend has no entry for the player.
  OrvikFriendRequests.clear();
  if (!requests) return;
  OrvikFriendInfoPtr owner = CDFriend::Get()->GetOrvikFriendInfo(playerId);
  if (!owner) return;
  // All entries share the one owner found above. The first record of an id wins; a later duplicate
  // is ignored.
  for (const auto& record : *requests)
    if (record) OrvikFriendRequests.try_emplace(Text(record->id), QmVisitRequest{record, owner});
}

std::string CDFriendHome::Friend_UserId() const {
  // The local mode's friend entry takes precedence; otherwise the id comes from the host's
  // profile.
  if (VisitFriendInfo) return VisitFriendInfo->UserId;
  return Profile->UserID().value_or(std::string());
}

bool CDFriendHome::IsFriend() const {
  const std::string id = Profile->UserID().value_or(std::string());
  // Outside the local mode the friend list is asked anew on each call, so the answer follows
  // changes made during the visit; VisitFriendInfo is not consulted.
  if (QmNetwork::Kind != eQmNetworkKind::Client) return CDFriend::Get()->IsOrvikFriend(id);
  return VisitFriendInfo ? VisitFriendInfo->IsFriend : CDFriend::Get()->IsFriend(id);
}

bool CDFriendHome::IsExistSale() const {
  // Only state 1 counts as an open sale. UpdateBuySaleById moves a sale to state 2, after which it
  // no longer counts here.
  return std::any_of(OrvikFriendSales.begin(), OrvikFriendSales.end(), [](const auto& s) { return s && s->state == 1; });
}

int32_t CDFriendHome::GetEmptyMyMarketSlot() const {
  if (QmNetwork::Kind == eQmNetworkKind::Client) return 0;  // the local mode sells nothing here
  // Entries of every state take up a slot: with 6 slots and 4 entries, one of them in state 2, 2
  // are free. More entries than slots give 0, not a negative number.
  return std::max(0, SignUpMaxSlotCount - static_cast<int32_t>(OrvikFriendSales.size()));
}

// Replaces the entry with the same sale id. The new record goes to the end, so the order of the
// list changes, and a sale that was not listed is added.
void CDFriendHome::UpdateBuySale(const proto::Obj<UserMarketSale>& sale) {
  if (!sale) return;
  auto it = std::find_if(OrvikFriendSales.begin(), OrvikFriendSales.end(),
                         [&](const auto& s) { return s && s->saleId == sale->saleId; });
  if (it != OrvikFriendSales.end()) OrvikFriendSales.erase(it);
  OrvikFriendSales.push_back(sale);
}

void CDFriendHome::UpdateBuySaleById(const std::string& saleId) {
  // Marks the first match in place, so the entry keeps its position, unlike in UpdateBuySale.
  for (auto& sale : OrvikFriendSales)
    if (sale && Text(sale->saleId) == saleId) {
      sale->state = 2;
      return;
    }
}

bool CDFriendHome::RemoveOrvikFriendRequest(const UserPlayerRequest* request) {
  // The key is built as in SetOrvikFriendRequest, so a record without an id is found under the
  // empty key. False means a null request or one that was not stored.
  return request && OrvikFriendRequests.erase(Text(request->id)) > 0;
}

// ---- Local offline mode

void CDFriendHome::SetByDB(const QmDBProfile* profile, const QmDBChar* look, const QmDBHome* home,
                           const QmDBLevelInfo* level, const QmDBMarket* market) {
  Profile->SetByDB(profile);
  Char->SetByDB(look);
  Home->SetByDB(home);
  LevelInfo->SetByDB(level);
  Market->SetByDB(market);
}

// Call it after the local SetByDB: the owner id is copied from Profile into every request here and
// is not updated later.
void CDFriendHome::SetFriendRequest(std::shared_ptr<QmFriendInfo> info,
                                    const std::map<int64_t, std::shared_ptr<QmDBRequestItem>>& records) {
  VisitFriendInfo = std::move(info);
  FriendRequests.clear();
  // The friend entry is created even when there are no records, so a local visit without requests
  // has an empty list under that type.
  auto& list = FriendRequests[eRequestType::Friend];
  const std::string owner = Profile->UserID().value_or(std::string());
  for (const auto& [key, record] : records) {
    if (!record) continue;
    // The record's own countdown is kept; owner, key and type are the visit's.
    QmDBRequestItem visited = *record;
    visited.UserId = owner;
    visited.UniqueKey = key;
    visited.RequestType = static_cast<int32_t>(eRequestType::Friend);
    visited.RequestDataId = 0;
    auto item = std::make_shared<CDRequestItem>(visited);
    item->friendInfo = VisitFriendInfo;
    list[key] = std::move(item);
  }
}

bool CDFriendHome::RemoveRequestItem(int64_t uniqueKey) {
  auto found = FriendRequests.find(eRequestType::Friend);
  // The type's entry stays in the map after its last request is erased; true is returned only if
  // the key was present.
  return found != FriendRequests.end() && found->second.erase(uniqueKey) > 0;
}

// ---- The visit bar

CDVisitInfo* CDVisitInfo::Get() { return QmContextSingleton<CDVisitInfo>::Get(); }

namespace {
void ResetVisitInfo() { QmContextSingleton<CDVisitInfo>::Reset(); }
}  // namespace
RT_GLOBAL_RESET(kQmResetStageContext, "ResetVisitInfo", &ResetVisitInfo)

std::string CDVisitInfo::UserID() const {
  // The local host comes first, so a set VisitUser hides VisitUserOrvik.
  if (VisitUser) return VisitUser->UserId;
  return VisitUserOrvik ? VisitUserOrvik->playerId() : std::string();
}

void CDVisitInfo::SetFriendInfoList(const std::vector<std::shared_ptr<QmFriendInfo>>& infos) {
  FriendInfoList.clear();
  for (const auto& info : infos)
    if (info && info->IsFriend) FriendInfoList.push_back(info);
}

namespace {
// Tells whether one more object may be used today. No list means nothing used yet; otherwise the
// list must be shorter than the cap and lack the key. With a cap of 3 and keys 7 and 9, key 7 is
// refused and key 8 allowed; once 8 is added, every key is refused.
bool UnderCap(const std::optional<std::vector<int64_t>>& keys, int64_t key, int32_t cap) {
  if (!keys) return true;
  if (static_cast<int32_t>(keys->size()) >= cap) return false;
  return std::find(keys->begin(), keys->end(), key) == keys->end();
}
}  // namespace

// True means the heart of this object can still be taken, not that it has been taken.
bool CDVisitInfo::IsAcquireObject(int64_t objectKey) const {
  return UnderCap(AcquireObjectUniqueKeyList, objectKey, QmServerConstants::Get()->DAILY_HEART_BALLOON_MAX_PER_FRIEND());
}

int32_t CDVisitInfo::GetAcquireObjectCount() const {
  return AcquireObjectUniqueKeyList ? static_cast<int32_t>(AcquireObjectUniqueKeyList->size()) : 0;
}

bool CDVisitInfo::IsCanEatFoodObject(int64_t objectKey) const {
  return UnderCap(EatFoodUniqueKeyList, objectKey, QmServerConstants::Get()->DAILY_FOOD_BALLOON_MAX_PER_FRIEND());
}

void CDVisitInfo::AddEatFoodObject(int64_t objectKey) {
  // A repeated key or a full list is dropped here, so EatFoodCount counts distinct objects and
  // additions through this method cannot pass the cap.
  if (!IsCanEatFoodObject(objectKey)) return;
  if (!EatFoodUniqueKeyList) EatFoodUniqueKeyList.emplace();
  EatFoodUniqueKeyList->push_back(objectKey);
}

int32_t CDVisitInfo::EatFoodCount() const {
  return EatFoodUniqueKeyList ? static_cast<int32_t>(EatFoodUniqueKeyList->size()) : 0;
}

void CDVisitInfo::AddAcquireObject(int64_t objectKey) {
  // The key is added without a cap or duplicate test, so ask IsAcquireObject first.
  if (!AcquireObjectUniqueKeyList) AcquireObjectUniqueKeyList.emplace();
  AcquireObjectUniqueKeyList->push_back(objectKey);
  const CDUser* user = ClientData::MyUser();
  // Compares the player's own hearts, not the host's: once they reach the maximum the count is
  // hidden. Nothing here shows it again.
  if (user && user->Profile->Heart() >= QmServerConstants::Get()->USER_HEART_MAX()) SetIsShowHeartCount(false);
}

void CDVisitInfo::ResetDaily() {
  // The lists are emptied but stay present; a list that was absent remains absent.
  if (AcquireObjectUniqueKeyList) AcquireObjectUniqueKeyList->clear();
  if (EatFoodUniqueKeyList) EatFoodUniqueKeyList->clear();
}

// VisitUserOrvik is set before UserID is called, because the host id that filters the hearts and
// finds the neighbours is derived from it.
void CDVisitInfo::SetByVisit(const VisitToOtherHomeRes& res, bool isIos) {
  SetTodayVisited(res.todayVisitCount);
  VisitUserOrvik = res.info ? std::make_shared<OrvikFriendInfo>(*res.info, false) : nullptr;
  const std::string host = UserID();
  CDFriend& friends = *CDFriend::Get();
  const OrvikFriendInfoPtr listed = friends.GetOrvikFriendInfo(host);
  // The reply's own relation: the friend list may be older than the visit.
  SetIsFriend(VisitUserOrvik && VisitUserOrvik->IsFriend());
  bool gift = false;
  // A present needs a host who is no NPC and is also a friend in the player's own list, and is off
  // on iOS. Type 0 then allows it, type 1 only if both follow each other, any other value refuses.
  // A one-sided follow thus passes with type 0 and fails with type 1; a missing brief profile
  // counts as 0.
  if (VisitUserOrvik && !VisitUserOrvik->IsNpc && listed && listed->IsFriend() && !isIos) {
    const int32_t allow = VisitUserOrvik->briefProfile ? VisitUserOrvik->briefProfile->presentAllowType : 0;
    gift = allow == 0 || (allow == 1 && listed->IsBothFollow());
  }
  SetIsGift(gift);
  // Starts from an empty list, so keys of the previous host are gone. Only hearts whose friend id
  // is this host's count towards the cap for this home.
  AcquireObjectUniqueKeyList.emplace();
  if (res.harvestedFriendHeart)
    for (const auto& heart : *res.harvestedFriendHeart)
      if (heart && Text(heart->friendId) == host) AcquireObjectUniqueKeyList->push_back(heart->friendFieldObjectId);
  EatFoodUniqueKeyList.emplace();
  const QmNetwork* network = QmNetwork::IsInstancing() ? QmNetwork::Get() : nullptr;
  const std::string me = network ? network->UserID() : std::string();
  // The table can hold meals of several eaters; only the player's own use up the daily food
  // allowance.
  if (res.foodTable)
    for (const auto& food : *res.foodTable)
      if (food && Text(food->eaterId) == me) EatFoodUniqueKeyList->push_back(food->userFieldObjectId);
  // Neighbours: NPC homes first, then the friend list (entries without a brief profile left out).
  std::vector<OrvikFriendInfoPtr> order;
  for (const auto& npc : friends.OrvikNpcFriends) order.push_back(npc);
  for (const auto& entry : friends.OrvikFriends)
    if (entry->briefProfile) order.push_back(entry);
  // The neighbours do not wrap around. In the order N, A, B, host A has N before and B after,
  // while host N has no previous one. A host outside the order has neither, which clears both ids
  // and all four icons.
  auto at = std::find_if(order.begin(), order.end(), [&](const auto& e) { return e->playerId() == host; });
  OrvikFriendInfoPtr prev, next;
  if (at != order.end()) {
    if (at != order.begin()) prev = *std::prev(at);
    if (std::next(at) != order.end()) next = *std::next(at);
  }
  SetPrevUserID(prev ? prev->playerId() : std::string());
  SetNextUserID(next ? next->playerId() : std::string());
  SetIsPrevUserHeart(prev && prev->IsShowHeartIcon());
  SetIsNextUserHeart(next && next->IsShowHeartIcon());
  SetIsPrevEatFood(prev && prev->IsShowEatFoodIcon());
  SetIsNextEatFood(next && next->IsShowEatFoodIcon());
}
