#pragma once
// One reform recipe of the crafting detail window: a furniture stack that can be built up
// further, with its count, build-up level and product. A tap on an open entry chooses it for
// the crafting object in use, on a locked one shows its open conditions; dragged onto a crafting
// object of the window's kind the entry is selected and the drag ends.

#include <functional>
#include <memory>
#include <vector>

#include "runtime/engine/math/vector3.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace rt::ui {
class UILabel;
class UISprite;
class UIToggle;
}  // namespace rt::ui
class CDInventoryStackItem;
class CDReformDetailSlot;
class QmUIBaseItemSlotInfo;
class QmUIToggledObjects;

class QmUILayoutReformDetailSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutReformDetailSlot);
  // Copied through its description, so the copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    using _OnReformSlotDragging = std::function<void(QmUILayoutReformDetailSlot* drawItem, ItemSlotData* slotData)>;
    ItemSlotData(std::shared_ptr<CDReformDetailSlot> entry, _OnReformSlotDragging onDragging);
    const std::shared_ptr<CDReformDetailSlot>& Item() const { return m_Item; }
    const std::shared_ptr<CDInventoryStackItem>& ReformData() const { return m_ReformData; }
    eQmIndicatorOption& IndicatorOption() { return m_IndicatorOption; }
    void Clear() { OnReformSlotDragging = nullptr; }

    _OnReformSlotDragging OnReformSlotDragging;

   private:
    std::shared_ptr<CDReformDetailSlot> m_Item;
    std::shared_ptr<CDInventoryStackItem> m_ReformData;
    eQmIndicatorOption m_IndicatorOption = eQmIndicatorOption::None;
  };

  rt::Ref<rt::GameObject> m_MakeIconWidget;
  rt::Ref<rt::ui::UISprite> m_ItemIconSprite;
  rt::Ref<rt::GameObject> m_OpenLockedWidget;
  rt::Ref<rt::ui::UIToggle> m_Toggle;
  rt::Ref<QmUIToggledObjects> m_ToggledObject;
  rt::Ref<QmUIBaseItemSlotInfo> m_BaseItemInfo;
  rt::Ref<rt::Transform> m_ToolTipStringTrans;
  bool IsChangeAlpha = true;
  rt::Vector3 m_DragDropCloneLocalScale = rt::Vector3::One();
  std::vector<rt::Ref<rt::GameObject>> DragDropInvisibleList;
  rt::Ref<rt::Component> m_ObjectHandler;
  rt::Ref<rt::ui::UILabel> m_ItemCountLabel, m_ItembuildUpLabel;

  bool isShowIndicator = false;
  static rt::Ref<QmUILayoutReformDetailSlot> msDragSlot;

  QmUILayoutReformDetailSlot();

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void OnUpdateDrawItem(QmUILayoutItem*) override {}
  void EmptySlot() {}
  void SetCraftingDetailSlot(const std::shared_ptr<CDReformDetailSlot>& entry, rt::ui::UIPanel* parentRect);
  void SetToggle(bool on, bool store);
  void SetToggleSelf();
  void SetAlpha(bool open);
  void UpdateIndicator(const TIndicatorOption* tutorialOption = nullptr);
  void OnDrawItemClick();
  void OpenCondition(const std::shared_ptr<CDReformDetailSlot>& entry);
  void OnButton_ItemInfoToCrafting();
  void OnButton_ShowItemNamePopup();

  bool IsCanDragDrop() override;
  void OnDragDropClone(rt::GameObject* original) override;
  void OnDragDropStart() override;
  void OnDragDropMove(rt::Vector2 delta) override;
  void OnDragDropRelease(rt::GameObject* surface, bool cloneOnDrag) override;
  void OnDragDropEvent(eDragDropEvent evt) override;
  static void SetCurrentDragCrafting();

 private:
  void RegisterMessages();
};
