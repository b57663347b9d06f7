/*
 * Checks an order against the price table and the wallet, then leaves it waiting in a message box.
 * QmSlotAskPurchase reports which box it opened, if any, not what the player chose; the answer
 * runs the order's queue only if its guard still holds.
 */
#include "ui/slots/common/qm_slot_purchase.h"

#include <utility>

#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "context/util/qm_util_price.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/price_reward_type.h"
#include "ui_base/kit/qm_ui_layout.h"

using Quenmar::GameData::DBC_PriceType;
using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_MessageBox;

QmSlotRecordGuard::QmSlotRecordGuard(const QmUILayoutDrawItem* row)
    : m_Row(row), m_Record(row ? row->OwnerDrawData() : nullptr) {}

bool QmSlotRecordGuard::IsHeld() const {
  const QmUILayoutDrawItem* row = m_Row.Get();
  if (row == nullptr) return false;
  const std::shared_ptr<QmUILayoutItem::DrawData> record = m_Record.lock();
  // The weak reference does not keep the record alive. Once the record is gone the lock gives
  // null, and the null test stops a row with no record from matching it.
  return record != nullptr && row->OwnerDrawData() == record;
}

eQmSlotPurchaseAsk QmSlotAskPurchase(QmSlotPurchaseOrder order) {
  const DBC_PriceType* priceRow = DBC_PriceType::GetData(order.priceType);
  if (priceRow == nullptr) return eQmSlotPurchaseAsk::NoPriceRow;
  CDUser* user = ClientData::MyUser();
  if (user == nullptr || user->Profile == nullptr) return eQmSlotPurchaseAsk::NoWallet;
  if (!user->Profile->PaymentPrice(order.priceType, order.total, true)) {
    QmUtil::ShowNotEnoughValueMsgBox(order.priceType);
    return eQmSlotPurchaseAsk::NotEnough;
  }
  // The callback owns its guard and queue because the order ends with this function. Only the
  // queue is moved out, so order.total can still be read below.
  auto confirmed = [guard = order.guard, queue = std::move(order.queue)](QmMsgBox&, QmMsgBoxAnswer answer) {
    if (answer != QmMsgBoxAnswer::OkYes || !guard.IsHeld() || !queue) return;
    queue();
  };
  QmString::MsgBox(Ref_MessageBox::Cash_Pay_Ask, std::move(confirmed), {order.total, priceRow->Name()});
  return eQmSlotPurchaseAsk::Confirming;
}

// For example, 99 at a rate of 10 is 89.1 and becomes 90.
int64_t QmSlotDiscountedPrice(int64_t price, int32_t rate) { return QmUtil::GetPriceValue64(price, rate); }
