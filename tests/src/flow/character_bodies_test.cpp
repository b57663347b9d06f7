// Character bodies made and removed by the user manager from their looks: the template chosen
// by the look's kind and row (a pet by its evolution level), pooled or made, and how each kind
// of body goes away.

#include <gtest/gtest.h>

#include <string>

#include "assets/qm_load_asset.h"
#include "build_paths.h"
#include "characters/qm_characters.h"
#include "context/character/cd_char.h"
#include "engine_harness.h"
#include "flow/managers/qm_global_user_mgr.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/items/char_tables.h"
#include "gamedata/pets_shops/pet_data.h"
#include "gamedata/world/npc_data.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/pool/spawn_pool.h"
#include "runtime/engine/routine.h"

namespace {

using namespace Quenmar::GameData;

class CharacterBodiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto image = rt::ReadAllBytes(std::string(QM_GAMEDATA_DIR) + "/GameData.bytes");
    ASSERT_TRUE(image);
    DBC_PetData::LoadByEditor(MakeImageBytes(*image));
    DBC_NpcData::LoadByEditor(MakeImageBytes(*image));
    DBC_CharData::LoadByEditor(MakeImageBytes(*image));
    BuildInfo info;  // built-in resources: the character templates under "Character/"
    info.BundlePaths["Character"] = "Character";
    QmLoadAsset::SetBuildInfo(info);
    users_ = QmGlobalUserMgr::Get();
    ASSERT_NE(users_, nullptr);
  }
  void TearDown() override {
    QmGlobalUserMgr::ResetForTests();
    rt::Resources::Reset();
    QmLoadAsset::Reset();
    DBC_PetData::Clear();
    DBC_NpcData::Clear();
    DBC_CharData::Clear();
  }
  // A body template of that name; `withBody` false leaves the character component out.
  static void BodyTemplate(const std::string& name, bool withBody = true) {
    rt::Resources::RegisterTemplate("Character/" + name, [withBody](const rt::TemplateAsset& t) {
      rt::GameObject* go = rt::GameObject::Create(t.Name());
      if (withBody) go->AddComponent<QmObjectChar>();
      return go;
    });
  }
  testing_support::EngineHarness harness_;
  QmGlobalUserMgr* users_ = nullptr;
};

TEST_F(CharacterBodiesTest, TheTemplateFollowsTheLooksKindRowAndEvolutionLevel) {
  struct Case {
    eQmCharKind kind;
    int32_t id;
    int32_t evolution;
    std::string name;
  };
  auto* npcs = DBC_NpcData::GetAll();
  auto* bodies = DBC_CharData::GetAll();
  const DBC_NpcData* npc = npcs && !npcs->empty() ? npcs->front() : nullptr;
  const DBC_CharData* body = bodies && !bodies->empty() ? bodies->front() : nullptr;
  ASSERT_NE(npc, nullptr);
  ASSERT_NE(body, nullptr);
  const Case cases[] = {
      {eQmCharKind::Pet, 1, 1, "pet_1_e1"},    {eQmCharKind::Pet, 1, 0, "pet_1_e1"},
      {eQmCharKind::Pet, 1, 6, "pet_1_e1"},    {eQmCharKind::Pet, 1, -3, "pet_1_e1"},
      {eQmCharKind::Pet, 1, 2, "pet_1_e2"},    {eQmCharKind::Pet, 2, 5, "pet_2_e5"},
      {eQmCharKind::Pet, 999, 1, ""},          {eQmCharKind::Animal, 1, 0, ""},
      {eQmCharKind::FieldObject, 1, 0, ""},
      {eQmCharKind::Npc, npc->NpcId(), 0, std::string(npc->NpcObjName())},
      {eQmCharKind::Player, body->CharId(), 0, std::string(body->ResName())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " " << c.id << " e" << c.evolution);
    EXPECT_EQ(QmGlobalUserMgr::CharacterTemplateName(QmCharLookDefault(c.kind, c.id, 0, c.evolution)), c.name);
  }
  EXPECT_EQ(users_->SpawnCharacter(QmCharLookDefault(eQmCharKind::Animal, 1), false), nullptr);
  EXPECT_EQ(users_->SpawnCharacter(QmCharLookDefault(eQmCharKind::Pet, 1, 0, 3), false), nullptr) << "no template";
}

TEST_F(CharacterBodiesTest, AMadeBodyIsToldItsSpawnAndDespawnOnceAndAPooledOneGoesBackToThePool) {
  BodyTemplate("pet_1_e2");
  QmObjectChar* made = users_->SpawnCharacter(QmCharLookDefault(eQmCharKind::Pet, 1, 0, 2), false);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->CreateType, QmObjectChar::eCreateType::Instantiate);
  EXPECT_FALSE(made->AllowStartAniState);
  EXPECT_TRUE(made->IsMeshCaching());
  EXPECT_EQ(made->MeshCacheId(), made->GetGameObject()->GetInstanceID());
  EXPECT_EQ(made->SpawnedCount(), 1);
  rt::Ref<QmObjectChar> madeRef(made);
  users_->DespawnCharacter(made);
  EXPECT_EQ(made->DespawnedCount(), 1);
  harness_.Step();
  EXPECT_FALSE(madeRef) << "destroyed";

  BodyTemplate("pet_1_e4");
  QmObjectChar* pooled = users_->SpawnCharacter(QmCharLookDefault(eQmCharKind::Pet, 1, 0, 4), true);
  ASSERT_NE(pooled, nullptr);
  EXPECT_EQ(pooled->CreateType, QmObjectChar::eCreateType::UsePool);
  EXPECT_EQ(pooled->SpawnedCount(), 0) << "a pooled body is not told OnSpawned here";
  rt::Ref<QmObjectChar> pooledRef(pooled);
  users_->DespawnCharacter(pooled);
  harness_.Step();
  ASSERT_TRUE(pooledRef) << "kept by the pool";
  EXPECT_FALSE(pooled->GetGameObject()->ActiveSelf());
  EXPECT_EQ(users_->ObjectPool()->DespawnedCount(), 1);
  // The next spawn of that look takes the same body from the pool.
  EXPECT_EQ(users_->SpawnCharacter(QmCharLookDefault(eQmCharKind::Pet, 1, 0, 4), true), pooled);
}

// A pooled body put back is told once that it was despawned, also when the window that held it
// has already gone (the pool's own notice reaches active objects only).
TEST_F(CharacterBodiesTest, APooledBodyPutBackIsToldItsDespawnOnceActiveOrNot) {
  BodyTemplate("pet_1_e4");
  for (const bool holderActive : {true, false}) {
    SCOPED_TRACE(holderActive ? "held by an active window" : "held by a hidden window");
    QmObjectChar* pooled = users_->SpawnCharacter(QmCharLookDefault(eQmCharKind::Pet, 1, 0, 4), true);
    ASSERT_NE(pooled, nullptr);
    rt::GameObject* holder = rt::GameObject::Create("Holder");
    pooled->GetTransform()->SetParent(holder->GetTransform(), false);
    holder->SetActive(holderActive);
    const int before = pooled->DespawnedCount();
    users_->DespawnCharacter(pooled);
    EXPECT_EQ(pooled->DespawnedCount(), before + 1);
    rt::Object::Destroy(holder);
    harness_.Step();
  }
}

// A pooled body of an earlier login's pool (a window kept over the new login still shows it) is
// not the new pool's: putting it back destroys it, with no error and nothing added to the pool.
TEST_F(CharacterBodiesTest, APooledBodyOfAnotherPoolIsDestroyedWhenPutBack) {
  BodyTemplate("pet_1_e4");
  rt::SpawnPool* pool = users_->ObjectPool();
  QmObjectChar* foreign = users_->SpawnCharacter(QmCharLookDefault(eQmCharKind::Pet, 1, 0, 4), false);
  ASSERT_NE(foreign, nullptr);
  foreign->CreateType = QmObjectChar::eCreateType::UsePool;  // pooled, by a pool gone by
  ASSERT_FALSE(pool->Owns(foreign->GetTransform()));
  rt::Ref<QmObjectChar> foreignRef(foreign);
  int errors = 0;
  {
    rt::Debug::LogListener listen([&](const std::string&, const std::string&, rt::LogType t) {
      if (t == rt::LogType::Error) ++errors;
    });
    users_->DespawnCharacter(foreign);
    harness_.Step();
  }
  EXPECT_EQ(errors, 0);
  EXPECT_FALSE(foreignRef) << "destroyed";
  EXPECT_EQ(pool->DespawnedCount(), 0) << "nothing put into this pool";
  // Its own body still goes back into it.
  QmObjectChar* own = users_->SpawnCharacter(QmCharLookDefault(eQmCharKind::Pet, 1, 0, 4), true);
  ASSERT_NE(own, nullptr);
  rt::Ref<QmObjectChar> ownRef(own);
  users_->DespawnCharacter(own);
  harness_.Step();
  EXPECT_TRUE(ownRef);
  EXPECT_EQ(pool->DespawnedCount(), 1);
}

TEST_F(CharacterBodiesTest, ATemplateWithoutABodyIsPutAwayAndGivesNone) {
  BodyTemplate("pet_2_e2", false);
  BodyTemplate("pet_2_e3", false);
  EXPECT_EQ(users_->SpawnCharacter(QmCharLookDefault(eQmCharKind::Pet, 2, 0, 2), false), nullptr);
  EXPECT_EQ(users_->SpawnCharacter(QmCharLookDefault(eQmCharKind::Pet, 2, 0, 3), true), nullptr);
  EXPECT_EQ(users_->ObjectPool()->DespawnedCount(), 1) << "the pooled copy went back";
  harness_.Step();
  int left = 0;
  for (const char* name : {"pet_2_e2", "pet_2_e3"})
    if (rt::GameObject* go = rt::GameObject::Find(name); go && go->ActiveInHierarchy()) ++left;
  EXPECT_EQ(left, 0);
}

// The avatar warm-up: one frame for each row of the body table, then one to end; a bundle build
// without the character bundle has nothing to warm and ends at the next frame.
TEST_F(CharacterBodiesTest, TheWarmUpTakesOneFramePerBodyRowAndThenEnds) {
  const auto* rows = DBC_CharData::GetAll();
  ASSERT_TRUE(rows && !rows->empty());
  for (const auto* row : *rows) BodyTemplate(std::string(row->ResName()));
  auto framesToEnd = [&] {
    rt::RoutineHandle warming = users_->StartRoutine(users_->ResourcesCashingProcess());
    int frames = 0;
    while (warming.IsRunning() && frames < 100) {
      harness_.Step();
      ++frames;
    }
    EXPECT_FALSE(warming.IsRunning());
    return frames;
  };
  EXPECT_EQ(framesToEnd(), static_cast<int>(rows->size()) + 1);
  BuildInfo bundles;
  bundles.IsBundleLoad = true;
  QmLoadAsset::SetBuildInfo(bundles);
  EXPECT_EQ(framesToEnd(), 1) << "no character bundle: nothing to warm";
}

}  // namespace
