/*
 * Connects a pooled row object to the layout item it currently shows, and turns the widget
 * messages and drag callbacks it receives into calls on the layout. The item is linked on spawn
 * and dropped on despawn; in between, events raised by the row carry that item. A drag disables
 * the layout at its start, reports rect crossings while it moves, and enables the layout again on
 * release. A small companion component passes presses, drags and scrolls from other widgets to the
 * layout above them.
 */
#include <cmath>

#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_button_color.h"
#include "runtime/ui/core/ui_math.h"
#include "runtime/ui/events/ui_event_names.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/kit/qm_ui_drag_drop_item.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/kit/qm_ui_widget_invalidate.h"

int QmUILayoutDrawItem::Debug_Count = 0;
// Row whose update delegate is running. EventExecuteUpdateInfo puts it back to null afterwards,
// not to an earlier value.
QmUILayoutDrawItem* QmUILayoutDrawItem::mCurrent = nullptr;

QmUILayoutDrawItem::QmUILayoutDrawItem() { ++Debug_Count; }
// Only the options and the update delegate are copied. The owner link and real index are not taken
// over, so a copy has to be bound to an item itself.
QmUILayoutDrawItem::QmUILayoutDrawItem(const QmUILayoutDrawItem& o)
    : rt::binding::DataContext(), DrawItemOption(o.DrawItemOption), eventUpdateInfo(o.eventUpdateInfo) {
  ++Debug_Count;
}
QmUILayoutDrawItem::~QmUILayoutDrawItem() { --Debug_Count; }

rt::ui::UIWidget* QmUILayoutDrawItem::mWidget() {
  // An empty reference is searched for again, so a row whose widget was destroyed can pick up
  // another one. Callers must still expect null.
  if (!mWidgetLooked || !m_Widget) {
    mWidgetLooked = true;
    m_Widget = GetGameObject()->GetComponentInChildren<rt::ui::UIWidget>(true);
  }
  return m_Widget.Get();
}

float QmUILayoutDrawItem::drawWidth() {
  rt::ui::UIWidget* w = mWidget();
  // Without a widget the row measures 0, and the item's size is then the template's adjustment
  // alone.
  return w ? static_cast<float>(w->width()) : 0;
}

float QmUILayoutDrawItem::drawHeight() {
  rt::ui::UIWidget* w = mWidget();
  return w ? static_cast<float>(w->height()) : 0;
}

QmUILayoutItem* QmUILayoutDrawItem::OwnerItem() const {
  // The lock ends on return, so the pointer is good only while something else, normally the tree,
  // holds the item. The cast relies on SetOwnerItem storing nothing but items.
  return static_cast<QmUILayoutItem*>(m_OwnerRef.lock().get());
}

void QmUILayoutDrawItem::SetOwnerItem(QmUILayoutItem* item) {
  // Null never returns early, so an expired link is reset as well. A non-null item must already be
  // held by a shared_ptr for shared_from_this to work.
  if (OwnerItem() == item && item) return;
  if (item)
    m_OwnerRef = item->shared_from_this();
  else
    m_OwnerRef.reset();
}

std::shared_ptr<QmUILayoutItem::DrawData> QmUILayoutDrawItem::OwnerDrawData() const {
  QmUILayoutItem* o = OwnerItem();
  return o ? o->mDrawData() : nullptr;
}

void QmUILayoutDrawItem::EventExecuteUpdateInfo() {
  mCurrent = this;
  rt::ui::EventDelegate::Execute(eventUpdateInfo);
  mCurrent = nullptr;
}

static void InvalidateRow(rt::GameObject* go) { QmInvalidateWidgetsBelow(go); }

eQmLayoutSpawnResult QmUILayoutDrawItem::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  // A reused row shows no pressed look.
  for (rt::ui::UIButtonColor* b : GetGameObject()->GetComponentsInChildren<rt::ui::UIButtonColor>(false))
    if (b->isInitialised()) b->SetState(rt::ui::UIButtonColor::State::Normal, true);
  SetOwnerItem(ownerItem);
  // Without a record the index is left alone; for a row that came back through OnDespawnedDrawItem
  // that means -1.
  if (ownerItem && ownerItem->mDrawData()) m_RealIndex = ownerItem->mDrawData()->RealIndex();
  InvalidateRow(GetGameObject());
  return eQmLayoutSpawnResult::None;
}

void QmUILayoutDrawItem::OnDespawnedDrawItem() {
  // The widgets are left as they are: the pool switches the row off (which takes its widgets out
  // of their panel), and the row is invalidated when it is taken again.
  SetOwnerItem(nullptr);
  m_RealIndex = -1;
}

bool QmUILayoutDrawItem::CanTouch() const {
  // The touch handlers below use mLayoutSystem() without a null check of their own, so the layout
  // test here has to stay.
  return Enabled() && GetGameObject()->ActiveInHierarchy() && mLayoutSystem();
}

void QmUILayoutDrawItem::Raise(eQmLayoutEvent e) {
  if (QmUILayout* l = mLayoutSystem()) l->OnLayoutEvent(e, OwnerItem(), this);
}

void QmUILayoutDrawItem::OnClick() {
  if (CanTouch()) Raise(eQmLayoutEvent::ClickDrawItem);
}
void QmUILayoutDrawItem::OnPress(bool pressed) {
  if (CanTouch()) mLayoutSystem()->OnPressLayoutItem(pressed);
}
void QmUILayoutDrawItem::OnDrag(rt::Vector2 delta) {
  if (CanTouch()) mLayoutSystem()->OnDragLayoutItem(delta);
}
void QmUILayoutDrawItem::OnScroll(float delta) {
  if (CanTouch()) mLayoutSystem()->OnScrollLayoutItem(delta);
}

// The four touch messages count as handled even when CanTouch refuses them or the payload has
// another type. The pointer form of any_cast needs the exact type and gives null otherwise: a
// scroll sent as int 1 is consumed without scrolling.
bool QmUILayoutDrawItem::OnMessage(std::string_view name, const std::any& arg) {
  if (name == rt::ui::UIEvent::OnClick) {
    OnClick();
  } else if (name == rt::ui::UIEvent::OnPress) {
    if (const bool* b = std::any_cast<bool>(&arg)) OnPress(*b);
  } else if (name == rt::ui::UIEvent::OnDrag) {
    if (const rt::Vector2* d = std::any_cast<rt::Vector2>(&arg)) OnDrag(*d);
  } else if (name == rt::ui::UIEvent::OnScroll) {
    if (const float* f = std::any_cast<float>(&arg)) OnScroll(*f);
  } else {
    return DataContext::OnMessage(name, arg);
  }
  return true;
}

bool QmUILayoutDrawItem::HandlesMessage(std::string_view name) const {
  // Keep these names in step with the branches of OnMessage.
  return name == rt::ui::UIEvent::OnClick || name == rt::ui::UIEvent::OnPress || name == rt::ui::UIEvent::OnDrag || name == rt::ui::UIEvent::OnScroll || DataContext::HandlesMessage(name);
}

rt::GameObject* QmUILayoutDrawItem::MakeDraggingCloneObject(rt::GameObject* parent, rt::GameObject* original) {
  (void)original;
  // Null tells the caller that this row does not ask for the simple clone.
  if (!(DrawItemOption & Dragging_SimpleClone)) return nullptr;
  rt::GameObject* go = rt::GameObject::Create(GetGameObject()->Name());
  if (parent) {
    go->SetParent(parent, false);
    go->SetLayer(parent->Layer());
  }
  // Reset after parenting, so the clone sits at its parent's origin with unit scale.
  go->GetTransform()->SetLocalPosition({});
  go->GetTransform()->SetLocalRotation(rt::Quaternion::Identity());
  go->GetTransform()->SetLocalScale(rt::Vector3::One());
  auto* d = go->AddComponent<QmUILayoutDrawItem>();
  d->SetLayoutSystem(mLayoutSystem());
  // Sharing the owner lets events raised by the clone name the same item as the dragged row.
  d->SetOwnerItem(OwnerItem());
  go->AddComponent<QmUIDragDropItem>()->LayoutDrawItem = d;
  return go;
}

void QmUILayoutDrawItem::OnDragDropClone(rt::GameObject* original) {
  auto* src = original ? original->GetComponent<QmUILayoutDrawItem>() : nullptr;
  // Clones from MakeDraggingCloneObject already have their layout; this covers those that arrive
  // without one.
  if (!mLayoutSystem() && src) {
    SetLayoutSystem(src->mLayoutSystem());
    SetOwnerItem(src->OwnerItem());
  }
  if (original) {
    const rt::ui::UIBounds b = rt::ui::UIMath::CalculateAbsoluteWidgetBounds(original->GetTransform());
    // Corners become position and size: min (2, 3) and max (6, 5) give x 2, y 3, width 4, height
    // 2. OnDragDropMove compares the row's position with this rect.
    DraggingOriginalRect = rt::Rect(b.min.x, b.min.y, b.max.x - b.min.x, b.max.y - b.min.y);
  }
}

void QmUILayoutDrawItem::OnDragDropStart() {
  QmUILayout* l = mLayoutSystem();
  if (!l) return;
  l->SetEnabled(false);
  // Both flags start as inside, so the first crossing reported is an exit.
  DragModeInClipRect = true;
  DragModeInOriginalRect = true;
  Raise(eQmLayoutEvent::DraggingStart);
}

void QmUILayoutDrawItem::OnDragDropMove(rt::Vector2 delta) {
  (void)delta;
  // The row's current position is tested, not the delta. Each flag remembers the last answer, so
  // an event fires once per crossing rather than on every move.
  const rt::Vector3 p = GetTransform()->Position();
  if (DrawItemOption & Dragging_EventClipRect) {
    if (auto* sv = dynamic_cast<QmUILayoutScrollView*>(mLayoutSystem())) {
      const bool in = sv->IsInClippingRect(p);
      if (in != DragModeInClipRect) {
        DragModeInClipRect = in;
        OnDragDropEvent(in ? eDragDropEvent::ClipRectIn : eDragDropEvent::ClipRectOut);
        Raise(in ? eQmLayoutEvent::DraggingClipRectIn : eQmLayoutEvent::DraggingClipRectOut);
      }
    }
  }
  if (DrawItemOption & Dragging_EventOriginalRect) {
    const rt::Rect& r = DraggingOriginalRect;
    // The edges count as inside: with x 2 and width 4, a position at 6 is still in and 6.1 raises
    // OriginalRectOut.
    const bool in = p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
    if (in != DragModeInOriginalRect) {
      DragModeInOriginalRect = in;
      OnDragDropEvent(in ? eDragDropEvent::OriginalRectIn : eDragDropEvent::OriginalRectOut);
      Raise(in ? eQmLayoutEvent::DraggingOriginalRectIn : eQmLayoutEvent::DraggingOriginalRectOut);
    }
  }
}

namespace {
rt::Routine EnableAtEndOfFrame(rt::Ref<QmUILayout> layout) {
  co_await rt::WaitForEndOfFrame();
  // The layout may be destroyed during the wait, so the reference is read again here.
  if (QmUILayout* l = layout.Get()) l->SetEnabled(true);
}
}  // namespace

void QmUILayoutDrawItem::OnDragDropRelease(rt::GameObject* surface, bool cloneOnDrag) {
  (void)surface;
  QmUILayout* l = mLayoutSystem();
  if (!l) return;
  // Both paths undo the SetEnabled(false) of OnDragDropStart: a clone drag at once, any other at
  // the end of the frame.
  if (cloneOnDrag) {
    l->SetEnabled(true);
    return;
  }
  // The row's own object may go with the drop: the layout hosts the wait.
  l->StartRoutine(EnableAtEndOfFrame(l));
}

void QmUILayoutDrawItem::OnDragDropEnd() {
  if (mLayoutSystem()) Raise(eQmLayoutEvent::DraggingEnd);
}

// --- forwarding touches of other widgets

void QmUILayoutDrag::Start() {
  // A layout assigned beforehand wins over the search through the parents.
  if (!LayoutSystem) LayoutSystem = GetGameObject()->GetComponentInParent<QmUILayout>(true);
}

bool QmUILayoutDrag::OnMessage(std::string_view name, const std::any& arg) {
  QmUILayout* l = LayoutSystem.Get();
  if (!l) l = (LayoutSystem = GetGameObject()->GetComponentInParent<QmUILayout>(true)).Get();
  // Unlike a row, this reports the message as unhandled when there is no layout or the component
  // is inactive.
  if (!l || !IsActiveAndEnabled()) return false;
  if (name == rt::ui::UIEvent::OnPress) {
    if (const bool* b = std::any_cast<bool>(&arg)) l->OnPressLayoutItem(*b);
  } else if (name == rt::ui::UIEvent::OnDrag) {
    if (const rt::Vector2* d = std::any_cast<rt::Vector2>(&arg)) l->OnDragLayoutItem(*d);
  } else if (name == rt::ui::UIEvent::OnScroll) {
    if (const float* f = std::any_cast<float>(&arg)) l->OnScrollLayoutItem(*f);
  } else {
    return false;
  }
  return true;
}

bool QmUILayoutDrag::HandlesMessage(std::string_view name) const {
  return name == rt::ui::UIEvent::OnPress || name == rt::ui::UIEvent::OnDrag || name == rt::ui::UIEvent::OnScroll;
}
