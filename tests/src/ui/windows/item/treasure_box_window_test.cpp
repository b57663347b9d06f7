// The treasure-box windows: a random box's contents by rate with their summed rates, the hidden
// contents of a box without preview, picking exactly the allowed number from a select box, going
// back clearing the picks, and the open and sell buttons.

#include "../item_info_fixture.h"

#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/widgets/ui_label.h"
#include "gamedata/items/box_data.h"
#include "gamedata/items/item_data.h"
#include "ui/windows/item/qm_ui_window_treasure_box.h"

namespace items_test {
namespace {

// Boxes: 50 random with lists 1, 2 and 5 (item 1 in two lists), preview; 51 random without
// preview; 52 select two of three.
constexpr const char* kBoxRows =
    "INSERT INTO ItemData (ItemId, ItemType, UseAloneType, BoxId, IsSell, SellPriceType, SellPriceValue, Name_Jpn)"
    " VALUES (60, 1, 8, 50, 1, 0, 4, 'oak chest'), (61, 1, 8, 51, 1, 0, 4, 'sealed chest'),"
    " (62, 1, 8, 52, 1, 0, 4, 'gift chest');"
    "INSERT INTO BoxData (BoxId, BoxType, IsPreview, RanRew1ItemIdList, RanRew1CntList, RanRew1CntRateList,"
    " RanRew2ItemIdList, RanRew2CntList, RanRew2CntRateList, RanRew5ItemIdList, RanRew5CntList, RanRew5CntRateList,"
    " SelRewItemCnt, SelRewItemIdList, SelRewCntList) VALUES"
    " (50, 1, 1, '1|2', '3|1', '50|10', '5', '1', '30', '1', '9', '20', 0, NULL, NULL),"
    " (51, 1, 0, '1', '1', '100', NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL),"
    " (52, 2, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2, '1|2|5', '4|1|2');"
    "INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn, IsTestData) VALUES"
    " (1206, 'k', 'e', 'One of {0} lists', 0), (1207, 'k', 'e', 'Pick {0}', 0);"
    "INSERT INTO MessageBox (String_ID, MessageBoxKind, IgnoreBackButton, IsTestData, Name_Kor, Name_Eng, Name_Jpn,"
    " TextOkYes_Jpn, TextNo_Jpn, TextCancel_Jpn) VALUES (7345, 1, 0, 0, 'k', 'e', 'Only {0}.', '', '', '');";

// Runs the box windows on the item fixture's inventory, window manager and request queue, adding
// box rows to the shared item rows. Tests put a chest into the user's inventory with Stack(), pair
// it with a row from Box() and show both in the window from BoxWindow(). Settle() must follow a
// call that opens or closes a window before its state is checked.
class TreasureBoxTest : public ItemInfoWindowTest {
 protected:
  // The base constructor has already loaded an image without box rows, so the whole set is built
  // again here: table definitions first, since the inserts need them, then the shared item rows,
  // then the box rows. The tables are cleared so that nothing read from the earlier image stays
  // behind.
  void SetUp() override {
    ASSERT_TRUE(framework_test::UseSampleBundleFiles());
    std::vector<std::string> sql;
    for (const DBC_TableInfo* info : DBC_AllTables()) sql.push_back(DBC_CreateTableSql(*info));
    sql.push_back(kItemRows);
    sql.push_back(kBoxRows);
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    gamedata_test::UseTextImage(sql);
  }
  void TearDown() override { framework_test::ForgetBuildInfo(); }
  static const Quenmar::GameData::DBC_BoxData* Box(int32_t id) {
    return Quenmar::GameData::DBC_BoxData::GetData(id, false);
  }
  // The check here is not fatal and a null window is still returned, so each test asserts on the
  // result before using it.
  QmUIWindowTreasureBox* BoxWindow() {
    QmUIWindowTreasureBox* w = QmUIMode::WindowTreaseurBox();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    return w;
  }
};

TEST_F(TreasureBoxTest, ARandomBoxListsItsContentsByRateWithSummedRates) {
  QmUIWindowTreasureBox* w = BoxWindow();
  ASSERT_NE(w, nullptr);
  w->ShowTreasureBox(Stack(60, 1), Box(50));
  Settle();
  EXPECT_TRUE(Mgr()->IsShowWindow(eQmWindowType::Treasurebox));
  // The number counts the filled lists (1, 2 and 5), not the highest list number.
  EXPECT_EQ(w->Label_ItemTypeInfo->text(), "One of 3 lists");
  std::vector<std::pair<int32_t, int32_t>> order;
  for (const TreasureItemData& c : w->Contents()) order.emplace_back(c.ItemRate, c.ItemId);
  // Rows run from the lowest rate to the highest across all lists. Item 1 is not merged: it keeps
  // one row at 50 from list 1 and one at 20 from list 5.
  EXPECT_EQ(order, (std::vector<std::pair<int32_t, int32_t>>{{10, 2}, {20, 1}, {30, 5}, {50, 1}}));
  // Summed over the lists: 50 + 20 = 70. Item 7 below is in none of them and gives 0.
  EXPECT_EQ(w->GetBoxItemRate(1), 70) << "an item of two lists";
  EXPECT_EQ(w->GetBoxItemRate(7), 0);
  EXPECT_TRUE(w->m_buttonGroup->GetGameObject()->ActiveSelf());

  // Without preview: the notice, no rows.
  w->ShowTreasureBox(Stack(61, 1), Box(51));
  // Box 51 does hold item 1 at rate 100; its IsPreview of 0 is what keeps the contents empty.
  EXPECT_TRUE(w->Contents().empty());
  EXPECT_TRUE(w->Widget_Blind_Info->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(w->Widget_ItemList->GetGameObject()->ActiveSelf());
  // The expedition's preview: no buttons.
  w->ShowTreasureBox(Quenmar::GameData::DBC_ItemData::GetData(60, false), Box(50), false);
  // This call passes the item's data row instead of a held stack, and its last argument, false,
  // hides the button group.
  EXPECT_FALSE(w->m_buttonGroup->GetGameObject()->ActiveSelf());
}

TEST_F(TreasureBoxTest, OpeningQueuesTheBoxAndSellingOnlyAtHome) {
  QmUIWindowTreasureBox* w = BoxWindow();
  ASSERT_NE(w, nullptr);
  auto chest = Stack(60, 3);
  w->ShowTreasureBox(chest, Box(50));
  Settle();
  // A held task occupies the queue, so the open request stays listed behind it and Requested() can
  // find it by name.
  HoldRequestQueue();
  w->OnClick_Open();
  EXPECT_TRUE(Requested("QmRequest.OpenRandomBox"));
  objects_->SetCurFieldType(FieldType::FriendHome);
  w->OnClick_Sell();
  // Settling first gives a sell window time to appear, so the check that it is absent means
  // something.
  Settle();
  EXPECT_FALSE(Mgr()->IsShowWindow(eQmWindowType::invenroty_popup_sell)) << "refused away from home";
  objects_->SetCurFieldType(FieldType::Room);
  w->OnClick_Sell();
  Settle();
  EXPECT_TRUE(Mgr()->IsShowWindow(eQmWindowType::invenroty_popup_sell));
  // Compares pointers: the item info window must hold the very stack the box was shown with.
  EXPECT_EQ(Window()->CurrentStackItem(), chest);
}

TEST_F(TreasureBoxTest, ASelectBoxOpensWithExactlyItsNumberOfPicks) {
  QmUIWindowTreasureBox* box = BoxWindow();
  ASSERT_NE(box, nullptr);
  box->ShowTreasureBox(Stack(62, 1), Box(52));
  Settle();
  EXPECT_EQ(box->Label_ItemTypeInfo->text(), "Pick 2");
  // For a select box the open button leads to the picking window; the request itself is queued
  // only from the confirm window.
  box->OnClick_Open();
  Settle();
  QmUIWindowTreasureBoxSelect* select = QmUIMode::WindowTreaseurSelectBox();
  ASSERT_NE(select, nullptr);
  ASSERT_TRUE(Mgr()->IsShowWindow(eQmWindowType::Treasurebox_Select));
  EXPECT_EQ(select->Label_Item_SelectCount->text(), "(0/2)");
  EXPECT_FALSE(select->Button_Open->isEnabled());
  // A pick is an item id and its count, matching the box row: ids 1, 2, 5 with counts 4, 1, 2.
  select->SelectItem({1, 4});
  EXPECT_FALSE(select->Button_Open->isEnabled());
  select->SelectItem({5, 2});
  EXPECT_TRUE(select->Button_Open->isEnabled());
  EXPECT_EQ(select->Label_Item_SelectCount->text(), "(2/2)");
  // A third pick is over the limit of 2: it raises message 7345 with the limit filled in and
  // leaves the count as it was.
  select->SelectItem({2, 1});
  h.Step(2);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Only 2."});
  EXPECT_EQ(select->CurrentCount, 2);
  Answer(true);
  // Deselecting goes by item id alone. One pick is left, below the required two, so the open
  // button is disabled again.
  select->DeselectItem(1);
  EXPECT_FALSE(select->IsSelectedItem(1));
  EXPECT_FALSE(select->Button_Open->isEnabled());
  select->SelectItem({2, 1});

  select->OnClick_Open();
  Settle();
  QmUIWindowTreasureBoxSelectConfirm* confirm = QmUIMode::WindowTreaseurSelectConfirm();
  ASSERT_NE(confirm, nullptr);
  ASSERT_TRUE(Mgr()->IsShowWindow(eQmWindowType::Popup_Treasurebox_Select));
  // The list keeps picking order: 1, 5, then 1 removed and 2 added gives 5, 2.
  EXPECT_EQ(confirm->SelectItemList, (std::vector<int32_t>{5, 2}));
  HoldRequestQueue();
  confirm->OnClick_Open();
  EXPECT_TRUE(Requested("QmRequest.OpenSelectBox"));
  // Going back starts the picking again.
  confirm->OnClick_Back();
  Settle();
  EXPECT_FALSE(Mgr()->IsShowWindow(eQmWindowType::Popup_Treasurebox_Select));
  // Both the count and the id list must be reset, as the picking window is still the same object.
  EXPECT_EQ(select->CurrentCount, 0);
  EXPECT_TRUE(select->SelectIdList.empty());
}

}  // namespace
}  // namespace items_test
