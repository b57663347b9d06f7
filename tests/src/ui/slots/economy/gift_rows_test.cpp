// The gift rows: the gift product's tag, sale and price groups (a reused row keeps no tag of the
// last product), the gift popup, and a sent gift's receiver shown only when neither side blocked.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "context/social/cd_friend.h"
#include "economy_rows_fixture.h"
#include "gamedata/pets_shops/present_shop_info.h"
#include "network/messages/shared_records.h"
#include "network/messages/shop_messages.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/slots/economy/qm_ui_layout_gift_slots.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"

namespace slots_test {
namespace {

// Draws gift rows from SQL fixture records and checks the widgets they end up with. Each test
// picks a row template with MakeList, then calls ShowOne, which replaces the list's content with
// one record and returns the row bound to it. Because the list hands the same row object back for
// the next record, showing several products in turn also tests that the last one leaves nothing
// behind. Clicks come back through a signal that the fixture's listener stores as product ids.
const char* kGiftRows = R"(
INSERT INTO PriceType (Value, Name_Kor, Name_Eng, Name_Jpn, AtlasType, SmallIcon) VALUES (1, 'Gems', 'Gems', 'Gems', 1, 'gem');
INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (1142, '{1} for {0}', '{1} for {0}', '{1} for {0}'), (1153, 'Someone', 'Someone', 'Someone');
INSERT INTO ItemData (ItemId, ItemType, IconId, AtlasType, DecoPoint, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (21, 0, 'gem', 1, 0, 'Gem', 'Gem', 'Gem'), (22, 3, 'coin', 1, 150, 'Chair', 'Chair', 'Chair');
INSERT INTO PresentShopInfo (PresentShopId, BuyPriceType, SaleRate, OriginalValue, BuyPriceValue, Name_Kor, Name_Eng,
  Name_Jpn, Desc_Kor, Desc_Eng, Desc_Jpn, PresentItemId, PresentItemValue, IconTag, ShowDetailPopUp, EndDate) VALUES
  (1, 1, 20, 1000, 800, 'Gift box', 'Gift box', 'Gift box', 'Nice', 'Nice', 'Nice', 21, 3, 2, 1, ''),
  (2, 1, 0, 500, 500, 'Hot box', 'Hot box', 'Hot box', '', '', '', 21, 1, 3, 0, ''),
  (3, 1, 0, 500, 500, 'Odd box', 'Odd box', 'Odd box', '', '', '', 21, 1, 9, 0, ''),
  (4, 1, 0, 500, 500, 'Chair', 'Chair', 'Chair', '', '', '', 22, 1, 0, 0, '');
)";

// The gifts picked, as the shown gift shop hears them.
struct GiftWindows {
  std::vector<int32_t> gifts;
  // The handler writes to gifts through this, so gifts has to stay declared above it: members are
  // built in order and destroyed in reverse, which keeps the vector alive as long as the
  // connection. The object must not be moved or copied while connected.
  rt::ScopedConnection picked = QmUILayoutGiftShopSlot::OnGiftPicked().Connect(
      [this](const DBC_PresentShopInfo* product) { gifts.push_back(product->PresentShopId()); });
};

class GiftRowsTest : public EconomyRowsTest {
 protected:
  GiftRowsTest() {
    // The create statement goes in front of the rows because the script inserts into
    // PresentShopInfo, which must exist by then.
    OpenFixture(DBC_CreateTableSql(DBC_PresentShopInfo::TableInfo()) + kGiftRows);
  }
  template <class Row, class Record>
  Row* ShowOne(const std::shared_ptr<Record>& record) {
    // Emptying the list first frees the row on show, so the next record is drawn into a used row
    // and not a fresh one.
    sv->ClearLayout(false);
    Show({record});
    // The result is null when no row is bound to the record, so callers check it before reading
    // widgets.
    return RowOf<Row>(record);
  }
  std::shared_ptr<GiftWindows> windows = std::make_shared<GiftWindows>();
};

TEST_F(GiftRowsTest, AGiftProductShowsItsOwnTagSaleAndPrice) {
  MakeList<QmUILayoutGiftShopSlot>("GiftShopSlot", 1);
  using Record = QmUILayoutGiftShopSlot::GiftShopSlotData;
  auto* row = ShowOne<QmUILayoutGiftShopSlot>(std::make_shared<Record>(DBC_PresentShopInfo::GetData(1, false), nullptr));
  ASSERT_NE(row, nullptr);
  // Product 1 has SaleRate 20, OriginalValue 1000 and BuyPriceValue 800, so the badge reads 20%,
  // the old price 1,000 with its separator, and the price to pay 800. Its IconTag 2 gives no tag
  // text.
  EXPECT_TRUE(Shown(row->m_Sale.Get()));
  EXPECT_EQ(row->m_SaleLabel->text(), "20%");
  EXPECT_FALSE(Shown(row->m_TagLabel.Get()));
  EXPECT_TRUE(Shown(row->m_PriceSale.Get()));
  EXPECT_EQ(row->m_PriceSaleLabel->text(), "1,000");
  EXPECT_EQ(row->m_PriceLabel->text(), "800");
  EXPECT_TRUE(Shown(row->m_PresentItemValue.Get()));
  EXPECT_EQ(row->m_PresentItemValue->text(), "3");
  // The click is sent by its message name straight to the row, so this line depends on that exact
  // string and not on where the button lies.
  row->OnMessage("OnDrawGiftClick", {});
  EXPECT_EQ(windows->gifts, (std::vector<int32_t>{1}));

  auto* hot = ShowOne<QmUILayoutGiftShopSlot>(std::make_shared<Record>(DBC_PresentShopInfo::GetData(2, false), nullptr));
  // This proves that the row was reused. The checks after it read through the first pointer and
  // would say nothing about leftovers if the list had made a second row.
  ASSERT_EQ(hot, row);
  EXPECT_EQ(row->m_TagLabel->text(), "HOT");
  EXPECT_EQ(row->m_TagBg->color(), row->m_TagColorHot);
  EXPECT_FALSE(Shown(row->m_Sale.Get()));
  EXPECT_FALSE(Shown(row->m_PriceSale.Get())) << "no sale, no struck-through price";
  // A tag kind without a name: no tag at all, not the hot one left over.
  ShowOne<QmUILayoutGiftShopSlot>(std::make_shared<Record>(DBC_PresentShopInfo::GetData(3, false), nullptr));
  EXPECT_FALSE(Shown(row->m_TagLabel.Get()));
}

// The tag's coloured box goes with its text: a product without a named tag shows no empty box.
TEST_F(GiftRowsTest, TheTagsBoxShowsOnlyWithItsText) {
  MakeList<QmUILayoutGiftShopSlot>("GiftShopSlot", 1);
  using Record = QmUILayoutGiftShopSlot::GiftShopSlotData;
  struct Case {
    int32_t product;
    bool tag;
  };
  // The order matters: the tag goes from shown to hidden, stays hidden for a kind without a name,
  // then comes back, so both directions of the change are covered.
  for (const Case& c : {Case{2, true}, Case{1, false}, Case{3, false}, Case{2, true}}) {
    SCOPED_TRACE(c.product);
    auto* row =
        ShowOne<QmUILayoutGiftShopSlot>(std::make_shared<Record>(DBC_PresentShopInfo::GetData(c.product, false), nullptr));
    ASSERT_TRUE(row && row->m_TagLabel && row->m_TagBg);
    EXPECT_EQ(row->m_TagLabel->GetGameObject()->ActiveInHierarchy(), c.tag);
    EXPECT_EQ(row->m_TagBg->GetGameObject()->ActiveInHierarchy(), c.tag);
  }
}

// A piece of furniture shows its deco points as the deco mark and the number, clear of its
// picture; a gift without points shows neither.
TEST_F(GiftRowsTest, FurnitureShowsItsDecoPointsWithTheDecoMark) {
  MakeList<QmUILayoutGiftShopSlot>("GiftShopSlot", 1);
  using Record = QmUILayoutGiftShopSlot::GiftShopSlotData;
  // A widget's rectangle in world points: left, bottom, right, top.
  auto box = [](const rt::ui::UIWidget* w) {
    const auto c = w->worldCorners();
    return std::array<float, 4>{c[0].x, c[0].y, c[2].x, c[2].y};
  };
  auto apart = [](const std::array<float, 4>& a, const std::array<float, 4>& b) {
    // Two rectangles are apart when one ends before the other begins on either axis. Touching
    // edges count as apart: a right edge at 10 and a left edge at 10 pass, while 11 and 10 fail
    // unless the vertical ranges are separate.
    return a[2] <= b[0] || b[2] <= a[0] || a[3] <= b[1] || b[3] <= a[1];
  };
  auto* row = ShowOne<QmUILayoutGiftShopSlot>(std::make_shared<Record>(DBC_PresentShopInfo::GetData(4, false), nullptr));
  ASSERT_TRUE(row && row->m_Deco && row->m_DecoPoint);
  h.Step(2);
  ASSERT_TRUE(Shown(row->m_Deco.Get()));
  // Product 4 gives item 22, whose DecoPoint is 150; the number comes from the item's record, not
  // from the shop's.
  EXPECT_EQ(row->m_DecoPoint->text(), "150");
  std::vector<rt::ui::UISprite*> marks;
  for (auto* sprite : row->m_Deco->GetComponentsInChildren<rt::ui::UISprite>(false)) marks.push_back(sprite);
  // An assert and not an expect, since marks[0] is read right after it.
  ASSERT_EQ(marks.size(), 1u) << "the number has its mark";
  EXPECT_EQ(marks[0]->spriteName(), "icon_deco_point");
  EXPECT_TRUE(apart(box(marks[0]), box(row->m_DecoPoint.Get()))) << "the mark beside the number, not under it";
  ASSERT_TRUE(row->m_ItemIcon && row->m_ItemIcon->Icon);
  const auto picture = box(row->m_ItemIcon->Icon.Get());
  EXPECT_TRUE(apart(box(marks[0]), picture));
  EXPECT_TRUE(apart(box(row->m_DecoPoint.Get()), picture));

  // Product 1 gives item 21 with DecoPoint 0, drawn after the chair so that a mark left over would
  // be seen.
  ShowOne<QmUILayoutGiftShopSlot>(std::make_shared<Record>(DBC_PresentShopInfo::GetData(1, false), nullptr));
  EXPECT_FALSE(Shown(row->m_Deco.Get())) << "no points, no mark";
}

TEST_F(GiftRowsTest, ASentGiftShowsItsReceiverOnlyWhenNeitherSideBlocked) {
  MakeList<QmUILayoutGiftHistorySlot>("GiftHistorySlot", 1);
  using Record = QmUILayoutGiftHistorySlot::GiftHistorySlotData;
  auto history = std::make_shared<UserPresentHistory>();
  // Links the history entry to product 1, whose name, Gift box, appears in the description checked
  // below.
  history->presentShopId = 1;
  history->regTime = 1777000000000;
  auto receiver = std::make_shared<UserBriefProfile>();
  receiver->playerId = "p-9";
  receiver->nickname = "Rin";
  struct Case {
    const char* name;
    std::shared_ptr<UserBriefProfile> receiver;
    std::vector<std::string> blockers;
    std::string nameText;
    bool placeholderOnly;  // the placeholder picture is all there is to show
  };
  for (const Case& c : {Case{"known", receiver, {}, "Rin", false}, Case{"blocked me", receiver, {"p-9"}, "Rin", true},
                        Case{"unknown", nullptr, {}, "Someone", true}}) {
    SCOPED_TRACE(c.name);
    // The friend context is shared between rounds, so the list is set anew before each draw.
    // Otherwise p-9 would still be listed in the unknown case; the last case leaves it empty.
    CDFriend::Get()->BlockerOrvikPlayerIds = c.blockers;
    auto* row = ShowOne<QmUILayoutGiftHistorySlot>(std::make_shared<Record>(history, c.receiver, nullptr));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_NameLabel->text(), c.nameText);
    if (c.placeholderOnly) {
      EXPECT_TRUE(Shown(row->m_Profiledummy.Get()));
    }
    // Only the presence of a time is checked, so the test does not depend on how it is worded.
    EXPECT_FALSE(row->m_TimeLabel->text().empty());
    if (c.receiver) {
      // String 1142 is "{1} for {0}": the receiver's name fills {0} and the product's name {1}, so
      // swapped arguments would give "Rin for Gift box".
      EXPECT_EQ(row->m_DescLabel->text(), "Gift box for Rin");
    }
  }
}

}  // namespace
}  // namespace slots_test
