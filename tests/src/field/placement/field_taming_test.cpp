// The taming field: its wild objects take the forest's collection tiles (no more than there are),
// carry wild records ready to be taken, and a taming object sends the own character to the free
// tile around it nearest to where it stands, to act at its spot there.

#include <gtest/gtest.h>

#include "context/home/cd_farm.h"
#include "context/home/cd_field_object.h"
#include "engine_harness.h"
#include "field/depth/qm_field_depth_trigger.h"
#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_path_finder.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/qm_field_taming.h"
#include "field/placement/object_pool_manager.h"
#include "field/placement/qm_placement_object.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"

namespace {

// A character that records what a tap asks of it. WalkTo, PlayNoMoveAnimation and Body are the
// calls the tests rely on; the remaining overrides are empty or return a fixed answer, so a tap on
// this character has no other effect.
class Walker : public IQmSpotCharacter {
 public:
  Walker() {
    go_ = rt::GameObject::Create("Body");
    // A real depth trigger, because the test sets the character's tile on it. The component
    // belongs to go_, so destroying go_ in the destructor ends body_ too.
    body_ = go_->AddComponent<QmFieldDepthTrigger>();
  }
  ~Walker() override { rt::Object::DestroyImmediate(go_); }
  QmFieldDepthTrigger* Body() override { return body_; }
  bool IsMyCharacter() const override { return true; }
  QmFieldActionCtrl* AttachTargetCtrl() const override { return nullptr; }
  void SetAttachTargetCtrl(QmFieldActionCtrl*) override {}
  // Keeps only the last order and leaves the body where it is, so the character's tile stays the
  // same from one tap to the next.
  void WalkTo(TileCoord target, QmFieldActionCtrl* spot) override {
    walkedTo = target;
    walkSpot = spot;
  }
  void SetStartAnimation(const std::string&, ePlayType, bool, const std::string&) override {}
  void PlayAnimation(const std::string&, ePlayType) override {}
  void PlayNoMoveAnimation() override { ++stays; }
  void FaceFront(bool) override {}
  void ClearFarmingTarget() override {}
  bool OnMoveDirectly(TileCoord) override { return false; }
  void OnArrival() override {}

  // Empty until the first WalkTo, which tells "never sent" apart from being sent to tile (0, 0).
  std::optional<TileCoord> walkedTo;
  QmFieldActionCtrl* walkSpot = nullptr;
  int stays = 0;

 private:
  rt::GameObject* go_ = nullptr;
  QmFieldDepthTrigger* body_ = nullptr;
};

class FieldTamingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    field_ = rt::GameObject::Create("Field");
    // The field stays inactive while its size, tiles and forest area are put in place, so that
    // activation finds them complete.
    field_->SetActive(false);
    mgr_ = field_->AddComponent<QmFieldTileMgr>();
    mgr_->RealEndCoord = {12, 12};
    // One entry per tile: 12 x 12 = 144. Change this together with RealEndCoord.
    mgr_->TileInfos.resize(144);
    auto* forest = rt::GameObject::Create("Forest");
    forest->GetTransform()->SetParent(field_->GetTransform());
    // Both corners count: (0, 0) to (2, 0) is a strip of three tiles, the number the placement
    // test expects.
    forest->AddComponent<QmFieldArea>()->Info.Init(eQmFieldAreaKind::ForestFloor, {0, 0}, {2, 0});
    field_->SetActive(true);
    // Runs once the forest area hangs under the active field, since tile status is worked out from
    // the areas.
    mgr_->CalculateStatusByArea(false);
    QmPlacementTemplates::Register("wild_bush", [] {
      auto* go = rt::GameObject::Create("wild_bush");
      go->SetActive(false);
      go->AddComponent<QmPlacementObject>()->ObjectKind = eQmFieldObjectKind::CollectFarm;
      return go;
    });
    // A template that builds an object without a QmPlacementObject, for the case where nothing can
    // be placed.
    QmPlacementTemplates::Register("no_placed_object", [] {
      auto* go = rt::GameObject::Create("plain");
      go->SetActive(false);
      return go;
    });
  }
  void TearDown() override {
    // Managers and bushes go before the field they stand on; the wild objects are children of
    // their manager and go with it.
    for (rt::GameObject* go : made_) rt::Object::DestroyImmediate(go);
    rt::Object::DestroyImmediate(field_);
    rt::ResetGlobalState();
  }
  // Builds a taming manager that has already run its first frame, so Placed() can be read at once.
  // TearDown destroys it through made_.
  QmFieldTamingMgr* Manager(std::vector<std::string> names, int32_t count) {
    auto* go = rt::GameObject::Create("Taming");
    made_.push_back(go);
    // Inactive until the names and the count are set, so the manager does not start with empty
    // settings.
    go->SetActive(false);
    auto* taming = go->AddComponent<QmFieldTamingMgr>();
    taming->m_tamingObjects = std::move(names);
    taming->m_maxCount = count;
    go->SetActive(true);
    harness_.Step(1);  // it fills the forest before the first frame
    return taming;
  }

  testing_support::EngineHarness harness_;
  rt::GameObject* field_ = nullptr;
  QmFieldTileMgr* mgr_ = nullptr;
  std::vector<rt::GameObject*> made_;
};

TEST_F(FieldTamingTest, WildObjectsTakeTheForestsCollectionTilesAndNoMore) {
  QmFieldTamingMgr* taming = Manager({"wild_bush"}, 5);
  // Five are asked for and three tiles exist, so the tiles set the limit.
  ASSERT_EQ(taming->Placed().size(), 3u);  // three forest tiles
  std::vector<TileCoord> tiles;
  for (const auto& ref : taming->Placed()) {
    QmPlacementObject* placed = ref.Get();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetTransform()->Parent(), taming->GetTransform());
    tiles.push_back(placed->MyCoord());
    const std::shared_ptr<CDFieldObject>& record = placed->contextData();
    ASSERT_NE(record, nullptr);
    // Either id is accepted, so the test does not depend on which one an object gets.
    EXPECT_TRUE(record->Item_ID == 2800 || record->Item_ID == 2801) << record->Item_ID;
    EXPECT_EQ(record->FieldObject_UniqueKey, record->FieldObject_ClientKey);
    // Tests one flag bit; other status bits may be set beside it.
    EXPECT_NE(record->ClientStatus() & CollectFarm_Need_PosSetting, 0);
    ASSERT_NE(record->HeldFarm(), nullptr);
    EXPECT_EQ(record->HeldFarm()->Farm_ID(), 802);
    EXPECT_EQ(record->HeldFarm()->CurrentStatus(), CDFarm::eStatus::Complete);
  }
  // Sorted so that the check does not depend on the order of placement.
  std::sort(tiles.begin(), tiles.end(), [](TileCoord a, TileCoord b) { return a.CompareTo(b) < 0; });
  EXPECT_EQ(tiles, (std::vector<TileCoord>{{0, 0}, {1, 0}, {2, 0}}));
  // Nothing to choose from, or templates without a placed object: nothing is placed.
  EXPECT_TRUE(Manager({}, 5)->Placed().empty());
  EXPECT_TRUE(Manager({"no_placed_object"}, 5)->Placed().empty());
}

TEST_F(FieldTamingTest, ATapSendsTheOwnCharacterToTheNearestFreeTileAroundTheObject) {
  auto* go = rt::GameObject::Create("Bush");
  made_.push_back(go);
  // The spot is added as a child and given its type before activation; the ActionCtrl() check
  // below shows the object has found it.
  go->SetActive(false);
  auto* object = go->AddComponent<QmFieldTamingObject>();
  auto* spotNode = rt::GameObject::Create("Spot");
  spotNode->GetTransform()->SetParent(go->GetTransform(), false);
  auto* spot = spotNode->AddComponent<QmFieldActionCtrl>();
  spot->ActionType = QmFieldActionCtrl::eActionType::PetTaming;
  go->SetActive(true);
  object->SetPositionByCoord(5, 5);
  object->SetMyCoord({5, 5});
  EXPECT_EQ(object->ActionCtrl(), spot);
  EXPECT_EQ(object->m_baseTileCoord_X, 5);

  auto me = std::make_shared<Walker>();
  me->Body()->SetMyCoord({9, 8});
  // The lambda holds its own shared pointer, so the walker lives as long as the installed seam
  // does.
  MySpotCharacterSeam().Install(QmMySpotCharacter([me]() -> std::shared_ptr<IQmSpotCharacter> { return me; }));
  // The taming scene takes the spot's picture only when the character goes there.
  object->m_cutSceneName = "CutSceneBg_02";
  std::vector<std::string> pictures;
  // Writes into a local vector by reference, so every tap has to happen inside this test body.
  TamingCutSceneSeam().Install(QmTamingCutScene([&pictures](const std::string& name) { pictures.push_back(name); }));
  // Nothing around is walkable yet (no route map): the character stays and shows it.
  EXPECT_TRUE(object->OnReleaseObject(false));
  // The tap still counts as handled although no walk was ordered.
  EXPECT_FALSE(me->walkedTo.has_value());
  EXPECT_EQ(me->stays, 1);
  EXPECT_TRUE(pictures.empty());
  // With the route map the nearest tile of the ring around (5, 5) to (9, 8) is (6, 6).
  FieldPathFinderSeam().Install(std::make_shared<QmPathfinder2D>());
  // The node map comes first, because the walkable marks are then set on its nodes from the same
  // tiles.
  mgr_->PathFinder().BuildNodeMap(mgr_->RealStartCoord, mgr_->RealEndCoord, mgr_->TileInfos);
  mgr_->PathFinder().SetWalkables(mgr_->TileInfos);
  EXPECT_TRUE(object->OnReleaseObject(false));
  // From (9, 8), tile (6, 6) is 3 and 2 away, a squared distance of 13; (6, 5) gives 18 and (5, 6)
  // gives 20.
  EXPECT_EQ(me->walkedTo, std::optional<TileCoord>(TileCoord(6, 6)));
  EXPECT_EQ(me->walkSpot, spot);
  // One entry after two taps: the first, which led to no walk, added none.
  EXPECT_EQ(pictures, std::vector<std::string>{"CutSceneBg_02"});
}

}  // namespace
