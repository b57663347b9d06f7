// A picture of filled shop goods and market stall rows from their templates, drawn by the
// software renderer. QM_SLOTS_SHOP_MARKET_PNG=FILE keeps the picture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "context/profile/cd_profile.h"
#include "context/shop/cd_shop.h"
#include "context/trade/cd_market.h"
#include "economy_rows_fixture.h"
#include "gamedata/pets_shops/market_expand_data.h"
#include "network/messages/shared_records.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/kit/displays/qm_ui_shop_slot.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/economy/qm_ui_layout_market_slot.h"
#include "ui/slots/economy/qm_ui_layout_shop_slot.h"

namespace slots_test {
namespace {

// Fills two lists in one scene, shop goods in the top half and market stalls in the bottom half,
// then captures the frame and compares single pixels with the colours expected there. The tables,
// discounts, market data and gold are set first, then the records are built and shown, and one
// more frame is stepped before the capture. Widget positions are turned into pixel positions, so
// the test follows the templates' layout and holds no fixed screen coordinates for the icons.
const char* kRows = R"(
INSERT INTO PriceType (Value, Name_Kor, Name_Eng, Name_Jpn, AtlasType, SmallIcon) VALUES (0, 'Gold', 'Gold', 'Gold', 1, 'coin');
INSERT INTO ItemData (ItemId, ItemType, IconId, IconId_ColorA, IconId_ColorB, AtlasType, IsSkinColorA, SkinColorAId,
  IsSkinColorB, SkinColorBId, BuyPriceType, BuyPriceValue, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (21, 0, 'chair', '', '', 1, 0, 0, 0, 0, 0, 120, 'Chair', 'Chair', 'Chair'),
  (22, 0, 'gem', '', '', 1, 0, 0, 0, 0, 0, 1500, 'Gem', 'Gem', 'Gem'),
  (23, 0, 'apple', '', '', 1, 0, 0, 0, 0, 0, 10, 'Apple', 'Apple', 'Apple'),
  (24, 3, 'shirt', 'shirt_a', 'shirt_b', 1, 1, 11, 1, 12, 0, 300, 'Shirt', 'Shirt', 'Shirt');
INSERT INTO ColorListData (ColorId, ColorR, ColorG, ColorB, ColorA, CustomColorsCnt) VALUES
  (11, 220, 60, 60, 255, 0), (12, 40, 50, 120, 255, 0), (13, 60, 170, 90, 255, 0);
INSERT INTO ShopGoods (ShopID, ItemId, ItemValue, BuyMethodType) VALUES (1, 21, 1, 1), (2, 22, 1, 1), (3, 23, 5, 1),
  (4, 24, 1, 1);
INSERT INTO MarketExpandData (MarketId, MaxCnt, AddCnt, BuyPriceType, BuyPriceValue) VALUES (2, 5, 1, 0, 300);
)";

// The buyer is fixed at "buyer-1", the id registered with the market under the name Mina. A dyeA
// other than 0 is the colour of this one sale: the shirt is sold with 13, green, while its
// ItemData row names 11, red.
std::shared_ptr<UserMarketSale> Sale(const std::string& id, int32_t state, int32_t item, int64_t price, int32_t count,
                                     int32_t dyeA = 0) {
  auto sale = std::make_shared<UserMarketSale>();
  sale->saleId = id;
  sale->state = state;
  sale->itemId = item;
  sale->itemPrice = price;
  sale->itemCount = count;
  sale->buyerId = "buyer-1";
  sale->skinColorIdA = dyeA;
  return sale;
}

class ShopMarketPictureTest : public SlotListTest {
 protected:
  ShopMarketPictureTest() : SlotListTest(680, 220) {}
};

TEST_F(ShopMarketPictureTest, ShopGoodsAboveAndAMarketStallBelowDrawFromTheirTemplates) {
  OpenFixture(DBC_CreateTableSql(DBC_MarketExpandData::TableInfo()) + kRows);
  // 22 is the gem's ItemId; the ShopID values here run only from 1 to 4.
  CDShop::Get()->SetDisCountInfos({{22, 20}});
  CDMarket::Get()->NextMarketExpandData = DBC_MarketExpandData::GetData(2, false);
  CDMarket::Get()->AddSellerInfo("buyer-1", "Mina", "");
  UserMoney money;
  money.gold = 5000;
  User().Profile->SetByDB(&money);

  // The shop: the fixture's list, moved to the top half.
  list->GetTransform()->SetLocalPosition({0, 160, 0});
  auto* shopRow = LoadRow<QmUILayoutShopSlot>("economy/ShopSlot");
  Records shop;
  for (int32_t goods : {1, 2, 3, 4}) {
    const DBC_ShopGoods* row = DBC_ShopGoods::GetData(goods, false);
    // The goods row names its item, so the record is built from both: goods 3 lead to item 23, the
    // apple.
    shop.push_back(std::make_shared<QmUILayoutShopSlot::ItemSlotData>(DBC_ItemData::GetData(row->ItemId(), false), row));
  }
  Show(shopRow, shop, 4);

  // The stall: a second list in the bottom half.
  rt::ui::UIPanel* stallList = Panel(rootObject, "stall", 3);
  // The lists' centres are 310 apart, and half their heights, 110 and 100, add up to 210, so
  // neither is drawn over the other.
  stallList->GetTransform()->SetLocalPosition({0, -150, 0});
  stallList->SetClipping(rt::ui::UIPanel::Clipping::SoftClip);
  stallList->SetBaseClipRegion({0, 0, 680, 200});
  // With no softness the clip edge does not fade the rows near it.
  stallList->SetClipSoftness({0, 0});
  auto* stall = stallList->GetGameObject()->AddComponent<QmUILayoutScrollView>();
  auto* stallRow = LoadRow<QmUILayoutMarketSlot>("economy/MarketSlot");
  // This list is built by hand, so its template has to be set before InitBasePrefab, and both
  // before the layout is made.
  stall->m_LayoutBasePrefab = {{stallRow, 0, 0, 0}};
  stall->InitBasePrefab(true);
  using Stall = QmUILayoutMarketSlot::MarketSlotData;
  // Covers a sign-up slot and an add slot, which have no sale, and two sales in states 1 and 2.
  const Records stallRecords = {std::make_shared<Stall>(eMarketSlotState::SignUp),
                                std::make_shared<Stall>(Sale("s1", 1, 24, 250, 1, 13)),
                                std::make_shared<Stall>(Sale("s2", 2, 23, 15, 12)),
                                std::make_shared<Stall>(eMarketSlotState::AddSlot)};
  stall->AutolayoutItemPrefabNum = 0;
  stall->AutoLayoutItemCountForLine = 4;
  stall->AutoSettingLayout(false, static_cast<int>(stallRecords.size()), &stallRecords);
  stall->RefreshScrollView(true, false);
  h.Step();

  auto shot = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(shot);
  // Written before the checks on rows and pixels, so a run that fails there still leaves its
  // picture.
  if (const char* keep = std::getenv("QM_SLOTS_SHOP_MARKET_PNG")) rt::ui::UIRenderer::WriteScreenPng(keep);

  ASSERT_EQ(Rows<QmUILayoutShopSlot>().size(), 4u);
  ASSERT_EQ(stall->FindDrawItems<QmUILayoutMarketSlot>(true, false).size(), 4u);
  // The apple's red and the dyed shirt's green are drawn where their rows put their icons.
  auto near = [](rt::Color32 got, rt::Color32 want) {
    return std::abs(got.r - want.r) <= 3 && std::abs(got.g - want.g) <= 3 && std::abs(got.b - want.b) <= 3;
  };
  // UI positions count from the middle of a 1280 by 720 screen, so 640 and 360 are added: x 0, y
  // 160 reads pixel 640, 520. The y axis is not flipped.
  auto pixelAt = [&](const rt::Component* c, float dx, float dy) {
    const rt::Vector2 p = Where(c);
    return shot->GetPixel32(static_cast<int>(640 + p.x + dx), static_cast<int>(360 + p.y + dy));
  };
  // Found by item id and not by position in the list; ItemData is tested for null before it is
  // read.
  QmUILayoutShopSlot* apple = nullptr;
  for (auto* r : Rows<QmUILayoutShopSlot>())
    if (r->m_ShopSlotInfo->ItemData() && r->m_ShopSlotInfo->ItemData()->ItemId() == 23) apple = r;
  ASSERT_NE(apple, nullptr);
  // Sampled ten units off the icon's centre on the y axis.
  EXPECT_TRUE(near(pixelAt(apple->m_ShopSlotInfo->m_ItemIconSprite.Get(), 0, -10), rt::Color32(220, 40, 45, 255)));
  // Only the state 1 sale may have the Normal slot state. The loop does not stop at a match, so a
  // second one would replace the shirt.
  QmUILayoutMarketSlot* shirt = nullptr;
  for (auto* r : stall->FindDrawItems<QmUILayoutMarketSlot>(true, false))
    if (auto rec = r->GetDrawData<Stall>(); rec && rec->MarketSlotState == eMarketSlotState::Normal) shirt = r;
  ASSERT_NE(shirt, nullptr);
  // The green of colour 13 proves that the sale's dye was drawn and not the item's own colour 11,
  // which is 220, 60, 60.
  EXPECT_TRUE(near(pixelAt(shirt->m_SkinColorBGLayerA.Get(), 0, 0), rt::Color32(60, 170, 90, 255)));
}

}  // namespace
}  // namespace slots_test
