/*
 * Keeps the enabled hiders in one shared list and turns a press into a close. OnEnable enters the
 * hider and notes the frame, Update polls the input, and both Update and HideAll end in the same
 * Hide.
 */
#include "ui_base/framework/qm_ui_touch_hider.h"

#include <algorithm>
#include <vector>

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "ui_base/framework/qm_ui_window.h"

RT_ROOT_RECORD(QmUITouchHider)
RT_COMPONENT(QmUITouchHider)

namespace {
std::vector<rt::Ref<QmUITouchHider>>& Hiders() {
  static std::vector<rt::Ref<QmUITouchHider>> list;
  return list;
}
}  // namespace

void QmUITouchHider::AddTouchHider(QmUITouchHider* hider) {
  if (hider) Hiders().push_back(hider);
}

void QmUITouchHider::RemoveTouchHider(QmUITouchHider* hider) {
  auto& l = Hiders();
  // Expired references go out together with the given hider.
  l.erase(std::remove_if(l.begin(), l.end(), [hider](const rt::Ref<QmUITouchHider>& r) { return !r || r.Get() == hider; }),
          l.end());
}

int QmUITouchHider::Count() { return static_cast<int>(Hiders().size()); }

void QmUITouchHider::HideAll() {
  // Hide can disable a hider, whose OnDisable then erases from the list, so the walk needs its own
  // copy.
  const auto copy = Hiders();
  for (const auto& r : copy) {
    QmUITouchHider* h = r.Get();
    // An earlier Hide in this walk may have destroyed or switched off a later entry.
    if (h && h->Enabled() && h->GetGameObject()->ActiveSelf()) h->Hide();
  }
}

void QmUITouchHider::OnEnable() {
  AddTouchHider(this);
  mEnabledFrame = rt::Time::FrameCount();
}

void QmUITouchHider::Update() {
  if (rt::Time::FrameCount() == mEnabledFrame) return;
  bool pressed = rt::Input::GetMouseButtonDown(0) || rt::Input::GetKeyDown(rt::KeyCode::Escape);
  for (const rt::Touch& t : rt::Input::Touches())
    if (t.phase == rt::TouchPhase::Began) pressed = true;
  if (pressed) Hide();
}

void QmUITouchHider::Hide() {
  if (QmUIWindow* window = GetGameObject()->GetComponent<QmUIWindow>()) QmUIWindow::CloseWindow(window);
  else GetGameObject()->SetActive(false);
}
