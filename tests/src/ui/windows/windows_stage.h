#pragma once
// A UI root with one touch camera laid out like the common UI's (virtual 1280 x 720, the
// centre at 0, 0), on which the system windows are made from their data templates
// (data/ui/windows/<name>.template, "UI/<name>") and hidden as the window manager makes them. Touches
// and keys are injected; the caller's engine harness runs the frames.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "build_paths.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/ui/events/ui_camera.h"
#include "ui_base/framework/qm_ui_window.h"

namespace windows_test {

class WindowStage {
 public:
  WindowStage() {
    rt::Screen::SetResolution(1280, 720);
    rt::InputDevice::Reset();
    rt::ui::UICamera::ResetAll();
    std::string error;
    auto stage = rt::TemplateData::Compile("WindowStage", R"({"name": "Stage", "components": [{"type": "UIRoot"}],
      "children": [{"name": "Camera", "layer": "UI", "position": [0, 0, -360], "components": [
        {"type": "Camera", "fields": {"Orthographic": true, "OrthographicSize": 1, "NearClipPlane": -10,
                                      "FarClipPlane": 30, "Depth": 20, "ClearFlags": "SolidColor"}},
        {"type": "UICamera", "fields": {"useMouse": false}}]}]})",
                                           nullptr, &error);
    EXPECT_TRUE(stage) << error;
    root = stage->Instantiate();
    cameraObject = root->FindChild("Camera");
    camera = cameraObject->GetComponent<rt::Camera>();
    camera->SetBackgroundColor({0, 0, 0, 1});
  }
  ~WindowStage() {
    if (root) rt::GameObject::DestroyImmediate(root);
    rt::InputDevice::Reset();
    rt::ui::UICamera::ResetAll();
  }

  static std::shared_ptr<const rt::TemplateData> Template(const std::string& name) {
    const std::string file = std::string(QM_SOURCE_DIR) + "/data/ui/windows/" + name + ".template";
    auto text = rt::ReadAllText(file);
    EXPECT_TRUE(text) << file;
    std::string error;
    auto t = rt::TemplateData::Compile(name + ".template", text ? *text : "", nullptr, &error);
    EXPECT_TRUE(t) << error;
    return t;
  }

  // The window of the template, made on the camera and hidden.
  template <class T>
  T* Make(const std::string& name) {
    auto t = Template(name);
    if (!t) return nullptr;
    rt::GameObject* go = t->Instantiate(cameraObject);
    T* w = go ? go->GetComponent<T>() : nullptr;
    EXPECT_NE(w, nullptr) << name;
    if (w) w->HideForAccess();
    return w;
  }

  // A touch at a virtual point (0, 0 is the centre), pressed for one frame.
  template <class Harness>
  void Tap(Harness& h, float x, float y) {
    rt::InputDevice::TouchDown(0, {640 + x, 360 + y});
    h.Step();
    rt::InputDevice::TouchUp(0);
    h.Step();
  }
  // A touch on an object's position (its virtual point is its world position below the root).
  template <class Harness>
  void TapObject(Harness& h, rt::GameObject* go) {
    ASSERT_NE(go, nullptr);
    const rt::Vector3 p = VirtualPoint(go);
    Tap(h, p.x, p.y);
  }
  rt::Vector3 VirtualPoint(rt::GameObject* go) const;

  rt::GameObject* root = nullptr;
  rt::GameObject* cameraObject = nullptr;
  rt::Camera* camera = nullptr;
};

}  // namespace windows_test
