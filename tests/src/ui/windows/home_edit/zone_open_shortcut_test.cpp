// The daily mission's and the guide book's zone shortcuts reach the zone opening window of the
// running client, laid over the shortcut windows installed before.

#include <gtest/gtest.h>

#include <memory>

#include "../../../framework_fixture.h"
#include "engine_harness.h"
#include "flow/wiring/qm_client_wiring.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui/windows/home_edit/qm_ui_window_zone_open.h"
#include "ui/windows/mission/qm_ui_window_daily_mission.h"

namespace home_edit_test {
namespace {

struct BelowShortcuts final : IQmMissionShortcutWindows {
  int zoneCalls = 0;
  void OpenStepShortCut_Mission(const Quenmar::GameData::DBC_DailyMissionInfoTable&, Quenmar::GameData::Type_ShortcutType,
                                float, float) override {}
  void ShowZoneOpenReady(int32_t) override { ++zoneCalls; }
};

class ZoneOpenShortcutTest : public framework_test::FrameworkTest {};

TEST_F(ZoneOpenShortcutTest, AMissionsZoneShortcutBeginsTheZoneOpeningForThatZone) {
  ASSERT_TRUE(framework_test::UseSampleBundleFiles());
  auto below = std::make_shared<BelowShortcuts>();
  MissionShortcutWindowsSeam().Install(below);
  QmWireWindowsHomeEdit();
  ASSERT_NE(Mgr(), nullptr);
  MissionShortcutWindowsSeam()->ShowZoneOpenReady(2);
  testing_support::EngineHarness harness;
  harness.Step(5);
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::ZoneOpen);
  QmUIWindowZoneOpenReady* ready = QmUIMode::WindowZoneOpenReady();
  ASSERT_NE(ready, nullptr);
  EXPECT_EQ(ready->mCurrentZoneID, 2);
  EXPECT_EQ(below->zoneCalls, 0) << "the zone window answers, not what was there before";
}

}  // namespace
}  // namespace home_edit_test
