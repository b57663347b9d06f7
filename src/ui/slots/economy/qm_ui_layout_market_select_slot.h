#pragma once
// One inventory item of the item-select window that comes before putting an item up for sale;
// a tap opens the sell window for it.

#include <memory>

#include "runtime/base/signal.h"
#include "ui_base/kit/qm_ui_layout.h"

class CDInventoryItem;
class CDInventoryUniqItem;
namespace Quenmar::GameData {
class DBC_ItemData;
}
namespace rt::ui {
class UILabel;
class UISprite;
}  // namespace rt::ui

class QmUILayoutMarketSelectSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutMarketSelectSlot);
  // Copied by its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class MarketSelectSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit MarketSelectSlotData(std::shared_ptr<CDInventoryItem> item);
    const Quenmar::GameData::DBC_ItemData* ItemData() const;

    std::shared_ptr<CDInventoryItem> cdInventoryItem;
    std::shared_ptr<CDInventoryUniqItem> cdInventoryUniqItem;  // the same item when it is unique
  };

  rt::Ref<rt::Component> m_ObjectHandler;
  rt::Ref<rt::ui::UISprite> m_ItemIconSprite, m_SkinColorBGLayerA, m_SkinColorBGLayerB;
  rt::Ref<rt::ui::UILabel> m_ItemCountLabel;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void OnDrawItemClick();
  // An inventory item picked for sale, told to the item choice that lists the row while it shows.
  static rt::Sink<void(const std::shared_ptr<CDInventoryItem>& item)> OnItemPicked();

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
};
