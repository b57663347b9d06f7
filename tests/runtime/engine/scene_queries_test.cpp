/*
 * Builds a small tree plus one object kept across scene loads, then checks which objects each
 * search returns and in what order. The type and tag searches leave out inactive objects by
 * default, while the searches by child name include them. A last part checks two call counters.
 */
#include <gtest/gtest.h>

#include "engine_harness.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/scene_queries.h"

namespace engine_test {
namespace {

using rt::GameObject;

TEST(SceneQueriesTest, ComponentsTagsAndChildrenAcrossScenesAndDepth) {
  testing_support::EngineHarness h;
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("panel_a");
  a->SetParent(root, false);
  GameObject* deep = GameObject::Create("sui_icon");
  deep->SetParent(a, false);
  GameObject* b = GameObject::Create("sui_label");
  b->SetParent(root, false);
  GameObject* kept = GameObject::Create("kept");
  rt::Object::DontDestroyOnLoad(kept);
  auto* c1 = a->AddComponent<rt::BoxCollider>();
  auto* c2 = deep->AddComponent<rt::BoxCollider>();
  auto* c3 = kept->AddComponent<rt::BoxCollider>();
  // Only c2 sits on an inactive object, so it tells the default search from the one given true.
  deep->SetActive(false);

  EXPECT_EQ(rt::FindObjectsOfType<rt::BoxCollider>(), (std::vector<rt::BoxCollider*>{c1, c3}));
  EXPECT_EQ(rt::FindObjectsOfType<rt::BoxCollider>(true), (std::vector<rt::BoxCollider*>{c1, c2, c3}));
  rt::Object::DestroyImmediate(c1);
  EXPECT_EQ(rt::FindObjectsOfType<rt::BoxCollider>(), (std::vector<rt::BoxCollider*>{c3}));

  EXPECT_EQ(rt::FindChildDeep(root, "sui_icon"), deep) << "inactive objects are found";
  EXPECT_EQ(rt::FindChildNameContains(root, "sui_"), deep) << "depth first: a's subtree before b";
  EXPECT_EQ(rt::FindChildDeep(root, "root"), nullptr) << "the start is not searched";
  EXPECT_EQ(rt::FindChildNameContains(root, "zzz"), nullptr);

  b->SetTag("MainCamera");
  kept->SetTag("MainCamera");
  // The tag on this inactive object must not bring it into the results below.
  deep->SetTag("MainCamera");
  EXPECT_EQ(rt::FindGameObjectsWithTag("MainCamera"), (std::vector<GameObject*>{b, kept}));
  EXPECT_EQ(rt::FindWithTag("MainCamera"), b);
  EXPECT_EQ(rt::FindWithTag("FLAT_TILE"), nullptr);

  rt::GC::ResetCount();
  rt::GC::Collect();
  rt::GC::Collect();
  EXPECT_EQ(rt::GC::CollectCount(), 2);
  // This counter is not reset here, so the test compares it with its earlier value.
  int before = rt::Resources::UnloadUnusedAssetsCount();
  rt::Resources::UnloadUnusedAssets();
  EXPECT_EQ(rt::Resources::UnloadUnusedAssetsCount(), before + 1);
}

}  // namespace
}  // namespace engine_test
