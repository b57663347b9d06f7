/*
 * Builds the ordered list of entries for the request board, from either the Orvik lists or the
 * local ones. Own requests and free slots come first; the requests of NPCs and friends then go
 * through Passes, which appends those the player can fill at once and sets aside the short and
 * waiting ones. The later passes only empty what Npc and Friend have set aside, so they have to
 * run after them, and the order of the calls is the order on the board.
 */
#include "ui/windows/request/qm_request_board_list.h"

#include <algorithm>
#include <string>

#include "context/client_data.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "context/trade/cd_request.h"
#include "context/user/cd_user.h"
#include "context/visit/cd_friend_home.h"
#include "gamedata/world/request_data.h"
#include "network/messages/shared_records.h"
#include "network/qm_server_constants.h"
#include "runtime/engine/log.h"
#include "ui/slots/activity/qm_ui_layout_request_friend_slot.h"
#include "ui/slots/activity/qm_ui_layout_request_npc_slot.h"
#include "ui/slots/activity/qm_ui_layout_request_user_slot.h"

using Quenmar::GameData::DBC_RequestData;

namespace {

using Item = std::shared_ptr<CDRequestItem>;
using Items = std::vector<Item>;
using OwnRow = QmUILayoutRequestUserSlot::RequestUserSlotData;
using FriendRow = QmUILayoutRequestFriendSlot::RequestFriendSlotData;
using NpcRow = QmUILayoutRequestNpcSlot::RequestNpcSlotData;

// Without a user nothing counts as held, so a request that is not waiting ends up among the short
// ones.
bool Holds(const CDRequestItem& item, bool checkColor) {
  const CDUser* user = ClientData::MyUser();
  return user && user->IsEnoughItem(item.ItemId(), item.ItemCount(), checkColor);
}

// The NPC request's table row, looked up once; a missing row is logged and the request left out.
const DBC_RequestData* RowOf(CDRequestItem& item) {
  if (!item.NpcRequestData) item.NpcRequestData = DBC_RequestData::GetData(item.RequestDataId(), false);
  if (!item.NpcRequestData)
    rt::Debug::LogWarning("Request board: no RequestData row " + std::to_string(item.RequestDataId()) +
                          "; the request is left off the board");
  return item.NpcRequestData;
}

// An own row without an item stands for a free slot. With a limit of 5 and 3 own requests, 2 are
// added. The subtraction is signed, so 6 own requests give -1 and the loop adds none.
void AddEmptySlots(QmRequestBoardEntries& out, int64_t ownCount) {
  const int64_t empty = static_cast<int64_t>(QmServerConstants::Get()->REQUEST_MY_LIMIT_COUNT()) - ownCount;
  for (int64_t i = 0; i < empty; ++i) out.push_back(std::make_shared<OwnRow>());
}

// Writes straight into the caller's list through the reference, so it must not outlive that list.
// The three vectors hold what is set aside between passes.
struct Passes {
  QmRequestBoardEntries& out;
  bool checkColor;
  Items waiting, npcShort, friendShort;

  void Npc(const Items& items) {
    for (const Item& item : items) {
      if (!item) continue;
      const DBC_RequestData* row = RowOf(*item);
      if (!row) continue;
      // Waiting is tested before the stock, so a waiting request goes to the end of the board even
      // when the player holds the items.
      if (item->RequestState == eOtherRequestState::Wait) waiting.push_back(item);
      else if (Holds(*item, checkColor)) out.push_back(std::make_shared<NpcRow>(item, row));
      else npcShort.push_back(item);
    }
  }
  void Friend(const Items& items) {
    for (const Item& item : items) {
      if (!item) continue;
      if (item->RequestState == eOtherRequestState::Wait) waiting.push_back(item);
      else if (Holds(*item, checkColor)) out.push_back(std::make_shared<FriendRow>(item));
      else friendShort.push_back(item);
    }
  }
  void NpcShort() {
    // Npc has already dropped requests without a table row, so this normally just returns the
    // pointer cached on the item.
    for (const Item& item : npcShort)
      if (const DBC_RequestData* row = RowOf(*item)) out.push_back(std::make_shared<NpcRow>(item, row));
  }
  void FriendShort() {
    for (const Item& item : friendShort) out.push_back(std::make_shared<FriendRow>(item));
  }
  // Holds NPC and friend requests together, in the order the first passes met them, so the row
  // type is chosen per item. Any other request type gets no row.
  void Waiting() {
    for (const Item& item : waiting) {
      if (item->RequestType == eRequestType::Npc) {
        if (const DBC_RequestData* row = RowOf(*item)) out.push_back(std::make_shared<NpcRow>(item, row));
      } else if (item->RequestType == eRequestType::Friend) {
        out.push_back(std::make_shared<FriendRow>(item));
      }
    }
  }
};

// Copies the shared pointers in map order, null ones included; the code that walks the result
// skips those.
template <class Map>
Items Values(const Map& map) {
  Items out;
  for (const auto& [key, item] : map) out.push_back(item);
  return out;
}

// Plaza-placed requests first; the order within each group is not promised.
void PlazaFirst(Items& items) {
  std::stable_partition(items.begin(), items.end(),
                        [](const Item& i) { return i && i->RequestPlaceType == eRequestPlaceType::Square; });
}

// The visited home's requests as board items (none without a loaded visit).
Items VisitedOrvikRequests(const CDFriendHome* home) {
  Items out;
  if (!home) return out;
  for (const auto& [id, visit] : home->OrvikFriendRequests)
    if (visit.record)
      out.push_back(std::make_shared<CDRequestItem>(visit.record, eRequestType::Friend, eRequestPlaceType::Room,
                                                    visit.owner));
  return out;
}

}  // namespace

QmRequestBoardEntries QmAssembleOrvikRequestBoard(CDRequest& board, const CDFriendHome* friendHome,
                                                  QmRequestBoardView view) {
  QmRequestBoardEntries out;
  Items friends, npcs;
  if (view.friendView) {
    friends = VisitedOrvikRequests(friendHome);
  } else {
    // Until the own list is loaded there are neither own rows nor free slots. The same goes for a
    // visited home, which lists only its friend requests.
    if (board.OrvikMyRequests) {
      for (const auto& [id, item] : *board.OrvikMyRequests)
        if (item) out.push_back(std::make_shared<OwnRow>(item));
      AddEmptySlots(out, static_cast<int64_t>(board.OrvikMyRequests->Count()));
    }
    if (board.OrvikFriendRequests) friends = Values(*board.OrvikFriendRequests);
    if (board.OrvikNpcRequests) npcs = Values(*board.OrvikNpcRequests);
  }
  Passes passes{out, true, {}, {}, {}};
  if (view.plaza) {
    // On the plaza friends come before NPCs in both rounds: ready friends, ready NPCs, short
    // friends, short NPCs, then the waiting ones. The other view swaps friends and NPCs.
    PlazaFirst(friends);
    passes.Friend(friends);
    passes.Npc(npcs);
    passes.FriendShort();
    passes.NpcShort();
  } else {
    passes.Npc(npcs);
    passes.Friend(friends);
    passes.NpcShort();
    passes.FriendShort();
  }
  passes.Waiting();
  return out;
}

QmRequestBoardEntries QmAssembleLocalRequestBoard(CDRequest& board, const CDFriendHome* friendHome,
                                                  QmRequestBoardView view) {
  QmRequestBoardEntries out;
  Items own, npcs, friends;
  if (view.friendView) {
    if (!friendHome) return out;
    for (const auto& [type, items] : friendHome->FriendRequests) {
      // An unknown type would fall through to friends here, which is why the next line checks the
      // type again before anything is copied.
      Items& into = type == eRequestType::Me ? own : type == eRequestType::Npc ? npcs : friends;
      if (type == eRequestType::Me || type == eRequestType::Npc || type == eRequestType::Friend)
        for (const auto& [key, item] : items) into.push_back(item);
    }
  } else {
    auto& lists = board.GetRequestItems();
    auto take = [&lists](eRequestType type) {
      // Uses find and not the index operator, so asking for a type without a list adds no empty
      // one to the board's map.
      auto found = lists.find(type);
      return found == lists.end() ? Items{} : Values(found->second);
    };
    own = take(eRequestType::Me);
    npcs = take(eRequestType::Npc);
    friends = take(eRequestType::Friend);
  }
  int64_t ownCount = 0;
  for (const Item& item : own)
    if (item) {
      out.push_back(std::make_shared<OwnRow>(item));
      // Counts only the rows really added, so a null entry does not take up a free slot.
      ++ownCount;
    }
  if (!view.friendView) AddEmptySlots(out, ownCount);
  // A local NPC request asks for its table row's item, in the count the hot time leaves.
  Items npcWithRows;
  for (const Item& item : npcs) {
    if (!item) continue;
    const DBC_RequestData* row = RowOf(*item);
    if (!row) continue;
    // Written before the passes run, so item and count are in place when Holds is asked about
    // them. The items are shared, so the board's own records change too, and the count is worked
    // out anew on each call.
    item->m_ItemId = row->RequestItemId();
    item->m_ItemCount = QmUtil::CheckRequestItemValue(row->RequestItemValue());
    npcWithRows.push_back(item);
  }
  // Colour is left out of the stock check here, while the Orvik board includes it.
  Passes passes{out, false, {}, {}, {}};
  passes.Npc(npcWithRows);
  passes.Friend(friends);
  passes.NpcShort();
  passes.FriendShort();
  passes.Waiting();
  return out;
}
