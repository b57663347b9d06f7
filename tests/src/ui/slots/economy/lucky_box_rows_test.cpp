// The lucky-box rows: prices with and without a discount, free draws and their cool-down on the
// server clock, tickets in whole draws, the rate list's shares, the sold-out mark, and a box the
// row lets go of when it is cleared.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/user/cd_user.h"
#include "economy_rows_fixture.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/pets_shops/lb_goods.h"
#include "gamedata/tables/icon_tag_ui_link.h"
#include "runtime/base/clock.h"
#include "runtime/ui/widgets/ui_label.h"
#include "src/ui/windows/countdown_check.h"
#include "ui/slots/economy/qm_ui_layout_lb_result.h"
#include "ui/slots/economy/qm_ui_layout_lucky_box_prize_slots.h"
#include "ui/slots/economy/qm_ui_layout_lucky_box_slot.h"
#include "ui/slots/ports/qm_slot_lucky_box_port.h"

namespace slots_test {
namespace {

// Prizes of box 7: a chair, five gems (limited to 5 a day, rare), an apple.
const char* kBoxRows = R"(
INSERT INTO ItemData (ItemId, ItemType, IconId, AtlasType, MaxStack, UseSlot, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (21, 0, 'chair', 1, 1, 1, 'Chair', 'Chair', 'Chair'), (22, 0, 'gem', 1, 99, 1, 'Gem', 'Gem', 'Gem'),
  (23, 0, 'apple', 1, 1, 1, 'Apple', 'Apple', 'Apple');
INSERT INTO IconTagType (Value, ColorId, Name_Kor, Name_Eng, Name_Jpn) VALUES (1, 0, 'NEW', 'NEW', 'NEW'),
  (3, 0, 'HOT', 'HOT', 'HOT');
INSERT INTO LBGoods (LBRewardId, LBId, ItemId, ItemValue, LBItemGrade, LBItemRate, LBItemLimit) VALUES
  (1, 7, 21, 1, 0, 1, 0), (2, 7, 22, 5, 1, 3, 5), (3, 7, 23, 1, 2, 1, 0);
)";

// What the lucky-box manager and window hand their rows' records, scripted.
struct ScriptedBoxes {
  // The three lists hold ids, and the callbacks read them at the moment a row asks. A test may
  // therefore fill them after a record is made, as the focus test does with newBoxes.
  std::vector<int32_t> soldOut;
  std::vector<int32_t> newBoxes;
  std::vector<int32_t> shown;
  static bool Has(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
  // The callbacks keep a raw pointer to this object, so it has to outlive every row that may still
  // call them. The fixture owns it for the whole test.
  std::shared_ptr<QmUILayoutLuckyBoxSlot::ItemSlotData> Record(std::shared_ptr<QmLuckyBoxData> box) {
    auto record = std::make_shared<QmUILayoutLuckyBoxSlot::ItemSlotData>(std::move(box));
    record->isNew = [this](int32_t id) { return Has(newBoxes, id); };
    // Only the box's id is noted in place of opening a window, so a test can check which box was
    // asked for.
    record->showInfo = [this](const std::shared_ptr<QmLuckyBoxData>& data) { shown.push_back(data->LBId); };
    return record;
  }
  QmLuckyBoxSoldOut SoldOut() {
    return [this](int32_t id) { return Has(soldOut, id); };
  }
};

// Its members tie the rows to scripted answers and to a clock that moves only when a test moves
// it, so a countdown can be checked to the second.
class LuckyBoxRowsTest : public EconomyRowsTest {
 protected:
  // The create statements must come before kBoxRows, whose inserts need the tables. ItemData is
  // filled there but not created here, so it has to come from the base fixture.
  LuckyBoxRowsTest() {
    OpenFixture(DBC_CreateTableSql(DBC_LBGoods::TableInfo()) + DBC_CreateTableSql(DBC_IconTagType::TableInfo()) + kBoxRows);
  }
  // Every box has id 7, the one that newBoxes and shown are compared with. Prices, counts and
  // times keep the type's defaults until a test sets them.
  static std::shared_ptr<QmLuckyBoxData> Box(Type_LBBuyPriceType type) {
    auto box = std::make_shared<QmLuckyBoxData>();
    box->LBId = 7;
    box->title = "Star box";
    box->priceType = type;
    return box;
  }
  // The list is emptied first, so it holds just this box, and a new record is made on every call.
  // The pooled row may be the same one as before, so a pointer from an earlier call can already
  // show the later box.
  QmUILayoutLuckyBoxSlot* ShowBox(const std::shared_ptr<QmLuckyBoxData>& box) {
    sv->ClearLayout(false);
    auto record = boxes->Record(box);
    Show({record});
    return RowOf<QmUILayoutLuckyBoxSlot>(record);
  }
  static std::string Text(const rt::Ref<rt::ui::UILabel>& l) { return l ? l->text() : "<none>"; }

  std::shared_ptr<ScriptedBoxes> boxes = std::make_shared<ScriptedBoxes>();
  std::shared_ptr<rt::ManualClock> clock = std::make_shared<rt::ManualClock>(
      rt::DateTime(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc));
  // Declared after the clock because it is built from it. Members are destroyed in reverse order,
  // so this override ends before the fixture lets go of the clock.
  rt::ScopedClock scopedClock{clock};
};

TEST_F(LuckyBoxRowsTest, ABoxShowsItsPricesWithTheDiscountStruckThrough) {
  MakeList<QmUILayoutLuckyBoxSlot>("LuckyBoxSlot", 3);
  struct Case {
    bool discount;
    std::string one, ten, rate;
  };
  // The discounted prices are handed to the row ready-made: 1000 less 10% is 900, and 9000 less
  // 10% is 8100. Without a discount both sets of values are equal, so "1,000" is expected
  // whichever one the row reads.
  for (const Case& c : {Case{true, "900", "8,100", "10%"}, Case{false, "1,000", "9,000", ""}}) {
    SCOPED_TRACE(c.discount);
    auto box = Box(Type_LBBuyPriceType::GOLD);
    box->priceValue_1 = 1000;
    box->priceValue_10 = 9000;
    box->hasDiscount = c.discount;
    box->discountRate = c.discount ? 10 : 0;
    box->discountValue_1 = c.discount ? 900 : 1000;
    box->discountValue_10 = c.discount ? 8100 : 9000;
    QmUILayoutLuckyBoxSlot* row = ShowBox(box);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Text(row->m_arrayTitleLabel[0]), "Star box");
    EXPECT_TRUE(Shown(row->m_Price01_RootObj.Get()));
    EXPECT_FALSE(Shown(row->m_PriceFree_RootObj.Get()));
    EXPECT_EQ(Text(row->m_PriceLabel01), c.one);
    EXPECT_EQ(Text(row->m_PriceLabel10), c.ten);
    EXPECT_EQ(Shown(row->m_DiscountRateRootObj.Get()), c.discount);
    EXPECT_EQ(Shown(row->m_SalePriceLabel01.Get()), c.discount);
    // The rate and the old price are read only when their widgets are shown; what a hidden label
    // still holds is left open.
    if (c.discount) {
      EXPECT_EQ(Text(row->m_DiscountRateLabel), c.rate);
      EXPECT_EQ(Text(row->m_SalePriceLabel01), "1,000");
    }
  }
  // A box paid in points shows no price at all.
  QmUILayoutLuckyBoxSlot* points = ShowBox(Box(Type_LBBuyPriceType::MPOINT));
  for (auto* group : {points->m_Price01_RootObj.Get(), points->m_Price10_RootObj.Get(), points->m_PriceFree_RootObj.Get(),
                      points->m_PriceItem01_RootObj.Get()})
    EXPECT_FALSE(Shown(group));
}

TEST_F(LuckyBoxRowsTest, FreeDrawsCountDownOnTheServerClockAndStopWhenTheCoolDownEnds) {
  MakeList<QmUILayoutLuckyBoxSlot>("LuckyBoxSlot", 3);
  auto none = Box(Type_LBBuyPriceType::FREE);
  // With no draws left the row refuses the draw although no cool-down runs: the count is in the
  // disabled colour, the "unable" group shows and the time left stays hidden.
  none->freeCount = 0;
  none->freeMaxCount = 3;
  QmUILayoutLuckyBoxSlot* row = ShowBox(none);
  EXPECT_EQ(Text(row->m_PriceLabelFree), "0/3");
  EXPECT_EQ(row->m_PriceLabelFree->color(), row->m_FreeLabelDisableColor);
  EXPECT_FALSE(Shown(row->m_RemainTimeRootObj.Get()));
  EXPECT_TRUE(Shown(row->m_FreeUnAble_RootObj.Get()));

  auto cooling = Box(Type_LBBuyPriceType::FREE);
  cooling->freeCount = 2;
  cooling->freeMaxCount = 3;
  // Draws remain here but the next must wait 90 seconds. The count therefore keeps its normal
  // colour while the "unable" group still shows.
  cooling->nextFreeTime = clock->UtcNow().AddSeconds(90);
  row = ShowBox(cooling);
  EXPECT_EQ(Text(row->m_PriceLabelFree), "2/3");
  EXPECT_EQ(row->m_PriceLabelFree->color(), row->m_FreeLabelColor);
  EXPECT_TRUE(row->m_bNeedUpdate);
  EXPECT_TRUE(Shown(row->m_RemainTimeRootObj.Get()));
  EXPECT_TRUE(Shown(row->m_FreeUnAble_RootObj.Get()));
  const std::string before = Text(row->m_RemainTimeLabel);
  clock->Advance(rt::TimeSpan::FromSeconds(60));
  h.Step();
  EXPECT_NE(Text(row->m_RemainTimeLabel), before) << "the time left is written again every frame";
  // 60 and 31 seconds make 91, one second past the 90 of the cool-down, so the next frame must end
  // it.
  clock->Advance(rt::TimeSpan::FromSeconds(31));
  h.Step();
  EXPECT_FALSE(row->m_bNeedUpdate);
  EXPECT_FALSE(Shown(row->m_RemainTimeRootObj.Get()));
  EXPECT_TRUE(Shown(row->m_FreeAble_RootObj.Get()));
  EXPECT_FALSE(Shown(row->m_FreeUnAble_RootObj.Get()));
}

// The cool-down's text is made only when its whole seconds move, is right at once for the next
// box the row is filled with, and the free draw is offered the frame the cool-down ends.
TEST_F(LuckyBoxRowsTest, TheCoolDownIsMadeOnlyWhenItsWholeSecondsMove) {
  MakeList<QmUILayoutLuckyBoxSlot>("LuckyBoxSlot", 3);
  auto box = Box(Type_LBBuyPriceType::FREE);
  box->freeCount = 1;
  box->freeMaxCount = 3;
  // The extra half second starts the count between two whole seconds, so a clock that moves
  // without changing the whole second can be told from one that does.
  box->nextFreeTime = clock->UtcNow() + rt::TimeSpan::FromMilliseconds(65'500);
  QmUILayoutLuckyBoxSlot* row = ShowBox(box);
  ASSERT_NE(row, nullptr);
  rt::ui::UILabel* label = row->m_RemainTimeLabel.Get();
  ASSERT_NE(label, nullptr);
  countdown_check::ExpectTheCountFollowsWholeSeconds(
      *clock, box->nextFreeTime,
      countdown_check::OnLabel([this](int n) { h.Step(n); }, label));

  auto next = Box(Type_LBBuyPriceType::FREE);
  next->freeCount = 1;
  // Counted from where the clock stands now, since the check above was given the clock and may
  // have moved it.
  next->nextFreeTime = clock->UtcNow() + rt::TimeSpan::FromSeconds(30);
  row = ShowBox(next);
  ASSERT_NE(row, nullptr);
  // No frame is stepped between the fill and this check, so the fill itself has to write the new
  // box's time.
  EXPECT_EQ(Text(row->m_RemainTimeLabel), QmUtil::GetRemainTime(next->nextFreeTime)) << "another box in the row";
  // The clock is set to exactly the free time: a cool-down with nothing left already counts as
  // over.
  clock->Set(next->nextFreeTime);
  h.Step();
  EXPECT_FALSE(Shown(row->m_RemainTimeRootObj.Get())) << "the cool-down ended";
  EXPECT_TRUE(Shown(row->m_FreeAble_RootObj.Get()));
}

TEST_F(LuckyBoxRowsTest, TicketsCountInWholeDrawsAndTheButtonOpensTheBox) {
  MakeList<QmUILayoutLuckyBoxSlot>("LuckyBoxSlot", 3);
  struct Case {
    int32_t held;
    bool shown;
    std::string text;
  };
  // A draw takes 10 tickets. 9 tickets make no whole draw, so the blank shows in place of the
  // count; 25 make 2 draws, and the 5 left over are not mentioned.
  for (const Case& c : {Case{9, false, ""}, Case{25, true, "2"}}) {
    SCOPED_TRACE(c.held);
    User().Inventory->StackItemList = {std::make_shared<CDInventoryStackItem>(22, c.held)};
    auto box = Box(Type_LBBuyPriceType::GOLD);
    box->ticketId = 22;
    box->ticketAmount = 10;
    QmUILayoutLuckyBoxSlot* row = ShowBox(box);
    EXPECT_EQ(Shown(row->m_TicketRootObj.Get()), c.shown);
    EXPECT_EQ(Shown(row->m_TicketBlankList[0].Get()), !c.shown);
    if (c.shown) {
      EXPECT_EQ(Text(row->m_TicketLabel), c.text);
    }
  }
  QmUILayoutLuckyBoxSlot* row = ShowBox(Box(Type_LBBuyPriceType::GOLD));
  // The button's message is sent by name, and the row must pass its box on through the record's
  // showInfo.
  row->OnMessage("OnButton_ShowPopupLuckyBoxInfo", {});
  EXPECT_EQ(boxes->shown, (std::vector<int32_t>{7}));
}

TEST_F(LuckyBoxRowsTest, TheFocusIndicatorShowsOnceAndANewBoxIsTaggedNew) {
  MakeList<QmUILayoutLuckyBoxSlot>("LuckyBoxSlot", 3);
  auto box = Box(Type_LBBuyPriceType::GOLD);
  box->iconTagType = Ref_IconTagType::HOT;
  auto record = boxes->Record(box);
  record->m_IndicatorOption = eQmIndicatorOption::Normal | eQmIndicatorOption::DespawnByTouch;
  Show({record});
  auto* row = RowOf<QmUILayoutLuckyBoxSlot>(record);
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(HasIndicator(row->m_IndicatorWidget.Get())) << "the fill leaves the focus to the window";
  // Showing the focus uses up the record's option: it becomes None, so the second call finds
  // nothing to show and the indicator goes.
  row->UpdateIndicator();
  EXPECT_TRUE(HasIndicator(row->m_IndicatorWidget.Get()));
  EXPECT_EQ(record->m_IndicatorOption, eQmIndicatorOption::None);
  row->UpdateIndicator();
  EXPECT_FALSE(HasIndicator(row->m_IndicatorWidget.Get())) << "a one-shot focus shows once";

  EXPECT_EQ(row->m_IconTagLabel->text(), "HOT");
  boxes->newBoxes = {7};
  // The row asks isNew again here without being refilled, so the tag changes from HOT to NEW on
  // the same record.
  row->UpdateTagInfo();
  EXPECT_EQ(row->m_IconTagLabel->text(), "NEW") << "a new box carries the new tag instead of its own";
}

TEST_F(LuckyBoxRowsTest, AClearedRowLetsGoOfItsBox) {
  MakeList<QmUILayoutLuckyBoxSlot>("LuckyBoxSlot", 3);
  auto box = Box(Type_LBBuyPriceType::FREE);
  box->freeCount = 1;
  box->nextFreeTime = clock->UtcNow().AddSeconds(30);
  QmUILayoutLuckyBoxSlot* row = ShowBox(box);
  ASSERT_EQ(row->m_lbData, box);
  ASSERT_TRUE(row->m_bNeedUpdate);
  // The test's own pointer holds the box too, so the count is compared with its earlier value:
  // clearing must release exactly one reference.
  const long held = box.use_count();
  sv->ClearLayout(true);
  EXPECT_EQ(row->m_lbData, nullptr);
  EXPECT_FALSE(row->m_bNeedUpdate) << "no cool-down ticks for a box no longer shown";
  EXPECT_EQ(box.use_count(), held - 1) << "the cleared row holds the box no more";
}

TEST_F(LuckyBoxRowsTest, PrizeRowsShowSharesInSinglePrecisionAndTheSoldOutMark) {
  struct Rate {
    int32_t rate, total;
    const char* text;
  };
  // 1 of 8 is 12.5%. For 1 of 3, dividing in single precision and then multiplying by 100 prints
  // 33.33334, while 100 / 3 in single precision would print 33.33333. A total of 0 must give "0%"
  // and not a division by zero.
  for (const Rate& r : {Rate{1, 8, "12.5%"}, Rate{3, 1000, "0.3%"}, Rate{1, 3, "33.33334%"}, Rate{1, 0, "0%"}}) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(QmUILayoutLuckyBoxRateSlot::RateText(r.rate, r.total), r.text);
  }
  boxes->soldOut = {2};
  MakeList<QmUILayoutLuckyBoxRateSlot>("LuckyBoxRateSlot", 3);
  using RateRecord = QmUILayoutLuckyBoxRateSlot::ItemSlotData;
  // The total of 5 is the sum of the seeded rates 1, 3 and 1, so the chair gets 1/5 = 20% and the
  // gems 3/5 = 60%.
  auto chair = std::make_shared<RateRecord>(DBC_LBGoods::GetData(1, false), 5, boxes->SoldOut());
  auto gems = std::make_shared<RateRecord>(DBC_LBGoods::GetData(2, false), 5, boxes->SoldOut());
  Show({chair, gems});
  auto* chairRow = RowOf<QmUILayoutLuckyBoxRateSlot>(chair);
  auto* gemRow = RowOf<QmUILayoutLuckyBoxRateSlot>(gems);
  ASSERT_TRUE(chairRow && gemRow);
  EXPECT_EQ(Text(chairRow->m_labelRate), "20%");
  EXPECT_EQ(Text(gemRow->m_labelRate), "60%");
  // The chair has no limit and is not in soldOut, so it carries no mark. The gems have a limit of
  // 5 and their id 2 is listed.
  EXPECT_FALSE(Shown(chairRow->m_LimitRootObj.Get()));
  EXPECT_TRUE(Shown(gemRow->m_LimitRootObj.Get()));
  EXPECT_TRUE(Shown(gemRow->m_LBResult->m_RareEffect.Get()));
  EXPECT_EQ(Text(gemRow->m_LBResult->m_AmountLabel), "5");

  // The point list: the points of the prize's grade, 0 beyond the box's list.
  sv->ClearLayout(true);
  MakeList<QmUILayoutLuckyBoxMPointItemSlot>("LuckyBoxMPointItemSlot", 3);
  auto box = Box(Type_LBBuyPriceType::GOLD);
  // The prize's grade is the index into this list: grade 1 reads the second entry, 25000, and
  // grade 2 lies past the two entries and gives 0.
  box->mPointValues = {1000, 25000};
  using PointRecord = QmUILayoutLuckyBoxMPointItemSlot::ItemSlotData;
  auto rare = std::make_shared<PointRecord>(DBC_LBGoods::GetData(2, false), box);
  auto superRare = std::make_shared<PointRecord>(DBC_LBGoods::GetData(3, false), box);
  Show({rare, superRare});
  EXPECT_EQ(Text(RowOf<QmUILayoutLuckyBoxMPointItemSlot>(rare)->m_lbResult->m_ValueLabel), "25,000");
  EXPECT_EQ(Text(RowOf<QmUILayoutLuckyBoxMPointItemSlot>(superRare)->m_lbResult->m_ValueLabel), "0");
}

}  // namespace
}  // namespace slots_test
