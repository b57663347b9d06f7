// Planting and ampoule drags over the wire: plots planted or crops marked one by one and sent as
// one batch with offsets that end at 0, seeds and ampoules that run out end the drag, and a
// batch the server refuses puts every plot back.

#include <map>
#include <string>
#include <vector>

#include "../gamedata_support.h"
#include "context/home/cd_farming_drag.h"
#include "context/context_neighbours.h"
#include "context/edit/cd_edit_mode.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/inventory/cd_inventory.h"
#include "context/profile/cd_profile.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/tables/dbc_table_list.h"
#include "network/messages/field_messages.h"
#include "network/messages/orvik_envelope.h"
#include "network/messages/shared_records.h"
#include "requests/qm_request_farming.h"
#include "requests/qm_request_farming_select.h"
#include "requests/qm_request_harvest.h"
#include "requests/qm_tutorial_farming.h"
#include "runtime/engine/game_object.h"
#include "../social_requests_fixture.h"

namespace {

// Used both to script replies and to find the sent bodies, so the two stay in step.
constexpr const char* kSelect = "dovrel_game://v1/field/farming/select";
constexpr const char* kAmpoule = "dovrel_game://v1/field/farming/useAmpoule";
constexpr int32_t kNotEnoughGold = 7008;

// Farm 1 a free one-to-one crop that takes ampoule 40, farm 2 a crop bought for 50 gold, farm 4
// a crop whose seed is item 30, farm 5 another crop; item 20 a farm plot, 21 a plot of another
// kind.
constexpr const char* kTables =
    "INSERT INTO FarmData (FarmId, FarmType, ItemId, GrowthTime, UserExp, UseItemId, BuyPriceType, BuyPriceValue,"
    " AmpouleItemId, Name_Eng) VALUES (1, 1, 20, 100, 5, 0, 0, 0, '40', 'wheat'),"
    " (2, 2, 20, 100, 5, 0, 0, 50, NULL, 'corn'), (4, 5, 20, 100, 5, 30, 0, 0, NULL, 'melon'),"
    " (5, 1, 20, 100, 5, 0, 0, 0, '40', 'rye');"
    "INSERT INTO ItemData (ItemId, ItemGroupId, Grade, ItemType, PlaceType, FarmType) VALUES"
    " (20, 5, 1, 2, 2, 1), (21, 5, 1, 2, 2, 1), (30, 6, 1, 1, 0, 0), (40, 7, 1, 1, 0, 0);"
    "INSERT INTO ItemType (Value, SortIndex) VALUES (0, 0), (1, 1), (2, 2), (3, 3), (5, 5);";

// Finds the model of a placed object in a map that Plot fills. An object that isn't in it gives
// null, as something that is no field object would.
struct FarmWorld : QmNoFieldWorld {
  std::map<rt::Object*, std::shared_ptr<CDFieldObject>> objects;
  std::shared_ptr<CDFieldObject> PlacedFieldObject(rt::Object* placed) const override {
    auto it = objects.find(placed);
    return it == objects.end() ? nullptr : it->second;
  }
};

// Counts the field effects a drag asks for. Marked crops are kept as objects and not as a count,
// so their order can be checked too.
struct RecordingSelectField : IQmFarmingSelectField {
  int started = 0, restored = 0, unmarked = 0, rebuiltBalloons = 0;
  std::vector<rt::Object*> marked;
  // Hands back the same object, so the keys of the world's map stay valid after a rebuild.
  rt::Object* RebuildForRecord(rt::Object* placed) override { return placed; }
  void PlayFarmingStart(rt::Object*) override { ++started; }
  void MarkAmpoule(rt::Object* placed) override { marked.push_back(placed); }
  void UnmarkAmpoule(rt::Object*) override { ++unmarked; }
  void RebuildAmpouleBalloons() override { ++rebuiltBalloons; }
  void RestoreEmptyPlot(rt::Object*) override { ++restored; }
};

// What the farming drag's context told the lists.
struct RecordingListWindows {
  // Holds the remaining counts in the order they were told. The vectors stand before the
  // connections so that they outlive the handlers writing to them.
  std::vector<int32_t> seedCounts, ampouleCounts;
  int slotUpdates = 0;
  rt::ScopedConnection seeds = CDFarmingDrag::Get()->OnSeedCountLeft().Connect(
      [this](int32_t, int32_t remaining) { seedCounts.push_back(remaining); });
  rt::ScopedConnection ampoules = CDFarmingDrag::Get()->OnAmpouleCountLeft().Connect(
      [this](int32_t, int32_t remaining) { ampouleCounts.push_back(remaining); });
  rt::ScopedConnection changed = CDFarmingDrag::Get()->OnAmpoulesChanged().Connect([this] { ++slotUpdates; });
};

// Keeps one inner list of keys per call, so {{5001}} means a single call that updated a single
// object.
struct FieldSteps : IQmContextFieldWorld {
  std::vector<std::vector<int64_t>> updated;
  void QueueSettingField(CDField*, std::shared_ptr<ModifiedInfo<int64_t, UserFieldObject>> objects) override {
    std::vector<int64_t> keys;
    // A null argument or a missing updated map still adds an empty list, so the call itself is not
    // lost.
    if (objects && objects->updated)
      for (const auto& [key, object] : *objects->updated) keys.push_back(key);
    updated.push_back(keys);
  }
  void QueueSettingZoneState(CDField*, std::vector<int64_t>) override {}
  void QueueSettingFieldLocal(CDField*, const QmPacketFieldModifiedInfo&) override {}
};

}  // namespace

class FarmingSelectRequestsTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    using namespace Quenmar::GameData;
    // The script creates every table in the list, though kTables fills just three. The inserts are
    // appended after it because they need their tables to exist.
    std::string script;
    for (const DBC_TableInfo* info : DBC_AllTables()) script += DBC_CreateTableSql(*info);
    // Rows left in memory by an earlier test are dropped before the new image is loaded.
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script + kTables)));
    FieldWorldSeam().Install(world_);
    FarmingSelectFieldSeam().Install(field_);
    windows_ = std::make_shared<RecordingListWindows>();
    ContextFieldWorldSeam().Install(steps_);
    CDHome* home = ClientData::MyUser()->Home.get();
    auto field = std::make_shared<CDField>();
    // The id 1 and the unique key 5 differ, so the fieldSeq of 5 expected in the bodies shows that
    // the key is sent.
    field->Field_ID = 1;
    field->Field_UniqueKey = 5;
    home->FieldDic.Set(5, field);
    home->SetCurrentField(field);
  }
  void TearDown() override {
    SocialRequestsTest::TearDown();
    // The rows are static and would otherwise reach the next test.
    for (const Quenmar::GameData::DBC_TableInfo* info : Quenmar::GameData::DBC_AllTables()) info->clear();
  }
  // A plot of the item, empty or growing the farm.
  rt::GameObject* Plot(int64_t key, int32_t itemId = 20, int32_t farmId = 0,
                       CDFarm::eStatus status = CDFarm::eStatus::Ready) {
    rt::GameObject* placed = rt::GameObject::Create("plot");
    // The constructor gets key + 1000 while FieldObject_UniqueKey gets the key itself. For plot
    // 501 the other number is 1501, so a body carrying 501 shows which of the two was sent.
    auto object = std::make_shared<CDFieldObject>(key + 1000);
    object->FieldObject_UniqueKey = key;
    object->Item_ID = itemId;
    std::shared_ptr<CDFarm> farm = object->CurrentFarm();
    EXPECT_TRUE(farm) << "a farm plot";
    // EXPECT_TRUE records a failure but does not stop, so the null check is still needed before
    // the farm is used.
    if (farm) {
      farm->SetFarm_ID(farmId);
      farm->SetCurrentStatus(status);
    }
    // Without this entry the world would not know the object, and a drag over it would find no
    // model.
    world_->objects[placed] = object;
    return placed;
  }
  // A plot already in Produce1: it can take an ampoule but can't be planted.
  rt::GameObject* Crop(int64_t key, int32_t farmId = 1) { return Plot(key, 20, farmId, CDFarm::eStatus::Produce1); }
  // Takes only objects made by Plot or Crop. For another one, operator[] would insert a null
  // model, which is then dereferenced.
  std::shared_ptr<CDFarm> FarmOf(rt::GameObject* placed) { return world_->objects[placed]->CurrentFarm(); }
  // Adds a new stack without merging, so two calls for the same item would leave two entries in
  // the list.
  void Own(int32_t itemId, int32_t count) {
    ClientData::MyUser()->Inventory->StackItemList.push_back(std::make_shared<CDInventoryStackItem>(itemId, count));
  }
  // Waits for the batch state to return to None and then for the queue to drain. It is false if
  // either fails, so callers must assert it before they look at the results.
  bool SelectDone() {
    return Pump([] { return QmRequest::FarmingSelectState == eFarmingSelectState::None; }) && QueueIdle();
  }
  bool AmpouleDone() {
    return Pump([] { return QmRequest::UseAmpouleState == eUseAmpouleState::None; }) && QueueIdle();
  }
  // Reads one number from each entry of a list in the body, in the order sent. A missing body or
  // list gives an empty result, which then fails the caller's comparison without a crash.
  static std::vector<int64_t> Column(const OVDictionaryPtr& body, const char* list, const char* key) {
    std::vector<int64_t> values;
    const OVValue* items = body ? body->Find(list) : nullptr;
    if (!items || !items->AsList()) return values;
    for (const OVValue& item : *items->AsList()) values.push_back(Int64(item.AsDictionary(), key));
    return values;
  }

  std::shared_ptr<FarmWorld> world_ = std::make_shared<FarmWorld>();
  std::shared_ptr<RecordingSelectField> field_ = std::make_shared<RecordingSelectField>();
  std::shared_ptr<RecordingListWindows> windows_;
  std::shared_ptr<FieldSteps> steps_ = std::make_shared<FieldSteps>();
};

TEST(FarmingSelectOffsets, EntriesCarryMillisecondsRoundedDownLessTheLargest) {
  const rt::DateTime start(rt::DateTime::UnixEpochTicks + 5'000'000);
  const auto at = [&](int64_t ticks) { return rt::DateTime(start.Ticks() + ticks); };
  // A millisecond is 10,000 ticks, so the entries are 0, 400.7 and 1200 ms after the start.
  // Rounded down they are 0, 400 and 1200, and less the largest they become -1200, -800 and 0.
  EXPECT_EQ(QmRequestFarmingSelect::Offsets(start, {at(0), at(4'007'000), at(12'000'000)}),
            (std::vector<int32_t>{-1200, -800, 0}));
  // 9,999 ticks are just under a millisecond and round to 0. A single entry is its own largest, so
  // it gives 0 in any case.
  EXPECT_EQ(QmRequestFarmingSelect::Offsets(start, {at(9'999)}), std::vector<int32_t>{0});
  // One tick before the start rounds down to -1 ms and 10,000 ticks are 1 ms, so the first offset
  // is -1 - 1 = -2. Cutting towards zero would give -1.
  EXPECT_EQ(QmRequestFarmingSelect::Offsets(start, {at(-1), at(10'000)}), (std::vector<int32_t>{-2, 0}))
      << "rounded down also before the start";
  // With no entries there is no largest to subtract, and the result is empty.
  EXPECT_TRUE(QmRequestFarmingSelect::Offsets(start, {}).empty());
}

TEST_F(FarmingSelectRequestsTest, ADragPlantsEmptyPlotsAtOnceAndSendsThemAsOneBatch) {
  rt::GameObject* a = Plot(501);
  rt::GameObject* b = Plot(502);
  // Item 21 has the same FarmType and place as item 20, so it is passed over for its item id
  // alone.
  rt::GameObject* other = Plot(503, 21);
  rt::GameObject* growing = Crop(504);
  EXPECT_FALSE(QmRequestFarmingSelect::Do_Farming_Select_One(a, 1, 20)) << "no batch open";
  EXPECT_EQ(FarmOf(a)->Farm_ID(), 0);
  ASSERT_TRUE(QmRequestFarmingSelect::Start_Farming_Select());
  EXPECT_FALSE(QmRequestFarmingSelect::Start_Farming_Select());
  // True here does not mean planted: the plot is left alone and the drag can go on. The farm id
  // below is what tells whether a plot was planted.
  EXPECT_TRUE(QmRequestFarmingSelect::Do_Farming_Select_One(other, 1, 20)) << "passes over another kind";
  EXPECT_EQ(FarmOf(other)->Farm_ID(), 0);
  // A crop already growing gives false and is left out of the batch, as the sent ids below show.
  EXPECT_FALSE(QmRequestFarmingSelect::Do_Farming_Select_One(growing, 1, 20));
  EXPECT_FALSE(QmRequestFarmingSelect::Do_Farming_Select_One(a, 99, 20)) << "no such farm";
  EXPECT_TRUE(QmRequestFarmingSelect::Do_Farming_Select_One(a, 1, 20));
  EXPECT_EQ(FarmOf(a)->CurrentStatus(), CDFarm::eStatus::StartByClient) << "planted at once";
  EXPECT_EQ(FarmOf(a)->Farm_ID(), 1);
  EXPECT_FALSE(QmRequestFarmingSelect::Do_Farming_Select_One(a, 1, 20)) << "the same plot twice";
  // Lets some time pass between the two plantings, so their entries can carry different offsets.
  Frames(3);
  EXPECT_TRUE(QmRequestFarmingSelect::Do_Farming_Select_One(b, 1, 20));
  // The start effect plays for the two planted plots and for none of the refused tries.
  EXPECT_EQ(field_->started, 2);
  ASSERT_TRUE(QmRequestFarmingSelect::End_Farming_Select(0));
  // Ending the drag sends the batch but does not free the state. A new batch has to wait for the
  // answer.
  EXPECT_FALSE(QmRequestFarmingSelect::Start_Farming_Select()) << "not before the reply";
  ASSERT_TRUE(SelectDone());
  const auto sent = Bodies(kSelect);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Int64(sent[0], "fieldSeq"), 5);
  // Entries go in the order the plots were planted, and the offsets are read by the same
  // positions.
  EXPECT_EQ(Column(sent[0], "selectedFarmObjects", "fieldObjectId"), (std::vector<int64_t>{501, 502}));
  EXPECT_EQ(Column(sent[0], "selectedFarmObjects", "selectedFarmDataId"), (std::vector<int64_t>{1, 1}));
  const std::vector<int64_t> offsets = Column(sent[0], "selectedFarmObjects", "offsetSecond");
  ASSERT_EQ(offsets.size(), 2u);
  // The real gap depends on the clock, so only its sign is checked; the exact arithmetic has its
  // own test.
  EXPECT_LE(offsets[0], 0);
  EXPECT_EQ(offsets[1], 0) << "the last entry carries 0";
  // Key 5001 comes from the scripted reply and not from the planted plots 501 and 502, so the
  // redraw follows what the server names.
  EXPECT_EQ(steps_->updated, (std::vector<std::vector<int64_t>>{{5001}})) << "the reply's plot redraws";
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
  // The batch's record is gone once the reply is handled, so nothing of it can pass into the next
  // drag.
  EXPECT_FALSE(QmRequestFarmingSelect::ReqFarmingSelectInfo);
  // An empty drag sends nothing.
  ASSERT_TRUE(QmRequestFarmingSelect::Start_Farming_Select());
  ASSERT_TRUE(QmRequestFarmingSelect::End_Farming_Select(0));
  // The state is back at None without waiting, since an empty batch has no reply to wait for.
  EXPECT_EQ(QmRequest::FarmingSelectState, eFarmingSelectState::None);
  // The batch is already closed, so a second end has nothing to act on and gives false.
  EXPECT_FALSE(QmRequestFarmingSelect::End_Farming_Select(0));
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(Bodies(kSelect).size(), 1u);
}

// Seeds owned as items run out: the last one ends the drag and no plot is planted past them.
// Bought seeds are paid from the working wallet until it cannot pay.
TEST_F(FarmingSelectRequestsTest, SeedsThatRunOutEndTheDrag) {
  Own(30, 3);
  std::vector<rt::GameObject*> plots;
  for (int64_t key = 601; key <= 604; ++key) plots.push_back(Plot(key));
  ASSERT_TRUE(QmRequestFarmingSelect::Start_Farming_Select());
  EXPECT_TRUE(QmRequestFarmingSelect::Do_Farming_Select_One(plots[0], 4, 20));
  EXPECT_TRUE(QmRequestFarmingSelect::Do_Farming_Select_One(plots[1], 4, 20));
  // False here ends the drag although the plot was planted: it took the last of the three seeds,
  // and 603 is among the ids sent below.
  EXPECT_FALSE(QmRequestFarmingSelect::Do_Farming_Select_One(plots[2], 4, 20)) << "the last seed";
  EXPECT_FALSE(QmRequestFarmingSelect::Do_Farming_Select_One(plots[3], 4, 20)) << "none left";
  EXPECT_EQ(FarmOf(plots[3])->Farm_ID(), 0) << "not planted without a seed";
  // Each planted plot tells the list once. The fourth try takes no seed, so it adds no second 0.
  EXPECT_EQ(windows_->seedCounts, (std::vector<int32_t>{2, 1, 0}));
  ASSERT_TRUE(QmRequestFarmingSelect::End_Farming_Select(0));
  ASSERT_TRUE(SelectDone());
  ASSERT_EQ(Bodies(kSelect).size(), 1u);
  EXPECT_EQ(Column(Bodies(kSelect)[0], "selectedFarmObjects", "fieldObjectId"),
            (std::vector<int64_t>{601, 602, 603}));

  // Farm 2 costs 50, so 120 pays for two plots and leaves 20, too little for a third. Only the
  // player's wallet is set here, so the working wallet must take on the 120 before the first
  // payment.
  ClientData::MyUser()->Profile->SetGold(120);
  rt::GameObject* c = Plot(701);
  rt::GameObject* d = Plot(702);
  rt::GameObject* e = Plot(703);
  ASSERT_TRUE(QmRequestFarmingSelect::Start_Farming_Select());
  EXPECT_TRUE(QmRequestFarmingSelect::Do_Farming_Select_One(c, 2, 20));
  EXPECT_TRUE(QmRequestFarmingSelect::Do_Farming_Select_One(d, 2, 20));
  EXPECT_EQ(CDEditMode::Get()->EditProfile->Gold(), 20) << "paid from the working wallet";
  EXPECT_FALSE(QmRequestFarmingSelect::Do_Farming_Select_One(e, 2, 20));
  // Running out of gold shows a box, while running out of seeds above showed none.
  EXPECT_EQ(MessageIds(), std::vector<int32_t>{kNotEnoughGold});
  EXPECT_EQ(ClientData::MyUser()->Profile->Gold(), 120) << "the player's wallet waits for the reply";
  ASSERT_TRUE(QmRequestFarmingSelect::End_Farming_Select(0));
  ASSERT_TRUE(SelectDone());
  // The two wallets are compared with each other and not with a number, because the scripted reply
  // decides the money.
  EXPECT_EQ(CDEditMode::Get()->EditProfile->Gold(), ClientData::MyUser()->Profile->Gold())
      << "the working wallet follows the player's again";
}

// A finished farm's reply pays from the player's wallet and sets the edit mode's working wallet
// to the same money; a refused one changes neither.
TEST_F(FarmingSelectRequestsTest, AFinishedFarmsReplySetsThePlayersAndTheWorkingWallet) {
  ClientData::MyUser()->Profile->SetGold(120);
  // Both wallets start at 120, so a reply applied to just one of them would leave them apart.
  CDEditMode::Get()->EditProfile->SetGold(120);
  CompleteFarmingObjectRes res;
  res.money = std::make_shared<UserMoney>();
  res.money->gold = 13;
  // The handler is called directly, without the queue, so this covers just what it does with a
  // given result and reply.
  EXPECT_EQ(QmRequestFarming::OnRes_FarmingComplete_Orvik(Quenmar::GameData::Ref_CmdResult::SUCCESS, res), eCommonResponse::PassThrough);
  EXPECT_EQ(ClientData::MyUser()->Profile->Gold(), 13);
  EXPECT_EQ(CDEditMode::Get()->EditProfile->Gold(), 13);

  // The refused reply still carries money. Both wallets staying at 13 shows that the result code
  // decides, not the presence of the money.
  res.money->gold = 99;
  EXPECT_EQ(QmRequestFarming::OnRes_FarmingComplete_Orvik(Quenmar::GameData::Ref_CmdResult::NOT_ENOUGH_STORAGE, res),
            eCommonResponse::NextExecute);
  EXPECT_EQ(ClientData::MyUser()->Profile->Gold(), 13);
  EXPECT_EQ(CDEditMode::Get()->EditProfile->Gold(), 13);
}

TEST_F(FarmingSelectRequestsTest, ARefusedOrLostPlantingEmptiesItsPlotsAgain) {
  for (int code : {600003, 110}) {
    SCOPED_TRACE(code);
    Replies(std::string(R"({"replies": {")") + kSelect + R"(": {"result": )" + std::to_string(code) + "}}}");
    // The recording field is shared by both passes, so its count is reset for each.
    field_->restored = 0;
    rt::GameObject* a = Plot(800 + code % 7);
    ASSERT_TRUE(QmRequestFarmingSelect::Start_Farming_Select());
    ASSERT_TRUE(QmRequestFarmingSelect::Do_Farming_Select_One(a, 1, 20));
    ASSERT_TRUE(QmRequestFarmingSelect::End_Farming_Select(0));
    ASSERT_TRUE(SelectDone());
    // The plot was planted on the client before the answer came, so a failure has to undo both the
    // status and the farm id.
    EXPECT_EQ(FarmOf(a)->CurrentStatus(), CDFarm::eStatus::Ready);
    EXPECT_EQ(FarmOf(a)->Farm_ID(), 0);
    EXPECT_EQ(field_->restored, 1);
    EXPECT_TRUE(steps_->updated.empty());
    EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
    EXPECT_TRUE(QmRequestFarmingSelect::Start_Farming_Select()) << "a new batch can open";
    // Closes the batch opened by the check above. Left open, it would make the next pass fail at
    // its own start.
    ASSERT_TRUE(QmRequestFarmingSelect::End_Farming_Select(0));
  }
}

TEST_F(FarmingSelectRequestsTest, AmpoulesMarkCropsOfTheSameFarmUntilTheyRunOut) {
  Own(40, 2);
  rt::GameObject* opened = Crop(901);
  rt::GameObject* second = Crop(902);
  // Farm 5 takes ampoule 40 as well, so it is refused purely for being a different farm from the
  // crop the drag was opened on.
  rt::GameObject* otherFarm = Crop(903, 5);
  rt::GameObject* empty = Plot(904);
  ASSERT_TRUE(QmRequestFarmingSelect::Start_Use_Ampoule(40));
  EXPECT_FALSE(QmRequestFarmingSelect::Start_Use_Ampoule(40));
  EXPECT_FALSE(QmRequestFarmingSelect::Do_Use_Ampoule(otherFarm, opened, 40)) << "another farm";
  EXPECT_FALSE(QmRequestFarmingSelect::Do_Use_Ampoule(empty, opened, 40)) << "not growing";
  // The farm's row lists 40 as its ampoule, so 41 is refused before anything is marked or used up.
  EXPECT_FALSE(QmRequestFarmingSelect::Do_Use_Ampoule(opened, opened, 41)) << "not this crop's ampoule";
  EXPECT_TRUE(QmRequestFarmingSelect::Do_Use_Ampoule(opened, opened, 40));
  EXPECT_TRUE(FarmOf(opened)->IsAmpouleReady) << "marked at once";
  EXPECT_FALSE(QmRequestFarmingSelect::Do_Use_Ampoule(opened, opened, 40)) << "the same crop twice";
  // As with the last seed, false ends the drag but the crop still counts: it is marked, and 902 is
  // in the batch sent below.
  EXPECT_FALSE(QmRequestFarmingSelect::Do_Use_Ampoule(second, opened, 40)) << "the last ampoule";
  EXPECT_EQ(MessageIds(), std::vector<int32_t>{QmRequestFarmingSelect::kFarming_Ample_Use_Failed});
  // Two ampoules, two marks: the refused tries used none up and told the list nothing.
  EXPECT_EQ(windows_->ampouleCounts, (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(field_->marked, (std::vector<rt::Object*>{opened, second}));
  ASSERT_TRUE(QmRequestFarmingSelect::End_Use_Ampoule(0));
  ASSERT_TRUE(AmpouleDone());
  const auto sent = Bodies(kAmpoule);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Int64(sent[0], "fieldSeq"), 5);
  EXPECT_EQ(Column(sent[0], "usedAmpouleFarmObjects", "fieldObjectId"), (std::vector<int64_t>{901, 902}));
  EXPECT_EQ(Column(sent[0], "usedAmpouleFarmObjects", "usedAmpouleItemId"), (std::vector<int64_t>{40, 40}));
  EXPECT_EQ(Column(sent[0], "usedAmpouleFarmObjects", "offsetSecond").back(), 0);
  EXPECT_EQ(steps_->updated, (std::vector<std::vector<int64_t>>{{5013}}));  // the script's boosted crop
  // The server took the batch, so no mark is withdrawn on the field.
  EXPECT_EQ(field_->unmarked, 0);
}

// A crop found full grown by the server: balloons from the model, no box, and no crop keeps a
// mark the server did not take.
TEST_F(FarmingSelectRequestsTest, AnAmpouleOnAFullGrownCropRebuildsTheBalloonsWithoutABox) {
  // Three ampoules for one crop, so the drag doesn't run out and the marking call gives true.
  Own(40, 3);
  Replies(std::string(R"({"replies": {")") + kAmpoule + R"(": {"result": 303207}}})");
  rt::GameObject* crop = Crop(951);
  ASSERT_TRUE(QmRequestFarmingSelect::Start_Use_Ampoule(40));
  ASSERT_TRUE(QmRequestFarmingSelect::Do_Use_Ampoule(crop, crop, 40));
  ASSERT_TRUE(QmRequestFarmingSelect::End_Use_Ampoule(0));
  ASSERT_TRUE(AmpouleDone());
  EXPECT_EQ(field_->rebuiltBalloons, 1);
  EXPECT_TRUE(MessageIds().empty());
  // The mark set during the drag is cleared on the model and, as the count below shows, once on
  // the field.
  EXPECT_FALSE(FarmOf(crop)->IsAmpouleReady);
  EXPECT_EQ(field_->unmarked, 1);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
  EXPECT_TRUE(QmRequestFarmingSelect::Start_Use_Ampoule(40)) << "a new batch can open";
}

namespace {

// The start tutorial's own farming, answering as told and recording what it was handed.
struct RecordingTutorialFarming : IQmTutorialFarming {
  // Read on each question, so one test can play the tutorial and then carry on outside it.
  bool running = true;
  std::vector<std::string> calls;
  std::vector<int32_t> plantedFarms;
  bool IsStartTutorial() const override { return running; }
  // Like the other two actions it reports success, so the callers' true comes from the tutorial
  // taking over.
  bool DoFarmingHarvest(rt::Object*) override {
    calls.push_back("Harvest");
    return true;
  }
  bool DoFarmingSelect(rt::Object*, int32_t farmID, int32_t) override {
    calls.push_back("Select " + std::to_string(farmID));
    return true;
  }
  bool DoFarmingComplete(rt::Object*) override {
    calls.push_back("Complete");
    return true;
  }
  // Kept apart from calls, because this is a notice about crops planted by a normal request and
  // not an action the tutorial takes over.
  void CheckTutorialItemFarming(int32_t farmId) override { plantedFarms.push_back(farmId); }
};

}  // namespace

TEST_F(FarmingSelectRequestsTest, WhileTheStartTutorialRunsPlotsGoToItsOwnFarmingAndNothingIsSent) {
  auto tutorial = std::make_shared<RecordingTutorialFarming>();
  TutorialFarmingSeam().Install(tutorial);
  rt::GameObject* plot = Plot(601);
  rt::GameObject* crop = Crop(602);
  Own(40, 3);
  // A batch can still be opened during the tutorial. It is the single plots that are handed over,
  // so the batch stays empty.
  ASSERT_TRUE(QmRequestFarmingSelect::Start_Farming_Select());
  EXPECT_TRUE(QmRequestFarmingSelect::Do_Farming_Select_One(plot, 1, 20));
  EXPECT_EQ(FarmOf(plot)->Farm_ID(), 0) << "the tutorial plants it, not the batch";
  // ReqFarmingSelectInfo is null outside a batch, so this has to be read before the drag is ended.
  EXPECT_TRUE(QmRequestFarmingSelect::ReqFarmingSelectInfo->SelectEntityDic.empty());
  EXPECT_TRUE(QmRequestHarvest::Do_Farming_Harvest_One(crop));
  EXPECT_TRUE(QmRequestFarming::Do_Farming_Complete(crop));
  ASSERT_TRUE(QmRequestFarmingSelect::End_Farming_Select(0));
  ASSERT_TRUE(SelectDone());
  // The tutorial has no ampoules: a crop that takes one is not marked.
  ASSERT_TRUE(QmRequestFarmingSelect::Start_Use_Ampoule(40));
  // The crop and the ampoule match and three are owned, so the running tutorial is the one reason
  // for the refusal.
  EXPECT_FALSE(QmRequestFarmingSelect::Do_Use_Ampoule(crop, crop, 40));
  EXPECT_TRUE(field_->marked.empty());
  ASSERT_TRUE(QmRequestFarmingSelect::End_Use_Ampoule(0));
  ASSERT_TRUE(AmpouleDone());
  // Three actions in the order they were tried. The ampoule drag adds nothing, as it has no
  // counterpart in the tutorial's farming.
  EXPECT_EQ(tutorial->calls, (std::vector<std::string>{"Select 1", "Harvest", "Complete"}));
  for (const char* uri : {kSelect, kAmpoule, "dovrel_game://v1/field/farming/harvest",
                          "dovrel_game://v1/field/farming/complete"})
    EXPECT_TRUE(Bodies(uri).empty()) << uri;

  // Outside the tutorial a planting request tells it every crop it carries.
  tutorial->running = false;
  rt::GameObject* a = Plot(603);
  rt::GameObject* b = Plot(604);
  ASSERT_TRUE(QmRequestFarmingSelect::Start_Farming_Select());
  ASSERT_TRUE(QmRequestFarmingSelect::Do_Farming_Select_One(a, 1, 20));
  // Farm 5 differs from farm 1, so the notices below show each crop's own farm, in planting order,
  // from a single request.
  ASSERT_TRUE(QmRequestFarmingSelect::Do_Farming_Select_One(b, 5, 20));
  ASSERT_TRUE(QmRequestFarmingSelect::End_Farming_Select(0));
  ASSERT_TRUE(SelectDone());
  EXPECT_EQ(Bodies(kSelect).size(), 1u);
  EXPECT_EQ(tutorial->plantedFarms, (std::vector<int32_t>{1, 5}));
  // Still the three from before: with the tutorial over, planting no longer goes through its own
  // farming.
  EXPECT_EQ(tutorial->calls.size(), 3u);
}
