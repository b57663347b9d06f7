#pragma once
// One crafting recipe in the crafting detail window (and, without a drag handler, in the item
// info and upgrade result lists): its icon and product, lock and selection. A tap on an open
// recipe chooses it for the crafting object in use, on a locked one shows its open conditions;
// dragged out onto a crafting object of the window's kind the recipe is chosen as if tapped and
// the drag ends. The row also carries the go-to-crafting and name buttons of item info lists.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/engine/math/vector3.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace Quenmar::GameData {
class DBC_CraftingData;
}
namespace rt::ui {
class UISprite;
class UIToggle;
}  // namespace rt::ui
class CDCraftingDetailSlot;
class QmUIBaseItemSlotInfo;
class QmUIToggledObjects;

class QmUILayoutCraftingDetailSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutCraftingDetailSlot);
  // Copied through its description, so the copy\'s references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    using _OnCraftingSlotDragging = std::function<void(QmUILayoutCraftingDetailSlot* drawItem, ItemSlotData* slotData)>;
    ItemSlotData(std::shared_ptr<CDCraftingDetailSlot> entry, _OnCraftingSlotDragging onDragging);
    const std::shared_ptr<CDCraftingDetailSlot>& Item() const { return m_Item; }
    const Quenmar::GameData::DBC_CraftingData* CraftingData() const { return m_CraftingData; }
    eQmIndicatorOption& IndicatorOption() { return m_IndicatorOption; }
    void Clear() { OnCraftingSlotDragging = nullptr; }

    _OnCraftingSlotDragging OnCraftingSlotDragging;

   private:
    std::shared_ptr<CDCraftingDetailSlot> m_Item;
    const Quenmar::GameData::DBC_CraftingData* m_CraftingData = nullptr;
    eQmIndicatorOption m_IndicatorOption = eQmIndicatorOption::None;
  };

  // Template.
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

  bool isShowIndicator = false;
  // The row of this class being dragged (the dragged copy), or none.
  static rt::Ref<QmUILayoutCraftingDetailSlot> msDragSlot;

  QmUILayoutCraftingDetailSlot();

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void OnUpdateDrawItem(QmUILayoutItem*) override {}
  void EmptySlot() {}
  void SetCraftingDetailSlot(const std::shared_ptr<CDCraftingDetailSlot>& entry, rt::ui::UIPanel* parentRect);
  void SetToggle(bool on, bool store);
  void SetToggleSelf();
  void SetAlpha(bool open);
  void UpdateIndicator(const TIndicatorOption* tutorialOption = nullptr);
  void OnDrawItemClick();
  void OpenCondition(const std::shared_ptr<CDCraftingDetailSlot>& entry);
  void OnButton_ItemInfoToCrafting();
  void OnButton_ShowItemNamePopup();
  // While the home is in edit mode asks to leave it (and runs the button again once left); true
  // when the home is not in edit mode.
  bool IsCheckEditMode(const std::shared_ptr<CDCraftingDetailSlot>& entry);

  bool IsCanDragDrop() override;
  void OnDragDropClone(rt::GameObject* original) override;
  void OnDragDropStart() override;
  void OnDragDropMove(rt::Vector2 delta) override;
  void OnDragDropRelease(rt::GameObject* surface, bool cloneOnDrag) override;
  void OnDragDropEnd() override;
  void OnDragDropEvent(eDragDropEvent evt) override;
  // The crafting detail window's handler found a crafting object under the dragged copy.
  static void SetCurrentDragCrafting();

 private:
  void RegisterMessages();
  // The open recipe is chosen for the crafting object in use.
  static void ChooseOpenRecipe(const std::shared_ptr<CDCraftingDetailSlot>& entry);
};
