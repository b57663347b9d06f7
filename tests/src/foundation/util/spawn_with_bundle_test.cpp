/*
 * Spawns from a template file in a temporary resources folder: the first spawn loads the file and
 * teaches the pool its name, and later spawns by that name need no file. A separate test compares
 * the stored shader property ids with those the engine gives for the same names.
 */
#include <gtest/gtest.h>

#include "engine_harness.h"
#include "foundation/util/qm_util_resources.h"
#include "foundation/util/qm_util_state.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/pool/spawn_pool.h"
#include "runtime/engine/render/material.h"
#include "../../startup_support.h"
#include "temp_dir.h"

namespace startup_test {
namespace {

class SpawnWithBundle : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAll();
    rt::Resources::SetRoot(dir.File("res"));
    // The call yields false on success, so a failed write stops the set-up before a pool exists.
    ASSERT_FALSE(rt::WriteAllText(dir.File("res/Balloons/Heart.template"),
                                  R"({"name": "Heart", "children": [{"name": "Icon"}]})"));
    pool = rt::GameObject::Create("Pools")->AddComponent<rt::SpawnPool>();
  }
  void TearDown() override { ResetAll(); }
  // Declared before the harness and so destroyed after it: the folder is still there while the
  // engine goes away.
  testing_support::TempDir dir;
  testing_support::EngineHarness harness;
  rt::SpawnPool* pool = nullptr;
};

TEST_F(SpawnWithBundle, LoadsOnceThenSpawnsByNameWithoutLoading) {
  rt::Transform* first = QmUtil::SpawnWithBundle(pool, "Balloons/Heart", eBundleNameType::None,
                                                 rt::Vector3(1, 2, 0), rt::Quaternion::Identity());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Position(), rt::Vector3(1, 2, 0));
  EXPECT_TRUE(first->Find("Icon"));
  EXPECT_TRUE(pool->HasTemplate("Heart")) << "the pool learnt the template under its name";

  // The pool knows "Heart" now: nothing is loaded, even with the file gone.
  std::filesystem::remove(dir.File("res/Balloons/Heart.template"));
  rt::Resources::UnloadUnusedAssets();
  pool->Despawn(first);
  rt::Transform* again = QmUtil::SpawnWithBundle(pool, "Heart", eBundleNameType::None);
  // The same pointer shows that the despawned object was reused, and its position no longer holds
  // the (1, 2, 0) of the first spawn.
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->Position(), rt::Vector3(0, 0, 0)) << "the short form spawns at the origin";

  // A path without a file and a missing pool both give null.
  EXPECT_EQ(QmUtil::SpawnWithBundle(pool, "Balloons/Missing", eBundleNameType::None), nullptr);
  EXPECT_EQ(QmUtil::SpawnWithBundle(nullptr, "Heart", eBundleNameType::None), nullptr);
}

TEST(ShaderPropertyIds, AreTheEnginesIdsOfTheirNames) {
  EXPECT_EQ(QmUtil::PropertyID_MainTex, rt::Shader::PropertyToID("_MainTex"));
  EXPECT_EQ(QmUtil::PropertyID_MaskTex, rt::Shader::PropertyToID("_MaskTex"));
  EXPECT_EQ(QmUtil::PropID_Mirror, rt::Shader::PropertyToID("_Mirror"));
  EXPECT_EQ(QmUtil::PropID_WorldPos, rt::Shader::PropertyToID("_WorldPos"));
  EXPECT_NE(QmUtil::PropertyID_MainTex, QmUtil::PropertyID_MaskTex);
}

}  // namespace
}  // namespace startup_test
