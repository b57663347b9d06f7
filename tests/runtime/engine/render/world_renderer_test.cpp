/*
 * Builds small scenes, renders them through a camera and compares single pixels of the picture
 * with colours worked out by hand. The fixture sets up a 64 x 64 screen and one camera; a test
 * then adds sprites, meshes or particles and reads the result through At, which captures the
 * camera again on each call, so a change made between two reads shows in the second. Screen size
 * and sorting layers are global state, so they are reset around each test. Two tests go below the
 * capture, to the list of collected draws and to drawing box by box into plain colour buffers. A
 * separate suite at the end checks the hash over raster vertices.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/particle_system.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/screen_capture.h"
#include "runtime/engine/render/sprite.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/render/world_renderer.h"
#include "runtime/engine/screen.h"
#include "world_sample_scene.h"

namespace engine_test {
namespace {

using rt::Color;
using rt::Color32;
using rt::GameObject;
using rt::Vector3;

// A 64 x 64 screen and an orthographic camera at z -10 where one world unit is one pixel and
// world (0, 0) is pixel (32, 32).
class WorldRendererTest : public ::testing::Test {
 protected:
  // Runs after the harness member has been constructed. The orthographic size is half the view
  // height, so 32 gives 64 units over 64 pixels, the scale that the pixel positions in the tests
  // rely on. The opaque black background is what kBlack is compared with wherever nothing is
  // drawn.
  void SetUp() override {
    rt::Screen::SetResolution(64, 64);
    rt::ResetRenderTargets();
    rt::SortingLayer::Reset();
    GameObject* go = GameObject::Create("camera");
    go->GetTransform()->SetPosition({0, 0, -10});
    camera = go->AddComponent<rt::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(32);
    camera->SetClearFlags(rt::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0, 0, 0, 1));
  }
  // Layers registered by one test would otherwise still exist in the next, and the changed
  // resolution would stay in force for other suites.
  void TearDown() override {
    rt::SortingLayer::Reset();
    rt::Screen::Reset();
  }
  // All texels have the same colour, so filtering between them cannot alter it and a pixel inside
  // the sprite can be compared exactly.
  static std::shared_ptr<rt::Texture2D> Solid(Color32 c, int side = 4) {
    auto t = std::make_shared<rt::Texture2D>(side, side, rt::TextureFormat::RGBA32, false);
    t->SetPixels32(std::vector<Color32>(static_cast<size_t>(side * side), c));
    t->Apply();
    return t;
  }
  // A square sprite of `side` pixels in one colour at `at`.
  rt::SpriteRenderer* SpriteAt(const char* name, Color32 c, Vector3 at, float side = 16) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetPosition(at);
    auto* r = go->AddComponent<rt::SpriteRenderer>();
    // The last argument is texels per world unit: the default side of 16 gives 4 / 16 = 0.25, so 4
    // texels cover 16 units, which are 16 pixels here. The middle pivot centres the square on its
    // position. Since side is a float, the division keeps its fraction.
    r->SetSprite(rt::Sprite::Create(Solid(c), rt::Rect(0, 0, 4, 4), {0.5f, 0.5f}, 4 / side));
    return r;
  }
  // A white tint multiplies by one and so leaves the sprite or vertex colours as they are. Each
  // call makes a new material, so a test can change its queue or blend mode without touching
  // another renderer.
  static std::shared_ptr<rt::Material> Plain(Color tint = Color::White()) {
    auto m = std::make_shared<rt::Material>(nullptr);
    m->SetRenderQueue(rt::RenderQueue::Transparent);
    m->SetMainColor(tint);
    return m;
  }
  // The camera's picture; (x, y) from world (0, 0).
  Color32 At(int x, int y) {
    // Pixel (32 + x, 32 + y) has its centre half a unit up and right of world (x, y), which
    // matters near edges: At(4, 0) samples world x 4.5. If the capture fails, the odd colour
    // returned equals none of kRed, kBlue and kBlack, so an exact comparison with them fails
    // instead of passing by chance.
    auto shot = rt::ScreenCapture::CaptureCamera(*camera, rt::TextureFormat::RGBA32);
    return shot ? shot->GetPixel32(32 + x, 32 + y) : Color32(1, 2, 3, 4);
  }
  // Compares red, green and blue only; the alpha written in a wanted colour has no effect on the
  // result. The tolerance absorbs rounding in the blending arithmetic.
  static void ExpectNear(Color32 got, Color32 want, int tolerance, const std::string& what) {
    EXPECT_NEAR(got.r, want.r, tolerance) << what;
    EXPECT_NEAR(got.g, want.g, tolerance) << what;
    EXPECT_NEAR(got.b, want.b, tolerance) << what;
  }
  testing_support::EngineHarness h;
  // Not owned: the component belongs to the game object made in SetUp, and the pointer dangles
  // once a test destroys that object.
  rt::Camera* camera = nullptr;
};

const Color32 kRed(255, 0, 0, 255), kBlue(0, 0, 255, 255), kBlack(0, 0, 0, 255);

// Each row lets one sort key decide while the keys before it tie, or sets a later key against it
// to show which one wins. What is drawn later covers what was drawn before, so the expected top
// colour names the renderer that sorts last. For distance, z -2 is 8 units from the camera and z 4
// is 14, so the sprite at -2 comes out on top.
TEST_F(WorldRendererTest, OverlapsAreDrawnByQueueLayerOrderDistanceThenTheOrderMade) {
  const int front = rt::SortingLayer::Register("Front");
  struct Case {
    const char* what;
    // red, then blue: sorting layer id, order, z, render queue
    int layerRed, orderRed;
    float zRed;
    int queueRed;
    int layerBlue, orderBlue;
    float zBlue;
    int queueBlue;
    Color32 top;
  };
  const Case cases[] = {
      {"a front sorting layer beats a higher order", front, 0, 0, 3000, 0, 50, 0, 3000, kRed},
      {"a higher order in one layer", 0, 5, 0, 3000, 0, 1, 0, 3000, kRed},
      {"nearer the camera is drawn later", 0, 0, -2, 3000, 0, 0, 4, 3000, kRed},
      {"farther is drawn first even when made later", 0, 0, 4, 3000, 0, 0, -2, 3000, kBlue},
      {"a full tie keeps the order made", 0, 0, 0, 3000, 0, 0, 0, 3000, kBlue},
      {"the render queue comes before the layer", front, 9, 0, 3000, 0, 0, 0, 3100, kBlue},
  };
  for (const Case& c : cases) {
    // Red covers x -12 to 4 and blue -4 to 12, so they overlap from -4 to 4. Pixel 0 tells which
    // is on top, while -10 and 10 each lie in one sprite only and prove that both were really
    // drawn. Red has to be made first, because the full tie is decided by the order of creation.
    auto* red = SpriteAt("red", kRed, {-4, 0, c.zRed});
    auto* blue = SpriteAt("blue", kBlue, {4, 0, c.zBlue});
    red->SetSortingLayerID(c.layerRed);
    red->SetSortingOrder(c.orderRed);
    blue->SetSortingLayerID(c.layerBlue);
    blue->SetSortingOrder(c.orderBlue);
    auto mr = Plain();
    mr->SetRenderQueue(c.queueRed);
    red->SetSharedMaterial(mr);
    auto mb = Plain();
    mb->SetRenderQueue(c.queueBlue);
    blue->SetSharedMaterial(mb);
    EXPECT_EQ(At(0, 0), c.top) << c.what;
    EXPECT_EQ(At(-10, 0), kRed) << c.what << ": red alone";
    EXPECT_EQ(At(10, 0), kBlue) << c.what << ": blue alone";
    // Both must be gone at once, before the next row, or they would take part in its picture.
    rt::Object::DestroyImmediate(red->GetGameObject());
    rt::Object::DestroyImmediate(blue->GetGameObject());
  }
}

// A mesh of two quads side by side, one sub-mesh each.
std::shared_ptr<rt::Mesh> TwoQuads() {
  // The quads cover x -16 to 0 and 0 to 16, both with y -8 to 8. The two corners at x 0 are stored
  // twice because the texture coordinate there is 1 for the left quad and 0 for the right.
  // Sub-mesh 0 uses vertices 0 to 3 and sub-mesh 1 uses 4 to 7. The count has to be set before the
  // second list is given, since an index beyond it is refused.
  auto mesh = std::make_shared<rt::Mesh>("two");
  mesh->SetVertices({{-16, -8, 0}, {-16, 8, 0}, {0, 8, 0}, {0, -8, 0}, {0, -8, 0}, {0, 8, 0}, {16, 8, 0}, {16, -8, 0}});
  mesh->SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 0}});
  mesh->SetSubMeshCount(2);
  EXPECT_TRUE(mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0));
  EXPECT_TRUE(mesh->SetTriangles({4, 5, 6, 4, 6, 7}, 1));
  return mesh;
}

TEST_F(WorldRendererTest, EachSubMeshIsDrawnWithTheMaterialOfItsIndex) {
  GameObject* go = GameObject::Create("model");
  go->AddComponent<rt::MeshFilter>()->SetSharedMesh(TwoQuads());
  auto* r = go->AddComponent<rt::MeshRenderer>();
  auto red = Plain(Color(1, 0, 0, 1)), blue = Plain(Color(0, 0, 1, 1));
  r->SetSharedMaterials({red, blue});
  EXPECT_EQ(At(-8, 0), kRed);
  EXPECT_EQ(At(8, 0), kBlue);
  EXPECT_EQ(At(0, 12), kBlack);
  r->SetSharedMaterials({red});
  EXPECT_EQ(At(-8, 0), kRed);
  EXPECT_EQ(At(8, 0), kBlack) << "a sub-mesh without a material is not drawn";
}

// A mesh made when it is read: the drawing makes it once per ask, a camera that does not show
// its layer does not, and a copy of the object is not asked for.
TEST_F(WorldRendererTest, ADueMeshIsMadeWhenDrawnOnceAndOnlyForACameraThatShowsIt) {
  // The maker lives on the test's stack while the filter holds a bare pointer to it, so no request
  // may be left open when the test ends. MakeMesh hands its result to the filter itself, and the
  // counter shows how often it was asked.
  struct Maker final : rt::MeshMaker {
    rt::MeshFilter* filter = nullptr;
    int made = 0;
    void MakeMesh() override {
      ++made;
      filter->SetSharedMesh(TwoQuads());
    }
  } maker;
  GameObject* go = GameObject::Create("model");
  maker.filter = go->AddComponent<rt::MeshFilter>();
  auto* r = go->AddComponent<rt::MeshRenderer>();
  r->SetSharedMaterials({Plain(Color(1, 0, 0, 1)), Plain(Color(0, 0, 1, 1))});
  maker.filter->SetMeshDue(&maker);
  EXPECT_EQ(maker.made, 0) << "asking makes nothing";
  EXPECT_EQ(At(-8, 0), kRed) << "the drawing reads the mesh made for it";
  EXPECT_EQ(maker.made, 1);
  EXPECT_EQ(At(8, 0), kBlue);
  EXPECT_EQ(maker.made, 1) << "made once per ask";
  // A second request on the same filter, left open on purpose: the copy, the masked camera and the
  // bounds below are all checked against it.
  maker.filter->SetMeshDue(&maker);
  GameObject* copy = GameObject::Instantiate(go);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<rt::MeshFilter>()->MeshDue(), nullptr);
  // The copy was made before the layer changed, so if it stayed it could still be seen by the
  // camera and spoil the black pixel expected below.
  rt::Object::DestroyImmediate(copy);
  go->SetLayer(5);
  camera->SetCullingMask(~(1 << 5));
  EXPECT_EQ(At(-8, 0), kBlack);
  EXPECT_EQ(maker.made, 1) << "a layer the camera does not show is not made";
  // No camera is involved here: asking for the bounds is enough to have the mesh made, because
  // they cannot be known without it. The quads reach from -16 to 16, so the centre is 0.
  EXPECT_NEAR(r->GetBounds().center.x, 0, 1e-4) << "the bounds read the mesh";
  EXPECT_EQ(maker.made, 2);
  EXPECT_EQ(maker.filter->MeshDue(), nullptr);
}

TEST_F(WorldRendererTest, MeshesKeepTheSingleListCallsAndJoinTheirSubMeshes) {
  auto mesh = TwoQuads();
  EXPECT_EQ(mesh->SubMeshCount(), 2);
  EXPECT_EQ(mesh->Triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
  // The mesh has 8 vertices and 2 sub-meshes, so sub-mesh index 2 and vertex index 9 are both one
  // step or more past the end. A refused call must leave the old list in place, which the read of
  // sub-mesh 1 afterwards confirms.
  EXPECT_FALSE(mesh->SetTriangles({0, 1, 2}, 2)) << "no third sub-mesh";
  EXPECT_FALSE(mesh->SetTriangles({0, 1, 9}, 1)) << "index out of range";
  EXPECT_EQ(mesh->GetTriangles(1), (std::vector<int>{4, 5, 6, 4, 6, 7}));
  // Without a sub-mesh index the call replaces everything: the count falls back to one, and
  // reading the former second sub-mesh gives an empty list rather than stale triangles.
  EXPECT_TRUE(mesh->SetTriangles({0, 1, 2}));
  EXPECT_EQ(mesh->SubMeshCount(), 1);
  EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(mesh->GetTriangles(1).empty());
}

TEST_F(WorldRendererTest, BlendModesOverAGreyBackground) {
  camera->SetBackgroundColor(Color(128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1));
  struct Case {
    rt::BlendMode mode;
    Color32 want;
  };
  // Source (200, 100, 0) at alpha 128 over 128 grey.
  const Case cases[] = {
      {rt::BlendMode::Alpha, {164, 114, 64, 255}},
      {rt::BlendMode::Premultiplied, {255, 164, 64, 255}},
      {rt::BlendMode::Additive, {228, 178, 128, 255}},
      {rt::BlendMode::Multiply, {114, 89, 64, 255}},
  };
  // With a = 128 / 255, about 0.502, the red channel works out as follows. Alpha: 200 * 0.502 +
  // 128 * 0.498 = 164. Premultiplied: 200 + 64 = 264, held at 255. Additive: 100 + 128 = 228.
  // Multiply: the source is first faded towards white by its alpha, 0.498 + 0.502 * 200 / 255 =
  // 0.892, and 128 * 0.892 = 114.
  for (const Case& c : cases) {
    auto* s = SpriteAt("s", {200, 100, 0, 128}, {0, 0, 0});
    auto m = Plain();
    m->SetFloat(rt::WorldRenderer::BlendModeId(), static_cast<float>(c.mode));
    s->SetSharedMaterial(m);
    ExpectNear(At(0, 0), c.want, 1, "blend mode " + std::to_string(static_cast<int>(c.mode)));
    rt::Object::DestroyImmediate(s->GetGameObject());
  }
}

TEST_F(WorldRendererTest, VertexColoursTimesTheTintWithTheBlockOverTheMaterial) {
  GameObject* go = GameObject::Create("quad");
  auto mesh = std::make_shared<rt::Mesh>();
  mesh->SetVertices({{-8, -8, 0}, {-8, 8, 0}, {8, 8, 0}, {8, -8, 0}});
  // Yellow vertices (1, 1, 0) make each factor visible: the cyan material leaves green, the
  // block's (1, 0.5, 1) gives (255, 128, 0), and the further tint of 0.5 on red gives (128, 128,
  // 0). Blue stays 0 throughout because the vertices have none.
  mesh->SetColors32(std::vector<Color32>(4, Color32(255, 255, 0, 255)));
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  go->AddComponent<rt::MeshFilter>()->SetSharedMesh(mesh);
  auto* r = go->AddComponent<rt::MeshRenderer>();
  r->SetSharedMaterial(Plain(Color(0, 1, 1, 1)));
  ExpectNear(At(0, 0), {0, 255, 0, 255}, 1, "material tint");
  rt::MaterialPropertyBlock block;
  block.SetColor("_Color", Color(1, 0.5f, 1, 1));
  r->SetPropertyBlock(block);
  ExpectNear(At(0, 0), {255, 128, 0, 255}, 1, "the block's colour replaces the material's");
  block.SetColor("_TintColor", Color(0.5f, 1, 1, 1));
  r->SetPropertyBlock(block);
  ExpectNear(At(0, 0), {128, 128, 0, 255}, 1, "tint colour on top");
}

TEST_F(WorldRendererTest, TexelsAreFilteredBilinearly) {
  auto tex = std::make_shared<rt::Texture2D>(2, 1, rt::TextureFormat::RGBA32, false);
  tex->SetPixels32({kBlack, Color32(255, 255, 255, 255)});
  tex->Apply();
  // Clamping holds the outer texels' colours up to the edges, so the far left reads exactly 0 and
  // the far right exactly 255.
  tex->SetWrapMode(rt::TextureWrapMode::Clamp);
  GameObject* go = GameObject::Create("ramp");
  auto* r = go->AddComponent<rt::SpriteRenderer>();
  r->SetSprite(rt::Sprite::Create(tex, rt::Rect(0, 0, 2, 1), {0.5f, 0.5f}, 1.0f / 16));  // 32 x 16 pixels
  // Each texel is 16 pixels wide, with centres at x -8 and 8. Pixel 0 is sampled at 0.5, which is
  // 8.5 / 16 = 0.53 of the way from black to white, about 135; that half pixel is why the
  // tolerance around 128 is as wide as 9.
  const Color32 mid = At(0, 0), left = At(-15, 0), right = At(15, 0);
  EXPECT_NEAR(mid.r, 128, 9) << "half way between the texel centres";
  EXPECT_EQ(left.r, 0);
  EXPECT_EQ(right.r, 255);
  EXPECT_LT(At(-4, 0).r, mid.r);
  EXPECT_GT(At(4, 0).r, mid.r);
  tex->SetFilterMode(rt::FilterMode::Point);
  EXPECT_EQ(At(-1, 0).r, 0) << "point filtering takes the nearest texel";
  EXPECT_EQ(At(1, 0).r, 255);
}

TEST_F(WorldRendererTest, SpritesSitOnTheirPivotAndFlipAboutIt) {
  auto tex = std::make_shared<rt::Texture2D>(2, 1, rt::TextureFormat::RGBA32, false);
  tex->SetPixels32({kRed, kBlue});
  tex->Apply();
  tex->SetFilterMode(rt::FilterMode::Point);
  GameObject* go = GameObject::Create("arrow");
  auto* r = go->AddComponent<rt::SpriteRenderer>();
  // 16 x 8 pixels with the pivot at its left end.
  r->SetSprite(rt::Sprite::Create(tex, rt::Rect(0, 0, 2, 1), {0, 0.5f}, 1.0f / 8));
  EXPECT_EQ(At(4, 0), kRed);
  EXPECT_EQ(At(12, 0), kBlue);
  EXPECT_EQ(At(-4, 0), kBlack);
  // Unflipped, red covers x 0 to 8 and blue 8 to 16. Flipping mirrors them to -8 to 0 and -16 to
  // -8, so the picture moves to the other side of the pivot and the bounds have to follow, with
  // their centre at -8.
  r->SetFlipX(true);
  EXPECT_EQ(At(-4, 0), kRed) << "mirrored about the pivot";
  EXPECT_EQ(At(-12, 0), kBlue);
  EXPECT_EQ(At(4, 0), kBlack);
  EXPECT_NEAR(r->GetBounds().center.x, -8, 1e-4f);
}

TEST_F(WorldRendererTest, ClippingRectanglesOfTheBlockHideWhatLiesOutside) {
  auto* s = SpriteAt("big", kRed, {0, 0, 0}, 32);
  rt::MaterialPropertyBlock block;
  // The first two numbers are the rectangle's centre and the last two are one over its half sizes,
  // so 1 / 8 keeps x and y from -8 to 8. The sprite is 32 wide, so what is missing at x 12 was
  // clipped and is not simply beyond its edge.
  block.SetVector("_ClipRange0", {0, 0, 1.0f / 8, 1.0f / 8});
  block.SetVector("_ClipArgs0", {1000, 1000, 0, 1});
  s->SetPropertyBlock(block);
  EXPECT_EQ(At(4, 4), kRed);
  EXPECT_EQ(At(12, 0), kBlack);
  EXPECT_EQ(At(5, 6), kRed) << "unrotated, (5.5, 6.5) is inside";
  // The same rectangle turned 45 degrees, as the clipping component writes it.
  const float rad = 45 * -0.017453292f;
  // The last two numbers are the sine and cosine of the turn, hence 0 and 1 when unrotated. At 45
  // degrees the point (5.5, 6.5) lies (5.5 + 6.5) / 1.414 = 8.5 along one turned axis, past the
  // half size of 8, while (6.5, 0.5) gives about 4.9 and stays visible.
  block.SetVector("_ClipArgs0", {1000, 1000, std::sin(rad), std::cos(rad)});
  s->SetPropertyBlock(block);
  EXPECT_EQ(At(5, 6), kBlack) << "along the turned rectangle's diagonal it reaches only 8";
  EXPECT_EQ(At(6, 0), kRed);
  // A second rectangle: only their overlap shows.
  block.SetVector("_ClipArgs0", {1000, 1000, 0, 1});
  // Centred on x 8, the second rectangle covers 0 to 16, so together with the first only 0 to 8 is
  // left.
  block.SetVector("_ClipRange1", {8, 0, 1.0f / 8, 1.0f / 8});
  block.SetVector("_ClipArgs1", {1000, 1000, 0, 1});
  s->SetPropertyBlock(block);
  EXPECT_EQ(At(-4, 0), kBlack);
  EXPECT_EQ(At(4, 0), kRed);
}

// Each unwanted sprite fails for one reason: one is on layer 5, whose bit the mask clears, one is
// far beyond the 32 units seen to each side, and one is at z -20, behind the camera at -10. They
// are blue, so one drawn over the red sprite would show.
TEST_F(WorldRendererTest, RenderersAreCulledByTheMaskAndByTheirBounds) {
  auto* seen = SpriteAt("seen", kRed, {0, 0, 0});
  auto* masked = SpriteAt("masked", kBlue, {0, 0, -1});
  masked->GetGameObject()->SetLayer(5);
  auto* away = SpriteAt("away", kBlue, {200, 0, 0});
  auto* behind = SpriteAt("behind", kBlue, {0, 0, -20});
  camera->SetCullingMask(~(1 << 5));
  std::vector<const void*> drawn;
  // Items carry the address of the renderer they draw, so the comparison checks both which
  // renderers passed and that nothing was collected twice.
  for (const rt::DrawItem& item : rt::WorldRenderer::Collect(*camera)) drawn.push_back(item.what);
  EXPECT_EQ(drawn, std::vector<const void*>{seen});
  EXPECT_EQ(At(0, 0), kRed);
  camera->SetCullingMask(-1);
  EXPECT_EQ(At(0, 0), kBlue) << "the masked sprite lies nearer";
  (void)away;
  (void)behind;
}

TEST_F(WorldRendererTest, ParticleSystemsAreQuadsInTheirStartColourWhileAlive) {
  GameObject* go = GameObject::Create("sparks");
  auto* ps = go->AddComponent<rt::ParticleSystem>();
  // A looping system would start again and never stop being alive, so the check after the later
  // steps depends on this.
  ps->SetLoop(false);
  ps->SetDuration(1);
  ps->SetStartSize(8);
  ps->SetStartColor(Color(0, 1, 0, 1));
  go->AddComponent<rt::ParticleSystemRenderer>()->SetSharedMaterial(Plain());
  h.Step(1, 0.1);
  ASSERT_TRUE(ps->IsAlive());
  EXPECT_EQ(At(0, 0), Color32(0, 255, 0, 255));
  // The quad is centred on the origin and reaches 4 units each way: pixel 3 is sampled at 3.5 and
  // lies inside, pixel 5 at 5.5 lies outside.
  EXPECT_EQ(At(3, 3), Color32(0, 255, 0, 255));
  EXPECT_EQ(At(5, 0), kBlack) << "8 units across";
  h.Step(20, 0.1);
  ASSERT_FALSE(ps->IsAlive());
  EXPECT_EQ(At(0, 0), kBlack);
}

TEST_F(WorldRendererTest, PerspectiveCamerasShrinkWithDistanceAndSkipWhatLiesBehind) {
  camera->SetOrthographic(false);
  camera->SetFieldOfView(90);  // at distance d the view is 2 d high
  auto* nearSprite = SpriteAt("near", kRed, {-6, 0, 0}, 4);   // 10 away: 4 of 20 units, 12.8 pixels
  auto* farSprite = SpriteAt("far", kBlue, {12, 0, 30}, 4);   // 40 away: 4 of 80 units, 3.2 pixels
  // Wide enough to cover the middle of the picture if its points were projected regardless of the
  // sign of their depth, so the black centre pixel proves it was skipped.
  SpriteAt("behind", kBlue, {0, 0, -30}, 40);
  // World x at depth d lands at pixel 32 + x / d * 32.
  EXPECT_EQ(At(static_cast<int>(-6.0f / 10 * 32), 0), kRed);
  // The near sprite's centre lands at pixel 12.8 and it spans 6.4 to 19.2. The cast turns -19.2
  // into -19, so the +7 read is sampled at 20.5, just outside, and the +5 read at 18.5, just
  // inside. The far sprite spans 40 to 43.2, which is why +3, at 44.5, already misses it.
  EXPECT_EQ(At(static_cast<int>(-6.0f / 10 * 32) + 7, 0), kBlack) << "2 units right of its centre at 10";
  EXPECT_EQ(At(static_cast<int>(-6.0f / 10 * 32) + 5, 0), kRed);
  EXPECT_EQ(At(static_cast<int>(12.0f / 40 * 32), 0), kBlue);
  EXPECT_EQ(At(static_cast<int>(12.0f / 40 * 32) + 3, 0), kBlack) << "the far one is a quarter as wide";
  EXPECT_EQ(At(0, 0), kBlack) << "the sprite behind the camera is not drawn";
  (void)nearSprite;
  (void)farSprite;
}

TEST_F(WorldRendererTest, BoxesOfRowsAndColumnsMakeTheSamePictureAsOneDraw) {
  world_sample::Build();
  rt::DrawTarget whole, boxed;
  std::vector<Color32> a(64 * 64, kBlack), b(64 * 64, kBlack);
  // A target points at the caller's pixel buffer, so the vectors must outlive each draw into them.
  // Pixels are stored row by row, with (x, y) at y * 64 + x.
  whole = {64, 64, &a, camera->PixelRect()};
  boxed = {64, 64, &b, camera->PixelRect()};
  rt::WorldRenderer::Draw(*camera, whole);
  rt::PreparedCamera prepared;
  rt::WorldRenderer::Prepare(*camera, boxed, prepared, false);
  // Uneven cuts, drawn out of order: every edge of a box crosses some drawing.
  const int xs[] = {0, 5, 31, 32, 50, 64}, ys[] = {0, 7, 23, 40, 64};
  // The index lists name each of the 5 columns and 4 rows exactly once, so the 20 boxes cover the
  // screen without gap or overlap. A pixel blended twice or left out would make the buffers
  // differ, and the mixed order shows that a box does not depend on those drawn before it.
  for (int j : {3, 0, 2, 1})
    for (int i : {4, 1, 0, 3, 2}) rt::WorldRenderer::DrawBox(prepared, {xs[i], ys[j], xs[i + 1], ys[j + 1]});
  EXPECT_EQ(a, b);
  // A box writes only its own pixels.
  std::vector<Color32> c(64 * 64, kBlack);
  rt::DrawTarget part{64, 64, &c, camera->PixelRect()};
  rt::WorldRenderer::Prepare(*camera, part, prepared, false);
  // The box is left, bottom, right, top, with right and top excluded: x 10 to 39 and y 0 to 31,
  // 960 pixels. The count of non-black ones guards against both pictures agreeing merely because
  // the area is empty.
  rt::WorldRenderer::DrawBox(prepared, {10, 0, 40, 32});
  int inside = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const Color32 p = c[static_cast<size_t>(y * 64 + x)];
      if (x >= 10 && x < 40 && y < 32) {
        inside += p != kBlack;
        EXPECT_EQ(p, a[static_cast<size_t>(y * 64 + x)]) << x << "," << y;
      } else {
        ASSERT_EQ(p, kBlack) << x << "," << y;
      }
    }
  EXPECT_GT(inside, 100);
}

TEST_F(WorldRendererTest, TheSamplePictureShowsEveryKindOfRendererThroughTwoCameras) {
  // The fixture's camera would add its own picture to the screenshot. From here on the camera
  // member dangles, so At cannot be used in this test; the pixels are read from the shot instead.
  rt::Object::DestroyImmediate(camera->GetGameObject());
  rt::Screen::SetResolution(640, 480);
  world_sample::Build();
  world_sample::MainCamera();
  world_sample::DetailCamera();
  h.Step(1, 0.1);  // the particle systems start playing
  auto shot = rt::ScreenCapture::CaptureScreenshotAsTexture(rt::TextureFormat::RGBA32);
  ASSERT_TRUE(shot);
  // Optional: with the variable set, the picture is also written to that path so that it can be
  // looked at. Unset, no file is made and the checks run just the same.
  if (const char* path = std::getenv("QM_WORLD_SAMPLE_PNG")) {
    std::string error;
    EXPECT_TRUE(rt::ScreenCapture::CaptureScreenshot(path, &error)) << error;
  }
  // The main camera: 10 pixels a unit, world (0, 0) at pixel (320, 240).
  auto world = [&](float x, float y) { return shot->GetPixel32(static_cast<int>(320 + 10 * x), static_cast<int>(240 + 10 * y)); };
  const Color32 ground = world(-10, 0), body = world(16, -9), roof = world(16, -3), border = world(0.5f, 12);
  const Color32 line = world(-24, -16), spark = world(0, -6);
  EXPECT_GT(ground.g, ground.r) << "the ground's checker";
  EXPECT_GT(body.r, 150);
  EXPECT_GT(body.r, body.g);
  EXPECT_GT(body.g, body.b) << "the model's first sub-mesh";
  EXPECT_GT(roof.r, 120);
  EXPECT_LT(roof.g, 80) << "its second sub-mesh";
  ExpectNear(border, {60, 40, 30, 255}, 2, "the sliced panel's frame keeps its texels");
  ExpectNear(line, {255, 60, 60, 255}, 2, "the first line segment's colour");
  EXPECT_GT(spark.b, 200) << "a particle added over the ground";
  // The colour bytes are widened to int before the subtraction, so the bound may go negative,
  // which no colour can be below. The check therefore also requires the brighter spot to have a
  // red value above 60.
  EXPECT_LT(world(-20, 4).r, world(-24, 12).r - 60) << "the tinted sprite";
  EXPECT_GT(world(-12, 10).r, world(-16, 10).r) << "the flipped sprite's yellow half on the right";
  // The detail camera in the upper right: world (14, 2) at its centre, 158 / 24 pixels a unit.
  auto detail = [&](float x, float y) {
    return shot->GetPixel32(static_cast<int>(531 + (x - 14) * 158 / 24), static_cast<int>(386 + (y - 2) * 158 / 24));
  };
  ExpectNear(detail(25, 5), {77, 77, 89, 255}, 2, "the detail camera's own clear");
  EXPECT_GT(detail(12, 12).r, 180) << "the panel's middle, seen closer";
  // World (0.5, 12) was also read through the main camera, at pixel (325, 360); here it falls at
  // about (442, 451). The same colour in both places shows that the frame's width follows world
  // units, not screen pixels.
  ExpectNear(detail(0.5f, 12), {60, 40, 30, 255}, 2, "the frame again, as wide in units");
}

}  // namespace
}  // namespace engine_test

namespace engine_test {
namespace {

// A run of corners hashed by its bytes: every byte counts, wherever it falls (the four lanes, the
// single words after them, the tail shorter than a word), and so does the order.
TEST(PieceHashBytesTest, AChangeAnywhereInARunChangesItsHashAndAnEqualRunHashesEqual) {
  // Each corner gets its own position, so swapping two of them really changes the bytes.
  std::vector<rt::RasterVertex> corners(5);
  for (size_t i = 0; i < corners.size(); ++i) {
    corners[i].x = 10.0f * static_cast<float>(i);
    corners[i].y = 3.0f + static_cast<float>(i);
    corners[i].u = 0.25f * static_cast<float>(i);
    corners[i].c = Color(0.1f, 0.2f, 0.3f, 0.4f);
  }
  auto hashOf = [](const std::vector<rt::RasterVertex>& run, size_t bytes) {
    rt::PieceHash h;
    h.AddBytes(run.data(), bytes);
    return h.h;
  };
  // Five corners of 44 bytes. 220 is not a multiple of 8, so the run ends in the middle of a
  // 64-bit word and its last 4 bytes need handling of their own.
  const size_t all = corners.size() * sizeof(rt::RasterVertex);  // 220 bytes: lanes, words, a tail
  const uint64_t base = hashOf(corners, all);
  // The copy lies at another address, so equal hashes show that only the contents count.
  EXPECT_EQ(base, hashOf(std::vector<rt::RasterVertex>(corners), all));

  struct Case {
    const char* what;
    void (*change)(std::vector<rt::RasterVertex>&);
  };
  const Case cases[] = {
      {"the first corner's x (the first lane)", [](auto& v) { v[0].x += 1; }},
      {"the first corner's u (another lane)", [](auto& v) { v[0].u = std::nextafter(v[0].u, 2.0f); }},
      {"a corner inside the run", [](auto& v) { v[2].y = -v[2].y; }},
      {"the last corner's alpha (the tail)", [](auto& v) { v.back().c.a = 0.5f; }},
      {"the last corner's world y", [](auto& v) { v.back().wy = 1; }},
      {"two corners swapped", [](auto& v) { std::swap(v[1], v[3]); }},
  };
  // Every change starts from a fresh copy of the base run, so the differences do not add up. Some
  // are as small as they can be: u of the first corner goes from 0 to the next float above it, a
  // single bit, and negating y flips only the sign bit.
  for (const Case& c : cases) {
    std::vector<rt::RasterVertex> changed = corners;
    c.change(changed);
    EXPECT_NE(base, hashOf(changed, all)) << c.what;
  }
  // A shorter run (its last bytes cut) is another run.
  EXPECT_NE(base, hashOf(corners, all - 4));
  // The hash goes on from what came before.
  rt::PieceHash before;
  // A number added first must alter the result for the same corners, so a hash can be built up
  // from several parts in turn.
  before.Add(uint64_t{7});
  before.AddBytes(corners.data(), all);
  EXPECT_NE(base, before.h);
}

}  // namespace
}  // namespace engine_test
