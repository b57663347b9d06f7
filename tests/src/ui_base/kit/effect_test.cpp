/*
 * Runs pooled effects through spawning, following, ownership and return, stepping the harness to
 * let time pass. The fixture builds two inactive templates, a one-shot and a looping one, and a
 * pool maker that the pool uses when asked for. Results are read mainly from the pool's spawned
 * count, which falls when an effect goes back.
 */
#include <gtest/gtest.h>

#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/pool/spawn_pool.h"
#include "runtime/engine/render/particle_system.h"
#include "runtime/engine/transform.h"
#include "ui_base/kit/qm_effect.h"

namespace kit_test {
namespace {

// The test keeps the owner alive through a shared pointer and reads the count after the effect has
// gone back.
class CountingOwner : public QmEffectOwner {
 public:
  void OnDespawnedEffect(QmEffectControl*) override { ++told; }
  int told = 0;
};

class EffectTest : public ::testing::Test {
 protected:
  EffectTest() {
    QmEffectPool::SetMaker([] {
      rt::GameObject* go = rt::GameObject::Create("QmEffectPool");
      return go->AddComponent<QmEffectPool>();
    });
    burst = Template("Burst", false, 0.5f);
    aura = Template("Aura", true, 1.0f);
  }
  ~EffectTest() override { QmEffectPool::Reset(); }
  rt::GameObject* Template(const char* name, bool loop, float duration) {
    rt::GameObject* go = rt::GameObject::Create(name);
    go->SetActive(false);
    auto* ps = go->AddComponent<rt::ParticleSystem>();
    ps->SetLoop(loop);
    ps->SetDuration(duration);
    // Turned off so that these effects end by the duration set above rather than by whether
    // particles are alive.
    go->AddComponent<QmEffectControl>()->m_DespawnByParticleAlive = false;
    return go;
  }
  rt::SpawnPool* Pool() { return QmEffectPool::Get()->Pool(); }

  testing_support::EngineHarness h;
  rt::GameObject* burst = nullptr;
  rt::GameObject* aura = nullptr;
};

TEST_F(EffectTest, AOneShotEffectReturnsByItselfAndTellsItsOwner) {
  auto owner = std::make_shared<CountingOwner>();
  QmEffectControl* e = QmEffect::Spawn(burst, {1, 2, 0}, rt::Quaternion::Identity(), {1, 1, 1}, false);
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->IsSpawned);
  EXPECT_FALSE(e->IsLoopEffect());
  EXPECT_FLOAT_EQ(e->maxLifeTime(), 0.5f);
  e->SetMyOwner(owner);
  // The 0.5 second life must run out between step 20 and step 40, so the effect is checked once on
  // either side of its end.
  h.Step(20);
  EXPECT_EQ(Pool()->SpawnedCount(), 1);
  h.Step(20);
  EXPECT_EQ(Pool()->SpawnedCount(), 0);
  EXPECT_EQ(owner->told, 1);
  // Despawning it again returns nothing twice.
  QmEffect::DeSpawn(e);
  EXPECT_EQ(Pool()->DespawnedCount(), 1);
  // The same instance comes back for the next spawn.
  EXPECT_EQ(QmEffect::Spawn(burst, {}, rt::Quaternion::Identity(), {1, 1, 1}, false), e);
}

// The rare-harvest effect is spawned by the name the pool's template gives it; without a name,
// or for a kind no name belongs to, nothing is spawned.
TEST_F(EffectTest, APredefinedKindSpawnsTheEffectItsNameNames) {
  QmEffectPool* pool = QmEffectPool::Get();
  ASSERT_NE(pool, nullptr);
  // Spawning by kind looks the effect up by name, so the template has to be in the pool
  // beforehand; the other tests pass the template object itself.
  Pool()->AddTemplate(burst);
  EXPECT_EQ(pool->Spawn_Effect(eQmCommonEffect::HarvestRareGet, {}, rt::Quaternion::Identity(), {1, 1, 1}, false), nullptr);
  pool->HarvestRareGetEffectName = "Burst";
  QmEffectControl* e = pool->Spawn_Effect(eQmCommonEffect::HarvestRareGet, {3, 4, 0}, rt::Quaternion::Identity(),
                                          {2, 2, 2}, true);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->PrefabName, "Burst");
  EXPECT_EQ(Pool()->SpawnedCount(), 1);
  EXPECT_EQ(pool->Spawn_Effect(static_cast<eQmCommonEffect>(1), {}, rt::Quaternion::Identity(), {1, 1, 1}, false),
            nullptr);
  EXPECT_EQ(Pool()->SpawnedCount(), 1);
}

TEST_F(EffectTest, ALoopingEffectEndsWithItsOwnerWithoutTellingIt) {
  QmEffectControl* e = QmEffect::Spawn(aura, {}, rt::Quaternion::Identity(), {1, 1, 1}, false);
  // Long enough to outlast the template's 1 second duration, so a loop that ended by time would
  // show here.
  h.Step(120);
  EXPECT_EQ(Pool()->SpawnedCount(), 1);  // no owner: never ends by itself
  {
    // This scope holds the sole strong reference the test keeps. When it closes the owner dies,
    // and the next step must return the effect.
    auto owner = std::make_shared<CountingOwner>();
    e->SetMyOwner(owner);
    h.Step(5);
    EXPECT_EQ(Pool()->SpawnedCount(), 1);
  }
  h.Step();
  EXPECT_EQ(Pool()->SpawnedCount(), 0);
}

TEST_F(EffectTest, ReleasingAOneShotLetsItPlayOutAndFollowingKeepsTheGround) {
  rt::GameObject* walker = rt::GameObject::Create("walker");
  walker->GetTransform()->SetPosition({0, 5, 0});
  // The two flags combine: x follows the walker to 3, while y stays 0 although the walker stands
  // at 7.
  QmEffectControl* e = QmEffect::Spawn(burst, walker->GetTransform(), QmEffect::FollowPos | QmEffect::PosY_Zero,
                                       {0, 1, 0}, {1, 1, 1}, false);
  ASSERT_NE(e, nullptr);
  walker->GetTransform()->SetPosition({3, 7, 0});
  h.Step();
  EXPECT_FLOAT_EQ(e->GetTransform()->Position().x, 3);
  EXPECT_FLOAT_EQ(e->GetTransform()->Position().y, 0);
  QmEffectControl* held = e;
  // Clears the pointer it is given, hence the separate `held`. The effect stays spawned until its
  // own 0.5 seconds are over, which the 40 steps below cover.
  QmEffect::DeSpawnEffectCtrl(held, true);
  EXPECT_EQ(held, nullptr);
  EXPECT_EQ(Pool()->SpawnedCount(), 1);  // still playing
  h.Step(40);
  EXPECT_EQ(Pool()->SpawnedCount(), 0);
}

}  // namespace
}  // namespace kit_test
