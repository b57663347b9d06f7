// The null-safe widget setters: missing widgets are skipped, and a wanted state already held is
// not set again (no enable or disable notifications).

#include <gtest/gtest.h>

#include "engine_harness.h"
#include "foundation/util/qm_util_widgets.h"
#include "runtime/engine/game_object.h"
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

}  // namespace
