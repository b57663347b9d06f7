// The NPC-shop row over its entry's stock states: the pass price falling with the wait, the
// switch back to the normal offer within the frame the wait ends, an entry that ran out while
// hidden, the skip of a wait, and a stock-end call that outlives the row's binding.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "context/field/qm_field_world.h"
#include "context/profile/cd_profile.h"
#include "context/shop/cd_shop_npc.h"
#include "context/commerce/qm_trade_local_files.h"
#include "foundation/debug/qm_debug.h"
#include "economy_rows_fixture.h"
#include "gamedata/tables/ref_message_box.h"
#include "network/messages/shared_records.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "src/util_support.h"
#include "ui_base/kit/displays/qm_ui_shop_slot.h"
#include "ui/slots/economy/qm_ui_layout_shop_npc_slot.h"

namespace slots_test {
namespace {

// Goods 1 a chair placed in edit mode, 2 an apple that can be passed for up to 100 gold after a
// 1000 s wait, 3 an apple that cannot be passed, 4 five apples at once.
const char* kNpcRows = R"(
INSERT INTO PriceType (Value, Name_Kor, Name_Eng, Name_Jpn) VALUES (0, 'Gold', 'Gold', 'Gold');
INSERT INTO ItemData (ItemId, ItemType, PlaceType, IconId, AtlasType, BuyPriceType, BuyPriceValue, IconWidth,
  IconHeight, Name_Kor, Name_Eng, Name_Jpn) VALUES (21, 2, 0, 'chair', 1, 0, 100, 2, 1, 'Chair', 'Chair', 'Chair'),
  (23, 0, 0, 'apple', 1, 0, 10, 1, 1, 'Apple', 'Apple', 'Apple');
INSERT INTO ShopGoods (ShopID, ItemId, ItemValue, BuyMethodType, StockTime, IsPass, PassPriceType, PassPriceValue)
  VALUES (1, 21, 1, 0, 1000, 1, 0, 100), (2, 23, 1, 1, 1000, 1, 0, 100), (3, 23, 1, 1, 1000, 0, 0, 0),
  (4, 23, 5, 1, 1000, 1, 0, 100);
)";

// InRoom answers from a plain flag, so a test can flip the flag between two taps and the next
// check sees the new value without the world being installed again.
struct RoomWorld : QmNoFieldWorld {
  bool inRoom = false;
  bool InRoom() const override { return inRoom; }
};
// The placement purchases the rows start, as the NPC shop hears them through its records.
struct RecordingEdit {
  // Each entry is the goods' ShopID, a colon and the place as a number: goods 1 passed with place
  // 2 is kept as "1:2". An empty vector means that no placement was started.
  std::vector<std::string> calls;
  void Place(const DBC_ShopGoods* goods, Goods_BuyPlaceType place) {
    calls.push_back(std::to_string(goods->ShopID()) + ":" + std::to_string(static_cast<int>(place)));
  }
};

class ShopNpcRowsTest : public EconomyRowsTest {
 protected:
  // The tables are opened before the list is made, as rows and entries read their goods from them.
  // The wallet of 1000 gold covers every price in kNpcRows, so a test that leaves it alone cannot
  // be stopped by a not-enough box.
  ShopNpcRowsTest() {
    OpenFixture(kNpcRows);
    FieldWorldSeam().Install(world);
    UiPresenterSeam().Install(screen);
    UserMoney money;
    money.gold = 1000;
    User().Profile->SetByDB(&money);
    MakeList<QmUILayoutShopNpcSlot>("ShopNpcSlot", 4);
  }
  // The timers are reached through a static call and not through a member, so a wait that a test
  // leaves unfinished has to be cleared here or it would run on past the fixture.
  ~ShopNpcRowsTest() override { CDTimer::ClearTimers(); }

  // A wait of 0 gives an entry that is for sale at once, while a positive one starts it in
  // WaitStock. The wait is the time left and not the full wait, which is the goods' StockTime of
  // 1000 s.
  static std::shared_ptr<CDShopNpcItem> Entry(int32_t goods, double waitSeconds) {
    auto entry = std::make_shared<CDShopNpcItem>();
    entry->Init(goods, waitSeconds);
    return entry;
  }
  // The entry is moved into the record, so a test that wants to change it later passes a copy of
  // its own pointer. The callback holds a copy of the shared recorder and not the fixture's this,
  // so it stays valid for as long as the record does.
  std::shared_ptr<QmUILayoutShopNpcSlot::ItemSlotData> Record(std::shared_ptr<CDShopNpcItem> entry) {
    auto record = std::make_shared<QmUILayoutShopNpcSlot::ItemSlotData>(std::move(entry), 2, 2);
    record->OnPlaceInEdit = [edit = edit](const DBC_ShopGoods* goods, Goods_BuyPlaceType place) { edit->Place(goods, place); };
    return record;
  }
  // Clearing the list first gives the last row back to the pool, and the new record is then drawn
  // on that same row. A row pointer from an earlier call may therefore show the new record
  // afterwards.
  QmUILayoutShopNpcSlot* ShowOne(const std::shared_ptr<QmUILayoutShopNpcSlot::ItemSlotData>& record) {
    sv->ClearLayout(false);
    Show({record});
    return RowOf<QmUILayoutShopNpcSlot>(record);
  }
  // The bar's own active flag stands for the wait. A row without a bar counts as not waiting, so a
  // test that expects a wait also fails when the bar is missing.
  static bool Waiting(const QmUILayoutShopNpcSlot* row) {
    return row->m_StockProgressBar && row->m_StockProgressBar->GetGameObject()->ActiveSelf();
  }
  // A hidden label can still hold the text of an earlier fill, so its visibility is asked first
  // and "-" stands for no price shown.
  static std::string Price(const QmUILayoutShopNpcSlot* row) {
    return Shown(row->m_ShopSlotInfo->m_PriceValueLabel.Get()) ? row->m_ShopSlotInfo->m_PriceValueLabel->text() : "-";
  }

  // These members are declared below the constructor but are initialised before its body runs,
  // which is why the body can already install world and screen.
  std::shared_ptr<RoomWorld> world = std::make_shared<RoomWorld>();
  std::shared_ptr<RecordingEdit> edit = std::make_shared<RecordingEdit>();
  std::shared_ptr<util_test::RecordingPresenter> screen = std::make_shared<util_test::RecordingPresenter>();
};

TEST_F(ShopNpcRowsTest, AWaitShowsAFallingPassPriceAndEndsWithinTheFrame) {
  // With 800 of 1000 s left and a full pass price of 100, the row should ask 100 * 800 / 1000 =
  // 80.
  auto entry = Entry(2, 800);
  auto record = Record(entry);
  EXPECT_EQ(record->wCount, 1);
  QmUILayoutShopNpcSlot* row = ShowOne(record);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(Waiting(row));
  EXPECT_EQ(Price(row), "80") << "the pass price is the full price in proportion to the wait left";
  // Only the entry changes here. The row reads the new time in the next step, where 250 of 1000 s
  // left gives a price of 25.
  entry->SetRealRemainSeconds(250);
  h.Step();
  EXPECT_EQ(Price(row), "25");
  // The bar fills with the time already waited and not with the time left: 1 - 250 / 1000 = 0.75.
  EXPECT_NEAR(row->m_StockProgressBar->value(), 0.75f, 1e-4f);
  EXPECT_FALSE(row->m_StockRemainLabel->text().empty());

  // The wait runs out while the row is in view: the normal offer in that frame.
  entry->SetRealRemainSeconds(0);
  h.Step();
  EXPECT_FALSE(Waiting(row));
  EXPECT_EQ(entry->ShopNpcItemState, eShopNpcItemState::AvailablePurchase);
  // The 10 is the apple's BuyPriceValue in ItemData. The pass price of 100 in ShopGoods counts
  // only during the wait.
  EXPECT_EQ(Price(row), "10") << "the goods' own price again";
}

TEST_F(ShopNpcRowsTest, AWaitThatRanOutWhileHiddenShowsTheOfferAndAnUnpassableWaitHidesItsPrice) {
  auto ranOut = Entry(2, 50);
  // The time is set to 0 before any row is bound to the entry, so nothing has yet moved its state
  // on. Filling the row has to settle the state, as the test makes no step of its own before it
  // checks.
  ranOut->SetRealRemainSeconds(0);  // the list was closed meanwhile
  QmUILayoutShopNpcSlot* row = ShowOne(Record(ranOut));
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(Waiting(row));
  EXPECT_EQ(ranOut->ShopNpcItemState, eShopNpcItemState::AvailablePurchase);
  EXPECT_EQ(Price(row), "10");

  // Goods 3 has IsPass 0: the wait and its bar are shown as for other goods, but no price is
  // offered for skipping it.
  auto locked = Entry(3, 500);
  row = ShowOne(Record(locked));
  EXPECT_TRUE(Waiting(row));
  EXPECT_EQ(Price(row), "-");
  TapRow(row);
  // The row of ranOut was never tapped, so the one box can only come from this tap.
  ASSERT_EQ(screen->boxes.size(), 1u);
  EXPECT_EQ(screen->boxes[0]->Spec().textId, static_cast<int32_t>(Ref_MessageBox::Shop_Cannot_Pass));
}

// A waiting row's time left (minutes and seconds on two lines) and its bar stay clear of the goods'
// picture and of the pass price, inside the row.
TEST_F(ShopNpcRowsTest, AWaitsTimeLeftAndBarStayClearOfThePictureAndPrice) {
  // 3599 s is 59 minutes and 59 seconds, so both lines of the label carry two digits. Only the
  // layout is checked here, not the amount of the pass price.
  auto entry = Entry(2, 3599);
  QmUILayoutShopNpcSlot* row = ShowOne(Record(entry));
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(Waiting(row));
  h.Step();
  rt::ui::UILabel* remain = row->m_StockRemainLabel.Get();
  rt::ui::UILabel* price = row->m_ShopSlotInfo->m_PriceValueLabel.Get();
  auto* icon = row->m_ShopSlotInfo->m_ItemIconSprite.Get();
  auto* bar = row->m_StockProgressBar->GetGameObject()->GetComponent<rt::ui::UIWidget>();
  auto* slot = row->GetGameObject()->GetComponent<rt::ui::UIWidget>();
  ASSERT_TRUE(Shown(remain));
  // The line count is settled before anything is measured: a label of one line would be lower and
  // could pass the overlap checks without proving them for two.
  ASSERT_EQ(remain->lineCount(), 2) << remain->text();
  ASSERT_TRUE(Shown(icon));
  ASSERT_TRUE(Shown(price));
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(slot, nullptr);
  struct Box {
    float left, bottom, right, top;
  };
  // Rects in the row's own pixels.
  rt::Transform* rowSpace = row->GetGameObject()->GetTransform();
  // The point goes from the widget's space to the world and from there into the row's. Widgets
  // under different parents can be compared only after both steps.
  auto in = [rowSpace](const rt::ui::UIWidget* w, rt::Vector3 local) {
    return rowSpace->InverseTransformPoint(w->GetGameObject()->GetTransform()->TransformPoint(local));
  };
  // Corners 0 and 2 lie opposite each other and are enough for an upright box. This holds while
  // the widgets are not turned against the row.
  auto box = [&in](const rt::ui::UIWidget* w) {
    const auto c = w->localCorners();
    const rt::Vector3 lo = in(w, c[0]), hi = in(w, c[2]);
    return Box{lo.x, lo.y, hi.x, hi.y};
  };
  // A label's printed text, placed in its rect as its pivot aligns it.
  auto text = [&in](rt::ui::UILabel* l) {
    const auto c = l->localCorners();
    const rt::Vector2 size = l->printedSize(), p = l->pivotOffset();
    // The pivot shares out the space that the text leaves free. In a rect 100 wide, a text 40 wide
    // with pivot 0.5 starts at 60 * 0.5 = 30 from the left edge; pivot 0 starts it at the edge and
    // pivot 1 ends it at the other one.
    const float left = c[0].x + (c[2].x - c[0].x - size.x) * p.x, bottom = c[0].y + (c[2].y - c[0].y - size.y) * p.y;
    const rt::Vector3 lo = in(l, {left, bottom, 0}), hi = in(l, {left + size.x, bottom + size.y, 0});
    return Box{lo.x, lo.y, hi.x, hi.y};
  };
  // The comparisons are strict, so boxes that only touch along an edge do not count as
  // overlapping.
  auto overlaps = [](Box a, Box b) { return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top; };
  // The two labels are measured by their printed text, since their rects may be larger than what
  // is seen. The picture, the bar and the row count with their whole rects.
  const Box time = text(remain), picture = box(icon), line = box(bar), cost = text(price), cell = box(slot);
  EXPECT_FALSE(overlaps(time, picture)) << "the time left over the picture";
  EXPECT_FALSE(overlaps(line, picture)) << "the bar over the picture";
  EXPECT_FALSE(overlaps(time, cost)) << "the time left over the pass price";
  EXPECT_FALSE(overlaps(time, line)) << "the time left over its bar";
  EXPECT_TRUE(time.left >= cell.left && time.right <= cell.right && time.bottom >= cell.bottom && time.top <= cell.top)
      << "the time left inside the row";
}

// Goods of several pieces say how many a purchase gives, on the picture's frame and clear of the
// picture and of a wait's bar; goods of one piece say nothing.
TEST_F(ShopNpcRowsTest, GoodsOfSeveralPiecesSayHowManyAPurchaseGives) {
  struct Case {
    int32_t goods;
    double wait;
    const char* count;  // nullptr: no count shown
  };
  // Goods 4 is tried both for sale and waiting, so that the bar check further down is reached
  // once. Goods 2 gives a single piece and must show no count.
  for (const Case& c : {Case{4, 0, "x 5"}, Case{4, 600, "x 5"}, Case{2, 0, nullptr}}) {
    SCOPED_TRACE(testing::Message() << c.goods << " waiting " << c.wait);
    QmUILayoutShopNpcSlot* row = ShowOne(Record(Entry(c.goods, c.wait)));
    ASSERT_NE(row, nullptr);
    h.Step();
    rt::GameObject* go = row->GetGameObject()->FindChild("Offer/Count");
    ASSERT_NE(go, nullptr) << "the row has no count";
    auto* label = go->GetComponent<rt::ui::UILabel>();
    ASSERT_NE(label, nullptr);
    if (!c.count) {
      EXPECT_FALSE(Shown(label));
      // A hidden label has no place to check, so the case ends here.
      continue;
    }
    ASSERT_TRUE(Shown(label));
    EXPECT_EQ(label->text(), c.count);
    rt::Transform* rowSpace = row->GetGameObject()->GetTransform();
    // One helper serves text and sprites. When the given size equals the span of the corners, the
    // pivot term becomes 0 and the result is the whole rect. The array holds left, bottom, right
    // and top, and the indices below rely on that order.
    auto box = [rowSpace](const rt::ui::UIWidget* w, float width, float height) {
      const auto k = w->localCorners();
      const rt::Vector2 p = w->pivotOffset();
      const float left = k[0].x + (k[2].x - k[0].x - width) * p.x, bottom = k[0].y + (k[2].y - k[0].y - height) * p.y;
      const rt::Vector3 lo = rowSpace->InverseTransformPoint(w->GetTransform()->TransformPoint({left, bottom, 0}));
      const rt::Vector3 hi = rowSpace->InverseTransformPoint(w->GetTransform()->TransformPoint({left + width, bottom + height, 0}));
      return std::array<float, 4>{lo.x, lo.y, hi.x, hi.y};
    };
    auto whole = [&box](const rt::ui::UIWidget* w) { return box(w, static_cast<float>(w->width()), static_cast<float>(w->height())); };
    auto overlaps = [](std::array<float, 4> a, std::array<float, 4> b) {
      return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
    };
    const auto text = box(label, label->printedSize().x, label->printedSize().y);
    EXPECT_FALSE(overlaps(text, whole(row->m_ShopSlotInfo->m_ItemIconSprite.Get()))) << "the count over the picture";
    // The bar matters only while it is drawn; on a row that is for sale the count may use its
    // place.
    if (Waiting(row)) {
      EXPECT_FALSE(overlaps(text, whole(row->m_StockProgressBar->GetGameObject()->GetComponent<rt::ui::UIWidget>())))
          << "the count over the bar";
    }
    const auto frame = whole(row->m_ShopSlotInfo->m_ItemBGSprite.Get());
    EXPECT_TRUE(text[0] >= frame[0] && text[2] <= frame[2] && text[1] >= frame[1] && text[3] <= frame[3]) << "off the frame";
  }
}

TEST_F(ShopNpcRowsTest, SkippingAWaitAsksToConfirmThePassPriceOrSaysItCannotBePaid) {
  struct Case {
    int64_t gold;
    int32_t box;
    std::vector<std::string> inserts;
  };
  // With 400 of 1000 s left the skip costs 40. A wallet of exactly 40 is enough, and one of 39
  // misses by one.
  for (const Case& c : {Case{40, static_cast<int32_t>(Ref_MessageBox::Cash_Pay_Ask), {"40", "Gold"}},
                        Case{39, static_cast<int32_t>(Ref_MessageBox::NotEnough_Gold), {}}}) {
    SCOPED_TRACE(c.gold);
    UserMoney money;
    money.gold = c.gold;
    User().Profile->SetByDB(&money);
    // The recorder keeps its boxes from case to case, so without this the second case would find
    // two and read the first one's text.
    screen->boxes.clear();
    TapRow(ShowOne(Record(Entry(2, 400))));
    ASSERT_EQ(screen->boxes.size(), 1u);
    EXPECT_EQ(screen->boxes[0]->Spec().textId, c.box);
    // The inserts are compared only where the case names some; for the not-enough box they are
    // left unchecked.
    if (!c.inserts.empty()) {
      EXPECT_EQ(screen->boxes[0]->Spec().inserts, c.inserts);
    }
  }
}

TEST_F(ShopNpcRowsTest, APlacementGoodsPassesTheRoomAndPriceChecksOfTheGeneralShop) {
  // The wallet still holds 1000 gold against a price of 100, so only the room can stop this tap.
  world->inRoom = true;
  TapRow(ShowOne(Record(Entry(1, 0))));
  EXPECT_TRUE(edit->calls.empty());
  ASSERT_EQ(screen->boxes.size(), 1u);
  EXPECT_EQ(screen->boxes[0]->Spec().textId, 7311);

  // Outside the room again and one gold short of the chair's 100, so this time only the price can
  // stop the purchase.
  world->inRoom = false;
  UserMoney poor;
  poor.gold = 99;
  User().Profile->SetByDB(&poor);
  screen->boxes.clear();
  TapRow(ShowOne(Record(Entry(1, 0))));
  EXPECT_TRUE(edit->calls.empty());
  ASSERT_EQ(screen->boxes.size(), 1u);
  EXPECT_EQ(screen->boxes[0]->Spec().textId, static_cast<int32_t>(Ref_MessageBox::NotEnough_Gold));

  // Exactly 100 gold is enough. Both earlier taps left calls empty, so the single entry expected
  // below belongs to this tap.
  UserMoney rich;
  rich.gold = 100;
  User().Profile->SetByDB(&rich);
  TapRow(ShowOne(Record(Entry(1, 0))));
  EXPECT_EQ(edit->calls, (std::vector<std::string>{"1:2"})) << "the placement editor for the NPC shop";
}

TEST_F(ShopNpcRowsTest, AStockEndAfterTheRowMovedOnLeavesTheRowsNewRecordAlone) {
  // The test keeps its own pointer to the entry, which therefore lives on after its record has
  // left the row.
  auto first = Entry(2, 300);
  QmUILayoutShopNpcSlot* row = ShowOne(Record(first));
  ASSERT_TRUE(Waiting(row));
  auto second = Entry(3, 600);
  QmUILayoutShopNpcSlot* reused = ShowOne(Record(second));
  // The rest depends on this: on a different row, the late call of the first entry could not
  // disturb the second wait anyway.
  ASSERT_EQ(reused, row) << "the pool hands the same row out";
  ASSERT_TRUE(Waiting(row));
  // The first entry's timer ends now: it is restocked, the row keeps showing the second wait.
  first->SetRealRemainSeconds(0);
  // The end of the wait is called by hand, so the moment is fixed and no clock is involved. The
  // time left is set to 0 first, as at a real end.
  first->OnCompleteTimer();
  EXPECT_EQ(first->ShopNpcItemState, eShopNpcItemState::AvailablePurchase);
  EXPECT_TRUE(Waiting(row));
  EXPECT_EQ(second->ShopNpcItemState, eShopNpcItemState::WaitStock);
  // A destroyed row is not reached either.
  auto third = Entry(2, 300);
  row = ShowOne(Record(third));
  // The object is destroyed at once and not at the end of a frame, so the row is already gone when
  // the entry's timer ends. The row pointer must not be used from here on.
  rt::Object::DestroyImmediate(row->GetGameObject());
  third->SetRealRemainSeconds(0);
  third->OnCompleteTimer();
  EXPECT_EQ(third->ShopNpcItemState, eShopNpcItemState::AvailablePurchase);
}

TEST_F(ShopNpcRowsTest, TheShopTraceWritesTheStockEndAndThePurchaseLinesOnlyWhenAsked) {
  // The lines go into memory in place of a file, so the test can count them and look at their
  // text.
  struct TraceFiles : QmNoTradeLocalFiles {
    std::vector<std::string> lines;
    void WriteDebugLog(const std::string& line) override { lines.push_back(line); }
  };
  auto files = std::make_shared<TraceFiles>();
  TradeLocalFilesSeam().Install(files);
  // The draw mask is static state. Resetting it in a destructor also covers the case where a
  // failed ASSERT leaves the test early.
  struct MaskBack {
    ~MaskBack() { QmDebug::SetForceDrawMask(eQmDebug{}); }
  } maskBack;
  for (bool traced : {false, true}) {
    SCOPED_TRACE(traced);
    // Both passes share one TraceFiles, so the lines of the earlier pass must go before the counts
    // are taken.
    files->lines.clear();
    QmDebug::SetForceDrawMask(traced ? eQmDebug::ByTamsel : eQmDebug{});
    auto entry = Entry(2, 100);
    QmUILayoutShopNpcSlot* row = ShowOne(Record(entry));
    entry->SetRealRemainSeconds(0);
    // This step is where the row notices the ended wait, and it writes the first of the two lines;
    // the tap below writes the second.
    h.Step();
    ASSERT_FALSE(Waiting(row));
    TapRow(row);  // an inventory purchase of the now available goods
    size_t stockEnd = 0, purchase = 0;
    for (const std::string& line : files->lines) {
      // rfind with position 0 matches only at the start of the line. The comparison yields a bool,
      // which adds 0 or 1 to the count.
      stockEnd += line.rfind("Update ChangedState WaitStock -> AvailablePurchase", 0) == 0 &&
                  line.find("ShopGoodsId:2") != std::string::npos;
      // The 1000 is the goods' full StockTime from the table, not the 100 s that the entry was
      // given.
      purchase += line.find("StockTime:1000 ShopGoodsId:2") != std::string::npos;
    }
    EXPECT_EQ(stockEnd, traced ? 1u : 0u);
    EXPECT_EQ(purchase, traced ? 1u : 0u);
    // The total catches any further line that neither of the two patterns would count.
    EXPECT_EQ(files->lines.size(), traced ? 2u : 0u);
  }
}

}  // namespace
}  // namespace slots_test
