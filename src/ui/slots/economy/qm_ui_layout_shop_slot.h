#pragma once
// One offer of the general shop's goods lists. The offer widget draws it; the row adds the
// furniture model, keeps the tutorial indicator and turns a tap into the lock tooltip, the
// buy-condition tooltip, a placement purchase in edit mode or the item information window.
// The ampoule and dye rows are this row over other templates.

#include <functional>
#include <memory>
#include <cstdint>

#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace Quenmar::GameData {
class DBC_ItemData;
class DBC_ShopGoods;
}  // namespace Quenmar::GameData
class QmUIShopSlotInfo;
enum class Goods_BuyPlaceType : int32_t;

class QmUILayoutShopSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutShopSlot);
  // Copied by its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  using DBC_ItemData = Quenmar::GameData::DBC_ItemData;
  using DBC_ShopGoods = Quenmar::GameData::DBC_ShopGoods;

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    // The farming tab's form: the offer widget takes the cell counts.
    ItemSlotData(const DBC_ItemData* item, const DBC_ShopGoods* goods, int w, int h, int wMax, int hMax);
    ItemSlotData(const DBC_ItemData* item, const DBC_ShopGoods* goods);
    int64_t UniqueKey() const override;

    const DBC_ItemData* m_ItemData = nullptr;
    const DBC_ShopGoods* m_ShopGoodsData = nullptr;
    eQmIndicatorOption m_IndicatorOption = eQmIndicatorOption::None;
    bool SetParentWidgetSize = false;
    // Given by the shop window that lists the offer: starts placing the goods' object in the
    // shop edit mode. None: a placement purchase opens nothing.
    std::function<void(const Quenmar::GameData::DBC_ShopGoods* goods, Goods_BuyPlaceType place)> OnPlaceInEdit;
  };

  rt::Ref<QmUIShopSlotInfo> m_ShopSlotInfo;
  rt::Ref<rt::Component> m_ObjectHandler;  // the character layer's handler, optional
  bool isShowIndicator = false;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void OnUpdateDrawItem(QmUILayoutItem*) override {}

  // Shows the record's indicator on the offer, or removes it; a one-shot option shows once.
  void UpdateIndicator(const void* indicatorOption = nullptr);
  void OnDrawItemClick();
  // After the price check of a placement purchase.
  void BuyEditModeProcess();

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
};

// The farming tab's ampoule and perfume offers: the base row, then the kind backgrounds and the
// first buff the item gives.
class QmUIBuffInfo;
class QmUILayoutShopAmpouleSlot : public QmUILayoutShopSlot {
 public:
  RT_DESCRIBED(QmUILayoutShopAmpouleSlot);
  // Copied by its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  rt::Ref<rt::GameObject> m_AmpouleBg, m_PerfumeBg;
  rt::Ref<QmUIBuffInfo> m_BuffInfo;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
};

// The dye tab's offers: the base row over the dye template.
class QmUILayoutShopDyeSlot : public QmUILayoutShopSlot {
 public:
  RT_DESCRIBED(QmUILayoutShopDyeSlot);
  // Copied by its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
};
