// The sample home's air balloon in the running client: its edge pointer is made under the field
// balloon panel, stands on the screen edge towards the balloon while the balloon is off screen,
// hides while it is on screen, and a tap on it brings the field camera back to the balloon.

#include <vector>

#include "field/grid/constants.h"
#include "field/camera/camera_ctrl.h"
#include "field_overlay/qm_sample_expedition_objects.h"
#include "field_overlay/qm_ui_outer_pos_balloon.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object_with_balloon.h"
#include "../flow_fixture.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/scene_queries.h"
#include "runtime/engine/transform.h"

namespace {

using S = eQmGameStatus;
using Kind = QmPlacementObjectWithBalloon::Type_ObjectWithBalloon;
constexpr int32_t kAirBalloonItem = 66;

bool Shown(const rt::Ref<rt::GameObject>& arrow) { return arrow && arrow->ActiveSelf(); }

TEST_F(FlowTest, TheSampleHomesAirBalloonPointsFromTheScreenEdgeAndATapBringsItBack) {
  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the welcome notice
  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the download size
  Begin();
  ASSERT_TRUE(RunUntilStatus(S::Playing)) << testing::PrintToString(Statuses());

  ObjectManager* registry = ObjectManager::instance();
  ASSERT_NE(registry, nullptr);
  const std::vector<QmPlacementObject*> placed = registry->GetFurnituresByItemId(kAirBalloonItem);
  ASSERT_EQ(placed.size(), 1u) << "the sample home holds one air balloon";
  auto* balloon = dynamic_cast<QmPlacementObjectWithBalloon*>(placed.front());
  ASSERT_NE(balloon, nullptr) << "made from " << kSampleAirBalloonTemplate << " as an expedition object";
  EXPECT_EQ(balloon->m_balloonType, Kind::HotAirBalloon);
  // Its picture is sorted among the floor and the other objects like theirs (left out of the
  // depth sort it stayed under the floor, and only its outline showed in the edit).
  rt::Renderer* picture = balloon->MyRenderer();
  ASSERT_NE(picture, nullptr) << "the balloon's picture is not known as its picture";
  EXPECT_NE(picture->SortingOrder(), 0) << "its picture is left out of the depth sort";
  ASSERT_NE(balloon->OuterBalloon(), nullptr) << "the own home gives it an edge pointer";

  QmUIObjectOuterPosBalloon* pointer = nullptr;
  for (QmUIObjectOuterPosBalloon* widget : rt::FindObjectsOfType<QmUIObjectOuterPosBalloon>(true))
    if (widget->targetHandler.Get() == balloon->GetGameObject()) pointer = widget;
  ASSERT_NE(pointer, nullptr);
  ASSERT_NE(QmUIPanelFieldBalloon::Get(), nullptr);
  EXPECT_EQ(pointer->GetTransform()->Parent(), QmUIPanelFieldBalloon::Get()->GetTransform())
      << "the pointer hides with the balloon panel";
  EXPECT_EQ(pointer->m_defaultBalloonType, QmUIObjectOuterPosBalloon::Type_ObjectWithBalloon::HotAirBalloon);

  CameraCtrl* ctrl = CameraCtrl::instance();
  ASSERT_TRUE(ctrl && ctrl->MainCamera);
  rt::Transform* eye = ctrl->MainCamera->GetTransform();
  const rt::Vector3 target = balloon->GetPosition();
  // The camera control keeps the view inside the field's scroll area: held still while the view
  // is moved by hand.
  ctrl->SetEnabled(false);
  auto lookFrom = [&](float dx, float dy) {
    eye->SetPosition({target.x + dx, target.y + dy, eye->Position().z});
    RunFrames(1);
  };

  // While the start tutorial runs there is no pointer, wherever the balloon is.
  Constants::IsStartTutorial = true;
  lookFrom(-200, 0);
  EXPECT_FALSE(pointer->GetGameObject()->ActiveSelf());
  Constants::IsStartTutorial = false;  // the tutorial done, as this player's login says

  struct Case {
    float dx, dy;
    OuterSide side;
  };
  // The camera far to one side puts the balloon off the opposite edge.
  const Case cases[] = {{-200, 0, OuterSide::RIGHT}, {200, 0, OuterSide::LEFT}, {0, -200, OuterSide::TOP},
                        {0, 200, OuterSide::BOTTOM}};
  for (const Case& c : cases) {
    lookFrom(c.dx, c.dy);
    SCOPED_TRACE(static_cast<int>(c.side));
    EXPECT_TRUE(pointer->GetGameObject()->ActiveSelf());
    EXPECT_EQ(pointer->outerSide, c.side);
    EXPECT_EQ(Shown(pointer->rightSprite), c.side == OuterSide::RIGHT);
    EXPECT_EQ(Shown(pointer->leftSprite), c.side == OuterSide::LEFT);
    EXPECT_EQ(Shown(pointer->topSprite), c.side == OuterSide::TOP);
    EXPECT_EQ(Shown(pointer->bottomSprite), c.side == OuterSide::BOTTOM);
  }

  lookFrom(0, 0);
  EXPECT_FALSE(pointer->GetGameObject()->ActiveSelf()) << "on screen the pointer hides";

  lookFrom(-200, 0);
  ASSERT_TRUE(pointer->GetGameObject()->ActiveSelf());
  ctrl->SetEnabled(true);
  pointer->OnClickItem();
  EXPECT_TRUE(ctrl->startFollowTarget);
  EXPECT_EQ(ctrl->followTarget.Get(), balloon->GetTransform()) << "the camera follows the balloon";
}

}  // namespace
