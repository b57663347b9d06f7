#pragma once
// One item of the market's purchase tab: the item and how many sales of it were found; a tap
// looks its sales up, or says that there are none.

#include <memory>
#include <cstdint>

#include "runtime/base/signal.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace Quenmar::GameData {
class DBC_ItemData;
}
namespace rt::ui {
class UILabel;
}
class QmUIBaseItemSlotInfo;

class QmUILayoutMarketProductSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutMarketProductSlot);
  // Copied by its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class ProductSlotData : public QmUILayoutItem::DrawData {
   public:
    ProductSlotData(int32_t itemId, int32_t searchCount) : ItemId(itemId), SearchCount(searchCount) {}
    // Looked up again whenever ItemId no longer names the cached row.
    const Quenmar::GameData::DBC_ItemData* ItemData();

    int32_t ItemId = 0;
    int32_t SearchCount = 0;
    const Quenmar::GameData::DBC_ItemData* m_ItemData = nullptr;
  };

  rt::Ref<rt::Component> m_ObjectHandler;
  rt::Ref<QmUIBaseItemSlotInfo> m_BaseItemInfo;
  rt::Ref<rt::ui::UILabel> m_CountLabel;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  // A new sale count learnt by the window for the shown item.
  void UpdateSearchCount(int32_t count);
  void OnDrawItemClick();
  // An item looked at, before its details are asked for: the search window keeps the minimum
  // count and the item's sale count (it lists the row while it shows).
  static rt::Sink<void(int32_t minSearchCount, int32_t currentSearchCount)> OnSearchCounts();

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
};
