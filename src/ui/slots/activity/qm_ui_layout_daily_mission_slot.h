#pragma once
// One mission of the daily mission window: its visual state, icon, progress, rewards (with the
// fly-outs a claim plays) and the shortcut and claim buttons that hand over to the window.

#include <cstdint>
#include <memory>
#include <vector>

#include "context/quest/qm_reward_action_info.h"
#include "runtime/base/signal.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace rt::ui {
class UILabel;
class UIPanel;
}  // namespace rt::ui
class CDDailyMission;
class QmUIChildWidgetAlign;
class QmUIItemIcon;
class QmUISubState;
struct Reward;

class QmUILayoutDailyMissionSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutDailyMissionSlot);
  // Copied by description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    ItemSlotData(std::shared_ptr<CDDailyMission> mission, rt::ui::UIPanel* rect)
        : MissionData(std::move(mission)), FirstRect(rect) {}
    std::shared_ptr<CDDailyMission> MissionData;
    rt::Ref<rt::ui::UIPanel> FirstRect;
  };

  rt::Ref<rt::ui::UILabel> Label_Mission_Title;
  rt::Ref<rt::ui::UILabel> Label_Mission_Desc;  // left to the template
  rt::Ref<rt::ui::UILabel> Label_status_value_normal;
  rt::Ref<rt::ui::UILabel> Label_status_value_reward;
  rt::Ref<rt::ui::UILabel> Label_status_value_complete;
  rt::Ref<rt::GameObject> Btn_goto_collect;
  rt::Ref<rt::GameObject> Btn_Reward;
  rt::Ref<QmUISubState> SubState;
  rt::Ref<rt::Component> objectHandler;
  rt::Ref<QmUIChildWidgetAlign> Widget_Reward_Align;
  rt::Ref<QmUIItemIcon> ItemSlot;
  rt::Ref<rt::GameObject> Reward_Widget1, Reward_Widget2, Reward_Widget3, Reward_Widget4;
  rt::Ref<QmUIItemIcon> Reward_Widget5, Reward_Widget6, Reward_Widget7;
  rt::Ref<rt::ui::UILabel> Reward_Amount1, Reward_Amount2, Reward_Amount3, Reward_Amount4, Reward_Amount5,
      Reward_Amount6, Reward_Amount7;
  rt::Ref<rt::GameObject> Reward_Effect;

  std::shared_ptr<CDDailyMission> myMission;
  int32_t myMissionId = 0;
  std::vector<RewardActionInfo> rewardInfo;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override;
  void UpdateLayout(QmUILayoutItem* owner);
  void SetRewardInfo(const std::vector<std::shared_ptr<Reward>>& rewards);
  void OnClick_Goto();
  void OnClick_GetReward();
  // Told to the daily mission window that lists the row while it shows: a mission's shortcut,
  // and a claim with the rewards to fly out.
  static rt::Sink<void(int32_t missionId, float progress, float target)> OnShortCut();
  static rt::Sink<void(const std::vector<RewardActionInfo>& rewards, int32_t missionId, int64_t missionTime)>
  OnGetReward();

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
};
