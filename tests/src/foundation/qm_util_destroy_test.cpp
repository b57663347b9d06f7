/*
 * Checks when QmUtil destroys textures and meshes: at once or at the end of the frame. The choice
 * depends on the application's playing state and on two callbacks in QmDestroyNeighbours, which
 * the cases replace with fixed answers.
 */
#include <gtest/gtest.h>

#include "engine_harness.h"
#include "foundation/util/qm_util_destroy.h"
#include "runtime/engine/application.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/texture.h"

namespace {

// The playing state is saved as the fixture is built and restored in the destructor, because the
// cases overwrite this global value.
class DestroyTest : public ::testing::Test {
 protected:
  ~DestroyTest() override {
    QmDestroyNeighbours::Reset();
    rt::Application::SetPlaying(wasPlaying_);
  }
  testing_support::EngineHarness harness_;
  bool wasPlaying_ = rt::Application::IsPlaying();
};

TEST_F(DestroyTest, LiveWithTheOptionDestroysAtOnceOtherwiseAtTheEndOfTheFrame) {
  rt::Application::SetPlaying(true);
  struct Case {
    bool live, option, atOnce;
  };
  // Both answers must be true for an immediate destroy; either one alone leaves the texture alive
  // until the step.
  for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
    QmDestroyNeighbours::Get().isLiveNetwork = [c] { return c.live; };
    QmDestroyNeighbours::Get().isDestroyImmediate = [c] { return c.option; };
    auto tex = std::make_shared<rt::Texture2D>(2, 2);
    rt::Texture2D* raw = tex.get();
    // DestroyTexture clears the caller's pointer, so a second owner keeps the memory valid for the
    // IsAlive calls through raw.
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
  QmUtil::DestroyMesh(mesh, false);
  EXPECT_FALSE(keepMesh->IsAlive());
  std::shared_ptr<rt::Texture> tex = std::make_shared<rt::Texture2D>(2, 2);
  std::shared_ptr<rt::Texture> keep = tex;
  QmUtil::DestroyTexture(tex, true);
  EXPECT_FALSE(keep->IsAlive());
  std::shared_ptr<rt::Texture2D> none;
  QmUtil::DestroyTexture(none, true);  // nothing to do
}

}  // namespace
