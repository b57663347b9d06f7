// Harvest drags over the wire: plots predicted one by one and sent as one batch with their
// offsets, level-ups shown only once the reply is in the model, and a refused batch that frees
// its key, closes the batch and puts its plots back to ripe.

#include <map>

#include "../gamedata_support.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/level/cd_level_info.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/tables/dbc_table_list.h"
#include "network/messages/field_messages.h"
#include "network/messages/orvik_envelope.h"
#include "network/messages/shared_records.h"
#include "context/context_neighbours.h"
#include "requests/qm_request_farming.h"
#include "requests/qm_request_harvest.h"
#include "runtime/engine/game_object.h"
#include "../social_requests_fixture.h"

namespace {

constexpr const char* kHarvest = "dovrel_game://v1/field/farming/harvest";

// Farm 1 a one-to-one crop, farm 3 a plot used up by its harvests; item 20 a farm plot.
constexpr const char* kTables =
    "INSERT INTO FarmData (FarmId, FarmType, GrowthTime, UserExp, Name_Eng) VALUES (1, 1, 100, 5, 'wheat'),"
    " (3, 3, 100, 7, 'berry');"
    "INSERT INTO ItemData (ItemId, ItemGroupId, Grade, ItemType, PlaceType, FarmType) VALUES (20, 5, 1, 2, 2, 1);"
    "INSERT INTO ItemType (Value, SortIndex) VALUES (0, 0), (1, 1), (2, 2), (3, 3), (5, 5);";

// Maps a placed object to its field context. An object that was not registered gives null, which
// is how the request code sees something that is no field object.
struct FarmWorld : QmNoFieldWorld {
  std::map<rt::Object*, std::shared_ptr<CDFieldObject>> objects;
  std::shared_ptr<CDFieldObject> PlacedFieldObject(rt::Object* placed) const override {
    auto it = objects.find(placed);
    return it == objects.end() ? nullptr : it->second;
  }
};

// Stands in for the visible side of a harvest. PlayHarvest returns the animation length the
// request code waits for, so a test sets duration to decide whether the reply or the end of the
// animation comes first; the other overrides that record do so in call order.
struct RecordingHarvestField : IQmHarvestField {
  float duration = 0.5f;
  std::vector<eHarvestAfterStatus> finished;
  int restored = 0;
  std::vector<int64_t> expTotals;
  float PlayHarvest(rt::Object*, bool) override { return duration; }
  bool UsesOtherTemplate(rt::Object*) const override { return false; }
  void PrepareAfterStatus(rt::Object*, eHarvestAfterStatus) override {}
  void FinishAfterStatus(rt::Object*, eHarvestAfterStatus s) override { finished.push_back(s); }
  void FlyItem(rt::Object*, int32_t, int32_t, int32_t, int32_t) override {}
  void FlyExp(rt::Object*, int32_t, int64_t total, int32_t) override { expTotals.push_back(total); }
  void RareEffect(rt::Object*) override {}
  void RestoreRipe(rt::Object*) override { ++restored; }
};

}  // namespace

class HarvestRequestsTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    using namespace Quenmar::GameData;
    // The image needs a CREATE statement for every table before kTables inserts its rows, so the
    // schema script is built first and the rows are appended to it.
    std::string script;
    for (const DBC_TableInfo* info : DBC_AllTables()) script += DBC_CreateTableSql(*info);
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script + kTables)));
    // Both seams are installed before a plot exists, so lookups and harvest effects of the whole
    // test go to the recorders.
    FieldWorldSeam().Install(world_);
    HarvestFieldSeam().Install(field_);
    CDHome* home = ClientData::MyUser()->Home.get();
    auto field = std::make_shared<CDField>();
    field->Field_ID = 1;
    home->SetCurrentField(field);
    // The starting experience is the base of the numbers below: 100 plus 5 gives the 105 a first
    // wheat harvest flies out, and a refused batch must leave exactly 100.
    ClientData::MyUser()->LevelInfo->SetUserExp(100);
  }
  void TearDown() override {
    SocialRequestsTest::TearDown();
    for (const Quenmar::GameData::DBC_TableInfo* info : Quenmar::GameData::DBC_AllTables()) info->clear();
  }
  // A ripe plot of the farm.
  rt::GameObject* Plot(int64_t key, int32_t farmId, int32_t remain = 5) {
    // The client key is the unique key plus 1000, so plot 501 has client key 1501. Keeping the two
    // apart lets the tests on the sent body notice if the wrong one goes over the wire.
    rt::GameObject* placed = rt::GameObject::Create("plot");
    auto object = std::make_shared<CDFieldObject>(key + 1000);
    object->FieldObject_UniqueKey = key;
    object->Item_ID = 20;
    object->RemainCount = remain;
    std::shared_ptr<CDFarm> farm = object->CurrentFarm();
    // An EXPECT with a guard is used here because gtest's ASSERT macros return without a value and
    // cannot be used in a function that returns a pointer.
    EXPECT_TRUE(farm) << "a farm plot";
    if (farm) {
      farm->SetFarm_ID(farmId);
      // The rewards repeat the UserExp of the two FarmData rows, 5 for farm 1 and 7 for farm 3,
      // because the farm is filled by hand here.
      farm->SetRewardUserExp(farmId == 1 ? 5 : 7);
      farm->SetCurrentStatus(CDFarm::eStatus::Complete);
    }
    world_->objects[placed] = object;
    return placed;
  }
  // Takes only objects made by Plot(): the map's index operator would insert a null context for
  // another one, and the call on it would fail.
  std::shared_ptr<CDFarm> FarmOf(rt::GameObject* placed) { return world_->objects[placed]->HeldFarm(); }
  // The state returns to None when the reply has been handled, or at once for an empty batch. The
  // queue is checked after that, so true means both that the batch is closed and that no request
  // is left waiting.
  bool BatchDone() {
    return Pump([] { return QmRequest::FarmingHarvestState == eFarmingHarvestState::None; }) && QueueIdle();
  }

  std::shared_ptr<FarmWorld> world_ = std::make_shared<FarmWorld>();
  std::shared_ptr<RecordingHarvestField> field_ = std::make_shared<RecordingHarvestField>();
};

TEST(HarvestOffsets, OffsetsAreMillisecondsRoundedUpFromTheFirstPlot) {
  // The first plot sits half a second after the epoch: a tick is 100 ns, so 5,000,000 ticks are
  // 500 ms. The offsets must depend on the difference alone.
  const rt::DateTime first(rt::DateTime::UnixEpochTicks + 5'000'000);
  struct Case {
    int64_t ticksAfter;
    // With 10,000 ticks to the millisecond, 1 tick already counts as 1 ms, 10,000 ticks stay at 1
    // ms, and 10,000,010 ticks are 1000.001 ms and become 1001. A plot stamped before the first
    // one gives 0 and never a negative offset.
    int32_t ms;
  } cases[] = {{0, 0}, {1, 1}, {10'000, 1}, {10'000'010, 1001}, {10'001'000, 1001}, {-5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ticksAfter);
    EXPECT_EQ(QmRequestHarvest::OffsetMilliseconds(first, rt::DateTime(first.Ticks() + c.ticksAfter)), c.ms);
  }
}

TEST_F(HarvestRequestsTest, ADragIsOneBatchInHarvestOrderAndItsPlotsShowAtOnce) {
  rt::GameObject* a = Plot(501, 1);
  rt::GameObject* b = Plot(502, 3, 2);
  rt::GameObject* unripe = Plot(503, 1);
  // Produce1 is a growing stage, so this plot must be refused even while a batch is open.
  FarmOf(unripe)->SetCurrentStatus(CDFarm::eStatus::Produce1);
  EXPECT_FALSE(QmRequestHarvest::Do_Farming_Harvest_One(a)) << "no batch open";
  ASSERT_TRUE(QmRequestHarvest::Start_Farming_Harvest());
  // A second start while a batch is open is refused and must leave the open batch as it is.
  EXPECT_FALSE(QmRequestHarvest::Start_Farming_Harvest());
  EXPECT_TRUE(QmRequestHarvest::Do_Farming_Harvest_One(a));
  // The status changes before anything is sent. This prediction is also what refuses the same plot
  // further down, since it is no longer Complete.
  EXPECT_EQ(FarmOf(a)->CurrentStatus(), CDFarm::eStatus::HarvestByClientStart) << "predicted at once";
  EXPECT_FALSE(QmRequestHarvest::Do_Farming_Harvest_One(unripe));
  // Some frames pass between the two plots so that their harvest times can differ. The check on
  // the second offset stays at zero or more, as the exact gap depends on the clock.
  Frames(3);
  EXPECT_TRUE(QmRequestHarvest::Do_Farming_Harvest_One(b));
  EXPECT_FALSE(QmRequestHarvest::Do_Farming_Harvest_One(a)) << "no longer ripe";
  // Four calls were made while the batch was open, but the unripe plot and the repeated one were
  // refused, which leaves two entries.
  ASSERT_EQ(QmRequestHarvest::HarvestEntityList->size(), 2u) << "no plot twice";
  ASSERT_TRUE(QmRequestHarvest::End_Farming_Harvest(0));
  // Ending the drag hands the batch to the queue but does not free the state; a new drag has to
  // wait for the reply.
  EXPECT_FALSE(QmRequestHarvest::Start_Farming_Harvest()) << "not before the reply";
  ASSERT_TRUE(BatchDone());
  auto sent = Bodies(kHarvest);
  ASSERT_EQ(sent.size(), 1u);
  const OVValue* list = sent[0]->Find("harvestFarmObjects");
  ASSERT_TRUE(list && list->AsList());
  ASSERT_EQ(list->AsList()->size(), 2u);
  OVDictionaryPtr first = (*list->AsList())[0].AsDictionary();
  OVDictionaryPtr second = (*list->AsList())[1].AsDictionary();
  // The order in the list is the order of the drag, and the first plot is the zero point of the
  // offsets, so its own offset is exactly 0.
  EXPECT_EQ(Int64(first, "fieldObjectId"), 501);
  EXPECT_EQ(Int64(first, "offsetSecond"), 0);
  EXPECT_EQ(Int64(second, "fieldObjectId"), 502);
  EXPECT_GE(Int64(second, "offsetSecond"), 0);
  // After their animations: the crop grows again, the used-up-later plot too (two harvests left).
  ASSERT_TRUE(Pump([&] { return field_->finished.size() == 2; }));
  EXPECT_EQ(FarmOf(a)->CurrentStatus(), CDFarm::eStatus::Produce1);
  EXPECT_EQ(FarmOf(b)->CurrentStatus(), CDFarm::eStatus::Produce1);
  // Each fly-out carries the total after its own reward: 100 + 5 = 105 for the wheat, then 105 + 7
  // = 112 for the berry.
  EXPECT_EQ(field_->expTotals, (std::vector<int64_t>{105, 112})) << "fly-outs carry the running total";
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_Harvest_Reqeust));
  // The plot list is a pointer that is empty outside a batch, so code that reads it must check it
  // first.
  EXPECT_FALSE(QmRequestHarvest::HarvestEntityList);
}

TEST_F(HarvestRequestsTest, AnEmptyDragSendsNothingAndAUsedUpPlotLeavesTheField) {
  ASSERT_TRUE(QmRequestHarvest::Start_Farming_Harvest());
  ASSERT_TRUE(QmRequestHarvest::End_Farming_Harvest(0));
  // No pumping is needed here: with no plots there is no reply to wait for, and End returns the
  // state to None itself.
  EXPECT_EQ(QmRequest::FarmingHarvestState, eFarmingHarvestState::None);
  EXPECT_FALSE(QmRequestHarvest::HarvestEntityList);
  // With the batch already closed, a second End has nothing to end and reports false.
  EXPECT_FALSE(QmRequestHarvest::End_Farming_Harvest(0));
  // Farm 3 is used up by its harvests and this plot has one left, so the after-harvest status is
  // Remove instead of a new growth stage.
  rt::GameObject* last = Plot(601, 3, 1);
  ASSERT_TRUE(QmRequestHarvest::Start_Farming_Harvest());
  ASSERT_TRUE(QmRequestHarvest::Do_Farming_Harvest_One(last));
  ASSERT_TRUE(QmRequestHarvest::End_Farming_Harvest(0));
  ASSERT_TRUE(BatchDone());
  ASSERT_TRUE(Pump([&] { return !field_->finished.empty(); }));
  EXPECT_EQ(field_->finished, std::vector<eHarvestAfterStatus>{eHarvestAfterStatus::Remove});
  // One body for two drags shows that the empty one sent nothing.
  EXPECT_EQ(Bodies(kHarvest).size(), 1u);
}

TEST_F(HarvestRequestsTest, ARefusedOrLostBatchFreesItsKeyAndPutsItsPlotsBackToRipe) {
  // A zero duration takes the animation out of the timing. The 30 second case at the end covers a
  // refusal that arrives during the animation.
  field_->duration = 0;
  for (int code : {600003, 110}) {
    SCOPED_TRACE(code);
    // The scripted reply reads {"replies": {"<address>": {"result": code}}}, so the harvest
    // address is answered with the bare result code and no data.
    Replies(std::string(R"({"replies": {")") + kHarvest + R"(": {"result": )" + std::to_string(code) + "}}}");
    // The recorder lives for the whole test, so the count starts again for each code.
    field_->restored = 0;
    rt::GameObject* a = Plot(700 + code % 7, 1);
    ASSERT_TRUE(QmRequestHarvest::Start_Farming_Harvest());
    ASSERT_TRUE(QmRequestHarvest::Do_Farming_Harvest_One(a));
    ASSERT_TRUE(QmRequestHarvest::End_Farming_Harvest(0));
    ASSERT_TRUE(BatchDone());
    EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_Harvest_Reqeust));
    // The prediction had moved the plot on from Complete. Undoing it must bring back the ripe
    // status and also the farm id, or the plot could not be harvested again.
    EXPECT_EQ(FarmOf(a)->CurrentStatus(), CDFarm::eStatus::Complete);
    EXPECT_EQ(FarmOf(a)->Farm_ID(), 1);
    EXPECT_EQ(field_->restored, 1);
    EXPECT_EQ(ClientData::MyUser()->LevelInfo->UserExp(), 100) << "nothing applied";
    EXPECT_TRUE(QmRequestHarvest::Start_Farming_Harvest()) << "a new batch can open";
    // Closes the probe batch while empty, which frees the state at once. Left open, it would make
    // the Start of the next pass fail.
    ASSERT_TRUE(QmRequestHarvest::End_Farming_Harvest(0));
  }
  // A refusal that arrives while the plot still plays its harvest: the plot stays ripe after it.
  field_->duration = 30.0f;
  Replies(std::string(R"({"replies": {")") + kHarvest + R"(": {"result": 600003}}})");
  rt::GameObject* slow = Plot(790, 1);
  ASSERT_TRUE(QmRequestHarvest::Start_Farming_Harvest());
  ASSERT_TRUE(QmRequestHarvest::Do_Farming_Harvest_One(slow));
  ASSERT_TRUE(QmRequestHarvest::End_Farming_Harvest(0));
  ASSERT_TRUE(BatchDone());
  // The plot is ripe again as soon as the reply is handled, although its 30 second animation is
  // still running.
  EXPECT_EQ(FarmOf(slow)->CurrentStatus(), CDFarm::eStatus::Complete);
  // The recorder still holds what the passes above left in it, so the later checks compare with
  // the counts taken here and not with zero.
  const size_t finished = field_->finished.size();
  const size_t flyOuts = field_->expTotals.size();
  // 40 times 60 is 2,400 frames, which covers the 30 seconds as long as a frame stands for at
  // least 1/80 second.
  for (int i = 0; i < 40; ++i) Frames(60);  // past the animation
  EXPECT_EQ(field_->finished.size(), finished) << "the undone plot takes no after-harvest look";
  EXPECT_EQ(field_->expTotals.size(), flyOuts) << "and sends no fly-outs";
}

TEST_F(HarvestRequestsTest, LevelUpsWaitUntilTheReplyIsInTheModel) {
  // The handler takes the reply's level-ups, so the common post-reply step shows none of them.
  Res_OrvikSubInfo subInfo;
  subInfo.levelUpInfos.emplace();
  subInfo.levelUpInfos->push_back(std::make_shared<LevelUpInfo>());
  HarvestFarmedObjectRes res;
  // Calls the handler directly, so the moment between taking the level-ups and showing them can be
  // seen. PassThrough lets the common step go on, but the list it would read has been moved into
  // the static one.
  EXPECT_EQ(QmRequestHarvest::OnRes_Harvest_Orvik(Ref_CmdResult::SUCCESS, res, &subInfo), eCommonResponse::PassThrough);
  EXPECT_FALSE(subInfo.levelUpInfos);
  ASSERT_TRUE(QmRequestHarvest::Harvest_LevelUpInfo_Orvik);
  EXPECT_EQ(QmRequestHarvest::Harvest_LevelUpInfo_Orvik->size(), 1u);
  // Over the wire the reply's level and experience are applied and the held list is gone.
  QmRequestHarvest::Reset();
  field_->duration = 0;
  rt::GameObject* a = Plot(801, 1);
  ASSERT_TRUE(QmRequestHarvest::Start_Farming_Harvest());
  ASSERT_TRUE(QmRequestHarvest::Do_Farming_Harvest_One(a));
  ASSERT_TRUE(QmRequestHarvest::End_Farming_Harvest(0));
  ASSERT_TRUE(BatchDone());
  // Level and experience are the values of the reply and not a sum: the predicted 100 + 5 is
  // replaced by 5320.
  EXPECT_EQ(ClientData::MyUser()->LevelInfo->UserLevel(), 12);
  EXPECT_EQ(ClientData::MyUser()->LevelInfo->UserExp(), 5320);
  EXPECT_FALSE(QmRequestHarvest::Harvest_LevelUpInfo_Orvik);
}

// The session's reset at the game-server connect ends an open batch: a new one may open after it.
TEST_F(HarvestRequestsTest, TheSessionResetLetsANewBatchOpen) {
  ASSERT_TRUE(QmRequestHarvest::Start_Farming_Harvest());
  ASSERT_TRUE(QmRequestHarvest::Do_Farming_Harvest_One(Plot(901, 1)));
  // The batch is left open on purpose, with one plot in it and no End, as a lost session would
  // leave it.
  QmRequest::InitValue();
  // The plot is ripe, so the missing batch is the reason for the refusal.
  EXPECT_FALSE(QmRequestHarvest::Do_Farming_Harvest_One(Plot(902, 1)));
  ASSERT_TRUE(QmRequestHarvest::Start_Farming_Harvest());
  EXPECT_TRUE(QmRequestHarvest::HarvestEntityList->empty()) << "the old batch is gone";
  ASSERT_TRUE(QmRequestHarvest::End_Farming_Harvest(0));
}

namespace {
// Records one list of plot keys for each field update queued. The number of lists tells how often
// a redraw was asked for, and their contents tell which plots it covered.
struct FarmFieldSteps : IQmContextFieldWorld {
  std::vector<std::vector<int64_t>> updated;
  void QueueSettingField(CDField*, std::shared_ptr<ModifiedInfo<int64_t, UserFieldObject>> objects) override {
    std::vector<int64_t> keys;
    // Both the info and its updated map may be absent. Such a call is still recorded, as an empty
    // list, so a redraw without plots does not go unnoticed.
    if (objects && objects->updated)
      for (const auto& [key, object] : *objects->updated) keys.push_back(key);
    updated.push_back(keys);
  }
  void QueueSettingZoneState(CDField*, std::vector<int64_t>) override {}
  void QueueSettingFieldLocal(CDField*, const QmPacketFieldModifiedInfo&) override {}
};
}  // namespace

// Finishing a crop at once: only a growing one is asked for, the field's unique key goes with
// it, and the finished plot redraws only on the server's word.
TEST_F(HarvestRequestsTest, ACropIsFinishedAtOnceOnlyWhileGrowingAndRedrawnOnTheServersWord) {
  auto steps = std::make_shared<FarmFieldSteps>();
  ContextFieldWorldSeam().Install(steps);
  CDHome* home = ClientData::MyUser()->Home.get();
  std::shared_ptr<CDField> field = home->CurrentField();
  // The unique key 5 differs from the Field_ID of 1 given in SetUp, so a fieldSeq of 5 in the body
  // proves which of the two is sent. The field is also entered in the dictionary under 5, the
  // number the scripted reply names.
  field->Field_UniqueKey = 5;
  home->FieldDic.Set(5, field);
  home->SetCurrentField(field);
  constexpr const char* kComplete = "dovrel_game://v1/field/farming/complete";
  rt::GameObject* ripe = Plot(301, 1);
  EXPECT_FALSE(QmRequestFarming::Do_Farming_Complete(ripe)) << "already complete";
  rt::GameObject* growing = Plot(302, 1);
  FarmOf(growing)->SetCurrentStatus(CDFarm::eStatus::Produce1);
  ClientData::MyUser()->Profile->SetGold(1000000);
  // The replies form a list taken in order: the first request is refused, the second gets the
  // finished plot 302 on field 5.
  Replies(R"({"replies": {"dovrel_game://v1/field/farming/complete": [{"result": 600003},
      {"data": {"fieldSeq": 5, "userFieldObject": {"id": 302, "itemId": 20}}}]}})");
  // The second pass asks for the same plot, so it also shows that a refusal leaves the crop
  // growing and open to another try.
  for (int attempt = 0; attempt < 2; ++attempt) {
    ASSERT_TRUE(QmRequestFarming::Do_Farming_Complete(growing));
    ASSERT_TRUE(QueueIdle());
    if (attempt == 0) {
      EXPECT_TRUE(steps->updated.empty()) << "a refusal redraws nothing";
    }
  }
  const auto sent = Bodies(kComplete);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Int64(sent[0], "fieldSeq"), 5);
  EXPECT_EQ(Int64(sent[0], "farmingObjectId"), 302);
  // Two requests but one update, holding plot 302 alone: it belongs to the reply that succeeded.
  EXPECT_EQ(steps->updated, (std::vector<std::vector<int64_t>>{{302}}));
}
