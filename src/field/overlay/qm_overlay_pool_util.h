#pragma once
// A copy the pool makes is enabled before it is put under the overlay's node, so its widgets
// found no panel yet; they look again once the copy stands in its place.

#include "runtime/engine/game_object.h"
#include "runtime/ui/widgets/ui_widget.h"

inline void QmRefindOverlayPanels(rt::GameObject* copy) {
  if (!copy) return;
  for (rt::ui::UIWidget* widget : copy->GetComponentsInChildren<rt::ui::UIWidget>(false)) widget->CheckPanel();
}
