#pragma once
// The item rows of the set-buy window: one item of the set with its own buy button, and one bonus
// item of the set with its count badge. A tap opens the item's information or its tooltip; the
// buy button buys the item alone while the set is still on sale.

#include <cstdint>
#include <functional>
#include <memory>

#include "ui_base/kit/qm_ui_layout.h"

struct UserShopSetInfo;
struct UserShopSetItem;
class QmUIShopSlotInfo;
namespace Quenmar::GameData {
class DBC_ItemData;
}
namespace rt::ui {
class UIButton;
class UILabel;
}  // namespace rt::ui

// The record of both rows: the set item, its set (looked up in the shop by the item's set id) and
// its item row (only when the set is found).
class QmShopSetItemData : public QmUILayoutItem::DrawData {
 public:
  explicit QmShopSetItemData(std::shared_ptr<UserShopSetItem> item);
  std::shared_ptr<UserShopSetItem> m_ShopSetItem;
  std::shared_ptr<UserShopSetInfo> m_ShopSetInfo;
  const Quenmar::GameData::DBC_ItemData* m_ItemData = nullptr;
  // Given by the set window that fills the row: whether its set is still on sale (false after
  // it showed box 7034, whose answer refreshes the set goods). None: on sale.
  std::function<bool()> isSetOnSale;
  bool IsSetOnSale() const { return !isSetOnSale || isSetOnSale(); }
};

class QmUILayoutShopSetItemRow : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutShopSetItemRow);
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  rt::Ref<QmUIShopSlotInfo> m_ShopSlotInfo;
  rt::Ref<rt::Component> m_ObjectHandler;

  void OnDrawItemClick();
  void OnButton_ItemBuying();

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 protected:
  // The row's record when it is exactly the row's own record type.
  virtual std::shared_ptr<QmShopSetItemData> OwnRecord() const { return nullptr; }
  // The buy row reports its purchase to the analytics before it queues it.
  virtual bool ReportsPurchase() const { return false; }
  // Fills the offer and the model; false without the row's own record.
  bool FillItem();
};

class QmUILayoutShopSetBuySlot : public QmUILayoutShopSetItemRow {
 public:
  RT_DESCRIBED(QmUILayoutShopSetBuySlot);
  class ItemSlotData : public QmShopSetItemData {
   public:
    using QmShopSetItemData::QmShopSetItemData;
  };
  rt::Ref<rt::ui::UIButton> m_BuyButton;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;

 protected:
  std::shared_ptr<QmShopSetItemData> OwnRecord() const override;
  bool ReportsPurchase() const override { return true; }
};

class QmUILayoutShopSetBonusSlot : public QmUILayoutShopSetItemRow {
 public:
  RT_DESCRIBED(QmUILayoutShopSetBonusSlot);
  class ItemSlotData : public QmShopSetItemData {
   public:
    using QmShopSetItemData::QmShopSetItemData;
  };
  rt::Ref<rt::ui::UILabel> Widget_Badge_amount_info;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;

 protected:
  std::shared_ptr<QmShopSetItemData> OwnRecord() const override;
  bool ReportsPurchase() const override { return false; }
};
