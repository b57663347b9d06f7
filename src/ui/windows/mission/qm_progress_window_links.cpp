#include "ui/windows/mission/qm_progress_window_links.h"

#include "context/mission/cd_daily_mission.h"
#include "requests/qm_request_mission.h"
#include "requests/qm_request_quest.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/slots/ports/qm_slot_board_windows.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui/windows/achievement/qm_ui_window_achieve_popups.h"
#include "ui/windows/achievement/qm_ui_window_achievement.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_menu_gather_tool.h"
#include "ui/windows/guidebook/qm_guide_book_links.h"
#include "context/achievement/cd_achievement.h"
#include "context/loginbonus/cd_login_bonus.h"
#include "context/quest/qm_quest_neighbours.h"
#include "requests/qm_request_benefits.h"
#include "ui/slots/ports/qm_slot_welcome_event_port.h"
#include "ui/windows/loginbonus/qm_ui_window_login_bonus.h"
#include "ui/windows/loginbonus/qm_ui_window_panel_hud_group_lt.h"
#include "ui/windows/loginbonus/qm_ui_window_panel_hud_group_rt.h"
#include "ui/windows/loginbonus/qm_ui_window_welcome_event_promotion.h"
#include "context/client_data.h"
#include "context/user/cd_user.h"
#include "ui/windows/mission/qm_ui_window_daily_mission.h"
#include "ui/windows/mission/qm_ui_window_daily_mission_result.h"

namespace {

bool Has(eQmWindowType type) {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsHaveWindow(type);
}
// The board when it was made already: the answers below never make it just to update it.
QmUIWindowDailyMission* MadeBoard() {
  return Has(eQmWindowType::Daily_Mission_Main) ? QmUIMode::WindowDailyMissionMain() : nullptr;
}

bool Shown(eQmWindowType type) {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsShowWindow(type);
}
QmUIWindowAchievement* MadeBook() {
  return Has(eQmWindowType::Achievement_main) ? QmUIMode::WindowAchievementMain() : nullptr;
}

class QmMissionWindows final : public IQmMissionWindows {
 public:
  bool IsDailyMissionShown() const override {
    QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
    return mgr && mgr->IsShowWindow(eQmWindowType::Daily_Mission_Main);
  }
  void LeaveDailyMission() override { QmUIMode::Begin(eQmUIMode::Room, QmUIMode::useWindowTask); }
  // The HUD's mission icon belongs to the HUD corner groups.
  void ShowDailyMissionIcon(bool show) override {
    if (DailyMissionIconSeam().Has()) DailyMissionIconSeam().Get()(show);
  }
  void RefreshDailyMission() override {
    if (QmUIWindowDailyMission* board = MadeBoard()) board->Refresh();
  }
  void ShowMissionResultWindow(const ReceiveCompleteMissionRewardRes& res) override {
    if (QmUIWindowDailyMissionResult* result = QmUIMode::WindowDailyMissionResult()) result->ShowMissionResultWindow(&res);
  }
  void PlayRewardAction(const ReceiveEachMissionRewardRes&) override {
    if (QmUIWindowDailyMission* board = MadeBoard()) board->PlayRewardAction();
  }
  void EventExecuteSlotStateChange(int32_t missionId) override {
    if (QmUIWindowDailyMission* board = MadeBoard()) board->EventExecuteSlotStateChange(missionId);
  }
  // A tutorial save closes the gather tool when it is shown (its drag would harvest under it).
  void CloseGatherTool() override {
    if (!Shown(eQmWindowType::Farming_GatherTool)) return;
    QmUIWindow::CloseWindow(QmUIMode::WindowMenuGatherTool());
  }
};

class QmMissionBoardRows final : public QmSlotNoBoardWindows {
 public:
  void SetUseAchieveTitle(int32_t achievementId) override {
    if (QmUIWindowAchievement* book = MadeBook()) book->SetUseAchieveTitle(achievementId);
  }
  void SetAchieveComplete(int32_t achievementId) override {
    if (QmUIWindowAchievement* book = MadeBook()) book->SetAchieveComplete(achievementId);
  }
  void OnClickShortCut(int32_t missionId, float progress, float target) override {
    if (QmUIWindowDailyMission* board = MadeBoard()) board->OnClickShortCut(missionId, progress, target);
  }
  void OnClickStepRewardComplete(const std::vector<RewardActionInfo>& rewards, int32_t missionId,
                                 int64_t missionTime) override {
    if (QmUIWindowDailyMission* board = MadeBoard()) board->OnClickStepRewardComplete(rewards, missionId, missionTime);
  }
};

// The achievement book's part of the quest replies; the quest windows' parts keep the fallback.
class QmAchievementReplies final : public IQmQuestReplyWindows {
 public:
  void UpdateAchieveList() override {
    if (QmUIWindowAchievement* book = MadeBook(); book && Shown(eQmWindowType::Achievement_main))
      book->UpdateAchieveList();
  }
  void AchieveCompleted(int32_t, const FinishAchievementRes&) override {
    if (QmUIWindowAchievement* book = MadeBook()) book->OnRes_AchieveComplete_Orvik();
  }
  void TitleChanged(int32_t, const std::string&) override {
    if (QmUIWindowAchievement* book = MadeBook()) book->EventExecuteTitleButtonChange();
  }
  void CollectionBookItems(const GetUserCollectionBookItemRes&) override { QmGuideBookCollectionItems(); }
  void RefreshRewardView(int32_t achieveId) override { QmGuideBookAchieveClaimed(achieveId); }
};

// The achievement banner the alarm shows; the displays' other windows keep their fallback.
class QmAchievementBanner final : public QmUIDisplayWindowsLayer {
 public:
  using QmUIDisplayWindowsLayer::QmUIDisplayWindowsLayer;
  void ShowAchievePopup(int32_t achievementId) override {
    CDUser* user = ClientData::MyUser();
    CDAchievement* book = user && user->Achievement ? user->Achievement.get() : CDAchievement::Get();
    const auto& infos = book->AchievementInfoDict();
    const auto it = infos.find(achievementId);
    QmUIWindowAchieveObtainPopup* banner = QmUIMode::WindowAchieveObtainPopup();
    if (!banner || it == infos.end() || !it->second) return;
    QmUIWindow::ShowWindow(banner);
    banner->SetData(*it->second);
  }
  void CloseAchievePopup() override {
    if (Has(eQmWindowType::Achievement_obtain)) QmUIWindow::CloseWindow(QmUIMode::WindowAchieveObtainPopup());
  }
  float AchievePopupObtainDelay() override {
    QmUIWindowAchieveObtainPopup* banner = QmUIMode::WindowAchieveObtainPopup();
    return banner ? banner->ObtainDelay : QmUIDisplayWindowsLayer::AchievePopupObtainDelay();
  }
};

// The left-top HUD group when it was made; otherwise the flag alone, which it reads when made.
QmUIWindowPanelhudGroupLT* MadeHudLT() {
  return Has(eQmWindowType::Room_Hud_LeftTop) ? QmUIMode::WindowPanelhudGroupLT() : nullptr;
}
void ShowDailyMissionIcon(bool show) {
  if (QmUIWindowPanelhudGroupLT* hud = MadeHudLT()) hud->ShowDailyMissionIcon(show);
  else if (CDUser* user = ClientData::MyUser()) user->SetDailyMissionIconShow(show);
}

void ShowMonthLoginBonusWindow() {
  CDUser* user = ClientData::MyUser();
  if (!user || !user->LoginBonusMonthly || !user->LoginBonusMonthly->rewardResult) return;
  if (QmUIWindowLoginBonusMonthly* window = QmUIMode::WindowLoginBonusMonthly())
    window->ShowMonthLoginBonus(user->LoginBonusMonthly, true);
}

// The login bonus windows and the HUD's parts of the login bonus screens; the flow's calls
// (playing state, the queued bonus step, the batch subscription) keep the fallback.
class QmHudRetentionBonusIcon final : public QmNoLoginBonusScreens {
 public:
  void ShowLoginBonus(eQmWindowType window) override {
    QmUIWindowLoginBonusWeekly* bonus = window == eQmWindowType::LoginBonus_TenDays ? QmUIMode::WindowLoginBonusTenDays()
                                                                                    : QmUIMode::WindowLoginBonusWeekly();
    if (bonus) bonus->ShowLoginBonus(true);
  }
  void ShowMonthLoginBonus() override { ShowMonthLoginBonusWindow(); }
  void SetEventQuestArrow(bool show) override {
    if (Has(eQmWindowType::Room_Hud_RightTop))
      if (QmUIWindowPanelhudGroupRT* hud = QmUIMode::WindowPanelhudGroupRT()) hud->SetEventQuestArrow(show);
  }
  void ShowLoginBonusRetentionIcon(bool show) override {
    if (QmUIWindowPanelhudGroupLT* hud = MadeHudLT()) hud->ShowLoginBonusRetentionIcon(show);
    else if (CDUser* user = ClientData::MyUser(); user && user->LoginBonusRetention)
      user->LoginBonusRetention->SetLoginBonusRetentionIconShow(show);
  }
};

class QmHudRetentionQuestIcon final : public QmNoQuestWindows {
 public:
  void ShowRetentionQuestIcon(bool show) override {
    if (QmUIWindowPanelhudGroupLT* hud = MadeHudLT()) hud->ShowRetentionQuestIcon(show);
  }
};

QmUIWindowWelcomeEventPromotion* MadeWelcome() {
  return Has(eQmWindowType::Quest_Event) ? QmUIMode::WindowWelcomePromotion() : nullptr;
}

class QmWelcomeEventRow final : public IQmSlotWelcomeEventWindow {
 public:
  void OnClickStepRewardComplete() override {
    if (QmUIWindowWelcomeEventPromotion* window = MadeWelcome()) window->OnClickStepRewardComplete();
  }
};

// The welcome event's part of the benefit replies; the post box, gift and M-point windows keep
// the fallback.
class QmWelcomeEventReplies final : public QmBenefitWindowsLayer {
 public:
  using QmBenefitWindowsLayer::QmBenefitWindowsLayer;
  void WelcomeStepDone(const std::string& condition) override {
    if (QmUIWindowWelcomeEventPromotion* window = MadeWelcome()) window->EventExecuteSlotStateChange(condition);
  }
};

void ShowCompletePopup(int32_t achieveId) {
  QmUIWindowAchieveCompletePopup* popup = QmUIMode::WindowAchievementResult();
  if (!popup) return;
  popup->SetResultPopup(achieveId);
  QmUIWindow::ShowWindow(popup);
}

}  // namespace

std::shared_ptr<IQmSlotWelcomeEventWindow> MakeQmWelcomeEventRow() { return std::make_shared<QmWelcomeEventRow>(); }
std::shared_ptr<IQmBenefitWindows> MakeQmWelcomeEventReplies(std::shared_ptr<IQmBenefitWindows> below) {
  return std::make_shared<QmWelcomeEventReplies>(std::move(below));
}
std::function<void()> MakeQmShowMonthLoginBonus() { return &ShowMonthLoginBonusWindow; }
std::function<void(bool)> MakeQmHudDailyMissionIcon() { return &ShowDailyMissionIcon; }
std::shared_ptr<IQmLoginBonusScreens> MakeQmHudRetentionBonusIcon() { return std::make_shared<QmHudRetentionBonusIcon>(); }
std::shared_ptr<IQmQuestWindows> MakeQmHudRetentionQuestIcon() { return std::make_shared<QmHudRetentionQuestIcon>(); }
std::shared_ptr<IQmUIDisplayWindows> MakeQmAchievementBanner(std::shared_ptr<IQmUIDisplayWindows> below) {
  return std::make_shared<QmAchievementBanner>(std::move(below));
}
std::function<void(int32_t)> MakeQmAchieveCompletePopup() { return &ShowCompletePopup; }
std::shared_ptr<IQmQuestReplyWindows> MakeQmAchievementReplies() { return std::make_shared<QmAchievementReplies>(); }
std::shared_ptr<IQmMissionWindows> MakeQmMissionWindows() { return std::make_shared<QmMissionWindows>(); }
std::shared_ptr<IQmSlotBoardWindows> MakeQmMissionBoardRows() { return std::make_shared<QmMissionBoardRows>(); }
