// The bag through its mode: the cells of a tab then the free slots, the first build after the
// show animation, tab switches refused during the tutorial or on the current tab, focus marks
// by item type, and new marks cleared only when the mode is left. The window comes from the
// packed UI bundle, where its cell template is a sibling.

#include "../item_info_fixture.h"

#include "context/extend/cd_popup_extend.h"
#include "flow/wiring/qm_client_wiring.h"
#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/user/cd_user.h"
#include "field/grid/constants.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/ref_item_kinds.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/economy/qm_ui_layout_inventory_slot.h"
#include "ui/windows/item/qm_ui_window_inventory.h"
#include "../../../windows_pictures.h"

namespace items_test {
namespace {

using Tab = Type_InvenTapType;

class InventoryWindowTest : public ItemInfoWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(framework_test::UseSampleBundleFiles());
    // Materials 1 and 30, a use item 2.
    Stack(1, 3);
    Stack(2, 1);
    Stack(30, 2);
    User().Inventory->RemainInventorySlotCount = 3;
  }
  void TearDown() override { framework_test::ForgetBuildInfo(); }

  QmUIWindowInventory* Open() {
    QmUIWindowInventory::OpenInventory();
    Settle();
    QmUIWindowInventory* w = QmUIMode::WindowInventory();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    return w;
  }
  // The records laid out by the last build: item ids, 0 for an empty cell.
  static std::vector<int32_t> Cells(QmUIWindowInventory* w) {
    std::vector<int32_t> ids;
    for (QmUILayoutItem* item : w->LayoutItemList) {
      auto data = std::dynamic_pointer_cast<QmUILayoutInventorySlot::ItemSlotData>(item->mDrawData());
      if (data) ids.push_back(data->IsEmpty() ? 0 : data->ItemData() ? data->ItemData()->ItemId() : -1);
    }
    return ids;
  }
};

TEST_F(InventoryWindowTest, TheGridListsTheTabThenOneEmptyCellPerFreeSlot) {
  QmUIWindowInventory* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(Mgr()->IsShowWindow(eQmWindowType::Inventory_main));
  EXPECT_EQ(w->BuildCount(), 1) << "built once, after the first show animation";
  EXPECT_FALSE(w->FirstOpen);
  std::vector<int32_t> cells = Cells(w);
  ASSERT_EQ(cells.size(), 6u);
  EXPECT_EQ(std::count(cells.end() - 3, cells.end(), 0), 3) << "free slots close the grid";
  EXPECT_EQ(std::count(cells.begin(), cells.begin() + 3, 0), 0);

  // Tab switches: the current tab and the tutorial change nothing.
  w->UpdateInventoryTabByType(Tab::Max);
  EXPECT_EQ(w->BuildCount(), 1);
  Constants::IsStartTutorial = true;
  w->UpdateInventoryTabByType(Tab::MATERIALTAP);
  Constants::IsStartTutorial = false;
  EXPECT_EQ(w->m_CurrentItemTab, Tab::Max);
  w->UpdateInventoryTabByType(Tab::USETAP);
  EXPECT_EQ(w->m_CurrentItemTab, Tab::USETAP);
  cells = Cells(w);
  ASSERT_FALSE(cells.empty());
  EXPECT_EQ(cells.front(), 2);
  EXPECT_EQ(std::count(cells.begin(), cells.end(), 1), 0) << "a material is not on the use tab";

  // No free slot: no empty cell.
  User().Inventory->RemainInventorySlotCount = 0;
  w->UpdateSlotInfo(false);
  cells = Cells(w);
  EXPECT_EQ(std::count(cells.begin(), cells.end(), 0), 0);
}

// A short last row keeps the grid's columns: its cells stand under the first row's, not
// centred.
TEST_F(InventoryWindowTest, TheLastShortRowKeepsTheGridsColumns) {
  User().Inventory->RemainInventorySlotCount = 10;  // 13 cells: a row of 10 and one of 3
  QmUIWindowInventory* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->LayoutItemList.size(), 13u);
  for (size_t i = 10; i < 13; ++i) {
    EXPECT_FLOAT_EQ(w->LayoutItemList[i]->mViewRect.x, w->LayoutItemList[i - 10]->mViewRect.x) << "cell " << i;
    EXPECT_GT(w->LayoutItemList[i]->mViewRect.y, w->LayoutItemList[i - 10]->mViewRect.y) << "cell " << i;
  }
}

TEST_F(InventoryWindowTest, FocusMarksTheCellsOfATypeOnTheNextBuild) {
  QmUIWindowInventory* w = Open();
  ASSERT_NE(w, nullptr);
  w->FocusIndicatorByItemType(Ref_ItemType::MATERIALITEM, eQmIndicatorOption::Normal);
  EXPECT_TRUE(w->FocusedItems().empty()) << "only stored until the next build";
  w->UpdateSlotInfo(false);
  ASSERT_EQ(w->FocusedItems().size(), 2u);
  for (QmUILayoutItem* item : w->FocusedItems()) {
    auto data = std::dynamic_pointer_cast<QmUILayoutInventorySlot::ItemSlotData>(item->mDrawData());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->ItemData()->ItemType, Ref_ItemType::MATERIALITEM);
    EXPECT_EQ(data->IndicatorOption(), eQmIndicatorOption::Normal);
  }
  w->FocusIndicatorByItemID(2, eQmIndicatorOption::Normal);
  w->UpdateSlotInfo(false);
  ASSERT_EQ(w->FocusedItems().size(), 1u);
  auto only = std::dynamic_pointer_cast<QmUILayoutInventorySlot::ItemSlotData>(w->FocusedItems().front()->mDrawData());
  ASSERT_NE(only, nullptr);
  EXPECT_EQ(only->ItemData()->ItemId(), 2);
  // Hiding forgets the focus: the next opening marks nothing.
  QmUIMode::End(eQmUIMode::Inventory, QmUIMode::useWindowTask);
  Settle();
  w = Open();
  EXPECT_TRUE(w->FocusedItems().empty());
}

TEST_F(InventoryWindowTest, NewMarksGoOnlyWhenTheModeIsLeft) {
  QmUIWindowInventory* w = Open();
  ASSERT_NE(w, nullptr);
  auto stack = User().Inventory->GetStackItem(1);
  stack->IsShowNewMarkInInventory(true);
  // Covered by another mode: the marks and the tab stay.
  w->UpdateInventoryTabByType(Tab::MATERIALTAP);
  QmUIMode::Begin(eQmUIMode::Setting_main, QmUIMode::useWindowTask);
  Settle();
  EXPECT_FALSE(Mgr()->IsShowWindow(eQmWindowType::Inventory_main));
  EXPECT_TRUE(stack->isShowNewMark());
  QmUIMode::End(eQmUIMode::Setting_main, QmUIMode::useWindowTask);
  Settle();
  EXPECT_EQ(w->m_CurrentItemTab, Tab::MATERIALTAP) << "the return shows the same tab";
  EXPECT_EQ(w->BuildCount(), 3) << "later openings build at once after showing";
  QmUIMode::End(eQmUIMode::Inventory, QmUIMode::useWindowTask);
  Settle();
  EXPECT_FALSE(stack->isShowNewMark());
  EXPECT_TRUE(w->LayoutItemList.empty());
}

// The items changed (a perfume's reply): the bag rebuilds its slots only while it shows, keeping
// its scroll.
TEST_F(InventoryWindowTest, AChangeOfTheItemsRebuildsTheBagOnlyWhileItShows) {
  QmWireWindowsRequest();
  CDInventory& items = *ClientData::MyUser()->Inventory;
  items.TellItemsChanged();
  EXPECT_FALSE(Mgr()->IsHaveWindow(eQmWindowType::Inventory_main)) << "a reply makes no window";
  QmUIWindowInventory* w = Open();
  ASSERT_NE(w, nullptr);
  const int built = w->BuildCount();
  items.TellItemsChanged();
  EXPECT_EQ(w->BuildCount(), built + 1);
  Mgr()->ShowWindow(eQmWindowType::Inventory_main, false);
  Settle();
  ASSERT_FALSE(Mgr()->IsShowWindow(eQmWindowType::Inventory_main));
  items.TellItemsChanged();
  EXPECT_EQ(w->BuildCount(), built + 1);
}

// A bought bag expansion redraws the bag while it shows; a dress-room one does not touch it, and
// a hidden bag hears nothing (it builds when it shows again).
TEST_F(InventoryWindowTest, ABagExpansionRebuildsTheBagOnlyWhileItShows) {
  QmUIWindowInventory* w = Open();
  ASSERT_NE(w, nullptr);
  const int built = w->BuildCount();
  CDInvenExpandResult* result = CDInvenExpandResult::Get();
  result->ShowExpansion(true, 1);
  EXPECT_EQ(w->BuildCount(), built + 1);
  result->ShowExpansion(false, 1);
  EXPECT_EQ(w->BuildCount(), built + 1);
  Settle();
  Mgr()->ShowWindow(eQmWindowType::Inventory_main, false);
  Settle();
  ASSERT_FALSE(Mgr()->IsShowWindow(eQmWindowType::Inventory_main));
  result->ShowExpansion(true, 1);
  EXPECT_EQ(w->BuildCount(), built + 1);
}

}  // namespace
}  // namespace items_test

namespace items_test {
namespace {

TEST_F(InventoryWindowTest, APictureOfTheItemInfoOverTheBag) {
  QmUIWindowInventory* bag = Open();
  ASSERT_NE(bag, nullptr);
  QmUIWindowItemInfo* info = Window();
  ASSERT_NE(info, nullptr);
  info->ShowItemInfo(User().Inventory->GetStackItem(2), nullptr, nullptr, true);
  Settle();
  windows_test::Paint(bag->GetGameObject());
  windows_test::Paint(info->GetGameObject());
  BackdropCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  BackdropCamera()->SetBackgroundColor({0, 0, 0, 1});
  h.Step(40);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  // Beside the popup the bag's frame lies under the popup's dim (black at 0.45).
  constexpr float kDimmed = 0.96f * 0.55f;
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -470, -300), 0.22f * kDimmed, 0.2f * kDimmed,
                                 0.17f * kDimmed, 10))
      << "the bag's frame beside the popup";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -240, -100), 0.16f * 0.96f, 0.18f * 0.96f, 0.26f * 0.96f, 10))
      << "the popup's frame over the bag";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 170, -190), 0.3f, 0.6f, 0.4f, 10)) << "the use button";
  windows_test::KeepPicture("QM_ITEMS_INFO_PNG");
}

}  // namespace
}  // namespace items_test
