// Effects bound to a skeletal character: spawned from the game-effect pool at bones, tracked
// when they follow or loop, mirrored with the owner, keyed per skin and per buff, and despawned
// by kind.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/bench_sample_bodies.h"
#include "characters/control/qm_skel_anim_control.h"
#include "characters/effects/qm_skel_effects.h"
#include "skeletal/skeleton/animation.h"
#include "skeletal/skeleton/animation_state.h"
#include "skeletal/skeleton/skeleton.h"
#include "skeletal/skeleton/skeleton_data_asset.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/pool/spawn_pool.h"
#include "runtime/engine/render/particle_system.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/transform.h"

namespace skel_effects_test {
namespace {

using namespace QmSpine;

class Owner : public rt::Component, public ISkelAnimOwner {
 public:
  QmSkelAnimControl control;
  QmSkelAnimControl* GetSkelAnimControl() override { return &control; }
  rt::GameObject* MyObject() override { return GetGameObject(); }
  rt::Component* RoutineHost() override { return this; }
  rt::Vector3 GetLossyScale() override { return GetTransform()->LossyScale(); }
  rt::Vector3 GetLocalScale() override { return GetTransform()->LocalScale(); }
  void SetLocalScale(rt::Vector3 scale, bool) override { GetTransform()->SetLocalScale(scale); }
  bool IsAllowWaitState() override { return false; }
  void OnSkelAnimEvent(eSkelAnimEvent, const std::string&, const std::string&) override {}
};

constexpr int kBoneFollow = Event::Bone | Event::FollowPos;

class SkelEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QmEffectPool::SetMaker([] { return rt::GameObject::Create("QmEffectPool")->AddComponent<QmEffectPool>(); });
    const std::vector<std::pair<const char*, bool>> templates = {
        {"eff_aura", true}, {"eff_aura_r", true}, {"eff_burst", false}, {"eff_trail", false}, {"eff_halo", true}};
    for (const auto& [name, loop] : templates) Pool()->AddTemplate(EffectTemplate(name, loop));
    ASSERT_TRUE(sample.Load()) << sample.error;
    asset = sample.Front();

    rt::GameObject* body = rt::GameObject::Create("body");
    body->SetLayer(9);
    owner = body->AddComponent<Owner>();
    rt::GameObject* go = rt::GameObject::Create("Front");
    go->GetTransform()->SetParent(body->GetTransform(), false);
    go->AddComponent<rt::MeshFilter>();
    go->AddComponent<rt::MeshRenderer>();
    front = go->AddComponent<SkeletonAnimation>();
    front->skeletonDataAsset = asset;
    owner->control.InitAnimControl(owner, front, nullptr);
    effects = std::make_shared<QmSkelEffects>(&owner->control);
    owner->control.Effects = effects;
    front->skeleton()->UpdateWorldTransform();
  }
  void TearDown() override { QmEffectPool::Reset(); }

  static rt::GameObject* EffectTemplate(const char* name, bool loop) {
    rt::GameObject* go = rt::GameObject::Create(name);
    go->SetActive(false);
    auto* ps = go->AddComponent<rt::ParticleSystem>();
    ps->SetLoop(loop);
    ps->SetDuration(0.5f);
    go->AddComponent<QmEffectControl>()->m_DespawnByParticleAlive = false;
    return go;
  }
  static rt::SpawnPool* Pool() { return QmEffectPool::Get()->Pool(); }
  QmSkelAnimControl& Control() { return owner->control; }
  QmEffectControl* Live(const char* name, const std::string& key) {
    QmSkelEffectInfo* info = effects->GetEffectInfo(name, key);
    return info ? info->effectControl.Get() : nullptr;
  }

  testing_support::EngineHarness h;
  bench_support::SampleSkeletons sample;
  std::shared_ptr<SkeletonDataAsset> asset;
  Owner* owner = nullptr;
  SkeletonAnimation* front = nullptr;
  std::shared_ptr<QmSkelEffects> effects;
};

// What is tracked: following or looping effects; a one-shot effect at a fixed point plays out
// by itself, out of reach of removal and despawning.
TEST_F(SkelEffectsTest, OnlyFollowingOrLoopingEffectsAreTracked) {
  Control().AddEffect("eff_burst", "1", Event::Bone | Event::UsePos, "head", eSkelEffectKind::Normal);
  EXPECT_EQ(Pool()->SpawnedCount(), 1);
  EXPECT_EQ(effects->GetEffectData("eff_burst"), nullptr);
  Control().RemoveEffectInfo("eff_burst", "1");
  Control().DespawnAllEffect(static_cast<int>(eSkelEffectKind::All));
  EXPECT_EQ(Pool()->SpawnedCount(), 1);

  Control().AddEffect("eff_halo", "1", 0, "", eSkelEffectKind::Normal);  // looping, at the owner
  Control().AddEffect("eff_trail", "1", kBoneFollow, "head", eSkelEffectKind::Normal);
  ASSERT_NE(Live("eff_halo", "1"), nullptr);
  ASSERT_NE(Live("eff_trail", "1"), nullptr);
  // Adding the same name and key while it lives does nothing.
  Control().AddEffect("eff_halo", "1", 0, "", eSkelEffectKind::Normal);
  EXPECT_EQ(Pool()->SpawnedCount(), 3);
  // The effect takes the owner's render layer and the effects' sorting.
  EXPECT_EQ(Live("eff_halo", "1")->GetGameObject()->Layer(), 9);
  Control().RemoveEffectInfo("eff_halo", "1");
  EXPECT_EQ(Live("eff_halo", "1"), nullptr);
  EXPECT_EQ(Pool()->SpawnedCount(), 2);
  // Its record stays and is reused by the next add of that key.
  Control().AddEffect("eff_halo", "1", 0, "", eSkelEffectKind::Normal);
  EXPECT_EQ(effects->GetEffectData("eff_halo")->UniqueInfos.size(), 1u);
}

// A bone effect stands at the bone in world space and follows it as the owner moves.
TEST_F(SkelEffectsTest, FollowingEffectsStayOnTheirBone) {
  owner->GetTransform()->SetPosition({100, 50, 0});
  Control().AddEffect("eff_trail", "t", kBoneFollow, "head", eSkelEffectKind::Normal);
  QmEffectControl* trail = Live("eff_trail", "t");
  ASSERT_NE(trail, nullptr);
  const Bone* head = front->skeleton()->FindBone("head");
  EXPECT_NEAR(trail->GetTransform()->Position().x, 100 + head->worldX, 1e-3);
  EXPECT_NEAR(trail->GetTransform()->Position().y, 50 + head->worldY, 1e-3);
  owner->GetTransform()->SetPosition({-20, 0, 0});
  Control().UpdateEffectTransform();
  EXPECT_NEAR(trail->GetTransform()->Position().x, -20 + head->worldX, 1e-3);
  // A missing bone leaves the effect at the owner.
  Control().AddEffect("eff_trail", "u", kBoneFollow, "tail", eSkelEffectKind::Normal);
  EXPECT_NEAR(Live("eff_trail", "u")->GetTransform()->Position().x, -20, 1e-3);
}

TEST_F(SkelEffectsTest, AMirroredOwnerSpawnsTheMirroredVariantWhereThereIsOne) {
  owner->GetTransform()->SetLocalScale({-1, 1, 1});
  Control().AddEffect("eff_aura", "a", kBoneFollow, "body", eSkelEffectKind::Normal);
  Control().AddEffect("eff_trail", "t", kBoneFollow, "body", eSkelEffectKind::Normal);
  EXPECT_EQ(Live("eff_aura", "a")->GetPrefabName(), "eff_aura_r");
  EXPECT_TRUE(effects->GetEffectInfo("eff_aura", "a")->isRealMirror);
  EXPECT_EQ(Live("eff_trail", "t")->GetPrefabName(), "eff_trail");  // no mirrored variant
  QmEffectControl* trailBefore = Live("eff_trail", "t");
  owner->GetTransform()->SetLocalScale({1, 1, 1});
  Control().UpdateEffectMirror();
  EXPECT_EQ(Live("eff_aura", "a")->GetPrefabName(), "eff_aura");
  EXPECT_FALSE(effects->GetEffectInfo("eff_aura", "a")->isRealMirror);
  EXPECT_EQ(Live("eff_trail", "t"), trailBefore);  // its variant did not change
}

TEST_F(SkelEffectsTest, DespawningByKindMask) {
  Control().AddEffect("eff_halo", "n", 0, "", eSkelEffectKind::Normal);
  Control().AddEffect("eff_halo", "s", 0, "", eSkelEffectKind::Skin);
  Control().AddBuffEffectInfo("eff_halo", "", true, false, eSkelEffectKind::Buff);
  Control().AddBuffEffectInfo("eff_aura", "", true, false, eSkelEffectKind::PetBuff);
  Control().AddBuffEffectInfo("", "", true, false, eSkelEffectKind::Buff);  // nothing
  // Buff keys count up from 17000; an empty target is the root bone.
  QmSkelEffectInfo* buff = effects->GetEffectInfo("eff_halo", "17001");
  ASSERT_NE(buff, nullptr);
  EXPECT_EQ(buff->attachTargetName, "root");
  EXPECT_EQ(buff->attachType, Event::Bone | Event::FollowPos);
  EXPECT_NE(effects->GetEffectInfo("eff_aura", "17002"), nullptr);
  Control().DespawnAllEffect(static_cast<int>(eSkelEffectKind::Buff) | static_cast<int>(eSkelEffectKind::Normal));
  EXPECT_EQ(Live("eff_halo", "n"), nullptr);
  EXPECT_EQ(Live("eff_halo", "17001"), nullptr);
  EXPECT_NE(Live("eff_halo", "s"), nullptr);
  EXPECT_NE(Live("eff_aura", "17002"), nullptr);
  // Hidden and shown with the owner.
  effects->ShowAllEffect(false);
  EXPECT_FALSE(Live("eff_halo", "s")->GetGameObject()->ActiveSelf());
  effects->ShowAllEffect(true);
  EXPECT_TRUE(Live("eff_halo", "s")->GetGameObject()->ActiveSelf());
  // A despawned owner drops everything.
  Control().OnDespawned();
  EXPECT_EQ(Pool()->SpawnedCount(), 0);
  EXPECT_TRUE(effects->EffectDatas.empty());
}

// The same skin-effect keys in the same order change nothing; in another order all skin
// effects are spawned anew.
TEST_F(SkelEffectsTest, SkinEffectReportsKeyedByOrder) {
  QmSkinEffectInfo a, b, empty;
  a.EffectPrefabName = "eff_aura";
  b.EffectPrefabName = "eff_halo";
  Control().AddEffect("eff_halo", "n", 0, "", eSkelEffectKind::Normal);
  effects->ApplySkinEffectInfos({a, empty, b});
  EXPECT_EQ(effects->LastApplySkinEffectsUniqueKeys, (std::vector<int64_t>{a.UniqueKey, b.UniqueKey}));
  QmEffectControl* aura = Live("eff_aura", std::to_string(a.UniqueKey));
  ASSERT_NE(aura, nullptr);
  const int spawned = Pool()->SpawnedCount();
  effects->ApplySkinEffectInfos({a, b});
  EXPECT_EQ(Pool()->SpawnedCount(), spawned);
  EXPECT_EQ(Live("eff_aura", std::to_string(a.UniqueKey)), aura);
  effects->ApplySkinEffectInfos({b, a});
  EXPECT_EQ(effects->LastApplySkinEffectsUniqueKeys, (std::vector<int64_t>{b.UniqueKey, a.UniqueKey}));
  EXPECT_NE(Live("eff_aura", std::to_string(a.UniqueKey)), nullptr);
  EXPECT_NE(Live("eff_halo", "n"), nullptr);  // not a skin effect
  EXPECT_EQ(Pool()->SpawnedCount(), spawned);  // two went, two came
}

// A skin the renderer wears reports its effects to the controller while that skeleton shows.
TEST_F(SkelEffectsTest, WornSkinsBringTheirEffects) {
  QmSkinEffectInfo halo;
  halo.SkinName = "hair_01";
  halo.EffectPrefabName = "eff_halo";
  halo.AttachType = Event::Bone | Event::FollowPos;
  halo.AttachTargetName = "head";
  asset->skinEffectInfoList = {halo};
  front->SkeletonType = SkeletonRenderer::eSkeleton::Character;
  front->SettingPartsSkinInfo(front->SkeletonType);
  front->SetPartsSkin(SkeletonRenderer::eParts::hair, "hair_01", true);
  front->LateUpdate();
  ASSERT_NE(Live("eff_halo", std::to_string(halo.UniqueKey)), nullptr);
  front->SetPartsSkin(SkeletonRenderer::eParts::hair, "hair_02", true);
  front->LateUpdate();
  EXPECT_EQ(Live("eff_halo", std::to_string(halo.UniqueKey)), nullptr);
}

}  // namespace
}  // namespace skel_effects_test
