/*
 * Draws one lucky box as a list row and keeps its free-draw cool-down running. Spawning passes the
 * record's box to UpdateSlotInfo, which stores it in m_lbData and then sets the state, tag, title,
 * prices, cool-down and tickets in that order. While a cool-down runs, m_bNeedUpdate lets Update
 * call SetRemainTime each frame; SetRemainTime clears the flag itself when the wait is over.
 * Despawning drops the box, the flag and the watch, so a reused row starts with nothing from the
 * last one. The info button goes through OnMessage to the callback in the record.
 */
#include "ui/slots/economy/qm_ui_layout_lucky_box_slot.h"

#include <string>
#include <utility>

#include "context/client_data.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_price.h"
#include "context/util/qm_util_widget_kit.h"
#include "foundation/util/qm_util_time.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui/slots/common/qm_slot_indicator.h"
#include "ui/slots/common/qm_slot_record.h"
#include "ui/slots/ports/qm_slot_lucky_box_port.h"

using namespace Quenmar::GameData;

// The box shown, the update flag and the watch are not listed: they belong to one spawn and are
// set up again by UpdateSlotInfo.
RT_RECORD(QmUILayoutLuckyBoxSlot, QmUILayoutDrawItem, RT_FIELD(m_ReAlignList), RT_FIELD(m_substate),
          RT_FIELD(m_arrayTitleLabel), RT_FIELD(m_Price01_RootObj), RT_FIELD(m_PriceIcon01), RT_FIELD(m_PriceLabel01),
          RT_FIELD(m_SalePriceLabel01), RT_FIELD(m_Price10_RootObj), RT_FIELD(m_PriceIcon10), RT_FIELD(m_PriceLabel10),
          RT_FIELD(m_SalePriceLabel10), RT_FIELD(m_PriceFree_RootObj), RT_FIELD(m_FreeAble_RootObj),
          RT_FIELD(m_FreeUnAble_RootObj), RT_FIELD(m_PriceLabelFree), RT_FIELD(m_FreeLabelColor),
          RT_FIELD(m_FreeLabelDisableColor), RT_FIELD(m_PriceItem01_RootObj), RT_FIELD(m_PriceItem10_RootObj),
          RT_FIELD(m_ProductSprite), RT_FIELD(m_DiscountRateRootObj), RT_FIELD(m_DiscountRateLabel),
          RT_FIELD(m_RemainTimeRootObj), RT_FIELD(m_RemainTimeLabel), RT_FIELD(m_IconTagSprite),
          RT_FIELD(m_IconTagLabel), RT_FIELD(m_LimitEndDateRootObj), RT_FIELD(m_LimitEndDateLabel),
          RT_FIELD(m_IndicatorWidget), RT_FIELD(m_TicketRootObj), RT_FIELD(m_IconTicket), RT_FIELD(m_TicketLabel),
          RT_FIELD(m_TicketBlankList))
RT_COMPONENT(QmUILayoutLuckyBoxSlot)

#define QM_LUCKY_BOX_SLOT_MESSAGES(X) X(OnButton_ShowPopupLuckyBoxInfo)
RT_MESSAGE_NAMES(QmLuckyBoxSlotMessages, QM_LUCKY_BOX_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_LUCKY_BOX_SLOT_MESSAGES)

using Record = QmUILayoutLuckyBoxSlot::ItemSlotData;

namespace {

void SetActive(const rt::Ref<rt::GameObject>& o, bool active) {
  if (o) o->SetActive(active);
}
void SetText(const rt::Ref<rt::ui::UILabel>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

// Groups the digits in thousands, so 12500 reads 12,500 and 0 still shows as 0.
std::string PriceText(int64_t value) { return rt::Format("{0:#,0}", {value}); }

// The returned names must match the states set up on the sub-state widget. GOLD has no case of its
// own and takes the default, as does a type not listed here.
const char* SubStateOf(Type_LBBuyPriceType type) {
  switch (type) {
    case Type_LBBuyPriceType::CASH: return "LuckyBox_Goods_Cash";
    case Type_LBBuyPriceType::HEART: return "LuckyBox_Goods_Heart";
    case Type_LBBuyPriceType::FREE: return "LuckyBox_Goods_Free";
    case Type_LBBuyPriceType::MATERIAL: return "LuckyBox_Goods_Item";
    default: return "LuckyBox_Goods_Gold";
  }
}

}  // namespace

bool QmUILayoutLuckyBoxSlot::ItemSlotData::IsEqualLBId(int32_t lbId) const { return m_LBData && m_LBData->LBId == lbId; }

eQmLayoutSpawnResult QmUILayoutLuckyBoxSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  // Records derived from ItemSlotData are accepted too. A row without a record skips the update
  // but still sends the update event below.
  if (const std::shared_ptr<Record> data = QmSlotRecord::Derived<Record>(*this)) UpdateSlotInfo(data->m_LBData);
  EventExecuteUpdateInfo();
  return result;
}

void QmUILayoutLuckyBoxSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  // With the box gone and the flag false, Update does nothing until the row is filled again.
  m_lbData.reset();
  m_bNeedUpdate = false;
  remainWatch_.Reset();
  QmSlotIndicator::Clear(m_IndicatorWidget.Get());
}

// Redraws the whole row for a box. The box is stored before anything is drawn because
// UpdateTagInfo, IsNew and SetRemainTime read m_lbData rather than the argument. A null box clears
// the stored one and leaves the widgets as they are.
void QmUILayoutLuckyBoxSlot::UpdateSlotInfo(const std::shared_ptr<QmLuckyBoxData>& data) {
  m_lbData = data;
  // The watch still holds the previous box's seconds; without the reset, a new box with the same
  // remaining time could keep an old text.
  remainWatch_.Reset();
  if (!data) return;
  const QmLuckyBoxData& box = *data;
  if (m_substate) {
    if (box.hasTableRow)
      m_substate->SetState(SubStateOf(box.priceType), true);
    else
      m_substate->SetState(eQmUISubState::None, true);
  }
  UpdateTagInfo();
  // Only the first title label that is active in the hierarchy gets the text. The state is
  // switched before this loop because the search depends on what is active by then.
  for (const auto& label : m_arrayTitleLabel) {
    if (label && label->GetGameObject()->ActiveInHierarchy()) {
      label->SetText(box.title);
      break;
    }
  }
  SetActive(m_LimitEndDateRootObj, box.useDate);
  SetText(m_LimitEndDateLabel, box.endDateString);
  if (m_ProductSprite) QmUtil::SetSpriteInfo(m_ProductSprite.Get(), box.LBIconAtlasType, box.LBIcon);

  // All price groups and the cool-down group are hidden first, so the switch only has to turn on
  // what its price type needs and nothing stays from an earlier box.
  for (const auto* group : {&m_Price01_RootObj, &m_Price10_RootObj, &m_PriceFree_RootObj, &m_PriceItem01_RootObj,
                            &m_PriceItem10_RootObj, &m_RemainTimeRootObj})
    SetActive(*group, false);
  switch (box.priceType) {
    case Type_LBBuyPriceType::GOLD:
    case Type_LBBuyPriceType::CASH:
    case Type_LBBuyPriceType::HEART:
      SetActive(m_Price01_RootObj, true);
      SetActive(m_Price10_RootObj, true);
      SetActive(m_DiscountRateRootObj, box.hasDiscount);
      // These labels carry the price before the discount, so they are shown only when there is
      // one. Their text is not refreshed while they are hidden.
      if (m_SalePriceLabel01) m_SalePriceLabel01->GetGameObject()->SetActive(box.hasDiscount);
      if (m_SalePriceLabel10) m_SalePriceLabel10->GetGameObject()->SetActive(box.hasDiscount);
      if (box.hasDiscount) {
        SetText(m_DiscountRateLabel, rt::Format("{0}%", {box.discountRate}));
        SetText(m_SalePriceLabel01, PriceText(box.priceValue_1));
        SetText(m_SalePriceLabel10, PriceText(box.priceValue_10));
      }
      // The main labels take the discountValue fields with or without a discount, so the box data
      // has to fill them in both cases.
      SetText(m_PriceLabel01, PriceText(box.discountValue_1));
      SetText(m_PriceLabel10, PriceText(box.discountValue_10));
      for (const auto* icon : {&m_PriceIcon01, &m_PriceIcon10})
        if (*icon) QmUtil::SetSpriteInfo(icon->Get(), box.priceIconAtlas, box.priceIconName);
      break;
    case Type_LBBuyPriceType::FREE:
      SetActive(m_PriceFree_RootObj, true);
      SetActive(m_DiscountRateRootObj, false);
      if (m_PriceLabelFree) {
        // Free draws left over the maximum, such as 1/3. At 0 left the label takes the disabled
        // colour.
        m_PriceLabelFree->SetText(rt::Format("{0}/{1}", {box.freeCount, box.freeMaxCount}));
        m_PriceLabelFree->SetColor(box.freeCount > 0 ? m_FreeLabelColor : m_FreeLabelDisableColor);
      }
      break;
    case Type_LBBuyPriceType::MATERIAL:
      SetActive(m_PriceItem01_RootObj, true);
      SetActive(m_PriceItem10_RootObj, true);
      SetActive(m_DiscountRateRootObj, false);
      break;
    default:
      SetActive(m_DiscountRateRootObj, false);
      break;
  }
  // Must follow the switch: the cool-down group was hidden above, and this call shows it again if
  // the wait is running.
  SetRemainTime();

  const CDUser* user = ClientData::MyUser();
  // Without a logged-in user or a ticket id the count is 0, which leads to the row without
  // tickets.
  const int32_t held = user && box.ticketId != 0 ? user->GetItemCurrentCount(box.ticketId, false, false, false) : 0;
  // Tickets show only when they pay for at least one draw. Testing ticketAmount above 0 also
  // guards the division below.
  const bool tickets = box.ticketId != 0 && box.ticketAmount > 0 && held >= box.ticketAmount;
  SetActive(m_TicketRootObj, tickets);
  for (const auto& blank : m_TicketBlankList) SetActive(blank, !tickets);
  if (tickets) {
    // Shows the draws the tickets pay for, not the tickets held: 25 held at 10 a draw gives 2, and
    // 9 held hides the ticket group.
    SetText(m_TicketLabel, std::to_string(held / box.ticketAmount));
    if (m_IconTicket) QmUtil::SetSpriteInfo(m_IconTicket.Get(), box.ticketIconAtlas, box.ticketIconName);
  }
  ReAlignAll();
}

// Called once from UpdateSlotInfo and then from Update while the cool-down runs, so the free-draw
// marks change in the same frame in which the wait ends.
void QmUILayoutLuckyBoxSlot::SetRemainTime() {
  if (!m_lbData) return;
  const QmLuckyBoxData& box = *m_lbData;
  const bool availableFree = box.IsAvailableFree();
  SetActive(m_FreeAble_RootObj, availableFree);
  SetActive(m_FreeUnAble_RootObj, !availableFree);
  // With no free draw left, or with a box that is not free, there is nothing to wait for, so the
  // countdown is hidden and the per-frame calls stop.
  if (box.freeCount <= 0 || box.priceType != Type_LBBuyPriceType::FREE) {
    SetActive(m_RemainTimeRootObj, false);
    m_bNeedUpdate = false;
    return;
  }
  const bool wasUpdating = m_bNeedUpdate;
  const bool running = box.IsShowRemainTime();
  m_bNeedUpdate = running;
  // The end is checked every frame; the text (freeRemainDateString's) is made only when its
  // whole seconds move.
  if (running && remainWatch_.Moved(box.nextFreeTime))
    SetText(m_RemainTimeLabel, QmUtil::GetLabelTime(remainWatch_.Seconds(), false));
  SetActive(m_RemainTimeRootObj, running);
  // The countdown group has just appeared or gone, which changes the layout. Comparing with the
  // old flag keeps the widgets from being aligned again on every frame.
  if (wasUpdating != m_bNeedUpdate) ReAlignAll();
}

void QmUILayoutLuckyBoxSlot::Update() {
  if (m_bNeedUpdate) SetRemainTime();
}

// Needs both the record's callback and the stored box; if either is missing the box is not new.
bool QmUILayoutLuckyBoxSlot::IsNew() const {
  const std::shared_ptr<Record> data = QmSlotRecord::Derived<Record>(*this);
  return data && data->isNew && m_lbData && data->isNew(m_lbData->LBId);
}

void QmUILayoutLuckyBoxSlot::UpdateTagInfo() {
  if (!m_lbData) return;
  // The new mark takes the place of the box's own tag, so a box that is both shows only as new.
  const Ref_IconTagType tag =
      IsNew() ? Ref_IconTagType::NEW : m_lbData->iconTagType;
  // Sale rate 0 and no sale badge: a sale tag never shows here.
  QmUtil::SetShopTagInfo(tag, m_IconTagSprite.Get(), m_IconTagLabel.Get(), 0, nullptr, nullptr);
}

void QmUILayoutLuckyBoxSlot::UpdateIndicator() {
  const std::shared_ptr<Record> data = QmSlotRecord::Exact<Record>(*this);
  // Without a record the indicator is given a null option instead of one to follow.
  QmSlotIndicator::Follow(m_IndicatorWidget.Get(), data ? &data->m_IndicatorOption : nullptr);
}

void QmUILayoutLuckyBoxSlot::OnButton_ShowPopupLuckyBoxInfo() {
  if (const std::shared_ptr<Record> data = QmSlotRecord::Derived<Record>(*this))
    if (data->m_LBData && data->showInfo) data->showInfo(data->m_LBData);
}

void QmUILayoutLuckyBoxSlot::ReAlignAll() {
  for (const auto& align : m_ReAlignList)
    if (align) align->ReAlign();
}

bool QmUILayoutLuckyBoxSlot::OnMessage(std::string_view name, const std::any& arg) {
  // HandlesMessage must accept the same names as this method, so a new message goes into both and
  // into the message list above.
  if (name == QmLuckyBoxSlotMessages::OnButton_ShowPopupLuckyBoxInfo) {
    OnButton_ShowPopupLuckyBoxInfo();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

bool QmUILayoutLuckyBoxSlot::HandlesMessage(std::string_view name) const {
  return name == QmLuckyBoxSlotMessages::OnButton_ShowPopupLuckyBoxInfo || QmUILayoutDrawItem::HandlesMessage(name);
}
