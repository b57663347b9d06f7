/*
 * Builds the ordered steps shown when play starts and sends the requests that go with it. Steps
 * returns the list without running it; offers come first, the status Playing comes last, and the
 * waiting for the home is a routine handed in by the caller. The remaining methods are small entry
 * points to the UI mode, the tutorial and the player's contexts, and those that read the player's
 * data check it for null first.
 */
#include "flow/qm_flow_start_of_play.h"

#include "context/achievement/cd_achievement.h"
#include "context/client_data.h"
#include "context/inventory/cd_perfume.h"
#include "context/mission/cd_daily_mission.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "flow/qm_flow_ports.h"
#include "flow/qm_game_status.h"
#include "foundation/task/qm_task.h"
#include "flow/qm_flow_steps.h"
#include "foundation/task/qm_task_steps.h"
#include "foundation/task/qm_task_window_steps.h"
#include "requests/qm_request.h"
#include "requests/qm_request_quest.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/shared/qm_ui_tutorial.h"
#include "ui/windows/qm_ui_window_main_menu.h"
#include "ui/windows/qm_ui_window_review.h"
#include "ui/windows/start_steps/qm_start_of_play_steps.h"
#include "ui/windows/shop/qm_store_billing.h"

// The optional steps are chosen while the list is built, not when their turn comes, so a later
// change of the player's data does not add or remove a screen.
std::vector<std::shared_ptr<QmTask_Base>> QmFlowStartOfPlay::Steps(rt::Routine waitMainTutorial) {
  std::vector<std::shared_ptr<QmTask_Base>> steps;
  // The routine is moved into its step, which owns it from then on. That is why waitMainTutorial
  // can be used for one step only.
  auto routine = [&](const char* name, rt::Routine r, int amount) {
    steps.push_back(std::make_shared<QmTask_Enumerator>(QmNamedRoutine{name, std::move(r)}, amount));
  };
  routine("QmTask_ZozazGetOffer", QmFlowPorts::OfferStep(false), QmTask::DEFAULT_TASK_AMOUNT);
  routine("_WaitMainTutorial", std::move(waitMainTutorial), 100);
  steps.push_back(std::make_shared<QmTask_LoginBonus>());
  steps.push_back(std::make_shared<QmTask_LoginBonusMonthly>());
  steps.push_back(std::make_shared<QmTask_LoginBonusRetention>());
  steps.push_back(std::make_shared<QmTask_CashPromotionLogin>());
  routine("InitTempPetTooltip", InitTempPetTooltip(), 100);
  routine("InitPerfumeNotice", InitPerfumeNotice(), 100);
  CDUser* user = ClientData::MyUser();
  if (user && user->Profile && user->Profile->RetentionType() > 0)
    steps.push_back(std::make_shared<QmTask_WelcomeEventPromotion>());
  // A negative stored count has switched the request off for good.
  if (QmUIWindowReview::CountPlayStart()) steps.push_back(std::make_shared<QmTask_ShowUIMode>(eQmUIMode::Review_Main));
  steps.push_back(std::make_shared<QmTask_InGamePopupPromotion>());
  routine("QmTask_ZozazShowAllOffer", QmFlowPorts::OfferStep(true), QmTask::DEFAULT_TASK_AMOUNT);
  // Must stay last: it sets Playing after the screens before it have had their turn.
  steps.push_back(std::make_shared<QmTask_GameStatus>(eQmGameStatus::Playing, 1, 1000));
  return steps;
}

void QmFlowStartOfPlay::RequestProgressData() {
  CDUser* user = ClientData::MyUser();
  // A missing user or achievement context counts as 0 entries and so asks for the map. With 9
  // entries the map is requested, with 10 the collection book.
  const size_t achievements = user && user->Achievement ? user->Achievement->AchievementInfoDict().size() : 0;
  // Under ten entries the map is fetched first (its reply then asks for the collection book).
  if (achievements < 10)
    QmRequest::Request("QmRequest.GetAchievementMap", QmRequestQuest::GetAchievementMap(true));
  else
    QmRequest::Request("QmRequest.GetUserCollectionBookItems", QmRequestQuest::GetUserCollectionBookItems(true));
  if (CDDailyMissionMain* missions = CDDailyMissionMain::Get()) missions->CheckMissionOpenLevel();
  // Store purchases an earlier run could not deliver go to the server again.
  QmStoreBilling::ReplayPending();
}

void QmFlowStartOfPlay::BeginRoomMode() {
  QmUIMode::Init(eQmUIMode::Room);
  QmUIMode::Begin(eQmUIMode::Room, 0);
}

bool QmFlowStartOfPlay::IsRoomMode() { return QmUIMode::Current() == eQmUIMode::Room; }

// Both conditions are needed, as a wait for a tutorial that nothing can play would not end.
bool QmFlowStartOfPlay::IsMainRoomTutorialPending() {
  // Waited for only where a manager can be had to play it.
  return UITutorialSeam()->CanHaveManager() && !QmIsMainRoomTutorialComplete();
}

// Does its work without waiting a frame, and does nothing when the window manager or a visible
// main menu is absent.
rt::Routine QmFlowStartOfPlay::InitTempPetTooltip() {
  if (QmUIGlobalWindowMgr::IsInstancing()) {
    QmUIWindowMainMenu* menu = QmUIMode::WindowMainMenu();
    if (menu && menu->IsShowWindow()) menu->ShowTempPetEventTooltip();
  }
  co_return;
}

rt::Routine QmFlowStartOfPlay::InitPerfumeNotice() {
  if (CDUser* user = ClientData::MyUser(); user && user->Perfume) user->Perfume->Init();
  co_return;
}
