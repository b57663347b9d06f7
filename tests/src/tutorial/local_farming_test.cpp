// Farming while the start tutorial runs: what planting refuses (and whether the tutorial hears of
// it), the price paid from the edit copy of the wallet, finishing and harvesting only crops
// planted here, and the plot cleared back to ready without the crop's items or experience
// reaching the player.

#include <algorithm>
#include <memory>
#include <string>

#include "build_paths.h"
#include "context/edit/cd_edit_mode.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field_object.h"
#include "field/grid/constants.h"
#include "field/placement/qm_placement_object.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/world/farm_data.h"
#include "tutorial/qm_local_farming.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/templates/template_data.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "tutorial_steps_fixture.h"

namespace tutorial_steps_test {
namespace {

using Quenmar::GameData::Ref_ItemType;
using Quenmar::GameData::Type_FarmType;
using Quenmar::GameData::Type_ItemPlaceType;

// Farm 7 grows on plot 20 for 30 gold, farm 8 grows on plot 21 (a consumable with uses), farm 9
// on plot 20 for free; item 22 is a chair.
class LocalFarmingTest : public TutorialStepsTest {
 protected:
  std::string ExtraTables() const override {
    using namespace Quenmar::GameData;
    // The yield columns are text: farm 7 gives item 60 three times, farm 8 twice, and farm 9 zero
    // times, which is the empty yield of the last test. The table has to be created before the
    // rows go in.
    return TutorialStepsTest::ExtraTables() + DBC_CreateTableSql(DBC_FarmData::TableInfo()) +
           "INSERT INTO FarmData (FarmId, FarmType, ItemId, GrowthTime, UserExp, BuyPriceType, BuyPriceValue,"
           " GetItemId, GetItemValue, Name_Eng) VALUES (7, 1, 20, 600, 4, 0, 30, '60', '3', 'wheat'),"
           " (8, 3, 21, 600, 4, 0, 0, '60', '2', 'berry'), (9, 1, 20, 600, 4, 0, 0, '60', '0', 'rye');";
  }
  void SetUp() override {
    TutorialStepsTest::SetUp();
    Constants::IsStartTutorial = true;
    // Makes items 20 and 21 plots that differ only in id and farm type. Item 22 gets no such row,
    // so it can stand for something that is no farm.
    for (auto [id, farm] : {std::pair{20, Type_FarmType::ONETOONETYPE}, std::pair{21, Type_FarmType::CONSUMETYPE}}) {
      auto row = std::make_shared<Quenmar::GameData::DBC_ItemData>();
      row->SetItemId(id);
      row->ItemType = Ref_ItemType::PLACEITEM;
      row->PlaceType = Type_ItemPlaceType::PRODUCETYPE;
      row->FarmType = farm;
      items_[id] = row;
    }
    // A fresh edit profile for each test, so gold spent in one does not carry over. 100 gold pays
    // for three crops of farm 7 and leaves 10.
    CDEditMode* edit = CDEditMode::Get();
    edit->EditProfile = std::make_shared<CDEditModeProfile>();
    edit->EditProfile->SetGold(100);
  }
  // A plot whose model already matches its record (nothing is rebuilt).
  QmPlacementObject* Plot(int32_t itemId, TileCoord tile) {
    QmPlacementObject* placed = Place(itemId, tile);
    // The farming table is keyed by this number, so two plots in one test must not share it.
    placed->contextData()->FieldObject_UniqueKey = 9000 + key_;
    const QmPlacementTemplate t = TemplateOf(*placed->contextData());
    placed->LoadedBundleNameType = t.bundle;
    placed->LoadedTemplateName = t.name;
    return placed;
  }
  static std::shared_ptr<CDFarm> Farm(QmPlacementObject* placed) { return placed->contextData()->CurrentFarm(); }
  // Reads the edit copy that planting pays from, not the player's own wallet.
  int64_t Gold() { return CDEditMode::Get()->EditProfile->Gold(); }
};

TEST_F(LocalFarmingTest, PlantingRefusesWhatIsNoFreeBaseFarmAndTellsTheTutorialOnlyOfRealPlots) {
  QmPlacementObject* chair = Place(22, {1, 1});
  QmPlacementObject* growing = Plot(20, {2, 1});
  // Setting the farm id directly makes the plot count as taken without going through planting, so
  // the table has no entry for it.
  Farm(growing)->SetFarm_ID(9);
  QmPlacementObject* plot = Plot(20, {3, 1});
  struct Case {
    const char* name;
    QmPlacementObject* placed;
    int32_t farmId, target;
    int32_t toldBefore;  // plantings the tutorial heard of before this one
    bool told;
  };
  // The rows share one tutorial count and depend on their order: it stays 0 through the first two,
  // goes to 1 with the wrong seed and to 2 with the unknown farm. A row that is moved or added
  // changes toldBefore for those after it.
  const Case cases[] = {
      {"not a farm", chair, 7, 22, 0, false},
      {"already growing", growing, 7, 20, 0, false},
      {"a seed of another plot", plot, 7, 21, 0, true},
      {"a farm without a row", plot, 99, 20, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(m_->Crops_Plants_Count, c.toldBefore);
    EXPECT_FALSE(QmLocalFarming::Do_Farming_Select(c.placed, c.farmId, c.target));
    EXPECT_EQ(m_->Crops_Plants_Count, c.toldBefore + (c.told ? 1 : 0));
  }
  // A null object is refused like the others and needs no check by the caller.
  EXPECT_FALSE(QmLocalFarming::Do_Farming_Select(nullptr, 7, 20));
  EXPECT_TRUE(QmLocalFarming::Table().empty());
  EXPECT_EQ(Gold(), 100) << "nothing paid";
  // An id of 0 means that nothing is planted, so the refused attempts left the plot free.
  EXPECT_EQ(Farm(plot)->Farm_ID(), 0);
}

TEST_F(LocalFarmingTest, APlantedCropIsPaidFromTheEditWalletAndGrowsPausedUntilFinished) {
  QmPlacementObject* plot = Plot(20, {1, 1});
  ASSERT_TRUE(QmLocalFarming::Do_Farming_Select(plot, 7, 20));
  // This holds the id of the farm, 7, and not the plot's item, 20.
  EXPECT_EQ(m_->Farm_ItemId, 7);
  // The price of farm 7 is 30: 100 - 30 = 70.
  EXPECT_EQ(Gold(), 70);
  std::shared_ptr<CDFarm> farm = Farm(plot);
  EXPECT_EQ(farm->Farm_ID(), 7);
  EXPECT_EQ(farm->CurrentStatus(), CDFarm::eStatus::Produce1);
  EXPECT_EQ(farm->FarmState, eQmFarmState::Producing);
  EXPECT_TRUE(farm->IsPause);
  EXPECT_TRUE(farm->IsPayFree);
  // This entry is what marks the crop as planted here; finishing and harvesting depend on it.
  EXPECT_EQ(QmLocalFarming::Table().count(plot->contextData()->FieldObject_UniqueKey), 1u);

  // A second plot for 30 more: 70, then 40; the third finds 10 gold and is refused.
  QmPlacementObject* second = Plot(20, {2, 1});
  QmPlacementObject* third = Plot(20, {3, 1});
  ASSERT_TRUE(QmLocalFarming::Do_Farming_Select(second, 7, 20));
  // Overwrites the 40 left after the second planting, since 40 would still pay for a third crop at
  // 30.
  CDEditMode::Get()->EditProfile->SetGold(10);
  EXPECT_FALSE(QmLocalFarming::Do_Farming_Select(third, 7, 20));
  EXPECT_EQ(Gold(), 10);
  // The refusal for lack of gold leaves the plot as free as before, with no entry in the table.
  EXPECT_EQ(Farm(third)->Farm_ID(), 0);
  EXPECT_EQ(QmLocalFarming::Table().size(), 2u);

  // Finishing: only crops planted here.
  QmPlacementObject* elsewhere = Plot(20, {4, 1});
  // The status alone says that something grows here, but the plot never went through planting. The
  // refusals below therefore rest on the table and not on the status.
  Farm(elsewhere)->SetCurrentStatus(CDFarm::eStatus::Produce1);
  EXPECT_FALSE(QmLocalFarming::Do_Farming_Complete(elsewhere));
  EXPECT_FALSE(QmLocalFarming::Do_Farming_Harvest(elsewhere));
  // Still 0, so the two refused calls did not reach the tutorial's record.
  EXPECT_EQ(m_->Harvest_Now_ItemId, 0);
  ASSERT_TRUE(QmLocalFarming::Do_Farming_Complete(plot));
  EXPECT_EQ(m_->Harvest_Now_ItemId, 20) << "the plot's item";
  EXPECT_EQ(farm->CurrentStatus(), CDFarm::eStatus::Complete);
  EXPECT_EQ(farm->FarmState, eQmFarmState::Complete);
}

TEST_F(LocalFarmingTest, AHarvestClearsThePlotAndLeavesThePlayerAsBefore) {
  QmPlacementObject* plot = Plot(20, {1, 1});
  QmPlacementObject* berries = Plot(21, {2, 1});
  // A single use is left on the consumable plot, and it still has to come back as ready after the
  // harvest.
  berries->contextData()->RemainCount = 1;
  ASSERT_TRUE(QmLocalFarming::Do_Farming_Select(plot, 7, 20));
  ASSERT_TRUE(QmLocalFarming::Do_Farming_Select(berries, 8, 21));
  // The berries are left unfinished on purpose of the check below: a harvest accepts a crop that
  // is still growing, as long as it was planted here.
  ASSERT_TRUE(QmLocalFarming::Do_Farming_Complete(plot));
  std::shared_ptr<CDFarm> farm = Farm(plot);
  // One entry for one kind of item, although the crop yields three of it.
  ASSERT_EQ(farm->BaseItemDic.Count(), 1) << "the crop carries its items";

  ASSERT_TRUE(QmLocalFarming::Do_Farming_Harvest(plot));
  ASSERT_TRUE(QmLocalFarming::Do_Farming_Harvest(berries));
  Frames(10);
  // Each harvest overwrites this id, while the count below adds up: farm 7 and then farm 8 leave 8
  // and 2.
  EXPECT_EQ(m_->HarvestOne_ItemId, 8) << "the farm of the last harvest";
  EXPECT_EQ(m_->Harvest_Item_Count, 2);
  for (QmPlacementObject* placed : {plot, berries}) {
    std::shared_ptr<CDFarm> f = Farm(placed);
    EXPECT_EQ(f->CurrentStatus(), CDFarm::eStatus::Ready);
    EXPECT_EQ(f->Farm_ID(), 0);
    EXPECT_EQ(placed->LastPlacementAnimState, eQmPlacementAnimState::Produce_Normal_Ready);
  }
  EXPECT_TRUE(QmLocalFarming::Table().empty());
  // 100 less the 30 for farm 7; farm 8 cost nothing.
  EXPECT_EQ(Gold(), 70) << "the harvest gives no money";
  // The harvest took the plot out of the table, so a second one finds no crop to give.
  EXPECT_FALSE(QmLocalFarming::Do_Farming_Harvest(plot)) << "harvested once";
}

TEST_F(LocalFarmingTest, AnEmptyYieldFliesNoItemButTheExperienceIsAlwaysAskedFor) {
  UIResultObjectTargetsSeam().Install(std::make_shared<QmResultObjectTargets>());
  // An unreadable file becomes an empty text, so the failure comes out at the compile check below
  // together with its message.
  const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/UI_ResultObj.template");
  std::string error;
  auto data = rt::TemplateData::Compile("UI_ResultObj.template", text ? *text : "", nullptr, &error);
  ASSERT_TRUE(data) << error;
  rt::GameObject* root = rt::GameObject::Create("FlyOutRoot");
  QmUIPanelResultObjMgr* mgr = data->Instantiate(root)->GetComponent<QmUIPanelResultObjMgr>();
  ASSERT_TRUE(mgr);
  rt::GameObject* counters = rt::GameObject::Create("Counters");
  counters->GetTransform()->SetParent(root->GetTransform(), false);
  // Items and experience get separate handlers on the same object, so both kinds of fly-out have a
  // target to go to.
  mgr->SetTargetObject(eQmUIResultTargetKind::Item, counters->AddComponent<QmUIResultTargetHandler>(), {});
  mgr->SetTargetObject(eQmUIResultTargetKind::Exp, counters->AddComponent<QmUIResultTargetHandler>(), {});
  // Reads the markers now in use from the pool. They are sorted because the order in the pool says
  // nothing about the order in which they started.
  auto flown = [&] {
    std::vector<int64_t> values;
    for (const QmFarmingResultExp* marker : mgr->mObjPool.GetUsedItems<QmFarmingResultExp>())
      values.push_back(marker->RewardValue);
    std::sort(values.begin(), values.end());
    return values;
  };

  // Rye yields nothing; wheat yields three: only the wheat's items fly, the farms' reward
  // experience of both.
  QmPlacementObject* rye = Plot(20, {1, 1});
  QmPlacementObject* wheat = Plot(20, {2, 1});
  ASSERT_TRUE(QmLocalFarming::Do_Farming_Select(rye, 9, 20));
  ASSERT_TRUE(QmLocalFarming::Do_Farming_Select(wheat, 7, 20));
  // The reward is set by hand after planting. Its value of 4 differs from the 1 carried by an item
  // marker, so the two kinds can be told apart in the sorted list.
  Farm(rye)->SetRewardUserExp(4);
  Farm(wheat)->SetRewardUserExp(4);
  ASSERT_TRUE(QmLocalFarming::Do_Farming_Harvest(rye));
  Frames(3);
  // Rye yields zero items, so the experience marker is the only one in use.
  EXPECT_EQ(flown(), (std::vector<int64_t>{4}));
  ASSERT_TRUE(QmLocalFarming::Do_Farming_Harvest(wheat));
  Frames(3);
  // Wheat adds three item markers of 1 and its experience of 4; the other 4 is the rye's marker,
  // still in use after these few frames.
  EXPECT_EQ(flown(), (std::vector<int64_t>{1, 1, 1, 4, 4})) << "a field fly-out per unit";
  // Takes the manager and its markers down before the test ends, so they do not stay behind for
  // the next one.
  rt::GameObject::DestroyImmediate(root);
}

}  // namespace
}  // namespace tutorial_steps_test
