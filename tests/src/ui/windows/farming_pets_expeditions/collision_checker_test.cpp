// The farming drag's trigger volume: objects collected once each in the order of contact, the
// query's kind and layer filter, the list emptied by the first frame without a touch, and the
// scale kept on the screen across zooms.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../../../gamedata_support.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field_object.h"
#include "engine_harness.h"
#include "flow/scenes/qm_field_camera_object.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/tables/dbc_table_list.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/physics/physics.h"
#include "runtime/engine/transform.h"
#include "field/camera/camera_ctrl.h"
#include "field/camera/qm_input_manager.h"
#include "field/placement/qm_placement_object.h"
#include "ui/windows/farming_pets_expeditions/qm_farming_collision_checker.h"

namespace farming_windows_test {
namespace {

using Layer = QmFarmingCollisionChecker::eLayerKind;
using Kind = QmFarmingCollisionChecker::eQmRayCastKind;
using Status = CDFarm::eStatus;

// Sweeps the farming drag's checker over a row of plots and reads back what it collected. Plot
// builds a placed farm object with a collider, MoveTo plays one frame of a drag, and Picks runs
// the select query over the flat and floor layers. The checker gathers objects in SelectObjectList
// as it moves, and a query filters that list without emptying it. What ties the steps together is
// the input's OnTouch flag: it has to be true when a frame runs, or the checker parks itself and
// drops the list.
class CollisionCheckerTest : public ::testing::Test {
 protected:
  CollisionCheckerTest() {
    rt::ResetGlobalState();
    rt::Physics::Reset();
    using namespace Quenmar::GameData;
    // Builds a database with every table present but empty, and clears the rows the tables hold in
    // memory, so that item 20 is the one item the plots can refer to.
    std::string script;
    for (const DBC_TableInfo* info : DBC_AllTables()) script += DBC_CreateTableSql(*info);
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    script += "INSERT INTO ItemData (ItemId, ItemGroupId, Grade, ItemType, PlaceType, FarmType) VALUES (20, 5, 1, 2, 2, 1);";
    EXPECT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script)));
    // The layer is registered just when its name is unknown, because NameToLayer gives a negative
    // number for a missing layer.
    if (rt::LayerMask::NameToLayer("Field") < 0) {
      EXPECT_TRUE(rt::LayerMask::RegisterLayer(9, "Field"));
    }
    rt::GameObject* go = rt::GameObject::Create("input");
    input = go->AddComponent<QmInputManager>();
    input->SetEnabled(false);  // the case says when a finger is down
    checker = QmFarmingCollisionChecker::Ensure(nullptr);
    h.Step();
  }
  ~CollisionCheckerTest() override {
    for (const Quenmar::GameData::DBC_TableInfo* info : Quenmar::GameData::DBC_AllTables()) info->clear();
    rt::ResetGlobalState();
  }

  // A plot of the home (item 20 is a farm plot) at x with a one-unit box, on the floor layer.
  QmPlacementObject* Plot(float x, Status status, Layer layer = Layer::Furniture_Floor) {
    rt::GameObject* go = rt::GameObject::Create("plot");
    go->GetTransform()->SetPosition({x, 0, 3});
    // The box reaches 0.25 to either side of x, so plots one unit apart leave a gap of 0.5 between
    // them and are touched separately.
    go->AddComponent<rt::BoxCollider>()->SetSize({0.5f, 0.5f, 1});
    auto* placed = go->AddComponent<QmPlacementObject>();
    // The id comes from the position: x = 3 gives 130. Two plots of one test therefore need
    // different x values.
    auto object = std::make_shared<CDFieldObject>(static_cast<int64_t>(x * 10) + 100);
    object->Item_ID = 20;
    EXPECT_TRUE(object->CurrentFarm()) << "a farm plot";
    object->HeldFarm()->SetCurrentStatus(status);
    placed->SetContextData(object);
    placed->SetCurrentRoomLayerKind(layer);
    return placed;
  }
  // One drag move: the finger is down and the checker goes to x.
  void MoveTo(float x) {
    // The flag is set before the step, since a frame without a touch would empty the list. The
    // checker is switched on each time because it starts off and turns itself off after a drag.
    input->OnTouch = true;
    checker->SetActive(true);
    checker->SetPosition({x, 0, 7});
    h.Step(1, 0.02);
  }
  std::vector<QmFieldObject*> Picks() const {
    return checker->GetSelectObjectList(Kind::FarmingSelect, {Layer::Furniture_Flat, Layer::Furniture_Floor});
  }

  testing_support::EngineHarness h;
  QmInputManager* input = nullptr;
  QmFarmingCollisionChecker* checker = nullptr;
};

TEST_F(CollisionCheckerTest, ASweepCollectsEachTouchedObjectOnceInTheOrderOfContact) {
  ASSERT_EQ(QmFarmingCollisionChecker::Get(), checker);
  EXPECT_FALSE(checker->GetGameObject()->ActiveSelf()) << "made off";
  std::vector<QmPlacementObject*> plots;
  for (float x : {0.f, 1.f, 2.f, 3.f, 4.f}) plots.push_back(Plot(x, Status::Ready));
  // Plots 2 and 4 are passed a second time at the end. The expected order 4, 2, 0, 1, 3 shows that
  // a repeat neither adds an entry nor moves the first one.
  for (float x : {4.f, 2.f, 0.f, 1.f, 3.f, 2.f, 4.f}) MoveTo(x);  // back over objects already touched
  const std::vector<QmFieldObject*> picks = Picks();
  EXPECT_EQ(picks, (std::vector<QmFieldObject*>{plots[4], plots[2], plots[0], plots[1], plots[3]}));
  EXPECT_EQ(checker->GetTransform()->Position().z, 0) << "the depth is always 0";
}

TEST_F(CollisionCheckerTest, AMoveSeesWhatItsNewPlaceTouchesBeforeThePhysicsStep) {
  // A drag reads the list right after its move; a finger that stops on a plot sends no further
  // move, so the plot must be there without a frame between.
  QmPlacementObject* near = Plot(0, Status::Ready);
  QmPlacementObject* far = Plot(3, Status::Ready);
  input->OnTouch = true;
  checker->SetActive(true);
  // No step runs between these moves and queries, so SetPosition itself has to look for contacts.
  // The list also accumulates: the far plot stays in it after the checker has left for the near
  // one.
  checker->SetPosition({1.5f, 0, 7});
  EXPECT_TRUE(Picks().empty()) << "between the plots";
  checker->SetPosition({3, 0, 7});
  EXPECT_EQ(Picks(), std::vector<QmFieldObject*>{far});
  checker->SetPosition({0, 0, 7});
  EXPECT_EQ(Picks(), (std::vector<QmFieldObject*>{far, near}));
  h.Step(1, 0.02);
  EXPECT_EQ(Picks(), (std::vector<QmFieldObject*>{far, near})) << "the step's report adds none twice";
}

TEST_F(CollisionCheckerTest, TheQueryFiltersByKindAndLayerWithoutChangingTheList) {
  QmPlacementObject* ready = Plot(0, Status::Ready);
  QmPlacementObject* growing = Plot(1, Status::Produce1);
  QmPlacementObject* wall = Plot(2, Status::Ready, Layer::Furniture_Wall);
  QmPlacementObject* planted = Plot(3, Status::Ready);
  for (float x : {0.f, 1.f, 2.f, 3.f}) MoveTo(x);
  ASSERT_EQ(checker->SelectObjectList.size(), 4u);
  // The status changes after the plot was collected, so the query has to judge the farm as it is
  // now and not as it was at the contact.
  planted->contextData()->HeldFarm()->SetCurrentStatus(Status::StartByClient);  // just planted
  EXPECT_EQ(Picks(), std::vector<QmFieldObject*>{ready});
  EXPECT_EQ(checker->GetSelectObjectList(Kind::FarmingAmplue, {Layer::Furniture_Floor}),
            std::vector<QmFieldObject*>{growing});
  EXPECT_EQ(checker->SelectObjectList.size(), 4u) << "a query keeps the collected list";
  // A destroyed object is skipped.
  rt::Object::DestroyImmediate(ready->GetGameObject());
  // The ready plot was the one match. The other three remain filtered out by growing, by layer and
  // by having just been planted.
  EXPECT_TRUE(Picks().empty());
  (void)wall;
}

TEST_F(CollisionCheckerTest, TheFirstFrameWithoutATouchParksTheCheckerAndEmptiesTheList) {
  QmPlacementObject* first = Plot(0, Status::Ready);
  QmPlacementObject* second = Plot(5, Status::Ready);
  MoveTo(0);
  ASSERT_EQ(Picks().size(), 1u);
  input->OnTouch = false;
  h.Step(1, 0.02);
  EXPECT_FALSE(checker->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(checker->SelectObjectList.empty());
  // The parked position lies far from the plots, so switching the checker on for a new drag does
  // not touch the place where the last one ended.
  EXPECT_EQ(checker->GetTransform()->Position().x, 1000);
  MoveTo(5);
  EXPECT_EQ(Picks(), std::vector<QmFieldObject*>{second}) << "a new drag does not see the last one's";
  (void)first;
}

TEST_F(CollisionCheckerTest, ZoomingKeepsTheCheckersScreenSizeAndZoomingBackRestoresIt) {
  // The fixture's checker was made before there was a field camera. A new one is needed so that
  // originZoomfactor is taken from the camera's zoom.
  rt::Object::DestroyImmediate(checker->GetGameObject());
  QmMakeFieldCamera();
  ASSERT_NE(CameraCtrl::instance(), nullptr);
  CameraCtrl::instance()->SetZoomFactor(0.5f);  // zoom factor 1 - 0.5
  checker = QmFarmingCollisionChecker::Ensure(nullptr);
  ASSERT_FLOAT_EQ(checker->originZoomfactor, 0.5f);
  MoveTo(0);
  CameraCtrl::instance()->SetZoomFactor(0.75f);
  MoveTo(0);
  // The scale is the present zoom over the original: (1 - 0.75) / 0.5 = 0.5.
  EXPECT_FLOAT_EQ(checker->GetTransform()->LocalScale().x, 0.5f);
  CameraCtrl::instance()->SetZoomFactor(0.5f);
  MoveTo(0);
  EXPECT_FLOAT_EQ(checker->GetTransform()->LocalScale().x, 1.0f);
  // Zooming works through the transform's scale alone; the collider keeps its own radius, so the
  // two do not multiply.
  EXPECT_FLOAT_EQ(checker->mCollider->Radius(), checker->colliderSize);
}

}  // namespace
}  // namespace farming_windows_test
