#pragma once
// What the shop, NPC-shop and set rows do alike with their offer widget: the furniture model
// beside it, the indicator on its item background, the lock and buy-condition tooltips and the
// item information window opened on a goods.

#include <cstdint>

#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "runtime/engine/math/vector3.h"

namespace rt {
class Component;
}
namespace rt::ui {
class UIWidget;
}
namespace Quenmar::GameData {
class DBC_ItemData;
class DBC_ShopGoods;
}  // namespace Quenmar::GameData
class QmUIShopSlotInfo;
class QmUILayoutDrawItem;
enum class Goods_BuyPlaceType : int32_t;

namespace QmSlotShopOffer {

// Furniture and producers show their field object in the handler, clipped by the row's list and
// drawn after the offer's background; one whose model cannot be made, or a row without a
// handler, shows the offer's icon instead. Every other item (or none) removes the handler's model.
void ShowModel(const QmUILayoutDrawItem& row, rt::Component* objectHandler, const Quenmar::GameData::DBC_ItemData* item,
               const QmUIShopSlotInfo* offer);
// With a non-zero option the offer shows the indicator (a one-shot option is cleared in the
// record); otherwise it removes it. True while the indicator shows.
bool ShowIndicator(QmUIShopSlotInfo& offer, eQmIndicatorOption* recordOption, const void* indicatorOption = nullptr);
// The offer's open conditions at a world position.
void ShowOpenCondition(const QmUIShopSlotInfo& offer, rt::Vector3 worldPos);
// A tap on a shop or NPC-shop row goes on when it passes the tutorial's tap gate, the row has its
// offer and record, and the offer is open; a closed offer shows its open conditions at the row.
bool TapReachesOpenOffer(bool isShowIndicator, const QmUIShopSlotInfo* offer, bool hasRecord, rt::Vector3 worldPos);
// The buy conditions of the item against the player, addCount more of it.
void ShowBuyCondition(const QmUIShopSlotInfo& offer, const Quenmar::GameData::DBC_ItemData* item, int32_t addCount,
                      rt::Vector3 worldPos);
// The item information window on the goods (its count, its goods id), bought at that place.
void ShowGoodsInfo(const Quenmar::GameData::DBC_ShopGoods& goods, Goods_BuyPlaceType place);
// The item information window on an item alone (count 1, no goods).
void ShowItemInfo(int32_t itemId, int32_t count = 1);

}  // namespace QmSlotShopOffer
