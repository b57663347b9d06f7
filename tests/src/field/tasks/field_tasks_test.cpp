// The steps beside the field build: the environment loads only another field's template and
// waits for the zones' skins at most 3 s, the zone state adds what an opening unlocked and marks
// the NPC shop, and a friend's furniture brings out at most ten different summoned NPCs.

#include <gtest/gtest.h>

#include "context/field/qm_field_world.h"
#include "context/home/cd_field.h"
#include "context/menu/cd_main_menu.h"
#include "field/build/qm_task_setting_field.h"
#include "field/tasks/qm_field_tasks.h"
#include "field/tasks/qm_ui_field_list_handler.h"
#include "context/client_data.h"
#include "context/home/cd_home.h"
#include "context/user/cd_user.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/tables/ref_cmd_result.h"
#include "network/qm_network.h"
#include "../../field_placement_fixture.h"

namespace field_placement_test {
namespace {

// Counts the calls instead of touching the room. One instance serves the whole test, so a test
// that runs several tasks has to reset a counter itself before it reads it again.
class FakeRoomObjects : public IQmFieldTaskRoomObjects {
 public:
  void SetRoomSkinItems(const std::shared_ptr<CDField>&, bool) override { ++skins; }
  void SettingCollectFarmsVisible(const std::shared_ptr<CDField>&) override { ++farms; }
  int skins = 0, farms = 0;
};

// Logs the ids and tiles in the order the task hands them over. The manager flag is what
// HasNpcManager answers, so a test can take the NPC manager away without installing another seam.
class FakeNpcs : public QmNoFieldTaskNpcs {
 public:
  bool HasNpcManager() const override { return manager; }
  void DespawnSummonNPC_Friend_All() override { ++despawns; }
  // The checks on key and own run for each summoned NPC, whichever test spawns it: a summoned NPC
  // comes with key 0 and with own set.
  void SpawnSummonNPC(int32_t id, TileCoord tile, int64_t key, bool own) override {
    spawned.push_back(id);
    tiles.push_back(tile);
    EXPECT_EQ(key, 0);
    EXPECT_TRUE(own);
  }
  void SettingZoneOpenBalloon(const std::shared_ptr<CDField>&) override { ++balloons; }
  bool manager = true;
  int despawns = 0, balloons = 0;
  std::vector<int32_t> spawned;
  std::vector<TileCoord> tiles;
};

// Zone 1's one area, whose skin picture loads when `loaded` says so.
class SkinArea : public IQmFieldArea {
 public:
  eQmFieldAreaKind AreaKind() const override { return eQmFieldAreaKind::Floor; }
  void SetAreaSprite(const std::string&) override {}
  bool IsAreaSpriteLoadingCompleate() const override { return loaded; }
  void SetSlotIcon(eQmFieldAreaKind, int32_t, const std::string&) override {}
  bool loaded = true;
};
// A world in which only zone 1 exists. GetFieldZoneAreas hands out the address of the member area,
// so a test flips area.loaded and the next poll of the skins sees it.
class SkinWorld : public QmNoFieldWorld {
 public:
  std::vector<IQmFieldArea*> GetFieldZoneAreas(int32_t id) override {
    return id == 1 ? std::vector<IQmFieldArea*>{&area} : std::vector<IQmFieldArea*>{};
  }
  bool HasFieldZone(int32_t id) const override { return id == 1; }
  SkinArea area;
};

int gLoads = 0;
int32_t gLoadedField = 0;
// Ends without yielding, so a template load costs no frames of its own.
rt::Routine CountLoad(int32_t fieldId) {
  ++gLoads;
  gLoadedField = fieldId;
  co_return;
}

class FieldTasksTest : public FieldPlacementTest {
 protected:
  // The fakes go in after the base SetUp and before a test makes its task. Field 1 with zone 1
  // opened is the least the tasks need here, as SkinWorld has a skin area for zone 1 alone.
  void SetUp() override {
    FieldPlacementTest::SetUp();
    // The counter is a global and would otherwise carry over from the test before.
    gLoads = 0;
    FieldTaskRoomObjectsSeam().Install(rooms_);
    FieldTaskNpcsSeam().Install(npcs_);
    FieldWorldSeam().Install(world_);
    FieldTemplateLoadSeam().Install(QmFieldTemplateLoad(
        [](int32_t fieldId, int32_t, std::shared_ptr<QmProgressPrint>) { return CountLoad(fieldId); }));
    field_->Field_ID = 1;
    field_->GetZone(1, true)->ZoneState = eQmZoneState::Opened;
  }
  // Starts the task's routine and steps a fixed number of frames. It does not wait for the task to
  // end, so the caller has to allow enough frames: 40 frames of 0.25 s are 10 s, well past the 3 s
  // skin limit.
  void Run(const std::shared_ptr<QmTask_Base>& task, int frames, double dt = 1.0 / 60) {
    registry_->StartRoutine(task->_DoTask(nullptr));
    harness_.Step(frames, dt);
  }

  std::shared_ptr<FakeRoomObjects> rooms_ = std::make_shared<FakeRoomObjects>();
  std::shared_ptr<FakeNpcs> npcs_ = std::make_shared<FakeNpcs>();
  std::shared_ptr<SkinWorld> world_ = std::make_shared<SkinWorld>();
  std::shared_ptr<CDField> field_ = std::make_shared<CDField>();
};

TEST_F(FieldTasksTest, TheEnvironmentLoadsOnlyAnotherFieldAndWaitsForSkinsAtMostThreeSeconds) {
  struct Case {
    const char* name;
    int32_t shownField;
    bool skinsLoad;
    int loads;
    int amount;
    int waitFrames;  // frames of 0.25 s spent on the skins
  };
  // The amount is 10000 when the template has to be loaded and 100 when the field is already
  // shown. Skins that never load are given up after 3 s, which at 0.25 s a frame makes 12 waiting
  // frames.
  const Case cases[] = {
      {"the shown field, skins ready", 1, true, 0, 100, 0},
      {"another field shown", 2, true, 1, 10000, 0},
      {"skins that never load", 1, false, 0, 100, 12},
  };
  for (const Case& c : cases) {
    // The three cases share the counters and the fakes, so what the checks below read is set back
    // first.
    gLoads = 0;
    rooms_->skins = 0;
    // The manager's FieldID is the field on show and the task's own field is 1, so 2 forces a load
    // and 1 does not.
    mgr_->FieldID = c.shownField;
    world_->area.loaded = c.skinsLoad;
    auto task = std::make_shared<QmTask_SettingFieldEnviroment>(field_, false, 195);
    // Read before the task runs: the amount already depends on whether a load is due, so FieldID
    // must be set before this point.
    EXPECT_EQ(task->MyTaskAmount(), c.amount) << c.name;
    Run(task, 40, 0.25);
    EXPECT_EQ(gLoads, c.loads) << c.name;
    // gLoadedField is never reset, so it means something only in a case that loaded.
    if (c.loads) {
      EXPECT_EQ(gLoadedField, 1) << c.name;
    }
    // The skins are set exactly once in each case, also after the wait has timed out.
    EXPECT_EQ(rooms_->skins, 1) << c.name;
    EXPECT_EQ(task->SkinWaitFrames, c.waitFrames) << c.name;
  }
}

TEST_F(FieldTasksTest, TheZoneStateAddsWhatTheOpeningUnlockedAndMarksTheNpcShop) {
  // The record has client key 7 and object key 70. The unlocked list names 70, while the registry
  // is asked for 7 further down.
  auto record = Record(100, 7, 70, {4, 4});
  field_->FieldObjectDic.Set(7, record);
  field_->GetZone(QmTask_SettingZoneState::kNpcShopZoneId, true)->ZoneState = eQmZoneState::Opened;
  auto task = std::make_shared<QmTask_SettingZoneState>(field_, std::vector<int64_t>{70, 99});  // 99 has no record
  ASSERT_EQ(task->UnLockedObjects.size(), 1u);
  // Still closed although the shop's zone is open already: the mark comes from running the task,
  // not from making it.
  EXPECT_FALSE(CDMainMenu::Get()->IsOpenShopNpc());
  Run(task, 4);
  ASSERT_NE(registry_->GetFurnitureByClientKey(7), nullptr);
  EXPECT_EQ(registry_->GetFurnitureByClientKey(7)->MyCoord(), TileCoord(4, 4));
  EXPECT_TRUE(CDMainMenu::Get()->IsOpenShopNpc());
  EXPECT_EQ(rooms_->farms, 1);
  EXPECT_EQ(npcs_->balloons, 1);
}

TEST_F(FieldTasksTest, AFriendsFurnitureBringsOutAtMostTenDifferentNpcs) {
  // Three pieces summon 1..6, 5..9 (5 and 6 again) and 10..12: 12 different ids.
  std::vector<std::shared_ptr<DBC_ItemData>> rows;
  // Adds one record whose table row summons the given ids. The record is primed with a plain
  // pointer, so rows keeps the table rows alive until the test ends.
  auto summoner = [&](int64_t key, std::vector<int32_t> ids) {
    auto row = std::make_shared<DBC_ItemData>();
    row->SetIsSummonNpc(true);
    row->SummonNpcIdArray = std::move(ids);
    rows.push_back(row);
    auto record = std::make_shared<CDFieldObject>(key);
    record->PrimeItemData(row.get());
    field_->FieldObjectDic.Set(key, record);
  };
  summoner(1, {1, 2, 3, 4, 5, 6});
  summoner(2, {5, 6, 7, 8, 9});
  summoner(3, {10, 11, 12});
  // The first piece gives 1 to 6, the second adds 7, 8 and 9 because 5 and 6 are known, and the
  // third adds 10. That makes ten, so 11 and 12 are left out.
  const std::vector<int32_t> first10{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  EXPECT_EQ(QmTask_SettingFriendSummonNPC::CollectSummonNpcIds(*field_), first10);
  Run(std::make_shared<QmTask_SettingFriendSummonNPC>(field_), 3);
  EXPECT_EQ(npcs_->despawns, 1);
  EXPECT_EQ(npcs_->spawned, first10);
  // Where an NPC comes out is left open here; the tile just has to be one a character can walk on.
  for (const TileCoord& t : npcs_->tiles) EXPECT_TRUE(mgr_->GetTileInfo(t)->IsWalkableChar()) << t.ToString();
  // Without an NPC manager nobody comes out.
  npcs_->manager = false;
  // The fake appends to its log, so the ten ids of the first run have to go before an empty list
  // can prove anything.
  npcs_->spawned.clear();
  Run(std::make_shared<QmTask_SettingFriendSummonNPC>(field_), 3);
  EXPECT_TRUE(npcs_->spawned.empty());
}

// The live kinds have no field-change request: the change is refused and the shown field stays,
// objects and all; a home with one field has nothing to change to; only a successful answer moves
// the home's current field.
TEST_F(FieldTasksTest, AFieldChangeWithoutARequestLeavesTheFieldAsItIs) {
  auto data = std::make_shared<ClientData>();
  data->Init();
  ClientData::SetCurrent(data);
  CDHome* home = ClientData::MyUser()->Home.get();
  ASSERT_NE(home, nullptr);
  auto other = std::make_shared<CDField>();
  other->Field_ID = 2;
  // Two fields with field 1 as the current one, so GetOtherField has exactly one answer.
  home->FieldDic.Set(1, field_);
  home->FieldDic.Set(2, other);
  home->SetCurrentField(field_);
  // One placed object makes a reset visible: a count other than 1 afterwards would mean the field
  // had been cleared or rebuilt.
  Add(100, 1, 11, {2, 2});
  ASSERT_EQ(registry_->Count(), 1);
  EXPECT_EQ(QmUIFieldListHandler::GetOtherField(), other);

  // Kind is static and outlives the test, hence the reset to None at the end.
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  auto* handler = scene_->AddComponent<QmUIFieldListHandler>();
  // True says that there was a field to change to, not that the change went through. With a single
  // field left, the same call returns false below.
  EXPECT_TRUE(handler->DoChange());
  harness_.Step(5);
  EXPECT_EQ(home->CurrentField(), field_);
  EXPECT_EQ(registry_->Count(), 1) << "no reset, no rebuild";
  // The refusal must also release the packet wait, or the lock would still be held with no answer
  // to come.
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_Field_Change));

  RES_FIELD_CHANGE answer;
  answer.Field_Key = 2;
  // The same answer is passed twice and just the result differs, which shows that the result code
  // decides and not the field key.
  EXPECT_FALSE(QmUIFieldListHandler::OnRes_FieldChange(Quenmar::GameData::Ref_CmdResult::UNDEFINED_REQUEST, answer));
  EXPECT_EQ(home->CurrentField(), field_);
  EXPECT_TRUE(QmUIFieldListHandler::OnRes_FieldChange(Quenmar::GameData::Ref_CmdResult::SUCCESS, answer));
  EXPECT_EQ(home->CurrentField(), other);

  // Field 2 is the current one by now, so removing field 1 leaves nothing else to change to.
  home->FieldDic.Remove(1);
  EXPECT_EQ(QmUIFieldListHandler::GetOtherField(), nullptr);
  EXPECT_FALSE(handler->DoChange());
  QmNetwork::Kind = eQmNetworkKind::None;
}

}  // namespace
}  // namespace field_placement_test
