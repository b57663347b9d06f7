#pragma once
// Where a tap could reach past a popup: a point of a button of the window behind that the
// popup's frame leaves bare, in the camera's screen pixels.

#include <functional>
#include <optional>
#include <span>

#include <gtest/gtest.h>

#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/engine/transform.h"
#include "ui_base/framework/qm_ui_window.h"

namespace windows_test {

// A collider on the screen, as left, bottom, right, top.
struct ScreenBox {
  float l, b, r, t;
  bool Holds(float x, float y) const { return x >= l && x <= r && y >= b && y <= t; }
};

inline ScreenBox ColliderOnScreen(rt::Camera& camera, rt::GameObject& go) {
  const rt::Vector3 c = camera.WorldToScreenPoint(go.GetTransform()->Position());
  const rt::Vector3 size = go.GetComponent<rt::BoxCollider>()->Size();
  return ScreenBox{c.x - size.x / 2, c.y - size.y / 2, c.x + size.x / 2, c.y + size.y / 2};
}

// The first point of the button, in 4-pixel steps, that the cover leaves bare; none when the
// cover hides the whole button.
inline std::optional<rt::Vector2> BarePointOf(rt::Camera& camera, rt::GameObject& button, rt::GameObject& cover) {
  const ScreenBox on = ColliderOnScreen(camera, button), over = ColliderOnScreen(camera, cover);
  for (float y = on.b + 4; y < on.t; y += 4)
    for (float x = on.l + 4; x < on.r; x += 4)
      if (!over.Holds(x, y)) return rt::Vector2{x, y};
  return std::nullopt;
}

// A popup over a window, as a case of the check below.
struct PopupOverWindow {
  const char* name;
  eQmWindowType popup;
  std::function<QmUIWindow*()> open;        // shows the popup over its window, returns the popup
  std::function<rt::GameObject*()> target;  // the button of the window behind
  std::function<bool()> untouched;          // the window behind is as it was before the tap
};

// What the check needs of its fixture.
struct PopupTapHooks {
  std::function<void(float, float)> tap;      // a touch at a virtual-screen point (0, 0 the centre)
  std::function<void(int)> settle;            // the window batches, then that many frames
  std::function<bool(eQmWindowType)> shown;
  std::function<void()> beforeEach = [] {};   // what each case starts from
  std::function<void()> afterEach = [] {};
};

// Each popup keeps a tap off the window behind: a tap on a point of the window's button that the
// popup's frame leaves bare changes nothing while the popup shows, and reaches the button once
// it is closed (past a closing tween, which keeps the blocker up while it plays).
inline void ExpectEachPopupKeepsATapOff(const std::function<rt::Camera*()>& camera,
                                        std::span<const PopupOverWindow> cases, const PopupTapHooks& hooks) {
  for (const PopupOverWindow& c : cases) {
    SCOPED_TRACE(c.name);
    hooks.beforeEach();
    QmUIWindow* popup = c.open();
    hooks.settle(3);
    ASSERT_TRUE(popup && hooks.shown(c.popup)) << rt::TemplateData::LastError();
    rt::GameObject* target = c.target();
    rt::GameObject* frame = popup->GetGameObject()->FindChild("Frame");
    ASSERT_TRUE(target && target->ActiveInHierarchy() && frame);
    ASSERT_TRUE(c.untouched());
    rt::Camera* ui = camera();
    ASSERT_NE(ui, nullptr);
    const std::optional<rt::Vector2> at = BarePointOf(*ui, *target, *frame);
    ASSERT_TRUE(at) << "the popup's frame covers the whole button";

    hooks.tap(at->x - 640, at->y - 360);
    hooks.settle(3);
    EXPECT_TRUE(c.untouched()) << "the tap went through the popup";
    EXPECT_TRUE(hooks.shown(c.popup));

    QmUIWindow::CloseWindow(popup);
    hooks.settle(30);
    ASSERT_FALSE(hooks.shown(c.popup));
    hooks.tap(at->x - 640, at->y - 360);
    hooks.settle(3);
    EXPECT_FALSE(c.untouched()) << "the button takes a tap of its own";
    hooks.afterEach();
  }
}

}  // namespace windows_test
