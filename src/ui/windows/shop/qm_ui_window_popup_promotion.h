#pragma once
// The in-game pop-up promotion window: it hears the pop-up promotion manager's banners from when
// it is made and runs ShowPopupPromotion for each on the manager's object, holding the banner's
// ask while it runs, so the manager waits for it. The routine waits for the banner picture, shows
// the price, the bought count and the time left, and ends once the window is hidden again; after
// a link it waits until the player is back in the screen where the banner appeared. A banner
// whose picture cannot be had, or whose item row is missing, is not shown.

#include <memory>
#include <string>

#include "requests/qm_popup_promotion_mgr.h"
#include "runtime/base/signal.h"
#include "runtime/engine/object.h"
#include "foundation/ui_services/qm_ui_enums.h"
#include "ui/windows/shop/qm_promotion_window.h"

class QmUIWindowPopupPromotion
    : public QmPromotionWindowOf<QmPopupPromotionMgr, &QmPopupPromotionMgr::AddSkipPromotion> {
 public:
  RT_DESCRIBED(QmUIWindowPopupPromotion);
  QmUIWindowPopupPromotion();

  // The UI mode current when the banner showed.
  eQmUIMode m_curUIMode = eQmUIMode::None;

  // The window existing, shown or not; none before it was made (asking must not make it).
  static QmUIWindowPopupPromotion* Existing();

  // Ends when the banner is not to be shown, or once its window has hidden again (after a
  // link: once the player is back in the remembered or the default mode). The ask is held
  // until then.
  rt::Routine ShowPopupPromotion(std::shared_ptr<QmPopupBannerAsk> ask);

 private:
  rt::ScopedConnection m_BannerAsked;
};
