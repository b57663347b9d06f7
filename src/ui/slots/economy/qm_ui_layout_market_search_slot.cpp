/*
 * Fills one sale row from its record and turns the row's two messages into requests. The spawn
 * writes the labels and the seller's picture once; the tap and picture handlers keep nothing from
 * it and fetch the record again through QmSlotRecord::Exact, so they act on what the row holds at
 * that moment. Messages arrive by name in OnMessage, and names it does not know go on to the base
 * class.
 */
#include "ui/slots/economy/qm_ui_layout_market_search_slot.h"

#include "foundation/task/qm_task_group.h"

#include "network/messages/shared_records.h"
#include "requests/qm_request.h"
#include "requests/qm_request_market.h"
#include "requests/qm_request_profile.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/qm_util_profile_image.h"
#include "ui/slots/common/qm_slot_record.h"

RT_RECORD(QmUILayoutMarketSearchSlot, QmUILayoutDrawItem, RT_FIELD(m_NickNameValueLabel), RT_FIELD(m_UnitPriceValueLabel),
          RT_FIELD(m_CountValueLabel), RT_FIELD(m_AllPriceValueLabel), RT_FIELD(m_UrlLoader),
          RT_FIELD(m_DefaultProfileSprite))
RT_COMPONENT(QmUILayoutMarketSearchSlot)

#define QM_MARKET_SEARCH_SLOT_MESSAGES(X) X(OnDrawItemClick) X(OnButton_ShowProfilePopup)
RT_MESSAGE_NAMES(QmMarketSearchSlotMessages, QM_MARKET_SEARCH_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_MARKET_SEARCH_SLOT_MESSAGES)

using Record = QmUILayoutMarketSearchSlot::MarketSlotData;

// Without a sale in the record this method writes no label, but the update event below is raised
// all the same.
eQmLayoutSpawnResult QmUILayoutMarketSearchSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  const std::shared_ptr<Record> data = QmSlotRecord::Exact<Record>(*this);
  if (data && data->userMarketSale) {
    const UserMarketSale& sale = *data->userMarketSale;
    if (m_UnitPriceValueLabel) m_UnitPriceValueLabel->SetText(rt::Format("{0:#,0}", {sale.itemPrice}));
    if (m_CountValueLabel) m_CountValueLabel->SetText(rt::Format("X {0}", {sale.itemCount}));
    // The total is worked out here, not read from the sale: a unit price of 1500 and a count of 3
    // show as "1,500", "X 3" and "4,500".
    if (m_AllPriceValueLabel) m_AllPriceValueLabel->SetText(rt::Format("{0:#,0}", {sale.itemPrice * sale.itemCount}));
    QmUtil::SetProfileImage(data->userProfileUrl, m_UrlLoader.Get(), m_DefaultProfileSprite.Get(), true, true, nullptr,
                            true);
    // Escaped because the label reads markup: symbols in a seller's name must print as text.
    if (m_NickNameValueLabel) m_NickNameValueLabel->SetText(rt::ui::UIText::EscapeSymbols(data->userNickName));
  }
  EventExecuteUpdateInfo();
  return result;
}

void QmUILayoutMarketSearchSlot::OnButton_ShowProfilePopup() {
  const std::shared_ptr<Record> data = QmSlotRecord::Exact<Record>(*this);
  if (!data || !data->userMarketSale) return;
  // An absent seller id does not stop the request; it goes out as an empty string.
  QmRequestProfile::Queue("QmRequest._GetUserProfile",
                          QmRequestProfile::_GetUserProfile(data->userMarketSale->sellerId.value_or(""), ""));
}

void QmUILayoutMarketSearchSlot::OnDrawItemClick() {
  const std::shared_ptr<Record> data = QmSlotRecord::Exact<Record>(*this);
  // Both checks are needed: the row may hold no record of this type, and a record can be built
  // around a null sale.
  if (!data || !data->userMarketSale) return;
  // The request refuses a seller either side has blocked before it asks the server.
  QmRequest::Request("QmRequest._Orvik_Market_ProductDetail",
                     QmRequestMarket::_Orvik_Market_ProductDetail(data->userMarketSale));
}

bool QmUILayoutMarketSearchSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmMarketSearchSlotMessages::OnDrawItemClick) {
    OnDrawItemClick();
    return true;
  }
  if (name == QmMarketSearchSlotMessages::OnButton_ShowProfilePopup) {
    OnButton_ShowProfilePopup();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

// Keep these names in step with OnMessage; a name handled there but left out here would be
// reported as not handled unless the base class knows it.
bool QmUILayoutMarketSearchSlot::HandlesMessage(std::string_view name) const {
  return name == QmMarketSearchSlotMessages::OnDrawItemClick ||
         name == QmMarketSearchSlotMessages::OnButton_ShowProfilePopup || QmUILayoutDrawItem::HandlesMessage(name);
}
