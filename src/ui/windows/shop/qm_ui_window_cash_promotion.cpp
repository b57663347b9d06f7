/*
 * Shows one cash offer as a popup. An ask from the promotion manager, heard from OnAwakeUI on,
 * starts ShowCashPromotion as a routine on the manager. That routine sets the buttons for the kind
 * of offer, waits for the banner, and shows the window only if everything the offer needs is
 * there.
 */
#include "ui/windows/shop/qm_ui_window_cash_promotion.h"

#include "foundation/ui_services/qm_ui_services.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/routine.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"


RT_RECORD(QmUIWindowCashPromotion, QmUIWindow, RT_FIELD(m_ExpireDateRoot), RT_FIELD(m_BtnBuy), RT_FIELD(m_BtnConfirm),
          RT_FIELD(m_BuyCount), RT_FIELD(m_BtnSkipToday), RT_FIELD(m_Texture), RT_FIELD(m_TextureMakePixelPerfect),
          RT_FIELD(m_LabelPrice), RT_FIELD(m_SpritePrice), RT_FIELD(m_ExpireDateLabel), RT_FIELD(m_BuyCountLabel))
QM_UI_WINDOW_REGISTER(WindowCashPromotion, Popup_Event_sale, QmUIWindowCashPromotion)

QmUIWindowCashPromotion* QmUIWindowCashPromotion::Existing() {
  if (!QmUIGlobalWindowMgr::IsInstancing()) return nullptr;
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsHaveWindow(eQmWindowType::Popup_Event_sale) ? QmUIMode::WindowCashPromotion() : nullptr;
}

void QmUIWindowCashPromotion::OnAwakeUI() {
  m_ShowAsk = QmCashPromotionMgr::ShowAsk().OnAsked().Connect([this](const QmCashPromotionShow& ask) {
    // Hidden until its banner is in, so the manager runs the download and waits for it.
    if (QmCashPromotionMgr* manager = QmCashPromotionMgr::Get())
      manager->m_ShowLoad = manager->StartRoutine(ShowCashPromotion(ask.promotion, ask.isLoginPopup));
  });
}

rt::Routine QmUIWindowCashPromotion::ShowCashPromotion(QmCashPromotionPtr data, bool isLoginPopup) {
  // Runs before any early exit, so the previous offer's banner is given back even when the new one
  // is not shown.
  ReleaseTexture();
  m_data = data;
  if (!data) co_return;
  // A link offer pops up only after a level-up; the list opens its link itself.
  if (data->IsLink() && data->m_type != eCashPromotionShowType::LvUp)
    co_return;
  // Goods with m_UseBuyCount get the buy button and the count; a link after a level-up gets only
  // the confirm button. Skip-for-today depends on the login popup alone.
  const bool goods = data->IsGoods();
  SetActive(m_BtnBuy, goods);
  SetActive(m_BtnConfirm, !goods);
  SetActive(m_BuyCount, goods && data->m_UseBuyCount);
  SetActive(m_BtnSkipToday, isLoginPopup);

  // The routine is awaited by the manager: the window may go while the picture downloads.
  rt::Ref<QmUIWindowCashPromotion> self(this);
  std::shared_ptr<rt::Texture2D> texture;
  rt::Routine load = LoadBanner(data->m_ImageUrl, &texture);
  co_await load;
  // self is tested first, since PutBanner may not be called on a window that has gone. When
  // PutBanner refuses, the window stays hidden and holds no picture.
  if (!self || !PutBanner(std::move(texture), goods, data->m_Itemid, data->m_UseExpireDate)) co_return;
  ShowWindow();
  // Keeps the routine going to the end of the frame, so whoever waits on m_ShowLoad goes on only
  // after the window has been shown.
  rt::WaitForEndOfFrame end;
  co_await end;
}
