// The arrow and drag steps: what they arm, which buttons they leave enabled, what a clearing
// step takes away, and where the drag guide's points land.

#include <memory>
#include <string>

#include "foundation/util/qm_game_layers.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/framework/util/qm_util_tween_players.h"
#include "ui_base/kit/qm_ui_button.h"
#include "tutorial/steps/qm_task_tutorial_step_arrow.h"
#include "../tutorial_steps_fixture.h"

namespace tutorial_steps_test {
namespace {

using Arrow = QmTask_TutorialStep_Arrow;
using Drag = QmTask_TutorialStep_Drag;

// The armed targets are shared by all tests in the process, so each test leaves them empty. The
// layers are registered again because one test names a layer itself, and the base teardown comes
// last.
class PointingStepsTest : public TutorialStepsTest {
 protected:
  void TearDown() override {
    Constants::TUTO_TargetItemId = 0;
    Constants::TUTO_LongTouch_TargetItemId = 0;
    Constants::TUTO_Target_ButtonName.clear();
    RegisterGameLayers();
    TutorialStepsTest::TearDown();
  }
  std::shared_ptr<Arrow> MakeArrow(nlohmann::json fields) { return Make<Arrow>("QmTask_TutorialStep_Arrow", fields); }
  // The layer and the widget are in place before the button component is added. Layer 0 is the
  // default, so a button is on the common layer only when a test asks for it.
  QmUIButton* Button(const std::string& name, int layer = 0) {
    rt::GameObject* go = rt::GameObject::Create(name);
    go->SetLayer(layer);
    go->AddComponent<rt::ui::UIWidget>();
    auto* b = go->AddComponent<QmUIButton>();
    b->soundTypeName = "None";
    return b;
  }
};

// Arrow type 2 arms the hold, types 1 and 3 arm the tap, and the other of the two targets is set
// to 0.
TEST_F(PointingStepsTest, APlacedObjectArrowArmsTheTapOrTheHoldAfterItsDelay) {
  struct Case {
    int32_t type;
    int32_t tap, hold;
  };
  Place(40, TileCoord(2, 3));
  for (const Case c : {Case{1, 40, 0}, Case{2, 0, 40}, Case{3, 40, 0}}) {
    // Starting from -1 tells a target that was set to 0 from one that was never written. The lock
    // is set again for each case because the hold arrow of type 2 takes it off.
    Constants::TUTO_TargetItemId = Constants::TUTO_LongTouch_TargetItemId = -1;
    Constants::TUTO_LOCK_LONGTOUCH = true;
    auto step = MakeArrow({{"ArrowTargetType", 2}, {"ArrowTargetObj", 40}, {"ArrowType", c.type},
                           {"arrowActiveDelay", 0.5}});
    rt::RoutineHandle h = Start(step);
    Frames(10);
    EXPECT_EQ(Constants::TUTO_TargetItemId, -1) << "armed only after the delay";
    EXPECT_GE(Finish(h), 0);
    EXPECT_EQ(Constants::TUTO_TargetItemId, c.tap) << c.type;
    EXPECT_EQ(Constants::TUTO_LongTouch_TargetItemId, c.hold) << c.type;
    EXPECT_EQ(Constants::TUTO_LOCK_LONGTOUCH, c.type != 2) << "a hold arrow allows long touches";
  }

  // An item that has no placed object shows and arms nothing.
  Constants::TUTO_TargetItemId = -1;
  // Item 41 was never placed, so the step must end at once and leave the -1 alone; it may not arm
  // an item that the player cannot find.
  auto missing = MakeArrow({{"ArrowTargetType", 2}, {"ArrowTargetObj", 41}});
  EXPECT_LE(Run(missing), 2);
  EXPECT_EQ(Constants::TUTO_TargetItemId, -1);
  EXPECT_FALSE(missing->ArrowObject);
  TileCoord at;
  // Item 0 is never found. The coordinate is only compared after the call that returned true.
  EXPECT_FALSE(QmTutorialFindItemCoord(0, at));
  EXPECT_TRUE(QmTutorialFindItemCoord(40, at));
  EXPECT_EQ(at, TileCoord(2, 3));
}

// A button stays enabled for one of two reasons: its name is the target's, or its layer is the one
// named UI_Common.
TEST_F(PointingStepsTest, AButtonArrowLeavesOnlyItsTargetAndTheCommonLayerEnabled) {
  rt::LayerMask::RegisterLayer(20, "UI_Common");
  QmUIButton* shop = Button("Btn_Shop");
  QmUIButton* back = Button("Btn_Back");
  // This name does not match the target, so the layer alone keeps the button usable.
  QmUIButton* common = Button("Btn_Option", 20);
  auto step = MakeArrow({{"ArrowTargetType", 3}, {"ArrowTargetUI", "Btn_Shop"}, {"arrowActiveDelay", 0.1}});
  EXPECT_GE(Run(step), 0);
  EXPECT_TRUE(shop->isEnabled());
  EXPECT_FALSE(back->isEnabled());
  EXPECT_TRUE(common->isEnabled()) << "the common layer stays usable";
  EXPECT_EQ(Constants::TUTO_Target_ButtonName, "Btn_Shop");
  // Only Btn_Back is on the list, as the target and the common button were left alone. The second
  // run finds it disabled already and must not add it again.
  ASSERT_EQ(m_->disabledButtons.size(), 1u);
  Run(step);
  EXPECT_EQ(m_->disabledButtons.size(), 1u) << "each button is recorded once";

  // The list now holds an entry whose button is gone. The next run adds Btn_Other behind it, so
  // ResetButtons has to get past the dead entry to enable the living one.
  rt::Object::DestroyImmediate(back->GetGameObject());
  QmUIButton* other = Button("Btn_Other");
  Run(step);
  EXPECT_FALSE(other->isEnabled());
  m_->ResetButtons();
  EXPECT_TRUE(other->isEnabled()) << "a destroyed button does not stop the others";
  EXPECT_TRUE(m_->disabledButtons.empty());
}

TEST_F(PointingStepsTest, AClearingStepTakesEveryGuideAndTarget) {
  m_->ArrowObjectList["a"] = rt::GameObject::Create("arrow a");
  m_->ArrowObjectList["b"] = rt::GameObject::Create("arrow b");
  // These references turn false once their object is destroyed, so they can still be asked after
  // the manager's list has dropped its entry.
  rt::Ref<rt::GameObject> a = m_->ArrowObjectList["a"], b = m_->ArrowObjectList["b"];
  Constants::TUTO_TargetItemId = 40;
  Constants::TUTO_Target_ButtonName = "Btn_Shop";
  Constants::TUTO_LOCK_LONGTOUCH = false;

  // Type 3 points at a UI button, so naming the field arrow "a" has no effect here. The same name
  // with type 1 below does remove it.
  auto one = MakeArrow({{"ShowArrow", false}, {"RemoveTargetName", "a"}, {"ArrowTargetType", 3}});
  Run(one);
  EXPECT_TRUE(a) << "a UI target type leaves field arrows to the clearing of all";
  auto field = MakeArrow({{"ShowArrow", false}, {"RemoveTargetName", "a"}, {"ArrowTargetType", 1}});
  Run(field);
  EXPECT_FALSE(a);
  EXPECT_TRUE(b);
  // The armed item and button name are emptied and the long touch lock is back on although arrow b
  // still stands: targets are cleared as a whole, arrows by name.
  EXPECT_EQ(Constants::TUTO_TargetItemId, 0);
  EXPECT_EQ(Constants::TUTO_Target_ButtonName, "");
  EXPECT_TRUE(Constants::TUTO_LOCK_LONGTOUCH);

  m_->SetFlatTile(TileCoord(1, 1), 1, 1);
  // The marker must exist and be visible first, otherwise finding it inactive after the clearing
  // would show nothing.
  ASSERT_TRUE(m_->flatTile);
  EXPECT_TRUE(m_->flatTile->GetGameObject()->ActiveSelf());
  auto all = MakeArrow({{"ShowArrow", false}, {"RemoveAll", true}});
  Run(all);
  EXPECT_FALSE(b);
  EXPECT_FALSE(m_->flatTile->GetGameObject()->ActiveSelf()) << "the marker is hidden too";
  // Neither call has anything to remove. They are made only to show that an unknown name and an
  // empty list are tolerated.
  m_->ClearArrow("never registered", 1);
  m_->ClearAllArrows();
}

TEST_F(PointingStepsTest, TheFlatTileIsOneMarkerMovedAndRecoloured) {
  m_->SetFlatTile(TileCoord(2, 2), 1, 2);
  FlatTileCtrl* first = m_->flatTile.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->IsForTutorialArrow);
  EXPECT_EQ(first->Color(), rt::Color(1.0f, 0.84705883f, 0.1882353f, 0.54901963f));
  // The position is copied before the second call, since the same marker is moved and would
  // otherwise be compared with itself.
  const rt::Vector3 at = first->GetTransform()->LocalPosition();
  m_->SetFlatTile(TileCoord(5, 1), 3, 1);
  EXPECT_EQ(m_->flatTile.Get(), first) << "made once";
  EXPECT_NE(first->GetTransform()->LocalPosition(), at);
}

// The item is placed and would be armed in a normal run, so the untouched -1 shows that the skip
// comes before any arming.
TEST_F(PointingStepsTest, AnArrowSkippedWaitsTwoFramesAndShowsNothing) {
  m_->ignoreUntilNextSavePoint = true;
  Place(40, TileCoord(2, 3));
  auto step = MakeArrow({{"ArrowTargetType", 2}, {"ArrowTargetObj", 40}});
  Constants::TUTO_TargetItemId = -1;
  const int frames = Run(step);
  EXPECT_GE(frames, 2);
  EXPECT_LE(frames, 3);
  EXPECT_EQ(Constants::TUTO_TargetItemId, -1);
}

// The lists run in parallel, one index per point. Type 0 reads a tile, type 2 an item id and type
// 1 a position used as it is, so (1.5, 2.5) keeps its fractions.
TEST_F(PointingStepsTest, DragPointsTruncateTilesAndMissingTargetsStandAtTheOrigin) {
  Place(40, TileCoord(4, 4));
  auto step = Make<Drag>("QmTask_TutorialStep_Drag",
                         {{"DragTypeList", {0, 2, 2, 1}},
                          {"DragGuideTarget", {{{"x", 2.7}, {"y", -1.2}}, {{"x", 0}, {"y", 0}}, {{"x", 0}, {"y", 0}},
                                               {{"x", 1.5}, {"y", 2.5}}}},
                          {"DragGuideTargetItemId", {0, 40, 41, 0}},
                          {"drag_Duration", 0.5}});
  const std::vector<rt::Vector3> points = step->BuildPoints();
  ASSERT_EQ(points.size(), 4u);
  // The expected point follows the tile's world position with z set to 0 before the conversion to
  // UI space; without that the depth could differ from the step's.
  auto tileUi = [&](TileCoord t) {
    rt::Vector3 world = mgr_->GetWorldPosByTileCoord(t, eQmFieldZValue::Zero);
    world.z = 0;
    return QmUtil::CalcWorldToNgui(world);
  };
  // Truncation goes towards zero: -1.2 becomes -1, where rounding down would give -2.
  EXPECT_EQ(points[0], tileUi(TileCoord(2, -1))) << "(2.7, -1.2) points at (2, -1)";
  EXPECT_EQ(points[1], tileUi(TileCoord(4, 4)));
  // The missing item still takes up its place in the list, so the point after it keeps its index.
  EXPECT_EQ(points[2], rt::Vector3(0, 0, 0)) << "an item not placed";
  EXPECT_EQ(points[3], QmUtil::CalcWorldToNgui(rt::Vector3{1.5f, 2.5f, 0}));
}

}  // namespace
}  // namespace tutorial_steps_test
