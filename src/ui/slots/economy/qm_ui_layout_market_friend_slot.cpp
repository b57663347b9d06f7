/*
 * Shows one slot of a visited player's stall and reports a tap on an item that is still for sale.
 * The record's state decides which widget groups are visible, and its sale supplies the price,
 * count, dye colours and item picture. A tap does not open a window here: it raises a signal
 * shared by all slots of this class, with the seller's details taken from the home currently
 * visited. Despawning removes the picture from the slot.
 */
#include "ui/slots/economy/qm_ui_layout_market_friend_slot.h"

#include <utility>

#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/visit/cd_friend_home.h"
#include "gamedata/items/item_data.h"
#include "network/messages/shared_records.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_record.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUILayoutMarketFriendSlot, QmUILayoutDrawItem, RT_FIELD(m_ObjectHandler), RT_FIELD(m_ItemIconSprite),
          RT_FIELD(m_SkinColorBGLayerA), RT_FIELD(m_SkinColorBGLayerB), RT_FIELD(m_EmptyWidget),
          RT_FIELD(m_NormalWidget), RT_FIELD(m_NormalBGWidget), RT_FIELD(m_SoldOutWidget), RT_FIELD(m_PriceLabel),
          RT_FIELD(m_CountLabel))
RT_COMPONENT(QmUILayoutMarketFriendSlot)

#define QM_MARKET_FRIEND_SLOT_MESSAGES(X) X(OnDrawItemClick)
RT_MESSAGE_NAMES(QmMarketFriendSlotMessages, QM_MARKET_FRIEND_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_MARKET_FRIEND_SLOT_MESSAGES)

using Record = QmUILayoutMarketFriendSlot::MarketSlotData;

QmUILayoutMarketFriendSlot::MarketSlotData::MarketSlotData(eMarketSlotState state) : MarketSlotState(state) {}

// Members are initialised in the order the class declares them, so the state is read from the sale
// before the pointer is moved. Declaring userMarketSale ahead of MarketSlotState would make
// sale.get() return null here.
QmUILayoutMarketFriendSlot::MarketSlotData::MarketSlotData(std::shared_ptr<UserMarketSale> sale)
    : MarketSlotState(MarketSlotStateOf(sale.get())), userMarketSale(std::move(sale)) {}

// Looks the item up once and remembers the result, even a null one, so a missing item is not
// searched for again. Changing the sale after the first call does not change the item returned; a
// new sale needs a new record.
const DBC_ItemData* QmUILayoutMarketFriendSlot::MarketSlotData::ItemData() {
  if (!m_Looked) {
    m_Looked = true;
    m_ItemData = DBC_ItemData::GetData(userMarketSale ? userMarketSale->itemId : 0, false);
  }
  return m_ItemData;
}

int32_t QmUILayoutMarketFriendSlot::MarketSlotData::SkinColorIdA() const {
  return userMarketSale ? userMarketSale->skinColorIdA : 0;
}

int32_t QmUILayoutMarketFriendSlot::MarketSlotData::SkinColorIdB() const {
  return userMarketSale ? userMarketSale->skinColorIdB : 0;
}

eQmLayoutSpawnResult QmUILayoutMarketFriendSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  const std::shared_ptr<Record> data = QmSlotRecord::Exact<Record>(*this);
  if (!data) return result;
  const eMarketSlotState state = data->MarketSlotState;
  // A slot on sale shows the normal group and its background, a sold one shows the normal group
  // with the sold-out mark, and an empty one shows only the empty group. Any other state hides all
  // four.
  const bool onSale = state == eMarketSlotState::Normal, sold = state == eMarketSlotState::IsAlreadySell;
  if (m_EmptyWidget) m_EmptyWidget->SetActive(state == eMarketSlotState::None);
  if (m_NormalWidget) m_NormalWidget->SetActive(onSale || sold);
  if (m_NormalBGWidget) m_NormalBGWidget->SetActive(onSale);
  if (m_SoldOutWidget) m_SoldOutWidget->SetActive(sold);
  if (onSale || sold) {
    SetMarketSlotItemInfo(*data);
    QmSlotItemPicture::Show({m_ObjectHandler.Get(), m_ItemIconSprite.Get(), m_SkinColorBGLayerA.Get(),
                             m_SkinColorBGLayerB.Get(), QmSlotItemPicture::ListClipRect(*this), m_ItemIconSprite.Get()},
                            data->ItemData(), data->SkinColorIdA(), data->SkinColorIdB());
  } else if (state == eMarketSlotState::None) {
    // An empty slot gets no new picture, so the one from the slot's earlier use has to be taken
    // away.
    QmSlotItemPicture::Remove(m_ObjectHandler.Get());
  }
  EventExecuteUpdateInfo();
  return result;
}

void QmUILayoutMarketFriendSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  QmSlotItemPicture::Remove(m_ObjectHandler.Get());
}

// Expects a record with a sale and leaves both labels untouched without one.
void QmUILayoutMarketFriendSlot::SetMarketSlotItemInfo(const MarketSlotData& record) {
  const UserMarketSale* sale = record.userMarketSale.get();
  if (!sale) return;
  if (m_PriceLabel) {
    // A sold item keeps its count but hides its price.
    m_PriceLabel->GetGameObject()->SetActive(record.MarketSlotState != eMarketSlotState::IsAlreadySell);
    // The price shown is for the whole stack: 3 items at 1500 each read 4,500, with x3 in the
    // count label.
    m_PriceLabel->SetText(rt::Format("{0:#,0}", {sale->itemPrice * sale->itemCount}));
  }
  if (m_CountLabel) m_CountLabel->SetText(rt::Format("x{0}", {sale->itemCount}));
}

namespace {
// One signal serves every slot, so a listener connects once and does not have to follow rows as
// they are spawned and reused.
rt::Signal<void(const std::string&, const std::string&, const std::shared_ptr<UserMarketSale>&)> g_SaleTapped;
}  // namespace

rt::Sink<void(const std::string&, const std::string&, const std::shared_ptr<UserMarketSale>&)>
QmUILayoutMarketFriendSlot::OnSaleTapped() {
  return g_SaleTapped.GetSink();
}

void QmUILayoutMarketFriendSlot::OnDrawItemClick() {
  const std::shared_ptr<Record> data = QmSlotRecord::Exact<Record>(*this);
  // Empty and sold slots ignore the tap, and a slot marked as on sale still needs its sale, since
  // that is what listeners receive.
  if (!data || data->MarketSlotState != eMarketSlotState::Normal || !data->userMarketSale) return;
  const std::shared_ptr<ClientData> client = ClientData::Current();
  const CDFriendHome* visited = client ? client->FriendData.get() : nullptr;
  // The seller is not part of the slot's record. Without a visited home and its profile the tap is
  // dropped, while a missing name or picture path is only sent as empty text.
  if (!visited || !visited->Profile) return;
  g_SaleTapped.Raise(visited->Profile->NickName().value_or(""), visited->Profile->MainProfileUrl().value_or(""),
                     data->userMarketSale);
}

bool QmUILayoutMarketFriendSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmMarketFriendSlotMessages::OnDrawItemClick) {
    OnDrawItemClick();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

// Has to agree with OnMessage about which names this slot takes; other names are left to the base
// class.
bool QmUILayoutMarketFriendSlot::HandlesMessage(std::string_view name) const {
  return name == QmMarketFriendSlotMessages::OnDrawItemClick || QmUILayoutDrawItem::HandlesMessage(name);
}
