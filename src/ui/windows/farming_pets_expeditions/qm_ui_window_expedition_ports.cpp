#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_ports.h"

#include <utility>

#include "context/expedition/cd_expedition.h"
#include "foundation/task/qm_task_group.h"
#include "requests/qm_request.h"
#include "requests/qm_request_expedition.h"
#include "requests/qm_request_pet_feeding.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "requests/qm_request_avatar.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_air_balloon.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_count_reward.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_ranking.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_result.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_voyage.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_voyage_tooltips.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_house.h"
#include "network/messages/quest_messages.h"

namespace {

using Kind = eQmExpeditionKind;

// The air-balloon window when it was made (a reply or a timer never makes it).
QmUIWindowAirBalloonMain* MadeAirBalloon() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  return mgr && mgr->IsHaveWindow(eQmWindowType::AirBalloon_main) ? QmUIMode::WindowAirBalloonMain() : nullptr;
}

QmUIWindowAirBalloonMain* ShownAirBalloon() {
  QmUIWindowAirBalloonMain* w = MadeAirBalloon();
  return w && w->IsShowWindow() ? w : nullptr;
}

QmUIWindowVoyageMain* MadeVoyage() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  return mgr && mgr->IsHaveWindow(eQmWindowType::Voyage_main) ? QmUIMode::WindowVoyageMain() : nullptr;
}

QmUIWindowVoyageMain* ShownVoyage() {
  QmUIWindowVoyageMain* w = MadeVoyage();
  return w && w->IsShowWindow() ? w : nullptr;
}

bool Made(eQmWindowType type) {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  return mgr && mgr->IsHaveWindow(type);
}

QmUIWindowExploreCountRewardPopup* ShownCountReward(Kind kind) {
  QmUIWindowExploreCountRewardPopup* w = nullptr;
  if (kind == Kind::AirBalloon) {
    if (Made(eQmWindowType::AirBalloon_Reward)) w = QmUIMode::WindowExploreCountReward();
  } else if (Made(eQmWindowType::Voyage_Reward)) {
    w = QmUIMode::WindowVoyExploreCountReward();
  }
  return w && w->IsShowWindow() ? w : nullptr;
}


// The result popup of that kind, made on first use (a reply shows it).
QmUIWindowExploreResultPopup* ResultPopup(Kind kind) {
  if (kind == Kind::AirBalloon) return QmUIMode::WindowExploreResultPopup();
  return QmUIMode::WindowVoyExploreResultPopup();
}

template <class T, class Fallback>
std::shared_ptr<T> OrFallback(std::shared_ptr<T> previous) {
  return previous ? std::move(previous) : std::make_shared<Fallback>();
}

class ExpeditionReplyWindows final : public IQmExpeditionReplyWindows {
 public:
  explicit ExpeditionReplyWindows(std::shared_ptr<IQmExpeditionReplyWindows> previous)
      : previous_(OrFallback<IQmExpeditionReplyWindows, IQmExpeditionReplyWindows>(std::move(previous))) {}

  // Both windows are built: their modes make them when the season record asks for them.
  bool IsMainWindowCreated(Kind) const override { return true; }
  void RefreshMainWindow(Kind kind) override {
    if (kind == Kind::AirBalloon) {
      if (QmUIWindowAirBalloonMain* w = ShownAirBalloon()) w->RefreshAfterReply();
    } else if (QmUIWindowVoyageMain* w = MadeVoyage()) {
      // A season reward refreshes it also while hidden.
      w->UpdateInfo();
    }
  }
  void SelectPartyTab(Kind kind) override {
    if (kind != Kind::AirBalloon) return previous_->SelectPartyTab(kind);
    if (QmUIWindowAirBalloonMain* w = ShownAirBalloon()) w->selectTab(QmUIWindowAirBalloonMain::Tab_Type::Party);
  }
  void UpdateNotice(Kind kind, int32_t type) override {
    if (kind == Kind::AirBalloon) {
      if (QmUIWindowAirBalloonMain* w = MadeAirBalloon()) w->UpdateNotice(type);
    } else if (QmUIWindowVoyageMain* w = MadeVoyage()) {
      w->UpdateNotice(type);
    }
  }

  void CompleteExplore(Kind kind, int32_t itemId, int32_t count) override {
    if (QmUIWindowExploreResultPopup* w = ResultPopup(kind)) w->CompleteExplore(itemId, count);
  }
  void CompleteSeason(Kind kind, int32_t rewardId, const UserMoney* adjust,
                      const std::shared_ptr<UserMoney>& money) override {
    if (QmUIWindowExploreResultPopup* w = ResultPopup(kind)) w->CompleteSeason(rewardId, adjust, money.get());
  }
  void CompletePioneer(Kind kind, int32_t rewardId) override {
    if (QmUIWindowExploreResultPopup* w = ResultPopup(kind)) w->CompletePioneer(rewardId);
  }
  void ShowRankingPopup(Kind kind, const std::vector<std::shared_ptr<RankedUserInfo>>& rankers, int32_t rewardId,
                        int64_t myRank, int64_t) override {
    QmUIWindowExploreRankingPopup* w =
        kind == Kind::AirBalloon ? QmUIMode::WindowExploreRankingPopup() : QmUIMode::WindowVoyExploreRankingPopup();
    if (w) w->OnShowWindow(rankers, rewardId, myRank);
  }
  void SetRankingData(Kind kind, int32_t rewardId, int64_t myRank, int64_t total) override {
    if (kind != Kind::Voyage) return previous_->SetRankingData(kind, rewardId, myRank, total);
    if (QmUIWindowVoyageMain* w = ShownVoyage()) w->SetRankingData(rewardId, myRank, total);
  }
  bool TakeCountReward(Kind kind, const GiveHabSeasonRewardRes* hab, const GiveVoySeasonRewardRes* voy) override {
    QmUIWindowExploreCountRewardPopup* w = ShownCountReward(kind);
    if (!w) return false;
    if (kind == Kind::AirBalloon && hab) {
      w->SetGiveHabSeasonRewardRes(*hab);
    } else if (kind == Kind::Voyage && voy) {
      if (auto* twin = dynamic_cast<QmUIWindowVoyExploreCountRewardPopup*>(w)) twin->SetGiveVoySeasonRewardRes(*voy);
    }
    w->UpdateScrollView();
    return true;
  }

 private:
  std::shared_ptr<IQmExpeditionReplyWindows> previous_;
};

// The preset lists' refresh reaches the voyage window too while it shows.
// The voyage window's own popups and the avatar tooltip beside a crew row.
class VoyagePopups final : public IQmVoyagePopups {
 public:
  void ShowCountRewardPopup() override {
    if (QmUIWindowExploreCountRewardPopup* w = QmUIMode::WindowVoyExploreCountReward()) w->OnShowWindow();
  }
  void ShowBadgeListPopup() override {
    if (QmUIWindowVoyBadgeListPopup* w = QmUIMode::WindowVoyageBadgePopup()) w->OnShowWindow();
  }
  void ShowAvatarTooltip(const std::shared_ptr<CDAvatar>& avatar, rt::Transform* follow, int32_t options) override {
    if (QmUIWindowVoyageTooltip* w = QmUIMode::WindowVoyageTooltip())
      w->ShowTooltipInfo(avatar, follow, options, rt::ui::UIWidget::Pivot::Center);
  }
};

}  // namespace

std::shared_ptr<IQmVoyagePopups> MakeVoyagePopups() { return std::make_shared<VoyagePopups>(); }

std::shared_ptr<IQmExpeditionReplyWindows> MakeExpeditionReplyWindows(std::shared_ptr<IQmExpeditionReplyWindows> previous) {
  return std::make_shared<ExpeditionReplyWindows>(std::move(previous));
}
std::function<void()> MakeAirBalloonMenuButton() {
  return [] { QmRequest::Request("QmRequest._GetHabSeasonRecord", QmRequestExpedition::_GetHabSeasonRecord()); };
}
