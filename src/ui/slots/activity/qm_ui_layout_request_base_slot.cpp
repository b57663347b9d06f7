/*
 * Draws a request in a pooled list row: the item with its needed count, the gold reward, a mark
 * when the user holds enough, and a countdown for a request in the Wait state. A spawn finds the
 * clipping panel, fills the labels, then either shows the item picture or removes the old model.
 * Update keeps the countdown moving, and taps end in OnClickRequestSlot. Work that finishes later,
 * such as the end of the wait or an answered purchase box, goes through a QmSlotRecordGuard
 * because the row may show another record by then.
 */
#include "ui/slots/activity/qm_ui_layout_request_base_slot.h"

#include <string>

#include "context/client_data.h"
#include "context/trade/cd_request.h"
#include "context/commerce/qm_trade_ports.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_look.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "network/qm_server_constants.h"
#include "foundation/task/qm_task_group.h"
#include "requests/qm_request.h"
#include "requests/qm_request_board.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/geometry/ui_rect.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui/slots/common/qm_slot_indicator.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_purchase.h"
#include "ui/slots/common/qm_slot_record.h"

using namespace Quenmar::GameData;

// The row's own widgets, listed so that a pooled copy gets its own references. ParentRect is not
// among them, as each spawn looks it up again.
RT_RECORD(QmUILayoutRequestBaseSlot, QmUILayoutDrawItem, RT_FIELD(m_ObjectHandler), RT_FIELD(m_ItemIconSprite),
          RT_FIELD(m_SkinColorBGLayerA), RT_FIELD(m_SkinColorBGLayerB), RT_FIELD(m_ItemBGSprite),
          RT_FIELD(m_RequestItemCountLabel), RT_FIELD(m_Gold_RewardLabel), RT_FIELD(m_IsDoneSprite),
          RT_FIELD(m_WaitProgressBar), RT_FIELD(m_WaitRemainLabel), RT_FIELD(m_WaitPassPriceLabel))

#define QM_REQUEST_SLOT_MESSAGES(X) X(OnDrawItemClick)
RT_MESSAGE_NAMES(QmRequestSlotMessages, QM_REQUEST_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_REQUEST_SLOT_MESSAGES)

namespace {

// The price label and the purchase order both read the price here, so the amount shown and the
// amount asked for come from the same constant.
int32_t PassWaitPrice() { return QmServerConstants::Get()->REQUEST_PASS_WAIT_TIME_CASH_PRICE(); }
}  // namespace

// Looks the item up on first use and keeps the pointer in the record. A lookup that found nothing
// is tried again on the next call, and a record without a request gives null.
const DBC_ItemData* QmUILayoutRequestBaseSlot::RequestSlotData::ItemData() {
  if (!m_ItemData && cdRequestItem) m_ItemData = DBC_ItemData::GetData(cdRequestItem->ItemId(), false);
  return m_ItemData;
}

// Gives null when the row holds no record of this kind, so callers test the result before use.
std::shared_ptr<QmUILayoutRequestBaseSlot::RequestSlotData> QmUILayoutRequestBaseSlot::MyRequestData() const {
  return QmSlotRecord::Derived<RequestSlotData>(*this);
}

eQmLayoutSpawnResult QmUILayoutRequestBaseSlot::OnSpawnedDrawItem(QmUILayoutItem* owner) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
  // The list's clipping panel, wherever the layout sits under it: the layout's parent alone
  // misses a layout on the clipping panel itself and lets models show past the list.
  ParentRect = QmSlotItemPicture::ListClipRect(*this);
  const std::shared_ptr<RequestSlotData> data = MyRequestData();
  if (!data) return eQmLayoutSpawnResult::None;
  // Runs before the branches below, so a waiting request has its count and reward filled in as
  // well.
  SetRequestSlot(*data);
  const std::shared_ptr<CDRequestItem>& request = data->cdRequestItem;
  // Without a request nothing replaces the model of the row's previous record, so it has to be
  // removed here. The Wait branch does the same for the same reason.
  if (!request) {
    RemoveItemModel();
    return eQmLayoutSpawnResult::None;
  }
  if (request->RequestState == eOtherRequestState::Wait) {
    RemoveItemModel();
    // Set once per spawn, unlike the bar and the remaining time, which Update renews.
    if (m_WaitPassPriceLabel) m_WaitPassPriceLabel->SetText(std::to_string(PassWaitPrice()));
    // The request outlives this row (pooled rows move on to other records): the callback holds
    // the row weakly and reloads only while the row still shows this record.
    QmSlotRecordGuard guard(this);
    request->SetFuncWaitEndTime([guard] {
      // The board reloads silently (no packet-wait window).
      if (guard.IsHeld()) TradeRequestsSeam()->GetRequestList(false);
    });
    return eQmLayoutSpawnResult::None;
  }
  ShowItem(*data);
  return eQmLayoutSpawnResult::None;
}

// Needs a record with a request, which the spawn has checked. It also needs ParentRect to be set
// already, because the picture is clipped to it.
void QmUILayoutRequestBaseSlot::ShowItem(RequestSlotData& data) {
  // The user's own request gets no item picture while its record is a sign-up record.
  if (data.cdRequestItem->RequestType == eRequestType::Me && IsSignUpRecord(data)) return;
  if (!m_ItemIconSprite) return;
  RefreshAnchors(m_ItemIconSprite.Get());
  QmSlotItemPictureWidgets widgets;
  widgets.objectHandler = m_ObjectHandler.Get();
  widgets.icon = m_ItemIconSprite.Get();
  // The two background layers are handed over only as a pair; if one is not linked, neither is
  // used.
  if (m_SkinColorBGLayerA && m_SkinColorBGLayerB) {
    widgets.layerA = m_SkinColorBGLayerA.Get();
    widgets.layerB = m_SkinColorBGLayerB.Get();
  }
  widgets.clip = ParentRect.Get();
  QmSlotItemPicture::Show(widgets, data.ItemData());
}

void QmUILayoutRequestBaseSlot::RemoveItemModel() {
  if (IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(m_ObjectHandler.Get())) handler->DespawnObject();
}

// Covers the widget and the rects below it. It is called where the drawing depends on current
// anchors: before the item picture is placed and after the count text has changed.
void QmUILayoutRequestBaseSlot::RefreshAnchors(rt::Component* widget) {
  if (!widget) return;
  for (rt::ui::UIRect* rect : widget->GetGameObject()->GetComponentsInChildren<rt::ui::UIRect>(true))
    rect->UpdateAnchors();
}

// Reads the state anew on each call, so the countdown stops being written as soon as the request
// leaves Wait. A missing remaining-time text shows as an empty label.
void QmUILayoutRequestBaseSlot::Update() {
  const std::shared_ptr<RequestSlotData> data = MyRequestData();
  if (!data || !data->cdRequestItem || data->cdRequestItem->RequestState != eOtherRequestState::Wait) return;
  if (m_WaitProgressBar) m_WaitProgressBar->SetValue(data->cdRequestItem->WaitEndTimeProgressValue());
  if (m_WaitRemainLabel) m_WaitRemainLabel->SetText(data->cdRequestItem->RemainTimeText().value_or(""));
}

// Takes the model and the indicator off so the next record does not inherit them. The wait-end
// callback stays registered with the request; its guard makes it do nothing once the row has moved
// on.
void QmUILayoutRequestBaseSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  RemoveItemModel();
  isShowIndicator = false;
  if (m_ItemBGSprite) QmSlotIndicator::Clear(m_ItemBGSprite.Get());
}

// The row's own collider takes the tap (a button on a pooled copy would still point at the
// template's row).
void QmUILayoutRequestBaseSlot::OnClick() {
  QmUILayoutDrawItem::OnClick();
  OnDrawItemClick();
}

void QmUILayoutRequestBaseSlot::OnDrawItemClick() {
  if (const std::shared_ptr<RequestSlotData> data = MyRequestData()) OnClickRequestSlot(*data);
}

void QmUILayoutRequestBaseSlot::SetRequestSlot(RequestSlotData& data) {
  SetRequestCountInfo(data);
  SetRewardValue(data);
}

void QmUILayoutRequestBaseSlot::SetRequestCountInfo(RequestSlotData& data) {
  const std::shared_ptr<CDRequestItem>& request = data.cdRequestItem;
  if (!request) return;
  if (m_RequestItemCountLabel) {
    const CDUser* user = ClientData::MyUser();
    // The colours depend on what the user owns against what the request needs, so without a user
    // the label is left empty.
    m_RequestItemCountLabel->SetText(user ? user->GetItemCountTextApplyColor(request->ItemId(), request->ItemCount(),
                                                                            kColorEnough, kColorEnoughEvent,
                                                                            kColorShortOwned, kColorShortNeeded, true,
                                                                            true, false)
                                          : std::string());
    RefreshAnchors(m_RequestItemCountLabel.Get());
  }
  SetIsDoneSprite(data);
}

// The mark means that the user holds enough of the item, not that the request has been finished.
// It is hidden when there is no user or no request.
void QmUILayoutRequestBaseSlot::SetIsDoneSprite(RequestSlotData& data) {
  if (!m_IsDoneSprite) return;
  const CDUser* user = ClientData::MyUser();
  const bool enough =
      data.cdRequestItem && user && user->IsEnoughItem(data.cdRequestItem->ItemId(), data.cdRequestItem->ItemCount(), true);
  m_IsDoneSprite->GetGameObject()->SetActive(enough);
}

void QmUILayoutRequestBaseSlot::SetRewardValue(RequestSlotData& data) {
  if (!data.cdRequestItem || !m_Gold_RewardLabel) return;
  // Groups the digits by thousands: 12500 becomes 12,500, and 0 still shows as 0.
  m_Gold_RewardLabel->SetText(rt::Format("{0:#,0}", {data.cdRequestItem->RewardValue()}));
}

// Clears the indicator when there is no record, no option or no background sprite to hang it on.
// Otherwise isShowIndicator keeps what Show reports, so it can be false even with an option set.
void QmUILayoutRequestBaseSlot::UpdateIndicator(const TIndicatorOption* tutorialOption) {
  const std::shared_ptr<RequestSlotData> data = MyRequestData();
  if (!data || data->m_IndicatorOption == eQmIndicatorOption::None || !m_ItemBGSprite) {
    isShowIndicator = false;
    if (m_ItemBGSprite) QmSlotIndicator::Clear(m_ItemBGSprite.Get());
    return;
  }
  isShowIndicator = QmSlotIndicator::Show(m_ItemBGSprite.Get(), data->m_IndicatorOption, tutorialOption);
}

// Works on the request alone and needs no row, which lets the purchase callback below call it
// without holding one.
void QmUILayoutRequestBaseSlot::QueueResetRequest(const std::shared_ptr<CDRequestItem>& request, bool useCash) {
  if (!request) return;
  QmRequest::Request("QmRequest._Reset_Request", QmRequestBoard::_Reset_Request(request, useCash));
}

// Only asks: the reset is queued from the order's callback, not from here.
void QmUILayoutRequestBaseSlot::PassWaitTimeRequest() {
  QmSlotPurchaseOrder order;
  order.priceType = Ref_PriceType::CASH;
  order.total = PassWaitPrice();
  order.guard = QmSlotRecordGuard(this);
  // The box is answered later: read the request from the record the row still shows then.
  order.queue = [guard = order.guard] {
    const std::shared_ptr<RequestSlotData> data = guard.Record<RequestSlotData>();
    if (data && data->cdRequestItem) QueueResetRequest(data->cdRequestItem, true);
  };
  QmSlotAskPurchase(std::move(order));
}

bool QmUILayoutRequestBaseSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmRequestSlotMessages::OnDrawItemClick) {
    OnDrawItemClick();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

// Has to name the same messages as OnMessage; whatever neither knows goes to the base class.
bool QmUILayoutRequestBaseSlot::HandlesMessage(std::string_view name) const {
  return name == QmRequestSlotMessages::OnDrawItemClick || QmUILayoutDrawItem::HandlesMessage(name);
}
