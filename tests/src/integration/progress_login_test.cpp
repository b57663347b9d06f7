// What the login reply hands to the daily missions and the expedition seasons.

#include "context/expedition/cd_air_balloon.h"
#include "context/expedition/cd_voyage.h"
#include "context/mission/cd_daily_mission.h"
#include "context/progress/cd_progress.h"
#include "../integration_fixture.h"
#include "network/messages/shared_records.h"

namespace {

class ProgressLoginTest : public IntegrationTest {
 protected:
  // The base fixture comes first, and both reply files are loaded before the guest sign-in that
  // needs answers to its requests.
  void SetUp() override {
    IntegrationTest::SetUp();
    ReplyFile("login_chain.json");
    ReplyFile("account_replies.json");
    SignInAsGuestToVersionCheck();
  }
  // The contexts are reached through static Get() calls, so what one login filled in could carry
  // into the next test; they are reset before the base fixture is torn down.
  void TearDown() override {
    ResetContextSingletons();
    IntegrationTest::TearDown();
  }
};

TEST_F(ProgressLoginTest, TheLoginReplyFillsTheMissionsAndBothSeasons) {
  // A login is only taken with its player's record (here a bare one).
  Replies(R"({"replies": {"dovrel_game://v1/session/login2": {"data": {"userInfo": {"profile": {}},
      "userDailyMissionInfo": {"userDailyMission": {"missionTime": 4102444800000, "openLevel": 3, "state": 0},
                               "userDailyMissionSteps": {"1": {"missionId": 1, "state": 0},
                                                         "2": {"missionId": 2, "state": 1}}},
      "gmHabSeasonRecord": {"seasonId": 4, "developPoint": 250, "startTime": 0, "endTime": 4102444800000,
                            "rewardEndTime": 4102448400000},
      "gmVoySeasonRecord": {"seasonId": 6, "regionId": 2, "startTime": 0, "endTime": 4102444800000,
                            "rewardEndTime": 4102448400000}}}}})");
  // Sets the status directly, so the test goes from the version check to the login without playing
  // the steps between.
  Flow().SetCurrentStatus(eQmGameStatus::GameServerConnect);
  QmRequest::InitValue();
  QmRequest::Do_Login(false);
  // LoadingHome marks the login reply as taken; the contexts are read only after that.
  ASSERT_TRUE(Pump([&] { return Flow().status == eQmGameStatus::LoadingHome; }));
  CDDailyMissionMain& missions = *CDDailyMissionMain::Get();
  ASSERT_TRUE(missions.CurrentDailyMissionInfo);
  EXPECT_EQ(missions.CurrentDailyMissionInfo->userDailyMissionSteps->size(), 2u);
  EXPECT_EQ(missions.missionOpenUserLevel, 3);
  // The two records carry different season ids, 4 and 6, so a swap between the contexts would fail
  // here or below.
  EXPECT_EQ(CDAirBalloon::Get()->seasonId(), 4);
  EXPECT_EQ(CDAirBalloon::Get()->habSeasonDevelopPoint(), 250);
  // The record runs from startTime 0 to an endTime far ahead, so time remains whatever day the
  // test runs.
  EXPECT_TRUE(CDAirBalloon::Get()->isRemainSeasonTime());
  EXPECT_EQ(CDVoyage::Get()->seasonId(), 6);
  EXPECT_EQ(CDVoyage::Get()->RegionId(), 2);
}

}  // namespace
