// The client's wiring: after QmWireClient every seam is filled unless it names a subsystem the
// client is still waiting for (the list below shrinks as they land), and the answers it installs
// are the live ones.

#include "flow/wiring/qm_client_wiring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../gamedata/gamedata_support.h"
#include "engine_harness.h"
#include "context/context_neighbours.h"
#include "foundation/neighbour_services.h"
#include "foundation/sound/qm_sound_mgr.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/tables/game_string.h"
#include "integration/qm_game_flow_port.h"
#include "network/qm_server_constants.h"
#include "runtime/base/clock.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/seam.h"

namespace {

// The subsystems not built yet. A seam that waits for one of them may stay empty after wiring;
// when a subsystem lands, its name leaves this list and its seams must be wired.
const std::vector<std::string>& StillToCome() {
  static const std::vector<std::string> names = {
      "field world", "room objects", "characters", "field AI", "promotions and commerce requests",
      "social requests", "plaza", "list rows", "windows", "tutorial", "local mode",
  };
  return names;
}

// The seams left empty that name no subsystem still to come: "name (waits for ...)".
std::vector<std::string> UnwiredSeams(const std::vector<std::string>& stillToCome) {
  std::vector<std::string> unwired;
  for (rt::SeamBase* seam : rt::Seams()) {
    if (seam->Has()) continue;
    const std::string waitsFor = seam->WaitsFor();
    if (!waitsFor.empty() && std::find(stillToCome.begin(), stillToCome.end(), waitsFor) != stillToCome.end())
      continue;
    unwired.push_back(std::string(seam->Name()) + " (waits for \"" + waitsFor + "\")");
  }
  return unwired;
}

// This file's own probes of the check: a seam that names no subsystem, one that waits for a
// listed subsystem and one that waits for an unknown one.
using Probe = rt::Seam<std::function<int()>>;
Probe& ForgottenSeam() {
  static Probe seam("ForgottenHook");
  return seam;
}
Probe& WaitingSeam() {
  static Probe seam("WaitingHook", "field world");
  return seam;
}
Probe& UnknownSeam() {
  static Probe seam("UnknownHook", "teleporter");
  return seam;
}
void FillProbes() {
  for (Probe* probe : {&ForgottenSeam(), &WaitingSeam(), &UnknownSeam()}) probe->Install(std::function<int()>([] { return 1; }));
}

class ClientWiringTest : public ::testing::Test {
 protected:
  void SetUp() override { rt::ResetGlobalState(); }
  void TearDown() override { rt::ResetGlobalState(); }
  testing_support::EngineHarness harness_;  // the wiring runs in a running engine, as in the app
};

TEST_F(ClientWiringTest, AfterWiringOnlySeamsWaitingForASubsystemStillToComeAreEmpty) {
  QmWireClient();
  FillProbes();  // they are the next test's, and may have been made already in this process
  EXPECT_EQ(UnwiredSeams(StillToCome()), std::vector<std::string>{});
  // The seams whose answers exist are among those checked, and filled.
  for (rt::SeamBase* seam : std::vector<rt::SeamBase*>{&FlowStateSeam(), &SoundOptionsSeam(), &GameStringSeam(),
                                                       &DailyResetHourSeam(), &AchievementAlarmSeam(),
                                                       &PlayerLevelReportSeam(), &GameFlowSeam()}) {
    EXPECT_TRUE(seam->Has()) << seam->Name();
    EXPECT_STREQ(seam->WaitsFor(), "") << seam->Name();
  }
}

// The check can fail: a seam that names no subsystem, or one not on the list, is reported while
// it is empty and not once it is installed.
TEST_F(ClientWiringTest, ASeamLeftEmptyIsReportedUnlessItWaitsForASubsystemStillToCome) {
  Probe& forgotten = ForgottenSeam();
  Probe& unknown = UnknownSeam();
  WaitingSeam();
  QmWireClient();
  const std::vector<std::string> unwired = UnwiredSeams(StillToCome());
  EXPECT_EQ(unwired, (std::vector<std::string>{"ForgottenHook (waits for \"\")", "UnknownHook (waits for \"teleporter\")"}));
  forgotten.Install(std::function<int()>([] { return 1; }));
  unknown.Install(std::function<int()>([] { return 2; }));
  EXPECT_EQ(UnwiredSeams(StillToCome()), std::vector<std::string>{});
  // Once the field world lands and leaves the list, its seams must be filled.
  std::vector<std::string> fewer;
  std::copy_if(StillToCome().begin(), StillToCome().end(), std::back_inserter(fewer),
               [](const std::string& name) { return name != "field world"; });
  const std::vector<std::string> afterFieldWorld = UnwiredSeams(fewer);
  EXPECT_NE(std::find(afterFieldWorld.begin(), afterFieldWorld.end(), "WaitingHook (waits for \"field world\")"),
            afterFieldWorld.end());
}

TEST_F(ClientWiringTest, TheTimeFacetReadsTheServersDailyResetHourAndTheGameStrings) {
  QmWireClient();
  EXPECT_EQ(QmNeighbourServices::DAILY_RESET_TIME(), 5) << "the server constant's default";
  QmServerConstants::Get()->SetDAILY_RESET_TIME(7);
  EXPECT_EQ(QmNeighbourServices::DAILY_RESET_TIME(), 7);

  using namespace Quenmar::GameData;
  gamedata_test::UseTextImage({DBC_CreateTableSql(DBC_GameString::TableInfo()),
                               "INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn, IsTestData) VALUES "
                               "(1092, 'k', 'e', '{0} s ago', 0), (1093, 'k', 'e', '{0} min ago', 0);"});
  auto clock = std::make_shared<rt::ManualClock>(rt::DateTime::FromUnixTimeMilliseconds(1700000000000));
  rt::ScopedClock scoped(clock);
  const rt::DateTime now = QmNeighbourServices::CalculateServerUtcNow();
  EXPECT_EQ(QmUtil::GetTimelineWriteTime(now - rt::TimeSpan::FromSeconds(12)), "12 s ago");
  EXPECT_EQ(QmUtil::GetTimelineWriteTime(now - rt::TimeSpan::FromSeconds(150)), "2 min ago");
  gamedata_test::ResetFramework();
}

}  // namespace
