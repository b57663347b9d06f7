#pragma once
// One room offer of the room shop: name, description, owned count against the limit, the
// level-1 deco limit, the price of the next copy and a buy button, or a lock with the purchase
// conditions, or a lock once the limit is reached. A buy asks to confirm and queues the purchase.

#include <cstdint>
#include <string>

#include "gamedata/world/world_neighbour_enums.h"
#include <memory>

#include "ui_base/kit/qm_ui_layout.h"
#include "ui/slots/economy/qm_room_list_view.h"

namespace Quenmar::GameData {
class DBC_FieldList;
class DBC_ShopGoods;
}  // namespace Quenmar::GameData
namespace rt::ui {
class UILabel;
class UISprite;
}  // namespace rt::ui
class QmUITweenTransform;

class QmUILayoutRoomBuy : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutRoomBuy);
  // Copied through its description, so the copy\'s references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  using DBC_ShopGoods = Quenmar::GameData::DBC_ShopGoods;
  using DBC_FieldList = Quenmar::GameData::DBC_FieldList;

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit ItemSlotData(const DBC_ShopGoods* goods) : m_data(goods) {}
    const DBC_ShopGoods* m_data = nullptr;
    QmRoomListView view;
  };

  rt::Ref<rt::GameObject> goButtonBuy, goButtonLock, RoomIconRoot, RoomIconLocationRoot, DescRoot, BuyConditionRoot;
  rt::Ref<rt::ui::UISprite> m_RoomIcon, m_RoomLocationIcon, m_RoomLocationBg, m_PriceIcon;
  rt::Ref<rt::ui::UILabel> m_PriceLabel, m_NameLabel, m_DescLabel, m_HavCountLabel, m_BuyCondition, m_MaxDecoLabel;
  rt::Ref<QmUITweenTransform> m_tweener;
  Quenmar::GameData::Type_AtlasType RoomAllIconAtlas = Quenmar::GameData::Type_AtlasType::ROOM;
  std::string RoomAllIconName = "icon_room_all";

  const DBC_ShopGoods* m_data = nullptr;
  const DBC_FieldList* m_dbcField = nullptr;

  QmUILayoutRoomBuy();

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void UpdateSlotInfo(const DBC_ShopGoods* goods);
  void RefreshBuyInfo() { UpdateSlotInfo(m_data); }
  void ResetTweenerToBeginning();
  void StopTweener();
  void OnClick_Buy();
  // The answer to the purchase question about these goods (the row may show others by then).
  static void OnResRoomBuy(int32_t result, const DBC_ShopGoods* goods, const DBC_FieldList* field);

 private:
  void RegisterMessages();
};
