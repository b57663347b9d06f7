// The global depth sort of field drawables: buckets and sorting layers, the comparison, back
// objects from trigger partners, destroyed entries and requests raised during a run, the
// manager's run late in the frame, and put-on children following a flip. The full pass, the
// dynamic pass and touch rays have files of their own (field_depth_*_test.cpp).

#include <gtest/gtest.h>

#include "field/depth/qm_field_depth_checker.h"
#include "field/depth/qm_global_setting_depth_mgr.h"
#include "field/objects/qm_field_object.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"

#include "field_depth_fixture.h"

namespace {

using namespace field_depth_testing;

TEST(FieldDepthSortFuncTest, ArraysThenPriorityThenPositionThenId) {
  testing_support::EngineHarness harness;
  auto make = [](std::vector<int32_t> array, TileCoord at) {
    auto* d = rt::GameObject::Create("D")->AddComponent<Drawable>();
    d->SetMyCoord(at);
    if (!array.empty()) {
      d->FinalDepthPriorityArray = std::move(array);
      d->HasFinalDepthPriorityArray = true;
    }
    return d;
  };
  struct Case {
    std::vector<int32_t> left, right;
    int sign;
  };
  const Case cases[] = {{{10, 3}, {10}, -1}, {{9, 50}, {10}, -1}, {{10}, {10, 3}, 1}, {{4, 1}, {4, 2}, -1}};
  for (const Case& c : cases) {
    auto* l = make(c.left, {0, 0});
    auto* r = make(c.right, {0, 0});
    const int got = QmFieldDepthChecker::SortFunc(l, r);
    EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.left.size() << "/" << c.right.size();
    rt::Object::DestroyImmediate(l->GetGameObject());
    rt::Object::DestroyImmediate(r->GetGameObject());
  }
  // Equal arrays, priority and position: the smaller instance id first.
  auto* a = make({5}, {1, 1});
  auto* b = make({5}, {1, 1});
  EXPECT_LT(QmFieldDepthChecker::SortFunc(a, b), 0);
  EXPECT_GT(QmFieldDepthChecker::SortFunc(b, a), 0);
  // Without arrays the tile decides: a larger x + y lies further back and is drawn first.
  auto* back = make({}, {5, 5});
  auto* front = make({}, {1, 1});
  EXPECT_LT(QmFieldDepthChecker::SortFunc(back, front), 0);
  EXPECT_EQ(back->DepthPriority(), -100);
  for (auto* d : {a, b, back, front}) rt::Object::DestroyImmediate(d->GetGameObject());
}

TEST_F(FieldDepthTest, BucketsRestartOrdersPerSortingLayerAndSkipUnrequestedGroups) {
  Drawable* floorArea = Make(Kind::Area_Floor, {0, 0});
  Drawable* wall = Make(Kind::Furniture_Wall, {0, 0});
  Drawable* carpet = Make(Kind::Furniture_Carpets, {0, 0});
  Drawable* light = Make(Kind::Image_Light, {0, 0});
  Drawable* floor = Make(Kind::Furniture_Floor, {0, 0});
  Drawable* never = Make(Kind::NoSettingChar, {0, 0});
  carpet->ordersUsed = 3;

  Run(static_cast<int32_t>(Opt::CalculateLayerKind));  // re-files, writes nothing
  EXPECT_EQ(QmFieldDepthChecker::Bucket(Kind::Furniture_Floor).size(), 1u);
  for (Drawable* d : {floorArea, wall, carpet, light, floor}) EXPECT_EQ(d->writes, 0);

  Run(static_cast<int32_t>(Opt::Field));
  EXPECT_EQ(floorArea->writes, 0);  // the background group was not asked for
  EXPECT_EQ(wall->layer, "Carpet");
  EXPECT_EQ(wall->order, kStart);
  EXPECT_EQ(carpet->layer, "Carpet");
  EXPECT_EQ(carpet->order, kStart + 2);  // one spare order between buckets of one layer
  EXPECT_EQ(light->layer, "Shadow");
  EXPECT_EQ(light->order, 1);
  EXPECT_EQ(floor->layer, "Field");
  EXPECT_EQ(floor->order, kStart);
  EXPECT_EQ(never->writes, 0);
  EXPECT_EQ(QmFieldDepthChecker::SettingDepthOption(), 0);

  Run(Opt::Background | Opt::Field);
  EXPECT_EQ(floorArea->layer, "Background");
  EXPECT_EQ(floorArea->order, kStart);
}

TEST_F(FieldDepthTest, ObjectsBehindThroughTriggerPartnersAreDrawnFirst) {
  // A long bench from (1, 0) to (1, 3) stands behind a stool at (0, 3): by its anchor tile alone
  // the bench (priority -10) would be drawn after the stool (-30), over it.
  auto object = [&](TileCoord at, int width) {
    auto* go = rt::GameObject::Create("Furniture");
    go->SetActive(false);
    auto* o = go->AddComponent<QmFieldObject>();
    o->PlaceWidth = width;
    o->SetMyCoord(at);
    go->SetActive(true);
    made_.push_back(go);
    return o;
  };
  QmFieldObject* stool = object({0, 3}, 1);
  QmFieldObject* bench = object({1, 0}, 4);
  ASSERT_EQ(bench->GetLeftTileCoordinate(), TileCoord(1, 3));
  stool->OnOverlapStart(bench);
  bench->OnOverlapStart(stool);
  Run(Opt::CalculateLayerKind | Opt::Field);
  EXPECT_LT(bench->MyStartSortingOrder, stool->MyStartSortingOrder);
  ASSERT_TRUE(stool->HasFinalDepthPriorityArray);
  EXPECT_EQ(stool->FinalDepthPriorityArray, (std::vector<int32_t>{bench->DepthPriority() + 5, stool->DepthPriority()}));
  EXPECT_EQ(bench->FinalDepthPriorityArray, std::vector<int32_t>{bench->DepthPriority()});
  EXPECT_TRUE(stool->tempBackObjectList.empty());  // cleared after every run

  // A partner freed without an exit reads as absent.
  rt::Object::DestroyImmediate(bench->GetGameObject());
  EXPECT_FALSE(stool->IsStayTrigger(bench));
  EXPECT_EQ(stool->StayTriggerList(), std::vector<QmFieldDepthChecker*>{nullptr});
  Run(static_cast<int32_t>(Opt::Field));
  EXPECT_EQ(stool->FinalDepthPriorityArray, std::vector<int32_t>{stool->DepthPriority()});
}

TEST_F(FieldDepthTest, DestroyedEntriesLeaveTheBucketBeforeSorting) {
  std::vector<Drawable*> drawables;
  for (int i = 0; i < 40; ++i) drawables.push_back(Make(Kind::Furniture_Floor, {i % 7, i / 7}));
  Run(Opt::CalculateLayerKind | Opt::Field);
  // Destroyed without leaving its bucket: the next run must neither compare nor write it.
  for (int i = 0; i < 40; i += 3) rt::Object::DestroyImmediate(drawables[static_cast<size_t>(i)]->GetGameObject());
  Run(static_cast<int32_t>(Opt::Field));
  const auto& bucket = QmFieldDepthChecker::Bucket(Kind::Furniture_Floor);
  EXPECT_EQ(bucket.size(), 26u);
  for (size_t i = 1; i < bucket.size(); ++i) {
    ASSERT_TRUE(bucket[i - 1] && bucket[i]);
    EXPECT_LT(QmFieldDepthChecker::SortFunc(bucket[i - 1].Get(), bucket[i].Get()), 0);
    EXPECT_LT(static_cast<Drawable*>(bucket[i - 1].Get())->order, static_cast<Drawable*>(bucket[i].Get())->order);
  }
}

TEST_F(FieldDepthTest, RequestsRaisedDuringARunWaitForTheNext) {
  Drawable* d = Make(Kind::Furniture_Floor, {0, 0});
  Run(Opt::CalculateLayerKind | Opt::Field);
  ASSERT_EQ(d->writes, 1);
  // A drawable that asks for another sort while being written, even an immediate one.
  d->onWrite = [] { QmFieldDepthChecker::SettingDepth(Opt::Field, "during", true); };
  Run(static_cast<int32_t>(Opt::Field));
  EXPECT_EQ(d->writes, 2);  // not re-entered from inside the run
  EXPECT_EQ(QmFieldDepthChecker::SettingDepthOption(), static_cast<int32_t>(Opt::Field));
  d->onWrite = nullptr;
  QmFieldDepthChecker::UpdateSettingDepth();
  EXPECT_EQ(d->writes, 3);
  EXPECT_EQ(QmFieldDepthChecker::SettingDepthOption(), 0);
}

TEST_F(FieldDepthTest, TheManagerRunsTheSortLateInTheFrame) {
  Drawable* d = Make(Kind::Furniture_Floor, {0, 0});
  QmGlobalSettingDepthMgr* mgr = QmGlobalSettingDepthMgr::Get();
  ASSERT_NE(mgr, nullptr);
  EXPECT_EQ(QmGlobalSettingDepthMgr::Get(), mgr);
  QmFieldDepthChecker::SettingDepth(Opt::CalculateLayerKind | Opt::Field);
  QmFieldDepthChecker::SettingDepth(static_cast<int32_t>(Opt::Field));  // coalesced into one run
  EXPECT_EQ(d->writes, 0);
  harness_.Step();
  EXPECT_EQ(d->writes, 1);
  harness_.Step();
  EXPECT_EQ(d->writes, 1);  // nothing pending, nothing run
  rt::Object::DestroyImmediate(mgr->GetGameObject());
}

TEST_F(FieldDepthTest, PutOnChildrenFollowTheirParentsFlip) {
  auto* table = rt::GameObject::Create("Table")->AddComponent<QmFieldObject>();
  made_.push_back(table->GetGameObject());
  table->PutonAreaKind = eQmPutonAreaKind::Floor;
  table->PutonAreaWidth = 2;
  table->PutonAreaHeight = 3;
  table->PlaceWidth = 2;
  table->PlaceHeight = 3;
  table->CalculateAreaInfo();
  auto* vase = rt::GameObject::Create("Vase")->AddComponent<QmFieldObject>();
  made_.push_back(vase->GetGameObject());
  vase->SetMyCoord({2, 1});
  ASSERT_TRUE(table->CheckAddPutonChild2(vase, {2, 1}));
  vase->SetPutonParent(table);
  EXPECT_EQ(vase->GetRoomLayerKind(), Kind::Furniture_Puton);
  EXPECT_FALSE(vase->RealFlip());

  table->SetIsFlip(true);
  EXPECT_TRUE(vase->RealFlip());
  EXPECT_FALSE(vase->IsFlip());
  EXPECT_EQ(vase->MyCoord(), TileCoord(1, 2));  // the mirrored surface swaps the child's axes
  EXPECT_EQ(vase->AreaInfo.StartCoord, TileCoord(1, 2));
  EXPECT_LT(vase->GetTransform()->LocalScale().x, 0);
  EXPECT_EQ(vase->FrontSide(), eQmFrontSide::RIGHT);
  EXPECT_TRUE(table->PutonAreaInfo.CheckInArea(vase->MyCoord(), false));

  table->SetIsFlip(false);
  EXPECT_FALSE(vase->RealFlip());
  EXPECT_EQ(vase->MyCoord(), TileCoord(2, 1));
  // Another child may not take a tile the vase holds, nor stand off the surface.
  auto* cup = rt::GameObject::Create("Cup")->AddComponent<QmFieldObject>();
  made_.push_back(cup->GetGameObject());
  EXPECT_FALSE(table->CheckAddPutonChild2(cup, {2, 1}));
  EXPECT_FALSE(table->CheckAddPutonChild2(cup, {0, 2}));
  EXPECT_TRUE(table->CheckAddPutonChild2(cup, {1, 0}));
  // A wall object is never put on a floor surface.
  cup->ObjectKind = eQmFieldObjectKind::Furniture_Wall;
  EXPECT_FALSE(table->CheckAddPutonChild2(cup, {1, 0}));
}

}  // namespace
