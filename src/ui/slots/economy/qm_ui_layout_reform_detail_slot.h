#pragma once
// One reform recipe of the crafting detail window: a furniture stack that can be built up
// further, with its count, build-up level and product. A tap on an open entry chooses it for
// the crafting object in use, on a locked one shows its open conditions; dragged onto a crafting
// object of the window's kind the entry is selected and the drag ends.

#include <functional>
#include <memory>

#include "ui/slots/economy/qm_ui_layout_recipe_slot.h"

namespace rt::ui {
class UILabel;
}
class CDInventoryStackItem;
class CDReformDetailSlot;

class QmUILayoutReformDetailSlot : public QmUILayoutRecipeSlot {
 public:
  RT_DESCRIBED(QmUILayoutReformDetailSlot);
  class ItemSlotData : public QmRecipeEntryData<CDReformDetailSlot> {
   public:
    using _OnReformSlotDragging = std::function<void(QmUILayoutReformDetailSlot* drawItem, ItemSlotData* slotData)>;
    ItemSlotData(std::shared_ptr<CDReformDetailSlot> entry, _OnReformSlotDragging onDragging);
    const std::shared_ptr<CDInventoryStackItem>& ReformData() const { return m_ReformData; }
    ~ItemSlotData() override;
    bool IsOpen() const override;
    void Dragging(QmUILayoutRecipeSlot& row) override;
    void Clear() { OnReformSlotDragging = nullptr; }

    _OnReformSlotDragging OnReformSlotDragging;

   private:
    std::shared_ptr<CDInventoryStackItem> m_ReformData;
  };

  rt::Ref<rt::ui::UILabel> m_ItemCountLabel, m_ItembuildUpLabel;

  QmUILayoutReformDetailSlot();

  void SetCraftingDetailSlot(const std::shared_ptr<CDReformDetailSlot>& entry, rt::ui::UIPanel* parentRect);
  void OnDrawItemClick();
  void OpenCondition(const std::shared_ptr<CDReformDetailSlot>& entry);
  void OnButton_ItemInfoToCrafting();
  void OnButton_ShowItemNamePopup();

  static void SetCurrentDragCrafting();

 protected:
  std::shared_ptr<QmRecipeSlotData> RecipeData() const override;
  bool Fill(rt::ui::UIPanel* clip) override;

 private:
  void RegisterMessages();
};
