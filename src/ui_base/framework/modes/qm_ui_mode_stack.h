#pragma once
// The state of the UI mode stack (QmUIModeStack::Get()), below both the mode stack's moves
// (qm_ui_mode.h) and the window manager, which reads the current and default modes. Static
// state, main thread only.

#include <functional>
#include <utility>
#include <vector>

#include "foundation/ui_services/qm_ui_enums.h"

struct QmUIModeStack {
  std::vector<eQmUIMode> stack;  // back is the top
  eQmUIMode defaultMode = eQmUIMode::None;
  eQmUIMode endMode = eQmUIMode::None;
  std::vector<std::pair<int, std::function<void(eQmUIMode)>>> initListeners;
  int nextId = 1;

  eQmUIMode Current() const { return stack.empty() ? eQmUIMode::None : stack.back(); }

  // The client's one stack.
  static QmUIModeStack& Get();
};
