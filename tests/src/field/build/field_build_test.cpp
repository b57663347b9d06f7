// The field build: a full build and a refresh against the registry, unsaved objects matched to
// server records, change sets, the loading pauses and collect farms waiting for a tile.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "context/expedition/cd_air_balloon.h"
#include "context/expedition/cd_voyage.h"
#include "context/home/cd_field.h"
#include "field/build/qm_task_setting_field.h"
#include "field/grid/qm_field_zone.h"
#include "field/placement/object_pool_manager.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "../../field_placement_fixture.h"
#include "foundation/task/qm_progress_print.h"

namespace field_placement_test {
namespace {

class FieldBuildTest : public FieldPlacementTest {
 protected:
  std::shared_ptr<CDFieldObject> Put(int32_t itemId, int64_t clientKey, int64_t uniqueKey, TileCoord tile) {
    auto record = Record(itemId, clientKey, uniqueKey, tile);
    field_record_->FieldObjectDic.Set(clientKey, record);
    return record;
  }
  std::shared_ptr<QmTask_SettingField> Build(std::optional<QmFieldChangeSet> changes = std::nullopt,
                                             std::shared_ptr<QmProgressPrint> print = nullptr, int32_t options = 195) {
    auto task = std::make_shared<QmTask_SettingField>(field_record_, options, std::move(changes), false);
    registry_->StartRoutine(task->_DoTask(print));
    harness_.Step(15);
    return task;
  }
  std::shared_ptr<CDField> field_record_ = std::make_shared<CDField>();
};

TEST_F(FieldBuildTest, AFullBuildSpawnsTheRecordsAndARebuildKeepsEveryObject) {
  Put(101, 1, 11, {1, 1});  // a table
  auto vase = Put(100, 2, 12, {2, 2});
  vase->Parent_UniqueKey = 11;
  vase->Parent_ClientKey = 1;
  Put(100, 3, 13, {6, 6});
  auto first = Build();
  EXPECT_EQ(first->AddNormalItems.size(), 2u);
  EXPECT_EQ(first->AddPutOnItems.size(), 1u);
  ASSERT_EQ(registry_->Count(), 3);
  QmPlacementObject* table = registry_->GetFurnitureByClientKey(1);
  EXPECT_EQ(registry_->GetFurnitureByClientKey(2)->PutonParent(), table);  // the parent came first
  const auto before = registry_->furnitures();

  auto second = Build();
  EXPECT_TRUE(second->AddNormalItems.empty());
  EXPECT_TRUE(second->AddPutOnItems.empty());
  EXPECT_TRUE(second->RemoveFieldObjectDic.empty());
  EXPECT_EQ(second->ResetNormalItems.size(), 2u);
  EXPECT_EQ(second->ResetPutOnItems.size(), 1u);
  EXPECT_EQ(registry_->furnitures(), before);
  EXPECT_EQ(pool_->WaitingCount(), 0u);
}

TEST_F(FieldBuildTest, ARecordWithAnotherTemplateReplacesItsObject) {
  Put(100, 1, 11, {1, 1});
  Build();
  QmPlacementObject* old = registry_->GetFurnitureByClientKey(1);
  Put(101, 1, 11, {1, 1});  // the same server key, now a sofa
  auto task = Build();
  EXPECT_EQ(task->RemoveFieldObjectDic.size(), 1u);
  QmPlacementObject* now = registry_->GetFurnitureByClientKey(1);
  ASSERT_NE(now, nullptr);
  EXPECT_NE(now, old);
  EXPECT_EQ(now->LoadedTemplateName, "sofa");
  EXPECT_EQ(registry_->Count(), 1);
}

TEST_F(FieldBuildTest, UnsavedObjectsAreMatchedByTemplateAndTileOrRemoved) {
  QmPlacementObject* placed = Add(100, 501, 0, {4, 4});   // placed since the last save
  QmPlacementObject* stray = Add(100, 502, 0, {8, 8});    // nothing will claim it
  QmPlacementObject* harvesting = Add(100, 503, 0, {0, 8});
  harvesting->contextData()->SetClientStatus(HarvestFarming_Direction);
  ASSERT_TRUE(placed && stray && harvesting);
  rt::Ref<QmPlacementObject> strayRef(stray);
  Put(100, 9001, 77, {4, 4});  // the server's record of the first one
  Build(QmFieldChangeSet{{77}, {}});
  EXPECT_EQ(registry_->GetFurnitureByClientKey(9001), placed);  // re-keyed, not respawned
  EXPECT_FALSE(registry_->IsHaveFurnitureByClientKey(501));
  EXPECT_FALSE(registry_->IsHaveFurnitureByClientKey(502));
  EXPECT_EQ(registry_->GetFurnitureByClientKey(503), harvesting);
  EXPECT_EQ(placed->FieldObject_UniqueKey(), 77);
}

TEST_F(FieldBuildTest, AChangeSetWithOnlyRemovalsLeavesTheRest) {
  Put(100, 1, 11, {1, 1});
  Put(100, 2, 12, {3, 3});
  Build();
  Build(QmFieldChangeSet{{}, {12, 999}});
  EXPECT_TRUE(registry_->IsHaveFurnitureByClientKey(1));
  EXPECT_FALSE(registry_->IsHaveFurnitureByClientKey(2));
}

TEST_F(FieldBuildTest, TheAddsGiveUpTheFrameInQuartersWhileLoading) {
  struct Case {
    int adds;
    int pauses;
  };
  for (Case c : {Case{10, 3}, Case{3, 3}, Case{0, 0}}) {
    registry_->ResetField();
    field_record_->FieldObjectDic.Clear();
    for (int i = 0; i < c.adds; ++i) Put(100, 100 + i, 200 + i, {i % 10, i / 10});
    auto print = std::make_shared<QmProgressPrint>([](float, bool) {});
    auto task = Build(std::nullopt, print);
    EXPECT_EQ(task->AddPauses, c.pauses) << c.adds;
    EXPECT_EQ(registry_->Count(), c.adds);
  }
}

TEST_F(FieldBuildTest, ACollectFarmThatIsNotCompleteWaitsAtTheFarCorner) {
  auto spot = Put(106, 1, 11, {2, 2});
  spot->SetClientStatus(CollectFarm_Need_PosSetting);
  spot->CurrentFarm()->SetCurrentStatus(CDFarm::eStatus::Produce1);
  auto harvested = Put(106, 2, 12, {3, 3});
  harvested->SetClientStatus(CollectFarm_Need_PosSetting);
  harvested->CurrentFarm()->SetCurrentStatus(CDFarm::eStatus::HarvestByClientEnd);
  Build();
  EXPECT_EQ(spot->baseTileCoord_X, 9);
  EXPECT_EQ(spot->baseTileCoord_Y, 9);
  EXPECT_EQ(registry_->GetFurnitureByClientKey(1)->MyCoord(), TileCoord(9, 9));
  EXPECT_NE(spot->ClientStatus() & CollectFarm_Need_PosSetting, 0);  // still waiting
  EXPECT_EQ(harvested->baseTileCoord_X, 3);  // a harvest in progress is left alone
}

// The build's collect-spot pass: a spot in a closed zone carries that zone as its lock, a spot
// shows only once its farm is complete, and a spot whose harvest is still showing is left as it is.
TEST_F(FieldBuildTest, CollectSpotsTakeTheirZonesLockAndTheirFarmsLook) {
  field_->AddComponent<QmFieldZone>()->ZoneID = 4;
  field_record_->GetZone(4, true)->ZoneState = eQmZoneState::Closed;
  Put(106, 1, 11, {2, 2})->CurrentFarm()->SetCurrentStatus(CDFarm::eStatus::Complete);
  Put(106, 2, 12, {4, 4})->CurrentFarm()->SetCurrentStatus(CDFarm::eStatus::Produce1);
  Build();
  QmPlacementObject* ripe = registry_->GetFurnitureByClientKey(1);
  QmPlacementObject* growing = registry_->GetFurnitureByClientKey(2);
  ASSERT_TRUE(ripe && growing);
  EXPECT_EQ(ripe->CurrentLockZoneID, 4);
  EXPECT_TRUE(ripe->SpriteActive());
  EXPECT_FALSE(growing->SpriteActive());

  field_record_->GetZone(4, true)->ZoneState = eQmZoneState::Opened;
  growing->contextData()->CurrentFarm()->SetCurrentStatus(CDFarm::eStatus::Complete);
  growing->contextData()->SetClientStatus(HarvestFarming_Direction);
  growing->SetSpriteActive(false);
  registry_->SettingCollectFarmsVisible(field_record_, mgr_, true);
  EXPECT_EQ(ripe->CurrentLockZoneID, 0) << "the zone opened";
  EXPECT_FALSE(growing->SpriteActive()) << "its harvest show is left alone";
  registry_->SettingCollectFarmsVisible(field_record_, mgr_, false);
  EXPECT_TRUE(growing->SpriteActive());
}

// What the build asks of the room characters and the balloons, in the order it asks.
class RecordingBuildHooks final : public IQmRoomCharacterPlacement, public IQmFieldBuildBalloons {
 public:
  std::optional<TileCoord> RoomCharCoord() override {
    calls.push_back("coord");
    return TileCoord{4, 5};
  }
  void SettingRoomCharHide(int32_t options) override { calls.push_back("hide " + std::to_string(options)); }
  void SettingRoomCharPosition(int32_t options, TileCoord prev) override {
    calls.push_back("place " + std::to_string(options) + " at " + std::to_string(prev.x) + "," + std::to_string(prev.y) +
                    " with " + std::to_string(objectsWhenPlaced()));
  }
  void SettingFieldBalloons(const CDField& field, int32_t options, bool isEditField) override {
    calls.push_back("balloons " + std::to_string(field.FieldObjectDic.Count()) + " " + std::to_string(options) +
                    (isEditField ? " edit" : ""));
  }
  std::function<int()> objectsWhenPlaced;
  std::vector<std::string> calls;
};

TEST_F(FieldBuildTest, TheBuildHidesTheRoomCharactersFirstAndPlacesThemAfterTheBalloonsOnceObjectsStand) {
  auto hooks = std::make_shared<RecordingBuildHooks>();
  hooks->objectsWhenPlaced = [this] { return registry_->Count(); };
  RoomCharacterPlacementSeam().Install(std::shared_ptr<IQmRoomCharacterPlacement>(hooks));
  FieldBuildBalloonsSeam().Install(std::shared_ptr<IQmFieldBuildBalloons>(hooks));
  Put(101, 1, 11, {1, 1});
  Put(100, 2, 12, {6, 6});
  auto task = std::make_shared<QmTask_SettingField>(field_record_, 195, std::nullopt, false);
  EXPECT_EQ(task->PrevCharCoord, (TileCoord{4, 5}));
  EXPECT_EQ(hooks->calls, (std::vector<std::string>{"coord", "hide 195"}));
  registry_->StartRoutine(task->_DoTask(nullptr));
  harness_.Step(15);
  EXPECT_EQ(hooks->calls, (std::vector<std::string>{"coord", "hide 195", "balloons 2 195", "place 195 at 4,5 with 2"}));
}

// An item whose template carries an action spot beginning a UI mode.
void SpotTemplate(const std::string& res, const std::string& mode) {
  QmPlacementTemplates::Register(res, [res, mode] {
    auto* go = rt::GameObject::Create(res);
    go->SetActive(false);
    go->AddComponent<QmPlacementObject>();
    auto* child = rt::GameObject::Create("Spot");
    child->GetTransform()->SetParent(go->GetTransform());
    auto* spot = child->AddComponent<QmFieldActionCtrl>();
    spot->ActionType = QmFieldActionCtrl::eActionType::UI_BeginMode;
    spot->UIMode = mode;
    return go;
  });
}

TEST_F(FieldBuildTest, TheAirBalloonAndTheShipAreKnownToTheirExpeditionsOncePlaced) {
  AddItem({110, "airship"});
  SpotTemplate("airship", "HotAirBalloon_Main");
  AddItem({111, "ship"});
  SpotTemplate("ship", "Voyage_Main");
  AddItem({112, "stall"});
  SpotTemplate("stall", "Market");
  Put(112, 3, 13, {7, 7});
  Put(110, 1, 11, {1, 1});
  Put(111, 2, 12, {4, 4});
  Build();
  ASSERT_EQ(registry_->Count(), 3);
  EXPECT_EQ(CDAirBalloon::Get()->GetAirBalloonPlacement(), registry_->GetFurnitureByClientKey(1)->GetGameObject());
  EXPECT_EQ(CDVoyage::Get()->GetVoyagePlacement(), registry_->GetFurnitureByClientKey(2)->GetGameObject());
}

// An added record is looked up by its server key: where another object already carries that key
// and comes first in the registry, that one is what the expedition is told of.
TEST_F(FieldBuildTest, TheExpeditionIsToldOfTheFirstObjectCarryingTheAddedServerKey) {
  AddItem({110, "airship"});
  SpotTemplate("airship", "HotAirBalloon_Main");
  AddItem({111, "ship"});
  SpotTemplate("ship", "Voyage_Main");

  // Two records of one server key: the second finds the object of the first.
  Put(110, 1, 11, {1, 1});
  Put(111, 2, 11, {4, 4});
  Build();
  ASSERT_EQ(registry_->Count(), 2);
  EXPECT_EQ(CDAirBalloon::Get()->GetAirBalloonPlacement(), registry_->GetFurnitureByClientKey(1)->GetGameObject());
  EXPECT_EQ(CDVoyage::Get()->GetVoyagePlacement(), nullptr);

  // An unsaved ship whose record took the server key after the build was made: it is earlier in
  // the registry than the ship the build adds for that key elsewhere, and is removed after.
  registry_->ClearAllObject();
  field_record_ = std::make_shared<CDField>();
  QmPlacementObject* unsaved = Add(111, 501, 0, {7, 7});
  ASSERT_NE(unsaved, nullptr);
  rt::GameObject* unsavedObject = unsaved->GetGameObject();
  Put(111, 3, 21, {2, 6});
  auto task = std::make_shared<QmTask_SettingField>(field_record_, 195, std::nullopt, false);
  records_.back()->FieldObject_UniqueKey = 21;
  registry_->StartRoutine(task->_DoTask(nullptr));
  harness_.Step(15);
  ASSERT_EQ(registry_->Count(), 1);
  EXPECT_NE(registry_->GetFurnitureByClientKey(3)->GetGameObject(), unsavedObject);
  EXPECT_EQ(CDVoyage::Get()->GetVoyagePlacement(), unsavedObject);
}

TEST_F(FieldBuildTest, TheEditModeRebuildAsksForItsOptions) {
  using O = eQmSettingFieldOption;
  auto bits = [](std::initializer_list<O> list) {
    int32_t v = 0;
    for (O o : list) v |= static_cast<int32_t>(o);
    return v;
  };
  struct Case {
    bool edit, dynamic;
    int32_t options;
  };
  // A field without a table row reads as the outdoor field (type 0): outside the edit mode its
  // visiting avatars are set up too.
  for (Case c : {Case{true, false, bits({O::IsEditMode, O::CharSetStandAni, O::UsePrevCoord})},
                 Case{false, true, bits({O::CharIsShow, O::FriendAvatarInit, O::CharSetStandAni, O::UsePrevCoord,
                                         O::DynamicIsFirstSet})}}) {
    EXPECT_EQ(ObjectManager::SettingRoomOptions(field_record_.get(), c.edit, c.dynamic), c.options);
  }
}

}  // namespace
}  // namespace field_placement_test
