/*
 * Gives the voyage window and the main menu ready-made ways to open popups or ask for data, so
 * they need not include each popup's header. Every call looks its window up at that moment and
 * does nothing if the lookup gives null.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_ports.h"

#include "foundation/task/qm_task_group.h"
#include "requests/qm_request.h"
#include "requests/qm_request_expedition.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_count_reward.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_voyage.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_voyage_tooltips.h"

namespace {

// The voyage window's own popups and the avatar tooltip beside a crew row.
class VoyagePopups final : public IQmVoyagePopups {
 public:
  // Held by its base type, yet the rows are the voyage's, since OnShowWindow works through virtual
  // hooks.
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

// Making the button's function sends nothing; each run of it queues one request.
std::function<void()> MakeAirBalloonMenuButton() {
  return [] { QmRequest::Request("QmRequest._GetHabSeasonRecord", QmRequestExpedition::_GetHabSeasonRecord()); };
}
