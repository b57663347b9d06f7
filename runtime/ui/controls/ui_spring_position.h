#pragma once
// Springs an object to a position (local, or in world space), by default on real time so it
// moves while the game is paused; it switches itself off on arrival and then runs `onFinished`
// with `current` set. Cameras keep inside their bounds with it.

#include <functional>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/vector3.h"

namespace rt::ui {

class SpringPosition : public rt::Cloneable<SpringPosition> {
 public:
  RT_DESCRIBED(SpringPosition);

  // The spring whose `onFinished` is running.
  static SpringPosition* current;

  rt::Vector3 target;
  float strength = 10;
  bool worldSpace = false;
  bool ignoreTimeScale = true;
  // A scroll view above the object gets its scroll bars updated as it moves.
  bool updateScrollView = false;
  std::function<void()> onFinished;

  // Springs `go` to `pos` (local): the component is added when missing, enabled, its
  // `onFinished` cleared. Set worldSpace (and target) afterwards for a world position.
  static SpringPosition* Begin(rt::GameObject* go, rt::Vector3 pos, float strength);

 protected:
  void Update() override;
};

}  // namespace rt::ui
