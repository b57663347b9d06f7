/*
 * Fills one shop slot from an item row and keeps the results for later calls. SetShopSlot settles
 * the sale rate first, then the price and open conditions, then whether the item is unlocked and
 * can be bought; the labels and marks that follow read those fields, so the order of the blocks
 * matters. Prices come from the item, from its farm row or from the store's billing record.
 * UpdatePriceValue and GetTotalPrice multiply the stored ResultPrice, which already includes the
 * discount.
 */
#include "ui_base/kit/displays/qm_ui_shop_slot.h"

#include <cmath>
#include <string>

#include "context/client_data.h"
#include "context/condition/context_utills.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/progress/cd_progress.h"
#include "context/shop/cd_shop.h"
#include "context/user/cd_user.h"
#include "context/home/qm_util_group_item.h"
#include "context/util/qm_util_price.h"
#include "context/util/qm_util_widget_kit.h"
#include "foundation/util/qm_checked_number.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/item_type_tables.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "gamedata/tables/open_tables.h"
#include "gamedata/world/farm_data.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_indicator_asks.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"

using namespace Quenmar::GameData;
using QmUIDisplayUtil::Show;

RT_ROOT_RECORD(QmUIShopSlotInfo, RT_FIELD(m_ParentWidget), RT_FIELD(m_ItemBGSprite), RT_FIELD(m_ItemIconSprite),
               RT_FIELD(m_ItemLockedWidgets), RT_FIELD(m_ItemCountOverWidgets), RT_FIELD(m_SaleIconSprite),
               RT_FIELD(m_SaleValueLabel), RT_FIELD(m_TagIconSprite), RT_FIELD(m_TagIconNameLabel),
               RT_FIELD(m_PriceTypeIconSprite), RT_FIELD(m_PriceValueLabel), RT_FIELD(m_SaleLineSprite),
               RT_FIELD(m_SalePriceValueLabel), RT_FIELD(m_HaveCountBGSprite), RT_FIELD(m_HaveCountLabel),
               RT_FIELD(m_CountLabel), RT_FIELD(m_NameLabel), RT_FIELD(m_DescLabel), RT_FIELD(m_RequireLevelLabel),
               RT_FIELD(m_DecoLabel), RT_FIELD(m_R_LimitLabel), RT_FIELD(m_L_LimitLabel), RT_FIELD(m_PriceAlign),
               RT_FIELD(m_BaseItemInfo), RT_FIELD(m_GenderBoyWidget), RT_FIELD(m_GenderGirlWidget),
               RT_FIELD(m_DyeUnableWidget), RT_FIELD(m_LimitShareGroupInfoWidget),
               RT_FIELD(m_LimitShareGroupGetItemSprite), RT_FIELD(m_LimitShareGroupGetItemCountLabel),
               RT_FIELD(m_UpdateAnchorList))
RT_COMPONENT(QmUIShopSlotInfo)

namespace {

void SetText(rt::ui::UILabel* l, const std::string& s) {
  if (l) l->SetText(s);
}

// A missing user or missing level info counts as level 0, so a required level of 1 or more is
// drawn as not met.
int32_t PlayerLevel(const CDUser* user) { return user && user->LevelInfo ? user->LevelInfo->UserLevel() : 0; }

}  // namespace

// Takes the quantity and the buying method from the goods row and leaves the unlock checks on. A
// null row or an unknown item leaves the slot as it was.
void QmUIShopSlotInfo::SetShopSlot(const DBC_ShopGoods* goods) {
  if (!goods) return;
  if (const DBC_ItemData* item = DBC_ItemData::GetData(goods->ItemId(), false))
    SetShopSlot(item, goods->ItemValue(), false, goods->BuyMethodType);
}

void QmUIShopSlotInfo::SetShopSlot(const DBC_ItemData* item, int32_t itemValue, bool IsForceBuy,
                                   Type_BuyMethodType buyMethodType) {
  // Returns before any field is touched, so a null item keeps the previous contents.
  if (!item) return;
  const CDUser* user = ClientData::MyUser();
  m_ItemData = item;
  ItemValue = itemValue;
  BuyMethodType = buyMethodType;
  SetText(m_NameLabel.Get(), item->Name());
  SetText(m_DescLabel.Get(), QmString::GetWithFormat(item->Desc()));

  // Sale and tag.
  const CDShop* shop = CDShop::Get();
  SaleRateValue = shop ? shop->GetDisCountByItemId(item->ItemId()) : 0;
  IsSale = SaleRateValue > 0;
  // The tag follows the real discount and not the item row alone: any rate above 0 forces SALE,
  // and an item marked SALE without a discount falls back to NONE. Other tags pass through
  // unchanged.
  Ref_IconTagType tag = item->IconTag;
  if (IsSale) tag = Ref_IconTagType::SALE;
  else if (item->IconTag == Ref_IconTagType::SALE) tag = Ref_IconTagType::NONE;
  QmUtil::SetShopTagInfo(tag, m_TagIconSprite.Get(), m_TagIconNameLabel.Get(), SaleRateValue, m_SaleIconSprite.Get(),
                         m_SaleValueLabel.Get());

  // Icon.
  if (m_ItemIconSprite) {
    // A model item hides the flat icon, and no sprite is set for it here.
    const bool model = QmUIDisplayUtil::IsModelItem(item);
    Show(m_ItemIconSprite.Get(), !model);
    if (!model) QmUtil::SetSpriteInfo(m_ItemIconSprite.Get(), item->AtlasType, item->IconId());
  }

  rt::GameObject* priceAlign = m_PriceAlign ? m_PriceAlign->GetGameObject() : nullptr;
  if (item->BuyPriceType == Ref_PriceType::REALCASH) {
    // Real-money goods: price and text from the store's record; no open conditions of their own.
    PriceType = item->BuyPriceType;
    // A slot can be filled again with another item. The open check and GetRequireLevel both read
    // these arrays, so leftovers from the previous item would lock this one.
    OpenDataIdArray.clear();
    OpenValueArray.clear();
    std::optional<BillingPriceData> billing;
    // The price source may be unset or have no record for the item. The price is then 0 and the
    // price helper gets a null record.
    if (const auto& price = UIBillingPriceSeam().Get()) billing = price(item->ItemId());
    PriceValue = billing ? billing->price : 0;
    QmUtil::SetShopPriceInfo(Ref_IconTagType::NONE, PriceType, SaleRateValue, m_PriceValueLabel.Get(),
                             m_PriceTypeIconSprite.Get(), priceAlign, m_SalePriceValueLabel.Get(), PriceValue,
                             m_SaleLineSprite.Get(), billing ? &*billing : nullptr);
  } else {
    const Type_FarmType farmType = item->FarmType;
    // These three farm types use the item's own price and conditions; the other types take both
    // from the farm row that the item points to.
    if (farmType == Type_FarmType::NOFARMTYPE || farmType == Type_FarmType::ONETOMULTITYPE ||
        farmType == Type_FarmType::USEITEMTYPE) {
      // The cast comes before the multiplication, so the total is worked out as a double and
      // cannot overflow an integer. PriceValue is the price of the whole quantity before the
      // discount.
      PriceValue = static_cast<double>(item->BuyPriceValue()) * ItemValue;
      PriceType = item->BuyPriceType;
      OpenDataIdArray = item->OpenDataIdArray;
      OpenValueArray = item->OpenValueArray;
    } else {
      const DBC_FarmData* farm = DBC_FarmData::GetData(item->FarmId(), false);
      if (!farm) return;
      PriceValue = static_cast<double>(farm->BuyPriceValue()) * ItemValue;
      PriceType = farm->BuyPriceType;
      OpenDataIdArray = farm->OpenDataIdArray;
      OpenValueArray = farm->OpenValueArray;
    }
    const float price = static_cast<float>(PriceValue);
    // The rate is a percentage and a fraction is rounded up: 250 at 15 percent is 212.5 and
    // becomes 213.
    ResultPrice = QmUtil::CheckedToInt32(std::ceil(price - price * static_cast<float>(SaleRateValue) * 0.01f), INT32_MAX,
                                         "QmUIShopSlot price");
    QmUtil::SetShopPriceInfo(Ref_IconTagType::NONE, PriceType, SaleRateValue, m_PriceValueLabel.Get(),
                             m_PriceTypeIconSprite.Get(), priceAlign, m_SalePriceValueLabel.Get(), PriceValue,
                             m_SaleLineSprite.Get(), nullptr);
  }

  // Unlocked and buyable.
  IsOpen = IsForceBuy || ContextUtills::IsCheckOpenCondition(OpenDataIdArray, OpenValueArray, nullptr, false);
  for (const auto& w : m_ItemLockedWidgets) Show(w.Get(), !IsOpen);
  IsPossileBuying = IsForceBuy;
  // An ordinary buy needs an unlocked item, a user and limit room for the full ItemValue, not just
  // for one unit. In BUYEDITMODE the profile's deco range then has the final word, and a missing
  // profile refuses.
  if (!IsForceBuy && IsOpen && user && user->IsEnoughLimitCount(item->ItemId(), ItemValue)) {
    IsPossileBuying = true;
    if (BuyMethodType == Type_BuyMethodType::BUYEDITMODE)
      IsPossileBuying = user->Profile && user->Profile->IsRangeDecoPoint(item->DecoPoint());
  }
  // Tested after the rules above because it overrides them: owning the group item blocks even a
  // forced buy.
  if (item->ItemGroupId() != 0 && QmUtil::IsHaveGroupItem(item->ItemId())) IsPossileBuying = false;
  // The count-over marks need an unlocked item, so they never show together with the locked
  // widgets.
  for (const auto& w : m_ItemCountOverWidgets) Show(w.Get(), IsOpen && !IsPossileBuying);

  // Required level.
  if (m_RequireLevelLabel) {
    // Has to come after the price block, since GetRequireLevel may read the open conditions stored
    // there.
    const int32_t need = GetRequireLevel(item);
    m_RequireLevelLabel->SetText(std::to_string(need));
    m_RequireLevelLabel->SetColor(PlayerLevel(user) < need ? SHOP_COLOR_BUY_IMPOSSIBLE : SHOP_LEVEL_COLOR_BUY_POSSIBLE);
  }

  // Limit labels: the owned count against the item's own limit at the player's level.
  if (m_R_LimitLabel && m_L_LimitLabel) {
    // Both labels get the same text and only one is shown: the left one during a sale, the right
    // one otherwise. Without a user the text is "0/0", and an item without limit levels shows
    // neither.
    if (!item->LimitCntLevelArray.empty()) {
      const int32_t have = user ? user->GetItemCurrentCount(item->ItemId(), false, false, false) : 0;
      const int32_t limit = user ? user->GetItemLimitCount(item->LimitCntLevelArray, item->LimitCntArray) : 0;
      const std::string text = rt::Format("{0}/{1}", {have, limit});
      Show(m_R_LimitLabel.Get(), !IsSale);
      Show(m_L_LimitLabel.Get(), IsSale);
      m_R_LimitLabel->SetText(text);
      m_L_LimitLabel->SetText(text);
    } else {
      Show(m_R_LimitLabel.Get(), false);
      Show(m_L_LimitLabel.Get(), false);
    }
  }

  // Deco points.
  if (m_DecoLabel) {
    const int32_t deco = item->DecoPoint();
    // Only positive values need an added plus sign: 5 gives "+5", 0 gives "0" and -3 gives "-3".
    m_DecoLabel->SetText(deco >= 1 ? rt::Format("+{0}", {deco}) : std::to_string(deco));
    rt::Color c = SHOP_DECO_COLOR_BUY_POSSIBLE_PLUS;
    if (deco < 0)
      c = user && user->GetCalculateDecoPoint(item->ItemId(), nullptr, nullptr, nullptr) < 0
              ? SHOP_COLOR_BUY_IMPOSSIBLE
              : SHOP_DECO_COLOR_BUY_POSSIBLE_MINUS;
    // The penalty check comes last, so it overrides the colour chosen from the sign, even for an
    // item with positive points.
    if (user && user->IsCheckDecoPenalty(item->ItemId(), nullptr, nullptr, nullptr)) c = SHOP_COLOR_BUY_IMPOSSIBLE;
    m_DecoLabel->SetColor(c);
  }

  // Owned count.
  if (m_HaveCountBGSprite) {
    Show(m_HaveCountBGSprite.Get(), IsOpen);
    if (IsOpen) {
      SetText(m_HaveCountLabel.Get(), user ? user->GetItemCountText(item, 0) : std::string());
      // Asks for room for one unit, while IsPossileBuying asks for ItemValue units. With room for
      // 1 and an ItemValue of 5, this background can show the possible colour while the purchase
      // is refused.
      const bool fits = user && user->IsEnoughLimitCount(item->ItemId(), 1);
      m_HaveCountBGSprite->SetColor(fits ? SHOP_COUNT_BG_COLOR_BUY_POSSIBLE : SHOP_COUNT_BG_COLOR_BUY_IMPOSSIBLE);
    }
  }

  // Units per purchase.
  if (m_CountLabel) {
    // A single unit needs no "x 1", so the label starts at 2, and it stays hidden while the item
    // is locked.
    Show(m_CountLabel.Get(), ItemValue >= 2 && IsOpen);
    m_CountLabel->SetText(rt::Format("x {0}", {ItemValue}));
  }

  // Shared limit group.
  Show(m_LimitShareGroupInfoWidget.Get(), false);
  if (item->LimitShareGroupId() != 0) {
    const QmNetGameData* data = QmNetGameData::Get();
    const DBC_LimitShareGroup* group = data ? data->GetLimitShareGroupData(item->LimitShareGroupId(), item->ItemId()) : nullptr;
    // A group limit of 1 or less is not worth a mark. A group found here also proves that data is
    // not null, which the farm lookup below relies on.
    if (group && group->LsgLimitCnt() > 1) {
      Show(m_LimitShareGroupInfoWidget.Get(), true);
      SetText(m_LimitShareGroupGetItemCountLabel.Get(), rt::Format("x{0}", {group->LsgLimitCnt()}));
      // The picture is the first product of the item's first farm row. If any link of that chain
      // is missing, the sprite keeps what it had.
      const auto* farms = data->GetFarmDatasByItemID(item->ItemId());
      if (farms && !farms->empty() && !farms->front()->GetItemIdArray.empty() && m_LimitShareGroupGetItemSprite)
        if (const DBC_ItemData* product = DBC_ItemData::GetData(farms->front()->GetItemIdArray.front(), false))
          QmUtil::SetSpriteInfo(m_LimitShareGroupGetItemSprite.Get(), product->AtlasType, product->IconId());
    }
  }

  // Dye and gender marks.
  Show(m_DyeUnableWidget.Get(), item->ItemType == Ref_ItemType::CLOTHITEM && !item->IsSkinColorA() && !item->IsSkinColorB());
  bool girl = false, boy = false;
  if (item->ReqBodyTypeArray)
    for (Ref_CharData body : *item->ReqBodyTypeArray) {
      // Body value 100 sets girl and 200 sets boy. A mark shows only when one of them is present
      // alone: a list with both, or with neither, shows no mark.
      girl = girl || static_cast<int32_t>(body) == 100;
      boy = boy || static_cast<int32_t>(body) == 200;
    }
  Show(m_GenderBoyWidget.Get(), boy && !girl);
  Show(m_GenderGirlWidget.Get(), girl && !boy);

  if (m_BaseItemInfo) m_BaseItemInfo->SetItemSlot(item, 1, 0, 0, false, nullptr, false, false, nullptr, 0);
  // Anchors are updated last, once the texts, sprites and visibility above are settled.
  for (const auto& w : m_UpdateAnchorList)
    if (w) w->UpdateAnchors();
}

int32_t QmUIShopSlotInfo::GetRequireLevel(const DBC_ItemData* item) const {
  if (!item) return 0;
  const std::vector<int32_t>& levels = item->LimitCntLevelArray;
  // With at most one limit level, the required level comes from the first USERLEVEL open
  // condition, whose value sits at the same index in OpenValueArray. No such condition, or no
  // value at that index, gives 0.
  if (levels.size() <= 1) {
    for (size_t i = 0; i < OpenDataIdArray.size(); ++i) {
      const DBC_OpenData* open = DBC_OpenData::GetData(OpenDataIdArray[i], false);
      if (open && open->OpenType() == Ref_OpenType::USERLEVEL) return i < OpenValueArray.size() ? OpenValueArray[i] : 0;
    }
    return 0;
  }
  const CDUser* user = ClientData::MyUser();
  const int32_t level = PlayerLevel(user);
  int32_t result = 0;
  // Expects the levels in ascending order, as it stops at the first one above the player. With
  // levels 1, 10, 20 and a player at 12, the result is 10 while there is room for one more unit,
  // and 20 once the limit is used up, because the next step is what the player must reach.
  for (int32_t l : levels) {
    if (l <= level) {
      result = l;
      continue;
    }
    if (!(user && user->IsEnoughLimitCount(item->ItemId(), 1))) result = l;
    break;
  }
  // A player below the first level who still has room ends with 0, and the first level is given
  // instead: levels 5 and 10 at player level 3 give 5.
  return result == 0 ? levels.front() : result;
}

void QmUIShopSlotInfo::UpdatePriceValue(int32_t Count) {
  // Widened to 64 bits before multiplying, so a large price times a large count does not overflow.
  // Counts below 1 are priced as 1: a ResultPrice of 1500 gives 1500 for 0 and 4500 for 3.
  SetText(m_PriceValueLabel.Get(), rt::Format("{0:#,0.##}", {static_cast<int64_t>(ResultPrice) * std::max(Count, 1)}));
  if (m_PriceAlign) m_PriceAlign->ReAlign();
}

int64_t QmUIShopSlotInfo::GetTotalPrice(int32_t Count) const {
  // Uses the same lower bound as UpdatePriceValue, so the total agrees with the label for the same
  // count.
  return static_cast<int64_t>(ResultPrice) * (Count < 1 ? 1 : Count);
}

void QmUIShopSlotInfo::SetPricePassGoodsStockTime(Ref_PriceType type, int32_t value) {
  // A price type without a row changes nothing. Otherwise only the icon and the text change:
  // PriceType and ResultPrice keep their values, so GetTotalPrice does not follow the number shown
  // here.
  if (!DBC_PriceType::GetData(type, false)) return;
  if (m_PriceTypeIconSprite) QmUtil::SetSpriteInfo(m_PriceTypeIconSprite.Get(), DBC_PriceType::GetData(type, false)->AtlasType(),
                                                   QmUtil::GetPriceIconName(type, true));
  SetText(m_PriceValueLabel.Get(), rt::Format("{0:#,0}", {value}));
  if (m_PriceAlign) m_PriceAlign->ReAlign();
}

void QmUIShopSlotInfo::HidePriceInfo() {
  Show(m_PriceTypeIconSprite.Get(), false);
  Show(m_PriceValueLabel.Get(), false);
  Show(m_SalePriceValueLabel.Get(), false);
}

namespace {
// One signal serves all slots, so listeners hear the new state but not which slot it came from.
rt::Signal<void(bool)> g_LimitedBuy;
}  // namespace

void QmUIShopSlotInfo::UpdateLimitedBuy(bool isLimit) { g_LimitedBuy.Raise(isLimit); }
rt::Sink<void(bool)> QmUIShopSlotInfo::OnLimitedBuy() { return g_LimitedBuy.GetSink(); }

void QmUIShopSlotInfo::SetParentWidgetSize(int32_t wCount, int32_t hCount) {
  if (!m_ParentWidget) return;
  // The size is captured once, while the stored one is still zero, so scaling starts from the
  // original each time. For 100 by 80, a call with 2 and 1 gives 200 by 80, and a later call with
  // 1 and 1 returns to 100 by 80.
  if (m_OrignSize.x == 0 && m_OrignSize.y == 0)
    m_OrignSize = {static_cast<float>(m_ParentWidget->width()), static_cast<float>(m_ParentWidget->height())};
  m_ParentWidget->SetDimensions(static_cast<int>(static_cast<float>(wCount) * m_OrignSize.x),
                                static_cast<int>(static_cast<float>(hCount) * m_OrignSize.y));
  // The icon's anchors are refreshed after the parent has its new size, not before.
  if (m_ItemIconSprite) m_ItemIconSprite->UpdateAnchors();
}

void QmUIShopSlotInfo::SpawnIndicator(int32_t option, const void* IndiOption) {
  QmUIIndicatorAsks::Spawn(m_ItemBGSprite.Get(), option, IndiOption);
}

void QmUIShopSlotInfo::DespawnIndicator() {
  // Names the same background sprite as SpawnIndicator, which is what ties the two requests
  // together.
  QmUIIndicatorAsks::Despawn(m_ItemBGSprite.Get());
}
