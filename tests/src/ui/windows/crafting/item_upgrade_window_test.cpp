// The item upgrade windows: the next grade's offer or "MAX" at the top, why an upgrade cannot
// start, the cash question before a cash price and none before gold, the counts refreshed on
// coming back, the count a crafting chain asks of the window, the start and completion answers,
// and the result listing the recipes the new grade opens.

#include "../item_info_fixture.h"

#include "context/crafting/cd_item_upgrade.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/itemslot/cd_common_item_info.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/ref_item_kinds.h"
#include "gamedata/tables/ref_cmd_result.h"
#include "network/messages/field_messages.h"
#include "network/messages/home_records.h"
#include "network/qm_command_function.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/economy/qm_ui_layout_crafting_detail_slot.h"
#include "ui/windows/crafting/qm_ui_window_item_upgrade.h"

namespace items_test {
namespace {

// A workbench (50) whose next grade (60) costs 100 gold, four wood, two planks and, listed again,
// nine more wood; an anvil (61) whose next grade (62) costs 3 cash and one wood; a lone stool (63)
// at the top of its group.
constexpr const char* kUpgradeRows =
    "INSERT INTO ItemData (ItemId, ItemType, ItemGroupId, Grade, Upgradeable, IsShow, BuyPriceType, BuyPriceValue,"
    " ReqItemId, ReqItemValue, GrowthTime, DecoPoint, Name_Jpn, InvenTapType) VALUES"
    " (50, 2, 900, 1, 1, 1, 0, 0, NULL, NULL, 0, 5, 'workbench', 2),"
    " (60, 2, 900, 2, 1, 1, 0, 100, '1|30|1', '4|2|9', 60, 8, 'good workbench', 2),"
    " (61, 2, 901, 1, 1, 1, 0, 0, NULL, NULL, 0, 5, 'anvil', 2), (62, 2, 901, 2, 1, 1, 1, 3, '1', '1', 60, 8, 'anvil+', 2),"
    " (63, 2, 903, 1, 1, 1, 0, 0, '1', '2', 0, 5, 'stool', 2);"
    "INSERT INTO GroupItemData (ItemGroupId, Grade, ItemId) VALUES (900, 1, 50), (900, 2, 60), (901, 1, 61),"
    " (901, 2, 62), (903, 1, 63);"
    "INSERT INTO MessageBox (String_ID, MessageBoxKind, IgnoreBackButton, IsTestData, Name_Kor, Name_Eng, Name_Jpn,"
    " TextOkYes_Jpn, TextNo_Jpn, TextCancel_Jpn) VALUES (7033, 1, 0, 0, 'k', 'e', 'Materials missing.', '', '', ''),"
    " (7091, 1, 0, 0, 'k', 'e', 'Deco points too low.', '', '', '');"
    // A chair recipe that opens with the workbench's second grade.
    "INSERT INTO OpenData (OpenDataId, OpenType, ItemGroupId) VALUES (1, 8, 900);"
    "INSERT INTO CraftingData (CraftId, CraftObjGroupId, CraftType, ReqItemId, ReqItemValue, GetItemId, GetItemValue,"
    " CraftMax, CraftPriceType, CraftPriceValue, AnimTime, IsShow, ShowItemInfoShotcut, OpenDataId, OpenValue) VALUES"
    " (700, 900, 1, '1', '1', '5', '1', 1, 0, 1, 1, 1, 1, '1', '2');";

// Every test starts with the upgrade rows loaded, ten free inventory slots, 1000 gold and 100
// cash. Tests open the window on a stand-alone object, or on one placed in a home field, and call
// the static answer handlers directly to play the server's part.
class ItemUpgradeTest : public ItemInfoWindowTest {
 protected:
  // Done here and not in a constructor because ASSERT needs a function that returns void. If the
  // sample files cannot be used, the test body is skipped, while TearDown still runs.
  void SetUp() override {
    ASSERT_TRUE(framework_test::UseSampleBundleFiles());
    std::vector<std::string> sql;
    for (const DBC_TableInfo* info : DBC_AllTables()) sql.push_back(DBC_CreateTableSql(*info));
    sql.push_back(kItemRows);
    sql.push_back(kUpgradeRows);
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    gamedata_test::UseTextImage(sql);
    // The derived game data is dropped and built again after the new image is in place; built
    // earlier, it would reflect the rows of the previous image.
    QmNetGameData::Clear();
    QmNetGameData::Get()->InitGameData();
    User().Inventory->RemainInventorySlotCount = 10;
    SetWallet(1000, 100);
  }
  // The derived data and the build info are shared by the whole process, so they are dropped here
  // to keep them out of the tests that follow.
  void TearDown() override {
    QmNetGameData::Clear();
    framework_test::ForgetBuildInfo();
  }
  // Makes an object that belongs to no field. Its keys follow from the item: item 50 gets unique
  // key 9050 and client key 7050, and the completion answers below use 9050 to name the workbench.
  std::shared_ptr<CDFieldObject> Object(int32_t itemId) {
    auto o = std::make_shared<CDFieldObject>();
    o->Item_ID = itemId;
    o->FieldObject_UniqueKey = 9000 + itemId;
    o->FieldObject_ClientKey = 7000 + itemId;
    return o;
  }
  // Opens with false as the second argument; the tests pass true when they call OpenItemUpgradeUI
  // again on the window that is already up. Returns null when there is no window, so callers check
  // first.
  QmUIWindowItemUpgrade* Open(int32_t itemId) {
    QmUIWindowItemUpgrade* w = QmUIMode::WindowItemUpgrade();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    if (!w) return nullptr;
    w->OpenItemUpgradeUI(Object(itemId), false);
    Settle();
    EXPECT_TRUE(Mgr()->IsShowWindow(eQmWindowType::Item_Upgrade_popup));
    return w;
  }
  CDItemUpgrade& Offer() { return *CDItemUpgrade::Get(); }
  // The name that Requested looks for. If the request were renamed, the EXPECT_FALSE checks would
  // go on passing; the EXPECT_TRUE checks in the price test are what would show it.
  static constexpr const char* kStart = "ItemUpgrade._Request_ItemUpgrade";
};

TEST_F(ItemUpgradeTest, TheNextGradesOfferOrMaxAtTheTop) {
  QmUIWindowItemUpgrade* w = Open(50);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Upgrade_Ready);
  EXPECT_EQ(Offer().ItemName(), std::optional<std::string>("good workbench"));
  EXPECT_EQ(Offer().ItemNextGrade(), std::optional<std::string>("2"));
  // The price stands in the row of item 60, the grade to be reached; the workbench's own row has a
  // price of 0.
  EXPECT_EQ(Offer().ItemUpgradePrice(), 100);
  ASSERT_NE(w->TopInfo, nullptr);
  EXPECT_EQ(w->TopInfo->ItemId, 60) << "the next grade at the top";
  // Item 60 lists materials 1|30|1 with counts 4|2|9. The lookup for item 1 ends at the first
  // entry and gives 4, neither 9 nor the sum 13.
  EXPECT_EQ(w->CurrentUpgradeOpenRequireCount(1), 4) << "the first listing counts";
  EXPECT_EQ(w->CurrentUpgradeOpenRequireCount(30), 2);
  EXPECT_EQ(w->CurrentUpgradeOpenRequireCount(5), 0);

  w->OpenItemUpgradeUI(Object(63), true);
  EXPECT_EQ(Offer().ItemNextGrade(), std::optional<std::string>("MAX"));
  EXPECT_EQ(Offer().ItemName(), std::optional<std::string>("stool"));
  EXPECT_EQ(w->TopInfo->ItemId, 63);
  // The stool's own row does list two of item 1, so the 0 shows that the count is taken from the
  // next grade and never from the object itself.
  EXPECT_EQ(w->CurrentUpgradeOpenRequireCount(1), 0) << "no next grade asks for nothing";
  // Plenty of wood, so that a lack of materials cannot be the reason nothing starts.
  Stack(1, 50);
  w->OnButton_Start_Upgrade();
  // Gives a request or a message time to appear before the checks that there is none.
  h.Step(2);
  EXPECT_FALSE(Requested(kStart)) << "the top grade starts nothing";
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(ItemUpgradeTest, WhyAnUpgradeCannotStartAndWhatAPriceAsksFirst) {
  QmUIWindowItemUpgrade* w = Open(50);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(Offer().IsPossibleUpgrade());
  w->OnButton_Impossible_Upgrade();
  h.Step(2);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Materials missing."});
  Answer(true);

  // Covers both listings of wood together, 4 + 9 = 13, although the count reported for a crafting
  // chain is 4.
  Stack(1, 13);
  Stack(30, 2);
  // Held before the button is pressed, so that the request is still there to be found; setting
  // release_ lets the queue go on.
  HoldRequestQueue();
  // Opened again after stacking, so the offer is worked out from the new stock.
  w->OpenItemUpgradeUI(Object(50), true);
  ASSERT_TRUE(Offer().IsPossibleUpgrade());
  w->OnButton_Start_Upgrade();
  h.Step(2);
  EXPECT_TRUE(Boxes().empty()) << "gold never asks";
  EXPECT_TRUE(Requested(kStart));
  *release_ = true;
  Settle();

  *release_ = false;
  HoldRequestQueue();
  w->OpenItemUpgradeUI(Object(61), true);
  ASSERT_TRUE(Offer().IsPossibleUpgrade());
  w->OnButton_Start_Upgrade();
  h.Step(2);
  ASSERT_EQ(Boxes(), std::vector<std::string>{"Pay 3 cash?"});
  Answer(false);
  // Also shows that the gold request of the step before has left the queue, since it goes by the
  // same name.
  EXPECT_FALSE(Requested(kStart)) << "declined: nothing is sent";
  // Declining leaves the offer in place, so the same button asks again without reopening the
  // window.
  w->OnButton_Start_Upgrade();
  h.Step(2);
  Answer(true);
  EXPECT_TRUE(Requested(kStart));

  // The second figure is the cash: 2 against a price of 3. The gold stays at 1000, so it cannot be
  // what stops the upgrade.
  SetWallet(1000, 2);  // less cash than asked
  w->OpenItemUpgradeUI(Object(61), true);
  *release_ = true;
  // Lets the accepted request of the previous step leave the queue; otherwise the check below
  // would still find it.
  Settle();
  w->OnButton_Start_Upgrade();
  h.Step(2);
  EXPECT_FALSE(Requested(kStart));
  // One box, not two: the shortage message takes the place of the cash question and does not
  // follow it.
  EXPECT_EQ(Boxes().size(), 1u) << "the not-enough message instead";
}

TEST_F(ItemUpgradeTest, ComingBackRefreshesTheMaterialCounts) {
  QmUIWindowItemUpgrade* w = Open(50);
  ASSERT_NE(w, nullptr);
  ASSERT_FALSE(Offer().ItemMaterialSlotList.empty());
  // Entry 0 is the first listing of wood, which needs four.
  EXPECT_EQ(Offer().ItemMaterialSlotList[0]->ItemHaveCount, 0);
  QmUIMode::Begin(eQmUIMode::Inventory, QmUIMode::useWindowTask);
  Settle();
  EXPECT_TRUE(w->IsHideWindow);
  Stack(1, 3);  // crafted meanwhile
  // The window is not opened again by the test, so the count of 3 further down can come only from
  // the return to it. Three is still short of the four needed: it is the held count that is
  // refreshed, whether or not the upgrade has become possible.
  QmUIMode::End(eQmUIMode::Inventory, QmUIMode::useWindowTask);
  Settle();
  EXPECT_TRUE(Mgr()->IsShowWindow(eQmWindowType::Item_Upgrade_popup));
  EXPECT_FALSE(w->IsHideWindow);
  EXPECT_EQ(Offer().ItemMaterialSlotList[0]->ItemHaveCount, 3);
}

TEST_F(ItemUpgradeTest, TheAnswersOfStartAndCompletion) {
  Open(50);
  BeginUpgradeFieldObjectRes begun;
  // The handler is static and is given its answer directly, without a request having been sent.
  // The two failures differ in what they return, but both must leave the upgrade window's mode on
  // top.
  EXPECT_EQ(QmUIWindowItemUpgrade::Res_BeginUpgrade(Ref_CmdResult::SERVER_TIMEOUT, begun), eCommonResponse::PassThrough);
  EXPECT_EQ(QmUIWindowItemUpgrade::Res_BeginUpgrade(static_cast<Ref_CmdResult>(102), begun),
            eCommonResponse::NextExecute) << "refusals go to the common handling";
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Upgrade_Ready);
  begun.money = std::make_shared<UserMoney>();
  // Equals the starting 1000 less the price of 100, but it has to reach the profile from the
  // answer.
  begun.money->gold = 900;
  EXPECT_EQ(QmUIWindowItemUpgrade::Res_BeginUpgrade(Ref_CmdResult::SUCCESS, begun), eCommonResponse::PassThrough);
  Settle();
  EXPECT_EQ(User().Profile->Gold(), 900) << "the answer's wallet";
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Room) << "back to the home";

  QmUIWindowItemUpgradeResult* result = QmUIMode::WindowItemUpgradeResult();
  ASSERT_NE(result, nullptr) << rt::TemplateData::LastError();
  // Comes before the completion answers, because it tells the result window which object is being
  // finished.
  result->Request_ItemUpgradeResult(Object(50), Ref_CraftType::WOODENCRAFTING, false);
  Settle();
  CompleteUpgradeFieldObjectRes done;
  EXPECT_EQ(QmUIWindowItemUpgradeResult::Res_CompleteUpgrade(Ref_CmdResult::NOT_ENOUGH_PRICE, done),
            eCommonResponse::PassThrough);
  h.Step(2);
  EXPECT_EQ(Boxes().size(), 1u) << "the cash not-enough message";
  done.updatedFieldObject = std::make_shared<UserFieldObject>();
  // The key that Object(50) gives. That object was never added to a field, unlike the bench of the
  // next test, and here the list of opened recipes stays hidden.
  done.updatedFieldObject->id = 9050;
  done.updatedFieldObject->itemId = 60;
  EXPECT_EQ(QmUIWindowItemUpgradeResult::Res_CompleteUpgrade(Ref_CmdResult::SUCCESS, done), eCommonResponse::PassThrough);
  Settle();
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Upgrade_Result);
  // Without this an empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(result->m_UpdateActiveList.empty());
  for (const auto& o : result->m_UpdateActiveList) EXPECT_FALSE(o->ActiveSelf()) << "no recipe opened";
  result->OnButton_Close();
  Settle();
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::Upgrade_Result);
}

TEST_F(ItemUpgradeTest, ACompletionShowsTheUpgradedObjectAndTheRecipesItOpens) {
  auto field = std::make_shared<CDField>();
  // The field is registered and made current before the bench is added, so the completion has a
  // home object to find.
  User().Home->FieldDic[1] = field;
  User().Home->SetCurrentField(field);
  std::shared_ptr<CDFieldObject> bench = field->AddFieldObject(50, 0, false, 0, 0);
  ASSERT_NE(bench, nullptr);
  // Has to equal the id in the answer below, which is how the answer names the bench.
  bench->FieldObject_UniqueKey = 9050;
  QmUIWindowItemUpgradeResult* result = QmUIMode::WindowItemUpgradeResult();
  ASSERT_NE(result, nullptr) << rt::TemplateData::LastError();
  result->Request_ItemUpgradeResult(bench, Ref_CraftType::WOODENCRAFTING, false);
  Settle();
  CompleteUpgradeFieldObjectRes done;
  done.updatedFieldObject = std::make_shared<UserFieldObject>();
  done.updatedFieldObject->id = 9050;
  done.updatedFieldObject->itemId = 60;
  ASSERT_EQ(QmUIWindowItemUpgradeResult::Res_CompleteUpgrade(Ref_CmdResult::SUCCESS, done), eCommonResponse::PassThrough);
  Settle();
  // The bench is changed in place: the pointer taken before the answer now shows item 60, so
  // holders of the object need no new one.
  EXPECT_EQ(bench->Item_ID, 60) << "the object is the next grade";
  ASSERT_NE(result->MainInfo, nullptr);
  EXPECT_EQ(result->MainInfo->ItemId, 60);
  // Recipe 700 is tied to open row 1, for group 900, with an open value of 2. The bench goes from
  // grade 1 to grade 2 of that group, which opens this one recipe.
  ASSERT_EQ(CDItemUpgradeResult::Get()->OpenCraftingList.size(), 1u);
  EXPECT_TRUE(CDItemUpgradeResult::Get()->IsOpenCraftingByUpgrade());
  for (const auto& o : result->m_UpdateActiveList) EXPECT_TRUE(o->ActiveSelf());
  // Counts the rows drawn in the layout, since a recipe in the context's list does not by itself
  // prove that a row was made for it.
  EXPECT_EQ(result->ItemUpgradeResultLayout->FindDrawItems<QmUILayoutCraftingDetailSlot>(true, false).size(), 1u)
      << "one row for the opened recipe";
}

}  // namespace
}  // namespace items_test
