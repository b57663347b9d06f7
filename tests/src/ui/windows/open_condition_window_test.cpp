// The open-condition pop-up: which of its four layouts opens by the tapped place, and no
// pop-up for a tooltip kind the table does not know.

#include "../../framework_fixture.h"
#include "runtime/engine/transform.h"
#include "context/condition/cd_open_condition_ask.h"
#include "context/condition/context_utills.h"
#include "ui/windows/qm_ui_window_open_condition.h"

namespace framework_test {
namespace {

using Position = QmUIWindowOpenCondition::OpenConditionPosition;

class OpenConditionWindowTest : public FrameworkTest {
 protected:
  ~OpenConditionWindowTest() override { QmUIGlobalWindowMgr::Reset(); }
};

TEST_F(OpenConditionWindowTest, TheTappedPlaceChoosesTheLayoutAndAnUnknownKindShowsNothing) {
  QmUIWindowOpenCondition* w = QmUIMode::WindowOpenCondition();
  ASSERT_NE(w, nullptr);
  struct Case {
    float r;
    Position want;
  };
  for (const Case& c : {Case{0.1f, Position::Left}, Case{0.32f, Position::Left}, Case{0.4f, Position::Center},
                        Case{0.65f, Position::Center}, Case{0.7f, Position::Right}, Case{0.99f, Position::Right}})
    EXPECT_EQ(w->ChooseByPlace(c.r), c.want) << c.r;
  // Without a left layout the left third falls to the centre.
  rt::Ref<rt::GameObject> left = w->Left;
  w->Left = nullptr;
  EXPECT_EQ(w->ChooseByPlace(0.1f), Position::Center);
  w->Left = left;

  auto context = std::make_shared<CDUIOpenConditionRoot>();
  const rt::Vector3 place = w->GetTransform()->TransformPoint({-500, 0, 0});
  w->SetOpenCondition(place, context, 1, Position::None);
  EXPECT_EQ(w->Chosen(), Position::Left) << "a place on the left";
  EXPECT_TRUE(w->Left->ActiveSelf());
  EXPECT_FALSE(w->Center->ActiveSelf());
  // An explicit side wins over the place.
  w->SetOpenCondition(place, context, 1, Position::RightSide);
  EXPECT_EQ(w->Chosen(), Position::RightSide);
  EXPECT_TRUE(w->RightSide->ActiveSelf());
  EXPECT_FALSE(w->Left->ActiveSelf());
  // No game data here: the tooltip kind has no row, so the pop-up is not shown.
  h.Step(10);
  EXPECT_FALSE(w->IsShowWindow());
  EXPECT_FALSE(context->OpenDesc().has_value());
}

// A row asks through the context: the pop-up is made when missing and placed by each ask.
TEST_F(OpenConditionWindowTest, AnAskOfTheContextMakesThePopUpAndPlacesItByTheAskedPlace) {
  ASSERT_FALSE(QmUIGlobalWindowMgr::Get()->IsHaveWindow(eQmWindowType::Tooltip_open_Condition));
  auto context = std::make_shared<CDUIOpenConditionRoot>();
  CDOpenConditionAsk::Get()->Ask({}, context);
  ASSERT_TRUE(QmUIGlobalWindowMgr::Get()->IsHaveWindow(eQmWindowType::Tooltip_open_Condition));
  QmUIWindowOpenCondition* w = QmUIMode::WindowOpenCondition();
  ASSERT_NE(w, nullptr);
  CDOpenConditionAsk::Get()->Ask(w->GetTransform()->TransformPoint({-500, 0, 0}), context);
  EXPECT_EQ(w->Chosen(), Position::Left);
  EXPECT_TRUE(w->Left->ActiveSelf());
  CDOpenConditionAsk::Get()->Ask(w->GetTransform()->TransformPoint({500, 0, 0}), context);
  EXPECT_EQ(w->Chosen(), Position::Right);
  EXPECT_TRUE(w->Right->ActiveSelf());
  EXPECT_FALSE(w->Left->ActiveSelf());
  EXPECT_EQ(CDOpenConditionAsk::Get()->Conditions(), context);
}

}  // namespace
}  // namespace framework_test
