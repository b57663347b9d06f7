/*
 * Declares one component that keeps three things side by side: references to the widgets of a row,
 * the figures computed for its goods, and the fixed colours for its buyable and not buyable looks.
 * A row is filled through one of the two SetShopSlot overloads, from a shop goods row or from an
 * item row with an explicit value and buy method. The price calls take a count, and the
 * limited-buy state leaves through a static sink, so the slot holds no reference to its listeners.
 */
#pragma once
// The goods display inside the shop's rows and the shop edit bottom bar: name, description and
// icon; sale badge or tag; price with the struck-through full price on sale; unlocked and
// buyable state; owned count against the purchase limit; the level the limit needs; deco
// points; gender marks; the shared-limit group. It keeps the unit price for buy-count totals.

#include <cstdint>
#include <vector>

#include "runtime/base/members_decl.h"
#include "gamedata/pets_shops/shop_enums.h"
#include "gamedata/tables/price_reward_type.h"
#include "runtime/base/members_decl.h"
#include "runtime/base/signal.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/object.h"

namespace rt::ui {
// Forward declarations are enough because this header holds only rt::Ref and pointers to these
// types; a source file that calls into them must include their headers.
class UILabel;
class UISprite;
class UIWidget;
}  // namespace rt::ui
namespace Quenmar::GameData {
class DBC_ItemData;
class DBC_ShopGoods;
}  // namespace Quenmar::GameData
class QmUIBaseItemSlotInfo;
class QmUIChildWidgetAlign;

class QmUIShopSlotInfo : public rt::Component {
 public:
  RT_DESCRIBED_VIRTUAL(QmUIShopSlotInfo);
  using DBC_ItemData = Quenmar::GameData::DBC_ItemData;
  using Type_BuyMethodType = Quenmar::GameData::Type_BuyMethodType;
  using Ref_PriceType = Quenmar::GameData::Ref_PriceType;

  rt::Ref<rt::ui::UIWidget> m_ParentWidget;
  rt::Ref<rt::ui::UISprite> m_ItemBGSprite, m_ItemIconSprite;
  std::vector<rt::Ref<rt::ui::UIWidget>> m_ItemLockedWidgets, m_ItemCountOverWidgets;
  rt::Ref<rt::ui::UISprite> m_SaleIconSprite;
  rt::Ref<rt::ui::UILabel> m_SaleValueLabel;
  rt::Ref<rt::ui::UISprite> m_TagIconSprite;
  rt::Ref<rt::ui::UILabel> m_TagIconNameLabel;
  rt::Ref<rt::ui::UISprite> m_PriceTypeIconSprite;
  rt::Ref<rt::ui::UILabel> m_PriceValueLabel;
  rt::Ref<rt::ui::UISprite> m_SaleLineSprite;
  rt::Ref<rt::ui::UILabel> m_SalePriceValueLabel;
  rt::Ref<rt::ui::UISprite> m_HaveCountBGSprite;
  rt::Ref<rt::ui::UILabel> m_HaveCountLabel, m_CountLabel, m_NameLabel, m_DescLabel, m_RequireLevelLabel, m_DecoLabel,
      m_R_LimitLabel, m_L_LimitLabel;
  rt::Ref<QmUIChildWidgetAlign> m_PriceAlign;
  rt::Ref<QmUIBaseItemSlotInfo> m_BaseItemInfo;
  rt::Ref<rt::ui::UIWidget> m_GenderBoyWidget, m_GenderGirlWidget, m_DyeUnableWidget, m_LimitShareGroupInfoWidget;
  rt::Ref<rt::ui::UISprite> m_LimitShareGroupGetItemSprite;
  rt::Ref<rt::ui::UILabel> m_LimitShareGroupGetItemCountLabel;
  std::vector<rt::Ref<rt::ui::UIWidget>> m_UpdateAnchorList;

  // Computed state.
  const DBC_ItemData* m_ItemData = nullptr;
  int32_t ItemValue = 0;
  Type_BuyMethodType BuyMethodType = Type_BuyMethodType::BUYEDITMODE;
  int32_t SaleRateValue = 0;
  bool IsSale = false;
  double PriceValue = 0;
  // Starts at Max, which is what GetPriceType returns until a price type has been stored.
  Ref_PriceType PriceType = Ref_PriceType::Max;
  int32_t ResultPrice = 0;
  std::vector<int32_t> OpenDataIdArray, OpenValueArray;
  bool IsOpen = false, IsPossileBuying = false;
  rt::Vector2 m_OrignSize;

  // Channels are written on the 0 to 255 scale and divided by 255.f: 178 / 255.f is about 0.698.
  // The f matters, since 178 / 255 in integers is 0.
  static inline const rt::Color SHOP_COLOR_BUY_IMPOSSIBLE{178 / 255.f, 166 / 255.f, 165 / 255.f, 1};
  static inline const rt::Color SHOP_LEVEL_COLOR_BUY_POSSIBLE{107 / 255.f, 77 / 255.f, 62 / 255.f, 1};
  static inline const rt::Color SHOP_DECO_COLOR_BUY_POSSIBLE_PLUS{230 / 255.f, 103 / 255.f, 103 / 255.f, 1};
  static inline const rt::Color SHOP_DECO_COLOR_BUY_POSSIBLE_MINUS{53 / 255.f, 128 / 255.f, 172 / 255.f, 1};
  static inline const rt::Color SHOP_COUNT_BG_COLOR_BUY_IMPOSSIBLE{255 / 255.f, 82 / 255.f, 78 / 255.f, 1};
  static inline const rt::Color SHOP_COUNT_BG_COLOR_BUY_POSSIBLE{116 / 255.f, 75 / 255.f, 65 / 255.f, 1};

  // The pointer is borrowed and starts as null, so a caller has to test it.
  const DBC_ItemData* ItemData() const { return m_ItemData; }
  void SetShopSlot(const Quenmar::GameData::DBC_ShopGoods* dbcShopGoodsData);
  void SetShopSlot(const DBC_ItemData* dbcItemData, int32_t ItemValue, bool IsForceBuy, Type_BuyMethodType BuyMethodType);
  int32_t GetRequireLevel(const DBC_ItemData* dbcItemData) const;
  void UpdatePriceValue(int32_t Count);
  Ref_PriceType GetPriceType() const { return PriceType; }
  // The total is 64-bit although ResultPrice is 32-bit: 2,000,000 times 2,000 is 4,000,000,000,
  // past the int32_t limit of 2,147,483,647.
  int64_t GetTotalPrice(int32_t Count) const;
  void SetPricePassGoodsStockTime(Ref_PriceType PriceType, int32_t PriceValue);
  void HidePriceInfo();
  // Whether the set-buy window's buy-all button shows: told to whoever listens (the window).
  void UpdateLimitedBuy(bool isLimit);
  // The sink belongs to the class and passes only the flag, so a listener cannot tell from the
  // call which slot raised it.
  static rt::Sink<void(bool isLimit)> OnLimitedBuy();
  void SetParentWidgetSize(int32_t wCount, int32_t hCount);
  // The const void* carries no type, so caller and implementation must agree on what it points to;
  // leaving it out passes null.
  void SpawnIndicator(int32_t option, const void* IndiOption = nullptr);
  void DespawnIndicator();
};
