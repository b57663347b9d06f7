#pragma once
// The row of every grid of the player's own things: the inventory window, the home edit bar's
// item and skin lists, the zone edit list and the dye window's lists. One row shows a stack
// item, a dress-room item, a placed object or an empty cell; a tap opens the item's window or
// selects it; an edit-bar row dragged out of the list puts the item into the home under the
// finger (furniture follows the finger, a skin starts skin editing and lands on a skin slot).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/signal.h"
#include "runtime/engine/math/vector3.h"
#include "field/grid/tile_coord.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui/slots/common/qm_slot_handle.h"

namespace Quenmar::GameData {
class DBC_ItemData;
}
namespace rt::ui {
class UIToggle;
}
class CDFieldObject;
class CDInventoryStackItem;
class CDInventoryUniqItem;
class QmPlacementObject;
class QmUIBaseItemSlotInfo;
class QmUICustomColorInfo;
class QmUIToggledObjects;

enum class InvenType : int32_t { Main_Inven = 0, Edit_Inven = 1, Edit_Inven_Zone = 2 };

// What an edit bar row asks of the bar that lists it, given with its record. Without it a drag
// creates nothing, moves nothing and no skin slot takes a skin.
struct QmEditBarHandlers {
  // Creates the edit-mode field object of an inventory item at a tile (the camera centre's tile
  // when it is off the field), attached to the finger; false when it refuses (and said why).
  std::function<bool(int64_t itemClientKey, TileCoord tile)> startPlacing;
  std::function<void(int64_t clientKey, const std::shared_ptr<CDFieldObject>& record)> moved;
  // The bar's item drag flag and its item list's scrolling, stopped while a row is dragged.
  std::function<void(bool stopped)> setStopped;
  // The skin slot among the parents of the object under the finger takes the skin; false when
  // no slot took it.
  std::function<bool(rt::GameObject* surface, const std::shared_ptr<CDInventoryStackItem>& item)> skinByDrag;
};

class QmUILayoutInventorySlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutInventorySlot);
  // Copied through its description, so the copy\'s references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  using DBC_ItemData = Quenmar::GameData::DBC_ItemData;

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    using _OnItemSlotDragging = std::function<void(QmUILayoutInventorySlot* drawItem, ItemSlotData* slotData)>;
    // The window a tap on a stack opens by default: a recipe's, a box's or the item's own.
    enum class eOpen : int32_t { RecipeInfo, TreasureBox, ItemInfo };
    using _OnOpen = std::function<void(eOpen window, const std::shared_ptr<CDInventoryStackItem>& item)>;

    ItemSlotData(std::shared_ptr<CDInventoryStackItem> item, InvenType type, bool isDefaultClick,
                 eQmIndicatorOption option, bool isForceHideFree);
    ItemSlotData(std::shared_ptr<CDInventoryUniqItem> item, InvenType type, bool isDefaultClick,
                 eQmIndicatorOption option);
    ItemSlotData(std::shared_ptr<CDFieldObject> fieldObject, InvenType type, bool isDefaultClick,
                 eQmIndicatorOption option);
    ItemSlotData(bool isEmpty, InvenType type, bool isDefaultClick, eQmIndicatorOption option);

    const std::shared_ptr<CDInventoryStackItem>& Item() const { return m_Item; }
    const std::shared_ptr<CDInventoryUniqItem>& UniqItem() const { return m_UniqItem; }
    const std::shared_ptr<CDFieldObject>& FieldObject() const { return m_FieldObject; }
    const DBC_ItemData* ItemData() const { return m_ItemData; }
    int32_t ItemCount() const { return m_ItemCount; }
    bool IsEmpty() const { return m_IsEmpty; }
    bool IsDefaultClickProcess() const { return m_IsDefaultClickProcess; }
    eQmIndicatorOption IndicatorOption() const { return m_IndicatorOption; }
    void SetIndicatorOption(eQmIndicatorOption option) { m_IndicatorOption = option; }
    eQmIndicatorOption& IndicatorOptionRef() { return m_IndicatorOption; }
    bool IsForceHideFree() const { return m_IsForceHideFree; }
    void SetIsForceHideFree(bool v) { m_IsForceHideFree = v; }

    InvenType invenType = InvenType::Main_Inven;
    _OnItemSlotDragging OnItemSlotDragging;
    // Given by the window that lists the stack with the default tap: opens the window chosen.
    // None: a tap opens nothing.
    _OnOpen OnOpen;
    // Given by the edit bar with its rows.
    QmEditBarHandlers EditBar;
    // Given by the zone edit list with its rows: a tap there leaves the list's expanded form.
    std::function<void()> OnZoneTap;
    bool ShowSize = false;

   private:
    std::shared_ptr<CDInventoryStackItem> m_Item;
    std::shared_ptr<CDInventoryUniqItem> m_UniqItem;
    std::shared_ptr<CDFieldObject> m_FieldObject;
    const DBC_ItemData* m_ItemData = nullptr;
    int32_t m_ItemCount = 0;
    bool m_IsEmpty = false;
    bool m_IsDefaultClickProcess = true;
    eQmIndicatorOption m_IndicatorOption = eQmIndicatorOption::None;
    bool m_IsForceHideFree = false;
  };

  // Object names that count as a room skin slot when a drag is released over them.
  static const std::vector<std::string> skinSlotNames;

  // Template.
  rt::Ref<QmUIBaseItemSlotInfo> m_ItemSlotInfo;
  rt::Ref<rt::Component> m_ObjectHandler;
  rt::Ref<rt::ui::UIToggle> m_Toggle;
  rt::Ref<QmUIToggledObjects> m_ToggledObjects;
  rt::Ref<QmUICustomColorInfo> m_CustomColor;
  std::vector<rt::Ref<rt::GameObject>> DragDropInvisibleList;
  rt::Vector3 m_DragDropCloneLocalScale = rt::Vector3::One();

  // State.
  bool isShowIndicator = false;
  bool isDroped = false;
  rt::Ref<QmPlacementObject> dropedObject;
  // Out of the list with the finger over no field tile: the take-out waits for the field.
  bool dropOutPending = false;
  QmSlotGeneration SlotGeneration;

  QmUILayoutInventorySlot();

  std::shared_ptr<ItemSlotData> MySlotData() const;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void OnUpdateDrawItem(QmUILayoutItem*) override {}
  void OnDrawItemClick();
  void UpdateIndicator();
  // Asked of and told to the dye window while it shows: the dye and the item it holds (0: none),
  // an item picked to dye, a dye picked (none takes it away) with its colour tooltip at the row.
  static rt::Sink<int64_t()> OnAskDyeKey();
  static rt::Sink<int64_t()> OnAskDyedItemKey();
  static rt::Sink<void(const std::shared_ptr<CDInventoryUniqItem>& item)> OnDyeTarget();
  static rt::Sink<void(const std::shared_ptr<CDInventoryStackItem>& dye)> OnDyePicked();
  static rt::Sink<void(const Quenmar::GameData::DBC_ItemData* dye, rt::Vector3 pos, rt::Transform* follow)>
  OnDyeTooltip();
  void UpdateDyeInfo(const DBC_ItemData* dyeItem, const DBC_ItemData* targetItem);

  bool IsCanDragDrop() override;
  void OnDragDropClone(rt::GameObject* original) override;
  void OnDragDropStart() override;
  void OnDragDropMove(rt::Vector2 delta) override;
  void OnDragDropRelease(rt::GameObject* surface, bool cloneOnDrag) override;
  void OnDragDropEnd() override;
  void OnDragDropEvent(eDragDropEvent evt) override;

 private:
  void RegisterMessages();
  void FillRow(ItemSlotData& data);
  void DropOut();
  bool PointerOverField() const;
  void SetEditBarStopped(bool stopped);
};
