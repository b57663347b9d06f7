#pragma once
// The row of the item-farming list: a farm of an object that uses up an item per planting,
// showing that item and the player's stock of it. A drag hands the copy to the window's handler
// on every move.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/engine/math/color.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui/slots/activity/qm_farming_row_tips.h"

namespace Quenmar::GameData {
class DBC_FarmData;
class DBC_ItemData;
}  // namespace Quenmar::GameData
class QmUIBaseItemSlotInfo;

class QmUILayoutItemFarmingSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutItemFarmingSlot);
  // Copied by description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class SlotData;
  using _OnFarmingSelectSlotDragging = std::function<void(QmUILayoutDrawItem* drawItem, SlotData* slotData)>;

  class SlotData : public QmUILayoutItem::DrawData {
   public:
    SlotData(int32_t farmId, int32_t useItemId, _OnFarmingSelectSlotDragging onDragging, eQmIndicatorOption option);
    void Clear() { OnFarmingSelectSlotDragging = nullptr; }

    _OnFarmingSelectSlotDragging OnFarmingSelectSlotDragging;
    std::shared_ptr<const QmFarmingRowTips> Tips;  // given by the list that fills the row
    const Quenmar::GameData::DBC_FarmData* FarmData = nullptr;
    const Quenmar::GameData::DBC_ItemData* UseItemData = nullptr;
    bool IsLock = false;
    int32_t ItemCount = 0;
    eQmIndicatorOption IndicatorOption = eQmIndicatorOption::None;
  };

  rt::Ref<QmUIBaseItemSlotInfo> m_ItemSlotInfo;
  std::vector<rt::Ref<rt::GameObject>> DragDropInvisibleList;
  rt::Ref<rt::GameObject> m_ImageLock;
  rt::Color IconColor_LockOn{1, 1, 1, 0.5f};
  rt::Color IconColor_LockOff{1, 1, 1, 1};

  std::shared_ptr<SlotData> MySlotData() const;
  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override;
  void OnDespawnedDrawItem() override;
  bool IsCanDragDrop() override;
  void OnDragDropClone(rt::GameObject* original) override;
  void OnDragDropMove(rt::Vector2 delta) override;
  void OnDragDropEvent(eDragDropEvent evt) override;
  void OnDragDropRelease(rt::GameObject* surface, bool cloneOnDrag) override;
  void UpdateIndicator();
  void SetCount(int32_t count);
  // The consumed item's id (0 without a record or item); the window finds the row by it.
  int32_t ItemId() const;
  void UpdateCount();
  void ShowUseItemInfo();
};
