/*
 * Checks how bars turn a value into a picture and how touches and keys turn back into a value.
 * Tests build a plain bar, a slider or a scroll bar through one shared helper, set a value or move
 * a pointer, then read the foreground, the thumb and the recorded changes. Backgrounds made by the
 * helper are 200 long and centred on the origin, so positions along them run from -100 to 100. The
 * foreground is left to each test, because a filled sprite, a plain quad and a scroll handle
 * respond differently.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/ui/controls/control_fixture.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/controls/ui_scroll_bar.h"
#include "runtime/ui/controls/ui_slider.h"
#include "runtime/ui/sprites/ui_sprite.h"

namespace ui_test {
namespace {

using rt::ui::UIBasicSprite;
using rt::ui::UIProgressBar;
using Dir = rt::ui::UIProgressBar::FillDirection;

class BarTest : public ControlTest {
 protected:
  // A 200 x 40 background (or 40 x 200 for vertical bars) centred on the origin, taking touches,
  // with the bar component T on it and a thumb object as its child.
  template <class T>
  T* MakeBar(Dir dir, rt::GameObject** thumbOut = nullptr) {
    const bool horizontal = dir == Dir::LeftToRight || dir == Dir::RightToLeft;
    QuadWidget* bg = Hit("bar", 0, 0, horizontal ? 200 : 40, horizontal ? 40 : 200);
    auto* bar = bg->GetGameObject()->AddComponent<T>();
    bar->backgroundWidget = bg;
    bar->fillDirection = dir;
    rt::GameObject* thumb = Child(bg->GetGameObject(), "thumb");
    bar->thumb = thumb->GetTransform();
    if (thumbOut) *thumbOut = thumb;
    // Bars made in the same test all report into the one vector, so a test that loops over bars
    // has to clear it.
    bar->onChange.emplace_back([this, bar] { changes.push_back(bar->value()); });
    return bar;
  }
  // The sprite is made a child of the given object, so copying that object copies the fill too.
  UIBasicSprite* FilledSprite(rt::GameObject* parent) {
    rt::GameObject* go = Child(parent, "fill");
    auto* s = go->AddComponent<rt::ui::UISprite>();
    // With this type the bar drives fillAmount; a plain widget is resized instead.
    s->SetType(UIBasicSprite::Type::Filled);
    s->SetDimensions(200, 40);
    return s;
  }
  std::vector<float> changes;
};

TEST_F(BarTest, TheValueFillsTheForegroundAlongItsDirectionAndPlacesTheThumb) {
  struct Row {
    Dir dir;
    float value;
    UIBasicSprite::FillDirection fill;
    bool invert;
    float thumbX, thumbY;
  };
  // The thumb sits at the value's distance from the starting end: left to right at 0.25 gives -100
  // + 0.25 * 200 = -50, top to bottom at 0.75 gives 100 - 0.75 * 200 = -50.
  const std::vector<Row> rows = {
      {Dir::LeftToRight, 0.25f, UIBasicSprite::FillDirection::Horizontal, false, -50, 0},
      {Dir::RightToLeft, 0.25f, UIBasicSprite::FillDirection::Horizontal, true, 50, 0},
      {Dir::BottomToTop, 0.75f, UIBasicSprite::FillDirection::Vertical, false, 0, 50},
      {Dir::TopToBottom, 0.75f, UIBasicSprite::FillDirection::Vertical, true, 0, -50},
  };
  for (const Row& r : rows) {
    rt::GameObject* thumb = nullptr;
    auto* bar = MakeBar<UIProgressBar>(r.dir, &thumb);
    UIBasicSprite* fill = FilledSprite(bar->GetGameObject());
    bar->foregroundWidget = fill;
    h.Step();
    bar->SetValue(r.value);
    EXPECT_FLOAT_EQ(fill->fillAmount(), r.value);
    EXPECT_EQ(fill->fillDirection(), r.fill);
    EXPECT_EQ(fill->invert(), r.invert);
    EXPECT_NEAR(thumb->GetTransform()->LocalPosition().x, r.thumbX, 0.01f);
    EXPECT_NEAR(thumb->GetTransform()->LocalPosition().y, r.thumbY, 0.01f);
    rt::GameObject::Destroy(bar->GetGameObject());
    h.Step();
  }
}

TEST_F(BarTest, APlainForegroundIsSizedAndSwitchedOffAtZero) {
  auto* bar = MakeBar<UIProgressBar>(Dir::LeftToRight);
  QuadWidget* fg = Quad(bar->GetGameObject(), "fg", 1, &src, {-100, 0, 0}, 200, 40);
  // With the pivot on the left edge at -100, a change of width moves only the right edge.
  fg->SetPivot(rt::ui::UIWidget::Pivot::Left);
  bar->foregroundWidget = fg;
  h.Step();
  bar->SetValue(0.5f);
  EXPECT_EQ(fg->width(), 100);
  EXPECT_TRUE(fg->Enabled());
  bar->SetValue(0);
  EXPECT_FALSE(fg->Enabled());
  // Goes up from zero on purpose: the widget has to be switched on again as well as resized.
  bar->SetValue(1);
  EXPECT_EQ(fg->width(), 200);
  EXPECT_TRUE(fg->Enabled());
  bar->SetAlpha(0.5f);
  EXPECT_EQ(fg->alpha(), 0.5f);
  EXPECT_EQ(bar->backgroundWidget->alpha(), 0.5f);
  EXPECT_EQ(bar->alpha(), 0.5f);
}

TEST_F(BarTest, StepsRoundTheValueAndOnlyAStepChangeNotifies) {
  auto* bar = MakeBar<UIProgressBar>(Dir::LeftToRight);
  bar->numberOfSteps = 5;
  h.Step();
  struct Row {
    float set, value;
  };
  // Five steps lie 0.25 apart. 0.3 * 4 = 1.2 rounds to step 1 and 0.2 * 4 = 0.8 does too, while
  // 0.9 * 4 = 3.6 rounds to step 4. Values below the range and NaN end at 0.
  for (Row r : {Row{0.3f, 0.25f}, Row{0.2f, 0.25f}, Row{0.9f, 1}, Row{-3, 0}, Row{std::nanf(""), 0}}) {
    bar->SetValue(r.set);
    EXPECT_FLOAT_EQ(bar->value(), r.value) << r.set;
  }
  // 1 at the start; 0.2 and NaN changed no step.
  EXPECT_THAT(changes, testing::ElementsAre(0.25f, 1.f, 0.f));
}

TEST_F(BarTest, ASliderFollowsPressAndDragToItsSteps) {
  struct Row {
    Dir dir;
    std::vector<std::pair<float, float>> path;  // pointer positions along the bar's axis
    std::vector<float> values;
  };
  // Left to right, -40 is (100 - 40) / 200 = 0.3, rounded to 0.25, and 60 is 0.8, rounded to 0.75.
  // Top to bottom measures from 100 downwards, so -10 is 110 / 200 = 0.55, rounded to 0.5. The
  // last point of each path lies past the end and gives 1.
  const std::vector<Row> rows = {
      {Dir::LeftToRight, {{-40, 0}, {60, 0}, {300, 0}}, {0.25f, 0.75f, 1}},
      {Dir::TopToBottom, {{0, 60}, {0, -10}, {0, -300}}, {0.25f, 0.5f, 1}},
  };
  for (const Row& r : rows) {
    auto* slider = MakeBar<rt::ui::UISlider>(r.dir);
    slider->numberOfSteps = 5;
    int finished = 0;
    slider->onDragFinished = [&] { ++finished; };
    h.Step();
    changes.clear();
    std::vector<float> seen;
    Down(r.path[0].first, r.path[0].second);
    // Read before any move: the press alone already sets the value.
    seen.push_back(slider->value());
    for (size_t i = 1; i < r.path.size(); ++i) {
      Move(r.path[i].first, r.path[i].second);
      seen.push_back(slider->value());
    }
    Up();
    EXPECT_EQ(seen, r.values);
    // Each pointer position notifies once, and lifting the finger adds nothing.
    EXPECT_EQ(changes, r.values);
    EXPECT_EQ(finished, 1);
    rt::GameObject::Destroy(slider->GetGameObject());
    h.Step();
  }
}

TEST_F(BarTest, ArrowKeysStepASelectedSlider) {
  auto* slider = MakeBar<rt::ui::UISlider>(Dir::LeftToRight);
  slider->numberOfSteps = 5;
  h.Step();
  Tap(0, 0);  // selects it, value 0.5
  ASSERT_FLOAT_EQ(slider->value(), 0.5f);
  rt::InputDevice::KeyTap(rt::KeyCode::RightArrow);
  h.Step(2);
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  rt::InputDevice::KeyTap(rt::KeyCode::LeftArrow);
  h.Step(2);
  // The second left tap follows after its own steps, so the two count separately: 0.75, 0.5, 0.25.
  rt::InputDevice::KeyTap(rt::KeyCode::LeftArrow);
  h.Step(2);
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  rt::InputDevice::KeyTap(rt::KeyCode::UpArrow);  // not its axis
  h.Step(2);
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
}

TEST_F(BarTest, AScrollBarPlacesItsBarAndKeepsItUnderTheFinger) {
  auto* bar = MakeBar<rt::ui::UIScrollBar>(Dir::LeftToRight);
  QuadWidget* fg = Hit("handle", 0, 0, 50, 40, bar->GetGameObject());
  // Raised above the background so that a press on the handle grabs it; a press on the background
  // has a different effect.
  fg->SetDepth(1);
  bar->foregroundWidget = fg;
  bar->SetBarSize(0.25f);
  bar->SetValue(0);
  h.Step();
  // Left and right edge in the bar's space. Position and corners are added because the handle may
  // be both moved and resized.
  auto span = [&] {
    const auto c = fg->localCorners();
    const rt::Vector3 p = fg->GetTransform()->LocalPosition();
    return std::pair<float, float>(p.x + c[0].x, p.x + c[2].x);
  };
  // A size of 0.25 makes the handle 50 long, which leaves 150 for it to travel.
  EXPECT_EQ(span(), (std::pair<float, float>(-100, -50)));
  bar->SetValue(1);
  EXPECT_EQ(span(), (std::pair<float, float>(50, 100)));
  bar->SetValue(0);

  // Taken 10 pixels right of its centre and dragged 75 pixels: the bar moves 75 of its 150.
  Down(-65, 0);
  // Grabbing the handle must not centre it under the finger; that would put its centre at -65 and
  // the value at 10 / 150.
  EXPECT_FLOAT_EQ(bar->value(), 0);
  Move(-20, 0);
  Move(10, 0);
  EXPECT_NEAR(bar->value(), 0.5f, 1e-4f);
  EXPECT_EQ(span(), (std::pair<float, float>(-25, 25)));
  Up();
  // A press on the background beside the bar centres the bar there.
  Tap(75, 0);
  // The centre can travel from -75 to 75, so a press at 75 is the far end.
  EXPECT_NEAR(bar->value(), 1, 1e-4f);
  EXPECT_EQ(span(), (std::pair<float, float>(50, 100)));
  bar->SetBarSize(1);  // everything shows: the bar fills the background and no press moves it
  EXPECT_EQ(span(), (std::pair<float, float>(-100, 100)));
  Tap(-75, 0);
  EXPECT_NEAR(bar->value(), 1, 1e-4f);
}

}  // namespace
}  // namespace ui_test

namespace ui_test {
namespace {

// A copied bar (a pooled list row's, say) drives the fill inside the copy, not the original's.
TEST_F(BarTest, ACopiedBarDrivesItsOwnForegroundNotTheOriginals) {
  rt::GameObject* original = Child(panel->GetGameObject(), "bar");
  original->AddComponent<rt::ui::UIWidget>()->SetDimensions(200, 40);
  auto* bar = original->AddComponent<UIProgressBar>();
  UIBasicSprite* fill = FilledSprite(original);
  // Set before the copy is made, so that there is a reference for the copy to redirect to its own
  // child.
  bar->foregroundWidget = fill;
  rt::GameObject* copy = rt::GameObject::Instantiate(bar->GetGameObject(), panel->GetGameObject());
  auto* copyBar = copy ? copy->GetComponent<UIProgressBar>() : nullptr;
  ASSERT_TRUE(copyBar);
  ASSERT_TRUE(copyBar->foregroundWidget);
  EXPECT_NE(copyBar->foregroundWidget.Get(), fill);
  EXPECT_EQ(copyBar->foregroundWidget->GetTransform()->Parent(), copy->GetTransform());
  copyBar->SetValue(0.25f);
  // Set after the copy's value: if both bars drove one fill, it would read 1 for both and the 0.25
  // below would fail.
  bar->SetValue(1.0f);
  h.Step();
  EXPECT_FLOAT_EQ(static_cast<UIBasicSprite*>(copyBar->foregroundWidget.Get())->fillAmount(), 0.25f);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
}

}  // namespace
}  // namespace ui_test
