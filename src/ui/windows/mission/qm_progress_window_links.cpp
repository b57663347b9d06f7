/*
 * Supplies two callbacks that open progression windows, one for a claimed achievement and one for
 * the monthly login bonus. Both return plain functions without captured state, so they can be
 * stored early and look up the user or the window only when called.
 */
#include "ui/windows/mission/qm_progress_window_links.h"

#include "context/mission/cd_daily_mission.h"
#include "requests/qm_request_quest.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/achievement/qm_ui_window_achieve_popups.h"
#include "ui/windows/achievement/qm_ui_window_achievement.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_menu_gather_tool.h"
#include "ui/windows/guidebook/qm_guide_book_links.h"
#include "context/achievement/cd_achievement.h"
#include "context/loginbonus/cd_login_bonus.h"
#include "requests/qm_request_benefits.h"
#include "ui/windows/loginbonus/qm_ui_window_welcome_event_promotion.h"
#include "context/client_data.h"
#include "context/user/cd_user.h"
#include "ui/windows/mission/qm_ui_window_daily_mission.h"

namespace {

void ShowMonthLoginBonusWindow() {
  CDUser* user = ClientData::MyUser();
  // A missing user, monthly record or reward result means there is nothing to show, so the call
  // ends quietly.
  if (!user || !user->LoginBonusMonthly || !user->LoginBonusMonthly->rewardResult) return;
  QmShowLoginBonusWindow(eQmWindowType::LoginBonus_Monthly, user->LoginBonusMonthly->isShowMonthLoginBonusWindow);
}

void ShowCompletePopup(int32_t achieveId) {
  QmUIWindowAchieveCompletePopup* popup = QmUIMode::WindowAchievementResult();
  if (!popup) return;
  // The popup gets its achievement before it is shown, so it does not open with earlier contents.
  popup->SetResultPopup(achieveId);
  QmUIWindow::ShowWindow(popup);
}

}  // namespace

std::function<void()> MakeQmShowMonthLoginBonus() { return &ShowMonthLoginBonusWindow; }
std::function<void(int32_t)> MakeQmAchieveCompletePopup() { return &ShowCompletePopup; }
