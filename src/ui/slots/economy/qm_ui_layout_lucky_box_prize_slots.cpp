/*
 * Fills three kinds of lucky-box prize rows when they are spawned and releases their prize widget
 * when they are despawned. On spawn the base class runs first and then the row's record is looked
 * up; without a record of the expected type nothing more is drawn. The contents and rate rows
 * share ShowPrize, while the point row works out its points and hands them to the prize widget
 * itself. The rows store no prize of their own, so a spawn reads everything from the record.
 */
#include "ui/slots/economy/qm_ui_layout_lucky_box_prize_slots.h"

#include <string>

#include "gamedata/pets_shops/lb_goods.h"
#include "runtime/base/format.h"
#include "runtime/base/number_format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_record.h"
#include "ui/slots/economy/qm_ui_layout_lb_result.h"
#include "ui/slots/ports/qm_slot_lucky_box_port.h"

using namespace Quenmar::GameData;

// Clone returns null and a row is copied by this description, so a new widget reference must be
// added here as well as in the header.
RT_RECORD(QmUILayoutLuckyBoxItemSlot, QmUILayoutDrawItem, RT_FIELD(m_ReAlignList), RT_FIELD(m_LimitRootObj),
          RT_FIELD(m_LBResult))
RT_COMPONENT(QmUILayoutLuckyBoxItemSlot)
RT_RECORD(QmUILayoutLuckyBoxRateSlot, QmUILayoutDrawItem, RT_FIELD(m_ReAlignList), RT_FIELD(m_LimitRootObj),
          RT_FIELD(m_LBResult), RT_FIELD(m_labelRate))
RT_COMPONENT(QmUILayoutLuckyBoxRateSlot)
RT_RECORD(QmUILayoutLuckyBoxMPointItemSlot, QmUILayoutDrawItem, RT_FIELD(m_reAlignArray), RT_FIELD(m_lbResult))
RT_COMPONENT(QmUILayoutLuckyBoxMPointItemSlot)

namespace {

void ReAlign(const std::vector<rt::Ref<QmUIChildWidgetAlign>>& list) {
  for (const auto& align : list)
    if (align) align->ReAlign();
}

// The contents and rate rows: the sold-out mark and the prize.
void ShowPrize(const QmUILayoutDrawItem& row, const DBC_LBGoods* prize, const QmLuckyBoxSoldOut& isSoldOut,
               const rt::Ref<rt::GameObject>& limitMark, QmUILayoutLBResult* result) {
  // An empty std::function throws when called, so the callback is tested first. A missing prize or
  // callback counts as not sold out, and the mark is then switched off explicitly, since a reused
  // row may still show it.
  const bool soldOut = prize && isSoldOut && isSoldOut(prize->LBRewardId());
  if (limitMark) limitMark->SetActive(soldOut);
  if (result) result->SetLBResult(prize, QmSlotItemPicture::ListClipRect(row), false);
}

}  // namespace

eQmLayoutSpawnResult QmUILayoutLuckyBoxItemSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  if (const auto data = QmSlotRecord::Exact<ItemSlotData>(*this)) {
    ShowPrize(*this, data->m_dbcLBGoods, data->isSoldOut, m_LimitRootObj, m_LBResult.Get());
    ReAlignAll();
    EventExecuteUpdateInfo();
  }
  return result;
}

void QmUILayoutLuckyBoxItemSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  if (m_LBResult) m_LBResult->DespawnObject();
}

void QmUILayoutLuckyBoxItemSlot::ReAlignAll() { ReAlign(m_ReAlignList); }

// A total below 1 gives 0 instead of a division by zero. Both values become floats before
// dividing, as integer division would drop the fraction: 25 of 200 gives 0.125, then 12.5 percent.
std::string QmUILayoutLuckyBoxRateSlot::RateText(int32_t rate, int32_t totalRate) {
  const float percent = totalRate < 1 ? 0.0f : static_cast<float>(rate) / static_cast<float>(totalRate) * 100.0f;
  return rt::FloatToString(percent) + "%";
}

eQmLayoutSpawnResult QmUILayoutLuckyBoxRateSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  if (const auto data = QmSlotRecord::Exact<ItemSlotData>(*this)) {
    ShowPrize(*this, data->m_dbcLBGoods, data->isSoldOut, m_LimitRootObj, m_LBResult.Get());
    if (m_labelRate)
      m_labelRate->SetText(RateText(data->m_dbcLBGoods ? data->m_dbcLBGoods->LBItemRate() : 0, data->m_nTotalRate));
    ReAlignAll();
    EventExecuteUpdateInfo();
  }
  return result;
}

void QmUILayoutLuckyBoxRateSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  if (m_LBResult) m_LBResult->DespawnObject();
}

void QmUILayoutLuckyBoxRateSlot::ReAlignAll() { ReAlign(m_ReAlignList); }

eQmLayoutSpawnResult QmUILayoutLuckyBoxMPointItemSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  if (const auto data = QmSlotRecord::Exact<ItemSlotData>(*this)) {
    const DBC_LBGoods* prize = data->m_dbcLBGoods;
    // The points depend on the box and the prize's grade, not on which prize it is. Without a
    // prize or a box they are 0, and the widget is still called, so it also gets the empty case.
    const int32_t points =
        prize && data->m_luckyBoxData
            ? data->m_luckyBoxData->GetItemMPointValueByGrade(static_cast<int32_t>(prize->LBItemGrade))
            : 0;
    if (m_lbResult) m_lbResult->SetMPointLBResult(prize, points, QmSlotItemPicture::ListClipRect(*this));
    ReAlignAll();
  }
  return result;
}

void QmUILayoutLuckyBoxMPointItemSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  if (m_lbResult) m_lbResult->DespawnObject();
}

void QmUILayoutLuckyBoxMPointItemSlot::ReAlignAll() { ReAlign(m_reAlignArray); }
