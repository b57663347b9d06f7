#pragma once
// The one way a list row starts a purchase. The wallet is only asked whether it could pay; a
// wallet too small shows the not-enough box of the price kind, otherwise box 7010 asks to
// confirm the total with the price kind's name, and its confirm button queues the purchase
// request once (the queue refuses a request of the same name while one is pending). The reply,
// not the row, changes the wallet.
//
// The box is answered later, when the row may have been reused for another record or destroyed:
// the answer acts only while the row still shows the record the tap read.

#include <cstdint>
#include <functional>
#include <memory>

#include "gamedata/world/world_neighbour_enums.h"
#include "runtime/engine/object.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"

class QmUILayoutDrawItem;

// A row's hold on the record it showed at one moment: held while that row lives and still shows
// that same record object (a refilled or destroyed row lets go).
class QmSlotRecordGuard {
 public:
  QmSlotRecordGuard() = default;
  explicit QmSlotRecordGuard(const QmUILayoutDrawItem* row);
  bool IsHeld() const;
  // The record while held, as T (none when not held or of another type).
  template <class T>
  std::shared_ptr<T> Record() const {
    return IsHeld() ? std::dynamic_pointer_cast<T>(m_Record.lock()) : nullptr;
  }

 private:
  rt::Ref<const QmUILayoutDrawItem> m_Row;
  std::weak_ptr<QmUILayoutItem::DrawData> m_Record;
};

enum class eQmSlotPurchaseAsk : int32_t {
  NoPriceRow = 0,  // the price kind has no table row: nothing shown
  NoWallet = 1,    // no player loaded: nothing shown
  NotEnough = 2,   // the not-enough box of the price kind is shown
  Confirming = 3,  // box 7010 is shown
};

struct QmSlotPurchaseOrder {
  Quenmar::GameData::Ref_PriceType priceType = Quenmar::GameData::Ref_PriceType::GOLD;
  int64_t total = 0;
  // The row and record the tap read; the confirmation acts only while it is held.
  QmSlotRecordGuard guard;
  // Queues the purchase request (duplicates refused); runs at most once, on the confirm button.
  std::function<void()> queue;
};

eQmSlotPurchaseAsk QmSlotAskPurchase(QmSlotPurchaseOrder order);

// The price less a discount percentage, rounded up: ceil(price - price x rate x 0.01); a rate of 0
// leaves the price as it is.
int64_t QmSlotDiscountedPrice(int64_t price, int32_t rate);
