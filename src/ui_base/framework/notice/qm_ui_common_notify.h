#pragma once
// The notice window of the common UI: a toast with one text.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "runtime/base/members_decl.h"
#include "runtime/binding/context.h"
#include "ui_base/framework/qm_ui_window.h"

class CDUICommonNotify : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDUICommonNotify);
  QM_BINDABLE(PropertyString, std::optional<std::string>, Message)
};

class QmUIWindowCommonNotify : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowCommonNotify);
  std::shared_ptr<CDUICommonNotify> NotifyContext = std::make_shared<CDUICommonNotify>();
  // A new text always restarts the show from the beginning.
  void ShowNotify(const std::string& message);
  void OnStartUI() override;

 protected:
  // How long a notice stays is its template's: once shown, every tween player with a self
  // disable hides its part (after the player's disable delay, through its disable tween); when
  // all those parts are down the window closes. Without such a player the notice stays.
  void OnShowBefore() override;
  void OnShowActionFinish() override;
  void OnUpdateUI() override;

 private:
  std::vector<QmUITweenAnimPlayer*> StayPlayers() const;
  bool mStaying = false;
};
