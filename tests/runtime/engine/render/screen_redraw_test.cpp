// The screen redrawn only where it changed: after each change of the sample world, the kept
// picture equals a full redraw byte for byte and only the changed places were drawn.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/kind_registry.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/render_bands.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/screen_redraw.h"
#include "runtime/engine/render/sprite.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/screen.h"
#include "world_sample_scene.h"

namespace engine_test {
namespace {

using rt::Color32;
using rt::Vector3;

class ScreenRedrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Screen::SetResolution(320, 240);
    rt::ResetRenderTargets();
    rt::SortingLayer::Reset();
    world_sample::Build();
    camera = world_sample::MainCamera();
    // The thread count outlives the test, so it is noted here and put back in TearDown.
    saved = rt::RenderBands::Threads();
  }
  void TearDown() override {
    rt::RenderBands::SetThreads(saved);
    rt::SortingLayer::Reset();
    rt::Screen::Reset();
  }
  // The picture Update keeps next to a full redraw of the same frame: equal byte for byte.
  ::testing::AssertionResult MatchesAFullRedraw() {
    // A copy is needed: DrawWhole draws into the same screen pixels, and a reference would compare
    // the full picture with itself. Afterwards the screen holds the full redraw.
    const std::vector<Color32> kept = rt::ScreenPixels();
    rt::ScreenRedraw::DrawWhole();
    const std::vector<Color32>& full = rt::ScreenPixels();
    // The 320 in the message is the width set by SetUp: index 330 is reported as pixel 10,1.
    for (size_t i = 0; i < kept.size(); ++i)
      if (!(kept[i] == full[i]))
        return ::testing::AssertionFailure() << "pixel " << i % 320 << "," << i / 320 << " differs";
    return ::testing::AssertionSuccess();
  }
  // Counts from 0, in registry order, the sprite renderers whose object is named "sprite"; i goes
  // up only after the type and name tests pass. Null when there are fewer.
  rt::SpriteRenderer* Sprite(int index) {
    int i = 0;
    for (rt::Renderer* r : rt::KindRegistry<rt::Renderer>::Items())
      if (auto* s = dynamic_cast<rt::SpriteRenderer*>(r); s && s->GetGameObject()->Name() == "sprite" && i++ == index)
        return s;
    return nullptr;
  }
  // The first renderer in registry order whose object has this name, or null.
  rt::Renderer* Named(const char* name) {
    for (rt::Renderer* r : rt::KindRegistry<rt::Renderer>::Items())
      if (r->GetGameObject()->Name() == name) return r;
    return nullptr;
  }
  testing_support::EngineHarness h;
  rt::Camera* camera = nullptr;
  rt::ScreenRedraw redraw;
  int saved = 1;
};

TEST_F(ScreenRedrawTest, TheFirstFrameIsDrawnWholeAndAnUnchangedOneNotAtAll) {
  EXPECT_EQ(redraw.Update(), 320 * 240);
  EXPECT_TRUE(MatchesAFullRedraw());
  EXPECT_EQ(redraw.Update(), 0);
  // Time alone is no change: five steps of the engine leave nothing to draw.
  h.Step(5);
  EXPECT_EQ(redraw.Update(), 0);
  EXPECT_TRUE(redraw.LastBoxes().empty());
  redraw.Invalidate();
  EXPECT_EQ(redraw.Update(), 320 * 240);
}

// The parameter is the thread count handed to RenderBands.
class ScreenRedrawChangeTest : public ScreenRedrawTest, public ::testing::WithParamInterface<int> {};

TEST_P(ScreenRedrawChangeTest, EachChangeIsDrawnWhereItWasAndIsAndGivesTheFullPicture) {
  struct Change {
    const char* what;
    std::function<void()> make;
    long long most;  // pixels the redraw may take for it
  };
  // The changes add up: each is made on top of those before it, with one kept picture carried
  // through the whole list. The limits are to be read against a screen of 76800 pixels: 6400 is a
  // twelfth of it and 12800 a sixth, while the two camera changes may take it all.
  const Change changes[] = {
      {"a sprite moved", [&] { Sprite(0)->GetTransform()->SetPosition({-10, 6, 0}); }, 12800},
      {"a sprite's colour", [&] { Sprite(1)->SetColor({1, 0.2f, 0.2f, 0.5f}); }, 6400},
      {"a sprite flipped", [&] { Sprite(2)->SetFlipX(true); }, 6400},
      {"a sprite under another's order",
       [&] {
         Sprite(0)->GetTransform()->SetPosition({-14, 10, 0});
         Sprite(0)->SetSortingOrder(5);
       },
       12800},
      {"a texture's pixels applied",
       [&] {
         auto* panel = static_cast<rt::MeshRenderer*>(Named("sliced"));
         // The change goes to the texture and not to the renderer, so the redraw has to notice it
         // through the shared material. Apply follows SetPixel because it is Apply that raises the
         // texture's update count.
         auto t = std::static_pointer_cast<rt::Texture2D>(panel->SharedMaterial()->MainTexture());
         t->SetPixel(5, 5, rt::Color(1, 0, 1, 1));
         t->Apply();
       },
       12800},
      {"a material's colour", [&] { Named("model")->SharedMaterials()[1]->SetMainColor({0.1f, 0.9f, 0.2f, 1}); }, 12800},
      {"a mesh's vertices",
       [&] {
         auto mesh = Named("lines")->GetComponent<rt::MeshFilter>()->SharedMesh();
         // The vertices are edited in a copy, so the mesh learns of the change through
         // SetVertices.
         std::vector<Vector3> v = mesh->Vertices();
         v[0].y += 3;
         mesh->SetVertices(v);
       },
       30000},
      {"a renderer switched off", [&] { Named("model")->SetEnabled(false); }, 12800},
      {"a particle's colour", [&] { Named("particles")->GetComponent<rt::ParticleSystem>()->SetStartColor({0, 1, 0, 1}); }, 6400},
      {"a new sprite", [&] {
         auto* r = world_sample::Object("new", {20, -2, 0})->AddComponent<rt::SpriteRenderer>();
         r->SetSprite(Sprite(0)->GetSprite());
         r->SetSortingLayerName("Objects");
       }, 6400},
      {"a sprite destroyed", [&] { rt::Object::DestroyImmediate(Sprite(2)->GetGameObject()); }, 6400},
      {"the camera moved", [&] { camera->GetTransform()->SetPosition({1, 0, -10}); }, 320 * 240},
      {"the camera's background", [&] { camera->SetBackgroundColor({0.5f, 0, 0, 1}); }, 320 * 240},
  };
  rt::RenderBands::SetThreads(GetParam());
  // The base picture for the list; without it the first change would be drawn whole, 76800 pixels
  // against its limit of 12800.
  ASSERT_EQ(redraw.Update(), 320 * 240);
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.make();
    h.Step();
    const long long drawn = redraw.Update();
    EXPECT_GT(drawn, 0);
    EXPECT_LE(drawn, c.most);
    EXPECT_TRUE(MatchesAFullRedraw());
    // MatchesAFullRedraw has drawn over the screen by now, and that must not count as a change.
    EXPECT_EQ(redraw.Update(), 0) << "drawn once";
  }
}

// One thread and then four: the pixels must not depend on how the work is split.
INSTANTIATE_TEST_SUITE_P(Threads, ScreenRedrawChangeTest, ::testing::Values(1, 4));

TEST_F(ScreenRedrawTest, ACameraInAPartOfTheScreenKeepsToItsPartAndOverTheOther) {
  rt::Camera* inset = world_sample::DetailCamera();
  ASSERT_NE(inset, nullptr);
  redraw.Update();
  EXPECT_TRUE(MatchesAFullRedraw());
  // On 320 x 240 the inset now starts at column 32, row 12 and takes 128 x 72 pixels. The place it
  // left has to be filled again with what lies under it.
  inset->SetRect(rt::Rect(0.1f, 0.05f, 0.4f, 0.3f));
  h.Step();
  EXPECT_GT(redraw.Update(), 0);
  EXPECT_TRUE(MatchesAFullRedraw());
  // The panel seen by both cameras: drawn in both places.
  Named("sliced")->GetTransform()->SetPosition({12, 14, 0});
  h.Step();
  EXPECT_GT(redraw.Update(), 0);
  EXPECT_TRUE(MatchesAFullRedraw());
  // With the inset off, the picture it covered has to come back.
  inset->SetEnabled(false);
  h.Step();
  EXPECT_GT(redraw.Update(), 0);
  EXPECT_TRUE(MatchesAFullRedraw());
}

TEST_F(ScreenRedrawTest, WhatCannotBeDescribedIsDrawnWholeEveryFrame) {
  redraw.Update();
  ASSERT_EQ(redraw.Update(), 0);
  {
    int calls = 0;
    // A hook may draw anything, so while one is connected no part of the screen can be left out.
    // It runs once in each of the two updates, and the closing brace ends the connection.
    rt::ScopedConnection hook = rt::Camera::AddDrawHook([&](rt::Camera&, rt::DrawTarget&) { ++calls; });
    EXPECT_EQ(redraw.Update(), 320 * 240);
    EXPECT_EQ(redraw.Update(), 320 * 240);
    EXPECT_EQ(calls, 2);
  }
  EXPECT_EQ(redraw.Update(), 320 * 240) << "after it, the picture is drawn whole once more";
  EXPECT_EQ(redraw.Update(), 0);
  // A camera drawing into its own texture makes the update whole, and so does the frame in which
  // it returns to the screen. After that an unchanged frame costs nothing again.
  camera->SetTargetTexture(std::make_shared<rt::RenderTexture>(64, 64, 24));
  EXPECT_EQ(redraw.Update(), 320 * 240);
  camera->SetTargetTexture(nullptr);
  EXPECT_EQ(redraw.Update(), 320 * 240);
  EXPECT_TRUE(MatchesAFullRedraw());
  EXPECT_EQ(redraw.Update(), 0);
}

TEST_F(ScreenRedrawTest, AResizedScreenIsDrawnWhole) {
  redraw.Update();
  rt::Screen::SetResolution(200, 100);
  // The kept picture has the old size, so all 20000 pixels of the new one are drawn.
  EXPECT_EQ(redraw.Update(), 200 * 100);
  EXPECT_EQ(redraw.Update(), 0);
}

}  // namespace
}  // namespace engine_test
