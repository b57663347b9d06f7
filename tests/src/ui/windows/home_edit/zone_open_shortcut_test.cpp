// The daily mission's and the guide book's zone shortcuts open the zone opening window of the
// running client for the mission's zone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../framework_fixture.h"
#include "engine_harness.h"
#include "gamedata/world/daily_mission_info_table.h"
#include "gamedata/world/step_type.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui/windows/home_edit/qm_ui_window_zone_open.h"
#include "ui/windows/mission/qm_ui_window_daily_mission.h"

namespace home_edit_test {
namespace {

// Step type 15 expands a zone (a zone shortcut); mission 4 expands zone 2.
constexpr const char* kMissionRows =
    "INSERT INTO StepType (StepType, StepTypeIcon, StepValue1Type, ShortcutType) VALUES (15, 'd', 0, 4);"
    "INSERT INTO DailyMissionInfoTable (MissionId, ReqLevel, StepDesc_Jpn, StepType, Value1, Value2, Value7) VALUES"
    " (4, 1, 's', 15, 2, 1, '');";

class ZoneOpenShortcutTest : public framework_test::FrameworkTest {};

TEST_F(ZoneOpenShortcutTest, AMissionsZoneShortcutBeginsTheZoneOpeningForThatZone) {
  ASSERT_TRUE(framework_test::UseSampleBundleFiles());
  gamedata_test::UseTextImage({DBC_CreateTableSql(Quenmar::GameData::DBC_StepType::TableInfo()),
                               DBC_CreateTableSql(Quenmar::GameData::DBC_DailyMissionInfoTable::TableInfo()),
                               kMissionRows});
  ASSERT_NE(Mgr(), nullptr);
  QmFollowMissionShortcut(4, 0, 1, false);
  testing_support::EngineHarness harness;
  harness.Step(5);
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::ZoneOpen);
  QmUIWindowZoneOpenReady* ready = QmUIMode::WindowZoneOpenReady();
  ASSERT_NE(ready, nullptr);
  EXPECT_EQ(ready->mCurrentZoneID, 2);
  framework_test::ForgetBuildInfo();
}

}  // namespace
}  // namespace home_edit_test
