// The sample UI atlas the build draws holds the pictures the sample game data names for the
// windows that show them by name: a draw's capsule by its grade, and a villager's guide-book page
// met or still to meet. Without them the sprites draw nothing (the capsule the player taps to
// open and the villagers' faces in the guide book were blank).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "build_paths.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/pets_shops/lb_capsule_type.h"
#include "gamedata/world/npc_data.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/ui/sprites/atlas_packing.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "../src/gamedata_support.h"

namespace {

using namespace Quenmar::GameData;

TEST(SampleAtlas, HoldsTheCapsulesAndTheVillagersPagesTheDataNames) {
  auto bundle = rt::AssetBundle::LoadFromFile(std::string(QM_GAMEDATA_DIR) + "/sp_ui");
  ASSERT_TRUE(bundle) << "atlas_packer runs at build time";
  std::string error;
  std::shared_ptr<rt::ui::UIAtlas> atlas = rt::ui::LoadAtlas(*bundle, "UIAtlas", &error);
  ASSERT_TRUE(atlas) << error;
  ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::ReadSampleImage("GameData.bytes")));

  std::vector<std::string> named;
  const DBC_LBCapsuleType::List* capsules = DBC_LBCapsuleType::GetAll();
  ASSERT_TRUE(capsules && !capsules->empty());
  for (const DBC_LBCapsuleType* row : *capsules)
    for (const std::string* name : {&row->SmallIcon(), &row->MediumIcon(), &row->LargeIcon(), &row->XLargeIcon()})
      named.push_back(*name);
  const DBC_NpcData::List* npcs = DBC_NpcData::GetAll();
  ASSERT_TRUE(npcs && !npcs->empty());
  for (const DBC_NpcData* row : *npcs) {
    named.push_back(row->NpcObjName() + "_open");
    named.push_back(row->NpcObjName() + "_lock");
  }
  for (const std::string& name : named) EXPECT_NE(atlas->GetSprite(name), nullptr) << name;
  DBC_LBCapsuleType::Clear();
  DBC_NpcData::Clear();
}

}  // namespace
