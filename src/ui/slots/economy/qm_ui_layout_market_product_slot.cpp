/*
 * Shows one product of the market search with the number of sales found, and asks for the
 * product's details when it is tapped. The count lives in the row's record, where spawning,
 * UpdateSearchCount and the tap all use it. A tap on a product with sales first raises a signal
 * shared by all rows and then sends the request; one without sales only shows a message.
 */
#include "ui/slots/economy/qm_ui_layout_market_product_slot.h"

#include "foundation/task/qm_task_group.h"

#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "requests/qm_request.h"
#include "requests/qm_request_market.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_record.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUILayoutMarketProductSlot, QmUILayoutDrawItem, RT_FIELD(m_ObjectHandler), RT_FIELD(m_BaseItemInfo),
          RT_FIELD(m_CountLabel))
RT_COMPONENT(QmUILayoutMarketProductSlot)

#define QM_MARKET_PRODUCT_SLOT_MESSAGES(X) X(OnDrawItemClick)
RT_MESSAGE_NAMES(QmMarketProductSlotMessages, QM_MARKET_PRODUCT_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_MARKET_PRODUCT_SLOT_MESSAGES)

using Record = QmUILayoutMarketProductSlot::ProductSlotData;

namespace {
constexpr int32_t kNoSaleText = 1076;
}  // namespace

const DBC_ItemData* QmUILayoutMarketProductSlot::ProductSlotData::ItemData() {
  // The kept item is used only while its id matches ItemId, so changing ItemId on the record leads
  // to a fresh lookup. A failed lookup leaves null and is tried again on the next call.
  if (!m_ItemData || m_ItemData->ItemId() != ItemId) m_ItemData = DBC_ItemData::GetData(ItemId, false);
  return m_ItemData;
}

eQmLayoutSpawnResult QmUILayoutMarketProductSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  const std::shared_ptr<Record> data = QmSlotRecord::Exact<Record>(*this);
  const DBC_ItemData* item = data ? data->ItemData() : nullptr;
  if (item) {
    if (m_CountLabel) m_CountLabel->SetText(rt::Format("{0}", {data->SearchCount}));
    rt::ui::UIPanel* clip = QmSlotItemPicture::ListClipRect(*this);
    // The icon belongs to the item widget. If that widget is not set, the icon stays null and the
    // picture call below still runs with it.
    rt::ui::UISprite* icon = nullptr;
    if (m_BaseItemInfo) {
      m_BaseItemInfo->SetItemSlot(item, 1, 0, 0, false, clip, false, false, nullptr, item->ItemId());
      icon = m_BaseItemInfo->m_ItemIconSprite.Get();
    }
    QmSlotItemPicture::Show({m_ObjectHandler.Get(), icon, nullptr, nullptr, clip, icon}, item);
  }
  EventExecuteUpdateInfo();
  return result;
}

void QmUILayoutMarketProductSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  QmSlotItemPicture::Remove(m_ObjectHandler.Get());
}

// Writes the count to the record as well as to the label, because a tap and a later spawn read the
// record. With the label alone, a product going from 0 to 5 would still be treated as having no
// sales.
void QmUILayoutMarketProductSlot::UpdateSearchCount(int32_t count) {
  if (const std::shared_ptr<Record> data = QmSlotRecord::Exact<Record>(*this)) data->SearchCount = count;
  if (m_CountLabel) m_CountLabel->SetText(rt::Format("{0}", {count}));
}

namespace {
// Shared by all product rows, so one connection hears a tap on whichever row it happens.
rt::Signal<void(int32_t, int32_t)> g_SearchCounts;
}  // namespace

rt::Sink<void(int32_t, int32_t)> QmUILayoutMarketProductSlot::OnSearchCounts() { return g_SearchCounts.GetSink(); }

void QmUILayoutMarketProductSlot::OnDrawItemClick() {
  const std::shared_ptr<Record> data = QmSlotRecord::Exact<Record>(*this);
  if (!data) return;
  // Nothing is for sale, so the player gets a message and neither the signal nor the request goes
  // out.
  if (data->SearchCount == 0) {
    QmString::MsgBox(static_cast<Ref_GameString>(kNoSaleText));
    return;
  }
  // Raised before the request is made, so listeners already have the count when the details are
  // asked for.
  g_SearchCounts.Raise(1, data->SearchCount);
  QmRequest::Request("QmRequest._Market_Product_Detail", QmRequestMarket::_Market_Product_Detail(data->ItemId, 0, false));
}

bool QmUILayoutMarketProductSlot::OnMessage(std::string_view name, const std::any& arg) {
  // A message handled here returns true and does not reach the base class. HandlesMessage below
  // must list the same name.
  if (name == QmMarketProductSlotMessages::OnDrawItemClick) {
    OnDrawItemClick();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

bool QmUILayoutMarketProductSlot::HandlesMessage(std::string_view name) const {
  return name == QmMarketProductSlotMessages::OnDrawItemClick || QmUILayoutDrawItem::HandlesMessage(name);
}
