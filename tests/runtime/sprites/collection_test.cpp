#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "build_paths.h"
#include "engine_log_capture.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/templates/asset_refs.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/sprites/sprite.h"
#include "runtime/sprites/sprite_geometry.h"
#include "sprite_fixture.h"

namespace sprite_test {
namespace {

// Link kinds as a collection stores them (the game names them).
constexpr int32_t kEachFile = 1, kGroup = 2, kUIAtlases = 3;

using rt::sprites::SpriteCollectionData;
using rt::sprites::eShaderType;
using testing::ElementsAre;

TEST(SpriteCollection, NamesLookUpWithTheirDefaults) {
  auto c = std::make_shared<SpriteCollectionData>("c");
  c->spriteDefinitions.resize(3);
  c->spriteDefinitions[0].name = "a";
  c->spriteDefinitions[1].name = "b";
  c->spriteDefinitions[2].name = "a";  // a later duplicate wins
  EXPECT_EQ(c->GetSpriteIdByName("b"), 1);
  EXPECT_EQ(c->GetSpriteIdByName("a"), 2);
  EXPECT_EQ(c->GetSpriteIdByName("zzz"), 0);
  EXPECT_EQ(c->GetSpriteIdByName("zzz", -1), -1);
  EXPECT_EQ(c->GetSpriteDefinition("zzz"), nullptr);
  // The map is made once; renaming needs an update.
  c->spriteDefinitions[1].name = "renamed";
  EXPECT_EQ(c->GetSpriteIdByName("renamed", -1), -1);
  c->UpdateDictionary();
  EXPECT_EQ(c->GetSpriteIdByName("renamed", -1), 1);
  c->spriteDefinitions[0].name.clear();
  EXPECT_EQ(c->FirstValidDefinitionIndex(), 1);
  EXPECT_FALSE(c->IsValidSpriteId(0));
  EXPECT_FALSE(c->IsValidSpriteId(3));
  EXPECT_TRUE(c->IsValidSpriteId(2));
}

TEST(SpriteCollection, ShaderTypeFromTheShaderName) {
  struct Case {
    const char* name;
    eShaderType type;
  };
  for (const Case& c : {Case{"", eShaderType::Unknown}, Case{"Sprite/Blend", eShaderType::Blend},
                        Case{"Fx Additive", eShaderType::Additive}, Case{"Multiply", eShaderType::Multiply},
                        Case{"Blend Additive", eShaderType::Blend}, Case{"blend", eShaderType::Unknown}})
    EXPECT_EQ(rt::sprites::ShaderTypeFromName(c.name), c.type) << c.name;
}

TEST(SpriteCollection, MaterialIdsFallBackToTheFirstMaterial) {
  testing_support::EngineLogCapture log;
  auto c = std::make_shared<SpriteCollectionData>("c");
  auto m0 = rt::sprites::MakeSpriteMaterial("m0", nullptr, "", false);
  auto m1 = rt::sprites::MakeSpriteMaterial("m1", nullptr, "", false);
  auto stray = rt::sprites::MakeSpriteMaterial("stray", nullptr, "", false);
  c->materials = {nullptr, m0, m1};
  c->spriteDefinitions.resize(3);
  c->spriteDefinitions[0].material = m1;
  c->spriteDefinitions[1].material = stray;
  c->InitMaterialIds();
  EXPECT_EQ(c->spriteDefinitions[0].materialId, 2);
  EXPECT_EQ(c->spriteDefinitions[1].materialId, 1);
  EXPECT_EQ(c->spriteDefinitions[2].materialId, 1);
  EXPECT_TRUE(c->materialIdsValid);

  auto none = std::make_shared<SpriteCollectionData>("none");
  none->InitMaterialIds();
  EXPECT_FALSE(none->materialIdsValid);
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_EQ(log.Lines().back().text, "Init material ids failed.");
}

TEST(SpriteCollection, MaterialInstancesAreCopiesWithTheirPngTexture) {
  auto c = std::make_shared<SpriteCollectionData>("c");
  auto m = rt::sprites::MakeSpriteMaterial("m", nullptr, "", false);
  c->materials = {m};
  c->spriteDefinitions.resize(1);
  c->spriteDefinitions[0].material = m;
  c->needMaterialInstance = true;
  c->pngTextures = {rt::EncodePng(Solid(4, 2, {1, 2, 3, 255}))};
  SpriteCollectionData* inst = c->Inst();
  ASSERT_EQ(inst->materialInsts.size(), 1u);
  ASSERT_TRUE(inst->materialInsts[0]);
  EXPECT_NE(inst->materialInsts[0], m);
  ASSERT_TRUE(inst->materialInsts[0]->MainTexture());
  EXPECT_EQ(inst->materialInsts[0]->MainTexture()->Width(), 4);
  EXPECT_EQ(inst->spriteDefinitions[0].materialInst, inst->materialInsts[0]);
  // Without copies the instances are the materials.
  auto plain = std::make_shared<SpriteCollectionData>("plain");
  plain->materials = {m};
  plain->spriteDefinitions.resize(1);
  plain->spriteDefinitions[0].material = m;
  EXPECT_EQ(plain->Inst()->spriteDefinitions[0].materialInst, m);
}

TEST(SpriteCollection, PlatformInstanceIsChosenByNameOnce) {
  auto pc = std::make_shared<SpriteCollectionData>("phone");
  pc->spriteDefinitions.resize(1);
  pc->spriteDefinitions[0].name = "phone sprite";
  auto first = std::make_shared<SpriteCollectionData>("first");
  first->spriteDefinitions.resize(2);
  int loads = 0, resolved = 0;
  SpriteCollectionData::platformLoader = [&](const std::string& guid) {
    ++loads;
    return guid == "g-phone" ? pc : first;
  };
  SpriteCollectionData::onInstanceResolved = [&](SpriteCollectionData&) { ++resolved; };
  auto c = std::make_shared<SpriteCollectionData>("c");
  c->hasPlatformData = true;
  c->spriteCollectionPlatforms = {"desk", "phone"};
  c->spriteCollectionPlatformGUIDs = {"g-desk", "g-phone"};
  SpriteCollectionData::SetPlatform("phone");
  EXPECT_EQ(c->Inst(), pc.get());
  EXPECT_EQ(c->Count(), 1);
  EXPECT_EQ(c->GetSpriteIdByName("phone sprite", -1), 0);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(resolved, 1);
  // An unknown platform takes the first id.
  auto d = std::make_shared<SpriteCollectionData>("d");
  d->hasPlatformData = true;
  d->spriteCollectionPlatforms = {"desk", "phone"};
  d->spriteCollectionPlatformGUIDs = {"g-desk", "g-phone"};
  SpriteCollectionData::SetPlatform("console");
  EXPECT_EQ(d->Inst(), first.get());
  SpriteCollectionData::platformLoader = nullptr;
  SpriteCollectionData::onInstanceResolved = nullptr;
  SpriteCollectionData::SetPlatform("");
}

TEST(SpriteCollection, GeneratorCutsRegionsFromATexture) {
  auto tex = rt::Texture2D::FromImage(rt::EncodePng(Solid(100, 50, {9, 9, 9, 255})));
  auto c = SpriteCollectionData::CreateFromTexture(
      tex, {{"left", 0, 0, 50, 50, {0, 0}}, {"off", 200, 0, 10, 10, {0.5f, 0.5f}}, {"right", 50, 25, 50, 25, {0.5f, 0.5f}}},
      50);
  ASSERT_EQ(c->Count(), 3);
  const auto& left = c->spriteDefinitions[0];
  EXPECT_EQ(left.positions[3], rt::Vector3(1, 1, 0));  // 50 texels at 50 a unit, anchored bottom left
  EXPECT_EQ(left.uvs[0], rt::Vector2(0, 0));
  EXPECT_EQ(left.uvs[3], rt::Vector2(0.5f, 1));
  EXPECT_FALSE(c->spriteDefinitions[1].Valid());
  const auto& right = c->spriteDefinitions[2];
  // The lower half of the texture's right side (regions count from the top).
  EXPECT_EQ(right.uvs[0], rt::Vector2(0.5f, 0));
  EXPECT_EQ(right.uvs[3], rt::Vector2(1, 0.5f));
  EXPECT_EQ(right.material->MainTexture(), tex);

  auto grid = SpriteCollectionData::CreateFromTextureGrid(tex, 25, 25, "cell", 100);
  EXPECT_EQ(grid->Count(), 8);
  EXPECT_EQ(grid->GetSpriteIdByName("cell7", -1), 7);
}

TEST(SpriteCollection, LinkFieldsAndDefinitionsSurviveTheBundle) {
  std::vector<rt::sprites::CollectionImage> images;
  images.push_back({"tile", Solid(16, 8, {1, 2, 3, 255}), {0.5f, 0}, rt::sprites::SpriteColliderType::Box});
  auto packed = rt::sprites::PackSpriteCollection("Field", std::move(images), 32);
  ASSERT_TRUE(packed);
  packed->collection->MaterialLink = kEachFile;
  packed->collection->MaterialResourcesPath = "Assets/ResourcesAssetBundle/Field";
  packed->collection->IsCreateLowTexture = true;
  packed->collection->AllowCommonMesh = true;
  packed->collection->ShaderName = "Field Blend";
  packed->collection->premultipliedAlpha = true;
  auto rec = std::make_shared<rt::sprites::MaterialLinkRecord>();
  rec->MaterialName = "Hair Material";
  packed->collection->MaterialInfo.push_back(rec);
  auto& tile = packed->collection->spriteDefinitions[0];
  tile.subPositions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  tile.subUvs = {{0, 0}, {1, 0}, {0, 1}};
  tile.subIndices = {0, 2, 1};
  auto atlas = rt::ui::UIAtlas::Create("CharAtlas");
  packed->collection->MaterialLink = kUIAtlases;
  packed->collection->uiRootAtlas = atlas;
  const auto atlasBytes = rt::WriteBundle(rt::sprites::SpriteCollectionBundleEntries(*packed));
  packed->collection->MaterialLink = kEachFile;
  packed->collection->uiRootAtlas = nullptr;
  const auto bytes = rt::WriteBundle(rt::sprites::SpriteCollectionBundleEntries(*packed));
  std::string error;
  auto bundle = rt::AssetBundle::LoadFromMemory("sp_field", bytes, &error);
  ASSERT_TRUE(bundle) << error;
  auto c = rt::sprites::LoadSpriteCollection(*bundle, "Field", &error);
  ASSERT_TRUE(c) << error;
  EXPECT_EQ(c->MaterialLink, kEachFile);
  EXPECT_EQ(c->MaterialResourcesPath, "Assets/ResourcesAssetBundle/Field");
  EXPECT_TRUE(c->IsCreateLowTexture);
  EXPECT_TRUE(c->AllowCommonMesh);
  EXPECT_TRUE(c->premultipliedAlpha);
  ASSERT_EQ(c->MaterialInfo.size(), 1u);
  EXPECT_EQ(c->MaterialInfo[0]->MaterialName, "Hair Material");
  const auto* d = c->GetSpriteDefinition("tile");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->positions[0], rt::Vector3(-0.25f, 0, 0));  // anchored bottom centre
  EXPECT_EQ(d->texelSize, rt::Vector2(1.0f / 32, 1.0f / 32));
  EXPECT_EQ(d->colliderType, rt::sprites::SpriteColliderType::Box);
  EXPECT_TRUE(d->HasSubGeometry());
  EXPECT_THAT(d->subIndices, ElementsAre(0, 2, 1));
  ASSERT_TRUE(d->material);
  EXPECT_TRUE(d->material->IsKeywordEnabled("PREMULTIPLIED_ALPHA"));
  EXPECT_EQ(d->material->GetShader()->Name(), "Field Blend");
  auto tex = std::dynamic_pointer_cast<rt::Texture2D>(d->material->MainTexture());
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->GetPixel32(d->regionX, tex->Height() - 1 - d->regionY), rt::Color32(1, 2, 3, 255));
  EXPECT_EQ(c->Inst()->ShaderType, eShaderType::Blend);
  EXPECT_FALSE(c->uiRootAtlas);

  // A collection of UI-atlas materials finds its root atlas by name through the asset resolver.
  rt::SetTemplateAssetResolver([&](const rt::AssetRequest& r) -> std::shared_ptr<rt::Object> {
    return r.kind == "UIAtlas" && r.name == "CharAtlas" ? atlas : nullptr;
  });
  auto atlasBundle = rt::AssetBundle::LoadFromMemory("sp_char", atlasBytes, &error);
  ASSERT_TRUE(atlasBundle) << error;
  auto withAtlas = rt::sprites::LoadSpriteCollection(*atlasBundle, "Field", &error);
  rt::SetTemplateAssetResolver(nullptr);
  ASSERT_TRUE(withAtlas) << error;
  EXPECT_EQ(withAtlas->MaterialLink, kUIAtlases);
  EXPECT_EQ(withAtlas->uiRootAtlas, atlas);
}

TEST(SpriteCollection, BrokenRecordsAreRefused) {
  struct Case {
    const char* name;
    const char* json;
  };
  for (const Case& c : {
           Case{"not json", "{"},
           Case{"no definitions", R"({"materials": []})"},
           Case{"texture out of range", R"({"materials": [{"texture": 3}], "definitions": []})"},
           Case{"index beyond the vertices",
                R"({"definitions": [{"name": "x", "positions": [[0,0,0],[1,0,0],[0,1,0]], "uvs": [[0,0],[1,0],[0,1]],
                    "indices": [0, 1, 5], "bounds": [[0,0,0],[1,1,0]], "untrimmedBounds": [[0,0,0],[1,1,0]],
                    "texelSize": [1, 1]}]})"},
           Case{"unknown link kind", R"({"materialLink": 9, "definitions": []})"},
           Case{"sub index beyond the sub positions",
                R"({"definitions": [{"name": "x", "positions": [], "uvs": [], "indices": [],
                    "bounds": [[0,0,0],[1,1,0]], "untrimmedBounds": [[0,0,0],[1,1,0]], "texelSize": [1, 1],
                    "subPositions": [[0,0,0]], "subUvs": [[0,0]], "subIndices": [0, 0, 1]}]})"},
       }) {
    std::string error;
    EXPECT_EQ(rt::sprites::SpriteCollectionFromJson(c.json, {}, &error), nullptr) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

// A provider that records what sprites ask and hands out materials when the test says so.
class RecordingProvider : public rt::sprites::MaterialProvider {
 public:
  std::vector<std::string> calls;
  rt::sprites::SpriteMaterialUser* lastUser = nullptr;
  void InitMaterialInfo(SpriteCollectionData&) override { ++inits; }
  void RegisterMaterialUser(SpriteCollectionData&, rt::sprites::SpriteMaterialUser& user, std::string_view name,
                            bool notify) override {
    calls.push_back("register " + std::string(name) + (notify ? " notify" : ""));
    lastUser = &user;
  }
  void UnRegisterMaterialUser(SpriteCollectionData&, rt::sprites::SpriteMaterialUser&) override {
    calls.push_back("unregister");
  }
  int inits = 0;
};

TEST_F(SpriteTest, LinkedCollectionsAskTheInstalledProviderAndRebuildOnArrival) {
  auto provider = std::make_shared<RecordingProvider>();
  rt::sprites::SpriteCollectionData::SetMaterialProvider(provider);
  auto linked = SampleCollection("Linked");
  linked->MaterialLink = kGroup;
  linked->MaterialInfo = {std::make_shared<rt::sprites::MaterialLinkRecord>()};
  for (auto& d : linked->spriteDefinitions) d.material = nullptr;

  rt::GameObject* go = rt::GameObject::Create("linked");
  auto* s = go->AddComponent<rt::sprites::Sprite>();
  s->SetSprite(linked, "red");
  EXPECT_THAT(provider->calls, ElementsAre("register red notify"));
  EXPECT_GT(provider->inits, 0);
  EXPECT_FALSE(s->GetRenderer()->SharedMaterial());
  s->SetSprite("blue");
  EXPECT_THAT(provider->calls, ElementsAre("register red notify", "unregister", "register blue notify"));

  // The game's loader installs the material and calls its users back.
  auto m = rt::sprites::MakeSpriteMaterial("loaded", nullptr, "", false);
  SpriteCollectionData* inst = s->CollectionInst();
  inst->SetMaterialInstance(0, m, true);
  ASSERT_EQ(provider->lastUser, s);
  provider->lastUser->OnMaterialLoaded(*inst, *inst->MaterialInfo[0]);
  EXPECT_EQ(s->GetRenderer()->SharedMaterial(), m);

  go->SetActive(false);
  EXPECT_EQ(provider->calls.back(), "unregister");
  rt::sprites::SpriteCollectionData::SetMaterialProvider(nullptr);
}

TEST(SpriteGeometry, SlicedIndicesKeepTheCentreLast) {
  std::vector<int> idx;
  rt::sprites::SetSlicedSpriteIndices(idx, 0, 0, false);
  ASSERT_EQ(idx.size(), 54u);
  EXPECT_THAT(std::vector<int>(idx.begin(), idx.begin() + 6), ElementsAre(0, 4, 1, 1, 4, 5));
  EXPECT_THAT(std::vector<int>(idx.end() - 6, idx.end()), ElementsAre(5, 9, 6, 6, 9, 10));
  std::vector<int> border;
  rt::sprites::SetSlicedSpriteIndices(border, 2, 10, true);
  ASSERT_EQ(border.size(), 50u);
  EXPECT_EQ(border[2], 10);
  // The last cell is the top-right one: no centre cell.
  EXPECT_THAT(std::vector<int>(border.end() - 6, border.end()), ElementsAre(20, 24, 21, 21, 24, 25));
}

TEST(SpriteGeometry, ColoursNormalsAndLayerBounds) {
  std::vector<rt::Color32> cols;
  rt::sprites::SetSpriteColors(cols, 2, 3, {1, 0, 0.5f, 0.5f}, true);
  ASSERT_EQ(cols.size(), 5u);
  EXPECT_EQ(cols[4], rt::Color32(127, 0, 63, 127));
  EXPECT_EQ(cols[0], rt::Color32());

  rt::sprites::SpriteDefinition def;
  def.normals = {{0, 0, -1}, {0, 0, -1}, {0, 1, 0}, {0, 1, 0}};
  std::vector<rt::Vector3> n;
  std::vector<rt::Vector4> t;
  rt::sprites::SetSpriteVertexNormals({{0, 0, 0}, {0, 2, 0}, {1, 1, 0}}, {0, 0}, {1, 2}, def, n, t);
  ASSERT_EQ(n.size(), 3u);
  EXPECT_TRUE(t.empty());
  EXPECT_EQ(n[0], rt::Vector3(0, 0, -1));
  EXPECT_EQ(n[1], rt::Vector3(0, 1, 0));
  EXPECT_NEAR(n[2].y, std::sqrt(0.5f), 1e-5);

  const rt::Bounds b = rt::sprites::AdjustedMeshBounds({{0, 0, 1}, {1, 1, 0}}, 5);
  EXPECT_NEAR(b.center.z, 1 - 5 * rt::sprites::kRenderLayerDepth, 1e-6);
}

}  // namespace
}  // namespace sprite_test

namespace sprite_test {
namespace {

TEST(SampleCollections, TheBuildPacksTheSampleCollectionsIntoTheirBundle) {
  auto bundle = rt::AssetBundle::LoadFromFile(std::string(QM_GAMEDATA_DIR) + "/sp_sprites");
  ASSERT_TRUE(bundle) << "sprite_collection_packer runs at build time";
  std::string error;
  auto field = rt::sprites::LoadSpriteCollection(*bundle, "FieldSprites", &error);
  ASSERT_TRUE(field) << error;
  for (const char* name : {"floor_tile", "wall_tile", "flat_frame", "chair", "shadow", "dummy_item_icon"})
    EXPECT_GE(field->GetSpriteIdByName(name, -1), 0) << name;
  // The chair stands on its anchor; its transparent corners were trimmed away.
  const auto* chair = field->GetSpriteDefinition("chair");
  ASSERT_TRUE(chair);
  EXPECT_NEAR(chair->untrimmedBoundsData[0].y, 0.28f, 1e-5);
  EXPECT_LT(chair->boundsData[1].x, chair->untrimmedBoundsData[1].x);
  EXPECT_EQ(chair->colliderType, rt::sprites::SpriteColliderType::Box);
  auto tex = std::dynamic_pointer_cast<rt::Texture2D>(chair->material->MainTexture());
  ASSERT_TRUE(tex);
  // The middle of the tile is grass green.
  const auto* tile = field->GetSpriteDefinition("floor_tile");
  const rt::Color c = tex->GetPixelBilinear((tile->uvs[0].x + tile->uvs[3].x) / 2, (tile->uvs[0].y + tile->uvs[3].y) / 2);
  EXPECT_GT(c.g, c.r);
  EXPECT_GT(c.g, c.b);
  auto effects = rt::sprites::LoadSpriteCollection(*bundle, "EffectSprites", &error);
  ASSERT_TRUE(effects) << error;
  EXPECT_EQ(effects->Count(), 4);
  EXPECT_EQ(rt::sprites::LoadSpriteCollection(*bundle, "Missing", &error), nullptr);
}

}  // namespace
}  // namespace sprite_test
