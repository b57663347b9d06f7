/*
 * Checks how a SpriteCollectionAttachmentLoader turns a sprite path into texture ranges, a dyeing
 * type and colour layers. The fixture cuts two small collections from plain textures in memory and
 * hands both to one loader. Most tests call ProcessSpriteDefinition and then read the loader's
 * fields, which hold the result of the latest call only. The others go through NewRegionAttachment
 * or through SkeletonData::GetInst, which use the same lookup to fill attachments.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "skeletal/skeleton/attachment_loader.h"
#include "skeletal/skeleton/skeleton_data.h"
#include "skeletal/skeleton/spine_errors.h"
#include "runtime/engine/log.h"
#include "runtime/engine/render/texture.h"
#include "runtime/sprites/sprite_collection.h"

namespace attachment_loader_test {
namespace {

using namespace QmSpine;
using rt::sprites::SpriteCollectionData;
using Dye = Attachment::eDyeingType;

// One 64 x 64 texture cut into named 16 x 16 cells (in order, row by row), 16 texels a unit.
std::shared_ptr<SpriteCollectionData> Cells(const std::vector<std::string>& names) {
  auto texture = std::make_shared<rt::Texture2D>(64, 64);
  std::vector<SpriteCollectionData::Region> regions;
  // Four cells fit in a row, so index 5 lands in column 1, row 1, at texel (16, 16). The texture
  // has room for 16 names; a longer list would run past its edge.
  for (size_t i = 0; i < names.size(); ++i)
    regions.push_back({names[i], static_cast<int>(i % 4) * 16, static_cast<int>(i / 4) * 16, 16, 16, {0.5f, 0.5f}});
  return SpriteCollectionData::CreateFromTexture(texture, regions, 16);
}

class SpriteAttachmentLoaderTest : public ::testing::Test {
 protected:
  // The order of the names fixes their cells, and the UV checks depend on it. There is no
  // cloth_layer2, which leaves a gap in the layer numbers.
  std::shared_ptr<SpriteCollectionData> main = Cells({"hat_01", "hair_ca_base", "cloth_base", "cloth_layer1",
                                                      "cloth_layer3", "ring-zaa_base", "hacc_hair_base", "shared"});
  std::shared_ptr<SpriteCollectionData> more = Cells({"shared", "extra"});
  // Built from the two collections above, so it must stay declared after them. The null entry
  // stands before the second collection, so finding a sprite there means stepping over it.
  SpriteCollectionAttachmentLoader loader{main, {nullptr, more}};
  Skin skin{"default"};
};

TEST_F(SpriteAttachmentLoaderTest, PathsAreCutAtTheirLastSeparator) {
  for (const char* path : {"a/b/hat_01", "a\\b\\hat_01", "hat_01"}) {
    SCOPED_TRACE(path);
    loader.ProcessSpriteDefinition(path);
    EXPECT_EQ(loader.currentspriteName, "hat_01");
  }
  // The first cell covers texels 0 to 16 of 64, hence u from 0 to 0.25. It is the top row and v
  // runs upwards, hence v from 1 down to 0.75.
  EXPECT_FLOAT_EQ(loader.regionOriginalWidth, 16);
  EXPECT_FLOAT_EQ(loader.regionWidth, 16);
  EXPECT_FLOAT_EQ(loader.regionOffsetX, 0);
  EXPECT_FLOAT_EQ(loader.u, 0);
  EXPECT_FLOAT_EQ(loader.u2, 0.25f);
  EXPECT_FLOAT_EQ(loader.v, 1);
  EXPECT_FLOAT_EQ(loader.v2, 0.75f);
  EXPECT_TRUE(loader.material);  // plain collections draw with the definition's material at once
}

TEST_F(SpriteAttachmentLoaderTest, TheMainCollectionIsSearchedFirst) {
  // Both collections hold this name, so the result shows the search order and not just that a
  // match exists.
  loader.ProcessSpriteDefinition("shared");
  EXPECT_EQ(loader.currentSpriteCollection, main);
  loader.ProcessSpriteDefinition("extra");
  EXPECT_EQ(loader.currentSpriteCollection, more);
}

TEST_F(SpriteAttachmentLoaderTest, BaseSpritesAreClassifiedForDyeing) {
  struct Case {
    const char* sprite;
    Dye dye;
    const char* item;
  } cases[] = {
      {"hat_01", Dye::Max, ""},
      {"hair_ca_base", Dye::Hair, ""},
      {"hacc_hair_base", Dye::Hacc, ""},
      {"cloth_base", Dye::Body, ""},
      {"ring-zaa_base", Dye::Zacca, "ring"},
  };
  // Both "hair_ca_base" and "hacc_hair_base" contain "hair", yet they must get different types. A
  // name without the "_base" ending stays at Max, and only the "-zaa" form yields an item name,
  // the part before the hyphen.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    loader.ProcessSpriteDefinition(c.sprite);
    EXPECT_EQ(loader.layerDyeingType, c.dye);
    EXPECT_EQ(loader.DyeingItemName, c.item);
  }
}

TEST_F(SpriteAttachmentLoaderTest, ColourLayersAreTheLayerSpritesThatExist) {
  auto region = loader.NewRegionAttachment(skin, "cloth", "cloth_base");
  std::vector<int> keys;
  for (const auto& [key, layer] : loader.layerDatas) keys.push_back(key);
  // Layer 2 does not exist, and the search must go on past it to find layer 3.
  EXPECT_EQ(keys, (std::vector<int>{1, 3}));
  EXPECT_EQ(region->layerRenderInfoDic.size(), 2u);
  // Layer 1 is the cell right of the base.
  EXPECT_FLOAT_EQ(region->layerRenderInfoDic.at(1).uvs[RegionAttachment::X1], 0.75f);
  EXPECT_EQ(region->SpriteName, "cloth_base");
  EXPECT_EQ(region->MaterialId, 0);
  EXPECT_EQ(region->layerDyeingType, Dye::Body);
  // A sprite without layers has to empty the list, or the cloth's layers would carry over to the
  // next attachment.
  loader.ProcessSpriteDefinition("hat_01");
  EXPECT_TRUE(loader.layerDatas.empty());
}

TEST_F(SpriteAttachmentLoaderTest, RotatedSpritesSwapTheirHorizontalRange) {
  auto* inst = main->Inst();
  const int id = inst->GetSpriteIdByName("hat_01");
  // The flag is set on the collection's own definition, which the loader reads at the next call.
  // Each test gets a fresh fixture, so the change does not reach other tests.
  inst->spriteDefinitions[static_cast<size_t>(id)].flipped = rt::sprites::SpriteFlip::Rotated;
  loader.ProcessSpriteDefinition("hat_01");
  EXPECT_TRUE(loader.regionRotated);
  EXPECT_GT(loader.u, loader.u2);
}

TEST_F(SpriteAttachmentLoaderTest, MissingOrUnsupportedSpritesFail) {
  rt::Debug::LogListener quiet([](const std::string&, const std::string&, rt::LogType) {});
  struct Case {
    const char* sprite;
    const char* error;
  } cases[] = {
      {"nothing", "Sprite not found in atlas: nothing"},
      {"extra_complex", "Complex geometry is not supported: extra_complex"},
  };
  auto* inst = more->Inst();
  // Definition 1 is "extra", the second name given to that collection. After the renaming the
  // dictionary must be rebuilt, since the lookup goes by name.
  inst->spriteDefinitions[1].name = "extra_complex";
  inst->spriteDefinitions[1].complexGeometry = true;
  inst->UpdateDictionary();
  for (const Case& c : cases) {
    try {
      loader.ProcessSpriteDefinition(c.sprite);
      // Reached only when nothing was thrown; without it a lookup that wrongly succeeds would pass
      // unnoticed.
      ADD_FAILURE() << c.error;
    } catch (const SpineError& e) {
      EXPECT_EQ(std::string(e.what()), c.error);
    }
  }
  EXPECT_THROW(SpriteCollectionAttachmentLoader(nullptr, {}), ArgumentNullError);
}

TEST_F(SpriteAttachmentLoaderTest, LinkingResolvesStoredAttachmentsAgainAndFailsOnAMissingSprite) {
  auto data = std::make_shared<SkeletonData>();
  data->bones.push_back(std::make_shared<BoneData>("root", nullptr));
  auto stored = std::make_shared<Skin>("default");
  auto hat = std::make_shared<RegionAttachment>("hat");
  hat->Path = "hats/hat_01";
  stored->RegionAttachments.push_back({0, "hat", hat});
  data->skins.push_back(stored);
  // The attachment was made by hand with only a path, so its material can come only from this
  // call.
  data->GetInst(&loader);
  EXPECT_FALSE(data->bInitException);
  EXPECT_TRUE(hat->RendererMaterial);

  rt::Debug::LogListener quiet([](const std::string&, const std::string&, rt::LogType) {});
  auto broken = std::make_shared<SkeletonData>();
  auto skin = std::make_shared<Skin>("default");
  auto lost = std::make_shared<RegionAttachment>("lost");
  lost->Path = "gone";
  skin->RegionAttachments.push_back({0, "lost", lost});
  broken->skins.push_back(skin);
  // A missing sprite is reported through the flag here; an exception leaving GetInst would fail
  // the test before the check.
  broken->GetInst(&loader);
  EXPECT_TRUE(broken->bInitException);
}

}  // namespace
}  // namespace attachment_loader_test
