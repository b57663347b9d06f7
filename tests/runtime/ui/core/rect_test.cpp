/*
 * Checks the geometry of UI rectangles: corners and pivots, anchors that tie edges to a target,
 * moves and bounds, and the scale of the root. Widgets hang under one panel and are measured in
 * virtual units, which the root's scale turns into world units. Most anchor tests follow one
 * pattern: set the anchors, Step so that they are applied, change the target or the widget, Step
 * again and compare. Expected numbers follow from edges, so a widget's position is the middle of
 * its left and right edges while its pivot is the centre.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/ui/core/ui_math.h"
#include "../ui_fixture.h"

namespace ui_test {
namespace {

using rt::ui::UIPanel;
using rt::ui::UIRect;
using rt::ui::UIWidget;

class RectTest : public UITest {
 protected:
  RectTest() { panel = Panel(rootObject, "panel", 0); }
  UIPanel* panel;
  FakeSource src;
};

// Local corners are measured from the pivot, so with a bottom-left pivot the first corner is the
// origin and the third is the full size.
TEST_F(RectTest, CornersRunLowerLeftUpperLeftUpperRightLowerRight) {
  QuadWidget* w = Quad(panel->GetGameObject(), "w", 0, &src, {10, 20, 0}, 40, 30);
  w->SetPivot(UIWidget::Pivot::BottomLeft);
  const auto c = w->localCorners();
  EXPECT_EQ(c[0], (rt::Vector3{0, 0, 0}));
  EXPECT_EQ(c[1], (rt::Vector3{0, 30, 0}));
  EXPECT_EQ(c[2], (rt::Vector3{40, 30, 0}));
  EXPECT_EQ(c[3], (rt::Vector3{40, 0, 0}));
  // Changing the pivot kept the rect where it was: centred on (10, 20) before.
  EXPECT_EQ(w->GetTransform()->LocalPosition(), (rt::Vector3{-10, 5, 0}));
  // The lower-left corner is at (10 - 20, 20 - 15) = (-10, 5), so the upper-right one is at (30,
  // 35) in panel units; world corners are that times the root scale.
  const float s = root->rootScale();
  const auto wc = w->worldCorners();
  EXPECT_NEAR(wc[2].x, 30 * s, 1e-6f);
  EXPECT_NEAR(wc[2].y, 35 * s, 1e-6f);
}

// The offset is the pivot's place as a fraction of the size, counted from the lower-left corner: x
// runs from 0 at the left to 1 at the right, y from 0 at the bottom to 1 at the top.
TEST_F(RectTest, PivotOffsetsOfTheNinePivots) {
  struct Case {
    UIWidget::Pivot pivot;
    float x, y;
  } cases[] = {{UIWidget::Pivot::TopLeft, 0, 1},    {UIWidget::Pivot::Top, 0.5f, 1},
               {UIWidget::Pivot::TopRight, 1, 1},   {UIWidget::Pivot::Left, 0, 0.5f},
               {UIWidget::Pivot::Center, 0.5f, 0.5f}, {UIWidget::Pivot::Right, 1, 0.5f},
               {UIWidget::Pivot::BottomLeft, 0, 0}, {UIWidget::Pivot::Bottom, 0.5f, 0},
               {UIWidget::Pivot::BottomRight, 1, 0}};
  for (const Case& c : cases) {
    const rt::Vector2 o = UIWidget::GetPivotOffset(c.pivot);
    EXPECT_EQ(o.x, c.x) << static_cast<int>(c.pivot);
    EXPECT_EQ(o.y, c.y) << static_cast<int>(c.pivot);
  }
}

TEST_F(RectTest, AnchorsFollowAResizedParentAndAMovedTarget) {
  QuadWidget* frame = Quad(panel->GetGameObject(), "frame", 0, &src, {}, 200, 100);
  QuadWidget* inset = Quad(frame->GetGameObject(), "inset", 1, &src);
  // The offsets go left, bottom, right, top, each from the same edge of the target. Positive moves
  // right or up, so an inset needs negative right and top values: 200 - 10 - 10 = 180 wide and 100
  // - 5 - 5 = 90 high.
  inset->SetAnchor(frame->GetTransform(), 10, 5, -10, -5);
  h.Step();
  EXPECT_EQ(inset->width(), 180);
  EXPECT_EQ(inset->height(), 90);

  frame->SetDimensions(300, 120);
  h.Step();
  EXPECT_EQ(inset->width(), 280);
  EXPECT_EQ(inset->height(), 110);

  // A plain transform target anchors by its position.
  rt::GameObject* marker = Child(panel->GetGameObject(), "marker", {50, 0, 0});
  QuadWidget* tag = Quad(panel->GetGameObject(), "tag", 2, &src, {}, 20, 20);
  // A bare transform has no edges, so both sides start from its x: left at 50 + 0 and right at 50
  // + 40, which gives a width of 40 and a centre at 70. With the marker at -30 the edges are -30
  // and 10, and the centre is -10.
  tag->leftAnchor.Set(marker->GetTransform(), 0, 0);
  tag->rightAnchor.Set(marker->GetTransform(), 0, 40);
  h.Step();
  EXPECT_EQ(tag->width(), 40);
  EXPECT_FLOAT_EQ(tag->GetTransform()->LocalPosition().x, 70);
  marker->GetTransform()->SetLocalPosition({-30, 0, 0});
  h.Step();
  EXPECT_FLOAT_EQ(tag->GetTransform()->LocalPosition().x, -10);
}

TEST_F(RectTest, AnchorUpdateModes) {
  QuadWidget* frame = Quad(panel->GetGameObject(), "frame", 0, &src, {}, 200, 100);
  struct Case {
    UIRect::AnchorUpdate mode;
    int widthAfterResize;  // anchored at 200 when set; then the frame grows to 300
  } cases[] = {{UIRect::AnchorUpdate::OnUpdate, 300},
               {UIRect::AnchorUpdate::OnEnable, 200},
               {UIRect::AnchorUpdate::OnStart, 200},
               {UIRect::AnchorUpdate::OnQmUIWindow_Awake, 200}};
  for (const Case& c : cases) {
    // The previous case left the frame at 300, so it is put back before the new widget is anchored
    // to it.
    frame->SetWidth(200);
    QuadWidget* w = Quad(frame->GetGameObject(), "w", 1, &src);
    // The mode is chosen before the first Step, so the widget's start already runs under it.
    w->updateAnchors = c.mode;
    w->SetAnchor(frame->GetTransform(), 0, 0, 0, 0);
    h.Step();
    frame->SetWidth(300);
    h.Step(2);
    EXPECT_EQ(w->width(), c.widthAfterResize) << static_cast<int>(c.mode);
    // The window framework's mode and an explicit update recompute at once.
    w->UpdateAnchors();
    EXPECT_EQ(w->width(), 300) << static_cast<int>(c.mode);
    // Removed at once, so that no widget from an earlier case is still anchored to the frame in
    // the next one.
    rt::Object::DestroyImmediate(w->GetGameObject());
  }
}

TEST_F(RectTest, OnEnableAnchorsAgainWhenEnabledAgain) {
  QuadWidget* frame = Quad(panel->GetGameObject(), "frame", 0, &src, {}, 200, 100);
  QuadWidget* w = Quad(frame->GetGameObject(), "w", 1, &src);
  w->updateAnchors = UIRect::AnchorUpdate::OnEnable;
  w->SetAnchor(frame->GetTransform(), 0, 0, 0, 0);
  h.Step();
  frame->SetWidth(260);
  h.Step();
  EXPECT_EQ(w->width(), 200);
  // Turning the object off and on counts as a new enable, which is what makes this mode read the
  // frame's width of 260; the Step before it left the widget at 200.
  w->GetGameObject()->SetActive(false);
  w->GetGameObject()->SetActive(true);
  h.Step();
  EXPECT_EQ(w->width(), 260);
}

TEST_F(RectTest, MoveRectShiftsTheAnchorsSoTheMoveStays) {
  QuadWidget* frame = Quad(panel->GetGameObject(), "frame", 0, &src, {}, 200, 100);
  QuadWidget* w = Quad(frame->GetGameObject(), "w", 1, &src);
  w->SetAnchor(frame->GetTransform(), 10, 10, -10, -10);
  h.Step();
  // The shift is rounded to whole units, 15.4 to 15 and -4.6 to -5, and added to both edges of an
  // axis: left 10 + 15 = 25, right -10 + 15 = 5, bottom 10 - 5 = 5, top -10 - 5 = -15. Equal
  // shifts leave the width at 180.
  rt::ui::UIMath::MoveRect(w, 15.4f, -4.6f);
  EXPECT_EQ(w->leftAnchor.absolute, 25);
  EXPECT_EQ(w->rightAnchor.absolute, 5);
  EXPECT_EQ(w->bottomAnchor.absolute, 5);
  EXPECT_EQ(w->topAnchor.absolute, -15);
  // These steps apply the anchors again. Had only the transform been moved, the widget would be
  // pulled back to the centre here.
  h.Step(2);
  EXPECT_FLOAT_EQ(w->GetTransform()->LocalPosition().x, 15);
  EXPECT_FLOAT_EQ(w->GetTransform()->LocalPosition().y, -5);
  EXPECT_EQ(w->width(), 180);
}

TEST_F(RectTest, SetRectOnAnAnchoredWidgetTakesNewOffsets) {
  QuadWidget* frame = Quad(panel->GetGameObject(), "frame", 0, &src, {}, 200, 100);
  QuadWidget* w = Quad(frame->GetGameObject(), "w", 1, &src);
  w->SetAnchor(frame->GetTransform(), 0, 0, 0, 0);
  h.Step();
  // The arguments are the left and bottom edges, then width and height. The frame spans -100 to
  // 100 and the new rect -50 to 10, so the left offset is 50, the right one is 10 - 100 = -90, and
  // the centre is -20.
  w->SetRect(-50, -20, 60, 40);
  h.Step();
  EXPECT_EQ(w->width(), 60);
  EXPECT_EQ(w->leftAnchor.absolute, 50);
  EXPECT_EQ(w->rightAnchor.absolute, -90);
  EXPECT_FLOAT_EQ(w->GetTransform()->LocalPosition().x, -20);
}

TEST_F(RectTest, RelativeBoundsCountActiveWidgetsAndCanLeaveTheRootOut) {
  QuadWidget* group = Quad(panel->GetGameObject(), "group", 0, &src, {}, 10, 10);
  Quad(group->GetGameObject(), "a", 0, &src, {100, 0, 0}, 20, 20);
  QuadWidget* hidden = Quad(group->GetGameObject(), "b", 0, &src, {-300, 0, 0}, 20, 20);
  hidden->GetGameObject()->SetActive(false);
  // By default the group's own rect counts and inactive widgets do not: the group gives the
  // minimum of -5 and "a" the maximum of 100 + 10 = 110.
  auto b = rt::ui::UIMath::CalculateRelativeWidgetBounds(group->GetTransform(), group->GetTransform());
  ASSERT_TRUE(b.valid);
  EXPECT_FLOAT_EQ(b.min.x, -5);
  EXPECT_FLOAT_EQ(b.max.x, 110);
  // With the group's own rect left out, the left edge of "a" is the minimum: 100 - 10 = 90.
  b = rt::ui::UIMath::CalculateRelativeWidgetBounds(group->GetTransform(), group->GetTransform(), false,
                                                    true, true);
  EXPECT_FLOAT_EQ(b.min.x, 90);
  // Counting inactive widgets brings in "b", whose left edge is at -300 - 10 = -310.
  b = rt::ui::UIMath::CalculateRelativeWidgetBounds(group->GetTransform(), group->GetTransform(), true);
  EXPECT_FLOAT_EQ(b.min.x, -310);
}

// The result is the offset to add to the rect, worked out for each axis by itself. A rect that
// fits is pushed inside; one larger than the area must cover it instead, so -40 to 90 moves by 10
// until its right edge reaches 100.
TEST_F(RectTest, ConstrainOffsetMovesARectIntoTheViewRect) {
  using rt::ui::UIMath::ConstrainRect;
  struct Case {
    rt::Vector2 min, max, expected;
  } cases[] = {
      {{10, 10}, {20, 20}, {0, 0}},      // inside
      {{-20, 0}, {10, 10}, {20, 0}},     // past the left edge
      {{90, 95}, {110, 105}, {-10, -5}}, // past the right and top edges
      {{-10, 0}, {120, 10}, {0, 0}},     // wider than the area and covering it: stays
      {{-40, 0}, {90, 10}, {10, 0}},     // wider, but short of the right edge: moves in
  };
  for (const Case& c : cases) {
    const rt::Vector2 o = ConstrainRect(c.min, c.max, {0, 0}, {100, 100});
    EXPECT_FLOAT_EQ(o.x, c.expected.x);
    EXPECT_FLOAT_EQ(o.y, c.expected.y);
  }
}

TEST_F(RectTest, RootScaleAndPixelAdjustment) {
  EXPECT_EQ(root->activeHeight(), 720);
  // The virtual height of 720 spans two world units.
  EXPECT_FLOAT_EQ(root->GetTransform()->LocalScale().x, 2.0f / 720);
  rt::Screen::SetResolution(2560, 1440);
  // Virtual units per screen pixel: 720 / 1440 = 0.5.
  EXPECT_FLOAT_EQ(root->pixelSizeAdjustment(), 0.5f);
  root->scalingStyle = rt::ui::UIRoot::Scaling::Flexible;
  EXPECT_EQ(root->activeHeight(), 1440);
  rt::Screen::SetResolution(1000, 200);
  // The flexible style takes the screen's height as it is, but not below a minimum, here 320 for a
  // screen 200 high.
  EXPECT_EQ(root->activeHeight(), 320);
  EXPECT_FLOAT_EQ(root->pixelSizeAdjustment(), 320.0f / 200);
  // Fitting the width on a narrow screen makes the virtual screen taller.
  root->scalingStyle = rt::ui::UIRoot::Scaling::Constrained;
  root->fitWidth = true;
  root->fitHeight = false;
  rt::Screen::SetResolution(720, 1280);
  // At this height the virtual width is 2276 * 720 / 1280, or about 1280.
  EXPECT_EQ(root->activeHeight(), 2276);

  rt::GameObject* a = Child(rootObject, "a");
  a->GetTransform()->SetLocalScale({2, 2, 1});
  rt::GameObject* b = Child(a, "b");
  b->GetTransform()->SetLocalScale({0.5f, 3, 1});
  // Multiplies the scales from the object up to the root, leaving out the root's own: 0.5 * 2 = 1
  // and 3 * 2 = 6.
  const rt::Vector3 rs = rt::ui::UIRoot::GetRelativeScaleUIRoot(b->GetTransform());
  EXPECT_FLOAT_EQ(rs.x, 1);
  EXPECT_FLOAT_EQ(rs.y, 6);
}

}  // namespace
}  // namespace ui_test
