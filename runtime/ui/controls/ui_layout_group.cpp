/*
 * Gathers the children of this transform, sorts them and hands them to the subclass's Layout, then
 * holds them within the panel if asked and runs the reposition list. A request made before Start
 * only sets repositionNow; Start clears the flag and lays out, and from then on Update serves it.
 */
#include "runtime/ui/controls/ui_layout_group.h"

#include <algorithm>

#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_scroll_view.h"
#include "runtime/ui/panels/ui_panel.h"

namespace rt::ui {

// mStarted is not copied, so a copy waits for its own Start before it lays out.
UILayoutGroup::UILayoutGroup(const UILayoutGroup& o)
    : rt::Component(o),
      sorting(o.sorting),
      hideInactive(o.hideInactive),
      repositionNow(o.repositionNow),
      keepWithinPanel(o.keepWithinPanel),
      onReposition(o.onReposition),
      onCustomSort(o.onCustomSort) {}

void UILayoutGroup::Start() {
  mStarted = true;
  repositionNow = false;
  Reposition();
}

void UILayoutGroup::Update() {
  if (!repositionNow) return;
  // Cleared before the layout, so a callback that asks for another one gets it from a later
  // Update.
  repositionNow = false;
  Reposition();
}

void UILayoutGroup::Reposition() {
  if (!mStarted) {
    // Start lays out; children added before then are all there by that time.
    repositionNow = true;
    return;
  }
  Layout(GetChildList());
  if (keepWithinPanel) ConstrainWithinPanel();
  EventDelegate::Execute(onReposition);
}

void UILayoutGroup::ConstrainWithinPanel() {
  UIPanel* panel = UIPanel::Find(GetTransform());
  if (!panel) return;
  panel->ConstrainTargetToBounds(GetTransform(), true);
  // A scroll view on the panel measures its content again (fewer rows, say).
  if (UIScrollView* sv = panel->GetComponent<UIScrollView>()) sv->UpdateScrollbars(true);
}

std::vector<rt::Transform*> UILayoutGroup::GetChildList() const {
  std::vector<rt::Transform*> list;
  rt::Transform* t = GetTransform();
  const int n = t->ChildCount();
  list.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    rt::Transform* c = t->GetChild(i);
    // The state in the hierarchy counts, so with hideInactive an inactive parent leaves the list
    // empty.
    if (!hideInactive || c->GetGameObject()->ActiveInHierarchy()) list.push_back(c);
  }
  Sort(list);
  return list;
}

void UILayoutGroup::Sort(std::vector<rt::Transform*>& list) const {
  // Stable, so equal keys keep the transform order.
  switch (sorting) {
    case Sorting::None:
      return;
    case Sorting::Alphabetic:
      std::stable_sort(list.begin(), list.end(),
                       [](rt::Transform* a, rt::Transform* b) { return a->GetGameObject()->Name() < b->GetGameObject()->Name(); });
      return;
    case Sorting::Horizontal:
      std::stable_sort(list.begin(), list.end(),
                       [](rt::Transform* a, rt::Transform* b) { return a->LocalPosition().x < b->LocalPosition().x; });
      return;
    case Sorting::Vertical:
      // Greater y comes first, so children at -200, 0 and -400 are listed as 0, -200, -400, from
      // the top down.
      std::stable_sort(list.begin(), list.end(),
                       [](rt::Transform* a, rt::Transform* b) { return a->LocalPosition().y > b->LocalPosition().y; });
      return;
    case Sorting::Custom:
      // The function must be a strict ordering, false for equal items, as std::stable_sort
      // requires.
      if (onCustomSort) {
        std::stable_sort(list.begin(), list.end(), onCustomSort);
      } else {
        std::stable_sort(list.begin(), list.end(), [](rt::Transform* a, rt::Transform* b) {
          return a->GetGameObject()->Name() < b->GetGameObject()->Name();
        });
      }
      return;
  }
}

}  // namespace rt::ui
