#pragma once
// One item of a guide-book collection, greyed until the player has collected it; a tap opens the
// item's information.

#include <cstdint>
#include <memory>

#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"

class QmUIItemIcon;
namespace rt::ui {
class UIPanel;
class UISprite;
}  // namespace rt::ui

class QmUILayoutGuideBookCollectionItemSlot : public QmUILayoutDrawItem {
 public:
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutGuideBookCollectionItemSlot);

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    ItemSlotData(bool gotten, int32_t item, rt::ui::UIPanel* rect) : hasGotten(gotten), itemId(item), mRect(rect) {}
    bool hasGotten = false;
    int32_t itemId = 0;
    rt::Ref<rt::ui::UIPanel> mRect;
  };

  // The item state the information window opens a collected-list item with.
  static constexpr int32_t kItemStateIsGetItem = 32;

  rt::Ref<QmUIItemIcon> Item_Icon;
  rt::Ref<rt::ui::UISprite> Sprite_closed;
  int32_t mItemId = 0;
  rt::Ref<rt::ui::UIPanel> ParentRect;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void UpdateLayout(QmUILayoutItem* owner);
  void OnClick() override;
};
