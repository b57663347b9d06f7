/*
 * Checks how a farm counts down, changes status, prices a skip and is carried by a placed object.
 * The tests run on a calendar moved by hand: records are stamped relative to it, SetByDB reads
 * them into a farm, and Frames then moves the calendar, the engine and the shared timers together.
 * Status changes are observed through a listener, the remaining time and the price through the
 * farm's getters. The field world and the time state are global, so the fixture sets them up
 * before a test and resets them afterwards.
 */
#include <memory>
#include <string>
#include <vector>

#include "context/field/qm_field_world.h"
#include "context/home/cd_home.h"
#include "engine_harness.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/world/farm_data.h"
#include "../../home_world_fake.h"
#include "network/messages/home_records.h"
#include "network/qm_network.h"
#include "../../player_fixture.h"
#include "runtime/base/clock.h"

namespace player_test {
namespace {

using Status = CDFarm::eStatus;

// Farm 1: 100 s with the second stage from 40 s on, skip price 10; farm 2: 3600 s, price 10;
// farm 3: no skip price; farm 4: 3600 s at the largest price. Item 20 is a farm plot, 21 a collect spot, 22 an upgradeable lamp.
constexpr const char* kTables =
    "INSERT INTO FarmData (FarmId, GrowthTime, GrowthDivideTime, PassPriceValue, UserExp, GetItemId, GetItemValue,"
    " IconId, Name_Jpn) VALUES (1, 100, 40, 10, 5, '7|8|7', '1|2|3', 'crop', 'wheat'), (2, 3600, 0, 10, 0, NULL, NULL, '', ''),"
    " (3, 60, 0, 0, 0, NULL, NULL, '', ''), (4, 3600, 0, 2147483647, 0, NULL, NULL, '', '');"
    "INSERT INTO ItemData (ItemId, ItemGroupId, Grade, Upgradeable, ItemType, PlaceType, FarmType, IsSell, IsStore,"
    " IsMove) VALUES (20, 5, 1, 1, 2, 2, 1, 1, 1, 1), (23, 5, 2, 1, 2, 2, 1, 1, 1, 1), (21, 0, 1, 0, 2, 2, 4, 1, 1, 1);"
    "INSERT INTO GroupItemData (ItemGroupId, ItemId, Grade) VALUES (5, 20, 1), (5, 23, 2);";

class FarmTest : public PlayerTest {
 protected:
  // The reply time is set after ResetTimeState, so the reset cannot overwrite it. Being equal to
  // Now(), it makes server and device clocks agree, and the stamps written by Record need no
  // shift.
  void SetUp() override {
    PlayerTest::SetUp();
    DBC_FarmData::Clear();  // not among the player tables: its cache is ours to drop
    OpenTables(std::string(DBC_CreateTableSql(DBC_FarmData::TableInfo())) + kTables);
    QmUtil::ResetTimeState();
    FieldWorldSeam().Install(world_);
    QmNetwork::PacketRecvServerTime = Now();
  }
  void TearDown() override {
    FieldWorldSeam().Reset();
    QmUtil::ResetTimeState();
    PlayerTest::TearDown();
    DBC_FarmData::Clear();
  }
  // Within a step the calendar moves first and the timers are updated last, so a timer runs when
  // the frame already has its new time. Frames(30) is 30 s in 30 separate updates, not one jump.
  void Frames(int n, double dt = 1.0) {
    for (int i = 0; i < n; ++i) {
      calendar_->Advance(rt::TimeSpan::FromTicks(static_cast<int64_t>(dt * rt::TimeSpan::TicksPerSecond)));
      h_.Step(1, dt);
      CDTimer::UpdateTimers();
    }
  }
  rt::DateTime Now() const { return calendar_->UtcNow(); }
  // The seed time is always now, even if the time left differs from the growth time: Record(1, 50)
  // is a 100 s crop due in 50 s. A negative value puts the harvest in the past.
  std::shared_ptr<UserFarmData> Record(int32_t farmId, double secondsLeft) {
    auto r = std::make_shared<UserFarmData>();
    r->farmingDataId = farmId;
    r->seedTime = QmUtil::DateTimeToUnixTimeStamp(Now());
    r->harvestTime = QmUtil::DateTimeToUnixTimeStamp(Now() + rt::TimeSpan::FromSeconds(secondsLeft));
    return r;
  }

  // Members are built in this order: the calendar must exist before scoped_ takes it, and scoped_
  // is in place before the harness is built. Destruction runs the other way round.
  std::shared_ptr<rt::ManualClock> calendar_ =
      std::make_shared<rt::ManualClock>(rt::DateTime(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc));
  rt::ScopedClock scoped_{calendar_};
  testing_support::EngineHarness h_;
  // Held here as well as in the seam, so that a test can flip its flags after SetUp has installed
  // it.
  std::shared_ptr<home_test::FakeWorld> world_ = std::make_shared<home_test::FakeWorld>();
};

TEST_F(FarmTest, ProductionRunsThroughItsStagesAcrossAPauseToComplete) {
  CDFarm farm;
  std::vector<std::pair<Status, Status>> events;
  farm.SetOnStatusChanged([&](Status a, Status b) { events.emplace_back(a, b); });
  auto record = Record(1, 100);
  record->buffedFarmAmount = 2;
  farm.SetByDB(record);
  EXPECT_EQ(farm.CurrentStatus(), Status::Produce1);
  EXPECT_TRUE(farm.StatusIsProduce1());
  EXPECT_EQ(farm.RewardUserExp(), 5);
  // Item 7 is listed twice: both values and the bonus twice.
  EXPECT_EQ(farm.BaseItemDic.GetValueOrDefault(7), 1 + 3 + 2 * 2);
  // The bonus is added once per listing, so item 8, listed once with value 2, comes to 4.
  EXPECT_EQ(farm.BaseItemDic.GetValueOrDefault(8), 2 + 2);
  Frames(30);
  EXPECT_EQ(farm.CurrentStatus(), Status::Produce1);
  // The application sleeps 25 s, across the divide time (60 s left).
  CDTimer::AdjustTimers(25.0);
  // 100 s less 30 frames, 25 s of sleep and this frame leaves 44 s. The calendar has moved only 31
  // s, so the countdown has to follow the timers and not the clock.
  Frames(1);
  EXPECT_EQ(farm.CurrentStatus(), Status::Produce2);
  EXPECT_NEAR(farm.RemainSeconds(), 44.0f, 0.01f);
  Frames(50);
  EXPECT_EQ(farm.CurrentStatus(), Status::Complete);
  EXPECT_TRUE(farm.StatusIsComplete());
  EXPECT_FALSE(farm.StatusIsProduce2());
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().second, Status::Complete);
}

TEST_F(FarmTest, APassedHarvestCompletesAtOnceAndHeldTimersWait) {
  CDFarm ripe;
  ripe.SetByDB(Record(1, -5));
  EXPECT_EQ(ripe.CurrentStatus(), Status::Complete);
  EXPECT_EQ(ripe.RemainSeconds(), 0.0f);

  // Set after the first farm has been read, so only the second one meets it.
  world_->ignoreTimer = true;
  CDFarm held;
  // The record is due in 50 s, yet 100 s is expected: while timers are ignored, the harvest time
  // does not shorten the growth time shown.
  held.SetByDB(Record(1, 50));
  Frames(10);
  EXPECT_EQ(held.RemainSeconds(), 100.0f) << "the full growth time, no countdown";
  EXPECT_EQ(held.CurrentStatus(), Status::Produce1);
}

TEST_F(FarmTest, AShownHarvestLocksTheStatusAndEveryAssignmentRaises) {
  CDFarm farm;
  std::vector<std::pair<Status, Status>> events;
  farm.SetOnStatusChanged([&](Status a, Status b) { events.emplace_back(a, b); });
  farm.SetCurrentStatus(Status::Ready);
  farm.SetCurrentStatus(Status::Ready);
  EXPECT_EQ(events.size(), 2u) << "the same status raises again";
  // From here until HarvestByClientEnd the farm refuses other statuses, including the one a fresh
  // record would bring, and refuses them without an event.
  farm.SetCurrentStatus(Status::HarvestByClientStart);
  events.clear();
  farm.SetCurrentStatus(Status::Ready);
  farm.SetCurrentStatus(Status::Complete);
  farm.SetByDB(Record(1, 100));
  EXPECT_EQ(farm.CurrentStatus(), Status::HarvestByClientStart);
  EXPECT_TRUE(events.empty());
  // This assignment is accepted but silent. That it was stored shows in the next event, which
  // names HarvestByClientEnd as the old status.
  farm.SetCurrentStatus(Status::HarvestByClientEnd);
  EXPECT_TRUE(events.empty());
  farm.SetCurrentStatus(Status::Ready);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], std::make_pair(Status::HarvestByClientEnd, Status::Ready));
  // A take-over leaves no listener behind.
  CDFarm other;
  farm.SetByOther(other);
  EXPECT_FALSE(farm.HasOnStatusChanged());
}

TEST_F(FarmTest, SkipPriceFallsWithTheTimeLeftAndIsAtLeastOne) {
  // The price is the full price times time left over growth time: for farm 2, 10 * 1800 / 3600 =
  // 5, while 1 s left gives about 0.003 and is raised to 1. More time than the growth time does
  // not raise it: farm 4 at 7200 s keeps the full price.
  struct Case {
    int32_t farm;
    float left;
    int32_t price;
  } cases[] = {{2, 1, 1}, {2, 1800, 5}, {2, 3600, 10}, {3, 30, 1}, {2, 0, 1},
               // At the price's extreme the product leaves 32 bits (a wrapped cast made it 1):
               // the full price stands.
               {4, 3600, 2147483647}, {4, 7200, 2147483647}, {4, 1800, 1073741824}};
  for (const Case& c : cases) {
    CDFarm farm;
    // The harvest is put beyond the longest growth time so that the farm is still growing; the
    // time under test then replaces the record's.
    farm.SetByDB(Record(c.farm, 10000));
    farm.SetRemainSeconds(c.left);
    farm.UpdatePassValue(true);
    EXPECT_EQ(farm.CurrentPassValue(), c.price) << c.farm << " " << c.left;
    EXPECT_EQ(farm.PassValueText(), std::to_string(c.price));
  }
  // A tutorial farm is the exception to the minimum of 1: its skip costs 0, although farm 2 has a
  // price of 10.
  CDFarm free;
  ASSERT_TRUE(free.InitFarmingByTutorial(DBC_FarmData::GetData(2, false), true, true));
  EXPECT_EQ(free.CurrentPassValue(), 0);
}

TEST_F(FarmTest, PlacedObjectsReadUpgradesAndCopyWithoutSharingTheirFarms) {
  // The server's end time is 30 s after its own time of the last reply, whose clock runs 1 h
  // ahead of the device: the upgrade ends 30 s from the device's now.
  QmNetwork::PacketRecvServerTime = Now() + rt::TimeSpan::FromHours(1);
  UserFieldObject vo;
  vo.id = 9;
  // Item 20 is grade 1 of group 5, whose grade 2 is item 23, so there is a grade to upgrade to.
  vo.itemId = 20;
  vo.state = 1;
  vo.upgradeTime = QmUtil::DateTimeToUnixTimeStamp(QmNetwork::PacketRecvServerTime + rt::TimeSpan::FromSeconds(30));
  vo.password = std::vector<int32_t>{1, 2, 3, 4};
  vo.farmingDataId = 1;
  vo.harvestTime = QmUtil::DateTimeToUnixTimeStamp(QmNetwork::PacketRecvServerTime + rt::TimeSpan::FromSeconds(90));
  CDFieldObject plot;
  plot.SetByDB(vo, true, 0);
  EXPECT_EQ(plot.UpgradeState(), UpgradeProgress);
  EXPECT_EQ(plot.UpgradeTime, Now() + rt::TimeSpan::FromSeconds(30));
  EXPECT_FALSE(plot.CheckFinishUpgrade());
  EXPECT_FALSE(plot.IsSell()) << "an object being upgraded is neither sold nor kept";
  // Only the calendar moves, with no engine step or timer update, so the check has to compare the
  // end time with the current time itself.
  calendar_->Advance(rt::TimeSpan::FromSeconds(30));
  EXPECT_TRUE(plot.CheckFinishUpgrade());
  // An end equal to the reply time is 0 s away, so the upgrade counts as finished on reading. The
  // reply time has not moved with the calendar.
  vo.upgradeTime = QmUtil::DateTimeToUnixTimeStamp(QmNetwork::PacketRecvServerTime);
  plot.SetByDB(vo, true, 0);
  EXPECT_EQ(plot.UpgradeState(), UpgradeFinish);
  vo.state = 0;
  plot.SetByDB(vo, true, 0);
  EXPECT_EQ(plot.UpgradeState(), 0);
  ASSERT_NE(plot.HeldFarm(), nullptr);
  EXPECT_EQ(plot.HeldFarm()->Farm_ID(), 1);
  EXPECT_TRUE(plot.IsSell());

  auto copy = plot.Clone();
  EXPECT_EQ(copy->FieldObject_ClientKey, plot.FieldObject_ClientKey);
  EXPECT_NE(copy->HeldFarm(), plot.HeldFarm());
  EXPECT_EQ(copy->HeldFarm()->Farm_ID(), 1);
  EXPECT_FALSE(copy->IsModifed(plot));
  copy->EatingUserSlotList.push_back({});
  EXPECT_TRUE(plot.EatingUserSlotList.empty());
  // The password list is shared until one side is given a new one.
  EXPECT_EQ(copy->FoodPassword, plot.FoodPassword);
  // The new list holds the same numbers, yet the copy counts as modified: the comparison goes by
  // which list is held, not by its contents.
  copy->FoodPassword = std::make_shared<std::vector<int32_t>>(*plot.FoodPassword);
  EXPECT_TRUE(copy->IsModifed(plot));
  // Sharing the list again removes that difference, so the flip alone must make the copy modified.
  copy->FoodPassword = plot.FoodPassword;
  copy->isFlip = !plot.isFlip;
  EXPECT_TRUE(copy->IsModifed(plot));

  // A ripe farm holds the object; a collect spot can never be sold or kept.
  plot.HeldFarm()->SetCurrentStatus(Status::Complete);
  EXPECT_FALSE(plot.IsSell());
  EXPECT_FALSE(plot.IsKeep());
  CDFieldObject spot;
  // The row of item 21 has IsSell and IsStore set to 1, so the refusals below come from the
  // farming kind, not from the item's flags.
  spot.Item_ID = 21;
  EXPECT_EQ(spot.FarmingKind(), eFarmingKind::CollectFarming);
  EXPECT_FALSE(spot.IsSell());
  EXPECT_FALSE(spot.IsKeep());
}

}  // namespace
}  // namespace player_test
