/*
 * Shows gifts for sale and gifts already sent as list rows. Spawning runs the base step, then
 * reads the record from the row and fills the widgets, treating missing widgets and missing table
 * rows as parts to skip. Nothing is cached: each tap handler reads the record again and checks it
 * before acting. Taps end in an item information request, a signal carrying the picked product, or
 * a queued profile request. Names reach the handlers through OnMessage, and HandlesMessage has to
 * list the same names.
 */
#include "ui/slots/economy/qm_ui_layout_gift_slots.h"

#include <string>

#include "context/social/cd_friend.h"
#include "context/util/qm_util_price.h"
#include "context/util/qm_util_widget_kit.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/present_shop_info.h"
#include "gamedata/tables/price_reward_type.h"
#include "network/messages/shared_records.h"
#include "network/messages/shop_messages.h"
#include "requests/qm_request_profile.h"
#include "runtime/base/date_time.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/shared/qm_util_profile_image.h"
#include "ui/slots/common/qm_slot_record.h"
#include "context/itemslot/cd_item_info.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUILayoutGiftShopSlot, QmUILayoutDrawItem, RT_FIELD(m_ItemIcon), RT_FIELD(m_PresentItemName),
          RT_FIELD(m_PresentItemValue), RT_FIELD(m_PresentDesc), RT_FIELD(m_Deco), RT_FIELD(m_DecoPoint),
          RT_FIELD(m_EndData), RT_FIELD(m_EnddataLabel), RT_FIELD(m_TagLabel), RT_FIELD(m_TagBg),
          RT_FIELD(m_TagColorNew), RT_FIELD(m_TagColorHot), RT_FIELD(m_TagColorEvent), RT_FIELD(m_TagColorPremium),
          RT_FIELD(m_Sale), RT_FIELD(m_SaleLabel), RT_FIELD(m_PriceLabel), RT_FIELD(m_PriceSale),
          RT_FIELD(m_PriceSaleLabel), RT_FIELD(m_PriceIcon))
RT_COMPONENT(QmUILayoutGiftShopSlot)
RT_RECORD(QmUILayoutGiftHistorySlot, QmUILayoutDrawItem, RT_FIELD(ItemIcon), RT_FIELD(m_NameLabel),
          RT_FIELD(m_DescLabel), RT_FIELD(m_TimeLabel), RT_FIELD(m_NpcIcon), RT_FIELD(m_Profiledummy),
          RT_FIELD(m_UrlLoader))
RT_COMPONENT(QmUILayoutGiftHistorySlot)

#define QM_GIFT_SLOT_MESSAGES(X) X(OnDrawItemClick) X(OnDrawGiftClick) X(OnDrawProfile)
RT_MESSAGE_NAMES(QmGiftSlotMessages, QM_GIFT_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_GIFT_SLOT_MESSAGES)

namespace {

// These helpers accept a null widget, so the drawing code can pass references that were left
// unset. Components are switched through the game object that holds them.
void SetActive(rt::GameObject* o, bool active) {
  if (o) o->SetActive(active);
}
void SetActive(rt::Component* c, bool active) {
  if (c) c->GetGameObject()->SetActive(active);
}
void SetText(rt::ui::UILabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

// Shared by both kinds of row. The count is fixed at 1, so a gift of 10 pieces still asks for the
// information of a single item.
void ShowItemInfo(int32_t itemId) {
  QmUIItemInfoRequest request;
  request.Item_ID = itemId;
  request.Item_Count = 1;
  CDItemInfo::ShowAsk().Raise(request);
}

}  // namespace

// Without a record or product, returns before any widget changes. The item lookup guards only the
// icon, texts, quantity and deco points; end date, tag and price come from the product and are
// drawn even when the item is unknown.
eQmLayoutSpawnResult QmUILayoutGiftShopSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  const auto data = QmSlotRecord::Exact<GiftShopSlotData>(*this);
  if (!data || !data->m_PresentData) return result;
  const DBC_PresentShopInfo& product = *data->m_PresentData;
  const DBC_ItemData* item = DBC_ItemData::GetData(product.PresentItemId(), false);
  if (item) {
    if (m_ItemIcon) m_ItemIcon->SetItem(item->ItemId(), data->mRect.Get());
    SetText(m_PresentItemName.Get(), std::string(product.Name()));
    SetText(m_PresentDesc.Get(), std::string(product.Desc()));
    // The quantity label shows from 2 upward; its text is set either way, so for 1 it is filled
    // but hidden.
    SetActive(m_PresentItemValue.Get(), product.PresentItemValue() > 1);
    SetText(m_PresentItemValue.Get(), std::to_string(product.PresentItemValue()));
    SetActive(m_Deco.Get(), item->DecoPoint() != 0);
    SetText(m_DecoPoint.Get(), std::to_string(item->DecoPoint()));
  }
  const std::string endDate(product.EndDate());
  // An empty date and one that cannot be parsed both give no value, which hides the end-date
  // widget. A date of 5 March reads as 3 and the month word, a space, then 5 and the day word; a
  // missing word becomes empty text.
  const std::optional<rt::DateTime> end = endDate.empty() ? std::nullopt : rt::DateTime::TryParse(endDate);
  SetActive(m_EndData.Get(), end.has_value());
  if (end)
    SetText(m_EnddataLabel.Get(), rt::Format("{0}{1} {2}{3}", {end->Month(), QmString::Get(Ref_GameString::Time_Month).value_or(""),
                                                             end->Day(), QmString::Get(Ref_GameString::Time_Day).value_or("")}));
  ShowTag(product.IconTag(), product.SaleRate());
  ShowPrice(product);
  return result;
}

// Tag 2 is the sale badge with its percentage, so it has no entry in the table. The sale badge and
// the named tag exclude each other, and each call sets the visibility of both, so a reused row
// keeps neither from its last product.
void QmUILayoutGiftShopSlot::ShowTag(int32_t iconTag, int32_t saleRate) {
  struct Tag {
    const char* text;
    const rt::Color* color;
  };
  const Tag tags[] = {{"NEW", &m_TagColorNew}, {"HOT", &m_TagColorHot}, {"EVENT", &m_TagColorEvent},
                      {"PREMIUM", &m_TagColorPremium}};
  // Tag 1 takes index 0, and tags 3 to 5 take the tag minus 2, closing the gap left by 2: 3 gives
  // index 1 (HOT) and 5 gives index 3 (PREMIUM). The range test keeps the index inside the four
  // entries; 0, 2 or 6 gives null.
  const Tag* tag = iconTag == 1 ? &tags[0] : iconTag >= 3 && iconTag <= 5 ? &tags[iconTag - 2] : nullptr;
  // A tag of a kind without a name shows nothing rather than the last row's tag.
  SetActive(m_TagLabel.Get(), tag != nullptr);
  SetActive(m_Sale.Get(), iconTag == 2);
  if (tag) {
    SetText(m_TagLabel.Get(), tag->text);
    if (m_TagBg) m_TagBg->SetColor(*tag->color);
  }
  if (iconTag == 2) SetText(m_SaleLabel.Get(), rt::Format("{0}%", {saleRate}));
}

// Real-money products prefer the store's price and return early with it. When the store has none,
// they fall through to the product's own values at the bottom, as other price types do after
// setting their icon.
void QmUILayoutGiftShopSlot::ShowPrice(const DBC_PresentShopInfo& product) {
  const auto priceType = static_cast<Ref_PriceType>(product.BuyPriceType());
  if (priceType == Ref_PriceType::REALCASH) {
    // The store's own price of the gift item, when it knows one.
    std::optional<BillingPriceData> billing;
    // The seam holds a callable that may be unset, so it is tested before the call; the call
    // itself may also return no price.
    if (const auto& price = UIBillingPriceSeam().Get()) billing = price(product.PresentItemId());
    if (billing) {
      // The original price is hidden here because the early return skips the line below that would
      // otherwise decide it.
      SetActive(m_PriceSale.Get(), false);
      QmUtil::SetBillingPriceInfo(m_PriceIcon.Get(), m_PriceLabel.Get(), &*billing);
      return;
    }
  } else if (const DBC_PriceType* row = DBC_PriceType::GetData(priceType, false); row && m_PriceIcon) {
    QmUtil::SetSpriteInfo(m_PriceIcon.Get(), row->AtlasType(), std::string(row->SmallIcon()));
  }
  // The original price appears only with a sale rate of 1 or more. Both prices are grouped by
  // thousands: 12500 becomes 12,500, and 0 stays 0.
  SetActive(m_PriceSale.Get(), product.SaleRate() >= 1);
  SetText(m_PriceSaleLabel.Get(), rt::Format("{0:#,0}", {product.OriginalValue()}));
  SetText(m_PriceLabel.Get(), rt::Format("{0:#,0}", {product.BuyPriceValue()}));
}

// The product decides through ShowDetailPopUp whether a tap opens the item information; otherwise
// the tap does nothing.
void QmUILayoutGiftShopSlot::OnDrawItemClick() {
  const auto data = QmSlotRecord::Exact<GiftShopSlotData>(*this);
  if (data && data->m_PresentData && data->m_PresentData->ShowDetailPopUp()) ShowItemInfo(data->m_PresentData->PresentItemId());
}

namespace {
// One signal for all shop rows; the product pointer in the argument tells the listener which gift
// was picked.
rt::Signal<void(const DBC_PresentShopInfo*)> g_GiftPicked;
}  // namespace

rt::Sink<void(const DBC_PresentShopInfo*)> QmUILayoutGiftShopSlot::OnGiftPicked() { return g_GiftPicked.GetSink(); }

void QmUILayoutGiftShopSlot::OnDrawGiftClick() {
  const auto data = QmSlotRecord::Exact<GiftShopSlotData>(*this);
  if (data && data->m_PresentData) g_GiftPicked.Raise(data->m_PresentData);
}

bool QmUILayoutGiftShopSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmGiftSlotMessages::OnDrawItemClick) {
    OnDrawItemClick();
    return true;
  }
  if (name == QmGiftSlotMessages::OnDrawGiftClick) {
    OnDrawGiftClick();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

bool QmUILayoutGiftShopSlot::HandlesMessage(std::string_view name) const {
  return name == QmGiftSlotMessages::OnDrawItemClick || name == QmGiftSlotMessages::OnDrawGiftClick ||
         QmUILayoutDrawItem::HandlesMessage(name);
}

// History and receiver are checked separately, since either may be absent. The time needs only the
// history, the name only the receiver, and the description needs both plus a known product.
eQmLayoutSpawnResult QmUILayoutGiftHistorySlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  const auto data = QmSlotRecord::Exact<GiftHistorySlotData>(*this);
  if (!data) return result;
  const UserBriefProfile* receiver = data->m_receiverProfileInfo.get();
  if (const UserPresentHistory* history = data->m_history.get()) {
    if (const DBC_PresentShopInfo* product = DBC_PresentShopInfo::GetData(history->presentShopId, false)) {
      if (ItemIcon) ItemIcon->SetItem(product->PresentItemId(), data->mRect.Get());
      if (receiver)
        SetText(m_DescLabel.Get(), QmString::Get(Ref_GameString::Present_SendList_Success,
                                                 {rt::ui::UIText::EscapeSymbols(receiver->nickname.value_or("")),
                                                  std::string(product->Name())})
                                       .value_or(""));
    }
    // regTime counts milliseconds since the Unix epoch; a value in seconds would show a date in
    // early 1970.
    SetText(m_TimeLabel.Get(), QmUtil::GetTimeToString(rt::DateTime::FromUnixTimeMilliseconds(history->regTime)));
  }
  if (receiver) {
    const std::string playerId = receiver->playerId.value_or("");
    SetText(m_NameLabel.Get(), rt::ui::UIText::EscapeSymbols(receiver->nickname.value_or("")));
    const CDFriend* friends = CDFriend::Get();
    // Either check alone is enough to count as blocked. Without a friend context nobody counts as
    // blocked.
    const bool blocked = friends && (friends->IsBlockOrvikFriend(playerId) || friends->IsBlockerOrvikFriend(playerId));
    if (!blocked) {
      SetActive(m_NpcIcon.Get(), false);
      SetActive(m_Profiledummy.Get(), false);
      if (m_UrlLoader) m_UrlLoader->GetGameObject()->SetActive(true);
      // The loader is switched on and the placeholder off before the picture is requested.
      // SetProfileImage is given both widgets, so it must run after those switches or they would
      // override what it does.
      QmUtil::SetProfileImage(receiver->profileUrl.value_or(""), m_UrlLoader.Get(), m_Profiledummy.Get(), true, true,
                              nullptr, true);
    } else {
      // A blocked receiver keeps the nickname but gets the placeholder, and no picture is
      // requested.
      SetActive(m_Profiledummy.Get(), true);
      if (m_UrlLoader) m_UrlLoader->GetGameObject()->SetActive(false);
    }
  } else {
    if (m_UrlLoader) m_UrlLoader->GetGameObject()->SetActive(false);
    SetActive(m_Profiledummy.Get(), true);
    SetText(m_NameLabel.Get(), QmString::Get(Ref_GameString::Present_SendList_TempName).value_or(""));
  }
  return result;
}

// The history stores only the product id, so the product is looked up again here; one no longer in
// the table makes the tap do nothing.
void QmUILayoutGiftHistorySlot::OnDrawItemClick() {
  const auto data = QmSlotRecord::Exact<GiftHistorySlotData>(*this);
  if (!data || !data->m_history) return;
  const DBC_PresentShopInfo* product = DBC_PresentShopInfo::GetData(data->m_history->presentShopId, false);
  if (product && product->ShowDetailPopUp()) ShowItemInfo(product->PresentItemId());
}

// Needs only the receiver, so it works for a row without history. A missing id or nickname is sent
// as empty text.
void QmUILayoutGiftHistorySlot::OnDrawProfile() {
  const auto data = QmSlotRecord::Exact<GiftHistorySlotData>(*this);
  if (!data || !data->m_receiverProfileInfo) return;
  const UserBriefProfile& receiver = *data->m_receiverProfileInfo;
  QmRequestProfile::Queue("QmRequest._GetUserProfile",
                          QmRequestProfile::_GetUserProfile(receiver.playerId.value_or(""), receiver.nickname.value_or("")));
}

bool QmUILayoutGiftHistorySlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmGiftSlotMessages::OnDrawItemClick) {
    OnDrawItemClick();
    return true;
  }
  if (name == QmGiftSlotMessages::OnDrawProfile) {
    OnDrawProfile();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

// Answers for the item and profile taps only. OnDrawGiftClick is in the shared message list but
// belongs to the shop row, so here it goes to the base class.
bool QmUILayoutGiftHistorySlot::HandlesMessage(std::string_view name) const {
  return name == QmGiftSlotMessages::OnDrawItemClick || name == QmGiftSlotMessages::OnDrawProfile ||
         QmUILayoutDrawItem::HandlesMessage(name);
}
