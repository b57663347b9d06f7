#include "ui/windows/shop/qm_ui_window_cash_promotion.h"

#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/items/item_data.h"
#include "runtime/base/format.h"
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
#include "ui/windows/shop/qm_promotion_banner.h"

using namespace Quenmar::GameData;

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

void QmUIWindowCashPromotion::OnShowBefore() {
  QmPromotionWindow::OnShowBefore();
  ListenWhileShown(QmCashPromotionMgr::OnBuyCountChanged().Connect([this] { RefreshBuyCount(); }));
}

bool QmUIWindowCashPromotion::IsGoods(eCashPromotionPurchaseType type) {
  return type == eCashPromotionPurchaseType::Sale || type == eCashPromotionPurchaseType::FirstBuy ||
         type == eCashPromotionPurchaseType::Period;
}

rt::Routine QmUIWindowCashPromotion::ShowCashPromotion(QmCashPromotionPtr data, bool isLoginPopup) {
  ReleaseTexture();
  m_data = data;
  if (!data) co_return;
  // A link offer pops up only after a level-up; the list opens its link itself.
  if (data->m_PurchaseType == eCashPromotionPurchaseType::LinkUrl && data->m_type != eCashPromotionShowType::LvUp)
    co_return;
  const bool goods = IsGoods(data->m_PurchaseType);
  SetActive(m_BtnBuy, goods);
  SetActive(m_BtnConfirm, !goods);
  SetActive(m_BuyCount, goods && data->m_UseBuyCount);
  SetActive(m_BtnSkipToday, isLoginPopup);

  // The routine is awaited by the manager: the window may go while the picture downloads.
  rt::Ref<QmUIWindowCashPromotion> self(this);
  std::shared_ptr<rt::Texture2D> texture;
  rt::Routine load = LoadBanner(data->m_ImageUrl, &texture);
  co_await load;
  if (!self || !PutBanner(std::move(texture), goods, data->m_Itemid, data->m_UseExpireDate)) co_return;
  ShowWindow();
  rt::WaitForEndOfFrame end;
  co_await end;
}

void QmUIWindowCashPromotion::RefreshBuyCount() {
  if (m_data && m_BuyCountLabel)
    m_BuyCountLabel->SetText(rt::Format("{0}/{1}", {m_data->m_BuyCount, m_data->m_BuyMaxCount}));
}

void QmUIWindowCashPromotion::RefreshExpireDate() {
  if (!m_data || !m_data->m_UseExpireDate || !m_ExpireDateLabel) return;
  m_ExpireDateLabel->SetText(QmPromotionTimeLeftText(m_data->m_ExpireDate));
}

void QmUIWindowCashPromotion::OnClick_Buy() {
  const QmCashPromotionPtr offer = m_data;
  if (!offer || !IsGoods(offer->m_PurchaseType)) {
    CloseWindow();
    if (!offer || offer->m_PurchaseType != eCashPromotionPurchaseType::LinkUrl) return;
    QmOpenPromotionLink(offer->m_LinkUrl);
    return;
  }
  if (QmCashPromotionMgr* manager = QmCashPromotionMgr::Get()) manager->PurchasePromotion(offer);
}

void QmUIWindowCashPromotion::OnClick_SkipToday() {
  if (m_data)
    if (QmCashPromotionMgr* manager = QmCashPromotionMgr::Get()) manager->AddSkipCashPromotion(m_data->m_PromotionId);
  CloseWindow();
}
