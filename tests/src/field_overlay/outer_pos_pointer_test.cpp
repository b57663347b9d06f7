// Edge pointers from their own templates: placed on the screen edge toward an off-screen target
// with the turn of that edge, icons by relation and kind, arrows per edge, and a tap that brings
// the camera back.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "build_paths.h"
#include "engine_harness.h"
#include "field/grid/constants.h"
#include "field_overlay/qm_field_balloon_features.h"
#include "field_overlay/qm_ui_outer_pos_balloon.h"
#include "foundation/debug/qm_layers.h"
#include "network/qm_network.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/log.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/core/ui_root.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/framework/util/qm_util_tween_players.h"
#include "../ui_camera_support.h"

namespace outer_pos_test {
namespace {

// Replaces only FocusTarget and keeps the targets in call order, repeats included, so a test can
// see both what was focused and how often. The pointers are not owned.
class FocusRecorder : public QmNoFieldBalloonFeatures {
 public:
  std::vector<rt::GameObject*> focused;
  void FocusTarget(rt::GameObject* target) override { focused.push_back(target); }
};

// Sets up two cameras, since a pointer takes its target from the field camera's world and stands
// in the UI camera's world.
class OuterPosTest : public ::testing::Test {
 protected:
  OuterPosTest() {
    rt::Debug::SetEcho(false);
    rt::Screen::SetResolution(1280, 720);
    rt::InputDevice::Reset();
    rt::ui::UICamera::ResetAll();
    root = rt::GameObject::Create("UI Root");
    root->AddComponent<rt::ui::UIRoot>()->UpdateScale();
    test_support::MakeUiCamera();
    rt::GameObject* fieldCameraObject = rt::GameObject::Create("Field Camera");
    fieldCameraObject->GetTransform()->SetPosition({0, 0, -10});
    field = fieldCameraObject->AddComponent<rt::Camera>();
    field->SetOrthographic(true);
    // Half the view's height, so the field camera shows y from -10 to 10 and, at 1280 x 720, x
    // from about -17.8 to 17.8. Targets beyond that are off screen.
    field->SetOrthographicSize(10);
    // Takes the UI layer's bit out of the mask, so the field camera draws everything except the
    // UI.
    field->SetCullingMask(~(1 << QmGameLayer::UI()));
    // The provider is static and would outlive the test, so the destructor clears it.
    QmUtil::FieldCamera = [camera = rt::Ref<rt::Camera>(field)] { return camera.Get(); };
    FieldBalloonFeaturesSeam().Install(features);
  }
  // Also puts back the network kind and the tutorial flag, which some tests change midway. Doing
  // it here covers a test that stops early on a failed ASSERT.
  ~OuterPosTest() override {
    QmUtil::FieldCamera = nullptr;
    QmNetwork::Kind = eQmNetworkKind::None;
    Constants::IsStartTutorial = false;
    rt::InputDevice::Reset();
    rt::ui::UICamera::ResetAll();
    rt::Screen::Reset();
    rt::Debug::SetEcho(true);
  }
  // Instantiates the named template under the UI root and returns its T component. The result is
  // null when the template does not compile or has no such component, so callers assert it before
  // use.
  template <class T>
  T* Make(const std::string& name) {
    const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/" + name + ".template");
    std::string error;
    auto data = rt::TemplateData::Compile(name + ".template", text ? *text : "", nullptr, &error);
    EXPECT_TRUE(data) << error;
    rt::GameObject* go = data ? data->Instantiate(root) : nullptr;
    return go ? go->GetComponent<T>() : nullptr;
  }

  testing_support::EngineHarness h;
  rt::GameObject* root = nullptr;
  rt::Camera* field = nullptr;
  // Shared with the seam, which receives it in the constructor. The fixture keeps its own
  // reference to read the recorded targets.
  std::shared_ptr<FocusRecorder> features = std::make_shared<FocusRecorder>();
};

// One pointer goes through all the cases in turn, so each call must overwrite the side, place and
// turn left by the one before.
TEST_F(OuterPosTest, ACharacterPointerSitsOnTheEdgeTowardItsTarget) {
  auto* pointer = Make<QmUICharOuterPosBalloon>("Indicator_Chr_OuterPos");
  ASSERT_NE(pointer, nullptr);
  const float aspect = 1280.0f / 720.0f;
  const float halfWidth = 10 * aspect;  // of the field camera's view
  struct Case {
    const char* name;
    rt::Vector3 target;
    OuterSide side;
    float vx, vy;  // the viewport point the pointer stands on
    float turn;    // the pointer's turn about the screen axis (minus the edge's angle)
  };
  // World y maps to viewport y as 0.5 + y / 20, so a target at y 2 gives 0.6, while 30 would give
  // 2 and is held at 0.93. The top limit is 0.93, but the bottom one is 0. Beyond a corner the
  // turn lies halfway between the two edges, as with 45 for above and left.
  const Case cases[] = {
      {"above", {3, 25, 0}, OuterSide::TOP, 0.5f + 3 / (2 * halfWidth), 0.93f, 0},
      {"below", {-3, -25, 0}, OuterSide::BOTTOM, 0.5f - 3 / (2 * halfWidth), 0, -180},
      {"left", {-40, 2, 0}, OuterSide::LEFT, 0, 0.6f, 90},
      {"above and left", {-40, 30, 0}, OuterSide::LEFT, 0, 0.93f, 45},
      {"below and left", {-40, -30, 0}, OuterSide::LEFT, 0, 0, 135},
      {"right", {40, -2, 0}, OuterSide::RIGHT, 1, 0.4f, -90},
      {"above and right", {40, 30, 0}, OuterSide::RIGHT, 1, 0.93f, -45},
      {"below and right", {40, -30, 0}, OuterSide::RIGHT, 1, 0, -135},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pointer->SetRotation(c.target, c.side);
    EXPECT_EQ(pointer->outerSide, c.side);
    const rt::Vector3 at = pointer->GetTransform()->Position();
    // The UI camera shows (-aspect..aspect, -1..1).
    EXPECT_NEAR(at.x, (c.vx - 0.5f) * 2 * aspect, 1e-3f);
    // Viewport 0 to 1 becomes -1 to 1 here, so the top limit of 0.93 stands at y 0.86.
    EXPECT_NEAR(at.y, (c.vy - 0.5f) * 2, 1e-3f);
    const rt::Quaternion expected = rt::Quaternion::Euler({0, 0, c.turn});
    // Turned up vectors are compared instead of quaternions, because a quaternion and its negative
    // describe the same turn.
    const rt::Vector3 up = pointer->GetTransform()->LocalRotation() * rt::Vector3::Up();
    const rt::Vector3 want = expected * rt::Vector3::Up();
    EXPECT_NEAR(up.x, want.x, 1e-4f);
    EXPECT_NEAR(up.y, want.y, 1e-4f);
    // The icons turn back, so they stay upright on screen.
    const rt::Vector3 iconUp = pointer->GetTransform()->Rotation() * (pointer->IconGroup->GetTransform()->LocalRotation() *
                                                                      rt::Vector3::Up());
    // The pointer's turn and the icon group's local turn must cancel out. A pointer turned by 45
    // needs its icons turned by -45.
    EXPECT_NEAR(iconUp.x, 0, 1e-4f);
    EXPECT_NEAR(iconUp.y, 1, 1e-4f);
  }
}

// Player pointers take their tint from the display and relation together. NPC pointers have a tint
// of their own and also show the icon sprite.
TEST_F(OuterPosTest, PlayerPointersTintByRelationAndNpcPointersShowTheirIcon) {
  auto* pointer = Make<QmUICharOuterPosBalloon>("Indicator_Chr_OuterPos");
  ASSERT_NE(pointer, nullptr);
  rt::ui::UISprite* back = pointer->Sprite_BG.Get();
  ASSERT_NE(back, nullptr);
  pointer->SetProfileIcon("photo/7.png", QmOuterPosDisplay::SquareChar, OtherUserType::Friends);
  EXPECT_EQ(pointer->currentUrl, "") << "outside the live network nothing changes";
  EXPECT_EQ(back->color(), rt::Color(1, 1, 1, 1));

  QmNetwork::Kind = eQmNetworkKind::Orvik;
  struct Case {
    int32_t display;
    OtherUserType relation;
    rt::Color tint;
  };
  // The order matters, because the third case expects the tint the second one left behind: with
  // SquareChar, a relation of None changes nothing. The same relation can also tint differently by
  // display, as Friends does for SquareChar and GuildChar.
  const Case cases[] = {
      {QmOuterPosDisplay::SquareChar, OtherUserType::Friends, pointer->Color_SquareUser},
      {QmOuterPosDisplay::SquareChar, OtherUserType::Guild, pointer->Color_GuildeUser},
      {QmOuterPosDisplay::SquareChar, OtherUserType::None, pointer->Color_GuildeUser},  // kept from the last
      {QmOuterPosDisplay::GuildChar, OtherUserType::Both, pointer->Color_SquareUser},
      {QmOuterPosDisplay::GuildChar, OtherUserType::Friends, pointer->Color_GuildeUser},
      {0, OtherUserType::None, pointer->Color_Character},
  };
  for (const Case& c : cases) {
    pointer->SetProfileIcon("", c.display, c.relation);
    EXPECT_EQ(back->color(), c.tint) << c.display << "/" << static_cast<int>(c.relation);
  }
  EXPECT_FALSE(pointer->IconNguiSprite->GetGameObject()->ActiveSelf());

  // SetProfileIcon_NPC takes only the id, so the display kind is set by hand here.
  pointer->targetDisplay = QmOuterPosDisplay::Npc;
  pointer->SetProfileIcon_NPC(7);
  EXPECT_EQ(back->color(), pointer->Color_NPC);
  EXPECT_TRUE(pointer->IconNguiSprite->GetGameObject()->ActiveSelf());
  pointer->SetActive(false);
  // Icon and tint are spoiled while the pointer is hidden. Otherwise the checks after showing it
  // again would pass on leftover state.
  pointer->IconNguiSprite->GetGameObject()->SetActive(false);
  back->SetColor({0, 0, 0, 1});
  pointer->SetActive(true);
  EXPECT_EQ(pointer->currentNpcId, 7);
  EXPECT_EQ(back->color(), pointer->Color_NPC) << "shown again: the NPC icon is set again from its id";
  EXPECT_TRUE(pointer->IconNguiSprite->GetGameObject()->ActiveSelf());
}

// Covers the type icons with their default, the arrow for each side, and the static viewport
// helpers.
TEST_F(OuterPosTest, ObjectPointersSwitchTypesAndArrowsOnlyWhenTheyChange) {
  auto* pointer = Make<QmUIObjectOuterPosBalloon>("navigator_Airballoon");
  ASSERT_NE(pointer, nullptr);
  rt::ui::UISprite* icon = pointer->iconSprite.Get();
  icon->SetSpriteName("template look");
  pointer->ReturnBalloonType();
  EXPECT_EQ(icon->spriteName(), "template look") << "no default type before the first set";

  pointer->SetBalloonType(QmUIObjectOuterPosBalloon::Type_ObjectWithBalloon::Voyage);
  EXPECT_EQ(icon->spriteName(), "icon_navi_ship");
  // A second SetBalloonType changes the icon but not the default, which stays Voyage.
  pointer->SetBalloonType(QmUIObjectOuterPosBalloon::Type_ObjectWithBalloon::Reward);
  EXPECT_EQ(icon->spriteName(), "icon_navi_reward");
  // Max has no icon of its own, so the one already shown is kept.
  pointer->ChangeBalloonType(QmUIObjectOuterPosBalloon::Type_ObjectWithBalloon::Max);
  EXPECT_EQ(icon->spriteName(), "icon_navi_reward");
  pointer->ReturnBalloonType();
  EXPECT_EQ(icon->spriteName(), "icon_navi_ship") << "the first type set is the default";
  pointer->ChangeState(false);
  EXPECT_FLOAT_EQ(icon->alpha(), 0.5f);

  pointer->SetDirection(OuterSide::LEFT);
  EXPECT_TRUE(pointer->leftSprite->ActiveSelf());
  EXPECT_FALSE(pointer->topSprite->ActiveSelf());
  // Switching the arrow off by hand shows whether SetDirection does its work again. It skips a
  // side that is already set, so an arrow hidden from outside stays hidden until the side changes.
  pointer->leftSprite->SetActive(false);
  pointer->SetDirection(OuterSide::LEFT);
  EXPECT_FALSE(pointer->leftSprite->ActiveSelf()) << "the same side rebuilds nothing";
  pointer->SetDirection(OuterSide::None);
  EXPECT_FALSE(pointer->rightSprite->ActiveSelf());

  struct Edge {
    rt::Vector3 viewport;
    OuterSide side;
  };
  // The top counts as left before the viewport ends: 0.95 is still on screen and already gives
  // TOP.
  for (const Edge& e : {Edge{{0.5f, -0.2f, 0}, OuterSide::BOTTOM}, Edge{{0.5f, 0.95f, 0}, OuterSide::TOP},
                        Edge{{1.2f, 0.5f, 0}, OuterSide::RIGHT}, Edge{{-0.2f, 0.5f, 0}, OuterSide::LEFT},
                        Edge{{0.5f, 0.5f, 0}, OuterSide::None}})
    EXPECT_EQ(QmUIObjectOuterPosBalloon::SideOfViewport(e.viewport), e.side);
  // x is cut from 1.5 to 0.78 and y raised from -0.5 to 0.15, while the depth of 3 passes through
  // unchanged.
  const rt::Vector3 clamped = QmUIObjectOuterPosBalloon::ClampedViewport({1.5f, -0.5f, 3});
  EXPECT_EQ(clamped, rt::Vector3(0.78f, 0.15f, 3));
  // The same point gave BOTTOM above, so the tutorial flag alone turns the answer into None.
  Constants::IsStartTutorial = true;
  EXPECT_EQ(QmUIObjectOuterPosBalloon::SideOfViewport({0.5f, -0.2f, 0}), OuterSide::None);
}

TEST_F(OuterPosTest, TappingAPointerFocusesTheCameraOnItsTarget) {
  auto* pointer = Make<QmUICharOuterPosBalloon>("Indicator_Chr_OuterPos");
  ASSERT_NE(pointer, nullptr);
  rt::GameObject* friendObject = rt::GameObject::Create("Friend");
  pointer->targetHandler = friendObject;
  // Viewport point 0, 0.5 is screen point 0, 360, so the tap at x 12 lands just inside the
  // pointer.
  pointer->SetRotation({-40, 0, 0}, OuterSide::LEFT);  // the left edge, half way up
  // Press and release each get a step of their own, so the UI sees them as two separate events.
  auto tap = [&] {
    rt::InputDevice::TouchDown(0, {12, 360});
    h.Step();
    rt::InputDevice::TouchUp(0);
    h.Step();
  };
  tap();
  // Comparing the whole list also proves that one tap focuses exactly once.
  EXPECT_EQ(features->focused, std::vector<rt::GameObject*>{friendObject});
  Constants::IsStartTutorial = true;
  tap();
  EXPECT_EQ(features->focused.size(), 1u) << "not during the tutorial";
}

// These helpers are static and need no scene, so the test does without the fixture.
TEST(OuterPosAngleTest, AnglesAroundTheUpAxisAndInThePlane) {
  using P = QmUICharOuterPosBalloon;
  EXPECT_NEAR(P::ContAngle({0, 0, 1}, {1, 0, 0}), 90, 1e-3f);
  // ContAngle runs on from 0 to 360, so a direction to the left gives 270 and not -90.
  EXPECT_NEAR(P::ContAngle({0, 0, 1}, {-1, 0, 0}), 270, 1e-3f);
  EXPECT_NEAR(P::ContAngle({0, 0, 1}, {0, 0, 1}), 0, 1e-3f);
  EXPECT_EQ(P::AngleDir({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 1);
  // Parallel directions give 0 whatever their lengths.
  EXPECT_EQ(P::AngleDir({0, 0, 1}, {0, 0, 2}, {0, 1, 0}), 0);
  EXPECT_NEAR(P::AngleBetween({1, 0}, {0, 1}), 90, 1e-3f);
  // AngleBetween is signed, unlike ContAngle: counterclockwise is positive and clockwise negative.
  EXPECT_NEAR(P::AngleBetween({1, 0}, {0, -1}), -90, 1e-3f);
}

}  // namespace
}  // namespace outer_pos_test
