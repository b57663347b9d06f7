/*
 * Drives a set banner, a preview touch surface and a shop tab. The banner first hides its
 * sections, then turns on those that the set's row calls for, working out deco points, buffs and
 * the dressed avatar from the goods the shop lists for that set. The touch surface turns input
 * messages and two-finger distance into two signals shared by all its instances. The tab copies
 * one shop row to its on and off widgets and merges icon tags one item at a time.
 */
#include "ui_base/kit/displays/qm_ui_shop_set.h"

#include <cmath>
#include <cstdlib>

#include "context/character/cd_dress_room.h"
#include "context/progress/cd_progress.h"
#include "context/shop/cd_shop.h"
#include "context/util/qm_util_item.h"
#include "context/util/qm_util_widget_kit.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/shop_info.h"
#include "gamedata/pets_shops/shop_set_info.h"
#include "gamedata/pets_shops/shop_set_item.h"
#include "network/messages/shop_messages.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/events/ui_event_names.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_buff_info.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"

using namespace Quenmar::GameData;
using QmUIDisplayUtil::Show;

RT_ROOT_RECORD(QmUIShopSetBannerInfo, RT_FIELD(m_BuffWidget), RT_FIELD(m_DecoWidget), RT_FIELD(m_SalesDayWidget),
               RT_FIELD(m_HairAccDyeWidget), RT_FIELD(m_NullWidget), RT_FIELD(m_BuffSlots), RT_FIELD(m_ObjectHandler),
               RT_FIELD(m_DecoLabel), RT_FIELD(m_DateUpperLabel), RT_FIELD(m_DateUnderLabel))
RT_COMPONENT(QmUIShopSetBannerInfo)
RT_ROOT_RECORD(QmUIShopSetPreviewCtrl, RT_FIELD(scrollWheelValue), RT_FIELD(scrollWheelFactor))
RT_COMPONENT(QmUIShopSetPreviewCtrl)
RT_ROOT_RECORD(QmUIShopTabSlot, RT_FIELD(m_TabName), RT_FIELD(m_OffTabName), RT_FIELD(m_TabIconSprite),
               RT_FIELD(m_OffTabIconSprite), RT_FIELD(m_TagSprite), RT_FIELD(m_OffTagSprite), RT_FIELD(m_TagNameLabel),
               RT_FIELD(m_OffTagNameLabel))
RT_COMPONENT(QmUIShopTabSlot)

namespace {

// Returns copies, leaving out null entries. A missing shop or an unlisted set gives an empty list,
// so callers simply end up with no buffs, no dye mark or a total of 0.
std::vector<UserShopSetItem> SetGoods(int32_t shopSetId) {
  std::vector<UserShopSetItem> goods;
  const CDShop* shop = CDShop::Get();
  if (const auto* listed = shop ? shop->GetSetGoodsByShopSetId(shopSetId) : nullptr)
    for (const std::shared_ptr<UserShopSetItem>& good : *listed)
      if (good) goods.push_back(*good);
  return goods;
}

// Bought goods: every good but those its set row marks as a bonus.
bool IsBought(const UserShopSetItem& good) {
  // A good without a set row counts as bought; it takes a row that says bonus to exclude it.
  const DBC_ShopSetItem* row = DBC_ShopSetItem::GetData(good.shopSetItemIndex, false);
  return !(row && row->IsBonusItem());
}

void SetText(rt::ui::UILabel* l, const std::string& s) {
  if (l) l->SetText(s);
}

}  // namespace

// ---- banner

void QmUIShopSetBannerInfo::SettingSetBannerInfo(const UserShopSetInfo* record, rt::ui::UIPanel* ParentPanel) {
  // All six parts go off first, because a banner can be filled again with a set of another kind. A
  // null record therefore leaves it blank.
  for (rt::Component* w : std::initializer_list<rt::Component*>{m_BuffWidget.Get(), m_DecoWidget.Get(),
                                                                 m_SalesDayWidget.Get(), m_HairAccDyeWidget.Get(),
                                                                 m_NullWidget.Get(), m_ObjectHandler.Get()})
    Show(w, false);
  if (!record) return;
  Show(m_NullWidget.Get(), !record->showSalesDay);
  Show(m_SalesDayWidget.Get(), record->showSalesDay);
  // A missing date writes an empty text, so the previous record's date does not stay on the label.
  SetText(m_DateUpperLabel.Get(), record->salesDayUpperRow.value_or(std::string()));
  SetText(m_DateUnderLabel.Get(), record->salesDayUnderRow.value_or(std::string()));
  const DBC_ShopSetInfo* set = DBC_ShopSetInfo::GetData(record->shopSetId, false);
  if (!set) return;
  if (set->SetItemType == Type_SetItemType::FUNITURE) {
    Show(m_DecoWidget.Get(), true);
    const int32_t deco = GetTotalDecoPoint(record->shopSetId);
    // The sign is written by hand and the number without it: 25 gives "+25", 0 gives "+0" and -5
    // gives "-5".
    SetText(m_DecoLabel.Get(), deco >= 0 ? rt::Format("+{0}", {deco}) : rt::Format("-{0}", {std::abs(deco)}));
  } else if (set->SetItemType == Type_SetItemType::AVATAR) {
    // SettingBuff fills the slots and also reports whether there was anything to fill; on false
    // the section stays hidden.
    if (SettingBuff(record->shopSetId)) Show(m_BuffWidget.Get(), true);
    Show(m_ObjectHandler.Get(), set->ShowAvatar());
    if (set->ShowAvatar()) SettingCharacter(record->shopSetId, ParentPanel);
    Show(m_HairAccDyeWidget.Get(), IsAbleHairAccDye(record->shopSetId));
  }
}

bool QmUIShopSetBannerInfo::SettingBuff(int32_t shopSetId) {
  // The slots are searched for only while the list is empty, so wired slots are kept and the
  // search result is reused.
  if (m_BuffSlots.empty() && m_BuffWidget)
    for (QmUIBuffInfo* b : m_BuffWidget->GetComponentsInChildren<QmUIBuffInfo>(true)) m_BuffSlots.push_back(b);
  std::vector<BuffValueInfo> buffs;
  for (const UserShopSetItem& good : SetGoods(shopSetId))
    if (IsBought(good)) QmUtil::AddBuffValueInfo(buffs, DBC_ItemData::GetData(good.itemId, false));
  if (buffs.empty()) return false;
  // With 2 buffs and 4 slots, slots 0 and 1 are filled and slots 2 and 3 are emptied. Buffs beyond
  // the last slot are not shown.
  for (size_t i = 0; i < m_BuffSlots.size(); ++i) {
    if (!m_BuffSlots[i]) continue;
    if (i < buffs.size()) m_BuffSlots[i]->SettingBuffInfo(buffs[i]);
    else m_BuffSlots[i]->Empty();
  }
  return true;
}

void QmUIShopSetBannerInfo::SettingCharacter(int32_t shopSetId, rt::ui::UIPanel* ParentPanel) {
  IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(m_ObjectHandler.Get());
  const DBC_ShopSetInfo* set = DBC_ShopSetInfo::GetData(shopSetId, false);
  if (!handler || !set) return;
  // A new look is built on each call: body, face and skin colour from the set's row, then the
  // equipment is cleared so that the bought goods equipped below are put on an empty outfit.
  auto look = std::make_shared<CDPreviewChar>();
  look->SetChar_ID(set->AvatarBodyType());
  look->SetFaceSkinDataID(set->AvatarFaceType());
  look->SetBodyColorDataID(set->AvatarSkinColor());
  look->ClearEquip();
  for (const UserShopSetItem& good : SetGoods(shopSetId)) {
    if (!IsBought(good)) continue;
    if (const DBC_ItemData* item = DBC_ItemData::GetData(good.itemId, false))
      look->PreivewItemEquip(good.itemId, item->SkinColorAId(), item->SkinColorBId());
  }
  handler->SetClippingRectFirst(ParentPanel);
  handler->InitCustomObject(look);
  // The start animation is set only after the handler has been given the look to show.
  handler->SettingStartAnimInfo("stand01");
}

// Bonus goods count here, unlike in the buffs, the deco total and the avatar's outfit: one hair
// item with a second skin colour is enough.
bool QmUIShopSetBannerInfo::IsAbleHairAccDye(int32_t shopSetId) const {
  for (const UserShopSetItem& good : SetGoods(shopSetId)) {
    const DBC_ItemData* item = DBC_ItemData::GetData(good.itemId, false);
    if (item && item->SkinType == Type_ItemCharSkinType::HAIR && item->IsSkinColorB()) return true;
  }
  return false;
}

int32_t QmUIShopSetBannerInfo::GetTotalDecoPoint(int32_t shopSetId) const {
  int32_t total = 0;
  for (const UserShopSetItem& good : SetGoods(shopSetId)) {
    if (!IsBought(good)) continue;
    // Points count once per unit: 3 units of 10 points and 1 unit of -5 points give 25. Goods
    // whose item row is missing add nothing.
    if (const DBC_ItemData* item = DBC_ItemData::GetData(good.itemId, false)) total += item->DecoPoint() * good.itemValue;
  }
  return total;
}

// ---- preview control

namespace {
// A static inside a function is built on the first call, so a listener may subscribe at any time,
// even before the first control exists.
rt::Signal<void(rt::Vector2)>& DragSignal() {
  static rt::Signal<void(rt::Vector2)> signal;
  return signal;
}
rt::Signal<void(float)>& ZoomSignal() {
  static rt::Signal<void(float)> signal;
  return signal;
}
}  // namespace

rt::Sink<void(rt::Vector2)> QmUIShopSetPreviewCtrl::OnAnyDrag() { return DragSignal().GetSink(); }
rt::Sink<void(float)> QmUIShopSetPreviewCtrl::OnAnyZoom() { return ZoomSignal().GetSink(); }

void QmUIShopSetPreviewCtrl::OnDrag(rt::Vector2 delta) { DragSignal().Raise(delta); }

void QmUIShopSetPreviewCtrl::Zoom(float amount) { ZoomSignal().Raise(amount); }

void QmUIShopSetPreviewCtrl::OnScroll(float delta) { Zoom(scrollWheelFactor * delta); }

// The pointer form of any_cast gives null on a payload of another type instead of throwing. Such a
// drag or scroll is still reported as handled, but no signal is raised.
bool QmUIShopSetPreviewCtrl::OnMessage(std::string_view name, const std::any& arg) {
  if (name == rt::ui::UIEvent::OnDrag) {
    if (const rt::Vector2* d = std::any_cast<rt::Vector2>(&arg)) OnDrag(*d);
    return true;
  }
  if (name == rt::ui::UIEvent::OnScroll) {
    if (const float* f = std::any_cast<float>(&arg)) OnScroll(*f);
    return true;
  }
  return rt::Component::OnMessage(name, arg);
}

// Must name the same messages as OnMessage, or a sender that asks here first would get the wrong
// answer.
bool QmUIShopSetPreviewCtrl::HandlesMessage(std::string_view name) const {
  return name == rt::ui::UIEvent::OnDrag || name == rt::ui::UIEvent::OnScroll || rt::Component::HandlesMessage(name);
}

void QmUIShopSetPreviewCtrl::Update() {
  if (rt::Input::TouchCount() < 2) return;
  const rt::Vector2 a = rt::Input::GetTouch(0).position, b = rt::Input::GetTouch(1).position;
  const float dist = std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
  const float step = scrollWheelValue * scrollWheelFactor;
  // A pinch zooms by a fixed step per frame, however far the fingers moved: with the default
  // values, going from 200 to 230 raises 0.1 and going back to 210 raises -0.1. An unchanged
  // distance raises nothing.
  if (dist > touchDist) Zoom(step);
  else if (dist < touchDist) Zoom(-step);
  touchDist = dist;
}

// ---- tab

void QmUIShopTabSlot::SetShopTabSlot(const DBC_ShopInfo* item) {
  if (!item) return;
  // The row is kept by pointer and not copied, so it has to outlive its use by this tab. A null
  // row leaves the earlier one in place.
  m_ShopInfo = item;
  SetText(m_TabName.Get(), item->TabName());
  SetText(m_OffTabName.Get(), item->TabName());
  if (m_TabIconSprite) m_TabIconSprite->SetSpriteName(item->TabIcon());
  if (m_OffTabIconSprite) m_OffTabIconSprite->SetSpriteName(item->TabIcon());
}

// Gives 0 until a row has been set.
int32_t QmUIShopTabSlot::TabID() const { return m_ShopInfo ? m_ShopInfo->TabID() : 0; }

QmUIShopTabSlot::Ref_IconTagType QmUIShopTabSlot::SetTagType(Ref_IconTagType current, Ref_IconTagType IconTag,
                                                             int32_t ItemId) {
  // Merges one more tag into the running result. NEW beats PREMIUM and PREMIUM beats HOT, so HOT,
  // PREMIUM, NEW in any order end as NEW. SALE stands outside this ranking: it replaces any
  // current tag when it applies, and a later NEW, PREMIUM or HOT replaces it in turn, so the order
  // of calls matters once SALE is involved.
  switch (IconTag) {
    case Ref_IconTagType::NEW: return Ref_IconTagType::NEW;
    case Ref_IconTagType::PREMIUM:
      return current == Ref_IconTagType::NEW ? Ref_IconTagType::NEW : Ref_IconTagType::PREMIUM;
    case Ref_IconTagType::SALE: {
      const CDShop* shop = CDShop::Get();
      // An item id of 0 accepts the sale tag without a discount lookup; other ids need a discount
      // above 0 and otherwise keep the current tag.
      if (ItemId == 0 || (shop && shop->GetDisCountByItemId(ItemId) > 0)) return Ref_IconTagType::SALE;
      return current;
    }
    case Ref_IconTagType::HOT:
      if (current == Ref_IconTagType::NEW) return current;
      if (current == Ref_IconTagType::PREMIUM) return Ref_IconTagType::PREMIUM;
      return Ref_IconTagType::HOT;
    default: return current;
  }
}
