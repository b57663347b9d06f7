// Field sprites: tiled, single and sliced geometry from four corners, the shared-mesh keys and
// caches, and the corner and scale rules.

#include <gtest/gtest.h>

#include <memory>

#include "engine_harness.h"
#include "field/sprites/qm_tk2d_collection_mgr.h"
#include "field/sprites/qm_tk2d_field_sprite.h"
#include "field/sprites/qm_tk2d_mesh_info.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/sprites/sprite_collection.h"

namespace {

using rt::Vector2;
using rt::Vector3;
using SpriteKind = QmTk2dFieldSprite::eKind;

// One unit-sized sprite with the texture's corners (0, 0) .. (1, 1).
rt::sprites::SpriteDefinition UnitSprite(const std::string& name) {
  // The corners run bottom left, bottom right, top left, top right, and the indices make two
  // triangles of them. Positions and UVs have the same numbers, so a UV of 0.5 in a test reads as
  // half the sprite.
  rt::sprites::SpriteDefinition d;
  d.name = name;
  d.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  d.uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  d.indices = {0, 3, 1, 2, 3, 0};
  // Centre and size, not minimum and maximum. The untrimmed bounds are the same, as if no empty
  // margin had been cut off.
  d.boundsData = {Vector3{0.5f, 0.5f, 0}, Vector3{1, 1, 0}};
  d.untrimmedBoundsData = d.boundsData;
  return d;
}

TEST(CommonMeshKeyTest, TextFormAndSharingByOneDecimal) {
  EXPECT_EQ(CommonMeshKey(false, 2, 3, {}, false).ToString(), "False-2-3-(0.0, 0.0, 0.0, 0.0)-False");
  EXPECT_EQ(CommonMeshKey(true, 1, 4, {0.1f, 0.2f, 0.3f, 0.4f}, true).ToString(), "True-1-4-(0.1, 0.2, 0.3, 0.4)-True");
  const auto& eq = CommonMeshKey_EqualityComparer::Instance;
  struct Case {
    float a, b;
    bool shared;
  };
  for (const Case& c : {Case{0.12f, 0.14f, true}, Case{0.1f, 0.2f, false}, Case{0.1f, 0.1f, true}}) {
    const CommonMeshKey x(false, 2, 2, {c.a, 0.1f, 0.1f, 0.1f}, false), y(false, 2, 2, {c.b, 0.1f, 0.1f, 0.1f}, false);
    EXPECT_EQ(eq(x, y), c.shared) << c.a << " " << c.b;
    if (c.shared) {
      // Equal keys must also hash alike, or a lookup would miss the mesh that is there. Nothing is
      // asked of unequal keys, since they may collide.
      EXPECT_EQ(eq(x), eq(y));
    }
  }
  EXPECT_FALSE(eq(CommonMeshKey(false, 2, 2, {}, false), CommonMeshKey(true, 2, 2, {}, false)));
}

TEST(FieldSpriteGeometryTest, TiledRowsCutTheLastTileAndNeverSqueezeIt) {
  const auto def = UnitSprite("floor");
  // Here the width runs from P0 to P1 and the height from P0 to P2.
  const QmTk2dFieldSprite::Corners quad{Vector3{0, 0, 0}, Vector3{2.5f, 0, 0}, Vector3{0, 1, 0}, Vector3{2.5f, 1, 0}};
  std::vector<Vector3> positions;
  std::vector<Vector2> uvs;
  std::vector<int> indices;
  int vertices = 0, indexCount = 0;
  // 2.5 tiles round up to 3 columns and 1 row. Three tiles of 4 vertices and 6 indices give 12 and
  // 18.
  QmTk2dFieldSprite::GetCustomSpriteGeomDesc(2.5f, 1, vertices, indexCount);
  EXPECT_EQ(vertices, 12);
  EXPECT_EQ(indexCount, 18);
  QmTk2dFieldSprite::SetCustomRectSpriteGeom(quad, 2.5f, 1, {1, 1, 1}, positions, uvs, def);
  // Must get the same tile counts as the geometry call, as the indices are worked out from the
  // counts and not from the positions.
  QmTk2dFieldSprite::SetCustomSpriteIndices(indices, 0, 0, 2.5f, 1);
  ASSERT_EQ(positions.size(), 12u);
  // The edge is 2.5 long for 2.5 tiles, so a full tile takes 1 unit. Each tile has its own four
  // vertices: the third begins at 8 and its right corner is 9.
  EXPECT_FLOAT_EQ(positions[1].x - positions[0].x, 1.0f);
  EXPECT_FLOAT_EQ(positions[9].x - positions[8].x, 0.5f);  // the third column is half as wide
  EXPECT_FLOAT_EQ(positions[9].x, 2.5f);
  EXPECT_FLOAT_EQ(uvs[9].x, 0.5f);  // and shows the first half of the sprite
  EXPECT_FLOAT_EQ(uvs[8].x, 0.0f);
  // One sprite's index pattern, moved on by 4 for each tile.
  EXPECT_EQ(indices, (std::vector<int>{0, 3, 1, 2, 3, 0, 4, 7, 5, 6, 7, 4, 8, 11, 9, 10, 11, 8}));

  // Shorter than one sprite: one tile over the whole edge with half the sprite.
  QmTk2dFieldSprite::SetCustomRectSpriteGeom(quad, 0.5f, 1, {1, 1, 1}, positions, uvs, def);
  EXPECT_FLOAT_EQ(positions[1].x, 2.5f);
  EXPECT_FLOAT_EQ(uvs[1].x, 0.5f);
  // A horizontal flip starts the texture at its right edge.
  QmTk2dFieldSprite::SetCustomRectSpriteGeom(quad, 1, 1, {-1, 1, 1}, positions, uvs, def);
  EXPECT_FLOAT_EQ(uvs[0].x, 1.0f);
  EXPECT_FLOAT_EQ(uvs[3].x, 0.0f);
}

TEST(FieldSpriteGeometryTest, SlicedBordersKeepTheirSizeAndShortEdgesMeetInTheMiddle) {
  const auto def = UnitSprite("frame");
  // Unlike the tiled case, P1 lies above P0 and P2 to its right, so the horizontal borders run
  // along P0 to P2.
  const QmTk2dFieldSprite::Corners quad{Vector3{0, 0, 0}, Vector3{0, 4, 0}, Vector3{4, 0, 0}, Vector3{4, 4, 0}};
  std::vector<Vector3> positions;
  std::vector<Vector2> uvs;
  QmTk2dFieldSprite::SetCustomSlicedSpriteGeom(quad, {0.25f, 0.25f, 0.5f, 0.5f}, {1, 1, 1}, positions, uvs, def);
  // A grid of 4 by 4 points, numbered row by row from the bottom: point 5 is the second in the
  // second row.
  ASSERT_EQ(positions.size(), 16u);
  EXPECT_FLOAT_EQ(positions[1].x, 0.25f);  // left border along P0 -> P2: a quarter of the sprite
  // The right border is a quarter too, measured back from the far edge: 4 - 0.25.
  EXPECT_FLOAT_EQ(positions[2].x, 3.75f);
  EXPECT_FLOAT_EQ(positions[4].y, 0.5f);   // bottom border along P0 -> P1
  EXPECT_FLOAT_EQ(positions[5].x, 0.25f);  // inner corner where the two border lines meet
  EXPECT_FLOAT_EQ(positions[5].y, 0.5f);
  // The UV stops at the border's share of the sprite, so the border is drawn unstretched and only
  // the middle takes up the extra length.
  EXPECT_FLOAT_EQ(uvs[5].x, 0.25f);
  EXPECT_FLOAT_EQ(uvs[5].y, 0.5f);

  // The borders ask for 0.8 + 0.8 = 1.6 of an edge 1 long. Both cuts go to the middle, since
  // otherwise the second would lie before the first and the strip would fold over.
  const auto& split = QmTk2dFieldSprite::SplitPosWidthBoarder({0, 0, 0}, {1, 0, 0}, 0.8f, 0.8f);
  EXPECT_FLOAT_EQ(split[1].x, 0.5f);
  EXPECT_FLOAT_EQ(split[2].x, 0.5f);

  std::vector<int> indices;
  QmTk2dFieldSprite::SetCustomSlicedSpriteIndices(indices, true);
  // Nine cells of 6 indices are 54. With true the middle cell is left out, which gives 48.
  EXPECT_EQ(indices.size(), 48u);
  QmTk2dFieldSprite::SetCustomSlicedSpriteIndices(indices, false);
  EXPECT_EQ(indices.size(), 54u);
  // The middle cell comes last and uses the four inner points 5, 6, 9 and 10.
  EXPECT_EQ(std::vector<int>(indices.end() - 6, indices.end()), (std::vector<int>{5, 9, 6, 6, 9, 10}));

  Vector3 onA, onB;
  // The lines are parallel, so no single pair of points is the closest.
  EXPECT_FALSE(QmTk2dFieldSprite::ClosestPointsOnTwoLines(onA, onB, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}));
  Vector3 hit;
  // Each line is a point and a direction. The first is the x axis and the second runs up through x
  // = 2, so they meet at (2, 0, 0).
  EXPECT_TRUE(QmTk2dFieldSprite::LineLineIntersection(hit, {0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {0, 1, 0}));
  EXPECT_FLOAT_EQ(hit.x, 2.0f);
  // The second line lies one unit away in z and passes the first without touching it.
  EXPECT_FALSE(QmTk2dFieldSprite::LineLineIntersection(hit, {0, 0, 0}, {1, 0, 0}, {0, 1, 1}, {0, 1, 0}));
}

class FieldSpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    collection_ = std::make_shared<rt::sprites::SpriteCollectionData>("FieldSprites");
    collection_->spriteDefinitions = {UnitSprite("floor_a"), UnitSprite("floor_b")};
  }
  QmTk2dFieldSprite* Make(SpriteKind kind, const std::string& sprite, int width, int height) {
    auto* go = rt::GameObject::Create("Sprite");
    // Inactive while the fields are filled in, so the sprite wakes with its kind, footprint,
    // corners and collection in place.
    go->SetActive(false);
    auto* s = go->AddComponent<QmTk2dFieldSprite>();
    s->DrawKind = kind;
    s->PlaceWidth = width;
    s->PlaceHeight = height;
    // The corners are 2 by 1 whatever footprint is asked for. Two sprites with different
    // footprints therefore differ in their key and not in their corners.
    s->RectPoints = {Vector3{0, 0, 0}, Vector3{2, 0, 0}, Vector3{0, 1, 0}, Vector3{2, 1, 0}};
    s->SetSprite(collection_, sprite);
    go->SetActive(true);
    s->Build();
    made_.push_back(go);
    return s;
  }
  void TearDown() override {
    for (auto* go : made_) rt::Object::DestroyImmediate(go);
  }
  testing_support::EngineHarness harness_;
  std::shared_ptr<rt::sprites::SpriteCollectionData> collection_;
  std::vector<rt::GameObject*> made_;
};

TEST_F(FieldSpriteTest, SpritesOfOneFootprintShareTheFirstOnesMesh) {
  QmTk2dFieldSprite* a = Make(SpriteKind::CommonRect, "floor_a", 2, 1);
  // Another sprite on the same footprint: the sprite is no part of what decides the sharing.
  QmTk2dFieldSprite* b = Make(SpriteKind::CommonRect, "floor_b", 2, 1);
  QmTk2dFieldSprite* other = Make(SpriteKind::CommonRect, "floor_a", 1, 1);
  ASSERT_NE(a->GetMeshFilter()->SharedMesh(), nullptr);
  EXPECT_EQ(a->GetMeshFilter()->SharedMesh(), b->GetMeshFilter()->SharedMesh());
  EXPECT_NE(a->GetMeshFilter()->SharedMesh(), other->GetMeshFilter()->SharedMesh());
  // Three sprites but two footprints, 2 by 1 and 1 by 1.
  EXPECT_EQ(QmTk2dFieldSprite::CommonRectMeshCount(), 2u);
  EXPECT_EQ(a->GetMeshFilter()->SharedMesh()->VertexCount(), 4);

  // Tinted through a property block, not the shared vertex colours.
  b->SetColor({1, 0, 0, 1});
  EXPECT_TRUE(b->GetRenderer()->HasPropertyBlock());
  EXPECT_FALSE(a->GetRenderer()->HasPropertyBlock());
  // A colour written into the mesh would tint each sprite that shows it, so the shared mesh must
  // stay without colours.
  EXPECT_TRUE(a->GetMeshFilter()->SharedMesh()->Colors32().empty());

  // Nothing drawn without a footprint; destroying every shared mesh makes it again on the next build.
  QmTk2dFieldSprite* none = Make(SpriteKind::CommonRect, "floor_a", 0, 1);
  // A width of 0 leaves the filter empty and adds no entry to the cache.
  EXPECT_EQ(none->GetMeshFilter()->SharedMesh(), nullptr);
  QmTk2dFieldSprite::DestroyAllCommonRectMeshInfo();
  EXPECT_EQ(QmTk2dFieldSprite::CommonRectMeshCount(), 0u);
  a->Build();
  EXPECT_NE(a->GetMeshFilter()->SharedMesh(), nullptr);
  // Only this sprite was built again, so only its footprint is back in the cache.
  EXPECT_EQ(QmTk2dFieldSprite::CommonRectMeshCount(), 1u);
}

// A sprite showing a shared mesh makes none of its own; it still rebuilds when given another
// sprite after waking, and makes its own mesh once it turns to a kind that draws one.
TEST_F(FieldSpriteTest, SharedMeshSpritesOwnNoMeshUntilTheyDrawTheirOwn) {
  QmTk2dFieldSprite* a = Make(SpriteKind::CommonRect, "floor_a", 2, 1);
  // OwnMesh stays null while the sprite shows a mesh from the cache. That is how the two cases are
  // told apart.
  EXPECT_EQ(a->OwnMesh(), nullptr);
  const auto shared = a->GetMeshFilter()->SharedMesh();
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(a->GetGameObject()->GetComponents<rt::MeshFilter>().size(), 1u);
  EXPECT_EQ(a->GetGameObject()->GetComponents<rt::MeshRenderer>().size(), 1u);

  // Re-skinned after waking: the build runs again and keeps the footprint's mesh.
  QmTk2dFieldSprite::DestroyAllCommonRectMeshInfo();
  // No Build() follows, so the new mesh below shows that SetSprite built by itself. The cache was
  // emptied first because the old mesh would otherwise be found under the same footprint and
  // nothing would show.
  ASSERT_TRUE(a->SetSprite(collection_, "floor_b"));
  EXPECT_EQ(a->CurrentSprite()->name, "floor_b");
  ASSERT_NE(a->GetMeshFilter()->SharedMesh(), nullptr);
  EXPECT_NE(a->GetMeshFilter()->SharedMesh(), shared);  // made again under its key
  EXPECT_EQ(a->OwnMesh(), nullptr);

  // Turned into a kind with its own geometry: its own mesh is made and shown, the shared one
  // is left as it was.
  const auto before = a->GetMeshFilter()->SharedMesh();
  // Taken before the change of kind: if the sprite wrote its own geometry into the mesh it was
  // showing, this count would change for every sprite sharing it.
  const int sharedVertices = before->VertexCount();
  a->DrawKind = SpriteKind::UVTiled;
  a->Build();
  ASSERT_NE(a->OwnMesh(), nullptr);
  EXPECT_EQ(a->GetMeshFilter()->SharedMesh(), a->OwnMesh());
  // Corners 2 units wide with a sprite of 1 unit make two tiles of 4 vertices.
  EXPECT_EQ(a->OwnMesh()->VertexCount(), 8);
  EXPECT_EQ(before->VertexCount(), sharedVertices);

  // A filter and a box already on the object are taken, not doubled.
  auto* go = rt::GameObject::Create("Prepared");
  made_.push_back(go);
  go->SetActive(false);
  auto* filter = go->AddComponent<rt::MeshFilter>();
  auto* box = go->AddComponent<rt::BoxCollider>();
  auto* s = go->AddComponent<QmTk2dFieldSprite>();
  s->DrawKind = SpriteKind::CommonRect;
  // Waking is the moment when the sprite looks for a filter and a box, so both must be on the
  // object by now.
  go->SetActive(true);
  EXPECT_EQ(s->GetMeshFilter(), filter);
  EXPECT_EQ(s->boxCollider, box);
  EXPECT_EQ(go->GetComponents<rt::MeshFilter>().size(), 1u);
}

TEST_F(FieldSpriteTest, SlicedSpritesShareByKeyAndTiledOnesOwnTheirMesh) {
  QmTk2dFieldSprite* a = Make(SpriteKind::CommonSliced, "floor_a", 2, 2);
  a->Boarder = {0.12f, 0.1f, 0.1f, 0.1f};
  // Make() has already built once with the default border. The mesh is chosen by key during a
  // build, so a new border shows only after another one.
  a->Build();
  QmTk2dFieldSprite* b = Make(SpriteKind::CommonSliced, "floor_a", 2, 2);
  b->Boarder = {0.14f, 0.1f, 0.1f, 0.1f};
  b->Build();
  QmTk2dFieldSprite* c = Make(SpriteKind::CommonSliced, "floor_a", 2, 2);
  c->Boarder = {0.2f, 0.1f, 0.1f, 0.1f};
  c->Build();
  // Because 0.12 and 0.14 make the same key, the second sprite gets the first one's mesh, border
  // of 0.12 included.
  EXPECT_EQ(a->GetMeshFilter()->SharedMesh(), b->GetMeshFilter()->SharedMesh());
  EXPECT_NE(a->GetMeshFilter()->SharedMesh(), c->GetMeshFilter()->SharedMesh());
  EXPECT_EQ(a->GetMeshFilter()->SharedMesh()->VertexCount(), 16);

  QmTk2dFieldSprite* tiled = Make(SpriteKind::UVTiled, "floor_a", 0, 0);
  EXPECT_FLOAT_EQ(tiled->TileCountX, 2.0f);
  EXPECT_EQ(tiled->GetMeshFilter()->SharedMesh(), tiled->OwnMesh());
  EXPECT_EQ(tiled->OwnMesh()->VertexCount(), 8);
  // Not the number of vertices in the mesh, which is 8 here, so the two cannot stand in for each
  // other.
  EXPECT_EQ(tiled->GetCurrentVertexCount(), 16);
  tiled->SetUVScale({0, -2});
  // Zero and negative scales are raised to 0.01, so the scale never reaches zero.
  EXPECT_FLOAT_EQ(tiled->UVScale().x, 0.01f);
  EXPECT_FLOAT_EQ(tiled->UVScale().y, 0.01f);
  tiled->SetHFlip(-3);
  // Only the sign is used: -3 becomes -1, and 0 counts as not flipped.
  EXPECT_FLOAT_EQ(tiled->FlipScale.x, -1.0f);
  tiled->SetHFlip(0);
  EXPECT_FLOAT_EQ(tiled->FlipScale.x, 1.0f);
}

TEST_F(FieldSpriteTest, CornersWithoutAnAreaMirrorThroughTheirCentre) {
  QmTk2dFieldSprite* s = Make(SpriteKind::Default, "floor_a", 0, 0);
  const QmTk2dFieldSprite::Corners given{Vector3{0, 0, 0}, Vector3{2, 0, 0}, Vector3{0, 2, 0}, Vector3{2, 2, 0}};
  // Each corner is replaced by the centre minus the corner, so afterwards the corners are relative
  // to the centre and on the opposite side.
  s->SetSpriteInfo(given, {1, 1}, false, false);
  EXPECT_FLOAT_EQ(s->RectPoints[0].x, 1.0f);  // centre (1, 1) minus (0, 0)
  EXPECT_FLOAT_EQ(s->RectPoints[1].x, -1.0f);
  // The corners now lie around (0, 0), so the second pass gives 0 - 1 = -1 for the first one. The
  // mirroring is undone, but the values stay relative to the centre.
  s->ChangeTileDrawOption();  // once more through the centre: back where they were
  EXPECT_FLOAT_EQ(s->RectPoints[0].x, -1.0f);
  EXPECT_FLOAT_EQ(s->RectPoints[1].x, 1.0f);

  // Set before the corners are handed over, because SetFlatTileInfo applies the option while it
  // stores them.
  s->TileDrawOption = QmTk2dFieldSprite::eTileDrawOption::RightTop;
  s->SetFlatTileInfo(false, given, {1, 1}, 1, 1);
  // A floor: P2 the leftmost, P1 the rightmost, P0 the lowest, P3 the highest; RightTop turns it.
  EXPECT_EQ(s->OrignRectPoints[0].y, 0.0f);
  // OrignRectPoints keeps the corners before the turn and RectPoints those after it. Corner 0
  // takes the place of corner 3, the opposite one.
  EXPECT_EQ(s->RectPoints[0].x, s->OrignRectPoints[3].x);
  EXPECT_EQ(s->RectPoints[0].y, s->OrignRectPoints[3].y);
}

TEST_F(FieldSpriteTest, ReshapingGrowsTheSizeByTheCornerMovesAndMovesToTheNewMinimum) {
  // With this texel size 100 texels are 1 unit, which turns the corner moves below into sizes.
  collection_->spriteDefinitions[0].texelSize = {0.01f, 0.01f};
  struct Case {
    const char* name;
    Vector2 dimensions;
    Vector3 scale, deltaMin, deltaMax;
    Vector2 want;
    Vector3 moved;
  };
  // In "grows" the width gains 0.3 + 0.2 = 0.5 units, or 50 texels. In "scaled" a texel is 0.02
  // units wide, so 1 unit adds 50. In "collapses" 1 - 0.9995 units leave 0.05 texels, under the
  // limit of 0.1. In "no size" the width stays 0 whatever the move, while the height gains 10.
  const Case cases[] = {
      {"grows", {100, 50}, {1, 1, 1}, {-0.2f, 0, 0}, {0.3f, 0.5f, 0}, {150, 100}, {-0.2f, 0, 0}},
      {"scaled", {100, 100}, {2, 2, 1}, {0, 0, 0}, {1, 0, 0}, {150, 100}, {0, 0, 0}},
      // Below a tenth of a texel the axis keeps its size and does not move.
      {"collapses", {100, 100}, {1, 1, 1}, {0.5f, 0, 0}, {-0.4995f, 0, 0}, {100, 100}, {0, 0, 0}},
      {"no size", {0, 10}, {1, 1, 1}, {0, 0, 0}, {0.5f, 0.1f, 0}, {0, 20}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    // A new sprite for each case, so the position read below is the move of this case alone.
    QmTk2dFieldSprite* s = Make(SpriteKind::Default, "floor_a", 0, 0);
    s->SetScale(c.scale);
    s->dimensions = c.dimensions;
    s->ReshapeBounds(c.deltaMin, c.deltaMax);
    EXPECT_NEAR(s->dimensions.x, c.want.x, 1e-3) << c.name;
    EXPECT_NEAR(s->dimensions.y, c.want.y, 1e-3) << c.name;
    const Vector3 at = s->GetTransform()->Position();
    EXPECT_NEAR(at.x, c.moved.x, 1e-5) << c.name;
    EXPECT_NEAR(at.y, c.moved.y, 1e-5) << c.name;
  }
}

TEST_F(FieldSpriteTest, TheCollectionRegistryKeepsTheFirstLiveCollectionOfANameAndDropsSharedMeshes) {
  auto other = std::make_shared<rt::sprites::SpriteCollectionData>("FieldSprites");
  QmTk2dCollectionMgr::Register(collection_.get());
  // Same name while the first collection is alive, so this call changes nothing.
  QmTk2dCollectionMgr::Register(other.get());
  ASSERT_EQ(QmTk2dCollectionMgr::RegisterDic().size(), 1u);
  EXPECT_EQ(QmTk2dCollectionMgr::RegisterDic().at("FieldSprites").Get(), collection_.get());
  // Removal compares the collection itself and not just its name, or the second one could throw
  // out the first.
  QmTk2dCollectionMgr::UnRegister(other.get());  // not the registered one
  EXPECT_EQ(QmTk2dCollectionMgr::RegisterDic().size(), 1u);

  // Put there by hand so that there is a mesh to drop. The collection is still registered, which
  // is how DestroyAllCommonMesh finds it.
  collection_->spriteDefinitions[0].meshInfo = QmTk2dMeshInfo::CreateMeshInfo(collection_->spriteDefinitions[0]);
  QmTk2dFieldSprite* shared = Make(SpriteKind::CommonRect, "floor_a", 2, 1);
  const size_t fieldMeshes = QmTk2dFieldSprite::CommonRectMeshCount();
  QmTk2dCollectionMgr::DestroyAllCommonMesh();
  EXPECT_EQ(collection_->spriteDefinitions[0].meshInfo, nullptr);
  EXPECT_EQ(QmTk2dFieldSprite::CommonRectMeshCount(), fieldMeshes) << "field sprite caches stay";
  EXPECT_NE(shared, nullptr);

  QmTk2dCollectionMgr::UnRegister(collection_.get());
  EXPECT_TRUE(QmTk2dCollectionMgr::RegisterDic().empty());
  auto gone = std::make_shared<rt::sprites::SpriteCollectionData>("FieldSprites");
  QmTk2dCollectionMgr::Register(gone.get());
  // Destroyed without being unregistered: the entry for the name remains but no longer leads to a
  // live collection.
  gone.reset();
  QmTk2dCollectionMgr::Register(other.get());  // the first one is gone: the name moves on
  EXPECT_EQ(QmTk2dCollectionMgr::RegisterDic().at("FieldSprites").Get(), other.get());
  QmTk2dCollectionMgr::UnRegisterAll();
  EXPECT_TRUE(QmTk2dCollectionMgr::RegisterDic().empty());
}

}  // namespace
