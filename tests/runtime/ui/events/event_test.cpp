#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/engine/input/input.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/camera.h"
#include "runtime/ui/events/ui_camera.h"
#include "../ui_fixture.h"

namespace ui_test {
namespace {

using rt::ui::UICamera;
using testing::ElementsAre;
using testing::IsEmpty;

// Writes every event it gets as "name" or "name:arg".
class Recorder : public rt::Cloneable<Recorder> {
 public:
  std::vector<std::string> events;
  int lastTouchId = 0;
  bool OnMessage(std::string_view name, const std::any& arg) override {
    std::string e(name);
    if (const bool* b = std::any_cast<bool>(&arg)) e += *b ? ":true" : ":false";
    if (const rt::Vector2* v = std::any_cast<rt::Vector2>(&arg))
      e += ":" + std::to_string(static_cast<int>(v->x)) + "," + std::to_string(static_cast<int>(v->y));
    if (rt::GameObject* const* g = std::any_cast<rt::GameObject*>(&arg)) e += ":" + ((*g) ? (*g)->Name() : "none");
    if (UICamera::currentTouch) lastTouchId = UICamera::currentTouchID;
    events.push_back(e);
    return true;
  }
};

class EventTest : public UITest {
 protected:
  EventTest() {
    rt::InputDevice::Reset();
    UICamera::ResetAll();
    rt::GameObject* camObject = nullptr;
    camera = MakeUICamera(&camObject);
    uiCamera = camObject->AddComponent<UICamera>();
    fall = camObject->AddComponent<Recorder>();
    UICamera::fallThrough = camObject;
    panel = Panel(rootObject, "panel", 1);
  }
  ~EventTest() override {
    rt::InputDevice::Reset();
    UICamera::ResetAll();
  }
  // A widget with a collider and a recorder, centred on virtual point (x, y).
  Recorder* Target(rt::ui::UIPanel* p, std::string name, int depth, float x, float y, int w = 100, int hgt = 100) {
    QuadWidget* q = Quad(p->GetGameObject(), std::move(name), depth, &src, {x, y, 0}, w, hgt);
    rt::ui::UIWidget::AddWidgetCollider(q);
    return q->GetGameObject()->AddComponent<Recorder>();
  }
  static rt::Vector2 Screen(float x, float y) { return {640 + x, 360 + y}; }

  FakeSource src;
  rt::Camera* camera;
  UICamera* uiCamera;
  Recorder* fall;
  rt::ui::UIPanel* panel;
};

TEST_F(EventTest, APressAndClickReachTheWidgetAndMissesGoToTheFallThrough) {
  Recorder* button = Target(panel, "button", 0, 0, 0);
  h.Step();
  rt::InputDevice::TouchDown(0, Screen(10, 10));
  h.Step();
  EXPECT_THAT(button->events, ElementsAre("OnPress:true", "OnSelect:true"));
  rt::InputDevice::TouchUp(0);
  h.Step();
  EXPECT_THAT(button->events, ElementsAre("OnPress:true", "OnSelect:true", "OnPress:false", "OnClick"));
  EXPECT_THAT(fall->events, IsEmpty());

  rt::InputDevice::TouchDown(1, Screen(300, 200));
  h.Step();
  rt::InputDevice::TouchUp(1);
  h.Step();
  EXPECT_THAT(fall->events, ElementsAre("OnPress:true", "OnSelect:true", "OnPress:false", "OnClick"));
  EXPECT_EQ(button->events.back(), "OnSelect:false");
  EXPECT_EQ(UICamera::selectedObject.Get(), fall->GetGameObject());
}

TEST_F(EventTest, HitsAreSortedByPanelDepthThenWidgetDepthAndClippedPartsDoNotCount) {
  Recorder* low = Target(panel, "low", 50, 0, 0);
  Recorder* high = Target(panel, "high", 60, 0, 0);
  rt::ui::UIPanel* top = Panel(rootObject, "top", 5);
  Recorder* overlay = Target(top, "overlay", 0, 40, 0);
  h.Step();
  EXPECT_EQ(UICamera::Raycast(Screen(-20, 0)), high->GetGameObject());
  EXPECT_EQ(UICamera::Raycast(Screen(20, 0)), overlay->GetGameObject());
  EXPECT_EQ(UICamera::Raycast(Screen(300, 0)), nullptr);
  (void)low;
  // The overlay panel shows only 40..80: a touch on its clipped part reaches the widget below.
  top->SetClipping(rt::ui::UIPanel::Clipping::SoftClip);
  top->SetBaseClipRegion({60, 0, 40, 200});
  h.Step();
  EXPECT_EQ(UICamera::Raycast(Screen(60, 0)), overlay->GetGameObject());
  EXPECT_EQ(UICamera::Raycast(Screen(20, 0)), high->GetGameObject());
  // A widget that is not drawn takes no touches.
  high->GetGameObject()->GetComponent<QuadWidget>()->SetAlpha(0);
  h.Step();
  EXPECT_EQ(UICamera::Raycast(Screen(-20, 0)), low->GetGameObject());
}

TEST_F(EventTest, DragStartsPastTheThresholdAndCarriesPixelDeltas) {
  Recorder* item = Target(panel, "item", 0, 0, 0);
  Recorder* slot = Target(panel, "slot", 0, 200, 0);
  std::vector<std::string> global;
  rt::ScopedConnection c1 = UICamera::onDrag.Connect([&](rt::GameObject* g, rt::Vector2 d) {
    global.push_back(g->Name() + ":" + std::to_string(static_cast<int>(d.x)));
  });
  h.Step();
  rt::InputDevice::TouchDown(0, Screen(0, 0));
  h.Step();
  rt::InputDevice::TouchMove(0, Screen(10, 0));
  h.Step();
  EXPECT_THAT(item->events, ElementsAre("OnPress:true", "OnSelect:true"));  // under the threshold
  rt::InputDevice::TouchMove(0, Screen(60, 0));
  h.Step();
  rt::InputDevice::TouchMove(0, Screen(200, 0));
  h.Step();
  rt::InputDevice::TouchUp(0);
  h.Step();
  // The first drag carries the whole movement; the pointer left the item (to the fall-through)
  // at 60, before the drag started, so the item is told it was left; it reached the slot at
  // 200, where the item was dropped.
  EXPECT_THAT(item->events, ElementsAre("OnPress:true", "OnSelect:true", "OnDragStart", "OnDragOut:item",
                                        "OnDrag:60,0", "OnDrag:140,0", "OnDragEnd", "OnPress:false"));
  EXPECT_THAT(fall->events, ElementsAre("OnDragOver:item", "OnDragOut:item"));
  EXPECT_THAT(slot->events, ElementsAre("OnDragOver:item", "OnDragOut:item", "OnDrop:item"));
  EXPECT_THAT(global, ElementsAre("item:60", "item:140"));
  EXPECT_FALSE(UICamera::isDragging);
}

TEST_F(EventTest, AClickOnlyWhenNotMovedAndADoubleClickWithinItsTime) {
  Recorder* b = Target(panel, "b", 0, 0, 0, 300, 300);
  h.Step();
  auto tap = [&](rt::Vector2 from, rt::Vector2 to) {
    rt::InputDevice::TouchDown(0, from);
    h.Step();
    if (!(from == to)) {
      rt::InputDevice::TouchMove(0, to);
      h.Step();
    }
    rt::InputDevice::TouchUp(0);
    h.Step();
  };
  auto count = [&](const std::string& e) { return std::count(b->events.begin(), b->events.end(), e); };
  tap(Screen(0, 0), Screen(30, 0));  // moved less than the click threshold: still a click
  EXPECT_EQ(count("OnClick"), 1);
  h.Step(30);                        // half a second later: no double click
  tap(Screen(0, 0), Screen(45, 0));  // moved past it: no click
  EXPECT_EQ(count("OnClick"), 1);
  tap(Screen(0, 0), Screen(0, 0));
  tap(Screen(5, 0), Screen(5, 0));   // within 0.35 s of the last click
  EXPECT_EQ(count("OnClick"), 3);
  EXPECT_EQ(count("OnDoubleClick"), 1);
}

TEST_F(EventTest, MouseButtonsHoverAndScroll) {
  Recorder* b = Target(panel, "b", 0, 0, 0);
  h.Step();
  rt::InputDevice::MouseMove(Screen(0, 0));
  h.Step();
  EXPECT_THAT(b->events, ElementsAre("OnHover:true"));
  rt::InputDevice::MouseDown(1);
  h.Step();
  EXPECT_EQ(b->lastTouchId, -2);  // the right button
  rt::InputDevice::MouseUp(1);
  rt::InputDevice::Scroll({0, 2});
  h.Step();
  EXPECT_EQ(b->events.back(), "OnScroll");
  rt::InputDevice::MouseMove(Screen(400, 0));
  h.Step();
  EXPECT_EQ(b->events.back(), "OnHover:false");
  EXPECT_EQ(UICamera::hoveredObject.Get(), fall->GetGameObject());
}

// The client's UI cameras leave the mouse to the touches it drives; its wheel has no touch twin
// and still goes to what lies under the pointer, the fall-through receiver over no widget.
TEST_F(EventTest, WithTheMouseLeftOutItsWheelStillScrollsWhatLiesUnderIt) {
  uiCamera->useMouse = false;
  Recorder* b = Target(panel, "b", 0, 0, 0);
  h.Step();
  rt::InputDevice::MouseMove(Screen(0, 0));
  rt::InputDevice::Scroll({0, 2});
  h.Step();
  EXPECT_THAT(b->events, ElementsAre("OnScroll"));  // no hover: the mouse itself is left out
  rt::InputDevice::MouseMove(Screen(400, 0));
  rt::InputDevice::MouseDown(1);
  rt::InputDevice::Scroll({0, -1});
  h.Step();
  EXPECT_THAT(fall->events, ElementsAre("OnScroll"));  // nor its buttons
  EXPECT_THAT(b->events, ElementsAre("OnScroll"));
}

TEST_F(EventTest, ClearAllTouchesEndsEveryPressAtOnce) {
  Recorder* a = Target(panel, "a", 0, -100, 0);
  Recorder* b = Target(panel, "b", 0, 100, 0);
  h.Step();
  rt::InputDevice::TouchDown(0, Screen(-100, 0));
  rt::InputDevice::TouchDown(1, Screen(100, 0));
  h.Step();
  EXPECT_EQ(UICamera::activeTouchCount(), 2);
  UICamera::ClearAllTouches();
  EXPECT_EQ(UICamera::activeTouchCount(), 0);
  EXPECT_EQ(a->events.back(), "OnPress:false");
  EXPECT_EQ(b->events.back(), "OnPress:false");
  // The fingers lifting later click nothing.
  rt::InputDevice::TouchUp(0);
  rt::InputDevice::TouchUp(1);
  h.Step();
  EXPECT_EQ(std::count(a->events.begin(), a->events.end(), "OnClick"), 0);
}

TEST_F(EventTest, EventListenerCallbacks) {
  QuadWidget* q = Quad(panel->GetGameObject(), "q", 0, &src);
  rt::ui::UIWidget::AddWidgetCollider(q);
  auto* listener = rt::ui::UIEventListener::Get(q->GetGameObject());
  EXPECT_EQ(rt::ui::UIEventListener::Get(q->GetGameObject()), listener);
  std::vector<std::string> seen;
  listener->onPress = [&](rt::GameObject*, bool down) { seen.push_back(down ? "down" : "up"); };
  listener->onDrag = [&](rt::GameObject*, rt::Vector2 d) { seen.push_back("drag " + std::to_string(static_cast<int>(d.y))); };
  h.Step();
  rt::InputDevice::TouchDown(0, Screen(0, 0));
  h.Step();
  rt::InputDevice::TouchMove(0, Screen(0, -50));
  h.Step();
  rt::InputDevice::TouchUp(0);
  h.Step();
  EXPECT_THAT(seen, ElementsAre("down", "drag -50", "up"));
  // The collider follows the widget's size.
  q->SetDimensions(300, 40);
  EXPECT_FLOAT_EQ(q->GetGameObject()->GetComponent<rt::BoxCollider>()->Size().x, 300);
}

}  // namespace
}  // namespace ui_test
