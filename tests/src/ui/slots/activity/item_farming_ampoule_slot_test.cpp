// The item-farming and ampoule rows: uncapped stock, a stock-less or locked item-farming row that
// cannot be dragged, an ampoule used up, and a drag that calls the window's handler on every move.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "gamedata/items/item_data.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "src/ui/slots/activity/activity_rows_fixture.h"
#include "ui/slots/activity/qm_ui_layout_ampoule_slot.h"
#include "ui/slots/activity/qm_ui_layout_item_farming_slot.h"

namespace slots_test {
namespace {

using namespace Quenmar::GameData;
using ItemFarming = QmUILayoutItemFarmingSlot;
using Ampoule = QmUILayoutAmpouleSlot;

// Farm 7 uses up gems (item 4); farm 8 is locked (level 99); item 20 is an ampoule.
const char* kRows = R"(
INSERT INTO OpenData (OpenDataId, OpenType) VALUES (5, 1);
INSERT INTO FarmData (FarmId, FarmType, ItemId, OpenDataId, OpenValue, UseItemId) VALUES
  (7, 5, 30, NULL, NULL, 4), (8, 5, 30, '5', '99', 4);
INSERT INTO ItemData (ItemId, ItemType, IconId, AtlasType) VALUES (4, 0, 'gem', 1), (20, 0, 'coin', 1);
)";

class ItemFarmingAmpouleSlotTest : public ActivityRowsTest {
 protected:
  ItemFarmingAmpouleSlotTest() { OpenRows(kRows); }
  void Own(int32_t id, int32_t count) {
    User().Inventory->StackItemList.push_back(std::make_shared<CDInventoryStackItem>(id, count));
  }
  std::vector<QmUILayoutDrawItem*> copies;
};

TEST_F(ItemFarmingAmpouleSlotTest, StocksAreUncappedAndOnlyAnUnlockedItemFarmingRowWithStockDrags) {
  ItemFarming* tpl = LoadRow<ItemFarming>("ItemFarmingSlot");
  auto none = std::make_shared<ItemFarming::SlotData>(7, 4, nullptr, eQmIndicatorOption::None);
  List(tpl, {none});
  ItemFarming* row = Nth<ItemFarming>(0);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->m_ItemSlotInfo->m_ItemCountLabel->text(), "0");  // the label is always on
  EXPECT_TRUE(Shown(row->m_ItemSlotInfo->m_ItemCountLabel.Get()));
  EXPECT_FALSE(row->IsCanDragDrop());
  Own(4, 1500);
  auto stocked = std::make_shared<ItemFarming::SlotData>(7, 4, nullptr, eQmIndicatorOption::None);
  auto locked = std::make_shared<ItemFarming::SlotData>(8, 4, nullptr, eQmIndicatorOption::None);
  auto noFarm = std::make_shared<ItemFarming::SlotData>(99, 4, nullptr, eQmIndicatorOption::None);
  List(tpl, {stocked, locked, noFarm}, 3);
  EXPECT_EQ(Nth<ItemFarming>(0)->m_ItemSlotInfo->m_ItemCountLabel->text(), "1500");
  EXPECT_TRUE(Nth<ItemFarming>(0)->IsCanDragDrop());
  EXPECT_TRUE(Shown(Nth<ItemFarming>(1)->m_ImageLock.Get()));
  EXPECT_FLOAT_EQ(Nth<ItemFarming>(1)->m_ItemSlotInfo->m_ItemIconSprite->color().a, 0.5f);
  EXPECT_FALSE(Nth<ItemFarming>(1)->IsCanDragDrop());
  EXPECT_FALSE(noFarm->IsLock);  // no farm row: never locked
  EXPECT_EQ(Nth<ItemFarming>(0)->ItemId(), 4);

  Ampoule* amp = LoadRow<Ampoule>("AmpouleSlot");
  Own(20, 1500);
  auto boost = std::make_shared<Ampoule::SlotData>(DBC_ItemData::GetData(20, false), nullptr, eQmIndicatorOption::None);
  List(amp, {boost});
  Ampoule* ampRow = Nth<Ampoule>(0);
  ASSERT_TRUE(ampRow);
  EXPECT_EQ(ampRow->m_ItemSlotInfo->m_ItemCountLabel->text(), "1500");
  EXPECT_TRUE(ampRow->UpdateSlot());
  // Used up: the row reports it and leaves its label.
  User().Inventory->StackItemList.clear();
  EXPECT_FALSE(ampRow->UpdateSlot());
  EXPECT_EQ(ampRow->m_ItemSlotInfo->m_ItemCountLabel->text(), "1500");
}

TEST_F(ItemFarmingAmpouleSlotTest, ADraggedRowCallsTheWindowsHandlerWithTheCopyOnEveryMove) {
  Own(4, 3);
  ItemFarming* tpl = LoadRow<ItemFarming>("ItemFarmingSlot");
  auto record = std::make_shared<ItemFarming::SlotData>(
      7, 4, [this](QmUILayoutDrawItem* copy, ItemFarming::SlotData*) { copies.push_back(copy); },
      eQmIndicatorOption::None);
  List(tpl, {record});
  ItemFarming* source = Nth<ItemFarming>(0);
  ASSERT_TRUE(source);
  const rt::Vector2 at = Where(source);
  Down(at.x, at.y);
  Move(at.x, at.y + 30);
  Move(at.x, at.y + 60);
  const size_t started = copies.size();
  for (float y : {100.f, 150.f, 220.f}) Move(at.x, at.y + y);
  Up();
  EXPECT_EQ(copies.size() - started, 3u);
  ASSERT_FALSE(copies.empty());
  EXPECT_NE(copies.back(), source);
  // The window empties its old records before a rebuild: the handler goes with Clear.
  record->Clear();
  EXPECT_FALSE(record->OnFarmingSelectSlotDragging);
}

}  // namespace
}  // namespace slots_test
