#pragma once
// One day of the welcome event: up to three rewards (models for furniture and producers, icons for
// the rest, an amount above one), the received mark and the claim button.

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/base/signal.h"
#include "ui_base/kit/qm_ui_layout.h"

class CDWelcomeEventPromotionRewardInfo;
class QmUIItemIcon;
namespace rt::ui {
class UILabel;
class UIPanel;
}  // namespace rt::ui

class QmUILayoutWelcomeEventPromotionSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutWelcomeEventPromotionSlot);
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    ItemSlotData(std::shared_ptr<CDWelcomeEventPromotionRewardInfo> info, rt::ui::UIPanel* firstRect)
        : PtomotionData(std::move(info)), FirstRect(firstRect) {}
    std::shared_ptr<CDWelcomeEventPromotionRewardInfo> PtomotionData;
    rt::Ref<rt::ui::UIPanel> FirstRect;
  };

  int32_t MaxSlotCount = 3;
  rt::Ref<rt::ui::UILabel> Label_Day_Title;
  rt::Ref<rt::GameObject> Reward_Clear, Btn_Reward;
  std::vector<rt::Ref<rt::Component>> objectHandler;
  std::vector<rt::Ref<QmUIItemIcon>> ItemSlot;
  std::vector<rt::Ref<rt::ui::UILabel>> Reward_Amount;
  int32_t condition = 0;
  std::shared_ptr<CDWelcomeEventPromotionRewardInfo> welcomePromotionInfo;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnClick_GetReward();
  // Told to the welcome-event window that lists the row while it shows: claim the current step.
  static rt::Sink<void()> OnGetReward();

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 protected:
  void Awake() override;
};
