/*
 * Checks how an effect handler under a window's panel spawns, limits, hides and releases pooled
 * particle copies. The fixture installs the pool's maker, then builds an inactive prefab, a panel
 * with sorting order 40 and a handler limited to two copies. The tests command the handler and
 * compare its own slots with the pool's spawned count, since a copy dropped from one must also
 * leave the other. The pool is reached through statics, so the destructor resets it between tests.
 */
#include <gtest/gtest.h>

#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/pool/spawn_pool.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/particle_system.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/ui/panels/ui_panel.h"
#include "ui_base/kit/qm_ui_effect_handler.h"

namespace effect_test {
namespace {

// The handler of a button inside a window's panel, carrying a one-shot spark.
class EffectHandlerTest : public ::testing::Test {
 protected:
  EffectHandlerTest() {
    QmEffectPool::SetMaker([] { return rt::GameObject::Create("QmEffectPool")->AddComponent<QmEffectPool>(); });
    spark = rt::GameObject::Create("Spark");
    spark->AddComponent<rt::ParticleSystem>()->SetLoop(false);
    spark->AddComponent<rt::ParticleSystemRenderer>()->SetSharedMaterial(
        std::make_shared<rt::Material>(rt::Shader::Register("Test/Particle", {})));
    spark->AddComponent<QmEffectControl>();
    spark->SetActive(false);
    panelObject = rt::GameObject::Create("Window");
    panel = panelObject->AddComponent<rt::ui::UIPanel>();
    panel->SetSortingOrder(40);
    handler = rt::GameObject::Create("Button")->AddComponent<QmUIEffectHandler>();
    handler->GetGameObject()->SetParent(panelObject, false);
    handler->effectInfo.PrefabObj = spark;
    handler->effectInfo.Panel = panel;
    handler->effectInfo.MaxSpawnCount = 2;
  }
  ~EffectHandlerTest() override { QmEffectPool::Reset(); }

  // Gives null for an empty slot or one without an effect control. A slot index out of range
  // throws from at(), which fails the test.
  rt::GameObject* Copy(size_t slot) const {
    const auto& s = handler->effectInfo.mEffectSpawnInfos.at(slot);
    return s && s->effectCtrl ? s->effectCtrl->GetGameObject() : nullptr;
  }

  testing_support::EngineHarness h;
  rt::GameObject *spark, *panelObject;
  rt::ui::UIPanel* panel;
  QmUIEffectHandler* handler;
};

TEST_F(EffectHandlerTest, CopiesDrawInFrontOfTheirPanelAndTheRingKeepsTheLimit) {
  EXPECT_EQ(handler->effectInfo.AttachTrans.Get(), handler->GetTransform()) << "attached to the handler by default";
  handler->Effect_Spawn();
  h.Step();
  rt::GameObject* first = Copy(0);
  ASSERT_NE(first, nullptr);
  // The middle term is zero here, so the expected order is 90, which is 50 above the panel's 40.
  EXPECT_EQ(first->GetComponent<rt::Renderer>()->SortingOrder(), 40 + 0 * 100 + 50) << "in front of the panel";
  handler->Effect_Spawn();
  handler->Effect_Spawn();
  EXPECT_EQ(handler->effectInfo.CurrentEffectCount(), 2);
  EXPECT_EQ(QmEffectPool::Get()->Pool()->SpawnedCount(), 2) << "the third took the first one's slot";
}

TEST_F(EffectHandlerTest, EnableDisableAndDespawnOnDisable) {
  handler->Effect_Spawn();
  handler->Effect_Disable();
  // A disabled copy keeps its slot and is only inactive, which is why enabling can show it again
  // without a new spawn.
  ASSERT_NE(Copy(0), nullptr);
  EXPECT_FALSE(Copy(0)->ActiveSelf());
  handler->Effect_Enable();
  EXPECT_TRUE(Copy(0)->ActiveSelf());
  handler->GetGameObject()->SetActive(false);
  EXPECT_EQ(handler->effectInfo.CurrentEffectCount(), 1) << "kept: despawn-on-disable is off";
  // The object has to be active again first, otherwise the next SetActive(false) would change
  // nothing and no disable would run.
  handler->GetGameObject()->SetActive(true);
  handler->DespawnEffectByDisable = true;
  handler->GetGameObject()->SetActive(false);
  EXPECT_EQ(handler->effectInfo.CurrentEffectCount(), 0);
  EXPECT_EQ(QmEffectPool::Get()->Pool()->SpawnedCount(), 0);
}

}  // namespace
}  // namespace effect_test
