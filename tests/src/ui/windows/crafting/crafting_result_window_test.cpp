// The crafting result: the main count is the make count times the yield, the rare extras fill
// their displays in order and hide the rest, the close goes either to the guide's next step or
// to a queued level-up, a reform closes back to the crafting list, sharing sends the rare
// extras as crafting contents, and hiding flies the yield to the HUD.

#include "../item_info_fixture.h"

#include <algorithm>

#include "build_paths.h"
#include "network/messages/field_messages.h"
#include "network/messages/guild_messages.h"
#include "offline/qm_local_craft_messages.h"
#include "gamedata/derived/res_level_up_info.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/templates/template_data.h"
#include "context/crafting/cd_crafting_detail.h"
#include "context/crafting/cd_crafting_result.h"
#include "context/hud/cd_hud_display.h"
#include "context/condition/qm_util_open.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/reform_exchange_tables.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"
#include "ui/windows/crafting/qm_crafting_result_neighbours.h"
#include "ui/windows/crafting/qm_ui_window_crafting_result.h"

namespace items_test {
namespace {

// Recipe 400 makes two planks (30) a craft for 10 experience.
constexpr const char* kResultRows =
    "INSERT INTO CraftingData (CraftId, CraftObjItemId, GetItemId, GetItemValue, UserExp, IsShow)"
    " VALUES (400, 0, '30', '2', 10, 1);";

// Stands in for what the window reaches outside itself: it hands out the make count and records
// the feed post and the guide calls. The fixture keeps a pointer to the installed object, so a
// test can set makeCount beforehand and read the records afterwards.
struct RecordingNeighbours final : IQmCraftingResultNeighbours {
  // Multiplied by the yield of recipe 400: 3 makes of 2 planks give the 6 that several tests
  // expect. Changing this default also changes the flown values in the HUD test.
  int32_t makeCount = 3;
  // Counts up for as long as the fixture lives, so a test that runs several cases has to zero it
  // before each.
  int guideChecks = 0;
  int32_t feedItem = 0;
  std::vector<ContentInfo> feedContents;
  int32_t CraftingMakeCount() override { return makeCount; }
  // Copies the contents, since the caller's vector is only borrowed for the call. A second post
  // overwrites the first, so the fields show the latest one.
  void WriteCraftFeed(int32_t mainItemId, const std::vector<ContentInfo>& contents) override {
    feedItem = mainItemId;
    feedContents = contents;
  }
  void CheckStepAfterCrafting() override { ++guideChecks; }
};

class CraftingResultTest : public ItemInfoWindowTest {
 protected:
  // The order matters: the CREATE statements come before the rows, because an INSERT needs its
  // table, and the table objects are cleared before the new image is put in, so no rows of an
  // earlier test stay behind.
  CraftingResultTest() {
    std::vector<std::string> sql;
    for (const DBC_TableInfo* info : DBC_AllTables()) sql.push_back(DBC_CreateTableSql(*info));
    sql.push_back(kItemRows);
    sql.push_back(kResultRows);
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    gamedata_test::UseTextImage(sql);
    // Installs the very object that neighbours_ points to, so calls made by the window show up in
    // the test's own pointer.
    CraftingResultNeighboursSeam().Install(neighbours_);
  }
  // Uses EXPECT because ASSERT cannot be used in a function that returns a value. On failure the
  // caller gets null and has to check for it before using the window.
  QmUIWindowCraftingResult* Result() {
    QmUIWindowCraftingResult* w = QmUIMode::WindowCraftingResult();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    return w;
  }
  // The craft's answer: 25 experience, rare extras as given (item id, count).
  static CraftItemRes Answer(const std::vector<std::pair<int32_t, int32_t>>& rare) {
    CraftItemRes res;
    res.craftingId = 400;
    res.userExp = 25;
    // Creates the map even when no extras are given, so the "no rare extras" case is a present but
    // empty map, not an absent one.
    res.gachaRareItems.emplace();
    // Inserted in the order given. The sharing test relies on that order coming back out: it
    // passes item 2 before item 1.
    for (const auto& [id, count] : rare) res.gachaRareItems->try_emplace(id, count);
    return res;
  }
  // Loading bar, then the result, as the make window leaves them.
  QmUIWindowCraftingResult* ShowCraft(const CraftItemRes& res,
                                      const std::vector<std::shared_ptr<LevelUpInfo>>* levelUps = nullptr) {
    // The loading mode has to be up first, because showing the result is expected to end it; the
    // first test looks for it in the mode list afterwards.
    QmUIMode::Begin(eQmUIMode::Craft_Loading, QmUIMode::useWindowTask);
    RunBatches();
    QmUIWindowCraftingResult* w = Result();
    if (!w) return nullptr;
    // The answer is passed by address and is often a temporary at the call site. It lives until
    // the caller's full expression ends, so it outlasts the batches and steps run here. A null
    // levelUps means no level-up.
    w->SetCraftingResultWindow(&res, levelUps);
    RunBatches();
    h.Step(5);
    return w;
  }
  // Gives one entry per display, in display order. A null slot counts as hidden, so it shows as a
  // wrong value in the comparison and does not crash the test.
  std::vector<bool> RareShown(QmUIWindowCraftingResult* w) {
    std::vector<bool> out;
    for (const auto& slot : w->m_RareGetItemSlots) out.push_back(slot && slot->GetGameObject()->ActiveSelf());
    return out;
  }
  // Declared last, yet its initialiser runs before the constructor body, so the pointer is already
  // set when the constructor installs it.
  std::shared_ptr<RecordingNeighbours> neighbours_ = std::make_shared<RecordingNeighbours>();
};

TEST_F(CraftingResultTest, TheYieldCountsTheMakeCountAndFillsTheRareDisplaysInOrder) {
  struct Case {
    const char* what;
    std::vector<std::pair<int32_t, int32_t>> rare;
    // Can be shorter than rare. With {1,4}, {9,1}, {30,2} the context lists just item 1: item 9
    // has no row and ends the filling, so item 30 behind it is dropped although it has a row.
    std::vector<int32_t> rareIds;  // what the context lists
    std::vector<bool> shown;       // the three rare displays
  };
  const Case cases[] = {
      {"no rare extras hide every display and the area", {}, {}, {false, false, false}},
      {"two extras fill two displays in the answer's order", {{1, 4}, {2, 1}}, {1, 2}, {true, true, false}},
      {"an extra without an item row stops the filling", {{1, 4}, {9, 1}, {30, 2}}, {1}, {true, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QmUIWindowCraftingResult* w = ShowCraft(Answer(c.rare));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Mgr()->IsShowWindow(eQmWindowType::Craft_Result));
    EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Craft_Result);
    // Looks through the whole mode list, because Current() shows the top alone and a loading mode
    // left underneath would go unnoticed.
    const std::vector<eQmUIMode> modes = QmUIMode::Array();
    EXPECT_EQ(std::find(modes.begin(), modes.end(), eQmUIMode::Craft_Loading), modes.end()) << "the loading ended";
    const CDCraftingResult* result = CDCraftingResult::Get();
    EXPECT_EQ(result->GetMainItemId, 30);
    EXPECT_EQ(result->GetMainItemCount, 6) << "three crafts of two";
    // The -1 can never equal 6, so a null product info fails the check without being dereferenced.
    EXPECT_EQ(result->MainGetItemInfo ? result->MainGetItemInfo->ItemCount() : -1, 6);
    EXPECT_EQ(result->GetCurrentAddExp, 25);
    EXPECT_EQ(result->IsShowRareItemWindow(), !c.rare.empty());
    std::vector<int32_t> ids;
    for (const auto& info : result->RareGetItemInfoList) ids.push_back(info->ItemId);
    EXPECT_EQ(ids, c.rareIds);
    ASSERT_EQ(w->m_RareGetItemSlots.size(), 3u);
    EXPECT_EQ(RareShown(w), c.shown);
    EXPECT_EQ(w->m_MainGetItemSlot->GetContext(), result->MainGetItemInfo) << "the main display shows the product";
    // Ends the result mode before the next case, which begins again from the loading mode and
    // would otherwise stack on top of this one.
    QmUIMode::End(eQmUIMode::Craft_Result, QmUIMode::useWindowTask);
    RunBatches();
    h.Step(10);
  }
}

TEST_F(CraftingResultTest, TheCloseLeadsToTheGuideOrToAQueuedLevelUpNeverBoth) {
  struct Case {
    const char* what;
    bool local;  // the local mode's craft answer and level record
    // Used differently by the two branches: the local one copies it into the record's flag, the
    // other one decides by it whether a level-up list is passed at all.
    bool levelUp;
    int guideChecks;
  };
  const Case cases[] = {{"a plain craft moves the guide on", false, false, 1},
                        {"a level-up waits for the close and the guide stays", false, true, 0},
                        {"a local craft without a level-up moves the guide on", true, false, 1},
                        {"a local record saying level-up keeps the guide", true, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    neighbours_->guideChecks = 0;
    QmUIWindowCraftingResult* w = nullptr;
    // The local answer goes through a different SetCraftingResultWindow overload, which ShowCraft
    // does not call, so the loading mode is begun here by hand.
    if (c.local) {
      QmUIMode::Begin(eQmUIMode::Craft_Loading, QmUIMode::useWindowTask);
      RunBatches();
      w = Result();
      ASSERT_NE(w, nullptr);
      RES_CRAFTING_MAKEITEM res;
      res.CraftingID = 400;
      res.AddUserExp = 12;
      Quenmar::GameData::ResLevelUpInfo record;
      // The level is 2 whether or not the case is a level-up. The flag decides, so a record that
      // merely carries a level must still let the guide move on.
      record.Level = 2;
      record.IsLevelUp = c.levelUp;
      w->SetCraftingResultWindow(res, record);
      RunBatches();
      h.Step(5);
      // Differs from the 25 of Answer, so a figure left over from the earlier cases would be
      // noticed.
      EXPECT_EQ(CDCraftingResult::Get()->GetCurrentAddExp, 12);
      EXPECT_EQ(CDCraftingResult::Get()->GetMainItemCount, 6);
    } else {
      std::vector<std::shared_ptr<LevelUpInfo>> levelUps;
      if (c.levelUp) {
        auto record = std::make_shared<LevelUpInfo>();
        record->level = 2;
        levelUps.push_back(record);
      }
      w = ShowCraft(Answer({}), c.levelUp ? &levelUps : nullptr);
      ASSERT_NE(w, nullptr);
    }
    EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Craft_Result);
    EXPECT_EQ(w->IsLevelUp, c.levelUp);
    w->OnButton_Close();
    RunBatches();
    h.Step(10);
    EXPECT_FALSE(Mgr()->IsShowWindow(eQmWindowType::Craft_Result));
    EXPECT_NE(QmUIMode::Current(), eQmUIMode::Craft_Result);
    EXPECT_EQ(neighbours_->guideChecks, c.guideChecks);
  }
}

TEST_F(CraftingResultTest, AReformClosesBackToTheCraftingList) {
  // Builds the stack a reform has: the list at the bottom, the make window over it, the loading on
  // top. The close has to take away the make window as well as the result to land on the list.
  QmUIMode::Begin(eQmUIMode::Craft_Select, QmUIMode::useWindowTask);
  RunBatches();
  QmUIMode::Begin(eQmUIMode::Guild_Craft_Ready, QmUIMode::useWindowTask);
  RunBatches();
  QmUIMode::Begin(eQmUIMode::Craft_Loading, QmUIMode::useWindowTask);
  RunBatches();
  QmUIWindowCraftingResult* w = Result();
  ASSERT_NE(w, nullptr);
  // Pairs the reform item with recipe 400. It is handed over by address and lives to the end of
  // the test, so the pointer stays valid through the close.
  CDReformDetailSlot slot(nullptr, Quenmar::GameData::DBC_ReformItemData::GetData(300000030, false),
                          Quenmar::GameData::DBC_CraftingData::GetData(400, false));
  ReformItemRes res;
  res.newItemId = 300000030;
  w->SetReformResultWindow(&res, nullptr, &slot, true);
  RunBatches();
  h.Step(5);
  EXPECT_TRUE(w->m_bReform);
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Craft_Result);
  EXPECT_TRUE(CDCraftingResult::Get()->IsShowDecoIcon());
  EXPECT_EQ(CDCraftingResult::Get()->GetCurrentAddExp, 0) << "a reform gives no experience";
  w->OnButton_Close();
  RunBatches();
  h.Step(10);
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Craft_Select) << "not the reform make window";
  // The flag must not outlast the close, or a later plain craft shown in this window would still
  // be marked as a reform.
  EXPECT_FALSE(w->m_bReform);
  EXPECT_EQ(neighbours_->guideChecks, 1);
}

TEST_F(CraftingResultTest, SharingSendsTheRareExtrasAsCraftingContentsInOrder) {
  QmUIWindowCraftingResult* w = ShowCraft(Answer({{2, 1}, {1, 4}}));
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(CDCraftingResult::Get()->IsBtnShare());
  w->OnButton_Share();
  EXPECT_EQ(neighbours_->feedItem, 30);
  // In the answer's order, not by item id.
  const std::vector<ContentInfo> expected{{2, Ref_OpenContentType::CRAFTING}, {1, Ref_OpenContentType::CRAFTING}};
  EXPECT_EQ(neighbours_->feedContents, expected);
}

TEST_F(CraftingResultTest, HidingFliesTheYieldAndTheExperienceToTheHud) {
  UIResultObjectTargetsSeam().Install(std::make_shared<QmResultObjectTargets>());
  auto hud = std::make_shared<CDHudDisplay>();
  CDHudDisplay::SetGet(hud);
  const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/UI_ResultObj.template");
  std::string error;
  auto data = rt::TemplateData::Compile("UI_ResultObj.template", text ? *text : "", nullptr, &error);
  ASSERT_TRUE(data) << error;
  rt::GameObject* root = rt::GameObject::Create("FlyOutRoot");
  QmUIPanelResultObjMgr* mgr = data->Instantiate(root)->GetComponent<QmUIPanelResultObjMgr>();
  ASSERT_TRUE(mgr);
  // One object carries both target handlers. Being a child of the root, it goes away with it at
  // the end.
  rt::GameObject* counters = rt::GameObject::Create("Counters");
  counters->GetTransform()->SetParent(root->GetTransform(), false);
  mgr->SetTargetObject(eQmUIResultTargetKind::Item, counters->AddComponent<QmUIResultTargetHandler>(), {});
  mgr->SetTargetObject(eQmUIResultTargetKind::Exp, counters->AddComponent<QmUIResultTargetHandler>(), {});

  QmUIWindowCraftingResult* w = ShowCraft(Answer({{1, 4}}));
  ASSERT_NE(w, nullptr);
  // Makes sure the markers counted later come from the close and not from showing the result.
  EXPECT_TRUE(mgr->mObjPool.GetUsedItems<QmFarmingResultExp>().empty()) << "nothing flies while shown";
  w->OnButton_Close();
  RunBatches();
  // Just two steps, where other tests take ten after a close: the markers have to be still in use
  // when they are counted.
  h.Step(2);
  std::vector<int64_t> values;
  for (const QmFarmingResultExp* marker : mgr->mObjPool.GetUsedItems<QmFarmingResultExp>())
    values.push_back(marker->RewardValue);
  // Sorted so that the check does not depend on the order in which the pool hands out its markers.
  // The three values differ, which lets each be told apart: 4 from the extra {1,4}, 6 from three
  // crafts of two, 25 from Answer.
  std::sort(values.begin(), values.end());
  EXPECT_EQ(values, (std::vector<int64_t>{4, 6, 25})) << "the rare extra, the product, the experience";
  rt::GameObject::DestroyImmediate(root);
}

}  // namespace
}  // namespace items_test
