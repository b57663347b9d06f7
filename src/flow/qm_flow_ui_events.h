#pragma once
// The status manager's answers to the window manager's events: a window or mode refused by its
// limit options (a guest's box with the way to the settings; the cheat console's refusal
// toggles the FPS display), the end of a show/hide batch back in the home (the HUD counters
// settle, the visited home and the edit copies are emptied, the big windows' scroll lists let
// go of their rows), a change of the shown windows' performance options (the field's
// background, placed objects, characters and balloons hidden under covering windows) and a UI
// mode's initialisation (the panorama view off). Kept apart from the status manager's own file,
// whose asset-loader headers and the window framework's do not mix.

#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/base/signal.h"
#include "runtime/engine/routine.h"

namespace rt {
class Component;
}

class QmFlowUiEvents {
 public:
  // Subscribes; the connections end the subscription when dropped. `pastVersionCheck` tells
  // whether the game status is above VersionCheck; `host` runs the depth routine after the
  // field objects come back.
  static std::vector<rt::ScopedConnection> Subscribe(std::function<bool()> pastVersionCheck,
                                                     rt::Component* host);
  // The combined performance options of the shown windows changed.
  static void OnEvent_PerformanceOption(int32_t prevOption, int32_t newOption, rt::Component* host);
  static rt::Routine _SettingDepthByOcclutionUI();
  // A UI mode's initialisation switches the panorama view off; the id ends the listener.
  static int SubscribeUIModeInit();
  static void UnsubscribeUIModeInit(int id);
};
