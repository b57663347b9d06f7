/*
 * Checks that an attach record keeps a bounded ring of pooled effects at its anchor, and that a
 * bezier mover places its middle points by fractions of the path length. The ring tests count
 * copies both in the record and in the shared pool, which is rebuilt for each test.
 */
#include <gtest/gtest.h>

#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/pool/spawn_pool.h"
#include "runtime/engine/render/particle_system.h"
#include "ui_base/kit/qm_ui_effect_attach.h"

namespace kit_test {
namespace {

class EffectAttachTest : public ::testing::Test {
 protected:
  EffectAttachTest() {
    QmEffectPool::SetMaker([] { return rt::GameObject::Create("QmEffectPool")->AddComponent<QmEffectPool>(); });
    tpl = rt::GameObject::Create("Sparkle");
    tpl->SetActive(false);
    auto* ps = tpl->AddComponent<rt::ParticleSystem>();
    ps->SetLoop(true);
    tpl->AddComponent<QmEffectControl>();
    anchor = rt::GameObject::Create("slot");
    info.PrefabObj = tpl;
    info.AttachTrans = anchor->GetTransform();
  }
  // The pool is shared, so it is reset to keep spawned copies out of the next test.
  ~EffectAttachTest() override { QmEffectPool::Reset(); }
  testing_support::EngineHarness h;
  rt::GameObject* tpl = nullptr;
  rt::GameObject* anchor = nullptr;
  QmUIEffectAttachInfo info;
};

TEST_F(EffectAttachTest, ARingOfThreeReplacesTheOldestCopy) {
  info.MaxSpawnCount = 3;
  for (int i = 0; i < 3; ++i) info.Spawn();
  EXPECT_EQ(info.CurrentEffectCount(), 3);
  info.Spawn();  // the fourth takes the first slot back
  EXPECT_EQ(info.CurrentEffectCount(), 3);
  // Slots fill in the order 0, 1, 2; the fourth spawn reuses slot 0, which leaves 1 as next.
  EXPECT_EQ(info.NextSpawnIndex, 1);
  EXPECT_EQ(QmEffectPool::Get()->Pool()->SpawnedCount(), 3);
  // An inactive attach point spawns nothing and the ring stays.
  anchor->SetActive(false);
  info.Spawn();
  EXPECT_EQ(info.NextSpawnIndex, 1);
  anchor->SetActive(true);
  info.ForceDespawn();
  EXPECT_EQ(info.CurrentEffectCount(), 0);
  EXPECT_EQ(QmEffectPool::Get()->Pool()->SpawnedCount(), 0);
}

TEST_F(EffectAttachTest, TheBezierPathBendsByFractionsOfItsLength) {
  QmEffectBezierMove move;
  // The path is 10 long: 0.25 and 0.75 along it give x 2.5 and 7.5, while 0.5 and -0.5 across it
  // give y 5 and -5. The z of 3 is flattened to 0.
  move.InitPos({0, 0, 3}, {10, 0, 3}, 0.25f, 0.5f, 0.75f, -0.5f);
  EXPECT_NEAR(move.middlePos0.x, 2.5f, 1e-5f);
  EXPECT_NEAR(move.middlePos0.y, 5, 1e-5f);
  EXPECT_NEAR(move.middlePos1.x, 7.5f, 1e-5f);
  EXPECT_NEAR(move.middlePos1.y, -5, 1e-5f);
  EXPECT_EQ(move.startPos.z, 0);
  EXPECT_EQ(move.Begin(1), nullptr);  // no loop effect
}

}  // namespace
}  // namespace kit_test
