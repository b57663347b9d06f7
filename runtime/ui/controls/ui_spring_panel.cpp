/*
 * Glides a panel's object to a target position, shifting the clip offset the opposite way and
 * refreshing the scroll view's bars each frame. Begin sets up or reuses the component, which
 * disables itself on arrival.
 */
#include "runtime/ui/controls/ui_spring_panel.h"

#include "runtime/engine/game_object.h"
#include "runtime/engine/time.h"
#include "runtime/ui/controls/ui_scroll_view.h"
#include "runtime/ui/controls/ui_spring.h"
#include "runtime/ui/panels/ui_panel.h"

namespace rt::ui {

SpringPanel* SpringPanel::current = nullptr;

SpringPanel* SpringPanel::Begin(rt::GameObject* go, rt::Vector3 pos, float strength) {
  if (!go) return nullptr;
  SpringPanel* sp = go->GetOrAddComponent<SpringPanel>();
  sp->target = pos;
  sp->strength = strength;
  // Drops the previous spring's handler, so callers set theirs after Begin returns.
  sp->onFinished = nullptr;
  sp->SetEnabled(true);
  return sp;
}

void SpringPanel::Update() { AdvanceTowardsPosition(rt::Time::UnscaledDeltaTime()); }

void SpringPanel::AdvanceTowardsPosition(float deltaTime) {
  rt::Transform* t = GetTransform();
  const rt::Vector3 before = t->LocalPosition();
  rt::Vector3 after = Spring::Lerp(before, target, strength, deltaTime);
  bool arrived = false;
  // Within 0.1 units it snaps, since the proportional steps only close in on the target.
  if ((after - target).SqrMagnitude() < 0.01f) {
    after = target;
    arrived = true;
  }
  t->SetLocalPosition(after);
  const rt::Vector3 moved = after - before;
  if (UIPanel* panel = GetComponent<UIPanel>()) {
    rt::Vector2 offset = panel->clipOffset();
    offset.x -= moved.x;
    offset.y -= moved.y;
    panel->SetClipOffset(offset);
  }
  if (UIScrollView* sv = GetComponent<UIScrollView>()) sv->UpdateScrollbars(false);
  if (!arrived) return;
  // Disabled before the handler runs, so a spring begun inside it stays enabled.
  SetEnabled(false);
  if (onFinished) {
    // A handler may start a new spring (and set a new onFinished): run a copy.
    const std::function<void()> done = onFinished;
    SpringPanel* previous = current;
    current = this;
    done();
    current = previous;
  }
}

}  // namespace rt::ui
