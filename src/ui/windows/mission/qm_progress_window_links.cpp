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

bool Has(eQmWindowType type) {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsHaveWindow(type);
}
bool Shown(eQmWindowType type) {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsShowWindow(type);
}
QmUIWindowAchievement* MadeBook() {
  return Has(eQmWindowType::Achievement_main) ? QmUIMode::WindowAchievementMain() : nullptr;
}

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

void ShowMonthLoginBonusWindow() {
  CDUser* user = ClientData::MyUser();
  if (!user || !user->LoginBonusMonthly || !user->LoginBonusMonthly->rewardResult) return;
  QmShowLoginBonusWindow(eQmWindowType::LoginBonus_Monthly, user->LoginBonusMonthly->isShowMonthLoginBonusWindow);
}

QmUIWindowWelcomeEventPromotion* MadeWelcome() {
  return Has(eQmWindowType::Quest_Event) ? QmUIMode::WindowWelcomePromotion() : nullptr;
}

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

std::shared_ptr<IQmBenefitWindows> MakeQmWelcomeEventReplies(std::shared_ptr<IQmBenefitWindows> below) {
  return std::make_shared<QmWelcomeEventReplies>(std::move(below));
}
std::function<void()> MakeQmShowMonthLoginBonus() { return &ShowMonthLoginBonusWindow; }
std::function<void(int32_t)> MakeQmAchieveCompletePopup() { return &ShowCompletePopup; }
std::shared_ptr<IQmQuestReplyWindows> MakeQmAchievementReplies() { return std::make_shared<QmAchievementReplies>(); }
