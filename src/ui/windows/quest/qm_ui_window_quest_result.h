#pragma once
// The result of a completed quest: its NPC, title and reward text and the rewards received
// (currencies with their buff, items, friendship, opened zones). Closed with its close control,
// each reward flies from its widget to the HUD; however it closes, the HUD counters the
// completion froze are released.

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
class QmObjectHandler;
class QmUIBaseItemSlotInfo;

class QmUIWindowQuestResult : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowQuestResult);
  QmUIWindowQuestResult();

  rt::Ref<QmObjectHandler> ObjectHandlerNpc;
  rt::Ref<rt::GameObject> RewardItems;
  std::vector<rt::Ref<QmUIBaseItemSlotInfo>> RewardItemIcon;
  rt::Ref<rt::ui::UISprite> Sprite_Reward_Gold, Sprite_Reward_Cash, SPrite_Reward_Heart, SPrite_Reward_Exp;
  rt::Ref<rt::ui::UIWidget> obj_Reward_Item1, obj_Reward_Item2, obj_Reward_Item3;
  rt::Ref<rt::ui::UIWidget> obj_Reward_npc1, obj_Reward_npc2, obj_Reward_npc3;
  rt::Ref<rt::ui::UIWidget> obj_Reward_field1, obj_Reward_field2, obj_Reward_field3;

  std::vector<RewardActionInfo> RewardActionInfos;
  bool bRewardAction = false;

  static QmUIWindowQuestResult* Get();
  // Shows the window and fills it from the given rewards, or from the quest's table slots when
  // there is no list.
  void SetQuestInfo(int32_t questId, const std::vector<std::shared_ptr<GivenReward>>* rewards);
  void ClickClose() { bRewardAction = true; }
  // The close control: the rewards fly as it closes, and the quest mode a completion left
  // open ends with it.
  void OnButton_Close();

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnHideActionStart() override;

 private:
  void AddRewardEntry(Quenmar::GameData::Ref_RewardType type, int32_t value, int32_t itemId, int32_t itemCnt,
                      int32_t npcId, int32_t gfValue, int32_t zoneId, int32_t buff);
  void SetBuffDisplay(Quenmar::GameData::Ref_RewardType type, int32_t buff);
};
