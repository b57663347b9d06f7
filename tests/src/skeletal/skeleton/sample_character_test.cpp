/*
 * Takes the built sample bundle through the whole chain: sprite collection, attachment loader,
 * skeleton JSON, skins, animation and mesh. SetUp opens the bundle and makes the loader, and each
 * test then reads its own skeleton data through Read, so changes to that data stay within the
 * test. The bundle must already exist in the game data directory, and the animation lists come
 * from the source tree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <memory>
#include <string>
#include <vector>

#include "build_paths.h"
#include "skeletal/skeleton/animation_state.h"
#include "skeletal/skeleton/attachment_loader.h"
#include "skeletal/skeleton/skeleton.h"
#include "skeletal/skeleton/skeleton_json.h"
#include "skeletal/skeleton/skeleton_mesh_build.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/sprites/collection_asset.h"

namespace sample_character_test {
namespace {

using namespace QmSpine;

// Entry 0, a light blue, goes to the hair's base and entry 1, yellow, to its highlight layer.
// Other dyeing types get null and stay undyed.
class HairDye final : public ISkeletonDyeing {
 public:
  const std::vector<rt::Color>* LayerColors(Attachment::eDyeingType dye, const std::string&) override {
    return dye == Attachment::eDyeingType::Hair ? &colors : nullptr;
  }
  std::vector<rt::Color> colors = {{0.2f, 0.4f, 1, 1}, {1, 1, 0, 1}};
  void SettingLayerColor() override {}
};

// The sample bundle as the build made it: the packed parts and the checked skeleton files.
class SampleCharacterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    bundle = rt::AssetBundle::LoadFromFile(std::string(QM_GAMEDATA_DIR) + "/char_sample", &error);
    // Each step needs the one before it, so an assertion ends the test at the first failure and
    // prints the loader's own message.
    ASSERT_TRUE(bundle) << error;
    collection = rt::sprites::LoadSpriteCollection(*bundle, "CharacterSprites", &error);
    ASSERT_TRUE(collection) << error;
    loader = std::make_unique<SpriteCollectionAttachmentLoader>(collection);
  }
  // An asset that is missing or is not text yields an empty string, so a wrong name reaches the
  // reader as empty text.
  std::string Text(const std::string& name) {
    auto text = std::dynamic_pointer_cast<rt::TextAsset>(bundle->LoadAsset(name));
    return text ? text->Text() : std::string();
  }
  // Reads the skeleton and links its attachments to the sprites, so callers get data that is ready
  // for a Skeleton. The check is an EXPECT because ASSERT cannot be used in a function that
  // returns a value.
  std::shared_ptr<SkeletonData> Read(const std::string& name, SkeletonData::eDataKind kind = SkeletonData::eDataKind::Normal) {
    SkeletonJson reader(loader.get());
    auto data = reader.ReadSkeletonDataText(Text(name), kind, "char_sample", "Assets/ResourcesAssetBundle/Char");
    data->GetInst(loader.get());
    EXPECT_FALSE(data->bInitException);
    return data;
  }

  std::shared_ptr<rt::AssetBundle> bundle;
  std::shared_ptr<rt::sprites::SpriteCollectionData> collection;
  std::unique_ptr<SpriteCollectionAttachmentLoader> loader;
};

// The animations each skeleton must have, as data/characters/animation_lists.json names them
// (the list the bundle's build checks too).
std::vector<std::string> ListedAnimations(const std::string& skeleton) {
  std::vector<std::string> names;
  auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/characters/animation_lists.json");
  EXPECT_TRUE(text);
  // With exceptions turned off, broken JSON gives a discarded value that is not an object. The
  // list then stays empty, as it does for an unknown skeleton, and it is left to the caller to
  // notice.
  const nlohmann::json lists = nlohmann::json::parse(text.value_or("{}"), nullptr, false);
  if (lists.is_object() && lists.contains(skeleton))
    for (const auto& name : lists[skeleton]) names.push_back(name.get<std::string>());
  return names;
}

TEST_F(SampleCharacterTest, EveryListedAnimationMovesTheBodyAndMeshesCleanly) {
  struct Case {
    const char* skeleton;
    std::vector<const char*> skins;
  } cases[] = {
      {"Char_Front", {"eye_01", "hair_01", "cloth_01"}},
      {"Char_Back", {"hair_02", "cloth_01"}},
      {"Pet_Sample", {}},
  };
  // Among them what the avatar plays when it may not move there and when it puts clothes on,
  // and the idle the standing list draws at random.
  const std::vector<std::string> front = ListedAnimations("Char_Front");
  for (const char* name : {"stare01", "change_cloth01", "idle02"})
    EXPECT_NE(std::count(front.begin(), front.end(), name), 0) << name;
  for (const Case& c : cases) {
    auto data = Read(std::string(c.skeleton) + ".json");
    Skeleton skeleton(data);
    for (const char* skin : c.skins) skeleton.AddSkin(skin);
    // Must follow AddSkin, so that the slots can pick up attachments from the added skins.
    skeleton.SetSlotsToSetupPose();
    const std::vector<std::string> listed = ListedAnimations(c.skeleton);
    // An empty list would skip the loop below and let the test pass without checking anything.
    EXPECT_GE(listed.size(), 2u);
    for (const std::string& name : listed) {
      SCOPED_TRACE(std::string(c.skeleton) + " " + name);
      auto animation = data->FindAnimation(name);
      ASSERT_TRUE(animation);
      std::vector<float> firstFrame;
      bool moved = false;
      for (float t : {0.0f, 0.2f, 0.45f}) {
        // Every sample starts again from the setup pose, so it depends on its time alone and not
        // on what the previous time or animation left in the bones.
        skeleton.SetBonesToSetupPose();
        animation->Apply(skeleton, -1, t, true, nullptr);
        skeleton.UpdateWorldTransform();
        // A new build for each sample keeps the vertex array at its exact size; a reused one could
        // hold a zeroed tail that would enter the comparison.
        SkeletonMeshBuild mesh;
        mesh.Build(skeleton, nullptr, nullptr);
        ASSERT_FALSE(mesh.materialMissing);
        ASSERT_GE(mesh.SubmeshCount(), 1);
        ASSERT_FALSE(mesh.vertices.empty());
        std::vector<float> positions;
        for (const auto& v : mesh.vertices) {
          ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
          positions.push_back(v.x);
          positions.push_back(v.y);
        }
        // The sample at time 0 is the reference. One later sample that differs from it is enough,
        // so an animation that happens to return to its start at one of the times still passes.
        if (firstFrame.empty())
          firstFrame = positions;
        else
          moved = moved || positions != firstFrame;
      }
      EXPECT_TRUE(moved);
    }
  }
}

TEST_F(SampleCharacterTest, DyedHairTakesItsColoursAndFlippingMirrors) {
  auto data = Read("Char_Front.json");
  Skeleton skeleton(data);
  skeleton.AddSkin("hair_01");
  skeleton.SetSlotsToSetupPose();
  skeleton.UpdateWorldTransform();
  Slot* hair = skeleton.FindSlot("hair");
  ASSERT_TRUE(hair->GetAttachment());
  EXPECT_EQ(hair->GetAttachment()->layerDyeingType, Attachment::eDyeingType::Hair);
  // One layer besides the base means the hair takes two quads, 8 vertices.
  ASSERT_EQ(hair->GetAttachment()->layerRenderInfos.size(), 1u);
  HairDye dye;
  SkeletonMeshBuild mesh;
  mesh.Build(skeleton, &dye, nullptr);
  // The hair is the last slot: its base quad and its highlight layer are the last 8 vertices.
  const size_t n = mesh.colors.size();
  ASSERT_GE(n, 8u);
  // The blue of the base has red 0.2, and 0.2 times 255 is 51.
  EXPECT_EQ(mesh.colors[n - 8].r, 51);
  EXPECT_EQ(mesh.colors[n - 8].b, 255);
  EXPECT_EQ(mesh.colors[n - 1].r, 255);
  EXPECT_EQ(mesh.colors[n - 1].b, 0);
  // Vertex n - 7 is the second corner of the base quad, its bottom right one.
  const float right = mesh.vertices[n - 7].x;
  skeleton.flipX = true;
  // The flip enters the bone transforms here; building again without this step would give the old
  // positions. The skeleton stands at x 0, so mirroring only changes the sign of x.
  skeleton.UpdateWorldTransform();
  mesh.Build(skeleton, &dye, nullptr);
  EXPECT_NEAR(mesh.vertices[n - 7].x, -right, 1e-4);
}

TEST_F(SampleCharacterTest, TheSplitClothIsLoadedOnlyWhenListedAndThenWorn) {
  auto data = Read("Char_Front.json", SkeletonData::eDataKind::SplitSkin);
  data->allSkinNames.push_back("cloth_02");
  std::vector<std::string> loads;
  // Stands in for the game's loading: it notes the request and then reads the skin from the bundle
  // already open. It captures the locals by reference, so it must not outlive this test.
  const SkeletonData::SplitSkinSource source = [&](const std::string& path, const std::string& bundleName) {
    loads.push_back(bundleName + ":" + path);
    SkeletonJson reader(loader.get());
    // "char/cloth_02" becomes "cloth_02.skin.json". A path without a slash is used whole, since
    // npos + 1 wraps to 0.
    const std::string file = path.substr(path.find_last_of('/') + 1) + ".skin.json";
    return reader.ReadSplitSkinText(Text(file), *data);
  };
  // This name is not in allSkinNames, so the source must not be asked at all.
  data->MakeSplitSkin(loader.get(), "cloth_03", source);
  EXPECT_TRUE(loads.empty());
  data->MakeSplitSkin(loader.get(), "cloth_02", source);
  // The bundle name is the one Read passed to the JSON reader, so the data keeps it for later
  // loads.
  EXPECT_EQ(loads, std::vector<std::string>{"char_sample:char/cloth_02"});
  Skeleton skeleton(data);
  skeleton.AddSkin("cloth_02");
  skeleton.SetSlotsToSetupPose();
  const auto& cloth = skeleton.FindSlot("cloth")->GetAttachment();
  ASSERT_TRUE(cloth);
  EXPECT_EQ(cloth->SpriteName, "cloth_cb_02_base");
  EXPECT_EQ(cloth->layerDyeingType, Attachment::eDyeingType::CB);
  ASSERT_EQ(cloth->layerRenderInfos.size(), 1u);
  // The array holds only the layers that exist, so the entry at position 0 can carry layer index
  // 2. Colours must be picked by layerIndex and not by position.
  EXPECT_EQ(cloth->layerRenderInfos[0].layerIndex, 2);
}

TEST_F(SampleCharacterTest, StandingCrossfadesIntoWalkingWithSteps) {
  auto data = Read("Char_Front.json");
  Skeleton skeleton(data);
  auto mixes = std::make_shared<AnimationStateData>(data);
  mixes->SetMix("stand01", "walk01", 0.2f);
  AnimationState state(mixes);
  int steps = 0;
  // The comparison adds 1 for a step event and 0 for others.
  state.EventRaised.Connect([&](AnimationState&, int, Event& e) { steps += e.Data->name == "sfx_step"; });
  state.SetAnimation(0, "stand01", true);
  // Ten frames at 30 a second play a third of a second of standing. The counter already runs, so a
  // step raised here would spoil the total.
  for (int i = 0; i < 10; ++i) {
    state.Update(1 / 30.0f);
    state.Apply(skeleton);
  }
  state.SetAnimation(0, "walk01", true);
  // One second of walking. The 0.2 second mix takes about six of these frames, so it is long over
  // at the end and the standing entry must have been let go.
  for (int i = 0; i < 30; ++i) {
    state.Update(1 / 30.0f);
    state.Apply(skeleton);
  }
  EXPECT_EQ(steps, 3);  // at 0, 0.4 and 0.8 (the loop's start again) within one second
  EXPECT_EQ(state.GetCurrent(0)->previous, nullptr);
}

}  // namespace
}  // namespace sample_character_test
