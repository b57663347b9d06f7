// The picture records of field objects: shadow and light pictures go under everything standing,
// a put-on child's stay with the child; sprites, spots, skeletons and particles take consecutive
// orders; draw states pick the pictures shown; tints reach the field colour or the pictures; and
// a field object writes its under, own and over pictures, then its children, in that order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skeletal/skeleton/animation_state.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "engine_harness.h"
#include "field/depth/qm_sorting_order_setting_info.h"
#include "field/grid/qm_field_color.h"
#include "field/objects/qm_field_object.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "foundation/util/qm_game_layers.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/particle_system.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/transform.h"
#include "runtime/sprites/sprite.h"

namespace {

using K = eQmFieldObjectDrawKind;

class FieldSortingInfoTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterGameLayers(); }
  void TearDown() override {
    for (rt::GameObject* go : made_) rt::Object::DestroyImmediate(go);
  }
  rt::GameObject* Node(const char* name, rt::GameObject* parent = nullptr) {
    auto* go = rt::GameObject::Create(name);
    if (parent) go->GetTransform()->SetParent(parent->GetTransform(), false);
    else made_.push_back(go);
    return go;
  }
  rt::sprites::Sprite* SpriteNode(const char* name, rt::GameObject* parent = nullptr) {
    return Node(name, parent)->AddComponent<rt::sprites::Sprite>();
  }
  // An object with one picture node of each list, each drawn by a sprite.
  QmFieldObject* Furnished(const char* name) {
    rt::GameObject* go = Node(name);
    go->SetActive(false);
    auto* object = go->AddComponent<QmFieldObject>();
    object->underDrawObjects.emplace_back(SpriteNode("Under", go)->GetGameObject());
    object->MyDrawObject = SpriteNode("Draw", go)->GetGameObject();
    object->MyFoodEmptyObject = SpriteNode("Empty", go)->GetGameObject();
    object->overDrawObjects.emplace_back(SpriteNode("Over", go)->GetGameObject());
    go->SetActive(true);
    return object;
  }
  static rt::sprites::BaseSprite* SpriteOf(const rt::Ref<rt::GameObject>& node) {
    return node->GetComponent<rt::sprites::BaseSprite>();
  }

  testing_support::EngineHarness harness_;
  std::vector<rt::GameObject*> made_;
};

TEST_F(FieldSortingInfoTest, ShadowAndLightPicturesGoUnderEverythingUnlessPutOnAnother) {
  struct Case {
    const char* what;
    bool shadow, light, child;
    const char* layer;
    const char* wantLayer;
    int wantOrder;
    int advance;
  };
  const Case cases[] = {
      {"plain", false, false, false, "Field", "Field", 10, 1},
      {"shadow on the field", true, false, false, "Field", "Shadow", 0, 0},
      {"shadow on a carpet", true, false, false, "Carpet", "CarpetShadow", 0, 0},
      {"shadow over the field", true, false, false, "FieldOver", "FieldOver", 10, 1},
      {"shadow of a put-on child", true, false, true, "Field", "Field", 10, 1},
      {"light on the field", false, true, false, "Field", "Shadow", 1, 0},
      {"light on a carpet", false, true, false, "Carpet", "Shadow", 1, 0},
      {"light of a put-on child", false, true, true, "Carpet", "Carpet", 10, 1},
      {"light on a flat floor", false, true, false, "FieldFlat", "FieldFlat", 10, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt::sprites::Sprite* sprite = SpriteNode("Picture");
    sprite->isShadowSprite = c.shadow;
    sprite->isLightSprite = c.light;
    QmSortingOrderSettingInfo info(sprite->GetGameObject(), K::AlwaysDraw);
    int32_t depth = 10;
    info.SetSpriteDepth(c.layer, depth, c.child);
    EXPECT_EQ(sprite->SortingLayerName(), c.wantLayer);
    EXPECT_EQ(sprite->SortingOrder(), c.wantOrder);
    EXPECT_EQ(depth, 10 + c.advance);
    // The z mode moves shadows and lights only off the field layer, whatever the carrier.
    sprite->SetSortingLayerName("Default");
    rt::Vector3 z{};
    info.SetSpriteZPos(c.layer, 40, z);
    const bool under = (c.shadow || c.light) && std::string(c.layer) == "Field";
    EXPECT_EQ(sprite->SortingLayerName(), under ? "Shadow" : c.layer);
    EXPECT_EQ(sprite->SortingOrder(), under ? (c.shadow ? 0 : 1) : 40);
  }
}

TEST_F(FieldSortingInfoTest, SpriteSpotSkeletonAndParticlesTakeConsecutiveOrders) {
  rt::sprites::Sprite* sprite = SpriteNode("Seat");
  rt::GameObject* seat = sprite->GetGameObject();
  auto* spot = seat->AddComponent<QmFieldActionCtrl>();  // no one sits: the spot keeps one order
  seat->AddComponent<rt::ParticleSystem>();
  auto* sparkle = seat->AddComponent<rt::ParticleSystemRenderer>();
  QmSortingOrderSettingInfo info(seat, K::Normal);
  ASSERT_TRUE(info.sprite && info.actionCtrl && info.particle);
  EXPECT_FALSE(info.renderer) << "a node with a toolkit sprite is drawn by the sprite";
  int32_t depth = 10;
  info.SetSpriteDepth("Field", depth, false);
  EXPECT_EQ(sprite->SortingOrder(), 10);
  EXPECT_EQ(spot->SortingOrder, 11);
  EXPECT_EQ(sparkle->SortingOrder(), 12);
  EXPECT_EQ(sparkle->SortingLayerName(), "Field");
  EXPECT_EQ(depth, 13);

  rt::GameObject* body = Node("Body");
  body->AddComponent<QmSpine::SkeletonAnimation>();
  auto* bodyMesh = body->GetOrAddComponent<rt::MeshRenderer>();
  body->AddComponent<rt::ParticleSystem>();
  auto* dust = body->AddComponent<rt::ParticleSystemRenderer>();
  QmSortingOrderSettingInfo skeletal(body, K::AlwaysDraw);
  ASSERT_TRUE(skeletal.skelAnim);
  EXPECT_FALSE(skeletal.renderer) << "a skeleton draws its own mesh";
  depth = 20;
  skeletal.SetSpriteDepth("Field", depth, false);
  EXPECT_EQ(bodyMesh->SortingOrder(), 20);
  EXPECT_EQ(dust->SortingOrder(), 21);
  EXPECT_EQ(depth, 22);
  rt::Vector3 z{};
  skeletal.SetSpriteZPos("Carpet", 70, z);
  EXPECT_EQ(bodyMesh->SortingOrder(), 70);
  EXPECT_EQ(bodyMesh->SortingLayerName(), "Carpet");
  EXPECT_EQ(dust->SortingOrder(), 70);
  info.SetSpriteZPos("Carpet", 70, z);
  EXPECT_EQ(sprite->SortingOrder(), 70);
  EXPECT_EQ(sparkle->SortingOrder(), 70);

  // A node drawn by a plain renderer of its own is written like a sprite; a missing node is an
  // empty record that uses no order.
  rt::GameObject* block = Node("Block");
  auto* mesh = block->AddComponent<rt::MeshRenderer>();
  QmSortingOrderSettingInfo plain(block, K::Normal);
  depth = 5;
  plain.SetSpriteDepth("Field", depth, false);
  EXPECT_EQ(mesh->SortingOrder(), 5);
  EXPECT_EQ(depth, 6);
  QmSortingOrderSettingInfo none(nullptr, K::Normal);
  none.SetSpriteDepth("Field", depth, false);
  EXPECT_EQ(depth, 6);
  EXPECT_EQ(none.GetSpriteVisibleColor(), rt::Color::White());
}

TEST_F(FieldSortingInfoTest, ANodeIsShownWhenActiveAndDrawnInTheState) {
  struct Case {
    K mark;
    bool active;
    K state;
    bool shown;
  };
  const Case cases[] = {
      {K::AlwaysDraw, true, K::FoodEmpty, true}, {K::AlwaysDraw, false, K::Normal, false},
      {K::Normal, true, K::Normal, true},        {K::Normal, true, K::FoodEmpty, false},
      {K::FoodEmpty, true, K::FoodEmpty, true},  {K::FoodEmpty, false, K::FoodEmpty, false},
  };
  for (const Case& c : cases) {
    rt::GameObject* node = Node("Picture");
    QmSortingOrderSettingInfo info(node, c.mark);
    info.SetSpriteActive(c.active, c.state);
    EXPECT_EQ(node->ActiveSelf(), c.shown) << static_cast<int>(c.mark) << " " << c.active << " " << static_cast<int>(c.state);
  }
}

TEST_F(FieldSortingInfoTest, ATintGoesToTheFieldColourAloneElseToSpriteAndSkeleton) {
  const rt::Color tint{0.5f, 0.25f, 1, 1};
  rt::sprites::Sprite* sprite = SpriteNode("Picture");
  auto* skeleton = sprite->GetGameObject()->AddComponent<QmSpine::SkeletonAnimation>();
  QmSortingOrderSettingInfo info(sprite->GetGameObject(), K::Normal);
  info.SetSpriteVisibleColor(tint);
  EXPECT_EQ(sprite->color(), tint);
  EXPECT_EQ(skeleton->TintColor, tint);
  EXPECT_EQ(info.GetSpriteVisibleColor(), tint);

  rt::sprites::Sprite* coloured = SpriteNode("Coloured");
  auto* fieldColor = coloured->GetGameObject()->AddComponent<QmFieldColor>();
  fieldColor->TintColor = {1, 1, 1, 0.5f};
  QmSortingOrderSettingInfo withColour(coloured->GetGameObject(), K::Normal);
  withColour.SetSpriteVisibleColor(tint);
  EXPECT_EQ(fieldColor->GetSpriteVisibleColor(), tint);
  EXPECT_EQ(withColour.GetSpriteVisibleColor(), tint);
  // The field colour applies its own tint on top: the record does not write the sprite itself.
  EXPECT_FLOAT_EQ(coloured->color().a, 0.5f);
}

TEST_F(FieldSortingInfoTest, TheFoodEmptyStateShowsItsPictureAndTheAlwaysDrawnOnes) {
  QmFieldObject* plate = Furnished("Plate");
  EXPECT_EQ(plate->CurrentDrawKind(), K::Normal);
  EXPECT_TRUE(plate->MyDrawObject->ActiveSelf());
  EXPECT_FALSE(plate->MyFoodEmptyObject->ActiveSelf()) << "start-up shows the normal state";
  plate->SetCurrentDrawKind(K::FoodEmpty);
  EXPECT_FALSE(plate->MyDrawObject->ActiveSelf());
  EXPECT_TRUE(plate->MyFoodEmptyObject->ActiveSelf());
  EXPECT_TRUE(plate->underDrawObjects[0]->ActiveSelf());
  EXPECT_TRUE(plate->overDrawObjects[0]->ActiveSelf());
  EXPECT_EQ(plate->MyRenderer(), plate->MyFoodEmptyObject->GetComponent<rt::Renderer>());
  plate->SetSpriteActive(false);
  for (const auto& node : {plate->underDrawObjects[0], plate->MyDrawObject, plate->MyFoodEmptyObject,
                           plate->overDrawObjects[0]})
    EXPECT_FALSE(node->ActiveSelf()) << node->Name();
  // A new state while hidden keeps everything hidden.
  plate->SetCurrentDrawKind(K::Normal);
  EXPECT_FALSE(plate->MyDrawObject->ActiveSelf());
  plate->SetSpriteActive(true);
  EXPECT_TRUE(plate->MyDrawObject->ActiveSelf());
  EXPECT_TRUE(plate->IsCheckMyRenderer(plate->overDrawObjects[0].Get()));
  EXPECT_FALSE(plate->IsCheckMyRenderer(plate->GetGameObject()));
}

TEST_F(FieldSortingInfoTest, AnObjectWritesUnderOwnAndOverPicturesThenItsChildren) {
  QmFieldObject* table = Furnished("Table");
  SpriteOf(table->underDrawObjects[0])->isShadowSprite = true;
  table->IsFlatFloor = true;
  table->LastApplyRoomLayerKind = QmFieldDepthChecker::eLayerKind::Furniture_Floor;
  table->PutonAreaKind = eQmPutonAreaKind::Floor;
  table->PutonAreaWidth = 2;
  table->PutonAreaHeight = 2;
  table->CalculateAreaInfo();
  QmFieldObject* vase = Furnished("Vase");
  SpriteOf(vase->underDrawObjects[0])->isShadowSprite = true;
  vase->SetPutonParent(table);

  int32_t depth = 100;
  table->SetSpriteDepth("Field", depth);
  // The table's own order first, then its pictures in the flat layer, where a shadow is a plain
  // picture too (it leaves for the shadow layer only from the field and carpet layers).
  EXPECT_EQ(table->SortingOrderBack(), 100);
  EXPECT_EQ(SpriteOf(table->underDrawObjects[0])->SortingLayerName(), "FieldFlat");
  EXPECT_EQ(SpriteOf(table->underDrawObjects[0])->SortingOrder(), 101);
  EXPECT_EQ(SpriteOf(table->MyDrawObject)->SortingOrder(), 102);
  EXPECT_EQ(SpriteOf(table->MyDrawObject)->SortingLayerName(), "FieldFlat");
  // The hidden food-empty picture keeps its order (103) for when it shows.
  EXPECT_EQ(SpriteOf(table->overDrawObjects[0])->SortingOrder(), 104);
  // The vase on it sorts in the given layer, its shadow with it.
  EXPECT_EQ(vase->SortingOrderBack(), 105);
  EXPECT_EQ(SpriteOf(vase->underDrawObjects[0])->SortingLayerName(), "Field");
  EXPECT_EQ(SpriteOf(vase->underDrawObjects[0])->SortingOrder(), 106);
  EXPECT_EQ(SpriteOf(vase->overDrawObjects[0])->SortingOrder(), 109);
  EXPECT_EQ(vase->SortingOrderFront(), 110);
  EXPECT_EQ(table->SortingOrderFront(), 111);
  EXPECT_EQ(depth, 112);
  EXPECT_EQ(table->MyLastSortingOrder, 112);

  // Not flat, the table's shadow leaves for the shadow layer and takes no order.
  table->IsFlatFloor = false;
  depth = 100;
  table->SetSpriteDepth("Field", depth);
  EXPECT_EQ(SpriteOf(table->underDrawObjects[0])->SortingLayerName(), "Shadow");
  EXPECT_EQ(SpriteOf(table->underDrawObjects[0])->SortingOrder(), 0);
  EXPECT_EQ(SpriteOf(table->MyDrawObject)->SortingOrder(), 101);
  EXPECT_EQ(SpriteOf(table->MyDrawObject)->SortingLayerName(), "Field");
  EXPECT_EQ(depth, 111);

  // Tints multiply the field and in-game colours into every picture; children keep theirs.
  table->SetSpriteVisibleColor(QmFieldDepthChecker::eVisibleColor::Field, {0.5f, 1, 1, 1});
  table->SetSpriteVisibleColor(QmFieldDepthChecker::eVisibleColor::InGame, {1, 0.5f, 1, 1});
  for (const auto& node : {table->underDrawObjects[0], table->MyDrawObject, table->overDrawObjects[0]})
    EXPECT_EQ(SpriteOf(node)->color(), (rt::Color{0.5f, 0.5f, 1, 1})) << node->Name();
  EXPECT_EQ(SpriteOf(vase->MyDrawObject)->color(), rt::Color::White());
}

}  // namespace
