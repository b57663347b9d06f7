#pragma once
// One crafting recipe in the crafting detail window (and, without a drag handler, in the item
// info and upgrade result lists): its icon and product, lock and selection. A tap on an open
// recipe chooses it for the crafting object in use, on a locked one shows its open conditions;
// dragged out onto a crafting object of the window's kind the recipe is chosen as if tapped and
// the drag ends. The row also carries the go-to-crafting and name buttons of item info lists.

#include <cstdint>
#include <functional>
#include <memory>

#include "ui/slots/economy/qm_ui_layout_recipe_slot.h"

namespace Quenmar::GameData {
class DBC_CraftingData;
}
class CDCraftingDetailSlot;
class CDFieldObject;

class QmUILayoutCraftingDetailSlot : public QmUILayoutRecipeSlot {
 public:
  RT_DESCRIBED(QmUILayoutCraftingDetailSlot);
  class ItemSlotData : public QmRecipeEntryData<CDCraftingDetailSlot> {
   public:
    using _OnCraftingSlotDragging = std::function<void(QmUILayoutCraftingDetailSlot* drawItem, ItemSlotData* slotData)>;
    ItemSlotData(std::shared_ptr<CDCraftingDetailSlot> entry, _OnCraftingSlotDragging onDragging);
    const Quenmar::GameData::DBC_CraftingData* CraftingData() const { return m_CraftingData; }
    ~ItemSlotData() override;
    bool IsOpen() const override;
    void Dragging(QmUILayoutRecipeSlot& row) override;
    void Clear() { OnCraftingSlotDragging = nullptr; }

    _OnCraftingSlotDragging OnCraftingSlotDragging;
    // Given by the window that lists the recipe: the item info's go-to-crafting, which opens the
    // crafting list and the make window at a placed crafting object. None: nothing opens.
    std::function<void(const std::shared_ptr<CDCraftingDetailSlot>& entry, const std::shared_ptr<CDFieldObject>& object)>
        OnCraftAt;
    // Given with it: leaves the home edit mode (rolling the edit back), then runs the step.
    // None: the home stays in edit mode and the step does not run.
    std::function<void(std::function<void()> afterCancel)> OnLeaveEditMode;

   private:
    const Quenmar::GameData::DBC_CraftingData* m_CraftingData = nullptr;
  };

  QmUILayoutCraftingDetailSlot();

  void SetCraftingDetailSlot(const std::shared_ptr<CDCraftingDetailSlot>& entry, rt::ui::UIPanel* parentRect);
  void OnDrawItemClick();
  void OpenCondition(const std::shared_ptr<CDCraftingDetailSlot>& entry);
  void OnButton_ItemInfoToCrafting();
  void OnButton_ShowItemNamePopup();
  // While the home is in edit mode asks to leave it (and runs the button again once left); true
  // when the home is not in edit mode.
  bool IsCheckEditMode(const std::shared_ptr<CDCraftingDetailSlot>& entry);

  // The crafting detail window's handler found a crafting object under the dragged copy.
  static void SetCurrentDragCrafting();

 protected:
  std::shared_ptr<QmRecipeSlotData> RecipeData() const override;
  bool Fill(rt::ui::UIPanel* clip) override;

 private:
  void RegisterMessages();
  // The open recipe is chosen for the crafting object in use.
  static void ChooseOpenRecipe(const ItemSlotData& data);
};
