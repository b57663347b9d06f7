// The exchange and donation picker rows: amounts of two or more, the choice going to whichever
// window opened the picker, a record of the wrong kind only closing the picker, a cleared row
// ignoring taps, and a reward row naming its item.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "context/exchange/cd_exchange_item.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "economy_rows_fixture.h"
#include "gamedata/items/reform_exchange_tables.h"
#include "runtime/ui/widgets/ui_label.h"
#include "src/util_support.h"
#include "ui/slots/economy/qm_ui_layout_exchange_slots.h"

namespace slots_test {
namespace {

// 51 a lamp and 53 a badge item, both stacked; the lamp goes to the machine and the office, the
// badge item only to the office.
const char* kExchangeRows = R"(
INSERT INTO ItemData (ItemId, ItemType, IconId, AtlasType, MaxStack, UseSlot, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (51, 0, 'gem', 1, 99, 1, 'Lamp', 'Lamp', 'Lamp'), (53, 0, 'coin', 1, 99, 0, 'Badge', 'Badge', 'Badge');
INSERT INTO ExchangeItemData (ItemId, ExchangeType, ExchangePriceType, ExchangePriceValue, RewItemId, RewItemValue)
  VALUES (51, 2, 0, 10, '53', '1'), (53, 1, 0, 10, '51', '1');
)";

// The window framework with the exchange windows open: it records which window it closes.
struct ExchangeScreens : util_test::RecordingPresenter {
  rt::Component* picker = nullptr;
  int pickerCloses = 0;
  rt::Component* GetWindow(eQmWindowType type) override {
    return type == eQmWindowType::ExchangeMachine_Select ? picker : nullptr;
  }
  bool IsHaveWindow(eQmWindowType type) override { return type == eQmWindowType::ExchangeMachine_Main; }
  void CloseWindow(rt::Component* window) override { pickerCloses += window == picker; }
};

class ExchangeRowsTest : public EconomyRowsTest {
 protected:
  ExchangeRowsTest() {
    OpenFixture(DBC_CreateTableSql(DBC_ExchangeItemData::TableInfo()) + kExchangeRows);
    User().Inventory->StackItemList = {std::make_shared<CDInventoryStackItem>(51, 3),
                                       std::make_shared<CDInventoryStackItem>(53, 2)};
    screens->picker = list;
    UiPresenterSeam().Install(screens);
  }
  static std::shared_ptr<QmUILayoutExchangeItemSlot::ItemSlotData> Entry(int32_t item, int32_t count, int32_t kind) {
    QmExchangeData data;
    data.m_itemId = item;
    data.m_count = count;
    data.m_WindowType = eQmExchangeWindow::ExchangeMachine;
    data.ExchangeType = kind;
    return std::make_shared<QmUILayoutExchangeItemSlot::ItemSlotData>(data);
  }
  std::shared_ptr<ExchangeScreens> screens = std::make_shared<ExchangeScreens>();
  // What the picker would hear: the machine's and the office's redraws.
  int machineRedraws = 0, officeRedraws = 0;
  rt::ScopedConnection machine_{QmUILayoutExchangeItemSlot::OnExchangeChosen().Connect([this] { ++machineRedraws; })};
  rt::ScopedConnection office_{QmUILayoutExchangeItemSlot::OnDonationChosen().Connect([this] { ++officeRedraws; })};
};

TEST_F(ExchangeRowsTest, APickedItemGoesToTheMachineAndAStaleKindOnlyClosesThePicker) {
  MakeList<QmUILayoutExchangeItemSlot>("ExchangeItemSlot", 4);
  auto lamp = Entry(51, 3, 2);
  auto single = Entry(51, 1, 2);
  auto badge = Entry(53, 2, 1);  // an office-only item in the machine's picker
  Show({lamp, single, badge});
  auto* lampRow = RowOf<QmUILayoutExchangeItemSlot>(lamp);
  auto* singleRow = RowOf<QmUILayoutExchangeItemSlot>(single);
  auto* badgeRow = RowOf<QmUILayoutExchangeItemSlot>(badge);
  ASSERT_TRUE(lampRow && singleRow && badgeRow);
  EXPECT_TRUE(Shown(lampRow->m_AmountLabel.Get()));
  EXPECT_EQ(lampRow->m_AmountLabel->text(), "3");
  EXPECT_FALSE(Shown(singleRow->m_AmountLabel.Get()));
  EXPECT_TRUE(Shown(badgeRow->m_FreeUseSlot.Get())) << "an item that takes no slot is marked";
  EXPECT_FALSE(Shown(lampRow->m_FreeUseSlot.Get()));

  TapRow(lampRow);
  EXPECT_EQ(CDExchangeItem::Get()->SelectedItemName().value_or(""), "Lamp");
  EXPECT_EQ(machineRedraws, 1);
  EXPECT_EQ(screens->pickerCloses, 1);

  TapRow(badgeRow);
  EXPECT_EQ(CDExchangeItem::Get()->SelectedItemName().value_or(""), "Lamp") << "the earlier choice stays";
  EXPECT_EQ(machineRedraws, 1);
  EXPECT_EQ(screens->pickerCloses, 2) << "the picker closes in every case";
  EXPECT_EQ(officeRedraws, 0) << "a machine choice is not the office's";

  // A row cleared by scrolling ignores a late tap.
  lampRow->OnDespawnedDrawItem();
  lampRow->OnButton_SelectExchangeItem();
  EXPECT_EQ(screens->pickerCloses, 2);
}

TEST_F(ExchangeRowsTest, ARewardRowNamesItsItem) {
  std::vector<std::string> tooltips;
  struct TooltipFramework : QmUIDisplayNoFramework {
    std::vector<std::string>* shown;
    void ShowStringTooltip(const std::string& text, rt::Transform*) override { shown->push_back(text); }
  };
  auto framework = std::make_shared<TooltipFramework>();
  framework->shown = &tooltips;
  UIDisplayFrameworkSeam().Install(framework);
  MakeList<QmUILayoutExchangeRewardSlot>("ExchangeRewardSlot", 4);
  auto reward = std::make_shared<CDExchangeReward>();
  reward->SetItem(53, 4);
  auto record = std::make_shared<QmUILayoutExchangeRewardSlot::ItemSlotData>(reward);
  Show({record});
  auto* row = RowOf<QmUILayoutExchangeRewardSlot>(record);
  ASSERT_NE(row, nullptr);
  TapRow(row);
  EXPECT_EQ(tooltips, (std::vector<std::string>{"Badge"}));
  sv->ClearLayout(false);
  row->OnButton_Click();
  EXPECT_EQ(tooltips.size(), 1u) << "a cleared row names nothing";
}

}  // namespace
}  // namespace slots_test
