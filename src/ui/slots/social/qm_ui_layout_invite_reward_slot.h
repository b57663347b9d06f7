#pragma once
// One step of the friend-invitation reward ladder: the invitations it needs, the reward item (or
// its picture) and amount, and the done mark once the player has invited enough friends.

#include <memory>

#include "network/messages/shop_messages.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"

class QmUIUrlImageLoader;
namespace rt::ui {
class UILabel;
class UIPanel;
class UISprite;
}  // namespace rt::ui

class QmUILayoutInviteRewardSlot : public QmUILayoutDrawItem {
 public:
  // Copied through its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutInviteRewardSlot);

  class InviteRewardData : public QmUILayoutItem::DrawData {
   public:
    InviteRewardData(std::shared_ptr<PromotionReward> reward, int32_t currentInviteCount)
        : promotionReward(std::move(reward)), CurrentInviteCount(currentInviteCount) {}
    std::shared_ptr<PromotionReward> promotionReward;
    int32_t CurrentInviteCount = 0;
  };

  rt::Ref<QmUIUrlImageLoader> m_UrlLoader;
  rt::Ref<rt::Component> m_ObjectHandler;
  rt::Ref<rt::ui::UISprite> m_ItemIconSprite, m_SkinColorBGLayerA, m_SkinColorBGLayerB, m_ValueIconSprite;
  rt::Ref<rt::GameObject> m_ItemIconWidget;
  rt::Ref<rt::ui::UILabel> m_ValueRewardLabel, m_RewardCountLabel, m_InviteCountLabel;
  rt::Ref<rt::GameObject> m_IsDoneWidget;
  rt::Ref<rt::ui::UIPanel> ParentRect;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void OnClick() override {}
  // The invitations a condition text asks for (0 for a text that is no number).
  static int32_t RequiredInvites(const std::string& condition);
};
