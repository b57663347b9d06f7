// Sprites drawn from their definition's sub-geometry, collider outlines, and the trigger mesh
// collider made from stored triangles.

#include <gtest/gtest.h>

#include <memory>

#include "engine_harness.h"
#include "field/sprites/qm_tk2d_sub_geometry_sprite.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/sprites/sprite_collection.h"

namespace {

using rt::Vector3;

class SubGeometryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    collection_ = std::make_shared<rt::sprites::SpriteCollectionData>("Art");
    rt::sprites::SpriteDefinition fan;
    fan.name = "fan";
    fan.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    fan.uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    fan.indices = {0, 3, 1, 2, 3, 0};
    // A triangle unlike the outer quad in both count and shape, so a sprite that read the main
    // arrays by mistake would show 4 vertices and not 3.
    fan.subPositions = {{0, 0, 0}, {1, 0.5f, 0}, {0.25f, 1, 0}};
    fan.subUvs = {{0, 0}, {1, 0}, {0, 1}};
    fan.subIndices = {0, 1, 2};
    fan.subMaterial = std::make_shared<rt::Material>(nullptr);
    // A copy that lacks only the sub UVs. Its sub positions and indices are still filled, so the
    // missing UVs alone make it count as having no sub-geometry.
    rt::sprites::SpriteDefinition noUvs = fan;
    noUvs.name = "no_uvs";
    noUvs.subUvs.clear();
    collection_->spriteDefinitions = {fan, noUvs};
  }
  void TearDown() override {
    for (rt::GameObject* go : made_) rt::Object::DestroyImmediate(go);
  }
  QmTk2dSubGeometrySprite* Make(const std::string& name) {
    auto* go = rt::GameObject::Create("Sub");
    made_.push_back(go);
    // Inactive until the sprite is set, so that waking already finds the definition.
    go->SetActive(false);
    auto* s = go->AddComponent<QmTk2dSubGeometrySprite>();
    s->SetSprite(collection_, name);
    go->SetActive(true);
    s->Build();
    return s;
  }

  testing_support::EngineHarness harness_;
  std::shared_ptr<rt::sprites::SpriteCollectionData> collection_;
  std::vector<rt::GameObject*> made_;
};

TEST_F(SubGeometryTest, TheSubMeshIsDrawnScaledWithItsOwnMaterial) {
  QmTk2dSubGeometrySprite* s = Make("fan");
  ASSERT_TRUE(s->IsHaveSubGeometry());
  EXPECT_EQ(s->GetNumSubVertices(), 3);
  EXPECT_EQ(s->GetNumSubIndices(), 3);
  const auto& mesh = s->OwnMesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->Triangles(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(s->GetRenderer()->SharedMaterial(), collection_->spriteDefinitions[0].subMaterial);

  // No Build() follows: changing the scale has to refresh the vertices by itself. The x values 1
  // and 0.25 become 2 and 0.5, and y keeps its 0.5.
  s->SetScale({2, 1, 1});
  ASSERT_EQ(mesh->VertexCount(), 3);
  EXPECT_FLOAT_EQ(mesh->Vertices()[1].x, 2.0f);
  EXPECT_FLOAT_EQ(mesh->Vertices()[2].x, 0.5f);
  EXPECT_FLOAT_EQ(mesh->Vertices()[1].y, 0.5f);

  // A definition without sub UVs builds nothing: the mesh stays as it was.
  s->SetSprite("no_uvs");
  EXPECT_FALSE(s->IsHaveSubGeometry());
  // The old triangle stays in the mesh, so a caller who wants nothing drawn has to check
  // IsHaveSubGeometry.
  EXPECT_EQ(mesh->VertexCount(), 3);
  EXPECT_FLOAT_EQ(mesh->Vertices()[1].x, 2.0f);
}

TEST(ColliderIslandTest, ValidityCopiesAndComparison) {
  struct Case {
    bool connected;
    size_t points;
    bool valid;
  };
  // A closed outline needs three points to enclose an area, while an open one is a line and needs
  // two.
  for (const Case& c : {Case{false, 2, true}, Case{true, 2, false}, Case{true, 3, true}, Case{false, 1, false}}) {
    QmTk2dSpriteColliderIsland island;
    island.connected = c.connected;
    island.points.assign(c.points, Vector3{1, 2, 0});
    EXPECT_EQ(island.IsValid(), c.valid) << c.connected << " " << c.points;
  }
  QmTk2dSpriteColliderIsland a;
  a.points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  QmTk2dSpriteColliderIsland b;
  b.CopyFrom(a);
  EXPECT_TRUE(a.CompareTo(b));
  b.connected = false;
  EXPECT_FALSE(a.CompareTo(b)) << "differs only in being closed";
  // Put back so that the moved point is the only difference in the last comparison.
  b.connected = true;
  // The comparison looks at the values of the points and not just at their number. The change also
  // has to stay out of the island it was copied from.
  b.points[2].y = 2;
  EXPECT_FALSE(a.CompareTo(b));
}

TEST(MeshColliderGeneratorTest, StoredTrianglesBecomeATriggerOnABodyWithoutGravity) {
  // There is no fixture here, so the harness is a local and the object has to be destroyed before
  // the function ends.
  testing_support::EngineHarness harness;
  auto* go = rt::GameObject::Create("Art");
  // The collider is made on waking, so the vertices and indices must be in place before the object
  // is switched on.
  go->SetActive(false);
  auto* gen = go->AddComponent<QmTk2dMeshColliderGenerator>();
  gen->colliderVertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  gen->colliderIndicesFwd = {0, 1, 2, 0, 2, 3};
  go->SetActive(true);
  auto* collider = go->GetComponent<rt::MeshCollider>();
  auto* body = go->GetComponent<rt::Rigidbody>();
  ASSERT_NE(collider, nullptr);
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(collider->IsTrigger());
  EXPECT_TRUE(collider->Convex());
  EXPECT_FALSE(body->UseGravity());
  ASSERT_EQ(collider->SharedMesh(), gen->meshColliderMesh);
  EXPECT_EQ(gen->meshColliderMesh->Triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
  // Calling it again must reuse what is there, or each call would add another collider to the
  // object.
  gen->CreateCollider();  // again: the same collider, body and mesh
  EXPECT_EQ(go->GetComponents<rt::MeshCollider>().size(), 1u);
  EXPECT_EQ(collider->SharedMesh(), gen->meshColliderMesh);
  rt::Object::DestroyImmediate(go);
}

}  // namespace
