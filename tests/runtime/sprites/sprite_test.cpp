#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/engine/physics/collider.h"
#include "runtime/engine/physics/collider_2d.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/sprites/sprite.h"
#include "sprite_fixture.h"

namespace sprite_test {
namespace {

using rt::sprites::SlicedSprite;
using rt::sprites::Sprite;
using rt::sprites::TiledSprite;
using testing::ElementsAre;

// A quad sprite that writes down every hook the toolkit runs.
class CountingSprite : public rt::Cloneable<CountingSprite, Sprite> {
 public:
  std::vector<std::string> calls;
  void Build() override {
    calls.push_back("Build");
    Sprite::Build();
  }
  void UpdateGeometry() override {
    calls.push_back("UpdateGeometry");
    Sprite::UpdateGeometry();
  }
  void UpdateVertices() override {
    calls.push_back("UpdateVertices");
    Sprite::UpdateVertices();
  }
  void UpdateColors() override {
    calls.push_back("UpdateColors");
    Sprite::UpdateColors();
  }
  void UpdateMaterial() override {
    calls.push_back("UpdateMaterial");
    Sprite::UpdateMaterial();
  }
  void UpdateCollider() override {
    calls.push_back("UpdateCollider");
    Sprite::UpdateCollider();
  }
  void CreateCollider() override {
    calls.push_back("CreateCollider");
    Sprite::CreateCollider();
  }
};

TEST_F(SpriteTest, HooksRunOnEverySpriteColourAndScaleChange) {
  auto* s = Make<CountingSprite>("s", "green");
  EXPECT_THAT(s->calls, ElementsAre("Build", "UpdateMaterial", "CreateCollider", "UpdateCollider"));
  s->calls.clear();

  s->SetColor({1, 0, 0, 0.5f});
  EXPECT_THAT(s->calls, ElementsAre("UpdateColors"));
  s->SetColor({1, 0, 0, 0.5f});  // no change, no hook
  EXPECT_THAT(s->calls, ElementsAre("UpdateColors"));
  s->calls.clear();

  s->SetScale({2, 3, 1});
  EXPECT_THAT(s->calls, ElementsAre("UpdateGeometry", "UpdateVertices", "UpdateCollider"));
  s->calls.clear();

  s->SetFlipX(true);
  EXPECT_THAT(s->calls, ElementsAre("UpdateGeometry", "UpdateVertices", "UpdateCollider"));
  s->calls.clear();

  ASSERT_TRUE(s->SetSprite("red"));
  EXPECT_THAT(s->calls, ElementsAre("Build", "UpdateMaterial", "CreateCollider", "UpdateCollider"));
  s->calls.clear();
  s->SetRenderLayer(2);
  EXPECT_THAT(s->calls, ElementsAre("UpdateVertices"));
}

TEST_F(SpriteTest, QuadMeshFollowsScaleFlipAndColour) {
  auto* s = Make<Sprite>("s", "red");
  const auto& mesh = s->OwnMesh();
  ASSERT_EQ(s->GetMeshFilter()->SharedMesh(), mesh);
  // 64 x 32 texels at 100 a unit, anchored in the middle.
  EXPECT_THAT(mesh->Vertices(), ElementsAre(rt::Vector3(-0.32f, -0.16f, 0), rt::Vector3(0.32f, -0.16f, 0),
                                            rt::Vector3(-0.32f, 0.16f, 0), rt::Vector3(0.32f, 0.16f, 0)));
  EXPECT_EQ(mesh->Triangles().size(), 6u);
  s->SetScale({2, 1, 1});
  s->SetFlipY(true);
  EXPECT_FLOAT_EQ(mesh->Vertices()[3].x, 0.64f);
  EXPECT_FLOAT_EQ(mesh->Vertices()[3].y, -0.16f);
  s->SetColor({1, 0.5f, 0, 0.5f});
  EXPECT_EQ(mesh->Colors32()[2], rt::Color32(255, 127, 0, 127));
  // The renderer draws with the collection's material (its texture is the packed one).
  ASSERT_TRUE(s->GetRenderer()->SharedMaterial());
  EXPECT_EQ(s->GetRenderer()->SharedMaterial(), collection->spriteDefinitions[0].material);
  EXPECT_TRUE(s->GetRenderer()->SharedMaterial()->MainTexture());
}

TEST_F(SpriteTest, PremultipliedCollectionsPremultiplyVertexColours) {
  collection->premultipliedAlpha = true;
  auto* s = Make<Sprite>("s", "red");
  s->SetColor({1, 1, 1, 0.5f});
  EXPECT_EQ(s->OwnMesh()->Colors32()[0], rt::Color32(127, 127, 127, 127));
}

TEST_F(SpriteTest, TrimmedSpriteKeepsItsPlaceInTheUntrimmedImage) {
  auto* s = Make<Sprite>("s", "green");
  // 32 x 32 image, 4 transparent texels around: the quad covers 24 x 24.
  const rt::Bounds b = s->GetBounds();
  EXPECT_NEAR(b.Size().x, 0.24f, 1e-6);
  const rt::Bounds u = s->GetUntrimmedBounds();
  EXPECT_NEAR(u.Size().x, 0.32f, 1e-6);
  EXPECT_NEAR(u.center.x, 0, 1e-6);
  EXPECT_EQ(s->GetCurrentVertexCount(), 4);
}

TEST_F(SpriteTest, SetSpriteFallsBackAndKeepsTheSpriteWhenNothingMatches) {
  auto* s = Make<Sprite>("s", "red");
  EXPECT_TRUE(s->SetSprite(collection, "no such sprite", "blue"));
  EXPECT_EQ(s->CurrentSprite()->name, "blue");
  EXPECT_FALSE(s->SetSprite(collection, "missing", "also missing"));
  EXPECT_EQ(s->CurrentSprite()->name, "blue");
  EXPECT_FALSE(s->SetSprite("missing"));
  EXPECT_EQ(s->CurrentSprite()->name, "blue");
  // An id outside the collection becomes the first sprite.
  s->SetSpriteId(999);
  EXPECT_EQ(s->spriteId(), 0);
}

TEST_F(SpriteTest, BoxCollidersComeFromTheDefinition) {
  auto* s3 = Make<Sprite>("three", "red");
  ASSERT_TRUE(s3->boxCollider);
  EXPECT_EQ(s3->GetGameObject()->GetComponent<rt::BoxCollider>(), s3->boxCollider);
  EXPECT_NEAR(s3->boxCollider->Size().x, 0.64f, 1e-6);
  EXPECT_NEAR(s3->boxCollider->Size().y, 0.32f, 1e-6);
  s3->SetScale({-2, 1, 1});  // flipped: the box stays positive
  EXPECT_NEAR(s3->boxCollider->Size().x, 1.28f, 1e-6);

  auto* s2 = Make<Sprite>("two", "blue");
  EXPECT_FALSE(s2->boxCollider);
  ASSERT_TRUE(s2->boxCollider2D);
  EXPECT_NEAR(s2->boxCollider2D->Size().x, 0.16f, 1e-6);

  auto* none = Make<Sprite>("none", "green");
  EXPECT_FALSE(none->GetGameObject()->GetComponent<rt::BoxCollider>());
  EXPECT_FALSE(none->GetGameObject()->GetComponent<rt::BoxCollider2D>());
}

TEST_F(SpriteTest, PixelPerfectFollowsTheCameraZoom) {
  auto* s = Make<Sprite>("s", "red");
  s->SetFlipX(true);
  // 720 native pixels on a 720-pixel screen at 100 a unit: one texel is one pixel at zoom 1.
  s->MakePixelPerfect();
  EXPECT_NEAR(s->scale().x, -1, 1e-5);
  EXPECT_NEAR(s->scale().y, 1, 1e-5);
  spriteCamera->SetZoomFactor(2);
  s->MakePixelPerfect();
  EXPECT_NEAR(s->scale().y, 0.5f, 1e-5);
  EXPECT_TRUE(s->FlipX());
}

TEST_F(SpriteTest, SlicedSpriteKeepsItsBorders) {
  auto* s = Make<SlicedSprite>("s", "frame");
  s->SetBorders({0.25f, 0.25f, 0.25f, 0.25f});  // 16 texels of 64 on each side
  s->SetDimensions({200, 100});
  const auto& v = s->OwnMesh()->Vertices();
  ASSERT_EQ(v.size(), 16u);
  EXPECT_EQ(s->OwnMesh()->Triangles().size(), 54u);
  // Columns of the bottom row: -1, -1 + 0.16, 1 - 0.16, 1 (200 texels wide, centred).
  EXPECT_NEAR(v[0].x, -1.0f, 1e-5);
  EXPECT_NEAR(v[1].x, -0.84f, 1e-5);
  EXPECT_NEAR(v[2].x, 0.84f, 1e-5);
  EXPECT_NEAR(v[3].x, 1.0f, 1e-5);
  EXPECT_NEAR(v[4].y - v[0].y, 0.16f, 1e-5);
  // Texture corners of the border cells are those of the image's border.
  const auto& uv = s->OwnMesh()->Uv();
  const auto& def = *s->CurrentSprite();
  EXPECT_NEAR(uv[1].x, def.uvs[0].x + (def.uvs[1].x - def.uvs[0].x) * 0.25f, 1e-6);
  EXPECT_NEAR(uv[15].x, def.uvs[3].x, 1e-6);
  // Wider again: the borders stay, the middle stretches.
  s->SetDimensions({400, 100});
  EXPECT_NEAR(s->OwnMesh()->Vertices()[1].x - s->OwnMesh()->Vertices()[0].x, 0.16f, 1e-5);
  s->SetBorderOnly(true);
  EXPECT_EQ(s->OwnMesh()->Triangles().size(), 48u);
  EXPECT_EQ(s->GetCurrentVertexCount(), 16);
}

TEST_F(SpriteTest, SlicedBordersShareOutABoxSmallerThanBoth) {
  auto* s = Make<SlicedSprite>("s", "frame");
  s->SetBorders({0.5f, 0.25f, 0.25f, 0.25f});  // 32 + 16 texels
  s->SetDimensions({24, 64});
  const auto& v = s->OwnMesh()->Vertices();
  // 24 texels shared 2:1.
  EXPECT_NEAR(v[1].x - v[0].x, 0.16f, 1e-5);
  EXPECT_NEAR(v[3].x - v[2].x, 0.08f, 1e-5);
  EXPECT_NEAR(v[2].x, v[1].x, 1e-5);
}

TEST_F(SpriteTest, TiledSpriteCutsItsLastTiles) {
  auto* s = Make<TiledSprite>("s", "a1");  // 8 x 8 texels
  s->SetAnchor(rt::sprites::SpriteAnchor::LowerLeft);
  s->SetDimensions({20, 8});  // 2.5 tiles
  EXPECT_EQ(s->GetCurrentVertexCount(), 12);
  const auto& v = s->OwnMesh()->Vertices();
  const auto& uv = s->OwnMesh()->Uv();
  ASSERT_EQ(v.size(), 12u);
  EXPECT_NEAR(v[9].x, 0.20f, 1e-5);  // the third tile ends at the edge
  const auto& def = *s->CurrentSprite();
  // and shows the first half of the sprite.
  EXPECT_NEAR(uv[9].x, def.uvs[0].x + (def.uvs[1].x - def.uvs[0].x) * 0.5f, 1e-6);
  EXPECT_NEAR(uv[5].x, def.uvs[1].x, 1e-6);
  EXPECT_EQ(s->OwnMesh()->Triangles().size(), 18u);
}

TEST_F(SpriteTest, ReshapeBoundsGrowsASlicedSpriteBySize) {
  auto* s = Make<SlicedSprite>("s", "frame");
  s->SetAnchor(rt::sprites::SpriteAnchor::LowerLeft);
  s->SetDimensions({64, 64});
  s->ReshapeBounds({-0.1f, 0, 0}, {0.2f, 0.1f, 0});
  EXPECT_NEAR(s->dimensions().x, 94, 1e-3);
  EXPECT_NEAR(s->dimensions().y, 74, 1e-3);
  EXPECT_NEAR(s->GetTransform()->LocalPosition().x, -0.1f, 1e-6);
}

TEST_F(SpriteTest, ReshapeBoundsScalesAQuadSprite) {
  auto* s = Make<Sprite>("s", "red");  // 0.64 x 0.32
  s->ReshapeBounds({-0.1f, 0, 0}, {0.22f, 0.16f, 0});
  EXPECT_NEAR(s->scale().x, 1.5f, 1e-5);
  EXPECT_NEAR(s->scale().y, 1.5f, 1e-5);
  EXPECT_NEAR(s->GetTransform()->LocalPosition().x, -0.1f, 1e-6);
  EXPECT_NEAR(s->OwnMesh()->Vertices()[3].x, 0.48f, 1e-5);
}

TEST_F(SpriteTest, MissingSpriteLeavesAnEmptyMesh) {
  rt::GameObject* go = rt::GameObject::Create("empty");
  auto* s = go->AddComponent<Sprite>();
  EXPECT_EQ(s->CurrentSprite(), nullptr);
  s->SetColor({0, 0, 0, 1});
  s->SetScale({3, 3, 3});
  EXPECT_EQ(s->OwnMesh()->VertexCount(), 0);
  EXPECT_EQ(s->GetCurrentVertexCount(), 0);
}

TEST_F(SpriteTest, SortingReachesTheRenderer) {
  auto* s = Make<Sprite>("s", "red");
  s->SetSortingLayerName("Default");
  s->SetSortingOrder(21000);
  EXPECT_EQ(s->GetRenderer()->SortingOrder(), 21000);
  s->adjustedMeshBounds = true;
  s->SetRenderLayer(3);
  EXPECT_NEAR(s->OwnMesh()->GetBounds().center.z, -0.03f, 1e-6);
}

TEST_F(SpriteTest, ShaderKindComesFromTheCollectionUnlessSet) {
  auto fresh = SampleCollection("Other");
  fresh->ShaderName = "Sprite Blend Additive";
  rt::GameObject* go = rt::GameObject::Create("s");
  auto* s = go->AddComponent<Sprite>();
  s->SetSprite(fresh, "red");
  EXPECT_EQ(s->ShaderType(), rt::sprites::eShaderType::Blend);
  s->SetShaderType(rt::sprites::eShaderType::Multiply);
  EXPECT_EQ(s->ShaderType(), rt::sprites::eShaderType::Multiply);
}

TEST_F(SpriteTest, InstantiateCopiesWhatTheSpriteShows) {
  auto* s = Make<Sprite>("s", "blue");
  s->SetColor({0, 1, 0, 1});
  rt::GameObject* copy = rt::GameObject::Instantiate(s->GetGameObject());
  ASSERT_TRUE(copy);
  auto* c = copy->GetComponent<Sprite>();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->CurrentSprite()->name, "blue");
  EXPECT_NE(c->OwnMesh(), s->OwnMesh());
  EXPECT_EQ(c->OwnMesh()->Colors32()[0], rt::Color32(0, 255, 0, 255));
}

}  // namespace
}  // namespace sprite_test

#include "runtime/engine/templates/asset_refs.h"
#include "runtime/engine/templates/template_data.h"

namespace sprite_test {
namespace {

TEST_F(SpriteTest, TemplatesSetSpritesAndTheCameraByName) {
  rt::SetTemplateAssetResolver([&](const rt::AssetRequest& r) -> std::shared_ptr<rt::Object> {
    if (r.kind == "SpriteCollection" && r.name == "Sample") return collection;
    return nullptr;
  });
  const char* text = R"({"name": "Frame", "components": [
      {"type": "SlicedSprite", "fields": {"collection": {"asset": "Sample", "bundle": "sp_sprites"},
        "spriteName": "frame", "dimensions": [128, 64], "anchor": "LowerLeft", "borderFractions": [0.25, 0.25, 0.25, 0.25],
        "color": [1, 0, 0, 1]}},
      {"type": "SpriteAnimator", "fields": {"defaultClip": "spin", "playAutomatically": true,
        "clips": [{"name": "spin", "frames": ["a0", "a1"], "fps": 10, "wrapMode": "PingPong"}]}}]})";
  std::string error;
  auto tmpl = rt::TemplateData::Compile("Frame.json", text, nullptr, &error);
  ASSERT_TRUE(tmpl) << error;
  rt::GameObject* go = tmpl->Instantiate(nullptr);
  ASSERT_TRUE(go);
  auto* s = go->GetComponent<SlicedSprite>();
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->CurrentSprite());
  EXPECT_EQ(s->spriteName(), "frame");
  EXPECT_EQ(s->anchor(), rt::sprites::SpriteAnchor::LowerLeft);
  EXPECT_EQ(s->OwnMesh()->VertexCount(), 16);
  EXPECT_NEAR(s->OwnMesh()->Vertices()[15].x, 1.28f, 1e-5);
  EXPECT_EQ(s->OwnMesh()->Colors32()[0], rt::Color32(255, 0, 0, 255));
  auto* a = go->GetComponent<rt::sprites::SpriteAnimator>();
  ASSERT_TRUE(a);
  ASSERT_EQ(a->clips.size(), 1u);
  EXPECT_EQ(a->clips[0].wrapMode, rt::sprites::SpriteAnimationClip::WrapMode::PingPong);
  rt::SetTemplateAssetResolver(nullptr);
}

}  // namespace
}  // namespace sprite_test
