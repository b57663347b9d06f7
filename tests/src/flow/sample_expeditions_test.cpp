// The sample player's expeditions as she opens them: the login brings each expedition's season,
// so a window opened before its own season answer already names the season's area and period
// (the voyage opened with a bare "Area" header and no dates).

#include <string>

#include "context/expedition/cd_air_balloon.h"
#include "context/expedition/cd_voyage.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_air_balloon.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_voyage.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "../flow_windows_support.h"

namespace sample_expeditions {
namespace {

using flow_windows::Shown;
using flow_windows::Window;

class SampleExpeditionsTest : public flow_windows::SampleHomeFlowTest {};

std::string Text(const rt::Ref<rt::ui::UILabel>& label) { return label.Get() ? label.Get()->text() : std::string(); }

TEST_F(SampleExpeditionsTest, TheLoginBringsBothSeasonsSoTheVoyageOpensWithItsAreaAndPeriod) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  EXPECT_EQ(CDAirBalloon::Get()->seasonId(), 1) << "the air balloon's season from the login";
  EXPECT_EQ(CDVoyage::Get()->seasonId(), 1) << "the voyage's season from the login";

  // The voyage's header is filled as it shows, before its season request is answered.
  ASSERT_TRUE(QmUIMode::Begin(eQmUIMode::Voyage_Main, QmUIMode::useWindowTask));
  ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Voyage_main); }));
  auto* voyage = dynamic_cast<QmUIWindowVoyageMain*>(Window(eQmWindowType::Voyage_main));
  ASSERT_NE(voyage, nullptr);
  EXPECT_NE(Text(voyage->m_exploreAreaName).find("Coral islands"), std::string::npos) << Text(voyage->m_exploreAreaName);
  EXPECT_FALSE(Text(voyage->m_explorePeriod).empty()) << "the season's period";
  ASSERT_TRUE(RunUntil(RequestsSettled));
  EXPECT_NE(Text(voyage->m_exploreAreaName).find("Coral islands"), std::string::npos) << "after the season's answer";
}

}  // namespace
}  // namespace sample_expeditions
