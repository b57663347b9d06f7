#pragma once
// One promotion offer of the promotion list: its banner, purchases left and time left. A tap
// hands the offer to the promotion window, or follows its link through the link gates.

#include <memory>

#include "ui_base/kit/qm_ui_layout.h"

struct QmCashPromotionData;
class QmUIUrlImageLoader;
namespace rt::ui {
class UILabel;
}

class QmUILayoutCashPromotion : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutCashPromotion);
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit ItemSlotData(std::shared_ptr<QmCashPromotionData> data) : m_PromotionData(std::move(data)) {}
    std::shared_ptr<QmCashPromotionData> m_PromotionData;
  };

  rt::Ref<rt::GameObject> m_BaseRoot, m_EmptyRoot, m_BuyCountRoot, m_ExpireDateRoot, m_DecoRoot;
  rt::Ref<rt::ui::UILabel> m_BuyCountLabel, m_ExpireDateLabel;
  rt::Ref<QmUIUrlImageLoader> m_UrlImageLoader;
  std::shared_ptr<QmCashPromotionData> m_PromotionData;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void OnSlotItemClick();

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 protected:
  void Update() override;

 private:
  void Draw();
  void DrawExpiry();
};
