#pragma once
// The row of the dress-room grid: one wearable item or an empty cell. Holding it shows the
// item's name, a tap opens its info in the dress room, and dragging it onto the avatar tries it
// on, the drop position choosing the accessory slot; an item the avatar's body cannot wear is
// refused with a message as soon as it leaves the list.

#include <cstdint>
#include <memory>

#include "runtime/base/signal.h"
#include "runtime/engine/math/vector3.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace Quenmar::GameData {
class DBC_ItemData;
}
namespace rt::ui {
class UISprite;
}
class CDInventoryUniqItem;
class QmUIBaseItemSlotInfo;
class QmUICustomColorInfo;

class QmUILayoutDressRoomSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutDressRoomSlot);
  // Copied through its description, so the copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit ItemSlotData(bool isEmpty) : m_IsEmpty(isEmpty) {}
    explicit ItemSlotData(std::shared_ptr<CDInventoryUniqItem> item);
    const std::shared_ptr<CDInventoryUniqItem>& Item() const { return m_Item; }
    const Quenmar::GameData::DBC_ItemData* ItemData() const { return m_ItemData; }
    int32_t ItemCount() const { return m_ItemCount; }
    bool IsEmpty() const { return m_IsEmpty; }
    bool IsDragDrop() const { return m_IsDragDrop; }
    bool IsClone() const { return m_IsClone; }
    void SetIsClone(bool v) { m_IsClone = v; }
    eQmIndicatorOption& IndicatorOption() { return m_IndicatorOption; }

   private:
    std::shared_ptr<CDInventoryUniqItem> m_Item;
    const Quenmar::GameData::DBC_ItemData* m_ItemData = nullptr;
    int32_t m_ItemCount = 0;
    bool m_IsEmpty = false;
    bool m_IsDragDrop = false;
    bool m_IsClone = false;
    eQmIndicatorOption m_IndicatorOption = eQmIndicatorOption::None;
  };

  rt::Ref<QmUIBaseItemSlotInfo> m_ItemSlotInfo;
  rt::Ref<QmUICustomColorInfo> m_CustomColor;
  rt::Ref<rt::ui::UISprite> m_EmptySprite;
  rt::Vector3 m_DragDropCloneLocalScale = rt::Vector3::One();
  bool isShowIndicator = false;

  QmUILayoutDressRoomSlot();

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void OnUpdateDrawItem(QmUILayoutItem*) override {}
  void SetCustomColor(const ItemSlotData& record);
  void UpdateIndicator();
  void OnPress(bool pressed) override;
  void OnDrawItemClick();
  // Told to the dress room that lists the row while it shows: an item's information, the avatar
  // indicators for a dragged copy, and an item tried on by a drop (the accessory slot counts for
  // accessories only).
  static rt::Sink<void(const std::shared_ptr<CDInventoryUniqItem>& item)> OnShowItemInfo();
  static rt::Sink<void(const std::shared_ptr<CDInventoryUniqItem>& item)> OnDragIndicator();
  static rt::Sink<void(const std::shared_ptr<CDInventoryUniqItem>& item, int32_t accessorySlot)> OnDropEquip();

  bool IsCanDragDrop() override;
  void OnDragDropClone(rt::GameObject* original) override;
  void OnDragDropEvent(eDragDropEvent evt) override;
  void OnDragDropRelease(rt::GameObject* surface, bool cloneOnDrag) override;

  // The accessory slot a drop at that world position tries (Accessory1..4 of eEquip).
  static int32_t AccessorySlotAt(rt::Vector3 dropWorldPosition);

 private:
  void RegisterMessages();
  void RefuseBodyType(const ItemSlotData& record);
  // The refusal was said when the copy left the list; its release says nothing more.
  bool refused_ = false;
};
