// The sample home's item shop reached as a player reaches it: the guide book shows an armchair
// made at a crafting station the shop sells, and its item info's where-to-get "Shop" opens the
// shop on its crafting tab with that station marked; the station's row places a copy to buy, and
// the purchase pays for it and leaves it standing in the home.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "context/client_data.h"
#include "context/home/cd_field_object.h"
#include "context/itemslot/cd_item_info.h"
#include "context/itemslot/qm_item_info_request.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "field_flow_support.h"
#include "../flow_fixture.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "runtime/engine/game_object.h"
#include "ui/slots/economy/qm_ui_layout_shop_slot.h"
#include "ui/windows/shop/qm_ui_window_shop.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "../flow_windows_support.h"

namespace sample_furniture_shop {
namespace {

constexpr int32_t kArmchair = 27, kStove = 22, kLoom = 23, kStovePrice = 220;
constexpr int32_t kIsGetItem = 32;

using flow_windows::Shown;

class SampleFurnitureShopTest : public flow_windows::SampleHomeFlowTest {
 protected:
  static int PlacedCount(int32_t itemId) {
    int n = 0;
    for (QmPlacementObject* placed : ObjectManager::instance()->furnitures())
      if (placed->contextData() && placed->contextData()->Item_ID == itemId) ++n;
    return n;
  }
  static int64_t Gold() { return ClientData::MyUser()->Profile->Gold(); }
  // The goods rows the shop's current tab draws.
  static std::vector<QmUILayoutShopSlot*> Rows() {
    QmUIWindowShop* shop = QmUIMode::WindowShop();
    QmUILayoutScrollView* list = shop ? shop->LayoutOfTab(shop->m_CurrentTabId) : nullptr;
    return list ? list->FindDrawItems<QmUILayoutShopSlot>(true, true) : std::vector<QmUILayoutShopSlot*>{};
  }
  static QmUILayoutShopSlot* RowOf(int32_t itemId) {
    for (QmUILayoutShopSlot* row : Rows()) {
      auto data = row->GetDrawData<QmUILayoutShopSlot::ItemSlotData>();
      if (data && data->m_ShopGoodsData && data->m_ShopGoodsData->ItemId() == itemId) return row;
    }
    return nullptr;
  }
};

TEST_F(SampleFurnitureShopTest, TheArmchairsWhereToGetLeadsToTheShopWhereItsStationIsBoughtAndPlaced) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  const int64_t gold = Gold();
  const int stoves = PlacedCount(kStove);

  // What a tap on the armchair of the guide book's collection asks.
  QmUIItemInfoRequest asked;
  asked.Item_ID = kArmchair;
  asked.Item_State = kIsGetItem;
  CDItemInfo::ShowAsk().Raise(asked);
  ASSERT_TRUE(Press(eQmWindowType::invenroty_popup_info, "GetItem/Btn_GetShop"))
      << "the item info offers the shop among the places to get the armchair";
  ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Shop_Main) && RowOf(kStove) != nullptr; }, 3000));
  EXPECT_EQ(QmUIMode::WindowShop()->m_CurrentTabId, static_cast<int32_t>(Quenmar::GameData::Type_ShopTapType::CRAFT));
  EXPECT_NE(RowOf(kLoom), nullptr) << "the crafting tab lists both stations";
  EXPECT_FALSE(Shown(eQmWindowType::invenroty_popup_info)) << "the move closes the item info";

  RowOf(kStove)->OnDrawItemClick();
  ASSERT_TRUE(RunUntil([] { return QmUIMode::Current() == eQmUIMode::Shop_Edit; }, 3000))
      << "the stove's row places a copy to buy";
  ASSERT_TRUE(Press(eQmWindowType::Menu_Focus_Edit_4B, "Btn_Purchase"));
  ASSERT_TRUE(RunUntil([&] { return Gold() == gold - kStovePrice && RequestsSettled(); }, 100000))
      << "the purchase pays the stove's price";
  ASSERT_TRUE(Press(eQmWindowType::Menu_Focus_Edit_4B, "Btn_Cancel")) << "the next copy offered is left";
  ASSERT_TRUE(Press(eQmWindowType::Shop_Main, "Btn_Close"));
  ASSERT_TRUE(RunUntil([] { return !Shown(eQmWindowType::Shop_Main) && LoadingDone() && RequestsSettled(); }, 100000));
  RunFrames(30);
  EXPECT_EQ(PlacedCount(kStove), stoves + 1) << "the bought stove stands in the home";
  EXPECT_EQ(Gold(), gold - kStovePrice);
}

}  // namespace
}  // namespace sample_furniture_shop
