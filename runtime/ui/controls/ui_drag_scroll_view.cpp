/*
 * Passes press, drag and scroll events on this object to a scroll view, either set or found among
 * its parents. While the component is inactive nothing is forwarded, but the base class still gets
 * the event.
 */
#include "runtime/ui/controls/ui_drag_scroll_view.h"

#include "runtime/engine/game_object.h"
#include "runtime/ui/controls/ui_scroll_view.h"
#include "runtime/ui/events/ui_event_names.h"

namespace rt::ui {

UIScrollView* UIDragScrollView::FindScrollView() {
  // One that was found (not set) is looked for again: the row may have moved to another view.
  if (!scrollView.Get() || mAutoFind) {
    scrollView = GetGameObject()->GetComponentInParent<UIScrollView>(true);
    mAutoFind = true;
  }
  return scrollView.Get();
}

bool UIDragScrollView::OnMessage(std::string_view name, const std::any& arg) {
  const bool handled = name == UIEvent::OnPress || name == UIEvent::OnDrag || name == UIEvent::OnScroll;
  if (handled && IsActiveAndEnabled()) {
    // A view on this very object is left out, so nothing is forwarded to it from here.
    if (UIScrollView* sv = FindScrollView(); sv && sv->GetGameObject() != GetGameObject()) {
      if (name == UIEvent::OnPress) {
        if (const bool* b = std::any_cast<bool>(&arg)) sv->Press(*b);
      } else if (name == UIEvent::OnDrag) {
        // The event's argument is not passed on; the view gets only the call.
        sv->Drag();
      } else if (const float* f = std::any_cast<float>(&arg)) {
        sv->Scroll(*f);
      }
    }
  }
  const bool table = rt::Component::OnMessage(name, arg);
  // The three events count as handled even with no view found or while inactive.
  return handled || table;
}

bool UIDragScrollView::HandlesMessage(std::string_view name) const {
  return name == UIEvent::OnPress || name == UIEvent::OnDrag || name == UIEvent::OnScroll || rt::Component::HandlesMessage(name);
}

}  // namespace rt::ui
