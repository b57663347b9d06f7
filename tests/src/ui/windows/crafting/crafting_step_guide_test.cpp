// The multi-step crafting guide over a chain of recipes: what a sub-step asks for, the chain
// cut back when a new sub-recipe joins, an unrelated recipe starting afresh without a target,
// only the top mode setting one, the walk back after a craft and the step moves at the ends.

#include "../item_info_fixture.h"

#include "context/crafting/cd_crafting_make.h"
#include "context/itemslot/cd_crafting_detail_slot.h"
#include "gamedata/items/crafting_tables.h"
#include "ui/windows/crafting/qm_crafting_step_mgr.h"
#include "ui/windows/crafting/qm_ui_window_crafting_make.h"

namespace items_test {
namespace {

// 900 makes two chairs (5) from three planks (30); 901 a plank from two boards (31) and a gem
// (21); 902 a board from a seed (20); 903 a seed from wood (1); 904 a gem from wood; 905 a shirt.
constexpr const char* kChainRows =
    "INSERT INTO CraftingData (CraftId, CraftObjGroupId, CraftType, ReqItemId, ReqItemValue, GetItemId, GetItemValue,"
    " CraftMax, CraftPriceType, CraftPriceValue, AnimTime, IsShow) VALUES"
    " (900, 900, 1, '30', '3', '5', '2', 5, 0, 10, 1, 1), (901, 900, 1, '31|21', '2|1', '30', '1', 5, 0, 10, 1, 1),"
    " (902, 900, 1, '20', '1', '31', '1', 5, 0, 10, 1, 1), (903, 900, 1, '1', '1', '20', '1', 5, 0, 10, 1, 1),"
    " (904, 900, 1, '1', '1', '21', '1', 5, 0, 10, 1, 1), (905, 900, 1, '1', '1', '6', '1', 5, 0, 10, 1, 1);"
    "INSERT INTO MessageBox (String_ID, MessageBoxKind, IgnoreBackButton, IsTestData, Name_Kor, Name_Eng, Name_Jpn,"
    " TextOkYes_Jpn, TextNo_Jpn, TextCancel_Jpn) VALUES (7201, 1, 0, 0, 'k', 'e', 'Made {0}: {1}/{2}', '', '', '');";

// The request board wants five chairs.
class FiveForTheRequest final : public QmNoCraftingStepTargets {
 public:
  int32_t RequestRequireCount(int32_t itemId) override { return itemId == 5 ? 5 : 0; }
};

class CraftingStepGuideTest : public ItemInfoWindowTest {
 protected:
  CraftingStepGuideTest() {
    std::vector<std::string> sql;
    for (const DBC_TableInfo* info : DBC_AllTables()) sql.push_back(DBC_CreateTableSql(*info));
    sql.push_back(kItemRows);
    sql.push_back(kChainRows);
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    gamedata_test::UseTextImage(sql);
    User().Inventory->RemainInventorySlotCount = 10;
    CraftingStepTargetsSeam().Install(std::make_shared<FiveForTheRequest>());
  }
  static std::shared_ptr<CDCraftingDetailSlot> Recipe(int32_t craftId) {
    return std::make_shared<CDCraftingDetailSlot>(DBC_CraftingData::GetData(craftId, false));
  }
  QmCraftingStepMgr& Mgr() { return *QmCraftingStepMgr::Get(); }
  // The chain from the request board: step 0 is the chair, each next recipe one step deeper.
  void Chain(std::initializer_list<int32_t> craftIds, bool fromRequest = true) {
    if (fromRequest) {
      QmUIMode::Begin(eQmUIMode::Request, 0);
      Settle();
    }
    bool first = true;
    for (int32_t id : craftIds) {
      Mgr().SettingStep(Recipe(id), nullptr, first, false);
      first = false;
    }
  }
  std::vector<int32_t> Steps() {
    std::vector<int32_t> ids;
    for (const auto& [idx, step] : Mgr().m_StepDict) ids.push_back(step.CraftingTarget->dbcCraftingData->CraftId());
    return ids;
  }
  CDCraftingMake& Make() { return *CDCraftingMake::Get(); }
};

TEST_F(CraftingStepGuideTest, ASubStepAsksForAtLeastOneCraftOfTheMaterial) {
  // Three planks a craft, two chairs a craft, five chairs wanted.
  struct Case {
    int32_t chairsHeld;
    int32_t planksAsked;
  } cases[] = {{0, 9}, {3, 3}, {5, 3}, {8, 3}};
  for (const Case& c : cases) {
    User().Inventory->RemoveStackItemByItemID(5);
    if (c.chairsHeld) Stack(5, c.chairsHeld);
    Mgr().ClearStep();
    Chain({900, 901});
    ASSERT_EQ(Steps(), (std::vector<int32_t>{900, 901})) << c.chairsHeld;
    EXPECT_EQ(Mgr().m_StepDict.at(0).RequireCount, 5);
    EXPECT_EQ(Mgr().m_StepDict.at(1).RequireCount, c.planksAsked) << c.chairsHeld << " chairs held";
  }
  EXPECT_EQ(Mgr().GetRequireCount(1, 6), 0) << "a product the recipe does not use";
}

TEST_F(CraftingStepGuideTest, ANewSubRecipeCutsTheDeeperStepsAndAnUnrelatedOneStartsAfresh) {
  Chain({900, 901, 902, 903});
  ASSERT_EQ(Steps(), (std::vector<int32_t>{900, 901, 902, 903}));
  EXPECT_EQ(Mgr().m_CurrentStepIdx, 3);
  EXPECT_TRUE(Mgr().IsSettingTarget);
  EXPECT_TRUE(Mgr().IsRequest);
  EXPECT_TRUE(Make().IsShowSubCountInfo());
  EXPECT_FALSE(Make().IsShowNextWidget()) << "the deepest step";
  Mgr().MoveStep(true);
  EXPECT_EQ(Mgr().m_CurrentStepIdx, 3) << "no step beyond the deepest";
  Mgr().MoveStep(false);
  Mgr().MoveStep(false);
  EXPECT_EQ(Mgr().m_CurrentStepIdx, 1);
  EXPECT_TRUE(Make().IsShowNextWidget());
  EXPECT_TRUE(Make().IsShowPrevWidget());

  Mgr().SettingStep(Recipe(904), nullptr, false, false);  // the gem step 1's plank needs
  EXPECT_EQ(Steps(), (std::vector<int32_t>{900, 901, 904}));
  EXPECT_EQ(Mgr().m_CurrentStepIdx, 2);
  EXPECT_FALSE(Make().IsShowNextWidget());

  Mgr().SettingStep(Recipe(905), nullptr, true, false);  // a shirt: nothing of the chain needs it
  EXPECT_EQ(Steps(), std::vector<int32_t>{905});
  EXPECT_EQ(Mgr().m_CurrentStepIdx, 0);
  EXPECT_FALSE(Mgr().IsSettingTarget) << "even asked for, an unrelated chain has no target";
  EXPECT_FALSE(Make().IsShowMainTargetCountInfo());
  Mgr().MoveStep(false);
  EXPECT_EQ(Mgr().m_CurrentStepIdx, 0) << "no step before the first";
}

TEST_F(CraftingStepGuideTest, OnlyTheTopModeSetsATarget) {
  struct Case {
    std::vector<eQmUIMode> modes;  // bottom to top
    bool target;
    int32_t required;
  } cases[] = {
      {{eQmUIMode::Request}, true, 5},
      {{eQmUIMode::Upgrade_Ready}, true, 0},  // no upgrade offer open: nothing asked
      {{eQmUIMode::Request, eQmUIMode::Request_Select}, false, 0},
      {{eQmUIMode::Request, eQmUIMode::Craft_Result}, false, 0},
  };
  for (const Case& c : cases) {
    for (eQmUIMode m : c.modes) QmUIMode::Begin(m, 0);
    Settle();
    Mgr().SettingStep(Recipe(900), nullptr, true, false);
    EXPECT_EQ(Mgr().IsSettingTarget, c.target) << static_cast<int>(c.modes.back());
    EXPECT_EQ(Make().IsShowMainTargetCountInfo(), c.target);
    EXPECT_EQ(Make().MainRequireTargetCount(), c.required);
    Mgr().ClearStep();
    for (auto it = c.modes.rbegin(); it != c.modes.rend(); ++it) QmUIMode::End(*it, 0);
    Settle();
  }
}

TEST_F(CraftingStepGuideTest, AfterACraftTheGuideWalksBackOverTheStepsThatAreDone) {
  Chain({900, 901, 902, 903});
  ASSERT_EQ(Mgr().m_StepDict.at(1).RequireCount, 9);
  ASSERT_EQ(Mgr().m_StepDict.at(2).RequireCount, 18);
  ASSERT_EQ(Mgr().m_StepDict.at(3).RequireCount, 18);

  Stack(20, 5);  // not enough seeds yet
  Mgr().CheckStepAfterCrafting();
  h.Step(2);
  EXPECT_EQ(Mgr().m_CurrentStepIdx, 3);
  EXPECT_TRUE(Boxes().empty()) << "no progress, no message";

  Stack(20, 13);
  Stack(31, 18);  // seeds and boards done, planks not
  Mgr().CheckStepAfterCrafting();
  h.Step(2);
  EXPECT_EQ(Mgr().m_CurrentStepIdx, 1);
  EXPECT_EQ(Steps().size(), 4u) << "the deeper steps stay reachable";
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Made seed: 18/18"});
  Answer(true);

  QmUIMode::Begin(eQmUIMode::Upgrade_Ready, 0);
  QmUIMode::Begin(eQmUIMode::Craft_Ready, 0);
  Settle();
  Stack(30, 9);
  Stack(5, 5);
  Mgr().CheckStepAfterCrafting();
  Settle();
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Made plank: 9/9"});
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Upgrade_Ready) << "only the make mode ends over the upgrade";
}

TEST_F(CraftingStepGuideTest, WithoutATargetACraftChangesNothing) {
  Chain({900, 901}, false);
  EXPECT_FALSE(Mgr().IsSettingTarget);
  Stack(30, 50);
  Mgr().CheckStepAfterCrafting();
  h.Step(2);
  EXPECT_EQ(Mgr().m_CurrentStepIdx, 1);
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace items_test
