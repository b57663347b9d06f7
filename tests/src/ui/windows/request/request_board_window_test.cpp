// The request board: the order of its groups in every field and network kind, a request whose
// table row is missing left off without losing the rest, the grid's lines, the focus check, the
// give-up-all button, the hot-time banner held back during a tutorial, the replies heard while
// the board shows, the incremental updates and the hot-time tooltip.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../../windows_pictures.h"
#include "context/visit/cd_friend_home.h"
#include "field/grid/constants.h"
#include "flow/wiring/qm_client_wiring.h"
#include "gamedata/tables/push_data.h"
#include "network/messages/market_messages.h"
#include "network/qm_online_push.h"
#include "ov_json_parse.h"
#include "requests/qm_request_board.h"
#include "context/trade/cd_request.h"
#include "context/trade/cd_request_windows.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/activity/qm_ui_layout_request_friend_slot.h"
#include "ui/slots/activity/qm_ui_layout_request_npc_slot.h"
#include "ui/slots/activity/qm_ui_layout_request_user_slot.h"
#include "ui/windows/request/qm_ui_window_request.h"
#include "ui/windows/request/qm_ui_window_request_event_tooltip.h"
#include "ui/windows/request/qm_ui_window_request_info.h"
#include "ui/windows/request/qm_ui_window_request_select.h"
#include "ui_base/framework/common/qm_ui_headless_presenter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "request_windows_fixture.h"

namespace framework_test {
namespace {

using OwnRow = QmUILayoutRequestUserSlot::RequestUserSlotData;
using FriendRow = QmUILayoutRequestFriendSlot::RequestFriendSlotData;
using NpcRow = QmUILayoutRequestNpcSlot::RequestNpcSlotData;

// Each test seeds the holdings and request lists through the base fixture, shows the board,
// rebuilds it with SetByUpdateList or a signal, and compares Order with the expected texts. Order
// reads ItemDatas, the board's entries, so it checks content and sequence and not what is drawn.
class RequestBoardTest : public RequestWindowsTest {
 protected:
  // Returns null after recording a failure, because gtest's ASSERT macros work only in functions
  // returning void. Each caller therefore has to assert the result itself before using the board.
  QmUIWindowRequest* ShowBoard() {
    QmUIWindowRequest* board = QmUIMode::WindowRequestMain();
    EXPECT_NE(board, nullptr) << rt::TemplateData::LastError();
    if (!board) return nullptr;
    QmUIWindow::ShowWindow(board);
    h.Step(10);
    return board;
  }
  // The shown board listing NPC request 10 alone.
  QmUIWindowRequest* ShowBoardOfOneNpc() {
    // No own request is made here, so the own list has not arrived and the board shows no empty
    // places. A later Own() brings them in, which is why the callers go on to expect "own m1",
    // "empty", "empty", "npc 10".
    Npc(10, 1);
    QmUIWindowRequest* board = ShowBoard();
    if (!board) return nullptr;
    board->SetByUpdateList(false);
    EXPECT_EQ(Order(*board), std::vector<std::string>{"npc 10"});
    return board;
  }
  // Each entry as "own <id>", "empty", "friend <id>" or "npc <id>".
  static std::vector<std::string> Order(const QmUIWindowRequest& board) {
    std::vector<std::string> out;
    for (const auto& entry : board.ItemDatas) {
      // An own row without a request is an empty place. The NPC branch reads NpcRequest->id
      // unchecked, so it suits only entries built from server records; tests with offline entries
      // collect table row ids or item ids instead. An entry of none of the three kinds adds no
      // text.
      if (auto* own = dynamic_cast<OwnRow*>(entry.get()))
        out.push_back(own->cdRequestItem ? "own " + own->cdRequestItem->RequestId() : "empty");
      else if (auto* npc = dynamic_cast<NpcRow*>(entry.get()))
        out.push_back("npc " + std::to_string(npc->cdRequestItem->NpcRequest->id));
      else if (auto* other = dynamic_cast<FriendRow*>(entry.get()))
        out.push_back("friend " + other->cdRequestItem->RequestId());
    }
    return out;
  }
};

TEST_F(RequestBoardTest, OwnRowsAndEmptySlotsComeFirstThenFillableShortAndWaitingGroups) {
  // With item 1 at five and item 3 at one, NPC 10 and friend f1 can be filled, while NPC 11 and f2
  // lack item 2. NPC 12 and f3 ask for the same things as the fillable pair but are waiting, so
  // the state outranks the holdings.
  Hold(1, 5);  // enough apples for NPC request row 1, no gems
  Hold(3, 1);
  Own("m1");
  Own("m2");
  Npc(10, 1);        // fillable
  Npc(11, 2);        // short of gems
  Npc(12, 1, 2);     // waiting, though the apples are there
  Friend("f1", 3, 1);  // fillable
  Friend("f2", 2, 4);  // short
  Friend("f3", 3, 1, 2);  // waiting
  QmUIWindowRequest* board = ShowBoard();
  ASSERT_NE(board, nullptr);
  // Own places fill up to the limit of three: two own requests leave one empty place. Then come
  // the fillable, short and waiting groups, NPC before friend in each.
  board->SetByUpdateList(false);
  EXPECT_EQ(Order(*board), (std::vector<std::string>{"own m1", "own m2", "empty", "npc 10", "friend f1", "npc 11",
                                                     "friend f2", "npc 12", "friend f3"}));

  // On the plaza the friend groups lead, plaza-placed requests first within them; the waiting
  // rows follow in the order the passes met them.
  Friend("f4", 3, 1, 0, eRequestPlaceType::Square);
  Friend("f5", 2, 9, 0, eRequestPlaceType::Square);
  // Only the field type and two requests change before the rebuild, so the grouping is worked out
  // anew on each SetByUpdateList. Though added last, f4 passes f1 among the fillable and f5 passes
  // f2 among the short, both by their plaza placing.
  field->type = FieldType::Square;
  board->SetByUpdateList(false);
  EXPECT_EQ(Order(*board),
            (std::vector<std::string>{"own m1", "own m2", "empty", "friend f4", "friend f1", "npc 10", "friend f5",
                                      "friend f2", "npc 11", "friend f3", "npc 12"}));
}

// The board's requests changed (a perfume's removal or expiry, the hot time): the shown board
// lists them again; a hidden board is not told.
TEST_F(RequestBoardTest, TheShownBoardListsAgainWhenItsRequestsChange) {
  QmWireWindowsRequest();
  QmUIWindowRequest* board = ShowBoardOfOneNpc();
  ASSERT_NE(board, nullptr);
  // Adding the request changes only the data; the board lists it when RefreshBoard raises the
  // change. The limit of three then gives one own row and two empty places.
  Own("m1");
  CDRequest::Get()->RefreshBoard();
  EXPECT_EQ(Order(*board), (std::vector<std::string>{"own m1", "empty", "empty", "npc 10"}));
  // The steps let the closing finish before the next change. The expected list is the old one: a
  // hidden board keeps its ItemDatas, and m2 is absent because nothing rebuilt them.
  QmUIWindow::CloseWindow(board);
  h.Step(10);
  Own("m2");
  CDRequest::Get()->RefreshBoard();
  EXPECT_EQ(Order(*board), (std::vector<std::string>{"own m1", "empty", "empty", "npc 10"}));
}

// The board's replies tell CDRequest: the shown board lists the fetched lists (and opens the
// item choice it was opened for), the replaced ones and a settled request, which also closes
// the details; a hidden board hears none of them.
TEST_F(RequestBoardTest, TheShownBoardFollowsTheRepliesAndAHiddenOneHearsNothing) {
  UiPresenterSeam().Install(std::make_shared<QmUIHeadlessPresenter>());  // the details closed by type
  QmUIWindowRequest* board = ShowBoardOfOneNpc();
  ASSERT_NE(board, nullptr);

  // Each part below changes the data first and then raises one reply, so a new order can come only
  // from the board hearing that reply.
  Own("m1");
  Board().ListsFetched();
  EXPECT_EQ(Order(*board), (std::vector<std::string>{"own m1", "empty", "empty", "npc 10"}));
  h.Step(10);
  EXPECT_FALSE(QmUIGlobalWindowMgr::Get()->IsShowWindow(eQmWindowType::Request_Select)) << "no item was wanted";

  Own("m2");
  Board().ListsReplaced(true);
  EXPECT_EQ(Order(*board), (std::vector<std::string>{"own m1", "own m2", "empty", "npc 10"}));

  QmUIWindowRequestInfo* info = QmUIMode::WindowRequestInfo();
  ASSERT_NE(info, nullptr);
  // The details are opened before the request is settled, so that their closing can be seen.
  info->SetRequestInfoByNpc(*Board().OrvikNpcRequests->Find(10));
  h.Step(10);
  ASSERT_TRUE(info->IsShowWindow());
  // The removal alone does not redraw the board; RequestSettled does. The place m2 held turns
  // empty, which makes one own row and two empties again.
  Board().RemoveOrvikMyRequest("m2");
  Board().RequestSettled();
  EXPECT_EQ(Order(*board), (std::vector<std::string>{"own m1", "empty", "empty", "npc 10"}));
  h.Step(10);
  EXPECT_FALSE(info->IsShowWindow()) << "the details close";

  // The same reply opened nothing earlier. IsOpenGetItem is what makes ListsFetched go on to the
  // item choice.
  board->IsOpenGetItem = true;
  Board().ListsFetched();
  h.Step(10);
  EXPECT_TRUE(QmUIGlobalWindowMgr::Get()->IsShowWindow(eQmWindowType::Request_Select)) << "the wanted item's choice";
  // The choice has to be closed here, or the last check of this test would find it still showing
  // from this step and fail.
  QmUIWindow::ForceCloseWindow(QmUIMode::WindowRequestSelect());
  QmUIWindow::CloseWindow(board);
  h.Step(10);
  ASSERT_FALSE(board->IsShowWindow());
  Own("m3");
  // The flag is raised again so that the check has force: a hidden board that heard ListsFetched
  // would open the item choice, and m3 would appear in its list.
  board->IsOpenGetItem = true;
  Board().ListsFetched();
  Board().ListsReplaced(false);
  Board().RequestSettled();
  EXPECT_EQ(Order(*board), (std::vector<std::string>{"own m1", "empty", "empty", "npc 10"}));
  h.Step(10);
  EXPECT_FALSE(QmUIGlobalWindowMgr::Get()->IsShowWindow(eQmWindowType::Request_Select));
}

// The rows tell the shown board of their taps: an NPC request opens its details, the own
// request its own details, an empty place the item choice; a hidden board hears none of them.
TEST_F(RequestBoardTest, ARowsTapReachesTheBoardThatShowsIt) {
  Own("m1");
  Npc(10, 1);
  QmUIWindowRequest* board = ShowBoard();
  ASSERT_NE(board, nullptr);
  board->SetByUpdateList(false);
  h.Step(2);
  ASSERT_EQ(Order(*board), (std::vector<std::string>{"own m1", "empty", "empty", "npc 10"}));
  // Finds a drawn row by the kind of data it holds, skipping slots without data. It searches anew
  // on every call and returns the first match, so "empty" gives the first of the two empty places,
  // and null means no such row is drawn.
  const auto row = [&](const std::string& what) -> QmUILayoutRequestBaseSlot* {
    for (QmUILayoutRequestBaseSlot* r : board->RequestLayout->FindDrawItems<QmUILayoutRequestBaseSlot>(true, true)) {
      auto data = r->MyRequestData();
      if (!data) continue;
      auto* own = dynamic_cast<OwnRow*>(data.get());
      auto* npc = dynamic_cast<NpcRow*>(data.get());
      if ((what == "npc" && npc) || (what == "own" && own && own->cdRequestItem) ||
          (what == "empty" && own && !own->cdRequestItem))
        return r;
    }
    return nullptr;
  };
  ASSERT_TRUE(row("npc") && row("own") && row("empty"));
  QmUIWindowRequestInfo* info = QmUIMode::WindowRequestInfo();
  ASSERT_NE(info, nullptr);
  // The shared pointer keeps the row's data alive for the last step, where it is passed in again
  // after the board has been closed.
  const std::shared_ptr<QmUILayoutRequestBaseSlot::RequestSlotData> npcData = row("npc")->MyRequestData();
  row("npc")->OnClick();
  EXPECT_EQ(info->m_NpcData, npcData->cdRequestItem) << "the NPC request's details";
  row("own")->OnClick();
  ASSERT_NE(info->m_CurrentUserData, nullptr);
  EXPECT_EQ(info->m_CurrentUserData->RequestId(), "m1");
  h.Step(10);
  // The details are closed and the item choice is checked to be absent before the empty place is
  // tapped, so the choice seen afterwards comes from that tap alone.
  QmUIWindow::ForceCloseWindow(info);
  h.Step(10);
  EXPECT_FALSE(QmUIGlobalWindowMgr::Get()->IsShowWindow(eQmWindowType::Request_Select));
  row("empty")->OnClick();
  h.Step(10);
  EXPECT_TRUE(QmUIGlobalWindowMgr::Get()->IsShowWindow(eQmWindowType::Request_Select)) << "the item choice";

  // The row is looked up while the board still shows. Clearing m_NpcData next removes what the
  // first tap left there, so any value found at the end would prove that the hidden board had
  // passed the tap on.
  QmUILayoutRequestBaseSlot* npcRow = row("npc");
  info->m_NpcData = nullptr;
  QmUIWindow::ForceCloseWindow(board);
  h.Step(10);
  npcRow->OnClickRequestSlot(*npcData);
  EXPECT_EQ(info->m_NpcData, nullptr) << "a hidden board hears nothing";
}

TEST_F(RequestBoardTest, EmptySlotsFollowTheLimitAndNeedTheOwnList) {
  // An own list that has not arrived differs from one that arrived empty: without the list the
  // board cannot tell how many places are free and shows none.
  Npc(10, 1);
  QmUIWindowRequest* board = ShowBoard();
  ASSERT_NE(board, nullptr);
  board->SetByUpdateList(false);
  EXPECT_EQ(Order(*board), std::vector<std::string>{"npc 10"}) << "the own list has not arrived yet";

  // Three own requests use up the limit of three, 3 - 3 = 0, so no empty place follows them.
  Own("m1");
  Own("m2");
  Own("m3");
  board->SetByUpdateList(false);
  EXPECT_EQ(Order(*board), (std::vector<std::string>{"own m1", "own m2", "own m3", "npc 10"})) << "at the limit";
}

TEST_F(RequestBoardTest, AMissingTableRowLeavesOnlyThatRequestOffInBothKinds) {
  struct Case {
    eQmNetworkKind kind;
  };
  for (const Case& c : {Case{eQmNetworkKind::Orvik}, Case{eQmNetworkKind::Client}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    // Each network kind reads its own store: the server kind OrvikNpcRequests, the offline kind
    // RequestItems. Both are emptied on every pass so that entries of one kind cannot show up in
    // the other's result.
    Board().OrvikNpcRequests.reset();
    Board().RequestItems.clear();
    QmNetwork::Kind = c.kind;
    if (c.kind == eQmNetworkKind::Orvik) {
      Npc(10, 1);
      Npc(11, 9);  // no table row
      Npc(12, 2);
    } else {
      // The offline entries repeat the server case: keys 10, 11 and 12 with table rows 1, 9 and 2,
      // where row 9 does not exist.
      for (auto [key, row] : {std::pair<int64_t, int32_t>{10, 1}, {11, 9}, {12, 2}}) {
        auto item = std::make_shared<CDRequestItem>();
        item->RequestType = eRequestType::Npc;
        item->RequestState = eOtherRequestState::Normal;
        item->UniqueKey = key;
        item->m_RequestDataId = row;
        Board().AddRequestItem(item);
      }
    }
    QmUIWindowRequest* board = ShowBoard();
    ASSERT_NE(board, nullptr);
    board->SetByUpdateList(false);
    // Table row ids are collected in place of Order's texts, since the offline entries carry no
    // NpcRequest. Rows 1 and 2 on both passes show that the bad entry in the middle does not end
    // the listing.
    std::vector<int32_t> rows;
    for (const auto& entry : board->ItemDatas)
      if (auto* npc = dynamic_cast<NpcRow*>(entry.get())) rows.push_back(npc->RequestData()->RequestId());
    EXPECT_EQ(rows, (std::vector<int32_t>{1, 2}));
  }
}

TEST_F(RequestBoardTest, ADyedPieceFillsOnlyOfflineAndAWornOneNever) {
  struct Case {
    eQmNetworkKind kind;
    int32_t dye, avatar;
    bool fillable;
  };
  // Online, a plain chair fills the request and one dyed with colour 7 does not. Offline the dyed
  // chair is accepted, but one worn by avatar 4 is refused.
  const Case cases[] = {
      {eQmNetworkKind::Orvik, 0, 0, true},  {eQmNetworkKind::Orvik, 7, 0, false},
      {eQmNetworkKind::Client, 7, 0, true}, {eQmNetworkKind::Client, 0, 4, false},
  };
  QmUIWindowRequest* board = ShowBoard();
  ASSERT_NE(board, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " dye " + std::to_string(c.dye) + " worn " +
                 std::to_string(c.avatar));
    auto chair = std::make_shared<CDInventoryUniqItem>();  // the table's colours are 0
    chair->SetItem_ID(3);
    chair->SetItem_Count(1);
    chair->SetSkinColorIdA(c.dye);
    chair->AvatarId = c.avatar;
    // The whole list is replaced, so exactly one chair is held in each case and a piece from the
    // case before cannot fill the request.
    User().Inventory->UniqueItemList = {chair};
    Board().OrvikFriendRequests.reset();
    Board().RequestItems.clear();
    QmNetwork::Kind = c.kind;
    // An apple request nobody can fill, then a chair request: a fillable chair moves ahead.
    if (c.kind == eQmNetworkKind::Orvik) {
      Friend("f1", 1, 9);
      Friend("f2", 3, 1);
    } else {
      for (auto [key, item] : {std::pair<int64_t, int32_t>{1, 1}, {2, 3}}) {
        auto entry = std::make_shared<CDRequestItem>();
        entry->RequestType = eRequestType::Friend;
        entry->RequestState = eOtherRequestState::Normal;
        entry->UniqueKey = key;
        entry->m_ItemId = item;
        entry->m_ItemCount = item == 3 ? 1 : 9;
        Board().AddRequestItem(entry);
      }
    }
    // The position shows whether the chair counts. The nine apples are never held, so a usable
    // chair gives items 3, 1; otherwise both requests are short and keep their entry order 1, 3.
    board->SetByUpdateList(false);
    std::vector<int32_t> items;
    for (const auto& entry : board->ItemDatas)
      if (auto* row = dynamic_cast<FriendRow*>(entry.get())) items.push_back(row->cdRequestItem->ItemId());
    EXPECT_EQ(items, (c.fillable ? std::vector<int32_t>{3, 1} : std::vector<int32_t>{1, 3}));
  }
}

TEST_F(RequestBoardTest, AFriendsHomeListsOnlyThatFriendUnlessOpenedForTheOwnBoard) {
  Own("m1");
  Npc(10, 1);
  Friend("f1", 3, 1);
  auto visit = PlayerRecord("v1", 2, 1, 0, "host");
  ClientData::Current()->FriendData->OrvikFriendRequests["v1"] = QmVisitRequest{visit, nullptr};
  // The field type must be set before the board opens, because opening already decides on it
  // whether to ask the server and which list to build. No SetByUpdateList is needed before the
  // first Order check.
  field->type = FieldType::FriendHome;
  QmUIWindowRequest* board = ShowBoard();
  ASSERT_NE(board, nullptr);
  EXPECT_FALSE(Queued("QmRequest._Get_Request_List")) << "the friend's data is at hand";
  EXPECT_EQ(Order(*board), std::vector<std::string>{"friend v1"});

  // The field stays a friend's home; this flag alone switches the board to the player's own lists.
  // The visited friend's v1 then drops out, and the own, NPC and friend requests return with two
  // empty places.
  CDRequestInfo::Get()->IsOpenRequestInFriendHome = true;
  board->SetByUpdateList(false);
  EXPECT_EQ(Order(*board), (std::vector<std::string>{"own m1", "empty", "empty", "npc 10", "friend f1"}));
}

TEST_F(RequestBoardTest, OpeningAtHomeAsksForTheListsAndTheirAnswerRebuildsTheBoard) {
  QmUIWindowRequest* board = ShowBoard();
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(Queued("QmRequest._Get_Request_List"));
  GetMyRequestsRes res;
  // The lists in the reply are optional, and emplace marks one as delivered. The friend list is
  // left unset, so no friend row is expected.
  res.myRequests.emplace();
  res.myRequests->push_back(PlayerRecord("m1", 3, 2));
  res.npcRequests.emplace();
  auto npc = std::make_shared<UserNpcRequest>();
  npc->id = 10;
  npc->requestDataId = 1;
  res.npcRequests->push_back(npc);
  // The reply handler is called directly with the filled answer. The board is not rebuilt by hand
  // here, so the new order shows that the handler reached the shown board.
  EXPECT_EQ(QmRequestBoard::OnRes_GetMyRequests_Orvik(Ref_CmdResult::SUCCESS, res), eCommonResponse::PassThrough);
  EXPECT_EQ(Order(*board), (std::vector<std::string>{"own m1", "empty", "empty", "npc 10"}));
}

TEST_F(RequestBoardTest, TheGridBreaksEntriesIntoLinesOfTheLayoutsWidth) {
  for (int i = 0; i < 7; ++i) Npc(10 + i, 1);
  // An own list that has arrived, with a limit of zero, gives neither own rows nor empty places,
  // so exactly the seven NPC requests are left to lay out.
  Board().OrvikMyRequests.emplace();
  QmServerConstants::Get()->SetREQUEST_MY_LIMIT_COUNT(0);
  QmUIWindowRequest* board = ShowBoard();
  ASSERT_NE(board, nullptr);
  // The width is set before the rebuild because that is when the lines are made. Seven entries at
  // three to a line give 3, 3 and 1.
  board->RequestLayout->AutoLayoutItemCountForLine = 3;
  board->SetByUpdateList(false);
  ASSERT_EQ(board->LayoutItems.size(), 7u);
  std::vector<std::string> lines;
  std::map<std::string, int> perLine;
  for (const auto& item : board->LayoutItems) {
    auto parent = std::dynamic_pointer_cast<QmUILayoutGroup>(item->mParent());
    ASSERT_NE(parent, nullptr);
    // A line's name is noted when its first item is met, so lines keeps the order of layout, which
    // the map, sorted by name, would not record.
    if (perLine[parent->mName]++ == 0) lines.push_back(parent->mName);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"Request_BeginHorizontal. Row : 0", "Request_BeginHorizontal. Row : 1",
                                             "Request_BeginHorizontal. Row : 2"}));
  EXPECT_EQ(perLine[lines[0]], 3);
  EXPECT_EQ(perLine[lines[1]], 3);
  EXPECT_EQ(perLine[lines[2]], 1);
}

TEST_F(RequestBoardTest, TheFocusCheckMarksOwnRowsOrTakesThePlayerToPostingOne) {
  Npc(10, 1);
  // The own list has arrived but is empty, which is the case where there is no own row to point
  // at.
  Board().OrvikMyRequests.emplace();
  QmUIWindowRequest* board = ShowBoard();
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(QmUIMode::Begin(eQmUIMode::Request, QmUIMode::useWindowTask));
  RunBatches();

  // No own request: the item choice opens instead of a scroll.
  board->SetFocusIndicator(eQmIndicatorOption::DespawnByTouch);
  board->CheckFocusIndicator();
  EXPECT_TRUE(board->IsOpenGetItem);
  EXPECT_FALSE(board->IsFocusIndicator);
  RunBatches();
  EXPECT_TRUE(Shown(eQmWindowType::Request_Select));

  // The first half leaves this flag raised. It is lowered by hand so that the check after the
  // rebuild shows that an existing own request does not raise it again.
  board->IsOpenGetItem = false;
  Own("m1");
  board->SetFocusIndicator(eQmIndicatorOption::DespawnByTouch);
  // CheckFocusIndicator is not called here: the rebuild itself uses up the board's option and
  // hands it to the own rows, so the option is None on the board but still set on those rows.
  board->SetByUpdateList(false);
  EXPECT_FALSE(board->IsOpenGetItem);
  EXPECT_EQ(board->FocusIndicatorOption, eQmIndicatorOption::None) << "used once";
  for (const auto& entry : board->ItemDatas) {
    auto* row = dynamic_cast<QmUILayoutRequestBaseSlot::RequestSlotData*>(entry.get());
    ASSERT_NE(row, nullptr);
    // Empty places have no request, hence the null test; they count as not own and must stay
    // unmarked.
    const bool own = row->cdRequestItem && row->cdRequestItem->RequestType == eRequestType::Me;
    EXPECT_EQ(row->IndicatorOption(), own ? eQmIndicatorOption::DespawnByTouch : eQmIndicatorOption::None);
  }
}

TEST_F(RequestBoardTest, GiveUpAllAsksFirstAndSendsNothingWhenNothingCanBeGivenUp) {
  QmUIWindowRequest* board = ShowBoard();
  ASSERT_NE(board, nullptr);
  // Opening the board queues a list request of its own, so the queue is emptied before the give-up
  // commands are looked for.
  ClearQueue();
  Friend("f1", 3, 1, 0, eRequestPlaceType::Square);  // plaza requests are not given up from here
  board->OnButton_GiveUpAllRequest();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Nothing to give up."});
  EXPECT_FALSE(Queued("QmRequest._GiveUpAllRequest_Orvik"));
  // The notice is dismissed first, so that the question opened by the second press is the box read
  // and answered below.
  Common()->GetMsgBox()[0]->OnButtonOk();
  h.Step(5);

  Npc(10, 1);
  board->OnButton_GiveUpAllRequest();
  auto boxes = Common()->GetMsgBox();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back()->MessageText(), "Give up every request?");
  EXPECT_FALSE(Queued("QmRequest._GiveUpAllRequest_Orvik"));
  boxes.back()->OnButtonOk();
  h.Step(5);
  EXPECT_TRUE(Queued("QmRequest._GiveUpAllRequest_Orvik"));
}

TEST_F(RequestBoardTest, TheHotTimeBannerWaitsForTheTutorialToEnd) {
  // The event runs from an hour ago to an hour ahead, so the bar stands at 1 / 2 = 0.5. The
  // tolerance of 0.01 allows for about 72 seconds of the two hours passing during the test.
  Board().StartTime = rt::DateTime::UtcNow().AddHours(-1);
  Board().EndTime = rt::DateTime::UtcNow().AddHours(1);
  Board().SetEnableEvent(true);
  Constants::IsStartTutorial = true;
  QmUIWindowRequest* board = ShowBoard();
  ASSERT_NE(board, nullptr);
  board->SetByUpdateList(false);
  EXPECT_FALSE(board->HottimeInfo->ActiveSelf());
  EXPECT_EQ(board->RequestLayout->OverlaySpace, 0);
  Constants::IsStartTutorial = false;
  // There is no rebuild between the tutorial's end and this step: the shown board notices the
  // change by itself within one step and makes room for the banner.
  h.Step();
  EXPECT_TRUE(board->HottimeInfo->ActiveSelf());
  EXPECT_EQ(board->RequestLayout->OverlaySpace, board->OverlaySpaveValue);
  // Without this check the comparison above would also pass if both values were zero and no room
  // had been made.
  EXPECT_GT(board->OverlaySpaveValue, 0);
  EXPECT_NEAR(board->HottimeProgressBar->value(), 0.5f, 0.01f);

  field->type = FieldType::FriendHome;  // the banner belongs to the own home and the plaza
  CDRequestInfo::Get()->IsOpenRequestInFriendHome = true;
  board->SetByUpdateList(false);
  EXPECT_FALSE(board->HottimeInfo->ActiveSelf());
}

TEST_F(RequestBoardTest, PushesAndBlocksUpdateTheBoardInPlace) {
  // The arrived but empty own list accounts for the three empty places expected at the end.
  Board().OrvikMyRequests.emplace();
  Hold(3, 5);
  Friend("f1", 3, 1, 0, eRequestPlaceType::Room, "p1");
  Friend("f2", 3, 1, 0, eRequestPlaceType::Room, "p2");
  Friend("f3", 3, 1, 0, eRequestPlaceType::Room, "p1");
  QmUIWindowRequest* board = ShowBoard();
  ASSERT_NE(board, nullptr);
  board->SetByUpdateList(false);

  // An id that is not listed is ignored. The known id only changes the state of f2 to AlreadyDone;
  // its row stays on the board.
  board->UpdateByRequestPush("nope");
  EXPECT_EQ((*Board().OrvikFriendRequests->Find("f2"))->RequestState, eOtherRequestState::Normal);
  board->UpdateByRequestPush("f2");
  EXPECT_EQ((*Board().OrvikFriendRequests->Find("f2"))->RequestState, eOtherRequestState::AlreadyDone);

  // Both requests of p1 go, from the board and from the shared list, with no SetByUpdateList call.
  // Three empty places and f2 remain, which is why the layout holds four items.
  board->RemoveRequestByBlock("p1");
  EXPECT_EQ(Order(*board), (std::vector<std::string>{"empty", "empty", "empty", "friend f2"}));
  EXPECT_FALSE(Board().OrvikFriendRequests->ContainsKey("f1"));
  EXPECT_EQ(board->LayoutItems.size(), 4u);
}

// The server's online notification of a request filled by someone else reaches the board
// through the push dispatcher; other ids and a board never made change nothing.
TEST_F(RequestBoardTest, TheFilledElsewherePushReachesTheBoardThroughTheDispatcher) {
  // The push table is built with a single row whose Value, 17, matches the pushDataId in the
  // messages below, and which is enabled for online use.
  UseTables(DBC_CreateTableSql(Quenmar::GameData::DBC_PushData::TableInfo()) +
            ";INSERT INTO PushData (Value, PushPlace, Online, Offline, PushTitle_Kor, PushTitle_Eng, PushTitle_Jpn,"
            " PushDesc_Kor, PushDesc_Eng, PushDesc_Jpn, IsTestData) VALUES (17, 0, 1, 0, 't', 't', 't', 'd', 'd', 'd', 0);");
  auto push = [](const std::string& json) {
    QmOnlinePush::RecvBody("push://v2/online/onMessage", testing_support::ParseJson(json).AsDictionary());
  };
  Board().OrvikMyRequests.emplace();
  Hold(3, 5);
  Friend("f1", 3, 1);
  Friend("f2", 3, 1);
  // Sent before any board exists, this push must neither fail nor mark f1.
  push(R"({"pushDataId": 17, "pushData": {"requestid": "f1"}})");
  EXPECT_EQ((*Board().OrvikFriendRequests->Find("f1"))->RequestState, eOtherRequestState::Normal)
      << "no board made yet: the lists are asked for anew when it opens";

  QmUIWindowRequest* board = ShowBoard();
  ASSERT_NE(board, nullptr);
  board->SetByUpdateList(false);
  push(R"({"pushDataId": 17, "pushData": {"requestid": "nope"}})");
  // Here pushData is an array instead of an object, so there is no requestid to read; it has to be
  // passed over like the unknown id before it.
  push(R"({"pushDataId": 17, "pushData": []})");
  EXPECT_EQ((*Board().OrvikFriendRequests->Find("f2"))->RequestState, eOtherRequestState::Normal);
  // The id is given as text this time and is accepted just as the number is. f1 is still Normal
  // afterwards, so the push sent before the board was made was not kept and applied later.
  push(R"({"pushDataId": "17", "pushData": {"requestid": "f2"}})");
  EXPECT_EQ((*Board().OrvikFriendRequests->Find("f2"))->RequestState, eOtherRequestState::AlreadyDone);
  EXPECT_EQ((*Board().OrvikFriendRequests->Find("f1"))->RequestState, eOtherRequestState::Normal);
}

TEST_F(RequestBoardTest, TheTooltipListsTheActiveBuffsInItsOrder) {
  QmUIWindowRequestEventTooltip* tooltip = QmUIMode::WindowRequestEventTooltip();
  ASSERT_NE(tooltip, nullptr) << rt::TemplateData::LastError();
  // The loops below index five entries, so a shorter list has to stop the test here.
  ASSERT_EQ(tooltip->LabelList.size(), 5u);
  Board().StartTime = rt::DateTime::UtcNow().AddHours(-1);
  Board().EndTime = rt::DateTime::UtcNow().AddHours(1);
  Board().SetEnableEvent(true);
  Board().RewardExpBuffRate = 2;
  Board().RewardGoldBuffRate = 1.5f;
  tooltip->UpdateInfo();
  EXPECT_EQ(tooltip->LabelList[0]->text(), "Gold x1.5");
  EXPECT_EQ(tooltip->LabelList[1]->text(), "Exp x2");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(tooltip->ItemArray[i]->ActiveSelf(), i < 2) << i;

  // The rates keep their values, so it is the event being off that hides all five lines.
  Board().SetEnableEvent(false);
  tooltip->UpdateInfo();
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(tooltip->ItemArray[i]->ActiveSelf()) << i;
}

// Row sprites name no atlas of their own: they draw from the sample atlas.
TEST_F(RequestBoardTest, APictureOfTheBoard) {
  Hold(1, 5);
  Hold(3, 1);
  Own("m1");
  Npc(10, 1);
  Npc(11, 2);
  Friend("f1", 3, 1);
  Friend("f3", 3, 1, 2);
  // Twenty of sixty minutes have passed, so the banner's bar is drawn about one third along.
  Board().StartTime = rt::DateTime::UtcNow().AddMinutes(-20);
  Board().EndTime = rt::DateTime::UtcNow().AddMinutes(40);
  Board().SetEnableEvent(true);
  QmUIWindowRequest* board = ShowBoard();
  ASSERT_NE(board, nullptr);
  board->SetByUpdateList(false);
  windows_test::Paint(board->GetGameObject());
  // A solid backdrop of a known green keeps the area behind the board the same on each run and
  // apart from the cream and orange sampled below.
  BackdropCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  BackdropCamera()->SetBackgroundColor({0.5f, 0.7f, 0.45f, 1});
  h.Step(20);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  // The board's cream frame beside the list, and the banner's orange.
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 390, -200), 0.96f, 0.92f, 0.84f));
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -330, 215), 0.99f, 0.78f, 0.42f));
  windows_test::KeepPicture("QM_REQUEST_BOARD_PNG");
}

}  // namespace
}  // namespace framework_test
