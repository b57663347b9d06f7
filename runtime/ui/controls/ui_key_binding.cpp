/*
 * Polls one key each frame and turns it into press, release and click notices on this object, a
 * selection of it, or both.
 */
#include "runtime/ui/controls/ui_key_binding.h"

#include "runtime/engine/game_object.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/events/ui_event_names.h"

namespace rt::ui {

void UIKeyBinding::Update() {
  if (keyCode == rt::KeyCode::None) return;
  rt::GameObject* go = GetGameObject();
  const bool pressAndClick = action == Action::PressAndClick || action == Action::All;
  // The text input check guards only the press: a press already begun still gets its release and
  // click if an input is selected meanwhile.
  if (rt::Input::GetKeyDown(keyCode) && !UIInput::selection) {
    if (pressAndClick) {
      mPressed = true;
      UICamera::Notify(go, UIEvent::OnPress, true);
    }
    if (action == Action::Select || action == Action::All) UICamera::SetSelectedObject(go);
  }
  // The release clicks only after a press this binding began.
  if (mPressed && rt::Input::GetKeyUp(keyCode)) {
    mPressed = false;
    UICamera::Notify(go, UIEvent::OnPress, false);
    UICamera::Notify(go, UIEvent::OnClick);
  }
}

}  // namespace rt::ui
