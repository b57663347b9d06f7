// The request board's animation: one figure a request, ready first, then short, then waiting. On a
// visit it shows the visited home's requests, so it stands above the visit (CDFriendHome).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "context/client_data.h"
#include "context/field/qm_field_world.h"
#include "context/trade/cd_request.h"
#include "context/user/cd_user.h"
#include "context/visit/cd_friend_home.h"
#include "gamedata/world/request_data.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_records.h"
#include "network/qm_network.h"

using Quenmar::GameData::DBC_RequestData;

namespace {

// A figure plays one of these four states; idle is for places left without a request.
constexpr const char* kAnimIdle = "so_state01_stand01";
constexpr const char* kAnimShort = "so_state02_stand01";
constexpr const char* kAnimReady = "so_state03_stand01";
constexpr const char* kAnimWait = "so_state04_stand01";

// Without a player object nothing is held, so requests that are not waiting show as short.
bool PlayerHolds(int32_t itemId, int32_t count, bool checkColor = true) {
  const CDUser* user = ClientData::MyUser();
  return user != nullptr && user->IsEnoughItem(itemId, count, checkColor);
}

}  // namespace

// Rebuilds the whole board on each call: it finds the board and its figures once, gathers the
// requests of the current mode and home, sorts them into ready, short and waiting, and then sets
// the figures in that order. The figures are touched only at the end, so an early return leaves
// them as they were.
void CDRequest::ChangeAnimObject() {
  IQmFieldWorld* world = FieldRegistry();
  if (!requestBoardObject_ && world) SetRequestBoardObject(FindBeginModeObject("Request"));
  rt::Object* board = requestBoardObject_.Get();
  if (board == nullptr || world == nullptr) return;
  // The figures are looked up once and kept. An empty result returns before the slots are created,
  // so the next call tries again. Skeleton 0 is left out: skeleton 1 goes to slot 0, skeleton 2 to
  // slot 1, until the slots or the skeletons run out.
  if (!boardAnimObject_) {
    std::vector<rt::Ref<rt::Object>> skeletons = world->SkeletonAnimations(board);
    if (skeletons.empty()) return;
    auto& slots = boardAnimObject_.emplace();
    for (size_t i = 1, n = 0; i < skeletons.size() && n < slots.size(); ++i, ++n) slots[n] = skeletons[i];
  }

  // Brings local items, server records and NPC rows into one form, so a single pass can sort them.
  struct Entry {
    int32_t itemId;
    int32_t count;
    eOtherRequestState state;
  };
  std::vector<Entry> friends;
  const bool local = QmNetwork::Kind == eQmNetworkKind::Client;
  std::vector<Entry> npcs;
  if (local) {
    // The local lists: the own board's, or the visited home's (its friend items only).
    if (world->IsFriendHome()) {
      // The shared pointer keeps the root alive while its request map is walked.
      std::shared_ptr<ClientData> root = ClientData::Current();
      if (root && root->FriendData) {
        auto found = root->FriendData->FriendRequests.find(eRequestType::Friend);
        if (found != root->FriendData->FriendRequests.end())
          for (const auto& [key, item] : found->second)
            if (item) friends.push_back({item->ItemId(), item->ItemCount(), item->RequestState});
      }
    } else {
      std::map<eRequestType, LocalItems>& lists = GetRequestItems();
      auto found = lists.find(eRequestType::Friend);
      if (found != lists.end())
        for (const auto& [key, item] : found->second)
          if (item) friends.push_back({item->ItemId(), item->ItemCount(), item->RequestState});
      auto npc = lists.find(eRequestType::Npc);
      if (npc != lists.end())
        for (const auto& [key, item] : npc->second) {
          if (!item) continue;
          // The row is looked up on first use and kept on the item for later calls.
          if (!item->NpcRequestData) item->NpcRequestData = DBC_RequestData::GetData(item->RequestDataId(), false);
          if (!item->NpcRequestData) return;  // the board stays as it was
          npcs.push_back({item->NpcRequestData->RequestItemId(),
                          QmUtil::CheckRequestItemValue(item->NpcRequestData->RequestItemValue()), item->RequestState});
        }
    }
  } else if (world->IsFriendHome()) {
    std::shared_ptr<ClientData> root = ClientData::Current();
    if (root && root->FriendData)
      for (const auto& [id, visit] : root->FriendData->OrvikFriendRequests)
        if (visit.record)
          friends.push_back({visit.record->itemId, visit.record->itemCount,
                             CDRequestItem::GetRequestState(visit.record->state)});
  } else if (OrvikFriendRequests) {
    for (const auto& [id, item] : *OrvikFriendRequests)
      if (item) friends.push_back({item->ItemId(), item->ItemCount(), item->RequestState});
  }
  std::vector<const char*> order;  // ready first, then short, then waiting
  // Requests keep their order within a group, friends before NPCs. Friends waiting, ready, short
  // plus one ready NPC give ready, ready, short, waiting, with the friend's ready figure first.
  std::vector<const char*> shortList, waitList;
  // The local mode's ownership test does not check colours.
  for (const Entry& e : friends) {
    if (e.state == eOtherRequestState::Wait) waitList.push_back(kAnimWait);
    else if (e.state == eOtherRequestState::Normal && PlayerHolds(e.itemId, e.count, !local)) order.push_back(kAnimReady);
    else shortList.push_back(kAnimShort);
  }
  for (const Entry& e : npcs) {
    // For NPC requests only Wait is told apart; in every other state the items held decide.
    if (e.state == eOtherRequestState::Wait) waitList.push_back(kAnimWait);
    else if (PlayerHolds(e.itemId, e.count, false)) order.push_back(kAnimReady);
    else shortList.push_back(kAnimShort);
  }
  // Server NPC requests belong to the own board and are left out on a visit. They are sorted after
  // the friends', and the ownership test here does check colours.
  if (!local && !world->IsFriendHome() && OrvikNpcRequests) {
    for (const auto& [id, item] : *OrvikNpcRequests) {
      if (!item) continue;
      if (!item->NpcRequestData) item->NpcRequestData = DBC_RequestData::GetData(item->RequestDataId(), false);
      if (!item->NpcRequestData) return;  // the board stays as it was
      if (item->RequestState == eOtherRequestState::Wait) {
        waitList.push_back(kAnimWait);
        continue;
      }
      const int32_t count = QmUtil::CheckRequestItemValue(item->NpcRequestData->RequestItemValue());
      if (PlayerHolds(item->NpcRequestData->RequestItemId(), count)) order.push_back(kAnimReady);
      else shortList.push_back(kAnimShort);
    }
  }
  order.insert(order.end(), shortList.begin(), shortList.end());
  order.insert(order.end(), waitList.begin(), waitList.end());

  // On a flipped board each group of three is mirrored, so the order still reads from the same
  // side: the first request goes to slot 2, the third to slot 0 and the fourth to slot 5.
  static constexpr int kFlipped[MaxBoardCount] = {2, 1, 0, 5, 4, 3};
  const bool flip = world->IsFlip(board);
  // SetAnimStateBoardObject has to advance count, as neither loop does so itself, and a true
  // result ends the update. The index must stay below MaxBoardCount, since slotOf does not check
  // it.
  int count = 0;
  auto slotOf = [&](int n) { return flip ? kFlipped[n] : n; };
  for (const char* animation : order)
    if (SetAnimStateBoardObject(animation, count, slotOf(count))) return;
  // The remaining places are set to idle, so a figure does not keep the state of a request that
  // has gone.
  while (count < MaxBoardCount)
    if (SetAnimStateBoardObject(kAnimIdle, count, slotOf(count))) return;
}
