/*
 * Checks shader lookup, the copying of materials per renderer, renderer bounds and sorting, and
 * when a renderer takes over a new property block. Shaders live in a global registry, which the
 * fixture empties and fills with two entries before a test and empties again after it. Materials
 * are built from a registered shader and handed to renderers, which share them until one asks for
 * its own instance. Sorting layers are global as well, and the one test that registers some resets
 * them itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/texture.h"

namespace engine_test {
namespace {

using rt::Material;
using rt::Shader;

class MaterialTest : public ::testing::Test {
 protected:
  // Only the second shader declares "_MaskTex"; the tests use this difference to see which shader
  // a material follows.
  void SetUp() override {
    Shader::ResetRegistry();
    Shader::Register("Unlit/Transparent Colored", {"_MainTex", "_Color"}, rt::RenderQueue::Transparent);
    Shader::Register("Hidden/Unlit/Transparent Colored 1", {"_MainTex", "_MaskTex"}, rt::RenderQueue::Transparent);
  }
  void TearDown() override { Shader::ResetRegistry(); }
  testing_support::EngineHarness h;
};

TEST_F(MaterialTest, ShadersByNameAndPropertyIdsMadeOnce) {
  EXPECT_TRUE(Shader::Find("Unlit/Transparent Colored"));
  EXPECT_EQ(Shader::Find("Unlit/Nothing"), nullptr);
  int main = Shader::PropertyToID("_MainTex");
  EXPECT_EQ(Shader::PropertyToID("_MainTex"), main);
  EXPECT_NE(Shader::PropertyToID("_MaskTex"), main);
  // A real property never gets the id 0.
  EXPECT_NE(main, 0);
  EXPECT_EQ(Shader::PropertyName(main), "_MainTex");
  auto hidden = Shader::Find("Hidden/Unlit/Transparent Colored 1");
  ASSERT_TRUE(hidden);
  EXPECT_TRUE(hidden->Declares(Shader::PropertyToID("_MaskTex")));
}

TEST_F(MaterialTest, ACopyChangedLeavesTheSharedMaterialAlone) {
  auto shared = std::make_shared<Material>(Shader::Find("Unlit/Transparent Colored"));
  shared->SetName("Atlas");
  auto tex = std::make_shared<rt::Texture2D>(2, 2);
  shared->SetMainTexture(tex);
  shared->SetColor("_Color", rt::Color(1, 1, 1, 1));
  shared->EnableKeyword("GRAY");

  rt::GameObject* a = rt::GameObject::Create("a");
  rt::GameObject* b = rt::GameObject::Create("b");
  auto* ra = a->AddComponent<rt::SpriteRenderer>();
  auto* rb = b->AddComponent<rt::SpriteRenderer>();
  ra->SetSharedMaterial(shared);
  rb->SetSharedMaterial(shared);

  // The first call makes a copy and installs it in this renderer; later calls return the same one.
  // SharedMaterial() then returns the copy too, so the link to the original is gone for this
  // renderer.
  auto own = ra->Material();
  ASSERT_TRUE(own);
  EXPECT_NE(own, shared);
  EXPECT_EQ(own, ra->Material()) << "one instance per renderer";
  EXPECT_EQ(own->Name(), "Atlas (Instance)");
  EXPECT_EQ(own->MainTexture(), tex);
  EXPECT_TRUE(own->IsKeywordEnabled("GRAY"));
  own->SetColor("_Color", rt::Color(1, 0, 0, 1));
  own->SetRenderQueue(3100);
  own->DisableKeyword("GRAY");
  EXPECT_EQ(shared->GetColor("_Color"), rt::Color(1, 1, 1, 1));
  // The shared material has no queue of its own and reports its shader's, while the copy was given
  // 3100.
  EXPECT_EQ(shared->RenderQueueValue(), rt::RenderQueue::Transparent) << "from the shader";
  EXPECT_TRUE(shared->IsKeywordEnabled("GRAY"));
  EXPECT_EQ(rb->SharedMaterial(), shared) << "the other renderer keeps the shared one";
  EXPECT_EQ(ra->SharedMaterial(), own);

  // An explicit copy, then its properties taken from another.
  Material copy(*shared);
  // The shader does not declare this property, yet it can be set; a float that was never set reads
  // as 0.
  copy.SetFloat("_Mirror", 1);
  EXPECT_EQ(shared->GetFloat("_Mirror"), 0);
  copy.CopyPropertiesFromMaterial(*own);
  EXPECT_EQ(copy.GetColor("_Color"), rt::Color(1, 0, 0, 1));
  // The source has no "_Mirror", so the 1 set above is dropped and the value reads 0 again.
  EXPECT_EQ(copy.GetFloat("_Mirror"), 0) << "values are replaced, not merged";
  EXPECT_EQ(copy.RenderQueueValue(), 3100);
  EXPECT_TRUE(copy.HasProperty("_MainTex"));
  // HasProperty() follows the shader's declarations, so the answer changes once another shader is
  // set below.
  EXPECT_FALSE(copy.HasProperty("_MaskTex"));
  copy.SetShader(Shader::Find("Hidden/Unlit/Transparent Colored 1"));
  EXPECT_TRUE(copy.HasProperty("_MaskTex"));

  rt::Ref<Material> ref(own.get());
  rt::Object::Destroy(own.get());
  EXPECT_TRUE(ref) << "destroyed at the end of the frame";
  // The local shared pointer still holds the memory, but the reference turns false once the step
  // carries out the destroy: it tracks the engine's idea of alive, not the C++ lifetime.
  h.Step();
  EXPECT_FALSE(ref);
}

TEST_F(MaterialTest, RenderersSortBoundsAndPropertyBlocks) {
  rt::SortingLayer::Reset();
  // Registered in this order they get the values 1, 2 and 3 above "Default", which is why "Field"
  // is expected at 3.
  for (const char* name : {"Background", "Shadow", "Field"}) rt::SortingLayer::Register(name);
  rt::GameObject* g = rt::GameObject::Create("quad");
  g->GetTransform()->SetPosition({1, 2, 3});
  g->GetTransform()->SetLocalScale({2, 2, 2});
  auto mesh = std::make_shared<rt::Mesh>();
  mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}});
  g->AddComponent<rt::MeshFilter>()->SetSharedMesh(mesh);
  auto* r = g->AddComponent<rt::MeshRenderer>();
  // The mesh is 1 by 1 and flat; the scale of 2 makes it 2 by 2 with depth 0, centred on the
  // object's position.
  EXPECT_EQ(r->GetBounds().Size(), rt::Vector3(2, 2, 0));
  EXPECT_EQ(r->GetBounds().center, rt::Vector3(1, 2, 3));
  r->SetSortingLayerName("Field");
  EXPECT_EQ(r->SortingLayerName(), "Field");
  EXPECT_EQ(rt::SortingLayer::GetLayerValueFromID(r->SortingLayerID()), 3);
  // An unknown name does not keep the previous layer but falls back to the default one.
  r->SetSortingLayerName("NoSuchLayer");
  EXPECT_EQ(r->SortingLayerName(), "Default");
  r->SetSortingOrder(-32700);
  EXPECT_EQ(r->SortingOrder(), -32700);

  rt::MaterialPropertyBlock block;
  EXPECT_FALSE(r->HasPropertyBlock());
  block.SetColor("_TintColor", rt::Color(0.5f, 0.5f, 0.5f, 1));
  r->SetPropertyBlock(block);
  rt::MaterialPropertyBlock read;
  r->GetPropertyBlock(read);
  // A colour is stored as a vector, so its red part reads back as x.
  EXPECT_EQ(read.GetVector("_TintColor").x, 0.5f);
  EXPECT_TRUE(r->HasPropertyBlock());
  block.Clear();
  // Setting an empty block is the way to remove one: the renderer then reports having none.
  r->SetPropertyBlock(block);
  EXPECT_FALSE(r->HasPropertyBlock());

  size_t before = rt::KindRegistry<rt::Renderer>::Count();
  rt::Object::DestroyImmediate(g);
  h.Step();
  // The destroyed renderer must also leave the registry of live renderers, so the count falls by
  // exactly one.
  EXPECT_EQ(rt::KindRegistry<rt::Renderer>::Count(), before - 1);
  // Layers are global, and the fixture's TearDown() resets only the shaders.
  rt::LayerMask::Reset();
  rt::SortingLayer::Reset();
}

// A renderer copies a block only when a value changes; its stamp tells a writer whether the block
// still holds what it set. Each case changes the held block one way (or not at all).
TEST_F(MaterialTest, ABlockIsTakenWhenAnyValueDiffersInItsBitsAndKeptWhenNone) {
  const int tint = Shader::PropertyToID("_Tint");
  const int range = Shader::PropertyToID("_ClipRange0");
  const int args = Shader::PropertyToID("_ClipArgs0");
  const int tex = Shader::PropertyToID("_MainTex");
  // With ordinary float comparison a NaN differs from itself, so a block holding one would look
  // changed each time; comparing bits avoids that.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  auto texture = std::make_shared<rt::Texture2D>(2, 2);
  // Builds a new block on each call, so equality can only come from the contents. The texture
  // pointer is shared between calls, which keeps that part equal.
  const auto held = [&] {
    rt::MaterialPropertyBlock b;
    b.SetFloat(tint, 0.5f);
    b.SetVector(range, {0.f, 1.f, nan, 3.f});
    b.SetVector(args, {1, 2, 3, 4});
    b.SetTexture(tex, texture);
    return b;
  };
  struct Case {
    const char* name;
    bool differs;
    std::function<void(rt::MaterialPropertyBlock&)> change;
  };
  // The sign of zero counts as a change although -0 == 0. Floats and vectors are separate even
  // under one name, so adding a float there makes a difference. A texture is compared by identity:
  // a new one of the same size still differs.
  const std::vector<Case> cases = {
      {"made again alike", false, [](rt::MaterialPropertyBlock&) {}},
      {"a value set to itself", false, [&](rt::MaterialPropertyBlock& b) { b.SetFloat(tint, 0.5f); }},
      {"a float", true, [&](rt::MaterialPropertyBlock& b) { b.SetFloat(tint, 0.25f); }},
      {"zero's sign", true, [&](rt::MaterialPropertyBlock& b) { b.SetVector(range, {-0.f, 1.f, nan, 3.f}); }},
      {"a vector's last part", true, [&](rt::MaterialPropertyBlock& b) { b.SetVector(args, {1, 2, 3, 5}); }},
      {"a vector removed", true, [&](rt::MaterialPropertyBlock& b) { b.RemoveVector(args); }},
      {"a vector added", true, [&](rt::MaterialPropertyBlock& b) { b.SetVector("_ClipRange1", {1, 1, 1, 1}); }},
      {"a float under a vector's name", true, [&](rt::MaterialPropertyBlock& b) { b.SetFloat(range, 0.f); }},
      {"another texture", true,
       [&](rt::MaterialPropertyBlock& b) { b.SetTexture(tex, std::make_shared<rt::Texture2D>(2, 2)); }},
      {"emptied", true, [](rt::MaterialPropertyBlock& b) { b.Clear(); }},
  };
  for (const Case& c : cases) {
    auto* r = rt::GameObject::Create(c.name)->AddComponent<rt::MeshRenderer>();
    r->SetPropertyBlock(held());
    // The stamp is taken after the first block is set, so a later difference can come only from
    // the second SetPropertyBlock().
    const uint64_t stamp = r->PropertyBlockStamp();
    rt::MaterialPropertyBlock next = held();
    c.change(next);
    EXPECT_EQ(next.SameValues(held()), !c.differs) << c.name;
    r->SetPropertyBlock(next);
    // The stamp moves exactly when the values differ, so a writer can compare stamps instead of
    // whole blocks.
    EXPECT_EQ(r->PropertyBlockStamp() != stamp, c.differs) << c.name;
    // Holds in both kinds of case: a skipped copy is allowed only because the held block already
    // has the same values.
    EXPECT_TRUE(r->PropertyBlock().SameValues(next)) << c.name;
  }
}

}  // namespace
}  // namespace engine_test
