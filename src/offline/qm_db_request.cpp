// The local request board: the daily rebuild (own requests kept, friends' open requests
// gathered, NPC requests drawn for the player's level and affinity), the waiting state, and
// accepting a request with its goods, reward and affinity.

#include <algorithm>
#include <climits>
#include <vector>

#include "gamedata/items/item_data.h"
#include "gamedata/items/ref_item_kinds.h"
#include "gamedata/pets_shops/mail_box_enums.h"
#include "gamedata/world/request_data.h"
#include "network/qm_key_generator.h"
#include "network/qm_net_random.h"
#include "network/qm_server_constants.h"
#include "network/qm_time_system.h"
#include "offline/qm_db_affinity.h"
#include "offline/qm_db_friend.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_postbox.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_trade.h"
#include "offline/qm_db_user.h"
#include "offline/qm_local_daily_reset.h"
#include "offline/qm_local_item_messages.h"
#include "offline/qm_local_player_view.h"
#include "offline/qm_net_function_local.h"

using namespace Quenmar::GameData;
using Item = QmDBRequestItem;

namespace {
// Lists the NPC rows open to the player now, in table order; the pointers belong to the table.
// Rows already on the board or finished are not left out here, which is why AddNewRequest filters
// again.
std::vector<const DBC_RequestData*> NpcCandidates(const QmDBRequest& board) {
  std::vector<const DBC_RequestData*> rows;
  if (const auto* all = DBC_RequestData::GetAll())
    for (const auto* row : *all)
      if (row && row->RequestType() == Item::kNpc && board.IsPossibleNpcRequest(*row)) rows.push_back(row);
  return rows;
}
}  // namespace

// Sets the deadline only. RequestState must be kWait as well, or CheckWaitTime ignores the
// deadline.
void QmDBRequestItem::SetWaitEndTime() {
  WaitEndTime = QmTimeSystem::UtcNow().AddSeconds(QmServerConstants::Get()->REQUEST_WAIT_TIME_SECOND());
}

// No timer ends the wait: the state changes at the first check made at or after the deadline. Only
// that call answers true, which CheckRequestItems passes on as a change.
bool QmDBRequestItem::CheckWaitTime() {
  if (RequestState != kWait || WaitEndTime > QmTimeSystem::UtcNow()) return false;
  RequestState = kNormal;
  return true;
}

// A board that is not yet due is kept, so loading the user again does not draw new requests.
void QmDBRequest::InitByServer(const std::string& userid, QmDBUser& dbUser) {
  if (!RequestItems || UpdateTime <= QmTimeSystem::UtcNow()) SetRequestItems(userid, dbUser, false);
}

// A level bound of 0 is open and the others are inclusive: minimum 5 with maximum 0 admits level 5
// and up. The level comes from the local player view, counted as at least 1, so the answer
// concerns the local player whichever board is asked.
bool QmDBRequest::IsPossibleNpcRequest(const DBC_RequestData& row) const {
  const int32_t level = std::max(1, QmLocalPlayerView::Get().UserLevel());
  if (row.RequestMinLv() != 0 && level < row.RequestMinLv()) return false;
  if (row.RequestMaxLv() != 0 && level > row.RequestMaxLv()) return false;
  return QmNetFunction::IsRangeNpcGF(row.NpcId(), row.NpcGFMinLv(), row.NpcGFMaxLv());
}

// Replaces the whole board except the own requests. With onlyUpdate the marks of finished requests
// and UpdateTime stay, so finished friend requests are not gathered again and the next daily
// rebuild keeps its time.
void QmDBRequest::SetRequestItems(const std::string& userid, QmDBUser& dbUser, bool onlyUpdate) {
  List own;
  if (RequestItems)
    if (auto found = RequestItems->find(Item::kMe); found != RequestItems->end()) own = found->second;
  if (!onlyUpdate) {
    EndFriendRequestKeys.clear();
    EndNpcRequestIds.clear();
  }
  // The new map has to be in place before friends are searched. GetSearchFriendRequest leaves out
  // what the user's board already holds, so with the old friend list still there its open requests
  // would be missing from the new one.
  RequestItems = std::make_shared<std::map<int32_t, List>>();
  if (!own.empty()) (*RequestItems)[Item::kMe] = own;

  const auto friends = QmNetFunction::GetSearchFriendRequest(
      dbUser, static_cast<size_t>(std::max(0, QmServerConstants::Get()->REQUEST_FRIEND_LIMIT_COUNT())));
  std::vector<const DBC_RequestData*> candidates = NpcCandidates(*this);
  // Friend requests found above are not filed in this case either. When the board becomes null,
  // the next InitByServer or CheckRequestItems builds again without waiting for UpdateTime.
  if (candidates.empty()) {
    // Nothing to draw: the own requests stay (their reward and commission are paid), the rest goes.
    if (own.empty()) RequestItems = nullptr;
  } else {
    auto& friendList = (*RequestItems)[Item::kFriend];
    for (const auto& entry : friends) friendList[entry->UniqueKey] = entry;
    (*RequestItems)[Item::kNpc];
    const auto limit = static_cast<size_t>(std::max(0, QmServerConstants::Get()->REQUEST_NPC_LIMIT_COUNT()));
    // At or below the limit each candidate is posted and no random number is needed. Above it,
    // rows are drawn without repetition.
    if (candidates.size() > limit) {
      // A drawn row leaves the list, so it cannot come up twice, and the range shrinks with the
      // list: 8 candidates and a limit of 3 draw from 8, 7 and 6 rows. The number is used directly
      // as an index, so it has to stay below the size passed in.
      for (size_t drawn = 0; drawn < limit; ++drawn) {
        const int32_t pick =
            Quenmar::Network::QmNetRandom::CreateRandomNumber(0, static_cast<int32_t>(candidates.size()));
        AddNpcRequest(userid, candidates[static_cast<size_t>(pick)]->RequestId());
        candidates.erase(candidates.begin() + pick);
      }
    } else {
      for (const auto* row : candidates) AddNpcRequest(userid, row->RequestId());
    }
  }
  // Due at the Korean daily reset, converted to the UTC clock it is compared with.
  if (!onlyUpdate) UpdateTime = QmLocalNextDailyResetUtc(QmTimeSystem::UtcNow());
}

// A due board is rebuilt whole and reported as changed. Otherwise the friend list is topped up
// unless updateOnly is set, and expired waits are ended. Friend requests added by the top-up do
// not show in the answer, which tells of a rebuild or an ended wait.
bool QmDBRequest::CheckRequestItems(const std::string& userid, QmDBUser& dbUser, bool updateOnly) {
  if (!RequestItems || UpdateTime <= QmTimeSystem::UtcNow()) {
    SetRequestItems(userid, dbUser, false);
    return true;
  }
  if (!updateOnly) {
    // The index operator creates the friend list when it is missing; AddNewRequest needs that list
    // to exist before it can add a friend request.
    auto& friendList = (*RequestItems)[Item::kFriend];
    // Limit 0 asks for all open friend requests, and the board's own size decides where to stop:
    // with 4 filed and a limit of 6, two more fit.
    for (const auto& entry : QmNetFunction::GetSearchFriendRequest(dbUser, 0)) {
      if (friendList.size() >= static_cast<size_t>(std::max(0, QmServerConstants::Get()->REQUEST_FRIEND_LIMIT_COUNT())))
        break;
      friendList.try_emplace(entry->UniqueKey, entry);
    }
  }
  bool changed = false;
  for (auto& [type, list] : *RequestItems)
    for (auto& [key, entry] : list)
      if (entry) changed = entry->CheckWaitTime() || changed;
  return changed;
}

std::shared_ptr<QmDBRequestItem> QmDBRequest::FindRequest(int32_t type, int64_t uniqueKey) const {
  if (!RequestItems) return nullptr;
  auto list = RequestItems->find(type);
  if (list == RequestItems->end()) return nullptr;
  auto found = list->second.find(uniqueKey);
  return found == list->second.end() ? nullptr : found->second;
}

// Answers the first own request in the list's order. GetSearchFriendRequest builds on this, so
// friends are offered one request of a user at a time.
std::shared_ptr<QmDBRequestItem> QmDBRequest::FindMyRequestItem() const {
  if (!RequestItems) return nullptr;
  auto list = RequestItems->find(Item::kMe);
  return list == RequestItems->end() || list->second.empty() ? nullptr : list->second.begin()->second;
}

// Needs a built board; without one nothing is filed and no key is drawn. Reward and commission are
// only recorded, no gold moves here.
std::shared_ptr<QmDBRequestItem> QmDBRequest::AddRequest(const std::string& userid, int32_t type, int32_t itemId,
                                                         int32_t count, int32_t reward, int32_t commission) {
  if (!RequestItems) return nullptr;
  auto entry = std::make_shared<QmDBRequestItem>();
  entry->UserId = userid;
  entry->UniqueKey = Quenmar::Network::QmKeyGenerator::Instance()->NewKey(userid, "QmDBRequest.AddRequest");
  entry->RequestType = type;
  entry->RequestState = Item::kNormal;
  entry->ItemId = itemId;
  entry->ItemCount = count;
  entry->RewardValue = reward;
  entry->CommissionValue = commission;
  (*RequestItems)[type][entry->UniqueKey] = entry;
  return entry;
}

// Keeps just the row id: goods and rewards are read from DBC_RequestData when the request is
// accepted. The userid serves only to make the key and is not stored in the entry.
std::shared_ptr<QmDBRequestItem> QmDBRequest::AddNpcRequest(const std::string& userid, int32_t requestDataId) {
  if (!RequestItems) return nullptr;
  auto entry = std::make_shared<QmDBRequestItem>();
  entry->UniqueKey = Quenmar::Network::QmKeyGenerator::Instance()->NewKey(userid, "QmDBRequest.AddNpcRequest");
  entry->RequestType = Item::kNpc;
  entry->RequestState = Item::kNormal;
  entry->RequestDataId = requestDataId;
  (*RequestItems)[Item::kNpc][entry->UniqueKey] = entry;
  return entry;
}

// Takes the goods as well as checking them: true means they have left the inventory. It must
// therefore run once per acceptance, after the tests that can still refuse without cost.
bool QmDBRequest::CheckRequestProduct(QmDBUser& dbUser, const QmDBRequestItem& entry) const {
  int32_t itemId = entry.ItemId;
  int32_t count = entry.ItemCount;
  if (entry.RequestType == Item::kNpc) {
    const auto* row = DBC_RequestData::GetData(entry.RequestDataId, false);
    if (!row) return false;
    itemId = row->RequestItemId();
    // The count the board shows: the request-count event scales it.
    count = QmLocalPlayerView::Get().RequestItemValue(row->RequestItemValue());
  }
  if (!dbUser.Inventory || !dbUser.Inventory->IsEnoughItemCount(itemId, count)) return false;
  return dbUser.Inventory->SubtractItem(itemId, count);
}

// Requests of players pay their RewardValue as plain gold, with no buff added. NPC requests pay
// the three reward slots of their row in order.
bool QmDBRequest::RewardRequest(QmDBUser& dbUser, const QmDBRequestItem& entry, ResLevelUpInfo* levelUpInfo) const {
  if (entry.RequestType != Item::kNpc) {
    if (!dbUser.Profile) return false;
    dbUser.Profile->AddGold(entry.RewardValue);
    return true;
  }
  const auto* row = DBC_RequestData::GetData(entry.RequestDataId, false);
  if (!row) return false;
  // Puts the three column groups of the row into one shape, so a single switch serves them. Each
  // kind reads its own fields: value for the status kinds, itemId and itemCount for ITEM, gf for
  // GOODFEELING.
  struct Slot {
    Ref_RewardType type;
    int32_t value, itemId, itemCount, gf;
  };
  const Slot slots[] = {
      {row->RewType1, row->RewStatusValue1(), row->RewItemId1(), row->RewItemCnt1(), row->RewGfValue1()},
      {row->RewType2, row->RewStatusValue2(), row->RewItemId2(), row->RewItemCnt2(), row->RewGfValue2()},
      {row->RewType3, row->RewStatusValue3(), row->RewItemId3(), row->RewItemCnt3(), row->RewGfValue3()},
  };
  for (const Slot& slot : slots) {
    switch (slot.type) {
      case Ref_RewardType::EXP:
      case Ref_RewardType::GOLD:
      case Ref_RewardType::HEART:
      case Ref_RewardType::CASH:
        // GetRewardBuffValue returns only the extra amount, hence the sum. For HEART and CASH it
        // is 0, so those are paid as the row states.
        dbUser.GetRewardValue(levelUpInfo, slot.type, slot.value + GetRewardBuffValue(slot.type, slot.value),
                              row->NpcId());
        break;
      case Ref_RewardType::ITEM:
        if (dbUser.Inventory && dbUser.Profile)
          if (!dbUser.Inventory->AddItemToInventory(dbUser.Profile->UserID, "GetRewardByRequest", slot.itemId,
                                                    slot.itemCount, false, dbUser, levelUpInfo))
            return false;
        break;
      case Ref_RewardType::GOODFEELING:
        dbUser.GetRewardValue(levelUpInfo, slot.type, slot.gf, row->NpcId());
        break;
      // A slot of another type pays nothing and does not fail the request.
      default:
        break;
    }
  }
  return true;
}

// Closes an own request once: a second call with the same key finds no entry and answers false,
// which stops FriendRequestAccept from posting the goods again.
bool QmDBRequest::MyRequestAccept(int64_t uniqueKey) {
  if (!RequestItems) return false;
  auto list = RequestItems->find(Item::kMe);
  if (list == RequestItems->end()) return false;
  auto found = list->second.find(uniqueKey);
  if (found == list->second.end() || !found->second || found->second->RequestState == Item::kAlreadyDone) return false;
  // The state is set although the entry is erased next, because others may still hold the shared
  // entry and would otherwise see it as open.
  found->second->RequestState = Item::kAlreadyDone;
  list->second.erase(found);
  return true;
}

// Besides erasing, remembers what was finished until the next full rebuild. NPC requests are noted
// by row id, because each draw gets a new key; friend requests are noted by key, which their
// copies share with the owner's entry.
bool QmDBRequest::RemoveRequest(const QmDBRequestItem& entry) {
  if (!RequestItems) return false;
  auto list = RequestItems->find(entry.RequestType);
  if (list == RequestItems->end() || !list->second.count(entry.UniqueKey)) return false;
  if (entry.RequestType == Item::kNpc) EndNpcRequestIds[entry.RequestDataId] = entry.RequestDataId;
  if (entry.RequestType == Item::kFriend) EndFriendRequestKeys[entry.UniqueKey] = entry.UniqueKey;
  // The argument may be the very entry erased here, so the caller has to hold a pointer of its
  // own, as RequestAccept does.
  list->second.erase(entry.UniqueKey);
  return true;
}

// The order matters: see that a friend's request is still open, take the goods, settle the owner's
// side, pay the reward, then clear the board. IsAlreadyDone in the response separates a request
// closed on the owner's side from other refusals.
bool QmDBRequest::RequestAccept(QmDBUser& dbUser, int32_t type, int64_t uniqueKey, RES_REQUEST_ACCEPT& response) {
  const auto entry = FindRequest(type, uniqueKey);
  if (!entry) return false;
  const bool friendRequest = entry->RequestType == Item::kFriend;
  // The board holds a copy of the friend's request, which does not follow the owner's entry, so
  // the owner is asked before any goods are taken.
  if (friendRequest && !QmNetFunction::FindFriendRequest(entry->UserId, entry->UniqueKey)) {
    response.IsAlreadyDone = true;
    return false;
  }
  // The acceptor's goods first: the owner's side is settled only once they were taken.
  if (!CheckRequestProduct(dbUser, *entry)) return false;
  if (friendRequest && !QmNetFunction::FriendRequestAccept(entry->UserId, entry->UniqueKey)) {
    response.IsAlreadyDone = true;
    return false;
  }
  if (!RewardRequest(dbUser, *entry, &response.LevelUpInfo)) return false;
  if (entry->RequestType == Item::kNpc) {
    const auto* row = DBC_RequestData::GetData(entry->RequestDataId, false);
    if (!row) return false;
    response.NpcId = row->NpcId();
    // Read after RewardRequest, so affinity paid by this request is already in the number.
    response.CurrentNpcGFExp = dbUser.GFInfo ? dbUser.GFInfo->GetGFExp(row->NpcId()) : 0;
  }
  return RemoveRequest(*entry);
}

// The pointer leads into the board and ends with it, so it must not be kept across
// SetRequestItems, which swaps the whole map.
const QmDBRequest::List* QmDBRequest::FindMyRequestList() const {
  if (!RequestItems) return nullptr;
  auto list = RequestItems->find(Item::kMe);
  return list == RequestItems->end() || list->second.empty() ? nullptr : &list->second;
}

// The infos are keyed by request key, not by friend. Having no board or no friend list gives an
// empty map, while a single entry whose friend cannot be resolved makes the whole answer null, so
// callers must tell the two apart.
std::shared_ptr<std::map<int64_t, std::shared_ptr<QmFriendInfo>>> QmDBRequest::GetRequestFriendInfo(
    QmDBUser& dbUser) const {
  auto infos = std::make_shared<std::map<int64_t, std::shared_ptr<QmFriendInfo>>>();
  if (!RequestItems) return infos;
  auto list = RequestItems->find(Item::kFriend);
  if (list == RequestItems->end()) return infos;
  for (const auto& [key, entry] : list->second) {
    auto info = entry ? QmNetFunction::GetFriendInfo(dbUser, entry->UserId) : nullptr;
    if (!info) return nullptr;
    (*infos)[key] = info;
  }
  return infos;
}

// Works on an entry handed in by the caller and does not look it up on this board. Accordingly it
// neither removes a board entry nor marks the request as finished, unlike RequestAccept.
bool QmDBRequest::RequestAcceptByVisitHome(QmDBUser& dbUser, const QmDBRequestItem& entry,
                                           RES_REQUEST_ACCEPT& response) {
  if (!QmNetFunction::FindFriendRequest(entry.UserId, entry.UniqueKey)) {
    response.IsAlreadyDone = true;
    return false;
  }
  // As on the board: the acceptor's goods first, then the owner's side.
  if (!CheckRequestProduct(dbUser, entry)) return false;
  if (!QmNetFunction::FriendRequestAccept(entry.UserId, entry.UniqueKey)) {
    response.IsAlreadyDone = true;
    return false;
  }
  return RewardRequest(dbUser, entry, &response.LevelUpInfo);
}

// Adds one request to the running board. An NPC row qualifies when it is neither on the board nor
// finished since the last full rebuild; a friend request needs the friend list to exist already.
// Null means that nothing could be added.
std::shared_ptr<QmDBRequestItem> QmDBRequest::AddNewRequest(QmDBUser& dbUser, int32_t type) {
  if (type == Item::kNpc) {
    std::vector<const DBC_RequestData*> candidates;
    for (const DBC_RequestData* row : NpcCandidates(*this)) {
      bool onBoard = false;
      if (RequestItems)
        if (auto list = RequestItems->find(Item::kNpc); list != RequestItems->end())
          for (const auto& [key, entry] : list->second) onBoard = onBoard || (entry && entry->RequestDataId == row->RequestId());
      if (!onBoard && !EndNpcRequestIds.contains(row->RequestId())) candidates.push_back(row);
    }
    if (candidates.empty() || !dbUser.Profile) return nullptr;
    const int32_t pick = Quenmar::Network::QmNetRandom::CreateRandomNumber(0, static_cast<int32_t>(candidates.size()));
    return AddNpcRequest(dbUser.Profile->UserID, candidates[static_cast<size_t>(pick)]->RequestId());
  }
  if (type != Item::kFriend || !RequestItems) return nullptr;
  auto list = RequestItems->find(Item::kFriend);
  if (list == RequestItems->end()) return nullptr;
  // The search already leaves out requests on the board or marked as finished, so a single result
  // is enough and is new to the list.
  auto next = QmNetFunction::GetSearchFriendRequest(dbUser, 1);
  if (next.empty()) return nullptr;
  list->second[next.front()->UniqueKey] = next.front();
  return next.front();
}

// The two outputs are read together: isPass with no new entry means the request is still open,
// isPass with one means a replacement was added, and false means it is closed and no other was
// found. The closed entry itself is not removed here.
void QmDBRequest::CheckFriendRequest(QmDBUser& dbUser, const QmDBRequestItem& entry,
                                     std::shared_ptr<QmDBRequestItem>& newEntry, bool& isPass) {
  newEntry = nullptr;
  if (QmNetFunction::FindFriendRequest(entry.UserId, entry.UniqueKey)) {
    isPass = true;
    return;
  }
  newEntry = AddNewRequest(dbUser, Item::kFriend);
  isPass = newEntry != nullptr;
}

// Returns what the buffs add on top of the value. The flat part comes first, then the percentage:
// 1000 with flat 50 and 10 percent gives 1050 * 110 / 100 = 1155, so the answer is 155.
int32_t QmDBRequest::GetRewardBuffValue(Ref_RewardType type, int32_t value) {
  if (value < 1) return 0;
  Ref_BuffDesc flat, percent;
  if (type == Ref_RewardType::GOLD) {
    flat = Ref_BuffDesc::BN_NPCREQUESTGOLD;
    percent = Ref_BuffDesc::BN_NPCREQUESTGOLD_PERCENTAGE;
  } else if (type == Ref_RewardType::EXP) {
    flat = Ref_BuffDesc::BN_NPCREQUESTEXP;
    percent = Ref_BuffDesc::BN_NPCREQUESTEXP_PERCENTAGE;
  } else {
    return 0;
  }
  const QmLocalPlayerView& player = QmLocalPlayerView::Get();
  // Worked in 64 bits because the product comes before the division: 2,000,000,000 at 10 percent
  // is multiplied by 110 first. The division drops fractions.
  const int64_t total = (int64_t{value} + player.BuffValue(static_cast<int32_t>(flat))) *
                        (int64_t{player.BuffValue(static_cast<int32_t>(percent))} + 100) / 100;
  // A total at or below the value gives 0, so buffs can raise a reward but never lower it. The cap
  // keeps the result within int32_t.
  return total > value ? static_cast<int32_t>(std::min<int64_t>(total - value, INT32_MAX)) : 0;
}

// ---- the requests of other stored users ----

std::vector<std::shared_ptr<QmDBRequestItem>> QmNetFunction::GetSearchFriendRequest(QmDBUser& dbUser, size_t limit) {
  std::vector<std::shared_ptr<QmDBRequestItem>> found;
  if (!dbUser.Friend || !dbUser.Request) return found;
  const QmDBRequest& board = *dbUser.Request;
  for (const std::string& friendId : dbUser.Friend->FriendIDList) {
    // A limit of 0 means no limit, which CheckRequestItems uses to look through all friends.
    if (limit > 0 && found.size() >= limit) break;
    auto other = GetUserInfo(friendId, false);
    auto open = other && other->Request ? other->Request->FindMyRequestItem() : nullptr;
    if (!open || open->RequestState == QmDBRequestItem::kAlreadyDone) continue;
    // Requests already on the board or finished are left out, so an accepted one does not come
    // back before the next full rebuild.
    if (board.FindRequest(QmDBRequestItem::kFriend, open->UniqueKey) || board.EndFriendRequestKeys.count(open->UniqueKey))
      continue;
    // A copy, so that the friend type and later state changes stay on this board while the owner's
    // entry remains an own request. The key is kept, and through it the owner's entry is found
    // again.
    auto entry = std::make_shared<QmDBRequestItem>(*open);
    entry->RequestType = QmDBRequestItem::kFriend;
    found.push_back(entry);
  }
  return found;
}

// Searches the owner's own requests, since that is where the original of a friend copy lies. An
// unknown owner or a missing board counts as closed.
bool QmNetFunction::FindFriendRequest(const std::string& ownerId, int64_t uniqueKey) {
  auto owner = GetUserInfo(ownerId, false);
  auto entry = owner && owner->Request ? owner->Request->FindRequest(QmDBRequestItem::kMe, uniqueKey) : nullptr;
  return entry && entry->RequestState != QmDBRequestItem::kAlreadyDone;
}

// Settles the owner's side: closes the request, posts the goods to the owner's mail box and stores
// the owner.
bool QmNetFunction::FriendRequestAccept(const std::string& ownerId, int64_t uniqueKey) {
  auto owner = GetUserInfo(ownerId, false);
  // The post box is tested before MyRequestAccept, so a request is not closed while there is
  // nowhere to put its goods.
  if (!owner || !owner->Request || !owner->PostBox) return false;
  // This pointer keeps the entry alive after MyRequestAccept erases it; item and count are still
  // read below.
  const auto entry = owner->Request->FindRequest(QmDBRequestItem::kMe, uniqueKey);
  if (!entry || !owner->Request->MyRequestAccept(uniqueKey)) return false;
  if (QmDBInventory::IsUniqueItem(entry->ItemId)) {
    // A dress-room item exists once: one post per piece, each a new item with a key of its own.
    const auto* row = DBC_ItemData::GetData(entry->ItemId, false);
    // An ItemCount of 3 files three posts with one piece each, whereas goods that stack go out
    // below as one post with a count of 3.
    for (int32_t i = 0; i < entry->ItemCount; ++i) {
      auto piece = std::make_shared<QmDBUniqItem>();
      piece->Item_UniqueKey = Quenmar::Network::QmKeyGenerator::Instance()->NewKey(ownerId, "RequestReward");
      piece->Item_ID = entry->ItemId;
      piece->SkinColorIdA = row->SkinColorAId();
      piece->SkinColorIdB = row->SkinColorBId();
      // AddPost answers 0 when the post was not filed; leaving here skips the save below.
      if (owner->PostBox->AddPost(Ref_MailBox::Mailbox_Request, piece) == 0) return false;
    }
  } else {
    auto goods = std::make_shared<QmDBItem>();
    goods->Item_ID = entry->ItemId;
    goods->ItemStackCount = entry->ItemCount;
    if (owner->PostBox->AddPost(Ref_MailBox::Mailbox_Request, goods, entry->ItemCount) == 0) return false;
  }
  // Stored only when every post was filed: a failure leaves the owner's stored record as it was.
  SaveUserInfo(*owner, false);
  return true;
}
