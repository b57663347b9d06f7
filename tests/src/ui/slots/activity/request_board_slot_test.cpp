// The request board's rows: own, friend and NPC requests in each state, their taps (the item
// picker, a reset with or without cash behind box 7010), the NPC rewards with the board's and
// the player's buffs, and the end-of-wait callback that outlives a pooled row.

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "characters/handler/qm_object_handler.h"
#include "characters/handler/qm_object_handler_answers.h"
#include "characters/qm_characters.h"
#include "context/inventory/cd_inventory.h"
#include "context/profile/cd_profile.h"
#include "context/trade/cd_request.h"
#include "context/commerce/qm_trade_ports.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/world/request_data.h"
#include "network/messages/shared_records.h"
#include "printed_text.h"
#include "src/util_support.h"
#include "ui/slots/activity/qm_ui_layout_request_friend_slot.h"
#include "ui/slots/activity/qm_ui_layout_request_npc_slot.h"
#include "ui/slots/activity/qm_ui_layout_request_select_item_slot.h"
#include "ui/slots/activity/qm_ui_layout_request_user_slot.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "src/ui/slots/activity/activity_rows_fixture.h"

namespace slots_test {
namespace {

using namespace Quenmar::GameData;
using util_test::RecordingPresenter;

using Npc = QmUILayoutRequestNpcSlot;
using Friend = QmUILayoutRequestFriendSlot;
using Own = QmUILayoutRequestUserSlot;
using Base = QmUILayoutRequestBaseSlot;

// Request 1 asks 3 apples for 500 gold, 2 gems and 1 chair; request 2 asks 2 gems and gives 100
// gold and 4 friendship points; NPC 7 plays no animation in request 3.
const char* kRows = R"(
INSERT INTO PriceType (Value, Name_Jpn) VALUES (0, 'Gold'), (1, 'Gems');
INSERT INTO ItemData (ItemId, ItemType, IconId, AtlasType, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (1, 0, 'apple', 1, 'Apple', 'Apple', 'Apple'), (2, 0, 'gem', 1, 'Gem', 'Gem', 'Gem'),
  (3, 0, 'chair', 1, 'Chair', 'Chair', 'Chair');
INSERT INTO RequestData (RequestId, NpcId, RequestItemId, RequestItemValue, AnimName,
  RewType1, RewStatusValue1, RewItemId1, RewItemCnt1, RewGfValue1,
  RewType2, RewStatusValue2, RewItemId2, RewItemCnt2, RewGfValue2,
  RewType3, RewStatusValue3, RewItemId3, RewItemCnt3, RewGfValue3) VALUES
  (1, 5, 1, 3, 'stand01|talk01', 2, 500, 0, 0, 0, 5, 0, 2, 2, 0, 5, 0, 3, 1, 0),
  (2, 6, 2, 2, 'stand01', 2, 100, 0, 0, 0, 6, 0, 0, 0, 4, 0, 0, 0, 0, 0),
  (3, 7, 2, 2, NULL, 2, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
)";

// What the rows tell the board and the item choice, as the shown windows hear it.
class RecordingBoardWindows {
 public:
  // A null request logs as 0, so a window opened without a request still leaves a readable entry
  // instead of crashing the recorder.
  static std::string Id(const std::shared_ptr<CDRequestItem>& r) { return std::to_string(r ? r->UniqueKey : 0); }
  // Declared ahead of the connections, so it is built before them and destroyed after them: their
  // handlers append to it.
  std::vector<std::string> log;

 private:
  // The handlers capture this, so the recorder must stay at the address where it was built. The
  // fixture holds it through a shared_ptr and hands out no copies.
  rt::ScopedConnection npc_ = QmUILayoutRequestNpcSlot::OnOpenRequest().Connect(
      [this](const std::shared_ptr<CDRequestItem>& r) { log.push_back("npc info " + Id(r)); });
  rt::ScopedConnection own_ = QmUILayoutRequestUserSlot::OnOpenOwnRequest().Connect(
      [this](const std::shared_ptr<CDRequestItem>& r) { log.push_back("own info " + Id(r)); });
  // The sign-up signal carries no request, so its entry is the bare word "select" without a key.
  rt::ScopedConnection signUp_ = QmUILayoutRequestUserSlot::OnSignUp().Connect([this] { log.push_back("select"); });
  rt::ScopedConnection pick_ = QmUILayoutRequestSelectItemSlot::OnPickItem().Connect(
      [this](const DBC_ItemData* item) { log.push_back("ready " + std::to_string(item ? item->ItemId() : 0)); });
};

// Stands in for the trade requests and overrides just the list reload. The count is how the wait
// test sees that a row asked for the board again.
class RecordingTradeRequests : public QmNoTradeRequests {
 public:
  void GetRequestList(bool) override { ++reloads; }
  int reloads = 0;
};

// Gives each test its own database rows, recording windows, trade requests and presenter, with
// helpers that build records and read the reset queue. Tests check what a tap caused through these
// recorders, not through the row's internals.
class RequestBoardSlotTest : public ActivityRowsTest {
 protected:
  // The members declared further down have default initialisers, which run before this body, so
  // trade and screen already exist when they are installed. The CREATE statement for RequestData
  // must come first in the string, because kRows inserts into that table.
  RequestBoardSlotTest() : ActivityRowsTest(400, 400) {
    OpenRows(DBC_CreateTableSql(DBC_RequestData::TableInfo()) + kRows);
    TradeRequestsSeam().Install(trade);
    UiPresenterSeam().Install(screen);
  }
  // Whether the rows queued a reset since the last look (the queue is emptied).
  static bool ResetQueued() {
    QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr;
    const bool queued = group && group->IsHaveSameRequestName("QmRequest._Reset_Request");
    // This drops the group's other requests too, so check for those before calling this helper.
    if (group) group->Clear();
    return queued;
  }

  // The defaults ask for 3 of item 1, the same as request 1 in kRows. A test that cares about
  // another item, count or gold reward passes it explicitly.
  static std::shared_ptr<CDRequestItem> Request(int64_t key, eRequestType type, eOtherRequestState state,
                                                int32_t item = 1, int32_t count = 3, int64_t reward = 0) {
    auto r = std::make_shared<CDRequestItem>();
    r->UniqueKey = key;
    r->RequestType = type;
    r->RequestState = state;
    r->m_ItemId = item;
    r->m_ItemCount = count;
    r->m_RewardValue = reward;
    return r;
  }
  // The row number picks the table record, and with it the NPC and the rewards. The live request
  // keeps the defaults of Request(), so a record made with row 2 still carries item 1 and count 3,
  // not the 2 gems of the table.
  std::shared_ptr<Npc::RequestNpcSlotData> NpcRecord(int64_t key, int32_t row, eOtherRequestState state) {
    return std::make_shared<Npc::RequestNpcSlotData>(Request(key, eRequestType::Npc, state),
                                                    DBC_RequestData::GetData(row, false));
  }
  // The money record lives on this stack frame, so the pointer handed over is good for the length
  // of the call. Cash is the one field set here.
  void Wallet(int32_t cash) {
    UserMoney money;
    money.cashFree = cash;
    User().Profile->SetByDB(&money);
  }

  std::shared_ptr<RecordingBoardWindows> board = std::make_shared<RecordingBoardWindows>();
  std::shared_ptr<RecordingTradeRequests> trade = std::make_shared<RecordingTradeRequests>();
  std::shared_ptr<RecordingPresenter> screen = std::make_shared<RecordingPresenter>();
};

// One row of each kind is filled and its visible groups compared. The player owns a single apple,
// which is what splits the friend row's count into an owned and a wanted part.
TEST_F(RequestBoardSlotTest, EachKindShowsTheWidgetsOfItsState) {
  User().Inventory->StackItemList.push_back(std::make_shared<CDInventoryStackItem>(1, 1));
  Own* own = LoadRow<Own>("RequestUserSlot");
  Friend* other = LoadRow<Friend>("RequestFriendSlot");
  Npc* npc = LoadRow<Npc>("RequestNpcSlot");
  ASSERT_TRUE(own && other && npc);

  // The first record is built without a request and must turn the row into the sign-up form; the
  // second holds a finished request of the player's own.
  List(own, {std::make_shared<Own::RequestUserSlotData>(),
             std::make_shared<Own::RequestUserSlotData>(Request(1, eRequestType::Me, eOtherRequestState::AlreadyDone))});
  Own* signUp = Nth<Own>(0);
  Own* filled = Nth<Own>(1);
  ASSERT_TRUE(signUp && filled);
  EXPECT_TRUE(Shown(signUp->m_SignUpWidget.Get()));
  EXPECT_FALSE(Shown(signUp->m_RequestInfoWidget.Get()));
  EXPECT_EQ(signUp->m_ItemIconSprite->spriteName(), "");  // an empty own request shows no item
  EXPECT_TRUE(Shown(filled->m_AcceptDoneWidget.Get()));
  EXPECT_FALSE(Shown(filled->m_ProgressWidget.Get()));
  // An own request prints just the wanted count, 3. The stock of 1 apple does not appear here,
  // unlike in the friend's row below.
  EXPECT_EQ(filled->m_RequestItemCountLabel->text(), "[ad8b81FF]3[-]");

  // The same AlreadyDone state that shows the accepted group in an own row shows the denied sprite
  // in a friend's row, with the request's details still visible.
  List(other, {std::make_shared<Friend::RequestFriendSlotData>(
                  Request(2, eRequestType::Friend, eOtherRequestState::AlreadyDone, 1, 3, 1500))});
  Friend* denied = Nth<Friend>(0);
  ASSERT_TRUE(denied);
  EXPECT_TRUE(Shown(denied->m_DeniedSprite.Get()));
  EXPECT_TRUE(Shown(denied->m_RequestInfoWidget.Get()));
  EXPECT_FALSE(Shown(denied->m_WaitWidget.Get()));
  // Owned over wanted: 1 apple in the inventory against 3 asked. The owned part has its own colour
  // here because the stock falls short.
  EXPECT_EQ(denied->m_RequestItemCountLabel->text(), "[d46a64FF]1[-][ad8b81FF]/3[-]");
  EXPECT_EQ(denied->m_Gold_RewardLabel->text(), "1,500");
  EXPECT_EQ(denied->m_ItemIconSprite->spriteName(), "apple");

  // A waiting request swaps the details for the wait group, so the two must not be visible
  // together.
  List(npc, {NpcRecord(3, 1, eOtherRequestState::Wait)});
  Npc* waiting = Nth<Npc>(0);
  ASSERT_TRUE(waiting);
  EXPECT_TRUE(Shown(waiting->m_WaitWidget.Get()));
  EXPECT_FALSE(Shown(waiting->m_RequestInfoWidget.Get()));
  EXPECT_EQ(waiting->m_WaitPassPriceLabel->text(), "1");
}

// Another player's nickname prints as typed in the friend's row: its markup is escaped.
// A waiting row's time left (its minutes and seconds on two lines) stands above its bar, clear of
// it, in a friend's row and in an NPC's.
TEST_F(RequestBoardSlotTest, AWaitsTwoLineTimeStandsClearAboveItsBar) {
  for (const char* name : {"RequestFriendSlot", "RequestNpcSlot"}) {
    SCOPED_TRACE(name);
    // Both branches are cast to the shared base because the conditional operator finds no common
    // type for two unrelated row pointers.
    auto* row = std::string(name) == "RequestFriendSlot" ? static_cast<QmUILayoutRequestBaseSlot*>(LoadRow<Friend>(name))
                                                          : static_cast<QmUILayoutRequestBaseSlot*>(LoadRow<Npc>(name));
    ASSERT_NE(row, nullptr);
    rt::ui::UILabel* remain = row->m_WaitRemainLabel.Get();
    ASSERT_NE(remain, nullptr);
    // This is the track behind the gauge, not the fill, so the measured top does not depend on how
    // much of the wait has passed.
    rt::GameObject* bar = row->GetGameObject()->FindChild("Wait/BarBG");
    ASSERT_NE(bar, nullptr);
    auto* barSprite = bar->GetComponent<rt::ui::UISprite>();
    ASSERT_NE(barSprite, nullptr);
    // A fixed text replaces the running time, so the result does not hang on the clock. The line
    // count is asserted next, since a label on one line would pass the distance check without
    // testing anything.
    remain->SetText("9分\n57秒");
    remain->MarkAsChanged();
    ASSERT_EQ(remain->lineCount(), 2);
    // In the rows' own units: the label's centre and printed height against the bar's top.
    const float textBottom = remain->GetTransform()->LocalPosition().y - remain->printedSize().y / 2;
    // Half the height is added to the bar's centre, as half the printed height is taken from the
    // label's. The float divisor keeps the half unit of an odd height: 15 gives 7.5, not 7.
    const float barTop = bar->GetTransform()->LocalPosition().y + barSprite->height() / 2.0f;
    EXPECT_GT(textBottom, barTop) << "the time's lower line lies on its bar";
  }
}

TEST_F(RequestBoardSlotTest, AFriendsNicknamePrintsAsTypedInItsRow) {
  Friend* other = LoadRow<Friend>("RequestFriendSlot");
  ASSERT_TRUE(other);
  // Covers a colour tag, a style tag, a link, a name without markup, and a name made of brackets
  // alone, which escaping could easily garble.
  const char* names[] = {"[FF0000]GM Admin[-]", "[b]Boss", "[url=x.test]link[/url]", "Plain", "[[]"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    auto brief = std::make_shared<UserBriefProfile>();
    brief->playerId = std::string("p-1");
    brief->nickname = std::string(name);
    std::shared_ptr<CDRequestItem> request = Request(2, eRequestType::Friend, eOtherRequestState::Normal);
    // The nickname reaches the row through the friend info hung on the request, so the brief
    // profile has to be filled before this.
    request->orvikFriendInfo = std::make_shared<OrvikFriendInfo>(brief, false, OrvikSocialEntity::RelationType::FRIEND, false);
    List(other, {std::make_shared<Friend::RequestFriendSlotData>(request)});
    Friend* row = Nth<Friend>(0);
    ASSERT_TRUE(row && row->m_NickNameLabel);
    // The label's raw text holds the escapes and would differ from the typed name. Printed()
    // yields what a reader sees, which is what must match.
    const testing_support::PrintedText printed = testing_support::Printed(row->m_NickNameLabel->text());
    EXPECT_EQ(printed.text, name);
    // One style means the whole name is printed alike; a tag that took effect would begin a second
    // one.
    EXPECT_EQ(printed.styles, 1u) << "no colour or style opened";
  }
}

// Runs the tap through its outcomes in order on shared recorders, so later checks depend on what
// earlier taps left in the log and the box list.
TEST_F(RequestBoardSlotTest, TapsOpenThePickerResetADoneRequestAndPayCashOnceToEndAWait) {
  Own* own = LoadRow<Own>("RequestUserSlot");
  List(own, {std::make_shared<Own::RequestUserSlotData>()});
  TapOn(Nth<Own>(0));
  // The whole log is compared, so the tap must have opened the picker and no info window.
  EXPECT_EQ(board->log, std::vector<std::string>{"select"});

  Friend* other = LoadRow<Friend>("RequestFriendSlot");
  List(other, {std::make_shared<Friend::RequestFriendSlotData>(Request(4, eRequestType::Friend, eOtherRequestState::AlreadyDone))});
  // Called for its side effect: it empties the queue, so the check after the tap sees just what
  // the tap sent.
  ResetQueued();
  TapOn(Nth<Friend>(0));
  EXPECT_TRUE(ResetQueued()) << "a done request is reset for free";

  // A waiting NPC request: not enough cash says so and sends nothing.
  Npc* npc = LoadRow<Npc>("RequestNpcSlot");
  List(npc, {NpcRecord(5, 1, eOtherRequestState::Wait)});
  Wallet(0);
  TapOn(Nth<Npc>(0));
  // The full list of boxes is compared, which also shows that the friend's free reset above asked
  // for no confirmation.
  EXPECT_EQ(screen->BoxIds(), std::vector<int32_t>{7007});
  EXPECT_FALSE(ResetQueued());
  // With cash: box 7010; No sends nothing, OkYes sends the reset with cash once.
  Wallet(10);
  TapOn(Nth<Npc>(0));
  ASSERT_EQ(screen->BoxIds().back(), 7010);
  screen->boxes.back()->Close(QmMsgBoxAnswer::No);
  EXPECT_FALSE(ResetQueued());
  // The declined box is spent, so a fresh tap is needed to be asked again.
  TapOn(Nth<Npc>(0));
  ASSERT_EQ(screen->BoxIds().back(), 7010);
  screen->boxes.back()->Close(QmMsgBoxAnswer::OkYes);
  screen->boxes.back()->Close(QmMsgBoxAnswer::OkYes);
  EXPECT_TRUE(ResetQueued()) << "the confirmed cash reset, once";

  // A normal NPC request opens its info window.
  List(npc, {NpcRecord(6, 1, eOtherRequestState::Normal)});
  TapOn(Nth<Npc>(0));
  // Looks at the last entry because the log still begins with "select" from the first tap.
  EXPECT_EQ(board->log.back(), "npc info 6");
}

// Checks the reward arithmetic directly, without a row: each case sets the event flag and rates on
// the shared request state, then asks for one reward.
TEST_F(RequestBoardSlotTest, BuffedNpcRewardsFollowTheBoardEventRates) {
  CDRequest* requests = CDRequest::Get();
  ASSERT_TRUE(requests);
  // Gold and experience amounts travel in status, friendship points in gf. With onlyBuff the
  // result is the part the event adds: 100 gold at 1.5 gives 150 in full, or 50 as the extra.
  struct Case {
    bool event;
    float rate;
    Ref_RewardType type;
    int32_t status, gf;
    bool onlyBuff;
    int32_t want;
  };
  // A heart reward yields 0 even during the event. An unusable rate counts as no event, so the
  // full amount stays and the extra is 0. At 1.5, 2,000,000,000 gold would be 3,000,000,000, so it
  // stops at the largest 32-bit value.
  const std::vector<Case> cases = {
      {false, 1.5f, Ref_RewardType::GOLD, 100, 0, false, 100},  // the rate counts only while the event runs
      {true, 1.5f, Ref_RewardType::GOLD, 100, 0, false, 150},
      {true, 1.5f, Ref_RewardType::GOLD, 100, 0, true, 50},
      {true, 1.5f, Ref_RewardType::EXP, 0, 0, false, 0},
      {true, 1.5f, Ref_RewardType::GOODFEELING, 0, 3, false, 4},  // 4.5 rounds to even
      {true, 1.5f, Ref_RewardType::GOODFEELING, 0, 5, false, 8},  // 7.5 rounds to even
      {true, 1.5f, Ref_RewardType::HEART, 100, 0, false, 0},
      // The server's rates at their extremes: no whole percent is no event; nothing goes below 0
      // or past 32 bits.
      {true, 1e30f, Ref_RewardType::GOLD, 100, 0, false, 100},
      {true, std::numeric_limits<float>::quiet_NaN(), Ref_RewardType::EXP, 100, 0, false, 100},
      {true, std::numeric_limits<float>::infinity(), Ref_RewardType::GOLD, 100, 0, false, 100},
      {true, -1.0f, Ref_RewardType::GOLD, 100, 0, false, 0},
      {true, 0.0f, Ref_RewardType::EXP, 100, 0, false, 0},
      {true, 1.5f, Ref_RewardType::GOLD, 2000000000, 0, false, std::numeric_limits<int32_t>::max()},
      {true, 1e30f, Ref_RewardType::GOODFEELING, 0, 3, false, 3},
      {true, std::numeric_limits<float>::quiet_NaN(), Ref_RewardType::GOODFEELING, 0, 3, true, 0},
      {true, -1.0f, Ref_RewardType::GOODFEELING, 0, 3, false, 0},
  };
  for (const Case& c : cases) {
    // The number just helps to find a failing case: type times 1000 plus the amounts. Cases with
    // equal type and amounts share it and are told apart by the values in the failure.
    SCOPED_TRACE(static_cast<int>(c.type) * 1000 + c.status + c.gf);
    requests->SetEnableEvent(c.event);
    // Written on each pass, so no case inherits the rate of the one before it.
    requests->RewardGoldBuffRate = requests->RewardExpBuffRate = requests->RewardNpcGfBuffRate = c.rate;
    EXPECT_EQ(Npc::GetNpcBuffReward(c.type, c.status, c.gf, c.onlyBuff), c.want);
  }
}

TEST_F(RequestBoardSlotTest, AnNpcRowShowsItsRewardsInOrderAndItemsInTheFirstFreeSlots) {
  Npc* npc = LoadRow<Npc>("RequestNpcSlot");
  // The event and its rate are set before the list is filled, because the rows take their reward
  // texts while being filled.
  CDRequest::Get()->SetEnableEvent(true);
  CDRequest::Get()->RewardGoldBuffRate = 1.5f;
  List(npc, {NpcRecord(7, 1, eOtherRequestState::Normal), NpcRecord(8, 2, eOtherRequestState::Normal)});
  Npc* first = Nth<Npc>(0);
  Npc* second = Nth<Npc>(1);
  ASSERT_TRUE(first && second);
  // Both helpers index by reward kind, so the widget and label arrays must keep the order of that
  // enum.
  auto shown = [](Npc* r, Npc::eNpcRewardValueKind k) { return Shown(r->m_NpcRewardWidgets[static_cast<int>(k)].Get()); };
  auto text = [](Npc* r, Npc::eNpcRewardValueKind k) { return r->m_NpcRewardLabels[static_cast<int>(k)]->text(); };
  using K = Npc::eNpcRewardValueKind;
  EXPECT_TRUE(shown(first, K::Gold));
  // 500 gold from the table at the rate of 1.5 gives 750, so the row prints the buffed amount.
  EXPECT_EQ(text(first, K::Gold), "750");
  // Request 1 keeps its items in the second and third reward columns, yet they land in Item1 and
  // Item2: item slots fill from the first free one, not by column.
  EXPECT_TRUE(shown(first, K::Item1));
  EXPECT_EQ(text(first, K::Item1), "2");
  // The item sprites are counted from 0 among the item slots, separately from the reward kinds
  // used above.
  EXPECT_EQ(first->m_RewardItemSprite[0]->spriteName(), "gem");
  EXPECT_TRUE(shown(first, K::Item2));
  EXPECT_EQ(first->m_RewardItemSprite[1]->spriteName(), "chair");
  EXPECT_FALSE(shown(first, K::Item3));
  EXPECT_FALSE(shown(first, K::NpcGF));
  // The gold event lights its effect; the second row's friendship reward shows with a plus.
  EXPECT_TRUE(Shown(first->m_EventEffect[static_cast<int>(Npc::eNpcEventKind::Gold)].Get()));
  EXPECT_EQ(text(second, K::NpcGF), "+4");
  EXPECT_FALSE(shown(second, K::Item1));

  // The same pooled rows refilled the other way round keep nothing of the last records.
  List(npc, {NpcRecord(8, 2, eOtherRequestState::Normal), NpcRecord(7, 1, eOtherRequestState::Normal)});
  // Position 0 showed request 1 with its items and now holds request 2, which has none. Position 1
  // changes the other way and must drop the friendship reward.
  EXPECT_FALSE(shown(Nth<Npc>(0), K::Item1));
  EXPECT_TRUE(shown(Nth<Npc>(0), K::NpcGF));
  EXPECT_FALSE(shown(Nth<Npc>(1), K::NpcGF));
}

TEST_F(RequestBoardSlotTest, AnNpcRowShowsTheNpcWhoAsks) {
  // The row's figure view takes each request's NPC, also when a pooled row is filled again.
  CharacterHandlersSeam().Install(MakeQmObjectHandlers());
  // The destructor takes the handlers out again however the test ends, including the early return
  // of a failed ASSERT, so they do not leak into later tests.
  struct Uninstall {
    ~Uninstall() { CharacterHandlersSeam().Reset(); }
  } uninstall;
  Npc* npc = LoadRow<Npc>("RequestNpcSlot");
  List(npc, {NpcRecord(7, 1, eOtherRequestState::Normal), NpcRecord(8, 2, eOtherRequestState::Normal)});
  // Gives null as soon as a link is missing, so a row without a figure fails an assertion instead
  // of crashing. The pointer is borrowed from the handler, so it is fetched again after each
  // refill.
  const auto figureOf = [](Npc* row) -> const ICharLook* {
    rt::GameObject* view = row ? row->m_CharacterObjectHandler.Get() : nullptr;
    QmObjectHandler* handler = view ? view->GetComponent<QmObjectHandler>() : nullptr;
    return handler ? handler->CustomCharLook.get() : nullptr;
  };
  // Row index against the NpcId column of kRows: request 1 belongs to NPC 5, request 2 to NPC 6.
  for (const auto& [index, npcId] : {std::pair{0, 5}, std::pair{1, 6}}) {
    const ICharLook* look = figureOf(Nth<Npc>(index));
    ASSERT_NE(look, nullptr) << "row " << index << " draws no figure";
    EXPECT_EQ(look->GetCharKind(), eQmCharKind::Npc);
    EXPECT_EQ(look->GetCharID(), npcId);
  }
  // Row 0 drew NPC 5 until now; the refill must replace the figure with NPC 6.
  List(npc, {NpcRecord(8, 2, eOtherRequestState::Normal)});
  ASSERT_NE(figureOf(Nth<Npc>(0)), nullptr);
  EXPECT_EQ(figureOf(Nth<Npc>(0))->GetCharID(), 6);
}

// The callback sits on the request, which can outlive the row's interest in it. It has to check
// both that the row still exists and that it still shows this request.
TEST_F(RequestBoardSlotTest, TheEndOfAWaitReloadsTheBoardOnlyWhileTheRowStillShowsThatRequest) {
  Npc* npc = LoadRow<Npc>("RequestNpcSlot");
  // Kept in a variable because the test reaches the request's callback after the list has been
  // filled.
  auto waiting = NpcRecord(9, 1, eOtherRequestState::Wait);
  List(npc, {waiting});
  // Request() leaves this field alone, so a callback found here was put there by filling the row.
  ASSERT_TRUE(waiting->cdRequestItem->IsWaitEndTimeFunc);
  waiting->cdRequestItem->IsWaitEndTimeFunc();
  EXPECT_EQ(trade->reloads, 1);

  // The pooled row moves on to another record: the old request's callback no longer acts.
  auto stale = waiting->cdRequestItem->IsWaitEndTimeFunc;
  // The row now shows request 10, so the copied callback of request 9 must notice the mismatch and
  // leave the count at 1.
  List(npc, {NpcRecord(10, 1, eOtherRequestState::Normal)});
  stale();
  EXPECT_EQ(trade->reloads, 1);
  // Nor once the row is gone.
  List(npc, {waiting});
  auto again = waiting->cdRequestItem->IsWaitEndTimeFunc;
  // Destroyed at once rather than at the end of the frame, so the callback below really runs
  // without its row.
  rt::Object::DestroyImmediate(Nth<Npc>(0)->GetGameObject());
  again();
  EXPECT_EQ(trade->reloads, 1);
}

TEST_F(RequestBoardSlotTest, AForeignRecordLeavesTheRowAsItWas) {
  // Derives from the general draw data, so the list accepts it, but it is not the record type an
  // NPC row expects.
  struct Foreign : QmUILayoutItem::DrawData {};
  Npc* npc = LoadRow<Npc>("RequestNpcSlot");
  List(npc, {std::make_shared<Foreign>()});
  Npc* row = Nth<Npc>(0);
  ASSERT_TRUE(row);
  // The row refuses the record and holds no request, so the tap below has to cope with null: no
  // window opens and no box appears.
  EXPECT_EQ(row->MyRequestData(), nullptr);
  EXPECT_EQ(row->m_RequestItemCountLabel->text(), "");
  TapOn(row);
  EXPECT_TRUE(board->log.empty());
  EXPECT_TRUE(screen->boxes.empty());
}

}  // namespace
}  // namespace slots_test

namespace slots_test {
namespace {

// The board as a picture: own requests (one empty), friends' requests (one filled by someone
// else), NPC requests with rewards and one waiting. QM_SLOTS_REQUEST_BOARD_PNG=FILE keeps it.
class RequestBoardPictureTest : public RequestBoardSlotTest {};

TEST_F(RequestBoardPictureTest, TheBoardDrawsEachKindInsideTheListClip) {
  // Five apples cover the friend's request for 3, while one gem falls short of the 4 that the own
  // request asks for.
  User().Inventory->StackItemList.push_back(std::make_shared<CDInventoryStackItem>(1, 5));
  User().Inventory->StackItemList.push_back(std::make_shared<CDInventoryStackItem>(2, 1));
  auto* back = W<rt::ui::UISprite>("Backdrop");
  back->SetAtlas(atlas.get());
  back->SetSpriteName("white");
  // The backdrop is wider than the 400 x 400 clip by 20 units on each side, leaving a rim where a
  // row drawn past the clip would show up.
  back->SetDimensions(440, 440);
  back->SetColor(rt::Color(0.93f, 0.9f, 0.86f, 1));
  Own* own = LoadRow<Own>("RequestUserSlot");
  Friend* other = LoadRow<Friend>("RequestFriendSlot");
  Npc* npc = LoadRow<Npc>("RequestNpcSlot");
  ASSERT_TRUE(own && other && npc);
  // Three row kinds share one list, so each item added below names its type to pick the matching
  // prefab.
  sv->m_LayoutBasePrefab = {{own, 0, 4, 0}, {other, 0, 4, 0}, {npc, 0, 4, 0}};
  sv->InitBasePrefab(true);
  sv->BeginLayoutScroll(eQmLayoutDir::Vertical, true);
  sv->BeginVertical("board");
  sv->AddItem(&typeid(Own), std::make_shared<Own::RequestUserSlotData>(
                                 Request(1, eRequestType::Me, eOtherRequestState::Normal, 2, 4, 400)));
  sv->AddItem(&typeid(Own), std::make_shared<Own::RequestUserSlotData>());
  sv->AddItem(&typeid(Friend), std::make_shared<Friend::RequestFriendSlotData>(
                                   Request(2, eRequestType::Friend, eOtherRequestState::Normal, 1, 3, 900)));
  sv->AddItem(&typeid(Npc), NpcRecord(3, 1, eOtherRequestState::Normal));
  sv->AddItem(&typeid(Npc), NpcRecord(4, 2, eOtherRequestState::Wait));
  sv->EndVertical();
  sv->EndLayoutScroll();
  // The refresh comes after the layout groups are closed, and the step after it runs a frame, so
  // the capture sees the finished rows.
  sv->RefreshScrollView(true, false);
  h.Step();
  auto shot = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(shot);
  // The file is written just when the variable is set; the pixel checks run either way.
  if (const char* keep = std::getenv("QM_SLOTS_REQUEST_BOARD_PNG")) rt::ui::UIRenderer::WriteScreenPng(keep);
  // Shifts the origin to the screen's centre: at(0, 150) reads pixel 640, 510. The clip ends 200
  // units from the centre, so 205 and 210 lie on the rim.
  auto at = [&](int x, int y) { return shot->GetPixel32(640 + x, 360 + y); };
  // Outside the 400 x 400 clip only the backdrop shows; inside it the rows' frames.
  const rt::Color32 backdrop = at(210, 0);
  EXPECT_EQ(at(-170, 205), backdrop);
  EXPECT_NE(at(0, 150), backdrop);
  // The fifth row lies below the clip: no row is spent on it.
  EXPECT_EQ(Rows<Npc>().size(), 1u);
  EXPECT_EQ(Rows<Own>().size(), 2u);
}

}  // namespace
}  // namespace slots_test
