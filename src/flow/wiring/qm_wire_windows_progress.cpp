// The progression windows' installs: the daily mission board, its result window and the
// achievement book answer the mission and achievement requests and the board rows; the
// left-top HUD group shows their icons.

#include "context/loginbonus/cd_login_bonus.h"
#include "flow/qm_login_bonus_screens.h"
#include "flow/wiring/qm_client_wiring.h"
#include "requests/qm_request_greeting.h"
#include "ui/windows/achievement/qm_ui_window_achievement.h"
#include "ui/windows/guidebook/qm_guide_book_links.h"
#include "ui/windows/start_steps/qm_start_of_play_steps.h"
#include "ui/windows/mission/qm_progress_window_links.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_farming_bottom_list.h"
#include "tutorial/qm_tutorial_manager_answers.h"

void QmWireWindowsProgress() {
  AchieveCompletePopupSeam().Install(MakeQmAchieveCompletePopup());
  LoginBonusScreensSeam().Install(MakeQmLoginBonusScreens());
  ShowMonthLoginBonusSeam().Install(MakeQmShowMonthLoginBonus());
  // The guide book: its menu button and UI link wrap what other windows installed before.
  GuideBookRefreshSeam().Install(MakeQmGuideBookRefresh());
  // The tutorial: a planting drag picks nothing while a harvest check waits.
  FarmingTutorialHarvestStepSeam().Install(MakeQmFarmingTutorialHarvestStep());
}
