#pragma once
// The status manager's answers to the window manager's events: a window or mode refused by its
// limit options (a guest's box with the way to the settings; the cheat console's refusal
// toggles the FPS display) and the end of a show/hide batch back in the home (the scroll lists
// of the big windows let go of their rows). Kept apart from the status manager's own file, whose
// asset-loader headers and the window framework's do not mix.

#include <functional>
#include <vector>

#include "runtime/base/signal.h"

class QmFlowUiEvents {
 public:
  // Subscribes; the connections end the subscription when dropped. `pastVersionCheck` tells
  // whether the game status is above VersionCheck.
  static std::vector<rt::ScopedConnection> Subscribe(std::function<bool()> pastVersionCheck);
};
