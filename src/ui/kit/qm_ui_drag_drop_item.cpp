/*
 * Passes each stage of a drag to the list row that owns the item, after the toolkit's base class
 * has done its own part. Starting and cloning differ: there the row is asked first, and the base
 * acts if the row permits the drag or supplies no object of its own.
 */
#include "src/ui/kit/qm_ui_drag_drop_item.h"

#include "runtime/engine/game_object.h"
#include "src/ui/kit/qm_ui_layout.h"

QmUILayoutDrawItem* QmUIDragDropItem::Row() {
  // A row once found is kept; a failed search is not, so it is repeated on the next call.
  if (!LayoutDrawItem) LayoutDrawItem = GetGameObject()->GetComponentInParent<QmUILayoutDrawItem>(true);
  return LayoutDrawItem.Get();
}

void QmUIDragDropItem::StartDragging() {
  // An item without a row, or a row that refuses, never drags.
  QmUILayoutDrawItem* row = Row();
  if (!row || !row->IsCanDragDrop()) return;
  UIDragDropItem::StartDragging();
}

rt::GameObject* QmUIDragDropItem::MakeDraggingCloneObject(rt::GameObject* parent, rt::GameObject* original) {
  if (QmUILayoutDrawItem* row = Row())
    if (rt::GameObject* go = row->MakeDraggingCloneObject(parent, original)) {
      // The row's object may come without a drag item, and the dragged object needs one to carry
      // the drag on.
      go->GetOrAddComponent<QmUIDragDropItem>();
      return go;
    }
  return UIDragDropItem::MakeDraggingCloneObject(parent, original);
}

void QmUIDragDropItem::OnClone(rt::GameObject* original) {
  UIDragDropItem::OnClone(original);
  if (QmUILayoutDrawItem* row = Row()) row->OnDragDropClone(original);
}

void QmUIDragDropItem::OnDragDropStart() {
  UIDragDropItem::OnDragDropStart();
  if (QmUILayoutDrawItem* row = Row()) row->OnDragDropStart();
}

void QmUIDragDropItem::OnDragDropMove(rt::Vector2 delta) {
  UIDragDropItem::OnDragDropMove(delta);
  if (QmUILayoutDrawItem* row = Row()) row->OnDragDropMove(delta);
}

void QmUIDragDropItem::OnDragDropRelease(rt::GameObject* surface) {
  UIDragDropItem::OnDragDropRelease(surface);
  // cloneOnDrag tells the row whether a copy or the item itself was being dragged.
  if (QmUILayoutDrawItem* row = Row()) row->OnDragDropRelease(surface, cloneOnDrag);
}

void QmUIDragDropItem::OnDragDropEnd() {
  UIDragDropItem::OnDragDropEnd();
  if (QmUILayoutDrawItem* row = Row()) row->OnDragDropEnd();
}
