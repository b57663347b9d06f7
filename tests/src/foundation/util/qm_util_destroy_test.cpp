/*
 * Checks when QmUtil destroys textures, meshes and materials, and which materials it lists for a
 * renderer. Timing depends on whether the application is playing and on the answers of the
 * installed IQmDestroyRules, which the tests stage. The engine harness supplies the frames in
 * which delayed destruction takes place. Extra shared_ptr copies keep the C++ objects in memory so
 * that IsAlive can be read afterwards.
 */
#include <gtest/gtest.h>

#include "engine_harness.h"
#include "foundation/util/qm_util_destroy.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/texture.h"

namespace {

// The rules' answers as a test stages them.
struct StagedRules final : IQmDestroyRules {
  bool live = false, option = false;
  std::function<void(int)> clipping = [](int) {};
  bool IsLiveNetwork() override { return live; }
  bool IsDestroyImmediate() override { return option; }
  void RemoveClippingInfo(int id) override { clipping(id); }
};

// Members are ready before the constructor body runs, so rules_ can be installed there although it
// is declared last. The destructor takes the rules out and restores the playing flag before any
// member goes.
class DestroyTest : public ::testing::Test {
 protected:
  DestroyTest() { DestroyRulesSeam().Install(rules_); }
  ~DestroyTest() override {
    DestroyRulesSeam().Reset();
    rt::Application::SetPlaying(wasPlaying_);
  }
  testing_support::EngineHarness harness_;
  bool wasPlaying_ = rt::Application::IsPlaying();
  std::shared_ptr<StagedRules> rules_ = std::make_shared<StagedRules>();
};

TEST_F(DestroyTest, LiveWithTheOptionDestroysAtOnceOtherwiseAtTheEndOfTheFrame) {
  rt::Application::SetPlaying(true);
  struct Case {
    bool live, option, atOnce;
  };
  // During play both answers must be yes for immediate destruction; either one alone leaves it to
  // the end of the frame.
  for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
    rules_->live = c.live;
    rules_->option = c.option;
    auto tex = std::make_shared<rt::Texture2D>(2, 2);
    rt::Texture2D* raw = tex.get();
    // DestroyTexture clears the variable it is given. This second owner keeps raw valid for the
    // checks that follow.
    std::shared_ptr<rt::Texture2D> keep = tex;
    QmUtil::DestroyTexture(tex, true);
    EXPECT_EQ(tex, nullptr);  // the caller's variable is cleared either way
    EXPECT_EQ(raw->IsAlive(), !c.atOnce) << c.live << c.option;
    harness_.Step();
    EXPECT_FALSE(raw->IsAlive());
  }
}

TEST_F(DestroyTest, OutsidePlayMeshesAndTexturesGoAtOnce) {
  rt::Application::SetPlaying(false);
  auto mesh = std::make_shared<rt::Mesh>("m");
  std::shared_ptr<rt::Mesh> keepMesh = mesh;
  // Both staged answers are false here, so it is the playing flag alone that makes destruction
  // immediate.
  QmUtil::DestroyMesh(mesh, false);
  EXPECT_FALSE(keepMesh->IsAlive());
  // A variable of the base type, which cannot bind to a reference to a shared_ptr of Texture2D.
  std::shared_ptr<rt::Texture> tex = std::make_shared<rt::Texture2D>(2, 2);
  std::shared_ptr<rt::Texture> keep = tex;
  QmUtil::DestroyTexture(tex, true);
  EXPECT_FALSE(keep->IsAlive());
  std::shared_ptr<rt::Texture2D> none;
  QmUtil::DestroyTexture(none, true);  // nothing to do
}

TEST_F(DestroyTest, GetMaterialsListsEachPresentMaterialOnceMainFirst) {
  auto shader = std::make_shared<rt::Shader>("Test/Plain", std::vector<int>{}, 2000);
  auto a = std::make_shared<rt::Material>(shader);
  auto b = std::make_shared<rt::Material>(shader);
  auto* renderer = rt::GameObject::Create("r")->AddComponent<rt::MeshRenderer>();
  // The empty slot in the middle has to be skipped without ending the list or leaving a null in
  // it.
  renderer->SetSharedMaterials({a, nullptr, b});
  EXPECT_EQ(QmUtil::GetMaterials(renderer, true), (std::vector<std::shared_ptr<rt::Material>>{a, b}));
  const auto own = QmUtil::GetMaterials(renderer, false);
  ASSERT_EQ(own.size(), 2u);
  EXPECT_NE(own[0], a);  // the renderer's own copies
  EXPECT_EQ(own[0], renderer->Material());
  renderer->SetSharedMaterials({});
  EXPECT_TRUE(QmUtil::GetMaterials(renderer, true).empty());  // no empty main entry
  EXPECT_TRUE(QmUtil::GetMaterials(nullptr, true).empty());

  int released = 0;
  // Counts only calls with this material's id: the comparison adds 1 for a and 0 for another, so
  // the 1 below means it was released exactly once.
  rules_->clipping = [&](int id) { released += id == a->GetInstanceID(); };
  std::shared_ptr<rt::Material> mat = a;
  QmUtil::DestroyMaterial(mat, false, true);
  EXPECT_EQ(released, 1);
  EXPECT_EQ(mat, nullptr);
}

}  // namespace
