// The sell popup: what opens, the count kept within 1..held by the slider and the buttons, the
// reform grades' unit price, who runs the sale, and that it shows above the item info.

#include "../item_info_fixture.h"

#include "runtime/ui/controls/ui_slider.h"
#include "runtime/ui/panels/ui_panel.h"
#include "context/extend/cd_popup_extend.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui/windows/item/qm_ui_window_popup_item_sell.h"

namespace items_test {
namespace {

class ItemSellPopupTest : public ItemInfoWindowTest {
 protected:
  QmUIWindowPopupItemSell* Popup() {
    QmUIWindowPopupItemSell* p = QmUIMode::WindowItemSell();
    EXPECT_NE(p, nullptr);
    return p;
  }
  bool PopupShown() { return Mgr()->IsShowWindow(eQmWindowType::invenroty_popup_sell); }
  CDPopupItemSell& Sell() { return *CDPopupItemSell::Get(); }
};

TEST_F(ItemSellPopupTest, OpensOnlyWithAPriceKindAndPricesReformGrades) {
  QmUIWindowPopupItemSell* p = Popup();
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->ShowItemSellWindow(999, 1)) << "no item row";
  EXPECT_FALSE(p->ShowItemSellWindow(8, 1)) << "no row for its sell price kind";
  Settle();
  EXPECT_FALSE(PopupShown());

  struct Case {
    int32_t itemId;
    int32_t unit;
  };
  const Case cases[] = {{30, 100}, {300000030, 130}, {200000031, 44}, {31, 37}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.itemId);
    EXPECT_EQ(QmUIWindowPopupItemSell::UnitSellPrice(c.itemId), c.unit);
  }
  ASSERT_TRUE(p->ShowItemSellWindow(300000030, 2));
  Settle();
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(Sell().PriceValue(), 130);
  EXPECT_EQ(Sell().ItemCount(), 1);
  // The currency's icon keeps its own colours: a tint would turn a blue gem brown.
  ASSERT_TRUE(p->m_PriceTypeIconSprite);
  EXPECT_EQ(p->m_PriceTypeIconSprite->color(), rt::Color(1, 1, 1, 1));
}

TEST_F(ItemSellPopupTest, TheCountStaysWithinOneAndWhatIsHeld) {
  QmUIWindowPopupItemSell* p = Popup();
  ASSERT_NE(p, nullptr);
  // One piece: no slider, a sale of 1.
  ASSERT_TRUE(p->ShowItemSellWindow(1, 1));
  Settle();
  EXPECT_FALSE(p->m_SliderWidget->GetGameObject()->ActiveSelf());
  EXPECT_EQ(p->GetCurrentSellCount(), 1);

  ASSERT_TRUE(p->ShowItemSellWindow(1, 10));
  Settle();
  EXPECT_TRUE(p->m_SliderWidget->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(Sell().IsEnableMinusCountButton());
  for (int i = 0; i < 9; ++i) p->OnButton_AddCountValue();
  EXPECT_EQ(Sell().ItemCount(), 10);
  EXPECT_FLOAT_EQ(p->m_CountSlider->value(), 1.0f);
  EXPECT_EQ(p->GetCurrentSellCount(), 10);
  EXPECT_EQ(Sell().PriceValue(), 50);
  EXPECT_FALSE(Sell().IsEnableAddCountButton());
  p->OnButton_AddCountValue();
  EXPECT_EQ(Sell().ItemCount(), 10) << "a tenth press keeps the most held";
  for (int i = 0; i < 12; ++i) p->OnButton_MinusCountValue();
  EXPECT_EQ(Sell().ItemCount(), 1);
  EXPECT_FLOAT_EQ(p->m_CountSlider->value(), 0.0f);
  // The slider alone: value k/9 of 10 steps.
  p->m_CountSlider->SetValue(4.0f / 9.0f);
  EXPECT_EQ(Sell().ItemCount(), 5);
  EXPECT_EQ(Sell().PriceValue(), 25);
}

TEST_F(ItemSellPopupTest, ACallbackRunsTheSaleElseTheItemInfoSellsItsStack) {
  QmUIWindowPopupItemSell* p = Popup();
  QmUIWindowItemInfo* info = Window();
  ASSERT_NE(p, nullptr);
  ASSERT_NE(info, nullptr);
  auto stack = Stack(1, 4);
  info->ShowItemInfo(stack, nullptr, nullptr, false);
  Settle();
  HoldRequestQueue();
  // The edit bar's type callback: the item info's stack stays as it was.
  QmUIWindowPopupItemSell::SELL_TYPE sold = QmUIWindowPopupItemSell::SELL_TYPE::SELL_INVEN;
  ASSERT_TRUE(p->ShowItemSellWindow([&](QmUIWindowPopupItemSell::SELL_TYPE t) { sold = t; },
                                    QmUIWindowPopupItemSell::SELL_TYPE::SELL_ROOM, 5, 1));
  Settle();
  p->OnButton_ItemSell();
  EXPECT_EQ(sold, QmUIWindowPopupItemSell::SELL_TYPE::SELL_ROOM);
  EXPECT_EQ(info->CurrentStackItem(), stack);
  EXPECT_FALSE(Requested("ItemInfo._Item_Sell"));
  // Hiding drops the callback: the next opening sells through the item info window.
  QmUIWindow::CloseWindow(p);
  Settle();
  sold = QmUIWindowPopupItemSell::SELL_TYPE::SELL_INVEN;
  info->OnButton_ItemSell();
  Settle();
  ASSERT_TRUE(PopupShown()) << "the item info's sell button opens the popup for its stack";
  ASSERT_TRUE(Mgr()->IsShowWindow(eQmWindowType::invenroty_popup_info)) << "the item info stays under it";
  ASSERT_TRUE(p->basePanel() && info->basePanel());
  EXPECT_GT(p->basePanel()->depth(), info->basePanel()->depth()) << "drawn and touched above the item info";
  EXPECT_EQ(Sell().ItemMaxCount(), 4);
  p->OnButton_ItemSell();
  EXPECT_EQ(sold, QmUIWindowPopupItemSell::SELL_TYPE::SELL_INVEN);
  EXPECT_TRUE(Requested("ItemInfo._Item_Sell"));
}

}  // namespace
}  // namespace items_test
