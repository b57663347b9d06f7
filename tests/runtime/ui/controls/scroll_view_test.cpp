#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/base/file_io.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/engine/time.h"
#include "runtime/ui/controls/control_fixture.h"
#include "runtime/ui/controls/ui_center_on_child.h"
#include "runtime/ui/controls/ui_drag_scroll_view.h"
#include "runtime/ui/controls/ui_grid.h"
#include "runtime/ui/controls/ui_scroll_bar.h"
#include "runtime/ui/controls/ui_scroll_view.h"
#include "runtime/ui/controls/ui_spring.h"
#include "runtime/ui/controls/ui_spring_panel.h"
#include "runtime/ui/controls/ui_spring_position.h"

namespace ui_test {
namespace {

using rt::ui::SpringPanel;
using rt::ui::SpringPosition;
using rt::ui::UIScrollView;
namespace Spring = rt::ui::Spring;

// A 200 x 200 clipping view centred on the origin holding `rows` rows of 200 x 50 (or columns
// of 50 x 200 for horizontal views) from its top (left) edge; every row takes touches and
// drags the view. A vertical scroll bar (value 0 at the top) sits beside it.
class ScrollViewTest : public ControlTest {
 protected:
  void Make(UIScrollView::Movement movement, int rows, bool withBar = true) {
    viewPanel = Panel(rootObject, "view", 2);
    viewPanel->SetClipping(rt::ui::UIPanel::Clipping::SoftClip);
    viewPanel->SetBaseClipRegion({0, 0, 200, 200});
    viewPanel->SetClipSoftness({0, 0});
    view = viewPanel->GetGameObject()->AddComponent<UIScrollView>();
    view->movement = movement;
    const bool vertical = movement == UIScrollView::Movement::Vertical;
    for (int i = 0; i < rows; ++i) {
      const float along = 75.f - 50.f * static_cast<float>(i);
      QuadWidget* row = vertical ? Hit("row" + std::to_string(i), 0, along, 200, 50, viewPanel->GetGameObject())
                                 : Hit("row" + std::to_string(i), -along, 0, 50, 200, viewPanel->GetGameObject());
      row->GetGameObject()->AddComponent<rt::ui::UIDragScrollView>();
    }
    if (withBar) {
      QuadWidget* bg = Hit("bar", 200, 0, 20, 200);
      QuadWidget* fg = Quad(bg->GetGameObject(), "grip", 1, &src, {}, 20, 200);
      bar = bg->GetGameObject()->AddComponent<rt::ui::UIScrollBar>();
      bar->backgroundWidget = bg;
      bar->foregroundWidget = fg;
      bar->fillDirection = rt::ui::UIProgressBar::FillDirection::TopToBottom;
      view->verticalScrollBar = bar;
      view->showScrollBars = UIScrollView::ShowCondition::Always;
    }
    h.Step();
  }
  // How far the content has been scrolled up (down the list), and sideways.
  float ScrolledY() const { return viewPanel->GetTransform()->LocalPosition().y; }
  float ScrolledX() const { return viewPanel->GetTransform()->LocalPosition().x; }
  // A finger from (0, 0) moved by `dy` in steps of `step`, then (optionally) lifted.
  void DragBy(float dx, float dy, int steps, bool lift = true) {
    Down(0, 0);
    for (int i = 1; i <= steps; ++i) Move(dx * i / steps, dy * i / steps);
    if (lift) Up();
  }

  rt::ui::UIPanel* viewPanel = nullptr;
  UIScrollView* view = nullptr;
  rt::ui::UIScrollBar* bar = nullptr;
};

TEST(SpringMathTest, StepsPerMillisecondSoTheFrameRateDoesNotMatter) {
  // A second at 60 and at 30 frames a second ends in the same place.
  float a = 0, b = 0;
  for (int i = 0; i < 50; ++i) a = Spring::Lerp(a, 100, 10, 0.02f);
  for (int i = 0; i < 25; ++i) b = Spring::Lerp(b, 100, 10, 0.04f);
  EXPECT_FLOAT_EQ(a, b);
  EXPECT_NEAR(a, 100 * (1 - std::pow(0.99f, 1000.f)), 0.01f);
  // One long stall counts as a second at most.
  EXPECT_FLOAT_EQ(Spring::Lerp(0, 100, 10, 5), Spring::Lerp(0, 100, 10, 1));

  // Dampening: the velocity keeps f^n of itself, and the distance is the closed-form sum.
  rt::Vector3 v{1, 0, 0};
  const rt::Vector3 moved = Spring::Dampen(v, 9, 0.016f);
  const float f = 1 - 0.009f, k = std::pow(f, 16.f);
  EXPECT_NEAR(v.x, k, 1e-6f);
  EXPECT_NEAR(moved.x, (k - 1) / std::log(f) * 0.06f, 1e-5f);
  rt::Vector3 still{2, 0, 0};
  EXPECT_EQ(Spring::Dampen(still, 9, 0), (rt::Vector3{}));
  EXPECT_EQ(still, (rt::Vector3{2, 0, 0}));
}

TEST_F(ScrollViewTest, AFlickScrollsWithTheFingerThenMomentumCarriesItOnAndDiesOut) {
  Make(UIScrollView::Movement::Vertical, 10);
  ASSERT_FLOAT_EQ(bar->value(), 0);
  EXPECT_NEAR(bar->barSize(), 200.f / 500.f, 1e-4f);

  // Up by 150 in three steps: the first step starts the drag and only takes up its threshold.
  DragBy(0, 150, 3, false);
  EXPECT_NEAR(ScrolledY(), 100, 1e-3f);
  EXPECT_TRUE(view->isDragging());
  // The clip region stays on screen: its offset runs the other way.
  EXPECT_NEAR(viewPanel->clipOffset().y, -100, 1e-3f);
  EXPECT_NEAR(bar->value(), 100.f / 300.f, 1e-4f);
  Up();
  const float released = ScrolledY();

  std::vector<float> path;
  for (int i = 0; i < 180; ++i) {
    h.Step();
    path.push_back(ScrolledY());
  }
  EXPECT_GT(path[0], released);          // it carries on after the finger left
  EXPECT_TRUE(std::is_sorted(path.begin(), path.end()));  // never back: it was inside bounds
  const float step0 = path[1] - path[0], stepLate = path[30] - path[29];
  EXPECT_GT(step0, stepLate);            // slowing down
  EXPECT_FLOAT_EQ(path[179], path[178]);  // and stopped
  EXPECT_LT(path.back(), 300.f);          // still inside: it did not reach the end
  EXPECT_NEAR(ScrolledY() + viewPanel->clipOffset().y, 0, 1e-3f);
  // The bar followed all the way.
  EXPECT_NEAR(bar->value(), path.back() / 300.f, 1e-3f);
}

TEST_F(ScrollViewTest, PulledPastTheTopItFollowsAtHalfSpeedAndSpringsBackInside) {
  Make(UIScrollView::Movement::Vertical, 10);
  int finished = 0, stopped = 0;
  view->onDragFinished = [&] { ++finished; };
  view->onStoppedMoving = [&] { ++stopped; };
  DragBy(0, -250, 5, false);  // steps of 50; the first one only starts the drag
  // 50 at full speed until the content left its end, then half of each further step.
  EXPECT_NEAR(ScrolledY(), -50 - 25 - 25 - 25, 1e-3f);
  Up();
  EXPECT_EQ(finished, 1);
  SpringPanel* sp = viewPanel->GetComponent<SpringPanel>();
  ASSERT_NE(sp, nullptr);
  EXPECT_TRUE(sp->Enabled());
  std::vector<float> path;
  for (int i = 0; i < 120; ++i) {
    h.Step();
    path.push_back(ScrolledY());
  }
  EXPECT_TRUE(std::is_sorted(path.begin(), path.end()));
  EXPECT_FLOAT_EQ(path.back(), 0);
  EXPECT_NEAR(viewPanel->clipOffset().y, 0, 1e-3f);
  EXPECT_FALSE(sp->Enabled());
  EXPECT_FLOAT_EQ(bar->value(), 0);
  EXPECT_NEAR(bar->barSize(), 0.4f, 1e-4f);
  EXPECT_EQ(stopped, 1);
}

TEST_F(ScrollViewTest, ASpringPanelRunsOnRealTimeAndReportsItsArrivalOnce) {
  Make(UIScrollView::Movement::Vertical, 10, false);
  rt::Time::SetTimeScale(0);  // the game paused: the spring still runs
  int done = 0;
  SpringPanel* seen = nullptr;
  SpringPanel* sp = SpringPanel::Begin(viewPanel->GetGameObject(), {0, 120, 0}, 10);
  sp->onFinished = [&] {
    ++done;
    seen = SpringPanel::current;
  };
  h.Step(5);
  const float early = ScrolledY();
  EXPECT_GT(early, 0);
  EXPECT_LT(early, 120);
  EXPECT_NEAR(early + viewPanel->clipOffset().y, 0, 1e-3f);  // the clip region stays put
  h.Step(120);
  rt::Time::SetTimeScale(1);
  EXPECT_FLOAT_EQ(ScrolledY(), 120);  // exactly on its target
  EXPECT_EQ(done, 1);
  EXPECT_EQ(seen, sp);
  EXPECT_FALSE(sp->Enabled());
  EXPECT_EQ(SpringPanel::current, nullptr);
}

TEST_F(ScrollViewTest, ASpringPositionReachesAWorldTargetWhilePausedUnlessToldToFollowTheGameClock) {
  rt::GameObject* cam = Child(rootObject, "cam", {0, 0, 0});
  rt::Time::SetTimeScale(0);
  SpringPosition* sp = SpringPosition::Begin(cam, {}, 8);
  sp->worldSpace = true;
  sp->target = {0.5f, -0.25f, 0};
  int done = 0;
  sp->onFinished = [&] { ++done; };
  h.Step(180);
  EXPECT_EQ(cam->GetTransform()->Position(), (rt::Vector3{0.5f, -0.25f, 0}));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(sp->Enabled());
  // On the game clock, a paused game holds it still.
  sp = SpringPosition::Begin(cam, {0, 0, 0}, 8);
  sp->ignoreTimeScale = false;
  const rt::Vector3 before = cam->GetTransform()->LocalPosition();
  h.Step(30);
  EXPECT_EQ(cam->GetTransform()->LocalPosition(), before);
  rt::Time::SetTimeScale(1);
  h.Step(240);
  EXPECT_EQ(cam->GetTransform()->LocalPosition(), (rt::Vector3{0, 0, 0}));
}

TEST_F(ScrollViewTest, WithoutTheSpringTheContentNeverLeavesItsBounds) {
  struct Row {
    UIScrollView::DragEffect effect;
    float dy;
    float expected;
  };
  for (const Row& r : {Row{UIScrollView::DragEffect::Momentum, -200, 0},
                       Row{UIScrollView::DragEffect::None, 600, 300},
                       Row{UIScrollView::DragEffect::Momentum, 600, 300}}) {
    Make(UIScrollView::Movement::Vertical, 10, false);
    view->dragEffect = r.effect;
    float lowest = 1e9f, highest = -1e9f;
    Down(0, 0);
    for (int i = 1; i <= 6; ++i) {
      Move(0, r.dy * i / 6);
      lowest = std::min(lowest, ScrolledY());
      highest = std::max(highest, ScrolledY());
    }
    Up();
    for (int i = 0; i < 60; ++i) {
      h.Step();
      lowest = std::min(lowest, ScrolledY());
      highest = std::max(highest, ScrolledY());
    }
    EXPECT_GE(lowest, -1e-3f) << static_cast<int>(r.effect);
    EXPECT_LE(highest, 300 + 1e-3f) << static_cast<int>(r.effect);
    EXPECT_NEAR(ScrolledY(), r.expected, 1e-3f) << static_cast<int>(r.effect);
    rt::Object::DestroyImmediate(viewPanel->GetGameObject());
  }
}

TEST_F(ScrollViewTest, MovementKeepsToItsAxesAndContentThatFitsCanBeKeptStill) {
  // A diagonal drag moves a vertical view only up and down.
  Make(UIScrollView::Movement::Vertical, 10, false);
  DragBy(100, 100, 4);
  EXPECT_FLOAT_EQ(ScrolledX(), 0);
  EXPECT_GT(ScrolledY(), 0);
  rt::Object::DestroyImmediate(viewPanel->GetGameObject());

  // A horizontal one only sideways (content to the left: it scrolls left from its start).
  Make(UIScrollView::Movement::Horizontal, 10, false);
  DragBy(-100, 100, 4);
  EXPECT_NEAR(ScrolledY(), 0, 1e-3f);
  EXPECT_LT(ScrolledX(), 0);
  rt::Object::DestroyImmediate(viewPanel->GetGameObject());

  // Custom weights: half the finger's sideways movement, none of the vertical.
  Make(UIScrollView::Movement::Custom, 10, false);
  view->customMovement = {0.5f, 0};
  view->restrictWithinPanel = false;
  DragBy(-120, 90, 3, false);
  EXPECT_NEAR(ScrolledY(), 0, 1e-3f);
  EXPECT_NEAR(ScrolledX(), -40, 1e-3f);  // two steps of 40 after the starting one, halved
  Up();
  rt::Object::DestroyImmediate(viewPanel->GetGameObject());

  // Three rows fit the view: with disableDragIfFits nothing moves and no momentum builds.
  Make(UIScrollView::Movement::Vertical, 3, false);
  view->disableDragIfFits = true;
  EXPECT_FALSE(view->shouldMove());
  DragBy(0, 150, 3);
  h.Step(30);
  EXPECT_NEAR(ScrolledY(), 0, 1e-3f);
  EXPECT_EQ(view->currentMomentum(), (rt::Vector3{}));
  // Without it the same content can be pulled, and springs back.
  view->disableDragIfFits = false;
  DragBy(0, 150, 3);
  EXPECT_NE(ScrolledY(), 0);
  h.Step(120);
  EXPECT_NEAR(ScrolledY(), 0, 1e-3f);
}

TEST_F(ScrollViewTest, DragAmountResetPositionAndTheScrollBarDriveTheContent) {
  Make(UIScrollView::Movement::Vertical, 10);
  view->SetDragAmount(0, 1, true);
  EXPECT_NEAR(ScrolledY(), 300, 1e-3f);
  EXPECT_FLOAT_EQ(bar->value(), 1);
  view->SetDragAmount(0, 0.5f, true);
  EXPECT_NEAR(ScrolledY(), 150, 1e-3f);
  EXPECT_FLOAT_EQ(bar->value(), 0.5f);
  // Fractions outside 0..1 stop at the ends.
  view->SetDragAmount(0, 2, false);
  EXPECT_NEAR(ScrolledY(), 300, 1e-3f);

  // Moving the bar moves the content; the content's move does not come back as a bar change.
  int changes = 0;
  bar->onChange.emplace_back([&] { ++changes; });
  bar->SetValue(0.25f);
  EXPECT_NEAR(ScrolledY(), 75, 1e-3f);
  EXPECT_EQ(changes, 1);

  // Rows added below: the bounds are measured again and the top is shown.
  for (int i = 10; i < 16; ++i) Hit("more" + std::to_string(i), 0, 75.f - 50.f * i, 200, 50, viewPanel->GetGameObject());
  view->ResetPosition();
  EXPECT_NEAR(ScrolledY(), 0, 1e-3f);
  EXPECT_FLOAT_EQ(bar->value(), 0);
  EXPECT_NEAR(bar->barSize(), 200.f / 800.f, 1e-4f);
  view->contentPivot = rt::ui::UIWidget::Pivot::Bottom;
  view->ResetPosition();
  EXPECT_NEAR(ScrolledY(), 600, 1e-3f);
  EXPECT_NEAR(viewPanel->clipOffset().y, -600, 1e-3f);
}

TEST_F(ScrollViewTest, TheWheelScrollsAndATurnTheOtherWayCancelsWhatWasLeft) {
  Make(UIScrollView::Movement::Vertical, 10, false);
  uiCamera->useMouse = true;
  rt::InputDevice::MouseMove(Screen(0, 10));
  h.Step();
  rt::InputDevice::Scroll({0, -1});  // down the list
  h.Step(120);
  const float down = ScrolledY();
  EXPECT_GT(down, 10);
  EXPECT_LE(down, 300);
  // Up, then at once down again: the stored upward turn is dropped, not added to.
  view->Scroll(1);
  view->Scroll(-1);
  h.Step(120);
  EXPECT_GT(ScrolledY(), down);
  // A factor of 0 turns the wheel off.
  view->scrollWheelFactor = 0;
  const float before = ScrolledY();
  view->Scroll(-5);
  h.Step(60);
  EXPECT_NEAR(ScrolledY(), before, 1e-3f);
}

TEST_F(ScrollViewTest, BarsShownOnlyIfNeededFadeInAndOut) {
  Make(UIScrollView::Movement::Vertical, 3);
  view->showScrollBars = UIScrollView::ShowCondition::WhenDragging;
  bar->SetAlpha(0);
  h.Step(30);
  EXPECT_FLOAT_EQ(bar->alpha(), 0);  // content fits: never shown
  rt::Object::DestroyImmediate(viewPanel->GetGameObject());
  rt::Object::DestroyImmediate(bar->GetGameObject());

  Make(UIScrollView::Movement::Vertical, 10);
  view->showScrollBars = UIScrollView::ShowCondition::WhenDragging;
  bar->SetAlpha(0);
  h.Step();
  EXPECT_FLOAT_EQ(bar->alpha(), 0);
  Down(0, 0);
  Move(0, 50);
  Move(0, 60);
  h.Step(12);
  EXPECT_FLOAT_EQ(bar->alpha(), 1);  // 6 a second: full in a sixth of a second
  Up();
  h.Step(60);
  EXPECT_FLOAT_EQ(bar->alpha(), 0);  // 3 a second once the content stopped
}

TEST_F(ScrollViewTest, CentreOnChildSpringsTheNearestRowToTheMiddle) {
  Make(UIScrollView::Movement::Vertical, 10, false);
  // Rows live below a holder that centres them.
  rt::GameObject* holder = Child(viewPanel->GetGameObject(), "grid");
  for (int i = 0; i < 10; ++i)
    viewPanel->GetTransform()->Find("row" + std::to_string(i))->SetParent(holder->GetTransform(), true);
  auto* centre = holder->AddComponent<rt::ui::UICenterOnChild>();
  std::vector<std::string> centred;
  centre->onCenter = [&](rt::GameObject* go) { centred.push_back(go->Name()); };
  h.Step(60);
  // Enabled, it centres the row nearest the middle: row1 and row2 lie 25 away, the first wins.
  ASSERT_FALSE(centred.empty());
  EXPECT_EQ(centred.back(), "row1");
  EXPECT_NEAR(ScrolledY(), -25, 1e-3f);
  EXPECT_EQ(view->centerOnChild.Get(), centre);

  // A slow drag of 110 (60 after the starting step) leaves row2 10 from the middle.
  Down(0, 0);
  Move(0, 50);
  Move(0, 80);
  Move(0, 110);
  h.Step(20);  // held still: the momentum fades away
  Up();
  h.Step(120);
  EXPECT_EQ(centred.back(), "row2");
  EXPECT_NEAR(ScrolledY(), 25, 1e-3f);
  EXPECT_EQ(centre->centeredObject()->Name(), "row2");

  // A page threshold: a drag longer than it turns exactly one row on, though the content
  // itself moved nothing (the whole drag went into its starting step).
  centre->nextPageThreshold = 60;
  DragBy(0, 70, 2);
  h.Step(120);
  EXPECT_EQ(centred.back(), "row3");
  EXPECT_NEAR(ScrolledY(), 75, 1e-3f);
}

TEST_F(ScrollViewTest, TheScreenShowsTheScrolledRowsInsideTheClipRegionOnly) {
  // Ten white-sprite rows tinted by their index, in a 200 x 200 hard-clipped view.
  auto tex = std::make_shared<rt::Texture2D>(8, 8, rt::TextureFormat::RGBA32, false);
  tex->SetPixels32(std::vector<rt::Color32>(64, rt::Color32(255, 255, 255, 255)));
  tex->Apply(false);
  auto atlas = rt::ui::UIAtlas::Create("rows");
  atlas->SetTexture(tex);
  rt::ui::UISpriteData white;
  white.name = "white";
  white.width = white.height = 8;
  atlas->SetSpriteList({white});
  viewPanel = Panel(rootObject, "view", 2);
  viewPanel->SetClipping(rt::ui::UIPanel::Clipping::SoftClip);
  viewPanel->SetBaseClipRegion({0, 0, 200, 200});
  viewPanel->SetClipSoftness({0, 0});
  view = viewPanel->GetGameObject()->AddComponent<UIScrollView>();
  view->movement = UIScrollView::Movement::Vertical;
  auto tint = [](int i) { return rt::Color(0.1f * static_cast<float>(i), 0.5f, 1 - 0.1f * static_cast<float>(i), 1); };
  for (int i = 0; i < 10; ++i) {
    rt::GameObject* row = Child(viewPanel->GetGameObject(), "row" + std::to_string(i), {0, 75.f - 50.f * i, 0});
    auto* sp = row->AddComponent<rt::ui::UISprite>();
    sp->SetAtlas(atlas.get());
    sp->SetSpriteName("white");
    sp->SetDimensions(200, 46);
    sp->SetColor(tint(i));
  }
  h.Step();
  view->SetDragAmount(0, 0.5f, true);  // 150 down: rows 3 to 6 show
  h.Step();
  auto shot = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(shot);
  if (const char* keep = std::getenv("QM_SCROLL_VIEW_PNG")) rt::ui::UIRenderer::WriteScreenPng(keep);
  auto at = [&](int x, int y) { return shot->GetPixel32(640 + x, 360 + y); };
  auto near = [](rt::Color32 got, rt::Color want) {
    const rt::Color32 w = want.ToColor32();
    return std::abs(got.r - w.r) <= 1 && std::abs(got.g - w.g) <= 1 && std::abs(got.b - w.b) <= 1;
  };
  // Row 4 sits at 75 - 200 + 150 = 25 on screen, row 6 at -75.
  EXPECT_TRUE(near(at(0, 25), tint(4)));
  EXPECT_TRUE(near(at(0, -75), tint(6)));
  // Row 2 (at 125) and row 7 (at -125) lie outside the clip region: not drawn.
  const rt::Color32 background = at(0, 300);
  EXPECT_EQ(at(0, 125), background);
  EXPECT_EQ(at(0, -125), background);
  EXPECT_NE(at(0, 25), background);
}

TEST_F(ScrollViewTest, AGridKeptWithinThePanelComesBackIntoViewWhenItShrinks) {
  Make(UIScrollView::Movement::Vertical, 0);
  rt::GameObject* go = Child(viewPanel->GetGameObject(), "grid", {0, 75, 0});
  auto* grid = go->AddComponent<rt::ui::UIGrid>();
  grid->arrangement = rt::ui::UIGrid::Arrangement::Vertical;
  grid->cellHeight = 50;
  grid->keepWithinPanel = true;
  std::vector<QuadWidget*> rows;
  for (int i = 0; i < 10; ++i) rows.push_back(Hit("cell" + std::to_string(i), 0, 0, 200, 50, go));
  h.Step();
  view->SetDragAmount(0, 1, true);  // at the bottom of ten rows
  EXPECT_NEAR(ScrolledY(), 300, 1e-3f);
  for (int i = 4; i < 10; ++i) rt::Object::DestroyImmediate(rows[i]->GetGameObject());
  grid->Reposition();
  // Four rows are left: they are moved into the view, and the bar shows they fit.
  const rt::Vector4 clip = viewPanel->finalClipRegion();
  view->InvalidateBounds();
  const rt::ui::UIBounds& b = view->bounds();
  EXPECT_GE(b.min.y, clip.y - clip.w / 2 - 1e-3f);
  EXPECT_LE(b.max.y, clip.y + clip.w / 2 + 1e-3f);
  EXPECT_NEAR(bar->barSize(), 1, 1e-4f);
}

TEST_F(ScrollViewTest, ATemplateSetsTheScrollViewsEnumsAndBars) {
  const char* text = R"({"name": "List", "components": [
      {"type": "UIPanel", "fields": {"clipping": "SoftClip", "baseClipRegion": [0, 0, 200, 200]}},
      {"type": "UIScrollView", "fields": {"movement": "Unrestricted", "dragEffect": "Momentum",
        "showScrollBars": "WhenDragging", "contentPivot": "Bottom", "momentumAmount": 50,
        "verticalScrollBar": {"ref": "Bar"}}}],
    "children": [{"name": "Bar", "components": [{"type": "UIScrollBar"}]}]})";
  std::string error;
  auto t = rt::TemplateData::Compile("List.json", text, nullptr, &error);
  ASSERT_TRUE(t) << error;
  rt::GameObject* go = t->Instantiate(rootObject);
  auto* sv = go->GetComponent<UIScrollView>();
  ASSERT_NE(sv, nullptr);
  EXPECT_EQ(sv->movement, UIScrollView::Movement::Unrestricted);
  EXPECT_EQ(sv->dragEffect, UIScrollView::DragEffect::Momentum);
  EXPECT_EQ(sv->showScrollBars, UIScrollView::ShowCondition::WhenDragging);
  EXPECT_EQ(sv->contentPivot, rt::ui::UIWidget::Pivot::Bottom);
  EXPECT_FLOAT_EQ(sv->momentumAmount, 50);
  EXPECT_EQ(sv->verticalScrollBar.Get(), go->FindChild("Bar")->GetComponent<rt::ui::UIScrollBar>());
  EXPECT_FALSE(rt::TemplateData::Compile(
      "Bad.json", R"({"name": "X", "components": [{"type": "UIScrollView", "fields": {"movement": "Sideways"}}]})",
      nullptr, &error));
  EXPECT_THAT(error, testing::HasSubstr("Sideways"));
}

}  // namespace
}  // namespace ui_test
