#pragma once
// The lowest and highest depth of a window's panels (its inner lists' panels too): a window drawn
// over another has its lowest above the other's highest.

#include <algorithm>
#include <climits>
#include <utility>

#include "runtime/engine/game_object.h"
#include "runtime/ui/panels/ui_panel.h"
#include "ui_base/framework/qm_ui_window.h"

namespace test_support {

inline std::pair<int, int> PanelDepths(QmUIWindow* window) {
  int low = INT_MAX, high = INT_MIN;
  for (rt::ui::UIPanel* panel : window->GetGameObject()->GetComponentsInChildren<rt::ui::UIPanel>(true)) {
    low = std::min(low, panel->depth());
    high = std::max(high, panel->depth());
  }
  return {low, high};
}

}  // namespace test_support
