// What an area shows: its tint on its own sprite and the field colours below it, re-skinning
// with the authored sprite kept, and whether the shown sprite still waits for its material.

#include <gtest/gtest.h>

#include <memory>

#include "engine_harness.h"
#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_color.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/grid/qm_field_zone.h"
#include "field/build/qm_field_world_adapter.h"
#include "field/sprites/qm_tk2d_field_sprite.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/particle_system.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/transform.h"
#include "runtime/sprites/sprite_collection.h"
#include "skeletal/sprites/qm_tk2d_collection_links.h"

namespace {

using rt::Color;

// A one-unit quad of four corners whose indices make two triangles, 0-3-1 and 2-3-0. The tests
// tell sprites apart by name alone, so both floors share this shape.
rt::sprites::SpriteDefinition Sprite(const std::string& name) {
  rt::sprites::SpriteDefinition d;
  d.name = name;
  d.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  d.uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  d.indices = {0, 3, 1, 2, 3, 0};
  return d;
}

// Compares channel by channel within 1e-5, because the expected values are float products of a
// colour and a tint. The label says which step of a test failed, as one test calls this many
// times.
void ExpectColor(Color got, Color want, const char* what) {
  EXPECT_NEAR(got.r, want.r, 1e-5) << what;
  EXPECT_NEAR(got.g, want.g, 1e-5) << what;
  EXPECT_NEAR(got.b, want.b, 1e-5) << what;
  EXPECT_NEAR(got.a, want.a, 1e-5) << what;
}

// Gives each test a collection with the sprites floor_a and floor_b, and an area to show them.
// renderer_ and particles_ point into the child that the last Area() call made, so they are null
// until then and end with that area's object.
class FieldAreaLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    collection_ = std::make_shared<rt::sprites::SpriteCollectionData>("Floors");
    collection_->spriteDefinitions = {Sprite("floor_a"), Sprite("floor_b")};
  }
  void TearDown() override {
    for (rt::GameObject* go : made_) rt::Object::DestroyImmediate(go);
  }
  // A floor area drawn by its own field sprite, tinted (1, 0.5, 1), with a field colour below it
  // on a plain sprite renderer and a particle system, tinted (1, 1, 0).
  QmFieldArea* Area() {
    auto* go = rt::GameObject::Create("Area");
    made_.push_back(go);
    // The object stays inactive until its sprite, child and tints are in place, so the area wakes
    // with its tint already set. The first test relies on this: it expects the tinted sprite
    // straight after Area() returns.
    go->SetActive(false);
    auto* sprite = go->AddComponent<QmTk2dFieldSprite>();
    sprite->DrawKind = QmTk2dFieldSprite::eKind::Default;
    sprite->SetSprite(collection_, "floor_a");
    auto* child = rt::GameObject::Create("Light");
    child->GetTransform()->SetParent(go->GetTransform(), false);
    renderer_ = child->AddComponent<rt::SpriteRenderer>();
    particles_ = child->AddComponent<rt::ParticleSystem>();
    auto* color = child->AddComponent<QmFieldColor>();
    color->TintColor = {1, 1, 0, 1};
    auto* area = go->AddComponent<QmFieldArea>();
    area->TintColor = {1, 0.5f, 1, 1};
    go->SetActive(true);
    // This has to follow SetSprite, since it records the name shown at that moment. The re-skin
    // tests need floor_a recorded here to get it back when they pass an empty name.
    area->SaveDefaultSpriteName();
    return area;
  }

  testing_support::EngineHarness harness_;
  std::shared_ptr<rt::sprites::SpriteCollectionData> collection_;
  std::vector<rt::GameObject*> made_;
  rt::SpriteRenderer* renderer_ = nullptr;
  rt::ParticleSystem* particles_ = nullptr;
};

// The visible colour is multiplied by each tint separately. Grey 0.5 under the area's tint (1,
// 0.5, 1) gives (0.5, 0.25, 0.5) on its own sprite, while the child's tint (1, 1, 0) gives (0.5,
// 0.5, 0) on its renderer and particles. The child does not inherit the area's tint.
TEST_F(FieldAreaLookTest, TheFieldTintReachesTheOwnSpriteAndTheFieldColoursBelow) {
  QmFieldArea* area = Area();
  ASSERT_EQ(area->FieldSprite.Get(), area->GetComponent<QmTk2dFieldSprite>());
  ASSERT_EQ(area->ChildFieldColors().size(), 1u);
  ExpectColor(area->FieldSprite->color(), {1, 0.5f, 1, 1}, "white x tint at creation");

  const Color grey{0.5f, 0.5f, 0.5f, 1};
  area->SetSpriteVisibleColor(QmFieldDepthChecker::eVisibleColor::Field, grey);
  ExpectColor(area->VisibleColor, grey, "stored");
  ExpectColor(area->FieldSprite->color(), {0.5f, 0.25f, 0.5f, 1}, "own sprite");
  // The child hands back the plain grey, not the tinted product, so setting a colour again starts
  // from an untinted value and the tint does not build up.
  ExpectColor(area->ChildFieldColors()[0]->GetSpriteVisibleColor(), grey, "field colour keeps the colour");
  ExpectColor(renderer_->Color(), {0.5f, 0.5f, 0, 1}, "sprite renderer");
  ExpectColor(particles_->StartColor(), {0.5f, 0.5f, 0, 1}, "particles");

  area->SetSpriteVisibleColor(QmFieldDepthChecker::eVisibleColor::InGame, {0, 0, 0, 1});
  ExpectColor(area->VisibleColor, grey, "another kind changes nothing");
  ExpectColor(renderer_->Color(), {0.5f, 0.5f, 0, 1}, "another kind changes nothing");
}

TEST_F(FieldAreaLookTest, AReSkinShowsTheNamedSpriteAndAnEmptyNameTheAuthoredOne) {
  QmFieldArea* area = Area();
  EXPECT_EQ(area->DefaultFieldSpriteName, "floor_a");
  area->SetAreaSprite("floor_b");
  EXPECT_EQ(area->FieldSprite->spriteName(), "floor_b");
  area->SetAreaSprite("");
  EXPECT_EQ(area->FieldSprite->spriteName(), "floor_a");
  // SetColor writes the colour as given, without the area's tint: green stays 0.3, where the tint
  // of 0.5 would make it 0.15. ResetColor likewise ends at plain white and not at the tint.
  area->SetColor({0.2f, 0.3f, 0.4f, 1});
  ExpectColor(area->FieldSprite->color(), {0.2f, 0.3f, 0.4f, 1}, "set");
  area->ResetColor();
  ExpectColor(area->FieldSprite->color(), Color::White(), "reset");

  EXPECT_TRUE(area->IsAreaSpriteLoadingCompleate()) << "a collection that holds its materials";
  SetMaterialLink(*collection_, eQmMaterialLinkType::PathName_EachFile);
  // Entry 0 is floor_a, the sprite shown again since the empty name above. The material is dropped
  // only after the collection is marked as linked, because the wait concerns linked materials.
  collection_->spriteDefinitions[0].materialInst.reset();
  EXPECT_FALSE(area->IsAreaSpriteLoadingCompleate()) << "a linked material not loaded yet";
  // A material made from a null argument is enough to end the wait: what counts is that the
  // definition holds an instance again.
  collection_->spriteDefinitions[0].materialInst = std::make_shared<rt::Material>(nullptr);
  EXPECT_TRUE(area->IsAreaSpriteLoadingCompleate());
}

// The skin contexts re-skin a zone's areas through the field world's view of them.
TEST_F(FieldAreaLookTest, TheContextsViewOfAZoneAreaReSkinsItsSprite) {
  auto* root = rt::GameObject::Create("Field");
  made_.push_back(root);
  // The whole tree is put together under an inactive root, so the manager, the zone and the area
  // wake together with the area already below its zone. That is how the look-up for zone 4 can
  // find it.
  root->SetActive(false);
  root->AddComponent<QmFieldTileMgr>()->RealEndCoord = {10, 10};
  auto* zone = rt::GameObject::Create("Zone");
  zone->GetTransform()->SetParent(root->GetTransform());
  zone->AddComponent<QmFieldZone>()->ZoneID = 4;
  QmFieldArea* area = Area();
  area->Info.Init(eQmFieldAreaKind::Floor, {0, 0}, {4, 4});
  area->GetGameObject()->GetTransform()->SetParent(zone->GetTransform());
  root->SetActive(true);

  QmFieldWorldAdapter world;
  const auto views = world.GetFieldZoneAreas(4);
  ASSERT_EQ(views.size(), 1u);
  // The view holds no sprite of its own. The change is read back from the area itself to show that
  // the call reached it.
  views[0]->SetAreaSprite("floor_b");
  EXPECT_EQ(area->FieldSprite->spriteName(), "floor_b");
  views[0]->SetAreaSprite("");
  EXPECT_EQ(area->FieldSprite->spriteName(), "floor_a") << "an empty name puts the authored sprite back";
  EXPECT_TRUE(views[0]->IsAreaSpriteLoadingCompleate());
  SetMaterialLink(*collection_, eQmMaterialLinkType::PathName_EachFile);
  collection_->spriteDefinitions[0].materialInst.reset();
  EXPECT_FALSE(views[0]->IsAreaSpriteLoadingCompleate()) << "the area's own wait shows through";
}

}  // namespace
