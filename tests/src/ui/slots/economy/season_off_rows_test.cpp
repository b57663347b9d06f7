// The season-off rows: the set banner by its item kind (the placeholder banner when the atlas has
// none), a set item's price at the set's rate cut toward zero, and a toggle that flips the record,
// tells the window and follows select-all.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "context/shop/cd_shop.h"
#include "economy_rows_fixture.h"
#include "gamedata/pets_shops/season_shop_set_item.h"
#include "network/messages/shop_messages.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/slots/economy/qm_ui_layout_season_off_slots.h"

namespace slots_test {
namespace {

// Checks the two season-off rows through what they draw and what they announce. A banner row is
// filled from a set built in memory, an item row from the two SeasonShopSetItem rows inserted here
// and the ItemData prices behind them. Taps and toggles leave the rows through static signals,
// which SeasonWindow turns into a list of strings, so a test can compare both the content and the
// order of what was sent. The toggle state lives in the record and is drawn again whenever a row
// is refilled.
const char* kSeasonRows = R"(
INSERT INTO ItemData (ItemId, ItemType, IconId, AtlasType, BuyPriceValue, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (61, 0, 'gem', 1, 99, 'Gem', 'Gem', 'Gem'), (62, 0, 'coin', 1, 155, 'Coin', 'Coin', 'Coin');
INSERT INTO SeasonShopSetItem (SetItemIndex, SeasonSetId, ItemId) VALUES (1, 5, 61), (2, 5, 62);
)";

// What the season-off rows tell the shop and the season-off window, as the shown windows hear it.
struct SeasonWindow {
  // Declared before the connections so that it is destroyed after them, and no handler can push
  // into a vector that is gone.
  std::vector<std::string> calls;
  // The signal belongs to the row class and not to one row, so a single connection hears them all.
  // The handlers capture this, so the object must not be copied or moved; the fixture holds it by
  // pointer.
  rt::ScopedConnection shown = QmUILayoutShopSeasonOffMainSlot::OnSetTapped().Connect(
      [this](const std::shared_ptr<SeasonOffShopInfo>& set) { calls.push_back("Show:" + std::to_string(set->SeasonSetId())); });
  rt::ScopedConnection toggled = QmUILayoutShopSeasonOffItemSlot::OnItemToggled().Connect(
      [this](bool selected, int32_t index, int32_t full, int32_t current) {
        // For example "On:1:99:67": set item 1 chosen, full price 99, price at the set's rate 67.
        calls.push_back(std::string(selected ? "On:" : "Off:") + std::to_string(index) + ":" + std::to_string(full) +
                        ":" + std::to_string(current));
      });
};

class SeasonOffRowsTest : public EconomyRowsTest {
 protected:
  SeasonOffRowsTest() {
    OpenFixture(DBC_CreateTableSql(DBC_SeasonShopSetItem::TableInfo()) + kSeasonRows);
  }
  // The set id is fixed at 5, which is why each banner tap reads "Show:5"; only the kind and the
  // rate vary.
  static std::shared_ptr<SeasonOffShopInfo> Set(int32_t kind, int32_t sale) {
    auto record = std::make_shared<SeasonShopSet>();
    record->seasonSetId = 5;
    record->setItemType = kind;
    record->saleRate = sale;
    return std::make_shared<SeasonOffShopInfo>(record, nullptr);
  }
  std::shared_ptr<SeasonWindow> window = std::make_shared<SeasonWindow>();
};

TEST_F(SeasonOffRowsTest, ABannerShowsThePictureOfItsItemKind) {
  MakeList<QmUILayoutShopSeasonOffMainSlot>("ShopSeasonOffMainSlot", 1);
  using Record = QmUILayoutShopSeasonOffMainSlot::ItemSlotData;
  struct Case {
    int32_t kind;
    bool furniture, avatar;
  };
  // Kind 2 shows the furniture widget, kind 1 the avatar widget, and kind 0 must hide both,
  // whatever the pooled row showed before.
  for (const Case& c : {Case{2, true, false}, Case{1, false, true}, Case{0, false, false}}) {
    SCOPED_TRACE(c.kind);
    sv->ClearLayout(false);
    auto record = std::make_shared<Record>(Set(c.kind, 30));
    Show({record});
    auto* row = RowOf<QmUILayoutShopSeasonOffMainSlot>(record);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Shown(row->m_FurnitureWidget.Get()), c.furniture);
    EXPECT_EQ(Shown(row->m_AvatarWidget.Get()), c.avatar);
    if (c.furniture) {
      EXPECT_EQ(row->m_FurnitureIconSprite->spriteName(), "dummyBanner") << "the atlas has no such banner";
    }
    EXPECT_EQ(row->m_SaleValueLabel->text(), "30%");
    TapRow(row);
  }
  EXPECT_EQ(window->calls, (std::vector<std::string>{"Show:5", "Show:5", "Show:5"}));
}

TEST_F(SeasonOffRowsTest, ASetItemIsPricedAtTheSetsRateAndItsToggleFollowsTheChoice) {
  using Record = QmUILayoutShopSeasonOffItemSlot::ItemSlotData;
  struct Price {
    int32_t setItem, rate, want;
  };
  // It is the discount that is cut, not the final price: 33% of 99 is 32.67, cut to 32, which
  // leaves 67, and 30% of 155 is 46.5, cut to 46, which leaves 109. Cutting the price itself would
  // give 66 and 108.
  for (const Price& p : {Price{1, 33, 67}, Price{1, 0, 99}, Price{2, 30, 109}}) {
    SCOPED_TRACE(p.want);
    EXPECT_EQ(Record(DBC_SeasonShopSetItem::GetData(p.setItem, false), p.rate).CurrentPrice, p.want);
  }
  MakeList<QmUILayoutShopSeasonOffItemSlot>("ShopSeasonOffItemSlot", 2);
  auto gem = std::make_shared<Record>(DBC_SeasonShopSetItem::GetData(1, false), 33);
  auto coin = std::make_shared<Record>(DBC_SeasonShopSetItem::GetData(2, false), 30);
  Show({gem, coin});
  auto* gemRow = RowOf<QmUILayoutShopSeasonOffItemSlot>(gem);
  ASSERT_NE(gemRow, nullptr);
  EXPECT_EQ(gemRow->m_PriceLabel->text(), "67");
  EXPECT_FALSE(gemRow->m_SelectToggle->value());
  // The message is sent by name, and one call must change both the record and the drawn toggle.
  gemRow->OnMessage("OnToggleSeasonOffItem", {});
  EXPECT_TRUE(gem->IsToggle);
  EXPECT_TRUE(gemRow->m_SelectToggle->value());
  gemRow->OnMessage("OnToggleSeasonOffItem", {});
  // One entry for each flip. The first number is SetItemIndex 1, not the gem's ItemId 61.
  EXPECT_EQ(window->calls, (std::vector<std::string>{"On:1:99:67", "Off:1:99:67"}));

  // Select-all moves the toggles only; refilled rows show their records' choice again.
  auto* coinRow = RowOf<QmUILayoutShopSeasonOffItemSlot>(coin);
  coinRow->OnToggleSelectAll(true);
  EXPECT_TRUE(coinRow->m_SelectToggle->value());
  EXPECT_FALSE(coin->IsToggle);
  // Set on the record alone, so a toggle that is on after the refill has read it from there.
  coin->IsToggle = true;
  sv->ClearLayout(false);
  Show({gem, coin});
  // The rows are looked up again by record, since a refill may hand a pooled row to a different
  // record.
  EXPECT_TRUE(RowOf<QmUILayoutShopSeasonOffItemSlot>(coin)->m_SelectToggle->value());
  EXPECT_FALSE(RowOf<QmUILayoutShopSeasonOffItemSlot>(gem)->m_SelectToggle->value());
}

}  // namespace
}  // namespace slots_test
