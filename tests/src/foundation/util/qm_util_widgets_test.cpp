// The null-safe widget setters: missing widgets are skipped, and a wanted state already held is
// not set again (no enable or disable notifications).

#include <gtest/gtest.h>

#include "engine_harness.h"
#include "foundation/util/qm_util_widgets.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/controls/ui_slider.h"
#include "runtime/ui/widgets/ui_label.h"

namespace {

class Watcher : public rt::Component {
 public:
  int enables = 0;
  int disables = 0;

 protected:
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
};

class WidgetSetterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    object_ = rt::GameObject::Create("label");
    label_ = object_->AddComponent<rt::ui::UILabel>();
    watcher_ = object_->AddComponent<Watcher>();
  }
  void TearDown() override { rt::Object::DestroyImmediate(object_); }
  testing_support::EngineHarness harness_;
  rt::GameObject* object_ = nullptr;
  rt::ui::UILabel* label_ = nullptr;
  Watcher* watcher_ = nullptr;
};

TEST_F(WidgetSetterTest, ShowingWhatIsShownChangesNothing) {
  const int enablesBefore = watcher_->enables;
  QmUtil::SetActive(label_, true);
  EXPECT_EQ(watcher_->enables, enablesBefore);
  EXPECT_EQ(watcher_->disables, 0);
  QmUtil::SetActive(label_, false);
  QmUtil::SetActive(label_, false);
  EXPECT_EQ(watcher_->disables, 1);
  EXPECT_FALSE(QmUtil::GetActive(label_));
  QmUtil::SetActive(object_, true);
  EXPECT_TRUE(QmUtil::GetActive(label_));
  EXPECT_EQ(watcher_->enables, enablesBefore + 1);
}

TEST_F(WidgetSetterTest, TextAndColoursReachTheLabelAndMissingWidgetsAreSkipped) {
  QmUtil::SetLabelText(label_, "1,200");
  QmUtil::SetLabelColor(label_, rt::Color(1, 0, 0, 1));
  EXPECT_EQ(label_->text(), "1,200");
  EXPECT_EQ(label_->color(), rt::Color(1, 0, 0, 1));
  QmUtil::SetWidgetColor(label_, rt::Color(0, 0, 1, 0.5f));
  EXPECT_EQ(label_->color(), rt::Color(0, 0, 1, 0.5f));

  QmUtil::SetActive(static_cast<rt::Component*>(nullptr), false);
  QmUtil::SetActive(static_cast<rt::GameObject*>(nullptr), false);
  QmUtil::SetLabelText(nullptr, "x");
  QmUtil::SetWidgetColor(nullptr, rt::Color::White());
  EXPECT_FALSE(QmUtil::GetActive(nullptr));
}

// A stepped slider moves by whole steps and stops at its ends; a slider of fewer than two
// steps, and a missing one, stay.
TEST(SliderStepsTest, MovesByStepsWithinTheEnds) {
  testing_support::EngineHarness harness;
  auto* slider = rt::GameObject::Create("slider")->AddComponent<rt::ui::UISlider>();
  struct Case {
    int steps;
    float from, move, want;
  };
  const Case cases[] = {{5, 0.0f, 1.0f, 0.25f}, {5, 0.5f, -1.0f, 0.25f}, {5, 0.75f, 3.0f, 1.0f},
                        {5, 0.25f, -2.0f, 0.0f}, {11, 0.0f, 3.0f, 0.3f}, {1, 0.0f, 1.0f, 0.0f},
                        {0, 0.5f, 1.0f, 0.5f}};
  for (const Case& c : cases) {
    slider->numberOfSteps = c.steps;
    slider->SetValue(c.from);
    QmUtil::MoveSliderSteps(slider, c.move);
    EXPECT_NEAR(slider->value(), c.want, 1e-6f) << c.steps << " steps from " << c.from << " by " << c.move;
  }
  QmUtil::MoveSliderSteps(nullptr, 1.0f);
}

// Every step of a count slider reads as its count, where the step's value is not exact too.
TEST(SliderStepsTest, EveryStepReadsAsItsCount) {
  testing_support::EngineHarness harness;
  auto* slider = rt::GameObject::Create("slider")->AddComponent<rt::ui::UISlider>();
  for (int steps : {2, 3, 7, 10, 11, 49, 100}) {
    slider->numberOfSteps = steps;
    for (int k = 0; k < steps; ++k) {
      slider->SetValue(static_cast<float>(k) / static_cast<float>(steps - 1));
      EXPECT_EQ(QmUtil::SliderStepCount(*slider), k + 1) << "step " << k << " of " << steps;
    }
  }
}

// A quiet set runs none of the slider's change handlers and keeps them for the next change; a
// missing slider is skipped.
TEST(SliderStepsTest, AQuietSetRunsNoHandlerAndKeepsThem) {
  testing_support::EngineHarness harness;
  auto* slider = rt::GameObject::Create("slider")->AddComponent<rt::ui::UISlider>();
  int changes = 0;
  slider->onChange.push_back(rt::ui::EventDelegate([&changes] { ++changes; }));
  QmUtil::SetSliderStepsQuietly(slider, 5, 0.5f);
  EXPECT_EQ(slider->numberOfSteps, 5);
  EXPECT_NEAR(slider->value(), 0.5f, 1e-6f);
  QmUtil::SetSliderQuietly(slider, 0.25f);
  EXPECT_NEAR(slider->value(), 0.25f, 1e-6f);
  EXPECT_EQ(changes, 0);
  ASSERT_EQ(slider->onChange.size(), 1u);
  slider->SetValue(1.0f);
  EXPECT_EQ(changes, 1);
  QmUtil::SetSliderQuietly(nullptr, 1.0f);
  QmUtil::SetSliderStepsQuietly(nullptr, 3, 1.0f);
}

// Of the five price-step marks only the chosen step's shows (none for a step that has no mark),
// and a missing mark is skipped.
TEST(PriceUnitMarksTest, OnlyTheChosenStepsMarkShows) {
  testing_support::EngineHarness harness;
  rt::GameObject* marks[5];
  for (rt::GameObject*& mark : marks) mark = rt::GameObject::Create("mark");
  struct Case {
    int32_t unit;
    int shown;  // the index of the mark that shows; -1: none
  };
  const Case cases[] = {{1, 0}, {10, 1}, {100, 2}, {1000, 3}, {10000, 4}, {5, -1}, {10, 1}};
  for (const Case& c : cases) {
    QmUtil::ShowPriceUnitMarks(c.unit, marks[0], marks[1], marks[2], marks[3], marks[4]);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(marks[i]->ActiveSelf(), i == c.shown) << "unit " << c.unit << ", mark " << i;
  }
  QmUtil::ShowPriceUnitMarks(1, marks[0], nullptr, nullptr, nullptr, marks[4]);
  EXPECT_TRUE(marks[0]->ActiveSelf());
  EXPECT_TRUE(marks[1]->ActiveSelf());  // not passed: left as it was
  EXPECT_FALSE(marks[4]->ActiveSelf());
  for (rt::GameObject* mark : marks) rt::Object::DestroyImmediate(mark);
}

}  // namespace
