#pragma once
// The event-sale offer window: one offer at a time, shown by the cash promotion manager after
// login, after a level-up or from the offer list, by the manager's ask (heard from when the
// window is made). It waits for the banner picture (the download runs on the manager, which
// waits for it), shows the price, the bought count against the maximum and the time left, and
// hands buying and skip-for-today to the manager. An offer whose picture cannot be had, or
// whose item row is missing, is not shown. While shown it follows the manager's bought counts.

#include <memory>
#include <string>

#include "requests/qm_cash_promotion_mgr.h"
#include "runtime/engine/object.h"
#include "ui/windows/shop/qm_promotion_window.h"

class QmUIWindowCashPromotion
    : public QmPromotionWindowOf<QmCashPromotionMgr, &QmCashPromotionMgr::AddSkipCashPromotion> {
 public:
  RT_DESCRIBED(QmUIWindowCashPromotion);

  rt::Ref<rt::GameObject> m_BtnSkipToday;

  // The window existing, shown or not; none before it was made (asking must not make it).
  static QmUIWindowCashPromotion* Existing();

  // Ends once the window is shown, or at once when the offer is not to be shown.
  rt::Routine ShowCashPromotion(QmCashPromotionPtr data, bool isLoginPopup);

 protected:
  void OnAwakeUI() override;

 private:
  rt::ScopedConnection m_ShowAsk;
};
