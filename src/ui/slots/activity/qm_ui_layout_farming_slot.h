#pragma once
// The row of the farming bottom list: a seed of a plot, a seed of a reserved farm (it uses up an
// item per planting) or an ampoule for a growing crop. The row draws itself and shows info and
// guides on a tap; while its copy is dragged over the field it hands the copy to the window's
// handler in its record on every move, and the window plants or boosts what lies under it.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/engine/math/color.h"
#include "runtime/engine/math/vector3.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui/slots/activity/qm_farming_row_tips.h"

namespace Quenmar::GameData {
class DBC_FarmData;
class DBC_ItemData;
}  // namespace Quenmar::GameData
namespace rt::ui {
class UILabel;
class UISprite;
}  // namespace rt::ui
class QmUIBaseItemSlotInfo;

class QmUILayoutFarmingSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutFarmingSlot);
  // Copied by description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class SlotData;
  using _OnFarmingSlotDragging = std::function<void(QmUILayoutDrawItem* drawItem, SlotData* slotData)>;

  class SlotData : public QmUILayoutItem::DrawData {
   public:
    // A seed row; locked while the player misses the farm's open condition.
    SlotData(const Quenmar::GameData::DBC_FarmData* farm, _OnFarmingSlotDragging onDragging);
    // An ampoule row.
    SlotData(const Quenmar::GameData::DBC_ItemData* item, _OnFarmingSlotDragging onDragging);
    // The window calls it on every old record before it refills its list; nothing to let go.
    void Clear() {}

    eQmIndicatorOption IndicatorOption() const { return m_IndicatorOption; }
    void SetIndicatorOption(eQmIndicatorOption option) { m_IndicatorOption = option; }

    _OnFarmingSlotDragging OnFarmingSlotDragging;
    std::shared_ptr<const QmFarmingRowTips> Tips;  // given by the list that fills the row
    eQmIndicatorOption m_IndicatorOption = eQmIndicatorOption::None;
    const Quenmar::GameData::DBC_FarmData* FarmData = nullptr;
    const Quenmar::GameData::DBC_ItemData* ItemData = nullptr;
    bool IsEmpty = false;
    bool IsLock = false;
    bool IsFarmingItem = false;
    bool IsReserveUseItemType = false;
    int32_t ItemCount = 0;
    int32_t UseItemId = 0;
  };

  enum class eKind { Seed, ReservedSeed, Ampoule };

  // Seed widgets.
  rt::Ref<rt::GameObject> m_FarmingItem;
  rt::Ref<rt::ui::UISprite> m_ImageIcon;
  rt::Ref<rt::GameObject> m_ImageLock;
  rt::Ref<rt::ui::UISprite> m_ImageCost;
  rt::Ref<rt::ui::UILabel> m_TextCost;
  rt::Ref<rt::ui::UILabel> m_HaveItemCount;
  // Reserved-farm seed widgets.
  rt::Ref<rt::GameObject> m_ReservUseItem;
  rt::Ref<rt::ui::UISprite> m_ReservItemImageIcon;
  rt::Ref<rt::GameObject> m_ReservItemImageLock;
  rt::Ref<rt::ui::UILabel> m_ReservItemHaveItemCount;
  // Ampoule widgets.
  rt::Ref<rt::GameObject> m_AmpouleItem;
  rt::Ref<QmUIBaseItemSlotInfo> m_ItemSlotInfo;
  rt::Ref<rt::ui::UISprite> m_ImageBuff;
  rt::Ref<rt::ui::UILabel> m_TextBuffValue;
  rt::Ref<rt::GameObject> m_Tooltip;
  // Hidden on the dragged copy, per kind.
  std::vector<rt::Ref<rt::GameObject>> DragDropInvisibleList;
  std::vector<rt::Ref<rt::GameObject>> AmpouleDragDropInvisibleList;
  std::vector<rt::Ref<rt::GameObject>> ReservItemDragDropInvisibleList;
  rt::Vector3 m_DragDropCloneLocalScale{1, 1, 1};
  rt::Color IconColor_LockOn{1, 1, 1, 0.5f};
  rt::Color IconColor_LockOff{1, 1, 1, 1};

  bool isShowIndicator = false;
  // The farming row being dragged now; the farming windows stop its drag when switched off.
  static QmUILayoutFarmingSlot* msDragSlot;

  std::shared_ptr<SlotData> MySlotData() const;
  static eKind KindOf(const SlotData& data);

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override;
  void OnDespawnedDrawItem() override;
  void OnUpdateDrawItem(QmUILayoutItem*) override {}
  void OnClick() override;

  // The new stock of the item this row uses up, after a planting or boost.
  void SetCount(int32_t count);
  int32_t GetAmpouleId() const;
  void UpdateIndicator(const TIndicatorOption* tutorialOption = nullptr);

  bool IsCanDragDrop() override;
  void OnDragDropStart() override;
  void OnDragDropClone(rt::GameObject* original) override;
  void OnDragDropMove(rt::Vector2 delta) override;
  void OnDragDropEvent(eDragDropEvent evt) override;
  void OnDragDropRelease(rt::GameObject* surface, bool cloneOnDrag) override;
  void OnDragDropEnd() override;

  ~QmUILayoutFarmingSlot() override;

 private:
  void FillAmpoule(SlotData& data);
  void FillReservedSeed(SlotData& data);
  void FillSeed(SlotData& data);
  void ShowOwnIndicator(SlotData& data, const TIndicatorOption* tutorialOption);
  void ClearOwnIndicator();
  void ClearItemIndicator();
};
