#pragma once
// One sale in the search result window of one item: seller, unit price, count and total. A tap
// opens the purchase of the sale; the seller's picture opens the seller's profile.

#include <memory>
#include <string>

#include "ui_base/kit/qm_ui_layout.h"

struct UserMarketSale;
namespace rt::ui {
class UILabel;
}
class QmUIUrlImageLoader;

class QmUILayoutMarketSearchSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutMarketSearchSlot);
  // Copied by its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class MarketSlotData : public QmUILayoutItem::DrawData {
   public:
    MarketSlotData(std::shared_ptr<UserMarketSale> sale, std::string nickName, std::string profileUrl)
        : userMarketSale(std::move(sale)), userNickName(std::move(nickName)), userProfileUrl(std::move(profileUrl)) {}

    std::shared_ptr<UserMarketSale> userMarketSale;
    std::string userNickName;
    std::string userProfileUrl;
  };

  rt::Ref<rt::ui::UILabel> m_NickNameValueLabel, m_UnitPriceValueLabel, m_CountValueLabel, m_AllPriceValueLabel;
  rt::Ref<QmUIUrlImageLoader> m_UrlLoader;
  rt::Ref<rt::GameObject> m_DefaultProfileSprite;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnButton_ShowProfilePopup();
  void OnDrawItemClick();

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
};
