#pragma once
// A small confirm popup with a title, a text and a value (bound from CDPopupPurchase) and an OK
// button that runs the caller's callback. Nothing in the client fills it yet; without a
// callback OK does nothing.

#include <functional>
#include <string>

#include "ui_base/framework/qm_ui_window.h"

class QmUIWindowPopupPurchase : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPopupPurchase);
  QmUIWindowPopupPurchase();

  std::function<void()> OnButtonOk;

  void SetPurchaseInfo(const std::string& title, const std::string& contents, int64_t value,
                       std::function<void()> onOk);
  void OnClickOK();
  void OnButton_Close();

 protected:
  void OnShowBefore() override;
};
