/*
 * Runs the offer list and the HUD button that opens it, both fed by the cash promotion manager.
 * The list fills its rows once shown, redraws them when a bought count changes, and on hiding
 * gives back banners and clears the rows. The button receives the offer count through a callback
 * and also reads it when enabled; it registers again when the manager it knew has been destroyed.
 * IsListWindowOpen spans the list's life on screen, from before showing to the last step of
 * hiding.
 */
#include "ui/windows/shop/qm_ui_window_cash_promotion_list.h"

#include <string>
#include <utility>

#include "foundation/util/qm_util_time.h"
#include "requests/qm_cash_promotion_mgr.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/shared/qm_ui_tween_anim.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/economy/qm_ui_layout_cash_promotion.h"

RT_RECORD(QmUIWindowCashPromotionList, QmUIWindow, RT_FIELD(ShopItemLayout))
QM_UI_WINDOW_REGISTER(WindowCashPromotionList, Shop_EventSale_Main, QmUIWindowCashPromotionList)
RT_ROOT_RECORD(QmCashPromotionBtnCtrl, RT_FIELD(m_tween), RT_FIELD(m_RemainTimeLabel), RT_FIELD(m_PromotionCountLabel))
RT_COMPONENT(QmCashPromotionBtnCtrl)

#define QM_UI_CASH_PROMOTION_LIST_METHODS(X) X(OnButton_Close)
RT_MESSAGE_NAMES(QmUICashPromotionListMessages, QM_UI_CASH_PROMOTION_LIST_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_CASH_PROMOTION_LIST_METHODS)
#define QM_CASH_PROMOTION_BUTTON_METHODS(X) X(OnClick_FirstBuyPromotion)
RT_MESSAGE_NAMES(QmCashPromotionButtonMessages, QM_CASH_PROMOTION_BUTTON_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_CASH_PROMOTION_BUTTON_METHODS)

// ---- The list ----

QmUIWindowCashPromotionList::QmUIWindowCashPromotionList() {
  RegisterMessage(std::string(QmUICashPromotionListMessages::OnButton_Close),
                  [this](const std::any&) { OnButton_Close(); });
}

QmUIWindowCashPromotionList* QmUIWindowCashPromotionList::Existing() {
  // Each check stands before a call that could make the manager or the window, so asking creates
  // neither.
  if (!QmUIGlobalWindowMgr::IsInstancing()) return nullptr;
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsHaveWindow(eQmWindowType::Shop_EventSale_Main) ? QmUIMode::WindowCashPromotionList() : nullptr;
}

void QmUIWindowCashPromotionList::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  QmCashPromotionMgr::IsListWindowOpen = true;
  ListenWhileShown(QmCashPromotionMgr::OnBuyCountChanged().Connect([this] { RefreshLayouts(); }));
}

void QmUIWindowCashPromotionList::OnShowAfter() { UpdateLayoutScroll(); }

void QmUIWindowCashPromotionList::UpdateLayoutScroll() {
  QmUILayoutScrollView* layout = ShopItemLayout.Get();
  if (!layout) return;
  QmCashPromotionMgr* manager = QmCashPromotionMgr::Get();
  QmUILayoutScrollView::Records rows;
  if (manager)
    for (const QmCashPromotionPtr& offer : manager->GetLayoutScrollList())
      rows.push_back(std::make_shared<QmUILayoutCashPromotion::ItemSlotData>(offer));
  // m_items is replaced on both paths, so it never keeps rows of an earlier fill; when the layout
  // returns no items it ends up empty.
  if (rows.empty()) {
    m_items.clear();
    layout->ClearLayout(false);
  } else {
    std::optional<QmUILayoutScrollView::Items> items =
        layout->AutoSettingLayout(m_bScrollPosSave, static_cast<int>(rows.size()), &rows);
    m_items = items ? std::move(*items) : std::vector<std::shared_ptr<QmUILayoutItem>>{};
  }
  // Set after the fill, so the first one starts at the top and later ones keep their place. A hide
  // that did not come from the close button leaves it set, and the next opening keeps the position
  // too.
  m_bScrollPosSave = true;
}

// Hands each drawn row the item it already owns, which redraws it without refilling the layout or
// moving the scroll position.
void QmUIWindowCashPromotionList::RefreshLayouts() {
  if (QmUILayoutScrollView* layout = ShopItemLayout.Get())
    for (QmUILayoutCashPromotion* row : layout->FindDrawItems<QmUILayoutCashPromotion>(true, true))
      row->OnSpawnedDrawItem(row->OwnerItem());
}

void QmUIWindowCashPromotionList::OnButton_Close() {
  CloseWindow();
  // The next opening starts at the top.
  m_bScrollPosSave = false;
}

void QmUIWindowCashPromotionList::OnHideAfter() {
  // Banners are released before ClearLayout, while the rows can still be found through the layout.
  QmUILayoutScrollView* layout = ShopItemLayout.Get();
  // The rows stay pooled: their banners go back to the picture cache now.
  if (layout)
    for (QmUILayoutCashPromotion* row : layout->FindDrawItems<QmUILayoutCashPromotion>(false, true))
      if (QmUIUrlImageLoader* loader = row->m_UrlImageLoader.Get()) loader->ReleaseLoadedTexture();
  // IsInstancing keeps a hide from making a new manager. The refresh runs while IsListWindowOpen
  // is still true, as the flag only falls at the end.
  if (QmCashPromotionMgr::IsInstancing()) QmCashPromotionMgr::Get()->RefreshPromotionList();
  m_items.clear();
  if (layout) layout->ClearLayout(false);
  QmCashPromotionMgr::IsListWindowOpen = false;
}

// ---- The HUD button ----

namespace {

// Read without making the manager: before the login's offers there is nothing to count.
QmCashPromotionMgr* Manager() { return QmCashPromotionMgr::IsInstancing() ? QmCashPromotionMgr::Get() : nullptr; }

}  // namespace

QmCashPromotionBtnCtrl::QmCashPromotionBtnCtrl() {
  RT_MESSAGE_METHODS(QmCashPromotionButtonMessages, QM_CASH_PROMOTION_BUTTON_METHODS);
}

// Get is used directly, unlike in Manager(), so the manager may be made here for the button to
// register with.
void QmCashPromotionBtnCtrl::Awake() { Register(QmCashPromotionMgr::Get()); }

void QmCashPromotionBtnCtrl::Register(QmCashPromotionMgr* manager) {
  // Stored even when null, which leaves FollowNewManager to try again later.
  m_manager = manager;
  if (!manager) return;
  // The manager outlives HUD screens: a callback of a button that has gone does nothing.
  rt::Ref<QmCashPromotionBtnCtrl> self(this);
  manager->SetUpdatePromotionCallback([self](int count) {
    if (self) self->SetPromotionCount(count);
  });
}

// The reference reads as empty once its manager is destroyed, so this registers once per manager
// and costs only a test on other frames.
void QmCashPromotionBtnCtrl::FollowNewManager() {
  // A login destroys the manager; the one made after it must tell this button too.
  if (!m_manager && QmCashPromotionMgr::IsInstancing()) Register(QmCashPromotionMgr::Get());
}

void QmCashPromotionBtnCtrl::SetPromotionCount(int count) {
  m_count = count;
  if (rt::ui::UILabel* label = m_PromotionCountLabel.Get()) {
    label->SetText(std::to_string(count));
    // A single offer shows no number: a count of 1 hides the label and 2 shows it.
    label->GetGameObject()->SetActive(count > 1);
  }
  SetActiveButton();
}

void QmCashPromotionBtnCtrl::SetActiveButton() {
  const bool hasOffers = m_count > 0;
  // The tween plays only when the count crosses between none and some. Going from 3 to 2 stops
  // here, while 1 to 0 plays the hide.
  if (hasOffers == m_isActivated) return;
  m_isActivated = hasOffers;
  if (QmUITweenAnimPlayer* tween = m_tween.Get()) tween->SetActiveWithTween(m_isActivated, false, false);
}

void QmCashPromotionBtnCtrl::OnEnable() {
  FollowNewManager();
  // Picks up a count that changed while the button was disabled; without a manager the last count
  // stands.
  if (QmCashPromotionMgr* manager = Manager()) m_count = manager->promotionCount();
  // Set directly instead of through SetActiveButton, which would return early on an unchanged
  // state and leave the object as it was.
  m_isActivated = m_count > 0;
  QmUITweenAnimPlayer* tween = m_tween.Get();
  if (!tween) return;
  tween->GetGameObject()->SetActive(m_isActivated);
  if (m_isActivated) tween->SetActiveWithTween(true, false, false);
}

void QmCashPromotionBtnCtrl::Update() {
  FollowNewManager();
  if (!m_isActivated || !m_RemainTimeLabel) return;
  QmCashPromotionMgr* manager = Manager();
  if (!manager || !manager->hasExpireDate()) {
    // Reset together with the emptied text, so that when an end date appears again the watch does
    // not hold back the first writing of it.
    remainWatch_.Reset();
    m_RemainTimeLabel->SetText(std::string());
    return;
  }
  // The earliest end's time left is made again only when its whole seconds move.
  if (remainWatch_.Moved(manager->minExpireDate()))
    m_RemainTimeLabel->SetText(QmUtil::GetLabelTime(remainWatch_.Seconds(), false));
}

// Opens the offer list; nothing is bought here, whatever the name suggests.
void QmCashPromotionBtnCtrl::OnClick_FirstBuyPromotion() {
  if (QmUIWindowCashPromotionList* list = QmUIMode::WindowCashPromotionList()) QmUIWindow::ShowWindow(list);
}
