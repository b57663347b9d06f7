#pragma once
// Springs a panel's object to a local position (its clip offset moving the other way, so the
// clip region stays where it is on screen and the content moves inside it). It runs on real
// time, so it springs while the game is paused, and switches itself off on arrival, after
// which `onFinished` runs with `current` set. A scroll view on the same object gets its scroll
// bars updated as it goes.

#include <functional>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/vector3.h"

namespace rt::ui {

class UIPanel;
class UIScrollView;

class SpringPanel : public rt::Cloneable<SpringPanel> {
 public:
  RT_DESCRIBED(SpringPanel);

  // The spring whose `onFinished` is running.
  static SpringPanel* current;

  rt::Vector3 target;
  float strength = 10;
  std::function<void()> onFinished;

  // Springs `go` (which holds the panel) to the local position `pos`: the component is added
  // when missing, enabled, and its `onFinished` cleared.
  static SpringPanel* Begin(rt::GameObject* go, rt::Vector3 pos, float strength);

 protected:
  void Update() override;
  // One step of the spring over `deltaTime` seconds.
  virtual void AdvanceTowardsPosition(float deltaTime);
};

}  // namespace rt::ui
