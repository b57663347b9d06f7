/*
 * Connects the stock drag-and-drop item to three users: layout rows, dress-room equip slots and
 * the gather tool window. The overrides that report a drag step run the base class first and then
 * pass the step on, so the receiver sees the state after the base has acted. Layout rows can also
 * refuse a drag or supply their own dragged copy. Equip slots keep the character's equip flags in
 * step with the drag, and gather items report to the nearest window above them.
 */
#include "ui_base/kit/qm_ui_drag_drop_item.h"

#include "context/edit/cd_edit_mode.h"
#include "context/character/cd_dress_room.h"
#include "runtime/binding/text_binding.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/controls/widget_bindings.h"
#include "ui_base/shared/qm_ui_tutorial.h"
#include "ui_base/kit/qm_ui_layout.h"

QmUILayoutDrawItem* QmUIDragDropItem::Row() {
  // Looked up on first use, inactive parents included, and searched again on later calls as long
  // as none is found.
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
      // The row's own copy may lack a drag item, and needs one to be dragged. If the row returns
      // null, the stock copy is made instead.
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
  // cloneOnDrag goes along so the row can tell a dropped copy from a dropped original.
  if (QmUILayoutDrawItem* row = Row()) row->OnDragDropRelease(surface, cloneOnDrag);
}

void QmUIDragDropItem::OnDragDropEnd() {
  UIDragDropItem::OnDragDropEnd();
  if (QmUILayoutDrawItem* row = Row()) row->OnDragDropEnd();
}

// ---- dress-room equip slots

QmWindowAsk<void(QmUIEquipSlotDragDropItem::eEquip, bool&)>& QmUIEquipSlotDragDropItem::ClearSlotAsk() {
  // One ask shared by all slots, created on the first call. The answer comes back through the bool
  // reference.
  static QmWindowAsk<void(eEquip, bool&)> ask(eQmWindowType::Dressroom_main);
  return ask;
}

bool QmUIEquipSlotDragDropItem::IsCanDrag() {
  IQmUITutorial& tutorial = UITutorialSeam().Get();
  // While a tutorial runs, slots can be dragged only in its cloth-dropping step. StartDragging,
  // OnClone and OnDragDropRelease all check this.
  return !tutorial.IsStartTutorial() || tutorial.IsDropClothStep();
}

void QmUIEquipSlotDragDropItem::SetEquipFlag(bool equipped) const {
  CDEditMode* mode = CDEditMode::Get();
  CDEditModeCharacterEquip* equip = mode ? mode->EditCharactrEquip.get() : nullptr;
  // Outside edit mode, or without equip data, there is no flag to set and the call does nothing.
  if (!equip) return;
  switch (EquipType) {
    case eEquip::Hair: equip->SetIsEquipHair(equipped); break;
    case eEquip::Eye: equip->SetIsEquipEye(equipped); break;
    case eEquip::Clothes: equip->SetIsEquipDress(equipped); break;
    case eEquip::Accessory1: equip->SetIsEquipAcc1(equipped); break;
    case eEquip::Accessory2: equip->SetIsEquipAcc2(equipped); break;
    case eEquip::Accessory3: equip->SetIsEquipAcc3(equipped); break;
    case eEquip::Accessory4: equip->SetIsEquipAcc4(equipped); break;
    default: break;
  }
}

void QmUIEquipSlotDragDropItem::StartDragging() {
  if (IsCanDrag()) UIDragDropItem::StartDragging();
}

void QmUIEquipSlotDragDropItem::OnClone(rt::GameObject* original) {
  if (!IsCanDrag()) return;
  UIDragDropItem::OnClone(original);
  // The copy shows its item whatever the slot flag says: it is the item in the finger.
  rt::GameObject* go = GetGameObject();
  // Both bindings must be gone before SetEquipFlag(false) below, or that change could hide the
  // copy as well as the slot. They are disabled first, then destroyed at once rather than later.
  for (rt::Component* c : {static_cast<rt::Component*>(go->GetComponent<rt::binding::VisibilityBinding>()),
                           static_cast<rt::Component*>(go->GetComponent<rt::ui::UIWidgetVisibilityBinding>())})
    if (c) {
      c->SetEnabled(false);
      rt::Object::DestroyImmediate(c);
    }
  SetEquipFlag(false);
  // An original that is already set is kept; the release compares the drop target with its parent.
  if (!originalItem) originalItem = original;
}

void QmUIEquipSlotDragDropItem::OnDragDropRelease(rt::GameObject* surface) {
  if (!IsCanDrag()) return;
  UIDragDropItem::OnDragDropRelease(surface);
  rt::GameObject* origin = originalItem.Get();
  // The original's parent is the slot object, so a match means the item went back. A drop on
  // nothing fails this test and asks to clear the slot.
  if (surface && origin && surface == origin->Parent()) {
    SetEquipFlag(true);  // dropped back where it came from
    return;
  }
  bool cleared = false;
  ClearSlotAsk().Raise(EquipType, cleared);
  // cleared stays false unless a handler sets it, so an unanswered or refused request shows the
  // item in its slot again. For Hair, a cleared slot ends in SetIsEquipHair(false).
  SetEquipFlag(!cleared);
}

// ---- gather tool

QmUIGatherToolWindow* QmUIFarmGatherDragDropItem::FindWindowFrom(rt::GameObject* go) {
  // Starts at the object itself and climbs, so the nearest window wins. The cast is tried on each
  // component because the window type is found by dynamic_cast, not by a component lookup.
  for (rt::GameObject* at = go; at; at = at->Parent())
    for (rt::Component* c : at->GetComponents<rt::Component>())
      if (auto* w = dynamic_cast<QmUIGatherToolWindow*>(c)) return w;
  return nullptr;
}

QmUIGatherToolWindow* QmUIFarmGatherDragDropItem::ParentWindow() const {
  // The reference is stored as a plain component and cast back here; the result is null if none is
  // held.
  return dynamic_cast<QmUIGatherToolWindow*>(mWeakParentWindow.Get());
}

void QmUIFarmGatherDragDropItem::SetParentWindow(QmUIGatherToolWindow* window) {
  // Setting the same window again is skipped, but null goes through and clears the reference.
  if (window == ParentWindow() && window) return;
  mWeakParentWindow = dynamic_cast<rt::Component*>(window);
}

void QmUIFarmGatherDragDropItem::Awake() { SetParentWindow(FindWindowFrom(GetGameObject())); }

void QmUIFarmGatherDragDropItem::OnClone(rt::GameObject* original) {
  UIDragDropItem::OnClone(original);
  // Searched from the original, since the copy may hang outside the window's hierarchy.
  SetParentWindow(FindWindowFrom(original));
}

void QmUIFarmGatherDragDropItem::OnDragDropStart() {
  UIDragDropItem::OnDragDropStart();
  // Only the start passes the item itself; move and end don't name it, so the window has to
  // remember which icon is being dragged if it needs to know.
  if (QmUIGatherToolWindow* w = ParentWindow()) w->OnMenuIconDragStart(this);
}

void QmUIFarmGatherDragDropItem::OnDragDropMove(rt::Vector2 delta) {
  UIDragDropItem::OnDragDropMove(delta);
  if (QmUIGatherToolWindow* w = ParentWindow()) w->OnMenuIconDragMove(delta);
}

void QmUIFarmGatherDragDropItem::OnDragDropEnd() {
  UIDragDropItem::OnDragDropEnd();
  if (QmUIGatherToolWindow* w = ParentWindow()) w->OnMenuIconDragEnd();
}
