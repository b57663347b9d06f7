#pragma once
// The toolkit's drag-and-drop item tied to the game: on a list row every stage of a drag goes on
// to the row, which decides whether it may be dragged, may supply the dragged object and acts on
// the drop; on a dress-room equip slot, dragging the worn item off the slot takes it off the
// preview avatar; on the gather tool's icon, the drag's stages go to the gather-tool window.

#include <memory>

#include "foundation/ui_services/qm_window_ask.h"
#include "context/util/qm_util_item.h"
#include "runtime/base/members_decl.h"
#include "runtime/base/seam.h"
#include "runtime/engine/object.h"
#include "runtime/ui/controls/ui_drag_drop_item.h"

class CDEditModeCharacterEquip;
class QmUILayoutDrawItem;

class QmUIDragDropItem : public rt::Cloneable<QmUIDragDropItem, rt::ui::UIDragDropItem> {
 public:
  RT_DESCRIBED(QmUIDragDropItem);
  QmUIDragDropItem() = default;
  // A copy belongs to the row it is copied with, found from its own object.
  QmUIDragDropItem(const QmUIDragDropItem& o) : rt::Cloneable<QmUIDragDropItem, rt::ui::UIDragDropItem>(o) {}

  // The row this item belongs to: set by code, else the nearest row on the object or above.
  rt::Ref<QmUILayoutDrawItem> LayoutDrawItem;
  QmUILayoutDrawItem* Row();

  void StartDragging() override;
  rt::GameObject* MakeDraggingCloneObject(rt::GameObject* parent, rt::GameObject* original) override;
  void OnClone(rt::GameObject* original) override;
  void OnDragDropStart() override;
  void OnDragDropMove(rt::Vector2 delta) override;
  void OnDragDropRelease(rt::GameObject* surface) override;
  void OnDragDropEnd() override;
};

// What the equip slots ask of the dress room, in one seam the dress room installs when it lands:
// the working copy of the look whose slot flags the slots switch, and taking a slot's item off
// the preview avatar. Without it there is no copy and nothing is taken off.
// An equipped item's slot in the dress room. Its template drags a copy (cloneOnDrag): the
// release compares the surface with the slot the copy came from.
class QmUIEquipSlotDragDropItem : public rt::Cloneable<QmUIEquipSlotDragDropItem, rt::ui::UIDragDropItem> {
 public:
  RT_DESCRIBED(QmUIEquipSlotDragDropItem);
  using eEquip = QmDBChar::eEquip;
  QmUIEquipSlotDragDropItem() = default;
  QmUIEquipSlotDragDropItem(const QmUIEquipSlotDragDropItem& o)
      : rt::Cloneable<QmUIEquipSlotDragDropItem, rt::ui::UIDragDropItem>(o), EquipType(o.EquipType) {}

  eEquip EquipType = eEquip::Hair;
  // The slot object the drag began from (kept for the life of the copy).
  rt::Ref<rt::GameObject> originalItem;

  // Always, but during a tutorial only in a step that waits for a dropped cloth.
  static bool IsCanDrag();
  // A slot's item dropped outside its slot is taken off by the dress room, asked by type; it
  // sets `cleared` when it took the item off (not for an empty slot or a full dress-room bag).
  static QmWindowAsk<void(eEquip slot, bool& cleared)>& ClearSlotAsk();

  void StartDragging() override;
  void OnClone(rt::GameObject* original) override;
  void OnDragDropRelease(rt::GameObject* surface) override;

 private:
  void SetEquipFlag(bool equipped) const;
};

class QmUIFarmGatherDragDropItem;

// The gather-tool window as its icon reaches it; the window implements it when it lands.
class QmUIGatherToolWindow {
 public:
  virtual ~QmUIGatherToolWindow() = default;
  virtual void OnMenuIconDragStart(QmUIFarmGatherDragDropItem* item) = 0;
  // The window harvests the ripe crops under the pointer.
  virtual void OnMenuIconDragMove(rt::Vector2 delta) = 0;
  // The window closes.
  virtual void OnMenuIconDragEnd() = 0;
};

// The gather tool's icon: it reports its drag to the window above it, held weakly so a window
// closed and destroyed is simply no longer told.
class QmUIFarmGatherDragDropItem : public rt::Cloneable<QmUIFarmGatherDragDropItem, rt::ui::UIDragDropItem> {
 public:
  RT_DESCRIBED(QmUIFarmGatherDragDropItem);
  QmUIFarmGatherDragDropItem() = default;
  QmUIFarmGatherDragDropItem(const QmUIFarmGatherDragDropItem& o)
      : rt::Cloneable<QmUIFarmGatherDragDropItem, rt::ui::UIDragDropItem>(o) {}

  // The window, or none once it is gone. Setting the window held already changes nothing.
  QmUIGatherToolWindow* ParentWindow() const;
  void SetParentWindow(QmUIGatherToolWindow* window);

  void OnClone(rt::GameObject* original) override;
  void OnDragDropStart() override;
  void OnDragDropMove(rt::Vector2 delta) override;
  void OnDragDropEnd() override;

 protected:
  void Awake() override;

 private:
  // The nearest component on the object or above it that is a gather-tool window.
  static QmUIGatherToolWindow* FindWindowFrom(rt::GameObject* go);
  rt::Ref<rt::Component> mWeakParentWindow;
};
