#pragma once
// What the crafting and reform rows of the crafting detail window share: the widgets, the
// selection toggle, the dimmed look of a locked entry, the tutorial indicator, the product model
// and the drag of an open entry out of the list. Each row keeps its own entry, its filling and
// what a tap or a drop onto a crafting object chooses.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/engine/math/vector3.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace Quenmar::GameData {
class DBC_ItemData;
}
namespace rt::ui {
class UISprite;
class UIToggle;
}  // namespace rt::ui
class QmUIBaseItemSlotInfo;
class QmUIToggledObjects;
class QmUILayoutRecipeSlot;

// The part of a recipe row's record the shared row code reads.
class QmRecipeSlotData : public QmUILayoutItem::DrawData {
 public:
  eQmIndicatorOption& IndicatorOption() { return m_IndicatorOption; }
  virtual bool HasEntry() const = 0;
  // The entry is open to this player: a tap chooses it and it may be dragged.
  virtual bool IsOpen() const = 0;
  virtual bool IsToggle() const = 0;
  virtual void SetIsToggle(bool on) = 0;
  // The dragged copy moved: the window's handler, if any, looks for a crafting object under it.
  virtual void Dragging(QmUILayoutRecipeSlot& row) = 0;

  // Given by the window that lists the entry: selects the entry of an id (a craft id, or a
  // reform item id) in the crafting list. None: nothing is selected.
  std::function<void(int32_t id)> OnSelect;

 private:
  eQmIndicatorOption m_IndicatorOption = eQmIndicatorOption::None;
};

// A recipe row's record over its entry. Its members use the entry's class: a row's record
// declares its destructor and defines it where that class is known.
template <class Entry>
class QmRecipeEntryData : public QmRecipeSlotData {
 public:
  explicit QmRecipeEntryData(std::shared_ptr<Entry> entry) : m_Item(std::move(entry)) {}
  const std::shared_ptr<Entry>& Item() const { return m_Item; }
  // Given by the window that lists the entry: opens its make window at the crafting object in
  // use. None: nothing opens.
  std::function<void(const std::shared_ptr<Entry>& entry)> OnMake;
  bool HasEntry() const override { return m_Item != nullptr; }
  bool IsToggle() const override { return m_Item && m_Item->IsToggle(); }
  void SetIsToggle(bool on) override {
    if (m_Item) m_Item->SetIsToggle(on);
  }

 protected:
  std::shared_ptr<Entry> m_Item;
};

class QmUILayoutRecipeSlot : public QmUILayoutDrawItem {
 public:
  // Copied through its description, so the copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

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
  // The recipe row being dragged (the dragged copy), or none.
  static rt::Ref<QmUILayoutRecipeSlot> msDragSlot;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void OnUpdateDrawItem(QmUILayoutItem*) override {}
  void EmptySlot() {}
  void SetToggle(bool on, bool store);
  void SetToggleSelf();
  void SetAlpha(bool open);
  void UpdateIndicator(const TIndicatorOption* tutorialOption = nullptr);

  bool IsCanDragDrop() override;
  void OnDragDropClone(rt::GameObject* original) override;
  void OnDragDropStart() override;
  void OnDragDropMove(rt::Vector2 delta) override;
  void OnDragDropRelease(rt::GameObject* surface, bool cloneOnDrag) override;
  void OnDragDropEvent(eDragDropEvent evt) override;

 protected:
  // The row's record when it is of the row's record type (or derived from it), else none.
  virtual std::shared_ptr<QmRecipeSlotData> RecipeData() const = 0;
  // Fills the row from a record of exactly its record type, the product model clipped to clip;
  // false when the row has none.
  virtual bool Fill(rt::ui::UIPanel* clip) = 0;
  // The product's model in place of the icon (the icon for an item without one), dimmed when
  // the entry is locked.
  void ShowProduct(const Quenmar::GameData::DBC_ItemData* product, rt::ui::UIPanel* clip, bool open);
  // The dragged row of type Row, or none.
  template <class Row>
  static Row* DraggedRow() {
    return dynamic_cast<Row*>(msDragSlot.Get());
  }
  // The drag ends as a release over nothing, with its end: the copy goes and the list hears of it.
  static void EndDrag(QmUILayoutRecipeSlot& dragged);
  // A shown item upgrade window closes (its mode ends) when a recipe is chosen.
  static void CloseItemUpgrade();
};
