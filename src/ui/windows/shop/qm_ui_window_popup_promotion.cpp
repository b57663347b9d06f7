/*
 * Turns each banner asked for by the promotion manager into a coroutine that sets the buttons,
 * waits for the picture, shows the window and then checks once a frame whether it is hidden. After
 * each wait the code looks at its reference to the window before touching members, because the
 * manager's object keeps the routine running even when the window is gone.
 */
#include "ui/windows/shop/qm_ui_window_popup_promotion.h"

#include <utility>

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

using Purchase = QmPopupPromotionData::ePurchaseType;

RT_RECORD(QmUIWindowPopupPromotion, QmUIWindow, RT_FIELD(m_ExpireDateRoot), RT_FIELD(m_BtnBuy), RT_FIELD(m_BtnConfirm),
          RT_FIELD(m_BuyCount), RT_FIELD(m_Texture), RT_FIELD(m_TextureMakePixelPerfect), RT_FIELD(m_LabelPrice),
          RT_FIELD(m_SpritePrice), RT_FIELD(m_ExpireDateLabel), RT_FIELD(m_BuyCountLabel))
QM_UI_WINDOW_REGISTER(WindowPopupPromotion, IngamePopupPromotion, QmUIWindowPopupPromotion)

QmUIWindowPopupPromotion* QmUIWindowPopupPromotion::Existing() {
  // The instance check comes before Get and the window check before the getter, so a mere question
  // creates neither.
  if (!QmUIGlobalWindowMgr::IsInstancing()) return nullptr;
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsHaveWindow(eQmWindowType::IngamePopupPromotion) ? QmUIMode::WindowPopupPromotion() : nullptr;
}

QmUIWindowPopupPromotion::QmUIWindowPopupPromotion() {
  // The show runs on the manager's object: the window's own is inactive until it shows, and the
  // wait after a link outlasts its hide.
  m_BannerAsked = QmPopupPromotionMgr::ShowAsk().OnAsked().Connect([this](const std::shared_ptr<QmPopupBannerAsk>& ask) {
    if (QmPopupPromotionMgr* manager = QmPopupPromotionMgr::Get()) manager->StartRoutine(ShowPopupPromotion(ask));
  });
}

rt::Routine QmUIWindowPopupPromotion::ShowPopupPromotion(std::shared_ptr<QmPopupBannerAsk> ask) {
  // The old picture and data are replaced before the null check, so an empty ask leaves nothing of
  // the previous banner behind.
  ReleaseTexture();
  const QmPopupPromotionPtr data = ask ? ask->promotion : nullptr;
  m_data = data;
  if (!data) co_return;
  const bool goods = data->IsGoods();
  SetActive(m_BtnBuy, goods);
  // Goods get the buy button and the count, other banners the confirm button, and image-open
  // banners neither.
  SetActive(m_BtnConfirm, !goods && data->m_purchaseType != Purchase::PURCHASE_TYPE_IMAGE_OPEN);
  SetActive(m_BuyCount, goods);

  // The routine is awaited by the manager: the window may go at any wait below.
  rt::Ref<QmUIWindowPopupPromotion> self(this);
  // Lives in the coroutine's own frame, so the pointer given to LoadBanner stays valid across the
  // wait.
  std::shared_ptr<rt::Texture2D> texture;
  rt::Routine load = LoadBanner(data->m_imageUrl, &texture);
  co_await load;
  // The window is tested first; PutBanner is a call on it and must not run once it has gone.
  if (!self || !PutBanner(std::move(texture), goods, data->m_productItemId, goods)) co_return;
  m_curUIMode = QmUIMode::Current();
  ShowWindow();

  // The state is first read after the frame has ended, not straight after ShowWindow.
  rt::WaitForEndOfFrame end;
  co_await end;
  while (self && self->CurUIState() != UIState::Hide) {
    rt::NextFrame next;
    co_await next;
  }
  if (!self || data->m_purchaseType != Purchase::PURCHASE_TYPE_LINK_OPEN) co_return;
  // The player followed the link: the next banner waits until they are back.
  const eQmUIMode shownIn = m_curUIMode;
  // The default mode ends the wait as well, so a player who returns there instead does not hold up
  // the next banner.
  while (QmUIMode::Current() != shownIn && QmUIMode::Current() != QmUIMode::Default()) {
    rt::NextFrame next;
    co_await next;
  }
}
