#pragma once
// The shared part of grids and tables: which children are laid out and in what order, when the
// layout runs (now, or once in the next frame however often it was asked for) and the list that
// hears when it has run. Subclasses place the children (Layout).

#include <functional>
#include <vector>

#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/ui/events/event_delegate.h"

namespace rt::ui {

class UILayoutGroup : public rt::Component {
 public:
  RT_DESCRIBED(UILayoutGroup);
  #define RT_UI_LAYOUT_SORTING(X) X(None) X(Alphabetic) X(Horizontal) X(Vertical) X(Custom)
  RT_NESTED_ENUM(Sorting, int32_t, RT_UI_LAYOUT_SORTING);

  Sorting sorting = Sorting::None;
  // Inactive children are left out of the layout (and, in a table, of measuring).
  bool hideInactive = false;
  // Set to lay out in the next frame; cleared when that layout runs.
  bool repositionNow = false;
  // After each layout the children are kept inside the clip region of the panel above (and a
  // scroll view there measures them again).
  bool keepWithinPanel = false;
  // Runs after each layout. Callers add and later remove their own entries.
  std::vector<EventDelegate> onReposition;
  // The order for Sorting::Custom when set (less-than); by name otherwise.
  std::function<bool(rt::Transform*, rt::Transform*)> onCustomSort;

  UILayoutGroup() = default;
  UILayoutGroup(const UILayoutGroup& o);

  // Lays the children out now, or at the start when not yet started (a single layout then).
  void Reposition();
  // Lays out once in the next frame, however often this is called before.
  void RepositionNextFrame() { repositionNow = true; }
  // The direct children laid out, in layout order.
  std::vector<rt::Transform*> GetChildList() const;

 protected:
  void Start() override;
  void Update() override;
  virtual void Sort(std::vector<rt::Transform*>& list) const;
  virtual void Layout(const std::vector<rt::Transform*>& list) { (void)list; }
  void ConstrainWithinPanel();

 private:
  bool mStarted = false;
};

}  // namespace rt::ui
