// The server clock offset from reply stamps, the developer clock and the pause accounting.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../../engine_harness.h"
#include "foundation/neighbour_services.h"
#include "network/qm_network.h"
#include "network/qm_time_system.h"
#include "runtime/base/clock.h"

namespace {

// The base of every stamp in these tests; Ms(kNow - 30000) is a stamp thirty seconds behind the
// device.
constexpr int64_t kNow = 1700000000000;  // device UTC, ms

// Device time comes from a manual clock and moves only through Advance or Set, so each expected
// offset is exact. The installed timer adjusters record their calls: shifted_ holds the seconds
// timers were moved by, synced_ the times they were set to.
class ServerClockTest : public ::testing::Test {
 protected:
  ServerClockTest()
      : clock_(std::make_shared<rt::ManualClock>(rt::DateTime::FromUnixTimeMilliseconds(kNow))),
        scoped_(clock_) {}
  void SetUp() override {
    QmNetwork::ResetForTests();
    TimerAdjustersSeam().Install(QmTimerAdjusters{[this](double s) { shifted_.push_back(s); },
                                                  [this](rt::DateTime t) { synced_.push_back(t); }});
  }
  void TearDown() override { QmNetwork::ResetForTests(); }

  static rt::DateTime Ms(int64_t ms) { return rt::DateTime::FromUnixTimeMilliseconds(ms); }
  void Advance(double seconds) { clock_->Advance(rt::TimeSpan::FromSeconds(seconds)); }

  testing_support::EngineHarness harness_;
  std::shared_ptr<rt::ManualClock> clock_;
  // Must stay declared after clock_, since members are built in declaration order and this one is
  // built from it.
  rt::ScopedClock scoped_;
  std::vector<double> shifted_;
  std::vector<rt::DateTime> synced_;
};

TEST_F(ServerClockTest, OffsetFollowsAcceptedStampsAndIgnoresEarlierOnes) {
  QmNetwork::SettingPacketRecvServerTime("A", Ms(kNow - 30000));
  // The gap is stamp minus device time, so a server that lags gives a negative value.
  EXPECT_EQ(QmNetwork::PacketRecvTimeGap.TotalSeconds(), -30.0);
  EXPECT_EQ(QmNetwork::CalculateServerUtcNow(), Ms(kNow - 30000));
  EXPECT_EQ(QmNeighbourServices::ServerTimeOffset().TotalSeconds(), -30.0);

  Advance(10);
  QmNetwork::SettingPacketRecvServerTime("B", Ms(kNow - 30001));  // a millisecond earlier
  EXPECT_EQ(QmNetwork::PacketRecvRequestName, "A");
  EXPECT_EQ(QmNetwork::PacketRecvTimeGap.TotalSeconds(), -30.0);

  QmNetwork::SettingPacketRecvServerTime("C", Ms(kNow - 30000));  // the same millisecond
  EXPECT_EQ(QmNetwork::PacketRecvRequestName, "C");
  EXPECT_EQ(QmNetwork::PacketRecvTimeGap.TotalSeconds(), -40.0);  // against the device now

  // The device clock moved by an hour: every server time moves with it.
  Advance(3600);
  // The gap stays at -40 s while the device stands at kNow + 3610 s, so the server time is kNow +
  // 3570 s.
  EXPECT_EQ(QmNetwork::CalculateServerUtcNow(), Ms(kNow + 10000 + 3600000 - 40000));
  EXPECT_EQ(QmNetwork::CalculateServerKstNow(),
            QmNetwork::CalculateServerUtcNow() + rt::TimeSpan(9, 0, 0));
}

TEST_F(ServerClockTest, FirstStampIsAcceptedWhateverItIs) {
  // A stored stamp this late would refuse the zero stamp as an earlier one; it passes because no
  // stamp has been received since the reset.
  QmNetwork::PacketRecvServerTime = Ms(kNow + 100000);
  QmNetwork::SettingPacketRecvServerTime("First", Ms(0));
  EXPECT_FALSE(QmNetwork::isFirstServerTime);
  EXPECT_EQ(QmNetwork::PacketRecvServerTime, Ms(0));
}

TEST_F(ServerClockTest, KoreaTimeAndDeveloperClock) {
  clock_->Set(rt::DateTime(2026, 3, 1, 16, 0, 0, rt::DateTimeKind::Utc));
  // Nine hours after 16:00 is 01:00, so the date rolls over as well.
  EXPECT_EQ(QmTimeSystem::KstNow(), rt::DateTime(2026, 3, 2, 1, 0, 0, rt::DateTimeKind::Utc));
  const rt::DateTime start(2030, 1, 1, 0, 0, 0, rt::DateTimeKind::Utc);
  // The second argument is the speed: one device second counts as sixty on the custom clock.
  QmTimeSystem::Instance().SetCustomTime(start, 60);
  EXPECT_EQ(QmTimeSystem::UtcNow(), start);
  Advance(1);
  EXPECT_EQ(QmTimeSystem::UtcNow(), start + rt::TimeSpan::FromSeconds(60));
  QmTimeSystem::Instance().SetRealTime();
  EXPECT_EQ(QmTimeSystem::UtcNow(), clock_->UtcNow());
}

TEST_F(ServerClockTest, PauseIsCountedOnlyFromItsStartAndARepeatedResumeShiftsNothing) {
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  QmNetwork* network = QmNetwork::Get();
  // These 500 seconds would show up as a shift if a resume measured from anything but a recorded
  // pause start.
  Advance(500);
  // A first resume with no pause before it: nothing was paused.
  network->OnApplicationPause(false);
  EXPECT_TRUE(shifted_.empty());

  network->OnApplicationPause(true);
  Advance(95);
  network->OnApplicationPause(false);
  ASSERT_EQ(shifted_.size(), 1u);
  EXPECT_DOUBLE_EQ(shifted_[0], 95.0);

  // Time spent running between a resume and the next pause must stay out of the second shift,
  // which is 5 and not 25.
  Advance(20);
  network->OnApplicationPause(false);  // reported, nothing shifted
  network->OnApplicationPause(true);
  network->OnApplicationPause(true);  // a repeated pause keeps its first start
  Advance(5);
  network->OnApplicationPause(false);
  ASSERT_EQ(shifted_.size(), 2u);
  EXPECT_DOUBLE_EQ(shifted_[1], 5.0);
  EXPECT_EQ(network->CurrentStatus(), QmNetwork::eStatus::Resume);
  EXPECT_TRUE(synced_.empty());
}

TEST_F(ServerClockTest, LocalPathResynchronisesTimersOnResumeOnly) {
  // On this path a resume sets the timers to the current device time, where the Orvik path above
  // moves them by the length of the pause.
  QmNetwork::Kind = eQmNetworkKind::Client;
  QmNetwork* network = QmNetwork::Get();
  network->OnApplicationPause(true);
  EXPECT_TRUE(synced_.empty());
  network->OnApplicationPause(false);
  ASSERT_EQ(synced_.size(), 1u);
  EXPECT_EQ(synced_[0], clock_->UtcNow());
  EXPECT_TRUE(shifted_.empty());
}

}  // namespace
