#pragma once
// An object the finger drags and drops. With `cloneOnDrag` a copy is dragged and the original
// stays; the copy lives on only when dropped on a container. Without it the item itself moves,
// and returns to where it was unless dropped on a container. While a drag-drop root is enabled
// (UIDragDropRoot) the dragged object waits under it from the start of the drag to the release,
// out of the clipping of the list it came from. The stages are virtual so that
// subclasses hook each one: drag start on the pressed item, the copy (MakeDraggingCloneObject,
// then OnClone on the copy), OnDragDropStart, OnDragDropMove(delta), OnDragDropRelease(surface)
// with the object under the finger (or none) and OnDragDropEnd.

#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/math/vector3.h"

namespace rt::ui {

class UIDragDropItem : public rt::Cloneable<UIDragDropItem> {
 public:
  RT_DESCRIBED(UIDragDropItem);
  // Which drags start: any, or only those mostly horizontal or mostly vertical (the others are
  // left to, say, a scroll view behind).
  #define RT_UI_DRAG_DROP_RESTRICTION(X) X(None, 0) X(Horizontal, 1) X(Vertical, 2)
  RT_NESTED_ENUM(Restriction, int32_t, RT_UI_DRAG_DROP_RESTRICTION);

  Restriction restriction = Restriction::None;
  bool cloneOnDrag = false;

  UIDragDropItem() = default;
  // A copy is not dragging, whatever the original was doing.
  UIDragDropItem(const UIDragDropItem& o)
      : rt::Cloneable<UIDragDropItem>(o), restriction(o.restriction), cloneOnDrag(o.cloneOnDrag) {}

  bool isDragging() const { return mDragging; }
  // Ends a drag in progress as a release over nothing; the touch's further moves are ignored.
  void StopDragging();
  // The item the dragged copy was made from (null on an item that is not a copy).
  rt::GameObject* original() const { return mOriginal.Get(); }

  bool OnMessage(std::string_view name, const std::any& arg) override;

  bool HandlesMessage(std::string_view name) const override;

  // The stages.
  virtual void StartDragging();
  virtual rt::GameObject* MakeDraggingCloneObject(rt::GameObject* parent, rt::GameObject* original);
  virtual void OnClone(rt::GameObject* original);
  virtual void OnDragDropStart();
  virtual void OnDragDropMove(rt::Vector2 delta);
  virtual void OnDragDropRelease(rt::GameObject* surface);
  virtual void OnDragDropEnd();

 protected:
  void OnDisable() override;
  // Whether the touch's movement so far may start a drag under the restriction.
  bool RestrictionAllows(rt::Vector2 totalDelta) const;

 private:
  void SetCollidersEnabled(bool on);
  // Moves the dragged object under the drag-drop root, if one is in use.
  void MoveUnderRoot();
  // The widgets below find their panel again after the object changed parents.
  void FindPanelsAgain();
  rt::Ref<rt::GameObject> mOriginal;
  rt::Ref<rt::GameObject> mStartParent;
  bool mHadStartParent = false;
  bool mUnderRoot = false;
  rt::Vector3 mStartLocalPosition;
  int mTouchId = 0;
  bool mDragging = false;
  bool mDestroyOnEnd = false;
  // Released without its end yet (code released it mid-drag): the end comes with the lift.
  bool mEndPending = false;
};

}  // namespace rt::ui
