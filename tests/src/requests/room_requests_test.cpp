// Rooms over the wire: a room bought at the price its owned count names (and refused past the
// limit, the price lists or closed zones), an upgrade applied only once its animation completed,
// a rename that writes the name sent, and the visit, leave and swap chains (a reply naming a room
// the home lacks loads nothing; the touch lock of a swap lasts until its end).

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../gamedata_support.h"
#include "context/edit/cd_edit_mode.h"
#include "context/edit/cd_room_swap.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_home.h"
#include "context/home/cd_room_info.h"
#include "context/home/cd_room_list.h"
#include "context/home/qm_home_neighbours.h"
#include "foundation/util/crash_log.h"
#include "foundation/util/qm_util_crash.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "gamedata/world/field_list.h"
#include "network/messages/field_messages.h"
#include "requests/qm_request_expansion.h"
#include "requests/qm_request_food_password.h"
#include "requests/qm_request_room.h"
#include "scripted_loading_bar.h"
#include "scripted_uris.h"
#include "shown_windows_presenter.h"
#include "../social_requests_fixture.h"

namespace {

// What the room requests tell the room windows, in order (made after the contexts' reset).
struct RoomWindows {
  // Declared before the connections, so the list exists when they are made and outlives them when
  // the struct is destroyed.
  std::vector<std::string> calls;
  rt::ScopedConnection owned = CDRoomList::Get()->OnOwnedRoomsChanged().Connect([this] { calls.push_back("Owned"); });
  rt::ScopedConnection bought = CDRoomList::Get()->OnRoomBought().Connect([this] { calls.push_back("Bought"); });
  rt::ScopedConnection entered = CDRoomList::Get()->OnRoomEntered().Connect([this] { calls.push_back("Menu"); });
};

// Answers which field is on show. RoomField changes the type when it rebuilds, so a request that
// asks afterwards sees the new field.
struct ShownField : QmNoFieldWorld {
  FieldType type = FieldType::Dovrel;
  FieldType CurFieldType() const override { return type; }
};

// Records the field side of the chains in order. The step after a rebuild runs at once unless
// held, so a test can look at a chain still running.
struct RoomField : IQmRoomField {
  // Shared with the fixture and used without a null check in RebuildField, so it has to be set
  // before any chain runs.
  std::shared_ptr<ShownField> shown;
  std::vector<std::string> calls;
  bool holdEnd = false;
  std::function<rt::Routine()> heldEnd;
  void DespawnEveryNPCs() override { calls.push_back("Despawn"); }
  // Starts the step right away and waits for no loading screen. The call is recorded first, so it
  // stands before whatever the step records.
  void RunBehindLoading(std::function<rt::Routine()> step) override {
    calls.push_back("Loading");
    QmRequest::DirectHost()->StartRoutine(step());
  }
  // Records the type and the key of the field: "Rebuild 4 21" is room 21 with type 4, and "Rebuild
  // 1 1" is the home.
  void RebuildField(std::shared_ptr<CDField> field, FieldType type, std::function<rt::Routine()> end) override {
    calls.push_back("Rebuild " + std::to_string(static_cast<int>(type)) + " " + std::to_string(field->Field_UniqueKey));
    // Changed before the end step starts, so that step already finds the new field on show, even
    // when it is held back.
    shown->type = type;
    if (holdEnd) {
      // The chain stays unfinished until a test starts this step itself.
      heldEnd = std::move(end);
      return;
    }
    QmRequest::DirectHost()->StartRoutine(end());
  }
  void CameraInit() override { calls.push_back("Camera"); }
  // Answers true, so the caller takes the object as picked up.
  bool PickUpInEditMode(int64_t key) override {
    calls.push_back("PickUp " + std::to_string(key));
    return true;
  }
  void CheckLastAvatars() override { calls.push_back("Avatars"); }
};

constexpr const char* kBuyUri = "dovrel_game://v1/shop/buy/field";
constexpr const char* kUpgradeUri = "dovrel_game://v1/field/upgrade";
constexpr const char* kVisitUri = "dovrel_game://v1/field/objectList/get";
constexpr const char* kSwapUri = "dovrel_game://v1/field/zone/swap";

}  // namespace

class RoomRequestsTest : public SocialRequestsTest {
 protected:
  // The tables come after the base fixture's own setup, and the recording windows are made only
  // then because they connect to the contexts as they are built.
  void SetUp() override {
    SocialRequestsTest::SetUp();
    using namespace Quenmar::GameData;
    // Field 7: two rooms at most, the first for 1000 gold, the second for 3000; field 8 allows
    // three but prices only two.
    gamedata_test::UseTextImage(
        {DBC_CreateTableSql(DBC_FieldList::TableInfo()), DBC_CreateTableSql(DBC_ShopGoods::TableInfo()),
         "INSERT INTO FieldList (FieldId, BuyPriceTypeList, BuyPriceValueList, LimitCnt, MaxLv, FieldType, "
         "BuyPriceType) VALUES "
         "(7, '0|0', '1000|3000', 2, 3, 4, 0), (8, '0|0', '10|20', 3, 1, 4, 0), (1, '99', '0', 1, 1, 0, 99);"
         "INSERT INTO ShopGoods (ShopID, ItemId) VALUES (70, 7);"});
    // Room 21 is of field 7, whose row in the table above allows two rooms. The upgrade and rename
    // tests work on this one.
    room_ = std::make_shared<CDRoomInfo>();
    room_->Field_UniqueKey = 21;
    room_->Field_ID = 7;
    room_->SetRoomName(std::string("Attic"));
    ClientData::MyUser()->Home->AddRoomInfo(room_);
    windows_ = std::make_shared<RoomWindows>();
    UiPresenterSeam().Install(ui_);
    loading_ = std::make_unique<ScriptedLoadingBar>();
    // The animation takes two frames, so the upgrade test can take exactly two samples while it
    // runs.
    loading_->framesToComplete = 2;
    // The seam reads zonesOpen_ at each call, so a test opens or closes the zones by setting the
    // flag, without installing anything again.
    RoomFieldZonesOpenSeam().Install(QmRoomFieldZonesOpen([this](int32_t) { return zonesOpen_; }));
    ClientData::MyUser()->Profile->SetGold(5000);
  }
  // The two tables and the framework are reset while the base fixture is still up, and its own
  // teardown comes last.
  void TearDown() override {
    Quenmar::GameData::DBC_FieldList::Clear();
    Quenmar::GameData::DBC_ShopGoods::Clear();
    gamedata_test::ResetFramework();
    SocialRequestsTest::TearDown();
  }
  // Waits until the request queue is empty. A visit or leave goes on outside the queue after that,
  // which is why the chain tests use RunChain. A failed assertion here ends this helper and not
  // the test that called it.
  void Run(const char* name, rt::Routine routine) {
    ASSERT_TRUE(QmRequest::Request(name, std::move(routine)));
    ASSERT_TRUE(QueueIdle());
  }
  // Shop row 70 is used whatever field is bought, so the request carries shopId 70 while the price
  // comes from the row of the field.
  void Buy(int32_t fieldId) {
    Run("QmRequest._Room_Buy", QmRequestRoom::_Room_Buy(Quenmar::GameData::DBC_ShopGoods::GetData(70, false),
                                                       Quenmar::GameData::DBC_FieldList::GetData(fieldId, false)));
  }
  void Rename(const std::string& name) { Run("QmRequest._Room_SetName", QmRequestRoom::_Room_SetName(21, name)); }

  std::shared_ptr<CDRoomInfo> room_;
  std::shared_ptr<RoomWindows> windows_;
  // Merges what the loading bar and the presenter recorded into one list, so the order of the
  // animation and the result window can be checked.
  std::vector<std::string> UpgradeCalls() const { return TimedLoadingCalls(*loading_, *ui_); }
  std::unique_ptr<ScriptedLoadingBar> loading_;
  std::shared_ptr<ModeRecordingPresenter> ui_ = std::make_shared<ModeRecordingPresenter>();
  bool zonesOpen_ = true;
};

TEST_F(RoomRequestsTest, EveryRoomRequestHasItsSampleReply) {
  const std::set<std::string> scripted = ScriptedUris({"homelife_replies.json"});
  // Each address is checked by itself, so a failure names the one that lacks a sample reply.
  for (const char* uri : {kBuyUri, kUpgradeUri, "dovrel_game://v1/field/name/change", kVisitUri, kSwapUri})
    EXPECT_TRUE(scripted.count(uri)) << uri;
}

TEST_F(RoomRequestsTest, ARoomIsBoughtAtThePriceItsOwnedCountNames) {
  CDHome& home = *ClientData::MyUser()->Home;
  // One purchase attempt: the state before it, and the price sent or the box shown after it.
  struct Case {
    int32_t fieldId;
    int32_t owned;
    bool zones;
    int64_t gold;
    bool editMode;
    int64_t sentPrice;  // -1: nothing sent
    std::optional<int32_t> box;
  };
  // The owned count is the index into the price lists. Field 7 with one room owned reads entry 1,
  // so 3000. Field 8 allows three rooms, but with two owned there is no entry 2, so it is refused
  // with the same box as a reached limit.
  const Case cases[] = {
      {7, 0, true, 5000, false, 1000, std::nullopt},  // the first room: entry 0
      {7, 1, true, 5000, false, 3000, std::nullopt},  // the second: entry 1
      {7, 2, true, 5000, false, -1, 7292},            // at the limit
      {8, 2, true, 5000, false, -1, 7292},            // within the limit, past the price lists
      {7, 0, false, 5000, false, -1, 7291},           // the home's zones are not open
      {7, 1, true, 2000, false, -1, std::nullopt},    // not affordable: the wallet's own box
      {7, 0, true, 5000, true, -1, std::nullopt},     // in edit mode: nothing at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "field " << c.fieldId << ", owned " << c.owned);
    // Set again for each case, because a purchase that went through earlier in the loop may have
    // changed the count.
    home.FieldHavCount.Set(c.fieldId, c.owned);
    zonesOpen_ = c.zones;
    ClientData::MyUser()->Profile->SetGold(c.gold);
    CDEditMode::Get()->SetIsEditMode(c.editMode);
    // Requests and boxes add up over the cases, so both are counted before the purchase and
    // compared after it.
    const size_t sent = Bodies(kBuyUri).size();
    const size_t shown = Ui().Shown().size();
    Buy(c.fieldId);
    // Switched off right after the attempt, so the mode does not leak into the next case.
    CDEditMode::Get()->SetIsEditMode(false);
    if (c.sentPrice < 0) {
      EXPECT_EQ(Bodies(kBuyUri).size(), sent);
    } else {
      ASSERT_EQ(Bodies(kBuyUri).size(), sent + 1);
      EXPECT_EQ(Int64(Bodies(kBuyUri).back(), "totalFieldPrice"), c.sentPrice);
      EXPECT_EQ(Int64(Bodies(kBuyUri).back(), "shopId"), 70);
    }
    if (c.box) {
      // More boxes than before means that the last one was shown by this attempt, and also that
      // there is a last one to read.
      ASSERT_GT(Ui().Shown().size(), shown);
      EXPECT_EQ(Ui().Shown().back()->Spec().textId, *c.box);
    }
    if (c.editMode) {
      EXPECT_EQ(Ui().Shown().size(), shown) << "no box in edit mode";
    }
    EXPECT_FALSE(QmUiServices::IsInputLocked()) << "the buy lock goes with the reply";
  }
  // Two of the seven cases buy a room, and each announces it once. The refused ones announce
  // nothing.
  EXPECT_EQ(windows_->calls, (std::vector<std::string>{"Bought", "Bought"}));
  EXPECT_TRUE(CDRoomList::Get()->HasNewTag(22)) << "the bought room is tagged new";
}

TEST_F(RoomRequestsTest, AnUpgradeIsAppliedOnlyOnceItsAnimationCompletedAndARefusedOneAppliesNothing) {
  // The refusal comes first, while the gold is still the 5000 from SetUp, so any change made by
  // mistake would show.
  Replies(R"({"replies": {"dovrel_game://v1/field/upgrade": {"result": 600003}}})");
  Run("QmRequest._Room_Upgrade", QmRequestRoom::_Room_Upgrade(room_));
  // The animation is ended on a refusal too, or the loading would stay on the screen. Only the
  // result window is left out.
  EXPECT_EQ(UpgradeCalls(), (std::vector<std::string>{"Upgrade loading 7", "ProcessEnd"})) << "no result window";
  EXPECT_EQ(ClientData::MyUser()->Profile->Gold(), 5000);

  ReplyFile("homelife_replies.json");
  // The loading calls of the refused round are dropped, so the list compared below belongs to the
  // accepted one.
  loading_->calls.clear();
  std::vector<int64_t> goldWhileLoading;
  // Samples the wallet at each frame of the animation. Gold taken as soon as the reply arrived
  // would appear here as 3000.
  loading_->onEveryFrame = [&] { goldWhileLoading.push_back(ClientData::MyUser()->Profile->Gold()); };
  Run("QmRequest._Room_Upgrade", QmRequestRoom::_Room_Upgrade(room_));
  EXPECT_EQ(Int64(Bodies(kUpgradeUri).back(), "fieldSeq"), 21);
  // Without this check an animation that ran no frames would leave the loop below with nothing to
  // compare, and it would pass.
  ASSERT_EQ(goldWhileLoading.size(), 2u);
  for (int64_t gold : goldWhileLoading) EXPECT_EQ(gold, 5000);
  // The new wallet is applied after the last sample: 5000 during the animation, 3000 once it is
  // over.
  EXPECT_EQ(ClientData::MyUser()->Profile->Gold(), 3000);
  EXPECT_EQ(UpgradeCalls(), (std::vector<std::string>{"Upgrade loading 7", "ProcessEnd", "Result"}));
  // The reply is kept in a static member until the animation is over. It has to be empty
  // afterwards, so that the next upgrade does not start with an old reply.
  EXPECT_EQ(QmRequestRoom::mFieldUpgradeRes_Orvik, nullptr);
}

TEST_F(RoomRequestsTest, TheRoomTakesTheNameSentAndTheSameNameOrARefusalKeepsIt) {
  // Two refusals: 303006 says that the name is the current one already, 600003 is an ordinary
  // error. Both leave "Attic" in place, but the first must not show a box.
  for (int32_t result : {303006, 600003}) {
    SCOPED_TRACE(result);
    const size_t shown = Ui().Shown().size();
    Replies(R"({"replies": {"dovrel_game://v1/field/name/change": {"result": )" + std::to_string(result) + "}}}");
    Rename("Loft");
    EXPECT_EQ(room_->RoomName(), std::optional<std::string>("Attic"));
    if (result == 303006) {
      EXPECT_EQ(Ui().Shown().size(), shown) << "the current name again is taken silently";
    }
  }
  // Neither refusal announced a change, so the single "Owned" below comes from the rename that
  // succeeded.
  EXPECT_TRUE(windows_->calls.empty());
  ReplyFile("homelife_replies.json");
  Rename("Studio");
  EXPECT_EQ(room_->RoomName(), std::optional<std::string>("Studio"));
  EXPECT_EQ(windows_->calls, std::vector<std::string>{"Owned"});
  EXPECT_EQ(QmUiServices::HoldCount(), 0);
}

// ---- The visit, leave and swap chains

class RoomChainsTest : public RoomRequestsTest {
 protected:
  void SetUp() override {
    RoomRequestsTest::SetUp();
    CDHome& home = *ClientData::MyUser()->Home;
    // The home is stored under key 1 and made current, so each test starts there and a leave has a
    // field to return to.
    auto main = std::make_shared<CDField>();
    main->Field_UniqueKey = 1;
    main->Field_ID = 1;
    home.FieldDic.Set(1, main);
    home.SetCurrentField(main);
    field_->shown = shown_;
    FieldWorldSeam().Install(shown_);
    RoomFieldSeam().Install(field_);
    // Some tests count crash reports, so reporting is switched on. The last send time goes back to
    // its default, so that a time left by another test has no influence.
    QmUtil::InitCrashlytics = true;
    QmUtil::lastSendTime = rt::DateTime();
  }
  static CDHome& Home() { return *ClientData::MyUser()->Home; }
  // Each direction has its own flag, one for the way into a room and one for the way home. A new
  // chain is free to start once both are down.
  static bool ChainRuns() { return QmRequestRoom::bRoomFieldLoading || QmRequestRoom::bDovrelFieldLoading; }
  // An empty queue does not mean that the chain has ended, so this also waits for both flags. It
  // cannot be used while a test holds a chain open, as the wait would not succeed.
  void RunChain(const char* name, rt::Routine routine) {
    Run(name, std::move(routine));
    ASSERT_TRUE(Pump([] { return !ChainRuns(); }));
  }
  void Visit(int32_t key) { RunChain("QmRequest._Room_Visit", QmRequestRoom::_Room_Visit(key)); }
  void Leave(int64_t key) { RunChain("QmRequest._Room_Leave", QmRequestRoom::_Room_Leave(key)); }
  // The player in room 21, as a finished visit leaves them.
  void InRoom() {
    // The sample file is loaded first and the visit's reply is then replaced, so the server
    // answers with room 21 and the other requests keep their samples.
    ReplyFile("homelife_replies.json");
    Replies(R"({"replies": {"dovrel_game://v1/field/objectList/get": {"data": {"fieldSeq": 21}}}})");
    Visit(21);
    ASSERT_EQ(Home().CurrentFieldUniqueKey(), 21);
    // The visit's own steps are removed, so a test sees only what it causes afterwards.
    field_->calls.clear();
    windows_->calls.clear();
  }
  static size_t ReportsNamed(const std::string& name) {
    size_t n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& report : QmCrashLog::Reports()) n += report.name == name;
    return n;
  }

  std::shared_ptr<ShownField> shown_ = std::make_shared<ShownField>();
  std::shared_ptr<RoomField> field_ = std::make_shared<RoomField>();
};

TEST_F(RoomChainsTest, AVisitShowsTheRoomBehindTheLoadingScreenAndAnyOtherAnswerLeavesThePlayerHome) {
  struct Case {
    const char* reply;
    bool loads;
  };
  const Case cases[] = {
      {R"({"data": {"fieldSeq": 21, "userZones": [], "fieldObjects": []}})", true},
      // A room the home does not hold: the home field must not be shown as a room.
      {R"({"data": {"fieldSeq": 99, "userZones": [], "fieldObjects": []}})", false},
      {R"({"result": 600003})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    // A visit that loaded leaves the player in room 21, so each case puts them back home first.
    // The shown type is reset with it, because the two have to agree.
    Home().SetCurrentField(Home().GetFieldByUniqueKey(1));
    shown_->type = FieldType::Dovrel;
    field_->calls.clear();
    windows_->calls.clear();
    const size_t shownBoxes = Ui().Shown().size();
    Replies(std::string(R"({"replies": {"dovrel_game://v1/field/objectList/get": )") + c.reply + "}}");
    Visit(21);
    EXPECT_EQ(Int64(Bodies(kVisitUri).back(), "fieldSeq"), 21);
    EXPECT_FALSE(ChainRuns()) << "the next visit may start at once";
    EXPECT_EQ(Ui().Shown().size(), shownBoxes) << "nothing is shown";
    if (c.loads) {
      // The characters go before the loading screen appears, and the camera is set once the room
      // stands.
      EXPECT_EQ(field_->calls, (std::vector<std::string>{"Despawn", "Loading", "Rebuild 4 21", "Camera"}));
      EXPECT_EQ(windows_->calls, std::vector<std::string>{"Menu"});
      EXPECT_EQ(Home().CurrentFieldUniqueKey(), 21);
    } else {
      // The field is not touched before the answer is known to be usable, so after a refusal or an
      // unknown room there is nothing to undo.
      EXPECT_TRUE(field_->calls.empty());
      EXPECT_EQ(Home().CurrentFieldUniqueKey(), 1);
      EXPECT_EQ(shown_->type, FieldType::Dovrel);
    }
  }
  EXPECT_EQ(QmUiServices::HoldCount(), 0) << "a visit locks no touches";
}

TEST_F(RoomChainsTest, AVisitThatCannotStartSendsNothing) {
  struct Case {
    const char* what;
    int32_t key;
    bool editMode;
    bool chainRunning;
    bool sent;
  };
  const Case cases[] = {
      {"the home field itself, at home", 1, false, false, false},
      {"in edit mode", 21, true, false, false},
      {"while a chain home runs", 21, false, true, false},
      {"a room while at home", 21, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Home().SetCurrentField(Home().GetFieldByUniqueKey(1));
    shown_->type = FieldType::Dovrel;
    CDEditMode::Get()->SetIsEditMode(c.editMode);
    // Pretends that a chain home is under way. The flag is set by hand, so no routine will lower
    // it and the test has to do so itself.
    QmRequestRoom::bDovrelFieldLoading = c.chainRunning;
    const size_t sent = Bodies(kVisitUri).size();
    const size_t reports = ReportsNamed("QmRequest._Room_Visit");
    // Uses Run and not Visit, because Visit waits for both flags and the one raised above stays
    // up.
    Run("QmRequest._Room_Visit", QmRequestRoom::_Room_Visit(c.key));
    ASSERT_TRUE(Pump([] { return !QmRequestRoom::bRoomFieldLoading; }));
    CDEditMode::Get()->SetIsEditMode(false);
    EXPECT_EQ(Bodies(kVisitUri).size(), sent + (c.sent ? 1 : 0));
    // Only a visit that meets a running chain leaves a crash report. The other refusals are
    // silent.
    EXPECT_EQ(ReportsNamed("QmRequest._Room_Visit"), reports + (c.chainRunning ? 1 : 0));
    EXPECT_EQ(QmRequestRoom::bDovrelFieldLoading, c.chainRunning) << "a refused visit leaves the running chain alone";
    QmRequestRoom::bDovrelFieldLoading = false;
  }
}

TEST_F(RoomChainsTest, ALeaveBuildsTheHomeAndOnlyThenPicksUpTheMisplacedObject) {
  const size_t requests = Bodies(kVisitUri).size();
  // 77 is the key of an object to pick up after the return, and 0 means that there is none.
  for (int64_t key : {77, 0}) {
    SCOPED_TRACE(key);
    InRoom();
    const size_t sent = Bodies(kVisitUri).size();
    Leave(key);
    // The way home shows the loading screen first and removes the characters behind it, the
    // reverse of a visit. The pick-up comes last because the object can only be taken once the
    // home is built.
    std::vector<std::string> expected{"Loading", "Despawn", "Avatars", "Rebuild 1 1", "Camera"};
    if (key != 0) expected.push_back("PickUp 77");
    EXPECT_EQ(field_->calls, expected);
    EXPECT_EQ(Home().CurrentFieldUniqueKey(), 1);
    EXPECT_EQ(Bodies(kVisitUri).size(), sent) << "leaving sends nothing";
  }
  // The two requests are the visits made by InRoom, one for each round. The leaves added none.
  EXPECT_EQ(Bodies(kVisitUri).size(), requests + 2);
  // Already home: nothing at all.
  field_->calls.clear();
  Leave(77);
  EXPECT_TRUE(field_->calls.empty());
}

TEST_F(RoomChainsTest, ALeaveQueuedWhileAVisitLoadsIsRefusedAndWorksOnceTheVisitEnded) {
  ReplyFile("homelife_replies.json");
  Replies(R"({"replies": {"dovrel_game://v1/field/objectList/get": {"data": {"fieldSeq": 21}}}})");
  // The visit stops before its last step, so its flag stays up and the leave below meets a chain
  // in progress.
  field_->holdEnd = true;
  Run("QmRequest._Room_Visit", QmRequestRoom::_Room_Visit(21));
  ASSERT_TRUE(Pump([this] { return static_cast<bool>(field_->heldEnd); }));
  ASSERT_TRUE(QmRequestRoom::bRoomFieldLoading);
  // Leave would wait for the held visit to end, so the request is run without waiting for the
  // chain.
  Run("QmRequest._Room_Leave", QmRequestRoom::_Room_Leave(0));
  EXPECT_EQ(ReportsNamed("QmRequest._Room_Leave"), 1u);
  // The list ends with the visit's rebuild, so the refused leave did not touch the field.
  EXPECT_EQ(field_->calls, (std::vector<std::string>{"Despawn", "Loading", "Rebuild 4 21"}));
  // The visit's last step runs: the chain ends and a leave goes through.
  field_->holdEnd = false;
  // The held step is taken out of the field before it is called, so it cannot be started twice.
  QmRequest::DirectHost()->StartRoutine(std::exchange(field_->heldEnd, nullptr)());
  ASSERT_TRUE(Pump([] { return !ChainRuns(); }));
  Leave(0);
  EXPECT_EQ(Home().CurrentFieldUniqueKey(), 1);
  EXPECT_EQ(field_->calls.back(), "Camera");
}

TEST_F(RoomChainsTest, TheSwapContextsLeaveGoesThroughTheHomeRequests) {
  InRoom();
  HomeRequestsSeam().Install(std::make_shared<QmHomeLifeRequests>());
  // The request goes in through the seam that other contexts use, and has to end in the same chain
  // as a direct leave, with the object's key carried along.
  HomeRequestsSeam().Get().RequestRoomLeave(55);
  ASSERT_TRUE(QueueIdle());
  ASSERT_TRUE(Pump([] { return !ChainRuns(); }));
  ASSERT_FALSE(field_->calls.empty());
  EXPECT_EQ(field_->calls.back(), "PickUp 55");
}

TEST_F(RoomChainsTest, ASwapHoldsTouchesUntilItsEndAndARefusedOneLetsGoAtOnce) {
  // Without the loading window the request side finishes the swap: the home is rebuilt first.
  InRoom();
  // Holding the step after the rebuild gives the test a moment in which the swap is neither
  // finished nor refused, so the lock can be checked in between.
  field_->holdEnd = true;
  HomeRequestsSeam().Install(std::make_shared<QmHomeLifeRequests>());
  HomeRequestsSeam().Get().RequestRoomSwap(room_);
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(Int64(Bodies(kSwapUri).back(), "roomFieldSeq"), 21);
  ASSERT_TRUE(field_->heldEnd);
  EXPECT_TRUE(QmUiServices::IsInputLockHeld(eQmLock::_RoomSwap)) << "held while the field is rebuilt";
  // The characters are removed twice here, once by the request itself and once more as the swap is
  // applied. The window's path below records only the first.
  EXPECT_EQ(field_->calls, (std::vector<std::string>{"Despawn", "Despawn", "Rebuild 4 21"}));
  EXPECT_EQ(windows_->calls, std::vector<std::string>{"Owned"});
  QmRequest::DirectHost()->StartRoutine(std::exchange(field_->heldEnd, nullptr)());
  ASSERT_TRUE(Pump([] { return !QmUiServices::IsInputLockHeld(eQmLock::_RoomSwap); }));
  EXPECT_EQ(field_->calls.back(), "Camera");

  // The loading window shows with the answer and the lock kept for it, and lets go at its own end.
  auto shown = std::make_shared<ShownWindowsPresenter>(std::set<eQmWindowType>{eQmWindowType::SubRoom_Edit_Exchange});
  // With this presenter the loading window counts as available, so the request hands the swap over
  // to it and does not rebuild the field itself.
  UiPresenterSeam().Install(shown);
  field_->calls.clear();
  windows_->calls.clear();
  Run("QmRequest._Room_Swap", QmRequestRoom::_Room_Swap(room_));
  EXPECT_EQ(shown->opened, std::vector<eQmWindowType>{eQmWindowType::SubRoom_Edit_Exchange});
  ASSERT_TRUE(CDRoomSwap::Get()->SwapAnswer());
  // The answer is left in the context for the window to read, together with the lock.
  EXPECT_EQ(CDRoomSwap::Get()->SwapAnswer()->roomFieldSeq, 22);
  EXPECT_EQ(field_->calls, std::vector<std::string>{"Despawn"}) << "the window applies the swap";
  EXPECT_TRUE(windows_->calls.empty());
  EXPECT_TRUE(QmUiServices::IsInputLockHeld(eQmLock::_RoomSwap));
  // Taking the lock moves its ownership to the caller, and resetting what was taken releases the
  // touches.
  CDRoomSwap::Get()->TakeSwapLock().reset();  // what the window takes and lets go of
  EXPECT_FALSE(QmUiServices::IsInputLockHeld(eQmLock::_RoomSwap));

  // Refused: nothing rebuilt, the lock gone with the reply.
  field_->calls.clear();
  Replies(R"({"replies": {"dovrel_game://v1/field/zone/swap": {"result": 600003}}})");
  Run("QmRequest._Room_Swap", QmRequestRoom::_Room_Swap(room_));
  // The characters are removed before the answer is known, so this happens even for a swap that is
  // refused.
  EXPECT_EQ(field_->calls, std::vector<std::string>{"Despawn"});
  EXPECT_FALSE(QmUiServices::IsInputLockHeld(eQmLock::_RoomSwap));
  // None in edit mode or without a room.
  const size_t sent = Bodies(kSwapUri).size();
  CDEditMode::Get()->SetIsEditMode(true);
  Run("QmRequest._Room_Swap", QmRequestRoom::_Room_Swap(room_));
  CDEditMode::Get()->SetIsEditMode(false);
  Run("QmRequest._Room_Swap", QmRequestRoom::_Room_Swap(nullptr));
  // Both attempts end before anything is sent, so the count is the one taken before them.
  EXPECT_EQ(Bodies(kSwapUri).size(), sent);
}
