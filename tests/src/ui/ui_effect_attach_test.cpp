/*
 * Spawns particle effects from a handler under a window panel and checks where they land, how many
 * stay alive and how they go away. The fixture builds a pool, an effect prefab, a panel and a
 * handler, and wires them through the handler's effectInfo. A spawn takes an instance from the
 * shared pool and puts it into a limited set of slots, so the tests compare the handler's live
 * count with the pool's own count. The pool has to be set before the first spawn.
 */
#include <gtest/gtest.h>

#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/pool/spawn_pool.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/particle_system.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/ui/panels/ui_panel.h"
#include "src/ui/framework/handlers/qm_ui_effect_attach.h"

namespace effect_test {
namespace {

class EffectAttachTest : public ::testing::Test {
 protected:
  EffectAttachTest() {
    pool = rt::GameObject::Create("EffectPool")->AddComponent<rt::SpawnPool>();
    QmUIEffectAttachInfo::SetEffectPool(pool);
    spark = rt::GameObject::Create("Spark");
    spark->AddComponent<rt::ParticleSystem>()->SetLoop(false);
    // The prefab needs a renderer, since the sorting order of the spawned copy is read from it.
    spark->AddComponent<rt::ParticleSystemRenderer>()->SetSharedMaterial(
        std::make_shared<rt::Material>(rt::Shader::Register("Test/Particle", {})));
    spark->SetActive(false);
    panelObject = rt::GameObject::Create("Window");
    panel = panelObject->AddComponent<rt::ui::UIPanel>();
    // A value other than zero, so the order expected of an effect shows that the panel's own order
    // was added.
    panel->SetSortingOrder(40);
    handler = rt::GameObject::Create("Button")->AddComponent<QmUIEffectHandler>();
    handler->GetGameObject()->SetParent(panelObject, false);
    handler->effectInfo.EffectPrefab = spark;
    handler->effectInfo.SortingPanel = panel;
    handler->effectInfo.SpawnLimit = 2;
  }
  // The pool is set on the class, not on this handler, so it would outlive the fixture and leave a
  // dangling pointer for the next test.
  ~EffectAttachTest() override { QmUIEffectAttachInfo::SetEffectPool(nullptr); }

  // Declared first, so the engine is up before the constructor body creates objects and goes down
  // after the destructor body has cleared the pool.
  testing_support::EngineHarness h;
  rt::SpawnPool* pool;
  rt::GameObject *spark, *panelObject;
  rt::ui::UIPanel* panel;
  QmUIEffectHandler* handler;
};

TEST_F(EffectAttachTest, EffectsSpawnIntoARingAboveTheirPanelAndTheOldestMakesRoom) {
  handler->Effect_Spawn();
  h.Step();
  rt::GameObject* first = handler->effectInfo.Spawned()[0].Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Parent(), handler->GetGameObject()) << "under the handler by default";
  // For slot 0 this gives 40 + 0 + 50 = 90, above the panel's 40.
  EXPECT_EQ(first->GetComponent<rt::Renderer>()->SortingOrder(), 40 + 0 * 100 + 50) << "in front of the panel";
  handler->Effect_Spawn();
  handler->Effect_Spawn();
  EXPECT_EQ(handler->effectInfo.LiveCount(), 2);
  // Three spawns against a limit of 2. The pool also counts 2, so the displaced effect really went
  // back to it and was not just forgotten by the handler.
  EXPECT_EQ(pool->SpawnedCount(), 2) << "the third took the first one's slot";

  // The prefab was set not to loop, so a despawn restricted to looping effects leaves both alive.
  // With the flag off, the same call returns them to the pool.
  handler->effectInfo.DespawnOnlyLoop = true;
  handler->Effect_Despawn();
  EXPECT_EQ(handler->effectInfo.LiveCount(), 2) << "none of them loops";
  handler->effectInfo.DespawnOnlyLoop = false;
  handler->Effect_Despawn();
  EXPECT_EQ(pool->SpawnedCount(), 0);
}

TEST_F(EffectAttachTest, NothingSpawnsUnderAnInactiveAttachOrWithoutALimitAndDisablingCanClearThem) {
  handler->GetGameObject()->SetActive(false);
  handler->Effect_Spawn();
  EXPECT_EQ(handler->effectInfo.LiveCount(), 0);
  handler->GetGameObject()->SetActive(true);
  handler->effectInfo.SpawnLimit = 0;
  handler->Effect_Spawn();
  EXPECT_EQ(handler->effectInfo.LiveCount(), 0);
  handler->effectInfo.SpawnLimit = 2;
  handler->Effect_Spawn();
  // Disabling hides the effect but keeps it in its slot, which is why enabling can show it again
  // without a new spawn.
  handler->Effect_Disable();
  EXPECT_FALSE(handler->effectInfo.Spawned()[0]->ActiveSelf());
  handler->Effect_Enable();
  EXPECT_TRUE(handler->effectInfo.Spawned()[0]->ActiveSelf());
  // With this flag, switching the handler's object off gives its effects back to the pool instead
  // of keeping them.
  handler->DespawnEffectByDisable = true;
  handler->GetGameObject()->SetActive(false);
  EXPECT_EQ(pool->SpawnedCount(), 0);
}

}  // namespace
}  // namespace effect_test
