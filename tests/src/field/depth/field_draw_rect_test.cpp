// Draw rects: a new record fitted around the picture, aspect and offset taken back from corners,
// world corners, and a drawable scaled and moved to fill a UI rectangle; field images' fixed
// priorities, sorting and tint.

#include <gtest/gtest.h>

#include <memory>

#include "engine_harness.h"
#include "field/depth/qm_field_depth_checker.h"
#include "field/depth/qm_field_image.h"
#include "field/objects/qm_field_object.h"
#include "ui_base/kit/qm_renderer_clipping.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/transform.h"

namespace {

using rt::Vector3;

// Its glow is a node it hides inside windows.
class Drawable : public QmFieldDepthChecker {
 public:
  // An exact name match, so the Body quad stays visible; a null node counts as not hidden.
  bool IsHideRendererByUI(const rt::GameObject* node) const override { return node && node->Name() == "Glow_Light"; }
};

void ExpectNear(Vector3 got, Vector3 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-4) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4) << what;
  EXPECT_NEAR(got.z, want.z, 1e-4) << what;
}

// Objects listed in made_ are destroyed in TearDown, while the harness member is still alive.
// Anything a test creates at the top level has to be added there.
class DrawRectTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (rt::GameObject* go : made_) rt::Object::DestroyImmediate(go);
  }
  // A picture 2 wide and 1 high around local (0.5, 0.25), plus a light node that windows leave out.
  Drawable* Make(Vector3 at) {
    auto* go = rt::GameObject::Create("Lamp");
    made_.push_back(go);
    go->GetTransform()->SetPosition(at);
    AddQuad(go, "Body", {-0.5f, -0.25f, 0}, {1.5f, 0.75f, 0});
    // At 10 by 10 this quad would swamp the 2 by 1 body, so the expected numbers hold only if
    // hidden nodes are left out of the bounds.
    AddQuad(go, "Glow_Light", {-5, -5, 0}, {5, 5, 0});
    return go->AddComponent<Drawable>();
  }
  // Adds a child whose mesh has four corner vertices and no triangles, which is enough for its
  // bounds. The parent is set without keeping the world pose, so min and max are local to the
  // parent wherever it stands.
  void AddQuad(rt::GameObject* parent, const std::string& name, Vector3 min, Vector3 max) {
    auto* go = rt::GameObject::Create(name);
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    auto mesh = std::make_shared<rt::Mesh>(name);
    mesh->SetVertices({min, {max.x, min.y, 0}, {min.x, max.y, 0}, max});
    go->AddComponent<rt::MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<rt::MeshRenderer>();
  }

  testing_support::EngineHarness harness_;
  std::vector<rt::GameObject*> made_;
};

TEST_F(DrawRectTest, ANewRecordHoldsThePictureInTheSmallestRectOfItsAspect) {
  // The second position shows that minPos and maxPos are local: the same numbers are expected at
  // both places.
  for (const Vector3 at : {Vector3{0, 0, 0}, Vector3{5, 3, 2}}) {
    Drawable* d = Make(at);
    // Max gets no record even when creation is asked for.
    EXPECT_EQ(d->GetNGUIDrawRectInfo(eNGUIRectKind::Max, true), nullptr);
    QmNGUIDrawRectInfo* info = d->GetNGUIDrawRectInfo(eNGUIRectKind::Small, true);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->KindName, "Small");
    // max(2, 1) = 2 on both sides around the centre, wherever the drawable stands.
    ExpectNear(info->minPos, {-0.5f, -0.75f, 0}, "min");
    // The square has side 2 around (0.5, 0.25), so it reaches 1 each way: x from -0.5 to 1.5 and y
    // from -0.75 to 1.25.
    ExpectNear(info->maxPos, {1.5f, 1.25f, 0}, "max");
    // Asking again hands back the same record, so the pointer held here stays good through the
    // changes below.
    EXPECT_EQ(d->GetNGUIDrawRectInfo(eNGUIRectKind::Small, true), info);
    EXPECT_EQ(d->NGUIDrawRectInfoCount(), 1);

    EXPECT_FALSE(d->GetAutoSettingValueByNGUIDrawRect(eNGUIRectKind::Small, false)) << "nothing to take back";
    // With the flag set the call answers true although the values already match, and the
    // multiplier stays 1.
    EXPECT_TRUE(d->GetAutoSettingValueByNGUIDrawRect(eNGUIRectKind::Small, true));
    EXPECT_FLOAT_EQ(info->SizeMultiply, 1.0f);

    info->xRatio = 2;
    // The rect is fitted again after the ratio changes. At 2:1 the smallest rect around a 2 by 1
    // picture is 2 by 1, with nothing added above or below.
    d->SetNGUIDrawRectByBound(eNGUIRectKind::Small);
    ExpectNear(info->minPos, {-0.5f, -0.25f, 0}, "2:1 is the picture itself");
    ExpectNear(info->maxPos, {1.5f, 0.75f, 0}, "2:1 is the picture itself");
    // World corners are the local ones moved by the drawable's position, as its scale is 1 here.
    // Indices 0 and 2 are opposite corners and 4 is the centre.
    const auto& corners = d->GetNGUIDrawRectWorldCorners(eNGUIRectKind::Small);
    ExpectNear(corners[0], at + Vector3{-0.5f, -0.25f, 0}, "bottom left");
    ExpectNear(corners[2], at + Vector3{1.5f, 0.75f, 0}, "top right");
    ExpectNear(corners[4], at + Vector3{0.5f, 0.25f, 0}, "centre");
  }
}

TEST_F(DrawRectTest, CornersSetByHandGiveBackOffsetAndMultiplierSnapped) {
  Drawable* d = Make({0, 0, 0});
  QmNGUIDrawRectInfo* info = d->GetNGUIDrawRectInfo(eNGUIRectKind::Large, true);
  // Half as large, moved right by the half picture height (0.5).
  d->SetNGUIDrawRectByLocalMinMax(eNGUIRectKind::Large, {1.5f, 0.75f, 0}, {-0.5f + 1.0f, -0.25f, 0});
  ExpectNear(info->minPos, {0.5f, -0.25f, 0}, "ordered");
  EXPECT_TRUE(d->GetAutoSettingValueByNGUIDrawRect(eNGUIRectKind::Large, false));
  // The centre moved from x 0.5 to 1.0, and that 0.5 divided by the half height 0.5 gives 1. In y
  // both centres are 0.25, so the offset is 0.
  EXPECT_FLOAT_EQ(info->OffsetRatio.x, 1.0f);
  EXPECT_FLOAT_EQ(info->OffsetRatio.y, 0.0f);
  // The fitted square has side 2 and this one has side 1, hence 0.5.
  EXPECT_FLOAT_EQ(info->SizeMultiply, 0.5f);
  EXPECT_TRUE(d->RemoveNGUIDrawRect(eNGUIRectKind::Large));
  EXPECT_FALSE(d->RemoveNGUIDrawRect(eNGUIRectKind::Large));
  // Without a record there is nothing to read, so even the flag gives false.
  EXPECT_FALSE(d->GetAutoSettingValueByNGUIDrawRect(eNGUIRectKind::Large, true));
}

TEST_F(DrawRectTest, ADrawableIsScaledAndMovedToFillAUiRectangle) {
  Drawable* d = Make({0, 0, 0});
  QmNGUIDrawRectInfo* info = d->GetNGUIDrawRectInfo(eNGUIRectKind::Preview, true);
  info->xRatio = 2;
  d->SetNGUIDrawRectByBound(eNGUIRectKind::Preview);  // the 2 x 1 picture itself
  // The UI corners run bottom left, top left, top right, bottom right. The rectangle is 200 by 100
  // around (200, 100, 7), so the 2 by 1 draw rect needs a scale of 100 on both axes.
  const std::array<Vector3, 4> rect{Vector3{100, 50, 7}, Vector3{100, 150, 7}, Vector3{300, 150, 7},
                                    Vector3{300, 50, 7}};
  struct Case {
    float startScaleX;
    bool saveScaleX;
    float wantX;
  };
  // With saveScaleX a mirrored drawable keeps its negative x scale; without it the scale comes out
  // positive.
  for (const Case& c : {Case{1, true, 100}, Case{-1, true, -100}, Case{-1, false, 100}}) {
    d->GetTransform()->SetLocalScale({c.startScaleX, 1, 1});
    d->SetTransformByNGUIRect(eNGUIRectKind::Preview, rect, c.saveScaleX);
    const Vector3 scale = d->GetTransform()->LocalScale();
    EXPECT_FLOAT_EQ(scale.x, c.wantX);
    EXPECT_FLOAT_EQ(scale.y, 100);
    const auto& corners = d->GetNGUIDrawRectWorldCorners(eNGUIRectKind::Preview);
    // The draw rect's centre is off the drawable's origin, so the position must allow for scale
    // and sign: at scale 100 the centre lies (50, 25) from the origin, which puts the drawable at
    // (150, 75, 7), and at x scale -100 at (250, 75, 7).
    ExpectNear(corners[4], {200, 100, 7}, "the rect's centre sits on the UI rectangle's");
  }
  // A draw rect of no size leaves the drawable at scale 1 where it stands.
  d->SetNGUIDrawRectByLocalMinMax(eNGUIRectKind::Preview, {1, 1, 0}, {1, 1, 0});
  // Read after the last fill, so the drawable still has scale 100 and its moved position; the
  // scale has to drop to 1 while the position stays.
  const Vector3 before = d->GetTransform()->Position();
  d->SetTransformByNGUIRect(eNGUIRectKind::Preview, rect, false);
  ExpectNear(d->GetTransform()->LocalScale(), {1, 1, 1}, "scale");
  ExpectNear(d->GetTransform()->Position(), before, "position");
}

}  // namespace

namespace {

TEST(FieldImageTest, PrioritiesAreFixedAtCreationAndYDepthImagesSortByHeightFirst) {
  testing_support::EngineHarness harness;
  struct Case {
    QmFieldImage::eKind kind;
    float y;
    std::vector<int32_t> priority;
    QmFieldDepthChecker::eLayerKind layer;
  };
  using K = QmFieldImage::eKind;
  using L = QmFieldDepthChecker::eLayerKind;
  // For YDepth the height times -100, without its fraction, comes before the image's own priority:
  // 1.234 gives -123 and -0.5 gives 50, so higher images get smaller numbers. Roof ignores its
  // height of 9, and the unknown kind 42 keeps just the priority and falls to NoSetting.
  const Case cases[] = {
      {K::YDepth, 1.234f, {-123, 7}, L::Image_YDepth},
      {K::YDepth, -0.5f, {50, 7}, L::Image_YDepth},
      {K::Roof, 9.0f, {7}, L::Image_Roof},
      {static_cast<K>(42), 0, {7}, L::NoSetting},
  };
  for (const Case& c : cases) {
    auto* go = rt::GameObject::Create("Image");
    // The priority array is fixed when the image wakes, so position, kind and priority have to be
    // set while it is still inactive.
    go->SetActive(false);
    go->GetTransform()->SetPosition({0, c.y, 0});
    auto* sprite = go->AddComponent<rt::SpriteRenderer>();
    auto* image = go->AddComponent<QmFieldImage>();
    image->ImageKind = c.kind;
    image->ImagePriority = 7;
    image->TintColor = {1, 0.5f, 1, 1};
    go->SetActive(true);
    EXPECT_EQ(image->FinalDepthPriorityArray, c.priority) << static_cast<int>(c.kind);
    EXPECT_EQ(image->GetRoomLayerKind(), c.layer);
    int32_t depth = 40;
    // The depth is passed by reference: the sprite takes 40 and the counter moves on to 41 for
    // whatever is drawn next.
    image->SetSpriteDepth("Field", depth);
    EXPECT_EQ(sprite->SortingOrder(), 40);
    EXPECT_EQ(depth, 41);
    image->SetSpriteVisibleColor(QmFieldDepthChecker::eVisibleColor::Field, {0.5f, 0.5f, 0.5f, 1});
    // The field colour is multiplied by the image's own tint: 0.5 times 0.5 gives 0.25.
    EXPECT_FLOAT_EQ(sprite->Color().g, 0.25f);
    image->SetSpriteVisibleColor(QmFieldDepthChecker::eVisibleColor::InGame, {0, 0, 0, 1});
    EXPECT_FLOAT_EQ(sprite->Color().g, 0.25f) << "only the field tint applies";
    rt::Object::DestroyImmediate(go);
  }
}

TEST_F(DrawRectTest, InAWindowTheRenderersAreClippedAndLightsHiddenUntilTheObjectIsBackOnTheField) {
  auto* go = rt::GameObject::Create("Table");
  made_.push_back(go);
  AddQuad(go, "Body", {0, 0, 0}, {1, 1, 0});
  AddQuad(go, "Lamp_Light", {0, 0, 0}, {1, 1, 0});
  // Added after both quads, so the children are there when it looks for renderers.
  auto* object = go->AddComponent<QmFieldObject>();
  rt::GameObject* body = go->GetTransform()->Find("Body")->GetGameObject();
  rt::GameObject* light = go->GetTransform()->Find("Lamp_Light")->GetGameObject();
  using Spawn = QmFieldDepthChecker::eQmSpawnType;
  object->SetSpawnType(Spawn::Field);
  EXPECT_TRUE(object->GetClippingByNGUIs(false).empty()) << "collected only for a window";
  object->SetSpawnType(Spawn::UI);
  // Going into a window collects the body alone; the light is hidden instead of clipped.
  ASSERT_EQ(object->GetClippingByNGUIs(false).size(), 1u);
  // The test never adds this component, so finding it shows that the switch to UI put it on the
  // body.
  auto* clip = body->GetComponent<QmRendererClippingByNGUI>();
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(object->GetClippingByNGUIs(false)[0], clip);
  EXPECT_TRUE(clip->Enabled());
  EXPECT_EQ(object->GetHideChildByUI(false), (std::vector<rt::GameObject*>{light}));
  EXPECT_FALSE(light->ActiveSelf());
  EXPECT_EQ(light->GetComponent<QmRendererClippingByNGUI>(), nullptr);
  object->SetSpawnType(Spawn::Pool);
  EXPECT_TRUE(clip->Enabled()) << "a pool leaves them as they were";
  EXPECT_FALSE(light->ActiveSelf());
  object->SetSpawnType(Spawn::Field);
  // Back on the field the clipping is only disabled, not removed, which keeps the clip pointer
  // valid.
  EXPECT_FALSE(clip->Enabled());
  EXPECT_TRUE(light->ActiveSelf());
  object->SetSpawnType(Spawn::UI);
  // A second stay in the window uses the clipping already collected, so the body does not get
  // another.
  EXPECT_EQ(object->GetClippingByNGUIs(true).size(), 1u) << "collected once";
}

}  // namespace
