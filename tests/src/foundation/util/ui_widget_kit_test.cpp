/*
 * Runs the QmUtil widget helpers on small scenes built in code, and checks how a point of the
 * field maps to the UI camera. The fixture supplies linked atlases, sprites and cameras, and a
 * checker that applies a list of changes and compares a kept mapping with a fresh calculation
 * after each one. The mapping tests install the shared QmUtil::FieldCamera hook and clear it
 * before they end. The curve test at the end needs no engine.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <tuple>
#include <vector>

#include "engine_harness.h"
#include "foundation/util/qm_curve_param.h"
#include "foundation/util/qm_util_widget_kit.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/core/ui_root.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/tweens/tweens.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"
#include "foundation/debug/qm_layers.h"
#include "ui_base/shared/qm_ui_tween_anim.h"
#include "ui_base/framework/util/qm_field_to_ui_mapping.h"
#include "ui_base/framework/util/qm_util_tween_players.h"

namespace widget_kit_test {
namespace {

using rt::ui::UIAtlas;

class WidgetKitTest : public ::testing::Test {
 protected:
  // Links the atlases both ways: the normal one names its grey and shine variants, and each
  // variant names the normal one as its replacement. Only the normal atlas holds the sprite
  // "apple", 24 by 16. The plain atlas has no variants, for the case where a switch must do
  // nothing.
  WidgetKitTest() {
    normal = UIAtlas::Create("icons");
    normal->AddSprite({"apple", 0, 0, 24, 16});
    gray = UIAtlas::Create("icons-gray");
    gray->SetAtlasType(UIAtlas::AtlasType::GrayAtlas);
    gray->SetReplacement(normal.get());
    shine = UIAtlas::Create("icons-shine");
    shine->SetAtlasType(UIAtlas::AtlasType::ShineAtlas);
    shine->SetReplacement(normal.get());
    normal->SetGrayAtlas(gray.get());
    normal->SetShineAtlas(shine.get());
    plain = UIAtlas::Create("plain");
  }
  // A null parent leaves the sprite at the root of the scene.
  rt::ui::UISprite* Sprite(rt::GameObject* parent, UIAtlas* atlas) {
    rt::GameObject* go = rt::GameObject::Create("s");
    if (parent) go->SetParent(parent, false);
    auto* s = go->AddComponent<rt::ui::UISprite>();
    s->SetAtlas(atlas);
    s->SetSpriteName("apple");
    return s;
  }

  // An orthographic camera drawing the UI layer or everything else.
  static rt::Camera* MakeCamera(const char* name, bool drawsUi, rt::Vector3 at, float size) {
    const int uiLayer = QmGameLayer::UI();
    auto* c = rt::GameObject::Create(name)->AddComponent<rt::Camera>();
    c->SetOrthographic(true);
    c->SetOrthographicSize(size);
    // One bit for the UI layer, or every bit but that one. On layer 5 the masks would be 32 and
    // ~32, so no layer is drawn by both kinds of camera.
    c->SetCullingMask(drawsUi ? 1 << uiLayer : ~(1 << uiLayer));
    c->GetTransform()->SetPosition(at);
    return c;
  }

  // One input of the mapping changed and kept; refind: the caller says so (not a move).
  struct MappingStep {
    // Shown in the trace of a failure, to tell which step broke the mapping.
    const char* what;
    std::function<void()> change;
    bool refind = false;
  };

  // After each step every point mapped through `kept` (by `map`) has the bits CalcWorldToNgui
  // gives it from scratch, and a point mapped again under a views' stamp it was mapped under
  // before gets the same bits (what the balloons' pass keeps across frames).
  static void ExpectFreshBitsAfterEveryStep(QmUtil::FieldToUiMapping& kept, std::span<const MappingStep> steps,
                                            const std::vector<rt::Vector3>& points,
                                            rt::Vector3 (QmUtil::FieldToUiMapping::*map)(rt::Vector3)) {
    // Keyed by the views' stamp and the point's coordinates. It lives across the steps, so a stamp
    // that comes back later is held to the results first stored under it.
    std::map<std::tuple<uint64_t, float, float, float>, rt::Vector3> underStamp;
    for (const MappingStep& step : steps) {
      SCOPED_TRACE(step.what);
      step.change();
      // Refind comes after the change and before the first point, so the mapping looks at the new
      // state.
      if (step.refind) kept.Refind();
      // The points are read after the change because a step may replace the contents of the vector
      // behind this reference.
      for (rt::Vector3 p : points) {
        const rt::Vector3 fresh = QmUtil::CalcWorldToNgui(p);
        const rt::Vector3 mapped = (kept.*map)(p);
        // Compares bytes, not values: 0 and -0 are equal as floats but fail here, and so does a
        // difference in the last bit.
        EXPECT_EQ(std::memcmp(&mapped, &fresh, sizeof mapped), 0)
            << p.x << "," << p.y << ": " << mapped.x << "," << mapped.y << " against " << fresh.x << "," << fresh.y;
        // try_emplace keeps an existing entry, so `before` is the first result under this stamp,
        // or the one just added, which then equals itself.
        const auto [before, added] = underStamp.try_emplace({kept.ViewsStamp(), p.x, p.y, p.z}, mapped);
        EXPECT_EQ(std::memcmp(&before->second, &mapped, sizeof mapped), 0)
            << p.x << "," << p.y << " under stamp " << kept.ViewsStamp() << ": " << mapped.x << "," << mapped.y
            << " against " << before->second.x << "," << before->second.y << " before";
      }
    }
  }

  // Declared before the atlases, so the engine is running when the constructor creates them and
  // they are released before it goes away.
  testing_support::EngineHarness h;
  std::shared_ptr<UIAtlas> normal, gray, shine, plain;
};

TEST_F(WidgetKitTest, SpritesSwitchOnlyToAVariantOfTheirCurrentAtlasAndBack) {
  rt::ui::UISprite* s = Sprite(nullptr, normal.get());
  QmUtil::SetGrayScale(s, true);
  EXPECT_EQ(s->atlas(), gray.get());
  EXPECT_TRUE(QmUtil::IsGrayScale(s));
  QmUtil::SetGrayScale(s, true);
  EXPECT_EQ(s->atlas(), gray.get()) << "grey twice stays grey";
  // The sprite is on the grey atlas now, which has no shine variant of its own, so the request
  // leaves it grey. It has to go back to normal before it can shine.
  QmUtil::SetShineAtlas(s, true);
  EXPECT_EQ(s->atlas(), gray.get()) << "no shine of a grey sprite";
  QmUtil::SetGrayScale(s, false);
  EXPECT_EQ(s->atlas(), normal.get());
  QmUtil::SetShineAtlas(s, true);
  EXPECT_TRUE(QmUtil::IsShineAtlas(s));
  QmUtil::SetShineAtlas(s, false);
  EXPECT_EQ(s->atlas(), normal.get());

  rt::ui::UISprite* other = Sprite(nullptr, plain.get());
  QmUtil::SetGrayScale(other, true);
  QmUtil::SetGrayScale(other, false);
  EXPECT_EQ(other->atlas(), plain.get()) << "an atlas without variants changes nothing";
  // The cast picks the sprite overload, since SetGrayScale also takes a game object. A null sprite
  // is skipped.
  QmUtil::SetGrayScale(static_cast<rt::ui::UISprite*>(nullptr), true);

  rt::GameObject* row = rt::GameObject::Create("row");
  rt::ui::UISprite* a = Sprite(row, normal.get());
  rt::ui::UISprite* b = Sprite(row, normal.get());
  // Switched off before the call, so a search that visits only active children would miss it.
  b->GetGameObject()->SetActive(false);
  QmUtil::SetGrayScale(row, true, true);
  EXPECT_EQ(a->atlas(), gray.get());
  EXPECT_EQ(b->atlas(), gray.get()) << "inactive sprites too";
}

TEST_F(WidgetKitTest, SettersClampSizeAndSkipMissingWidgets) {
  rt::ui::UISprite* s = Sprite(nullptr, normal.get());
  struct Case {
    float in, out;
  };
  // Amounts are held to the range 0 to 1: 1.5 becomes 1, -0.2 becomes 0, and 0.25 passes
  // unchanged.
  for (Case c : {Case{1.5f, 1}, Case{-0.2f, 0}, Case{0.25f, 0.25f}}) {
    QmUtil::SetSpriteAmount(s, c.in);
    EXPECT_FLOAT_EQ(s->fillAmount(), c.out);
  }
  // The size is taken from the sprite's entry in the atlas, which the fixture made 24 by 16.
  QmUtil::SetOrignSizeSprite(s);
  EXPECT_EQ(s->width(), 24);
  EXPECT_EQ(s->height(), 16);
  QmUtil::SetSpriteName(nullptr, "x");
  QmUtil::SetSpriteAmount(nullptr, 1);

  rt::GameObject* plainObject = rt::GameObject::Create("plain");
  // The tree has a child but no widget at first, so the false result is not just that of an empty
  // object.
  rt::GameObject::Create("child")->SetParent(plainObject, false);
  EXPECT_FALSE(QmUtil::InvalidateUI(plainObject, true)) << "no rectangle below";
  s->GetGameObject()->SetParent(plainObject, false);
  EXPECT_TRUE(QmUtil::InvalidateUI(plainObject, true));
  // The sprite's object became a direct child above, so its own active flag is the one that
  // changes.
  QmUtil::SetActiveChilds(plainObject, false);
  EXPECT_FALSE(s->GetGameObject()->ActiveSelf());
}

TEST_F(WidgetKitTest, TheScaleUpToTheUIRootLeavesTheRootOut) {
  rt::GameObject* root = rt::GameObject::Create("root");
  root->AddComponent<rt::ui::UIRoot>();
  root->GetTransform()->SetLocalScale({3, 3, 3});
  rt::GameObject* mid = rt::GameObject::Create("mid");
  mid->SetParent(root, false);
  mid->GetTransform()->SetLocalScale({2, 1, 1});
  rt::GameObject* leaf = rt::GameObject::Create("leaf");
  leaf->SetParent(mid, false);
  leaf->GetTransform()->SetLocalScale({0.5f, 4, 1});
  // The product of leaf and mid alone: x is 0.5 * 2 = 1 and y is 4 * 1 = 4. With the root's scale
  // of 3 it would be (3, 12, 3).
  EXPECT_EQ(QmUtil::GetRelativeScaleUIRoot(leaf), (rt::Vector3{1, 4, 1}));
  // No object gives the neutral scale, so a caller can multiply by the result.
  EXPECT_EQ(QmUtil::GetRelativeScaleUIRoot(nullptr), rt::Vector3::One());
}

TEST_F(WidgetKitTest, TweenPlayersBelowAnObjectHideItOrTheObjectItselfAndTweensBeginShaped) {
  rt::GameObject* bare = rt::GameObject::Create("bare");
  QmUtil::SetActiveWithTweenPlayerInChildren(bare, false, false);
  EXPECT_FALSE(bare->ActiveSelf()) << "no tween player: the object itself";

  rt::GameObject* holder = rt::GameObject::Create("holder");
  rt::GameObject* part = rt::GameObject::Create("part");
  part->SetParent(holder, false);
  auto* player = part->AddComponent<QmUITweenAnimPlayer>();
  player->self_DisableData = std::make_shared<QmUITweenAnimData>();
  // The hide animation is a scale of 0.2 seconds. That length is why the part is still active
  // right after the call and inactive only after the steps below.
  player->self_DisableData->UseData = true;
  player->self_DisableData->calculateType = eCalculateType::Scale;
  player->self_DisableData->Duration = 0.2f;
  player->GatherAnimData();
  QmUtil::SetActiveWithTweenPlayerInChildren(holder, false, false);
  EXPECT_TRUE(holder->ActiveSelf()) << "the players hide, not the holder";
  EXPECT_TRUE(part->ActiveSelf()) << "still tweening";
  h.Step(15);
  EXPECT_FALSE(part->ActiveSelf());

  // Method and style are both given values unlike those of the null case below, and both must
  // arrive on the tween unchanged.
  rt::ui::TweenPosition* t = QmUtil::BeginTweenPosition(bare, 0.5f, {1, 2, 3}, rt::ui::UITweener::Method::EaseOut,
                                                        rt::ui::UITweener::Style::PingPong);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->method, rt::ui::UITweener::Method::EaseOut);
  EXPECT_EQ(t->style, rt::ui::UITweener::Style::PingPong);
  EXPECT_EQ(QmUtil::BeginTweenScale(nullptr, 1, {}, rt::ui::UITweener::Method::Linear, rt::ui::UITweener::Style::Once),
            nullptr);
}

TEST_F(WidgetKitTest, AFieldPositionMapsToTheSamePlaceOfTheUICamera) {
  // Without a field camera there is nothing to map from, and the result is zero rather than the
  // input point.
  EXPECT_EQ(QmUtil::CalcWorldToNgui(rt::Vector3{1, 1, 1}), rt::Vector3::Zero()) << "no field camera";
  rt::GameObject* fieldObject = rt::GameObject::Create("FieldCamera");
  auto* field = fieldObject->AddComponent<rt::Camera>();
  field->SetOrthographic(true);
  field->SetOrthographicSize(10);
  field->SetCullingMask(~(1 << QmGameLayer::UI()));
  fieldObject->GetTransform()->SetPosition({0, 0, -10});
  rt::GameObject* uiObject = rt::GameObject::Create("UICamera");
  auto* ui = uiObject->AddComponent<rt::Camera>();
  ui->SetOrthographic(true);
  ui->SetOrthographicSize(1);
  ui->SetCullingMask(1 << QmGameLayer::UI());
  QmUtil::FieldCamera = [field] { return field; };
  // The field camera shows 10 units above its centre and the UI camera 1, so y = -5 becomes -5 /
  // 10 * 1 = -0.5. The width follows the same ratio, as both cameras share one aspect, so x = 5
  // becomes 0.5. Depth is dropped: z = 3 comes out as 0.
  const rt::Vector3 p = QmUtil::CalcWorldToNgui(rt::Vector3{5, -5, 3});
  EXPECT_NEAR(p.x, 0.5f, 1e-4f);
  EXPECT_NEAR(p.y, -0.5f, 1e-4f);
  EXPECT_EQ(p.z, 0);
  // The hook outlives the test, and left in place it would hand later tests a camera that is gone.
  QmUtil::FieldCamera = nullptr;
}

// One mapping kept over a run of points gives every point the bits CalcWorldToNgui gives it
// from scratch, whatever changed between two points: each step changes one input and keeps it.
TEST_F(WidgetKitTest, AKeptMappingGivesEveryPointTheBitsOfAFreshOne) {
  rt::Screen::SetResolution(1280, 720);
  const int uiLayer = QmGameLayer::UI();
  ASSERT_GE(uiLayer, 0);
  // Held as references because steps below destroy a camera and assign another. The steps and the
  // hook capture these variables by reference, so they see the current camera.
  rt::Ref<rt::Camera> field = MakeCamera("FieldCamera", false, {0, 0, -10}, 10);
  rt::Ref<rt::Camera> ui = MakeCamera("UICamera", true, {0, 0, -1}, 1);
  QmUtil::FieldCamera = [&field] { return field.Get(); };

  // Not const, as a step replaces the points to show that nothing is kept per point.
  std::vector<rt::Vector3> points = {{0, 0, 0}, {5, -5, 3}, {-7.25f, 2.5f, 0}, {123.5f, -0.001f, -4}};
  // The order matters, since a step works on what the ones before it left. Steps marked true
  // change which camera draws the UI layer while the former one stays alive, and the mapping is
  // told of it. Destroying a camera is not marked: the mapping has to notice that by itself.
  const MappingStep steps[] = {
      {"first points", [] {}},
      {"nothing changed", [] {}},
      {"the points moved", [&] { points = {{0.5f, 0.5f, 0}, {-3, 9, 1}, {1e-3f, 40, 0}, {6, 6, 6}}; }},
      {"the field camera moved", [&] { field->GetTransform()->SetPosition({2.5f, -1, -10}); }},
      {"the field camera turned", [&] { field->GetTransform()->SetEulerAngles({30, 45, 0}); }},
      {"the field camera's orthographic size", [&] { field->SetOrthographicSize(7.5f); }},
      {"the field camera became a perspective one", [&] { field->SetOrthographic(false); }},
      {"the field camera's field of view", [&] { field->SetFieldOfView(35); }},
      {"the UI camera moved", [&] { ui->GetTransform()->SetPosition({0.25f, 0, -1}); }},
      {"the UI camera's orthographic size", [&] { ui->SetOrthographicSize(1.5f); }},
      {"the screen's size", [] { rt::Screen::SetResolution(1024, 768); }},
      {"the UI camera's viewport", [&] { ui->SetRect(rt::Rect(0, 0.1f, 1, 0.8f)); }},
      {"the UI camera destroyed and another made",
       [&] {
         // The old camera goes first, so at no time do two cameras draw the UI layer.
         rt::Object::DestroyImmediate(ui->GetGameObject());
         ui = MakeCamera("UICamera2", true, {1, 2, -1}, 2);
       }},
      {"the field camera destroyed and another made",
       [&] {
         rt::Object::DestroyImmediate(field->GetGameObject());
         field = MakeCamera("FieldCamera2", false, {-3, 4, -10}, 12);
       }},
      {"no camera draws the UI layer", [&] { ui->SetCullingMask(0); }, true},
      {"one draws it again", [&] { ui->SetCullingMask(1 << uiLayer); }, true},
      {"a main camera drawing it",
       [&] { MakeCamera("Main", true, {4, 0, -1}, 3)->GetGameObject()->SetTag("MainCamera"); }, true},
      {"nothing changed after all that", [] {}},
  };
  QmUtil::FieldToUiMapping kept;
  ExpectFreshBitsAfterEveryStep(kept, steps, points, &QmUtil::FieldToUiMapping::Map);
  QmUtil::FieldCamera = nullptr;
  rt::Screen::Reset();
}

// Points mapped after moves only (the balloons' pass) compare the cameras by their placement
// stamps: after each move below, and after each other change the caller reports with Refind,
// every point gets the bits CalcWorldToNgui gives it from scratch.
TEST_F(WidgetKitTest, PointsMappedAfterMovesGetTheBitsOfAFreshMappingWhateverMoved) {
  rt::Screen::SetResolution(1280, 720);
  const int uiLayer = QmGameLayer::UI();
  ASSERT_GE(uiLayer, 0);
  // Plain pointers are enough here, as no step destroys a camera. The hook still captures `field`
  // by reference, so the step that assigns another camera changes what it returns.
  rt::Camera* field = MakeCamera("FieldCamera", false, {0, 0, -10}, 10);
  rt::Camera* ui = MakeCamera("UICamera", true, {0, 0, -1}, 1);
  rt::Transform* holder = rt::GameObject::Create("Holder")->GetTransform();
  rt::Transform* other = rt::GameObject::Create("Other")->GetTransform();
  QmUtil::FieldCamera = [&field] { return field; };

  const std::vector<rt::Vector3> points = {{0, 0, 0}, {5, -5, 3}, {-7.25f, 2.5f, 0}, {123.5f, -0.001f, -4}};
  // Several steps move only a parent. The camera's own local placement stays as it was while its
  // place in the world changes, so a stamp that followed the local values alone would miss them.
  // Changes of size, screen or camera are no moves and are marked true.
  const MappingStep steps[] = {
      {"nothing moved", [] {}},
      {"the field camera moved", [&] { field->GetTransform()->SetPosition({2.5f, -1, -10}); }},
      {"the field camera turned", [&] { field->GetTransform()->SetEulerAngles({0, 0, 30}); }},
      {"the field camera put under a holder", [&] { field->GetTransform()->SetParent(holder, false); }},
      {"the holder moved", [&] { holder->SetPosition({-4, 3, 0}); }},
      {"the holder turned", [&] { holder->SetEulerAngles({0, 0, -15}); }},
      {"the holder scaled", [&] { holder->SetLocalScale({2, 2, 1}); }},
      {"the holder put under another that moved",
       [&] {
         // The field camera now hangs two levels below the object that moves, so the change has to
         // pass through the holder.
         holder->SetParent(other, false);
         other->SetPosition({1, 1, 0});
       }},
      {"the UI camera moved", [&] { ui->GetTransform()->SetPosition({0.25f, 0, -1}); }},
      {"the UI camera put under the holder", [&] { ui->GetTransform()->SetParent(holder, true); }},
      {"the other moved again, both cameras with it", [&] { other->SetPosition({-2, 0.5f, 0}); }},
      {"the field camera back at the root", [&] { field->GetTransform()->SetParent(nullptr, true); }},
      {"the UI camera's orthographic size", [&] { ui->SetOrthographicSize(1.5f); }, true},
      {"the field camera's orthographic size", [&] { field->SetOrthographicSize(7.5f); }, true},
      {"the screen's size", [] { rt::Screen::SetResolution(1024, 768); }, true},
      {"another field camera", [&] { field = MakeCamera("FieldCamera2", false, {-3, 4, -10}, 12); }, true},
      {"nothing moved after all that", [] {}},
  };
  // One point goes through Map before the checker starts, so MapAfterMoves begins with views
  // already taken.
  QmUtil::FieldToUiMapping kept;
  (void)kept.Map(points[0]);
  ExpectFreshBitsAfterEveryStep(kept, steps, points, &QmUtil::FieldToUiMapping::MapAfterMoves);
  QmUtil::FieldCamera = nullptr;
  rt::Screen::Reset();
}

// A views' stamp names one set of views whichever mapping took them: a second mapping over
// other views never reads the first one's stamp.
TEST_F(WidgetKitTest, TwoMappingsOverDifferentViewsNeverShareAViewsStamp) {
  rt::Screen::SetResolution(1280, 720);
  rt::Camera* field = MakeCamera("FieldCamera", false, {0, 0, -10}, 10);
  MakeCamera("UICamera", true, {0, 0, -1}, 1);
  QmUtil::FieldCamera = [&field] { return field; };
  const rt::Vector3 p{5, -5, 0};
  QmUtil::FieldToUiMapping first;
  // With size 10 the point's y maps to -5 / 10 = -0.5; with size 5 below it maps to -5 / 5 = -1.
  const rt::Vector3 before = first.Map(p);
  field->SetOrthographicSize(5);
  QmUtil::FieldToUiMapping second;
  const rt::Vector3 after = second.Map(p);
  // Were the two results equal, different stamps would prove nothing, so the test stops here.
  ASSERT_NE(std::memcmp(&before, &after, sizeof before), 0) << "the views differ";
  // The first mapping has not mapped since the size changed, so its stamp still stands for the old
  // views.
  EXPECT_NE(first.ViewsStamp(), second.ViewsStamp());
  QmUtil::FieldCamera = nullptr;
  rt::Screen::Reset();
}

TEST(CurveParamTest, TheDefaultCurveRisesFromZeroToOneOverOneUnit) {
  const QmCurveParam p(2.5f);
  EXPECT_FLOAT_EQ(p.Seconds, 2.5f);
  EXPECT_FLOAT_EQ(QmCurveParam().Seconds, 0);
  const QmAnimationCurve& c = p.animationCurve;
  // Outside its keys the curve holds the end values: 0 at time -1 and 1 at time 2. Between them
  // the default is a straight line.
  EXPECT_FLOAT_EQ(c.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(c.Evaluate(0.25f), 0.25f);
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(c.Evaluate(2), 1);
  QmAnimationCurve ease;
  // The keys go from (0, 0) to (1, 1) with both tangents zero. A cubic with flat ends follows 3t²
  // - 2t³, about 0.156 at 0.25, which is below the straight line.
  ease.keys = {{0, 0, 0, 0}, {1, 1, 0, 0}};
  EXPECT_LT(ease.Evaluate(0.25f), 0.25f) << "flat tangents ease in";
}

}  // namespace
}  // namespace widget_kit_test
