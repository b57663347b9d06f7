/*
 * Runs bodies built from the sample bundle in an engine harness and checks their pictures, build
 * counts, skins, clipping and cached meshes. Spawn assembles a body and resets it; stepping a
 * frame advances its pose, but its mesh is built only when something reads it, usually the camera
 * capture in Draw. Tests that count builds therefore draw after each frame, while tests about
 * skins or renderer state just step or call LateUpdate. RendererSkinsTest adds dressed bodies to
 * the same fixture. The mesh cache is static and so shared by all bodies in the process, unlike
 * the assets, which each test loads anew.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "build_paths.h"
#include "skeletal/skeleton/animation_state.h"
#include "skeletal/skeleton/attachment_loader.h"
#include "skeletal/skeleton/skeleton.h"
#include "skeletal/skeleton/skeleton_data_asset.h"
#include "skeletal/skeleton/skeleton_json.h"
#include "skeletal/skeleton/skeleton_mesh_cache.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "engine_harness.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/mesh.h"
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
  // The two arguments become the base colours of the hair and cloth parts; body and eye colours
  // are fixed. CB carries a third layer while the others have two, so parts with different layer
  // counts are covered.
  Dye(rt::Color hair, rt::Color cloth) {
    parts[Part::Body] = {{0.98f, 0.8f, 0.65f, 1}, {0.85f, 0.62f, 0.5f, 1}};
    parts[Part::Eye] = {{1, 1, 1, 1}, {0.2f, 0.15f, 0.1f, 1}};
    parts[Part::Hair] = {hair, {1, 1, 1, 1}};
    parts[Part::CA] = {cloth, {1, 1, 1, 1}};
    parts[Part::CB] = {cloth, {1, 1, 1, 1}, {0.9f, 0.2f, 0.2f, 1}};
  }
  // Returns a pointer into the map, or null for a part without colours. The pointer and the dye
  // itself belong to the test, so a dye has to live as long as the bodies that use it.
  const std::vector<rt::Color>* LayerColors(Part dye, const std::string&) override {
    auto it = parts.find(dye);
    return it == parts.end() ? nullptr : &it->second;
  }
  // Only counts the calls, so a test can tell how often a body asked for new colours.
  void SettingLayerColor() override { ++recolours; }
  std::map<Part, std::vector<rt::Color>> parts;
  int recolours = 0;
};

// The sample's skins by name: eye_ on the face, hair_ on the hair, cloth_ on the clothes.
void Wear(SkeletonRenderer& body, const std::vector<std::string>& skins) {
  body.SkeletonType = SkeletonRenderer::eSkeleton::Character;
  // The records for a character's parts have to exist before a skin can be assigned to one of
  // them.
  body.SettingPartsSkinInfo(SkeletonRenderer::eSkeleton::Character);
  for (const std::string& skin : skins) {
    // Any name without the eye_ or hair_ prefix ends up on the clothes.
    const auto part = skin.starts_with("eye_")    ? SkeletonRenderer::eParts::face
                      : skin.starts_with("hair_") ? SkeletonRenderer::eParts::hair
                                                  : SkeletonRenderer::eParts::clothes;
    // With false the skins are only noted. The caller has to reset the body afterwards, as Spawn
    // does, or make one more request that asks for the reset.
    body.SetPartsSkin(part, skin, false);
  }
}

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
    // The orthographic size is half the visible height: 200 above and below the centre fill the
    // 400 pixels, which makes one unit one pixel.
    camera->SetOrthographicSize(200);
    camera->SetClearFlags(rt::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(rt::Color(0.93f, 0.95f, 0.9f, 1));
    std::string error;
    bundle = rt::AssetBundle::LoadFromFile(std::string(QM_GAMEDATA_DIR) + "/char_sample", &error);
    ASSERT_TRUE(bundle) << error;
    collection = rt::sprites::LoadSpriteCollection(*bundle, "CharacterSprites", &error);
    ASSERT_TRUE(collection) << error;
    loader = std::make_unique<SpriteCollectionAttachmentLoader>(collection);
    // The order fixes the index given to Spawn: 0 is the front view, 1 the back view, 2 the pet.
    for (const char* name : {"Char_Front.json", "Char_Back.json", "Pet_Sample.json"}) {
      auto text = std::dynamic_pointer_cast<rt::TextAsset>(bundle->LoadAsset(name));
      ASSERT_TRUE(text);
      SkeletonJson reader(loader.get());
      auto asset = std::make_shared<SkeletonDataAsset>(name);
      asset->spriteCollection = collection;
      asset->skeletonData = reader.ReadSkeletonDataText(text->Text(), SkeletonData::eDataKind::Normal, "char_sample", "Char");
      // Three parallel lists, one entry per pair of animations: going from stand01 to walk01 mixes
      // for 0.2 seconds. Two tests below expect this number.
      asset->fromAnimation = {"stand01"};
      asset->toAnimation = {"walk01"};
      asset->duration = {0.2f};
      assets.push_back(asset);
    }
  }
  // The screen is global; resetting it keeps the 640 x 400 size from reaching other tests.
  void TearDown() override { rt::Screen::Reset(); }

  // Puts a body together in the order it needs: mesh components, asset, skins, animation and dye
  // first, then the reset that applies them. An empty animation name leaves track 0 without an
  // animation, which gives a still body.
  SkeletonAnimation* Spawn(int which, const char* animation, rt::Vector3 at, std::vector<std::string> parts = {},
                           ISkeletonDyeing* dye = nullptr, bool flip = false) {
    rt::GameObject* go = rt::GameObject::Create(animation);
    go->GetTransform()->SetPosition(at);
    go->AddComponent<rt::MeshFilter>();
    go->AddComponent<rt::MeshRenderer>();
    auto* body = go->AddComponent<SkeletonAnimation>();
    body->skeletonDataAsset = assets[static_cast<size_t>(which)];
    Wear(*body, parts);
    body->SetAnimationName(animation);
    body->zSpacing = -0.001f;
    body->dyeing = dye;
    body->Reset();
    // The skeleton is made from the asset during the reset, so the flip can be set only after it.
    body->skeleton()->flipX = flip;
    return body;
  }
  // Converts an offset from the screen's centre into pixels: (-240, 14) reads pixel (80, 214).
  rt::Color32 At(const std::shared_ptr<rt::Texture2D>& shot, int x, int y) { return shot->GetPixel32(320 + x, 200 + y); }
  // The camera's picture, which builds the meshes of the bodies it shows.
  std::shared_ptr<rt::Texture2D> Draw() { return rt::ScreenCapture::CaptureCamera(*camera, rt::TextureFormat::RGBA32); }
  // Frames as a window shows them: each drawn after it ran.
  void StepDrawn(int frames) {
    // Capturing after each step reads the meshes each time, so an animated body is built once per
    // frame. Stepping several frames and drawing once would build it just once.
    for (int i = 0; i < frames; ++i) {
      h.Step(1);
      Draw();
    }
  }

  testing_support::EngineHarness h;
  rt::Camera* camera = nullptr;
  std::shared_ptr<rt::AssetBundle> bundle;
  std::shared_ptr<rt::sprites::SpriteCollectionData> collection;
  std::unique_ptr<SpriteCollectionAttachmentLoader> loader;
  std::vector<std::shared_ptr<SkeletonDataAsset>> assets;
};

// One change and what the body should then show (hidden, clipped) as a fresh look finds it.
struct Step {
  const char* what;
  std::function<void()> change;
  bool expected;
};

TEST_F(SkeletonRendererTest, ACharacterSheetIsDrawnFromTheMeshes) {
  const std::vector<std::string> dressed = {"eye_01", "hair_01", "cloth_01"};
  Dye brown({0.45f, 0.28f, 0.15f, 1}, {0.85f, 0.45f, 0.2f, 1});
  Dye blue({0.25f, 0.35f, 0.9f, 1}, {0.3f, 0.75f, 0.45f, 1});
  const char* animations[] = {"stand01", "idle01", "walk01", "sitchairstart01", "sitchairstand01"};
  // Five columns 120 apart, from x = -240 to 240, with the front view above the back view of the
  // same animation.
  for (int i = 0; i < 5; ++i) {
    const float x = -240 + 120.0f * static_cast<float>(i);
    Spawn(0, animations[i], {x, 90, 0}, dressed, &brown);
    Spawn(1, animations[i], {x, -40, 0}, {"hair_01", "cloth_01"}, &brown);
  }
  Spawn(0, "walk01", {-240, -170, 0}, dressed, &brown, true);
  Spawn(0, "idle01", {-120, -170, 0}, {"eye_01", "hair_02", "cloth_01"}, &blue);
  Spawn(0, "stand01", {0, -170, 0}, dressed);  // undyed: the parts' own grey
  Spawn(2, "Pet_stand01", {120, -170, 0}, {}, &brown);
  Spawn(2, "Pet_walk01", {240, -170, 0}, {}, &blue, true);
  // 18 frames of 1/60 second bring the animations to about 0.3 seconds, so the picture shows poses
  // under way rather than first keys.
  h.Step(18, 1 / 60.0);
  auto shot = rt::ScreenCapture::CaptureCamera(*camera, rt::TextureFormat::RGBA32);
  ASSERT_TRUE(shot);
  // The chest is 54 above a body's root. The first back view (-240, -40) wears the dyed plain
  // cloth (orange), the background shows beside it, the undyed front body's cloth is near white
  // and the blue-dyed one's hair is blue.
  const rt::Color32 chest = At(shot, -240, -40 + 54);
  EXPECT_GT(chest.r, chest.b + 60);
  const rt::Color32 beside = At(shot, -240 + 50, -40 + 54);
  // The background's red is 0.93, which is about 237 of 255; the small tolerance leaves room for
  // rounding.
  EXPECT_NEAR(beside.r, 237, 3);
  const rt::Color32 grey = At(shot, 0, -170 + 54);
  EXPECT_GT(grey.b, 200);
  const rt::Color32 hair = At(shot, -120, -170 + 42 + 30 + 24);
  EXPECT_GT(hair.b, hair.r + 60);
  // The picture is written only when the variable names a directory; otherwise the pixel checks
  // above are the whole test.
  if (const char* dir = std::getenv("QM_DOCS_PICTURES")) {
    const std::vector<uint8_t> png = shot->EncodeToPNG();
    // WriteAllBytes returns a value that is true on failure, hence the ASSERT_FALSE.
    ASSERT_FALSE(rt::WriteAllBytes(std::string(dir) + "/character-sheet.png", png.data(), png.size()));
  }
}

TEST_F(SkeletonRendererTest, AStillPoseIsBuiltOnceMoreOnlyForATintChange) {
  auto* body = Spawn(0, "", {0, 0, 0}, {"hair_01"});
  // A zero-length pose arms the limit: one counted build, then nothing.
  body->state()->SetAnimation(0, std::make_shared<Animation>("pose", std::vector<std::shared_ptr<Timeline>>{}, 0), false);
  StepDrawn(3);
  EXPECT_EQ(body->BuildCount(), 1);
  // Three more drawn frames with the same pose and tint reuse the mesh, so the count stays at 1.
  StepDrawn(3);
  EXPECT_EQ(body->BuildCount(), 1);
  body->TintColor = rt::Color(1, 0.5f, 0.5f, 1);
  StepDrawn(3);
  EXPECT_EQ(body->BuildCount(), 2);
  // A playing animation lifts the limit.
  body->SetAnimationName("walk01");
  StepDrawn(3);
  // The two builds so far and one for each of the three drawn frames.
  EXPECT_EQ(body->BuildCount(), 5);
}

// A body is built when its mesh is read: one on a layer the camera does not show, or frames
// nobody draws (headless), build nothing; its first read builds the pose of that frame.
TEST_F(SkeletonRendererTest, ABodyNothingDrawsIsNotBuiltAndItsFirstReadBuildsTheCurrentPose) {
  auto* seen = Spawn(0, "walk01", {-100, 0, 0}, {"hair_01"});
  auto* hidden = Spawn(0, "walk01", {100, 0, 0}, {"hair_01"});
  hidden->GetGameObject()->SetLayer(5);
  // Clears bit 5 of the mask, the layer of the second body, so the camera draws only the first.
  camera->SetCullingMask(~(1 << 5));
  StepDrawn(10);
  EXPECT_EQ(seen->BuildCount(), 10);
  EXPECT_EQ(hidden->BuildCount(), 0);
  // Asking for the bounds reads the mesh, and this alone causes the build. A second request in the
  // same frame finds it ready.
  const rt::Bounds bounds = hidden->GetComponent<rt::MeshRenderer>()->GetBounds();
  EXPECT_EQ(hidden->BuildCount(), 1);
  hidden->GetComponent<rt::MeshRenderer>()->GetBounds();
  EXPECT_EQ(hidden->BuildCount(), 1) << "read again, built once";
  // The bodies stand at x = -100 and x = 100. With their positions taken off, both bounds must
  // have the same centre, which shows that the late build used the present pose and not the one
  // from the start.
  EXPECT_NEAR(bounds.center.x - 100, seen->GetComponent<rt::MeshRenderer>()->GetBounds().center.x + 100, 1e-3);
  const std::vector<rt::Vector3>& drawn = seen->GetComponent<rt::MeshFilter>()->SharedMesh()->Vertices();
  const std::vector<rt::Vector3>& read = hidden->GetComponent<rt::MeshFilter>()->SharedMesh()->Vertices();
  ASSERT_EQ(read.size(), drawn.size());
  ASSERT_FALSE(read.empty());
  // Mesh vertices are relative to the body, so the two lists can be compared without correcting
  // for the positions.
  for (size_t i = 0; i < read.size(); ++i) ASSERT_LT((read[i] - drawn[i]).Magnitude(), 1e-4f) << "vertex " << i;
  // Stepped without Draw: the animation moves on, but nothing reads the mesh.
  h.Step(5);
  EXPECT_EQ(seen->BuildCount(), 10) << "frames not drawn build nothing";
}

TEST_F(SkeletonRendererTest, MissingMaterialsHideTheBodyWhenAsked) {
  auto* body = Spawn(0, "stand01", {0, 0, 0});
  body->MaterialNull_Is_DrawSkip = true;
  // Only this one attachment loses its material; a single drawn slot without one is enough to hide
  // the whole body.
  body->skeleton()->FindSlot("body")->GetAttachment()->RendererMaterial.reset();
  StepDrawn(1);
  auto* renderer = body->GetComponent<rt::MeshRenderer>();
  EXPECT_FALSE(renderer->Enabled());
  // Borrows the head's material, so the body slot can be drawn again and the renderer has to come
  // back by itself on the next frame.
  body->skeleton()->FindSlot("body")->GetAttachment()->RendererMaterial =
      body->skeleton()->FindSlot("head")->GetAttachment()->RendererMaterial;
  StepDrawn(1);
  EXPECT_TRUE(renderer->Enabled());
  EXPECT_GE(body->MeshBuild().SubmeshCount(), 1);
}

// The look for a missing material is kept while nothing it reads changed: after each change
// below (a frame after each), the renderer is off exactly when a look from scratch finds a drawn
// slot whose attachment has no material.
TEST_F(SkeletonRendererTest, ABodyMissingAMaterialIsHiddenAfterEveryChangeAsAFreshLookFinds) {
  auto* body = Spawn(0, "", {0, 0, 0});
  body->MaterialNull_Is_DrawSkip = true;
  auto* renderer = body->GetComponent<rt::MeshRenderer>();
  Slot* slot = body->skeleton()->FindSlot("body");
  Slot* head = body->skeleton()->FindSlot("head");
  ASSERT_TRUE(slot && head && slot->GetAttachment());
  const std::shared_ptr<Attachment> own = slot->GetAttachment();
  const std::shared_ptr<rt::Material> material = own->RendererMaterial;
  ASSERT_TRUE(material);
  // A clone with the same geometry but no material. Changing it leaves the slot's own attachment
  // alone, so steps can switch between a complete attachment and a bare one.
  const std::shared_ptr<Attachment> bare = own->MakeClone();
  bare->RendererMaterial.reset();
  const auto place = [&](const Slot* s) {
    // The const overload is used just to look, so the search does not go through the writable list
    // that some steps below change on purpose.
    const std::vector<Slot*>& order = std::as_const(*body->skeleton()).DrawOrder();
    return static_cast<size_t>(std::find(order.begin(), order.end(), s) - order.begin());
  };
  // Remembered now, because a later step overwrites this entry and the slot has to return to the
  // same place.
  const size_t at = place(slot);
  // The steps build on each other, so their order matters: each starts from what the one before
  // left behind. The rows with nothing changed check that a kept answer stays right, and the
  // others each change something that answer depends on, be it a material, an attachment, the draw
  // order or the renderer's own switch.
  const Step steps[] = {
      {"every attachment has its material", [] {}, false},
      {"nothing changed", [] {}, false},
      {"the shown attachment's material taken away", [&] { own->RendererMaterial.reset(); }, true},
      {"nothing changed", [] {}, true},
      {"the renderer switched on by someone else", [&] { renderer->SetEnabled(true); }, true},
      {"the material put back", [&] { own->RendererMaterial = material; }, false},
      {"the slot shows an attachment without a material", [&] { slot->SetAttachment(bare); }, true},
      {"the slot shows nothing", [&] { slot->SetAttachment(nullptr); }, false},
      {"the slot shows its own again", [&] { slot->SetAttachment(own); }, false},
      {"the one without a material again", [&] { slot->SetAttachment(bare); }, true},
      {"the draw order leaves the slot out", [&] { body->skeleton()->DrawOrder()[at] = head; }, false},
      {"the draw order takes it back", [&] { body->skeleton()->DrawOrder()[at] = slot; }, true},
      {"that attachment given a material", [&] { bare->RendererMaterial = material; }, false},
      {"a copy of a material-less pointer", [&] { bare->RendererMaterial = StampedMaterial(); }, true},
      {"the slots set to the setup pose", [&] { body->skeleton()->SetSlotsToSetupPose(); }, false},
      {"the material taken away and the body reset",
       [&] {
         // own is the attachment shown since the setup pose was restored. The reset asked for here
         // must not bring back the answer found while it still had its material.
         own->RendererMaterial.reset();
         body->RequestReset();
       },
       true},
      {"the material put back", [&] { own->RendererMaterial = material; }, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    h.Step(1);
    // Works the answer out again from the draw order, without using anything the renderer has
    // kept. Slots that show nothing do not count as missing a material.
    bool missing = false;
    for (const Slot* s : std::as_const(*body->skeleton()).DrawOrder())
      if (s->GetAttachment() && !s->GetAttachment()->RendererMaterial) missing = true;
    // Tells a wrong step from a wrong renderer: if the change itself did not have the described
    // effect, the check below would prove nothing.
    ASSERT_EQ(missing, step.expected) << "the step does not do what it says";
    EXPECT_EQ(renderer->Enabled(), !missing);
  }
}

// The renderer's values after each frame are the skeleton's: the clipping's while it clips, none
// while it does not, whatever someone else set on the renderer in between.
TEST_F(SkeletonRendererTest, TheRenderersValuesAreTheClippingsOrNoneAfterEveryChange) {
  class Clipping final : public ISkeletonClipping {
   public:
    bool IsDrawRectMode() const override { return clips; }
    int ClipCount() const override { return clips ? 1 : 0; }
    // Hands back the same material, so clipping shows only in the property block and the test sees
    // that effect alone.
    std::shared_ptr<rt::Material> FindSharedMaterial(const std::shared_ptr<rt::Material>& m, int) override { return m; }
    // Passes on the present range at each call, so a moved rectangle needs no new clipping object.
    void WriteClipping(rt::MaterialPropertyBlock& block) override { block.SetVector("_ClipRange0", range); }
    bool clips = true;
    rt::Vector4 range{1, 2, 0.5f, 0.25f};
  };
  auto* body = Spawn(0, "walk01", {0, 0, 0});
  auto* renderer = body->GetComponent<rt::MeshRenderer>();
  auto clipping = std::make_shared<Clipping>();
  // Stands for values set by other code. _Flash is not a clipping value, so finding it after a
  // frame means that the block was not replaced.
  rt::MaterialPropertyBlock other;
  other.SetFloat("_Flash", 0.5f);
  // Each row continues from the state of the one before. Foreign values are set while clipped,
  // while not clipped and after clipping stopped, since the renderer has to put its own state back
  // in all three.
  const Step steps[] = {
      {"not clipped", [] {}, false},
      {"someone else's values set on the renderer", [&] { renderer->SetPropertyBlock(other); }, false},
      {"nothing changed", [] {}, false},
      {"clipped", [&] { body->clipping = clipping; }, true},
      {"the rectangle moved", [&] { clipping->range = {-3, 2, 0.5f, 0.25f}; }, true},
      {"someone else's values set on the renderer", [&] { renderer->SetPropertyBlock(other); }, true},
      {"the clipping stopped clipping", [&] { clipping->clips = false; }, false},
      {"someone else's values again", [&] { renderer->SetPropertyBlock(other); }, false},
      {"clipping again", [&] { clipping->clips = true; }, true},
      {"no clipping", [&] { body->clipping.reset(); }, false},
      {"nothing changed", [] {}, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    h.Step(1);
    const rt::MaterialPropertyBlock& on = renderer->PropertyBlock();
    if (!step.expected) {
      // Without clipping no block may be left at all, not even an empty one or the foreign one.
      EXPECT_FALSE(renderer->HasPropertyBlock());
      continue;
    }
    const int range = rt::Shader::PropertyToID("_ClipRange0");
    ASSERT_TRUE(on.HasVector(range));
    const rt::Vector4 want = clipping->range, got = on.GetVector(range);
    // The exact bytes of the range are expected, as the value is only passed through and not
    // computed.
    EXPECT_EQ(std::memcmp(&want, &got, sizeof want), 0);
    // The clipping's block replaces what was there; merging the two would leave _Flash behind.
    EXPECT_FALSE(on.HasFloat(rt::Shader::PropertyToID("_Flash")));
  }
}

TEST_F(SkeletonRendererTest, SlotCentresFollowTheAttachment) {
  auto* body = Spawn(0, "", {0, 0, 0}, {"hair_01"});
  // No frame has run since the spawn, so the world transforms are brought up to date by hand
  // before positions are read.
  body->skeleton()->UpdateWorldTransform();
  const rt::Vector3 head = body->GetSlotCenter("head");
  EXPECT_NEAR(head.x, 0, 1e-3);
  EXPECT_NEAR(head.y, 42 + 30 + 13, 1e-3);
  // Each slot lies one zSpacing further along z, and Spawn sets that to -0.001. With six slots
  // drawn before it the head is at -0.006, so a change in the sample's draw order changes this
  // number.
  EXPECT_FLOAT_EQ(head.z, -0.001f * 6);  // six slots drawn before it
  // An unknown slot name gives zero here instead of an error.
  EXPECT_FLOAT_EQ(body->GetSlotCenter("nothing").x, 0);
}

// The renderer draws its two meshes in turn. When a build needs larger arrays both start over:
// the mesh drawn next keeps nothing of the old layout beside the new positions.
TEST_F(SkeletonRendererTest, ALargerBuildClearsTheMeshNotDrawnThisFrameToo) {
  // Both settings are run, because the mesh that is not drawn is left in a different state when
  // normals are calculated.
  for (const bool normals : {false, true}) {
    SCOPED_TRACE(normals ? "with normals" : "without normals");
    auto* body = Spawn(0, "", {0, 0, 0}, {"hair_01"});
    body->calculateNormals = normals;
    auto* filter = body->GetComponent<rt::MeshFilter>();
    Slot* head = body->skeleton()->FindSlot("head");
    const std::shared_ptr<Attachment> face = head->GetAttachment();
    ASSERT_TRUE(face);
    // Without the head the body needs fewer vertices; giving it back later forces larger arrays.
    head->SetAttachment(nullptr);
    StepDrawn(2);  // both meshes drawn once without the head
    // Keeps hold of the mesh drawn in the second frame. The next build goes to the other one, so
    // this is the mesh that could still carry the old layout.
    const std::shared_ptr<rt::Mesh> drawn = filter->SharedMesh();
    ASSERT_TRUE(drawn);
    const int smaller = drawn->VertexCount();
    head->SetAttachment(face);
    const int builds = body->BuildCount();
    StepDrawn(1);
    ASSERT_EQ(body->BuildCount(), builds + 1);
    const std::shared_ptr<rt::Mesh> current = filter->SharedMesh();
    ASSERT_NE(current, drawn);
    ASSERT_GT(current->VertexCount(), smaller);
    // The other mesh is the one drawn the frame before; it is drawn next.
    EXPECT_TRUE(drawn->Colors32().empty());
    EXPECT_TRUE(drawn->Uv().empty());
    for (int i = 0; i < drawn->SubMeshCount(); ++i) EXPECT_TRUE(drawn->GetTriangles(i).empty()) << i;
    // Without normals the waiting mesh is empty. With them it already has as many vertices as the
    // larger build, but still no colours, uvs or triangles that would belong to the old layout.
    EXPECT_EQ(drawn->VertexCount(), normals ? current->VertexCount() : 0);
    StepDrawn(1);  // and then it is built whole
    // The meshes take turns, so the next drawn frame comes back to the one that was cleared and
    // must fill it completely.
    EXPECT_EQ(filter->SharedMesh(), drawn);
    EXPECT_EQ(drawn->Colors32().size(), static_cast<size_t>(drawn->VertexCount()));
    EXPECT_EQ(drawn->VertexCount(), current->VertexCount());
  }
}

TEST_F(SkeletonRendererTest, TrackZeroFollowsTheAnimationName) {
  auto* body = Spawn(0, "stand01", {0, 0, 0});
  EXPECT_EQ(body->AnimationName(), "stand01");
  auto entry = body->state()->GetCurrent(0);
  body->SetAnimationName("stand01");
  EXPECT_EQ(body->state()->GetCurrent(0), entry);  // the same name changes nothing
  // Starts another animation at a given time instead of at its beginning; the mix from the asset's
  // table still applies.
  body->SetAnimationFrame("walk01", 0.5f, 1);
  EXPECT_FLOAT_EQ(body->state()->GetCurrent(0)->time, 0.5f);
  EXPECT_FLOAT_EQ(body->state()->GetCurrent(0)->mixDuration, 0.2f);  // the asset's mix table
  // The entry that is being left stays reachable as previous, since the mix needs it as its
  // starting pose.
  EXPECT_EQ(body->state()->GetCurrent(0)->previous->animation->name, "stand01");
  // An empty name clears the track, so there is no current entry and no current animation
  // afterwards.
  body->SetAnimationName("");
  EXPECT_EQ(body->state()->GetCurrent(0), nullptr);
  EXPECT_EQ(body->GetCurrentAnimation(), nullptr);
}

TEST_F(SkeletonRendererTest, APausedBodyKeepsItsPoseAndIsBuiltOnceMore) {
  auto* body = Spawn(0, "walk01", {0, 0, 0});
  StepDrawn(2);
  const int builds = body->BuildCount();
  const float legRotation = body->skeleton()->FindBone("leg_l")->rotation;
  // With a time scale of 0 the pose stands still. Four drawn frames then cost a single further
  // build, where a playing body would need four.
  body->SetTimeScale(0);
  StepDrawn(4);
  EXPECT_FLOAT_EQ(body->skeleton()->FindBone("leg_l")->rotation, legRotation);
  EXPECT_EQ(body->BuildCount(), builds + 1);
  body->SetTimeScale(1);
  body->SetAnimationName("idle01");
  StepDrawn(2);
  // One build from the pause and two from the playing frames after it.
  EXPECT_EQ(body->BuildCount(), builds + 3);
}

TEST_F(SkeletonRendererTest, AnAssetWithoutCollectionGivesNoData) {
  SkeletonDataAsset empty("bare");
  // Only the collection is missing: the skeleton data is good, so the null result below comes from
  // the missing collection alone.
  empty.skeletonData = assets[0]->skeletonData;
  std::vector<std::string> logged;
  rt::Debug::LogListener listener([&](const std::string& text, const std::string&, rt::LogType) { logged.push_back(text); });
  EXPECT_EQ(empty.GetSkeletonData(false), nullptr);
  EXPECT_EQ(logged, std::vector<std::string>{"SpriteCollection not set for SkeletonData asset: bare"});
  auto mixes = assets[0]->GetAnimationStateData();
  auto stand = assets[0]->skeletonData->FindAnimation("stand01");
  auto walk = assets[0]->skeletonData->FindAnimation("walk01");
  // The 0.2 comes from the three lists filled in SetUp, looked up by the pair of animations.
  EXPECT_FLOAT_EQ(mixes->GetMix(stand.get(), walk.get()), 0.2f);
  // A second request returns the same object, so bodies that share an asset also share its mix
  // table.
  EXPECT_EQ(assets[0]->GetAnimationStateData(), mixes);
}

using Parts = SkeletonRenderer::eParts;

// Adds helpers for tests that change skins: Dressed gives a body in a known outfit, and Shown
// names what a slot displays. The tests run LateUpdate by hand to carry out a requested reset
// without stepping the engine.
class RendererSkinsTest : public SkeletonRendererTest {
 protected:
  // A dressed, standing body whose skins have been applied.
  SkeletonAnimation* Dressed(Dye* dye = nullptr) {
    auto* body = Spawn(0, "stand01", {0, 0, 0}, {"eye_01", "hair_01", "cloth_01"}, dye);
    // Settles whatever the spawn left pending, so the tests start with no reset requested.
    body->LateUpdate();
    return body;
  }
  static std::string Shown(SkeletonRenderer& body, const char* slot) {
    const auto& a = body.skeleton()->FindSlot(slot)->GetAttachment();
    // A dash stands for a slot that shows nothing.
    return a ? a->Name : std::string("-");
  }
};

// Skin requests only mark the renderer; a reset is asked once a changed part is set with reset.
TEST_F(RendererSkinsTest, RequestsAccumulateUntilOneAsksForTheReset) {
  auto* body = Dressed();
  ASSERT_FALSE(body->IsResetRequested());
  body->SetPartsSkin(Parts::hair, "hair_01", true);  // unchanged: no reset
  EXPECT_FALSE(body->IsResetRequested());
  body->SetPartsSkin(Parts::hair, "hair_02", false);  // changed, no reset yet
  EXPECT_FALSE(body->IsResetRequested());
  EXPECT_EQ(Shown(*body, "hair"), "hair");
  body->SetPartsSkin(Parts::clothes, "cloth_01", true);  // unchanged, but asks for the pending one
  EXPECT_TRUE(body->IsResetRequested());
  // The reset is carried out here, and the request is cleared with it. Only now does LastSkinName,
  // the skin actually worn, catch up with the requested name.
  body->LateUpdate();
  EXPECT_FALSE(body->IsResetRequested());
  EXPECT_EQ(body->GetPartsSkinInfo(Parts::hair)->LastSkinName, "hair_02");
  EXPECT_EQ(*body->GetPartsSkinName(Parts::hair), "hair_02");
  EXPECT_TRUE(body->IsPartsSkinName(Parts::clothes, "cloth_01"));
  // A character has no record for this part, so the answer is null and not an empty name.
  EXPECT_EQ(body->GetPartsSkinName(Parts::PETSKINHEAD), nullptr);
  // A part whose skin is emptied no longer shows it.
  body->SetPartsSkin(Parts::clothes, "", true);
  body->LateUpdate();
  EXPECT_EQ(Shown(*body, "cloth"), "-");
  // Without a skeleton type the parts are not asked.
  body->SkeletonType = SkeletonRenderer::eSkeleton::None;
  // The name differs from the emptied one and a reset is asked for, yet nothing is marked because
  // the type is None.
  body->SetPartsSkin(Parts::clothes, "cloth_01", true);
  EXPECT_FALSE(body->IsResetRequested());
}

TEST_F(RendererSkinsTest, TheDefaultBaseSkinAddsNothing) {
  auto* body = Dressed();
  // Both spellings mean no base skin and are recorded as an empty name.
  for (const char* base : {"default", ""}) {
    body->SetInitSkin(base, true);
    body->LateUpdate();
    body->ResetSkin(true);
    EXPECT_EQ(body->LastInitialSkinName, "") << base;
    EXPECT_EQ(Shown(*body, "eye"), "eye");  // the parts are still worn
  }
  body->SetInitSkin("", true);  // the same as applied: nothing to do
  EXPECT_FALSE(body->IsResetRequested());
  // A real skin name differs from the applied one, so here the request is taken up, and the next
  // LateUpdate records it.
  body->SetInitSkin("cloth_01", true);
  EXPECT_TRUE(body->IsResetRequested());
  body->LateUpdate();
  EXPECT_EQ(body->LastInitialSkinName, "cloth_01");
}

// Every reset forgets what was worn, so the parts are worn again and their effects collected.
TEST_F(RendererSkinsTest, SkinEffectsAreCollectedPerResetAndReported) {
  QmSkinEffectInfo sparkle, none;
  sparkle.SkinName = "hair_01";
  sparkle.EffectPrefabName = "eff_sparkle";
  none.SkinName = "hair_02";
  none.EffectPrefabName = "eff_other";
  // Keys are handed out in the order the objects are made. The two stand in one declaration, so
  // theirs are consecutive.
  EXPECT_EQ(none.UniqueKey, sparkle.UniqueKey + 1);
  // Only the effect of the worn skin may be reported. The entry for hair_02 is there to be left
  // out.
  assets[0]->skinEffectInfoList = {sparkle, none};
  std::vector<std::vector<std::string>> reports;
  auto* body = Spawn(0, "stand01", {0, 0, 0});
  // Attached after the spawn, so the reset inside Spawn is not among the reports counted below.
  body->OnChangeSkinEffects = [&](SkeletonRenderer&, const std::vector<QmSkinEffectInfo>& infos) {
    std::vector<std::string> names;
    for (const auto& i : infos) names.push_back(i.EffectPrefabName);
    reports.push_back(names);
  };
  Wear(*body, {"eye_01", "hair_01"});
  // Wear only noted its skins; this request, with true, leads to the one reset that applies all
  // three.
  body->SetPartsSkin(Parts::clothes, "cloth_01", true);
  body->LateUpdate();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], std::vector<std::string>{"eff_sparkle"});
  // Reports again without a reset, so the count goes up while the worn skins stay the same.
  body->ApplySkinEffects();
  EXPECT_EQ(reports.size(), 2u);
  // The hair is put on again although its name did not change; otherwise its effect would be
  // missing after a reset.
  body->Reset();
  EXPECT_EQ(body->GetPartsSkinInfo(Parts::hair)->LastSkinName, "hair_01");
  EXPECT_EQ(reports.size(), 3u);
}

TEST_F(RendererSkinsTest, PartsRecordsFitTheSkeletonType) {
  // Not attached to any game object: the records can be tested without an engine object or an
  // asset.
  SkeletonRenderer records;
  // The result tells whether the list was changed. There are no records yet, and None needs none,
  // so it is false.
  EXPECT_FALSE(records.SettingPartsSkinInfo(SkeletonRenderer::eSkeleton::None));
  EXPECT_TRUE(records.SettingPartsSkinInfo(SkeletonRenderer::eSkeleton::Character));
  ASSERT_EQ(records.PartsSkinInfos.size(), 8u);
  EXPECT_EQ(records.PartsSkinInfos[0].PartsKind, static_cast<int>(Parts::attached));
  records.PartsSkinInfos[2].CurrentSkinName = "kept";
  // The list already fits a character, so it is left alone and the name set above is not lost.
  EXPECT_FALSE(records.SettingPartsSkinInfo(SkeletonRenderer::eSkeleton::Character));
  EXPECT_TRUE(records.SettingPartsSkinInfo(SkeletonRenderer::eSkeleton::Pet));
  // The pet's parts are numbered 9 to 20, which makes 12 records.
  ASSERT_EQ(records.PartsSkinInfos.size(), 12u);
  EXPECT_EQ(records.PartsSkinInfos.front().PartsKind, 9);
  EXPECT_EQ(records.PartsSkinInfos.back().PartsKind, 20);
  // The last record is copied to the front and then removed from the end. The count is still 12,
  // only the order is unusual, and the call below leaves such a list as it is.
  records.PartsSkinInfos.insert(records.PartsSkinInfos.begin(), records.PartsSkinInfos.back());
  records.PartsSkinInfos.front().CurrentSkinName = "first";
  records.PartsSkinInfos.erase(records.PartsSkinInfos.end() - 1);  // part 20 now comes first
  EXPECT_FALSE(records.SettingPartsSkinInfo(SkeletonRenderer::eSkeleton::Pet));
  EXPECT_TRUE(records.SettingPartsSkinInfo(SkeletonRenderer::eSkeleton::Character));
  EXPECT_EQ(records.PartsSkinInfos[2].CurrentSkinName, "");  // a record made anew
  // Going to None empties the list, which counts as a change this time because there were records
  // to drop.
  EXPECT_TRUE(records.SettingPartsSkinInfo(SkeletonRenderer::eSkeleton::None));
  EXPECT_TRUE(records.PartsSkinInfos.empty());
}

// Every skin reset recolours through the dye parts.
TEST_F(RendererSkinsTest, ASkinResetRecolours) {
  Dye dye({0.5f, 0.3f, 0.2f, 1}, {0.2f, 0.3f, 0.8f, 1});
  auto* body = Dressed(&dye);
  const int before = dye.recolours;
  // Dressing the body must already have asked for colours; the check shows that the dye is in use
  // before the difference is measured.
  EXPECT_GT(before, 0);
  body->SetPartsSkin(Parts::hair, "hair_02", true);
  body->LateUpdate();
  EXPECT_EQ(dye.recolours, before + 1);
}

// Two bodies of one cache owner playing the same frame: the second takes the first one's mesh.
TEST_F(RendererSkinsTest, TheMeshCacheServesAFrameBuiltBefore) {
  // A static switch for all bodies, so the test has to turn it off again at its end.
  QmSkeletonMeshCashingMgr::IsCashingMode = true;
  auto* first = Dressed();
  auto* second = Dressed();
  for (SkeletonAnimation* b : {first, second}) {
    // 10 and 77 are the first two keys of a cache lookup. Both bodies get the same pair, without
    // which they could not share a mesh.
    b->SetMeshCashingInfo(true, 10, 77);
    // Works out the remaining two keys, the animation and the frame, from track 0. Both bodies are
    // at the same point of stand01, so their keys agree.
    b->UpdateCashingInfo(0);
    EXPECT_TRUE(b->IsHaveCashingTrack);
  }
  const int builtBefore = second->BuildCount();
  first->LateUpdate();
  second->LateUpdate();
  Draw();
  // The second body was drawn as well, but its mesh came from the cache and its own build count
  // did not move.
  EXPECT_EQ(second->BuildCount(), builtBefore);
  ASSERT_TRUE(QmSkeletonMeshCashingMgr::GetMeshCashingInfo(10, 77, first->CashingAnimID, first->CashingFrame));
  const auto* mesh = second->GetComponent<rt::MeshFilter>()->SharedMesh().get();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->Vertices().size(), first->GetComponent<rt::MeshFilter>()->SharedMesh()->Vertices().size());
  // Dropping the owner's entries makes the next build its own.
  second->ClearMeshCashingInfo();
  // Looked up with the first body's keys: clearing through one body removes the entries for both,
  // because they belong to the shared pair.
  EXPECT_FALSE(QmSkeletonMeshCashingMgr::GetMeshCashingInfo(10, 77, first->CashingAnimID, first->CashingFrame));
  // The changed tint makes the still body need a new mesh, and with the entry gone it has to build
  // that itself.
  second->TintColor = rt::Color(1, 0, 0, 1);
  second->LateUpdate();
  Draw();
  EXPECT_EQ(second->BuildCount(), builtBefore + 1);
  // Off by default: no keys.
  QmSkeletonMeshCashingMgr::IsCashingMode = false;
  second->UpdateCashingInfo(0);
  EXPECT_FALSE(second->IsHaveCashingTrack);
}

TEST(MeshCacheTest, FramesOutsideTheirArrayAreRefused) {
  struct Case {
    int frame, maxFrame;
    bool added;
  };
  // A frame must be at least 0 and below the array's length. The cases run in order on the same
  // keys, and the first accepted one fixes the length at 5. So frame 6 of 8 is refused although 6
  // is below 8.
  const Case cases[] = {{-1, 5, false}, {0, 0, false}, {5, 5, false}, {0, 5, true}, {4, 5, true}, {6, 8, false}};
  for (const Case& c : cases)
    EXPECT_EQ(QmSkeletonMeshCashingMgr::AddMeshCashingInfo(1, 2, 3, c.frame, c.maxFrame, std::make_shared<QmSkeletonMeshInfo>()), c.added)
        << c.frame << "/" << c.maxFrame;
  EXPECT_TRUE(QmSkeletonMeshCashingMgr::GetMeshCashingInfo(1, 2, 3, 4));
  // Frame 3 lies inside the array but was never filled, frame 5 is past its end, and 9 is an
  // unknown second key; each gives nothing instead of failing.
  EXPECT_FALSE(QmSkeletonMeshCashingMgr::GetMeshCashingInfo(1, 2, 3, 3));
  EXPECT_FALSE(QmSkeletonMeshCashingMgr::GetMeshCashingInfo(1, 2, 3, 5));
  EXPECT_FALSE(QmSkeletonMeshCashingMgr::GetMeshCashingInfo(1, 9, 3, 4));
  // Clearing tells whether there was anything to remove, so the second call is false. It also
  // empties the static store of this test's entries.
  EXPECT_TRUE(QmSkeletonMeshCashingMgr::ClearMeshCashingInfo(1, 2));
  EXPECT_FALSE(QmSkeletonMeshCashingMgr::ClearMeshCashingInfo(1, 2));
}

}  // namespace
}  // namespace skeleton_renderer_test
