/*
 * Spawns bodies from a sample asset bundle and checks what they draw, how often their meshes are
 * rebuilt, and how the animation track, slot positions and skeleton assets answer to changes.
 * SetUp builds a camera and three skeleton assets that share one sprite collection. Spawn turns an
 * asset into an animated body, stepping the harness moves it forward, and the tests then read
 * build counts, bone values or pixels from a camera capture. Screen size and render targets are
 * set through static calls, so each test sets them again and TearDown resets the screen.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/skeleton/animation_state.h"
#include "characters/skeleton/attachment_loader.h"
#include "characters/skeleton/skeleton.h"
#include "characters/skeleton/skeleton_data_asset.h"
#include "characters/skeleton/skeleton_json.h"
#include "characters/skeleton/skeleton_renderer.h"
#include "engine_harness.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/screen_capture.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/screen.h"
#include "runtime/sprites/collection_asset.h"

namespace skeleton_renderer_test {
namespace {

using namespace QmSpine;

// A look's dye: layer colours (base first) per dye part.
class Dye final : public ISkeletonDyeing {
 public:
  using Part = Attachment::eDyeingType;
  Dye(rt::Color hair, rt::Color cloth) {
    parts[Part::Body] = {{0.98f, 0.8f, 0.65f, 1}, {0.85f, 0.62f, 0.5f, 1}};
    parts[Part::Eye] = {{1, 1, 1, 1}, {0.2f, 0.15f, 0.1f, 1}};
    parts[Part::Hair] = {hair, {1, 1, 1, 1}};
    parts[Part::CA] = {cloth, {1, 1, 1, 1}};
    parts[Part::CB] = {cloth, {1, 1, 1, 1}, {0.9f, 0.2f, 0.2f, 1}};
  }
  // The skin name is ignored, so a part has the same colours in whatever skin it appears. The
  // returned pointer looks into this object's map, so the dye must outlive the frames and the
  // capture that use it. A part without an entry gives null.
  const std::vector<rt::Color>* LayerColors(Part dye, const std::string&) override {
    auto it = parts.find(dye);
    return it == parts.end() ? nullptr : &it->second;
  }
  std::map<Part, std::vector<rt::Color>> parts;
};

// The sample characters on a 640 x 400 screen; one world unit is one pixel, (0, 0) the centre.
class SkeletonRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Screen::SetResolution(640, 400);
    rt::ResetRenderTargets();
    rt::GameObject* go = rt::GameObject::Create("camera");
    go->GetTransform()->SetPosition({0, 0, -10});
    camera = go->AddComponent<rt::Camera>();
    camera->SetOrthographic(true);
    // The size is half the view height: 200 units up and 200 down fill the 400 pixel screen, which
    // gives the one-to-one scale that At relies on.
    camera->SetOrthographicSize(200);
    camera->SetClearFlags(rt::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(rt::Color(0.93f, 0.95f, 0.9f, 1));
    std::string error;
    bundle = rt::AssetBundle::LoadFromFile(std::string(QM_GAMEDATA_DIR) + "/char_sample", &error);
    // A fatal failure here ends SetUp and gtest then skips the test body, so the tests can use the
    // assets without checking them again.
    ASSERT_TRUE(bundle) << error;
    collection = rt::sprites::LoadSpriteCollection(*bundle, "CharacterSprites", &error);
    ASSERT_TRUE(collection) << error;
    loader = std::make_unique<SpriteCollectionAttachmentLoader>(collection);
    // The order fixes the indices that Spawn takes: 0 is the front view, 1 the back view and 2 the
    // pet.
    for (const char* name : {"Char_Front.json", "Char_Back.json", "Pet_Sample.json"}) {
      auto text = std::dynamic_pointer_cast<rt::TextAsset>(bundle->LoadAsset(name));
      ASSERT_TRUE(text);
      SkeletonJson reader(loader.get());
      auto asset = std::make_shared<SkeletonDataAsset>(name);
      asset->spriteCollection = collection;
      asset->skeletonData = reader.ReadSkeletonDataText(text->Text(), SkeletonData::eDataKind::Normal, "char_sample", "Char");
      // The three lists are read side by side: entry 0 says that going from stand01 to walk01
      // blends over 0.2 seconds. Two tests below depend on this pair.
      asset->fromAnimation = {"stand01"};
      asset->toAnimation = {"walk01"};
      asset->duration = {0.2f};
      assets.push_back(asset);
    }
  }
  void TearDown() override { rt::Screen::Reset(); }

  // The asset, parts, animation, spacing and dye are all set before Reset, so that it starts from
  // the complete setup. The flip is written to the skeleton itself and therefore follows Reset.
  // The dye is kept as a plain pointer that stays owned by the caller.
  SkeletonAnimation* Spawn(int which, const char* animation, rt::Vector3 at, std::vector<std::string> parts = {},
                           ISkeletonDyeing* dye = nullptr, bool flip = false) {
    rt::GameObject* go = rt::GameObject::Create(animation);
    go->GetTransform()->SetPosition(at);
    go->AddComponent<rt::MeshFilter>();
    go->AddComponent<rt::MeshRenderer>();
    auto* body = go->AddComponent<SkeletonAnimation>();
    body->skeletonDataAsset = assets[static_cast<size_t>(which)];
    body->partsSkinNames = std::move(parts);
    body->SetAnimationName(animation);
    body->zSpacing = -0.001f;
    body->dyeing = dye;
    body->Reset();
    body->skeleton()->flipX = flip;
    return body;
  }
  // Moves the origin from the screen's centre to the texture's corner: (-240, 14) reads pixel (80,
  // 214).
  rt::Color32 At(const std::shared_ptr<rt::Texture2D>& shot, int x, int y) { return shot->GetPixel32(320 + x, 200 + y); }

  // Declared first, so it is constructed before the asset handles below and destroyed after them.
  testing_support::EngineHarness h;
  rt::Camera* camera = nullptr;
  std::shared_ptr<rt::AssetBundle> bundle;
  std::shared_ptr<rt::sprites::SpriteCollectionData> collection;
  std::unique_ptr<SpriteCollectionAttachmentLoader> loader;
  std::vector<std::shared_ptr<SkeletonDataAsset>> assets;
};

TEST_F(SkeletonRendererTest, ACharacterSheetIsDrawnFromTheMeshes) {
  const std::vector<std::string> dressed = {"eye_01", "hair_01", "cloth_01"};
  Dye brown({0.45f, 0.28f, 0.15f, 1}, {0.85f, 0.45f, 0.2f, 1});
  Dye blue({0.25f, 0.35f, 0.9f, 1}, {0.3f, 0.75f, 0.45f, 1});
  const char* animations[] = {"stand01", "idle01", "walk01", "sitchairstart01", "sitchairstand01"};
  for (int i = 0; i < 5; ++i) {
    // Five columns 120 apart: -240, -120, 0, 120 and 240. The front views stand at height 90 and
    // the back views below them at -40.
    const float x = -240 + 120.0f * static_cast<float>(i);
    Spawn(0, animations[i], {x, 90, 0}, dressed, &brown);
    Spawn(1, animations[i], {x, -40, 0}, {"hair_01", "cloth_01"}, &brown);
  }
  Spawn(0, "walk01", {-240, -170, 0}, dressed, &brown, true);
  Spawn(0, "idle01", {-120, -170, 0}, {"eye_01", "hair_02", "cloth_01"}, &blue);
  Spawn(0, "stand01", {0, -170, 0}, dressed);  // undyed: the parts' own grey
  Spawn(2, "Pet_stand01", {120, -170, 0}, {}, &brown);
  Spawn(2, "Pet_walk01", {240, -170, 0}, {}, &blue, true);
  // 18 frames of 1/60 second let the animations run for 0.3 seconds, so the picture shows them in
  // motion and not at their first frame.
  h.Step(18, 1 / 60.0);
  auto shot = rt::ScreenCapture::CaptureCamera(*camera, rt::TextureFormat::RGBA32);
  ASSERT_TRUE(shot);
  // The chest is 54 above a body's root. The first back view (-240, -40) wears the dyed plain
  // cloth (orange), the background shows beside it, the undyed front body's cloth is near white
  // and the blue-dyed one's hair is blue.
  const rt::Color32 chest = At(shot, -240, -40 + 54);
  // The cloth dye has red 0.85 and blue 0.2, about 166 steps apart out of 255. A margin of 60
  // leaves room for the shading of the texture.
  EXPECT_GT(chest.r, chest.b + 60);
  const rt::Color32 beside = At(shot, -240 + 50, -40 + 54);
  // The background's red is 0.93, and 0.93 x 255 is about 237.
  EXPECT_NEAR(beside.r, 237, 3);
  const rt::Color32 grey = At(shot, 0, -170 + 54);
  EXPECT_GT(grey.b, 200);
  const rt::Color32 hair = At(shot, -120, -170 + 42 + 30 + 24);
  EXPECT_GT(hair.b, hair.r + 60);
  // The picture is written only when the environment variable names a folder. WriteAllBytes gives
  // a result that tests false on success, hence the ASSERT_FALSE.
  if (const char* dir = std::getenv("QM_DOCS_PICTURES")) {
    const std::vector<uint8_t> png = shot->EncodeToPNG();
    ASSERT_FALSE(rt::WriteAllBytes(std::string(dir) + "/character-sheet.png", png.data(), png.size()));
  }
}

TEST_F(SkeletonRendererTest, AStillPoseIsBuiltOnceMoreOnlyForATintChange) {
  auto* body = Spawn(0, "", {0, 0, 0}, {"hair_01"});
  // A zero-length pose arms the limit: one counted build, then nothing.
  body->state()->SetAnimation(0, std::make_shared<Animation>("pose", std::vector<std::shared_ptr<Timeline>>{}, 0), false);
  h.Step(3);
  EXPECT_EQ(body->BuildCount(), 1);
  h.Step(3);
  EXPECT_EQ(body->BuildCount(), 1);
  // The pose stays still, but the tint has to reach the mesh, so one more build is due: over the
  // next three frames the count goes from 1 to 2 and not to 4.
  body->TintColor = rt::Color(1, 0.5f, 0.5f, 1);
  h.Step(3);
  EXPECT_EQ(body->BuildCount(), 2);
  // A playing animation lifts the limit.
  body->SetAnimationName("walk01");
  h.Step(3);
  // Three frames of walking add one build each: 2 + 3 = 5.
  EXPECT_EQ(body->BuildCount(), 5);
}

TEST_F(SkeletonRendererTest, MissingMaterialsHideTheBodyWhenAsked) {
  auto* body = Spawn(0, "stand01", {0, 0, 0});
  body->MaterialNull_Is_DrawSkip = true;
  // Takes the material from a single slot. That is enough to switch off the whole renderer, as the
  // check after the next frame shows.
  body->skeleton()->FindSlot("body")->GetAttachment()->RendererMaterial.reset();
  h.Step(1);
  auto* renderer = body->GetComponent<rt::MeshRenderer>();
  EXPECT_FALSE(renderer->Enabled());
  // Borrowing the head's material leaves no gap, and the renderer comes back on the next frame
  // without a Reset.
  body->skeleton()->FindSlot("body")->GetAttachment()->RendererMaterial =
      body->skeleton()->FindSlot("head")->GetAttachment()->RendererMaterial;
  h.Step(1);
  EXPECT_TRUE(renderer->Enabled());
  EXPECT_GE(body->MeshBuild().SubmeshCount(), 1);
}

TEST_F(SkeletonRendererTest, SlotCentresFollowTheAttachment) {
  auto* body = Spawn(0, "", {0, 0, 0}, {"hair_01"});
  // No frame is stepped in this test, so the bones' world positions are computed by hand before a
  // slot is asked for its centre.
  body->skeleton()->UpdateWorldTransform();
  const rt::Vector3 head = body->GetSlotCenter("head");
  EXPECT_NEAR(head.x, 0, 1e-3);
  EXPECT_NEAR(head.y, 42 + 30 + 13, 1e-3);
  // Each slot drawn earlier adds one zSpacing of -0.001, so the head lies at -0.006.
  EXPECT_FLOAT_EQ(head.z, -0.001f * 6);  // six slots drawn before it
  // An unknown slot name gives a zero x and no failure.
  EXPECT_FLOAT_EQ(body->GetSlotCenter("nothing").x, 0);
}

TEST_F(SkeletonRendererTest, TrackZeroFollowsTheAnimationName) {
  auto* body = Spawn(0, "stand01", {0, 0, 0});
  EXPECT_EQ(body->AnimationName(), "stand01");
  auto entry = body->state()->GetCurrent(0);
  body->SetAnimationName("stand01");
  EXPECT_EQ(body->state()->GetCurrent(0), entry);  // the same name changes nothing
  body->SetAnimationFrame("walk01", 0.5f, 1);
  // No frame runs in between, so the entry still holds exactly the requested start time.
  EXPECT_FLOAT_EQ(body->state()->GetCurrent(0)->time, 0.5f);
  EXPECT_FLOAT_EQ(body->state()->GetCurrent(0)->mixDuration, 0.2f);  // the asset's mix table
  EXPECT_EQ(body->state()->GetCurrent(0)->previous->animation->name, "stand01");
  body->SetAnimationName("");
  // An empty name clears the track instead of looking up an animation.
  EXPECT_EQ(body->state()->GetCurrent(0), nullptr);
  EXPECT_EQ(body->GetCurrentAnimation(), nullptr);
}

TEST_F(SkeletonRendererTest, APausedBodyKeepsItsPoseAndIsBuiltOnceMore) {
  auto* body = Spawn(0, "walk01", {0, 0, 0});
  h.Step(2);
  // The count is read here and the later checks are relative to it, so they do not depend on how
  // many builds the start took.
  const int builds = body->BuildCount();
  const float legRotation = body->skeleton()->FindBone("leg_l")->rotation;
  body->SetTimeScale(0);
  h.Step(4);
  EXPECT_FLOAT_EQ(body->skeleton()->FindBone("leg_l")->rotation, legRotation);
  // Four paused frames add a single build. With 2 builds before the pause, the count is 3 here and
  // 5 after the two playing frames below.
  EXPECT_EQ(body->BuildCount(), builds + 1);
  body->SetTimeScale(1);
  body->SetAnimationName("idle01");
  h.Step(2);
  EXPECT_EQ(body->BuildCount(), builds + 3);
}

TEST_F(SkeletonRendererTest, AnAssetWithoutCollectionGivesNoData) {
  SkeletonDataAsset empty("bare");
  // The skeleton data is valid, so the missing collection is the one thing that can make the
  // lookup fail.
  empty.skeletonData = assets[0]->skeletonData;
  std::vector<std::string> logged;
  // Declared after the vector its callback fills by reference, so it goes out of scope first.
  rt::Debug::LogListener listener([&](const std::string& text, const std::string&, rt::LogType) { logged.push_back(text); });
  EXPECT_EQ(empty.GetSkeletonData(false), nullptr);
  EXPECT_EQ(logged, std::vector<std::string>{"SpriteCollection not set for SkeletonData asset: bare"});
  auto mixes = assets[0]->GetAnimationStateData();
  auto stand = assets[0]->skeletonData->FindAnimation("stand01");
  auto walk = assets[0]->skeletonData->FindAnimation("walk01");
  EXPECT_FLOAT_EQ(mixes->GetMix(stand.get(), walk.get()), 0.2f);
  // A second request hands back the same object, so mixes are not rebuilt for each caller.
  EXPECT_EQ(assets[0]->GetAnimationStateData(), mixes);
}

}  // namespace
}  // namespace skeleton_renderer_test
