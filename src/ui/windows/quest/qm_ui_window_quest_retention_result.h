#pragma once
// The extra reward of a returning-player quest set: currencies and items. Closed with its close
// control, each reward's HUD counter is frozen and the reward flies to it; however it closes,
// the counters are released.

#include <cstdint>
#include <memory>
#include <vector>

#include "context/quest/qm_reward_action_info.h"
#include "network/messages/shared_records.h"
#include "ui_base/framework/qm_ui_window.h"

namespace rt::ui {
class UISprite;
class UIWidget;
}  // namespace rt::ui
class QmUIBaseItemSlotInfo;

class QmUIWindowQuestRetentionResult : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowQuestRetentionResult);
  QmUIWindowQuestRetentionResult();

  rt::Ref<rt::GameObject> RewardItems;
  std::vector<rt::Ref<QmUIBaseItemSlotInfo>> RewardItemIcon;
  rt::Ref<rt::ui::UISprite> Sprite_Reward_Gold, Sprite_Reward_Cash, SPrite_Reward_Heart, SPrite_Reward_Exp;
  rt::Ref<rt::ui::UIWidget> obj_Reward_Item1, obj_Reward_Item2, obj_Reward_Item3;

  std::vector<RewardActionInfo> RewardActionInfos;
  bool bRewardAction = false;

  static QmUIWindowQuestRetentionResult* Get();
  // Shows the window and fills it from the given rewards, or from the group's table row.
  void SetQuestRewardExtra(int32_t groupId, const std::vector<std::shared_ptr<GivenReward>>* rewards);
  void ClickClose() { bRewardAction = true; }
  void OnButton_Close() {
    ClickClose();
    CloseWindow();
  }

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnHideActionStart() override;

 private:
  void AddRewardEntry(Quenmar::GameData::Ref_RewardType type, int32_t value, int32_t itemId, int32_t itemCnt);
};
