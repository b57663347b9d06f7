/*
 * Checks that a spawn pool hands out copies of its templates, takes them back for reuse and keeps
 * its counts right when copies are refused, destroyed or never pooled. The fixture registers one
 * inactive prefab with a child; listeners on both write each pool message into a shared log, which
 * the tests compare with the expected order. Misuse is checked by counting the errors logged
 * during a call. Destroyed copies are looked at after a harness step, because Destroy takes effect
 * there.
 */
#include <gtest/gtest.h>

#include <any>

#include "engine_harness.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/pool/spawn_pool.h"

namespace engine_test {
namespace {

using rt::GameObject;

struct Deaf : rt::Cloneable<Deaf> {};  // receives no pool messages
using rt::SpawnPool;

// Notes every pool message with its object's name into a shared list.
struct PoolEar : rt::Cloneable<PoolEar> {
  explicit PoolEar(std::vector<std::string>* log = nullptr) : log(log) {}
  // Not owned. Copies of the prefab keep the same pointer, which is how spawned clones report into
  // the fixture's list.
  std::vector<std::string>* log;
  bool OnMessage(std::string_view name, const std::any& arg) override {
    if (name != "OnSpawned" && name != "OnDespawned") return false;
    EXPECT_TRUE(std::any_cast<SpawnPool*>(arg));
    // The suffix shows in the compared strings whether a message came while the copy was switched
    // off.
    log->push_back(GetGameObject()->Name() + ":" + std::string(name) +
                   (GetGameObject()->ActiveInHierarchy() ? "" : "(inactive)"));
    return true;
  }
};

// Puts a copy back into its pool as its object goes, as an owner of a pooled body does.
struct PutsBack : rt::Cloneable<PutsBack> {
  SpawnPool* pool = nullptr;
  rt::Transform* copy = nullptr;
  // The result goes out through a pointer because this component is gone by the time the test
  // reads it. It must be set whenever pool and copy are.
  bool* answer = nullptr;
  void OnDestroy() override {
    if (pool && copy) *answer = pool->Despawn(copy);
  }
};

class SpawnPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* host = GameObject::Create("Pools");
    pool = host->AddComponent<SpawnPool>();
    pool->SetPoolName("UI");
    prefab = GameObject::Create("Balloon");
    prefab->AddComponent<PoolEar>(&log);
    GameObject* child = GameObject::Create("Icon");
    child->SetParent(prefab, false);
    child->AddComponent<PoolEar>(&log);
    child->AddComponent<Deaf>();  // no receiver there: fine
    // The template itself is switched off, so Spawn has to activate the copy it hands out.
    prefab->SetActive(false);
    pool->AddTemplate(prefab);
  }
  // Runs the body and returns how many errors it logged; other log types are not counted. Echo is
  // off meanwhile, so expected errors do not clutter the output.
  int CountErrors(const std::function<void()>& body) {
    int errors = 0;
    rt::Debug::SetEcho(false);
    {
      rt::Debug::LogListener listen([&](const std::string&, const std::string&, rt::LogType t) {
        if (t == rt::LogType::Error) ++errors;
      });
      body();
    }
    rt::Debug::SetEcho(true);
    return errors;
  }

  testing_support::EngineHarness h;
  std::vector<std::string> log;
  SpawnPool* pool = nullptr;
  GameObject* prefab = nullptr;
};

TEST_F(SpawnPoolTest, SpawnAndDespawnSendTheirMessagesInOrderAndReuseCopies) {
  EXPECT_EQ(SpawnPool::Find("UI"), pool);
  EXPECT_TRUE(pool->HasTemplate("Balloon"));
  rt::Transform* a = pool->Spawn("Balloon", {1, 2, 3}, rt::Quaternion::Identity());
  ASSERT_TRUE(a);
  // The root hears the message before its child. Only the root's name gets the clone suffix.
  EXPECT_EQ(log, (std::vector<std::string>{"Balloon(Clone):OnSpawned", "Icon:OnSpawned"}));
  EXPECT_EQ(a->Position(), rt::Vector3(1, 2, 3));
  EXPECT_EQ(a->Parent(), pool->GetTransform()) << "copies live under the pool";
  EXPECT_TRUE(a->GetGameObject()->ActiveSelf());
  log.clear();

  ASSERT_TRUE(pool->Despawn(a));
  EXPECT_EQ(log, (std::vector<std::string>{"Balloon(Clone):OnDespawned", "Icon:OnDespawned"}))
      << "despawn messages come while the copy is still active";
  EXPECT_FALSE(a->GetGameObject()->ActiveSelf());
  EXPECT_EQ(pool->DespawnedCount(), 1);

  GameObject* other = GameObject::Create("Elsewhere");
  // A parent given to Spawn takes the place of the pool's own transform, also for a copy that
  // lived under the pool before.
  rt::Transform* b = pool->Spawn("Balloon", {0, 0, 0}, rt::Quaternion::Identity(), other->GetTransform());
  EXPECT_EQ(b, a) << "a despawned copy is handed out again";
  EXPECT_EQ(b->Parent(), other->GetTransform());
  EXPECT_EQ(pool->SpawnedCount(), 1);
  EXPECT_EQ(pool->DespawnedCount(), 0);
}

TEST_F(SpawnPoolTest, DespawnTwiceOrFromAnotherPoolIsRefusedWithAnError) {
  GameObject* otherHost = GameObject::Create("Other");
  auto* other = otherHost->AddComponent<SpawnPool>();
  other->SetPoolName("Field");
  rt::Transform* a = pool->Spawn("Balloon");
  ASSERT_TRUE(a);
  // The refusal changes nothing: the copy stays spawned in the pool that made it.
  EXPECT_EQ(CountErrors([&] { EXPECT_FALSE(other->Despawn(a)); }), 1);
  EXPECT_TRUE(pool->IsSpawned(a));
  ASSERT_TRUE(pool->Despawn(a));
  log.clear();
  EXPECT_EQ(CountErrors([&] { EXPECT_FALSE(pool->Despawn(a)); }), 1);
  EXPECT_TRUE(log.empty()) << "a refused despawn sends nothing";
  EXPECT_EQ(pool->DespawnedCount(), 1) << "not listed twice";
  EXPECT_EQ(CountErrors([&] { EXPECT_EQ(pool->Spawn("Unknown"), nullptr); }), 1);
  EXPECT_EQ(CountErrors([&] { EXPECT_FALSE(pool->Despawn(nullptr)); }), 1);
}

// A copy that went with the object it was put under (a scene that closed, its owner going in the
// same close) is no misuse: the owner's putting it back only makes the pool forget it.
TEST_F(SpawnPoolTest, ACopyDestroyedWithItsSceneIsForgottenWithoutAnError) {
  GameObject* room = GameObject::Create("Room");
  GameObject* owner = GameObject::Create("Manager");
  rt::Transform* a = pool->Spawn("Balloon", {0, 0, 0}, rt::Quaternion::Identity(), room->GetTransform());
  ASSERT_TRUE(a);
  // Starts as true, so the false checked below proves that the owner really did ask and was turned
  // down.
  bool answer = true;
  auto* back = owner->AddComponent<PutsBack>();
  back->pool = pool;
  back->copy = a;
  back->answer = &answer;
  EXPECT_EQ(CountErrors([&] {
    rt::Object::Destroy(room);
    rt::Object::Destroy(owner);
    // The step belongs inside the count, because the destruction and the owner's call happen
    // during it.
    h.Step();
  }), 0);
  EXPECT_FALSE(answer) << "nothing went back to the pool";
  EXPECT_EQ(pool->SpawnedCount(), 0);
  EXPECT_EQ(pool->DespawnedCount(), 0);
  rt::Transform* b = pool->Spawn("Balloon");
  ASSERT_TRUE(b) << "the pool makes a new copy";
  EXPECT_EQ(pool->SpawnedCount(), 1);
}

TEST_F(SpawnPoolTest, PrewarmDespawnAllAndDestroyDespawned) {
  EXPECT_EQ(pool->Prewarm("Balloon", 3), 3);
  // The number is a target, not an addition: three copies are already waiting, so none is made.
  EXPECT_EQ(pool->Prewarm("Balloon", 3), 0);
  EXPECT_TRUE(log.empty()) << "prewarmed copies are not spawned";
  EXPECT_EQ(pool->DespawnedCount(), 3);
  std::vector<rt::Ref<rt::Transform>> out;
  // Three prewarmed copies and one new one, which is why four come back after DespawnAll.
  for (int i = 0; i < 4; ++i) out.emplace_back(pool->Spawn("Balloon"));
  EXPECT_EQ(pool->SpawnedCount(), 4);
  pool->DespawnAll();
  EXPECT_EQ(pool->SpawnedCount(), 0);
  EXPECT_EQ(pool->DespawnedCount(), 4);
  EXPECT_EQ(pool->DestroyDespawned(), 4);
  h.Step();
  EXPECT_EQ(pool->DespawnedCount(), 0);
  EXPECT_FALSE(out[0]) << "destroyed at the end of the frame";
}

TEST_F(SpawnPoolTest, WithoutPoolingCopiesAreMadeAndDestroyed) {
  pool->SetUsePooling(false);
  rt::Transform* a = pool->Spawn("Balloon");
  // Taken before the despawn, since a raw pointer could not tell afterwards that the object is
  // gone.
  rt::Ref<GameObject> kept(a->GetGameObject());
  ASSERT_TRUE(pool->Despawn(a));
  EXPECT_EQ(log.back(), "Icon:OnDespawned");
  h.Step();
  EXPECT_FALSE(kept);
  rt::Transform* b = pool->Spawn("Balloon");
  EXPECT_NE(b, nullptr);
  EXPECT_EQ(pool->DespawnedCount(), 0);
}

TEST_F(SpawnPoolTest, ACopiedPoolKnowsTheTemplatesButHoldsNoCopies) {
  pool->Prewarm("Balloon", 2);
  GameObject* copy = GameObject::Instantiate(pool->GetGameObject());
  ASSERT_TRUE(copy);
  auto* twin = copy->GetComponent<SpawnPool>();
  ASSERT_TRUE(twin);
  EXPECT_EQ(SpawnPool::Find("UI"), twin) << "the copy took the name over when it woke";
  EXPECT_TRUE(twin->HasTemplate("Balloon"));
  // The original keeps its two waiting copies, and the twin counts none of them as its own.
  EXPECT_EQ(twin->DespawnedCount(), 0);
  EXPECT_EQ(pool->DespawnedCount(), 2);
}

TEST_F(SpawnPoolTest, DataTemplatesAreLearntBySpawning) {
  auto asset = rt::TemplateAsset::Make("Row", "Row.template", R"({"name": "Row", "children": [{"name": "Cell"}]})", nullptr);
  ASSERT_TRUE(asset);
  EXPECT_FALSE(pool->HasTemplate("Row"));
  // The first spawn from the asset registers the template under its name, so the last line can ask
  // for it by name and get the same copy back.
  rt::Transform* row = pool->Spawn(asset);
  ASSERT_TRUE(row);
  EXPECT_TRUE(pool->HasTemplate("Row"));
  EXPECT_TRUE(row->Find("Cell"));
  pool->Despawn(row);
  EXPECT_EQ(pool->Spawn("Row"), row);
}

}  // namespace
}  // namespace engine_test
