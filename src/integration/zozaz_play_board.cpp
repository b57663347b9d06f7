// The analytics reporters of the request board: taking, giving up and filling a request. A
// request is named by its requester (the NPC, the friend's nickname or the player's own), the
// item and its count; without a requester, row or friend nothing is recorded.

#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_friend.h"
#include "context/trade/cd_request.h"
#include "context/user/cd_user.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/npc_data.h"
#include "gamedata/world/request_data.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/market_messages.h"
#include "network/messages/shared_records.h"

using namespace Quenmar::GameData;

namespace {

// Empty when the table has no such row, which callers take as a reason to record nothing.
std::optional<std::string> NpcName(int32_t npcId) {
  const DBC_NpcData* npc = DBC_NpcData::GetData(npcId, false);
  if (!npc) return std::nullopt;
  return npc->NpcName();
}

// Empty means the requester can't be determined and stops the report. An empty string is still a
// name: a player whose profile has no nickname yields "" and the request is recorded.
std::optional<std::string> RequesterName(const CDRequestItem& item) {
  switch (item.RequestType) {
    case eRequestType::Npc:
      if (!item.NpcRequestData) return std::nullopt;
      return NpcName(item.NpcRequestData->NpcId());
    case eRequestType::Friend:
      // Either kind of friend record is enough; only when both are missing is the nickname not
      // asked for.
      if (!item.orvikFriendInfo && !item.friendInfo) return std::nullopt;
      return item.NickName();
    case eRequestType::Me: {
      CDUser* user = ClientData::MyUser();
      if (!user || !user->Profile) return std::nullopt;
      return user->Profile->NickName().value_or("");
    }
    default: return std::nullopt;
  }
}

}  // namespace

void ZozazPlayManager::TPStashPet_RequestAccept(const CDRequestItem& requestItem) {
  TPStashRequestStatus(requestItem, "Accept");
}

void ZozazPlayManager::TPStashPet_RequestGiveUp(const CDRequestItem& requestItem) {
  TPStashRequestStatus(requestItem, "Abandon");
}

// Common path of accepting and giving up, which differ only in the status word. Both lookups
// finish before anything is recorded, so a failed one leaves no partial report.
void ZozazPlayManager::TPStashRequestStatus(const CDRequestItem& requestItem, const char* status) {
  const DBC_ItemData* item = DBC_ItemData::GetData(requestItem.ItemId(), false);
  if (!item) return;
  std::optional<std::string> requester = RequesterName(requestItem);
  if (!requester) return;
  TPStash_PlayQuest(GetQuestSlug(*requester, GetTPGameDataName(item), requestItem.ItemCount()), status,
                    quest_category_slug_board);
  UploadData();
}

// Shared last step of both finish reporters, which check their rows before calling. It records the
// cleared quest, then the item handed over, then the money received, and calls UploadData once
// after all three. The same label names the quest and the place the reward came from, which ties
// the records together.
void ZozazPlayManager::TPStashSquare_FinishDelivery(const std::string& label, int32_t itemId, int32_t itemCount,
                                                    const UserMoney* adjustMoney) {
  const DBC_ItemData* item = DBC_ItemData::GetData(itemId, false);
  TPStash_PlayQuest(label, "Clear", quest_category_slug_board);
  // Usable item types count as used up by this quest and carry its label; other types are recorded
  // as dismissed with only id and count.
  if (GetTPIsUsableItemType(GetTPItemType(item)))
    TPStash_UseItem(itemId, itemCount, "PlayQuest", where_to_slug_quest_delivery, label);
  else
    TPStash_DismissItem(itemId, itemCount);
  TPStash_GetCurrency(adjustMoney, "PlayQuest", where_to_slug_quest_delivery, label);
  UploadData();
}

void ZozazPlayManager::TPStashSquare_FinishUserRequest(const AccomplishUserPlayerRequestRes& res,
                                                       const UserMoney* adjustMoney) {
  // The response must hold the completed request and the caller must pass the money change;
  // without either, the delivery is not reported at all.
  if (!res.completedPlayerRequest || !adjustMoney) return;
  const UserPlayerRequest& request = *res.completedPlayerRequest;
  CDFriend* friends = CDFriend::Get();
  // The response names the requester only by id, so the nickname for the label comes from the
  // friend list. A requester not found there ends the report.
  OrvikFriendInfoPtr owner = friends ? friends->GetOrvikFriendInfo(request.requester.value_or("")) : nullptr;
  const DBC_ItemData* item = DBC_ItemData::GetData(request.itemId, false);
  if (!owner || !item) return;
  TPStashSquare_FinishDelivery(GetQuestSlug(owner->nickname(), GetTPGameDataName(item), request.itemCount),
                               request.itemId, request.itemCount, adjustMoney);
}

void ZozazPlayManager::TPStashSquare_FinishNPCRequest(const AccomplishUserNpcRequestRes& res,
                                                      const UserMoney* adjustMoney) {
  if (!res.completedNpcRequest || !adjustMoney) return;
  // The response gives only the row id; the NPC, the item and its count come from the table. A row
  // asking for 5 of an item puts 5 both in the label and in the item record.
  const DBC_RequestData* row = DBC_RequestData::GetData(res.completedNpcRequest->requestDataId, false);
  if (!row) return;
  const DBC_ItemData* item = DBC_ItemData::GetData(row->RequestItemId(), false);
  std::optional<std::string> npc = NpcName(row->NpcId());
  if (!item || !npc) return;
  TPStashSquare_FinishDelivery(GetQuestSlug(*npc, GetTPGameDataName(item), row->RequestItemValue()),
                               row->RequestItemId(), row->RequestItemValue(), adjustMoney);
}
