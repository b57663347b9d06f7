/*
 * Writes the popup's texts into the shared CDPopupPurchase context and keeps one callback for the
 * OK button. SetPurchaseInfo only fills the popup; showing it is a separate step.
 */
#include "ui/windows/shop/qm_ui_window_popup_purchase.h"

#include <memory>
#include <utility>

#include "context/shop/cd_shop.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"

RT_RECORD(QmUIWindowPopupPurchase, QmUIWindow)
QM_UI_WINDOW_REGISTER(WindowPopupPurchase, popup_Purchase, QmUIWindowPopupPurchase)

#define QM_UI_POPUP_PURCHASE_METHODS(X) X(OnClickOK) X(OnButton_Close)
RT_MESSAGE_NAMES(QmUIPopupPurchaseMessages, QM_UI_POPUP_PURCHASE_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_POPUP_PURCHASE_METHODS)

QmUIWindowPopupPurchase::QmUIWindowPopupPurchase() {
  RegisterMessage(std::string(QmUIPopupPurchaseMessages::OnClickOK), [this](const std::any&) { OnClickOK(); });
  RegisterMessage(std::string(QmUIPopupPurchaseMessages::OnButton_Close),
                  [this](const std::any&) { OnButton_Close(); });
}

void QmUIWindowPopupPurchase::OnShowBefore() {
  // The context is the shop's single instance: the window only borrows it.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDPopupPurchase::Get()));
}

void QmUIWindowPopupPurchase::SetPurchaseInfo(const std::string& title, const std::string& contents, int64_t value,
                                              std::function<void()> onOk) {
  // Without the context the texts are skipped, but the callback is still replaced.
  if (CDPopupPurchase* texts = CDPopupPurchase::Get()) {
    texts->SetTitle(title);
    texts->SetContents(contents);
    texts->SetValue(value);
  }
  // An empty callback replaces the earlier one too, so OK cannot run a previous caller's action.
  // The update event comes last, when texts and callback are both in place.
  OnButtonOk = std::move(onOk);
  EventExecuteUpdateInfo();
}

// Neither closes the window nor drops the callback: a second click runs it again, so closing is up
// to the callback or the close button.
void QmUIWindowPopupPurchase::OnClickOK() {
  if (OnButtonOk) OnButtonOk();
}

void QmUIWindowPopupPurchase::OnButton_Close() { CloseWindow(); }
