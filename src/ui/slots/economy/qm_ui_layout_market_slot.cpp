/*
 * Draws a stall slot according to the state in its record and answers a tap according to the same
 * state. A record made from a sale derives its state through MarketSlotStateOf; the other states
 * are given to the constructor directly. The spawn first switches the widget groups, then fills
 * the parts the state needs, with separate picture widgets for an item on sale and a sold one.
 * Because rows are reused, a fill also has to undo what an earlier state left. Taps go out through
 * three signals shared by all rows, a collect request or the extension offer.
 */
#include "ui/slots/economy/qm_ui_layout_market_slot.h"

#include "foundation/task/qm_task_group.h"

#include <string>
#include <utility>

#include "context/social/cd_friend.h"
#include "context/trade/cd_market.h"
#include "context/util/qm_util_widget_kit.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/pets_shops/market_expand_data.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/price_reward_type.h"
#include "network/messages/shared_records.h"
#include "requests/qm_request.h"
#include "requests/qm_request_market.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/qm_util_profile_image.h"
#include "ui_base/shared/sorting/qm_ui_sorting_settings.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_record.h"
#include "context/extend/cd_popup_extend.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUILayoutMarketSlot, QmUILayoutDrawItem, RT_FIELD(m_ObjectHandler), RT_FIELD(m_ItemIconSprite),
          RT_FIELD(m_SkinColorBGLayerA), RT_FIELD(m_SkinColorBGLayerB), RT_FIELD(m_SignUpWidget),
          RT_FIELD(m_NormalWidget), RT_FIELD(m_ProductWidget), RT_FIELD(m_RewardWidget), RT_FIELD(m_AddSlotWidget),
          RT_FIELD(m_PriceLabel), RT_FIELD(m_CountLabel), RT_FIELD(m_PurchaseUserNickNameLabel),
          RT_FIELD(m_AddSlotPriceIconSprite), RT_FIELD(m_AddSlotPriceLabel), RT_FIELD(m_UrlLoader),
          RT_FIELD(m_DefaultProfileSprite), RT_FIELD(m_NpcProfileSprite), RT_FIELD(m_AlreadySellObjectHandler),
          RT_FIELD(m_AlreadySellItemIconSprite), RT_FIELD(m_AlreadySellSkinColorBGLayerA),
          RT_FIELD(m_AlreadySellSkinColorBGLayerB), RT_FIELD(m_AlreadySellCountLabel), RT_FIELD(m_RewordEffOrder))
RT_COMPONENT(QmUILayoutMarketSlot)

#define QM_MARKET_SLOT_MESSAGES(X) X(OnDrawItemClick)
RT_MESSAGE_NAMES(QmMarketSlotMessages, QM_MARKET_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_MARKET_SLOT_MESSAGES)

using Record = QmUILayoutMarketSlot::MarketSlotData;

namespace {

// Id of the game text that ShowBuyer prints in place of a name it does not show.
constexpr int32_t kUnknownBuyerText = 1116;
// Opens a colour in label markup; the format string that uses it must close it with "[-]".
constexpr const char* kCollectColor = "[fff002FF]";

// A reference the template leaves unset is skipped.
void SetActive(const rt::Ref<rt::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// A null sale gives None. SignUp and AddSlot never come out of here, since they describe a slot
// without a sale; the constructor that takes a state serves them.
eMarketSlotState MarketSlotStateOf(const UserMarketSale* sale) {
  if (!sale) return eMarketSlotState::None;
  if (sale->state == 2) return eMarketSlotState::IsAlreadySell;
  if (sale->state == 1) return eMarketSlotState::Normal;
  return eMarketSlotState::None;
}

QmUILayoutMarketSlot::MarketSlotData::MarketSlotData(eMarketSlotState state) : MarketSlotState(state) {}

// The state must be initialised before the sale is moved in, which holds because MarketSlotState
// is declared before userMarketSale. With the fields the other way round, sale.get() would read an
// emptied pointer and the state would be None.
QmUILayoutMarketSlot::MarketSlotData::MarketSlotData(std::shared_ptr<UserMarketSale> sale)
    : MarketSlotState(MarketSlotStateOf(sale.get())), userMarketSale(std::move(sale)) {}

const DBC_ItemData* QmUILayoutMarketSlot::MarketSlotData::ItemData() {
  // A flag of its own, not a null check on m_ItemData, marks the lookup as done, so an item with
  // no row is not searched for again on each call. The result stays fixed from then on, even if
  // the sale's itemId changes.
  if (!m_Looked) {
    m_Looked = true;
    m_ItemData = DBC_ItemData::GetData(userMarketSale ? userMarketSale->itemId : 0, false);
  }
  return m_ItemData;
}

eQmLayoutSpawnResult QmUILayoutMarketSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  const std::shared_ptr<Record> data = QmSlotRecord::Exact<Record>(*this);
  // Without a record the widgets keep their present look and no update event is raised.
  if (!data) return result;
  const eMarketSlotState state = data->MarketSlotState;
  // Each group is set on or off on every fill, as a reused row may still show another state.
  // m_NormalWidget is on for both an item on sale and a sold one; m_ProductWidget or
  // m_RewardWidget then tells the two apart.
  SetActive(m_SignUpWidget, state == eMarketSlotState::SignUp);
  SetActive(m_NormalWidget, state == eMarketSlotState::Normal || state == eMarketSlotState::IsAlreadySell);
  SetActive(m_ProductWidget, state == eMarketSlotState::Normal);
  SetActive(m_RewardWidget, state == eMarketSlotState::IsAlreadySell);
  SetActive(m_AddSlotWidget, state == eMarketSlotState::AddSlot);
  // In state None all five groups are now off, so there is nothing to fill.
  if (state == eMarketSlotState::None) return result;

  rt::ui::UIPanel* clip = QmSlotItemPicture::ListClipRect(*this);
  const UserMarketSale* sale = data->userMarketSale.get();
  const int32_t colorA = sale ? sale->skinColorIdA : 0, colorB = sale ? sale->skinColorIdB : 0;
  switch (state) {
    case eMarketSlotState::Normal:
      // The row may last have shown a sold item, whose picture hangs on the other handler; it goes
      // before this one is drawn.
      QmSlotItemPicture::Remove(m_AlreadySellObjectHandler.Get());
      SetMarketSlotItemInfo(*data);
      QmSlotItemPicture::Show({m_ObjectHandler.Get(), m_ItemIconSprite.Get(), m_SkinColorBGLayerA.Get(),
                               m_SkinColorBGLayerB.Get(), clip, m_ItemIconSprite.Get()},
                              data->ItemData(), colorA, colorB);
      break;
    case eMarketSlotState::IsAlreadySell:
      // The reverse of the case above: the picture of an item on sale makes way for the one in the
      // sold widgets.
      QmSlotItemPicture::Remove(m_ObjectHandler.Get());
      QmSlotItemPicture::Show({m_AlreadySellObjectHandler.Get(), m_AlreadySellItemIconSprite.Get(),
                               m_AlreadySellSkinColorBGLayerA.Get(), m_AlreadySellSkinColorBGLayerB.Get(), clip,
                               m_AlreadySellItemIconSprite.Get()},
                              data->ItemData(), colorA, colorB);
      SetMarketSlotItemInfo(*data);
      // The reward effect is sorted against the list's own panel, which is known only once the row
      // sits in a list. The reference is a plain component, so one of another type is passed over.
      if (auto* order = dynamic_cast<QmUISortingOrderSetting*>(m_RewordEffOrder.Get())) order->m_Panel = clip;
      if (sale) {
        // Writes to the same label that SetMarketSlotItemInfo has just filled, so it must come
        // after that call or the plain price would replace the coloured one. A price of 1500 and a
        // count of 3 give "[fff002FF]4,500[-]".
        if (m_PriceLabel)
          m_PriceLabel->SetText(rt::Format("{1}{0:#,0}[-]", {sale->itemPrice * sale->itemCount, kCollectColor}));
        ShowBuyer(*sale);
      }
      break;
    case eMarketSlotState::SignUp:
      // A free place shows no item, so the pictures of both earlier states go.
      QmSlotItemPicture::Remove(m_ObjectHandler.Get());
      QmSlotItemPicture::Remove(m_AlreadySellObjectHandler.Get());
      break;
    case eMarketSlotState::AddSlot:
      QmSlotItemPicture::Remove(m_ObjectHandler.Get());
      SetMarketAddSlotInfo(*data);
      break;
    default:
      break;
  }
  EventExecuteUpdateInfo();
  return result;
}

// Shows who bought the item, or a neutral picture and text if the buyer is not to be shown. The
// name and picture address come from CDMarket by buyer id; the sale itself supplies just the id,
// which is taken as empty if absent.
void QmUILayoutMarketSlot::ShowBuyer(const UserMarketSale& sale) {
  const std::string buyerId = sale.buyerId.value_or("");
  const CDMarket* market = CDMarket::Get();
  const std::string nickName = market ? market->GetSellerNickName(buyerId) : std::string();
  const CDFriend* friends = CDFriend::Get();
  // A blocked buyer looks the same as one whose name is not known. A missing CDMarket also ends up
  // here, because it leaves the name empty.
  const bool hidden = nickName.empty() || (friends && friends->IsBlockOrvikFriend(buyerId));
  // Player picture and NPC picture exclude each other, and both sides are set each time so that a
  // reused row does not show the two together.
  if (m_UrlLoader) m_UrlLoader->GetGameObject()->SetActive(!hidden);
  SetActive(m_DefaultProfileSprite, !hidden);
  SetActive(m_NpcProfileSprite, hidden);
  if (hidden) {
    if (m_PurchaseUserNickNameLabel)
      m_PurchaseUserNickNameLabel->SetText(
          rt::Format("{0}", {QmString::Get(static_cast<Ref_GameString>(kUnknownBuyerText)).value_or("")}));
    return;
  }
  // A player's name prints as written: it cannot open markup in the label.
  if (m_PurchaseUserNickNameLabel)
    m_PurchaseUserNickNameLabel->SetText(rt::Format("{0}", {rt::ui::UIText::EscapeSymbols(nickName)}));
  // market needs no check here: without it nickName is empty, hidden is true and the method has
  // already returned.
  QmUtil::SetProfileImage(market->GetSellerProfileUrl(buyerId), m_UrlLoader.Get(), m_DefaultProfileSprite.Get(), true,
                          true, nullptr, true);
}

void QmUILayoutMarketSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  // The sold-state model goes with the next fill that does not use it.
  QmSlotItemPicture::Remove(m_ObjectHandler.Get());
}

// Fills price and count for both sale states. The price is the total, so 1500 each for 3 pieces
// shows "4,500" beside "x3". Both count labels are written, whichever widget group is on.
void QmUILayoutMarketSlot::SetMarketSlotItemInfo(const MarketSlotData& record) {
  const UserMarketSale* sale = record.userMarketSale.get();
  if (!sale) return;
  if (m_PriceLabel) m_PriceLabel->SetText(rt::Format("{0:#,0}", {sale->itemPrice * sale->itemCount}));
  const std::string count = rt::Format("x{0}", {sale->itemCount});
  if (m_CountLabel) m_CountLabel->SetText(count);
  if (m_AlreadySellCountLabel) m_AlreadySellCountLabel->SetText(count);
}

// The record is not used: the offer depends on the next expansion step that CDMarket holds, not on
// the slot.
void QmUILayoutMarketSlot::SetMarketAddSlotInfo(const MarketSlotData&) {
  const CDMarket* market = CDMarket::Get();
  const DBC_MarketExpandData* next = market ? market->NextMarketExpandData : nullptr;
  // A reused row shows no price of an earlier step: without a next step (or its price kind) the
  // price parts are emptied.
  const DBC_PriceType* priceType = next ? DBC_PriceType::GetData(next->BuyPriceType, false) : nullptr;
  if (m_AddSlotPriceLabel) m_AddSlotPriceLabel->SetText(next ? rt::Format("{0}", {next->BuyPriceValue()}) : "");
  if (m_AddSlotPriceIconSprite) {
    // The icon's whole object is switched, so turning it on again is part of every fill that has a
    // price kind.
    m_AddSlotPriceIconSprite->GetGameObject()->SetActive(priceType != nullptr);
    if (priceType)
      QmUtil::SetSpriteInfo(m_AddSlotPriceIconSprite.Get(), priceType->AtlasType(), std::string(priceType->SmallIcon()));
  }
}

namespace {
// One set of signals for all rows; the window subscribes once instead of to each row it lists.
rt::Signal<void(const std::shared_ptr<UserMarketSale>&)> g_OwnSaleTapped;
rt::Signal<void(rt::Vector3)> g_CollectFrom;
rt::Signal<void()> g_SignUp;
}  // namespace

rt::Sink<void(const std::shared_ptr<UserMarketSale>&)> QmUILayoutMarketSlot::OnOwnSaleTapped() {
  return g_OwnSaleTapped.GetSink();
}
rt::Sink<void(rt::Vector3)> QmUILayoutMarketSlot::OnCollectFrom() { return g_CollectFrom.GetSink(); }
rt::Sink<void()> QmUILayoutMarketSlot::OnSignUp() { return g_SignUp.GetSink(); }

// Acts on the state in the record, not on which widgets are visible. State None, like a row
// without a record, ignores the tap.
void QmUILayoutMarketSlot::OnDrawItemClick() {
  const std::shared_ptr<Record> data = QmSlotRecord::Exact<Record>(*this);
  if (!data) return;
  switch (data->MarketSlotState) {
    case eMarketSlotState::Normal:
      if (data->userMarketSale) g_OwnSaleTapped.Raise(data->userMarketSale);
      return;
    case eMarketSlotState::IsAlreadySell: {
      if (!data->userMarketSale) return;
      // The row's world position is read and passed on before the request goes out, so it cannot
      // depend on what the reply does to the list.
      g_CollectFrom.Raise(GetGameObject()->GetTransform()->Position());
      // An absent sale id is sent as an empty string.
      const std::string saleId = data->userMarketSale->saleId.value_or("");
      QmRequest::Request("QmRequest._Orvik_Market_Receive_Reward", QmRequestMarket::_Orvik_Market_Receive_Reward(saleId));
      return;
    }
    case eMarketSlotState::SignUp:
      g_SignUp.Raise();
      return;
    case eMarketSlotState::AddSlot:
      CDPopupExtend::Get()->Offer(CDPopupExtend::eOffer::Market, std::nullopt);
      return;
    default:
      return;
  }
}

bool QmUILayoutMarketSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmMarketSlotMessages::OnDrawItemClick) {
    OnDrawItemClick();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

// Has to accept the same names that OnMessage handles.
bool QmUILayoutMarketSlot::HandlesMessage(std::string_view name) const {
  return name == QmMarketSlotMessages::OnDrawItemClick || QmUILayoutDrawItem::HandlesMessage(name);
}
