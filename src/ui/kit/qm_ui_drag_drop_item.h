#pragma once
// The toolkit's drag-and-drop item on a list row: every stage of a drag goes on to the row,
// which decides whether it may be dragged, may supply the dragged object and acts on the drop.

#include "runtime/ui/controls/ui_drag_drop_item.h"

class QmUILayoutDrawItem;

class QmUIDragDropItem : public rt::Cloneable<QmUIDragDropItem, rt::ui::UIDragDropItem> {
 public:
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
