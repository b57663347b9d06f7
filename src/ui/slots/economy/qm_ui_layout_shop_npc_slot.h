#pragma once
// One goods entry of the NPC shop. Goods run out after a purchase and come back after their
// restock time; while an entry waits the row shows a progress bar, the time left and the price of
// skipping the wait, and a tap offers that skip.

#include <cstdint>
#include <functional>
#include <memory>

#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui/slots/common/qm_slot_handle.h"

class CDShopNpcItem;
class QmUIShopSlotInfo;
enum class Goods_BuyPlaceType : int32_t;
class QmUICustomColorInfo;
namespace Quenmar::GameData {
class DBC_ItemData;
class DBC_ShopGoods;
}  // namespace Quenmar::GameData
namespace rt::ui {
class UILabel;
class UIProgressBar;
class UIWidget;
}  // namespace rt::ui

class QmUILayoutShopNpcSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutShopNpcSlot);
  // Copied by its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    // Without the entry's item row only the entry is kept.
    ItemSlotData(std::shared_ptr<CDShopNpcItem> entry, int wMax, int hMax);

    std::shared_ptr<CDShopNpcItem> m_ShopNpcItem;
    const Quenmar::GameData::DBC_ItemData* m_ItemData = nullptr;
    const Quenmar::GameData::DBC_ShopGoods* m_ShopGoodsData = nullptr;
    eQmIndicatorOption m_IndicatorOption = eQmIndicatorOption::None;
    // Given by the shop window that lists the offer: starts placing the goods' object in the
    // shop edit mode. None: a placement purchase opens nothing.
    std::function<void(const Quenmar::GameData::DBC_ShopGoods* goods, Goods_BuyPlaceType place)> OnPlaceInEdit;
  };

  rt::Ref<QmUIShopSlotInfo> m_ShopSlotInfo;
  rt::Ref<rt::Component> m_ObjectHandler;
  rt::Ref<rt::ui::UIProgressBar> m_StockProgressBar;
  rt::Ref<rt::ui::UILabel> m_StockRemainLabel;
  rt::Ref<rt::ui::UIWidget> m_TransformTargetWidget;
  rt::Ref<QmUICustomColorInfo> m_CustomColor;
  bool isShowIndicator = false;
  // Moves on at every fill and clear: the entry's stock-end call reaches only the binding that
  // registered it.
  QmSlotGeneration SlotGeneration;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;

  void UpdateIndicator();
  // The wait is over: the entry is available again and the offer shows its normal price.
  void FuncEndStockTime();
  void OnDrawItemClick();

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 protected:
  void Update() override;

 private:
  // The offer redrawn as available, the bar hidden.
  void ShowStocked();
};
