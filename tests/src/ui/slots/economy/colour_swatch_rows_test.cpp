// The multi-colour swatch of the item rows (dress room, inventory, NPC shop, exchange picker): one
// band per colour of the item's dye, drawn in that colour over the row, whether the row was
// filled while its list was hidden or while shown.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "context/exchange/cd_exchange_item.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/shop/cd_shop_npc.h"
#include "economy_rows_fixture.h"
#include "gamedata/items/char_tables.h"
#include "gamedata/items/reform_exchange_tables.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"
#include "ui_base/kit/qm_ui_kit_util_hooks.h"
#include "ui/slots/economy/qm_ui_layout_dress_room_slot.h"
#include "ui/slots/economy/qm_ui_layout_exchange_slots.h"
#include "ui/slots/economy/qm_ui_layout_inventory_slot.h"
#include "ui/slots/economy/qm_ui_layout_shop_npc_slot.h"

namespace slots_test {
namespace {

// Item 3 a shirt, 4 a cape sold at the NPC shop in its own dye 30; dyes 30 (red, green) and 31
// (blue, white, black) have several colours.
const char* kSwatchRows = R"(
INSERT INTO ItemData (ItemId, ItemType, PlaceType, IconId, IconId_ColorA, IconId_ColorB, AtlasType, IsUnique, UseSlot,
  SkinType, IsSkinColorA, SkinColorAId, IsSkinColorB, SkinColorBId, BuyPriceType, BuyPriceValue, Name_Kor, Name_Eng,
  Name_Jpn, Desc_Kor, Desc_Eng, Desc_Jpn) VALUES
  (3, 3, 0, 'shirt', 'shirt_a', 'shirt_b', 1, 1, 1, 3, 1, 11, 0, 0, 0, 10, 'Shirt', 'Shirt', 'Shirt', '', '', ''),
  (4, 3, 0, 'shirt', 'shirt_a', 'shirt_b', 1, 1, 1, 3, 1, 30, 0, 0, 0, 10, 'Cape', 'Cape', 'Cape', '', '', ''),
  (5, 3, 0, 'shirt', 'shirt_a', 'shirt_b', 1, 1, 1, 3, 1, 31, 0, 0, 0, 10, 'Coat', 'Coat', 'Coat', '', '', '');
INSERT INTO ColorListData (ColorId, ColorR, ColorG, ColorB, ColorA, CustomColorsCnt, CustomColorsRList,
  CustomColorsGList, CustomColorsBList, CustomColorsAList) VALUES
  (11, 220, 60, 60, 255, 0, NULL, NULL, NULL, NULL),
  (30, 255, 255, 255, 255, 2, '255|0', '0|255', '0|0', '255|255'),
  (31, 255, 255, 255, 255, 3, '0|255|0', '0|255|0', '255|255|0', '255|255|255');
INSERT INTO PriceType (Value, Name_Kor, Name_Eng, Name_Jpn) VALUES (0, 'Gold', 'Gold', 'Gold');
INSERT INTO ShopGoods (ShopID, ItemId, ItemValue, BuyMethodType, StockTime, IsPass, PassPriceType, PassPriceValue)
  VALUES (1, 4, 1, 1, 0, 0, 0, 0), (2, 5, 1, 1, 0, 0, 0, 0);
)";

// A dyed shirt of the player's (colour 30 or 31 as its dye A).
std::shared_ptr<CDInventoryUniqItem> Dyed(int32_t colour) {
  auto u = std::make_shared<CDInventoryUniqItem>();
  u->SetItem_ID(3);
  u->SetSkinColorIdA(colour);
  return u;
}

// The client's colour-groups hook (the shop and exchange rows reach their swatch through it) over
// the fixture's one atlas.
struct SwatchKit : kit_test::OneAtlasKit {
  using OneAtlasKit::OneAtlasKit;
  void SetCustomColorGroups(rt::GameObject* info, const DBC_ColorListData* row, bool isUseLensColor) override {
    QmUIKitUtilWidgetKit().SetCustomColorGroups(info, row, isUseLensColor);
  }
};

struct Case {
  const char* name;
  QmUILayoutDrawItem* rowTemplate;
  // The row's record of an item whose dye is colour 30 or 31.
  std::function<std::shared_ptr<QmUILayoutItem::DrawData>(int32_t colour)> record;
};

class ColourSwatchRowsTest : public EconomyRowsTest {
 protected:
  ColourSwatchRowsTest() {
    OpenFixture(DBC_CreateTableSql(DBC_CharPartData::TableInfo()) +
                DBC_CreateTableSql(DBC_ExchangeItemData::TableInfo()) + kSwatchRows);
    UtilWidgetKitSeam().Install(std::make_shared<SwatchKit>(atlas));
  }
  // The swatch of the row showing the record, none while the record has no row.
  QmUICustomColorInfo* SwatchOf(const std::shared_ptr<QmUILayoutItem::DrawData>& record) {
    for (QmUILayoutDrawItem* r : sv->FindDrawItems<QmUILayoutDrawItem>(true, true))
      if (r->OwnerDrawData() == record) {
        auto found = r->GetGameObject()->GetComponentsInChildren<QmUICustomColorInfo>(true);
        return found.empty() ? nullptr : found.front();
      }
    return nullptr;
  }
  // The swatch draws the colours, in order, as bands of the row's list; nothing else of it draws.
  void ExpectBands(QmUICustomColorInfo* swatch, const std::vector<rt::Color>& colours) {
    ASSERT_NE(swatch, nullptr) << "the row has no swatch";
    ASSERT_TRUE(swatch->GetGameObject()->ActiveInHierarchy()) << "the swatch is hidden";
    const std::vector<rt::Ref<rt::ui::UISprite>>* lists[] = {&swatch->ApplyColorAList, &swatch->ApplyColorBList,
                                                             &swatch->ApplyColorCList, &swatch->ApplyColorDList,
                                                             &swatch->ApplyColorEList};
    float lastX = -1e9f;
    for (size_t i = 0; i < 5; ++i) {
      std::vector<rt::ui::UISprite*> drawn;
      for (const auto& s : *lists[i])
        if (s && s->GetGameObject()->ActiveInHierarchy()) drawn.push_back(s.Get());
      if (i >= colours.size()) {
        EXPECT_TRUE(drawn.empty()) << "band " << i << " of " << colours.size() << " colours shows";
        continue;
      }
      ASSERT_EQ(drawn.size(), 1u) << "band " << i;
      rt::ui::UISprite* band = drawn.front();
      EXPECT_TRUE(band->color() == colours[i]) << "band " << i;
      EXPECT_GT(band->width() * band->height(), 0) << "band " << i;
      EXPECT_NE(band->drawCall(), nullptr) << "band " << i << " is not drawn";
      const float x = band->GetTransform()->Position().x;
      EXPECT_GT(x, lastX) << "band " << i << " is not right of the one before";
      lastX = x;
    }
  }
};

const rt::Color kRed(1, 0, 0, 1), kGreen(0, 1, 0, 1), kBlue(0, 0, 1, 1), kWhite(1, 1, 1, 1), kBlack(0, 0, 0, 1);

TEST_F(ColourSwatchRowsTest, EachItemRowDrawsTheColoursOfAMultiColourDye) {
  const Case cases[] = {
      {"dress room", LoadRow<QmUILayoutDressRoomSlot>("DressRoomSlot"),
       [](int32_t colour) { return std::make_shared<QmUILayoutDressRoomSlot::ItemSlotData>(Dyed(colour)); }},
      {"inventory", LoadRow<QmUILayoutInventorySlot>("InventorySlot"),
       [](int32_t colour) {
         return std::make_shared<QmUILayoutInventorySlot::ItemSlotData>(Dyed(colour), InvenType::Main_Inven, true,
                                                                       eQmIndicatorOption::None);
       }},
      {"NPC shop", LoadRow<QmUILayoutShopNpcSlot>("economy/ShopNpcSlot"),
       [](int32_t colour) {
         auto entry = std::make_shared<CDShopNpcItem>();
         entry->Init(colour == 30 ? 1 : 2, 0);
         return std::make_shared<QmUILayoutShopNpcSlot::ItemSlotData>(entry, 2, 2);
       }},
      {"exchange picker", LoadRow<QmUILayoutExchangeItemSlot>("economy/ExchangeItemSlot"),
       [](int32_t colour) {
         QmExchangeData data;
         data.m_itemId = 3;
         data.m_count = 1;
         data.m_UniqueKey = 900 + colour;
         data.m_colorA = colour;
         data.m_WindowType = eQmExchangeWindow::ExchangeMachine;
         return std::make_shared<QmUILayoutExchangeItemSlot::ItemSlotData>(data);
       }},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.rowTemplate, nullptr) << c.name;
    // Laid out in view; laid out while the list was hidden (its rows fill as it shows); laid
    // out in view, then the list hidden and shown again.
    for (const char* how : {"laid out in view", "laid out while hidden", "hidden and shown again"}) {
      SCOPED_TRACE(std::string(c.name) + ", " + how);
      const std::string mode = how;
      auto two = c.record(30), three = c.record(31);
      sv->ClearLayout(false);
      if (mode == "laid out while hidden") list->GetGameObject()->SetActive(false);
      SlotListTest::Show(c.rowTemplate, Records{two, three}, 4);
      if (mode != "laid out in view") {
        list->GetGameObject()->SetActive(false);
        h.Step();
        list->GetGameObject()->SetActive(true);
      }
      h.Step();
      ExpectBands(SwatchOf(two), {kRed, kGreen});
      ExpectBands(SwatchOf(three), {kBlue, kWhite, kBlack});
    }
  }
}

}  // namespace
}  // namespace slots_test
