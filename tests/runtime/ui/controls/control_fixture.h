#pragma once
// A UI root, a UI camera processing injected input and a panel, with helpers that touch the
// screen at virtual points (the test camera maps one virtual pixel to one screen pixel).

#include <string>
#include <vector>

#include "runtime/engine/input/input.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/ui_fixture.h"

namespace ui_test {

class ControlTest : public UITest {
 protected:
  ControlTest() {
    rt::InputDevice::Reset();
    rt::ui::UICamera::ResetAll();
    rt::GameObject* camObject = nullptr;
    MakeUICamera(&camObject);
    uiCamera = camObject->AddComponent<rt::ui::UICamera>();
    // As on a phone: fingers only, no mouse simulated from them hovering after a lift.
    uiCamera->useMouse = false;
    panel = Panel(rootObject, "panel", 1);
  }
  ~ControlTest() override {
    rt::InputDevice::Reset();
    rt::ui::UICamera::ResetAll();
  }
  static rt::Vector2 Screen(float x, float y) { return {640 + x, 360 + y}; }

  // A drawn widget that takes touches, centred on virtual point (x, y).
  QuadWidget* Hit(std::string name, float x, float y, int w = 100, int hgt = 100, rt::GameObject* parent = nullptr) {
    QuadWidget* q = Quad(parent ? parent : panel->GetGameObject(), std::move(name), 0, &src, {x, y, 0}, w, hgt);
    rt::ui::UIWidget::AddWidgetCollider(q);
    return q;
  }
  void Down(float x, float y, int finger = 0) {
    rt::InputDevice::TouchDown(finger, Screen(x, y));
    h.Step();
  }
  void Move(float x, float y, int finger = 0) {
    rt::InputDevice::TouchMove(finger, Screen(x, y));
    h.Step();
  }
  void Up(int finger = 0) {
    rt::InputDevice::TouchUp(finger);
    h.Step();
  }
  void Tap(float x, float y) {
    Down(x, y);
    Up();
  }
  // Lets tweens run out (a second of frames).
  void Settle() { h.Step(60); }

  FakeSource src;
  rt::ui::UICamera* uiCamera = nullptr;
  rt::ui::UIPanel* panel = nullptr;
};

}  // namespace ui_test
