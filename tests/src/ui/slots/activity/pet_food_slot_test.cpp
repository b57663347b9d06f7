// The pet food rows: the stock label from 2 on, the food info on a tap, a row without the
// window's handler that cannot be dragged, and a drag that calls the handler on every move.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "gamedata/items/item_data.h"
#include "runtime/ui/widgets/ui_label.h"
#include "src/ui/slots/activity/activity_rows_fixture.h"
#include "ui/slots/activity/qm_ui_layout_pet_food_list_slot.h"
#include "ui/slots/activity/qm_farming_row_tips.h"

namespace slots_test {
namespace {

using namespace Quenmar::GameData;
using Slot = QmUILayoutPetFoodListSlot;

const char* kRows = R"(
INSERT INTO ItemData (ItemId, ItemType, IconId, AtlasType) VALUES (31, 0, 'apple', 1), (32, 0, 'coin', 1);
)";

// The pet food tooltips the list's tips show.
struct FoodInfos {
  std::vector<std::string> shown;
  std::shared_ptr<QmFarmingRowTips> tips = [this] {
    auto t = std::make_shared<QmFarmingRowTips>();
    t->showPetFoodInfo = [this](const DBC_ItemData* item, rt::Transform*, int32_t options) {
      shown.push_back(std::to_string(item ? item->ItemId() : 0) + " " + std::to_string(options));
    };
    return t;
  }();
};

class PetFoodSlotTest : public ActivityRowsTest {
 protected:
  PetFoodSlotTest() {
    OpenRows(kRows);
    User().Inventory->StackItemList.push_back(std::make_shared<CDInventoryStackItem>(31, 1));
    User().Inventory->StackItemList.push_back(std::make_shared<CDInventoryStackItem>(32, 2));
    row = LoadRow<Slot>("PetFoodListSlot");
  }
  std::shared_ptr<FoodInfos> infos = std::make_shared<FoodInfos>();
  // A record as the pet windows fill it, with their tips.
  std::shared_ptr<Slot::ItemSlotData> Record(const DBC_ItemData* food, Slot::_OnSlotDragging onDragging,
                                             eQmIndicatorOption option) {
    auto record = std::make_shared<Slot::ItemSlotData>(food, std::move(onDragging), option);
    record->Tips = infos->tips;
    return record;
  }
  Slot* row = nullptr;
  std::vector<QmUILayoutDrawItem*> moves;
};

TEST_F(PetFoodSlotTest, StockInfoAndTheDragPermissionFollowTheRecord) {
  auto handler = [this](QmUILayoutDrawItem* copy, Slot::ItemSlotData*) { moves.push_back(copy); };
  List(row, {Record(DBC_ItemData::GetData(31, false), nullptr, eQmIndicatorOption::None),
             Record(DBC_ItemData::GetData(32, false), handler, eQmIndicatorOption::None),
             Record(nullptr, handler, eQmIndicatorOption::None)},
       3);
  Slot* one = Nth<Slot>(0);
  Slot* two = Nth<Slot>(1);
  Slot* none = Nth<Slot>(2);
  ASSERT_TRUE(one && two && none);
  EXPECT_FALSE(Shown(one->m_countLabel.Get()));
  EXPECT_EQ(two->m_countLabel->text(), "2");
  EXPECT_EQ(two->FoodItemId(), 32);
  EXPECT_EQ(none->FoodItemId(), 0);
  EXPECT_FALSE(one->IsCanDragDrop());  // the pop-up pet care gives no handler
  EXPECT_TRUE(two->IsCanDragDrop());
  EXPECT_TRUE(none->IsCanDragDrop());
  // A tap shows the info even where the row cannot be dragged.
  TapOn(one);
  const int tap = QmSlotTooltipOption::TouchHider | QmSlotTooltipOption::Pivot | QmSlotTooltipOption::RestrictInCamera;
  EXPECT_EQ(infos->shown, std::vector<std::string>{"31 " + std::to_string(tap)});

  const rt::Vector2 at = Where(two);
  Down(at.x, at.y);
  Move(at.x, at.y + 30);
  Move(at.x, at.y + 60);
  const size_t started = moves.size();
  for (float y : {110.f, 170.f, 240.f}) Move(at.x, at.y + y);
  Up();
  EXPECT_EQ(moves.size() - started, 3u);
  ASSERT_FALSE(moves.empty());
  EXPECT_NE(moves.back(), two);
}

}  // namespace
}  // namespace slots_test
