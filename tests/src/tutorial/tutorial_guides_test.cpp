// The tutorial's guides: the field arrow's offset, facing and angle, the drag indicator's item
// icon, the manager's named arrows from the packed tutorial bundle, and the comment window's
// line through its binding.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../framework_fixture.h"
#include "context/quest/cd_tutorial.h"
#include "gamedata/items/item_data.h"
#include "runtime/engine/math/quaternion.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/util/qm_util_tween_players.h"
#include "ui/windows/quest/qm_ui_window_tutorial_comment.h"
#include "tutorial/qm_tutorial_guides.h"
#include "tutorial/qm_tutorial_manager.h"

namespace framework_test {
namespace {

using Quenmar::GameData::DBC_CreateTableSql;
using Quenmar::GameData::DBC_ItemData;

// Tests the arrow and drag controls on bare objects, then the same guides as the manager makes
// them from bundle templates, and last the comment window. Field positions reach the UI through
// QmUtil::CalcWorldToNgui, which needs both the field camera set up here and the UI camera. The
// manager keeps arrows by name and a single drag guide, and replaces what is already there.
// Replaced objects are checked through rt::Ref handles after a few frames, since a raw pointer
// would dangle.
class TutorialGuidesTest : public FrameworkTest {
 protected:
  TutorialGuidesTest() {
    // A field camera that sees ten units where the UI camera sees one: conversions scale.
    rt::GameObject* fieldCameraObject = rt::GameObject::Create("Field Camera");
    // Placed away from the origin, so the conversion has to shift points as well as scale them.
    fieldCameraObject->GetTransform()->SetPosition({3, 2, -10});
    auto* field = fieldCameraObject->AddComponent<rt::Camera>();
    field->SetOrthographic(true);
    field->SetOrthographicSize(10);
    // The lambda holds an rt::Ref and not a raw pointer, so it gives null once the camera has been
    // destroyed.
    QmUtil::FieldCamera = [camera = rt::Ref<rt::Camera>(field)] { return camera.Get(); };
    gamedata_test::UseTextImage({DBC_CreateTableSql(DBC_ItemData::TableInfo()),
                                 "INSERT INTO ItemData (ItemId, ItemType, IconId, AtlasType) VALUES (40, 0, 'chair', 1),"
                                 " (41, 0, '', 1);"});
  }
  // FieldCamera is a global hook, so it is cleared to keep this fixture's camera from reaching
  // later tests.
  ~TutorialGuidesTest() override { QmUtil::FieldCamera = nullptr; }
  static rt::Vector3 Ui(float x, float y) { return QmUtil::CalcWorldToNgui(rt::Vector3{x, y, 0}); }
};

TEST_F(TutorialGuidesTest, AnArrowSitsOnItsTileWithItsOffsetFacingAndAngle) {
  Mgr();  // the UI and its camera
  rt::GameObject* go = rt::GameObject::Create("Arrow");
  auto* arrow = go->AddComponent<QmTutorialArrowCtrl>();
  arrow->SetPosition({13, 7, 0});
  const rt::Vector3 on = Ui(13, 7);
  // If the conversion gave the same point for everything, the comparisons below would pass without
  // proving anything.
  ASSERT_NE(on, Ui(0, 0)) << "the cameras convert";
  EXPECT_NEAR(go->GetTransform()->Position().x, on.x, 1e-4);
  EXPECT_NEAR(go->GetTransform()->Position().y, on.y, 1e-4) << "a zero offset sits on the tile's point";

  arrow->SetOffset(20, 10);
  // The position is set again after the offset so that the arrow is placed with both.
  arrow->SetPosition({13, 7, 0});
  // An offset is a distance, not a place. Converting two points and subtracting them cancels the
  // shift from the camera's position and leaves only the scale.
  const rt::Vector3 shift = Ui(20, 10) - Ui(0, 0);
  EXPECT_NEAR(arrow->offset.x, shift.x, 1e-4) << "the offset is kept in UI units";
  EXPECT_NEAR(go->GetTransform()->Position().x, on.x + shift.x, 1e-4);
  EXPECT_NEAR(go->GetTransform()->Position().y, on.y + shift.y, 1e-4);

  const rt::Vector3 at = go->GetTransform()->Position();
  arrow->SetCoord(TileCoord(4, 4));
  EXPECT_EQ(go->GetTransform()->Position(), at) << "without a field the arrow stays";

  struct Case {
    TArrowDirection direction;
    float scaleX;
  };
  // The order matters: None keeps the facing set before it, so it is tried once after RIGHT, where
  // the scale stays -1, and once after LEFT, where it stays 1.
  for (const Case c : {Case{TArrowDirection::RIGHT, -1}, Case{TArrowDirection::None, -1}, Case{TArrowDirection::LEFT, 1},
                       Case{TArrowDirection::None, 1}}) {
    arrow->SetDirection(c.direction);
    EXPECT_EQ(go->GetTransform()->LocalScale().x, c.scaleX) << static_cast<int>(c.direction);
  }
  arrow->SetArrowAngle(30);
  EXPECT_NEAR(go->GetTransform()->LocalEulerAngles().z, 30, 1e-3);
  arrow->SetActive(false);
  EXPECT_FALSE(go->ActiveSelf());
}

TEST_F(TutorialGuidesTest, TheDragIndicatorCarriesOnlyAnItemWithAnIcon) {
  rt::GameObject* go = rt::GameObject::Create("Drag");
  rt::GameObject* icon = rt::GameObject::Create("Item");
  icon->SetParent(go, false);
  auto* sprite = icon->AddComponent<rt::ui::UISprite>();
  auto* drag = go->AddComponent<QmDragIndicatorCtrl>();
  // Wired by hand, because the object is built here and not loaded from a template.
  drag->Sprite_Drag_Object = sprite;
  struct Case {
    int32_t item;
    bool shown;
  };
  // Item 40 comes back after 41 has hidden the icon, so showing it again is tested too. Items 99
  // and 0 have no row in the table built by the fixture.
  for (const Case c : {Case{40, true}, Case{41, false}, Case{40, true}, Case{99, false}, Case{0, false}}) {
    drag->SetItemSprite(c.item);
    EXPECT_EQ(icon->ActiveSelf(), c.shown) << c.item;
  }
}

TEST_F(TutorialGuidesTest, NamedArrowsComeFromTheTutorialBundleAndGoByName) {
  ASSERT_TRUE(UseSampleBundleFiles());
  rt::GameObject* root = rt::GameObject::Create(QmTutorialManager::kTemplateName);
  auto* m = root->AddComponent<QmTutorialManager>();
  rt::GameObject* tap = m->ShowArrow({13, 7, 0}, "shop", TArrowType::TAP);
  ASSERT_NE(tap, nullptr) << rt::TemplateData::LastError();
  const rt::Ref<rt::GameObject> tapHandle = tap;  // the pointer is freed with the arrow
  EXPECT_EQ(tap->Name(), "Indicator_Touch");
  EXPECT_NEAR(tap->GetTransform()->Position().x, Ui(13, 7).x, 1e-4);
  // Uses the name "shop" again with another type, so the replacing must go by name alone.
  rt::GameObject* arrow = m->ShowArrow({0, 0, 0}, "shop", TArrowType::ARROW);
  ASSERT_NE(arrow, nullptr);
  const rt::Ref<rt::GameObject> arrowHandle = arrow;
  // The replaced arrow is gone only after some frames have run, so its handle is checked after
  // these.
  h.Step(2);
  EXPECT_FALSE(tapHandle) << "a name in use is replaced";
  ASSERT_NE(m->ShowArrow({0, 0, 0}, "farm", TArrowType::HOLD), nullptr);
  EXPECT_EQ(m->ShowArrow({0, 0, 0}, "ui", TArrowType::UI_DEFAULT), nullptr) << "UI targets use indicator widgets";
  // The refused UI arrow leaves no entry behind, so only "shop" and "farm" are counted.
  EXPECT_EQ(m->ArrowObjectList.size(), 2u);
  m->ClearArrow("shop");
  h.Step(2);
  EXPECT_FALSE(arrowHandle);
  EXPECT_EQ(m->ArrowObjectList.count("farm"), 1u);
  m->ClearAllArrows();
  EXPECT_TRUE(m->ArrowObjectList.empty());
  ForgetBuildInfo();
}

TEST_F(TutorialGuidesTest, TheDragGuideWalksItsPathLegByLegAndStartsAgainAfterAPause) {
  ASSERT_TRUE(UseSampleBundleFiles());
  rt::GameObject* root = rt::GameObject::Create(QmTutorialManager::kTemplateName);
  auto* m = root->AddComponent<QmTutorialManager>();
  // Two legs of different length, 0.6 to the right and then 0.3 up, with a corner that shows
  // whether the guide follows the path or cuts across.
  const std::vector<rt::Vector3> path = {{0, 0, 0}, {0.6f, 0, 0}, {0.6f, 0.3f, 0}};
  m->ShowDragGuide(path, 0, 40, 1.0f);
  rt::GameObject* guide = m->DragIndicator.Get();
  ASSERT_NE(guide, nullptr) << rt::TemplateData::LastError();
  const rt::Ref<rt::GameObject> guideHandle = guide;  // the pointer is freed with the guide
  auto* drag = guide->GetComponent<QmDragIndicatorCtrl>();
  ASSERT_NE(drag, nullptr);
  EXPECT_TRUE(drag->Sprite_Drag_Object->GetGameObject()->ActiveSelf()) << "type 0 with an item carries its icon";
  rt::GameObject* effect = guide->FindChild("Effect");
  ASSERT_NE(effect, nullptr);
  const auto near = [&](rt::Vector3 want) {
    const rt::Vector3 at = guide->GetTransform()->Position();
    // The first leg covers 0.6 in 60 frames, about 0.01 a frame, so this tolerance allows for
    // roughly two frames.
    return std::abs(at.x - want.x) < 0.02f && std::abs(at.y - want.y) < 0.02f;
  };
  EXPECT_TRUE(near(path[0]));
  h.Step(30);  // half of the first leg
  EXPECT_TRUE(near({0.3f, 0, 0}));
  EXPECT_TRUE(effect->ActiveSelf()) << "the effect runs while it moves";
  h.Step(30);
  EXPECT_TRUE(near(path[1]));
  // Brings the count to 125 frames. Each leg takes one duration of 60 frames, so the path ended at
  // 120 and the five extra let the jump back happen.
  h.Step(65);  // the second leg done: back to the start
  EXPECT_TRUE(near(path[0]));
  EXPECT_FALSE(effect->ActiveSelf()) << "it jumps back with the effect off";
  // At frame 155 the guide is still inside the pause, which runs from about 120 to 180.
  h.Step(30);
  EXPECT_TRUE(near(path[0])) << "a pause of one duration";
  // Frame 215 is some 35 frames into the second round, still on the first leg, so x has grown
  // while y is 0.
  h.Step(60);
  EXPECT_GT(guide->GetTransform()->Position().x, 0.05f) << "and again along the first leg";
  EXPECT_NEAR(guide->GetTransform()->Position().y, 0, 0.02f);
  EXPECT_TRUE(effect->ActiveSelf());

  // Same path and same item as before; only the type differs, so the hidden icon is due to the
  // type.
  m->ShowDragGuide(path, 1, 40, 1.0f);
  rt::GameObject* second = m->DragIndicator.Get();
  ASSERT_NE(second, nullptr);
  const rt::Ref<rt::GameObject> secondHandle = second;
  EXPECT_FALSE(second->GetComponent<QmDragIndicatorCtrl>()->Sprite_Drag_Object->GetGameObject()->ActiveSelf())
      << "another guide type shows no icon";
  h.Step(2);
  EXPECT_FALSE(guideHandle) << "one guide at a time";
  // Gives the reset an arrow to clear as well as the drag guide.
  m->ShowArrow({0, 0, 0}, "a", TArrowType::TAP);
  m->ResetByReconnect();
  h.Step(2);
  EXPECT_FALSE(secondHandle);
  EXPECT_EQ(m->DragIndicator.Get(), nullptr);
  EXPECT_TRUE(m->ArrowObjectList.empty());
  ForgetBuildInfo();
}

TEST_F(TutorialGuidesTest, TheCommentWindowSaysItsLineWhereTheStepPutsIt) {
  QmUIWindowTutorialComment::ShowComment(3, 120, "Put the chair by the window.");
  // ShowComment does not put the window up by itself: the batches have to run, and some frames
  // pass, before the window and its label can be read.
  RunBatches();
  h.Step(5);
  QmUIWindowTutorialComment* w = QmUIWindowTutorialComment::Get();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(Shown(eQmWindowType::Popup_NPC_Comment));
  EXPECT_EQ(w->Label_Comment->text(), "Put the chair by the window.");
  EXPECT_EQ(w->GetTransform()->LocalPosition().y, 120);
  EXPECT_EQ(w->GetTransform()->LocalPosition().z, 500);
  EXPECT_EQ(w->offset_Y, 120);
  // The window is not closed in between, so w stays valid and the same label has to take the new
  // text.
  QmUIWindowTutorialComment::ShowComment(3, -40, "Now tap it.");
  RunBatches();
  h.Step(5);
  EXPECT_EQ(w->Label_Comment->text(), "Now tap it.") << "the bound label takes the next line";
  w->Close();
  RunBatches();
  // Closing takes time too, so half a second of frames passes before the window must be gone.
  h.Step(30);
  EXPECT_FALSE(Shown(eQmWindowType::Popup_NPC_Comment));
}

}  // namespace
}  // namespace framework_test
