// The shop goods rows filled from their records and tapped: the offer widget drawn from the goods,
// the furniture model, the one-shot indicator, the tutorial gate, the four outcomes of a tap and
// the currency shop's purchase confirmation.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "context/field/qm_field_world.h"
#include "context/itemslot/cd_item_info.h"
#include "context/profile/cd_profile.h"
#include "context/shop/cd_shop.h"
#include "economy_rows_fixture.h"
#include "field/grid/constants.h"
#include "gamedata/pets_shops/cash_goods_info.h"
#include "gamedata/tables/ref_message_box.h"
#include "network/messages/shared_records.h"
#include "requests/qm_request_shop.h"
#include "ui_base/kit/displays/qm_ui_buff_info.h"
#include "ui_base/kit/displays/qm_ui_indicator_asks.h"
#include "ui_base/kit/displays/qm_ui_shop_slot.h"
#include "ui/slots/economy/qm_ui_layout_shop_cash_slot.h"
#include "ui/slots/economy/qm_ui_layout_shop_slot.h"
#include "ui/slots/ports/qm_slot_buy_condition_port.h"
#include "context/condition/cd_open_condition_ask.h"
#include "context/itemslot/cd_item_info.h"
#include "src/util_support.h"

namespace slots_test {
namespace {

// 21 a chair (furniture), 22 a floor skin, 23 an apple, 24 a gem locked behind level 5, 25 a gem
// limited to 3, 26 a gem sold for real money, 27 a ring priced 10 cash (20 % off: 8).
const char* kShopRows = R"(
INSERT INTO PriceType (Value, Name_Kor, Name_Eng, Name_Jpn) VALUES (0, 'Gold', 'Gold', 'Gold'),
  (1, 'Gems', 'Gems', 'Gems'), (98, 'Money', 'Money', 'Money');
INSERT INTO OpenData (OpenDataId, OpenType) VALUES (5, 1);
INSERT INTO ItemData (ItemId, ItemType, PlaceType, PlaceSkinType, IconId, AtlasType, BuyPriceType, BuyPriceValue,
  IsLimit, LimitCntLevel, LimitCnt, OpenDataId, OpenValue, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (21, 2, 0, 0, 'chair', 1, 0, 100, 0, NULL, NULL, NULL, NULL, 'Chair', 'Chair', 'Chair'),
  (22, 2, 1, 1, 'white', 1, 0, 100, 0, NULL, NULL, NULL, NULL, 'Floor', 'Floor', 'Floor'),
  (23, 0, 0, 0, 'apple', 1, 0, 10, 0, NULL, NULL, NULL, NULL, 'Apple', 'Apple', 'Apple'),
  (24, 0, 0, 0, 'gem', 1, 0, 10, 0, NULL, NULL, '5', '5', 'Locked', 'Locked', 'Locked'),
  (25, 0, 0, 0, 'gem', 1, 0, 10, 1, '1', '3', NULL, NULL, 'Limited', 'Limited', 'Limited'),
  (26, 0, 0, 0, 'gem', 1, 98, 1, 0, NULL, NULL, NULL, NULL, 'Store', 'Store', 'Store'),
  (27, 0, 0, 0, 'coin', 1, 1, 10, 0, NULL, NULL, NULL, NULL, 'Ring', 'Ring', 'Ring');
UPDATE ItemData SET Desc_Kor = 'Rings to wear', Desc_Eng = 'Rings to wear', Desc_Jpn = 'Rings to wear' WHERE ItemId = 27;
INSERT INTO ShopGoods (ShopID, ItemId, ItemValue, BuyMethodType) VALUES (1, 21, 1, 0), (2, 22, 1, 0), (3, 23, 2, 1),
  (4, 24, 1, 1), (5, 25, 4, 1), (6, 23, 1, 2), (7, 27, 3, 1);
INSERT INTO CashGoodsInfo (CashId, ItemId) VALUES (1, 26), (2, 27);
INSERT INTO ValueFormatType (Value, ValueFormat_Kor, ValueFormat_Eng, ValueFormat_Jpn) VALUES (2, '{0}%', '{0}%', '{0}%');
INSERT INTO BuffDesc (Value, Desc_Kor, Desc_Eng, Desc_Jpn, ToolTipDesc_Kor, ToolTipDesc_Eng, ToolTipDesc_Jpn, ValueInDesc,
  ValueFormat, BuffIconAtlasType, BuffIconSpriteName) VALUES (1, 'Farm exp', 'Farm exp', 'Farm exp', 'Exp tip', 'Exp tip',
  'Exp tip', 0, 2, 1, 'gem');
INSERT INTO ItemData (ItemId, ItemType, UseType, UseAloneType, IconId, AtlasType, BuyPriceType, BuyPriceValue, BuffDesc,
  BuffDescValue, Name_Kor, Name_Eng, Name_Jpn) VALUES (28, 1, 0, 2, 'gem', 1, 0, 10, '1', '15', 'Ampoule', 'Ampoule', 'Ampoule'),
  (29, 1, 0, 6, 'coin', 1, 0, 10, NULL, NULL, 'Perfume', 'Perfume', 'Perfume');
INSERT INTO ShopGoods (ShopID, ItemId, ItemValue, BuyMethodType) VALUES (8, 28, 1, 1), (9, 29, 1, 1);
)";

// The character layer's handler as a recorder that pooled copies of the template carry.
class CopiedHandler : public rt::Cloneable<CopiedHandler, kit_test::FakeObjectHandler> {};

// The windows the rows open, as one record of the calls.
struct RecordingNeighbours {
  // One recorder collects the calls of all the fakes below. The fakes hold it by raw pointer, so
  // it has to outlive whatever can still call them.
  std::vector<std::string> calls;
  std::vector<Ref_OpenTooltipType> tooltips;
  std::vector<QmUIItemInfoRequest> itemInfos;
};
// The placement purchases, as the shop window hears them through its records.
void RecordPlacing(RecordingNeighbours* r, const DBC_ShopGoods* goods, Goods_BuyPlaceType place) {
  // Furniture goods 1 bought with place 0 is written as "Circle:1:0:first". Null goods are written
  // with id 0, so such a call shows up as a wrong entry and does not crash.
  r->calls.push_back("Circle:" + std::to_string(goods ? goods->ShopID() : 0) + ":" +
                     std::to_string(static_cast<int>(place)) + ":first");
}
// The item info and open-condition asks of the rows, as their contexts tell them.
struct RecordingItemAsks {
  // Both connections end together with this struct. Their callbacks use the raw recorder pointer,
  // so the struct must go before the recorder does.
  rt::ScopedConnection item, condition;
  void Listen(RecordingNeighbours* r) {
    item = CDItemInfo::ShowAsk().OnAsked().Connect([r](const QmUIItemInfoRequest& request) { r->itemInfos.push_back(request); });
    condition = CDOpenConditionAsk::Get()->OnAsked().Connect([r](const QmOpenConditionAsk& ask) {
      // An ask without conditions is not recorded, so an entry in tooltips also proves that the
      // conditions were handed over.
      if (ask.conditions) r->tooltips.push_back(Ref_OpenTooltipType::OPENCONDITION);
    });
  }
};
// The buy-condition tooltip is reached through an installed port and not through a signal like the
// two asks above. It writes into the same tooltips vector, so one comparison shows which of the
// two kinds appeared and that the other did not.
struct RecordingBuyCondition : IQmSlotBuyConditionTooltip {
  RecordingNeighbours* r;
  explicit RecordingBuyCondition(RecordingNeighbours* rec) : r(rec) {}
  void ShowBuyCondition(rt::Vector3, const std::shared_ptr<CDUIOpenConditionRoot>& conditions) override {
    if (conditions) r->tooltips.push_back(Ref_OpenTooltipType::BUYCONDITION);
  }
};

// The real-money offers as the shown currency shop hears them.
struct RecordingShopWindows {
  std::vector<int32_t> realMoneyOffers;
  // The callback captures this, so the object must stay where it was created; the fixture holds it
  // by shared_ptr. The vector is declared first, so it exists before the connection is made and is
  // destroyed only after the connection has ended.
  rt::ScopedConnection offers =
      QmUILayoutShopCashSlot::OnRealMoneyOffer().Connect([this](int32_t itemId) { realMoneyOffers.push_back(itemId); });
};

// A field world that says whether the player is inside a room.
struct RoomWorld : QmNoFieldWorld {
  // The flag is read at each call, so a case can change it after the world has been installed.
  bool inRoom = false;
  bool InRoom() const override { return inRoom; }
};

class ShopRowsTest : public EconomyRowsTest {
 protected:
  // The statement that creates the CashGoodsInfo table is put in front of kShopRows because the
  // rows insert into that table. The recorders are connected before any list is made, so no call
  // of a row is missed.
  ShopRowsTest() {
    OpenFixture(DBC_CreateTableSql(DBC_CashGoodsInfo::TableInfo()) + kShopRows);
    itemAsks.Listen(neighbours.get());
    SlotBuyConditionTooltipSeam().Install(std::make_shared<RecordingBuyCondition>(neighbours.get()));
    FieldWorldSeam().Install(world);
    UiPresenterSeam().Install(screen);
    SetGold(1000);
  }
  // The tutorial flag is static and would otherwise stay on for the tests that follow. Resetting
  // it in the destructor also works when the test ended at a failed ASSERT.
  ~ShopRowsTest() override { Constants::IsStartTutorial = false; }

  // Cash defaults to 0, so a test that names only gold cannot pay a cash price by accident. The
  // cash is given as cashFree, the part that Cash_Free() reads back.
  void SetGold(int64_t gold, int32_t cash = 0) {
    UserMoney money;
    money.gold = gold;
    money.cashFree = cash;
    User().Profile->SetByDB(&money);
  }
  // The id must be one of kShopRows, as the goods are used without a null check. The placement
  // callback keeps only a raw pointer to the recorder, so the record must not be tapped once the
  // fixture is gone.
  std::shared_ptr<QmUILayoutShopSlot::ItemSlotData> Goods(int32_t goodsId) {
    const DBC_ShopGoods* goods = DBC_ShopGoods::GetData(goodsId, false);
    auto record = std::make_shared<QmUILayoutShopSlot::ItemSlotData>(DBC_ItemData::GetData(goods->ItemId(), false), goods);
    record->OnPlaceInEdit = [r = neighbours.get()](const DBC_ShopGoods* g, Goods_BuyPlaceType place) { RecordPlacing(r, g, place); };
    return record;
  }
  // The list is not cleared here. A test that refills the pooled row calls sv->ClearLayout(false)
  // first, which gives the old row back to the pool.
  QmUILayoutShopSlot* ShowOne(const std::shared_ptr<QmUILayoutShopSlot::ItemSlotData>& record) {
    Show({record});
    return RowOf<QmUILayoutShopSlot>(record);
  }

  std::shared_ptr<RecordingNeighbours> neighbours = std::make_shared<RecordingNeighbours>();
  std::shared_ptr<RecordingShopWindows> shopWindows = std::make_shared<RecordingShopWindows>();
  // This stands after neighbours on purpose of order: members are destroyed in reverse, so the
  // connections end while the recorder they write to still exists.
  RecordingItemAsks itemAsks;
  std::shared_ptr<RoomWorld> world = std::make_shared<RoomWorld>();
  std::shared_ptr<util_test::RecordingPresenter> screen = std::make_shared<util_test::RecordingPresenter>();
  // A shorthand for the recorder's own vector, so clearing it clears the recorder. It is bound
  // once, when the fixture is built, and would go on naming the old vector if neighbours were
  // pointed elsewhere.
  std::vector<QmUIItemInfoRequest>& itemInfos = neighbours->itemInfos;
};


TEST_F(ShopRowsTest, ARowDrawsItsOwnRecordAndAReusedRowKeepsNothingOfTheLast) {
  MakeList<QmUILayoutShopSlot>("ShopSlot", 1);
  // The template's row gets a model handler before the pool copies it.
  auto* prefab = static_cast<QmUILayoutShopSlot*>(RowTemplate());
  auto* handler = prefab->GetGameObject()->AddComponent<CopiedHandler>();
  // The template's field points at the template's handler. Each pooled copy must end up with a
  // field that points at its own, which the cast and the comparison below check.
  prefab->m_ObjectHandler = handler;

  auto chair = Goods(1);
  QmUILayoutShopSlot* row = ShowOne(chair);
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->m_ShopSlotInfo.Get(), nullptr);
  EXPECT_EQ(row->m_ShopSlotInfo->ItemData(), chair->m_ItemData);
  EXPECT_EQ(row->m_ShopSlotInfo->m_NameLabel->text(), "Chair");
  auto* copy = dynamic_cast<CopiedHandler*>(row->m_ObjectHandler.Get());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, handler) << "each pooled row has its own handler";
  // The 21 is the chair's ItemId, not its goods id, which is 1.
  EXPECT_EQ(copy->fieldObject, 21) << "furniture is shown as its field object";
  EXPECT_EQ(copy->clip, list) << "clipped by the list";

  // The same pooled row refilled for an apple: no model left, the apple drawn.
  sv->ClearLayout(false);
  auto apple = Goods(3);
  QmUILayoutShopSlot* again = ShowOne(apple);
  ASSERT_EQ(again, row) << "the pool hands the same row out again";
  // copy still points at the handler of the reused row, so this shows that the chair's model was
  // let go when the apple was filled in.
  EXPECT_FALSE(copy->hasCopy);
  EXPECT_EQ(row->m_ShopSlotInfo->m_NameLabel->text(), "Apple");

  // A record of another type draws nothing new.
  struct OtherRecord : QmUILayoutShopSlot::ItemSlotData {
    using ItemSlotData::ItemSlotData;
  };
  sv->ClearLayout(false);
  // The record carries the chair's data on purpose: had the row accepted it, the name would now be
  // "Chair" and no longer "Apple". Deriving from the known record type is not enough to be
  // accepted.
  auto other = std::make_shared<OtherRecord>(chair->m_ItemData, chair->m_ShopGoodsData);
  Show({other});
  QmUILayoutShopSlot* foreign = RowOf<QmUILayoutShopSlot>(other);
  ASSERT_NE(foreign, nullptr);
  EXPECT_EQ(foreign->m_ShopSlotInfo->m_NameLabel->text(), "Apple");
  EXPECT_FALSE(copy->hasCopy);
  // The tap is refused as well. With an accepted chair record it would have left a "Circle" entry
  // in calls.
  TapRow(foreign);
  EXPECT_TRUE(itemInfos.empty());
  EXPECT_TRUE(neighbours->calls.empty());
}

TEST_F(ShopRowsTest, AOneShotIndicatorShowsOnTheFirstFillOnlyAndGatesTheTutorialTap) {
  MakeList<QmUILayoutShopSlot>("ShopSlot", 1);
  // The counters are declared before the connections that refer to them, so the connections end
  // first. They count the asks sent by the rows; no real indicator is drawn.
  int spawned = 0, despawned = 0;
  rt::ScopedConnection spawns = QmUIIndicatorAsks::OnSpawn().Connect([&](rt::ui::UIWidget*, int32_t, const void*) { ++spawned; });
  rt::ScopedConnection despawns = QmUIIndicatorAsks::OnDespawn().Connect([&](rt::ui::UIWidget*) { ++despawned; });
  Constants::IsStartTutorial = true;

  // Goods 3 opens the item information on a normal tap, so an empty itemInfos can only be the work
  // of the tutorial gate.
  auto plain = Goods(3);
  QmUILayoutShopSlot* row = ShowOne(plain);
  ASSERT_NE(row, nullptr);
  TapRow(row);
  EXPECT_TRUE(itemInfos.empty()) << "in the tutorial a row without its indicator ignores the tap";

  auto focused = Goods(3);
  // The option sits on the record and not on the row, and it is set before the row is filled,
  // since the fill is what reads it.
  focused->m_IndicatorOption = eQmIndicatorOption::Normal | eQmIndicatorOption::DespawnByTouch;
  sv->ClearLayout(false);
  row = ShowOne(focused);
  EXPECT_EQ(spawned, 1);
  EXPECT_TRUE(row->isShowIndicator);
  // The used-up option is written back to the record. That is why showing the same record again
  // further down spawns nothing, even though the row was emptied in between.
  EXPECT_EQ(focused->m_IndicatorOption, eQmIndicatorOption::None) << "a one-shot option is used up";
  TapRow(row);
  ASSERT_EQ(itemInfos.size(), 1u) << "the row with the indicator acts as outside the tutorial";

  // Scrolled away and back: no indicator again.
  sv->ClearLayout(false);
  // Clearing the list must also reset the row's flag, or the pooled row would let taps through for
  // the next record it shows.
  EXPECT_FALSE(row->isShowIndicator);
  row = ShowOne(focused);
  EXPECT_EQ(spawned, 1);
  EXPECT_FALSE(row->isShowIndicator);
  // Only a lower bound is checked: a row may ask for a despawn even when it has nothing to remove.
  EXPECT_GE(despawned, 2);
}

TEST_F(ShopRowsTest, ATapEndsInOneOfFourOutcomes) {
  MakeList<QmUILayoutShopSlot>("ShopSlot", 1);
  // Each case lists everything a tap may leave behind, so an outcome that comes on top of the
  // expected one fails as well.
  struct Case {
    const char* name;
    int32_t goods;
    bool inRoom;
    std::vector<Ref_OpenTooltipType> tooltips;
    std::vector<std::string> calls;
    int itemInfoGoods;  // 0: no item information window
    int32_t boxes;
  };
  // Goods 4 costs 10 against 1000 gold, so only its open condition stops it. Goods 5 gives 4
  // pieces against a limit of 3. Goods 1 and 2 share buy method 0, yet the chair goes to placement
  // and the floor skin to the item information. Goods 6 is the same apple as goods 3 with another
  // buy method, and its tap leaves nothing at all.
  const Case cases[] = {
      {"locked though affordable", 4, false, {Ref_OpenTooltipType::OPENCONDITION}, {}, 0, 0},
      {"open, over its limit", 5, false, {Ref_OpenTooltipType::BUYCONDITION}, {}, 0, 0},
      {"furniture in edit mode", 1, false, {}, {"Circle:1:0:first"}, 0, 0},
      {"furniture inside a room", 1, true, {}, {}, 0, 1},
      {"a floor skin in edit mode", 2, false, {}, {}, 2, 0},
      {"into the inventory", 3, false, {}, {}, 3, 0},
      {"another buy method", 6, false, {}, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    neighbours->calls.clear();
    neighbours->tooltips.clear();
    itemInfos.clear();
    screen->boxes.clear();
    // The place is kept on a shared object that outlives the case. With -1 put in first, the value
    // checked below must have been written by this tap.
    CDItemInfo::Get()->CurrentBuyPlaceType = -1;
    world->inRoom = c.inRoom;
    sv->ClearLayout(false);
    QmUILayoutShopSlot* row = ShowOne(Goods(c.goods));
    TapRow(row);
    EXPECT_EQ(neighbours->tooltips, c.tooltips);
    EXPECT_EQ(neighbours->calls, c.calls);
    EXPECT_EQ(static_cast<int32_t>(screen->boxes.size()), c.boxes);
    if (c.boxes) {
      EXPECT_EQ(screen->boxes[0]->Spec().textId, 7311);
    }
    // The size is asserted and not just expected, because the lines below read the first element.
    ASSERT_EQ(itemInfos.size(), c.itemInfoGoods ? 1u : 0u);
    if (c.itemInfoGoods) {
      // The request is compared with the table and not with fixed numbers: for goods 3 that means
      // goods id 3, item 23 and a count of 2.
      const DBC_ShopGoods* goods = DBC_ShopGoods::GetData(c.itemInfoGoods, false);
      EXPECT_EQ(itemInfos[0].GoodsId, goods->ShopID());
      EXPECT_EQ(itemInfos[0].Item_ID, goods->ItemId());
      EXPECT_EQ(itemInfos[0].Item_Count, goods->ItemValue());
      EXPECT_TRUE(itemInfos[0].showSellButton && itemInfos[0].showUseButton && !itemInfos[0].showFoodButton);
      EXPECT_EQ(CDItemInfo::Get()->CurrentBuyPlaceType, static_cast<int32_t>(Goods_BuyPlaceType::NormalShop_Inven));
    }
  }
  // A placement purchase the wallet cannot pay stops at its not-enough box.
  world->inRoom = false;
  SetGold(99);
  neighbours->calls.clear();
  screen->boxes.clear();
  sv->ClearLayout(false);
  TapRow(ShowOne(Goods(1)));
  EXPECT_TRUE(neighbours->calls.empty());
  ASSERT_EQ(screen->boxes.size(), 1u);
  EXPECT_EQ(screen->boxes[0]->Spec().textId, static_cast<int32_t>(Ref_MessageBox::NotEnough_Gold));
}

TEST_F(ShopRowsTest, TheCurrencyShopConfirmsTheDiscountedTotalOrShowsTheNotEnoughBox) {
  MakeList<QmUILayoutShopCashSlot>("ShopCashSlot", 1);
  // The discount is keyed by item id and not by goods id: 27 is the ring, which goods 7 sells.
  CDShop::Get()->SetDisCountInfos({{27, 20}});
  struct Case {
    int32_t cash;
    int32_t box;
    std::vector<std::string> inserts;
  };
  // Three rings at 10 less 20 %: 8 each, 24 in all.
  for (const Case& c : {Case{24, static_cast<int32_t>(Ref_MessageBox::Cash_Pay_Ask), {"24", "Gems"}},
                        Case{23, static_cast<int32_t>(Ref_MessageBox::NotEnough_Cash), {}}}) {
    SCOPED_TRACE(c.cash);
    // Gold is set to 0, so the result depends on cash alone.
    SetGold(0, c.cash);
    screen->boxes.clear();
    sv->ClearLayout(false);
    auto record = std::make_shared<QmUILayoutShopCashSlot::ItemSlotData>(DBC_ShopGoods::GetData(7, false));
    Show({record});
    auto* row = RowOf<QmUILayoutShopCashSlot>(record);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_ShopSlotInfo->m_NameLabel->text(), "Ring");
    // What the offer holds is written under its picture: a currency bought blind is no offer.
    rt::ui::UILabel* desc = row->m_ShopSlotInfo->m_DescLabel.Get();
    ASSERT_NE(desc, nullptr);
    EXPECT_TRUE(desc->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(desc->text(), "Rings to wear");
    TapRow(row);
    ASSERT_EQ(screen->boxes.size(), 1u);
    EXPECT_EQ(screen->boxes[0]->Spec().textId, c.box);
    if (!c.inserts.empty()) {
      EXPECT_EQ(screen->boxes[0]->Spec().inserts, c.inserts);
    }
  }
  // 23 is what the last case put in. A tap only opens a box, and since no box is answered here,
  // nothing may be spent.
  EXPECT_EQ(User().Profile->Cash_Free(), 23) << "the row changes no wallet";

  // Real money goes to the window; a cash-goods row in a game currency has no goods to buy and
  // buys nothing.
  SetGold(0, 100);
  screen->boxes.clear();
  // These records are built from CashGoodsInfo and not from ShopGoods as above. Entry 1 leads to
  // item 26, priced in real money, and entry 2 to the ring, priced in gems.
  auto store = std::make_shared<QmUILayoutShopCashSlot::ItemSlotData>(DBC_CashGoodsInfo::GetData(1, false));
  auto ring = std::make_shared<QmUILayoutShopCashSlot::ItemSlotData>(DBC_CashGoodsInfo::GetData(2, false));
  sv->ClearLayout(false);
  Show({store, ring});
  TapRow(RowOf<QmUILayoutShopCashSlot>(store));
  TapRow(RowOf<QmUILayoutShopCashSlot>(ring));
  // The signal carries the item id 26, not the CashId 1. The single entry also shows that the
  // ring's tap raised no offer.
  EXPECT_EQ(shopWindows->realMoneyOffers, (std::vector<int32_t>{26}));
  EXPECT_TRUE(screen->boxes.empty());
}

TEST_F(ShopRowsTest, AnAmpouleRowShowsItsKindAndFirstBuffAndAReusedOneKeepsNeither) {
  MakeList<QmUILayoutShopAmpouleSlot>("ShopAmpouleSlot", 1);
  struct Case {
    int32_t goods;
    bool ampoule, perfume, buff;
  };
  QmUILayoutShopAmpouleSlot* first = nullptr;
  // The order matters. The ampoule comes first with its background and buff, so anything it left
  // on the pooled row would show in the perfume case, and anything the perfume left would show on
  // the plain apple.
  for (const Case& c : {Case{8, true, false, true}, Case{9, false, true, false}, Case{3, false, false, false}}) {
    SCOPED_TRACE(c.goods);
    sv->ClearLayout(false);
    // The ampoule list takes the same record type as the ordinary goods list, so Goods serves here
    // too.
    auto record = Goods(c.goods);
    Show({record});
    auto* row = RowOf<QmUILayoutShopAmpouleSlot>(record);
    ASSERT_NE(row, nullptr);
    // The row of the first case is kept only for comparison. If the pool handed out a new row, the
    // checks for leftovers would prove nothing.
    if (!first) first = row;
    EXPECT_EQ(row, first) << "one pooled row serves every case";
    EXPECT_EQ(Shown(row->m_AmpouleBg.Get()), c.ampoule);
    EXPECT_EQ(Shown(row->m_PerfumeBg.Get()), c.perfume);
    EXPECT_EQ(Shown(row->m_BuffInfo.Get()), c.buff);
    // The buff's labels are read only where a buff is expected; the other two cases have just its
    // visibility checked. One written label, name or value, is enough to pass.
    if (c.buff) {
      EXPECT_FALSE(row->m_BuffInfo->m_BuffName->text().empty() && row->m_BuffInfo->m_BuffValue->text().empty())
          << "the first buff is written";
    }
  }
}

}  // namespace
}  // namespace slots_test
