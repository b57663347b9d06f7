// The harvest balloon through the client's wiring: a ripe farm whose item shows balloons gets a
// record on the field's balloon panel under its client key, linked to the object so the depth
// sort writes it; none in the edit mode or without an icon; a record the panel drops reads as
// closed to its object.

#include <gtest/gtest.h>

#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "field/placement/qm_placed_object_farming.h"
#include "../field_placement_fixture.h"
#include "flow/wiring/qm_client_wiring.h"

namespace field_placement_test {
namespace {

class FieldFarmBalloonWiringTest : public FieldPlacementTest {
 protected:
  void SetUp() override {
    FieldPlacementTest::SetUp();
    QmWireField();
    QmWireSharedAnswers();  // the answers several families share
    panelGo_ = rt::GameObject::Create("UI_FieldBalloon");
    panel_ = panelGo_->AddComponent<QmUIPanelFieldBalloon>();
    AddItem({300, "cropplot", Type_ItemPlaceType::PRODUCETYPE, Type_ItemPlaceLocateType::FLOORTYPE,
             Type_ItemFloorType::FUNITURE, 1, 1, true, eQmFieldObjectKind::Produce_Static, Type_FarmType::ONETOONETYPE});
    items_[300]->SetBalloonShow(true);
  }
  void TearDown() override {
    rt::Object::DestroyImmediate(panelGo_);
    FieldPlacementTest::TearDown();
  }
  QmPlacementObject* Plot(int64_t key, const char* icon) {
    auto record = Record(300, key, key, {static_cast<int32_t>(key), 2});
    std::shared_ptr<CDFarm> farm = record->CurrentFarm();
    if (icon) farm->SetFarmIconName(std::string(icon));
    farm->SetCurrentStatus(CDFarm::eStatus::Produce2);
    records_.push_back(record);
    registry_->AddFurniture(record, false, true);
    return registry_->GetFurnitureByClientKey(key);
  }
  rt::GameObject* panelGo_ = nullptr;
  QmUIPanelFieldBalloon* panel_ = nullptr;
};

TEST_F(FieldFarmBalloonWiringTest, ARipeFarmGetsItsHarvestBalloonOnThePanel) {
  QmPlacementObject* plot = Plot(1, "icon_crop");
  plot->contextData()->HeldFarm()->SetCurrentStatus(CDFarm::eStatus::Complete);
  const QmUIPanelFieldBalloon::Record record = panel_->GetBalloonInfo(QmBalloonKind::FARMINGRESULT, 1);
  ASSERT_NE(record, nullptr);
  ASSERT_NE(plot->FarmingBalloon(), nullptr);
  EXPECT_TRUE(plot->FarmingBalloon()->IsOpen());
  EXPECT_EQ(plot->UIBalloonInfo(), plot->FarmingBalloon());

  panel_->RemoveBalloon(QmBalloonKind::FARMINGRESULT, 1);
  EXPECT_FALSE(plot->FarmingBalloon()->IsOpen());

  // No icon, or the edit mode: no balloon.
  QmPlacementObject* bare = Plot(2, nullptr);
  bare->contextData()->HeldFarm()->SetCurrentStatus(CDFarm::eStatus::Complete);
  EXPECT_EQ(panel_->GetBalloonInfo(QmBalloonKind::FARMINGRESULT, 2), nullptr);
  registry_->isEditMode = true;
  QmPlacementObject* edited = Plot(3, "icon_crop");
  edited->contextData()->HeldFarm()->SetCurrentStatus(CDFarm::eStatus::Complete);
  EXPECT_EQ(panel_->GetBalloonInfo(QmBalloonKind::FARMINGRESULT, 3), nullptr);
  EXPECT_EQ(edited->FarmingBalloon(), nullptr);
}

}  // namespace
}  // namespace field_placement_test
