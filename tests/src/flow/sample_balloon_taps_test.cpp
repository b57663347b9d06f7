// The sample home's balloons where they overlap: the request board's balloon stands over the
// lower half of the ripe carrots' one. Each balloon draws whole in the order of its object, and
// a finger there reaches what is drawn on top at that point, whatever order the colliders were
// filed in.

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "context/home/cd_field_object.h"
#include "field/depth/qm_field_depth_checker.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "field_flow_support.h"
#include "field_overlay/qm_ui_field_balloon.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "../flow_fixture.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "../flow_windows_support.h"

namespace sample_balloon_taps {
namespace {

constexpr int64_t kCarrots = 5028;

// A widget's rectangle on the screen.
struct ScreenRect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Holds(rt::Vector2 p) const { return p.x > x0 && p.x < x1 && p.y > y0 && p.y < y1; }
};

ScreenRect OnScreen(rt::GameObject* object) {
  rt::Camera* camera = QmUIGlobalWindowMgr::Get()->HudCamera.Get();
  const auto* widget = object->GetComponent<rt::ui::UIWidget>();
  ScreenRect r{1e9f, 1e9f, -1e9f, -1e9f};
  for (const rt::Vector3& corner : widget->worldCorners()) {
    const rt::Vector3 at = camera->WorldToScreenPoint(corner);
    r = {std::min(r.x0, at.x), std::min(r.y0, at.y), std::max(r.x1, at.x), std::max(r.y1, at.y)};
  }
  return r;
}

class SampleBalloonTapsTest : public flow_windows::SampleHomeFlowTest {
 protected:
  // The object the toolkit presses under a finger put down at `at` (the touch is then dropped
  // unclicked, so nothing opens between cases).
  rt::GameObject* PressedAt(rt::Vector2 at) {
    rt::GameObject* pressed = nullptr;
    rt::ScopedConnection c = rt::ui::UICamera::onPress.Connect([&](rt::GameObject* go, bool down) {
      if (down && !pressed) pressed = go;
    });
    rt::InputDevice::TouchDown(0, at);
    RunFrames(1);
    rt::ui::UICamera::ClearAllTouches();
    rt::InputDevice::TouchUp(0);
    RunFrames(2);
    return pressed;
  }

  // Plays to the home until the ripe carrots' balloon shows, then finds the one balloon whose
  // bubble overlaps it: the request board's.
  void FindTheOverlap() {
    ASSERT_NO_FATAL_FAILURE(BeginPlaying());
    panel = QmUIPanelFieldBalloon::Get();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(RunUntil([&] {
      for (QmPlacementObject* placed : ObjectManager::instance()->furnitures())
        if (placed->contextData() && placed->contextData()->FieldObject_UniqueKey == kCarrots)
          carrots = panel->GetBallon(QmBalloonKind::FARMINGRESULT, placed->contextData()->FieldObject_ClientKey);
      return carrots && carrots->GetGameObject()->ActiveInHierarchy();
    }, 100000)) << "the ripe carrots' balloon";
    RunFrames(30);  // the balloons' show tweens

    rt::GameObject* carrotBubble = carrots->GetGameObject()->FindChild("Bubble");
    ASSERT_NE(carrotBubble, nullptr);
    const ScreenRect cb = OnScreen(carrotBubble);
    for (const auto& [kind, keys] : panel->KindDic)
      for (const auto& [key, record] : keys) {
        QmUIFieldBalloon* other = record ? record->Balloon.Get() : nullptr;
        if (!other || other == carrots || !other->GetGameObject()->ActiveInHierarchy()) continue;
        rt::GameObject* bubble = other->GetGameObject()->FindChild("Bubble");
        const ScreenRect ob = bubble ? OnScreen(bubble) : ScreenRect{};
        if (ob.x0 < cb.x1 && cb.x0 < ob.x1 && ob.y0 < cb.y1 && cb.y0 < ob.y1) {
          EXPECT_EQ(board, nullptr) << "a third balloon over the carrots'";
          board = other;
        }
      }
    ASSERT_NE(board, nullptr) << "the request board's balloon over the carrots'";
  }

  // The placed object a balloon stands over (its key is the object's client key).
  static QmPlacementObject* OwnerOf(const QmUIFieldBalloon* balloon) {
    for (QmPlacementObject* placed : ObjectManager::instance()->furnitures())
      if (placed->contextData() && placed->contextData()->FieldObject_ClientKey == balloon->UniqueKey) return placed;
    return nullptr;
  }

  // Of the two, the balloon whose object the field draws in front: a later layer, or a later
  // order in the same layer.
  QmUIFieldBalloon* InFront() {
    const QmPlacementObject* c = OwnerOf(carrots);
    const QmPlacementObject* b = OwnerOf(board);
    if (!c || !b) return nullptr;
    auto rank = [](const QmPlacementObject* p) { return std::pair(p->CurrentRoomLayerKind(), p->MyStartSortingOrder); };
    return rank(b) > rank(c) ? board : carrots;
  }

  // Where in the panel's drawing order the balloon's shown parts fall, first to last.
  static std::vector<long> DrawnParts(const rt::ui::UIPanel* drawing, const QmUIFieldBalloon* b) {
    std::vector<long> at;
    const auto& widgets = drawing->widgets();
    for (const rt::ui::UIWidget* w : b->GetGameObject()->GetComponentsInChildren<rt::ui::UIWidget>(false))
      if (w->panel() == drawing && w->isVisible()) at.push_back(std::find(widgets.begin(), widgets.end(), w) - widgets.begin());
    std::sort(at.begin(), at.end());
    return at;
  }

  QmUIPanelFieldBalloon* panel = nullptr;
  QmUIFieldBalloon* carrots = nullptr;
  QmUIFieldBalloon* board = nullptr;
};

// The panel draws its widgets in the order of its list: every part of the balloon behind (bubble,
// icon, lock) comes before every part of the one in front, so the front balloon covers the other
// whole, its icon never under the other's bubble.
TEST_F(SampleBalloonTapsTest, EachBalloonDrawsWholeAboveTheBalloonOfTheObjectBehindIt) {
  ASSERT_NO_FATAL_FAILURE(FindTheOverlap());
  ASSERT_NE(OwnerOf(carrots), nullptr);
  ASSERT_NE(OwnerOf(board), nullptr);
  QmUIFieldBalloon* front = InFront();
  QmUIFieldBalloon* back = front == board ? carrots : board;
  SCOPED_TRACE(front == board ? "the board in front" : "the carrots in front");

  const auto* bubble = carrots->GetGameObject()->FindChild("Bubble")->GetComponent<rt::ui::UIWidget>();
  const rt::ui::UIPanel* drawing = bubble->panel();
  ASSERT_NE(drawing, nullptr);
  auto drawnParts = [&](const QmUIFieldBalloon* b) { return DrawnParts(drawing, b); };
  const std::vector<long> behind = drawnParts(back), over = drawnParts(front);
  ASSERT_GE(behind.size(), 2u) << "the bubble and the icon of the balloon behind";
  ASSERT_GE(over.size(), 2u) << "the bubble and the icon of the balloon in front";
  EXPECT_LT(behind.back(), over.front()) << "a part of the balloon behind draws over a part of the one in front";

  // The same after the balloons are set again (a ripening, a harvest, a room change all do so).
  QmFieldDepthChecker::SettingBalloonDepth("test");
  RunFrames(2);
  EXPECT_LT(drawnParts(back).back(), drawnParts(front).front());
}

// The balloons that stand over no placed object (a zone to open, a dialogue spot's line) are not
// in the objects' order: they draw whole above every object's balloon, never cut through one.
TEST_F(SampleBalloonTapsTest, TheBalloonsOfNoObjectDrawWholeAboveEveryObjectsBalloon) {
  ASSERT_NO_FATAL_FAILURE(FindTheOverlap());
  rt::GameObject* spot = OwnerOf(carrots) ? OwnerOf(carrots)->GetGameObject() : nullptr;
  ASSERT_NE(spot, nullptr);
  const rt::ui::UIPanel* drawing =
      carrots->GetGameObject()->FindChild("Bubble")->GetComponent<rt::ui::UIWidget>()->panel();
  ASSERT_NE(drawing, nullptr);
  auto drawnParts = [&](const QmUIFieldBalloon* b) { return DrawnParts(drawing, b); };
  // The last part drawn of any balloon an object owns.
  auto lastObjectPart = [&] {
    long last = -1;
    for (const auto& [kind, keys] : panel->KindDic)
      for (const auto& [key, record] : keys) {
        const QmUIFieldBalloon* b = record ? record->Balloon.Get() : nullptr;
        if (!b || !b->GetGameObject()->ActiveInHierarchy() || !OwnerOf(b)) continue;
        const std::vector<long> parts = drawnParts(b);
        if (!parts.empty()) last = std::max(last, parts.back());
      }
    return last;
  };

  struct Case {
    const char* what;
    std::function<QmUIFieldBalloon*()> balloon;
  };
  const Case cases[] = {
      {"a zone to open",
       [&]() -> QmUIFieldBalloon* {
         if (const auto* keys = panel->KindDic.Find(QmBalloonKind::ZONEOPEN))
           for (const auto& [key, record] : *keys)
             if (record && record->Balloon) return record->Balloon.Get();
         return nullptr;
       }},
      {"a dialogue line over the carrots",
       [&]() -> QmUIFieldBalloon* {
         const auto record = panel->AddDialogBalloon(spot, "Ripe!");
         return record ? record->Balloon.Get() : nullptr;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QmUIFieldBalloon* apart = c.balloon();
    ASSERT_NE(apart, nullptr);
    RunFrames(30);  // its show tween
    ASSERT_TRUE(apart->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(OwnerOf(apart), nullptr) << "the balloon has an object";
    for (int pass = 0; pass < 2; ++pass) {
      const std::vector<long> parts = drawnParts(apart);
      ASSERT_GE(parts.size(), 2u) << "the bubble and what it shows";
      const long last = lastObjectPart();
      ASSERT_GE(last, 0) << "no object's balloon";
      EXPECT_GT(parts.front(), last) << "an object's balloon draws over a part of it";
      // The same after the objects' balloons are set again.
      QmFieldDepthChecker::SettingBalloonDepth("test");
      RunFrames(2);
    }
  }
}

TEST_F(SampleBalloonTapsTest, AFingerWhereTwoBalloonsOverlapReachesTheOneDrawnOnTopThere) {
  ASSERT_NO_FATAL_FAILURE(FindTheOverlap());
  const ScreenRect cb = OnScreen(carrots->GetGameObject()->FindChild("Bubble"));
  const ScreenRect bb = OnScreen(board->GetGameObject()->FindChild("Bubble"));
  const ScreenRect ci = OnScreen(carrots->GetGameObject()->FindChild("Icon"));
  const ScreenRect bi = OnScreen(board->GetGameObject()->FindChild("Icon"));

  // Each balloon draws whole in its object's order, so wherever the two overlap, icon or not,
  // the balloon in front is on top.
  QmUIFieldBalloon* front = InFront();
  ASSERT_NE(front, nullptr);

  struct Case {
    const char* what;
    bool inCarrotIcon, inBoardIcon;
  };
  const Case cases[] = {
      {"the board's icon over the carrots' bubble", false, true},
      {"the carrots' icon over the board's bubble", true, false},
      {"both bubbles, no icon", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The point of the kind nearest the middle of the two bubbles' overlap.
    const rt::Vector2 middle{(std::max(cb.x0, bb.x0) + std::min(cb.x1, bb.x1)) / 2,
                             (std::max(cb.y0, bb.y0) + std::min(cb.y1, bb.y1)) / 2};
    bool found = false;
    rt::Vector2 at;
    float best = 1e9f;
    for (float x = cb.x0 + 2; x < cb.x1 - 2; x += 1)
      for (float y = cb.y0 + 2; y < cb.y1 - 2; y += 1) {
        const rt::Vector2 p{x, y};
        if (!cb.Holds(p) || !bb.Holds(p) || ci.Holds(p) != c.inCarrotIcon || bi.Holds(p) != c.inBoardIcon) continue;
        // Clear of the rectangles' edges, where a rounding could tip the point to the other side.
        const rt::Vector2 d[] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2}};
        bool clear = true;
        for (const rt::Vector2& e : d)
          clear = clear && cb.Holds(p + e) && bb.Holds(p + e) && ci.Holds(p + e) == c.inCarrotIcon &&
                  bi.Holds(p + e) == c.inBoardIcon;
        const float dist = (p - middle).Magnitude();
        if (clear && dist < best) best = dist, at = p, found = true;
      }
    ASSERT_TRUE(found) << "no such point in the overlap";
    auto name = [&](rt::GameObject* go) -> std::string {
      if (go == carrots->GetGameObject()) return "the carrots' balloon";
      if (go == board->GetGameObject()) return "the board's balloon";
      return go ? go->Name() : "nothing";
    };
    // A few times over: the pick must not change from one touch to the next.
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(name(PressedAt(at)), name(front->GetGameObject())) << "at " << at.x << "," << at.y;
  }
}

}  // namespace
}  // namespace sample_balloon_taps
