#pragma once
// One offer of the currency shop: a goods row bought with a game currency after the purchase
// confirmation, or a cash-goods row sold for real money, which the window handles.

#include <memory>
#include <cstdint>

#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "runtime/base/signal.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace Quenmar::GameData {
class DBC_CashGoodsInfo;
class DBC_ItemData;
class DBC_ShopGoods;
}  // namespace Quenmar::GameData
class QmUIShopSlotInfo;

class QmUILayoutShopCashSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutShopCashSlot);
  // Copied by its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit ItemSlotData(const Quenmar::GameData::DBC_ShopGoods* goods);
    explicit ItemSlotData(const Quenmar::GameData::DBC_CashGoodsInfo* cashGoods);

    const Quenmar::GameData::DBC_ShopGoods* m_ShopGoodsData = nullptr;
    const Quenmar::GameData::DBC_CashGoodsInfo* m_CashGoodsInfo = nullptr;
    const Quenmar::GameData::DBC_ItemData* m_ItemData = nullptr;  // none when the item row is missing
    eQmIndicatorOption m_IndicatorOption = eQmIndicatorOption::None;
    bool m_isCashGoods = false;
  };

  rt::Ref<QmUIShopSlotInfo> m_ShopSlotInfo;
  bool isShowIndicator = false;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;

  // Only the currency shop window calls it (the fill does not).
  void UpdateIndicator();
  void OnDrawItemClick();
  // An offer sold for real money tapped, told to the currency shop that lists the row while it
  // shows (the device's store sells it).
  static rt::Sink<void(int32_t itemId)> OnRealMoneyOffer();

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
};
