#pragma once
// The toolkit tests' UI camera (one virtual pixel a screen pixel on a 720-pixel-high screen) as
// the client's UI tests use it: it takes the UI's touches (the mouse left out) and, given a
// colour, clears the picture to it.

#include <optional>

#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/ui_fixture.h"

namespace test_support {

inline rt::Camera* MakeUiCamera(std::optional<rt::Color> background = std::nullopt) {
  rt::GameObject* go = nullptr;
  rt::Camera* camera = ui_test::MakeUICamera(&go);
  if (background) {
    camera->SetClearFlags(rt::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(*background);
  }
  go->AddComponent<rt::ui::UICamera>()->useMouse = false;
  return camera;
}

}  // namespace test_support
