#pragma once
// The day's mission board (window type Daily_Mission_Main): the mission rows grouped by state,
// each finished step's reward claimed with fly-outs to the HUD, the step shortcuts, the total
// reward of the day (claimable once every step is rewarded) and the countdown to the board's
// expiry on the server clock. Bound to CDDailyMissionMain.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "context/quest/qm_reward_action_info.h"
#include "foundation/util/qm_remain_seconds_watch.h"
#include "runtime/base/date_time.h"
#include "runtime/base/seam.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"

namespace Quenmar::GameData {
class DBC_DailyMissionInfoTable;
enum class Type_ShortcutType : int32_t;
}  // namespace Quenmar::GameData
namespace rt::ui {
class UILabel;
class UIPanel;
}  // namespace rt::ui
class CDDailyMission;
class QmUIChildWidgetAlign;
class QmUIRewardInfoSetter;
struct Reward;

// Follows the shortcut of the mission's step (an unknown mission does nothing): the quest
// family's step shortcut popup, the zone opening window, a UI link; the table links of a
// move-field step only with followLinks.
void QmFollowMissionShortcut(int32_t missionId, float progressValue, float targetValue, bool followLinks);

class QmUIWindowDailyMission : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowDailyMission);
  // The total-reward widgets by index: 0 gold, 1 cash, 2 heart, 3 experience, 4 to 6 items.
  static constexpr int kRewardWidgets = 7;

  QmUIWindowDailyMission();

  rt::Ref<QmUILayoutScrollView> MissionScrollView;
  rt::Ref<rt::ui::UIPanel> scrollRect;
  rt::Ref<QmUIChildWidgetAlign> Align_RewardItems;
  std::vector<rt::Ref<QmUIRewardInfoSetter>> RewardItems;
  rt::Ref<rt::ui::UILabel> Label_Title;
  rt::Ref<QmUIChildWidgetAlign> Align_RemainEndTime;

  rt::DateTime ExpireTime;
  bool useShotCut = false;
  QmUILayoutScrollView::Records ItemDatas;
  std::vector<std::shared_ptr<CDDailyMission>> MissionDataList;
  QmUILayoutScrollView::Items layoutItems;
  int32_t j = 2;
  int32_t tempMissionId = 0;
  std::vector<RewardActionInfo> tempInfos;

  void Refresh();
  void OnClickShortCut(int32_t missionId, float progressValue, float targetValue);
  void OnClickStepRewardComplete(const std::vector<RewardActionInfo>& infos, int32_t myMissionId, int64_t missionTime);
  void PlayRewardAction();
  void EventExecuteSlotStateChange(int32_t missionId);
  void OnClickGetResult();
  void Close();

  // Whether total-reward widget i holds a reward, and which item.
  bool HasReward(int i) const { return i >= 0 && i < kRewardWidgets && m_hasReward[i]; }
  int32_t RewardItemId(int i) const { return i >= 0 && i < kRewardWidgets ? m_rewardItemId[i] : 0; }

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideAfter() override;
  void OnUpdateUI() override;

 private:
  void init();
  void initData_Orvik();
  void initDemoData();
  void UpdateMissionList();
  void UpdateLayoutScroll(const std::vector<std::shared_ptr<CDDailyMission>>& items);
  void SetTotalRewardData(const std::vector<std::shared_ptr<Reward>>& givenRewards);
  void CheckTotalRewardEffect();
  void SetShortCut(int32_t missionId, float progressValue, float targetValue);
  void ClearList();
  // The badges of the HUD's mission icon from the rows' states.
  void SetHudBadges(int progressing, int completed);

  QmUtil::RemainSecondsWatch remainWatch_;
  std::array<bool, kRewardWidgets> m_hasReward{};
  std::array<int32_t, kRewardWidgets> m_rewardItemId{};
  // A taken step reward is heard for the board's whole life: the rewards it held fly (and reach
  // the wallet) even when the board closed before the reply.
  rt::ScopedConnection m_eachRewardTaken;
};
