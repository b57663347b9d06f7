#pragma once
// One achievement reward of a guide-book page: open to claim, claimed, secret or plain, with its
// gold, heart, cash or item reward and the page's count (friendship for an NPC page, the
// collection's count for a collection page). A tap opens the achievement window at it.

#include <cstdint>
#include <functional>
#include <memory>

#include "gamedata/tables/ref_kinds.h"
#include "ui_base/kit/qm_ui_layout.h"

class CDAchievementInfo;
class QmUIItemIcon;
class QmUISubState;
namespace rt::ui {
class UILabel;
class UIPanel;
class UISprite;
}  // namespace rt::ui

enum class AchievementState : int32_t { NORMAL = 0, COMPLETE = 1, REWARDED = 2 };

class QmUILayoutBookNPCRewardSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutBookNPCRewardSlot);
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    ItemSlotData(CDAchievementInfo& info, int32_t bookType, rt::ui::UIPanel* rect);
    int32_t BookType = 0;  // 0 an NPC page, 1 a collection page
    Quenmar::GameData::Ref_RewardType RewType = Quenmar::GameData::Ref_RewardType::NONE;
    AchievementState State = AchievementState::NORMAL;
    int32_t itemId = 0;
    int32_t itemCnt = 0;
    int32_t amount = 0;
    bool isSecret = false;
    bool BookUseValue = false;
    int32_t BookUseAmount = 0;
    int32_t achieveId = 0;
    rt::ui::UIPanel* m_Rect = nullptr;
    // Given by the detail page that fills the row: a tap opens the reward's achievement.
    std::function<void(int32_t achieveId, bool isRewarded)> openAchievement;
  };

  rt::Ref<QmUISubState> SubState;
  rt::Ref<QmUIItemIcon> Group_Item_Icon;
  rt::Ref<rt::GameObject> Widget_Badge_Amount;
  rt::Ref<rt::ui::UILabel> Label_Amount;
  rt::Ref<rt::GameObject> Widget_Badge_Price;
  rt::Ref<rt::ui::UISprite> Sprite_Price_icon;
  rt::Ref<rt::ui::UILabel> Label_Price;
  rt::Ref<rt::GameObject> Widget_Like_Count;
  rt::Ref<rt::ui::UILabel> Label_Like_value;
  rt::Ref<rt::GameObject> Widget_Reward_Count;
  rt::Ref<rt::ui::UILabel> Label_Reward_Count;
  int32_t achieveId = 0;
  bool isRewarded = false;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void OnClick() override;
  void OnClickRewardItem();

 private:
  void SetReward(const ItemSlotData& rec);
  void SetBookCount(const ItemSlotData& rec);
};
