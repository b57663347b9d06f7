/*
 * Update moves the transform one spring step a frame, then refreshes the scroll bars and, on
 * arrival, disables the component and calls back. Begin aims the same component again if the
 * object already has one, leaving its worldSpace, ignoreTimeScale and updateScrollView as they
 * were.
 */
#include "runtime/ui/controls/ui_spring_position.h"

#include "runtime/engine/game_object.h"
#include "runtime/engine/time.h"
#include "runtime/ui/controls/ui_scroll_view.h"
#include "runtime/ui/controls/ui_spring.h"

namespace rt::ui {

SpringPosition* SpringPosition::current = nullptr;

SpringPosition* SpringPosition::Begin(rt::GameObject* go, rt::Vector3 pos, float strength) {
  if (!go) return nullptr;
  SpringPosition* sp = go->GetOrAddComponent<SpringPosition>();
  sp->target = pos;
  sp->strength = strength;
  sp->onFinished = nullptr;
  sp->SetEnabled(true);
  return sp;
}

void SpringPosition::Update() {
  const float delta = ignoreTimeScale ? rt::Time::UnscaledDeltaTime() : rt::Time::DeltaTime();
  rt::Transform* t = GetTransform();
  const rt::Vector3 before = worldSpace ? t->Position() : t->LocalPosition();
  rt::Vector3 after = Spring::Lerp(before, target, strength, delta);
  // The limit is on the squared distance, so the spring snaps to the target once within 0.1 unit.
  const bool arrived = (after - target).SqrMagnitude() < 0.01f;
  if (arrived) after = target;
  if (worldSpace) t->SetPosition(after);
  else t->SetLocalPosition(after);
  if (updateScrollView) {
    if (UIScrollView* sv = GetGameObject()->GetComponentInParent<UIScrollView>()) sv->UpdateScrollbars(true);
  }
  if (!arrived) return;
  SetEnabled(false);
  if (onFinished) {
    // Runs from a copy, because the callback may call Begin on this object, which clears
    // `onFinished`.
    const std::function<void()> done = onFinished;
    SpringPosition* previous = current;
    current = this;
    done();
    current = previous;
  }
}

}  // namespace rt::ui
