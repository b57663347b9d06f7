#pragma once
// The row of the pet care and taming windows' food lists: a food with the player's stock, its
// info on a tap, and, when the window gave the record a handler, a drag that hands the copy to
// it on every move.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui/slots/activity/qm_farming_row_tips.h"

namespace Quenmar::GameData {
class DBC_ItemData;
}
namespace rt::ui {
class UILabel;
class UISprite;
}  // namespace rt::ui
class QmUIBaseItemSlotInfo;

class QmUILayoutPetFoodListSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutPetFoodListSlot);
  // Copied by description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class ItemSlotData;
  using _OnSlotDragging = std::function<void(QmUILayoutDrawItem* drawItem, ItemSlotData* data)>;

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    ItemSlotData(const Quenmar::GameData::DBC_ItemData* food, _OnSlotDragging onDragging, eQmIndicatorOption option)
        : OnSlotDragging(std::move(onDragging)), m_dbcItemData(food), IndicatorOption(option) {
      m_isCanDragDrop = static_cast<bool>(OnSlotDragging);
    }
    const Quenmar::GameData::DBC_ItemData* itemData() const { return m_dbcItemData; }
    bool isCanDragDrop() const { return m_isCanDragDrop; }

    _OnSlotDragging OnSlotDragging;
    std::shared_ptr<const QmFarmingRowTips> Tips;  // given by the list that fills the row
    const Quenmar::GameData::DBC_ItemData* m_dbcItemData = nullptr;
    bool m_isCanDragDrop = false;
    eQmIndicatorOption IndicatorOption = eQmIndicatorOption::None;
  };

  rt::Ref<rt::ui::UISprite> m_foodSprite;
  rt::Ref<rt::ui::UILabel> m_countLabel;
  rt::Ref<QmUIBaseItemSlotInfo> m_ItemSlotInfo;
  std::vector<rt::Ref<rt::GameObject>> DragDropInvisibleList;
  bool isAbleDragSlot = false;
  int32_t m_foodItemId = 0;

  int32_t FoodItemId() const { return m_foodItemId; }
  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override;
  void SetItemCount(int32_t count);
  void OnClick() override;
  void ShowInfo(int32_t tooltipOption);
  void UpdateIndicator();
  bool IsCanDragDrop() override { return isAbleDragSlot; }
  void OnDragDropClone(rt::GameObject* original) override;
  void OnDragDropMove(rt::Vector2 delta) override;
  void OnDragDropEvent(eDragDropEvent evt) override;
  void OnDragDropRelease(rt::GameObject* surface, bool cloneOnDrag) override;
};
