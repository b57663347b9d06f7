// The inventory and dress-room expansions over the wire: the next step asked for, the reply's
// step current on the player and on the edit-mode copy at once, and the refusals that change
// nothing.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "context/edit/cd_edit_mode.h"
#include "context/context_neighbours.h"
#include "context/edit/cd_edit_mode_inventory.h"
#include "context/home/cd_field.h"
#include "context/home/cd_home.h"
#include "context/inventory/cd_inventory.h"
#include "context/extend/cd_popup_extend.h"
#include "../gamedata_support.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/world/zone_list.h"
#include "requests/qm_request_expansion.h"
#include "scripted_loading_bar.h"
#include "scripted_uris.h"
#include "../social_requests_fixture.h"

namespace {

// The expansions the result context told, each with the player's step at that moment.
struct RecordingExpandWindows {
  // Each entry is text such as "Inventory 5". The step is read from the player's bag inside the
  // signal, so a step set only after the signal would be recorded with its old number.
  std::vector<std::string> calls;
  // Declared after calls, so the connection is destroyed before the vector its handler writes to.
  // Keep that order.
  rt::ScopedConnection heard = CDInvenExpandResult::Get()->OnExpanded().Connect([this](bool inventory) {
    const CDInventory& bag = *ClientData::MyUser()->Inventory;
    calls.push_back(inventory ? "Inventory " + std::to_string(bag.InventorySlotExpandID())
                              : "Dress room " + std::to_string(bag.DressRoomExpandDataID()));
  });
};

// Records the zone-state steps and ignores the two field-setting calls, so an opening's effect on
// the field can be checked without a field being built.
struct RecordingZoneField : IQmContextFieldWorld {
  std::vector<std::pair<int32_t, std::vector<int64_t>>> zoneSteps;  // field key, unlocked
  void QueueSettingField(CDField*, std::shared_ptr<ModifiedInfo<int64_t, UserFieldObject>>) override {}
  void QueueSettingFieldLocal(CDField*, const QmPacketFieldModifiedInfo&) override {}
  // A null field is recorded as key -1 instead of being dereferenced, so a step queued without a
  // field still shows in the list.
  void QueueSettingZoneState(CDField* field, std::vector<int64_t> keys) override {
    zoneSteps.emplace_back(field ? field->Field_UniqueKey : -1, std::move(keys));
  }
};

// Both addresses are used to find the sent bodies and to script refusals. The first test also
// spells the inventory one out inside its reply text, so a change here has to be made there too.
constexpr const char* kInventoryUri = "dovrel_game://v1/user/stackItemInventory/expand";
constexpr const char* kDressRoomUri = "dovrel_game://v1/user/dressroomItemInventory/expand";

}  // namespace

class ExpansionRequestsTest : public SocialRequestsTest {
 protected:
  // The listener is made anew for each test, after the base fixture is ready, so its list starts
  // empty.
  void SetUp() override {
    SocialRequestsTest::SetUp();
    windows_ = std::make_shared<RecordingExpandWindows>();
  }
  static CDInventory& Inventory() { return *ClientData::MyUser()->Inventory; }
  static CDInventory& EditInventory() { return *CDEditMode::Get()->EditInventory; }
  // Queues one request and waits until the queue is idle. The ASSERTs here leave only this helper:
  // when one fails the test is marked failed, but its body goes on after the call.
  void Run(const char* name, rt::Routine routine) {
    ASSERT_TRUE(QmRequest::Request(name, std::move(routine)));
    ASSERT_TRUE(QueueIdle());
  }
  std::shared_ptr<RecordingExpandWindows> windows_;
};

TEST_F(ExpansionRequestsTest, TheNextStepIsAskedForAndTheRepliesStepIsCurrentOnThePlayerAndTheEditCopy) {
  // The second half depends on replies from this file, so a missing address is reported here and
  // not as a puzzling failure further down.
  const std::set<std::string> scripted = ScriptedUris({"homelife_replies.json"});
  ASSERT_TRUE(scripted.count(kInventoryUri));
  ASSERT_TRUE(scripted.count(kDressRoomUri));
  // The bag starts at step 4, so the next step to ask for is 5. The reply names 5 as well, with 77
  // gold that both the player's wallet and the edit copy must take.
  Inventory().SetSlotCountInfo(Inventory().StackItemList, 4);
  Replies(R"({"replies": {"dovrel_game://v1/user/stackItemInventory/expand": {"data": {"stackItemInventoryId": 5,
      "money": {"gold": 77, "heart": 1, "cashFree": 0, "cashPay": 0, "mPoint": 0, "dBadge": 0}}}}})");
  Run("QmRequest._Inven_Extend", QmRequestExpansion::_Inven_Extend());
  EXPECT_EQ(Int64(Bodies(kInventoryUri).back(), "stackItemInventoryId"), 5);
  EXPECT_EQ(Inventory().InventorySlotExpandID(), 5);
  EXPECT_EQ(EditInventory().InventorySlotExpandID(), 5);
  EXPECT_EQ(ClientData::MyUser()->Profile->Gold(), 77);
  EXPECT_EQ(CDEditMode::Get()->EditProfile->Gold(), 77);

  ReplyFile("homelife_replies.json");
  // The dress room starts at step 1, so the request must carry 2. Its body names the step
  // "dressroomId", unlike the inventory's "stackItemInventoryId".
  Inventory().SetDressRoomExpandDataID(1);
  Run("QmRequest._DressRoom_Inven_Extend", QmRequestExpansion::_DressRoom_Inven_Extend());
  EXPECT_EQ(Int64(Bodies(kDressRoomUri).back(), "dressroomId"), 2);
  EXPECT_EQ(Inventory().DressRoomExpandDataID(), 2);
  EXPECT_EQ(EditInventory().DressRoomExpandDataID(), 2);
  // One entry per expansion, each with the new step, shows that the step was set before the
  // listeners were told.
  EXPECT_EQ(windows_->calls, (std::vector<std::string>{"Inventory 5", "Dress room 2"}));
  EXPECT_EQ(QmUiServices::HoldCount(), 0);
}

TEST_F(ExpansionRequestsTest, NoExpansionNeededShowsItsBoxConnectionLossShowsNothingAndNeitherChangesTheStep) {
  struct Case {
    const char* uri;
    int32_t result;
    // The text ids of the boxes this case must add, in order. Empty means that no box may appear.
    std::vector<int32_t> boxes;
  };
  // Each address gets one refusal that shows box 7237 and one result that shows nothing. The
  // refusal codes differ by address, 302008 for the inventory and 302009 for the dress room, so
  // they can't be swapped.
  for (const Case& c : {Case{kInventoryUri, 302008, {7237}}, Case{kInventoryUri, 100, {}},
                        Case{kDressRoomUri, 302009, {7237}}, Case{kDressRoomUri, 103, {}}}) {
    SCOPED_TRACE(std::string(c.uri) + " " + std::to_string(c.result));
    Replies(std::string(R"({"replies": {")") + c.uri + R"(": {"result": )" + std::to_string(c.result) + "}}}");
    Inventory().SetSlotCountInfo(Inventory().StackItemList, 3);
    Inventory().SetDressRoomExpandDataID(3);
    // The list of shown boxes grows over the whole loop, so the comparison starts from this count.
    // The third case, for example, starts at 1 because the first case has already shown its box.
    const size_t shown = Ui().Shown().size();
    // Compared as a std::string, since == on two const char* would compare addresses and not text.
    const bool inventory = std::string(c.uri) == kInventoryUri;
    Run("QmRequest._Expand", inventory ? QmRequestExpansion::_Inven_Extend() : QmRequestExpansion::_DressRoom_Inven_Extend());
    std::vector<int32_t> boxes;
    for (size_t i = shown; i < Ui().Shown().size(); ++i) boxes.push_back(Ui().Shown()[i]->Spec().textId);
    EXPECT_EQ(boxes, c.boxes);
    // Both steps are checked in every case, so a refusal of one expansion can't disturb the other
    // unnoticed.
    EXPECT_EQ(Inventory().InventorySlotExpandID(), 3);
    EXPECT_EQ(Inventory().DressRoomExpandDataID(), 3);
    EXPECT_TRUE(windows_->calls.empty());
    EXPECT_EQ(QmUiServices::HoldCount(), 0);
  }
}

class ZoneOpeningTest : public ExpansionRequestsTest {
 protected:
  void SetUp() override {
    ExpansionRequestsTest::SetUp();
    using namespace Quenmar::GameData;
    // Zones 5 and 6 are both in field 1 and have the same AnimTime, so the tests can open either
    // with the same loading.
    gamedata_test::UseTextImage({DBC_CreateTableSql(DBC_ZoneList::TableInfo()),
                                 "INSERT INTO ZoneList (ZoneId, FieldId, AnimTime) VALUES (5, 1, 4), (6, 1, 4);"});
    UiPresenterSeam().Install(ui_);
    bar_ = std::make_unique<ScriptedLoadingBar>();
    ContextFieldWorldSeam().Install(zoneField_);
    // Notes the zone and hands back no routine, so the grid step is seen to run but adds no work
    // of its own.
    ZoneGridTaskSeam().Install(QmZoneGridTask([this](int32_t zoneId) -> std::optional<rt::Routine> {
      grids_.push_back(zoneId);
      return std::nullopt;
    }));
    CDHome& home = *ClientData::MyUser()->Home;
    // Unique keys 11 and 12 differ from ids 1 and 2, so a request that sent the id in place of the
    // key would be caught.
    for (auto [key, id] : {std::pair{11, 1}, std::pair{12, 2}}) {
      auto field = std::make_shared<CDField>();
      field->Field_UniqueKey = key;
      field->Field_ID = id;
      home.FieldDic.Set(key, field);
    }
    // The lookup by key needs the loop above to have filled FieldDic.
    home.SetCurrentField(home.GetFieldByUniqueKey(11));
    // 500 differs from the 120 in the successful reply, so the wallet shows whether a reply has
    // been applied.
    ClientData::MyUser()->Profile->SetGold(500);
  }
  // The table rows are static and would outlive the test, so they are cleared before the base
  // fixture is torn down. PriceType is cleared here too, though one test alone fills it.
  void TearDown() override {
    Quenmar::GameData::DBC_PriceType::Clear();
    Quenmar::GameData::DBC_ZoneList::Clear();
    gamedata_test::ResetFramework();
    ExpansionRequestsTest::TearDown();
  }
  std::vector<std::string> Calls() const { return TimedLoadingCalls(*bar_, *ui_); }
  std::unique_ptr<ScriptedLoadingBar> bar_;
  std::shared_ptr<ModeRecordingPresenter> ui_ = std::make_shared<ModeRecordingPresenter>();
  std::shared_ptr<RecordingZoneField> zoneField_ = std::make_shared<RecordingZoneField>();
  std::vector<int32_t> grids_;
};

constexpr const char* kZoneUri = "dovrel_game://v1/field/zone/open";

// The reply waits for the animation: nothing of it shows until the loading window is complete;
// then the wallet, the result and the zone-state step with the added objects before the
// updated ones.
TEST_F(ZoneOpeningTest, TheKeptReplyIsAppliedOnlyOnceTheAnimationIsComplete) {
  Replies(R"({"replies": {"dovrel_game://v1/field/zone/open": {"data": {"fieldSeq": 11,
      "money": {"gold": 120, "heart": 1, "cashFree": 0, "cashPay": 0, "mPoint": 0, "dBadge": 0},
      "zone": {"fieldSeq": 11, "zoneId": 5},
      "fieldObjects": {"added": {"901": {"id": 901}}, "updated": {"902": {"id": 902}}, "removed": []}}}}})");
  std::vector<int64_t> goldWhileLoading;
  // The handler holds a reference to a local vector, so the bar must not play frames once this
  // test's body has returned.
  bar_->onEveryFrame = [&] { goldWhileLoading.push_back(ClientData::MyUser()->Profile->Gold()); };
  Run("QmRequest._OpenZone", QmRequestExpansion::_OpenZone(1, 5, Quenmar::GameData::Ref_PriceType::HEART));
  const auto sent = Bodies(kZoneUri);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Int64(sent[0], "fieldSeq"), 11) << "the field found by its id goes by its unique key";
  EXPECT_EQ(Int64(sent[0], "zoneId"), 5);
  EXPECT_EQ(Int64(sent[0], "priceType"), 2);
  // Without this count an empty list would let the loop below pass without checking anything.
  ASSERT_EQ(goldWhileLoading.size(), 3u);
  for (int64_t gold : goldWhileLoading) EXPECT_EQ(gold, 500) << "nothing applied while the animation plays";
  EXPECT_EQ(ClientData::MyUser()->Profile->Gold(), 120);
  // "Result" comes after "ProcessEnd": the result is shown once the loading has ended, not over
  // it.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Loading 5", "ProcessEnd", "Result"}));
  ASSERT_EQ(zoneField_->zoneSteps.size(), 1u);
  EXPECT_EQ(zoneField_->zoneSteps[0].first, 11);
  EXPECT_EQ(zoneField_->zoneSteps[0].second, (std::vector<int64_t>{901, 902}));
  EXPECT_EQ(grids_, std::vector<int32_t>{5});
  // The reply kept during the animation is released once applied, so it can't be applied again by
  // a later opening.
  EXPECT_EQ(QmRequestExpansion::mResFieldOpenZone_Orvik, nullptr);
}

TEST_F(ZoneOpeningTest, AFailedOpeningPlaysTheAnimationToItsEndAndAppliesNothing) {
  Replies(R"({"replies": {"dovrel_game://v1/field/zone/open": {"result": 600003}}})");
  Run("QmRequest._OpenZone", QmRequestExpansion::_OpenZone(1, 5, Quenmar::GameData::Ref_PriceType::GOLD));
  // The same calls as for a success, less "Result".
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Loading 5", "ProcessEnd"}));
  EXPECT_EQ(ClientData::MyUser()->Profile->Gold(), 500);
  EXPECT_TRUE(zoneField_->zoneSteps.empty());
  EXPECT_EQ(grids_, std::vector<int32_t>{5}) << "the grid step runs all the same";
}

TEST_F(ZoneOpeningTest, AnOpeningForAFieldThePlayerDoesNotHoldAsksNothing) {
  // The player's fields have ids 1 and 2, so id 9 finds none and there is no unique key to send.
  Run("QmRequest._OpenZone", QmRequestExpansion::_OpenZone(9, 5, Quenmar::GameData::Ref_PriceType::GOLD));
  EXPECT_TRUE(Bodies(kZoneUri).empty());
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Loading 5", "ProcessEnd"})) << "the animation still ends";
  EXPECT_EQ(ClientData::MyUser()->Profile->Gold(), 500);
}

// The price buttons: an affordable non-cash price queues at once; cash asks first; a price
// kind without a row or one the wallet cannot pay sends nothing.
TEST_F(ZoneOpeningTest, ThePriceButtonsCheckTheWalletAndAskBeforeCash) {
  using Quenmar::GameData::Ref_PriceType;
  gamedata_test::UseTextImage({Quenmar::GameData::DBC_CreateTableSql(Quenmar::GameData::DBC_PriceType::TableInfo()),
                               "INSERT INTO PriceType (Value, Name_Jpn) VALUES (0, 'Gold'), (1, 'Cash');"});
  // Each opening is refused, so the wallet stays at 500 gold and 50 cash throughout, and the
  // checks can rest on the number of requests sent.
  Replies(R"({"replies": {"dovrel_game://v1/field/zone/open": {"result": 600003}}})");
  ClientData::MyUser()->Profile->SetCash_Free(50);
  QmRequestExpansion::Do_OpenZone(5, Ref_PriceType::GOLD, 900);  // more than the wallet holds
  QmRequestExpansion::Do_OpenZone(5, Ref_PriceType::HEART, 0);   // payable, but no row
  // The queue is drained before the check, so a request queued by mistake would have gone out and
  // be counted.
  ASSERT_TRUE(QueueIdle());
  EXPECT_TRUE(Bodies(kZoneUri).empty());

  QmRequestExpansion::Do_OpenZone(5, Ref_PriceType::GOLD, 100);
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(Bodies(kZoneUri).size(), 1u) << "queued at once";

  // Zone 6, unlike the gold opening's zone 5, lets the last body be told apart. The 50 free cash
  // covers the price of 10, so only the question holds the request back.
  QmRequestExpansion::Do_OpenZone(6, Ref_PriceType::CASH, 10);
  ASSERT_TRUE(QueueIdle());
  ASSERT_EQ(Bodies(kZoneUri).size(), 1u) << "cash waits for the player's answer";
  ASSERT_FALSE(Ui().Shown().empty());
  EXPECT_EQ(Ui().Shown().back()->Spec().textId, 7010);
  // The box's inserts are the price and the name from the PriceType row for cash.
  EXPECT_EQ(LastInserts(), (std::vector<std::string>{"10", "Cash"}));
  Ui().AnswerOpen(QmMsgBoxAnswer::OkYes);
  ASSERT_TRUE(QueueIdle());
  ASSERT_EQ(Bodies(kZoneUri).size(), 2u);
  EXPECT_EQ(Int64(Bodies(kZoneUri).back(), "zoneId"), 6);
  gamedata_test::ResetFramework();
}

