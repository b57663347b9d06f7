#pragma once
// The row of the ampoule list: a growth booster the player owns that suits the growing crop,
// with its stock and buff. A drag hands the copy to the window's handler on every move.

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

class QmUILayoutAmpouleSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutAmpouleSlot);
  // Copied by description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class SlotData;
  using _OnAmpouleSlotDragging = std::function<void(QmUILayoutDrawItem* drawItem, SlotData* slotData)>;

  class SlotData : public QmUILayoutItem::DrawData {
   public:
    SlotData(const Quenmar::GameData::DBC_ItemData* ampoule, _OnAmpouleSlotDragging onDragging,
             eQmIndicatorOption option)
        : OnAmpouleSlotDragging(std::move(onDragging)), AmpouleData(ampoule), IndicatorOption(option) {}
    void Clear() { OnAmpouleSlotDragging = nullptr; }

    _OnAmpouleSlotDragging OnAmpouleSlotDragging;
    std::shared_ptr<const QmFarmingRowTips> Tips;  // given by the list that fills the row
    const Quenmar::GameData::DBC_ItemData* AmpouleData = nullptr;
    eQmIndicatorOption IndicatorOption = eQmIndicatorOption::None;
  };

  rt::Ref<QmUIBaseItemSlotInfo> m_ItemSlotInfo;
  std::vector<rt::Ref<rt::GameObject>> DragDropInvisibleList;
  rt::Ref<rt::ui::UISprite> m_ImageBuff;
  rt::Ref<rt::ui::UILabel> m_TextBuffValue;
  rt::Ref<rt::GameObject> m_Tooltip;

  std::shared_ptr<SlotData> MySlotData() const;
  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override;
  void OnDespawnedDrawItem() override;
  bool IsCanDragDrop() override { return MySlotData() != nullptr; }
  void OnDragDropClone(rt::GameObject* original) override;
  void OnDragDropMove(rt::Vector2 delta) override;
  void OnDragDropEvent(eDragDropEvent evt) override;
  void OnDragDropRelease(rt::GameObject* surface, bool cloneOnDrag) override;
  void UpdateIndicator();
  void SetCount(int32_t count);
  int32_t GetAmpouleId() const;
  // False when the player has none of the ampoule left (the label is left as it was).
  bool UpdateSlot();
  void ShowAmpouleInfo();
};
