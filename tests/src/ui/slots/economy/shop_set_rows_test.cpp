// The set-buy window's item rows: the bonus count badge, the buy button's state, the purchase
// confirmation of one set item with its analytics record, and a sale that ended while the box was
// open buying nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "context/profile/cd_profile.h"
#include "context/shop/cd_shop.h"
#include "economy_rows_fixture.h"
#include "gamedata/tables/ref_message_box.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/shared_records.h"
#include "network/messages/shop_messages.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/widgets/ui_label.h"
#include "src/util_support.h"
#include "ui_base/kit/displays/qm_ui_shop_slot.h"
#include "ui/slots/economy/qm_ui_layout_shop_set_buy_slots.h"
#include "ui/slots/economy/qm_ui_layout_shop_set_main_slot.h"

namespace slots_test {
namespace {

// Set 10: a chair (50 gold) and three gems as its bonus; a ring limited to one, owned once.
const char* kSetRows = R"(
INSERT INTO PriceType (Value, Name_Kor, Name_Eng, Name_Jpn) VALUES (0, 'Gold', 'Gold', 'Gold');
INSERT INTO ItemData (ItemId, ItemType, IconId, AtlasType, BuyPriceType, BuyPriceValue, IsLimit, LimitCntLevel,
  LimitCnt, Name_Kor, Name_Eng, Name_Jpn) VALUES (21, 0, 'chair', 1, 0, 50, 0, NULL, NULL, 'Chair', 'Chair', 'Chair'),
  (22, 0, 'gem', 1, 0, 10, 0, NULL, NULL, 'Gem', 'Gem', 'Gem'), (23, 0, 'coin', 1, 0, 10, 1, '1', '0', 'Ring', 'Ring', 'Ring');
)";

// The set window as its buy rows ask it whether the set is still on sale.
struct SetWindow {
  std::vector<bool> available;  // answers in turn; true once they run out
  int asked = 0;
  bool IsAvailableSetGoods() {
    // The index is tested before it is raised, so {true, false} answers true to the first call,
    // false to the second and true to each call after that. An empty list leaves the set on sale
    // throughout.
    const bool answer = asked < static_cast<int>(available.size()) ? available[static_cast<size_t>(asked)] : true;
    ++asked;
    return answer;
  }
  // A buy row's record as the window fills it.
  std::shared_ptr<QmUILayoutShopSetBuySlot::ItemSlotData> Row(std::shared_ptr<UserShopSetItem> item) {
    auto row = std::make_shared<QmUILayoutShopSetBuySlot::ItemSlotData>(std::move(item));
    // The closure keeps a bare pointer to this window, so the window must live as long as a record
    // may still ask it. The fixture holds it in a shared pointer for that reason.
    row->isSetOnSale = [this] { return IsAvailableSetGoods(); };
    return row;
  }
};

// Puts the item in set 10, the set the fixture registers. The index and the item id are separate
// numbers: SetItem(3, 21, 2) is two chairs, item 21, under index 3, and the purchase record lists
// the index.
std::shared_ptr<UserShopSetItem> SetItem(int32_t index, int32_t item, int32_t count) {
  auto setItem = std::make_shared<UserShopSetItem>();
  setItem->shopSetItemIndex = index;
  setItem->shopSetId = 10;
  setItem->itemId = item;
  setItem->itemValue = count;
  return setItem;
}

class ShopSetRowsTest : public EconomyRowsTest {
 protected:
  ShopSetRowsTest() {
    OpenFixture(kSetRows);
    auto set = std::make_shared<UserShopSetInfo>();
    set->shopSetId = 10;
    // The dictionary and the list share one object, so a lookup by id and a walk over the sets see
    // the same set.
    CDShop::Get()->shopSetInfoDict[10] = set;
    CDShop::Get()->shopSetInfos = std::vector<std::shared_ptr<UserShopSetInfo>>{set};
    // With the recording presenter installed, a message box lands in screen->boxes, where a test
    // can read its inserts and close it with an answer of its choice.
    UiPresenterSeam().Install(screen);
    UserMoney money;
    // Enough for every price in these tests, so a disabled button or a refused purchase cannot
    // come from a lack of gold.
    money.gold = 1000;
    User().Profile->SetByDB(&money);
  }
  std::shared_ptr<SetWindow> window = std::make_shared<SetWindow>();
  std::shared_ptr<util_test::RecordingPresenter> screen = std::make_shared<util_test::RecordingPresenter>();
};

TEST_F(ShopSetRowsTest, BonusRowsBadgeTheirCountAndABuyButtonFollowsTheOffer) {
  MakeList<QmUILayoutShopSetBonusSlot>("ShopSetBonusSlot", 2);
  using Bonus = QmUILayoutShopSetBonusSlot::ItemSlotData;
  // The two counts stand on either side of the badge's rule: 3 is written as "x3", while a single
  // item gets no badge at all.
  auto three = std::make_shared<Bonus>(SetItem(1, 22, 3));
  auto one = std::make_shared<Bonus>(SetItem(2, 21, 1));
  Show({three, one});
  auto* threeRow = RowOf<QmUILayoutShopSetBonusSlot>(three);
  ASSERT_NE(threeRow, nullptr);
  EXPECT_TRUE(Shown(threeRow->Widget_Badge_amount_info.Get()));
  EXPECT_EQ(threeRow->Widget_Badge_amount_info->text(), "x3");
  EXPECT_FALSE(Shown(RowOf<QmUILayoutShopSetBonusSlot>(one)->Widget_Badge_amount_info.Get()));

  // The bonus rows are cleared before the list is made again for another row class. Their row
  // pointers are not used past this point.
  sv->ClearLayout(true);
  MakeList<QmUILayoutShopSetBuySlot>("ShopSetBuySlot", 2);
  using Buy = QmUILayoutShopSetBuySlot::ItemSlotData;
  // These records are made without window->Row, so this test gives them no sale check. It only
  // reads the buttons and never presses one.
  auto chair = std::make_shared<Buy>(SetItem(3, 21, 1));
  auto ring = std::make_shared<Buy>(SetItem(4, 23, 1));
  Show({chair, ring});
  EXPECT_TRUE(RowOf<QmUILayoutShopSetBuySlot>(chair)->m_BuyButton->isEnabled());
  // Price is not the cause here: the ring costs 10 of the 1000 gold. What sets it apart is its
  // ItemData row, with IsLimit 1 where the chair has 0.
  EXPECT_FALSE(RowOf<QmUILayoutShopSetBuySlot>(ring)->m_BuyButton->isEnabled()) << "its limit is reached";
}

TEST_F(ShopSetRowsTest, ASetItemPurchaseIsConfirmedAndNothingIsBoughtOnceTheSaleEnded) {
  MakeList<QmUILayoutShopSetBuySlot>("ShopSetBuySlot", 2);
  auto chairs = window->Row(SetItem(3, 21, 2));
  Show({chairs});
  auto* row = RowOf<QmUILayoutShopSetBuySlot>(chairs);
  ASSERT_NE(row, nullptr);
  // The analytics component has to exist before Instance() is asked for it and before the row has
  // a purchase to record.
  rt::GameObject::Create("Analytics")->AddComponent<ZozazPlayManager>();
  ZozazPlayManager* analytics = ZozazPlayManager::Instance();
  ASSERT_NE(analytics, nullptr);

  // The sale ends while the box is open: the confirmation buys nothing and records nothing.
  window->available = {true, false};
  row->OnMessage("OnButton_ItemBuying", {});
  ASSERT_EQ(screen->boxes.size(), 1u);
  // The box names the price of the whole stack: two chairs at 50 gold make 100. The currency's
  // name comes from the PriceType row.
  EXPECT_EQ(screen->boxes[0]->Spec().inserts, (std::vector<std::string>{"100", "Gold"}));
  screen->boxes[0]->Close(QmMsgBoxAnswer::OkYes);
  EXPECT_EQ(window->asked, 2) << "the sale is tested again on the confirmation";
  EXPECT_FALSE(analytics->GetZozazDictionary<ZozazPlayManager::TPShopBuyInfo>(false));

  // Still on sale: the purchase of this item alone is recorded and queued.
  row->OnMessage("OnButton_ItemBuying", {});
  // back() picks the box of this second press. Both scripted answers are used up by now, asked
  // being 2, so the window reports the set on sale from here on and the purchase goes through.
  screen->boxes.back()->Close(QmMsgBoxAnswer::OkYes);
  const auto record = analytics->GetZozazDictionary<ZozazPlayManager::TPShopBuyInfo>(true);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->shopTabId, 104);
  EXPECT_EQ(record->setId, 10);
  EXPECT_EQ(record->totalPrice, 100);
  ASSERT_TRUE(record->setItemIndexList);
  // The list holds the set item's index 3, not the chair's item id 21.
  EXPECT_EQ(*record->setItemIndexList, (std::vector<int32_t>{3}));
  EXPECT_EQ(User().Profile->Gold(), 1000) << "the row pays nothing";
}

TEST_F(ShopSetRowsTest, ASetBannerShowsItsSaleAndOpensTheSetBuyWindow) {
  // The sets opened, as the shown shop hears them.
  struct OpenRecorder {
    // Declared before the connection, so it is built first and destroyed last, and the handler has
    // a vector to write to for as long as the connection exists.
    std::vector<int32_t> opened;
    rt::ScopedConnection listen =
        QmUILayoutShopSetMainSlot::OnSetTapped().Connect([this](int32_t id) { opened.push_back(id); });
  };
  // The handler captures the recorder's address, so the recorder is built in place on the heap and
  // must not be copied or moved.
  auto recorder = std::make_shared<OpenRecorder>();
  MakeList<QmUILayoutShopSetMainSlot>("ShopSetMainSlot", 1);
  using Record = QmUILayoutShopSetMainSlot::ItemSlotData;
  // One banner and what it must show. With rate 25 the price of 1000 falls to 1000 * 75 / 100 =
  // 750 and the old price appears beside it; with rate 0 the full price stands alone, with a
  // thousands separator.
  struct Case {
    int32_t rate;
    std::string price;
    bool struck;
    std::string sale;
  };
  for (const Case& c : {Case{25, "750", true, "25%"}, Case{0, "1,000", false, ""}}) {
    SCOPED_TRACE(c.rate);
    auto set = std::make_shared<UserShopSetInfo>();
    set->shopSetId = 10;
    // The same name in all three languages keeps the check independent of the language in use.
    set->name_Kor = set->name_Eng = set->name_Jpn = std::string("Picnic set");
    set->buyPriceType = 0;
    set->buyPriceValue = 1000;
    set->saleRate = c.rate;
    // Each round starts from an empty list, so the row found below belongs to this round's record.
    sv->ClearLayout(false);
    auto record = std::make_shared<Record>(set, DBC_ItemData::GetData(22, false));
    Show({record});
    auto* row = RowOf<QmUILayoutShopSetMainSlot>(record);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_ItemName->text(), "Picnic set");
    EXPECT_EQ(row->m_PriceValueLabel->text(), c.price);
    EXPECT_EQ(Shown(row->m_SalePriceValueLabel.Get()), c.struck);
    EXPECT_EQ(Shown(row->m_SaleIconSprite.Get()), c.rate > 0);
    // The old price and the rate are read only when the sale shows. The empty sale text of the
    // second case is therefore never compared.
    if (c.struck) {
      EXPECT_EQ(row->m_SalePriceValueLabel->text(), "1,000");
      EXPECT_EQ(row->m_SaleValueLabel->text(), c.sale);
    }
    EXPECT_TRUE(Shown(row->m_RewardWidget.Get())) << "the bonus item shows";
    TapRow(row);
  }
  // One tap in each of the two rounds, both on set 10, so the id arrives twice; a tap reported
  // twice would make the list longer.
  EXPECT_EQ(recorder->opened, (std::vector<int32_t>{10, 10}));
}

}  // namespace
}  // namespace slots_test
