// Reserved farming over the wire: seeds queued within the object's slots and sent as one batch,
// a drag abandoned without its request leaving nothing for the next one, a farm harvested alone
// with the next farm moving up, ampoules sent in registration order, a farm finished at once and
// a slot bought.

#include <algorithm>
#include <map>

#include "../gamedata_support.h"
#include "context/edit/cd_edit_mode.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/home/cd_reserved_farming.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/tables/dbc_table_list.h"
#include "network/messages/field_messages.h"
#include "network/messages/home_records.h"
#include "network/messages/orvik_envelope.h"
#include "network/messages/shared_records.h"
#include "requests/qm_request_farming_select.h"
#include "requests/qm_request_reserved_farming.h"
#include "runtime/engine/game_object.h"
#include "shown_windows_presenter.h"
#include "../social_requests_fixture.h"

namespace {

// These addresses pick the bodies of one kind of request out of what the server received, and some
// tests build their scripted replies from them too, so each must match the address the request
// sends to.
constexpr const char* kSelect = "dovrel_game://v1/field/farmingWithReservation/select";
constexpr const char* kHarvest = "dovrel_game://v1/field/farmingWithReservation/harvest";
constexpr const char* kAmpoule = "dovrel_game://v1/field/farmingWithReservation/useAmpoule";
constexpr const char* kComplete = "dovrel_game://v1/field/farmingWithReservation/complete";
constexpr const char* kExpand = "dovrel_game://v1/field/farmingWithReservation/slot/size/expand";
constexpr int64_t kMine = 5002;

// Farm 6 a free reserved crop that takes ampoule 40, farm 7 a reserved crop whose seed is item
// 31; item 22 the mine.
constexpr const char* kTables =
    "INSERT INTO FarmData (FarmId, FarmType, ItemId, GrowthTime, UserExp, UseItemId, BuyPriceType, BuyPriceValue,"
    " AmpouleItemId, Name_Eng) VALUES (6, 6, 22, 600, 5, 0, 0, 0, '40', 'ore'),"
    " (7, 7, 22, 600, 5, 31, 0, 0, NULL, 'gem');"
    "INSERT INTO ItemData (ItemId, ItemGroupId, Grade, ItemType, PlaceType, FarmType) VALUES"
    " (22, 5, 1, 2, 2, 6), (23, 5, 1, 2, 2, 1), (31, 6, 1, 1, 0, 0), (40, 7, 1, 1, 0, 0);"
    "INSERT INTO ItemType (Value, SortIndex) VALUES (0, 0), (1, 1), (2, 2), (3, 3), (5, 5);";

// The requests are handed a placed object and ask this world for the record behind it. An object
// that was never registered in the map answers null.
struct FarmWorld : QmNoFieldWorld {
  // Keyed by pointer identity, so a record is found only through the very object that Object()
  // created.
  std::map<rt::Object*, std::shared_ptr<CDFieldObject>> objects;
  std::shared_ptr<CDFieldObject> PlacedFieldObject(rt::Object* placed) const override {
    auto it = objects.find(placed);
    return it == objects.end() ? nullptr : it->second;
  }
};

// Stands in for the field's looks while seeds and ampoules are handled, and counts the calls that
// tests check.
struct RecordingSelectField : IQmFarmingSelectField {
  int started = 0, unmarked = 0;
  // Hands back the same object instead of a rebuilt one, so mine_ stays a valid key of the world's
  // map after a reply has been applied.
  rt::Object* RebuildForRecord(rt::Object* placed) override { return placed; }
  void PlayFarmingStart(rt::Object*) override { ++started; }
  void MarkAmpoule(rt::Object*) override {}
  void UnmarkAmpoule(rt::Object*) override { ++unmarked; }
  void RebuildAmpouleBalloons() override {}
  void RestoreEmptyPlot(rt::Object*) override {}
};

struct RecordingReservedField : IQmReservedFarmingField {
  std::vector<int32_t> flownItems;
  int completedLooks = 0;
  void FlyItem(float, float, int32_t itemId, int32_t, int32_t) override { flownItems.push_back(itemId); }
  void FlyExp(rt::Object*, int32_t, int64_t, int32_t) override {}
  // The value returned is how long the look lasts. The harvest that empties the mine goes back to
  // Ready only after it, which is why that test runs 60 frames before it looks.
  float PlayProduceSelectComplete(rt::Object*) override {
    ++completedLooks;
    return 0.5f;
  }
};

// What the mine's windows hear from the reserved-farming context, and the shown progress window
// and extend popup the replies close by type.
struct RecordingReservedWindows : ShownWindowsPresenter {
  RecordingReservedWindows()
      : ShownWindowsPresenter({eQmWindowType::Mine_Progress, eQmWindowType::invenroty_popup_expand}) {}
  // Kept apart from the constructor because the presenter is built together with the fixture,
  // before SetUp has run. SetUp calls this once the base fixture is ready.
  void Listen() {
    CDReservedFarming* mine = CDReservedFarming::Get();
    heard.emplace_back(mine->OnFarmsChanged().Connect([this] { ++mineUpdates; }));
    // Keeps only the second number, what is left after a drop: with two seeds owned, two drops
    // record 1 and then 0.
    heard.emplace_back(mine->OnCountLeft().Connect([this](int32_t, int32_t remaining) { slotCounts.push_back(remaining); }));
    heard.emplace_back(mine->OnSlotOpened().Connect([this](int32_t index) { newSlots.push_back(index); }));
  }
  // Counts over the whole test, so a test with several rounds has to expect the running total.
  int Closed(eQmWindowType type) const { return static_cast<int>(std::count(closed.begin(), closed.end(), type)); }
  int mineUpdates = 0;
  std::vector<int32_t> slotCounts, newSlots;
  // The handlers capture this presenter. Declared last, the connections are destroyed first,
  // before the vectors the handlers write to.
  std::vector<rt::ScopedConnection> heard;
};

// A server record with just its farm and registration time set. The registration time is what
// tells farms apart here, since the tests give several of them the same farm id 6.
std::shared_ptr<UserFarmData> FarmRecord(int32_t farmId, int64_t regTime) {
  auto record = std::make_shared<UserFarmData>();
  record->farmingDataId = farmId;
  record->regTime = regTime;
  return record;
}

}  // namespace

class ReservedFarmingRequestsTest : public SocialRequestsTest {
 protected:
  // The order matters: the base fixture first, then the tables, the seams and the listeners, and
  // last the home with the mine in it, because Object() writes into field_record_ and world_.
  void SetUp() override {
    SocialRequestsTest::SetUp();
    using namespace Quenmar::GameData;
    // The create statements of all tables come first and kTables is added after them, since its
    // inserts need their tables to exist.
    std::string script;
    for (const DBC_TableInfo* info : DBC_AllTables()) script += DBC_CreateTableSql(*info);
    // Rows left from an earlier test are dropped before the new image is installed.
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script + kTables)));
    FieldWorldSeam().Install(world_);
    FarmingSelectFieldSeam().Install(selectField_);
    ReservedFarmingFieldSeam().Install(field_);
    UiPresenterSeam().Install(windows_);
    windows_->Listen();
    CDHome* home = ClientData::MyUser()->Home.get();
    // The field is stored under 5, the same number as its unique key, and made current before any
    // object is placed in it.
    field_record_ = std::make_shared<CDField>();
    field_record_->Field_ID = 1;
    field_record_->Field_UniqueKey = 5;
    home->FieldDic.Set(5, field_record_);
    home->SetCurrentField(field_record_);
    mine_ = Object(kMine, 22);
    // Two slots hold the current farm and one queued behind it, so a third seed is already one too
    // many.
    SetSlots(2);
  }
  void TearDown() override {
    SocialRequestsTest::TearDown();
    for (const Quenmar::GameData::DBC_TableInfo* info : Quenmar::GameData::DBC_AllTables()) info->clear();
  }
  // Registers one object in both places it is looked up: the field's dictionary and the world's
  // map. Its own key and its dictionary key differ by 1000, for the mine 5002 and 6002, so mixing
  // up the two numbers would show.
  rt::GameObject* Object(int64_t key, int32_t itemId) {
    rt::GameObject* placed = rt::GameObject::Create("mine");
    auto object = std::make_shared<CDFieldObject>(key + 1000);
    object->FieldObject_UniqueKey = key;
    object->Item_ID = itemId;
    field_record_->FieldObjectDic.Set(key + 1000, object);
    world_->objects[placed] = object;
    return placed;
  }
  // Puts a new slot record in place of the old one, so a pointer taken to the earlier record would
  // still show the earlier size.
  void SetSlots(int32_t size) {
    auto slots = std::make_shared<UserFarmSlotData>();
    slots->userFieldObjectId = kMine;
    slots->slotSize = size;
    ClientData::MyUser()->Home->UserFarmSlotDataDic.Set(kMine, slots);
  }
  // Relies on mine_ being registered by SetUp. The index operator would add an empty entry for an
  // unknown object, and dereferencing that is undefined.
  CDFieldObject& Mine() { return *world_->objects[mine_]; }
  // The mine's current farm and a queue behind it, each in the status given.
  void Farms(int64_t currentRegTime, std::vector<int64_t> queued, CDFarm::eStatus status) {
    // The current farm is overwritten in place and the queue emptied below, so a test can call
    // this in each round of a loop and start from the same state.
    Mine().CurrentFarm()->SetByDB(FarmRecord(6, currentRegTime));
    Mine().CurrentFarm()->SetCurrentStatus(status);
    Mine().ReservedFarmDataList.clear();
    for (int64_t regTime : queued) {
      Mine().SetReservedFarmDataToCDFarm(FarmRecord(6, regTime));
      // Setting the status through back() relies on the call before it appending the new farm at
      // the end.
      Mine().ReservedFarmDataList.back()->SetCurrentStatus(status);
    }
  }
  // Looks through the queue only, not the current farm, and answers null when no farm has that
  // time. Tests that dereference the result must have queued that farm first.
  std::shared_ptr<CDFarm> Queued(int64_t regTime) {
    for (const auto& farm : Mine().ReservedFarmDataList)
      if (farm->userFarmData() && farm->userFarmData()->regTime == regTime) return farm;
    return nullptr;
  }
  // Adds a stack at each call and does not change an existing one.
  void Own(int32_t itemId, int32_t count) {
    ClientData::MyUser()->Inventory->StackItemList.push_back(std::make_shared<CDInventoryStackItem>(itemId, count));
  }
  // The batch's stage has to return to None before the queue is checked. The stage alone would not
  // show that the queue has emptied.
  bool SelectDone() {
    return Pump([] { return QmRequest::FarmingSelectState == eFarmingSelectState::None; }) && QueueIdle();
  }
  // Reads a list of numbers from a request body in the order sent. A missing body, a missing key
  // and a value that is no list all give an empty result, so a comparison with the expected
  // numbers fails without a crash.
  static std::vector<int64_t> Numbers(const OVDictionaryPtr& body, const char* key) {
    std::vector<int64_t> values;
    const OVValue* list = body ? body->Find(key) : nullptr;
    if (list && list->AsList())
      for (const OVValue& value : *list->AsList()) {
        // A number may be held as 64 or 32 bits, and both are taken. An entry of another type is
        // skipped.
        if (const int64_t* wide = value.AsInt64()) values.push_back(*wide);
        else if (const int32_t* narrow = value.AsInt32()) values.push_back(*narrow);
      }
    return values;
  }

  std::shared_ptr<FarmWorld> world_ = std::make_shared<FarmWorld>();
  std::shared_ptr<RecordingSelectField> selectField_ = std::make_shared<RecordingSelectField>();
  std::shared_ptr<RecordingReservedField> field_ = std::make_shared<RecordingReservedField>();
  std::shared_ptr<RecordingReservedWindows> windows_ = std::make_shared<RecordingReservedWindows>();
  std::shared_ptr<CDField> field_record_;
  rt::GameObject* mine_ = nullptr;
};

TEST_F(ReservedFarmingRequestsTest, SeedsQueueWithinTheSlotsAndTheReplyFillsTheFarms) {
  // The plot's item 23 has FarmType 1 in ItemData while the mine's item 22 has 6, so the reserved
  // seed is refused there without using up a slot.
  rt::GameObject* plot = Object(5003, 23);
  ClientData::MyUser()->Profile->SetGold(700);  // not the reply's, so taking it shows
  // Opens the batch that the drops below belong to. Without an open batch a drop is refused, as
  // the end of the next test shows.
  ASSERT_TRUE(QmRequestFarmingSelect::Start_Farming_Select());
  EXPECT_FALSE(QmRequestReservedFarming::Do_Reserve_Farming_Select_One(plot, 6, 22)) << "another kind";
  EXPECT_TRUE(QmRequestReservedFarming::Do_Reserve_Farming_Select_One(mine_, 6, 22));
  EXPECT_TRUE(QmRequestReservedFarming::Do_Reserve_Farming_Select_One(mine_, 6, 22));
  // The answer is true although no seed was added, so true must not be read as a seed queued. The
  // list checked next is what tells.
  EXPECT_TRUE(QmRequestReservedFarming::Do_Reserve_Farming_Select_One(mine_, 6, 22)) << "past the slots";
  EXPECT_EQ(QmRequestReservedFarming::m_reservedFarmingIds, (std::vector<int32_t>{6, 6})) << "nothing added";
  EXPECT_EQ(Mine().CurrentFarm()->Farm_ID(), 0) << "the reply fills the farms";
  // Both seeds go out in one request. The farms change only when its reply is applied.
  ASSERT_TRUE(QmRequestReservedFarming::End_ReservedFarming_Select(0));
  ASSERT_TRUE(SelectDone());
  const auto sent = Bodies(kSelect);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Int64(sent[0], "userFieldObjectId"), kMine);
  EXPECT_EQ(Numbers(sent[0], "reservedFarmIds"), (std::vector<int64_t>{6, 6}));
  // Asserted first because the next line dereferences the record.
  ASSERT_TRUE(Mine().CurrentFarm()->userFarmData());
  // The reply brings two farms, registered at 100 and 200. The first lands in the empty current
  // farm and the second in the queue.
  EXPECT_EQ(Mine().CurrentFarm()->userFarmData()->regTime, 100) << "the empty current farm takes the first";
  ASSERT_EQ(Mine().ReservedFarmDataList.size(), 1u);
  EXPECT_TRUE(Queued(200));
  EXPECT_TRUE(QmRequestReservedFarming::m_reservedFarmingIds.empty());
  EXPECT_GE(windows_->mineUpdates, 1);
  EXPECT_EQ(ClientData::MyUser()->Profile->Gold(), 5000) << "free seeds: the reply's wallet is the login's";

  // Item seeds owned twice: the third drop is refused.
  SetSlots(5);
  // Two farms are in the mine already, so five slots leave three free. The third drop below
  // therefore fails for want of seeds, not of slots, and this time the answer is false.
  Own(31, 2);
  ASSERT_TRUE(QmRequestFarmingSelect::Start_Farming_Select());
  EXPECT_TRUE(QmRequestReservedFarming::Do_Reserve_Farming_Select_One(mine_, 7, 22));
  EXPECT_TRUE(QmRequestReservedFarming::Do_Reserve_Farming_Select_One(mine_, 7, 22));
  EXPECT_FALSE(QmRequestReservedFarming::Do_Reserve_Farming_Select_One(mine_, 7, 22));
  // Two owned seeds leave 1 and then 0, and the refused drop reports nothing. The free seeds of
  // farm 6 reported nothing either, as the whole list is compared.
  EXPECT_EQ(windows_->slotCounts, (std::vector<int32_t>{1, 0}));
  ASSERT_TRUE(QmRequestReservedFarming::End_ReservedFarming_Select(0));
  ASSERT_TRUE(SelectDone());
}

TEST_F(ReservedFarmingRequestsTest, AnAbandonedDragLeavesNoSeedsForTheNextOne) {
  // Taken as a baseline so that only the updates made from here on count.
  const int updates = windows_->mineUpdates;
  ASSERT_TRUE(QmRequestFarmingSelect::Start_Farming_Select());
  // Ending an empty batch answers false and sends nothing, yet it still closes the batch and tells
  // the windows, as the next two checks show.
  EXPECT_FALSE(QmRequestReservedFarming::End_ReservedFarming_Select(0)) << "an empty drag";
  EXPECT_EQ(QmRequest::FarmingSelectState, eFarmingSelectState::None);
  EXPECT_EQ(windows_->mineUpdates, updates + 1);
  // The farming list hides mid-drag and ends the batch without its request.
  ASSERT_TRUE(QmRequestFarmingSelect::Start_Farming_Select());
  ASSERT_TRUE(QmRequestReservedFarming::Do_Reserve_Farming_Select_One(mine_, 6, 22));
  // Sets the stage directly, as the list does, so the seed just dropped is still in the batch's
  // list when the next drag starts.
  QmRequest::FarmingSelectState = eFarmingSelectState::None;
  ASSERT_TRUE(QmRequestFarmingSelect::Start_Farming_Select());
  ASSERT_TRUE(QmRequestReservedFarming::Do_Reserve_Farming_Select_One(mine_, 6, 22));
  ASSERT_TRUE(QmRequestReservedFarming::End_ReservedFarming_Select(0));
  ASSERT_TRUE(SelectDone());
  const auto sent = Bodies(kSelect);
  ASSERT_EQ(sent.size(), 1u);
  // A leftover seed would have made this 6, 6. Two slots have room for both, so the slot limit
  // could not have hidden it.
  EXPECT_EQ(Numbers(sent[0], "reservedFarmIds"), std::vector<int64_t>{6}) << "only this drag's seed";
  EXPECT_FALSE(QmRequestReservedFarming::Do_Reserve_Farming_Select_One(mine_, 6, 22)) << "no batch open";
}

TEST_F(ReservedFarmingRequestsTest, HarvestingTheCurrentFarmMovesTheNextOneUpUnderItsRegistrationTime) {
  Farms(100, {200}, CDFarm::eStatus::Complete);
  // Farms() gave both farms the status Complete. The queued one is set back to growing so that its
  // harvest can be refused.
  Queued(200)->SetCurrentStatus(CDFarm::eStatus::Produce1);
  // Two pieces of item 31 are ready, yet a single fly-out is expected: one for the item, not one
  // for each piece.
  Mine().CurrentFarm()->BaseItemDic[31] = 2;
  EXPECT_FALSE(QmRequestReservedFarming::Do_ReservedFarming_Harvest_One(mine_, Queued(200), 0, 0)) << "growing";
  ASSERT_TRUE(QmRequestReservedFarming::Do_ReservedFarming_Harvest_One(mine_, Mine().CurrentFarm(), 1, 2));
  // Checked before the queue is pumped, which proves that the fly-out does not wait for the reply.
  EXPECT_EQ(field_->flownItems, std::vector<int32_t>{31}) << "fly-outs at once";
  ASSERT_TRUE(QueueIdle());
  const auto sent = Bodies(kHarvest);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Int64(sent[0], "harvestFarmObjectId"), kMine);
  EXPECT_EQ(Int64(sent[0], "reservedFarmRegTime"), 100);
  // The farm that moved up now answers to 100 and no longer to its own 200, so a later search by
  // 200 finds nothing.
  EXPECT_EQ(Mine().CurrentFarm()->userFarmData()->regTime, 100) << "kept under the harvested farm's time";
  EXPECT_TRUE(Mine().ReservedFarmDataList.empty());
  EXPECT_EQ(ClientData::MyUser()->LevelInfo->UserExp(), 5330);
  // The completed look belongs to a mine that runs empty, so it is not played while another farm
  // can move up.
  EXPECT_EQ(field_->completedLooks, 0) << "another farm was waiting";
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_Harvest_Reqeust));
}

TEST_F(ReservedFarmingRequestsTest, TheLastFarmReturnsToReadyOnlyOnTheServersWord) {
  // The list answers the harvests one after the other: the first is refused, the second removes
  // farm 100. The loop below has to run in the same order.
  Replies(std::string(R"({"replies": {")") + kHarvest + R"(": [{"result": 600003}, {"data": {"removedFarmRegTime": 100}}]}})");
  for (bool refused : {true, false}) {
    SCOPED_TRACE(refused);
    Farms(100, {}, CDFarm::eStatus::Complete);
    ASSERT_TRUE(QmRequestReservedFarming::Do_ReservedFarming_Harvest_One(mine_, Mine().CurrentFarm(), 0, 0));
    ASSERT_TRUE(QueueIdle());
    // The frames run in the refused round as well, so a late return to Ready would be caught there
    // too.
    for (int i = 0; i < 60; ++i) Frames(1);  // past the completed look
    // In the refused round the condition holds at once. Only the accepted one waits for the status
    // to change.
    ASSERT_TRUE(Pump([&] { return refused || Mine().CurrentFarm()->CurrentStatus() == CDFarm::eStatus::Ready; }));
    if (refused) {
      EXPECT_EQ(Mine().CurrentFarm()->CurrentStatus(), CDFarm::eStatus::Complete);
      EXPECT_EQ(field_->completedLooks, 0);
    } else {
      EXPECT_EQ(field_->completedLooks, 1);
      EXPECT_EQ(Mine().CurrentFarm()->Farm_ID(), 0) << "emptied";
    }
  }
}

TEST_F(ReservedFarmingRequestsTest, AmpoulesGoOutInRegistrationOrderAndARefusalTakesTheMarksBack) {
  Own(40, 5);
  // The empty string leaves the server's replies as they are. The other replaces the ampoule reply
  // by a refusal, and the first character tells the two rounds apart.
  for (const char* reply : {"", R"({"replies": {"dovrel_game://v1/field/farmingWithReservation/useAmpoule": {"result": 600003}}})"}) {
    const bool refused = *reply != 0;
    SCOPED_TRACE(refused);
    if (refused) Replies(reply);
    // The current farm has the latest time, 300, and is marked first below, followed by 100 and
    // 200. The request must still list 100, 200, 300, so marking order and registration order
    // cannot be confused.
    Farms(300, {100, 200}, CDFarm::eStatus::Produce1);
    ASSERT_TRUE(QmRequestReservedFarming::Start_Use_Ampoule_ReservedFarming(40));
    // One ampoule batch at a time: a second start is refused while the first is open.
    EXPECT_FALSE(QmRequestReservedFarming::Start_Use_Ampoule_ReservedFarming(40));
    EXPECT_TRUE(QmRequestReservedFarming::Do_Use_Ampoule_ReservedFarming(mine_, 40, Mine().CurrentFarm()));
    EXPECT_TRUE(QmRequestReservedFarming::Do_Use_Ampoule_ReservedFarming(mine_, 40, Queued(100)));
    EXPECT_FALSE(QmRequestReservedFarming::Do_Use_Ampoule_ReservedFarming(mine_, 40, Queued(100))) << "twice";
    // The farm's row allows ampoule 40 alone. The refused 41 leaves the farm unmarked, so the
    // right ampoule is still accepted on the next line.
    EXPECT_FALSE(QmRequestReservedFarming::Do_Use_Ampoule_ReservedFarming(mine_, 41, Queued(200))) << "not its ampoule";
    EXPECT_TRUE(QmRequestReservedFarming::Do_Use_Ampoule_ReservedFarming(mine_, 40, Queued(200)));
    EXPECT_TRUE(Queued(100)->IsAmpouleReady);
    ASSERT_TRUE(QmRequestReservedFarming::End_Use_Ampoule_ReservedFarming(0.5f));
    // The stage is not cleared by the call that ends the batch but when its request is over, and
    // that keeps a second end from sending the batch again.
    EXPECT_EQ(QmRequest::UseAmpouleState, eUseAmpouleState::Start) << "until the request ends";
    EXPECT_FALSE(QmRequestReservedFarming::End_Use_Ampoule_ReservedFarming(0)) << "already on its way";
    EXPECT_TRUE(Queued(100)->IsAmpouleReady) << "the second end leaves the batch alone";
    ASSERT_TRUE(Pump([] { return QmRequest::UseAmpouleState == eUseAmpouleState::None; }) && QueueIdle());
    const auto sent = Bodies(kAmpoule);
    ASSERT_FALSE(sent.empty());
    // Bodies pile up over both rounds, so the last one belongs to this round.
    EXPECT_EQ(Int64(sent.back(), "userFieldObjectId"), kMine);
    EXPECT_EQ(Int64(sent.back(), "usedAmpouleItemId"), 40);
    EXPECT_EQ(Numbers(sent.back(), "targetFarmDataRegTimes"), (std::vector<int64_t>{100, 200, 300}));
    EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_UseAmpouleFarming));
    if (refused) {
      EXPECT_FALSE(Queued(100)->IsAmpouleReady);
      EXPECT_FALSE(Mine().CurrentFarm()->IsAmpouleReady);
      // The counter is not reset between the rounds. A total of three therefore also shows that
      // the accepted round took no mark back.
      EXPECT_EQ(selectField_->unmarked, 3);
    } else {
      EXPECT_EQ(Queued(200)->AmpouleItem_ID(), 40) << "the reply's record refreshes its farm";
      EXPECT_TRUE(Queued(100)->IsAmpouleReady) << "a farm the reply does not name keeps its mark";
      EXPECT_EQ(windows_->Closed(eQmWindowType::Mine_Progress), 1);
    }
  }
}

TEST_F(ReservedFarmingRequestsTest, AFarmFinishedAtOnceAndABoughtSlot) {
  Farms(100, {200}, CDFarm::eStatus::Produce1);
  // Finishes the queued farm 200 and not the current one, so the request has to name the farm by
  // its registration time.
  ASSERT_TRUE(RunBeside(QmRequestReservedFarming::_ImmediateReserveFarming(kMine, 200)));
  auto sent = Bodies(kComplete);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Int64(sent[0], "userFieldObjectId"), kMine);
  EXPECT_EQ(Int64(sent[0], "reservedFarmRegTime"), 200);
  ASSERT_TRUE(Queued(200));
  EXPECT_EQ(Mine().CurrentFarm()->userFarmData()->regTime, 100) << "the current farm is another";
  EXPECT_EQ(ClientData::MyUser()->Profile->Gold(), 4999) << "the pass price of 1 gold";
  // Edit mode keeps a profile of its own, and a price taken from just one of the two would let
  // them drift apart.
  EXPECT_EQ(CDEditMode::Get()->EditProfile->Gold(), 4999) << "both wallets";
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_ImmediateFarming));

  ASSERT_TRUE(RunBeside(QmRequestReservedFarming::_ExpandFarmSlotSize(kMine, 3, 0)));
  sent = Bodies(kExpand);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Int64(sent[0], "farmSlotIndex"), 3);
  EXPECT_EQ(Int64(sent[0], "priceType"), 0);
  EXPECT_EQ(ClientData::MyUser()->Home->GetUserFarmSlotDataById(kMine)->slotSize, 3);
  // The index counts from zero: growing from two slots to three opens slot 2, although the request
  // named slot 3.
  EXPECT_EQ(windows_->newSlots, std::vector<int32_t>{2});
  EXPECT_EQ(MessageIds(), std::vector<int32_t>{QmRequestReservedFarming::kFarm_Slot_Open});
  EXPECT_EQ(windows_->Closed(eQmWindowType::invenroty_popup_expand), 1);
  // Without slot data the box still shows and the popup still closes.
  Replies(std::string(R"({"replies": {")") + kExpand + R"(": {"data": {}}}})");
  ASSERT_TRUE(RunBeside(QmRequestReservedFarming::_ExpandFarmSlotSize(kMine, 4, 0)));
  EXPECT_EQ(MessageIds().size(), 2u);
  EXPECT_EQ(windows_->Closed(eQmWindowType::invenroty_popup_expand), 2);
  // The count stays at one from the first purchase: without slot data no slot is announced as
  // opened.
  EXPECT_EQ(windows_->newSlots.size(), 1u);
}
